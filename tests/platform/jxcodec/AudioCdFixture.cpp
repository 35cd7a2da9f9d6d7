/*
 * Makes a CUE sheet and one BIN image: ffmpeg synthesises a sine tone for each track, which is
 * padded to whole sectors and entered in the sheet with its start time. The files are written only
 * after the last track is made, so a failing ffmpeg leaves neither behind.
 */
#include "AudioCdFixture.h"

#include <QFile>
#include <QProcess>

namespace {
// Bytes in 1/75 s of 44.1 kHz 16-bit stereo: 588 samples of 4 bytes.
constexpr int kSector = 2352;

// Turns sectors into minutes, seconds and 1/75 s frames: 4575 sectors are 61 s, so 01:01:00.
QString msf(qint64 sector)
{
    return QString("%1:%2:%3")
        .arg(sector / 75 / 60, 2, 10, QChar('0'))
        .arg(sector / 75 % 60, 2, 10, QChar('0'))
        .arg(sector % 75, 2, 10, QChar('0'));
}
}

QString writeAudioCdFixture(const QString &folder, const QVector<double> &trackSeconds, QString *error)
{
    QByteArray image;
    QString cue = "TITLE \"Fixture Album\"\nPERFORMER \"Fixture Band\"\nFILE \"disc.bin\" BINARY\n";
    for (int i = 0; i < trackSeconds.size(); ++i) {
        QProcess ff;
        ff.start("ffmpeg", {"-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                            QString("sine=frequency=%1:sample_rate=44100:duration=%2").arg(330 + 110 * i).arg(trackSeconds[i]),
                            "-ac", "2", "-f", "s16le", "-c:a", "pcm_s16le", "-"});
        if (!ff.waitForFinished(30000) || ff.exitCode() != 0) {
            if (error)
                *error = "ffmpeg: " + QString::fromLocal8Bit(ff.readAllStandardError());
            return QString();
        }
        QByteArray pcm = ff.readAllStandardOutput();
        // Lets the next track start on a sector boundary. Half a second is 88200 bytes, 1176 past
        // a boundary, so 1176 zeros follow; the outer % adds none when the data already fits.
        pcm.append(QByteArray((kSector - pcm.size() % kSector) % kSector, '\0'));
        const qint64 start = image.size() / kSector;
        image.append(pcm);
        cue += QString("  TRACK %1 AUDIO\n    TITLE \"Track %2\"\n    INDEX 01 %3\n")
                   .arg(i + 1, 2, 10, QChar('0'))
                   .arg(i + 1)
                   .arg(msf(start));
    }
    QFile bin(folder + "/disc.bin");
    QFile sheet(folder + "/disc.cue");
    if (!bin.open(QIODevice::WriteOnly) || bin.write(image) != image.size() || !sheet.open(QIODevice::WriteOnly) ||
        sheet.write(cue.toUtf8()) < 0) {
        if (error)
            *error = "cannot write the disc image";
        return QString();
    }
    return sheet.fileName();
}
