/*
 * Checks a notice window that shows a message, stays whole for a second after startOpacity(), then
 * fades step by step and hides itself. The window opacity and the one timer are the state that all
 * the fade, hover and close tests look at. Some tests call onTimer() by hand to take exact steps
 * without waiting, while fadeInTime() lets the timer run against a clock. Entering the window
 * stops the fade only if setIsOpacity(true) came first, and leaving starts it afresh.
 */
#include "editor/QMessageOpacityForm.h"

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQCheckBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

class TestQMessageOpacityForm : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        QMessageOpacityForm form;
        form.setMessageText("Snapshot successfully!");
        const QLabel* label = form.messageLabel();
        QCOMPARE(label->text(), QString("Snapshot successfully!"));
        QVERIFY(label->wordWrap());
        QVERIFY(label->alignment() & Qt::AlignVCenter);
        QCOMPARE(label->x(), 50);
        QCOMPARE(label->y(), form.height() / 2 - 5);
        // QRect::bottom() is top + height - 1, so a top of height / 2 - 5 and this bottom make the
        // label 40 pixels high.
        QCOMPARE(label->geometry().bottom(), form.height() / 2 + 34);
        QVERIFY(label->geometry().right() < form.width());
        // The form is never shown in this test, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the child would appear together with the form.
        QVERIFY(!form.checkBox()->isVisibleTo(&form));
        QVERIFY(!form.linkLabel()->isVisibleTo(&form));

        form.setMessageText("Saved to the folder of your snapshots.", 60, 40);
        QCOMPARE(label->geometry().topLeft(), QPoint(60, 40));
        QCOMPARE(label->height(), 40);
        // Giving a position with the text also turns the check box on, which the call with the
        // text alone did not.
        QVERIFY(form.checkBox()->isVisibleTo(&form));
        form.setCheckShow(false);
        QVERIFY(!form.checkBox()->isVisibleTo(&form));

        form.setShowlink(50, 90, true);
        QVERIFY(form.linkLabel()->isVisibleTo(&form));
        QCOMPARE(form.linkLabel()->pos(), QPoint(50, 90));
        QVERIFY(form.linkLabel()->text().contains("Click here for support!"));
        emit form.linkLabel()->linkActivated("#"); // leads nowhere, and says nothing
        form.setShowlink(0, 0, false);
        QVERIFY(!form.linkLabel()->isVisibleTo(&form));

        // Title-bar buttons from x 13 at y 13, 9 pixels apart.
        QList<QBQBaseButton*> buttons = form.findChildren<QBQBaseButton*>();
        // findChildren() promises no left-to-right order, so the buttons are sorted before
        // neighbours are compared.
        std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.at(0)->pos(), QPoint(13, 13));
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(buttons.at(i)->y(), 13);
            // QRect::right() is the last pixel inside, hence the - 1. A button 20 wide at x 13
            // ends at 32, and the next one at 42 leaves 42 - 32 - 1 = 9.
            QCOMPARE(buttons.at(i)->x() - buttons.at(i - 1)->geometry().right() - 1, 9);
        }
    }

    // Tick by tick: the first lowers and speeds up, then 0.1 per tick.
    void fadeSteps()
    {
        QMessageOpacityForm form;
        form.show();
        form.startOpacity();
        QCOMPARE(form.windowOpacity(), 1.0);
        QCOMPARE(form.timer().interval(), 1000);
        QVERIFY(form.timer().isActive());
        qreal last = form.windowOpacity();
        int ticks = 0;
        // The limit of 20 ends the loop if the form never hides. No event loop runs here, so the
        // real timer adds no ticks of its own.
        while (form.isVisible() && ticks < 20) {
            form.onTimer();
            ++ticks;
            // The tick that hides the form is left out, as its opacity need not be one step lower.
            if (form.isVisible()) {
                QCOMPARE(form.timer().interval(), 50);
                const qreal now = form.windowOpacity();
                // Qt keeps the opacity in steps of 1/255, so a step of 0.1 cannot be met exactly.
                QVERIFY2(last - now > 0.09 && last - now < 0.11, qPrintable(QString("%1 -> %2").arg(last).arg(now)));
                last = now;
            }
        }
        QVERIFY(!form.isVisible());
        QVERIFY(!form.timer().isActive());
        // Ten steps of 0.1 lead from 1.0 to 0; a remainder left by rounding may take one more.
        QVERIFY2(ticks >= 10 && ticks <= 11, qPrintable(QString::number(ticks)));
    }

    void fadeInTime()
    {
        QMessageOpacityForm form;
        form.setMessageText("Snapshot successfully!");
        form.show();
        QElapsedTimer clock;
        form.startOpacity();
        clock.start();
        // Whole for the first second: the fade starts no sooner.
        QTRY_VERIFY_WITH_TIMEOUT(form.windowOpacity() < 1.0, 15000);
        // The clock starts just after the timer, so the bound is a little under the 1000 ms
        // interval.
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 15000);
        // One second plus nine ticks of 50 ms make about 1450 ms; the bound leaves 100 ms of
        // slack.
        QVERIFY2(clock.elapsed() >= 1350, qPrintable(QString::number(clock.elapsed())));
    }

    void hoverHoldsTheNotice()
    {
        QMessageOpacityForm form;
        form.setIsOpacity(true);
        form.show();
        form.startOpacity();
        form.onTimer();
        form.onTimer();
        // Two ticks bring the opacity to about 0.8, so the jump back to 1.0 can be seen.
        QVERIFY(form.windowOpacity() < 0.9);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&form, &enter);
        QCOMPARE(form.windowOpacity(), 1.0);
        QVERIFY(!form.timer().isActive());
        // Time for six ticks of 50 ms, had the timer still been running.
        QTest::qWait(300);
        QVERIFY(form.isVisible());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&form, &leave);
        QCOMPARE(form.windowOpacity(), 1.0);
        QVERIFY(form.timer().isActive());
        // Leaving gives the full first second again, not the 50 ms pace the fade had reached.
        QCOMPARE(form.timer().interval(), 1000);
    }

    void hoverWithoutTheFlagChangesNothing()
    {
        QMessageOpacityForm form;
        form.show();
        form.startOpacity();
        form.onTimer();
        const qreal faded = form.windowOpacity();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&form, &enter);
        QCOMPARE(form.windowOpacity(), faded);
        QVERIFY(form.timer().isActive());
    }

    void closeButton()
    {
        QMessageOpacityForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.startOpacity();
        form.onTimer();
        QTest::mouseClick(form.closeButton(), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        // Closing in mid-fade restores the opacity, so that the window would be whole when shown
        // again.
        QCOMPARE(form.windowOpacity(), 1.0);
        QVERIFY(!form.timer().isActive());
    }
};

QTEST_MAIN(TestQMessageOpacityForm)
#include "test_QMessageOpacityForm.moc"
