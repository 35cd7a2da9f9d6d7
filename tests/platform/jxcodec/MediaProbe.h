// Test side: what ffprobe and ffmpeg say about a file (never our own reader).
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

#include "TestMedia.h"
#include "libJXCodec.h"

class MediaProbe {
public:
    static QString fixture(const QString& name) { return TestMedia::fixture(name); }

    // ffprobe's streams and format as JSON; empty when it cannot read the file.
    static QJsonObject probe(const QString& path)
    {
        return TestMedia::ffprobeJson(path, {"-show_streams", "-show_format"});
    }
    static QJsonArray streams(const QString& path) { return probe(path).value("streams").toArray(); }
    static QJsonArray streamsOf(const QString& path, const QString& type)
    {
        QJsonArray out;
        for (const QJsonValue& v : streams(path))
            if (v.toObject().value("codec_type").toString() == type)
                out.append(v);
        return out;
    }
    static double duration(const QString& path)
    {
        return probe(path).value("format").toObject().value("duration").toString().toDouble();
    }
    static QString formatName(const QString& path)
    {
        return probe(path).value("format").toObject().value("format_name").toString();
    }
    // Packet checksums of every stream (ffmpeg's framemd5 of a copy): the
    // data hash only, per stream, so container time bases and interleaving
    // do not matter.
    static QStringList packetHashes(const QString& path)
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
                out << f[0].trimmed() + ":" + f[5].trimmed();  // the data, not the side data
        }
        std::stable_sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
            return a.section(':', 0, 0).toInt() < b.section(':', 0, 0).toInt();
        });
        return out;
    }

    // Polls a started converter to its end (A == 1) or until it stops; false on timeout.
    static bool waitConverter(void* converter, int timeoutMs = 60000)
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
    static bool waitMerger(void* merger, int timeoutMs = 60000)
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
};
