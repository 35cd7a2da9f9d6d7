// Not built yet: every call answers 0.
#include "libJXCodec.h"

// The null handle can be passed on to Converter_OpenTracks, whose own check skips null tracks.
JX_API void* Track_Create(unsigned)
{
    return nullptr;
}

JX_API int Track_Release(void*)
{
    return 0;
}

JX_API int Track_SetCodec(void*, unsigned)
{
    return 0;
}

JX_API int Track_SetValueA(void*, unsigned, unsigned)
{
    return 0;
}

JX_API int Track_SetValueB(void*, unsigned, unsigned)
{
    return 0;
}

JX_API int Track_SetValueC(void*, unsigned, unsigned)
{
    return 0;
}

JX_API int Track_SetValueD(void*, unsigned)
{
    return 0;
}

JX_API int Track_SetValueE(void*, unsigned)
{
    return 0;
}

// The buffer is neither read nor kept here, so it stays entirely the caller's.
JX_API int Track_SetValueF(void*, const void*, unsigned)
{
    return 0;
}

JX_API int Track_SetTimeBase(void*, unsigned, unsigned)
{
    return 0;
}

// Elsewhere in this interface 0 is the answer of a call that failed, so a caller that tests the
// result sees the packet as not written.
JX_API int Track_WritePacket(void*, void*)
{
    return 0;
}

// Here 0 is a plain number and cannot be told apart from a real reading of zero.
JX_API uint64_t Track_GetValueC(void*)
{
    return 0;
}

JX_API void* Packet_Create(void)
{
    return nullptr;
}

JX_API int Packet_Release(void*)
{
    return 0;
}

JX_API int Packet_SetData(void*, const void*, unsigned)
{
    return 0;
}

JX_API int Packet_SetValueA(void*, int64_t)
{
    return 0;
}

JX_API int Packet_SetValueB(void*, int64_t)
{
    return 0;
}

JX_API int Packet_SetValueC(void*, int64_t)
{
    return 0;
}

JX_API int Packet_SetValueD(void*, unsigned)
{
    return 0;
}
