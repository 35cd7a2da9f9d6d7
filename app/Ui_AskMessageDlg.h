/*
 * Creates a dialog's message label and six buttons at fixed positions and fills in their texts.
 * setupUi runs once on an existing dialog: it makes the controls, then calls retranslateUi, which
 * uses the pointers without a null check. The dialog owns the controls as its children, so the
 * pointers here are valid only as long as it lives.
 */
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QMetaObject>

#include "toolkit_b/controls/QBQBaseButton.h"

// The delete question's form.
class Ui_AskMessageDlg
{
public:
    QBQBaseButton* m_btnCancel = nullptr;
    QBQBaseButton* m_btnDelete = nullptr;
    QBQBaseButton* m_btnMove = nullptr;
    QLabel* m_labMsg = nullptr;
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnMax = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("AskMessageDlg"));
        dialog->resize(390, 175);
        m_btnCancel = button(dialog, "m_btnCancel", QRect(30, 130, 81, 24));
        m_btnDelete = button(dialog, "m_btnDelete", QRect(190, 130, 80, 24));
        m_btnMove = button(dialog, "m_btnMove", QRect(280, 130, 80, 24));
        m_labMsg = new QLabel(dialog);
        m_labMsg->setObjectName(QString::fromUtf8("m_labMsg"));
        // Word wrap stays off, so plain text breaks only at its own newlines within these 311 by
        // 41 pixels.
        m_labMsg->setGeometry(QRect(40, 60, 311, 41));
        QFont font;
        font.setFamily(QString::fromUtf8("Tahoma"));
        m_labMsg->setFont(font);
        m_btnMin = button(dialog, "m_btnMin", QRect(40, 10, 16, 16));
        m_btnClose = button(dialog, "m_btnClose", QRect(10, 10, 16, 16));
        m_btnMax = button(dialog, "m_btnMax", QRect(70, 10, 16, 16));
        retranslateUi(dialog);
        // Looks for dialog slots named in the pattern on_m_btnMove_clicked, so the children and
        // their object names must exist by now.
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("AskMessageDlg", "Form", nullptr));
        m_btnCancel->setText(QCoreApplication::translate("AskMessageDlg", "Cancel", nullptr));
        m_btnDelete->setText(QCoreApplication::translate("AskMessageDlg", "Delete", nullptr));
        m_btnMove->setText(QCoreApplication::translate("AskMessageDlg", "Move", nullptr));
        // Calling this again, say on a language change, overwrites any message set on the label
        // since.
        m_labMsg->setText(QCoreApplication::translate("AskMessageDlg", "TextLabel", nullptr));
    }

private:
    static QBQBaseButton* button(QDialog* dialog, const char* name, QRect geometry)
    {
        auto* b = new QBQBaseButton(dialog);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(geometry);
        return b;
    }
};

namespace Ui {
class AskMessageDlg : public Ui_AskMessageDlg
{
};
} // namespace Ui
