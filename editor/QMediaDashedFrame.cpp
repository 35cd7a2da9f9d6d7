/*
 * Draws a dotted rectangle with handles cut from an image sheet, after a short delay.
 * m_nPaintCount drives the delay: at 0 a paint only starts the timer, at 1 nothing is drawn, and
 * from 2 on the frame appears. Hiding sets the count back to 0, so the delay starts over with the
 * next paint.
 */
#include "editor/QMediaDashedFrame.h"

#include "toolkit_b/controls/SkinImageCache.h"

#include <QPainter>
#include <QTimer>

QMediaDashedFrame::QMediaDashedFrame(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(50);
    connect(m_pTimer, &QTimer::timeout, this, &QMediaDashedFrame::UpdateTimer);
}

QMediaDashedFrame::~QMediaDashedFrame()
{
    delete m_pImage;
}

void QMediaDashedFrame::setImage(QString path)
{
    delete m_pImage;
    m_pImage = new QImage(SkinImageCache::image(path));
    // An unreadable sheet counts as none: nothing is drawn.
    if (m_pImage->isNull()) {
        delete m_pImage;
        m_pImage = nullptr;
    }
    update();
}

// Only stores the flag; the next paint picks it up.
void QMediaDashedFrame::showCenterImage(bool show)
{
    m_bShowCenterImage = show;
}

void QMediaDashedFrame::setVisible(bool visible)
{
    if (!visible) {
        m_nPaintCount = 0;
        m_pTimer->stop();
        // Clears the drawn frame while the widget is still on screen. This paint sees count 0 and
        // starts the timer again; the hide event sent by the call below stops it.
        repaint();
    }
    QWidget::setVisible(visible);
}

// Hidden with its overlay or page, not only by itself: the next show waits
// its delay again instead of drawing at once at the old place.
void QMediaDashedFrame::hideEvent(QHideEvent* event)
{
    m_nPaintCount = 0;
    m_pTimer->stop();
    QWidget::hideEvent(event);
}

bool QMediaDashedFrame::isDelayTimerActive() const
{
    return m_pTimer->isActive();
}

void QMediaDashedFrame::UpdateTimer()
{
    // The first tick only raises the count to 1. The second stops the timer and asks for a paint,
    // and since update() merely queues it, the count is 2 by the time paintEvent() runs.
    if (m_nPaintCount >= 1) {
        m_pTimer->stop();
        update();
    }
    ++m_nPaintCount;
}

void QMediaDashedFrame::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_nPaintCount == 0) {
        if (!m_pTimer->isActive())
            m_pTimer->start();
        return;
    }
    if (m_nPaintCount < 2 || !m_pImage)
        return;
    QPainter painter(this);
    paintDashedBorderAngle(painter, *m_pImage);
}

// Copies nine squares from the sheet's corners, edge centres and middle to the same places of the
// widget, then joins the handles with dotted lines. At width 101, W is 100: the right handles
// cover columns 95 to 100 and the middle ones start at (100 - 5) / 2 = 47.
void QMediaDashedFrame::paintDashedBorderAngle(QPainter& painter, QImage image)
{
    const int W = width() - 1;
    const int H = height() - 1;
    const int iw = image.width();
    const int ih = image.height();
    auto piece = [&](int x, int y, int sx, int sy, int size) {
        painter.drawImage(QPoint(x, y), image, QRect(sx, sy, size, size));
    };
    piece(0, 0, 0, 0, 6);
    piece((W - 5) / 2, 0, (iw - 6) / 2, 0, 6);
    piece(W - 5, 0, iw - 6, 0, 6);
    piece(0, (H - 5) / 2, 0, (ih - 6) / 2, 6);
    if (m_bShowCenterImage)
        piece((W - 15) / 2, (H - 15) / 2, (iw - 16) / 2, (ih - 16) / 2, 16);
    piece(W - 5, (H - 5) / 2, iw - 6, (ih - 6) / 2, 6);
    piece(0, H - 5, 0, ih - 6, 6);
    piece((W - 5) / 2, H - 5, (iw - 6) / 2, ih - 6, 6);
    piece(W - 5, H - 5, iw - 6, ih - 6, 6);

    QPen pen(Qt::white, 2.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    const int mx = (W - 5) / 2;
    const int my = (H - 5) / 2;
    painter.drawLine(6, 0, mx, 0);
    painter.drawLine(mx + 6, 0, W - 5, 0);
    // The pen is 2 pixels wide and centred on the widget's edge, so its outer half is clipped.
    // Here it covers columns W and W + 1, and only W shows, just as only column 0 shows on the
    // left.
    painter.drawLine(W + 1, 0, W + 1, my);
    painter.drawLine(W + 1, my, W + 1, H - 5);
    painter.drawLine(0, 6, 0, my);
    painter.drawLine(0, my + 6, 0, H - 5);
    painter.drawLine(0, H + 1, mx, H + 1);
    painter.drawLine(mx + 6, H + 1, W - 5, H + 1);
}
