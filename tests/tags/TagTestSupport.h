#pragma once

#include "tests/TestMedia.h"
#include "tags/TagItem.h"
#include "tags/TagStream.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

// A memory stream that grows, for writers under test.
class GrowingStream : public TagStream
{
public:
    explicit GrowingStream(QByteArray initial = QByteArray())
        : bytes(std::move(initial))
    {
    }
    int read(void* buffer, int count) override
    {
        const int n = std::max(0, std::min<int>(count, int(bytes.size() - pos)));
        std::memcpy(buffer, bytes.constData() + pos, size_t(n));
        pos += n;
        return n;
    }
    int write(const void* buffer, int count) override
    {
        if (pos + count > bytes.size())
            bytes.resize(int(pos + count));
        std::memcpy(bytes.data() + pos, buffer, size_t(count));
        pos += count;
        return count;
    }
    int64_t size() override { return bytes.size(); }
    int64_t setSize(int64_t n) override
    {
        const int old = bytes.size();
        bytes.resize(int(n));
        if (n > old)
            std::memset(bytes.data() + old, 0, size_t(n - old));
        pos = n;
        return n;
    }
    int64_t tell() override { return pos; }
    int64_t seek(int64_t p) override
    {
        pos = p;
        return p;
    }
    QByteArray bytes;
    int64_t pos = 0;
};

inline std::wstring wide(const QString& s)
{
    return s.toStdWString();
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// A text item over the caller's string; tag kind -1 lets the file choose.
inline TagItem textItem(int field, const wchar_t* text, int kind = -1)
{
    return TagItem{kind, field, 0, int(std::wcslen(text) * 4), text};
}

// A copy of source at path that the owner may write, replacing any file there.
inline QString writableCopy(const QString& source, const QString& path)
{
    QFile::remove(path);
    QFile::copy(source, path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

// The container's tags as ffprobe reads them, keys in lower case.
inline QMap<QString, QString> probeTags(const QString& path)
{
    const QJsonObject root =
        TestMedia::ffprobeJson(path, {"-show_entries", "format_tags:stream_tags", "-select_streams", "a:0"});
    QMap<QString, QString> out;
    // Ogg keeps its comments on the stream, the other containers on the file.
    const QJsonArray streams = root.value("streams").toArray();
    QList<QJsonObject> sources{root.value("format").toObject().value("tags").toObject()};
    if (!streams.isEmpty())
        sources << streams.first().toObject().value("tags").toObject();
    for (const QJsonObject& tags : sources) {
        for (auto it = tags.begin(); it != tags.end(); ++it)
            out.insert(it.key().toLower(), it.value().toString());
    }
    return out;
}

inline bool runFfmpeg(const QStringList& args)
{
    return TestMedia::ffmpeg(args);
}

// The MD5 of the decoded audio, as ffmpeg reports it.
inline QByteArray audioMd5(const QString& path)
{
    QProcess p;
    p.start("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a", "-f", "md5", "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput().trimmed();
}

inline QByteArray le32(uint32_t v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

inline QByteArray be32(uint32_t v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (24 - 8 * i));
    return b;
}

inline QByteArray synchsafe(uint32_t v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (21 - 7 * i)) & 0x7F);
    return b;
}

inline QString textOf(const void* data)
{
    return data ? QString::fromWCharArray(static_cast<const wchar_t*>(data)) : QString();
}

// MPEG-1 Layer III frames at 128 kbit/s, 44.1 kHz: 417 bytes each.
inline QByteArray mpegFrames(int count)
{
    QByteArray frame(417, 0);
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    frame[3] = char(0x00);
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += frame;
    return out;
}

// A small PNG-looking picture (signature and IHDR) for cover items.
inline QByteArray pngBytes(int extra = 32)
{
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    b += be32(13);
    b += "IHDR";
    b += be32(300);
    b += be32(200);
    b += char(8);
    b += char(6);
    b += QByteArray(7, 0);
    b += QByteArray(extra, 'x');
    return b;
}
