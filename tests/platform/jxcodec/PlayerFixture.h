// Test side of the player tests: clips made with ffmpeg's lavfi sources, and
// a frame callback that records what it was handed.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/TestMedia.h"
#include "platform/jxcodec/libJXCodec.h"

class PlayerFixture
{
public:
    static bool ffmpeg(const QStringList& args) { return TestMedia::ffmpeg(args, nullptr, nullptr, 120000); }

    // 10 s at 25 fps, 320x240, every picture of one luma: 16 + frame number
    // mod 200, lossless H.264 with B-frames and a key frame every 2 s; a
    // 440 Hz tone at 44.1 kHz.
    static bool makeRamp(const QString& path, int seconds = 10)
    {
        return ffmpeg({"-f",
                       "lavfi",
                       "-i",
                       QString("color=c=black:s=320x240:r=25:d=%1,format=yuv420p,"
                               "geq=lum='mod(N\\,200)+16':cb=128:cr=128")
                           .arg(seconds),
                       "-f",
                       "lavfi",
                       "-i",
                       QString("sine=f=440:r=44100:d=%1").arg(seconds),
                       "-c:v",
                       "libx264",
                       "-qp",
                       "0",
                       "-g",
                       "50",
                       "-bf",
                       "2",
                       "-c:a",
                       "aac",
                       "-ac",
                       "2",
                       "-shortest",
                       path});
    }

    // The luma of a ramp picture's centre as the frame number it encodes.
    static int frameNumber(void* frame)
    {
        if (Frame_GetVideoFormat(frame) != 0)
            return -1;
        const unsigned w = Frame_GetVideoWidth(frame), h = Frame_GetVideoHeight(frame);
        const unsigned char* y = Frame_GetVideoData(frame, 0);
        return y ? int(y[(h / 2) * Frame_GetVideoStride(frame, 0) + w / 2]) - 16 : -1;
    }

    static void wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

// Stops, closes and releases a player when a test leaves, also through a
// failed check, so its threads never outlive the test's recorders.
class PlayerGuard
{
public:
    explicit PlayerGuard(void* player)
        : player_(player)
    {
    }
    ~PlayerGuard()
    {
        if (player_) {
            Player_Stop(player_);
            Player_Close(player_);
            Player_Release(player_);
        }
    }
    PlayerGuard(const PlayerGuard&) = delete;
    PlayerGuard& operator=(const PlayerGuard&) = delete;

private:
    void* player_;
};

struct FrameRecord
{
    unsigned format = 0, width = 0, height = 0;
    unsigned stride[3] = {0, 0, 0};
    bool planes = false;                      // every plane of the format has data
    int number = -1;                          // ramp frame number
    std::chrono::steady_clock::time_point at; // when it was handed over
};

// Registered as a frame callback with itself as user data. Made before the
// player's guard, so that it outlives the player's threads.
class FrameRecorder
{
public:
    static unsigned callback(void* frame, void* user)
    {
        auto* self = static_cast<FrameRecorder*>(user);
        FrameRecord r;
        r.format = Frame_GetVideoFormat(frame);
        r.width = Frame_GetVideoWidth(frame);
        r.height = Frame_GetVideoHeight(frame);
        const unsigned planes = r.format == 0 ? 3 : 1;
        r.planes = true;
        for (unsigned i = 0; i < 3; ++i) {
            r.stride[i] = Frame_GetVideoStride(frame, i);
            if (i < planes && !Frame_GetVideoData(frame, i))
                r.planes = false;
        }
        r.number = PlayerFixture::frameNumber(frame);
        r.at = std::chrono::steady_clock::now();
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->records_.push_back(r);
        return 1;
    }

    std::vector<FrameRecord> records() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return records_;
    }
    size_t count() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return records_.size();
    }
    FrameRecord last() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return records_.empty() ? FrameRecord() : records_.back();
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        records_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<FrameRecord> records_;
};
