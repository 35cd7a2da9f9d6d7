/*
 * Drives ConverterRun against a scripted engine, so no media is needed, and checks which library
 * calls it makes, in what order, and which reports reach the driver. The callback runs on the
 * converter's thread and only posts to the receiver, so a report counts once the test thread
 * processes its events. The engine's state is global: init resets it before each test and cleanup
 * checks that no handle is left.
 */
#include <QtTest>

#include <QThread>

#include "tests/core/FakeEngine.h"
#include "tests/core/RecordingConfig.h"
#include "core/CAVEncodeParam.h"
#include "core/ConverterRun.h"

// The run helper against the scripted stand-in of the codec library.

namespace {

// A driver's side: the converter's thread posts each report to it.
class Reports : public QObject
{
public:
    // Changed only by the posted calls, on the receiver's own thread, so it needs no lock.
    QList<convertState> states;

    static void callback(unsigned int, void* user, convertState state)
    {
        auto* self = static_cast<Reports*>(user);
        QMetaObject::invokeMethod(
            self, [self, state] { self->states << state; }, Qt::QueuedConnection);
    }
};

int count(const char* call)
{
    int n = 0;
    for (const RecordingConfig::Call& c : RecordingConfig::calls())
        if (c.name == QLatin1String(call))
            ++n;
    return n;
}

CAVEncodeParam mp4Param()
{
    CAVEncodeParam param;
    param.setFormat("mp4");
    return param;
}

} // namespace

class TestConverterRun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reportsQueuedAtTheEndOfARunAreDropped_data();
    void reportsQueuedAtTheEndOfARunAreDropped();
    void aNewStartReplacesTheConverter();
    void mergeTasksGoToOneMerger();
    void stoppingNothingIsHarmless();
};

void TestConverterRun::init()
{
    FakeEngine::reset();
}

void TestConverterRun::cleanup()
{
    // Runs after the test function has returned and its ConverterRun is gone, so a run never
    // stopped explicitly must be released by the destructor.
    QCOMPARE(FakeEngine::liveHandles.load(), 0);
}

void TestConverterRun::reportsQueuedAtTheEndOfARunAreDropped_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("left running") << false;
    QTest::newRow("stopped") << true;
}

void TestConverterRun::reportsQueuedAtTheEndOfARunAreDropped()
{
    QFETCH(bool, stop);
    Reports reports;
    // Declared after reports and thus destroyed before it, so the receiver outlives the run that
    // reports to it.
    ConverterRun run(&reports);
    FakeEngine::ended = 1;
    QVERIFY(run.startConvert("/media/a.mp4", "/out/a.mp4", mp4Param(), Reports::callback, false));
    QVERIFY(run.hasConverter());
    QVERIFY(!run.isMerging());
    // The worker reports its end while the driver's thread is busy.
    QThread::msleep(300);
    if (stop) {
        run.stop();
        QVERIFY(!run.hasConverter());
    }
    // Delivers what was queued during the sleep. After a stop nothing may come through, although
    // the reports were posted before it.
    QCoreApplication::processEvents();
    if (stop)
        QVERIFY(reports.states.isEmpty());
    else
        QCOMPARE(reports.states.last(), convertState_Finished);
}

void TestConverterRun::aNewStartReplacesTheConverter()
{
    Reports reports;
    ConverterRun run(&reports);
    QVERIFY(run.startConvert("/media/a.mp4", "/out/a.mp4", mp4Param(), Reports::callback, false));
    QVERIFY(run.startConvert("/media/b.mp4", "/out/b.mp4", mp4Param(), Reports::callback, false));
    // One converter at a time: the first one is gone before the second is made.
    QStringList order;
    for (const RecordingConfig::Call& c : RecordingConfig::calls())
        if (c.name == QLatin1String("Converter_Create") || c.name == QLatin1String("Converter_Release"))
            order << c.name;
    // Making the second converter before releasing the first would give Create, Create, Release.
    QCOMPARE(order.mid(0, 3), (QStringList{"Converter_Create", "Converter_Release", "Converter_Create"}));
    run.stop();
}

void TestConverterRun::mergeTasksGoToOneMerger()
{
    Reports reports;
    ConverterRun run(&reports);
    // No task before the output is open.
    QVERIFY(!run.addMergerTask("/media/a.mp4", mp4Param(), Reports::callback));
    QVERIFY(run.startMerger("/out/merged.mp4", mp4Param()));
    QVERIFY(run.isMerging());
    QVERIFY(run.addMergerTask("/media/a.mp4", mp4Param(), Reports::callback));
    FakeEngine::mergeEnded = 1;
    // Runs the event loop while it waits, which the queued reports need. On an empty list the
    // index is -1, and value() then returns a default state where at() would assert.
    QTRY_COMPARE_WITH_TIMEOUT(reports.states.value(reports.states.size() - 1), convertState_Finished, 10000);
    // Cleared so that the second task does not find its end already scripted when finishMerge is
    // called.
    FakeEngine::mergeEnded = 0;
    QVERIFY(run.addMergerTask("/media/b.mp4", mp4Param(), Reports::callback));
    run.finishMerge();
    QVERIFY(!run.isMerging());
    // Two tasks share one merger and one open output.
    QCOMPARE(count("Merger_Create"), 1);
    QCOMPARE(count("Merger_Open"), 1);
    QCOMPARE(count("Merger_AddTask"), 2);
    // The merger must not be polled once it has been closed.
    QCOMPARE(FakeEngine::pollsAfterClose.load(), 0);
}

void TestConverterRun::stoppingNothingIsHarmless()
{
    Reports reports;
    ConverterRun run(&reports);
    // Both calls have to accept a run that never started, without creating a converter on the way.
    run.stop();
    run.finishMerge();
    QVERIFY(!run.hasConverter());
    QCOMPARE(count("Converter_Create"), 0);
}

QTEST_GUILESS_MAIN(TestConverterRun)
#include "test_ConverterRun.moc"
