// The border overlay: main frame placement, the frame list and its
// indexes, and its mouse signals.
#include <QtTest>

#include "editor/QMediaBorderFrame.h"
#include "editor/QMediaDashedFrame.h"

class TestQMediaBorderFrame : public QObject
{
    Q_OBJECT
private slots:
    // A rectangle is normally relative to the video's corner: (10, 10) inside a video at (100, 20)
    // lands at (110, 30) with its size unchanged. With isVideo set it is taken as it stands.
    void mainFramePlacement_data()
    {
        QTest::addColumn<QRect>("video");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("isVideo");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("relative") << QRect(100, 20, 300, 200) << QRect(10, 10, 50, 40) << false
                                  << QRect(110, 30, 50, 40);
        QTest::newRow("video rectangle") << QRect(100, 20, 300, 200) << QRect(5, 6, 70, 80) << true
                                         << QRect(5, 6, 70, 80);
        // moveLeft() shifts the rectangle and keeps its width of 50. A left of -1 is a special
        // case: the result is x = 0, not 100 - 1 = 99, while y is still offset to 10 + 20 = 30.
        QRect noLeft(10, 10, 50, 40);
        noLeft.moveLeft(-1);
        QTest::newRow("left -1 kept at 0") << QRect(100, 20, 300, 200) << noLeft << false << QRect(0, 30, 50, 40);
    }
    void mainFramePlacement()
    {
        QFETCH(QRect, video);
        QFETCH(QRect, rect);
        QFETCH(bool, isVideo);
        QFETCH(QRect, expected);
        QMediaBorderFrame overlay;
        overlay.setVideoDashedFrame(video);
        QVERIFY(!overlay.videoDashedFrame()); // storing the rectangle creates nothing
        overlay.setDashedFrame(rect, isVideo);
        QVERIFY(overlay.videoDashedFrame());
        QCOMPARE(overlay.videoDashedFrame()->geometry(), expected);
        // With isVideo set, the rectangle also replaces the stored video rectangle; otherwise the
        // stored one stays untouched.
        QCOMPARE(overlay.getVideoDashedFrame(), isVideo ? rect : video);
        QVERIFY(overlay.videoDashedFrame()->isCenterImageShown());
    }

    void listIndexes()
    {
        QMediaBorderFrame overlay;
        overlay.resize(300, 200);
        overlay.addDashFrameItem(QRect(1, 2, 30, 40));
        overlay.addDashFrameItem(QRect(5, 6, 70, 80));
        // A child widget counts as visible only once its parent is shown, so the visibility checks
        // have to come after this call.
        overlay.show();
        QCOMPARE(overlay.dashFrameCount(), 2);
        QVERIFY(overlay.dashFrameItem(1)->isVisible());
        QVERIFY(!overlay.dashFrameItem(1)->isCenterImageShown());
        // List frames let mouse events through, so the overlay beneath them receives the presses
        // and can emit its signals.
        QVERIFY(overlay.dashFrameItem(0)->testAttribute(Qt::WA_TransparentForMouseEvents));
        overlay.setDashFrameItemForList(QRect(9, 9, 9, 9), 1);
        QCOMPARE(overlay.dashFrameItem(1)->geometry(), QRect(9, 9, 9, 9));
        overlay.setDashFrameItemShow(0, false);
        QVERIFY(!overlay.dashFrameItem(0)->isVisible());
        // Covers a negative index, the first index past the end (2, as there are two frames) and
        // one far beyond. The checks after the loop prove that no call was redirected to an
        // existing frame: geometries are unchanged and frame 0 is still hidden.
        for (int bad : {-1, 2, 99}) {
            overlay.setDashFrameItemForList(QRect(0, 0, 1, 1), bad);
            overlay.setDashFrameItemShow(bad, true);
            QVERIFY(!overlay.isValid(bad));
        }
        QCOMPARE(overlay.dashFrameItem(0)->geometry(), QRect(1, 2, 30, 40));
        QCOMPARE(overlay.dashFrameItem(1)->geometry(), QRect(9, 9, 9, 9));
        QVERIFY(!overlay.dashFrameItem(0)->isVisible());
        QVERIFY(overlay.isValid(0) && overlay.isValid(1));
        overlay.setDashedFrameRect(overlay.dashFrameItem(0), QRect(3, 3, 3, 3));
        QCOMPARE(overlay.dashFrameItem(0)->geometry(), QRect(3, 3, 3, 3));
        // A null frame has to be tolerated; getting past this call is the whole check.
        overlay.setDashedFrameRect(nullptr, QRect(3, 3, 3, 3));
    }

    void mouseEventsBecomeSignals()
    {
        QMediaBorderFrame overlay;
        overlay.resize(200, 100);
        overlay.show();
        QVERIFY(QTest::qWaitForWindowExposed(&overlay));
        QList<QPoint> press, move, release;
        // The signals carry a pointer to an event that lives only during delivery, so the handlers
        // copy the position at once and keep no pointer.
        connect(&overlay, &QMediaBorderFrame::emitMousePressEvent, this, [&](QMouseEvent* e) { press << e->pos(); });
        connect(&overlay, &QMediaBorderFrame::emitMouseMoveEvent, this, [&](QMouseEvent* e) { move << e->pos(); });
        connect(&overlay, &QMediaBorderFrame::emitMouseReleaseEvent, this,
                [&](QMouseEvent* e) { release << e->pos(); });
        QTest::mousePress(&overlay, Qt::LeftButton, {}, QPoint(30, 40));
        // A move has no button that caused it, so the first button argument is NoButton and the
        // held left button goes into the second.
        QMouseEvent drag(QEvent::MouseMove, QPointF(50, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&overlay, &drag);
        QTest::mouseRelease(&overlay, Qt::LeftButton, {}, QPoint(50, 60));
        QTest::mouseDClick(&overlay, Qt::LeftButton, {}, QPoint(50, 60));
        // Only the first press and release are compared, because the double click sends more of
        // both. The move list is compared whole: exactly one move may arrive.
        QCOMPARE(press.first(), QPoint(30, 40));
        QCOMPARE(move, QList<QPoint>{QPoint(50, 60)});
        QCOMPARE(release.first(), QPoint(50, 60));
    }

    void paintsAlmostTransparentBlack()
    {
        QMediaBorderFrame overlay;
        overlay.resize(40, 30);
        const QImage image = overlay.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Alpha has to be 1 of 255, not 0, at the centre and in the corner, so the fill must reach
        // the widget's edge.
        QCOMPARE(qAlpha(image.pixel(20, 15)), 1);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 1);
    }
};

QTEST_MAIN(TestQMediaBorderFrame)
#include "test_QMediaBorderFrame.moc"
