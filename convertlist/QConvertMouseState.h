#pragma once

#include <QMetaType>

// The look and selection of one list row.
enum QConvertMouseState
{
    QConvertMouseState_Normal = 0,
    QConvertMouseState_Pressed = 1, // pointer over the row, or a plain left press
    QConvertMouseState_Selected = 2
};

Q_DECLARE_METATYPE(QConvertMouseState)
