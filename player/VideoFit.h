#pragma once

#include <QRect>
#include <QSize>

// Where a picture of w x h (or of aspect w:h) lies inside an area, centred
// and as large as fits. The video surfaces size their frame view with it.
QRect fitVideoRect(QSize area, int w, int h);
