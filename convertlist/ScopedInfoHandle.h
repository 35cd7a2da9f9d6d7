#pragma once

#include "platform/jxcodec/libJXCodec.h"

// One information handle of the codec library, closed and released on every
// path out of the scope, also after a failed open or a disc check.
class ScopedInfoHandle
{
public:
    ScopedInfoHandle()
        : m_handle(Info_Create(0xFFFFFFFF))
    {
    }
    ~ScopedInfoHandle()
    {
        Info_Close(m_handle);
        Info_Release(m_handle);
    }
    ScopedInfoHandle(const ScopedInfoHandle&) = delete;
    ScopedInfoHandle& operator=(const ScopedInfoHandle&) = delete;

    void* get() const { return m_handle; }

private:
    void* m_handle;
};
