// Pictures of the ready-made catalogues: the thumbnails of the audio
// effects, video effects and frames, and the effect and frame pictures the
// player lays over the video. The player and the lists read them as plain
// pixels, so every image is stored at its own size.
#include "tools/skingen/SkinTable.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The fixed insets in audioThumbnail and in the no-overlay branch of overlayThumbnail are in
// pixels of this size. The latter takes 30 from each side and 16 from top and bottom, so a width
// of 60 or a height of 32 would leave its mark no room.
const QSize kThumbnail(84, 56);

// Equaliser gains (dB) at 60, 170, 310, 600 Hz, 1, 3, 6, 12, 14 and 16 kHz;
// they match the entries' "config.xml".
struct AudioEntry
{
    const char* folder;
    // Order matters: audioThumbnail draws index 0 leftmost and reads all ten values.
    double gains[10];
};

// The painters made in SKIN_AREA(catalogues) keep pointers into this table, so it must outlive
// them; hence static storage.
const AudioEntry kAudioEntries[] = {
    {"00_Normal", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"01_BassBoost", {8, 6, 3, 0, 0, 0, 0, 0, 0, 0}},
    {"02_TrebleBoost", {0, 0, 0, 0, 0, 2, 4, 6, 7, 8}},
    {"03_VoiceClarity", {-4, -3, 0, 2, 4, 5, 3, 0, -1, -2}},
    {"04_Telephone", {-12, -10, -4, 3, 6, 4, -4, -10, -12, -12}},
};

// Ten bars around a zero line, one per band, over a dark tile.
void audioThumbnail(QPainter& p, const QRectF& r, const double* gains)
{
    p.fillRect(r, QColor(40, 38, 52));
    const double zero = r.center().y();
    // 12 dB fills half the tile less a 6-pixel margin. At 56 pixels high that is 22 / 12, about
    // 1.83 pixels per dB, so +8 dB gives a bar of about 14.7 pixels.
    const double scale = (r.height() / 2 - 6) / 12.0;
    const double step = (r.width() - 12) / 10.0;
    p.setPen(QPen(QColor(110, 108, 130), 1));
    p.drawLine(QPointF(r.left() + 4, zero), QPointF(r.right() - 4, zero));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const double g = gains[i];
        // A gain of 0 would give an empty bar; the 1.5-pixel minimum keeps a sliver visible, above
        // the line because 0 takes the boost branch.
        const double h = std::max(1.5, std::abs(g) * scale);
        // The rectangle needs a positive height, so a boost starts h above the zero line and a cut
        // starts on it.
        const QRectF bar(r.left() + 6 + i * step + 1, g >= 0 ? zero - h : zero, step - 2, h);
        p.setBrush(g >= 0 ? QColor(146, 52, 255) : QColor(80, 170, 230));
        p.drawRoundedRect(bar, 1, 1);
    }
}

// A small landscape the effect and frame thumbnails show their look on.
QImage sampleScene(const QSize& size)
{
    // A new QImage holds undefined pixels; the sky fill below covers them all, so no separate
    // clearing is needed.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(70, 140, 210));
    sky.setColorAt(1, QColor(190, 220, 240));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(r.width() * 0.72, r.height() * 0.3), r.height() * 0.13, r.height() * 0.13);
    QPainterPath hills;
    hills.moveTo(0, r.height() * 0.7);
    hills.cubicTo(r.width() * 0.3, r.height() * 0.45, r.width() * 0.55, r.height() * 0.9, r.width(), r.height() * 0.6);
    hills.lineTo(r.width(), r.height());
    hills.lineTo(0, r.height());
    hills.closeSubpath();
    p.setBrush(QColor(70, 140, 70));
    p.drawPath(hills);
    return image;
}

using PicturePainter = void (*)(QPainter&, const QRectF&);

// Effect pictures, painted for any size. Their "Type" (the mix mode the
// player blends with) is given beside each in kEffectEntries.
void vignette(QPainter& p, const QRectF& r)
{
    p.fillRect(r, Qt::white);
    QRadialGradient g(QPointF(0.5, 0.5), 0.75);
    // Object mode turns the centre and radius into fractions of the filled rectangle, so the
    // falloff follows its shape. A corner lies 0.707 from the centre, at 0.707 / 0.75 = 0.94 of
    // the gradient. Under Multiply, white leaves the scene as it is, so the middle stays
    // unchanged.
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.55, Qt::white);
    g.setColorAt(1.0, QColor(40, 36, 30));
    p.fillRect(r, g);
}

void warmGlow(QPainter& p, const QRectF& r)
{
    p.fillRect(r, Qt::black);
    // Black is neutral under Screen, so the glow fades to no effect at 70% of the diagonal from
    // the top-left corner.
    QRadialGradient g(r.topLeft(), std::hypot(r.width(), r.height()) * 0.7);
    g.setColorAt(0.0, QColor(255, 170, 60));
    g.setColorAt(0.45, QColor(150, 60, 20));
    g.setColorAt(1.0, Qt::black);
    p.fillRect(r, g);
}

void warmTone(QPainter& p, const QRectF& r)
{
    // One flat opaque colour: it tints the scene through Overlay, and under plain drawing would
    // hide it.
    p.fillRect(r, QColor(200, 150, 100));
}

void sparkles(QPainter& p, const QRectF& r)
{
    p.fillRect(r, Qt::black);
    p.setPen(Qt::NoPen);
    // A fixed scatter, placed in fractions so both ratios look alike.
    for (int i = 0; i < 60; ++i) {
        // Stepping by a fraction and keeping the remainder spreads the points without a random
        // source, so each run paints the same picture. For i = 1, fx is 0.728 and fy about 0.719.
        const double fx = std::fmod(i * 0.618034 + 0.11, 1.0);
        const double fy = std::fmod(i * 0.381966 * 1.7 + 0.07, 1.0);
        // Radii run from 1% to just under 3.5% of the height: about 11 to 38 pixels at 1080.
        const double radius = r.height() * (0.01 + 0.025 * std::fmod(i * 0.7548, 1.0));
        const QPointF c(r.left() + fx * r.width(), r.top() + fy * r.height());
        QRadialGradient g(c, radius);
        g.setColorAt(0.0, QColor(255, 240, 200));
        g.setColorAt(0.4, QColor(120, 100, 70));
        g.setColorAt(1.0, Qt::black);
        p.setBrush(g);
        p.drawEllipse(c, radius, radius);
    }
}

void letterbox(QPainter& p, const QRectF& r)
{
    // Nothing is painted between the bands, so this needs a canvas that starts transparent.
    const double band = r.height() * 0.12;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), band), Qt::black);
    p.fillRect(QRectF(r.left(), r.bottom() - band, r.width(), band), Qt::black);
}

struct EffectEntry
{
    const char* folder;
    PicturePainter paint; // null: the entry lays nothing over the picture
    // Read by compositionFor; 0 and 1 both end up as plain drawing there.
    int type;
};

// Colours and mix mode belong together: a picture on black suits Screen or Plus, one on white
// suits Multiply. The number reaches the thumbnail but not addPictures, whose images hold the
// unblended picture.
const EffectEntry kEffectEntries[] = {
    {"00_None", nullptr, 0},      {"01_Vignette", vignette, 3}, {"02_WarmGlow", warmGlow, 2},
    {"03_WarmTone", warmTone, 5}, {"04_Sparkles", sparkles, 4}, {"05_Letterbox", letterbox, 1},
};

// Frame pictures: opaque edges around a transparent centre.
void simpleBorder(QPainter& p, const QRectF& r)
{
    const double w = r.height() * 0.04;
    QPainterPath path;
    path.addRect(r);
    // QPainterPath fills odd-even by default, so the second, inner rectangle becomes a hole and
    // the fill is a ring.
    path.addRect(r.adjusted(w, w, -w, -w));
    p.fillPath(path, QColor(245, 245, 245));
}

void roundedCorners(QPainter& p, const QRectF& r)
{
    const double radius = r.height() * 0.12;
    QPainterPath path;
    path.addRect(r);
    // The same odd-even hole, but rounded. The 2% inset leaves a thin black edge along the
    // straight sides too: 14.4 pixels at a height of 720.
    path.addRoundedRect(r.adjusted(r.height() * 0.02, r.height() * 0.02, -r.height() * 0.02, -r.height() * 0.02),
                        radius, radius);
    p.fillPath(path, Qt::black);
}

void filmStrip(QPainter& p, const QRectF& r)
{
    const double band = r.height() * 0.1;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), band), QColor(20, 20, 20));
    p.fillRect(QRectF(r.left(), r.bottom() - band, r.width(), band), QColor(20, 20, 20));
    const double hole = band * 0.45;
    const double step = hole * 2.2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 225));
    // The test on x + hole stops before a perforation would be cut by the right edge. At 720 high,
    // holes are 32.4 wide and start 71.28 apart.
    for (double x = r.left() + step / 2; x + hole < r.right(); x += step) {
        p.drawRoundedRect(QRectF(x, r.top() + (band - hole) / 2, hole, hole), hole * 0.2, hole * 0.2);
        p.drawRoundedRect(QRectF(x, r.bottom() - band + (band - hole) / 2, hole, hole), hole * 0.2, hole * 0.2);
    }
}

void goldFrame(QPainter& p, const QRectF& r)
{
    const double w = r.height() * 0.07;
    QPainterPath path;
    path.addRect(r);
    path.addRect(r.adjusted(w, w, -w, -w));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(250, 225, 130));
    g.setColorAt(0.5, QColor(170, 120, 40));
    g.setColorAt(1.0, QColor(240, 200, 100));
    p.fillPath(path, g);
    // Drawn after the fill to mark the inner edge. The minimum keeps the line visible on the
    // thumbnail, where w * 0.12 is about 0.47.
    p.setPen(QPen(QColor(110, 75, 20), std::max(1.0, w * 0.12)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(w, w, -w, -w));
}

const struct
{
    const char* folder;
    PicturePainter paint;
} kFrameEntries[] = {
    {"00_None", nullptr},        {"01_WhiteBorder", simpleBorder}, {"02_RoundedCorners", roundedCorners},
    {"03_FilmStrip", filmStrip}, {"04_GoldFrame", goldFrame},
};

// Maps an entry's type to Qt's blend mode; unlisted values are drawn normally, which the frames
// rely on by passing 0.
QPainter::CompositionMode compositionFor(int type)
{
    switch (type) {
    case 2:
        return QPainter::CompositionMode_Screen;
    case 3:
        return QPainter::CompositionMode_Multiply;
    case 4:
        return QPainter::CompositionMode_Plus;
    case 5:
        return QPainter::CompositionMode_Overlay;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// The sample scene with the picture laid over it as the player would.
void overlayThumbnail(QPainter& p, const QRectF& r, PicturePainter paint, int type)
{
    QImage scene = sampleScene(r.size().toSize());
    if (paint) {
        // The picture is painted on its own layer and blended once as a whole. Painted straight
        // onto the scene in the blend mode, overlapping strokes would each blend again. The layer
        // must be cleared because frames and bands leave pixels untouched.
        QImage layer(scene.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the layer is read.
            QPainter lp(&layer);
            lp.setRenderHint(QPainter::Antialiasing, true);
            paint(lp, QRectF(QPointF(0, 0), QSizeF(layer.size())));
        }
        QPainter sp(&scene);
        sp.setCompositionMode(compositionFor(type));
        sp.drawImage(0, 0, layer);
    } else {
        // No overlay: the plain scene, crossed out faintly.
        QPainter sp(&scene);
        sp.setRenderHint(QPainter::Antialiasing, true);
        sp.setPen(QPen(QColor(255, 255, 255, 200), 3));
        // On an 84 by 56 scene this leaves a 24-pixel square: a circle of radius 12, with a slash
        // reaching 8.4 pixels each way, just inside it.
        const QRectF c = QRectF(QPointF(0, 0), QSizeF(scene.size())).adjusted(30, 16, -30, -16);
        sp.drawEllipse(c.center(), c.height() / 2, c.height() / 2);
        sp.drawLine(QPointF(c.center().x() - c.height() * 0.35, c.center().y() + c.height() * 0.35),
                    QPointF(c.center().x() + c.height() * 0.35, c.center().y() - c.height() * 0.35));
    }
    p.drawImage(r.topLeft(), scene);
}

void addPictures(std::vector<SkinImage>& images, const QString& folder, PicturePainter paint, const QSize& wide,
                 const QSize& narrow)
{
    // Gives names such as "/VideoEffects/01_Vignette/1920x1080.png". The painter calls paint
    // unchecked, so callers must rule out null first.
    for (const QSize& size : {wide, narrow}) {
        images.push_back({QString("%1/%2x%3.png").arg(folder).arg(size.width()).arg(size.height()), SkinImage::Icon,
                          size, [paint](QPainter& p, const QRectF& r, int) { paint(p, r); }, true});
    }
}

} // namespace

SKIN_AREA(catalogues)
{
    std::vector<SkinImage> images;
    for (const AudioEntry& entry : kAudioEntries) {
        // Points into the static table, not at a copy, so it stays valid after this function
        // returns.
        const double* gains = entry.gains;
        images.push_back({QString("/AudioEffects/%1/thumbnail.png").arg(entry.folder), SkinImage::Icon, kThumbnail,
                          [gains](QPainter& p, const QRectF& r, int) { audioThumbnail(p, r, gains); }, true});
    }
    for (const EffectEntry& entry : kEffectEntries) {
        const QString folder = QString("/VideoEffects/%1").arg(entry.folder);
        const PicturePainter paint = entry.paint;
        const int type = entry.type;
        images.push_back({folder + "/thumbnail.png", SkinImage::Icon, kThumbnail,
                          [paint, type](QPainter& p, const QRectF& r, int) { overlayThumbnail(p, r, paint, type); },
                          true});
        // A "None" entry still gets its thumbnail but no full-size pictures.
        if (paint)
            addPictures(images, folder, paint, QSize(1920, 1080), QSize(640, 480));
    }
    for (const auto& entry : kFrameEntries) {
        const QString folder = QString("/VideoFrames/%1").arg(entry.folder);
        const PicturePainter paint = entry.paint;
        images.push_back({folder + "/thumbnail.png", SkinImage::Icon, kThumbnail,
                          [paint](QPainter& p, const QRectF& r, int) { overlayThumbnail(p, r, paint, 0); }, true});
        if (paint)
            addPictures(images, folder, paint, QSize(1280, 720), QSize(640, 480));
    }
    return images;
}
