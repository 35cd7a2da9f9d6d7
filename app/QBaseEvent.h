#pragma once

#include "app/QSignalsObject.h"

#include <QAbstractNativeEventFilter>
#include <QMutex>
#include <QReadWriteLock>

class VolumeWatcher;

// The process-wide volume notifier, also installed as the application's
// native event filter (it lets every event pass). Created on first use,
// never destroyed.
class QBaseEvent : public QSignalsObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static QBaseEvent* getInstance();

    explicit QBaseEvent(QObject* parent = nullptr);
    ~QBaseEvent() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // The source of the notifications; tests feed it their own table.
    VolumeWatcher* volumeWatcher() const { return m_watcher; }

    static QBaseEvent* instance;
    static QMutex mutex;

private:
    QReadWriteLock m_lock{QReadWriteLock::NonRecursive};
    VolumeWatcher* m_watcher = nullptr;
};
