// Skin images of toolkit B's controls: check boxes and radio buttons, fields,
// combo boxes, progress bars and sliders, spin buttons.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>

namespace {

// Builds the image list for toolkit B's marks, fields, bars and step buttons from a few shape
// helpers. States are shown in two ways: check and radio images hold an enabled and a disabled
// half side by side in one picture, while StateStrip entries have a painter that is handed a state
// number and draws one look per call. The helpers sit in an unnamed namespace, so field and
// glyphColour can share names with toolkit A's helpers and still differ in colours and arguments.
const QColor kFieldFill(30, 29, 37);
const QColor kFieldBorder(72, 70, 88);
// Mark colours of the enabled half only; markPair has its own literals for the disabled half,
// which need changing along with these.
const QColor kMarkFill(112, 108, 170);
const QColor kMarkBorder(140, 136, 196);

// A box of a check box or radio button: enabled look on the left half,
// disabled look on the right.
void markPair(QPainter& p, const QRectF& r, bool round, int mark)
{
    for (int half = 0; half < 2; ++half) {
        const bool disabled = half == 1;
        // Each half is inset by 1.5 on its own. For a 28 by 14 image the boxes run from 1.5 to
        // 12.5 and from 15.5 to 26.5, both 11 by 11, so the gap between them is 3 and neither
        // border reaches into the other half.
        const QRectF box =
            QRectF(r.left() + half * r.width() / 2, r.top(), r.width() / 2, r.height()).adjusted(1.5, 1.5, -1.5, -1.5);
        // mark is 0 for empty, 1 for a tick or, when round, a dot, and 2 for a dash. Both non-zero
        // marks share the filled colours.
        const bool filled = mark != 0;
        QColor fill = filled ? kMarkFill : kFieldFill;
        QColor border = filled ? kMarkBorder : QColor(120, 118, 140);
        if (disabled) {
            fill = filled ? QColor(70, 68, 92) : QColor(44, 43, 54);
            border = QColor(78, 77, 92);
        }
        p.setPen(QPen(border, 1));
        p.setBrush(fill);
        if (round)
            p.drawEllipse(box);
        else
            p.drawRoundedRect(box, 2.5, 2.5);
        const QColor glyph = disabled ? QColor(150, 148, 168) : Qt::white;
        if (mark == 1 && round) {
            // Dropping the pen keeps the border colour off the dot. The radii are a fifth of the
            // box, so the dot is 4.4 across in an 11-wide ring.
            p.setPen(Qt::NoPen);
            p.setBrush(glyph);
            p.drawEllipse(box.center(), box.width() / 5, box.height() / 5);
        } else if (mark == 1) {
            SkinPaint::tick(p, box.adjusted(2.5, 3, -2.5, -3), glyph, 1.6);
        } else if (mark == 2) {
            // fillRect ignores pen and brush, so the border pen set above does no harm here. In an
            // 11-wide box the dash is 5 long and 1.6 high, centred vertically.
            p.fillRect(QRectF(box.left() + 3, box.center().y() - 0.8, box.width() - 6, 1.6), glyph);
        }
    }
}

// A field: dark inset rectangle with a thin border.
void field(QPainter& p, const QRectF& r, const QColor& border)
{
    p.setPen(QPen(border, 1));
    p.setBrush(kFieldFill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// A small triangle pointing down (or up) in the box.
void triangle(QPainter& p, const QRectF& box, bool up, const QColor& colour)
{
    // Unlike toolkit A's arrow, this triangle fills the whole height of its box, so callers pass a
    // flat box. drawPolygon closes the shape itself.
    QPolygonF t;
    if (up)
        t << QPointF(box.left(), box.bottom()) << QPointF(box.center().x(), box.top()) << box.bottomRight();
    else
        t << box.topLeft() << QPointF(box.right(), box.top()) << QPointF(box.center().x(), box.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(t);
}

// State 2 is a dark glyph, reached only through stepButton, which paints a face behind it.
QColor glyphColour(int state)
{
    switch (state) {
    case 1:
        return Qt::white;
    case 2:
        return QColor(53, 52, 64);
    case 3:
        return SkinPaint::disabledText();
    default:
        return SkinPaint::text();
    }
}

// A step button of a spin box: the right part of the field with a divider.
void stepButton(QPainter& p, const QRectF& r, int state, bool up)
{
    const SkinPaint::ButtonColours c = SkinPaint::buttonColours(state);
    p.setPen(Qt::NoPen);
    // State 0 has its own fill near the field's colours; the other states borrow the lower colour
    // of SkinPaint's button face and follow any change to it.
    p.setBrush(state == 0 ? QColor(52, 51, 64) : c.bottom);
    // The side facing the other button has no inset: the upper one runs down to its bottom edge
    // and the lower one starts at its top, so no gap shows when they are stacked.
    p.drawRoundedRect(r.adjusted(0.5, up ? 0.5 : 0, -0.5, up ? 0 : -0.5), 2, 2);
    const QRectF box(r.center().x() - 3, r.center().y() - 1.5, 6, 3.5);
    triangle(p, box, up, glyphColour(state));
}

} // namespace

SKIN_AREA(toolkit_b_controls)
{
    std::vector<SkinImage> images;

    // Check boxes and radio buttons: 14 by 14 boxes, enabled and disabled side by side.
    images.push_back({"/image/Common_bg/check_off.png", SkinImage::Icon, QSize(28, 14),
                      [](QPainter& p, const QRectF& r, int) { markPair(p, r, false, 0); }});
    images.push_back({"/image/Common_bg/check_on.png", SkinImage::Icon, QSize(28, 14),
                      [](QPainter& p, const QRectF& r, int) { markPair(p, r, false, 1); }});
    images.push_back({"/image/Common_bg/check_part.png", SkinImage::Icon, QSize(28, 14),
                      [](QPainter& p, const QRectF& r, int) { markPair(p, r, false, 2); }});
    // Menu marks: one frame each, drawn in the menu's check column.
    images.push_back(
        {"/image/Common_bg/menu_check_off.png", SkinImage::Icon, QSize(14, 14), [](QPainter& p, const QRectF& r, int) {
             // Passing twice the width makes the enabled half fill the 14 by 14 image. The
             // disabled half lands at x = 14 to 28, beyond r, so this relies on the picture ending
             // at r's right edge.
             markPair(p, QRectF(r.left(), r.top(), 2 * r.width(), r.height()), false, 0);
         }});
    images.push_back(
        {"/image/Common_bg/menu_check_on.png", SkinImage::Icon, QSize(14, 14), [](QPainter& p, const QRectF& r, int) {
             markPair(p, QRectF(r.left(), r.top(), 2 * r.width(), r.height()), false, 1);
         }});
    images.push_back({"/image/Common_bg/radio_off.png", SkinImage::Icon, QSize(28, 14),
                      [](QPainter& p, const QRectF& r, int) { markPair(p, r, true, 0); }});
    images.push_back({"/image/Common_bg/radio_on.png", SkinImage::Icon, QSize(28, 14),
                      [](QPainter& p, const QRectF& r, int) { markPair(p, r, true, 1); }});

    // Text fields, nine-grid stretched.
    images.push_back({"/image/Common_bg/edit.png", SkinImage::NineGrid, QSize(36, 24),
                      [](QPainter& p, const QRectF& r, int) { field(p, r, kFieldBorder); }});
    images.push_back(
        {"/image/Common_bg/search_ico.png", SkinImage::Icon, QSize(14, 14), [](QPainter& p, const QRectF& r, int) {
             p.setPen(QPen(SkinPaint::text(), 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(r.left() + 2, r.top() + 2, 7, 7));
             // The handle starts at 8.2, just past the circle's outline at about 8.0 on the
             // diagonal and still within its 1.5 stroke, so the two join without a gap.
             p.drawLine(QPointF(r.left() + 8.2, r.top() + 8.2), QPointF(r.right() - 2, r.bottom() - 2));
         }});

    // Combo box: a field that lights up like a button, and its drop-down arrow.
    images.push_back({"/image/Common_bg/cmb_common.png", SkinImage::StateStrip, QSize(36, 24),
                      [](QPainter& p, const QRectF& r, int state) {
                          static const QColor borders[4] = {kFieldBorder, QColor(128, 126, 166), QColor(150, 146, 200),
                                                            QColor(56, 55, 68)};
                          // qBound keeps the index inside the four borders: -1 uses entry 0 and 7
                          // uses entry 3. Only the border changes with the state; the fill stays
                          // the same.
                          field(p, r, borders[qBound(0, state, 3)]);
                      }});
    images.push_back({"/image/Common_bg/btn_arrow.png", SkinImage::StateStrip, QSize(12, 12),
                      [](QPainter& p, const QRectF& r, int state) {
                          // This image has no face of its own, so state 2 borrows the white of
                          // state 1 instead of the dark glyph made for step buttons.
                          triangle(p, QRectF(r.left() + 2.5, r.top() + 4.5, 7, 4), false,
                                   glyphColour(state == 2 ? 1 : state));
                      }});

    // Progress bar and slider: an 8-pixel rounded track, its fill and a round handle.
    images.push_back(
        {"/image/Common_bg/progress_bg.png", SkinImage::Icon, QSize(40, 8), [](QPainter& p, const QRectF& r, int) {
             p.setPen(QPen(QColor(24, 23, 30), 1));
             p.setBrush(QColor(36, 35, 44));
             // The inset leaves a height of 7, and 3.5 is half of that, which makes the ends half
             // circles. A new image height needs a new radius here and in progress_fill.
             p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
         }});
    images.push_back(
        {"/image/Common_bg/progress_fill.png", SkinImage::Icon, QSize(40, 8), [](QPainter& p, const QRectF& r, int) {
             QLinearGradient g(r.topLeft(), r.bottomLeft());
             g.setColorAt(0, QColor(150, 146, 214));
             g.setColorAt(1, QColor(104, 100, 170));
             p.setPen(Qt::NoPen);
             p.setBrush(g);
             // Uses the track's geometry so that the rounded ends line up when one is laid over
             // the other.
             p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
         }});
    images.push_back({"/image/Common_bg/slider_handle.png", SkinImage::StateStrip, QSize(14, 14),
                      [](QPainter& p, const QRectF& r, int state) {
                          static const QColor fills[4] = {QColor(214, 214, 224), Qt::white, QColor(180, 176, 220),
                                                          QColor(90, 89, 104)};
                          p.setPen(QPen(QColor(24, 23, 30), 1));
                          // Clamped like the combo borders, so an odd state number cannot read
                          // past the array.
                          p.setBrush(fills[qBound(0, state, 3)]);
                          p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
                      }});

    // Spin box step buttons, 14 by 11 each, stacked at the field's right edge.
    images.push_back({"/image/Common_bg/spin_up.png", SkinImage::StateStrip, QSize(14, 11),
                      [](QPainter& p, const QRectF& r, int state) { stepButton(p, r, state, true); }});
    // Must keep the size of spin_up, since stepButton shapes the two as halves of one control.
    images.push_back({"/image/Common_bg/spin_down.png", SkinImage::StateStrip, QSize(14, 11),
                      [](QPainter& p, const QRectF& r, int state) { stepButton(p, r, state, false); }});
    return images;
}
