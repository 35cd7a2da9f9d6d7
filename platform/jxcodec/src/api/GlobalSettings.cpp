/*
 * Holds the process-wide settings and the library's logging helpers. The folder is a string
 * guarded by a mutex, while the two numbers are separate atomics, so readers on other threads need
 * no lock for them.
 */
#include "platform/jxcodec/src/api/GlobalSettings.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>

namespace jx {

namespace {
std::mutex g_pathLock;
std::string g_tempFolder;
std::atomic<int> g_decoderThreads{0};
std::atomic<int> g_blockTimeout{30};
} // namespace

std::string GlobalSettings::tempFolder()
{
    {
        // The lock covers the test and the copy of the string, and is dropped before the
        // environment is consulted.
        std::lock_guard<std::mutex> lock(g_pathLock);
        if (!g_tempFolder.empty())
            return g_tempFolder;
    }
    const char* env = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset and gives /tmp.
    return env && *env ? std::string(env) : std::string("/tmp");
}

bool GlobalSettings::setTempFolder(const char* folder)
{
    std::string value = folder ? folder : "";
    if (!value.empty()) {
        struct stat st;
        // Checked before the lock is taken, so a slow file system does not hold up readers; on
        // failure the earlier folder stays.
        if (stat(value.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return false;
    }
    std::lock_guard<std::mutex> lock(g_pathLock);
    g_tempFolder = value;
    return true;
}

int GlobalSettings::decoderThreads()
{
    return g_decoderThreads.load();
}

int GlobalSettings::blockTimeoutSeconds()
{
    return g_blockTimeout.load();
}

void GlobalSettings::setIntPair(const int* values, unsigned count)
{
    if (!values)
        return;
    // Negative values mean "leave as it is": {-1, 10} with count 2 changes only the timeout, and
    // with count 1 the second value is not read.
    if (count > 0 && values[0] >= 0)
        g_decoderThreads.store(values[0]);
    if (count > 1 && values[1] >= 0)
        g_blockTimeout.store(values[1]);
}

} // namespace jx

namespace jx {

void debugSay(const char* format, ...)
{
    char line[1024];
    va_list args;
    va_start(args, format);
    // Text beyond 1023 characters is cut off; the result is still terminated.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    av_log(nullptr, AV_LOG_INFO, "libJXCodec: %s\n", line);
}

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = "";
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace jx
