#pragma once

#include <QObject>
#include <QStringList>

// The volume signals of the shell; the send functions only emit.
class QSignalsObject : public QObject
{
    Q_OBJECT
public:
    explicit QSignalsObject(QObject* parent = nullptr);

    void sendVolumeArrived();
    void sendVolumeRemoved();
    void sendVolumeChanged();
    void sendDrapPath(const QStringList& paths);

signals:
    void emitVolumeRemoved();
    void emitVolumeArrived();
    void emitVolumeChanged();
    void emitDrapPath(const QStringList& paths);
};
