#include "common/QUiAnyUtiliy.h"

#include <QCoreApplication>

QString QUiAnyUtiliy::s_resourcePath;
bool QUiAnyUtiliy::s_resourcePathFilled = false;

void QUiAnyUtiliy::QDpiScaleInit()
{
}

float QUiAnyUtiliy::getDpiScale()
{
    return 1.0f;
}

QString QUiAnyUtiliy::converSize(quint64 bytes)
{
    const quint64 kilo = 1024ULL;
    const quint64 mega = kilo * kilo;
    const quint64 giga = mega * kilo;
    const quint64 tera = giga * kilo;
    if (bytes < kilo)
        return QString("%1 B").arg(bytes);
    if (bytes < mega)
        return QString("%1 KB").arg(QString::number(double(bytes) / double(kilo), 'f', 2));
    if (bytes < giga)
        return QString("%1 MB").arg(QString::number(double(bytes) / double(mega), 'f', 2));
    if (bytes < tera)
        return QString("%1 GB").arg(QString::number(double(bytes) / double(giga), 'f', 2));
    return QString("%1 T").arg(QString::number(double(bytes) / double(tera), 'f', 2));
}

QString QUiAnyUtiliy::getResourcePath()
{
    if (!s_resourcePathFilled) {
        QString path = QCoreApplication::applicationDirPath();
        path.replace('\\', '/');
        const int slash = path.lastIndexOf('/');
        if (slash >= 0)
            path = path.left(slash + 1);
        s_resourcePath = path + "Resources";
        s_resourcePathFilled = true;
    }
    return s_resourcePath;
}
