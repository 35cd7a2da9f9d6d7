/*
 * Declares only pure virtual operations and holds no state, so callers can open, query, edit and
 * write tags without depending on AudioTagFile, which implements them.
 */
#pragma once

#include "tags/TagItem.h"

class TagStream;

// The interface of an opened audio file's tags, addressed by one global index.
class AudioTagFileBase
{
public:
    virtual int open(const wchar_t* path) = 0;
    virtual int openStream(TagStream* stream) = 0;
    virtual int close() = 0;
    virtual int fileKind() = 0;
    virtual int write() = 0;
    virtual int count() = 0;
    virtual TagItem getItem(int index) = 0;
    virtual int setItem(int index, TagItem item) = 0;
    virtual int replaceField(int field, TagItem item) = 0;
    virtual int addItem(TagItem item) = 0;
    virtual int removeItem(int index) = 0;
    virtual int clearKind(int tagKind) = 0;
    virtual int removeField(int field) = 0;
    virtual int clear() = 0;
    // Virtual so that deleting through a pointer to this interface runs the implementation's
    // destructor.
    virtual ~AudioTagFileBase() = default;
};
