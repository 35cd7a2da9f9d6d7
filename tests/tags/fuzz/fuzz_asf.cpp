/*
 * Runs fuzz input through AsfTagBlock, adding the title under kind 3.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/AsfTagBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exerciseBlock<AsfTagBlock>(data, size, 3);
    return 0;
}
