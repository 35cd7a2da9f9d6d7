// Reads a FIFO or device that FFmpeg's file protocol would block on: opened
// without waiting for a writer, read through poll() so that the interrupt
// (a break, a close, the timeout) is seen while no data comes.
#pragma once

#include <cstdint>
#include <string>

struct AVIOContext;
struct AVIOInterruptCB;

namespace jx {

class Interrupt;

class PipeReader
{
public:
    // A reader for the path, or null; the interrupt must outlive it.
    static AVIOContext* open(const std::string& path, Interrupt& interrupt);
    // The same with any interrupt hook (the converter's own).
    static AVIOContext* open(const std::string& path, AVIOInterruptCB interrupt);
    static void freeReader(AVIOContext** reader);

private:
    static int readPacket(void* opaque, uint8_t* buf, int size);
};

} // namespace jx
