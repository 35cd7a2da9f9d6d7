/*
 * Converts tag text between wide strings and byte encodings, and keeps a growing array of tag
 * items, each with its own heap copy of the data. The add calls end in addItem(const TagItem&),
 * which like setItem lets storeInto make the copy: it ends text at its first zero and turns genre
 * references into names. Encoded text reaches the list by way of decodeText. Converted strings
 * returned as plain pointers come from new[] and belong to the caller; genre names and language
 * codes are static. The code relies on wchar_t being four bytes in little-endian order.
 */
#include "tags/TagItemList.h"

#include "tags/TagBytes.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iconv.h>
#include <string>
#include <vector>

namespace {

// The position is the ID3v1 genre number, so entries must not be reordered: index 17 must stay
// Rock. The count is repeated as 148 in findGenre, genreName and expandGenreText, and as 147 in
// addGenreIndex.
const wchar_t* const kGenres[148] = {L"Blues",
                                     L"Classic Rock",
                                     L"Country",
                                     L"Dance",
                                     L"Disco",
                                     L"Funk",
                                     L"Grunge",
                                     L"Hip-Hop",
                                     L"Jazz",
                                     L"Metal",
                                     L"New Age",
                                     L"Oldies",
                                     L"Other",
                                     L"Pop",
                                     L"R&B",
                                     L"Rap",
                                     L"Reggae",
                                     L"Rock",
                                     L"Techno",
                                     L"Industrial",
                                     L"Alternative",
                                     L"Ska",
                                     L"Death Metal",
                                     L"Pranks",
                                     L"Soundtrack",
                                     L"Euro-Techno",
                                     L"Ambient",
                                     L"Trip-Hop",
                                     L"Vocal",
                                     L"Jazz+Funk",
                                     L"Fusion",
                                     L"Trance",
                                     L"Classical",
                                     L"Instrumental",
                                     L"Acid",
                                     L"House",
                                     L"Game",
                                     L"Sound Clip",
                                     L"Gospel",
                                     L"Noise",
                                     L"Alternative Rock",
                                     L"Bass",
                                     L"Soul",
                                     L"Punk",
                                     L"Space",
                                     L"Meditative",
                                     L"Instrumental Pop",
                                     L"Instrumental Rock",
                                     L"Ethnic",
                                     L"Gothic",
                                     L"Darkwave",
                                     L"Techno-Industrial",
                                     L"Electronic",
                                     L"Pop-Folk",
                                     L"Eurodance",
                                     L"Dream",
                                     L"Southern Rock",
                                     L"Comedy",
                                     L"Cult",
                                     L"Gangsta",
                                     L"Top 40",
                                     L"Christian Rap",
                                     L"Pop/Funk",
                                     L"Jungle",
                                     L"Native US",
                                     L"Cabaret",
                                     L"New Wave",
                                     L"Psychadelic",
                                     L"Rave",
                                     L"Showtunes",
                                     L"Trailer",
                                     L"Lo-Fi",
                                     L"Tribal",
                                     L"Acid Punk",
                                     L"Acid Jazz",
                                     L"Polka",
                                     L"Retro",
                                     L"Musical",
                                     L"Rock & Roll",
                                     L"Hard Rock",
                                     L"Folk",
                                     L"Folk-Rock",
                                     L"National Folk",
                                     L"Swing",
                                     L"Fast Fusion",
                                     L"Bebob",
                                     L"Latin",
                                     L"Revival",
                                     L"Celtic",
                                     L"Bluegrass",
                                     L"Avantgarde",
                                     L"Gothic Rock",
                                     L"Progressive Rock",
                                     L"Psychedelic Rock",
                                     L"Symphonic Rock",
                                     L"Slow Rock",
                                     L"Big Band",
                                     L"Chorus",
                                     L"Easy Listening",
                                     L"Acoustic",
                                     L"Humour",
                                     L"Speech",
                                     L"Chanson",
                                     L"Opera",
                                     L"Chamber Music",
                                     L"Sonata",
                                     L"Symphony",
                                     L"Booty Bass",
                                     L"Primus",
                                     L"Porn Groove",
                                     L"Satire",
                                     L"Slow Jam",
                                     L"Club",
                                     L"Tango",
                                     L"Samba",
                                     L"Folklore",
                                     L"Ballad",
                                     L"Power Ballad",
                                     L"Rhytmic Soul",
                                     L"Freestyle",
                                     L"Duet",
                                     L"Punk Rock",
                                     L"Drum Solo",
                                     L"Acapella",
                                     L"Euro-House",
                                     L"Dance Hall",
                                     L"Goa",
                                     L"Drum & Bass",
                                     L"Club-House",
                                     L"Hardcore",
                                     L"Terror",
                                     L"Indie",
                                     L"BritPop",
                                     L"Negerpunk",
                                     L"Polsk Punk",
                                     L"Beat",
                                     L"Christian Gangsta",
                                     L"Heavy Metal",
                                     L"Black Metal",
                                     L"Crossover",
                                     L"Contemporary C",
                                     L"Christian Rock",
                                     L"Merengue",
                                     L"Salsa",
                                     L"Thrash Metal",
                                     L"Anime",
                                     L"JPop",
                                     L"SynthPop"};

// Two-letter code and the three-letter code written into ID3v2 frames.
const char* const kLanguages[][2] = {
    {"aa", "aar"}, {"ab", "abk"}, {"af", "afr"}, {"sq", "alb"}, {"am", "amh"}, {"ar", "ara"}, {"hy", "arm"},
    {"as", "asm"}, {"ae", "ave"}, {"ay", "aym"}, {"az", "aze"}, {"ba", "bak"}, {"eu", "baq"}, {"be", "bel"},
    {"bn", "ben"}, {"bh", "bih"}, {"bi", "bis"}, {"bs", "bos"}, {"br", "bre"}, {"bg", "bul"}, {"my", "bur"},
    {"ca", "cat"}, {"ch", "cha"}, {"ce", "che"}, {"zh", "chi"}, {"cu", "chu"}, {"cv", "chv"}, {"kw", "cor"},
    {"co", "cos"}, {"cs", "cze"}, {"da", "dan"}, {"nl", "dut"}, {"dz", "dzo"}, {"en", "eng"}, {"eo", "epo"},
    {"et", "est"}, {"fo", "fao"}, {"fj", "fij"}, {"fi", "fin"}, {"fr", "fre"}, {"fy", "fry"}, {"ka", "geo"},
    {"de", "ger"}, {"gd", "gla"}, {"ga", "gle"}, {"gl", "glg"}, {"gv", "glv"}, {"el", "ell"}, {"gn", "grn"},
    {"gu", "guj"}, {"he", "heb"}, {"hz", "her"}, {"hi", "hin"}, {"ho", "hmo"}, {"hu", "hun"}, {"is", "ice"},
    {"iu", "iku"}, {"ie", "ile"}, {"ia", "ina"}, {"id", "ind"}, {"ik", "ipk"}, {"it", "ita"}, {"jv", "jav"},
    {"ja", "jpn"}, {"kl", "kal"}, {"kn", "kan"}, {"ks", "kas"}, {"kk", "kaz"}, {"km", "khm"}, {"ki", "kik"},
    {"rw", "kin"}, {"ky", "kir"}, {"kv", "kom"}, {"ko", "kor"}, {"kj", "kua"}, {"ku", "kur"}, {"lo", "lao"},
    {"la", "lat"}, {"lv", "lav"}, {"ln", "lin"}, {"lt", "lit"}, {"lb", "ltz"}, {"mk", "mac"}, {"mh", "mah"},
    {"ml", "mal"}, {"mi", "mao"}, {"mr", "mar"}, {"ms", "may"}, {"mg", "mlg"}, {"mt", "mlt"}, {"mo", "mol"},
    {"mn", "mon"}, {"na", "nau"}, {"nv", "nav"}, {"nr", "nbl"}, {"nd", "nde"}, {"ng", "ndo"}, {"ne", "nep"},
    {"no", "nor"}, {"nn", "nno"}, {"nb", "nob"}, {"ny", "nya"}, {"oc", "oci"}, {"or", "ori"}, {"om", "orm"},
    {"od", "osd"}, {"os", "oss"}, {"pa", "pan"}, {"fa", "per"}, {"pi", "pli"}, {"pl", "pol"}, {"pt", "por"},
    {"ps", "pus"}, {"qu", "que"}, {"rm", "roh"}, {"ro", "rum"}, {"rn", "run"}, {"ru", "rus"}, {"sg", "sag"},
    {"sa", "san"}, {"sr", "scc"}, {"hr", "scr"}, {"si", "sin"}, {"sk", "slo"}, {"sl", "slv"}, {"se", "sme"},
    {"sm", "smo"}, {"sn", "sna"}, {"sd", "snd"}, {"so", "som"}, {"st", "sot"}, {"es", "spa"}, {"sc", "srd"},
    {"ss", "ssw"}, {"su", "sun"}, {"sw", "swa"}, {"sv", "swe"}, {"ty", "tah"}, {"ta", "tam"}, {"tt", "tat"},
    {"te", "tel"}, {"tg", "tgk"}, {"tl", "tgl"}, {"th", "tha"}, {"bo", "tib"}, {"ti", "tir"}, {"to", "ton"},
    {"tn", "tsn"}, {"ts", "tso"}, {"tr", "tur"}, {"tk", "tuk"}, {"tw", "twi"}, {"ug", "uig"}, {"uk", "ukr"},
    {"ur", "urd"}, {"uz", "uzb"}, {"vi", "vie"}, {"vo", "vol"}, {"cy", "wel"}, {"wo", "wol"}, {"xh", "xho"},
    {"yi", "yid"}, {"yo", "yor"}, {"za", "zha"}, {"zu", "zul"}};

wchar_t lowerAscii(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? wchar_t(c - L'A' + L'a') : c;
}

// One iconv call over the whole input; any byte left over fails it.
bool iconvAll(const char* from, const char* to, const char* in, size_t inLength, std::vector<char>& out,
              size_t outCapacity)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return false;
    out.assign(outCapacity, 0);
    char* src = const_cast<char*>(in);
    size_t srcLeft = inLength;
    char* dst = out.data();
    size_t dstLeft = outCapacity;
    // The result counts inexact conversions, so a positive value is not an error. Only size_t(-1)
    // is, and that covers invalid or cut-off input as well as an output buffer that is too small.
    const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == size_t(-1) || srcLeft != 0)
        return false;
    out.resize(outCapacity - dstLeft);
    return true;
}

// A structural test for the Auto choice in decodeText: it looks at lead and continuation bytes
// only, where isWellFormedUtf8 also checks the decoded value. The terminator is not a continuation
// byte, so a sequence cut off at the end fails before anything behind the zero is read.
bool isUtf8Text(const unsigned char* p)
{
    while (*p) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
        } else if ((c & 0xE0) == 0xC0) {
            if ((p[1] & 0xC0) != 0x80)
                return false;
            p += 2;
        } else if ((c & 0xF0) == 0xE0) {
            if ((p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80)
                return false;
            p += 3;
        } else {
            return false;
        }
    }
    return true;
}

// Reads units until a zero unit, so the input must be terminated. step is the distance between
// units: 2 for plain UTF-16, 4 for units that sit in the first two bytes of a four-byte cell, the
// layout convertText writes for Utf16BeIn32. Such cells are taken over one by one, without joining
// surrogates.
std::wstring decodeUtf16(const unsigned char* p, bool bigEndian, size_t step)
{
    std::wstring out;
    auto unitAt = [&](const unsigned char* q) -> uint32_t {
        return uint32_t(bigEndian ? TagBytes::be16(q) : TagBytes::le16(q));
    };
    for (;; p += step) {
        const uint32_t u = unitAt(p);
        if (step == 4 && u == 0 && p[2] == 0 && p[3] == 0)
            break;
        if (step == 2 && u == 0)
            break;
        if (step == 4) {
            out += wchar_t(u);
            continue;
        }
        if (u >= 0xD800 && u <= 0xDBFF) {
            // Reading ahead stays inside the text: after a high unit there is at least the
            // terminator, which is no low surrogate.
            const uint32_t low = unitAt(p + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // In hex, D83C DFB5 gives 10000 + (3C << 10) + 3B5 = 1F3B5. The extra 2 here and
                // the loop's own step consume both units.
                out += wchar_t(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                p += 2;
                continue;
            }
            // Only the unpaired high unit is replaced; the next unit is decoded on its own in the
            // next round.
            out += wchar_t(0xFFFD);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            out += wchar_t(0xFFFD);
        } else {
            out += wchar_t(u);
        }
    }
    return out;
}

wchar_t* copyWide(const std::wstring& s)
{
    wchar_t* out = new wchar_t[s.size() + 1];
    std::copy(s.begin(), s.end(), out);
    out[s.size()] = 0;
    return out;
}

wchar_t* fromIconv(const char* charset, const char* text)
{
    const size_t n = std::strlen(text);
    std::vector<char> out;
    // One input byte yields at most one character of four bytes, so n * 4 is enough, and the extra
    // 4 keep the buffer non-empty for empty text. Naming the byte order keeps iconv from writing a
    // byte order mark.
    if (!iconvAll(charset, "UTF-32LE", text, n, out, n * 4 + 4))
        return nullptr;
    std::wstring s(out.size() / 4, 0);
    if (!s.empty())
        std::memcpy(&s[0], out.data(), s.size() * 4);
    return copyWide(s);
}

} // namespace

// Gives a new zero-terminated wide string, or null for null text, an unknown encoding or bytes
// that iconv rejects. The UTF-16 forms do not fail on bad input: in two-byte text a lone surrogate
// becomes U+FFFD.
wchar_t* TagItemList::decodeText(const void* text, int encoding)
{
    if (!text)
        return nullptr;
    const unsigned char* bytes = static_cast<const unsigned char*>(text);
    switch (encoding) {
    case TagTextEncoding::Auto:
        return decodeText(text, isUtf8Text(bytes) ? TagTextEncoding::Utf8 : TagTextEncoding::EightBit);
    case TagTextEncoding::EightBit: {
        bool high = false, onlySigns = true;
        for (const unsigned char* p = bytes; *p; ++p) {
            if (*p >= 0x80) {
                high = true;
                if (*p != 0xA9 && *p != 0xAE)
                    onlySigns = false;
            }
        }
        return fromIconv(high && onlySigns ? "CP1252" : "GBK", reinterpret_cast<const char*>(bytes));
    }
    case TagTextEncoding::Utf8:
        return fromIconv("UTF-8", reinterpret_cast<const char*>(bytes));
    case TagTextEncoding::Utf16Le:
        return copyWide(decodeUtf16(bytes, false, 2));
    case TagTextEncoding::Utf16Be:
        return copyWide(decodeUtf16(bytes, true, 2));
    case TagTextEncoding::Utf32:
        // The wstring constructor stops at the first zero character, so the input must be
        // terminated and aligned for wchar_t.
        return copyWide(std::wstring(static_cast<const wchar_t*>(text)));
    case TagTextEncoding::Utf16BeIn32:
        return copyWide(decodeUtf16(bytes, true, 4));
    default:
        return nullptr;
    }
}

bool TagItemList::isWellFormedUtf8(const char* text)
{
    if (!text)
        return false;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char c = *p;
        int length = 0;
        // lowest is the smallest value that needs this length; a smaller result is an overlong
        // form. C0 80 decodes to 0, below 0x80, and fails.
        uint32_t code = 0, lowest = 0;
        if (c < 0x80) {
            ++p;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2, code = c & 0x1F, lowest = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, code = c & 0x0F, lowest = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, code = c & 0x07, lowest = 0x10000;
        } else {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Besides overlong forms this drops values past the end of Unicode, and surrogates such as
        // ED A0 80, which decodes to D800.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += length;
    }
    return true;
}

// The reverse of decodeText. The result is a new[] buffer closed by one zero unit of the
// encoding's width, or null on failure. Auto has no case here, because a target must be definite,
// and so gives null as well.
char* TagItemList::convertText(const wchar_t* text, int encoding)
{
    if (!text)
        return nullptr;
    const size_t n = std::wcslen(text);
    auto finish = [](const std::vector<char>& bytes, size_t terminator) {
        char* out = new char[bytes.size() + terminator];
        // An empty text has no bytes to copy (and data() may be null).
        if (!bytes.empty())
            std::memcpy(out, bytes.data(), bytes.size());
        std::memset(out + bytes.size(), 0, terminator);
        return out;
    };
    switch (encoding) {
    case TagTextEncoding::EightBit:
    case TagTextEncoding::Utf8: {
        std::vector<char> out;
        const bool gbk = encoding == TagTextEncoding::EightBit;
        // wchar_t memory is handed over as UTF-32LE, four bytes a character. GBK needs at most 2
        // bytes for one and UTF-8 at most 4; the extra byte keeps the buffer non-empty for empty
        // text.
        if (!iconvAll("UTF-32LE", gbk ? "GBK" : "UTF-8", reinterpret_cast<const char*>(text), n * 4, out,
                      n * (gbk ? 2 : 4) + 1))
            return nullptr;
        return finish(out, 1);
    }
    case TagTextEncoding::Utf16Le:
    case TagTextEncoding::Utf16Be: {
        std::vector<char> out;
        const bool be = encoding == TagTextEncoding::Utf16Be;
        auto put = [&](uint32_t u) {
            out.push_back(char(be ? u >> 8 : u & 0xFF));
            out.push_back(char(be ? u & 0xFF : u >> 8));
        };
        for (size_t i = 0; i < n; ++i) {
            uint32_t c = uint32_t(text[i]);
            // The unsigned copy turns negative wchar_t values into large ones, so this catches
            // them too. Without it the arithmetic below would leave the surrogate ranges.
            if (c > 0x10FFFF)
                c = 0xFFFD;
            if (c >= 0x10000) {
                c -= 0x10000;
                // In hex, 1F3B5 becomes F3B5 after the subtraction; its top ten bits give D83C and
                // the low ten DFB5.
                put(0xD800 + (c >> 10));
                put(0xDC00 + (c & 0x3FF));
            } else {
                put(c);
            }
        }
        return finish(out, 2);
    }
    case TagTextEncoding::Utf32: {
        std::vector<char> out(n * 4);
        if (n > 0)
            std::memcpy(out.data(), text, n * 4);
        return finish(out, 4);
    }
    case TagTextEncoding::Utf16BeIn32: {
        std::vector<char> out;
        for (size_t i = 0; i < n; ++i) {
            // Each character fills a four-byte cell: its low 16 bits in big-endian order, then two
            // zero bytes. U+4E2D is stored as 4E 2D 00 00.
            const uint32_t c = uint32_t(text[i]) & 0xFFFF;
            out.push_back(char(c >> 8));
            out.push_back(char(c & 0xFF));
            out.push_back(0);
            out.push_back(0);
        }
        return finish(out, 4);
    }
    default:
        return nullptr;
    }
}

bool TagItemList::convertText(const wchar_t* text, int encoding, std::string& out)
{
    char* converted = convertText(text, encoding);
    // out keeps its old content when the conversion fails.
    if (!converted)
        return false;
    out.assign(converted, size_t(convertedLength(converted, encoding)));
    delete[] converted;
    return true;
}

// Length in bytes up to the terminator, which is searched in steps of the encoding's width. A zero
// byte inside a unit must not end the text: U+0100 in UTF-16LE is 00 01. The encoding must
// therefore be the one used for the conversion. Null gives -1, and a length past INT_MAX is
// reported as INT_MAX.
int TagItemList::convertedLength(const char* converted, int encoding)
{
    if (!converted)
        return -1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(converted);
    size_t n = 0;
    switch (encoding) {
    case TagTextEncoding::Utf16Le:
    case TagTextEncoding::Utf16Be:
        while (p[n] || p[n + 1])
            n += 2;
        break;
    case TagTextEncoding::Utf32:
    case TagTextEncoding::Utf16BeIn32:
        while (p[n] || p[n + 1] || p[n + 2] || p[n + 3])
            n += 4;
        break;
    default:
        n = std::strlen(converted);
    }
    return int(std::min<size_t>(n, INT_MAX));
}

TagItemList::TagItemList(int capacity_)
    : capacity(std::max(capacity_, 1))
{
    // There is at least one slot, because addItem grows by doubling and zero would stay zero.
    entries = new TagItem[size_t(capacity)];
}

TagItemList::~TagItemList()
{
    clear();
    delete[] entries;
}

int TagItemList::clear()
{
    // The cast matches the unsigned char arrays that storeInto allocates. The entry array and its
    // capacity stay for reuse.
    for (int i = 0; i < itemCount; ++i)
        delete[] static_cast<const unsigned char*>(entries[i].data);
    itemCount = 0;
    return 0;
}

// The returned struct shares the list's data pointer. The caller must not free it, and it stays
// valid until that entry is replaced or removed, or the list is cleared or destroyed. Moving
// entries or growing the array does not affect it. A bad index gives a default item with null
// data.
TagItem TagItemList::getItem(int index) const
{
    if (index < 0 || index >= itemCount)
        return TagItem();
    return entries[index];
}

// Builds an owned copy of item and writes slot only on success. Data that slot held before is not
// released here; setItem does that for the entry it replaces.
bool TagItemList::storeInto(TagItem& slot, const TagItem& item)
{
    if (item.size <= 0 || !item.data)
        return false;
    TagItem stored = item;
    unsigned char* copy = nullptr;
    if (item.valueType == TagValueType::Text && item.fieldId == TagField::Genre) {
        // Lay the caller's bytes out zero-padded first: they need not be terminated.
        std::vector<unsigned char> raw(size_t(item.size) + 8, 0);
        std::memcpy(raw.data(), item.data, size_t(item.size));
        std::wstring text(reinterpret_cast<const wchar_t*>(raw.data()));
        wchar_t* expanded = expandGenreText(text.c_str());
        const size_t len = std::wcslen(expanded);
        // Text that expands to nothing is refused like empty text; the upper limit keeps len * 4
        // plus the padding within int.
        if (len == 0 || len > size_t(INT_MAX / 4 - 8)) {
            delete[] expanded;
            return false;
        }
        stored.size = int(len * 4);
        copy = new unsigned char[size_t(stored.size) + 7]();
        std::memcpy(copy, expanded, size_t(stored.size));
        delete[] expanded;
    } else {
        if (item.size > INT_MAX - 8)
            return false;
        // The 7 spare zero bytes guarantee a whole zero wchar_t at an aligned place even for odd
        // sizes: up to 3 complete the last character and 4 form the terminator. With size 5, the
        // 12 bytes hold characters at 0 and 4 and the terminator at 8.
        copy = new unsigned char[size_t(item.size) + 7]();
        std::memcpy(copy, item.data, size_t(item.size));
        if (item.valueType == TagValueType::Text) {
            const size_t len = std::wcslen(reinterpret_cast<const wchar_t*>(copy));
            if (len == 0) {
                delete[] copy;
                return false;
            }
            // size is reset to the text before the first zero: 12 bytes holding "ab" and a zero
            // are stored with size 8.
            stored.size = int(len * 4);
        }
    }
    stored.data = copy;
    slot = stored;
    return true;
}

int TagItemList::setItem(int index, const TagItem& item)
{
    if (index < 0 || index >= itemCount || item.size <= 0)
        return -1;
    TagItem slot;
    // The new copy is made before the old data is freed, so an item obtained from getItem for this
    // same entry may be passed in, and a failure leaves the entry as it was.
    if (!storeInto(slot, item))
        return -1;
    const void* old = entries[index].data;
    entries[index] = slot;
    delete[] static_cast<const unsigned char*>(old);
    return 0;
}

int TagItemList::addItem(const TagItem& item)
{
    if (item.size <= 0)
        return -1;
    TagItem slot;
    if (!storeInto(slot, item))
        return -1;
    if (itemCount == capacity) {
        const int grown = capacity > INT_MAX / 2 ? INT_MAX : capacity * 2;
        TagItem* bigger = new TagItem[size_t(grown)];
        // Only the structs are copied. Their data pointers pass to the new array, so the old one
        // is dropped without freeing what they point to.
        std::copy(entries, entries + itemCount, bigger);
        delete[] entries;
        entries = bigger;
        capacity = grown;
    }
    entries[itemCount++] = slot;
    return 0;
}

int TagItemList::addItem(int tagKind, int fieldId, int valueType, int size, const void* data)
{
    TagItem item;
    item.tagKind = tagKind;
    item.fieldId = fieldId;
    item.valueType = valueType;
    item.size = size;
    item.data = data;
    return addItem(item);
}

// Decodes to a wide string and passes it on with its size in bytes, so "abc" goes in with size 12.
// Null, undecodable or empty text adds nothing and returns -1.
int TagItemList::addText(int tagKind, int fieldId, int encoding, const void* text)
{
    if (!text || encoding < 0 || encoding > 6)
        return -1;
    wchar_t* wide = decodeText(text, encoding);
    if (!wide)
        return -1;
    const size_t len = std::wcslen(wide);
    int r = -1;
    if (len > 0 && len < size_t(INT_MAX / 4))
        r = addItem(tagKind, fieldId, TagValueType::Text, int(len * 4), wide);
    delete[] wide;
    return r;
}

int TagItemList::addBinary(int tagKind, int fieldId, int size, const void* data)
{
    // Binary data skips the text trimming and genre expansion in storeInto and is kept byte for
    // byte, zeros included.
    return addItem(tagKind, fieldId, TagValueType::Binary, size, data);
}

int TagItemList::addGenreIndex(int tagKind, int index)
{
    if (index < 0 || index > 147)
        return -1;
    // The name passes through expandGenreText on its way in; it does not begin with a parenthesis,
    // so it arrives unchanged.
    return addText(tagKind, TagField::Genre, TagTextEncoding::Utf32, kGenres[index]);
}

int TagItemList::addNumber(int tagKind, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    return addText(tagKind, TagField::Track, TagTextEncoding::EightBit, text);
}

int TagItemList::addNumber(int tagKind, int number, int total)
{
    // Two ints of up to 11 characters, the slash and the terminator need 24 bytes. 3 and 12 give
    // the text "3/12".
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", number, total);
    return addText(tagKind, TagField::Track, TagTextEncoding::EightBit, text);
}

int TagItemList::removeItem(int index)
{
    if (index < 0 || index >= itemCount)
        return -1;
    delete[] static_cast<const unsigned char*>(entries[index].data);
    std::copy(entries + index + 1, entries + itemCount, entries + index);
    --itemCount;
    // After the shift the slot past the end still holds an old pointer, so it is reset. Items
    // behind index have moved down by one.
    entries[itemCount] = TagItem();
    return 0;
}

int TagItemList::moveItem(int from, int to)
{
    if (from < 0 || from >= itemCount || to < 0 || to >= itemCount)
        return -1;
    // The other items keep their relative order. In A B C D, moving 3 to 1 gives A D B C and
    // moving 0 to 2 gives B C A D; equal indexes change nothing.
    if (from > to)
        std::rotate(entries + to, entries + from, entries + from + 1);
    else
        std::rotate(entries + from, entries + from + 1, entries + to + 1);
    return 0;
}

int TagItemList::findGenre(const wchar_t* name)
{
    if (!name)
        return -1;
    for (int i = 0; i < 148; ++i) {
        const wchar_t* a = kGenres[i];
        const wchar_t* b = name;
        while (*a && *b && lowerAscii(*a) == lowerAscii(*b)) {
            ++a;
            ++b;
        }
        // Both strings must end together, so "jazz" matches index 8 and not Jazz+Funk. An empty
        // name matches nothing.
        if (!*a && !*b)
            return i;
    }
    return -1;
}

// The pointer refers to the static table and must not be freed; an index outside 0 to 147 gives
// null.
const wchar_t* TagItemList::genreName(int index)
{
    return index >= 0 && index < 148 ? kGenres[index] : nullptr;
}

// Reads a leading integer and ignores what follows: "3/12" gives 3. Text without digits gives 0.
// Null gives -1, and so does the text "-1".
int TagItemList::parseNumber(const wchar_t* text)
{
    if (!text)
        return -1;
    while (*text == L' ' || (*text >= L'\t' && *text <= L'\r'))
        ++text;
    bool negative = false;
    if (*text == L'+' || *text == L'-') {
        negative = *text == L'-';
        ++text;
    }
    long long value = 0;
    // Clamping after each digit keeps value * 10 within long long however long the text is;
    // 9999999999 ends as 2147483647.
    for (; *text >= L'0' && *text <= L'9'; ++text)
        value = std::min<long long>(value * 10 + (*text - L'0'), INT_MAX);
    return int(negative ? -value : value);
}

// Maps the user's locale to a three-letter code: de_DE.UTF-8 gives "ger". Null means that no
// variable is set or that the language is not in the table, as for the locale C.
const char* TagItemList::localeLanguageCode()
{
    // The first non-empty variable decides, even when its value turns out to be unknown; this is
    // the precedence POSIX gives for message locales.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    const char* locale = nullptr;
    for (const char* name : names) {
        const char* v = std::getenv(name);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    if (!locale)
        return nullptr;
    char code[4] = {0, 0, 0, 0};
    size_t n = 0;
    for (; locale[n] && locale[n] != '_' && locale[n] != '.' && locale[n] != '@' && locale[n] != '-'; ++n) {
        // code has room for three letters and a terminator, so a longer name such as POSIX ends
        // the search here.
        if (n >= 3)
            return nullptr;
        code[n] = char(locale[n] >= 'A' && locale[n] <= 'Z' ? locale[n] - 'A' + 'a' : locale[n]);
    }
    for (const auto& row : kLanguages) {
        if (std::strcmp(row[0], code) == 0)
            return row[1];
    }
    return nullptr;
}

// Turns ID3v2 genre references into names: "(17)" gives "Rock" and "(17)Indie" gives "Rock Indie".
// The text is read once, in one of three states: between references, inside one (inRef), or past
// them (freeText), which is not left again. The result comes from copyWide and is empty for null
// text, so storeInto can measure it without a null test.
wchar_t* TagItemList::expandGenreText(const wchar_t* text)
{
    std::wstring out;
    if (!text)
        return copyWide(out);
    auto putName = [&](const wchar_t* name) {
        if (!out.empty())
            out += L' ';
        out += name;
        out += L' ';
    };
    // References count only at the start, as ID3v2.3 puts them; from the
    // first other character on the text is copied as it stands, so that
    // "Top (40)" stays "Top (40)".
    bool inRef = false;
    bool freeText = false;
    size_t refStart = 0;
    int number = 0;
    for (size_t i = 0; text[i]; ++i) {
        const wchar_t c = text[i];
        if (freeText) {
            out += c;
            continue;
        }
        if (!inRef) {
            // A doubled parenthesis is the escape for a literal one: "((Live)" becomes "(Live)".
            if (c == L'(' && text[i + 1] == L'(') {
                out += L'(';
                ++i;
                freeText = true;
            } else if (c == L'(' && text[i + 1] == L'R' && text[i + 2] == L'X' && text[i + 3] == L')') {
                putName(L"Remix");
                i += 3;
            } else if (c == L'(' && text[i + 1] == L'C' && text[i + 2] == L'R' && text[i + 3] == L')') {
                putName(L"Cover");
                i += 3;
            } else if (c == L'(') {
                inRef = true;
                // Remembered so that a sequence that proves to be no reference can be copied out
                // from its parenthesis on.
                refStart = i;
                number = 0;
            } else {
                out += c;
                freeText = true;
            }
            continue;
        }
        if (c >= L'0' && c <= L'9') {
            number = number * 10 + (c - L'0');
            // Tested at each digit, so number cannot overflow and is a valid kGenres index at the
            // closing parenthesis. "(150)" fails at the 0: "(150" is copied and ")" follows as
            // free text, which keeps it unchanged.
            if (number >= 148) {
                out.append(text + refStart, i + 1 - refStart);
                inRef = false;
                freeText = true;
            }
        } else if (c == L')') {
            putName(kGenres[number]);
            inRef = false;
        } else {
            // Not a number after all: for "(live)" this copies "(l" and the rest follows as free
            // text.
            out.append(text + refStart, i + 1 - refStart);
            inRef = false;
            freeText = true;
        }
    }
    // The space after a name, not one of the caller's.
    if (!freeText && !out.empty() && out.back() == L' ')
        out.pop_back();
    return copyWide(out);
}
