/*
 * Drives player handles over clips that are generated once into a temporary directory and over
 * ready-made fixtures, then judges them by their getters and by the frames their callbacks
 * deliver. Delivery may come some time after a call, so a test clears its FrameRecorder, acts, and
 * polls until the expected frame is there. Pictures of the ramp clip carry their number, which
 * tells exactly which one was shown. Times are in microseconds, and at 25 pictures a second one
 * picture lasts 40000. A recorder is declared before the PlayerGuard, so that it is destroyed
 * after it.
 */
#include <QtTest>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <cstring>

#include "tests/platform/jxcodec/PlayerFixture.h"
#include "platform/jxcodec/libJXCodec.h"

// The player through the C interface: opening, the clock, frame delivery,
// seeking and stepping, edits on a still picture, capture and wave data.
class TestPlayerApi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void openReportsTheSource_data();
    void openReportsTheSource();
    void badSourcesDoNotOpen_data();
    void badSourcesDoNotOpen();
    void nullHandleIsHarmless();

    void playTimeFollowsTheClock_data();
    void playTimeFollowsTheClock();
    void framesKeepTheirPlanes_data();
    void framesKeepTheirPlanes();
    void endAndLoop();
    void intervalRepeatsTheLastPicture();

    void seekShowsTheFrameAtTheTime();
    void frameStepsBothWays();
    void keyFrameSteps();
    void asyncSeeksLandOnTheLastTarget();

    void editsShowOnTheStillPicture();
    void settingsBatchAppliesAtTheEnd();
    void captureIsABmpOfTheProcessedPicture();

    void sharedPlayerAndInfo();
    void programChoice();
    void discTitles();

private:
    QString clip(const QString& name) const { return dir_.path() + "/" + name; }
    static QString fixture(const QString& name) { return TestMedia::fixture(name); }
    static void* openPlayer(const QString& path);

    // Holds the generated clips for the whole run and deletes them when the test object is
    // destroyed.
    QTemporaryDir dir_;
};

// Returns an opened but not yet playing handle, or null when the file doesn't open. On failure the
// handle is released here, so the caller has something to guard only after checking the result.
void* TestPlayerApi::openPlayer(const QString& path)
{
    void* p = Player_Create(0xFFFFFFFF);
    if (!Player_OpenEx(p, path.toUtf8().constData(), 0, 0, 0, 0)) {
        Player_Release(p);
        return nullptr;
    }
    return p;
}

void TestPlayerApi::initTestCase()
{
    // Runs before any player is created.
    Global_Init(1, 0);
    QVERIFY(dir_.isValid());
    // A failure in initTestCase keeps the test functions from running, so they can rely on the
    // clips being there.
    QVERIFY(PlayerFixture::makeRamp(clip("ramp.mp4")));
    QVERIFY(PlayerFixture::makeRamp(clip("short.mp4"), 1));
    // Odd sizes: planar 4:2:0 kept as it is, 4:4:4 handed on as B, G, R, A.
    QVERIFY(PlayerFixture::ffmpeg({"-f", "lavfi", "-i", "color=c=0x808080:s=321x181:r=25:d=1,format=rgb24", "-pix_fmt",
                                   "yuv420p", "-c:v", "ffv1", clip("odd420.mkv")}));
    // FFV1 takes odd dimensions, which libx264 refuses for 4:2:0.
    QVERIFY(PlayerFixture::ffmpeg({"-f", "lavfi", "-i", "color=c=0x808080:s=321x181:r=25:d=1,format=rgb24", "-pix_fmt",
                                   "yuv444p", "-c:v", "ffv1", clip("odd444.mkv")}));
    // PAL 16:9: 720x576 with wide pixels.
    QVERIFY(PlayerFixture::ffmpeg({"-f", "lavfi", "-i", "testsrc=s=720x576:r=25:d=1", "-vf", "setsar=64/45", "-c:v",
                                   "libx264", "-preset", "ultrafast", clip("pal169.mp4")}));
    // One second of pictures, three of sound.
    QVERIFY(PlayerFixture::ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=1", "-f", "lavfi", "-i",
                                   "sine=f=440:r=44100:d=3", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac",
                                   clip("stillend.mp4")}));
    // Sound only, for the case without a video stream.
    QVERIFY(PlayerFixture::ffmpeg(
        {"-f", "lavfi", "-i", "sine=f=440:r=48000:d=3", "-ac", "2", "-c:a", "pcm_s16le", clip("tone.wav")}));
}

void TestPlayerApi::cleanupTestCase()
{
}

// ---- Opening ----

void TestPlayerApi::openReportsTheSource_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<uint>("aspectX");
    QTest::addColumn<uint>("aspectY");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("audio");
    QTest::newRow("ramp") << "ramp.mp4" << 320u << 240u << 4u << 3u << 10.0 << true << true;
    // 720x576 with pixels of 64:45 is shown as 1024x576, which reduces to 16:9. The width and
    // height reported stay those of the stored picture.
    QTest::newRow("16:9 PAL") << "pal169.mp4" << 720u << 576u << 16u << 9u << 1.0 << true << false;
    // With square pixels the aspect is the size itself, as 321 and 181 share no divisor.
    QTest::newRow("odd size") << "odd420.mkv" << 321u << 181u << 321u << 181u << 1.0 << true << false;
    // Without video, size and aspect are all zero.
    QTest::newRow("audio only") << "tone.wav" << 0u << 0u << 0u << 0u << 3.0 << false << true;
}

void TestPlayerApi::openReportsTheSource()
{
    QFETCH(QString, file);
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(uint, aspectX);
    QFETCH(uint, aspectY);
    QFETCH(double, seconds);
    QFETCH(bool, video);
    QFETCH(bool, audio);
    void* p = openPlayer(clip(file));
    QVERIFY(p);
    PlayerGuard guard(p);
    QCOMPARE(Player_GetVideoWidth(p), width);
    QCOMPARE(Player_GetVideoHeight(p), height);
    QCOMPARE(Player_GetVideoAspectX(p), aspectX);
    QCOMPARE(Player_GetVideoAspectY(p), aspectY);
    // The duration may be off by 0.1 s, as sound and pictures needn't end at the same instant.
    QVERIFY(qAbs(Player_GetDuration(p) / 1e6 - seconds) < 0.1);
    QCOMPARE(Player_HasVideo(p) != 0, video);
    QCOMPARE(Player_HasAudio(p) != 0, audio);
    QCOMPARE(Player_CanSeek(p), 1);
    // Opening does not start playback.
    QCOMPARE(Player_IsStop(p), 1);
    QCOMPARE(Player_IsRunning(p), 0);
    // Gives a clock that had started on opening time to show itself.
    PlayerFixture::wait(200);
    QCOMPARE(Player_GetPlayTime(p), uint64_t(0));
}

void TestPlayerApi::badSourcesDoNotOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("text") << fixture("notmedia.mp4");
    QTest::newRow("no moov") << fixture("truncated.mp4");
    QTest::newRow("missing") << QString("/nonexistent/clip.mp4");
    QTest::newRow("empty") << QString();
}

void TestPlayerApi::badSourcesDoNotOpen()
{
    QFETCH(QString, path);
    // Created directly and not through openPlayer, which would release the handle on failure; here
    // it is used on after the failed open.
    void* p = Player_Create(0xFFFFFFFF);
    PlayerGuard guard(p);
    QCOMPARE(Player_OpenEx(p, path.toUtf8().constData(), 0, 0, 0, 0), 0);
    // After a failed open the calls report failure or nothing, as for a player that holds no
    // source.
    QCOMPARE(Player_Play(p), 0);
    QCOMPARE(Player_GetDuration(p), uint64_t(0));
    QCOMPARE(Player_HasVideo(p), 0);
    QCOMPARE(Player_ShowVideoFrame(p), 0);
    QVERIFY(!Player_CaptureVideoImage(p, 0, 0, 0));
    // The handle stays usable for a good file.
    QCOMPARE(Player_OpenEx(p, clip("short.mp4").toUtf8().constData(), 0, 0, 0, 0), 1);
}

void TestPlayerApi::nullHandleIsHarmless()
{
    // A null handle gives the empty value of each return type: 0 for a success flag or a time, 0.0
    // for a width, null for a pointer.
    QCOMPARE(Player_OpenEx(nullptr, "x", 0, 0, 0, 0), 0);
    QCOMPARE(Player_Play(nullptr), 0);
    QCOMPARE(Player_Seek(nullptr, 0), 0);
    QCOMPARE(Player_FrameStep(nullptr, 1), 0);
    QCOMPARE(Player_GetPlayTime(nullptr), uint64_t(0));
    QCOMPARE(Player_SetVideoCrop(nullptr, 0, 0, 1, 1), 0);
    QCOMPARE(Player_GetWatermarkTextWidth(nullptr), 0.0);
    QVERIFY(!Player_AddRef(nullptr));
    QVERIFY(!Player_GetAudioWaveData(nullptr, 1));
    QCOMPARE(Player_Release(nullptr), 0);
    QCOMPARE(Info_OpenWithPlayer(nullptr, nullptr), 0);
}

// ---- Playing ----

void TestPlayerApi::playTimeFollowsTheClock_data()
{
    // Speed in percent, 100 being real time.
    QTest::addColumn<int>("speed");
    QTest::newRow("real time") << 100;
    QTest::newRow("double") << 200;
}

void TestPlayerApi::playTimeFollowsTheClock()
{
    QFETCH(int, speed);
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    FrameRecorder frames;
    PlayerGuard guard(p);
    // Set before Play, so the first pictures are recorded too.
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    Player_ChangeSpeed(p, speed);
    QCOMPARE(Player_Play(p), 1);
    QCOMPARE(Player_IsRunning(p), 1);
    PlayerFixture::wait(300); // past the start
    QElapsedTimer wall;
    wall.start();
    // The two clock readings lie 1.5 s apart. Even at double speed the test uses only about 3.6 s
    // of the 10 s clip, so the end can't stop the clock.
    const uint64_t t0 = Player_GetPlayTime(p);
    PlayerFixture::wait(1500);
    const uint64_t t1 = Player_GetPlayTime(p);
    // Media microseconds per microsecond of wall time. At speed 200, 1.5 s of waiting moves the
    // clock by about 3000000, a rate of 2; the tolerance is a tenth of the speed.
    const double rate = double(t1 - t0) / (wall.nsecsElapsed() / 1000.0);
    QVERIFY2(qAbs(rate - speed / 100.0) < 0.1 * speed / 100.0, qPrintable(QString::number(rate)));
    // The pictures follow: the last one shown is near the clock.
    const uint64_t shown = Player_GetVideoTime(p);
    QVERIFY2(qAbs(double(shown) - double(Player_GetPlayTime(p))) < 300000, qPrintable(QString::number(shown)));
    QVERIFY(frames.count() > 10);
    QCOMPARE(Player_Pause(p), 1);
    QCOMPARE(Player_IsPause(p), 1);
    const uint64_t paused = Player_GetPlayTime(p);
    PlayerFixture::wait(200);
    // Compared exactly: a paused clock doesn't move at all.
    QCOMPARE(Player_GetPlayTime(p), paused);
}

void TestPlayerApi::framesKeepTheirPlanes_data()
{
    QTest::addColumn<QString>("file");
    // The format code handed to the callback: 0 for planar 4:2:0, 30 for B, G, R, A.
    QTest::addColumn<uint>("format");
    QTest::newRow("yuv 4:2:0 kept") << "odd420.mkv" << 0u;
    QTest::newRow("4:4:4 as bgra") << "odd444.mkv" << 30u;
}

void TestPlayerApi::framesKeepTheirPlanes()
{
    QFETCH(QString, file);
    QFETCH(uint, format);
    void* p = openPlayer(clip(file));
    QVERIFY(p);
    FrameRecorder processed, original;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &processed);
    Player_SetOriginalVideoFrameHandle(p, &FrameRecorder::callback, &original);
    // Asks for a picture every 50 ms, so five come well within the timeout.
    Player_SetTimeInterval(p, 50000);
    Player_Play(p);
    QTRY_VERIFY_WITH_TIMEOUT(processed.count() >= 5, 3000);
    Player_Pause(p);
    // Both callbacks must deliver the same layout, as no edit is set.
    for (const FrameRecorder* r : {&processed, &original}) {
        for (const FrameRecord& f : r->records()) {
            QCOMPARE(f.format, format);
            QCOMPARE(f.width, 321u);
            QCOMPARE(f.height, 181u);
            QVERIFY(f.planes);
            if (format == 0) {
                QVERIFY(f.stride[0] >= 321);
                // Half of 321 rounds up to 161 chroma samples. Strides may be wider than the
                // picture because of padding, hence the lower bounds.
                QVERIFY(f.stride[1] >= 161);
                QVERIFY(f.stride[2] >= 161);
            } else {
                // Packed pixels take four bytes each, 1284 for a row, and all lie in the first
                // plane.
                QVERIFY(f.stride[0] >= 321 * 4);
                QCOMPARE(f.stride[1], 0u);
            }
        }
    }
}

void TestPlayerApi::endAndLoop()
{
    void* p = openPlayer(clip("short.mp4"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_Play(p);
    // The clip lasts about a second; the rest of the timeout is for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(Player_IsCompleted(p), 4000);
    QCOMPARE(Player_IsRunning(p), 0);
    // Play after the end starts again from the beginning.
    Player_Play(p);
    QCOMPARE(Player_IsRunning(p), 1);
    PlayerFixture::wait(100);
    // Anything near the clip's end would mean that playback went on from there and not from the
    // start.
    QVERIFY(Player_GetPlayTime(p) < 600000);
    Player_EnableLoop(p, 1);
    // Longer than the clip, so playback must have gone round at least once, and it may never be
    // reported as completed.
    PlayerFixture::wait(1500);
    QCOMPARE(Player_IsCompleted(p), 0);
    QCOMPARE(Player_IsRunning(p), 1);
    QCOMPARE(Player_Stop(p), 1);
    QCOMPARE(Player_IsStop(p), 1);
    // Stop goes back to zero, where Pause keeps the time.
    QCOMPARE(Player_GetPlayTime(p), uint64_t(0));
}

void TestPlayerApi::intervalRepeatsTheLastPicture()
{
    void* p = openPlayer(clip("stillend.mp4"));
    QVERIFY(p);
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    Player_SetTimeInterval(p, 50000);
    Player_Play(p);
    // Waits until the clock is half a second past the last picture, with sound left until 3 s.
    QTRY_VERIFY_WITH_TIMEOUT(Player_GetPlayTime(p) > 1500000, 3000);
    frames.clear();
    PlayerFixture::wait(500);
    // About ten in half a second; the sound still plays.
    QVERIFY2(frames.count() >= 5 && frames.count() <= 15, qPrintable(QString::number(frames.count())));
    QCOMPARE(Player_IsRunning(p), 1);
    // Repeats don't move the video time. It stays at the last of 25 pictures, 24 * 40000 = 960000.
    QCOMPARE(Player_GetVideoTime(p), uint64_t(960000));
}

// ---- Seeking and stepping ----

void TestPlayerApi::seekShowsTheFrameAtTheTime()
{
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    // The frame is the time divided by 40000: 3520000 gives 88. Numbers in the ramp start again at
    // 200, so frame 249 reads as 49. The order jumps forwards and backwards.
    const struct
    {
        uint64_t time;
        int frame;
    } cases[] = {{5000000, 125}, {3520000, 88}, {40000, 1}, {0, 0}, {9960000, 249 % 200}};
    for (const auto& c : cases) {
        QCOMPARE(Player_Seek(p, c.time), 1);
        // Cleared before the picture is asked for, so that one from the case before doesn't
        // satisfy the wait.
        frames.clear();
        QCOMPARE(Player_ShowVideoFrame(p), 1);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, 1000);
        QCOMPARE(frames.last().number, c.frame);
        // The play time is the time asked for.
        QCOMPARE(Player_GetPlayTime(p), c.time);
    }
    // A time past the end gives the last picture.
    QCOMPARE(Player_Seek(p, 60000000), 1);
    frames.clear();
    Player_ShowVideoFrame(p);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, 1000);
    QCOMPARE(frames.last().number, 249 % 200);
}

void TestPlayerApi::frameStepsBothWays()
{
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    Player_Play(p);
    PlayerFixture::wait(300);
    // A step while playing pauses first.
    QCOMPARE(Player_FrameStep(p, 1), 1);
    QCOMPARE(Player_IsPause(p), 1);
    QCOMPARE(Player_Seek(p, 4000000), 1); // a key frame: the step back crosses a GOP
    // From frame 100 the steps go to 101, 102, 101, 100, 99, 98 and 99. Going from 100 to 99
    // leaves the key frame for the group before it, which has to be decoded from its own key
    // frame.
    const int steps[] = {1, 1, -1, -1, -1, -1, 1};
    int expected = 100;
    for (int step : steps) {
        frames.clear();
        QCOMPARE(Player_FrameStep(p, step), 1);
        expected += step;
        // The delivery of the picture before may still come in first.
        QTRY_COMPARE_WITH_TIMEOUT(frames.last().number, expected, 1000);
        // The video time follows the step at once: frame 101 is at 4040000.
        QCOMPARE(Player_GetVideoTime(p), uint64_t(expected) * 40000);
    }
}

void TestPlayerApi::keyFrameSteps()
{
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    PlayerGuard guard(p);
    // The key frames lie 2 s apart. From 3 s the next is at 4 s, and a step back from a key frame
    // goes to the one before, at 2 s.
    QCOMPARE(Player_Seek(p, 3000000), 1);
    QCOMPARE(Player_KeyFrameStep(p, 1), 1);
    QCOMPARE(Player_GetVideoTime(p), uint64_t(4000000));
    QCOMPARE(Player_KeyFrameStep(p, -1), 1);
    QCOMPARE(Player_GetVideoTime(p), uint64_t(2000000));
    // A fast seek stops at the key frame before the target, so 7.1 s gives 6 s.
    QCOMPARE(Player_FastSeek(p, 7100000, 0), 1);
    QCOMPARE(Player_GetVideoTime(p), uint64_t(6000000));
}

void TestPlayerApi::asyncSeeksLandOnTheLastTarget()
{
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    QCOMPARE(Player_BeginAsyncSeek(p, 2000000), 1);
    QElapsedTimer drag;
    drag.start();
    // Steps of 0.3 s from 0.5 s; the last one within the limit is 7.1 s, which is the target that
    // counts.
    for (uint64_t t = 500000; t <= 7200000; t += 300000)
        QCOMPARE(Player_Seek(p, t), 1);
    QVERIFY(drag.elapsed() < 200); // the drag never waits for the decoder
    // Ending the drag has to settle the last target before it returns, as the video time is read
    // right after.
    QCOMPARE(Player_EndAsyncSeek(p), 1);
    // 7.1 s lies between two pictures: the one after it.
    QCOMPARE(Player_GetVideoTime(p), uint64_t(7120000));
    frames.clear();
    Player_ShowVideoFrame(p);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, 1000);
    // 7120000 / 40000 = 178, so the picture delivered matches the time reported.
    QCOMPARE(frames.last().number, 178);
}

// ---- Edits ----

void TestPlayerApi::editsShowOnTheStillPicture()
{
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    FrameRecorder processed, original;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &processed);
    Player_SetOriginalVideoFrameHandle(p, &FrameRecorder::callback, &original);
    // Frame 50 of the ramp, the number expected from the processed pictures below.
    QCOMPARE(Player_Seek(p, 2000000), 1);
    Player_Pause(p);

    // Settings carry over from row to row, so each row sets both crop and rotation. Half of
    // 320x240 is 160x240; turned by 90 degrees it is 240x160, and the whole picture turned by 270
    // is 240x320.
    const struct
    {
        const char* what;
        double crop[4];
        int rotate;
        unsigned width, height;
    } cases[] = {{"crop left half", {0, 0, 0.5, 1}, 0, 160, 240},
                 {"and rotate", {0, 0, 0.5, 1}, 90, 240, 160},
                 {"rotate whole", {0, 0, 1, 1}, 270, 240, 320},
                 {"back", {0, 0, 1, 1}, 0, 320, 240}};
    for (const auto& c : cases) {
        processed.clear();
        original.clear();
        QElapsedTimer t;
        t.start();
        // Crop and rotation are two calls, and either may bring a picture. The wait below is
        // therefore for the expected width, not for the first delivery: in the second row a
        // picture with the crop alone is still 160 wide.
        Player_SetVideoCrop(p, c.crop[0], c.crop[1], c.crop[2], c.crop[3]);
        Player_SetVideoRotate(p, c.rotate);
        // Polled finely: QTRY's own steps are 50 ms.
        while (!(processed.count() >= 1 && processed.last().width == c.width) && t.elapsed() < 1000)
            PlayerFixture::wait(1);
        // Re-delivered while paused, not at the next played picture; the
        // 100 ms target is read from this line on a quiet machine.
        qInfo("%s: shown after %lld ms", c.what, static_cast<long long>(t.elapsed()));
        QVERIFY2(t.elapsed() <= 1000, qPrintable(QString("%1: %2 ms").arg(c.what).arg(t.elapsed())));
        // A copy, so the checks below look at one and the same picture.
        const FrameRecord f = processed.last();
        QCOMPARE(f.height, c.height);
        QCOMPARE(f.format, 0u);
        QCOMPARE(f.number, 50);
        // The original stays as decoded.
        QTRY_VERIFY_WITH_TIMEOUT(original.count() >= 1, 1000);
        QCOMPARE(original.last().width, 320u);
        QCOMPARE(original.last().height, 240u);
    }
    // Brightness lifts the luma of the processed picture only.
    processed.clear();
    original.clear();
    Player_SetVideoYOffset(p, 50);
    QTRY_VERIFY_WITH_TIMEOUT(processed.count() >= 1 && original.count() >= 1, 1000);
    // The number follows the luma, so an offset of 50 makes the processed picture read higher than
    // the original. A margin of 30 proves the lift without fixing its exact size.
    QVERIFY(processed.last().number > original.last().number + 30);
    // As a conversion draws it: a 16:9 picture fitted into the 4:3 frame,
    // padded above and below.
    processed.clear();
    Player_SetVideoYOffset(p, 0);
    Player_SetVideoPadAndColor(p, 1, 0xFF000000);
    // 16:9 across 320 pixels is 180 rows, which leaves 30 above and 30 below in the 240 rows. The
    // frame keeps its size.
    Player_SetVideoAspectRatio(p, 16, 9);
    QTRY_VERIFY_WITH_TIMEOUT(processed.count() >= 1 && processed.last().width == 320, 1000);
    QCOMPARE(processed.last().height, 240u);
    QCOMPARE(processed.last().number, 50);
}

void TestPlayerApi::settingsBatchAppliesAtTheEnd()
{
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    FrameRecorder processed;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &processed);
    QCOMPARE(Player_BeginSettings(p), 1);
    // Would give 160x120 at once outside a batch.
    Player_SetVideoCrop(p, 0.25, 0.25, 0.5, 0.5);
    Player_SetVideoMirror(p, 1);
    // Time for a change that slipped out of the batch to arrive before the old settings are
    // checked.
    PlayerFixture::wait(150);
    Player_ShowVideoFrame(p); // still the old settings
    QTRY_VERIFY_WITH_TIMEOUT(processed.count() >= 1, 1000);
    QCOMPARE(processed.last().width, 320u);
    // Only what EndSettings itself brings may count from here; no refresh is asked for.
    processed.clear();
    QCOMPARE(Player_EndSettings(p), 1);
    QTRY_VERIFY_WITH_TIMEOUT(processed.count() >= 1, 1000);
    QCOMPARE(processed.last().width, 160u);
    QCOMPARE(processed.last().height, 120u);
    // With show-when-setting off, only an explicit refresh shows a change.
    Player_EnableShowWhenSetting(p, 0);
    processed.clear();
    Player_SetVideoCrop(p, 0, 0, 1, 1);
    PlayerFixture::wait(150);
    // Nothing may come after the wait, though the crop has been changed back to the whole picture.
    QCOMPARE(processed.count(), size_t(0));
    Player_RefreshVideoFrame(p);
    QTRY_VERIFY_WITH_TIMEOUT(processed.count() >= 1, 1000);
    QCOMPARE(processed.last().width, 320u);
}

void TestPlayerApi::captureIsABmpOfTheProcessedPicture()
{
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    PlayerGuard guard(p);
    QCOMPARE(Player_Seek(p, 1000000), 1);
    Player_SetVideoCrop(p, 0, 0, 0.5, 0.5);
    // The caller owns the image and gives it back to the same player with Player_FreeVideoImage.
    unsigned char* image = Player_CaptureVideoImage(p, 0, 0, 0);
    QVERIFY(image);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image), 2), QByteArray("BM"));
    uint32_t length;
    // A BMP file holds its total size in the four bytes after "BM". They aren't aligned for a
    // 32-bit read, so they are copied out.
    std::memcpy(&length, image + 2, 4);
    QCOMPARE(length, Image_GetSize(image));
    QImage picture;
    QVERIFY(picture.loadFromData(image, int(length), "BMP"));
    // Half of each side of 320x240, so the capture has been through the crop.
    QCOMPARE(picture.size(), QSize(160, 120));
    // Frame 25 of the ramp: grey 41 in studio range, about 29 in full range.
    QVERIFY(qAbs(qGray(picture.pixel(80, 60)) - 29) <= 3);
    QCOMPARE(Player_FreeVideoImage(p, image), 1);
}

// ---- Sharing, information, discs ----

void TestPlayerApi::sharedPlayerAndInfo()
{
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    // Returns the same handle with one more owner, and each owner releases once. The guard stands
    // for the second owner, so the first is released by hand.
    void* shared = Player_AddRef(p);
    PlayerGuard guard(shared);
    QCOMPARE(shared, p);
    Player_Release(p); // the first owner lets go
    // The handle must still work after the first release.
    QCOMPARE(Player_Seek(shared, 1000000), 1);
    QCOMPARE(Player_GetVideoTime(shared), uint64_t(1000000));

    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_OpenWithPlayer(info, shared), 1);
    QCOMPARE(Info_GetVideoWidth(info), 320u);
    // Converted to double first, because the difference of unsigned durations would wrap if the
    // player's were the longer one.
    QVERIFY(qAbs(double(Info_GetDuration(info)) - double(Player_GetDuration(shared))) < 100000);
    Info_Close(info);
    Info_Release(info);
}

void TestPlayerApi::programChoice()
{
    void* p = openPlayer(fixture("programs.ts"));
    QVERIFY(p);
    PlayerGuard guard(p);
    // The first program is 640 wide and the second 320x240, so the width tells which one is
    // chosen.
    QCOMPARE(Player_GetVideoWidth(p), 640u);
    QCOMPARE(Player_SetProgrIndex(p, 1), 1);
    QCOMPARE(Player_GetVideoWidth(p), 320u);
    QCOMPARE(Player_GetVideoHeight(p), 240u);
    // The indexes start at 0 and the file has two programs, so 2 is refused.
    QCOMPARE(Player_SetProgrIndex(p, 2), 0);
    QCOMPARE(Player_GetVideoWidth(p), 320u); // the one before stays
    // Seeking has to work within the program that was switched to.
    QCOMPARE(Player_Seek(p, 2000000), 1);
    QVERIFY(qAbs(double(Player_GetVideoTime(p)) - 2000000) < 100000);
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_OpenWithPlayer(info, p), 1);
    QCOMPARE(Info_GetVideoWidth(info), 320u); // the player's program
    Info_Release(info);
}

void TestPlayerApi::discTitles()
{
    // Created here because openPlayer goes through Player_OpenEx, while a disc folder has its own
    // open call.
    void* p = Player_Create(0xFFFFFFFF);
    QCOMPARE(Player_OpenDVDEx(p, fixture("dvd").toUtf8().constData(), 0, 0, 0, 0), 1);
    QVERIFY(qAbs(Player_GetDuration(p) / 1e6 - 12.0) < 0.5);
    QCOMPARE(Player_HasVideo(p), 1);
    FrameRecorder frames;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &frames);
    QCOMPARE(Player_Seek(p, 7000000), 1);
    Player_ShowVideoFrame(p);
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 1, 2000);
    // A program stream lands anywhere: steps still go one picture or one
    // key frame at a time.
    const uint64_t at = Player_GetVideoTime(p);
    // The picture shown is the first at or after 7 s, so less than one picture length away, with
    // 10000 more for timestamps that don't fall on round values.
    QVERIFY(at >= 7000000 && at < 7040000 + 10000);
    QCOMPARE(Player_FrameStep(p, 1), 1);
    QCOMPARE(Player_GetVideoTime(p), at + 40000);
    QCOMPARE(Player_FrameStep(p, -1), 1);
    // The first step back returns to the starting picture, the second goes one before it.
    QCOMPARE(Player_FrameStep(p, -1), 1);
    QCOMPARE(Player_GetVideoTime(p), at - 40000);
    QCOMPARE(Player_KeyFrameStep(p, 1), 1);
    // Remembered so that a key step forward and one back can be shown to end on the same picture.
    const uint64_t key = Player_GetVideoTime(p);
    QVERIFY(key > at);
    QCOMPARE(Player_KeyFrameStep(p, 1), 1);
    QVERIFY(Player_GetVideoTime(p) > key);
    QCOMPARE(Player_KeyFrameStep(p, -1), 1);
    QCOMPARE(Player_GetVideoTime(p), key);
    QCOMPARE(Player_SetProgrIndex(p, 1), 1);
    // The second title is shorter, about 5 s against 12 s, so the duration tells which one is
    // open.
    QVERIFY(qAbs(Player_GetDuration(p) / 1e6 - 5.0) < 0.5);
    QCOMPARE(Player_SetProgrIndex(p, 7), 0); // no such title: the second stays
    QVERIFY(qAbs(Player_GetDuration(p) / 1e6 - 5.0) < 0.5);
    Player_Play(p);
    PlayerFixture::wait(300);
    // The title chosen last must also play; 100 ms out of 300 leaves time for the start.
    QVERIFY(Player_GetPlayTime(p) > 100000);
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_OpenWithPlayer(info, p), 1);
    QCOMPARE(QString(Info_GetFormatName(info)), QString("DVD"));
    QVERIFY(qAbs(Info_GetDuration(info) / 1e6 - 5.0) < 0.1); // the player's title
    Info_Release(info);
}

// Runs without a GUI application, as QImage needs none, so no display is required.
QTEST_GUILESS_MAIN(TestPlayerApi)
#include "test_PlayerApi.moc"
