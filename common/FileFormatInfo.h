#pragma once

#include <QString>

// Container name and file extension of one format of the format catalogue.
struct FileFormatInfo
{
    QString fileFormat;
    QString fileExtend;
};
