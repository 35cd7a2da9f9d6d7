#pragma once

#include <QString>

class QDomDocument;

// The editor's snapshot settings (picture format and folder) in
// "VedioEditDefaultSetting.xml" of the application-data folder. Every call
// reads the file afresh and, when it writes, replaces it whole.
class QVedioEditSettingXml
{
public:
    QVedioEditSettingXml() { }

    static QString getCaptureImgSuffix();
    static void setCaptureImgSuffix(QString suffix);
    static QString getCaptrueImaSavePath();
    static void setCaptrueImaPath(QString folder);

    // Attribute of the last `element` under ROOTITEM; a missing element or
    // an empty attribute is filled with the default and written back.
    static QString GetItemValue(QString element, QString attribute, QString defaultValue);
    // Sets the attribute on every `element` under ROOTITEM, creating the
    // element (and the file) when there is none.
    static void SetItemValue(QString element, QString attribute, QString value);

    static bool isValidFile(QString path, QDomDocument& doc);
    static bool SaveXml(QString path, QDomDocument doc);

    static QString settingFilePath();
    // "<documents>/Converted/Screenshots/", created when missing; the
    // documents folder itself when it cannot be made.
    static QString defaultCaptureFolder();
};
