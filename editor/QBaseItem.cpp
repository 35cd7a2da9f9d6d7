/*
 * Tracks hover and selection for one entry and reports clicks by signal. Mouse events go through
 * the virtual setMouseState, which repaints; the entry knows nothing of its neighbours, so
 * clearing their selection is left to whoever receives the signals.
 */
#include "editor/QBaseItem.h"

#include <QMouseEvent>
#include <QPainter>

QBaseItem::QBaseItem(QWidget* parent)
    : QWidget(parent)
{
}

void QBaseItem::setBackgroundColor(QColor normal, QColor hover, QColor selected, QColor other)
{
    m_colors[0] = normal;
    m_colors[1] = hover;
    m_colors[2] = selected;
    m_colors[3] = other;
    update();
}

void QBaseItem::setBackgroundColor(QColor colour)
{
    setBackgroundColor(colour, colour, colour, colour);
}

void QBaseItem::setMouseState(int state)
{
    m_nMouseState = state;
    update();
}

QColor QBaseItem::stateColor() const
{
    if (m_nMouseState >= MouseNormal && m_nMouseState <= MouseSelected)
        return m_colors[m_nMouseState];
    // A state outside the enum, which setMouseState accepts, gets the fourth colour.
    return m_colors[3];
}

void QBaseItem::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // Shift is tested first, so it wins over Ctrl, and it leaves this entry's state unchanged.
        if (e->modifiers() & Qt::ShiftModifier) {
            emit emitMouseShiftPress();
        } else if (e->modifiers() & Qt::ControlModifier) {
            setMouseState(m_nMouseState == MouseSelected ? MouseNormal : MouseSelected);
            emit emitMouseCtrlPress();
        } else {
            setMouseState(MouseSelected);
            emit emitMousePress();
        }
    } else if (e->button() == Qt::RightButton) {
        // An entry already selected just opens the menu, without a second press signal.
        if (m_nMouseState != MouseSelected) {
            setMouseState(MouseSelected);
            emit emitMousePress();
        }
        emit emitShowTreeMenu();
    }
}

// QWidget would pass a double click on as another press; left empty, a Ctrl double click toggles
// once, not twice.
void QBaseItem::mouseDoubleClickEvent(QMouseEvent*)
{
}

void QBaseItem::enterEvent(QEvent* e)
{
    if (m_nMouseState != MouseSelected)
        setMouseState(MouseHover);
    QWidget::enterEvent(e);
}

void QBaseItem::leaveEvent(QEvent* e)
{
    if (m_nMouseState == MouseHover)
        setMouseState(MouseNormal);
    QWidget::leaveEvent(e);
}

void QBaseItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), stateColor());
}
