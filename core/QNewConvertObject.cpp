/*
 * Converts titles one after another, or merges them into one output, through a single
 * ConverterRun. beginRun() resets the counters and picks the first item; reports then reach
 * UpdataConvertPro(), which passes an ended item to a finish step, and that step takes it off the
 * list and starts the next. A converted title with tags to write counts as finished only after the
 * tag writer is done. One failed title does not end a conversion run, but one failed source ends a
 * merge. The list must be filled before a start, and a stop empties it.
 */
#include "core/QNewConvertObject.h"

#include <QFile>

#include "core/BqVideoConvertItem.h"
#include "core/CAVEncodeParam.h"
#include "core/QOutputTagWriter.h"

QNewConvertObject::QNewConvertObject(QObject* parent)
    : QObject(parent)
    , m_run(this)
    , m_tagWriter(new QOutputTagWriter(this))
{
    qRegisterMetaType<convertState>("convertState");
    connect(this, &QNewConvertObject::emitConvertPro, this, &QNewConvertObject::UpdataConvertPro);
    connect(m_tagWriter, &QOutputTagWriter::emitTagsWritten, this, &QNewConvertObject::tagsWritten);
}

QNewConvertObject::~QNewConvertObject()
{
    // The page that listens is being destroyed: stop without telling it, but
    // still remove the partial output.
    blockSignals(true);
    // The partial output is found through the current item, so an item still converting must
    // outlive this object.
    OnStopConvert();
}

void QNewConvertObject::NewConvertPro(unsigned int percent, void* user, convertState state)
{
    // The callback does nothing but emit: Qt queues the report to UpdataConvertPro() when it comes
    // from another thread.
    if (user)
        emit static_cast<QNewConvertObject*>(user)->emitConvertPro(percent, state);
}

void QNewConvertObject::NewMergerPro(unsigned int percent, void* user, convertState state)
{
    if (user)
        emit static_cast<QNewConvertObject*>(user)->emitConvertPro(percent, state);
}

void QNewConvertObject::AddConvertItem(QList<BqVideoConvertItem*> list)
{
    // A null item would stall the run, because StartToConvert() returns on null without reporting
    // an end.
    list.removeAll(nullptr);
    m_convertList = list;
    for (BqVideoConvertItem* item : m_convertList)
        updateConvertState(item, QConvertState_Waiting);
    m_nTotal = m_convertList.size();
}

void QNewConvertObject::AddConvertItem(BqVideoConvertItem* item)
{
    // Unlike the list form, this adds to what is there and does not change the item's state.
    if (item)
        m_convertList.append(item);
    m_nTotal = m_convertList.size();
}

void QNewConvertObject::ClearConvertItem()
{
    m_convertList.clear();
    m_nTotal = 0;
}

void QNewConvertObject::updateConvertState(BqVideoConvertItem* item, QConvertState state)
{
    if (!item)
        return;
    item->setConvertState(state);
    emit emitConvertStateChanged(item);
}

void QNewConvertObject::SetConvertProgress(unsigned int percent, convertState state)
{
    emit emitConvertPro(percent, state);
}

void QNewConvertObject::ConvertFinishedCount(bool ok)
{
    // Stop means stop: a count that comes after it starts no further item.
    if (!m_bRunning)
        return;
    if (m_bMerge)
        OneMergerFinishedCount(ok);
    else
        OneConvertFinishedCount(ok);
}

void QNewConvertObject::removeOutput(const QString& path)
{
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        qDebug("could not remove the partial output %s", qPrintable(path));
}

void QNewConvertObject::OnMergerFinished()
{
    if (m_run.isMerging())
        m_run.finishMerge();
}

bool QNewConvertObject::beginRun(bool merge)
{
    if (m_convertList.isEmpty())
        return false;
    if (m_bRunning) {
        // Stopping the run still going empties the list: the new run keeps it.
        const QList<BqVideoConvertItem*> list = m_convertList;
        // The stop also sets the old list's items to Idle, which is why the kept ones are marked
        // Waiting again below.
        OnStopConvert();
        m_convertList = list;
        for (BqVideoConvertItem* item : list)
            updateConvertState(item, QConvertState_Waiting);
    }
    // These resets must follow the stop above: it sets m_bStop, and it needs the old m_bMerge and
    // current item to remove the right output.
    m_bStop = false;
    m_bMerge = merge;
    m_nIndex = 0;
    m_nSucceeded = 0;
    m_secondList.clear();
    m_nTotal = m_convertList.size();
    m_bRunning = true;
    emit emitStartConverter();
    m_pCurrentItem = m_convertList.first();
    updateConvertState(m_pCurrentItem, QConvertState_Converting);
    return true;
}

bool QNewConvertObject::advanceToNext()
{
    // The ended item is already off the list, so first() is the next one. With three titles the
    // index runs 0, 1, 2, and at 2 the test 3 >= 3 ends the run.
    if (m_nIndex + 1 >= m_nTotal || m_convertList.isEmpty())
        return false;
    ++m_nIndex;
    m_pCurrentItem = m_convertList.first();
    updateConvertState(m_pCurrentItem, QConvertState_Converting);
    return true;
}

void QNewConvertObject::OnStartToConvert()
{
    if (beginRun(false))
        StartToConvert(m_pCurrentItem);
}

void QNewConvertObject::StartToConvert(BqVideoConvertItem* item)
{
    if (!item)
        return;
    m_pCurrentItem = item;
    if (m_bStop) {
        m_run.stop();
        m_bStop = false;
        return;
    }
    item->getValidOutputName();
    item->getConverOutputDir();
    const QByteArray source = item->getFilePath().toUtf8();
    const QByteArray target = item->getConverPath().toUtf8();
    CAVEncodeParam param;
    item->getEncodeParam(&param);
    // Clears the error of an earlier attempt, so that it does not stay on a title that now
    // converts.
    item->setFailure(0, 0);
    // An empty target counts as a failed start, and the converter is not called.
    const bool started = !target.isEmpty() && m_run.startConvert(source, target, param, NewConvertPro, true);
    if (!started) {
        noteFailure(item);
        updateConvertState(item, QConvertState_Failed);
        // No report will come for a title that never started, so its end is counted here. This may
        // start the next title at once, so several failed starts in a row nest one inside the
        // other.
        OneConvertFinishedCount(false);
    }
}

void QNewConvertObject::OneConvertFinishedCount(bool ok)
{
    // Held locally, because receivers of the signals below and advanceToNext() can change
    // m_pCurrentItem.
    BqVideoConvertItem* item = m_pCurrentItem;
    m_convertList.removeOne(item);
    if (ok) {
        ++m_nSucceeded;
        updateConvertState(item, QConvertState_Converted);
        emit emitConvertedFinished(true);
    } else {
        // A title that did not convert leaves nothing behind, and still
        // reports its end so that the page's run can complete.
        if (item)
            removeOutput(item->getOutputPath());
        emit emitConvertedFinished(false);
    }
    // A receiver may have stopped the run.
    if (!m_bRunning)
        return;
    if (advanceToNext()) {
        StartToConvert(m_pCurrentItem);
        return;
    }
    // Both flags are set before the converter is stopped, so a report it still sends is dropped.
    // The total-finished signal follows even when some titles failed.
    m_bStop = true;
    m_bRunning = false;
    m_run.stop();
    emit emitStopConverter();
    emit emitConvertTotalFinished();
}

void QNewConvertObject::UpdataConvertPro(unsigned int percent, convertState state)
{
    // Reports of a run that was stopped or has ended start nothing.
    if (!m_bRunning || m_bStop)
        return;
    // With four titles, the third at 50 percent gives 25 * 0.5 + 2 * 25 = 62.5 overall.
    const float share = m_nTotal < 1 ? 100.0f : 100.0f / float(m_nTotal);
    // A merge task's position may run past its total at the very end.
    const float p = float(qMin(percent, 100u));
    emit emitConvertOnePro(p);
    emit emitConvertTotalPro(share * p / 100.0f + float(m_nIndex) * share);
    switch (state) {
    case convertState_Finished:
        updateConvertState(m_pCurrentItem, QConvertState_Converted);
        if (m_bMerge) {
            // When start() returns true the title is left to the tag writer, and tagsWritten()
            // counts it later; otherwise it is counted right away. Merged output gets no tags
            // here.
            OneMergerFinishedCount(true);
        } else if (!(m_pCurrentItem &&
                     m_tagWriter->start(m_pCurrentItem->m_editConfig.audioTags, {m_pCurrentItem->getOutputPath()}))) {
            // With tags to write, the title counts as finished once they are in.
            OneConvertFinishedCount(true);
        }
        break;
    case convertState_Failed:
    case convertState_Stopped:
        // A stop nobody asked for is a failure of this item.
        if (m_pCurrentItem && !m_bMerge)
            noteFailure(m_pCurrentItem);
        updateConvertState(m_pCurrentItem, QConvertState_Failed);
        if (m_bMerge)
            MergeFailed();
        else
            OneConvertFinishedCount(false);
        break;
    default:
        break;
    }
}

void QNewConvertObject::OnStartToMerger()
{
    if (beginRun(true))
        StartToMerger(m_pCurrentItem);
}

void QNewConvertObject::StartToMerger(BqVideoConvertItem* item)
{
    if (!item)
        return;
    m_pCurrentItem = item;
    if (m_bStop) {
        m_run.stop();
        m_bStop = false;
        return;
    }
    CAVEncodeParam param;
    item->getEncodeParam(&param);
    bool ok = true;
    // No merger is open for the first source only; later ones skip this and join the one already
    // running. An empty output path fails the merge before anything is opened.
    if (!m_run.isMerging()) {
        // The first item fixes the output's settings.
        ok = !m_strMergerOutputPath.isEmpty() && m_run.startMerger(m_strMergerOutputPath.toUtf8(), param);
    }
    if (ok)
        ok = m_run.addMergerTask(item->getFilePath().toUtf8(), param, NewMergerPro);
    if (!ok) {
        updateConvertState(item, QConvertState_Failed);
        // Without this source the merged output would be incomplete, so the whole merge ends here
        // instead of moving on.
        MergeFailed();
    }
}

void QNewConvertObject::noteFailure(BqVideoConvertItem* item)
{
    uint64_t position = 0;
    const int error = m_run.failure(&position);
    item->setFailure(error, position);
}

void QNewConvertObject::MergeFailed()
{
    // Ended before the output is removed below, since ending the merger completes that file.
    m_run.finishMerge();
    m_bStop = true;
    m_bRunning = false;
    // The sources not merged yet were never started.
    for (BqVideoConvertItem* item : m_convertList)
        if (item != m_pCurrentItem && item->getConvertState() == QConvertState_Waiting)
            updateConvertState(item, QConvertState_Idle);
    m_convertList.clear();
    removeOutput(m_strMergerOutputPath);
    emit emitStopConverter();
    emit emitMergerFinished(false);
}

void QNewConvertObject::OneMergerFinishedCount(bool ok)
{
    if (!ok) {
        MergeFailed();
        return;
    }
    ++m_nSucceeded;
    m_convertList.removeOne(m_pCurrentItem);
    // Sent once for each merged source, while the total signal below comes once for the whole
    // output.
    emit emitMergerFinished(true);
    // A receiver may have stopped the run, which emptied the list and removed the output.
    if (!m_bRunning)
        return;
    if (advanceToNext()) {
        // The next source becomes the next task of the same merger.
        StartToMerger(m_pCurrentItem);
        return;
    }
    // Cleared before the merger ends, so that a report sent while it closes is not taken for
    // another source.
    m_bStop = true;
    m_bRunning = false;
    // Ending the merger completes the output.
    OnMergerFinished();
    emit emitStopConverter();
    emit emitMergerTotalFinished();
}

void QNewConvertObject::tagsWritten()
{
    // A stop that waited for the writer has counted the title itself and cleared m_bRunning; a
    // signal arriving after that must not count it twice.
    if (m_bRunning && !m_bMerge)
        OneConvertFinishedCount(true);
}

bool QNewConvertObject::finishTagWrite()
{
    if (!m_tagWriter->isBusy())
        return false;
    // Blocks the caller until the tags are in the file. True tells the caller that a write was
    // under way and the title's output is complete.
    m_tagWriter->wait();
    return true;
}

void QNewConvertObject::OnStopConvert()
{
    // A title being tagged was converted whole: it ends as converted.
    const bool tagged = finishTagWrite() && m_bRunning && !m_bMerge && m_pCurrentItem;
    if (tagged) {
        BqVideoConvertItem* done = m_pCurrentItem;
        // Taken off the list before the loop below, which would set it back to Idle.
        m_convertList.removeOne(done);
        ++m_nSucceeded;
        updateConvertState(done, QConvertState_Converted);
        emit emitConvertedFinished(true);
        // With no current item, nothing further down can remove the finished title's output.
        m_pCurrentItem = nullptr;
    }
    for (BqVideoConvertItem* item : m_convertList)
        updateConvertState(item, QConvertState_Idle);
    const bool wasRunning = m_bRunning;
    m_bStop = true;
    m_bRunning = false;
    // The converter is stopped before the output is removed, so that it is no longer writing to
    // the file.
    m_run.stop();
    m_convertList.clear();
    // With no run going, the stop signal is still sent but no file is touched: the last title's
    // finished output stays.
    if (!wasRunning) {
        emit emitStopConverter();
        return;
    }
    if (m_bMerge) {
        // A merge has a single output, so stopping it at any source discards what the earlier
        // sources put there.
        removeOutput(m_strMergerOutputPath);
        emit emitStopConverter();
        emit emitMergerFinished(false);
        return;
    }
    // The stopped title reports its end; the run is not complete, so no
    // total-finished follows.
    if (!tagged) {
        if (m_pCurrentItem)
            removeOutput(m_pCurrentItem->getOutputPath());
        emit emitConvertedFinished(false);
    }
    emit emitStopConverter();
}

// A quieter way to stop than OnStopConvert(): it emits no signal itself and leaves the list and
// the items' states as they are.
void QNewConvertObject::OnCancelConvert()
{
    // A title being tagged is whole: it keeps its output.
    if (finishTagWrite())
        m_pCurrentItem = nullptr;
    const bool wasRunning = m_bRunning;
    m_bStop = true;
    m_bRunning = false;
    m_run.stop();
    // After a run has ended, the current item and the merge path still point at finished outputs,
    // which must not be removed.
    if (!wasRunning)
        return;
    if (m_bMerge)
        removeOutput(m_strMergerOutputPath);
    else if (m_pCurrentItem)
        removeOutput(m_pCurrentItem->getOutputPath());
}
