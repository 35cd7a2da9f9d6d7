#pragma once

#include <QObject>
#include <QTimer>

#include "core/ConverterRun.h"
#include "core/convertState.h"

class BqVideoConvertItem;
class QOutputTagWriter;

// One of the parallel driver's two workers: converts one item at a time,
// segment after segment, through one converter, and reports by signals on
// the GUI thread.
class QMultiConvertItem : public QObject
{
    Q_OBJECT

public:
    explicit QMultiConvertItem(QObject* parent = nullptr);
    ~QMultiConvertItem() override;

    void startConvertItem(BqVideoConvertItem* item);
    void startConverter(bool first);
    void StartConvertedNextTrimTime();
    // Ends the running conversion at once: the item reports its end as
    // stopped now, and nothing the old converter still reports starts work.
    void stopConverter();
    void setConvertProgress(int percent, convertState state);

    BqVideoConvertItem* currentItem() const { return m_pItem; }
    // True from a start until the item has reported its end.
    bool isBusy() const { return m_pItem && !m_bEnded; }

public slots:
    void updateConvertProgress(int percent, convertState state);
    void analySisProTimer();
    void tagsWritten();

signals:
    void emitConvertProgress(int percent, convertState state);
    void emitProgress(BqVideoConvertItem* item, int percent);
    void emitConvertedFinished(BqVideoConvertItem* item, convertState state);
    void emitConvertedFinishedItemTrim(BqVideoConvertItem* item, convertState state);

private:
    int segmentCount() const;
    void segmentEnded(convertState state);
    // After a finished segment's tags are in its output.
    void segmentDone(convertState state);
    void itemEnded(convertState state);

    BqVideoConvertItem* m_pItem = nullptr;
    bool m_bStop = false;
    bool m_bEnded = true;
    ConverterRun m_run;
    int m_nAnalysisOffset = 0;
    QTimer* m_timer = nullptr;
    QOutputTagWriter* m_tagWriter = nullptr;
};
