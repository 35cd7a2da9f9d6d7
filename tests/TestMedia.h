// Test side, for every test folder: where the generated media fixtures are,
// and running ffmpeg and ffprobe on files (media is checked with them, never
// with our own reader).
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace TestMedia {

// A file of the generated fixture set ($JX_FIXTURES).
inline QString fixture(const QString& name)
{
    return qEnvironmentVariable("JX_FIXTURES") + QLatin1Char('/') + name;
}

// Runs a tool to its end; true when it exited normally with status 0. What
// it wrote goes to out and err when asked, also on failure.
inline bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr,
                int timeoutMs = 60000)
{
    QProcess p;
    p.start(program, args);
    const bool ok = p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (out)
        *out = p.readAllStandardOutput();
    if (err)
        *err = p.readAllStandardError();
    return ok;
}

// ffmpeg quiet but for errors, overwriting its output, never reading stdin.
inline bool ffmpeg(const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr, int timeoutMs = 60000)
{
    return run(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-nostdin", "-y"} + args, out, err, timeoutMs);
}

// ffprobe's JSON for a file, showing what the options ask ("-show_streams",
// ...); empty when it cannot read the file.
inline QJsonObject ffprobeJson(const QString& path, const QStringList& show, int timeoutMs = 30000)
{
    QByteArray out;
    if (!run(QStringLiteral("ffprobe"), QStringList{"-v", "error", "-of", "json"} + show + QStringList{path}, &out,
             nullptr, timeoutMs))
        return {};
    return QJsonDocument::fromJson(out).object();
}

// ffprobe's plain-text answer (the entries and writer the options choose),
// trimmed: whatever it printed, so empty when it read nothing.
inline QString ffprobeText(const QString& path, const QStringList& args, int timeoutMs = 30000)
{
    QByteArray out;
    run(QStringLiteral("ffprobe"), QStringList{"-v", "error"} + args + QStringList{path}, &out, nullptr, timeoutMs);
    return QString::fromUtf8(out).trimmed();
}

} // namespace TestMedia
