#include "player/QMediaElementWindow.h"

#include <QSignalSpy>
#include <QtTest>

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
        QCOMPARE(window.getVideoElementRect(), QRect(710, 480, 41, 20));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.hasMouseTracking());
    }

    void fitIsAnnouncedOnce_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("720p") << QSize(1280, 720) << QRect(0, 38, 791, 444);
        QTest::newRow("4:3") << QSize(640, 480) << QRect(48, 0, 694, 521);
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
        QTest::newRow("negative width") << -1280 << 720;
    }
    void sizesBelowOneEmitNothing()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QMediaElementWindow window;
        window.setVideoElementSize(1280, 720);
        QSignalSpy changes(&window, &QMediaElementWindow::emitVideoElementSizeChange);
        window.setVideoElementSize(w, h);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(window.getVideoElementRect(), QRect(0, 38, 791, 444));
    }

    // Going full screen and back refits to the stored size, announcing it.
    void fullScreenRefits()
    {
        QMediaElementWindow window;
        window.setVideoElementSize(1280, 720);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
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
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(9, 5));
        QCOMPARE(toggles.count(), 1);
        QCOMPARE(presses.count(), 2);
        QCOMPARE(releases.count(), 2);
    }
};

QTEST_MAIN(TestQMediaElementWindow)
#include "test_QMediaElementWindow.moc"
