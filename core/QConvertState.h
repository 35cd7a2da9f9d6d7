#pragma once

#include <QMetaType>

// The state of one list item (3 is not used).
enum QConvertState
{
    QConvertState_Idle = 0,
    QConvertState_Converting = 1,
    QConvertState_Waiting = 2,
    QConvertState_Converted = 4,
    QConvertState_Failed = 5
};

Q_DECLARE_METATYPE(QConvertState)
