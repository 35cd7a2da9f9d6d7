/*
 * Creates five buttons at fixed positions and a tree of nested layouts whose main part is a
 * scrolling list. The outer layout, m_vLayout, stacks a button row above m_Layout, which holds a
 * button column on the left and the scroll area on the right. setupUi leaves m_vLayout without a
 * parent, so none of these outer layouts places anything until the dialog installs it.
 * retranslateUi uses the button pointers and can only run after they are created.
 */
#pragma once

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>
#include <QScrollArea>
#include <QSpacerItem>

#include "toolkit_b/controls/QBQBaseButton.h"

// The Preferences dialog's form.
class Ui_QPreferencesDlg
{
public:
    QBQBaseButton* m_btnCancel = nullptr;
    QBQBaseButton* m_btnOk = nullptr;
    QBQBaseButton* m_btnMin = nullptr;
    QBQBaseButton* m_btnClose = nullptr;
    QBQBaseButton* m_btnMax = nullptr;
    QVBoxLayout* m_vLayout = nullptr;
    QHBoxLayout* m_btnMainHLayout = nullptr;
    QHBoxLayout* m_btnHLayout = nullptr;
    QHBoxLayout* m_Layout = nullptr;
    QVBoxLayout* m_BtnVerticalLayout = nullptr;
    QVBoxLayout* m_BtnVerticalLayout_3 = nullptr;
    QVBoxLayout* m_verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* m_scrollAreaWidget = nullptr;
    QVBoxLayout* m_ConvertLayout = nullptr;
    QVBoxLayout* m_listLayout = nullptr;

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("QPreferencesDlg"));
        dialog->resize(919, 506);
        // The buttons join no layout here, so these rectangles hold until other code moves them.
        // They are absolute: m_btnOk ends at 800 + 75 = 875, 44 pixels short of the initial width
        // of 919, and does not follow a resize.
        m_btnCancel = button(dialog, "m_btnCancel", QRect(700, 460, 75, 23));
        m_btnOk = button(dialog, "m_btnOk", QRect(800, 460, 75, 23));
        m_btnMin = button(dialog, "m_btnMin", QRect(50, 0, 31, 31));
        m_btnClose = button(dialog, "m_btnClose", QRect(10, 0, 31, 31));
        m_btnMax = button(dialog, "m_btnMax", QRect(90, 0, 31, 31));

        // The dialog installs the outer layout itself, with its own margins.
        m_vLayout = new QVBoxLayout();
        m_vLayout->setObjectName(QString::fromUtf8("m_vLayout"));
        m_btnMainHLayout = new QHBoxLayout();
        m_btnMainHLayout->setObjectName(QString::fromUtf8("m_btnMainHLayout"));
        m_btnHLayout = new QHBoxLayout();
        m_btnHLayout->setObjectName(QString::fromUtf8("m_btnHLayout"));
        m_btnMainHLayout->addLayout(m_btnHLayout);
        // The expanding spacer takes the spare width, which keeps whatever is put in m_btnHLayout
        // packed at the left.
        m_btnMainHLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_vLayout->addLayout(m_btnMainHLayout);

        m_Layout = new QHBoxLayout();
        m_Layout->setObjectName(QString::fromUtf8("m_Layout"));
        m_BtnVerticalLayout = new QVBoxLayout();
        m_BtnVerticalLayout->setObjectName(QString::fromUtf8("m_BtnVerticalLayout"));
        m_BtnVerticalLayout_3 = new QVBoxLayout();
        m_BtnVerticalLayout_3->setObjectName(QString::fromUtf8("m_BtnVerticalLayout_3"));
        m_BtnVerticalLayout->addLayout(m_BtnVerticalLayout_3);
        // Takes the spare height in the same way, so buttons added to m_BtnVerticalLayout_3 stay
        // at the top of the column.
        m_BtnVerticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        m_Layout->addLayout(m_BtnVerticalLayout);

        m_verticalLayout = new QVBoxLayout();
        m_verticalLayout->setObjectName(QString::fromUtf8("m_verticalLayout"));
        scrollArea = new QScrollArea(dialog);
        scrollArea->setObjectName(QString::fromUtf8("scrollArea"));
        scrollArea->setMouseTracking(true);
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lets the area stretch its content widget to the viewport; with the horizontal bar off,
        // rows have to fit the visible width.
        scrollArea->setWidgetResizable(true);
        scrollArea->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        // Created without a parent because setWidget below hands it to the scroll area, which then
        // owns it.
        m_scrollAreaWidget = new QWidget();
        m_scrollAreaWidget->setObjectName(QString::fromUtf8("m_scrollAreaWidget"));
        m_ConvertLayout = new QVBoxLayout(m_scrollAreaWidget);
        m_ConvertLayout->setObjectName(QString::fromUtf8("m_ConvertLayout"));
        m_ConvertLayout->setContentsMargins(0, 0, 0, 0);
        m_ConvertLayout->setSpacing(0);
        m_listLayout = new QVBoxLayout();
        m_listLayout->setObjectName(QString::fromUtf8("m_listLayout"));
        m_ConvertLayout->addLayout(m_listLayout);
        // Sits after m_listLayout and soaks up the spare height, so a short list stays at the top
        // instead of spreading out.
        m_ConvertLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        // The content widget must have its layout by now: Qt does not show a widget whose layout
        // is added after setWidget.
        scrollArea->setWidget(m_scrollAreaWidget);
        m_verticalLayout->addWidget(scrollArea);
        m_Layout->addLayout(m_verticalLayout);
        m_vLayout->addLayout(m_Layout);

        retranslateUi(dialog);
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("QPreferencesDlg", "Form", nullptr));
        // Clears the text on every call, so a caption the dialog gives one of these buttons must
        // be set again after a retranslation.
        for (QBQBaseButton* b : {m_btnCancel, m_btnOk, m_btnMin, m_btnClose, m_btnMax})
            b->setText(QString());
    }

private:
    // The dialog is the parent and deletes the button, so the returned pointer is only for access.
    static QBQBaseButton* button(QDialog* dialog, const char* name, QRect geometry)
    {
        auto* button = new QBQBaseButton(dialog);
        button->setObjectName(QString::fromUtf8(name));
        button->setGeometry(geometry);
        return button;
    }
};

namespace Ui {
class QPreferencesDlg : public Ui_QPreferencesDlg
{
};
} // namespace Ui
