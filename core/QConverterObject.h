/*
 * Declares a sequential driver that takes progress in through static callbacks and sends it on as
 * signals. A run begins with OnStartToCoverter() or, on the list already held,
 * OnConverterAllCheck(); cancelling keeps that list, while StopConvert() empties it.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "core/ConverterRun.h"
#include "core/convertState.h"

class BqVideoConvertItem;

// The earlier driver: converts, or merges, every item of the process-wide
// list one after another with the older output naming.
class QConverterObject : public QObject
{
    Q_OBJECT

public:
    explicit QConverterObject(QObject* parent = nullptr);
    ~QConverterObject() override;

    void OnStartToCoverter(bool merge);
    void OnConverterAllCheck();
    void OnStartToMerger() { }
    void StartToConvertVideo(BqVideoConvertItem* item, bool unused);
    void StopConvert();
    void setMergerFinish();
    bool isStopConvert() const { return m_bStop; }
    void setConverProgress(unsigned int percent, convertState state);
    // Empty until a first merge has started; afterwards it keeps the last merged path, even when
    // that file was removed.
    QString getMergerOutputPath() const { return m_strMergerOutputPath; }

    // The user pointer must be a QConverterObject or null; null drops the report.
    static void convertPro(unsigned int percent, void* user, convertState state);
    static void MergerPro(unsigned int percent, void* user, convertState state);

public slots:
    void UpdataConverPro(unsigned int percent, convertState state);
    void converterFinishCount(bool ok);
    void OnCancelConvert();

signals:
    void emitIsStartConverter(bool bStart);
    void emitConvertedFinish(bool bSucceed);
    void seedConvertPro(unsigned int percent, convertState state);
    void emitConvertProToCtrl(int percent);
    void emitConvertedFinishCount();

private:
    void removeFailedOutput();

    bool m_bMerge = false;
    // The items are borrowed: they are taken off the list but not deleted here, so they must
    // outlive the run.
    QList<BqVideoConvertItem*> m_convertList;
    bool m_bStop = false;
    QString m_strMergerOutputPath;
    ConverterRun m_run;
    BqVideoConvertItem* m_pCurrentItem = nullptr;
    // Zero-based place of the current item in the run, used to offset the overall progress.
    int m_nIndex = 0;
    bool m_bRunning = false; // from a start until the list is done, failed or cancelled
};
