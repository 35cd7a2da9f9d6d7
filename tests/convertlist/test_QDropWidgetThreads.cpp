// The import worker under load and torn down mid-run; also run under the
// thread and address sanitizers.
#include "tests/convertlist/DropWidgetProbe.h"
#include "tests/convertlist/ImportRecorder.h"

#include "tests/TestMedia.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestQDropWidgetThreads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_files;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (int i = 0; i < 50; ++i) {
            const QString path = m_dir.path() + QStringLiteral("/clip%1.mp4").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(QFile::copy(TestMedia::fixture("tiny.mp4"), path));
            m_files << path;
        }
    }

    void cleanup() { BqVideoConvertManager::getConvertManagerObject()->ClearItems(); }

    // Fifty files while the GUI thread reads the list as the rows do.
    void fiftyFiles()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();
        int reads = 0;
        QTimer reader;
        connect(&reader, &QTimer::timeout, [&] {
            for (BqVideoConvertItem* item : manager->GetItemList())
                reads += item->Index() >= 0;
        });
        reader.start(1);
        widget.StartTraversalThread({m_dir.path()});
        QVERIFY(QTest::qWaitFor([&] { return recorder.finished > 0; }, 240000));
        reader.stop();

        QStringList names = recorder.itemNames();
        QCOMPARE(names.size(), 50);
        names.sort();
        for (int i = 0; i < 50; ++i)
            QCOMPARE(names[i], QStringLiteral("clip%1.mp4").arg(i, 2, 10, QLatin1Char('0')));
        QCOMPARE(manager->GetItemCount(), 50);
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(manager->GetItem(i)->Index(), i);
            // Items are handed to the GUI thread, where the rows use them.
            QCOMPARE(manager->GetItem(i)->thread(), QThread::currentThread());
        }
        double last = -1;
        for (const ImportEvent& e : recorder.events) {
            if (e.kind == ImportEvent::State) {
                QVERIFY(e.state.progress >= last);
                last = e.state.progress;
            }
        }
        QCOMPARE(last, 100.0);
    }

    // Destroying the widget during a run stops and joins the worker before
    // the members it reads go.
    void destroyedMidRun_data()
    {
        QTest::addColumn<int>("waitItems");
        QTest::newRow("while searching") << 0;
        QTest::newRow("while importing") << 3;
    }
    void destroyedMidRun()
    {
        QFETCH(int, waitItems);
        auto* widget = new DropWidgetProbe;
        auto* recorder = new ImportRecorder(widget);
        widget->StartTraversalThread({m_dir.path(), TestMedia::fixture("dvd")});
        if (waitItems)
            QVERIFY(QTest::qWaitFor([&] { return recorder->countOf(ImportEvent::Item) >= waitItems; }, 60000));
        delete widget;
        // What the worker queued before it left still arrives, and its items
        // are alive (the recorder reads them); the end of the run never does.
        QTest::qWait(200);
        QCOMPARE(recorder->finished, 0);
        const int items = recorder->countOf(ImportEvent::Item);
        QVERIFY(items >= waitItems && items < 52);
        QCOMPARE(BqVideoConvertManager::getConvertManagerObject()->GetItemCount(), items);
        delete recorder;
    }
};

QTEST_MAIN(TestQDropWidgetThreads)
#include "test_QDropWidgetThreads.moc"
