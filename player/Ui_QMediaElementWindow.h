/*
 * Builds the one child widget of the preview window by hand; setupUi() must run before
 * m_videoElement is used, which is null until then.
 */
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "toolkit_b/video/QBQVideoShowWidget.h"

// The editor previews' video surface form.
class Ui_QMediaElementWindow
{
public:
    QBQVideoShowWidget* m_videoElement = nullptr;

    void setupUi(QWidget* window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName(QString::fromUtf8("QMediaElementWindow"));
        window->resize(791, 521);
        m_videoElement = new QBQVideoShowWidget(window);
        m_videoElement->setObjectName(QString::fromUtf8("m_videoElement"));
        // No layout manages the child, so it keeps this rectangle until code moves it.
        m_videoElement->setGeometry(QRect(710, 480, 41, 20));
        retranslateUi(window);
    }

    void retranslateUi(QWidget* window)
    {
        window->setWindowTitle(QCoreApplication::translate("QMediaElementWindow", "Form", nullptr));
    }
};

namespace Ui {
class QMediaElementWindow : public Ui_QMediaElementWindow
{
};
} // namespace Ui
