// The keyboard focus on a skinned control: a thin frame in the skin's
// accent, drawn last over the control's own picture.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace FocusFrame {

// The accent of the skin: the text of a checked tab in the format dialog.
inline QColor colour()
{
    return QColor(167, 103, 255);
}

// As Qt's own styles do it: the frame shows once the keyboard has moved the
// focus in the window (Tab, Shift+Tab or a shortcut), not after a click alone.
inline bool shown(const QWidget* widget)
{
    return widget && widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

inline void draw(QPainter& painter, const QWidget* widget)
{
    if (!shown(widget))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(), 1));
    // Two lines deep: one is lost on the busy edge of a skin picture.
    const QRect r = widget->rect();
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.drawRect(r.adjusted(1, 1, -2, -2));
    painter.restore();
}

} // namespace FocusFrame
