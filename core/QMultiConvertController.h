/*
 * Declares a two-worker queue driven by signals: startConvertList() fills it, end reports from the
 * workers drain it, and the outcome leaves as signals for single items and for the whole run.
 * Starting again while a run is going stops that run first.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "core/QConvertState.h"
#include "core/convertState.h"

class BqVideoConvertItem;
class QMultiConvertItem;

// Converts the plain-file items of the list two at a time and keeps their
// states; removes what a failed or stopped item left behind.
class QMultiConvertController : public QObject
{
    Q_OBJECT

public:
    explicit QMultiConvertController(QObject* parent = nullptr);
    ~QMultiConvertController() override;

    void startConvertList(QList<BqVideoConvertItem*> list);
    void stopConvert();
    void updateConvertState(BqVideoConvertItem* item, QConvertState state);
    // Text such as "3/5": the place of the current item and the total.
    QString getConverterCount() const;
    void removeFile(BqVideoConvertItem* item);
    void clearConvertItem();

    bool isConverting() const { return m_bConverting; }

public slots:
    // Looks up its worker with sender(), so a direct call records the item's end but gives out no
    // new work.
    void converterItemConvertedFinished(BqVideoConvertItem* item, convertState state);
    void converterItemConvertedFinishedItemTrim(BqVideoConvertItem* item, convertState state);
    void convertItemProgress(BqVideoConvertItem* item, qint32 percent);

signals:
    void emitStartConverter();
    void emitStopConverter();
    void emitConverterFinishedAll();
    void emitConverterFinishedOne(BqVideoConvertItem* item, bool success);
    void emitConverterFinishedOneItemTrim(BqVideoConvertItem* item, bool success);
    void emitConvertStateChanged(BqVideoConvertItem* item);
    void emitOneProgress(BqVideoConvertItem* item, int percent);
    void emitSumProgress(int percent);

private:
    BqVideoConvertItem* nextWaitingItem() const;
    void giveNextItem(QMultiConvertItem* worker);
    void retireWorkers();

    // Items not ended yet, borrowed from the caller; this class does not delete them.
    QList<BqVideoConvertItem*> m_convertList;
    // Created without a parent and owned here: deleted in the destructor, or later through the
    // event loop when retired.
    QList<QMultiConvertItem*> m_workers;
    bool m_bConverting = false;
    // List size at the start of the run; it stays fixed while the list shrinks.
    int m_nTotal = 0;
};
