#pragma once

#include <QString>

// Small static utilities of the toolkit.
class QVeAnyUtiliy
{
public:
    QVeAnyUtiliy() { }

    // The resource folder beside the executable's folder, computed once.
    static QString getResourcePath();
    // The same rule applied to a given executable folder.
    static QString resourcePathFor(QString applicationDir);
    static QString converSize(quint64 bytes);
    static float getDpiScale() { return 1.0f; }
    static void QDpiScaleInit() { }
};
