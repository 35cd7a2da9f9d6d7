// Probes 200 media files twice: through the library (open, every program's
// streams and their values, duration) and by running ffprobe on each file,
// one after another, and prints both wall times.
#include "platform/jxcodec/libJXCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// The copies go round kSources in order: 200 is 13 times the 15 names plus 5, so the first five
// names are copied 14 times and the others 13.
constexpr int kFiles = 200;

const char* const kSources[] = {"clip.mp4",  "clip.mkv", "clip.mov",  "clip.ts",   "clip.avi",
                                "small.mp4", "tiny.mp4", "hd720.mp4", "multi.mkv", "programs.ts",
                                "song.mp3",  "tone.wav", "tone.flac", "tone.ogg",  "tone.m4a"};

// Everything a list import reads of a file; returns a checksum so that
// nothing is optimised away.
quint64 probeWithLibrary(const QByteArray& path)
{
    void* info = Info_Create(0xFFFFFFFF);
    quint64 sum = 0;
    // Only a result of 1 counts as open. Other files add nothing to the sum but still reach
    // Info_Close and Info_Release below, so each Info_Create has its release.
    if (Info_Open(info, path.constData()) == 1) {
        sum += Info_GetDuration(info);
        const unsigned programs = Info_GetProgrCount(info);
        for (unsigned p = 0; p < programs; ++p) {
            // The getters take the handle alone, with no program or stream number, so an index
            // must be set before the values that belong to it are read; the inner loops do the
            // same for each stream.
            Info_SetProgrIndex(info, p);
            for (unsigned i = 0; i < Info_GetVideoCount(info); ++i) {
                Info_SetVideoIndex(info, int(i));
                sum += Info_GetVideoWidth(info) + Info_GetVideoHeight(info) + Info_GetStreamValueE(info);
                sum += Info_GetStreamValueD(info) ? 1 : 0;
            }
            for (unsigned i = 0; i < Info_GetAudioCount(info); ++i) {
                Info_SetAudioIndex(info, int(i));
                sum += Info_GetTrackValueB(info) + Info_GetTrackValueD(info);
                sum += Info_GetAudioCodecName(info) ? 1 : 0;
            }
            for (unsigned i = 0; i < Info_GetSubtlCount(info); ++i) {
                Info_SetSubtlIndex(info, int(i));
                sum += Info_GetSubtlCodecName(info) ? 1 : 0;
            }
        }
    }
    Info_Close(info);
    Info_Release(info);
    return sum;
}

bool probeWithFfprobe(const QString& path)
{
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-show_format", "-show_streams", "-show_programs", "-of", "json", path});
    // False covers a program that did not start, a run over 30 seconds, a non-zero exit and empty
    // output. The wait comes first: exit code and output are complete only once the process has
    // ended.
    return p.waitForFinished(30000) && p.exitCode() == 0 && !p.readAllStandardOutput().isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString fixtures = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(JX_DEFAULT_FIXTURES);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QStringList files;
    for (int i = 0; i < kFiles; ++i) {
        const QString source = fixtures + "/" + kSources[i % (sizeof kSources / sizeof *kSources)];
        // The number keeps the names apart when a source comes round again, and the extension
        // stays last: i = 17 takes index 17 % 15 = 2 and gives "017-clip.mov".
        const QString copy = dir.filePath(QString("%1-%2").arg(i, 3, 10, QChar('0')).arg(QFileInfo(source).fileName()));
        if (!QFile::copy(source, copy)) {
            std::fprintf(stderr, "cannot copy %s (are the fixtures made?)\n", qPrintable(source));
            return 1;
        }
        files << copy;
    }
    Global_Init(1, 1);

    // One warm-up pass of each so that both read from the page cache.
    for (const QString& f : files)
        probeWithLibrary(f.toUtf8());
    // One file is enough here: the loop above has been through the whole set, and this run brings
    // in the ffprobe program itself.
    probeWithFfprobe(files.first());

    QElapsedTimer clock;
    clock.start();
    quint64 sum = 0;
    for (const QString& f : files)
        sum += probeWithLibrary(f.toUtf8());
    const double ours = clock.nsecsElapsed() / 1e6;

    clock.restart();
    // A failed run still spends its time inside the clock; ok records how many gave usable output,
    // and main returns 0 only when that is all 200.
    int ok = 0;
    for (const QString& f : files)
        ok += probeWithFfprobe(f) ? 1 : 0;
    const double theirs = clock.nsecsElapsed() / 1e6;

    QTextStream out(stdout);
    out << "files probed: " << kFiles << " (" << (sizeof kSources / sizeof *kSources) << " fixtures, copied)\n";
    out << QString("Info_Open + streams + duration: %1 ms in all, %2 ms per file\n")
               .arg(ours, 0, 'f', 1)
               .arg(ours / kFiles, 0, 'f', 2);
    out << QString("ffprobe, one run per file:      %1 ms in all, %2 ms per file (%3 ok)\n")
               .arg(theirs, 0, 'f', 1)
               .arg(theirs / kFiles, 0, 'f', 2)
               .arg(ok);
    out << QString("ratio: library takes %1 of ffprobe's time (checksum %2)\n").arg(ours / theirs, 0, 'f', 3).arg(sum);
    return ok == kFiles ? 0 : 1;
}
