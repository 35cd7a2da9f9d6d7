#include "toolkit_b/controls/ReadingOrder.h"

#include <QRect>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace ReadingOrder {

namespace {

struct Placed
{
    QWidget* widget;
    QRect rect;
    bool container;
};

} // namespace

QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> candidates;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window))
            candidates << w;
    // Marked through their ancestors: a page of a thousand rows stays quick.
    QSet<const QWidget*> holders;
    for (QWidget* w : qAsConst(candidates))
        for (QWidget* p = w->parentWidget(); p && p != window && !holders.contains(p); p = p->parentWidget())
            holders.insert(p);
    QList<Placed> placed;
    for (QWidget* w : qAsConst(candidates))
        placed.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()), holders.contains(w)});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });

    QList<QWidget*> order;
    for (int i = 0; i < placed.size();) {
        int lineBottom = placed[i].rect.bottom();
        int end = i + 1;
        if (!placed[i].container)
            while (end < placed.size() && !placed[end].container && placed[end].rect.top() <= lineBottom) {
                lineBottom = qMax(lineBottom, placed[end].rect.bottom());
                ++end;
            }
        std::stable_sort(placed.begin() + i, placed.begin() + end,
                         [](const Placed& a, const Placed& b) { return a.rect.left() < b.rect.left(); });
        for (int k = i; k < end; ++k)
            order << placed[k].widget;
        i = end;
    }
    return order;
}

void apply(QWidget* window)
{
    const QList<QWidget*> order = controls(window);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace ReadingOrder
