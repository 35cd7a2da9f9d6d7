/*
 * Drives the player through its C interface and judges the sound by the wave records it returns:
 * WAV images in memory with the sample rate at byte 24, the data size at byte 40 and 16-bit
 * samples from byte 44. The clips are rendered once with ffmpeg into a temporary folder, with
 * sample rates and tones chosen so that a record tells which source it came from. The usual course
 * is to open a player, switch the records on before playing, drop the first record and then
 * measure what a known stretch of time left in the next one. Records belong to the caller and go
 * back through Player_FreeAudioWaveData.
 */
#include <QtTest>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

#include "tests/platform/jxcodec/PlayerFixture.h"
#include "platform/jxcodec/libJXCodec.h"

// The player's sound without a device: wave records, volume, speed, the
// choice of audio track, and the sound edits a conversion applies.
class TestPlayerAudio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void waveRecords_data();
    void waveRecords();
    void speedKeepsTheSound_data();
    void speedKeepsTheSound();
    void audioTrackChoice();
    void soundReadBeforeThePlayIsKept();
    void videoSoundFromItsStart_data();
    void videoSoundFromItsStart();
    void soundEdits_data();
    void soundEdits();
    void editWhilePlaying();
    void rateRetimes();
    void musicFromMemory();

private:
    // The loudest sample of what played over about ms milliseconds.
    static int peakOver(void* player, int ms);
    QString clip(const QString& name) const { return dir_.path() + "/" + name; }
    static QString fixture(const QString& name) { return TestMedia::fixture(name); }
    static void* openPlayer(const QString& path);
    // The first wave record within two seconds of playing, or null.
    static unsigned char* waitWave(void* player);

    // Holds the clips made in initTestCase for the whole run; QTemporaryDir deletes the folder
    // with the test object.
    QTemporaryDir dir_;
};

// Returns an opened player that the caller must close and release, or null. A player whose open
// fails is released here, so the caller has nothing to clean up after a null.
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
    // Polls every 10 ms rather than once, because the first record comes only after the sound has
    // started. The caller owns the record it gets and must free it; after two seconds without one
    // the result is null.
    QElapsedTimer t;
    t.start();
    unsigned char* r = nullptr;
    while (!(r = Player_GetAudioWaveData(player, 1)) && t.elapsed() < 2000)
        PlayerFixture::wait(10);
    return r;
}

// Returns -1 when there is no record or no sample in it, so that a missing sound can't pass for
// silence, which is 0.
int TestPlayerAudio::peakOver(void* player, int ms)
{
    // The record dropped here covers whatever played before the call, so the measured one holds
    // just the next ms milliseconds.
    Player_FreeAudioWaveData(player, waitWave(player));
    PlayerFixture::wait(ms);
    unsigned char* r = Player_GetAudioWaveData(player, 1);
    if (!r)
        return -1;
    uint32_t size;
    // The size field is copied out, as the record is a plain byte pointer with no promise of
    // alignment for a 32-bit read.
    std::memcpy(&size, r + 40, 4);
    // The samples are read as unsigned, so a value with the top bit set would count as more than
    // 32767. The upper bounds in soundEdits_data can be met only by records without such values.
    const auto* samples = reinterpret_cast<const uint16_t*>(r + 44);
    // An empty range must not reach max_element: it would return the end, and reading that is out
    // of bounds.
    const int peak = size >= 2 ? *std::max_element(samples, samples + size / 2) : -1;
    Player_FreeAudioWaveData(player, r);
    return peak;
}

// Qt Test runs this first and skips the test functions if a check here fails, so they can take the
// clips for granted.
void TestPlayerAudio::initTestCase()
{
    Global_Init(1, 0);
    QVERIFY(dir_.isValid());
    QVERIFY(PlayerFixture::makeRamp(clip("ramp.mp4"), 3));
    // The silence has a rate of its own, 22050, which lets waveRecords check that the rate in a
    // record follows the source.
    QVERIFY(PlayerFixture::ffmpeg({"-f", "lavfi", "-i", "anullsrc=r=22050:cl=mono", "-t", "3", clip("silence.wav")}));
    QVERIFY(PlayerFixture::ffmpeg(
        {"-f", "lavfi", "-i", "sine=f=440:r=48000:d=3", "-ac", "2", "-c:a", "pcm_s16le", clip("tone.wav")}));
    // Ten seconds long, so that the waits in soundReadBeforeThePlayIsKept don't run into the end.
    QVERIFY(PlayerFixture::ffmpeg(
        {"-f", "lavfi", "-i", "sine=f=440:r=48000:d=10", "-ac", "2", "-c:a", "aac", clip("tone48.m4a")}));
    // A video whose sound is a tone for its first 0.3 s only, then silence.
    QVERIFY(PlayerFixture::ffmpeg({"-f",        "lavfi",
                                   "-i",        "testsrc2=size=640x360:rate=25:duration=6",
                                   "-f",        "lavfi",
                                   "-i",        "aevalsrc=0.5*sin(2*PI*440*t)*lt(t\\,0.3):s=48000:d=6",
                                   "-c:v",      "libx264",
                                   "-preset",   "veryfast",
                                   "-bf",       "3",
                                   "-g",        "50",
                                   "-c:a",      "aac",
                                   "-ac",       "2",
                                   "-shortest", clip("burst.mp4")}));
}

// The rate is the one each clip was made with, and silent means that every sample must be exactly
// 0, not merely quiet.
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

// Checks the header fields and the amount of sound in a record, then that a paused player stops
// producing them.
void TestPlayerAudio::waveRecords()
{
    QFETCH(QString, file);
    QFETCH(int, volume);
    QFETCH(uint, rate);
    QFETCH(bool, silent);
    void* p = openPlayer(clip(file));
    QVERIFY(p);
    PlayerGuard guard(p);
    QVERIFY(!Player_GetAudioWaveData(p, 1)); // off by default
    QCOMPARE(Player_EnableAudioWaveData(p, 1), 1);
    QCOMPARE(Player_SetAudioVolume(p, volume), 1);
    Player_Play(p);
    // Once the sound runs (the device may take a while to give up), a
    // record covers what played since the last one.
    Player_FreeAudioWaveData(p, waitWave(p));
    PlayerFixture::wait(300);
    unsigned char* r = Player_GetAudioWaveData(p, 1);
    QVERIFY(r);
    // Reads a 32-bit header field at a byte offset. WAV fields are little-endian and the bytes are
    // copied unchanged, so this relies on a little-endian host.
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
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header plus the data, less 8, is
    // 36 plus the data.
    QCOMPARE(u32(4), 36 + size);
    // About 300 ms.
    QVERIFY2(size >= rate / 10 * 2 && size <= rate * 2, qPrintable(QString::number(size)));
    // Starting the peak at 0 keeps the loop valid for a record without samples.
    const auto* samples = reinterpret_cast<const uint16_t*>(r + 44);
    uint16_t peak = 0;
    for (uint32_t i = 0; i < size / 2; ++i)
        peak = std::max(peak, samples[i]);
    if (silent)
        QCOMPARE(peak, uint16_t(0));
    else
        QVERIFY(peak > 1000);
    QCOMPARE(Player_FreeAudioWaveData(p, r), 1);
    // The first record after the pause may still hold sound played before it, so it is fetched and
    // dropped. Only the second 100 ms must yield nothing.
    Player_Pause(p);
    PlayerFixture::wait(100);
    r = Player_GetAudioWaveData(p, 1);
    Player_FreeAudioWaveData(p, r);
    PlayerFixture::wait(100);
    QVERIFY(!Player_GetAudioWaveData(p, 1)); // nothing plays while paused
}

void TestPlayerAudio::speedKeepsTheSound_data()
{
    QTest::addColumn<int>("speed");
    QTest::newRow("half") << 50;
    QTest::newRow("double") << 200;
}

// A speed change must alter how fast the source is consumed, not how many samples reach the output
// per second.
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
    // Started right after the first record is dropped, so that the clock and the next record cover
    // the same stretch.
    QElapsedTimer wall;
    wall.start();
    PlayerFixture::wait(500);
    unsigned char* r = Player_GetAudioWaveData(p, 1);
    QVERIFY(r);
    uint32_t size;
    // Two bytes make one sample and the record counts as mono, although the clip is stereo: a size
    // of 48000 is 24000 samples, or 500 ms.
    std::memcpy(&size, r + 40, 4);
    // Samples still play at the device's rate, whatever the speed.
    const double played = size / 2 / 48000.0 * 1000.0;
    // At 500 ms the tolerance is 175 ms. A sample count that followed the speed would be 250 or
    // 1000 ms, and both fall outside.
    QVERIFY2(qAbs(played - wall.elapsed()) < 0.35 * wall.elapsed(), qPrintable(QString::number(played)));
    const auto* samples = reinterpret_cast<const uint16_t*>(r + 44);
    QVERIFY(*std::max_element(samples, samples + size / 2) > 1000);
    Player_FreeAudioWaveData(p, r);
}

// The two audio tracks differ in sample rate, so the rate in a record shows which one is playing.
void TestPlayerAudio::audioTrackChoice()
{
    void* p = openPlayer(fixture("multi.mkv"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    // An index outside the tracks is refused with 0. For subtitles -1 is accepted, while 3 is
    // refused.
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
    QCOMPARE(rate, 44100u); // the second track, "Commentaire"
    Player_FreeAudioWaveData(p, r);
    // Switching while playing goes on from where it was.
    const uint64_t before = Player_GetPlayTime(p);
    // The time may step back by up to 100000 µs (0.1 s) through the switch. The margin is added on
    // the left because the times are unsigned and a subtraction could wrap.
    QCOMPARE(Player_SetAudioIndex(p, 0), 1);
    QCOMPARE(Player_IsRunning(p), 1);
    QVERIFY(Player_GetPlayTime(p) + 100000 >= before);
    r = waitWave(p);
    QVERIFY(r);
    std::memcpy(&rate, r + 24, 4);
    QCOMPARE(rate, 48000u);
    Player_FreeAudioWaveData(p, r);
}

void TestPlayerAudio::soundReadBeforeThePlayIsKept()
{
    // An audio-only source opened a while before its play, as the player
    // window does when it looks up the cover and the tracks with a media
    // handle of its own in between: the sound starts from the beginning.
    void* p = openPlayer(clip("tone48.m4a"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    // A second handle on the same file is opened and released between the player's open and its
    // play, which must not disturb the sound already read.
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, clip("tone48.m4a").toUtf8().constData()), 1);
    QCOMPARE(Info_Release(info), 1);
    PlayerFixture::wait(500);
    QCOMPARE(Player_Play(p), 1);
    unsigned char* r = waitWave(p);
    QVERIFY2(r, "no wave record within two seconds of playing");
    uint32_t rate;
    std::memcpy(&rate, r + 24, 4);
    QCOMPARE(rate, 48000u);
    Player_FreeAudioWaveData(p, r);
    // The records go on, and they carry the tone.
    int records = 0;
    uint16_t peak = 0;
    // Ten polls of 100 ms need only five records, which leaves room for uneven delivery; a poll
    // that finds none is passed over.
    for (int i = 0; i < 10; ++i) {
        PlayerFixture::wait(100);
        if (unsigned char* w = Player_GetAudioWaveData(p, 1)) {
            ++records;
            uint32_t size;
            std::memcpy(&size, w + 40, 4);
            const auto* samples = reinterpret_cast<const uint16_t*>(w + 44);
            for (uint32_t k = 0; k < size / 2; ++k)
                peak = std::max(peak, samples[k]);
            Player_FreeAudioWaveData(p, w);
        }
    }
    QVERIFY2(records >= 5, qPrintable(QString::number(records)));
    QVERIFY(peak > 1000);
    // The position is in microseconds, so this is 5 s: well above the time spent here, yet below
    // the 10 s of the clip.
    QVERIFY(Player_GetPlayTime(p) < 5000000);
}

void TestPlayerAudio::videoSoundFromItsStart_data()
{
    QTest::addColumn<int>("pause"); // ms between the open and the play
    QTest::newRow("play at once") << 0;
    QTest::newRow("play after a while") << 700;
}

// The sound read while the first picture is decoded, and until the play,
// is kept: the wave records begin with the sound's first samples.
void TestPlayerAudio::videoSoundFromItsStart()
{
    QFETCH(int, pause);
    void* p = openPlayer(clip("burst.mp4"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    if (pause)
        PlayerFixture::wait(pause);
    QCOMPARE(Player_Play(p), 1);
    // Here the first record is kept, unlike in the other tests, because the beginning is what
    // counts. The records follow one another without overlap, so joining them gives the sound from
    // its first sample.
    std::vector<uint16_t> played;
    uint32_t rate = 0;
    QElapsedTimer t;
    t.start();
    // 48000 samples are one second; the 5 s limit ends the loop if the sound stalls.
    while (played.size() < 48000 && t.elapsed() < 5000) {
        if (unsigned char* w = Player_GetAudioWaveData(p, 1)) {
            uint32_t size;
            std::memcpy(&size, w + 40, 4);
            std::memcpy(&rate, w + 24, 4);
            const auto* samples = reinterpret_cast<const uint16_t*>(w + 44);
            // The samples are copied, so the record can be freed at once.
            played.insert(played.end(), samples, samples + size / 2);
            Player_FreeAudioWaveData(p, w);
        }
        PlayerFixture::wait(20);
    }
    QCOMPARE(rate, 48000u);
    // Must come before the peaks below: they read fixed ranges up to sample 48000, and a failed
    // check leaves the function.
    QVERIFY2(played.size() >= 48000, qPrintable(QString::number(played.size())));
    // Loud within the first tenth of a second, quiet after the burst.
    const uint16_t early = *std::max_element(played.begin(), played.begin() + 4800);
    // The burst ends at 0.3 s, sample 14400. The early range is the first 4800 samples (0.1 s),
    // and this one runs from 24000 to 48000 (0.5 to 1 s), clear of the burst's end.
    const uint16_t late = *std::max_element(played.begin() + 24000, played.begin() + 48000);
    // Used just for the failure message: at 48 samples a millisecond, the distance from the start
    // gives the delay of the sound.
    const auto loud = std::find_if(played.begin(), played.end(), [](uint16_t v) { return v > 10000; });
    QVERIFY2(early > 10000,
             qPrintable(QString("the first 0.1 s peaks at %1; the first loud sample at %2 ms")
                            .arg(early)
                            .arg(double(loud - played.begin()) / 48)));
    QVERIFY2(late < 1000, qPrintable(QString("0.5 to 1 s peaks at %1").arg(late)));
}

// The bounds follow from the plain level of 5792. Volume 50 halves it to 2896; a gain of 6 dB is a
// factor of about 2 and gives some 11560; -40 dB is a hundredth, about 58. For music the level is
// 8192, and 4096 at volume 50. A show start of 60000000 µs is 60 s, far beyond the 3 s clip.
void TestPlayerAudio::soundEdits_data()
{
    // In the wave records (peaks doubled) the stereo tone plays as 5792 (an
    // eighth of full scale, spread over two channels); mixed down into the
    // mono silence it is 8192 again.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("eqGain"); // at 440 Hz; 0 none
    QTest::addColumn<bool>("music");    // the tone as background music
    QTest::addColumn<qulonglong>("musicShowStart");
    QTest::addColumn<int>("musicWeight");
    QTest::addColumn<int>("minPeak");
    QTest::addColumn<int>("maxPeak");
    QTest::newRow("unedited") << "tone.wav" << 100 << 0.0 << false << 0ull << 50 << 5400 << 6200;
    QTest::newRow("volume 50") << "tone.wav" << 50 << 0.0 << false << 0ull << 50 << 2700 << 3100;
    QTest::newRow("equaliser cuts the tone") << "tone.wav" << 100 << -40.0 << false << 0ull << 50 << 0 << 400;
    QTest::newRow("equaliser lifts the tone") << "tone.wav" << 100 << 6.0 << false << 0ull << 50 << 10500 << 12500;
    QTest::newRow("music over silence") << "silence.wav" << 100 << 0.0 << true << 0ull << 50 << 7500 << 9000;
    QTest::newRow("music weight 0") << "silence.wav" << 100 << 0.0 << true << 0ull << 0 << 0 << 0;
    QTest::newRow("music not yet shown") << "silence.wav" << 100 << 0.0 << true << 60000000ull << 50 << 0 << 0;
    QTest::newRow("music and volume") << "silence.wav" << 50 << 0.0 << true << 0ull << 50 << 3700 << 4500;
}

void TestPlayerAudio::soundEdits()
{
    QFETCH(QString, file);
    QFETCH(int, volume);
    QFETCH(double, eqGain);
    QFETCH(bool, music);
    QFETCH(qulonglong, musicShowStart);
    QFETCH(int, musicWeight);
    QFETCH(int, minPeak);
    QFETCH(int, maxPeak);
    void* p = openPlayer(clip(file));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    QCOMPARE(Player_SetAudioVolume(p, volume), 1);
    // Without a gain the equaliser isn't set at all, so those rows also cover the path without
    // one.
    if (eqGain != 0) {
        const double frequency = 440, gain = eqGain;
        QCOMPARE(Player_SetAudioEqualize(p, &frequency, &gain, 1), 1);
    }
    if (music) {
        // The music settings are grouped so that they take effect together; the index comes first,
        // as it selects which background the later calls set.
        Player_BeginSettings(p);
        QCOMPARE(Player_SetAudioBackgroundIndex(p, 0), 1);
        QCOMPARE(Player_SetAudioBackgroundFile(p, clip("tone.wav").toUtf8().constData()), 1);
        QCOMPARE(Player_SetAudioBackgroundWeight(p, musicWeight), 1);
        // The source is silent in these rows, so the peak is the music's alone. Halved once, 8192
        // gives the expected 4096; if the player's volume also scaled the music, it would drop to
        // 2048 and fail.
        QCOMPARE(Player_SetAudioBackgroundVolume(p, volume), 1);
        // The end of 0 stands for no end: the rows that start at 0 still expect to hear the music.
        QCOMPARE(Player_SetAudioBackgroundShowTime(p, musicShowStart, 0), 1);
        Player_EndSettings(p);
    }
    Player_Play(p);
    const int peak = peakOver(p, 400);
    QVERIFY2(peak >= minPeak && peak <= maxPeak, qPrintable(QString::number(peak)));
}

void TestPlayerAudio::editWhilePlaying()
{
    void* p = openPlayer(clip("tone.wav"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    Player_Play(p);
    QVERIFY(peakOver(p, 200) > 5000);
    // Takes effect within the sound already queued for the device.
    Player_SetAudioVolume(p, 0);
    // Lets the sound queued before the change play out. peakOver then drops the record that covers
    // it, so the check for exactly 0 sees only new sound.
    PlayerFixture::wait(400);
    QCOMPARE(peakOver(p, 300), 0);
    // Silent music at full weight, added mid-play, fades the source out.
    Player_BeginSettings(p);
    Player_SetAudioVolume(p, 100);
    Player_SetAudioBackgroundFile(p, clip("silence.wav").toUtf8().constData());
    Player_SetAudioBackgroundWeight(p, 100);
    Player_EndSettings(p);
    PlayerFixture::wait(400);
    QCOMPARE(peakOver(p, 300), 0);
    // A seek starts the effects over at the new place.
    QCOMPARE(Player_Seek(p, 500000), 1);
    QCOMPARE(peakOver(p, 300), 0);
    Player_SetAudioBackgroundWeight(p, 50);
    PlayerFixture::wait(400);
    // At weight 50 the source is back at its plain level of about 5792.
    QVERIFY(peakOver(p, 300) > 5000);
}

void TestPlayerAudio::rateRetimes()
{
    // The edited rate plays the preview as long as the output will last.
    void* p = openPlayer(clip("ramp.mp4"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    QCOMPARE(Player_SetAudioRate(p, 200), 1);
    Player_Play(p);
    Player_FreeAudioWaveData(p, waitWave(p));
    // Taken once sound has arrived, so the start-up delay doesn't count against the rate.
    const uint64_t from = Player_GetPlayTime(p);
    QElapsedTimer wall;
    wall.start();
    PlayerFixture::wait(800);
    const double advanced = double(Player_GetPlayTime(p) - from) / 1000.0;
    // Rate 200 means twice the pace: 800 ms on the clock should move the position by 1600 ms, give
    // or take 320. The position is in microseconds, hence the division by 1000 above.
    const double expected = 2.0 * wall.elapsed();
    QVERIFY2(qAbs(advanced - expected) < 0.2 * expected, qPrintable(QString::number(advanced)));
    // The sound keeps playing at the device's pace, not muted.
    unsigned char* r = Player_GetAudioWaveData(p, 1);
    QVERIFY(r);
    Player_FreeAudioWaveData(p, r);
    QCOMPARE(Player_SetAudioRate(p, 100), 1);
    // Read after the rate is set back, so only time at the normal pace is measured. The difference
    // is unsigned: a position that moved backwards would wrap to a huge number and fail.
    const uint64_t back = Player_GetPlayTime(p);
    wall.restart();
    PlayerFixture::wait(500);
    const double normal = double(Player_GetPlayTime(p) - back) / 1000.0;
    QVERIFY2(qAbs(normal - wall.elapsed()) < 0.2 * wall.elapsed(), qPrintable(QString::number(normal)));
}

void TestPlayerAudio::musicFromMemory()
{
    void* p = openPlayer(clip("silence.wav"));
    QVERIFY(p);
    PlayerGuard guard(p);
    Player_EnableAudioWaveData(p, 1);
    QFile f(clip("tone.wav"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Used here to wrap the bytes of a sound file in a stream handle, which is what the background
    // setting takes.
    void* stream = Info_GetCoverImage(bytes.constData(), unsigned(bytes.size()), 0);
    QVERIFY(stream);
    QCOMPARE(Player_SetAudioBackgroundStream(p, stream), 1);
    QCOMPARE(Info_FreeCoverImage(stream), 1); // the player keeps its own copy
    // A plain zeroed buffer instead of a stream handle must be refused with 0, and the stream set
    // before must stay in place, as the peak below shows.
    int notAStream[4] = {0, 0, 0, 0};
    QCOMPARE(Player_SetAudioBackgroundStream(p, notAStream), 0);
    QCOMPARE(Player_SetAudioBackgroundTrack(p, notAStream), 0);
    Player_Play(p);
    // The same lower bound as for music over silence in soundEdits_data; no weight is set here, so
    // it also fixes the default mix.
    QVERIFY(peakOver(p, 300) > 7500);
    // The private copy is gone once no setting holds it.
    const QStringList copies = QDir::temp().entryList({"jx-copy-*"});
    QCOMPARE(copies.size(), 1);
    // A null stream takes the music away, and the silent source is all that remains.
    QCOMPARE(Player_SetAudioBackgroundStream(p, nullptr), 1);
    PlayerFixture::wait(400);
    QCOMPARE(peakOver(p, 300), 0);
    // The copy may be removed a little after the setting changes, so the folder is polled for up
    // to 2 s.
    QTRY_VERIFY_WITH_TIMEOUT(QDir::temp().entryList({"jx-copy-*"}).isEmpty(), 2000);
}

QTEST_GUILESS_MAIN(TestPlayerAudio)
#include "test_PlayerAudio.moc"
