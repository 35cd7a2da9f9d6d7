/*
 * Answers small reads and short seeks from a buffer and follows the source's position itself. The
 * unread bytes start at bufferPos, and sourcePos lies just behind the last of them, so the
 * caller's position is sourcePos - available; read, seek and tell all rest on this relation.
 */
#include "tags/TagBufferedReader.h"

#include <cstring>

TagBufferedReader::TagBufferedReader(TagStream* source_)
    : source(source_)
    , buffer(new unsigned char[4096])
{
}

TagBufferedReader::~TagBufferedReader()
{
    delete[] buffer;
}

int TagBufferedReader::read(void* out, int count)
{
    if (!source || !out || count < 0)
        return -1;
    unsigned char* dst = static_cast<unsigned char*>(out);
    if (available >= count) {
        std::memcpy(dst, buffer + bufferPos, size_t(count));
        bufferPos += count;
        available -= count;
        return count;
    }
    const int have = available;
    std::memcpy(dst, buffer + bufferPos, size_t(have));
    bufferPos = 0;
    available = 0;
    if (sourcePosition() < 0)
        return have;
    // If at least a full buffer is still wanted, the bytes go straight to the caller without a
    // second copy.
    if (capacity + have <= count) {
        const int got = source->read(dst + have, count - have);
        if (got > 0)
            sourcePos += got;
        return have + (got > 0 ? got : 0);
    }
    const int got = source->read(buffer, capacity);
    if (got <= 0)
        return have;
    sourcePos += got;
    if (have + got <= count) {
        std::memcpy(dst + have, buffer, size_t(got));
        // The bytes are used up but stay in the buffer, so a seek back can still reach them.
        bufferPos = got;
        available = 0;
        return have + got;
    }
    const int take = count - have;
    std::memcpy(dst + have, buffer, size_t(take));
    bufferPos = take;
    available = got - take;
    return count;
}

int TagBufferedReader::write(const void*, int)
{
    return -1;
}

int64_t TagBufferedReader::size()
{
    return source ? source->size() : -1;
}

int64_t TagBufferedReader::setSize(int64_t newSize)
{
    return source ? source->setSize(newSize) : -1;
}

int64_t TagBufferedReader::sourcePosition()
{
    if (sourcePos < 0 && source)
        sourcePos = source->tell();
    return sourcePos;
}

int64_t TagBufferedReader::tell()
{
    if (!source)
        return -1;
    const int64_t p = sourcePosition();
    return p < 0 ? -1 : p - available;
}

int64_t TagBufferedReader::seek(int64_t position)
{
    if (!source || position < 0)
        return -1;
    const int64_t p = sourcePosition();
    if (p >= 0) {
        // d is the distance back from the source's position. With sourcePos 4096, bufferPos 100
        // and available 3996, a seek to 40 gives d = 4056, hence bufferPos 40 and available 4056.
        const int64_t d = p - position;
        if (d >= 0 && d <= int64_t(bufferPos) + available) {
            bufferPos = bufferPos + available - int(d);
            available = int(d);
            return position;
        }
    }
    bufferPos = 0;
    available = 0;
    const int64_t r = source->seek(position);
    // A negative result makes sourcePosition ask the source again.
    sourcePos = r;
    return r;
}

int TagBufferedReader::replaceRegion(int64_t, int64_t, const void*, int64_t)
{
    return -1;
}
