/*
 * Wraps one reference-counted frame handle of the codec library: a frame is created or an existing
 * one referenced, its planes are read, and the destructor gives the reference back.
 */
#include "core/BQFrameClass.h"

#include "platform/jxcodec/libJXCodec.h"

BQFrameClass::BQFrameClass(QObject* parent)
    : QObject(parent)
{
}

BQFrameClass::~BQFrameClass()
{
    Release_Frame();
}

void BQFrameClass::Create_Frame()
{
    // A frame already held is kept, so repeated calls create nothing.
    if (!m_handle)
        m_handle = Frame_Create();
}

void* BQFrameClass::Reference_Frame(void* frame)
{
    if (m_handle)
        Frame_Release(m_handle);
    m_handle = Frame_AddRef(frame);
    return m_handle;
}

void BQFrameClass::Release_Frame()
{
    if (!m_handle)
        return;
    Frame_Release(m_handle);
    m_handle = nullptr;
}

unsigned BQFrameClass::GetVideoFormat_Frame()
{
    // Without a frame the answer is 0xFFFFFFFF, since 0 is a real format (planar YUV 4:2:0).
    return m_handle ? Frame_GetVideoFormat(m_handle) : 0xFFFFFFFF;
}
unsigned BQFrameClass::GetVideoWidth_Frame()
{
    return m_handle ? Frame_GetVideoWidth(m_handle) : 0;
}
unsigned BQFrameClass::GetVideoHeight_Frame()
{
    return m_handle ? Frame_GetVideoHeight(m_handle) : 0;
}
unsigned BQFrameClass::GetVideoStride_Frame(unsigned plane)
{
    return m_handle ? Frame_GetVideoStride(m_handle, plane) : 0;
}
unsigned char* BQFrameClass::GetVideoData_Frame(unsigned plane)
{
    return m_handle ? Frame_GetVideoData(m_handle, plane) : nullptr;
}
