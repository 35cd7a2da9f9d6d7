#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "toolkit_a/QTextImageButton.h"
#include "toolkit_a/qSliderCtrl.h"

// The import-progress dialog's form; positions and fonts are set by the
// dialog itself.
class Ui_QLoadingDlg
{
public:
    QTextImageButton* m_btnCancel = nullptr;
    QLabel* m_labAddingPath = nullptr;
    QLabel* m_labAdded = nullptr;
    QLabel* m_labAddingPath_2 = nullptr;
    QLabel* m_labAdded_2 = nullptr;
    qSliderCtrl* m_progressBar = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("QLoadingDlg"));
        form->resize(440, 190);
        m_btnCancel = new QTextImageButton(form);
        m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
        m_btnCancel->setGeometry(QRect(330, 140, 80, 24));
        m_labAddingPath = new QLabel(form);
        m_labAddingPath->setObjectName(QStringLiteral("m_labAddingPath"));
        m_labAdded = new QLabel(form);
        m_labAdded->setObjectName(QStringLiteral("m_labAdded"));
        m_labAddingPath_2 = new QLabel(form);
        m_labAddingPath_2->setObjectName(QStringLiteral("m_labAddingPath_2"));
        m_labAdded_2 = new QLabel(form);
        m_labAdded_2->setObjectName(QStringLiteral("m_labAdded_2"));
        m_progressBar = new qSliderCtrl(form);
        m_progressBar->setObjectName(QStringLiteral("m_progressBar"));
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("QLoadingDlg", "Form"));
        m_btnCancel->setText(QString());
        m_btnCancel->setBtnText(QCoreApplication::translate("QLoadingDlg", "Cancel"));
        m_labAddingPath->setText(QCoreApplication::translate("QLoadingDlg", "Adding File:"));
        m_labAdded->setText(QCoreApplication::translate("QLoadingDlg", "Added:"));
        m_labAddingPath_2->setText(QCoreApplication::translate("QLoadingDlg", "UnKown"));
        m_labAdded_2->setText(QCoreApplication::translate("QLoadingDlg", "0/0"));
    }
};

namespace Ui {
class QLoadingDlg : public Ui_QLoadingDlg
{
};
} // namespace Ui
