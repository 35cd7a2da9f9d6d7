#include "toolkit_a/QSliderCtrlBtn.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

QSliderCtrlBtn::QSliderCtrlBtn(QWidget* parent) : QPushButton(parent) {}

QSliderCtrlBtn::~QSliderCtrlBtn()
{
    delete m_pImage;
}

bool QSliderCtrlBtn::setBtnImage(QString path)
{
    delete m_pImage;
    m_pImage = new QImage(path);
    m_pImage->setDevicePixelRatio(2);
    setFixedSize(m_pImage->width() / 8, m_pImage->height() / 2);
    return true;
}

void QSliderCtrlBtn::setStatePress()
{
    if (m_nState != 2) {
        m_nState = 2;
        repaint();
    }
}

void QSliderCtrlBtn::setStateNormal()
{
    m_nState = 0;
    repaint();
}

void QSliderCtrlBtn::grabOffsets(const QMouseEvent* event)
{
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    m_nOffsetX = qRound(event->screenPos().x()) - topLeft.x();
    m_nOffsetY = qRound(event->screenPos().y()) - topLeft.y();
}

void QSliderCtrlBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        grabOffsets(event);
        emit mouseDown(event, m_nOffsetX);
        emit mouseDownY(event, m_nOffsetY);
        if (!isEnabled()) {
            m_nState = 3;
        } else if (m_nState != 2) {
            m_nState = 2;
            repaint();
        }
    }
    QPushButton::mousePressEvent(event);
}

void QSliderCtrlBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        grabOffsets(event);
        emit mouseUp(event, m_nOffsetX);
        emit mouseUpY(event, m_nOffsetY);
        if (!isEnabled()) {
            m_nState = 3;
        } else if (m_nState == 2) {
            m_nState = 0;
            repaint();
        }
    }
    QPushButton::mouseReleaseEvent(event);
}

void QSliderCtrlBtn::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nState == 2) {
        emit mouseMove(event, m_nOffsetX);
        emit mouseMoveY(event, m_nOffsetY);
    }
}

void QSliderCtrlBtn::enterEvent(QEvent* event)
{
    if (!isEnabled()) {
        m_nState = 3;
    } else if (m_nState != 1) {
        m_nState = 1;
        repaint();
    }
    QPushButton::enterEvent(event);
}

void QSliderCtrlBtn::leaveEvent(QEvent* event)
{
    if (!isEnabled()) {
        m_nState = 3;
    } else if (m_nState == 1) {
        m_nState = 0;
        repaint();
    }
    QPushButton::leaveEvent(event);
}

void QSliderCtrlBtn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        m_nState = isEnabled() ? 0 : 3;
    QPushButton::changeEvent(event);
}

void QSliderCtrlBtn::paintEvent(QPaintEvent*)
{
    if (!m_pImage)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int frameWidth = m_pImage->width() / 4;
    if (frameWidth == 0 || m_nState < 1 || m_nState > 3) {
        painter.drawImage(QPoint(0, 0), *m_pImage);
        return;
    }
    const QRect source(m_nState * frameWidth, 0, m_pImage->width() - m_nState * frameWidth,
                       m_pImage->height());
    painter.drawImage(QRectF(0, 0, source.width() / 2.0, source.height() / 2.0), *m_pImage, source);
}
