/*
 * Offers clocks, waiting, desktop actions and folder clearing as static calls that share no state.
 * Revealing, suspend and power off go through DesktopActions, and their failures are logged here;
 * revealInFileManager() also tells the user. Revealing answers later through a callback, while the
 * clocks, Sleep() and clearFolder() do their work before they return.
 */
#include "toolkit_b/system/QUiCommonInterface.h"

#include "platform/desktop/DesktopActions.h"
#include "toolkit_b/frame/QBQMessageBox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QPointer>
#include <QSysInfo>
#include <QWidget>

#include <cerrno>
#include <ctime>

quint64 QUiCommonInterface::getSystemTime()
{
    timespec ts{};
    // 2 s and 500000000 ns give 2500000 microseconds.
    if (clock_gettime(CLOCK_MONOTONIC, &ts) == 0)
        return quint64(ts.tv_sec) * 1000000u + quint64(ts.tv_nsec) / 1000u;
    // The wall clock stands in when the monotonic one fails; the lower bound keeps a time before
    // 1970 from turning into a huge unsigned number.
    return quint64(qMax<qint64>(0, getDateTime()));
}

qint64 QUiCommonInterface::getDateTime()
{
    timespec ts{};
    if (clock_gettime(CLOCK_REALTIME, &ts) != 0)
        return 0;
    // Widened before multiplying, so the product is computed in 64 bits. A failed clock gives 0.
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void QUiCommonInterface::Sleep(long long microseconds)
{
    // Taken as an unsigned 32-bit count; a negative wait is no wait.
    if (microseconds <= 0)
        return;
    const quint32 us = quint32(microseconds);
    // 2500000 microseconds split into 2 s and 500000000 ns, because nanosleep() rejects a
    // nanosecond part of a full second or more.
    timespec wait{time_t(us / 1000000u), long(us % 1000000u) * 1000L};
    // When a signal interrupts the wait, nanosleep() writes the remaining time back into wait, and
    // the loop sleeps just that rest. Any other error ends the wait.
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

void QUiCommonInterface::showFileInFolder(std::string path)
{
    // Paths are UTF-8 here; read as Latin-1 they would name another file.
    QString text = QString::fromStdString(path);
    text.replace(QStringLiteral("//"), QStringLiteral("/"));
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    DesktopActions::revealFileAsync(text, nullptr, [](bool ok, const QString& error) {
        if (!ok)
            qDebug("showFileInFolder: %s", qPrintable(error));
    });
}

void QUiCommonInterface::revealInFileManager(QWidget* window, const QString& path, std::function<void(bool)> done)
{
    // Settled now, because by the time the answer comes the path may have changed on disk.
    const bool folder = QFileInfo(path).isDir();
    QObject* context = window ? static_cast<QObject*>(window) : QCoreApplication::instance();
    // Turns null if the window is destroyed, so the callback never holds a dangling pointer.
    QPointer<QWidget> asker(window);
    DesktopActions::revealFileAsync(path, context, [asker, folder, done](bool ok, const QString& error) {
        if (!ok) {
            qDebug("reveal: %s", qPrintable(error));
            QString text = folder ? QObject::tr("The folder could not be shown in the file manager.")
                                  : QObject::tr("The file could not be shown in the file manager.");
            if (!error.isEmpty())
                text += QLatin1Char('\n') + error;
            // Not exec(): the answer came from the event loop, which must go on.
            auto* box = new QBQMessageBox(asker);
            // A box without this flag could open behind a window that stays on top. The flags are
            // set before open(), since changing them hides a widget already shown.
            if (asker && (asker->windowFlags() & Qt::WindowStaysOnTopHint))
                box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
            box->setButtonStyle(QBQMessageBox::OkButton);
            box->setMessageIcon(QBQMessageBox::WarningIcon);
            box->setMessage(text);
            // Nothing else here frees the box, so it deletes itself once the user has dismissed
            // it.
            QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
            box->open();
        }
        // open() returns at once, so done is called without waiting for the user to dismiss the
        // message.
        if (done)
            done(ok);
    });
}

void QUiCommonInterface::shutdownComputer()
{
    QString error;
    if (!DesktopActions::powerOff(&error))
        qDebug("shutdownComputer: %s", qPrintable(error));
}

void QUiCommonInterface::sleepComputer()
{
    QString error;
    if (!DesktopActions::suspend(&error))
        qDebug("sleepComputer: %s", qPrintable(error));
}

QString QUiCommonInterface::SystemVersionInfo()
{
    const QString name = QSysInfo::prettyProductName();
    return name.isEmpty() ? QStringLiteral("Unkown") : name;
}

void QUiCommonInterface::clearFolder(const QString& path, bool removeFolder)
{
    // Entries the process cannot read or write are not listed. A folder holding just such entries
    // therefore looks empty, its rmdir() fails and it is given up.
    const QDir::Filters filters =
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::Readable | QDir::Writable | QDir::NoDotAndDotDot;
    auto listing = [&](const QString& folder) { return QDir(folder).entryInfoList(filters, QDir::Name); };
    // Breadth first: files go in the pass that meets them, a folder in the
    // first pass in which it lists empty.
    QFileInfoList work = listing(path);
    // Paths that could not be deleted. They no longer count as content of their parent, which is
    // what lets the loop end.
    QSet<QString> givenUp;
    while (!work.isEmpty()) {
        const int count = work.size();
        // Backwards, so that removeAt(i) does not shift entries still to be visited. Children are
        // appended past count and wait for the next pass. With folder a holding file f, pass one
        // makes the list [a, f]; pass two removes f, then finds a empty and removes it.
        for (int i = count - 1; i >= 0; --i) {
            const QFileInfo entry = work.at(i);
            const QString where = entry.absoluteFilePath();
            // The link test is needed because isDir() follows a link and would report a linked
            // folder as a folder.
            if (entry.isSymLink() || !entry.isDir()) {
                if (!QFile::remove(where))
                    givenUp.insert(where);
                work.removeAt(i);
                continue;
            }
            QFileInfoList pending;
            for (const QFileInfo& child : listing(where)) {
                if (!givenUp.contains(child.absoluteFilePath()))
                    pending.append(child);
            }
            if (pending.isEmpty()) {
                // rmdir() removes empty folders only, so a folder with a given-up child fails here
                // and is given up in turn.
                if (!QDir().rmdir(where))
                    givenUp.insert(where);
                work.removeAt(i);
                continue;
            }
            for (const QFileInfo& child : pending) {
                // A folder visited again lists children that are still queued; a second entry
                // would be deleted twice.
                if (!work.contains(child))
                    work.append(child);
            }
        }
    }
    // This has an effect only if everything inside is gone; the result is not reported.
    if (removeFolder)
        QDir().rmdir(path);
}
