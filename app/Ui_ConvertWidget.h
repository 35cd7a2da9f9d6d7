/*
 * Lays out a page of two group boxes, one with a combo box and one with a path field and two
 * buttons. setupUi builds each box before its contents, because the box is their parent and their
 * positions count from its corner. The texts come last, through retranslateUi, which can run again
 * later to change the language. The combo box gets no entries here.
 */
#pragma once

#include <QCoreApplication>
#include <QGroupBox>
#include <QMetaObject>
#include <QPalette>
#include <QWidget>

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQTextEdit.h"

// The Convert preferences page's form.
class Ui_ConvertWidget
{
public:
    QGroupBox* m_GroupFinish = nullptr;
    QBQComboBox* m_cmbFinished = nullptr;
    QGroupBox* m_groupOutput = nullptr;
    QBQBaseButton* m_btnChange = nullptr;
    QBQBaseButton* m_btnReset = nullptr;
    QBQTextEdit* m_pathTextEdit = nullptr;

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QString::fromUtf8("ConvertWidget"));
        widget->resize(451, 390);
        m_GroupFinish = group(widget, "m_GroupFinish", QRect(10, 95, 310, 56));
        m_cmbFinished = new QBQComboBox(m_GroupFinish);
        m_cmbFinished->setObjectName(QString::fromUtf8("m_cmbFinished"));
        // Relative to the group box: with the box at (10, 95), the combo box starts at (30, 115)
        // on the page.
        m_cmbFinished->setGeometry(QRect(20, 20, 191, 21));
        QPalette comboPalette;
        comboPalette.setColor(QPalette::Active, QPalette::Text, QColor(172, 170, 171));
        comboPalette.setColor(QPalette::Inactive, QPalette::Text, QColor(172, 170, 171));
        // Alpha 0 makes the highlight fully transparent, so a selection filled with this role
        // leaves no bar while the combo box is enabled; when disabled, the role is an opaque blue.
        comboPalette.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 0, 0));
        comboPalette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 0, 0, 0));
        comboPalette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
        comboPalette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(51, 153, 255));
        m_cmbFinished->setPalette(comboPalette);
        m_groupOutput = group(widget, "m_groupOutput", QRect(10, 5, 310, 80));
        m_groupOutput->setStyleSheet(QString());
        // Reset sits above Change, at y 19 to 42 and 47 to 70; the text field beside them ends at
        // x 221, 9 pixels short of both.
        m_btnChange = button(m_groupOutput, "m_btnChange", QRect(230, 47, 75, 23));
        m_btnReset = button(m_groupOutput, "m_btnReset", QRect(230, 19, 75, 23));
        m_pathTextEdit = new QBQTextEdit(m_groupOutput);
        m_pathTextEdit->setObjectName(QString::fromUtf8("m_pathTextEdit"));
        m_pathTextEdit->setGeometry(QRect(20, 20, 201, 51));
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    void retranslateUi(QWidget* widget)
    {
        widget->setWindowTitle(QCoreApplication::translate("ConvertWidget", "Form", nullptr));
        m_GroupFinish->setTitle(QCoreApplication::translate("ConvertWidget", "Conversion Completed", nullptr));
        m_groupOutput->setTitle(QCoreApplication::translate("ConvertWidget", "Output", nullptr));
        m_btnChange->setText(QCoreApplication::translate("ConvertWidget", "Change...", nullptr));
        m_btnReset->setText(QCoreApplication::translate("ConvertWidget", "Reset", nullptr));
    }

private:
    // Qt hands a parent's font and palette down to children that set none of their own, so the
    // Tahoma font and the greys chosen here can also reach the controls placed in the box.
    static QGroupBox* group(QWidget* parent, const char* name, QRect geometry)
    {
        auto* box = new QGroupBox(parent);
        box->setObjectName(QString::fromUtf8(name));
        box->setGeometry(geometry);
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::WindowText, QColor(69, 69, 69));
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(69, 69, 69));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(170, 172, 171));
        box->setPalette(palette);
        QFont font;
        font.setFamily(QString::fromUtf8("Tahoma"));
        font.setPointSize(8);
        // On the 0 to 99 weight scale, 75 is QFont::Bold.
        font.setWeight(75);
        box->setFont(font);
        return box;
    }

    static QBQBaseButton* button(QWidget* parent, const char* name, QRect geometry)
    {
        auto* button = new QBQBaseButton(parent);
        button->setObjectName(QString::fromUtf8(name));
        button->setGeometry(geometry);
        button->setCursor(QCursor(Qt::PointingHandCursor));
        return button;
    }
};

namespace Ui {
class ConvertWidget : public Ui_ConvertWidget
{
};
} // namespace Ui
