// Skin images of the editor's adjust page: the two quarter-turn buttons and
// the two flip buttons, each a state strip with its glyph on a button face.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>

#include <cmath>

namespace {

QColor glyphColour(int state)
{
    return state == 3 ? SkinPaint::disabledText() : SkinPaint::text();
}

// A three-quarter circle with an arrow head; clockwise or not.
void turnGlyph(QPainter& p, const QRectF& r, int state, bool clockwise)
{
    const double side = r.height() * 0.62;
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    const QColor c = glyphColour(state);
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt angles run anticlockwise from three o'clock, in 1/16 degree.
    // The gap sits at the top; the head ends the arc there, as in a clock hand's turn.
    const int start = clockwise ? 10 * 16 : 170 * 16;
    const int span = clockwise ? -300 * 16 : 300 * 16;
    p.drawArc(box, start, span);
    const double end = (start + span) / 16.0 * M_PI / 180.0;
    const QPointF tip(box.center().x() + std::cos(end) * side / 2, box.center().y() - std::sin(end) * side / 2);
    // The head points along the direction of travel.
    const double along = end + (clockwise ? -M_PI / 2 : M_PI / 2);
    const QPointF dir(std::cos(along), -std::sin(along));
    const QPointF normal(-dir.y(), dir.x());
    const double h = side * 0.32;
    QPainterPath head;
    head.moveTo(tip + dir * h * 0.6);
    head.lineTo(tip - dir * h * 0.4 + normal * h * 0.55);
    head.lineTo(tip - dir * h * 0.4 - normal * h * 0.55);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

// Two mirrored triangles either side of a dashed axis.
void flipGlyph(QPainter& p, const QRectF& r, int state, bool horizontal)
{
    const double side = r.height() * 0.62;
    const QPointF c = r.center();
    const QColor colour = glyphColour(state);
    p.setPen(QPen(colour, 1, Qt::DashLine));
    if (horizontal)
        p.drawLine(QPointF(c.x(), c.y() - side / 2 - 1), QPointF(c.x(), c.y() + side / 2 + 1));
    else
        p.drawLine(QPointF(c.x() - side / 2 - 1, c.y()), QPointF(c.x() + side / 2 + 1, c.y()));
    p.setPen(Qt::NoPen);
    const double g = 2.0;
    QPolygonF first, second;
    if (horizontal) {
        first << QPointF(c.x() - g, c.y() - side / 2) << QPointF(c.x() - g, c.y() + side / 2)
              << QPointF(c.x() - g - side * 0.7, c.y() + side / 2);
        second << QPointF(c.x() + g, c.y() - side / 2) << QPointF(c.x() + g, c.y() + side / 2)
               << QPointF(c.x() + g + side * 0.7, c.y() + side / 2);
    } else {
        first << QPointF(c.x() - side / 2, c.y() - g) << QPointF(c.x() + side / 2, c.y() - g)
              << QPointF(c.x() - side / 2, c.y() - g - side * 0.45);
        second << QPointF(c.x() - side / 2, c.y() + g) << QPointF(c.x() + side / 2, c.y() + g)
               << QPointF(c.x() - side / 2, c.y() + g + side * 0.45);
    }
    p.setBrush(colour);
    p.drawPolygon(first);
    p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 110));
    p.drawPolygon(second);
}

SkinImage button(const char* name, std::function<void(QPainter&, const QRectF&, int)> glyph)
{
    return {QString("/VEditSource/adjust/%1").arg(name), SkinImage::StateStrip, QSize(75, 23),
            [glyph](QPainter& p, const QRectF& r, int state) {
                SkinPaint::buttonFace(p, r, state);
                glyph(p, r, state);
            }};
}

} // namespace

SKIN_AREA(editor_adjust)
{
    return {
        button("rotate_L_90.png", [](QPainter& p, const QRectF& r, int s) { turnGlyph(p, r, s, false); }),
        button("rotate_R_90.png", [](QPainter& p, const QRectF& r, int s) { turnGlyph(p, r, s, true); }),
        button("flip_H.png", [](QPainter& p, const QRectF& r, int s) { flipGlyph(p, r, s, true); }),
        button("flip_V.png", [](QPainter& p, const QRectF& r, int s) { flipGlyph(p, r, s, false); }),
    };
}
