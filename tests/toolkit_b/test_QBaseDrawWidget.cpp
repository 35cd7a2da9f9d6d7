/*
 * Exercises the shared behaviour of skinned, frameless windows by sending them hand-made mouse
 * events and by rendering them into images. Hovering picks a cursor state, a press and move then
 * drags or resizes the window according to that state, and a double click toggles the maximised
 * size. The painting tests set a skin, title or logo and inspect pixels of the rendered picture.
 * Mouse positions are given in screen coordinates and converted with the window's geometry, so the
 * helper fits top-level windows without a platform frame.
 */
#include "toolkit_b/frame/QBQDialog.h"
#include "toolkit_b/frame/QBQMainWindow.h"
#include "toolkit_b/frame/QBQWidget.h"
#include "toolkit_b/frame/QDialogColseAnimation.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QtTest>

// Skinned windows are frameless; the platform frame would shift pos() from geometry().
class FramelessDialog : public QBQDialog
{
public:
    FramelessDialog()
        : QBQDialog(nullptr)
    {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    }
};

// The frame mixin through its dialog host: drag, resize, maximise, paint.
class TestQBaseDrawWidget : public QObject
{
    Q_OBJECT

    static void send(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button = Qt::NoButton)
    {
        // Follows Qt's convention for the held buttons: on a release the button is no longer among
        // them, and a plain hover holds none.
        const Qt::MouseButtons held = (type == QEvent::MouseButtonRelease || button == Qt::NoButton)
            ? Qt::MouseButtons()
            : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(global - w->geometry().topLeft()), QPointF(global), button, held,
                          Qt::NoModifier);
        // Delivered synchronously and straight to the widget, so the outcome can be checked on the
        // next line and the real mouse pointer plays no part.
        QApplication::sendEvent(w, &event);
    }

    static void dragBy(QWidget* w, QPoint from, QPoint by)
    {
        // The hover comes first because it sets the cursor state that decides whether the press
        // starts a drag or a resize.
        send(w, QEvent::MouseMove, from);
        send(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
        // Built by hand because send() would report no held button for a move, which makes it a
        // hover. Here the left button is down although no button changed.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + by - w->geometry().topLeft()), QPointF(from + by),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        // send() reads the geometry again, so the local position is right even though the move may
        // have shifted or resized the window.
        send(w, QEvent::MouseButtonRelease, from + by, Qt::LeftButton);
    }

    static QImage render(QWidget& w)
    {
        // Starts fully transparent and leaves out the window background flag, so a pixel with
        // alpha above zero was painted by the widget or its children.
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

private slots:
    void hoverHitTest_data()
    {
        // Local point, stretch policy and expected result. Policy 1 allows horizontal resizing, 2
        // vertical, 3 both. The states run clockwise: 1 left, 2 top-left, 3 top, 5 right, 6
        // bottom-right, 7 bottom, 8 bottom-left, and 0 for none.
        QTest::addColumn<QPoint>("local");
        QTest::addColumn<int>("policy");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("shape");
        // Window 300 by 200, margins 6, band 4: the left band is x 6..10.
        QTest::newRow("top-left corner") << QPoint(8, 8) << 3 << 2 << int(Qt::SizeFDiagCursor);
        // 6 + 4 = 10 still belongs to the band; 11 no longer does. On the outer side, 5 lies in
        // the transparent margin and gives the normal cursor.
        QTest::newRow("left band inner edge") << QPoint(10, 100) << 3 << 1 << int(Qt::SplitHCursor);
        QTest::newRow("just inside the margin") << QPoint(5, 100) << 3 << 0 << int(Qt::ArrowCursor);
        QTest::newRow("past the band") << QPoint(11, 100) << 3 << 0 << int(Qt::ArrowCursor);
        // The corner zone goes on through the lower margin to the last pixel row, 199. It begins
        // at 199 - 4 - 6 = 189, the point of the next row.
        QTest::newRow("bottom-left down to the edge") << QPoint(8, 199) << 3 << 8 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left from gb-b-mB") << QPoint(8, 189) << 3 << 8 << int(Qt::SizeBDiagCursor);
        // Counting back from the last column, 299, margin and band reach to 289, so 291 is inside.
        QTest::newRow("right band") << QPoint(291, 100) << 3 << 5 << int(Qt::SplitHCursor);
        QTest::newRow("bottom-right") << QPoint(290, 190) << 3 << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top") << QPoint(150, 7) << 3 << 3 << int(Qt::SplitVCursor);
        QTest::newRow("bottom") << QPoint(150, 192) << 3 << 7 << int(Qt::SplitVCursor);
        // A corner shrinks to the one edge that the policy allows: left for horizontal, top for
        // vertical.
        QTest::newRow("corner with horizontal only") << QPoint(8, 8) << 1 << 1 << int(Qt::SplitHCursor);
        QTest::newRow("corner with vertical only") << QPoint(8, 8) << 2 << 3 << int(Qt::SplitVCursor);
    }

    void hoverHitTest()
    {
        QFETCH(QPoint, local);
        QFETCH(int, policy);
        QFETCH(int, state);
        QFETCH(int, shape);
        FramelessDialog dialog;
        dialog.setGeometry(100, 100, 300, 200);
        dialog.setTransparentW(6);
        dialog.setStretchPolicy(QBaseDrawWidget::enumStretchPolicy(policy));
        // The dialog is never shown. Its geometry is enough for the hit test, and the event is
        // delivered to a hidden widget just the same.
        send(&dialog, QEvent::MouseMove, QPoint(100, 100) + local);
        QCOMPARE(int(dialog.cursorState()), state);
        QCOMPARE(int(dialog.cursor().shape()), shape);
    }

    void noStretchNeverChangesTheCursor()
    {
        FramelessDialog dialog;
        dialog.setGeometry(100, 100, 300, 200);
        dialog.setStretchPolicy(QBaseDrawWidget::stretchNone);
        dialog.setCursor(Qt::IBeamCursor);
        // One pixel inside the top-left corner, where a stretchable window would switch to a
        // diagonal cursor. The cursor set by the caller must survive.
        send(&dialog, QEvent::MouseMove, QPoint(101, 101));
        QCOMPARE(dialog.cursor().shape(), Qt::IBeamCursor);
        QCOMPARE(dialog.cursorState(), QBaseDrawWidget::cursorNormal);
    }

    void dragStripMovesTheWindow_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("moves");
        // The strip that moves the window covers local rows 0 to 39, so a press at 40 already
        // misses it.
        QTest::newRow("39 below the top") << 39 << true;
        QTest::newRow("40 below the top") << 40 << false;
    }

    void dragStripMovesTheWindow()
    {
        QFETCH(int, pressY);
        QFETCH(bool, moves);
        FramelessDialog dialog;
        dialog.setGeometry(100, 100, 300, 200);
        dialog.show();
        // x = 250 is 150 pixels into the window, far from both side bands, so the press cannot
        // start a resize.
        dragBy(&dialog, QPoint(250, 100 + pressY), QPoint(30, 20));
        QCOMPARE(dialog.pos(), moves ? QPoint(130, 120) : QPoint(100, 100));
        QCOMPARE(dialog.size(), QSize(300, 200));
    }

    void resizeBandResizesWithinLimits_data()
    {
        QTest::addColumn<QPoint>("grab");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("expected");
        // Geometry (200, 100, 300, 200), minimum 250 by 150, margins 0, band 4.
        QTest::newRow("left outwards") << QPoint(201, 200) << QPoint(-40, 0) << QRect(160, 100, 340, 200);
        // 300 - 48 = 252 is the smallest width accepted when the minimum is 250. One pixel more
        // gives 251, and the whole step is refused: the geometry stays as it was instead of being
        // clamped.
        QTest::newRow("left inwards to min+2") << QPoint(201, 200) << QPoint(48, 0) << QRect(248, 100, 252, 200);
        QTest::newRow("left inwards past min+2") << QPoint(201, 200) << QPoint(49, 0) << QRect(200, 100, 300, 200);
        // The right edge is at 200 + 300 - 1 = 499, so a grab at 498 is inside the band.
        QTest::newRow("right outwards") << QPoint(498, 200) << QPoint(25, 0) << QRect(200, 100, 325, 200);
        // 200 - 60 = 140 would fall below the minimum height of 150, so nothing changes.
        QTest::newRow("bottom inwards past min") << QPoint(350, 298) << QPoint(0, -60) << QRect(200, 100, 300, 200);
        QTest::newRow("bottom-right both") << QPoint(498, 298) << QPoint(10, 12) << QRect(200, 100, 310, 212);
        // Pulling the top up by 30 moves y from 100 to 70 and adds the same 30 to the height, so
        // the bottom edge stays put.
        QTest::newRow("top") << QPoint(350, 101) << QPoint(0, -30) << QRect(200, 70, 300, 230);
    }

    void resizeBandResizesWithinLimits()
    {
        QFETCH(QPoint, grab);
        QFETCH(QPoint, by);
        QFETCH(QRect, expected);
        FramelessDialog dialog;
        dialog.setMinimumSize(250, 150);
        dialog.setGeometry(200, 100, 300, 200);
        dialog.show();
        dragBy(&dialog, grab, by);
        QCOMPARE(dialog.geometry(), expected);
    }

    void widthNeverReachesTheScreenWidth()
    {
        const int sw = QGuiApplication::primaryScreen()->geometry().width();
        FramelessDialog dialog;
        dialog.setGeometry(10, 100, 300, 200);
        dialog.show();
        // Right edge dragged far out: the new width would be the screen width or more.
        dragBy(&dialog, QPoint(308, 200), QPoint(sw, 0));
        QCOMPARE(dialog.width(), 300);
        // 300 + (sw - 305) = sw - 5 is below the screen width and is accepted. The grab point can
        // be reused because the refused drag left the right edge at 309.
        dragBy(&dialog, QPoint(308, 200), QPoint(sw - 300 - 5, 0));
        QCOMPARE(dialog.width(), sw - 5);
    }

    void bareHoverNeverResizes()
    {
        FramelessDialog dialog;
        dialog.setGeometry(200, 100, 300, 200);
        dialog.show();
        // Hover leaves the left-edge state; then the policy turns resizing off.
        send(&dialog, QEvent::MouseMove, QPoint(201, 200));
        QCOMPARE(dialog.cursorState(), QBaseDrawWidget::cursorLeft);
        dialog.setStretchPolicy(QBaseDrawWidget::stretchNone);
        // A move without a held button, 50 pixels left of the window. If the remembered left-edge
        // state alone were enough to resize, the window would grow here.
        send(&dialog, QEvent::MouseMove, QPoint(150, 200));
        QCOMPARE(dialog.geometry(), QRect(200, 100, 300, 200));
    }

    void doubleClickMaximisesAndRestores()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        FramelessDialog dialog;
        dialog.setGeometry(120, 80, 300, 200);
        dialog.setTransparentW(6, 7, 8, 9);
        dialog.show();
        send(&dialog, QEvent::MouseButtonDblClick, QPoint(200, 150), Qt::LeftButton);
        QVERIFY(dialog.isMaxSize());
        // The transparent margins are pushed off the screen so that the visible part fills it: x =
        // -6, y = -7, width plus 6 + 8 = 14, height plus 7 + 9 = 16. The width comes from the full
        // screen, the height from the available area.
        QCOMPARE(dialog.geometry(), QRect(-6, -7, screen.width() + 14, available.height() + 16));
        // Maximised: no hover test, no drag.
        dragBy(&dialog, QPoint(200, 0), QPoint(40, 40));
        QCOMPARE(dialog.pos(), QPoint(-6, -7));
        send(&dialog, QEvent::MouseButtonDblClick, QPoint(200, 150), Qt::LeftButton);
        QVERIFY(!dialog.isMaxSize());
        QCOMPARE(dialog.geometry(), QRect(120, 80, 300, 200));
    }

    void doubleClickWithoutStretchDoesNothing()
    {
        FramelessDialog dialog;
        // The window takes half of the skin's pixel size, 100 by 50. The false passed along with
        // the skin leaves the window without stretching, and a double click then must not maximise
        // it.
        QImage skin(200, 100, QImage::Format_ARGB32);
        skin.fill(Qt::darkGray);
        dialog.setBackgroundImage(skin, false);
        dialog.move(50, 60);
        dialog.show();
        send(&dialog, QEvent::MouseButtonDblClick, QPoint(100, 80), Qt::LeftButton);
        QVERIFY(!dialog.isMaxSize());
        QCOMPARE(dialog.geometry(), QRect(50, 60, 100, 50));
    }

    void mainWindowDragsLikeADialog()
    {
        QBQMainWindow window(nullptr);
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 400, 300);
        window.show();
        // Local point (200, 20): inside the drag strip and away from the edges.
        dragBy(&window, QPoint(300, 120), QPoint(-20, 15));
        QCOMPARE(window.pos(), QPoint(80, 115));
        send(&window, QEvent::MouseButtonDblClick, QPoint(300, 200), Qt::LeftButton);
        QVERIFY(window.isMaxSize());
    }

    void childWidgetNeverMovesOrResizes()
    {
        QWidget parent;
        parent.resize(400, 300);
        QBQWidget child(&parent);
        child.setGeometry(10, 10, 200, 100);
        parent.show();
        // A child's geometry is relative to its parent, so the conversion in send() would not fit.
        // These events are built by hand from the child's mapped origin.
        const QPoint origin = child.mapToGlobal(QPoint(0, 0));
        // (1, 1) would be both drag strip and resize corner in a top-level window, so either
        // reaction would show up in the geometry.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(origin + QPoint(1, 1)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&child, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(31, 21), QPointF(origin + QPoint(31, 21)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&child, &move);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(origin + QPoint(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        // Qt events start out accepted. Clearing the flag first makes the later check prove that
        // the double click was really taken.
        dbl.setAccepted(false);
        QApplication::sendEvent(&child, &dbl);
        QVERIFY(dbl.isAccepted());
        QCOMPARE(child.geometry(), QRect(10, 10, 200, 100));
        QVERIFY(!child.isMaxSize());
    }

    void backgroundImageSizesTheWindow()
    {
        FramelessDialog dialog;
        QImage skin(600, 300, QImage::Format_ARGB32);
        skin.fill(Qt::darkGray);
        dialog.setBackgroundImage(skin, true);
        QCOMPARE(dialog.size(), QSize(300, 150));
        QCOMPARE(dialog.minimumSize(), QSize(300, 150));
        QCOMPARE(dialog.stretchPolicy(), QBaseDrawWidget::stretchBoth);
        // A corner defaults to a third of the skin's pixel size, 600 / 3 = 200 and 300 / 3 = 100,
        // which is two thirds of the 300 by 150 window.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(dialog.gridCorner(i).width, 200);
            QCOMPARE(dialog.gridCorner(i).height, 100);
        }
        QCOMPARE(dialog.backgroundImage().devicePixelRatio(), 2.0);
    }

    void defaultPaintIsTranslucentGrey()
    {
        FramelessDialog dialog;
        dialog.resize(120, 80);
        const QImage image = render(dialog);
        // fromRgba() keeps the alpha value; constructing a QColor directly from the pixel would
        // make it opaque.
        const QColor c = QColor::fromRgba(image.convertToFormat(QImage::Format_ARGB32).pixel(60, 40));
        QCOMPARE(c.alpha(), 100);
        // The tolerance covers premultiplied storage: grey 100 at alpha 100 is kept as about 39,
        // and converting back gives roughly 99.
        QVERIFY(qAbs(c.red() - 100) <= 2 && qAbs(c.green() - 100) <= 2 && qAbs(c.blue() - 100) <= 2);
    }

    void nineGridStretchesTheSkin()
    {
        // A 60 by 60 skin: red corners of 20 image pixels, a blue centre.
        QImage skin(60, 60, QImage::Format_ARGB32);
        skin.fill(Qt::blue);
        QPainter p(&skin);
        for (QPoint corner : {QPoint(0, 0), QPoint(40, 0), QPoint(0, 40), QPoint(40, 40)})
            p.fillRect(QRect(corner, QSize(20, 20)), Qt::red);
        // Painting on the skin must have ended before the image is handed over.
        p.end();
        FramelessDialog dialog;
        dialog.setBackgroundImage(skin, true);
        // Resized after the skin is set, because setting it gives the window the skin's own size
        // of 30 by 30.
        dialog.resize(200, 120);
        // Corners of 10 logical pixels = the 20 image pixels.
        dialog.setGridViewInfo({10, 10}, {10, 10}, {10, 10}, {10, 10});
        const QImage image = render(dialog).convertToFormat(QImage::Format_ARGB32);
        // In a 200 by 120 window the corners cover the outer 10 pixels, so (4, 4) and (195, 115)
        // are red. The points near the middle of the top and left edges must be blue: corners are
        // not stretched along the sides.
        QCOMPARE(QColor(image.pixel(4, 4)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(195, 115)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(100, 60)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(100, 3)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(3, 60)), QColor(Qt::blue));
    }

    // The skin's rounded corners are transparent; an opaque window would show
    // its light system background there (specks at the editor's corners).
    void opaqueWindowCornersTakeTheSkinsBody()
    {
        QImage skin(120, 80, QImage::Format_ARGB32);
        skin.fill(qRgb(50, 49, 61));
        // Clears 2 by 2 image pixels in each corner, which is one pixel of the 60 by 40 window.
        for (QPoint corner : {QPoint(0, 0), QPoint(118, 0), QPoint(0, 78), QPoint(118, 78)})
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    skin.setPixel(corner + QPoint(dx, dy), qRgba(0, 0, 0, 0));
        FramelessDialog dialog;
        dialog.setBackgroundImage(skin, false);
        // Guards the premise of the test: with a translucent window the corners would need no
        // fill.
        QVERIFY(!dialog.testAttribute(Qt::WA_TranslucentBackground));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // grab() includes the window background, unlike the render() helper, so a light system
        // colour behind the corners would show here.
        const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(59, 39)})
            QCOMPARE(QColor(image.pixel(corner)), QColor(50, 49, 61));
    }

    void defaultCornersShowTheSkinUnchanged()
    {
        // Corners of two thirds of the window overlap; at the skin's own size
        // every piece must land on its own pixels, none mirrored.
        QImage skin(120, 80, QImage::Format_ARGB32);
        // Red encodes the column and green the row, up to 238 and 237 without wrapping, so a
        // misplaced or mirrored piece is visible in the colour itself.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x)
                skin.setPixel(x, y, qRgb(x * 2, y * 3, (x + y) % 256));
        FramelessDialog dialog;
        dialog.setBackgroundImage(skin, false);
        QCOMPARE(dialog.size(), QSize(60, 40));
        const QImage image = render(dialog).convertToFormat(QImage::Format_ARGB32);
        const QImage expected = skin.scaled(60, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int off = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                const QColor a(image.pixel(x, y)), b(expected.pixel(x, y));
                // Only the two channels that encode position are compared. One window pixel is a
                // step of about 4 in red and 6 in green, so 8 allows for different smoothing but
                // not for a mirrored piece.
                if (qAbs(a.red() - b.red()) > 8 || qAbs(a.green() - b.green()) > 8)
                    ++off;
            }
        QCOMPARE(off, 0);
    }

    void titleIsDrawnBetweenTheMargins()
    {
        FramelessDialog dialog;
        dialog.resize(300, 100);
        dialog.setTransparentW(8);
        // With a transparent background the title is the only thing painted, so counting
        // non-transparent pixels measures the text alone.
        dialog.setBackgrounColor(Qt::transparent);
        QPalette palette = dialog.palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        dialog.setPalette(palette);
        dialog.setDlgTitle(QStringLiteral("A rather long window title that will not fit in the width at all"));
        const QImage image = render(dialog);
        const QRect title(8, 8, 300 - 16, 20);
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    ++(title.contains(x, y) ? inside : outside);
        // The lower bound proves that text was drawn at all; without it, an empty picture would
        // pass the check for stray pixels outside.
        QVERIFY(inside > 50);
        QCOMPARE(outside, 0);
    }

    void logoIsCentredOnceAndKept()
    {
        FramelessDialog dialog;
        dialog.resize(400, 100);
        QImage logo(100, 40, QImage::Format_ARGB32);
        logo.fill(Qt::green);
        // A left edge of -1 asks for the logo to be centred.
        dialog.setLogoRect(QRect(-1, 0, 0, 0));
        dialog.setLogoImage(logo);
        render(dialog);
        // The logo of 100 image pixels is 50 wide on screen: (400 - 50) / 2 = 175, and its last
        // column is 175 + 50 - 1 = 224.
        QCOMPARE(dialog.logoRect().left(), 175);
        QCOMPARE(dialog.logoRect().right(), 224);
        dialog.resize(600, 100);
        render(dialog);
        // Centring anew in the width of 600 would give 275. The first result replaced the -1 and
        // is kept.
        QCOMPARE(dialog.logoRect().left(), 175);
    }

    void centreDialogNeverAtZeroOrLess()
    {
        FramelessDialog frame;
        frame.setGeometry(20, 30, 300, 200);
        frame.show();
        QDialog child;
        child.resize(500, 400);
        frame.CenterDlg(child);
        // Plain centring would give 20 - 100 = -80 and 30 - 100 = -70. Coordinates at or below
        // zero are replaced by 50.
        QCOMPARE(child.pos(), QPoint(50, 50));
        child.resize(100, 60);
        frame.CenterDlg(child);
        QCOMPARE(child.pos(), QPoint(20 + 100, 30 + 70));
    }

    void fadeOutClosesAfterItsDuration()
    {
        FramelessDialog dialog;
        dialog.resize(200, 100);
        dialog.show();
        QElapsedTimer clock;
        clock.start();
        QDialogColseAnimation::ColseTransparentAnimation(dialog);
        // The animation is expected to delete itself after it ends, and QPointer turns null when
        // that happens, which the last check waits for.
        QPointer<QPropertyAnimation> animation = dialog.findChild<QPropertyAnimation*>();
        QVERIFY(animation);
        QCOMPARE(animation->duration(), 400);
        QCOMPARE(animation->propertyName(), QByteArray("windowOpacity"));
        // Starting the fade returns at once; the dialog closes only later, from the event loop.
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
        // Slightly less than 400 ms is accepted to allow for coarse timers.
        QVERIFY(clock.elapsed() >= 390);
        QTRY_VERIFY(animation.isNull());
    }

    void foldAnimationShrinksToTheMiddle()
    {
        FramelessDialog dialog;
        dialog.setMinimumSize(100, 100);
        dialog.setGeometry(100, 100, 200, 120);
        dialog.show();
        QDialogColseAnimation::startCloseGeometryAnimation(dialog);
        // The minimum size of 100 by 100 has to be lifted, or the window could not shrink to a
        // height of 0.
        QCOMPARE(dialog.minimumSize(), QSize(0, 0));
        // A plain pointer will do, since it is read only before the event loop runs and the
        // animation can end.
        auto* animation = dialog.findChild<QPropertyAnimation*>();
        QVERIFY(animation);
        QCOMPARE(animation->duration(), 150);
        // The fold ends on the horizontal middle line: 100 + 120 / 2 = 160, at full width and with
        // no height.
        QCOMPARE(animation->endValue().toRect(), QRect(100, 160, 200, 0));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
    }
};

QTEST_MAIN(TestQBaseDrawWidget)
#include "test_QBaseDrawWidget.moc"
