// Over the painted list page, opens the editor window ten times on the
// 1080p benchmark clip and times each open from the click, before the
// window is built, until the wait dialog has closed and the processed
// (right) surface has drawn its first frame. Targets: median at most 300 ms,
// worst at most 500 ms; a missed target or an open that never gets ready
// exits non-zero.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "bench/BenchClip.h"
#include "convertlist/QMainDlg.h"
#include "core/VEEditConfig.h"
#include "editor/QMediaForm.h"
#include "editor/QVideoEditTag.h"
#include "editor/QVideoEditingDlg.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Global_Init(1, 0);
    QTemporaryDir work;
    const QString clip = work.filePath(QStringLiteral("editor-1080p30.mp4"));
    std::printf("making the clip...\n");
    if (!BenchClip::make(clip)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }

    // The user opens the editor from the list page, which is up and painted
    // by then: the first open does not pay for the process's first window.
    // BENCH_BARE=1 opens it in a process without one.
    std::unique_ptr<QMainDlg> list;
    if (qEnvironmentVariableIntValue("BENCH_BARE") == 0) {
        list = std::make_unique<QMainDlg>();
        list->resize(884, 560);
        list->show();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    const int opens =
        qEnvironmentVariableIntValue("BENCH_OPENS") > 0 ? qEnvironmentVariableIntValue("BENCH_OPENS") : 10;
    std::vector<qint64> times;
    qint64 firstOpen = -1;
    std::vector<qint64> cpuTimes;
    // Trim to Audio; the Tag tab is not offered for this clip's output.
    constexpr int kTabs = 6;
    std::vector<qint64> tabTimes[kTabs];
    bool ok = true;
    for (int i = 0; i < opens; ++i) {
        // The user's wait starts at the click: building the window counts.
        QElapsedTimer clock;
        clock.start();
        const double cpuStart = threadCpuMs();
        auto owned = std::make_unique<QVideoEditingDlg>();
        QVideoEditingDlg& dlg = *owned;
        const qint64 built = clock.elapsed();
        const double cpuBuilt = threadCpuMs() - cpuStart;
        VEEditConfig config;
        dlg.setVideoFile(clip, 0, 0);
        dlg.setEditConfig(config);
        dlg.move(20, 20);
        // Where the time goes: the worker's cover picture (source opened,
        // thumbnail taken) and its end, seen on its own thread.
        std::atomic<qint64> cover{-1}, workerEnd{-1};
        // After the window's own completion slot (queued behind it).
        qint64 completed = -1;
        QObject::connect(
            &dlg, &QVideoEditingDlg::emitThreadComplete, &dlg, [&] { completed = clock.elapsed(); },
            Qt::QueuedConnection);
        QObject::connect(
            &dlg, &QVideoEditingDlg::emitMediaCoverImage, &dlg, [&] { cover = clock.elapsed(); }, Qt::DirectConnection);
        QObject::connect(
            &dlg, &QVideoEditingDlg::emitThreadComplete, &dlg, [&] { workerEnd = clock.elapsed(); },
            Qt::DirectConnection);
        qint64 loaded = -1;
        qint64 drawn = -1;
        // Polled from a timer, so it also runs inside the wait dialog's loop.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (loaded < 0 && dlg.isLoaded() && !dlg.waitDialog())
                loaded = clock.elapsed();
            QMediaForm* form = dlg.mediaForm();
            if (drawn < 0 && form && form->previewWindow() && form->previewWindow()->m_videoElement->drawnCount() > 0)
                drawn = clock.elapsed();
        });
        poll.start(1);
        dlg.show();
        while ((loaded < 0 || drawn < 0) && clock.elapsed() < 10000)
            QTest::qWait(1);
        poll.stop();
        if (loaded < 0 || drawn < 0) {
            std::printf("open %d: not ready after 10 s (loaded %lld ms, first frame %lld ms)\n", i + 1,
                        static_cast<long long>(loaded), static_cast<long long>(drawn));
            ok = false;
            continue;
        }
        const qint64 ready = std::max(loaded, drawn);
        // The GUI thread's own work, which the machine's load hardly changes.
        const double cpu = threadCpuMs() - cpuStart;
        std::printf("open %2d: GUI thread CPU %.1f ms, of it building the window %.1f ms\n", i + 1, cpu, cpuBuilt);
        cpuTimes.push_back(qint64(cpu + 0.5));
        std::printf("open %2d: built %4lld ms, cover %4lld ms, worker done %4lld ms, completed %4lld ms, wait dialog "
                    "closed %4lld ms, "
                    "first processed frame %4lld ms\n",
                    i + 1, static_cast<long long>(built), static_cast<long long>(cover.load()),
                    static_cast<long long>(workerEnd.load()), static_cast<long long>(completed),
                    static_cast<long long>(loaded), static_cast<long long>(drawn));
        times.push_back(ready);
        if (i == 0)
            firstOpen = ready;
        // Pages are built when their tab is first chosen: that wait is the
        // user's too, from the click on the tab until it has been painted.
        for (int tab = 1; tab < kTabs; ++tab) {
            QElapsedTimer tabClock;
            tabClock.start();
            QTest::mouseClick(dlg.editTag()->buttons().at(tab), Qt::LeftButton);
            QCoreApplication::processEvents();
            tabTimes[tab].push_back(tabClock.elapsed());
        }
        dlg.hide();
    }
    const auto medianWorst = [](std::vector<qint64> v) {
        std::sort(v.begin(), v.end());
        return std::make_pair(v.empty() ? qint64(-1) : v[v.size() / 2], v.empty() ? qint64(-1) : v.back());
    };
    const auto [median, worst] = medianWorst(times);
    std::printf("click to ready: %zu of %d, median %lld ms (target at most 300 ms), worst %lld ms (target at most "
                "500 ms)\n",
                times.size(), opens, static_cast<long long>(median), static_cast<long long>(worst));
    // The process's first open pays for what later ones find ready; shown apart.
    if (firstOpen >= 0 && times.size() > 1) {
        const auto [laterMedian, laterWorst] = medianWorst(std::vector<qint64>(times.begin() + 1, times.end()));
        std::printf("first open %lld ms; later opens median %lld ms, worst %lld ms\n",
                    static_cast<long long>(firstOpen), static_cast<long long>(laterMedian),
                    static_cast<long long>(laterWorst));
    }
    if (firstOpen >= 0 && cpuTimes.size() > 1) {
        const auto [cpuMedian, cpuWorst] = medianWorst(std::vector<qint64>(cpuTimes.begin() + 1, cpuTimes.end()));
        std::printf("GUI thread CPU: first open %lld ms; later opens median %lld ms, worst %lld ms\n",
                    static_cast<long long>(cpuTimes.front()), static_cast<long long>(cpuMedian),
                    static_cast<long long>(cpuWorst));
    }
    static const char* const tabNames[kTabs] = {"Trim", "Adjust", "Effect", "Watermark", "Subtitle", "Audio"};
    for (int tab = 1; tab < kTabs; ++tab) {
        const auto [tabMedian, tabWorst] = medianWorst(tabTimes[tab]);
        std::printf("first choice of %s: median %lld ms, worst %lld ms\n", tabNames[tab],
                    static_cast<long long>(tabMedian), static_cast<long long>(tabWorst));
    }
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    ok = ok && median >= 0 && median <= 300 && worst <= 500;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 2;
}
