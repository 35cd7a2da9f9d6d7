#pragma once

#include "common/FileFormatInfo.h"
#include "common/FormatAllInfo.h"
#include "common/QualitySet.h"
#include "common/convertedInfo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QDomDocument;

// The program's small XML files: the settings, the history, the custom
// formats (application-data folder, read and written) and the format
// catalogue and language list (resource folder, read only). Every call reads
// the whole file and, when it writes, replaces the whole file.
class QVideoSettingXml
{
public:
    QVideoSettingXml() { }

    // Reads path into doc. False when the file cannot be read. A file that
    // does not parse is kept as "<path>.bad", an empty one takes its place
    // and doc holds only ROOTITEM.
    static bool isValidFile(QString path, QDomDocument& doc);
    // Writes doc over path as a whole: the old file stays when anything fails.
    static bool SaveXml(QString path, QDomDocument& doc);

    static QString GetItemValue(QString group, QString key, QString defaultValue);
    static void SetItemValue(QString group, QString key, QString value);

    static QString getCaptureImgSuffix();
    static void setCaptureImgSuffix(QString suffix);
    static QString getCaptrueImaSavePath();
    static void setCaptrueImaPath(QString folder);

    static void SetConvertedPath(QString path);
    // The recorded outputs that can be reached now; never drops a record.
    static QStringList GetConvertedPath();
    static void DeleteConvertedPath(QStringList paths);
    static QString getPreferencePath(QString path);

    static void SaveConvertedInfo(convertedInfo* info);
    static void analysisConvertedInfo(QList<convertedInfo*>* list);
    static convertedInfo* GetConvertedInfo(QString outputPath);

    static QualitySet* GetDefaultFormat(QString formatId);
    static void SetDefaultFormat(QString formatId, QualitySet* set);
    static int GetQualityType(QString formatId, int defaultType);
    static void SetQualityType(QString formatId, int type);

    static FormatAllInfo* GetFormatAllInfo(QString formatId);
    static QualitySet* GetQuality(QString levelName, QString formatId);
    static FileFormatInfo* GetFormatInfo(QString formatId);
    static void analysisTextInfo(std::string text, std::vector<std::string>& out);
    static void analysisTextInfo(std::string text, std::string unit, std::vector<std::string>& out);
    static QString addUnit(QString value, QString key);

    static QStringList GetLanguage(QString path);
    static QPair<QString, QString> GetLanguageFile(QString path, QString name);

    static std::string& trim(std::string& text);

    static QString settingFilePath();
    static QString convertedFilePath();
    static QString customFormatFilePath();
    static QString catalogueFilePath();

private:
    static convertedInfo* m_convertInfo;
    static QualitySet* m_defaultQualitySet;
    static FormatAllInfo* m_formatInfo;
    static QualitySet* m_highQualitySet;
    static FileFormatInfo* m_fileFormatInfo;
};
