#pragma once

#include "toolkit_b/table/QBQViewModelDrawAttribute.h"

#include <QSortFilterProxyModel>

class IBaseChunk;

// Sort and filter proxy over a QBaseDetailsModel: sorts by display text,
// hides rows by filter id and deleted flag, colours rows in displayed order
// and keeps the check summary of the visible rows.
class QBQBaseSortModel : public QSortFilterProxyModel, public QBQViewModelDrawAttribute
{
    Q_OBJECT
public:
    enum FilterDeleteMode
    {
        ShowAllItems = 0,
        ShowDeletedItems = 1,
        HideDeletedItems = 2
    };

    explicit QBQBaseSortModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void setFilterIdSet(QString ids);
    void setDeleteFilter(FilterDeleteMode mode);
    void setFilterRegExp(const QRegExp& pattern);
    void refreshIndex(const QModelIndex& index);
    void refreshCheckState() { OnItemStateChange(); }
    int getItemChangeState() const;

signals:
    void emitSort(int column, Qt::SortOrder order);
    void itemCheckChange(int state);

public slots:
    virtual void setAllItemCheck(bool checked) { setAllItemCheck(checked ? 2 : 0); }
    virtual void setAllItemCheck(int state);
    virtual void itemCheckStateChanged(const QModelIndex& index, int state);

public:
    virtual void OnItemStateChange();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    IBaseChunk* recordAt(const QModelIndex& proxyIndex) const;

    QString m_filterIds;
    FilterDeleteMode m_deleteFilter = ShowAllItems;
};
