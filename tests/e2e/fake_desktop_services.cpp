// Stands in for the desktop's power and file-manager services while the
// end-to-end road runs: org.freedesktop.login1 on the system bus (Suspend,
// PowerOff) and org.freedesktop.FileManager1 on the session bus (ShowItems, ShowFolders).
// Each call goes to the log file given as the only argument, one line each,
// written at once so the road can read it while the program runs. The
// machine is never put to sleep or shut down.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

QFile* g_log = nullptr;

void logLine(const QString& line)
{
    g_log->write(line.toUtf8() + '\n');
    g_log->flush();
}

} // namespace

class FakeLogin : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
    void Suspend(bool interactive) { logLine(QStringLiteral("Suspend %1").arg(interactive ? "true" : "false")); }
    void PowerOff(bool interactive) { logLine(QStringLiteral("PowerOff %1").arg(interactive ? "true" : "false")); }
};

class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public slots:
    void ShowItems(const QStringList& uris, const QString&) { logLine(QStringLiteral("ShowItems ") + uris.join(' ')); }
    void ShowFolders(const QStringList& uris, const QString&)
    {
        logLine(QStringLiteral("ShowFolders ") + uris.join(' '));
    }
};

static bool offer(QDBusConnection bus, const QString& service, const QString& path, QObject* object)
{
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fake_desktop_services: no bus for %s: %s\n", qPrintable(service),
                     qPrintable(bus.lastError().message()));
        return false;
    }
    if (!bus.registerObject(path, object, QDBusConnection::ExportAllSlots) || !bus.registerService(service)) {
        std::fprintf(stderr, "fake_desktop_services: cannot offer %s: %s\n", qPrintable(service),
                     qPrintable(bus.lastError().message()));
        return false;
    }
    return true;
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake_desktop_services LOGFILE\n");
        return 2;
    }
    QFile log(QString::fromLocal8Bit(argv[1]));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(stderr, "fake_desktop_services: cannot write %s\n", argv[1]);
        return 2;
    }
    g_log = &log;

    FakeLogin login;
    FakeFileManager fileManager;
    if (!offer(QDBusConnection::systemBus(), QStringLiteral("org.freedesktop.login1"),
               QStringLiteral("/org/freedesktop/login1"), &login) ||
        !offer(QDBusConnection::sessionBus(), QStringLiteral("org.freedesktop.FileManager1"),
               QStringLiteral("/org/freedesktop/FileManager1"), &fileManager))
        return 1;
    // Both names are owned: the road may start the program.
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "fake_desktop_services.moc"
