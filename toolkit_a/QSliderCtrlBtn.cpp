#include "toolkit_a/QSliderCtrlBtn.h"

#include <QMouseEvent>
#include <QPainter>

QSliderCtrlBtn::QSliderCtrlBtn(QWidget* parent)
    : QPushButton(parent)
{
}

QSliderCtrlBtn::~QSliderCtrlBtn() = default;

bool QSliderCtrlBtn::setBtnImage(QString path)
{
    m_strip.load(path);
    setFixedSize(m_strip.frameSize());
    return true;
}

void QSliderCtrlBtn::setStatePress()
{
    if (m_strip.state() != StateStrip::Pressed) {
        m_strip.setState(StateStrip::Pressed);
        repaint();
    }
}

void QSliderCtrlBtn::setStateNormal()
{
    m_strip.setState(StateStrip::Normal);
    repaint();
}

void QSliderCtrlBtn::grabOffsets(const QMouseEvent* event)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_nOffsetX = event->globalX() - topLeft.x();
    m_nOffsetY = event->globalY() - topLeft.y();
}

void QSliderCtrlBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        grabOffsets(event);
        emit mouseDown(event, m_nOffsetX);
        emit mouseDownY(event, m_nOffsetY);
    }
    m_strip.press(event);
    QPushButton::mousePressEvent(event);
}

void QSliderCtrlBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        grabOffsets(event);
        emit mouseUp(event, m_nOffsetX);
        emit mouseUpY(event, m_nOffsetY);
    }
    m_strip.release(event);
    QPushButton::mouseReleaseEvent(event);
}

void QSliderCtrlBtn::mouseMoveEvent(QMouseEvent* event)
{
    if (m_strip.state() == StateStrip::Pressed) {
        emit mouseMove(event, m_nOffsetX);
        emit mouseMoveY(event, m_nOffsetY);
    }
}

void QSliderCtrlBtn::enterEvent(QEvent* event)
{
    m_strip.enter();
    QPushButton::enterEvent(event);
}

void QSliderCtrlBtn::leaveEvent(QEvent* event)
{
    m_strip.leave();
    QPushButton::leaveEvent(event);
}

void QSliderCtrlBtn::changeEvent(QEvent* event)
{
    m_strip.enabledChange(event);
    QPushButton::changeEvent(event);
}

void QSliderCtrlBtn::paintEvent(QPaintEvent*)
{
    if (!m_strip.isLoaded())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_strip.drawFrom(painter, m_strip.state());
}
