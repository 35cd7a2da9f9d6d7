/*
 * Runs fuzz input through ApeTagBlock, adding the title under kind 6.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/ApeTagBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exerciseBlock<ApeTagBlock>(data, size, 6);
    return 0;
}
