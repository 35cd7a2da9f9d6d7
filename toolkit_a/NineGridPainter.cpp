/*
 * Draws a skin at any size by keeping its four corners unscaled and stretching the edges and the
 * centre between them. draw() takes the corner sizes from the caller, while drawThirds() derives
 * one size for all four and passes it on. Pieces without any area are dropped by piece(), so small
 * targets need few special cases.
 */
#include "toolkit_a/NineGridPainter.h"

#include <QPainter>

#include "toolkit_a/QImagaeRatioDraw.h"

namespace {

// A piece with an empty or negative target or source would mirror or smear
// the skin; it is left out instead.
void piece(QPainter& painter, const QImage& image, const QRect& target, const QRect& source)
{
    if (target.width() <= 0 || target.height() <= 0 || source.width() <= 0 || source.height() <= 0)
        return;
    QImagaeRatioDraw::drawImage(painter, target, source, image);
}

} // namespace

void NineGridPainter::draw(QPainter& painter, QSize target, const QImage& image, rectSize tl, rectSize tr, rectSize bl,
                           rectSize br)
{
    if (image.isNull())
        return;
    const int W = target.width();
    const int H = target.height();
    // Source rectangles are in logical units, half the image's pixels. An 80-pixel image is 40
    // wide here; with corners of 10, its middle 20 is stretched to 80 in a target 100 wide.
    const int IW = image.width() / 2;
    const int IH = image.height() / 2;
    const int a = tl.width, b = tl.height;
    const int c = tr.width, d = tr.height;
    const int e = bl.width, f = bl.height;
    const int g = br.width, h = br.height;

    piece(painter, image, QRect(0, 0, a, b), QRect(0, 0, a, b));
    piece(painter, image, QRect(W - c, 0, c, d), QRect(IW - c, 0, c, d));
    if (W - a - c > 0)
        piece(painter, image, QRect(a, 0, W - a - c, d), QRect(a, 0, IW - a - c, d));
    piece(painter, image, QRect(0, H - f, e, f), QRect(0, IH - f, e, f));
    piece(painter, image, QRect(W - g, H - h, g, h), QRect(IW - g, IH - h, g, h));
    if (W - e - g > 0)
        piece(painter, image, QRect(e, H - h, W - e - g, h), QRect(e, IH - h, IW - e - g, h));
    if (H - b - f > 0) {
        piece(painter, image, QRect(0, b, a, H - b - f), QRect(0, b, a, IH - b - f));
        piece(painter, image, QRect(W - c, d, c, H - d - h), QRect(IW - c, d, c, IH - d - h));
        if (IH - b - f != 0)
            piece(painter, image, QRect(a, b, W - a - c, H - b - f), QRect(a, b, IW - a - c, IH - b - f));
    } else if (H - d - h > 0) {
        // The left corners fill the height but the right ones don't, so only the right edge is
        // still drawn.
        piece(painter, image, QRect(W - c, d, c, H - d - h), QRect(IW - c, d, c, IH - d - h));
    }
}

void NineGridPainter::drawThirds(QPainter& painter, QSize target, const QImage& image)
{
    if (image.isNull())
        return;
    // Using the smaller of target and skin keeps the corners from overlapping: a target of 20 and
    // a skin of 40 give 6, leaving 8 between them.
    const int c = qMin(target.width(), image.width() / 2) / 3;
    const int r = qMin(target.height(), image.height() / 2) / 3;
    const rectSize corner{c, r};
    draw(painter, target, image, corner, corner, corner, corner);
}
