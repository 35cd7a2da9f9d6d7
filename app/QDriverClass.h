#pragma once

#include <QList>
#include <QStorageInfo>

#include <functional>

#include "app/DriverInfo.h"

// The mounted volumes, and those that hold an optical disc.
class QDriverClass
{
public:
    using VolumeSource = std::function<QList<DriverInfo>()>;

    QDriverClass() = default;

    static QList<DriverInfo> getDriverInfos();
    static QList<DriverInfo> getDriverInfosA();
    // The volume that holds the path; the wide path is read as UCS-4.
    static DriverInfo getDriverInfo(const wchar_t* path);
    // The same for a UTF-8 path; null gives the record of a null path.
    static DriverInfo getDriverInfoA(const char* path);
    static bool isDVD(DriverInfo info);
    static QList<DriverInfo> getDVDDriverInfos();

    static DriverInfo fromStorageInfo(const QStorageInfo& storage);
    // Where the volume list comes from: QStorageInfo::mountedVolumes()
    // unless replaced (tests have no optical drive); null restores it.
    static void setVolumeSource(VolumeSource source);
    // The source in use, for a caller that lists on another thread: the
    // copy stays valid whatever is set meanwhile.
    static VolumeSource volumeSource();
};
