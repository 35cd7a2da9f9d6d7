/*
 * Implements the parts of a table row that need more than a plain field. The check state and the
 * date go into the inherited typed store under fixed keys, column flags are packed into one 32-bit
 * mask, and the mutex and the chunk control are optional objects owned by the row.
 */
#include "toolkit_b/table/IBaseChunk.h"

#include "toolkit_b/table/QChunkControl.h"

#include <QMutex>

namespace {
const char* const kCheckKey = "Item_check_key";
const char* const kDateKey = "CHUNK_DATE_KEY";
} // namespace

IBaseChunk::IBaseChunk(bool withLock)
{
    if (withLock)
        m_lock = new QMutex;
    // Stores the key at once, so GetCheck() finds a value. In a constructor this call reaches this
    // class's own SetCheck(), not an override.
    SetCheck(0);
}

IBaseChunk::~IBaseChunk()
{
    delete m_lock;
    delete m_chunkControl;
}

void IBaseChunk::SetCheck(int state)
{
    setIntValue(kCheckKey, state);
}
int IBaseChunk::GetCheck()
{
    return getIntValue(kCheckKey);
}
void IBaseChunk::setDate(std::string date)
{
    setStringValue(kDateKey, date);
}
std::string IBaseChunk::getDate()
{
    return getStringValue(kDateKey);
}

// Clears the id, owner and title; check state, date, flags and the other texts stay.
void IBaseChunk::Reset()
{
    m_id = 0;
    m_owner = nullptr;
    m_title.clear();
}

void IBaseChunk::Lock()
{
    if (m_lock)
        m_lock->lock();
}

void IBaseChunk::UnLock()
{
    if (m_lock)
        m_lock->unlock();
}

void IBaseChunk::setColumnEnable(int column, bool enable)
{
    if (column < 0 || column >= 32)
        return;
    // Bit n stands for column n: disabling column 3 clears the value 8, giving 0xFFFFFFF7 from the
    // initial mask.
    if (enable)
        m_columnEnable |= (1u << column);
    else
        m_columnEnable &= ~(1u << column);
}

bool IBaseChunk::getColumnEnable(int column) const
{
    // Columns outside the mask count as enabled, matching setColumnEnable(), which ignores them.
    if (column >= 32 || column < 0)
        return true;
    return (m_columnEnable >> column) & 1u;
}

// Built on first request, so rows that never ask for a control carry just a null pointer.
QChunkControl* IBaseChunk::getChunkControl()
{
    if (!m_chunkControl)
        m_chunkControl = new QChunkControl;
    return m_chunkControl;
}
