/*
 * Paints image and text slots onto B,G,R,A video frames with QPainter. setSlots() loads each
 * slot's picture, animated or still, once into premultiplied frames; draw() then picks the frame
 * for the given time, places it and records where it landed. The lists of images and boxes run
 * parallel to the slots and are found by the same index. textBox() and imageBox() report the last
 * draw.
 */
#include "platform/jxcodec/src/edit/OverlayCompositor.h"

#include <sys/stat.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace jx {

// A loaded picture. file and mask are the names it was loaded from and serve as the key for reuse;
// delaysMs has one entry per frame, and totalMs is their sum.
struct OverlayCompositor::Image
{
    std::string file, mask;
    std::vector<QImage> frames;
    std::vector<int> delaysMs; // per frame
    int totalMs = 0;
};

namespace {
// The top byte is the opacity, multiplied by alpha: 0x80FF0000 is red at about half strength.
QColor argb(uint32_t c, double alpha = 1.0)
{
    QColor q(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF), int((c >> 24) & 0xFF));
    q.setAlphaF(std::max(0.0, std::min(1.0, q.alphaF() * alpha)));
    return q;
}

// With no end, or an end not after the start, the item is shown at all times. The end itself is
// excluded: from 1000000 to 2000000, 1999999 is shown and 2000000 is not.
bool shownAt(uint64_t start, uint64_t end, int64_t t)
{
    if (end == 0 || end <= start)
        return true;
    return t >= int64_t(start) && t < int64_t(end);
}

double clamp01(double v)
{
    // NaN and infinity become 0, as min and max would not reliably catch a NaN.
    return std::isfinite(v) ? std::max(0.0, std::min(1.0, v)) : 0.0;
}

QPainter::CompositionMode modeOf(int mix)
{
    switch (mix) {
    case kMixScreen:
        return QPainter::CompositionMode_Screen;
    case kMixMultiply:
        return QPainter::CompositionMode_Multiply;
    case kMixAdd:
        return QPainter::CompositionMode_Plus;
    case kMixOverlay:
        return QPainter::CompositionMode_Overlay;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

void loadImage(OverlayCompositor::Image& img, const std::string& file, const std::string& mask);
void loadFrames(OverlayCompositor::Image& img, const std::string& file);
} // namespace

// Defined here, where Image is complete, because the unique_ptr members need its full type to
// delete it.
OverlayCompositor::OverlayCompositor() = default;
OverlayCompositor::~OverlayCompositor() = default;

bool OverlayCompositor::active(const std::vector<OverlaySlot>& layers)
{
    for (const OverlaySlot& s : layers)
        if (!s.text.empty() || !s.imageFile.empty())
            return true;
    return false;
}

void OverlayCompositor::setSlots(const std::vector<OverlaySlot>& layers)
{
    layers_ = layers;
    // Resizing keeps the pictures already loaded for the slots that remain, so a change of
    // position or text does not decode them again.
    images_.resize(layers_.size());
    textBoxes_.assign(layers_.size(), RenderedBox());
    imageBoxes_.assign(layers_.size(), RenderedBox());
    for (size_t i = 0; i < layers_.size(); ++i) {
        const OverlaySlot& s = layers_[i];
        if (s.imageFile.empty()) {
            images_[i].reset();
            continue;
        }
        // Compared by name alone: a picture whose content changed under the same name is not read
        // again. A picture that failed to load is kept without frames and draws nothing.
        if (images_[i] && images_[i]->file == s.imageFile && images_[i]->mask == s.imageMaskFile)
            continue;
        images_[i] = std::make_unique<Image>();
        loadImage(*images_[i], s.imageFile, s.imageMaskFile);
    }
}

namespace {
// Animated PNG, which Qt's readers take as a still: FFmpeg's demuxer and
// decoder give every frame with its duration.
bool loadAnimatedPng(OverlayCompositor::Image& img, const std::string& file)
{
    // Read by FFmpeg's file protocol, which blocks on a FIFO: files only.
    struct stat info;
    // Returning false here, or when the demuxer refuses the file, sends loadImage() on to Qt's
    // reader.
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const AVInputFormat* apng = av_find_input_format("apng");
    AVFormatContext* ic = nullptr;
    if (!apng || avformat_open_input(&ic, ("file:" + file).c_str(), apng, nullptr) < 0)
        return false;
    bool ok = avformat_find_stream_info(ic, nullptr) >= 0 && ic->nb_streams > 0;
    const AVStream* st = ok ? ic->streams[0] : nullptr;
    const AVCodec* codec = ok ? avcodec_find_decoder(st->codecpar->codec_id) : nullptr;
    AVCodecContext* dec = codec ? avcodec_alloc_context3(codec) : nullptr;
    // From here on a failure just clears ok. The loops are then skipped and the release calls at
    // the end, which accept null, run in every case.
    ok = dec && avcodec_parameters_to_context(dec, st->codecpar) >= 0 && avcodec_open2(dec, codec, nullptr) >= 0;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* f = av_frame_alloc();
    SwsContext* sws = nullptr;
    // Takes every frame the decoder has ready, which may be none or several for one packet.
    // durationTicks is the packet's duration, used when the frame has none.
    auto take = [&](int64_t durationTicks) {
        while (avcodec_receive_frame(dec, f) == 0) {
            QImage out(f->width, f->height, QImage::Format_ARGB32);
            // The context is reused while size and pixel format stay the same. The size does not
            // change, so this converts the pixel format alone.
            sws = sws_getCachedContext(sws, f->width, f->height, AVPixelFormat(f->format), f->width, f->height,
                                       AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
            if (!sws)
                break;
            uint8_t* dst[4] = {out.bits(), nullptr, nullptr, nullptr};
            const int stride[4] = {int(out.bytesPerLine()), 0, 0, 0};
            sws_scale(sws, f->data, f->linesize, 0, f->height, dst, stride);
            int64_t ms = f->pkt_duration > 0 ? av_rescale_q(f->pkt_duration, st->time_base, AVRational{1, 1000})
                                             : av_rescale_q(durationTicks, st->time_base, AVRational{1, 1000});
            // An unknown duration counts as 100 ms and a shorter one than 20 ms is raised to 20,
            // so each frame has a positive delay for frameAt() to subtract.
            const int delay = std::max<int>(20, ms > 0 ? int(ms) : 100);
            img.frames.push_back(out.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            img.delaysMs.push_back(delay);
            img.totalMs += delay;
            av_frame_unref(f);
        }
    };
    // Stops reading at 1000 frames, since each one is held in memory uncompressed.
    while (ok && pkt && f && img.frames.size() < 1000 && av_read_frame(ic, pkt) >= 0) {
        const int64_t duration = pkt->duration;
        if (pkt->stream_index == 0 && avcodec_send_packet(dec, pkt) >= 0)
            take(duration);
        av_packet_unref(pkt);
    }
    if (ok) {
        // The null packet makes the decoder release the frames it still holds; no packet duration
        // belongs to them, hence 0.
        avcodec_send_packet(dec, nullptr);
        take(0);
    }
    sws_freeContext(sws);
    av_frame_free(&f);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&ic);
    return !img.frames.empty();
}

void loadImage(OverlayCompositor::Image& img, const std::string& file, const std::string& mask)
{
    img.file = file;
    img.mask = mask;
    // A false result means that no frame was added, so loadFrames() starts with empty lists.
    if (!loadAnimatedPng(img, file))
        loadFrames(img, file);
    if (mask.empty() || img.frames.empty())
        return;
    // The mask's grey level is the picture's opacity.
    const QImage maskImage = QImage(QString::fromStdString(mask)).convertToFormat(QImage::Format_Grayscale8);
    // A mask that cannot be read leaves the picture unmasked.
    if (maskImage.isNull())
        return;
    for (QImage& f : img.frames) {
        // The mask is stretched to the frame's size whatever its own proportions.
        const QImage m = maskImage.scaled(f.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage alpha(m.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < m.height(); ++y) {
            const uchar* src = m.constScanLine(y);
            QRgb* dst = reinterpret_cast<QRgb*>(alpha.scanLine(y));
            for (int x = 0; x < m.width(); ++x)
                dst[x] = qRgba(0, 0, 0, src[x]);
        }
        QPainter p(&f);
        // DestinationIn multiplies the picture by the alpha of what is drawn and ignores its
        // colour. Grey 255 keeps a pixel, 128 leaves about half of its opacity, and 0 removes it.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alpha);
    }
}

void loadFrames(OverlayCompositor::Image& img, const std::string& file)
{
    QImageReader reader(QString::fromStdString(file));
    // The format is recognised from the data, so a wrong file extension does no harm.
    reader.setDecideFormatFromContent(true);
    // Animated images keep every frame; a few hundred is plenty for an overlay.
    for (int n = 0; n < 1000; ++n) {
        QImage f = reader.read();
        if (f.isNull())
            break;
        f = f.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int delay = std::max(20, reader.nextImageDelay() > 0 ? reader.nextImageDelay() : 100);
        img.frames.push_back(f);
        img.delaysMs.push_back(delay);
        img.totalMs += delay;
        // A still picture ends after its first frame. An image count of 0 means the format does
        // not tell, and reading goes on until no frame comes back.
        if (!reader.supportsAnimation() || reader.imageCount() == 1)
            break;
    }
}

// Times count from 0 of the source, not from the show start. With delays of 100, 50 and 200 ms,
// 470 ms loops to 120, which is 20 ms into the second frame; without the loop the last frame
// stays. Null when nothing was loaded.
const QImage* frameAt(const OverlayCompositor::Image& img, int64_t timeUs, bool loop)
{
    if (img.frames.empty())
        return nullptr;
    if (img.frames.size() == 1 || img.totalMs <= 0)
        return &img.frames[0];
    int64_t ms = std::max<int64_t>(0, timeUs / 1000);
    if (loop)
        ms %= img.totalMs;
    else if (ms >= img.totalMs)
        return &img.frames.back();
    for (size_t i = 0; i < img.frames.size(); ++i) {
        if (ms < img.delaysMs[i])
            return &img.frames[i];
        ms -= img.delaysMs[i];
    }
    return &img.frames.back();
}

RenderedBox boxOf(const QRectF& r, int w, int h)
{
    RenderedBox b;
    b.x = r.x() / w;
    b.y = r.y() / h;
    b.width = r.width() / w;
    b.height = r.height() / h;
    return b;
}

// Drawn around the rectangle's centre: scale, then angle.
QTransform placed(const QRectF& r, double sx, double sy, int angle)
{
    // Qt applies these to a point in reverse order: it is moved so that the box's centre is the
    // origin, scaled, turned, then moved to its place. Callers therefore draw from (0, 0) to the
    // box's size.
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.rotate(angle);
    t.scale(sx, sy);
    t.translate(-r.width() / 2, -r.height() / 2);
    return t;
}

// Returns the bounds of the drawn picture in frame pixels, after scale and angle, or an empty
// rectangle when nothing was drawn.
QRectF drawImage(QPainter& p, const OverlaySlot& s, const QImage& src, int w, int h)
{
    const double cx = clamp01(s.imageCropX), cy = clamp01(s.imageCropY);
    // The crop cannot reach past the picture's edge: from 0.75 with a width of 0.5, 0.25 remains.
    const double cw = std::min(clamp01(s.imageCropW), 1.0 - cx), ch = std::min(clamp01(s.imageCropH), 1.0 - cy);
    const QRectF part(cx * src.width(), cy * src.height(), cw * src.width(), ch * src.height());
    if (part.width() < 1 || part.height() < 1)
        return {};
    QRectF box(s.imageX * w, s.imageY * h, s.imageWidth * w, s.imageHeight * h);
    if (s.imageWidth <= 0 || s.imageHeight <= 0) {
        // No size set: the image's own pixels, shrunk to fit the frame.
        const double fit = std::min({1.0, w / part.width(), h / part.height()});
        box.setSize(QSizeF(part.width() * fit, part.height() * fit));
    }
    if (box.width() <= 0 || box.height() <= 0)
        return {};
    const double sx = s.imageScaleX / 100.0, sy = s.imageScaleY / 100.0;
    if (sx <= 0 || sy <= 0)
        return {};
    const QTransform t = placed(box, sx, sy, s.imageAngle);
    // Saved and restored so that the transform, opacity and mixing mode do not carry over to the
    // next item.
    p.save();
    p.setTransform(t);
    if (s.imageMirror)
        p.setTransform(QTransform(-1, 0, 0, 1, box.width(), 0) * t);
    p.setOpacity(std::max(0, std::min(255, s.imageAlpha)) / 255.0);
    p.setCompositionMode(modeOf(s.imageMixMode));
    p.drawImage(QRectF(0, 0, box.width(), box.height()), src, part);
    p.restore();
    return t.mapRect(QRectF(0, 0, box.width(), box.height()));
}

// The text is turned into one outline path, so that shadow, border and fill all use the same
// shape. Returns its bounds cut to the frame, or an empty rectangle when nothing was drawn.
QRectF drawText(QPainter& p, const OverlaySlot& s, int w, int h)
{
    std::string family = s.textFont;
    // A leading '@', which Windows uses to mark a vertical font, is not part of the family name.
    if (!family.empty() && family[0] == '@')
        family.erase(0, 1);
    QFont font(family.empty() ? QStringLiteral("DejaVu Sans") : QString::fromStdString(family));
    font.setPixelSize(std::max(1, s.textSize));
    font.setBold(s.textBold != 0);
    font.setItalic(s.textItalic != 0);
    font.setUnderline(s.textUnderline != 0);
    font.setStrikeOut(s.textStrikeout != 0);
    if (s.textSpacingH != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, s.textSpacingH);
    const QFontMetricsF fm(font);
    const double lineStep = fm.lineSpacing() + s.textSpacingV;
    QPainterPath path;
    const QStringList lines = QString::fromStdString(s.text).split(QLatin1Char('\n'));
    // addText() takes the baseline, so the first line is moved down by the ascent to keep its top
    // at 0.
    for (int i = 0; i < lines.size(); ++i)
        path.addText(0, fm.ascent() + i * lineStep, font, lines[i]);
    // Underline and strikeout are drawn by addText only for some engines;
    // draw them from the metrics so every line gets them.
    for (int i = 0; i < lines.size(); ++i) {
        const double width = fm.horizontalAdvance(lines[i]);
        const double base = fm.ascent() + i * lineStep;
        const double thick = std::max(1.0, fm.lineWidth());
        if (s.textUnderline)
            path.addRect(0, base + fm.underlinePos(), width, thick);
        if (s.textStrikeout)
            path.addRect(0, base - fm.strikeOutPos(), width, thick);
    }
    if (path.isEmpty())
        return {};
    const double outline = std::max(0.0, s.textOutlineSize);
    // The offset is in tenths of the text size: offset 1 at size 40 is 4 pixels, both right and
    // down.
    const double shadow = s.textShadowOffset * s.textSize / 10.0;
    // United with the full height of the lines, so that blank lines count and the centre used for
    // scale and angle does not depend on which letters occur.
    QRectF local = path.boundingRect().united(QRectF(0, 0, 1, lineStep * lines.size()));
    local.adjust(-outline, -outline, outline + std::max(0.0, shadow), outline + std::max(0.0, shadow));
    const QRectF box(s.textX * w, s.textY * h, local.right(), local.bottom());
    const double sx = s.textScaleX / 100.0, sy = s.textScaleY / 100.0;
    if (sx <= 0 || sy <= 0)
        return {};
    const QTransform t = placed(box, sx, sy, s.textAngle);
    p.save();
    p.setTransform(t);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(std::max(0, std::min(255, s.textAlpha)) / 255.0);
    // A colour with a zero top byte is fully transparent, so the step is skipped; the outline
    // below is treated the same way.
    if (shadow != 0 && (s.textShadowColor >> 24)) {
        p.fillPath(path.translated(shadow, shadow), argb(s.textShadowColor));
    }
    if (outline > 0 && (s.textOutlineColor >> 24)) {
        // A stroke is centred on the path, so twice the width leaves the wanted size outside. The
        // inner half is covered by the fill, which must therefore come last.
        QPen pen(argb(s.textOutlineColor), outline * 2);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(path, pen);
    }
    p.fillPath(path, argb(s.textColor));
    p.restore();
    return t.mapRect(QRectF(QPointF(0, 0), QPointF(box.width(), box.height()))).intersected(QRectF(0, 0, w, h));
}
} // namespace

void OverlayCompositor::draw(AVFrame* frame, int64_t timeUs)
{
    // Cleared before any early return, so a draw that shows nothing does not leave the previous
    // frame's boxes behind.
    textBoxes_.assign(layers_.size(), RenderedBox());
    imageBoxes_.assign(layers_.size(), RenderedBox());
    if (!frame || frame->format != AV_PIX_FMT_BGRA || !active())
        return;
    const int w = frame->width, h = frame->height;
    // B,G,R,A bytes are QImage's ARGB32 on a little-endian machine.
    QImage target(frame->data[0], w, h, frame->linesize[0], QImage::Format_ARGB32);
    // The image wraps the frame's own memory, so painting changes the frame directly. Its buffer
    // must be writable and outlive the painter.
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Slot 0 is painted last and lies over slots 1 and 2. Slots beyond these three are not drawn.
    const int order[] = {1, 2, 0};
    for (int i : order) {
        if (size_t(i) >= layers_.size())
            continue;
        const OverlaySlot& s = layers_[size_t(i)];
        auto image = [&] {
            if (!images_[size_t(i)] || !shownAt(s.imageShowStart, s.imageShowEnd, timeUs))
                return;
            const QImage* f = frameAt(*images_[size_t(i)], timeUs, s.imageLoop != 0);
            // Cut to the frame before it is turned into fractions, so a picture that is partly
            // outside reports its visible part.
            if (f)
                imageBoxes_[size_t(i)] = boxOf(drawImage(p, s, *f, w, h).intersected(QRectF(0, 0, w, h)), w, h);
        };
        auto text = [&] {
            if (!s.text.empty() && shownAt(s.textShowStart, s.textShowEnd, timeUs))
                textBoxes_[size_t(i)] = boxOf(drawText(p, s, w, h), w, h);
        };
        // Whatever is painted second covers the other: the text when it is topmost, otherwise the
        // image. This holds within one slot; a later slot still covers both.
        if (s.textTopmost) {
            image();
            text();
        } else {
            text();
            image();
        }
    }
}

// A slot number outside the list gives an empty box, as does a slot that drew no text.
RenderedBox OverlayCompositor::textBox(int slot) const
{
    return slot >= 0 && size_t(slot) < textBoxes_.size() ? textBoxes_[size_t(slot)] : RenderedBox();
}

RenderedBox OverlayCompositor::imageBox(int slot) const
{
    return slot >= 0 && size_t(slot) < imageBoxes_.size() ? imageBoxes_[size_t(slot)] : RenderedBox();
}

} // namespace jx
