/*
 * Creates one shared object on first request and passes the volume watcher's arrival, removal and
 * change signals on through its base class. Whichever thread asks first, the object and its
 * watcher end up on the GUI thread when an application exists.
 */
#include "app/QBaseEvent.h"

#include "platform/desktop/VolumeWatcher.h"

#include <QCoreApplication>
#include <QThread>

QBaseEvent* QBaseEvent::instance = nullptr;
QMutex QBaseEvent::mutex;

QBaseEvent* QBaseEvent::getInstance()
{
    // The pointer is read without the lock only once it is set for good.
    static QAtomicPointer<QBaseEvent> published;
    if (QBaseEvent* ready = published.loadAcquire())
        return ready;
    QMutexLocker lock(&mutex);
    // Checked again under the lock, since another thread may have created the object while this
    // one waited.
    if (!instance) {
        instance = new QBaseEvent(nullptr);
        published.storeRelease(instance);
    }
    return instance;
}

QBaseEvent::QBaseEvent(QObject* parent)
    : QSignalsObject(parent)
    , m_watcher(new VolumeWatcher(this))
{
    connect(m_watcher, &VolumeWatcher::volumeArrived, this, &QSignalsObject::sendVolumeArrived);
    connect(m_watcher, &VolumeWatcher::volumeRemoved, this, &QSignalsObject::sendVolumeRemoved);
    connect(m_watcher, &VolumeWatcher::volumeChanged, this, &QSignalsObject::sendVolumeChanged);
    // The notifications belong on the GUI thread, whoever asked first.
    QThread* gui = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    if (gui && QThread::currentThread() != gui) {
        // The watcher is a child, so it moves along; its start is queued to run in the GUI
        // thread's event loop, not here.
        moveToThread(gui);
        QMetaObject::invokeMethod(
            m_watcher, [watcher = m_watcher] { watcher->start(); }, Qt::QueuedConnection);
    } else {
        m_watcher->start();
    }
}

QBaseEvent::~QBaseEvent() = default;

// Returning false lets every native event continue to Qt's normal handling.
bool QBaseEvent::nativeEventFilter(const QByteArray&, void*, long*)
{
    return false;
}
