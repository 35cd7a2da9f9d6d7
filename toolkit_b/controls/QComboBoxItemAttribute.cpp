/*
 * Gives the row attributes their starting values: white background, pale blue hover and selection,
 * left-aligned and vertically centred content.
 */
#include "toolkit_b/controls/QComboBoxItemAttribute.h"

QComboBoxItemAttribute::QComboBoxItemAttribute()
    : backgroundColor(0xFF, 0xFF, 0xFF)
    , hoverColor(0xE5, 0xF3, 0xFF)
    , selectedColor(0xCD, 0xE8, 0xFF)
    , spacing(0)
    , spacingColor(0, 0, 0)
    , alignment(Qt::AlignLeft | Qt::AlignVCenter)
    , hoverColorSet(false)
    , widgetPos(-1, -1)
    , separatorColor(0, 0, 0)
{
}
