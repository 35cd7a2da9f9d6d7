/*
 * Holds the list of media to convert and moves items from probing to a place in that list. A new
 * item is probed first, handed to the main thread, and then given an index and appended under the
 * list lock. Removal takes an item out under the same lock and deletes it afterwards. The final
 * check compares the listed items' tracks with those of the first to decide whether they can be
 * joined without re-encoding.
 */
#include "core/BqVideoConvertManager.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include "core/BqVideoConvertItem.h"

BqVideoConvertManager* BqVideoConvertManager::m_myConvertManager = nullptr;

namespace {

// Guards only the creation of the single instance, since the first request may come from a worker
// as well as from the GUI thread.
QMutex g_singletonMutex;

// Items made on the import worker would otherwise belong to a thread that
// ends with the import, and queued calls of their slots would never run.
void adoptIntoMainThread(BqVideoConvertItem* item)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Qt lets an object be moved only from the thread it belongs to, so an item owned by some
    // third thread is left where it is. Moving also requires an object without a parent, which is
    // why the items here are made with a null one.
    if (app && item->thread() == QThread::currentThread() && item->thread() != app->thread())
        item->moveToThread(app->thread());
}

bool sameVideo(const VideoTrackInfo& a, const VideoTrackInfo& b)
{
    // The extra data must match as well as the plain values, so two tracks of the same format with
    // different extra data count as different.
    return a.mediaValueF == b.mediaValueF && a.mediaValueM == b.mediaValueM && a.streamValueE == b.streamValueE &&
        a.extraData == b.extraData;
}

bool sameSubtitle(const SubtitleTrackInfo& a, const SubtitleTrackInfo& b)
{
    return a.codecCode == b.codecCode && a.extraData == b.extraData;
}

bool sameAudio(const AudioTrackInfo& a, const AudioTrackInfo& b)
{
    return a.trackValueB == b.trackValueB && a.trackValueD == b.trackValueD && a.trackValueC == b.trackValueC &&
        a.trackValueA == b.trackValueA && a.extraData == b.extraData;
}

// A chosen track that does not exist cannot be shown to be compatible.
template <typename T>
const T* trackAt(const QList<T*>& tracks, int index)
{
    return (index >= 0 && index < tracks.size()) ? tracks.at(index) : nullptr;
}

} // namespace

// The parent matters only on the call that creates the instance; later calls ignore it.
BqVideoConvertManager* BqVideoConvertManager::getConvertManagerObject(QObject* parent)
{
    QMutexLocker lock(&g_singletonMutex);
    if (!m_myConvertManager)
        m_myConvertManager = new BqVideoConvertManager(parent);
    return m_myConvertManager;
}

BqVideoConvertManager::BqVideoConvertManager(QObject* parent)
    : QObject(parent)
{
}

BqVideoConvertManager::~BqVideoConvertManager()
{
    // Only the list storage goes; items are deleted through ClearItems.
}

// Takes ownership of the item: a failed probe deletes it and gives null. The index is the size
// before the append, so the fourth item gets 3; both steps share one lock so that two threads
// cannot hand out the same index.
BqVideoConvertItem* BqVideoConvertManager::appendProbed(BqVideoConvertItem* item, bool probed)
{
    if (!probed) {
        delete item;
        return nullptr;
    }
    adoptIntoMainThread(item);
    QMutexLocker lock(&m_mutex);
    item->setIndex(m_itemList.size());
    m_itemList.append(item);
    return item;
}

BqVideoConvertItem* BqVideoConvertManager::CreateConvertItemInfo(QString* path, int programIndex, bool disc)
{
    // Probing is slow: it runs outside the lock so readers are not held up.
    BqVideoConvertItem* item = new BqVideoConvertItem(nullptr);
    // The probe is an argument, so it has finished before appendProbed takes the lock.
    return appendProbed(item, item->setVideoPath(path, programIndex, disc));
}

BqVideoConvertItem* BqVideoConvertManager::CreateConvertItemInfoEx(QString* path, void* info, int programIndex,
                                                                   bool disc)
{
    BqVideoConvertItem* item = new BqVideoConvertItem(nullptr);
    return appendProbed(item, item->setVideoPathAndInfo(path, info, programIndex, disc));
}

// Touches neither the list nor its lock, so several probes can run at once. The caller owns the
// result until it passes it to AppendProbedItem.
BqVideoConvertItem* BqVideoConvertManager::ProbeConvertItem(QString* path, void* info, int programIndex, bool disc)
{
    auto* item = new BqVideoConvertItem(nullptr);
    if (!item->setVideoPathAndInfo(path, info, programIndex, disc)) {
        delete item;
        return nullptr;
    }
    adoptIntoMainThread(item);
    return item;
}

// Needs no move to the main thread, as ProbeConvertItem has already done that. An item may be
// appended only once, because the list deletes what it holds.
BqVideoConvertItem* BqVideoConvertManager::AppendProbedItem(BqVideoConvertItem* item)
{
    if (!item)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    item->setIndex(m_itemList.size());
    m_itemList.append(item);
    return item;
}

// Returns the position taken, or -1 for null. With four items, position 1 inserts there and the
// old items 1 to 3 become 2 to 4; position 4 or -1 appends and returns 4.
int BqVideoConvertManager::addConverItem(BqVideoConvertItem* item, int pos)
{
    if (!item)
        return -1;
    adoptIntoMainThread(item);
    QMutexLocker lock(&m_mutex);
    if (pos >= 0 && pos < m_itemList.size()) {
        m_itemList.insert(pos, item);
        renumberFrom(pos);
        return pos;
    }
    const int count = m_itemList.size();
    item->setIndex(count);
    m_itemList.append(item);
    return count;
}

// The caller must already hold m_mutex; it is not recursive, so locking here again would deadlock.
void BqVideoConvertManager::renumberFrom(int pos)
{
    for (int i = qMax(0, pos); i < m_itemList.size(); ++i)
        m_itemList.at(i)->setIndex(i);
}

bool BqVideoConvertManager::IsValid(int i) const
{
    QMutexLocker lock(&m_mutex);
    return i >= 0 && i < m_itemList.size();
}

int BqVideoConvertManager::GetItemCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_itemList.size();
}

bool BqVideoConvertManager::IsEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_itemList.isEmpty();
}

// The range check and the read share one lock, unlike a call to IsValid followed by a read. The
// list still owns the item, so the pointer lasts only until the item is removed.
BqVideoConvertItem* BqVideoConvertManager::GetItem(int i) const
{
    QMutexLocker lock(&m_mutex);
    return (i >= 0 && i < m_itemList.size()) ? m_itemList.at(i) : nullptr;
}

// The copy can be walked without the lock, but it holds the same item pointers, which a later
// removal deletes.
QList<BqVideoConvertItem*> BqVideoConvertManager::GetItemList() const
{
    QMutexLocker lock(&m_mutex);
    return m_itemList;
}

void BqVideoConvertManager::DeleteItemAt(int i)
{
    BqVideoConvertItem* item = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        if (i < 0 || i >= m_itemList.size())
            return;
        item = m_itemList.takeAt(i);
        renumberFrom(i);
    }
    // Deleted after the lock is released, so that the item's destructor does not hold up readers.
    delete item;
}

// An item that is not in the list is neither removed nor deleted.
void BqVideoConvertManager::RemoveOne(BqVideoConvertItem* item)
{
    {
        QMutexLocker lock(&m_mutex);
        const int pos = m_itemList.indexOf(item);
        if (pos < 0)
            return;
        m_itemList.removeAt(pos);
        renumberFrom(pos);
    }
    delete item;
}

void BqVideoConvertManager::ClearItems()
{
    QList<BqVideoConvertItem*> items;
    {
        QMutexLocker lock(&m_mutex);
        // Readers see an empty list from here on, before the first item is deleted.
        items.swap(m_itemList);
    }
    qDeleteAll(items);
}

bool BqVideoConvertManager::swapItem(int a, int b)
{
    QMutexLocker lock(&m_mutex);
    if (a < 0 || a >= m_itemList.size() || b < 0 || b >= m_itemList.size())
        return false;
    m_itemList.swapItemsAt(a, b);
    return true;
}

bool BqVideoConvertManager::OrginalItemInsert(int from, int to)
{
    QMutexLocker lock(&m_mutex);
    const int count = m_itemList.size();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return false;
    // The target counts in the shortened list, which makes it the item's final position: moving 0
    // to 2 in A B C D gives B C A D.
    BqVideoConvertItem* item = m_itemList.takeAt(from);
    m_itemList.insert(to, item);
    renumberFrom(0);
    return true;
}

// The lock is held for the whole comparison, so no listed item can be deleted by the manager
// meanwhile. A single item passes without further checks, an empty list does not.
bool BqVideoConvertManager::IsLosslessMerger() const
{
    QMutexLocker lock(&m_mutex);
    if (m_itemList.isEmpty())
        return false;
    if (m_itemList.size() == 1)
        return true;

    const BqVideoConvertItem* first = m_itemList.first();
    const VEProgramValueInfo& firstProgram = first->m_editConfig.programInfo;
    if (first->m_bHasVideo && firstProgram.subtlType == -3)
        return false;

    for (int n = 1; n < m_itemList.size(); ++n) {
        const BqVideoConvertItem* next = m_itemList.at(n);
        const VEProgramValueInfo& nextProgram = next->m_editConfig.programInfo;
        if (next->m_bHasAudio != first->m_bHasAudio || next->m_bHasVideo != first->m_bHasVideo)
            return false;

        if (first->m_bHasVideo) {
            if (nextProgram.subtlType == -3)
                return false;
            // Only the first video track of an item counts, and an item that claims video but
            // lists no track fails.
            const VideoTrackInfo* a = trackAt(first->m_videoTracks, 0);
            const VideoTrackInfo* b = trackAt(next->m_videoTracks, 0);
            if (!a || !b || !sameVideo(*a, *b))
                return false;

            // Subtitles are compared only when both items have an index of 0 or more; a negative
            // index on either side skips the comparison.
            if (firstProgram.subtlType >= 0 && nextProgram.subtlType >= 0) {
                const SubtitleTrackInfo* sa = trackAt(first->m_subtitleTracks, firstProgram.subtlType);
                const SubtitleTrackInfo* sb = trackAt(next->m_subtitleTracks, nextProgram.subtlType);
                if (!sa || !sb || !sameSubtitle(*sa, *sb))
                    return false;
            }
        }

        // Audio follows the same rule: two chosen tracks must match, and a negative index on
        // either side skips the check.
        if (first->m_bHasAudio && firstProgram.audioType >= 0 && nextProgram.audioType >= 0) {
            const AudioTrackInfo* aa = trackAt(first->m_audioTracks, firstProgram.audioType);
            const AudioTrackInfo* ab = trackAt(next->m_audioTracks, nextProgram.audioType);
            if (!aa || !ab || !sameAudio(*aa, *ab))
                return false;
        }
    }
    return true;
}
