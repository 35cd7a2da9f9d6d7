/*
 * Pins down how SplitPlan turns a source duration and an optional trim into segment ranges, cut by
 * length, by count or by a chapter list. Data functions supply rows of inputs and expected
 * results, and the matching test calls the planner once per row. Times count in millionths of a
 * second. When cutting by length or count, a last end of 0 means running to the end of the source,
 * while a trim that stops earlier gives an explicit end.
 */
#include <QtTest>

#include "core/SplitPlan.h"

namespace {

const quint64 kSec = 1000000ULL;
const quint64 kMin = 60 * kSec;

using Ranges = QList<QPair<quint64, quint64>>;

// Reduces the segments to start and end pairs, in order, because that is all the expected rows
// spell out.
Ranges rangesOf(const QVector<SplitSegment>& segments)
{
    Ranges out;
    for (const SplitSegment& s : segments)
        out << qMakePair(quint64(s.nStart), quint64(s.nEnd));
    return out;
}

} // namespace

// Makes the alias usable as a QtTest column type. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Ranges)

class TestSplitPlan : public QObject
{
    Q_OBJECT

private slots:
    void trimmed_data();
    void trimmed();
    void byLength_data();
    void byLength();
    void byCount_data();
    void byCount();
    void byChapters();
};

void TestSplitPlan::trimmed_data()
{
    QTest::addColumn<quint64>("duration");
    QTest::addColumn<quint64>("trimStart");
    QTest::addColumn<quint64>("trimEnd");
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");
    QTest::addColumn<quint64>("lastEnd");

    QTest::newRow("no trim") << 60 * kSec << quint64(0) << quint64(0) << quint64(0) << 60 * kSec << quint64(0);
    QTest::newRow("start only") << 60 * kSec << 10 * kSec << quint64(0) << 10 * kSec << 60 * kSec << quint64(0);
    // The trim stops 20 s before the source does, so lastEnd must carry the real end, 40 s, and
    // not 0.
    QTest::newRow("both ends") << 60 * kSec << 10 * kSec << 40 * kSec << 10 * kSec << 40 * kSec << 40 * kSec;
    // An end past the source is the source's end, and the last segment runs to it.
    QTest::newRow("end past the source") << 60 * kSec << 10 * kSec << 90 * kSec << 10 * kSec << 60 * kSec << quint64(0);
    QTest::newRow("end at the source's end")
        << 60 * kSec << quint64(0) << 60 * kSec << quint64(0) << 60 * kSec << quint64(0);
    // A trim that is reversed, empty or starts past the source is dropped as a whole: start 40 s
    // with end 10 s gives 0 to 60 s again.
    QTest::newRow("end before start") << 60 * kSec << 40 * kSec << 10 * kSec << quint64(0) << 60 * kSec << quint64(0);
    QTest::newRow("end equals start") << 60 * kSec << 20 * kSec << 20 * kSec << quint64(0) << 60 * kSec << quint64(0);
    QTest::newRow("start past the source")
        << 60 * kSec << 90 * kSec << quint64(0) << quint64(0) << 60 * kSec << quint64(0);
}

void TestSplitPlan::trimmed()
{
    QFETCH(quint64, duration);
    QFETCH(quint64, trimStart);
    QFETCH(quint64, trimEnd);
    const SplitPlan::Range r = SplitPlan::trimmed(duration, trimStart, trimEnd);
    QTEST(quint64(r.from), "from");
    QTEST(quint64(r.to), "to");
    QTEST(quint64(r.lastEnd), "lastEnd");
}

void TestSplitPlan::byLength_data()
{
    QTest::addColumn<quint64>("duration");
    QTest::addColumn<quint64>("trimStart");
    QTest::addColumn<quint64>("trimEnd");
    QTest::addColumn<int>("length");
    QTest::addColumn<Ranges>("expected");

    // The length is in whole minutes, unlike the other columns. Five minutes cut by 2 gives 0 to
    // 2, 2 to 4 and an open remainder from 4.
    QTest::newRow("whole source") << 5 * kMin << quint64(0) << quint64(0) << 2
                                  << Ranges{{0, 2 * kMin}, {2 * kMin, 4 * kMin}, {4 * kMin, 0}};
    QTest::newRow("within the trim") << 10 * kMin << 1 * kMin << 6 * kMin << 2
                                     << Ranges{{1 * kMin, 3 * kMin}, {3 * kMin, 5 * kMin}, {5 * kMin, 6 * kMin}};
    // The last full step ends where the trim ends, not at the source's end.
    QTest::newRow("trim a multiple of the step")
        << 10 * kMin << quint64(0) << 4 * kMin << 2 << Ranges{{0, 2 * kMin}, {2 * kMin, 4 * kMin}};
    // Minute 1 to 5 is exactly two steps; the second reaches the source's end and so is written
    // with end 0.
    QTest::newRow("trim start only") << 5 * kMin << 1 * kMin << quint64(0) << 2
                                     << Ranges{{1 * kMin, 3 * kMin}, {3 * kMin, 0}};
    QTest::newRow("trim longer than the step")
        << 10 * kMin << 1 * kMin << 2 * kMin << 5 << Ranges{{1 * kMin, 2 * kMin}};
    QTest::newRow("reversed trim keeps the source")
        << 3 * kMin << 2 * kMin << 1 * kMin << 2 << Ranges{{0, 2 * kMin}, {2 * kMin, 0}};
    // A length of 0 or less, or a source without duration, gives an empty plan.
    QTest::newRow("length 0") << 5 * kMin << quint64(0) << quint64(0) << 0 << Ranges{};
    QTest::newRow("negative length") << 5 * kMin << quint64(0) << quint64(0) << -1 << Ranges{};
    QTest::newRow("no length") << quint64(0) << quint64(0) << quint64(0) << 1 << Ranges{};
}

void TestSplitPlan::byLength()
{
    QFETCH(quint64, duration);
    QFETCH(quint64, trimStart);
    QFETCH(quint64, trimEnd);
    QFETCH(int, length);
    QFETCH(Ranges, expected);
    QCOMPARE(rangesOf(SplitPlan::byLength(duration, trimStart, trimEnd, length, true)), expected);
}

void TestSplitPlan::byCount_data()
{
    QTest::addColumn<quint64>("duration");
    QTest::addColumn<quint64>("trimStart");
    QTest::addColumn<quint64>("trimEnd");
    QTest::addColumn<int>("parts");
    QTest::addColumn<Ranges>("expected");

    QTest::newRow("whole source") << 9 * kSec << quint64(0) << quint64(0) << 3
                                  << Ranges{{0, 3 * kSec}, {3 * kSec, 6 * kSec}, {6 * kSec, 0}};
    // Ten seconds in two parts is 5 s each, counted from the trim start, and the last end is the
    // explicit 20 s.
    QTest::newRow("within the trim") << 60 * kSec << 10 * kSec << 20 * kSec << 2
                                     << Ranges{{10 * kSec, 15 * kSec}, {15 * kSec, 20 * kSec}};
    // The remainder of an uneven division goes to the last part.
    QTest::newRow("uneven") << quint64(10) << quint64(0) << quint64(0) << 3 << Ranges{{0, 3}, {3, 6}, {6, 0}};
    // One part is no split at all, so the plan is empty, unlike byLength(), which can return a
    // single segment.
    QTest::newRow("one part") << 9 * kSec << quint64(0) << quint64(0) << 1 << Ranges{};
    QTest::newRow("no length") << quint64(0) << quint64(0) << quint64(0) << 3 << Ranges{};
}

void TestSplitPlan::byCount()
{
    QFETCH(quint64, duration);
    QFETCH(quint64, trimStart);
    QFETCH(quint64, trimEnd);
    QFETCH(int, parts);
    QFETCH(Ranges, expected);
    QCOMPARE(rangesOf(SplitPlan::byCount(duration, trimStart, trimEnd, parts)), expected);
}

void TestSplitPlan::byChapters()
{
    // A chapter is a start and a duration: 5 s plus 7 s ends at 12 s. The last one has duration 0
    // and yields 12 to 12, not the open end 0 of the other plans.
    const QVector<SplitPlan::Chapter> chapters{{0, 5 * kSec}, {5 * kSec, 7 * kSec}, {12 * kSec, 0}};
    QCOMPARE(rangesOf(SplitPlan::byChapters(chapters)),
             (Ranges{{0, 5 * kSec}, {5 * kSec, 12 * kSec}, {12 * kSec, 12 * kSec}}));
    QVERIFY(SplitPlan::byChapters({}).isEmpty());
}

QTEST_GUILESS_MAIN(TestSplitPlan)
#include "test_SplitPlan.moc"
