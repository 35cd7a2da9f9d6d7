// Test side: what a window's screenshot is for. Its named controls lie
// inside it and apart, and text shows in the skin's colour where a label
// stands. Each check returns what is wrong, empty when nothing is.
#pragma once

#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <cmath>

namespace ShotChecks {

// <build>/screenshots/<name>, the folder made when missing.
inline QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// The window as the X server shows it: its video surfaces and any bar
// floating over it at their real size, which a widget grab cannot give.
inline bool saveFromScreen(const QWidget* window, const QString& name)
{
    const QRect r = window->frameGeometry();
    const QImage shot = window->screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    return !shot.isNull() && shot.save(shotPath(name));
}

// Where w stands in window's coordinates (those of its screenshot).
inline QRect rectIn(const QWidget* w, const QWidget* window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Every control shown, of some size, inside the window, and no two
// overlapping.
inline QString placedApart(const QWidget* window, const QList<QWidget*>& controls)
{
    const QRect inside = window->rect();
    for (int i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        const QString name = a->objectName().isEmpty() ? QString::number(i) : a->objectName();
        if (!a->isVisible())
            return name + QStringLiteral(" is hidden");
        const QRect ra = rectIn(a, window);
        if (ra.width() < 2 || ra.height() < 2)
            return name + QStringLiteral(" has no size");
        if (!inside.contains(ra))
            return QStringLiteral("%1 (%2,%3 %4x%5) is not inside the window %6x%7")
                .arg(name)
                .arg(ra.x())
                .arg(ra.y())
                .arg(ra.width())
                .arg(ra.height())
                .arg(inside.width())
                .arg(inside.height());
        for (int j = i + 1; j < controls.size(); ++j)
            if (ra.intersects(rectIn(controls[j], window)))
                return name + QStringLiteral(" overlaps ") + controls[j]->objectName();
    }
    return QString();
}

// Where a label's text stands, as its alignment and wrapping lay it out,
// in window's coordinates: a tall label may share its box with a neighbour
// so long as its text keeps clear.
inline QRect textRectIn(const QLabel* label, const QWidget* window)
{
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    return text.translated(label->mapTo(window, QPoint(0, 0)));
}

// Pixels of area within tolerance (per channel) of colour.
inline int pixelsNear(const QImage& shot, const QRect& area, const QColor& colour, int tolerance = 24)
{
    const QRect r = area.intersected(shot.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance &&
                qAbs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

// Text drawn in colour over the label's place in the shot: some glyph
// pixels in that colour (a label that lost its colour, or drew nothing,
// has none).
inline QString textInColour(const QImage& shot, const QWidget* label, const QWidget* window, const QColor& colour)
{
    const int n = pixelsNear(shot, rectIn(label, window), colour);
    if (n >= 6)
        return QString();
    const QRect r = rectIn(label, window);
    return QStringLiteral("%1 (%2,%3 %4x%5): %6 pixels in %7 in a %8x%9 shot")
        .arg(label->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(n)
        .arg(colour.name())
        .arg(shot.width())
        .arg(shot.height());
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
inline double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The strongest contrast a pixel of `area` has with the area's most
// common colour, its background.
inline double textContrast(const QImage& image, QRect area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(it.key(), background));
    return best;
}

} // namespace ShotChecks
