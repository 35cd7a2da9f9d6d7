// Not built yet: every call answers 0.
#include "libJXCodec.h"

// Returns a null handle and allocates nothing, so a caller has nothing to release.
JX_API void* Converter_Create(unsigned)
{
    return nullptr;
}

JX_API void* Converter_CreateEx(unsigned)
{
    return nullptr;
}

JX_API int Converter_Release(void*)
{
    return 0;
}

// The parameters have no names because the body does not read them; neither the paths nor the
// pointers are touched.
JX_API int Converter_Open(void*, const char*, const char*, const char*, void*)
{
    return 0;
}

JX_API int Converter_OpenEx(void*, const char*, const char*, const char*, void*)
{
    return 0;
}

JX_API int Converter_OpenTracks(void*, void*, void*, void*, const char*, const char*, void*)
{
    return 0;
}

JX_API int Converter_SetTimeRange(void*, uint64_t, uint64_t)
{
    return 0;
}

JX_API int Converter_Start(void*)
{
    return 0;
}

JX_API int Converter_Stop(void*)
{
    return 0;
}

JX_API int Converter_Close(void*)
{
    return 0;
}

JX_API int Converter_GetValueA(void*)
{
    return 0;
}

JX_API uint64_t Converter_GetValueB(void*)
{
    return 0;
}

JX_API uint64_t Converter_GetValueF(void*)
{
    return 0;
}

JX_API int Converter_IsStopped(void*)
{
    return 0;
}

// A constant, not a reading of any state, so 0 here does not tell whether an earlier call
// succeeded.
JX_API int Converter_GetError(void*)
{
    return 0;
}
