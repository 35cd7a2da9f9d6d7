// Skin images of toolkit A: its own badge and title icon, and the set its
// dialogs and controls are shown with.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>

namespace {

// Builds the list of images behind toolkit A's dialogs and controls, each entry pairing a resource
// path, a kind and a logical size with a function that paints it. The helpers ahead of the table
// paint one shape each into the rect they are given, and the table's lambdas call them with sizes
// and colours or draw directly. Images that vary by state pass the number down to the colour
// choices. Pen and brush stay on the painter from one shape to the next, so a shape has to set the
// ones it depends on.
QColor fieldFill(int state)
{
    switch (state) {
    case 1:
        return QColor(44, 43, 54);
    case 2:
        return QColor(30, 29, 37);
    case 3:
        return QColor(40, 39, 48);
    default:
        return QColor(36, 35, 44);
    }
}

// Pairs with fieldFill, and the two must agree on state numbers. State 2 takes the shared accent
// colour, so it follows SkinPaint, while the other borders are fixed here. Unknown states get the
// look of state 0.
QColor fieldBorder(int state)
{
    switch (state) {
    case 1:
        return QColor(128, 126, 166);
    case 2:
        return SkinPaint::accent();
    case 3:
        return QColor(52, 51, 62);
    default:
        return QColor(72, 71, 88);
    }
}

// Colour of the arrows and title button glyphs. States 0 and 3 come from SkinPaint's text colours,
// so the glyphs match text drawn with them.
QColor glyphColour(int state)
{
    switch (state) {
    case 1:
        return Qt::white;
    case 2:
        return QColor(190, 188, 210);
    case 3:
        return SkinPaint::disabledText();
    default:
        return SkinPaint::text();
    }
}

void field(QPainter& p, const QRectF& r, int state)
{
    p.setPen(QPen(fieldBorder(state), 1));
    p.setBrush(fieldFill(state));
    // A pen 1 wide is centred on the outline, so the half-pixel inset puts the border on whole
    // pixels inside r: the left edge at 0.5 covers 0 to 1. Without it half the border would fall
    // outside r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// A small triangle pointing up (or down) centred in the box.
void arrow(QPainter& p, const QRectF& box, bool up, const QColor& colour)
{
    const QPointF c = box.center();
    // w and h are half the box. The triangle spans the full width but only h in height, from h / 2
    // above the centre to h / 2 below: an 8 by 8 box gives a triangle 8 wide and 4 high.
    const qreal w = box.width() / 2, h = box.height() / 2;
    QPainterPath path;
    if (up) {
        path.moveTo(c.x() - w, c.y() + h / 2);
        path.lineTo(c.x() + w, c.y() + h / 2);
        path.lineTo(c.x(), c.y() - h / 2);
    } else {
        path.moveTo(c.x() - w, c.y() - h / 2);
        path.lineTo(c.x() + w, c.y() - h / 2);
        path.lineTo(c.x(), c.y() + h / 2);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// Paints the disc first and the glyph over it; states 0 and 3 have no disc. The glyph is a plain
// function pointer, so only lambdas without captures can be passed, and all they need must come in
// as arguments.
void titleButton(QPainter& p, const QRectF& r, int state, void (*glyph)(QPainter&, const QRectF&, const QColor&))
{
    const QRectF disc = r.adjusted(1, 1, -1, -1);
    if (state == 1)
        SkinPaint::roundBadge(p, disc, SkinPaint::accent());
    else if (state == 2)
        SkinPaint::roundBadge(p, disc, QColor(60, 59, 82));
    // States 1 and 2 both use the white of state 1, since the disc already tells them apart. A 16
    // by 16 button leaves the glyph a 6 by 6 box, from 5 to 11.
    glyph(p, r.adjusted(5, 5, -5, -5), glyphColour(state == 3 ? 3 : (state == 0 ? 0 : 1)));
}

void checkBox(QPainter& p, const QRectF& r, bool on)
{
    // The 1.5 inset leaves a clear pixel around the border: in 16 by 16 the box runs from 1.5 to
    // 14.5 and the pen covers 1 to 2 on the left. radio uses the same inset, so both marks are
    // equally large.
    const QRectF box = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(on ? QColor(128, 126, 166) : QColor(100, 99, 120), 1));
    p.setBrush(on ? SkinPaint::accent() : QColor(36, 35, 44));
    p.drawRoundedRect(box, 2.5, 2.5);
    // The tick gets what is left inside the box, 7 by 6 for a 16 by 16 image.
    if (on)
        SkinPaint::tick(p, box.adjusted(3, 3.5, -3, -3.5), Qt::white, 1.8);
}

void radio(QPainter& p, const QRectF& r, bool on)
{
    const QRectF ring = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(on ? QColor(128, 126, 166) : QColor(100, 99, 120), 1));
    p.setBrush(QColor(36, 35, 44));
    p.drawEllipse(ring);
    if (on) {
        // The pen has to go, or the dot would get the ring's outline and grow by it. The dot is 6
        // across in a 13-wide ring.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 212, 230));
        p.drawEllipse(ring.adjusted(3.5, 3.5, -3.5, -3.5));
    }
}

void bar(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    // The gradient is anchored to r's own corners, so it spans the bar's height wherever r lies.
    // With no pen, the bar can fill r without an inset.
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // A radius of half the height makes the ends half circles, 3 for a bar 6 high.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void knob(QPainter& p, const QRectF& r, int state)
{
    // State 0 and unknown states share the last colour. The disc is 1 smaller than r on each side,
    // so 12 across in a 14 by 14 image.
    const QColor fill = state == 1 ? QColor(236, 235, 245)
        : state == 2               ? QColor(190, 188, 210)
        : state == 3               ? QColor(90, 89, 104)
                                   : QColor(214, 214, 214);
    SkinPaint::roundBadge(p, r.adjusted(1, 1, -1, -1), fill);
}

// A trim handle: a narrow rounded tab with a grip line.
void trimHandle(QPainter& p, const QRectF& r, int state, const QColor& base)
{
    // States 1 and 2 are derived from base, so a new handle needs just one colour. For base 214,
    // lighter(125) would give 267 and stops at white, while darker(120) gives about 178. State 3
    // ignores base, which makes all handles look alike in that state.
    const QColor fill = state == 1 ? base.lighter(125)
        : state == 2               ? base.darker(120)
        : state == 3               ? QColor(70, 69, 82)
                                   : base;
    // The outline is taken from the chosen fill, not from base, so it changes with the state too.
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(1.5, 0.5, -1.5, -0.5), 2, 2);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    // The grip line stops 6 short of both ends, from 6 to 18 in a handle 24 high. A handle of 12
    // or less would have no room for it.
    p.drawLine(QPointF(r.center().x(), r.top() + 6), QPointF(r.center().x(), r.bottom() - 6));
}

} // namespace

// Painters of Icon and NineGrid entries leave the state argument unnamed because they have one
// look; StateStrip painters use it. Coordinates are in logical pixels of the listed size, so
// changing a size means checking the fixed insets in its painter.
SKIN_AREA(toolkit_a)
{
    std::vector<SkinImage> images;

    // Count badge of the counting text button.
    images.push_back(
        {"/image/Common_bg/btn_count.png", SkinImage::Icon, QSize(20, 20), [](QPainter& p, const QRectF& r, int) {
             SkinPaint::roundBadge(p, r.adjusted(1, 1, -1, -1), QColor(238, 122, 36));
         }});

    // Title icon of the toolkit's message dialog.
    images.push_back({"/pic/msg_title_icon.png", SkinImage::Icon, QSize(20, 20), [](QPainter& p, const QRectF& r, int) {
                          p.setPen(Qt::NoPen);
                          p.setBrush(SkinPaint::accent());
                          p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 4, 4);
                          QPainterPath play;
                          // The triangle reaches 3 left and 5 right of the centre. In 20 by 20 its
                          // corners are (7, 5), (15, 10) and (7, 15), whose average x is about
                          // 9.7, so it looks centred although its box is not.
                          play.moveTo(r.center().x() - 3, r.center().y() - 5);
                          play.lineTo(r.center().x() + 5, r.center().y());
                          play.lineTo(r.center().x() - 3, r.center().y() + 5);
                          play.closeSubpath();
                          p.setBrush(Qt::white);
                          p.drawPath(play);
                      }});

    // Dialog skin: shadow margin 8, title strip 30, button bar 50.
    images.push_back({"/image/ToolkitA/bg_dialog.png", SkinImage::NineGrid, QSize(240, 200),
                      [](QPainter& p, const QRectF& r, int) { SkinPaint::panel(p, r, 8, 30, 50); }});

    images.push_back({"/image/ToolkitA/btn_text.png", SkinImage::StateStrip, QSize(80, 26),
                      [](QPainter& p, const QRectF& r, int state) { SkinPaint::buttonFace(p, r, state); }});

    images.push_back({"/image/ToolkitA/btn_close.png", SkinImage::StateStrip, QSize(16, 16),
                      [](QPainter& p, const QRectF& r, int state) {
                          titleButton(p, r, state, [](QPainter& q, const QRectF& box, const QColor& c) {
                              SkinPaint::cross(q, box, c, 1.6);
                          });
                      }});
    images.push_back({"/image/ToolkitA/btn_min.png", SkinImage::StateStrip, QSize(16, 16),
                      [](QPainter& p, const QRectF& r, int state) {
                          titleButton(p, r, state, [](QPainter& q, const QRectF& box, const QColor& c) {
                              q.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
                              // The round caps add 0.8 at each end, so the bar is drawn slightly
                              // wider than its 6-pixel box.
                              q.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
                          });
                      }});
    images.push_back({"/image/ToolkitA/btn_max.png", SkinImage::StateStrip, QSize(16, 16),
                      [](QPainter& p, const QRectF& r, int state) {
                          titleButton(p, r, state, [](QPainter& q, const QRectF& box, const QColor& c) {
                              q.setPen(QPen(c, 1.4));
                              // Without this the square would be filled with whatever brush the
                              // painter still holds.
                              q.setBrush(Qt::NoBrush);
                              q.drawRect(box);
                          });
                      }});

    images.push_back({"/image/ToolkitA/check_on.png", SkinImage::Icon, QSize(16, 16),
                      [](QPainter& p, const QRectF& r, int) { checkBox(p, r, true); }});
    images.push_back({"/image/ToolkitA/check_off.png", SkinImage::Icon, QSize(16, 16),
                      [](QPainter& p, const QRectF& r, int) { checkBox(p, r, false); }});
    images.push_back({"/image/ToolkitA/radio_on.png", SkinImage::Icon, QSize(16, 16),
                      [](QPainter& p, const QRectF& r, int) { radio(p, r, true); }});
    images.push_back({"/image/ToolkitA/radio_off.png", SkinImage::Icon, QSize(16, 16),
                      [](QPainter& p, const QRectF& r, int) { radio(p, r, false); }});

    // Fields: 24 high so the nine-grid never stretches them vertically.
    images.push_back({"/image/ToolkitA/field.png", SkinImage::StateStrip, QSize(120, 24),
                      [](QPainter& p, const QRectF& r, int state) { field(p, r, state); }});
    images.push_back({"/image/ToolkitA/combo.png", SkinImage::StateStrip, QSize(120, 24),
                      [](QPainter& p, const QRectF& r, int state) {
                          // The field goes first because its fill would cover the divider and
                          // arrow.
                          field(p, r, state);
                          p.setPen(QPen(fieldBorder(state == 0 ? 0 : 1), 1));
                          // In a 120 by 24 image the divider stands at x = 99.5, filling one pixel
                          // column, and the arrow box spans 105 to 113. Both are measured from the
                          // right edge, so they stay put there if the width changes.
                          p.drawLine(QPointF(r.right() - 20.5, r.top() + 5), QPointF(r.right() - 20.5, r.bottom() - 5));
                          arrow(p, QRectF(r.right() - 15, r.center().y() - 4, 8, 8), false, glyphColour(state));
                      }});
    images.push_back({"/image/ToolkitA/spin_up.png", SkinImage::StateStrip, QSize(16, 11),
                      [](QPainter& p, const QRectF& r, int state) {
                          // The uneven insets give an 8 by 8 box centred at y = 6, half a pixel
                          // below the middle of the 11-high image; spin_down mirrors them and is
                          // centred at y = 5.
                          arrow(p, r.adjusted(4, 2, -4, -1), true, glyphColour(state));
                      }});
    images.push_back({"/image/ToolkitA/spin_down.png", SkinImage::StateStrip, QSize(16, 11),
                      [](QPainter& p, const QRectF& r, int state) {
                          arrow(p, r.adjusted(4, 1, -4, -2), false, glyphColour(state));
                      }});

    // Slider: groove and fill 200 by 6 with round ends, a 14-pixel knob.
    images.push_back({"/image/ToolkitA/slider_groove.png", SkinImage::Icon, QSize(200, 6),
                      [](QPainter& p, const QRectF& r, int) { bar(p, r, QColor(24, 23, 30), QColor(40, 39, 48)); }});
    // Same size and shape as the groove, so the two cover each other exactly when laid on the same
    // rect. The groove is darker at the top and looks sunk; this one is lighter at the top and
    // looks raised.
    images.push_back(
        {"/image/ToolkitA/slider_fill.png", SkinImage::Icon, QSize(200, 6),
         [](QPainter& p, const QRectF& r, int) { bar(p, r, QColor(150, 148, 200), QColor(104, 103, 150)); }});
    images.push_back({"/image/ToolkitA/slider_handle.png", SkinImage::StateStrip, QSize(14, 14),
                      [](QPainter& p, const QRectF& r, int state) { knob(p, r, state); }});

    // Trim handles and the play marker.
    images.push_back({"/image/ToolkitA/trim_start.png", SkinImage::StateStrip, QSize(10, 24),
                      [](QPainter& p, const QRectF& r, int state) { trimHandle(p, r, state, QColor(86, 150, 110)); }});
    images.push_back({"/image/ToolkitA/trim_end.png", SkinImage::StateStrip, QSize(10, 24),
                      [](QPainter& p, const QRectF& r, int state) { trimHandle(p, r, state, QColor(180, 90, 90)); }});
    images.push_back({"/image/ToolkitA/trim_play.png", SkinImage::StateStrip, QSize(10, 24),
                      [](QPainter& p, const QRectF& r, int state) { trimHandle(p, r, state, QColor(214, 214, 214)); }});

    // Arrow buttons of the scroll bar.
    images.push_back({"/image/ToolkitA/scroll_up.png", SkinImage::StateStrip, QSize(12, 12),
                      [](QPainter& p, const QRectF& r, int state) {
                          // The box is 8 by 6, which makes an arrow 8 wide and 3 high; scroll_down
                          // uses the same insets, so the pair matches.
                          arrow(p, r.adjusted(2, 3, -2, -3), true, glyphColour(state));
                      }});
    images.push_back({"/image/ToolkitA/scroll_down.png", SkinImage::StateStrip, QSize(12, 12),
                      [](QPainter& p, const QRectF& r, int state) {
                          arrow(p, r.adjusted(2, 3, -2, -3), false, glyphColour(state));
                      }});
    return images;
}
