// Process-wide settings given through the Global_ calls, read by every module.
#pragma once

#include <string>

namespace jx {

class GlobalSettings
{
public:
    // Folder for temporary files: the one set by Global_SetPath, else the system's.
    static std::string tempFolder();
    static bool setTempFolder(const char* folder);

    // Threads per decoder; 0 lets FFmpeg use one per core.
    static int decoderThreads();
    // Seconds after which a blocked open or read gives up; 0 never.
    static int blockTimeoutSeconds();
    static void setIntPair(const int* values, unsigned count);
};

// One line on the debug stream (FFmpeg's log at information level, so
// Global_Init's quiet flag silences it): why a job or an open ended, or
// what the library changed in a request.
void debugSay(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// FFmpeg's text for an error code.
std::string errorText(int code);

} // namespace jx
