#pragma once

#include <QMetaType>

// Where a dragged row would go relative to the row it is over.
enum QDragMouseState
{
    QDragMouseState_None = 0,
    QDragMouseState_Above = 1, // upper half of the row
    QDragMouseState_Below = 2  // lower half
};

Q_DECLARE_METATYPE(QDragMouseState)
