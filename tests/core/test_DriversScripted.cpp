/*
 * Plays out conversions and merges in which the test, not a codec, decides when a task ends and
 * whether it failed. Each test starts a driver, sets static fields of FakeEngine to script the
 * next ending, and then either runs the event loop or holds it back. The outcome is read from
 * three places: the signals the driver sent, the states of the items, and the engine calls kept by
 * RecordingConfig. The FakeEngine fields are shared by the whole program, so they are reset before
 * each test, and the count of live handles is checked after it.
 */
#include <QtTest>

#include <QTemporaryDir>
#include <QThread>

#include "tests/core/DriverFixtures.h"
#include "tests/core/FakeEngine.h"
#include "tests/core/RecordingConfig.h"
#include "core/BqVideoConvertItem.h"
#include "core/QMultiConvertController.h"
#include "core/QNewConvertObject.h"

using namespace DriverFixtures;

// The drivers against a scripted stand-in of the codec library, for the
// orders of events real media cannot be made to give on cue.

namespace {

// Counts recorded engine calls whose name matches exactly, whatever their arguments. A count of
// Converter_Create therefore tells how many conversions were really begun.
int count(const char* call)
{
    int n = 0;
    for (const RecordingConfig::Call& c : RecordingConfig::calls())
        if (c.name == QLatin1String(call))
            ++n;
    return n;
}

// Lets the converter's worker make its report without letting the GUI
// thread handle it.
void letWorkerReport()
{
    // A plain sleep is needed here: it blocks this thread without running its event loop, so a
    // queued report stays queued. QTest::qWait would deliver the report and remove the very
    // situation under test.
    QThread::msleep(300);
}

} // namespace

class TestDriversScripted : public DriverTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failedMiddleSegmentDoesNotStopTheItem();
    void segmentEndQueuedAtStopStartsNothing();
    void titleEndQueuedAtStopStartsNothing();
    void mergeTaskFailingMidwayEndsTheMerge();

private:
    BqVideoConvertItem* splitItem(const QString& name, int parts);
};

void TestDriversScripted::initTestCase()
{
    setUpTestCase();
}

void TestDriversScripted::init()
{
    setUpTest();
    // Ending and error flags set by one test would otherwise still be in force when the next one
    // starts its driver.
    FakeEngine::reset();
}

void TestDriversScripted::cleanup()
{
    tearDownTest();
    // The drivers are locals of the test functions, so they are already destroyed here. A count
    // above zero means a handle outlived its driver.
    QCOMPARE(FakeEngine::liveHandles.load(), 0);
}

// Builds an item without probing a file, so its length has to be given by hand: 6000000
// microseconds, or 6 seconds. With 3 parts that makes segments of 2000000 each; with 1 part the
// split mode stays 0 and the item is converted whole.
BqVideoConvertItem* TestDriversScripted::splitItem(const QString& name, int parts)
{
    BqVideoConvertItem* item = unprobedItem(QStringLiteral("/media/") + name);
    item->m_nDuration = 6000000;
    Split_Info split;
    split.nSplitMode = parts > 1 ? 2 : 0;
    split.nPartCount = parts;
    item->setSplitInfo(split);
    return keep(item);
}

void TestDriversScripted::failedMiddleSegmentDoesNotStopTheItem()
{
    BqVideoConvertItem* item = splitItem(QStringLiteral("clip.mp4"), 3);
    QMultiConvertController controller;
    QList<bool> trims;
    // Each segment's script is set as the one before it ends.
    connect(&controller, &QMultiConvertController::emitConverterFinishedOneItemTrim, this,
            [&trims](BqVideoConvertItem*, bool ok) {
                // The first report makes the list size 1, so the error is switched on for the
                // second segment. The second report makes it 2, so the error is off again for the
                // third.
                trims << ok;
                FakeEngine::error = trims.size() == 1 ? 1 : 0;
            });
    QSignalSpy one(&controller, &QMultiConvertController::emitConverterFinishedOne);
    QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
    // The end flag stays on for the whole run, so a segment can finish as soon as it is started.
    FakeEngine::ended = 1;
    controller.startConvertList({item});
    QVERIFY(all.wait(10000));

    // Three segments give only two entries, because the end of the last one is reported through
    // emitConverterFinishedOne. The failed middle segment shows as false here, yet the item as a
    // whole still counts as converted.
    QCOMPARE(trims, (QList<bool>{true, false}));
    QCOMPARE(one.count(), 1);
    QCOMPARE(one.first().at(1).toBool(), true);
    QCOMPARE(item->getConvertState(), QConvertState_Converted);
    QCOMPARE(count("Converter_Create"), 3);
    // Every segment had its own range; the last one runs to the end.
    QStringList ranges;
    for (const RecordingConfig::Call& c : RecordingConfig::calls())
        if (c.name == QLatin1String("Converter_SetTimeRange"))
            ranges << c.args.join(QLatin1Char(','));
    // The second figure is a length and not an end position: the middle segment starts at 2000000
    // and lasts 2000000.
    QCOMPARE(ranges, (QStringList{"0,2000000", "2000000,2000000", "4000000,0"}));
}

void TestDriversScripted::segmentEndQueuedAtStopStartsNothing()
{
    BqVideoConvertItem* item = splitItem(QStringLiteral("clip.mp4"), 3);
    QMultiConvertController controller;
    QSignalSpy trims(&controller, &QMultiConvertController::emitConverterFinishedOneItemTrim);
    QSignalSpy one(&controller, &QMultiConvertController::emitConverterFinishedOne);
    QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
    controller.startConvertList({item});
    // The first segment ends; its report waits in the queue when Stop comes.
    FakeEngine::ended = 1;
    letWorkerReport();
    controller.stopConvert();

    // No event has been handled since the stop, so these checks prove that stopConvert sets the
    // state and reports the item before it returns.
    QCOMPARE(item->getConvertState(), QConvertState_Idle);
    QCOMPARE(one.count(), 1);
    QCOMPARE(one.first().at(1).toBool(), false);
    // Now the queued report gets its chance to be delivered. It must not count as a finished
    // segment, start the second one or change the idle state.
    QTest::qWait(500);
    QCOMPARE(trims.count(), 0);
    QCOMPARE(all.count(), 0);
    QCOMPARE(count("Converter_Create"), 1);
    QCOMPARE(item->getConvertState(), QConvertState_Idle);
}

void TestDriversScripted::titleEndQueuedAtStopStartsNothing()
{
    BqVideoConvertItem* a = splitItem(QStringLiteral("a.mp4"), 1);
    BqVideoConvertItem* b = splitItem(QStringLiteral("b.mp4"), 1);
    QNewConvertObject driver;
    QStringList names;
    connect(&driver, &QNewConvertObject::emitConvertedFinished, this,
            [&names](bool ok) { names << (ok ? "title ok" : "title failed"); });
    connect(&driver, &QNewConvertObject::emitStopConverter, this, [&names] { names << "stop"; });
    connect(&driver, &QNewConvertObject::emitConvertTotalFinished, this, [&names] { names << "total"; });
    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b});
    // From here to the stop no event loop runs, so the end of the first title cannot be handled
    // before OnStopConvert.
    driver.OnStartToConvert();
    FakeEngine::ended = 1;
    letWorkerReport();
    driver.OnStopConvert();
    QTest::qWait(500);

    // The stopped title is reported as failed although the engine had already ended it. There is
    // no "title ok" and no "total", and b is never begun.
    QCOMPARE(names, (QStringList{"title failed", "stop"}));
    QCOMPARE(a->getConvertState(), QConvertState_Idle);
    QCOMPARE(b->getConvertState(), QConvertState_Idle);
    QCOMPARE(count("Converter_Create"), 1);
}

void TestDriversScripted::mergeTaskFailingMidwayEndsTheMerge()
{
    BqVideoConvertItem* a = splitItem(QStringLiteral("a.mp4"), 1);
    BqVideoConvertItem* b = splitItem(QStringLiteral("b.mp4"), 1);
    BqVideoConvertItem* c = splitItem(QStringLiteral("c.mp4"), 1);
    // The stand-in writes nothing: a file stands for the partial output.
    const QString target = m_out + QStringLiteral("merged.mp4");
    {
        // The inner scope closes the file before the merge starts, so the bytes are on disk and no
        // handle is left open on the target.
        QFile partial(target);
        QVERIFY(partial.open(QIODevice::WriteOnly));
        partial.write("partial");
    }
    QNewConvertObject driver;
    QStringList names;
    connect(&driver, &QNewConvertObject::emitMergerFinished, this,
            [&names](bool ok) { names << (ok ? "merged" : "merge failed"); });
    connect(&driver, &QNewConvertObject::emitStopConverter, this, [&names] { names << "stop"; });
    connect(&driver, &QNewConvertObject::emitMergerTotalFinished, this, [&names] { names << "merge total"; });
    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b, c});
    driver.setMergerOptputPath(target);
    driver.OnStartToMerger();

    FakeEngine::mergeEnded = 1;
    QTRY_VERIFY_WITH_TIMEOUT(names.contains("merged"), 10000);
    // The second task has been added; it now fails halfway.
    FakeEngine::mergeTotal = 100;
    FakeEngine::mergePosition = 50;
    // The error is set before the end flag, so a poll that falls between the two lines does not
    // see a clean end.
    FakeEngine::mergeError = 1;
    FakeEngine::mergeEnded = 1;
    QTRY_VERIFY_WITH_TIMEOUT(names.contains("merge failed"), 10000);
    // Gives a late signal, such as a wrong "merge total", time to arrive before the list is
    // compared.
    QTest::qWait(300);

    QCOMPARE(names, (QStringList{"merged", "stop", "merge failed"}));
    QCOMPARE(a->getConvertState(), QConvertState_Converted);
    QCOMPARE(b->getConvertState(), QConvertState_Failed);
    QCOMPARE(c->getConvertState(), QConvertState_Idle);
    // Tasks are added one by one as the previous one ends, so the failure of b means c is never
    // handed to the engine.
    QCOMPARE(count("Merger_AddTask"), 2);
    // The output is opened once, before the first task.
    QCOMPARE(count("Merger_Open"), 1);
    QVERIFY(!QFile::exists(target));
    // Once the merger is closed its handle must not be asked for progress again.
    QCOMPARE(FakeEngine::pollsAfterClose.load(), 0);
}

QTEST_GUILESS_MAIN(TestDriversScripted)
#include "test_DriversScripted.moc"
