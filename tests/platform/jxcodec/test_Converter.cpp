/*
 * Runs real conversions through the converter's C interface and inspects the files they write.
 * Most cases pass settings to convert(), which drives one job from open to release and hands back
 * the state it ended in. Cases about stopping, progress or the global break hold the converter
 * handle themselves, because they must act while a job is opening or running. Outputs share one
 * temporary folder, so a new case needs file names of its own. The ffmpeg and ffprobe programs
 * must be on the path, since some cases start them to build sources or read packets.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/MediaProbe.h"
#include "platform/jxcodec/libJXCodec.h"

namespace {
// Codec numbers in the form Config_SetVideoCodec and Config_SetAudioCodec take. They cross a C
// interface as plain integers, so a wrong digit is not caught when compiling.
constexpr unsigned kH264 = 28, kHevc = 0x48323635, kMpeg4 = 13, kVp9 = 169, kWmv3 = 72;
// kNone in the place of a codec asks for no stream of that kind: small.mp4 encoded to MP3 with it
// must hold no video stream.
constexpr unsigned kAac = 0x15002, kMp3 = 0x15001, kVorbis = 0x15005, kFlac = 0x1500C, kPcm = 0x10000, kAmrNb = 0x12000,
                   kNone = 0xFFFFFFFF;

// The engine's encode settings for one output.
void* encodeSettings(unsigned video, unsigned audio, unsigned w = 0, unsigned h = 0)
{
    // The caller owns the returned handle. convert() releases it; a case that drives a converter
    // itself must call Config_Release.
    void* c = Config_Create();
    Config_EnableVideo(c, 1);
    Config_EnableAudio(c, 1);
    Config_SetVideoCodec(c, video);
    Config_SetAudioCodec(c, audio);
    // The profile set here is what everyContainerToH264Mp4 expects ffprobe to name Constrained
    // Baseline, so the two change together.
    if (video == kH264) {
        Config_SetVideoCodecMode(c, 2);
        Config_SetVideoProfile(c, 66);
    }
    // With the default zeros no size is set and the output follows the source.
    // turnedPictureShowsUpright depends on that to get 240x320.
    if (w && h)
        Config_SetVideoSize(c, w, h);
    // Two channels at 44100 Hz are asked for whatever the source has, so a 48 kHz mono source has
    // to be converted too.
    Config_SetAudioChannels(c, 2);
    Config_SetAudioSampleRate(c, 44100);
    // No bit rate is set here, which leaves quality to steer the encoders. 50 is the normal level;
    // qualityWithoutBitrate compares it with 90.
    Config_SetVideoValue10(c, 50);
    Config_SetAudioValue19(c, 50);
    return c;
}

// How far a job got. The fields after opened keep their defaults when the open, the range or the
// start fails, so error == 0 alone does not prove success; ended must be checked with it.
struct Result
{
    bool opened = false, ended = false, stopped = false;
    int error = 0;
};

// Runs one job from start to finish and takes over the settings: the handle is released inside, so
// a caller needs a fresh one for each call. start and duration are in microseconds, and a duration
// of 0 runs to the end of the source.
Result convert(bool lossless, const QString& src, const QString& dst, const char* format, void* settings,
               uint64_t start = 0, uint64_t duration = 0)
{
    Result r;
    // The two create functions differ in mode: the Ex one copies packets, the plain one encodes.
    void* conv = lossless ? Converter_CreateEx(0xFFFFFFFF) : Converter_Create(0xFFFFFFFF);
    // The converted strings are temporaries that last until this statement ends, so their pointers
    // are valid only during the open.
    r.opened = Converter_Open(conv, src.toUtf8().constData(), dst.toUtf8().constData(), format, settings) == 1;
    // Released after a failed open as well as a good one, and before the job starts, so the
    // conversion itself runs without this handle.
    Config_Release(settings);
    // The order matters: the range is set on an opened converter and before the start. The &&
    // chain skips the later calls once one fails.
    if (r.opened && Converter_SetTimeRange(conv, start, duration) && Converter_Start(conv)) {
        // The result of the wait is dropped; whether the job got through is read from the
        // converter below.
        MediaProbe::waitConverter(conv);
        // This turns 1 when a job runs out by itself, also when it failed, as fullDiskFailsTheJob
        // shows. A job cut off by Converter_Stop keeps 0.
        r.ended = Converter_GetValueA(conv) == 1;
        r.stopped = Converter_IsStopped(conv) == 1;
        r.error = Converter_GetError(conv);
    }
    // The teardown runs on every path, also after a refused open. The state has to be read before
    // it, because Converter_Stop makes Converter_IsStopped answer 1 even for an idle converter.
    Converter_Stop(conv);
    Converter_Close(conv);
    Converter_Release(conv);
    return r;
}
} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first. A slot whose name
// ends in _data fills the table for its namesake, which then runs once per row.
class TestConverter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyContainerToH264Mp4_data();
    void everyContainerToH264Mp4();
    void outputCodecs_data();
    void outputCodecs();
    void timeRange();
    void optionStringReachesTheEncoders();
    void qualityWithoutBitrate_data();
    void qualityWithoutBitrate();
    void sourceChangingMidway();
    void turnedPictureShowsUpright();
    void chaptersAreWritten();
    void programChoosesTheStreams();
    void subtitleTrackWhileEncoding();
    void sideSubtitleFile_data();
    void sideSubtitleFile();
    void stopRacesOpen();
    void globalBreakSparesRunningJobs();
    void pathsAreLocalFiles();
    void progressRisesToTotal();
    void stopFromAnotherThread();
    void stopBeforeOpen();
    void failures_data();
    void failures();
    void fullDiskFailsTheJob();
    void rangePastTheEndFails();
    void losslessCopiesPacketsBitExact();
    void losslessKeepsTwoAudioTracks();
    void noAudioWritesNoSound_data();
    void noAudioWritesNoSound();
    void losslessSubtitlesForMov();
    void losslessRefusesWhatTheContainerCannotTake();
    void losslessRangeStartsAtKeyFrame();
    void nullHandles();

private:
    // Deletes the folder with all outputs when the test object goes away.
    QTemporaryDir dir_;
    // Only builds a path: neither the file nor a missing subfolder is created. The missing folder
    // row of failures_data depends on this.
    QString out(const QString& name) const { return dir_.filePath(name); }
};

void TestConverter::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip all other cases, so none runs without a
    // place to write.
    QVERIFY(dir_.isValid());
    Global_Init(1, 0);
}

void TestConverter::everyContainerToH264Mp4_data()
{
    QTest::addColumn<QString>("source");
    // The fixture's name is also the row's name, so a failure report shows which container broke.
    for (const char* f : {"clip.mp4", "clip.mkv", "clip.mov", "clip.ts", "clip.avi"})
        QTest::newRow(f) << QString(f);
}

void TestConverter::everyContainerToH264Mp4()
{
    QFETCH(QString, source);
    // Size and frame rate are set explicitly, so the same numbers are expected whatever the
    // container.
    void* s = encodeSettings(kH264, kAac, 640, 480);
    // The rate is a fraction, numerator first: 25/1 here, while 1250/100 in outputCodecs gives
    // 12.5.
    Config_SetFrameRate(s, 25, 1);
    const QString dst = out(source + ".mp4");
    const Result r = convert(false, MediaProbe::fixture(source), dst, "mp4", s);
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    QVERIFY(!r.stopped);
    // at(0) on an empty array gives an undefined value and then an empty object, so a missing
    // stream shows up as a failed comparison below and not as a crash.
    const QJsonObject v = MediaProbe::streamsOf(dst, "video").at(0).toObject();
    QCOMPARE(v.value("codec_name").toString(), QString("h264"));
    QCOMPARE(v.value("width").toInt(), 640);
    QCOMPARE(v.value("height").toInt(), 480);
    QCOMPARE(v.value("r_frame_rate").toString(), QString("25/1"));
    QCOMPARE(v.value("profile").toString(), QString("Constrained Baseline"));
    const QJsonObject a = MediaProbe::streamsOf(dst, "audio").at(0).toObject();
    QCOMPARE(a.value("codec_name").toString(), QString("aac"));
    // ffprobe writes the sample rate as a JSON string but width and channels as numbers, hence
    // toString() here and toInt() there.
    QCOMPARE(a.value("sample_rate").toString(), QString("44100"));
    QCOMPARE(a.value("channels").toInt(), 2);
    // The source lasts 5 s. The tolerance leaves room for frame rounding and for audio frames that
    // reach past the last picture.
    QVERIFY(qAbs(MediaProbe::duration(dst) - 5.0) < 0.2);
}

void TestConverter::outputCodecs_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<uint>("video");
    QTest::addColumn<uint>("audio");
    // An empty videoName means the output must have no video stream at all.
    QTest::addColumn<QString>("videoName");
    QTest::addColumn<QString>("audioName");
    QTest::addColumn<QString>("container");
    QTest::newRow("MPEG-4 AVI") << "small.mp4"
                                << "avi" << kMpeg4 << kMp3 << "mpeg4"
                                << "mp3"
                                << "avi";
    // The u suffix is needed: the column holds uint, and Qt Test aborts on a row value of another
    // type. ffprobe names the stream mpeg4, as in the row above, although the codec number
    // differs.
    QTest::newRow("Xvid AVI") << "small.mp4"
                              << "avi" << 0x44495658u << kMp3 << "mpeg4"
                              << "mp3"
                              << "avi";
    QTest::newRow("HEVC MP4") << "small.mp4"
                              << "mp4" << kHevc << kAac << "hevc"
                              << "aac"
                              << "mp4";
    QTest::newRow("VP9 WebM") << "small.mp4"
                              << "webm" << kVp9 << kVorbis << "vp9"
                              << "vorbis"
                              << "webm";
    QTest::newRow("MP3") << "tone.wav"
                         << "mp3" << kNone << kMp3 << ""
                         << "mp3"
                         << "mp3";
    QTest::newRow("FLAC") << "tone.wav"
                          << "flac" << kNone << kFlac << ""
                          << "flac"
                          << "flac";
    QTest::newRow("WAV") << "tone.m4a"
                         << "wav" << kNone << kPcm << ""
                         << "pcm_s16le"
                         << "wav";
    QTest::newRow("Vorbis") << "tone.flac"
                            << "ogg" << kNone << kVorbis << ""
                            << "vorbis"
                            << "ogg";
    // The source does have a picture; kNone has to keep it out of the MP3.
    QTest::newRow("audio of a video") << "small.mp4"
                                      << "mp3" << kNone << kMp3 << ""
                                      << "mp3"
                                      << "mp3";
    // 12.5 fps is no MPEG-2 rate: the nearest one it knows.
    QTest::newRow("MPEG-2 at 12.5 fps") << "small.mp4"
                                        << "mpeg" << 2u << 0x15000u << "mpeg2video"
                                        << "mp2"
                                        << "mpeg";
}

void TestConverter::outputCodecs()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(uint, video);
    QFETCH(uint, audio);
    QFETCH(QString, videoName);
    QFETCH(QString, audioName);
    QFETCH(QString, container);
    // The row name becomes the file name, so it must stay unique: "VP9 WebM" is written to
    // VP9_WebM.webm.
    const QString dst = out(QString(QTest::currentDataTag()).replace(' ', '_') + "." + format);
    void* s = encodeSettings(video, audio);
    if (video == 2u)
        Config_SetFrameRate(s, 1250, 100);
    const Result r = convert(false, MediaProbe::fixture(source), dst, format.toUtf8().constData(), s);
    QVERIFY(r.opened);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    // ffprobe may report a list of names for one format, such as "matroska,webm", so the expected
    // name is searched for and not compared.
    QVERIFY(MediaProbe::formatName(dst).contains(container));
    const QJsonArray v = MediaProbe::streamsOf(dst, "video");
    if (videoName.isEmpty())
        QCOMPARE(v.size(), 0);
    else
        QCOMPARE(v.at(0).toObject().value("codec_name").toString(), videoName);
    // HEVC in MP4 can be tagged hvc1 or hev1, and Apple's players accept only the first.
    if (videoName == "hevc")
        QCOMPARE(v.at(0).toObject().value("codec_tag_string").toString(), QString("hvc1"));
    QCOMPARE(MediaProbe::streamsOf(dst, "audio").at(0).toObject().value("codec_name").toString(), audioName);
    QVERIFY(MediaProbe::duration(dst) > 1.5);
}

void TestConverter::timeRange()
{
    // The range is a start and a length, not a start and an end: from 2 s for 3 s. Were the second
    // number an end, the file would last 1 s and not 3 s.
    const QString dst = out("range.mp4");
    const Result r =
        convert(false, MediaProbe::fixture("clip.mp4"), dst, "mp4", encodeSettings(kH264, kAac), 2000000, 3000000);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    QVERIFY2(qAbs(MediaProbe::duration(dst) - 3.0) <= 0.1, qPrintable(QString::number(MediaProbe::duration(dst))));
    // The container's duration follows its longest stream, so a stream cut too short would pass
    // the check above. Each one is measured by itself here.
    for (const char* type : {"video", "audio"}) {
        const double d = MediaProbe::streamsOf(dst, type).at(0).toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(d - 3.0) <= 0.1, type);
    }
}

void TestConverter::qualityWithoutBitrate_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<uint>("video");
    QTest::addColumn<uint>("audio");
    // Whether the encoder can hold the rate on this clip: MPEG-4 cannot
    // squeeze the busy test picture that far (ffmpeg's own output is as
    // large), a pure tone leaves Vorbis' average far below its aim.
    QTest::addColumn<bool>("rateHeld");
    QTest::newRow("H.264 CRF") << "small.mp4"
                               << "mp4" << kH264 << kNone << true;
    QTest::newRow("MPEG-4 qscale") << "small.mp4"
                                   << "avi" << kMpeg4 << kNone << false;
    QTest::newRow("MP3 VBR") << "tone.wav"
                             << "mp3" << kNone << kMp3 << true;
    QTest::newRow("Vorbis quality") << "tone.wav"
                                    << "ogg" << kNone << kVorbis << false;
}

// Encodes the same source three times: run 0 at quality 50, run 1 at 90, run 2 at 50 again but
// with bit rates set. Run 1 is compared with run 0 for size, run 2 with the rate asked for.
void TestConverter::qualityWithoutBitrate()
{
    // High quality (90) spends more bits than normal (50); a bit rate set wins over both.
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(uint, video);
    QFETCH(uint, audio);
    QFETCH(bool, rateHeld);
    // The row name goes into a file name, so blanks and dots are taken out: "H.264 CRF" becomes
    // H264CRF.
    const QString tag = QString(QTest::currentDataTag()).remove(' ').remove('.');
    qint64 sizes[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        void* s = encodeSettings(video, audio);
        // encodeSettings() switches the picture on in every case, so the sound-only rows switch it
        // off again here.
        Config_EnableVideo(s, video != kNone);
        Config_SetVideoValue10(s, i == 1 ? 90 : 50);
        Config_SetAudioValue19(s, i == 1 ? 90 : 50);
        if (i == 2) {
            // Both rates are set in every row; the one for a stream the row does not have plays no
            // part in the check below.
            Config_SetVideoBitrate(s, 600000);
            Config_SetAudioBitrate(s, 64000);
        }
        const QString dst = out(QString("q%1-%2.%3").arg(i).arg(tag, format));
        QVERIFY(convert(false, MediaProbe::fixture(source), dst, format.toUtf8().constData(), s).ended);
        // The size is read after convert() has closed and released the converter, when the file is
        // complete.
        sizes[i] = QFileInfo(dst).size();
    }
    // Ten percent is the margin that counts as a real difference; a change of a few bytes would
    // not show that the quality level reached the encoder.
    QVERIFY2(sizes[1] > sizes[0] * 1.1, qPrintable(QString("%1 %2").arg(sizes[1]).arg(sizes[0])));
    const double seconds = MediaProbe::duration(out(QString("q2-%1.%2").arg(tag, format)));
    // Bytes to kilobits per second: 150000 bytes over 2 s are 150000 * 8 / 2 / 1000 = 600. The
    // whole file is counted, container overhead included.
    const double kbps = sizes[2] * 8 / seconds / 1000, wanted = video != kNone ? 600 : 64;
    // With a wanted rate of 600 the result may lie between 360 and 840. Where the rate cannot be
    // held, a size unlike run 0, which has the same quality, shows that the rate had an effect.
    if (rateHeld)
        QVERIFY2(qAbs(kbps - wanted) < wanted * 0.4, qPrintable(QString::number(kbps)));
    else
        QVERIFY(sizes[2] != sizes[0]);
}

void TestConverter::optionStringReachesTheEncoders()
{
    void* s = encodeSettings(kH264, kAac);
    // The colon has two roles in this string: one parts g=10 from the next option, the other ties
    // the prefix a to its b, so 64000 is meant for the sound alone.
    Config_SetOptionString(s, "g=10:a:b=64000");
    const QString dst = out("options.mkv");
    QVERIFY(convert(false, MediaProbe::fixture("clip.mp4"), dst, "matroska", s).ended);
    QProcess p;
    // Prints one line of flags per video packet, without the section name. A key frame's flags
    // contain a K, so counting that letter counts the key frames.
    p.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "packet=flags", "-of", "csv=p=0", dst});
    QVERIFY(p.waitForFinished());
    const int keys = QString::fromUtf8(p.readAllStandardOutput()).count('K');
    // A distance of 10 over 125 pictures gives 13 key frames; the limit of 12 leaves one to spare.
    QVERIFY2(keys >= 12, qPrintable(QString::number(keys))); // 125 pictures, a key frame at most every 10
    p.start("ffprobe", {"-v", "error", "-select_streams", "a", "-show_entries", "packet=size", "-of", "csv=p=0", dst});
    QVERIFY(p.waitForFinished());
    // Adds up the audio packets only, which keeps container overhead out of the rate. At 64
    // kbit/s, 5 s of sound come to 40000 bytes.
    qint64 bytes = 0;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        bytes += line.toLongLong();
    const double kbps = bytes * 8 / 5.0 / 1000;
    QVERIFY2(kbps > 50 && kbps < 80, qPrintable(QString::number(kbps)));
}

void TestConverter::sourceChangingMidway()
{
    // Two TS pieces back to back: 320x240 with 44.1 kHz, then 160x120 with 48 kHz mono.
    QByteArray joined;
    // Each list holds the picture source, the sound source, the channel count and the time offset
    // in seconds. The second piece starts at 1 s, where the first one ends, so the timestamps run
    // on across the joint.
    const QStringList pieces[] = {{"testsrc=size=320x240:rate=25", "sine=sample_rate=44100", "2", "0"},
                                  {"testsrc=size=160x120:rate=25", "sine=sample_rate=48000", "1", "1"}};
    for (const QStringList& p : pieces) {
        // Cuts the size out of the source description: "testsrc=size=" is 13 characters long, so 7
        // characters from there give 320x240 and the piece is named 320x240.ts.
        const QString piece = out(p[0].mid(13, 7) + ".ts");
        // -t stands after both inputs and so limits the output to 1 s. execute() returns the exit
        // code, or a negative number if ffmpeg cannot be started, and either fails here.
        QCOMPARE(QProcess::execute("ffmpeg", {"-v",   "error",      "-y",   "-f",    "lavfi",
                                              "-i",   p[0],         "-f",   "lavfi", "-i",
                                              p[1],   "-t",         "1",    "-ac",   p[2],
                                              "-c:v", "mpeg2video", "-c:a", "mp2",   "-output_ts_offset",
                                              p[3],   piece}),
                 0);
        QFile f(piece);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Transport streams can be joined byte by byte, because they are made of small packets and
        // have no index for the whole file. An MP4 joined like this would not play on into its
        // second half.
        joined += f.readAll();
    }
    QFile ab(out("changing.ts"));
    QVERIFY(ab.open(QIODevice::WriteOnly));
    ab.write(joined);
    // Closing writes out what is still buffered; the converter opens the file by name and must
    // find all of it.
    ab.close();
    const QString dst = out("changing.mp4");
    const Result r = convert(false, ab.fileName(), dst, "mp4", encodeSettings(kH264, kAac));
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    const QJsonObject v = MediaProbe::streamsOf(dst, "video").at(0).toObject();
    // The output keeps the size of the first piece, so the smaller second picture has to be fitted
    // to it.
    QCOMPARE(v.value("width").toInt(), 320);
    QCOMPARE(v.value("height").toInt(), 240);
    // The two pieces last 1 s each. A job that gave up at the change would leave about 1 s.
    QVERIFY2(MediaProbe::duration(dst) > 1.8, qPrintable(QString::number(MediaProbe::duration(dst))));
}

void TestConverter::turnedPictureShowsUpright()
{
    const QString turned = out("turned.mp4");
    // Copying with a rotate tag changes no pixels: the picture stays 320x240 and only a display
    // matrix tells the player to turn it.
    QCOMPARE(QProcess::execute("ffmpeg",
                               {"-v", "error", "-y", "-i", MediaProbe::fixture("small.mp4"), "-c", "copy",
                                "-metadata:s:v", "rotate=90", turned}),
             0);
    for (bool lossless : {false, true}) {
        // The bool prints as 0 or 1, which keeps the two outputs apart.
        const QString dst = out(QString("turned-%1.mov").arg(lossless));
        QVERIFY(convert(lossless, turned, dst, "mov", lossless ? Config_Create() : encodeSettings(kH264, kAac)).ended);
        const QJsonObject v = MediaProbe::streamsOf(dst, "video").at(0).toObject();
        const QJsonArray sd = v.value("side_data_list").toArray();
        if (lossless) { // the source's pixels, with their matrix
            QVERIFY(!sd.isEmpty());
            // The sign only gives the direction of the turn, and either form is accepted.
            QCOMPARE(qAbs(sd.at(0).toObject().value("rotation").toInt()), 90);
        } else { // encoded upright: a matrix kept would turn it twice
            QVERIFY(sd.isEmpty());
            // The sides are swapped against the 320x240 source, which shows that the pixels
            // themselves were turned.
            QCOMPARE(v.value("width").toInt(), 240);
            QCOMPARE(v.value("height").toInt(), 320);
        }
    }
}

void TestConverter::chaptersAreWritten()
{
    void* s = encodeSettings(kH264, kAac);
    // Times are in microseconds: the 2000000 that starts the second chapter comes back from
    // ffprobe as 2.0 seconds.
    Config_AddChapter(s, 0, 2000000, "Intro");
    Config_AddChapter(s, 2000000, 3000000, "Rest");
    const QString dst = out("chapters.mkv");
    QVERIFY(convert(false, MediaProbe::fixture("clip.mp4"), dst, "matroska", s).ended);
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-print_format", "json", "-show_chapters", dst});
    QVERIFY(p.waitForFinished());
    const QJsonArray ch = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value("chapters").toArray();
    QCOMPARE(ch.size(), 2);
    QCOMPARE(ch.at(0).toObject().value("tags").toObject().value("title").toString(), QString("Intro"));
    // ffprobe gives the time as text, so it is parsed first. QCOMPARE compares doubles with a
    // small tolerance.
    QCOMPARE(ch.at(1).toObject().value("start_time").toString().toDouble(), 2.0);
    QCOMPARE(ch.at(1).toObject().value("tags").toObject().value("title").toString(), QString("Rest"));
}

void TestConverter::programChoosesTheStreams()
{
    // programs.ts: "Alpha" 640x360, "Beta" 320x240; the index counts as the information side counts.
    void* s = encodeSettings(kH264, kAac);
    // Programs count from 0, so 1 picks "Beta", recognised below by its 320x240 picture.
    Config_SetProgrIndex(s, 1);
    const QString dst = out("beta.mp4");
    QVERIFY(convert(false, MediaProbe::fixture("programs.ts"), dst, "mp4", s).ended);
    const QJsonArray video = MediaProbe::streamsOf(dst, "video");
    QCOMPARE(video.size(), 1);
    QCOMPARE(video.at(0).toObject().value("width").toInt(), 320);
    QCOMPARE(video.at(0).toObject().value("height").toInt(), 240);
    // An index past the last program must be refused at the open. Falling back to another program
    // would convert the wrong channel without a word.
    void* none = encodeSettings(kH264, kAac);
    Config_SetProgrIndex(none, 7);
    QVERIFY(!convert(false, MediaProbe::fixture("programs.ts"), out("none.mp4"), "mp4", none).opened);
}

void TestConverter::subtitleTrackWhileEncoding()
{
    // The second audio track; the chosen subtitle is burned into the
    // picture, so no subtitle track is written.
    void* s = encodeSettings(kH264, kAac);
    // The index counts audio tracks alone, from 0, and not all streams of the file: 1 is the
    // French track, although the picture comes before it.
    Config_SetAudioIndex(s, 1);
    Config_SetSubtlIndex(s, 0);
    const QString dst = out("multi.mp4");
    QVERIFY(convert(false, MediaProbe::fixture("multi.mkv"), dst, "mp4", s, 0, 2000000).ended);
    const QJsonArray audio = MediaProbe::streamsOf(dst, "audio");
    QCOMPARE(audio.size(), 1);
    QCOMPARE(audio.at(0).toObject().value("tags").toObject().value("language").toString(), QString("fre"));
    QCOMPARE(MediaProbe::streamsOf(dst, "subtitle").size(), 0);
    // Without a choice: the main audio track and no subtitle.
    const QString plain = out("multi-plain.mp4");
    QVERIFY(
        convert(false, MediaProbe::fixture("multi.mkv"), plain, "mp4", encodeSettings(kH264, kAac), 0, 1000000).ended);
    QCOMPARE(
        MediaProbe::streamsOf(plain, "audio").at(0).toObject().value("tags").toObject().value("language").toString(),
        QString("eng"));
    QCOMPARE(MediaProbe::streamsOf(plain, "subtitle").size(), 0);
    // A side file is burned in as well: no track.
    void* side = encodeSettings(kH264, kAac);
    // The subtitle path goes in as UTF-8, like the source and target paths in convert().
    Config_SetSubtlFile(side, MediaProbe::fixture("multi.srt").toUtf8().constData());
    const QString burned = out("multi-side.mp4");
    QVERIFY(convert(false, MediaProbe::fixture("multi.mkv"), burned, "mp4", side, 0, 1000000).ended);
    QCOMPARE(MediaProbe::streamsOf(burned, "subtitle").size(), 0);
}

void TestConverter::sideSubtitleFile_data()
{
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("codec");
    // The same .srt is stored by what the container takes: Matroska keeps it as subrip, while MOV
    // has its own text format, so the text is rewritten there even in a copy.
    QTest::newRow("copy mkv") << true << "matroska"
                              << "subrip";
    QTest::newRow("copy mov") << true << "mov"
                              << "mov_text";
}

void TestConverter::sideSubtitleFile()
{
    QFETCH(bool, lossless);
    QFETCH(QString, format);
    QFETCH(QString, codec);
    void* s = lossless ? Config_Create() : encodeSettings(kH264, kAac);
    Config_SetSubtlFile(s, MediaProbe::fixture("multi.srt").toUtf8().constData());
    // The muxer's name is not the usual file extension: matroska is written to .mkv.
    const QString dst = out(QString("side-%1.%2").arg(lossless).arg(format == "matroska" ? "mkv" : format));
    QVERIFY(convert(lossless, MediaProbe::fixture("multi.mkv"), dst, format.toUtf8().constData(), s).ended);
    const QJsonArray subs = MediaProbe::streamsOf(dst, "subtitle");
    // Exactly one track: the side file's. The subtitle inside multi.mkv must not come along with
    // it.
    QCOMPARE(subs.size(), 1);
    QCOMPARE(subs.at(0).toObject().value("codec_name").toString(), codec);
    QProcess p;
    p.start("ffprobe",
            {"-v", "error", "-select_streams", "s", "-show_entries", "packet=pts_time", "-of", "csv=p=0", dst});
    QVERIFY(p.waitForFinished());
    const QStringList cues = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Checks that cues were really written; a track with a header and no content would have passed
    // the codec check.
    QVERIFY(cues.size() >= 2);

    // An unreadable side file: a copy refuses (the engine retries without),
    // an encode leaves it out.
    void* bad = lossless ? Config_Create() : encodeSettings(kH264, kAac);
    Config_SetSubtlFile(bad, out("absent.srt").toUtf8().constData());
    const Result r = convert(lossless, MediaProbe::fixture("small.mp4"), out("bad-side." + format),
                             format.toUtf8().constData(), bad);
    QCOMPARE(r.opened, !lossless);
}

void TestConverter::stopRacesOpen()
{
    // A stop from another thread while the open runs: never a crash, and a
    // stopped converter never starts.
    for (int i = 0; i < 8; ++i) {
        void* conv = Converter_Create(0xFFFFFFFF);
        void* s = encodeSettings(kH264, kAac);
        std::thread stopper([conv, i] {
            // The delays go from 0 to 10.5 ms in steps of 1.5 ms, so the stop falls at different
            // points before, during or after the open.
            std::this_thread::sleep_for(std::chrono::microseconds(i * 1500));
            Converter_Stop(conv);
        });
        // The result is not checked, because it depends on which thread gets there first.
        Converter_Open(conv, MediaProbe::fixture("clip.mkv").toUtf8().constData(),
                       out(QString("race%1.mp4").arg(i)).toUtf8().constData(), "mp4", s);
        // The join has to come before the start: it guarantees that the stop has been made, so the
        // answers below are the same in every round.
        stopper.join();
        Config_Release(s);
        QCOMPARE(Converter_Start(conv), 0);
        QCOMPARE(Converter_IsStopped(conv), 1);
        // Stopped and ended are separate states: a job that never ran to its end answers 0 here.
        QCOMPARE(Converter_GetValueA(conv), 0);
        Converter_Close(conv);
        Converter_Release(conv);
    }
}

void TestConverter::globalBreakSparesRunningJobs()
{
    // The engine pulses the break to close another item's information
    // handle: a conversion already running must go on, an open must fail.
    void* conv = Converter_Create(0xFFFFFFFF);
    void* s = encodeSettings(kH264, kAac);
    QVERIFY(Converter_Open(conv, MediaProbe::fixture("clip.mp4").toUtf8().constData(),
                           out("break.mp4").toUtf8().constData(), "mp4", s));
    QVERIFY(Converter_Start(conv));
    // The break is raised only after the start. Raised earlier, it would make the open of this job
    // fail as well.
    Global_SetBreak(1);
    void* other = Converter_Create(0xFFFFFFFF);
    // The source and the settings are good, so the break alone accounts for the refusal.
    QCOMPARE(Converter_Open(other, MediaProbe::fixture("small.mp4").toUtf8().constData(),
                            out("during-break.mp4").toUtf8().constData(), "mp4", s),
             0);
    // Leaves the break on for a while, so that the running job really works under it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The break holds for the whole process. Left on, it would make the opens in later cases fail.
    Global_SetBreak(0);
    Config_Release(s);
    QVERIFY(MediaProbe::waitConverter(conv));
    QCOMPARE(Converter_GetValueA(conv), 1);
    QCOMPARE(Converter_GetError(conv), 0);
    Converter_Close(conv);
    Converter_Release(conv);
    Converter_Release(other);
    // The full 5 s show that the job was not quietly cut short by the break.
    QVERIFY(qAbs(MediaProbe::duration(out("break.mp4")) - 5.0) < 0.2);
}

void TestConverter::pathsAreLocalFiles()
{
    // Names that look like FFmpeg protocols or patterns stay file names.
    QDir(dir_.path()).mkpath("concat:x");
    QVERIFY(QFile::copy(MediaProbe::fixture("small.mp4"), out("concat:x/small.mp4")));
    // The bar and the %03d are legal in a file name on Linux. If the pattern were expanded, the
    // picture number would replace it and the literal name checked below would not exist.
    const QString weird = out("concat:x/out|%03d.mp4");
    QVERIFY(convert(false, out("concat:x/small.mp4"), weird, "mp4", encodeSettings(kH264, kAac)).ended);
    QVERIFY(QFile::exists(weird));
    // A muxer that writes files of its own is no output.
    QVERIFY(!convert(false, MediaProbe::fixture("small.mp4"), out("frame%03d.png"), "image2", encodeSettings(62, kNone))
                 .opened);
    // This is the first name the image muxer would make from the pattern, so its absence shows
    // that nothing was written before the refusal.
    QVERIFY(!QFile::exists(out("frame001.png")));
}

void TestConverter::progressRisesToTotal()
{
    void* conv = Converter_Create(0xFFFFFFFF);
    void* s = encodeSettings(kH264, kAac);
    QVERIFY(Converter_Open(conv, MediaProbe::fixture("clip.mp4").toUtf8().constData(),
                           out("progress.mp4").toUtf8().constData(), "mp4", s));
    Config_Release(s);
    QVERIFY(Converter_SetTimeRange(conv, 0, 0));
    // The total is known before the start, in microseconds: 5.0e6 for this 5 s clip, give or take
    // 0.1 s.
    QVERIFY(qAbs(double(Converter_GetValueF(conv)) - 5.0e6) < 1e5);
    QVERIFY(Converter_Start(conv));
    uint64_t last = 0;
    int samples = 0, rising = 0;
    while (!Converter_GetValueA(conv)) {
        const uint64_t b = Converter_GetValueB(conv);
        // Progress may stand still between two looks but must not fall back or pass the total.
        QVERIFY(b >= last);
        QVERIFY(b <= Converter_GetValueF(conv));
        rising += b > last;
        last = b;
        ++samples;
        QVERIFY(!Converter_IsStopped(conv));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Two rises seen while polling show that progress is reported during the work, not in one jump
    // at the end.
    QVERIFY(rising >= 2);
    // At the end progress equals the total exactly, so a bar drawn from the two reaches its full
    // length.
    QCOMPARE(Converter_GetValueB(conv), Converter_GetValueF(conv));
    QCOMPARE(Converter_GetValueA(conv), 1);
    QCOMPARE(Converter_IsStopped(conv), 0);
    QCOMPARE(Converter_GetError(conv), 0);
    QVERIFY(Converter_Close(conv));
    QVERIFY(Converter_Release(conv));
}

void TestConverter::stopFromAnotherThread()
{
    void* conv = Converter_Create(0xFFFFFFFF);
    void* s = encodeSettings(kH264, kAac);
    // Quality 90 on a 720p source keeps the encoder busy. The job must still be running when the
    // stop arrives, or the checks for an unfinished job fail.
    Config_SetVideoValue10(s, 90);
    QVERIFY(Converter_Open(conv, MediaProbe::fixture("hd720.mp4").toUtf8().constData(),
                           out("stopped.mp4").toUtf8().constData(), "mp4", s));
    Config_Release(s);
    QVERIFY(Converter_Start(conv));
    // Waits for the first progress, so the stop meets a job that is encoding and not one that is
    // just starting.
    while (Converter_GetValueB(conv) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QElapsedTimer t;
    t.start();
    // Written by the other thread and read here. The -1 tells a result that was never stored from
    // the 0 or 1 that Converter_Stop returns.
    std::atomic<int> stopResult{-1};
    std::thread stopper([&] { stopResult = Converter_Stop(conv); });
    // Polls while the stop may still be running in the other thread. The 3 s limit ends the loop
    // if the stopped state never shows.
    while (!Converter_IsStopped(conv) && t.elapsed() < 3000)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    stopper.join();
    // The clock covers the join too, so Converter_Stop must have returned within a second, not
    // merely have set the flag.
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(stopResult.load(), 1);
    QCOMPARE(Converter_IsStopped(conv), 1);
    QCOMPARE(Converter_GetValueA(conv), 0);
    // A stopped job must not report the full total, which would look like a finished one.
    QVERIFY(Converter_GetValueB(conv) < Converter_GetValueF(conv));
    QVERIFY(Converter_Close(conv));
    QVERIFY(Converter_Release(conv));
}

void TestConverter::stopBeforeOpen()
{
    void* conv = Converter_Create(0xFFFFFFFF);
    // A stop is accepted before anything has been opened, and it stays in force: the open and the
    // start that follow are both refused.
    QCOMPARE(Converter_Stop(conv), 1);
    QCOMPARE(Converter_IsStopped(conv), 1);
    void* s = encodeSettings(kH264, kAac);
    QCOMPARE(Converter_Open(conv, MediaProbe::fixture("clip.mp4").toUtf8().constData(),
                            out("never.mp4").toUtf8().constData(), "mp4", s),
             0);
    Config_Release(s);
    QCOMPARE(Converter_Start(conv), 0);
    // A refused open must not leave an empty target behind.
    QVERIFY(!QFile::exists(out("never.mp4")));
    Converter_Close(conv);
    Converter_Release(conv);
}

void TestConverter::failures_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<uint>("video");
    QTest::addColumn<uint>("audio");
    // Nobody can create folders in /proc, not even root, so this row fails under any account. The
    // other targets begin with @, which failures() replaces with the temporary folder.
    QTest::newRow("unwritable folder") << "small.mp4"
                                       << "/proc/no-such-folder/out.mp4" << kH264 << kAac;
    // The converter is expected to refuse a target whose folder does not exist, not to create the
    // folder.
    QTest::newRow("missing folder") << "small.mp4"
                                    << "@missing/sub/out.mp4" << kH264 << kAac;
    QTest::newRow("truncated mp4") << "truncated.mp4"
                                   << "@t.mp4" << kH264 << kAac;
    QTest::newRow("not media") << "notmedia.mp4"
                               << "@n.mp4" << kH264 << kAac;
    QTest::newRow("no such source") << "absent.mp4"
                                    << "@a.mp4" << kH264 << kAac;
    QTest::newRow("missing WMV3 encoder") << "small.mp4"
                                          << "@w.asf" << kWmv3 << kAac;
    // This row holds only while the FFmpeg in use is built without an AMR-NB encoder.
    QTest::newRow("missing AMR-NB encoder") << "tone.wav"
                                            << "@amr.3gp" << kNone << kAmrNb;
}

void TestConverter::failures()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(uint, video);
    QFETCH(uint, audio);
    if (target.startsWith('@'))
        target = out(target.mid(1));
    // The format follows from the target's ending, so a row with a new container needs a branch
    // here; otherwise it is written as mp4.
    const char* format = target.endsWith(".asf") ? "asf" : (target.endsWith(".3gp") ? "3gp" : "mp4");
    const Result r = convert(false, MediaProbe::fixture(source), target, format, encodeSettings(video, audio));
    // Refused at the open, or ended as failed: never success.
    QVERIFY(!r.opened || r.error != 0);
    QVERIFY(!r.opened);
    QVERIFY(!QFile::exists(target));
}

void TestConverter::fullDiskFailsTheJob()
{
    // Linux offers this device, and every write to it fails as if the disk were full.
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full here");
    const Result r =
        convert(false, MediaProbe::fixture("clip.mp4"), "/dev/full", "mpegts", encodeSettings(kH264, kAac));
    QVERIFY(r.opened); // the head fits in the write buffer
    QVERIFY(r.ended);
    // A failed write ends the job with error 3. Ended and stopped are then both set, while a good
    // job leaves stopped at 0.
    QCOMPARE(r.error, 3);
    QVERIFY(r.stopped);
    // Cleaning up after a failed job must not delete the target here: it is a device node that the
    // whole system shares.
    QVERIFY(QFile::exists("/dev/full"));
}

void TestConverter::rangePastTheEndFails()
{
    for (bool lossless : {false, true}) {
        // The range starts at 60 s, past the end of the clip. The open still works, but a job that
        // finds nothing to write must report an error and not pass off an empty file as a success.
        const Result r =
            convert(lossless, MediaProbe::fixture("small.mp4"), out(QString("past%1.mkv").arg(lossless)), "matroska",
                    lossless ? Config_Create() : encodeSettings(kH264, kAac), 60000000, 1000000);
        QVERIFY(r.opened);
        QVERIFY(r.ended);
        QVERIFY(r.error != 0);
    }
}

void TestConverter::losslessCopiesPacketsBitExact()
{
    void* s = Config_Create();
    // The codecs named are the ones clip.mp4 already has, so the packets can go over unchanged.
    Config_SetVideoCodec(s, kH264);
    Config_SetAudioCodec(s, kAac);
    const QString dst = out("copy.mkv");
    const Result r = convert(true, MediaProbe::fixture("clip.mp4"), dst, "matroska", s);
    QVERIFY(r.ended);
    QCOMPARE(r.error, 0);
    const QStringList a = MediaProbe::packetHashes(MediaProbe::fixture("clip.mp4"));
    const QStringList b = MediaProbe::packetHashes(dst);
    // Two empty lists would be equal, so without this check a failed probe would pass as a perfect
    // copy.
    QVERIFY(!a.isEmpty());
    // Comparing the counts first gives a clearer message when packets are missing. The list
    // comparison after it also covers their order.
    QCOMPARE(b.size(), a.size());
    QCOMPARE(b, a);
}

void TestConverter::losslessKeepsTwoAudioTracks()
{
    void* s = Config_Create();
    Config_SetAudioIndex(s, 0);
    // Each bit stands for one audio track, the lowest for the first: 0x3 has bits 0 and 1 set and
    // takes both.
    Config_SetAudioTrackMask(s, 0x3);
    Config_SetAudioTrackString(s, "");
    const QString dst = out("two-audio.mkv");
    QVERIFY(convert(true, MediaProbe::fixture("multi.mkv"), dst, "matroska", s).ended);
    const QJsonArray audio = MediaProbe::streamsOf(dst, "audio");
    QCOMPARE(audio.size(), 2);
    QCOMPARE(audio.at(0).toObject().value("tags").toObject().value("language").toString(), QString("eng"));
    QCOMPARE(audio.at(1).toObject().value("tags").toObject().value("language").toString(), QString("fre"));
    QCOMPARE(audio.at(1).toObject().value("sample_rate").toString(), QString("44100"));
    // Copied, not re-encoded: the same packets as the source's tracks 1 and 2.
    QStringList src;
    // Each line begins with the stream number. The two audio tracks are streams 1 and 2 in the
    // source and in the copy, so the lists can be compared as they are.
    for (const QString& h : MediaProbe::packetHashes(MediaProbe::fixture("multi.mkv")))
        if (h.startsWith("1:") || h.startsWith("2:"))
            src << h;
    QStringList got;
    for (const QString& h : MediaProbe::packetHashes(dst))
        if (h.startsWith("1:") || h.startsWith("2:"))
            got << h;
    QCOMPARE(got, src);
    // The source has a subtitle track, but a copy takes it only when the settings ask for it.
    QCOMPARE(MediaProbe::streamsOf(dst, "subtitle").size(), 0);

    // The track string wins over the mask.
    void* one = Config_Create();
    // The mask asks for both tracks and the string only for number 1. Counting from 0 that is the
    // French one, and it must come out alone.
    Config_SetAudioTrackMask(one, 0x3);
    Config_SetAudioTrackString(one, "1");
    const QString second = out("second-audio.mkv");
    QVERIFY(convert(true, MediaProbe::fixture("multi.mkv"), second, "matroska", one).ended);
    const QJsonArray only = MediaProbe::streamsOf(second, "audio");
    QCOMPARE(only.size(), 1);
    QCOMPARE(only.at(0).toObject().value("tags").toObject().value("language").toString(), QString("fre"));
}

void TestConverter::noAudioWritesNoSound_data()
{
    QTest::addColumn<bool>("lossless");
    QTest::newRow("encode") << false;
    QTest::newRow("lossless") << true;
}

// "No Audio" is an audio index of -1 set on purpose (with an empty mask in
// a copy): the output has pictures and no sound. Never set, the main track
// is taken.
void TestConverter::noAudioWritesNoSound()
{
    QFETCH(bool, lossless);
    // Makes new settings at each call, because convert() releases the handle it is given and the
    // two jobs cannot share one.
    auto settings = [&] { return lossless ? Config_Create() : encodeSettings(kH264, kAac); };
    void* none = settings();
    Config_SetAudioIndex(none, -1);
    if (lossless) {
        Config_SetAudioTrackMask(none, 0);
        Config_SetAudioTrackString(none, "");
    }
    const QString dst = out(QString("no-audio-%1.mkv").arg(lossless));
    QVERIFY(convert(lossless, MediaProbe::fixture("multi.mkv"), dst, "matroska", none, 0, 1000000).ended);
    QCOMPARE(MediaProbe::streamsOf(dst, "video").size(), 1);
    QCOMPARE(MediaProbe::streamsOf(dst, "audio").size(), 0);
    // The counter-check: the same source without the -1 gives one audio track, so the missing
    // sound above comes from the setting and not from the file.
    const QString plain = out(QString("main-audio-%1.mkv").arg(lossless));
    QVERIFY(convert(lossless, MediaProbe::fixture("multi.mkv"), plain, "matroska", settings(), 0, 1000000).ended);
    QCOMPARE(MediaProbe::streamsOf(plain, "audio").size(), 1);
}

void TestConverter::losslessSubtitlesForMov()
{
    void* s = Config_Create();
    // The first subtitle track is named twice, by index 0 and by bit 0 of the mask. It must come
    // out as mov_text, the text format of MOV files, while the picture is only copied.
    Config_SetSubtlIndex(s, 0);
    Config_SetSubtlTrackMask(s, 0x1);
    Config_SetSubtlCodec(s, 94213);
    const QString dst = out("subs.mov");
    QVERIFY(convert(true, MediaProbe::fixture("multi.mkv"), dst, "mov", s).ended);
    const QJsonArray subs = MediaProbe::streamsOf(dst, "subtitle");
    QCOMPARE(subs.size(), 1);
    QCOMPARE(subs.at(0).toObject().value("codec_name").toString(), QString("mov_text"));
    QCOMPARE(MediaProbe::streamsOf(dst, "video").at(0).toObject().value("codec_name").toString(), QString("h264"));
}

void TestConverter::losslessRefusesWhatTheContainerCannotTake()
{
    // PCM does not go into MP4; the engine's ladder retries as MOV.
    const QString mp4 = out("pcm.mp4");
    // The refusal has to come at the open and leave no file, so that a caller can go on to another
    // container at once.
    QVERIFY(!convert(true, MediaProbe::fixture("tone.wav"), mp4, "mp4", Config_Create()).opened);
    QVERIFY(!QFile::exists(mp4));
    const QString mov = out("pcm.mov");
    QVERIFY(convert(true, MediaProbe::fixture("tone.wav"), mov, "mov", Config_Create()).ended);
    QCOMPARE(MediaProbe::streamsOf(mov, "audio").at(0).toObject().value("codec_name").toString(), QString("pcm_s16le"));
}

void TestConverter::losslessRangeStartsAtKeyFrame()
{
    // hd720.mp4 has a key frame every 2 s or more: a start at 3 s begins at
    // the key frame before it, and the range end still holds.
    const QString dst = out("range-copy.mkv");
    // Asks for 4 s from 3 s on, so the range ends at 7 s. Starting from a key frame at 2 s the
    // file lasts 5 s, from one at 0 s it lasts 7 s; the limits below cover everything from the
    // exact 4 s up to that.
    QVERIFY(convert(true, MediaProbe::fixture("hd720.mp4"), dst, "matroska", Config_Create(), 3000000, 4000000).ended);
    const double d = MediaProbe::duration(dst);
    QVERIFY2(d >= 3.9 && d <= 7.1, qPrintable(QString::number(d)));
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "packet=flags", "-of", "csv", dst});
    QVERIFY(p.waitForFinished());
    // The lines begin with the word packet here, but its k is small and the search minds the case,
    // so only a key frame flag on the first packet matches.
    QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).split('\n').first().contains('K'));
}

void TestConverter::nullHandles()
{
    // Each function called with a null handle must return 0, its answer for failure, and must not
    // crash.
    QCOMPARE(Converter_Open(nullptr, "a", "b", "mp4", nullptr), 0);
    QCOMPARE(Converter_Start(nullptr), 0);
    QCOMPARE(Converter_Stop(nullptr), 0);
    QCOMPARE(Converter_GetValueA(nullptr), 0);
    // QCOMPARE needs both sides to have the same type, hence the cast.
    QCOMPARE(Converter_GetValueB(nullptr), uint64_t(0));
    QCOMPARE(Converter_Close(nullptr), 0);
    QCOMPARE(Converter_Release(nullptr), 0);
    QCOMPARE(Config_SetVideoSize(nullptr, 1, 1), 0);
    QCOMPARE(Config_Release(nullptr), 0);
    void* conv = Converter_Create(0xFFFFFFFF);
    // A null path is refused like a null handle. The converter stays usable as a handle after both
    // refusals: it cannot start, but it can still be released.
    QCOMPARE(Converter_Open(conv, nullptr, out("x.mp4").toUtf8().constData(), "mp4", nullptr), 0);
    QCOMPARE(Converter_Open(conv, MediaProbe::fixture("clip.mp4").toUtf8().constData(), nullptr, "mp4", nullptr), 0);
    QCOMPARE(Converter_Start(conv), 0);
    QCOMPARE(Converter_Release(conv), 1);
}

// Starts the cases with a QCoreApplication, so no display is needed. The .moc include below it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestConverter)
#include "test_Converter.moc"
