/*
 * Joins short clips into one output file through the Merger_ functions, then measures the result
 * with ffprobe or the MediaProbe helpers. Mergers from Merger_Create are opened with encode
 * settings and may mix sources, while those from Merger_CreateEx pass packets through and need
 * matching streams. A test opens the merger, adds a task, waits for its end before adding another,
 * then stops, closes and releases. The output is measured after the stop, which finishes the file.
 * Two tests instead stop in the middle of a task and check that this ends it quickly.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include "tests/MediaProbe.h"
#include "platform/jxcodec/libJXCodec.h"

namespace {
constexpr unsigned kH264 = 28, kAac = 0x15002;

// The caller owns the returned config. The tests release it right after Merger_Open and go on
// merging, so a merger must not need it beyond that call.
void* encodeSettings()
{
    void* c = Config_Create();
    Config_SetVideoCodec(c, kH264);
    Config_SetAudioCodec(c, kAac);
    Config_SetVideoCodecMode(c, 2);
    Config_SetVideoProfile(c, 66);
    Config_SetAudioChannels(c, 2);
    Config_SetAudioSampleRate(c, 44100);
    return c;
}

// Adds one task and waits for its end; the result of the add.
bool runTask(void* merger, const QString& source, uint64_t start = 0, uint64_t duration = 0)
{
    void* s = Config_Create();
    // Start and duration are in microseconds: 500000 is half a second. With both left at 0 the
    // whole source is taken.
    const bool added = Merger_AddTask(merger, source.toUtf8().constData(), start, duration, s) == 1;
    Config_Release(s);
    // A refused task never starts, so there is no end to wait for.
    if (added)
        MediaProbe::waitMerger(merger);
    return added;
}
} // namespace

class TestMerger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void losslessMergeOfAClipWithItself();
    void losslessMergeRefusesOtherStreams();
    void encodingMergeScalesToTheFirstSource();
    void taskRangesAndProgress();
    void sourceWithoutSoundKeepsStep();
    void shortTasksInsideTheEncoderDelay();
    void sourceWithoutPictureKeepsStep();
    void cancelledMerge();
    void noReopenAfterATask();
    void stopWhileATaskIsAdded();

private:
    // The directory and its files go when the test object is destroyed. The tests share it, so an
    // output needs a name of its own.
    QTemporaryDir dir_;
    QString out(const QString& name) const { return dir_.filePath(name); }
};

// Qt Test runs this slot before the tests and skips them if a check in it fails.
void TestMerger::initTestCase()
{
    QVERIFY(dir_.isValid());
    Global_Init(1, 0);
}

void TestMerger::losslessMergeOfAClipWithItself()
{
    const QString dst = out("twice.mkv");
    void* m = Merger_CreateEx(0xFFFFFFFF);
    void* s = Config_Create();
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "matroska", s), 1);
    Config_Release(s);
    QCOMPARE(Merger_Start(m), 1);
    QVERIFY(runTask(m, MediaProbe::fixture("clip.mp4")));
    // Ended speaks of the current task, not of the file: it is 1 here and the merger still takes a
    // second clip.
    QCOMPARE(Merger_IsEnded(m), 1);
    QCOMPARE(Merger_GetError(m), 0);
    QVERIFY(runTask(m, MediaProbe::fixture("clip.mp4")));
    QCOMPARE(Merger_IsEnded(m), 1);
    // The end of a task does not count as a stop, so this stays 0 until Merger_Stop is called.
    QCOMPARE(Merger_IsStopped(m), 0);
    QCOMPARE(Merger_Stop(m), 1);
    // The file is finished: nothing more goes in.
    QVERIFY(!runTask(m, MediaProbe::fixture("clip.mp4")));
    QCOMPARE(Merger_Close(m), 1);
    QCOMPARE(Merger_Release(m), 1);

    const double d = MediaProbe::duration(dst);
    QVERIFY2(qAbs(d - 2 * MediaProbe::duration(MediaProbe::fixture("clip.mp4"))) < 0.15,
             qPrintable(QString::number(d)));
    QCOMPARE(MediaProbe::streams(dst).size(), 2);
    // Both halves are the source's own packets.
    QStringList once = MediaProbe::packetHashes(MediaProbe::fixture("clip.mp4"));
    // The expected list goes by stream first, then by copy. If the clip gave 0:a and 1:b, the
    // merged file would have to give 0:a, 0:a, 1:b, 1:b.
    QStringList expected;
    for (const char* stream : {"0:", "1:"})
        for (int copy = 0; copy < 2; ++copy)
            for (const QString& h : once)
                if (h.startsWith(stream))
                    expected << h;
    QCOMPARE(MediaProbe::packetHashes(dst), expected);
}

void TestMerger::losslessMergeRefusesOtherStreams()
{
    const QString dst = out("mismatch.mp4");
    void* m = Merger_CreateEx(0xFFFFFFFF);
    // A null config is accepted for a merge without encoding.
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", nullptr), 1);
    QVERIFY(runTask(m, MediaProbe::fixture("small.mp4")));
    // 160x120 cannot follow 320x240 packets without re-encoding.
    QVERIFY(!runTask(m, MediaProbe::fixture("tiny.mp4")));
    // The refused task must leave the merger in order: the stop still succeeds with the first clip
    // in the file.
    QCOMPARE(Merger_Stop(m), 1);
    Merger_Close(m);
    Merger_Release(m);
}

void TestMerger::encodingMergeScalesToTheFirstSource()
{
    const QString dst = out("scaled.mp4");
    void* m = Merger_Create(0xFFFFFFFF);
    void* s = encodeSettings();
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", s), 1);
    Config_Release(s);
    QCOMPARE(Merger_Start(m), 1);
    QVERIFY(runTask(m, MediaProbe::fixture("small.mp4")));
    QCOMPARE(Merger_GetError(m), 0);
    QVERIFY(runTask(m, MediaProbe::fixture("tiny.mp4")));
    QCOMPARE(Merger_GetError(m), 0);
    QCOMPARE(Merger_Stop(m), 1);
    Merger_Close(m);
    Merger_Release(m);

    const QJsonArray video = MediaProbe::streamsOf(dst, "video");
    QCOMPARE(video.size(), 1);
    // No size is set in the config, so the output keeps the 320x240 of the first source and the
    // 160x120 clip is scaled up to it.
    QCOMPARE(video.at(0).toObject().value("width").toInt(), 320);
    QCOMPARE(video.at(0).toObject().value("height").toInt(), 240);
    QCOMPARE(MediaProbe::streamsOf(dst, "audio").size(), 1);
    const double d = MediaProbe::duration(dst);
    // Two clips of 2 s each make 4 s.
    QVERIFY2(qAbs(d - 4.0) < 0.2, qPrintable(QString::number(d)));
}

void TestMerger::taskRangesAndProgress()
{
    const QString dst = out("ranges.mp4");
    void* m = Merger_Create(0xFFFFFFFF);
    void* s = encodeSettings();
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", s), 1);
    Config_Release(s);
    void* t = Config_Create();
    // Takes 2 s of the clip, beginning 1 s in.
    QCOMPARE(Merger_AddTask(m, MediaProbe::fixture("clip.mp4").toUtf8().constData(), 1000000, 2000000, t), 1);
    uint64_t last = 0;
    // The position is sampled about every 5 ms while the task runs and may stand still but never
    // go back.
    while (!Merger_IsEnded(m)) {
        QVERIFY(Merger_GetPosition(m) >= last);
        last = Merger_GetPosition(m);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    QCOMPARE(Merger_GetTotal(m), uint64_t(2000000));
    // At the end the position must match the total exactly, so a progress display reaches 100
    // percent.
    QCOMPARE(Merger_GetPosition(m), Merger_GetTotal(m));
    QCOMPARE(Merger_AddTask(m, MediaProbe::fixture("clip.mp4").toUtf8().constData(), 0, 1000000, t), 1);
    // The total belongs to the newest task: it drops from 2000000 to 1000000 and does not add up
    // to 3000000.
    QCOMPARE(Merger_GetTotal(m), uint64_t(1000000));
    MediaProbe::waitMerger(m);
    Config_Release(t);
    QCOMPARE(Merger_Stop(m), 1);
    Merger_Close(m);
    Merger_Release(m);
    // The file holds both ranges, 2 s + 1 s.
    const double d = MediaProbe::duration(dst);
    QVERIFY2(qAbs(d - 3.0) < 0.15, qPrintable(QString::number(d)));
}

void TestMerger::sourceWithoutSoundKeepsStep()
{
    // A picture-only second first, then a clip with sound: the sound of the
    // clip must still start where its picture does.
    const QString silent = out("silent.mp4");
    // The silent clip is made on the spot, so ffmpeg must be on the PATH. If it cannot be started,
    // execute returns a negative value and the comparison fails.
    QCOMPARE(QProcess::execute("ffmpeg",
                               {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25", "-t", "1",
                                "-c:v", "libx264", "-pix_fmt", "yuv420p", silent}),
             0);
    const QString dst = out("padded.mkv");
    void* m = Merger_Create(0xFFFFFFFF);
    void* s = encodeSettings();
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "matroska", s), 1);
    Config_Release(s);
    // The order is 2 s with sound, 1 s without, 2 s with sound: 5 s in all, the silent part from 2
    // s to 3 s.
    QVERIFY(runTask(m, MediaProbe::fixture("small.mp4")));
    QVERIFY(runTask(m, silent));
    QCOMPARE(Merger_GetError(m), 0);
    QVERIFY(runTask(m, MediaProbe::fixture("small.mp4")));
    QCOMPARE(Merger_GetError(m), 0);
    QCOMPARE(Merger_Stop(m), 1);
    Merger_Close(m);
    Merger_Release(m);
    // Sound runs through the silent second: no gap for players to close up.
    QProcess p;
    p.start("ffprobe",
            {"-v", "error", "-select_streams", "a", "-show_entries", "packet=pts_time,duration_time", "-of", "csv=p=0",
             dst});
    QVERIFY(p.waitForFinished());
    // Here expected is where the previous packet ended, and a negative value means there is
    // nothing to compare with yet. If a packet ended at 2.0 and the next began at 3.0, the gap
    // would be 1.0 and the test would fail. Overlaps give negative gaps, which qMax drops.
    double expected = -1, worstGap = 0, end = 0;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const double pts = line.section(',', 0, 0).toDouble(), dur = line.section(',', 1, 1).toDouble();
        if (expected >= 0)
            worstGap = qMax(worstGap, pts - expected);
        expected = pts + dur;
        end = expected;
    }
    QVERIFY2(worstGap < 0.05, qPrintable(QString::number(worstGap)));
    // This also catches empty ffprobe output, which would leave worstGap and end at 0 and pass the
    // gap check.
    QVERIFY2(qAbs(end - 5.0) < 0.2, qPrintable(QString::number(end)));
}

void TestMerger::shortTasksInsideTheEncoderDelay()
{
    // Half a second is less than the encoder holds back: still a task done.
    const QString dst = out("short.mp4");
    void* m = Merger_Create(0xFFFFFFFF);
    void* s = encodeSettings();
    // With audio off the output must have no audio stream at all, although the source has sound.
    Config_EnableAudio(s, 0);
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", s), 1);
    Config_Release(s);
    for (int i = 0; i < 3; ++i) {
        // Each task must report its end without an error, even if the encoder has not yet put out
        // all of its frames. The three halves add up to 1.5 s after the stop.
        QVERIFY(runTask(m, MediaProbe::fixture("small.mp4"), 0, 500000));
        QCOMPARE(Merger_GetError(m), 0);
        QCOMPARE(Merger_IsEnded(m), 1);
    }
    QCOMPARE(Merger_Stop(m), 1);
    Merger_Close(m);
    Merger_Release(m);
    QVERIFY2(qAbs(MediaProbe::duration(dst) - 1.5) < 0.1, qPrintable(QString::number(MediaProbe::duration(dst))));
    QCOMPARE(MediaProbe::streamsOf(dst, "audio").size(), 0);
}

void TestMerger::sourceWithoutPictureKeepsStep()
{
    const QString dst = out("black.mp4");
    void* m = Merger_Create(0xFFFFFFFF);
    void* s = encodeSettings();
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", s), 1);
    Config_Release(s);
    QVERIFY(runTask(m, MediaProbe::fixture("small.mp4")));
    QVERIFY(runTask(m, MediaProbe::fixture("tone.wav")));
    QVERIFY(runTask(m, MediaProbe::fixture("small.mp4")));
    QCOMPARE(Merger_GetError(m), 0);
    QCOMPARE(Merger_Stop(m), 1);
    Merger_Close(m);
    Merger_Release(m);
    // 2 s + 3 s of black + 2 s of picture, with the sound alongside.
    for (const char* type : {"video", "audio"}) {
        // The length is read per stream, because the container's length would hide a track that
        // ends early.
        const double d = MediaProbe::streamsOf(dst, type).at(0).toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(d - 7.0) < 0.15, qPrintable(QString("%1 %2").arg(type).arg(d)));
    }
    QProcess p;
    p.start("ffprobe",
            {"-v", "error", "-select_streams", "v", "-count_frames", "-show_entries", "stream=nb_read_frames", "-of",
             "csv=p=0", dst});
    QVERIFY(p.waitForFinished());
    // Decoded frames are counted, so black must be real frames and not one long pause: 7 s at 25 a
    // second is 175, and 172 to 178 pass. Output that is not a number reads as 0 and fails.
    QVERIFY(qAbs(QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt() - 7 * 25) <= 3);
}

void TestMerger::cancelledMerge()
{
    const QString dst = out("cancel.mp4");
    void* m = Merger_Create(0xFFFFFFFF);
    void* s = encodeSettings();
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", s), 1);
    Config_Release(s);
    QCOMPARE(Merger_AddTask(m, MediaProbe::fixture("hd720.mp4").toUtf8().constData(), 0, 0, nullptr), 1);
    // Gives the task time to get under way, so that the stop meets running work.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QElapsedTimer t;
    t.start();
    // The stop comes from another thread than the one that opened the merger. Joining it at once
    // makes the timer cover the whole call.
    std::thread stopper([m] { Merger_Stop(m); });
    stopper.join();
    QVERIFY(t.elapsed() < 1000);
    QCOMPARE(Merger_IsStopped(m), 1);
    // This tells a cancel from a normal finish: stopped is 1, but the task never counts as ended.
    QCOMPARE(Merger_IsEnded(m), 0);
    // Nothing more is taken after a cancel.
    QCOMPARE(Merger_AddTask(m, MediaProbe::fixture("small.mp4").toUtf8().constData(), 0, 0, nullptr), 0);
    QCOMPARE(Merger_Close(m), 1);
    QCOMPARE(Merger_Release(m), 1);
}

void TestMerger::stopWhileATaskIsAdded()
{
    // A stop that meets the add of a task cancels it, never waits it out.
    for (int i = 0; i < 6; ++i) {
        // The stop is delayed by 0, 2, 4, 6, 8 and 10 ms, so it can land before, during or after
        // the add.
        void* m = Merger_Create(0xFFFFFFFF);
        void* s = encodeSettings();
        QCOMPARE(Merger_Open(m, out(QString("addstop%1.mp4").arg(i)).toUtf8().constData(), "mp4", s), 1);
        Config_Release(s);
        QElapsedTimer t;
        t.start();
        std::thread stopper([m, i] {
            std::this_thread::sleep_for(std::chrono::microseconds(i * 2000));
            Merger_Stop(m);
        });
        // The result is left unchecked, since the add may be refused or accepted depending on
        // which thread comes first.
        Merger_AddTask(m, MediaProbe::fixture("hd720.mp4").toUtf8().constData(), 0, 0, nullptr);
        stopper.join();
        // The wait must succeed in either case: a task that got in has to be over soon after the
        // stop.
        QVERIFY(MediaProbe::waitMerger(m, 5000));
        QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(Merger_IsEnded(m), 0);
        QCOMPARE(Merger_Close(m), 1);
        QCOMPARE(Merger_Release(m), 1);
    }
}

void TestMerger::noReopenAfterATask()
{
    const QString dst = out("reopen.mkv");
    void* m = Merger_CreateEx(0xFFFFFFFF);
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "matroska", nullptr), 1);
    // Opening again is allowed as long as no task has been added.
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "matroska", nullptr), 1); // nothing written yet
    QVERIFY(runTask(m, MediaProbe::fixture("small.mp4")));
    // A second open would throw away the first task's output.
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mov", nullptr), 0);
    QCOMPARE(Merger_Stop(m), 1);
    Merger_Close(m);
    Merger_Release(m);
    // The full 2 s must still be there, so the refused open has not touched the file.
    QVERIFY(qAbs(MediaProbe::duration(dst) - 2.0) < 0.15);
}

// Builds a main with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMerger)
#include "test_Merger.moc"
