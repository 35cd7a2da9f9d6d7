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
    // The image is a skin at pixel ratio 2; corner sizes are logical.
    static void draw(QPainter& painter, QSize target, const QImage& image, rectSize topLeft, rectSize topRight,
                     rectSize bottomLeft, rectSize bottomRight);

    // Corners a third of the smaller of target and image, as fields and
    // text buttons use them.
    static void drawThirds(QPainter& painter, QSize target, const QImage& image);
};
