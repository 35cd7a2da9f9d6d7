/*
 * Describes mounted volumes and picks out the optical discs among them. Lists come from a
 * replaceable source, by default Qt's mounted volumes, which getDriverInfos calls afresh each
 * time. Lookups by path bypass that source and ask QStorageInfo directly. Both default lists and
 * path lookups build their entries in fromStorageInfo.
 */
#include "app/QDriverClass.h"

#include <QByteArray>

static_assert(sizeof(wchar_t) == sizeof(uint), "wide paths are read as UCS-4");

namespace {

QList<DriverInfo> mountedVolumes()
{
    QList<DriverInfo> list;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
        list.append(QDriverClass::fromStorageInfo(storage));
    return list;
}

// A function-local static is built on first use, so the source is ready however early it is asked
// for.
QDriverClass::VolumeSource& sourceInUse()
{
    static QDriverClass::VolumeSource source = mountedVolumes;
    return source;
}

} // namespace

void QDriverClass::setVolumeSource(VolumeSource source)
{
    // An empty source restores the default, as calling an empty function would throw.
    sourceInUse() = source ? std::move(source) : VolumeSource(mountedVolumes);
}

QDriverClass::VolumeSource QDriverClass::volumeSource()
{
    return sourceInUse();
}

DriverInfo QDriverClass::fromStorageInfo(const QStorageInfo& storage)
{
    DriverInfo info;
    info.displayName = storage.displayName();
    info.rootPath = storage.rootPath();
    const QByteArray type = storage.fileSystemType();
    // Text stops at the first zero byte: "ext4" followed by padding gives "ext4".
    if (!type.isNull())
        info.fileSystemType = QString::fromUtf8(type.constData(), int(qstrnlen(type.constData(), uint(type.size()))));
    return info;
}

QList<DriverInfo> QDriverClass::getDriverInfos()
{
    return sourceInUse()();
}

QList<DriverInfo> QDriverClass::getDriverInfosA()
{
    return getDriverInfos();
}

DriverInfo QDriverClass::getDriverInfo(const wchar_t* path)
{
    const QString text = path ? QString::fromUcs4(reinterpret_cast<const uint*>(path)) : QString();
    return fromStorageInfo(QStorageInfo(text));
}

DriverInfo QDriverClass::getDriverInfoA(const char* path)
{
    const QString text = path ? QString::fromUtf8(path) : QString();
    return fromStorageInfo(QStorageInfo(text));
}

bool QDriverClass::isDVD(DriverInfo info)
{
    // Linux reports optical discs as "udf" or "iso9660".
    const QString type = info.fileSystemType.toUpper();
    return type == QLatin1String("CDFS") || type == QLatin1String("UDF") || type == QLatin1String("ISO9660");
}

QList<DriverInfo> QDriverClass::getDVDDriverInfos()
{
    QList<DriverInfo> discs;
    for (const DriverInfo& info : getDriverInfos()) {
        if (isDVD(info))
            discs.append(info);
    }
    return discs;
}
