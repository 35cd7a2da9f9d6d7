/*
 * Replaces the player's frame step with callbacks of its own to see what the engine passes in and
 * what becomes of the result. Two tests install a recorder that notes the settings for each
 * picture in a list shared under a mutex, then compare the notes with the times and batches they
 * set. Another returns a picture and overlay boxes of its own and looks for them in the frame
 * callbacks, the getters and a capture. The last test needs no player: it turns picture settings
 * into a filter description and compares the text.
 */
#include <QtTest>

#include <mutex>

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/api/FrameHandle.h"
#include "platform/jxcodec/src/edit/PictureGraph.h"
#include "platform/jxcodec/src/player/PlayerEngine.h"
#include "tests/platform/jxcodec/PlayerFixture.h"
#include "platform/jxcodec/libJXCodec.h"

// The player's processing step as the edit rendering plugs into it: the
// settings it is handed per source time (overlay windows, batches), what it
// returns and the boxes it reports; and the picture edits of the default step.
class TestPlayerEngine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void overlayWindowsFollowSourceTime();
    void batchReachesTheStepWhole();
    void stepResultAndBoxesReachTheCaller();
    void pictureEditDescription_data();
    void pictureEditDescription();

private:
    // What the step was handed for one picture. The flags tell whether the first overlay had a
    // text and an image file at that source time, in microseconds.
    struct Seen
    {
        uint64_t time;
        bool text, image;
        double cropW;
        int rotate;
    };
    // The recorder keeps references to both arguments, so they must outlive the player. The
    // callers declare them before the guard, which is therefore destroyed first.
    void* openWithRecorder(std::vector<Seen>& seen, std::mutex& mutex);
    static void showAt(void* player, uint64_t time, std::vector<Seen>& seen, std::mutex& mutex);
    QTemporaryDir dir_;
    QString clip_;
};

void TestPlayerEngine::initTestCase()
{
    Global_Init(1, 0);
    QVERIFY(dir_.isValid());
    clip_ = dir_.path() + "/ramp.mp4";
    QVERIFY(PlayerFixture::makeRamp(clip_, 6));
}

void* TestPlayerEngine::openWithRecorder(std::vector<Seen>& seen, std::mutex& mutex)
{
    void* p = Player_Create(0xFFFFFFFF);
    // After a failed open the player is still returned for the caller's guard, but without a
    // recorder, so the list stays empty.
    if (!Player_OpenEx(p, clip_.toUtf8().constData(), 0, 0, 0, 0))
        return p;
    jx::PlayerEngine::fromHandle(p)->setFrameProcessor(
        [&](jx::FrameHandle& picture, const jx::PlayerSettings& s, uint64_t t, std::vector<jx::OverlayBox>&) {
            std::lock_guard<std::mutex> lock(mutex);
            seen.push_back({t, !s.base.overlays[0].text.empty(), !s.base.overlays[0].imageFile.empty(),
                            s.base.picture.cropW, s.base.picture.rotate});
            // Passes the picture on unedited. The step gives its result away, so it hands out an
            // added reference rather than the one it was lent.
            return picture.addRef();
        });
    return p;
}

void TestPlayerEngine::showAt(void* player, uint64_t time, std::vector<Seen>& seen, std::mutex& mutex)
{
    // Order matters: the list is cleared after the seek to drop earlier pictures, and the lock is
    // released before a picture is asked for, because the recorder takes the same mutex.
    Player_Seek(player, time);
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.clear();
    }
    Player_ShowVideoFrame(player);
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 std::lock_guard<std::mutex> lock(mutex);
                                 return !seen.empty();
                             }()),
                             1000);
}

void TestPlayerEngine::overlayWindowsFollowSourceTime()
{
    std::vector<Seen> seen;
    std::mutex mutex;
    void* p = openWithRecorder(seen, mutex);
    PlayerGuard guard(p);
    QVERIFY(Player_IsStop(p));
    Player_SetVideoWatermarkMaxCount(p, 3);
    Player_SetWatermarkIndex(p, 0);
    Player_SetWatermarkText(p, "Mark");
    // The text window is half open: shown at 2000000, gone at 4000000.
    Player_SetWatermarkTextShowTime(p, 2000000, 4000000);
    Player_SetWatermarkImageFile(p, "logo.png");
    // The split time works the other way round, as a gap: the image is missing at 1, 1.96 and 2 s
    // and present from 3.52 s on.
    Player_SetWatermarkImageSplitTime(p, 1000000, 3000000);
    const struct
    {
        uint64_t time;
        bool text, image;
    } cases[] = {{1000000, false, false}, {1960000, false, false}, {2000000, true, false},
                 {3520000, true, true},   {4000000, false, true},  {5000000, false, true}};
    for (const auto& c : cases) {
        showAt(p, c.time, seen, mutex);
        std::lock_guard<std::mutex> lock(mutex);
        // Compared exactly, so a new case must use the time of an actual picture in the clip.
        QCOMPARE(seen.back().time, c.time);
        QCOMPARE(seen.back().text, c.text);
        QCOMPARE(seen.back().image, c.image);
    }
    // Playing through the window: text exactly on the pictures inside it.
    Player_Seek(p, 1600000);
    // Runs from 1.6 s to past 2.4 s and so crosses the start of the text window at 2 s.
    Player_Play(p);
    QTRY_VERIFY_WITH_TIMEOUT(Player_GetPlayTime(p) > 2400000, 3000);
    Player_Pause(p);
    std::lock_guard<std::mutex> lock(mutex);
    // Keeps the loop below from passing on a nearly empty list.
    QVERIFY(seen.size() > 10);
    for (const Seen& s : seen)
        QCOMPARE(s.text, s.time >= 2000000 && s.time < 4000000);
}

void TestPlayerEngine::batchReachesTheStepWhole()
{
    std::vector<Seen> seen;
    std::mutex mutex;
    void* p = openWithRecorder(seen, mutex);
    PlayerGuard guard(p);
    Player_Play(p);
    // Odd rounds set crop 0.5 with 90 degrees, even rounds 1.0 with 0. The wait between the two
    // calls gives a picture the chance to fall inside the open batch; if half a batch got through,
    // it would show 0.5 with 0 or 1.0 with 90.
    for (int round = 0; round < 20; ++round) {
        Player_BeginSettings(p);
        Player_SetVideoCrop(p, 0, 0, round % 2 ? 0.5 : 1.0, 1);
        PlayerFixture::wait(5);
        Player_SetVideoRotate(p, round % 2 ? 90 : 0);
        Player_EndSettings(p);
        PlayerFixture::wait(15);
    }
    Player_Pause(p);
    std::lock_guard<std::mutex> lock(mutex);
    QVERIFY(seen.size() > 5);
    for (const Seen& s : seen)
        QCOMPARE(s.cropW == 0.5, s.rotate == 90);
}

void TestPlayerEngine::stepResultAndBoxesReachTheCaller()
{
    void* p = Player_Create(0xFFFFFFFF);
    QVERIFY(Player_OpenEx(p, clip_.toUtf8().constData(), 0, 0, 0, 0));
    jx::PlayerEngine::fromHandle(p)->setFrameProcessor(
        [](jx::FrameHandle& picture, const jx::PlayerSettings&, uint64_t, std::vector<jx::OverlayBox>& boxes) {
            // A result that differs in both size and format from the 320x240 source, so that the
            // two callbacks can be told apart.
            AVFrame* bgra = av_frame_alloc();
            bgra->format = AV_PIX_FMT_BGRA;
            bgra->width = int(picture.width()) / 2;
            bgra->height = int(picture.height()) / 2;
            av_frame_get_buffer(bgra, 0);
            jx::FrameHandle* out = jx::FrameHandle::fromPicture(bgra);
            // The handle has to hold the picture by itself, since the frame is freed before the
            // handle is returned.
            av_frame_free(&bgra);
            // Only the second box is written, and only if there is one; the first stays at 0 for
            // the check below.
            if (boxes.size() > 1) {
                boxes[1].text.width = 0.25;
                boxes[1].text.x = 0.5;
                boxes[1].image.height = 0.125;
            }
            return out;
        });
    // Declared before the guard so that they are still there while the player shuts down, as the
    // callbacks hold their addresses.
    FrameRecorder processed, original;
    PlayerGuard guard(p);
    Player_SetVideoFrameHandle(p, &FrameRecorder::callback, &processed);
    Player_SetOriginalVideoFrameHandle(p, &FrameRecorder::callback, &original);
    Player_ShowVideoFrame(p);
    // The picture of the open may still be on its way, processed without the step.
    QTRY_VERIFY_WITH_TIMEOUT(processed.count() >= 1 && original.count() >= 1 && processed.last().format == 30, 1000);
    QCOMPARE(processed.last().width, 160u);
    QCOMPARE(original.last().format, 0u);
    QCOMPARE(original.last().width, 320u);
    // The getters answer for the selected watermark: index 1 gives the values the step wrote,
    // index 0 still gives 0.
    Player_SetWatermarkIndex(p, 1);
    QCOMPARE(Player_GetWatermarkTextWidth(p), 0.25);
    QCOMPARE(Player_GetWatermarkTextPosX(p), 0.5);
    QCOMPARE(Player_GetWatermarkImageHeight(p), 0.125);
    Player_SetWatermarkIndex(p, 0);
    QCOMPARE(Player_GetWatermarkTextWidth(p), 0.0);
    unsigned char* image = Player_CaptureVideoImage(p, 0, 0, 0);
    QVERIFY(image);
    QImage captured;
    QVERIFY(captured.loadFromData(image, int(Image_GetSize(image)), "BMP"));
    // The capture shows the step's result, half of 320x240, not the source picture.
    QCOMPARE(captured.size(), QSize(160, 120));
    Player_FreeVideoImage(p, image);
}

void TestPlayerEngine::pictureEditDescription_data()
{
    QTest::addColumn<double>("cropX");
    QTest::addColumn<double>("cropW");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<int>("mirror");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("hue");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("aspectX");
    QTest::addColumn<int>("aspectY");
    QTest::addColumn<int>("pad");
    QTest::newRow("none") << 0.0 << 1.0 << 0 << 0 << 0 << 0 << "" << 0 << 0 << 1;
    // Fractions are taken of a 320x240 source: x is 0.25 * 320 = 80 and the width 0.5 * 320 = 160.
    QTest::newRow("crop") << 0.25 << 0.5 << 0 << 0 << 0 << 0 << "crop=160:240:80:0:exact=1" << 0 << 0 << 1;
    // x is 0.8 * 320 = 256. A width of 160 would end at 416, so it is cut to the 64 that remain.
    QTest::newRow("crop past the edge") << 0.8 << 0.5 << 0 << 0 << 0 << 0 << "crop=64:240:256:0:exact=1" << 0 << 0 << 1;
    QTest::newRow("rotate 90") << 0.0 << 1.0 << 90 << 0 << 0 << 0 << "transpose=clock" << 0 << 0 << 1;
    QTest::newRow("rotate -90") << 0.0 << 1.0 << -90 << 0 << 0 << 0 << "transpose=cclock" << 0 << 0 << 1;
    // The mirror comes first; the half turn is then a flip on both axes.
    QTest::newRow("rotate 180 mirrored") << 0.0 << 1.0 << 180 << 1 << 0 << 0 << "hflip,hflip,vflip" << 0 << 0 << 1;
    // 50 / 255 = 0.1961.
    QTest::newRow("brightness") << 0.0 << 1.0 << 0 << 0 << 50 << 0
                                << "eq=brightness=0.1961:contrast=1.0000:saturation=1.0000" << 0 << 0 << 1;
    QTest::newRow("hue") << 0.0 << 1.0 << 0 << 0 << 0 << 30 << "hue=h=30" << 0 << 0 << 1;
    // Padding keeps the frame size: 320 wide at 16:9 is 180 high, which leaves bars of (240 - 180)
    // / 2 = 30.
    QTest::newRow("pad to 16:9") << 0.0 << 1.0 << 0 << 0 << 0 << 0
                                 << "scale=320:180,setsar=1,pad=320:240:0:30:color=0x000000@1.000" << 16 << 9 << 1;
    QTest::newRow("same aspect, no pad") << 0.0 << 1.0 << 0 << 0 << 0 << 0 << "scale=320:240,setsar=1" << 4 << 3 << 1;
    // After the turn the picture is 240x320. 240 * 9 / 16 = 135 is brought down to the even 134,
    // and the offset (320 - 134) / 2 = 93 to 92.
    QTest::newRow("rotated, then padded")
        << 0.0 << 1.0 << 90 << 0 << 0 << 0
        << "transpose=clock,scale=240:134,setsar=1,pad=240:320:0:92:color=0x000000@1.000" << 16 << 9 << 1;
    // The aspect applies to the cropped size: 160 * 3 / 4 = 120, with bars of (240 - 120) / 2 =
    // 60.
    QTest::newRow("cropped, then padded")
        << 0.0 << 0.5 << 0 << 0 << 0 << 0
        << "crop=160:240:0:0:exact=1,scale=160:120,setsar=1,pad=160:240:0:60:color=0x000000@1.000" << 4 << 3 << 1;
    // Without padding the height stays and the width gives: 240 * 16 / 9 = 426.7, cut to 426.
    QTest::newRow("stretched") << 0.0 << 1.0 << 0 << 0 << 0 << 0 << "scale=426:240,setsar=1" << 16 << 9 << 0;
}

void TestPlayerEngine::pictureEditDescription()
{
    QFETCH(double, cropX);
    QFETCH(double, cropW);
    QFETCH(int, rotate);
    QFETCH(int, mirror);
    QFETCH(int, brightness);
    QFETCH(int, hue);
    QFETCH(QString, description);
    QFETCH(int, aspectX);
    QFETCH(int, aspectY);
    QFETCH(int, pad);
    jx::ConvertSettings s;
    s.picture.aspectX = aspectX;
    s.picture.aspectY = aspectY;
    s.picture.pad = pad;
    s.picture.cropX = cropX;
    s.picture.cropW = cropW;
    s.picture.rotate = rotate;
    s.picture.mirror = mirror;
    s.picture.brightness = brightness;
    s.picture.hue = hue;
    jx::PictureGraph graph;
    // The output size is left at its defaults, so the sizes in the text come from the 320x240
    // passed below and the edits alone.
    graph.setEdits(s.picture, s.width, s.height);
    QCOMPARE(QString::fromStdString(graph.description(320, 240)), description);
}

QTEST_GUILESS_MAIN(TestPlayerEngine)
#include "test_PlayerEngine.moc"
