/*
 * Reads a property list of output profiles and answers questions about it. The root dictionary is
 * loaded once per reader, and lookups walk down from it by category, then profile id, then key.
 * Missing or mistyped nodes turn into null or empty text on the way, so a failed load behaves like
 * an empty catalogue. GetFormatInfoForPlist joins these pieces: the video encoder selects the
 * resolution sets and filters the audio encoders, and the audio encoder selects the channel sets.
 * The info list and format record handed out stay owned by the reader and are replaced by the next
 * call of the same method.
 */
#include "common/QPlistRead.h"

#include <QDebug>
#include <QFile>
#include <QString>

#include <plist/plist.h>

#include <limits>

QPlistRead* QPlistRead::m_self = nullptr;
QPlistRead* QPlistRead::m_selfLossless = nullptr;

namespace {

// A string value; unsigned integers are taken as their decimal text, any
// other type reads as empty.
std::string stringOf(plist_t node)
{
    if (!node)
        return std::string();
    switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
        uint64_t length = 0;
        // The pointer belongs to the node, so the text is copied out, with its length, before the
        // tree can be freed.
        const char* text = plist_get_string_ptr(node, &length);
        return text ? std::string(text, length) : std::string();
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return std::to_string(value);
    }
    default:
        return std::string();
    }
}

plist_t dictItem(plist_t dict, const std::string& key)
{
    // Accepting null and non-dictionary nodes lets callers nest lookups without checking each
    // level. The item returned still belongs to the tree and must not be freed.
    if (!dict || plist_get_node_type(dict) != PLIST_DICT)
        return nullptr;
    return plist_dict_get_item(dict, key.c_str());
}

std::string dictString(plist_t dict, const std::string& key)
{
    return stringOf(dictItem(dict, key));
}

plist_t arrayOf(plist_t node)
{
    return (node && plist_get_node_type(node) == PLIST_ARRAY) ? node : nullptr;
}

uint32_t arraySize(plist_t array)
{
    // A null array counts as empty, so loops over a missing list simply do not run.
    return array ? plist_array_get_size(array) : 0;
}

// The caller owns the returned tree and releases it with plist_free; null stands for a failed
// load.
plist_t loadRootDictionary(const std::string& path)
{
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug("QPlistRead: cannot read %s", path.c_str());
        return nullptr;
    }
    const QByteArray data = file.readAll();
    // The upper limit keeps the size within what the cast to uint32_t below can hold.
    if (data.isEmpty() || data.size() > std::numeric_limits<int32_t>::max()) {
        qDebug("QPlistRead: %s is empty", path.c_str());
        return nullptr;
    }
    plist_t root = nullptr;
    plist_from_memory(data.constData(), uint32_t(data.size()), &root);
    if (!root || plist_get_node_type(root) != PLIST_DICT) {
        qDebug("QPlistRead: %s is not a property list with a dictionary root", path.c_str());
        // A list whose root is an array, say, parses well but is of no use here, and has to be
        // freed before it is dropped.
        if (root)
            plist_free(root);
        return nullptr;
    }
    return root;
}

bool hasKeys(plist_t dict)
{
    // An empty dictionary counts as absent. GetFormatInfoForPlist relies on this to tell
    // audio-only profiles from video ones.
    return dict && plist_get_node_type(dict) == PLIST_DICT && plist_dict_get_size(dict) > 0;
}

// The value sets under arrayKey made for the chosen encoder (their "fourcc"):
// lists the valueKey text of each and picks the set whose text is the
// requested one, else the first; null when no set is made for the encoder.
plist_t pickParams(plist_t profile, const char* arrayKey, const std::string& encoder, const char* valueKey,
                   const std::string& requested, std::vector<std::string>& list, std::string& picked)
{
    plist_t entry = nullptr;
    const plist_t params = arrayOf(dictItem(profile, arrayKey));
    for (uint32_t i = 0; i < arraySize(params); ++i) {
        const plist_t candidate = plist_array_get_item(params, i);
        // A copy, because trim edits in place. Padded codes such as "mp3 " then compare equal to
        // "mp3", provided the encoder passed in is trimmed too.
        std::string fourcc = dictString(candidate, "fourcc");
        if (trim(fourcc) != encoder)
            continue;
        const std::string value = dictString(candidate, valueKey);
        list.push_back(value);
        // With sets "1280x720" and "1920x1080" and a request for the second, the first is taken
        // provisionally and then replaced. A request for "640x480" leaves the first in place. If
        // several sets carry the requested text, the last one wins.
        if (!entry || value == requested) {
            entry = candidate;
            picked = value;
        }
    }
    return entry;
}

} // namespace

// Strips spaces only, not tabs or line ends, and returns a reference to the very string it was
// given.
std::string& trim(std::string& text)
{
    const std::string::size_type first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return text;
    }
    text.erase(0, first);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string getDictValue(void* dict, std::string key)
{
    if (!hasKeys(dict))
        return std::string();
    // An empty key stands for "supports", the entry holding the comma-separated list of values to
    // choose from.
    return dictString(dict, key.empty() ? std::string("supports") : key);
}

QPlistRead::QPlistRead(std::string path)
    : m_plistPath(path)
    , m_dict(loadRootDictionary(path))
{
}

QPlistRead::QPlistRead(const char*, long long)
{
}

QPlistRead::~QPlistRead()
{
    // Lists and records handed out earlier die with the reader, so callers must not keep their
    // pointers beyond it.
    releaseInfoList();
    delete m_formatInfo;
    if (m_dict)
        plist_free(m_dict);
}

QPlistRead* QPlistRead::getPlistRead(std::string path)
{
    // The path matters on the first call only; later calls get the existing reader whatever path
    // they pass.
    if (!m_self)
        m_self = new QPlistRead(path);
    return m_self;
}

QPlistRead* QPlistRead::getPlistLosslessRead(std::string path)
{
    if (!m_selfLossless)
        m_selfLossless = new QPlistRead(path);
    return m_selfLossless;
}

QPlistRead* QPlistRead::getPlistRead1(const char* data, long long length)
{
    if (!m_self)
        m_self = new QPlistRead(data, length);
    return m_self;
}

std::vector<std::string> QPlistRead::getCategories()
{
    // Rebuilt on each call so that repeated calls do not add the names twice. The caller receives
    // a copy.
    m_categories.clear();
    const plist_t array = arrayOf(dictItem(m_dict, "Categories"));
    for (uint32_t i = 0; i < arraySize(array); ++i)
        m_categories.push_back(stringOf(plist_array_get_item(array, i)));
    return m_categories;
}

void QPlistRead::releaseInfoList()
{
    if (!m_infoList)
        return;
    // The vector holds plain pointers, so its records are deleted one by one before the vector
    // itself.
    for (FormatBaseInfo* info : *m_infoList)
        delete info;
    delete m_infoList;
    // The reset makes a repeated call return early instead of deleting the list twice.
    m_infoList = nullptr;
}

std::vector<FormatBaseInfo*>* QPlistRead::getCategoriesInfoList(std::string category)
{
    // The previous list goes first, even when this call ends in null, so pointers from the last
    // call are invalid from here on. Null means an empty name, an unknown category or one without
    // profiles.
    releaseInfoList();
    if (category.empty())
        return nullptr;
    const plist_t profiles = arrayOf(dictItem(m_dict, category));
    const uint32_t count = arraySize(profiles);
    if (count == 0)
        return nullptr;
    m_infoList = new std::vector<FormatBaseInfo*>;
    for (uint32_t i = 0; i < count; ++i) {
        // A profile without "baseinfo" still gets a record, with empty texts apart from the
        // category, so list positions match those in the property list.
        const plist_t base = dictItem(plist_array_get_item(profiles, i), "baseinfo");
        FormatBaseInfo* info = new FormatBaseInfo;
        info->title = dictString(base, "title");
        info->formatId = dictString(base, "id");
        info->fileExtend = dictString(base, "ext");
        info->category = category;
        info->icon = dictString(base, "icon");
        m_infoList->push_back(info);
    }
    return m_infoList;
}

void* QPlistRead::findProfile(const std::string& category, const std::string& id) const
{
    const plist_t profiles = arrayOf(dictItem(m_dict, category));
    for (uint32_t i = 0; i < arraySize(profiles); ++i) {
        const plist_t profile = plist_array_get_item(profiles, i);
        // The first profile with the id wins. The id may be stored as a number, since integers are
        // compared by their decimal text.
        if (dictString(dictItem(profile, "baseinfo"), "id") == id)
            return profile;
    }
    return nullptr;
}

bool QPlistRead::hasProfile(std::string category, std::string id) const
{
    // Needed before the search: a profile lacking an id reads as empty text and would match an
    // empty id.
    if (category.empty() || id.empty())
        return false;
    return findProfile(category, id) != nullptr;
}

std::string QPlistRead::getFormatInfoForKey(std::string category, std::string id, std::string key)
{
    if (category.empty() || id.empty())
        return std::string();
    // An unknown profile yields null here, which the two lookups around it turn into empty text.
    return dictString(dictItem(findProfile(category, id), "baseinfo"), key);
}

std::string QPlistRead::getCodecsForKey(std::string key)
{
    if (key == "Auto")
        return key;
    if (key.empty())
        return std::string();
    // Encoder keys are four-character codes; three-letter ones are padded.
    if (key.size() == 3)
        key += ' ';
    const plist_t name = dictItem(dictItem(m_dict, "Codecs"), key);
    if (name && plist_get_node_type(name) == PLIST_STRING)
        return stringOf(name);
    // A code without a name stands for itself, padding included: "abc" comes back as "abc ".
    return key;
}

void QPlistRead::analysisTextInfo(std::string text, std::vector<std::string>& out)
{
    analysisTextInfo(text, std::string(), out);
}

// Appends to the list without clearing it, which lets callers put "Auto" in front first. The text
// "0, 128,,192" with suffix " kbps" adds "Auto", "128 kbps" and "192 kbps": zero takes no suffix
// and empty pieces are skipped.
void QPlistRead::analysisTextInfo(std::string text, std::string suffix, std::vector<std::string>& out)
{
    if (text.empty())
        return;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        trim(piece);
        if (piece == "0")
            out.push_back("Auto");
        else if (!piece.empty())
            out.push_back(piece + suffix);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

// Extracts the values listed for one key. Entries are separated by "|", and one character of any
// kind stands between key and values. For "aaaa:x,y|bbbb:z" and key "aaaa", the start is 0 + 4 + 1
// = 5, the cut at the bar leaves "x,y", and the list gains "x" and "y".
void QPlistRead::analysisFilter(std::string filter, std::string key, std::vector<std::string>& out)
{
    if (filter.empty() || key.empty())
        return;
    const std::string::size_type at = filter.find(key);
    if (at == std::string::npos)
        return;
    const std::string::size_type start = at + key.size() + 1;
    // When the key ends the text, start lies one past the end and substr would throw.
    if (start >= filter.size())
        return;
    std::string entry = filter.substr(start);
    const std::string::size_type bar = entry.find('|');
    if (bar != std::string::npos)
        entry.erase(bar);
    analysisTextInfo(entry, out);
}

// Builds the record for one profile and the current choices. The order matters: the video encoder
// has to be settled before the filter can name its audio encoders, and the audio encoder before
// the channel sets can be picked.
FormatAllInfo* QPlistRead::GetFormatInfoForPlist(std::string category, std::string id, std::string videoEncoder,
                                                 std::string resolution, std::string audioEncoder, std::string channel)
{
    // Ends the life of the record from the previous call, also when this call returns null below.
    delete m_formatInfo;
    m_formatInfo = new FormatAllInfo;
    if (id.empty() || category.empty())
        return nullptr;
    FormatAllInfo* info = m_formatInfo;

    // "Auto" asks for the profile's default, as an empty choice does.
    for (std::string* choice : {&videoEncoder, &resolution, &audioEncoder, &channel}) {
        // The choices are by-value parameters, so clearing them does not touch the caller's
        // strings.
        if (*choice == "Auto")
            choice->clear();
    }

    const plist_t profile = findProfile(category, id);
    // An unknown profile does not give null: the record comes back with just its category and id
    // filled in.
    if (profile) {
        const plist_t base = dictItem(profile, "baseinfo");
        info->fileExtend = dictString(base, "ext");
        // Matches the text "1" as well as the integer 1, since integers are read as decimal text.
        info->bAuto = dictString(base, "auto") == "1";
        const bool bAuto = info->bAuto;

        std::string filter;
        const plist_t videoEncoders = dictItem(profile, "videoencoders");
        if (hasKeys(videoEncoders)) {
            if (bAuto)
                info->VEncoderList.push_back("Auto");
            analysisTextInfo(getDictValue(videoEncoders, ""), info->VEncoderList);
            std::string chosen = videoEncoder;
            // Only the default is trimmed here. An encoder passed in is used as it stands and has
            // to match the trimmed "fourcc" of its sets.
            if (chosen.empty()) {
                chosen = getDictValue(videoEncoders, "default");
                trim(chosen);
            }
            info->VEncoder = chosen;
            filter = getDictValue(videoEncoders, "filter");

            info->VResolution =
                resolution.empty() ? getDictValue(dictItem(profile, "resolution"), "default") : resolution;
            // A copy is needed because pickParams writes its pick into VResolution while still
            // comparing against the request. With a reference to the same string, the first set
            // would overwrite the request and a later exact match would be missed.
            const std::string requested = info->VResolution;
            if (bAuto)
                info->VResolutionList.push_back("Auto");
            const plist_t entry = pickParams(profile, "videoparams", chosen, "resolution", requested,
                                             info->VResolutionList, info->VResolution);
            // Without a set for this encoder the bit rate and frame rate fields stay empty, and
            // VResolution keeps the requested or default text.
            if (entry) {
                const plist_t bitRate = dictItem(entry, "videobitrate");
                info->VBitRate = getDictValue(bitRate, "default") + " kbps";
                info->VBitRateLow = getDictValue(bitRate, "low") + " kbps";
                info->VBitRateHigh = getDictValue(bitRate, "high") + " kbps";
                if (bAuto)
                    info->VBitRateList.push_back("Auto");
                // The suffix goes on each number, so list entries have the same form as the
                // default above and can be compared with it.
                analysisTextInfo(getDictValue(bitRate, ""), " kbps", info->VBitRateList);
                const plist_t frameRate = dictItem(entry, "framerate");
                info->VFrameRate = getDictValue(frameRate, "default") + " fps";
                if (bAuto)
                    info->VFrameRateList.push_back("Auto");
                analysisTextInfo(getDictValue(frameRate, ""), " fps", info->VFrameRateList);
            }
        } else {
            // VEncoder and the filter stay empty in this case, so the filter step below adds
            // nothing and the audio choices come from the profile's own list.
            info->bOnlyAudio = true;
        }

        const plist_t audioEncoders = dictItem(profile, "audioencoders");
        std::string chosenAudio = audioEncoder;
        std::vector<std::string> filtered;
        analysisFilter(filter, info->VEncoder, filtered);
        if (!filtered.empty()) {
            // The filter's list stands alone: the profile's own encoders are not merged in, and
            // "Auto" appears only if the filter holds a "0".
            info->AEncoderList = filtered;
            // The profile's default might not be allowed with this video encoder, so the first
            // permitted one is taken instead.
            if (chosenAudio.empty())
                chosenAudio = filtered.front();
            trim(chosenAudio);
        } else {
            // Also when the filter names nothing for this encoder: the
            // profile's own list keeps the audio choices usable.
            if (bAuto)
                info->AEncoderList.push_back("Auto");
            analysisTextInfo(getDictValue(audioEncoders, ""), info->AEncoderList);
            if (chosenAudio.empty()) {
                chosenAudio = getDictValue(audioEncoders, "default");
                trim(chosenAudio);
            }
        }
        info->AEncoder = chosenAudio;

        // Kept apart from AChannel, which pickParams fills. If no set fits the audio encoder,
        // AChannel stays empty, unlike VResolution.
        const std::string requestedChannel =
            channel.empty() ? getDictValue(dictItem(profile, "channels"), "default") : channel;
        if (bAuto)
            info->AChannelList.push_back("Auto");
        const plist_t entry = pickParams(profile, "audioparams", chosenAudio, "channel", requestedChannel,
                                         info->AChannelList, info->AChannel);
        if (entry) {
            const plist_t bitRate = dictItem(entry, "audiobitrate");
            const std::string byDefault = getDictValue(bitRate, "default");
            std::string low = getDictValue(bitRate, "low");
            std::string high = getDictValue(bitRate, "high");
            // A missing bound falls back to the default, so a set with only a default of 128 gets
            // the range 128 to 128 kbps.
            if (low.empty())
                low = byDefault;
            if (high.empty())
                high = byDefault;
            info->ABitRateLow = low + " kbps";
            info->ABitRateHigh = high + " kbps";
            info->ABitRate = byDefault + " kbps";
            if (bAuto)
                info->ABitRateList.push_back("Auto");
            analysisTextInfo(getDictValue(bitRate, ""), " kbps", info->ABitRateList);
            const plist_t sampleRate = dictItem(entry, "samplerate");
            info->ASampleRate = getDictValue(sampleRate, "default") + " HZ";
            if (bAuto)
                info->ASampleRateList.push_back("Auto");
            analysisTextInfo(getDictValue(sampleRate, ""), " HZ", info->ASampleRateList);
        }
    }

    // Filled in from the arguments, whether or not the profile was found.
    info->category = category;
    info->formatId = id;
    return info;
}
