#pragma once

#include <QString>

// Small static utilities of the toolkit.
class QVeAnyUtiliy
{
public:
    QVeAnyUtiliy() { }

    // The program's one resource lookup (QIAnyUtil::getResourcePath).
    static QString getResourcePath();
    // The toolkit's own text rule for a build tree's executable folder.
    static QString resourcePathFor(QString applicationDir);
    static QString converSize(quint64 bytes);
    static float getDpiScale() { return 1.0f; }
    static void QDpiScaleInit() { }
};
