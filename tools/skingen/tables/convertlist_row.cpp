// Skin images of the conversion list's rows: the row background in its
// looks, the thumbnail's generic picture, the info-line icons and the
// buttons that appear while the pointer is over a row.
#include "tools/skingen/SkinPaint.h"
#include "tools/skingen/SkinTable.h"

#include <QPainterPath>

namespace {

// Row looks: 0 normal, 1 pressed (pointer over it), 2 selected, 3 unused.
void rowBackground(QPainter& p, const QRectF& r, int state)
{
    QColor top, bottom;
    switch (state) {
    case 1:
        top = QColor(60, 59, 74);
        bottom = QColor(55, 54, 68);
        break;
    case 2:
        top = QColor(78, 77, 106);
        bottom = QColor(70, 69, 96);
        break;
    // State 3 lands here too and so looks like a normal row.
    default:
        top = QColor(48, 47, 59);
        bottom = QColor(45, 44, 55);
        break;
    }
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(r, fill);
    // The dividing line is part of the image and is painted after the gradient, which would
    // otherwise cover it. At 71 pixels high it takes the last pixel row, y 70.
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), SkinPaint::frameBorder());
}

// The generic video picture: a film frame with a play mark.
void videoIcon(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(30, 29, 37));
    p.setPen(QPen(SkinPaint::separator(), 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel of inset puts the 1-pixel pen on pixel centres, so the outline stays sharp and
    // inside r.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(SkinPaint::separator());
    // At 76 pixels wide x runs 4, 12 and so on to 68, which gives nine holes per edge, the last
    // ending at 72.
    for (qreal x = r.left() + 4; x < r.right() - 4; x += 8) {
        p.drawRect(QRectF(x, r.top() + 3, 4, 3));
        p.drawRect(QRectF(x, r.bottom() - 6, 4, 3));
    }
    const QPointF c = r.center();
    QPainterPath play;
    play.moveTo(c.x() - 6, c.y() - 8);
    play.lineTo(c.x() + 9, c.y());
    play.lineTo(c.x() - 6, c.y() + 8);
    play.closeSubpath();
    p.setBrush(SkinPaint::disabledText());
    p.drawPath(play);
}

// Corners are fractions of the box, so one glyph serves both the 24-pixel icon and the smaller
// area inside playerButton.
void playGlyph(QPainter& p, const QRectF& box, const QColor& colour)
{
    QPainterPath play;
    play.moveTo(box.left() + box.width() * 0.3, box.top() + box.height() * 0.2);
    play.lineTo(box.left() + box.width() * 0.8, box.center().y());
    play.lineTo(box.left() + box.width() * 0.3, box.top() + box.height() * 0.8);
    play.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(play);
}

// The round play button over the thumbnail, one frame per button state.
void playerButton(QPainter& p, const QRectF& r, int state)
{
    // Indexed directly by state, which must be 0 to 3. One value sets the strength of ring and
    // glyph, and half of it that of the disc: 150 and 75 in the normal state.
    const int alpha[] = {150, 200, 230, 90};
    p.setPen(QPen(QColor(255, 255, 255, alpha[state]), 1.5));
    p.setBrush(QColor(0, 0, 0, alpha[state] / 2));
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    // The uneven insets move the box one pixel to the right, because a triangle's weight lies
    // towards its flat left side. In a 30-pixel button its centroid lands at x 15.3, close to the
    // middle.
    playGlyph(p, r.adjusted(5, 5, -3, -5), QColor(255, 255, 255, alpha[state]));
}

// The selected flag matters in the normal state alone; hover, pressed and disabled look the same
// in both rows of the strip.
QColor glyphColour(int state, bool selected)
{
    switch (state) {
    case 1:
        return Qt::white;
    case 2:
        return QColor(170, 168, 210);
    case 3:
        return SkinPaint::disabledText();
    default:
        return selected ? QColor(230, 230, 240) : SkinPaint::text();
    }
}

// A pencil, for the edit (large) and rename (small) buttons.
void pencil(QPainter& p, const QRectF& box, const QColor& colour, qreal width)
{
    // Pen and brush are both set here because twoRowStrip may have just painted a highlight with
    // no pen and a pale brush.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF tip(box.left(), box.bottom());
    const QPointF end(box.right(), box.top());
    // The blunt end grows with the stroke: its two corners sit 1.92 pixels from the box corner at
    // width 1.6, and 1.44 at 1.2.
    const qreal d = width * 1.2;
    QPainterPath body;
    body.moveTo(tip);
    body.lineTo(end.x() - d, end.y());
    body.lineTo(end.x(), end.y() + d);
    body.closeSubpath();
    p.drawPath(body);
}

// Two rows of four states: the upper row for a selected list row.
void twoRowStrip(QPainter& p, const QRectF& r, QSizeF cell, bool large)
{
    for (int row = 0; row < 2; ++row) {
        for (int state = 0; state < 4; ++state) {
            // Columns are states and rows are looks, so with 30 by 26 cells the pressed,
            // unselected picture starts at (60, 26). The cell must be a quarter of the image's
            // width and half its height, as the table below passes it.
            const QRectF c(r.left() + state * cell.width(), r.top() + row * cell.height(), cell.width(), cell.height());
            const bool selected = row == 0;
            if (large) {
                if (state == 1 || state == 2) {
                    p.setPen(Qt::NoPen);
                    // Translucent white lightens whatever row colour lies beneath, so one
                    // highlight suits both looks.
                    p.setBrush(QColor(255, 255, 255, state == 1 ? 28 : 48));
                    p.drawRoundedRect(c.adjusted(1, 1, -1, -1), 4, 4);
                }
                // The insets leave a square, 14 by 14 here and 10 by 10 for the small cell, which
                // keeps the pencil at 45 degrees.
                pencil(p, c.adjusted(8, 6, -8, -6), glyphColour(state, selected), 1.6);
            } else {
                pencil(p, c.adjusted(3, 3, -3, -3), glyphColour(state, selected), 1.2);
            }
        }
    }
}

// Close button: a cross in a soft disc that lights up on hover.
void closeButton(QPainter& p, const QRectF& r, int state)
{
    // The disc goes first so that the cross lies on top; normal and disabled states show the cross
    // alone.
    if (state == 1 || state == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(state == 1 ? QColor(200, 70, 70) : QColor(160, 50, 50));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    }
    SkinPaint::cross(p, r.adjusted(5, 5, -5, -5),
                     state == 3       ? SkinPaint::disabledText()
                         : state == 0 ? SkinPaint::text()
                                      : QColor(Qt::white),
                     1.5);
}

// The mask over the thumbnail follows the row look; it is never shown.
void mask(QPainter& p, const QRectF& r, int state)
{
    // Opacity rises with the state: 0, 40, 80 and 120.
    p.fillRect(r, QColor(0, 0, 0, state == 0 ? 0 : 40 * state));
}

void clockGlyph(QPainter& p, const QRectF& box, const QColor& c)
{
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::NoBrush);
    // The inset is half the 1.2 pen, so the stroke stays within the box. In the 10-pixel box from
    // infoIcons both hands are 2 pixels long.
    p.drawEllipse(box.adjusted(0.6, 0.6, -0.6, -0.6));
    const QPointF m = box.center();
    p.drawLine(m, QPointF(m.x(), box.top() + 3));
    p.drawLine(m, QPointF(box.right() - 3, m.y()));
}

void screenGlyph(QPainter& p, const QRectF& box, const QColor& c)
{
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::NoBrush);
    // The height is chosen so the lower edge falls at bottom - 2.9, exactly where the stand below
    // starts; change the two together.
    p.drawRect(QRectF(box.left() + 0.6, box.top() + 1.6, box.width() - 1.2, box.height() - 4.5));
    p.drawLine(QPointF(box.center().x(), box.bottom() - 2.9), QPointF(box.center().x(), box.bottom() - 0.6));
    p.drawLine(QPointF(box.left() + 3, box.bottom() - 0.6), QPointF(box.right() - 3, box.bottom() - 0.6));
}

void fileGlyph(QPainter& p, const QRectF& box, const QColor& c)
{
    p.setPen(QPen(c, 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath page;
    page.moveTo(box.left() + 2, box.top() + 0.6);
    page.lineTo(box.right() - 4, box.top() + 0.6);
    // Cuts the top right corner, like a folded page.
    page.lineTo(box.right() - 1.5, box.top() + 3);
    page.lineTo(box.right() - 1.5, box.bottom() - 0.6);
    page.lineTo(box.left() + 2, box.bottom() - 0.6);
    page.closeSubpath();
    p.drawPath(page);
    p.drawLine(QPointF(box.left() + 4, box.center().y()), QPointF(box.right() - 3.5, box.center().y()));
    p.drawLine(QPointF(box.left() + 4, box.center().y() + 2.5), QPointF(box.right() - 3.5, box.center().y() + 2.5));
}

// Four icons across (duration, resolution, format, spare), two rows: the
// upper one for a selected row.
void infoIcons(QPainter& p, const QRectF& r, QSizeF cell)
{
    for (int row = 0; row < 2; ++row) {
        const QColor c = row == 0 ? QColor(236, 236, 246) : QColor(160, 160, 176);
        for (int column = 0; column < 4; ++column) {
            // One pixel of margin on each side keeps neighbouring icons apart: a 12-pixel cell
            // leaves a 10-pixel box. Column 3 matches no branch below, so the spare place stays
            // unpainted.
            const QRectF box(r.left() + column * cell.width() + 1, r.top() + row * cell.height() + 1, cell.width() - 2,
                             cell.height() - 2);
            if (column == 0)
                clockGlyph(p, box, c);
            else if (column == 1)
                screenGlyph(p, box, c);
            else if (column == 2)
                fileGlyph(p, box, c);
        }
    }
}

// The combo icons follow the combo's state: normal, hover, pressed, disabled.
QColor iconColour(int state)
{
    // Hover and pressed share white; normal and disabled take the skin's text colours.
    return state == 3 ? SkinPaint::disabledText() : state == 0 ? SkinPaint::text() : QColor(Qt::white);
}

void speakerGlyph(QPainter& p, const QRectF& r, int state)
{
    const QColor c = iconColour(state);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath body;
    body.moveTo(r.left(), r.top() + 3);
    body.lineTo(r.left() + 2.5, r.top() + 3);
    body.lineTo(r.left() + 5.5, r.top());
    body.lineTo(r.left() + 5.5, r.bottom());
    body.lineTo(r.left() + 2.5, r.bottom() - 3);
    body.lineTo(r.left(), r.bottom() - 3);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Starting at -60
    // and spanning 120 gives a sound wave that bulges to the right.
    p.drawArc(QRectF(r.left() + 4, r.top() + 1.5, 5, r.height() - 3), -60 * 16, 120 * 16);
}

void subtitleGlyph(QPainter& p, const QRectF& r, int state)
{
    const QColor c = iconColour(state);
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    p.drawLine(QPointF(r.left() + 2.5, r.bottom() - 3), QPointF(r.right() - 2.5, r.bottom() - 3));
    // The upper line stops at the centre, so the two read as lines of text of unequal length.
    p.drawLine(QPointF(r.left() + 2.5, r.bottom() - 5.5), QPointF(r.center().x(), r.bottom() - 5.5));
}

} // namespace

SKIN_AREA(convertlist_row)
{
    std::vector<SkinImage> images;
    const QString dir = QStringLiteral("/image/videodisplay/");

    // Stretched over the whole row; flat across so stretching never smears.
    images.push_back({dir + "Videoprogress_bg.png", SkinImage::StateStrip, QSize(60, 71),
                      [](QPainter& p, const QRectF& r, int state) { rowBackground(p, r, state); }});
    images.push_back({dir + "Video_icon.png", SkinImage::Icon, QSize(76, 55),
                      [](QPainter& p, const QRectF& r, int) { videoIcon(p, r); }});
    images.push_back({dir + "play_icon.png", SkinImage::Icon, QSize(24, 24),
                      [](QPainter& p, const QRectF& r, int) { playGlyph(p, r, QColor(255, 255, 255, 200)); }});
    images.push_back({dir + "btn_player.png", SkinImage::StateStrip, QSize(30, 30),
                      [](QPainter& p, const QRectF& r, int state) { playerButton(p, r, state); }});
    // Registered as one whole Icon because a second row is needed for selected rows; the painter
    // ignores its state argument and lays out all eight cells itself. Image size and cell size
    // must change together.
    images.push_back({dir + "btn_edit.png", SkinImage::Icon, QSize(4 * 30, 2 * 26),
                      [](QPainter& p, const QRectF& r, int) { twoRowStrip(p, r, QSizeF(30, 26), true); }});
    images.push_back({dir + "btn_t.png", SkinImage::Icon, QSize(4 * 16, 2 * 16),
                      [](QPainter& p, const QRectF& r, int) { twoRowStrip(p, r, QSizeF(16, 16), false); }});
    images.push_back({dir + "btn_delete.png", SkinImage::StateStrip, QSize(18, 18),
                      [](QPainter& p, const QRectF& r, int state) { closeButton(p, r, state); }});
    images.push_back({dir + "mask_img.png", SkinImage::StateStrip, QSize(80, 55),
                      [](QPainter& p, const QRectF& r, int state) { mask(p, r, state); }});
    // Also one whole picture, 48 by 24, whose columns are kinds of information rather than states.
    images.push_back({dir + "item_Icon.png", SkinImage::Icon, QSize(4 * 12, 2 * 12),
                      [](QPainter& p, const QRectF& r, int) { infoIcons(p, r, QSizeF(12, 12)); }});
    // The track lists draw their icons as state strips.
    images.push_back({dir + "icon_audio.png", SkinImage::StateStrip, QSize(11, 9),
                      [](QPainter& p, const QRectF& r, int state) { speakerGlyph(p, r, state); }});
    images.push_back({dir + "icon_sublt.png", SkinImage::StateStrip, QSize(11, 9),
                      [](QPainter& p, const QRectF& r, int state) { subtitleGlyph(p, r, state); }});
    return images;
}
