#include "toolkit_b/system/QUiCommonInterface.h"

#include "platform/desktop/DesktopActions.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>

#include <cerrno>
#include <ctime>

quint64 QUiCommonInterface::getSystemTime()
{
    timespec ts{};
    if (clock_gettime(CLOCK_MONOTONIC, &ts) == 0)
        return quint64(ts.tv_sec) * 1000000u + quint64(ts.tv_nsec) / 1000u;
    return quint64(qMax<qint64>(0, getDateTime()));
}

qint64 QUiCommonInterface::getDateTime()
{
    timespec ts{};
    if (clock_gettime(CLOCK_REALTIME, &ts) != 0)
        return 0;
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

void QUiCommonInterface::Sleep(long long microseconds)
{
    // Taken as an unsigned 32-bit count; a negative wait is no wait.
    if (microseconds <= 0)
        return;
    const quint32 us = quint32(microseconds);
    timespec wait{time_t(us / 1000000u), long(us % 1000000u) * 1000L};
    while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

void QUiCommonInterface::showFileInFolder(std::string path)
{
    // Paths are UTF-8 here; read as Latin-1 they would name another file.
    QString text = QString::fromStdString(path);
    text.replace(QStringLiteral("//"), QStringLiteral("/"));
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString error;
    if (!DesktopActions::revealFile(text, &error))
        qDebug("showFileInFolder: %s", qPrintable(error));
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
    const QDir::Filters filters =
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::Readable | QDir::Writable | QDir::NoDotAndDotDot;
    auto listing = [&](const QString& folder) { return QDir(folder).entryInfoList(filters, QDir::Name); };
    // Breadth first: files go in the pass that meets them, a folder in the
    // first pass in which it lists empty.
    QFileInfoList work = listing(path);
    QSet<QString> givenUp;
    while (!work.isEmpty()) {
        const int count = work.size();
        for (int i = count - 1; i >= 0; --i) {
            const QFileInfo entry = work.at(i);
            const QString where = entry.absoluteFilePath();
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
                if (!QDir().rmdir(where))
                    givenUp.insert(where);
                work.removeAt(i);
                continue;
            }
            for (const QFileInfo& child : pending) {
                if (!work.contains(child))
                    work.append(child);
            }
        }
    }
    if (removeFolder)
        QDir().rmdir(path);
}
