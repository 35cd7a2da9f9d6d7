/*
 * Draws a slider or progress bar and turns mouse input into a position. The position is the
 * handle's offset in pixels, from 0 to usable(), and drives the horizontal fill and the emitted
 * fraction; the percentage feeds the text and the vertical fill. Dragging moves the position and
 * emits sendProgressValue, while the percentage changes in setValue alone. Load the groove before
 * the handle, because setBtnImage widens the widget only when a groove is there.
 */
#include "toolkit_a/qSliderCtrl.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "toolkit_a/QImagaeRatioDraw.h"
#include "toolkit_a/QSliderCtrlBtn.h"

qSliderCtrl::qSliderCtrl(QWidget* parent)
    : QWidget(parent)
{
}

qSliderCtrl::~qSliderCtrl()
{
    delete m_pGroove;
    delete m_pFill;
}

bool qSliderCtrl::setBottomImage(QString path)
{
    delete m_pGroove;
    m_pGroove = new QPixmap(SkinImageCache::pixmap(path, 2));
    m_pGroove->setDevicePixelRatio(2);
    // The pixmap has two pixels per logical pixel: one of 600 x 12 gives a groove of 300 x 6, and
    // the widget becomes 300 x 20 because its height is held at 20 or more.
    m_nGrooveWidth = m_pGroove->width() / 2;
    m_nGrooveHeight = m_pGroove->height() / 2;
    resize(m_nGrooveWidth, qMax(m_nGrooveHeight, 20));
    return true;
}

bool qSliderCtrl::setTopImage(QString path)
{
    delete m_pFill;
    m_pFill = new QPixmap(SkinImageCache::pixmap(path, 2));
    m_pFill->setDevicePixelRatio(2);
    return true;
}

// Replaces the handle and puts it at position 0, so a value has to be set again afterwards.
bool qSliderCtrl::setBtnImage(QString path)
{
    delete m_pHandle;
    m_pHandle = new QSliderCtrlBtn(this);
    connect(m_pHandle, &QSliderCtrlBtn::mouseMove, this, &qSliderCtrl::btnMouseMove);
    m_pHandle->setBtnImage(path);
    m_nHandleWidth = m_pHandle->width();
    // Adding the handle's width keeps the travel as long as the groove: 300 plus a handle of 16
    // gives 316, and usable() is 300 again.
    if (m_pGroove)
        resize(width() + m_nHandleWidth, height());
    m_nHandleY = (height() - m_pHandle->height()) / 2;
    m_pHandle->move(0, m_nHandleY);
    m_fPosition = 0;
    return true;
}

void qSliderCtrl::setValueRange(long long minimum, long long maximum)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
}

// Takes v in the units of setValueRange and clamps it to the range. With a range of 0 to 200 and
// 300 pixels of travel, 50 gives 25 percent and position 75. No signal is emitted.
void qSliderCtrl::setValue(float v)
{
    if (v >= m_nMaximum) {
        m_fValue = 100;
        m_fPosition = usable();
    } else if (v <= m_nMinimum) {
        m_fValue = 0;
        m_fPosition = 0;
    } else {
        // An empty range or a zero maximum gives 0 rather than infinity.
        m_fValue = m_nMaximum != 0 ? float(100.0 * v / m_nMaximum) : 0.0f;
        const long long span = m_nMaximum - m_nMinimum;
        m_fPosition = span != 0 ? float(double(usable()) * (v - m_nMinimum) / span) : 0.0f;
    }
    placeHandle(m_fPosition);
    update();
}

// Works from the handle's position, so unlike value() it follows a drag: position 75 of 300 gives
// 25. Without any travel the result is 0.
float qSliderCtrl::getValue() const
{
    return usable() != 0 ? float(m_fPosition * 100.0 / usable()) : 0.0f;
}

double qSliderCtrl::fraction() const
{
    return usable() != 0 ? m_fPosition / double(usable()) : 0.0;
}

void qSliderCtrl::resizeWidth()
{
    setValue(m_fValue);
}

void qSliderCtrl::setWidth(int w)
{
    resize(w, 20);
}

void qSliderCtrl::SetVerticalMode(bool on)
{
    m_bVertical = on;
    update();
}

// From here on the handle shows only while the pointer is over the widget: enterEvent shows it and
// leaveEvent hides it.
void qSliderCtrl::setBtnHide()
{
    if (m_pHandle)
        m_pHandle->hide();
    m_bHideHandle = true;
}

void qSliderCtrl::placeHandle(float position)
{
    // The handle sits on whole pixels, while m_fPosition keeps its fraction for the computed
    // values.
    if (m_pHandle)
        m_pHandle->move(int(position), m_nHandleY);
}

int qSliderCtrl::pointerX(const QMouseEvent* event) const
{
    // Going through global coordinates gives an x in this widget even for an event whose own x is
    // counted from the handle's edge.
    return event->globalX() - mapToGlobal(QPoint(0, 0)).x();
}

void qSliderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_bDragEnabled)
        return;
    const int x = pointerX(event);
    const int half = m_nHandleWidth / 2;
    // The handle's centre cannot reach the outer half handle at either end, so a press there is
    // ignored. With width 316 and handle 16, x from 8 to 308 gives position 0 to 300.
    if (x < half || x > width() - half)
        return;
    m_fPosition = x - half;
    placeHandle(m_fPosition);
    if (m_pHandle)
        m_pHandle->setStatePress();
    // Painted at once rather than queued, so the bar is up to date before the signal goes out.
    repaint();
    emit sendProgressValue(fraction());
}

void qSliderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragEnabled || event->buttons() == Qt::NoButton)
        return;
    const int x = pointerX(event);
    const int half = m_nHandleWidth / 2;
    // Unlike a press, a drag past either end is clamped, so a fast movement still reaches 0 or the
    // full travel.
    if (x < half)
        m_fPosition = 0;
    else if (x > width() - half)
        m_fPosition = usable();
    else
        m_fPosition = x - half;
    placeHandle(m_fPosition);
    repaint();
    qDebug("slider fraction %f", fraction());
    emit sendProgressValue(fraction());
}

void qSliderCtrl::btnMouseMove(QMouseEvent* event, int offset)
{
    if (!m_bDragEnabled)
        return;
    // Less the offset, e is where the handle's left edge should go. An edge below half a handle
    // snaps to 0 and one past the travel stops at usable(): with handle 16 and travel 300, 5 gives
    // 0 and 305 gives 300.
    const int e = pointerX(event) - offset;
    const int half = m_nHandleWidth / 2;
    if (e >= half && e <= usable())
        m_fPosition = e;
    else if (e > usable())
        m_fPosition = usable();
    else
        m_fPosition = 0;
    placeHandle(m_fPosition);
    repaint();
    emit sendProgressValue(fraction());
}

void qSliderCtrl::mouseReleaseEvent(QMouseEvent*)
{
    if (m_bDragEnabled && m_pHandle)
        m_pHandle->setStateNormal();
}

void qSliderCtrl::enterEvent(QEvent*)
{
    if (!m_bDragEnabled)
        return;
    setCursor(Qt::PointingHandCursor);
    if (m_bHideHandle && m_pHandle)
        m_pHandle->show();
}

void qSliderCtrl::leaveEvent(QEvent*)
{
    if (m_bHideHandle && m_pHandle)
        m_pHandle->hide();
}

QString qSliderCtrl::valueText() const
{
    // The 'g' format drops trailing zeros, so 25 reads 25% and a third reads 33.3333%.
    return QString("%1%").arg(double(m_fValue), 0, 'g', 6);
}

void qSliderCtrl::drawValueText(QPainter& painter)
{
    const QFont oldFont = painter.font();
    QFont font = painter.font();
    font.setFamily("Tahoma");
    font.setWeight(75);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(31, 31, 31, 255));
    const QString shown = painter.fontMetrics().elidedText(valueText(), Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignCenter, shown);
    painter.setFont(oldFont);
}

void qSliderCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width();
    const int H = height();
    const int hw = m_nHandleWidth;
    const int L = hw / 2;

    if (m_bVertical) {
        painter.fillRect(rect(), QColor(159, 159, 159, 127));
        // The fill grows from the bottom: with height 200 and 25 percent it is 50 high and starts
        // at 150.
        const int filled = int(H * m_fValue / 100);
        painter.fillRect(QRect(0, int((1 - m_fValue / 100) * H), W, filled), QColor(206, 205, 205, 229));
        if (m_bShowValue && m_fValue != 0)
            drawValueText(painter);
        return;
    }
    // Both pictures are needed to show a bar; without them only the text would float.
    if (!m_pGroove || !m_pFill)
        return;
    const int gh = m_nGrooveHeight;
    const int Y = (H - gh) / 2;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    if (!m_bCircle) {
        // The bar is inset by half a handle on both sides, so the fill ends under the handle's
        // centre: position 75 with handle 16 fills x 8 to 83.
        painter.drawPixmap(QRect(L, Y, W - hw, gh), *m_pGroove);
        if (int(m_fPosition) > 0)
            painter.drawPixmap(QRect(L, Y, int(m_fPosition), gh), *m_pFill);
        if (m_bShowValue)
            painter.drawText(QPoint(W / 2, 11), QString("%1%").arg(double(m_fValue), 0, 'f', 2));
        return;
    }

    const int R = m_nCapLength;
    const int gw = m_pGroove->width() / 2;
    const int fw = m_pFill->width() / 2;
    const float p = m_fPosition;
    auto piece = [&](const QPixmap& pixmap, QRect target, QRect source) {
        // A narrow widget or short picture can make a width zero or negative; such a piece is left
        // out.
        if (target.width() > 0 && target.height() > 0 && source.width() > 0 && source.height() > 0)
            QImagaeRatioDraw::drawPixmap(painter, target, source, pixmap);
    };
    // The end caps keep their size and only the middle stretches. With W 316, L 8 and R 5 the caps
    // start at 8 and 303, and the middle is 290 wide from 13.
    piece(*m_pGroove, QRect(L, Y, R, gh), QRect(0, 0, R, gh));
    piece(*m_pGroove, QRect(W - L - R, Y, R, gh), QRect(gw - R, 0, R, gh));
    piece(*m_pGroove, QRect(L + R, Y, W - 2 * L - 2 * R, gh), QRect(R, 0, gw - 2 * R, gh));
    // A short fill has no room for both caps. With R 5, p 3 shows three pixels of the left cap, p
    // 8 the left cap and the picture's last three pixels, and p 75 both caps around a middle of
    // 65.
    if (p <= R) {
        piece(*m_pFill, QRect(L, Y, int(p), gh), QRect(0, 0, int(p), gh));
    } else {
        piece(*m_pFill, QRect(L, Y, R, gh), QRect(0, 0, R, gh));
        if (p <= 2 * R) {
            const int tail = int(p - R);
            piece(*m_pFill, QRect(L + R, Y, tail, gh), QRect(fw - tail, 0, tail, gh));
        } else {
            const int middle = int(p - 2 * R);
            // Until the fill is as long as its picture the middle is copied one to one; from then
            // on the whole middle is stretched.
            const QRect source = p < fw ? QRect(R, 0, middle, gh) : QRect(R, 0, fw - 2 * R, gh);
            piece(*m_pFill, QRect(L + R, Y, middle, gh), source);
            piece(*m_pFill, QRect(int(L + p - R), Y, R, gh), QRect(fw - R, 0, R, gh));
        }
    }
    if (m_bShowValue)
        drawValueText(painter);
}
