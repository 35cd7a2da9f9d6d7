/*
 * Keeps process-wide values in static members and derives output names from them.
 * setAdjustFileName turns a source name into a free folder path below the converter path, and
 * getConvertPath then picks a free numbered file inside it and creates the folder. The converter
 * path therefore has to be set before the source name.
 */
#include "common/QConverterOperate.h"

#include "common/AttributeSetting.h"

#include <QDir>
#include <QFileInfo>

int QConverterOperate::g_langugeType = 0;
QString QConverterOperate::m_converterPath;
QString QConverterOperate::m_logFilePath;
QString QConverterOperate::m_audioDeviceName;
QString QConverterOperate::m_videoName;
QString QConverterOperate::m_fileExt;
QString QConverterOperate::m_adjustFileName;
QString QConverterOperate::m_outputDir;
QString QConverterOperate::m_sOutputName;

namespace {

QString stemOf(const QString& name)
{
    // Cuts at the last dot only: "a.b.mp4" gives "a.b".
    const int dot = name.lastIndexOf('.');
    return dot >= 0 ? name.left(dot) : name;
}

QString collapseSlashes(QString path)
{
    path.replace("//", "/");
    return path;
}

// Anything at the path counts, a broken symbolic link included.
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

void QConverterOperate::setLanguageType(QString name)
{
    if (name == "English")
        g_langugeType = 0;
    else if (name == "Chinese")
        g_langugeType = 1;
    else if (name == "German")
        g_langugeType = 2;
    else if (name == "French")
        g_langugeType = 3;
    else if (name == "Japanese")
        g_langugeType = 4;
    else
        g_langugeType = 0;
}

int QConverterOperate::getLanguageType()
{
    return g_langugeType;
}

void QConverterOperate::setConverterPath(QString path)
{
    m_converterPath = path;
}

QString QConverterOperate::getConverterPath()
{
    return m_converterPath;
}

void QConverterOperate::setLogFilePath(QString path)
{
    m_logFilePath = path;
}

QString QConverterOperate::getLogFilePath()
{
    return m_logFilePath;
}

void QConverterOperate::setAudioDeviceName(QString name)
{
    m_audioDeviceName = name;
}

QString QConverterOperate::getAudioDeviceName()
{
    return m_audioDeviceName;
}

void QConverterOperate::setAdjustFileName(QString videoName, QString fileExt)
{
    m_fileExt = fileExt;
    m_videoName = videoName;
    m_adjustFileName = videoName;
    // No source means no output folder either, so a path from the previous source cannot linger.
    if (videoName.isEmpty()) {
        m_outputDir.clear();
        return;
    }
    const QString stem = stemOf(videoName);
    // The stem is appended directly, so the converter path has to bring its own trailing slash.
    QString candidate = m_converterPath + stem;
    // With "clip" and "clip(1)" both present the loop stops at "clip(2)". Nothing is created here;
    // the name is only chosen.
    for (int n = 1; taken(candidate); ++n)
        candidate = collapseSlashes(m_converterPath + stem + QString("(%1)").arg(n));
    m_outputDir = candidate + "/";
}

void QConverterOperate::updateAdjustFileName()
{
    // Repeats the search against the present disk state and converter path: once "clip" has been
    // created, the folder becomes "clip(1)".
    setAdjustFileName(m_videoName, m_fileExt);
}

QString QConverterOperate::getAdjustFileName()
{
    return m_adjustFileName;
}

QString QConverterOperate::getOutputDir()
{
    return m_outputDir;
}

QString QConverterOperate::getConvertPath()
{
    const AttributeSetting* setting = getAttributeSetting();
    // Lossless output in the "Original" format keeps the source's extension; other combinations
    // take the one from the settings.
    const QString extension =
        (setting->bLossless && setting->fileFormat == "Original") ? m_fileExt : setting->fileExtend;
    if (m_adjustFileName.isEmpty())
        m_adjustFileName = m_videoName;
    const QString stem = stemOf(m_adjustFileName);
    QString candidate = collapseSlashes(m_outputDir + stem + QString("_%1.%2").arg(1).arg(extension));
    // Numbers start at 1, so with clip_1.mkv present the result is clip_2.mkv. The file is not
    // created, and a second call before it is written returns the same name.
    for (int k = 2; taken(candidate); ++k)
        candidate = collapseSlashes(m_outputDir + stem + QString("_%1.%2").arg(k).arg(extension));
    if (!m_outputDir.isEmpty() && !QFileInfo(m_outputDir).isDir())
        QDir().mkpath(m_outputDir);
    m_sOutputName = candidate;
    return candidate;
}
