// The command line: paths made absolute from the start's own folder, the
// options, and the built program answering --help and --version on
// standard output with no display at all.
#include "app/QLaunchOptions.h"

#include <QProcess>
#include <QtTest>

// Lets QVariant carry the enum, which addColumn and QFETCH need. It has to stand at global scope,
// ahead of its first use.
Q_DECLARE_METATYPE(QLaunchOptions::Action)

class TestQLaunchOptions : public QObject
{
    Q_OBJECT

private slots:
    // The rows leave out the program name, which parse() puts in front. None of the paths has to
    // exist, since results are compared as text against the fixed start folder /work/here.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QLaunchOptions::Action>("action");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("nothing") << QStringList() << QLaunchOptions::Run << QStringList();
        QTest::newRow("files and a folder, relative")
            << QStringList{"a.mp4", "discs/DVD", "./b c.mkv"} << QLaunchOptions::Run
            << QStringList{"/work/here/a.mp4", "/work/here/discs/DVD", "/work/here/b c.mkv"};
        // Cleaning works on absolute paths too: in /v/x/../z.avi the ".." removes x, giving
        // /v/z.avi, and the double slash in /v//a.mp4 becomes one.
        QTest::newRow("absolute, cleaned, order kept")
            << QStringList{"/v/x/../z.avi", "/v//a.mp4"} << QLaunchOptions::Run << QStringList{"/v/z.avi", "/v/a.mp4"};
        // Joined to the start folder this is /work/here/../up.mov, which cleans to /work/up.mov.
        QTest::newRow("parent folder") << QStringList{"../up.mov"} << QLaunchOptions::Run
                                       << QStringList{"/work/up.mov"};
        QTest::newRow("accents") << QStringList{QString::fromUtf8("Vidéo été.mp4")} << QLaunchOptions::Run
                                 << QStringList{QString::fromUtf8("/work/here/Vidéo été.mp4")};
        // The first "--" ends the options and is itself dropped. The later --help is therefore a
        // file name, and the action stays Run.
        QTest::newRow("a name that starts with a dash, after --")
            << QStringList{"--", "-odd.mp4", "--help"} << QLaunchOptions::Run
            << QStringList{"/work/here/-odd.mp4", "/work/here/--help"};
        QTest::newRow("missing file kept for the import to report")
            << QStringList{"/nowhere/gone.mp4"} << QLaunchOptions::Run << QStringList{"/nowhere/gone.mp4"};
        QTest::newRow("--help") << QStringList{"--help"} << QLaunchOptions::Help << QStringList();
        // Asking for help discards the files, even one given before the option.
        QTest::newRow("-h with files") << QStringList{"a.mp4", "-h"} << QLaunchOptions::Help << QStringList();
        QTest::newRow("--version") << QStringList{"--version"} << QLaunchOptions::Version << QStringList();
        QTest::newRow("-v") << QStringList{"-v"} << QLaunchOptions::Version << QStringList();
        QTest::newRow("unknown option") << QStringList{"--bogus", "a.mp4"} << QLaunchOptions::Error << QStringList();
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QLaunchOptions::Action, action);
        QFETCH(QStringList, paths);
        // The first entry stands for argv[0], so it must never turn up among the paths.
        const QLaunchOptions options =
            QLaunchOptions::parse(QStringList{"/usr/bin/VeltranoVideoConverter"} + arguments, "/work/here");
        QCOMPARE(options.action, action);
        QCOMPARE(options.paths, paths);
        // Help and Version count as success like Run; just Error ends with 1.
        QCOMPARE(options.exitCode(), action == QLaunchOptions::Error ? 1 : 0);
        if (action == QLaunchOptions::Error)
            QVERIFY2(options.text.contains("bogus") && options.text.contains("--help"), qPrintable(options.text));
    }

    void programAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("begins");
        QTest::addColumn<int>("exitCode");
        // JX_VERSION is joined to its neighbours as a string literal. The newline closes the
        // match, so a longer version that merely starts the same way fails.
        QTest::newRow("--version") << "--version"
                                   << "VeltranoVideoConverter " JX_VERSION "\n"
                                   << 0;
        QTest::newRow("--help") << "--help"
                                << "Usage: VeltranoVideoConverter [options] [FILE|FOLDER]...\n"
                                << 0;
    }

    void programAnswersWithoutADisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, begins);
        QFETCH(int, exitCode);
        QProcess program;
        // Starts from the full environment, so that the program still finds its libraries, and
        // then takes the displays away.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A window would need the X server: none is there to find.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        // Forcing xcb rules out a platform plugin that works without a display. A program that
        // creates its GUI application before answering would abort here.
        env.insert("QT_QPA_PLATFORM", "xcb");
        program.setProcessEnvironment(env);
        // There is no fallback folder: with JX_BUILD_DIR unset the path becomes
        // /bin/VeltranoVideoConverter.
        program.start(qEnvironmentVariable("JX_BUILD_DIR") + "/bin/VeltranoVideoConverter", {option});
        // False both when the program could not start and when it still runs after 30 seconds.
        QVERIFY(program.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        // Checked ahead of the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY2(out.startsWith(begins), qPrintable(out));
        // Even one Qt warning on standard error fails the row.
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestQLaunchOptions)
#include "test_QLaunchOptions.moc"
