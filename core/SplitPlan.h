#pragma once

#include <QVector>

#include <cstdint>

#include "core/SplitSegment.h"

// Where a split item's outputs start and end, from the source's length and
// its trim (microseconds; a trim end of 0 keeps the source's end).
namespace SplitPlan {

struct Range
{
    uint64_t from = 0;
    uint64_t to = 0;
    uint64_t lastEnd = 0; // the last segment's end; 0: the source's end
};

struct Chapter
{
    uint64_t start = 0;
    uint64_t duration = 0;
};

// The kept range. An end at or before the start, or a start past the end,
// keeps the whole source.
Range trimmed(uint64_t duration, uint64_t trimStart, uint64_t trimEnd);

// Segments of a fixed length (lengthCount minutes or hours); none for a
// length of 0 or a source of no length.
QVector<SplitSegment> byLength(uint64_t duration, uint64_t trimStart, uint64_t trimEnd, int lengthCount,
                               bool minuteUnit);
// partCount equal parts; none for fewer than two parts or a source of no
// length.
QVector<SplitSegment> byCount(uint64_t duration, uint64_t trimStart, uint64_t trimEnd, int partCount);
// One segment per chapter, as the source lists them.
QVector<SplitSegment> byChapters(const QVector<Chapter>& chapters);

} // namespace SplitPlan
