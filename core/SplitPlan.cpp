/*
 * Turns a source length, a trim and a split rule into output ranges. byLength and byCount both
 * take their kept range from trimmed and close their last segment with its lastEnd, while
 * byChapters uses the chapter times alone and ignores the trim.
 */
#include "core/SplitPlan.h"

namespace SplitPlan {

namespace {

const uint64_t kMinuteUs = 60000000ULL;
const uint64_t kHourUs = 3600000000ULL;

SplitSegment segment(uint64_t start, uint64_t end)
{
    SplitSegment s;
    s.nStart = start;
    s.nEnd = end;
    return s;
}

} // namespace

Range trimmed(uint64_t duration, uint64_t trimStart, uint64_t trimEnd)
{
    Range r;
    // With a duration of 100, a trim end of 80 gives to = 80, while 0 or 150 gives 100.
    r.to = trimEnd && trimEnd < duration ? trimEnd : duration;
    r.from = trimStart;
    if (r.to <= r.from) {
        r.from = 0;
        r.to = duration;
    }
    // The last segment runs to the source's end unless the trim ends it.
    r.lastEnd = r.to < duration ? r.to : 0;
    return r;
}

QVector<SplitSegment> byLength(uint64_t duration, uint64_t trimStart, uint64_t trimEnd, int lengthCount,
                               bool minuteUnit)
{
    QVector<SplitSegment> segments;
    // A length of 0 would never advance: such an item converts as one output.
    if (duration == 0 || lengthCount < 1)
        return segments;
    const Range r = trimmed(duration, trimStart, trimEnd);
    const uint64_t step = uint64_t(lengthCount) * (minuteUnit ? kMinuteUs : kHourUs);
    for (uint64_t start = r.from; start < r.to; start += step) {
        // Comparing with what is left avoids an empty tail: 120 minutes in steps of 60 give 0-60
        // and 60-lastEnd, not a third segment.
        const uint64_t end = (step < r.to - start) ? start + step : r.lastEnd;
        segments.append(segment(start, end));
    }
    return segments;
}

QVector<SplitSegment> byCount(uint64_t duration, uint64_t trimStart, uint64_t trimEnd, int partCount)
{
    QVector<SplitSegment> segments;
    if (partCount < 2 || duration == 0)
        return segments;
    const Range r = trimmed(duration, trimStart, trimEnd);
    const uint64_t count = uint64_t(partCount);
    // Integer division drops the remainder, which the last part absorbs: a range of 0 to 10 in 3
    // parts has length 3, so 0-3, 3-6 and 6-lastEnd.
    const uint64_t length = (r.to - r.from) / count;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t start = r.from + i * length;
        const uint64_t end = (i + 1 == count) ? r.lastEnd : r.from + (i + 1) * length;
        segments.append(segment(start, end));
    }
    return segments;
}

QVector<SplitSegment> byChapters(const QVector<Chapter>& chapters)
{
    QVector<SplitSegment> segments;
    segments.reserve(chapters.size());
    for (const Chapter& c : chapters)
        segments.append(segment(c.start, c.start + c.duration));
    return segments;
}

} // namespace SplitPlan
