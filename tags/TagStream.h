#pragma once

#include <cstdint>
#include <functional>

// Receives the bytes of a stream being rebuilt.
class TagStreamSink
{
public:
    virtual ~TagStreamSink() = default;
    virtual bool put(const void* data, int64_t count) = 0;
};

using TagStreamProducer = std::function<bool(TagStreamSink& sink)>;

// The byte stream every tag block reads and writes through. Positions are
// absolute; there is no relative seek.
class TagStream
{
public:
    virtual ~TagStream() = default;
    virtual int read(void* buffer, int count) = 0;
    virtual int write(const void* buffer, int count) = 0;
    virtual int64_t size() = 0;
    virtual int64_t setSize(int64_t newSize) = 0;
    virtual int64_t tell() = 0;
    virtual int64_t seek(int64_t position) = 0;

    // Makes [offset, offset + oldLength) newLength bytes long and fills it
    // with data (null: the region keeps stale bytes). The default moves the
    // tail in place; a file stream overrides it so that the user's file is
    // never left half-moved.
    virtual int replaceRegion(int64_t offset, int64_t oldLength, const void* data, int64_t newLength);

    // Replaces everything from offset on with what produce puts into its
    // sink; produce may read this stream meanwhile. A false return from
    // produce, or any failure, leaves the stream as it was.
    virtual int rewriteFrom(int64_t offset, const TagStreamProducer& produce);
};

int resizeStreamRegion(TagStream* stream, int64_t offset, int oldLength, int newLength);
int replaceStreamRegion(TagStream* stream, int64_t offset, int64_t oldLength, const void* data, int64_t newLength);

// Checked helpers: true only when the whole count was transferred.
bool tagReadExact(TagStream* stream, void* buffer, int64_t count);
bool tagWriteExact(TagStream* stream, const void* buffer, int64_t count);
bool tagSeekTo(TagStream* stream, int64_t position);
bool tagReadAt(TagStream* stream, int64_t position, void* buffer, int64_t count);
bool tagWriteAt(TagStream* stream, int64_t position, const void* buffer, int64_t count);
// Puts the bytes [from, to) of the stream into sink; false when any of
// them cannot be read or put.
bool tagCopyRange(TagStream* stream, int64_t from, int64_t to, TagStreamSink& sink);
