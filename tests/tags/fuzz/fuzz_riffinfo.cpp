/*
 * Runs fuzz input through RiffInfoTagBlock, adding the title under kind 2.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/RiffInfoTagBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exerciseBlock<RiffInfoTagBlock>(data, size, 2);
    return 0;
}
