#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

// The frame queue of the video view without a GL context: the frames are
// dropped on the GUI thread, which is all the queue bookkeeping needs.
class TestQBQVideoShowQueue : public QObject
{
    Q_OBJECT
private slots:
    void frameWithoutContextIsDropped()
    {
        QBQVideoShowWidget view;
        std::vector<unsigned char> data(16 * 4 * 8, 7);
        // From another thread the drawing slots are queued, as in playback.
        std::thread producer([&] {
            view.showImage(data.data(), 16, 8, 64);
            unsigned char* planes[3] = {data.data(), data.data(), data.data()};
            int lines[3] = {16, 8, 8};
            view.showYUVImage(planes, 16, 8, lines);
        });
        producer.join();
        QCOMPARE(view.pendingCount(), 2);
        QTRY_COMPARE(view.pendingCount(), 0);
        QCOMPARE(view.frameSize(), QSize(0, 0));
    }

    void unusableYuvFramesRefused_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("nullLines");
        QTest::addColumn<int>("yLine");
        QTest::newRow("no line sizes") << 16 << 8 << true << 16;
        QTest::newRow("luma line shorter than width") << 16 << 8 << false << 8;
        QTest::newRow("zero width") << 0 << 8 << false << 16;
        QTest::newRow("negative height") << 16 << -2 << false << 16;
    }
    void unusableYuvFramesRefused()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, nullLines);
        QFETCH(int, yLine);
        QBQVideoShowWidget view;
        std::vector<unsigned char> data(256, 0);
        unsigned char* planes[3] = {data.data(), data.data(), data.data()};
        int lines[3] = {yLine, 8, 8};
        view.showYUVImage(planes, width, height, nullLines ? nullptr : lines);
        QCOMPARE(view.pendingCount(), 0);
    }

    // A reset on the GUI thread while a producer pushes: the count stays
    // within 0..9 for frames with pixels and drains to 0.
    void resetWhileProducing()
    {
        QBQVideoShowWidget view;
        std::vector<unsigned char> data(32 * 4 * 16, 1);
        std::atomic<bool> stop(false);
        std::thread producer([&] {
            while (!stop.load()) {
                view.showImage(data.data(), 32, 16, 128);
                std::this_thread::yield();
            }
        });
        QElapsedTimer timer;
        timer.start();
        int lowest = 0, highest = 0;
        while (timer.elapsed() < 500) {
            view.reset();
            const int n = view.pendingCount();
            lowest = qMin(lowest, n);
            highest = qMax(highest, n);
            QCoreApplication::processEvents();
            const int m = view.pendingCount();
            lowest = qMin(lowest, m);
            highest = qMax(highest, m);
        }
        stop = true;
        producer.join();
        QTRY_COMPARE(view.pendingCount(), 0);
        QCOMPARE(lowest, 0);
        QVERIFY(highest <= 9);
    }
};

QTEST_MAIN(TestQBQVideoShowQueue)
#include "test_QBQVideoShowQueue.moc"
