/*
 * Runs real conversions and merges through QNewConvertObject and checks the order of its signals,
 * the item states, the progress values and the files left on disk. A test fills the driver with
 * items, attaches a SignalLog before the start so that no signal is missed, and then spins the
 * event loop until the expected entry shows up in the log. Checks that directly follow a start or
 * a stop run without the event loop, so they pin down what the driver must have finished before
 * that call returns.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "tests/core/DriverFixtures.h"
#include "tests/MediaProbe.h"
#include "core/BqVideoConvertItem.h"
#include "core/QNewConvertObject.h"

using namespace DriverFixtures;

// The sequential and merge driver on short real clips through the real
// engine.

namespace {

// The driver's signals by name, in the order they came.
class SignalLog : public QObject
{
public:
    // Needs no Q_OBJECT, as it declares no signals or slots. The log is the context object of the
    // connections, so they end with it; the tests declare it after a stack driver, so it is
    // destroyed first and hears nothing from that driver's destructor.
    explicit SignalLog(QNewConvertObject* o)
    {
        connect(o, &QNewConvertObject::emitStartConverter, this, [this] { names << "start"; });
        connect(o, &QNewConvertObject::emitStopConverter, this, [this] { names << "stop"; });
        connect(o, &QNewConvertObject::emitConvertedFinished, this,
                [this](bool ok) { names << (ok ? "title ok" : "title failed"); });
        connect(o, &QNewConvertObject::emitConvertTotalFinished, this, [this] { names << "total"; });
        connect(o, &QNewConvertObject::emitMergerFinished, this,
                [this](bool ok) { names << (ok ? "merged" : "merge failed"); });
        connect(o, &QNewConvertObject::emitMergerTotalFinished, this, [this] { names << "merge total"; });
        // The signal carries only a percentage, so the value is filed under whatever item is
        // current at that moment. This works only while the driver still points to the reporting
        // title when it emits.
        connect(o, &QNewConvertObject::emitConvertOnePro, this,
                [this, o](float p) { onePro[o->GetCurrentItem()].append(p); });
        connect(o, &QNewConvertObject::emitConvertTotalPro, this, [this](float p) { totalPro.append(p); });
    }
    QStringList names;
    // Looked up with value(), which gives an empty list for an item that has not reported yet and
    // adds no entry.
    QMap<BqVideoConvertItem*, QList<float>> onePro;
    QList<float> totalPro;
};

} // namespace

class TestQNewConvertObject : public DriverTest
{
    Q_OBJECT

private slots:
    // QtTest finds these three by name: initTestCase runs once before the tests, init and cleanup
    // run around each test function and, for data-driven tests, around each row.
    void initTestCase();
    void init();
    void cleanup();
    void titlesOneAfterAnother();
    void discTitlesOneAfterAnother();
    void failedTitleReportsItsEnd();
    void stoppedTitleReportsItsEndAndNothingFollows();
    void startedAgainWhileRunningConvertsTheWholeList();
    void reportsAndCountsFromOutsideFollowTheStop();
    void mergeOfThreeSources();
    void missingSecondSourceEndsTheMerge_data();
    void missingSecondSourceEndsTheMerge();
    void stoppedMergeRemovesTheOutput();
    void destroyedWhileRunningRemovesTheOutput_data();
    void destroyedWhileRunningRemovesTheOutput();

private:
};

void TestQNewConvertObject::initTestCase()
{
    setUpTestCase();
}

void TestQNewConvertObject::init()
{
    setUpTest();
}

void TestQNewConvertObject::cleanup()
{
    tearDownTest();
}

void TestQNewConvertObject::titlesOneAfterAnother()
{
    BqVideoConvertItem* a = item("small.mp4");
    BqVideoConvertItem* b = item("tiny.mp4");
    QVERIFY(a && b);
    QNewConvertObject driver;
    SignalLog log(&driver);
    // States are noted as they change, because afterwards the items show only their last state and
    // the order could not be checked.
    QList<QPair<BqVideoConvertItem*, QConvertState>> states;
    connect(&driver, &QNewConvertObject::emitConvertStateChanged, this,
            [&states](BqVideoConvertItem* i) { states.append(qMakePair(i, i->getConvertState())); });

    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b});
    QCOMPARE(a->getConvertState(), QConvertState_Waiting);
    QCOMPARE(driver.getTotalConut(), 2);
    driver.OnStartToConvert();
    // The start reaches the first title before it returns, while the second is still only waiting.
    QCOMPARE(driver.GetCurrentItem(), a);
    QCOMPARE(b->getConvertState(), QConvertState_Waiting);
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains("total"), 120000);

    QCOMPARE(log.names, (QStringList{"start", "title ok", "title ok", "stop", "total"}));
    QCOMPARE(driver.getConvertConut(), 2);
    // The second title starts only after the first has ended.
    const int aDone = states.indexOf(qMakePair(a, QConvertState_Converted));
    QVERIFY(aDone >= 0);
    // indexOf gives -1 for a pair that was never recorded, so this also fails when b was never
    // seen converting: no valid index is below -1.
    QVERIFY(aDone < states.indexOf(qMakePair(b, QConvertState_Converting)));
    for (BqVideoConvertItem* i : {a, b}) {
        QCOMPARE(i->getConvertState(), QConvertState_Converted);
        QCOMPARE(log.onePro.value(i).last(), 100.0f);
        const QJsonObject probe = MediaProbe::probe(i->getOutputPath());
        // Both clips last two seconds. An output of 1.8 s passes with a difference of 0.2, one of
        // 1.6 s does not.
        QVERIFY2(qAbs(MediaProbe::duration(probe) - 2.0) < 0.3, qPrintable(i->getOutputPath()));
    }
    // Equal neighbours are allowed; only a total that falls back, for instance when the next title
    // begins at zero, fails here.
    QVERIFY(std::is_sorted(log.totalPro.begin(), log.totalPro.end()));
    QCOMPARE(log.totalPro.last(), 100.0f);
}

void TestQNewConvertObject::discTitlesOneAfterAnother()
{
    QList<BqVideoConvertItem*> titles;
    for (int title : {0, 1}) {
        auto* i = new BqVideoConvertItem;
        // Stored before the check below, because a failing QVERIFY2 returns from the function at
        // once and the item would otherwise be lost.
        m_items.append(i);
        QString disc = fixture(QStringLiteral("dvd"));
        // The title index counts from zero, so 0 and 1 stand for titles 1 and 2 of the disc. The
        // path is handed over by pointer and therefore needs a named variable.
        QVERIFY2(i->setVideoPath(&disc, title, true), qPrintable(QStringLiteral("title %1").arg(title)));
        titles.append(i);
    }
    QNewConvertObject driver;
    SignalLog log(&driver);
    driver.AddConvertItem(titles);
    driver.OnStartToConvert();
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains("total"), 120000);
    QCOMPARE(log.names, (QStringList{"start", "title ok", "title ok", "stop", "total"}));
    // Title 1 lasts 12 s, title 2 5 s: each output holds its own title.
    const QList<double> lengths{12.0, 5.0};
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(titles[k]->getConvertState(), QConvertState_Converted);
        const QString out = titles[k]->getOutputPath();
        const double seconds = MediaProbe::duration(MediaProbe::probe(out));
        // The lengths lie seven seconds apart, so with a tolerance of half a second swapped or
        // repeated titles cannot pass.
        QVERIFY2(qAbs(seconds - lengths[k]) < 0.5, qPrintable(QStringLiteral("%1: %2 s").arg(out).arg(seconds)));
    }
}

void TestQNewConvertObject::failedTitleReportsItsEnd()
{
    // Left unprobed, so that the bad file comes to light inside the run and not while the list is
    // being built.
    BqVideoConvertItem* bad = unprobedItem(fixture(QStringLiteral("notmedia.mp4")));
    m_items.append(bad);
    BqVideoConvertItem* good = item("tiny.mp4");
    QVERIFY(good);
    QNewConvertObject driver;
    SignalLog log(&driver);
    driver.AddConvertItem(QList<BqVideoConvertItem*>{bad, good});
    driver.OnStartToConvert();
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains("total"), 120000);

    // A failed title gives its own report and the run carries on; the closing signals are the same
    // as after a full success.
    QCOMPARE(log.names, (QStringList{"start", "title failed", "title ok", "stop", "total"}));
    QCOMPARE(bad->getConvertState(), QConvertState_Failed);
    QVERIFY(!QFile::exists(bad->getOutputPath()));
    QCOMPARE(mediaFiles(m_out), QStringList{good->getOutputPath()});
    // Only titles that succeeded are counted, so two titles with one failure give 1.
    QCOMPARE(driver.getConvertConut(), 1);
}

void TestQNewConvertObject::stoppedTitleReportsItsEndAndNothingFollows()
{
    BqVideoConvertItem* a = item("hd720.mp4");
    BqVideoConvertItem* b = item("small.mp4");
    QVERIFY(a && b);
    QNewConvertObject driver;
    SignalLog log(&driver);
    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b});
    driver.OnStartToConvert();
    // Stopping makes sense only once the engine is really at work: progress above zero shows that,
    // and the file must exist first, or its absence after the stop would prove nothing. The
    // isEmpty test comes first because last() must not be called on an empty list.
    QTRY_VERIFY_WITH_TIMEOUT(!log.onePro.value(a).isEmpty() && log.onePro.value(a).last() > 0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(a->getOutputPath()), 60000);

    // No event loop runs between this call and the checks below, so the report, the reset of both
    // items to idle and the removal of the partial file must all be done when it returns. There is
    // no "total", since the list was not completed.
    driver.OnStopConvert();
    QCOMPARE(log.names, (QStringList{"start", "title failed", "stop"}));
    QCOMPARE(a->getConvertState(), QConvertState_Idle);
    QCOMPARE(b->getConvertState(), QConvertState_Idle);
    QVERIFY(!QFile::exists(a->getOutputPath()));

    // No late report of the stopped title ends the run or starts the next.
    QTest::qWait(1500);
    QCOMPARE(log.names, (QStringList{"start", "title failed", "stop"}));
    QCOMPARE(b->getConvertState(), QConvertState_Idle);
    QCOMPARE(mediaFiles(m_out), QStringList());
}

void TestQNewConvertObject::reportsAndCountsFromOutsideFollowTheStop()
{
    BqVideoConvertItem* a = item("hd720.mp4");
    BqVideoConvertItem* b = item("small.mp4");
    BqVideoConvertItem* c = item("tiny.mp4");
    QVERIFY(a && b && c);
    QNewConvertObject driver;
    SignalLog log(&driver);
    QList<BqVideoConvertItem*> changed;
    connect(&driver, &QNewConvertObject::emitConvertStateChanged, this,
            [&changed](BqVideoConvertItem* i) { changed.append(i); });

    // Outside a run a count starts nothing and a report moves nothing.
    QVERIFY(!driver.isStopConvert());
    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b, c});
    driver.ConvertFinishedCount(true);
    driver.SetConvertProgress(50, convertState_Converting);
    QVERIFY(log.names.isEmpty());
    QVERIFY(log.totalPro.isEmpty());
    QCOMPARE(driver.getConvertConut(), 0);

    // Sets the state and announces it even without a run. The start below takes the item up again
    // although it is marked as failed.
    driver.updateConvertState(a, QConvertState_Failed);
    QCOMPARE(a->getConvertState(), QConvertState_Failed);
    QCOMPARE(changed.last(), a);

    driver.OnStartToConvert();
    QVERIFY(!driver.isStopConvert());
    // A report given by hand counts as the running converter's.
    driver.SetConvertProgress(50, convertState_Converting);
    // Exactly one value is expected. Nothing since the start has run the event loop, and the value
    // given by hand is the only one logged.
    QCOMPARE(log.onePro.value(a), QList<float>{50.0f});
    // Each of the three titles weighs one third of the total. Half of the first is 50 / 3, the
    // same as 100 / 6, or about 16.67.
    QVERIFY(qAbs(log.totalPro.last() - 100.0f / 6.0f) < 0.01f);

    // Counting the current title as ended moves the run on to the next.
    driver.ConvertFinishedCount(true);
    QCOMPARE(driver.getConvertConut(), 1);
    QCOMPARE(a->getConvertState(), QConvertState_Converted);
    QCOMPARE(driver.GetCurrentItem(), b);
    QCOMPARE(b->getConvertState(), QConvertState_Converting);
    QCOMPARE(log.names, (QStringList{"start", "title ok"}));

    driver.OnStopConvert();
    QVERIFY(driver.isStopConvert());
    const QStringList stopped = log.names;
    // The "title failed" belongs to b, which was converting when the stop came; a keeps its
    // earlier success.
    QCOMPARE(stopped, (QStringList{"start", "title ok", "title failed", "stop"}));

    // After the stop neither a count nor a finished report starts the third.
    driver.ConvertFinishedCount(true);
    driver.SetConvertProgress(100, convertState_Finished);
    QTest::qWait(500);
    QCOMPARE(log.names, stopped);
    QCOMPARE(driver.getConvertConut(), 1);
    QCOMPARE(c->getConvertState(), QConvertState_Idle);
    // The stop leaves the current item where it was, and late calls must not move it on to c.
    QCOMPARE(driver.GetCurrentItem(), b);
    QVERIFY(!QFile::exists(b->getOutputPath()));
}

void TestQNewConvertObject::startedAgainWhileRunningConvertsTheWholeList()
{
    BqVideoConvertItem* a = item("small.mp4");
    BqVideoConvertItem* b = item("tiny.mp4");
    QVERIFY(a && b);
    QNewConvertObject driver;
    SignalLog log(&driver);
    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b});
    driver.OnStartToConvert();
    // A second start ends the run under way and begins again with its list.
    driver.OnStartToConvert();
    QCOMPARE(driver.GetCurrentItem(), a);
    QCOMPARE(driver.getTotalConut(), 2);
    QCOMPARE(b->getConvertState(), QConvertState_Waiting);
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains("total"), 120000);

    // The first four entries show the broken-off run closing itself, with a failed title and a
    // stop but no "total", before the second run begins.
    QCOMPARE(log.names,
             (QStringList{"start", "title failed", "stop", "start", "title ok", "title ok", "stop", "total"}));
    // The attempt that was cut off adds nothing, so the count is 2 and not 3.
    QCOMPARE(driver.getConvertConut(), 2);
    for (BqVideoConvertItem* i : {a, b}) {
        QCOMPARE(i->getConvertState(), QConvertState_Converted);
        QVERIFY2(qAbs(MediaProbe::duration(MediaProbe::probe(i->getOutputPath())) - 2.0) < 0.3,
                 qPrintable(i->getOutputPath()));
    }
}

void TestQNewConvertObject::mergeOfThreeSources()
{
    BqVideoConvertItem* a = item("small.mp4");
    BqVideoConvertItem* b = item("tiny.mp4");
    // The same clip as a, but a separate item, so its progress and state are logged under a key of
    // their own.
    BqVideoConvertItem* c = item("small.mp4");
    QVERIFY(a && b && c);
    const QString target = m_out + QStringLiteral("merged.mp4");
    QNewConvertObject driver;
    SignalLog log(&driver);
    // The count is read inside the signal, which shows that each source is already included when
    // its end is reported: 1, 2, 3.
    QList<int> counts;
    connect(&driver, &QNewConvertObject::emitMergerFinished, this,
            [&counts, &driver](bool) { counts << driver.getConvertConut(); });
    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b, c});
    driver.setMergerOptputPath(target);
    driver.OnStartToMerger();
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains("merge total"), 120000);

    QCOMPARE(log.names, (QStringList{"start", "merged", "merged", "merged", "stop", "merge total"}));
    QCOMPARE(counts, (QList<int>{1, 2, 3}));
    QCOMPARE(driver.getTotalConut(), 3);
    // Each task reports its own progress up to its end.
    for (BqVideoConvertItem* i : {a, b, c}) {
        QCOMPARE(i->getConvertState(), QConvertState_Converted);
        const QList<float> values = log.onePro.value(i);
        // One value alone could be just the final 100; two or more show that progress was also
        // reported on the way.
        QVERIFY(values.size() >= 2);
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QCOMPARE(values.last(), 100.0f);
    }
    QCOMPARE(log.totalPro.last(), 100.0f);

    const QJsonObject probe = MediaProbe::probe(target);
    QCOMPARE(MediaProbe::codecs(probe), (QStringList{"h264", "aac"}));
    // Three clips of two seconds make six, with a little more tolerance than a single clip gets.
    QVERIFY2(qAbs(MediaProbe::duration(probe) - 6.0) < 0.4, qPrintable(QString::number(MediaProbe::duration(probe))));
    QString errors;
    QVERIFY2(MediaProbe::decodesCleanly(target, &errors), qPrintable(errors));
    QCOMPARE(mediaFiles(m_out), QStringList{target});
}

// Three ways for the middle source to be unusable: no file at all, a file that is not media, and a
// media file that breaks off.
void TestQNewConvertObject::missingSecondSourceEndsTheMerge_data()
{
    QTest::addColumn<QString>("second");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("gone.mp4"));
    QTest::newRow("not media") << fixture(QStringLiteral("notmedia.mp4"));
    QTest::newRow("cut short") << fixture(QStringLiteral("truncated.mp4"));
}

void TestQNewConvertObject::missingSecondSourceEndsTheMerge()
{
    QFETCH(QString, second);
    BqVideoConvertItem* a = item("small.mp4");
    BqVideoConvertItem* missing = unprobedItem(second);
    m_items.append(missing);
    BqVideoConvertItem* c = item("tiny.mp4");
    QVERIFY(a && c);
    const QString target = m_out + QStringLiteral("merged.mp4");
    QNewConvertObject driver;
    SignalLog log(&driver);
    QList<QPair<BqVideoConvertItem*, QConvertState>> states;
    connect(&driver, &QNewConvertObject::emitConvertStateChanged, this,
            [&states](BqVideoConvertItem* i) { states.append(qMakePair(i, i->getConvertState())); });
    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, missing, c});
    driver.setMergerOptputPath(target);
    driver.OnStartToMerger();
    QTRY_VERIFY_WITH_TIMEOUT(log.names.contains("merge failed"), 120000);

    // The first source was added successfully and is reported so, yet the merge as a whole fails.
    // The failure comes after the "stop", so waiting for it covers the entire sequence.
    QCOMPARE(log.names, (QStringList{"start", "merged", "stop", "merge failed"}));
    QCOMPARE(missing->getConvertState(), QConvertState_Failed);
    QVERIFY(!QFile::exists(target));
    // The third source was never added.
    QVERIFY(!states.contains(qMakePair(c, QConvertState_Converting)));
    QCOMPARE(c->getConvertState(), QConvertState_Idle);
    QTest::qWait(500);
    // Still four entries after half a second of event loop, so no late signal followed the end.
    QCOMPARE(log.names.size(), 4);
    QCOMPARE(mediaFiles(m_out), QStringList());
}

void TestQNewConvertObject::stoppedMergeRemovesTheOutput()
{
    BqVideoConvertItem* a = item("hd720.mp4");
    BqVideoConvertItem* b = item("small.mp4");
    QVERIFY(a && b);
    const QString target = m_out + QStringLiteral("merged.mp4");
    QNewConvertObject driver;
    SignalLog log(&driver);
    driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b});
    driver.setMergerOptputPath(target);
    driver.OnStartToMerger();
    QTRY_VERIFY_WITH_TIMEOUT(!log.onePro.value(a).isEmpty() && log.onePro.value(a).last() > 0, 60000);

    driver.OnStopConvert();
    // Unlike a stopped title, a stopped merge gives no report for the source under way; its single
    // failure report covers the whole output and follows the "stop".
    QCOMPARE(log.names, (QStringList{"start", "stop", "merge failed"}));
    QCOMPARE(a->getConvertState(), QConvertState_Idle);
    QCOMPARE(b->getConvertState(), QConvertState_Idle);
    QVERIFY(!QFile::exists(target));
    QTest::qWait(1000);
    QCOMPARE(log.names.size(), 3);
    QCOMPARE(mediaFiles(m_out), QStringList());
}

void TestQNewConvertObject::destroyedWhileRunningRemovesTheOutput_data()
{
    QTest::addColumn<bool>("merge");
    QTest::newRow("title") << false;
    QTest::newRow("merge") << true;
}

void TestQNewConvertObject::destroyedWhileRunningRemovesTheOutput()
{
    QFETCH(bool, merge);
    BqVideoConvertItem* a = item("hd720.mp4");
    QVERIFY(a);
    // Created on the heap so that the test can destroy it in mid-run. The item is not deleted with
    // it and can still be asked for its state.
    auto* driver = new QNewConvertObject;
    bool moving = false;
    // Once set, the flag stays set, so a later report of zero cannot hide that the work had begun.
    connect(driver, &QNewConvertObject::emitConvertOnePro, this, [&moving](float p) { moving = moving || p > 0; });
    driver->AddConvertItem(QList<BqVideoConvertItem*>{a});
    driver->setMergerOptputPath(m_out + QStringLiteral("merged.mp4"));
    if (merge)
        driver->OnStartToMerger();
    else
        driver->OnStartToConvert();
    QTRY_VERIFY_WITH_TIMEOUT(moving, 60000);
    // Destruction alone has to end the work, return the item to idle and remove the partial file,
    // for a title and for a merge alike, without a call to OnStopConvert.
    delete driver;
    QCOMPARE(a->getConvertState(), QConvertState_Idle);
    QCOMPARE(mediaFiles(m_out), QStringList());
}

// This main creates a QCoreApplication, which provides the event loop but needs no display. The
// moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestQNewConvertObject)
#include "test_QNewConvertObject.moc"
