/*
 * Shows video frames in a child view that is kept centred and in proportion on a black window.
 * Frames pass straight through to the child, while size calls go through fit(), which places it.
 * Mouse input is turned into signals, so the controller decides what a click or a move does.
 */
#include "player/VideoImageWindow.h"

#include "player/VideoFit.h"

#include <QMouseEvent>
#include <QPainter>

VideoImageWindow::VideoImageWindow(QWidget* parent)
    : QWidget(parent)
{
    // Has to come first: it creates m_ImageWidget, which is used below.
    setupUi(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(pal);
    // Without a parent a frameless dialog of its own; inside a player a child
    // of it, or the window system would place the picture anywhere.
    setWindowFlags((parent ? Qt::Widget : Qt::Dialog) | Qt::FramelessWindowHint);
    setMouseTracking(true);
    m_ImageWidget->setMouseTracking(true);
}

VideoImageWindow::~VideoImageWindow()
{
    emit emitWindowDestroying();
}

void VideoImageWindow::fit(int w, int h)
{
    // For 1920 x 1080 in an 800 x 800 window this gives 800 x 450 at y = 175.
    m_ImageWidget->setGeometry(fitVideoRect(size(), w, h));
}

void VideoImageWindow::setVideoSize(int w, int h)
{
    // After setVideoScale() the stored size is 0 x 0, so the calls from showNormal() and
    // showFullScreen() end here.
    if (w < 1 || h < 1)
        return;
    m_videoWidth = w;
    m_videoHeight = h;
    fit(w, h);
}

void VideoImageWindow::setVideoScale(int w, int h)
{
    if (w < 1 || h < 1)
        return;
    m_scaleWidth = w;
    m_scaleHeight = h;
    // No stored picture size: a full-screen toggle keeps this fit.
    m_videoWidth = 0;
    m_videoHeight = 0;
    fit(w, h);
}

void VideoImageWindow::showImage(unsigned char* data, unsigned w, unsigned h, unsigned stride)
{
    m_ImageWidget->showImage(data, w, h, stride);
}

void VideoImageWindow::showYUVImage(unsigned char** planes, int w, int h, int* strides)
{
    m_ImageWidget->showYUVImage(planes, w, h, strides);
}

void VideoImageWindow::resetOpenGl()
{
    m_ImageWidget->reset();
}

void VideoImageWindow::refresh()
{
    // Updates stay off between calls, so the view draws here, at once through repaint(), and not
    // whenever Qt asks.
    m_ImageWidget->setUpdatesEnabled(true);
    m_ImageWidget->repaint();
    m_ImageWidget->setUpdatesEnabled(false);
}

// Hides the non-virtual QWidget method: a call through a QWidget pointer would skip the refit.
void VideoImageWindow::showNormal()
{
    QWidget::showNormal();
    setVideoSize(m_videoWidth, m_videoHeight);
}

void VideoImageWindow::showFullScreen()
{
    QWidget::showFullScreen();
    setVideoSize(m_videoWidth, m_videoHeight);
}

WId VideoImageWindow::getWId()
{
    return m_ImageWidget->winId();
}

QRect VideoImageWindow::getVideoRect()
{
    return m_ImageWidget->geometry();
}

void VideoImageWindow::ShowImageBorder(bool show)
{
    Q_UNUSED(show);
}

void VideoImageWindow::SetImgBorderRect(QRect rect)
{
    m_borderRect = rect;
    update();
}

void VideoImageWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 255));
}

void VideoImageWindow::enterEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

void VideoImageWindow::leaveEvent(QEvent*)
{
    emit emitMouseLeave();
}

void VideoImageWindow::mousePressEvent(QMouseEvent* event)
{
    emit emitMouseDown(event);
    m_pressPos = event->globalPos();
}

void VideoImageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    emit emitMouseUp(event);
    // A click without movement toggles playback.
    if (event->globalPos() == m_pressPos)
        emit emitPlayOrPause();
}

void VideoImageWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    emit emitFullScreen();
}

void VideoImageWindow::mouseMoveEvent(QMouseEvent* event)
{
    emit emitMouseMove(event);
    // The lowest 80 pixels ask for the controls: at height 1080, from y = 1001 on.
    if (isFullScreen())
        emit emitShowBtn(qRound(event->localPos().y()) > height() - 80);
}
