#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// A scripted stand-in for the converter, merger, chapter and break calls of
// the codec library. Calls are logged to RecordingConfig in order (polls
// are counted, not logged). One job at a time.
struct FakeChapter
{
    uint64_t start;
    uint64_t duration;
    std::string title;
};

class FakeEngine
{
public:
    static void reset();

    // Results of successive opens (Converter_Open/OpenEx), starts and merge
    // adds; 1 once a list is used up.
    static void setOpenResults(const std::vector<int>& results);
    static void setStartResults(const std::vector<int>& results);
    static void setAddResults(const std::vector<int>& results);
    static void setChapters(const std::vector<FakeChapter>& chapters);

    // Info_Open waits until Info_Close is called on its handle (then fails).
    static std::atomic<bool> blockInfoOpen;
    static void waitForBlockedInfoOpen();

    // The running conversion as the worker sees it.
    static std::atomic<uint64_t> position;
    static std::atomic<uint64_t> total;
    static std::atomic<int> ended;
    static std::atomic<int> stopped;
    static std::atomic<int> error;
    static std::atomic<bool> refuseStop;

    // The current merge task.
    static std::atomic<uint64_t> mergePosition;
    static std::atomic<uint64_t> mergeTotal;
    static std::atomic<int> mergeEnded;
    static std::atomic<int> mergeStopped;
    static std::atomic<int> mergeError;
    // Polls of a merger after it was closed: must stay 0.
    static std::atomic<int> pollsAfterClose;

    // Handles created and not yet released.
    static std::atomic<int> liveHandles;
};
