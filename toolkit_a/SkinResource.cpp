/*
 * Builds image paths by appending the relative part to the resource folder, adding no separator.
 */
#include "toolkit_a/SkinResource.h"

#include "common/QIAnyUtil.h"

QString SkinResource::folder()
{
    return QIAnyUtil::getResourcePath();
}

QString SkinResource::path(const QString& relative)
{
    return folder() + relative;
}
