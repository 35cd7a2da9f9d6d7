#pragma once

#include <QColor>
#include <QPoint>

// Colours and layout of combo popup rows; the box keeps one and copies it
// into every row.
class QComboBoxItemAttribute
{
public:
    QComboBoxItemAttribute();

    QColor backgroundColor;
    QColor hoverColor;
    QColor selectedColor;
    int spacing;
    QColor spacingColor;
    Qt::Alignment alignment;
    bool hoverColorSet;
    QPoint widgetPos;
    QColor separatorColor;
};
