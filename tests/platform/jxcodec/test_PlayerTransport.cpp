#include <QtTest>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <sys/stat.h>
#include <thread>

#include "tests/platform/jxcodec/PlayerFixture.h"
#include "platform/jxcodec/libJXCodec.h"

// The player's transport where its threads meet: seeks while playing on
// long key-frame intervals, and a close that arrives during a blocked open.
class TestPlayerTransport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seeksWhilePlayingShowTheirFrame_data();
    void seeksWhilePlayingShowTheirFrame();
    void closeDuringABlockedOpenReturnsAtOnce();
    void playStartsAtTheFirstPicture_data();
    void playStartsAtTheFirstPicture();
    void seeksIntoTheFirstPictureGroup_data();
    void seeksIntoTheFirstPictureGroup();
    void playsOnAtFullRateAfterFastSeeks_data();
    void playsOnAtFullRateAfterFastSeeks();
    void playsEveryPictureOnFromASeek_data();
    void playsEveryPictureOnFromASeek();

private:
    QString clip(const QString& name) const { return dir_.path() + "/" + name; }
    QTemporaryDir dir_;
};

namespace {
// 12 s of ramp pictures (luma 16 + frame number mod 200) with one key
// frame every 10 s, and sound beside them.
// bFrames: lossy H.264 with B-frames, some of them references (lossless
// makes none); its flat pictures keep their luma.
QStringList longGop(const QString& size, const QString& videoCodec, const QString& audioCodec, int rate,
                    bool bFrames = false)
{
    QStringList args{"-f",
                     "lavfi",
                     "-i",
                     "color=c=black:s=64x36:r=25:d=12,format=yuv420p,"
                     "geq=lum='mod(N\\,200)+16':cb=128:cr=128,scale=" +
                         size + ":flags=neighbor",
                     "-f",
                     "lavfi",
                     "-i",
                     QString("sine=f=440:r=%1:d=12").arg(rate),
                     "-g",
                     "250",
                     "-c:v",
                     videoCodec};
    if (bFrames)
        args << "-preset"
             << "ultrafast"
             << "-x264-params"
             << "bframes=3:b-pyramid=normal:b-adapt=0";
    else if (videoCodec == "libx264")
        args << "-preset"
             << "ultrafast"
             << "-qp"
             << "0";
    else
        args << "-deadline"
             << "realtime"
             << "-cpu-used"
             << "8"
             << "-b:v"
             << "1M";
    args << "-c:a" << audioCodec << "-shortest";
    return args;
}
} // namespace

void TestPlayerTransport::initTestCase()
{
    Global_Init(1, 0);
    QVERIFY(dir_.isValid());
    QVERIFY(PlayerFixture::ffmpeg(longGop("1280:720", "libx264", "aac", 44100) << clip("gop.mp4")));
    // Small: VP8 is slow to encode, and this runs beside the sanitizer builds.
    QVERIFY(PlayerFixture::ffmpeg(longGop("320:180", "libvpx", "libopus", 48000) << clip("gop.webm")));
    QVERIFY(PlayerFixture::ffmpeg(longGop("320:180", "libx264", "aac", 44100, true) << clip("gop-b.mp4")));
    // Short ramps with sound in the containers a preview meets most.
    const QStringList ramp{"-f",
                           "lavfi",
                           "-i",
                           "color=c=black:s=160x90:r=25:d=4,format=yuv420p,"
                           "geq=lum='mod(N\\,200)+16':cb=128:cr=128",
                           "-f",
                           "lavfi",
                           "-i",
                           "sine=f=440:r=48000:d=4",
                           "-g",
                           "25"};
    const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-bf", "2"};
    const QStringList mpeg2{"-c:v", "mpeg2video", "-qscale:v", "1", "-bf", "2"};
    QVERIFY(PlayerFixture::ffmpeg(QStringList(ramp) << h264 << "-c:a"
                                                    << "aac"
                                                    << "-shortest" << clip("ramp.mp4")));
    QVERIFY(PlayerFixture::ffmpeg(QStringList(ramp) << h264 << "-c:a"
                                                    << "aac"
                                                    << "-shortest"
                                                    << "-f"
                                                    << "mpegts" << clip("ramp.ts")));
    QVERIFY(PlayerFixture::ffmpeg(QStringList(ramp) << mpeg2 << "-c:a"
                                                    << "mp2"
                                                    << "-shortest"
                                                    << "-f"
                                                    << "mpegts" << clip("ramp-mpeg2.ts")));
    QVERIFY(PlayerFixture::ffmpeg(QStringList(ramp) << h264 << "-an"
                                                    << "-f"
                                                    << "mpegts" << clip("ramp-silent.ts")));
    // Transport streams with B-frames and 1 s and 2 s picture groups. The
    // fastest x264 preset makes none unless told to.
    const QStringList h264b{"-c:v", "libx264", "-preset", "ultrafast", "-x264-params", "bframes=2:b-adapt=0"};
    for (int gop : {25, 50}) {
        QStringList ramp320{"-f",
                            "lavfi",
                            "-i",
                            "color=c=black:s=320x240:r=25:d=4,format=yuv420p,"
                            "geq=lum='mod(N\\,200)+16':cb=128:cr=128",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=f=440:r=48000:d=4",
                            "-g",
                            QString::number(gop),
                            "-keyint_min",
                            QString::number(gop),
                            "-sc_threshold",
                            "0"};
        QVERIFY(PlayerFixture::ffmpeg(QStringList(ramp320) << h264b << "-c:a"
                                                           << "aac"
                                                           << "-shortest"
                                                           << "-f"
                                                           << "mpegts" << clip(QString("h264-g%1.ts").arg(gop))));
        QVERIFY(PlayerFixture::ffmpeg(QStringList(ramp320) << mpeg2 << "-c:a"
                                                           << "mp2"
                                                           << "-shortest"
                                                           << "-f"
                                                           << "mpegts" << clip(QString("mpeg2-g%1.ts").arg(gop))));
    }
    // 20 s with B-frames and a key frame every second, for seeks while playing.
    const QStringList ramp20{"-f",
                             "lavfi",
                             "-i",
                             "color=c=black:s=160x90:r=25:d=20,format=yuv420p,"
                             "geq=lum='mod(N\\,200)+16':cb=128:cr=128",
                             "-f",
                             "lavfi",
                             "-i",
                             "sine=f=440:r=48000:d=20",
                             "-g",
                             "25"};
    for (const char* format : {"mp4", "mpegts"})
        QVERIFY(PlayerFixture::ffmpeg(QStringList(ramp20) << h264b << "-c:a"
                                                          << "aac"
                                                          << "-shortest"
                                                          << "-f" << format << clip(QString("long.%1").arg(format))));
    // A recording that begins in the middle of a picture group: the ramp's
    // transport stream from its 40th packet of 188 bytes on, so the first
    // pictures lack their key frame and the first one shown is frame 25.
    QFile whole(clip("ramp.ts")), cut(clip("ramp-cut.ts"));
    QVERIFY(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
    QVERIFY(whole.seek(188 * 40));
    QVERIFY(cut.write(whole.readAll()) > 0);
}

void TestPlayerTransport::seeksWhilePlayingShowTheirFrame_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("H.264/AAC mp4") << "gop.mp4";
    QTest::newRow("VP8/Opus webm") << "gop.webm";
}

// Targets far from their key frame: the decode from the key frame reads
// more sound than its queue holds, which only the seek's end drains.
void TestPlayerTransport::seeksWhilePlayingShowTheirFrame()
{
    QFETCH(QString, name);
    void* p = Player_Create(0xFFFFFFFF);
    QVERIFY(Player_OpenEx(p, clip(name).toUtf8().constData(), 0, 0, 0, 0));
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    QCOMPARE(Player_Play(p), 1);
    const int targets[] = {180, 40,  195, 120, 7,   160, 90,  199, 60,  150,
                           25,  175, 110, 5,   185, 70,  140, 30,  190, 100}; // frame numbers
    for (int target : targets) {
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Player_Seek(p, uint64_t(target) * 40000), 1);
        QVERIFY2(timer.elapsed() < 3000,
                 qPrintable(QString("seek to frame %1 took %2 ms").arg(target).arg(timer.elapsed())));
        // Playback goes on from the target: within a moment a picture at or
        // just after it arrives.
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 3000);
        int shown = frames.records().front().number;
        if (shown < target - 100)
            shown += 200; // the ramp's luma wraps at frame 200
        QVERIFY2(shown >= target - 2 && shown <= target + 15,
                 qPrintable(QString("frame %1 after a seek to %2").arg(shown).arg(target)));
        QCOMPARE(Player_IsRunning(p), 1);
    }
    // And it keeps playing.
    const int before = frames.last().number;
    PlayerFixture::wait(400);
    QVERIFY(frames.last().number > before);
}

void TestPlayerTransport::closeDuringABlockedOpenReturnsAtOnce()
{
    // A FIFO nobody writes: the open waits for bytes until the block timeout.
    const QString fifo = clip("silent.fifo");
    QCOMPARE(mkfifo(fifo.toUtf8().constData(), 0600), 0);
    void* p = Player_Create(0xFFFFFFFF);
    std::atomic<int> opened{-1};
    std::thread opener([&] { opened = Player_OpenEx(p, fifo.toUtf8().constData(), 0, 0, 0, 0); });
    PlayerFixture::wait(300);
    QCOMPARE(opened.load(), -1);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Player_Close(p), 1);
    const qint64 closeMs = timer.elapsed();
    opener.join();
    QVERIFY2(closeMs < 100, qPrintable(QString("close took %1 ms").arg(closeMs)));
    QCOMPARE(opened.load(), 0);
    // The handle opens again after the cancelled open.
    QVERIFY(Player_OpenEx(p, clip("gop.mp4").toUtf8().constData(), 0, 0, 0, 0));
    QVERIFY(Player_GetDuration(p) > 0);
    Player_Close(p);
    Player_Release(p);
}

void TestPlayerTransport::playStartsAtTheFirstPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("first"); // the frame number of the first picture there is
    QTest::newRow("H.264/AAC mp4") << "ramp.mp4" << 0;
    QTest::newRow("H.264/AAC ts") << "ramp.ts" << 0;
    QTest::newRow("MPEG-2/MP2 ts") << "ramp-mpeg2.ts" << 0;
    QTest::newRow("H.264 ts without sound") << "ramp-silent.ts" << 0;
    QTest::newRow("ts cut in a picture group") << "ramp-cut.ts" << 25;
}

// A callback registered after the open meets the opening picture at Play,
// not the one after it; and a seek back to the start shows it again.
void TestPlayerTransport::playStartsAtTheFirstPicture()
{
    QFETCH(QString, name);
    QFETCH(int, first);
    void* p = Player_Create(0xFFFFFFFF);
    QVERIFY(Player_OpenEx(p, clip(name).toUtf8().constData(), 0, 0, 0, 0));
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(Player_Play(p), 1);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, 3000);
    QVERIFY2(timer.elapsed() < 300, qPrintable(QString("the first picture took %1 ms").arg(timer.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 3000);
    std::vector<FrameRecord> seen = frames.records();
    QCOMPARE(seen[0].number, first);
    QVERIFY2(seen[1].number > first && seen[1].number <= first + 3,
             qPrintable(QString("frame %1 after %2").arg(seen[1].number).arg(first)));

    PlayerFixture::wait(500);
    frames.clear();
    QCOMPARE(Player_Seek(p, 0), 1);
    // A picture whose delivery began before the seek may still arrive first.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 3000);
    seen = frames.records();
    QVERIFY2(seen[0].number == first || seen[1].number == first,
             qPrintable(QString("frames %1, %2 after a seek to the start").arg(seen[0].number).arg(seen[1].number)));
}

void TestPlayerTransport::seeksIntoTheFirstPictureGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("target"); // ms
    QTest::addColumn<bool>("playing");
    for (const char* codec : {"h264", "mpeg2"})
        for (int gop : {25, 50})
            for (int target : {0, 200, 900, 1500})
                for (bool playing : {false, true})
                    QTest::addRow("%s %d s GOP, %d ms, %s", codec, gop / 25, target, playing ? "playing" : "paused")
                        << QString("%1-g%2.ts").arg(codec).arg(gop) << target << playing;
}

// A transport stream lands at a time, not at a key frame: the seek decodes
// forward from the key frame at or before the target, also in the first
// picture group, whose B-frames are stamped before the stream's start.
void TestPlayerTransport::seeksIntoTheFirstPictureGroup()
{
    QFETCH(QString, name);
    QFETCH(int, target);
    QFETCH(bool, playing);
    void* p = Player_Create(0xFFFFFFFF);
    QVERIFY(Player_OpenEx(p, clip(name).toUtf8().constData(), 0, 0, 0, 0));
    FrameRecorder frames;
    PlayerGuard guard(p);
    // The stream starts with the sound's earlier stamp: picture n is at
    // first + n x 40 ms.
    const int64_t first = int64_t(Player_GetVideoTime(p));
    QVERIFY2(first < 100000, qPrintable(QString::number(first)));
    int want = 0; // the first picture at or after the target
    while (first + want * 40000 < int64_t(target) * 1000 - 1000)
        ++want;
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    // Start somewhere else, so the seek has to move.
    QCOMPARE(Player_Seek(p, 3000000), 1);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, 3000);
    if (playing) {
        QCOMPARE(Player_Play(p), 1);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 3000);
    }
    frames.clear();
    QCOMPARE(Player_Seek(p, uint64_t(target) * 1000), 1);
    if (!playing) {
        const int64_t shown = int64_t(Player_GetVideoTime(p));
        QVERIFY2(std::llabs(shown - first - int64_t(want) * 40000) <= 1000,
                 qPrintable(QString("the picture at %1 ms after a seek to %2 ms").arg(shown / 1000.0).arg(target)));
        QTRY_COMPARE_WITH_TIMEOUT(frames.last().number, want, 3000);
        return;
    }
    // A picture whose delivery began before the seek may come first.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 3000);
    const std::vector<FrameRecord> seen = frames.records();
    QString numbers;
    bool landed = false;
    for (size_t i = 0; i < 3; ++i) {
        numbers += QString::number(seen[i].number) + " ";
        landed = landed || (seen[i].number >= want && seen[i].number <= want + 1);
    }
    QVERIFY2(landed, qPrintable(QString("frames %1after a seek to %2 ms").arg(numbers).arg(target)));
}

void TestPlayerTransport::playsOnAtFullRateAfterFastSeeks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("H.264/AAC ts") << "long.mpegts";
    QTest::newRow("H.264/AAC mp4") << "long.mp4";
}

// A fast seek while playing lands on a key frame and plays on from it at
// the source's rate: no picture held while the clock runs on.
void TestPlayerTransport::playsOnAtFullRateAfterFastSeeks()
{
    QFETCH(QString, name);
    void* p = Player_Create(0xFFFFFFFF);
    QVERIFY(Player_OpenEx(p, clip(name).toUtf8().constData(), 0, 0, 0, 0));
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    QCOMPARE(Player_Play(p), 1);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 3000);
    const double targets[] = {12.3, 3.6,  17.1, 8.8,  1.2, 14.5, 6.0,  10.7, 2.4, 16.2,
                              5.5,  11.9, 0.6,  13.3, 7.7, 4.1,  15.8, 9.4,  1.9, 12.0}; // seconds
    using Clock = std::chrono::steady_clock;
    for (double target : targets) {
        QCOMPARE(Player_FastSeek(p, uint64_t(target * 1e6), 0), 1);
        const Clock::time_point from = Clock::now();
        frames.clear();
        const Clock::time_point until = from + std::chrono::seconds(1);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0 && frames.last().at >= until, 5000);
        int inSecond = 0;
        QString numbers;
        for (const FrameRecord& r : frames.records())
            if (r.at < until) {
                ++inSecond;
                numbers += QString::number(r.number) + " ";
            }
        QVERIFY2(inSecond >= 22,
                 qPrintable(QString("%1 pictures in the second after a fast seek to %2 s: %3")
                                .arg(inSecond)
                                .arg(target)
                                .arg(numbers)));
    }
}

void TestPlayerTransport::playsEveryPictureOnFromASeek_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("P-frames") << "gop.mp4";
    QTest::newRow("B-frames") << "gop-b.mp4";
}

// A seek while playing far from its key frame: the pictures before the
// target are decoded unseen, the first one shown is the target's, and
// from it playback goes on with every picture in turn.
void TestPlayerTransport::playsEveryPictureOnFromASeek()
{
    QFETCH(QString, name);
    void* p = Player_Create(0xFFFFFFFF);
    QVERIFY(Player_OpenEx(p, clip(name).toUtf8().constData(), 0, 0, 0, 0));
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    QCOMPARE(Player_Play(p), 1);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 3000);
    const int targets[] = {237, 262, 120, 281, 13}; // frame numbers; key frames at 0 and 250
    for (int target : targets) {
        frames.clear();
        QCOMPARE(Player_Seek(p, uint64_t(target) * 40000), 1);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 16, 5000);
        const std::vector<FrameRecord> seen = frames.records();
        QString numbers;
        for (size_t i = 0; i < 16; ++i)
            numbers += QString::number(seen[i].number) + " ";
        // A picture whose delivery began before the seek may come first.
        const size_t first = std::abs(seen[0].number - target % 200) <= 1 ? 0 : 1;
        QVERIFY2(std::abs(seen[first].number - target % 200) <= 1,
                 qPrintable(QString("after a seek to frame %1: %2").arg(target).arg(numbers)));
        for (size_t i = first + 1; i < 16; ++i)
            QVERIFY2(seen[i].number == (seen[i - 1].number + 1) % 200,
                     qPrintable(QString("after a seek to frame %1: %2").arg(target).arg(numbers)));
    }
}

QTEST_GUILESS_MAIN(TestPlayerTransport)
#include "test_PlayerTransport.moc"
