// Starting the program as a desktop starts it, on the runner's X screen:
// this test's own main window listens as the running instance does, the
// built program is started beside it with files as "Open With" starts it,
// and the rows must land in this window's list. Also the path of files
// that arrive while an import runs, and a start after the first instance
// was killed.
#include "app/MainWindow.h"
#include "app/QFileOpenRelay.h"
#include "app/QSingleInstance.h"
#include "convertlist/QConvertBarManager.h"
#include "convertlist/QMainDlg.h"
#include "convertlist/VideoConvertBar.h"
#include "core/BqVideoConvertItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/TestMedia.h"

namespace {

QString program()
{
    return qEnvironmentVariable("JX_BUILD_DIR") + "/bin/VeltranoVideoConverter";
}

QStringList listedPaths(MainWindow& window)
{
    QStringList paths;
    for (VideoConvertBar* bar : window.mainDlg()->barManager()->bars())
        paths << bar->getVideoItemInfo()->getFilePath();
    return paths;
}

// The running instance as main() makes it, in this process.
struct RunningInstance
{
    MainWindow window;
    QSingleInstance instance;
    QFileOpenRelay relay{&window};

    bool start()
    {
        if (instance.start({}) != QSingleInstance::Primary)
            return false;
        QObject::connect(&instance, &QSingleInstance::sendOpenRequest, &relay, &QFileOpenRelay::openRequest);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

bool copyFixture(const QString& name, const QString& to)
{
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(TestMedia::fixture(name), to);
}

} // namespace

class TestAppLaunch : public QObject
{
    Q_OBJECT

private slots:
    void secondStartAddsToTheWindow_data()
    {
        QTest::addColumn<QString>("workingDir");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("listed");
        const QString fx = qEnvironmentVariable("JX_FIXTURES");
        QTest::newRow("two files") << QString() << QStringList{fx + "/clip.mp4", fx + "/clip.mkv"}
                                   << QStringList{fx + "/clip.mp4", fx + "/clip.mkv"};
        QTest::newRow("relative to the second start's folder")
            << fx << QStringList{"clip.mov", "./clip.avi"} << QStringList{fx + "/clip.mov", fx + "/clip.avi"};
        // "@" stands for a folder made by the test: two media files and a
        // text file the folder walk leaves out.
        QTest::newRow("a file and a folder") << QString() << QStringList{fx + "/clip.mp4", "@"}
                                             << QStringList{fx + "/clip.mp4", "@/one.mp4", "@/sub/two.mkv"};
    }

    void secondStartAddsToTheWindow()
    {
        QFETCH(QString, workingDir);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, listed);
        QTemporaryDir folder;
        QVERIFY(copyFixture("clip.mp4", folder.filePath("one.mp4")));
        QVERIFY(copyFixture("clip.mkv", folder.filePath("sub/two.mkv")));
        QFile notes(folder.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not media\n");
        notes.close();
        arguments.replaceInStrings(QRegularExpression("^@"), folder.path());
        listed.replaceInStrings(QRegularExpression("^@"), folder.path());

        RunningInstance running;
        QVERIFY(running.start());
        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        if (!workingDir.isEmpty())
            second.setWorkingDirectory(workingDir);
        second.start(program(), arguments);
        // Waited for with this loop turning: this window is the one that answers.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60000);
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0, second.readAll().constData());
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(running.window).size(), listed.size(), 30000);
        QStringList got = listedPaths(running.window);
        got.sort();
        listed.sort();
        QCOMPARE(got, listed);
    }

    void secondStartWithoutFilesRaisesTheWindow()
    {
        RunningInstance running;
        QVERIFY(running.start());
        running.window.showMinimized();
        QTRY_VERIFY(running.window.isMinimized());
        QProcess second;
        second.start(program(), QStringList());
        // Waited for with this loop turning: this window is the one that answers.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60000);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(!running.window.isMinimized());
        QVERIFY(running.window.isVisible());
        QVERIFY(listedPaths(running.window).isEmpty());
    }

    // The import takes one run at a time and turns a second away: what
    // arrives meanwhile waits for the end and is not lost.
    void filesArrivingDuringAnImportWait()
    {
        QTemporaryDir folder;
        const int copies = 24;
        for (int i = 0; i < copies; ++i)
            QVERIFY(copyFixture("tiny.mp4", folder.filePath(QString("part%1.mp4").arg(i))));
        RunningInstance running;
        QVERIFY(running.start());
        running.relay.importPaths({folder.path()});
        const QString late = TestMedia::fixture("clip.mkv");
        running.relay.openRequest({late});
        QCOMPARE(running.relay.waitingCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(running.window).size(), copies + 1, 60000);
        QCOMPARE(running.relay.waitingCount(), 0);
        QCOMPARE(listedPaths(running.window).last(), late);
    }

    void startAfterTheFirstInstanceWasKilled()
    {
        const QString name = QSingleInstance::serverName();
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        first.start(program(), QStringList());
        QVERIFY(first.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(name), 30000);
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);
        // SIGKILL left the socket behind, with nobody on it.
        QVERIFY(QFileInfo::exists(name));

        QProcess next;
        next.setProcessChannelMode(QProcess::ForwardedChannels);
        next.start(program(), QStringList());
        QVERIFY(next.waitForStarted(10000));
        // It listens: a hand-over to it is taken (it raises its window).
        QTRY_VERIFY_WITH_TIMEOUT(QSingleInstance::handOff(name, {}, 5000) == QSingleInstance::HandedOff, 30000);
        QCOMPARE(next.state(), QProcess::Running);
        next.terminate();
        if (!next.waitForFinished(15000)) {
            next.kill();
            next.waitForFinished(5000);
        }
    }
};

QTEST_MAIN(TestAppLaunch)
#include "test_AppLaunch.moc"
