/*
 * Builds the audio and subtitle lists for media files with known streams and checks their text,
 * order and paths. The tests copy or generate their media in a temporary folder, put side files
 * next to it, and read the lists through one helper that turns them into plain string lists. The
 * last test goes further: it hands a chosen row to a live player, seeks, and compares screenshots
 * with and without that choice. Texts and paths match by index, so one number serves both as the
 * selection and as the key to the path.
 */
#include "player/BQQPlayObject.h"
#include "tests/TestMedia.h"

#include "platform/jxcodec/libJXCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Audio-track and subtitle lists of the stand-alone player, on copies of
// the fixtures in a folder of the test's own, and the side file chosen from
// them drawn into the picture.
class TestBQQPlayObjectTracks : public QObject
{
    Q_OBJECT

    struct Lists
    {
        QStringList audios;
        QStringList subtitleTexts;
        QStringList subtitlePaths;
        // Filled in by the call through a reference. Its subtitleCount leaves out the "No
        // Subtitle" row, so it can be one less than the number of texts.
        SubtitleValue_Info info;
    };

    // countBefore goes into subtitleCount ahead of the call, so a test can tell a count that was
    // written, even as 0, from one that was left alone.
    static Lists lists(const QString& path, int countBefore = 0)
    {
        Lists result;
        result.info.subtitleCount = countBefore;
        QList<subltItemInfo*> subtitles;
        BQQPlayObject::getSubltListOrAudioList(subtitles, result.audios, result.info, path);
        // Text and path of an item are copied in the same pass, which keeps both lists equal in
        // length and order.
        for (const subltItemInfo* item : subtitles) {
            result.subtitleTexts << QString::fromStdString(item->text);
            result.subtitlePaths << QString::fromStdString(item->path);
        }
        // The items come back as raw pointers that this helper has to free, so their strings are
        // copied out first.
        qDeleteAll(subtitles);
        return result;
    }

    static bool copyFixture(const char* name, const QString& to)
    {
        // QFile::copy refuses to overwrite, so an older copy goes first. If there is none, remove
        // just returns false.
        QFile::remove(to);
        return QFile::copy(TestMedia::fixture(QString::fromLatin1(name)), to);
    }

    static bool touch(const QString& path)
    {
        // Opening for writing creates an empty file, and the destructor closes it. That is enough
        // where just the name and presence of a file matter.
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    }

    // Rows of the picture's lower third that differ between two captures.
    static int differingRows(const QImage& a, const QImage& b)
    {
        // -1 fails both kinds of check made on the result, at least 8 rows and exactly 0, so a
        // capture of another size cannot pass as a match.
        if (a.size() != b.size())
            return -1;
        int rows = 0;
        // With 360 rows the scan starts at row 240. Both images must hold 32-bit pixels, since
        // their lines are read as QRgb.
        for (int y = a.height() * 2 / 3; y < a.height(); ++y) {
            const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if (qAbs(qGray(pa[x]) - qGray(pb[x])) > 40) {
                    // One pixel more than 40 grey levels apart is enough for a row, and the break
                    // keeps the row from counting twice. Smaller differences are ignored.
                    ++rows;
                    break;
                }
        }
        return rows;
    }

private slots:
    void languageLookup_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("two letters") << QByteArray("fr") << "French";
        QTest::newRow("terminology") << QByteArray("fra") << "French";
        QTest::newRow("bibliographic") << QByteArray("fre") << "French";
        QTest::newRow("und") << QByteArray("und") << "Undefined";
        // This row and the next pin different rules: "UND" is matched in upper case, "ENG" is not,
        // so lower-casing all input before the lookup would break the next row.
        QTest::newRow("UND") << QByteArray("UND") << "Undefined";
        QTest::newRow("codes are case-sensitive") << QByteArray("ENG") << "";
        QTest::newRow("older Greek codes") << QByteArray("gre") << "Greek, Modern ()";
        QTest::newRow("ell") << QByteArray("ell") << "Greek, Modern ()";
        QTest::newRow("jaw") << QByteArray("jaw") << "Javanese";
        QTest::newRow("scc") << QByteArray("scc") << "Serbian";
        QTest::newRow("scr") << QByteArray("scr") << "Croatian";
        QTest::newRow("osd") << QByteArray("osd") << "On Screen Display";
        QTest::newRow("qaa") << QByteArray("qaa") << "Original audio";
        QTest::newRow("mol") << QByteArray("mol") << "Moldavian";
        QTest::newRow("bih") << QByteArray("bih") << "Bihari";
        // An unknown code gives an empty name, which lets the list builder fall back on the code
        // itself.
        QTest::newRow("unknown two") << QByteArray("xx") << "";
        QTest::newRow("unknown three") << QByteArray("abc") << "";
        QTest::newRow("four letters") << QByteArray("engl") << "";
        QTest::newRow("empty") << QByteArray("") << "";
    }
    void languageLookup()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, name);
        QCOMPARE(languageNameForCode(code.constData()), name);
        // A null code must give an empty name too. QString compares null and empty strings as
        // equal, so either passes.
        QCOMPARE(languageNameForCode(nullptr), QString());
    }

    void streamsAndSideFiles()
    {
        QTemporaryDir dir;
        const QString movie = dir.filePath(QStringLiteral("multi.mkv"));
        QVERIFY(copyFixture("multi.mkv", movie));

        // Listed first without neighbours, to fix the rows that come from the film itself before
        // side files are added.
        Lists alone = lists(movie);
        QCOMPARE(alone.audios, QStringList({"English(English Stereo)", "French(Commentaire)"}));
        // One stream, yet two texts below: the "No Subtitle" row is not counted.
        QCOMPARE(alone.info.subtitleCount, 1);
        QCOMPARE(alone.subtitleTexts.size(), 2);
        QCOMPARE(alone.subtitleTexts.at(0), QStringLiteral("No Subtitle"));
        // The rest of the text is left open here, but the second listing has to repeat it exactly.
        QVERIFY2(alone.subtitleTexts.at(1).startsWith(QStringLiteral("English (")),
                 qPrintable(alone.subtitleTexts.at(1)));
        QCOMPARE(alone.subtitlePaths, QStringList({"", ""}));

        QVERIFY(copyFixture("multi.srt", dir.filePath(QStringLiteral("multi.srt"))));
        // Content plays no part in the listing: the empty .idx must still appear, labelled VOBSUB
        // and placed after the SRT row.
        QVERIFY(touch(dir.filePath(QStringLiteral("multi.idx"))));
        QVERIFY(touch(dir.filePath(QStringLiteral("other.ass"))));    // another base name
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("multi.ssa"))); // a folder, not a file
        Lists beside = lists(movie);
        QCOMPARE(beside.subtitleTexts,
                 QStringList({"No Subtitle", alone.subtitleTexts.at(1), "(multi)[SRT]", "(multi)[VOBSUB]"}));
        QCOMPARE(beside.subtitlePaths,
                 QStringList(
                     {"", "", dir.filePath(QStringLiteral("multi.srt")), dir.filePath(QStringLiteral("multi.idx"))}));
    }

    // Side files are listed only if the film has a subtitle stream of its own: clip.srt shares the
    // base name of clip.mp4 and still stays out.
    void noSubtitleStreamListsNoSideFiles()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(copyFixture("clip.mp4", clip));
        QVERIFY(copyFixture("multi.srt", dir.filePath(QStringLiteral("clip.srt"))));
        // Starting from 5 shows that the count is set to 0 and not just left as it was.
        Lists result = lists(clip, 5);
        QCOMPARE(result.audios.size(), 1);
        QVERIFY(result.subtitleTexts.isEmpty());
        QCOMPARE(result.info.subtitleCount, 0);
    }

    void fileThatDoesNotOpen()
    {
        // In contrast to a film without subtitles, a file that fails to open leaves the count
        // alone, so a 7 from before is still there afterwards.
        Lists result = lists(TestMedia::fixture(QStringLiteral("notmedia.mp4")), 7);
        QVERIFY(result.audios.isEmpty());
        QVERIFY(result.subtitleTexts.isEmpty());
        QCOMPARE(result.info.subtitleCount, 7); // untouched
    }

    // Codes the table lacks show as they are; "und" in any case is named.
    void unknownAndUndefinedLanguages()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lang.mkv"));
        // The two tones and the srt file are three inputs. The order of the -map options makes
        // them audio 0, audio 1 and subtitle 0, the numbers that the -metadata:s options refer to.
        QVERIFY(TestMedia::ffmpeg({"-f",
                                   "lavfi",
                                   "-i",
                                   "sine=duration=1",
                                   "-f",
                                   "lavfi",
                                   "-i",
                                   "sine=duration=1:frequency=300",
                                   "-i",
                                   TestMedia::fixture("multi.srt"),
                                   "-map",
                                   "0:a",
                                   "-map",
                                   "1:a",
                                   "-map",
                                   "2:s",
                                   "-c:a",
                                   "aac",
                                   "-c:s",
                                   "srt",
                                   "-metadata:s:a:0",
                                   "language=xx",
                                   "-metadata:s:a:1",
                                   "language=UND",
                                   "-metadata:s:s:0",
                                   "language=Und",
                                   "-metadata:s:s:0",
                                   "title=Forced",
                                   file}));
        Lists result = lists(file);
        QCOMPARE(result.audios.size(), 2);
        QVERIFY2(result.audios.at(0).startsWith(QStringLiteral("xx(")), qPrintable(result.audios.at(0)));
        QVERIFY2(result.audios.at(1).startsWith(QStringLiteral("Undefined(")), qPrintable(result.audios.at(1)));
        QCOMPARE(result.subtitleTexts.size(), 2);
        // Row 0 is "No Subtitle", so the stream is row 1. Its title stands in parentheses of its
        // own, right after the language name.
        QVERIFY2(result.subtitleTexts.at(1).startsWith(QStringLiteral("Undefined (Forced)(")),
                 qPrintable(result.subtitleTexts.at(1)));
    }

    // The side files' base comes from the file name's last ".", never from
    // a dot in a folder name.
    void sideFileBase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("side");
        // The folder is called a.b, so here the last dot of the whole path lies in the folder
        // name. Cutting there would look for a.srt one level up.
        QTest::newRow("no extension") << "movie"
                                      << "movie.srt";
        QTest::newRow("extension") << "movie.mkv"
                                   << "movie.srt";
        // Path and label are cut differently: the path keeps movie.part1, while the label expected
        // below is (movie) for this row too.
        QTest::newRow("two dots") << "movie.part1.mkv"
                                  << "movie.part1.srt";
    }
    void sideFileBase()
    {
        QFETCH(QString, name);
        QFETCH(QString, side);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("a.b"));
        QVERIFY(QDir().mkpath(folder));
        // In the first row the copy has no extension, so the film has to be recognised by its
        // content.
        QVERIFY(copyFixture("multi.mkv", folder + QLatin1Char('/') + name));
        QVERIFY(copyFixture("multi.srt", folder + QLatin1Char('/') + side));
        Lists result = lists(folder + QLatin1Char('/') + name);
        // "No Subtitle", the film's own stream and the side file, which comes last.
        QCOMPARE(result.subtitlePaths.size(), 3);
        QCOMPARE(result.subtitlePaths.last(), folder + QLatin1Char('/') + side);
        QCOMPARE(result.subtitleTexts.last(), QStringLiteral("(movie)[SRT]"));
    }

    // The side file's cue (1 to 3 s) is drawn into the picture then, and
    // only then; a choice of "No Subtitle" draws nothing.
    void chosenSideFileIsDrawn()
    {
        QTemporaryDir dir;
        const QString movie = dir.filePath(QStringLiteral("multi.mkv"));
        QVERIFY(copyFixture("multi.mkv", movie));
        QVERIFY(copyFixture("multi.srt", dir.filePath(QStringLiteral("multi.srt"))));
        Lists choices = lists(movie);
        const int srt = choices.subtitleTexts.indexOf(QStringLiteral("(multi)[SRT]"));
        QCOMPARE(srt, 2);

        BQQPlayObject player;
        QVERIFY(player.SetPlayFile(movie, 0, 0));
        const double duration = double(Player_GetDuration(player.playerHandle()));
        // The length is in microseconds. More than 9 s keeps both capture times, 2.0 and 4.5 s,
        // well inside the film.
        QVERIFY(duration > 9e6);
        const auto captureAt = [&](double seconds, const QString& name) {
            // The seek takes a fraction of the whole: in a film of 10 s, 2.0 s becomes 2e6 / 1e7 =
            // 0.2.
            player.ProgressValueChange(seconds * 1e6 / duration);
            // With a new name for each shot, a screenshot that was not written loads as a null
            // image and not as an earlier picture.
            const QString path = dir.filePath(name);
            player.Screenshots(path);
            return QImage(path).convertToFormat(QImage::Format_RGB32);
        };

        SubtitleValue_Info choice = choices.info;
        choice.subtitleSelection = 0;
        player.setSubtitle(choice);
        // Baselines are taken at the same two times as the later shots, so a difference comes from
        // the cue and not from the film moving on.
        const QImage plainInside = captureAt(2.0, QStringLiteral("plain2.png"));
        const QImage plainOutside = captureAt(4.5, QStringLiteral("plain45.png"));
        QVERIFY(!plainInside.isNull() && !plainOutside.isNull());

        choice.subtitleSelection = srt;
        // A side file needs its path as well as its row number; the paths of the other rows are
        // empty.
        choice.file = choices.subtitlePaths.at(srt).toStdString();
        player.setSubtitle(choice);
        const QImage cueInside = captureAt(2.0, QStringLiteral("cue2.png"));
        const QImage cueOutside = captureAt(4.5, QStringLiteral("cue45.png"));
        const QString shots = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(shots);
        // Saved outside the temporary folder, which is deleted when the test ends, so the picture
        // can still be looked at.
        cueInside.save(shots + QStringLiteral("/BQQPlayObject_sidecue.png"));

        QVERIFY2(differingRows(plainInside, cueInside) >= 8,
                 qPrintable(QString::number(differingRows(plainInside, cueInside))));
        // By 4.5 s the cue is over, so not one row may pass the grey threshold although the side
        // file is still chosen.
        QCOMPARE(differingRows(plainOutside, cueOutside), 0);
    }
};

// Supplies main() and runs each private slot, once for each row of its _data partner if it has
// one.
QTEST_MAIN(TestBQQPlayObjectTracks)
#include "test_BQQPlayObjectTracks.moc"
