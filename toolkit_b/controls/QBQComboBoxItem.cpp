/*
 * Paints one popup row from its list item's text and its own set of attributes, and passes press,
 * release, enter, leave and change events to the drawing base before QWidget. Enter and leave keep
 * a hover flag, which paintEvent combines with the list's current item to choose the fill. An
 * embedded widget is only remembered when set; it gets its position when the row is shown.
 */
#include "toolkit_b/controls/QBQComboBoxItem.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>

QBQComboBoxItem::QBQComboBoxItem(QWidget* parent, QListWidgetItem* item)
    : QWidget(parent)
    , QBQBaseRectImageDraw(this)
    , m_item(item)
    , m_attribute(new QComboBoxItemAttribute)
{
    setDrawTextMargins(5, 0, 0, 0);
    setBtnMode(true);
}

QBQComboBoxItem::~QBQComboBoxItem()
{
    delete m_attribute;
}

void QBQComboBoxItem::setItemAttribute(const QComboBoxItemAttribute& attribute)
{
    *m_attribute = attribute;
    repaint();
}

void QBQComboBoxItem::setWidgt(QWidget* widget)
{
    m_widget = widget;
}
QWidget* QBQComboBoxItem::getWidgt() const
{
    return m_widget;
}
void QBQComboBoxItem::setWidgtPos(QPoint pos)
{
    // Changes only this row's attributes, so a later setItemAttribute overwrites it. The widget
    // itself moves at the next showEvent.
    m_attribute->widgetPos = pos;
}

int QBQComboBoxItem::index() const
{
    // An item that is in no list has no row number, hence -1.
    if (!m_item || !m_item->listWidget())
        return -1;
    return m_item->listWidget()->row(m_item);
}

void QBQComboBoxItem::setSeparatorHeight(int height)
{
    m_separatorHeight = height;
}
int QBQComboBoxItem::separatorHeight() const
{
    return m_separatorHeight;
}

int QBQComboBoxItem::calcItemWidth(QString text, QFont font) const
{
    const QMargins m = drawTextMargins();
    // Icon space is not counted. With the constructor's margins, a text 40 pixels wide gives 40 +
    // 5 + 0 + 1 = 46.
    return QFontMetrics(font).horizontalAdvance(text) + m.left() + m.right() + 1;
}

void QBQComboBoxItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int W = width(), H = height();
    painter.save();
    painter.setPen(Qt::NoPen);
    setCheckState(false);
    QListWidget* list = m_item ? m_item->listWidget() : nullptr;
    QColor fill = m_attribute->backgroundColor;
    // With a hover colour set, the current row takes the selected colour even under the mouse.
    // Without one, the selected colour serves as the hover fill and the current row is not marked.
    if (m_attribute->hoverColorSet) {
        if (list && list->currentItem() == m_item) {
            fill = m_attribute->selectedColor;
            setCheckState(true);
        } else if (m_hovered) {
            fill = m_attribute->hoverColor;
        }
    } else if (m_hovered) {
        fill = m_attribute->selectedColor;
    }
    painter.fillRect(QRect(0, 0, W, H), fill);
    // Neighbouring rows share the spacing: for 5, a row paints 2 pixels at its top and 3 at its
    // bottom, above any separator. The first row has no top band and the last no bottom band.
    const int s = m_attribute->spacing;
    if (s > 0 && list) {
        const int row = list->row(m_item);
        if (row > 0 && s >= 2)
            painter.fillRect(QRect(0, 0, W, s / 2), m_attribute->spacingColor);
        if (row < list->count() - 1)
            painter.fillRect(QRect(0, H - m_separatorHeight - (s + 1) / 2, W, (s + 1) / 2), m_attribute->spacingColor);
    }
    // Brings the pen back, so that NoPen does not carry over into the icon and text drawing.
    painter.restore();
    if (m_item) {
        setDrawText(m_item->data(Qt::DisplayRole).toString());
        drawIcon(painter);
        if (alignment() != m_attribute->alignment)
            setAlignment(m_attribute->alignment);
        drawRectText(painter);
    }
    if (m_separatorHeight > 0)
        painter.fillRect(QRect(1, H - m_separatorHeight, W - 2, m_separatorHeight), m_attribute->separatorColor);
}

void QBQComboBoxItem::mousePressEvent(QMouseEvent* event)
{
    mousePressEventDraw(event);
    QWidget::mousePressEvent(event);
}

void QBQComboBoxItem::mouseReleaseEvent(QMouseEvent* event)
{
    mouseReleaseEventDraw(event);
    QWidget::mouseReleaseEvent(event);
}

void QBQComboBoxItem::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void QBQComboBoxItem::enterEvent(QEvent* event)
{
    enterEventDraw(event);
    QWidget::enterEvent(event);
    // Must be set before repaint, which may call paintEvent at once.
    m_hovered = true;
    repaint();
}

void QBQComboBoxItem::leaveEvent(QEvent* event)
{
    leaveEventDraw(event);
    QWidget::leaveEvent(event);
    m_hovered = false;
    repaint();
}

void QBQComboBoxItem::changeEvent(QEvent* event)
{
    changeEventDraw(event);
    QWidget::changeEvent(event);
}

void QBQComboBoxItem::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_widget)
        return;
    // A negative coordinate means automatic: x becomes 2 and y centres the widget, so a 20 pixel
    // widget in a 30 pixel row sits at 5.
    QPoint pos = m_attribute->widgetPos;
    if (pos.x() < 0)
        pos.setX(2);
    if (pos.y() < 0)
        pos.setY((height() - m_widget->height()) / 2);
    m_widget->move(pos);
}
