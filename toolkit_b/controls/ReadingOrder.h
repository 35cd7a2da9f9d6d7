// Tab order as a page is read: line by line from the top, each line from
// the left, whatever order the controls were made in.
#pragma once

#include <QList>

class QWidget;

namespace ReadingOrder {

// The controls of window that take the focus by Tab, in reading order. A
// line holds the controls whose heights overlap; a control that holds
// others (a scroll area) stands on a line of its own, before them.
QList<QWidget*> controls(QWidget* window);

// Sets window's tab order to that reading order.
void apply(QWidget* window);

} // namespace ReadingOrder
