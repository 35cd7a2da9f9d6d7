#include "player/QMediaElementWindow.h"

#include "player/VideoFit.h"

#include <QMouseEvent>
#include <QPainter>

QMediaElementWindow::QMediaElementWindow(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(pal);
    setWindowFlags(Qt::FramelessWindowHint);
    setMouseTracking(true);
    m_videoElement->setMouseTracking(true);
}

void QMediaElementWindow::setVideoElementSize(int w, int h)
{
    if (w < 1 || h < 1)
        return;
    m_videoWidth = w;
    m_videoHeight = h;
    m_videoElement->setGeometry(fitVideoRect(size(), w, h));
    emit emitVideoElementSizeChange(m_videoElement->geometry());
}

QRect QMediaElementWindow::getVideoElementRect()
{
    return m_videoElement->geometry();
}

WId QMediaElementWindow::getVideoElementWid()
{
    return m_videoElement->winId();
}

void QMediaElementWindow::showImage(unsigned char* data, unsigned w, unsigned h, unsigned stride)
{
    m_videoElement->showImage(data, w, h, stride);
}

void QMediaElementWindow::showYUVImage(unsigned char** planes, int w, int h, int* strides)
{
    m_videoElement->showYUVImage(planes, w, h, strides);
}

void QMediaElementWindow::resetOpenGl()
{
    m_videoElement->reset();
}

void QMediaElementWindow::updateRepaint()
{
    m_videoElement->repaint();
}

void QMediaElementWindow::refresh()
{
}

void QMediaElementWindow::showNormal()
{
    QWidget::showNormal();
    setVideoElementSize(m_videoWidth, m_videoHeight);
}

void QMediaElementWindow::showFullScreen()
{
    QWidget::showFullScreen();
    setVideoElementSize(m_videoWidth, m_videoHeight);
}

void QMediaElementWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 255));
}

void QMediaElementWindow::mousePressEvent(QMouseEvent* event)
{
    emit emitMousePressEvent(event);
    m_pressPos = event->globalPos();
}

void QMediaElementWindow::mouseReleaseEvent(QMouseEvent* event)
{
    emit emitMouseReleaseEvent(event);
    if (event->globalPos() == m_pressPos)
        emit emitPlayOrPause();
}

void QMediaElementWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    emit emitFullScreen();
}

void QMediaElementWindow::mouseMoveEvent(QMouseEvent* event)
{
    emit emitMouseMoveEvent(event);
    if (isFullScreen())
        emit emitShowBtn(qRound(event->localPos().y()) > height() - 80);
}
