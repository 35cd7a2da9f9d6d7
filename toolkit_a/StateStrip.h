#pragma once

#include <QImage>
#include <QSize>

class QEvent;
class QMouseEvent;
class QPainter;
class QString;
class QWidget;

// The four-frame state strip of toolkit A's strip-painted controls (normal,
// hover, pressed, disabled side by side, stored at pixel ratio 2) and the
// visual state that picks the frame. The host forwards its pointer and
// enabled-change events; changes from the mouse repaint the host at once.
class StateStrip
{
public:
    enum State
    {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
        Disabled = 3
    };

    explicit StateStrip(QWidget* host);

    // Replaces the strip; a path that does not load leaves an empty one.
    void load(const QString& path);
    bool isLoaded() const { return m_loaded; }
    const QImage& image() const { return m_image; }
    // One frame in logical pixels.
    QSize frameSize() const;
    // Frame index cut out of the strip, at ratio 2.
    QImage frame(int index) const;
    // The strip at the origin from the left edge of a frame to its own right
    // edge, at logical size; the host's size clips it to that frame. Frame 0,
    // an index outside 1 to 3 or a strip narrower than 4 pixels draws it whole.
    void drawFrom(QPainter& painter, int index) const;

    int state() const { return m_state; }
    void setState(int state) { m_state = state; }

    // Left-button events only; other buttons leave the state alone.
    void press(const QMouseEvent* event);
    void release(const QMouseEvent* event);
    void enter();
    void leave();
    void enabledChange(const QEvent* event);

private:
    void repaintAs(int state);

    QWidget* m_host;
    QImage m_image;
    bool m_loaded = false;
    int m_state = Normal;
};
