#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QFrameChunk;

// The frame catalogue: one entry per "config.xml" below the resource
// folder's "/VideoFrames/", read once at construction.
class QFrameChunkManager : public QObject
{
public:
    explicit QFrameChunkManager(QObject* parent = nullptr);
    // Reads the catalogue below another folder (used by the tests).
    QFrameChunkManager(const QString& folder, QObject* parent);
    ~QFrameChunkManager() override;

    QList<QFrameChunk*> getFrameChunklist() const { return m_list; }
    // Null for an index outside the list.
    QFrameChunk* getFrameChunk(int index) const
    {
        return index >= 0 && index < m_list.size() ? m_list.at(index) : nullptr;
    }

private:
    void readData(const QString& folder);

    QList<QFrameChunk*> m_list;
};
