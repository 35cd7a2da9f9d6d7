/*
 * Checks that QEditTimeEx converts between clock times and microseconds and reports edits through
 * emitTextEdited. The tests set a time first and attach the spy afterwards, so just the edit
 * itself is counted. Typing is imitated by emitting the widget's own emitTimeEdited signal with a
 * text.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "toolkit_a/QEditTimeEx.h"

// The extended toolkit-B time edit: microseconds in, typed times out.
class TestQEditTimeEx : public QObject
{
    Q_OBJECT

    static quint64 us(int h, int m, int s, int ms)
    {
        // The hour is widened first so that the whole sum is done in 64 bits: 01:02:03.004 is
        // 3,723,004,000 microseconds, more than a 32-bit int holds.
        return quint64(((qint64(h) * 3600 + m * 60 + s) * 1000 + ms)) * 1000;
    }

private slots:
    void initTestCase() { qRegisterMetaType<uint64_t>("uint64_t"); }

    void currentTime()
    {
        QEditTimeEx edit;
        edit.setCurrentTime(us(1, 2, 3, 4));
        QCOMPARE(edit.getCurrentTime(), us(1, 2, 3, 4));
        QCOMPARE(edit.time(), QTime(1, 2, 3, 4));
        QCOMPARE(QEditTimeEx::timeConvertToInt(QTime(0, 1, 0, 0)), qint64(60000000));
    }

    void typed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<quint64>("reported");
        QTest::newRow("full") << "00:01:02.250" << 1 << us(0, 1, 2, 250);
        QTest::newRow("seconds kept") << "00:01:02" << 1 << us(0, 1, 2, 0);
        // No clock time has 99 hours, so nothing may be reported.
        QTest::newRow("not a time of day") << "99:00:00.000" << 0 << quint64(0);
    }

    void typed()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(quint64, reported);
        QEditTimeEx edit;
        edit.setCurrentTime(us(0, 0, 5, 0));
        QSignalSpy edited(&edit, &QEditTimeEx::emitTextEdited);
        emit edit.emitTimeEdited(text);
        QCOMPARE(edited.count(), count);
        // With no report expected the spy is empty, and last() must not be called on an empty
        // list.
        if (count)
            QCOMPARE(edited.last().at(0).value<uint64_t>(), reported);
        // Nothing typed changes the stored time.
        QCOMPARE(edit.getCurrentTime(), us(0, 0, 5, 0));
    }

    void stepsReportToo()
    {
        QEditTimeEx edit;
        edit.setDisplayFormat("hh:mm:ss.zzz");
        edit.setCurrentTime(us(0, 0, 5, 0));
        // A section can be selected only if the display format contains it, so the format is set
        // first.
        edit.setCurrentSection(QDateTimeEdit::SecondSection);
        QSignalSpy edited(&edit, &QEditTimeEx::emitTextEdited);
        edit.stepBy(1);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.last().at(0).value<uint64_t>(), us(0, 0, 6, 0));
    }
};

QTEST_MAIN(TestQEditTimeEx)
#include "test_QEditTimeEx.moc"
