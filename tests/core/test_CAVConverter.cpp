/*
 * Checks the converter against a scripted engine. A test sets the results FakeEngine will give and
 * the positions and end flags that a worker thread then polls, while RecordingConfig keeps the
 * engine calls as text lines and ReportLog collects percent and state pairs from the callback.
 * Jobs end when the test sets an end flag, scripts a failure or calls a stop method. The fake
 * state is shared between tests, so it is reset before each one, and cleanup then counts the
 * handles still alive.
 */
#include <QtTest>

#include <thread>

#include "tests/core/FakeEngine.h"
#include "tests/core/RecordingConfig.h"
#include "tests/core/ReportLog.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

CAVEncodeParam makeParam(const char* format, bool lossless = false)
{
    CAVEncodeParam p;
    p.setFormat(format);
    p.nVideoCodecId = 28;
    p.nAudioCodecId = 0x15002;
    p.bLossless = lossless;
    p.editConfig.m_bLossless = lossless;
    return p;
}

// The calls logged from the first one named `from` on, keeping those that
// start with one of the prefixes.
QStringList logFrom(const QString& from, const QStringList& prefixes)
{
    QStringList result;
    bool started = false;
    for (const QString& line : RecordingConfig::lines()) {
        started = started || line.startsWith(from);
        if (!started)
            continue;
        for (const QString& p : prefixes) {
            if (line.startsWith(p)) {
                result << line;
                break;
            }
        }
    }
    return result;
}

int indexOf(const QStringList& lines, const QString& line, int from = 0)
{
    return lines.indexOf(line, from);
}

// The pause gives the polling worker time to read this position before the next call overwrites
// it.
void setProgress(uint64_t position)
{
    FakeEngine::position = position;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

} // namespace

class TestCAVConverter : public QObject
{
    Q_OBJECT

private slots:
    void init() { FakeEngine::reset(); }
    // A test has to give back what it made by the time it returns; a converter left alive shows up
    // here as a count above zero. Qt Test runs this after each data row too.
    void cleanup() { QCOMPARE(FakeEngine::liveHandles.load(), 0); }

    void nullArgumentsCreateNothing();
    void progressRisesThenFinishesOnce();
    void openLadder_data();
    void openLadder();
    void chapters_data();
    void chapters();
    void stopWhileAnalysing();
    void stopWhileConverting();
    void errorEndReportsFailed();
    void deferredOpenFailureReportsFailed();
    void stopWithoutWorkerDoesNotWait();
    void destroyRightAfterFinalReport();
    void mergeReopensOnlyBeforeFirstTask();
    void cancelMidTaskClosesNothingUnderWorker();
    void mergeErrorReportsFailed();
    void callerFedTracks();
};

// Calls with a null path, or with no merger started, must fail before the engine is called at all,
// which the empty call log proves. Stopping an unused converter must return, and destroying null
// must be accepted.
void TestCAVConverter::nullArgumentsCreateNothing()
{
    CAVEncodeParam param = makeParam("mp4");
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(!c->StartConvert(nullptr, "/out.mp4", &param, &log, ReportLog::callback, false));
    QVERIFY(!c->StartConvert("/in.mp4", nullptr, &param, &log, ReportLog::callback, true));
    QVERIFY(!c->StartMerger(nullptr, &param));
    QVERIFY(!c->AddMergerTask("/in.mp4", &param, &log, ReportLog::callback)); // no merger
    c->StopConvert();
    c->StopMerger(true);
    DestroyAVConverter(c);
    DestroyAVConverter(nullptr);
    QCOMPARE(RecordingConfig::lines(), QStringList());
    QVERIFY(log.reports().isEmpty());
}

void TestCAVConverter::progressRisesThenFinishesOnce()
{
    CAVEncodeParam param = makeParam("mp4");
    param.nStartTime = 1000000;
    param.nDuration = 3000000;
    ReportLog log;
    FakeEngine::total = 1000;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert("/in.mkv", "/out.mp4", &param, &log, ReportLog::callback, false));
    // Against a total of 1000 these are 0, 0, 1, 1, 0, 34, 34, 99, 100 and 120 in whole percents.
    // The checks below allow only rising values from 1 to 99, so repeats and the step back to 9
    // may not be reported, and anything above 99 is held there until the Finished report.
    for (uint64_t p : {0, 4, 12, 12, 9, 340, 341, 995, 1000, 1200})
        setProgress(p);
    FakeEngine::ended = 1;
    QVERIFY(log.waitForEnd());
    DestroyAVConverter(c);

    const Reports reports = log.reports();
    QVERIFY(reports.size() >= 2);
    QCOMPARE(reports.last(), R(100, convertState_Finished));
    unsigned last = 0;
    for (int i = 0; i + 1 < reports.size(); ++i) {
        QCOMPARE(reports.at(i).second, convertState_Converting);
        QVERIFY2(reports.at(i).first > last && reports.at(i).first <= 99,
                 qPrintable(QString::number(reports.at(i).first)));
        last = reports.at(i).first;
    }
    QCOMPARE(last, 99u);
    QVERIFY(logFrom("Converter_Open", {"Converter_SetTimeRange"}).contains("Converter_SetTimeRange(1000000,3000000)"));
}

// The rows spell out the retry order of a lossless job: as requested, without subtitles, with
// subtitle index -1, and last as mov. In opens and starts each number answers one call in turn, 0
// for failure and 1 for success; with an empty starts list the start succeeds.
void TestCAVConverter::openLadder_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<std::vector<int>>("opens");
    QTest::addColumn<std::vector<int>>("starts");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("expected");

    const QString open = "Converter_Open(\"/in.mkv\",\"%1\")";
    const QStringList dropSubtitles = {"Config_SetSubtlTrackMask(0)", "Config_EnableClosedCaption(0)",
                                       "Config_SetSubtlFile(null)"};
    const QStringList noSubtitleIndex = {"Config_SetSubtlIndex(-1)", "Config_EnableClosedCaption(0)",
                                         "Config_SetSubtlFile(null)"};
    const QStringList started = {"Converter_SetTimeRange(0,0)", "Converter_Start"};

    for (const char* f : {"mp4", "m4a", "3gp", "3g2"}) {
        QTest::addRow("lossless %s falls back to mov", f)
            << f << true << std::vector<int>{0, 0, 0, 1} << std::vector<int>{} << true
            << (QStringList{open.arg(f)} + dropSubtitles + QStringList{open.arg(f)} + noSubtitleIndex +
                QStringList{open.arg(f), open.arg("mov")} + started);
    }
    // The unused fourth result is a success, so an extra attempt would turn the expected false
    // into true.
    QTest::newRow("lossless matroska has no mov step")
        << "matroska" << true << std::vector<int>{0, 0, 0, 1} << std::vector<int>{} << false
        << (QStringList{open.arg("matroska")} + dropSubtitles + QStringList{open.arg("matroska")} + noSubtitleIndex +
            QStringList{open.arg("matroska")});
    QTest::newRow("lossless without subtitles succeeds")
        << "mp4" << true << std::vector<int>{0, 1} << std::vector<int>{} << true
        << (QStringList{open.arg("mp4")} + dropSubtitles + QStringList{open.arg("mp4")} + started);
    // The open succeeds but the first start fails. The next step drops the subtitles, opens again,
    // sets the time range again and starts, and this second start succeeds.
    QTest::newRow("a failed start goes down the ladder")
        << "mp4" << true << std::vector<int>{1, 1} << std::vector<int>{0, 1} << true
        << (QStringList{open.arg("mp4")} + started + dropSubtitles + QStringList{open.arg("mp4")} + started);
    QTest::newRow("encoding is not retried")
        << "mp4" << false << std::vector<int>{0, 1} << std::vector<int>{} << false << QStringList{open.arg("mp4")};
}

void TestCAVConverter::openLadder()
{
    QFETCH(QString, format);
    QFETCH(bool, lossless);
    QFETCH(std::vector<int>, opens);
    QFETCH(std::vector<int>, starts);
    QFETCH(bool, result);
    QFETCH(QStringList, expected);

    FakeEngine::setOpenResults(opens);
    FakeEngine::setStartResults(starts);
    CAVEncodeParam param = makeParam(format.toUtf8().constData(), lossless);
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QCOMPARE(c->StartConvert("/in.mkv", "/out", &param, &log, ReportLog::callback, false), result);
    // With the last argument false, StartConvert opens and starts before it returns, so the whole
    // ladder is already logged here.
    const QStringList ladder = logFrom("Converter_Open",
                                       {"Converter_Open", "Converter_SetTimeRange", "Converter_Start",
                                        "Config_SetSubtl", "Config_EnableClosedCaption"});
    FakeEngine::ended = 1;
    // A failed start leaves no worker behind, so there is no end report to wait for.
    if (result)
        QVERIFY(log.waitForEnd());
    DestroyAVConverter(c);
    QCOMPARE(ladder, expected);
    QCOMPARE(RecordingConfig::lines().first(), lossless ? QString("Converter_CreateEx") : QString("Converter_Create"));
}

// A chapter is cut to the chosen range, and its start is measured from the start of that range.
// For 2-8 s the first chapter keeps 2-4 s and becomes start 0, length 2 s; the second keeps 4-8 s
// and becomes start 2 s, length 4 s; the third lies outside. A duration of 0 means up to the end
// of the source.
void TestCAVConverter::chapters_data()
{
    QTest::addColumn<quint64>("start");
    QTest::addColumn<quint64>("duration");
    QTest::addColumn<QStringList>("expected");
    const quint64 s = 1000000;
    // Chapters: 0-4 s "Intro", 4-10 s untitled, 10-12 s "End".
    QTest::newRow("2-8 s") << 2 * s << 6 * s
                           << QStringList{"Config_AddChapter(0,2000000,\"Intro\")",
                                          "Config_AddChapter(2000000,4000000,\"Chapter 2\")"};
    QTest::newRow("whole source") << quint64(0) << quint64(0)
                                  << QStringList{"Config_AddChapter(0,4000000,\"Intro\")",
                                                 "Config_AddChapter(4000000,6000000,\"Chapter 2\")",
                                                 "Config_AddChapter(10000000,2000000,\"End\")"};
    // The untitled chapter is called "Chapter 2" although it comes first in the output: the number
    // is its place in the source.
    QTest::newRow("from 5 s to the end") << 5 * s << quint64(0)
                                         << QStringList{"Config_AddChapter(0,5000000,\"Chapter 2\")",
                                                        "Config_AddChapter(5000000,2000000,\"End\")"};
    QTest::newRow("inside one chapter") << 5 * s << 2 * s << QStringList{"Config_AddChapter(0,2000000,\"Chapter 2\")"};
    // The range is 1-4 s and the second chapter starts at 4 s, so nothing of it is left and no
    // empty chapter may be added.
    QTest::newRow("range ends where a chapter starts")
        << 1 * s << 3 * s << QStringList{"Config_AddChapter(0,3000000,\"Intro\")"};
}

void TestCAVConverter::chapters()
{
    QFETCH(quint64, start);
    QFETCH(quint64, duration);
    QFETCH(QStringList, expected);
    FakeEngine::setChapters({{0, 4000000, "Intro"}, {4000000, 6000000, ""}, {10000000, 2000000, "End"}});
    CAVEncodeParam param = makeParam("matroska");
    param.nStartTime = start;
    param.nDuration = duration;
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert("/in.mkv", "/out.mkv", &param, &log, ReportLog::callback, true));
    QVERIFY(log.waitFor([](const ReportLog::Report& r) { return r.second == convertState_Analysing; }));
    FakeEngine::ended = 1;
    QVERIFY(log.waitForEnd());
    DestroyAVConverter(c);
    QCOMPARE(logFrom("Info_Open", {"Config_AddChapter"}), expected);
    // Chapters are read before the open, on the source.
    const QStringList lines = RecordingConfig::lines();
    QVERIFY(indexOf(lines, "Info_Release") < indexOf(lines, "Converter_Open(\"/in.mkv\",\"matroska\")"));
    QCOMPARE(log.reports().first(), R(1, convertState_Analysing));
    QCOMPARE(log.reports().last(), R(100, convertState_Finished));
}

void TestCAVConverter::stopWhileAnalysing()
{
    // Holds the worker inside Info_Open, so the stop is sure to arrive during analysis; the test
    // waits below until the worker is there.
    FakeEngine::blockInfoOpen = true;
    CAVEncodeParam param = makeParam("mp4");
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert("/in.mkv", "/out.mp4", &param, &log, ReportLog::callback, true));
    FakeEngine::waitForBlockedInfoOpen();
    c->StopConvert();
    // Read straight after StopConvert, so the stop must not return before the final report is
    // delivered. A stop during analysis is reported with 100, whereas stopWhileConverting expects
    // 0.
    QCOMPARE(log.reports(), (Reports{R(1, convertState_Analysing), R(100, convertState_Stopped)}));
    DestroyAVConverter(c);
    const QStringList lines = logFrom("Info_Open", {"Global_SetBreak", "Info_Close", "Converter_"});
    // The break is raised to get the worker out of the blocked open and lowered again once the
    // source is closed, ahead of Converter_Stop, so it does not stay set for later work.
    QCOMPARE(lines.mid(0, 4),
             (QStringList{"Global_SetBreak(1)", "Info_Close", "Global_SetBreak(0)", "Converter_Stop"}));
    QVERIFY(!lines.join(' ').contains("Converter_Open"));
    QVERIFY(lines.contains("Converter_Release"));
}

void TestCAVConverter::stopWhileConverting()
{
    CAVEncodeParam param = makeParam("mp4");
    ReportLog log;
    FakeEngine::total = 100;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert("/in.mkv", "/out.mp4", &param, &log, ReportLog::callback, true));
    FakeEngine::position = 50;
    QVERIFY(log.waitFor([](const ReportLog::Report& r) { return r == R(50, convertState_Converting); }));
    c->StopConvert();
    QCOMPARE(log.reports().last(), R(0, convertState_Stopped));
    const int count = log.reports().size();
    c->StopConvert(); // after the end: nothing
    DestroyAVConverter(c);
    QCOMPARE(log.reports().size(), count);
    const QStringList lines = logFrom("Converter_Stop", {"Converter_"});
    QCOMPARE(lines, (QStringList{"Converter_Stop", "Converter_Close", "Converter_Release"}));
}

void TestCAVConverter::errorEndReportsFailed()
{
    CAVEncodeParam param = makeParam("mp4");
    ReportLog log;
    FakeEngine::total = 100;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert("/in.mkv", "/out.mp4", &param, &log, ReportLog::callback, false));
    FakeEngine::position = 30;
    QVERIFY(log.waitFor([](const ReportLog::Report& r) { return r.first == 30; }));
    // The error is set before the end flag because the worker polls at the same time; with the
    // flag first it could see an end without an error. With both error and stopped set, the
    // outcome is Failed, not Stopped.
    FakeEngine::error = 3;
    FakeEngine::stopped = 1;
    FakeEngine::ended = 1;
    QVERIFY(log.waitForEnd());
    DestroyAVConverter(c);
    QCOMPARE(log.reports(), (Reports{R(30, convertState_Converting), R(0, convertState_Failed)}));
}

// In deferred mode the open happens after StartConvert has returned true, so the failure arrives
// as a final report. Without deferral the same failure is the return value and nothing is
// reported, as stopWithoutWorkerDoesNotWait shows.
void TestCAVConverter::deferredOpenFailureReportsFailed()
{
    FakeEngine::setOpenResults({0});
    CAVEncodeParam param = makeParam("mp4");
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartConvert("/in.mkv", "/out.mp4", &param, &log, ReportLog::callback, true));
    QVERIFY(log.waitForEnd());
    DestroyAVConverter(c);
    QCOMPARE(log.reports(), (Reports{R(1, convertState_Analysing), R(0, convertState_Failed)}));
    QCOMPARE(logFrom("Converter_Open", {"Converter_Open"}).size(), 1);
}

void TestCAVConverter::stopWithoutWorkerDoesNotWait()
{
    FakeEngine::setOpenResults({0});
    CAVEncodeParam param = makeParam("mp4");
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(!c->StartConvert("/in.mkv", "/out.mp4", &param, &log, ReportLog::callback, false));
    // No worker was started: this must return (it would wait forever for one).
    c->StopConvert();
    DestroyAVConverter(c);
    QVERIFY(log.reports().isEmpty());
}

void TestCAVConverter::destroyRightAfterFinalReport()
{
    // Repeats the race between the final report and the destruction. Even rounds start directly,
    // odd ones deferred, and rounds 3, 7, 11 and so on add a failing open.
    for (int i = 0; i < 40; ++i) {
        FakeEngine::reset();
        FakeEngine::ended = 1;
        const bool deferred = i % 2;
        if (i % 4 == 3)
            FakeEngine::setOpenResults({0});
        CAVEncodeParam param = makeParam("mp4");
        // The log lives for one round, so DestroyAVConverter must not return while the worker can
        // still call back into it.
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        QVERIFY(c->StartConvert("/in.mkv", "/out.mp4", &param, &log, ReportLog::callback, deferred) || !deferred);
        if (deferred || i % 4 != 3)
            QVERIFY(log.waitForEnd());
        DestroyAVConverter(c);
        QCOMPARE(FakeEngine::liveHandles.load(), 0);
    }
}

void TestCAVConverter::mergeReopensOnlyBeforeFirstTask()
{
    CAVEncodeParam param = makeParam("mp4", true);
    ReportLog first, second;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartMerger("/merged.mp4", &param));
    QCOMPARE(RecordingConfig::lines().first(), QString("Merger_CreateEx"));

    // The first add fails and the second succeeds. In between, the output is opened and started
    // again and the subtitle mask is cleared, which is possible because no task has been merged
    // yet.
    FakeEngine::setAddResults({0, 1});
    RecordingConfig::clear();
    QVERIFY(c->AddMergerTask("/a.mkv", &param, &first, ReportLog::callback));
    QCOMPARE(logFrom("Merger_", {"Merger_", "Config_SetSubtlTrackMask"}),
             (QStringList{"Merger_AddTask(\"/a.mkv\",0,0)", "Merger_Open(\"mp4\")", "Merger_Start",
                          "Config_SetSubtlTrackMask(0)", "Merger_AddTask(\"/a.mkv\",0,0)"}));
    FakeEngine::mergeEnded = 1;
    QVERIFY(first.waitForEnd());
    QCOMPARE(first.reports().last(), R(100, convertState_Finished));

    // A later task that cannot be added must not start the output over.
    FakeEngine::setAddResults({0, 0, 0});
    RecordingConfig::clear();
    QVERIFY(!c->AddMergerTask("/b.mkv", &param, &second, ReportLog::callback));
    const QStringList lines = logFrom("Merger_", {"Merger_"});
    // The three attempts use up the three scripted failures: the retries still happen for a later
    // task, but without opening the output again.
    QCOMPARE(lines.count("Merger_AddTask(\"/b.mkv\",0,0)"), 3);
    QVERIFY(!lines.join(' ').contains("Merger_Open"));
    c->StopMerger(false);
    DestroyAVConverter(c);
    QVERIFY(second.reports().isEmpty());
}

void TestCAVConverter::cancelMidTaskClosesNothingUnderWorker()
{
    CAVEncodeParam param = makeParam("matroska");
    ReportLog first, second;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartMerger("/merged.mkv", &param));
    QVERIFY(c->AddMergerTask("/a.mkv", &param, &first, ReportLog::callback));
    FakeEngine::mergeEnded = 1;
    QVERIFY(first.waitForEnd());

    // The first task's end was reported; the cancel must wait for the
    // second task's worker, not take the first one's end for it.
    FakeEngine::mergeTotal = 200;
    QVERIFY(c->AddMergerTask("/b.mkv", &param, &second, ReportLog::callback));
    // 80 of 200 gives the 40 percent awaited next, which shows that the second task's worker is
    // running when the cancel comes.
    FakeEngine::mergePosition = 80;
    QVERIFY(second.waitFor([](const ReportLog::Report& r) { return r == R(40, convertState_Converting); }));
    c->StopMerger(true);
    QCOMPARE(second.reports().last(), R(0, convertState_Stopped));
    // Zero means the merger was not polled after it was closed, so the cancel closed it only once
    // the worker was done. The count is read again after the destroy to catch a worker that
    // outlived the stop.
    QCOMPARE(FakeEngine::pollsAfterClose.load(), 0);
    DestroyAVConverter(c);
    QCOMPARE(FakeEngine::pollsAfterClose.load(), 0);
    const QStringList lines = logFrom("Merger_Stop", {"Merger_"});
    QCOMPARE(lines, (QStringList{"Merger_Stop", "Merger_Close", "Merger_Release"}));
}

void TestCAVConverter::mergeErrorReportsFailed()
{
    CAVEncodeParam param = makeParam("matroska");
    ReportLog log;
    IAVConverter* c = CreateAVConverter();
    QVERIFY(c->StartMerger("/merged.mkv", &param));
    QVERIFY(c->AddMergerTask("/a.mkv", &param, &log, ReportLog::callback));
    FakeEngine::mergeError = 3;
    FakeEngine::mergeEnded = 1;
    QVERIFY(log.waitForEnd());
    c->StopMerger(false);
    DestroyAVConverter(c);
    QCOMPARE(log.reports().last(), R(0, convertState_Failed));
}

void TestCAVConverter::callerFedTracks()
{
    CAVConverter c;
    QVERIFY(!c.StartWithTrack("/out.mp4", nullptr, nullptr, nullptr, nullptr)); // no converter in place

    CTrackDesc video;
    video.width = 640;
    video.height = 360;
    video.frameRate = 25;
    video.frameRateScale = 1;
    // Track_SetValueC is expected to get the size times the aspect: 640 * 4 = 2560 and 360 * 3 =
    // 1080. The codec is logged in hexadecimal, so 28 appears as 1c.
    video.aspectX = 4;
    video.aspectY = 3;
    video.esDataLength = 40;
    CTrackDesc audio;
    audio.audioValueA = 48000;
    audio.audioValueB = 2;
    c.AddTrack(1, 28, &video);
    c.AddTrack(7, 2, 0x15002, &audio);
    c.AddTrack(9, 4, 1, &audio); // no such kind
    c.AddTrack(8, 94210, nullptr);
    QCOMPARE(
        RecordingConfig::lines(),
        (QStringList{"Track_Create(1)", "Track_SetCodec(1c)", "Track_SetValueA(640,360)", "Track_SetValueB(25,1)",
                     "Track_SetValueC(2560,1080)", "Track_SetValueF(40)", "Track_Create(2)", "Track_SetCodec(15002)",
                     "Track_SetValueD(48000)", "Track_SetValueE(2)", "Track_SetValueF(0)"}));
    QVERIFY(c.GetTracksInfoOfType(1) && c.GetTracksInfoOfType(1)->id == 1);
    QVERIFY(c.GetTracksInfoOfType(2) && c.GetTracksInfoOfType(2)->id == 7);
    QVERIFY(!c.GetTracksInfoOfType(8));

    RecordingConfig::clear();
    const char bytes[] = "frame";
    CTrackPacket packet;
    // At 90000 units per second, 180000 is 2 s, 90000 is 1 s and 3600 is 0.04 s, logged as
    // 2000000, 1000000 and 40000 microseconds.
    packet.pts = 180000;
    packet.dts = 90000;
    packet.duration = 3600;
    packet.timeScale = 90000;
    packet.flags = 1;
    packet.size = 5;
    packet.data = bytes;
    QVERIFY(c.AddPacketToTrack(1, &packet));
    QVERIFY(!c.AddPacketToTrack(3, &packet)); // no such track
    QVERIFY(!c.AddPacketToTrack(1, nullptr));
    // The time scale is the divisor when times are converted, so a packet with 0 must be refused.
    // The log compared next holds just the first packet's calls, which shows that the three
    // refused packets wrote nothing.
    packet.timeScale = 0;
    QVERIFY(!c.AddPacketToTrack(1, &packet));
    QCOMPARE(RecordingConfig::lines(),
             (QStringList{"Packet_SetValueA(2000000)", "Packet_SetValueB(1000000)", "Packet_SetValueC(40000)",
                          "Packet_SetValueD(1)", "Packet_SetData(5)", "Track_WritePacket"}));

    // Long streams do not overflow on the way to microseconds.
    RecordingConfig::clear();
    packet.timeScale = 90000;
    // That is 283824000000000 ticks. Multiplying by 1000000 first would give about 2.8e20, more
    // than the 1.8e19 an unsigned 64-bit value can hold, so the conversion has to avoid that
    // product. The result itself, 3153600000 s in microseconds, fits easily.
    packet.pts = 90000ull * 3600 * 24 * 365 * 100; // a century
    QVERIFY(c.AddPacketToTrack(1, &packet));
    QCOMPARE(RecordingConfig::lines().first(), QString("Packet_SetValueA(3153600000000000)"));
    c.ReleaseAllTracks();
}

QTEST_GUILESS_MAIN(TestCAVConverter)
#include "test_CAVConverter.moc"
