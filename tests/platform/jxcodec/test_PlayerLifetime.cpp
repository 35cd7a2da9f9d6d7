/*
 * Drives one short clip through fifty open, play and close cycles and ten register and unregister
 * rounds, with a frame callback that reads heap data owned by the test. The test clears a marker
 * in that data and deletes it as soon as the ending call has returned, so a late callback meets a
 * wrong marker or freed memory. The callback also calls back into the player, so a close or an
 * unregistration can coincide with a callback that is using the same handle.
 */
#include <QtTest>

#include <atomic>

#include "tests/platform/jxcodec/PlayerFixture.h"
#include "platform/jxcodec/libJXCodec.h"

// Player handles coming and going while their threads deliver frames: no
// callback after the unregistering call or the close returns, nothing left
// behind (run under AddressSanitizer).
class TestPlayerLifetime : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openPlayCloseCycles();
    void unregisterWhilePlaying();

private:
    struct UserData
    {
        static constexpr uint32_t kAlive = 0x600D;
        uint32_t alive = kAlive;
        void* player = nullptr;
        // Atomic because the callback adds to it while the test thread polls it.
        std::atomic<int> frames{0};
    };
    // Touches its user data and asks the player back, as a view would.
    static unsigned callback(void* frame, void* user)
    {
        auto* data = static_cast<UserData*>(user);
        if (data->alive != UserData::kAlive)
            qFatal("callback on freed user data");
        Player_GetPlayTime(data->player);
        Player_GetVideoWidth(data->player);
        data->frames += Frame_GetVideoWidth(frame) > 0 ? 1 : 0;
        return 1;
    }
    QString clip_;
    QTemporaryDir dir_;
};

void TestPlayerLifetime::initTestCase()
{
    Global_Init(1, 0);
    QVERIFY(dir_.isValid());
    clip_ = dir_.path() + "/short.mp4";
    QVERIFY(PlayerFixture::makeRamp(clip_, 2));
}

void TestPlayerLifetime::openPlayCloseCycles()
{
    int delivered = 0;
    for (int cycle = 0; cycle < 50; ++cycle) {
        void* p = Player_Create(0xFFFFFFFF);
        QVERIFY(Player_OpenEx(p, clip_.toUtf8().constData(), 0, 0, 0, 0));
        auto* processed = new UserData;
        auto* original = new UserData;
        // Must be set before the handlers are registered: the callback hands this pointer to the
        // player from its first call on.
        processed->player = original->player = p;
        Player_SetVideoFrameHandle(p, &callback, processed);
        Player_SetOriginalVideoFrameHandle(p, &callback, original);
        Player_EnableAudioWaveData(p, 1);
        Player_Play(p);
        if (cycle % 3 == 1)
            Player_Seek(p, 1000000);
        PlayerFixture::wait(cycle % 5 == 0 ? 60 : 10);
        unsigned char* wave = Player_GetAudioWaveData(p, 1);
        Player_FreeAudioWaveData(p, wave);
        // Taken in cycles 3, 10, 17 and so on up to 45, with no explicit stop or close. Cycle 10
        // also seeks and has the longer wait.
        if (cycle % 7 == 3) {
            // A shared handle: the last release closes.
            void* shared = Player_AddRef(p);
            Player_Release(p);
            Player_Release(shared);
        } else {
            Player_Stop(p);
            Player_Close(p);
        }
        // Summed over the cycles, since a short one may end before its first frame. The counters
        // have to be read before the delete.
        delivered += processed->frames + original->frames;
        // The callers free their user data right after the close.
        processed->alive = original->alive = 0;
        delete processed;
        delete original;
        // The shared path has already given back both references. Elsewhere the handle outlives
        // the user data, so the close alone must have ended the callbacks.
        if (cycle % 7 != 3)
            Player_Release(p);
    }
    QVERIFY(delivered > 0);
}

void TestPlayerLifetime::unregisterWhilePlaying()
{
    void* p = Player_Create(0xFFFFFFFF);
    QVERIFY(Player_OpenEx(p, clip_.toUtf8().constData(), 0, 0, 0, 0));
    for (int round = 0; round < 10; ++round) {
        auto* data = new UserData;
        data->player = p;
        Player_SetVideoFrameHandle(p, &callback, data);
        Player_Play(p);
        // Proves the callback is live in this round before it is taken away.
        QTRY_VERIFY_WITH_TIMEOUT(data->frames > 0, 2000);
        Player_SetVideoFrameHandle(p, nullptr, nullptr);
        data->alive = 0;
        delete data;
        // Asks for a picture with no handler set, then waits, which gives a stray callback time to
        // show itself.
        Player_ShowVideoFrame(p);
        PlayerFixture::wait(30);
    }
    Player_Stop(p);
    Player_Close(p);
    Player_Release(p);
}

QTEST_GUILESS_MAIN(TestPlayerLifetime)
#include "test_PlayerLifetime.moc"
