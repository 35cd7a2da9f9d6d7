/*
 * Runs the skin generator as a separate process and checks its output from outside. One test
 * generates into two empty directories and compares the trees byte by byte. The others read images
 * from the directory named by JX_RESOURCES and compare their sizes with the tool's own --list
 * output or with fixed values the layouts rely on.
 */
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The skin tool: deterministic output, and images of the sizes the layouts use.
class TestSkinTable : public QObject
{
    Q_OBJECT

    struct Listed
    {
        QString path;
        QSize size;
        int frames;
    };

    static QList<Listed> listTable()
    {
        QProcess tool;
        tool.start(QStringLiteral(SKINGEN_PATH), {QStringLiteral("--list")});
        // A timeout or an error exit gives an empty list, which the caller has to treat as a
        // failure.
        if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
            return {};
        QList<Listed> rows;
        for (const QByteArray& line : tool.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            // A line holds path, width, height and frame count, separated by single spaces:
            // "/a.png 640 52 4" becomes 640 by 52 with 4 frames. Lines with another number of
            // fields are skipped, among them the empty piece after the last line break.
            if (f.size() == 4)
                rows.append({QString::fromUtf8(f[0]), QSize(f[1].toInt(), f[2].toInt()), f[3].toInt()});
        }
        return rows;
    }

    static bool runInto(const QString& dir)
    {
        QProcess tool;
        tool.start(QStringLiteral(SKINGEN_PATH), {dir});
        // The exit code means nothing after a crash, so a normal exit is required as well.
        return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    }

    static QMap<QString, QByteArray> readTree(const QString& dir)
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // Cutting off the directory leaves keys such as "/pic/bg_msg.png", which makes trees
            // under different roots comparable.
            if (f.open(QIODevice::ReadOnly))
                files.insert(f.fileName().mid(dir.size()), f.readAll());
        }
        return files;
    }

private slots:
    void twoRunsGiveTheSameBytes()
    {
        QTemporaryDir a, b;
        QVERIFY(runInto(a.path()));
        QVERIFY(runInto(b.path()));
        const auto first = readTree(a.path());
        const auto second = readTree(b.path());
        QVERIFY(!first.isEmpty());
        // Comparing the names first catches a file that exists in only one tree; the loop then
        // compares contents and names the file that differs.
        QCOMPARE(first.keys(), second.keys());
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            QVERIFY2(it.value() == second.value(it.key()), qPrintable(it.key()));
        // A rerun over existing output leaves every file as it was.
        QVERIFY(runInto(a.path()));
        QCOMPARE(readTree(a.path()), first);
    }

    void everyListedImageIsWrittenAtItsSize()
    {
        const QString resources = qEnvironmentVariable("JX_RESOURCES");
        QVERIFY(!resources.isEmpty());
        const QList<Listed> rows = listTable();
        QVERIFY(!rows.isEmpty());
        for (const Listed& row : rows) {
            QImage image(resources + row.path);
            QVERIFY2(!image.isNull(), qPrintable(row.path));
            QCOMPARE(image.size(), row.size);
            // Skins hold two pixels per logical pixel, so an odd height would end in half a
            // logical one. A strip with 4 frames needs a width divisible by 4 times 2, hence the 8
            // below.
            QCOMPARE(image.size().height() % 2, 0);
            if (row.frames == 4)
                QVERIFY2(image.width() % 8 == 0, qPrintable(row.path));
        }
    }

    void namedImages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<bool>("strip");
        // The message box's minimum: margins 8, bars 22 and 50, 275 by 170.
        QTest::newRow("box") << "/pic/bg_msg.png" << QSize(275, 170) << false;
        // Answer button: 26 high fits the 50-pixel button bar; 80 is the minimum width.
        QTest::newRow("answer") << "/pic/btn_common.png" << QSize(80, 26) << true;
        // Close button at (17, 14) inside the 22-pixel title bar below the 8-pixel margin.
        QTest::newRow("close") << "/pic/btn_close.png" << QSize(16, 16) << true;
        QTest::newRow("warning") << "/pic/warning.png" << QSize(40, 40) << false;
        QTest::newRow("success") << "/pic/Success.png" << QSize(40, 40) << false;
        QTest::newRow("error") << "/pic/error.png" << QSize(40, 40) << false;
    }

    void namedImages()
    {
        QFETCH(QString, path);
        QFETCH(QSize, logical);
        QFETCH(bool, strip);
        QImage image(qEnvironmentVariable("JX_RESOURCES") + path);
        QVERIFY(!image.isNull());
        // A strip is four frames wide at double size: 80 by 26 becomes 640 by 52. A single image
        // is only doubled: 275 by 170 becomes 550 by 340.
        const QSize expected = strip ? QSize(logical.width() * 8, logical.height() * 2) : logical * 2;
        QCOMPARE(image.size(), expected);
        // Transparent corners: the skins are shaped, never opaque squares.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
};

// Only image files and a child process are used, so no display is needed.
QTEST_GUILESS_MAIN(TestSkinTable)
#include "test_SkinTable.moc"
