/*
 * Turns each send call into its matching signal; directly connected slots run before the call
 * returns, queued ones later.
 */
#include "app/QSignalsObject.h"

QSignalsObject::QSignalsObject(QObject* parent)
    : QObject(parent)
{
}

void QSignalsObject::sendVolumeArrived()
{
    emit emitVolumeArrived();
}
void QSignalsObject::sendVolumeRemoved()
{
    emit emitVolumeRemoved();
}
void QSignalsObject::sendVolumeChanged()
{
    emit emitVolumeChanged();
}
void QSignalsObject::sendDrapPath(const QStringList& paths)
{
    emit emitDrapPath(paths);
}
