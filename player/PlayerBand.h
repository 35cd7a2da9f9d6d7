#pragma once

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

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

// Volume 0..maxVolume from the slider's fraction.
float volumeFromFraction(double fraction, float maxVolume);
// Muting keeps a volume to come back to; a kept 0 comes back as the
// default (on mute) or the maximum (on unmute).
float keptOnMute(float volume, float fallback);
float keptOnUnmute(float volume, float maxVolume);

// The clock snapshots are named by; tests set a fixed one. Empty restores.
void setClock(std::function<QDateTime()> clock);
QDateTime now();

// folder + prefix + stamp + "." + ext, made unique with "(n)" before the
// suffix; every "//" becomes "/".
QString uniqueSnapshotPath(const QString& folder, const QString& name, const QString& ext);

} // namespace PlayerBand
