#pragma once

#include <QList>
#include <QPair>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "core/convertState.h"

// Collects the reports of a converter's callback (any thread) and lets the
// test wait for them.
class ReportLog
{
public:
    typedef QPair<unsigned, convertState> Report;

    static void callback(unsigned percent, void* user, convertState state)
    {
        static_cast<ReportLog*>(user)->add(percent, state);
    }

    void add(unsigned percent, convertState state)
    {
        std::function<void(const Report&)> hook;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_reports.append(qMakePair(percent, state));
            hook = onReport;
        }
        m_changed.notify_all();
        if (hook)
            hook(qMakePair(percent, state));
    }

    QList<Report> reports()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_reports;
    }

    // Waits until a report satisfies the test (or the time is up).
    bool waitFor(const std::function<bool(const Report&)>& test, int seconds = 20)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(seconds), [&] {
            for (const Report& r : m_reports) {
                if (test(r))
                    return true;
            }
            return false;
        });
    }

    bool waitForEnd(int seconds = 20)
    {
        return waitFor([](const Report& r) { return isEnd(r.second); }, seconds);
    }

    static bool isEnd(convertState s)
    {
        return s == convertState_Finished || s == convertState_Failed || s == convertState_Stopped;
    }

    // Called on the reporting thread after each report is stored.
    std::function<void(const Report&)> onReport;

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    QList<Report> m_reports;
};

typedef QList<ReportLog::Report> Reports;

// One expected report, for comparing with a log's reports.
inline ReportLog::Report R(unsigned percent, convertState state)
{
    return qMakePair(percent, state);
}
