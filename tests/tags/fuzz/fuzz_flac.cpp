/*
 * Runs fuzz input through FlacTagBlock, adding the title under kind 7.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/FlacTagBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exerciseBlock<FlacTagBlock>(data, size, 7);
    return 0;
}
