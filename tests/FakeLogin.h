#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>

#include <utility>

// A stand-in for the power service on a private bus, recording what it was
// asked; tests never reach the real one.
class FakeLogin : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QMutex lock;
    QStringList calls;
    QStringList taken()
    {
        QMutexLocker locker(&lock);
        return std::exchange(calls, {});
    }

public slots:
    void PowerOff(bool) { record("PowerOff"); }
    void Suspend(bool) { record("Suspend"); }

private:
    void record(const char* name)
    {
        QMutexLocker locker(&lock);
        calls << QLatin1String(name);
    }
};
