// Skin images of the preview players: the control bar's buttons and
// sliders, the picture backgrounds and the dialogs' own title buttons, for
// the stand-alone player and for the edited-file player.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>

#include <functional>

namespace {

using Glyph = std::function<void(QPainter&, const QRectF&, const QColor&)>;

// Colours of the player glyphs: 1 under the pointer, 2 pressed, 3 disabled. Any other number
// counts as rest.
QColor glyphColour(int state)
{
    switch (state) {
    case 1:
        return Qt::white;
    case 2:
        return QColor(170, 168, 230);
    case 3:
        return SkinPaint::disabledText();
    default:
        return QColor(214, 214, 214);
    }
}

// A round plate behind the glyph on hover and press.
void plate(QPainter& p, const QRectF& r, int state)
{
    if (state != 1 && state != 2)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(state == 1 ? QColor(255, 255, 255, 40) : QColor(255, 255, 255, 70));
    // The shorter side decides the diameter, so the plate stays round in a frame that is not
    // square. One unit less leaves half a unit free all round: 31 in a button of 32.
    const qreal d = qMin(r.width(), r.height()) - 1;
    p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
}

// A square of the given size on the centre of r. It is not limited to r, so the size has to be
// chosen to fit: 14 in a frame of 24 runs from 5 to 19.
QRectF glyphBox(const QRectF& r, qreal size)
{
    return QRectF(r.center().x() - size / 2, r.center().y() - size / 2, size, size);
}

// The outline has the fill's colour and round joins, which softens the corners and makes the
// triangle about half a unit larger than its box on each side.
void triangle(QPainter& p, const QRectF& b, const QColor& c, bool right)
{
    QPainterPath t;
    if (right) {
        t.moveTo(b.left(), b.top());
        t.lineTo(b.right(), b.center().y());
        t.lineTo(b.left(), b.bottom());
    } else {
        t.moveTo(b.right(), b.top());
        t.lineTo(b.left(), b.center().y());
        t.lineTo(b.right(), b.bottom());
    }
    t.closeSubpath();
    p.setPen(QPen(c, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(t);
}

// Filled without a pen, so unlike a triangle it keeps exactly to its box.
void bar(QPainter& p, const QRectF& b, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(b, 1, 1);
}

void playGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    // Cutting 15 percent off the left moves the triangle's weight to the right. In a box of 14 it
    // starts at 2.1, which puts its centre of mass at about 6.1 instead of 4.7, nearer the middle
    // at 7.
    triangle(p, b.adjusted(b.width() * 0.15, 0, 0, 0), c, true);
}

void pauseGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    // The bars take 15 to 40 and 60 to 85 percent of the width, so the pair is symmetric in the
    // box.
    bar(p, QRectF(b.left() + b.width() * 0.15, b.top(), b.width() * 0.25, b.height()), c);
    bar(p, QRectF(b.left() + b.width() * 0.6, b.top(), b.width() * 0.25, b.height()), c);
}

// Frame steps: a thin bar and a triangle.
void stepGlyph(QPainter& p, const QRectF& b, const QColor& c, bool forward)
{
    // Bar and triangle together use 86 percent of the width, and the remaining 14 percent is the
    // gap between them: about 1.5 units in a box of 11.
    const qreal w = b.width() * 0.16;
    if (forward) {
        triangle(p, QRectF(b.left(), b.top(), b.width() * 0.7, b.height()), c, true);
        bar(p, QRectF(b.right() - w, b.top(), w, b.height()), c);
    } else {
        bar(p, QRectF(b.left(), b.top(), w, b.height()), c);
        triangle(p, QRectF(b.right() - b.width() * 0.7, b.top(), b.width() * 0.7, b.height()), c, false);
    }
}

// File steps: two triangles and a bar.
void fileGlyph(QPainter& p, const QRectF& b, const QColor& c, bool next)
{
    const qreal w = b.width() * 0.14;
    // The two triangles share what the bar leaves, so the three parts fill the width without a
    // gap. In a box of 12 that is 5.16 twice plus 1.68.
    const qreal t = (b.width() - w) / 2;
    if (next) {
        triangle(p, QRectF(b.left(), b.top(), t, b.height()), c, true);
        triangle(p, QRectF(b.left() + t, b.top(), t, b.height()), c, true);
        bar(p, QRectF(b.right() - w, b.top(), w, b.height()), c);
    } else {
        bar(p, QRectF(b.left(), b.top(), w, b.height()), c);
        triangle(p, QRectF(b.left() + w, b.top(), t, b.height()), c, false);
        triangle(p, QRectF(b.left() + w + t, b.top(), t, b.height()), c, false);
    }
}

void cameraGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    p.setPen(QPen(c, 1.4));
    p.setBrush(Qt::NoBrush);
    const QRectF body(b.left(), b.top() + b.height() * 0.25, b.width(), b.height() * 0.7);
    p.drawRoundedRect(body, 2, 2);
    // The lens is centred on the body and not on the glyph's box, because the body sits lower to
    // leave room for the bump on top.
    p.drawEllipse(glyphBox(body, body.height() * 0.55));
    p.setBrush(c);
    // The bump ends where the body begins, at 25 percent of the height. The outline pen is still
    // set, so the bump joins the body's border.
    p.drawRect(QRectF(b.left() + b.width() * 0.3, b.top() + b.height() * 0.1, b.width() * 0.3, b.height() * 0.15));
}

void speakerGlyph(QPainter& p, const QRectF& b, const QColor& c, bool on)
{
    QPainterPath s;
    // The loudspeaker keeps to the left half of the box; the waves or the cross go to the right of
    // it.
    s.moveTo(b.left(), b.top() + b.height() * 0.35);
    s.lineTo(b.left() + b.width() * 0.22, b.top() + b.height() * 0.35);
    s.lineTo(b.left() + b.width() * 0.5, b.top() + b.height() * 0.1);
    s.lineTo(b.left() + b.width() * 0.5, b.top() + b.height() * 0.9);
    s.lineTo(b.left() + b.width() * 0.22, b.top() + b.height() * 0.65);
    s.lineTo(b.left(), b.top() + b.height() * 0.65);
    s.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(s);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap));
    if (on) {
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at -60 and sweeping 120 therefore gives a bow that is open to the left, like a
        // wave leaving the speaker.
        p.drawArc(QRectF(b.left() + b.width() * 0.35, b.top() + b.height() * 0.25, b.width() * 0.35, b.height() * 0.5),
                  -60 * 16, 120 * 16);
        p.drawArc(QRectF(b.left() + b.width() * 0.3, b.top() + b.height() * 0.05, b.width() * 0.65, b.height() * 0.9),
                  -60 * 16, 120 * 16);
    } else {
        // When muted, a small cross takes the place of the waves, between 62 and 98 percent of the
        // width.
        const QRectF x(b.left() + b.width() * 0.62, b.top() + b.height() * 0.32, b.width() * 0.36, b.height() * 0.36);
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    }
}

// Four corner marks pointing out (full screen) or in (restore).
void cornersGlyph(QPainter& p, const QRectF& b, const QColor& c, bool out)
{
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const qreal k = b.width() * 0.35;
    // Both arrays go clockwise from the top left and must keep the same order, since each
    // direction leads from its corner into the box.
    const QPointF corners[4] = {b.topLeft(), b.topRight(), b.bottomRight(), b.bottomLeft()};
    const QPointF dirs[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        // Pointing out, the angle sits on the corner with its arms running inwards. Pointing in,
        // it moves inwards by k and its arms run back out. With a box of 12 and k = 4.2, the top
        // left mark goes from (4.2, 0) over (0, 0) to (0, 4.2), or from (0, 4.2) over (4.2, 4.2)
        // to (4.2, 0), so both forms fill the same area.
        const QPointF o = out ? corners[i] : corners[i] + dirs[i] * k;
        const qreal sx = out ? dirs[i].x() : -dirs[i].x();
        const qreal sy = out ? dirs[i].y() : -dirs[i].y();
        QPainterPath l;
        l.moveTo(o + QPointF(sx * k, 0));
        l.lineTo(o);
        l.lineTo(o + QPointF(0, sy * k));
        p.drawPath(l);
    }
}

// Keep aspect: a frame with a smaller framed picture; stretch: arrows both ways.
void scaleGlyph(QPainter& p, const QRectF& b, const QColor& c, bool keep)
{
    p.setPen(QPen(c, 1.3));
    p.setBrush(Qt::NoBrush);
    const QRectF outer = b.adjusted(0, b.height() * 0.15, 0, -b.height() * 0.15);
    p.drawRect(outer);
    if (keep) {
        p.setBrush(c);
        // The inner picture is a square of half the frame's height, centred in it.
        p.drawRect(glyphBox(outer, outer.height() * 0.5));
    } else {
        const qreal y = outer.center().y();
        // The line stops 2 units from the frame, so its ends are hidden under the arrowheads,
        // which start at 1.5. triangle() sets its own pen and brush, so the line has to be drawn
        // with the pen from above before that.
        p.drawLine(QPointF(outer.left() + 2, y), QPointF(outer.right() - 2, y));
        triangle(p, QRectF(outer.left() + 1.5, y - 2.5, 3, 5), c, false);
        triangle(p, QRectF(outer.right() - 4.5, y - 2.5, 3, 5), c, true);
    }
}

// Audio and subtitle tracks: a speech bubble with lines.
void trackGlyph(QPainter& p, const QRectF& b, const QColor& c)
{
    p.setPen(QPen(c, 1.3));
    p.setBrush(Qt::NoBrush);
    // The bubble ends at 75 percent of the height; the rest is for its tail, which runs down to
    // the bottom of the box.
    const QRectF box = b.adjusted(0, b.height() * 0.1, 0, -b.height() * 0.25);
    p.drawRoundedRect(box, 2, 2);
    p.drawLine(QPointF(box.left() + 3, box.bottom()), QPointF(box.left() + 2, b.bottom()));
    p.drawLine(QPointF(box.left() + 3, box.top() + box.height() * 0.35),
               QPointF(box.right() - 3, box.top() + box.height() * 0.35));
    p.drawLine(QPointF(box.left() + 3, box.top() + box.height() * 0.7),
               QPointF(box.right() - 6, box.top() + box.height() * 0.7));
}

// Builds one button strip. The value glyph is the side of the square that draw gets, in the units
// of size. Both are captured by value, because the painter runs after this function has returned.
SkinImage button(const QString& path, QSize size, qreal glyph, Glyph draw)
{
    return {path, SkinImage::StateStrip, size, [glyph, draw](QPainter& p, const QRectF& r, int s) {
                // The plate comes first so that the glyph lies on top of it.
                plate(p, r, s);
                draw(p, glyphBox(r, glyph), glyphColour(s));
            }};
}

// The picture backgrounds: a dark field with a faint mark in the middle.
void videoBackground(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // Everything is measured from the height, so the mark stays square in a wide frame. For 160 by
    // 120 the film is 72 by 72 and the triangle's box 28.8, moved 2.2 to the right for balance.
    // The area around the mark is left unpainted.
    const QRectF film = glyphBox(r, r.height() * 0.6);
    p.drawRoundedRect(film, 8, 8);
    p.setBrush(QColor(0, 0, 0, 200));
    triangle(p, glyphBox(film, film.height() * 0.4).translated(film.height() * 0.03, 0), QColor(0, 0, 0, 160), true);
}

void audioBackground(QPainter& p, const QRectF& r)
{
    const QRectF note = glyphBox(r, r.height() * 0.5);
    const QColor c(146, 52, 255, 90);
    p.setPen(QPen(c, note.width() * 0.06));
    p.setBrush(c);
    // The pen and the heads scale with the note. In the 390 by 230 image the note is 115 wide, a
    // head 34.5 and the pen 6.9.
    const qreal d = note.width() * 0.3;
    p.drawEllipse(QRectF(note.left(), note.bottom() - d, d, d * 0.8));
    p.drawEllipse(QRectF(note.right() - d, note.bottom() - d * 1.3, d, d * 0.8));
    // Each stem starts at the right end of its head, at half the head's height. The left one ends
    // lower than the right one, so the beam that joins them rises.
    p.drawLine(QPointF(note.left() + d, note.bottom() - d * 0.6), QPointF(note.left() + d, note.top() + d * 0.3));
    p.drawLine(QPointF(note.right(), note.bottom() - d * 0.9), QPointF(note.right(), note.top()));
    p.drawLine(QPointF(note.left() + d, note.top() + d * 0.3), QPointF(note.right(), note.top()));
}

// The bar's translucent panel. One even colour: the bar draws it
// stretched, not as a nine-grid, so edges or corners would smear.
void barBackground(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(22, 22, 30, 215));
}

void sliderTrack(QPainter& p, const QRectF& r, const QColor& c)
{
    // The groove is at most 4 units high and centred: in the 40 by 6 images it takes the rows 1 to
    // 5. The type is spelled out because qMin needs both arguments to be of one type.
    const qreal h = qMin<qreal>(4, r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(r.left(), r.center().y() - h / 2, r.width(), h), h / 2, h / 2);
}

// Every control image of one player, under its folder.
void playerSet(std::vector<SkinImage>& images, const QString& dir)
{
    // The folder is joined to the file names as it is, so dir must end with a slash.
    const QSize small(24, 24);
    images.push_back(button(dir + "btn_play.png", QSize(32, 32), 14, playGlyph));
    // Play and Pause have the same frame size, so one can replace the other without moving the
    // bar's layout; the same holds for the volume, screen and scale pairs.
    images.push_back(button(dir + "btn_Pause.png", QSize(32, 32), 13, pauseGlyph));
    // Painters with a direction or an on/off flag are wrapped, because the Glyph type has no room
    // for that argument.
    images.push_back(button(dir + "btn_back.png", small, 11,
                            [](QPainter& p, const QRectF& b, const QColor& c) { stepGlyph(p, b, c, false); }));
    images.push_back(button(dir + "btn_fast.png", small, 11,
                            [](QPainter& p, const QRectF& b, const QColor& c) { stepGlyph(p, b, c, true); }));
    images.push_back(button(dir + "btn_previous.png", small, 12,
                            [](QPainter& p, const QRectF& b, const QColor& c) { fileGlyph(p, b, c, false); }));
    images.push_back(button(dir + "btn_next.png", small, 12,
                            [](QPainter& p, const QRectF& b, const QColor& c) { fileGlyph(p, b, c, true); }));
    images.push_back(button(dir + "btn_snapshoot.png", small, 14, cameraGlyph));
    images.push_back(button(dir + "btn_volume_on.png", small, 14,
                            [](QPainter& p, const QRectF& b, const QColor& c) { speakerGlyph(p, b, c, true); }));
    images.push_back(button(dir + "btn_volume_off.png", small, 14,
                            [](QPainter& p, const QRectF& b, const QColor& c) { speakerGlyph(p, b, c, false); }));
    images.push_back(button(dir + "btn_Full_Screen.png", small, 12,
                            [](QPainter& p, const QRectF& b, const QColor& c) { cornersGlyph(p, b, c, true); }));
    images.push_back(button(dir + "btn_back_Screen.png", small, 12,
                            [](QPainter& p, const QRectF& b, const QColor& c) { cornersGlyph(p, b, c, false); }));
    images.push_back(button(dir + "btn_size_scale.png", small, 14,
                            [](QPainter& p, const QRectF& b, const QColor& c) { scaleGlyph(p, b, c, true); }));
    images.push_back(button(dir + "btn_size_wh.png", small, 14,
                            [](QPainter& p, const QRectF& b, const QColor& c) { scaleGlyph(p, b, c, false); }));
    images.push_back(button(dir + "btn_track.png", small, 14, trackGlyph));

    // Each slider has two tracks of the same size and shape, one neutral and one in a brighter
    // colour, so they line up when laid over each other.
    images.push_back({dir + "slider_play_bottom.png", SkinImage::Icon, QSize(40, 6),
                      [](QPainter& p, const QRectF& r, int) { sliderTrack(p, r, QColor(90, 90, 104)); }});
    images.push_back({dir + "slider_play_top.png", SkinImage::Icon, QSize(40, 6),
                      [](QPainter& p, const QRectF& r, int) { sliderTrack(p, r, QColor(146, 96, 255)); }});
    images.push_back({dir + "volume_bottom.png", SkinImage::Icon, QSize(40, 6),
                      [](QPainter& p, const QRectF& r, int) { sliderTrack(p, r, QColor(90, 90, 104)); }});
    images.push_back({dir + "volume_top.png", SkinImage::Icon, QSize(40, 6),
                      [](QPainter& p, const QRectF& r, int) { sliderTrack(p, r, QColor(214, 214, 214)); }});

    images.push_back({dir + "bg_play.png", SkinImage::NineGrid, QSize(120, 50),
                      [](QPainter& p, const QRectF& r, int) { barBackground(p, r); }});
    // This image is mostly unpainted: audioBackground draws the note alone, in a translucent
    // accent colour.
    images.push_back({dir + "bg_audio.png", SkinImage::Icon, QSize(390, 230),
                      [](QPainter& p, const QRectF& r, int) { audioBackground(p, r); }});
}

} // namespace

SKIN_AREA(player)
{
    std::vector<SkinImage> images;
    // The same set is listed twice, under two folders, so a change in playerSet reaches both
    // players. What only one of them needs is added separately after its set.
    playerSet(images, QStringLiteral("/image/PlayerImage/"));
    images.push_back({"/image/PlayerImage/bg_video.png", SkinImage::Icon, QSize(160, 120),
                      [](QPainter& p, const QRectF& r, int) { videoBackground(p, r); }});
    images.push_back(
        {"/image/common/btn_check_on.png", SkinImage::Icon, QSize(14, 14),
         [](QPainter& p, const QRectF& r, int) { SkinPaint::tick(p, r.adjusted(2, 3, -2, -3), Qt::white, 2); }});
    images.push_back(
        {"/image/btn_close_z.png", SkinImage::StateStrip, QSize(16, 16), [](QPainter& p, const QRectF& r, int s) {
             plate(p, r, s);
             // The cross is 7 units wide in a button of 16, well inside the round plate of 15.
             SkinPaint::cross(p, glyphBox(r, 7), s == 0 ? QColor(214, 214, 214) : glyphColour(s), 1.5);
         }});

    playerSet(images, QStringLiteral("/VEditSource/PlayerImage/"));
    images.push_back({"/VEditSource/PlayerImage/play_dlg.png", SkinImage::NineGrid, QSize(120, 120),
                      [](QPainter& p, const QRectF& r, int) {
                          // A plain frame with square corners. The half-unit inset keeps the
                          // one-unit border whole inside the image.
                          p.setPen(QPen(SkinPaint::frameBorder(), 1));
                          p.setBrush(SkinPaint::titleBar());
                          p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
                      }});
    images.push_back(
        {"/VEditSource/btn_close.png", SkinImage::StateStrip, QSize(16, 16), [](QPainter& p, const QRectF& r, int s) {
             plate(p, r, s);
             SkinPaint::cross(p, glyphBox(r, 7), glyphColour(s), 1.5);
         }});
    return images;
}
