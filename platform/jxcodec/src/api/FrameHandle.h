// The object behind a Frame_ handle: a reference-counted decoded picture in
// one of the two formats of the interface, 0 (planar YUV 4:2:0) or 30
// (packed B, G, R, A). The player hands these to its frame callback:
// FrameHandle::fromPicture makes one from any decoded AVFrame.
#pragma once

#include <atomic>
#include <cstdint>

struct AVFrame;

namespace jx {

class FrameHandle
{
public:
    static constexpr unsigned kYuv420 = 0;
    static constexpr unsigned kBgra = 30;
    static constexpr unsigned kNone = 0xFFFFFFFF;

    // An empty frame (format kNone), one reference.
    static FrameHandle* createEmpty();
    // YUV 4:2:0 8-bit pictures are referenced as they are; any other format
    // is converted to B, G, R, A. Null on failure.
    static FrameHandle* fromPicture(const AVFrame* picture);
    static FrameHandle* fromHandle(void* handle);

    FrameHandle* addRef();
    void release();

    unsigned format() const { return format_; }
    unsigned width() const;
    unsigned height() const;
    unsigned stride(unsigned plane) const;
    unsigned char* data(unsigned plane) const;
    const AVFrame* picture() const { return frame_; }

private:
    FrameHandle() = default;
    ~FrameHandle();
    unsigned planes() const { return format_ == kYuv420 ? 3 : format_ == kBgra ? 1 : 0; }

    uint32_t magic_ = 0;
    std::atomic<int> refs_{1};
    unsigned format_ = kNone;
    AVFrame* frame_ = nullptr;
};

} // namespace jx
