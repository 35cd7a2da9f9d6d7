// The Frame_ calls of the C interface.
#include "platform/jxcodec/libJXCodec.h"

#include "platform/jxcodec/src/api/ApiGuard.h"
#include "platform/jxcodec/src/api/FrameHandle.h"

using jx::FrameHandle;

// The new handle starts with one reference and no picture: its format is kNone, and its sizes,
// strides and data pointers answer 0 or null.
JX_API void* Frame_Create(void)
{
    return jx::guarded<void*>(__func__, nullptr, [] { return FrameHandle::createEmpty(); });
}

JX_API void* Frame_AddRef(void* frame)
{
    FrameHandle* f = FrameHandle::fromHandle(frame);
    // Returns the same pointer it was given; the extra reference must be paid back with one more
    // Frame_Release.
    return f ? f->addRef() : nullptr;
}

JX_API int Frame_Release(void* frame)
{
    FrameHandle* f = FrameHandle::fromHandle(frame);
    if (!f)
        return 0;
    f->release();
    // 1 means the handle was valid, not that the frame is gone: other references may still hold
    // it.
    return 1;
}

JX_API unsigned Frame_GetVideoFormat(void* frame)
{
    FrameHandle* f = FrameHandle::fromHandle(frame);
    // An empty frame and an invalid handle both answer kNone.
    return f ? f->format() : FrameHandle::kNone;
}

JX_API unsigned Frame_GetVideoWidth(void* frame)
{
    FrameHandle* f = FrameHandle::fromHandle(frame);
    return f ? f->width() : 0;
}

JX_API unsigned Frame_GetVideoHeight(void* frame)
{
    FrameHandle* f = FrameHandle::fromHandle(frame);
    return f ? f->height() : 0;
}

JX_API unsigned Frame_GetVideoStride(void* frame, unsigned plane)
{
    FrameHandle* f = FrameHandle::fromHandle(frame);
    return f ? f->stride(plane) : 0;
}

JX_API unsigned char* Frame_GetVideoData(void* frame, unsigned plane)
{
    FrameHandle* f = FrameHandle::fromHandle(frame);
    // Points into the frame's own picture memory, so it lasts only while a reference to the frame
    // is held.
    return f ? f->data(plane) : nullptr;
}
