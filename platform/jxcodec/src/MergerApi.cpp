// Not built yet: every call answers 0.
#include "libJXCodec.h"

// Like Converter_Create, this hands out null and allocates nothing.
JX_API void* Merger_Create(unsigned)
{
    return nullptr;
}

JX_API void* Merger_CreateEx(unsigned)
{
    return nullptr;
}

JX_API int Merger_Release(void*)
{
    return 0;
}

JX_API int Merger_Open(void*, const char*, const char*, void*)
{
    return 0;
}

JX_API int Merger_Start(void*)
{
    return 0;
}

// The task is not recorded: path, times and pointer are ignored, and a repeated call changes
// nothing.
JX_API int Merger_AddTask(void*, const char*, uint64_t, uint64_t, void*)
{
    return 0;
}

JX_API int Merger_AddTaskEx(void*, const char*, uint64_t, uint64_t, void*)
{
    return 0;
}

JX_API int Merger_IsEnded(void*)
{
    return 0;
}

JX_API int Merger_IsStopped(void*)
{
    return 0;
}

// Total and position are both constant 0, so a progress calculation must not divide by this value.
JX_API uint64_t Merger_GetTotal(void*)
{
    return 0;
}

JX_API uint64_t Merger_GetPosition(void*)
{
    return 0;
}

JX_API int Merger_Stop(void*)
{
    return 0;
}

JX_API int Merger_Close(void*)
{
    return 0;
}

JX_API int Merger_GetError(void*)
{
    return 0;
}
