/*
 * Draws a button or field from a skin strip stretched as a nine-grid, with an optional icon and
 * text on top. The event handlers pass mouse, enter, leave and change events to m_strip, and
 * paintEvent reads the resulting state back to choose frame and text colour. That happens only in
 * button mode; otherwise the strip's image serves as a plain background. Rectangles left without a
 * size are filled in during painting and keep that size.
 */
#include "toolkit_a/QCustomImageWidget.h"
#include "toolkit_b/controls/FocusFrame.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "toolkit_a/NineGridPainter.h"

QCustomImageWidget::QCustomImageWidget(QWidget* parent)
    : QWidget(parent)
{
}

QCustomImageWidget::~QCustomImageWidget()
{
    delete m_pIcon;
}

// Fixes the widget to the size of one frame. The result is true even when nothing was loaded, so
// it tells the caller nothing about the image.
bool QCustomImageWidget::setBtnImage(QString path)
{
    m_strip.load(path);
    setFixedSize(m_strip.frameSize());
    m_rcText = QRect(0, 0, width(), height());
    return true;
}

bool QCustomImageWidget::setBtnImageAndText(QString path, QString text, int textSize)
{
    setBtnImage(path);
    m_strText = text;
    m_nTextSize = textSize;
    return true;
}

bool QCustomImageWidget::setImageForRect(QString path, QRect rect)
{
    m_strip.load(path);
    // A zero width or height stands for the frame's own, so the strip has to be loaded first.
    if (rect.width() == 0)
        rect.setWidth(m_strip.frameSize().width());
    if (rect.height() == 0)
        rect.setHeight(m_strip.frameSize().height());
    setFixedSize(rect.width(), rect.height());
    m_rcImage = rect;
    m_rcText = QRect(0, 0, width(), height());
    return true;
}

void QCustomImageWidget::setImgBtnRect(QRect rect)
{
    // Overrides the size taken from the strip, so call it after setBtnImage().
    setFixedSize(rect.width(), rect.height());
    m_rcImage = rect;
    m_rcText = QRect(0, 0, width(), height());
    update();
}

void QCustomImageWidget::setBtnText(QString text)
{
    m_strText = text;
    update();
}

void QCustomImageWidget::setTextPOS(int x, int y)
{
    // Only the left and top edges move, so the rectangle shrinks: 100 wide with x 20 leaves 80. An
    // x other than 0 also makes drawText() align left instead of centring.
    m_rcText.setLeft(x);
    m_rcText.setTop(y);
}

void QCustomImageWidget::setTextColor(QColor color)
{
    // Includes slot 0, the one drawText() uses, so this also works outside button mode, where
    // paintEvent chooses no colour.
    for (QColor& c : m_colors)
        c = color;
}

void QCustomImageWidget::setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled)
{
    // Slot 0 is left alone: in button mode paintEvent copies the slot for the current state into
    // it.
    m_colors[1] = normal;
    m_colors[2] = hover;
    m_colors[3] = pressed;
    m_colors[4] = disabled;
}

bool QCustomImageWidget::setBtnIcon(QString path, bool strip)
{
    delete m_pIcon;
    m_pIcon = new QPixmap(SkinImageCache::pixmap(path, 2));
    m_pIcon->setDevicePixelRatio(2);
    // A strip icon holds four equal frames side by side, matching the button's frames, and is
    // drawn only in button mode.
    m_bIconStrip = strip;
    update();
    return true;
}

void QCustomImageWidget::setCheckState(bool checked)
{
    m_bChecked = checked;
    update();
}

void QCustomImageWidget::mousePressEvent(QMouseEvent* event)
{
    m_strip.press(event);
    QWidget::mousePressEvent(event);
}

void QCustomImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_strip.release(event);
    QWidget::mouseReleaseEvent(event);
}

void QCustomImageWidget::enterEvent(QEvent* event)
{
    if (m_bBtnMode)
        setCursor(Qt::PointingHandCursor);
    m_strip.enter();
    QWidget::enterEvent(event);
}

void QCustomImageWidget::leaveEvent(QEvent* event)
{
    m_strip.leave();
    QWidget::leaveEvent(event);
}

void QCustomImageWidget::changeEvent(QEvent* event)
{
    m_strip.enabledChange(event);
    QWidget::changeEvent(event);
}

void QCustomImageWidget::imageDrawRect(QPainter& painter, QRect rect, const QImage& image)
{
    // Only the size of the rectangle counts here; its position is not passed on.
    NineGridPainter::drawThirds(painter, rect.size(), image);
}

void QCustomImageWidget::iconDraw(QPainter& painter, QPixmap* pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    if (m_rcIcon.width() == 0)
        m_rcIcon.setWidth(pixmap->width());
    if (m_rcIcon.height() == 0)
        m_rcIcon.setHeight(pixmap->height());
    // Scaled at the icon's own ratio so that it covers the rectangle's logical size.
    const qreal ratio = pixmap->devicePixelRatio();
    // A 16 by 16 rectangle at ratio 2 needs 32 by 32 stored pixels. An icon of another shape keeps
    // its proportions and sits at the rectangle's top left.
    QPixmap scaled = pixmap->scaled(m_rcIcon.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    painter.drawPixmap(m_rcIcon.topLeft(), scaled);
}

void QCustomImageWidget::paintEvent(QPaintEvent*)
{
    // Without a strip nothing is drawn at all, neither icon nor text.
    if (!m_strip.isLoaded())
        return;
    QPainter painter(this);
    if (m_rcImage.width() == 0 || m_rcImage.height() == 0)
        m_rcImage = QRect(0, 0, width(), height());

    if (!m_bBtnMode) {
        imageDrawRect(painter, m_rcImage, m_strip.image());
    } else {
        const int state = m_strip.state();
        int frame = 0;
        // Checked wins over the mouse state, so the button keeps showing frame 2 while the pointer
        // comes and goes.
        if (m_bChecked) {
            frame = 2;
        } else if (state == 1) {
            frame = 1;
            m_colors[0] = m_colors[2];
        } else if (state == 2) {
            frame = 2;
            m_colors[0] = m_colors[3];
        } else if (state == 3) {
            // The disabled state has its own frame 3 but borrows frame 2 when m_bOverState is set.
            frame = m_bOverState ? 2 : 3;
            m_colors[0] = m_colors[4];
        } else {
            m_colors[0] = m_colors[1];
        }
        imageDrawRect(painter, m_rcImage, m_strip.frame(frame));
        if (m_pIcon && m_bIconStrip) {
            // Counted in stored pixels: an icon 128 wide has frames of 32, and frame 2 is copied
            // from x 64.
            const int iconFrame = m_pIcon->width() / 4;
            QPixmap icon = m_pIcon->copy(frame * iconFrame, 0, iconFrame, m_pIcon->height());
            icon.setDevicePixelRatio(2);
            iconDraw(painter, &icon);
        }
    }
    if (m_pIcon && !m_bIconStrip)
        iconDraw(painter, m_pIcon);

    if (!m_strText.isEmpty())
        drawText(painter);
    FocusFrame::draw(painter, this);
}

void QCustomImageWidget::drawText(QPainter& painter)
{
    const QFont oldFont = painter.font();
    QFont font = painter.font();
    font.setFamily(m_strFamily);
    font.setPointSize(m_nTextSize);
    painter.setFont(font);
    painter.setPen(m_colors[0]);
    // An empty width is filled so that the right margin equals the left: a widget 100 wide with
    // left 10 gets its right edge at 89, leaving 10 pixels free on both sides. The height is
    // filled the same way.
    if (m_rcText.width() == 0)
        m_rcText.setRight(width() - 1 - m_rcText.left());
    if (m_rcText.height() == 0)
        m_rcText.setBottom(height() - 1 - m_rcText.top());
    // Text wider than the rectangle is cut and ends in an ellipsis instead of running over the
    // edge.
    const QString shown = painter.fontMetrics().elidedText(m_strText, Qt::ElideRight, m_rcText.width());
    const int flags = m_rcText.left() == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    painter.drawText(m_rcText, flags, shown);
    painter.setFont(oldFont);
}
