// Skin images of the list page: the empty-list picture and the import
// progress bar's groove and fill.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>

namespace {

// A tray with a film strip dropping into it: "put files here".
void emptyList(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor line(86, 85, 104);
    const QColor fill(62, 61, 76);
    // At the registered 200 by 130 the tray spans x 30 to 170 and y 70 to 120. Offsets here are
    // fixed pixels, so another size would need new ones.
    const QRectF tray(r.left() + 30, r.top() + 70, r.width() - 60, 50);
    QPainterPath box;
    box.moveTo(tray.left(), tray.top());
    box.lineTo(tray.left() + 30, tray.top());
    box.lineTo(tray.left() + 40, tray.top() + 14);
    box.lineTo(tray.right() - 40, tray.top() + 14);
    box.lineTo(tray.right() - 30, tray.top());
    box.lineTo(tray.right(), tray.top());
    box.lineTo(tray.right(), tray.bottom());
    box.lineTo(tray.left(), tray.bottom());
    box.closeSubpath();
    p.setPen(QPen(line, 2));
    p.setBrush(fill);
    p.drawPath(box);

    const QRectF film(r.center().x() - 28, r.top() + 8, 56, 44);
    p.setBrush(QColor(48, 47, 59));
    p.drawRoundedRect(film, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    // With the film from y 8 to 52, the holes start at 13, 22, 31 and 40; the next, at 49, would
    // run past the film's lower edge.
    for (qreal y = film.top() + 5; y < film.bottom() - 4; y += 9) {
        p.drawRect(QRectF(film.left() + 4, y, 5, 5));
        p.drawRect(QRectF(film.right() - 9, y, 5, 5));
    }
    QPainterPath arrow;
    const qreal cx = r.center().x();
    // Fits the gap between film and tray: it runs from y 56 to 68, two pixels above the tray's
    // top.
    arrow.moveTo(cx - 10, film.bottom() + 4);
    arrow.lineTo(cx + 10, film.bottom() + 4);
    arrow.lineTo(cx, film.bottom() + 16);
    arrow.closeSubpath();
    p.setBrush(SkinPaint::accent().lighter(140));
    p.drawPath(arrow);
}

// Paints both parts of the progress bar, which differ in colours alone. A corner radius of half
// the height makes the ends full half circles, 4 pixels at a height of 8.
void groove(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

} // namespace

SKIN_AREA(convertlist)
{
    std::vector<SkinImage> images;
    images.push_back({"/image/bg_noFile.png", SkinImage::Icon, QSize(200, 130),
                      [](QPainter& p, const QRectF& r, int) { emptyList(p, r); }});
    // 380 wide as the dialog places the bar; the ends are rounded over 7 pixels.
    images.push_back(
        {"/image/Common_bg/loading_trake.png", SkinImage::Icon, QSize(380, 8),
         [](QPainter& p, const QRectF& r, int) { groove(p, r, SkinPaint::frameBorder(), QColor(30, 29, 37)); }});
    // Same size and shape as the groove above, so their ends line up when one lies over the other;
    // a change to either size must be made to both.
    images.push_back(
        {"/image/Common_bg/loading_trake2.png", SkinImage::Icon, QSize(380, 8),
         [](QPainter& p, const QRectF& r, int) { groove(p, r, QColor(120, 150, 230), QColor(80, 110, 200)); }});
    return images;
}
