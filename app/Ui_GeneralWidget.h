/*
 * Builds a settings page from three group boxes: two hold a pair of radio buttons, the third a
 * combo box. Every control is a child of its box and every box a child of the page, so deleting
 * the page frees them all. setupUi checks no radio button and adds no entry to the combo box.
 */
#pragma once

#include <QCoreApplication>
#include <QGroupBox>
#include <QMetaObject>
#include <QWidget>

#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQRadioButton.h"

// The General preferences page's form.
class Ui_GeneralWidget
{
public:
    QGroupBox* m_GroupUpdates = nullptr;
    QBQRadioButton* m_radAutoUpdate = nullptr;
    QBQRadioButton* m_radCloseUpdate = nullptr;
    QGroupBox* m_GroupClose = nullptr;
    QBQRadioButton* m_radMin = nullptr;
    QBQRadioButton* m_radExit = nullptr;
    QGroupBox* m_GroupLanguage = nullptr;
    QBQComboBox* m_cmbLan = nullptr;

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QString::fromUtf8("GeneralWidget"));
        widget->resize(477, 441);
        m_GroupUpdates = group(widget, "m_GroupUpdates", QRect(10, 100, 451, 81));
        // Auto-exclusive buttons in Qt exclude one another among those with the same parent, so
        // putting each pair in its own box keeps the update choice and the close choice
        // independent.
        m_radAutoUpdate = radio(m_GroupUpdates, "m_radAutoUpdate", QRect(20, 20, 401, 21));
        m_radCloseUpdate = radio(m_GroupUpdates, "m_radCloseUpdate", QRect(20, 50, 401, 21));
        m_GroupClose = group(widget, "m_GroupClose", QRect(10, 190, 451, 81));
        m_radMin = radio(m_GroupClose, "m_radMin", QRect(20, 20, 401, 21));
        m_radExit = radio(m_GroupClose, "m_radExit", QRect(20, 50, 401, 21));
        // Built last but placed on top: the boxes start at y 10, 100 and 190, each 81 high, which
        // leaves 9 pixels between them. Creation order also sets the default Tab order, so the
        // language box comes after the others there.
        m_GroupLanguage = group(widget, "m_GroupLanguage", QRect(10, 10, 451, 81));
        m_cmbLan = new QBQComboBox(m_GroupLanguage);
        m_cmbLan->setObjectName(QString::fromUtf8("m_cmbLan"));
        m_cmbLan->setGeometry(QRect(20, 30, 191, 22));
        retranslateUi(widget);
        QMetaObject::connectSlotsByName(widget);
    }

    // Changes texts only, not the checked buttons, so it can run again on a live page; entries of
    // the combo box are not retranslated here.
    void retranslateUi(QWidget* widget)
    {
        widget->setWindowTitle(QCoreApplication::translate("GeneralWidget", "Form", nullptr));
        m_GroupUpdates->setTitle(QCoreApplication::translate("GeneralWidget", "Automatic updates", nullptr));
        m_radAutoUpdate->setText(
            QCoreApplication::translate("GeneralWidget", "Automatically update to the newest version", nullptr));
        m_radCloseUpdate->setText(QCoreApplication::translate("GeneralWidget", "Close automatic updates", nullptr));
        m_GroupClose->setTitle(QCoreApplication::translate("GeneralWidget", "Close", nullptr));
        m_radMin->setText(QCoreApplication::translate("GeneralWidget", "Minimize to Tray", nullptr));
        m_radExit->setText(QCoreApplication::translate("GeneralWidget", "Exit", nullptr));
        m_GroupLanguage->setTitle(QCoreApplication::translate("GeneralWidget", "Language", nullptr));
    }

private:
    static QGroupBox* group(QWidget* parent, const char* name, QRect geometry)
    {
        auto* box = new QGroupBox(parent);
        box->setObjectName(QString::fromUtf8(name));
        box->setGeometry(geometry);
        return box;
    }

    static QBQRadioButton* radio(QWidget* parent, const char* name, QRect geometry)
    {
        auto* button = new QBQRadioButton(parent);
        button->setObjectName(QString::fromUtf8(name));
        button->setGeometry(geometry);
        return button;
    }
};

namespace Ui {
class GeneralWidget : public Ui_GeneralWidget
{
};
} // namespace Ui
