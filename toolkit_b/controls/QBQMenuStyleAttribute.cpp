#include "toolkit_b/controls/QBQMenuStyleAttribute.h"

QBQMenuStyleAttribute::QBQMenuStyleAttribute()
    : frameWidth(3)
    , frameColor(0xE1, 0xE1, 0xE1)
    , areaColor(0xE1, 0xE1, 0xE1)
    , itemColor(0xE1, 0xE1, 0xE1)
    , itemTextColor(0, 0, 0)
    , itemSelectColor(0x90, 0xC8, 0xF6)
    , itemTextSelectColor(0xFF, 0xFF, 0xFF)
    , itemDisabledColor(0xE1, 0xE1, 0xE1)
    , itemDisabledTextColor(0x6D, 0x6D, 0x6D)
    , separatorColor(0x00, 0xDF, 0xDF)
    , smallIconSize(15)
    , itemWidth(-1)
    , itemHeight(-1)
{
}
