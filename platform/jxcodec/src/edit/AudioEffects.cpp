/*
 * Turns the volume, equaliser and music settings into a libavfilter description and runs decoded
 * sound through the graph made from it. Settings and stream format are stored first; the graph
 * itself waits for the first pushed frame, because the music's place depends on that frame's time.
 * From then on push() feeds the source, and pull() empties the sink and numbers the output by
 * counting samples. open() has to come before push(), since build() reads the rate, format and
 * layout it stores. New settings or a new open() drop the graph, and the next frame builds
 * another.
 */
#include "platform/jxcodec/src/edit/AudioEffects.h"

#include "platform/jxcodec/src/api/GlobalSettings.h"

#include <sys/stat.h>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstdio>

namespace jx {

AudioEffects::~AudioEffects()
{
    reset();
    av_channel_layout_uninit(&layout_);
}

// A band counts when both lists reach its index, its frequency is above 0 and its gain is not 0,
// so a list of zero gains leaves the sound unedited.
bool AudioEffects::active(const SoundEdits& s)
{
    if (s.volume != 100)
        return true;
    for (size_t i = 0; i < s.eqFrequencies.size() && i < s.eqGains.size(); ++i)
        if (s.eqFrequencies[i] > 0 && s.eqGains[i] != 0)
            return true;
    for (const BackgroundMusic& m : s.music)
        if (!m.file.empty())
            return true;
    return false;
}

// One piece of music is kept: the first entry that names a regular file. The closing reset() also
// clears failed_, so a graph that could not be built is tried again with the new settings.
void AudioEffects::setSettings(const SoundEdits& s)
{
    volume_ = std::max(0, s.volume);
    eqFrequencies_ = s.eqFrequencies;
    eqGains_ = s.eqGains;
    music_ = BackgroundMusic();
    for (const BackgroundMusic& m : s.music)
        if (!m.file.empty()) {
            // FFmpeg's own reader opens the music: a FIFO or device would
            // block it, so only a regular file is taken.
            struct stat st;
            if (::stat(m.file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
                debugSay("the background music %s is no readable file: left out", m.file.c_str());
                continue;
            }
            music_ = m;
            break;
        }
    reset();
}

// Freeing the graph frees its filters too, so source_ and sink_ are merely cleared. Settings,
// format, layout and startUs_ stay, which lets the next push() build again without another open().
void AudioEffects::reset()
{
    avfilter_graph_free(&graph_);
    source_ = sink_ = nullptr;
    firstPts_ = AV_NOPTS_VALUE;
    samplesOut_ = 0;
    failed_ = false;
}

bool AudioEffects::open(int sampleRate, AVSampleFormat format, const AVChannelLayout& layout, int64_t startUs)
{
    reset();
    sampleRate_ = sampleRate > 0 ? sampleRate : 44100;
    format_ = format;
    av_channel_layout_uninit(&layout_);
    // A layout that gives a channel count without an order cannot be named in the filter text, so
    // the default layout for that count is used, or stereo when the count is missing too.
    if (layout.order == AV_CHANNEL_ORDER_UNSPEC || layout.nb_channels <= 0)
        av_channel_layout_default(&layout_, layout.nb_channels > 0 ? layout.nb_channels : 2);
    else
        av_channel_layout_copy(&layout_, &layout);
    startUs_ = startUs;
    return true;
}

// Builds the filter text for sound that starts at firstUs. Volume 50 on stereo without music gives
// "volume=0.5000,aformat=sample_fmts=fltp:channel_layouts=stereo". The aformat step is always
// added, so the text is never empty and both inputs of the mixer share one sample format and
// layout.
std::string AudioEffects::description(int64_t firstUs) const
{
    char layout[128] = "";
    av_channel_layout_describe(&layout_, layout, sizeof layout);
    char buf[512];
    std::string main;
    auto add = [&main](const std::string& f) {
        if (!main.empty())
            main += ',';
        main += f;
    };
    if (volume_ != 100) {
        std::snprintf(buf, sizeof buf, "volume=%.4f", volume_ / 100.0);
        add(buf);
    }
    for (size_t i = 0; i < eqFrequencies_.size() && i < eqGains_.size(); ++i) {
        const double f = eqFrequencies_[i], g = std::max(-60.0, std::min(60.0, eqGains_[i]));
        // A band at or above half the sample rate (22050 Hz at 44100) cannot be represented and is
        // skipped. Written as !(f > 0), the test also drops a NaN frequency.
        if (!(f > 0) || f >= sampleRate_ / 2.0 || g == 0)
            continue;
        std::snprintf(buf, sizeof buf, "equalizer=f=%.3f:t=o:w=1:g=%.3f", f, g);
        add(buf);
    }
    std::snprintf(buf, sizeof buf, "aformat=sample_fmts=fltp:channel_layouts=%s", layout);
    add(buf);
    if (music_.file.empty())
        return main;

    // Music: the split range, looped, then placed in the show window.
    const int w = std::max(0, std::min(100, music_.weight));
    // Weight 75 gives the source 0.5 and the music 1.0; weight 25 gives the source 1.0 and the
    // music 0.5.
    const double mainShare = std::min(1.0, (100 - w) / 50.0), musicShare = std::min(1.0, w / 50.0);
    int64_t showStart = int64_t(music_.showStart),
            showEnd = music_.showEnd > music_.showStart ? int64_t(music_.showEnd) : 0;
    int64_t skip = 0; // already past the show start when the sound begins
    // With a show start of 5 s and sound from 2 s, the music is delayed by 3 s. With sound from 8
    // s, for instance after a seek, there is no delay and the first 3 s of music are skipped.
    int64_t delay = showStart - firstUs;
    if (delay < 0) {
        skip = -delay;
        delay = 0;
    }
    std::string m;
    const int64_t splitStart = int64_t(music_.splitStart);
    const int64_t splitEnd = music_.splitEnd > music_.splitStart ? int64_t(music_.splitEnd) : 0;
    // The [music] input is left open here for build() to connect. Resampling comes first because
    // the loop size and the delay below are counted in samples of the source's rate.
    m += "[music]aresample=" + std::to_string(sampleRate_);
    // A looping reader restarts its times; count samples instead.
    std::snprintf(buf, sizeof buf, ",aformat=sample_fmts=fltp:channel_layouts=%s,asetpts=N/SR/TB", layout);
    m += buf;
    if (splitStart || splitEnd) {
        std::snprintf(buf, sizeof buf, ",atrim=start=%.6f", splitStart / 1e6);
        m += buf;
        if (splitEnd) {
            std::snprintf(buf, sizeof buf, ":end=%.6f", splitEnd / 1e6);
            m += buf;
        }
        m += ",asetpts=PTS-STARTPTS";
        if (music_.loop) {
            // The loop filter needs its length in samples: a split from 1 s to 3 s at 44100 Hz is
            // 88200.
            const int64_t len = splitEnd ? av_rescale(splitEnd - splitStart, sampleRate_, 1000000) : 0;
            if (len > 0) {
                std::snprintf(buf, sizeof buf, ",aloop=loop=-1:size=%lld", (long long)len);
                m += buf;
            }
        }
    }
    // This trim follows the loop, so it counts across repeats: with a 2 s range and 3 s to skip,
    // the music enters 1 s into its second round.
    if (skip) {
        std::snprintf(buf, sizeof buf, ",atrim=start=%.6f,asetpts=PTS-STARTPTS", skip / 1e6);
        m += buf;
    }
    if (showEnd) {
        // For a show from 5 s to 9 s and sound from 6 s, 3 s of music remain.
        const int64_t len = showEnd - std::max(showStart, firstUs);
        std::snprintf(buf, sizeof buf, ",atrim=duration=%.6f", std::max<int64_t>(0, len) / 1e6);
        m += buf;
    }
    std::snprintf(buf, sizeof buf, ",volume=%.4f", std::max(0, music_.volume) / 100.0 * musicShare);
    m += buf;
    if (delay) {
        // The S suffix gives the delay in samples, and all=1 applies it to every channel. It
        // follows the duration trim so that the leading silence is not counted as part of the show
        // time.
        std::snprintf(buf, sizeof buf, ",adelay=delays=%lldS:all=1",
                      (long long)av_rescale(delay, sampleRate_, 1000000));
        m += buf;
    }
    m += "[bg];";
    // The source is the first mixer input, and duration=first ends the mix with it, however long
    // the music runs. normalize=0 keeps the mixer from scaling the levels set above.
    std::snprintf(buf, sizeof buf,
                  ",volume=%.4f[fg];[fg][bg]amix=inputs=2:duration=first:normalize=0:dropout_transition=0", mainShare);
    return m + "[in]" + main + buf;
}

// Can return false with a half-made graph still in graph_; push() clears that with reset().
bool AudioEffects::build(int64_t firstUs)
{
    graph_ = avfilter_graph_alloc();
    if (!graph_)
        return false;
    char layout[128] = "";
    av_channel_layout_describe(&layout_, layout, sizeof layout);
    char args[512];
    // A time base of 1/sampleRate makes each time a sample count, which pull() relies on when it
    // adds samples to firstPts_.
    std::snprintf(args, sizeof args, "time_base=1/%d:sample_rate=%d:sample_fmt=%s:channel_layout=%s", sampleRate_,
                  sampleRate_, av_get_sample_fmt_name(format_), layout);
    if (avfilter_graph_create_filter(&source_, avfilter_get_by_name("abuffer"), "in", args, nullptr, graph_) < 0 ||
        avfilter_graph_create_filter(&sink_, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr, graph_) < 0)
        return false;
    const std::string text = description(firstUs);
    AVFilterInOut* outputs = avfilter_inout_alloc();
    AVFilterInOut* inputs = avfilter_inout_alloc();
    bool ok = outputs && inputs;
    if (ok) {
        outputs->name = av_strdup("in");
        outputs->filter_ctx = source_;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = sink_;
        // The parser takes over both lists and hands back the links it could not connect. With
        // music that is one input labelled "music"; without it the lists come back empty.
        ok = avfilter_graph_parse_ptr(graph_, text.c_str(), &inputs, &outputs, nullptr) >= 0;
    }
    // The music's reader is made here, not in the text, so its file name
    // is never parsed as filter syntax; "file:" keeps it a local file.
    for (AVFilterInOut* open = inputs; ok && open; open = open->next) {
        if (!open->name || std::string(open->name) != "music") {
            ok = false;
            break;
        }
        AVFilterContext* movie = avfilter_graph_alloc_filter(graph_, avfilter_get_by_name("amovie"), "musicfile");
        // The options belong to the filter's private part, hence the child search, and must be set
        // before the filter is initialised. Loop 0 makes the reader repeat endlessly, for a whole
        // file. With a split end the file is read once and aloop repeats the range.
        ok = movie && av_opt_set(movie, "filename", ("file:" + music_.file).c_str(), AV_OPT_SEARCH_CHILDREN) >= 0 &&
            av_opt_set_int(movie, "loop", music_.loop && !music_.splitStart && !music_.splitEnd ? 0 : 1,
                           AV_OPT_SEARCH_CHILDREN) >= 0 &&
            avfilter_init_str(movie, nullptr) >= 0 &&
            avfilter_link(movie, 0, open->filter_ctx, unsigned(open->pad_idx)) >= 0;
    }
    ok = ok && !outputs && avfilter_graph_config(graph_, nullptr) >= 0;

    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    return ok;
}

// A null frame ends the input; before any graph exists there is nothing to end, and 0 is returned.
// The caller keeps its own reference to the frame.
int AudioEffects::push(AVFrame* frame)
{
    if (failed_)
        return AVERROR(EINVAL);
    if (!graph_) {
        if (!frame)
            return 0;
        // A frame without a time is taken to begin at startUs_: 2 s at 44100 Hz becomes 88200.
        const int64_t first = frame->pts != AV_NOPTS_VALUE ? frame->pts : av_rescale(startUs_, sampleRate_, 1000000);
        const int64_t firstUs = av_rescale(first, 1000000, sampleRate_);
        if (!build(firstUs)) {
            // Music that cannot be read is left out; the other effects stay.
            reset();
            music_ = BackgroundMusic();
            if (!build(firstUs)) {
                reset();
                // Stays set until reset(), so later frames fail at once instead of building the
                // graph again each time.
                failed_ = true;
                return AVERROR(EINVAL);
            }
        }
        firstPts_ = first;
    }
    return av_buffersrc_add_frame_flags(source_, frame, AV_BUFFERSRC_FLAG_KEEP_REF);
}

int AudioEffects::pull(AVFrame* frame)
{
    // No graph exists before the first pushed frame, so the caller is told to push more.
    if (!sink_)
        return AVERROR(EAGAIN);
    const int r = av_buffersink_get_frame(sink_, frame);
    if (r >= 0) {
        // Every effect keeps the sound's length: times follow the samples.
        frame->pts = firstPts_ + samplesOut_;
        samplesOut_ += frame->nb_samples;
    }
    return r;
}

} // namespace jx
