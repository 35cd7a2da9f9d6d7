/*
 * Arranges the subtitle page in three columns: track list, subtitle file and font button; position
 * choice with its margin; transparency and scale. The common button block closes the row. setupUi
 * creates the controls, then gives the three sliders their range and start value, then sets the
 * texts. No radio button is checked and nothing is connected here, so the page has to choose the
 * first position and link each slider with its number box.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "editor/QCommonButtonForm.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQRadioButton.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"

// The subtitle page's form. The page moves everything itself; the geometries
// here only give the controls their first sizes.
class Ui_QSubtitleOperationForm
{
public:
    QLabel* m_lblTrack = nullptr;
    QCheckboxCombobox* m_cbbSubtitleList = nullptr;
    QLabel* m_lblFile = nullptr;
    // Despite its name, this box stands under the "File:" caption, and the button beside it,
    // m_btnSetFamily, has the tooltip "Open File"; the font is reached through
    // m_btnSetSubtitleFont.
    QBQLineEdit* m_leFamilyPath = nullptr;
    QBQBaseButton* m_btnSetFamily = nullptr;
    QBQBaseButton* m_btnSetSubtitleFont = nullptr;
    QLabel* m_lblPosition = nullptr;
    QBQRadioButton* m_rbtnTop = nullptr;
    QBQRadioButton* m_rbtnMiddle = nullptr;
    QBQRadioButton* m_rbtnBottom = nullptr;
    QLabel* m_lblMargin = nullptr;
    QBQBaseSlider* m_sliderPosition = nullptr;
    QBQLineEdit* m_lePositionValue = nullptr;
    QLabel* m_lblTransparency = nullptr;
    QBQBaseSlider* m_sliderAlpha = nullptr;
    QBQLineEdit* m_leAlphaValue = nullptr;
    QLabel* m_lblScale = nullptr;
    QBQBaseSlider* m_sliderScale = nullptr;
    QBQLineEdit* m_leScaleValue = nullptr;
    QCommonButtonForm* m_buttonFrom = nullptr;

    // Best called before the form is shown, as from the page's constructor: children added to a
    // visible QWidget stay hidden until they are shown themselves.
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("QSubtitleOperationForm"));
        form->resize(968, 233);
        m_lblTrack = make<QLabel>(form, "m_lblTrack", QRect(30, 40, 91, 16));
        m_cbbSubtitleList = make<QCheckboxCombobox>(form, "m_cbbSubtitleList", QRect(30, 70, 191, 22));
        m_lblFile = make<QLabel>(form, "m_lblFile", QRect(30, 120, 91, 16));
        // Box and buttons form one strip: the box ends at 30 + 121 = 151 and the first button
        // starts at 150, the second at 180, so neighbours overlap by a pixel and show no gap.
        m_leFamilyPath = make<QBQLineEdit>(form, "m_leFamilyPath", QRect(30, 151, 121, 22));
        m_btnSetFamily = make<QBQBaseButton>(form, "m_btnSetFamily", QRect(150, 150, 31, 23));
        m_btnSetSubtitleFont = make<QBQBaseButton>(form, "m_btnSetSubtitleFont", QRect(180, 150, 31, 23));
        m_lblPosition = make<QLabel>(form, "m_lblPosition", QRect(290, 50, 111, 16));
        m_rbtnTop = make<QBQRadioButton>(form, "m_rbtnTop", QRect(290, 90, 60, 22));
        m_rbtnMiddle = make<QBQRadioButton>(form, "m_rbtnMiddle", QRect(350, 90, 60, 22));
        m_rbtnBottom = make<QBQRadioButton>(form, "m_rbtnBottom", QRect(420, 90, 60, 22));
        m_lblMargin = make<QLabel>(form, "m_lblMargin", QRect(290, 120, 91, 16));
        m_sliderPosition = make<QBQBaseSlider>(form, "m_sliderPosition", QRect(290, 150, 155, 22));
        m_lePositionValue = make<QBQLineEdit>(form, "m_lePositionValue", QRect(462, 149, 51, 22));
        m_lblTransparency = make<QLabel>(form, "m_lblTransparency", QRect(570, 50, 111, 16));
        m_sliderAlpha = make<QBQBaseSlider>(form, "m_sliderAlpha", QRect(568, 81, 155, 22));
        m_leAlphaValue = make<QBQLineEdit>(form, "m_leAlphaValue", QRect(740, 80, 51, 22));
        m_lblScale = make<QLabel>(form, "m_lblScale", QRect(570, 120, 111, 16));
        m_sliderScale = make<QBQBaseSlider>(form, "m_sliderScale", QRect(568, 151, 155, 22));
        m_leScaleValue = make<QBQLineEdit>(form, "m_leScaleValue", QRect(740, 150, 51, 22));
        m_buttonFrom = make<QCommonButtonForm>(form, "m_buttonFrom", QRect(810, 30, 121, 141));

        // Each range is set before its value, since a value set first would meet whatever range
        // the slider had until then. The margin starts at 50 of 1000, alpha at 255 of 255, the
        // upper end, and scale at 2000 of 4000, the exact middle. These are raw slider steps;
        // turning them into the numbers shown in the boxes is the page's work.
        m_sliderPosition->setRange(0, 1000);
        m_sliderPosition->setValue(50);
        m_sliderAlpha->setRange(0, 255);
        m_sliderAlpha->setValue(255);
        m_sliderScale->setRange(0, 4000);
        m_sliderScale->setValue(2000);
        retranslateUi(form);
    }

    // Besides the captions this resets the margin box to 0, so a caller that runs it again for a
    // new language has to write the current margin back. The alpha and scale boxes are not
    // touched.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(tr("Form"));
        m_lblTrack->setText(tr("Track:"));
        m_lblFile->setText(tr("File:"));
        m_btnSetFamily->setToolTip(tr("Open File"));
        m_btnSetSubtitleFont->setToolTip(tr("Set Font"));
        m_lblPosition->setText(tr("Position:"));
        m_rbtnTop->setText(tr("Top"));
        m_rbtnMiddle->setText(tr("Middle"));
        m_rbtnBottom->setText(tr("Bottom"));
        m_lblMargin->setText(tr("Margin:"));
        m_lePositionValue->setText(QStringLiteral("0"));
        m_lblTransparency->setText(tr("Transparency:"));
        m_lblScale->setText(tr("Scale:"));
    }

private:
    // Static, like make, since neither needs the form's members; the fixed context keeps these
    // texts apart from equal ones, such as "File:", on other pages.
    static QString tr(const char* text) { return QCoreApplication::translate("QSubtitleOperationForm", text, nullptr); }

    // The control's parent is the form itself, so the geometry is in the form's own coordinates
    // and the form deletes the control.
    template <typename T>
    static T* make(QWidget* form, const char* name, QRect geometry)
    {
        T* widget = new T(form);
        widget->setObjectName(QString::fromUtf8(name));
        widget->setGeometry(geometry);
        return widget;
    }
};

namespace Ui {
// Lets a page called QSubtitleOperationForm derive from a form of the same name without a clash.
class QSubtitleOperationForm : public Ui_QSubtitleOperationForm
{
};
} // namespace Ui
