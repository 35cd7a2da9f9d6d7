/*
 * Exercises the system services against the real clock, real files and a desktop that is replaced
 * or absent. Reveal requests finish later through the event loop, so those slots wait for a URL, a
 * message box or a callback. Folder clean-up runs on trees built with touch inside a temporary
 * folder. Some slots assert nothing after the call and pass by returning.
 */
#include "toolkit_b/system/QUiCommonInterface.h"
#include "toolkit_b/frame/QBQMessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <functional>
#include <QTemporaryDir>
#include <QtTest>

// Takes the place of the desktop's file opener. QDesktopServices calls the handler by slot name,
// so it must be a QObject with an open slot that takes a QUrl.
class FolderCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// System services: clocks, sleep, reveal, power actions, folder clean-up.
class TestQUiCommonInterface : public QObject
{
    Q_OBJECT

    static void touch(const QString& path)
    {
        // QFile does not create missing parent folders, so they are made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

private slots:
    void clocks()
    {
        const quint64 a = QUiCommonInterface::getSystemTime();
        // The unit is the microsecond for both calls: 5000 is 5 ms, and the clock must advance by
        // at least as much.
        QUiCommonInterface::Sleep(5000);
        const quint64 b = QUiCommonInterface::getSystemTime();
        QVERIFY(b - a >= 5000);
        const qint64 wall = QUiCommonInterface::getDateTime();
        // Dividing by 1000 turns microseconds since the epoch into milliseconds; the two clocks
        // may differ by up to 2 seconds.
        QVERIFY(qAbs(wall / 1000 - QDateTime::currentMSecsSinceEpoch()) < 2000);
        QElapsedTimer timer;
        timer.start();
        // Read as an unsigned 32-bit number, -1 would be 4294967295 microseconds, about 71.6
        // minutes.
        QUiCommonInterface::Sleep(-1); // no 71-minute wait
        QVERIFY(timer.elapsed() < 1000);
    }

    void revealCleansThePathAndReadsUtf8()
    {
        // No bus here: the reveal falls back to opening the folder.
        FolderCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        // The bytes c3 a9 are one UTF-8 letter, the double slash collapses and the backslash
        // becomes a slash. What is opened is the folder left after dropping y.mp4.
        QUiCommonInterface::showFileInFolder(std::string("/tmp/caf\xc3\xa9//x\\y.mp4"));
        QTRY_COMPARE(catcher.opened.size(), 1);
        // The handler holds for the whole process, and revealFailureIsToldByTheWindow needs there
        // to be none.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened.first().toLocalFile(), QStringLiteral("/tmp/caf\u00e9/x"));
    }

    // No bus and no folder handler: the window that asked says so, naming
    // the folder, and the caller hears of the failure.
    void revealFailureIsToldByTheWindow_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("file") << false << "The file could not be shown in the file manager.";
        QTest::newRow("folder") << true << "The folder could not be shown in the file manager.";
    }

    void revealFailureIsToldByTheWindow()
    {
        QFETCH(bool, folder);
        QFETCH(QString, firstLine);
        QTemporaryDir dir;
        // The file is never created; in both rows the message has to name the temporary folder.
        const QString path = folder ? dir.path() : dir.filePath(QStringLiteral("clip.mp4"));
        QWidget window;
        window.resize(640, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QString message;
        bool shot = false;
        QTimer poll;
        // A timer also fires inside a nested event loop, so the box gets answered even if it
        // blocks its caller. The text and the picture are taken before done closes it.
        connect(&poll, &QTimer::timeout, [&] {
            for (QBQMessageBox* box : window.findChildren<QBQMessageBox*>()) {
                if (!box->isVisible())
                    continue;
                message = box->getMessage();
                if (!shot) {
                    const QString dirName = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
                    QDir().mkpath(dirName);
                    shot = box->grab().save(dirName +
                                            QStringLiteral("/reveal_failed_%1.png").arg(folder ? "folder" : "file"));
                }
                box->done(QBQMessageBox::kResultOk);
            }
        });
        poll.start(20);
        int calls = 0;
        // Starts as true, so only a callback that reports failure can satisfy the check below.
        bool ok = true;
        QUiCommonInterface::revealInFileManager(&window, path, [&](bool done) {
            ++calls;
            ok = done;
        });
        // The callback must not run inside the call itself; it comes later from the event loop.
        QCOMPARE(calls, 0);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 10000);
        QVERIFY(!ok);
        // The box and the callback may come in either order, so the box is waited for separately.
        // shot holds the result of save, so this also proves that the picture was written.
        QTRY_VERIFY(shot);
        const QStringList lines = message.split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), firstLine);
        QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(dir.path())), qPrintable(message));
    }

    void powerActionsWithoutABusReturnQuietly()
    {
        // Never reach a real system bus from a test.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/jx-test-system-bus");
        QUiCommonInterface::sleepComputer();
        QUiCommonInterface::shutdownComputer();
    }

    void systemVersionIsText() { QVERIFY(!QUiCommonInterface::SystemVersionInfo().isEmpty()); }

    void clearFolderEmptiesTheTree_data()
    {
        QTest::addColumn<bool>("removeFolder");
        QTest::newRow("keep folder") << false;
        QTest::newRow("remove folder") << true;
    }

    void clearFolderEmptiesTheTree()
    {
        QFETCH(bool, removeFolder);
        QTemporaryDir tmp;
        const QString root = tmp.path() + "/root";
        touch(root + "/a.txt");
        touch(root + "/.hidden");
        touch(root + "/sub/b.txt");
        touch(root + "/sub/deeper/c.txt");
        QDir().mkpath(root + "/empty");
        QUiCommonInterface::clearFolder(root, removeFolder);
        QCOMPARE(QDir(root).exists(), !removeFolder);
        // Without QDir::Hidden the list would leave out .hidden, and a surviving dot file would go
        // unnoticed.
        if (!removeFolder)
            QVERIFY(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    void clearFolderNeverFollowsLinks()
    {
        QTemporaryDir tmp;
        const QString root = tmp.path() + "/root";
        const QString outside = tmp.path() + "/outside";
        touch(outside + "/keep.txt");
        touch(root + "/a.txt");
        QVERIFY(QFile::link(outside, root + "/link-to-dir"));
        QVERIFY(QFile::link(outside + "/keep.txt", root + "/link-to-file"));
        // A clean-up that followed this link would enter the same folder again and again.
        QVERIFY(QFile::link(root, root + "/loop"));
        QUiCommonInterface::clearFolder(root, true);
        // The root can only disappear if the links themselves were deleted, while their targets
        // must remain.
        QVERIFY(!QDir(root).exists());
        QVERIFY(QFile::exists(outside + "/keep.txt"));
    }

    void clearFolderGivesUpOnWhatItCannotDelete()
    {
        // Root may delete anything but an immutable file; without chattr
        // (or on a file system without the flag) the case cannot be made.
        QTemporaryDir tmp;
        const QString root = tmp.path() + "/root";
        const QString stuck = root + "/sub/stuck.txt";
        touch(stuck);
        touch(root + "/a.txt");
        touch(root + "/sub/b.txt");
        // True only if chattr ran, ended normally within 5 seconds and returned 0; a missing
        // program gives false.
        auto chattr = [&](const char* flag) {
            QProcess p;
            p.start(QStringLiteral("chattr"), {QString::fromLatin1(flag), stuck});
            return p.waitForFinished(5000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        };
        if (!chattr("+i"))
            QSKIP("cannot make an undeletable file here");
        // Clears the flag however the slot is left, including a failed check or a skip, which
        // return early. It is declared after tmp and so destroyed before it, which lets the
        // temporary folder be deleted.
        struct Unlock
        {
            std::function<void()> fn;
            ~Unlock() { fn(); }
        } unlock{[&] { chattr("-i"); }};
        // A probe: if the file can be removed despite the flag, the case proves nothing.
        if (QFile::remove(stuck))
            QSKIP("the immutable flag is not honoured here");
        // Must return: the stuck file is given up, not retried forever.
        QUiCommonInterface::clearFolder(root, true);
        QVERIFY(QFile::exists(stuck));
        QVERIFY(!QFile::exists(root + "/a.txt"));
        QVERIFY(!QFile::exists(root + "/sub/b.txt"));
        // The root stays although its removal was asked for, because sub still holds the stuck
        // file.
        QVERIFY(QDir(root).exists());
    }

    void clearFolderOfAMissingFolderIsHarmless()
    {
        QUiCommonInterface::clearFolder(QStringLiteral("/nonexistent/jx-folder"), true);
    }
};

QTEST_MAIN(TestQUiCommonInterface)
#include "test_QUiCommonInterface.moc"
