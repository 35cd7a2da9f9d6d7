/*
 * Checks what the player draws over a picture by comparing captures of it with a reference taken
 * before the overlay was set. Each test encodes a clip of one flat colour, so a single reference
 * serves for every position and a changed pixel can only come from the overlay. The tests seek to
 * times before, inside or after the overlay's window and expect either a visible change or none.
 * The player is not started, so each capture shows the position of the last seek.
 */
#include "platform/jxcodec/libJXCodec.h"

#include "tests/platform/jxcodec/PlayerFixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The processed picture as an image: the player captures what it shows.
QImage capture(void* player)
{
    unsigned char* bmp = Player_CaptureVideoImage(player, 0, 0, 0);
    if (!bmp)
        return QImage();
    // A BMP header holds the file's length in bytes 2 to 5, lowest byte first. A 24-bit picture of
    // 320x240 has 54 + 230400 = 230454 bytes, stored as 36 84 03 00 in hex.
    const quint32 length = quint32(bmp[2]) | quint32(bmp[3]) << 8 | quint32(bmp[4]) << 16 | quint32(bmp[5]) << 24;
    QImage image;
    image.loadFromData(bmp, int(length), "BMP");
    // The image has decoded its own pixels by now, so the player's buffer can go back before the
    // conversion.
    Player_FreeVideoImage(player, bmp);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Counts pixels whose grey level differs by more than 40 of 255, so slight differences in decoding
// do not count. Only the area common to both images is compared; a null image on either side gives
// 0.
int changedPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height() && y < b.height(); ++y)
        for (int x = 0; x < a.width() && x < b.width(); ++x)
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40)
                ++n;
    return n;
}
} // namespace

class TestPlayerOverlays : public QObject
{
    Q_OBJECT
private slots:
    void textOverlayOnlyInItsWindow()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath("grey.mp4");
        QVERIFY(PlayerFixture::ffmpeg({"-f", "lavfi", "-i", "color=c=gray:size=320x240:rate=25:duration=6", "-c:v",
                                       "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", clip}));
        void* p = Player_Create(0xFFFFFFFF);
        QCOMPARE(Player_OpenEx(p, clip.toUtf8().constData(), 0, 0, 0, 0), 1);
        QCOMPARE(Player_Seek(p, 1000000), 1);
        const QImage plain = capture(p);
        QVERIFY(!plain.isNull());

        Player_BeginSettings(p);
        Player_SetVideoWatermarkMaxCount(p, 3);
        Player_SetWatermarkIndex(p, 0);
        Player_SetWatermarkText(p, "Overlay");
        Player_SetWatermarkTextSize(p, 40);
        Player_SetWatermarkTextColor(p, 0xFFFFFFFF);
        Player_SetWatermarkTextPosition(p, 0.1, 0.1);
        // Start and end in microseconds, not start and length: the window is 2 s to 4 s, and the
        // check at 5 s expects the text to be gone.
        Player_SetWatermarkTextShowTime(p, 2000000, 4000000);
        Player_EndSettings(p);

        // Outside the window: nothing drawn.
        QCOMPARE(changedPixels(capture(p), plain), 0);
        // Inside: the text, within the box the player reports.
        QCOMPARE(Player_Seek(p, 3000000), 1);
        const QImage shown = capture(p);
        QVERIFY(changedPixels(shown, plain) > 50);
        Player_ShowVideoFrame(p);
        // The size is polled until it is positive, because the box below is built from it.
        QTRY_VERIFY_WITH_TIMEOUT(Player_GetWatermarkTextWidth(p) > 0, 2000);
        // The player reports fractions of the picture, scaled here to pixels: an x of 0.1 in a
        // picture 320 wide is pixel 32.
        const QRectF box(
            Player_GetWatermarkTextPosX(p) * shown.width(), Player_GetWatermarkTextPosY(p) * shown.height(),
            Player_GetWatermarkTextWidth(p) * shown.width(), Player_GetWatermarkTextHeight(p) * shown.height());
        // The box is widened by 2 pixels on each side, which leaves room for rounding at the
        // text's edges.
        int outside = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!box.adjusted(-2, -2, 2, 2).contains(x, y) &&
                    qAbs(qGray(shown.pixel(x, y)) - qGray(plain.pixel(x, y))) > 40)
                    ++outside;
        QCOMPARE(outside, 0);
        // After the window: gone again.
        QCOMPARE(Player_Seek(p, 5000000), 1);
        QCOMPARE(changedPixels(capture(p), plain), 0);

        Player_Stop(p);
        Player_Close(p);
        Player_Release(p);
    }

    void sideSubtitleOnlyDuringItsCue()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath("black.mp4");
        QVERIFY(PlayerFixture::ffmpeg({"-f", "lavfi", "-i", "color=c=black:size=320x240:rate=25:duration=5", "-c:v",
                                       "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", clip}));
        const QString srt = dir.filePath("black.srt");
        QFile f(srt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1\n00:00:01,000 --> 00:00:03,000\nSubtitle cue\n\n");
        // Closed before the player gets the path, so that the buffered text is in the file.
        f.close();
        void* p = Player_Create(0xFFFFFFFF);
        QCOMPARE(Player_OpenEx(p, clip.toUtf8().constData(), 0, 0, 0, 0), 1);
        QCOMPARE(Player_Seek(p, 2000000), 1);
        // Taken at 2 s, inside the coming cue, while no subtitle is set. The next capture follows
        // without a seek, so setting the file must affect the picture already showing.
        const QImage plain = capture(p);
        QCOMPARE(Player_SetSubtlFile(p, srt.toUtf8().constData()), 1);
        QVERIFY(changedPixels(capture(p), plain) > 50);
        QCOMPARE(Player_Seek(p, 4000000), 1);
        QCOMPARE(changedPixels(capture(p), plain), 0);
        // The side file taken away: nothing drawn during the cue either.
        QCOMPARE(Player_SetSubtlFile(p, ""), 1);
        QCOMPARE(Player_Seek(p, 2000000), 1);
        QCOMPARE(changedPixels(capture(p), plain), 0);

        // The same cue handed over in memory, the caller's copy freed at once.
        const QByteArray cue("1\n00:00:01,000 --> 00:00:03,000\nSubtitle cue\n\n");
        // Wraps the subtitle's text, not a picture, in a stream handle that the player accepts.
        void* stream = Info_GetCoverImage(cue.constData(), unsigned(cue.size()), 0);
        QVERIFY(stream);
        QCOMPARE(Player_SetSubtlStream(p, stream), 1);
        QCOMPARE(Info_FreeCoverImage(stream), 1);
        QVERIFY(changedPixels(capture(p), plain) > 50);
        // A side file given later takes its place, and the other way round.
        const QString later = dir.filePath("later.srt");
        QFile g(later);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("1\n00:00:04,000 --> 00:00:05,000\nLater cue\n\n");
        g.close();
        QCOMPARE(Player_SetSubtlFile(p, later.toUtf8().constData()), 1);
        // Still at 2 s, inside the old cue but before the later one at 4 s: no change means the
        // file replaced the stream's cue rather than adding to it.
        QCOMPARE(changedPixels(capture(p), plain), 0);
        QCOMPARE(Player_Seek(p, 4500000), 1);
        const QImage laterPlain = plain; // the clip is black throughout
        QVERIFY(changedPixels(capture(p), laterPlain) > 50);
        // Bytes that hold no subtitle, or no stream of ours, are refused.
        const QByteArray junk(64, '\x01');
        void* bad = Info_GetCoverImage(junk.constData(), unsigned(junk.size()), 0);
        QCOMPARE(Player_SetSubtlStream(p, bad), 0);
        Info_FreeCoverImage(bad);
        // A readable address that did not come from Info_GetCoverImage, so the player has to
        // recognise its own streams and return 0.
        int notAStream[4] = {0, 0, 0, 0};
        QCOMPARE(Player_SetSubtlStream(p, notAStream), 0);
        // The refused ones changed nothing; no stream at all takes the side
        // subtitle away, as an empty file name does.
        QVERIFY(changedPixels(capture(p), laterPlain) > 50);
        QCOMPARE(Player_SetSubtlStream(p, nullptr), 1);
        QCOMPARE(changedPixels(capture(p), laterPlain), 0);
        Player_Stop(p);
        Player_Close(p);
        Player_Release(p);
    }
};

QTEST_MAIN(TestPlayerOverlays)
#include "test_PlayerOverlays.moc"
