/*
 * Reports window and pointer positions; the two methods count y in opposite directions.
 */
#include "toolkit_b/native/BqMacosInterface.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QPoint BqMacosInterface::getWindowPos(QWidget* widget)
{
    if (!widget)
        return QPoint();
    QWidget* window = widget->window();
    // Asking for winId() would create a native window as a side effect.
    if (!window->windowHandle())
        return QPoint();
    // The frame geometry takes in the title bar and borders.
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->geometry().height() : 0;
    // On a screen 1080 high, a frame at y 100 with height 300 gives 1080 - 400 = 680.
    return QPoint(frame.x(), screenHeight - (frame.y() + frame.height()));
}

QPoint BqMacosInterface::getGlobalPos()
{
    return QCursor::pos();
}
