/*
 * Closes a window with a short fold or fade. Both methods drive one property of the widget and
 * call close() on it once the animation has finished.
 */
#include "toolkit_b/frame/QDialogColseAnimation.h"

#include <QPropertyAnimation>
#include <QWidget>

void QDialogColseAnimation::startCloseGeometryAnimation(QWidget& widget)
{
    // A minimum height left in place would stop the window from shrinking to nothing.
    widget.setMinimumSize(0, 0);
    const QRect from = widget.geometry();
    // A window at top 100 with height 300 ends at top 250 with height 0.
    const QRect to(from.left(), from.top() + from.height() / 2, from.width(), 0);
    // Parented to the window, so a window deleted mid-animation takes it along.
    auto* animation = new QPropertyAnimation(&widget, "geometry", &widget);
    animation->setDuration(kFoldMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    QObject::connect(animation, &QPropertyAnimation::finished, &widget, &QWidget::close);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QDialogColseAnimation::ColseTransparentAnimation(QWidget& widget)
{
    auto* animation = new QPropertyAnimation(&widget, "windowOpacity", &widget);
    animation->setDuration(kFadeMs);
    // The fade starts at full opacity, whatever the window had before.
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    QObject::connect(animation, &QPropertyAnimation::finished, &widget, &QWidget::close);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
