#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseProgress.h"

// The merge-progress dialog's form.
class Ui_QSaveFileDlg
{
public:
    QLabel* m_lblSavefile1 = nullptr;
    QLabel* m_lblSavefile2 = nullptr;
    QLabel* m_lblSaveCount1 = nullptr;
    QLabel* m_lblSaveCount2 = nullptr;
    QBQBaseProgress* m_progressBar = nullptr;
    QBQBaseButton* m_btnCancel = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnMax = nullptr;
    QBQBaseButton* m_btnMin = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QSaveFileDlg"));
        dialog->resize(481, 150);
        dialog->setFocusPolicy(Qt::StrongFocus);
        QFont font;
        font.setFamily(QString::fromUtf8("Tahoma"));
        m_lblSavefile1 = label(dialog, "m_lblSavefile1", QRect(40, 20, 54, 16), font, true);
        m_lblSavefile2 = label(dialog, "m_lblSavefile2", QRect(99, 20, 341, 16), font, false);
        m_lblSaveCount1 = label(dialog, "m_lblSaveCount1", QRect(40, 40, 54, 12), font, true);
        m_lblSaveCount2 = label(dialog, "m_lblSaveCount2", QRect(101, 40, 111, 12), font, false);
        m_progressBar = new QBQBaseProgress(dialog);
        m_progressBar->setObjectName(QString::fromUtf8("m_progressBar"));
        m_progressBar->setGeometry(QRect(40, 90, 386, 4));
        m_btnCancel = button(dialog, "m_btnCancel", QRect(370, 110, 75, 23));
        m_btnClose = button(dialog, "m_btnClose", QRect(586, 0, 31, 31));
        m_btnMax = button(dialog, "m_btnMax", QRect(556, 40, 31, 31));
        m_btnMin = button(dialog, "m_btnMin", QRect(590, 40, 31, 31));
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("QSaveFileDlg", "Dialog", nullptr));
        m_lblSavefile1->setText(QCoreApplication::translate("QSaveFileDlg", "Save file:", nullptr));
        m_lblSavefile2->setText(
            QString::fromUtf8("hldfhsladhohisfolshidflhaisflasfldsnacvfj,savsvafk.basdfkbaskdfjbsakdbjbasdbf"));
        m_lblSaveCount1->setText(QCoreApplication::translate("QSaveFileDlg", "Saved:", nullptr));
        m_lblSaveCount2->setText(QString::fromUtf8("12/24"));
    }

private:
    static QLabel* label(QDialog* dialog, const char* name, QRect geometry, const QFont& font, bool caption)
    {
        auto* l = new QLabel(dialog);
        l->setObjectName(QString::fromUtf8(name));
        l->setGeometry(geometry);
        l->setFont(font);
        if (caption)
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    }
    static QBQBaseButton* button(QDialog* dialog, const char* name, QRect geometry)
    {
        auto* b = new QBQBaseButton(dialog);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(geometry);
        return b;
    }
};

namespace Ui {
class QSaveFileDlg : public Ui_QSaveFileDlg
{
};
} // namespace Ui
