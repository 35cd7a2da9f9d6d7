/*
 * Declares an item model that reads its rows through a pointer to a vector of records kept
 * elsewhere, with the header texts and the number of one check column beside it. Check state
 * travels as an int in both directions: out through itemCheckChange, in through the OnStateChanged
 * slots. OnItemStateChange leads to refreshCheckState.
 */
#pragma once

#include "toolkit_b/table/QBQViewModelDrawAttribute.h"

#include <QAbstractItemModel>
#include <QStringList>

#include <vector>

class IBaseChunk;

// A flat model over the owner's vector of row records: the framework's
// roles and row colours; a derived model supplies the texts.
class QBaseDetailsModel : public QAbstractItemModel, public QBQViewModelDrawAttribute
{
    Q_OBJECT
public:
    // Counted up from Qt::UserRole to stay clear of Qt's own roles; a derived model that adds
    // roles has to avoid these two numbers.
    static constexpr int RecordRole = Qt::UserRole + 3;
    static constexpr int DeletedRole = Qt::UserRole + 4;

    explicit QBaseDetailsModel(QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    virtual void setDatas(std::vector<IBaseChunk*>* records);
    virtual void refreshData(int row, int column);
    virtual void insertRefeshLastRow();
    virtual void refeshRow(int row);

    void refresh();
    void setHeaderList(QStringList headers);
    void refreshColumn(int column);
    void setCheckInColumn(int column) { m_checkColumn = column; }
    int checkInColum() const { return m_checkColumn; }
    void refreshCheckState();
    std::vector<IBaseChunk*>* records() const { return m_records; }

signals:
    void itemCheckChange(int state);

public slots:
    void OnItemStateChange() { refreshCheckState(); }
    void OnStateChanged(int state);
    // Turns a bool into the numbers of Qt::CheckState: true becomes 2 (Checked) and false 0
    // (Unchecked). Because the slot is overloaded, a connect by member pointer has to choose with
    // qOverload.
    void OnStateChanged(bool checked) { OnStateChanged(checked ? 2 : 0); }

private:
    int checkSummary() const;

    // Null until assigned, and records() hands it out as it is, so its callers must allow for
    // null.
    std::vector<IBaseChunk*>* m_records = nullptr;
    QStringList m_headers;
    int m_checkColumn = 0;
};
