// Skin images of the format dialog's advanced settings panel: its nine-part
// background, the Video and Audio tabs, the Default button and the combo field.
#include "SkinPaint.h"
#include "SkinTable.h"

#include <QPainterPath>

namespace {

// The panel: a rounded dark body with a darker tab strip along the top. The
// strip ends at 40 logical pixels, inside the nine-part top band.
void settingPanel(QPainter& p, const QRectF& r)
{
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, 5, 5);
    p.save();
    p.setClipPath(outline);
    p.fillRect(r, SkinPaint::body());
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 40), SkinPaint::titleBar());
    p.fillRect(QRectF(r.left(), r.top() + 40, r.width(), 1), SkinPaint::separator());
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(SkinPaint::frameBorder(), 1));
    p.drawRoundedRect(body, 5, 5);
}

// A tab with rounded top corners; the pressed (and checked) frame is light
// so that the dark text of that state reads on it.
void tab(QPainter& p, const QRectF& r, int state)
{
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
    const QRectF face = r.adjusted(0.5, 0.5, -0.5, 0);
    QPainterPath path;
    const qreal radius = 5;
    path.moveTo(face.left(), face.bottom());
    path.lineTo(face.left(), face.top() + radius);
    path.quadTo(face.left(), face.top(), face.left() + radius, face.top());
    path.lineTo(face.right() - radius, face.top());
    path.quadTo(face.right(), face.top(), face.right(), face.top() + radius);
    path.lineTo(face.right(), face.bottom());
    path.closeSubpath();
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawPath(path);
}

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
    p.setPen(QPen(fieldBorder(state == 0 ? 0 : 1), 1));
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

} // namespace

SKIN_AREA(format)
{
    std::vector<SkinImage> images;

    images.push_back({"/image/Format_Dlg/bg_setting.png", SkinImage::NineGrid, QSize(120, 100),
                      [](QPainter& p, const QRectF& r, int) { settingPanel(p, r); }});
    images.push_back({"/image/Format_Dlg/btn_video.png", SkinImage::StateStrip, QSize(72, 26),
                      [](QPainter& p, const QRectF& r, int state) { tab(p, r, state); }});
    images.push_back({"/image/Format_Dlg/btn_audio.png", SkinImage::StateStrip, QSize(72, 26),
                      [](QPainter& p, const QRectF& r, int state) { tab(p, r, state); }});
    images.push_back({"/image/Format_Dlg/btn_Default.png", SkinImage::StateStrip, QSize(72, 24),
                      [](QPainter& p, const QRectF& r, int state) { SkinPaint::buttonFace(p, r, state); }});
    // Fields 24 high, so the text strip is never stretched vertically.
    images.push_back({"/image/Common_bg/bg_combobox1.png", SkinImage::StateStrip, QSize(120, 24),
                      [](QPainter& p, const QRectF& r, int state) { comboField(p, r, state); }});
    return images;
}
