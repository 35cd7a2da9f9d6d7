// The sound device of the player: a Qt Multimedia output in push mode,
// made, fed and destroyed on the player's audio thread. When no device
// opens (none present, or the start fails) it stays closed and the player
// plays muted on its own clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QAudioOutput;
class QIODevice;

namespace jx {

class PlayerAudioOutput
{
public:
    PlayerAudioOutput();
    ~PlayerAudioOutput();
    PlayerAudioOutput(const PlayerAudioOutput&) = delete;
    PlayerAudioOutput& operator=(const PlayerAudioOutput&) = delete;

    // Signed 16-bit interleaved at rate. device "" is the default output.
    bool open(int rate, int channels, const std::string& device);
    void close();
    bool isOpen() const { return device_ != nullptr; }
    // As much as the device takes now; the rest is dropped (the clock, not
    // the device, paces the player).
    void write(const int16_t* samples, int frames);
    void suspend();
    void resume();

private:
    QAudioOutput* output_ = nullptr;
    QIODevice* device_ = nullptr;
    int channels_ = 0;
};

} // namespace jx
