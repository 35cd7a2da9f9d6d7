#pragma once

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

struct AudioDataAttribute;
class QWidget;

// Rules both preview players share: when the bar shows, where the bar and
// the name strip go on screen, the volume and mute arithmetic, snapshot names.
namespace PlayerBand {

// The bar shows only while the cursor is in the bottom 99 pixels of the
// picture, clear of the side edges.
bool inBottomBand(const QPoint& local, const QSize& size);

// Global rectangles from the surface's global top-left and size.
QRect barRect(const QPoint& global, const QSize& size, bool fullScreen);
QRect nameRect(const QPoint& global, const QSize& size);

// Where the visualiser goes: centred above the bar's 50 pixels.
QPoint visualiserPos(const QSize& surface, const QSize& visualiser);

// The visualiser's bars, the same in both players.
AudioDataAttribute visualiserLook();

// Black with the empty-picture mark centred, unless the visualiser shows;
// the picture window shows exactly while the visualiser does not.
void paintSurface(QWidget* surface, bool visualiserHidden, QWidget* video);

// A fresh picture window over the surface at r, hidden until the player
// has a picture for it; mouse events go through to the surface.
template <class Window>
Window* newSurface(QWidget* parent, const QRect& r)
{
    auto* window = new Window(parent);
    window->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    window->setWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    window->hide();
    window->setGeometry(r);
    return window;
}

constexpr float kMaxVolume = 200.0f;
constexpr float kDefaultVolume = 100.0f;

// Volume 0..maxVolume from the slider's fraction.
float volumeFromFraction(double fraction, float maxVolume);
// Muting keeps a volume to come back to; a kept 0 comes back as the
// default (on mute) or the maximum (on unmute).
float keptOnMute(float volume, float fallback);
float keptOnUnmute(float volume, float maxVolume);

// The bar's volume slider moved: the new volume goes to out (when there is
// one) and the bar shows mute at 0. Returns the volume to keep.
template <class Bar, class Out>
float changeVolume(double fraction, Bar* bar, Out* out)
{
    const float volume = volumeFromFraction(fraction, kMaxVolume);
    bar->setMute(fraction <= 0);
    if (out)
        out->setSoundVolume(int(volume));
    return volume;
}

// The bar's mute button: silences out keeping volume to come back to, or
// brings the kept volume back to out and the slider. Returns the new kept volume.
template <class Bar, class Out>
float switchMute(bool mute, float volume, Bar* bar, Out* out)
{
    if (mute) {
        volume = keptOnMute(volume, kDefaultVolume);
        bar->setVolume(0.0);
        if (out)
            out->setSoundVolume(0);
    } else {
        volume = keptOnUnmute(volume, kMaxVolume);
        bar->setVolume(volume * 100.0 / kMaxVolume);
        if (out)
            out->setSoundVolume(int(volume));
    }
    return volume;
}

// The clock snapshots are named by; tests set a fixed one. Empty restores.
void setClock(std::function<QDateTime()> clock);
QDateTime now();

// folder + prefix + stamp + "." + ext, made unique with "(n)" before the
// suffix; every "//" becomes "/".
QString uniqueSnapshotPath(const QString& folder, const QString& name, const QString& ext);

} // namespace PlayerBand
