/*
 * Creates two labels and a button at fixed positions inside a dialog and fills in their texts.
 * setupUi has to run first, because retranslateUi goes through the pointers it stores.
 */
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>

#include "toolkit_a/QTextImageButton.h"

// The link message dialog's form.
class Ui_QMessageCommonDlg
{
public:
    // The dialog given to setupUi becomes the parent of these widgets and deletes them; the
    // pointers own nothing and stay null until that call.
    QLabel* m_labMsg = nullptr;
    QLabel* m_labLink = nullptr;
    QTextImageButton* m_btnOk = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QMessageCommonDlg"));
        dialog->resize(448, 261);
        m_labMsg = new QLabel(dialog);
        m_labMsg->setObjectName(QString::fromUtf8("m_labMsg"));
        m_labMsg->setGeometry(QRect(80, 50, 251, 91));
        m_labLink = new QLabel(dialog);
        m_labLink->setObjectName(QString::fromUtf8("m_labLink"));
        m_labLink->setGeometry(QRect(70, 160, 251, 21));
        m_btnOk = new QTextImageButton(dialog);
        m_btnOk->setObjectName(QString::fromUtf8("m_btnOk"));
        m_btnOk->setGeometry(QRect(320, 210, 75, 23));
        retranslateUi(dialog);
        // Connects dialog slots by name, such as on_m_btnOk_clicked, to the matching child, so
        // every object name must be set before this call.
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("QMessageCommonDlg", "Form", nullptr));
        m_labMsg->setText(QCoreApplication::translate("QMessageCommonDlg", "TextLabel", nullptr));
        m_labLink->setText(QString());
        m_btnOk->setText(QCoreApplication::translate("QMessageCommonDlg", "Ok", nullptr));
    }
};

namespace Ui {
class QMessageCommonDlg : public Ui_QMessageCommonDlg
{
};
} // namespace Ui
