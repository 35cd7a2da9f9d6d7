/*
 * Drives skinned spin boxes and time edits with button clicks, key presses and hand-made timer
 * events, then checks geometry, values, signals and style sheets. Strip pictures are written to
 * one temporary folder, and their paths go to setUpAndDownBtnImage before a test touches the up
 * and down buttons. Holding a button goes through holdFor, which feeds ticks straight to the box,
 * so the repeat count does not depend on the clock. Functions ending in _data supply the rows for
 * the test they are named after.
 */
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQDateTimeEdit.h"
#include "toolkit_b/controls/QBQDoubleSpinBox.h"
#include "toolkit_b/controls/QBQSpinBox.h"
#include "toolkit_b/controls/QBQStepButtons.h"
#include "toolkit_b/controls/QBQTimeEdit.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

// Spin boxes and date-time edits with skinned step buttons.
class TestQBQSpinBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The picture is plain gray because these tests look at sizes and never at pixels. A 96x20
    // strip gives a 12x10 button: four frames side by side, each shown at half its pixel size (96
    // / 4 / 2 = 12 and 20 / 2 = 10). Saving under a name already used replaces the earlier
    // picture, and the folder goes away with m_dir.
    QString strip(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

    // Sends the timer ticks of a held step button, as the 100 ms timer would.
    template <typename Box>
    static void holdFor(Box& box, QBQBaseButton* button, int ticks)
    {
        QTest::mousePress(button, Qt::LeftButton);
        // Read while the button is down, since the release sets the id back to 0. Every tick below
        // carries this id, as events of the running timer would.
        const int id = box.stepButtons()->timerId;
        // A failed check returns from this helper only; the calling test then goes on to its own
        // comparison.
        QVERIFY(id != 0);
        for (int i = 0; i < ticks; ++i) {
            QTimerEvent tick(id);
            QApplication::sendEvent(&box, &tick);
        }
        // Releasing both stops the timer and completes a click, which steps once more. A hold of n
        // ticks, with n at least 7, therefore asks for n - 6 repeated steps plus 1.
        QTest::mouseRelease(button, Qt::LeftButton);
        QCOMPARE(box.stepButtons()->timerId, 0);
    }

private slots:
    void buttonPlacement_data()
    {
        QTest::addColumn<bool>("keepSize");
        QTest::addColumn<QRect>("up");
        QTest::addColumn<QRect>("down");
        // Both rows expect the same up rectangle, because the corner form of QRect includes its
        // last point: 47 to 58 is 12 wide and 2 to 11 is 10 high. The box height of 24 less
        // margins of 2 and 2 leaves exactly two buttons of 10.
        QTest::newRow("stretched") << false << QRect(QPoint(47, 2), QPoint(58, 11)) << QRect(47, 12, 12, 10);
        QTest::newRow("kept size") << true << QRect(47, 2, 12, 10) << QRect(47, 12, 12, 10);
    }
    void buttonPlacement()
    {
        QFETCH(bool, keepSize);
        QFETCH(QRect, up);
        QFETCH(QRect, down);
        QBQSpinBox box;
        box.setUpAndDownBtnImage(strip(QStringLiteral("up.png"), QSize(96, 20)),
                                 strip(QStringLiteral("down.png"), QSize(96, 20)), keepSize);
        box.setBtnMargins(-1, 2, 1, 2);
        box.resize(60, 24);
        box.show();
        // The x of 47 is the box width 60 less the right gap of 1 and the button width of 12.
        QCOMPARE(box.stepButtons()->up->geometry(), up);
        QCOMPARE(box.stepButtons()->down->geometry(), down);
        // The horizontal place is computed once.
        box.resize(100, 24);
        // A place worked out anew for the width of 100 would be 87.
        QCOMPARE(box.stepButtons()->up->x(), 47);
    }

    void missingUpImageRemovesButtons()
    {
        QBQSpinBox box;
        box.setUpAndDownBtnImage(strip(QStringLiteral("up.png"), QSize(96, 20)),
                                 strip(QStringLiteral("down.png"), QSize(96, 20)), true);
        QVERIFY(box.stepButtons()->up);
        box.setUpAndDownBtnImage(m_dir.filePath(QStringLiteral("none.png")), QString(), true);
        QVERIFY(!box.stepButtons()->up);
        QVERIFY(!box.stepButtons()->down);
        QVERIFY(!box.setBackgroundImage(m_dir.filePath(QStringLiteral("none.png"))));
        QVERIFY(box.styleSheet().isEmpty());
        QVERIFY(box.setBackgroundImage(strip(QStringLiteral("bg.png"), QSize(36, 24))));
        QCOMPARE(box.styleSheet(), QStringLiteral("QBQSpinBox {background-color:transparent;border:none}"));
    }

    // Held for n ticks of 100 ms: steps at the 7th tick and after, plus the
    // click's own step at the release; the range limits hold throughout.
    void autoRepeat_data()
    {
        QTest::addColumn<bool>("upButton");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("result");
        QTest::newRow("short click") << true << 2 << 10 << 11;
        // Ticks 7 to 10 make four steps and the release a fifth, so 10 becomes 15.
        QTest::newRow("one second") << true << 10 << 10 << 15;
        QTest::newRow("down") << false << 10 << 10 << 5;
        // 24 repeated steps and the click would lead to -15, so the value has to stop at 1.
        QTest::newRow("stops at the minimum") << false << 30 << 10 << 1;
        QTest::newRow("stops at the maximum") << true << 30 << 95 << 99;
    }
    void autoRepeat()
    {
        QFETCH(bool, upButton);
        QFETCH(int, ticks);
        QFETCH(int, start);
        QFETCH(int, result);
        QBQSpinBox box;
        box.setRange(1, 99);
        box.setValue(start);
        box.setUpAndDownBtnImage(strip(QStringLiteral("up.png"), QSize(96, 20)),
                                 strip(QStringLiteral("down.png"), QSize(96, 20)), true);
        holdFor(box, upButton ? box.stepButtons()->up : box.stepButtons()->down, ticks);
        QCOMPARE(box.value(), result);
    }

    void doubleSpinBox()
    {
        QBQDoubleSpinBox box;
        box.setRange(0.0, 2.0);
        box.setSingleStep(0.5);
        box.setValue(1.0);
        box.setUpAndDownBtnImage(strip(QStringLiteral("up.png"), QSize(96, 20)),
                                 strip(QStringLiteral("down.png"), QSize(96, 20)), true);
        box.stepButtons()->up->click();
        QCOMPARE(box.value(), 1.5);
        // Five steps of 0.5 from 1.5 would reach 4.0; the range cuts them off at 2.0.
        holdFor(box, box.stepButtons()->up, 10);
        QCOMPARE(box.value(), 2.0);
        QVERIFY(box.setBackgroundImage(strip(QStringLiteral("bg.png"), QSize(36, 24))));
        QCOMPARE(box.styleSheet(), QStringLiteral("QDoubleSpinBox {background-color:transparent;border:none}"));
    }

    void timeEditSteps()
    {
        QBQTimeEdit edit;
        QCOMPARE(edit.time(), QTime(0, 0, 0, 0));
        edit.setDisplayFormat(QStringLiteral("hh:mm:ss"));
        edit.setTime(QTime(0, 1, 30));
        // Steps act on the current section, so the minutes have to be chosen before the buttons
        // are used.
        edit.setCurrentSection(QDateTimeEdit::MinuteSection);
        edit.setUpAndDownBtnImage(strip(QStringLiteral("up.png"), QSize(96, 20)),
                                  strip(QStringLiteral("down.png"), QSize(96, 20)), true);
        QSignalSpy edited(&edit, &QBQDateTimeEdit::emitTimeEdited);
        edit.stepButtons()->up->click();
        QCOMPARE(edit.time(), QTime(0, 2, 30));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0).toString(), QStringLiteral("00:02:30"));
        // Held down: one signal per repeated step and one for the click.
        edited.clear();
        // Seven ticks make just one repeated step, and the release adds the click: two minutes
        // down from 00:02:30.
        holdFor(edit, edit.stepButtons()->down, 7);
        QCOMPARE(edit.time(), QTime(0, 0, 30));
        QCOMPARE(edited.count(), 2);
        // Never below midnight.
        edit.stepButtons()->down->click();
        edit.stepButtons()->down->click();
        // Another minute down would pass 00:00:00, so both clicks leave the time as it was instead
        // of wrapping to the end of the day.
        QCOMPARE(edit.time(), QTime(0, 0, 30));
    }

    void typingEmitsText()
    {
        QBQTimeEdit edit(QTime(0, 0, 0));
        edit.setDisplayFormat(QStringLiteral("hh:mm:ss"));
        QSignalSpy edited(&edit, &QBQDateTimeEdit::emitTimeEdited);
        // Selecting the two hour digits lets the typed key replace them. The signal text is
        // compared with the inner line edit, so the test does not fix how the rest of the hour is
        // shown.
        edit.findChild<QLineEdit*>()->setSelection(0, 2);
        QTest::keyClick(&edit, Qt::Key_1);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0).toString(), edit.findChild<QLineEdit*>()->text());
        QVERIFY(edit.findChild<QLineEdit*>()->text().startsWith(QLatin1Char('1')));
    }

    void skinnedTimeEditLooksTransparent()
    {
        QBQTimeEdit edit;
        QVERIFY(edit.setBackgroundImage(strip(QStringLiteral("bg.png"), QSize(36, 24))));
        QCOMPARE(edit.styleSheet(), QStringLiteral("QDateTimeEdit {background-color:transparent;border:none}"));
        edit.setTextMargins(3, 0, 0, 0);
    }
};

// QTEST_MAIN supplies main and runs the private slots. The moc include after it is needed because
// a class with Q_OBJECT is defined in a .cpp.
QTEST_MAIN(TestQBQSpinBox)
#include "test_QBQSpinBox.moc"
