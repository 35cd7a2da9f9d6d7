#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/AudioTagFile.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

// The whole object: every container kind tried, one field edited and
// written, then items replaced and written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzStream stream(data, size);
    AudioTagFile file;
    const bool maybe = AudioTagFile::mayHoldAudio(data, int(std::min<size_t>(size, AudioTagFile::kHeadBytes)));
    if (file.openStream(&stream) != 0)
        return 0;
    // What open refuses from the first bytes alone must be what no kind accepts.
    if (!maybe)
        std::abort();
    for (int i = 0; i < file.count(); ++i)
        file.getItem(i);
    // A title-only edit first: every other item goes back as it was read.
    const wchar_t* edited = L"Edited";
    file.replaceField(0, TagItem{-1, 0, 0, int(std::wcslen(edited) * 4), edited});
    file.write();
    file.clear();
    const wchar_t* title = L"Fuzz";
    file.addItem(TagItem{-1, 0, 0, int(std::wcslen(title) * 4), title});
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    file.addItem(TagItem{-1, 9, 1, int(sizeof png), png});
    file.write();
    file.close();
    return 0;
}
