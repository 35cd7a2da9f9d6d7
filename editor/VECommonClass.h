#pragma once

#include <QString>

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
};
