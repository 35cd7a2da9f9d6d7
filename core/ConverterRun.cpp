/*
 * Owns the converter of the current run and remembers whether it is merging, which decides how
 * stop() ends it. Starting goes through renew(), ending through release(), and both clear the
 * driver's queue so that reports of an old run can't reach the next one.
 */
#include "core/ConverterRun.h"

#include <QCoreApplication>
#include <QEvent>

ConverterRun::ConverterRun(QObject* driver)
    : m_driver(driver)
{
}

ConverterRun::~ConverterRun()
{
    if (m_converter)
        stop();
}

// Releasing comes first, so the queue is cleared before the new converter can report anything.
void ConverterRun::renew(bool merge)
{
    release();
    m_converter = CreateAVConverter();
    m_merge = merge;
}

void ConverterRun::release()
{
    if (m_converter) {
        DestroyAVConverter(m_converter);
        m_converter = nullptr;
    }
    // The worker has left: its reports are all queued by now, and stale.
    dropLateReports();
}

bool ConverterRun::startConvert(const QByteArray& source, const QByteArray& target, const CAVEncodeParam& param,
                                AVConvertCallback callback, bool deferOpen)
{
    renew(false);
    // A failed start keeps the converter, so failure() can still be asked for the reason.
    return m_converter->StartConvert(source.constData(), target.constData(), &param, m_driver, callback, deferOpen);
}

bool ConverterRun::startMerger(const QByteArray& target, const CAVEncodeParam& param)
{
    renew(true);
    return m_converter->StartMerger(target.constData(), &param);
}

bool ConverterRun::addMergerTask(const QByteArray& source, const CAVEncodeParam& param, AVConvertCallback callback)
{
    if (!isMerging())
        return false;
    return m_converter->AddMergerTask(source.constData(), &param, m_driver, callback);
}

// Ask before stop() or finishMerge() releases the converter; afterwards the answer is 0.
int ConverterRun::failure(uint64_t* position) const
{
    if (!m_converter) {
        if (position)
            *position = 0;
        return 0;
    }
    return m_converter->failure(position);
}

void ConverterRun::stop()
{
    if (m_converter) {
        if (m_merge)
            m_converter->StopMerger(true);
        else
            m_converter->StopConvert();
    }
    release();
}

void ConverterRun::finishMerge()
{
    if (isMerging()) {
        m_converter->StopMerger(false);
        release();
    } else {
        // A plain conversion keeps its converter here and loses only its queued reports.
        dropLateReports();
    }
}

void ConverterRun::dropLateReports()
{
    // Removes every queued meta call to the driver, including queued signals and invocations from
    // elsewhere.
    QCoreApplication::removePostedEvents(m_driver, QEvent::MetaCall);
}
