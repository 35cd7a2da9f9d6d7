/*
 * Creates two push buttons and three check buttons at fixed positions, then sets their texts. The
 * check buttons come from one helper that gives them the same colours and font. setupUi must run
 * before retranslateUi, which uses all five pointers.
 */
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>
#include <QPalette>

#include "toolkit_a/QCheckButton.h"
#include "toolkit_a/QTextImageButton.h"

// The close-choice dialog's form.
class Ui_QShowCloseDlg
{
public:
    QTextImageButton* m_btnOk = nullptr;
    QTextImageButton* m_btnCancel = nullptr;
    QCheckButton* m_radioMin = nullptr;
    QCheckButton* m_radioClose = nullptr;
    QCheckButton* m_chkNote = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QShowCloseDlg"));
        dialog->resize(498, 197);
        m_btnOk = new QTextImageButton(dialog);
        m_btnOk->setObjectName(QString::fromUtf8("m_btnOk"));
        m_btnOk->setGeometry(QRect(390, 140, 75, 23));
        m_btnCancel = new QTextImageButton(dialog);
        m_btnCancel->setObjectName(QString::fromUtf8("m_btnCancel"));
        m_btnCancel->setGeometry(QRect(300, 140, 75, 23));
        m_radioMin = checkButton(dialog, "m_radioMin", QRect(40, 40, 201, 21));
        m_radioClose = checkButton(dialog, "m_radioClose", QRect(40, 70, 111, 21));
        m_chkNote = checkButton(dialog, "m_chkNote", QRect(40, 110, 201, 21));
        retranslateUi(dialog);
        // Finds children by object name, so it has to follow the creation of all five buttons.
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("QShowCloseDlg", "Form", nullptr));
        m_btnOk->setText(QCoreApplication::translate("QShowCloseDlg", "Ok", nullptr));
        m_btnCancel->setText(QCoreApplication::translate("QShowCloseDlg", "Cancel", nullptr));
        m_radioMin->setText(QCoreApplication::translate("QShowCloseDlg", "Minimize to Notification Area", nullptr));
        m_radioClose->setText(QCoreApplication::translate("QShowCloseDlg", "Exit", nullptr));
        m_chkNote->setText(QCoreApplication::translate("QShowCloseDlg", "Don't show this window again", nullptr));
    }

private:
    // Leaves the text empty; retranslateUi sets it, so a language change needs no new button. The
    // dialog owns the result.
    static QCheckButton* checkButton(QDialog* dialog, const char* name, QRect geometry)
    {
        auto* button = new QCheckButton(dialog);
        button->setObjectName(QString::fromUtf8(name));
        button->setGeometry(geometry);
        // Only WindowText is set, once for each colour group, so the other roles still come from
        // the inherited palette. Disabled text is the lighter grey, 120 against 69.
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(69, 69, 69));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(69, 69, 69));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
        button->setPalette(palette);
        QFont font;
        font.setFamily(QString::fromUtf8("Tahoma"));
        // A size in points, so its height in pixels follows the screen's DPI while the rectangles
        // above stay as given.
        font.setPointSize(8);
        // The qualified name calls QWidget's setFont directly, even if QCheckButton declares a
        // setFont of its own.
        button->QWidget::setFont(font);
        return button;
    }
};

namespace Ui {
class QShowCloseDlg : public Ui_QShowCloseDlg
{
};
} // namespace Ui
