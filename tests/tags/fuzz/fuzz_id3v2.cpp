/*
 * Runs fuzz input through Id3v2TagBlock, adding the title under kind 1.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/Id3v2TagBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exerciseBlock<Id3v2TagBlock>(data, size, 1);
    return 0;
}
