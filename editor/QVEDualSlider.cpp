/*
 * Keeps three handle positions as pixels along a track and turns them into button places, painted
 * strips and fractions in signals. The value setters and drag handlers call syncToWidth, which
 * rescales the positions if the width has changed, then set a position and move its button. Drags
 * emit signals; of the setters, setPlayValue does so on request. Load the images in the order
 * bottom, start, end, because the later steps build on the widths that the earlier ones stored.
 */
#include "editor/QVEDualSlider.h"

#include "editor/QVESliderCtrlBtn.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include <cmath>

namespace {

QPixmap* loadPixmap(const QString& path)
{
    // Decoded once per process; every open of the editor shares it.
    auto* pixmap = new QPixmap(SkinImageCache::pixmap(path, 2));
    // QPixmap is implicitly shared, so setting the ratio changes this copy and not the cached one.
    // The caller owns the returned object.
    pixmap->setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

QVEDualSlider::QVEDualSlider(QWidget* parent)
    : QWidget(parent)
{
    // Click focus lets the left and right arrow keys reach keyPressEvent.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(false);
}

QVEDualSlider::~QVEDualSlider()
{
    // The pixmaps are no QObjects and need deleting by hand; the handles are child widgets, which
    // QWidget deletes.
    delete m_pStartPixmap;
    delete m_pBottomPixmap;
    delete m_pTopPixmap;
    delete m_pBgPixmap;
}

QSize QVEDualSlider::sizeHint() const
{
    return QSize(m_nBottomWidth + m_nStartBtnWidth + m_nEndBtnWidth, qMax(40, m_nBottomHeight));
}

int QVEDualSlider::usableWidth() const
{
    // Positions run from 0 to this width. In a slider 300 wide with 20-pixel handles it is 260:
    // the track begins at x 20, right of the start handle, and ends at 280, where the end handle
    // sits.
    return qMax(0, width() - 2 * m_nStartBtnWidth);
}

int QVEDualSlider::playRightEnd() const
{
    // Takes off the end handle's own width, so the result equals usableWidth when both handles are
    // equally wide.
    return qMax(0, width() - m_nStartBtnWidth - m_nEndBtnWidth);
}

double QVEDualSlider::fraction(float position) const
{
    // Divides by the width the positions were last scaled to, not the current one, so a value read
    // between a resize and the next sync still matches them.
    if (m_nLastUsable <= 0)
        return 0.0;
    return double(position) / m_nLastUsable;
}

void QVEDualSlider::syncToWidth()
{
    const int usable = usableWidth();
    if (usable == m_nLastUsable)
        return;
    // Scaling keeps the fractions: when the usable width goes from 200 to 300, an end position of
    // 100 becomes 150 and still reads 0.5.
    if (m_nLastUsable > 0) {
        const float scale = float(usable) / float(m_nLastUsable);
        m_fStartPos *= scale;
        m_fEndPos *= scale;
        m_fPlayPos *= scale;
    } else {
        // On the first layout, or after the usable width was 0, there are no proportions to keep,
        // so the selection spans the full track if there is an end handle.
        m_fStartPos = 0;
        m_fPlayPos = 0;
        m_fEndPos = m_pEndBtn ? float(usable) : 0.0f;
    }
    m_nLastUsable = usable;
    placeStartBtn();
    placeEndBtn();
    placePlayBtn();
}

void QVEDualSlider::placeStartBtn()
{
    // The right edge of the start handle marks its position, so x is the position itself, while
    // the other two handles add the start handle's width.
    if (m_pStartBtn)
        m_pStartBtn->move(qMax(0, int(std::lround(m_fStartPos))), m_nBtnY);
}

void QVEDualSlider::placeEndBtn()
{
    if (m_pEndBtn)
        m_pEndBtn->move(int(std::lround(m_fEndPos)) + m_nStartBtnWidth, m_nBtnY);
}

void QVEDualSlider::placePlayBtn()
{
    // Half the button's width is taken off to centre it on the position.
    if (m_pPlayBtn)
        m_pPlayBtn->move(int(std::lround(m_fPlayPos)) + m_nStartBtnWidth - m_nPlayBtnWidth / 2, m_nPlayBtnY);
}

void QVEDualSlider::setBottomImage(QString path)
{
    delete m_pBottomPixmap;
    m_pBottomPixmap = loadPixmap(path);
    // Two image pixels make one layout pixel, so an image 600 pixels wide gives a track of 300.
    m_nBottomWidth = m_pBottomPixmap->width() / 2;
    m_nBottomHeight = m_pBottomPixmap->height() / 2;
    update();
}

void QVEDualSlider::setTopImage(QString path)
{
    delete m_pTopPixmap;
    m_pTopPixmap = loadPixmap(path);
    update();
}

void QVEDualSlider::setBtnBgImage(QString path)
{
    delete m_pBgPixmap;
    m_pBgPixmap = loadPixmap(path);
    update();
}

void QVEDualSlider::setStartBtnImage(QString path, int y)
{
    // An empty path loads no handle and gives the slider the width of the track alone.
    if (path.isEmpty()) {
        resize(m_nBottomWidth, qMax(40, m_nBottomHeight));
        // A hidden widget gets its resize event when it is shown, so the sync cannot be left to
        // resizeEvent.
        syncToWidth();
        return;
    }
    // A repeated call replaces the handle; deleting the old button also drops its connections.
    delete m_pStartBtn;
    delete m_pStartPixmap;
    m_pStartPixmap = loadPixmap(path);
    m_pStartBtn = new QVESliderCtrlBtn(this);
    connect(m_pStartBtn, &QVESliderCtrlBtn::mouseMove, this, &QVEDualSlider::btnMouseMove);
    connect(m_pStartBtn, &QVESliderCtrlBtn::mouseDown, this, &QVEDualSlider::btnMousePress);
    connect(m_pStartBtn, &QVESliderCtrlBtn::mouseUp, this, &QVEDualSlider::btnMouseRelease);
    m_pStartBtn->setBtnImage(path);
    m_nStartBtnWidth = m_pStartBtn->width();
    resize(m_nBottomWidth + m_nStartBtnWidth, qMax(40, m_nBottomHeight));
    // Must follow the resize, as it reads the new height. The 5 matches the track offset in
    // paintEvent: with height 40, y 0 and a button 20 high the top is 15, which centres the button
    // on row 25 like the track.
    m_nBtnY = y + (height() - m_pStartBtn->height()) / 2 + 5;
    m_fStartPos = 0;
    m_pStartBtn->show();
    syncToWidth();
    placeStartBtn();
}

void QVEDualSlider::setEndBtnImage(QString path)
{
    delete m_pEndBtn;
    m_pEndBtn = new QVESliderCtrlBtn(this);
    connect(m_pEndBtn, &QVESliderCtrlBtn::mouseMove, this, &QVEDualSlider::btnEndMouseMove);
    connect(m_pEndBtn, &QVESliderCtrlBtn::mouseDown, this, &QVEDualSlider::btnMousePress);
    connect(m_pEndBtn, &QVESliderCtrlBtn::mouseUp, this, &QVEDualSlider::btnMouseRelease);
    m_pEndBtn->setBtnImage(path);
    m_nEndBtnWidth = m_pEndBtn->width();
    // Adds to the current width, so this has to follow setStartBtnImage, which sets a width
    // without the end handle.
    resize(width() + m_nEndBtnWidth, qMax(40, height()));
    m_pEndBtn->show();
    syncToWidth();
    // A new end handle starts at the end of the track, whatever position the sync produced.
    m_fEndPos = float(usableWidth());
    placeEndBtn();
}

void QVEDualSlider::setProgressBtnImage(QString path, int y)
{
    delete m_pPlayBtn;
    m_pPlayBtn = new QVESliderCtrlBtn(this);
    connect(m_pPlayBtn, &QVESliderCtrlBtn::mouseMove, this, &QVEDualSlider::btnProMouseMove);
    connect(m_pPlayBtn, &QVESliderCtrlBtn::mouseDown, this, &QVEDualSlider::btnMousePress);
    connect(m_pPlayBtn, &QVESliderCtrlBtn::mouseUp, this, &QVEDualSlider::btnMouseRelease);
    m_pPlayBtn->setBtnImage(path);
    m_nPlayBtnWidth = m_pPlayBtn->width();
    m_nPlayBtnY = y;
    m_pPlayBtn->show();
    syncToWidth();
    placePlayBtn();
}

void QVEDualSlider::setValueRange(qint64 min, qint64 max)
{
    m_llMin = min;
    m_llMax = max;
}

void QVEDualSlider::setCircle(bool on)
{
    m_bCircle = on;
    update();
}

void QVEDualSlider::setCircleLenght(int length)
{
    m_nCircleLength = length;
    update();
}

void QVEDualSlider::setEnabledPull(bool on)
{
    // Blocks dragging and track clicks; the value setters and the arrow keys keep working.
    m_bEnabledPull = on;
}

void QVEDualSlider::setShowValue(bool flag)
{
    m_bShowValue = flag;
    update();
}

void QVEDualSlider::showPlayBtn(bool show)
{
    if (m_pPlayBtn)
        m_pPlayBtn->setVisible(show);
}

void QVEDualSlider::setBtnHide()
{
    // The start handle now shows while the pointer is over the slider; enterEvent and leaveEvent
    // read this flag.
    m_bBtnHide = true;
    if (m_pStartBtn)
        m_pStartBtn->hide();
}

void QVEDualSlider::setWidth(int w)
{
    resize(w, 40);
    syncToWidth();
}

void QVEDualSlider::setHandleToolTip(QVESliderCtrlBtn* button, const QString& tip)
{
    // A tip set before the handle exists is dropped, so load the images first.
    if (!button)
        return;
    button->setToolTip(tip);
    // Over the slider the new text replaces the shown one at once.
    if (m_bHover) {
        QToolTip::hideText();
        QToolTip::showText(QCursor::pos(), tip, button);
    }
}

void QVEDualSlider::setStartBtnToolTip(QString tip)
{
    setHandleToolTip(m_pStartBtn, tip);
}

void QVEDualSlider::setEndBtnToolTip(QString tip)
{
    setHandleToolTip(m_pEndBtn, tip);
}

void QVEDualSlider::setValue(float v)
{
    syncToWidth();
    const float usable = float(usableWidth());
    if (v >= float(m_llMax)) {
        // Values at or past either end are stored as 100 or 0, whatever the range is.
        m_fValue = 100;
        m_fStartPos = usable;
    } else if (v <= float(m_llMin)) {
        m_fValue = 0;
        m_fStartPos = 0;
    } else {
        m_fValue = v;
        const float span = float(m_llMax - m_llMin);
        m_fStartPos = span > 0 ? float(width() - m_nStartBtnWidth) * (v - float(m_llMin)) / span : 0.0f;
    }
    if (m_pStartBtn)
        m_pStartBtn->move(qMax(0, int(std::lround(m_fStartPos)) - m_nStartBtnWidth), m_nBtnY);
    update();
}

void QVEDualSlider::setStartValue(float percent)
{
    syncToWidth();
    const float usable = float(usableWidth());
    float position;
    if (percent <= float(m_llMin))
        position = 0;
    else if (m_pEndBtn && percent >= float(getEndValue() * 100.0))
        position = m_fEndPos;
    else
        position = usable * percent / 100.0f;
    // Keeps two pixels between the handles. With a usable width of 200 and the end at 100, a start
    // of 25 percent gives 50, while 60 percent is past the end and gives 98. Without an end handle
    // m_fEndPos can be 0, which would pin the start there.
    if (m_pEndBtn)
        position = qMin(position, m_fEndPos - 2);
    m_fStartPos = qMax(0.0f, qMin(position, usable));
    placeStartBtn();
    update();
}

void QVEDualSlider::setEndValue(float percent)
{
    syncToWidth();
    const float usable = float(usableWidth());
    float position;
    if (percent >= float(m_llMax))
        position = usable;
    else if (percent <= float(getStartValue() * 100.0))
        position = m_fStartPos;
    else
        position = usable * percent / 100.0f;
    // With a usable width of 200 and the start at 50, an end of 10 percent falls back to the start
    // and moves on to 52. The cap at the track's end comes last and wins over the gap.
    position = qMax(position, m_fStartPos + 2);
    m_fEndPos = qMin(position, usable);
    placeEndBtn();
    update();
}

void QVEDualSlider::setPlayValue(float percent, bool notify)
{
    syncToWidth();
    const float rightEnd = float(playRightEnd());
    if (percent >= float(m_llMax))
        m_fPlayPos = rightEnd;
    else if (percent <= float(m_llMin))
        m_fPlayPos = 0;
    else
        m_fPlayPos = rightEnd * percent / 100.0f;
    placePlayBtn();
    // With notify off, a receiver of sendPlayProValue can call this without setting itself off
    // again.
    if (notify)
        emit sendPlayProValue(fraction(m_fPlayPos));
}

double QVEDualSlider::getStartValue() const
{
    return fraction(m_fStartPos);
}

double QVEDualSlider::getEndValue() const
{
    return fraction(m_fEndPos);
}

double QVEDualSlider::getPlayValue() const
{
    return fraction(m_fPlayPos);
}

double QVEDualSlider::getValue() const
{
    const int span = m_pStartBtn ? width() - 2 * m_nStartBtnWidth : width();
    if (span <= 0)
        return 0.0;
    return double(m_fValue) * 100.0 / span;
}

int QVEDualSlider::sliderX(QMouseEvent* e) const
{
    // The event may come from a handle, in that handle's coordinates; the global position stays
    // valid while the handle moves under the pointer.
    return mapFromGlobal(e->globalPos()).x();
}

void QVEDualSlider::btnMouseMove(QMouseEvent* e, int x)
{
    // The click went to the child button, so the slider takes the focus here to get the arrow
    // keys.
    setFocus();
    if (!m_bEnabledPull || !m_pStartBtn)
        return;
    syncToWidth();
    // x is subtracted as the grab point inside the handle, which leaves the handle's new left
    // edge.
    const int left = sliderX(e) - x;
    const float endLeft = m_pEndBtn ? m_fEndPos + m_nStartBtnWidth : float(usableWidth()) + m_nStartBtnWidth;
    float position;
    // With 20-pixel handles and the end at 100, endLeft is 120: a left of 9 snaps to 0, 95 is
    // taken as it is, and 110 stops at 100, where the handles touch.
    if (left < m_nStartBtnWidth / 2)
        position = 0;
    else if (left + m_nStartBtnWidth <= endLeft)
        position = float(left);
    else
        position = endLeft - m_nStartBtnWidth;
    m_fStartPos = qMax(0.0f, position);
    // The play handle follows the dragged edge, so both signals go out below.
    m_fPlayPos = m_fStartPos;
    placeStartBtn();
    placePlayBtn();
    update();
    emit sendProgressValue(fraction(m_fStartPos));
    emit sendPlayProValue(fraction(m_fPlayPos));
}

void QVEDualSlider::btnEndMouseMove(QMouseEvent* e, int x)
{
    setFocus();
    if (!m_bEnabledPull || !m_pEndBtn)
        return;
    syncToWidth();
    const int rightEnd = width() - m_nEndBtnWidth;
    const int startRight = int(std::lround(m_fStartPos)) + m_nStartBtnWidth;
    // qBound needs a lower limit that is not above the upper one; the qMax ensures this on a
    // narrow slider.
    const int left = qBound(startRight, sliderX(e) - x, qMax(startRight, rightEnd));
    if (left >= rightEnd)
        m_fEndPos = float(usableWidth());
    else
        m_fEndPos = qMax(m_fStartPos, float(left - m_nStartBtnWidth - 1));
    m_fPlayPos = m_fEndPos;
    // Moved directly, because inside the track m_fEndPos is a pixel less than left implies and
    // placeEndBtn would shift the handle.
    m_pEndBtn->move(left, m_nBtnY);
    placePlayBtn();
    update();
    emit sendEndProgressValue(fraction(m_fEndPos));
    emit sendPlayProValue(fraction(m_fPlayPos));
}

void QVEDualSlider::btnProMouseMove(QMouseEvent* e, int)
{
    setFocus();
    if (!m_bEnabledPull || !m_pPlayBtn)
        return;
    movePlayToClick(e);
}

void QVEDualSlider::movePlayToClick(QMouseEvent* e)
{
    syncToWidth();
    const float position = float(sliderX(e) - m_nStartBtnWidth);
    const float low = m_fStartPos;
    // The play handle cannot go left of the start position; its right limit is the end of the
    // track.
    m_fPlayPos = qBound(low, position, qMax(low, float(playRightEnd())));
    placePlayBtn();
    emit sendPlayProValue(fraction(m_fPlayPos));
}

void QVEDualSlider::btnMousePress(QMouseEvent*, int)
{
    // sender() identifies the handle only while a signal is running this slot, so a direct call
    // would not tell which one was pressed.
    m_bFocusInStartBtn = sender() == m_pStartBtn;
    emit emitMousePress();
}

void QVEDualSlider::btnMouseRelease(QMouseEvent*, int)
{
    emit emitmouseRelease();
}

void QVEDualSlider::mousePressEvent(QMouseEvent* e)
{
    emit emitMousePress();
    // A press is signalled for any mouse button, but moving the play handle takes the left one.
    if (m_bEnabledPull && m_pPlayBtn && e->button() == Qt::LeftButton)
        movePlayToClick(e);
    QWidget::mousePressEvent(e);
}

void QVEDualSlider::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bEnabledPull && m_pPlayBtn && (e->buttons() & Qt::LeftButton))
        movePlayToClick(e);
    QWidget::mouseMoveEvent(e);
}

void QVEDualSlider::mouseReleaseEvent(QMouseEvent* e)
{
    emit emitmouseRelease();
    if (m_pStartBtn)
        m_pStartBtn->setStateNormal();
    QWidget::mouseReleaseEvent(e);
}

void QVEDualSlider::keyPressEvent(QKeyEvent* e)
{
    // Keys other than these two are ignored, which passes them on to the parent widget.
    if (e->key() == Qt::Key_Left)
        emit emitPreviousFrame();
    else if (e->key() == Qt::Key_Right)
        emit emitNextFrame();
    else
        e->ignore();
}

void QVEDualSlider::enterEvent(QEvent* e)
{
    m_bHover = true;
    if (m_bEnabledPull)
        setCursor(Qt::PointingHandCursor);
    if (m_bBtnHide && m_pStartBtn)
        m_pStartBtn->show();
    QWidget::enterEvent(e);
}

void QVEDualSlider::leaveEvent(QEvent* e)
{
    m_bHover = false;
    if (m_bBtnHide && m_pStartBtn)
        m_pStartBtn->hide();
    QWidget::leaveEvent(e);
}

void QVEDualSlider::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    syncToWidth();
}

// One strip drawn into target: with rounded ends the first and last pieces
// keep their own shape and only the middle stretches.
void QVEDualSlider::drawPiece(QPainter& painter, const QPixmap& pixmap, const QRectF& target) const
{
    // The width is not positive when the end lies at or left of the start; nothing is drawn then.
    if (pixmap.isNull() || target.width() <= 0)
        return;
    const qreal ratio = pixmap.devicePixelRatio();
    const QRectF source(0, 0, pixmap.width(), pixmap.height());
    // Half the target is the limit, so the two caps cannot overlap: a target 6 wide with a length
    // of 5 gets caps of 3.
    const qreal cap = m_bCircle ? qMin<qreal>(m_nCircleLength, target.width() / 2) : 0;
    if (cap <= 0 || source.width() < 2 * cap * ratio) {
        painter.drawPixmap(target, pixmap, source);
        return;
    }
    // Counted in image pixels: a cap of 5 at ratio 2 takes 10 pixels from each end of the image,
    // and in a target 100 wide the middle covers 90.
    const qreal sourceCap = cap * ratio;
    painter.drawPixmap(QRectF(target.left(), target.top(), cap, target.height()), pixmap,
                       QRectF(0, 0, sourceCap, source.height()));
    painter.drawPixmap(QRectF(target.left() + cap, target.top(), target.width() - 2 * cap, target.height()), pixmap,
                       QRectF(sourceCap, 0, source.width() - 2 * sourceCap, source.height()));
    painter.drawPixmap(QRectF(target.right() - cap, target.top(), cap, target.height()), pixmap,
                       QRectF(source.width() - sourceCap, 0, sourceCap, source.height()));
}

void QVEDualSlider::paintEvent(QPaintEvent*)
{
    syncToWidth();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fully transparent: whatever lies under the slider shows through.
    painter.fillRect(rect(), QColor(0, 0, 0, 0));

    // Without a bottom image the track counts as 4 pixels high.
    const qreal trackHeight = m_nBottomHeight > 0 ? m_nBottomHeight : 4;
    const qreal trackY = (height() - trackHeight) / 2.0 + 5;
    if (m_pBottomPixmap)
        drawPiece(painter, *m_pBottomPixmap, QRectF(m_nStartBtnWidth, trackY, usableWidth(), trackHeight));
    if (m_pTopPixmap) {
        const QRectF selection(m_nStartBtnWidth + m_fStartPos, trackY, m_fEndPos - m_fStartPos, trackHeight);
        drawPiece(painter, *m_pTopPixmap, selection);
    }
    if (m_pBgPixmap) {
        // Child widgets paint after their parent, so this image lies beneath the handles; absent
        // or hidden handles get none.
        for (QVESliderCtrlBtn* button : {m_pStartBtn, m_pEndBtn}) {
            if (button && button->isVisible())
                painter.drawPixmap(QRectF(button->geometry()), *m_pBgPixmap, QRectF(m_pBgPixmap->rect()));
        }
    }
    if (m_bShowValue) {
        painter.setPen(QColor(214, 214, 214));
        // The cast cuts the fraction, so 99.6 reads 99%.
        painter.drawText(rect(), Qt::AlignCenter, QString("%1%").arg(int(m_fValue)));
    }
}
