/*
 * Sits between a table's source model and its view, filtering, sorting, colouring and checking
 * rows. It takes the source index's internal pointer as the IBaseChunk of the row, so a source
 * model must store exactly that. Check changes pass through setData() into the record, and
 * OnItemStateChange() then reports the summary of the rows left visible by the filter.
 */
#include "toolkit_b/table/QBQBaseSortModel.h"

#include "toolkit_b/table/IBaseChunk.h"

#include <QBrush>

QBQBaseSortModel::QBQBaseSortModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

// Expects an index of this proxy, which mapToSource() requires; an invalid one gives null.
IBaseChunk* QBQBaseSortModel::recordAt(const QModelIndex& proxyIndex) const
{
    const QModelIndex source = mapToSource(proxyIndex);
    return source.isValid() ? static_cast<IBaseChunk*>(source.internalPointer()) : nullptr;
}

QVariant QBQBaseSortModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Colours use the proxy's row number, so alternating colours stay regular after sorting or
    // filtering.
    if (role == Qt::BackgroundRole)
        return QBrush(backgroundFor(index.row()));
    if (role == Qt::ForegroundRole) {
        IBaseChunk* record = recordAt(index);
        return QBrush(textFor(index.row(), record && record->isDeleted()));
    }
    return sourceModel() ? sourceModel()->data(mapToSource(index), role) : QVariant();
}

bool QBQBaseSortModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Check changes are taken in column 0 only. They are written straight to the record, so this
    // proxy has to emit dataChanged itself; the source model is not told. Anything else takes the
    // usual route.
    if (index.isValid() && (role == Qt::UserRole || role == Qt::CheckStateRole) && index.column() == 0) {
        IBaseChunk* record = recordAt(index);
        if (record) {
            record->SetCheck(value.toInt());
            emit dataChanged(index, index);
            return true;
        }
    }
    return QSortFilterProxyModel::setData(index, value, role);
}

void QBQBaseSortModel::sort(int column, Qt::SortOrder order)
{
    QSortFilterProxyModel::sort(column, order);
    // Sent after sorting, so listeners already see the new order.
    emit emitSort(column, order);
}

void QBQBaseSortModel::setFilterIdSet(QString ids)
{
    // An unchanged set returns early, because a reset makes views drop their selection and current
    // index.
    if (ids == m_filterIds)
        return;
    beginResetModel();
    m_filterIds = ids;
    endResetModel();
    // Has the rows tested again by filterAcceptsRow() with the new set.
    invalidateFilter();
}

void QBQBaseSortModel::setDeleteFilter(FilterDeleteMode mode)
{
    if (mode == m_deleteFilter)
        return;
    beginResetModel();
    m_deleteFilter = mode;
    endResetModel();
    invalidateFilter();
}

void QBQBaseSortModel::setFilterRegExp(const QRegExp& pattern)
{
    QSortFilterProxyModel::setFilterRegExp(pattern);
    // The pattern may have changed which rows are visible, and the summary counts visible rows
    // only.
    OnItemStateChange();
}

void QBQBaseSortModel::refreshIndex(const QModelIndex& index)
{
    if (index.isValid())
        emit dataChanged(index, index);
}

// Combines the inherited pattern filter with the deleted flag and the filter ids. The extra tests
// can hide a row but never bring back one that the pattern rejected.
bool QBQBaseSortModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const bool base = QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    if (m_deleteFilter == ShowAllItems && m_filterIds.isEmpty())
        return base;
    if (!sourceModel())
        return base;
    // The row number here belongs to the source model, so the record is read from there and not
    // through recordAt().
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    auto* record = source.isValid() ? static_cast<IBaseChunk*>(source.internalPointer()) : nullptr;
    if (!record)
        return base;
    if (m_deleteFilter == HideDeletedItems && record->isDeleted())
        return false;
    if (m_deleteFilter == ShowDeletedItems && !record->isDeleted())
        return false;
    const QString id = QString::fromUtf8(record->GetFilterId().c_str());
    if (id.isEmpty() || m_filterIds.isEmpty())
        return base;
    // The set names ids to hide: with "a;b" as the set, a row with id "b" disappears.
    if (m_filterIds.indexOf(id) >= 0)
        return false;
    return base;
}

bool QBQBaseSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!left.isValid() || !right.isValid() || !left.model() || !right.model())
        return false;
    const QString a = left.model()->data(left, Qt::DisplayRole).toString();
    const QString b = right.model()->data(right, Qt::DisplayRole).toString();
    // A text comparison, so "10" sorts before "9".
    return a < b;
}

// Gives 0 for none checked, 1 for some and 2 for all. Of three visible rows, two checked give 1. A
// partially checked record counts as checked, and an empty table gives 0.
int QBQBaseSortModel::getItemChangeState() const
{
    const int rows = rowCount();
    if (rows == 0)
        return 0;
    int checked = 0;
    for (int row = 0; row < rows; ++row) {
        IBaseChunk* record = recordAt(index(row, 0));
        if (record && record->GetCheck() != 0)
            ++checked;
    }
    if (checked == rows)
        return 2;
    return checked > 0 ? 1 : 0;
}

void QBQBaseSortModel::OnItemStateChange()
{
    // An empty table sends nothing, so listeners keep the last state they heard.
    if (rowCount() > 0)
        emit itemCheckChange(getItemChangeState());
}

// Changes the visible rows only and does not send the summary; call refreshCheckState() for that.
void QBQBaseSortModel::setAllItemCheck(int state)
{
    for (int row = 0; row < rowCount(); ++row)
        setData(index(row, 0), state, Qt::CheckStateRole);
}

void QBQBaseSortModel::itemCheckStateChanged(const QModelIndex& index, int state)
{
    if (!index.isValid())
        return;
    setData(index, state, Qt::CheckStateRole);
    // The summary is computed after the record has changed, or it would report the old state.
    OnItemStateChange();
}
