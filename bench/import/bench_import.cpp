// Imports copies of a clip into the list page as the user does (a real
// window on xcb) and measures, per run in a fresh process: the wall time
// from the call to the painted list of every row, the memory the list
// holds per item (RSS after minus before, over the items), peak RSS, the
// longest gap of a 10 ms GUI-thread timer and the GUI thread's CPU per row.
// Three sets: 1,000 small clips, 100 and 1,000 1080p clips, five runs each;
// exits non-zero when a target is missed or a run fails. From the two
// 1080p sets it also prints what one further item costs.
//
// Run by hand under xvfb-run: build/bin/bench_import [fixture folder] [runs]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <vector>

#include "bench/BenchStats.h"
#include "common/FreedMemory.h"
#include "convertlist/QConvertBarManager.h"
#include "convertlist/QMainDlg.h"
#include "platform/jxcodec/libJXCodec.h"

namespace {

struct Set
{
    const char* name;
    const char* fixture;
    int count;
    double wallTargetMs; // 0: none set
};

// Memory and the GUI thread's cost per row are judged with 1,000 items: at
// 100, what the first import costs once (the decoders' code paged in, the
// allocator's arenas) is a large share of the growth, which is printed
// but not judged per item.
const Set kSets[] = {
    {"1,000 small files", "tiny.mp4", 1000, 4000},
    {"100 1080p files", "hd1080.mp4", 100, 3000},
    {"1,000 1080p files", "hd1080.mp4", 1000, 0},
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One import in this process; prints one "result" line for the parent.
int child(const QString& given, int count)
{
    // A link holds its target as given: a relative one would point inside the scratch folder.
    const QString fixture = QFileInfo(given).absoluteFilePath();
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QString("%1/clip%2.mp4").arg(dir.path()).arg(i, 4, 10, QLatin1Char('0'));
        // Links: the same bytes under a thousand names, no copies.
        if (!QFileInfo::exists(fixture) || (!QFile::link(fixture, path) && !QFile::copy(fixture, path))) {
            std::fprintf(stderr, "cannot place %s (are the fixtures made?)\n", qPrintable(fixture));
            return 1;
        }
        paths << path;
    }
    Global_Init(1, 0);
    QMainDlg page;
    page.resize(884, 560);
    page.show();
    // Settle: the window mapped and painted before the figure "before".
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const long rssBefore = BenchStats::statusKb("VmRSS");
    const long anonBefore = BenchStats::statusKb("RssAnon");

    QElapsedTimer clock;
    qint64 last = -1, longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0 && now - last > longest)
            longest = now - last;
        last = now;
    });
    bool workerDone = false;
    QObject::connect(&page, &QDropWidget::emitExecuteFinished, [&] { workerDone = true; });
    qint64 wall = -1;
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (workerDone && page.barManager()->bars().size() >= count) {
            // The user sees the list when it is painted.
            page.repaint();
            wall = clock.elapsed();
            QCoreApplication::quit();
        } else if (clock.elapsed() > 300000) {
            QCoreApplication::quit();
        }
    });
    const double cpuBefore = threadCpuMs();
    clock.start();
    ticker.start(10);
    done.start(5);
    page.addImportFile(paths);
    QCoreApplication::exec();
    const double cpu = threadCpuMs() - cpuBefore;
    const int rows = page.barManager()->bars().size();
    const long rssAfter = BenchStats::statusKb("VmRSS");
    const long anonAfter = BenchStats::statusKb("RssAnon");
    const long peak = BenchStats::statusKb("VmHWM");
    // What of the growth is live and what the allocator merely keeps.
    malloc_trim(0);
    const long rssTrimmed = BenchStats::statusKb("VmRSS");
    std::printf("result %d %lld %lld %.3f %ld %ld %ld %ld %ld %ld\n", rows, static_cast<long long>(wall),
                static_cast<long long>(longest), rows ? cpu / rows : -1.0, rssBefore, rssAfter, peak, rssTrimmed,
                anonBefore, anonAfter);
    return wall < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Settings and thumbnails go to a scratch home, not the user's.
    if (argc > 1 && QByteArray(argv[1]) == "--child") {
        // As the program does at its start.
        FreedMemory::limitArenas();
        QApplication app(argc, argv);
        return argc > 3 ? child(QString::fromLocal8Bit(argv[2]), QString(argv[3]).toInt()) : 2;
    }
    QCoreApplication core(argc, argv);
    const QString fixtures = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(JX_DEFAULT_FIXTURES);
    const int runs = argc > 2 ? qMax(5, QString(argv[2]).toInt()) : 5;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_import: no X server (run it under xvfb-run; the user's platform is xcb)\n");
        return 1;
    }
    bool allMet = true;
    // Median RSS growth of each 1080p set, for the cost of one more item.
    double growth1080Kb[2] = {-1, -1};
    int items1080[2] = {0, 0};
    for (const Set& set : kSets) {
        std::printf("== %s (%s), %d runs\n", set.name, set.fixture, runs);
        std::vector<double> wall, perItem, gap, cpuRow, peak;
        int failed = 0;
        for (int run = 1; run <= runs; ++run) {
            QTemporaryDir home;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* sub : {"home", "config", "data", "cache"})
                QDir().mkpath(home.filePath(sub));
            env.insert("HOME", home.filePath("home"));
            env.insert("XDG_CONFIG_HOME", home.filePath("config"));
            env.insert("XDG_DATA_HOME", home.filePath("data"));
            env.insert("XDG_CACHE_HOME", home.filePath("cache"));
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.remove("DBUS_SESSION_BUS_ADDRESS");
            QProcess one;
            one.setProcessEnvironment(env);
            one.setProcessChannelMode(QProcess::SeparateChannels);
            one.start(QCoreApplication::applicationFilePath(),
                      {"--child", fixtures + "/" + set.fixture, QString::number(set.count)});
            one.waitForFinished(600000);
            const QByteArray out = one.readAllStandardOutput();
            QList<QByteArray> f;
            for (const QByteArray& line : out.split('\n'))
                if (line.startsWith("result "))
                    f = line.split(' ');
            if (one.exitCode() != 0 || f.size() < 11 || f[1].toInt() != set.count) {
                ++failed;
                std::printf("run %d: FAILED (exit %d, %s)\n", run, one.exitCode(),
                            f.size() >= 2 ? qPrintable(QString("%1 rows").arg(QString(f[1]))) : "no result");
                continue;
            }
            const double kb = (f[6].toDouble() - f[5].toDouble()) / set.count;
            const double liveKb = (f[8].toDouble() - f[5].toDouble()) / set.count;
            const double privateKb = (f[10].toDouble() - f[9].toDouble()) / set.count;
            std::printf("run %d: %s ms to the painted list, %.1f KB per item (RSS %s -> %s KB; %.1f KB private, "
                        "the rest mapped files; %.1f KB live after malloc_trim), peak RSS %s KB, longest GUI gap "
                        "%s ms, GUI CPU %s ms per row\n",
                        run, f[2].constData(), kb, f[5].constData(), f[6].constData(), privateKb, liveKb,
                        f[7].constData(), f[3].constData(), f[4].constData());
            wall.push_back(f[2].toDouble());
            perItem.push_back(kb);
            gap.push_back(f[3].toDouble());
            cpuRow.push_back(f[4].toDouble());
            peak.push_back(f[7].toDouble() / 1024);
        }
        allMet &= failed == 0;
        if (set.wallTargetMs > 0)
            allMet &= BenchStats::check("import wall time", wall, set.wallTargetMs, "ms");
        else
            std::printf("import wall time: median %.0f ms, worst %.0f ms\n", BenchStats::median(wall),
                        BenchStats::worst(wall));
        if (set.count >= 1000)
            allMet &= BenchStats::check("memory per item", perItem, 200, "KB");
        else
            std::printf("memory per item: median %.1f KB, worst %.1f KB (%d items: not judged per item)\n",
                        BenchStats::median(perItem), BenchStats::worst(perItem), set.count);
        allMet &= BenchStats::check("longest GUI-thread gap", gap, 50, "ms");
        if (set.count >= 1000)
            allMet &= BenchStats::check("GUI CPU per row", cpuRow, 2, "ms");
        std::printf("peak RSS: median %.0f MB, worst %.0f MB; failed runs: %d\n", BenchStats::median(peak),
                    BenchStats::worst(peak), failed);
        if (QByteArray(set.fixture) == "hd1080.mp4" && !perItem.empty()) {
            growth1080Kb[set.count >= 1000] = BenchStats::median(perItem) * set.count;
            items1080[set.count >= 1000] = set.count;
        }
    }
    // What the further 1080p items of the large set cost over the small
    // set's: the growth of one item with what an import costs once taken out.
    if (growth1080Kb[0] >= 0 && growth1080Kb[1] >= 0) {
        const double each = (growth1080Kb[1] - growth1080Kb[0]) / (items1080[1] - items1080[0]);
        std::printf("== 1080p, from %d to %d items: %.1f KB per further item; once per import %.1f MB\n", items1080[0],
                    items1080[1], each, (growth1080Kb[0] - items1080[0] * each) / 1024);
    }
    std::printf("%s\n", allMet ? "all targets met" : "TARGETS MISSED");
    return allMet ? 0 : 1;
}
