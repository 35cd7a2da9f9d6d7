/*
 * Lays dashed frames over a surface and turns mouse input on the overlay into signals. The main
 * frame is created by the first setDashedFrame() call and is placed relative to m_rcVideo, while
 * the list frames use overlay coordinates directly. List frames are addressed by index in the
 * order they were added, and an index outside the list is ignored.
 */
#include "editor/QMediaBorderFrame.h"

#include <QPainter>

#include "common/QIAnyUtil.h"
#include "editor/QMediaDashedFrame.h"

namespace {

QString sheetPath()
{
    return QIAnyUtil::getResourcePath() + "/VEditSource/bg_border_line.png";
}

} // namespace

QMediaBorderFrame::QMediaBorderFrame(QWidget* parent)
    : QBQWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Reports mouse moves with no button held as well.
    setMouseTracking(true);
}

QMediaBorderFrame::~QMediaBorderFrame()
{
    delete m_pVideoDashedFrame;
    m_pVideoDashedFrame = nullptr;
    qDeleteAll(m_listDashFrame);
    m_listDashFrame.clear();
}

QMediaDashedFrame* QMediaBorderFrame::newFrame(bool centre)
{
    auto* frame = new QMediaDashedFrame(this);
    frame->setImage(sheetPath());
    frame->showCenterImage(centre);
    return frame;
}

// With isVideoRect set, rect is the picture itself: it is remembered and framed whole. Otherwise
// rect is an offset into that picture: with the picture at (10, 20), a rect of (5, 5, 100 x 50)
// puts the frame at (15, 25, 100 x 50).
void QMediaBorderFrame::setDashedFrame(QRect rect, bool isVideoRect)
{
    if (!m_pVideoDashedFrame) {
        m_pVideoDashedFrame = newFrame(true);
        m_pVideoDashedFrame->show();
    }
    if (isVideoRect) {
        m_rcVideo = rect;
        m_pVideoDashedFrame->setGeometry(rect);
        return;
    }
    // A part given as -1 keeps the empty rectangle's value.
    QRect g(0, 0, 0, 0);
    g.setRight(-1);
    g.setBottom(-1);
    if (rect.left() != -1)
        g.moveLeft(m_rcVideo.left() + rect.left());
    if (rect.top() != -1)
        g.moveTop(m_rcVideo.top() + rect.top());
    if (rect.width() != -1)
        g.setWidth(rect.width());
    if (rect.height() != -1)
        g.setHeight(rect.height());
    m_pVideoDashedFrame->setGeometry(g);
}

// Only stores the base for later setDashedFrame() calls; no frame moves.
void QMediaBorderFrame::setVideoDashedFrame(QRect rect)
{
    m_rcVideo = rect;
}

QRect QMediaBorderFrame::getVideoDashedFrame() const
{
    return m_rcVideo;
}

void QMediaBorderFrame::addDashFrameItem(QRect rect)
{
    QMediaDashedFrame* frame = newFrame(false);
    // Mouse input passes through the frame to this overlay, which emits it as signals.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setGeometry(rect);
    // Qt keeps a child added to a visible parent hidden until it is shown explicitly; one added
    // earlier appears together with the overlay.
    if (isVisible())
        frame->show();
    m_listDashFrame.append(frame);
}

void QMediaBorderFrame::setDashedFrameRect(QMediaDashedFrame* frame, QRect rect)
{
    if (frame)
        frame->setGeometry(rect);
}

void QMediaBorderFrame::setDashFrameItemForList(QRect rect, int index)
{
    if (isValid(index))
        m_listDashFrame.at(index)->setGeometry(rect);
}

void QMediaBorderFrame::setDashFrameItemShow(int index, bool show)
{
    if (isValid(index))
        m_listDashFrame.at(index)->setVisible(show);
}

bool QMediaBorderFrame::isValid(int index) const
{
    return index >= 0 && index < m_listDashFrame.size();
}

void QMediaBorderFrame::mouseMoveEvent(QMouseEvent* event)
{
    // The event lives only while this handler runs, so receivers must be connected directly; a
    // queued slot would get a dead pointer.
    emit emitMouseMoveEvent(event);
}

void QMediaBorderFrame::mousePressEvent(QMouseEvent* event)
{
    emit emitMousePressEvent(event);
}

void QMediaBorderFrame::mouseReleaseEvent(QMouseEvent* event)
{
    emit emitMouseReleaseEvent(event);
}

// Left empty because the base handler would call mousePressEvent() and so emit a second press.
void QMediaBorderFrame::mouseDoubleClickEvent(QMouseEvent*)
{
}

void QMediaBorderFrame::paintEvent(QPaintEvent*)
{
    // Almost invisible, yet painted everywhere, so the overlay gets the mouse.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 1));
}
