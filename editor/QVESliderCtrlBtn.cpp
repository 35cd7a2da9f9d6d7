/*
 * Draws a slider handle from a strip of four state images and turns mouse input into signals that
 * carry the press point within the handle. States run 0 normal, 1 hover, 2 pressed, 3 disabled,
 * and the number also picks the frame to draw. A drag lasts as long as state 2 does.
 */
#include "editor/QVESliderCtrlBtn.h"

#include "toolkit_b/controls/SkinImageCache.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

QVESliderCtrlBtn::QVESliderCtrlBtn(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

QVESliderCtrlBtn::~QVESliderCtrlBtn()
{
    delete m_pImage;
}

bool QVESliderCtrlBtn::setBtnImage(QString path)
{
    delete m_pImage;
    m_pImage = new QImage(SkinImageCache::image(path, 2));
    // Four frames side by side at double resolution, hence 8 and 2: a strip of 160 by 40 makes a
    // handle of 20 by 20. An image that did not load has no size, and paintEvent() then draws
    // nothing.
    setFixedSize(m_pImage->width() / 8, m_pImage->height() / 2);
    update();
    return true;
}

void QVESliderCtrlBtn::setState(int state)
{
    if (m_nState == state)
        return;
    m_nState = state;
    update();
}

void QVESliderCtrlBtn::setStatePress()
{
    m_nState = 2;
    // Paints at once, where setState() only queues a repaint through update().
    repaint();
}

void QVESliderCtrlBtn::setStateNormal()
{
    m_nState = 0;
    repaint();
}

void QVESliderCtrlBtn::recordPoint(QMouseEvent* e)
{
    // With the handle's left edge at global x 300, a press at 308 records 8.
    const QPoint inside = e->globalPos() - mapToGlobal(QPoint(0, 0));
    m_nPressX = inside.x();
    m_nPressY = inside.y();
}

void QVESliderCtrlBtn::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        recordPoint(e);
        emit mouseDown(e, m_nPressX);
        emit mouseDownY(e, m_nPressY);
        setState(isEnabled() ? 2 : 3);
    }
    QPushButton::mousePressEvent(e);
    // The slider under the handle must not see the drag as a click on its track.
    e->accept();
}

void QVESliderCtrlBtn::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        recordPoint(e);
        emit mouseUp(e, m_nPressX);
        emit mouseUpY(e, m_nPressY);
        if (!isEnabled())
            setState(3);
        else if (m_nState == 2)
            setState(0);
    }
    QPushButton::mouseReleaseEvent(e);
    e->accept();
}

void QVESliderCtrlBtn::mouseMoveEvent(QMouseEvent* e)
{
    if (!isEnabled()) {
        setState(3);
    } else if (m_nState == 2) {
        // Sends the offset stored at the press, not the current one, so the slider can keep the
        // same spot of the handle under the pointer.
        emit mouseMove(e, m_nPressX);
        emit mouseMoveY(e, m_nPressY);
    }
    QPushButton::mouseMoveEvent(e);
    // Accepted after the base call, because QPushButton ignores moves it does not handle and would
    // undo an earlier accept.
    e->accept();
}

void QVESliderCtrlBtn::enterEvent(QEvent* e)
{
    setState(isEnabled() ? 1 : 3);
    QPushButton::enterEvent(e);
}

void QVESliderCtrlBtn::leaveEvent(QEvent* e)
{
    if (!isEnabled())
        setState(3);
    else if (m_nState == 1)
        setState(0);
    QPushButton::leaveEvent(e);
}

void QVESliderCtrlBtn::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange)
        setState(isEnabled() ? 0 : 3);
    QPushButton::changeEvent(e);
}

void QVESliderCtrlBtn::paintEvent(QPaintEvent*)
{
    if (!m_pImage || m_pImage->isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fewer than four pixels would make the frame width 0, so such an image is drawn whole.
    if (m_pImage->width() < 4) {
        painter.drawImage(QPointF(0, 0), *m_pImage);
        return;
    }
    const int frameWidth = m_pImage->width() / 4;
    // Pressed is 2, so in a strip 160 wide the source starts at 2 * 40 = 80; the 40 by 40 frame is
    // then drawn at 20 by 20.
    const QRect source(m_nState * frameWidth, 0, frameWidth, m_pImage->height());
    painter.drawImage(QRectF(0, 0, frameWidth / 2.0, m_pImage->height() / 2.0), *m_pImage, source);
}
