/*
 * Turns a set of picture edits into one libavfilter description and runs frames through it. The
 * size and aspect functions work out the crop, turn and aspect in the same order as the filter
 * text, so what they report matches what the graph delivers. process() makes the text for each
 * frame, rebuilds the chain only when that text or the input picture differs from the last build,
 * and swaps the result into the caller's frame. setEdits() therefore needs no rebuild of its own.
 */
#include "platform/jxcodec/src/edit/PictureGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace jx {

namespace {
// NaN and infinities become 0, so the lround calls in cropRect get finite values.
double clamp01(double v)
{
    return std::isfinite(v) ? std::max(0.0, std::min(1.0, v)) : 0.0;
}

// Rounds down to an even number, at least 2 (7 gives 6, 1 gives 2), because formats with halved
// chroma need even sides.
int even(int v)
{
    return std::max(2, v & ~1);
}

struct Rect
{
    int x, y, w, h;
};

Rect cropRect(const PictureEdits& e, int w, int h)
{
    const double x = clamp01(e.cropX), y = clamp01(e.cropY);
    const double cw = std::min(clamp01(e.cropW), 1.0 - x), ch = std::min(clamp01(e.cropH), 1.0 - y);
    Rect r{int(std::lround(x * w)), int(std::lround(y * h)), int(std::lround(cw * w)), int(std::lround(ch * h))};
    // The size is settled first, then the position is pulled back to make room for it. A crop
    // starting at the right edge of a 1920 wide picture gets x 1920 and width 0, which become
    // width 2 and then x 1918.
    r.w = std::max(2, std::min(r.w, w - r.x));
    r.h = std::max(2, std::min(r.h, h - r.y));
    r.x = std::max(0, std::min(r.x, w - r.w));
    r.y = std::max(0, std::min(r.y, h - r.h));
    return r;
}

bool fullCrop(const PictureEdits& e)
{
    return e.cropX <= 0 && e.cropY <= 0 && e.cropW >= 1 && e.cropH >= 1;
}

// The aspect the picture is shown at: the set one; for a quarter turn
// into a fixed frame with padding on, the turned picture's own shape
// (rather than stretching it across the frame); else none (0:0).
void aspectFor(const PictureEdits& e, bool fixedFrame, int cw, int ch, int* ax, int* ay)
{
    *ax = e.aspectX;
    *ay = e.aspectY;
    if ((*ax <= 0 || *ay <= 0) && (e.rotate == 90 || e.rotate == 270) && e.pad && fixedFrame) {
        *ax = cw;
        *ay = ch;
    }
}
} // namespace

bool PictureEdits::active() const
{
    // Neither the frame size nor the padding switch counts as an edit: with nothing else set,
    // description() stays empty and the picture passes through unscaled.
    return brightness != 0 || saturation != 100 || contrast != 100 || hue != 0 || (aspectX > 0 && aspectY > 0) ||
        rotate != 0 || mirror || !fullCrop(*this);
}

PictureGraph::~PictureGraph()
{
    av_frame_free(&out_);
}

void PictureGraph::setEdits(const PictureEdits& e, unsigned frameWidth, unsigned frameHeight)
{
    edits_ = e.normalised();
    // One zero side is enough to drop the fixed frame, so the two fields are either both set or
    // both zero.
    if (frameWidth && frameHeight) {
        frameWidth_ = int(frameWidth);
        frameHeight_ = int(frameHeight);
    } else {
        frameWidth_ = frameHeight_ = 0;
    }
}

bool PictureGraph::fixedFrame() const
{
    return frameWidth_ > 0 && frameHeight_ > 0;
}

// The fixed frame is used only when aspectFor() yields an aspect. With padding and no fixed frame
// the size stays that of the cropped, turned picture, and the bars go inside it. Stretching
// 1920x1080 to 4:3 without a frame gives 1080 * 4 / 3 = 1440 by 1080.
void PictureGraph::outputSize(int w, int h, int* outW, int* outH) const
{
    int cw = w, ch = h;
    if (!fullCrop(edits_)) {
        const Rect r = cropRect(edits_, w, h);
        cw = r.w;
        ch = r.h;
    }
    if (edits_.rotate == 90 || edits_.rotate == 270)
        std::swap(cw, ch);
    int ax = 0, ay = 0;
    aspectFor(edits_, fixedFrame(), cw, ch, &ax, &ay);
    if (ax > 0 && ay > 0) {
        if (fixedFrame()) {
            cw = frameWidth_;
            ch = frameHeight_;
        } else if (!edits_.pad) {
            // Stretched to the aspect: the width follows the height.
            cw = int(std::lround(double(ch) * ax / ay));
        }
    }
    *outW = even(cw);
    *outH = even(ch);
}

AVRational PictureGraph::outputSar(AVRational sar, int w, int h) const
{
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{1, 1};
    if (!edits_.active())
        return sar;
    int cw = w, ch = h;
    if (!fullCrop(edits_)) {
        const Rect r = cropRect(edits_, w, h);
        cw = r.w;
        ch = r.h;
    }
    const bool quarter = edits_.rotate == 90 || edits_.rotate == 270;
    if (quarter)
        std::swap(cw, ch);
    int ax = 0, ay = 0;
    aspectFor(edits_, fixedFrame(), cw, ch, &ax, &ay);
    // A set aspect is drawn in square pixels; a turn swaps the sample's sides.
    if (ax > 0 && ay > 0)
        return AVRational{1, 1};
    return quarter ? av_inv_q(sar) : sar;
}

AVRational PictureGraph::displayAspect(AVRational sar, int w, int h) const
{
    if (w <= 0 || h <= 0)
        return AVRational{0, 0};
    const AVRational s = outputSar(sar, w, h);
    int ow = 0, oh = 0;
    outputSize(w, h, &ow, &oh);
    AVRational d{0, 0};
    // The products are 64-bit since a side times a sample term can pass the int range. 720x576
    // with 16:15 samples gives 11520:8640, reduced to 4:3.
    av_reduce(&d.num, &d.den, int64_t(ow) * s.num, int64_t(oh) * s.den, 1 << 30);
    return d;
}

std::string PictureGraph::description(int w, int h) const
{
    const PictureEdits& e = edits_;
    if (!e.active() || w <= 0 || h <= 0)
        return {};
    std::string d;
    char buf[256];
    auto add = [&d](const char* f) {
        if (!d.empty())
            d += ',';
        d += f;
    };
    // cw and ch follow the picture through crop and turn, so the last branch can tell whether a
    // scale is still needed.
    int cw = w, ch = h;
    if (!fullCrop(e)) {
        const Rect r = cropRect(e, w, h);
        // Without exact=1 the filter would round the numbers to the chroma grid, and they would no
        // longer match cropRect().
        std::snprintf(buf, sizeof buf, "crop=%d:%d:%d:%d:exact=1", r.w, r.h, r.x, r.y);
        add(buf);
        cw = r.w;
        ch = r.h;
    }
    if (e.brightness || e.contrast != 100 || e.saturation != 100) {
        std::snprintf(buf, sizeof buf, "eq=brightness=%.4f:contrast=%.4f:saturation=%.4f", e.brightness / 255.0,
                      e.contrast / 100.0, e.saturation / 100.0);
        add(buf);
    }
    if (e.hue) {
        std::snprintf(buf, sizeof buf, "hue=h=%d", e.hue);
        add(buf);
    }
    if (e.mirror)
        add("hflip");
    switch (e.rotate) {
    case 90:
        add("transpose=clock");
        std::swap(cw, ch);
        break;
    case 180:
        add("hflip,vflip");
        break;
    case 270:
        add("transpose=cclock");
        std::swap(cw, ch);
        break;
    default:
        break;
    }
    int ow = 0, oh = 0;
    outputSize(w, h, &ow, &oh);
    int ax = 0, ay = 0;
    aspectFor(e, fixedFrame(), cw, ch, &ax, &ay);
    if (ax > 0 && ay > 0) {
        const double aspect = double(ax) / ay;
        // The picture at the aspect, fitted into the frame.
        int pw = ow, ph = int(std::lround(ow / aspect));
        if (ph > oh) {
            ph = oh;
            pw = int(std::lround(oh * aspect));
        }
        if (!e.pad) {
            pw = ow;
            ph = oh;
        }
        // For 4:3 in a 1920x1080 frame, 1920 / (4/3) = 1440 is too tall, so the picture becomes
        // 1440x1080 and is padded by 240 on the left. The offsets are kept even like the sizes.
        pw = even(std::min(pw, ow));
        ph = even(std::min(ph, oh));
        std::snprintf(buf, sizeof buf, "scale=%d:%d,setsar=1", pw, ph);
        add(buf);
        if (pw != ow || ph != oh) {
            const uint32_t c = e.padColor;
            std::snprintf(buf, sizeof buf, "pad=%d:%d:%d:%d:color=0x%06X@%.3f", ow, oh, (ow - pw) / 2 & ~1,
                          (oh - ph) / 2 & ~1, c & 0xFFFFFF, ((c >> 24) & 0xFF) / 255.0);
            add(buf);
        }
    } else if (cw != ow || ch != oh) {
        // Reached when even() changed a side, as with a crop 961 wide that must leave as 960.
        std::snprintf(buf, sizeof buf, "scale=%d:%d", ow, oh);
        add(buf);
    }
    return d;
}

bool PictureGraph::process(AVFrame* frame, AVPixelFormat outFormat)
{
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return false;
    std::string d = description(frame->width, frame->height);
    if (outFormat != AV_PIX_FMT_NONE && outFormat != frame->format) {
        if (!d.empty())
            d += ',';
        d += "format=";
        d += av_get_pix_fmt_name(outFormat);
    }
    if (d.empty())
        return true;
    char key[128];
    // The key holds what the buffer source is set up with, so a change of size, pixel format or
    // sample aspect forces a rebuild even when the filter text is the same.
    std::snprintf(key, sizeof key, "|%dx%d|%d|%d/%d", frame->width, frame->height, frame->format,
                  frame->sample_aspect_ratio.num, frame->sample_aspect_ratio.den);
    const std::string want = d + key;
    if (want != builtFor_ || !chain_.built()) {
        // Cleared before building, so a failed build is never taken for a finished one on the next
        // call.
        builtFor_.clear();
        if (!chain_.buildVideo(frame->width, frame->height, AVPixelFormat(frame->format), AVRational{1, 1000000},
                               frame->sample_aspect_ratio, AVRational{0, 1}, d))
            return false;
        builtFor_ = want;
    }
    if (!out_ && !(out_ = av_frame_alloc()))
        return false;
    const int64_t pts = frame->pts;
    const int64_t best = frame->best_effort_timestamp;
    // The graph keeps no frames of its own (every filter here is one in,
    // one out), so a single push gives a single picture.
    AVFrame* in = av_frame_clone(frame);
    if (!in)
        return false;
    // The graph gets a plain running count, which rises even when the frames' own times repeat,
    // jump back or are unset. The real times are put back afterwards.
    in->pts = counter_++;
    const int r = chain_.push(in);
    av_frame_free(&in);
    if (r < 0 || chain_.pull(out_) < 0) {
        // Forgetting the key makes the next call start with a new graph instead of one that has
        // failed.
        builtFor_.clear();
        return false;
    }
    // The caller's frame is released only once the result is in hand, so every failure above
    // leaves it as it was. The unref must come first, as av_frame_move_ref does not free what its
    // target holds.
    av_frame_unref(frame);
    av_frame_move_ref(frame, out_);
    frame->pts = pts;
    frame->best_effort_timestamp = best;
    return true;
}

} // namespace jx
