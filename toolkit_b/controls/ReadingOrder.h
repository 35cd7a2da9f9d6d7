// Tab order as a page is read: line by line from the top, each line from
// the left, whatever order the controls were made in.
#pragma once

#include <QList>

class QWidget;

namespace ReadingOrder {

// The controls of window that take the focus by Tab, in reading order. A
// line holds the widgets whose heights overlap. A scrolled area (a list, a
// grid) stands in its place as one widget, its controls read in their own
// order there, the ones out of sight too.
QList<QWidget*> controls(QWidget* window);

// Moves the focus to the next (or previous) enabled control in that order,
// round the ends, as Tab and Shift+Tab do; false when there is none. The
// focus chain itself is left alone: reordering it for a long list costs
// far more than reading the order again at each press.
bool focusNext(QWidget* window, bool next);

// Scrolls every scrolled area that holds focus so that it is in sight: a
// control reached by Tab from outside a list, where the list does not look.
void reveal(QWidget* focus);

} // namespace ReadingOrder
