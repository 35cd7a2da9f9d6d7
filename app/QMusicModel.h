#pragma once

#include "toolkit_b/table/QBaseDetailsModel.h"

// The history's table model: name, time, resolution, format and size of
// each record, one font for every cell, no check boxes.
class QMusicModel : public QBaseDetailsModel
{
public:
    explicit QMusicModel(QObject* parent = nullptr);
    ~QMusicModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void refreshData(int row, int column) override;
};
