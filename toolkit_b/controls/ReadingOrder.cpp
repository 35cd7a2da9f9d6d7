#include "toolkit_b/controls/ReadingOrder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace ReadingOrder {

namespace {

struct Placed
{
    QWidget* widget = nullptr;
    QRect rect;
    bool control = false;
    // The controls inside a scrolled area, read on their own.
    QList<QWidget*> inside;
};

// Lines from the top, each from the left: two that overlap in height share
// a line.
void readLines(QList<Placed>& placed)
{
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
    for (int i = 0; i < placed.size();) {
        int lineBottom = placed[i].rect.bottom();
        int end = i + 1;
        while (end < placed.size() && placed[end].rect.top() <= lineBottom) {
            lineBottom = qMax(lineBottom, placed[end].rect.bottom());
            ++end;
        }
        std::stable_sort(placed.begin() + i, placed.begin() + end,
                         [](const Placed& a, const Placed& b) { return a.rect.left() < b.rect.left(); });
        i = end;
    }
}

// The outermost scrolled area between level and w, if any.
QAbstractScrollArea* outermostArea(QWidget* w, QWidget* level)
{
    QAbstractScrollArea* found = nullptr;
    for (QWidget* p = w->parentWidget(); p && p != level; p = p->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(p))
            found = area;
    return found;
}

// Where w stands on the level: in what scrolls, for a scrolled area, so
// that rows out of sight keep their order.
QRect placeOn(QWidget* w, QWidget* level)
{
    QWidget* base = level;
    if (auto* scroll = qobject_cast<QScrollArea*>(level); scroll && scroll->widget())
        base = scroll->widget();
    else if (auto* area = qobject_cast<QAbstractScrollArea*>(level))
        base = area->viewport();
    if (!base->isAncestorOf(w))
        base = level;
    return QRect(w->mapTo(base, QPoint(0, 0)), w->size());
}

// A scrolled area is read where it stands, whole, before what comes after
// it; its controls among themselves.
void read(QWidget* level, const QList<QWidget*>& controls, QList<QWidget*>& order)
{
    QList<Placed> placed;
    QHash<QWidget*, int> entries;
    auto entryFor = [&](QWidget* w) -> Placed& {
        if (!entries.contains(w)) {
            entries.insert(w, placed.size());
            Placed p;
            p.widget = w;
            p.rect = placeOn(w, level);
            placed.append(p);
        }
        return placed[entries.value(w)];
    };
    for (QWidget* c : controls) {
        if (QAbstractScrollArea* area = outermostArea(c, level))
            entryFor(area).inside << c;
        else
            entryFor(c).control = true;
    }
    readLines(placed);
    for (const Placed& p : qAsConst(placed)) {
        if (p.control)
            order << p.widget;
        if (!p.inside.isEmpty())
            read(p.widget, p.inside, order);
    }
}

} // namespace

QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> candidates;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window))
            candidates << w;
    QList<QWidget*> order;
    read(window, candidates, order);
    return order;
}

bool focusNext(QWidget* window, bool next)
{
    const QList<QWidget*> order = controls(window);
    const int n = order.size();
    if (n == 0)
        return false;
    // The focus may sit inside a control (a combo box's edit).
    int at = -1;
    for (QWidget* w = QApplication::focusWidget(); w && at < 0 && w != window; w = w->parentWidget())
        at = order.indexOf(w);
    if (at < 0)
        at = next ? -1 : n;
    for (int step = 1; step <= n; ++step) {
        QWidget* candidate = order[((at + (next ? step : -step)) % n + n) % n];
        if (candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void reveal(QWidget* focus)
{
    if (!focus)
        return;
    for (QWidget* p = focus->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p);
            scroll && scroll->widget() && scroll->widget()->isAncestorOf(focus))
            scroll->ensureWidgetVisible(focus);
}

} // namespace ReadingOrder
