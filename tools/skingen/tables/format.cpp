// Skin images of the format dialog: the advanced settings panel (its
// nine-part background, the Video and Audio tabs, the Default button and the
// combo field), the category tabs, the profile tiles with their settings
// button, the preset arrow and one icon per profile of both catalogues.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <cstring>

namespace {

// The panel: a rounded dark body with a darker tab strip along the top. The
// strip ends at 40 logical pixels, inside the nine-part top band.
void settingPanel(QPainter& p, const QRectF& r)
{
    // The half-unit inset puts the one-unit pen fully inside the frame. At the registered size of
    // 120 by 100 the body runs from 0.5 to 119.5 and from 0.5 to 99.5, so the border covers the
    // outermost units instead of being cut in half at the edge.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, 5, 5);
    p.save();
    // The fills below are plain rectangles, and the clip is what gives them rounded corners. It
    // has to be dropped again before the border is stroked, because the outline runs along the
    // middle of the pen and the clip would take away its outer half.
    p.setClipPath(outline);
    p.fillRect(r, SkinPaint::body());
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 40), SkinPaint::titleBar());
    // The separator lies directly under the strip, from 40 to 41, so a change of the strip's
    // height must be made in both lines.
    p.fillRect(QRectF(r.left(), r.top() + 40, r.width(), 1), SkinPaint::separator());
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The border is drawn last, without a brush, so that it covers the edge of the fills and
    // leaves the panel's inside as it is.
    p.setPen(QPen(SkinPaint::frameBorder(), 1));
    p.drawRoundedRect(body, 5, 5);
}

// A tab with rounded top corners; the pressed (and checked) frame is light
// so that the dark text of that state reads on it.
void tab(QPainter& p, const QRectF& r, int state)
{
    // States count as in the other painters here: 0 at rest, 1 under the pointer, 2 pressed, 3
    // disabled. A number outside 1 to 3 falls to the default and gets the resting colours, so both
    // variables are set on every path.
    QColor fill, border;
    switch (state) {
    case 1:
        fill = QColor(86, 85, 115);
        border = QColor(128, 126, 166);
        break;
    case 2:
        fill = QColor(196, 194, 214);
        border = QColor(214, 212, 230);
        break;
    case 3:
        fill = QColor(44, 43, 54);
        border = QColor(56, 55, 68);
        break;
    default:
        fill = QColor(58, 57, 71);
        border = QColor(82, 81, 98);
        break;
    }
    // The top and the sides are inset by half a unit for the pen, but the bottom is not: the face
    // reaches down to the frame's lower edge, so that no gap shows between the tab and what lies
    // under it.
    const QRectF face = r.adjusted(0.5, 0.5, -0.5, 0);
    QPainterPath path;
    const qreal radius = 5;
    path.moveTo(face.left(), face.bottom());
    path.lineTo(face.left(), face.top() + radius);
    // Each curve uses the square corner as its control point, which rounds the top corners over 5
    // units. The path starts and ends at the bottom, where the corners stay square.
    path.quadTo(face.left(), face.top(), face.left() + radius, face.top());
    path.lineTo(face.right() - radius, face.top());
    path.quadTo(face.right(), face.top(), face.right(), face.top() + radius);
    path.lineTo(face.right(), face.bottom());
    path.closeSubpath();
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawPath(path);
}

// Background of the combo field. It lightens under the pointer and is darkest when pressed, so
// that the field seems to sink.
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

// Border of the combo field, which comboField also uses for the divider. Only the pressed state
// takes the accent colour.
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
        return QColor(73, 72, 87);
    }
}

// The combo field: a rounded box with a drop arrow behind a divider.
void comboField(QPainter& p, const QRectF& r, int state)
{
    p.setPen(QPen(fieldBorder(state), 1));
    p.setBrush(fieldFill(state));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // The divider has the resting border colour in state 0 and the lighter tone of state 1 in the
    // others, so the accent of a pressed field stays on the outer border alone.
    p.setPen(QPen(fieldBorder(state == 0 ? 0 : 1), 1));
    // Divider and arrow are placed from the right edge, so a wider field keeps them where they
    // are. For a width of 120 the divider is at 99.5, in the middle of a pixel column at that
    // scale, and the arrow is centred on 109.5, reaching from 105.5 to 113.5.
    p.drawLine(QPointF(r.right() - 20.5, r.top() + 5), QPointF(r.right() - 20.5, r.bottom() - 5));
    const QPointF c(r.right() - 10.5, r.center().y());
    QPainterPath arrow;
    arrow.moveTo(c.x() - 4, c.y() - 2);
    arrow.lineTo(c.x() + 4, c.y() - 2);
    arrow.lineTo(c.x(), c.y() + 3);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(state == 3 ? SkinPaint::disabledText() : state == 1 ? QColor(Qt::white) : SkinPaint::text());
    p.drawPath(arrow);
}

// A category tab: a flat top-rounded face; the checked (pressed) frame
// carries an accent bar under its caption.
void categoryTab(QPainter& p, const QRectF& r, int state)
{
    // These are the colours of state 0, and of any number the branches below don't name.
    QColor fill(44, 43, 54), border(62, 61, 76);
    if (state == 1) {
        fill = QColor(58, 57, 71);
        border = QColor(86, 85, 115);
    } else if (state == 2) {
        fill = QColor(36, 35, 44);
        border = QColor(86, 85, 115);
    } else if (state == 3) {
        fill = QColor(40, 39, 48);
        border = QColor(52, 51, 62);
    }
    QPainterPath path;
    const QRectF face = r.adjusted(0.5, 0.5, -0.5, 0);
    // Unlike in tab(), this path is not closed. The fill closes it by itself, but the pen draws no
    // line along the bottom, so the tab stays open towards the area under it.
    path.moveTo(face.left(), face.bottom());
    path.lineTo(face.left(), face.top() + 3);
    path.quadTo(face.left(), face.top(), face.left() + 3, face.top());
    path.lineTo(face.right() - 3, face.top());
    path.quadTo(face.right(), face.top(), face.right(), face.top() + 3);
    path.lineTo(face.right(), face.bottom());
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawPath(path);
    // In the 90 by 25 frame the bar goes from 8 to 82 across and from 20 to 22 down. It is filled
    // after the face, which would otherwise cover it.
    if (state == 2)
        p.fillRect(QRectF(r.left() + 8, r.bottom() - 5, r.width() - 16, 2), QColor(167, 103, 255));
}

// A profile tile: transparent at rest, a soft face under the pointer, an
// accent frame when selected; the fourth frame is never drawn.
void tile(QPainter& p, const QRectF& r, int state)
{
    // The inset is sized for the widest pen, the 2 units of the selected state. Half of that pen
    // lies outside the face, which leaves 0.5 units free at the frame's edge, so no colour runs
    // into the neighbouring frame of the strip.
    const QRectF face = r.adjusted(1.5, 1.5, -1.5, -1.5);
    if (state == 0) {
        // The resting frame has an opaque face too, a little darker than the one under the
        // pointer.
        p.setPen(QPen(QColor(62, 61, 76), 1));
        p.setBrush(QColor(58, 57, 71));
    } else if (state == 1) {
        p.setPen(QPen(QColor(86, 85, 115), 1));
        p.setBrush(QColor(66, 65, 82));
    } else if (state == 2) {
        p.setPen(QPen(QColor(167, 103, 255), 2));
        p.setBrush(QColor(72, 68, 98));
    } else {
        return;
    }
    p.drawRoundedRect(face, 5, 5);
}

// The tile's settings button: a small gear.
void gear(QPainter& p, const QRectF& r, int state)
{
    // The gear is white under the pointer and when pressed; only rest and disabled have colours of
    // their own.
    const QColor colour = state == 3 ? SkinPaint::disabledText() : state == 0 ? SkinPaint::text() : QColor(Qt::white);
    p.setPen(Qt::NoPen);
    // Rest and disabled share a slightly translucent plate, so some of the tile shows through
    // until the pointer reaches the button.
    p.setBrush(state == 2 ? QColor(86, 85, 115) : state == 1 ? QColor(72, 71, 88) : QColor(50, 49, 61, 200));
    p.drawEllipse(r.adjusted(0.5, 0.5, -0.5, -0.5));
    const QPointF c = r.center();
    p.setBrush(colour);
    // Eight teeth, 45 degrees apart. Each one turns from a freshly saved painter, so the angles
    // don't add up. A tooth spans the radii 3 to 6 and the body drawn afterwards has radius 4, so
    // the two overlap without a seam. These are fixed units: another button size would not scale
    // the gear.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45);
        p.drawRect(QRectF(-1.1, -6, 2.2, 3));
        p.restore();
    }
    p.drawEllipse(c, 4, 4);
    // The hub is a dark disc laid over the gear, not a hole, so it must come after the body.
    p.setBrush(state == 2 ? QColor(86, 85, 115) : QColor(50, 49, 61));
    p.drawEllipse(c, 1.7, 1.7);
}

// The preset combo's arrow. The combo shows one frame at twice its stored
// logical size, at (75, 7): drawn here at half scale so that it lands on the
// field's own arrow.
void presetArrow(QPainter& p, const QRectF&, int state)
{
    // The coordinates count from the painter's origin and not from the rectangle. Doubled, the
    // arrow is 8 wide and 5 high, the size of the one in comboField, so a change to either shape
    // needs the same change in the other.
    QPainterPath arrow;
    arrow.moveTo(0.25, 0.75);
    arrow.lineTo(4.25, 0.75);
    arrow.lineTo(2.25, 3.25);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(state == 3 ? SkinPaint::disabledText() : state == 1 ? QColor(Qt::white) : SkinPaint::text());
    p.drawPath(arrow);
}

// Capitals and digits as strokes on a 4 by 6 grid: the tool runs without a
// font database, and strokes draw the same on every machine.
struct Glyph
{
    // Compared exactly, so lower-case letters have no entry.
    char c;
    // x runs from 0 to 4 to the right, y from 0 to 6 downwards. strokeText splits on single
    // separators and reads both numbers of a point without a check, so each point needs its comma
    // and there must be no doubled space.
    const char* strokes; // "x,y x,y ...|x,y ..." polylines
};

// Holds just the characters that the labels below and the "HD" mark use. A label with another one,
// such as N, X or 2, needs a new row first, or its place stays blank. As an example, T is two
// strokes: the bar from 0,0 to 4,0 and the stem from 2,0 to 2,6.
const Glyph kGlyphs[] = {
    {'A', "0,6 0,2 2,0 4,2 4,6|0,3.5 4,3.5"},
    {'B', "0,3 0,0 3,0 4,1 4,2 3,3 0,3|0,3 0,6 3,6 4,5 4,4 3,3"},
    {'C', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
    {'D', "0,0 0,6 3,6 4,5 4,1 3,0 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'K', "0,0 0,6|4,0 0,3.5|1.2,2.8 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3 4,0 4,6"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1,6 2,3 3,6 4,0"},
    {'3', "0,1 1,0 3,0 4,1 4,2 3,3 1.5,3|3,3 4,4 4,5 3,6 1,6 0,5"},
    {'4', "3,6 3,0 0,4 4,4"},
};

// Plain search through the small table; null means that the character has no strokes, which
// strokeText turns into a blank cell.
const Glyph* glyphOf(char c)
{
    for (const Glyph& g : kGlyphs) {
        if (g.c == c)
            return &g;
    }
    return nullptr;
}

// Draws text in capitals, height h, centred on centre.
void strokeText(QPainter& p, const QString& text, QPointF centre, qreal h, const QColor& colour, qreal pen)
{
    // Every character has a cell 4 units wide with 1.6 units between cells. "MP4" at height 8
    // gives a unit of 1.33 and a gap of 2.13, so the width is 16 + 4.27 = 20.27, and the text
    // starts 10.13 left of the centre. Empty text draws nothing, since the loop doesn't run.
    const qreal unit = h / 6;
    const qreal gap = 1.6 * unit;
    const qreal width = text.size() * 4 * unit + (text.size() - 1) * gap;
    qreal x = centre.x() - width / 2;
    const qreal top = centre.y() - h / 2;
    // Saved so that the caller's pen and brush survive the call.
    p.save();
    p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const QChar ch : text) {
        // Characters are not converted to capitals here. One without a glyph is skipped, but the
        // step at the end of the loop still moves on, so the rest of the text stays centred as
        // measured.
        if (const Glyph* g = glyphOf(ch.toLatin1())) {
            for (const QString& stroke : QString::fromLatin1(g->strokes).split('|')) {
                QPolygonF line;
                for (const QString& point : stroke.split(' ')) {
                    const QStringList xy = point.split(',');
                    // Grid to drawing units: at height 8 the point "2,6" lands 2.67 right of the
                    // cell's left side and 8 below the top.
                    line << QPointF(x + xy[0].toDouble() * unit, top + xy[1].toDouble() * unit);
                }
                p.drawPolyline(line);
            }
        }
        x += 4 * unit + gap;
    }
    p.restore();
}

// Selects both the badge colour in kindColour and the mark in kindGlyph. A new value needs a case
// in each, otherwise it looks like Video.
enum class IconKind
{
    Device,
    Hd,
    Web,
    Video,
    Audio
};

// Holds pointers to string literals only, so the copy that each icon's painter captures stays
// valid after the table has been walked.
struct ProfileIcon
{
    // Becomes the number in the file name: "1136" gives icon_1136.png. A repeated name would list
    // the same path twice.
    const char* name;
    // Drawn with strokeText, so its characters must be in kGlyphs.
    const char* label;
    IconKind kind;
};

// Every icon name of the two shipped catalogues (encoding mode, then high
// speed), with the container it writes.
const ProfileIcon kProfileIcons[] = {
    {"1136", "MP4", IconKind::Device}, {"1101", "MP4", IconKind::Device}, {"1102", "MP4", IconKind::Device},
    {"1103", "MP4", IconKind::Device}, {"1104", "3GP", IconKind::Device}, {"1110", "MP4", IconKind::Device},
    {"1111", "MP4", IconKind::Device}, {"1120", "MP4", IconKind::Device}, {"1121", "MP4", IconKind::Device},
    {"1122", "MP4", IconKind::Device}, {"1123", "AVI", IconKind::Device}, {"1201", "MP4", IconKind::Hd},
    {"1202", "MP4", IconKind::Hd},     {"1203", "MKV", IconKind::Hd},     {"1204", "MOV", IconKind::Hd},
    {"1205", "TS", IconKind::Hd},      {"1206", "MP4", IconKind::Hd},     {"1207", "AVI", IconKind::Hd},
    {"1208", "WMV", IconKind::Hd},     {"1209", "MPG", IconKind::Hd},     {"1210", "WEBM", IconKind::Hd},
    {"1301", "MP4", IconKind::Web},    {"1302", "WEBM", IconKind::Web},   {"1303", "WEBM", IconKind::Web},
    {"1304", "FLV", IconKind::Web},    {"1305", "FLV", IconKind::Web},    {"1306", "MP4", IconKind::Web},
    {"1401", "MP4", IconKind::Video},  {"1402", "MKV", IconKind::Video},  {"1403", "MOV", IconKind::Video},
    {"1404", "AVI", IconKind::Video},  {"1405", "WMV", IconKind::Video},  {"1406", "TS", IconKind::Video},
    {"1407", "MPG", IconKind::Video},  {"1408", "MPG", IconKind::Video},  {"1409", "WEBM", IconKind::Video},
    {"1410", "OGV", IconKind::Video},  {"1411", "FLV", IconKind::Video},  {"1412", "3GP", IconKind::Video},
    {"1501", "MP3", IconKind::Audio},  {"1502", "M4A", IconKind::Audio},  {"1503", "FLAC", IconKind::Audio},
    {"1504", "WAV", IconKind::Audio},  {"1505", "OGG", IconKind::Audio},  {"1506", "WMA", IconKind::Audio},
    {"1507", "AC3", IconKind::Audio},  {"1508", "AIFF", IconKind::Audio}, {"1509", "AAC", IconKind::Audio},
    {"1510", "MKA", IconKind::Audio},  {"3101", "MP4", IconKind::Device}, {"3102", "MP4", IconKind::Device},
    {"3103", "MKV", IconKind::Device}, {"3201", "MP4", IconKind::Hd},     {"3202", "MKV", IconKind::Hd},
    {"3203", "TS", IconKind::Hd},      {"3204", "MOV", IconKind::Hd},     {"3301", "MP4", IconKind::Web},
    {"3302", "FLV", IconKind::Web},    {"3000", "SRC", IconKind::Video},  {"3001", "MP4", IconKind::Video},
    {"3002", "MKV", IconKind::Video},  {"3003", "MOV", IconKind::Video},  {"3004", "TS", IconKind::Video},
    {"3005", "AVI", IconKind::Video},  {"3501", "M4A", IconKind::Audio},  {"3503", "MKA", IconKind::Audio},
};

// Base colour of a badge; profileIcon lightens and darkens it for the gradient.
QColor kindColour(IconKind kind)
{
    switch (kind) {
    case IconKind::Device:
        return QColor(64, 136, 214);
    case IconKind::Hd:
        return QColor(214, 96, 64);
    case IconKind::Web:
        return QColor(52, 168, 120);
    case IconKind::Audio:
        return QColor(196, 150, 40);
    case IconKind::Video:
    default:
        return QColor(128, 88, 206);
    }
}

// The category's mark in the icon's upper half, inside box.
void kindGlyph(QPainter& p, const QRectF& box, IconKind kind)
{
    const QColor white(255, 255, 255, 235);
    p.setPen(QPen(white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    switch (kind) {
    case IconKind::Device:
        // The sizes below fit the box that profileIcon passes, 27 wide and 13 high. This one is an
        // upright device with a short line near its lower end.
        p.drawRoundedRect(QRectF(c.x() - 4.5, box.top(), 9, box.height()), 1.5, 1.5);
        p.drawLine(QPointF(c.x() - 1.2, box.bottom() - 1.8), QPointF(c.x() + 1.2, box.bottom() - 1.8));
        break;
    case IconKind::Hd:
        p.drawRoundedRect(QRectF(c.x() - 8, box.top() + 0.5, 16, box.height() - 1), 2, 2);
        // The letters come out 10.4 wide and 6.5 high, which leaves room on all sides within the
        // 16 by 12 screen.
        strokeText(p, QStringLiteral("HD"), c, 6.5, white, 1.1);
        break;
    case IconKind::Web:
        // A globe: with a box height of 13 the circle has radius 6, the narrow ellipse of the same
        // height is a meridian, and the line is the equator.
        p.drawEllipse(c, box.height() / 2 - 0.5, box.height() / 2 - 0.5);
        p.drawEllipse(c, 2.5, box.height() / 2 - 0.5);
        p.drawLine(QPointF(c.x() - box.height() / 2 + 0.5, c.y()), QPointF(c.x() + box.height() / 2 - 0.5, c.y()));
        break;
    case IconKind::Audio: {
        // The brush is needed for the solid note head; the stem and its flag are lines and use the
        // pen alone.
        p.setBrush(white);
        p.drawEllipse(QPointF(c.x() - 2.5, box.bottom() - 2), 2.2, 1.8);
        p.drawLine(QPointF(c.x() - 0.5, box.bottom() - 2), QPointF(c.x() - 0.5, box.top() + 0.5));
        p.drawLine(QPointF(c.x() - 0.5, box.top() + 0.5), QPointF(c.x() + 3.5, box.top() + 2.5));
        break;
    }
    case IconKind::Video:
    default: {
        const QRectF film(c.x() - 8, box.top() + 1, 16, box.height() - 2);
        p.drawRect(film);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        // Four holes per edge, 3.8 apart. The last one starts at 12.9 and ends at 14.5 of 16, so
        // the margin of 1.5 is the same on both sides.
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(film.left() + 1.5 + i * 3.8, film.top() + 0.8, 1.6, 1.2));
            p.drawRect(QRectF(film.left() + 1.5 + i * 3.8, film.bottom() - 2.0, 1.6, 1.2));
        }
        break;
    }
    }
}

// A profile icon: a rounded badge in the category's colour, its mark above
// and the container's name below.
void profileIcon(QPainter& p, const QRectF& r, const ProfileIcon& icon)
{
    // A 37 by 37 icon leaves a badge of 35 by 35, from 1 to 36.
    const QRectF badge = r.adjusted(1, 1, -1, -1);
    QLinearGradient fill(badge.topLeft(), badge.bottomLeft());
    fill.setColorAt(0, kindColour(icon.kind).lighter(118));
    fill.setColorAt(1, kindColour(icon.kind).darker(125));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(fill);
    p.drawRoundedRect(badge, 6, 6);
    // The mark takes the rows 5 to 18. The label is centred on 27, so at height 8 it fills 23 to
    // 31 and stays clear of both the mark and the badge's lower edge.
    kindGlyph(p, QRectF(badge.left() + 4, badge.top() + 4, badge.width() - 8, 13), icon.kind);
    // Four letters, as in "WEBM" or "FLAC", are drawn smaller with a thinner pen: 22.5 wide at
    // height 6.5 instead of 27.7 at height 8.
    const bool wide = std::strlen(icon.label) > 3;
    strokeText(p, QString::fromLatin1(icon.label), QPointF(badge.center().x(), badge.top() + 26), wide ? 6.5 : 8,
               Qt::white, wide ? 1.2 : 1.4);
}

} // namespace

SKIN_AREA(format)
{
    std::vector<SkinImage> images;

    images.push_back({"/image/Format_Dlg/bg_setting.png", SkinImage::NineGrid, QSize(120, 100),
                      [](QPainter& p, const QRectF& r, int) { settingPanel(p, r); }});
    // The Video and Audio tabs share one painter, which draws no caption.
    images.push_back({"/image/Format_Dlg/btn_video.png", SkinImage::StateStrip, QSize(72, 26),
                      [](QPainter& p, const QRectF& r, int state) { tab(p, r, state); }});
    images.push_back({"/image/Format_Dlg/btn_audio.png", SkinImage::StateStrip, QSize(72, 26),
                      [](QPainter& p, const QRectF& r, int state) { tab(p, r, state); }});
    images.push_back({"/image/Format_Dlg/btn_Default.png", SkinImage::StateStrip, QSize(72, 24),
                      [](QPainter& p, const QRectF& r, int state) { SkinPaint::buttonFace(p, r, state); }});
    // Fields 24 high, so the text strip is never stretched vertically.
    images.push_back({"/image/Common_bg/bg_combobox1.png", SkinImage::StateStrip, QSize(120, 24),
                      [](QPainter& p, const QRectF& r, int state) { comboField(p, r, state); }});

    images.push_back({"/image/Format_Dlg/tab_btn_bg_image.png", SkinImage::StateStrip, QSize(90, 25),
                      [](QPainter& p, const QRectF& r, int state) { categoryTab(p, r, state); }});
    // Four frames of 98 x 76: 784 pixels wide, one frame per tile state.
    images.push_back({"/image/Format_Dlg/format_item.png", SkinImage::StateStrip, QSize(98, 76),
                      [](QPainter& p, const QRectF& r, int state) { tile(p, r, state); }});
    images.push_back({"/image/Format_Dlg/btn_settings.png", SkinImage::StateStrip, QSize(16, 16),
                      [](QPainter& p, const QRectF& r, int state) { gear(p, r, state); }});
    images.push_back({"/image/Format_Dlg/btn_quality.png", SkinImage::StateStrip, QSize(5, 4),
                      [](QPainter& p, const QRectF& r, int state) { presetArrow(p, r, state); }});
    // 74 x 74 pixels, drawn at 37 x 37 on the tiles.
    for (const ProfileIcon& icon : kProfileIcons)
        images.push_back({QStringLiteral("/image/Format/icon_%1.png").arg(QLatin1String(icon.name)), SkinImage::Icon,
                          QSize(37, 37), [icon](QPainter& p, const QRectF& r, int) { profileIcon(p, r, icon); }});
    return images;
}
