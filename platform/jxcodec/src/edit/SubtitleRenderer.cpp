/*
 * Decodes subtitles and blends the ones due onto BGRA frames. A subtitle stream is read to its end
 * when opened; closed captions are instead decoded bit by bit as feedCaptions() gets pictures.
 * Text goes into a libass track that libass renders, while bitmap subtitles become a list of timed
 * cues blended here. All state sits in Impl, which each open drops first and sets again only on
 * success, so draw() does nothing after a failed open. The look is applied after opening, because
 * the styles it overwrites come from the decoder's header.
 */
#include "platform/jxcodec/src/edit/SubtitleRenderer.h"

#include "platform/jxcodec/src/input/DemuxSource.h"
#include "platform/jxcodec/src/input/Interrupt.h"

extern "C" {
#include <ass/ass.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace jx {

namespace {
constexpr AVRational kMilli{1, 1000};

// One subtitle bitmap with its palette already resolved. Position and size are in pixels of the
// subtitle canvas, not of the video frame.
struct Bitmap
{
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint32_t> argb; // w * h
};

struct PictureCue
{
    // An endMs not after startMs means the end is not known yet. decodeOne() or the last pass of
    // readStream() fills it in.
    int64_t startMs = 0, endMs = 0;
    std::vector<Bitmap> rects;
};

// libass releases style strings with free(), so the copy must come from malloc, not new.
char* dupString(const std::string& s)
{
    char* p = static_cast<char*>(std::malloc(s.size() + 1));
    if (p)
        std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

// libass colours are RGB with a transparency byte (0 opaque).
uint32_t assColour(uint32_t argb, int alpha)
{
    // The colour's own alpha and the look's overall alpha multiply. Opaque 0xFF112233 at alpha 128
    // leaves 128 of 255, so the transparency byte is 127 and the result is 0x1122337F.
    const double a = ((argb >> 24) & 0xFF) / 255.0 * std::max(0, std::min(255, alpha)) / 255.0;
    const uint32_t t = 255u - uint32_t(std::lround(a * 255));
    return ((argb & 0xFFFFFF) << 8) | t;
}
} // namespace

// Holds either a libass track (text and captions) or a list of picture cues; draw() chooses by
// whether the track and renderer exist. The captions decoder is set only by openCaptions().
struct SubtitleRenderer::Impl
{
    ASS_Library* lib = nullptr;
    ASS_Renderer* renderer = nullptr;
    ASS_Track* track = nullptr;
    std::vector<PictureCue> pictures;
    int canvasW = 0, canvasH = 0;
    SubtitleLook look;
    bool lookSet = false;
    int frameW = 0, frameH = 0;
    AVCodecContext* captions = nullptr;
    int lastCaption = -1; // event index of the caption on screen

    // The track and the renderer belong to the library, so they go before it. The null checks let
    // a half-finished setup be torn down as well.
    ~Impl()
    {
        avcodec_free_context(&captions);
        if (track)
            ass_free_track(track);
        if (renderer)
            ass_renderer_done(renderer);
        if (lib)
            ass_library_done(lib);
    }

    // Overwrites each style of the track with the look. Until setLook() has been called the track
    // keeps the styles of its own header. Only style fields are changed, so override tags inside
    // the lines still apply.
    void applyLook()
    {
        if (!track || !lookSet)
            return;
        std::string font = look.font;
        if (!font.empty() && font[0] == '@')
            font.erase(0, 1);
        // Margins are fractions of the script's own resolution, not of the video. 384x288 stands
        // in when the track names none, so a marginV of 0.05 becomes 14 units.
        const int playH = track->PlayResY > 0 ? track->PlayResY : 288;
        const int playW = track->PlayResX > 0 ? track->PlayResX : 384;
        // libass keeps styles in its own alignment bits: 2 centre, +4 top,
        // +8 middle.
        int align = 2;
        // 16 puts the text at the top (6) and 32 in the middle (10); other values leave it at the
        // bottom (2).
        if (look.align == 16)
            align = 2 | 4;
        else if (look.align == 32)
            align = 2 | 8;
        for (int i = 0; i < track->n_styles; ++i) {
            ASS_Style& st = track->styles[i];
            if (!font.empty()) {
                // The style owns its name, so the old string is freed before the pointer is
                // replaced.
                std::free(st.FontName);
                st.FontName = dupString(font);
            }
            st.FontSize = std::max(1, look.size);
            // ASS writes true as -1.
            st.Bold = look.bold ? -1 : 0;
            st.Italic = look.italic ? -1 : 0;
            st.Underline = look.underline ? -1 : 0;
            st.StrikeOut = look.strikeout ? -1 : 0;
            st.PrimaryColour = assColour(look.color, look.alpha);
            st.SecondaryColour = assColour(look.color, look.alpha);
            st.OutlineColour = assColour(look.outlineColor, look.alpha);
            st.BackColour = assColour(look.shadowColor, look.alpha);
            st.Outline = std::max(0.0, look.outlineSize);
            st.Shadow = std::max(0.0, look.shadowOffset);
            st.BorderStyle = 1;
            st.Spacing = look.spacingH;
            // Percent becomes a factor, 150 giving 1.5. The floor of 1 percent keeps zero or
            // negative scales out of libass.
            st.ScaleX = std::max(1, look.scaleX) / 100.0;
            st.ScaleY = std::max(1, look.scaleY) / 100.0;
            st.Alignment = align;
            st.MarginL = st.MarginR = int(std::lround(std::max(0.0, look.marginH) * playW));
            st.MarginV = int(std::lround(std::max(0.0, look.marginV) * playH));
        }
        // Line spacing is a setting of the renderer, not of a style, so it is set once outside the
        // loop.
        if (renderer)
            ass_set_line_spacing(renderer, look.spacingV);
    }

    // Each step runs only if the one before it worked, so testing the track covers all three. On
    // failure, whatever was made is released by the destructor.
    bool initAss(const uint8_t* header, int size)
    {
        lib = ass_library_init();
        renderer = lib ? ass_renderer_init(lib) : nullptr;
        track = renderer ? ass_new_track(lib) : nullptr;
        if (!track)
            return false;
        ass_set_fonts(renderer, nullptr, "DejaVu Sans", ASS_FONTPROVIDER_AUTODETECT, nullptr, 1);
        // The header brings the script resolution and the styles that applyLook() later changes.
        // The cast is there because libass takes a non-const pointer.
        if (header && size > 0)
            ass_process_codec_private(track, reinterpret_cast<char*>(const_cast<uint8_t*>(header)), size);
        return true;
    }

    // Decodes the whole stream up front, so draw() can look up any time without going back to the
    // demuxer. Text needs libass ready before the first packet; bitmaps need only the canvas size.
    bool readStream(DemuxSource& src, int streamIndex)
    {
        AVFormatContext* ic = src.context();
        AVStream* st = ic->streams[streamIndex];
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        if (!codec)
            return false;
        AVCodecContext* dec = avcodec_alloc_context3(codec);
        if (!dec || avcodec_parameters_to_context(dec, st->codecpar) < 0) {
            avcodec_free_context(&dec);
            return false;
        }
        dec->pkt_timebase = st->time_base;
        if (avcodec_open2(dec, codec, nullptr) < 0) {
            avcodec_free_context(&dec);
            return false;
        }
        const bool text =
            codec->type == AVMEDIA_TYPE_SUBTITLE && (avcodec_descriptor_get(codec->id)->props & AV_CODEC_PROP_TEXT_SUB);
        if (text) {
            if (!initAss(dec->subtitle_header, dec->subtitle_header_size)) {
                avcodec_free_context(&dec);
                return false;
            }
        } else {
            // If neither the decoder nor the stream gives a size, this stays 0 and blendPicture()
            // takes the frame itself as the canvas.
            canvasW = dec->width > 0 ? dec->width : st->codecpar->width;
            canvasH = dec->height > 0 ? dec->height : st->codecpar->height;
        }
        AVPacket* pkt = av_packet_alloc();
        while (pkt && av_read_frame(ic, pkt) >= 0) {
            if (pkt->stream_index == streamIndex)
                decodeOne(dec, st, pkt, text);
            av_packet_unref(pkt);
        }
        av_packet_free(&pkt);
        avcodec_free_context(&dec);
        // Cues without an end last until the next one starts.
        for (size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i].endMs <= pictures[i].startMs)
                pictures[i].endMs = i + 1 < pictures.size() ? pictures[i + 1].startMs : pictures[i].startMs + 5000;
        // Empty cues may go only now: the loop above still needed their start times as ends for
        // the cues before them. The last cue, having no follower, gets 5 seconds.
        pictures.erase(
            std::remove_if(pictures.begin(), pictures.end(), [](const PictureCue& c) { return c.rects.empty(); }),
            pictures.end());
        return true;
    }

    // Decodes one packet and stores what it shows, either in the libass track or as a picture cue.
    // A packet that fails to decode or yields nothing is skipped without stopping the read.
    void decodeOne(AVCodecContext* dec, AVStream* st, AVPacket* pkt, bool text)
    {
        AVSubtitle sub{};
        int got = 0;
        if (avcodec_decode_subtitle2(dec, &sub, &got, pkt) < 0 || !got)
            return;
        const int64_t pts = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : 0;
        const int64_t startMs = av_rescale_q(pts, st->time_base, kMilli) + sub.start_display_time;
        int64_t durMs = int64_t(sub.end_display_time) - int64_t(sub.start_display_time);
        // The packet's duration stands in when the decoder gives no usable length; UINT32_MAX as
        // end time means that none is known.
        if (pkt->duration > 0 && (durMs <= 0 || sub.end_display_time == UINT32_MAX))
            durMs = av_rescale_q(pkt->duration, st->time_base, kMilli);
        if (text) {
            for (unsigned i = 0; i < sub.num_rects; ++i)
                if (sub.rects[i]->ass)
                    ass_process_chunk(track, sub.rects[i]->ass, int(std::strlen(sub.rects[i]->ass)), startMs,
                                      std::max<int64_t>(1, durMs));
        } else {
            PictureCue cue;
            cue.startMs = startMs;
            // 0 marks an open end. A cue at 2000 ms without a length is closed by the next cue's
            // start.
            cue.endMs = durMs > 0 ? startMs + durMs : 0;
            for (unsigned i = 0; i < sub.num_rects; ++i) {
                const AVSubtitleRect* r = sub.rects[i];
                // data[0] holds the palette indices and data[1] the palette; a bitmap cannot be
                // resolved without both.
                if (r->type != SUBTITLE_BITMAP || r->w <= 0 || r->h <= 0 || !r->data[0] || !r->data[1])
                    continue;
                Bitmap b;
                b.x = r->x;
                b.y = r->y;
                b.w = r->w;
                b.h = r->h;
                b.argb.resize(size_t(r->w) * size_t(r->h));
                const uint32_t* palette = reinterpret_cast<const uint32_t*>(r->data[1]);
                for (int y = 0; y < r->h; ++y)
                    for (int x = 0; x < r->w; ++x) {
                        // Source rows are linesize apart, which may be more than the width, while
                        // argb is packed. An index beyond the palette becomes 0, fully
                        // transparent.
                        const uint8_t idx = r->data[0][y * r->linesize[0] + x];
                        b.argb[size_t(y) * size_t(r->w) + size_t(x)] = idx < r->nb_colors ? palette[idx] : 0;
                    }
                cue.rects.push_back(std::move(b));
            }
            // An empty cue ends the one before it.
            if (!pictures.empty() && pictures.back().endMs <= pictures.back().startMs)
                pictures.back().endMs = startMs;
            pictures.push_back(std::move(cue));
        }
        avsubtitle_free(&sub);
    }

    // Blends the linked list of images libass returns, in list order. Each is an 8-bit coverage
    // mask with one colour, held as RGB plus a transparency byte. The frame's alpha byte is left
    // as it was.
    void blendAss(AVFrame* frame, const ASS_Image* img)
    {
        for (; img; img = img->next) {
            const uint32_t c = img->color;
            const int r = int(c >> 24), g = int((c >> 16) & 0xFF), b = int((c >> 8) & 0xFF);
            const int opacity = 255 - int(c & 0xFF);
            for (int y = 0; y < img->h; ++y) {
                const int fy = img->dst_y + y;
                // Parts of an image can lie outside the frame, so rows and pixels are checked
                // before they are written.
                if (fy < 0 || fy >= frame->height)
                    continue;
                uint8_t* row = frame->data[0] + fy * frame->linesize[0];
                const uint8_t* src = img->bitmap + y * img->stride;
                for (int x = 0; x < img->w; ++x) {
                    const int fx = img->dst_x + x;
                    if (fx < 0 || fx >= frame->width)
                        continue;
                    // Coverage times opacity: a transparency byte of 127 gives opacity 128, so a
                    // fully covered pixel gets a = 128 and blends about half and half.
                    const int a = src[x] * opacity / 255;
                    if (!a)
                        continue;
                    uint8_t* p = row + fx * 4;
                    p[0] = uint8_t((b * a + p[0] * (255 - a)) / 255);
                    p[1] = uint8_t((g * a + p[1] * (255 - a)) / 255);
                    p[2] = uint8_t((r * a + p[2] * (255 - a)) / 255);
                }
            }
        }
    }

    void blendPicture(AVFrame* frame, const PictureCue& cue)
    {
        const int cw = canvasW > 0 ? canvasW : frame->width, ch = canvasH > 0 ? canvasH : frame->height;
        // Of the look, only the alpha affects bitmaps here; their font, colours and margins are
        // already part of the picture.
        const double alpha = std::max(0, std::min(255, lookSet ? look.alpha : 255)) / 255.0;
        for (const Bitmap& b : cue.rects) {
            // Nearest-neighbour scaling from the subtitle canvas to the frame.
            const int x0 = int(int64_t(b.x) * frame->width / cw), y0 = int(int64_t(b.y) * frame->height / ch);
            // Both edges are mapped, rather than the width, so bitmaps that touch on the canvas
            // still touch on the frame. On a 720 wide canvas and a 1920 wide frame, x 90 with
            // width 180 covers 240 to 720.
            const int x1 = int(int64_t(b.x + b.w) * frame->width / cw);
            const int y1 = int(int64_t(b.y + b.h) * frame->height / ch);
            for (int fy = std::max(0, y0); fy < std::min(frame->height, y1); ++fy) {
                // Counted from the unclipped y0, so a bitmap that begins above the frame loses its
                // top rows instead of sliding down.
                const int sy = std::min(b.h - 1, int(int64_t(fy - y0) * b.h / std::max(1, y1 - y0)));
                uint8_t* row = frame->data[0] + fy * frame->linesize[0];
                for (int fx = std::max(0, x0); fx < std::min(frame->width, x1); ++fx) {
                    const int sx = std::min(b.w - 1, int(int64_t(fx - x0) * b.w / std::max(1, x1 - x0)));
                    const uint32_t c = b.argb[size_t(sy) * size_t(b.w) + size_t(sx)];
                    const int a = int(((c >> 24) & 0xFF) * alpha);
                    if (!a)
                        continue;
                    uint8_t* p = row + fx * 4;
                    p[0] = uint8_t(((c & 0xFF) * a + p[0] * (255 - a)) / 255);
                    p[1] = uint8_t((((c >> 8) & 0xFF) * a + p[1] * (255 - a)) / 255);
                    p[2] = uint8_t((((c >> 16) & 0xFF) * a + p[2] * (255 - a)) / 255);
                }
            }
        }
    }
};

SubtitleRenderer::SubtitleRenderer() = default;
SubtitleRenderer::~SubtitleRenderer() = default;

// Tests the settings alone. open() can still return false when this is true, for instance when a
// stream index is set but there is no source path.
bool SubtitleRenderer::wanted(const ConvertSettings& s)
{
    return !s.tracks.subtitleFile.empty() || s.tracks.subtitleData || s.tracks.subtitleIndex >= 0 ||
        s.tracks.closedCaptions;
}

// Sets up the decoder and an empty track only; the text arrives later through feedCaptions(). The
// new state is built aside and moved into d_ at the end, so a failure leaves the renderer closed.
bool SubtitleRenderer::openCaptions()
{
    d_.reset();
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_EIA_608);
    if (!codec)
        return false;
    auto d = std::make_unique<Impl>();
    d->captions = avcodec_alloc_context3(codec);
    if (!d->captions)
        return false;
    // feedCaptions() stamps its packets in microseconds, and this must agree with it.
    d->captions->pkt_timebase = AVRational{1, 1000000};
    AVDictionary* options = nullptr;
    // Each change of the screen at once, not when it is replaced.
    av_dict_set(&options, "real_time", "1", 0);
    const int r = avcodec_open2(d->captions, codec, &options);
    // avcodec_open2 leaves the options it did not use in the dictionary, so it is freed on success
    // and failure alike.
    av_dict_free(&options);
    if (r < 0 || !d->initAss(d->captions->subtitle_header, d->captions->subtitle_header_size))
        return false;
    d_ = std::move(d);
    return true;
}

// Takes the A/53 caption bytes attached to a decoded picture and updates the track. Does nothing
// unless openCaptions() succeeded or when the picture carries no captions.
void SubtitleRenderer::feedCaptions(const AVFrame* picture, int64_t timeUs)
{
    if (!d_ || !d_->captions || !picture)
        return;
    const AVFrameSideData* sd = av_frame_get_side_data(picture, AV_FRAME_DATA_A53_CC);
    if (!sd || !sd->size)
        return;
    AVPacket* pkt = av_packet_alloc();
    if (!pkt || av_new_packet(pkt, int(sd->size)) < 0) {
        av_packet_free(&pkt);
        return;
    }
    std::memcpy(pkt->data, sd->data, sd->size);
    pkt->pts = timeUs;
    AVSubtitle sub{};
    int got = 0;
    if (avcodec_decode_subtitle2(d_->captions, &sub, &got, pkt) >= 0 && got) {
        const int64_t ms = timeUs / 1000;
        ASS_Track* track = d_->track;
        // The screen shown so far ends here.
        if (d_->lastCaption >= 0 && d_->lastCaption < track->n_events) {
            // The event was added with a day-long duration and is cut to its real length here: one
            // begun at 1000 ms and replaced at 3500 ms gets 2500. It stays at least 1 ms long.
            ASS_Event& e = track->events[d_->lastCaption];
            e.Duration = std::max<long long>(1, ms - e.Start);
        }
        // Reset before the new text is read, so an update that only clears the screen leaves no
        // caption to close next time.
        d_->lastCaption = -1;
        for (unsigned i = 0; i < sub.num_rects; ++i) {
            const char* text = sub.rects[i]->ass;
            if (!text || !*text)
                continue;
            // Shown until the next change of the screen.
            ass_process_chunk(track, const_cast<char*>(text), int(std::strlen(text)), ms, 24LL * 3600 * 1000);
            // Kept as an index because libass may move its event array as it grows, which would
            // leave a pointer dangling.
            d_->lastCaption = track->n_events - 1;
        }
        avsubtitle_free(&sub);
    }
    av_packet_free(&pkt);
}

// The first source set wins, in the order file, data, stream of the source, captions. If that one
// fails to open, the others are not tried.
bool SubtitleRenderer::open(const ConvertSettings& s, const std::string& sourcePath)
{
    bool ok = false;
    if (!s.tracks.subtitleFile.empty())
        ok = openFile(s.tracks.subtitleFile, 0);
    else if (s.tracks.subtitleData)
        ok = openData(*s.tracks.subtitleData, 0);
    else if (s.tracks.subtitleIndex >= 0 && !sourcePath.empty())
        ok = openFile(sourcePath, s.tracks.subtitleIndex);
    else if (s.tracks.closedCaptions)
        ok = openCaptions();
    // Must follow the open, since setLook() does nothing while there is no Impl.
    if (ok)
        setLook(s.subtitleLook);
    return ok;
}

bool SubtitleRenderer::openFile(const std::string& path, int streamOrdinal)
{
    return openSource([&](DemuxSource& src, Interrupt& interrupt) { return src.openFile(path, interrupt); },
                      streamOrdinal);
}

bool SubtitleRenderer::openData(const MemoryStream& data, int streamOrdinal)
{
    return openSource([&](DemuxSource& src, Interrupt& interrupt) { return src.openStream(data, interrupt); },
                      streamOrdinal);
}

// Shared by files and memory streams, which differ only in how the demuxer is opened. The demuxer
// lives only for this call: readStream() has copied the decoded subtitles into Impl by the time it
// closes.
bool SubtitleRenderer::openSource(const std::function<bool(DemuxSource&, Interrupt&)>& openDemux, int streamOrdinal)
{
    d_.reset();
    if (streamOrdinal < 0)
        return false;
    Interrupt interrupt;
    DemuxSource src;
    {
        Interrupt::Scope scope(interrupt, interrupt.generation());
        if (!openDemux(src, interrupt))
            return false;
    }
    AVFormatContext* ic = src.context();
    int found = -1, n = 0;
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        if (ic->streams[i]->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE)
            continue;
        // The ordinal counts subtitle streams only. With video, audio and two subtitle streams,
        // ordinal 1 is stream index 3.
        if (n++ == streamOrdinal) {
            found = int(i);
            break;
        }
    }
    if (found < 0)
        return false;
    // Lets the demuxer drop packets of the other streams, which matters when the subtitles sit
    // inside a large video file.
    for (unsigned i = 0; i < ic->nb_streams; ++i)
        ic->streams[i]->discard = int(i) == found ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    auto d = std::make_unique<Impl>();
    {
        Interrupt::Scope scope(interrupt, interrupt.generation());
        if (!d->readStream(src, found))
            return false;
    }
    d_ = std::move(d);
    return true;
}

void SubtitleRenderer::setLook(const SubtitleLook& look)
{
    if (!d_)
        return;
    // The look is stored as well as applied, as draw() reads its delay and alpha. A later open
    // starts with a new Impl, so the look has to be set again then.
    d_->look = look;
    d_->lookSet = true;
    d_->applyLook();
}

// Blends straight into the frame's buffer, so the caller must pass one that is writable. Frames in
// formats other than BGRA are left untouched.
void SubtitleRenderer::draw(AVFrame* frame, int64_t timeUs)
{
    if (!d_ || !frame || frame->format != AV_PIX_FMT_BGRA)
        return;
    const int64_t delayUs = d_->lookSet ? d_->look.delay : 0;
    // A positive delay shows subtitles later: with 500000, the frame at 2 s shows what belongs to
    // 1500 ms.
    const int64_t ms = (timeUs - delayUs) / 1000;
    if (d_->track && d_->renderer) {
        // Sizes are passed on only when they change, because setting them makes libass reconfigure
        // itself.
        if (d_->frameW != frame->width || d_->frameH != frame->height) {
            ass_set_frame_size(d_->renderer, frame->width, frame->height);
            ass_set_storage_size(d_->renderer, frame->width, frame->height);
            d_->frameW = frame->width;
            d_->frameH = frame->height;
        }
        int changed = 0;
        // The image list belongs to the renderer and holds only until its next render call, so it
        // is blended at once and not kept.
        d_->blendAss(frame, ass_render_frame(d_->renderer, d_->track, ms, &changed));
        return;
    }
    // The end is exclusive, so of two cues that meet at one time only the later is drawn there.
    // Cues that overlap are all drawn, in stream order.
    for (const PictureCue& cue : d_->pictures)
        if (ms >= cue.startMs && ms < cue.endMs)
            d_->blendPicture(frame, cue);
}

} // namespace jx
