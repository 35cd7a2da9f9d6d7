/*
 * Exercises the wrappers BQInfoClass and BQFrameClass around library handles, both before and
 * after a handle exists. A wrapper starts empty and gets its handle from its Create method; until
 * then its getters answer with neutral values. Only readsTheLibrary() needs a media file, found
 * through the JX_FIXTURES environment variable.
 */
#include "core/BQFrameClass.h"
#include "core/BQInfoClass.h"

#include <QImage>
#include <QtTest>

class TestBQInfoClass : public QObject
{
    Q_OBJECT
private slots:
    // No Create call is made here on purpose. Release, open and the getters must all cope with a
    // missing handle.
    void emptyWrappersAnswerNothing()
    {
        BQInfoClass info;
        QVERIFY(!info.IsCreateInfo());
        info.Release_Info();
        QVERIFY(!info.Open_Info("/nonexistent"));
        QVERIFY(!info.OpenDVD_Info("/nonexistent"));
        QVERIFY(!info.HasVideo_Info());
        QCOMPARE(info.GetVideoWidth_Info(), 0u);
        QCOMPARE(info.GetAudioCount_Info(), 0u);
        QCOMPARE(info.GetDuration_Info(), uint64_t(0));
        QVERIFY(!info.GetMetaData_Info("title"));
        QVERIFY(!info.GetVideoImage_Info(0, 0, 0, 0, 0));
        QVERIFY(!info.SetProgrIndex_Info(0));
        // A null pointer and an empty text both become an empty QString, so either answer passes.
        QCOMPARE(QString(info.GetProgrName_Info()), QString());
        QCOMPARE(QString(info.GetChapterTitle_Info(0)), QString());

        BQFrameClass frame;
        QVERIFY(!frame.IsCreateFrame());
        // A missing format is reported as all bits set, while the sizes below answer 0.
        QCOMPARE(frame.GetVideoFormat_Frame(), 0xFFFFFFFFu);
        QCOMPARE(frame.GetVideoWidth_Frame(), 0u);
        QCOMPARE(frame.GetVideoStride_Frame(0), 0u);
        QVERIFY(!frame.GetVideoData_Frame(0));
        frame.Release_Frame();
    }

    // A second Create_Info must not replace the handle, which the comparison of the two pointers
    // shows.
    void createTwiceKeepsTheHandle()
    {
        BQInfoClass info;
        info.Create_Info();
        QVERIFY(info.IsCreateInfo());
        void* first = info.handle();
        info.Create_Info();
        QCOMPARE(info.handle(), first);
        info.Release_Info();
        QVERIFY(!info.IsCreateInfo());
    }

    void readsTheLibrary()
    {
        // The byte array is kept in a variable because constData() is valid only as long as it
        // lives.
        const QByteArray path = (qEnvironmentVariable("JX_FIXTURES") + "/multi.mkv").toUtf8();
        BQInfoClass info;
        info.Create_Info();
        QVERIFY(info.Open_Info(path.constData()));
        QVERIFY(info.HasVideo_Info());
        QVERIFY(info.HasAudio_Info());
        QCOMPARE(info.GetVideoWidth_Info(), 640u);
        QCOMPARE(info.GetVideoHeight_Info(), 360u);
        QCOMPARE(info.GetAudioCount_Info(), 2u);
        QCOMPARE(info.GetSubtlCount_Info(), 1u);
        // Dividing by 1e6 turns 10000000 into 10.0; a deviation below 0.05 is accepted.
        QVERIFY(qAbs(double(info.GetDuration_Info()) / 1e6 - 10.0) < 0.05);
        QCOMPARE(info.GetChapterCount_Info(), 2u);
        QCOMPARE(QString(info.GetChapterTitle_Info(0)), QString("Intro"));
        QCOMPARE(QString(info.GetChapterTitle_Info(1)), QString());
        QCOMPARE(info.GetChapterStartTime_Info(1), uint64_t(4000000));

        unsigned char* bmp = info.GetVideoImage_Info(0, 0, 0, 0, 0);
        QVERIFY(bmp);
        // The image comes back as a bare pointer, so its length is read from the BMP header: bytes
        // 2 to 5 hold the file size, lowest byte first. The bytes 36 8C 0A 00 give 0xA8C36 =
        // 691254.
        const quint32 length = quint32(bmp[2]) | quint32(bmp[3]) << 8 | quint32(bmp[4]) << 16 | quint32(bmp[5]) << 24;
        QImage image;
        QVERIFY(image.loadFromData(bmp, int(length), "BMP"));
        QCOMPARE(image.size(), QSize(640, 360));
        // The pixels were decoded into the QImage, so the buffer can go back to the library that
        // allocated it.
        QVERIFY(info.FreeVideoImage_Info(bmp));
    }

    void frameReference()
    {
        BQFrameClass frame;
        frame.Create_Frame();
        QVERIFY(frame.IsCreateFrame());
        // An empty library frame has no format any view draws.
        QCOMPARE(frame.GetVideoFormat_Frame(), 0xFFFFFFFFu);
        BQFrameClass other;
        // Referencing null yields null and leaves the wrapper empty.
        void* ref = other.Reference_Frame(nullptr);
        QVERIFY(!ref);
        QVERIFY(!other.IsCreateFrame());
    }
};

QTEST_GUILESS_MAIN(TestBQInfoClass)
#include "test_BQInfoClass.moc"
