#include "platform/desktop/DesktopActions.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <QtTest>

#include <signal.h>

// Stand-ins for the desktop's file manager and login manager. They live in
// their own thread on their own connection, so the blocking calls of the
// code under test get their answers.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QMutex lock;
    QStringList shown;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        Q_UNUSED(startupId);
        QMutexLocker locker(&lock);
        shown += uris;
    }
};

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

class FolderCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestDesktopActions : public QObject
{
    Q_OBJECT

    bool m_haveBus = false;
    qint64 m_systemDaemon = 0;
    QThread m_serviceThread;
    FakeFileManager* m_fileManager = nullptr;
    FakeLogin* m_login = nullptr;
    FolderCatcher m_catcher;

private slots:
    void initTestCase()
    {
        m_haveBus = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
        if (!m_haveBus) {
            // Never reach a real system bus from a test.
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/jx-test-system-bus");
            return;
        }
        // A private bus standing in for the system bus.
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--fork", "--print-address=1", "--print-pid=1"});
        QVERIFY(daemon.waitForFinished(10000));
        const QList<QByteArray> lines = daemon.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        m_systemDaemon = lines[1].trimmed().toLongLong();
        QVERIFY(m_systemDaemon > 0);
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", lines[0].trimmed());

        m_serviceThread.start();
        m_fileManager = new FakeFileManager;
        m_login = new FakeLogin;
        m_fileManager->moveToThread(&m_serviceThread);
        m_login->moveToThread(&m_serviceThread);

        QDBusConnection system = QDBusConnection::connectToBus(QString::fromLatin1(lines[0].trimmed()), "fake-system");
        QVERIFY(system.isConnected());
        QVERIFY(system.registerService(QStringLiteral("org.freedesktop.login1")));
        QVERIFY(
            system.registerObject(QStringLiteral("/org/freedesktop/login1"), m_login, QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        m_serviceThread.quit();
        m_serviceThread.wait();
        delete m_fileManager;
        delete m_login;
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
            QCOMPARE(QUrl(m_fileManager->shown.first()).toLocalFile(), path);
        }
        QVERIFY(m_catcher.opened.isEmpty());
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
            m_login->refuse = true;
        }
        QVERIFY(!(powerOff ? DesktopActions::powerOff(&error) : DesktopActions::suspend(&error)));
        QVERIFY2(error.contains(QLatin1String("NotPermitted")), qPrintable(error));
    }

    void missingLoginServiceIsReported()
    {
        if (!m_haveBus)
            QSKIP("needs the private system bus");
        QDBusConnection system =
            QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SYSTEM_BUS_ADDRESS")), "fake-system");
        QVERIFY(system.unregisterService(QStringLiteral("org.freedesktop.login1")));
        QString error;
        QVERIFY(!DesktopActions::suspend(&error));
        QVERIFY2(error.contains(QLatin1String("ServiceUnknown")), qPrintable(error));
        QVERIFY(system.registerService(QStringLiteral("org.freedesktop.login1")));
    }

    void emptyPathIsRefused()
    {
        QString error;
        QVERIFY(!DesktopActions::revealFile(QString(), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestDesktopActions)
#include "test_DesktopActions.moc"
