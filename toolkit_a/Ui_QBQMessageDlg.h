/*
 * Creates the buttons of a message dialog and gives them names, places and translated captions.
 * setupUi must run first, since the button pointers are null until then. It ends with
 * retranslateUi, which can be called again by itself to renew the captions after a language
 * change.
 */
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "toolkit_a/QImageButton.h"
#include "toolkit_a/QTextImageButton.h"

// The message dialog's form.
class Ui_QBQMessageDlg
{
public:
    QTextImageButton* m_btnOk = nullptr;
    QTextImageButton* m_btnCancel = nullptr;
    QImageButton* m_btnClose = nullptr;

    void setupUi(QDialog* dialog)
    {
        // A name the caller has already given the dialog is kept, as style sheets or lookups may
        // use it.
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QBQMessageDlg"));
        dialog->resize(400, 300);
        m_btnOk = new QTextImageButton(dialog);
        m_btnOk->setObjectName(QString::fromUtf8("m_btnOk"));
        m_btnOk->setGeometry(QRect(80, 220, 75, 23));
        m_btnCancel = new QTextImageButton(dialog);
        m_btnCancel->setObjectName(QString::fromUtf8("m_btnCancel"));
        m_btnCancel->setGeometry(QRect(230, 220, 75, 23));
        m_btnClose = new QImageButton(dialog);
        m_btnClose->setObjectName(QString::fromUtf8("m_btnClose"));
        m_btnClose->setGeometry(QRect(310, 30, 75, 23));
        // Last, because it writes to the buttons created above.
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("QBQMessageDlg", "Dialog", nullptr));
        m_btnOk->setText(QCoreApplication::translate("QBQMessageDlg", "ok", nullptr));
        m_btnCancel->setText(QCoreApplication::translate("QBQMessageDlg", "cancel", nullptr));
        m_btnClose->setText(QCoreApplication::translate("QBQMessageDlg", "close", nullptr));
    }
};
