/*
 * Exercises the player wrapper first without a player and then with a real one playing fixture
 * media. A wrapper either creates its own player or refers to another wrapper's handle, and the
 * second test follows one handle through opening, seeking, sharing and release. Frames are
 * observed through a callback that raises a global counter, which the test polls with a timeout.
 */
#include "core/BQInfoManager.h"
#include "core/BQPlayerClass.h"
#include "tests/TestMedia.h"

#include <QtTest>

#include <atomic>

namespace {
QByteArray fixture(const char* name)
{
    return TestMedia::fixture(name).toUtf8();
}

// Atomic so that the count stays right if the callback runs on another thread while the test polls
// it.
std::atomic<int> g_frames{0};
unsigned countFrame(void*, void*)
{
    ++g_frames;
    return 0;
}
} // namespace

class TestBQPlayerClass : public QObject
{
    Q_OBJECT
private slots:
    // Without a player each call must return false or zero instead of using a null handle, and
    // releasing is harmless. A null reference is refused and leaves the wrapper empty.
    void emptyWrapper()
    {
        BQPlayerClass player;
        QVERIFY(!player.IsCreatePlayer());
        QVERIFY(!player.IsOpenPlayerSuccess());
        QVERIFY(!player.OpenEx_Player(fixture("clip.mp4").constData(), 0, 0, 0, 0));
        QVERIFY(!player.Play_Player());
        QVERIFY(!player.HasVideoAndAudio_Player());
        QCOMPARE(player.GetVideoSize_Player(), uint64_t(0));
        QCOMPARE(player.GetVideoAspectRatio_Player(), uint64_t(0));
        QCOMPARE(player.GetDuration_Player(), uint64_t(0));
        QCOMPARE(player.GetWatermarkTextWidth_Player(), 0.0);
        QVERIFY(!player.CaptureVideoImage_Player(0, 0, 0));
        QVERIFY(!player.GetAudioWaveData_Player(0));
        QVERIFY(!player.SetVideoCrop_Player(0, 0, 1, 1));
        player.Release_Player();

        QVERIFY(!player.Reference_Player(nullptr));
        QVERIFY(!player.IsCreatePlayer());
    }

    void realPlayer()
    {
        BQPlayerClass player;
        QVERIFY(player.Create_Player(true));
        QVERIFY(player.OpenEx_Player(fixture("multi.mkv").constData(), 0, 0, 0, 0));
        QVERIFY(player.IsOpenPlayerSuccess());
        // Durations are in microseconds; a tenth of a second of container rounding is allowed
        // around 10 s.
        QVERIFY(qAbs(double(player.GetDuration_Player()) / 1e6 - 10.0) < 0.1);
        // The size is packed into one value, height in the upper 32 bits and width in the lower:
        // 640x360 here.
        QCOMPARE(player.GetVideoSize_Player(), (uint64_t(360) << 32) | 640u);
        QVERIFY(player.HasVideoAndAudio_Player());
        QVERIFY(player.SetTimeInterval_Player(50000));
        QVERIFY(player.SetVideoFrameHandle_Player(&countFrame, nullptr));
        QVERIFY(player.Seek_Player(2000000));
        QVERIFY(player.ShowVideoFrame_Player());
        QTRY_VERIFY_WITH_TIMEOUT(g_frames.load() > 0, 3000);

        // A second wrapper shares the handle; replacing the first's handle
        // stops, closes and releases it, and the share keeps working.
        BQPlayerClass shared;
        QVERIFY(shared.Reference_Player(player.handle()));
        QVERIFY(player.Play_Player());
        QVERIFY(player.Create_Player(true));
        QVERIFY(!player.IsOpenPlayerSuccess());
        QCOMPARE(player.GetDuration_Player(), uint64_t(0));
        QVERIFY(shared.IsCreatePlayer());
        // The owner's release closed nothing for the share: it still plays.
        QVERIFY(qAbs(double(shared.GetDuration_Player()) / 1e6 - 10.0) < 0.1);
        // Cleared first so that frames counted for the earlier playback cannot satisfy the check
        // below.
        g_frames = 0;
        QVERIFY(shared.SetVideoFrameHandle_Player(&countFrame, nullptr));
        QVERIFY(shared.Play_Player());
        QTRY_VERIFY_WITH_TIMEOUT(g_frames.load() > 3, 3000);
        // The callback is taken off before the release, so no frame is reported to it while the
        // player goes away.
        shared.SetVideoFrameHandle_Player(nullptr, nullptr);
        shared.Release_Player();

        // A failed open leaves the player usable: the disc folder opens on the same wrapper next.
        QVERIFY(!player.OpenEx_Player(fixture("notmedia.mp4").constData(), 0, 0, 0, 0));
        QVERIFY(!player.IsOpenPlayerSuccess());
        QVERIFY(player.OpenDVD_ExPlayer(fixture("dvd").constData(), 0, 0, 0, 0));
        QCOMPARE(player.GetVideoSize_Player(), (uint64_t(576) << 32) | 720u);

        // The information service reads what the player plays.
        BQInfoManager info;
        // The service needs its own player object before it can take over another handle.
        QVERIFY(!info.setPlayer(player.handle()));
        info.createrPlayer();
        QVERIFY(info.setPlayer(player.handle()));
        QCOMPARE(info.getChapterInfo().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestBQPlayerClass)
#include "test_BQPlayerClass.moc"
