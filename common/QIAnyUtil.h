#pragma once

#include <QString>
#include <QtGlobal>

// The program's folders and the size text for display. Every folder text
// uses "/" as separator.
class QIAnyUtil
{
public:
    QIAnyUtil() { }

    // The folder above the executable's folder, ending in "/" (cached).
    static QString getApplicationDirPath();
    // That folder plus "Resources", no trailing separator (cached).
    static QString getResourcePath();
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
