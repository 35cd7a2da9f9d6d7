/*
 * Runs real conversions on the list page and checks which power request follows, as recorded by a
 * FakeLogin object on a separate D-Bus daemon. initTestCase() starts that daemon, points the
 * system bus address at it and registers the fake, which lives in its own thread so that it can
 * answer while the test thread blocks in the call. Each test stores an action with setAction(),
 * converts, and reads the requests with taken(). refusedShowsAWarning() takes the service off the
 * bus for good, so it has to stay the last test.
 */
#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>

#include <signal.h>
#include <utility>

#include "tests/convertlist/ConvertRunSupport.h"
#include "tests/FakeLogin.h"
#include "platform/jxcodec/libJXCodec.h"

// The after-all action of the list page against a stand-in for the power
// service on a private bus (the real one is never reached).

class TestQMainDlgPower : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QThread m_serviceThread;
    FakeLogin* m_login = nullptr;
    // Stays 0 until the daemon runs. cleanupTestCase() tests for that because kill() with process
    // id 0 would signal the test's own process group.
    qint64 m_busDaemon = 0;

    static void setAction(const QString& value)
    {
        // Only an item that exists is written: read it first.
        QVideoSettingXml::GetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", "0");
        QVideoSettingXml::SetItemValue("SHOWDOWN_ITEM", "Finished_All_Job", value);
    }

    // One tiny clip converted from start to end.
    static bool convertOne(QMainDlg& dlg, const QString& source, bool stop = false)
    {
        if (!page::addRows(dlg, {source}))
            return false;
        // A run emits this signal at its start and at its end, so it is over when at least two
        // emissions are there and the last one carries false.
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        dlg.OnConvert(false);
        if (stop) {
            if (!QTest::qWaitFor([] { return rows::list()->GetItem(0)->getConvertState() == QConvertState_Converting; },
                                 30000))
                return false;
            dlg.OnStopConvert();
        }
        return QTest::qWaitFor([&] { return converting.size() >= 2 && !converting.last().at(0).toBool(); }, 60000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        run::useMp4Format();
        // An address that leads nowhere comes first, so that a failed daemon start cannot leave
        // the desktop's own bus in use.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/jx-test-system-bus");
        QProcess daemon;
        // With --fork the started process exits at once and the daemon lives on, so its printed
        // process id is the only handle for ending it.
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--fork", "--print-address=1", "--print-pid=1"});
        QVERIFY(daemon.waitForFinished(10000) && daemon.exitCode() == 0);
        const QList<QByteArray> lines = daemon.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        m_busDaemon = lines[1].trimmed().toLongLong();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", lines[0].trimmed());
        m_serviceThread.start();
        m_login = new FakeLogin;
        m_login->moveToThread(&m_serviceThread);
        // The connection gets a name so that refusedShowsAWarning() can fetch the same one again.
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(lines[0].trimmed()), "fake-system");
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.login1")));
        QVERIFY(
            bus.registerObject(QStringLiteral("/org/freedesktop/login1"), m_login, QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase()
    {
        // The thread has ended before the object living in it is deleted, so no call can still be
        // running on it.
        m_serviceThread.quit();
        m_serviceThread.wait();
        delete m_login;
        if (m_busDaemon > 0)
            ::kill(pid_t(m_busDaemon), SIGTERM);
    }

    void init()
    {
        static int round = 0;
        QConverterOperate::setConverterPath(m_dir.path() + QString("/out%1").arg(++round));
        // Drops requests left from an earlier test, so each test counts only its own.
        m_login->taken();
    }

    void cleanup()
    {
        run::stopAnswering();
        rows::list()->ClearItems();
        setAction("0");
    }

    void afterAllAction_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("1 sleeps") << "1" << QStringList{"Suspend"};
        QTest::newRow("2 shuts down") << "2" << QStringList{"PowerOff"};
        // Only "1" and "2" lead to a request; zero, an empty text, a non-number and a number out
        // of range all do nothing.
        QTest::newRow("0") << "0" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("not a number") << "x" << QStringList();
        QTest::newRow("3") << "3" << QStringList();
    }

    // One completed run, one request (or none); no warning when accepted.
    void afterAllAction()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, calls);
        setAction(value);
        QMainDlg dlg;
        QStringList messages;
        run::answerMessages(&messages);
        QVERIFY(convertOne(dlg, TestMedia::fixture("tiny.mp4")));
        QTest::qWait(500);
        QCOMPARE(messages, QStringList());
        // The request is a blocking call: made by the time the run is idle.
        QCOMPARE(m_login->taken(), calls);
        QCOMPARE(messages, QStringList());
    }

    // A Stop is not the end of the run: nothing is asked of the desktop.
    void noActionAfterAStop()
    {
        setAction("2");
        QMainDlg dlg;
        QVERIFY(convertOne(dlg, TestMedia::fixture("clip.mp4"), true));
        QTest::qWait(1000);
        QCOMPARE(m_login->taken(), QStringList());
    }

    // A failed item still ends the run, and the action follows it.
    void actionAfterAFailedItem()
    {
        setAction("1");
        // A copy is used because the source must exist when the row is added and be gone when its
        // conversion starts.
        const QString copy = m_dir.path() + "/gone.mp4";
        QVERIFY(QFile::copy(TestMedia::fixture("tiny.mp4"), copy));
        QMainDlg dlg;
        QVERIFY(page::addRows(dlg, {copy}));
        QVERIFY(QFile::remove(copy));
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        dlg.OnConvert(false);
        QVERIFY(QTest::qWaitFor([&] { return converting.size() >= 2; }, 60000));
        QTest::qWait(300);
        QCOMPARE(m_login->taken(), QStringList{"Suspend"});
    }

    // Without the service the user learns that the computer stays on.
    void refusedShowsAWarning_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("sleep") << "1"
                               << "The computer could not be put to sleep.";
        QTest::newRow("shut down") << "2"
                                   << "The computer could not be shut down.";
    }

    void refusedShowsAWarning()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QDBusConnection bus(QStringLiteral("fake-system"));
        bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
        setAction(value);
        QMainDlg dlg;
        QStringList messages;
        run::answerMessages(&messages);
        QVERIFY(convertOne(dlg, TestMedia::fixture("tiny.mp4")));
        // The warning may come after the run has ended, so its arrival is awaited. It has two
        // lines, the fixed text and a reason that must not be empty.
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 30000);
        const QStringList lines = messages.first().split('\n');
        QCOMPARE(lines.first(), text);
        QVERIFY2(lines.size() == 2 && !lines[1].isEmpty(), qPrintable(messages.first()));
        QCOMPARE(m_login->taken(), QStringList());
    }
};

QTEST_MAIN(TestQMainDlgPower)
#include "test_QMainDlgPower.moc"
