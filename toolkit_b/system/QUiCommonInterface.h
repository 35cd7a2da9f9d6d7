#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;

// Static system services of the toolkit: clocks, sleeping, revealing a
// file, suspend and power off, the system version, emptying a folder.
class QUiCommonInterface
{
public:
    QUiCommonInterface() { }

    // Monotonic microseconds since an arbitrary start.
    static quint64 getSystemTime();
    // Wall-clock microseconds since 1970-01-01 00:00 UTC.
    static qint64 getDateTime();
    static void Sleep(long long microseconds);
    // Neither waits for the desktop. showFileInFolder only logs a failure;
    // revealInFileManager has the window that asked tell the user (a
    // skinned, window-modal message naming the folder) when neither the
    // file manager nor the folder opens. done, when given, hears the
    // outcome; nothing comes once the window is gone.
    static void showFileInFolder(std::string path);
    static void revealInFileManager(QWidget* window, const QString& path, std::function<void(bool)> done = {});
    static void shutdownComputer();
    static void sleepComputer();
    static QString SystemVersionInfo();
    // Deletes the folder's contents (and the folder if asked). Symbolic
    // links are removed as links, never followed; an entry that cannot be
    // deleted is given up, never retried.
    static void clearFolder(const QString& path, bool removeFolder);
};
