// The edit-settings model over a real BQPlayerManager whose player calls are
// recorded (tests/player/RecordingPlayer.cpp).
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "tests/player/RecordingPlayer.h"
#include "editor/QVideoEditingSettings.h"

namespace {

using Setter = std::function<void(QVideoEditingSettings&)>;

// A model wired to a manager that opened a 10 s source.
struct Wired
{
    // Declared before the model because members are destroyed in reverse order: the model, which
    // holds a pointer to the manager, goes first.
    BQPlayerManager manager;
    QVideoEditingSettings model;
    Wired()
    {
        // The recorder is shared by the whole program, so calls and answers left by an earlier
        // test are dropped before this one opens its source.
        RecordingPlayer::reset();
        // Times are in microseconds: 10e6 is the 10 s duration that the expected lengths below are
        // worked out from.
        RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
        RecordingPlayer::setAnswer("Player_IsCompleted", 0);
        manager.setPlayFile(QStringLiteral("/media/in.mp4"), VEEditConfig(), 3);
        model.setPlayerManager(&manager);
        // Opening the file and wiring the model make player calls of their own; they are dropped
        // so that a test sees just what it causes itself.
        RecordingPlayer::clear();
    }
};

// Keeps the calls that change the player and leaves out queries, so that a test can demand an
// empty list even when the code under test reads a duration or a state.
QStringList playerCalls()
{
    QStringList out;
    for (const QString& line : RecordingPlayer::lines("Player_")) {
        // The name is the text before the first bracket, or the whole entry when it has none.
        // "Player_Seek(2000000)" gives "Player_Seek" and stays; a name starting with
        // "Player_GetDuration" is dropped.
        const QString name = line.section('(', 0, 0);
        if (!name.startsWith("Player_Get") && !name.startsWith("Player_Has") && !name.startsWith("Player_Is"))
            out << line;
    }
    return out;
}

// The text ends at 9 s and the image at 8 s, so a mix-up of the two ends would show. Both starts
// keep their default of 0.
VEWatermarkSettings layer(const std::string& text)
{
    VEWatermarkSettings w;
    w.text.text = text;
    w.text.showEnd = 9000000;
    w.image.showEnd = 8000000;
    return w;
}

} // namespace

// Lets QtTest keep a Setter in a data column and QFETCH read it back. It has to stand outside the
// unnamed namespace, since it specialises a Qt template.
Q_DECLARE_METATYPE(Setter)

class TestQVideoEditingSettings : public QObject
{
    Q_OBJECT
private slots:
    void forwards_data();
    void forwards();
    void selfAssignment();
    void wholeConfigOrder();
    void trimTimeHandsTheRange();
    void trimTimeLength_data();
    void trimTimeLength();
    void previewTrimWithoutFlag();
    void previewTrimMovesStarts();
    void previewReportsLand();
    void defaults();
    void equaliserCopies();
    void withoutManager();
};

// Each row holds a change to the model and the player calls it must lead to. Most fields keep
// their defaults, so default values among the marks show that the whole record is sent, not just
// the changed field.
void TestQVideoEditingSettings::forwards_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<QStringList>("marks"); // calls that must appear, in order; empty: none at all

    // The brightness of 9 arrives as the Y offset, and the untouched contrast goes along with its
    // default of 100.
    QTest::newRow("effect") << Setter([](QVideoEditingSettings& m) {
        VEVideoEffectSettings e;
        e.brightness = 9;
        m.setEffectSettings(e);
    }) << QStringList{"Player_SetVideoYOffset(9)", "Player_SetVideoContrast(100)"};
    // Layers are told apart by index: 0 for the user's watermark, 1 for the effect overlay, 2 for
    // the frame overlay. The index has to be sent before the text.
    QTest::newRow("effect overlay") << Setter([](QVideoEditingSettings& m) {
        VEWatermarkSettings w = layer("fx");
        m.setVideoEffectWkSettings(w);
    }) << QStringList{"Player_SetWatermarkIndex(1)", "Player_SetWatermarkText(\"fx\")"};
    QTest::newRow("frame overlay") << Setter([](QVideoEditingSettings& m) {
        VEWatermarkSettings w = layer("frame");
        m.setFrameWkSettings(w);
    }) << QStringList{"Player_SetWatermarkIndex(2)", "Player_SetWatermarkText(\"frame\")"};
    QTest::newRow("crop") << Setter([](QVideoEditingSettings& m) {
        VECropSettings c;
        c.rotation = 90;
        m.setCropSettings(c);
    }) << QStringList{"Player_SetVideoRotate(90)"};
    // With both flags true the text itself is sent and a frame refresh follows. The next row
    // passes both as false and asks for the text position instead.
    QTest::newRow("watermark, source") << Setter([](QVideoEditingSettings& m) {
        VEWatermarkSettings w = layer("Hello");
        m.setWatermarkSettings(w, true, true);
    }) << QStringList{"Player_SetWatermarkIndex(0)", "Player_SetWatermarkText(\"Hello\")", "Player_RefreshVideoFrame"};
    QTest::newRow("watermark, geometry") << Setter([](QVideoEditingSettings& m) {
        VEWatermarkSettings w = layer("Hello");
        m.setWatermarkSettings(w, false, false);
    }) << QStringList{"Player_SetWatermarkIndex(0)", "Player_SetWatermarkTextPosition(0,0)"};
    QTest::newRow("subtitle look") << Setter([](QVideoEditingSettings& m) {
        VESubtitleSettings s;
        s.size = 30;
        m.setSubtitleSettings(s);
    }) << QStringList{"Player_SetSubtlAlpha(255)", "Player_SetSubtlTextSize(30)"};
    // Choosing a subtitle also sends its look again, after the two indexes. The subtitle index was
    // not set, so its default of -1 goes out.
    QTest::newRow("subtitle choice, then look") << Setter([](QVideoEditingSettings& m) {
        VESubtitleValue_Info i;
        i.audioIndex = 1;
        m.setSubtitleInfo(i);
    }) << QStringList{"Player_SetAudioIndex(1)", "Player_SetSubtlIndex(-1)", "Player_SetSubtlAlpha(255)"};
    QTest::newRow("program") << Setter([](QVideoEditingSettings& m) {
        VEProgramValueInfo p;
        p.audioIndex = 2;
        m.setProgramValueInfo(p);
    }) << QStringList{"Player_SetAudioIndex(2)"};
    // The flag decides whether the music file is handed over. The row after this one passes false
    // and looks for the volume, which needs no file to be loaded.
    QTest::newRow("music, source") << Setter([](QVideoEditingSettings& m) {
        VEAudioBackgroundSettings b;
        b.file = "/music/a.mp3";
        m.setAudioBackgroundSettings(b, true);
    }) << QStringList{"Player_SetAudioBackgroundIndex(0)", "Player_SetAudioBackgroundFile(\"/music/a.mp3\")"};
    QTest::newRow("music, geometry") << Setter([](QVideoEditingSettings& m) {
        VEAudioBackgroundSettings b;
        b.file = "/music/a.mp3";
        b.volume = 70;
        m.setAudioBackgroundSettings(b, false);
    }) << QStringList{"Player_SetAudioBackgroundIndex(0)", "Player_SetAudioBackgroundVolume(70)"};
    // Speed and rate go out at their default of 100. An equaliser without bands is sent as two
    // null arrays and a count of 0.
    QTest::newRow("sound") << Setter([](QVideoEditingSettings& m) {
        VEAudioSettings a;
        a.volume = 50;
        m.setAudioSettings(a);
    })
                           << QStringList{"Player_SetAudioVolume(50)", "Player_ChangeSpeed(100)",
                                          "Player_SetAudioRate(100)", "Player_SetAudioEqualize(null,null,0)"};
    // Stores the range in the model without touching the player, whereas setTrimTime() seeks to
    // the start.
    QTest::newRow("trim without seek") << Setter([](QVideoEditingSettings& m) { m.setTrimTimeNoSeekPlayer(1, 2); })
                                       << QStringList{};
    QTest::newRow("tags") << Setter([](QVideoEditingSettings& m) {
        VEAudioTagInfo t;
        m.setAudioTagInfo(t);
    }) << QStringList{};
    // None of these four values has a player call behind it, so together they must leave the list
    // empty.
    QTest::newRow("lists and size") << Setter([](QVideoEditingSettings& m) {
        QList<VESubltItemInfo> items{VESubltItemInfo()};
        m.setSubltItemInfoList(items);
        QList<EVSubtitleTrack> tracks{EVSubtitleTrack()};
        m.setSubtitleTrackList(tracks);
        m.setAudiolist({"a"});
        m.setResolutionSize(320, 240);
    }) << QStringList{};
}

// Each row gets a fresh model and manager, so no row depends on what another one stored.
void TestQVideoEditingSettings::forwards()
{
    QFETCH(Setter, setter);
    QFETCH(QStringList, marks);
    Wired w;
    setter(w.model);
    const QStringList calls = playerCalls();
    // No marks is the strictest case: not a single changing call may appear, while rows with marks
    // allow further calls in between.
    if (marks.isEmpty()) {
        QCOMPARE(calls, QStringList());
        return;
    }
    // Each search starts just behind the previous hit, and the first one at 0. After a hit at 2
    // the next search begins at 3, so order counts and a mark listed twice needs two calls. A
    // missing mark gives -1, which cannot exceed "at".
    int at = -1;
    for (const QString& mark : marks) {
        const int next = calls.indexOf(mark, at + 1);
        QVERIFY2(next > at, qPrintable(mark + " missing in " + calls.join(' ')));
        at = next;
    }
}

// Handing a setter the model's own record back must be noticed by address and do nothing, except
// for crop and watermark.
void TestQVideoEditingSettings::selfAssignment()
{
    Wired w;
    // A reference to the live record, not a copy: the arguments below are the very objects the
    // setters would write to.
    VEEditConfig& stored = w.model.getEditConfig();
    w.model.setEditConfig(stored);
    w.model.setEffectSettings(stored.videoEffect);
    w.model.setVideoEffectWkSettings(stored.effectOverlay);
    w.model.setFrameWkSettings(stored.frameOverlay);
    w.model.setSubtitleSettings(stored.subtitleStyle);
    w.model.setSubtitleInfo(stored.subtitleInfo);
    w.model.setProgramValueInfo(stored.programInfo);
    w.model.setAudioBackgroundSettings(stored.audioBackground, true);
    w.model.setAudioSettings(stored.audio);
    // Covers all nine setters above at once, the flag that asks for the music source included.
    QCOMPARE(playerCalls(), QStringList());

    // Crop and watermark still forward their stored records.
    stored.crop.rotation = 180;
    // The record was changed in place through the reference, so passing it back is how the new
    // rotation of 180 reaches the player.
    w.model.setCropSettings(stored.crop);
    QVERIFY(playerCalls().contains("Player_SetVideoRotate(180)"));
    // Drops the crop calls, so that the check below sees just what the watermark setter sends.
    RecordingPlayer::clear();
    stored.watermark.text.text = "Mine";
    w.model.setWatermarkSettings(stored.watermark, false, true);
    QVERIFY(playerCalls().contains("Player_SetWatermarkText(\"Mine\")"));
}

// Storing a whole configuration also pushes all of it, in a fixed order: seek, crop, sound,
// picture effects, music, the three layers, then subtitles.
void TestQVideoEditingSettings::wholeConfigOrder()
{
    Wired w;
    VEEditConfig config;
    // The trim starts at 3 s while the show times still start at 0. Music and image starts are
    // expected to be pulled to 3000000, the text start is not.
    config.trimStart = 3000000;
    config.trimEnd = 7000000;
    config.watermark = layer("Hello");
    config.effectOverlay.image.image = "/fx.png";
    config.frameOverlay.image.image = "/frame.png";
    config.audioBackground.file = "/music.mp3";
    w.model.setEditConfig(config);
    const QStringList calls = playerCalls();
    // The image show time is listed twice, once behind index 2 and once behind index 1. The search
    // needs a separate call for each, so both overlays must have been sent.
    const QStringList marks{"Player_Seek(3000000)",
                            "Player_SetVideoRotate(0)",
                            "Player_SetAudioEqualize(null,null,0)",
                            "Player_SetAudioVolume(100)",
                            "Player_SetVideoYOffset(0)",
                            "Player_SetAudioBackgroundShowTime(3000000,0)",
                            "Player_SetWatermarkIndex(2)",
                            "Player_SetWatermarkImageShowTime(3000000,0)",
                            "Player_SetWatermarkIndex(1)",
                            "Player_SetWatermarkImageShowTime(3000000,0)",
                            "Player_SetWatermarkIndex(0)",
                            "Player_SetWatermarkText(\"Hello\")",
                            "Player_SetWatermarkTextShowTime(0,9000000)", // text starts are left alone
                            "Player_RefreshVideoFrame",
                            "Player_SetAudioIndex(0)",
                            "Player_SetSubtlAlpha(255)"};
    int at = -1;
    for (const QString& mark : marks) {
        const int next = calls.indexOf(mark, at + 1);
        QVERIFY2(next > at, qPrintable(mark + " out of order in " + calls.join(' ')));
        at = next;
    }
    // The moved starts must be stored in the model as well, not merely sent, or a later push would
    // bring back 0.
    QCOMPARE(w.model.getEditConfig().audioBackground.showStart, quint64(3000000));
    QCOMPARE(w.model.getEditConfig().frameOverlay.image.showStart, quint64(3000000));
    QCOMPARE(w.model.getEditConfig().watermark.image.showStart, quint64(3000000));
    QCOMPARE(w.model.getEditConfig().watermark.text.showStart, quint64(0));
    // The end of the trim appears in none of the marks; it is held by the manager.
    QCOMPARE(w.manager.trimEnd(), quint64(7000000));
}

// The seek to the start is the sole changing call. The end of the range travels to the manager and
// not to the player.
void TestQVideoEditingSettings::trimTimeHandsTheRange()
{
    Wired w;
    w.model.setTrimTime(2000000, 6000000);
    QCOMPARE(w.model.getTrimStartTime(), quint64(2000000));
    QCOMPARE(w.model.getTrimEndTime(), quint64(6000000));
    QCOMPARE(w.manager.trimStart(), quint64(2000000));
    QCOMPARE(w.manager.trimEnd(), quint64(6000000)); // the preview stops at the end
    QCOMPARE(playerCalls(), QStringList{"Player_Seek(2000000)"});
}

void TestQVideoEditingSettings::trimTimeLength_data()
{
    QTest::addColumn<bool>("manager");
    QTest::addColumn<quint64>("start");
    QTest::addColumn<quint64>("end");
    QTest::addColumn<quint64>("length");
    // Both ends are known, so the length is 4 s - 1 s = 3 s and no manager is needed.
    QTest::newRow("range") << false << quint64(1000000) << quint64(4000000) << quint64(3000000);
    // An end of 0 means the end of the source: 10 s - 1 s = 9 s.
    QTest::newRow("to the end") << true << quint64(1000000) << quint64(0) << quint64(9000000);
    // An end of 2 s before a start of 4 s counts as no end at all, which gives 10 s - 4 s = 6 s.
    QTest::newRow("end before start") << true << quint64(4000000) << quint64(2000000) << quint64(6000000);
    // 10 s - 12 s would wrap round in an unsigned value, so the length has to be held at 0.
    QTest::newRow("start past the duration") << true << quint64(12000000) << quint64(0) << quint64(0);
    // Without a manager there is no duration to measure an open end against, and the length is 0.
    QTest::newRow("no manager") << false << quint64(1000000) << quint64(0) << quint64(0);
}

void TestQVideoEditingSettings::trimTimeLength()
{
    QFETCH(bool, manager);
    QFETCH(quint64, start);
    QFETCH(quint64, end);
    QFETCH(quint64, length);
    Wired w;
    // This model is not given a manager. Each row uses one of the two.
    QVideoEditingSettings alone;
    QVideoEditingSettings& model = manager ? w.model : alone;
    model.setTrimTimeNoSeekPlayer(start, end);
    QCOMPARE(model.getTrimTimeLength(), length);
}

void TestQVideoEditingSettings::previewTrimWithoutFlag()
{
    Wired w;
    // A copy is needed here: a reference would follow the change and be compared with itself.
    VEEditConfig before = w.model.getEditConfig();
    // Stands in for a trim made in the preview. The values are compared right after the emit, so
    // the model must take them in before it returns.
    emit w.manager.emitTrimTimeChange(1500000, 4500000);
    const VEEditConfig& after = w.model.getEditConfig();
    QCOMPARE(after.trimStart, quint64(1500000));
    QCOMPARE(after.trimEnd, quint64(4500000));
    QCOMPARE(after.watermark.text.showStart, before.watermark.text.showStart);
    QCOMPARE(after.audioBackground.showStart, before.audioBackground.showStart);
    QCOMPARE(playerCalls(), QStringList());
}

// With the flag set, a trim reported by the preview moves the start of each layer and of the music
// to the new trim start and leaves the ends alone, even those beyond the new trim end of 5 s.
void TestQVideoEditingSettings::previewTrimMovesStarts()
{
    Wired w;
    VEEditConfig& c = w.model.getEditConfig();
    c.watermark = layer("W");
    c.effectOverlay = layer("E");
    c.frameOverlay = layer("F");
    c.audioBackground.showEnd = 7000000;
    w.model.setIsWatermarkAudioStartTime(true);
    w.manager.onTrim(2000000, 5000000); // the preview's own report
    QCOMPARE(c.trimStart, quint64(2000000));
    for (const VEWatermarkSettings* l : {&c.watermark, &c.effectOverlay, &c.frameOverlay}) {
        QCOMPARE(l->text.showStart, quint64(2000000));
        QCOMPARE(l->image.showStart, quint64(2000000));
        QCOMPARE(l->text.showEnd, quint64(9000000));
        QCOMPARE(l->image.showEnd, quint64(8000000));
    }
    QCOMPARE(c.audioBackground.showStart, quint64(2000000));
    QCOMPARE(c.audioBackground.showEnd, quint64(7000000));
    // The bracket in the text search further down matters: without it
    // "Player_SetWatermarkTextShowTime" would match as well.
    const QStringList calls = playerCalls();
    // Reduced to the index calls, the list shows that each layer and the music are pushed exactly
    // once, in this order.
    QStringList order;
    for (const QString& l : calls)
        if (l.startsWith("Player_SetWatermarkIndex") || l.startsWith("Player_SetAudioBackgroundIndex"))
            order << l;
    QCOMPARE(order,
             (QStringList{"Player_SetWatermarkIndex(0)", "Player_SetWatermarkIndex(1)", "Player_SetWatermarkIndex(2)",
                          "Player_SetAudioBackgroundIndex(0)"}));
    // Geometry pushes: the sources are not loaded again.
    QVERIFY(!calls.join(' ').contains("Player_SetWatermarkText("));
    QVERIFY(!calls.join(' ').contains("Player_SetAudioBackgroundFile"));
    QVERIFY(calls.contains("Player_SetWatermarkTextShowTime(2000000,9000000)"));
}

void TestQVideoEditingSettings::previewReportsLand()
{
    Wired w;
    VEWatermarkSettings moved = layer("Moved");
    // The 2 passed along does not steer the report to the frame overlay: it lands in the user's
    // watermark, and the frame overlay's text stays empty.
    emit w.manager.emitWatermarkRectChange(moved, 2);
    QCOMPARE(w.model.getEditConfig().watermark.text.text, std::string("Moved"));
    QVERIFY(w.model.getEditConfig().frameOverlay.text.text.empty());
    VECropSettings crop;
    crop.cropRect.x = 0.25;
    crop.rotation = 270;
    emit w.manager.emitCropAreaChange(crop);
    QCOMPARE(w.model.getEditConfig().crop.cropRect.x, 0.25);
    QCOMPARE(w.model.getEditConfig().crop.rotation, 270);
    // A report from the preview is stored but not sent back to the player.
    QCOMPARE(playerCalls(), QStringList());
}

void TestQVideoEditingSettings::defaults()
{
    QVideoEditingSettings m;
    VEEditConfig& c = m.getEditConfig();
    // Fields are first moved off their defaults, so that a reset that does nothing would fail.
    c.watermark.image.sizeW = 0.5;
    c.effectOverlay.image.mixMode = 7;
    c.frameOverlay.image.mixMode = 7;
    c.videoEffect.saturation = 3;
    c.audio.volume = 10;
    const double f[] = {1, 2, 3};
    c.audio.equalizer.setBands(f, f, 3);
    c.subtitleInfo.index = 4;
    m.setDefaultWatermarkSettings();
    m.setVideoEffectWkSettings();
    m.setFrameWkSettings();
    m.setDefaultEffectSettings();
    m.setDefaultAudioSettings();
    m.setDefaultSubtitleInfo();
    QCOMPARE(c.watermark.image.sizeW, 0.0);
    QCOMPARE(c.watermark.image.sizeH, 0.0);
    // Both overlays default to full size, 1.0, while the user's watermark goes back to 0.0. Their
    // mix modes differ: 1 for the effect overlay, 0 for the frame.
    QCOMPARE(c.effectOverlay.image.sizeW, 1.0);
    QCOMPARE(c.effectOverlay.image.mixMode, 1);
    QCOMPARE(c.frameOverlay.image.sizeH, 1.0);
    QCOMPARE(c.frameOverlay.image.mixMode, 0);
    QCOMPARE(c.videoEffect.saturation, 100);
    QCOMPARE(c.audio.volume, 100);
    QCOMPARE(c.audio.equalizer.count, 0);
    QVERIFY(!c.audio.equalizer.frequencies);
    QCOMPARE(c.subtitleInfo.index, -1);
}

void TestQVideoEditingSettings::equaliserCopies()
{
    Wired w;
    VEAudioSettings a;
    const double freqs[] = {60, 250, 4000};
    const double gains[] = {3, 0, -2};
    a.equalizer.setBands(freqs, gains, 3);
    w.model.setAudioSettings(a);
    // The recorder writes non-null arrays as "ptr", since an address would differ from run to run.
    QVERIFY(playerCalls().contains("Player_SetAudioEqualize(ptr,ptr,3)"));
    // The stored bands are the model's own.
    a.equalizer.gains[0] = 99;
    // Releases the caller's arrays. If the model had kept the pointers rather than the values, the
    // gain read back below could not be relied on to be 3.
    a.equalizer.clear();
    VEAudioSettings back;
    w.model.getAudioSettings(back);
    QCOMPARE(back.equalizer.count, 3);
    QCOMPARE(back.equalizer.gains[0], 3.0);
    // Reading the settings gives the caller arrays of its own, so that the two owners do not
    // release the same memory.
    QVERIFY(back.equalizer.gains != w.model.getEditConfig().audio.equalizer.gains);
    // Pushing the whole configuration again leaves the stored bands intact.
    w.model.setPlayerManagerSettings();
    QCOMPARE(w.model.getEditConfig().audio.equalizer.frequencies[2], 4000.0);
}

void TestQVideoEditingSettings::withoutManager()
{
    // No Wired is built here to empty the recorder, so earlier calls have to go before the last
    // check means anything.
    RecordingPlayer::reset();
    QVideoEditingSettings m;
    m.setPlayerManager(nullptr);
    QVERIFY(!m.getPlayerManager());
    // The setters must still store their values; just the step towards the player is left out.
    VECropSettings c;
    c.rotation = 90;
    m.setCropSettings(c);
    m.setTrimTime(1, 2);
    VEWatermarkSettings wm = layer("x");
    m.setWatermarkSettings(wm, true, true);
    m.setPlayerManagerSettings();
    QCOMPARE(m.getEditConfig().crop.rotation, 90);
    QCOMPARE(m.getTrimEndTime(), quint64(2));
    QCOMPARE(m.getCropMinSize(), QSize(0, 0));
    QCOMPARE(m.getVideoSize(), QSize(0, 0));
    QCOMPARE(m.getDuration(), quint64(0));
    QCOMPARE(m.getPlaylength(), quint64(0));
    // Read without the filter of playerCalls(): without a manager not even a query may reach the
    // player.
    QCOMPARE(RecordingPlayer::lines(), QStringList());
}

// Provides main(). The moc output is included below because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_MAIN(TestQVideoEditingSettings)
#include "test_QVideoEditingSettings.moc"
