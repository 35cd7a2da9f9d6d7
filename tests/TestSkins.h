// Test side: what the skin tool says it paints, for the tests that check
// each area's images against the frame sizes its windows are laid out for.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QSize>
#include <QString>

namespace TestSkins {

struct Listing
{
    bool finished = false;
    int exitCode = -1;
    // Path under the resource folder -> (frame size, frame count).
    QHash<QString, QPair<QSize, int>> images;
};

// Runs the tool with --list, whose lines read "path width height frames".
inline Listing list(const QString& tool)
{
    Listing listing;
    QProcess p;
    p.start(tool, {QStringLiteral("--list")});
    listing.finished = p.waitForFinished(30000);
    listing.exitCode = p.exitCode();
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 4)
            listing.images.insert(QString::fromUtf8(f[0]), {QSize(f[1].toInt(), f[2].toInt()), f[3].toInt()});
    }
    return listing;
}

} // namespace TestSkins
