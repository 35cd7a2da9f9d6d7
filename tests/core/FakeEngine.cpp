/*
 * Implements the codec library's C functions so that tests decide the outcome. Handles are bare
 * tokens: most calls ignore theirs, so converter, merger and chapter state is shared by the whole
 * process. A test calls reset, scripts results and sets the atomics, and the code under test then
 * calls in, logging each step and reading the atomics back when it polls. Nothing advances by
 * itself, so progress and end must be written by the test. Mutex-guarded lists hold the scripted
 * results and chapters, and a condition variable lets a test hold an info open until Info_Close
 * arrives.
 */
#include "tests/core/FakeEngine.h"

#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "tests/core/RecordingConfig.h"
#include "platform/jxcodec/libJXCodec.h"

std::atomic<bool> FakeEngine::blockInfoOpen{false};
std::atomic<uint64_t> FakeEngine::position{0};
std::atomic<uint64_t> FakeEngine::total{0};
std::atomic<int> FakeEngine::ended{0};
std::atomic<int> FakeEngine::stopped{0};
std::atomic<int> FakeEngine::error{0};
std::atomic<bool> FakeEngine::refuseStop{false};
std::atomic<uint64_t> FakeEngine::mergePosition{0};
std::atomic<uint64_t> FakeEngine::mergeTotal{0};
std::atomic<int> FakeEngine::mergeEnded{0};
std::atomic<int> FakeEngine::mergeStopped{0};
std::atomic<int> FakeEngine::mergeError{0};
std::atomic<int> FakeEngine::pollsAfterClose{0};
std::atomic<int> FakeEngine::liveHandles{0};

namespace {

// Guards the three result lists, the chapters and the two info flags. The public atomics and
// g_mergerClosed are used without it.
std::mutex g_lock;
// Serves two conditions, open blocked and info closed, so signals use notify_all and each waiter
// checks its own flag.
std::condition_variable g_changed;
std::deque<int> g_openResults;
std::deque<int> g_startResults;
std::deque<int> g_addResults;
std::vector<FakeChapter> g_chapters;
bool g_infoOpenBlocked = false;
bool g_infoClosed = false;
// Set by Merger_Close and cleared by creating a merger or by reset. It belongs to no particular
// handle, which is why only one merger at a time makes sense.
std::atomic<bool> g_mergerClosed{false};

// Takes the front result under the lock. With {0, 1} scripted, the first call gets 0, the second
// 1, and each later one the default 1.
int next(std::deque<int>& results)
{
    std::lock_guard<std::mutex> lock(g_lock);
    if (results.empty())
        return 1;
    const int r = results.front();
    results.pop_front();
    return r;
}

// A null pointer logs as a bare null, while the text "null" keeps its quotes, so the two can be
// told apart.
QString quoted(const char* s)
{
    return s ? QLatin1Char('"') + QString::fromUtf8(s) + QLatin1Char('"') : QStringLiteral("null");
}

void log(const char* name, const QStringList& args = {})
{
    RecordingConfig::add(QString::fromLatin1(name), args);
}

// Each handle is its own heap int, so live handles have distinct addresses. The value is never
// read.
void* newHandle()
{
    ++FakeEngine::liveHandles;
    return new int(0);
}

// Null returns 0 and leaves the count alone. Any other pointer must come from newHandle and be
// released once, since it is deleted as an int.
int releaseHandle(void* h)
{
    if (!h)
        return 0;
    --FakeEngine::liveHandles;
    delete static_cast<int*>(h);
    return 1;
}

// Every Merger getter calls this first, so reading any of them between Merger_Close and the next
// create adds one to the count.
void mergerPolled()
{
    if (g_mergerClosed)
        ++FakeEngine::pollsAfterClose;
}

} // namespace

// Call this between tests while no engine call is running. liveHandles is left as it is, so a
// handle still held from before stays counted.
void FakeEngine::reset()
{
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_openResults.clear();
        g_startResults.clear();
        g_addResults.clear();
        g_chapters.clear();
        g_infoOpenBlocked = false;
        g_infoClosed = false;
    }
    // These are atomics outside the lock, so they are cleared one by one and not as a single step.
    blockInfoOpen = false;
    position = total = 0;
    ended = stopped = error = 0;
    refuseStop = false;
    mergePosition = mergeTotal = 0;
    mergeEnded = mergeStopped = mergeError = 0;
    pollsAfterClose = 0;
    g_mergerClosed = false;
    RecordingConfig::clear();
}

void FakeEngine::setOpenResults(const std::vector<int>& results)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_openResults.assign(results.begin(), results.end());
}

void FakeEngine::setStartResults(const std::vector<int>& results)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_startResults.assign(results.begin(), results.end());
}

void FakeEngine::setAddResults(const std::vector<int>& results)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_addResults.assign(results.begin(), results.end());
}

void FakeEngine::setChapters(const std::vector<FakeChapter>& chapters)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_chapters = chapters;
}

// Returns at once if the open is already waiting, because the flag stays set until reset. The ten
// second limit keeps a test from hanging, and running into it is not reported.
void FakeEngine::waitForBlockedInfoOpen()
{
    std::unique_lock<std::mutex> lock(g_lock);
    g_changed.wait_for(lock, std::chrono::seconds(10), [] { return g_infoOpenBlocked; });
}

extern "C" {

int Global_SetBreak(unsigned on)
{
    log("Global_SetBreak", {QString::number(on)});
    return 1;
}

void* Info_Create(unsigned)
{
    log("Info_Create");
    return newHandle();
}

int Info_Release(void* info)
{
    log("Info_Release");
    return releaseHandle(info);
}

// A null handle returns 0 and leaves no log entry, unlike Info_Release, which logs before it looks
// at the handle.
int Info_Close(void* info)
{
    if (!info)
        return 0;
    log("Info_Close");
    std::lock_guard<std::mutex> lock(g_lock);
    // Stays set until reset, so a later blocked open returns 0 without waiting.
    g_infoClosed = true;
    g_changed.notify_all();
    return 1;
}

// Logs before it can block, so the call is already visible to a test while the open hangs. Without
// blockInfoOpen it succeeds immediately.
static int openInfo(const char* name, const char* path)
{
    log(name, {quoted(path)});
    if (!FakeEngine::blockInfoOpen)
        return 1;
    // The wait gives up the lock, which is what lets Info_Close take it and set the flag.
    std::unique_lock<std::mutex> lock(g_lock);
    g_infoOpenBlocked = true;
    g_changed.notify_all();
    g_changed.wait_for(lock, std::chrono::seconds(10), [] { return g_infoClosed; });
    // Closed gives 0, a failed open. If ten seconds pass without a close, the open succeeds with
    // 1.
    return g_infoClosed ? 0 : 1;
}

int Info_Open(void*, const char* path)
{
    return openInfo("Info_Open", path);
}

int Info_OpenDVD(void*, const char* path)
{
    return openInfo("Info_OpenDVD", path);
}

int Info_SetProgrIndex(void*, unsigned index)
{
    log("Info_SetProgrIndex", {QString::number(index)});
    return 1;
}

// The chapter getters are not logged. An index past the end gives 0, or a null title.
unsigned Info_GetChapterCount(void*)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return unsigned(g_chapters.size());
}

uint64_t Info_GetChapterStartTime(void*, unsigned index)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return index < g_chapters.size() ? g_chapters[index].start : 0;
}

uint64_t Info_GetChapterDuration(void*, unsigned index)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return index < g_chapters.size() ? g_chapters[index].duration : 0;
}

// The pointer refers to the text held in g_chapters, so it is good only until setChapters or reset
// replaces the list.
const char* Info_GetChapterTitle(void*, unsigned index)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return index < g_chapters.size() ? g_chapters[index].title.c_str() : nullptr;
}

void* Converter_Create(unsigned)
{
    log("Converter_Create");
    return newHandle();
}

void* Converter_CreateEx(unsigned)
{
    log("Converter_CreateEx");
    return newHandle();
}

int Converter_Release(void* converter)
{
    log("Converter_Release");
    return releaseHandle(converter);
}

// The open list is shared by all converter opens and Merger_Open, so results are used up in call
// order, whichever function asks.
int Converter_Open(void*, const char* source, const char*, const char* format, void*)
{
    log("Converter_Open", {quoted(source), quoted(format)});
    return next(g_openResults);
}

int Converter_OpenEx(void*, const char* source, const char*, const char* format, void*)
{
    log("Converter_OpenEx", {quoted(source), quoted(format)});
    return next(g_openResults);
}

// The track handles are not logged, only the format.
int Converter_OpenTracks(void*, void*, void*, void*, const char*, const char* format, void*)
{
    log("Converter_OpenTracks", {quoted(format)});
    return next(g_openResults);
}

int Converter_SetTimeRange(void*, uint64_t start, uint64_t duration)
{
    log("Converter_SetTimeRange", {QString::number(start), QString::number(duration)});
    return 1;
}

int Converter_Start(void*)
{
    log("Converter_Start");
    return next(g_startResults);
}

// A refused stop is logged but returns 0 and leaves stopped unchanged. An accepted one shows in
// Converter_IsStopped straight away.
int Converter_Stop(void*)
{
    log("Converter_Stop");
    if (FakeEngine::refuseStop)
        return 0;
    FakeEngine::stopped = 1;
    return 1;
}

int Converter_Close(void*)
{
    log("Converter_Close");
    return 1;
}

int Converter_GetValueA(void*)
{
    return FakeEngine::ended;
}

uint64_t Converter_GetValueB(void*)
{
    return FakeEngine::position;
}

uint64_t Converter_GetValueF(void*)
{
    return FakeEngine::total;
}

int Converter_IsStopped(void*)
{
    return FakeEngine::stopped;
}

int Converter_GetError(void*)
{
    return FakeEngine::error;
}

// Clears the closed mark first, so polls of the new merger are not counted as late.
void* Merger_Create(unsigned)
{
    log("Merger_Create");
    g_mergerClosed = false;
    return newHandle();
}

void* Merger_CreateEx(unsigned)
{
    log("Merger_CreateEx");
    g_mergerClosed = false;
    return newHandle();
}

int Merger_Release(void* merger)
{
    log("Merger_Release");
    return releaseHandle(merger);
}

int Merger_Open(void*, const char*, const char* format, void*)
{
    log("Merger_Open", {quoted(format)});
    return next(g_openResults);
}

// Draws from the same list as Converter_Start.
int Merger_Start(void*)
{
    log("Merger_Start");
    return next(g_startResults);
}

static int addTask(const char* name, const char* source, uint64_t start, uint64_t duration)
{
    log(name, {quoted(source), QString::number(start), QString::number(duration)});
    const int r = next(g_addResults);
    // An accepted task starts afresh: if mergeEnded was 1 from the previous task, the next poll
    // reads 0. A rejected add leaves the old state, and mergeTotal, mergeStopped and mergeError
    // are not touched either way.
    if (r == 1) {
        FakeEngine::mergeEnded = 0;
        FakeEngine::mergePosition = 0;
    }
    return r;
}

int Merger_AddTask(void*, const char* source, uint64_t start, uint64_t duration, void*)
{
    return addTask("Merger_AddTask", source, start, duration);
}

int Merger_AddTaskEx(void*, const char* source, uint64_t start, uint64_t duration, void*)
{
    return addTask("Merger_AddTaskEx", source, start, duration);
}

int Merger_IsEnded(void*)
{
    mergerPolled();
    return FakeEngine::mergeEnded;
}

int Merger_IsStopped(void*)
{
    mergerPolled();
    return FakeEngine::mergeStopped;
}

uint64_t Merger_GetTotal(void*)
{
    mergerPolled();
    return FakeEngine::mergeTotal;
}

uint64_t Merger_GetPosition(void*)
{
    mergerPolled();
    return FakeEngine::mergePosition;
}

int Merger_GetError(void*)
{
    mergerPolled();
    return FakeEngine::mergeError;
}

int Merger_Stop(void*)
{
    log("Merger_Stop");
    if (FakeEngine::refuseStop)
        return 0;
    // Stopping a task that has already ended still returns 1 but does not mark it stopped, so the
    // worker sees a normal end.
    if (!FakeEngine::mergeEnded)
        FakeEngine::mergeStopped = 1;
    return 1;
}

int Merger_Close(void*)
{
    log("Merger_Close");
    g_mergerClosed = true;
    return 1;
}

void* Track_Create(unsigned kind)
{
    log("Track_Create", {QString::number(kind)});
    return newHandle();
}

int Track_Release(void* track)
{
    log("Track_Release");
    return releaseHandle(track);
}

// The codec id is logged in hexadecimal without a prefix: 28 becomes 1c and 0x15002 becomes 15002.
int Track_SetCodec(void*, unsigned codecId)
{
    log("Track_SetCodec", {QString::number(codecId, 16)});
    return 1;
}

int Track_SetValueA(void*, unsigned width, unsigned height)
{
    log("Track_SetValueA", {QString::number(width), QString::number(height)});
    return 1;
}

int Track_SetValueB(void*, unsigned rate, unsigned scale)
{
    log("Track_SetValueB", {QString::number(rate), QString::number(scale)});
    return 1;
}

int Track_SetValueC(void*, unsigned displayWidth, unsigned displayHeight)
{
    log("Track_SetValueC", {QString::number(displayWidth), QString::number(displayHeight)});
    return 1;
}

int Track_SetValueD(void*, unsigned sampleRate)
{
    log("Track_SetValueD", {QString::number(sampleRate)});
    return 1;
}

int Track_SetValueE(void*, unsigned channels)
{
    log("Track_SetValueE", {QString::number(channels)});
    return 1;
}

// Only the size is logged; the bytes are not read.
int Track_SetValueF(void*, const void*, unsigned size)
{
    log("Track_SetValueF", {QString::number(size)});
    return 1;
}

int Track_SetTimeBase(void*, unsigned rate, unsigned scale)
{
    log("Track_SetTimeBase", {QString::number(rate), QString::number(scale)});
    return 1;
}

int Track_WritePacket(void*, void*)
{
    log("Track_WritePacket");
    return 1;
}

// Reads the same position as Converter_GetValueB, so one atomic drives both.
uint64_t Track_GetValueC(void*)
{
    return FakeEngine::position;
}

// Creating and releasing packets is not logged, but both still change liveHandles, so a leaked
// packet shows there.
void* Packet_Create(void)
{
    return newHandle();
}

int Packet_Release(void* packet)
{
    return releaseHandle(packet);
}

// Logs null in place of the size when there is no data, whatever size was passed.
int Packet_SetData(void*, const void* data, unsigned size)
{
    log("Packet_SetData", {data ? QString::number(size) : QStringLiteral("null")});
    return 1;
}

// Times are signed, so a negative value is logged with its minus sign.
int Packet_SetValueA(void*, int64_t pts)
{
    log("Packet_SetValueA", {QString::number(pts)});
    return 1;
}

int Packet_SetValueB(void*, int64_t dts)
{
    log("Packet_SetValueB", {QString::number(dts)});
    return 1;
}

int Packet_SetValueC(void*, int64_t duration)
{
    log("Packet_SetValueC", {QString::number(duration)});
    return 1;
}

int Packet_SetValueD(void*, unsigned flags)
{
    log("Packet_SetValueD", {QString::number(flags)});
    return 1;
}

} // extern "C"
