#ifndef RECORDINGCONFIG_H
#define RECORDINGCONFIG_H

#include <QList>
#include <QString>
#include <QStringList>

// What the recording settings calls saw. One process-wide list: tests clear
// it before the code under test runs.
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
    static QList<Call>& calls();
    // "Config_SetVideoCrop(0,0,1,1)" per call, in order.
    static QStringList lines();
};

#endif
