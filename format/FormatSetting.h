#pragma once

#include <QString>

// The stored output choice as the main window shows it on its format button.
struct FormatSetting
{
    QString categories;
    QString itemID;
    QString icon;  // an icon name: the picture is "icon_<icon>.png"
    QString title; // " (Lossless)" appended in the high-speed mode
    bool bLossless = false;
};
