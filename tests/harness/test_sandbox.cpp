// The test runner must keep every test away from a real user's folders and
// give GL and D-Bus tests what they ask for.
#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>

// Checks the environment the test runner sets up, by reading variables such as HOME and
// JX_FIXTURES and asking Qt what it makes of them.
class TestSandbox : public QObject
{
    Q_OBJECT
private slots:
    void foldersArePrivate()
    {
        const QString home = qEnvironmentVariable("HOME");
        QVERIFY(home.contains("jxtest."));
        QVERIFY(QDir(home).exists());
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY2(docs.startsWith(home), qPrintable(docs));
        // These folders may lie outside HOME as long as the path carries the jxtest. mark; the
        // documents folder above may not.
        for (auto loc :
             {QStandardPaths::AppDataLocation, QStandardPaths::TempLocation, QStandardPaths::ConfigLocation}) {
            const QString path = QStandardPaths::writableLocation(loc);
            QVERIFY2(path.startsWith(home) || path.contains("jxtest."), qPrintable(path));
        }
    }

    void fixturesAreThere()
    {
        const QString dir = qEnvironmentVariable("JX_FIXTURES");
        QVERIFY(QFileInfo(dir + "/clip.mp4").size() > 0);
        QVERIFY(QFileInfo(dir + "/dvd/VIDEO_TS").isDir());
    }

    void displayAndBusWhenAsked()
    {
        // An unset variable reads as 0, so a plain run skips the window check.
        if (qEnvironmentVariableIntValue("JX_EXPECT_XVFB")) {
            QVERIFY(!qEnvironmentVariable("DISPLAY").isEmpty());
            QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
            QWindow w;
            w.resize(64, 64);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
        // Both cases are checked: a run that did not ask for a bus must not find one, or its tests
        // could reach the user's session.
        if (qEnvironmentVariableIntValue("JX_EXPECT_DBUS"))
            QVERIFY(QDBusConnection::sessionBus().isConnected());
        else
            QVERIFY(!QDBusConnection::sessionBus().isConnected());
    }
};

QTEST_MAIN(TestSandbox)
#include "test_sandbox.moc"
