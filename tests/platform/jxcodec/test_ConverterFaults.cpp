/*
 * Builds small media sources with ffmpeg or byte by byte, runs them through the library's C
 * interface, and checks the result codes, the written files and what the library logs. Most tests
 * go through convert(), which opens, starts, waits, reads the outcome into a Run and tears the
 * converter down again; tests of a blocking open call the interface themselves from a second
 * thread. initTestCase() has to succeed first, since it makes the sources that many tests share in
 * one temporary folder and routes FFmpeg's log into g_log. init() empties that log before a test
 * row, so the counts that said() gives belong to the row at hand.
 */
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <chrono>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

#include "tests/MediaProbe.h"
#include "platform/jxcodec/libJXCodec.h"

// Conversions driven with damaged, odd and hostile sources and with
// faults from outside: each case is a file made here.
namespace {
// Codec ids in the form that Config_SetVideoCodec and Config_SetAudioCodec take.
constexpr unsigned kH264 = 28, kAac = 0x15002;

// Gives a fresh settings object that the caller owns. A test may change single values before
// handing it to convert(), which releases it; tests that open a converter themselves release it on
// their own.
void* h264Aac()
{
    void* c = Config_Create();
    Config_EnableVideo(c, 1);
    Config_EnableAudio(c, 1);
    Config_SetVideoCodec(c, kH264);
    Config_SetAudioCodec(c, kAac);
    Config_SetAudioChannels(c, 2);
    Config_SetAudioSampleRate(c, 44100);
    Config_SetVideoValue10(c, 50);
    Config_SetAudioValue19(c, 50);
    return c;
}

// Outcome of one conversion. The defaults are those of a run that never started: error is -1, so a
// failed open or start cannot pass for the 0 that the tests take as success. Position and total
// are both 0 then and would compare equal, which is why opened and ended are checked before them.
// Both count microseconds.
struct Run
{
    bool opened = false, ended = false;
    int error = -1;
    uint64_t position = 0, total = 0;
};

// Runs one conversion from creation to release and blocks until it ends or the wait runs out. It
// takes over the settings: they are released whatever the open returned, so a caller must pass a
// new object per call and not touch it afterwards. The started callback runs on the calling
// thread, once, and just when the start succeeded.
Run convert(bool lossless, const QString& src, const QString& dst, const char* format, void* settings,
            bool disc = false, const std::function<void()>& started = {})
{
    Run r;
    void* conv = lossless ? Converter_CreateEx(0xFFFFFFFF) : Converter_Create(0xFFFFFFFF);
    // Named variables keep the UTF-8 bytes alive for the whole function; pointers into temporaries
    // would dangle after the statement that made them.
    const QByteArray s = src.toUtf8(), d = dst.toUtf8();
    r.opened = (disc ? Converter_OpenEx(conv, s.constData(), d.constData(), format, settings)
                     : Converter_Open(conv, s.constData(), d.constData(), format, settings)) == 1;
    // Released before the start, so the conversion has to run without the caller's settings
    // object.
    Config_Release(settings);
    if (r.opened && Converter_Start(conv)) {
        if (started)
            started();
        MediaProbe::waitConverter(conv, 120000);
        // The outcome is read before Converter_Stop, so that ended tells whether the conversion
        // finished by itself and not what stopping it brought about.
        r.ended = Converter_GetValueA(conv) == 1;
        r.error = Converter_GetError(conv);
        r.position = Converter_GetValueB(conv);
        r.total = Converter_GetValueF(conv);
    }
    // Reached on every path, also after a refused open or start, so the converter is released in
    // each case.
    Converter_Stop(conv);
    Converter_Close(conv);
    Converter_Release(conv);
    return r;
}

// Has ffprobe decode the first video stream and count its pictures, so that pictures which are
// stored but do not decode are not counted from a header. Gives -1 when ffprobe prints nothing, as
// for a file without video, which keeps that apart from a count of 0.
int frameCount(const QString& path)
{
    const QString n = TestMedia::ffprobeText(
        path, {"-count_frames", "-select_streams", "v:0", "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0"});
    // A TS lists its program's streams first; csv lines may end in a comma.
    const QString first = n.split('\n', Qt::SkipEmptyParts).value(0).section(',', 0, 0).trimmed();
    return first.isEmpty() ? -1 : first.toInt();
}

// For the calls where success is all that matters. Tests that also want ffmpeg's error text call
// TestMedia::ffmpeg directly.
bool ffmpeg(const QStringList& args)
{
    return TestMedia::ffmpeg(args, nullptr, nullptr, 120000);
}

// What the library says on FFmpeg's log while a test runs.
std::mutex g_logLock;
// Guarded by g_logLock, because FFmpeg calls the log callback from whichever thread has something
// to say, decoder and muxer threads included.
QStringList g_log;
// FFmpeg's levels grow with verbosity, so the comparison drops the verbose and debug messages and
// keeps information, warnings and errors.
void collect(void*, int level, const char* format, va_list args)
{
    if (level > AV_LOG_INFO)
        return;
    // A longer message is cut to 2047 characters and still terminated. The text is formatted
    // before the lock is taken, so threads wait for one another just for the append.
    char line[2048];
    std::vsnprintf(line, sizeof line, format, args);
    std::lock_guard<std::mutex> lock(g_logLock);
    g_log << QString::fromUtf8(line).trimmed();
}
// Picks the library's own lines by their prefix, so FFmpeg's messages about the same file do not
// count. The tests compare the number of hits to check that something is said exactly once, or not
// at all.
QStringList said(const QString& part)
{
    std::lock_guard<std::mutex> lock(g_logLock);
    QStringList hits;
    for (const QString& l : g_log)
        if (l.startsWith("libJXCodec:") && l.contains(part))
            hits << l;
    return hits;
}

// Flips every byte of a few short runs in the middle of a file.
bool damage(const QString& path, std::initializer_list<double> where, int length)
{
    // Each entry of where is a share of the file's size: with 100000 bytes, 0.3 and a length of
    // 64, the bytes 30000 to 30063 are flipped. A run has to end inside the file, so at 0.65 with
    // 64 bytes the file needs at least 183. Runs must not overlap either, because flipping a byte
    // twice restores it.
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray all = f.readAll();
    for (double w : where)
        for (int i = 0; i < length; ++i)
            all[int(all.size() * w) + i] = char(~all[int(all.size() * w) + i]);
    // Reading everything left the position at the end; without the seek the changed bytes would be
    // appended and the original ones kept in front of them.
    f.seek(0);
    return f.write(all) == all.size();
}

// Copies the leading share of a file: 0.3 of 1000 bytes keeps the first 300. A share that leaves
// no bytes counts as a failure, since the write then returns 0.
bool truncateTo(const QString& from, const QString& to, double share)
{
    QFile f(from);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = f.readAll();
    QFile o(to);
    return o.open(QIODevice::WriteOnly) && o.write(all.left(int(all.size() * share))) > 0;
}

// The bitwise CRC-32 that PNG puts at the end of a chunk, lowest bit first. Empty input gives 0,
// as the start value is just inverted back.
quint32 crc32(const QByteArray& data)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data) {
        // The cast stops a char of 0x80 or above from being sign-extended, which would disturb the
        // upper 24 bits of the sum.
        c ^= quint8(ch);
        // 0u - (c & 1u) is a mask: all ones when the lowest bit is set, zero otherwise, so the
        // polynomial is applied without a branch. For c = 1 the step gives 0xEDB88320, for c = 2
        // it gives 1.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Lays out one chunk as length, type, body and checksum. The length counts the body alone, while
// the checksum covers type and body but not the length. An empty body, as for IEND, still makes a
// chunk of 12 bytes.
QByteArray pngChunk(const char* type, const QByteArray& body)
{
    QByteArray c;
    // QDataStream writes integers with the high byte first by default, which is the order PNG asks
    // for. The type and body are appended to the array directly, because streaming a QByteArray
    // would put a length of its own in front.
    QDataStream s(&c, QIODevice::WriteOnly);
    s << quint32(body.size());
    const QByteArray typed = QByteArray(type) + body;
    c += typed;
    QByteArray crc;
    QDataStream cs(&crc, QIODevice::WriteOnly);
    cs << crc32(typed);
    return c + crc;
}

// A PNG of a few hundred bytes whose header declares width x height.
QByteArray declaredPng(quint32 width, quint32 height)
{
    QByteArray ihdr;
    QDataStream s(&ihdr, QIODevice::WriteOnly);
    // After the two sizes come 8 bits per sample, colour type 2 (RGB), and zeros for compression,
    // filter and interlacing: 13 bytes in all, the fixed length of an IHDR body.
    s << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    // Two rows of grey, zlib-compressed (qCompress puts a length first).
    const QByteArray rows = QByteArray(1 + 3 * 16, char(0x80));
    // The data unpacks to 49 bytes whatever size the header declares, so the file stays tiny. The
    // checksums are right, so a reader cannot turn the picture down for a damaged chunk and has to
    // deal with the declared size.
    const QByteArray idat = qCompress(rows).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) + pngChunk("IEND", {});
}

// Highest resident memory of the process so far, in kilobytes on Linux. The value does not fall
// again, so the difference of two calls is how far the peak rose in between, and 0 when the use
// stayed under an earlier peak.
long peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}
} // namespace

// A slot whose name ends in _data fills the table for the test of the same name, which then runs
// once per row. All rows share one folder, so they need file names of their own wherever a
// leftover would disturb them; sources that are costly to make are instead looked up first and
// reused by later rows.
class TestConverterFaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void fifoOpenEnds_data();
    void fifoOpenEnds();
    void fifoMusicIsLeftOut();
    void lastPictureIsKept_data();
    void lastPictureIsKept();
    void shortReadFails_data();
    void shortReadFails();
    void shorterPictureAloneIsWhole();
    void slowPicturesAreWhole_data();
    void slowPicturesAreWhole();
    void estimatedLengthIsTheRealEnd_data();
    void estimatedLengthIsTheRealEnd();
    void everyPictureOnceInOrder_data();
    void everyPictureOnceInOrder();
    void copyToAviKeepsThePictures_data();
    void copyToAviKeepsThePictures();
    void tinyOrSizelessPicturesConvert_data();
    void tinyOrSizelessPicturesConvert();
    void stalledSoundTimesAreMovedOn_data();
    void stalledSoundTimesAreMovedOn();
    void damagedPacketsAreSkipped_data();
    void damagedPacketsAreSkipped();
    void removedOutputFolderFails();
    void copyKeepsTheContainersAspect_data();
    void copyKeepsTheContainersAspect();
    void sourceOpensNothingBesideIt();
    void nestedListsAreRefused_data();
    void nestedListsAreRefused();
    void imageNameIsOneFile();
    void hugeDeclaredPictureIsRefusedCheaply();
    void thumbnailOfAnOddAspectIsClamped();
    void dvdTitleCopyIsAProgramStream();
    void breakSparesProbesAndPreviews();
    void failedOpensSayWhy_data();
    void failedOpensSayWhy();

private:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Holds the sources and the outputs of the whole run, and deletes them together with itself.
    QTemporaryDir dir_;
};

void TestConverterFaults::initTestCase()
{
    // A failed check in this function keeps QtTest from running the tests at all, so they can use
    // the shared sources without checking that these exist.
    QVERIFY(dir_.isValid());
    Global_Init(0, 0);
    // Takes the place of FFmpeg's default callback, so its messages are gathered in g_log and no
    // longer printed to the error output.
    av_log_set_callback(&collect);
    // 75 pictures (3 s at 25 fps) with sound.
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=3", "-f", "lavfi", "-i", "sine=d=3", "-c:v",
                    "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest", path("75.mp4")}));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=1", "-frames:v", "1", path("one.png")}));
    QVERIFY(ffmpeg(
        {"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=1", "-frames:v", "1", "-c:v", "libx264", path("one.mp4")}));
    // 10 s sources to cut short.
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=10", "-f", "lavfi", "-i", "sine=d=10", "-c:v",
                    "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest", path("ten.mkv")}));
    // The realtime settings trade quality for a quick encode; the tests care about the container
    // and its declared length, not about the picture.
    QVERIFY(
        ffmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=10", "-f", "lavfi", "-i", "sine=d=10", "-c:v", "libvpx",
                "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus", "-shortest", path("ten.webm")}));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=d=10", "-c:a", "libmp3lame", path("ten.mp3")}));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=d=3", "-c:a", "aac", path("three.m4a")}));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:r=25:d=3", "-f", "lavfi", "-i", "sine=d=3", "-c:v",
                    "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest", path("three.mov")}));
}

void TestConverterFaults::init()
{
    // Locked like every other access, as a thread of the library may still be logging.
    std::lock_guard<std::mutex> lock(g_logLock);
    g_log.clear();
}

// ---- Opening ----

void TestConverterFaults::fifoOpenEnds_data()
{
    // The way the blocked open is brought to its end. The timeout has a second row for the
    // lossless converter, which is created by another call.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("lossless");
    QTest::newRow("Converter_Stop") << "stop" << false;
    QTest::newRow("Global_SetBreak") << "break" << false;
    QTest::newRow("block timeout") << "timeout" << false;
    QTest::newRow("block timeout, lossless") << "timeout" << true;
}

// Background music read from a FIFO nobody writes is left out: the
// conversion neither waits for it nor fails.
void TestConverterFaults::fifoMusicIsLeftOut()
{
    // Opening a FIFO for reading normally blocks until a writer comes, and here none does. A
    // library that opened the music without looking at what kind of file it is would hang at this
    // point.
    const QString fifo = path("music.fifo");
    QCOMPARE(mkfifo(fifo.toUtf8().constData(), 0600), 0);
    void* settings = h264Aac();
    Config_SetAudioBackgroundIndex(settings, 0);
    Config_SetAudioBackgroundFile(settings, fifo.toUtf8().constData());
    QElapsedTimer timer;
    timer.start();
    const Run r = convert(false, path("75.mp4"), path("music.mp4"), "mp4", settings);
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    // The clip lasts 3 s, and convert() would wait up to 120 s. The limit lies between the two, so
    // a conversion that was held up by the music fails here even if it ended in the end.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(said("music.fifo is no readable file").size() >= 1, true);
}

// The open runs on a second thread and blocks on a FIFO without a writer, while this thread ends
// it by a stop, by the global break or by letting the timeout pass. In each case the open has to
// return 0 within the time the row allows.
void TestConverterFaults::fifoOpenEnds()
{
    QFETCH(QString, how);
    QFETCH(bool, lossless);
    // Both columns go into the name because "timeout" occurs twice, and mkfifo fails on a name
    // that is already taken.
    const QString fifo = path(QString("nobody-%1-%2.fifo").arg(how).arg(lossless));
    QCOMPARE(mkfifo(fifo.toUtf8().constData(), 0600), 0);
    // With the first pair the blocked open has to give up after about a second; the second pair
    // puts the setting back afterwards.
    const int oneSecond[2] = {0, 1}, defaults[2] = {0, 30};
    if (how == "timeout")
        QCOMPARE(Global_SetIntPair(oneSecond, 2), 1);
    void* conv = lossless ? Converter_CreateEx(0xFFFFFFFF) : Converter_Create(0xFFFFFFFF);
    void* settings = lossless ? Config_Create() : h264Aac();
    // -1 stands for "not returned yet", as the open itself gives 0 or 1. It is atomic because the
    // opener writes it while this thread polls it.
    std::atomic<int> opened{-1};
    QElapsedTimer timer;
    timer.start();
    // The thread uses the converter, the settings and the FIFO's name by reference, so none of
    // them may be released or leave scope before the join.
    std::thread opener([&] {
        opened =
            Converter_Open(conv, fifo.toUtf8().constData(), path("fifo.mp4").toUtf8().constData(), "mp4", settings);
    });
    // Time for the thread to reach the blocking open. The check after it proves that the open is
    // in fact waiting; otherwise an early failure would pass for a successful stop.
    QTest::qWait(300);
    QCOMPARE(opened.load(), -1);
    // For a stop or a break the clock starts at that act. For the timeout it keeps running from
    // the start of the open, so the 300 ms already waited count towards the second that is
    // measured.
    if (how != "timeout")
        timer.restart();
    if (how == "break")
        Global_SetBreak(1);
    else if (how == "stop")
        Converter_Stop(conv);
    // Bounded, so that an open that does not react is reported as too slow and does not hang the
    // run.
    while (opened.load() == -1 && timer.elapsed() < 8000)
        QTest::qWait(10);
    // The break holds for the whole process; left on, it would also cut off the conversions of the
    // tests that follow.
    if (how == "break")
        Global_SetBreak(0);
    // This setting is global too, so it is restored in every row and before any check that could
    // leave the function early.
    Global_SetIntPair(defaults, 2);
    const qint64 ms = timer.elapsed();
    if (opened.load() == -1) {
        // Do not leave the thread blocked on the pipe: give it its end.
        QFile w(fifo);
        w.open(QIODevice::WriteOnly);
        w.close();
    }
    // Joined first, since the opener may still be using the converter and the settings that are
    // released next.
    opener.join();
    Config_Release(settings);
    Converter_Release(conv);
    // The lower bound shows that the timeout was waited for and the open did not fail for another
    // reason; 900 instead of 1000 leaves room for coarse timers. The upper bound lies far under
    // the default of 30, so a setting without effect is noticed.
    if (how == "timeout")
        QVERIFY2(ms >= 900 && ms < 5000, qPrintable(QString("the open ended after %1 ms").arg(ms)));
    else
        QVERIFY2(ms < 2000, qPrintable(QString("the open ended after %1 ms").arg(ms)));
    QCOMPARE(opened.load(), 0);
}

// ---- What an encode writes ----

void TestConverterFaults::lastPictureIsKept_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("frames");
    QTest::newRow("75-picture clip") << "75.mp4" << 75;
    QTest::newRow("one PNG") << "one.png" << 1;
    QTest::newRow("one-picture clip") << "one.mp4" << 1;
}

// Decoders and encoders hold pictures back until they are flushed at the end. If that flush were
// missed, the clip would come out with fewer than 75 pictures, and the sources of one picture with
// none.
void TestConverterFaults::lastPictureIsKept()
{
    QFETCH(QString, source);
    QFETCH(int, frames);
    const QString target = path(source + ".out.mp4");
    const Run r = convert(false, path(source), target, "mp4", h264Aac());
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    QCOMPARE(frameCount(target), frames);
}

void TestConverterFaults::shortReadFails_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("mkv") << "ten.mkv";
    QTest::newRow("webm") << "ten.webm";
    QTest::newRow("mp3") << "ten.mp3";
}

// A file cut at a third still declares its whole length (the mkv and webm
// header, the mp3's frame count): the conversion of what is left is no
// whole conversion.
void TestConverterFaults::shortReadFails()
{
    QFETCH(QString, source);
    const QString cut = path("cut-" + source);
    // The cut goes by bytes, not by time, so the sound and pictures that remain last only roughly
    // 3 of the 10 s.
    QVERIFY(truncateTo(path(source), cut, 0.3));
    const Run r = convert(false, cut, cut + ".out.mp4", "mp4", h264Aac());
    QVERIFY(r.opened);
    QVERIFY(r.ended); // by itself, and failed
    // 1 is the code expected for a source that ends too early; removedOutputFolderFails() expects
    // 3 for a lost output.
    QCOMPARE(r.error, 1);
    // Shows that the declared length is still the one reported: of 10000000 microseconds, the
    // position must stay under 6000000. The wide margin allows for bytes spread unevenly over
    // time. A total of 0 fails as well, since no unsigned position is below 0.
    QVERIFY2(r.position < r.total * 6 / 10, qPrintable(QString("%1 of %2").arg(r.position).arg(r.total)));
    QCOMPARE(said("reading " + cut).size(), 1);
}

// One second of pictures and three of sound, converted without the sound:
// the read ends where the picture does, and that is the whole of it.
void TestConverterFaults::shorterPictureAloneIsWhole()
{
    // The counterpart of shortReadFails(): here the read also stops at about a third of the
    // container's length, yet must not count as cut short. The -shortest option is left out on
    // purpose, so that the sound outlasts the picture.
    const QString source = path("stillend.mp4");
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=1", "-f", "lavfi", "-i", "sine=d=3", "-c:v",
                    "libx264", "-preset", "ultrafast", "-c:a", "aac", source}));
    void* settings = h264Aac();
    Config_EnableAudio(settings, 0);
    const Run r = convert(false, source, path("stillend.out.mp4"), "mp4", settings);
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
}

void TestConverterFaults::slowPicturesAreWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("make"); // ffmpeg's arguments before the output
    QTest::addColumn<int>("frames");       // -1: as the encoder's rate makes them
    QTest::addColumn<bool>("sound");       // the conversion takes the sound
    // Builds the arguments for a test clip, without the output name so that a row can append
    // options of its own. The rate is text because it goes into the filter as it stands. With
    // soundSeconds at 0, both the sound input and its encoder are left out.
    auto clip = [&](const QString& rate, int seconds, bool bFrames, double soundSeconds) {
        QStringList a = {"-f", "lavfi", "-i", QString("testsrc=s=160x120:r=%1:d=%2").arg(rate).arg(seconds)};
        if (soundSeconds > 0)
            a << QStringList{"-f", "lavfi", "-i", QString("sine=d=%1").arg(soundSeconds)};
        // A B-frame is stored after a later picture that it depends on, so the order of reading
        // differs from the order of showing, and the last packet read need not be the last
        // picture.
        a << QStringList{"-c:v", "libx264", "-g", "12", "-bf", bFrames ? "2" : "0"};
        if (soundSeconds > 0)
            a << QStringList{"-c:a", "aac"};
        return a;
    };
    QTest::newRow("1 fps, B-frames") << "bf1.mp4" << clip("1", 12, true, 12) << 12 << true;
    QTest::newRow("1 fps, B-frames, no sound") << "bf1v.mp4" << clip("1", 12, true, 0) << 12 << true;
    // -itsoffset applies to the next input, so it has to stand in front of the clip's arguments,
    // where it delays the pictures by half a second and leaves the sound alone.
    QTest::newRow("1 fps, B-frames, edit list")
        << "late1.mp4" << (QStringList{"-itsoffset", "0.5"} + clip("1", 12, true, 12)) << -1 << true;
    // With one tick per second a picture lasts exactly one tick, so there are no finer times to
    // round to.
    QTest::newRow("1 fps, B-frames, 1 s ticks") << "tick1.mp4"
                                                << (clip("1", 12, true, 0) << "-video_track_timescale"
                                                                           << "1")
                                                << 12 << true;
    // The container's length is the sound's, half a picture longer.
    QTest::newRow("1 fps, B-frames, mkv, pictures only") << "bf1.mkv" << clip("1", 12, true, 12.5) << 12 << false;
    QTest::newRow("1 fps, no B-frames, mkv, pictures only") << "p1.mkv" << clip("1", 12, false, 12.5) << 12 << false;
    // 24 s at one picture every two seconds make 12 pictures.
    QTest::newRow("0.5 fps, B-frames") << "bf05.mp4" << clip("0.5", 24, true, 24) << 12 << true;
    QTest::newRow("0.5 fps, mkv, pictures only") << "p05.mkv"
                                                 << (clip("0.5", 24, false, 25) << "-tune"
                                                                                << "zerolatency")
                                                 << 12 << false;
    QTest::newRow("0.5 fps, no B-frames, no sound") << "p05v.mp4" << clip("0.5", 24, false, 0) << 12 << true;
    // One picture held over the whole sound, as a song's cover video.
    QTest::newRow("still image") << "still.mp4"
                                 << QStringList{"-loop",         "1",       "-framerate", "1",          "-i",
                                                path("one.png"), "-f",      "lavfi",      "-i",         "sine=d=12",
                                                "-c:v",          "libx264", "-tune",      "stillimage", "-r",
                                                "0.1",           "-c:a",    "aac",        "-shortest"}
                                 << -1 << true;
    // A rate of 0.2 holds each picture for 5 s, so 10 s give the 2 pictures expected, while the
    // sound runs on to 12 s.
    QTest::newRow("still image, mkv, pictures only")
        << "still.mkv"
        << QStringList{"-loop", "1",     "-framerate", "0.2",       "-t",   "10",      "-i",   path("one.png"),
                       "-f",    "lavfi", "-i",         "sine=d=12", "-c:v", "libx264", "-c:a", "aac"}
        << 2 << false;
}

// Pictures of a second or more each: the read ends with the last
// picture's start, a whole picture before the length, and that is the
// whole clip.
void TestConverterFaults::slowPicturesAreWhole()
{
    QFETCH(QString, name);
    QFETCH(QStringList, make);
    QFETCH(int, frames);
    QFETCH(bool, sound);
    const QString source = path(name);
    QVERIFY(ffmpeg(make << source));
    // Each source is both encoded and copied, as the two have to agree on where the clip ends.
    for (bool lossless : {false, true}) {
        // The suffix follows the source, but the muxer comes from the format argument: bf1.mkv
        // encodes to bf1.mkv.out.mkv, which is written as mp4. The probes go by the content, so
        // the name does no harm.
        const QString target = path(name + (lossless ? ".copy." : ".out.") + QFileInfo(name).suffix());
        void* settings = lossless ? Config_Create() : h264Aac();
        if (!sound)
            Config_EnableAudio(settings, 0);
        const Run r = convert(lossless, source, target, lossless ? "Original" : "mp4", settings);
        QVERIFY(r.opened);
        QVERIFY(r.ended);
        QCOMPARE(r.error, 0);
        // The progress has to reach the full length, although the last picture read starts a whole
        // picture before it.
        QCOMPARE(r.position, r.total);
        if (frames > 0)
            QCOMPARE(frameCount(target), frames);
    }
    // shortReadFails() looks for the same words to find the report of a short read; here neither
    // of the two runs may have made it.
    QVERIFY(said("reading " + source).isEmpty());
}

void TestConverterFaults::estimatedLengthIsTheRealEnd_data()
{
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::newRow("encode to mp4") << false << "mp4"
                                   << "mp4";
    QTest::newRow("copy, Original") << true << "Original"
                                    << "mp3";
}

// 1.04 s of MP3 without a frame count, then bytes that are no sound: its
// length is only guessed from the file size (about 19.8 s). The read that
// ends after the sound is the whole of it, as ffmpeg converts it, and the
// length reported at the end is the real one.
void TestConverterFaults::estimatedLengthIsTheRealEnd()
{
    QFETCH(bool, lossless);
    QFETCH(QString, format);
    QFETCH(QString, extension);
    const QString source = path("garbage.mp3");
    // Both rows convert the same source, so the first one makes it. Leaving out the Xing header is
    // what takes the frame count away from the reader.
    if (!QFile::exists(source)) {
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "sine=d=1.04", "-c:a", "libmp3lame", "-b:a", "128k", "-write_xing", "0",
                        path("short.mp3")}));
        QFile f(path("short.mp3"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QFile g(source);
        QVERIFY(g.open(QIODevice::WriteOnly));
        // At 128 kbit/s a second of sound takes 16000 bytes, so 300000 bytes of filler look like
        // another 18.75 s on top of the 1.04 s that are real.
        g.write(f.readAll() + QByteArray(300000, ' '));
        g.close();
        // Makes sure that the source does mislead a reader; with a length found correctly from the
        // start, the test would prove nothing.
        QVERIFY(MediaProbe::duration(source) > 15);
    }
    const QString target = path("garbage-out." + extension);
    void* settings = lossless ? Config_Create() : h264Aac();
    const Run r = convert(lossless, source, target, format.toUtf8().constData(), settings);
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    const double written = MediaProbe::duration(target);
    // An encoder adds some padding and works in whole frames, so the result may differ a little
    // from 1.04 s.
    QVERIFY2(written > 0.95 && written < 1.2, qPrintable(QString::number(written)));
    // The total is in microseconds, so about 1040000 is expected at the end, not the 19800000 of
    // the first guess.
    QVERIFY2(std::abs(double(r.total) / 1e6 - 1.04) < 0.1, qPrintable(QString::number(r.total)));
    QCOMPARE(r.position, r.total);
}

void TestConverterFaults::everyPictureOnceInOrder_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<unsigned>("video");
    QTest::addColumn<unsigned>("audio");
    // The four letters are packed with the first in the lowest byte, as AVI stores its codec tags:
    // X is 0x58, V 0x56, I 0x49 and D 0x44, which makes 0x44495658.
    constexpr unsigned kMpeg2 = 2, kXvid = 'X' | 'V' << 8 | 'I' << 16 | unsigned('D') << 24, kMp2 = 0x15000,
                       kMp3 = 0x15001;
    // Two sources times three targets give six rows. The targets of one source differ in
    // extension, which keeps their output files apart.
    for (const char* source : {"bframes.avi", "bframes.ts"}) {
        const QString s = source;
        QTest::newRow(qPrintable(s + " to MP4")) << s << "mp4"
                                                 << "mp4" << kH264 << kAac;
        QTest::newRow(qPrintable(s + " to TS, MPEG-2")) << s << "mpegts"
                                                        << "ts" << kMpeg2 << kMp2;
        QTest::newRow(qPrintable(s + " to AVI, Xvid")) << s << "avi"
                                                       << "avi" << kXvid << kMp3;
    }
}

// Sources with B-frames: an AVI whose last picture carries no stamp (the
// decoder gives it at the flush) and an MPEG-2 TS. Each picture is
// encoded once, at times that increase.
void TestConverterFaults::everyPictureOnceInOrder()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QFETCH(unsigned, video);
    QFETCH(unsigned, audio);
    const QString src = path(source);
    // The three rows of a source share one file, made by whichever runs first.
    if (!QFile::exists(src)) {
        QStringList make = {"-f", "lavfi", "-i", "testsrc=s=320x240:r=24000/1001:d=4", "-f", "lavfi", "-i", "sine=d=4"};
        if (source.endsWith(".avi"))
            make << QStringList{"-c:v", "mpeg4", "-vtag", "XVID", "-bf", "2", "-c:a", "libmp3lame"};
        else
            make << QStringList{"-c:v", "mpeg2video", "-bf", "2", "-g", "15", "-c:a", "mp2"};
        QVERIFY(ffmpeg(make << src));
    }
    const QString target = path(source + ".out." + extension);
    void* settings = h264Aac();
    Config_SetVideoCodec(settings, video);
    Config_SetAudioCodec(settings, audio);
    const Run r = convert(false, src, target, format.toUtf8().constData(), settings);
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    // Compared with the source's own count and not with a number: 4 s at 24000/1001 pictures per
    // second is no whole number, so how many there are is up to ffmpeg.
    QCOMPARE(frameCount(target), frameCount(src));
    QByteArray errors;
    // Decodes the whole output and throws the result away; anything ffmpeg complains about on the
    // way fails the test.
    QVERIFY(TestMedia::ffmpeg({"-i", target, "-f", "null", "-"}, nullptr, &errors, 60000));
    QVERIFY2(errors.trimmed().isEmpty(), errors.left(400).constData());
    const QStringList dts =
        TestMedia::ffprobeText(target, {"-select_streams", "v:0", "-show_entries", "packet=dts", "-of", "csv=p=0"})
            .split('\n', Qt::SkipEmptyParts);
    // Strictly greater, so a repeated time fails as well as a step back. section() cuts off a
    // trailing comma, which toLongLong() would turn into 0.
    for (int i = 1; i < dts.size(); ++i)
        QVERIFY2(dts[i].section(',', 0, 0).toLongLong() > dts[i - 1].section(',', 0, 0).toLongLong(),
                 qPrintable(QString("%1 after %2").arg(dts[i], dts[i - 1])));
}

void TestConverterFaults::copyToAviKeepsThePictures_data()
{
    QTest::addColumn<QString>("rate");
    QTest::newRow("MPEG-2 TS, 29.97 fps") << "30000/1001";
    QTest::newRow("MPEG-2 TS, 25 fps") << "25";
}

// An AVI has one index entry per tick of its time base: a copy at the
// TS's 90 kHz wrote hundreds of empty frames, and its pictures decoded at
// times that do not increase. The copy takes ffmpeg's time base.
void TestConverterFaults::copyToAviKeepsThePictures()
{
    QFETCH(QString, rate);
    const QString source = path(QString("copy-%1.ts").arg(QString(QTest::currentDataTag()).left(10).remove(' ')));
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:d=2:r=" + rate, "-f", "lavfi", "-i", "sine=d=2", "-c:v",
                    "mpeg2video", "-bf", "2", "-g", "15", "-c:a", "mp2", source}));
    const QString target = source + ".avi";
    const Run r = convert(true, source, target, "avi", Config_Create());
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    const int frames = frameCount(source);
    QCOMPARE(frameCount(target), frames);
    // ffprobe gives nb_frames as a string, so it has to be converted from text; toInt() on the
    // JSON value itself would give 0. For the 25 fps row, 2 s make 50 pictures, so 50 to 100 index
    // entries are accepted.
    const int entries = MediaProbe::streamsOf(target, "video").at(0).toObject().value("nb_frames").toString().toInt();
    QVERIFY2(entries >= frames && entries <= 2 * frames,
             qPrintable(QString("%1 entries, %2 pictures").arg(entries).arg(frames)));
    QByteArray errors;
    QVERIFY(TestMedia::ffmpeg({"-i", target, "-f", "null", "-"}, nullptr, &errors, 60000));
    QVERIFY2(errors.trimmed().isEmpty(), errors.left(400).constData());
}

// A size of 0 also tells the test to expect an output without a video stream and to check the
// length of the sound.
void TestConverterFaults::tinyOrSizelessPicturesConvert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");   // the output picture's width and height; 0: no video stream
    QTest::addColumn<int>("sounds"); // audio streams in the output
    QTest::newRow("1x1 clip with sound") << "px.mkv" << 2 << 1;
    QTest::newRow("1x1 PNG") << "px.png" << 2 << 0;
    QTest::newRow("TS whose video never came") << "nosize.ts" << 0 << 1;
}

// The encoder's smallest picture is 2x2: a 1x1 source encodes at that
// size. A TS whose video stream has no packets has no size: its sound
// converts alone.
void TestConverterFaults::tinyOrSizelessPicturesConvert()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, sounds);
    const QString source = path(name);
    if (name == "px.mkv")
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=16x16:r=25:d=1", "-f", "lavfi", "-i", "sine=d=1", "-vf",
                        "scale=1:1", "-pix_fmt", "yuv444p", "-c:v", "ffv1", "-c:a", "aac", source}));
    else if (name == "px.png")
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=16x16", "-vf", "scale=1:1", "-frames:v", "1", source}));
    else {
        // Every packet of the video's PID (0x100) taken out of a TS.
        const QString both = path("both.ts");
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=3", "-f", "lavfi", "-i", "sine=d=3", "-c:v",
                        "libx264", "-preset", "ultrafast", "-c:a", "aac", both}));
        QFile in(both), out(source);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        const QByteArray all = in.readAll();
        // A TS is a row of 188-byte packets whose PID is the low five bits of byte 1 followed by
        // byte 2. Bytes 0x41 0x00 give 0x100 and are dropped, 0x41 0x01 give 0x101 and stay. The
        // program's tables have other PIDs, so the file goes on announcing a video stream that has
        // no data. The loop ignores an incomplete packet at the end.
        for (int i = 0; i + 188 <= all.size(); i += 188)
            if ((((quint8(all[i + 1]) & 0x1f) << 8) | quint8(all[i + 2])) != 0x100)
                out.write(all.mid(i, 188));
        // Closed so that the buffered bytes are in the file before ffprobe and the converter read
        // it.
        out.close();
        // Confirms that the source is of the kind the test needs: a video stream that is listed,
        // but with no known width.
        QCOMPARE(MediaProbe::streamsOf(source, "video").at(0).toObject().value("width").toInt(), 0);
    }
    const QString target = path(name + ".out.mp4");
    const Run r = convert(false, source, target, "mp4", h264Aac());
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    const QJsonArray video = MediaProbe::streamsOf(target, "video");
    QCOMPARE(video.size(), size ? 1 : 0);
    if (size) {
        QCOMPARE(video.at(0).toObject().value("width").toInt(), size);
        QCOMPARE(video.at(0).toObject().value("height").toInt(), size);
        QVERIFY(frameCount(target) >= 1);
    }
    QCOMPARE(MediaProbe::streamsOf(target, "audio").size(), sounds);
    // The clip was made 3 s long, so the sound must have been converted to its end and not just
    // started.
    if (!size)
        QVERIFY2(MediaProbe::duration(target) > 2.5, qPrintable(QString::number(MediaProbe::duration(target))));
}

void TestConverterFaults::stalledSoundTimesAreMovedOn_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("video");
    QTest::addColumn<bool>("moved"); // the output's ticks are coarser than the source's
    QTest::newRow("AVI") << "avi"
                         << "avi"
                         << "mpeg4" << true;
    QTest::newRow("TS") << "mpegts"
                        << "ts"
                        << "libx264" << false;
    QTest::newRow("MP4") << "mp4"
                         << "mp4"
                         << "libx264" << false;
}

// MP3 whose packets 3 to 6 all carry the time of packet 3: the output's
// muxer refuses decode times that do not increase. A copy moves them on as
// ffmpeg does, says so once, and writes every packet.
void TestConverterFaults::stalledSoundTimesAreMovedOn()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QFETCH(QString, video);
    QFETCH(bool, moved);
    // Named after the codec, so the TS and MP4 rows share one source and AVI gets its own.
    const QString source = path("stalled-mp3-" + video + ".mkv");
    // The filter counts packets from 0. Packet 3 takes the output time of packet 2, and 4, 5 and 6
    // pass the same time on, before packet 7 returns to its own. The backslashes keep ffmpeg from
    // reading the commas as separators between filters.
    if (!QFile::exists(source))
        QVERIFY(
            ffmpeg({"-f", "lavfi", "-i", "testsrc=s=160x120:r=25:d=3", "-f", "lavfi", "-i", "sine=d=3", "-c:v", video,
                    "-c:a", "libmp3lame", "-bsf:a", "setts=ts=if(between(N\\,3\\,6)\\,PREV_OUTPTS\\,PTS)", source}));
    const QString target = path("stalled-out." + extension);
    const Run r = convert(true, source, target, format.toUtf8().constData(), Config_Create());
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    // Counts by reading the packets, so one that was dropped in the copy is missed even if a
    // header still lists it.
    auto packets = [](const QString& file) {
        return TestMedia::ffprobeText(file,
                                      {"-select_streams", "a:0", "-count_packets", "-show_entries",
                                       "stream=nb_read_packets", "-of", "csv=p=0"})
            .split('\n', Qt::SkipEmptyParts)
            .value(0);
    };
    QCOMPARE(packets(target), packets(source));
    QByteArray errors;
    QVERIFY(TestMedia::ffmpeg({"-i", target, "-f", "null", "-"}, nullptr, &errors, 60000));
    QVERIFY2(errors.trimmed().isEmpty(), errors.constData());
    // One line for the whole copy, although several packets stand still. Where no time had to be
    // moved, nothing may be said.
    QCOMPARE(said("decode times that do not increase").size(), moved ? 1 : 0);
}

void TestConverterFaults::damagedPacketsAreSkipped_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("m4a") << "three.m4a";
    QTest::newRow("mov") << "three.mov";
}

// ffmpeg converts these whole; so must we.
void TestConverterFaults::damagedPacketsAreSkipped()
{
    QFETCH(QString, source);
    const QString flipped = path("flipped-" + source);
    // Works on a copy, because the shared source has to stay whole for other tests.
    QVERIFY(QFile::copy(path(source), flipped));
    // Eight runs of 64 bytes between 30 and 65 percent hit the coded sound and pictures and leave
    // both ends of the file as they were, so it still opens and just some packets are broken.
    QVERIFY(damage(flipped, {0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65}, 64));
    // A control: if ffmpeg itself could not get through the damaged file, the test would ask too
    // much of the converter.
    QVERIFY(ffmpeg({"-i", flipped, "-f", "null", "-"}));
    const QString target = flipped + ".out.mp4";
    const Run r = convert(false, flipped, target, "mp4", h264Aac());
    QVERIFY(r.opened);
    QCOMPARE(r.error, 0);
    QVERIFY(r.ended);
    // Skipping may cost the damaged packets and no more: of 3 s, over 2.5 must remain.
    QVERIFY2(MediaProbe::duration(target) > 2.5, qPrintable(QString::number(MediaProbe::duration(target))));
}

void TestConverterFaults::removedOutputFolderFails()
{
    QVERIFY(QDir(dir_.path()).mkpath("gone"));
    const QString target = path("gone/out.mp4");
    // The folder has to exist for the open and vanish during the run, so it is removed from the
    // callback that convert() calls right after the start. The source is one of the 10 s clips,
    // which gives the removal time to come before the end.
    const Run r = convert(false, path("ten.mkv"), target, "mp4", h264Aac(), false,
                          [&] { QDir(path("gone")).removeRecursively(); });
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 3);
    QVERIFY(!QFile::exists(target));
    QCOMPARE(said(target).size(), 2); // what is gone, and how the job ended
}

// ---- Lossless copy ----

void TestConverterFaults::copyKeepsTheContainersAspect_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::newRow("mp4") << "mp4"
                         << "mp4";
    QTest::newRow("matroska") << "matroska"
                              << "mkv";
    QTest::newRow("Original") << "Original"
                              << "mp4";
}

// The shape is written in two places that disagree, the H.264 stream and the container, and a copy
// has to carry over what the container says. A copy that went by the stream would show the picture
// at 4:3.
void TestConverterFaults::copyKeepsTheContainersAspect()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    const QString source = path("wide.mp4");
    if (!QFile::exists(source)) {
        // Square pixels in the H.264 stream, 16:9 in the container.
        QVERIFY(ffmpeg({"-i", path("75.mp4"), "-c", "copy", "-aspect", "16:9", source}));
        // 320x240 is 4:3 with square pixels. To fill 16:9, each pixel has to be 16/9 divided by
        // 4/3 wide, which is 4/3.
        QCOMPARE(MediaProbe::streamsOf(source, "video").first().toObject().value("sample_aspect_ratio").toString(),
                 QString("4:3"));
    }
    const QString target = path("wide-copy." + extension);
    const Run r = convert(true, source, target, format.toUtf8().constData(), Config_Create());
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    QCOMPARE(MediaProbe::streamsOf(target, "video").first().toObject().value("display_aspect_ratio").toString(),
             QString("16:9"));
}

// ---- Sources that name other files ----

void TestConverterFaults::sourceOpensNothingBesideIt()
{
    // An HLS playlist, named like an mp4, beside the segment it lists.
    QVERIFY(ffmpeg({"-i", path("75.mp4"), "-c", "copy", "-f", "mpegts", path("segment.ts")}));
    QFile list(path("playlist.mp4"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:4\n#EXTINF:3.0,\nsegment.ts\n#EXT-X-ENDLIST\n");
    list.close();
    const Run r = convert(false, list.fileName(), path("playlist.out.mp4"), "mp4", h264Aac());
    // The playlist and its segment are both valid, so the refusal has to come from what the source
    // is and not from damage or a missing file.
    QVERIFY(!r.opened);
    QVERIFY(!QFile::exists(path("playlist.out.mp4")));
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, list.fileName().toUtf8().constData()), 0);
    Info_Release(info);
    // Said once for the conversion's open, once for the probe's.
    QCOMPARE(said("playlist.mp4 failed").size(), 2);
}

void TestConverterFaults::nestedListsAreRefused_data()
{
    QTest::addColumn<QString>("name");  // in the folder that holds secret/private.mp4
    QTest::addColumn<QString>("text");  // %1: the neighbour as the list names it
    QTest::addColumn<QString>("named"); // "": by its absolute path
    // A manifest with a single place to fill in, %1, where the test puts the neighbour's name.
    const QString mpd =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\" type=\"static\" mediaPresentationDuration=\"PT2S\" "
        "minBufferTime=\"PT1S\" profiles=\"urn:mpeg:dash:profile:isoff-on-demand:2011\">\n"
        "<Period><AdaptationSet mimeType=\"video/mp4\"><Representation id=\"1\" bandwidth=\"100000\" "
        "width=\"160\" height=\"120\" codecs=\"avc1.64000d\">\n"
        "<BaseURL>%1</BaseURL>\n</Representation></AdaptationSet></Period></MPD>\n";
    QTest::newRow("DASH named mp4, relative") << "here/holiday.mp4" << mpd << "../secret/private.mp4";
    QTest::newRow("DASH named mpd, absolute") << "holiday.mpd" << mpd << "";
    QTest::newRow("HLS named m3u8") << "here/list.m3u8"
                                    << "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXTINF:3.0,\n%1\n#EXT-X-ENDLIST\n"
                                    << "../secret/private.mp4";
    // The concat demuxer's own check refuses ".." and absolute names.
    QTest::newRow("ffconcat named mkv") << "list.mkv"
                                        << "ffconcat version 1.0\nfile '%1'\n"
                                        << "secret/private.mp4";
}

// A manifest or list names a file beside it; that file is a FIFO nobody
// writes, so reaching it would block the open. Every reader refuses the
// source at once and never opens the neighbour.
void TestConverterFaults::nestedListsAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, named);
    // Each row gets a folder of its own, as the FIFO and the list carry the same names in several
    // rows. The tag "HLS named m3u8" becomes nestHLS_named_m3u8.
    const QString folder = path(QString("nest%1").arg(QTest::currentDataTag()).replace(' ', '_').remove(','));
    // Both folders are made in every row: lists that lie in "here" reach the neighbour by
    // "../secret", the others lie one level higher.
    QVERIFY(QDir().mkpath(folder + "/secret") && QDir().mkpath(folder + "/here"));
    const QString fifo = folder + "/secret/private.mp4";
    QCOMPARE(mkfifo(fifo.toUtf8().constData(), 0600), 0);
    const QString source = folder + "/" + name;
    QFile list(source);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(text.arg(named.isEmpty() ? fifo : named).toUtf8());
    list.close();
    const QByteArray src = source.toUtf8();
    const QByteArray target = (source + ".out.mp4").toUtf8();

    // Each open on its own thread: one that reached the FIFO is freed by
    // a writer that opens and closes it.
    auto opens = [&](const char* who, const std::function<int()>& open) {
        std::atomic<int> result{-1};
        std::thread t([&] { result = open(); });
        QElapsedTimer timer;
        timer.start();
        // Waits longer than the 5 s allowed below, so a slow open is measured and reported as
        // slow.
        while (result.load() == -1 && timer.elapsed() < 15000)
            QTest::qWait(20);
        // Opening a FIFO for writing without blocking fails as long as nobody has it open for
        // reading. Success therefore proves that the library is holding the neighbour open, and
        // the close that follows gives that reader its end of file so that the join returns.
        const int reader = ::open(fifo.toUtf8().constData(), O_WRONLY | O_NONBLOCK);
        if (reader >= 0)
            ::close(reader);
        // Must come after the writer above, since a reader blocked on the FIFO would otherwise
        // keep the thread, and this join, waiting forever.
        t.join();
        QVERIFY2(reader < 0, qPrintable(QString("%1 opened the neighbour").arg(who)));
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString("%1 took %2 ms").arg(who).arg(timer.elapsed())));
        QCOMPARE(result.load(), 0);
    };
    opens("Info_Open", [&] {
        void* info = Info_Create(0xFFFFFFFF);
        const int r = Info_Open(info, src.constData());
        Info_Release(info);
        return r;
    });
    opens("Player_OpenEx", [&] {
        void* p = Player_Create(0xFFFFFFFF);
        const int r = Player_OpenEx(p, src.constData(), 0, 0, 0, 0);
        Player_Close(p);
        Player_Release(p);
        return r;
    });
    // Both kinds of converter are tried, as they are created by different calls. The objects are
    // made and released inside the thread's function, so nothing outlives a run.
    for (bool lossless : {false, true})
        opens(lossless ? "Converter_Open (lossless)" : "Converter_Open", [&] {
            void* conv = lossless ? Converter_CreateEx(0xFFFFFFFF) : Converter_Create(0xFFFFFFFF);
            void* settings = lossless ? Config_Create() : h264Aac();
            const int r = Converter_Open(conv, src.constData(), target.constData(), "mp4", settings);
            Config_Release(settings);
            Converter_Close(conv);
            Converter_Release(conv);
            return r;
        });
    QVERIFY(!QFile::exists(QString::fromUtf8(target)));
}

void TestConverterFaults::imageNameIsOneFile()
{
    // "pic%d.png" is one picture; its neighbours are of another size.
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=64x48:d=1", "-frames:v", "1", path("pic%d.png")}));
    // ffmpeg takes %d in an output name as a number to fill in and writes pic1.png, so the name
    // with the literal %d can be had just by renaming.
    QVERIFY(QFile::exists(path("pic1.png")));
    QVERIFY(QFile::rename(path("pic1.png"), path("pic%d.png")));
    // These would match if the name were read as a pattern. The result would then hold several
    // pictures, 320 wide, where the one picture asked for is 64 wide.
    for (int i : {1, 2, 3})
        QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=320x240:d=1", "-frames:v", "1", "-update", "1",
                        path(QString("pic%1.png").arg(i))}));
    const QString target = path("pic.out.mp4");
    const Run r = convert(false, path("pic%d.png"), target, "mp4", h264Aac());
    QVERIFY(r.opened);
    QCOMPARE(r.error, 0);
    QCOMPARE(frameCount(target), 1);
    const QJsonObject v = MediaProbe::streamsOf(target, "video").first().toObject();
    QCOMPARE(v.value("width").toInt(), 64);
}

void TestConverterFaults::hugeDeclaredPictureIsRefusedCheaply()
{
    QFile f(path("huge.png"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Unpacked as RGB this would be 16000 x 16000 x 3 = 768000000 bytes, more than the rise in
    // memory that the test allows at its end.
    f.write(declaredPng(16000, 16000));
    f.close();
    const long before = peakKb();
    QElapsedTimer timer;
    timer.start();
    void* info = Info_Create(0xFFFFFFFF);
    // The probe may open the file or refuse it; both are accepted. If it opens, the thumbnail is
    // asked for too, since that is where the whole picture would be needed.
    if (Info_Open(info, f.fileName().toUtf8().constData()))
        Info_FreeVideoImage(info, Info_GetVideoImage(info, 0, 0, 0, 0, 0));
    Info_Release(info);
    const Run r = convert(false, f.fileName(), path("huge.out.mp4"), "mp4", h264Aac());
    // The refusal may come at the open or during the run. A Run that did not open has the error
    // -1, so either way the code is not 0.
    QVERIFY(r.error != 0 || !r.opened);
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    // 512 MiB, taken over the probe, the thumbnail and the conversion together.
    QVERIFY2(peakKb() - before < 512 * 1024, qPrintable(QString("%1 kB more").arg(peakKb() - before)));
}

void TestConverterFaults::thumbnailOfAnOddAspectIsClamped()
{
    const QString source = path("aspect255.mkv");
    // 256 pixels, each 255 times as wide as high, would make a picture 65280 wide if the aspect
    // were followed to the letter.
    QVERIFY(ffmpeg({"-f", "lavfi", "-i", "testsrc=s=256x256:d=1", "-vf", "setsar=255/1", "-c:v", "ffv1", source}));
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, source.toUtf8().constData()), 1);
    unsigned char* bmp = Info_GetVideoImage(info, 0, 0, 0, 0, 0);
    QVERIFY(bmp);
    qint32 width = 0, height = 0;
    // In a BMP the width lies at byte 18 and the height at byte 22, 32 bits each. They are copied
    // out because neither offset is a multiple of four, so a direct read through a qint32 pointer
    // would be misaligned.
    std::memcpy(&width, bmp + 18, 4);
    std::memcpy(&height, bmp + 22, 4);
    Info_FreeVideoImage(info, bmp);
    Info_Release(info);
    // A negative height is how a BMP says that its rows run from top to bottom, so the sign is
    // left out of the comparison.
    QCOMPARE(qAbs(height), 256);
    QCOMPARE(width, 1024); // stretched four times at most
}

// ---- Discs ----

void TestConverterFaults::dvdTitleCopyIsAProgramStream()
{
    const QString target = path("title.mpg");
    void* config = Config_Create();
    Config_SetProgrIndex(config, 1);
    const Run r = convert(true, MediaProbe::fixture("dvd"), target, "mpeg", config, true);
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(16);
    // The start code of a program stream's pack header. The length is given because the text
    // begins with zero bytes, at which a plain conversion would stop.
    QCOMPARE(head.left(4), QByteArray("\x00\x00\x01\xba", 4));
    // The two top bits after the start code tell the versions apart: 01 is MPEG-2, so 0x44 gives
    // 0x40, while an MPEG-1 byte such as 0x21 gives 0.
    QCOMPARE(quint8(head[4]) & 0xC0, 0x40); // MPEG-2 pack header
}

// ---- The break ----

void TestConverterFaults::breakSparesProbesAndPreviews()
{
    // A probe waiting for a pipe's bytes goes on through a break meant
    // for the conversions; its own close ends it.
    const QString fifo = path("probe.fifo");
    QCOMPARE(mkfifo(fifo.toUtf8().constData(), 0600), 0);
    void* info = Info_Create(0xFFFFFFFF);
    std::atomic<int> opened{-1};
    std::thread opener([&] { opened = Info_Open(info, fifo.toUtf8().constData()); });
    // Lets the probe reach its wait on the pipe before the break is set, as the test is about a
    // read that is already blocked.
    QTest::qWait(200);
    Global_SetBreak(1);
    // A preview read beside it plays on.
    void* player = Player_Create(0xFFFFFFFF);
    // Opened while the break is on, so this shows that a new preview is spared too, and not just a
    // probe that was already waiting.
    const int playerOpened = Player_OpenEx(player, path("75.mp4").toUtf8().constData(), 0, 0, 0, 0);
    QTest::qWait(300);
    // Kept in a variable here, since the close further down ends the probe and changes what opened
    // holds.
    const int probeAfterBreak = opened.load();
    Global_SetBreak(0);
    // Called while Info_Open is still waiting on the other thread; this is what frees it. The join
    // has to come next and the release last, because the open uses the object until it returns.
    Info_Close(info);
    opener.join();
    Info_Release(info);
    // The checks wait until the thread is joined and the break is lifted. A failing check leaves
    // the function at once, and a std::thread destroyed before its join ends the whole program.
    QCOMPARE(playerOpened, 1);
    QVERIFY(Player_GetDuration(player) > 0);
    Player_Close(player);
    Player_Release(player);
    QCOMPARE(probeAfterBreak, -1);
    // The closed probe must report failure, not an open source.
    QCOMPARE(opened.load(), 0);
}

// ---- The debug stream ----

void TestConverterFaults::failedOpensSayWhy_data()
{
    // Each row fails at a different stage, and its text names that stage or the system's reason.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<unsigned>("videoCodec");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing source") << "absent.mp4"
                                    << "mp4" << 28u << "absent.mp4 failed: No such file or directory";
    QTest::newRow("unknown muxer") << "75.mp4"
                                   << "nosuchmuxer" << 28u << "(nosuchmuxer) did not open at its muxer";
    QTest::newRow("missing encoder") << "75.mp4"
                                     << "asf" << 72u << "did not open at its encoders";
    QTest::newRow("folder") << "notadisc/VIDEO_TS"
                            << "vob" << 28u << "notadisc failed: a folder with no disc title";
}

void TestConverterFaults::failedOpensSayWhy()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(unsigned, videoCodec);
    QFETCH(QString, why);
    // The folder passes for a DVD by its layout alone. The title file has 2048 bytes, but its
    // content is the letter x throughout, so no title can be found in it.
    if (source.startsWith("notadisc")) {
        // A folder that looks like a DVD but holds no readable title.
        QVERIFY(QDir(dir_.path()).mkpath(source));
        QFile ifo(path(source + "/VIDEO_TS.IFO"));
        QVERIFY(ifo.open(QIODevice::WriteOnly));
        ifo.write(QByteArray(2048, 'x'));
        ifo.close();
        // The row's path is needed in full to create the folder; the source that is opened, and
        // named in the message, is the folder above VIDEO_TS.
        source = path("notadisc");
    } else {
        source = path(source);
    }
    void* settings = h264Aac();
    Config_SetVideoCodec(settings, videoCodec);
    const Run r = convert(false, source, path("said." + format), format.toUtf8().constData(), settings);
    QVERIFY(!r.opened);
    // The reason is given exactly once: a second line would mean that two layers report the same
    // failure.
    QCOMPARE(said(why).size(), 1);
}

// Needs no display. The test class is declared in this .cpp and not in a header, so the code that
// moc generates for it has to be included below.
QTEST_GUILESS_MAIN(TestConverterFaults)
#include "test_ConverterFaults.moc"
