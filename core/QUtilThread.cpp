#include "core/QUtilThread.h"

#include <QDebug>

#include <system_error>

namespace {
// The object whose OnExecute runs on this thread, so a run can tell itself
// apart from its owner even after the owner has taken its thread handle.
thread_local const QUtilThread* tlsRunning = nullptr;
} // namespace

QUtilThread::QUtilThread() = default;

QUtilThread::~QUtilThread()
{
    Stop();
}

void* QUtilThread::ThreadProc(void* object)
{
    if (object) {
        auto* self = static_cast<QUtilThread*>(object);
        tlsRunning = self;
        self->OnExecute();
        tlsRunning = nullptr;
    }
    return nullptr;
}

bool QUtilThread::onWorkerThread() const
{
    return tlsRunning == this;
}

bool QUtilThread::Stop()
{
    if (onWorkerThread())
        return false;
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(m_threadLock);
        finished = std::move(m_thread);
    }
    if (finished.joinable())
        finished.join();
    return true;
}

bool QUtilThread::IsRunning()
{
    std::lock_guard<std::mutex> lock(m_threadLock);
    return m_thread.joinable();
}

bool QUtilThread::Start()
{
    if (onWorkerThread())
        return false;
    Stop();
    std::lock_guard<std::mutex> lock(m_threadLock);
    try {
        m_thread = std::thread(&QUtilThread::ThreadProc, static_cast<void*>(this));
    } catch (const std::system_error& e) {
        qWarning("QUtilThread: cannot start a worker: %s", e.what());
        return false;
    }
    return true;
}
