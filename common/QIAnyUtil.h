#pragma once

#include <QString>
#include <QtGlobal>

// The program's folders and the size text for display. Every folder text
// uses "/" as separator.
class QIAnyUtil
{
public:
    QIAnyUtil() { }

    // The program's own folder, ending in "/" (cached): the folder above the
    // executable's folder in a build tree, the data folder when installed.
    static QString getApplicationDirPath();
    // The resource folder, no trailing separator (cached): "Resources" in
    // the application folder of a build tree, the data folder itself when
    // installed.
    static QString getResourcePath();
    // Both for a given executable folder, looked up on disk each call.
    static QString applicationDirFor(const QString& executableDir);
    static QString resourcePathFor(const QString& executableDir);
    // The installed data folder below the prefix (the folder above bin).
    static const char* installedDataFolder();
    // Documents location plus "/Veltrano Video Converter", created when missing.
    static QString getDocumentPath();
    // Parent of the writable data location plus "/Veltrano Video Converter".
    static QString getAppDataPath();
    // Temporary location plus "/Veltrano Video Converter".
    static QString getTempSavePath();
    static QString dndTmpPath();
    static QString size2String(quint64 bytes);
    static QString getRestorePassWord();
    static void setRestorePassWord(QString password);

    // The product folder's name, last component of the per-user folders.
    static const char* productFolderName();

private:
    static QString s_appPath;
    static QString s_resourcePath;
    static QString s_restorPassword;
    static bool s_appPathFilled;
    static bool s_resourcePathFilled;
};
