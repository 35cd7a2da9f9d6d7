#pragma once

#include <QString>

class QWidget;

// Window services of the editor.
class VECommonClass
{
public:
    VECommonClass() { }

    // Keeps the widget's window above others.
    static void setWindowTopHint(void* widget);
    // Reveals the file in the file manager. A refusal is returned with its
    // reason so the caller can show it.
    static bool setOpenFinder(QString path, QString* error = nullptr);
    // The same without waiting for the desktop: the window tells the user
    // when neither the file manager nor the folder opens.
    static void setOpenFinder(QWidget* window, QString path);
};
