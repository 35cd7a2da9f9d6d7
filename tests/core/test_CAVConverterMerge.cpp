/*
 * Joins sources into one output and checks the reports and the resulting file. StartMerger opens
 * the output, AddMergerTask feeds it one source with a log of its own, and StopMerger ends the
 * merge, with false to complete the file and true to cancel. A further task is added only once the
 * one before has reported its end.
 */
#include <QtTest>

#include <QTemporaryDir>

#include <thread>

#include "tests/core/EngineMedia.h"
#include "tests/MediaProbe.h"
#include "tests/core/ReportLog.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"

// Merges on real media through the real codec library.

using namespace EngineMedia;

class TestCAVConverterMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void mergeTwoSources();
    void cancelMergeMidTask();

private:
    QTemporaryDir m_dir;
    QString out(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
};

void TestCAVConverterMerge::mergeTwoSources()
{
    const QString target = out("merged.mp4");
    CAVEncodeParam param = encodeParam();
    param.nWidth = 320;
    param.nHeight = 240;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartMerger(target.toUtf8(), &param));
    for (const char* source : {"small.mp4", "tiny.mp4"}) {
        // The log dies with each round while the merger lives on, so a task must send nothing
        // after its end report.
        ReportLog log;
        QVERIFY(c->AddMergerTask(fixture(source).toUtf8(), &param, &log, ReportLog::callback));
        QVERIFY(log.waitForEnd(60));
        const Reports reports = log.reports();
        QCOMPARE(reports.last(), R(100, convertState_Finished));
        // Unlike a deferred conversion, a merge task has no Analysing report.
        for (int i = 0; i + 1 < reports.size(); ++i)
            QCOMPARE(reports.at(i).second, convertState_Converting);
    }
    // Has to precede the probe, since the output stays open for further tasks until then.
    c->StopMerger(false);
    DestroyAVConverter(c);

    const QJsonObject probe = MediaProbe::probe(target);
    QCOMPARE(MediaProbe::codecs(probe), (QStringList{"h264", "aac"}));
    // Two sources of about 2 s each, played one after the other.
    QVERIFY2(qAbs(MediaProbe::duration(probe) - 4.0) < 0.3, qPrintable(QString::number(MediaProbe::duration(probe))));
    QString errors;
    QVERIFY2(MediaProbe::decodesCleanly(target, &errors), qPrintable(errors));
}

void TestCAVConverterMerge::cancelMergeMidTask()
{
    CAVEncodeParam param = encodeParam();
    param.nWidth = 640;
    param.nHeight = 360;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartMerger(out("cancelled.mp4").toUtf8(), &param));
    ReportLog first, second;
    QVERIFY(c->AddMergerTask(fixture("tiny.mp4").toUtf8(), &param, &first, ReportLog::callback));
    QVERIFY(first.waitForEnd(60));
    QVERIFY(c->AddMergerTask(fixture("hd720.mp4").toUtf8(), &param, &second, ReportLog::callback));
    QVERIFY(second.waitFor([](const ReportLog::Report& r) { return r.second == convertState_Converting; }, 60));
    c->StopMerger(true);
    // Checked without waiting: the Stopped report must have arrived by the time StopMerger
    // returns.
    QCOMPARE(second.reports().last(), R(0, convertState_Stopped));
    DestroyAVConverter(c);
}

QTEST_GUILESS_MAIN(TestCAVConverterMerge)
#include "test_CAVConverterMerge.moc"
