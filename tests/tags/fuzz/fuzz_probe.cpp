/*
 * Runs five audio probes in turn over one shared stream, ignoring their results.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/AudioStreamProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzStream stream(data, size);
    probeMpegAudio(&stream);
    probeMp3LayerIII(&stream);
    probeAac(&stream);
    probeMonkeysAudio(&stream);
    probeOma(&stream);
    return 0;
}
