/*
 * Reports changes in the mounted volumes by comparing successive lists of them. Wake-ups from the
 * mount-table file and from udisks2 signals both restart one single-shot timer, and only when it
 * fires is the list taken again and compared with the last one. A udisks2 signal also sets a flag,
 * so that a media change that leaves the list as it was is still reported. The first list is taken
 * in start(), which makes it the baseline for later comparisons.
 */
#include "platform/desktop/VolumeWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QFile>
#include <QSet>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QTimer>

namespace {

const char kUDisksService[] = "org.freedesktop.UDisks2";
const char kUDisksPath[] = "/org/freedesktop/UDisks2";

// udisks2 sends property changes for many things (drive health, jobs);
// only these describe media or mounts.
bool isMediaInterface(const QString& name)
{
    return name == QLatin1String("org.freedesktop.UDisks2.Drive") ||
        name == QLatin1String("org.freedesktop.UDisks2.Block") ||
        name == QLatin1String("org.freedesktop.UDisks2.Filesystem");
}

} // namespace

VolumeWatcher::VolumeWatcher(QObject* parent)
    : QObject(parent)
    , m_source(&VolumeWatcher::mountedVolumes)
    , m_settle(new QTimer(this))
{
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, &VolumeWatcher::onSettled);
}

VolumeWatcher::~VolumeWatcher() = default;

QStringList VolumeWatcher::mountedVolumes()
{
    // Each line joins mount point, device, file system type and label with tabs. Free space is
    // left out, so writing to a disk does not count as a change.
    QStringList table;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo& volume : volumes)
        table << QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(volume.rootPath(), QString::fromLocal8Bit(volume.device()),
                          QString::fromLatin1(volume.fileSystemType()), volume.name());
    return table;
}

void VolumeWatcher::setTableSource(TableSource source)
{
    // An empty source restores the real volume list, so m_source can always be called.
    m_source = source ? std::move(source) : TableSource(&VolumeWatcher::mountedVolumes);
    m_table = m_source();
}

void VolumeWatcher::start(const QString& mountTable)
{
    if (m_started)
        return;
    m_started = true;
    // Without this baseline the first rescan would report every volume already mounted as arrived.
    m_table = m_source();

    auto* file = new QFile(mountTable, this);
    if (file->open(QIODevice::ReadOnly)) {
        // The file stays open for as long as it is watched, since the notifier works on its
        // descriptor.
        m_mountTable = file;
        // The kernel marks the file exceptional (POLLPRI) on every mount change.
        m_notifier = new QSocketNotifier(file->handle(), QSocketNotifier::Exception, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &VolumeWatcher::onMountTableWoke);
    } else {
        qDebug("VolumeWatcher: cannot watch %s: %s", qPrintable(mountTable), qPrintable(file->errorString()));
        // m_notifier stays null, so isWatchingMountTable() reads false; the udisks2 watch is still
        // tried.
        delete file;
    }
    watchUDisks();
}

void VolumeWatcher::watchUDisks()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qDebug("VolumeWatcher: no system bus, media changes come from the mount table only");
        return;
    }
    const QString objectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
    bool ok = bus.connect(kUDisksService, kUDisksPath, objectManager, QStringLiteral("InterfacesAdded"), this,
                          SLOT(onUDisksSignal(QDBusMessage)));
    // The connect call stands before "&& ok" so that it runs even when an earlier subscription
    // failed.
    ok = bus.connect(kUDisksService, kUDisksPath, objectManager, QStringLiteral("InterfacesRemoved"), this,
                     SLOT(onUDisksSignal(QDBusMessage))) &&
        ok;
    // The empty path matches every object, because drives and block devices each have their own;
    // onUDisksSignal filters by path instead.
    ok = bus.connect(kUDisksService, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("PropertiesChanged"), this, SLOT(onUDisksSignal(QDBusMessage))) &&
        ok;
    m_udisks = ok;
}

bool VolumeWatcher::rescan()
{
    const QStringList table = m_source();
    // As sets, the lists compare without regard to order. A label changed from A to B makes one
    // line vanish and another appear, so arrived, removed and changed are all emitted, in that
    // order.
    const QSet<QString> before(m_table.cbegin(), m_table.cend());
    const QSet<QString> now(table.cbegin(), table.cend());
    // Stored before the signals go out, so a receiver that calls lastTable() or rescan() already
    // works from the new list.
    m_table = table;
    const bool arrived = !(now - before).isEmpty();
    const bool removed = !(before - now).isEmpty();
    if (arrived)
        emit volumeArrived();
    if (removed)
        emit volumeRemoved();
    if (arrived || removed)
        emit volumeChanged();
    return arrived || removed;
}

void VolumeWatcher::onMountTableWoke()
{
    settleLater();
}

// With wake-ups every 100 ms the timer is restarted up to 1900 ms; from 2000 ms on it is left
// alone, and it fires at about 2200 ms.
void VolumeWatcher::settleLater()
{
    // Each wake-up moves the report on, but a storm cannot hold it off forever.
    if (!m_settle->isActive())
        m_settleAge.start();
    else if (m_settleAge.elapsed() >= kSettleCapMs)
        return;
    m_settle->start();
}

void VolumeWatcher::onUDisksSignal(const QDBusMessage& message)
{
    // The first argument of PropertiesChanged is the interface whose properties changed.
    // InterfacesAdded and InterfacesRemoved skip this filter and always count.
    if (message.member() == QLatin1String("PropertiesChanged")) {
        const QList<QVariant> args = message.arguments();
        if (!message.path().startsWith(QLatin1String(kUDisksPath)) || args.isEmpty() ||
            !isMediaInterface(args.first().toString()))
            return;
    }
    m_mediaSignalled = true;
    settleLater();
}

void VolumeWatcher::onSettled()
{
    // The flag is cleared before rescan() runs receivers, so a media signal handled meanwhile is
    // kept for the next report. rescan() must stay first in the condition below: it has to run
    // without a media signal too, and when it returns true it has already emitted volumeChanged.
    const bool media = m_mediaSignalled;
    m_mediaSignalled = false;
    // Media that changed without a mount still changed the volume's description.
    if (!rescan() && media)
        emit volumeChanged();
}
