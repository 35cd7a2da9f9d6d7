#ifndef MEDIAPROBE_H
#define MEDIAPROBE_H

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// What ffprobe and ffmpeg say about a file (never our own reader).
namespace MediaProbe {

inline QJsonObject probe(const QString& path)
{
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-show_format", "-show_streams", "-show_chapters", "-of", "json", path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

inline double duration(const QJsonObject& probe)
{
    return probe.value("format").toObject().value("duration").toString().toDouble();
}

inline QStringList codecs(const QJsonObject& probe)
{
    QStringList result;
    for (const QJsonValue& s : probe.value("streams").toArray())
        result << s.toObject().value("codec_name").toString();
    return result;
}

// True when ffmpeg decodes the whole file without an error.
inline bool decodesCleanly(const QString& path, QString* errors = nullptr)
{
    QProcess p;
    p.start("ffmpeg", {"-v", "error", "-nostdin", "-i", path, "-f", "null", "-"});
    if (!p.waitForFinished(120000))
        return false;
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (errors)
        *errors = err;
    return p.exitCode() == 0 && err.trimmed().isEmpty();
}

// Makes a short clip with ffmpeg's generators.
inline bool generate(const QStringList& args)
{
    QProcess p;
    p.start("ffmpeg", QStringList{"-v", "error", "-nostdin", "-y"} + args);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

} // namespace MediaProbe

#endif
