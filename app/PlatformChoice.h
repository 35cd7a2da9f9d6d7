#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// Which Qt platform plugin the program asks for before its QApplication is
// made. The player's control bar and name strip are stay-on-top windows at
// global positions, which a Wayland session does not grant to clients: there
// the program runs on XWayland when the session offers an X display and the
// user asked for no plugin of their own.
class PlatformChoice
{
public:
    // "xcb" when the environment is a Wayland session with an X display and
    // QT_QPA_PLATFORM unset or empty; otherwise empty: Qt's own choice stands.
    static QByteArray platformFor(const QProcessEnvironment& env);
    // Sets QT_QPA_PLATFORM from platformFor(the process's environment).
    static void apply();
};
