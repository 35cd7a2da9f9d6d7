/*
 * Lets a test write a picture whose colours tell where each pixel came from, send events to a
 * widget, and compare grabbed pixels with near(). The mouse helpers all end in mouseAtGlobal(),
 * and events go out through sendEvent(), so their direct effects can be checked as soon as the
 * helper returns.
 */
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// Lets a QVariant, and so a signal spy, hold the pointer. Events sent by mouseAtGlobal() live on
// its stack, so a stored pointer must not be followed afterwards.
Q_DECLARE_METATYPE(QMouseEvent*)

// Helpers shared by the toolkit A tests: solid-colour strips whose frames
// can be told apart on a grab, and mouse events with real global positions.
namespace tk {

// Colours repeat after six frames, so 0 and 6 look the same. The frame must not be negative.
inline QColor frameColour(int frame)
{
    static const QColor colours[] = {QColor(200, 0, 0),   QColor(0, 200, 0),   QColor(0, 0, 200),
                                     QColor(200, 200, 0), QColor(0, 200, 200), QColor(200, 0, 200)};
    return colours[frame % 6];
}

// A strip of frames side by side, each one solid colour, written as PNG.
inline QString makeStrip(const QString& dir, const QString& name, QSize pixelSize, int frames = 4)
{
    QImage image(pixelSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Rounds down, so choose a width that divides evenly: 42 pixels in 4 frames give 10 each and
    // leave 2 columns that no frame paints.
    const int frameWidth = frames > 0 ? pixelSize.width() / frames : pixelSize.width();
    for (int i = 0; i < frames; ++i)
        painter.fillRect(i * frameWidth, 0, frameWidth, pixelSize.height(), frameColour(i));
    painter.end();
    const QString path = QDir(dir).filePath(name);
    image.save(path);
    return path;
}

inline QString makeSolid(const QString& dir, const QString& name, QSize pixelSize, QColor colour)
{
    QImage image(pixelSize, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = QDir(dir).filePath(name);
    image.save(path);
    return path;
}

// A picture whose four quarters differ, to see that corners stay in place.
inline QString makeQuadrants(const QString& dir, const QString& name, QSize pixelSize)
{
    QImage image(pixelSize, QImage::Format_ARGB32);
    QPainter painter(&image);
    // With odd sizes the right and bottom quarters take the extra pixel: a width of 5 splits into
    // 2 and 3.
    const int w = pixelSize.width() / 2, h = pixelSize.height() / 2;
    painter.fillRect(0, 0, w, h, frameColour(0));
    painter.fillRect(w, 0, pixelSize.width() - w, h, frameColour(1));
    painter.fillRect(0, h, w, pixelSize.height() - h, frameColour(2));
    painter.fillRect(w, h, pixelSize.width() - w, pixelSize.height() - h, frameColour(3));
    painter.end();
    const QString path = QDir(dir).filePath(name);
    image.save(path);
    return path;
}

// Compares each channel separately, limit included, and ignores alpha.
inline bool near(QColor a, QColor b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
        qAbs(a.blue() - b.blue()) <= tolerance;
}

// Coordinates count pixels of the grabbed image, so on a screen with a scale of 2 they are twice
// the widget's own.
inline QColor pixel(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

// The local position is worked out at each call, so a drag that moves the widget stays consistent
// when given global points.
inline void mouseAtGlobal(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButton button = Qt::LeftButton,
                          Qt::MouseButtons buttons = Qt::LeftButton)
{
    const QPoint local = widget->mapFromGlobal(global);
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void mouse(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons buttons = Qt::LeftButton)
{
    mouseAtGlobal(widget, type, widget->mapToGlobal(local), button, buttons);
}

// Qt drops moves without a pressed button unless the widget has mouse tracking on.
inline void hover(QWidget* widget, QPoint local)
{
    mouse(widget, QEvent::MouseMove, local, Qt::NoButton, Qt::NoButton);
}

inline void enter(QWidget* widget)
{
    QEvent event(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &event);
}

inline void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace tk
