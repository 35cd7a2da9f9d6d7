/*
 * Presents another stream from offset onwards as a stream of its own, adding offset to positions
 * going in and subtracting it from those coming out. Reads and writes go straight to the source's
 * current position, which is shared with its other users, so seek here before transferring.
 */
#include "tags/TagSubStream.h"

TagSubStream::TagSubStream(TagStream* source_, int64_t offset_)
    : source(source_)
    , offset(offset_)
{
}

int TagSubStream::read(void* buffer, int count)
{
    if (!source)
        return -1;
    const int n = source->read(buffer, count);
    return n < 0 ? -1 : n;
}

int TagSubStream::write(const void* buffer, int count)
{
    if (!source)
        return -1;
    const int n = source->write(buffer, count);
    return n < 0 ? -1 : n;
}

int64_t TagSubStream::size()
{
    if (!source)
        return -1;
    const int64_t n = source->size();
    // A source that ends before offset has no window, which is an error and not a negative size.
    return n < 0 || n < offset ? -1 : n - offset;
}

int64_t TagSubStream::setSize(int64_t newSize)
{
    if (!source || newSize < 0)
        return -1;
    const int64_t n = source->setSize(newSize + offset);
    return n < 0 || n < offset ? -1 : n - offset;
}

int64_t TagSubStream::tell()
{
    if (!source)
        return -1;
    const int64_t n = source->tell();
    return n < 0 || n < offset ? -1 : n - offset;
}

int64_t TagSubStream::seek(int64_t position)
{
    if (!source || position < 0)
        return -1;
    const int64_t n = source->seek(position + offset);
    return n < 0 || n < offset ? -1 : n - offset;
}
