/*
 * Runs fuzz input through Id3v1TagBlock, adding the title under kind 0.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/Id3v1TagBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exerciseBlock<Id3v1TagBlock>(data, size, 0);
    return 0;
}
