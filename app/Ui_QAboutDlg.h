/*
 * Puts five labels on a dialog and styles them in code. setupUi takes a dialog that exists
 * already, creates the labels as its children, sets fonts and colours label by label, and ends
 * with the texts. The home label is left empty by retranslateUi, so whatever it is to show must be
 * set after setupUi and again after each later retranslateUi.
 */
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>

// The About dialog's form.
class Ui_QAboutDlg
{
public:
    QLabel* m_labProject = nullptr;
    QLabel* m_labVersion = nullptr;
    QLabel* m_labCopyright = nullptr;
    QLabel* m_labHome = nullptr;
    QLabel* m_labVisit = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QAboutDlg"));
        dialog->resize(456, 295);
        // Shared by the version, home and visit labels. setFont copies it, so a change further
        // down would affect only labels styled after it.
        QFont versionFont;
        versionFont.setFamily(QString::fromUtf8("Tahoma"));
        versionFont.setPointSize(10);

        m_labProject = label(dialog, "m_labProject", QRect(50, 60, 321, 31));
        QFont projectFont;
        projectFont.setFamily(QString::fromUtf8("Tahoma"));
        projectFont.setPointSize(13);
        projectFont.setWeight(50);
        m_labProject->setFont(projectFont);
        QPalette projectPalette;
        projectPalette.setColor(QPalette::Active, QPalette::WindowText, QColor(205, 196, 180));
        projectPalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(205, 196, 180));
        projectPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
        m_labProject->setPalette(projectPalette);

        m_labVersion = label(dialog, "m_labVersion", QRect(50, 100, 251, 21));
        m_labVersion->setFont(versionFont);
        m_labCopyright = label(dialog, "m_labCopyright", QRect(30, 210, 351, 21));
        QFont copyrightFont;
        copyrightFont.setFamily(QString::fromUtf8("Tahoma"));
        m_labCopyright->setFont(copyrightFont);
        m_labHome = label(dialog, "m_labHome", QRect(120, 150, 171, 21));
        m_labHome->setFont(versionFont);
        QPalette homePalette;
        // Only Active and Inactive are set: for a disabled label WindowText stays at the default
        // palette's colour, unlike in projectPalette.
        homePalette.setColor(QPalette::Active, QPalette::WindowText, QColor(69, 69, 69));
        homePalette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(69, 69, 69));
        m_labHome->setPalette(homePalette);
        m_labVisit = label(dialog, "m_labVisit", QRect(30, 150, 61, 21));
        m_labVisit->setFont(versionFont);
        retranslateUi(dialog);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("QAboutDlg", "Form", nullptr));
        m_labProject->setText(QCoreApplication::translate("QAboutDlg", "Video Converter", nullptr));
        m_labVersion->setText(QCoreApplication::translate("QAboutDlg", "Version", nullptr));
        m_labCopyright->setText(QCoreApplication::translate("QAboutDlg", "Copyright", nullptr));
        m_labHome->setText(QString());
        m_labVisit->setText(QCoreApplication::translate("QAboutDlg", "Visit:", nullptr));
    }

private:
    static QLabel* label(QDialog* dialog, const char* name, QRect geometry)
    {
        auto* label = new QLabel(dialog);
        label->setObjectName(QString::fromUtf8(name));
        label->setGeometry(geometry);
        // AlignLeading equals AlignLeft in Qt, so the pair is one flag; QLabel mirrors it to the
        // right in a right-to-left layout.
        label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }
};

namespace Ui {
class QAboutDlg : public Ui_QAboutDlg
{
};
} // namespace Ui
