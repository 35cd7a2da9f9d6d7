/*
 * Checks that QUtilThread runs OnExecute() on a second thread and that Stop(), a repeated Start()
 * and destruction each wait for that run. The subclasses leave their results in atomics or plain
 * fields, which the tests read once Stop() or the destructor has returned. Sleeps in the workers
 * make a missing wait show up as a failed check.
 */
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/QUtilThread.h"

namespace {

class Worker : public QUtilThread
{
public:
    // Stop() has to be called here: by the time the base destructor runs, these members are gone
    // and OnExecute() no longer dispatches to this class.
    ~Worker() override { Stop(); }

    bool run() { return Start(); }

    int delayMs = 0;
    std::atomic<int> runs{0};
    std::atomic<bool> finished{false};
    // Not atomic, so it is read only after Stop().
    std::thread::id ranOn;
    // Starts as true, so false can only come from Start() refusing inside OnExecute().
    std::atomic<bool> startFromWorker{true};

protected:
    void OnExecute() override
    {
        ranOn = std::this_thread::get_id();
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        // A worker cannot wait for itself: these must not deadlock.
        startFromWorker = Start();
        Stop();
        ++runs;
        finished = true;
    }
};

class Flag : public QUtilThread
{
public:
    explicit Flag(std::atomic<bool>* done)
        : m_done(done)
    {
    }
    ~Flag() override { Stop(); }
    bool run() { return Start(); }

protected:
    void OnExecute() override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        *m_done = true;
    }

private:
    std::atomic<bool>* m_done;
};

} // namespace

class TestQUtilThread : public QObject
{
    Q_OBJECT

private slots:
    void runsOnItsOwnThread();
    void stopWaitsForTheRun();
    void restartWaitsForThePreviousRun();
    void destructionWaitsForTheWorker();
    void threadProcIgnoresNull();
};

void TestQUtilThread::runsOnItsOwnThread()
{
    Worker w;
    QVERIFY(!w.IsRunning());
    QVERIFY(w.run());
    QVERIFY(w.IsRunning());
    QVERIFY(w.Stop());
    QVERIFY(!w.IsRunning());
    QCOMPARE(w.runs.load(), 1);
    QVERIFY(w.ranOn != std::this_thread::get_id());
    QVERIFY(!w.startFromWorker);
}

void TestQUtilThread::stopWaitsForTheRun()
{
    Worker w;
    w.delayMs = 150;
    QVERIFY(w.run());
    QVERIFY(w.Stop());
    QVERIFY(w.finished);
    QVERIFY(w.Stop()); // nothing left to stop
}

void TestQUtilThread::restartWaitsForThePreviousRun()
{
    Worker w;
    w.delayMs = 50;
    // Each pass may find the previous 50 ms run unfinished; a dropped start would leave runs below
    // 5.
    for (int i = 0; i < 5; ++i)
        QVERIFY(w.run());
    QVERIFY(w.Stop());
    QCOMPARE(w.runs.load(), 5);
}

void TestQUtilThread::destructionWaitsForTheWorker()
{
    std::atomic<bool> done{false};
    {
        // done is declared outside the block so that it outlives the worker writing to it.
        Flag f(&done);
        QVERIFY(f.run());
    }
    QVERIFY(done);
}

void TestQUtilThread::threadProcIgnoresNull()
{
    QCOMPARE(QUtilThread::ThreadProc(nullptr), static_cast<void*>(nullptr));
}

QTEST_GUILESS_MAIN(TestQUtilThread)
#include "test_QUtilThread.moc"
