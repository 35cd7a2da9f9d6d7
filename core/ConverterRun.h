#pragma once

#include <QByteArray>

#include "core/IAVConverter.h"

class QObject;

// The one converter a driver runs at a time. A start makes a fresh
// converter; a converter is destroyed only after its worker has left, and
// then whatever it still reported to the driver is queued and belongs to a
// run that is over, so it is dropped.
class ConverterRun
{
public:
    // The driver receives the reports: it is the callbacks' user pointer.
    explicit ConverterRun(QObject* driver);
    ~ConverterRun();
    ConverterRun(const ConverterRun&) = delete;
    ConverterRun& operator=(const ConverterRun&) = delete;

    bool startConvert(const QByteArray& source, const QByteArray& target, const CAVEncodeParam& param,
                      AVConvertCallback callback, bool deferOpen);
    // Opens the merged output with the settings of its first task.
    bool startMerger(const QByteArray& target, const CAVEncodeParam& param);
    bool addMergerTask(const QByteArray& source, const CAVEncodeParam& param, AVConvertCallback callback);

    bool hasConverter() const { return m_converter != nullptr; }
    bool isMerging() const { return m_converter && m_merge; }
    // As IAVConverter::failure, of the last conversion; 0 when none is kept.
    int failure(uint64_t* position) const;

    // Ends the run at once; a merge's output is left incomplete.
    void stop();
    // Ends a merge by completing its output.
    void finishMerge();

private:
    void renew(bool merge);
    void release();
    void dropLateReports();

    QObject* m_driver;
    IAVConverter* m_converter = nullptr;
    bool m_merge = false;
};
