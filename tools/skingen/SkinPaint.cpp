/*
 * Draws the shared shapes of the skin with QPainter: button faces, window panels and small glyphs.
 * Callers pass a rectangle in logical pixels, and the drawing is sized from it. The routines set
 * the pen and brush they need and leave them set afterwards, so code that goes on drawing with the
 * same painter has to choose its own first.
 */
#include "tools/skingen/SkinPaint.h"

#include <QLinearGradient>
#include <QPainterPath>

// State 0 and any value outside 1 to 3 take the default branch, so a wrong index gives the normal
// look.
SkinPaint::ButtonColours SkinPaint::buttonColours(int state)
{
    switch (state) {
    case 1: // hover
        return {QColor(104, 103, 138), QColor(86, 85, 115), QColor(128, 126, 166)};
    case 2: // pressed: light, so the dark pressed text reads
        return {QColor(196, 194, 214), QColor(172, 170, 194), QColor(214, 212, 230)};
    case 3: // disabled
        return {QColor(52, 51, 62), QColor(48, 47, 58), QColor(62, 61, 74)};
    default:
        return {QColor(82, 81, 98), QColor(68, 67, 82), QColor(100, 99, 120)};
    }
}

void SkinPaint::buttonFace(QPainter& painter, const QRectF& frame, int state, qreal radius)
{
    const ButtonColours c = buttonColours(state);
    // A 1-wide pen is centred on its path. Moving the path in by half a pixel keeps the stroke
    // inside the frame: a frame from 0 to 80 gives a path from 0.5 to 79.5.
    const QRectF face = frame.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, c.top);
    fill.setColorAt(1, c.bottom);
    painter.setPen(QPen(c.border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, radius, radius);
}

void SkinPaint::panel(QPainter& painter, const QRectF& frame, int margin, int titleHeight, int bottomHeight,
                      qreal radius)
{
    // Shadow: rings fading outwards inside the transparent margin.
    painter.setPen(Qt::NoPen);
    // The rings are filled shapes painted from the largest to the smallest, so their alphas add up
    // towards the panel. The extra 1 on top and bottom drops the shadow by one pixel. With a
    // margin of 0 the loop does not run, so the division by margin squared is not reached.
    for (int i = margin; i > 0; --i) {
        // Integer division: with margin 6 the outermost ring gets 70 * 1 / 36 = 1 and the
        // innermost 70 * 6 / 36 = 11.
        const int alpha = 70 * (margin - i + 1) / (margin * margin);
        painter.setBrush(QColor(0, 0, 0, alpha));
        painter.drawRoundedRect(frame.adjusted(margin - i, margin - i + 1, i - margin, i - margin + 1), radius + i,
                                radius + i);
    }
    const QRectF visible = frame.adjusted(margin, margin, -margin, -margin);
    QPainterPath outline;
    outline.addRoundedRect(visible, radius, radius);
    // The strips are plain rectangles, so the clip is what rounds their outer corners. It is
    // dropped again before the border is stroked over their edges.
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(visible, body());
    painter.fillRect(QRectF(visible.left(), visible.top(), visible.width(), titleHeight), titleBar());
    painter.fillRect(QRectF(visible.left(), visible.top() + titleHeight, visible.width(), 1), separator());
    if (bottomHeight > 0) {
        const qreal top = visible.bottom() - bottomHeight;
        painter.fillRect(QRectF(visible.left(), top, visible.width(), bottomHeight), buttonBar());
        painter.fillRect(QRectF(visible.left(), top, visible.width(), 1), separator());
    }
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(frameBorder(), 1));
    painter.drawRoundedRect(visible.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void SkinPaint::cross(QPainter& painter, const QRectF& box, const QColor& colour, qreal width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

void SkinPaint::tick(QPainter& painter, const QRectF& box, const QColor& colour, qreal width)
{
    QPainterPath path;
    path.moveTo(box.left(), box.top() + box.height() * 0.55);
    path.lineTo(box.left() + box.width() * 0.38, box.bottom());
    path.lineTo(box.right(), box.top());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

void SkinPaint::roundBadge(QPainter& painter, const QRectF& box, const QColor& fill)
{
    // The gradient's centre lies up and to the left of the middle, which puts the highlight there.
    QRadialGradient shade(box.center() - QPointF(box.width() * 0.15, box.height() * 0.2), box.width() * 0.7);
    shade.setColorAt(0, fill.lighter(125));
    shade.setColorAt(1, fill);
    painter.setPen(QPen(fill.darker(140), 1));
    painter.setBrush(shade);
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void SkinPaint::warningTriangle(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& mark)
{
    QPainterPath tri;
    // The corners are pulled in from the box to leave room for the 2-wide outline and its round
    // joins.
    tri.moveTo(box.center().x(), box.top() + 2);
    tri.lineTo(box.right() - 1, box.bottom() - 3);
    tri.lineTo(box.left() + 1, box.bottom() - 3);
    tri.closeSubpath();
    painter.setPen(QPen(fill.darker(130), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(tri);
    const qreal cx = box.center().x();
    const qreal h = box.height();
    painter.setPen(QPen(mark, h * 0.1, Qt::SolidLine, Qt::RoundCap));
    // The round caps lengthen the bar by half its width, to about 0.67 of the height. The dot
    // starts at 0.70, so a small gap remains.
    painter.drawLine(QPointF(cx, box.top() + h * 0.35), QPointF(cx, box.top() + h * 0.62));
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawEllipse(QPointF(cx, box.top() + h * 0.76), h * 0.06, h * 0.06);
}
