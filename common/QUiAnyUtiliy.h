#pragma once

#include <QString>
#include <QtGlobal>

// The display-scale hook called at start-up, a second size text and the
// resource folder, as the image-strip control set uses them.
class QUiAnyUtiliy
{
public:
    QUiAnyUtiliy() { }

    // Called before the application object exists; nothing to prepare here.
    static void QDpiScaleInit();
    static float getDpiScale();
    static QString converSize(quint64 bytes);
    // QIAnyUtil::getResourcePath: the program has one resource lookup.
    static QString getResourcePath();
};
