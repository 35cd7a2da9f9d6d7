#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include "convertlist/QScrollAreaFrameSelection.h"

// The list page's form; the page rearranges it after setupUi.
class Ui_QMainDlg
{
public:
    QWidget* verticalLayoutWidget = nullptr;
    QVBoxLayout* m_verticalLayout = nullptr;
    QScrollAreaFrameSelection* scrollArea = nullptr;
    QWidget* m_scrollAreaWidget = nullptr;
    QWidget* verticalLayoutWidget_2 = nullptr;
    QVBoxLayout* m_ConvertLayout = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QLabel* m_labDrag = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("QMainDlg"));
        form->resize(680, 482);
        verticalLayoutWidget = new QWidget(form);
        verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
        // The page and the content widget take these two layouts over.
        m_verticalLayout = new QVBoxLayout();
        m_verticalLayout->setObjectName(QStringLiteral("m_verticalLayout"));
        m_verticalLayout->setSpacing(0);
        m_verticalLayout->setContentsMargins(0, 0, 0, 0);
        scrollArea = new QScrollAreaFrameSelection(form);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setMouseTracking(true);
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setWidgetResizable(true);
        scrollArea->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        m_scrollAreaWidget = new QWidget();
        m_scrollAreaWidget->setObjectName(QStringLiteral("m_scrollAreaWidget"));
        m_scrollAreaWidget->setMouseTracking(true);
        verticalLayoutWidget_2 = new QWidget(m_scrollAreaWidget);
        verticalLayoutWidget_2->setObjectName(QStringLiteral("verticalLayoutWidget_2"));
        m_ConvertLayout = new QVBoxLayout();
        m_ConvertLayout->setObjectName(QStringLiteral("m_ConvertLayout"));
        m_ConvertLayout->setSpacing(0);
        m_ConvertLayout->setContentsMargins(0, 0, 0, 0);
        m_listLayout = new QVBoxLayout();
        m_listLayout->setObjectName(QStringLiteral("m_listLayout"));
        m_listLayout->setContentsMargins(0, 0, 0, 0);
        m_ConvertLayout->addLayout(m_listLayout);
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        m_ConvertLayout->addItem(verticalSpacer);
        scrollArea->setWidget(m_scrollAreaWidget);
        m_verticalLayout->addWidget(scrollArea);
        m_labDrag = new QLabel(form);
        m_labDrag->setObjectName(QStringLiteral("m_labDrag"));
        m_labDrag->setAlignment(Qt::AlignCenter);
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("QMainDlg", "Form"));
        m_labDrag->setText(QCoreApplication::translate("QMainDlg", "Drag media files here to start"));
    }
};

namespace Ui {
class QMainDlg : public Ui_QMainDlg
{
};
} // namespace Ui
