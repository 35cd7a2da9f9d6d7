#pragma once

// The dark look the application gives toolkit B's controls, for tests and
// screenshots: resource images and the shell's colours.
#include "toolkit_b/controls/QBQBaseProgress.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQCheckBox.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/QBQRadioButton.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"
#include "toolkit_b/frame/QVeAnyUtiliy.h"

#include <QFont>

namespace ControlSkins {

inline QString skin(const QString& name)
{
    return QVeAnyUtiliy::getResourcePath() + QStringLiteral("/image/Common_bg/") + name;
}

inline QFont font(int pixels)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixels);
    return f;
}

inline void paletteText(QWidget* w, QPalette::ColorRole role, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Active, role, colour);
    p.setColor(QPalette::Inactive, role, colour);
    p.setColor(QPalette::Disabled, role, colour);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(105, 104, 119));
    w->setPalette(p);
}

inline void checkBox(QBQCheckBox* box)
{
    box->setCheckImage(skin("check_on.png"), skin("check_off.png"), skin("check_part.png"), true);
    box->setFont(font(12));
    paletteText(box, QPalette::WindowText, QColor(214, 214, 214));
}

inline void radio(QBQRadioButton* radio)
{
    radio->setCheckImage(skin("radio_on.png"), skin("radio_off.png"), false, true);
    radio->setFont(font(12));
    paletteText(radio, QPalette::WindowText, QColor(214, 214, 214));
}

inline void combo(QBQComboBox* combo, int width, int height)
{
    combo->setBackgroundImage(skin("cmb_common.png"));
    combo->setButtonImage(skin("btn_arrow.png"), true);
    combo->setBtnMode(true);
    combo->setBtnMargins(width - 13 - 4, -1, 4, 0);
    combo->setDrawTextMargins(5, 0, 17, 1);
    combo->resize(width, height);
    combo->setTextColor(QColor(214, 214, 214));
    combo->setItemHeight(22);
    combo->setItemBorder(1, QColor(36, 35, 44));
    combo->setItemBgColor(QColor(73, 72, 87));
    combo->setItemSelectedColor(QColor(73, 72, 87));
    combo->setItemTextColor(QColor(214, 214, 214));
    combo->setItemHoverColor(QColor(86, 85, 115));
    combo->setItemFont(font(12));
    combo->setFont(font(12));
}

inline void menu(QBQMenu* menu)
{
    menu->setFrameWidth(1);
    menu->setFrameColor(QColor(36, 35, 44));
    menu->setAreaColor(QColor(73, 72, 87));
    menu->setItemColor(QColor(73, 72, 87));
    menu->setItemTextColor(QColor(255, 255, 255));
    menu->setItemSelectColor(QColor(86, 85, 115));
    menu->setItemTextSelectColor(QColor(255, 255, 255));
    menu->setItemEabledColor(QColor(73, 72, 87));
    menu->setItemTextEabledColor(QColor(105, 104, 119));
    menu->setSeparatorColor(QColor(46, 47, 58));
    menu->setCheckStateImage(skin("menu_check_on.png"), skin("menu_check_off.png"));
    menu->setFont(font(12));
}

inline void scrollBar(QBQScrollBar* bar)
{
    QBQScrollBarStyleAttribute a = bar->styleAttribute();
    a.grooveColor = QColor(0x33, 0x32, 0x3e);
    a.lineAreaColor = QColor(0x33, 0x32, 0x3e);
    a.hoverGrooveColor = QColor(0x33, 0x32, 0x3e);
    a.handleColor = QColor(0x54, 0x51, 0x6a);
    a.handleHoverColor = QColor(0x5e, 0x5b, 0x76);
    a.handlePressedColor = QColor(0x5e, 0x5b, 0x76);
    a.extent = 10;
    bar->setStyleAttribute(a);
}

} // namespace ControlSkins
