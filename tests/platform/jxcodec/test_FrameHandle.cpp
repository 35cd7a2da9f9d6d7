/*
 * Decodes the first pictures of fixture files and reads them back through the C functions for
 * frames. Each picture test takes the same path: decodeFirst gives an AVFrame,
 * FrameHandle::fromPicture wraps it, and the AVFrame is freed before the handle is read, so the
 * handle must keep the pixels alive itself. The fixtures are found through the environment
 * variable JX_FIXTURES. The thread count tests are apart from this: they check a plain calculation
 * and open no file.
 */
#include <QtTest>
#include <QImage>

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/DemuxSource.h"
#include "platform/jxcodec/src/input/FrameGrabber.h"
#include "platform/jxcodec/src/api/FrameHandle.h"
#include "platform/jxcodec/src/input/Interrupt.h"
#include "platform/jxcodec/libJXCodec.h"

// Frame_ handles over decoded pictures: the two formats, their planes and
// strides, and the reference count.
class TestFrameHandle : public QObject
{
    Q_OBJECT
private slots:
    void yuvPlanesFollowTheirStrides();
    void otherFormatsBecomeBgra();
    void referencesKeepTheFrame();
    void emptyFrame();
    void pictureThreadsFollowTheSize_data();
    void pictureThreadsFollowTheSize();

private:
    static AVFrame* decodeFirst(const QString& file);
};

// Returns the first picture of the best video stream, or null when the file does not open or has
// no video. The source is destroyed on return, so the picture must not depend on it; the caller
// frees it with av_frame_free.
AVFrame* TestFrameHandle::decodeFirst(const QString& file)
{
    jx::Interrupt interrupt;
    jx::DemuxSource source;
    jx::Interrupt::Scope scope(interrupt, interrupt.generation());
    const QByteArray path = (qEnvironmentVariable("JX_FIXTURES") + "/" + file).toUtf8();
    if (!source.openFile(path.toStdString(), interrupt))
        return nullptr;
    const int video = av_find_best_stream(source.context(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    return video < 0 ? nullptr : jx::FrameGrabber::grab(source.context(), video, 0);
}

void TestFrameHandle::yuvPlanesFollowTheirStrides()
{
    AVFrame* picture = decodeFirst("small.mp4"); // 320x240 yuv420p
    QVERIFY(picture);
    void* frame = jx::FrameHandle::fromPicture(picture);
    av_frame_free(&picture);
    QVERIFY(frame);

    QCOMPARE(Frame_GetVideoFormat(frame), 0u);
    const unsigned w = Frame_GetVideoWidth(frame), h = Frame_GetVideoHeight(frame);
    QCOMPARE(w, 320u);
    QCOMPARE(h, 240u);
    // Chroma planes of yuv420p have half the size, rounded up: 240 rows give (240 + 1) / 2 = 120,
    // and 320 columns give 160. Without the + 1 an odd size would lose its last row or column.
    const unsigned rows[3] = {h, (h + 1) / 2, (h + 1) / 2};
    const unsigned widths[3] = {w, (w + 1) / 2, (w + 1) / 2};
    for (unsigned plane = 0; plane < 3; ++plane) {
        const unsigned stride = Frame_GetVideoStride(frame, plane);
        const unsigned char* data = Frame_GetVideoData(frame, plane);
        QVERIFY(data);
        QVERIFY(stride >= widths[plane]);
        // Reads every byte the plane promises (the sanitizer build watches).
        unsigned long sum = 0;
        for (unsigned y = 0; y < rows[plane]; ++y)
            for (unsigned x = 0; x < widths[plane]; ++x)
                sum += data[size_t(y) * stride + x];
        // A sum of zero would mean a plane that was allocated but not filled.
        QVERIFY(sum > 0);
    }
    // One past the last plane: the answer is a stride of 0 and a null pointer, not a failure.
    QCOMPARE(Frame_GetVideoStride(frame, 3), 0u);
    QVERIFY(!Frame_GetVideoData(frame, 3));
    Frame_Release(frame);
}

void TestFrameHandle::otherFormatsBecomeBgra()
{
    AVFrame* picture = decodeFirst("cover.png"); // rgb24
    QVERIFY(picture);
    void* frame = jx::FrameHandle::fromPicture(picture);
    av_frame_free(&picture);
    QVERIFY(frame);

    QCOMPARE(Frame_GetVideoFormat(frame), 30u);
    const QImage expected(qEnvironmentVariable("JX_FIXTURES") + "/cover.png");
    QVERIFY(!expected.isNull());
    QCOMPARE(int(Frame_GetVideoWidth(frame)), expected.width());
    QCOMPARE(int(Frame_GetVideoHeight(frame)), expected.height());
    const unsigned stride = Frame_GetVideoStride(frame, 0);
    // Four bytes a pixel at the least; a row may be longer, so rows are found by the stride and
    // not by the width.
    QVERIFY(stride >= 4 * Frame_GetVideoWidth(frame));
    QVERIFY(!Frame_GetVideoData(frame, 1));
    const unsigned char* data = Frame_GetVideoData(frame, 0);
    // The first pixel, one inside and the very last: a wrong stride shifts the later two even
    // where the first is right.
    for (const QPoint& p : {QPoint(0, 0), QPoint(expected.width() / 2, expected.height() / 3),
                            QPoint(expected.width() - 1, expected.height() - 1)}) {
        const unsigned char* px = data + size_t(p.y()) * stride + size_t(p.x()) * 4;
        const QRgb want = expected.pixel(p);
        // In memory the order is blue, green, red, alpha. The source has no alpha channel, so
        // alpha must be filled with 255.
        QCOMPARE(int(px[0]), qBlue(want));
        QCOMPARE(int(px[1]), qGreen(want));
        QCOMPARE(int(px[2]), qRed(want));
        QCOMPARE(int(px[3]), 255);
    }
    Frame_Release(frame);
}

void TestFrameHandle::referencesKeepTheFrame()
{
    AVFrame* picture = decodeFirst("tiny.mp4");
    QVERIFY(picture);
    void* frame = jx::FrameHandle::fromPicture(picture);
    av_frame_free(&picture);
    QVERIFY(frame);
    // A view takes its own reference, the producer drops its one: the
    // picture must stay readable until the last release.
    void* view = Frame_AddRef(frame);
    QCOMPARE(view, frame);
    // The result is no count of what remains: it is 1 here with a reference left and 1 again for
    // the last release below.
    QCOMPARE(Frame_Release(frame), 1);
    QCOMPARE(Frame_GetVideoWidth(view), 160u);
    const unsigned char* luma = Frame_GetVideoData(view, 0);
    QVERIFY(luma);
    unsigned long sum = 0;
    // Row 119 is the last of 120, the part of the buffer furthest from its start.
    for (unsigned x = 0; x < 160; ++x)
        sum += luma[size_t(119) * Frame_GetVideoStride(view, 0) + x]; // last row
    QVERIFY(sum > 0);
    QCOMPARE(Frame_Release(view), 1);
}

void TestFrameHandle::emptyFrame()
{
    void* frame = Frame_Create();
    QVERIFY(frame);
    // A handle without a picture is valid to ask: the format has all bits set, sizes are 0 and
    // planes are null.
    QCOMPARE(Frame_GetVideoFormat(frame), 0xFFFFFFFFu);
    QCOMPARE(Frame_GetVideoHeight(frame), 0u);
    QCOMPARE(Frame_GetVideoStride(frame, 0), 0u);
    QVERIFY(!Frame_GetVideoData(frame, 0));
    Frame_Release(frame);
    QVERIFY(!jx::FrameHandle::fromPicture(nullptr));
}

void TestFrameHandle::pictureThreadsFollowTheSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("running"); // grabs in progress, this one included
    QTest::addColumn<int>("threads");
    // 0: no setting (one thread per core otherwise).
    QTest::newRow("160x120") << QSize(160, 120) << 0 << 1 << 1;
    QTest::newRow("640x480") << QSize(640, 480) << 0 << 1 << 1;
    // One row short of the next line's size, which pins the step from one thread to two.
    QTest::newRow("just under 720p") << QSize(1280, 719) << 0 << 1 << 1;
    QTest::newRow("720p") << QSize(1280, 720) << 0 << 1 << 2;
    QTest::newRow("1080p") << QSize(1920, 1080) << 0 << 1 << 4;
    QTest::newRow("4K") << QSize(3840, 2160) << 0 << 1 << 4;
    QTest::newRow("1080p, one thread set") << QSize(1920, 1080) << 1 << 1 << 1;
    // The setting is a limit and not a demand: eight are allowed, yet a small picture still gets
    // one.
    QTest::newRow("small, eight set") << QSize(320, 240) << 8 << 1 << 1;
    QTest::newRow("no size") << QSize(0, 0) << 0 << 1 << 1;
    // Compare with the plain 1080p row: a second grab in progress brings four threads down to one.
    QTest::newRow("1080p beside another grab") << QSize(1920, 1080) << 0 << 2 << 1;
    QTest::newRow("4K among seven") << QSize(3840, 2160) << 8 << 7 << 1;
}

// A decoder with one thread per core for a small thumbnail spent most of
// the import on opening its threads; an import of many 1080p files, with
// four threads for each of its parallel thumbnails, took the window's CPU.
void TestFrameHandle::pictureThreadsFollowTheSize()
{
    QFETCH(QSize, picture);
    QFETCH(int, setting);
    QFETCH(int, running);
    QFETCH(int, threads);
    QCOMPARE(jx::FrameGrabber::pictureThreads(picture.width(), picture.height(), setting, running), threads);
}

QTEST_APPLESS_MAIN(TestFrameHandle)
#include "test_FrameHandle.moc"
