/*
 * Runs a tag block class over fuzz input held in memory. exerciseBlock opens the block on a
 * FuzzStream, reads its items, adds a title and writes; if that succeeds it reloads, clears the
 * list and writes once more. The stream works on its own copy of the input, because the writers
 * change it.
 */
#pragma once

#include "tags/TagItemList.h"
#include "tags/TagStream.h"

#include <algorithm>
#include <cstring>
#include <vector>

// A growing memory stream, so writers can be driven without a file.
class FuzzStream : public TagStream
{
public:
    FuzzStream(const uint8_t* data, size_t size)
        : bytes(data, data + size)
    {
    }
    int read(void* buffer, int count) override
    {
        // A seek may go past the end; reading there fails, while reading exactly at the end
        // returns 0.
        if (count < 0 || pos > int64_t(bytes.size()))
            return -1;
        const int n = int(std::min<int64_t>(count, int64_t(bytes.size()) - pos));
        if (n > 0)
            std::memcpy(buffer, bytes.data() + pos, size_t(n));
        pos += n;
        return n;
    }
    int write(const void* buffer, int count) override
    {
        // The 64 MiB limit stops a corrupt length from using up memory. A write beyond the end
        // fills the gap with zeros through resize.
        if (count < 0 || pos + count > (64 << 20))
            return -1;
        if (size_t(pos + count) > bytes.size())
            bytes.resize(size_t(pos + count));
        if (count > 0)
            std::memcpy(bytes.data() + pos, buffer, size_t(count));
        pos += count;
        return count;
    }
    int64_t size() override { return int64_t(bytes.size()); }
    int64_t setSize(int64_t n) override
    {
        if (n < 0 || n > (64 << 20))
            return -1;
        bytes.resize(size_t(n));
        pos = n;
        return n;
    }
    int64_t tell() override { return pos; }
    int64_t seek(int64_t p) override
    {
        if (p < 0)
            return -1;
        pos = p;
        return p;
    }
    std::vector<uint8_t> bytes;
    int64_t pos = 0;
};

// Reads every item, then rewrites the block with one new item.
template <typename Block>
void exerciseBlock(const uint8_t* data, size_t size, int tagKind)
{
    FuzzStream stream(data, size);
    int error = 0;
    Block block(&stream, &error);
    if (error < 0)
        return;
    TagItemList* list = block.items();
    size_t total = 0;
    for (int i = 0; i < list->count(); ++i) {
        const TagItem item = list->getItem(i);
        // Reads the last byte of the item, so a sanitizer can catch a size that reaches beyond its
        // data.
        if (item.data && item.size > 0)
            total += static_cast<const uint8_t*>(item.data)[item.size - 1];
    }
    (void)total;
    list->addText(tagKind, 0, TagTextEncoding::Utf32, L"Fuzz title");
    if (block.write() >= 0) {
        block.reload();
        // The list is fetched again after the reload instead of relying on the earlier pointer.
        list = block.items();
        list->clear();
        block.write();
    }
}
