// Times tag writes on a large generated MP3: a write that moves the audio
// (the whole file is rewritten beside the old one) and one that does not.
// Usage: bench_tags [folder] [megabytes]
#include "tags/AudioTagFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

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
