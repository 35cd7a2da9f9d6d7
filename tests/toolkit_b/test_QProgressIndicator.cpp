/*
 * Checks the busy indicator from outside: its timer through the event dispatcher's list, its
 * drawing by counting the pixels it leaves on a transparent image. Starting registers a timer
 * whose ticks turn the angle, and stopping removes it. The angle moves only while events are
 * processed, which the slots use to decide when a tick may happen. The measures are tested apart,
 * on geometryFor alone.
 */
#include "toolkit_b/controls/QProgressIndicator.h"

#include <QAbstractEventDispatcher>
#include <QtTest>

// The busy indicator: its timer, steps and measures.
class TestQProgressIndicator : public QObject
{
    Q_OBJECT

    static QList<QAbstractEventDispatcher::TimerInfo> timers(QObject* object)
    {
        return QAbstractEventDispatcher::instance()->registeredTimers(object);
    }

    static int paintedPixels(QWidget& w)
    {
        QImage image(w.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawWindowBackground is left out of the flags, since a painted background would make the
        // whole area count as drawn.
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int count = 0;
        // Faint antialiased pixels count too, as anything with an alpha above 0 adds one.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 0;
        return count;
    }

private slots:
    void measures_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("expected"); // outer inner length width radius dot left
        // In these rows outer is (side - 1) / 2, inner is half of outer and length is their
        // difference, all rounded down: 79 / 2 = 39, 39 / 2 = 19, 39 - 19 = 20.
        QTest::newRow("80") << 80 << QList<int>{39, 19, 20, 4, 2, 12, -2};
        QTest::newRow("20") << 20 << QList<int>{9, 4, 5, 1, 0, 3, 0};
        QTest::newRow("32 thick") << 32 << QList<int>{15, 7, 8, 2, 1, 4, -1};
        // Sides 32 and 33 both give a length of 8, yet the width falls from 2 to 1, so the
        // proportion changes between them.
        QTest::newRow("33 thin") << 33 << QList<int>{16, 8, 8, 1, 0, 4, 0};
    }

    void measures()
    {
        QFETCH(int, side);
        QFETCH(QList<int>, expected);
        const QProgressIndicator::Geometry g = QProgressIndicator::geometryFor(side);
        // The inner parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE((QList<int>{g.outer, g.inner, g.length, g.width, g.radius, g.dot, g.left}), expected);
    }

    void defaults()
    {
        QProgressIndicator indicator;
        QCOMPARE(indicator.animationDelay(), 40);
        QVERIFY(!indicator.isAnimated());
        QVERIFY(!indicator.isDisplayedWhenStopped());
        QCOMPARE(indicator.color(), QColor(Qt::black));
        QCOMPARE(indicator.sizeHint(), QSize(20, 20));
        QCOMPARE(indicator.heightForWidth(37), 37);
        QCOMPARE(indicator.focusPolicy(), Qt::NoFocus);
        QCOMPARE(indicator.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }

    void stepsOf30DegreesEvery40ms()
    {
        QProgressIndicator indicator;
        indicator.resize(80, 80);
        indicator.startAnimation();
        QVERIFY(indicator.isAnimated());
        auto registered = timers(&indicator);
        QCOMPARE(registered.size(), 1);
        QCOMPARE(registered.first().interval, 40);
        // A second start keeps the one timer and turns the figure back to 0.
        QTRY_VERIFY(indicator.angle() != 0);
        // Several ticks may pass before the wait notices one, so the test asks for a multiple of
        // 30 and not for 30 itself.
        QCOMPARE(indicator.angle() % 30, 0);
        indicator.startAnimation();
        // No events run between the restart and this line, so a tick cannot have moved the angle
        // yet.
        QCOMPARE(indicator.angle(), 0);
        QCOMPARE(timers(&indicator).size(), 1);
        QTRY_VERIFY(indicator.angle() != 0);
        QCOMPARE(indicator.angle() % 30, 0);
        indicator.setAnimationDelay(100);
        // The new delay reaches the running timer at once, without a restart.
        QCOMPARE(timers(&indicator).first().interval, 100);
        indicator.stopAnimation();
        QVERIFY(!indicator.isAnimated());
        QVERIFY(timers(&indicator).isEmpty());
    }

    void delayWhileStoppedIsKeptForTheNextStart()
    {
        QProgressIndicator indicator;
        indicator.setAnimationDelay(100);
        QVERIFY(timers(&indicator).isEmpty());
        indicator.startAnimation();
        QCOMPARE(timers(&indicator).first().interval, 100);
    }

    void paintsOnlyWhileRunningOrAskedTo_data()
    {
        QTest::addColumn<int>("policy");
        QTest::newRow("bars") << 1;
        QTest::newRow("dots") << 2;
    }

    void paintsOnlyWhileRunningOrAskedTo()
    {
        QFETCH(int, policy);
        QProgressIndicator indicator;
        indicator.setIndicatorPolicy(QProgressIndicator::IndicatorPolicy(policy));
        indicator.setColor(QColor(0x9D9DCC));
        indicator.resize(80, 80);
        QCOMPARE(paintedPixels(indicator), 0);
        indicator.startAnimation();
        const int running = paintedPixels(indicator);
        QVERIFY(running > 100);
        indicator.stopAnimation();
        QCOMPARE(paintedPixels(indicator), 0);
        indicator.setDisplayedWhenStopped(true);
        // The counts can be equal because no events ran since the start, so the figure stands at
        // the same angle both times.
        QCOMPARE(paintedPixels(indicator), running);
    }
};

QTEST_MAIN(TestQProgressIndicator)
#include "test_QProgressIndicator.moc"
