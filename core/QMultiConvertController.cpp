/*
 * Shares a list of items between two workers. A worker takes the first item still marked Waiting,
 * and its end report makes it take the next, until the list is empty. The items' own states serve
 * as the queue, m_convertList holds those that have not ended, and m_bConverting separates a live
 * run from reports that come during a stop. Outputs of failed or stopped items are removed before
 * their end is announced.
 */
#include "core/QMultiConvertController.h"

#include <QFile>

#include "core/BqVideoConvertItem.h"
#include "core/QMultiConvertItem.h"

namespace {
const int kWorkers = 2;
}

QMultiConvertController::QMultiConvertController(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<convertState>("convertState");
}

QMultiConvertController::~QMultiConvertController()
{
    // Whoever listened may be going away too: stop quietly, but still remove
    // what the running items had written.
    blockSignals(true);
    // Stopping writes the items' states, so the items of a live run must still exist at this
    // point.
    if (m_bConverting)
        stopConvert();
    qDeleteAll(m_workers);
    m_workers.clear();
}

void QMultiConvertController::startConvertList(QList<BqVideoConvertItem*> list)
{
    // The loops below and in nextWaitingItem() use the pointers unchecked.
    list.removeAll(nullptr);
    if (list.isEmpty())
        return;
    // Stopped while the old list is still in place, so that the old items go back to Idle before
    // the new ones are marked.
    if (m_bConverting)
        stopConvert();
    emit emitStartConverter();
    m_convertList = list;
    m_nTotal = m_convertList.size();
    // The previous run's workers hold at most an ended converter; they may be
    // inside one of their own signals right now, so they go later.
    retireWorkers();
    m_bConverting = true;
    // All items are marked before the first worker starts, since workers find their work by this
    // state.
    for (BqVideoConvertItem* item : m_convertList)
        updateConvertState(item, QConvertState_Waiting);

    for (int i = 0; i < kWorkers; ++i) {
        auto* worker = new QMultiConvertItem;
        connect(worker, &QMultiConvertItem::emitConvertedFinished, this,
                &QMultiConvertController::converterItemConvertedFinished);
        connect(worker, &QMultiConvertItem::emitConvertedFinishedItemTrim, this,
                &QMultiConvertController::converterItemConvertedFinishedItemTrim);
        connect(worker, &QMultiConvertItem::emitProgress, this, &QMultiConvertController::convertItemProgress);
        m_workers.append(worker);
        // With a single item the second worker finds nothing waiting and stays idle.
        giveNextItem(worker);
        // A start that failed at once may have ended the run already.
        if (!m_bConverting)
            break;
    }
}

void QMultiConvertController::retireWorkers()
{
    for (QMultiConvertItem* worker : m_workers) {
        // Disconnected before stopping: the worker would otherwise report its item as stopped, and
        // this object would remove the output and change the item's state.
        worker->disconnect(this);
        worker->stopConverter();
        worker->deleteLater();
    }
    m_workers.clear();
}

BqVideoConvertItem* QMultiConvertController::nextWaitingItem() const
{
    for (BqVideoConvertItem* item : m_convertList)
        if (item->getConvertState() == QConvertState_Waiting)
            return item;
    return nullptr;
}

void QMultiConvertController::giveNextItem(QMultiConvertItem* worker)
{
    BqVideoConvertItem* item = nextWaitingItem();
    if (!item)
        return;
    // Marked before the start, so the other worker cannot pick the same item, and so a start that
    // fails at once is not overwritten with Converting.
    updateConvertState(item, QConvertState_Converting);
    worker->startConvertItem(item);
}

void QMultiConvertController::stopConvert()
{
    // Cleared first: the stop reports that arrive inside this call must not hand out further
    // items.
    m_bConverting = false;
    for (BqVideoConvertItem* item : m_convertList)
        updateConvertState(item, QConvertState_Idle);
    // Each busy worker reports its item's end as stopped right here.
    const QList<QMultiConvertItem*> workers = m_workers;
    for (QMultiConvertItem* worker : workers)
        worker->stopConverter();
    emit emitStopConverter();
}

void QMultiConvertController::updateConvertState(BqVideoConvertItem* item, QConvertState state)
{
    if (!item)
        return;
    item->setConvertState(state);
    emit emitConvertStateChanged(item);
}

QString QMultiConvertController::getConverterCount() const
{
    // Counts the item being worked on: with five items and three left on the list, 5 + 1 - 3 gives
    // "3/5".
    return QStringLiteral("%1/%2").arg(m_nTotal + 1 - m_convertList.size()).arg(m_nTotal);
}

void QMultiConvertController::removeFile(BqVideoConvertItem* item)
{
    if (!item)
        return;
    const QString path = item->getOutputPath();
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qDebug("could not remove the partial output %s", qPrintable(path));
}

void QMultiConvertController::clearConvertItem()
{
    if (m_workers.isEmpty())
        return;
    m_convertList.clear();
    retireWorkers();
}

void QMultiConvertController::converterItemConvertedFinished(BqVideoConvertItem* item, convertState state)
{
    auto* worker = qobject_cast<QMultiConvertItem*>(sender());
    // Removed before anything else, so the empty test and the progress sum below count this item
    // as ended.
    m_convertList.removeOne(item);
    switch (state) {
    case convertState_Stopped:
        updateConvertState(item, QConvertState_Idle);
        removeFile(item);
        emit emitConverterFinishedOne(item, false);
        break;
    case convertState_Failed:
        updateConvertState(item, QConvertState_Failed);
        removeFile(item);
        emit emitConverterFinishedOne(item, false);
        break;
    // This can also come during a stop, when the worker waited for tags to be written; the item
    // then goes from Idle to Converted and keeps its output.
    case convertState_Finished:
        updateConvertState(item, QConvertState_Converted);
        emit emitConverterFinishedOne(item, true);
        break;
    default:
        break;
    }
    // After a Stop the items that were still converting report here; they
    // start nothing and the run does not count as completed.
    if (!m_bConverting)
        return;
    if (m_convertList.isEmpty()) {
        // The worker marked itself ended before it emitted, so stopping it from inside its own
        // signal brings no second report.
        stopConvert();
        emit emitSumProgress(100);
        emit emitConverterFinishedAll();
        return;
    }
    // A receiver of the signals above may have started a new run and retired this worker; a
    // retired one must take nothing from the new list.
    if (worker && m_workers.contains(worker))
        giveNextItem(worker);
}

void QMultiConvertController::converterItemConvertedFinishedItemTrim(BqVideoConvertItem* item, convertState state)
{
    // A segment other than the last has ended. The item stays on the list with its state
    // unchanged, as its worker goes on to the next segment even after a failure.
    switch (state) {
    case convertState_Finished:
        emit emitConverterFinishedOneItemTrim(item, true);
        break;
    case convertState_Stopped:
    case convertState_Failed:
        removeFile(item);
        emit emitConverterFinishedOneItemTrim(item, false);
        break;
    default:
        break;
    }
}

void QMultiConvertController::convertItemProgress(BqVideoConvertItem* item, qint32 percent)
{
    emit emitOneProgress(item, percent);
    const int total = m_nTotal > 0 ? m_nTotal : 1;
    // Only ended items count here: with one of four done the sum is 25, however far the running
    // ones are.
    const int sum = int(100.0 * double(m_nTotal - m_convertList.size()) / double(total));
    emit emitSumProgress(qMin(100, sum));
}
