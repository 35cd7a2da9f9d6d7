// Surfaces replaced and deleted while the preview plays: once a setter
// returns, no frame reaches the window it replaced (the sanitizer builds
// catch a frame drawn into a deleted window).
#include <QElapsedTimer>
#include <QtTest>

#include <memory>

#include "tests/TestMedia.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"

class TestBQPlayerManagerWindowSwap : public QObject
{
    Q_OBJECT
private slots:
    void swapsWhilePlaying();
};

void TestBQPlayerManagerWindowSwap::swapsWhilePlaying()
{
    BQPlayerManager manager;
    VEEditConfig config;
    config.outputWidth = 640;
    config.outputHeight = 360;
    auto original = std::make_unique<QMediaElementWindow>();
    auto preview = std::make_unique<QMediaElementWindow>();
    manager.setMediaOriginalWindow(original.get());
    manager.setMediaPreviewWindow(preview.get());
    QVERIFY(manager.setPlayFile(TestMedia::fixture("count.mp4"), config, 3));
    manager.onPlay();
    QElapsedTimer clock;
    clock.start();
    int swaps = 0;
    while (clock.elapsed() < 1500) {
        // A fresh pair each round; the old one goes right after it is let go.
        auto nextOriginal = std::make_unique<QMediaElementWindow>();
        auto nextPreview = std::make_unique<QMediaElementWindow>();
        manager.setMediaPreviewWindow(swaps % 3 == 2 ? nullptr : nextPreview.get());
        manager.setMediaOriginalWindow(nextOriginal.get());
        preview = std::move(nextPreview);
        original = std::move(nextOriginal);
        ++swaps;
        QTest::qWait(5);
    }
    QVERIFY(swaps > 20);
    QVERIFY(manager.isPlayTimerActive());
    manager.setMediaPreviewWindow(nullptr);
    manager.setMediaOriginalWindow(nullptr);
    preview.reset();
    original.reset();
    QTest::qWait(100);
    manager.onStop();
}

QTEST_MAIN(TestBQPlayerManagerWindowSwap)
#include "test_BQPlayerManagerWindowSwap.moc"
