/*
 * Creates the frame view inside the stand-alone player's video window; m_ImageWidget is null until
 * setupUi() has run.
 */
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "toolkit_b/video/QBQVideoShowWidget.h"

// The stand-alone player's video window form.
class Ui_VideoImageWindow
{
public:
    QBQVideoShowWidget* m_ImageWidget = nullptr;

    void setupUi(QWidget* window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName(QString::fromUtf8("VideoImageWindow"));
        window->resize(692, 478);
        m_ImageWidget = new QBQVideoShowWidget(window);
        m_ImageWidget->setObjectName(QString::fromUtf8("m_ImageWidget"));
        // Just a starting rectangle: VideoImageWindow::fit() replaces it as soon as a picture size
        // or ratio is given.
        m_ImageWidget->setGeometry(QRect(560, 430, 81, 21));
        retranslateUi(window);
    }

    void retranslateUi(QWidget* window)
    {
        window->setWindowTitle(QCoreApplication::translate("VideoImageWindow", "Form", nullptr));
    }
};

namespace Ui {
class VideoImageWindow : public Ui_VideoImageWindow
{
};
} // namespace Ui
