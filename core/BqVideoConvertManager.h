#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class BqVideoConvertItem;

// The process-wide conversion list. It owns its items and keeps each item's
// index equal to its position. The import worker appends while the GUI
// thread reads, so every access to the list goes through one lock.
class BqVideoConvertManager : public QObject
{
    Q_OBJECT

public:
    static BqVideoConvertManager* getConvertManagerObject(QObject* parent = nullptr);

    explicit BqVideoConvertManager(QObject* parent = nullptr);
    ~BqVideoConvertManager() override;

    BqVideoConvertItem* CreateConvertItemInfo(QString* path, int programIndex, bool disc);
    BqVideoConvertItem* CreateConvertItemInfoEx(QString* path, void* info, int programIndex, bool disc);
    int addConverItem(BqVideoConvertItem* item, int pos);
    // The two halves of CreateConvertItemInfoEx, so that sources can be
    // probed on several threads and listed in the user's order: the probe
    // runs on the calling thread and gives an item the GUI thread owns (null
    // when the source is not media); the append adds it to the list.
    static BqVideoConvertItem* ProbeConvertItem(QString* path, void* info, int programIndex, bool disc);
    BqVideoConvertItem* AppendProbedItem(BqVideoConvertItem* item);

    bool IsValid(int i) const;
    int GetItemCount() const;
    bool IsEmpty() const;
    BqVideoConvertItem* GetItem(int i) const;
    QList<BqVideoConvertItem*> GetItemList() const;

    void DeleteItemAt(int i);
    void RemoveOne(BqVideoConvertItem* item);
    void ClearItems();
    bool swapItem(int a, int b);
    bool OrginalItemInsert(int from, int to);

    bool IsLosslessMerger() const;

private:
    BqVideoConvertItem* appendProbed(BqVideoConvertItem* item, bool probed);
    void renumberFrom(int pos);

    static BqVideoConvertManager* m_myConvertManager;

    mutable QMutex m_mutex;
    QList<BqVideoConvertItem*> m_itemList;
};
