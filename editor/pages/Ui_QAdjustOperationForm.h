/*
 * Builds the controls of the adjust page: rotate and flip buttons, crop size boxes, the original
 * resolution, the aspect ratio list and the common button block. The page passes itself to
 * setupUi, which creates the children, fills in their texts and then links slots by name, in that
 * order. After that the page works the controls through the public pointers, which are null until
 * setupUi has run.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include "editor/QCommonButtonForm.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQLineEdit.h"

// The adjust page's form. The page moves everything itself; the geometries
// here only give the controls their first sizes.
class Ui_QAdjustOperationForm
{
public:
    QBQBaseButton* m_btnRotate_L_90 = nullptr;
    QBQBaseButton* m_btnRotate_R_90 = nullptr;
    QBQBaseButton* m_btnFlipH = nullptr;
    QBQBaseButton* m_btnFlipV = nullptr;
    QLabel* m_lblRotion = nullptr;
    QLabel* m_lblCropAreaSize = nullptr;
    QLabel* m_lblX = nullptr;
    QBQLineEdit* m_leCropArea_W = nullptr;
    QBQLineEdit* m_leCropArea_H = nullptr;
    QLabel* m_lblOriginalSize = nullptr;
    QLabel* m_lblOriginalSizeValue = nullptr;
    QLabel* m_lblAspectRatio = nullptr;
    QBQComboBox* m_cbbAspectRatio = nullptr;
    QCommonButtonForm* m_buttonFrom = nullptr;

    void setupUi(QWidget* form)
    {
        // A name the caller has already given the form is kept.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("QAdjustOperationForm"));
        form->resize(843, 143);
        m_btnRotate_L_90 = make<QBQBaseButton>(form, "m_btnRotate_L_90", QRect(30, 50, 75, 23));
        m_btnRotate_R_90 = make<QBQBaseButton>(form, "m_btnRotate_R_90", QRect(110, 50, 75, 23));
        m_btnFlipH = make<QBQBaseButton>(form, "m_btnFlipH", QRect(30, 80, 75, 23));
        m_btnFlipV = make<QBQBaseButton>(form, "m_btnFlipV", QRect(110, 80, 75, 23));
        m_lblRotion = make<QLabel>(form, "m_lblRotion", QRect(30, 30, 54, 12));
        m_lblCropAreaSize = make<QLabel>(form, "m_lblCropAreaSize", QRect(250, 30, 91, 16));
        m_lblX = make<QLabel>(form, "m_lblX", QRect(310, 50, 16, 16));
        m_lblX->setAlignment(Qt::AlignCenter);
        m_leCropArea_W = make<QBQLineEdit>(form, "m_leCropArea_W", QRect(240, 50, 61, 20));
        m_leCropArea_H = make<QBQLineEdit>(form, "m_leCropArea_H", QRect(330, 50, 61, 20));
        m_lblOriginalSize = make<QLabel>(form, "m_lblOriginalSize", QRect(240, 80, 81, 16));
        m_lblOriginalSizeValue = make<QLabel>(form, "m_lblOriginalSizeValue", QRect(330, 80, 101, 16));
        m_lblAspectRatio = make<QLabel>(form, "m_lblAspectRatio", QRect(460, 30, 81, 16));
        m_cbbAspectRatio = make<QBQComboBox>(form, "m_cbbAspectRatio", QRect(460, 60, 201, 22));
        m_buttonFrom = make<QCommonButtonForm>(form, "m_buttonFrom", QRect(690, 20, 141, 101));
        retranslateUi(form);
        // Has to come last, because it finds the children by object name: a slot of the form
        // called on_m_btnFlipH_clicked would be tied to that button's clicked signal. Renaming a
        // control above breaks such a link without a compile error.
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(tr("Form"));
        m_lblRotion->setText(tr("Rotation:"));
        m_lblCropAreaSize->setText(tr("Crop Area Size:"));
        // Not passed through tr, so the sign between width and height is the same in every
        // language.
        m_lblX->setText(QStringLiteral("x"));
        m_lblOriginalSize->setText(tr("Original Resolution:"));
        m_lblAspectRatio->setText(tr("Aspect Ratio:"));
    }

private:
    // This class is no QObject, so it brings its own tr with a fixed context; translations are
    // found only under that exact string. A page deriving from both QWidget and this form needs
    // Q_OBJECT, whose own tr hides the two inherited ones that would otherwise be ambiguous.
    static QString tr(const char* text) { return QCoreApplication::translate("QAdjustOperationForm", text, nullptr); }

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
class QAdjustOperationForm : public Ui_QAdjustOperationForm
{
};
} // namespace Ui
