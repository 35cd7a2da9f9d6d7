/*
 * Draws a fixed-size entry from two labels, a cover and a title, and recolours them to match the
 * mouse state held by the base class. Each handler that can change the state calls the base first
 * and restyle() after it, since restyle() reads the state back. The full title is kept in
 * m_strText, and the label shows a version cut to its width.
 */
#include "editor/QHorizontalListItem.h"

#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

namespace {

// Both rectangles fit the 80 x 70 item: the cover has 4 pixels on either side, and the title
// starts at 3 + 48 = 51, right below it.
const QRect kCoverRect(4, 3, 72, 48);
const QRect kTitleRect(2, 51, 76, 18);

} // namespace

QHorizontalListItem::QHorizontalListItem(QWidget* parent)
    : QBaseItem(parent)
{
    setFixedSize(itemSize());
    m_pCover = new QLabel(this);
    m_pCover->setObjectName("m_labelCover");
    m_pCover->setGeometry(kCoverRect);
    m_pCover->setAlignment(Qt::AlignCenter);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName("m_labelTitle");
    m_pTitle->setGeometry(kTitleRect);
    m_pTitle->setAlignment(Qt::AlignCenter);
    QVEInitCtrlStyle::SetFont(m_pTitle, 12);
    // Placeholder that stands until showTitle() writes m_strText over it.
    m_pTitle->setText("Title");
    setCoverImage(QVEInitCtrlStyle::skinPath("normal.png"));
    restyle();
}

void QHorizontalListItem::setItem(QString image, QString title)
{
    if (!image.isEmpty())
        setCoverImage(image);
    m_strText = title;
    showTitle();
}

void QHorizontalListItem::setCoverImage(QString path)
{
    const QPixmap pixmap = SkinImageCache::pixmap(path);
    // A picture that can't be loaded empties the cover instead of leaving the previous one.
    if (pixmap.isNull()) {
        m_pCover->clear();
        return;
    }
    // Leaves 2 pixels on each side, as much as the selected border takes. The room is 68 x 44, so
    // a 640 x 360 picture is scaled to 68 x 38.
    const QSize room = m_pCover->size() - QSize(4, 4);
    m_pCover->setPixmap(pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The whole title stays reachable as a tool tip when it has to be cut.
void QHorizontalListItem::showTitle()
{
    const QFontMetrics metrics(m_pTitle->font());
    const QString shown = metrics.elidedText(m_strText, Qt::ElideRight, m_pTitle->width());
    m_pTitle->setText(shown);
    m_pTitle->setToolTip(m_strText);
    setToolTip(m_strText);
}

void QHorizontalListItem::setMouseState(int state)
{
    QBaseItem::setMouseState(state);
    restyle();
}

void QHorizontalListItem::restyle()
{
    QString border = "1px solid rgb(36, 35, 44)";
    QString text = "rgb(214, 214, 214)";
    switch (getMouseState()) {
    case MouseHover:
        border = "1px solid rgb(120, 118, 150)";
        break;
    case MouseSelected:
        border = "2px solid rgb(146, 52, 255)";
        text = "rgb(255, 255, 255)";
        break;
    // The normal state, and any other not listed, keeps the dark border and grey text set above.
    default:
        break;
    }
    m_pCover->setStyleSheet(QString("QLabel { border: %1; background-color: rgb(36, 35, 44); }").arg(border));
    m_pTitle->setStyleSheet(QString("QLabel { color: %1; background: transparent; }").arg(text));
}

void QHorizontalListItem::mousePressEvent(QMouseEvent* e)
{
    QBaseItem::mousePressEvent(e);
    restyle();
}

void QHorizontalListItem::enterEvent(QEvent* e)
{
    QBaseItem::enterEvent(e);
    restyle();
}

void QHorizontalListItem::leaveEvent(QEvent* e)
{
    QBaseItem::leaveEvent(e);
    restyle();
}

void QHorizontalListItem::resizeEvent(QResizeEvent* e)
{
    QBaseItem::resizeEvent(e);
    // The cut depends on the label width, so it is worked out again from the full title.
    showTitle();
}
