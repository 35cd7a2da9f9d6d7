/*
 * Runs fuzz input through OggTagBlock, adding the title under kind 5.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/OggTagBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exerciseBlock<OggTagBlock>(data, size, 5);
    return 0;
}
