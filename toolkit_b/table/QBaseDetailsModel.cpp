#include "toolkit_b/table/QBaseDetailsModel.h"

#include "toolkit_b/table/IBaseChunk.h"

#include <QBrush>

QBaseDetailsModel::QBaseDetailsModel(QObject* parent)
    : QAbstractItemModel(parent)
{
}

QModelIndex QBaseDetailsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || !m_records || row < 0 || row >= int(m_records->size()))
        return QModelIndex();
    return createIndex(row, column, (*m_records)[size_t(row)]);
}

QModelIndex QBaseDetailsModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int QBaseDetailsModel::rowCount(const QModelIndex&) const
{
    return m_records ? int(m_records->size()) : 0;
}

int QBaseDetailsModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

QVariant QBaseDetailsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !index.internalPointer())
        return QVariant();
    auto* record = static_cast<IBaseChunk*>(index.internalPointer());
    const int row = index.row();
    switch (role) {
    case Qt::EditRole:
        return record->getColumnEnable(index.column());
    case Qt::FontRole:
        return textFont();
    case Qt::BackgroundRole:
        return QBrush(backgroundFor(row));
    case Qt::ForegroundRole:
        return QBrush(textFor(row, record->isDeleted()));
    case Qt::CheckStateRole:
        if (index.column() == m_checkColumn)
            return record->GetCheck() != 0 ? 2 : 0;
        return QVariant();
    case RecordRole:
        return QVariant::fromValue(static_cast<void*>(record));
    case DeletedRole:
        return record->isDeleted();
    default:
        return QVariant();
    }
}

bool QBaseDetailsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || (role != Qt::UserRole && role != Qt::CheckStateRole) || index.column() != m_checkColumn ||
        !m_records || !index.internalPointer())
        return QAbstractItemModel::setData(index, value, role);
    static_cast<IBaseChunk*>(index.internalPointer())->SetCheck(value.toInt());
    emit dataChanged(index, index);
    if (role == Qt::CheckStateRole)
        emit itemCheckChange(checkSummary());
    return true;
}

QVariant QBaseDetailsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QVariant();
}

Qt::ItemFlags QBaseDetailsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    if (index.column() == m_checkColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void QBaseDetailsModel::setDatas(std::vector<IBaseChunk*>* records)
{
    beginResetModel();
    m_records = records;
    endResetModel();
}

void QBaseDetailsModel::refresh()
{
    beginResetModel();
    endResetModel();
}

void QBaseDetailsModel::setHeaderList(QStringList headers)
{
    m_headers = headers;
}

void QBaseDetailsModel::refreshColumn(int column)
{
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void QBaseDetailsModel::refreshData(int row, int column)
{
    const QModelIndex cell = index(row, column);
    if (cell.isValid())
        emit dataChanged(cell, cell);
}

void QBaseDetailsModel::insertRefeshLastRow()
{
    // Nothing to announce without a record; an empty vector has no last row.
    if (!m_records || m_records->empty())
        return;
    const int last = int(m_records->size()) - 1;
    beginInsertRows(QModelIndex(), last, last);
    endInsertRows();
}

void QBaseDetailsModel::refeshRow(int row)
{
    if (!m_records || row < 0 || row >= int(m_records->size()) || columnCount() == 0)
        return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int QBaseDetailsModel::checkSummary() const
{
    const size_t n = m_records ? m_records->size() : 0;
    size_t checked = 0;
    for (size_t i = 0; i < n; ++i)
        if ((*m_records)[i] && (*m_records)[i]->GetCheck() != 0)
            ++checked;
    if (checked >= n)
        return 2;
    return checked > 0 ? 1 : 0;
}

void QBaseDetailsModel::refreshCheckState()
{
    if (m_records)
        emit itemCheckChange(checkSummary());
}

void QBaseDetailsModel::OnStateChanged(int state)
{
    for (int row = 0; row < rowCount(); ++row)
        setData(index(row, m_checkColumn), state, Qt::CheckStateRole);
}
