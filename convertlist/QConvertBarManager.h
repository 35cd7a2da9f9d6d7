#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "convertlist/QDragMouseState.h"

class BqVideoConvertItem;
class QLayout;
class QVBoxLayout;
class VideoConvertBar;

// Owns the list's rows and everything that spans rows: appending, the
// selection (press, Shift range, Ctrl, select all, band), removals with
// their items, reorder after a drop, and progress and state forwarding.
// Row k always shows item k of the process-wide list.
class QConvertBarManager : public QObject
{
    Q_OBJECT
public:
    QConvertBarManager(QVBoxLayout* layout, QObject* parent = nullptr);
    ~QConvertBarManager() override;

    void SearchTextChanged(QString text);
    // Rows compared with the search text since construction (for tests).
    int filterChecks() const { return m_filterChecks; }
    VideoConvertBar* getBarFromVideoConvertItem(BqVideoConvertItem* item) const;
    // Lays out rows added since the last turn of the event loop now.
    void flushLayout();

    const QList<VideoConvertBar*>& bars() const { return m_barList; }
    const QList<VideoConvertBar*>& shownBars() const { return m_showBarList; }
    VideoConvertBar* currentBar() const { return m_currentBar; }
    VideoConvertBar* anchorBar() const { return m_anchorBar; }

signals:
    void seedContainerIsEmpty(bool hasRows);
    void emitPressItem();
    void emitReleaseItem();

public slots:
    void addConvertItem(VideoConvertBar* convertBar);
    void ContainerIsEmpty();
    void selectPtChange(QPoint start, QPoint current);
    void SelectAllItem();
    void retranslateUi();
    void deleteSelectedBar();
    void deleteAllBar();
    void OnOpenFile();
    void OnRename();
    void OnClearInvalidFile();
    void deleteConvertBar(BqVideoConvertItem* item);
    void OnBarbtnDelete();
    void updateBarProgress(BqVideoConvertItem* item, int progress);
    void ConvertStateChanged(BqVideoConvertItem* item);
    void respondMouseStateEmit();
    void EnterMousetEmit();
    void respondMouseDoubleEmit();
    void shiftMouseStateEmit();
    void ctrlMouseStateEmit();
    void respondDeleteEmit();
    void respondFromInsertTo(int orginalPos, int insertPos, QDragMouseState mouseState);

private:
    void deferLayout();
    void removeBar(VideoConvertBar* bar);
    void showIfMatching(VideoConvertBar* bar, const QString& text);
    void giveBackAfterRemoval();
    void pressed(VideoConvertBar* sender);

    QString m_searchText;
    int m_filterChecks = 0;
    int m_removedRows = 0;
    VideoConvertBar* m_deleteBar = nullptr;
    VideoConvertBar* m_currentBar = nullptr;
    VideoConvertBar* m_anchorBar = nullptr;
    QList<VideoConvertBar*> m_showBarList;
    QList<VideoConvertBar*> m_barList;
    QPointer<QVBoxLayout> m_barLayout;
    QPointer<QLayout> m_deferredLayout;
    bool m_layoutDeferred = false;
    // The last progress of each converting item, for the row that shows it
    // after a reorder.
    QHash<BqVideoConvertItem*, int> m_progress;
};
