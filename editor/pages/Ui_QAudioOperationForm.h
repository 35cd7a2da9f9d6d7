/*
 * Lays out the audio page in three groups: the track list with its volume, the background file
 * with its repeat box and weight, and the list of sound effects, followed by the common button
 * block. setupUi creates the controls, gives both sliders their range and start value, and
 * finishes with the texts. No signals are connected here, so the page has to wire up each control
 * itself after the call.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "editor/QCommonButtonForm.h"
#include "editor/QHorizontalListFrom.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQCheckBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"

// The audio page's form. The page moves everything itself; the geometries
// here only give the controls their first sizes.
class Ui_QAudioOperationForm
{
public:
    QLabel* m_lblTrack = nullptr;
    QCheckboxCombobox* m_cbbAudioList = nullptr;
    QLabel* m_lblVolume = nullptr;
    QBQBaseSlider* m_sliderVolume = nullptr;
    QBQLineEdit* m_leVolumeValue = nullptr;
    QLabel* m_lblFile = nullptr;
    QBQLineEdit* m_leBgVoicePath = nullptr;
    QBQBaseButton* m_btnSetBgVoice = nullptr;
    QBQCheckBox* m_cbxRepeat = nullptr;
    QLabel* m_lblWeight = nullptr;
    QBQBaseSlider* m_sliderBgVoice = nullptr;
    QBQLineEdit* m_leBgVoiceValue = nullptr;
    QLabel* m_lblSoundEffects = nullptr;
    QHorizontalListFrom* m_effectsList = nullptr;
    QCommonButtonForm* m_buttonFrom = nullptr;

    // Meant to run once per form: a second call would create a second set of children and point
    // the members at those, while the first set stayed on the form.
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("QAudioOperationForm"));
        form->resize(1040, 202);
        m_lblTrack = make<QLabel>(form, "m_lblTrack", QRect(40, 40, 111, 16));
        m_cbbAudioList = make<QCheckboxCombobox>(form, "m_cbbAudioList", QRect(40, 70, 191, 22));
        m_lblVolume = make<QLabel>(form, "m_lblVolume", QRect(40, 110, 54, 16));
        m_sliderVolume = make<QBQBaseSlider>(form, "m_sliderVolume", QRect(28, 131, 118, 22));
        m_leVolumeValue = make<QBQLineEdit>(form, "m_leVolumeValue", QRect(200, 130, 46, 22));
        m_lblFile = make<QLabel>(form, "m_lblFile", QRect(310, 40, 111, 16));
        m_leBgVoicePath = make<QBQLineEdit>(form, "m_leBgVoicePath", QRect(310, 71, 116, 22));
        m_btnSetBgVoice = make<QBQBaseButton>(form, "m_btnSetBgVoice", QRect(430, 70, 31, 23));
        m_cbxRepeat = make<QBQCheckBox>(form, "m_cbxRepeat", QRect(480, 70, 101, 22));
        m_lblWeight = make<QLabel>(form, "m_lblWeight", QRect(310, 100, 54, 16));
        m_sliderBgVoice = make<QBQBaseSlider>(form, "m_sliderBgVoice", QRect(308, 121, 172, 22));
        m_leBgVoiceValue = make<QBQLineEdit>(form, "m_leBgVoiceValue", QRect(480, 120, 46, 22));
        m_lblSoundEffects = make<QLabel>(form, "m_lblSoundEffects", QRect(590, 50, 111, 16));
        m_effectsList = make<QHorizontalListFrom>(form, "m_effectsList", QRect(590, 80, 271, 86));
        m_buttonFrom = make<QCommonButtonForm>(form, "m_buttonFrom", QRect(870, 30, 121, 141));

        // The range goes in before the value, so that the value is judged against the range it
        // belongs to. Volume starts at 100 of 200, the middle of its slider; the weight starts at
        // 100 of 100, the right-hand end of its scale.
        m_sliderVolume->setRange(0, 200);
        m_sliderVolume->setValue(100);
        m_sliderBgVoice->setRange(0, 100);
        m_sliderBgVoice->setValue(100);
        retranslateUi(form);
    }

    // Can run again after a language change, but only once setupUi has created the controls. It
    // also puts 0 back into the weight box, so a later caller has to write the current number
    // there again.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(tr("Form"));
        m_lblTrack->setText(tr("Track:"));
        m_lblVolume->setText(tr("Volume:"));
        m_lblFile->setText(tr("File:"));
        m_btnSetBgVoice->setToolTip(tr("Open File"));
        m_cbxRepeat->setText(tr("CheckBox"));
        m_lblWeight->setText(tr("Weight:"));
        m_leBgVoiceValue->setText(QStringLiteral("0"));
        m_lblSoundEffects->setText(tr("Sound effects:"));
    }

private:
    static QString tr(const char* text) { return QCoreApplication::translate("QAudioOperationForm", text, nullptr); }

    // T needs a constructor that takes the parent widget. The parent deletes the control, so the
    // members are plain pointers that must not be deleted separately or used after the form is
    // gone.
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
// Gives the form the page's name inside Ui, so that the page class can carry the same name outside
// it.
class QAudioOperationForm : public Ui_QAudioOperationForm
{
};
} // namespace Ui
