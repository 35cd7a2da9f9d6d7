/*
 * Maps logical coordinates onto skin pictures that hold two pixels per logical unit, and draws
 * them with smooth scaling. Target rectangles stay logical while source rectangles are doubled.
 * The remaining functions prepare material for such drawing: they load pictures through the cache,
 * cut state frames from a strip and build rounded outlines.
 */
#include "toolkit_b/controls/QBaseImageDraw.h"

#include "toolkit_b/controls/SkinImageCache.h"

#include <algorithm>

namespace {
// A logical (10, 5, 20, 10) reads the pixels (20, 10, 40, 20).
QRectF doubled(const QRect& r)
{
    return QRectF(2.0 * r.x(), 2.0 * r.y(), 2.0 * r.width(), 2.0 * r.height());
}
} // namespace

void QBaseImageDraw::drawImage(QPainter& painter, QRect target, QRect source, QImage& image)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(target), image, doubled(source));
}

void QBaseImageDraw::drawPixmap(QPainter& painter, QRect target, QRect source, QPixmap& pixmap)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRectF(target), pixmap, doubled(source));
}

void QBaseImageDraw::drawBtnImageBg(QPainter& painter, QRect target, QImage& image, bool grid)
{
    if (!grid) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Clearing the lowest bit drops an odd last column or row, so 41 pixels count as 40, which
        // is 20 whole logical units.
        painter.drawImage(QRectF(target), image, QRectF(0, 0, image.width() & ~1, image.height() & ~1));
        return;
    }
    const int x = target.x(), y = target.y(), w = target.width(), h = target.height();
    // Picture size in logical units. A 60 x 60 pixel picture in a 100 x 20 target gives iw = ih =
    // 30, cw = 10 and ch = 6; the corners keep that size and the rest stretches.
    const int iw = image.width() / 2, ih = image.height() / 2;
    const int cw = std::min(iw, w) / 3, ch = std::min(ih, h) / 3;

    struct Tile
    {
        QRect to;
        QRect from; // image pixels
        bool when;
    };
    const Tile tiles[] = {
        {QRect(x, y, cw, ch), QRect(0, 0, 2 * cw, 2 * ch), true},
        {QRect(x + w - cw, y, cw, ch), QRect(2 * (iw - cw), 0, 2 * cw, 2 * ch), true},
        {QRect(x + cw, y, w - 2 * cw, ch), QRect(2 * cw, 0, 2 * (iw - 2 * cw), 2 * ch), w - 2 * cw > 0},
        {QRect(x, y + h - ch, cw, ch), QRect(0, 2 * (ih - ch), 2 * cw, 2 * ch), true},
        {QRect(x + w - cw, y + h - ch, cw, ch), QRect(2 * (iw - cw), 2 * (ih - ch), 2 * cw, 2 * ch), true},
        {QRect(x + cw, y + h - ch, w - 2 * cw, ch), QRect(2 * cw, 2 * (ih - ch), 2 * (iw - 2 * cw), 2 * ch),
         w - 2 * cw > 0},
        {QRect(x, y + ch, cw, h - 2 * ch), QRect(0, 2 * ch, 2 * cw, 2 * (ih - 2 * ch)), h - 2 * ch != 0},
        {QRect(x + w - cw, y + ch, cw, h - 2 * ch), QRect(2 * (iw - cw), 2 * ch, 2 * cw, 2 * (ih - 2 * ch)),
         h - 2 * ch != 0},
        {QRect(x + cw, y + ch, w - 2 * cw, h - 2 * ch), QRect(2 * cw, 2 * ch, 2 * (iw - 2 * cw), 2 * (ih - 2 * ch)),
         h - 2 * ch != 0 && ih - 2 * ch != 0},
    };
    for (const Tile& tile : tiles) {
        // The first failed test ends the drawing, later tiles included. As a corner takes at most
        // a third of the target, this happens for an empty target or a picture less than two
        // pixels high.
        if (!tile.when)
            return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(tile.to), image, QRectF(tile.from));
    }
}

QImage QBaseImageDraw::loadImage(const QString& path)
{
    return SkinImageCache::image(path, 2.0);
}

QImage QBaseImageDraw::stateFrame(const QImage& strip, int index)
{
    // The index must be 0 to 3: in a strip 160 wide, fw is 40 and index 2 copies columns 80 to
    // 119.
    const int fw = strip.width() / 4;
    QImage frame = strip.copy(index * fw, 0, fw, strip.height());
    frame.setDevicePixelRatio(2.0);
    return frame;
}

QPainterPath QBaseImageDraw::GetRoundedRectanglePath(QRectF rect, double radius)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const int shorter = int(std::min(w, h));
    // Caps the radius at half the shorter side, rounded down, so that neighbouring corners cannot
    // overlap: 50 x 21 with radius 20 gives 10.
    const double r = std::min(radius, double(shorter / 2));
    QPainterPath path;
    path.moveTo(x + w - r, y);
    path.lineTo(x + r, y);
    path.quadTo(x, y, x, y + r);
    path.lineTo(x, y + h - r);
    path.quadTo(x, y + h, x + r, y + h);
    path.lineTo(x + w - r, y + h);
    path.quadTo(x + w, y + h, x + w, y + h - r);
    path.lineTo(x + w, y + r);
    path.quadTo(x + w, y, x + w - r, y);
    return path;
}
