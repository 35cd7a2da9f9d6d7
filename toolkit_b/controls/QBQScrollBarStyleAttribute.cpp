/*
 * Sets the starting look: grey, with the line areas in the groove's colour and a handle that looks
 * the same on hover or press, as its three colours are equal. The radius of -1 asks
 * drawScrollbar() for half the bar's thickness.
 */
#include "toolkit_b/controls/QBQScrollBarStyleAttribute.h"

QBQScrollBarStyleAttribute::QBQScrollBarStyleAttribute()
    : grooveColor(0xF0, 0xF0, 0xF0)
    , hoverGrooveColor(0x95, 0x95, 0x99)
    , extent(11)
    , alwaysFullLook(false)
    , lineAreaColor(0xF0, 0xF0, 0xF0)
    , furtherColor1(0x6F, 0x73, 0x7B)
    , furtherColor2(0x59, 0x5A, 0x5D)
    , furtherColor3(0x7C, 0x7D, 0x80)
    , furtherColor4(0xF0, 0xF0, 0xF0)
    , furtherFlag(true)
    , handleColor(0x60, 0x60, 0x60)
    , handlePressedColor(0x60, 0x60, 0x60)
    , handleHoverColor(0x60, 0x60, 0x60)
    , handleMargin(0)
    , radius(-1)
{
}
