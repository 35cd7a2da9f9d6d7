/*
 * Reads the session's environment variables to decide whether Qt should be pointed at XWayland,
 * and writes the choice back to the environment.
 */
#include "app/PlatformChoice.h"

QByteArray PlatformChoice::platformFor(const QProcessEnvironment& env)
{
    if (!env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // Either sign is enough: a session type of "Wayland" in any letter case, or a non-empty
    // WAYLAND_DISPLAY.
    const bool wayland =
        env.value(QStringLiteral("XDG_SESSION_TYPE")).compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0 ||
        !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    // Without an X display there is no XWayland to ask for.
    if (!wayland || env.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void PlatformChoice::apply()
{
    const QByteArray platform = platformFor(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
