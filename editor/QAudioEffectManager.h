#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QFrameChunk;

// The audio effect catalogue: one entry per "config.xml" below the resource
// folder's "/AudioEffects/", read once at construction.
class QAudioEffectManager : public QObject
{
public:
    explicit QAudioEffectManager(QObject* parent = nullptr);
    // Reads the catalogue below another folder (used by the tests).
    QAudioEffectManager(const QString& folder, QObject* parent);
    ~QAudioEffectManager() override;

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
