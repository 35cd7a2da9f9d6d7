/*
 * Resizes a region inside a stream by shifting the bytes behind it, and supplies the helpers that
 * turn short transfers into failures. replaceStreamRegion goes through the virtual replaceRegion,
 * whose default moves the tail first and then writes the new data. rewriteFrom gathers the
 * producer's output in memory before it replaces the rest of the stream in one call.
 */
#include "tags/TagStream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t kMoveChunk = 8192;

// The in-place tail move. Every step is checked: a failure stops the move
// and reports -1.
int moveTail(TagStream* stream, int64_t offset, int64_t oldLength, int64_t newLength)
{
    const int64_t size = stream->size();
    // oldLength is compared with size - offset instead of being added to offset, so large values
    // cannot overflow.
    if (size < 0 || offset < 0 || oldLength < 0 || newLength < 0 || offset > size || oldLength > size - offset)
        return -1;
    const int64_t end = offset + oldLength;
    const int64_t delta = newLength - oldLength;
    if (delta == 0)
        return 0;
    std::vector<char> buffer(kMoveChunk);
    if (delta < 0) {
        // When shrinking, the target lies before the source, so copying front to back overwrites
        // bytes that were already read.
        int64_t pos = end;
        while (pos < size) {
            const int want = int(std::min<int64_t>(kMoveChunk, size - pos));
            if (!tagReadAt(stream, pos, buffer.data(), want))
                return -1;
            if (!tagWriteAt(stream, pos + delta, buffer.data(), want))
                return -1;
            pos += want;
        }
        // The cut has to follow the copy, or it would drop tail bytes not yet read.
        if (stream->setSize(size + delta) != size + delta)
            return -1;
        return 0;
    }
    // Growing needs the room first, since a stream such as TagMemoryStream stops writes at its
    // length.
    if (stream->setSize(size + delta) != size + delta)
        return -1;
    // Here the target lies behind the source, so chunks go from the end backwards. With size 20000
    // and end 5000 they start at 11808 and then at 5000.
    int64_t top = size;
    while (top > end) {
        const int64_t chunk = std::min<int64_t>(top - end, kMoveChunk);
        top -= chunk;
        if (!tagReadAt(stream, top, buffer.data(), chunk))
            return -1;
        if (!tagWriteAt(stream, top + delta, buffer.data(), chunk))
            return -1;
    }
    return 0;
}

} // namespace

int TagStream::replaceRegion(int64_t offset, int64_t oldLength, const void* data, int64_t newLength)
{
    if (moveTail(this, offset, oldLength, newLength) < 0)
        return -1;
    if (data && newLength > 0 && !tagWriteAt(this, offset, data, newLength))
        return -1;
    return 0;
}

int TagStream::rewriteFrom(int64_t offset, const TagStreamProducer& produce)
{
    class MemorySink : public TagStreamSink
    {
    public:
        bool put(const void* data, int64_t count) override
        {
            bytes.insert(bytes.end(), static_cast<const char*>(data), static_cast<const char*>(data) + count);
            return true;
        }
        std::vector<char> bytes;
    } sink;
    const int64_t total = size();
    // The producer runs before anything is written, so its failure costs nothing.
    if (total < 0 || offset < 0 || offset > total || !produce(sink))
        return -1;
    return replaceStreamRegion(this, offset, total - offset, sink.bytes.data(), int64_t(sink.bytes.size()));
}

int resizeStreamRegion(TagStream* stream, int64_t offset, int oldLength, int newLength)
{
    return replaceStreamRegion(stream, offset, oldLength, nullptr, newLength);
}

int replaceStreamRegion(TagStream* stream, int64_t offset, int64_t oldLength, const void* data, int64_t newLength)
{
    // Each stream checks the region against its own size.
    return stream ? stream->replaceRegion(offset, oldLength, data, newLength) : -1;
}

bool tagReadExact(TagStream* stream, void* buffer, int64_t count)
{
    char* out = static_cast<char*>(buffer);
    while (count > 0) {
        const int want = int(std::min<int64_t>(count, INT_MAX));
        const int got = stream->read(out, want);
        // Zero counts as failure too; at the end of the stream the loop would otherwise not
        // finish.
        if (got <= 0)
            return false;
        out += got;
        count -= got;
    }
    // A negative count skips the loop and is reported as false here.
    return count == 0;
}

bool tagWriteExact(TagStream* stream, const void* buffer, int64_t count)
{
    const char* in = static_cast<const char*>(buffer);
    while (count > 0) {
        const int want = int(std::min<int64_t>(count, INT_MAX));
        const int put = stream->write(in, want);
        if (put <= 0)
            return false;
        in += put;
        count -= put;
    }
    return count == 0;
}

bool tagSeekTo(TagStream* stream, int64_t position)
{
    // seek may clamp its target, so landing anywhere else is a failure.
    return position >= 0 && stream->seek(position) == position;
}

bool tagReadAt(TagStream* stream, int64_t position, void* buffer, int64_t count)
{
    return tagSeekTo(stream, position) && tagReadExact(stream, buffer, count);
}

bool tagWriteAt(TagStream* stream, int64_t position, const void* buffer, int64_t count)
{
    return tagSeekTo(stream, position) && tagWriteExact(stream, buffer, count);
}

bool tagCopyRange(TagStream* stream, int64_t from, int64_t to, TagStreamSink& sink)
{
    std::vector<char> buffer(1 << 16);
    while (from < to) {
        const int64_t n = std::min<int64_t>(to - from, int64_t(buffer.size()));
        if (!tagReadAt(stream, from, buffer.data(), n) || !sink.put(buffer.data(), n))
            return false;
        from += n;
    }
    return true;
}
