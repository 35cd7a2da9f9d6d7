// Audio CDs through libcdio: a drive's device or a CUE sheet with its BIN
// image. The whole disc is one title of 44.1 kHz stereo PCM; each audio
// track is a chapter.
#include "platform/jxcodec/src/input/DiscSource.h"

#include <cdio/cdio.h>
#include <cdio/cdtext.h>
#include <cdio/logging.h>

#include <cstring>
#include <mutex>

namespace jx {

namespace {

constexpr int kSectorBytes = CDIO_CD_FRAMESIZE_RAW; // 2352: 588 stereo samples
constexpr uint64_t kSectorsPerSecond = 75;

// libcdio keeps one log handler for the whole process; this empty one drops its messages.
void quietLog(cdio_log_level_t, const char*)
{
}

CdIo_t* openCd(const std::string& path)
{
    // The handler is global, so call_once sets it a single time, before the first open, even when
    // several threads open discs together.
    static std::once_flag quiet;
    std::call_once(quiet, [] { cdio_log_set_handler(&quietLog); });
    return cdio_open(path.c_str(), DRIVER_UNKNOWN);
}

// Multiplies before dividing to keep the fraction: 100 sectors give 1333333 us, while dividing
// first would give 1000000. The remainder is cut, not rounded.
uint64_t sectorsToUs(uint64_t sectors)
{
    return sectors * 1000000 / kSectorsPerSecond;
}

// One audio track: first is its sector on the disc, logical its place counted over the kept audio
// sectors alone.
struct Span
{
    lsn_t first;
    uint32_t sectors;
    uint64_t logical; // first sector in the title's own numbering
};

// The audio tracks in play order; false when there are none.
bool audioSpans(CdIo_t* cd, std::vector<Span>& spans, std::vector<track_t>& numbers)
{
    const track_t first = cdio_get_first_track_num(cd);
    const track_t count = cdio_get_num_tracks(cd);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK)
        return false;
    uint64_t logical = 0;
    for (track_t t = first; t < first + count; ++t) {
        // A skipped track adds nothing to logical, so the next audio track follows without a gap:
        // tracks of 300 and 450 sectors around a data track get logical 0 and 300.
        if (cdio_get_track_format(cd, t) != TRACK_FORMAT_AUDIO)
            continue;
        const lsn_t start = cdio_get_track_lsn(cd, t);
        const lsn_t last = cdio_get_track_last_lsn(cd, t);
        if (start == CDIO_INVALID_LSN || last == CDIO_INVALID_LSN || last < start)
            continue;
        // The last sector is inclusive, hence the + 1: sectors 0 to 299 make 300.
        const uint32_t sectors = uint32_t(last - start + 1);
        spans.push_back({start, sectors, logical});
        // Pushed in step with spans: numbers[i] is the disc's own track number for spans[i], which
        // can differ from i + 1 once a track is skipped.
        numbers.push_back(t);
        logical += sectors;
    }
    return !spans.empty();
}

void fillTitle(CdIo_t* cd, const std::vector<Span>& spans, const std::vector<track_t>& numbers, DiscTitle& title)
{
    title.number = 1;
    title.name = "title_001";
    uint64_t total = 0;
    cdtext_t* text = cdio_get_cdtext(cd);
    for (size_t i = 0; i < spans.size(); ++i) {
        DiscChapter ch;
        // Taken from the summed sectors rather than from summed durations, so the cut fractions do
        // not pile up from track to track.
        ch.startUs = sectorsToUs(spans[i].logical);
        ch.durationUs = sectorsToUs(spans[i].sectors);
        if (text) {
            const char* name = cdtext_get_const(text, CDTEXT_FIELD_TITLE, numbers[i]);
            if (name)
                ch.title = name;
        }
        title.chapters.push_back(ch);
        total += spans[i].sectors;
    }
    title.durationUs = sectorsToUs(total);
    title.streams.push_back({'a', 0, std::string()});
}

class AudioCdTitleStream : public SectorTitleStream
{
public:
    AudioCdTitleStream()
        : SectorTitleStream(kSectorBytes)
    {
    }

    ~AudioCdTitleStream() override
    {
        if (cd_)
            cdio_destroy(cd_);
    }

    bool init(const std::string& path, int titleIndex)
    {
        if (titleIndex != 0)
            return false;
        // Held in cd_ before anything is checked, so the destructor closes the disc on every
        // failed return below.
        cd_ = openCd(path);
        std::vector<Span> spans;
        std::vector<track_t> numbers;
        if (!cd_ || !audioSpans(cd_, spans, numbers))
            return false;
        kind_ = DiscKind::AudioCd;
        fillTitle(cd_, spans, numbers, title_);
        // The runs go in by the same order in which audioSpans counted logical, which keeps the
        // chapter starts in line with the sectors read.
        for (const Span& s : spans)
            addRun(uint64_t(s.first), s.sectors);
        return true;
    }

protected:
    int readSectors(uint64_t first, uint32_t count, uint8_t* out) override
    {
        // All or nothing: a failed read reports -1, not a partial count. out needs room for count
        // * kSectorBytes bytes.
        return cdio_read_audio_sectors(cd_, out, lsn_t(first), count) == DRIVER_OP_SUCCESS ? int(count) : -1;
    }

private:
    CdIo_t* cd_ = nullptr;
};

} // namespace

bool readAudioCdInfo(const std::string& path, DiscInfo& info)
{
    CdIo_t* cd = openCd(path);
    if (!cd)
        return false;
    std::vector<Span> spans;
    std::vector<track_t> numbers;
    // info is still untouched here, so a disc without audio tracks leaves the caller's record as
    // it was.
    if (!audioSpans(cd, spans, numbers)) {
        cdio_destroy(cd);
        return false;
    }
    info.kind = DiscKind::AudioCd;
    info.formatName = "ACD";
    if (cdtext_t* text = cdio_get_cdtext(cd)) {
        // CD-Text files the disc's own title under track 0. The text belongs to cd, so it is read
        // before cdio_destroy.
        const char* album = cdtext_get_const(text, CDTEXT_FIELD_TITLE, 0);
        if (album)
            info.volumeName = album;
    }
    DiscTitle title;
    fillTitle(cd, spans, numbers, title);
    info.titles.push_back(title);
    cdio_destroy(cd);
    return true;
}

std::unique_ptr<DiscTitleStream> openAudioCdTitle(const std::string& path, int titleIndex)
{
    auto stream = std::make_unique<AudioCdTitleStream>();
    if (!stream->init(path, titleIndex))
        return nullptr;
    return stream;
}

} // namespace jx
