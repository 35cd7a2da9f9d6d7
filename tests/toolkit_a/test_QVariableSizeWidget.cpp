/*
 * Checks a resizable skinned window by sampling what it paints and by sending it mouse events at
 * computed global positions. The mouse tests start from makeWindow, which puts the window at (100,
 * 100) with size 300 by 200, so its last pixel is (399, 299) on screen. As a hover chooses the
 * resize zone, tests that resize send a hover before the press, and the drag test sends none. The
 * maximise and close tests call the window directly and compare its state before and after.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QVariableSizeWidget.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The resizable skinned window: painting modes, drag strip, resize band and maximise.
class TestQVariableSizeWidget : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The caller owns the window. The 600 by 400 image is a 300 by 200 skin, the same as the
    // geometry set here, so the skin is unstretched until a test resizes the window.
    QVariableSizeWidget* makeWindow()
    {
        auto* window = new QVariableSizeWidget;
        window->setWindowFlags(Qt::FramelessWindowHint);
        window->setBackgroundImage(tk::makeQuadrants(m_dir.path(), "quad.png", QSize(600, 400)), true);
        window->setGeometry(100, 100, 300, 200);
        window->show();
        return window;
    }

private slots:
    void withoutBackground()
    {
        QVariableSizeWidget window;
        // A translucent window keeps its alpha in the grab, which lets the test read the
        // half-transparent grey that is painted when there is no background.
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.setDlgTitle("Title");
        window.resize(100, 80);
        const QColor shown = window.grab().toImage().pixelColor(50, 10);
        QCOMPARE(shown.alpha(), 100);
        QVERIFY(tk::near(shown, QColor(100, 100, 100)));
    }

    void backgroundSizes()
    {
        QVariableSizeWidget window;
        window.setBackgroundImage(tk::makeSolid(m_dir.path(), "bg.png", QSize(1000, 800), Qt::gray), true);
        // The 1000 by 800 image counts at half size. The minimum here is 50 pixels less in each
        // direction, so the window can still shrink a little below its skin.
        QCOMPARE(window.size(), QSize(500, 400));
        QCOMPARE(window.minimumSize(), QSize(450, 350));
    }

    void tiles()
    {
        QVariableSizeWidget window;
        window.setBackgroundTile(tk::makeQuadrants(m_dir.path(), "tile.png", QSize(100, 100)), false);
        QCOMPARE(window.size(), QSize(800, 600));
        const QImage shot = window.grab().toImage();
        // A 100 by 100 tile is painted as 50 by 50, with quadrants of 25. In each tile +5 falls in
        // the first quadrant and +45 in the last. 800 by 600 holds 16 by 12 whole tiles, so x =
        // 750 and y = 550 start the last column and row.
        for (int x : {0, 50, 100, 750})
            for (int y : {0, 50, 550}) {
                QVERIFY(tk::near(shot.pixelColor(x + 5, y + 5), tk::frameColour(0)));
                QVERIFY(tk::near(shot.pixelColor(x + 45, y + 45), tk::frameColour(3)));
            }
        QVERIFY(tk::near(shot.pixelColor(799, 599), tk::frameColour(3)));
    }

    // A tile that did not load has no size; tiling it must not loop forever.
    void missingTileDoesNotHang()
    {
        QVariableSizeWidget window;
        window.setBackgroundTile(m_dir.filePath("missing.png"), false);
        // Reaching this check is most of the test: a loop that never advances would not return
        // from grab().
        QVERIFY(!window.grab().isNull());
    }

    void nineGridKeepsCorners()
    {
        QScopedPointer<QVariableSizeWidget> window(makeWindow());
        window->resize(700, 500);
        const QImage shot = window->grab().toImage();
        QVERIFY(tk::near(shot.pixelColor(0, 0), tk::frameColour(0)));
        QVERIFY(tk::near(shot.pixelColor(699, 0), tk::frameColour(1)));
        QVERIFY(tk::near(shot.pixelColor(0, 499), tk::frameColour(2)));
        QVERIFY(tk::near(shot.pixelColor(699, 499), tk::frameColour(3)));
    }

    void dragStrip_data()
    {
        // No strip height is set here. The strip includes its last row: a press 75 below the top
        // still drags, one at 76 does not.
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<bool>("moves");
        QTest::newRow("75") << 75 << true;
        QTest::newRow("76") << 76 << false;
    }

    void dragStrip()
    {
        QFETCH(int, offsetY);
        QFETCH(bool, moves);
        QScopedPointer<QVariableSizeWidget> window(makeWindow());
        tk::mouseAtGlobal(window.data(), QEvent::MouseButtonPress, QPoint(200, 100 + offsetY));
        tk::mouseAtGlobal(window.data(), QEvent::MouseMove, QPoint(230, 110 + offsetY));
        QCOMPARE(window->pos(), moves ? QPoint(130, 110) : QPoint(100, 100));
    }

    void hitTest_data()
    {
        // Distances count from the last pixel, (299, 199): x = 296 is 3 inside the right edge and
        // hits it, x = 295 is 4 inside and misses. Corners reach further, 6 pixels both ways, so
        // (293, 193) is still the bottom-right one.
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<int>("zone");
        QTest::newRow("5 inside the left edge") << QPoint(5, 100) << 0;
        QTest::newRow("3 inside the left edge") << QPoint(3, 100) << 1;
        QTest::newRow("top-left within 6") << QPoint(6, 6) << 2;
        QTest::newRow("top edge") << QPoint(150, 6) << 3;
        QTest::newRow("right edge") << QPoint(296, 100) << 5;
        QTest::newRow("4 inside the right edge") << QPoint(295, 100) << 0;
        QTest::newRow("bottom edge") << QPoint(150, 194) << 7;
        QTest::newRow("bottom-left") << QPoint(2, 197) << 8;
        QTest::newRow("top-right within 6") << QPoint(293, 6) << 4;
        QTest::newRow("bottom-right within 6") << QPoint(293, 193) << 6;
        // The side edges start below the top corner and stop 4 above the bottom.
        QTest::newRow("left edge below the top corner") << QPoint(2, 7) << 1;
        // Although 5 above the bottom is within a corner's 6 pixels, the left edge wins here. One
        // row lower, 199 - 195 = 4, the corner takes over.
        QTest::newRow("left edge 5 above the bottom") << QPoint(2, 194) << 1;
        QTest::newRow("left edge 4 above the bottom") << QPoint(2, 195) << 8;
    }

    void hitTest()
    {
        QFETCH(QPoint, offset);
        QFETCH(int, zone);
        QScopedPointer<QVariableSizeWidget> window(makeWindow());
        tk::mouseAtGlobal(window.data(), QEvent::MouseMove, QPoint(100, 100) + offset, Qt::NoButton, Qt::NoButton);
        QCOMPARE(window->resizeZone(), zone);
    }

    void releaseEndsResizing()
    {
        QScopedPointer<QVariableSizeWidget> window(makeWindow());
        // The hover is 1 pixel inside the right edge, 399 - 398, and that distance is kept: a
        // pointer at 420 gives a right edge at 421. Two moves are sent before the result is
        // checked.
        tk::mouseAtGlobal(window.data(), QEvent::MouseMove, QPoint(398, 200), Qt::NoButton, Qt::NoButton);
        QCOMPARE(window->resizeZone(), 5);
        tk::mouseAtGlobal(window.data(), QEvent::MouseButtonPress, QPoint(398, 200));
        tk::mouseAtGlobal(window.data(), QEvent::MouseMove, QPoint(420, 200));
        tk::mouseAtGlobal(window.data(), QEvent::MouseMove, QPoint(420, 200));
        QCOMPARE(window->geometry().right(), 421);
        tk::mouseAtGlobal(window.data(), QEvent::MouseButtonRelease, QPoint(420, 200), Qt::LeftButton, Qt::NoButton);
        // Here the release itself resets the zone and the cursor, so the move to x = 300 that
        // follows finds nothing to resize.
        QCOMPARE(window->resizeZone(), 0);
        QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
        tk::mouseAtGlobal(window.data(), QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::NoButton);
        QCOMPARE(window->geometry().right(), 421);
    }

    void maximiseWithMargin()
    {
        QScopedPointer<QVariableSizeWidget> window(makeWindow());
        const QRect before = window->geometry();
        // The spy is connected before the first toggle, so it would also catch a signal wrongly
        // sent on maximising. Only restoring emits it.
        QSignalSpy restored(window.data(), &QVariableSizeWidget::emitRestoreDlg);
        window->OnBtnMax(20);
        QVERIFY(window->isMaxSize());
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Half of the margin goes past the left and top: with 20 the window starts at -10 and is
        // 20 wider than the virtual screen, so 10 pixels hang over on each side. The height is the
        // available one, with nothing added.
        QCOMPARE(window->geometry(),
                 QRect(-10, -10, screen->virtualSize().width() + 20, screen->availableGeometry().height()));
        QCOMPARE(restored.count(), 0);
        window->OnBtnMax(20);
        QCOMPARE(window->geometry(), before);
        QCOMPARE(restored.count(), 1);
        QVERIFY(!window->isMaxSize());
    }

    void closeAtOnce()
    {
        QScopedPointer<QVariableSizeWidget> window(makeWindow());
        window->startCloseAnimation();
        // No events are processed between the call and this check, so the window must be hidden
        // before the call returns. The minimum size that came with the background is cleared as
        // well.
        QVERIFY(!window->isVisible());
        QCOMPARE(window->minimumSize(), QSize(0, 0));
    }
};

QTEST_MAIN(TestQVariableSizeWidget)
#include "test_QVariableSizeWidget.moc"
