#pragma once

#include <QColor>
#include <QPalette>

class QBQBaseButton;
class QBQBaseSlider;
class QBQCheckBox;
class QBQComboBox;
class QBQDialog;
class QBQLineEdit;
class QBQMenu;
class QBQRadioButton;
class QBQScrollBar;
class QBQSpinBox;
class QBQTextEdit;
class QCheckboxCombobox;
class QString;
class QWidget;

// Shared frame of the skinned dialogs: translucent, frameless, centred white
// title, a 30-pixel drag strip, fixed size, 80-pixel nine-grid corners.
void InitDlg(QBQDialog* dialog);

// The program's dark skin, written down once: every window hands its plain
// toolkit controls to these routines. Each one ignores a null control.
class QInitCtrlStyle
{
public:
    QInitCtrlStyle() { }

    static void InitBg1(QBQDialog* dialog);
    static void InitBg2(QBQDialog* dialog);
    static void InitBg3(QBQDialog* dialog);
    static void InitBgPlayer(QBQDialog* dialog);

    static void InitFont(QWidget* widget, int pixelSize);
    static void InitPalette(QWidget* widget, QPalette::ColorRole role, QColor colour);

    static void InitBQButton(QBQBaseButton* button, int width, int height);
    static void InitBQButton1(QBQBaseButton* button, int width, int height);
    static void InitTabBtn(QBQBaseButton* button);

    static void InitCheckBox(QBQCheckBox* box);
    static void InitRadio(QBQRadioButton* radio);

    static void InitLineEdit(QBQLineEdit* edit, int width, int height);
    static void InitEdit(QBQLineEdit* edit);
    static void InitSearchEdit(QBQLineEdit* edit);
    static void InitTextEdit(QBQTextEdit* edit);
    static void InitSpinbox(QBQSpinBox* spin);

    static void InitBQCombox(QBQComboBox* combo, int width, int height);
    static void InitBQCombox1(QBQComboBox* combo, int width, int height, QString image);
    static void InitBQCheckCombox(QCheckboxCombobox* combo, int width, int height);

    static void InitBQSlider(QBQBaseSlider* slider);
    static void InitBqMenu(QBQMenu* menu);
    static void InitBqScrollBar(QBQScrollBar* bar);

    // The skin's colours, for windows that paint or colour a part themselves.
    static QColor textColour() { return QColor(0xD6, 0xD6, 0xD6); }
    static QColor disabledTextColour() { return QColor(0x69, 0x68, 0x77); }
};
