#pragma once

#include <QString>

// Process-wide values shared by the windows and the conversion code, in
// memory only, and the older per-source output naming.
class QConverterOperate
{
public:
    QConverterOperate() { }

    static void setLanguageType(QString name);
    static int getLanguageType();
    static void setConverterPath(QString path);
    static QString getConverterPath();
    static void setLogFilePath(QString path);
    static QString getLogFilePath();
    static void setAudioDeviceName(QString name);
    static QString getAudioDeviceName();

    // Older naming: one output subfolder per source, numbered outputs in it.
    static void setAdjustFileName(QString videoName, QString fileExt);
    static void updateAdjustFileName();
    static QString getAdjustFileName();
    static QString getOutputDir();
    static QString getConvertPath();

    static int g_langugeType;
    static QString m_converterPath;
    static QString m_logFilePath;
    static QString m_audioDeviceName;
    static QString m_videoName;
    static QString m_fileExt;
    static QString m_adjustFileName;
    static QString m_outputDir;
    static QString m_sOutputName;
};
