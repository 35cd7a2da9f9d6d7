#pragma once

#include <QByteArray>

#include <X11/Xlib.h>

// Owns the selection <prefix><screen> on its own X connection, as a desktop
// service (a compositing manager, a system tray) does to announce itself.
class StandInSelectionOwner
{
public:
    explicit StandInSelectionOwner(const QByteArray& prefix)
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        const int screen = DefaultScreen(m_display);
        m_window = XCreateSimpleWindow(m_display, RootWindow(m_display, screen), 0, 0, 1, 1, 0, 0, 0);
        const QByteArray name = prefix + QByteArray::number(screen);
        XSetSelectionOwner(m_display, XInternAtom(m_display, name.constData(), False), m_window, CurrentTime);
        XSync(m_display, False);
    }
    ~StandInSelectionOwner()
    {
        if (!m_display)
            return;
        XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }
    StandInSelectionOwner(const StandInSelectionOwner&) = delete;
    StandInSelectionOwner& operator=(const StandInSelectionOwner&) = delete;
    bool isUp() const { return m_display != nullptr; }

private:
    Display* m_display = nullptr;
    Window m_window = 0;
};
