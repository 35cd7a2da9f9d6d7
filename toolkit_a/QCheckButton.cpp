/*
 * Draws a check box or radio button and turns presses and Space into state changes. Both inputs go
 * through toggle(), which updates the state, repaints and then emits clicked(), while setChecked()
 * changes the state without a signal. setCheckImage() sets the image and caption rectangles that
 * paintEvent draws into.
 */
#include "toolkit_a/QCheckButton.h"
#include "toolkit_b/controls/FocusFrame.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QKeyEvent>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

QCheckButton::QCheckButton(QWidget* parent)
    : QCommonWidget(parent)
{
    // Tab reaches it and Space sets it, as a platform check box.
    setFocusPolicy(Qt::StrongFocus);
}

QCheckButton::~QCheckButton()
{
    delete m_pChecked;
    delete m_pUnchecked;
}

void QCheckButton::setCheckImage(QString checkedPath, QString uncheckedPath)
{
    delete m_pChecked;
    delete m_pUnchecked;
    m_pChecked = new QPixmap(SkinImageCache::pixmap(checkedPath, 2));
    m_pChecked->setDevicePixelRatio(2);
    m_pUnchecked = new QPixmap(SkinImageCache::pixmap(uncheckedPath, 2));
    m_pUnchecked->setDevicePixelRatio(2);
    // The checked image sizes both states. One 32 stored pixels wide is drawn 16 wide and puts the
    // caption at x 21. The caption rectangle uses the widget's size at this moment and replaces
    // one set earlier.
    m_rcImage.setWidth(m_pChecked->width() / 2);
    m_rcImage.setHeight(m_pChecked->height() / 2);
    m_rcText = rect();
    m_rcText.setLeft(m_pChecked->width() / 2 + 5);
    repaint();
}

void QCheckButton::setText(QString text)
{
    m_strText = text;
    repaint();
}

void QCheckButton::setFont(const QFont& font)
{
    QCommonWidget::setFont(font);
    // Kept for adjustSize(), which may run before the first paint has stored a font.
    m_fontMetrics = font;
}

void QCheckButton::adjustSize()
{
    if (m_strText.isEmpty())
        return;
    const QFontMetrics metrics(m_fontMetrics);
    // right() - left() is one less than the width, so an image 16 wide gives 15 + 6 = 21, just
    // where the caption starts.
    resize(m_rcImage.right() - m_rcImage.left() + 6 + metrics.horizontalAdvance(m_strText), height());
}

void QCheckButton::setChecked(bool checked)
{
    m_nCheckState = checked ? 2 : 0;
    repaint();
}

void QCheckButton::toggle()
{
    // A radio button that is already on stays on but still emits clicked().
    if (!m_bRadio && m_nCheckState == 2)
        m_nCheckState = 0;
    else
        m_nCheckState = 2;
    repaint();
    emit clicked();
}

void QCheckButton::mousePressEvent(QMouseEvent* event)
{
    toggle();
    QCommonWidget::mousePressEvent(event);
}

void QCheckButton::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is ignored so that holding Space flips the box only once.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && event->modifiers() == Qt::NoModifier) {
        toggle();
        event->accept();
        return;
    }
    QCommonWidget::keyPressEvent(event);
}

void QCheckButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Centring works on a copy, so it follows later changes of height.
    QRect imageRect = m_rcImage;
    if (imageRect.top() <= 0)
        imageRect.moveTop((height() - imageRect.height()) / 2);
    const QPixmap* image = m_nCheckState == 2 ? m_pChecked : (m_nCheckState == 0 ? m_pUnchecked : nullptr);
    if (image && !image->isNull())
        painter.drawPixmap(imageRect, *image);

    if (m_strText.isEmpty()) {
        FocusFrame::draw(painter, this);
        return;
    }
    const QFont oldFont = painter.font();
    QFont font;
    // A font given to setFont() overrides family and pixel size.
    if (m_pFont) {
        font = *m_pFont;
    } else {
        font = painter.font();
        font.setWeight(50);
        font.setFamily(m_strFamily);
        font.setPixelSize(m_nPixelSize);
    }
    painter.setFont(font);
    painter.setPen(m_colorText);
    m_fontMetrics = font;
    if (m_rcText.width() == 0)
        m_rcText.setWidth(width());
    if (m_rcText.height() == 0)
        m_rcText.setHeight(height());
    const QString shown = painter.fontMetrics().elidedText(m_strText, Qt::ElideRight, m_rcText.width());
    const int flags = m_rcText.left() == 0 ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    painter.drawText(m_rcText, flags, shown);
    painter.setFont(oldFont);
    FocusFrame::draw(painter, this);
}
