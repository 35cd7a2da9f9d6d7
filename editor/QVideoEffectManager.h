#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QFrameChunk;

// The video effect catalogue: one entry per "config.xml" below the resource
// folder's "/VideoEffects/", read once at construction.
class QVideoEffectManager : public QObject
{
public:
    explicit QVideoEffectManager(QObject* parent = nullptr);
    // Reads the catalogue below another folder (used by the tests).
    QVideoEffectManager(const QString& folder, QObject* parent);
    ~QVideoEffectManager() override;

    QList<QFrameChunk*> getVideoEffectlist() const { return m_list; }
    // Null for an index outside the list.
    QFrameChunk* getFrameChunk(int index) const
    {
        return index >= 0 && index < m_list.size() ? m_list.at(index) : nullptr;
    }

private:
    void readData(const QString& folder);

    QList<QFrameChunk*> m_list;
};
