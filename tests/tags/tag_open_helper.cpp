// Opens one file for tagging and exits 0 when it opened, 1 when it was
// refused. The tag tests run it as an unprivileged user: file permissions
// do not hold for root, under which CI runs.
#include "tags/AudioTagFile.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tag_open_helper FILE\n");
        return 2;
    }
    std::setlocale(LC_ALL, "C.UTF-8");
    const size_t n = std::mbstowcs(nullptr, argv[1], 0);
    if (n == static_cast<size_t>(-1)) {
        std::fprintf(stderr, "tag_open_helper: the path is not valid text\n");
        return 2;
    }
    std::wstring path(n, L'\0');
    std::mbstowcs(&path[0], argv[1], n);
    AudioTagFile file;
    const int r = file.open(path.c_str());
    std::printf("%d\n", r);
    return r == 0 ? 0 : 1;
}
