/*
 * Joins QPushButton with the drawing base. Mouse, focus, enter, leave, timer and change events go
 * to both: the drawing base tracks the frame to show, and QPushButton does the clicking. The extra
 * mouse signals are emitted along the way, and painting goes to one base only, depending on
 * whether a strip is set.
 */
#include "toolkit_b/controls/QBQBaseButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

QBQBaseButton::QBQBaseButton(QWidget* parent)
    : QPushButton(parent)
    , QBQBaseButtonDraw(this)
{
}

void QBQBaseButton::timerEvent(QTimerEvent* event)
{
    QPushButton::timerEvent(event);
    QBQBaseButtonDraw::timerEvent(event);
}

void QBQBaseButton::mousePressEvent(QMouseEvent* event)
{
    // The drawing base goes first, as it stores the press x that the signal carries.
    if (QBQBaseButtonDraw::mousePressEvent(event))
        emit mouseDown(event, getMouseMapValue());
    QPushButton::mousePressEvent(event);
}

void QBQBaseButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Runs before QPushButton toggles a checkable button, so the drawing base sees the checked
    // state from before the click, and mouseRelease comes ahead of clicked().
    if (QBQBaseButtonDraw::mouseReleaseEvent(event))
        emit mouseRelease(event, getMouseMapValue());
    QPushButton::mouseReleaseEvent(event);
}

void QBQBaseButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if (QBQBaseButtonDraw::mouseMoveEvent(event))
        emit mouseMove(event, getMouseMapValue());
}

void QBQBaseButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    QBQBaseButtonDraw::focusInEvent(event);
}

void QBQBaseButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    QBQBaseButtonDraw::focusOutEvent(event);
}

void QBQBaseButton::enterEvent(QEvent* event)
{
    QBQBaseButtonDraw::enterEvent(event);
    emit mouseEnter(event);
    QPushButton::enterEvent(event);
    // On by default, this replaces a cursor set by the caller at each enter.
    if (getEnterIsChangeMouse())
        setCursor(Qt::ArrowCursor);
}

void QBQBaseButton::leaveEvent(QEvent* event)
{
    QBQBaseButtonDraw::leaveEvent(event);
    emit mouseLeave(event);
    QPushButton::leaveEvent(event);
}

void QBQBaseButton::paintEvent(QPaintEvent* event)
{
    if (isCustomDraw())
        QBQBaseButtonDraw::paintEvent(event);
    else
        QPushButton::paintEvent(event);
}

void QBQBaseButton::changeEvent(QEvent* event)
{
    QBQBaseButtonDraw::changeEvent(event);
    QPushButton::changeEvent(event);
}

// Enter presses the focused button as Space does, in a window as in a
// dialog; a dialog's default button takes Enter when no button has the focus.
void QBQBaseButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        click();
        // Accepted, so that Enter does not go on to the dialog and press its default button too.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
