#pragma once

#include <QMetaType>
#include <cstdint>

// How an item is cut into outputs.
struct Split_Info
{
    int32_t nSplitMode = 0;   // 0 none, 1 every fixed length, 2 equal parts, 3 chapters
    int32_t nLengthCount = 1; // mode 1: segment length in units
    bool bMinuteUnit = false; // mode 1: minutes instead of hours
    int32_t nPartCount = 1;   // mode 2
    int32_t nChapterCount = 0;
};

Q_DECLARE_METATYPE(Split_Info)
