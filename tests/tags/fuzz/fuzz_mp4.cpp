/*
 * Runs fuzz input through Mp4TagBlock, adding the title under kind 4.
 */
#include "tests/tags/fuzz/FuzzStream.h"

#include "tags/Mp4TagBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    exerciseBlock<Mp4TagBlock>(data, size, 4);
    return 0;
}
