/*
 * Keeps the pictures of a thumbnail as pointers and draws from them in paintEvent, where a null
 * pointer decides which layer is left out. The picture setters swap a pointer and call update(),
 * so the new picture appears at the next paint. Background and state pixmaps are heap copies owned
 * here and marked with a pixel ratio of 2, which makes their logical size half their pixel size.
 * The rotation calls share one timer id, with zero meaning stopped.
 */
#include "convertlist/MouseImageWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "toolkit_b/controls/SkinImageCache.h"

MouseImageWidget::MouseImageWidget(QWidget* parent)
    : QWidget(parent)
{
}

MouseImageWidget::~MouseImageWidget()
{
    // m_pVideoImage is left out: it points either to a borrowed image or to m_pOwnVideoImage,
    // which would then be freed twice.
    delete m_pBackground;
    delete m_pStateImage;
    delete m_pOwnVideoImage;
}

void MouseImageWidget::setAllImage(QString background, QImage* video, QString state)
{
    if (!background.isEmpty()) {
        delete m_pBackground;
        m_pBackground = nullptr;
    }
    delete m_pStateImage;
    m_pStateImage = nullptr;
    // Every row shows the same skin pictures: shared, decoded once.
    if (!background.isEmpty())
        m_pBackground = new QPixmap(SkinImageCache::pixmap(background, 2.0));
    m_pVideoImage = video;
    if (!state.isEmpty())
        m_pStateImage = new QPixmap(SkinImageCache::pixmap(state, 2.0));
    if (m_pBackground)
        m_pBackground->setDevicePixelRatio(2.0);
    if (m_pStateImage)
        m_pStateImage->setDevicePixelRatio(2.0);
    // A background of 104x72 pixels makes the widget 52x36. A picture that failed to load is null
    // and leaves the size alone.
    if (m_pBackground && !m_pBackground->isNull())
        resize(m_pBackground->width() / 2, m_pBackground->height() / 2);
    update();
}

void MouseImageWidget::setIcon(QString path)
{
    m_iconPixmap = SkinImageCache::pixmap(path);
    update();
}

QRect MouseImageWidget::cropRect(QSize imageSize, QSize target)
{
    const qint64 iw = imageSize.width();
    const qint64 ih = imageSize.height();
    const qint64 w = target.width();
    const qint64 h = target.height();
    if (iw <= 0 || ih <= 0 || w <= 0 || h <= 0)
        return QRect();
    // Cross-multiplying compares the aspect ratios without fractions, and qint64 keeps the
    // products from overflowing. A 1920x1080 image for a 52x36 target gives 56160 <= 69120, so the
    // sides are cut: sw = 56160 / 36 = 1560 and x = 180.
    if (w * ih <= iw * h) {
        const qint64 sw = w * ih / h;
        return QRect(int((iw - sw) / 2), 0, int(sw), int(ih));
    }
    // The image is relatively taller than the target, so full width is kept and equal strips go
    // from top and bottom. 1080x1920 for 52x36 gives sh = 747 and y = 586.
    const qint64 sh = iw * h / w;
    return QRect(0, int((ih - sh) / 2), int(iw), int(sh));
}

void MouseImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect whole(0, 0, width(), height());
    if (m_pBackground)
        painter.drawPixmap(whole, *m_pBackground);
    else
        painter.fillRect(whole, m_bgColor);
    if (!m_pVideoImage)
        return;
    painter.fillRect(whole, Qt::black);
    // An empty frame or an empty widget stays black: there is nothing to scale.
    const QRect source = cropRect(m_pVideoImage->size(), size());
    // The division in cropRect can also round a side of a tiny image down to 0.
    if (!source.isEmpty())
        painter.drawImage(whole, *m_pVideoImage, source);
}

void MouseImageWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QWidget::mousePressEvent(event);
    else
        QWidget::mouseReleaseEvent(event);
    event->ignore();
}

void MouseImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit emitMouseRelease();
    QWidget::mouseReleaseEvent(event);
    event->ignore();
}

void MouseImageWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    emit emitEnterEvent();
}

void MouseImageWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
    emit emitleaveEvent();
}

void MouseImageWidget::timerEvent(QTimerEvent* event)
{
    // Other timers of this object arrive here too and go to the base class.
    if (event->timerId() != m_nTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    // Twelve ticks make a full turn, 480 ms at the default delay of 40.
    m_nAngle = (m_nAngle + 30) % 360;
    update();
}

void MouseImageWidget::startRotate()
{
    m_nAngle = 0;
    // A repeated start resets the angle but keeps the running timer, so no second one is left
    // ticking without its id.
    if (m_nTimerId == 0)
        m_nTimerId = startTimer(m_nDelay);
}

void MouseImageWidget::stopRotate()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
    update();
}

void MouseImageWidget::setAnimationDelay(int ms)
{
    m_nDelay = ms;
    // A running timer keeps its interval, so it is replaced; the angle carries on.
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = startTimer(m_nDelay);
    }
}

void MouseImageWidget::setMAX(bool max)
{
    m_bMax = max;
    if (m_bMax && m_pBackground)
        resize(m_pBackground->width() / 2, m_pBackground->height() / 2);
    else
        resize(52, 36);
}

void MouseImageWidget::setIconShow(bool show)
{
    m_bIconShow = show;
    update();
}

void MouseImageWidget::showPlayBtn(bool show)
{
    m_bShowPlay = show;
    update();
}

void MouseImageWidget::setBgColor(QColor colour)
{
    m_bgColor = colour;
    update();
}

void MouseImageWidget::setBackgroundImage(QString path)
{
    setBackgroundImage(QPixmap(path));
}

void MouseImageWidget::setBackgroundImage(const QPixmap& pixmap)
{
    delete m_pBackground;
    m_pBackground = new QPixmap(pixmap);
    m_pBackground->setDevicePixelRatio(2.0);
    update();
}

void MouseImageWidget::setVideoImage(QString path)
{
    delete m_pOwnVideoImage;
    m_pOwnVideoImage = new QImage(path);
    // Repointed before control returns to the event loop, so no paint sees the deleted image. A
    // failed load leaves a null image, which paints black.
    m_pVideoImage = m_pOwnVideoImage;
    update();
}

void MouseImageWidget::setStateImage(QString path)
{
    delete m_pStateImage;
    m_pStateImage = new QPixmap(path);
    m_pStateImage->setDevicePixelRatio(2.0);
    update();
}

void MouseImageWidget::ResetVideoImage()
{
    // Just the pointer is cleared, so the background shows again; an owned image stays allocated
    // until the next setVideoImage or destruction.
    m_pVideoImage = nullptr;
    update();
}
