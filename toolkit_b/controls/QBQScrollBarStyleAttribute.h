/*
 * Holds plain public values that the scroll bar style reads while painting and measuring, with no
 * setters or change signals.
 */
#pragma once

#include <QColor>
#include <QImage>

// Colours and sizes of the flat scroll bar.
class QBQScrollBarStyleAttribute
{
public:
    QBQScrollBarStyleAttribute();

    QColor grooveColor;
    QColor hoverGrooveColor;
    QImage image;
    int extent;
    bool alwaysFullLook;
    QColor lineAreaColor;
    QColor furtherColor1;
    QColor furtherColor2;
    QColor furtherColor3;
    QColor furtherColor4;
    bool furtherFlag;
    QColor handleColor;
    QColor handlePressedColor;
    QColor handleHoverColor;
    // Taken off both long sides of the handle, in pixels.
    int handleMargin;
    // Corner radius in pixels; negative means half the bar's thickness.
    int radius;
};
