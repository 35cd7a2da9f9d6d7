#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Test side of the recording stand-in for Player_ and Info_ calls.
namespace RecordingPlayer {

struct Call
{
    QString name;
    QStringList args;
};

void* handle();
// Forgets the calls; reset also forgets the answers.
void clear();
void reset();
void setAnswer(const QString& name, double value);
void setPointerAnswer(const QString& name, void* value);
double answer(const char* name);
void* pointerAnswer(const char* name);
QList<Call> calls();
// "Name(arg,arg)" lines, optionally only those whose name starts with prefix.
QStringList lines(const QString& prefix = QString());
QStringList linesWithout(const QStringList& names);

} // namespace RecordingPlayer
