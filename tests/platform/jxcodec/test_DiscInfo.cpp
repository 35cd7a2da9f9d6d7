/*
 * Checks what the Info_ calls report about discs: whether a path is one, what kind it is, and its
 * titles, chapters, streams and still pictures. Info_OpenDVD loads the disc, and
 * Info_SetProgrIndex then chooses the title that the later getters describe, so the order of calls
 * matters. Durations and chapter starts are in microseconds and are divided by 1e6 before being
 * compared with seconds. Blu-ray and audio CD fixtures are written into a temporary directory,
 * while the DVD ones are ready-made.
 */
#include "platform/jxcodec/libJXCodec.h"

#include "tests/fixtures/AudioCdFixture.h"
#include "tests/fixtures/BlurayFixture.h"
#include "tests/TestMedia.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray fixture(const char* name)
{
    return TestMedia::fixture(name).toUtf8();
}

// Ties the handle to a scope. QCOMPARE and QVERIFY return from the test on failure, and the
// destructor still closes and then releases the handle. Do not copy an Info, since both copies
// would release the same handle.
struct Info
{
    void* h = Info_Create(0xFFFFFFFF);
    ~Info()
    {
        Info_Close(h);
        Info_Release(h);
    }
};
} // namespace

class TestDiscInfo : public QObject
{
    Q_OBJECT
private slots:
    void checkDisc_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("disc");
        QTest::newRow("folder") << fixture("dvd") << 1;
        QTest::newRow("VIDEO_TS") << fixture("dvd/VIDEO_TS") << 1;
        QTest::newRow("image") << fixture("dvd.iso") << 1;
        QTest::newRow("file") << fixture("clip.mp4") << 0;
        QTest::newRow("missing") << fixture("nothing-here") << 0;
    }
    void checkDisc()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, disc);
        Info info;
        QCOMPARE(Info_CheckDisc(info.h, path.constData()), disc);
        // The format name is already set by the check alone, without Info_OpenDVD.
        if (disc)
            QCOMPARE(QString(Info_GetFormatName(info.h)), QString("DVD"));
        // A null handle must give 0 even when the path is a real disc.
        QCOMPARE(Info_CheckDisc(nullptr, path.constData()), 0);
    }

    // A folder with the right name but nothing in it must be refused both by the check and by
    // opening.
    void emptyFolderIsNoDisc()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("VIDEO_TS");
        Info info;
        QCOMPARE(Info_CheckDisc(info.h, dir.path().toUtf8().constData()), 0);
        QCOMPARE(Info_OpenDVD(info.h, dir.path().toUtf8().constData()), 0);
    }

    void dvdTitles_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("name");
        // For a folder the expected name is that of the disc folder, even when the path points at
        // VIDEO_TS inside it; the image gives its volume name instead.
        QTest::newRow("folder") << fixture("dvd") << "dvd";
        QTest::newRow("VIDEO_TS") << fixture("dvd/VIDEO_TS") << "dvd";
        QTest::newRow("image") << fixture("dvd.iso") << "TESTDVD";
    }
    void dvdTitles()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, name);
        Info info;
        QCOMPARE(Info_OpenDVD(info.h, path.constData()), 1);
        QCOMPARE(QString(Info_GetFormatName(info.h)), QString("DVD"));
        QCOMPARE(Info_GetProgrCount(info.h), 2u);
        QCOMPARE(QString(Info_GetProgrName(info.h)), name);

        // From here the getters describe title 0: 12 seconds, with the second chapter starting
        // halfway at 6.
        QCOMPARE(Info_SetProgrIndex(info.h, 0), 1);
        QVERIFY(qAbs(double(Info_GetDuration(info.h)) / 1e6 - 12.0) < 0.1);
        QCOMPARE(Info_GetChapterCount(info.h), 2u);
        QCOMPARE(Info_GetChapterStartTime(info.h, 0), uint64_t(0));
        QVERIFY(qAbs(double(Info_GetChapterStartTime(info.h, 1)) / 1e6 - 6.0) < 0.1);
        QCOMPARE(Info_GetVideoCount(info.h), 1u);
        QCOMPARE(Info_GetVideoWidth(info.h), 720u);
        QCOMPARE(Info_GetVideoHeight(info.h), 576u);
        QCOMPARE(Info_GetAudioCount(info.h), 1u);
        // A DVD title has no "dvd_clip" entry and gives null; the Blu-ray test reads a string
        // under the same key.
        QVERIFY(!Info_GetMetaData(info.h, "dvd_clip"));

        unsigned char* bmp = Info_GetVideoImage(info.h, 3000000, 0, 0, 0, 0);
        QVERIFY(bmp);
        // The call returns no length, so it is taken from the BMP header, which keeps the file
        // size in bytes 2 to 5, lowest byte first. Bytes 36 10 00 00 (hex) give 0x1036, or 4150.
        // The casts to quint32 keep the top byte from being shifted into a sign bit.
        const quint32 length = quint32(bmp[2]) | quint32(bmp[3]) << 8 | quint32(bmp[4]) << 16 | quint32(bmp[5]) << 24;
        QImage image;
        QVERIFY(image.loadFromData(bmp, int(length), "BMP"));
        QCOMPARE(image.height(), 576);
        // The buffer goes back through the handle that made it. QImage has decoded its own pixels
        // by then.
        Info_FreeVideoImage(info.h, bmp);

        QCOMPARE(Info_SetProgrIndex(info.h, 1), 1);
        QVERIFY(qAbs(double(Info_GetDuration(info.h)) / 1e6 - 5.0) < 0.1);
        QCOMPARE(Info_GetChapterCount(info.h), 1u);
        // With two titles the valid indexes are 0 and 1, so 2 is the first one refused.
        QCOMPARE(Info_SetProgrIndex(info.h, 2), 0);
    }

    void bluray()
    {
        QTemporaryDir dir;
        QString error;
        BlurayFixtureClip first;
        // One chapter mark at 2 seconds. The length is left at the fixture's default, which the
        // checks below expect to be 4 seconds.
        first.chapterStarts = {2.0};
        BlurayFixtureClip second;
        second.seconds = 2;
        QVERIFY2(writeBlurayFixture(dir.path() + "/Movie", {first, second}, &error), qPrintable(error));
        const QByteArray path = (dir.path() + "/Movie").toUtf8();
        Info info;
        QCOMPARE(Info_CheckDisc(info.h, path.constData()), 1);
        QCOMPARE(QString(Info_GetFormatName(info.h)), QString("Bluray"));
        QCOMPARE(Info_OpenDVD(info.h, path.constData()), 1);
        QCOMPARE(Info_GetProgrCount(info.h), 2u);
        QCOMPARE(QString(Info_GetProgrName(info.h)), QString("Movie"));
        QStringList clips;
        QList<double> lengths;
        for (unsigned i = 0; i < 2; ++i) {
            QCOMPARE(Info_SetProgrIndex(info.h, i), 1);
            clips << QString(static_cast<const char*>(Info_GetMetaData(info.h, "dvd_clip")));
            lengths << double(Info_GetDuration(info.h)) / 1e6;
            QCOMPARE(Info_GetVideoCount(info.h), 1u);
        }
        // The order in which the two titles are listed is not assumed, so the lengths are sorted
        // before comparing: 2 first, then 4.
        std::sort(lengths.begin(), lengths.end());
        QVERIFY(qAbs(lengths[0] - 2.0) < 0.05 && qAbs(lengths[1] - 4.0) < 0.05);
        QVERIFY(clips.contains("0,0") || clips.contains("0,1"));
        QVERIFY(clips[0] != clips[1]);
    }

    // A CD is one title whose tracks are chapters: three tracks of one second make a 3-second
    // title with three chapters, and chapter index 2 is "Track 3".
    void audioCd()
    {
        QTemporaryDir dir;
        QString error;
        const QString cue = writeAudioCdFixture(dir.path(), {1.0, 1.0, 1.0}, &error);
        QVERIFY2(!cue.isEmpty(), qPrintable(error));
        const QByteArray path = cue.toUtf8();
        Info info;
        QCOMPARE(Info_CheckDisc(info.h, path.constData()), 1);
        QCOMPARE(QString(Info_GetFormatName(info.h)), QString("ACD"));
        QCOMPARE(Info_OpenDVD(info.h, path.constData()), 1);
        QCOMPARE(Info_GetProgrCount(info.h), 1u);
        QCOMPARE(QString(Info_GetProgrName(info.h)), QString("Fixture Album"));
        QCOMPARE(Info_GetChapterCount(info.h), 3u);
        QCOMPARE(QString(Info_GetChapterTitle(info.h, 2)), QString("Track 3"));
        QVERIFY(qAbs(double(Info_GetDuration(info.h)) / 1e6 - 3.0) < 0.03);
        QCOMPARE(Info_HasVideo(info.h), 0);
        QCOMPARE(Info_GetAudioCount(info.h), 1u);
        QCOMPARE(Info_GetTrackValueB(info.h), 44100u);
        QCOMPARE(Info_GetTrackValueD(info.h), 2u);
    }

    // Opens a plain file on a handle that still holds a disc, with no Info_Close between. One
    // program and no chapters, where the DVD has two of each, show that nothing of the disc is
    // left.
    void plainOpenStillWorksAfterADisc()
    {
        Info info;
        QCOMPARE(Info_OpenDVD(info.h, fixture("dvd").constData()), 1);
        QCOMPARE(Info_Open(info.h, fixture("clip.mp4").constData()), 1);
        QCOMPARE(QString(Info_GetFormatName(info.h)), QString("mov,mp4,m4a,3gp,3g2,mj2"));
        QCOMPARE(Info_GetProgrCount(info.h), 1u);
        QCOMPARE(Info_GetChapterCount(info.h), 0u);
    }
};

QTEST_MAIN(TestDiscInfo)
#include "test_DiscInfo.moc"
