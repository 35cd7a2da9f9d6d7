#include "core/QMultiConvertItem.h"

#include "core/BqVideoConvertItem.h"
#include "core/CAVEncodeParam.h"
#include "core/QOutputTagWriter.h"

namespace {

const int kAnalysisTickMs = 12000;
const int kMaxAnalysisOffset = 20;

// Runs on the converter's worker thread: only emits, the queued connection
// brings the report to the GUI thread.
void multiConvertPro(unsigned int percent, void* user, convertState state)
{
    if (user)
        static_cast<QMultiConvertItem*>(user)->setConvertProgress(int(percent), state);
}

} // namespace

QMultiConvertItem::QMultiConvertItem(QObject* parent)
    : QObject(parent)
    , m_run(this)
    , m_timer(new QTimer(this))
    , m_tagWriter(new QOutputTagWriter(this))
{
    qRegisterMetaType<convertState>("convertState");
    connect(this, &QMultiConvertItem::emitConvertProgress, this, &QMultiConvertItem::updateConvertProgress);
    connect(m_timer, &QTimer::timeout, this, &QMultiConvertItem::analySisProTimer);
    connect(m_tagWriter, &QOutputTagWriter::emitTagsWritten, this, &QMultiConvertItem::tagsWritten);
}

QMultiConvertItem::~QMultiConvertItem()
{
    m_bStop = true;
    m_tagWriter->wait();
    m_run.stop();
}

void QMultiConvertItem::startConvertItem(BqVideoConvertItem* item)
{
    m_pItem = item;
    startConverter(true);
}

int QMultiConvertItem::segmentCount() const
{
    const int n = m_pItem ? m_pItem->m_splitList.size() : 0;
    return n > 0 ? n : 1;
}

void QMultiConvertItem::startConverter(bool first)
{
    if (!m_pItem)
        return;
    if (first) {
        m_pItem->m_nCurSplitIndex = 0;
        m_bStop = false;
        m_bEnded = false;
        m_pItem->setFailure(0, 0);
        m_pItem->getValidOutputName();
        m_pItem->getConverOutputDir();
    } else if (m_bStop || m_bEnded) {
        // A Stop that came while the last segment was ending starts nothing.
        return;
    }

    const QByteArray source = m_pItem->getFilePath().toUtf8();
    const QString target = m_pItem->getConverPath();
    bool started = false;
    if (!target.isEmpty()) {
        CAVEncodeParam param;
        m_pItem->getEncodeParam(&param);
        started = m_run.startConvert(source, target.toUtf8(), param, multiConvertPro, true);
    }
    if (!started)
        segmentEnded(convertState_Failed);
}

void QMultiConvertItem::StartConvertedNextTrimTime()
{
    if (!m_pItem)
        return;
    ++m_pItem->m_nCurSplitIndex;
    startConverter(false);
}

void QMultiConvertItem::stopConverter()
{
    m_bStop = true;
    m_timer->stop();
    // A finished segment whose tags are being written ends as finished once
    // the write is done: its media is whole.
    if (m_tagWriter->isBusy()) {
        m_tagWriter->wait();
        if (isBusy())
            segmentDone(convertState_Finished);
    }
    m_run.stop();
    if (isBusy())
        itemEnded(convertState_Stopped);
}

void QMultiConvertItem::setConvertProgress(int percent, convertState state)
{
    emit emitConvertProgress(percent, state);
}

void QMultiConvertItem::updateConvertProgress(int percent, convertState state)
{
    if (!isBusy() || m_bStop)
        return;
    // In double: in float the end of the last of six segments shows 99.
    const double span = double(100 - m_nAnalysisOffset) / double(segmentCount());
    const int segmentStart = int(double(m_pItem->m_nCurSplitIndex) * span) + m_nAnalysisOffset;
    if (state == convertState_Analysing) {
        // A later segment starts where the earlier ones ended, not at 0.
        emit emitProgress(m_pItem, m_pItem->m_nCurSplitIndex == 0 ? 0 : segmentStart);
        if (m_pItem->m_nCurSplitIndex == 0)
            m_timer->start(kAnalysisTickMs);
        return;
    }
    const int overall =
        int(span * double(percent) / 100.0 + double(m_pItem->m_nCurSplitIndex) * span) + m_nAnalysisOffset;
    m_timer->stop();
    emit emitProgress(m_pItem, overall);
    switch (state) {
    case convertState_Stopped:
        itemEnded(convertState_Stopped);
        break;
    case convertState_Finished:
    case convertState_Failed:
        segmentEnded(state);
        break;
    default:
        break;
    }
}

void QMultiConvertItem::segmentEnded(convertState state)
{
    if (state == convertState_Failed) {
        uint64_t position = 0;
        const int error = m_run.failure(&position);
        m_pItem->setFailure(error, position);
    }
    // The edited tags go into the output before anyone hears it finished.
    if (state == convertState_Finished &&
        m_tagWriter->start(m_pItem->m_editConfig.audioTags, {m_pItem->getOutputPath()}))
        return;
    segmentDone(state);
}

void QMultiConvertItem::tagsWritten()
{
    if (isBusy())
        segmentDone(convertState_Finished);
}

void QMultiConvertItem::segmentDone(convertState state)
{
    if (m_pItem->m_nCurSplitIndex + 1 < segmentCount()) {
        emit emitConvertedFinishedItemTrim(m_pItem, state);
        StartConvertedNextTrimTime();
    } else {
        itemEnded(state);
    }
}

void QMultiConvertItem::itemEnded(convertState state)
{
    m_bEnded = true;
    m_timer->stop();
    emit emitConvertedFinished(m_pItem, state);
}

void QMultiConvertItem::analySisProTimer()
{
    // Never past the cap, or a late tick would shift every later value.
    if (m_nAnalysisOffset >= kMaxAnalysisOffset) {
        m_timer->stop();
        return;
    }
    ++m_nAnalysisOffset;
    if (m_pItem)
        emit emitProgress(m_pItem, m_nAnalysisOffset);
    if (m_nAnalysisOffset >= kMaxAnalysisOffset)
        m_timer->stop();
}
