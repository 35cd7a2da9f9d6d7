/*
 * Replaces a scroll bar's look with a QBQScrollBarStyle that the bar itself owns. Both
 * constructors install it through InitScrollBar(), and the attribute calls read and write the
 * values that style paints from.
 */
#include "toolkit_b/controls/QBQScrollBar.h"

#include "toolkit_b/controls/QBQScrollBarStyle.h"

QBQScrollBar::QBQScrollBar(QWidget* parent)
    : QScrollBar(parent)
{
    InitScrollBar();
}

QBQScrollBar::QBQScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setOrientation(orientation);
    InitScrollBar();
}

QBQScrollBar::~QBQScrollBar()
{
    QBQScrollBarStyle* style = m_style;
    // QWidget::setStyle() takes no ownership, so the bar lets go of the style first and deletes it
    // afterwards.
    setStyle(nullptr);
    delete style;
}

void QBQScrollBar::InitScrollBar()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A second call drops the attributes set so far, since the new style starts from the defaults.
    QBQScrollBarStyle* old = m_style;
    m_style = new QBQScrollBarStyle;
    setStyle(m_style);
    delete old;
}

void QBQScrollBar::fixThickness()
{
    if (orientation() == Qt::Horizontal) {
        setMinimumHeight(10);
        setMaximumHeight(10);
    } else {
        setMinimumWidth(10);
        setMaximumWidth(10);
    }
}

void QBQScrollBar::setOrientation(Qt::Orientation orientation)
{
    // Comes first, as fixThickness() reads orientation().
    QScrollBar::setOrientation(orientation);
    fixThickness();
}

void QBQScrollBar::setStyleAttribute(QBQScrollBarStyleAttribute attribute)
{
    *m_style->attribute() = attribute;
}
QBQScrollBarStyleAttribute QBQScrollBar::styleAttribute() const
{
    return *m_style->attribute();
}
