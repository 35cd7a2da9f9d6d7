#include "player/VideoFit.h"

QRect fitVideoRect(QSize area, int w, int h)
{
    const int W = area.width();
    const int H = area.height();
    const float r = float(double(w) / double(h));
    const float R = float(double(W) / double(H));
    int width = w;
    int height = h;
    // 64-bit products: a 4K picture in a large window stays in range.
    if (r > R) {
        width = W;
        height = int(double(qint64(h) * W) / double(w));
    } else if (R >= r) {
        width = int(double(qint64(w) * H) / double(h));
        height = H;
    }
    // Otherwise the area has no extent (R is not a number): the picture's own size.
    return QRect((W - width) / 2, (H - height) / 2, width, height);
}
