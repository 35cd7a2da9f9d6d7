// Lists 20 copies of the 720p clip, converts them from the list page to
// MP4 (H.264/AAC) and compares the resident memory after the run with the
// memory before it. Five runs in one process, as a user converts batch
// after batch; target: within 100 MB each time. Prints peak RSS; exits
// non-zero on a missed target or a run that does not end.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <vector>

#include "bench/BenchStats.h"
#include "common/AttributeSetting.h"
#include "common/FreedMemory.h"
#include "common/QConverterOperate.h"
#include "convertlist/QMainDlg.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "platform/jxcodec/libJXCodec.h"

namespace {

constexpr int kFiles = 20;

// Keeps the event loop turning for the whole time instead of sleeping, so that paints, timers and
// queued signals are delivered while it waits.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv)
{
    FreedMemory::limitArenas();
    QTemporaryDir home;
    for (const char* sub : {"home", "config", "data", "cache"})
        QDir().mkpath(home.filePath(sub));
    // These must be set before the QApplication and the page exist, so that code looking up the
    // standard folders finds the temporary ones and the user's own settings stay out of the run.
    qputenv("HOME", home.filePath("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    QApplication app(argc, argv);
    const QString fixtures = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(JX_DEFAULT_FIXTURES);
    // The argument can only raise the count: "3" and text that is no number (read as 0) both give
    // 5, "12" gives 12.
    const int runs = argc > 2 ? qMax(5, QString(argv[2]).toInt()) : 5;
    Global_Init(1, 0);
    AttributeSetting* s = getAttributeSetting();
    *s = AttributeSetting();
    s->fileFormat = s->fileExtend = QStringLiteral("mp4");
    s->VEncoder = QStringLiteral("H264");
    s->VCodecsId = 28;
    s->AEncoder = QStringLiteral("AAC");
    s->ACodecsId = 0x15002;
    s->nQuality = 50;

    QTemporaryDir work;
    QStringList sources;
    for (int i = 0; i < kFiles; ++i) {
        const QString path = work.filePath(QString("clip%1.mp4").arg(i, 2, 10, QLatin1Char('0')));
        // Links give 20 separate names without copying the clip. The target is made absolute
        // because a relative one would be looked up from the link's own folder.
        if (!QFile::link(QFileInfo(fixtures + "/hd720.mp4").absoluteFilePath(), path)) {
            std::fprintf(stderr, "cannot place hd720.mp4 (are the fixtures made?)\n");
            return 1;
        }
        sources << path;
    }

    QMainDlg page;
    page.resize(884, 560);
    page.show();
    settle(500);
    std::vector<double> growth, seconds;
    int failed = 0;
    for (int run = 1; run <= runs; ++run) {
        const QString out = work.filePath(QString("out%1").arg(run));
        QConverterOperate::setConverterPath(out);
        BqVideoConvertManager* list = BqVideoConvertManager::getConvertManagerObject();
        for (QString path : sources)
            if (BqVideoConvertItem* item = list->CreateConvertItemInfo(&path, 0, false))
                page.addConvertItem(item);
        settle(300);
        // Taken with the items already listed, so the growth is that of the conversion, not of
        // filling the list.
        const long before = BenchStats::statusKb("VmRSS");
        // The spy has to exist before OnConvert(), or a signal sent during that call would be
        // missed. The run has ended once the latest signal carries false; ten minutes is the
        // limit.
        QSignalSpy converting(&page, &QMainDlg::emitIsStartConverter);
        QElapsedTimer clock;
        clock.start();
        page.OnConvert(false);
        const bool ended =
            QTest::qWaitFor([&] { return !converting.isEmpty() && !converting.last().at(0).toBool(); }, 600000);
        const double took = clock.elapsed() / 1000.0;
        // The memory handed back at the end is given back on a pool thread.
        settle(1000);
        const long after = BenchStats::statusKb("VmRSS");
        const int outputs = QDir(out).entryList(QDir::Files).size();
        if (!ended || outputs != kFiles) {
            ++failed;
            std::printf("run %d: FAILED (%s, %d of %d outputs)\n", run, ended ? "ended" : "did not end", outputs,
                        kFiles);
            // A failed run puts no figure into growth or seconds; it counts through failed alone,
            // which is enough to miss the target.
            continue;
        }
        const double mb = (after - before) / 1024.0;
        std::printf("run %d: %d conversions in %.1f s, RSS %ld -> %ld KB (%+.1f MB)\n", run, kFiles, took, before,
                    after, mb);
        growth.push_back(mb);
        seconds.push_back(took);
        QDir(out).removeRecursively();
    }
    bool ok = failed == 0;
    // &= does not short-circuit, so the check runs even when a run has already failed.
    ok &= BenchStats::check("RSS after a run of 20 conversions, above before", growth, 100, "MB");
    // VmHWM is the high-water mark of the process, so this peak spans start-up and all runs.
    std::printf("run time: median %.1f s, worst %.1f s; peak RSS %ld MB; failed runs: %d\n",
                BenchStats::median(seconds), BenchStats::worst(seconds), BenchStats::statusKb("VmHWM") / 1024, failed);
    std::printf("%s\n", ok ? "all targets met" : "TARGETS MISSED");
    return ok ? 0 : 1;
}
