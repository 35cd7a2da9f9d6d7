// The volume watcher: comparing volume tables, the mount-table watch, and
// udisks2 signals from a stand-in service when a bus is there.
#include "platform/desktop/VolumeWatcher.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>

namespace {

// Set by main when the test runs in a mount namespace of its own, where it
// may mount and unmount without touching the machine.
bool g_privateMounts = false;

// A table line holds mount point, device, file system type and label, split by tabs. The root has
// no label here, so its line ends in a tab.
const char kRoot[] = "/\t/dev/sda1\text4\t";
const char kDisc[] = "/media/disc\t/dev/sr0\tudf\tDISC";
const char kStick[] = "/media/stick\t/dev/sdb1\tvfat\tSTICK";

// An empty address counts as no bus, the same as an unset one.
bool haveBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace

// Where a test must control what is mounted, it gives the watcher a lambda as table source;
// altering the captured list and then calling rescan or sending a signal plays the mount. Real
// mounts are made only when g_privateMounts is set.
class TestVolumeWatcher : public QObject
{
    Q_OBJECT

private slots:
    // Runs before any watcher starts, so that a watcher's system bus connection leads to the
    // runner's bus, where a test can own the udisks2 name.
    void initTestCase()
    {
        // The session bus of the runner stands in for the system bus.
        if (haveBus())
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    }

    // arrived and removed count signals, not volumes: two new volumes in one scan give a single
    // volumeArrived. Lines are compared as a whole, so the same folder on sr1 instead of sr0
    // counts as one removal and one arrival.
    void tableChanges_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("arrived");
        QTest::addColumn<int>("removed");
        QTest::newRow("same") << QStringList{kRoot, kDisc} << QStringList{kRoot, kDisc} << 0 << 0;
        QTest::newRow("order only") << QStringList{kRoot, kDisc} << QStringList{kDisc, kRoot} << 0 << 0;
        QTest::newRow("disc mounted") << QStringList{kRoot} << QStringList{kRoot, kDisc} << 1 << 0;
        QTest::newRow("two at once") << QStringList{kRoot} << QStringList{kRoot, kDisc, kStick} << 1 << 0;
        QTest::newRow("disc gone") << QStringList{kRoot, kDisc} << QStringList{kRoot} << 0 << 1;
        QTest::newRow("one for another") << QStringList{kRoot, kDisc} << QStringList{kRoot, kStick} << 1 << 1;
        QTest::newRow("remounted elsewhere")
            << QStringList{kRoot, kDisc} << QStringList{kRoot, "/media/disc\t/dev/sr1\tudf\tDISC"} << 1 << 1;
        QTest::newRow("from nothing") << QStringList{} << QStringList{kRoot} << 1 << 0;
    }

    void tableChanges()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, arrived);
        QFETCH(int, removed);
        VolumeWatcher watcher;
        QStringList table = before;
        // The lambda reads table by reference, so the later assignment is what rescan sees. The
        // source is set while table still holds the old lines, which the watcher is expected to
        // take as its starting point.
        watcher.setTableSource([&table] { return table; });
        QSignalSpy arrivedSpy(&watcher, &VolumeWatcher::volumeArrived);
        QSignalSpy removedSpy(&watcher, &VolumeWatcher::volumeRemoved);
        QSignalSpy changedSpy(&watcher, &VolumeWatcher::volumeChanged);
        table = after;
        // For "one for another" the sum is 1 + 1, so rescan must return true, with one signal of
        // each kind but a single volumeChanged. For "order only" the sum is 0 and nothing may be
        // sent.
        QCOMPARE(watcher.rescan(), arrived + removed > 0);
        QCOMPARE(arrivedSpy.count(), arrived);
        QCOMPARE(removedSpy.count(), removed);
        QCOMPARE(changedSpy.count(), arrived + removed > 0 ? 1 : 0);
        // The new table is the one compared next.
        QVERIFY(!watcher.rescan());
        QCOMPARE(changedSpy.count(), arrived + removed > 0 ? 1 : 0);
    }

    void listsTheRootVolume()
    {
        const QStringList volumes = VolumeWatcher::mountedVolumes();
        // A line begins with its mount point; the tab after the slash keeps /media and the like
        // from matching.
        QVERIFY(std::any_of(volumes.cbegin(), volumes.cend(), [](const QString& v) { return v.startsWith("/\t"); }));
    }

    void watchesTheMountTable()
    {
        VolumeWatcher watcher;
        watcher.start();
        QVERIFY(watcher.isWatchingMountTable());
        // With a bus the watcher has to listen to udisks2 as well; without one the mount table
        // alone must do.
        QCOMPARE(watcher.isWatchingUDisks(), haveBus());
        // Nothing changed: a wake-up with the same table reports nothing.
        QSignalSpy changed(&watcher, &VolumeWatcher::volumeChanged);
        QVERIFY(!watcher.rescan());
        QCOMPARE(changed.count(), 0);
    }

    // A table that cannot be opened leaves the watch off, but a rescan called by hand must still
    // find the new disc through the table source.
    void missingMountTableIsNoCrash()
    {
        QTemporaryDir dir;
        VolumeWatcher watcher;
        QStringList table{kRoot};
        watcher.setTableSource([&table] { return table; });
        watcher.start(dir.filePath("no-such-table"));
        QVERIFY(!watcher.isWatchingMountTable());
        QSignalSpy changed(&watcher, &VolumeWatcher::volumeChanged);
        table << kDisc;
        QVERIFY(watcher.rescan());
        QCOMPARE(changed.count(), 1);
    }

    // A real mount and unmount wake the watcher through the mount table.
    void realMountWakesTheWatcher()
    {
        if (!g_privateMounts)
            QSKIP("no mount namespace of our own here");
        QTemporaryDir dir;
        // mount and umount take the path as bytes in the file system's encoding.
        const QByteArray target = QFile::encodeName(dir.path());
        VolumeWatcher watcher;
        watcher.start();
        QVERIFY(watcher.isWatchingMountTable());
        QSignalSpy arrived(&watcher, &VolumeWatcher::volumeArrived);
        QSignalSpy removed(&watcher, &VolumeWatcher::volumeRemoved);
        QSignalSpy changed(&watcher, &VolumeWatcher::volumeChanged);
        // A tmpfs needs no device, so the source name is free to choose.
        QVERIFY(mount("jxtest", target.constData(), "tmpfs", 0, nullptr) == 0);
        // QTRY_COMPARE runs the event loop while it waits; nobody calls rescan here, so the
        // watcher has to notice the mount itself.
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(watcher.lastTable().join('\n').contains(dir.path()));
        // Needed for the removal check, and also because the temporary folder cannot be deleted
        // while something is mounted on it.
        QVERIFY(umount(target.constData()) == 0);
        QTRY_COMPARE(removed.count(), 1);
        // The unmount is the second change, and the arrival count must not move with it.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(arrived.count(), 1);
    }

    // A burst of udisks2 signals for media that mounts nothing: one report.
    void udisksSignalsGiveOneChange()
    {
        if (!haveBus())
            QSKIP("no bus in this run");
        QDBusConnection service =
            QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), "fake-udisks");
        QVERIFY(service.isConnected());
        // The signals below go out from the connection that owns this name, so on the bus they
        // come from udisks2.
        QVERIFY(service.registerService("org.freedesktop.UDisks2"));
        VolumeWatcher watcher;
        // The table stays the same, so a report can only come from the signals: volumeChanged
        // without volumeArrived.
        watcher.setTableSource([] { return QStringList{kRoot}; });
        watcher.start();
        QVERIFY(watcher.isWatchingUDisks());
        QSignalSpy changed(&watcher, &VolumeWatcher::volumeChanged);
        QSignalSpy arrived(&watcher, &VolumeWatcher::volumeArrived);

        // Three signals leave without a pause, and the watcher has to gather them into one report.
        for (int i = 0; i < 3; ++i) {
            QDBusMessage added = QDBusMessage::createSignal("/org/freedesktop/UDisks2",
                                                            "org.freedesktop.DBus.ObjectManager", "InterfacesAdded");
            added << QVariant::fromValue(QDBusObjectPath("/org/freedesktop/UDisks2/block_devices/sr0"))
                  << QVariantMap{{"org.freedesktop.UDisks2.Block", QVariantMap()}};
            QVERIFY(service.send(added));
        }
        QTRY_COMPARE(changed.count(), 1);
        // Leaves time for a second report, which must not come.
        QTest::qWait(150);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(arrived.count(), 0);

        // Property changes of other interfaces (drive health, jobs) are not media changes.
        QDBusMessage props = QDBusMessage::createSignal("/org/freedesktop/UDisks2/drives/disk0",
                                                        "org.freedesktop.DBus.Properties", "PropertiesChanged");
        props << QStringLiteral("org.freedesktop.UDisks2.Drive.Ata") << QVariantMap{{"SmartUpdated", 1}}
              << QStringList();
        QVERIFY(service.send(props));
        QTest::qWait(200);
        QCOMPARE(changed.count(), 1);

        // MediaAvailable on the Drive interface does count as a media change, so the total goes
        // from 1 to 2.
        QDBusMessage media = QDBusMessage::createSignal("/org/freedesktop/UDisks2/drives/dvd",
                                                        "org.freedesktop.DBus.Properties", "PropertiesChanged");
        media << QStringLiteral("org.freedesktop.UDisks2.Drive") << QVariantMap{{"MediaAvailable", true}}
              << QStringList();
        QVERIFY(service.send(media));
        QTRY_COMPARE(changed.count(), 2);
        // Lets go of the connection and with it the service name, so that the next test can use
        // both names afresh.
        QDBusConnection::disconnectFromBus("fake-udisks");
    }

    // One disc put in, as udisks2 tells it: the new block device, the
    // drive's media, the filesystem probe, the mount, each a little apart.
    // The receiver hears of it once.
    void oneInsertionGivesOneEvent()
    {
        if (!haveBus())
            QSKIP("no bus in this run");
        QDBusConnection service =
            QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), "fake-udisks");
        QVERIFY(service.isConnected());
        QVERIFY(service.registerService("org.freedesktop.UDisks2"));
        QStringList table{kRoot};
        VolumeWatcher watcher;
        watcher.setTableSource([&table] { return table; });
        watcher.start();
        QVERIFY(watcher.isWatchingUDisks());
        QSignalSpy changed(&watcher, &VolumeWatcher::volumeChanged);
        QSignalSpy arrived(&watcher, &VolumeWatcher::volumeArrived);
        QSignalSpy removed(&watcher, &VolumeWatcher::volumeRemoved);

        const QString block = QStringLiteral("/org/freedesktop/UDisks2/block_devices/sr0");
        // Builds a PropertiesChanged signal with its three standard arguments: the interface, the
        // changed values and the list of invalidated names, which stays empty.
        auto properties = [](const QString& path, const QString& interface, const QVariantMap& values) {
            QDBusMessage m = QDBusMessage::createSignal(path, "org.freedesktop.DBus.Properties", "PropertiesChanged");
            m << interface << values << QStringList();
            return m;
        };
        QDBusMessage added = QDBusMessage::createSignal("/org/freedesktop/UDisks2",
                                                        "org.freedesktop.DBus.ObjectManager", "InterfacesAdded");
        added << QVariant::fromValue(QDBusObjectPath(block))
              << QVariantMap{{"org.freedesktop.UDisks2.Block", QVariantMap()},
                             {"org.freedesktop.UDisks2.Filesystem", QVariantMap()}};
        // The order counts: the loop adds the mount after the third entry, so the table already
        // holds the disc when MountPoints is announced.
        const QList<QDBusMessage> burst{
            properties("/org/freedesktop/UDisks2/drives/dvd", "org.freedesktop.UDisks2.Drive",
                       {{"MediaAvailable", true}}),
            added,
            properties(block, "org.freedesktop.UDisks2.Block", {{"IdType", "udf"}}),
            properties(block, "org.freedesktop.UDisks2.Filesystem", {{"MountPoints", QStringLiteral("/media/disc")}}),
        };
        QTemporaryDir dir;
        const QByteArray target = QFile::encodeName(dir.path());
        bool mounted = false;
        for (int i = 0; i < burst.size(); ++i) {
            QVERIFY(service.send(burst[i]));
            if (i == 2) {
                // The mount: a real one wakes the mount-table watch as well.
                table << kDisc;
                // The watcher still reads table, so a real tmpfs adds only a wake-up and must not
                // appear as another volume. Without a private namespace the && stops before mount
                // is called.
                mounted = g_privateMounts && mount("jxtest", target.constData(), "tmpfs", 0, nullptr) == 0;
            }
            // Further apart than the signals of one device usually come.
            QTest::qWait(100);
        }
        // Four signals with 100 ms after each take about 400 ms, and all of it has to end in one
        // report.
        QTRY_COMPARE(changed.count(), 1);
        // Three settle periods of quiet, so that a second report still pending would show up
        // before the count is checked again.
        QTest::qWait(VolumeWatcher::kSettleMs * 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(arrived.count(), 1);
        QCOMPARE(removed.count(), 0);
        // Only a mount that succeeded is undone; the temporary folder can then be removed.
        if (mounted)
            QVERIFY(umount(target.constData()) == 0);
        QDBusConnection::disconnectFromBus("fake-udisks");
    }
};

// The namespace has to be split off before QCoreApplication is made, so main is written out
// instead of using QTEST_MAIN. Without the needed privilege unshare fails, g_privateMounts stays
// false and realMountWakesTheWatcher is skipped. Making all mounts private, recursively, keeps the
// test's mounts from spreading to the namespace it came from, so the flag is set only when both
// calls succeed.
int main(int argc, char** argv)
{
    // Before any thread exists: a process with threads cannot change its namespace.
    g_privateMounts = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QCoreApplication app(argc, argv);
    TestVolumeWatcher test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_VolumeWatcher.moc"
