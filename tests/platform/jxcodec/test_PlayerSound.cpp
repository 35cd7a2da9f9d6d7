/*
 * Feeds blocks of a stereo tone through PlayerSound and checks the length, times and loudness of
 * what comes out. Output gathers in a deque whose blocks need not match the input blocks, so the
 * checks add up frames instead of pairing blocks. Process calls are followed by a flush, which
 * hands over sound still held back; restart begins a new timeline.
 */
#include <QtTest>

#include "platform/jxcodec/src/player/PlayerSound.h"

#include <cmath>
#include <deque>

using jx::PlayerSound;
using jx::SoundBlock;

// The preview's sound edits on blocks: nothing lost or moved in time.
class TestPlayerSound : public QObject
{
    Q_OBJECT
private slots:
    void keepsLengthAndTimes_data();
    void keepsLengthAndTimes();
    void restartPlacesTheSoundAgain();
};

namespace {
constexpr int kRate = 48000, kBlock = 1024;

// The phase follows the absolute frame number, so consecutive blocks join without a jump. Both
// channels carry the same sample, with a peak of 4096.
std::vector<int16_t> toneBlock(int64_t firstFrame)
{
    std::vector<int16_t> v(size_t(kBlock) * 2);
    for (int i = 0; i < kBlock; ++i)
        v[size_t(i) * 2] = v[size_t(i) * 2 + 1] =
            int16_t(4096 * std::sin(2 * M_PI * 440 * double(firstFrame + i) / kRate));
    return v;
}

int64_t blockUs(int64_t frame)
{
    // Multiplies before dividing, which keeps the precision, and rounds down: frame 1024 is at
    // 21333 us.
    return frame * 1000000 / kRate;
}
} // namespace

void TestPlayerSound::keepsLengthAndTimes_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("gain");
    QTest::addColumn<bool>("edited");
    QTest::newRow("unedited passes through") << 100 << 0.0 << false;
    QTest::newRow("volume") << 30 << 0.0 << true;
    QTest::newRow("equaliser") << 100 << -12.0 << true;
}

void TestPlayerSound::keepsLengthAndTimes()
{
    QFETCH(int, volume);
    QFETCH(double, gain);
    QFETCH(bool, edited);
    jx::SoundEdits s;
    s.volume = volume;
    // With a gain of 0 the equaliser lists stay empty, so the first row has no edit at all and
    // active() must be false.
    if (gain != 0) {
        s.eqFrequencies = {1000};
        s.eqGains = {gain};
    }
    PlayerSound sound(kRate, 2);
    sound.setSettings(s);
    QCOMPARE(sound.active(), edited);
    std::deque<SoundBlock> out;
    const int64_t start = 3 * kRate; // as after a seek to 3 s
    const int blocks = 40;
    for (int b = 0; b < blocks; ++b) {
        const std::vector<int16_t> in = toneBlock(start + b * kBlock);
        sound.process(in.data(), kBlock, blockUs(start + int64_t(b) * kBlock), out);
    }
    // Without this, sound still inside the effects would be missing from the 40 x 1024 = 40960
    // frames expected below.
    sound.flush(out);
    QVERIFY(!out.empty());
    int64_t frames = 0;
    for (const SoundBlock& b : out) {
        // Each block starts where the sound before it ended.
        QVERIFY2(qAbs(b.ptsUs - blockUs(start + frames)) <= 1, qPrintable(QString::number(b.ptsUs)));
        QCOMPARE(b.samples.size(), size_t(b.frames) * 2);
        frames += b.frames;
    }
    QCOMPARE(frames, int64_t(blocks) * kBlock);
    if (volume != 100) {
        int peak = 0;
        for (const SoundBlock& b : out)
            for (int16_t v : b.samples)
                peak = std::max(peak, std::abs(int(v)));
        // At volume 30 the expected peak is 4096 * 30 / 100 = 1228, so 1169 to 1287 passes.
        QVERIFY2(qAbs(peak - 4096 * volume / 100) < 60, qPrintable(QString::number(peak)));
    }
}

void TestPlayerSound::restartPlacesTheSoundAgain()
{
    jx::SoundEdits s;
    s.volume = 50;
    PlayerSound sound(kRate, 2);
    sound.setSettings(s);
    std::deque<SoundBlock> out;
    std::vector<int16_t> in = toneBlock(0);
    for (int b = 0; b < 4; ++b)
        sound.process(in.data(), kBlock, blockUs(int64_t(b) * kBlock), out);
    // A seek back to 1 s: the next sound is timed from there.
    sound.restart();
    // Drops the output from before the restart, so that front() is the first block of the new
    // timeline. Without the restart, time would run on from 4096 frames, about 85333 us.
    out.clear();
    sound.process(in.data(), kBlock, 1000000, out);
    sound.flush(out);
    QVERIFY(!out.empty());
    QCOMPARE(out.front().ptsUs, int64_t(1000000));
    // The same settings again leave the running effects alone.
    sound.setSettings(s);
    QVERIFY(sound.active());
}

QTEST_GUILESS_MAIN(TestPlayerSound)
#include "test_PlayerSound.moc"
