#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "core/ConverterRun.h"
#include "core/QConvertState.h"
#include "core/convertState.h"

class BqVideoConvertItem;
class QOutputTagWriter;

// Converts a list one item after another (the disc titles), or merges the
// items of a list into one output file with one task per item.
class QNewConvertObject : public QObject
{
    Q_OBJECT

public:
    explicit QNewConvertObject(QObject* parent = nullptr);
    ~QNewConvertObject() override;

    void AddConvertItem(QList<BqVideoConvertItem*> list);
    void AddConvertItem(BqVideoConvertItem* item);
    void ClearConvertItem();
    void setMergerOptputPath(QString path) { m_strMergerOutputPath = path; }
    QString getMergerOutputPath() const { return m_strMergerOutputPath; }
    void OnMergerFinished();

    BqVideoConvertItem* GetCurrentItem() const { return m_pCurrentItem; }
    int getTotalConut() const { return m_nTotal; }
    int getConvertConut() const { return m_nSucceeded; }
    bool isMergeMode() const { return m_bMerge; }

    // Counts the current item as ended, as a report of its converter does.
    // Outside a run (after a stop or the end) it starts and counts nothing.
    void ConvertFinishedCount(bool ok);
    // Hands a report to the driver as a converter's callback does.
    void SetConvertProgress(unsigned int percent, convertState state);
    void updateConvertState(BqVideoConvertItem* item, QConvertState state);

    // Called by the converters' threads: they only emit.
    static void NewConvertPro(unsigned int percent, void* user, convertState state);
    static void NewMergerPro(unsigned int percent, void* user, convertState state);

public slots:
    void OnStartToConvert();
    void OnStartToMerger();
    void OnStopConvert();
    void OnCancelConvert();
    void UpdataConvertPro(unsigned int percent, convertState state);
    bool isStopConvert() const { return m_bStop; }

private slots:
    void tagsWritten();

signals:
    void emitConvertPro(unsigned int percent, convertState state);
    void emitStartConverter();
    void emitStopConverter();
    void emitConvertStateChanged(BqVideoConvertItem* item);
    void emitConvertOnePro(float percent);
    void emitConvertTotalPro(float percent);
    void emitConvertedFinished(bool success);
    void emitConvertTotalFinished();
    void emitMergerFinished(bool success);
    void emitMergerTotalFinished();

private:
    // Shared start of a conversion run and a merge; false for an empty list.
    bool beginRun(bool merge);
    // The next item becomes current and converting; false when none is left.
    bool advanceToNext();
    void StartToConvert(BqVideoConvertItem* item);
    void StartToMerger(BqVideoConvertItem* item);
    void OneConvertFinishedCount(bool ok);
    void OneMergerFinishedCount(bool ok);
    void MergeFailed();
    void noteFailure(BqVideoConvertItem* item);
    static void removeOutput(const QString& path);
    // Joins a tag write in progress; true when there was one (its item's
    // media is whole and now tagged).
    bool finishTagWrite();

    bool m_bMerge = false;
    bool m_bStop = false;
    QList<BqVideoConvertItem*> m_convertList;
    QList<BqVideoConvertItem*> m_secondList;
    QString m_strMergerOutputPath;
    ConverterRun m_run;
    BqVideoConvertItem* m_pCurrentItem = nullptr;
    int m_nIndex = -1;
    int m_nSucceeded = 0;
    int m_nTotal = 0;
    bool m_bRunning = false; // from a start until the run has ended, failed or stopped
    QOutputTagWriter* m_tagWriter = nullptr;
};
