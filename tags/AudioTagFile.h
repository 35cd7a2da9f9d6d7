#pragma once

#include "tags/AudioTagFileBase.h"
#include "tags/TagItem.h"

#include <cstdint>

class TagBlock;
class TagStream;

// One audio file's tags: up to one block per tag kind, presented as one
// item list. Not thread-safe; no global state.
class AudioTagFile : public AudioTagFileBase
{
public:
    AudioTagFile();
    ~AudioTagFile() override;
    AudioTagFile(const AudioTagFile&) = delete;
    AudioTagFile& operator=(const AudioTagFile&) = delete;

    int open(const wchar_t* path) override;
    int openStream(TagStream* stream) override;
    int close() override;
    int fileKind() override;
    // Writes the changed blocks; -1 when nothing is open, a changed block
    // holds a tag it could not read (the file is then unchanged) or a block
    // could not be written (that block's part of the file is then unchanged).
    int write() override;
    int count() override;
    TagItem getItem(int index) override;
    int setItem(int index, TagItem item) override;
    int replaceField(int field, TagItem item) override;
    int addItem(TagItem item) override;
    int removeItem(int index) override;
    int clearKind(int tagKind) override;
    int removeField(int field) override;
    int clear() override;

    int locateItem(int index, int* kind, int* local);
    // False only when no container kind could accept a file that starts
    // with these bytes (the whole file when it is shorter): such a file is
    // refused before any other read.
    static bool mayHoldAudio(const uint8_t* head, int length);
    // How much of a file's start open reads to decide that.
    static constexpr int kHeadBytes = 65536;
    TagBlock* block(int tagKind) const { return tagKind >= 0 && tagKind < 8 ? blocks[tagKind] : nullptr; }

private:
    int blockOrder(int* order) const;

    TagStream* stream = nullptr;
    TagBlock* blocks[8] = {};
    int modified[8] = {};
    int mainKind = -1;
    int requestedKind = -1;
};

AudioTagFile* createAudioTagFile();
void destroyAudioTagFile(AudioTagFile* file);
