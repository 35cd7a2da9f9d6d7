/*
 * Drives a jx::FrameDelivery from a second thread and from inside its own callback. A Watch
 * carries the evidence between the threads: slowCallback counts its calls there and notes those
 * that begin after the test has set gone. The same race is run for both callback slots through
 * setOne, over fresh objects in each round. The last test is single-threaded and follows unseen()
 * through registering, delivering and unregistering.
 */
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/jxcodec/src/player/FrameDelivery.h"

// The player's two frame callbacks: once a call that unregisters one
// returns, it runs no more, even while another thread delivers; and the
// delivery knows when a callback was registered after the last picture.
class TestFrameDelivery : public QObject
{
    Q_OBJECT
private slots:
    void noCallbackAfterUnregistering_data();
    void noCallbackAfterUnregistering();
    void aCallbackMayUnregisterItself();
    void unseenUntilTheNextDelivery();
};

namespace {
struct Watch
{
    std::atomic<int> calls{0};
    std::atomic<bool> gone{false};
    std::atomic<int> afterGone{0};
};

unsigned slowCallback(void*, void* user)
{
    auto* w = static_cast<Watch*>(user);
    if (w->gone)
        ++w->afterGone;
    ++w->calls;
    // Keeps the callback busy for nearly the whole loop of the video thread, so that an
    // unregistering call very likely meets one in progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return 1;
}

void setOne(jx::FrameDelivery& d, bool original, jx::FrameDelivery::Callback cb, void* user)
{
    if (original)
        d.setOriginal(cb, user);
    else
        d.setProcessed(cb, user);
}

// Any non-null pointer stands for a picture: the delivery only passes it on.
jx::FrameHandle* const kPicture = reinterpret_cast<jx::FrameHandle*>(uintptr_t(0x1000));
} // namespace

void TestFrameDelivery::noCallbackAfterUnregistering_data()
{
    QTest::addColumn<bool>("original");
    QTest::newRow("processed") << false;
    QTest::newRow("original") << true;
}

void TestFrameDelivery::noCallbackAfterUnregistering()
{
    QFETCH(bool, original);
    for (int round = 0; round < 20; ++round) {
        jx::FrameDelivery delivery;
        Watch watch;
        setOne(delivery, original, &slowCallback, &watch);
        std::atomic<bool> stop{false};
        std::thread video([&] {
            while (!stop)
                delivery.deliver(kPicture, kPicture);
        });
        // Two calls prove that the other thread is delivering; unregistering before that could
        // pass without having met a delivery.
        while (watch.calls < 2)
            std::this_thread::yield();
        setOne(delivery, original, nullptr, nullptr);
        // Set after the unregistering call has returned, so a callback that reads true began too
        // late.
        watch.gone = true;
        // Time for about five more 2 ms calls, enough for a callback that is still registered to
        // show up in afterGone.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stop = true;
        video.join();
        QCOMPARE(watch.afterGone.load(), 0);
    }
}

void TestFrameDelivery::aCallbackMayUnregisterItself()
{
    // The lambda must stay without captures to convert to a plain function pointer, so it reaches
    // the delivery through a static.
    static jx::FrameDelivery* delivery = nullptr;
    jx::FrameDelivery d;
    delivery = &d;
    int calls = 0;
    d.setProcessed(
        [](void*, void* user) -> unsigned {
            ++*static_cast<int*>(user);
            delivery->setProcessed(nullptr, nullptr);
            return 1;
        },
        &calls);
    d.deliver(kPicture, kPicture);
    // Finds nobody registered, so calls stays at 1. A delivery holding a non-recursive lock around
    // its callback would already hang in the first call.
    d.deliver(kPicture, kPicture);
    QCOMPARE(calls, 1);
}

void TestFrameDelivery::unseenUntilTheNextDelivery()
{
    jx::FrameDelivery d;
    Watch watch;
    QVERIFY(!d.unseen());
    d.setProcessed(&slowCallback, &watch);
    QVERIFY(d.unseen());
    d.deliver(kPicture, kPicture);
    QVERIFY(!d.unseen());
    // Unregistering leaves nobody who missed a picture.
    d.setProcessed(nullptr, nullptr);
    QVERIFY(!d.unseen());
    d.setOriginal(&slowCallback, &watch);
    QVERIFY(d.unseen());
    d.deliver(kPicture, kPicture);
    QVERIFY(!d.unseen());
}

QTEST_GUILESS_MAIN(TestFrameDelivery)
#include "test_FrameDelivery.moc"
