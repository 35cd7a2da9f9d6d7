// Skin images of the video editor (resource folder "/VEditSource/"): buttons
// and tabs, fields, the trim slider, check marks, the small dialogs' frame
// and title-bar buttons, and the default thumbnail.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>

namespace {

// kField and kFieldBorder colour the text-field backgrounds, and kField also fills an unchecked
// box(). kAccent marks the selected tab, a checked box(), the play handle at rest and the hovered
// picture button. textFontFace() writes the same 146, 52, 255 as a literal, so a new accent has to
// be entered there too.
const QColor kField(36, 35, 44);
const QColor kFieldBorder(73, 72, 87);
const QColor kAccent(146, 52, 255);
const QColor kTrack(30, 29, 37);

// Names are joined as Latin-1 without any check, so "btn_play.png" becomes
// "/VEditSource/btn_play.png". The name must be a null-terminated string that stays alive for this
// call; the result is a QString of its own.
QString skin(const char* name)
{
    return QStringLiteral("/VEditSource/") + QLatin1String(name);
}

QColor glyph(int state)
{
    // The index is the frame's state: 0 normal, 1 hover, 2 pressed and 3 disabled. The other
    // four-colour tables here keep the same order. qBound clamps a stray state instead of reading
    // past the table, so -1 gives the normal colour and 7 the disabled one.
    static const QColor colours[4] = {QColor(214, 214, 214), Qt::white, QColor(200, 170, 255), QColor(105, 104, 119)};
    return colours[qBound(0, state, 3)];
}

void field(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kFieldBorder, 1));
    p.setBrush(kField);
    // A one-unit pen is centred on its path, so the half-pixel inset puts the border on whole
    // pixels. In a 36 by 24 frame the path runs from 0.5 to 35.5 and the stroke covers 0 to 1 and
    // 35 to 36; without the inset, half of it would fall outside the frame.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// The triangle fills the given box, with its apex at the middle of the top edge when up is true
// and of the bottom edge otherwise. It sets its own pen and brush and does not restore them, so
// callers need not prepare the painter but must set it again before drawing anything else.
void triangle(QPainter& p, const QRectF& box, bool up, const QColor& colour)
{
    QPolygonF t;
    if (up)
        t << QPointF(box.left(), box.bottom()) << QPointF(box.center().x(), box.top()) << box.bottomRight();
    else
        t << box.topLeft() << box.topRight() << QPointF(box.center().x(), box.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(t);
}

// A tab: flat in the normal state, lit on hover, a bright underline when selected.
void tab(QPainter& p, const QRectF& r, int state)
{
    static const QColor fills[4] = {QColor(67, 66, 80), QColor(80, 79, 98), QColor(44, 43, 54), QColor(60, 59, 72)};
    p.setPen(Qt::NoPen);
    p.setBrush(fills[qBound(0, state, 3)]);
    QPainterPath top;
    // The path reaches 4 pixels below the frame, so that just the top corners look round. In a
    // 25-pixel frame it ends at y = 29 and its lower curves, of radius 4, start at y = 25, where
    // the clip cuts them off.
    top.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, 4), 4, 4);
    p.setClipRect(r);
    p.drawPath(top);
    // Clipping is switched off altogether, not put back to an earlier region, so a clip set by the
    // caller is no longer in force after this line.
    p.setClipping(false);
    if (state == 2)
        p.fillRect(QRectF(r.left() + 2, r.bottom() - 2, r.width() - 4, 2), kAccent);
}

// A round title-bar light with its glyph shown on hover and press.
void titleLight(QPainter& p, const QRectF& r, int state, const QColor& colour, int glyphKind)
{
    const QRectF ball = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = colour;
    // QColor::darker(130) divides the brightness by 1.3. The rim below is derived from the
    // resulting fill, so it darkens along with it on press; the disabled state replaces both
    // colours by fixed greys.
    if (state == 2)
        fill = colour.darker(130);
    if (state == 3)
        fill = QColor(78, 77, 92);
    p.setPen(QPen(state == 3 ? QColor(66, 65, 78) : fill.darker(140), 1));
    p.setBrush(fill);
    p.drawEllipse(ball);
    // Normal and disabled lights end here as plain discs; the glyph belongs to hover and press.
    if (state != 1 && state != 2)
        return;
    const QColor mark(60, 20, 20, 200);
    // In a 12 by 12 frame the ball is 11 across, from 0.5 to 11.5, and the glyph gets the 5 by 5
    // square from 3.5 to 8.5.
    const QRectF inner = ball.adjusted(3, 3, -3, -3);
    p.setPen(QPen(mark, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Kind 0 is a cross and kind 1 a single bar. Any other value falls through to the plus, which
    // is the same bar with an upright added.
    if (glyphKind == 0) {
        p.drawLine(inner.topLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomLeft());
    } else if (glyphKind == 1) {
        p.drawLine(QPointF(inner.left(), inner.center().y()), QPointF(inner.right(), inner.center().y()));
    } else {
        p.drawLine(QPointF(inner.left(), inner.center().y()), QPointF(inner.right(), inner.center().y()));
        p.drawLine(QPointF(inner.center().x(), inner.top()), QPointF(inner.center().x(), inner.bottom()));
    }
}

// A check or radio box, one frame.
void box(QPainter& p, const QRectF& r, bool round, bool on)
{
    // The inset of 1.5 leaves one clear pixel around the border: in a 14 by 14 frame the shape
    // runs from 1.5 to 12.5, and its stroke from 1 to 13.
    const QRectF b = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(on ? QColor(180, 140, 255) : QColor(120, 118, 140), 1));
    p.setBrush(on ? kAccent : kField);
    if (round)
        p.drawEllipse(b);
    else
        p.drawRoundedRect(b, 2.5, 2.5);
    if (!on)
        return;
    if (round) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // This overload of drawEllipse takes radii, not a width and height. With an 11-pixel
        // circle the radius is 2.2, which makes a dot 4.4 across.
        p.drawEllipse(b.center(), b.width() / 5, b.height() / 5);
    } else {
        // For a 14 by 14 frame the tick gets a box 6 wide and 5 high, starting at (4, 4.5), clear
        // of the border on each side.
        SkinPaint::tick(p, b.adjusted(2.5, 3, -2.5, -3), Qt::white, 1.6);
    }
}

// A trim handle: a bracket whose foot points into the kept range.
void trimHandle(QPainter& p, const QRectF& r, int state, bool start)
{
    static const QColor fills[4] = {QColor(214, 214, 224), Qt::white, QColor(190, 160, 255), QColor(90, 89, 104)};
    // The clamped state picks one fill for the whole handle; the dark outline stays the same in
    // each state.
    const QColor fill = fills[qBound(0, state, 3)];
    const qreal bar = 4;
    const qreal x = start ? r.right() - bar : r.left();
    QPainterPath path;
    path.addRoundedRect(QRectF(x, r.top() + 0.5, bar, r.height() - 1), 1.5, 1.5);
    // The feet take the width left beside the bar, 10 - 4 = 6 pixels. Their half-pixel shift makes
    // them overlap the bar: with start set, the bar covers x 6 to 10 and the feet 0.5 to 6.5;
    // otherwise the bar covers 0 to 4 and the feet 3.5 to 9.5. Without an overlap the three pieces
    // would merely touch.
    const qreal foot = r.width() - bar;
    path.addRoundedRect(QRectF(start ? r.left() + 0.5 : r.left() + bar - 0.5, r.top() + 0.5, foot, 4), 1.5, 1.5);
    path.addRoundedRect(QRectF(start ? r.left() + 0.5 : r.left() + bar - 0.5, r.bottom() - 4.5, foot, 4), 1.5, 1.5);
    p.setPen(QPen(QColor(24, 23, 30), 1));
    p.setBrush(fill);
    // simplified() merges the three overlapping rounded rectangles into one outline. Drawn as they
    // are, the pen would also trace the edges inside the handle where foot and bar meet.
    p.drawPath(path.simplified());
}

// The play handle: a thin needle under a round head.
void playHandle(QPainter& p, const QRectF& r, int state)
{
    static const QColor fills[4] = {kAccent, QColor(176, 110, 255), QColor(120, 40, 210), QColor(90, 89, 104)};
    const QColor fill = fills[qBound(0, state, 3)];
    const qreal cx = r.center().x();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The needle starts at the middle of the head and is drawn first, so the head then covers its
    // top end. In a 12 by 30 frame it spans x 5 to 7 and y 6 to 29.5.
    p.drawRect(QRectF(cx - 1, r.top() + r.width() / 2, 2, r.height() - r.width() / 2 - 0.5));
    p.setPen(QPen(QColor(24, 23, 30), 1));
    // Both diameters come from the width, which keeps the head round in a tall frame: 11 by 11
    // pixels in one of 12 by 30. The brush is still the fill set for the needle.
    p.drawEllipse(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.width() - 1));
}

void folderIcon(QPainter& p, const QRectF& r, int state)
{
    SkinPaint::buttonFace(p, r.adjusted(0.5, 0.5, -0.5, -0.5), state, 3);
    const QColor colour = state == 3 ? QColor(105, 104, 119) : QColor(230, 196, 110);
    // In a 24 by 24 frame the folder covers x 5 to 19 and y 8 to 18. The fixed margins add up to
    // 10 across and 14 down, so the frame must be larger than that for any folder to remain.
    const QRectF body(r.left() + 5, r.top() + 8, r.width() - 10, r.height() - 14);
    QPainterPath path;
    // The outline is traced clockwise from the top left: a tab 5 pixels wide, a slope down to the
    // lid 2 pixels lower, then the three remaining sides. With a 24 by 24 frame the slope runs
    // from (10, 8) to (12, 10).
    path.moveTo(body.left(), body.top());
    path.lineTo(body.left() + 5, body.top());
    path.lineTo(body.left() + 7, body.top() + 2);
    path.lineTo(body.right(), body.top() + 2);
    path.lineTo(body.right(), body.bottom());
    path.lineTo(body.left(), body.bottom());
    path.closeSubpath();
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawPath(path);
}

void coverPlaceholder(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(44, 43, 54));
    p.setPen(QPen(QColor(86, 85, 115), 1));
    p.setBrush(Qt::NoBrush);
    // The insets are shares of the frame, so the little picture stays centred and scales with it.
    // At 88 by 60 it is 35.2 by 30, starting at (26.4, 15).
    const QRectF frame = r.adjusted(r.width() * 0.3, r.height() * 0.25, -r.width() * 0.3, -r.height() * 0.25);
    p.drawRoundedRect(frame, 2, 2);
    QPolygonF hills;
    hills << QPointF(frame.left() + 2, frame.bottom() - 2)
          << QPointF(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.45)
          << QPointF(frame.left() + frame.width() * 0.6, frame.top() + frame.height() * 0.7)
          << QPointF(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.55)
          << QPointF(frame.right() - 2, frame.bottom() - 2);
    // The pen set for the frame is still active, so the hills get an outline of the same colour.
    // drawPolygon joins the last point to the first, which closes them along the bottom.
    p.setBrush(QColor(86, 85, 115));
    p.drawPolygon(hills);
}

// The picture button of the watermark and tag pages: a dashed drop area
// with a framed landscape and a plus.
void addImageFace(QPainter& p, const QRectF& r, int state)
{
    static const QColor fills[4] = {QColor(44, 43, 54), QColor(52, 51, 64), QColor(38, 37, 47), QColor(48, 47, 58)};
    // The disabled state takes its own, darker grey, so glyph() is asked just for the first three
    // states. The same colour serves the frame, the hills and the plus.
    const QColor line = state == 3 ? QColor(86, 85, 100) : glyph(state);
    p.setPen(Qt::NoPen);
    p.setBrush(fills[qBound(0, state, 3)]);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QPen(state == 1 ? kAccent : QColor(86, 85, 115), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4.5, 4.5, -4.5, -4.5), 3, 3);
    // The frame starts 20% of the height above the centre and is 30% tall, so it ends 10% below
    // the centre and leaves room for the plus. At 125 by 125 it covers x 37.5 to 87.5 and y 37.5
    // to 75.
    const QRectF frame(r.center().x() - r.width() * 0.2, r.center().y() - r.height() * 0.2, r.width() * 0.4,
                       r.height() * 0.3);
    p.setPen(QPen(line, 1.5));
    p.drawRoundedRect(frame, 2, 2);
    QPolygonF hills;
    hills << QPointF(frame.left() + 3, frame.bottom() - 3)
          << QPointF(frame.left() + frame.width() * 0.4, frame.top() + frame.height() * 0.4)
          << QPointF(frame.left() + frame.width() * 0.6, frame.top() + frame.height() * 0.65)
          << QPointF(frame.left() + frame.width() * 0.75, frame.top() + frame.height() * 0.5)
          << QPointF(frame.right() - 3, frame.bottom() - 3);
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawPolygon(hills);
    // At 125 by 125 the plus is centred at y = 75 + 20 = 95 with arms of 7.5, so it reaches from
    // 87.5 to 102.5, between the frame and the dashed border at 120.5.
    const QPointF plus(r.center().x(), frame.bottom() + r.height() * 0.16);
    const double arm = r.width() * 0.06;
    p.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(plus - QPointF(arm, 0), plus + QPointF(arm, 0));
    p.drawLine(plus - QPointF(0, arm), plus + QPointF(0, arm));
}

// A small round delete mark that sits on the picture's corner.
void deleteMark(QPainter& p, const QRectF& r, int state)
{
    // These fills are partly transparent, so whatever lies behind the mark shows through a little;
    // 210 of 255 is about 82% opaque.
    static const QColor fills[4] = {QColor(30, 29, 37, 210), QColor(200, 60, 70, 230), QColor(150, 40, 50, 240),
                                    QColor(60, 59, 72, 200)};
    // The disc is smaller than its frame: at 31 by 31 it is 20 across, with a margin of 5.5 pixels
    // on each side that stays unpainted.
    const QRectF ball = r.adjusted(5.5, 5.5, -5.5, -5.5);
    p.setPen(QPen(QColor(214, 214, 214, 160), 1));
    p.setBrush(fills[qBound(0, state, 3)]);
    p.drawEllipse(ball);
    // Cutting 30% from each side leaves the middle 40% for the cross, which is 8 by 8 pixels in a
    // 20-pixel disc.
    const QRectF x = ball.adjusted(ball.width() * 0.3, ball.height() * 0.3, -ball.width() * 0.3, -ball.height() * 0.3);
    p.setPen(QPen(state == 3 ? QColor(105, 104, 119) : Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
}

// The font button of the watermark page: a face with a stroked "A" over a bar.
void textFontFace(QPainter& p, const QRectF& r, int state)
{
    SkinPaint::buttonFace(p, r.adjusted(0.5, 0.5, -0.5, -0.5), state, 3);
    const QColor c = glyph(state);
    // The letter's width is taken from the frame's height, so a wider button does not stretch it.
    // At 31 by 23 the box is 12.88 by 11.5 with its top at 4.6, and the bar below the letter
    // covers y 18.4 to 20.4.
    const QRectF g(r.center().x() - r.height() * 0.28, r.top() + r.height() * 0.2, r.height() * 0.56, r.height() * 0.5);
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << g.bottomLeft() << QPointF(g.center().x(), g.top()) << g.bottomRight());
    // At 62% of the way down, the legs stand at 19% and 81% of the width, while the crossbar runs
    // from 25% to 75%. The gap of about 0.8 pixel at each end is bridged by the round caps of the
    // 1.6 pen.
    p.drawLine(QPointF(g.left() + g.width() * 0.25, g.top() + g.height() * 0.62),
               QPointF(g.right() - g.width() * 0.25, g.top() + g.height() * 0.62));
    p.setPen(Qt::NoPen);
    p.setBrush(state == 3 ? c : QColor(146, 52, 255));
    p.drawRect(QRectF(g.left() - 1, g.bottom() + r.height() * 0.1, g.width() + 2, 2));
}

// An icon button of the editor's bars: a flat face lit on hover and press,
// the glyph drawn in the state's text colour.
using Glyph = void (*)(QPainter&, const QRectF&, const QColor&);

// Glyph is a plain function pointer, so a lambda passed as draw must not capture anything. That is
// why the glyphs with a direction flag are wrapped in small lambdas that write the flag out. The
// painter keeps its own copy of the pointer and can run long after this function has returned.
SkinImage iconButton(const char* name, QSize size, Glyph draw)
{
    return {skin(name), SkinImage::StateStrip, size, [draw](QPainter& p, const QRectF& r, int state) {
                // The normal and disabled faces have zero alpha, so in those states the strip
                // shows the glyph alone on a clear ground.
                static const QColor faces[4] = {QColor(0, 0, 0, 0), QColor(86, 85, 115), QColor(60, 59, 80),
                                                QColor(0, 0, 0, 0)};
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(faces[qBound(0, state, 3)]);
                p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
                // The glyph's box is a centred square sized by the shorter side: 13.44 pixels in a
                // 24 by 24 frame and 6.72 in one of 12 by 24. The glyph functions can therefore
                // place their parts as shares of the box.
                const qreal side = qMin(r.width(), r.height()) * 0.56;
                draw(p, QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side), glyph(state));
            }};
}

// iconButton() leaves the face's brush on the painter, which is fully transparent in the normal
// state. A filled glyph has to call this before its first shape, or it would be painted in the
// face colour.
void fill(QPainter& p, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

void playGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    fill(p, c);
    p.drawPolygon(QPolygonF() << b.topLeft() + QPointF(b.width() * 0.15, 0) << QPointF(b.right(), b.center().y())
                              << b.bottomLeft() + QPointF(b.width() * 0.15, 0));
}

void pauseGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    fill(p, c);
    // The bars cover 10% to 40% and 60% to 90% of the width, which leaves equal margins and a gap
    // of 20%.
    p.drawRect(QRectF(b.left() + b.width() * 0.1, b.top(), b.width() * 0.3, b.height()));
    p.drawRect(QRectF(b.left() + b.width() * 0.6, b.top(), b.width() * 0.3, b.height()));
}

void stopGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    fill(p, c);
    p.drawRect(b.adjusted(b.width() * 0.1, b.height() * 0.1, -b.width() * 0.1, -b.height() * 0.1));
}

void cameraGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    fill(p, c);
    p.drawRoundedRect(QRectF(b.left(), b.top() + b.height() * 0.25, b.width(), b.height() * 0.7), 2, 2);
    // The hump covers 10% to 30% of the height and the body starts at 25%, so they overlap and no
    // seam shows between them.
    p.drawRect(QRectF(b.left() + b.width() * 0.3, b.top() + b.height() * 0.1, b.width() * 0.4, b.height() * 0.2));
    // The lens has one fixed dark colour in each state; body and hump alone follow the state. Its
    // centre at 60% of the height is the middle of the body, which spans 25% to 95%.
    p.setBrush(QColor(40, 39, 50));
    const qreal d = b.width() * 0.42;
    p.drawEllipse(QRectF(b.center().x() - d / 2, b.top() + b.height() * 0.6 - d / 2, d, d));
}

void menuGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    // No fill() is needed first, because triangle() sets both pen and brush.
    triangle(p,
             QRectF(b.left() + b.width() * 0.2, b.center().y() - b.height() * 0.15, b.width() * 0.6, b.height() * 0.3),
             false, c);
}

void stepGlyph(QPainter& p, const QRectF& b, const QColor& c, bool forward)
{
    fill(p, c);
    // The triangle's tip stops one and a half bars from the edge, so half a bar stays clear
    // between them. In a 13.44-pixel box the bar is about 2.4 wide and the gap about 1.2. The two
    // branches mirror each other, with the bar on the side the tip points to.
    const qreal bar = b.width() * 0.18;
    QPolygonF t;
    if (forward) {
        p.drawRect(QRectF(b.right() - bar, b.top(), bar, b.height()));
        t << b.topLeft() << QPointF(b.right() - bar * 1.5, b.center().y()) << b.bottomLeft();
    } else {
        p.drawRect(QRectF(b.left(), b.top(), bar, b.height()));
        t << b.topRight() << QPointF(b.left() + bar * 1.5, b.center().y()) << b.bottomRight();
    }
    p.drawPolygon(t);
}

void sectionPlayGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    fill(p, c);
    // A 12% bar stands at either side with the triangle between them, from 30% to 75% of the
    // width, so it touches neither.
    p.drawRect(QRectF(b.left(), b.top(), b.width() * 0.12, b.height()));
    p.drawRect(QRectF(b.right() - b.width() * 0.12, b.top(), b.width() * 0.12, b.height()));
    p.drawPolygon(QPolygonF() << QPointF(b.left() + b.width() * 0.3, b.top() + b.height() * 0.2)
                              << QPointF(b.right() - b.width() * 0.25, b.center().y())
                              << QPointF(b.left() + b.width() * 0.3, b.bottom() - b.height() * 0.2));
}

void scissorsGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    const qreal d = b.width() * 0.34;
    p.drawEllipse(QRectF(b.left(), b.bottom() - d, d, d));
    p.drawEllipse(QRectF(b.right() - d, b.bottom() - d, d, d));
    // Each blade starts on the rim of its ring: the start lies 0.3 d across and 0.4 d up from the
    // ring's centre, which is 0.5 d away, exactly the radius. Each one ends near the opposite top
    // corner, so the blades cross.
    p.drawLine(QPointF(b.left() + d * 0.8, b.bottom() - d * 0.9), QPointF(b.right() - b.width() * 0.15, b.top()));
    p.drawLine(QPointF(b.right() - d * 0.8, b.bottom() - d * 0.9), QPointF(b.left() + b.width() * 0.15, b.top()));
}

void resetGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 100 degrees, just left of the top, and sweeps 290 degrees to 390, that is 30,
    // leaving a gap of 70 degrees at the upper right.
    p.drawArc(b.adjusted(1, 1, -1, -1), 100 * 16, 290 * 16);
    // The arrow head sits at the gap's edge near the top. It comes last because triangle() removes
    // the pen that the arc needs.
    triangle(p, QRectF(b.center().x() - 1, b.top() - 1, b.width() * 0.32, b.height() * 0.32), true, c);
}

void fileStepGlyph(QPainter& p, const QRectF& b, const QColor& c, bool next)
{
    // Unlike stepGlyph(), this triangle has no bar and fills the whole box.
    fill(p, c);
    QPolygonF t;
    if (next)
        t << b.topLeft() << QPointF(b.right(), b.center().y()) << b.bottomLeft();
    else
        t << b.topRight() << QPointF(b.left(), b.center().y()) << b.bottomRight();
    p.drawPolygon(t);
}

// The editor window's frame: a title strip over the body and a bottom strip for OK and Cancel.
void editorFrame(QPainter& p, const QRectF& r)
{
    SkinPaint::panel(p, r, 0, 47, 50);
}

} // namespace

// Builds the table in one list: each entry gives the resource path, the kind of image, a size and
// the function that paints it. Nothing is drawn here; the painters are only stored, so whatever
// they use later must be captured by value or be static.
SKIN_AREA(editor)
{
    std::vector<SkinImage> images;

    images.push_back(
        {skin("btn_common.png"), SkinImage::StateStrip, QSize(40, 24), [](QPainter& p, const QRectF& r, int state) {
             SkinPaint::buttonFace(p, r.adjusted(0.5, 0.5, -0.5, -0.5), state, 4);
         }});
    images.push_back({skin("tab_btn_bg_image.png"), SkinImage::StateStrip, QSize(40, 25),
                      [](QPainter& p, const QRectF& r, int state) { tab(p, r, state); }});

    images.push_back({skin("edit_background.png"), SkinImage::NineGrid, QSize(36, 24),
                      [](QPainter& p, const QRectF& r, int) { field(p, r); }});
    images.push_back({skin("spinBox_bg.png"), SkinImage::NineGrid, QSize(36, 22),
                      [](QPainter& p, const QRectF& r, int) { field(p, r); }});
    images.push_back({skin("cbb_trigonometric.png"), SkinImage::StateStrip, QSize(20, 24),
                      [](QPainter& p, const QRectF& r, int state) {
                          // With a 20 by 24 frame the arrow covers x 6 to 14 and y 10 to 14.5. The
                          // offsets across are fixed, so a change of the frame's width would leave
                          // it off centre.
                          triangle(p, QRectF(r.left() + 6, r.center().y() - 2, 8, 4.5), false, glyph(state));
                      }});
    // One painter serves both arrows. It captures up by value because the loop variable is gone by
    // the time the painter runs.
    for (bool up : {true, false}) {
        images.push_back({skin(up ? "spinBox_up.png" : "spinBox_down.png"), SkinImage::StateStrip, QSize(14, 11),
                          [up](QPainter& p, const QRectF& r, int state) {
                              triangle(p, QRectF(r.center().x() - 3, r.center().y() - 1.5, 6, 3.5), up, glyph(state));
                          }});
    }

    // Sliders: a 6-pixel track, its fill and a round handle.
    images.push_back({skin("slider_bottom.png"), SkinImage::Icon, QSize(40, 6), [](QPainter& p, const QRectF& r, int) {
                          p.setPen(QPen(QColor(24, 23, 30), 1));
                          p.setBrush(kTrack);
                          // The path is 5 pixels high in a 6-pixel frame, so a radius of 2.5 turns
                          // both ends into half circles.
                          p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
                      }});
    images.push_back({skin("slider_top.png"), SkinImage::Icon, QSize(40, 6), [](QPainter& p, const QRectF& r, int) {
                          // The gradient's end points are taken from the frame's own corners, so
                          // light lies at the top and dark at the bottom wherever the frame is
                          // placed.
                          QLinearGradient g(r.topLeft(), r.bottomLeft());
                          g.setColorAt(0, QColor(176, 110, 255));
                          g.setColorAt(1, QColor(120, 40, 210));
                          p.setPen(Qt::NoPen);
                          p.setBrush(g);
                          p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
                      }});
    images.push_back(
        {skin("slider_image.png"), SkinImage::StateStrip, QSize(12, 12), [](QPainter& p, const QRectF& r, int state) {
             static const QColor fills[4] = {QColor(214, 214, 224), Qt::white, QColor(190, 160, 255),
                                             QColor(90, 89, 104)};
             p.setPen(QPen(QColor(24, 23, 30), 1));
             p.setBrush(fills[qBound(0, state, 3)]);
             // The circle runs from 1 to 11 in a 12-pixel frame and its stroke reaches 0.5 and
             // 11.5, so the outline is not cut at the frame's edge.
             p.drawEllipse(r.adjusted(1, 1, -1, -1));
         }});

    // Trim slider handles.
    images.push_back({skin("btn_silder_start.png"), SkinImage::StateStrip, QSize(10, 26),
                      [](QPainter& p, const QRectF& r, int state) { trimHandle(p, r, state, true); }});
    images.push_back({skin("btn_silder_end.png"), SkinImage::StateStrip, QSize(10, 26),
                      [](QPainter& p, const QRectF& r, int state) { trimHandle(p, r, state, false); }});
    images.push_back({skin("btn_silder_proess.png"), SkinImage::StateStrip, QSize(12, 30),
                      [](QPainter& p, const QRectF& r, int state) { playHandle(p, r, state); }});

    // Check marks, one frame each.
    images.push_back({skin("Edit_selections_yes.png"), SkinImage::Icon, QSize(14, 14),
                      [](QPainter& p, const QRectF& r, int) { box(p, r, true, true); }});
    images.push_back({skin("Edit_selections_no.png"), SkinImage::Icon, QSize(14, 14),
                      [](QPainter& p, const QRectF& r, int) { box(p, r, true, false); }});
    images.push_back({skin("btn_check_on.png"), SkinImage::Icon, QSize(14, 14),
                      [](QPainter& p, const QRectF& r, int) { box(p, r, false, true); }});
    images.push_back({skin("btn_check_off.png"), SkinImage::Icon, QSize(14, 14),
                      [](QPainter& p, const QRectF& r, int) { box(p, r, false, false); }});

    images.push_back({skin("normal.png"), SkinImage::Icon, QSize(88, 60),
                      [](QPainter& p, const QRectF& r, int) { coverPlaceholder(p, r); }});

    // The small dialogs: a panel with a 36-pixel title strip.
    images.push_back({skin("bg_3.png"), SkinImage::NineGrid, QSize(420, 210),
                      [](QPainter& p, const QRectF& r, int) { SkinPaint::panel(p, r, 0, 36, 0); }});
    // The three title-bar lights share one painter and differ in colour and glyph number: 0 cross,
    // 1 bar, 2 plus.
    images.push_back(
        {skin("btn_close_c.png"), SkinImage::StateStrip, QSize(12, 12),
         [](QPainter& p, const QRectF& r, int state) { titleLight(p, r, state, QColor(236, 96, 90), 0); }});
    images.push_back(
        {skin("btn_min.png"), SkinImage::StateStrip, QSize(12, 12),
         [](QPainter& p, const QRectF& r, int state) { titleLight(p, r, state, QColor(232, 190, 72), 1); }});
    images.push_back(
        {skin("btn_max.png"), SkinImage::StateStrip, QSize(12, 12),
         [](QPainter& p, const QRectF& r, int state) { titleLight(p, r, state, QColor(98, 196, 84), 2); }});
    images.push_back({skin("btn_family.png"), SkinImage::StateStrip, QSize(24, 24),
                      [](QPainter& p, const QRectF& r, int state) { folderIcon(p, r, state); }});
    images.push_back({skin("add_watermark_image.png"), SkinImage::StateStrip, QSize(125, 125),
                      [](QPainter& p, const QRectF& r, int state) { addImageFace(p, r, state); }});
    images.push_back({skin("delete_watermark_image.png"), SkinImage::StateStrip, QSize(31, 31),
                      [](QPainter& p, const QRectF& r, int state) { deleteMark(p, r, state); }});
    images.push_back({skin("btn_text_font.png"), SkinImage::StateStrip, QSize(31, 23),
                      [](QPainter& p, const QRectF& r, int state) { textFontFace(p, r, state); }});
    // The editor window and its trim page and player bar.
    images.push_back({skin("background.png"), SkinImage::NineGrid, QSize(826, 546),
                      [](QPainter& p, const QRectF& r, int) { editorFrame(p, r); }});
    images.push_back(iconButton("btn_next.png", QSize(24, 24),
                                [](QPainter& p, const QRectF& b, const QColor& c) { fileStepGlyph(p, b, c, true); }));
    images.push_back(iconButton("btn_previous.png", QSize(24, 24),
                                [](QPainter& p, const QRectF& b, const QColor& c) { fileStepGlyph(p, b, c, false); }));
    images.push_back(iconButton("btn_snapshot.png", QSize(24, 24), cameraGlyph));
    // This frame is half as wide as the others in the group, so iconButton() gives its arrow a box
    // of 6.72 pixels instead of 13.44.
    images.push_back(iconButton("btn_snapshot_menu.png", QSize(12, 24), menuGlyph));
    images.push_back(iconButton("btn_trimstartset.png", QSize(24, 24),
                                [](QPainter& p, const QRectF& b, const QColor& c) { stepGlyph(p, b, c, false); }));
    images.push_back(iconButton("btn_trimendset.png", QSize(24, 24),
                                [](QPainter& p, const QRectF& b, const QColor& c) { stepGlyph(p, b, c, true); }));
    images.push_back(iconButton("btn_trimplay.png", QSize(24, 24), sectionPlayGlyph));
    // This name and the next differ just in the case of one letter. Both use the same size and
    // glyph, so either spelling yields the same picture; a change to one belongs in the other as
    // well.
    images.push_back(iconButton("btn_Pause.png", QSize(24, 24), pauseGlyph));
    images.push_back(iconButton("btn_pause.png", QSize(24, 24), pauseGlyph));
    images.push_back(iconButton("btn_play.png", QSize(24, 24), playGlyph));
    images.push_back(iconButton("btn_stop.png", QSize(24, 24), stopGlyph));
    images.push_back(iconButton("btn_trim.png", QSize(24, 24), scissorsGlyph));
    images.push_back(iconButton("btn_reset.png", QSize(24, 24), resetGlyph));
    images.push_back(
        {skin("slider_play_bottom.png"), SkinImage::Icon, QSize(40, 6), [](QPainter& p, const QRectF& r, int) {
             p.setPen(QPen(QColor(24, 23, 30), 1));
             p.setBrush(kTrack);
             p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
         }});
    images.push_back(
        {skin("slider_play_top.png"), SkinImage::Icon, QSize(40, 6), [](QPainter& p, const QRectF& r, int) {
             // The filled part has no outline, unlike the track before it, but uses the same size,
             // inset and radius, so the two shapes match when laid over each other.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(146, 96, 255));
             p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
         }});
    return images;
}
