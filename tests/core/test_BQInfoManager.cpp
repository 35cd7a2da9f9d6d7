/*
 * Checks the media information service against fixture files: opening a file, chapters, time text,
 * image scaling, thumbnails and audio tags. A manager answers with empty results until
 * createrPlayer has been called and setMediaFile has accepted a file, so the reading tests take
 * those steps in that order. Written tags are read back through ffprobe instead of the manager, so
 * a mistake shared by its reader and writer cannot hide. Later setMediaFile calls on one manager
 * replace the earlier file, and several tests rely on that.
 */
#include "core/BQInfoManager.h"
#include "tests/TestMedia.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using TestMedia::fixture;

// The output options strip section wrappers and key names, so the bare value comes back. A tag
// that is absent gives an empty string, which writeTags uses to show that the old album is gone.
QString ffprobeTag(const QString& file, const QString& key)
{
    return TestMedia::ffprobeText(file, {"-show_entries", "format_tags=" + key, "-of", "default=nw=1:nk=1"}, 20000);
}

// The md5 muxer hashes the audio stream and not the file's bytes, so a rewritten tag block leaves
// the result alone while damaged or lost audio changes it.
QByteArray audioMd5(const QString& file)
{
    QByteArray md5;
    TestMedia::ffmpeg({"-i", file, "-map", "0:a", "-f", "md5", "-"}, &md5, nullptr, 20000);
    return md5.trimmed();
}
} // namespace

class TestBQInfoManager : public QObject
{
    Q_OBJECT
private slots:
    // Before createrPlayer even an existing file is refused and the getters return empty values.
    // With a player present, a missing file must still fail.
    void withoutHandle()
    {
        BQInfoManager manager;
        QVERIFY(!manager.setMediaFile(fixture("clip.mp4"), 0, false));
        QVERIFY(manager.getThumbnail(100).isNull());
        QVERIFY(manager.getChapterInfo().isEmpty());
        QVERIFY(manager.getAudioTagInfo().title.empty());
        manager.createrPlayer();
        QVERIFY(!manager.setMediaFile(fixture("missing.mp4"), 0, false));
    }

    void chapters()
    {
        BQInfoManager manager;
        manager.createrPlayer();
        QVERIFY(manager.setMediaFile(fixture("multi.mkv"), 0, false));
        const QList<VEChapterItem> list = manager.getChapterInfo();
        QCOMPARE(list.size(), 3);
        // The first record spans the whole file. Real chapters follow, indented and numbered from
        // 1, with the title in parentheses that stay even when the title is empty.
        QCOMPARE(QString::fromStdString(list[0].label), QString("Current, 00:00:00-00:00:10"));
        QCOMPARE(QString::fromStdString(list[1].label), QString("  1, 00:00:00-00:00:04 (Intro)"));
        QCOMPARE(QString::fromStdString(list[2].label), QString("  2, 00:00:04-00:00:10 ()"));
        QCOMPARE(list[2].end, list[2].start + list[2].duration);

        // No chapters: no lone "Current" record.
        QVERIFY(manager.setMediaFile(fixture("clip.mp4"), 0, false));
        QVERIFY(manager.getChapterInfo().isEmpty());
    }

    void timeText_data()
    {
        QTest::addColumn<qulonglong>("us");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0ull << "00:00:00";
        QTest::newRow("just under a second") << 999999ull << "00:00:00";
        // 754,000,000 us is 754 s, which is 12 * 60 + 34.
        QTest::newRow("minutes") << 754000000ull << "00:12:34";
        // 90,000 s is 25 h: hours run on past 24 instead of wrapping into days.
        QTest::newRow("past a day") << 90000000000ull << "25:00:00";
    }
    void timeText()
    {
        QFETCH(qulonglong, us);
        QFETCH(QString, text);
        QCOMPARE(BQInfoManager::timeToString(us), text);
    }

    void scaling_data()
    {
        QTest::addColumn<QSize>("in");
        QTest::addColumn<int>("size");
        QTest::addColumn<QSize>("out");
        // The short side is brought to the wanted size and the long side follows: 1920 * 300 /
        // 1080 = 533.3, kept as 533.
        QTest::newRow("1080p at 300") << QSize(1920, 1080) << 300 << QSize(533, 300);
        QTest::newRow("big cover, two steps") << QSize(4000, 3000) << 100 << QSize(133, 100);
        // The short side, 90, is already within 100, so the image stays as it is although its long
        // side is 200.
        QTest::newRow("short side small enough") << QSize(90, 200) << 100 << QSize(90, 200);
        QTest::newRow("portrait") << QSize(300, 600) << 150 << QSize(150, 300);
        QTest::newRow("square") << QSize(500, 500) << 100 << QSize(100, 100);
    }
    void scaling()
    {
        QFETCH(QSize, in);
        QFETCH(int, size);
        QFETCH(QSize, out);
        QImage image(in, QImage::Format_RGB32);
        image.fill(Qt::red);
        QCOMPARE(BQInfoManager::scaleImage(image, size).size(), out);
        QVERIFY(BQInfoManager::scaleImage(QImage(), size).isNull());
    }

    void thumbnails()
    {
        BQInfoManager manager;
        manager.createrPlayer();
        // The cover wins over a frame.
        QVERIFY(manager.setMediaFile(fixture("song.mp3"), 0, false));
        QCOMPARE(manager.getThumbnail(100).size(), QSize(100, 100));
        QVERIFY(manager.setMediaFile(fixture("clip.mp4"), 0, false));
        QCOMPARE(manager.getThumbnail(180).size(), QSize(320, 180));
        QVERIFY(manager.setMediaFile(fixture("tone.wav"), 0, false));
        QVERIFY(manager.getThumbnail(100).isNull());
    }

    void readTags()
    {
        BQInfoManager manager;
        manager.createrPlayer();
        QVERIFY(manager.setMediaFile(fixture("song.mp3"), 0, false));
        const VEAudioTagInfo tags = manager.getAudioTagInfo();
        QCOMPARE(QString::fromStdString(tags.title), QString("Fixture Song"));
        QCOMPARE(QString::fromStdString(tags.artist), QString("Fixture Artist"));
        QCOMPARE(QString::fromStdString(tags.album), QString("Fixture Album"));
        QCOMPARE(QString::fromStdString(tags.year), QString("2021"));
        QCOMPARE(QString::fromStdString(tags.date), QString("2021"));
        QVERIFY(tags.cover.size() > 100);
        QImage cover;
        QVERIFY(cover.loadFromData(reinterpret_cast<const uchar*>(tags.cover.data()), int(tags.cover.size())));
        QCOMPARE(cover.size(), QSize(300, 300));
    }

    // Works on a copy so that the shared fixture keeps its tags for the other tests. No player is
    // created: setAudioTag takes the path itself.
    void writeTags()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath("song.mp3");
        QVERIFY(QFile::copy(fixture("song.mp3"), copy));
        const QByteArray before = audioMd5(copy);

        VEAudioTagInfo tags;
        tags.title = "Neuer Titel \xc3\xa4";
        tags.artist = "Someone";
        tags.year = "1999";
        BQInfoManager manager;
        QCOMPARE(manager.setAudioTag(tags, copy), 0);
        QCOMPARE(ffprobeTag(copy, "title"), QString::fromUtf8("Neuer Titel \xc3\xa4"));
        QCOMPARE(ffprobeTag(copy, "artist"), QString("Someone"));
        // Everything was cleared first: the old album is gone.
        QCOMPARE(ffprobeTag(copy, "album"), QString());
        QCOMPARE(audioMd5(copy), before);

        // A failure is reported as a non-zero result, the reverse of the bool returned by
        // setMediaFile.
        QVERIFY(manager.setAudioTag(tags, dir.filePath("missing.mp3")) != 0);
    }
};

// The guiless main starts a core application without a display. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestBQInfoManager)
#include "test_BQInfoManager.moc"
