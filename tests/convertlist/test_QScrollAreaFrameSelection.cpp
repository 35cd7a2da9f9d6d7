/*
 * Feeds mouse events to a QScrollAreaFrameSelection and checks the two band points it reports, its
 * scrolling near the edge and its signal for the scroll bar. Each test sets up a fresh area,
 * presses to start a band, moves to stretch it and, in some, releases to end it. The reported
 * points are in content coordinates, so an expected y is the viewport's y plus the scroll bar's
 * value.
 */
#include <QCursor>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "convertlist/QScrollAreaFrameSelection.h"

// The band and the auto-scroll of the list's scroll area, on a content of
// 1000 pixels in a 200-pixel area (or a content that fits).
class TestQScrollAreaFrameSelection : public QObject
{
    Q_OBJECT

    static void setup(QScrollAreaFrameSelection& area, int contentHeight)
    {
        // Without a frame or a horizontal bar the viewport is the full 200 pixels high. A content
        // of 1000 then gives a scroll range of 0 to 800, while one of 100 is stretched to fit and
        // leaves no bar.
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setFrameStyle(0);
        area.setWidgetResizable(true);
        auto* content = new QWidget;
        content->setMinimumHeight(contentHeight);
        // The area takes ownership of the content.
        area.setWidget(content);
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
    }

    static void press(QScrollAreaFrameSelection& area, QPoint at)
    {
        QCursor::setPos(area.viewport()->mapToGlobal(at));
        QTest::mousePress(area.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    static void move(QScrollAreaFrameSelection& area, QPoint at)
    {
        // A move has no button of its own, so the held left button goes in the second argument.
        // The real pointer stays where press() put it.
        QMouseEvent event(QEvent::MouseMove, QPointF(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area.viewport(), &event);
    }

private slots:
    void pressReportsItsPointTwice()
    {
        QScrollAreaFrameSelection area;
        setup(area, 1000);
        area.verticalScrollBar()->setValue(100);
        QSignalSpy band(&area, &QScrollAreaFrameSelection::emitSelectPtChange);
        press(area, QPoint(40, 50));
        QCOMPARE(band.count(), 1);
        // Scrolled by 100, viewport y 50 is content y 150; x is not shifted.
        QCOMPARE(band.last().at(0).toPoint(), QPoint(40, 150));
        QCOMPARE(band.last().at(1).toPoint(), QPoint(40, 150));
        move(area, QPoint(90, 50));
        QCOMPARE(band.count(), 1); // sideways only
        move(area, QPoint(90, 80));
        QCOMPARE(band.last().at(1).toPoint(), QPoint(90, 180));
        QTest::mouseRelease(area.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 80));
        QVERIFY(!area.isBanding());
        // With the band ended by the release, this move reports nothing and the count stays at 2.
        move(area, QPoint(90, 120));
        QCOMPARE(band.count(), 2);
    }

    // Held 10 pixels above the bottom: 20 pixels every 100 ms to the end;
    // the middle stops it.
    void autoScrollDown()
    {
        QScrollAreaFrameSelection area;
        setup(area, 1000);
        QScrollBar* bar = area.verticalScrollBar();
        QSignalSpy band(&area, &QScrollAreaFrameSelection::emitSelectPtChange);
        press(area, QPoint(40, 100));
        move(area, QPoint(40, 190));
        QVERIFY(area.isAutoScrolling());
        const int before = band.count();
        QElapsedTimer clock;
        clock.start();
        // 60 pixels take three steps, about 300 ms; the lower limit of 250 leaves some slack for
        // the timer.
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 60, 2000);
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(bar->value() % 20, 0);
        QVERIFY(band.count() > before);
        // The band's end moves with the content although the pointer is still: at value 60 it is
        // 250.
        QCOMPARE(band.last().at(1).toPoint().y(), bar->value() + 190);

        move(area, QPoint(40, 100));
        QVERIFY(!area.isAutoScrolling());
        const int stopped = bar->value();
        QTest::qWait(250);
        QCOMPARE(bar->value(), stopped);

        // From 770 one full step leads to 790 and the next is cut to 10, ending at 800. The
        // clamped move first reports 770 + 200 = 970.
        bar->setValue(bar->maximum() - 30);
        move(area, QPoint(40, 250)); // below the area: clamped to its height
        QCOMPARE(band.last().at(1).toPoint().y(), bar->value() + 200);
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), bar->maximum(), 2000);
        const int reports = band.count();
        QTest::qWait(250);
        QCOMPARE(band.count(), reports); // at the end nothing changes
        QTest::mouseRelease(area.viewport(), Qt::LeftButton);
        QVERIFY(!area.isAutoScrolling());
    }

    void noScrollBarNoReport()
    {
        QScrollAreaFrameSelection area;
        setup(area, 100);
        QVERIFY(!area.verticalScrollBar()->isVisible());
        press(area, QPoint(40, 100));
        move(area, QPoint(40, 190));
        // Made after the press and the move, so it counts only what the scroll timer reports; 350
        // ms covers three ticks.
        QSignalSpy band(&area, &QScrollAreaFrameSelection::emitSelectPtChange);
        QVERIFY(area.isAutoScrolling());
        QTest::qWait(350);
        QCOMPARE(band.count(), 0);
    }

    void scrollBarShownOncePerChange()
    {
        QScrollAreaFrameSelection area;
        // Made before setup, so that a signal sent during the first layout would be counted too.
        QSignalSpy shown(&area, &QScrollAreaFrameSelection::emitScrollBarShow);
        setup(area, 100);
        QTest::qWait(50);
        QCOMPARE(shown.count(), 0);
        area.widget()->setMinimumHeight(1000);
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(shown.last().at(0).toBool(), true);
        // A new layout pass with nothing changed must not repeat the signal.
        QCoreApplication::postEvent(&area, new QEvent(QEvent::LayoutRequest));
        QTest::qWait(50);
        QCOMPARE(shown.count(), 1);
        area.widget()->setMinimumHeight(100);
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(shown.last().at(0).toBool(), false);
    }
};

QTEST_MAIN(TestQScrollAreaFrameSelection)
#include "test_QScrollAreaFrameSelection.moc"
