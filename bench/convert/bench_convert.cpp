// Encodes a 20-second 720p clip through the library and through the ffmpeg
// command at the same codec, size, rate and quality; remuxes a 5-minute clip
// both ways; and watches the resident memory over the 5-minute encode.
//
// Both sides are timed the same way: the library converts in a process of
// its own (this program run with "--one"), as ffmpeg does, and each timing
// is that whole process's wall time. Runs alternate (library, ffmpeg, ...)
// so that a change in the machine's load falls on both; the median counts.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/jxcodec/libJXCodec.h"

namespace {

// Each measurement goes through one pattern: a child process is started, waited for and timed, and
// a failure becomes -1, which the median leaves out. The same program plays both parts: the parent
// makes the clips, alternates the runs and prints the ratios, while a child started with "--one"
// does a single conversion and answers with its exit code. The last encode is different: it runs
// inside the parent, because the memory samples are read from the calling process itself. Settings
// objects pass from their maker to the conversion, which releases them.
bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    // No time limit: a long encode must not be cut off. A program that cannot start, crashes or
    // exits non-zero counts as failed.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

long residentKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmRSS:   51200 kB" loses its six-character label and its padding, and the
    // first word left, 51200, is the result. If the line is missing the result is 0.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The settings an H.264/AAC profile at normal quality gives.
void* h264Settings(unsigned w, unsigned h)
{
    void* c = Config_Create();
    Config_SetVideoCodec(c, 28);
    Config_SetAudioCodec(c, 0x15002);
    Config_SetVideoCodecMode(c, 2);
    Config_SetVideoProfile(c, 66);
    Config_SetVideoSize(c, w, h);
    // The 20 s clip has 30 frames a second, so this side drops to 25 just as ffmpeg does with "-r
    // 25": 500 frames out of 600.
    Config_SetFrameRate(c, 25, 1);
    Config_SetAudioChannels(c, 2);
    Config_SetAudioSampleRate(c, 44100);
    Config_SetVideoValue10(c, 50);
    Config_SetAudioValue19(c, 50);
    return c;
}

// Seconds, or -1; samples the memory once a second when asked.
double libraryConvert(bool lossless, const QString& src, const QString& dst, const char* format, void* settings,
                      std::vector<long>* memory = nullptr)
{
    QElapsedTimer t;
    t.start();
    void* conv = lossless ? Converter_CreateEx(0xFFFFFFFF) : Converter_Create(0xFFFFFFFF);
    const int opened = Converter_Open(conv, src.toUtf8().constData(), dst.toUtf8().constData(), format, settings);
    // Released here whether or not the open succeeded, so a caller hands its settings over and
    // must not use or release them afterwards.
    Config_Release(settings);
    double seconds = -1;
    if (opened && Converter_SetTimeRange(conv, 0, 0) && Converter_Start(conv)) {
        qint64 nextSample = 0;
        // Either condition ends the wait, so a conversion that stops early cannot hang the loop.
        // The 20 ms sleep limits how finely the end is seen.
        while (!Converter_GetValueA(conv) && !Converter_IsStopped(conv)) {
            if (memory && t.elapsed() >= nextSample) {
                memory->push_back(residentKb());
                // Advancing by a fixed step, not from the current time, keeps the samples from
                // drifting: one taken at 1015 ms is still followed by one due at 2000 ms.
                nextSample += 1000;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Leaving the loop is not enough: a run that merely stopped, or finished with an error,
        // keeps -1. The time is taken before closing.
        if (Converter_GetValueA(conv) && Converter_GetError(conv) == 0)
            seconds = t.elapsed() / 1000.0;
    }
    Converter_Close(conv);
    Converter_Release(conv);
    return seconds;
}

double ffmpegConvert(const QStringList& args)
{
    QElapsedTimer t;
    t.start();
    return run("ffmpeg", args) ? t.elapsed() / 1000.0 : -1;
}

// Of the runs that succeeded (a failed run reads -1).
double median(std::vector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return x < 0; }), v.end());
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // With four good runs of 1, 2, 3 and 10 s this gives 2.5, so one slow run hardly counts. With
    // none left it gives -1.
    return n == 0 ? -1 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// One conversion in this process, for the parent to time: the arguments
// after "--one" are encode|copy, source, target, format.
int convertOnce(const QStringList& a)
{
    if (a.size() < 4)
        return 2;
    Global_Init(1, 0);
    const bool lossless = a[0] == "copy";
    // The size is used only when both width and height follow the format; otherwise 1280x720
    // applies. A copy ignores it.
    void* settings = lossless ? Config_Create()
                              : h264Settings(a.size() > 5 ? a[4].toUInt() : 1280, a.size() > 5 ? a[5].toUInt() : 720);
    return libraryConvert(lossless, a[1], a[2], a[3].toUtf8().constData(), settings) >= 0 ? 0 : 1;
}

// The whole run of a process, in seconds, or -1.
double timedProcess(const QString& program, const QStringList& args)
{
    // Covers the child's start, library set-up and exit as well as the conversion, as the ffmpeg
    // timing does.
    QElapsedTimer t;
    t.start();
    return run(program, args) ? t.elapsed() / 1000.0 : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Checked before anything else, so a child never makes clips or starts further rounds.
    // Dropping two arguments leaves the mode first.
    if (argc > 1 && QString(argv[1]) == "--one")
        return convertOnce(app.arguments().mid(2));
    const QString self = app.applicationFilePath();
    QTextStream out(stdout);
    QTemporaryDir temp;
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    // bench_convert [work folder [rounds]]
    QDir().mkpath(work);
    Global_Init(1, 0);

    const QString clip20 = work + "/clip20-720p.mp4";
    const QString clip300 = work + "/clip300.mp4";
    // A clip already in the work folder is reused, so a folder named by the caller saves this step
    // next time; the temporary one is deleted at exit.
    if (!QFile::exists(clip20) &&
        !run("ffmpeg",
             {"-v",
              "error",
              "-y",
              "-f",
              "lavfi",
              "-i",
              "testsrc2=size=1280x720:rate=30",
              "-f",
              "lavfi",
              "-i",
              "sine=frequency=440:sample_rate=48000",
              "-t",
              "20",
              "-c:v",
              "libx264",
              "-preset",
              "veryfast",
              "-pix_fmt",
              "yuv420p",
              "-c:a",
              "aac",
              "-ac",
              "2",
              clip20})) {
        out << "cannot make the 20 s clip\n";
        return 1;
    }
    if (!QFile::exists(clip300) &&
        !run("ffmpeg",
             {"-v",
              "error",
              "-y",
              "-f",
              "lavfi",
              "-i",
              "testsrc2=size=640x360:rate=25",
              "-f",
              "lavfi",
              "-i",
              "sine=frequency=440:sample_rate=48000",
              "-t",
              "300",
              "-c:v",
              "libx264",
              "-preset",
              "ultrafast",
              "-g",
              "50",
              "-pix_fmt",
              "yuv420p",
              "-c:a",
              "aac",
              "-ac",
              "2",
              clip300})) {
        out << "cannot make the 5 min clip\n";
        return 1;
    }

    // Text that is not a number reads as 0 and is raised to one round.
    const int rounds = argc > 2 ? std::max(1, QString(argv[2]).toInt()) : 5;
    std::vector<double> lib, ff;
    for (int i = 0; i < rounds; ++i) {
        lib.push_back(timedProcess(self, {"--one", "encode", clip20, work + "/lib.mp4", "mp4", "1280", "720"}));
        ff.push_back(ffmpegConvert(
            {"-v",   "error", "-y",   "-i",  clip20,     "-c:v", "libx264", "-profile:v",    "baseline", "-preset",
             "fast", "-crf",  "23",   "-s",  "1280x720", "-r",   "25",      "-pix_fmt",      "yuv420p",  "-c:a",
             "aac",  "-b:a",  "128k", "-ar", "44100",    "-ac",  "2",       work + "/ff.mp4"}));
    }
    // The arguments fill the markers by number, not by place in the text, so the round count comes
    // last although %4 is printed first.
    out << QString("encode 20 s 720p H.264/AAC, median of %4 alternating runs, each a whole process: "
                   "library %1 s, ffmpeg %2 s, ratio %3 (target <= 1.10)\n")
               .arg(median(lib), 0, 'f', 2)
               .arg(median(ff), 0, 'f', 2)
               .arg(median(lib) / median(ff), 0, 'f', 3)
               .arg(rounds);
    out.flush();

    lib.clear();
    ff.clear();
    for (int i = 0; i < rounds; ++i) {
        lib.push_back(timedProcess(self, {"--one", "copy", clip300, work + "/lib.mkv", "matroska"}));
        ff.push_back(ffmpegConvert(
            {"-v", "error", "-y", "-i", clip300, "-map", "0:v:0", "-map", "0:a:0", "-c", "copy", work + "/ff.mkv"}));
    }
    out << QString("remux 5 min mp4 -> mkv, median of %4 alternating runs, each a whole process: "
                   "library %1 s, ffmpeg -c copy %2 s, ratio %3 (target <= 1.3)\n")
               .arg(median(lib), 0, 'f', 3)
               .arg(median(ff), 0, 'f', 3)
               .arg(median(lib) / median(ff), 0, 'f', 3)
               .arg(rounds);
    out.flush();

    std::vector<long> memory;
    const double longEncode =
        libraryConvert(false, clip300, work + "/long.mp4", "mp4", h264Settings(640, 360), &memory);
    out << QString("encode 5 min 640x360: %1 s; resident memory (MiB) by tenth of the run:").arg(longEncode, 0, 'f', 1);
    // With 40 samples the first figure is sample 4 and the last would be sample 40, one past the
    // end, hence the clamp to 39.
    for (int i = 1; i <= 10 && !memory.empty(); ++i)
        out << " "
            << QString::number(memory[std::min(memory.size() - 1, memory.size() * size_t(i) / 10)] / 1024.0, 'f', 1);
    if (memory.size() > 4) {
        // Starting a fifth of the way in keeps the start-up allocations out of the growth; with 40
        // samples the base is sample 8.
        const long early = memory[memory.size() / 5], late = memory.back();
        out << QString("\n  growth from 20 % to the end: %1 MiB\n").arg((late - early) / 1024.0, 0, 'f', 1);
    }
    out << "\n";
    // The targets are only printed: a missed ratio does not change the exit code.
    return 0;
}
