// What BQPlayerManager asks of the player, read from a recording stand-in
// of the Player_ and Info_ calls (RecordingPlayer.cpp; its definitions win
// over the codec library's).
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include "tests/player/RecordingPlayer.h"
#include "core/BQPlayerClass.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"

// Lets the data tables carry VENormRect columns: addColumn and QFETCH go through the meta-type
// system, which needs the type declared first. The macro specialises a template at global scope,
// so it has to stay outside the anonymous namespace below.
Q_DECLARE_METATYPE(VENormRect)

namespace {

// Plain queries whose number and place the tests leave open, so that a full list comparison sees
// commands only. A getter missing here, such as Player_GetVideoTime, still counts as a call; a new
// query on a compared path has to be added or the list no longer matches.
const QStringList kNoise{QStringLiteral("Player_IsCompleted"),      QStringLiteral("Player_HasVideo"),
                         QStringLiteral("Player_HasAudio"),         QStringLiteral("Player_GetVideoSize"),
                         QStringLiteral("Player_GetVideoWidth"),    QStringLiteral("Player_GetVideoHeight"),
                         QStringLiteral("Player_GetVideoAspectX"),  QStringLiteral("Player_GetVideoAspectY"),
                         QStringLiteral("Player_GetDuration"),      QStringLiteral("Player_IsPause"),
                         QStringLiteral("Player_GetOutputAspectX"), QStringLiteral("Player_GetOutputAspectY")};

// A manager whose player opened a 640x360 source with a 10 s duration.
struct Opened
{
    // Constructed before the constructor body runs, so the reset there also drops whatever was
    // recorded until then, and the answers are in place for setPlayFile.
    BQPlayerManager manager;
    // An output size of 0x0 means none was chosen, which leaves pan-scan nothing to fit to. Tests
    // that need other answers must set them after building an Opened, because this body resets the
    // recorder and writes its own.
    Opened(int outW = 0, int outH = 0)
    {
        RecordingPlayer::reset();
        RecordingPlayer::setAnswer("Player_GetVideoWidth", 640);
        RecordingPlayer::setAnswer("Player_GetVideoHeight", 360);
        // Times are in microseconds: 10e6 is the 10 s.
        RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
        RecordingPlayer::setAnswer("Player_IsCompleted", 0);
        RecordingPlayer::setAnswer("Player_IsPause", 1);
        VEEditConfig config;
        config.outputWidth = outW;
        config.outputHeight = outH;
        manager.setPlayFile(QStringLiteral("/media/in.mp4"), config, 3);
        // Drops the lines of the open itself, so that calls() shows only what the test does next.
        RecordingPlayer::clear();
    }
    // Returns the recorded lines in call order. The prefix is a plain text match: "Player_Set"
    // takes every setter, "Player_" leaves out the Info_ calls, and an empty one keeps all. The
    // recorder is global, so two Opened alive at once share its lines.
    QStringList calls(const QString& prefix = QString()) const
    {
        QStringList out;
        for (const QString& l : RecordingPlayer::linesWithout(kNoise))
            if (prefix.isEmpty() || l.startsWith(prefix))
                out << l;
        return out;
    }
};

// The text the recorder should hold for a crop. Ten significant digits hide rounding: 1.0 - 0.8 is
// 0.19999999999999996 in a double, yet prints as 0.2. The match works only while the recorder
// writes its numbers the same way.
QString crop(double x, double y, double w, double h)
{
    return QStringLiteral("Player_SetVideoCrop(%1,%2,%3,%4)")
        .arg(QString::number(x, 'g', 10), QString::number(y, 'g', 10), QString::number(w, 'g', 10),
             QString::number(h, 'g', 10));
}

VEWatermarkSettings textLayer(const std::string& text)
{
    VEWatermarkSettings w;
    w.text.text = text;
    w.text.posX = 0.1;
    w.text.posY = 0.1;
    // The leading "@" is deliberate input: the push has to strip it, and watermarkPushes expects
    // plain "Arial".
    w.text.font = "@Arial";
    return w;
}

} // namespace

// QtTest finds the tests through the private slots, and a slot ending in _data fills the table for
// the slot of the same name. The tests share no manager; the global recorder is their only common
// state. A test sets answers, drives a manager, then compares the recorded lines and the signals
// caught by spies.
class TestBQPlayerManagerPushes : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test and before each row of a data table. Tests that build a
    // bare BQPlayerManager instead of an Opened depend on it for an empty recording.
    void init() { RecordingPlayer::reset(); }

    void openingRoad();
    void failedOpenResetsDisplays();
    void sharedPlayerIsReferenced();
    void timeTexts_data();
    void timeTexts();
    void playLengthNeverWraps();
    void editConfigOrder();
    void cropIsClamped_data();
    void cropIsClamped();
    void degenerateCropChangesNothing();
    void fullScreenNeverPads_data();
    void fullScreenNeverPads();
    void panScanModeIsUsedOnce();
    void panScanRect_data();
    void panScanRect();
    void panScanWithoutOutputKeepsRect();
    void cropMinSize();
    void watermarkPushes();
    void watermarkReadBack();
    void emptyWatermarkReadsZero();
    void unmeasuredWatermarkKeepsItsPlace();
    void watermarkIndexBelowZeroDoesNothing();
    void watermarkList();
    void subtitleLook();
    void programChoice_data();
    void programChoice();
    void subtitleSourceChoice_data();
    void subtitleSourceChoice();
    void windowSwapUnregistersFirst();
    void nullPreviewWindowSkipsResize();
    void destructorUnregistersFirst();
    void frameStepsAtBounds_data();
    void frameStepsAtBounds();
    void captureWritesTheBmpPicture();
    void captureWithoutPicture();
    void nothingWithoutHandle();
};

void TestBQPlayerManagerPushes::openingRoad()
{
    RecordingPlayer::setAnswer("Player_IsCompleted", 0);
    BQPlayerManager manager;
    // A spy counts from its construction on, so both are made before the open whose signals they
    // check.
    QSignalSpy change(&manager, &BQPlayerManager::emitPlayerChange);
    QSignalSpy video(&manager, &BQPlayerManager::emitIsHaveVideo);
    VEEditConfig config;
    config.outputWidth = 1280;
    config.outputHeight = 720;
    config.trimStart = 2000000; // the trim start comes with setTrimTime, not with the config
    config.programInfo.ProgramIndex = 1;
    QVERIFY(manager.setPlayFile(QStringLiteral("/media/in.mp4"), config, 3));
    // The order is part of the contract: stop before open, the program index after the open on
    // both handles, and the info handle only once the player has the file. The watermark count is
    // the last argument of setPlayFile. Player_Seek(0) shows that the config's trim start was not
    // used, and both frame handles are null because no window has been set.
    const QStringList expected{"Player_Create(4294967295)",
                               "Player_Stop",
                               "Player_OpenEx(\"/media/in.mp4\",1280,720,0,0)",
                               "Player_SetProgrIndex(1)",
                               "Info_Create(4294967295)",
                               "Info_Open(\"/media/in.mp4\")",
                               "Info_SetProgrIndex(1)",
                               "Player_SetVideoWatermarkMaxCount(3)",
                               "Player_SetTimeInterval(50000)",
                               "Player_Seek(0)",
                               "Player_SetVideoFrameHandle(null,null)",
                               "Player_SetOriginalVideoFrameHandle(null,null)",
                               "Player_EnableAudioWaveData(0)"};
    // Compares the whole list, so an extra command or two swapped ones fail as surely as a missing
    // one.
    QCOMPARE(RecordingPlayer::linesWithout(kNoise), expected);
    QCOMPARE(change.count(), 1);
    QCOMPARE(video.count(), 1);
    QCOMPARE(video.at(0).at(0).toBool(), true);
    QVERIFY(manager.isScreenTimerActive());
    QCOMPARE(manager.getResolutionSize(), QSize(1280, 720));

    // A disc title goes through the disc calls, and the track choices are
    // checked against that title: the first file's info handle goes.
    RecordingPlayer::clear();
    config.discSource = 1;
    config.programInfo.ProgramIndex = 2;
    QVERIFY(manager.setPlayFile(QStringLiteral("/media/DVD"), config, 3));
    const QStringList disc = RecordingPlayer::lines();
    QVERIFY(disc.contains("Player_OpenDVDEx(\"/media/DVD\",1280,720,0,0)"));
    const QStringList info = RecordingPlayer::lines("Info_");
    // Close and release of the old handle come before the new create, so two info handles never
    // overlap. Program index 2 goes to the new handle only after its title is open.
    QCOMPARE(info,
             (QStringList{"Info_Close", "Info_Release", "Info_Create(4294967295)", "Info_OpenDVD(\"/media/DVD\")",
                          "Info_SetProgrIndex(2)"}));
    // The spy was not cleared, so 2 means one signal for each of the two opens.
    QCOMPARE(change.count(), 2);
}

void TestBQPlayerManagerPushes::failedOpenResetsDisplays()
{
    RecordingPlayer::setAnswer("Player_OpenEx", 0);
    BQPlayerManager manager;
    QMediaElementWindow original, preview;
    // Both windows are hidden explicitly, so isHidden() can only turn false at the end if the
    // manager showed them again.
    original.setHidden(true);
    preview.setHidden(true);
    manager.setMediaOriginalWindow(&original);
    manager.setMediaPreviewWindow(&preview);
    QSignalSpy progress(&manager, &BQPlayerManager::emitPlayProgress);
    QSignalSpy finish(&manager, &BQPlayerManager::emitPlayFinish);
    QSignalSpy time(&manager, &BQPlayerManager::emitPlayTime);
    QSignalSpy change(&manager, &BQPlayerManager::emitPlayerChange);
    // A refused open returns false but still reports: progress 0, one finish and a zeroed time
    // text put the listeners back to the idle state. The player change signal stays out, since no
    // new player is ready.
    QVERIFY(!manager.setPlayFile(QStringLiteral("/media/bad.mp4"), VEEditConfig(), 3));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toDouble(), 0.0);
    QCOMPARE(finish.count(), 1);
    QCOMPARE(time.at(0).at(0).toString(), QStringLiteral("00:00:00 / 00:00:00"));
    QCOMPARE(change.count(), 0);
    QVERIFY(!original.isHidden());
    QVERIFY(!preview.isHidden());
    QVERIFY(!manager.isScreenTimerActive());
    // The info handle is opened only after the player accepted the file, so a failed open leaves
    // no Info_ call at all.
    QVERIFY(!RecordingPlayer::lines().join(' ').contains("Info_"));
}

void TestBQPlayerManagerPushes::sharedPlayerIsReferenced()
{
    // Only the address matters here: it plays the handle of a player that someone else opened, and
    // the recorder writes it as ptr.
    int other = 0;
    BQPlayerManager manager;
    QSignalSpy change(&manager, &BQPlayerManager::emitPlayerChange);
    QVERIFY(manager.setPlayer(&other, 640, 360, 3));
    const QStringList lines = RecordingPlayer::lines();
    // The manager takes its own reference to a player it did not create, so that giving it up
    // later does not end the player for its owner.
    QVERIFY(lines.contains("Player_AddRef"));
    QVERIFY(lines.contains("Info_OpenWithPlayer(ptr)"));
    // A shared player is already open on its program. Opening it again or choosing a program would
    // change what the other user sees, so neither call may appear.
    QVERIFY(!lines.join(' ').contains("Player_SetProgrIndex"));
    QVERIFY(!lines.join(' ').contains("Player_OpenEx"));
    QCOMPARE(change.count(), 1);
    QCOMPARE(manager.getResolutionSize(), QSize(640, 360));
}

void TestBQPlayerManagerPushes::timeTexts_data()
{
    QTest::addColumn<quint64>("position");
    QTest::addColumn<quint64>("length");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("withMs");
    // 65040000 microseconds are 65.04 s, hence 00:01:05 and .040; 5400000000 are 5400 s, hence
    // 01:30:00.
    QTest::newRow("minute") << quint64(65040000) << quint64(5400000000) << "00:01:05 / 01:30:00"
                            << "00:01:05.040 / 01:30:00.000";
    // Hours run on past 24 instead of starting a new day: 90000 s are 25:00:00. The length ends in
    // 999999 microseconds and still shows .999, so fractions are cut off, not rounded up to the
    // next second.
    QTest::newRow("25 hours") << quint64(90000000000) << quint64(90000999999) << "25:00:00 / 25:00:00"
                              << "25:00:00.000 / 25:00:00.999";
    // 999 microseconds are less than one millisecond and are cut to .000. A length of 0 is valid
    // input too.
    QTest::newRow("below a millisecond") << quint64(999) << quint64(0) << "00:00:00 / 00:00:00"
                                         << "00:00:00.000 / 00:00:00.000";
}

void TestBQPlayerManagerPushes::timeTexts()
{
    QFETCH(quint64, position);
    QFETCH(quint64, length);
    QFETCH(QString, plain);
    QFETCH(QString, withMs);
    // Both formatters are static and depend on their arguments alone, so no player is needed.
    QCOMPARE(BQPlayerManager::timeText(position, length), plain);
    QCOMPARE(BQPlayerManager::timeTextWithMs(position, length), withMs);
}

void TestBQPlayerManagerPushes::playLengthNeverWraps()
{
    Opened o;
    o.manager.setTrimTime(12000000, 0); // beyond the 10 s
    // Times are unsigned 64-bit values: 10 s minus a 12 s start would wrap to 18446744073707551616
    // instead of going below zero. The length has to stop at 0.
    QCOMPARE(o.manager.getPlaylength(), quint64(0));
    QSignalSpy progress(&o.manager, &BQPlayerManager::emitPlayProgress);
    QSignalSpy percent(&o.manager, &BQPlayerManager::emitStartEndProgressValue);
    RecordingPlayer::setAnswer("Player_IsPause", 0);
    // The position lies 1 s beyond the trim start while the length is 0, so a plain position /
    // length would give infinity.
    RecordingPlayer::setAnswer("Player_GetPlayTime", 13000000);
    RecordingPlayer::setAnswer("Player_GetVideoTime", 13000000);
    o.manager.updateTime();
    o.manager.onNextStep(true, 0.5f);
    // Whatever progress was sent has to be 0; the number of emissions is left open. The step, by
    // contrast, must report its percentage exactly once.
    for (const QList<QVariant>& args : progress)
        QCOMPARE(args.at(0).toDouble(), 0.0);
    QCOMPARE(percent.count(), 1);
    QCOMPARE(percent.at(0).at(0).toFloat(), 0.0f);

    // An end not beyond the start counts as no end; positions before the
    // trim start show 0.
    o.manager.setTrimTime(4000000, 3000000);
    // The end of 3 s lies before the start of 4 s and is ignored, so the length runs to the end of
    // the file: 10 - 4 = 6 s.
    QCOMPARE(o.manager.getPlaylength(), quint64(6000000));
    // 1 s lies before the trim start of 4 s. The unsigned difference would wrap, so the position
    // has to be held at 0 in both the progress and the time text.
    RecordingPlayer::setAnswer("Player_GetPlayTime", 1000000);
    QSignalSpy time(&o.manager, &BQPlayerManager::emitPlayTime2);
    // Without this, at(0) below would read a value left from the first updateTime.
    progress.clear();
    o.manager.updateTime();
    QCOMPARE(progress.at(0).at(0).toDouble(), 0.0);
    QCOMPARE(time.at(0).at(0).toString(), QStringLiteral("00:00:00.000 / 00:00:06.000"));
}

void TestBQPlayerManagerPushes::editConfigOrder()
{
    Opened o;
    VEEditConfig config;
    config.trimStart = 1000000;
    config.trimEnd = 5000000;
    // The two arrays run in parallel: 100 goes with gain 2 and 1000 with gain -3. The band count
    // of 2 is the last argument in the expected equalizer call.
    const double freqs[] = {100, 1000};
    const double gains[] = {2, -3};
    config.audio.equalizer.setBands(freqs, gains, 2);
    config.audio.volume = 80;
    config.audio.speed = 100;
    config.audio.rate = 150;
    config.videoEffect.brightness = 5;
    config.videoEffect.saturation = 110;
    config.videoEffect.contrast = 120;
    config.videoEffect.hue = 7;
    config.watermark = textLayer("Hello");
    config.programInfo.audioIndex = 1;
    config.subtitleStyle.alpha = 200;
    o.manager.setEditConfig(config);
    // The watermark layers are selected from the highest index down, 2, 1, 0, and only layer 0
    // receives the text of config.watermark. The order matters because later calls act on the
    // layer selected last.
    const QStringList all = o.calls();
    // The sections in their order, each marked by its first call.
    const QStringList marks{"Player_Seek(1000000)",
                            "Player_SetVideoRotate(0)",
                            "Player_SetAudioEqualize(ptr,ptr,2)",
                            "Player_SetAudioVolume(80)",
                            "Player_ChangeSpeed(100)",
                            "Player_SetAudioRate(150)",
                            "Player_SetVideoYOffset(5)",
                            "Player_SetVideoSaturation(110)",
                            "Player_SetVideoHue(7)",
                            "Player_SetVideoContrast(120)",
                            "Player_SetAudioBackgroundIndex(0)",
                            "Player_SetAudioBackgroundFile(null)",
                            "Player_SetWatermarkIndex(2)",
                            "Player_SetWatermarkIndex(1)",
                            "Player_SetWatermarkIndex(0)",
                            "Player_SetWatermarkText(\"Hello\")",
                            "Player_RefreshVideoFrame",
                            "Player_SetAudioIndex(1)",
                            "Player_SetSubtlAlpha(200)"};
    // Starting at -1 lets the first search begin at index 0. Each later search begins behind the
    // previous match, so a call that occurs twice cannot satisfy two marks. A missing mark gives
    // -1, which is never greater than at, and fails the same check as a misplaced one.
    int at = -1;
    for (const QString& mark : marks) {
        const int next = all.indexOf(mark, at + 1);
        QVERIFY2(next > at, qPrintable(mark + " out of order in " + all.join(' ')));
        at = next;
    }
    // Batches: background, then three layers, each opened and closed.
    QCOMPARE(all.count("Player_BeginSettings"), 4);
    QCOMPARE(all.count("Player_EndSettings"), 4);
    // Here the trim range does come from the config, unlike in setPlayFile.
    QCOMPARE(o.manager.trimStart(), quint64(1000000));
    QCOMPARE(o.manager.trimEnd(), quint64(5000000));
}

void TestBQPlayerManagerPushes::cropIsClamped_data()
{
    QTest::addColumn<VENormRect>("given");
    QTest::addColumn<VENormRect>("applied");
    // The origin wins and the size gives way: 0.8 + 0.5 is 1.3, so the width is cut to 1 - 0.8 =
    // 0.2.
    QTest::newRow("too wide") << VENormRect{0.8, 0.0, 0.5, 1.0} << VENormRect{0.8, 0.0, 0.2, 1.0};
    // The same rule downwards: 0.7 + 0.6 is 1.3, so the height becomes 1 - 0.7 = 0.3, while x and
    // the width stay as they were.
    QTest::newRow("too tall") << VENormRect{0.1, 0.7, 0.5, 0.6} << VENormRect{0.1, 0.7, 0.5, 0.3};
    // A negative origin is moved to 0 and the size is kept. The 0.5 width is not shortened by the
    // 0.25 that lay outside.
    QTest::newRow("negative origin") << VENormRect{-0.25, -1.0, 0.5, 0.5} << VENormRect{0.0, 0.0, 0.5, 0.5};
    QTest::newRow("beyond 1") << VENormRect{0.5, 0.5, 3.0, 2.0} << VENormRect{0.5, 0.5, 0.5, 0.5};
}

// The clamped rectangle has to reach three places alike: the player call, the settings read back
// with getCropSettings, and the emitted signal. If one kept the raw input, the selection shown and
// the picture would drift apart.
void TestBQPlayerManagerPushes::cropIsClamped()
{
    QFETCH(VENormRect, given);
    QFETCH(VENormRect, applied);
    Opened o;
    QSignalSpy area(&o.manager, &BQPlayerManager::emitCropAreaChange);
    VECropSettings s;
    s.cropRect = given;
    s.padEnabled = 0;
    o.manager.setCropSettings(s);
    const QString expected = crop(applied.x, applied.y, applied.width, applied.height);
    QVERIFY2(o.calls("Player_SetVideoCrop").contains(expected), qPrintable(o.calls().join(' ')));
    VECropSettings stored;
    o.manager.getCropSettings(stored);
    // QCOMPARE on doubles allows a tiny relative error, so 0.19999999999999996 passes as 0.2.
    // Zeros get no such slack: a clamped origin has to be exactly 0.
    QCOMPARE(stored.cropRect.width, applied.width);
    QCOMPARE(stored.cropRect.x, applied.x);
    QCOMPARE(area.count(), 1);
    QCOMPARE(area.at(0).at(0).value<VECropSettings>().cropRect.height, applied.height);
}

void TestBQPlayerManagerPushes::degenerateCropChangesNothing()
{
    Opened o;
    QSignalSpy area(&o.manager, &BQPlayerManager::emitCropAreaChange);
    // Three ways to leave no area: an origin at 1 leaves a width of 0, a width given as 0, and a
    // height that is not a number. The last needs its own check, because every ordered comparison
    // with NaN is false and a plain "height <= 0" lets it through.
    for (const VENormRect& r :
         {VENormRect{1.0, 0.0, 0.5, 1.0}, VENormRect{0.0, 0.0, 0.0, 1.0}, VENormRect{0.0, 0.0, 1.0, std::nan("")}}) {
        VECropSettings s;
        s.cropRect = r;
        o.manager.setCropSettings(s);
    }
    // Checked after all three attempts: no player call, no signal, and below, the full width of
    // 1.0 still stored. The input is refused as a whole, not partly applied.
    QCOMPARE(o.calls(), QStringList());
    QCOMPARE(area.count(), 0);
    VECropSettings stored;
    o.manager.getCropSettings(stored);
    QCOMPARE(stored.cropRect.width, 1.0);
}

void TestBQPlayerManagerPushes::fullScreenNeverPads_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("aspect");
    QTest::newRow("0") << 0 << "Player_SetVideoAspectRatio(16,9)";
    // A quarter turn swaps the sides of the picture, so 16:9 has to be sent as 9:16; a half turn
    // keeps them.
    QTest::newRow("90") << 90 << "Player_SetVideoAspectRatio(9,16)";
    QTest::newRow("180") << 180 << "Player_SetVideoAspectRatio(16,9)";
    QTest::newRow("270") << 270 << "Player_SetVideoAspectRatio(9,16)";
}

void TestBQPlayerManagerPushes::fullScreenNeverPads()
{
    QFETCH(int, rotation);
    QFETCH(QString, aspect);
    Opened o;
    VECropSettings s;
    s.aspectMode = 2;
    s.aspectWidth = 16;
    s.aspectHeight = 9;
    s.rotation = rotation;
    o.manager.setCropSettings(s);
    const QStringList pads = o.calls("Player_SetVideoPadAndColor");
    // The loop below would pass on an empty list, so at least one pad call is required first. The
    // push may send several, and each one has to carry 0 for the padding.
    QVERIFY(!pads.isEmpty());
    for (const QString& pad : pads)
        QCOMPARE(pad, QStringLiteral("Player_SetVideoPadAndColor(0,4278190080)"));
    // The last ratio sent is the one that stays in force, so that is the one compared.
    QCOMPARE(o.calls("Player_SetVideoAspectRatio").last(), aspect);
    QCOMPARE(o.calls("Player_SetVideoRotate").first(), QStringLiteral("Player_SetVideoRotate(%1)").arg(rotation));
}

void TestBQPlayerManagerPushes::panScanModeIsUsedOnce()
{
    Opened o(640, 640); // a square output of a 16:9 source
    VECropSettings s;
    s.cropMode = 1;
    s.padEnabled = 1;
    // The mode is set before the crop because setCropSettings consumes it: the next call falls
    // back to the centred fit.
    o.manager.setPanScanMode(PanScanKeepWidth);
    o.manager.setCropSettings(s);
    VECropSettings first;
    o.manager.getCropSettings(first);
    // Keeping the width: the height grows to 640/360 of the crop, cut at 1.
    QCOMPARE(first.panScanRect.height, 1.0);
    // Cutting the height from 1.778 to 1 scales the width by the same factor, 1 / 1.778 = 0.5625,
    // which keeps the square shape.
    QCOMPARE(first.panScanRect.width, 1.0 * 1.0 / (640.0 / 360.0));
    o.manager.setCropSettings(s);
    VECropSettings second;
    o.manager.getCropSettings(second);
    // Centred again: the width shrinks to 360/640 around the middle.
    QCOMPARE(second.panScanRect.width, 360.0 / 640.0);
    // The width is 0.5625 in both runs, so it cannot tell the modes apart; the offset can.
    // Centring gives (1 - 0.5625) / 2 = 0.21875.
    QCOMPARE(second.panScanRect.x, (1.0 - 360.0 / 640.0) * 0.5);
    QCOMPARE(o.calls("Player_SetVideoAspectRatio").last(), QStringLiteral("Player_SetVideoAspectRatio(640,640)"));
}

void TestBQPlayerManagerPushes::panScanRect_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("outW");
    QTest::addColumn<int>("outH");
    QTest::addColumn<VENormRect>("cropRect");
    QTest::addColumn<VENormRect>("expected");
    // 640x360 source without aspect values: cw, ch = 640 w, 360 h of the crop.
    const VENormRect whole{0, 0, 1, 1};
    const VENormRect half{0.25, 0.25, 0.5, 0.5};
    // The output is narrower in shape than the source. All 360 rows stay and 360 x 640 / 480 = 480
    // of the 640 columns fit: 0.75 wide, with 0.125 left over on both sides.
    QTest::newRow("centre, 4:3 output") << 0 << 0 << 640 << 480 << whole << VENormRect{0.125, 0, 0.75, 1};
    // The output is wider in shape than the source, so the width stays and the height gives way:
    // 640 x 360 / 1280 = 180 of 360 rows, 0.5, starting at 0.25.
    QTest::newRow("centre, wider output") << 0 << 0 << 1280 << 360 << whole << VENormRect{0, 0.25, 1, 0.5};
    // The turned output counts as 480x640. The crop is 320x180 pixels, and 180 x 480 / 640 = 135
    // of its 320 columns remain, which is 0.421875 of the crop's width. The offset centres that
    // inside the crop, so it starts from 0.25, not from 0.
    QTest::newRow("centre, rotated") << 0 << 90 << 640 << 480 << half
                                     << VENormRect{0.25 + (0.5 - 0.5 * 0.421875) * 0.5, 0.25, 0.5 * 0.421875, 0.5};
    // The crop's height of 180 pixels is kept and asks for 180 x 640 / 480 = 240 columns, 0.375 of
    // the source. The two keeping modes change the size only; x and y stay as passed in.
    QTest::newRow("keep height") << 2 << 0 << 640 << 480 << half << VENormRect{0, 0, 0.5 * 0.75, 0.5};
    // 180 x 1920 x 0.5 / (320 x 360) = 1.5 wide: cut to 1, the height by the same factor.
    QTest::newRow("keep height, cut at 1") << 2 << 0 << 1920 << 360 << half << VENormRect{0, 0, 1.0, 0.5 / 1.5};
    // The crop's width of 320 pixels is kept and asks for 320 x 480 / 640 = 240 rows, 2/3 of 360.
    // The result may be taller than the crop itself.
    QTest::newRow("keep width") << 1 << 0 << 640 << 480 << half << VENormRect{0, 0, 0.5, 2.0 / 3.0};
    // Output and rotation are both turned, which cancels out: the numbers are those of the row
    // above.
    QTest::newRow("keep width, rotated") << 1 << 90 << 480 << 640 << half << VENormRect{0, 0, 0.5, 2.0 / 3.0};
}

void TestBQPlayerManagerPushes::panScanRect()
{
    QFETCH(int, mode);
    QFETCH(int, rotation);
    QFETCH(int, outW);
    QFETCH(int, outH);
    QFETCH(VENormRect, cropRect);
    QFETCH(VENormRect, expected);
    Opened o(outW, outH);
    VECropSettings s;
    s.cropRect = cropRect;
    // Starts from a known rectangle, because the keeping modes leave x and y untouched and the
    // expected zeros come from here.
    s.panScanRect = VENormRect{0, 0, 1, 1};
    s.rotation = rotation;
    o.manager.setPanScanMode(PanScanMode(mode));
    o.manager.CalcCropPanScan(s);
    // A fixed tolerance instead of QCOMPARE, whose relative one demands an exact match as soon as
    // the expected value is 0.
    QVERIFY2(qAbs(s.panScanRect.x - expected.x) < 1e-9, qPrintable(QString::number(s.panScanRect.x)));
    QVERIFY2(qAbs(s.panScanRect.y - expected.y) < 1e-9, qPrintable(QString::number(s.panScanRect.y)));
    QVERIFY2(qAbs(s.panScanRect.width - expected.width) < 1e-9, qPrintable(QString::number(s.panScanRect.width)));
    QVERIFY2(qAbs(s.panScanRect.height - expected.height) < 1e-9, qPrintable(QString::number(s.panScanRect.height)));
}

void TestBQPlayerManagerPushes::panScanWithoutOutputKeepsRect()
{
    // With no output size there is no shape to fit, so even an explicit mode has to hand back the
    // rectangle it was given.
    Opened o(0, 0);
    VECropSettings s;
    s.panScanRect = VENormRect{0.1, 0.2, 0.3, 0.4};
    o.manager.setPanScanMode(PanScanKeepHeight);
    o.manager.CalcCropPanScan(s);
    QCOMPARE(s.panScanRect.x, 0.1);
    QCOMPARE(s.panScanRect.width, 0.3);
    QCOMPARE(s.panScanRect.height, 0.4);
    // A source without a size gives 0 divisors: the rectangle stays too.
    RecordingPlayer::setAnswer("Player_GetVideoWidth", 0);
    RecordingPlayer::setAnswer("Player_GetVideoHeight", 0);
    Opened zero(640, 480);
    // Set again because the constructor of zero has just put 640 and 360 back.
    RecordingPlayer::setAnswer("Player_GetVideoWidth", 0);
    RecordingPlayer::setAnswer("Player_GetVideoHeight", 0);
    zero.manager.CalcCropPanScan(s);
    // The form without an argument works on the manager's own settings. It only has to return
    // here; the checks below read s.
    zero.manager.CalcCropPanScan();
    QCOMPARE(s.panScanRect.y, 0.2);
    QCOMPARE(s.panScanRect.height, 0.4);
}

void TestBQPlayerManagerPushes::cropMinSize()
{
    Opened o;
    QCOMPARE(o.manager.getCropMinSize(), QSize(0, 0)); // no original window
    QMediaElementWindow window;
    window.resize(0, 0);
    o.manager.setMediaOriginalWindow(&window);
    window.setVideoElementSize(0, 0);
    // A widget may not end up empty even when asked for 0x0, so the check runs only when the
    // element rectangle really is.
    if (window.getVideoElementRect().isEmpty())
        QCOMPARE(o.manager.getCropMinSize(), QSize(0, 0));
    window.resize(320, 180);
    window.setVideoElementSize(640, 360);
    // 640x360 fits into 320x180 at a scale of 0.5, the factor behind the next two results.
    QCOMPARE(window.getVideoElementRect().size(), QSize(320, 180));
    QCOMPARE(o.manager.getCropMinSize(), QSize(40, 40)); // 20 window pixels at half size
    // The same minimum in window pixels, which does not depend on the scale.
    QCOMPARE(o.manager.getCropVCMinSize(), QSize(20, 20));
}

void TestBQPlayerManagerPushes::watermarkPushes()
{
    Opened o;
    VEWatermarkSettings w = textLayer("Hello");
    o.manager.setWatermarkSettingsSource(w, 1);
    QStringList calls = o.calls();
    // The batch opens first and the layer is selected right after it, because the setters that
    // follow carry no index and act on the selected layer.
    QCOMPARE(calls.first(), QStringLiteral("Player_BeginSettings"));
    QCOMPARE(calls.at(1), QStringLiteral("Player_SetWatermarkIndex(1)"));
    // An empty path is still sent, as null. Skipping the call would leave an earlier image in the
    // layer.
    QVERIFY(calls.contains("Player_SetWatermarkImageFile(null)"));
    QVERIFY(calls.contains("Player_SetWatermarkImageMaskFile(null)"));
    QVERIFY(calls.contains("Player_SetWatermarkTextFont(\"Arial\")"));
    QVERIFY(calls.indexOf("Player_SetWatermarkText(\"Hello\")") < calls.indexOf("Player_SetWatermarkTextAlpha(255)"));
    QCOMPARE(calls.at(calls.size() - 2), QStringLiteral("Player_SetWatermarkBorderAlpha(0)"));
    QCOMPARE(calls.last(), QStringLiteral("Player_EndSettings"));

    // An image layer without text: image calls, a null text.
    RecordingPlayer::clear();
    VEWatermarkSettings img;
    img.image.image = "/pics/logo.png";
    img.image.mask = "/pics/mask.png";
    o.manager.setWatermarkSettingsSource(img, 2);
    calls = o.calls();
    QVERIFY(calls.contains("Player_SetWatermarkImageFile(\"/pics/logo.png\")"));
    QVERIFY(calls.contains("Player_SetWatermarkImageMaskFile(\"/pics/mask.png\")"));
    QVERIFY(calls.contains("Player_SetWatermarkText(null)"));

    // The geometry push keeps the files: no file, mask, text or border calls.
    RecordingPlayer::clear();
    img.text.text = "Hi";
    o.manager.setWatermarkSettingsNotSource(img, 2);
    const QString joined = o.calls().join(' ');
    QVERIFY(!joined.contains("ImageFile"));
    QVERIFY(!joined.contains("MaskFile"));
    // The open bracket belongs to the search text: without it, Player_SetWatermarkTextPosition,
    // which is expected below, would match as well.
    QVERIFY(!joined.contains("SetWatermarkText("));
    QVERIFY(!joined.contains("BorderAlpha"));
    QVERIFY(joined.contains("Player_SetWatermarkImagePosition"));
    QVERIFY(joined.contains("Player_SetWatermarkTextPosition"));
}

void TestBQPlayerManagerPushes::watermarkReadBack()
{
    Opened o;
    RecordingPlayer::setAnswer("Player_GetWatermarkTextWidth", 0.25);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextHeight", 0.05);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextPosX", 0.1);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextPosY", 0.1);
    QSignalSpy rect(&o.manager, &BQPlayerManager::emitWatermarkRectChange);
    const VEWatermarkSettings w = textLayer("Hello");
    o.manager.setCurrentWatermarkSettings(w, 0, true);
    QCOMPARE(rect.count(), 1);
    // The signal carries the settings completed with the box the player measured, not merely the
    // ones handed in. The box of 0.25 by 0.05 was never set on w.
    const VEWatermarkSettings back = rect.at(0).at(0).value<VEWatermarkSettings>();
    QCOMPARE(rect.at(0).at(1).toInt(), 0);
    QCOMPARE(back.text.boxWidth, 0.25);
    QCOMPARE(back.text.boxHeight, 0.05);
    QCOMPARE(back.text.posX, 0.1);
    // The layer has text but no image, so the image box reads 0.
    QCOMPARE(back.image.boxWidth, 0.0);
    VEWatermarkSettings current;
    int index = -1;
    o.manager.getCurrentWatermarkSettings(current, index);
    QCOMPARE(index, 0);
    QCOMPARE(current.text.boxWidth, 0.25);

    // The manager's own layer handed back is not pushed again.
    RecordingPlayer::clear();
    VEWatermarkSettings own;
    o.manager.getCurrentWatermarkSettings(own, index);
    o.manager.setCurrentWatermarkSettings(own, 0, true); // a copy: pushed
    QVERIFY(!o.calls().isEmpty());

    // The geometry form reads sizes only.
    RecordingPlayer::clear();
    VEWatermarkSettings moved = w;
    moved.text.posX = 0.3;
    o.manager.setCurrentWatermarkSettingsNotSource(moved, 0, true);
    QVERIFY(!RecordingPlayer::lines().join(' ').contains("GetWatermarkTextPosX"));
    // The player would still answer 0.1 for the position. A move must keep the caller's 0.3, or a
    // dragged text would jump back.
    QCOMPARE(rect.last().at(0).value<VEWatermarkSettings>().text.posX, 0.3);
}

void TestBQPlayerManagerPushes::emptyWatermarkReadsZero()
{
    Opened o;
    // The answers are not 0 on purpose: if the manager asked the player about an empty layer, 0.25
    // or 0.5 would show up in place of 0.
    RecordingPlayer::setAnswer("Player_GetWatermarkTextWidth", 0.25);
    RecordingPlayer::setAnswer("Player_GetWatermarkImageWidth", 0.5);
    VEWatermarkSettings w;
    // Old box sizes in the input have to be overwritten as well, not passed through.
    w.text.boxWidth = 0.7;
    w.image.boxWidth = 0.7;
    QSignalSpy rect(&o.manager, &BQPlayerManager::emitWatermarkRectChange);
    o.manager.setCurrentWatermarkSettings(w, 0, true);
    const VEWatermarkSettings back = rect.at(0).at(0).value<VEWatermarkSettings>();
    QCOMPARE(back.text.boxWidth, 0.0);
    QCOMPARE(back.image.boxWidth, 0.0);
    QVERIFY(!RecordingPlayer::lines().join(' ').contains("GetWatermark"));
}

// A layer the last picture did not draw reads back no box: the user's place
// stays, instead of the origin the player reports for it.
void TestBQPlayerManagerPushes::unmeasuredWatermarkKeepsItsPlace()
{
    Opened o;
    // A box of 0 by 0 is the sign that nothing was measured. The positions answer 0 too, so a kept
    // 0.05 or 0.8 below can only be the caller's value.
    RecordingPlayer::setAnswer("Player_GetWatermarkTextWidth", 0.0);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextHeight", 0.0);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextPosX", 0.0);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextPosY", 0.0);
    RecordingPlayer::setAnswer("Player_GetWatermarkImageWidth", 0.0);
    RecordingPlayer::setAnswer("Player_GetWatermarkImageHeight", 0.0);
    VEWatermarkSettings w = textLayer("Hello");
    w.text.posX = 0.05;
    w.text.posY = 0.8;
    w.image.image = "/media/logo.png";
    w.image.posX = 0.6;
    w.image.posY = 0.7;
    QSignalSpy rect(&o.manager, &BQPlayerManager::emitWatermarkRectChange);
    o.manager.setCurrentWatermarkSettings(w, 0, true);
    const VEWatermarkSettings back = rect.at(0).at(0).value<VEWatermarkSettings>();
    QCOMPARE(back.text.posX, 0.05);
    QCOMPARE(back.text.posY, 0.8);
    QCOMPARE(back.image.posX, 0.6);
    QCOMPARE(back.image.posY, 0.7);
    QCOMPARE(back.text.boxWidth, 0.0);
}

void TestBQPlayerManagerPushes::watermarkIndexBelowZeroDoesNothing()
{
    Opened o;
    QSignalSpy rect(&o.manager, &BQPlayerManager::emitWatermarkRectChange);
    o.manager.setCurrentWatermarkSettings(textLayer("Hello"), -1, true);
    o.manager.setCurrentWatermarkSettingsNotSource(textLayer("Hello"), -1, true);
    QCOMPARE(rect.count(), 0);
    QCOMPARE(o.calls(), QStringList());
    VEWatermarkSettings current;
    // Starts at 5 so that the -1 below proves getCurrentWatermarkSettings wrote the index itself.
    int index = 5;
    o.manager.getCurrentWatermarkSettings(current, index);
    QCOMPARE(index, -1);
    QVERIFY(current.text.text.empty());
}

void TestBQPlayerManagerPushes::watermarkList()
{
    Opened o;
    // An empty list is no request to remove layers: not even the maximum count is sent.
    o.manager.setWatermarkSettingsList({});
    QCOMPARE(o.calls(), QStringList());
    o.manager.setWatermarkSettingsList({textLayer("A"), textLayer("B")});
    const QStringList calls = o.calls();
    // The count has to come before the layers so that there is room for them, and it is the list's
    // length, 2, replacing the 3 given at the open.
    QCOMPARE(calls.first(), QStringLiteral("Player_SetVideoWatermarkMaxCount(2)"));
    // All layers share one batch, unlike in setEditConfig, where each has its own. The picture is
    // shown once, after everything has been sent.
    QCOMPARE(calls.count("Player_BeginSettings"), 1);
    QVERIFY(calls.indexOf("Player_SetWatermarkIndex(0)") < calls.indexOf("Player_SetWatermarkText(\"A\")"));
    QVERIFY(calls.indexOf("Player_SetWatermarkIndex(1)") < calls.indexOf("Player_SetWatermarkText(\"B\")"));
    QCOMPARE(calls.last(), QStringLiteral("Player_ShowVideoFrame"));
}

void TestBQPlayerManagerPushes::subtitleLook()
{
    Opened o;
    VESubtitleSettings s;
    s.font = "@Noto Sans";
    s.delay = -500000;
    o.manager.setSubtitleSettings(s);
    QStringList names;
    // Reduces "Player_SetSubtlAlpha(200)" to "Alpha": cut at the bracket, then drop the 15
    // characters of the common prefix. A call with another prefix would leave a remainder that
    // matches no expected name.
    for (const QString& line : o.calls())
        names << line.section('(', 0, 0).mid(int(strlen("Player_SetSubtl")));
    const QStringList expected{"Alpha",         "Delay",           "TextBold",         "TextFont",
                               "TextSize",      "TextItalic",      "TextOutlineColor", "TextOutlineSize",
                               "Scale",         "TextShadowColor", "TextShadowOffset", "TextColor",
                               "TextStrikeout", "TextUnderline",   "TextMarginH",      "TextMarginV",
                               "TextAlign",     "TextSpacingH",    "TextSpacingV"};
    QCOMPARE(names, expected);
    QVERIFY(o.calls().contains("Player_SetSubtlTextFont(\"Noto Sans\")"));
    // The delay is signed and must get through below zero.
    QVERIFY(o.calls().contains("Player_SetSubtlDelay(-500000)"));
    s.font.clear();
    RecordingPlayer::clear();
    o.manager.setSubtitleSettings(s);
    // A cleared font is sent as an empty string, not as null, unlike the file paths of a
    // watermark.
    QVERIFY(o.calls().contains("Player_SetSubtlTextFont(\"\")"));
}

void TestBQPlayerManagerPushes::programChoice_data()
{
    QTest::addColumn<int>("audioType");
    QTest::addColumn<int>("subtlType");
    QTest::addColumn<QStringList>("expected");
    // An audio type of -1 overrules the stored index 2 and sends -1. For subtitles, "none" has to
    // switch off all three sources: the file, the captions and the stream.
    QTest::newRow("no audio, no subtitle") << -1 << -1
                                           << QStringList{"Player_SetAudioIndex(-1)", "Player_SetSubtlFile(null)",
                                                          "Player_EnableClosedCaption(0)", "Player_SetSubtlIndex(-1)"};
    QTest::newRow("captions") << 0 << -2
                              << QStringList{"Player_SetAudioIndex(2)", "Player_SetSubtlFile(null)",
                                             "Player_EnableClosedCaption(1)"};
    // Captions go off before the file is set. With -3, the stream index of 1 is ignored.
    QTest::newRow("side file") << 0 << -3
                               << QStringList{"Player_SetAudioIndex(2)", "Player_EnableClosedCaption(0)",
                                              "Player_SetSubtlFile(\"/subs/a.srt\")"};
    QTest::newRow("a stream") << 0 << 0
                              << QStringList{"Player_SetAudioIndex(2)", "Player_SetSubtlFile(null)",
                                             "Player_EnableClosedCaption(0)", "Player_SetSubtlIndex(1)"};
}

void TestBQPlayerManagerPushes::programChoice()
{
    QFETCH(int, audioType);
    QFETCH(int, subtlType);
    QFETCH(QStringList, expected);
    Opened o;
    VEProgramValueInfo info;
    info.audioType = audioType;
    // The indexes 2 and 1 differ from every type in the table, so the number in the expected call
    // shows which field it was taken from.
    info.audioIndex = 2;
    info.subtlIndex = 1;
    info.subtlType = subtlType;
    info.subtitleFile = "/subs/a.srt";
    o.manager.setProgramValueInfo(info);
    QCOMPARE(o.calls("Player_"), expected);
}

void TestBQPlayerManagerPushes::subtitleSourceChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("expected");
    // Two embedded streams.
    QTest::newRow("none") << 0
                          << QStringList{"Player_SetAudioIndex(0)", "Player_EnableClosedCaption(0)",
                                         "Player_SetSubtlFile(null)", "Player_SetSubtlIndex(-1)"};
    // The choice counts from 1 and 0 means none, so the stream index sent is choice - 1: 2 becomes
    // 1.
    QTest::newRow("second stream") << 2
                                   << QStringList{"Player_SetAudioIndex(0)", "Player_EnableClosedCaption(0)",
                                                  "Player_SetSubtlFile(null)", "Player_SetSubtlIndex(1)"};
    QTest::newRow("count + 1: captions") << 3
                                         << QStringList{"Player_SetAudioIndex(0)", "Player_SetSubtlFile(null)",
                                                        "Player_EnableClosedCaption(1)"};
    // With two streams the choices are 0 for none, 1 and 2 for the streams, 3 for captions and 4
    // for the file. The last two move when the stream count changes.
    QTest::newRow("side file") << 4
                               << QStringList{"Player_SetAudioIndex(0)", "Player_EnableClosedCaption(0)",
                                              "Player_SetSubtlFile(\"/subs/b.ass\")"};
}

void TestBQPlayerManagerPushes::subtitleSourceChoice()
{
    QFETCH(int, choice);
    QFETCH(QStringList, expected);
    Opened o;
    // The meaning of a choice depends on this count, so it is answered before the settings go in.
    RecordingPlayer::setAnswer("Info_GetSubtlCount", 2);
    VESubtitleValue_Info info;
    info.subtitleChoice = choice;
    info.file = "/subs/b.ass";
    o.manager.setSubtitleValueInfo(info);
    QCOMPARE(o.calls("Player_"), expected);
    if (choice == 3)
        QVERIFY(RecordingPlayer::lines("Info_").contains("Info_EnableClosedCaption(1)"));

    // A refused audio index changes nothing.
    RecordingPlayer::clear();
    // The info handle is asked first and the player is touched only when it accepts. That way a
    // refused track leaves the running playback as it was.
    RecordingPlayer::setAnswer("Info_SetAudioIndex", 0);
    o.manager.setSubtitleValueInfo(info);
    QCOMPARE(o.calls("Player_"), QStringList());
}

void TestBQPlayerManagerPushes::windowSwapUnregistersFirst()
{
    Opened o;
    QMediaElementWindow a, b;
    o.manager.setMediaPreviewWindow(&a);
    o.manager.setMediaPreviewWindow(&b);
    o.manager.setMediaOriginalWindow(&a);
    const QStringList handles = o.calls("Player_Set");
    QStringList frameCalls;
    for (const QString& l : handles)
        if (l.contains("FrameHandle"))
            frameCalls << l;
    // Null is registered before every new callback, even the first time, so the player never calls
    // into a window that has just been replaced. The two kinds of handle are swapped
    // independently.
    QCOMPARE(
        frameCalls,
        (QStringList{"Player_SetVideoFrameHandle(null,null)", "Player_SetVideoFrameHandle(cb,ptr)",
                     "Player_SetVideoFrameHandle(null,null)", "Player_SetVideoFrameHandle(cb,ptr)",
                     "Player_SetOriginalVideoFrameHandle(null,null)", "Player_SetOriginalVideoFrameHandle(cb,ptr)"}));
}

void TestBQPlayerManagerPushes::nullPreviewWindowSkipsResize()
{
    Opened o(1280, 720);
    QMediaElementWindow original;
    original.resize(640, 360);
    o.manager.setMediaOriginalWindow(&original);
    RecordingPlayer::clear();
    o.manager.setMediaPreviewWindow(nullptr);
    // Setting no window has to end the old callback and must not register a new one.
    QCOMPARE(o.calls("Player_SetVideoFrameHandle"), QStringList{"Player_SetVideoFrameHandle(null,null)"});
    // The 1280x720 output has the shape of the 640x360 window, so the original still fills it
    // completely.
    QCOMPARE(original.getVideoElementRect().size(), QSize(640, 360));
    o.manager.resizeVideoWindow(); // must not reach the missing preview window
}

void TestBQPlayerManagerPushes::destructorUnregistersFirst()
{
    {
        Opened o;
        QMediaElementWindow a;
        o.manager.setMediaPreviewWindow(&a);
        o.manager.setMediaOriginalWindow(&a);
        // Cleared just before the closing brace, so what follows is recorded by the destructor of
        // o alone.
        RecordingPlayer::clear();
    }
    const QStringList calls = RecordingPlayer::lines("Player_");
    QVERIFY(calls.size() >= 3);
    // Both callbacks go before any other player call, because a picture arriving during the
    // teardown would otherwise reach a manager that is partly gone.
    QCOMPARE(calls.at(0), QStringLiteral("Player_SetVideoFrameHandle(null,null)"));
    QCOMPARE(calls.at(1), QStringLiteral("Player_SetOriginalVideoFrameHandle(null,null)"));
    // Greater than 1 also covers a missing release, for which indexOf gives -1.
    QVERIFY(calls.indexOf("Player_Release") > 1);
}

void TestBQPlayerManagerPushes::frameStepsAtBounds_data()
{
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("isSeek");
    QTest::addColumn<float>("pos");
    QTest::addColumn<QStringList>("expected");
    // Trim 2 s to 6 s: 0 is the trim start, 1 the trim end.
    QTest::newRow("previous at start") << true << false << 0.0f << QStringList{};
    // At a bound there is no picture to step to. With a seek, the bound itself is shown and
    // refreshed; without one, nothing is sent.
    QTest::newRow("previous at start, seek")
        << true << true << 0.0f << QStringList{"Player_Seek(2000000)", "Player_UpdateVideoFrame"};
    QTest::newRow("previous inside") << true << false << 0.5f << QStringList{"Player_FrameStep(-1)"};
    QTest::newRow("next at end") << false << false << 1.0f << QStringList{};
    QTest::newRow("next at end, seek") << false << true << 1.0f
                                       << QStringList{"Player_Seek(6000000)", "Player_UpdateVideoFrame"};
    // The position is a fraction of the trimmed range: 2 s + 0.25 x (6 - 2) s = 3 s. The seek
    // comes first, and the step starts from there.
    QTest::newRow("next inside, seek") << false << true << 0.25f
                                       << QStringList{"Player_Seek(3000000)", "Player_FrameStep(1)"};
}

void TestBQPlayerManagerPushes::frameStepsAtBounds()
{
    QFETCH(bool, previous);
    QFETCH(bool, isSeek);
    QFETCH(float, pos);
    QFETCH(QStringList, expected);
    Opened o;
    o.manager.setTrimTime(2000000, 6000000);
    RecordingPlayer::clear();
    // The reports follow the picture's time, not the pos argument: (3 - 2) / (6 - 2) gives 25 in
    // every row.
    RecordingPlayer::setAnswer("Player_GetVideoTime", 3000000);
    QSignalSpy percent(&o.manager, &BQPlayerManager::emitStartEndProgressValue);
    QSignalSpy time(&o.manager, &BQPlayerManager::emitPlayTime2);
    if (previous)
        o.manager.onPreviousStep(isSeek, pos);
    else
        o.manager.onNextStep(isSeek, pos);
    QStringList steps;
    for (const QString& l : o.calls())
        if (l.startsWith("Player_Seek") || l.startsWith("Player_FrameStep") || l.startsWith("Player_UpdateVideoFrame"))
            steps << l;
    QCOMPARE(steps, expected);
    // Sent once even in the rows where no step happens, so the slider is always set right after a
    // click.
    QCOMPARE(percent.count(), 1);
    // A percentage from 0 to 100, while the pos passed in runs from 0 to 1.
    QCOMPARE(percent.at(0).at(0).toFloat(), 25.0f);
    QCOMPARE(time.at(0).at(0).toString(), QStringLiteral("00:00:01.000 / 00:00:04.000"));
}

void TestBQPlayerManagerPushes::captureWritesTheBmpPicture()
{
    // A 4x2 24-bit BMP, red on top, blue below.
    QImage source(4, 2, QImage::Format_RGB32);
    source.fill(Qt::red);
    for (int x = 0; x < 4; ++x)
        source.setPixel(x, 1, qRgb(0, 0, 255));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&buffer, "BMP"));
    QByteArray held = bmp + QByteArray(64, '\x7f'); // the length field, not the buffer, bounds the read
    Opened o;
    // The recorder gets a bare pointer into held, so held has to stay alive and unchanged until
    // the capture is done.
    RecordingPlayer::setPointerAnswer("Player_CaptureVideoImage", held.data());
    QTemporaryDir dir;
    const QString path = dir.filePath("shot.png");
    QVERIFY(o.manager.captureImage(path, QStringLiteral("PNG")));
    // The picture belongs to the player and is handed back through its own free call, exactly once
    // and after the capture.
    QCOMPARE(o.calls(), (QStringList{"Player_CaptureVideoImage(0,0,0)", "Player_FreeVideoImage(ptr)"}));
    QImage saved(path, "png");
    QCOMPARE(saved.size(), QSize(4, 2));
    // Opposite corners in different colours catch two mistakes at once: BMP rows are usually
    // stored from the bottom up, so a flipped picture would swap them, and so would red and blue
    // bytes in the wrong order.
    QCOMPARE(saved.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(saved.pixel(3, 1), qRgb(0, 0, 255));
}

void TestBQPlayerManagerPushes::captureWithoutPicture()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shot.png");
    BQPlayerManager none;
    // No file was ever opened on this manager, so there is no player to ask.
    QVERIFY(!none.captureImage(path, "png"));
    Opened o;
    // No pointer answer is set, so the player has no picture to give. The capture must fail
    // without creating the file and without freeing a null picture.
    QVERIFY(!o.manager.captureImage(path, "png"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!o.calls().join(' ').contains("FreeVideoImage"));
}

void TestBQPlayerManagerPushes::nothingWithoutHandle()
{
    // Player_Create answers 0, so the manager can get no handle. Every public call below has to
    // return quietly instead of passing a null handle on.
    RecordingPlayer::setAnswer("Player_Create", 0);
    BQPlayerManager manager;
    QSignalSpy area(&manager, &BQPlayerManager::emitCropAreaChange);
    QSignalSpy rect(&manager, &BQPlayerManager::emitWatermarkRectChange);
    manager.setCropSettings(VECropSettings());
    manager.setCurrentWatermarkSettings(textLayer("x"), 0, true);
    manager.onPlay();
    manager.onStop();
    manager.updateTime();
    manager.onNextStep(true, 0.5f);
    QCOMPARE(area.count(), 0);
    QCOMPARE(rect.count(), 0);
    QCOMPARE(manager.getDuration(), quint64(0));
    QCOMPARE(manager.getPlaylength(), quint64(0));
    QCOMPARE(manager.getCropMinSize(), QSize(0, 0));
    // Reads the unfiltered lines, so even a harmless query from kNoise would be noticed.
    QCOMPARE(RecordingPlayer::lines("Player_"), QStringList());
}

// Supplies main() with an application object, which the widgets in these tests need before they
// can be created. The moc file is included below because the test class is declared in a source
// file, not in a header.
QTEST_MAIN(TestBQPlayerManagerPushes)
#include "test_BQPlayerManagerPushes.moc"
