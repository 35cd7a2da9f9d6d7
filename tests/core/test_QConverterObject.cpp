/*
 * Runs QConverterObject on short real clips and checks its signals and the files it leaves in the
 * output folder. The driver is given no items: it takes them from the manager's process-wide list,
 * so each test fills that list first and cleanup empties it. emitIsStartConverter frames a run,
 * with true at the start and false at the end, and the tests wait for its second signal to know
 * that the run is over.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "tests/core/DriverFixtures.h"
#include "tests/MediaProbe.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "core/QConverterObject.h"

using namespace DriverFixtures;

// The older driver converts or merges the whole process-wide list.

class TestQConverterObject : public DriverTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void convertsTheList();
    void mergesTheList();
    void failedItemEndsTheRun();
    void cancelStopsAndANewRunStarts();

private:
    void add(const char* name);
};

void TestQConverterObject::initTestCase()
{
    setUpTestCase();
}

void TestQConverterObject::init()
{
    setUpTest();
}

void TestQConverterObject::cleanup()
{
    tearDownTest();
    // The list owns its items.
    BqVideoConvertManager::getConvertManagerObject()->ClearItems();
}

void TestQConverterObject::add(const char* name)
{
    // The manager probes the file and lists it; a false return means that the clip could not be
    // added.
    QString path = fixture(QLatin1String(name));
    QVERIFY(BqVideoConvertManager::getConvertManagerObject()->CreateConvertItemInfo(&path, 0, false));
}

void TestQConverterObject::convertsTheList()
{
    add("small.mp4");
    add("tiny.mp4");
    QConverterObject driver;
    QSignalSpy running(&driver, &QConverterObject::emitIsStartConverter);
    QSignalSpy done(&driver, &QConverterObject::emitConvertedFinishCount);
    QSignalSpy progress(&driver, &QConverterObject::emitConvertProToCtrl);
    driver.OnStartToCoverter(false);
    // Checked before any event is handled, so the start signal has to come from within
    // OnStartToCoverter.
    QCOMPARE(running.count(), 1);
    QCOMPARE(running.first().at(0).toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(running.count(), 2, 120000);
    QCOMPARE(running.last().at(0).toBool(), false);
    // A conversion run counts once for each item of the list.
    QCOMPARE(done.count(), 2);
    QCOMPARE(progress.last().at(0).toInt(), 100);

    // Each source gets its own folder with numbered outputs.
    const QStringList outputs{m_out + "small/small_1.mp4", m_out + "tiny/tiny_1.mp4"};
    QCOMPARE(mediaFiles(m_out), outputs);
    for (const QString& path : outputs) {
        const QJsonObject probe = MediaProbe::probe(path);
        QCOMPARE(MediaProbe::codecs(probe), (QStringList{"h264", "aac"}));
        // The fixtures last about 2 seconds. The tolerance leaves room for frame and audio packet
        // borders.
        QVERIFY(qAbs(MediaProbe::duration(probe) - 2.0) < 0.3);
    }
}

void TestQConverterObject::mergesTheList()
{
    add("small.mp4");
    add("tiny.mp4");
    QConverterObject driver;
    QSignalSpy running(&driver, &QConverterObject::emitIsStartConverter);
    QSignalSpy done(&driver, &QConverterObject::emitConvertedFinishCount);
    driver.OnStartToCoverter(true);
    QTRY_COMPARE_WITH_TIMEOUT(running.count(), 2, 120000);
    // The merge counts once for the whole list, not once per source.
    QCOMPARE(done.count(), 1);

    // The merged file takes its folder and name from the first item of the list.
    const QString merged = m_out + "small/small_1.mp4";
    QCOMPARE(driver.getMergerOutputPath(), merged);
    QCOMPARE(mediaFiles(m_out), QStringList{merged});
    const QJsonObject probe = MediaProbe::probe(merged);
    // Two clips of about 2 seconds joined end to end make 4. A length near 2 would mean that one
    // source was lost.
    QVERIFY2(qAbs(MediaProbe::duration(probe) - 4.0) < 0.3, qPrintable(QString::number(MediaProbe::duration(probe))));
}

void TestQConverterObject::failedItemEndsTheRun()
{
    BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();
    // The file is not media, so the item is made without a probe and put on the list directly. It
    // comes first so that a good item is still waiting when it fails.
    manager->addConverItem(unprobedItem(fixture(QStringLiteral("notmedia.mp4"))), -1);
    add("tiny.mp4");
    QConverterObject driver;
    QSignalSpy running(&driver, &QConverterObject::emitIsStartConverter);
    QSignalSpy finished(&driver, &QConverterObject::emitConvertedFinish);
    QSignalSpy done(&driver, &QConverterObject::emitConvertedFinishCount);
    driver.OnStartToCoverter(false);
    QTRY_COMPARE_WITH_TIMEOUT(running.count(), 2, 60000);
    QCOMPARE(running.last().at(0).toBool(), false);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), false);
    // Leaves time for tiny.mp4 to be started by mistake. With no count and no file afterwards, the
    // failure has ended the run for the items behind it as well.
    QTest::qWait(500);
    QCOMPARE(done.count(), 0);
    // Nothing is left behind, not even the source's empty folder.
    QCOMPARE(mediaFiles(m_out), QStringList());
    QVERIFY(!QFileInfo::exists(m_out + "notmedia"));
}

void TestQConverterObject::cancelStopsAndANewRunStarts()
{
    add("hd720.mp4");
    QConverterObject driver;
    QSignalSpy running(&driver, &QConverterObject::emitIsStartConverter);
    QSignalSpy finished(&driver, &QConverterObject::emitConvertedFinish);
    QSignalSpy progress(&driver, &QConverterObject::emitConvertProToCtrl);
    driver.OnStartToCoverter(false);
    // Waits for real progress, so that the cancel hits a conversion under way and not one still
    // being set up.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toInt() > 0, 60000);

    driver.StopConvert();
    QVERIFY(driver.isStopConvert());
    // No event loop has run since the cancel, so StopConvert itself must have sent the end signal.
    QCOMPARE(running.count(), 2);
    QCOMPARE(running.last().at(0).toBool(), false);
    QTest::qWait(1000);
    // A cancelled item is reported neither as converted nor as failed, and its partial output is
    // gone.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(mediaFiles(m_out), QStringList());

    // The cancelled clip has to leave the list, or the next run would convert it again.
    BqVideoConvertManager::getConvertManagerObject()->ClearItems();
    add("tiny.mp4");
    driver.OnStartToCoverter(false);
    // The spy goes on counting over both runs: two signals from the cancelled one and two from
    // this one.
    QTRY_COMPARE_WITH_TIMEOUT(running.count(), 4, 60000);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.last().at(0).toBool(), true);
    QCOMPARE(mediaFiles(m_out).size(), 1);
}

QTEST_GUILESS_MAIN(TestQConverterObject)
#include "test_QConverterObject.moc"
