/*
 * Checks a number field with two arrow buttons, where setters, arrow steps and typed text have to
 * end in the same limited value. The range is half open: the minimum can be reached, while the
 * highest value is the maximum minus one. Several cases compare the edit's text with the stored
 * number, since the two must agree after a correction.
 */
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QCustomSpinBox.h"
#include "toolkit_a/QCustomSpinButton.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The spin box: a range whose top is excluded, arrow steps and typed numbers.
class TestQCustomSpinBox : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void setValue_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("shown");
        QTest::newRow("top is excluded") << 1 << 10 << 10 << 9;
        QTest::newRow("below") << 1 << 10 << -4 << 1;
        QTest::newRow("inside") << 1 << 10 << 4 << 4;
        QTest::newRow("largest") << 0 << 100 << 99 << 99;
    }

    void setValue()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, set);
        QFETCH(int, shown);
        QCustomSpinBox spin;
        spin.setRange(minimum, maximum);
        // A fresh box moves to the minimum as soon as the range is set.
        QCOMPARE(spin.getValue(), minimum);
        spin.setValue(set);
        QCOMPARE(spin.getValue(), shown);
        QCOMPARE(spin.edit()->text(), QString::number(shown));
    }

    void stepsStopAtTheEnds()
    {
        QCustomSpinBox spin;
        spin.setRange(1, 10);
        spin.setValue(8);
        spin.OnBtnUp();
        QCOMPARE(spin.getValue(), 9);
        // 9 is the top of a range given as 1 to 10, so this second step has no effect.
        spin.OnBtnUp();
        QCOMPARE(spin.getValue(), 9);
        spin.setValue(2);
        spin.OnBtnDown();
        spin.OnBtnDown();
        QCOMPARE(spin.getValue(), 1);
    }

    void arrowButtonsStep()
    {
        QCustomSpinBox spin;
        spin.setBtnImage(tk::makeStrip(m_dir.path(), "field.png", QSize(480, 48)));
        spin.setUpAndDownBtnImage(tk::makeStrip(m_dir.path(), "up.png", QSize(128, 22)),
                                  tk::makeStrip(m_dir.path(), "down.png", QSize(128, 22)));
        spin.setRange(0, 5);
        // The box is not shown, so grab() provides the paint before the positions are read. The
        // field is 480 / 4 / 2 = 60 wide and an arrow 128 / 4 / 2 = 16, which puts the arrows at
        // 60 - 16 = 44.
        spin.grab();
        QCOMPARE(spin.upButton()->pos(), QPoint(44, 0));
        QCOMPARE(spin.downButton()->pos(), QPoint(44, 11));
        QCOMPARE(spin.edit()->geometry(), QRect(3, 0, 33, 24));
        spin.upButton()->click();
        spin.upButton()->click();
        QCOMPARE(spin.getValue(), 2);
        spin.downButton()->click();
        QCOMPARE(spin.getValue(), 1);
    }

    void typed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("above the range") << "250" << 99;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("inside") << "42" << 42;
        // A number too long for an int must end at the top of the range, not at 0 as empty text
        // does.
        QTest::newRow("too many digits") << "99999999999999999999999" << 99;
    }

    void typed()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCustomSpinBox spin;
        spin.setRange(0, 100);
        spin.editTextChange(text);
        QCOMPARE(spin.getValue(), value);
        QCOMPARE(spin.edit()->text(), QString::number(value));
    }

    void typingThroughTheEdit()
    {
        QCustomSpinBox spin;
        spin.setRange(0, 100);
        spin.edit()->clear();
        // Sends real key events through the edit, where typed() calls the handler directly. 2 and
        // 25 are in range; 250 is cut to 99.
        QTest::keyClicks(spin.edit(), "250");
        QCOMPARE(spin.edit()->text(), QString("99"));
        QCOMPARE(spin.getValue(), 99);
    }
};

QTEST_MAIN(TestQCustomSpinBox)
#include "test_QCustomSpinBox.moc"
