/*
 * Checks how the video window fits a picture into its area, answers the mouse and puts frames on
 * screen. The fitting tests hold a free function and two window setters to one table of
 * rectangles. The drawing tests send frames directly, through a playing BQQPlayObject or from a
 * second thread, and use the counters of the inner m_ImageWidget to learn when frames were drawn
 * or dropped. They expose the window first and skip without a valid GL context, then two of them
 * grab it and read single pixels from the picture and the bands around it.
 */
#include "player/BQQPlayObject.h"
#include "player/VideoFit.h"
#include "player/VideoImageWindow.h"
#include "tests/TestMedia.h"

#include <QDir>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QtTest>

#include <thread>
#include <vector>

// The stand-alone player's video window in a real X window (its frame view
// needs a GL context).
class TestVideoImageWindow : public QObject
{
    Q_OBJECT

    static QString screenshotDir()
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

    // Builds tightly packed opaque pixels, four bytes each in the order blue, green, red, alpha,
    // so a row is w * 4 bytes long. A 640 by 360 picture takes 921600 bytes.
    static std::vector<unsigned char> bgra(int w, int h, QColor colour)
    {
        std::vector<unsigned char> data(size_t(w) * h * 4);
        for (size_t i = 0; i < data.size(); i += 4) {
            data[i] = uchar(colour.blue());
            data[i + 1] = uchar(colour.green());
            data[i + 2] = uchar(colour.red());
            data[i + 3] = 255;
        }
        return data;
    }

private slots:
    void fit_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("expected");
        // The width limits here: 640 * 1080 / 1920 gives a height of 360, and the 120 rows left
        // over are split into 60 above and 60 below.
        QTest::newRow("wide in 4:3") << QSize(640, 480) << QSize(1920, 1080) << QRect(0, 60, 640, 360);
        // Only the ratio of the picture counts, so 4 by 3 is scaled up: 360 * 4 / 3 is 480 wide,
        // with 80 columns on either side.
        QTest::newRow("4:3 in wide") << QSize(640, 360) << QSize(4, 3) << QRect(80, 0, 480, 360);
        // Pins the rounding: 791 * 720 / 1280 is 444.9 and is cut to 444, then the margin (521 -
        // 444) / 2 = 38.5 is cut to 38.
        QTest::newRow("720p in editor form") << QSize(791, 521) << QSize(1280, 720) << QRect(0, 38, 791, 444);
        QTest::newRow("same aspect") << QSize(640, 360) << QSize(1280, 720) << QRect(0, 0, 640, 360);
        // The height limits: 480 * 1080 / 1920 is 270 wide, leaving (640 - 270) / 2 = 185 on the
        // left.
        QTest::newRow("portrait") << QSize(640, 480) << QSize(1080, 1920) << QRect(185, 0, 270, 480);
        // A window without area: the picture keeps its own size.
        QTest::newRow("empty area") << QSize(0, 0) << QSize(320, 240) << QRect(-160, -120, 320, 240);
    }
    void fit()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, picture);
        QFETCH(QRect, expected);
        QCOMPARE(fitVideoRect(area, picture.width(), picture.height()), expected);

        // The window is never shown, so the rectangle has to come from the widget's size alone.
        // Each setter gets a fresh window, so neither can pass on a result left by the other.
        VideoImageWindow window;
        window.resize(area);
        window.setVideoSize(picture.width(), picture.height());
        QCOMPARE(window.getVideoRect(), expected);
        VideoImageWindow scaled;
        scaled.resize(area);
        scaled.setVideoScale(picture.width(), picture.height());
        QCOMPARE(scaled.getVideoRect(), expected);
    }

    void sizesBelowOneChangeNothing_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("zero width") << 0 << 720;
        QTest::newRow("zero height") << 1280 << 0;
        QTest::newRow("negative") << -16 << 9;
    }
    // One side below one is enough for a size to be ignored. The rectangle of the earlier 1920 by
    // 1080 picture, (0, 60, 640, 360), has to survive both setters.
    void sizesBelowOneChangeNothing()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        VideoImageWindow window;
        window.resize(640, 480);
        window.setVideoSize(1920, 1080);
        const QRect before = window.getVideoRect();
        window.setVideoSize(w, h);
        QCOMPARE(window.getVideoRect(), before);
        window.setVideoScale(w, h);
        QCOMPARE(window.getVideoRect(), before);
    }

    void formAndLook()
    {
        VideoImageWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("VideoImageWindow"));
        QCOMPARE(window.size(), QSize(692, 478));
        QCOMPARE(window.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(window.m_ImageWidget->geometry(), QRect(560, 430, 81, 21));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        // Window types share bits, and Qt::Tool for one contains those of Qt::Dialog, so the type
        // is masked out and compared whole instead of tested as a flag.
        QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        // Without tracking, Qt sends move events only while a button is held. The setting belongs
        // to each widget, so the child is checked too.
        QVERIFY(window.hasMouseTracking());
        QVERIFY(window.m_ImageWidget->hasMouseTracking());
    }

    // A press and release at one point count as a click and toggle playback. With the release 12
    // pixels right and 3 down it is a drag: the toggle count stays at 1, while the down and up
    // signals are sent for both gestures.
    void clickWithoutMovementTogglesPlayback()
    {
        VideoImageWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy toggles(&window, &VideoImageWindow::emitPlayOrPause);
        QSignalSpy downs(&window, &VideoImageWindow::emitMouseDown);
        QSignalSpy ups(&window, &VideoImageWindow::emitMouseUp);
        // The corner is outside the frame view, which would take the press.
        const QPoint at(20, 20);
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at);
        QCOMPARE(toggles.count(), 1);

        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        QTest::mouseMove(&window, at + QPoint(12, 3));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at + QPoint(12, 3));
        QCOMPARE(toggles.count(), 1);
        QCOMPARE(downs.count(), 2);
        QCOMPARE(ups.count(), 2);
    }

    void fullScreenShowsBarInBottomRows()
    {
        VideoImageWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy showBtn(&window, &VideoImageWindow::emitShowBtn);
        QSignalSpy moves(&window, &VideoImageWindow::emitMouseMove);
        // Delivers the move straight to the window and returns after it was handled, so the signal
        // counts can be read at once and the real pointer plays no part.
        const auto moveTo = [&window](int y) {
            QMouseEvent move(QEvent::MouseMove, QPointF(30, y), window.mapToGlobal(QPoint(30, y)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &move);
        };
        moveTo(window.height() - 10);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(showBtn.count(), 0); // only in full screen

        window.showFullScreen();
        QVERIFY(window.isFullScreen());
        const int h = window.height();
        // These two rows are the boundary: the bar is wanted from row h - 79 downwards. In a
        // window 1080 high, row 1000 sends false and row 1001 sends true.
        moveTo(h - 80);
        moveTo(h - 79);
        moveTo(5);
        // Each move in full screen sends the signal, including those that answer false.
        QCOMPARE(showBtn.count(), 3);
        QCOMPARE(showBtn.at(0).at(0).toBool(), false);
        QCOMPARE(showBtn.at(1).at(0).toBool(), true);
        QCOMPARE(showBtn.at(2).at(0).toBool(), false);
    }

    void doubleClickAfterScaleTogglesWithoutRefit()
    {
        VideoImageWindow window;
        window.resize(640, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setVideoScale(16, 9);
        const QRect fitted = window.getVideoRect();
        QCOMPARE(fitted, QRect(0, 60, 640, 360));
        QSignalSpy fullScreen(&window, &VideoImageWindow::emitFullScreen);

        QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(window.isFullScreen());
        QCOMPARE(fullScreen.count(), 1);
        // Gives late resize events time to arrive, so that a refit to the full screen size would
        // show in the next comparison.
        QTest::qWait(100);
        QCOMPARE(window.getVideoRect(), fitted);

        QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(!window.isFullScreen());
        QCOMPARE(fullScreen.count(), 2);
        QCOMPARE(window.getVideoRect(), fitted);
    }

    // A picture drawn in the fitted view, black bands around it.
    void drawsFittedPicture()
    {
        VideoImageWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!window.m_ImageWidget->context() || !window.m_ImageWidget->context()->isValid())
            QSKIP("no OpenGL context");
        window.setVideoSize(640, 360);
        const QRect view = window.getVideoRect();
        // The window keeps its initial 692 by 478: 692 * 360 / 640 is 389.25, cut to 389, and the
        // top margin of 44.5 is cut to 44.
        QCOMPARE(view, QRect(0, 44, 692, 389));
        std::vector<unsigned char> frame = bgra(640, 360, QColor(40, 160, 220));
        window.showImage(frame.data(), 640, 360, 640 * 4);
        // Drawing happens later in the event loop, so the counter is polled before the window is
        // grabbed.
        QTRY_COMPARE(window.m_ImageWidget->drawnCount(), 1);
        window.refresh();

        const QImage shot = window.grab().toImage();
        QVERIFY(shot.save(screenshotDir() + QStringLiteral("/VideoImageWindow.png")));
        const qreal ratio = shot.devicePixelRatio();
        // Takes window coordinates and scales them, since a grab is larger than the window on a
        // high-density screen. At a ratio of 2, (346, 239) reads pixel (692, 478).
        const auto at = [&](int x, int y) { return shot.pixelColor(int(x * ratio), int(y * ratio)); };
        // The picture covers rows 44 to 432, so rows 10 and 470 lie in the bands and row 239 near
        // its middle.
        QCOMPARE(at(346, 10), QColor(0, 0, 0));
        QCOMPARE(at(346, 470), QColor(0, 0, 0));
        const QColor centre = at(346, 239);
        // The bands must be exactly black, but the picture may be off by up to 5 per channel to
        // allow for rounding on the way through GL.
        QVERIFY2(qAbs(centre.red() - 40) < 6 && qAbs(centre.green() - 160) < 6 && qAbs(centre.blue() - 220) < 6,
                 qPrintable(centre.name()));
    }

    // The controller's frames (planar YUV from the library) in the window.
    void playsIntoTheWindow()
    {
        BQQPlayObject player;
        VideoImageWindow window;
        window.resize(640, 480);
        // The window is attached before the file is set, because setting the file has to pass on
        // the picture size: the rectangle is checked before playback starts.
        player.SetPlayWindows(&window);
        QVERIFY(player.SetPlayFile(TestMedia::fixture(QStringLiteral("clip.mp4")), 0, 0));
        QCOMPARE(window.getVideoRect(), QRect(0, 60, 640, 360));
        player.StartPlay();
        // The test itself never shows the window; the player calls must have done it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!window.m_ImageWidget->context() || !window.m_ImageWidget->context()->isValid())
            QSKIP("no OpenGL context");
        QTRY_VERIFY(window.m_ImageWidget->drawnCount() >= 5);
        // Paused first, then given 150 ms, so that frames already on their way can settle before
        // the grab.
        player.pausePlay();
        QTest::qWait(150);
        const QImage shot = window.grab().toImage();
        QVERIFY(shot.save(screenshotDir() + QStringLiteral("/VideoImageWindow_playing.png")));
        const qreal ratio = shot.devicePixelRatio();
        const auto at = [&](int x, int y) { return shot.pixelColor(int(x * ratio), int(y * ratio)); };
        // The fitted picture fills rows 60 to 419, which puts rows 30 and 450 inside the bands.
        QCOMPARE(at(320, 30), QColor(0, 0, 0));
        QCOMPARE(at(320, 450), QColor(0, 0, 0));
        // The test picture's colour bars: the leftmost is red.
        const QColor bar = at(40, 200);
        // Wide limits, as compression and the conversion from YUV shift the colour of the bar.
        QVERIFY2(bar.red() > 180 && bar.green() < 60 && bar.blue() < 60, qPrintable(bar.name()));
        player.closePlay();
    }

    // Frames from a playback thread while the GUI thread is busy: nine wait,
    // the rest are counted as dropped; the nine are drawn later.
    void countsDroppedAndDrawnFrames()
    {
        VideoImageWindow window;
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!window.m_ImageWidget->context() || !window.m_ImageWidget->context()->isValid())
            QSKIP("no OpenGL context");
        window.setVideoSize(64, 64);
        // Planar 4:2:0 data: the two colour planes have half the width and height of the 64 by 64
        // brightness plane, hence the strides 64, 32 and 32.
        std::vector<unsigned char> y(64 * 64, 120), u(32 * 32, 90), v(32 * 32, 200);
        std::thread feeder([&] {
            for (int i = 0; i < 12; ++i) {
                unsigned char* planes[3] = {y.data(), u.data(), v.data()};
                int strides[3] = {64, 32, 32};
                window.showYUVImage(planes, 64, 64, strides);
            }
        });
        // The join blocks the GUI thread without running its event loop, so no frame can be drawn
        // until all 12 have been sent. Nine fill the queue and 12 - 9 = 3 are dropped.
        feeder.join();
        QCOMPARE(window.m_ImageWidget->droppedCount(), 3);
        QCOMPARE(window.m_ImageWidget->drawnCount(), 0);
        // Polling runs the event loop, which lets the waiting frames through.
        QTRY_COMPARE(window.m_ImageWidget->drawnCount(), 9);
        QCOMPARE(window.m_ImageWidget->droppedCount(), 3);
        // A reset starts the picture again but keeps the counts.
        window.resetOpenGl();
        QCOMPARE(window.m_ImageWidget->drawnCount(), 9);
    }
};

QTEST_MAIN(TestVideoImageWindow)
#include "test_VideoImageWindow.moc"
