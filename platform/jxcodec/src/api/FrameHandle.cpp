/*
 * Wraps a decoded picture in a reference-counted object that passes through the C interface as a
 * plain pointer. fromPicture shares or converts the picture and hands it to an object from
 * createEmpty, which stamps the tag that fromHandle later checks. The accessors read the stored
 * AVFrame and answer 0 or null when there is none. The last release deletes the object and the
 * AVFrame with it.
 */
#include "platform/jxcodec/src/api/FrameHandle.h"

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/input/PictureEncoder.h"

#include <new>

namespace jx {

namespace {
constexpr uint32_t kMagic = 0x4A584652; // "JXFR"
}

FrameHandle* FrameHandle::createEmpty()
{
    auto* f = new (std::nothrow) FrameHandle;
    if (!f)
        return nullptr;
    f->magic_ = kMagic;
    return f;
}

FrameHandle* FrameHandle::fromPicture(const AVFrame* picture)
{
    // Rejects a picture without pixels or with an empty size before anything is allocated.
    if (!picture || !picture->data[0] || picture->width <= 0 || picture->height <= 0)
        return nullptr;
    AVFrame* copy = nullptr;
    unsigned format = kBgra;
    // The two formats share one plane layout and differ in sample range, so both can go out as
    // kYuv420 without conversion.
    if (picture->format == AV_PIX_FMT_YUV420P || picture->format == AV_PIX_FMT_YUVJ420P) {
        copy = av_frame_alloc();
        // If the reference fails, av_frame_free sets copy back to null, and the check below ends
        // the call.
        if (copy && av_frame_ref(copy, picture) < 0)
            av_frame_free(&copy);
        format = kYuv420;
    } else {
        copy = PictureEncoder::convert(picture, AV_PIX_FMT_BGRA, 0, 0);
    }
    if (!copy)
        return nullptr;
    FrameHandle* f = createEmpty();
    if (!f) {
        // No object has taken over copy yet, so it has to be freed here.
        av_frame_free(&copy);
        return nullptr;
    }
    f->frame_ = copy;
    f->format_ = format;
    return f;
}

FrameHandle* FrameHandle::fromHandle(void* handle)
{
    auto* f = static_cast<FrameHandle*>(handle);
    return f && f->magic_ == kMagic ? f : nullptr;
}

FrameHandle::~FrameHandle()
{
    magic_ = 0;
    // frame_ is null for an empty frame, which av_frame_free accepts.
    av_frame_free(&frame_);
}

FrameHandle* FrameHandle::addRef()
{
    refs_.fetch_add(1);
    return this;
}

void FrameHandle::release()
{
    // fetch_sub returns the count before the subtraction. With two references the first release
    // sees 2 and keeps the object, the second sees 1 and deletes it.
    if (refs_.fetch_sub(1) == 1)
        delete this;
}

unsigned FrameHandle::width() const
{
    return frame_ ? unsigned(frame_->width) : 0;
}

unsigned FrameHandle::height() const
{
    return frame_ ? unsigned(frame_->height) : 0;
}

unsigned FrameHandle::stride(unsigned plane) const
{
    // FFmpeg uses negative line sizes for bottom-up pictures; these answer 0. Plane 1 of a kBgra
    // frame also gives 0, since planes() is 1.
    return frame_ && plane < planes() && frame_->linesize[plane] > 0 ? unsigned(frame_->linesize[plane]) : 0;
}

unsigned char* FrameHandle::data(unsigned plane) const
{
    return frame_ && plane < planes() ? frame_->data[plane] : nullptr;
}

} // namespace jx
