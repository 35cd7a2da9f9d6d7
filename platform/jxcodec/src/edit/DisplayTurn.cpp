#include "platform/jxcodec/src/edit/DisplayTurn.h"

#include "platform/jxcodec/src/input/AvHeaders.h"

extern "C" {
#include <libavutil/display.h>
}

#include <cmath>
#include <cstdlib>
#include <utility>

namespace jx {

namespace {

// The stream's matrix; *present tells whether it has one at all (also
// one too short to read).
const int32_t* matrixOf(const AVStream* st, bool* present = nullptr)
{
    if (present)
        *present = false;
    if (!st || st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO)
        return nullptr;
    size_t size = 0;
    const uint8_t* sd = av_stream_get_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (present)
        *present = sd != nullptr;
    if (!sd || size < 9 * sizeof(int32_t))
        return nullptr;
    return reinterpret_cast<const int32_t*>(sd);
}

// 16.16 fixed point: within a small margin of 0 or of +-1.
bool near(int32_t v, int want)
{
    return std::llabs(int64_t(v) - int64_t(want) * 65536) <= 64;
}

bool unit(int32_t v)
{
    return near(v, 1) || near(v, -1);
}

// The turn of a matrix; false when it is not a quarter turn (with or
// without a flip) with no scale and no shift.
bool turnOf(const int32_t* m, DisplayTurn* t)
{
    const bool straight = unit(m[0]) && near(m[1], 0) && near(m[3], 0) && unit(m[4]);
    const bool crossed = near(m[0], 0) && unit(m[1]) && unit(m[3]) && near(m[4], 0);
    if (!(straight || crossed) || !near(m[2], 0) || !near(m[5], 0) || !near(m[6], 0) || !near(m[7], 0))
        return false;
    int32_t r[9];
    for (int i = 0; i < 9; ++i)
        r[i] = m[i];
    // A flip (negative determinant) is a mirror of the first column;
    // taken out, the rest is a pure turn. The matrix is the turn then the
    // mirror, which is the same picture as the mirror then the opposite turn.
    const double det = double(m[0]) * m[4] - double(m[1]) * m[3];
    t->mirror = det < 0;
    if (t->mirror) {
        r[0] = -r[0];
        r[3] = -r[3];
    }
    const double ccw = av_display_rotation_get(r);
    if (!std::isfinite(ccw))
        return false;
    int cw = int(std::lround(-ccw));
    cw = ((cw % 360) + 360) % 360;
    if (cw % 90)
        return false;
    t->degrees = t->mirror ? (360 - cw) % 360 : cw;
    return true;
}

} // namespace

DisplayTurn DisplayTurn::of(const AVStream* st)
{
    DisplayTurn t;
    const int32_t* m = matrixOf(st);
    if (m && !turnOf(m, &t))
        t = DisplayTurn{};
    return t;
}

bool DisplayTurn::unapplied(const AVStream* st)
{
    DisplayTurn t;
    bool present = false;
    const int32_t* m = matrixOf(st, &present);
    return present && (!m || !turnOf(m, &t));
}

void fitSizeToShape(unsigned* width, unsigned* height, int64_t shownWidth, int64_t shownHeight)
{
    if (*width && *height && shownWidth > 0 && shownHeight > shownWidth && *width > *height)
        std::swap(*width, *height);
}

void UprightPicture::setTurn(const DisplayTurn& t)
{
    turn_ = t;
    PictureEdits e;
    e.rotate = t.degrees;
    e.mirror = t.mirror ? 1 : 0;
    graph_.setEdits(e);
}

bool UprightPicture::process(AVFrame* frame)
{
    return !turn_.active() || graph_.process(frame);
}

} // namespace jx
