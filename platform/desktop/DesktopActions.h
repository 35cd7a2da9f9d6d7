#pragma once

#include <QString>

#include <functional>

class QObject;

// Reveal, suspend and power off through the desktop's D-Bus services.
// Nothing here runs a shell or builds a command from a path.
class DesktopActions
{
public:
    // Selects the file in the file manager (org.freedesktop.FileManager1);
    // without that service, opens the file's folder instead. False, with a
    // reason in error, when neither works.
    static bool revealFile(const QString& path, QString* error = nullptr);

    // Called once the reveal has settled: ok, or false with a reason that
    // names the folder.
    using RevealDone = std::function<void(bool ok, const QString& error)>;

    // The same without waiting: returns at once, and done runs later on the
    // context's thread (not at all when the context is gone by then). A
    // folder is opened (ShowFolders), a file selected (ShowItems); an error
    // reply, a missing service or no answer in time opens the folder with
    // QDesktopServices instead.
    static void revealFileAsync(const QString& path, QObject* context, RevealDone done);

    // Asks logind on the system bus to suspend or power off (interactive, so
    // the desktop may ask the user). False, with a reason, when the bus or
    // the service is missing or the request is refused.
    static bool suspend(QString* error = nullptr);
    static bool powerOff(QString* error = nullptr);

private:
    static bool callLogin(const char* method, QString* error);
};
