/*
 * Builds the child widgets of one row in the convert list and keeps plain pointers to them. The
 * pointers are null until setupUi runs, so it has to come before any use of them. It creates each
 * widget through make with the form as Qt parent, so the form deletes them and nothing is freed
 * here. First texts come from retranslateUi, and the last step lets Qt connect slots by object
 * name.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

#include "convertlist/MouseImageWidget.h"
#include "toolkit_a/RetractLabel.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseProgress.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"

// The list row's form. The row places everything but the two spare buttons
// itself; the geometries here are only where the designer left them.
class Ui_VideoConvertBar
{
public:
    MouseImageWidget* m_videoIconWidget = nullptr;
    QBQBaseButton* m_btnPlayer = nullptr;
    QBQBaseProgress* m_progressBar = nullptr;
    RetractLabel* m_labVideoName = nullptr;
    QBQBaseButton* m_btnEditName = nullptr;
    QBQBaseButton* m_btnEdit = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QCheckboxCombobox* m_cmbAudio = nullptr;
    QCheckboxCombobox* m_cmbSubtitle = nullptr;
    QBQBaseButton* m_btnMask = nullptr;
    QLabel* m_converterState = nullptr;
    QBQBaseButton* m_btnEffect = nullptr;
    QBQBaseButton* m_btnOpen = nullptr;

    void setupUi(QWidget* form)
    {
        // A name the caller has already given the form is kept.
        if (form->objectName().isEmpty())
            form->setObjectName(QString::fromUtf8("VideoConvertBar"));
        form->resize(971, 712);
        // Creation order is stacking order, as later siblings lie on top: the mask is under the
        // thumbnail, and the play button, the progress bar and the state label lie over it.
        // Reordering these calls changes what covers what.
        m_btnMask = make<QBQBaseButton>(form, "m_btnMask", QRect(10, 8, 80, 55));
        m_videoIconWidget = make<MouseImageWidget>(form, "m_videoIconWidget", QRect(8, 8, 76, 55));
        m_btnPlayer = make<QBQBaseButton>(form, "m_btnPlayer", QRect(30, 20, 32, 32));
        m_progressBar = make<QBQBaseProgress>(form, "m_progressBar", QRect(8, 8, 76, 55));
        m_labVideoName = make<RetractLabel>(form, "m_labVideoName", QRect(94, 10, 200, 22));
        QFont nameFont(QStringLiteral("Tahoma"), 10);
        nameFont.setBold(true);
        m_labVideoName->setFont(nameFont);
        QPalette namePalette = m_labVideoName->palette();
        // Only the disabled colour is set here. The row later sets the active and inactive ones to
        // white and leaves this one alone.
        namePalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
        m_labVideoName->setPalette(namePalette);
        m_labVideoName->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m_btnEditName = make<QBQBaseButton>(form, "m_btnEditName", QRect(300, 10, 20, 20));
        m_btnEdit = make<QBQBaseButton>(form, "m_btnEdit", QRect(700, 20, 30, 30));
        m_btnClose = make<QBQBaseButton>(form, "m_btnClose", QRect(900, 25, 20, 20));
        m_cmbAudio = make<QCheckboxCombobox>(form, "m_cmbAudio", QRect(450, 38, 140, 23));
        m_cmbSubtitle = make<QCheckboxCombobox>(form, "m_cmbSubtitle", QRect(600, 38, 140, 23));
        m_converterState = make<QLabel>(form, "m_converterState", QRect(94, 40, 200, 20));
        QFont stateFont(QStringLiteral("Tahoma"), 9);
        m_converterState->setFont(stateFont);
        QPalette statePalette = m_converterState->palette();
        statePalette.setColor(QPalette::All, QPalette::WindowText, QColor(159, 164, 165));
        m_converterState->setPalette(statePalette);
        m_btnEffect = make<QBQBaseButton>(form, "m_btnEffect", QRect(820, 100, 75, 23));
        m_btnOpen = make<QBQBaseButton>(form, "m_btnOpen", QRect(820, 130, 75, 23));
        retranslateUi(form);
        // Comes last because it searches the form's existing children by object name, which make
        // has set by now.
        QMetaObject::connectSlotsByName(form);
    }

    // The state text is a first value only: the row's constructor replaces it with "Failed".
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("VideoConvertBar", "Form", nullptr));
        m_labVideoName->setText(QCoreApplication::translate("VideoConvertBar", "VideoName", nullptr));
        m_converterState->setText(QCoreApplication::translate("VideoConvertBar", "Analyzing, please wait...", nullptr));
    }

private:
    // T needs a constructor that takes the parent widget.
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
class VideoConvertBar : public Ui_VideoConvertBar
{
};
} // namespace Ui
