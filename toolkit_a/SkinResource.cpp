#include "toolkit_a/SkinResource.h"

#include <QCoreApplication>
#include <QDir>

QString SkinResource::folder()
{
    // The bundle's Resources folder beside the executable's folder.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources");
}

QString SkinResource::path(const QString& relative)
{
    return folder() + relative;
}
