/*
 * Counts each trim request atomically and, on glibc only, queues malloc_trim on the global thread
 * pool; with another C library just the count changes.
 */
#include "common/FreedMemory.h"

#include <QThreadPool>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
std::atomic<int> g_requests{0};
}

void FreedMemory::giveBack()
{
    ++g_requests;
#if defined(__GLIBC__)
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
#endif
}

int FreedMemory::requests()
{
    return g_requests.load();
}

void FreedMemory::limitArenas()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 6);
#endif
}
