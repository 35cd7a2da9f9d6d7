#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <functional>

class QDBusMessage;
class QFile;
class QSocketNotifier;
class QTimer;

// Tells when the mounted volumes change. The kernel wakes the mount-table
// file when a mount comes or goes; each wake-up lists the volumes again and
// compares them with the last list. udisks2, when a system bus answers, adds
// the media changes that mount nothing (a disc put into a drive). One
// insertion stirs both (media, partitions, filesystem, then the mount), so
// wake-ups are let settle briefly and give one report. Signals come on the
// thread the watcher lives in and carry nothing: a receiver lists the
// volumes itself.
class VolumeWatcher : public QObject
{
    Q_OBJECT
public:
    // One line per mounted volume; two lists differ when a volume came,
    // went, or was mounted again differently.
    using TableSource = std::function<QStringList()>;

    explicit VolumeWatcher(QObject* parent = nullptr);
    ~VolumeWatcher() override;

    // The volumes as QStorageInfo lists them.
    static QStringList mountedVolumes();

    // Replaces where the table comes from (tests); takes the new table as
    // the last one seen.
    void setTableSource(TableSource source);
    QStringList lastTable() const { return m_table; }

    bool isWatchingMountTable() const { return m_notifier != nullptr; }
    bool isWatchingUDisks() const { return m_udisks; }

    // Quiet time after the last wake-up before the volumes are listed, and
    // the longest a stream of wake-ups can put the report off.
    static constexpr int kSettleMs = 300;
    static constexpr int kSettleCapMs = 2000;

public slots:
    // Starts both watches; a second call does nothing.
    void start(const QString& mountTable = QStringLiteral("/proc/self/mountinfo"));
    // Lists the volumes now and reports what changed; true when anything did.
    bool rescan();

signals:
    void volumeArrived();
    void volumeRemoved();
    void volumeChanged();

private slots:
    void onMountTableWoke();
    void onUDisksSignal(const QDBusMessage& message);
    void onSettled();

private:
    void watchUDisks();
    void settleLater();

    TableSource m_source;
    QStringList m_table;
    QFile* m_mountTable = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_settle = nullptr;
    QElapsedTimer m_settleAge;
    bool m_mediaSignalled = false;
    bool m_started = false;
    bool m_udisks = false;
};
