// What every benchmark reports: each run, the median and the worst of
// them, peak memory, and whether a target was met.
#pragma once

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace BenchStats {

// The median of the runs; a missed run (negative) is not a figure but a
// failure, reported by the caller.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double worst(const std::vector<double>& v)
{
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
inline long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Prints "name: median M, worst W unit (target ...): ok/MISSED" and tells
// whether both are within the target.
inline bool check(const char* name, const std::vector<double>& runs, double target, const char* unit,
                  bool medianOnly = false)
{
    const double m = median(runs), w = worst(runs);
    const bool ok = !runs.empty() && m <= target && (medianOnly || w <= target);
    std::printf("%s: median %.2f %s, worst %.2f %s (target at most %.2f %s%s): %s\n", name, m, unit, w, unit, target,
                unit, medianOnly ? ", median" : "", ok ? "ok" : "MISSED");
    return ok;
}

} // namespace BenchStats
