/*
 * Tests DesktopActions against fakes on real D-Bus connections: a file manager on the session bus,
 * a login manager on a private daemon that takes the place of the system bus, and a URL handler
 * that catches folders which would otherwise open on the desktop. initTestCase builds these and
 * the tests share them, so a test that registers or removes a service puts things back for the
 * next one. The fakes run in m_serviceThread, and the test thread reads their lists under their
 * lock. Without a session bus, tests skip or check the failure and the fallback instead.
 */
#include "platform/desktop/DesktopActions.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QtTest>

#include <signal.h>

// Stand-ins for the desktop's file manager and login manager. They live in
// their own thread on their own connection, so the blocking calls of the
// code under test get their answers.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Guards the two lists, delayMs and refuse, which the test thread reads or sets while the
    // slots run in the service thread; answered is atomic and needs no lock.
    QMutex lock;
    QStringList shown;
    QStringList folders;
    // A busy desktop: the answer comes this late (this thread only sleeps).
    int delayMs = 0;
    // When set, the call ends in AccessDenied once the delay is over and its URIs are not
    // recorded.
    bool refuse = false;
    // Counts calls whose delay is over, refused ones included. It is not reset, so a test compares
    // it with a value taken earlier.
    QAtomicInt answered = 0;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        answer(&shown, uris);
    }
    void ShowFolders(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        answer(&folders, uris);
    }

private:
    void answer(QStringList* into, const QStringList& uris)
    {
        // Copied out so that the sleep runs without the lock; otherwise a test that takes the lock
        // would be stuck for the rest of the delay.
        int delay;
        {
            QMutexLocker locker(&lock);
            delay = delayMs;
        }
        QThread::msleep(ulong(delay));
        answered.ref();
        QMutexLocker locker(&lock);
        if (refuse) {
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("Not today"));
            return;
        }
        *into += uris;
    }
};

// What a reveal reported, and how often.
struct RevealResult
{
    // A count rather than a flag, so that a reveal which reports twice is caught.
    int calls = 0;
    bool ok = false;
    QString error;

    // The callback writes through this, so the RevealResult has to stay where it is and outlive
    // any report that may still come.
    DesktopActions::RevealDone recorder()
    {
        return [this](bool done, const QString& reason) {
            ++calls;
            ok = done;
            error = reason;
        };
    }
};

// Notes each accepted action with its interactive flag as text: Suspend(true) becomes "Suspend
// true". A refused call is answered with an error and leaves no entry.
class FakeLogin : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QMutex lock;
    QStringList calls;
    bool refuse = false;

public slots:
    void Suspend(bool interactive) { record("Suspend", interactive); }
    void PowerOff(bool interactive) { record("PowerOff", interactive); }

private:
    void record(const char* name, bool interactive)
    {
        QMutexLocker locker(&lock);
        if (refuse) {
            sendErrorReply(QStringLiteral("org.freedesktop.login1.NotPermitted"), QStringLiteral("Not allowed"));
            return;
        }
        calls << QStringLiteral("%1 %2").arg(QLatin1String(name), interactive ? "true" : "false");
    }
};

// Receives file URLs in place of the desktop's own handler. QDesktopServices calls open by its
// name, so it has to stay an invokable slot with one QUrl parameter.
class FolderCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// QtTest runs the private slots in the order they are declared, and the first reveal test relies
// on it: it expects m_catcher to be still empty, and it takes the file manager off the bus for the
// test that follows.
class TestDesktopActions : public QObject
{
    Q_OBJECT

    bool m_haveBus = false;
    // Process id of the private daemon, 0 while none is known.
    qint64 m_systemDaemon = 0;
    QThread m_serviceThread;
    // Both fakes stay null without a bus. They have no parent, so cleanupTestCase deletes them.
    FakeFileManager* m_fileManager = nullptr;
    FakeLogin* m_login = nullptr;
    FolderCatcher m_catcher;

private slots:
    void initTestCase()
    {
        m_haveBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        // Set ahead of the bus check, since the folder fallback is tested without a bus too.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
        if (!m_haveBus) {
            // Never reach a real system bus from a test.
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/jx-test-system-bus");
            return;
        }
        // A private bus standing in for the system bus.
        QProcess daemon;
        // With --fork the started process ends while the daemon goes on in the background, so
        // waitForFinished can return and the printed pid is what cleanupTestCase needs to stop the
        // daemon.
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--fork", "--print-address=1", "--print-pid=1"});
        QVERIFY(daemon.waitForFinished(10000));
        const QList<QByteArray> lines = daemon.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        // Text that is not a number gives 0, which the next check rejects.
        m_systemDaemon = lines[1].trimmed().toLongLong();
        QVERIFY(m_systemDaemon > 0);
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", lines[0].trimmed());

        m_serviceThread.start();
        // The fakes are made here without a parent and then pushed to the service thread; an
        // object with a parent cannot be moved.
        m_fileManager = new FakeFileManager;
        m_login = new FakeLogin;
        m_fileManager->moveToThread(&m_serviceThread);
        m_login->moveToThread(&m_serviceThread);

        // The connection name matters: missingLoginServiceIsReported uses it again to reach this
        // same connection.
        QDBusConnection system = QDBusConnection::connectToBus(QString::fromLatin1(lines[0].trimmed()), "fake-system");
        QVERIFY(system.isConnected());
        QVERIFY(system.registerService(QStringLiteral("org.freedesktop.login1")));
        QVERIFY(
            system.registerObject(QStringLiteral("/org/freedesktop/login1"), m_login, QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        // The thread has to end before the fakes are deleted from here, as one of their slots
        // could still be running in it.
        m_serviceThread.quit();
        m_serviceThread.wait();
        delete m_fileManager;
        delete m_login;
        // The check matters because kill with pid 0 would signal the whole process group of the
        // test.
        if (m_systemDaemon > 0)
            ::kill(pid_t(m_systemDaemon), SIGTERM);
    }

    void revealSelectsTheFileInTheFileManager()
    {
        if (!m_haveBus)
            QSKIP("needs a session bus");
        QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-session");
        QVERIFY(session.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        QVERIFY(session.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), m_fileManager,
                                       QDBusConnection::ExportAllSlots));
        QString error;
        // A name that would mean something to a shell or in a URL stays a plain path.
        const QString path = QStringLiteral("/tmp/a b/it's #1; $(x) é.mp4");
        QVERIFY2(DesktopActions::revealFile(path, &error), qPrintable(error));
        {
            QMutexLocker locker(&m_fileManager->lock);
            QCOMPARE(m_fileManager->shown.size(), 1);
            // The service gets a URL; turned back into a path it must equal the original, whatever
            // was escaped on the way.
            QCOMPARE(QUrl(m_fileManager->shown.first()).toLocalFile(), path);
        }
        QVERIFY(m_catcher.opened.isEmpty());
        // Gives up the name and the object, so that the next test finds no file manager on the
        // bus.
        session.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        session.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        QDBusConnection::disconnectFromBus("fake-session");
    }

    void revealWithoutFileManagerOpensTheFolder()
    {
        m_catcher.opened.clear();
        QString error;
        QVERIFY2(DesktopActions::revealFile(QStringLiteral("/tmp/some folder/clip.mp4"), &error), qPrintable(error));
        QCOMPARE(m_catcher.opened.size(), 1);
        QCOMPARE(m_catcher.opened.first(), QUrl::fromLocalFile(QStringLiteral("/tmp/some folder")));
    }

    // Clears the old records and sets how the fake behaves before it goes on the bus, so no call
    // meets the settings of an earlier test. QtTest does not run this slot as a test because it
    // takes arguments. False means that the name or the object path could not be registered.
    bool registerFileManager(int delayMs, bool refuse)
    {
        {
            QMutexLocker locker(&m_fileManager->lock);
            m_fileManager->shown.clear();
            m_fileManager->folders.clear();
            m_fileManager->delayMs = delayMs;
            m_fileManager->refuse = refuse;
        }
        QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-session");
        return session.registerService(QStringLiteral("org.freedesktop.FileManager1")) &&
            session.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), m_fileManager,
                                   QDBusConnection::ExportAllSlots);
    }

    void unregisterFileManager()
    {
        // connectToBus with a name already in use gives back that connection, so this reaches the
        // one that owns the service name.
        QDBusConnection session = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-session");
        session.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        session.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        QDBusConnection::disconnectFromBus("fake-session");
    }

    // A file manager that takes 2 s: the caller's thread goes on handling
    // events meanwhile, and the answer still arrives. A folder is opened
    // itself, a file is selected in its folder.
    void revealWithoutWaiting_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }

    void revealWithoutWaiting()
    {
        QFETCH(bool, folder);
        if (!m_haveBus)
            QSKIP("needs a session bus");
        QVERIFY(registerFileManager(2000, false));
        QTemporaryDir dir;
        // The file is not created, while the folder exists: a path with nothing behind it is still
        // expected to go to ShowItems.
        const QString path = folder ? dir.path() : dir.filePath(QStringLiteral("it's #1; $(x).mp4"));
        m_catcher.opened.clear();

        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        // A free event loop gets about 2000 / 20 = 100 ticks during the delay. Asking for 20 below
        // leaves room for a slow machine, but a loop blocked for the whole wait would fall short.
        ticker.start(20);
        QObject context;
        RevealResult result;
        QElapsedTimer clock;
        clock.start();
        DesktopActions::revealFileAsync(path, &context, result.recorder());
        // The limit is half the fake's delay, so a call that waited for the answer would miss it.
        QVERIFY2(clock.elapsed() < 1000, "the reveal waited for the file manager");
        QCOMPARE(result.calls, 0);
        QTRY_COMPARE_WITH_TIMEOUT(result.calls, 1, 15000);
        QVERIFY2(result.ok, qPrintable(result.error));
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        {
            QMutexLocker locker(&m_fileManager->lock);
            // sent refers to the fake's own list, not to a copy, so it is used only while the lock
            // is held.
            const QStringList& sent = folder ? m_fileManager->folders : m_fileManager->shown;
            QCOMPARE(sent.size(), 1);
            QCOMPARE(QUrl(sent.first()).toLocalFile(), path);
            QVERIFY((folder ? m_fileManager->shown : m_fileManager->folders).isEmpty());
        }
        QVERIFY(m_catcher.opened.isEmpty());
        unregisterFileManager();
    }

    // A file manager that refuses, never answers, or is not there: the
    // folder opens instead; when that fails too the reason names the
    // folder. Without a bus only the rows without a service run.
    void revealFallsBack_data()
    {
        QTest::addColumn<bool>("service");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("folderOpens");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no service, folder opens") << false << 0 << true << QString();
        QTest::newRow("no service, folder fails") << false << 0 << false << QString();
        if (!m_haveBus)
            return;
        QTest::newRow("refused, folder opens") << true << 0 << true << QString();
        QTest::newRow("refused, folder fails") << true << 0 << false << QStringLiteral("Not today");
        // The delay is meant to outlast the patience of the code under test. As it is not 0, the
        // fake does not refuse, so this row covers silence rather than an error.
        QTest::newRow("no answer in time") << true << 5800 << true << QString();
    }

    void revealFallsBack()
    {
        QFETCH(bool, service);
        QFETCH(int, delayMs);
        QFETCH(bool, folderOpens);
        QFETCH(QString, reason);
        // The fake is null in a run without a bus, where the rows without a service still come
        // through here.
        const int answeredBefore = m_fileManager ? m_fileManager->answered.loadAcquire() : 0;
        if (service)
            QVERIFY(registerFileManager(delayMs, delayMs == 0));
        // Without the handler the folder is expected not to open, and m_catcher cannot see an
        // attempt.
        if (!folderOpens)
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        m_catcher.opened.clear();
        QObject context;
        RevealResult result;
        DesktopActions::revealFileAsync(QStringLiteral("/tmp/some folder/clip.mp4"), &context, result.recorder());
        QTRY_COMPARE_WITH_TIMEOUT(result.calls, 1, 15000);
        // Put back ahead of the checks below, because a failing check leaves the function at once
        // and the next row would start without the handler.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
        if (service) {
            // The late answer ends before the fake is needed again.
            QTRY_VERIFY_WITH_TIMEOUT(m_fileManager->answered.loadAcquire() > answeredBefore, 15000);
            unregisterFileManager();
        }
        QCOMPARE(result.ok, folderOpens);
        if (folderOpens) {
            QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/some folder"))});
            QVERIFY(result.error.isEmpty());
        } else {
            QVERIFY(m_catcher.opened.isEmpty());
            QVERIFY2(result.error.contains(QLatin1String("\"/tmp/some folder\"")), qPrintable(result.error));
            if (!reason.isEmpty())
                QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        }
        // Settled once: nothing more comes.
        QTest::qWait(50);
        QCOMPARE(result.calls, 1);
    }

    // A context gone before the answer hears nothing, and nothing crashes.
    void revealForAGoneContextIsDropped()
    {
        // Declared outside the block: the recorder points into result, so it must still exist if a
        // report came after the context is gone.
        RevealResult result;
        {
            QObject context;
            DesktopActions::revealFileAsync(QStringLiteral("/tmp/some folder/clip.mp4"), &context, result.recorder());
        }
        QTest::qWait(200);
        QCOMPARE(result.calls, 0);
    }

    void powerActionsReachLogind_data()
    {
        QTest::addColumn<bool>("powerOff");
        QTest::newRow("suspend") << false;
        QTest::newRow("power off") << true;
    }

    void powerActionsReachLogind()
    {
        QFETCH(bool, powerOff);
        QString error;
        if (!m_haveBus) {
            // initTestCase pointed the system bus address at a socket that does not exist, so both
            // actions must fail and name the bus.
            QVERIFY(!(powerOff ? DesktopActions::powerOff(&error) : DesktopActions::suspend(&error)));
            QVERIFY2(error.contains(QLatin1String("system bus")), qPrintable(error));
            return;
        }
        {
            QMutexLocker locker(&m_login->lock);
            m_login->calls.clear();
            m_login->refuse = false;
        }
        QVERIFY2(powerOff ? DesktopActions::powerOff(&error) : DesktopActions::suspend(&error), qPrintable(error));
        {
            QMutexLocker locker(&m_login->lock);
            QCOMPARE(m_login->calls, QStringList{powerOff ? "PowerOff true" : "Suspend true"});
            // The same action runs a second time, now refused, and the error name sent by the fake
            // has to reach the caller.
            m_login->refuse = true;
        }
        QVERIFY(!(powerOff ? DesktopActions::powerOff(&error) : DesktopActions::suspend(&error)));
        QVERIFY2(error.contains(QLatin1String("NotPermitted")), qPrintable(error));
    }

    void missingLoginServiceIsReported()
    {
        if (!m_haveBus)
            QSKIP("needs the private system bus");
        // This gives back the connection opened in initTestCase. Only the connection that owns the
        // login1 name can release it.
        QDBusConnection system =
            QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SYSTEM_BUS_ADDRESS")), "fake-system");
        QVERIFY(system.unregisterService(QStringLiteral("org.freedesktop.login1")));
        QString error;
        QVERIFY(!DesktopActions::suspend(&error));
        QVERIFY2(error.contains(QLatin1String("ServiceUnknown")), qPrintable(error));
        // Restores the name for tests that come later.
        QVERIFY(system.registerService(QStringLiteral("org.freedesktop.login1")));
    }

    void emptyPathIsRefused()
    {
        QString error;
        QVERIFY(!DesktopActions::revealFile(QString(), &error));
        QVERIFY(!error.isEmpty());

        QObject context;
        RevealResult result;
        // The asynchronous form has no return value, so the refusal must arrive through the
        // callback, and just as surely as a normal result.
        DesktopActions::revealFileAsync(QString(), &context, result.recorder());
        QTRY_COMPARE(result.calls, 1);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
    }
};

QTEST_MAIN(TestDesktopActions)
#include "test_DesktopActions.moc"
