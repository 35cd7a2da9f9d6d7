#include "toolkit_b/frame/CompositingCheck.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <X11/Xlib.h>

namespace {

// The answer is asked again at most every half second: a compositor may
// start or stop while the program runs, but paints come far more often.
constexpr qint64 kRecheckMs = 500;

bool askServer()
{
    // A connection of our own: Qt's is xcb and keeps no Xlib display.
    static Display* display = XOpenDisplay(nullptr);
    if (!display)
        return true;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != None;
}

} // namespace

bool isCompositingManagerRunning()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    static QElapsedTimer since;
    static bool running = true;
    if (!since.isValid() || since.elapsed() >= kRecheckMs) {
        running = askServer();
        since.start();
    }
    return running;
}

void fillOpaqueWithoutCompositing(QPainter& painter, const QWidget* window, QColor colour)
{
    if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_TranslucentBackground))
        return;
    if (isCompositingManagerRunning())
        return;
    colour.setAlpha(255);
    painter.fillRect(window->rect(), colour);
}
