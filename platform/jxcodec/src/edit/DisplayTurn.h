// A video stream's display matrix as the library applies it: a quarter
// turn clockwise, with a flip read as a mirror before the turn. Decoded
// pictures are made upright by it before any edit, and sizes and aspects
// are reported upright. Any other matrix (a free angle, a scale, a shear)
// is not applied and is left in the stream as it is.
#pragma once

#include "platform/jxcodec/src/edit/PictureGraph.h"

#include <cstdint>

struct AVFormatContext;
struct AVFrame;
struct AVStream;

namespace jx {

struct DisplayTurn
{
    int degrees = 0; // 0, 90, 180 or 270, clockwise
    bool mirror = false;

    // The applied turn of the stream; none for no matrix or an odd one.
    static DisplayTurn of(const AVStream* st);
    // True when the stream carries a matrix that is not applied.
    static bool unapplied(const AVStream* st);

    bool active() const { return degrees != 0 || mirror; }
    bool swapsSize() const { return degrees == 90 || degrees == 270; }
    // w x h (or an aspect x:y) of the stored picture, upright.
    template <typename T>
    void upright(T* w, T* h) const
    {
        if (swapsSize()) {
            const T t = *w;
            *w = *h;
            *h = t;
        }
    }
    bool operator==(const DisplayTurn& o) const { return degrees == o.degrees && mirror == o.mirror; }
    bool operator!=(const DisplayTurn& o) const { return !(*this == o); }
};

// A fixed output size is meant for the picture as displayed: for a
// portrait picture (displayed width:height below 1) a landscape size is
// turned, so that 1280x720 becomes 720x1280 rather than a stretch.
void fitSizeToShape(unsigned* width, unsigned* height, int64_t shownWidth, int64_t shownHeight);

// Turns decoded pictures upright; keeps its filter graph between frames.
class UprightPicture
{
public:
    void setTurn(const DisplayTurn& t);
    const DisplayTurn& turn() const { return turn_; }
    // frame upright in place; false on a graph failure (frame unchanged).
    bool process(AVFrame* frame);

private:
    DisplayTurn turn_;
    PictureGraph graph_;
};

} // namespace jx
