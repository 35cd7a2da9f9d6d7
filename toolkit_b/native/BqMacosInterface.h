#pragma once

#include <QPoint>

class QWidget;

// Native window and pointer positions for the frame's drag. Window origins
// are given as the desktop counts them there: the bottom-left corner of the
// window, measured up from the bottom of the primary screen.
class BqMacosInterface
{
public:
    // (0, 0) for a null widget or one whose window has no native handle yet.
    static QPoint getWindowPos(QWidget* widget);
    // The pointer in screen coordinates, top-left origin.
    static QPoint getGlobalPos();
};
