/*
 * Runs whole conversions on fixture media and checks the sequence of reports the converter sends
 * and, where a file results, what a probe finds in it. A test creates a converter, starts it with
 * a ReportLog as user data, blocks on that log until the awaited report arrives, and destroys the
 * converter. The log is declared before the converter is created and outlives DestroyAVConverter,
 * because reports come in from a worker thread. All outputs share one temporary directory, so each
 * conversion needs its own file name.
 */
#include <QtTest>

#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "tests/core/EngineMedia.h"
#include "tests/MediaProbe.h"
#include "tests/core/ReportLog.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"

// The engine on real media through the real codec library.

using namespace EngineMedia;

namespace {

// The lossless flag and the format each exist twice, in the record itself and in its nested
// editConfig, so both places are set to the same value here.
CAVEncodeParam losslessParam(const char* format)
{
    CAVEncodeParam p;
    p.setFormat(format);
    p.bLossless = 1;
    p.editConfig.m_bLossless = 1;
    p.editConfig.m_fileFormat = QString::fromLatin1(format);
    return p;
}

// Accepts one optional Analysing report in first place, then Converting reports whose percentage
// strictly rises within 1 to 99, then exactly 100 with Finished. For example 1 Analysing, 1
// Converting, 40, 99, 100 Finished passes, while a repeated 40 fails. A failed check returns from
// this helper only: Qt Test marks the test as failed, but the calling function runs on.
void verifyProgress(const Reports& reports)
{
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last(), R(100, convertState_Finished));
    // Starting from 0 makes a first Converting report of 0 % fail. The Analysing percentage is not
    // stored here, so Converting may still begin at 1.
    unsigned last = 0;
    for (int i = 0; i + 1 < reports.size(); ++i) {
        const ReportLog::Report& r = reports.at(i);
        if (r.second == convertState_Analysing && i == 0)
            continue;
        QCOMPARE(r.second, convertState_Converting);
        QVERIFY2(r.first > last && r.first <= 99, qPrintable(QString("%1 after %2").arg(r.first).arg(last)));
        last = r.first;
    }
}

} // namespace

class TestCAVConverterMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encodeReportsRisingProgress();
    void rangeCopiesClippedChapters();
    void losslessMp4FallsBackToMov();
    void stopWhileAnalysing();
    void stopWhileConverting();
    void failingJobsReportFailed();
    void destroyRightAfterFinalReport();

private:
    // Lives as long as the test object and takes the outputs with it when it is destroyed.
    QTemporaryDir m_dir;
    QString out(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
};

void TestCAVConverterMedia::initTestCase()
{
    // When a check fails in initTestCase, Qt Test skips the test functions, so a missing fixture
    // shows up once and not as a string of conversion errors.
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(fixture("small.mp4")), "media fixtures missing");
}

void TestCAVConverterMedia::encodeReportsRisingProgress()
{
    // The flag is the last argument of StartConvert. With false the files are opened inside the
    // call; with true that is left to the worker, which then announces itself with an Analysing
    // report at 1 %.
    for (bool deferred : {false, true}) {
        const QString target = out(deferred ? "small-deferred.mp4" : "small.mp4");
        CAVEncodeParam param = encodeParam();
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        QVERIFY(c->StartConvert(fixture("small.mp4").toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback,
                                deferred));
        QVERIFY(log.waitForEnd(60));
        DestroyAVConverter(c);
        const Reports reports = log.reports();
        verifyProgress(reports);
        if (deferred)
            QCOMPARE(reports.first(), R(1, convertState_Analysing));

        // Probed only after the end report and the destroy, when nothing writes to the file any
        // more.
        const QJsonObject probe = MediaProbe::probe(target);
        QCOMPARE(MediaProbe::codecs(probe), (QStringList{"h264", "aac"}));
        QVERIFY2(qAbs(MediaProbe::duration(probe) - 2.0) < 0.2,
                 qPrintable(QString::number(MediaProbe::duration(probe))));
    }
}

void TestCAVConverterMedia::rangeCopiesClippedChapters()
{
    const QString target = out("range.mkv");
    CAVEncodeParam param = losslessParam("matroska");
    // Times are in microseconds: the range runs from 2 s to 8 s, and nDuration is the difference,
    // 6 s.
    param.nStartTime = 2000000;
    param.nEndTime = 8000000;
    param.nDuration = 6000000;
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert(fixture("multi.mkv").toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, true));
    QVERIFY(log.waitForEnd(60));
    DestroyAVConverter(c);
    QCOMPARE(log.reports().last(), R(100, convertState_Finished));

    const QJsonArray chapters = MediaProbe::probe(target).value("chapters").toArray();
    QCOMPARE(chapters.size(), 2);
    const struct
    {
        // Chapter times count from the start of the range, not of the source: 2 to 6 here is 4 to
        // 8 s in the source, and the last chapter ends where the 6 s range does.
        double start, end;
        const char* title;
    } expected[] = {{0, 2, "Intro"}, {2, 6, "Chapter 2"}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject ch = chapters.at(i).toObject();
        QVERIFY(qAbs(ch.value("start_time").toString().toDouble() - expected[i].start) < 0.05);
        QVERIFY(qAbs(ch.value("end_time").toString().toDouble() - expected[i].end) < 0.05);
        QCOMPARE(ch.value("tags").toObject().value("title").toString(), QString(expected[i].title));
    }
}

void TestCAVConverterMedia::losslessMp4FallsBackToMov()
{
    // PCM audio has no place in MP4: every MP4 open fails, the QuickTime one takes it.
    const QString source = out("pcm.mkv");
    QVERIFY(MediaProbe::generate({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2", "-f", "lavfi", "-i",
                                  "sine=frequency=440:duration=2", "-c:v", "libx264", "-preset", "ultrafast", "-c:a",
                                  "pcm_s16le", source}));
    const QString target = out("pcm.mp4");
    CAVEncodeParam param = losslessParam("mp4");
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert(source.toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, false));
    QVERIFY(log.waitForEnd(60));
    DestroyAVConverter(c);
    QCOMPARE(log.reports().last(), R(100, convertState_Finished));
    const QJsonObject probe = MediaProbe::probe(target);
    QCOMPARE(MediaProbe::codecs(probe), (QStringList{"h264", "pcm_s16le"}));
    QVERIFY(probe.value("format").toObject().value("format_name").toString().contains("mov"));
    QVERIFY(MediaProbe::decodesCleanly(target));

    // Encoding gets no second try.
    CAVEncodeParam encode = encodeParam("mp4");
    encode.nAudioCodecId = 0x10000; // PCM
    IAVConverter* e = CreateAVConverter();
    // With deferred false the refusal comes back as the return value, so there is no report to
    // wait for.
    QVERIFY(
        !e->StartConvert(source.toUtf8(), out("pcm-encoded.mp4").toUtf8(), &encode, &log, ReportLog::callback, false));
    DestroyAVConverter(e);
}

void TestCAVConverterMedia::stopWhileAnalysing()
{
    CAVEncodeParam param = encodeParam();
    ReportLog log;
    // Hold the worker in its first report until the stop is under way, so
    // the stop lands while it analyses.
    std::atomic<bool> stopping{false};
    // Set before the start so that the very first report meets it. The flag is atomic because the
    // test thread writes it while the reporting thread reads it.
    log.onReport = [&stopping](const ReportLog::Report& r) {
        if (r.second != convertState_Analysing)
            return;
        // At most 200 rounds of 10 ms, so the worker goes on after about 2 s even if the test
        // fails before raising the flag.
        for (int i = 0; i < 200 && !stopping; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The flag goes up just before StopConvert is called; this pause gives the test thread
        // time to get into that call.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert(fixture("clip.mp4").toUtf8(), out("analysing.mp4").toUtf8(), &param, &log,
                            ReportLog::callback, true));
    QVERIFY(log.waitFor([](const ReportLog::Report& r) { return r.second == convertState_Analysing; }));
    // Must come before StopConvert: a stop that waits for the worker would otherwise first sit out
    // the 2 s loop.
    stopping = true;
    c->StopConvert();
    // Read without waiting, so the final report has to be in the log when StopConvert returns. A
    // stop during analysis ends at 100 %, one during conversion at 0 %.
    QCOMPARE(log.reports(), (Reports{R(1, convertState_Analysing), R(100, convertState_Stopped)}));
    DestroyAVConverter(c);
}

void TestCAVConverterMedia::stopWhileConverting()
{
    CAVEncodeParam param = encodeParam();
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert(fixture("hd720.mp4").toUtf8(), out("stopped.mp4").toUtf8(), &param, &log,
                            ReportLog::callback, true));
    // The source has to be long enough to be still converting when the stop arrives, or the last
    // report would be Finished.
    QVERIFY(log.waitFor([](const ReportLog::Report& r) { return r.second == convertState_Converting; }, 60));
    c->StopConvert();
    const Reports reports = log.reports();
    QCOMPARE(reports.last(), R(0, convertState_Stopped));
    QCOMPARE(reports.count(R(0, convertState_Stopped)), 1);
    DestroyAVConverter(c);
    // Destroying a converter that was already stopped must not add another report.
    QCOMPARE(log.reports().size(), reports.size());
}

void TestCAVConverterMedia::failingJobsReportFailed()
{
    CAVEncodeParam param = encodeParam();
    {
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        // Opening is deferred, so the start succeeds even for this file and the failure arrives
        // later as a report.
        QVERIFY(c->StartConvert(fixture("notmedia.mp4").toUtf8(), out("notmedia-out.mp4").toUtf8(), &param, &log,
                                ReportLog::callback, true));
        QVERIFY(log.waitForEnd(60));
        DestroyAVConverter(c);
        QCOMPARE(log.reports(), (Reports{R(1, convertState_Analysing), R(0, convertState_Failed)}));
    }
    {
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        // Opened within the call, the same kind of failure is a false return and leaves the log
        // empty.
        QVERIFY(!c->StartConvert(fixture("small.mp4").toUtf8(), out("no/such/folder/x.mp4").toUtf8(), &param, &log,
                                 ReportLog::callback, false));
        c->StopConvert(); // no worker: returns at once
        DestroyAVConverter(c);
        QVERIFY(log.reports().isEmpty());
    }
}

void TestCAVConverterMedia::destroyRightAfterFinalReport()
{
    // The end report can be seen while the worker is still on its way out of the callback, and the
    // destroy has to cope with that. Runs 0 and 2 open in the call, runs 1 and 3 in the worker.
    for (int i = 0; i < 4; ++i) {
        CAVEncodeParam param = losslessParam("mp4");
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        const QString target = out("quick.mp4").replace(".mp4", QString("-%1.mp4").arg(i));
        QVERIFY(
            c->StartConvert(fixture("tiny.mp4").toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, i % 2));
        QVERIFY(log.waitForEnd(60));
        DestroyAVConverter(c);
        QCOMPARE(log.reports().last(), R(100, convertState_Finished));
    }
}

QTEST_GUILESS_MAIN(TestCAVConverterMedia)
#include "test_CAVConverterMedia.moc"
