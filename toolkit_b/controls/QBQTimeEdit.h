#pragma once

#include "toolkit_b/controls/QBQDateTimeEdit.h"

#include <QTime>

// The skinned date-time edit holding a time of day only.
class QBQTimeEdit : public QBQDateTimeEdit
{
    Q_OBJECT
public:
    explicit QBQTimeEdit(QWidget* parent = nullptr);
    QBQTimeEdit(QTime time, QWidget* parent = nullptr);
};
