// The process-wide volume notifier: one object whoever asks first, the
// native filter lets everything through, a changed volume table reaches the
// GUI thread as one emitVolumeChanged().
#include "app/QBaseEvent.h"
#include "app/QBaseEventObject.h"
#include "platform/desktop/VolumeWatcher.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>

// Checks the process-wide notifier and the small objects around it. QtTest runs the slots in
// declaration order, so the first can still find no instance, and the middle ones share the object
// it made together with its VolumeWatcher. Volume changes are simulated by giving the watcher a
// table kept in the test and calling rescan(), then counting what the notifier emits. The last two
// slots build objects of their own and leave the shared one alone.
class TestQBaseEvent : public QObject
{
    Q_OBJECT

private slots:
    // First, before anything else has made the object.
    void oneObjectFromTwoThreads()
    {
        // Read directly, because getInstance() would create the object being checked for.
        QVERIFY(!QBaseEvent::instance);
        QSemaphore go;
        QBaseEvent* fromWorker = nullptr;
        QThread* worker = QThread::create([&] {
            // Holds the worker until its thread really runs, so both getInstance() calls come
            // close together and either may be first.
            go.acquire();
            fromWorker = QBaseEvent::getInstance();
        });
        worker->start();
        go.release();
        QBaseEvent* fromGui = QBaseEvent::getInstance();
        // Joining the worker makes fromWorker ready to read. No events are processed during the
        // wait, so a getInstance() that needed the GUI event loop would time out here.
        QVERIFY(worker->wait(5000));
        delete worker;
        QVERIFY(fromGui);
        QCOMPARE(fromWorker, fromGui);
        QCOMPARE(QBaseEvent::getInstance(), fromGui);
        // Whoever made it, it lives and reports on the GUI thread.
        QCOMPARE(fromGui->thread(), QCoreApplication::instance()->thread());
        QCOMPARE(fromGui->volumeWatcher()->thread(), QCoreApplication::instance()->thread());
    }

    void filtersNothing()
    {
        // A marker value: the filter must return false and also leave the result untouched.
        long result = 77;
        QVERIFY(!QBaseEvent::getInstance()->nativeEventFilter("xcb_generic_event_t", nullptr, &result));
        QCOMPARE(result, 77L);
    }

    // No bus here: the mount-table watch stands alone.
    void startsWithoutABus()
    {
        VolumeWatcher* watcher = QBaseEvent::getInstance()->volumeWatcher();
        QTRY_VERIFY(watcher->isWatchingMountTable());
        QVERIFY(!watcher->isWatchingUDisks());
    }

    void changedTableGivesOneVolumeChanged()
    {
        QBaseEvent* event = QBaseEvent::getInstance();
        VolumeWatcher* watcher = event->volumeWatcher();
        // Tab-separated fields, the last one empty here; "\text4" is a tab followed by ext4.
        QStringList table{"/\t/dev/sda1\text4\t"};
        // The lambda reads the local list by reference, so each edit below is seen at the next
        // rescan().
        watcher->setTableSource([&table] { return table; });
        QThread* seenOn = nullptr;
        int changed = 0;
        connect(event, &QSignalsObject::emitVolumeChanged, this, [&] {
            ++changed;
            seenOn = QThread::currentThread();
        });
        QSignalSpy arrived(event, &QSignalsObject::emitVolumeArrived);
        QSignalSpy removed(event, &QSignalsObject::emitVolumeRemoved);

        table << "/media/disc\t/dev/sr0\tudf\tDISC";
        QVERIFY(watcher->rescan());
        QCOMPARE(changed, 1);
        QCOMPARE(arrived.count(), 1);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(seenOn, QCoreApplication::instance()->thread());

        // Same table again: rescan() returns false and the count stays at 1.
        QVERIFY(!watcher->rescan());
        QCOMPARE(changed, 1);

        table.removeLast();
        QVERIFY(watcher->rescan());
        QCOMPARE(changed, 2);
        QCOMPARE(removed.count(), 1);
        // Drops the lambda before the list it refers to goes out of scope.
        watcher->setTableSource(nullptr);
    }

    void sendFunctionsEmit()
    {
        QSignalsObject object;
        QSignalSpy arrived(&object, &QSignalsObject::emitVolumeArrived);
        QSignalSpy removed(&object, &QSignalsObject::emitVolumeRemoved);
        QSignalSpy changed(&object, &QSignalsObject::emitVolumeChanged);
        QSignalSpy paths(&object, &QSignalsObject::emitDrapPath);
        object.sendVolumeArrived();
        object.sendVolumeRemoved();
        object.sendVolumeChanged();
        object.sendDrapPath({"/a", "/b"});
        QCOMPARE(arrived.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(paths.count(), 1);
        QCOMPARE(paths.first().first().toStringList(), QStringList({"/a", "/b"}));
    }

    void eventObjectTakesDrops()
    {
        QWidget widget;
        QBaseEventObject object(&widget);
        QVERIFY(widget.acceptDrops());
        QVERIFY(object.signalsObject());
        QCOMPARE(object.signalsObject()->parent(), &widget);
        QCOMPARE(object.widget(), &widget);
    }
};

QTEST_MAIN(TestQBaseEvent)
#include "test_QBaseEvent.moc"
