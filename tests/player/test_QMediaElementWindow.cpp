/*
 * Checks how a picture is fitted into a 791 by 521 window, which signals the window sends and what
 * it draws. Each test builds its own window, so no window state passes between them. The fit tests
 * hand a size to setVideoElementSize(), read the result with getVideoElementRect() and count the
 * announcements with a QSignalSpy. A spy counts only from its construction, so its place among the
 * calls decides what a count means.
 */
#include "player/QMediaElementWindow.h"

#include <QDir>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

// The editor previews' surface: the same fit as the player's window, each
// refit announced once.
class TestQMediaElementWindow : public QObject
{
    Q_OBJECT
private slots:
    void formAndLook()
    {
        QMediaElementWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("QMediaElementWindow"));
        QCOMPARE(window.size(), QSize(791, 521));
        QCOMPARE(window.windowTitle(), QStringLiteral("Form"));
        // No picture size has been set yet, so this is the starting rectangle and not the result
        // of a fit.
        QCOMPARE(window.getVideoElementRect(), QRect(710, 480, 41, 20));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.hasMouseTracking());
    }

    void fitIsAnnouncedOnce_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("expected");
        // The width is the limit here and fractions are dropped: 791 * 720 / 1280 gives 444, and
        // (521 - 444) / 2 gives a top of 38.
        QTest::newRow("720p") << QSize(1280, 720) << QRect(0, 38, 791, 444);
        // The height is the limit here: 521 * 640 / 480 gives 694, and (791 - 694) / 2 gives a
        // left of 48.
        QTest::newRow("4:3") << QSize(640, 480) << QRect(48, 0, 694, 521);
        // Small pictures are enlarged too: a square grows to 521, with (791 - 521) / 2 = 135 at
        // the left.
        QTest::newRow("one pixel") << QSize(1, 1) << QRect(135, 0, 521, 521);
    }
    void fitIsAnnouncedOnce()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, expected);
        QMediaElementWindow window;
        QSignalSpy changes(&window, &QMediaElementWindow::emitVideoElementSizeChange);
        window.setVideoElementSize(picture.width(), picture.height());
        QCOMPARE(window.getVideoElementRect(), expected);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toRect(), expected);
    }

    void sizesBelowOneEmitNothing_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("zero height") << 1280 << 0;
        // One side below one is enough to refuse the pair, even when the other is usable.
        QTest::newRow("negative width") << -1280 << 720;
    }
    void sizesBelowOneEmitNothing()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QMediaElementWindow window;
        window.setVideoElementSize(1280, 720);
        // Made after the valid size, so that its announcement is not counted.
        QSignalSpy changes(&window, &QMediaElementWindow::emitVideoElementSizeChange);
        window.setVideoElementSize(w, h);
        QCOMPARE(changes.count(), 0);
        // A refused size leaves the earlier fit in place.
        QCOMPARE(window.getVideoElementRect(), QRect(0, 38, 791, 444));
    }

    // Going full screen and back refits to the stored size, announcing it.
    void fullScreenRefits()
    {
        QMediaElementWindow window;
        window.setVideoElementSize(1280, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Made after the window is exposed, so the counts cover only the two changes of state
        // below.
        QSignalSpy changes(&window, &QMediaElementWindow::emitVideoElementSizeChange);
        QSignalSpy fullScreen(&window, &QMediaElementWindow::emitFullScreen);
        QTest::mouseDClick(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(window.isFullScreen());
        QCOMPARE(fullScreen.count(), 1);
        QCOMPARE(changes.count(), 1);
        window.showNormal();
        QCOMPARE(changes.count(), 2);
    }

    void clickWithoutMovementTogglesPlayback()
    {
        QMediaElementWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy toggles(&window, &QMediaElementWindow::emitPlayOrPause);
        QSignalSpy presses(&window, &QMediaElementWindow::emitMousePressEvent);
        QSignalSpy releases(&window, &QMediaElementWindow::emitMouseReleaseEvent);
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(5, 5));
        // Released four pixels from the press: both mouse signals still go out, but playback is
        // not toggled.
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(9, 5));
        QCOMPARE(toggles.count(), 1);
        QCOMPARE(presses.count(), 2);
        QCOMPARE(releases.count(), 2);
    }

    // A packed picture in the fitted view, black above and below, looked at.
    void drawsFittedPicture()
    {
        QMediaElementWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!window.m_videoElement->context() || !window.m_videoElement->context()->isValid())
            QSKIP("no OpenGL context");
        window.setVideoElementSize(1280, 720);
        const int w = 320, h = 180;
        std::vector<unsigned char> frame(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Four bytes a pixel, rows without padding: pixel (160, 90) starts at (90 * 320 +
                // 160) * 4 = 115840.
                unsigned char* p = &frame[(size_t(y) * w + x) * 4];
                p[0] = uchar(x < w / 2 ? 30 : 220); // B
                p[1] = uchar(y * 255 / h);          // G
                p[2] = uchar(x < w / 2 ? 220 : 30); // R
                p[3] = 255;
            }
        window.showImage(frame.data(), w, h, w * 4);
        // Drawing may come after showImage() returns, so wait for the first drawn frame before
        // grabbing.
        QTRY_COMPARE(window.m_videoElement->drawnCount(), 1);
        window.updateRepaint();
        const QImage shot = window.grab().toImage();
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        QVERIFY(shot.save(dir + QStringLiteral("/QMediaElementWindow.png")));
        const qreal r = shot.devicePixelRatio();
        // The picture covers rows 38 to 481, so rows 20 and 500 lie in the black bands. The factor
        // r turns window coordinates into image pixels on scaled screens.
        QCOMPARE(shot.pixelColor(int(395 * r), int(20 * r)), QColor(0, 0, 0));
        QCOMPARE(shot.pixelColor(int(395 * r), int(500 * r)), QColor(0, 0, 0));
        // The colours change at the middle, near x = 395. Swapped red and blue bytes or a mirrored
        // picture would fail here.
        const QColor left = shot.pixelColor(int(100 * r), int(260 * r));
        QVERIFY2(left.red() > 200 && left.blue() < 50, qPrintable(left.name()));
        const QColor right = shot.pixelColor(int(690 * r), int(260 * r));
        QVERIFY2(right.blue() > 200 && right.red() < 50, qPrintable(right.name()));
    }
};

QTEST_MAIN(TestQMediaElementWindow)
#include "test_QMediaElementWindow.moc"
