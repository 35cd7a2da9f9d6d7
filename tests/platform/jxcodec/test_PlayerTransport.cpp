#include <QtTest>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <sys/stat.h>
#include <thread>

#include "PlayerFixture.h"
#include "libJXCodec.h"

// The player's transport where its threads meet: seeks while playing on
// long key-frame intervals, and a close that arrives during a blocked open.
class TestPlayerTransport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void seeksWhilePlayingShowTheirFrame_data();
    void seeksWhilePlayingShowTheirFrame();
    void closeDuringABlockedOpenReturnsAtOnce();

private:
    QString clip(const QString& name) const { return dir_.path() + "/" + name; }
    QTemporaryDir dir_;
};

namespace {
// 12 s of ramp pictures (luma 16 + frame number mod 200) with one key
// frame every 10 s, and sound beside them.
QStringList longGop(const QString& size, const QString& videoCodec, const QString& audioCodec, int rate)
{
    QStringList args{"-f", "lavfi", "-i",
                     "color=c=black:s=64x36:r=25:d=12,format=yuv420p,"
                     "geq=lum='mod(N\\,200)+16':cb=128:cr=128,scale=" + size + ":flags=neighbor",
                     "-f", "lavfi", "-i", QString("sine=f=440:r=%1:d=12").arg(rate), "-g", "250", "-c:v", videoCodec};
    if (videoCodec == "libx264")
        args << "-preset" << "ultrafast" << "-qp" << "0";
    else
        args << "-deadline" << "realtime" << "-cpu-used" << "8" << "-b:v" << "1M";
    args << "-c:a" << audioCodec << "-shortest";
    return args;
}
}  // namespace

void TestPlayerTransport::initTestCase()
{
    Global_Init(1, 0);
    QVERIFY(dir_.isValid());
    QVERIFY(PlayerFixture::ffmpeg(longGop("1280:720", "libx264", "aac", 44100) << clip("gop.mp4")));
    // Small: VP8 is slow to encode, and this runs beside the sanitizer builds.
    QVERIFY(PlayerFixture::ffmpeg(longGop("320:180", "libvpx", "libopus", 48000) << clip("gop.webm")));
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
    PlayerGuard guard(p);
    FrameRecorder frames;
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    QCOMPARE(Player_Play(p), 1);
    const int targets[] = {180, 40, 195, 120, 7, 160, 90, 199, 60, 150,
                           25, 175, 110, 5, 185, 70, 140, 30, 190, 100};  // frame numbers
    for (int target : targets) {
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Player_Seek(p, uint64_t(target) * 40000), 1);
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString("seek to frame %1 took %2 ms").arg(target).arg(timer.elapsed())));
        // Playback goes on from the target: within a moment a picture at or
        // just after it arrives.
        frames.clear();
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 3000);
        int shown = frames.records().front().number;
        if (shown < target - 100)
            shown += 200;  // the ramp's luma wraps at frame 200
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

QTEST_GUILESS_MAIN(TestPlayerTransport)
#include "test_PlayerTransport.moc"
