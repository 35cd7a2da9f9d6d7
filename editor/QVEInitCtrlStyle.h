/*
 * Declares a set of static styling routines together with the two text colours and the image path
 * they share. There is no state, so they can be called in any order and on any number of controls.
 */
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The signatures take pointers, so these names are enough here. QPalette is included in full
// because its nested ColorRole enum appears in a signature.
class QBQBaseButton;
class QBQBaseSlider;
class QBQButtonExtend;
class QBQCheckBox;
class QBQComboBox;
class QBQDoubleSpinBox;
class QBQLineEdit;
class QBQRadioButton;
class QBQScrollBar;
class QCheckboxCombobox;
class QLabel;
class QWidget;

// The editor's one dark look for toolkit B's controls. Every routine leaves
// a null control alone.
class QVEInitCtrlStyle
{
public:
    QVEInitCtrlStyle() { }

    static void SetFont(QWidget* widget, int pixelSize);
    static void SetFontFamily(QWidget* widget, QString family, int pixelSize);
    static void SetPalette(QWidget* widget, QPalette::ColorRole role, QColor colour);
    static void SetLabel(QLabel* label, QString text, int pixelSize);
    static void SetLabel2(QLabel* label, QString text, int pixelSize);
    static void SetBQButton(QBQBaseButton* button, int width, int height);
    static void SetBQButtonEx(QBQButtonExtend* button, int width, int height);
    static void SetQBQLineEdit(QBQLineEdit* edit);
    static void SetQBQSlider(QBQBaseSlider* slider);
    static void SetRadioButton(QBQRadioButton* radio);
    static void SetCheckBox(QBQCheckBox* box);
    static void SetQBQScrollBar(QBQScrollBar* bar);
    static void SetQBQComboBox(QBQComboBox* combo);
    static void SetQBQDoubleSpinBox(QBQDoubleSpinBox* spin);
    static void InitBQCheckCombox(QCheckboxCombobox* combo);

    // Resource folder + "/VEditSource/" + name.
    static QString skinPath(const QString& name);
    // QVEPlayBtnWidget writes the same 214, 214, 214 out for its time label, so a new value here
    // has to be repeated there.
    static QColor textColour() { return QColor(214, 214, 214); }
    static QColor disabledTextColour() { return QColor(105, 104, 119); }
};
