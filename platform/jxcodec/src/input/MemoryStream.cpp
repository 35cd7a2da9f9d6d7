/*
 * Serves a private copy of some bytes to FFmpeg as a readable, seekable AVIOContext. The reader
 * made by newReader() carries a heap-allocated Cursor as its opaque pointer, and FFmpeg hands that
 * back to readPacket() and seek(), which move its position and leave the bytes alone. freeReader()
 * is the counterpart that releases the cursor, buffer and context together.
 */
#include "platform/jxcodec/src/input/MemoryStream.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

#include <cstring>

namespace jx {

namespace {
constexpr uint32_t kMagic = 0x4A584D53; // "JXMS"
constexpr int kBufferSize = 32 * 1024;
} // namespace

// The reader's position lives apart from the bytes so that several readers
// may share one stream.
struct MemoryStream::Cursor
{
    const MemoryStream* stream;
    int64_t pos;
};

MemoryStream::MemoryStream(const void* data, size_t size)
    : magic_(kMagic)
    , bytes_(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size)
{
}

MemoryStream* MemoryStream::fromHandle(void* handle)
{
    auto* s = static_cast<MemoryStream*>(handle);
    // Null is tested first because reading the magic dereferences the handle.
    return s && s->magic_ == kMagic ? s : nullptr;
}

int MemoryStream::readPacket(void* opaque, uint8_t* buf, int size)
{
    auto* c = static_cast<Cursor*>(opaque);
    const int64_t total = int64_t(c->stream->bytes_.size());
    if (c->pos >= total)
        return AVERROR_EOF;
    const int64_t n = std::min<int64_t>(size, total - c->pos);
    std::memcpy(buf, c->stream->bytes_.data() + c->pos, size_t(n));
    c->pos += n;
    return int(n);
}

int64_t MemoryStream::seek(void* opaque, int64_t offset, int whence)
{
    auto* c = static_cast<Cursor*>(opaque);
    const int64_t total = int64_t(c->stream->bytes_.size());
    int64_t target;
    // AVSEEK_FORCE is a flag FFmpeg may add to whence, so it is masked off before the comparison.
    // AVSEEK_SIZE asks for the length and must not move the position.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return total;
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = c->pos + offset;
        break;
    case SEEK_END:
        target = total + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    // The end itself is a valid target. With 100 bytes, SEEK_END with -10 gives 90 and the next
    // read returns 10 bytes; a seek to 100 succeeds and the next read returns AVERROR_EOF.
    if (target < 0 || target > total)
        return AVERROR(EINVAL);
    c->pos = target;
    return target;
}

AVIOContext* MemoryStream::newReader() const
{
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    if (!buffer)
        return nullptr;
    auto* cursor = new Cursor{this, 0};
    AVIOContext* io = avio_alloc_context(buffer, kBufferSize, 0, cursor, &readPacket, nullptr, &seek);
    if (!io) {
        av_free(buffer);
        delete cursor;
    }
    return io;
}

void MemoryStream::freeReader(AVIOContext** reader)
{
    if (!reader || !*reader)
        return;
    // The cursor goes first, while the context that points to it still exists. The buffer is taken
    // from the context because FFmpeg may have replaced the one given at creation.
    delete static_cast<Cursor*>((*reader)->opaque);
    av_freep(&(*reader)->buffer);
    avio_context_free(reader);
}

} // namespace jx
