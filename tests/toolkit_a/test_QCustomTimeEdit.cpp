/*
 * Checks a time field that exchanges microseconds with its caller and shows hours to milliseconds
 * in an inner edit. Typed text and arrow steps are reported through emitTimeChange, and the tests
 * read the last report from a signal spy. A step carries or borrows between units and is held
 * within the range and the day. It reports a time without storing it, so a caller that wants to
 * keep the step hands the value back through setCurrentTime.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QCustomTimeEdit.h"
#include "toolkit_a/QTextImageButton.h"
#include "toolkit_a/QTimeEditEx.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The time field: microsecond conversions, typed times and steps with carry.
class TestQCustomTimeEdit : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Widening the hours first makes the sum 64 bit. 1, 2, 3, 4 gives 3723 seconds, then 3723004
    // milliseconds, then 3723004000 microseconds.
    static quint64 us(int h, int m, int s, int ms)
    {
        return quint64(((qint64(h) * 3600 + m * 60 + s) * 1000 + ms)) * 1000;
    }

    // Needs at least one recorded signal, as last() must not be called on an empty list. The type
    // is uint64_t like the signal's argument, which on some platforms is a different type from
    // quint64.
    static quint64 lastReport(const QSignalSpy& spy) { return spy.last().at(0).value<uint64_t>(); }

private slots:
    // The spy stores arguments by their type name, so the name has to be registered before the
    // first spy is created.
    void initTestCase() { qRegisterMetaType<uint64_t>("uint64_t"); }

    void conversions()
    {
        QCustomTimeEdit edit;
        edit.setCurrentTime(us(1, 2, 3, 4));
        QCOMPARE(edit.timeEdit()->time(), QTime(1, 2, 3, 4));
        QCOMPARE(edit.timeEdit()->text(), QString("01:02:03.004"));
        QCOMPARE(edit.getCurrentTime(), us(1, 2, 3, 4));
        QCOMPARE(QCustomTimeEdit::TimeConvertToInt(QTime(0, 0, 9, 999)), qint64(us(0, 0, 9, 999)));
        // The extra 999 microseconds are dropped, not rounded up to the next millisecond.
        QCOMPARE(QCustomTimeEdit::IntConvertToTime(us(10, 0, 0, 1) + 999), QTime(10, 0, 0, 1));
    }

    void typed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("reported");
        QTest::newRow("full") << "01:02:03.500" << us(1, 2, 3, 500);
        QTest::newRow("seconds without milliseconds are kept") << "01:02:03" << us(1, 2, 3, 0);
        QTest::newRow("not a number counts as 0") << "01:xx:03.250" << us(1, 0, 3, 250);
        // With no colon the text is seconds. The digits after the dot are a count of milliseconds,
        // not a fraction: .5 is 5, while .500 is 500.
        QTest::newRow("no colon") << "7.5" << us(0, 0, 7, 5);
    }

    void typed()
    {
        QFETCH(QString, text);
        QFETCH(quint64, reported);
        QCustomTimeEdit edit;
        QSignalSpy changes(&edit, &QCustomTimeEdit::emitTimeChange);
        edit.timeTextEdited(text);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(lastReport(changes), reported);
    }

    void typedNonTimeReportsNothing()
    {
        QCustomTimeEdit edit;
        QSignalSpy changes(&edit, &QCustomTimeEdit::emitTimeChange);
        // 30 hours, 75 minutes and 99 seconds form no valid time, so no signal is sent.
        edit.timeTextEdited("30:75:99.000");
        QCOMPARE(changes.count(), 0);
    }

    void steps_data()
    {
        QTest::addColumn<quint64>("current");
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("up");
        QTest::addColumn<quint64>("maximum");
        QTest::addColumn<quint64>("reported");
        const quint64 day = us(23, 59, 59, 999);
        const int ms = QDateTimeEdit::MSecSection, sec = QDateTimeEdit::SecondSection,
                  min = QDateTimeEdit::MinuteSection;
        // 9.999 seconds plus one millisecond must become 10.000. The rows below carry over one or
        // more units and leave the lower ones alone, as the 250 milliseconds in the seconds row
        // show.
        QTest::newRow("ms up carries into seconds") << us(0, 0, 9, 999) << ms << true << day << us(0, 0, 10, 0);
        QTest::newRow("ms up carries into the hour") << us(0, 59, 59, 999) << ms << true << day << us(1, 0, 0, 0);
        QTest::newRow("ms up without carry") << us(0, 0, 9, 5) << ms << true << day << us(0, 0, 9, 6);
        QTest::newRow("seconds up carries") << us(0, 1, 59, 250) << sec << true << day << us(0, 2, 0, 250);
        QTest::newRow("minutes up carries") << us(0, 59, 3, 4) << min << true << day << us(1, 0, 3, 4);
        // Start and maximum are equal, so the step is reported as the maximum itself.
        QTest::newRow("up past the maximum")
            << us(0, 0, 59, 999) << ms << true << us(0, 0, 59, 999) << us(0, 0, 59, 999);
        QTest::newRow("up past the end of the day") << day << ms << true << day << day;
        QTest::newRow("ms down borrows") << us(0, 0, 10, 0) << ms << false << day << us(0, 0, 9, 999);
        QTest::newRow("seconds down borrows") << us(1, 0, 0, 7) << sec << false << day << us(0, 59, 59, 7);
        QTest::newRow("minutes down borrows") << us(2, 0, 5, 0) << min << false << day << us(1, 59, 5, 0);
        QTest::newRow("no borrow below zero") << us(0, 0, 0, 0) << ms << false << day << us(0, 0, 0, 0);
        // Taking a minute from 30 seconds would go below zero, so the time stays whole and is not
        // cut to 0.
        QTest::newRow("no minute borrow below zero") << us(0, 0, 30, 0) << min << false << day << us(0, 0, 30, 0);
    }

    void steps()
    {
        QFETCH(quint64, current);
        QFETCH(int, section);
        QFETCH(bool, up);
        QFETCH(quint64, maximum);
        QFETCH(quint64, reported);
        QCustomTimeEdit edit;
        edit.setTimeRange(0, maximum);
        edit.setCurrentTime(current);
        // The current section decides which unit a step changes, so it is set just before
        // stepping.
        edit.timeEdit()->setCurrentSection(QDateTimeEdit::Section(section));
        QSignalSpy changes(&edit, &QCustomTimeEdit::emitTimeChange);
        if (up)
            edit.timeEdit()->stepUp();
        else
            edit.timeEdit()->stepDown();
        // One report is sent even when a limit leaves the time as it was.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(lastReport(changes), reported);
        // The stored time moves only through setCurrentTime and typing.
        QCOMPARE(edit.getCurrentTime(), current);
    }

    void downNotBelowTheMinimum()
    {
        QCustomTimeEdit edit;
        edit.setTimeRange(us(0, 0, 10, 0), us(0, 1, 0, 0));
        edit.setCurrentTime(us(0, 0, 10, 0));
        edit.timeEdit()->setCurrentSection(QDateTimeEdit::MSecSection);
        QSignalSpy changes(&edit, &QCustomTimeEdit::emitTimeChange);
        edit.timeEdit()->stepDown();
        // One millisecond less would be 9.999 seconds, below the minimum of 10, so the minimum is
        // reported.
        QCOMPARE(lastReport(changes), us(0, 0, 10, 0));
    }

    void rangeLimitsTheEdit()
    {
        QCustomTimeEdit edit;
        // 60000000 microseconds are 60 seconds, shown as one minute. Clearing the range brings
        // back the last millisecond of the day.
        edit.setTimeRange(0, 60000000);
        QCOMPARE(edit.timeEdit()->minimumTime(), QTime(0, 0, 0, 0));
        QCOMPARE(edit.timeEdit()->maximumTime(), QTime(0, 1, 0, 0));
        edit.clearRange();
        QCOMPARE(edit.timeEdit()->maximumTime(), QTime(23, 59, 59, 999));
    }

    void arrowButtons()
    {
        QCustomTimeEdit edit;
        edit.setBtnImage(tk::makeStrip(m_dir.path(), "field.png", QSize(800, 48)));
        edit.setUpAndDownBtnImage(tk::makeStrip(m_dir.path(), "up.png", QSize(128, 22)),
                                  tk::makeStrip(m_dir.path(), "down.png", QSize(128, 22)));
        edit.grab();
        // The field is 800 / 4 / 2 = 100 wide and an arrow 16, so the arrows start at 84. The
        // lower one starts at half the field's height, 12, and the edit fills the space from 5 up
        // to the arrows.
        QCOMPARE(edit.upButton()->pos(), QPoint(84, 0));
        QCOMPARE(edit.downButton()->pos(), QPoint(84, 12));
        QCOMPARE(edit.timeEdit()->geometry(), QRect(5, 2, 79, 20));
        edit.setCurrentTime(us(0, 0, 5, 0));
        edit.timeEdit()->setCurrentSection(QDateTimeEdit::SecondSection);
        QSignalSpy changes(&edit, &QCustomTimeEdit::emitTimeChange);
        // The button acts like stepUp() on the current section: 5 seconds become 6.
        edit.upButton()->click();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(lastReport(changes), us(0, 0, 6, 0));
    }
};

QTEST_MAIN(TestQCustomTimeEdit)
#include "test_QCustomTimeEdit.moc"
