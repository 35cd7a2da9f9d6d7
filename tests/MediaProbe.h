// Test side: what ffprobe and ffmpeg say about a file (never our own reader).
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <thread>

#include "tests/TestMedia.h"
#include "platform/jxcodec/libJXCodec.h"

namespace MediaProbe {

inline QString fixture(const QString& name)
{
    return TestMedia::fixture(name);
}

// ffprobe's format, streams and chapters as JSON; empty when it cannot read the file.
inline QJsonObject probe(const QString& path)
{
    return TestMedia::ffprobeJson(path, {"-show_format", "-show_streams", "-show_chapters"}, 60000);
}

inline QJsonArray streams(const QString& path)
{
    return probe(path).value("streams").toArray();
}

inline QJsonArray streamsOf(const QString& path, const QString& type)
{
    QJsonArray out;
    for (const QJsonValue& v : streams(path))
        if (v.toObject().value("codec_type").toString() == type)
            out.append(v);
    return out;
}

// In seconds, of a probe already made or of a file.
inline double duration(const QJsonObject& probe)
{
    return probe.value("format").toObject().value("duration").toString().toDouble();
}

inline double duration(const QString& path)
{
    return duration(probe(path));
}

inline QString formatName(const QString& path)
{
    return probe(path).value("format").toObject().value("format_name").toString();
}

inline QStringList codecs(const QJsonObject& probe)
{
    QStringList result;
    for (const QJsonValue& s : probe.value("streams").toArray())
        result << s.toObject().value("codec_name").toString();
    return result;
}

// Packet checksums of every stream (ffmpeg's framemd5 of a copy): the data
// hash only, per stream, so container time bases and interleaving do not
// matter.
inline QStringList packetHashes(const QString& path)
{
    QByteArray md5;
    if (!TestMedia::ffmpeg({"-i", path, "-map", "0", "-c", "copy", "-f", "framemd5", "-"}, &md5))
        return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(md5).split('\n')) {
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(',');
        if (f.size() >= 6)
            out << f[0].trimmed() + ":" + f[5].trimmed(); // the data, not the side data
    }
    std::stable_sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        return a.section(':', 0, 0).toInt() < b.section(':', 0, 0).toInt();
    });
    return out;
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

// Polls a started converter to its end (A == 1) or until it stops; false on timeout.
inline bool waitConverter(void* converter, int timeoutMs = 60000)
{
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(timeoutMs);
    while (!Converter_GetValueA(converter) && !Converter_IsStopped(converter)) {
        if (steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

inline bool waitMerger(void* merger, int timeoutMs = 60000)
{
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(timeoutMs);
    while (!Merger_IsEnded(merger) && !Merger_IsStopped(merger)) {
        if (steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

} // namespace MediaProbe
