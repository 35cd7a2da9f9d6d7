// The benchmarks' test clip: 20 s of 1080p30 H.264 (a key frame every 2 s
// unless asked otherwise) in four coloured quadrants, the frame number
// written as 10 black/white blocks in the top-right one, with a 440 Hz tone.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

namespace BenchClip {

constexpr int kBits = 10;
constexpr double kFps = 30.0;

// Block k of the frame number: white when bit k is set, most significant left.
inline QRect block(int k)
{
    return QRect(960 + 12 + 94 * (kBits - 1 - k), 40, 80, 120);
}

// gop: frames between key frames (60: one every 2 s).
inline bool make(const QString& path, int gop = 60)
{
    QString chain = QStringLiteral("color=c=red:s=1920x1080:r=30:d=20"
                                   ",drawbox=x=960:y=0:w=960:h=540:color=blue:t=fill"
                                   ",drawbox=x=0:y=540:w=960:h=540:color=green:t=fill"
                                   ",drawbox=x=960:y=540:w=960:h=540:color=yellow:t=fill");
    for (int k = 0; k < kBits; ++k) {
        const QRect r = block(k);
        const QString box = QStringLiteral(",drawbox=x=%1:y=%2:w=%3:h=%4:color=%5:t=fill")
                                .arg(r.x())
                                .arg(r.y())
                                .arg(r.width())
                                .arg(r.height());
        chain += box.arg(QStringLiteral("black"));
        chain += box.arg(QStringLiteral("white")) + QStringLiteral(":enable='mod(floor(n/%1),2)'").arg(1 << k);
    }
    QProcess ff;
    ff.start(
        QStringLiteral("ffmpeg"),
        {"-v",       "error",   "-nostdin", "-y",       "-f",        "lavfi",
         "-i",       chain,     "-f",       "lavfi",    "-i",        "sine=frequency=440:sample_rate=48000:duration=20",
         "-c:v",     "libx264", "-preset",  "veryfast", "-g",        QString::number(gop),
         "-pix_fmt", "yuv420p", "-c:a",     "aac",      "-movflags", "+faststart",
         path});
    return ff.waitForFinished(300000) && ff.exitCode() == 0;
}

// The frame number a picture of the clip (at any size) shows; -1 for none.
inline int frameNumber(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    const double sx = picture.width() / 1920.0, sy = picture.height() / 1080.0;
    int n = 0;
    for (int k = 0; k < kBits; ++k) {
        const QPoint c = block(k).center();
        if (qGray(picture.pixel(int(c.x() * sx), int(c.y() * sy))) > 128)
            n |= 1 << k;
    }
    return n;
}

} // namespace BenchClip
