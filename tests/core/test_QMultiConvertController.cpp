/*
 * Runs the parallel driver and its single worker class on real clips and checks the order of
 * states, the progress figures, the files left behind and what a stop or a destruction does.
 * QMultiConvertController shares a list of items among workers, two at a time in these tests, and
 * passes their reports on as signals. Most checks rest on the order of those signals, which
 * StateLog and signal spies record. Some tests look at the state right after a call, before the
 * event loop runs, to prove that the call itself did the work; others wait to show that nothing
 * more follows.
 */
#include <QtTest>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "tests/core/DriverFixtures.h"
#include "tests/MediaProbe.h"
#include "core/BqVideoConvertItem.h"
#include "core/QMultiConvertController.h"
#include "core/QMultiConvertItem.h"

using namespace DriverFixtures;

// The parallel driver on short real clips through the real engine.

namespace {

// An item together with the state it had when the signal came, since the item itself only knows
// its present state.
typedef QPair<BqVideoConvertItem*, QConvertState> StateChange;

// Every state change in the order the controller reports them.
class StateLog : public QObject
{
public:
    explicit StateLog(QMultiConvertController* c)
    {
        // The log and the controller live in the same thread, so the lambda runs inside the emit
        // and reads the state before it can change again.
        connect(c, &QMultiConvertController::emitConvertStateChanged, this,
                [this](BqVideoConvertItem* item) { changes.append(qMakePair(item, item->getConvertState())); });
    }
    QList<StateChange> changes;
    // Gives the position of the first match, or -1 if the item never reached that state.
    int indexOf(BqVideoConvertItem* item, QConvertState state) const { return changes.indexOf(qMakePair(item, state)); }
};

} // namespace

class TestQMultiConvertController : public DriverTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void threeItemsTwoAtOnce();
    void splitItemReportsEverySegment();
    void segmentProgress_data();
    void segmentProgress();
    void analysingOffsetRisesToTwenty();
    void failedItemIsRemovedAndRunEnds();
    void stopReturnsEverythingToIdle_data();
    void stopReturnsEverythingToIdle();
    void destroyedWhileConvertingRemovesOutputs();

private:
};

void TestQMultiConvertController::initTestCase()
{
    setUpTestCase();
}

void TestQMultiConvertController::init()
{
    setUpTest();
}

void TestQMultiConvertController::cleanup()
{
    tearDownTest();
}

void TestQMultiConvertController::threeItemsTwoAtOnce()
{
    BqVideoConvertItem* a = item("small.mp4");
    BqVideoConvertItem* b = item("clip.mp4");
    BqVideoConvertItem* c = item("tiny.mp4");
    QVERIFY(a && b && c);

    QMultiConvertController controller;
    StateLog log(&controller);
    QSignalSpy started(&controller, &QMultiConvertController::emitStartConverter);
    QSignalSpy stopped(&controller, &QMultiConvertController::emitStopConverter);
    QSignalSpy one(&controller, &QMultiConvertController::emitConverterFinishedOne);
    QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
    QSignalSpy sum(&controller, &QMultiConvertController::emitSumProgress);
    // Keeps the figures apart by item, because two conversions run together and their reports mix.
    QMap<BqVideoConvertItem*, QList<int>> progress;
    connect(&controller, &QMultiConvertController::emitOneProgress, this,
            [&progress](BqVideoConvertItem* i, int p) { progress[i].append(p); });

    controller.startConvertList({a, b, c});
    // Up to the wait below no event is handled, so these checks see just what startConvertList did
    // by itself.
    QCOMPARE(started.count(), 1);
    // Waiting, waiting, waiting, then the first two converting together.
    QCOMPARE(log.changes.mid(0, 5),
             (QList<StateChange>{{a, QConvertState_Waiting},
                                 {b, QConvertState_Waiting},
                                 {c, QConvertState_Waiting},
                                 {a, QConvertState_Converting},
                                 {b, QConvertState_Converting}}));
    // Only two items are taken at once, so the third is still waiting.
    QCOMPARE(c->getConvertState(), QConvertState_Waiting);
    // Two items are converting here and none has ended, yet the count reads 1 of 3.
    QCOMPARE(controller.getConverterCount(), QStringLiteral("1/3"));

    QVERIFY(all.wait(120000));
    QCOMPARE(all.count(), 1);
    QCOMPARE(one.count(), 3);
    for (const QList<QVariant>& args : one)
        QCOMPARE(args.at(1).toBool(), true);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(sum.last().at(0).toInt(), 100);

    // The short clip ends first and its worker takes the third item at once.
    const int firstEnd = log.indexOf(a, QConvertState_Converted);
    // A missing entry would give -1, and the comparison with b's position below could then hold
    // for no good reason.
    QVERIFY(firstEnd >= 0);
    QVERIFY(firstEnd < log.indexOf(b, QConvertState_Converted));
    // The very next state change after the end of a has to be the start of c, with nothing from b
    // in between.
    QCOMPARE(log.indexOf(c, QConvertState_Converting), firstEnd + 1);

    for (BqVideoConvertItem* i : {a, b, c}) {
        QCOMPARE(i->getConvertState(), QConvertState_Converted);
        const QList<int> values = progress.value(i);
        // QList::last must not be called on an empty list, so this check has to come first.
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last(), 100);
        // The progress of an item may stand still but must not fall back.
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        const QJsonObject probe = MediaProbe::probe(i->getOutputPath());
        QCOMPARE(MediaProbe::codecs(probe), (QStringList{"h264", "aac"}));
        // The item's duration is in microseconds and the probe's in seconds, hence the division.
        QVERIFY2(qAbs(MediaProbe::duration(probe) - double(i->m_nDuration) / 1e6) < 0.3,
                 qPrintable(i->getOutputPath()));
    }
}

void TestQMultiConvertController::splitItemReportsEverySegment()
{
    BqVideoConvertItem* clip = item("clip.mp4");
    QVERIFY(clip);
    Split_Info split;
    split.nSplitMode = 2;
    split.nPartCount = 3;
    clip->setSplitInfo(split);
    // Mode 2 with a part count of 3 gives three segments; the expected numbers below rest on this.
    QCOMPARE(clip->splitCount(), 3);

    QMultiConvertController controller;
    QSignalSpy trims(&controller, &QMultiConvertController::emitConverterFinishedOneItemTrim);
    QSignalSpy one(&controller, &QMultiConvertController::emitConverterFinishedOne);
    QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
    QList<int> progress;
    connect(&controller, &QMultiConvertController::emitOneProgress, this,
            [&progress](BqVideoConvertItem*, int p) { progress.append(p); });

    controller.startConvertList({clip});
    QVERIFY(all.wait(120000));
    // The first two segments are reported as trims, the third through emitConverterFinishedOne as
    // the end of the whole item.
    QCOMPARE(trims.count(), 2);
    for (const QList<QVariant>& args : trims)
        QCOMPARE(args.at(1).toBool(), true);
    QCOMPARE(one.count(), 1);
    QCOMPARE(one.first().at(1).toBool(), true);
    QCOMPARE(progress.last(), 100);
    // Three equal spans, each starting where the last one ended.
    QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    // The first of three segments ends at a third of the whole, which shows as 33 or 34 depending
    // on rounding.
    QVERIFY(progress.contains(33) || progress.contains(34));

    const QStringList outputs = mediaFiles(m_out);
    QCOMPARE(outputs.size(), 3);
    for (const QString& path : outputs) {
        const double seconds = MediaProbe::duration(MediaProbe::probe(path));
        // The clip lasts about 5 seconds, so each part should come to about 1.67. The tolerance is
        // wider than elsewhere in this test class because a cut need not fall on a frame border.
        QVERIFY2(qAbs(seconds - 5.0 / 3) < 0.35, qPrintable(QStringLiteral("%1: %2").arg(path).arg(seconds)));
    }
}

void TestQMultiConvertController::segmentProgress_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("expected");
    QTest::newRow("one segment") << 1 << 0 << 37 << 37;
    // The figures follow (index * 100 + percent) / segments, rounded down: 50 / 3 gives 16, 150 /
    // 3 gives 50 and 250 / 3 gives 83.
    QTest::newRow("first of three at 50") << 3 << 0 << 50 << 16;
    QTest::newRow("second of three at 50") << 3 << 1 << 50 << 50;
    QTest::newRow("third of three at 50") << 3 << 2 << 50 << 83;
    // 299 / 3 is 99.67 and must show as 99, so that 100 does not appear before the item has ended.
    QTest::newRow("third of three at 99") << 3 << 2 << 99 << 99;
    // 600 / 6 gives 100 exactly. Rounding each segment's share first would give 6 * 16 = 96 and
    // never reach the end.
    QTest::newRow("end of the last of six") << 6 << 5 << 100 << 100;
}

void TestQMultiConvertController::segmentProgress()
{
    QFETCH(int, segments);
    QFETCH(int, index);
    QFETCH(int, percent);
    QFETCH(int, expected);

    // A source that never opens: the worker stays busy until its report of
    // the failure is handled, which the test never lets happen.
    BqVideoConvertItem* i = unprobedItem(m_dir.filePath(QStringLiteral("absent.mp4")));
    m_items.append(i);
    i->m_nDuration = 6000000;
    Split_Info split;
    // A single segment is set up as an item that is not split, so its percentage goes through
    // unchanged.
    split.nSplitMode = segments > 1 ? 2 : 0;
    split.nPartCount = segments;
    i->setSplitInfo(split);

    QMultiConvertItem worker;
    QSignalSpy progress(&worker, &QMultiConvertItem::emitProgress);
    worker.startConvertItem(i);
    QVERIFY(worker.isBusy());
    // Jumps straight to the wanted segment instead of converting the ones before it.
    i->m_nCurSplitIndex = index;
    worker.updateConvertProgress(percent, convertState_Converting);
    // One update must give one signal. More would mean that another source of progress was running
    // alongside the direct call.
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.first().at(1).toInt(), expected);
    // Stops the worker while its failure report is still unhandled; it has to be free again as
    // soon as the call returns.
    worker.stopConverter();
    QVERIFY(!worker.isBusy());
}

void TestQMultiConvertController::analysingOffsetRisesToTwenty()
{
    BqVideoConvertItem* i = unprobedItem(m_dir.filePath(QStringLiteral("absent.mp4")));
    m_items.append(i);
    QMultiConvertItem worker;
    QSignalSpy progress(&worker, &QMultiConvertItem::emitProgress);
    worker.startConvertItem(i);
    // Calls the timer's slot directly, so the result does not depend on real time. There are 25
    // ticks, five more than the offset can use.
    for (int tick = 0; tick < 25; ++tick)
        worker.analySisProTimer();
    QList<int> values;
    for (const QList<QVariant>& args : progress)
        values << args.at(1).toInt();
    QList<int> expected;
    for (int k = 1; k <= 20; ++k)
        expected << k;
    // Twenty values for 25 ticks: once the offset has reached 20, further ticks send no signal.
    QCOMPARE(values, expected);
    // What the analysis showed stays; the conversion fills the rest.
    worker.updateConvertProgress(50, convertState_Converting);
    // The offset of 20 stays and the conversion is scaled to the remaining 80, so 50 percent shows
    // as 20 + 40 = 60.
    QCOMPARE(progress.last().at(1).toInt(), 60);
    worker.updateConvertProgress(100, convertState_Converting);
    // 20 + 80 makes exactly 100, so the offset cannot push the figure past the end.
    QCOMPARE(progress.last().at(1).toInt(), 100);
    worker.stopConverter();
}

void TestQMultiConvertController::failedItemIsRemovedAndRunEnds()
{
    // Not media at all: the probe fails, so the item is made by hand.
    BqVideoConvertItem* bad = unprobedItem(fixture(QStringLiteral("notmedia.mp4")));
    m_items.append(bad);
    BqVideoConvertItem* good = item("tiny.mp4");
    QVERIFY(good);

    QMultiConvertController controller;
    QSignalSpy one(&controller, &QMultiConvertController::emitConverterFinishedOne);
    QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
    controller.startConvertList({bad, good});
    QVERIFY(all.wait(120000));

    QCOMPARE(one.count(), 2);
    // The two items run side by side and may end in either order, so the results are looked up by
    // item and not by position.
    QMap<BqVideoConvertItem*, bool> results;
    for (const QList<QVariant>& args : one)
        results[args.at(0).value<BqVideoConvertItem*>()] = args.at(1).toBool();
    // Each default is the opposite of the expected value, so an item that was never reported fails
    // the check.
    QCOMPARE(results.value(bad, true), false);
    QCOMPARE(results.value(good, false), true);
    QCOMPARE(bad->getConvertState(), QConvertState_Failed);
    QCOMPARE(good->getConvertState(), QConvertState_Converted);
    // The failed item did get an output path. Without this check the next one would also pass for
    // an empty path, as no such file exists.
    QVERIFY(!bad->getOutputPath().isEmpty());
    QVERIFY(!QFile::exists(bad->getOutputPath()));
    QCOMPARE(mediaFiles(m_out), QStringList{good->getOutputPath()});
}

void TestQMultiConvertController::stopReturnsEverythingToIdle_data()
{
    QTest::addColumn<bool>("oneWaiting");
    QTest::newRow("two converting, one waiting") << true;
    // Every item ends by its stop: the run must still not count as complete.
    QTest::newRow("two converting, none waiting") << false;
}

void TestQMultiConvertController::stopReturnsEverythingToIdle()
{
    QFETCH(bool, oneWaiting);
    // Both items use the same source, so their conversions take about equally long and must still
    // write to different outputs.
    BqVideoConvertItem* a = item("hd720.mp4");
    BqVideoConvertItem* b = item("hd720.mp4");
    BqVideoConvertItem* c = item("small.mp4");
    QVERIFY(a && b && c);
    QList<BqVideoConvertItem*> list{a, b};
    if (oneWaiting)
        list << c;

    QMultiConvertController controller;
    StateLog log(&controller);
    QSignalSpy stopped(&controller, &QMultiConvertController::emitStopConverter);
    QSignalSpy one(&controller, &QMultiConvertController::emitConverterFinishedOne);
    QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
    // Holds the items that have shown progress above 0, which proves that both conversions are
    // really under way before the stop.
    QSet<BqVideoConvertItem*> moving;
    connect(&controller, &QMultiConvertController::emitOneProgress, this, [&moving](BqVideoConvertItem* i, int p) {
        if (p > 0)
            moving.insert(i);
    });

    controller.startConvertList(list);
    QTRY_VERIFY_WITH_TIMEOUT(moving.contains(a) && moving.contains(b), 60000);
    // The output has to be there before the stop, or its absence afterwards would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(a->getOutputPath()), 60000);
    // Marks the end of the log before the stop, so that the later check looks only at changes that
    // came after it.
    const int before = log.changes.size();

    controller.stopConvert();
    // Checked with no event loop in between: stopConvert has to put waiting and converting items
    // back to idle before it returns.
    for (BqVideoConvertItem* i : list)
        QCOMPARE(i->getConvertState(), QConvertState_Idle);
    QCOMPARE(stopped.count(), 1);
    // The two that were converting report their end as not converted.
    QCOMPARE(one.count(), 2);
    // An item that was still waiting sends no such report, so the count is two in both rows.
    for (const QList<QVariant>& args : one)
        QCOMPARE(args.at(1).toBool(), false);
    QVERIFY(!QFile::exists(a->getOutputPath()));
    QVERIFY(!QFile::exists(b->getOutputPath()));

    // Nothing the stopped converters still had to say starts anything.
    QTest::qWait(1500);
    // The item ends caused by the stop must not add up to a finished run, even in the row where no
    // item was left waiting.
    QCOMPARE(all.count(), 0);
    for (int k = before; k < log.changes.size(); ++k)
        QVERIFY(log.changes.at(k).second != QConvertState_Converting);
    // In the second row c was never on the list; it is idle there from the beginning.
    QCOMPARE(c->getConvertState(), QConvertState_Idle);
    QCOMPARE(mediaFiles(m_out), QStringList());

    // The same controller runs again cleanly.
    controller.startConvertList({c});
    // The spy still stands at 0 from the stopped run, so this wait can only be met by the new one.
    QVERIFY(all.wait(60000));
    QCOMPARE(c->getConvertState(), QConvertState_Converted);
    QCOMPARE(mediaFiles(m_out), QStringList{c->getOutputPath()});
}

void TestQMultiConvertController::destroyedWhileConvertingRemovesOutputs()
{
    BqVideoConvertItem* a = item("hd720.mp4");
    QVERIFY(a);
    // Created on the heap so that the test can choose the moment of destruction; the item outlives
    // its controller.
    auto* controller = new QMultiConvertController;
    controller->startConvertList({a});
    // Waits until the output file exists, since only then is there something for the destructor to
    // remove.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(a->getOutputPath()), 60000);
    // As when the window closes mid-run: nothing half-written stays.
    delete controller;
    // Both checks follow the delete directly, so the destructor must have stopped the conversion
    // and removed the file before it returned.
    QCOMPARE(a->getConvertState(), QConvertState_Idle);
    QCOMPARE(mediaFiles(m_out), QStringList());
}

QTEST_GUILESS_MAIN(TestQMultiConvertController)
#include "test_QMultiConvertController.moc"
