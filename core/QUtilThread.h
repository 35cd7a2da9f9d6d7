#pragma once

#include <mutex>
#include <thread>

// Gives an object one native worker thread that runs its OnExecute.
//
// Runs are joined, never detached: Stop (called before every new Start and
// by the destructor) waits for the previous run to leave OnExecute. A
// subclass whose OnExecute touches its own members must call Stop in its
// own destructor, before those members go.
class QUtilThread
{
public:
    QUtilThread();
    virtual ~QUtilThread();

    // The thread's entry: calls OnExecute of the given object (nothing for null).
    static void* ThreadProc(void* object);

    // Ends the previous run: waits for its thread to leave. Called on the
    // worker itself it cannot wait and leaves the run for a later Stop.
    bool Stop();
    // True while a started run has not been joined yet.
    bool IsRunning();

protected:
    virtual void OnExecute() = 0;

    // Stops any previous run, then starts a new thread. False when called
    // from this object's own worker or when no thread could be made.
    bool Start();

private:
    bool onWorkerThread() const;

    std::mutex m_threadLock;
    std::thread m_thread;
};
