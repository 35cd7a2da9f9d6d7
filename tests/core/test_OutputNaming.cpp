/*
 * Checks the rules by which output files and folders get their names: collapsing slashes, cutting
 * the extension, cleaning a title for use as a file name, and finding a name that is not taken.
 * The functions are tested as pure text operations, and no file is created. Whether a name is
 * taken is decided by a callback, which lets the last test supply its own set of taken paths and
 * record which candidates were asked about.
 */
#include <QtTest>

#include <QSet>

#include "core/OutputNaming.h"

class TestOutputNaming : public QObject
{
    Q_OBJECT

private slots:
    void collapsed_data();
    void collapsed();
    void stem_data();
    void stem();
    void sanitizedStem_data();
    void sanitizedStem();
    void freeNames_data();
    void freeNames();
};

void TestOutputNaming::collapsed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/out/a.mp4"
                           << "/out/a.mp4";
    QTest::newRow("double") << "/out//a.mp4"
                            << "/out/a.mp4";
    // Pairs go one at a time, so a run of three leaves two.
    QTest::newRow("triple") << "/out///a.mp4"
                            << "/out//a.mp4";
}

void TestOutputNaming::collapsed()
{
    QFETCH(QString, path);
    // QTEST compares the result with the named column of the current data row, so that column
    // needs no QFETCH.
    QTEST(OutputNaming::collapsed(path), "expected");
}

void TestOutputNaming::stem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("extension") << "clip.mp4"
                               << "clip";
    QTest::newRow("two dots") << "clip.part.mkv"
                              << "clip.part";
    QTest::newRow("none") << "clip"
                          << "clip";
    // The only dot is the first character, so nothing is left before it.
    QTest::newRow("hidden") << ".hidden"
                            << "";
    // A dot counts as the start of an extension only if no slash or backslash follows it. Here the
    // last dot belongs to the folder part, so the text stays whole.
    QTest::newRow("dot before slash") << "../x"
                                      << "../x";
    QTest::newRow("dot before backslash") << "a.b\\c"
                                          << "a.b\\c";
    QTest::newRow("dot after slash") << "dir/c.ts"
                                     << "dir/c";
}

void TestOutputNaming::stem()
{
    QFETCH(QString, name);
    QTEST(OutputNaming::stem(name), "expected");
}

void TestOutputNaming::sanitizedStem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Spelled out as bytes so that the test does not depend on the encoding of the source file.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xAC"); // 4 bytes, two UTF-16 units
    QTest::newRow("plain") << "Movie"
                           << "Movie";
    QTest::newRow("separators") << "a/b\\c"
                                << "a_b_c";
    // Each bad character becomes its own underscore: 0x01 and the tab give the two after a, and
    // 0x7F gives the last one.
    QTest::newRow("control and delete") << QString("a\x01\tb\x7F") << "a__b_";
    // Only dots at the start are dropped, which keeps the result from being a hidden file; the dot
    // inside stays.
    QTest::newRow("leading dots") << "...x.y"
                                  << "x.y";
    // Dropping the dots leaves nothing, and an empty name is replaced by an underscore.
    QTest::newRow("only dots") << "..."
                               << "_";
    QTest::newRow("empty") << ""
                           << "_";
    QTest::newRow("200 bytes kept") << QString(200, 'a') << QString(200, 'a');
    QTest::newRow("201 bytes capped") << QString(201, 'a') << QString(200, 'a');
    // A four-byte character that would pass the cap is left out whole.
    QTest::newRow("emoji at the cap") << QString(198, 'a') + emoji << QString(198, 'a');
    // 196 + 4 bytes reach the cap of 200 exactly, so the emoji stays and the b after it is cut.
    QTest::newRow("emoji within the cap") << QString(196, 'a') + emoji + "b" << QString(196, 'a') + emoji;
    // This character takes two bytes in UTF-8, so 150 of them are 300 bytes and only 100 fit.
    QTest::newRow("two-byte characters") << QString(150, QChar(0x00E9)) << QString(100, QChar(0x00E9));
}

void TestOutputNaming::sanitizedStem()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString clean = OutputNaming::sanitizedStem(text);
    QCOMPARE(clean, expected);
    // The cap is on UTF-8 bytes, not on the UTF-16 units that QString::size counts.
    QVERIFY(clean.toUtf8().size() <= 200);
}

void TestOutputNaming::freeNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("folder");
    // The taken paths have to be exactly the candidates that come before the free one, since the
    // test compares the number of questions with the length of this list.
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");

    QTest::newRow("single, free") << "single"
                                  << "/out/" << QStringList{} << "/out/clip.mp4";
    QTest::newRow("single, taken") << "single"
                                   << "/out/" << QStringList{"/out/clip.mp4"} << "/out/clip(1).mp4";
    QTest::newRow("single, two taken") << "single"
                                       << "/out/" << QStringList{"/out/clip.mp4", "/out/clip(1).mp4"}
                                       << "/out/clip(2).mp4";
    QTest::newRow("single, doubled slash") << "single"
                                           << "/out//" << QStringList{} << "/out/clip.mp4";
    // Segments are numbered from _1 even when nothing is taken, while a single output tries the
    // bare name first and adds (1) only on a clash.
    QTest::newRow("segment, free") << "segment"
                                   << "/out/clip/" << QStringList{} << "/out/clip/clip_1.mp4";
    QTest::newRow("segment, taken") << "segment"
                                    << "/out/clip/" << QStringList{"/out/clip/clip_1.mp4", "/out/clip/clip_2.mp4"}
                                    << "/out/clip/clip_3.mp4";
    QTest::newRow("folder, free") << "folder"
                                  << "/out/" << QStringList{} << "/out/clip";
    QTest::newRow("folder, taken") << "folder"
                                   << "/out/" << QStringList{"/out/clip"} << "/out/clip(1)";
    QTest::newRow("folder, two taken") << "folder"
                                       << "/out/" << QStringList{"/out/clip", "/out/clip(1)"} << "/out/clip(2)";
}

void TestOutputNaming::freeNames()
{
    QFETCH(QString, kind);
    QFETCH(QString, folder);
    QFETCH(QStringList, taken);
    const QSet<QString> used(taken.begin(), taken.end());
    QStringList asked;
    // Records each question as well as answering it, so the search itself can be checked and not
    // just its result.
    const OutputNaming::Taken isTaken = [&](const QString& path) {
        asked << path;
        return used.contains(path);
    };
    QString name;
    if (kind == "single")
        name = OutputNaming::singleOutput(folder, "clip", "mp4", isTaken);
    else if (kind == "segment")
        name = OutputNaming::segmentOutput(folder, "clip", "mp4", isTaken);
    else
        name = OutputNaming::splitFolder(folder, "clip", isTaken);
    QTEST(name, "expected");
    // Every candidate up to the free one was checked, in order.
    QCOMPARE(asked.size(), taken.size() + 1);
    // The path last asked about must be the very one returned. With the doubled slash this also
    // shows that the folder was collapsed before the question, not after it.
    QCOMPARE(asked.last(), name);
}

QTEST_GUILESS_MAIN(TestOutputNaming)
#include "test_OutputNaming.moc"
