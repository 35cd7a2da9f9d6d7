// Skin images of the application shell: the main window's background and
// buttons, and the common set the styling routines hand to every window.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

// These colours are built during static initialisation, as is the registrar further down. The
// registrar just stores a function pointer, and the painters read the colours later, once main
// asks for the images.
const QColor kFieldFill(30, 29, 37);
const QColor kFieldBorder(72, 70, 88);
const QColor kListFill(28, 27, 35);

// Hover brightens the glyph to white, pressed tints it, disabled greys it. Any other state gets
// the normal text colour.
QColor glyphColour(int state)
{
    switch (state) {
    case 1:
        return Qt::white;
    case 2:
        return QColor(190, 188, 214);
    case 3:
        return SkinPaint::disabledText();
    default:
        return SkinPaint::text();
    }
}

// A flat face that appears on hover and press: the top row's icon buttons.
void flatFace(QPainter& p, const QRectF& r, int state, qreal radius = 6)
{
    // Normal and disabled return before anything is drawn, so those frames stay transparent behind
    // the glyph.
    QColor fill;
    if (state == 1)
        fill = QColor(70, 69, 90);
    else if (state == 2)
        fill = QColor(58, 57, 76);
    else
        return;
    p.setPen(QPen(fill.lighter(125), 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// The big coloured face of Convert and Cancel.
void accentFace(QPainter& p, const QRectF& r, int state, QColor base)
{
    // The normal colours are worked out first and the other states replace them. Pressed makes the
    // top darker than the bottom, which turns the gradient round so the face looks pushed in.
    // Disabled ignores base, so faces of the same size look alike when disabled whatever their
    // colour.
    QColor top = base.lighter(118), bottom = base, border = base.lighter(140);
    if (state == 1) {
        top = base.lighter(135);
        bottom = base.lighter(115);
        border = base.lighter(160);
    } else if (state == 2) {
        top = base.darker(125);
        bottom = base.darker(110);
        border = base.lighter(110);
    } else if (state == 3) {
        top = QColor(50, 49, 60);
        bottom = QColor(46, 45, 56);
        border = QColor(60, 59, 72);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    // Nearly half the height, which gives round ends: a 36-high frame gets radius 17 on an outline
    // 35 high.
    const qreal radius = r.height() / 2 - 1;
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Draws the bordered box shared by the edit-like images. The half-pixel inset keeps the 1-wide
// border inside the frame.
void field(QPainter& p, const QRectF& r, const QColor& border, const QColor& fill = kFieldFill)
{
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

QColor fieldBorder(int state)
{
    static const QColor borders[4] = {kFieldBorder, QColor(128, 126, 166), QColor(150, 146, 200), QColor(56, 55, 68)};
    // The clamp keeps the index inside the four entries: -1 reads the normal colour and 7 the
    // disabled one.
    return borders[qBound(0, state, 3)];
}

void triangle(QPainter& p, const QRectF& box, bool up, const QColor& colour)
{
    // The y axis points down, so the upward triangle has its tip at box.top() and the downward one
    // at box.bottom(). No outline is drawn, so the shape stays within the box.
    QPolygonF t;
    if (up)
        t << QPointF(box.left(), box.bottom()) << QPointF(box.center().x(), box.top()) << box.bottomRight();
    else
        t << box.topLeft() << box.topRight() << QPointF(box.center().x(), box.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(t);
}

// Glyphs of the top row, drawn into a square box.
void filmPlus(QPainter& p, const QRectF& box, const QColor& c)
{
    // The film takes the left 78 percent of the box, leaving the right side freer for the plus
    // badge that overlaps its lower corner.
    const QRectF film(box.left(), box.top() + box.height() * 0.12, box.width() * 0.78, box.height() * 0.76);
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(film, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < 4; ++i) {
        // Spaces four holes evenly, with the first and last centred 2.5 inside the film's ends. In
        // a 32-pixel box the film is 24.32 high, so the step is 19.32 / 3 = 6.44.
        const qreal y = film.top() + 2.5 + i * (film.height() - 5) / 3.0;
        p.drawRect(QRectF(film.left() + 2, y - 1, 2, 2));
        p.drawRect(QRectF(film.right() - 4, y - 1, 2, 2));
    }
    // The badge reaches slightly past the box: with side 32 its radius is 7.68 but its centre is
    // 5.76 from the right edge, so it sticks out by 1.92, plus half the pen. A 56 by 44 frame has
    // 12 pixels free at the side and 6 below, so nothing is clipped there.
    const QPointF centre(box.right() - box.width() * 0.18, box.bottom() - box.height() * 0.2);
    const qreal radius = box.width() * 0.24;
    p.setBrush(SkinPaint::accent().lighter(150));
    // The dark outline separates the badge from the film behind it.
    p.setPen(QPen(QColor(36, 35, 44), 1.2));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(centre.x() - radius * 0.55, centre.y()), QPointF(centre.x() + radius * 0.55, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - radius * 0.55), QPointF(centre.x(), centre.y() + radius * 0.55));
}

void disc(QPainter& p, const QRectF& box, const QColor& c)
{
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.adjusted(1, 1, -1, -1));
    p.drawEllipse(box.center(), box.width() * 0.13, box.width() * 0.13);
    p.setPen(QPen(c, 1.1));
    // drawArc takes angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // two glints cover 30 to 100 degrees and, half a turn on, 210 to 280.
    p.drawArc(box.adjusted(5, 5, -5, -5), 30 * 16, 70 * 16);
    p.drawArc(box.adjusted(5, 5, -5, -5), 210 * 16, 70 * 16);
}

// The history button: a list with a tick.
void history(QPainter& p, const QRectF& box, const QColor& c)
{
    const QRectF sheet = box.adjusted(box.width() * 0.12, 0, -box.width() * 0.12, 0);
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(sheet, 2, 2);
    p.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        // The lines sit at 30, 50 and 70 percent of the height. They start at 42 percent of the
        // width to leave room for the tick beside the first one: for a 24-pixel box the tick ends
        // 7.4 from the sheet's left edge and the lines start at 7.7.
        const qreal y = sheet.top() + sheet.height() * (0.3 + 0.2 * i);
        p.drawLine(QPointF(sheet.left() + sheet.width() * 0.42, y), QPointF(sheet.right() - 3, y));
    }
    SkinPaint::tick(
        p, QRectF(sheet.left() + 3, sheet.top() + sheet.height() * 0.24, sheet.width() * 0.24, sheet.height() * 0.16),
        c, 1.4);
}

// Draws a folder outline whose raised tab covers the left part of the top edge. With open set, an
// arrow pointing up and to the right is drawn on it in a dark colour.
void folder(QPainter& p, const QRectF& box, const QColor& c, bool open)
{
    QPainterPath path;
    const qreal l = box.left(), t = box.top(), w = box.width(), h = box.height();
    path.moveTo(l, t + h * 0.15);
    path.lineTo(l + w * 0.38, t + h * 0.15);
    path.lineTo(l + w * 0.48, t + h * 0.3);
    path.lineTo(l + w, t + h * 0.3);
    path.lineTo(l + w, t + h);
    path.lineTo(l, t + h);
    path.closeSubpath();
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    p.drawPath(path);
    if (open) {
        p.setPen(QPen(QColor(36, 35, 44), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF a(l + w * 0.35, t + h * 0.82), b(l + w * 0.68, t + h * 0.5);
        p.drawLine(a, b);
        // The arrow head is two strokes from the tip, one back to the left and one down. In a 15
        // by 13 box they are 3 and 3.25 long, so the head looks even.
        p.drawLine(b, QPointF(b.x() - w * 0.2, b.y()));
        p.drawLine(b, QPointF(b.x(), b.y() + h * 0.25));
    }
}

// The square box in which a top-row glyph sits, centred in the frame.
QRectF glyphBox(const QRectF& r, qreal side)
{
    // The side is not limited to the frame, so callers pick one that fits: 32 in a 56 by 44 frame
    // puts the box at (12, 6).
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

// The glyph is a plain function pointer, so a lambda passed here must not capture anything.
void titleButton(QPainter& p, const QRectF& r, int state, void (*glyph)(QPainter&, const QRectF&, const QColor&))
{
    // The round badge appears behind the glyph on hover and press; the other states show the glyph
    // alone.
    if (state == 1 || state == 2)
        SkinPaint::roundBadge(p, r.adjusted(0.5, 0.5, -0.5, -0.5),
                              state == 1 ? SkinPaint::accent() : QColor(60, 59, 82));
    // Pressed borrows the hover colour, white, to stand out against the darker badge. In a
    // 16-pixel frame the glyph gets the square from 4.5 to 11.5, which is 7 by 7.
    glyph(p, r.adjusted(4.5, 4.5, -4.5, -4.5), glyphColour(state == 2 ? 1 : state));
}

void checkMark(QPainter& p, const QRectF& r, bool on, qreal radius)
{
    // A 14-pixel frame leaves a box of 11 by 11, and the tick below gets 6.6 by 5 inside it. The
    // on state also changes border and fill, so it does not rest on the tick alone.
    const QRectF box = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(on ? QColor(150, 146, 210) : QColor(120, 118, 140), 1));
    p.setBrush(on ? QColor(112, 108, 170) : kFieldFill);
    p.drawRoundedRect(box, radius, radius);
    if (on)
        SkinPaint::tick(p, box.adjusted(2.2, 3, -2.2, -3), Qt::white, 1.6);
}

void radioMark(QPainter& p, const QRectF& r, bool on)
{
    const QRectF ring = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(on ? QColor(150, 146, 210) : QColor(120, 118, 140), 1));
    p.setBrush(kFieldFill);
    p.drawEllipse(ring);
    if (on) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 166, 230));
        // In a 14-pixel frame the ring is 11 across and the dot 5.
        p.drawEllipse(ring.adjusted(3, 3, -3, -3));
    }
}

void logo(QPainter& p, const QRectF& r)
{
    // Apart from this fixed inset of 2, the measures below scale with the face, so the same
    // drawing serves sizes from 48 to 256.
    const QRectF face = r.adjusted(2, 2, -2, -2);
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, QColor(140, 130, 230));
    g.setColorAt(1, QColor(80, 70, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, face.width() * 0.22, face.width() * 0.22);
    QPainterPath play;
    const QPointF c = face.center();
    // Half the height of the play triangle. A 64-pixel logo has a face of 60, so s is 13.2: the
    // triangle is 26.4 high and runs from 10.56 left of the centre to 13.2 right of it.
    const qreal s = face.width() * 0.22;
    play.moveTo(c.x() - s * 0.8, c.y() - s);
    play.lineTo(c.x() + s, c.y());
    play.lineTo(c.x() - s * 0.8, c.y() + s);
    play.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(play);
}

// The main window: transparent margin 6 with a shadow, the title strip and
// top row (to y 80), the list area, the bottom bar (the last 68 rows). Every
// band is uniform outside the 153 by 108 corners, so the nine-grid stretches
// it cleanly to any size.
void mainBackground(QPainter& p, const QRectF& r)
{
    const int margin = 6;
    p.setPen(Qt::NoPen);
    // Same stacking as SkinPaint::panel, but slightly fainter: the alphas run from 60 * 1 / 36 = 1
    // outside to 60 * 6 / 36 = 10 inside.
    for (int i = margin; i > 0; --i) {
        p.setBrush(QColor(0, 0, 0, 60 * (margin - i + 1) / (margin * margin)));
        p.drawRoundedRect(r.adjusted(margin - i, margin - i + 1, i - margin, i - margin + 1), 6 + i, 6 + i);
    }
    const QRectF visible = r.adjusted(margin, margin, -margin, -margin);
    QPainterPath outline;
    outline.addRoundedRect(visible, 6, 6);
    p.save();
    p.setClipPath(outline);
    // At the table's height of 648 the bottom bar starts at y 580.
    const qreal bottomTop = r.bottom() - 68;
    // The y values 80 and 30 in this function are absolute, so the frame has to start at (0, 0),
    // as the frame from renderPng does. Both gradients must stay inside the 108-high corners,
    // because a gradient in the stretched middle would change with the window's height. This one
    // ends at 80, and the foot takes up the last 68 rows.
    QLinearGradient head(0, visible.top(), 0, 80);
    head.setColorAt(0, QColor(44, 43, 56));
    head.setColorAt(1, QColor(38, 37, 48));
    p.fillRect(QRectF(visible.left(), visible.top(), visible.width(), 80 - visible.top()), head);
    p.fillRect(QRectF(visible.left(), 80, visible.width(), bottomTop - 80), QColor(34, 33, 43));
    QLinearGradient foot(0, bottomTop, 0, visible.bottom());
    foot.setColorAt(0, QColor(42, 41, 53));
    foot.setColorAt(1, QColor(38, 37, 48));
    p.fillRect(QRectF(visible.left(), bottomTop, visible.width(), visible.bottom() - bottomTop), foot);
    // The list page's well: (8, 80) to (W - 9, H - 69).
    const QRectF well(8, 80, r.width() - 16, bottomTop - 80);
    // At 918 wide the well runs from x 8 to 910 while the visible window runs from 6 to 912, so a
    // 2-pixel strip of the band's colour remains on either side.
    p.fillRect(well, kListFill);
    p.setPen(QPen(QColor(22, 21, 28), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(well.adjusted(0.5, 0.5, -0.5, -0.5));
    // Separator between the title strip and the top row, drawn while the clip still holds.
    p.fillRect(QRectF(visible.left(), 30, visible.width(), 1), QColor(50, 49, 63));
    p.restore();
    // The border comes last and without a brush, so it covers the ends of the bands but not their
    // insides.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SkinPaint::frameBorder(), 1));
    p.drawRoundedRect(visible.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

// The skinned dialogs' nine-grid: shadow margin 6, title strip 30.
void dialogBackground(QPainter& p, const QRectF& r, int titleHeight)
{
    // The title height counts from the visible edge, not from the frame: 30 covers y 6 to 36, with
    // the separator just below. The bottom height of 0 leaves out the button bar.
    SkinPaint::panel(p, r, 6, titleHeight, 0);
}

} // namespace

// The macro registers this function during static initialisation, and allImages calls it later.
// Sizes are logical pixels of a single frame, so a strip of 16 by 16 is stored as 128 by 32. The
// order of the entries has no effect, since the list is sorted by path, but a path may appear just
// once across the areas.
SKIN_AREA(app)
{
    std::vector<SkinImage> images;
    using Paint = std::function<void(QPainter&, const QRectF&, int)>;
    // The helpers hold images by reference and are used only while this function runs. The
    // painters are stored in the table and called after it has returned, so they must not capture
    // its locals by reference.
    auto strip = [&images](const char* path, QSize size, Paint paint) {
        images.push_back({path, SkinImage::StateStrip, size, paint});
    };
    // An icon has one frame, so its painter is called once, with state 0.
    auto icon = [&images](const char* path, QSize size, Paint paint) {
        images.push_back({path, SkinImage::Icon, size, paint});
    };

    images.push_back({"/image/background.png", SkinImage::NineGrid, QSize(918, 648),
                      [](QPainter& p, const QRectF& r, int) { mainBackground(p, r); }});

    // Top row.
    strip("/image/btn_add_files.png", QSize(56, 44), [](QPainter& p, const QRectF& r, int s) {
        // The face goes first because later drawing covers earlier. In the disabled frame there is
        // no face, just the greyed glyph.
        flatFace(p, r, s);
        filmPlus(p, glyphBox(r, 32), glyphColour(s));
    });
    strip("/image/btn_dvd.png", QSize(56, 44), [](QPainter& p, const QRectF& r, int s) {
        flatFace(p, r, s);
        disc(p, glyphBox(r, 30), glyphColour(s));
    });
    strip("/image/btn_loadmenu.png", QSize(16, 44), [](QPainter& p, const QRectF& r, int s) {
        // A smaller radius than the default 6, as this button is only 16 wide.
        flatFace(p, r, s, 3);
        triangle(p, QRectF(r.center().x() - 3.5, r.center().y() - 2, 7, 4), false, glyphColour(s));
    });
    strip("/image/btn_converted.png", QSize(40, 40), [](QPainter& p, const QRectF& r, int s) {
        flatFace(p, r, s);
        history(p, glyphBox(r, 24), glyphColour(s));
    });

    // Bottom bar.
    strip("/image/btn_convert.png", QSize(120, 36),
          [](QPainter& p, const QRectF& r, int s) { accentFace(p, r, s, QColor(96, 88, 184)); });
    // The same face as Convert in another colour, with no caption painted in. The two disabled
    // frames come out identical.
    strip("/image/btn_stop.png", QSize(120, 36),
          [](QPainter& p, const QRectF& r, int s) { accentFace(p, r, s, QColor(176, 66, 72)); });
    strip("/image/btn_open.png", QSize(25, 25), [](QPainter& p, const QRectF& r, int s) {
        // Pressed lightens the fill, and the border changes with the state as well.
        field(p, r, fieldBorder(s), s == 2 ? QColor(44, 43, 56) : kFieldFill);
        folder(p, r.adjusted(5, 6, -5, -6), s == 3 ? QColor(90, 88, 104) : QColor(214, 190, 120), true);
    });

    // Title strip, 16 by 16 each.
    strip("/image/btn_close.png", QSize(16, 16), [](QPainter& p, const QRectF& r, int s) {
        // This lambda drops the state argument: titleButton has already turned it into a colour.
        titleButton(p, r, s, [](QPainter& q, const QRectF& box, const QColor& c) { SkinPaint::cross(q, box, c, 1.5); });
    });
    strip("/image/btn_min.png", QSize(16, 16), [](QPainter& p, const QRectF& r, int s) {
        titleButton(p, r, s, [](QPainter& q, const QRectF& box, const QColor& c) {
            q.setPen(QPen(c, 1.5, Qt::SolidLine, Qt::RoundCap));
            q.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
        });
    });
    strip("/image/btn_max.png", QSize(16, 16), [](QPainter& p, const QRectF& r, int s) {
        titleButton(p, r, s, [](QPainter& q, const QRectF& box, const QColor& c) {
            q.setPen(QPen(c, 1.3));
            q.setBrush(Qt::NoBrush);
            q.drawRect(box);
        });
    });
    strip("/image/btn_restore.png", QSize(16, 16), [](QPainter& p, const QRectF& r, int s) {
        titleButton(p, r, s, [](QPainter& q, const QRectF& box, const QColor& c) {
            q.setPen(QPen(c, 1.2));
            q.setBrush(Qt::NoBrush);
            // Two 5 by 5 squares, offset by 2 pixels in both directions inside the 7 by 7 box.
            // With no brush set, the lines of both show where they overlap.
            q.drawRect(box.adjusted(2, 0, 0, -2));
            q.drawRect(box.adjusted(0, 2, -2, 0));
        });
    });
    strip("/image/btn_meun.png", QSize(16, 16), [](QPainter& p, const QRectF& r, int s) {
        titleButton(p, r, s, [](QPainter& q, const QRectF& box, const QColor& c) {
            q.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < 3; ++i) {
                // Puts the three bars at the top, middle and bottom of the box: y 4.5, 8 and 11.5
                // in a 16-pixel frame.
                const qreal y = box.top() + i * box.height() / 2;
                q.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
            }
        });
    });
    icon("/image/main_logo.png", QSize(64, 64), [](QPainter& p, const QRectF& r, int) { logo(p, r); });

    // Dialog skins; a little wider than their 80-pixel corners so the middle stretches.
    for (const char* path : {"/image/Common_bg/bg_1.png", "/image/Common_bg/bg_2.png", "/image/Common_bg/bg_3.png"})
        images.push_back({path, SkinImage::NineGrid, QSize(164, 164),
                          [](QPainter& p, const QRectF& r, int) { dialogBackground(p, r, 30); }});
    // The player's frame has a lower title strip, 22 instead of 30, so it ends at y 28.
    images.push_back({"/image/PlayerImage/play_dlg.png", SkinImage::NineGrid, QSize(120, 120),
                      [](QPainter& p, const QRectF& r, int) { dialogBackground(p, r, 22); }});

    // Buttons of the common set.
    strip("/image/Common_bg/btn_common.png", QSize(80, 26),
          [](QPainter& p, const QRectF& r, int s) { SkinPaint::buttonFace(p, r, s); });
    // Takes its rounding from the height: at 26 high the radius is 12.
    strip("/image/Common_bg/btn_common1.png", QSize(80, 26),
          [](QPainter& p, const QRectF& r, int s) { accentFace(p, r, s, QColor(96, 88, 184)); });
    strip("/image/Common_bg/btn_common2.png", QSize(150, 25), [](QPainter& p, const QRectF& r, int s) {
        field(p, r, fieldBorder(s), s == 2 ? QColor(40, 39, 50) : kFieldFill);
    });
    strip("/image/Common_bg/btn_prefer.png", QSize(100, 30), [](QPainter& p, const QRectF& r, int s) {
        // Normal and disabled paint nothing, so whatever lies behind the button shows through. The
        // fill has no border and therefore needs no half-pixel inset.
        if (s == 1 || s == 2)
            p.fillRect(r, s == 1 ? QColor(58, 57, 74) : QColor(66, 64, 88));
        // Pressed adds a 2-pixel bar along the bottom edge, over the fill.
        if (s == 2)
            p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), QColor(140, 134, 220));
    });

    // Check boxes (two looks), radio marks.
    icon("/image/Common_bg/btn_check_on.png", QSize(14, 14),
         [](QPainter& p, const QRectF& r, int) { checkMark(p, r, true, 2.5); });
    icon("/image/Common_bg/btn_check_off.png", QSize(14, 14),
         [](QPainter& p, const QRectF& r, int) { checkMark(p, r, false, 2.5); });
    // The second look differs in the corner radius, 4 instead of 2.5 on an 11-pixel box, which
    // makes it clearly rounder.
    icon("/image/Common_bg/btn_check_on1.png", QSize(14, 14),
         [](QPainter& p, const QRectF& r, int) { checkMark(p, r, true, 4); });
    icon("/image/Common_bg/btn_check_off1.png", QSize(14, 14),
         [](QPainter& p, const QRectF& r, int) { checkMark(p, r, false, 4); });
    icon("/image/Common_bg/Edit_selections_yes.png", QSize(14, 14),
         [](QPainter& p, const QRectF& r, int) { radioMark(p, r, true); });
    icon("/image/Common_bg/Edit_selections_no.png", QSize(14, 14),
         [](QPainter& p, const QRectF& r, int) { radioMark(p, r, false); });

    // Spin box field and its step buttons, the check combo.
    images.push_back({"/image/Common_bg/spin_rect.png", SkinImage::NineGrid, QSize(60, 24),
                      [](QPainter& p, const QRectF& r, int) { field(p, r, kFieldBorder); }});
    // The frame's middle is y 5.5. This triangle covers 4 to 8 and the one for btn_down covers 3
    // to 7, so they sit half a pixel below and above the middle of their frames.
    strip("/image/Common_bg/btn_up.png", QSize(14, 11), [](QPainter& p, const QRectF& r, int s) {
        triangle(p, QRectF(r.center().x() - 3.5, r.center().y() - 1.5, 7, 4), true, glyphColour(s));
    });
    strip("/image/Common_bg/btn_down.png", QSize(14, 11), [](QPainter& p, const QRectF& r, int s) {
        triangle(p, QRectF(r.center().x() - 3.5, r.center().y() - 2.5, 7, 4), false, glyphColour(s));
    });
    // Here the state changes the border alone; the fill keeps its default.
    strip("/image/Common_bg/cmb_common2.png", QSize(36, 24),
          [](QPainter& p, const QRectF& r, int s) { field(p, r, fieldBorder(s)); });

    // Slider: groove, fill and handle.
    icon("/image/Common_bg/slider_bottom.png", QSize(200, 6), [](QPainter& p, const QRectF& r, int) {
        // With no pen the shape can use the full frame. Radius 3 on a height of 6 gives half-round
        // ends.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 23, 30));
        p.drawRoundedRect(r, 3, 3);
    });
    // Same size and rounding as the groove, so the two images share one outline.
    icon("/image/Common_bg/slider_top.png", QSize(200, 6), [](QPainter& p, const QRectF& r, int) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(150, 146, 214));
        g.setColorAt(1, QColor(104, 100, 170));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, 3, 3);
    });
    strip("/image/Common_bg/slider_arrow.png", QSize(14, 14), [](QPainter& p, const QRectF& r, int s) {
        // The array is built on the first call and shared by later ones; the clamp keeps the state
        // inside its four entries.
        static const QColor fills[4] = {QColor(214, 214, 224), Qt::white, QColor(180, 176, 220), QColor(90, 89, 104)};
        SkinPaint::roundBadge(p, r.adjusted(1, 1, -1, -1), fills[qBound(0, s, 3)]);
    });

    // Without the arrow, as open is false. The inset leaves room for the 1-wide outline.
    icon("/image/Common_bg/ico_folder.png", QSize(16, 14), [](QPainter& p, const QRectF& r, int) {
        folder(p, r.adjusted(0.5, 0.5, -0.5, -0.5), QColor(214, 190, 120), false);
    });
    // The same drawing as the earlier logo under a second path. The duplicate check compares
    // paths, not pictures, so this is accepted.
    icon("/image/Common_bg/main_logo.png", QSize(64, 64), [](QPainter& p, const QRectF& r, int) { logo(p, r); });
    icon("/image/Common_bg/no_title_logo.png", QSize(120, 120), [](QPainter& p, const QRectF& r, int) { logo(p, r); });

    // The application icon in the desktop's icon-theme sizes, pixel for
    // pixel; the install puts them under share/icons/hicolor.
    for (int size : {48, 128, 256}) {
        // One arg call replaces both markers, so size 48 gives a folder named 48x48.
        // writeIfChanged creates missing folders when the image is written.
        const QString path = QString("/icons/hicolor/%1x%1/apps/org.veltrano.VideoConverter.png").arg(size);
        // The trailing true sets plainPixels, so the 48 icon is stored as 48 by 48 pixels instead
        // of 96 by 96 and matches its folder's name.
        images.push_back(
            {path, SkinImage::Icon, QSize(size, size), [](QPainter& p, const QRectF& r, int) { logo(p, r); }, true});
    }
    return images;
}
