// Blu-ray through libbluray: its relevant playlists are the titles, their
// entry marks the chapters, and a selected playlist reads as one MPEG-TS.
#include "platform/jxcodec/src/input/DiscSource.h"

#include <libbluray/bluray.h>
#include <libbluray/log_control.h>

#include <cstdio>
#include <mutex>

namespace jx {

namespace {

void quietLog(const char*)
{
}

BLURAY* openDisc(const std::string& rawPath)
{
    static std::once_flag quiet;
    // The debug handler and mask are global to libbluray, so they are set once, before the first
    // bd_open.
    std::call_once(quiet, [] {
        bd_set_debug_handler(&quietLog);
        bd_set_debug_mask(0);
    });
    // libbluray wants the disc root: the folder holding BDMV, or an image.
    std::string path = rawPath;
    // "/media/disc/BDMV" becomes "/media/disc". For "/BDMV" the slash is at 0 and the cut would
    // leave an empty path, so the root is named outright.
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && path.substr(slash + 1) == "BDMV")
        path = slash == 0 ? "/" : path.substr(0, slash);
    return bd_open(path.c_str(), nullptr);
}

uint64_t ticksToUs(uint64_t ticks)
{
    // Multiplying first keeps the precision: 90000 ticks give 1000000 us, while 100 / 9 alone
    // would be cut to 11.
    return ticks * 100 / 9; // 90 kHz
}

void addStreams(const BLURAY_STREAM_INFO* s, int count, char kind, DiscTitle& title)
{
    // A null list adds nothing, whatever count says.
    for (int i = 0; s && i < count; ++i) {
        // Takes exactly three bytes, the length of a language code; a leading zero byte means none
        // is given, and the string is emptied instead of keeping zero bytes.
        std::string lang(reinterpret_cast<const char*>(s[i].lang), 3);
        if (lang[0] == 0)
            lang.clear();
        title.streams.push_back({kind, s[i].pid, lang});
    }
}

void fillTitle(const BLURAY_TITLE_INFO* ti, int titleIndex, DiscTitle& title)
{
    char name[32];
    // Numbers shown to callers start at 1, libbluray's indexes at 0: index 0 becomes "title_001".
    // The playlist keeps its own number, so 800 gives "00800.mpls".
    std::snprintf(name, sizeof name, "title_%03d", titleIndex + 1);
    title.number = titleIndex + 1;
    title.name = name;
    std::snprintf(name, sizeof name, "%05u.mpls", ti->playlist);
    title.clip = name;
    title.durationUs = ticksToUs(ti->duration);
    for (uint32_t i = 0; i < ti->chapter_count; ++i)
        title.chapters.push_back(
            {ticksToUs(ti->chapters[i].start), ticksToUs(ti->chapters[i].duration), std::string()});
    // The streams are listed from the first clip alone; a title without clips keeps an empty list.
    if (ti->clip_count > 0) {
        const BLURAY_CLIP_INFO& clip = ti->clips[0];
        addStreams(clip.video_streams, clip.video_stream_count, 'v', title);
        addStreams(clip.audio_streams, clip.audio_stream_count, 'a', title);
        addStreams(clip.pg_streams, clip.pg_stream_count, 's', title);
    }
}

class BlurayTitleStream : public DiscTitleStream
{
public:
    ~BlurayTitleStream() override
    {
        if (bd_)
            bd_close(bd_);
    }

    bool init(const std::string& path, int titleIndex)
    {
        bd_ = openDisc(path);
        if (!bd_)
            return false;
        // Builds the title list that the index below refers to, so it must come before
        // bd_get_title_info and bd_select_title. The filter and minimum length must match
        // readBlurayInfo, or the same index would mean another title.
        const uint32_t count = bd_get_titles(bd_, TITLES_RELEVANT, 0);
        if (titleIndex < 0 || uint32_t(titleIndex) >= count)
            return false;
        BLURAY_TITLE_INFO* ti = bd_get_title_info(bd_, uint32_t(titleIndex), 0);
        if (!ti)
            return false;
        // Must run before bd_free_title_info, which releases the chapters and clips it reads.
        fillTitle(ti, titleIndex, title_);
        bd_free_title_info(ti);
        kind_ = DiscKind::Bluray;
        if (!bd_select_title(bd_, uint32_t(titleIndex)))
            return false;
        // The size is that of the selected title, so it is asked for after bd_select_title. A size
        // of 0 counts as a failed open.
        size_ = int64_t(bd_get_title_size(bd_));
        return size_ > 0;
    }

    int read(uint8_t* buf, int size) override { return bd_read(bd_, buf, size); }
    // bd_seek takes an unsigned position, where -1 would turn into a huge offset, so negative
    // positions are refused first.
    int64_t seek(int64_t pos) override { return pos < 0 ? -1 : bd_seek(bd_, uint64_t(pos)); }
    int64_t size() const override { return size_; }

private:
    BLURAY* bd_ = nullptr;
    int64_t size_ = 0;
};

} // namespace

bool readBlurayInfo(const std::string& path, DiscInfo& info)
{
    BLURAY* bd = openDisc(path);
    if (!bd)
        return false;
    const BLURAY_DISC_INFO* disc = bd_get_disc_info(bd);
    // A handle alone does not prove a Blu-ray. info is filled only past this check, so a refusal
    // leaves it unchanged.
    if (!disc || !disc->bluray_detected) {
        bd_close(bd);
        return false;
    }
    info.kind = DiscKind::Bluray;
    info.formatName = "Bluray";
    if (disc->udf_volume_id)
        info.volumeName = disc->udf_volume_id;
    else if (disc->disc_name)
        info.volumeName = disc->disc_name;
    const uint32_t count = bd_get_titles(bd, TITLES_RELEVANT, 0);
    for (uint32_t i = 0; i < count; ++i) {
        BLURAY_TITLE_INFO* ti = bd_get_title_info(bd, i, 0);
        // A title that cannot be read is left out but still uses up its index: if index 1 fails,
        // the list holds numbers 1 and 3. Opening a title therefore goes by number - 1, not by
        // place in the list.
        if (!ti)
            continue;
        DiscTitle title;
        fillTitle(ti, int(i), title);
        bd_free_title_info(ti);
        info.titles.push_back(title);
    }
    bd_close(bd);
    return true;
}

std::unique_ptr<DiscTitleStream> openBlurayTitle(const std::string& path, int titleIndex)
{
    auto stream = std::make_unique<BlurayTitleStream>();
    // On failure the stream is destroyed here, and its destructor closes whatever init had opened.
    if (!stream->init(path, titleIndex))
        return nullptr;
    return stream;
}

} // namespace jx
