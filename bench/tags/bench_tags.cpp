// Times reading the tags of a mixed folder (audio of every kind ffmpeg
// makes, videos, pictures, text, files of no kind) against TagLib's FileRef
// when it is there, over the files both open and over the whole folder,
// then tag writes on a large generated MP3: a write that moves the audio
// (the whole file is rewritten beside the old one) and one that does not.
// Usage: bench_tags [folder] [megabytes]; 0 megabytes skips the writes.
#include "tags/AudioTagFile.h"

#ifdef BENCH_WITH_TAGLIB
#include <taglib/fileref.h>
#include <taglib/tag.h>
#endif

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program with its arguments as they are, no shell in between.
bool run(std::vector<std::string> args)
{
    // posix_spawnp wants a null-ended array of writable strings; args is taken by value, so these
    // pointers aim at copies that live until the child has ended.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool writeBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose() comes first so that the file is closed after a short write too, and its result
    // catches buffered data that could not be written at the last flush.
    return std::fclose(f) == 0 && ok;
}

// The mixed folder: audio of each kind a few times over, with tags,
// videos, pictures, text and files of no kind at all, one of them a large
// random file named as an MP3.
std::vector<std::string> makeFolder(const std::string& folder, int copies)
{
    struct Kind
    {
        const char* extension;
        std::vector<std::string> args;
    };
    const std::vector<std::string> tone = {"-f", "lavfi", "-i", "sine=frequency=440:duration=3"};
    const std::vector<std::string> picture = {"-f", "lavfi", "-i", "testsrc=size=320x240:duration=1"};
    const std::vector<std::string> movie = {"-f", "lavfi", "-i", "testsrc=size=320x240:duration=3",
                                            "-f", "lavfi", "-i", "sine=frequency=440:duration=3"};
    // input is a copy, so tone, movie and picture stay as they are for the next kind.
    auto with = [](std::vector<std::string> input, const std::vector<std::string>& codec) {
        input.insert(input.end(), codec.begin(), codec.end());
        return input;
    };
    const std::vector<Kind> kinds = {
        {"mp3", with(tone, {"-c:a", "libmp3lame"})},
        {"wav", with(tone, {"-c:a", "pcm_s16le"})},
        {"aac", with(tone, {"-c:a", "aac", "-f", "adts"})},
        {"m4a", with(tone, {"-c:a", "aac"})},
        {"ogg", with(tone, {"-c:a", "libvorbis"})},
        {"flac", with(tone, {"-c:a", "flac"})},
        {"wma", with(tone, {"-c:a", "wmav2"})},
        {"mp4", with(movie, {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"})},
        {"mkv", with(movie, {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "libvorbis"})},
        {"png", with(picture, {"-frames:v", "1"})},
        {"jpg", with(picture, {"-frames:v", "1"})}};
    std::vector<std::string> files;
    for (const Kind& k : kinds) {
        // One ffmpeg run makes copy 0 of a kind; the others are plain copies of it, with the same
        // bytes. With 10 copies the folder holds at most 11 kinds x 10, 5 strangers x 10 and the
        // large file, 161 in all.
        const std::string first = folder + "/bench_read_0." + k.extension;
        std::vector<std::string> args = {"ffmpeg", "-v", "error", "-y"};
        args.insert(args.end(), k.args.begin(), k.args.end());
        for (const char* tag : {"title=Bench title", "artist=Bench artist", "album=Bench album"})
            args.insert(args.end(), {"-metadata", tag});
        args.push_back(first);
        if (!run(args)) {
            std::fprintf(stderr, "ffmpeg could not make a %s file\n", k.extension);
            continue;
        }
        files.push_back(first);
        for (int c = 1; c < copies; ++c) {
            const std::string copy = folder + "/bench_read_" + std::to_string(c) + "." + k.extension;
            if (run({"cp", first, copy}))
                files.push_back(copy);
        }
    }
    auto noiseOf = [](size_t size) {
        std::string noise(size, '\0');
        // A fixed seed gives the same noise in each run, so runs can be compared. The unsigned
        // overflow simply wraps, and the top byte is taken because the low bits of such a
        // generator repeat quickly.
        uint32_t x = 12345;
        for (char& ch : noise) {
            x = x * 1103515245u + 12345u;
            ch = char(x >> 24);
        }
        return noise;
    };
    const std::string noise = noiseOf(200000);
    const std::vector<std::pair<std::string, std::string>> strangers = {
        {"notes.txt", std::string(5000, 'a')},
        {"noise.bin", noise},
        {"empty.mp3", std::string()},
        {"noise.mp3", noise},
        {"document.pdf", "%PDF-1.4\n" + std::string(30000, ' ')}};
    for (int c = 0; c < copies; ++c) {
        for (const auto& s : strangers) {
            const std::string path = folder + "/bench_none_" + std::to_string(c) + "_" + s.first;
            if (writeBytes(path, s.second))
                files.push_back(path);
        }
    }
    // benchReads() finds this file by "_large." in its name, so the two must change together.
    const std::string large = folder + "/bench_none_large.mp3";
    if (writeBytes(large, noiseOf(100u * 1024 * 1024)))
        files.push_back(large);
    return files;
}

// Opens a file and reads every item; the number of items, -1 when refused.
int readOurs(const std::string& path)
{
    const std::wstring wide(path.begin(), path.end());
    AudioTagFile file;
    if (file.open(wide.c_str()) != 0)
        return -1;
    int sum = 0;
    // Empty items are not counted, so an opened file can give 0; callers must test for >= 0 to
    // tell it from a refusal.
    for (int i = 0; i < file.count(); ++i)
        sum += file.getItem(i).size > 0;
    return sum;
}

#ifdef BENCH_WITH_TAGLIB
int readTagLib(const std::string& path)
{
    // false skips the audio properties, so that only the tags are read.
    TagLib::FileRef file(path.c_str(), false);
    if (file.isNull() || !file.tag())
        return -1;
    const TagLib::Tag* t = file.tag();
    return int(!t->title().isEmpty()) + int(!t->artist().isEmpty()) + int(!t->album().isEmpty()) +
        int(!t->comment().isEmpty()) + int(!t->genre().isEmpty()) + int(t->year() > 0) + int(t->track() > 0);
}
#endif

// Milliseconds per open of each file, the best of several rounds. The
// readers take turns file by file, so a busy machine weighs on both alike.
struct Times
{
    // Entry i of both vectors belongs to the same file; subset() and typicalRatio() rely on equal
    // length and order.
    std::vector<double> ours;
    std::vector<double> theirs;
};

template <typename Ours, typename Theirs>
Times timeReads(const std::vector<std::string>& files, Ours ours, Theirs theirs, int rounds)
{
    // The start value is larger than any real time, so the first round replaces it; at least one
    // round is needed.
    Times best{std::vector<double>(files.size(), 1e300), std::vector<double>(files.size(), 1e300)};
    int sink = 0;
    // The reader's file object is destroyed before it returns, so closing is timed along with
    // opening and reading.
    auto once = [&](auto reader, const std::string& f) {
        const auto t = std::chrono::steady_clock::now();
        sink += reader(f);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    };
    for (int r = 0; r < rounds; ++r) {
        for (size_t i = 0; i < files.size(); ++i) {
            // Disturbances only add time, so the lowest of the rounds is the closest to the true
            // cost.
            best.ours[i] = std::min(best.ours[i], once(ours, files[i]));
            best.theirs[i] = std::min(best.theirs[i], once(theirs, files[i]));
        }
    }
    // Using sink in a test the compiler cannot settle keeps the reads from being dropped as
    // unused.
    if (sink == 123456789)
        std::printf(" ");
    return best;
}

double mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v)
        sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

// The geometric mean of the per-file ratios: one slow file does not make the figure.
double typicalRatio(const Times& t)
{
    // Adding logarithms and taking exp of their mean gives the n-th root of the product. A file at
    // half the time and one at double cancel out to 1, where a plain mean would give 1.25.
    double logs = 0;
    for (size_t i = 0; i < t.ours.size(); ++i)
        logs += std::log(t.ours[i] / t.theirs[i]);
    return t.ours.empty() ? 0 : std::exp(logs / double(t.ours.size()));
}

Times subset(const Times& t, const std::vector<bool>& keep)
{
    Times out;
    for (size_t i = 0; i < keep.size(); ++i) {
        if (keep[i]) {
            out.ours.push_back(t.ours[i]);
            out.theirs.push_back(t.theirs[i]);
        }
    }
    return out;
}

void report(const char* what, const Times& t)
{
    // A ratio below 1 means the tag library is quicker. The first is weighted by slow files, the
    // second counts each file alike: 1 against 2 ms and 100 against 50 ms give 50.5 / 26 = 1.94,
    // but a geometric mean of 1.00.
    std::printf("%-22s %3zu files: %.4f ms per file, TagLib %.4f ms; ratio %.2f (per-file geometric mean %.2f)\n", what,
                t.ours.size(), mean(t.ours), mean(t.theirs), mean(t.ours) / mean(t.theirs), typicalRatio(t));
}

void benchReads(const std::string& folder)
{
    const std::vector<std::string> files = makeFolder(folder, 10);
#ifdef BENCH_WITH_TAGLIB
    std::vector<bool> both, refused;
    int openedOurs = 0, openedTheirs = 0;
    for (const std::string& f : files) {
        // This pass is untimed: it sorts the files into those both open and those ours refuses,
        // whatever TagLib makes of them.
        const bool ours = readOurs(f) >= 0;
        const bool theirs = readTagLib(f) >= 0;
        openedOurs += ours;
        openedTheirs += theirs;
        both.push_back(ours && theirs);
        refused.push_back(!ours);
    }
    std::printf("mixed folder: %zu files; the tag library opens %d, TagLib %d\n", files.size(), openedOurs,
                openedTheirs);
    // The files are timed here once for all; the reports below are cuts through the same figures,
    // so they can be set side by side.
    const Times all = timeReads(files, readOurs, readTagLib, 20);
    report("files both open", subset(all, both));
    report("mixed folder", all);
    report("refused by ours", subset(all, refused));
    std::vector<bool> small;
    for (const std::string& f : files)
        small.push_back(f.find("_large.") == std::string::npos);
    report("mixed, no large file", subset(all, small));
#else
    // timeReads() needs two readers, so ours is passed twice and only the first half is printed.
    const Times all = timeReads(files, readOurs, readOurs, 20);
    std::printf("mixed folder: %zu files, %.4f ms per file\n", files.size(), mean(all.ours));
    std::printf("TagLib not found at build time: no comparison\n");
#endif
    for (const std::string& f : files)
        std::remove(f.c_str());
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

int writeTitle(const std::wstring& path, const wchar_t* title)
{
    AudioTagFile file;
    // Each call opens the file anew, so the times main prints cover opening as well as writing.
    if (file.open(path.c_str()) != 0)
        return -1;
    file.removeField(0);
    // The size is given at four bytes per wide character without the closing null: "First title"
    // has 11 characters and gives 44.
    file.addItem(TagItem{-1, 0, 0, int(std::wcslen(title) * 4), title});
    return file.write();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "/tmp";
    // Text that is no number reads as 0 and so skips the writes; the reads are run in either case.
    const long megabytes = argc > 2 ? std::atol(argv[2]) : 200;
    benchReads(folder);
    if (megabytes <= 0)
        return 0;
    const std::string path = folder + "/bench_tags.mp3";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            return 1;
        std::vector<unsigned char> frame(417, 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;
        frame[2] = 0x90;
        // Whole frames only: 200 MB is 209,715,200 bytes, which holds 502,914 frames of 417 with
        // 62 bytes left over.
        const long frames = megabytes * 1024 * 1024 / 417;
        for (long i = 0; i < frames; ++i)
            std::fwrite(frame.data(), 1, frame.size(), f);
        std::fclose(f);
    }
    const std::wstring wide(path.begin(), path.end());

    auto t = std::chrono::steady_clock::now();
    int r = writeTitle(wide, L"First title");
    std::printf("insert ID3v2 tag (audio moves): %d, %.3f s for %ld MB\n", r, seconds(t), megabytes);

    // The order of the writes matters: the first puts a tag on a file that has none, this one
    // replaces it with a title of equal length, 11 characters, and the last needs 31.
    t = std::chrono::steady_clock::now();
    r = writeTitle(wide, L"Other title");
    std::printf("same-size rewrite (in place):   %d, %.3f s\n", r, seconds(t));

    t = std::chrono::steady_clock::now();
    r = writeTitle(wide, L"A much longer title than before");
    std::printf("growing rewrite (audio moves):  %d, %.3f s\n", r, seconds(t));
    std::remove(path.c_str());
    return 0;
}
