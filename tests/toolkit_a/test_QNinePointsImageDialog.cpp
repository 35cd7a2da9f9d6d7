/*
 * Drives a skinned dialog with generated images and synthetic mouse events, then reads back its
 * geometry, cursor, resize zone and painted pixels. The painting tests build a dialog on the stack
 * and sample a grab, while the mouse tests take one from makeDialog, shown at (100, 100) so that
 * global positions can be worked out by hand. A resize needs a fixed order: a hover move picks the
 * zone, a press starts the grab, and later moves apply it. The tests share only the temporary
 * directory that holds the skin files.
 */
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QImageButton.h"
#include "toolkit_a/QNinePointsImageDialog.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The nine-grid dialog: skin geometry, drag strip, resize band and maximise.
class TestQNinePointsImageDialog : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // A dialog at (100, 100) of the given size with the quadrant skin.
    QNinePointsImageDialog* makeDialog(QSize size, bool resizable = true)
    {
        // The caller owns the returned dialog; the tests hold it in a QScopedPointer. The geometry
        // is set after the skin because loading a skin can itself size the dialog, as
        // fixedBackgroundSizesDialogAndCorners shows.
        auto* dialog = new QNinePointsImageDialog;
        // With no window frame, pos() and geometry().topLeft() are the same point, so the tests
        // can compare either one with (100, 100).
        dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog->setBackgroundImage(tk::makeQuadrants(m_dir.path(), "quad.png", QSize(400, 300)), resizable);
        dialog->setGeometry(QRect(QPoint(100, 100), size));
        dialog->show();
        return dialog;
    }

private slots:
    // QTest runs this first and skips the other tests if it fails, since without the directory no
    // skin could be written.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void fixedBackgroundSizesDialogAndCorners()
    {
        // Skins count at half their pixel size, so 600 by 400 gives a 300 by 200 dialog. Minimum
        // and maximum both equal that size, which is what makes it fixed. Corners not set by hand
        // come out as a third of the dialog: 300 / 3 = 100 wide and 200 / 3 = 66 high, rounded
        // down.
        QNinePointsImageDialog dialog;
        dialog.setBackgroundImage(tk::makeStrip(m_dir.path(), "bg.png", QSize(600, 400), 1), false);
        QCOMPARE(dialog.size(), QSize(300, 200));
        QCOMPARE(dialog.minimumSize(), QSize(300, 200));
        QCOMPARE(dialog.maximumSize(), QSize(300, 200));
        QCOMPARE(dialog.cornerSize(0).width, 100);
        QCOMPARE(dialog.cornerSize(3).height, 66);
        QCOMPARE(dialog.titleRect().width(), 300);
    }

    // Corners keep their colour and place at every size, also below the corners' sum.
    void cornersKeptAtAnySize_data()
    {
        // The corners in the test are 50 by 50, so 100 is the smallest width or height at which
        // they do not overlap. The last three rows go below it in width, in height and in both.
        QTest::addColumn<QSize>("size");
        QTest::newRow("natural") << QSize(200, 150);
        QTest::newRow("wider") << QSize(500, 150);
        QTest::newRow("taller") << QSize(200, 400);
        QTest::newRow("large") << QSize(700, 500);
        QTest::newRow("narrower than corners") << QSize(60, 150);
        QTest::newRow("flatter than corners") << QSize(200, 40);
        QTest::newRow("tiny") << QSize(12, 12);
    }

    void cornersKeptAtAnySize()
    {
        QFETCH(QSize, size);
        QNinePointsImageDialog dialog;
        dialog.setAttribute(Qt::WA_TranslucentBackground);
        dialog.setBackgroundImage(tk::makeQuadrants(m_dir.path(), "quad.png", QSize(400, 300)), true);
        // Set after the skin, so that these 50-pixel corners replace the sizes derived from the
        // image.
        dialog.setGridViewInfo(rectSize{50, 50}, rectSize{50, 50}, rectSize{50, 50}, rectSize{50, 50});
        dialog.resize(size);
        const QImage shot = dialog.grab().toImage();
        const int W = size.width(), H = size.height();
        // The last corner drawn covers an overlap: bottom-right over the others.
        QVERIFY(tk::near(shot.pixelColor(W - 1, H - 1), tk::frameColour(3)));
        // Only without overlap do the other three corners keep their own pixels. (49, 49) is the
        // last pixel of the top-left corner and (W - 50, H - 50) the first of the bottom-right
        // one, so a corner that was scaled or shifted would show here.
        if (W >= 100 && H >= 100) {
            QVERIFY(tk::near(shot.pixelColor(0, 0), tk::frameColour(0)));
            QVERIFY(tk::near(shot.pixelColor(W - 1, 0), tk::frameColour(1)));
            QVERIFY(tk::near(shot.pixelColor(0, H - 1), tk::frameColour(2)));
            QVERIFY(tk::near(shot.pixelColor(49, 49), tk::frameColour(0)));
            QVERIFY(tk::near(shot.pixelColor(W - 50, H - 50), tk::frameColour(3)));
        }
    }

    // 50-pixel corners, a 300 by 200 dialog on a 200 by 150 skin: the top edge
    // stretches 100 source pixels over 200, the left edge 50 over 100.
    void edgesStretch()
    {
        QNinePointsImageDialog dialog;
        dialog.setBackgroundImage(tk::makeQuadrants(m_dir.path(), "quad.png", QSize(400, 300)), true);
        dialog.setGridViewInfo(rectSize{50, 50}, rectSize{50, 50}, rectSize{50, 50}, rectSize{50, 50});
        dialog.resize(300, 200);
        const QImage shot = dialog.grab().toImage();
        // The skin changes colour at its middle, source x = 100. The top edge maps source 50..150
        // onto 50..250, so the change lands at 50 + (100 - 50) * 2 = 150, and 145 and 155 lie on
        // either side of it. Downwards, source y = 75 lands at 50 + 25 * 2 = 100, hence 95 and
        // 105.
        QVERIFY(tk::near(shot.pixelColor(145, 10), tk::frameColour(0)));
        QVERIFY(tk::near(shot.pixelColor(155, 10), tk::frameColour(1)));
        QVERIFY(tk::near(shot.pixelColor(10, 95), tk::frameColour(0)));
        QVERIFY(tk::near(shot.pixelColor(10, 105), tk::frameColour(2)));
        QVERIFY(tk::near(shot.pixelColor(145, 95), tk::frameColour(0)));
        QVERIFY(tk::near(shot.pixelColor(155, 105), tk::frameColour(3)));
    }

    // Corners larger than half the skin would give edges a negative source:
    // those pieces are left out instead of drawn mirrored.
    void noNegativePieces()
    {
        QNinePointsImageDialog dialog;
        dialog.setBackgroundImage(tk::makeQuadrants(m_dir.path(), "small.png", QSize(40, 40)), true);
        // The 40 by 40 image is a 20 by 20 skin, and two 15-pixel corners leave 20 - 30 = -10
        // pixels for the pieces between them.
        dialog.setGridViewInfo(rectSize{15, 15}, rectSize{15, 15}, rectSize{15, 15}, rectSize{15, 15});
        dialog.resize(300, 200);
        const QImage shot = dialog.grab().toImage();
        QVERIFY(tk::near(shot.pixelColor(2, 2), tk::frameColour(0)));
        QVERIFY(tk::near(shot.pixelColor(297, 197), tk::frameColour(3)));
        // The points lie in the top edge, the left edge, the centre and the right edge. None may
        // show a skin colour, whichever quadrant a mirrored piece would have taken it from.
        for (const QPoint& p : {QPoint(150, 5), QPoint(5, 100), QPoint(150, 100), QPoint(294, 100)}) {
            for (int i = 0; i < 4; ++i)
                QVERIFY2(!tk::near(shot.pixelColor(p), tk::frameColour(i)),
                         qPrintable(QString("piece drawn at %1,%2").arg(p.x()).arg(p.y())));
        }
    }

    void dragStrip_data()
    {
        // The strip is the rows above moveTop, counted from 0 and without moveTop itself: with 30,
        // a press at 29 drags and a press at 30 does not.
        QTest::addColumn<int>("pressY");
        QTest::addColumn<int>("moveTop");
        QTest::addColumn<bool>("moves");
        QTest::newRow("inside strip") << 29 << 30 << true;
        QTest::newRow("strip height itself") << 30 << 30 << false;
        QTest::newRow("default strip") << 99 << 100 << true;
    }

    void dragStrip()
    {
        QFETCH(int, pressY);
        QFETCH(int, moveTop);
        QFETCH(bool, moves);
        QScopedPointer<QNinePointsImageDialog> dialog(makeDialog(QSize(300, 200)));
        dialog->setMoveTop(moveTop);
        // The dialog's top is at 100, so pressY becomes a global y by adding 100. The move of (30,
        // 20) should then carry the dialog from (100, 100) to (130, 120).
        const QPoint global(200, 100 + pressY);
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseButtonPress, global);
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, global + QPoint(30, 20));
        QCOMPARE(dialog->pos(), moves ? QPoint(130, 120) : QPoint(100, 100));
        // Dragging is switched off while the button is still down. The next move would otherwise
        // take a dragged dialog on to x = 160.
        dialog->setMoveEnabled(false);
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, global + QPoint(60, 20));
        QCOMPARE(dialog->pos(), moves ? QPoint(130, 120) : QPoint(100, 100));
    }

    void hitTest_data()
    {
        // Zones run clockwise from the left edge: 1 left, 2 top-left, 3 top, 4 top-right, 5 right,
        // 6 bottom-right, 7 bottom, 8 bottom-left, with 0 for none. Offsets are from the top-left
        // of a 300 by 200 dialog, whose last pixel is (299, 199). Switching horizontal off drops
        // the left edge in these rows but leaves the top edge working.
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("cursor");
        QTest::newRow("left edge") << QPoint(2, 100) << true << 1 << int(Qt::SizeHorCursor);
        QTest::newRow("left edge, horizontal off") << QPoint(2, 100) << false << 0 << int(Qt::ArrowCursor);
        QTest::newRow("top-left") << QPoint(1, 1) << true << 2 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top edge") << QPoint(150, 2) << true << 3 << int(Qt::SizeVerCursor);
        QTest::newRow("top edge, horizontal off") << QPoint(150, 2) << false << 3 << int(Qt::SizeVerCursor);
        QTest::newRow("top-right") << QPoint(298, 1) << true << 4 << int(Qt::SizeBDiagCursor);
        QTest::newRow("right edge") << QPoint(296, 100) << true << 5 << int(Qt::SizeHorCursor);
        QTest::newRow("bottom-right") << QPoint(299, 199) << true << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom edge") << QPoint(150, 196) << true << 7 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom-left") << QPoint(0, 199) << true << 8 << int(Qt::SizeBDiagCursor);
        QTest::newRow("inside") << QPoint(150, 100) << true << 0 << int(Qt::ArrowCursor);
        QTest::newRow("just past the band") << QPoint(5, 100) << true << 0 << int(Qt::ArrowCursor);
    }

    void hitTest()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, horizontal);
        QFETCH(int, zone);
        QFETCH(int, cursor);
        QScopedPointer<QNinePointsImageDialog> dialog(makeDialog(QSize(300, 200)));
        dialog->setHorizontalEnable(horizontal);
        // A move with no button held is a hover: it updates the zone and the cursor but does not
        // start a resize.
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(100, 100) + offset, Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog->resizeZone(), zone);
        QCOMPARE(int(dialog->cursor().shape()), cursor);
    }

    // Every second move resizes, starting with the second; the grab distance stays.
    void resizeKeepsGrabDistance()
    {
        QScopedPointer<QNinePointsImageDialog> dialog(makeDialog(QSize(300, 200)));
        // The hover is 3 pixels below the top edge at y = 100. That distance is kept, so a pointer
        // at 93 puts the top at 93 - 3 = 90, while the bottom stays at 100 + 200 - 1 = 299.
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(250, 103), Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog->resizeZone(), 3);
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseButtonPress, QPoint(250, 103));
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(250, 93));
        QCOMPARE(dialog->geometry().top(), 100);
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(250, 93));
        QCOMPARE(dialog->geometry().top(), 90);
        QCOMPARE(dialog->geometry().bottom(), 299);
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseButtonRelease, QPoint(250, 93), Qt::LeftButton, Qt::NoButton);
        // The zone stays until the next hover, but nothing resizes without a press.
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(250, 50), Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog->geometry().top(), 90);
    }

    void leftEdgeStopsBeforeScreenWidth()
    {
        const int SW = QGuiApplication::primaryScreen()->virtualSize().width();
        QScopedPointer<QNinePointsImageDialog> dialog(makeDialog(QSize(300, 200)));
        // This places the left edge at SW - 310 and the right at SW - 11, so the refused left edge
        // below is at -8 whatever the screen width.
        dialog->setGeometry(QRect(QPoint(SW - 310, 100), QSize(300, 200)));
        const int L = dialog->geometry().left();
        const int R = dialog->geometry().right();
        // The pointer sits 1 pixel inside the left edge, which is why the later positions add 1 to
        // the left edge they aim for.
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(L + 1, 200), Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog->resizeZone(), 1);
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseButtonPress, QPoint(L + 1, 200));
        // This move only uses up the skipped turn, so that the next one is a resizing move. The
        // same is done again before the accepted resize.
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(L, 200));
        // Width R - newLeft would be SW - 3: refused.
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(R - (SW - 3) + 1, 200));
        QCOMPARE(dialog->geometry().left(), L);
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(L, 200));
        // The refusal does not end the grab: the next resizing move, 40 pixels to the left, is
        // still applied and leaves the right edge in place.
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(L - 40 + 1, 200));
        QCOMPARE(dialog->geometry().left(), L - 40);
        QCOMPARE(dialog->geometry().right(), R);
    }

    void maximiseTwiceRestores()
    {
        QScopedPointer<QNinePointsImageDialog> dialog(makeDialog(QSize(300, 200)));
        const QRect before = dialog->geometry();
        // The same call maximises and restores, so the geometry has to be remembered on the first
        // call for the second to return to it.
        dialog->OnBtnMax();
        QVERIFY(dialog->isMaximized());
        QCOMPARE(dialog->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(dialog->width(), QGuiApplication::primaryScreen()->virtualSize().width());
        // No dragging while maximised.
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseButtonPress, QPoint(200, 10));
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseMove, QPoint(250, 40));
        QCOMPARE(dialog->geometry().topLeft(), QPoint(0, 0));
        tk::mouseAtGlobal(dialog.data(), QEvent::MouseButtonRelease, QPoint(250, 40), Qt::LeftButton, Qt::NoButton);
        dialog->OnBtnMax();
        QCOMPARE(dialog->geometry(), before);
    }

    void doubleClickNeedsVariableResize()
    {
        QScopedPointer<QNinePointsImageDialog> dialog(makeDialog(QSize(300, 200)));
        dialog->setVariableResize(false);
        // The double click is ignored while variable resizing is off and maximises the dialog once
        // it is on.
        tk::mouse(dialog.data(), QEvent::MouseButtonDblClick, QPoint(50, 50));
        QVERIFY(!dialog->isMaximized());
        dialog->setVariableResize(true);
        tk::mouse(dialog.data(), QEvent::MouseButtonDblClick, QPoint(50, 50));
        QVERIFY(dialog->isMaximized());
    }

    void titleRectFillsWidth()
    {
        QNinePointsImageDialog dialog;
        dialog.resize(320, 120);
        // A title rectangle with no size is filled in by the time grab() has painted: the width
        // comes from the dialog, 320, and the height becomes 20.
        dialog.setTitleRect(QRect(0, 0, 0, 0));
        dialog.setTitle("Output Format");
        dialog.grab();
        QCOMPARE(dialog.titleRect(), QRect(0, 0, 320, 20));
    }

    void titleButtons()
    {
        const QString strip = tk::makeStrip(m_dir.path(), "btn.png", QSize(64, 32));
        QNinePointsImageDialog dialog;
        dialog.addCloseBtn(strip, true);
        dialog.addMinBtn(strip, true);
        dialog.addMaxBtn(strip, false);
        // isVisible() on a child is true only once its window is shown, so the dialog has to be
        // shown before the button checks.
        dialog.show();
        // The buttons stand 20 pixels apart in the order close, minimise, maximise, on the same
        // line. The hidden maximise button still has its place.
        QCOMPARE(dialog.closeButton()->pos(), QPoint(16, 13));
        QCOMPARE(dialog.minButton()->pos(), QPoint(36, 13));
        QCOMPARE(dialog.maxButton()->pos(), QPoint(56, 13));
        QVERIFY(dialog.closeButton()->isVisible() && dialog.closeButton()->isEnabled());
        // The same flag has a different effect here: the minimise button is visible but disabled,
        // where the close button is also enabled.
        QVERIFY(dialog.minButton()->isVisible() && !dialog.minButton()->isEnabled());
        QVERIFY(!dialog.maxButton()->isVisible());
        // From a 64 by 32 strip the button takes an eighth of the width and half the height, which
        // fits four frames side by side at half scale.
        QCOMPARE(dialog.closeButton()->size(), QSize(8, 16));
        // A second close button replaces the first.
        QPointer<QImageButton> first = dialog.closeButton();
        dialog.addCloseBtn(strip, true);
        // A QPointer becomes null when its object is destroyed. No event loop runs in between, so
        // the old button must be deleted within the call itself.
        QVERIFY(first.isNull());
    }
};

// The test class is defined in this .cpp, so its moc output has to be included here for QTest to
// find the private slots.
QTEST_MAIN(TestQNinePointsImageDialog)
#include "test_QNinePointsImageDialog.moc"
