/*
 * Finds resource folders and formats byte counts, by plain text work or by passing the question on
 * to QIAnyUtil.
 */
#include "toolkit_b/frame/QVeAnyUtiliy.h"

#include "common/QIAnyUtil.h"

QString QVeAnyUtiliy::resourcePathFor(QString path)
{
    // Separators are unified first, so that the search below finds the last one in either style.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // Text without a slash is kept whole: "bin" gives "bin/Resources".
    if (slash >= 0)
        path.truncate(slash + 1);
    return path + QStringLiteral("/Resources");
}

QString QVeAnyUtiliy::getResourcePath()
{
    return QIAnyUtil::getResourcePath();
}

// Picks the largest unit that gives at least 1: 1023 stays "1023 B", 1024 becomes "1.00 KB" and
// 1536 becomes "1.50 KB".
QString QVeAnyUtiliy::converSize(quint64 bytes)
{
    constexpr quint64 KB = 1024, MB = KB * 1024, GB = MB * 1024, TB = GB * 1024;
    if (bytes < KB)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < MB)
        return QStringLiteral("%1 KB").arg(QString::number(double(bytes) / KB, 'f', 2));
    if (bytes < GB)
        return QStringLiteral("%1 MB").arg(QString::number(double(bytes) / MB, 'f', 2));
    if (bytes < TB)
        return QStringLiteral("%1 GB").arg(QString::number(double(bytes) / GB, 'f', 2));
    return QStringLiteral("%1 T").arg(QString::number(double(bytes) / TB, 'f', 2));
}
