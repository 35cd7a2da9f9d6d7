#include <QtTest>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "tests/core/DriverFixtures.h"
#include "core/BqVideoConvertItem.h"
#include "core/QMultiConvertController.h"

using namespace DriverFixtures;

// The two workers really run at once: two 720p conversions side by side
// take less wall time than the same two one after the other, in one run.

class TestQMultiConvertControllerParallel : public QObject
{
    Q_OBJECT

private slots:
    void parallelBeatsSequential();

private:
    qint64 run(QMultiConvertController& controller, const QList<BqVideoConvertItem*>& items);
};

qint64 TestQMultiConvertControllerParallel::run(QMultiConvertController& controller,
                                                const QList<BqVideoConvertItem*>& items)
{
    QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
    QElapsedTimer clock;
    clock.start();
    controller.startConvertList(items);
    if (!all.wait(180000))
        return -1;
    for (BqVideoConvertItem* i : items)
        if (i->getConvertState() != QConvertState_Converted)
            return -1;
    return clock.elapsed();
}

void TestQMultiConvertControllerParallel::parallelBeatsSequential()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QConverterOperate::setConverterPath(dir.path() + QLatin1Char('/'));
    useMp4Format();
    // x264 already spreads one job over every core, so on a busy machine its
    // times say little about the drivers; the MPEG-4 video encoder uses one.
    getAttributeSetting()->VEncoder = QStringLiteral("MPEG4");
    getAttributeSetting()->VCodecsId = 13;
    QScopedPointer<BqVideoConvertItem> a(probedItem(fixture(QStringLiteral("hd720.mp4"))));
    QScopedPointer<BqVideoConvertItem> b(probedItem(fixture(QStringLiteral("hd720.mp4"))));
    QVERIFY(a && b);

    QMultiConvertController controller;
    const qint64 parallel = run(controller, {a.data(), b.data()});
    QVERIFY(parallel > 0);
    qint64 sequential = run(controller, {a.data()});
    QVERIFY(sequential > 0);
    const qint64 second = run(controller, {b.data()});
    QVERIFY(second > 0);
    sequential += second;
    qInfo("two at once: %lld ms, one after the other: %lld ms", parallel, sequential);
    QVERIFY2(parallel < sequential, qPrintable(QStringLiteral("%1 ms vs %2 ms").arg(parallel).arg(sequential)));
}

QTEST_GUILESS_MAIN(TestQMultiConvertControllerParallel)
#include "test_QMultiConvertControllerParallel.moc"
