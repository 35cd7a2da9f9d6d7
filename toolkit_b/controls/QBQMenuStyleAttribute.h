#pragma once

#include <QColor>
#include <QImage>

// Colours, frame, mark images and fixed item sizes of a skinned menu.
class QBQMenuStyleAttribute
{
public:
    QBQMenuStyleAttribute();

    QImage backgroundImage;
    int frameWidth;
    QColor frameColor;
    QColor areaColor;
    QColor itemColor;
    QColor itemTextColor;
    QColor itemSelectColor;
    QColor itemTextSelectColor;
    QColor itemDisabledColor;
    QColor itemDisabledTextColor;
    QColor separatorColor;
    QImage radioImage;
    QImage uncheckedImage;
    QImage checkedImage;
    int smallIconSize;
    int itemWidth;
    int itemHeight;
};
