/*
 * Checks which Qt platform plugin is picked from the environment. The table rows pass made-up
 * variables to platformFor(), where an empty expected value means that no plugin is chosen. The
 * last test calls apply() on the process's own variables, so it saves three of them, changes them,
 * and puts them back before it compares.
 */
#include "app/PlatformChoice.h"

#include <QtTest>

// The platform plugin asked for before the application is made.
class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void platformFor_data()
    {
        QTest::addColumn<QStringList>("vars");
        QTest::addColumn<QByteArray>("platform");
        const QStringList session{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"};
        QTest::newRow("wayland session with XWayland") << session << QByteArray("xcb");
        QTest::newRow("session type in capitals")
            << QStringList{"XDG_SESSION_TYPE=Wayland", "DISPLAY=:1"} << QByteArray("xcb");
        QTest::newRow("compositor socket only")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1"} << QByteArray("xcb");
        // The later entry is set but empty, and still gives xcb, while any named plugin in the two
        // rows below gives an empty result.
        QTest::newRow("empty plugin counts as unset") << session + QStringList{"QT_QPA_PLATFORM="} << QByteArray("xcb");
        QTest::newRow("plugin asked for: wayland") << session + QStringList{"QT_QPA_PLATFORM=wayland"} << QByteArray();
        QTest::newRow("plugin asked for: offscreen")
            << session + QStringList{"QT_QPA_PLATFORM=offscreen"} << QByteArray();
        QTest::newRow("no X display") << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0"}
                                      << QByteArray();
        // A DISPLAY set to nothing counts like a missing one: without an X display xcb is not
        // chosen.
        QTest::newRow("empty X display") << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0",
                                                        "DISPLAY="}
                                         << QByteArray();
        QTest::newRow("x11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << QByteArray();
        QTest::newRow("nothing known") << QStringList{} << QByteArray();
    }
    void platformFor()
    {
        QFETCH(QStringList, vars);
        QFETCH(QByteArray, platform);
        // Starts empty, so a variable the row leaves out is absent, not taken from the runner's
        // session. Each entry is split at its first equals sign: "DISPLAY=" gives the name DISPLAY
        // with an empty value.
        QProcessEnvironment env;
        for (const QString& v : vars)
            env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        QCOMPARE(PlatformChoice::platformFor(env), platform);
    }

    // On the runner's X display, as main() does it, and a plugin the user
    // set is kept.
    void appliedToTheProcess()
    {
        const QByteArray display = qgetenv("DISPLAY");
        QVERIFY2(!display.isEmpty(), "runs on the runner's X display");
        const QByteArray keptPlatform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray keptSession = qgetenv("XDG_SESSION_TYPE");
        const QByteArray keptWayland = qgetenv("WAYLAND_DISPLAY");
        // A plugin already set would be kept, so it has to go before the first apply() can choose
        // one.
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("XDG_SESSION_TYPE", "wayland");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        PlatformChoice::apply();
        const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "wayland");
        PlatformChoice::apply();
        const QByteArray kept = qgetenv("QT_QPA_PLATFORM");
        // qgetenv() gives a null array for an unset variable and an empty one for a variable set
        // to nothing, so isNull() brings back either state.
        const auto restore = [](const char* name, const QByteArray& value) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        // Restored ahead of the comparisons, because a failing QCOMPARE returns at once and would
        // leave the changed values behind.
        restore("QT_QPA_PLATFORM", keptPlatform);
        restore("XDG_SESSION_TYPE", keptSession);
        restore("WAYLAND_DISPLAY", keptWayland);
        QCOMPARE(chosen, QByteArray("xcb"));
        QCOMPARE(kept, QByteArray("wayland"));
    }
};

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "test_PlatformChoice.moc"
