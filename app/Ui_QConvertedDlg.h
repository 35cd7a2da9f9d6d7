/*
 * Builds a dialog with a table, a search field, a notice label and five buttons. setupUi fixes
 * both positions and stacking, since siblings created later lie above earlier ones. It gives the
 * table no model and hides nothing, so choosing between table and notice is left to the code that
 * uses the form.
 */
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQLineEdit.h"
#include "toolkit_b/table/QBQTableView.h"

// The history window's form.
class Ui_QConvertedDlg
{
public:
    QBQTableView* m_tableView = nullptr;
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnMax = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQLineEdit* m_editSearch = nullptr;
    QBQBaseButton* m_btnCancel = nullptr;
    QBQBaseButton* m_btnDelete = nullptr;
    QLabel* m_labNothing = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QConvertedDlg"));
        dialog->resize(622, 532);
        // The label first: the table, when shown, lies over it.
        m_labNothing = new QLabel(dialog);
        m_labNothing->setObjectName(QString::fromUtf8("m_labNothing"));
        // Wholly inside the table's rectangle: x 170 to 461 within 10 to 611, y 300 to 331 within
        // 40 to 461. Moving or shrinking the table could let the label show beside it.
        m_labNothing->setGeometry(QRect(170, 300, 291, 31));
        m_labNothing->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_tableView = new QBQTableView(dialog);
        m_tableView->setObjectName(QString::fromUtf8("m_tableView"));
        m_tableView->setGeometry(QRect(10, 40, 601, 421));
        m_btnMin = button(dialog, "m_btnMin", QRect(40, 10, 16, 16));
        m_btnMax = button(dialog, "m_btnMax", QRect(70, 10, 16, 16));
        m_btnClose = button(dialog, "m_btnClose", QRect(10, 10, 16, 16));
        m_editSearch = new QBQLineEdit(dialog);
        m_editSearch->setObjectName(QString::fromUtf8("m_editSearch"));
        m_editSearch->setGeometry(QRect(20, 480, 175, 25));
        m_btnCancel = button(dialog, "m_btnCancel", QRect(420, 480, 80, 24));
        m_btnDelete = button(dialog, "m_btnDelete", QRect(520, 480, 80, 24));
        retranslateUi(dialog);
        // Runs last because it searches the dialog's children by object name; a control created
        // after this line would get no automatic connection.
        QMetaObject::connectSlotsByName(dialog);
    }

    // The search field and the table are not touched, so typed text survives a language change.
    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("QConvertedDlg", "Dialog", nullptr));
        m_btnCancel->setText(QCoreApplication::translate("QConvertedDlg", "Cancel", nullptr));
        m_btnDelete->setText(QCoreApplication::translate("QConvertedDlg", "Delete All", nullptr));
        m_labNothing->setText(QCoreApplication::translate("QConvertedDlg", "Nothing here yet!", nullptr));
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
// Adds nothing but the name: inside Ui it can equal that of a dialog class outside, and a dialog
// can inherit its form, as QShowCloseDlg does.
class QConvertedDlg : public Ui_QConvertedDlg
{
};
} // namespace Ui
