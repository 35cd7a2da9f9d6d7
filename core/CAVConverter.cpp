/*
 * Drives the conversion library for three kinds of job: a single conversion, a merge of several
 * sources into one output, and a conversion fed with packets by the caller. For the first two, a
 * start call prepares library handles and settings, and a worker thread then polls the library and
 * reports progress and the end through a callback. A lossless job that fails to open is tried
 * again with fewer subtitle settings and perhaps another container. Stopping sets a shared flag
 * before it stops the library, so that the worker can tell a requested stop from a failure.
 * Handles are closed only after the worker has stopped using them, and a lock covers the ones that
 * another thread may pick up during a stop.
 */
#include "core/CAVConverter.h"

#include <QDebug>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "core/BQConfigManager.h"
#include "core/CAVEncodeParam.h"
#include "platform/jxcodec/libJXCodec.h"

namespace {

const unsigned kAnyFlags = 0xFFFFFFFFu;
const unsigned kCodecHevc = 0x48323635u;
const unsigned kCodecH264 = 28;

// Between two polls: the library works on its own threads, so a poll only
// reads counters; waiting keeps an idle watcher off the CPU.
void pollPause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// An exact, case-sensitive match on the format name; null and "mov" are not in the family, so the
// last fall-back is not tried for a target that is already "mov".
bool isMp4Family(const char* format)
{
    if (!format)
        return false;
    for (const char* f : {"mp4", "m4a", "3gp", "3g2"}) {
        if (strcmp(format, f) == 0)
            return true;
    }
    return false;
}

// The lossless fall-backs, in the order they are tried: first without the
// subtitle streams, then without any subtitle choice at all.
void dropSubtitleTracks(void* settings)
{
    // Clears the track mask but leaves the subtitle index as it was; dropSubtitleChoice is the
    // step that resets the index.
    Config_SetSubtlTrackMask(settings, 0);
    Config_EnableClosedCaption(settings, 0);
    Config_SetSubtlFile(settings, nullptr);
}

void dropSubtitleChoice(void* settings)
{
    Config_SetSubtlIndex(settings, -1);
    Config_EnableClosedCaption(settings, 0);
    Config_SetSubtlFile(settings, nullptr);
}

char* copyText(const char* text)
{
    // The copy comes from strdup and must be given to free, not delete; null stays null.
    return text ? strdup(text) : nullptr;
}

// ticks * 1,000,000 / scale without overflowing for long streams.
int64_t toMicroseconds(uint64_t ticks, uint32_t scale)
{
    // Whole seconds and the remainder are scaled apart, so the large product is never formed. With
    // 900001 ticks at scale 90000 this is 10 * 1000000 + 1 * 1000000 / 90000 = 10000011, rounded
    // down. The scale must not be 0, which AddPacketToTrack checks.
    return int64_t((ticks / scale) * 1000000u + (ticks % scale) * 1000000u / scale);
}

} // namespace

CAVConverter::CAVConverter()
{
    // Qt needs the type registered by name before it can carry the state in a queued signal from
    // the worker to another thread.
    qRegisterMetaType<convertState>("convertState");
}

CAVConverter::~CAVConverter()
{
    // The worker goes first, because it reads the handles and the source and target texts that are
    // released below. StopConvert ends a conversion; StopRunningWorker also covers a merge.
    StopConvert();
    StopRunningWorker();
    ReleaseAllTracks();
    ReleaseCovertert();
    free(m_szSource);
    free(m_szTarget);
    m_szSource = m_szTarget = nullptr;
}

// Each mode has its own library stop. In merge mode the flag is set before Merger_Stop, so that
// PollMerge reports a stop and not a failure. The final Stop returns at once when StopConvert has
// already waited for the worker.
void CAVConverter::StopRunningWorker()
{
    if (!IsRunning())
        return;
    if (m_bMergeMode && m_hMerger) {
        m_bStop = true;
        Merger_Stop(m_hMerger);
    } else if (!m_bMergeMode) {
        StopConvert();
    }
    Stop();
}

// Brings the object back to its idle state: no handles and default parameters. Null handles are
// skipped, so it may be called again, as happens when DestroyAVConverter is followed by the
// destructor.
void CAVConverter::ReleaseCovertert()
{
    StopRunningWorker();
    if (m_hConverter)
        Converter_Release(m_hConverter);
    if (m_hMerger)
        Merger_Release(m_hMerger);
    if (m_hConfig)
        Config_Release(m_hConfig);
    {
        std::lock_guard<std::mutex> lock(m_handleLock);
        m_hConverter = nullptr;
    }
    m_hMerger = m_hConfig = nullptr;
    m_param = CAVEncodeParam();
}

// The caller owns the returned handle and must release it. It can be null; callers then pass null
// on to the open call.
void* CAVConverter::CreateSettings(const CAVEncodeParam* param)
{
    void* settings = Config_Create();
    if (settings) {
        SetConvertConfig(settings, param);
        BQConfigManager::setEditConfig(settings, param->editConfig);
    }
    return settings;
}

void CAVConverter::SetConvertConfig(void* settings, const CAVEncodeParam* param)
{
    if (!settings || !param)
        return;
    // A lossless job takes only the codecs from here; size, rates and quality stay unset.
    // CreateSettings still applies the edit configuration afterwards.
    if (param->bLossless) {
        Config_SetVideoCodec(settings, param->nVideoCodecId);
        Config_SetAudioCodec(settings, param->nAudioCodecId);
        return;
    }
    Config_EnableVideo(settings, 1);
    Config_EnableAudio(settings, 1);
    Config_SetVideoCodec(settings, param->nVideoCodecId);
    Config_SetAudioCodec(settings, param->nAudioCodecId);
    if (param->nVideoCodecId == kCodecHevc) {
        Config_SetVideoCodecMode(settings, 2);
        Config_SetVideoProfile(settings, 1);
    } else if (param->nVideoCodecId == kCodecH264) {
        Config_SetVideoCodecMode(settings, 2);
        Config_SetVideoProfile(settings, 66);
    }
    // Zero means not chosen: the size is passed only when both sides are given, otherwise the
    // library's own choice stands.
    if (param->nWidth && param->nHeight)
        Config_SetVideoSize(settings, param->nWidth, param->nHeight);
    // A rate in hundredths wins over the plain one: 2997 is passed as 2997 / 100, which is 29.97
    // frames per second. The plain rate comes with its own scale.
    if (param->nFrameRate100)
        Config_SetFrameRate(settings, param->nFrameRate100, 100);
    else if (param->nFrameRate)
        Config_SetFrameRate(settings, param->nFrameRate, param->nFrameRateScale);
    // The parameter counts in thousands, so 4000 becomes 4000000; the audio bit rate below is
    // scaled the same way.
    if (param->nVideoBitRate)
        Config_SetVideoBitrate(settings, param->nVideoBitRate * 1000);
    // Channels and sample rate are set even when the caller gives none, falling back to stereo at
    // 44100 Hz.
    Config_SetAudioChannels(settings, param->nChannels ? param->nChannels : 2);
    Config_SetAudioSampleRate(settings, param->nSampleRate ? param->nSampleRate : 44100);
    if (param->nAudioBitRate)
        Config_SetAudioBitrate(settings, param->nAudioBitRate * 1000);
    Config_SetVideoValue10(settings, param->nVideoQuality);
    Config_SetAudioValue19(settings, param->nAudioQuality);
    if (!param->strOption.empty())
        Config_SetOptionString(settings, param->strOption.c_str());
}

// With deferOpen the worker analyses and opens the source, so true means only that the worker
// started and an open failure arrives through the callback. Otherwise the source is opened here,
// and true means that the conversion is running and its worker has started.
bool CAVConverter::StartConvert(const char* source, const char* target, const CAVEncodeParam* param, void* user,
                                AVConvertCallback callback, bool deferOpen)
{
    if (!source || !target || !param)
        return false;
    m_bDeferOpen = deferOpen;

    void* converter = param->bLossless ? Converter_CreateEx(kAnyFlags) : Converter_Create(kAnyFlags);
    if (!converter)
        return false;
    {
        // StopConvert reads this handle from another thread, so it is published under the lock.
        std::lock_guard<std::mutex> lock(m_handleLock);
        m_hConverter = converter;
    }
    m_pUser = user;
    m_pfnCallback = callback;

    m_hConfig = CreateSettings(param);
    if (m_hConfig) {
        qDebug("video: 0x%0x, %u*%u, %u fps, %u kbps %u\nAudio: 0x%0x, %u Hz, %u bps, %u", param->nVideoCodecId,
               param->nWidth, param->nHeight, param->nFrameRate100, param->nVideoBitRate, param->nVideoQuality,
               param->nAudioCodecId, param->nSampleRate, param->nAudioBitRate, param->nChannels);
    }

    m_param = *param;
    m_nFailure = 0;
    m_nFailurePosition = 0;

    if (deferOpen) {
        // The worker opens the files after this call has returned, so it gets its own copies and
        // does not depend on the caller's text.
        free(m_szSource);
        free(m_szTarget);
        m_szSource = copyText(source);
        m_szTarget = copyText(target);
        m_bMergeMode = false;
        m_bStop = false;
        // The settings handle stays for the worker's open.
        return Start();
    }

    m_nFailure = 0;
    m_nFailurePosition = 0;
    const int result = OpenLadder(source, target);
    // The error is read while the converter is still open; the handle itself stays until a stop or
    // release.
    if (result != 1)
        noteFailure(converter, -1);
    m_bStop = false;
    bool running = false;
    if (result == 1) {
        m_bMergeMode = false;
        running = Start();
    }
    // Without a deferred open the settings have served their purpose once the ladder is done,
    // whether or not it succeeded.
    if (m_hConfig) {
        Config_Release(m_hConfig);
        m_hConfig = nullptr;
    }
    return result == 1 && running;
}

// Returns 1 only when both the open and the start succeed, otherwise the result of the step that
// failed. The time range is set between the two, as it needs an opened converter and must be in
// place before the start.
int CAVConverter::OpenAndStart(const char* source, const char* target, const char* format)
{
    void* converter = m_hConverter;
    const int opened = m_param.bDisc ? Converter_OpenEx(converter, source, target, format, m_hConfig)
                                     : Converter_Open(converter, source, target, format, m_hConfig);
    if (opened != 1)
        return opened;
    Converter_SetTimeRange(converter, m_param.nStartTime, m_param.nDuration);
    return Converter_Start(converter);
}

// A failed start counts like a failed open and leads to the next rung. The changes to m_hConfig
// add up: the third attempt runs with both subtitle reductions, and the "mov" attempt keeps them.
// A job that is not lossless, or has no settings, gets one attempt.
int CAVConverter::OpenLadder(const char* source, const char* target)
{
    const char* format = m_param.szFormat;
    int result = OpenAndStart(source, target, format);
    // A stop during the open ends the ladder: no point in trying again.
    if (result == 1 || !m_param.bLossless || !m_hConfig || m_bStop)
        return result;

    // Lossless copies fail on streams the container refuses: drop the
    // subtitles, then the subtitle choice, then try the QuickTime muxer.
    dropSubtitleTracks(m_hConfig);
    result = OpenAndStart(source, target, format);
    if (result == 1 || m_bStop)
        return result;

    dropSubtitleChoice(m_hConfig);
    result = OpenAndStart(source, target, format);
    if (result == 1 || m_bStop || !isMp4Family(format))
        return result;

    return OpenAndStart(source, target, "mov");
}

// Copies the source's chapters into the settings, cut to the chosen time range and shifted so that
// the range starts at 0. It needs m_szSource, which is set only for a deferred open, and must run
// before the output is opened with these settings.
void CAVConverter::SetChapter(void* settings, const CAVEncodeParam* param)
{
    if (!settings || !param || !m_szSource)
        return;
    void* info = Info_Create(kAnyFlags);
    if (!info)
        return;
    {
        // Published under the lock so that StopConvert can close the handle and so interrupt a
        // long analysis.
        std::lock_guard<std::mutex> lock(m_handleLock);
        m_hChapterInfo = info;
    }
    int opened = 0;
    if (param->bDisc) {
        opened = Info_OpenDVD(info, m_szSource);
        if (opened)
            Info_SetProgrIndex(info, param->nProgramIndex);
    } else {
        opened = Info_Open(info, m_szSource);
    }

    if (opened && !m_bStop) {
        const uint64_t rangeStart = param->nStartTime;
        // A duration of 0 means that the range has no end.
        const bool hasEnd = param->nDuration != 0;
        const uint64_t rangeEnd = rangeStart + param->nDuration;
        const unsigned count = Info_GetChapterCount(info);
        for (unsigned i = 0; i < count && !m_bStop; ++i) {
            const uint64_t start = Info_GetChapterStartTime(info, i);
            const uint64_t length = Info_GetChapterDuration(info, i);
            const uint64_t end = start + length;
            uint64_t offset = 0;
            uint64_t kept = 0;
            if (start >= rangeStart) {
                if (hasEnd && rangeEnd < start)
                    continue;
                // For a range from 10 to 30, a chapter from 25 to 40 gets offset 15 and keeps 30 -
                // 25 = 5.
                offset = start - rangeStart;
                kept = hasEnd && end > rangeEnd ? rangeEnd - start : length;
            } else {
                if (end < rangeStart)
                    continue;
                // A chapter that began before the range keeps offset 0 and only its part inside.
                // For a range from 10 to 30, one from 5 to 15 keeps 5 and one from 5 to 40 keeps
                // 20.
                kept = hasEnd && end > rangeEnd ? rangeEnd - rangeStart : end - rangeStart;
            }
            // Drops chapters that only touch the range, such as one that starts exactly at its
            // end, as well as chapters of no length.
            if (kept == 0)
                continue;
            const char* title = Info_GetChapterTitle(info, i);
            // An untitled chapter is numbered by its place in the source, so with the first two
            // chapters cut away the next one is still "Chapter 3".
            QByteArray name = title && *title ? QByteArray(title) : QByteArray("Chapter ") + QByteArray::number(i + 1);
            Config_AddChapter(settings, offset, kept, name.constData());
        }
    }

    {
        // Cleared before the handle is closed and released below, so that StopConvert cannot pick
        // up a handle that is going away.
        std::lock_guard<std::mutex> lock(m_handleLock);
        m_hChapterInfo = nullptr;
    }
    Info_Close(info);
    Info_Release(info);
}

// Must run before the converter is closed, since both values are read from it. The fallback gives
// a nonzero code when the library reports a failure without an error number.
void CAVConverter::noteFailure(void* converter, int fallback)
{
    const int error = Converter_GetError(converter);
    m_nFailurePosition = Converter_GetValueB(converter);
    m_nFailure = error != 0 ? error : fallback;
}

// The position is optional: pass null when only the code is wanted. Both values are reset by the
// next StartConvert.
int CAVConverter::failure(uint64_t* position) const
{
    if (position)
        *position = m_nFailurePosition;
    return m_nFailure;
}

void CAVConverter::Report(unsigned percent, convertState state)
{
    if (m_pfnCallback)
        m_pfnCallback(percent, m_pUser, state);
}

// The handle is taken out of the member under the lock, so whichever thread comes first closes it
// and the other finds null. The slow close then runs without the lock.
void CAVConverter::CloseAndReleaseConverter()
{
    void* converter = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_handleLock);
        converter = m_hConverter;
        m_hConverter = nullptr;
    }
    if (converter) {
        Converter_Close(converter);
        Converter_Release(converter);
    }
}

// Must follow the last report, because it clears the callback and the user pointer that Report
// uses. The settings handle is left for StopConvert or ReleaseCovertert.
void CAVConverter::EndRun()
{
    m_pUser = nullptr;
    m_pfnCallback = nullptr;
    m_param = CAVEncodeParam();
    free(m_szSource);
    m_szSource = nullptr;
}

// The body of the worker thread. A merge is only polled; a deferred conversion is first analysed
// and opened here; one opened in StartConvert goes straight to polling.
void CAVConverter::OnExecute()
{
    if (m_bMergeMode) {
        PollMerge();
        return;
    }
    if (m_bDeferOpen) {
        // Set only while chapters are read, so that StopConvert knows it has an analysis to
        // interrupt.
        m_bAnalysing = true;
        Report(1, convertState_Analysing);
        SetChapter(m_hConfig, &m_param);
        m_bAnalysing = false;
        if (m_bStop) {
            Report(100, convertState_Stopped);
            EndRun();
            return;
        }
        const int result = OpenLadder(m_szSource, m_szTarget);
        // Checked before the result, because a stop can make the open fail and that must not be
        // reported as a failure. The converter stays open here, since StopConvert closes it after
        // this worker has left.
        if (m_bStop) {
            Report(100, convertState_Stopped);
            EndRun();
            return;
        }
        if (result != 1) {
            noteFailure(m_hConverter, -1);
            // The failed open is closed before the report so the driver
            // may remove what it left.
            CloseAndReleaseConverter();
            Report(0, convertState_Failed);
            EndRun();
            return;
        }
    }
    PollConversion();
}

// Polls until the library says it has ended. A stop, a breakdown and a normal end each lead to one
// final report; after a requested stop the callback is left for StopConvert to clear.
void CAVConverter::PollConversion()
{
    void* converter = m_hConverter;
    unsigned lastPercent = 0;
    while (Converter_GetValueA(converter) != 1) {
        if (Converter_IsStopped(converter) == 1) {
            if (m_bStop) {
                // The handles stay for StopConvert.
                Report(0, convertState_Stopped);
                return;
            }
            // Stopped without being asked: it cannot end any more.
            noteFailure(converter, -1);
            CloseAndReleaseConverter();
            Report(0, convertState_Failed);
            EndRun();
            return;
        }
        if (m_pfnCallback) {
            const uint64_t total = Converter_GetValueF(converter);
            const uint64_t position = Converter_GetValueB(converter);
            unsigned percent = 0;
            // A total of 0 means that the length is not known yet and counts as 0 percent.
            if (total)
                percent = unsigned(float(position) * 100.0f / float(total));
            // Capped at 99 so that 100 is first seen with the finished state.
            if (percent > 99)
                percent = 99;
            // Only a rise is reported, so the progress does not move backwards or repeat.
            if (percent > lastPercent) {
                lastPercent = percent;
                Report(percent, convertState_Converting);
            }
        }
        pollPause();
    }

    // An error end is a failure, never a finish.
    const bool failed = Converter_GetError(converter) != 0;
    if (failed)
        noteFailure(converter, 1);
    CloseAndReleaseConverter();
    if (failed)
        Report(0, convertState_Failed);
    else
        Report(100, convertState_Finished);
    EndRun();
}

// Follows one merge task and returns when it ends. The merger handle stays open, because further
// tasks may be added to it; StopMerger closes it.
void CAVConverter::PollMerge()
{
    void* merger = m_hMerger;
    double lastPercent = 0.0;
    auto report = [this](unsigned percent, convertState state) {
        if (m_pfnMergeCallback)
            m_pfnMergeCallback(percent, m_pUser, state);
    };
    while (Merger_IsEnded(merger) != 1) {
        if (Merger_IsStopped(merger) != 0) {
            // The flag tells the two cases apart: a stop nobody asked for is a failure.
            report(0, m_bStop ? convertState_Stopped : convertState_Failed);
            return;
        }
        if (m_pfnMergeCallback) {
            const uint64_t total = Merger_GetTotal(merger);
            const uint64_t position = Merger_GetPosition(merger);
            if (total) {
                const double percent = double(position) * 100.0 / double(total);
                // The comparison uses fractions, so a step from 41.2 to 41.7 reports 41 again,
                // while the log line appears only when the whole number changes.
                if (percent > lastPercent) {
                    if (unsigned(percent) != unsigned(lastPercent))
                        qDebug() << percent;
                    lastPercent = percent;
                    report(unsigned(percent), convertState_Converting);
                }
            }
        }
        pollPause();
    }
    if (Merger_GetError(merger) != 0)
        report(0, convertState_Failed);
    else
        report(100, convertState_Finished);
}

void CAVConverter::StopConvert()
{
    {
        // Held while the handles are used, so that the worker cannot release them in between. It
        // must be let go before Stop, because the worker needs the same lock to finish and the
        // wait would otherwise not end.
        std::unique_lock<std::mutex> lock(m_handleLock);
        if (!m_hConverter)
            return;
        // Set first: the worker must know a stop it sees was asked for.
        m_bStop = true;
        if (m_bAnalysing) {
            // The break is raised only around the close that interrupts the analysis and is
            // lowered again at once, as it is a global setting and not one of this converter.
            Global_SetBreak(1);
            if (m_hChapterInfo)
                Info_Close(m_hChapterInfo);
            Global_SetBreak(0);
        }
        if (Converter_Stop(m_hConverter) == 0)
            qDebug("stop convert failed!");
    }
    // Waits only for a worker that exists; returns at once when none runs.
    Stop();
    CloseAndReleaseConverter();
    // Cleared only after the worker has gone, as it may still send its last report through them.
    m_pUser = nullptr;
    m_pfnCallback = nullptr;
    if (m_hConfig) {
        Config_Release(m_hConfig);
        m_hConfig = nullptr;
    }
}

// Opens the output and starts the merger without any source. No worker runs yet; AddMergerTask
// starts one for each task it adds.
bool CAVConverter::StartMerger(const char* target, const CAVEncodeParam* param)
{
    if (!target || !param)
        return false;
    free(m_szTarget);
    m_szTarget = copyText(target);
    m_hMerger = param->bLossless ? Merger_CreateEx(kAnyFlags) : Merger_Create(kAnyFlags);
    if (!m_hMerger)
        return false;
    // A count of 0 lets the first task open the output again in a fall-back.
    m_nMergeTasks = 0;
    void* settings = CreateSettings(param);
    int result = Merger_Open(m_hMerger, target, param->szFormat, settings);
    if (result == 1)
        result = Merger_Start(m_hMerger);
    // These settings serve only the opening of the output; each task brings its own.
    if (settings)
        Config_Release(settings);
    return result == 1;
}

// Adds one source to the merge and starts a worker to follow it. A refused lossless source is
// tried again with the same subtitle reductions as in OpenLadder. True means that the task was
// accepted and its worker runs.
bool CAVConverter::AddMergerTask(const char* source, const CAVEncodeParam* param, void* user,
                                 AVConvertCallback callback)
{
    if (!source || !m_hMerger || !param)
        return false;
    // The previous task's worker has reported its end; let it leave before
    // its callback and user pointer change.
    Stop();

    void* settings = CreateSettings(param);
    m_pUser = user;
    m_pfnMergeCallback = callback;
    auto add = [&]() {
        return param->bDisc ? Merger_AddTaskEx(m_hMerger, source, param->nStartTime, param->nDuration, settings)
                            : Merger_AddTask(m_hMerger, source, param->nStartTime, param->nDuration, settings);
    };
    // Opening the output again starts it over: only before the first task,
    // never over tasks already written.
    const bool mayReopen = m_nMergeTasks == 0;
    auto reopen = [&](const char* format) {
        return Merger_Open(m_hMerger, m_szTarget, format, settings) == 1 && Merger_Start(m_hMerger) == 1;
    };

    int result = add();
    bool ok = true;
    if (result != 1 && settings && param->bLossless) {
        // For a later task the output is left alone and only the task's own settings are reduced
        // before the next try.
        ok = !mayReopen || reopen(param->szFormat);
        if (ok) {
            dropSubtitleTracks(settings);
            result = add();
        }
        if (ok && result != 1) {
            ok = !mayReopen || reopen(param->szFormat);
            if (ok) {
                dropSubtitleChoice(settings);
                result = add();
            }
        }
        // Another container needs a newly opened output, so "mov" can be tried only for the first
        // task.
        if (ok && result != 1 && mayReopen && isMp4Family(param->szFormat)) {
            ok = reopen("mov");
            if (ok)
                result = add();
        }
    }

    bool running = false;
    if (ok && result == 1) {
        // Counted as soon as the task is accepted, so that a later fall-back does not start the
        // output over and lose it.
        ++m_nMergeTasks;
        m_bMergeMode = true;
        running = Start();
    }
    if (settings)
        Config_Release(settings);
    return ok && result == 1 && running;
}

// The argument does not decide whether to wait, as Stop is called either way. It sets the flag
// that makes PollMerge report a stopped merger as stopped and not as failed.
void CAVConverter::StopMerger(bool wait)
{
    if (!m_hMerger)
        return;
    if (wait)
        m_bStop = true;
    if (Merger_Stop(m_hMerger) == 0)
        qDebug("stop Merger failed!");
    // Never close the merger under a worker that still polls it.
    Stop();
    Merger_Close(m_hMerger);
    Merger_Release(m_hMerger);
    m_hMerger = nullptr;
    m_pfnMergeCallback = nullptr;
}

// Runs on the calling thread and returns only when the conversion has ended or a stop was
// requested. The tracks must have been added before, and they are released on the way out even
// when the open fails, so another run has to add them again.
bool CAVConverter::StartWithTrack(const char* target, const CAVEncodeParam* param, void* user,
                                  AVPositionCallback positionCallback, AVPositionCallback secondCallback)
{
    void* converter = m_hConverter;
    if (!target || !converter)
        return false;
    void* settings = nullptr;
    if (param) {
        settings = Config_Create();
        Config_EnableVideo(settings, 1);
        Config_EnableAudio(settings, 1);
        Config_SetSubtlIndex(settings, 0);
        qDebug("[Start]: video(0x%0x, %u*%u, %u fps, %u kbps %u) Audio(0x%0x, %u Hz, %u bps, %u)", param->nVideoCodecId,
               param->nWidth, param->nHeight, param->nFrameRate100, param->nVideoBitRate, param->nVideoQuality,
               param->nAudioCodecId, param->nSampleRate, param->nAudioBitRate, param->nChannels);
    }
    // One track of each kind is used, the first that was added; a missing kind is passed as null.
    TrackRecord* video = GetTracksInfoOfType(1);
    TrackRecord* audio = GetTracksInfoOfType(2);
    TrackRecord* subtitle = GetTracksInfoOfType(8);
    const int opened = Converter_OpenTracks(converter, video ? video->handle : nullptr, audio ? audio->handle : nullptr,
                                            subtitle ? subtitle->handle : nullptr, target,
                                            param ? param->szFormat : nullptr, settings);
    if (settings)
        Config_Release(settings);

    bool ok = false;
    if (opened == 1) {
        const int started = Converter_Start(converter);
        if (started == 1) {
            // The second callback follows the video track, or the audio track when there is no
            // video.
            TrackRecord* timed = video ? video : audio;
            while (Converter_GetValueA(converter) != 1 && !m_bStop) {
                if (positionCallback)
                    positionCallback(unsigned(Converter_GetValueB(converter) / 1000), user);
                if (secondCallback && timed)
                    secondCallback(unsigned(Track_GetValueC(timed->handle) / 1000000), user);
                pollPause();
            }
        }
        // An open that never started, or an error end, is no success.
        ok = started == 1 && Converter_IsStopped(converter) != 1 && Converter_GetError(converter) == 0;
        Converter_Close(converter);
    }
    ReleaseAllTracks();
    m_bStop = false;
    return ok;
}

// Uses the kind as the id, which suits callers with at most one track of each kind.
void CAVConverter::AddTrack(unsigned kind, unsigned codec, CTrackDesc* desc)
{
    AddTrack(kind, kind, codec, desc);
}

void CAVConverter::AddTrack(unsigned id, unsigned kind, unsigned codec, CTrackDesc* desc)
{
    if (!desc)
        return;
    void* track = nullptr;
    switch (kind) {
    case 1:
        track = Track_Create(1);
        qDebug("[AddTrack]: video format = 0x%0x, width = %u, height = %u, frameRate = %u, frameRateScale = "
               "%u,esDataLength = %u",
               codec, desc->width, desc->height, desc->frameRate, desc->frameRateScale, desc->esDataLength);
        Track_SetCodec(track, codec);
        Track_SetValueA(track, desc->width, desc->height);
        Track_SetValueB(track, desc->frameRate, desc->frameRateScale);
        // The size is multiplied by the aspect factors without reducing the result: 720 x 576 with
        // factors 16 and 15 gives 11520 x 8640, a 4:3 shape.
        Track_SetValueC(track, desc->width * desc->aspectX, desc->height * desc->aspectY);
        Track_SetValueF(track, desc->esData, desc->esDataLength);
        break;
    case 2:
        track = Track_Create(2);
        qDebug("[AddTrack]: audio format = 0x%0x", codec);
        Track_SetCodec(track, codec);
        Track_SetValueD(track, desc->audioValueA);
        Track_SetValueE(track, desc->audioValueB);
        Track_SetValueF(track, desc->esData, desc->esDataLength);
        break;
    case 8:
        track = Track_Create(8);
        qDebug("[AddTrack]: subtitle format = 0x%0x", codec);
        Track_SetCodec(track, codec);
        Track_SetTimeBase(track, 1000, 1);
        break;
    default:
        return;
    }
    fflush(stdout);
    if (!track)
        return;
    // The record owns the library handle until ReleaseAllTracks. Ids should be unique, because
    // packets go to the first record with a matching id.
    m_tracks.append(new TrackRecord{id, kind, track});
}

// Finds the track by id and hands it the packet with its times turned into microseconds. False
// means a null packet, a time scale of 0 or an unknown id; true means that the packet was handed
// to the track.
bool CAVConverter::AddPacketToTrack(unsigned id, CTrackPacket* packet)
{
    if (!packet || packet->timeScale == 0)
        return false;
    TrackRecord* record = nullptr;
    for (TrackRecord* r : m_tracks) {
        if (r->id == id) {
            record = r;
            break;
        }
    }
    if (!record)
        return false;
    void* p = Packet_Create();
    Packet_SetValueA(p, toMicroseconds(packet->pts, packet->timeScale));
    Packet_SetValueB(p, toMicroseconds(packet->dts, packet->timeScale));
    Packet_SetValueC(p, toMicroseconds(packet->duration, packet->timeScale));
    Packet_SetValueD(p, packet->flags);
    Packet_SetData(p, packet->data, packet->size);
    Track_WritePacket(record->handle, p);
    // The wrapper is released here after the write; the caller's packet itself is left as it is.
    Packet_Release(p);
    return true;
}

// Writes a packet without data to each track that has a handle. It neither stops the converter nor
// sets m_bStop, so the loop in StartWithTrack goes on until the converter reports its end.
void CAVConverter::StopWithTrack()
{
    if (!m_hConverter)
        return;
    for (TrackRecord* r : m_tracks) {
        if (!r->handle)
            continue;
        void* p = Packet_Create();
        Packet_SetData(p, nullptr, 0);
        Track_WritePacket(r->handle, p);
        Packet_Release(p);
    }
}

TrackRecord* CAVConverter::GetTracksInfoOfType(unsigned kind)
{
    for (TrackRecord* r : m_tracks) {
        if (r->kind == kind)
            return r;
    }
    return nullptr;
}

// Releases the library handle before the record that holds it, then empties the list so that a
// second call finds nothing to free.
void CAVConverter::ReleaseAllTracks()
{
    for (TrackRecord* r : m_tracks) {
        Track_Release(r->handle);
        delete r;
    }
    m_tracks.clear();
}

void CAVConverter::setAudioTag()
{
}

// The caller owns the converter and gives it back through DestroyAVConverter.
IAVConverter* CreateAVConverter()
{
    return new CAVConverter;
}

void DestroyAVConverter(IAVConverter* converter)
{
    if (!converter)
        return;
    // The worker is stopped and the handles are released before the delete. Another implementation
    // of the interface fails the cast and is just deleted.
    if (auto* c = dynamic_cast<CAVConverter*>(converter))
        c->ReleaseCovertert();
    delete converter;
}
