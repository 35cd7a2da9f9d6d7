/*
 * Presents the tags of one audio file as a single list of items. Opening settles the file kind, by
 * extension first and then by trying the others, and fills the slots of blocks, indexed by tag
 * kind. Edits change a block's item list in memory and set that slot's modified flag; write() then
 * stores the flagged blocks. An index into the common list counts through the blocks in
 * blockOrder's sequence, so adding or removing items can shift later ones.
 */
#include "tags/AudioTagFile.h"

#include "tags/ApeTagBlock.h"
#include "tags/AsfTagBlock.h"
#include "tags/AudioStreamProbe.h"
#include "tags/FlacTagBlock.h"
#include "tags/Id3v1TagBlock.h"
#include "tags/Id3v2TagBlock.h"
#include "tags/Mp4TagBlock.h"
#include "tags/OggTagBlock.h"
#include "tags/RiffInfoTagBlock.h"
#include "tags/TagFileStream.h"
#include "tags/TagItemList.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>

namespace {

// Indexed by AudioFileKind, in the same order as the extensions in kindFromPath; the two must
// change together.
const int kMainTagKind[8] = {TagKind::RiffInfo, TagKind::Asf, TagKind::Ape, TagKind::Ape,
                             TagKind::Mp4,      TagKind::Ogg, TagKind::Ape, TagKind::Flac};

// The stream must survive the deletion of a failed block, as openStream offers it to the next
// kind.
template <typename Block>
TagBlock* construct(TagStream* stream)
{
    int error = 0;
    Block* block = new Block(stream, &error);
    if (error < 0) {
        delete block;
        return nullptr;
    }
    return block;
}

TagBlock* createTagBlockForKind(int kind, TagStream* stream)
{
    switch (kind) {
    case AudioFileKind::Wav:
        return construct<RiffInfoTagBlock>(stream);
    case AudioFileKind::Wma:
        return construct<AsfTagBlock>(stream);
    // An APE tag block doesn't show what audio the file holds, so this kind and the next two need
    // a probe to succeed first.
    case AudioFileKind::Mp3:
        return probeMpegAudio(stream) >= 0 ? construct<ApeTagBlock>(stream) : nullptr;
    case AudioFileKind::Aac:
        return probeAac(stream) >= 0 ? construct<ApeTagBlock>(stream) : nullptr;
    case AudioFileKind::Ape:
        return probeMonkeysAudio(stream) >= 0 ? construct<ApeTagBlock>(stream) : nullptr;
    case AudioFileKind::M4a:
        return construct<Mp4TagBlock>(stream);
    case AudioFileKind::Ogg:
        return construct<OggTagBlock>(stream);
    case AudioFileKind::Flac:
        return construct<FlacTagBlock>(stream);
    default:
        return nullptr;
    }
}

// The first bytes of a file, read as the file itself reads: a seek past
// their end succeeds and a read there gives nothing, so a probe decides
// over them as it would over a file that short.
class HeadStream : public TagStream
{
public:
    HeadStream(const uint8_t* data, int length)
        : bytes(data)
        , length(length)
    {
    }
    int read(void* buffer, int count) override
    {
        if (!buffer || count < 0)
            return -1;
        // Past the end the difference is negative and becomes 0. With length 100 and position 96,
        // a request for 7 bytes gives 4.
        const int64_t n = std::max<int64_t>(0, std::min<int64_t>(count, length - position));
        if (n > 0)
            std::memcpy(buffer, bytes + position, size_t(n));
        position += n;
        return int(n);
    }
    int write(const void*, int) override { return -1; }
    int64_t size() override { return length; }
    int64_t setSize(int64_t) override { return -1; }
    int64_t tell() override { return position; }
    int64_t seek(int64_t p) override
    {
        if (p < 0)
            return -1;
        position = p;
        return p;
    }

private:
    const uint8_t* bytes;
    int64_t length;
    int64_t position = 0;
};

// Compares from the last dot and folds just A to Z, so .MP3 gives 2. With -1, openStream tries the
// kinds in its own order.
int kindFromPath(const wchar_t* path)
{
    const wchar_t* dot = std::wcsrchr(path, L'.');
    if (!dot)
        return -1;
    static const wchar_t* const extensions[8] = {L".wav", L".wma", L".mp3", L".aac",
                                                 L".m4a", L".ogg", L".ape", L".flac"};
    for (int k = 0; k < 8; ++k) {
        const wchar_t* a = dot;
        const wchar_t* b = extensions[k];
        while (*a && *b && (*a >= L'A' && *a <= L'Z' ? *a - L'A' + L'a' : *a) == *b) {
            ++a;
            ++b;
        }
        if (!*a && !*b)
            return k;
    }
    return -1;
}

} // namespace

// Must return false only when no kind could accept the file: a test stricter than the matching
// block or probe would make open() refuse valid files. Hence true when there is nothing to judge
// by.
bool AudioTagFile::mayHoldAudio(const uint8_t* head, int length)
{
    if (!head || length < 0)
        return true;
    auto at = [&](int pos, const char* magic) {
        const int n = int(std::strlen(magic));
        return pos + n <= length && std::memcmp(head + pos, magic, size_t(n)) == 0;
    };
    // A leading ID3v2 tag may end beyond what was read.
    if (at(0, "ID3"))
        return true;
    if ((at(0, "RIFF") && at(8, "WAVE")) || AsfTagBlock::startsWithHeader(head, length) ||
        Mp4TagBlock::startsWithKnownBox(head, length))
        return true;
    // Ogg pages and Monkey's Audio headers are looked for in the first 4 kB.
    for (int i = 0; i < 4096 && i + 4 <= length; ++i) {
        if (at(i, "OggS") || at(i, "MAC "))
            return true;
    }
    // FLAC may follow zero bytes, passed over as its reader does.
    int skip = 0;
    // Steps over up to four bytes at once: 00 00 00 66 adds 3 and lands on the 66. The length test
    // covers head[skip + 3].
    while (skip < 4096 && skip + 4 <= length && head[skip] == 0)
        skip += 1 + (head[skip + 1] == 0) + (head[skip + 2] == 0) + (head[skip + 3] == 0);
    if (skip < 4096 && (at(skip, "fLaC") || at(skip, "FLAC")))
        return true;
    // The frame probes over the bytes read: they look at a few frames
    // behind the first 1.5 kB, well inside them, and accept a file that
    // ends there. They only read.
    HeadStream bytes(head, length);
    return probeMpegAudio(&bytes) >= 0 || probeAac(&bytes) >= 0;
}

AudioTagFile* createAudioTagFile()
{
    return new AudioTagFile();
}

void destroyAudioTagFile(AudioTagFile* file)
{
    delete file;
}

AudioTagFile::AudioTagFile() = default;

AudioTagFile::~AudioTagFile()
{
    close();
}

// The new stream belongs to this function until openStream accepts it, so each failure before that
// deletes it. The previous file is closed even if the new one can't be opened.
int AudioTagFile::open(const wchar_t* path)
{
    close();
    if (!path)
        return -1;
    int error = 0;
    TagFileStream* file = new TagFileStream(path, 1, &error);
    if (error < 0) {
        delete file;
        return error;
    }
    // Most files of a folder that are not audio are told from their first
    // bytes: one read, and no probe of every kind.
    std::unique_ptr<uint8_t[]> head(new uint8_t[kHeadBytes]);
    const int got = file->read(head.get(), kHeadBytes);
    if (got >= 0 && !mayHoldAudio(head.get(), got)) {
        delete file;
        return -1;
    }
    // Passes the preferred kind through a member and resets it at once, so it doesn't carry over
    // to a later openStream call.
    requestedKind = kindFromPath(path);
    const int r = openStream(file);
    requestedKind = -1;
    if (r < 0) {
        delete file;
        return r;
    }
    // Stored only now, because openStream calls close(), which deletes whatever this member holds.
    stream = file;
    return r;
}

// Doesn't take ownership: close() deletes only a stream that open() stored, so a caller's source
// must stay alive while its blocks are in use.
int AudioTagFile::openStream(TagStream* source)
{
    const int requested = requestedKind;
    close();
    if (!source)
        return -1;
    int kind = -1;
    TagBlock* main = nullptr;
    if (requested != -1) {
        main = createTagBlockForKind(requested, source);
        if (main)
            kind = requested;
    }
    if (!main) {
        // MP3 and AAC are told by frame headers alone, the weakest evidence, so they come after
        // the kinds with a signature.
        static const int order[8] = {0, 1, 4, 5, 6, 7, 2, 3};
        for (int k : order) {
            if (k == requested)
                continue;
            main = createTagBlockForKind(k, source);
            if (main) {
                kind = k;
                break;
            }
        }
    }
    if (!main)
        return -1;
    mainKind = kind;
    blocks[kMainTagKind[kind]] = main;
    if (kind == AudioFileKind::Mp3 || kind == AudioFileKind::Aac || kind == AudioFileKind::Ape ||
        kind == AudioFileKind::Flac) {
        // The reported error isn't consulted, so both slots are filled even for a file without ID3
        // tags, and addItem can use them.
        int error = 0;
        blocks[TagKind::Id3v1] = new Id3v1TagBlock(source, &error);
        blocks[TagKind::Id3v2] = new Id3v2TagBlock(source, &error);
    }
    return 0;
}

// Drops unwritten edits. The blocks go before the stream they work on, and cleared pointers let
// the destructor call this again.
int AudioTagFile::close()
{
    for (int i = 0; i < 8; ++i) {
        delete blocks[i];
        blocks[i] = nullptr;
        modified[i] = 0;
    }
    delete stream;
    stream = nullptr;
    mainKind = -1;
    return 0;
}

int AudioTagFile::fileKind()
{
    return mainKind;
}

// order needs room for eight entries, and callers skip slots without a block. The first block
// present also receives items added without a kind: ID3v2 for MP3 and AAC, the main block
// elsewhere.
int AudioTagFile::blockOrder(int* order) const
{
    int n = 0;
    if (mainKind == AudioFileKind::Mp3 || mainKind == AudioFileKind::Aac) {
        order[n++] = TagKind::Id3v2;
        order[n++] = TagKind::Ape;
        order[n++] = TagKind::Id3v1;
    } else {
        for (int k = 2; k <= 7; ++k)
            order[n++] = k;
        order[n++] = TagKind::Id3v2;
        order[n++] = TagKind::Id3v1;
    }
    return n;
}

// With 3 ID3v2 and 2 APE items in an MP3, index 4 becomes 4 - 3 = 1, the second APE item.
int AudioTagFile::locateItem(int index, int* kind, int* local)
{
    if (mainKind == -1)
        return -1;
    int order[8];
    const int n = blockOrder(order);
    int remaining = index;
    for (int i = 0; i < n; ++i) {
        TagBlock* b = blocks[order[i]];
        if (!b)
            continue;
        const int c = b->items()->count();
        if (remaining < c) {
            if (kind)
                *kind = order[i];
            if (local)
                *local = remaining;
            return 0;
        }
        remaining -= c;
    }
    return -1;
}

int AudioTagFile::write()
{
    if (mainKind == -1)
        return -1;
    // A changed tag that could not be read stops the whole write before
    // any part of the file changes.
    for (int k = 0; k < 8; ++k) {
        if (blocks[k] && modified[k] && !blocks[k]->understood())
            return -1;
    }
    int result = 0;
    // Gives 1 when there is nothing to write, which keeps a skipped ID3v2 block from causing the
    // reloads below. A failure sets the result but doesn't stop the later blocks.
    auto writeSlot = [&](int k) -> int {
        if (!blocks[k] || !modified[k])
            return 1;
        const int r = blocks[k]->write();
        if (r < 0)
            result = -1;
        return r;
    };
    writeSlot(TagKind::Id3v1);
    writeSlot(TagKind::Ape);
    // The modified flags stay set until the end, so a kind listed in two steps would be written
    // twice.
    for (int k : {2, 3, 4, 5, 7})
        writeSlot(k);
    // ID3v2 sits at the front of the file, so writing it can move what follows and make positions
    // held by other blocks stale. It therefore goes last and the others are read again; one that
    // can't be is dropped with its items.
    if (writeSlot(TagKind::Id3v2) == 0) {
        for (int k = 0; k < 8; ++k) {
            if (k == TagKind::Id3v2 || !blocks[k])
                continue;
            if (blocks[k]->reload() < 0) {
                delete blocks[k];
                blocks[k] = nullptr;
            }
        }
    }
    for (int& m : modified)
        m = 0;
    return result;
}

// Matches the range locateItem covers, as blockOrder names each slot that openStream fills.
int AudioTagFile::count()
{
    int n = 0;
    for (TagBlock* b : blocks) {
        if (b)
            n += b->items()->count();
    }
    return n;
}

TagItem AudioTagFile::getItem(int index)
{
    int kind, local;
    if (locateItem(index, &kind, &local) < 0)
        return TagItem();
    return blocks[kind]->items()->getItem(local);
}

int AudioTagFile::setItem(int index, TagItem item)
{
    int kind, local;
    if (locateItem(index, &kind, &local) < 0)
        return -1;
    // An item can't move to another tag: its kind must be -1 or that of the block the index falls
    // in.
    if (item.tagKind != -1 && item.tagKind != kind)
        return -1;
    item.tagKind = kind;
    if (blocks[kind]->items()->setItem(local, item) < 0)
        return -1;
    // Set only after the list took the change, so a refused item causes no write.
    modified[kind] = 1;
    return 0;
}

// Duplicates are replaced too. The item must not name a kind, since each block gets a copy marked
// with its own. Finding no match still gives 0.
int AudioTagFile::replaceField(int field, TagItem item)
{
    if (mainKind == -1 || item.tagKind != -1 || field == -1)
        return -1;
    for (int k = 0; k < 8; ++k) {
        if (!blocks[k])
            continue;
        TagItemList* list = blocks[k]->items();
        TagItem copy = item;
        copy.tagKind = k;
        for (int i = 0; i < list->count(); ++i) {
            if (list->getItem(i).fieldId == field && list->setItem(i, copy) == 0)
                modified[k] = 1;
        }
    }
    return 0;
}

int AudioTagFile::addItem(TagItem item)
{
    if (mainKind == -1 || item.tagKind > 7 || item.tagKind < -1)
        return -1;
    int kind = item.tagKind;
    if (kind == -1) {
        int order[8];
        const int n = blockOrder(order);
        for (int i = 0; i < n && kind == -1; ++i) {
            if (blocks[order[i]])
                kind = order[i];
        }
    }
    // A kind without a block in this file is refused, not created.
    if (kind < 0 || !blocks[kind] || item.size == 0)
        return -1;
    item.tagKind = kind;
    if (blocks[kind]->items()->addItem(item) < 0)
        return -1;
    modified[kind] = 1;
    return 0;
}

// Later items move down by one, so remove several indices from the highest down.
int AudioTagFile::removeItem(int index)
{
    int kind, local;
    if (locateItem(index, &kind, &local) < 0)
        return -1;
    if (blocks[kind]->items()->removeItem(local) < 0)
        return -1;
    modified[kind] = 1;
    return 0;
}

int AudioTagFile::clearKind(int tagKind)
{
    if (mainKind == -1 || tagKind < 0 || tagKind > 7)
        return -1;
    if (!blocks[tagKind])
        return 0;
    TagItemList* list = blocks[tagKind]->items();
    // An already empty list isn't flagged, so write() leaves that tag alone.
    if (list->count() > 0) {
        list->clear();
        modified[tagKind] = 1;
    }
    return 0;
}

int AudioTagFile::removeField(int field)
{
    if (mainKind == -1 || field == -1)
        return -1;
    for (int k = 0; k < 8; ++k) {
        if (!blocks[k])
            continue;
        TagItemList* list = blocks[k]->items();
        // i stays put after a removal because the next item slides into its place: matches at 1
        // and 2 are both removed at i = 1.
        for (int i = 0; i < list->count();) {
            if (list->getItem(i).fieldId == field) {
                list->removeItem(i);
                modified[k] = 1;
            } else {
                ++i;
            }
        }
    }
    return 0;
}

// Empties the lists in memory only; the file keeps its tags until write().
int AudioTagFile::clear()
{
    if (mainKind == -1)
        return -1;
    for (int k = 0; k < 8; ++k)
        clearKind(k);
    return 0;
}
