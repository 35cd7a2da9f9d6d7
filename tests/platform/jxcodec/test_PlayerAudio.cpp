#include <QtTest>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

#include "PlayerFixture.h"
#include "libJXCodec.h"

// The player's sound without a device: wave records, volume, speed and the
// choice of audio track.
class TestPlayerAudio : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void waveRecords_data();
    void waveRecords();
    void speedKeepsTheSound_data();
    void speedKeepsTheSound();
    void audioTrackChoice();

private:
    QString clip(const QString& name) const { return dir_.path() + "/" + name; }
    static QString fixture(const QString& name) { return qEnvironmentVariable("JX_FIXTURES") + "/" + name; }
    static void* openPlayer(const QString& path);
    // The first wave record within two seconds of playing, or null.
    static unsigned char* waitWave(void* player);

    QTemporaryDir dir_;
};

void* TestPlayerAudio::openPlayer(const QString& path)
{
    void* p = Player_Create(0xFFFFFFFF);
    if (!Player_OpenEx(p, path.toUtf8().constData(), 0, 0, 0, 0)) {
        Player_Release(p);
        return nullptr;
    }
    return p;
}

unsigned char* TestPlayerAudio::waitWave(void* player)
{
    QElapsedTimer t;
    t.start();
    unsigned char* r = nullptr;
    while (!(r = Player_GetAudioWaveData(player, 1)) && t.elapsed() < 2000)
        PlayerFixture::wait(10);
    return r;
}

void TestPlayerAudio::initTestCase()
{
    Global_Init(1, 0);
    QVERIFY(dir_.isValid());
    QVERIFY(PlayerFixture::makeRamp(clip("ramp.mp4"), 3));
    QVERIFY(PlayerFixture::ffmpeg({"-f", "lavfi", "-i", "anullsrc=r=22050:cl=mono", "-t", "3", clip("silence.wav")}));
    QVERIFY(PlayerFixture::ffmpeg(
        {"-f", "lavfi", "-i", "sine=f=440:r=48000:d=3", "-ac", "2", "-c:a", "pcm_s16le", clip("tone.wav")}));
}

void TestPlayerAudio::waveRecords_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("volume");
    QTest::addColumn<uint>("rate");
    QTest::addColumn<bool>("silent");
    QTest::newRow("tone") << "tone.wav" << 100 << 48000u << false;
    QTest::newRow("silence") << "silence.wav" << 100 << 22050u << true;
    QTest::newRow("volume below 0 is 0") << "tone.wav" << -5 << 48000u << true;
    QTest::newRow("video's sound") << "ramp.mp4" << 200 << 44100u << false;
}


void TestPlayerAudio::waveRecords()
{
    QFETCH(QString, file);
    QFETCH(int, volume);
    QFETCH(uint, rate);
    QFETCH(bool, silent);
    void* p = openPlayer(clip(file));
    QVERIFY(p);
    PlayerGuard guard(p);
    QVERIFY(!Player_GetAudioWaveData(p, 1));  // off by default
    QCOMPARE(Player_EnableAudioWaveData(p, 1), 1);
    QCOMPARE(Player_SetAudioVolume(p, volume), 1);
    Player_Play(p);
    // Once the sound runs (the device may take a while to give up), a
    // record covers what played since the last one.
    Player_FreeAudioWaveData(p, waitWave(p));
    PlayerFixture::wait(300);
    unsigned char* r = Player_GetAudioWaveData(p, 1);
    QVERIFY(r);
    auto u32 = [&](int at) {
        uint32_t v;
        std::memcpy(&v, r + at, 4);
        return v;
    };
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r), 4), QByteArray("RIFF"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r) + 8, 4), QByteArray("WAVE"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(r) + 36, 4), QByteArray("data"));
    QCOMPARE(u32(24), rate);
    const uint32_t size = u32(40);
    QCOMPARE(u32(4), 36 + size);
    // About 300 ms.
    QVERIFY2(size >= rate / 10 * 2 && size <= rate * 2, qPrintable(QString::number(size)));
    const auto* samples = reinterpret_cast<const uint16_t*>(r + 44);
    uint16_t peak = 0;
    for (uint32_t i = 0; i < size / 2; ++i)
        peak = std::max(peak, samples[i]);
    if (silent)
        QCOMPARE(peak, uint16_t(0));
    else
        QVERIFY(peak > 1000);
    QCOMPARE(Player_FreeAudioWaveData(p, r), 1);
    Player_Pause(p);
    PlayerFixture::wait(100);
    r = Player_GetAudioWaveData(p, 1);
    Player_FreeAudioWaveData(p, r);
    PlayerFixture::wait(100);
    QVERIFY(!Player_GetAudioWaveData(p, 1));  // nothing plays while paused
}


void TestPlayerAudio::speedKeepsTheSound_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("half") << 50;
    QTest::newRow("double") << 200;
}


void TestPlayerAudio::speedKeepsTheSound()
{
    QFETCH(int, speed);
    void* p = openPlayer(clip("tone.wav"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    Player_ChangeSpeed(p, speed);
    Player_Play(p);
    Player_FreeAudioWaveData(p, waitWave(p));
    QElapsedTimer wall;
    wall.start();
    PlayerFixture::wait(500);
    unsigned char* r = Player_GetAudioWaveData(p, 1);
    QVERIFY(r);
    uint32_t size;
    std::memcpy(&size, r + 40, 4);
    // Samples still play at the device's rate, whatever the speed.
    const double played = size / 2 / 48000.0 * 1000.0;
    QVERIFY2(qAbs(played - wall.elapsed()) < 0.35 * wall.elapsed(), qPrintable(QString::number(played)));
    const auto* samples = reinterpret_cast<const uint16_t*>(r + 44);
    QVERIFY(*std::max_element(samples, samples + size / 2) > 1000);
    Player_FreeAudioWaveData(p, r);
}


void TestPlayerAudio::audioTrackChoice()
{
    void* p = openPlayer(fixture("multi.mkv"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    QCOMPARE(Player_SetAudioIndex(p, 5), 0);
    QCOMPARE(Player_SetAudioIndex(p, 1), 1);
    QCOMPARE(Player_SetSubtlIndex(p, 0), 1);
    QCOMPARE(Player_SetSubtlIndex(p, 3), 0);
    QCOMPARE(Player_SetSubtlIndex(p, -1), 1);
    QCOMPARE(Player_SetSubtlFile(p, fixture("multi.srt").toUtf8().constData()), 1);
    QCOMPARE(Player_SetSubtlFile(p, "/nonexistent.srt"), 0);
    Player_Play(p);
    unsigned char* r = waitWave(p);
    QVERIFY(r);
    uint32_t rate;
    std::memcpy(&rate, r + 24, 4);
    QCOMPARE(rate, 44100u);  // the second track, "Commentaire"
    Player_FreeAudioWaveData(p, r);
    // Switching while playing goes on from where it was.
    const uint64_t before = Player_GetPlayTime(p);
    QCOMPARE(Player_SetAudioIndex(p, 0), 1);
    QCOMPARE(Player_IsRunning(p), 1);
    QVERIFY(Player_GetPlayTime(p) + 100000 >= before);
    r = waitWave(p);
    QVERIFY(r);
    std::memcpy(&rate, r + 24, 4);
    QCOMPARE(rate, 48000u);
    Player_FreeAudioWaveData(p, r);
}


QTEST_GUILESS_MAIN(TestPlayerAudio)
#include "test_PlayerAudio.moc"
