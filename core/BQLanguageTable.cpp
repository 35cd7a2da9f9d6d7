/*
 * Finds the English name of a language code by scanning a fixed table of rows. nameOfCode picks
 * the column from the length of the code: two characters search code1, three search code2T and
 * then code2B. The table is constant and a lookup stores nothing, so calls do not depend on each
 * other or on any set-up.
 */
#include "core/BQLanguageTable.h"

namespace {

// One language. The members point to string literals, so rows need no clean-up and kRows is filled
// before any code runs. Codes in new rows must be lower case, because they are compared exactly.
struct LanguageRow
{
    // Turned into a QString with fromLatin1, so a name with characters beyond Latin-1 would come
    // out garbled.
    const char* name;
    // Compared only with codes of exactly two characters.
    const char* code1;
    // Searched first for three-letter codes, over the whole table.
    const char* code2T;
    // Searched only when no row matched in code2T. A language with a single three-letter code
    // repeats it in both columns, as "eng" does.
    const char* code2B;
};

// The rows keep a few older names and codes (gre/ell, jaw, scc, scr) that
// files in the wild still carry.
const LanguageRow kRows[] = {
    {"Afar", "aa", "aar", "aar"},
    {"Abkhazian", "ab", "abk", "abk"},
    {"Afrikaans", "af", "afr", "afr"},
    {"Albanian", "sq", "sqi", "alb"},
    {"Amharic", "am", "amh", "amh"},
    {"Arabic", "ar", "ara", "ara"},
    {"Armenian", "hy", "hye", "arm"},
    {"Assamese", "as", "asm", "asm"},
    {"Avestan", "ae", "ave", "ave"},
    {"Aymara", "ay", "aym", "aym"},
    {"Azerbaijani", "az", "aze", "aze"},
    {"Bashkir", "ba", "bak", "bak"},
    {"Basque", "eu", "eus", "baq"},
    {"Belarusian", "be", "bel", "bel"},
    {"Bengali", "bn", "ben", "ben"},
    {"Bihari", "bh", "bih", "bih"},
    {"Bislama", "bi", "bis", "bis"},
    {"Bosnian", "bs", "bos", "bos"},
    {"Breton", "br", "bre", "bre"},
    {"Bulgarian", "bg", "bul", "bul"},
    {"Burmese", "my", "mya", "bur"},
    {"Catalan", "ca", "cat", "cat"},
    {"Chamorro", "ch", "cha", "cha"},
    {"Chechen", "ce", "che", "che"},
    {"Chinese", "zh", "zho", "chi"},
    {"Church Slavic", "cu", "chu", "chu"},
    {"Chuvash", "cv", "chv", "chv"},
    {"Cornish", "kw", "cor", "cor"},
    {"Corsican", "co", "cos", "cos"},
    {"Czech", "cs", "ces", "cze"},
    {"Danish", "da", "dan", "dan"},
    {"Dutch", "nl", "nld", "dut"},
    {"Dzongkha", "dz", "dzo", "dzo"},
    {"English", "en", "eng", "eng"},
    {"Esperanto", "eo", "epo", "epo"},
    {"Estonian", "et", "est", "est"},
    {"Faroese", "fo", "fao", "fao"},
    {"Fijian", "fj", "fij", "fij"},
    {"Finnish", "fi", "fin", "fin"},
    {"French", "fr", "fra", "fre"},
    {"Frisian", "fy", "fry", "fry"},
    {"Georgian", "ka", "kat", "geo"},
    {"German", "de", "deu", "ger"},
    {"Gaelic (Scots)", "gd", "gla", "gla"},
    {"Irish", "ga", "gle", "gle"},
    {"Gallegan", "gl", "glg", "glg"},
    {"Manx", "gv", "glv", "glv"},
    {"Greek, Modern ()", "el", "gre", "ell"},
    {"Guarani", "gn", "grn", "grn"},
    {"Gujarati", "gu", "guj", "guj"},
    {"Hebrew", "he", "heb", "heb"},
    {"Herero", "hz", "her", "her"},
    {"Hindi", "hi", "hin", "hin"},
    {"Hiri Motu", "ho", "hmo", "hmo"},
    {"Hungarian", "hu", "hun", "hun"},
    {"Icelandic", "is", "isl", "ice"},
    {"Inuktitut", "iu", "iku", "iku"},
    {"Interlingue", "ie", "ile", "ile"},
    {"Interlingua", "ia", "ina", "ina"},
    {"Indonesian", "id", "ind", "ind"},
    {"Inupiaq", "ik", "ipk", "ipk"},
    {"Italian", "it", "ita", "ita"},
    {"Javanese", "jv", "jaw", "jav"},
    {"Japanese", "ja", "jpn", "jpn"},
    {"Kalaallisut (Greenlandic)", "kl", "kal", "kal"},
    {"Kannada", "kn", "kan", "kan"},
    {"Kashmiri", "ks", "kas", "kas"},
    {"Kazakh", "kk", "kaz", "kaz"},
    {"Khmer", "km", "khm", "khm"},
    {"Kikuyu", "ki", "kik", "kik"},
    {"Kinyarwanda", "rw", "kin", "kin"},
    {"Kirghiz", "ky", "kir", "kir"},
    {"Komi", "kv", "kom", "kom"},
    {"Korean", "ko", "kor", "kor"},
    {"Kuanyama", "kj", "kua", "kua"},
    {"Kurdish", "ku", "kur", "kur"},
    {"Lao", "lo", "lao", "lao"},
    {"Latin", "la", "lat", "lat"},
    {"Latvian", "lv", "lav", "lav"},
    {"Lingala", "ln", "lin", "lin"},
    {"Lithuanian", "lt", "lit", "lit"},
    {"Letzeburgesch", "lb", "ltz", "ltz"},
    {"Macedonian", "mk", "mkd", "mac"},
    {"Marshall", "mh", "mah", "mah"},
    {"Malayalam", "ml", "mal", "mal"},
    {"Maori", "mi", "mri", "mao"},
    {"Marathi", "mr", "mar", "mar"},
    {"Malay", "ms", "msa", "may"},
    {"Malagasy", "mg", "mlg", "mlg"},
    {"Maltese", "mt", "mlt", "mlt"},
    {"Moldavian", "mo", "mol", "mol"},
    {"Mongolian", "mn", "mon", "mon"},
    {"Nauru", "na", "nau", "nau"},
    {"Navajo", "nv", "nav", "nav"},
    {"Ndebele, South", "nr", "nbl", "nbl"},
    {"Ndebele, North", "nd", "nde", "nde"},
    {"Ndonga", "ng", "ndo", "ndo"},
    {"Nepali", "ne", "nep", "nep"},
    {"Norwegian", "no", "nor", "nor"},
    {"Norwegian Nynorsk", "nn", "nno", "nno"},
    {"Norwegian Bokmaal", "nb", "nob", "nob"},
    {"Chichewa; Nyanja", "ny", "nya", "nya"},
    {"Occitan (post 1500); Provencal", "oc", "oci", "oci"},
    {"Oriya", "or", "ori", "ori"},
    {"Oromo", "om", "orm", "orm"},
    {"On Screen Display", "od", "osd", "osd"},
    {"Ossetian; Ossetic", "os", "oss", "oss"},
    {"Panjabi", "pa", "pan", "pan"},
    {"Persian", "fa", "fas", "per"},
    {"Pali", "pi", "pli", "pli"},
    {"Polish", "pl", "pol", "pol"},
    {"Portuguese", "pt", "por", "por"},
    {"Pushto", "ps", "pus", "pus"},
    {"Quechua", "qu", "que", "que"},
    {"Original audio", "", "qaa", "qaa"},
    {"Raeto-Romance", "rm", "roh", "roh"},
    {"Romanian", "ro", "ron", "rum"},
    {"Rundi", "rn", "run", "run"},
    {"Russian", "ru", "rus", "rus"},
    {"Sango", "sg", "sag", "sag"},
    {"Sanskrit", "sa", "san", "san"},
    {"Serbian", "sr", "srp", "scc"},
    {"Croatian", "hr", "hrv", "scr"},
    {"Sinhalese", "si", "sin", "sin"},
    {"Slovak", "sk", "slk", "slo"},
    {"Slovenian", "sl", "slv", "slv"},
    {"Northern Sami", "se", "sme", "sme"},
    {"Samoan", "sm", "smo", "smo"},
    {"Shona", "sn", "sna", "sna"},
    {"Sindhi", "sd", "snd", "snd"},
    {"Somali", "so", "som", "som"},
    {"Sotho, Southern", "st", "sot", "sot"},
    {"Spanish", "es", "spa", "spa"},
    {"Sardinian", "sc", "srd", "srd"},
    {"Swati", "ss", "ssw", "ssw"},
    {"Sundanese", "su", "sun", "sun"},
    {"Swahili", "sw", "swa", "swa"},
    {"Swedish", "sv", "swe", "swe"},
    {"Tahitian", "ty", "tah", "tah"},
    {"Tamil", "ta", "tam", "tam"},
    {"Tatar", "tt", "tat", "tat"},
    {"Telugu", "te", "tel", "tel"},
    {"Tajik", "tg", "tgk", "tgk"},
    {"Tagalog", "tl", "tgl", "tgl"},
    {"Thai", "th", "tha", "tha"},
    {"Tibetan", "bo", "bod", "tib"},
    {"Tigrinya", "ti", "tir", "tir"},
    {"Tonga (Tonga Islands)", "to", "ton", "ton"},
    {"Tswana", "tn", "tsn", "tsn"},
    {"Tsonga", "ts", "tso", "tso"},
    {"Turkish", "tr", "tur", "tur"},
    {"Turkmen", "tk", "tuk", "tuk"},
    {"Twi", "tw", "twi", "twi"},
    {"Uighur", "ug", "uig", "uig"},
    {"Ukrainian", "uk", "ukr", "ukr"},
    {"Urdu", "ur", "urd", "urd"},
    {"Uzbek", "uz", "uzb", "uzb"},
    {"Vietnamese", "vi", "vie", "vie"},
    {"Volapuk", "vo", "vol", "vol"},
    {"Welsh", "cy", "cym", "wel"},
    {"Wolof", "wo", "wol", "wol"},
    {"Xhosa", "xh", "xho", "xho"},
    {"Yiddish", "yi", "yid", "yid"},
    {"Yoruba", "yo", "yor", "yor"},
    {"Zhuang", "za", "zha", "zha"},
    {"Zulu", "zu", "zul", "zul"},
};

} // namespace

// Returns an empty QString when nothing matches, so a caller can test isEmpty() and fall back to
// the raw code. "de", "deu" and "ger" all give "German", while "DE" and "GER" give nothing,
// because only "und" ignores case.
QString BQLanguageTable::nameOfCode(const QString& code)
{
    if (code.size() == 2) {
        // Converted once, before the loop. Comparing a QByteArray with a const char* compares the
        // text, not the addresses, and it is case-sensitive.
        const QByteArray c = code.toLatin1();
        for (const LanguageRow& row : kRows) {
            if (c == row.code1)
                return QString::fromLatin1(row.name);
        }
        // A two-letter code ends here and is not tried against the three-letter columns.
        return QString();
    }
    if (code.size() == 3) {
        // Tested before the table, which has no row for this code; without this step such streams
        // would get an empty name.
        if (code.compare(QLatin1String("und"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Undefined");
        const QByteArray c = code.toLatin1();
        // First pass: "fra" is found here, while "fre" runs through the rows without a match and
        // goes on to the second pass.
        for (const LanguageRow& row : kRows) {
            if (c == row.code2T)
                return QString::fromLatin1(row.name);
        }
        // A second full pass, rather than testing both columns row by row, gives code2T priority
        // over the entire table. In the present rows no code names different languages in the two
        // columns, so the order matters only when rows are added. Searching both also lets "jaw"
        // and "jav" lead to Javanese, and "gre" and "ell" to Greek.
        for (const LanguageRow& row : kRows) {
            if (c == row.code2B)
                return QString::fromLatin1(row.name);
        }
    }
    // Reached by codes of any other length, such as "en-US", which is not split at the hyphen, and
    // by three-letter codes found in neither column.
    return QString();
}
