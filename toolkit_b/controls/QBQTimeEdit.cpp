/*
 * Builds a QBQDateTimeEdit for a time of day, starting at midnight unless given a time, and
 * refuses drops.
 */
#include "toolkit_b/controls/QBQTimeEdit.h"

QBQTimeEdit::QBQTimeEdit(QWidget* parent)
    : QBQDateTimeEdit(QTime(0, 0, 0, 0), QVariant::Time, parent)
{
    setAcceptDrops(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

QBQTimeEdit::QBQTimeEdit(QTime time, QWidget* parent)
    : QBQDateTimeEdit(time, QVariant::Time, parent)
{
    setAcceptDrops(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}
