/*
 * Creates the main window's central widget and the controls on it, then sets the texts. The
 * central widget is the parent of all the controls, so they live and die with it, and the members
 * are plain pointers into that tree. Two pairs of buttons share a rectangle, Convert with Cancel
 * and Max with Restore; the form hides none of them.
 */
#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaObject>
#include <QPalette>
#include <QWidget>

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQCheckBox.h"

// The main window's form. The geometries are placeholders: the window lays
// its controls out itself on every resize.
class Ui_MainWindow
{
public:
    QWidget* centralwidget = nullptr;
    QBQBaseButton* m_btnAddFile = nullptr;
    QBQBaseButton* m_btnLoadDvd = nullptr;
    QLineEdit* m_editOutPaht = nullptr;
    QBQBaseButton* m_btnMenu = nullptr;
    QBQBaseButton* m_btnConvert = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnFromt = nullptr;
    QBQBaseButton* m_btnCancel = nullptr;
    QLabel* m_labFormat = nullptr;
    QBQBaseButton* m_btnConverted = nullptr;
    QLabel* m_labOutput = nullptr;
    QBQBaseButton* m_btnMax = nullptr;
    QBQBaseButton* m_btnRestore = nullptr;
    QBQCheckBox* m_btnMerge = nullptr;
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnOpen = nullptr;
    QBQBaseButton* m_btnOutPath = nullptr;
    QBQBaseButton* m_btnLoadMenu = nullptr;

    void setupUi(QMainWindow* window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName(QString::fromUtf8("MainWindow"));
        window->resize(1037, 692);
        // Has to come before any control: button() and label() read this member, and with a null
        // parent they would make separate top-level widgets.
        centralwidget = new QWidget(window);
        centralwidget->setObjectName(QString::fromUtf8("centralwidget"));

        m_btnAddFile = button("m_btnAddFile", QRect(260, 30, 75, 23), false);
        m_btnLoadDvd = button("m_btnLoadDvd", QRect(380, 30, 75, 23), false);
        m_editOutPaht = new QLineEdit(centralwidget);
        m_editOutPaht->setObjectName(QString::fromUtf8("m_editOutPaht"));
        m_editOutPaht->setGeometry(QRect(300, 630, 113, 21));
        m_editOutPaht->setFont(tahoma(-1));
        m_editOutPaht->setPalette(greyPalette());
        m_btnMenu = button("m_btnMenu", QRect(91, 13, 16, 16), true);
        m_btnConvert = button("m_btnConvert", QRect(890, 620, 120, 36), false);
        m_btnClose = button("m_btnClose", QRect(16, 13, 16, 16), true);
        m_btnFromt = button("m_btnFromt", QRect(80, 630, 150, 25), false);
        m_btnFromt->setFont(tahoma(-1));
        // Same rectangle as m_btnConvert, and created later, so it lies on top while both are
        // shown.
        m_btnCancel = button("m_btnCancel", QRect(890, 620, 120, 36), false);
        m_labFormat = label("m_labFormat", QRect(20, 630, 54, 21));
        m_btnConverted = button("m_btnConverted", QRect(560, 30, 75, 23), false);
        m_labOutput = label("m_labOutput", QRect(240, 630, 54, 21));
        m_btnMax = button("m_btnMax", QRect(56, 13, 16, 16), true);
        m_btnRestore = button("m_btnRestore", QRect(56, 13, 16, 16), true);
        m_btnMerge = new QBQCheckBox(centralwidget);
        m_btnMerge->setObjectName(QString::fromUtf8("m_btnMerge"));
        m_btnMerge->setGeometry(QRect(700, 630, 151, 16));
        m_btnMerge->setFont(tahoma(-1));
        m_btnMerge->setPalette(greyPalette());
        m_btnMin = button("m_btnMin", QRect(36, 13, 16, 16), true);
        m_btnOpen = button("m_btnOpen", QRect(620, 630, 25, 25), false);
        m_btnOutPath = button("m_btnOutPath", QRect(420, 630, 180, 25), false);
        m_btnOutPath->setFont(tahoma(-1));
        m_btnLoadMenu = button("m_btnLoadMenu", QRect(460, 30, 16, 23), false);

        // QMainWindow now owns the widget and discards a central widget set earlier, so a second
        // setupUi on the same window would replace the first set of controls.
        window->setCentralWidget(centralwidget);
        retranslateUi(window);
        // Matches by object name as spelled: a slot of the window for a click on m_btnFromt is
        // named on_m_btnFromt_clicked.
        QMetaObject::connectSlotsByName(window);
    }

    void retranslateUi(QMainWindow* window)
    {
        window->setWindowTitle(QCoreApplication::translate("MainWindow", "MainWindow", nullptr));
        // These fourteen buttons carry no text after setup. Every pointer in the list must be set,
        // and a caption given to one at run time is wiped when this runs again.
        for (QBQBaseButton* b :
             {m_btnAddFile, m_btnLoadDvd, m_btnMenu, m_btnConvert, m_btnClose, m_btnFromt, m_btnCancel, m_btnConverted,
              m_btnMax, m_btnRestore, m_btnMin, m_btnOpen, m_btnOutPath, m_btnLoadMenu})
            b->setText(QString());
        m_labFormat->setText(QCoreApplication::translate("MainWindow", "Format:", nullptr));
        m_labOutput->setText(QCoreApplication::translate("MainWindow", "Output:", nullptr));
        m_btnMerge->setText(QCoreApplication::translate("MainWindow", "Merge all into one file", nullptr));
    }

private:
    // Not static, because the parent is the member centralwidget. pointingHand is true just for
    // the five 16 by 16 buttons at the top left.
    QBQBaseButton* button(const char* name, QRect geometry, bool pointingHand)
    {
        auto* b = new QBQBaseButton(centralwidget);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(geometry);
        if (pointingHand)
            b->setCursor(QCursor(Qt::PointingHandCursor));
        return b;
    }

    QLabel* label(const char* name, QRect geometry)
    {
        auto* l = new QLabel(centralwidget);
        l->setObjectName(QString::fromUtf8(name));
        l->setGeometry(geometry);
        QFont font = tahoma(11);
        // 50 is QFont::Normal on the 0 to 99 weight scale; setting it keeps a bold weight from
        // being inherited from the parent.
        font.setWeight(50);
        l->setFont(font);
        l->setPalette(greyPalette());
        return l;
    }

    static QFont tahoma(int pointSize)
    {
        QFont font;
        font.setFamily(QString::fromUtf8("Tahoma"));
        // QFont accepts only point sizes above 0. A call with -1 leaves the size unset, so the
        // widget inherits it and only the family changes.
        if (pointSize > 0)
            font.setPointSize(pointSize);
        return font;
    }

    // WindowText is the role QLabel draws its text in; roles not set here still come from the
    // parent's palette.
    static QPalette greyPalette()
    {
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(69, 69, 69));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(69, 69, 69));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
        return palette;
    }
};

namespace Ui {
class MainWindow : public Ui_MainWindow
{
};
} // namespace Ui
