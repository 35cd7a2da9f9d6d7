/*
 * Feeds edit settings to BQConfigManager and checks which Config_ calls come out, with which
 * arguments and in which order. The calls land in RecordingConfig, a process-wide list, which
 * init() empties before each test and each data row. One test pins the complete list for a default
 * config; the table rows change a few settings and compare only the calls whose names they choose.
 * The last test passes a null handle and expects no call at all.
 */
#include <QtTest>

#include <cstring>

#include "tests/core/RecordingConfig.h"
#include "core/BQConfigManager.h"

Q_DECLARE_METATYPE(VEEditConfig*)

namespace {

// Copies the four characters into the integer in memory order, so the value depends on the byte
// order of the machine: "subr" is 0x72627573 on a little-endian one. The code must have at least
// four characters, which is why "  CC" is padded with blanks.
int32_t fourcc(const char* code)
{
    int32_t v = 0;
    memcpy(&v, code, 4);
    return v;
}

// Builds a track with just the three fields the rows vary; the others keep their defaults. A kind
// other than 0 is used to show that such a track stays out of the track mask.
EVSubtitleTrack subtitle(bool selected, const char* code, int kind = 0)
{
    EVSubtitleTrack t;
    t.bSelected = selected;
    t.track.sourceKind = kind;
    t.track.codecCode = fourcc(code);
    return t;
}

EVAudioTrack audioTrack(bool selected)
{
    EVAudioTrack t;
    t.bSelected = selected;
    return t;
}

// Filters the recorded calls by the start of their text. The result keeps the order of the calls,
// not that of the prefixes, so the rows check order too. A short prefix catches a whole family:
// "Config_SetAudioBackground" matches the index, file, loop and volume calls alike.
QStringList callsMatching(const QStringList& prefixes)
{
    QStringList result;
    for (const QString& line : RecordingConfig::lines()) {
        for (const QString& p : prefixes) {
            if (line.startsWith(p)) {
                result << line;
                // Without the break, a line that fits two prefixes would be listed twice.
                break;
            }
        }
    }
    return result;
}

// Each group holds the calls that compete to express one choice. A row that filters by the group
// thus also proves absence: a call of the group that is recorded but not expected fails the row.
const QStringList kSubtitleChoice = {"Config_SetSubtlIndex",     "Config_SetSubtlTrackString",
                                     "Config_SetSubtlTrackMask", "Config_SetSubtlCodec",
                                     "Config_SetSubtlFile",      "Config_EnableClosedCaption"};
const QStringList kAudioChoice = {"Config_SetAudioIndex", "Config_SetAudioTrackMask", "Config_SetAudioTrackString"};
// Config_SetVideoAspectRatio can occur twice in one run, so the order within this group matters.
const QStringList kGeometry = {"Config_SetVideoAspectRatio", "Config_SetVideoRotate", "Config_SetVideoMirror",
                               "Config_SetVideoPadAndColor", "Config_SetVideoCrop"};

} // namespace

class TestBQConfigManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before each data row as well. Without the clearing, calls of earlier
    // rows would show up in the next comparison.
    void init() { RecordingConfig::clear(); }
    void resetRecord();
    void sections_data();
    void sections();
    void nullHandleSetsNothing();
};

// Pins the full call sequence for untouched settings. A new, dropped or moved call in
// setEditConfig fails here, even if no row of sections() looks at it.
void TestBQConfigManager::resetRecord()
{
    VEEditConfig config;
    BQConfigManager::setEditConfig(RecordingConfig::handle(), config);
    // Colours are recorded as unsigned decimals, so 4278190080 is 0xFF000000 and 2147483648 is
    // 0x80000000. The three watermark slots and the background music slot are selected by index,
    // but nothing follows for them because the default config has no image, text or file.
    const QStringList expected = {
        "Config_SetVideoYOffset(0)",
        "Config_SetVideoSaturation(100)",
        "Config_SetVideoContrast(100)",
        "Config_SetVideoHue(0)",
        "Config_SetProgrIndex(0)",
        // No track ticked: the index stays unset, so the main track is kept
        // (-1 would mean no sound at all).
        "Config_SetSubtlIndex(-1)",
        "Config_SetSubtlAlpha(255)",
        "Config_SetSubtlScale(100,100)",
        "Config_SetSubtlDelay(0)",
        "Config_SetSubtlTextFont(\"\")",
        "Config_SetSubtlTextBold(0)",
        "Config_SetSubtlTextItalic(0)",
        "Config_SetSubtlTextUnderline(0)",
        "Config_SetSubtlTextStrikeout(0)",
        "Config_SetSubtlTextSize(18)",
        "Config_SetSubtlTextColor(4294967295)",
        "Config_SetSubtlTextShadowColor(2147483648)",
        "Config_SetSubtlTextOutlineColor(4278190080)",
        "Config_SetSubtlTextShadowOffset(0.5)",
        "Config_SetSubtlTextOutlineSize(1)",
        "Config_SetSubtlTextMarginH(0.05)",
        "Config_SetSubtlTextMarginV(0.05)",
        "Config_SetSubtlTextAlign(0)",
        "Config_SetSubtlTextSpacingH(0)",
        "Config_SetSubtlTextSpacingV(0)",
        "Config_SetVideoWatermarkMaxCount(3)",
        "Config_SetWatermarkIndex(0)",
        "Config_SetWatermarkIndex(1)",
        "Config_SetWatermarkIndex(2)",
        "Config_SetAudioBackgroundIndex(0)",
        "Config_SetVideoAspectRatio(0,0)",
        "Config_SetVideoRotate(0)",
        "Config_SetVideoMirror(0)",
        "Config_SetVideoPadAndColor(1,4278190080)",
        "Config_SetVideoCrop(0,0,1,1)",
        "Config_SetAudioVolume(100)",
        "Config_SetAudioRate(100)",
        "Config_ChangeSpeed(100)",
        "Config_SetAudioEqualize(null,null,0)",
    };
    QCOMPARE(RecordingConfig::lines(), expected);
    // The recorded text doesn't show the handle, so a call made on a wrong one would pass the
    // comparison above. The call's name is printed on failure.
    for (const RecordingConfig::Call& c : RecordingConfig::calls())
        QVERIFY2(c.onHandle, qPrintable(c.name));
}

// Each row holds a config, the call name prefixes to look at and the calls expected for them. The
// blocks give every row its own fresh config, so no setting leaks into the next one.
void TestBQConfigManager::sections_data()
{
    // The config is stored by value, so a row outlives the local variable it was made from.
    QTest::addColumn<VEEditConfig>("config");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    {
        // The MOV text codec wins whatever the selected track's codec is.
        VEEditConfig c;
        // With m_bLossless set, the ticked tracks are passed on as a mask beside the index;
        // without it, the rows further down expect the index alone.
        c.m_bLossless = 1;
        c.m_fileFormat = "mov";
        c.programInfo.subtlType = 0;
        // The index is the first ticked track, here 1. The mask has one bit per track: tracks 1, 2
        // and 3 are ticked, but the closed captions and the track of kind 1 are left out, so only
        // track 2 remains and 1 << 2 gives 4.
        c.subtitleTracks << subtitle(false, "subr") << subtitle(true, "  CC") << subtitle(true, "subr")
                         << subtitle(true, "subr", 1);
        QTest::newRow("lossless mov, closed captions selected")
            << c << kSubtitleChoice
            << QStringList{"Config_SetSubtlIndex(1)", "Config_SetSubtlTrackString(\"\")", "Config_SetSubtlTrackMask(4)",
                           "Config_SetSubtlCodec(94213)"};
    }
    {
        // Same choice of tracks as above but for the one of kind 1, so index and mask agree with
        // that row and only the codec changes with the container.
        VEEditConfig c;
        c.m_bLossless = 1;
        c.m_fileFormat = "matroska";
        c.programInfo.subtlType = 0;
        c.subtitleTracks << subtitle(false, "subr") << subtitle(true, "  CC") << subtitle(true, "subr");
        QTest::newRow("lossless mkv, closed captions first selected")
            << c << kSubtitleChoice
            << QStringList{"Config_SetSubtlIndex(1)", "Config_SetSubtlTrackString(\"\")", "Config_SetSubtlTrackMask(4)",
                           "Config_SetSubtlCodec(94210)"};
    }
    {
        VEEditConfig c;
        c.m_bLossless = 1;
        c.m_fileFormat = "MOV"; // compared exactly
        // The 3 isn't used as the track index: the first ticked track is 0, and that is what gets
        // set. Both tracks are text, so the mask is 1 + 2 = 3, and no codec call is expected.
        c.programInfo.subtlType = 3;
        c.subtitleTracks << subtitle(true, "subr") << subtitle(true, "subr");
        QTest::newRow("lossless, text tracks only")
            << c << kSubtitleChoice
            << QStringList{"Config_SetSubtlIndex(0)", "Config_SetSubtlTrackString(\"\")",
                           "Config_SetSubtlTrackMask(3)"};
    }
    {
        // When encoding, one track is enough: only the index is set, with no mask, string or
        // codec.
        VEEditConfig c;
        c.programInfo.subtlType = 0;
        c.subtitleTracks << subtitle(false, "subr") << subtitle(true, "  CC");
        QTest::newRow("encoding, a track selected") << c << kSubtitleChoice << QStringList{"Config_SetSubtlIndex(1)"};
    }
    {
        // Unlike audio, subtitles with no ticked track get an explicit -1.
        VEEditConfig c;
        c.programInfo.subtlType = 0;
        c.subtitleTracks << subtitle(false, "subr");
        QTest::newRow("encoding, nothing selected") << c << kSubtitleChoice << QStringList{"Config_SetSubtlIndex(-1)"};
    }
    {
        VEEditConfig c;
        c.m_bLossless = 1;
        c.m_fileFormat = "mov";
        // With -3 the side file replaces the embedded tracks. Although a track is ticked and the
        // output is a lossless mov, no index, mask or codec call may appear. The blank in the path
        // must arrive unchanged.
        c.programInfo.subtlType = -3;
        c.programInfo.subtitleFile = "/media/a b.srt";
        c.subtitleTracks << subtitle(true, "subr");
        QTest::newRow("side file only") << c << kSubtitleChoice
                                        << QStringList{"Config_SetSubtlFile(\"/media/a b.srt\")"};
    }
    {
        VEEditConfig c;
        // With -2 the closed caption switch is the only call of the group, so not even an index is
        // set.
        c.programInfo.subtlType = -2;
        QTest::newRow("closed captions") << c << kSubtitleChoice << QStringList{"Config_EnableClosedCaption(1)"};
    }
    {
        VEEditConfig c;
        // The explicit -1 wins over the ticked track.
        c.programInfo.audioType = -1;
        c.audioTracks << audioTrack(true);
        QTest::newRow("no audio chosen") << c << kAudioChoice << QStringList{"Config_SetAudioIndex(-1)"};
    }
    {
        VEEditConfig c;
        // Two tracks are ticked, but encoding takes only the first of them, track 1.
        c.audioTracks << audioTrack(false) << audioTrack(true) << audioTrack(true);
        QTest::newRow("encoding, first selected audio") << c << kAudioChoice << QStringList{"Config_SetAudioIndex(1)"};
    }
    {
        // Tracks listed, none ticked: the main track, not silence.
        VEEditConfig c;
        c.audioTracks << audioTrack(false) << audioTrack(false);
        // The empty list is the point of the row: it demands that none of the audio choice calls
        // is made, since an index of -1 would mute the output.
        QTest::newRow("encoding, no audio ticked") << c << kAudioChoice << QStringList{};
    }
    {
        VEEditConfig c;
        c.m_bLossless = 1;
        // Tracks 0 and 2 are ticked, so the mask is 1 + 4 = 5 and the index is the first of them,
        // 0.
        c.audioTracks << audioTrack(true) << audioTrack(false) << audioTrack(true);
        QTest::newRow("lossless audio mask") << c << kAudioChoice
                                             << QStringList{"Config_SetAudioIndex(0)", "Config_SetAudioTrackMask(5)",
                                                            "Config_SetAudioTrackString(\"\")"};
    }
    {
        VEEditConfig c;
        // In this mode the pair turns with the picture: 16:9 at 90 degrees is sent as 9,16.
        // Padding is sent as off, while the default config sends it as on, and the crop rectangle
        // goes through unchanged.
        c.crop.aspectMode = 2;
        c.crop.aspectWidth = 16;
        c.crop.aspectHeight = 9;
        c.crop.rotation = 90;
        c.crop.cropRect = {0.25, 0, 0.5, 1};
        QTest::newRow("full screen quarter turn")
            << c << kGeometry
            << QStringList{"Config_SetVideoAspectRatio(9,16)", "Config_SetVideoRotate(90)", "Config_SetVideoMirror(0)",
                           "Config_SetVideoPadAndColor(0,4278190080)", "Config_SetVideoCrop(0.25,0,0.5,1)"};
    }
    {
        VEEditConfig c;
        // The counterpart of the row above: mode 3 sends 16,9 despite the same 90 degrees and
        // leaves padding on. The colour 0xFF00FF00 shows up as 4278255360.
        c.crop.aspectMode = 3;
        c.crop.aspectWidth = 16;
        c.crop.aspectHeight = 9;
        c.crop.rotation = 90;
        c.crop.mirror = 1;
        c.crop.padColour = 0xFF00FF00;
        QTest::newRow("16:9 keeps its pair on a quarter turn")
            << c << kGeometry
            << QStringList{"Config_SetVideoAspectRatio(16,9)", "Config_SetVideoRotate(90)", "Config_SetVideoMirror(1)",
                           "Config_SetVideoPadAndColor(1,4278255360)", "Config_SetVideoCrop(0,0,1,1)"};
    }
    {
        VEEditConfig c;
        // Pan and scan sends a second aspect ratio after rotation and mirror, which takes the
        // place of the first 0,0. It is the output size, swapped for the 270 degree turn: 1280x720
        // becomes 720,1280. The pan and scan rectangle is sent in place of the crop rectangle, and
        // padding is off.
        c.crop.cropMode = 1;
        c.crop.rotation = 270;
        c.crop.panScanRect = {0.125, 0, 0.75, 1};
        c.outputWidth = 1280;
        c.outputHeight = 720;
        QTest::newRow("pan and scan") << c << kGeometry
                                      << QStringList{"Config_SetVideoAspectRatio(0,0)",
                                                     "Config_SetVideoRotate(270)",
                                                     "Config_SetVideoMirror(0)",
                                                     "Config_SetVideoAspectRatio(720,1280)",
                                                     "Config_SetVideoPadAndColor(0,4278190080)",
                                                     "Config_SetVideoCrop(0.125,0,0.75,1)"};
    }
    {
        VEEditConfig c;
        c.crop.cropMode = 1;
        // Switching padding off also disables pan and scan. The second aspect ratio is gone, and
        // the crop call carries the default cropRect 0,0,1,1 instead of the 0.125 and 0.75 set
        // below.
        c.crop.padEnabled = 0;
        c.crop.panScanRect = {0.125, 0, 0.75, 1};
        QTest::newRow("pan and scan without padding uses the crop")
            << c << kGeometry
            << QStringList{"Config_SetVideoAspectRatio(0,0)", "Config_SetVideoRotate(0)", "Config_SetVideoMirror(0)",
                           "Config_SetVideoPadAndColor(0,4278190080)", "Config_SetVideoCrop(0,0,1,1)"};
    }
    {
        VEEditConfig c;
        // A reference, so the assignments below change the config that is put into the row.
        VEWatermarkSettings& w = c.frameOverlay;
        w.image.image = "/res/frame.png";
        w.image.posX = 0.5;
        w.image.scaleX = 50;
        w.image.alpha = 128;
        w.image.showStart = 7; // show and split times stay with the player
        w.text.text = "Hi";
        // The leading @ must be gone when the font name reaches the call.
        w.text.font = "@Noto Sans";
        w.text.colour = 0xFFFF0000;
        w.text.topmost = 0;
        // The frame overlay uses the last slot: the image and text calls come after index 2 and
        // therefore belong to it, while slots 0 and 1 are selected and left empty. The names are
        // prefixes, so any further image or text call would fail the row.
        QTest::newRow("frame overlay with image and text")
            << c << QStringList{"Config_SetWatermarkIndex", "Config_SetWatermarkImage", "Config_SetWatermarkText"}
            << QStringList{"Config_SetWatermarkIndex(0)",
                           "Config_SetWatermarkIndex(1)",
                           "Config_SetWatermarkIndex(2)",
                           "Config_SetWatermarkImageFile(\"/res/frame.png\")",
                           "Config_SetWatermarkImageMaskFile(\"\")",
                           "Config_SetWatermarkImageMirror(0)",
                           "Config_SetWatermarkImagePosition(0.5,0)",
                           "Config_SetWatermarkImageScale(50,100)",
                           "Config_SetWatermarkImageAngle(0)",
                           "Config_SetWatermarkImageAlpha(128)",
                           "Config_SetWatermarkImageMixMode(0)",
                           "Config_SetWatermarkImageSize(1,1)",
                           "Config_SetWatermarkImageLoop(1)",
                           "Config_SetWatermarkImageCrop(0,0,1,1)",
                           "Config_SetWatermarkText(\"Hi\")",
                           "Config_SetWatermarkTextAlpha(255)",
                           "Config_SetWatermarkTextPosition(0,0)",
                           "Config_SetWatermarkTextAngle(0)",
                           "Config_SetWatermarkTextBold(0)",
                           "Config_SetWatermarkTextSize(28)",
                           "Config_SetWatermarkTextFont(\"Noto Sans\")",
                           "Config_SetWatermarkTextColor(4294901760)",
                           "Config_SetWatermarkTextOutlineColor(4278190080)",
                           "Config_SetWatermarkTextOutlineSize(1)",
                           "Config_SetWatermarkTextShadowColor(2147483648)",
                           "Config_SetWatermarkTextShadowOffset(0.5)",
                           "Config_SetWatermarkTextItalic(0)",
                           "Config_SetWatermarkTextUnderline(0)",
                           "Config_SetWatermarkTextStrikeout(0)",
                           "Config_SetWatermarkTextScale(100,100)",
                           "Config_SetWatermarkTextLayerTopmost(0)",
                           "Config_SetWatermarkTextSpacingH(0)",
                           "Config_SetWatermarkTextSpacingV(0)"};
    }
    {
        VEEditConfig c;
        // The file name is what triggers the settings: the default config stops after the index
        // call, while here the file, loop, mix, volume, weight and time calls follow it. The show
        // times are passed on without scaling.
        c.audioBackground.file = "/music/bed.mp3";
        c.audioBackground.weight = 30;
        c.audioBackground.showStart = 1000000;
        c.audioBackground.showEnd = 3000000;
        QTest::newRow("background music") << c << QStringList{"Config_SetAudioBackground"}
                                          << QStringList{"Config_SetAudioBackgroundIndex(0)",
                                                         "Config_SetAudioBackgroundFile(\"/music/bed.mp3\")",
                                                         "Config_SetAudioBackgroundLoop(1)",
                                                         "Config_SetAudioBackgroundMixMode(0)",
                                                         "Config_SetAudioBackgroundVolume(100)",
                                                         "Config_SetAudioBackgroundWeight(30)",
                                                         "Config_SetAudioBackgroundShowTime(1000000,3000000)",
                                                         "Config_SetAudioBackgroundSplitTime(0,0)"};
    }
    {
        VEEditConfig c;
        // Subtitle fonts follow the same rule as watermark fonts: "@Serif" is sent as "Serif".
        c.subtitleStyle.font = "@Serif";
        QTest::newRow("subtitle font without @")
            << c << QStringList{"Config_SetSubtlTextFont"} << QStringList{"Config_SetSubtlTextFont(\"Serif\")"};
    }
    {
        VEEditConfig c;
        c.audio.volume = 150;
        // Rate and speed are independent: the rate goes to 200 while Config_ChangeSpeed keeps its
        // 100.
        c.audio.rate = 200;
        const double f[] = {60, 1000};
        const double g[] = {4.5, -2};
        // The last argument is the number of bands and must match the length of both arrays. With
        // no bands set, the default config sends null for both arrays and a count of 0.
        c.audio.equalizer.setBands(f, g, 2);
        QTest::newRow("audio and equaliser")
            << c
            << QStringList{"Config_SetAudioVolume", "Config_SetAudioRate", "Config_ChangeSpeed",
                           "Config_SetAudioEqualize"}
            << QStringList{"Config_SetAudioVolume(150)", "Config_SetAudioRate(200)", "Config_ChangeSpeed(100)",
                           "Config_SetAudioEqualize([60 1000],[4.5 -2],2)"};
    }
}

// Runs the complete setEditConfig for the row and only then filters, so the calls are seen in the
// order they have in real use.
void TestBQConfigManager::sections()
{
    QFETCH(VEEditConfig, config);
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);
    BQConfigManager::setEditConfig(RecordingConfig::handle(), config);
    QCOMPARE(callsMatching(names), expected);
}

// The section setters are also called directly, because setEditConfig may return before it reaches
// them. This shows that each of them copes with a null handle by itself.
void TestBQConfigManager::nullHandleSetsNothing()
{
    VEEditConfig config;
    // Gives the background music something to send, since without a file there would be little to
    // suppress.
    config.audioBackground.file = "x.mp3";
    BQConfigManager::setEditConfig(nullptr, config);
    BQConfigManager::setConfigSubtitleSettings(nullptr, config.subtitleStyle);
    BQConfigManager::setConfigWatermarkSettings(nullptr, config.watermark, 0);
    BQConfigManager::setConfigAudioBackgroundSettings(nullptr, config.audioBackground, 0);
    BQConfigManager::setConfigCropSettings(nullptr, config.crop, 0, 0);
    BQConfigManager::setConfigEqualizeSettings(nullptr, config.audio.equalizer);
    QCOMPARE(RecordingConfig::lines(), QStringList());
}

// No window is needed, so main() creates just a QCoreApplication. The class lives in this source
// file, hence the moc include below.
QTEST_GUILESS_MAIN(TestBQConfigManager)
#include "test_BQConfigManager.moc"
