#pragma once

#include <QColor>

// The look of the audio visualiser.
struct AudioDataAttribute
{
    int barWidth = 1;
    int blockHeight = 1;
    int barSpace = 0;
    int blockSpace = 0;
    bool showPeak = false;
    int peakAccelerate = 0;
    double radius = 0.0;
    QColor barColor = QColor(255, 255, 255, 255);
    QColor peakColor = QColor(255, 0, 0, 255);
    int drawMode = 0; // 0 stacked rounded blocks, 1 one line through the levels
};
