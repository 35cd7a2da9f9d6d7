/*
 * Turns the frames of an ID3v2 tag into list items and writes the list back as a 2.3 tag. parse
 * loads the tag body, walks its frames and passes each one that has content to handleFrame, which
 * either decodes it into the list, noting its raw 2.3 form and attributes, or stores the raw form
 * in kept. write copies the list, lets writeTag join unchanged frames, newly encoded items and
 * kept frames, and on success parses the result again. originals and attributes run in parallel,
 * so an entry in one needs its partner in the other. Once parse sets unreadable, write refuses
 * until a later parse clears it.
 */
#include "tags/Id3v2TagBlock.h"

#include "tags/TagBufferedReader.h"
#include "tags/TagBytes.h"
#include "tags/TagItemList.h"
#include "tags/TagStream.h"
#include "tags/VorbisComment.h"

#include <cctype>
#include <cstring>
#include <cwchar>

using namespace TagBytes;

namespace {

// Largest content, not counting the encoding byte, that decodeFrame accepts. A bigger frame is not
// listed; handleFrame keeps its raw form instead.
constexpr uint32_t kMaxValue = 8388608;

struct FrameName
{
    int field;
    const char* v23;
    const char* v22;
};

const FrameName kFrames[] = {
    {TagField::Title, "TIT2", "TT2"},       {TagField::Artist, "TPE1", "TP1"},   {TagField::Album, "TALB", "TAL"},
    {TagField::Genre, "TCON", "TCO"},       {TagField::Year, "TYER", "TYE"},     {TagField::Year, "TDRC", nullptr},
    {TagField::Track, "TRCK", "TRK"},       {TagField::Comment, "COMM", "COM"},  {TagField::Copyright, "TCOP", "TCR"},
    {TagField::Lyrics, "USLT", "ULT"},      {TagField::Cover, "APIC", "PIC"},    {TagField::Cover, "GEOB", "GEO"},
    {TagField::AlbumArtist, "TPE2", "TP2"}, {TagField::Composer, "TCOM", "TCM"}, {TagField::Disc, "TPOS", "TPA"}};

// Indexed by an item's fieldId, so the order must follow the TagField values. Slot 12 has no
// frame, and appending four bytes from its null would crash; writeTag therefore has
// keepWritableItems run before the first lookup.
const char* const kWriteIds[14] = {"TIT2", "TPE1", "TALB", "TCON", "TYER", "TRCK",  "COMM",
                                   "TCOP", "USLT", "APIC", "TPE2", "TCOM", nullptr, "TPOS"};

// Version 2.2 frames that have a 2.3 twin with the same content layout
// (LNK and CRM have none and are dropped when a 2.2 tag is rewritten).
const char* const kV22Names[][2] = {
    {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"CRA", "AENC"}, {"ETC", "ETCO"}, {"EQU", "EQUA"}, {"IPL", "IPLS"},
    {"MCI", "MCDI"}, {"MLL", "MLLT"}, {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"}, {"SLT", "SYLT"},
    {"STC", "SYTC"}, {"TBP", "TBPM"}, {"TDA", "TDAT"}, {"TDY", "TDLY"}, {"TEN", "TENC"}, {"TFT", "TFLT"},
    {"TIM", "TIME"}, {"TKE", "TKEY"}, {"TLA", "TLAN"}, {"TLE", "TLEN"}, {"TMT", "TMED"}, {"TOA", "TOPE"},
    {"TOF", "TOFN"}, {"TOL", "TOLY"}, {"TOR", "TORY"}, {"TOT", "TOAL"}, {"TP3", "TPE3"}, {"TP4", "TPE4"},
    {"TPB", "TPUB"}, {"TRC", "TSRC"}, {"TRD", "TRDA"}, {"TSI", "TSIZ"}, {"TSS", "TSSE"}, {"TT1", "TIT1"},
    {"TT3", "TIT3"}, {"TXT", "TEXT"}, {"TXX", "TXXX"}, {"UFI", "UFID"}, {"WAF", "WOAF"}, {"WAR", "WOAR"},
    {"WAS", "WOAS"}, {"WCM", "WCOM"}, {"WCP", "WCOP"}, {"WPB", "WPUB"}, {"WXX", "WXXX"}, {"TCP", "TCMP"},
    {"TST", "TSOT"}, {"TSP", "TSOP"}, {"TSA", "TSOA"}, {"TS2", "TSO2"}, {"TSC", "TSOC"}};

// Drops one zero byte after each FF: FF 00 E0 becomes FF E0, and FF 00 00 becomes FF 00. An FF at
// the very end stays as it is.
std::string undoUnsync(const std::string& in)
{
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        out += in[i];
        if ((unsigned char)in[i] == 0xFF && i + 1 < in.size() && in[i + 1] == 0)
            ++i;
    }
    return out;
}

// Offset just past the terminator of the string that starts at pos.
size_t skipString(const std::string& d, size_t pos, int encoding)
{
    // UTF-16 is tested in steps of two bytes from pos, so the zero high byte of one character and
    // a zero low byte of the next are not taken for a terminator.
    const size_t unit = (encoding == 1 || encoding == 2) ? 2 : 1;
    while (pos + unit <= d.size()) {
        const bool zero = unit == 1 ? d[pos] == 0 : (d[pos] == 0 && d[pos + 1] == 0);
        pos += unit;
        if (zero)
            return pos;
    }
    // Without a terminator the string runs to the end of the data, and an odd last byte goes with
    // it. Callers compare the result with the size to see whether anything follows.
    return d.size();
}

// Gives the byte order mark and the text but adds no terminator; writeTag appends two zero bytes
// itself where another part follows.
std::string utf16Frame(const wchar_t* text)
{
    std::string units;
    TagItemList::convertText(text, TagTextEncoding::Utf16Le, units);
    return std::string("\xFF\xFE", 2) + units;
}

// Text frames of 2.4 may be UTF-8 or BOM-less UTF-16BE, which 2.3 lacks.
std::string textFrameFor23(const std::string& body)
{
    // Encodings 0 and 1 exist in 2.3 too, so such a body passes unchanged, as does an empty one.
    if (body.empty() || (body[0] != 2 && body[0] != 3))
        return body;
    const int enc = body[0];
    // Each string of the frame is encoded anew with its own byte order mark. The UTF-8 body 03 41
    // 00 42 becomes 01, FF FE 41 00, 00 00, FF FE 42 00.
    std::string out(1, '\x01');
    size_t pos = 1;
    bool first = true;
    while (pos < body.size()) {
        const size_t end = skipString(body, pos, enc);
        std::string segment = body.substr(pos, end - pos);
        // The last string may lack a terminator, and the decoder gets only a pointer, so zeros are
        // added to stop it in either encoding.
        segment.append(4, '\0');
        wchar_t* wide =
            TagItemList::decodeText(segment.data(), enc == 3 ? TagTextEncoding::Utf8 : TagTextEncoding::Utf16Be);
        // Terminators go between strings only; one that closed the last string in the 2.4 body is
        // not written again.
        if (!first)
            out.append(2, '\0');
        first = false;
        out += utf16Frame(wide ? wide : L"");
        delete[] wide;
        pos = end;
    }
    return out;
}

} // namespace

// The result of parse leaves through error, which may be null. A stream without a tag also gives
// 0, with an empty list ready to be filled and written.
Id3v2TagBlock::Id3v2TagBlock(TagStream* stream_, int* error)
{
    const int r = parse(stream_);
    if (error)
        *error = r;
}

Id3v2TagBlock::~Id3v2TagBlock()
{
    close();
}

// The list belongs to this block, so a pointer got from items() dies here. The stream is only
// forgotten; its owner has to delete it.
void Id3v2TagBlock::close()
{
    delete list;
    list = nullptr;
    stream = nullptr;
    tagLength = 0;
    kept.clear();
}

int Id3v2TagBlock::reload()
{
    TagStream* s = stream;
    return parse(s);
}

// Returns -1 for a null stream or a body that cannot be read, otherwise 0, even when no tag is
// present or the tag may not be rewritten. Callers must ask understood() to tell the last case
// apart.
int Id3v2TagBlock::parse(TagStream* stream_)
{
    if (!stream_)
        return -1;
    stream = stream_;
    // The list object is emptied rather than replaced, so a pointer handed out by items() survives
    // reload and the parse at the end of write.
    if (list)
        list->clear();
    else
        list = new TagItemList(20);
    tagLength = 0;
    unreadable = false;
    kept.clear();
    originals.clear();
    attributes.clear();

    TagBufferedReader reader(stream);
    unsigned char header[10];
    // No tag is not an error: tagLength stays 0, and a later write puts a new tag in front of the
    // data. Major versions of 5 and above are treated the same way.
    if (!tagReadAt(&reader, 0, header, 10) || std::memcmp(header, "ID3", 3) != 0 || header[3] >= 5)
        return 0;
    const int version = header[3] < 3 ? 2 : header[3];
    const int flags = header[5];
    // The size holds seven bits per byte, so 00 00 02 01 means 257. It leaves out the ten header
    // bytes.
    const uint32_t size = synchsafe32(header + 6);
    const int64_t fileSize = stream->size();
    if (fileSize < 10)
        return 0;
    // tagLength is the region that writeTag replaces, so it has to cover the header and the 2.4
    // footer as well: a size of 1000 with a footer gives 1020. The sum is 64-bit to stay exact
    // before it is cut to the file size.
    int64_t length = int64_t(size) + 10 + ((version == 4 && (flags & 0x10)) ? 10 : 0);
    // A tag that claims more than the file holds still ends with the file.
    if (length > fileSize)
        length = fileSize;
    tagLength = uint32_t(length);

    // The body starts at byte 10, where the header read ended, and leaves the footer out. Taking
    // the smaller size keeps a false claim from allocating more than the file holds.
    const int64_t bodyLength = std::min<int64_t>(size, fileSize - 10);
    std::string body(size_t(bodyLength), '\0');
    if (bodyLength > 0 && !tagReadExact(&reader, &body[0], bodyLength)) {
        unreadable = true;
        return -1;
    }
    if (version == 2 && (flags & 0x40)) {
        // A compressed 2.2 tag has no defined scheme: leave it alone.
        unreadable = true;
        return 0;
    }
    // Before 2.4 the padding zeros are removed from the whole body first, because the frame sizes
    // are read from the result. In 2.4 this happens frame by frame in handleFrame and frameFor23,
    // after the walk.
    const bool tagUnsync = (flags & 0x80) != 0;
    if (tagUnsync && version < 4)
        body = undoUnsync(body);

    size_t pos = 0;
    // An extended header whose size does not fit is taken as absent, as
    // other readers do: some writers set the flag without one.
    bool extended = false;
    if (version >= 3 && (flags & 0x40) && body.size() >= 4) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(body.data());
        // The 2.3 size leaves out its own four bytes while the 2.4 size includes them, so a stored
        // 6 means 10 bytes in 2.3 and 6 in 2.4. These are also the smallest values accepted.
        const uint64_t ext = version == 3 ? uint64_t(be32(p)) + 4 : synchsafe32(p);
        if (ext >= (version == 3 ? 10u : 6u) && ext <= body.size()) {
            pos = size_t(ext);
            extended = true;
        }
    }

    const size_t headerLength = version == 2 ? 6 : 10;
    struct Frame
    {
        char id[5];
        int flags;
        size_t offset;
        size_t size;
    };
    // Walks the frames; true when the walk reached the end or the padding.
    auto walk = [&](bool synchsafeSizes, std::vector<Frame>& frames) {
        // pos is captured by reference, so setting it to 0 further down makes the next walk start
        // at the front. Frames are appended as they are found and stay in the vector even when the
        // walk fails.
        size_t at = pos;
        while (at + headerLength <= body.size()) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(body.data()) + at;
            if (p[0] == 0)
                return true;
            // Zeroing the struct also ends id with a zero after three or four copied characters,
            // which the later strcmp calls need.
            Frame f = {};
            uint64_t frameSize;
            if (version == 2) {
                std::memcpy(f.id, p, 3);
                frameSize = be24(p + 3);
            } else {
                std::memcpy(f.id, p, 4);
                frameSize = synchsafeSizes ? synchsafe32(p + 4) : be32(p + 4);
                f.flags = p[8] << 8 | p[9];
            }
            // The loop condition keeps this subtraction from going below zero, and comparing with
            // what is left avoids an overflow in at + frameSize.
            if (frameSize > body.size() - at - headerLength)
                return false;
            f.offset = at + headerLength;
            f.size = size_t(frameSize);
            frames.push_back(f);
            at += headerLength + size_t(frameSize);
        }
        // A remainder too short for a frame header counts as the end, not as damage.
        return at == body.size() || body.size() - at < headerLength;
    };
    std::vector<Frame> frames;
    // Some writers put plain sizes into 2.4 frames; read them as such when
    // only that reading walks the whole tag.
    bool whole = walk(version == 4, frames);
    // The two readings agree below 128 and part above it: 00 00 01 00 is 256 as a plain size but
    // 128 as a synchsafe one. The synchsafe reading is tried first and wins when both fit; if
    // neither fits, its partial result is kept.
    if (!whole && version == 4) {
        std::vector<Frame> plain;
        if (walk(false, plain)) {
            frames.swap(plain);
            whole = true;
        }
    }
    if (!whole && extended) {
        // The extended header may be a false one after all.
        std::vector<Frame> again;
        pos = 0;
        // The same two readings are tried again from the front. again has to be emptied between
        // them, since walk only appends.
        const bool walked = walk(version == 4, again) || (version == 4 && (again.clear(), walk(false, again)));
        // Zero bytes at the start read as padding: that is no reading.
        if (walked && !again.empty()) {
            frames.swap(again);
            whole = true;
        }
    }
    // Frames the walk could not reach would be lost on a rewrite.
    if (!whole)
        unreadable = true;
    // Even after a failed walk the frames found so far are listed for reading; only writing is
    // blocked. Frames of size zero are neither listed nor kept, so a rewrite drops them.
    for (const Frame& f : frames) {
        if (f.size > 0)
            handleFrame(version, f.id, f.flags, body.substr(f.offset, f.size), tagUnsync);
    }
    putPlainCommentFirst();
    return 0;
}

void Id3v2TagBlock::putPlainCommentFirst()
{
    // The comment a user sees and edits is the one without description;
    // players put theirs ("iTunNORM", "iTunSMPB") first as often as not.
    const Original* plain = nullptr;
    for (const Original& o : originals) {
        if (o.field == TagField::Comment && o.preferred) {
            plain = &o;
            break;
        }
    }
    if (!plain)
        return;
    // The original holds a value and no list position, so its item is found by comparing bytes,
    // size first. With a described comment at 4 and the plain one at 6, first is 4 and match is 6,
    // and item 6 moves to 4.
    int first = -1, match = -1;
    for (int i = 0; i < list->count() && match < 0; ++i) {
        const TagItem item = list->getItem(i);
        if (item.fieldId != TagField::Comment)
            continue;
        if (first < 0)
            first = i;
        if (item.size == int(plain->value.size()) &&
            std::memcmp(item.data, plain->value.data(), size_t(item.size)) == 0)
            match = i;
    }
    // Covers three cases at once: no comment in the list, no match, and a match that already comes
    // first. attributes is indexed by original and not by list position, so the move below does
    // not disturb it.
    if (match <= first)
        return;
    list->moveItem(match, first);
}

// A frame ends up in one of three ways: decoded into the list with an original and attributes,
// stored raw in kept, or dropped because 2.3 cannot hold it. version selects both the name column
// and the meaning of the flag bits.
void Id3v2TagBlock::handleFrame(int version, const char* id, int flags, std::string data, bool tagUnsync)
{
    int field = -1;
    for (const FrameName& f : kFrames) {
        const char* name = version == 2 ? f.v22 : f.v23;
        if (name && std::strcmp(name, id) == 0) {
            field = f.field;
            break;
        }
    }
    bool plain = true;
    std::string content = data;
    // Compressed or encrypted frames cannot be decoded here and go to kept. A group byte stands
    // before the content and is cut off.
    if (version == 3) {
        if (flags & 0xC0)
            plain = false;
        else if (flags & 0x20)
            content = content.size() > 1 ? content.substr(1) : std::string();
    } else if (version == 4) {
        if (flags & 0x0C) {
            plain = false;
        } else {
            // Padding zeros must go before the extra bytes are counted. With flags 0x41 a group
            // byte and a four-byte length precede the content, so five bytes are skipped.
            if (tagUnsync || (flags & 0x02))
                content = undoUnsync(content);
            size_t skip = ((flags & 0x40) ? 1 : 0) + ((flags & 0x01) ? 4 : 0);
            content = content.size() > skip ? content.substr(skip) : std::string();
        }
    }
    // Takes data and not content, since frameFor23 does its own undoing and has to see the extra
    // bytes that were just cut off.
    std::string raw = frameFor23(version, id, flags, data, tagUnsync);
    // An original must belong to a new list item, so success of decodeFrame is not enough: the
    // list must have grown too.
    const int before = list->count();
    if (field >= 0 && plain && decodeFrame(field, id, content) && list->count() > before) {
        Attributes a;
        bool preferred = false;
        const int enc = content.empty() ? 0 : (unsigned char)content[0];
        // Decodes bytes from up to to of content; from must not exceed its size, or substr throws.
        // The added zeros end the string and make the two mark bytes readable even for an empty
        // range. UTF-16 without a mark is read as little-endian.
        auto wideAt = [&](size_t from, size_t to, int e) {
            std::string bytes = content.substr(from, to > from ? to - from : 0);
            bytes.append(4, '\0');
            const int encoding = e == 0 ? TagTextEncoding::EightBit
                : e == 1                ? TagTextEncoding::Auto
                : e == 2                ? TagTextEncoding::Utf16Be
                                        : TagTextEncoding::Utf8;
            size_t skip = 0;
            int actual = encoding;
            const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data());
            if (e == 1 && b[0] == 0xFF && b[1] == 0xFE)
                actual = TagTextEncoding::Utf16Le, skip = 2;
            else if (e == 1 && b[0] == 0xFE && b[1] == 0xFF)
                actual = TagTextEncoding::Utf16Be, skip = 2;
            else if (e == 1)
                actual = TagTextEncoding::Utf16Le;
            wchar_t* w = TagItemList::decodeText(bytes.data() + skip, actual);
            std::wstring out = w ? w : L"";
            delete[] w;
            return out;
        };
        if (field == TagField::Comment || field == TagField::Lyrics) {
            // decodeFrame has already required more than four bytes here, so the language at 1 to
            // 3 and the description at 4 are in range.
            a.language = content.substr(1, 3);
            const size_t end = skipString(content, 4, enc);
            a.description = wideAt(4, end, enc);
            while (!a.description.empty() && a.description.back() == 0)
                a.description.pop_back();
            preferred = a.description.empty();
        } else if (field == TagField::Cover && std::strcmp(id, "APIC") == 0) {
            const size_t mimeEnd = skipString(content, 1, 0);
            // mimeEnd lies just past the terminator. For image/png the text fills bytes 1 to 9,
            // mimeEnd is 11, and 11 - 2 gives the nine characters.
            a.mime = content.substr(1, mimeEnd > 1 ? mimeEnd - 2 : 0);
            if (mimeEnd < content.size()) {
                a.pictureType = (unsigned char)content[mimeEnd];
                a.description = wideAt(mimeEnd + 1, skipString(content, mimeEnd + 1, enc), enc);
            }
        } else if (field == TagField::Cover && std::strcmp(id, "PIC") == 0 && content.size() > 4) {
            // The three format characters at 1 to 3 are not stored as a MIME type; mime stays
            // empty, and writeTag uses the type it finds in the picture bytes.
            a.pictureType = (unsigned char)content[4];
            a.description = wideAt(5, skipString(content, 5, enc), enc);
        }
        // A 2.4 frame in UTF-8 or a 2.4 date has no 2.3 form as it stands:
        // it is built anew from its value when written.
        if (version == 4 && id[0] != 'T' && (enc == 2 || enc == 3))
            raw.clear();
        if (version == 4 && std::strcmp(id, "TDRC") == 0)
            raw.clear();
        // These two calls must stay together, as writeTag uses the position of an original as its
        // index into attributes.
        noteOriginal(list, std::move(raw), preferred);
        attributes.push_back(a);
        return;
    }
    if (!raw.empty())
        kept.push_back(std::move(raw));
}

// Skips what stands before the value and adds the value to the list. On false the caller keeps the
// raw frame, so refusing an odd frame costs no data that 2.3 can hold.
bool Id3v2TagBlock::decodeFrame(int field, const char* id, const std::string& d)
{
    if (d.size() < 2 || d.size() - 1 > kMaxValue)
        return false;
    const int enc = (unsigned char)d[0];
    size_t pos = 1;
    if (field == TagField::Cover) {
        if (std::strcmp(id, "APIC") == 0) {
            // The MIME type is single-byte text whatever enc says; only the description follows
            // enc. The one byte between them is the picture type.
            pos = skipString(d, pos, 0);
            pos += 1;
            if (pos > d.size())
                return false;
            pos = skipString(d, pos, enc);
        } else if (std::strcmp(id, "PIC") == 0) {
            pos += 4;
            if (pos > d.size())
                return false;
            pos = skipString(d, pos, enc);
        } else {
            // A general object counts as a cover only when its MIME type starts with image/ in
            // either case. Three strings then precede the data: the type in single bytes and two
            // more in enc.
            if (d.size() < 7)
                return false;
            for (int i = 0; i < 6; ++i) {
                const char c = d[1 + i];
                if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != "image/"[i])
                    return false;
            }
            pos = skipString(d, pos, 0);
            pos = skipString(d, pos, enc);
            pos = skipString(d, pos, enc);
        }
        if (pos >= d.size())
            return false;
        return list->addBinary(TagKind::Id3v2, TagField::Cover, int(d.size() - pos), d.data() + pos) == 0;
    }
    if (field == TagField::Comment || field == TagField::Lyrics) {
        if (d.size() < 4)
            return false;
        pos = skipString(d, 4, enc);
    }
    if (pos >= d.size())
        return false;
    // The zeros end the text for addText and let the three mark bytes below be read even from a
    // one-byte value.
    std::string value = d.substr(pos);
    value.append(4, '\0');
    int encoding = TagTextEncoding::Auto;
    size_t skip = 0;
    const unsigned char* v = reinterpret_cast<const unsigned char*>(value.data());
    if (enc == 0) {
        encoding = TagTextEncoding::EightBit;
    } else if (enc == 1) {
        if (v[0] == 0xFE && v[1] == 0xFF)
            encoding = TagTextEncoding::Utf16Be, skip = 2;
        else if (v[0] == 0xFF && v[1] == 0xFE)
            encoding = TagTextEncoding::Utf16Le, skip = 2;
    } else if (enc == 2) {
        encoding = TagTextEncoding::Utf16Be;
    } else if (enc == 3) {
        encoding = TagTextEncoding::Utf8;
    }
    // A mark in the data outranks the encoding byte: a frame that declares encoding 0 but starts
    // with FF FE is read as little-endian UTF-16.
    if (v[0] == 0xEF && v[1] == 0xBB && v[2] == 0xBF)
        encoding = TagTextEncoding::Utf8, skip = 3;
    else if (v[0] == 0xFE && v[1] == 0xFF)
        encoding = TagTextEncoding::Utf16Be, skip = 2;
    else if (v[0] == 0xFF && v[1] == 0xFE)
        encoding = TagTextEncoding::Utf16Le, skip = 2;
    return list->addText(TagKind::Id3v2, field, encoding, value.data() + skip) == 0;
}

// Builds a complete frame with id, plain big-endian size, flags and content. An empty result means
// there is no 2.3 form, and callers must not store it as a frame.
std::string Id3v2TagBlock::frameFor23(int version, const char* id, int flags, std::string data, bool tagUnsync)
{
    std::string out;
    if (version == 2) {
        // Only frames whose 2.3 twin has the same content layout; PIC does not.
        const char* name = nullptr;
        for (const auto& pair : kV22Names) {
            if (std::strcmp(pair[0], id) == 0)
                name = pair[1];
        }
        for (const FrameName& f : kFrames) {
            if (f.v22 && std::strcmp(f.v22, id) == 0 && std::strcmp(id, "PIC") != 0)
                name = f.v23;
        }
        if (!name)
            return std::string();
        out.append(name, 4);
        appendBe32(out, uint32_t(data.size()));
        out.append(2, '\0');
        out += data;
    } else if (version == 3) {
        out.append(id, 4);
        appendBe32(out, uint32_t(data.size()));
        out += char(flags >> 8);
        out += char(flags);
        out += data;
    } else {
        // The three status bits sit one place higher in 2.3, so 0x4000 in the 2.4 flags turns into
        // 0x80 of the first flag byte.
        int status = 0;
        if (flags & 0x4000)
            status |= 0x80;
        if (flags & 0x2000)
            status |= 0x40;
        if (flags & 0x1000)
            status |= 0x20;
        // The tag that writeTag builds has no unsynchronisation flag, so its frames must hold
        // plain bytes.
        if (tagUnsync || (flags & 0x02))
            data = undoUnsync(data);
        size_t pos = 0;
        // 2.4 stores group, method and length in this order, while 2.3 wants length, method and
        // group. They are read into separate strings and put together again below.
        std::string group, method, dataLength;
        if (flags & 0x40) {
            if (pos + 1 > data.size())
                return std::string();
            group = data.substr(pos, 1);
            pos += 1;
        }
        if (flags & 0x04) {
            if (pos + 1 > data.size())
                return std::string();
            method = data.substr(pos, 1);
            pos += 1;
        }
        if (flags & 0x01) {
            if (pos + 4 > data.size())
                return std::string();
            const uint32_t n = synchsafe32(data.data() + pos);
            // The length changes from seven to eight bits per byte: 00 00 02 00 becomes 00 00 01
            // 00. It is written only for compressed frames and dropped for others.
            appendBe32(dataLength, n);
            pos += 4;
        }
        std::string payload = data.substr(pos);
        int format = 0;
        std::string extras;
        if (flags & 0x08) {
            // 2.3 needs the decompressed size, which 2.4 gives only with a length indicator.
            if (dataLength.empty())
                return std::string();
            format |= 0x80;
            extras += dataLength;
        }
        if (flags & 0x04) {
            format |= 0x40;
            extras += method;
        }
        if (flags & 0x40) {
            format |= 0x20;
            extras += group;
        }
        // Compressed or encrypted bytes are no readable text, so they are passed on untouched.
        if (!(flags & 0x0C) && id[0] == 'T')
            payload = textFrameFor23(payload);
        out.append(id, 4);
        appendBe32(out, uint32_t(extras.size() + payload.size()));
        out += char(status);
        out += char(format);
        out += extras;
        out += payload;
    }
    return out;
}

int Id3v2TagBlock::write()
{
    if (!stream || !list || unreadable)
        return -1;
    // writeTag works on the list itself and may shorten it, so the copy is needed for any result
    // but 0. That includes 1, which means there was nothing to write.
    const ListCopy saved = copyList(list);
    const int r = writeTag();
    // The list then shows what the file holds; after a failure, what the
    // caller had set.
    if (r == 0)
        parse(stream);
    else
        restoreList(list, saved);
    return r;
}

// Returns 0 when the file changed, 1 when there is neither a tag nor anything to store, and -1 on
// failure. The whole tag is built in memory first, so the checks on it fail before the file is
// touched.
int Id3v2TagBlock::writeTag()
{
    std::vector<std::string> unchanged;
    std::vector<const Original*> takes;
    splitChanges(list, unchanged, takes);
    // Drop what 2.3 cannot hold, keeping each item's inherited attributes.
    keepWritableItems(list, takes, TagField::Disc, TagField::Grouping);
    if (list->count() == 0 && kept.empty() && unchanged.empty()) {
        if (tagLength == 0)
            return 1;
        if (replaceStreamRegion(stream, 0, tagLength, nullptr, 0) < 0)
            return -1;
        tagLength = 0;
        return 0;
    }

    // The length is given because the literal contains zeros. The last four bytes are the size,
    // filled in once all frames are there.
    std::string tag("ID3\x03\x00\x00\x00\x00\x00\x00", 10);
    // Collects ids for which a kept text frame must give way. Unchanged frames are not entered, so
    // an unchanged year leaves a kept TDAT alone.
    std::vector<std::string> written;
    auto putFrame = [&](const char* id, const std::string& content) {
        tag.append(id, 4);
        appendBe32(tag, uint32_t(content.size()));
        tag.append(2, '\0');
        tag += content;
        written.push_back(id);
    };
    for (const std::string& frame : unchanged)
        tag += frame;
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        // The distance from the start of originals is the index: an item that takes over from
        // originals[2] inherits attributes[2]. originals must therefore not grow or move after
        // splitChanges. An item without a predecessor gets the defaults below.
        const Attributes* a = takes[size_t(i)] ? &attributes[size_t(takes[size_t(i)] - originals.data())] : nullptr;
        const char* id = kWriteIds[item.fieldId];
        std::string content;
        if (item.fieldId == TagField::Cover) {
            const uint8_t* picture = static_cast<const uint8_t*>(item.data);
            std::string mime = sniffPictureFormat(picture, item.size, nullptr, nullptr, nullptr);
            // The stored MIME type stays unless the picture changed format.
            if (a && !a->mime.empty() && a->mime.size() == mime.size()) {
                // Letter case is ignored, so a stored IMAGE/PNG stays as written for a picture
                // recognised as image/png.
                bool same = true;
                for (size_t k = 0; k < mime.size(); ++k)
                    same = same && std::tolower((unsigned char)a->mime[k]) == mime[k];
                if (same || (mime == "image/jpeg" && a->mime == "image/jpg"))
                    mime = a->mime;
            }
            content += '\x01';
            content += mime;
            content += '\0';
            content += char(a ? a->pictureType : 3);
            content += utf16Frame(a ? a->description.c_str() : L"");
            content.append(2, '\0');
            content.append(reinterpret_cast<const char*>(picture), size_t(item.size));
        } else if (item.fieldId == TagField::Comment || item.fieldId == TagField::Lyrics) {
            const char* lang = TagItemList::localeLanguageCode();
            content += '\x01';
            if (a && a->language.size() == 3)
                content += a->language;
            else
                content.append(lang ? lang : "eng", 3);
            content += utf16Frame(a ? a->description.c_str() : L"");
            content.append(2, '\0');
            content += utf16Frame(static_cast<const wchar_t*>(item.data));
        } else if (item.fieldId == TagField::Year) {
            // TYER holds four digits; a month and day go to TDAT as DDMM,
            // a time to TIME as HHMM.
            const wchar_t* v = static_cast<const wchar_t*>(item.data);
            const size_t n = std::wcslen(v);
            // Positions past the end of the text count as non-digits.
            auto digits = [&](size_t from, size_t count) {
                for (size_t k = from; k < from + count; ++k) {
                    if (k >= n || v[k] < L'0' || v[k] > L'9')
                        return false;
                }
                return true;
            };
            // 2021-03-15T18:30 gives TYER 2021, TDAT 1503 and TIME 1830, while 2021-03 gives only
            // TYER. Text that does not start with a four-digit year goes into TYER unchanged
            // further down.
            if (n >= 4 && digits(0, 4) && (n == 4 || v[4] == L'-' || v[4] == L'T')) {
                const std::wstring year(v, 4);
                putFrame("TYER", '\x01' + utf16Frame(year.c_str()));
                // A kept date belonged to the old year.
                written.push_back("TDAT");
                written.push_back("TIME");
                if (n >= 10 && v[4] == L'-' && digits(5, 2) && v[7] == L'-' && digits(8, 2)) {
                    const std::wstring date{v[8], v[9], v[5], v[6]};
                    putFrame("TDAT", '\x01' + utf16Frame(date.c_str()));
                    if (n >= 16 && v[10] == L'T' && digits(11, 2) && v[13] == L':' && digits(14, 2)) {
                        const std::wstring time{v[11], v[12], v[14], v[15]};
                        putFrame("TIME", '\x01' + utf16Frame(time.c_str()));
                    }
                }
                continue;
            }
            content += '\x01';
            content += utf16Frame(v);
        } else {
            content += '\x01';
            content += utf16Frame(static_cast<const wchar_t*>(item.data));
        }
        putFrame(id, content);
    }
    for (const std::string& frame : kept) {
        const std::string id = frame.substr(0, 4);
        bool replaced = false;
        // Text frames are single by definition: a new value replaces a kept one.
        if (id[0] == 'T' && id != "TXXX") {
            for (const std::string& w : written)
                replaced = replaced || w == id;
        }
        if (!replaced)
            tag += frame;
    }
    const uint64_t size = tag.size() - 10;
    // Four bytes of seven bits hold 28 bits, so this is the largest size the header can express.
    if (size >= (1u << 28))
        return -1;
    setSynchsafe32(&tag[6], uint32_t(size));
    // Replaces the old tag with its padding and footer; with tagLength 0 the new tag is inserted.
    // tagLength changes only after success, so it keeps describing the file.
    if (replaceStreamRegion(stream, 0, tagLength, tag.data(), int64_t(tag.size())) < 0)
        return -1;
    tagLength = uint32_t(tag.size());
    return 0;
}
