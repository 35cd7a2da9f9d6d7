#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the recording stand-ins saw, in call order, from any thread. One
// process-wide list: tests clear it before the code under test runs.
class RecordingConfig
{
public:
    struct Call
    {
        QString name;
        QStringList args;
        bool onHandle; // made on the handle given out by handle()
    };

    static void* handle();
    static void add(const QString& name, const QStringList& args, bool onHandle = true);
    static void clear();
    static QList<Call> calls();
    // "Config_SetVideoCrop(0,0,1,1)" per call ("Converter_Start" without
    // arguments), in order.
    static QStringList lines();
};
