#pragma once

#include "toolkit_b/table/IBaseChunk.h"
#include "toolkit_b/table/QBaseDetailsModel.h"

#include <QStringList>

#include <memory>
#include <vector>

// A model whose first column shows each record's title.
class TitleModel : public QBaseDetailsModel
{
public:
    using QBaseDetailsModel::QBaseDetailsModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.isValid() && index.column() == 0 && index.internalPointer())
            return QString::fromStdString(static_cast<IBaseChunk*>(index.internalPointer())->GetTitle());
        return QBaseDetailsModel::data(index, role);
    }
};

// Records owned by the test, as a window owns them.
struct Rows
{
    std::vector<std::unique_ptr<IBaseChunk>> owned;
    std::vector<IBaseChunk*> list;

    IBaseChunk* add(const std::string& title, int check = 0, bool deleted = false, const std::string& id = {})
    {
        owned.emplace_back(new IBaseChunk);
        IBaseChunk* r = owned.back().get();
        r->SetTitle(title);
        r->SetCheck(check);
        r->setIsDeleted(deleted);
        r->SetFilterId(id);
        list.push_back(r);
        return r;
    }
};
