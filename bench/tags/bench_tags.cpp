// Times reading the tags of a mixed folder (a file of every kind ffmpeg
// makes, and files of no kind) against TagLib's FileRef when it is there,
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
    return std::fclose(f) == 0 && ok;
}

// The mixed folder: each kind a few times over, with tags, and files that
// are of no kind at all.
std::vector<std::string> makeFolder(const std::string& folder, int copies)
{
    struct Kind
    {
        const char* extension;
        std::vector<std::string> codec;
    };
    const std::vector<Kind> kinds = {
        {"mp3", {"-c:a", "libmp3lame"}}, {"wav", {"-c:a", "pcm_s16le"}}, {"aac", {"-c:a", "aac", "-f", "adts"}},
        {"m4a", {"-c:a", "aac"}},        {"ogg", {"-c:a", "libvorbis"}}, {"flac", {"-c:a", "flac"}},
        {"wma", {"-c:a", "wmav2"}}};
    std::vector<std::string> files;
    for (const Kind& k : kinds) {
        const std::string first = folder + "/bench_read_0." + k.extension;
        std::vector<std::string> args = {"ffmpeg",    "-v",
                                         "error",     "-y",
                                         "-f",        "lavfi",
                                         "-i",        "sine=frequency=440:duration=3",
                                         "-metadata", "title=Bench title",
                                         "-metadata", "artist=Bench artist",
                                         "-metadata", "album=Bench album"};
        args.insert(args.end(), k.codec.begin(), k.codec.end());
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
    std::string noise(200000, '\0');
    uint32_t x = 12345;
    for (char& ch : noise) {
        x = x * 1103515245u + 12345u;
        ch = char(x >> 24);
    }
    const std::vector<std::pair<std::string, std::string>> strangers = {
        {"notes.txt", std::string(5000, 'a')},
        {"noise.bin", noise},
        {"picture.png", std::string("\x89PNG\r\n\x1a\n", 8) + noise.substr(0, 50000)},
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
    return files;
}

bool refused(const std::string& path)
{
    return path.find("/bench_none_") != std::string::npos;
}

// Opens a file and reads every item; the number of items, -1 when refused.
int readOurs(const std::string& path)
{
    const std::wstring wide(path.begin(), path.end());
    AudioTagFile file;
    if (file.open(wide.c_str()) != 0)
        return -1;
    int sum = 0;
    for (int i = 0; i < file.count(); ++i)
        sum += file.getItem(i).size > 0;
    return sum;
}

#ifdef BENCH_WITH_TAGLIB
int readTagLib(const std::string& path)
{
    TagLib::FileRef file(path.c_str(), false);
    if (file.isNull() || !file.tag())
        return -1;
    const TagLib::Tag* t = file.tag();
    return int(!t->title().isEmpty()) + int(!t->artist().isEmpty()) + int(!t->album().isEmpty()) +
        int(!t->comment().isEmpty()) + int(!t->genre().isEmpty()) + int(t->year() > 0) + int(t->track() > 0);
}
#endif

// The best of several rounds over the files: milliseconds per open.
template <typename Reader>
double timeReads(const std::vector<std::string>& files, Reader reader, int rounds)
{
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto t = std::chrono::steady_clock::now();
        int sink = 0;
        for (const std::string& f : files)
            sink += reader(f);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        best = std::min(best, ms / double(files.size()));
        if (sink == 123456789)
            std::printf(" ");
    }
    return best;
}

void benchReads(const std::string& folder)
{
    const std::vector<std::string> files = makeFolder(folder, 10);
    std::vector<std::string> kinds, none;
    for (const std::string& f : files)
        (refused(f) ? none : kinds).push_back(f);
    int openedOurs = 0;
    for (const std::string& f : kinds)
        openedOurs += readOurs(f) >= 0;
    std::printf("mixed folder: %zu files, %zu of a kind (%d opened), %zu of none\n", files.size(), kinds.size(),
                openedOurs, none.size());
    const int rounds = 20;
    const double oursAll = timeReads(files, readOurs, rounds);
    const double oursKinds = timeReads(kinds, readOurs, rounds);
    const double oursNone = timeReads(none, readOurs, rounds);
    std::printf("tag library:  %.4f ms per file, %.4f ms per file of a kind, %.4f ms per refused file\n", oursAll,
                oursKinds, oursNone);
#ifdef BENCH_WITH_TAGLIB
    const double theirsAll = timeReads(files, readTagLib, rounds);
    const double theirsKinds = timeReads(kinds, readTagLib, rounds);
    const double theirsNone = timeReads(none, readTagLib, rounds);
    std::printf("TagLib:       %.4f ms per file, %.4f ms per file of a kind, %.4f ms per refused file\n", theirsAll,
                theirsKinds, theirsNone);
    std::printf("ratio (ours / TagLib): %.2f over the folder, %.2f of a kind, %.2f refused\n", oursAll / theirsAll,
                oursKinds / theirsKinds, oursNone / theirsNone);
#else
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
    if (file.open(path.c_str()) != 0)
        return -1;
    file.removeField(0);
    file.addItem(TagItem{-1, 0, 0, int(std::wcslen(title) * 4), title});
    return file.write();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "/tmp";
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
        const long frames = megabytes * 1024 * 1024 / 417;
        for (long i = 0; i < frames; ++i)
            std::fwrite(frame.data(), 1, frame.size(), f);
        std::fclose(f);
    }
    const std::wstring wide(path.begin(), path.end());

    auto t = std::chrono::steady_clock::now();
    int r = writeTitle(wide, L"First title");
    std::printf("insert ID3v2 tag (audio moves): %d, %.3f s for %ld MB\n", r, seconds(t), megabytes);

    t = std::chrono::steady_clock::now();
    r = writeTitle(wide, L"Other title");
    std::printf("same-size rewrite (in place):   %d, %.3f s\n", r, seconds(t));

    t = std::chrono::steady_clock::now();
    r = writeTitle(wide, L"A much longer title than before");
    std::printf("growing rewrite (audio moves):  %d, %.3f s\n", r, seconds(t));
    std::remove(path.c_str());
    return 0;
}
