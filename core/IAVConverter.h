#pragma once

#include <cstdint>

#include "core/CTrackDesc.h"
#include "core/CTrackPacket.h"
#include "core/convertState.h"

class CAVEncodeParam;

// A conversion, a merge or a caller-fed conversion. Made by
// CreateAVConverter and given back to DestroyAVConverter.
class IAVConverter
{
public:
    virtual bool StartConvert(const char* source, const char* target, const CAVEncodeParam* param, void* user,
                              AVConvertCallback callback, bool deferOpen) = 0;
    virtual void StopConvert() = 0;
    virtual bool StartMerger(const char* target, const CAVEncodeParam* param) = 0;
    virtual bool AddMergerTask(const char* source, const CAVEncodeParam* param, void* user,
                               AVConvertCallback callback) = 0;
    virtual void StopMerger(bool wait) = 0;
    virtual bool StartWithTrack(const char* target, const CAVEncodeParam* param, void* user,
                                AVPositionCallback positionCallback, AVPositionCallback secondCallback) = 0;
    virtual void AddTrack(unsigned kind, unsigned codec, CTrackDesc* desc) = 0;
    virtual void AddTrack(unsigned id, unsigned kind, unsigned codec, CTrackDesc* desc) = 0;
    virtual bool AddPacketToTrack(unsigned id, CTrackPacket* packet) = 0;
    virtual void StopWithTrack() = 0;
    // Why the last conversion failed: the library's error code (1 reading
    // the source, 2 encoding, 3 writing), -1 for a failed open, 0 for none;
    // position takes the output time reached, in microseconds.
    virtual int failure(uint64_t* position) const
    {
        if (position)
            *position = 0;
        return 0;
    }
    virtual ~IAVConverter() { }
};

IAVConverter* CreateAVConverter();
// Ignores null.
void DestroyAVConverter(IAVConverter* converter);
