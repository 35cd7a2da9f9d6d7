/*
 * Creates the labels, buttons, sliders and edits of the page as children of the widget handed to
 * setupUi, then fills in the label texts. Each control comes from make, which gives it parent,
 * object name and first rectangle in one step, so the form widget owns and deletes them. The
 * pointers are null until setupUi has run, and retranslateUi dereferences four of them, so setupUi
 * must come first.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "editor/QBQButtonExtend.h"
#include "editor/QCommonButtonForm.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/controls/QBQTextEdit.h"

// The watermark page's form. The page moves everything itself; the
// geometries here only give the controls their first sizes.
class Ui_QWatermarkOperationForm
{
public:
    QLabel* m_lblWatermarkImage = nullptr;
    QBQButtonExtend* m_btnAddWKImg = nullptr;
    QBQBaseButton* m_btnDelete = nullptr;
    QLabel* m_lblTransparency = nullptr;
    QBQBaseSlider* m_sliderAlpha = nullptr;
    QBQLineEdit* m_leAlphaValue = nullptr;
    QCommonButtonForm* m_buttonFrom = nullptr;
    QBQBaseButton* m_btnSetWKTFont = nullptr;
    QLabel* m_lblWatermarkText = nullptr;
    QBQTextEdit* m_leAddWKText = nullptr;
    QBQBaseSlider* m_sliderTextAlpha = nullptr;
    QBQLineEdit* m_leTextAlphaValue = nullptr;
    QLabel* m_lblTextTransparency = nullptr;

    // Run this once per form: a second call would create a second set of children and leave the
    // first set alive under the form with no pointers to it.
    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("QWatermarkOperationForm"));
        form->resize(945, 205);
        m_lblWatermarkImage = make<QLabel>(form, "m_lblWatermarkImage", QRect(30, 40, 111, 16));
        m_btnAddWKImg = make<QBQButtonExtend>(form, "m_btnAddWKImg", QRect(30, 60, 125, 125));
        // Made after m_btnAddWKImg and therefore stacked above it: the add button covers x 30 to
        // 154 and y 60 to 184, and this one lies inside that area.
        m_btnDelete = make<QBQBaseButton>(form, "m_btnDelete", QRect(120, 60, 31, 31));
        m_lblTransparency = make<QLabel>(form, "m_lblTransparency", QRect(180, 80, 111, 16));
        m_sliderAlpha = make<QBQBaseSlider>(form, "m_sliderAlpha", QRect(168, 131, 204, 22));
        m_leAlphaValue = make<QBQLineEdit>(form, "m_leAlphaValue", QRect(390, 140, 51, 22));
        m_buttonFrom = make<QCommonButtonForm>(form, "m_buttonFrom", QRect(800, 30, 121, 141));
        m_btnSetWKTFont = make<QBQBaseButton>(form, "m_btnSetWKTFont", QRect(660, 140, 31, 23));
        m_lblWatermarkText = make<QLabel>(form, "m_lblWatermarkText", QRect(390, 10, 111, 16));
        m_leAddWKText = make<QBQTextEdit>(form, "m_leAddWKText", QRect(390, 50, 120, 31));
        m_sliderTextAlpha = make<QBQBaseSlider>(form, "m_sliderTextAlpha", QRect(520, 100, 204, 22));
        m_leTextAlphaValue = make<QBQLineEdit>(form, "m_leTextAlphaValue", QRect(730, 100, 51, 22));
        m_lblTextTransparency = make<QLabel>(form, "m_lblTextTransparency", QRect(590, 50, 111, 16));
        retranslateUi(form);
    }

    // Can run again after a language change, since it only replaces texts and tr looks the English
    // source up each time.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(tr("Form"));
        m_lblWatermarkImage->setText(tr("Image:"));
        m_lblTransparency->setText(tr("Transparency:"));
        m_lblWatermarkText->setText(tr("Text:"));
        m_lblTextTransparency->setText(tr("Transparency:"));
    }

private:
    static QString tr(const char* text)
    {
        return QCoreApplication::translate("QWatermarkOperationForm", text, nullptr);
    }

    // T needs a constructor that takes the parent widget. The object name repeats the member's
    // name, so style sheets and findChild can address the control by it.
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
class QWatermarkOperationForm : public Ui_QWatermarkOperationForm
{
};
} // namespace Ui
