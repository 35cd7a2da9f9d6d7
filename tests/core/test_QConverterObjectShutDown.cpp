/*
 * Checks when QConverterObject asks the system to power off: after a converted last item with the
 * setting on, and not after a failure, a cancel or with the setting off. A dbus-daemon of its own
 * takes the place of the system bus, and FakeLogin answers there under the login service's name.
 * The bus address is put in the environment before a driver is created, since a connection once
 * made keeps its address. If the daemon cannot be started, the rows are skipped.
 */
#include <QtTest>

#include "tests/FakeLogin.h"

#include <QDBusConnection>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>
#include <utility>

#include "tests/core/DriverFixtures.h"
#include "common/QVideoSettingXml.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "core/QConverterObject.h"

using namespace DriverFixtures;

// The older driver's shut-down after the last item, against a stand-in for
// the power service on a private bus (the real one is never reached).

class TestQConverterObjectShutDown : public DriverTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void shutDownAfterTheLastItem_data();
    void shutDownAfterTheLastItem();

private:
    // FakeLogin lives in a thread of its own, so it can answer a call even while the test's thread
    // is blocked waiting for the reply.
    QThread m_serviceThread;
    // Stays null if the private bus could not be set up; the test reads that as the sign to skip.
    FakeLogin* m_login = nullptr;
    // Process id of the forked daemon, or 0 if there is none to end.
    qint64 m_busDaemon = 0;
};

void TestQConverterObjectShutDown::initTestCase()
{
    setUpTestCase();
    // Set first to an address that leads nowhere, so that an early return below still leaves the
    // real system bus out of reach.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/jx-test-system-bus");
    QProcess daemon;
    // With --fork the started process prints the address and the process id and then exits, while
    // the daemon runs on. This is why the code waits for the process to finish and expects exactly
    // two lines.
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--fork", "--print-address=1", "--print-pid=1"});
    if (!daemon.waitForFinished(10000) || daemon.exitCode() != 0)
        return;
    const QList<QByteArray> lines = daemon.readAllStandardOutput().trimmed().split('\n');
    if (lines.size() != 2)
        return;
    m_busDaemon = lines[1].trimmed().toLongLong();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", lines[0].trimmed());
    m_serviceThread.start();
    m_login = new FakeLogin;
    // Moved before it is registered, so that calls are handled in the service thread from the
    // first one on.
    m_login->moveToThread(&m_serviceThread);
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(lines[0].trimmed()), "fake-system");
    QVERIFY(bus.isConnected());
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.login1")));
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/login1"), m_login, QDBusConnection::ExportAllSlots));
}

void TestQConverterObjectShutDown::cleanupTestCase()
{
    // The thread has to be finished before the object living in it is deleted, or a slot could
    // still be running.
    m_serviceThread.quit();
    m_serviceThread.wait();
    delete m_login;
    // The forked daemon is no longer a child of QProcess and would outlive the test if it were not
    // ended here.
    if (m_busDaemon > 0)
        ::kill(pid_t(m_busDaemon), SIGTERM);
}

void TestQConverterObjectShutDown::init()
{
    setUpTest();
}

void TestQConverterObjectShutDown::cleanup()
{
    tearDownTest();
    BqVideoConvertManager::getConvertManagerObject()->ClearItems();
    // The setting is stored outside the driver, so it is put back to N and a Y does not carry over
    // to the next row.
    QVideoSettingXml::SetItemValue(QStringLiteral("SHOWDOWN_ITEM"), QStringLiteral("bIsShowDownComputer"),
                                   QStringLiteral("N"));
}

void TestQConverterObjectShutDown::shutDownAfterTheLastItem_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("asked, converted") << "Y"
                                      << "tiny.mp4" << false << QStringList{"PowerOff"};
    QTest::newRow("not asked") << "N"
                               << "tiny.mp4" << false << QStringList();
    QTest::newRow("asked, last item failed") << "Y"
                                             << "notmedia.mp4" << false << QStringList();
    QTest::newRow("asked, cancelled") << "Y"
                                      << "hd720.mp4" << true << QStringList();
}

void TestQConverterObjectShutDown::shutDownAfterTheLastItem()
{
    QFETCH(QString, setting);
    QFETCH(QString, source);
    QFETCH(bool, cancel);
    QFETCH(QStringList, calls);
    if (!m_login)
        QSKIP("no private bus for the power service");
    // Discards calls left over from an earlier row, so that the comparison at the end sees only
    // those of this one.
    m_login->taken();
    // Only an item that exists is written: read it first.
    QVideoSettingXml::GetItemValue(QStringLiteral("SHOWDOWN_ITEM"), QStringLiteral("bIsShowDownComputer"),
                                   QStringLiteral("N"));
    QVideoSettingXml::SetItemValue(QStringLiteral("SHOWDOWN_ITEM"), QStringLiteral("bIsShowDownComputer"), setting);
    BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();
    // Text that only claims to be media is not probed, just listed.
    if (source == QLatin1String("notmedia.mp4")) {
        manager->addConverItem(unprobedItem(fixture(source)), -1);
    } else {
        QString path = fixture(source);
        QVERIFY(manager->CreateConvertItemInfo(&path, 0, false));
    }

    QConverterObject driver;
    QSignalSpy running(&driver, &QConverterObject::emitIsStartConverter);
    QSignalSpy progress(&driver, &QConverterObject::emitConvertProToCtrl);
    driver.OnStartToCoverter(false);
    if (cancel) {
        // The cancel must come while the item is converting; before that there would be little to
        // interrupt.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toInt() > 0, 60000);
        driver.StopConvert();
    }
    // Start and end make two signals, whether the run was converted, failed or cancelled.
    QTRY_COMPARE_WITH_TIMEOUT(running.count(), 2, 60000);
    // The power-off request may come after the end signal. The rows that expect no call also need
    // this time, or they would pass before a wrong one could arrive.
    QTest::qWait(300);
    QCOMPARE(m_login->taken(), calls);
}

QTEST_GUILESS_MAIN(TestQConverterObjectShutDown)
#include "test_QConverterObjectShutDown.moc"
