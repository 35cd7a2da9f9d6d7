#pragma once

#include <QList>

#include <atomic>
#include <mutex>

#include "core/CAVEncodeParam.h"
#include "core/IAVConverter.h"
#include "core/QUtilThread.h"
#include "core/TrackRecord.h"

// Drives the codec library's converter and merger handles: builds the
// settings, opens and starts with fall-backs, copies the chapters, and polls
// on its own worker thread, reporting through a plain callback.
//
// The driver's thread calls every operation. Waiting for "the worker has
// signalled" is joining the worker of the current run, so a wait can never
// be satisfied by an earlier run, and a converter is only torn down after
// its worker has left.
class CAVConverter : public IAVConverter, public QUtilThread
{
public:
    CAVConverter();
    ~CAVConverter() override;

    bool StartConvert(const char* source, const char* target, const CAVEncodeParam* param, void* user,
                      AVConvertCallback callback, bool deferOpen) override;
    void StopConvert() override;
    bool StartMerger(const char* target, const CAVEncodeParam* param) override;
    bool AddMergerTask(const char* source, const CAVEncodeParam* param, void* user,
                       AVConvertCallback callback) override;
    void StopMerger(bool wait) override;
    bool StartWithTrack(const char* target, const CAVEncodeParam* param, void* user,
                        AVPositionCallback positionCallback, AVPositionCallback secondCallback) override;
    void AddTrack(unsigned kind, unsigned codec, CTrackDesc* desc) override;
    void AddTrack(unsigned id, unsigned kind, unsigned codec, CTrackDesc* desc) override;
    bool AddPacketToTrack(unsigned id, CTrackPacket* packet) override;
    void StopWithTrack() override;
    int failure(uint64_t* position) const override;

    // Releases the handles and the parameter copy without closing them; a
    // run still going is ended first.
    void ReleaseCovertert();
    void SetConvertConfig(void* settings, const CAVEncodeParam* param);
    // Copies the source's chapters that fall in the range onto the settings.
    void SetChapter(void* settings, const CAVEncodeParam* param);
    TrackRecord* GetTracksInfoOfType(unsigned kind);
    void ReleaseAllTracks();
    void setAudioTag();

protected:
    void OnExecute() override;

private:
    void* CreateSettings(const CAVEncodeParam* param);
    int OpenLadder(const char* source, const char* target);
    int OpenAndStart(const char* source, const char* target, const char* format);
    void PollConversion();
    void PollMerge();
    void Report(unsigned percent, convertState state);
    void CloseAndReleaseConverter();
    void EndRun();
    void StopRunningWorker();
    // Remembers why the run failed, from the handle before it closes.
    void noteFailure(void* converter, int fallback);

    void* m_hConverter = nullptr; // written under m_handleLock
    void* m_hMerger = nullptr;
    std::atomic<bool> m_bStop{false};
    void* m_pUser = nullptr;
    std::atomic<bool> m_bMergeMode{false};
    bool m_bDeferOpen = false;
    std::atomic<bool> m_bAnalysing{false};
    void* m_hConfig = nullptr;
    void* m_hChapterInfo = nullptr; // guarded by m_handleLock
    CAVEncodeParam m_param;         // of the current run
    char* m_szSource = nullptr;
    char* m_szTarget = nullptr;
    std::mutex m_handleLock;
    AVConvertCallback m_pfnMergeCallback = nullptr;
    AVConvertCallback m_pfnCallback = nullptr;
    QList<TrackRecord*> m_tracks;
    int m_nMergeTasks = 0; // tasks added to the current merge
    // Written by the worker before its failure report, read after it.
    std::atomic<int> m_nFailure{0};
    std::atomic<uint64_t> m_nFailurePosition{0};
};
