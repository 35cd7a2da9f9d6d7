#pragma once

#include <QImage>
#include <QSize>

#include "toolkit_b/frame/QBaseDrawWidget.h"

class QPainter;

// The nine-grid shared by toolkit A's windows and fields: corners copied one
// to one, edges and centre stretched, all placed from the origin.
class NineGridPainter
{
public:
    // ratio: pixels of the image per logical pixel (2 for skins, 1 for the
    // message dialog's background). Corner sizes are logical.
    static void draw(QPainter& painter, QSize target, const QImage& image, int ratio,
                     rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight);

    // Corners a third of the smaller of target and image, as fields and
    // text buttons use them.
    static void drawThirds(QPainter& painter, QSize target, const QImage& image);
};
