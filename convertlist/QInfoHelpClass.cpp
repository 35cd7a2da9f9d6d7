/*
 * Answers single questions about a media path by opening it on a scoped handle and turning the
 * Info_ calls' results into a bool, a count or a text. The path version of the name lookup opens
 * the source, then passes its handle to the handle version.
 */
#include "convertlist/QInfoHelpClass.h"

#include "convertlist/ScopedInfoHandle.h"
#include "core/BqVideoConvertItem.h"

namespace {

bool openSource(void* info, const QByteArray& path, bool disc)
{
    // Only a result of exactly 1 counts as opened.
    return (disc ? Info_OpenDVD(info, path.constData()) : Info_Open(info, path.constData())) == 1;
}

} // namespace

bool QInfoHelpClass::IsDVDCheckedFile(QString path, DVDCheckedInfo* info)
{
    ScopedInfoHandle handle;
    // Named so that the bytes outlive the pointer passed to the check.
    const QByteArray utf8 = path.toUtf8();
    if (Info_CheckDisc(handle.get(), utf8.constData()) == 0)
        return false;
    if (info)
        info->format = QString::fromUtf8(Info_GetFormatName(handle.get()));
    return true;
}

int QInfoHelpClass::GetMediaPrograms(QString path, bool disc)
{
    ScopedInfoHandle handle;
    if (!openSource(handle.get(), path.toUtf8(), disc))
        return 0;
    return int(Info_GetProgrCount(handle.get()));
}

QString QInfoHelpClass::GetProgramNameEx(QString path, unsigned int programIndex, bool disc)
{
    ScopedInfoHandle handle;
    if (!openSource(handle.get(), path.toUtf8(), disc))
        return QString();
    return GetProgramNameEx_Info(handle.get(), programIndex);
}

QString QInfoHelpClass::GetProgramNameEx_Info(void* info, unsigned int programIndex)
{
    return BqVideoConvertItem::GetProgramNameEx_Info(info, programIndex);
}
