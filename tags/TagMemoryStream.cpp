/*
 * Serves reads and writes from a fixed block of caller memory through one shared position.
 * Transfers are cut short at length, so a write cannot extend the stream: setSize has to raise
 * length first, and capacity is its ceiling.
 */
#include "tags/TagMemoryStream.h"

#include <algorithm>
#include <cstring>

TagMemoryStream::TagMemoryStream(void* data_, int size_)
    : data(static_cast<unsigned char*>(data_))
    , capacity(std::max(size_, 0))
    , length(std::max(size_, 0))
{
}

int TagMemoryStream::read(void* buffer, int count)
{
    if (!data || !buffer || count < 0)
        return -1;
    const int n = std::min(count, length - position);
    if (n > 0) {
        std::memcpy(buffer, data + position, size_t(n));
        position += n;
    }
    return std::max(n, 0);
}

int TagMemoryStream::write(const void* buffer, int count)
{
    if (!data || !buffer || count < 0)
        return -1;
    const int n = std::min(count, length - position);
    if (n > 0) {
        std::memcpy(data + position, buffer, size_t(n));
        position += n;
    }
    return std::max(n, 0);
}

int64_t TagMemoryStream::size()
{
    return data ? length : -1;
}

int64_t TagMemoryStream::setSize(int64_t newSize)
{
    if (!data || newSize < 0)
        return -1;
    // A request above capacity is cut down to it, so a caller notices refused growth by comparing
    // the result with what it asked for, as moveTail does.
    length = int(std::min<int64_t>(newSize, capacity));
    position = std::min(position, length);
    return length;
}

int64_t TagMemoryStream::tell()
{
    return data ? position : -1;
}

int64_t TagMemoryStream::seek(int64_t p)
{
    if (!data)
        return -1;
    position = int(std::clamp<int64_t>(p, 0, length));
    return position;
}
