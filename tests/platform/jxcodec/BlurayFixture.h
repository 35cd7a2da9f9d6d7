// Writes a small Blu-ray folder that libbluray opens: index.bdmv,
// MovieObject.bdmv, one playlist per clip with chapter marks, clip
// information and MPEG-TS streams in 192-byte packets made by ffmpeg.
// Debian has no authoring tool, so the tests build their own.
#pragma once

#include <QString>
#include <QVector>

struct BlurayFixtureClip {
    double seconds = 4;
    QString size = "640x360";
    QVector<double> chapterStarts;  // seconds from the clip's start
};

// Writes root/BDMV/...; false with the reason on failure.
bool writeBlurayFixture(const QString &root, const QVector<BlurayFixtureClip> &clips, QString *error);
