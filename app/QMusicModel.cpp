/*
 * Answers the view's questions about a cell by reading the record that the index points to. Each
 * column maps to one text of the record, and whatever is not handled here goes to the base model.
 * Records are read at each call and not cached, so after a change refreshData has to tell the view
 * to ask again.
 */
#include "app/QMusicModel.h"

#include "app/QMusicChunk.h"

#include <QFont>
#include <QSize>

namespace {

QString utf8(const std::string& text)
{
    // Passing the size keeps text after an embedded zero byte, where the one-argument form would
    // stop.
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

} // namespace

QMusicModel::QMusicModel(QObject* parent)
    : QBaseDetailsModel(parent)
{
}

QMusicModel::~QMusicModel() = default;

QVariant QMusicModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || !index.internalPointer())
        return QBaseDetailsModel::data(index, role);
    // Every record the history hands the model is a QMusicChunk.
    auto* record = static_cast<QMusicChunk*>(static_cast<IBaseChunk*>(index.internalPointer()));
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0: {
            // A record without a title shows its file name, so the first column is blank only when
            // both are empty.
            const std::string title = record->GetTitle();
            return utf8(title.empty() ? record->GetFileName() : title);
        }
        case 1:
            return utf8(record->getPlayTime());
        case 2:
            return utf8(record->getResolution());
        case 3:
            return utf8(record->getFormat());
        case 4:
            return utf8(record->GetFileSize());
        default:
            return QBaseDetailsModel::data(index, role);
        }
    case Qt::FontRole: {
        QFont font(QStringLiteral("Tahoma"), 9);
        font.setPixelSize(12);
        font.setWeight(50);
        return font;
    }
    case Qt::CheckStateRole:
        // An empty variant, unlike Qt::Unchecked, makes the view draw no check box.
        return QVariant();
    case Qt::SizeHintRole:
        return itemSize();
    case Qt::UserRole:
        // The void pointer holds an IBaseChunk address, so a reader has to cast it back to
        // IBaseChunk* before going on to QMusicChunk*.
        return QVariant::fromValue(static_cast<void*>(static_cast<IBaseChunk*>(record)));
    default:
        return QBaseDetailsModel::data(index, role);
    }
}

void QMusicModel::refreshData(int row, int column)
{
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}
