// Skin images of the history window: the row buttons (play, show in the
// folder, delete, each with a form for selected rows), the table header
// and the logo of the empty history.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

// Glyph colour per state; a selected row's form is brighter throughout.
QColor glyphColour(int state, bool selected)
{
    // The selected form differs only at rest. In states 1 to 3 both forms return the same colour,
    // so they look alike under the pointer, pressed and disabled.
    switch (state) {
    case 1:
        return Qt::white;
    case 2:
        return QColor(190, 188, 220);
    case 3:
        return SkinPaint::disabledText();
    default:
        return selected ? QColor(236, 236, 244) : QColor(180, 178, 198);
    }
}

// A round plate behind the glyph on hover and press.
void plate(QPainter& p, const QRectF& r, int state)
{
    // At rest and when disabled nothing is painted, and the row's own background shows behind the
    // glyph.
    if (state != 1 && state != 2)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(state == 1 ? QColor(104, 102, 140) : QColor(70, 68, 96));
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// In the 20 by 20 button the triangle spans 7.2 to 14.8 across. That is right of the middle on
// purpose of balance: its centre of mass then falls at about 9.7, close to the button's centre.
void playGlyph(QPainter& p, const QRectF& r, const QColor& c)
{
    QPainterPath t;
    t.moveTo(r.left() + r.width() * 0.36, r.top() + r.height() * 0.27);
    t.lineTo(r.left() + r.width() * 0.74, r.center().y());
    t.lineTo(r.left() + r.width() * 0.36, r.top() + r.height() * 0.73);
    t.closeSubpath();
    p.setPen(QPen(c, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(t);
}

// A magnifier: the file shown in its folder.
void searchGlyph(QPainter& p, const QRectF& r, const QColor& c)
{
    // The lens takes 4.4 to 12.8 of a 20-unit button.
    const qreal d = r.width() * 0.42;
    const QRectF lens(r.left() + r.width() * 0.22, r.top() + r.height() * 0.22, d, d);
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens);
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
    // The handle starts 12 percent inside the corner of the lens's bounding box, because the
    // circle doesn't reach that corner. Here that is 11.8, just at the rim, and the handle ends at
    // 15.6.
    p.drawLine(QPointF(lens.right() - d * 0.12, lens.bottom() - d * 0.12),
               QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.78));
}

// A bin.
void deleteGlyph(QPainter& p, const QRectF& r, const QColor& c)
{
    // All points are fractions of the frame, so the bin scales with the button; only the pen width
    // is fixed.
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
    p.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(l + w * 0.25, t + h * 0.3), QPointF(l + w * 0.75, t + h * 0.3));
    p.drawLine(QPointF(l + w * 0.42, t + h * 0.22), QPointF(l + w * 0.58, t + h * 0.22));
    QPainterPath can;
    // The path is left open at the top, where the lid's line already closes the shape with a small
    // gap.
    can.moveTo(l + w * 0.31, t + h * 0.34);
    can.lineTo(l + w * 0.35, t + h * 0.78);
    can.lineTo(l + w * 0.65, t + h * 0.78);
    can.lineTo(l + w * 0.69, t + h * 0.34);
    p.drawPath(can);
    p.drawLine(QPointF(l + w * 0.45, t + h * 0.42), QPointF(l + w * 0.45, t + h * 0.7));
    p.drawLine(QPointF(l + w * 0.55, t + h * 0.42), QPointF(l + w * 0.55, t + h * 0.7));
}

// The pressed band is the lighter one. The dark line along the bottom is filled after the
// gradient, which would cover it otherwise.
void headerBand(QPainter& p, const QRectF& r, bool pressed)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pressed ? QColor(64, 63, 80) : QColor(48, 47, 59));
    g.setColorAt(1, pressed ? QColor(56, 55, 70) : QColor(40, 39, 50));
    p.fillRect(r, g);
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), QColor(28, 27, 35));
}

// The empty history's picture: a film strip over a stack of sheets.
void logo(QPainter& p, const QRectF& r)
{
    const QColor ink(58, 57, 72);
    const QColor edge(72, 71, 90);
    p.setPen(QPen(edge, 1.5));
    p.setBrush(QColor(44, 43, 55));
    const QRectF back(r.left() + 22, r.top() + 10, r.width() - 44, r.height() - 30);
    // The shifted sheet goes first, so that the front one hides all of it but the upper and right
    // margins.
    p.drawRoundedRect(back.translated(8, -6), 8, 8);
    p.drawRoundedRect(back, 8, 8);
    const QRectF film(back.left() + 12, back.top() + 14, back.width() - 24, back.height() - 28);
    p.setBrush(ink);
    p.drawRoundedRect(film, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 35, 44));
    for (int i = 0; i < 5; ++i) {
        // Five holes share the film's width: 6 units of margin on each side and 6 for the last
        // hole make the 18. In the 120 by 110 image the film is 52 wide, so the step is 8.5 and
        // the holes start at 40, 48.5, 57, 65.5 and 74, the last ending 6 before the film's edge.
        const qreal x = film.left() + 6 + i * (film.width() - 18) / 4.0;
        p.drawRect(QRectF(x, film.top() + 3, 6, 4));
        p.drawRect(QRectF(x, film.bottom() - 7, 6, 4));
    }
    QPainterPath play;
    const QPointF c = film.center();
    // The triangle reaches 12 to the right but 8 to the left, which keeps its weight near the
    // film's centre.
    play.moveTo(c.x() - 8, c.y() - 11);
    play.lineTo(c.x() + 12, c.y());
    play.lineTo(c.x() - 8, c.y() + 11);
    play.closeSubpath();
    p.setBrush(QColor(86, 85, 115));
    p.drawPath(play);
    p.setPen(QPen(edge, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 34, r.bottom() - 8), QPointF(r.right() - 34, r.bottom() - 8));
}

using Glyph = void (*)(QPainter&, const QRectF&, const QColor&);

} // namespace

SKIN_AREA(history)
{
    std::vector<SkinImage> images;
    // Row buttons: 20 by 20, three of them with 10 pixels between fit the
    // 80-pixel button column.
    const struct
    {
        // Each row of this table yields two images, which share size and glyph and differ in the
        // path and the resting colour.
        const char* normal;
        const char* selected;
        Glyph glyph;
    } buttons[] = {
        {"/image/Converted_Dlg/btn_play.png", "/image/Converted_Dlg/btn_play_selected.png", playGlyph},
        {"/image/Converted_Dlg/btn_sreach.png", "/image/Converted_Dlg/btn_sreach_selected.png", searchGlyph},
        {"/image/Converted_Dlg/btn_delete.png", "/image/Converted_Dlg/btn_delete_selected.png", deleteGlyph},
    };
    for (const auto& b : buttons) {
        // The painters outlive this function, while the table is a local. They therefore capture a
        // copy of the function pointer and not the loop's reference.
        const Glyph glyph = b.glyph;
        images.push_back({b.normal, SkinImage::StateStrip, QSize(20, 20), [glyph](QPainter& p, const QRectF& r, int s) {
                              // The plate has to be painted before the glyph, which would vanish
                              // under it.
                              plate(p, r, s);
                              glyph(p, r, glyphColour(s, false));
                          }});
        images.push_back(
            {b.selected, SkinImage::StateStrip, QSize(20, 20), [glyph](QPainter& p, const QRectF& r, int s) {
                 plate(p, r, s);
                 glyph(p, r, glyphColour(s, true));
             }});
    }
    // The header stretches these over each section, 25 high.
    images.push_back({"/image/Converted_Dlg/header_bg.png", SkinImage::Icon, QSize(8, 25),
                      [](QPainter& p, const QRectF& r, int) { headerBand(p, r, false); }});
    // The same band in its pressed colours; the sizes match, so the header can swap one for the
    // other without a shift.
    images.push_back({"/image/Converted_Dlg/header_select_bg.png", SkinImage::Icon, QSize(8, 25),
                      [](QPainter& p, const QRectF& r, int) { headerBand(p, r, true); }});
    // The header draws the separator and the sort mark at their pixel size.
    images.push_back({"/image/Converted_Dlg/header_slip.png", SkinImage::Icon, QSize(1, 7),
                      [](QPainter& p, const QRectF& r, int) { p.fillRect(r, QColor(74, 73, 92)); }});
    images.push_back(
        {"/image/Converted_Dlg/order_flag_up.png", SkinImage::Icon, QSize(8, 5), [](QPainter& p, const QRectF& r, int) {
             QPolygonF t;
             // y grows downwards, so the point at the top of the frame makes the mark point up.
             t << QPointF(r.left(), r.bottom()) << QPointF(r.center().x(), r.top()) << r.bottomRight();
             p.setPen(Qt::NoPen);
             p.setBrush(SkinPaint::text());
             p.drawPolygon(t);
         }});
    images.push_back({"/image/Converted_Dlg/convert_logo.png", SkinImage::Icon, QSize(120, 110),
                      [](QPainter& p, const QRectF& r, int) { logo(p, r); }});
    return images;
}
