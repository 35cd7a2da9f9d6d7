#ifndef MEDIAPROBE_H
#define MEDIAPROBE_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "TestMedia.h"

// What ffprobe and ffmpeg say about a file (never our own reader).
namespace MediaProbe {

inline QJsonObject probe(const QString& path)
{
    return TestMedia::ffprobeJson(path, {"-show_format", "-show_streams", "-show_chapters"}, 60000);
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
    QByteArray err;
    const bool ok = TestMedia::ffmpeg({"-i", path, "-f", "null", "-"}, nullptr, &err, 120000);
    if (errors)
        *errors = QString::fromUtf8(err);
    return ok && err.trimmed().isEmpty();
}

// Makes a short clip with ffmpeg's generators.
inline bool generate(const QStringList& args)
{
    return TestMedia::ffmpeg(args);
}

} // namespace MediaProbe

#endif
