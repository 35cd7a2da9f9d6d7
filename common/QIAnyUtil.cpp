/*
 * Works out the program's folders from the executable's location and the per-user folders from the
 * platform's standard locations. The layout test looks for data folders on disk, and both
 * application paths depend on its answer. The two cached getters run that test once and keep the
 * result for the rest of the process, while the per-user getters look up and create their folder
 * at each call.
 */
#include "common/QIAnyUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString QIAnyUtil::s_appPath;
QString QIAnyUtil::s_resourcePath;
QString QIAnyUtil::s_restorPassword;
bool QIAnyUtil::s_appPathFilled = false;
bool QIAnyUtil::s_resourcePathFilled = false;

namespace {

// The executable's folder with its own last component dropped, keeping the
// final "/"; a text without "/" is used whole.
QString folderAbove(QString path)
{
    // "/opt/app/bin" becomes "/opt/app/". A trailing slash on the input would keep "bin", so the
    // folder has to come without one.
    path.replace('\\', '/');
    const int slash = path.lastIndexOf('/');
    if (slash >= 0)
        path = path.left(slash + 1);
    return path;
}

// An installed tree is recognised by its data folder; anything else,
// including a tree that has neither folder, reads as a build tree.
bool isInstalledLayout(const QString& above)
{
    return !QFileInfo(above + "Resources").isDir() && QFileInfo(above + QIAnyUtil::installedDataFolder()).isDir();
}

// base + "/" + product folder, created when missing; the base itself when the
// folder cannot be made.
QString productFolderIn(const QString& base)
{
    const QString folder = QString("%1/%2").arg(base, QIAnyUtil::productFolderName());
    if (QFileInfo(folder).isDir())
        return folder;
    if (QDir().mkpath(folder))
        return folder;
    return base;
}

} // namespace

const char* QIAnyUtil::productFolderName()
{
    return "Veltrano Video Converter";
}

const char* QIAnyUtil::installedDataFolder()
{
    return "share/veltrano-video-converter";
}

QString QIAnyUtil::applicationDirFor(const QString& executableDir)
{
    const QString above = folderAbove(executableDir);
    // The installed path gets a slash added because callers append names to it directly; the build
    // tree path already ends in one.
    if (isInstalledLayout(above))
        return above + installedDataFolder() + "/";
    return above;
}

QString QIAnyUtil::resourcePathFor(const QString& executableDir)
{
    const QString above = folderAbove(executableDir);
    if (isInstalledLayout(above))
        return above + installedDataFolder();
    return above + "Resources";
}

QString QIAnyUtil::getApplicationDirPath()
{
    // The first call fixes the answer, so it has to come after the QCoreApplication object exists,
    // which applicationDirPath needs.
    if (!s_appPathFilled) {
        s_appPath = applicationDirFor(QCoreApplication::applicationDirPath());
        s_appPathFilled = true;
    }
    return s_appPath;
}

QString QIAnyUtil::getResourcePath()
{
    if (!s_resourcePathFilled) {
        s_resourcePath = resourcePathFor(QCoreApplication::applicationDirPath());
        s_resourcePathFilled = true;
    }
    return s_resourcePath;
}

QString QIAnyUtil::getDocumentPath()
{
    return productFolderIn(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString QIAnyUtil::getAppDataPath()
{
    QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Drops the last component of the location, so the product folder replaces it instead of being
    // nested below it.
    const int slash = location.lastIndexOf('/');
    if (slash >= 0)
        location = location.left(slash);
    return productFolderIn(location);
}

QString QIAnyUtil::getTempSavePath()
{
    return productFolderIn(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
}

QString QIAnyUtil::dndTmpPath()
{
    return QString();
}

QString QIAnyUtil::size2String(quint64 bytes)
{
    const double step = 1.0 / 1024.0;
    // Each limit is one byte above the unit, so an exact unit stays in the smaller one: 1024 gives
    // "1024 B", 1025 gives "1.00 KB" and 1048576 gives "1024.00 KB".
    if (bytes >= 1073741825ULL)
        return QString::asprintf("%.2f GB", double(bytes) * step * step * step);
    if (bytes >= 1048577ULL)
        return QString::asprintf("%.2f MB", double(bytes) * step * step);
    if (bytes >= 1025ULL)
        return QString::asprintf("%.2f KB", double(bytes) * step);
    // At most 1024 gets here, so the cast to int loses nothing.
    return QString::asprintf("%d B", int(bytes));
}

QString QIAnyUtil::getRestorePassWord()
{
    return s_restorPassword;
}

void QIAnyUtil::setRestorePassWord(QString password)
{
    s_restorPassword = password;
}
