#include "player/BQQPlayObject.h"
#include "player/VideoImageWindow.h"
#include "tests/TestMedia.h"

#include <QtTest>

// The surface rebuilds its video window while a file plays; frames from
// the playback thread must never reach a window already deleted.
class TestBQQPlayObjectWindowSwap : public QObject
{
    Q_OBJECT
private slots:
    void swapWhilePlaying_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("swaps");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("a swap a frame") << "clip.mp4" << 20 << 40;
        // Large frames take long to copy: a swap lands inside a hand-over.
        QTest::newRow("bursts of swaps") << "hd720.mp4" << 400 << 1;
    }
    void swapWhilePlaying()
    {
        QFETCH(QString, file);
        QFETCH(int, swaps);
        QFETCH(int, waitMs);
        BQQPlayObject player;
        QObject counter;
        int frames = 0;
        const auto watch = [&](VideoImageWindow* window) {
            // Queued to this thread: the view emits on the playback thread.
            connect(window->m_ImageWidget, &QBQVideoShowWidget::emitDrawYUVImageData, &counter, [&] { ++frames; });
            connect(window->m_ImageWidget, &QBQVideoShowWidget::emitDrawImageData, &counter, [&] { ++frames; });
        };
        VideoImageWindow* window = new VideoImageWindow;
        watch(window);
        player.SetPlayWindows(window);
        QVERIFY(player.SetPlayFile(TestMedia::fixture(file), 0, 0));
        player.StartPlay();
        for (int i = 0; i < swaps; ++i) {
            QTest::qWait(waitMs);
            VideoImageWindow* next = new VideoImageWindow;
            watch(next);
            player.SetPlayWindows(next);
            delete window;
            window = next;
            if (i % 5 == 4)
                player.InitPlayViewParameter();
        }
        QTest::qWait(100);
        player.SetPlayWindows(nullptr);
        delete window;
        QTest::qWait(100);
        QVERIFY2(frames > 10, qPrintable(QString::number(frames)));
        QVERIFY(!player.IsPause());
        player.closePlay();
    }

    // An owner that deletes the window it gave, without handing over first.
    void windowDeletedWhileSet()
    {
        BQQPlayObject player;
        VideoImageWindow* window = new VideoImageWindow;
        player.SetPlayWindows(window);
        QVERIFY(player.SetPlayFile(TestMedia::fixture(QStringLiteral("hd720.mp4")), 0, 0));
        player.StartPlay();
        for (int i = 0; i < 200; ++i) {
            QTest::qWait(2);
            delete window;
            window = new VideoImageWindow;
            player.SetPlayWindows(window);
        }
        delete window;
        // Frames go on, to no window, and the controller stays usable.
        QTest::qWait(100);
        window = new VideoImageWindow;
        player.SetPlayWindows(window);
        player.ResizeVideoWindow(true);
        QCOMPARE(window->getVideoRect(), QRect(0, 44, 692, 389));
        player.closePlay();
        delete window;
    }
};

QTEST_MAIN(TestBQQPlayObjectWindowSwap)
#include "test_BQQPlayObjectWindowSwap.moc"
