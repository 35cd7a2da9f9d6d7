/*
 * Builds the effect page: four rows of caption, slider and number box for the colour values, next
 * to a tag bar with two lists below it, and the common button block at the right. setupUi creates
 * the controls, puts a start value into the number boxes, sets the captions and lastly connects
 * slots by name. It sets no slider ranges and does not tie a slider to its box; both are up to the
 * page.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include "editor/QCommonButtonForm.h"
#include "editor/QHorizontalListFrom.h"
#include "editor/QVideoEditTag.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQLineEdit.h"

// The effect page's form. The page moves everything itself; the geometries
// here only give the controls their first sizes.
class Ui_QEffectOperationForm
{
public:
    QLabel* m_lblBrightness = nullptr;
    QLabel* m_lblContrast = nullptr;
    QLabel* m_lblSaturation = nullptr;
    QLabel* m_lblHue = nullptr;
    QBQBaseSlider* m_sliderBrightness = nullptr;
    QBQBaseSlider* m_sliderContrast = nullptr;
    QBQBaseSlider* m_sliderSaturation = nullptr;
    QBQBaseSlider* m_sliderHue = nullptr;
    QBQLineEdit* m_leBrightnessValue = nullptr;
    // The spelling is the same in the member and in its object name. Code, style sheets or slots
    // that refer to either have to use it as it stands, and a rename has to change both.
    QBQLineEdit* m_leConstrastValue = nullptr;
    QBQLineEdit* m_leSaturationValue = nullptr;
    QBQLineEdit* m_leHueValue = nullptr;
    QVideoEditTag* m_effectTag = nullptr;
    QHorizontalListFrom* m_effectsList = nullptr;
    QHorizontalListFrom* m_frameList = nullptr;
    QCommonButtonForm* m_buttonFrom = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("QEffectOperationForm"));
        form->resize(965, 281);
        // The row's y is the only number passed: 10, 40, 70 and 100, a step of 30 that the sliders
        // and boxes below repeat. Moving a row means changing all three.
        m_lblBrightness = label(form, "m_lblBrightness", 10);
        m_lblContrast = label(form, "m_lblContrast", 40);
        m_lblSaturation = label(form, "m_lblSaturation", 70);
        m_lblHue = label(form, "m_lblHue", 100);
        m_sliderBrightness = make<QBQBaseSlider>(form, "m_sliderBrightness", QRect(90, 10, 230, 22));
        m_sliderContrast = make<QBQBaseSlider>(form, "m_sliderContrast", QRect(90, 40, 230, 22));
        m_sliderSaturation = make<QBQBaseSlider>(form, "m_sliderSaturation", QRect(90, 70, 230, 22));
        m_sliderHue = make<QBQBaseSlider>(form, "m_sliderHue", QRect(90, 100, 230, 22));
        m_leBrightnessValue = make<QBQLineEdit>(form, "m_leBrightnessValue", QRect(330, 10, 51, 22));
        m_leConstrastValue = make<QBQLineEdit>(form, "m_leConstrastValue", QRect(330, 40, 51, 22));
        m_leSaturationValue = make<QBQLineEdit>(form, "m_leSaturationValue", QRect(330, 70, 51, 22));
        m_leHueValue = make<QBQLineEdit>(form, "m_leHueValue", QRect(330, 100, 51, 22));
        // Needs the four boxes to exist already. The start text is set here and not in
        // retranslateUi, so a change of language does not wipe the current numbers.
        for (QBQLineEdit* edit : {m_leBrightnessValue, m_leConstrastValue, m_leSaturationValue, m_leHueValue}) {
            edit->setText(QStringLiteral("0"));
            edit->setAlignment(Qt::AlignCenter);
        }
        m_effectTag = make<QVideoEditTag>(form, "m_effectTag", QRect(400, 10, 298, 25));
        // The two lists share x and width with the tag bar above. This one ends at 40 + 86 = 126,
        // just before the next starts at 130.
        m_effectsList = make<QHorizontalListFrom>(form, "m_effectsList", QRect(400, 40, 298, 86));
        m_frameList = make<QHorizontalListFrom>(form, "m_frameList", QRect(400, 130, 298, 86));
        m_buttonFrom = make<QCommonButtonForm>(form, "m_buttonFrom", QRect(820, 0, 134, 281));
        retranslateUi(form);
        // Works on object names, so controls must be created and named before this call; one added
        // after it would not be linked.
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(tr("Form"));
        m_lblBrightness->setText(tr("brightness:"));
        m_lblContrast->setText(tr("contrast:"));
        m_lblSaturation->setText(tr("saturation:"));
        m_lblHue->setText(tr("hue:"));
    }

private:
    static QString tr(const char* text) { return QCoreApplication::translate("QEffectOperationForm", text, nullptr); }

    template <typename T>
    static T* make(QWidget* form, const char* name, QRect geometry)
    {
        T* widget = new T(form);
        widget->setObjectName(QString::fromUtf8(name));
        widget->setGeometry(geometry);
        return widget;
    }

    // Fixes x, width and height for the caption column, which ends at 10 + 74 = 84, shortly before
    // the sliders at 90. Right alignment keeps short and long captions equally close to them.
    static QLabel* label(QWidget* form, const char* name, int y)
    {
        QLabel* l = make<QLabel>(form, name, QRect(10, y, 74, 22));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    }
};

namespace Ui {
class QEffectOperationForm : public Ui_QEffectOperationForm
{
};
} // namespace Ui
