#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPalette>

#include "toolkit_a/QCheckButton.h"
#include "toolkit_a/QTextImageButton.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQCheckBox.h"

// The forms of the edit tip and of the lossless-merge warning.
namespace notice_form {

inline void notePalette(QWidget* w)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0x45, 0x45, 0x45));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x45, 0x45, 0x45));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x78, 0x78, 0x78));
    w->setPalette(palette);
    QFont font;
    font.setFamily(QString::fromUtf8("Tahoma"));
    font.setPointSize(8);
    w->setFont(font);
}

} // namespace notice_form

class Ui_QEditTipDlg
{
public:
    QTextImageButton* m_btnCancel = nullptr;
    QTextImageButton* m_btnOk = nullptr;
    QCheckButton* m_chkNote = nullptr;
    QLabel* m_lblText = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QEditTipDlg"));
        dialog->resize(571, 300);
        m_btnCancel = new QTextImageButton(dialog);
        m_btnCancel->setObjectName(QString::fromUtf8("m_btnCancel"));
        m_btnCancel->setGeometry(QRect(310, 180, 75, 23));
        m_btnOk = new QTextImageButton(dialog);
        m_btnOk->setObjectName(QString::fromUtf8("m_btnOk"));
        m_btnOk->setGeometry(QRect(400, 180, 75, 23));
        m_chkNote = new QCheckButton(dialog);
        m_chkNote->setObjectName(QString::fromUtf8("m_chkNote"));
        m_chkNote->setGeometry(QRect(50, 150, 201, 21));
        notice_form::notePalette(m_chkNote);
        m_lblText = new QLabel(dialog);
        m_lblText->setObjectName(QString::fromUtf8("m_lblText"));
        m_lblText->setGeometry(QRect(50, 80, 451, 51));
        m_lblText->setWordWrap(true);
        dialog->setWindowTitle(QCoreApplication::translate("QEditTipDlg", "Dialog", nullptr));
        m_btnCancel->setText(QCoreApplication::translate("QEditTipDlg", "Cancel", nullptr));
        m_btnOk->setText(QCoreApplication::translate("QEditTipDlg", "Ok", nullptr));
        m_chkNote->setText(QCoreApplication::translate("QEditTipDlg", "Don't show this window again", nullptr));
        m_lblText->setText(QCoreApplication::translate(
            "QEditTipDlg",
            "The currently selected output mode is High-Speed mode (Lossless). The edited effect won't be "
            "applied to the output file.\n",
            nullptr));
    }
};

class Ui_QShowIsLosslassDlg
{
public:
    QBQBaseButton* m_btnOk = nullptr;
    QBQBaseButton* m_btnCancel = nullptr;
    QBQCheckBox* m_chkNote = nullptr;
    QLabel* m_lblMsg = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnMax = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QShowIsLosslassDlg"));
        dialog->resize(587, 259);
        m_btnOk = button(dialog, "m_btnOk", QRect(430, 200, 75, 23));
        m_btnCancel = button(dialog, "m_btnCancel", QRect(340, 200, 75, 23));
        m_chkNote = new QBQCheckBox(dialog);
        m_chkNote->setObjectName(QString::fromUtf8("m_chkNote"));
        m_chkNote->setGeometry(QRect(80, 170, 201, 21));
        notice_form::notePalette(m_chkNote);
        m_lblMsg = new QLabel(dialog);
        m_lblMsg->setObjectName(QString::fromUtf8("m_lblMsg"));
        m_lblMsg->setGeometry(QRect(90, 90, 371, 51));
        m_lblMsg->setWordWrap(true);
        m_btnClose = button(dialog, "m_btnClose", QRect(10, 10, 31, 31));
        m_btnMin = button(dialog, "m_btnMin", QRect(40, 10, 31, 31));
        m_btnMax = button(dialog, "m_btnMax", QRect(70, 10, 31, 31));
        dialog->setWindowTitle(QCoreApplication::translate("QShowIsLosslassDlg", "Dialog", nullptr));
        m_btnOk->setText(QCoreApplication::translate("QShowIsLosslassDlg", "Ok", nullptr));
        m_btnCancel->setText(QCoreApplication::translate("QShowIsLosslassDlg", "Cancel", nullptr));
        m_chkNote->setText(QCoreApplication::translate("QShowIsLosslassDlg", "Don't show this window again", nullptr));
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
class QEditTipDlg : public Ui_QEditTipDlg
{
};
class QShowIsLosslassDlg : public Ui_QShowIsLosslassDlg
{
};
} // namespace Ui
