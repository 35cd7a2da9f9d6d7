/*
 * Shows a file in the desktop's file manager and asks the login manager to suspend or power off,
 * all through D-Bus calls. Both reveal methods call the file manager service on the session bus
 * first and turn to QDesktopServices when that fails; one blocks for the reply, the other hands it
 * to a pending-call watcher. Suspend and power off share one blocking helper on the system bus. No
 * state is kept between calls, and failures reach the caller as text built from the D-Bus error.
 */
#include "platform/desktop/DesktopActions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace {

constexpr int kCallTimeoutMs = 5000;

// Lets callers pass a null error pointer when they only want the bool result.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Gives "name: message", or the bare error name when the service sent no text. The two-argument
// arg() fills both places in one pass, so a "%1" inside the message is left alone.
QString describe(const QDBusMessage& reply)
{
    return reply.errorMessage().isEmpty() ? reply.errorName()
                                          : QStringLiteral("%1: %2").arg(reply.errorName(), reply.errorMessage());
}

QString describe(const QDBusError& error)
{
    return error.message().isEmpty() ? error.name() : QStringLiteral("%1: %2").arg(error.name(), error.message());
}

// The file manager did not do it: open the folder with whatever the
// desktop opens folders with.
void openFolderInstead(const QString& folder, const QString& busError, const DesktopActions::RevealDone& done)
{
    // QDesktopServices needs a QGuiApplication. The cast gives null in a console program, which
    // then goes straight to the failure report.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        // An opened folder counts as success, although the file is not selected in it; the bus
        // error is dropped.
        done(true, QString());
        return;
    }
    done(false, QStringLiteral("%1 The folder \"%2\" could not be opened either.").arg(busError, folder));
}

} // namespace

void DesktopActions::revealFileAsync(const QString& path, QObject* context, RevealDone done)
{
    // The context receives the queued steps and is the watcher's parent, so the application object
    // stands in when the caller names none.
    if (!context)
        context = QCoreApplication::instance();
    // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
    if (!done)
        done = [](bool, const QString&) {};
    // Even a refusal made here comes back later, so callers see one order.
    auto later = [context](std::function<void()> step) {
        // A queued call runs from the event loop of the context's thread, after this method has
        // returned, and is discarded if the context is destroyed first.
        QMetaObject::invokeMethod(context, std::move(step), Qt::QueuedConnection);
    };
    if (path.isEmpty()) {
        later([done] { done(false, QStringLiteral("No file to show.")); });
        return;
    }
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    // False for a path that does not exist, which is then treated as a file.
    const bool folderItself = info.isDir();
    const QString absolute = info.absoluteFilePath();
    // The folder to open if the bus call fails: "/home/me/clips/a.mp4" gives "/home/me/clips",
    // while the directory "/home/me/clips" gives itself.
    const QString folder = folderItself ? absolute : info.absolutePath();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        later([folder, done] { openFolderInstead(folder, QStringLiteral("The session bus is not available."), done); });
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"),
        folderItself ? QStringLiteral("ShowFolders") : QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
    // The watcher belongs to the context: a window closed meanwhile hears nothing.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, folder, done] {
        // The watcher is the sender of the signal being handled, so it must not be deleted
        // directly here; its error is still read below.
        watcher->deleteLater();
        if (!watcher->isError()) {
            done(true, QString());
            return;
        }
        openFolderInstead(folder, describe(watcher->error()), done);
    });
}

// Blocks the calling thread for up to kCallTimeoutMs while the file manager answers. A bus failure
// is kept in busError and is reported only if the folder cannot be opened either.
bool DesktopActions::revealFile(const QString& path, QString* error)
{
    if (path.isEmpty()) {
        setError(error, QStringLiteral("No file to show."));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString busError;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
        const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
        // A timeout also comes back as an error message, so only a real reply counts as success.
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        busError = describe(reply);
    } else {
        busError = QStringLiteral("The session bus is not available.");
    }

    // No file manager service: open the folder that holds the file.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        setError(error, busError);
        return false;
    }
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(absolute).absolutePath());
    if (QDesktopServices::openUrl(folder))
        return true;
    setError(error, QStringLiteral("%1 The folder could not be opened either.").arg(busError));
    return false;
}

bool DesktopActions::suspend(QString* error)
{
    // Sent as the D-Bus member name, so the spelling and case must match logind's method.
    return callLogin("Suspend", error);
}

bool DesktopActions::powerOff(QString* error)
{
    return callLogin("PowerOff", error);
}

// Works for logind manager methods that take a single boolean, as Suspend and PowerOff do. The
// method name is used both for the call and in the error text.
bool DesktopActions::callLogin(const char* method, QString* error)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        setError(error, QStringLiteral("The system bus is not available: %1").arg(bus.lastError().message()));
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QString::fromLatin1(method));
    // The interactive flag, which lets logind ask for authorisation instead of refusing outright.
    call << true;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    setError(error,
             QStringLiteral("The login manager refused %1: %2").arg(QString::fromLatin1(method), describe(reply)));
    return false;
}
