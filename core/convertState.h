#pragma once

#include <QMetaType>

// What a running conversion reports.
enum convertState
{
    convertState_Stopped = 1,
    convertState_Finished = 2,
    convertState_Analysing = 3,
    convertState_Failed = 4,
    convertState_Converting = 5,
};

Q_DECLARE_METATYPE(convertState)

// Progress report of a conversion or merge task; user is the pointer given
// at start. Called on the converter's worker thread.
typedef void (*AVConvertCallback)(unsigned int percent, void* user, convertState state);
// Position report of a caller-fed conversion.
typedef void (*AVPositionCallback)(unsigned int value, void* user);
