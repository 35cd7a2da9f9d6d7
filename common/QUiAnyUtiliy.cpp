/*
 * Turns byte counts into text with binary units and reports a fixed display scale of 1, while the
 * resource folder comes straight from QIAnyUtil.
 */
#include "common/QUiAnyUtiliy.h"

#include "common/QIAnyUtil.h"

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
    // Each bound is exclusive: 1023 gives "1023 B", 1024 gives "1.00 KB" and 1536 gives "1.50 KB".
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
    return QIAnyUtil::getResourcePath();
}
