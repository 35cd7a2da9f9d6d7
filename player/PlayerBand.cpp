/*
 * Works out where the preview players' bar, name strip and visualiser go, when the bar shows,
 * which volume survives a mute and what a snapshot file is called. The geometry and volume
 * functions depend only on their arguments. The replaceable clock behind now is the one state kept
 * between calls, while paintSurface also shows or hides the video window as it paints.
 */
#include "player/PlayerBand.h"

#include "common/QIAnyUtil.h"
#include "player/AudioDataAttribute.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace PlayerBand {

namespace {
std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}
} // namespace

AudioDataAttribute visualiserLook()
{
    AudioDataAttribute look;
    look.barWidth = 11;
    look.blockHeight = 3;
    look.barSpace = 2;
    look.blockSpace = 2;
    look.showPeak = true;
    look.peakAccelerate = 1;
    look.radius = 1.3;
    look.barColor = QColor(146, 52, 255, 255);
    look.peakColor = QColor(146, 52, 255, 255);
    look.drawMode = 0;
    return look;
}

void paintSurface(QWidget* surface, bool visualiserHidden, QWidget* video)
{
    QPainter p(surface);
    p.fillRect(surface->rect(), Qt::black);
    if (visualiserHidden) {
        QImage bg(QIAnyUtil::getResourcePath() + QStringLiteral("/image/PlayerImage/bg_video.png"));
        if (!bg.isNull()) {
            // At ratio 2 the image is drawn at half its pixel size, so the centring must use the
            // halved size too: 200 by 100 pixels cover 100 by 50 units.
            bg.setDevicePixelRatio(2.0);
            const QSizeF s = QSizeF(bg.size()) / 2.0;
            p.drawImage(QPointF((surface->width() - s.width()) / 2, (surface->height() - s.height()) / 2), bg);
        }
        if (video && video->isHidden())
            video->show();
    } else if (video && !video->isHidden()) {
        video->hide();
    }
}

bool inBottomBand(const QPoint& p, const QSize& s)
{
    // Both vertical limits are exclusive: at height 480, y runs from 381 to 479.
    return p.y() > s.height() - 100 && p.y() < s.height() && p.x() >= 3 && p.x() < s.width() - 2;
}

QRect barRect(const QPoint& g, const QSize& s, bool fullScreen)
{
    if (fullScreen)
        return QRect(QPoint(g.x() + 2, g.y() + s.height() - 52), QPoint(g.x() + s.width() - 3, g.y() + s.height() - 3));
    // QRect built from two points includes both corners. A surface of 800 by 600 at the origin
    // gives x 13 to 786 and y 540 to 589, a bar 774 wide and 50 high; full screen keeps the 50.
    return QRect(QPoint(g.x() + 13, g.y() + s.height() - 60), QPoint(g.x() + s.width() - 14, g.y() + s.height() - 11));
}

QRect nameRect(const QPoint& g, const QSize& s)
{
    return QRect(QPoint(g.x() + 2, g.y()), QPoint(g.x() + s.width() - 3, g.y() + 19));
}

QPoint visualiserPos(const QSize& surface, const QSize& v)
{
    return QPoint((surface.width() - v.width()) / 2, (surface.height() - 50 - v.height()) / 2);
}

float volumeFromFraction(double fraction, float maxVolume)
{
    return float(maxVolume * fraction);
}

float keptOnMute(float volume, float fallback)
{
    return volume == 0.0f ? fallback : volume;
}

float keptOnUnmute(float volume, float maxVolume)
{
    return volume == 0.0f ? maxVolume : volume;
}

void setClock(std::function<QDateTime()> c)
{
    clock() = std::move(c);
}

QDateTime now()
{
    // An empty function tests false, which brings back the system time.
    return clock() ? clock()() : QDateTime::currentDateTime();
}

QString uniqueSnapshotPath(const QString& folder, const QString& name, const QString& ext)
{
    auto single = [](QString p) { return p.replace(QLatin1String("//"), QLatin1String("/")); };
    QString path = single(folder + name + QLatin1Char('.') + ext);
    // Tries a.png, a(1).png, a(2).png and so on until a name is free. Nothing is created here, so
    // the caller must write the file before asking again, or it gets the same path.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = single(folder + QStringLiteral("%1(%2).%3").arg(name).arg(n).arg(ext));
    return path;
}

} // namespace PlayerBand
