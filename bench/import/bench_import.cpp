// Imports copies of a small generated clip into the list page and reports
// the longest gap between ticks of a 10 ms GUI-thread timer while the rows
// appear (target: at most 50 ms), with the import's wall time.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#include "convertlist/QConvertBarManager.h"
#include "convertlist/QMainDlg.h"
#include "platform/jxcodec/libJXCodec.h"

int main(int argc, char** argv)
{
    // Settings and thumbnails go to a scratch home, not the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString fixtures = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(JX_DEFAULT_FIXTURES);
    const int count = argc > 2 ? QString(argv[2]).toInt() : 1000;
    Global_Init(1, 0);

    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QString("%1/clip%2.mp4").arg(dir.path()).arg(i, 4, 10, QLatin1Char('0'));
        if (!QFile::copy(fixtures + "/tiny.mp4", path)) {
            std::fprintf(stderr, "cannot copy %s/tiny.mp4 (are the fixtures made?)\n", qPrintable(fixtures));
            return 1;
        }
        paths << path;
    }

    QMainDlg page;
    page.resize(884, 560);
    page.show();

    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longest = 0;
    qint64 longestAt = 0;
    int rowsAt = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0 && now - last > longest) {
            longest = now - last;
            longestAt = now;
            rowsAt = page.barManager()->bars().size();
        }
        last = now;
    });
    qint64 importEnd = -1;
    QObject::connect(&page, &QDropWidget::emitExecuteFinished, &app, [&] { importEnd = clock.elapsed(); });
    // Done when every row is there (or a minute after the import's end).
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, &app, [&] {
        if (importEnd >= 0 && (page.barManager()->bars().size() >= count || clock.elapsed() - importEnd > 60000))
            app.quit();
    });
    done.start(50);
    clock.start();
    ticker.start(10);
    page.addImportFile(paths);
    app.exec();

    QTextStream out(stdout);
    out << "clips imported: " << page.barManager()->bars().size() << " of " << count << "\n";
    out << "wall time: " << clock.elapsed() << " ms (import worker ended at " << importEnd << " ms)\n";
    out << "longest GUI-thread timer gap: " << longest << " ms (target at most 50 ms), ending at " << longestAt
        << " ms with " << rowsAt << " rows\n";
    return 0;
}
