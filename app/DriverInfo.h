#pragma once

#include <QString>

// One mounted volume as the drive list shows it.
struct DriverInfo
{
    QString fileSystemType; // as the platform reports it; null when it gives none
    QString displayName;
    QString rootPath;  // the mount point
    bool flag = false; // kept with the record, never set by the lookups
};
