/*
 * Draws a skinned track with a start handle, an end handle and a play marker, and turns their
 * drags into signals. m_fStart, m_fEnd and m_fPlay are pixel positions; setStartValue, setEndValue
 * and setPlayValue take percent, while the matching getters and the value signals give fractions
 * of the track through overU. Load the groove first, then the start handle, then the end handle
 * and play marker, because each step uses sizes left by the earlier ones. Moving the start or end
 * handle takes the play marker along.
 */
#include "toolkit_a/QDualSlider.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QCursor>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include "toolkit_a/QSliderCtrlBtn.h"
#include "toolkit_b/controls/QBaseImageDraw.h"

namespace {

// Frees the old pixmap and returns a new one owned by the caller, so the result has to replace the
// pointer passed in. With ratio 2, width() counts pixels at twice the logical size, which is why
// sizes are halved elsewhere.
QPixmap* loadRatio2(QPixmap* old, const QString& path)
{
    delete old;
    QPixmap* pixmap = new QPixmap(SkinImageCache::pixmap(path, 2));
    pixmap->setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

QDualSlider::QDualSlider(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

// Pixmaps are not QObjects and have to be deleted here; the handles are created with this widget
// as parent.
QDualSlider::~QDualSlider()
{
    delete m_pGroove;
    delete m_pFill;
    delete m_pHandleBg;
}

// Turns a pixel position into a fraction of the track: 50 on a track of 200 gives 0.25.
double QDualSlider::overU(double pixels) const
{
    // An empty track reports 0 rather than infinity.
    return trackU() != 0 ? pixels / trackU() : 0.0;
}

// Records the groove's logical size but does not resize; the handle setters do that afterwards.
bool QDualSlider::setBottomImage(QString path)
{
    m_pGroove = loadRatio2(m_pGroove, path);
    m_nGrooveWidth = m_pGroove->width() / 2;
    m_nGrooveHeight = m_pGroove->height() / 2;
    return true;
}

bool QDualSlider::setTopImage(QString path)
{
    m_pFill = loadRatio2(m_pFill, path);
    return true;
}

void QDualSlider::setBtnBgImage(QString path)
{
    m_pHandleBg = loadRatio2(m_pHandleBg, path);
}

// A groove 300 wide and 10 high with two handles of 12 gives 324 by 40.
void QDualSlider::fitSize()
{
    resize(m_nStartWidth + m_nGrooveWidth + m_nEndWidth, qMax(m_nGrooveHeight, 40));
}

// Wires press and release, which the handles share. Each caller connects mouseMove itself, since
// every handle has its own drag slot.
QSliderCtrlBtn* QDualSlider::makeHandle(const QString& path)
{
    QSliderCtrlBtn* handle = new QSliderCtrlBtn(this);
    connect(handle, &QSliderCtrlBtn::mouseDown, this, &QDualSlider::btnMousePress);
    connect(handle, &QSliderCtrlBtn::mouseUp, this, &QDualSlider::btnMouseRelease);
    handle->setBtnImage(path);
    return handle;
}

bool QDualSlider::setStartBtnImage(QString path, int yOffset)
{
    // No picture means no new handle: the widget takes the groove's width and the start goes back
    // to 0.
    if (path.isEmpty()) {
        resize(m_nGrooveWidth, qMax(m_nGrooveHeight, 40));
        m_fStart = 0;
        return true;
    }
    delete m_pStart;
    m_pStart = makeHandle(path);
    connect(m_pStart, &QSliderCtrlBtn::mouseMove, this, &QDualSlider::btnMouseMove);
    m_nStartWidth = m_pStart->width();
    fitSize();
    m_fStart = 0;
    // Read after fitSize so that the centring uses the new height: a handle 20 high in 40 with no
    // offset gets y 15. The end handle reuses this value.
    m_nHandleY = yOffset + 5 + (height() - m_pStart->height()) / 2;
    m_pStart->move(0, m_nHandleY);
    return true;
}

bool QDualSlider::setEndBtnImage(QString path)
{
    if (path.isEmpty()) {
        fitSize();
    } else {
        delete m_pEnd;
        m_pEnd = makeHandle(path);
        connect(m_pEnd, &QSliderCtrlBtn::mouseMove, this, &QDualSlider::btnEndMouseMove);
        m_nEndWidth = m_pEnd->width();
        fitSize();
        m_pEnd->move(width() - m_nEndWidth, m_nHandleY);
    }
    // The end starts at the far right, for example 324 - 12 - 12 = 300.
    m_fEnd = width() - m_nStartWidth - m_nEndWidth;
    return true;
}

bool QDualSlider::setProgressBtnImage(QString path, int y)
{
    delete m_pPlay;
    m_pPlay = makeHandle(path);
    connect(m_pPlay, &QSliderCtrlBtn::mouseMove, this, &QDualSlider::btnProMouseMove);
    m_nPlayWidth = m_pPlay->width();
    m_nPlayY = y;
    m_fPlay = 0;
    // The marker's centre stands on the track's start: with a start handle of 12 and a marker of
    // 10 it is placed at 7.
    m_pPlay->move(m_nStartWidth - m_nPlayWidth / 2, y);
    return true;
}

void QDualSlider::setValueRange(long long minimum, long long maximum)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
}

void QDualSlider::setValue(float v)
{
    if (v >= m_nMaximum) {
        m_fValue = 100;
        m_fStart = width() - m_nStartWidth - m_nEndWidth;
    } else if (v <= m_nMinimum) {
        m_fValue = 0;
        m_fStart = 0;
    } else {
        m_fValue = v;
        const long long span = m_nMaximum - m_nMinimum;
        // With a range of 0 to 200, a width of 212 and a start handle of 12, the value 50 gives
        // 200 * 50 / 200 = 50 pixels.
        m_fStart = span != 0 ? float(double(width() - m_nStartWidth) * (v - m_nMinimum) / span) : 0.0f;
    }
    if (m_pStart)
        m_pStart->move(qMax(int(m_fStart) - m_nStartWidth, 0), m_nHandleY);
    update();
}

void QDualSlider::setShowValue(bool on)
{
    m_bShowValue = on;
}

// Takes percent and keeps the start at least 2 pixels before the end where there is room. On a
// track of 200 with the end at 100, 80 percent lies past the end, is cut to 100 and then to 98. No
// signal is sent.
void QDualSlider::setStartValue(float p)
{
    const int U = trackU();
    if (p <= m_nMinimum)
        m_fStart = 0;
    else if (p >= overU(m_fEnd) * 100)
        m_fStart = m_fEnd;
    else
        m_fStart = U * p / 100;
    if (m_fStart > m_fEnd - 2)
        m_fStart = m_fEnd - 2;
    // Comes after the gap rule, so with an end below 2 the start rests at 0 rather than going
    // negative.
    if (m_fStart < 0)
        m_fStart = 0;
    if (m_pStart)
        m_pStart->move(int(m_fStart), m_nHandleY);
    update();
}

// Counterpart of setStartValue: the end is held at least 2 pixels after the start, and no signal
// is sent.
void QDualSlider::setEndValue(float p)
{
    const int U = trackU();
    if (p >= m_nMaximum)
        m_fEnd = U;
    else if (p <= overU(m_fStart) * 100)
        m_fEnd = m_fStart;
    else
        m_fEnd = U * p / 100;
    if (m_fEnd < m_fStart + 2)
        m_fEnd = m_fStart + 2;
    // Checked last, so the track's length wins over the 2 pixel gap when the start is at the far
    // right.
    if (m_fEnd > U)
        m_fEnd = U;
    if (m_pEnd)
        m_pEnd->move(m_nStartWidth + int(m_fEnd), m_nHandleY);
    update();
}

// The drag slots for the start and end handles pass notify as false and send sendPlayProValue
// themselves, after their own signal.
void QDualSlider::setPlayValue(float p, bool notify)
{
    const int U2 = trackU2();
    if (p >= m_nMaximum)
        m_fPlay = U2;
    else if (p <= m_nMinimum)
        m_fPlay = 0;
    else
        m_fPlay = U2 * p / 100;
    if (m_pPlay)
        m_pPlay->move(m_nStartWidth + int(m_fPlay) - m_nPlayWidth / 2, m_nPlayY);
    if (notify)
        emit sendPlayProValue(overU(m_fPlay));
}

void QDualSlider::resetStartEndValue()
{
    m_fStart = 0;
    // Without both handles the end is the full width of the widget.
    m_fEnd = (m_pStart && m_pEnd) ? trackU() : width();
}

float QDualSlider::getStartValue() const
{
    return float(overU(m_fStart));
}

float QDualSlider::getEndValue() const
{
    return float(overU(m_fEnd));
}

float QDualSlider::getPlayValue() const
{
    return float(overU(m_fPlay));
}

// Gives percent, unlike getStartValue, and measures against the width less two start handle
// widths. A length of 0 gives 0.
float QDualSlider::getValue() const
{
    const int length = m_pStart ? width() - 2 * m_nStartWidth : width();
    return length != 0 ? float(m_fStart * 100.0 / length) : 0.0f;
}

void QDualSlider::setStartBtnToolTip(QString text)
{
    if (!m_pStart)
        return;
    m_pStart->setToolTip(text);
    // With the pointer over the slider, the tip is hidden and shown again so that the new text
    // appears at the cursor at once.
    if (m_bPointerOver) {
        QToolTip::hideText();
        QToolTip::showText(QCursor::pos(), text);
    }
}

void QDualSlider::setEndBtnToolTip(QString text)
{
    if (!m_pEnd)
        return;
    m_pEnd->setToolTip(text);
    if (m_bPointerOver) {
        QToolTip::hideText();
        QToolTip::showText(QCursor::pos(), text);
    }
}

void QDualSlider::showPlayBtn(bool show)
{
    if (m_pPlay)
        m_pPlay->setVisible(show);
}

// Hides the start handle now and sets the flag by which enterEvent shows it and leaveEvent hides
// it again.
void QDualSlider::setBtnHide()
{
    if (m_pStart)
        m_pStart->hide();
    m_bHideHandle = true;
}

// Positions are kept in pixels and are not rescaled, so set the values again after changing the
// width.
void QDualSlider::setWidth(int w)
{
    resize(w, 40);
}

// Goes through global coordinates because events passed on by a handle carry positions local to
// that handle.
int QDualSlider::pointerX(const QMouseEvent* event) const
{
    return event->globalX() - mapToGlobal(QPoint(0, 0)).x();
}

// Subtracting offset from the pointer gives the handle's new left edge. The handle snaps to 0
// within half its width and stops at the end handle: 12 wide, with the end handle at 200, it gets
// no further than 188.
void QDualSlider::btnMouseMove(QMouseEvent* event, int offset)
{
    if (!m_bDragEnabled || !m_pStart)
        return;
    setFocus();
    const int s = pointerX(event) - offset;
    const int limit = m_pEnd ? m_pEnd->x() : width();
    int left = s;
    if (s < m_nStartWidth / 2)
        left = 0;
    else if (s + m_nStartWidth > limit)
        left = limit - m_nStartWidth;
    m_pStart->move(left, m_nHandleY);
    m_fStart = left;
    // Moves the marker silently, so that the start's signal goes out first and the marker's
    // position is sent once.
    setPlayValue(float(overU(m_fStart) * 100), false);
    emit sendProgressValue(overU(m_fStart));
    emit sendPlayProValue(overU(m_fPlay));
    repaint();
}

void QDualSlider::btnEndMouseMove(QMouseEvent* event, int offset)
{
    if (!m_bDragEnabled || !m_pEnd)
        return;
    setFocus();
    const int e = pointerX(event) - offset;
    // Right edge of the start handle, the lowest place for the end handle. With a width of 12 and
    // a start of 50 this is 62; there the handles touch and m_fEnd is 50, equal to the start.
    const int S = m_pStart ? m_nStartWidth + int(m_fStart) : 0;
    int left = e;
    if (e <= S) {
        left = S;
        m_fEnd = S - m_nStartWidth;
    } else if (e + m_nStartWidth >= width()) {
        left = width() - m_nStartWidth;
        m_fEnd = trackU();
    } else {
        m_fEnd = e - m_nStartWidth;
    }
    m_pEnd->move(left, m_nHandleY);
    setPlayValue(float(overU(m_fEnd) * 100), false);
    emit sendEndProgressValue(overU(m_fEnd));
    emit sendPlayProValue(overU(m_fPlay));
    repaint();
}

// The marker's centre marks the position, so its left stop lies half a marker before the track. No
// repaint is requested: the marker is a child widget, and paintEvent does not use m_fPlay.
void QDualSlider::btnProMouseMove(QMouseEvent* event, int offset)
{
    if (!m_bDragEnabled || !m_pPlay)
        return;
    setFocus();
    const int half = m_nPlayWidth / 2;
    const int e = pointerX(event) - offset;
    int left = e;
    if (e <= m_nStartWidth - half) {
        left = m_nStartWidth - half;
        m_fPlay = 0;
    } else if (e + m_nStartWidth >= width() - 1 - half) {
        left = width() - 1 - half - m_nEndWidth;
        m_fPlay = trackU2();
    } else {
        m_fPlay = e - half;
    }
    m_pPlay->move(left, m_nPlayY);
    emit sendPlayProValue(overU(m_fPlay));
}

void QDualSlider::btnMousePress(QMouseEvent*, int)
{
    // sender() names the handle whose signal is being delivered, so this test works only inside a
    // slot call.
    if (m_pStart)
        m_bFocusInStart = sender() == m_pStart;
    emit emitMousePress();
}

void QDualSlider::btnMouseRelease(QMouseEvent*, int)
{
    emit emitmouseRelease();
}

// Centres the marker on the pointer and limits it to the track. With a start handle of 12, x 112
// gives position 100. Does nothing if dragging is off or there is no marker.
void QDualSlider::movePlayOnGroove(int x)
{
    if (!m_bDragEnabled || !m_pPlay)
        return;
    const int half = m_nPlayWidth / 2;
    int left = x - half;
    if (x <= m_nStartWidth) {
        m_fPlay = 0;
        left = m_nStartWidth - half;
    } else if (x + m_nStartWidth >= width() - 1 - half) {
        m_fPlay = trackU2();
        left = width() - 1 - half - m_nEndWidth;
    } else {
        m_fPlay = x - m_nStartWidth;
    }
    m_pPlay->move(left, m_nPlayY);
    emit sendPlayProValue(overU(m_fPlay));
}

void QDualSlider::mousePressEvent(QMouseEvent* event)
{
    qDebug("..............QDualSlider::mousePressEvent................");
    // Sent before the marker moves, so listeners learn of the press ahead of the new position.
    emit emitMousePress();
    movePlayOnGroove(pointerX(event));
}

void QDualSlider::mouseMoveEvent(QMouseEvent* event)
{
    movePlayOnGroove(pointerX(event));
}

void QDualSlider::mouseReleaseEvent(QMouseEvent*)
{
    if (m_pStart)
        m_pStart->setStateNormal();
    emit emitmouseRelease();
}

void QDualSlider::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Right)
        emit emitNextFrame();
    else if (event->key() == Qt::Key_Left)
        emit emitPreviousFrame();
    else
        event->ignore();
}

void QDualSlider::enterEvent(QEvent*)
{
    // Set even when dragging is off, because the tooltip setters depend on it.
    m_bPointerOver = true;
    if (!m_bDragEnabled)
        return;
    setCursor(Qt::PointingHandCursor);
    if (m_bHideHandle && m_pStart)
        m_pStart->show();
}

void QDualSlider::leaveEvent(QEvent*)
{
    m_bPointerOver = false;
    if (m_bHideHandle && m_pStart)
        m_pStart->hide();
}

// Draws nothing until both groove and fill are loaded. The plain mode stretches whole pictures;
// the m_bCircle mode keeps the rounded ends and stretches the middle.
void QDualSlider::paintEvent(QPaintEvent*)
{
    if (!m_pGroove || !m_pFill)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int W = width();
    const int H = height();
    const int hw = m_nStartWidth;
    const int ew = m_nEndWidth;
    const int gh = m_nGrooveHeight;
    const int Y = (H - gh) / 2;

    if (!m_bCircle) {
        painter.drawPixmap(QRect(hw, Y, W - hw - ew, gh), *m_pGroove);
        if (int(m_fStart) > 0)
            painter.drawPixmap(QRect(hw, Y, int(m_fStart), gh), *m_pFill);
        if (m_bShowValue)
            painter.drawText(QPoint(W / 2, 11), QString("%1%").arg(qRound(m_fValue)));
        return;
    }

    // Skips empty or negative rectangles, which arise when the track is shorter than its two end
    // caps.
    auto piece = [&painter](QPixmap& pixmap, QRect target, QRect source) {
        if (target.width() > 0 && target.height() > 0 && source.width() > 0 && source.height() > 0)
            QBaseImageDraw::drawPixmap(painter, target, source, pixmap);
    };
    const int R = m_nCapLength;
    const int gw = m_pGroove->width() / 2;
    const int fw = m_pFill->width() / 2;
    if (m_pHandleBg) {
        const int bw = m_pHandleBg->width() / 2;
        const int bh = m_pHandleBg->height() / 2;
        const int yb = (H - bh) / 2;
        piece(*m_pHandleBg, QRect(0, yb, hw, bh), QRect(0, 0, hw, bh));
        piece(*m_pHandleBg, QRect(W - ew, yb, ew, bh), QRect(bw - ew, 0, ew, bh));
    }
    piece(*m_pGroove, QRect(hw, Y, R, gh), QRect(0, 0, R, gh));
    piece(*m_pGroove, QRect(W - hw - R, Y, R, gh), QRect(gw - R, 0, R, gh));
    // The caps keep their length R, and just the part between them is stretched.
    piece(*m_pGroove, QRect(hw + R, Y, W - hw - ew - 2 * R, gh), QRect(R, 0, gw - 2 * R, gh));

    if (m_pStart && m_pEnd) {
        const int from = hw + int(m_fStart) - 1;
        const int to = hw + int(m_fEnd);
        // With both handles the caps are not needed, so a single column of the fill is stretched
        // between them. With a handle of 12, a start of 50 and an end of 150, it runs from 61 to
        // 162.
        piece(*m_pFill, QRect(from, Y, to - from, gh), QRect(10, 0, 1, gh));
        return;
    }
    const float start = m_fStart;
    const float end = m_fEnd;
    const float f = end - start;
    // Enough room for both caps: with R at 10 and a fill of 100, the middle piece is 80 long.
    if (f > 2 * R) {
        piece(*m_pFill, QRect(int(start), Y, R, gh), QRect(0, 0, R, gh));
        piece(*m_pFill, QRect(int(start + R), Y, int(f - 2 * R), gh), QRect(R, 0, fw - 2 * R, gh));
        piece(*m_pFill, QRect(int(end - R), Y, R, gh), QRect(fw - R, 0, R, gh));
        return;
    }
    int a = 0;
    int b = 0;
    if (f > R) {
        // Too short for two whole caps, so each is cut to about half the fill: for R 10 and a
        // length of 15, the left piece is 8 and the right 7.
        a = int(f / 2 + 0.5f);
        b = int(f / 2 - 0.5f);
    } else {
        a = int((f + 0.5f) / 2);
        b = int((f - 0.5f) / 2);
    }
    piece(*m_pFill, QRect(int(start), Y, a, gh), QRect(0, 0, a, gh));
    // Takes the outer part of the right cap, so the rounded tip stays at the fill's end.
    piece(*m_pFill, QRect(int(end - b), Y, b, gh), QRect(fw - b, 0, b, gh));
}
