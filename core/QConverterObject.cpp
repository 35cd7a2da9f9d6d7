/*
 * Works through a list of items one at a time on a single ConverterRun, either to separate outputs
 * or into one merged file. A progress callback becomes a signal, UpdataConverPro turns it into
 * overall progress or an end, and converterFinishCount drops the item and starts the next. The
 * first failure ends the whole run and removes the current output. m_bRunning marks a live run and
 * m_bStop a requested stop; both are tested so that late reports start nothing.
 */
#include "core/QConverterObject.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include "common/QConverterOperate.h"
#include "common/QVideoSettingXml.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "core/CAVEncodeParam.h"
#include "core/native/BqCommonInterface.h"

QConverterObject::QConverterObject(QObject* parent)
    : QObject(parent)
    , m_run(this)
{
    // A queued signal stores copies of its arguments, which needs the type registered before a
    // report from another thread can be delivered.
    qRegisterMetaType<convertState>("convertState");
    connect(this, &QConverterObject::seedConvertPro, this, &QConverterObject::UpdataConverPro);
    connect(this, &QConverterObject::emitConvertedFinish, this, &QConverterObject::converterFinishCount);
}

QConverterObject::~QConverterObject()
{
    blockSignals(true);
    OnCancelConvert();
}

void QConverterObject::convertPro(unsigned int percent, void* user, convertState state)
{
    if (user)
        static_cast<QConverterObject*>(user)->setConverProgress(percent, state);
}

void QConverterObject::MergerPro(unsigned int percent, void* user, convertState state)
{
    if (user)
        static_cast<QConverterObject*>(user)->setConverProgress(percent, state);
}

void QConverterObject::setConverProgress(unsigned int percent, convertState state)
{
    // Emitted rather than handled here: Qt queues the call when the reporting thread is not this
    // object's thread.
    emit seedConvertPro(percent, state);
}

void QConverterObject::OnStartToCoverter(bool merge)
{
    m_bMerge = merge;
    // A cancelled run leaves the flag set; a new run must not start stopped.
    m_bStop = false;
    BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();
    // An empty manager list leaves the list already held in place. If that is empty too, nothing
    // starts and no signal goes out.
    if (!manager->IsEmpty())
        m_convertList = manager->GetItemList();
    if (m_convertList.isEmpty())
        return;
    m_bRunning = true;
    emit emitIsStartConverter(true);
    m_nIndex = 0;
    StartToConvertVideo(m_convertList.first(), false);
}

// Starts over with the list already held and the merge choice of the last start, without asking
// the manager for items.
void QConverterObject::OnConverterAllCheck()
{
    if (m_convertList.isEmpty())
        return;
    m_bStop = false;
    m_bRunning = true;
    emit emitIsStartConverter(true);
    m_nIndex = 0;
    StartToConvertVideo(m_convertList.first(), false);
}

void QConverterObject::StartToConvertVideo(BqVideoConvertItem* item, bool)
{
    if (!item)
        return;
    m_pCurrentItem = item;
    // A pending stop is used up here: the converter is halted, the flag cleared and the item not
    // started.
    if (m_bStop) {
        m_run.stop();
        m_bStop = false;
        return;
    }
    // True just while no merger is open. Later sources skip the naming and reuse the stored path,
    // so they all land in one file.
    const bool firstOfMerge = m_bMerge && !m_run.isMerging();
    // Without a source the older naming has no folder and the output would
    // land wherever the process happens to run.
    if (!m_bMerge || firstOfMerge)
        QConverterOperate::setAdjustFileName(item->m_strFileName, item->m_strExtension);
    const QByteArray source = item->getFilePath().toUtf8();
    const QByteArray target =
        (!m_bMerge || firstOfMerge) ? QConverterOperate::getConvertPath().toUtf8() : m_strMergerOutputPath.toUtf8();
    CAVEncodeParam param;
    item->getEncodeParam(&param);

    bool ok = false;
    if (m_bMerge) {
        ok = true;
        if (firstOfMerge) {
            // Stored before the merger starts, so that a failed start can still be cleaned up by
            // removeFailedOutput().
            m_strMergerOutputPath = QString::fromUtf8(target);
            ok = m_run.startMerger(target, param);
        }
        if (ok)
            ok = m_run.addMergerTask(source, param, MergerPro);
    } else {
        ok = m_run.startConvert(source, target, param, convertPro, false);
    }
    // A failed start takes the same way out as a failed conversion, through
    // converterFinishCount().
    if (!ok)
        emit emitConvertedFinish(false);
}

void QConverterObject::UpdataConverPro(unsigned int percent, convertState state)
{
    // Reports of a cancelled or ended run end nothing more.
    if (m_bStop || !m_bRunning)
        return;
    const int count = BqVideoConvertManager::getConvertManagerObject()->GetItemCount();
    // Each item owns an equal share. With four items, the second one at 50 percent gives 25 * 0.5
    // + 1 * 25 = 37.5, sent as 37.
    const float share = count > 0 ? 100.0f / float(count) : 100.0f;
    emit emitConvertProToCtrl(int(share * float(percent) / 100.0f + float(m_nIndex) * share));
    if (state == convertState_Converting || state == convertState_Analysing)
        return;
    emit emitConvertedFinish(state == convertState_Finished);
}

void QConverterObject::removeFailedOutput()
{
    const QString output = m_bMerge ? m_strMergerOutputPath : QConverterOperate::m_sOutputName;
    if (!output.isEmpty() && QFile::exists(output))
        QFile::remove(output);
    const QString folder = QConverterOperate::getOutputDir();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // The folder goes only when it is empty. Hidden and system entries are counted too, so a
    // folder holding just those stays.
    QDir dir(folder);
    const int count = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).count();
    qDebug() << ".......entryInfoList.count.........." << count << folder;
    if (count == 0)
        dir.rmdir(folder);
}

void QConverterObject::converterFinishCount(bool ok)
{
    if (!m_bRunning)
        return;
    BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();
    // The item leaves the list whatever its result, which makes first() the next one to start.
    m_convertList.removeOne(m_pCurrentItem);
    if (m_convertList.isEmpty()) {
        m_bRunning = false;
        // Ending the merger completes the merged file.
        if (m_bMerge)
            setMergerFinish();
        emit emitIsStartConverter(false);
    }
    if (!ok) {
        // When the last item fails, the block above has already cleared m_bRunning and sent the
        // signal; this keeps it from being sent twice.
        const bool wasRunning = m_bRunning;
        m_bRunning = false;
        // The merger is ended before the removal below, because ending it completes the file that
        // is to be deleted.
        if (m_run.isMerging())
            setMergerFinish();
        removeFailedOutput();
        if (!m_bStop && wasRunning)
            emit emitIsStartConverter(false);
        return;
    }
    // Separate outputs are counted one by one; a merge is counted once, after its last source.
    if (!m_bMerge)
        emit emitConvertedFinishCount();
    if (m_nIndex + 1 < manager->GetItemCount()) {
        ++m_nIndex;
        if (!m_convertList.isEmpty())
            StartToConvertVideo(m_convertList.first(), false);
    } else if (m_bMerge) {
        emit emitConvertedFinishCount();
    }
    // A receiver that called StopConvert() has emptied the list as well. The m_bStop test keeps
    // that from passing for a completed list and shutting the computer down.
    if (m_convertList.isEmpty() && !m_bStop) {
        const QString shutDown = QVideoSettingXml::GetItemValue(
            QStringLiteral("SHOWDOWN_ITEM"), QStringLiteral("bIsShowDownComputer"), QStringLiteral("N"));
        if (shutDown == QLatin1String("Y")) {
            qDebug("\n\n\nshutdown---------\n\n\n");
            BqCommonInterface::shutdownComputer();
        }
    }
}

void QConverterObject::OnCancelConvert()
{
    // Read before the flag is cleared: a cancel after the run has ended must not delete a finished
    // output. The list is kept, so OnConverterAllCheck() can start again from it.
    const bool wasRunning = m_bRunning;
    m_bStop = true;
    m_bRunning = false;
    m_run.stop();
    if (wasRunning)
        removeFailedOutput();
}

void QConverterObject::StopConvert()
{
    // The cancel comes first, while the list and current item are as the run left them; after the
    // clear, a restart needs items from the manager.
    OnCancelConvert();
    m_convertList.clear();
    emit emitIsStartConverter(false);
}

void QConverterObject::setMergerFinish()
{
    if (m_run.isMerging())
        m_run.finishMerge();
}
