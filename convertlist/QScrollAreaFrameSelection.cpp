#include "convertlist/QScrollAreaFrameSelection.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

QScrollAreaFrameSelection::QScrollAreaFrameSelection(QWidget* parent)
    : QScrollArea(parent)
{
    m_sliderTimer = new QTimer(this);
    connect(m_sliderTimer, &QTimer::timeout, this, &QScrollAreaFrameSelection::mouseChangeSliderTimer);
}

bool QScrollAreaFrameSelection::isAutoScrolling() const
{
    return m_sliderTimer->isActive();
}

void QScrollAreaFrameSelection::sendSelectChangePt()
{
    const int y = verticalScrollBar()->value() + m_currentPoint.y();
    if (y == m_lastContentY)
        return;
    m_lastContentY = y;
    emit emitSelectPtChange(m_startPoint, QPoint(m_currentPoint.x(), y));
}

void QScrollAreaFrameSelection::itemPressStart()
{
    const QPoint p = mapFromGlobal(QCursor::pos());
    m_startPoint = QPoint(p.x(), p.y() + verticalScrollBar()->value());
    m_currentPoint = p;
    m_lastContentY = -1;
    m_bPressed = true;
    sendSelectChangePt();
}

void QScrollAreaFrameSelection::itemRelease()
{
    m_bPressed = false;
    m_startPoint = QPoint(0, 0);
    m_currentPoint = QPoint(0, 0);
    m_lastContentY = 0;
    if (m_sliderTimer->isActive())
        m_sliderTimer->stop();
}

void QScrollAreaFrameSelection::mouseChangeSliderTimer()
{
    QScrollBar* bar = verticalScrollBar();
    if (!bar->isVisible())
        return;
    bar->setValue(bar->value() + (m_bScrollUp ? -20 : 20));
    sendSelectChangePt();
}

// The visibility is compared before the base handles the request, so a
// change this very request causes shows at the next one.
bool QScrollAreaFrameSelection::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        const bool shown = verticalScrollBar()->isVisible();
        if (shown != m_bScrollBarShown) {
            m_bScrollBarShown = shown;
            emit emitScrollBarShow(shown);
        }
    }
    return QScrollArea::event(event);
}

// The base leaves the press unaccepted, so the page behind sees it too.
void QScrollAreaFrameSelection::mousePressEvent(QMouseEvent* event)
{
    QScrollArea::mousePressEvent(event);
    itemPressStart();
}

void QScrollAreaFrameSelection::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollArea::mouseReleaseEvent(event);
    itemRelease();
}

void QScrollAreaFrameSelection::mouseMoveEvent(QMouseEvent* event)
{
    QScrollArea::mouseMoveEvent(event);
    if (!m_bPressed)
        return;
    const int y = qRound(event->localPos().y());
    const int H = height();
    if (y > H - 20) {
        m_bScrollUp = false;
        m_sliderTimer->start(100);
    } else if (y <= 19) {
        m_bScrollUp = true;
        m_sliderTimer->start(100);
    } else {
        m_sliderTimer->stop();
    }
    m_currentPoint = QPoint(qRound(event->localPos().x()), qBound(0, y, H));
    sendSelectChangePt();
}

void QScrollAreaFrameSelection::paintEvent(QPaintEvent* event)
{
    QScrollArea::paintEvent(event);
}

void QScrollAreaFrameSelection::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
}

void QScrollAreaFrameSelection::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
}

void QScrollAreaFrameSelection::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
}
