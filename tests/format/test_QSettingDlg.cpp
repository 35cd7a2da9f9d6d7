/*
 * Drives the advanced settings panel with the shipped catalogues and checks what arrives in its
 * combos, in the one encode record of the process and in the sets saved on disk. A typical test
 * builds a QSettingDlg, fills it through sd::show() with a category and a profile id, makes
 * choices, and then reads the combos back or lets setAttributeSetting() write the record. The
 * record, the high-speed mode and the two settings files outlive the panel of a test, so init()
 * resets the mode and deletes both files before each test and each data row.
 */
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include "tests/format/SettingDlgSupport.h"
#include "common/QVideoSettingXml.h"

// The advanced settings panel on the shipped catalogues: how choices become
// the encode record, the presets, the edit tracking and the saved sets.
class TestQSettingDlg : public QObject
{
    Q_OBJECT

    static void chooseHighSpeedProfile(const QString& category, const QString& id)
    {
        // Puts the high-speed category and id into the "FormatSet" settings. Both keys are read
        // with a default first and then overwritten, so the values passed in are the last ones
        // stored. The caller does this before it builds the panel.
        QVideoSettingXml::GetItemValue("FormatSet", "Format_cate_lossless", "General Video");
        QVideoSettingXml::GetItemValue("FormatSet", "Format_ID_lossless", "3000");
        QVideoSettingXml::SetItemValue("FormatSet", "Format_cate_lossless", category);
        QVideoSettingXml::SetItemValue("FormatSet", "Format_ID_lossless", id);
    }

private slots:
    // QtTest finds the tests by these private slots: initTestCase() runs once before the others,
    // init() before each test and again before each data row, and a slot ending in _data feeds the
    // test of the same name. A rename must keep such a pair together.
    void initTestCase();
    void init();
    void oneRecordForTheProcess();
    void recordFromChoices_data();
    void recordFromChoices();
    void automaticAudioBitRateFollowsPreset_data();
    void automaticAudioBitRateFollowsPreset();
    void channelNames_data();
    void channelNames();
    void fillShowsProfileAndHighBitRates();
    void audioOnlyProfileOpensAudioTab();
    void nullProfileLeavesCombos();
    void customizedWithoutSavedSetFillsAsHighQuality();
    void smallSizePicksLowBitRate();
    void editAwayAndBackReportsPreset();
    void sameEncoderAgainRebuildsNothing();
    void otherEncoderRebuildsAndKeepsChoices();
    void okSavesNineValuesAndRestoreBringsThemBack();
    void savedValueMatchingNoItemKeepsDefault();
    void noSavedSetOrHighSpeedGivesFalse();
    void unparsableCustomFileReadsAsNoSet();
    void packedIndices();
    void audioOnlyEditsAreTracked();
    void tabs();
    void debugDump();
};

// When this fails QtTest runs none of the tests, so a missing catalogue shows up as one clear
// message and not as a row of wrong combo texts.
void TestQSettingDlg::initTestCase()
{
    QVERIFY2(sd::normal()->isLoaded(), "shipped catalogue missing from the resource folder");
    QVERIFY(sd::lossless()->isLoaded());
}

void TestQSettingDlg::init()
{
    // The mode is static and stays set after a test ends: noSavedSetOrHighSpeedGivesFalse(), for
    // one, finishes in high-speed mode. Without this line the next test would start there.
    QSettingDlg::setFormatMode(false);
    // A saved set left by an earlier test would change what Customized and SetDefaultValue() give.
    // QFile::remove() only returns false when there is no such file, so the result is not checked.
    QFile::remove(QVideoSettingXml::customFormatFilePath());
    QFile::remove(QVideoSettingXml::settingFilePath());
}

// The static member and the free function must give the same pointer. The mode switch is then
// written through one and read through the other, in both directions, without any panel being
// built.
void TestQSettingDlg::oneRecordForTheProcess()
{
    QCOMPARE(QSettingDlg::m_attributeSetting, getAttributeSetting());
    QSettingDlg::setFormatMode(true);
    QVERIFY(getAttributeSetting()->bLossless);
    QSettingDlg::setFormatMode(false);
    QVERIFY(!getAttributeSetting()->bLossless);
}

void TestQSettingDlg::recordFromChoices_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("highSpeed");
    // The number is cast to VideoQuality: 0 is Small Size, 1 High Quality and 2 Customized.
    QTest::addColumn<int>("preset");
    // "Combo=shown text"; an empty text empties the combo.
    QTest::addColumn<QStringList>("choices");
    // Each entry is "field=value" with the value as text, and only the fields listed are compared.
    // Numbers must therefore be written as sd::field() prints them, in decimal: 0x15001 goes
    // through QString::number() first.
    QTest::addColumn<QStringList>("expected");

    // The codec id the record holds for an empty encoder name in encoding mode: all 32 bits set,
    // which prints as 4294967295. The high-speed Original row expects 0 for its empty names
    // instead.
    const QString none = QString::number(0xFFFFFFFFu);
    // For an audio-only profile the video fields are written as well, as empty or 0, with the
    // frame rate scale at 1001 even though the rate is 0. File format and extension come out as
    // mp3.
    QTest::newRow("audio-only profile") << "General Audio"
                                        << "1501" << false << 1 << QStringList()
                                        << QStringList{"bOnlyAudio=true",   "VEncoder=",
                                                       "VCodecsId=" + none, "VWidth=0",
                                                       "VHeight=0",         "VFrameRate_fps=0",
                                                       "VBitRate=0",        "VFrameRate_scale=1001",
                                                       "fileFormat=mp3",    "fileExtend=mp3",
                                                       "AEncoder=MP3",      "ACodecsId=" + QString::number(0x15001)};
    // The two encoder choices must leave no trace here: Original gives empty encoder names, codec
    // ids of 0 and an empty extension, whatever the combos show.
    QTest::newRow("high-speed Original") << "General Video"
                                         << "3000" << true << 1
                                         << QStringList{"VideoEncoder=H.265 / HEVC", "AudioEncoder=MP3"}
                                         << QStringList{
                                                "bLossless=true", "fileFormat=Original", "fileExtend=", "VEncoder=",
                                                "VCodecsId=0",    "AEncoder=",           "ACodecsId=0"};
    // The high-speed profile is unknown to the encoding catalogue: its
    // defaults read empty, so "Auto" bit rates have no "k" and give 0.
    QTest::newRow("high-speed MP4") << "General Video"
                                    << "3001" << true << 1 << QStringList()
                                    << QStringList{"bLossless=true",
                                                   "fileExtend=mp4",
                                                   "fileFormat=mp4",
                                                   "VEncoder=H264",
                                                   "VCodecsId=28",
                                                   "AEncoder=AAC",
                                                   "ACodecsId=" + QString::number(0x15002),
                                                   "VBitRate=0",
                                                   "ABitRate=0"};
    // The size text is split at the star, so "1920*1080" gives a width of 1920 and a height of
    // 1080. Both "Auto" and "Original", in the next two rows, give 0 by 0.
    QTest::newRow("size 1920*1080") << "Devices"
                                    << "1136" << false << 1 << QStringList{"Resolution=1920*1080"}
                                    << QStringList{"bLossless=false", "VWidth=1920",     "VHeight=1080",
                                                   "fileFormat=mp4",  "fileExtend=mp4",  "VEncoder=H264",
                                                   "VCodecsId=28",    "bOnlyAudio=false"};
    QTest::newRow("size Auto") << "General Video"
                               << "1404" << false << 1 << QStringList{"Resolution=Auto"}
                               << QStringList{"VWidth=0", "VHeight=0", "fileFormat=avi"};
    QTest::newRow("size Original") << "General Video"
                                   << "1404" << false << 1 << QStringList{"Resolution=Original"}
                                   << QStringList{"VWidth=0", "VHeight=0"};
    // Fractional rates are stored as an exact ratio over 1001: 30000 / 1001 is 29.97, 24000 / 1001
    // is 23.976 and 60000 / 1001 is 59.94. A whole rate such as 25 keeps its own number over a
    // scale of 1.
    QTest::newRow("29.97 fps") << "Devices"
                               << "1136" << false << 1 << QStringList{"FrameRate=29.97 fps"}
                               << QStringList{"VFrameRate_fps=30000", "VFrameRate_scale=1001"};
    QTest::newRow("23.976 fps") << "Devices"
                                << "1136" << false << 1 << QStringList{"FrameRate=23.976 fps"}
                                << QStringList{"VFrameRate_fps=24000", "VFrameRate_scale=1001"};
    QTest::newRow("59.94 fps") << "Devices"
                               << "1136" << false << 1 << QStringList{"FrameRate=59.94 fps"}
                               << QStringList{"VFrameRate_fps=60000", "VFrameRate_scale=1001"};
    QTest::newRow("25 fps") << "Devices"
                            << "1136" << false << 1 << QStringList{"FrameRate=25 fps"}
                            << QStringList{"VFrameRate_fps=25", "VFrameRate_scale=1"};
    // With the profile's own default also "Auto" there is no rate to fall back on, so the record
    // gets 0, and the scale stays 1 rather than 1001.
    QTest::newRow("frame rate Auto, default Auto") << "General Video"
                                                   << "1404" << false << 1 << QStringList{"FrameRate=Auto"}
                                                   << QStringList{"VFrameRate_fps=0", "VFrameRate_scale=1"};
    // Only the number in front of the unit is kept, so "2000 kbps" becomes 2000.
    QTest::newRow("2000 kbps") << "Devices"
                               << "1136" << false << 1 << QStringList{"VideoBitRate=2000 kbps"}
                               << QStringList{"VBitRate=2000"};
    // The empty text clears the combo, and a bit rate text without a "k" gives 0.
    QTest::newRow("bit rate without k") << "Devices"
                                        << "1136" << false << 1 << QStringList{"VideoBitRate="}
                                        << QStringList{"VBitRate=0"};
    // An automatic video bit rate depends on the preset. At 1920*1080 this profile gives 6000 for
    // Small Size, 12000 for High Quality and 8000 for Customized. The quality number does not
    // separate all three: it is 90 for High Quality and 50 for both others.
    QTest::newRow("Auto bit rate, Small Size")
        << "General Video"
        << "1404" << false << 0 << QStringList{"Resolution=1920*1080", "VideoBitRate=Auto"}
        << QStringList{"VBitRate=6000", "nQuality=50"};
    QTest::newRow("Auto bit rate, High Quality")
        << "General Video"
        << "1404" << false << 1 << QStringList{"Resolution=1920*1080", "VideoBitRate=Auto"}
        << QStringList{"VBitRate=12000", "nQuality=90"};
    QTest::newRow("Auto bit rate, Customized")
        << "General Video"
        << "1404" << false << 2 << QStringList{"Resolution=1920*1080", "VideoBitRate=Auto"}
        << QStringList{"VBitRate=8000", "nQuality=50"};
    // "Auto" is never written to the record as such: each of the four fields takes the profile's
    // default, here Xvid, MP3, 2 channels and 48000.
    QTest::newRow("Auto encoders take the defaults")
        << "General Video"
        << "1404" << false << 1
        << QStringList{"VideoEncoder=Auto", "AudioEncoder=Auto", "Channel=Auto", "SampleRate=Auto"}
        << QStringList{"VEncoder=Xvid", "VCodecsId=" + QString::number(0x44495658), "AEncoder=MP3", "AChannel=2",
                       "ASampleRate=48000"};
    // The two encoders differ when their combo is empty: the video side still gives H264 with its
    // id 28, while the audio side gives an empty name and the "no codec" id.
    QTest::newRow("empty encoders") << "Devices"
                                    << "1136" << false << 1 << QStringList{"VideoEncoder=", "AudioEncoder="}
                                    << QStringList{"VEncoder=H264", "VCodecsId=28", "AEncoder=", "ACodecsId=" + none};
    // The record takes numbers, not the shown texts: "5.1 Surround" becomes 6 and "44100 HZ"
    // becomes 44100.
    QTest::newRow("channels and sample rate")
        << "Devices"
        << "1136" << false << 1 << QStringList{"Channel=5.1 Surround", "SampleRate=44100 HZ"}
        << QStringList{"AChannel=6", "ASampleRate=44100"};
}

// Plays one row: stores the profile for high-speed mode, fills the panel, sets the preset, makes
// the choices and compares the record. The preset has to come before the choices, since setting it
// refills combos and would overwrite them.
void TestQSettingDlg::recordFromChoices()
{
    QFETCH(QString, category);
    QFETCH(QString, id);
    QFETCH(bool, highSpeed);
    QFETCH(int, preset);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, expected);

    // Stored before the panel is constructed, so that it already finds the wanted high-speed
    // profile in the settings.
    if (highSpeed)
        chooseHighSpeedProfile(category, id);
    QSettingDlg::setFormatMode(highSpeed);
    QSettingDlg dlg;
    sd::show(dlg, category, id, highSpeed);
    dlg.setVideoQuality(VideoQuality(preset));
    const auto combos = sd::combosByName(dlg);
    for (const QString& choice : choices) {
        // Everything after the first "=" is the text: "Resolution=1920*1080" splits into
        // "Resolution" and "1920*1080", and "VideoBitRate=" gives an empty text.
        const QString name = choice.section('=', 0, 0), text = choice.section('=', 1);
        QVERIFY2(combos.contains(name), qPrintable(name));
        if (text.isEmpty())
            combos[name]->clear();
        else
            QVERIFY2(sd::indexOf(combos[name], text) >= 0,
                     qPrintable(choice + " not in " + sd::texts(combos[name]).join('|')));
        // Outside the if, so it runs after either branch.
        combos[name]->setCurrentIndex(sd::indexOf(combos[name], text));
    }

    AttributeSetting* s = QSettingDlg::m_attributeSetting;
    // The record is shared by the whole process and may still hold an earlier row's values. It is
    // dirtied here so that a field cannot match merely because it was left alone.
    sd::dirty(*s);
    // Put back by hand after the dirtying, because the mode was set through setFormatMode()
    // further up and the row's expectation depends on it.
    s->bLossless = highSpeed;
    dlg.setAttributeSetting();
    for (const QString& e : expected) {
        const QString name = e.section('=', 0, 0), value = e.section('=', 1);
        QVERIFY2(sd::field(*s, name) == value, qPrintable(name + " is " + sd::field(*s, name) + ", not " + value));
    }
}

void TestQSettingDlg::automaticAudioBitRateFollowsPreset_data()
{
    QTest::addColumn<int>("preset");
    QTest::newRow("Small Size") << 0;
    QTest::newRow("High Quality") << 1;
    QTest::newRow("Customized") << 2;
}

// The combo shows "Auto" under each of the three presets, so the number in the record must come
// from the profile: its low rate for Small Size, its high rate for High Quality, its plain rate
// for Customized.
void TestQSettingDlg::automaticAudioBitRateFollowsPreset()
{
    QFETCH(int, preset);
    QSettingDlg dlg;
    sd::show(dlg, "General Video", "1404");
    dlg.setVideoQuality(VideoQuality(preset));
    QCOMPARE(dlg.m_cmbAudioBitRate->currentText(), QString("Auto"));
    dlg.setAttributeSetting();
    const FormatAllInfo info = sd::profile(sd::normal(), "General Video", "1404");
    const std::string& wanted = preset == 0 ? info.ABitRateLow : preset == 1 ? info.ABitRateHigh : info.ABitRate;
    // The catalogue text is cut at the first space before conversion, so a text like "128 kbps"
    // would give 128.
    QCOMPARE(QSettingDlg::m_attributeSetting->ABitRate, QString::fromStdString(wanted).section(' ', 0, 0).toUInt());
    // toUInt() gives 0 for a text that is no number, so the comparison above could pass as 0
    // against 0. This check rules that out.
    QVERIFY(QSettingDlg::m_attributeSetting->ABitRate > 0);
}

void TestQSettingDlg::channelNames_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("6") << "6"
                       << "5.1 Surround";
    QTest::newRow("0") << "0"
                       << "Auto";
    QTest::newRow("Auto") << "Auto"
                          << "Auto";
    QTest::newRow("1") << "1"
                       << "Mono";
    QTest::newRow("2") << "2"
                       << "Stereo";
    QTest::newRow("other") << "4"
                           << "4";
}

// Known channel counts get a name, "0" and "Auto" both read "Auto", and a value without a name,
// such as "4", is shown as it stands.
void TestQSettingDlg::channelNames()
{
    QFETCH(QString, value);
    QFETCH(QString, name);
    QCOMPARE(QSettingDlg::getChannelName(value), name);
}

// A fresh panel fills with the profile's high bit rates although no preset was set.
void TestQSettingDlg::fillShowsProfileAndHighBitRates()
{
    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    const FormatAllInfo info = sd::profile(sd::normal(), "Devices", "1136");
    QCOMPARE(sd::texts(dlg.m_cmbVideoEncoder), QStringList{"H.264 / AVC"});
    // The combo shows a readable name and keeps the catalogue's code as item data; saved sets and
    // the record use the code.
    QCOMPARE(dlg.m_cmbVideoEncoder->itemDataString(0), QString("H264"));
    QCOMPARE(dlg.m_cmbResolution->currentText(), QString("1280*720"));
    QCOMPARE(dlg.m_cmbFrameRate->currentText(), QString("30 fps"));
    QCOMPARE(dlg.m_cmbVideoBitRate->currentText(), QString::fromStdString(info.VBitRateHigh));
    QCOMPARE(dlg.m_cmbAudioBitRate->currentText(), QString::fromStdString(info.ABitRateHigh));
    // If the high and the plain rate were equal, the comparison above could not tell which of them
    // was used.
    QVERIFY(QString::fromStdString(info.VBitRateHigh) != QString::fromStdString(info.VBitRate));
    // Channels show names and keep their values as data.
    const int surround = sd::indexOf(dlg.m_cmbChannel, "5.1 Surround");
    QVERIFY(surround >= 0);
    QCOMPARE(dlg.m_cmbChannel->itemDataString(surround), QString("6"));
    QCOMPARE(dlg.m_cmbChannel->currentText(), QString("Stereo"));
}

// One panel is filled three times, since hiding the video controls for an audio profile must also
// be undone by the next video profile. isHidden() reads a widget's own flag, so the checks on the
// controls do not depend on the panel being on screen.
void TestQSettingDlg::audioOnlyProfileOpensAudioTab()
{
    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    QVERIFY(!dlg.m_btnVideo->isHidden());
    QVERIFY(!dlg.m_cmbVideoEncoder->isHidden());
    sd::show(dlg, "General Audio", "1501");
    QVERIFY(dlg.m_btnVideo->isHidden());
    QVERIFY(dlg.m_btnAudio->getCheckState());
    QVERIFY(dlg.m_cmbVideoEncoder->isHidden());
    QVERIFY(!dlg.m_cmbAudioEncoder->isHidden());
    // A video profile afterwards brings the Video tab back.
    sd::show(dlg, "Devices", "1136");
    QVERIFY(!dlg.m_btnVideo->isHidden());
}

void TestQSettingDlg::nullProfileLeavesCombos()
{
    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    // "25 fps" differs from the profile's default of "30 fps", so a refill caused by a null
    // profile would be noticed.
    QVERIFY(sd::choose(dlg.m_cmbFrameRate, "25 fps"));
    dlg.setFormatInfoToCtrl(nullptr);
    dlg.setFormatInfoToCtrlLossLess(nullptr);
    QCOMPARE(dlg.m_cmbFrameRate->currentText(), QString("25 fps"));
    QCOMPARE(dlg.m_cmbResolution->count(), 4);
}

// With no saved set, Customized falls back to the high bit rates but still reports itself as
// Customized.
void TestQSettingDlg::customizedWithoutSavedSetFillsAsHighQuality()
{
    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    const FormatAllInfo info = sd::profile(sd::normal(), "Devices", "1136");
    // The low rates are loaded first; otherwise the high ones could simply be left over from the
    // first fill.
    dlg.setVideoQuality(VideoQuality_SmallSize);
    QCOMPARE(dlg.m_cmbVideoBitRate->currentText(), QString::fromStdString(info.VBitRateLow));
    dlg.setVideoQuality(VideoQuality_Customized);
    QCOMPARE(dlg.m_cmbVideoBitRate->currentText(), QString::fromStdString(info.VBitRateHigh));
    QCOMPARE(dlg.getChangeQuality(), VideoQuality_Customized);

    // Edits under Customized are not tracked.
    QSignalSpy changes(&dlg, &QSettingDlg::emitChangeText);
    QVERIFY(sd::choose(dlg.m_cmbFrameRate, "25 fps"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(dlg.getChangeQuality(), VideoQuality_Customized);
}

// The low rate has to show in the combo and reach the record as a bare number, together with the
// quality value 50.
void TestQSettingDlg::smallSizePicksLowBitRate()
{
    QSettingDlg dlg;
    sd::show(dlg, "HD Video", "1203");
    const FormatAllInfo info = sd::profile(sd::normal(), "HD Video", "1203");
    dlg.setVideoQuality(VideoQuality_SmallSize);
    QCOMPARE(dlg.m_cmbVideoBitRate->currentText(), QString::fromStdString(info.VBitRateLow));
    QCOMPARE(dlg.getChangeQuality(), VideoQuality_SmallSize);
    dlg.setAttributeSetting();
    QCOMPARE(QSettingDlg::m_attributeSetting->nQuality, 50u);
    QCOMPARE(QSettingDlg::m_attributeSetting->VBitRate,
             QString::fromStdString(info.VBitRateLow).section(' ', 0, 0).toUInt());
}

// Tracking compares the choices with the preset's values and does not just note that something was
// touched. Moving to 25 fps reports Customized, and moving back reports High Quality again, with
// one signal for each step.
void TestQSettingDlg::editAwayAndBackReportsPreset()
{
    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    dlg.setVideoQuality(VideoQuality_HighQuality);
    const QString preset = dlg.m_cmbFrameRate->currentText();
    QSignalSpy changes(&dlg, &QSettingDlg::emitChangeText);
    QVERIFY(sd::choose(dlg.m_cmbFrameRate, "25 fps"));
    QVERIFY(sd::choose(dlg.m_cmbFrameRate, preset));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).value<VideoQuality>(), VideoQuality_Customized);
    QCOMPARE(changes.at(1).at(0).value<VideoQuality>(), VideoQuality_HighQuality);
    QCOMPARE(dlg.getChangeQuality(), VideoQuality_HighQuality);

    dlg.setVideoQuality(VideoQuality_SmallSize);
    // Signals from the edits above, and any sent while the preset changed, must not count towards
    // the next check.
    changes.clear();
    QVERIFY(sd::choose(dlg.m_cmbSampleRate, "22050 HZ"));
    QCOMPARE(changes.last().at(0).value<VideoQuality>(), VideoQuality_Customized);
    // Default returns to High Quality, not to Small Size, which was the preset before the edit.
    dlg.OnClickDefault();
    QCOMPARE(dlg.getChangeQuality(), VideoQuality_HighQuality);
}

// Choosing the entry that is already current must not refill the lists. The signal is emitted by
// hand because the index itself does not change; the spy on the resolution combo would count a
// rebuild.
void TestQSettingDlg::sameEncoderAgainRebuildsNothing()
{
    QSettingDlg dlg;
    sd::show(dlg, "General Video", "1404");
    QSignalSpy rebuilt(dlg.m_cmbResolution, &QCustomComboBox::currentIndexChanged);
    for (QCustomComboBox* combo : {dlg.m_cmbVideoEncoder, dlg.m_cmbAudioEncoder, dlg.m_cmbChannel, dlg.m_cmbResolution})
        emit combo->activated(combo->currentIndex());
    QCOMPARE(rebuilt.count(), 0);
}

// Four panels in turn: a rebuild keeps earlier choices, the audio encoder decides the channels,
// the video encoder decides the audio encoders, and a channel survives a new size.
void TestQSettingDlg::otherEncoderRebuildsAndKeepsChoices()
{
    QSettingDlg dlg;
    sd::show(dlg, "General Video", "1404");
    QVERIFY(sd::choose(dlg.m_cmbVideoEncoder, "MPEG-4 Part 2"));
    QCOMPARE(dlg.m_cmbVideoEncoder->currentText(), QString("MPEG-4 Part 2"));

    // The lists are rebuilt for the choices made, the encoder kept.
    QSignalSpy rebuilt(dlg.m_cmbVideoEncoder, &QCustomComboBox::currentIndexChanged);
    QVERIFY(sd::choose(dlg.m_cmbResolution, "640*480"));
    // Without this the kept encoder would prove nothing, since the list might never have been
    // rebuilt.
    QVERIFY(rebuilt.count() > 0);
    QCOMPARE(dlg.m_cmbVideoEncoder->currentText(), QString("MPEG-4 Part 2"));
    QCOMPARE(dlg.m_cmbResolution->currentText(), QString("640*480"));
    dlg.setAttributeSetting();
    // The record gets the item data, so the entry shown as "MPEG-4 Part 2" arrives as "MP4V".
    QCOMPARE(QSettingDlg::m_attributeSetting->VEncoder, QString("MP4V"));
    QCOMPARE(QSettingDlg::m_attributeSetting->VWidth, 640u);

    // The channel list follows the audio encoder.
    QVERIFY(sd::indexOf(dlg.m_cmbChannel, "5.1 Surround") < 0);
    QVERIFY(sd::choose(dlg.m_cmbAudioEncoder, "AC-3"));
    QCOMPARE(dlg.m_cmbAudioEncoder->currentText(), QString("AC-3"));
    QVERIFY(sd::choose(dlg.m_cmbChannel, "5.1 Surround"));
    dlg.setAttributeSetting();
    QCOMPARE(QSettingDlg::m_attributeSetting->AEncoder, QString("AC3"));
    QCOMPARE(QSettingDlg::m_attributeSetting->AChannel, 6u);

    QVERIFY(sd::choose(dlg.m_cmbResolution, "1280*720"));
    QCOMPARE(dlg.m_cmbAudioEncoder->currentText(), QString("AC-3"));
    QCOMPARE(dlg.m_cmbChannel->currentText(), QString("5.1 Surround"));

    // The video encoder narrows the audio encoders: a choice it still
    // allows stays, one it does not gives way to the first it allows.
    QSettingDlg hd;
    sd::show(hd, "HD Video", "1203");
    QVERIFY(sd::choose(hd.m_cmbAudioEncoder, "AC-3"));
    QVERIFY(sd::choose(hd.m_cmbVideoEncoder, "H.265 / HEVC"));
    QCOMPARE(sd::texts(hd.m_cmbAudioEncoder), (QStringList{"AAC", "AC-3", "FLAC"}));
    QCOMPARE(hd.m_cmbAudioEncoder->currentText(), QString("AC-3"));
    QVERIFY(sd::choose(hd.m_cmbVideoEncoder, "VP9"));
    QCOMPARE(sd::texts(hd.m_cmbAudioEncoder), (QStringList{"Vorbis", "FLAC"}));
    QCOMPARE(hd.m_cmbAudioEncoder->currentText(), QString("Vorbis"));
    // The audio encoder was replaced here without a direct choice, and the channel list must have
    // been refilled to suit it.
    QVERIFY(hd.m_cmbChannel->count() > 0);

    // A channel is picked again by its value after another list changed.
    QSettingDlg phone;
    sd::show(phone, "Devices", "1136");
    QVERIFY(sd::choose(phone.m_cmbChannel, "5.1 Surround"));
    QVERIFY(sd::choose(phone.m_cmbResolution, "854*480"));
    QCOMPARE(phone.m_cmbChannel->currentText(), QString("5.1 Surround"));
}

// Follows one set the whole way: chosen in the first panel, saved by OnOkSet(), read back raw,
// restored by SetDefaultValue() in a second panel and by the Customized preset in a third.
void TestQSettingDlg::okSavesNineValuesAndRestoreBringsThemBack()
{
    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    // The size goes first, because changing it rebuilds lists; the later choices are then made on
    // the entries for 854*480.
    QVERIFY(sd::choose(dlg.m_cmbResolution, "854*480"));
    QVERIFY(sd::choose(dlg.m_cmbFrameRate, "25 fps"));
    QVERIFY(sd::choose(dlg.m_cmbVideoBitRate, "1000 kbps"));
    QVERIFY(sd::choose(dlg.m_cmbChannel, "Mono"));
    QVERIFY(sd::choose(dlg.m_cmbSampleRate, "32000 HZ"));
    // The text is taken from the list rather than written out, so the test does not depend on
    // which audio bit rate the catalogue puts first.
    const QString audioBitRate = dlg.m_cmbAudioBitRate->itemText(0);
    QVERIFY(sd::chooseIndex(dlg.m_cmbAudioBitRate, 0));

    QSignalSpy customized(&dlg, &QSettingDlg::emitIsCustomized);
    // OnOkSet() has to fill the record as well as save, and the dirtied record shows whether it
    // did.
    sd::dirty(*QSettingDlg::m_attributeSetting);
    dlg.OnOkSet();
    QCOMPARE(customized.count(), 1);
    QCOMPARE(customized.at(0).at(0).toBool(), true);
    QCOMPARE(QSettingDlg::m_attributeSetting->VWidth, 854u);
    QCOMPARE(QSettingDlg::m_attributeSetting->AChannel, 1u);

    // The set is kept per profile id. Encoders and channel are stored by their data, so "Mono" is
    // saved as "1", while size, rates and bit rates are stored as the shown texts, units included.
    QualitySet* saved = QVideoSettingXml::GetDefaultFormat("1136");
    QVERIFY(saved);
    QCOMPARE(saved->bOnlyAudio, false);
    QCOMPARE(saved->VEncoder, QString("H264"));
    QCOMPARE(saved->VResolution, QString("854*480"));
    QCOMPARE(saved->VFrameRate, QString("25 fps"));
    QCOMPARE(saved->VBitRate, QString("1000 kbps"));
    QCOMPARE(saved->AEncoder, QString("AAC"));
    QCOMPARE(saved->AChannel, QString("1"));
    QCOMPARE(saved->ASampleRate, QString("32000 HZ"));
    QCOMPARE(saved->ABitRate, audioBitRate);

    QSettingDlg other;
    sd::show(other, "Devices", "1136");
    // Filling a panel does not apply the saved set by itself; the default size stays until
    // SetDefaultValue() is called.
    QCOMPARE(other.m_cmbResolution->currentText(), QString("1280*720"));
    QVERIFY(other.SetDefaultValue("1136"));
    QCOMPARE(other.m_cmbResolution->currentText(), QString("854*480"));
    QCOMPARE(other.m_cmbFrameRate->currentText(), QString("25 fps"));
    QCOMPARE(other.m_cmbVideoBitRate->currentText(), QString("1000 kbps"));
    QCOMPARE(other.m_cmbChannel->currentText(), QString("Mono"));
    QCOMPARE(other.m_cmbSampleRate->currentText(), QString("32000 HZ"));
    QCOMPARE(other.m_cmbAudioBitRate->currentText(), audioBitRate);

    // Customized restores the saved set too, and stays Customized.
    QSettingDlg third;
    sd::show(third, "Devices", "1136");
    third.setVideoQuality(VideoQuality_Customized);
    QCOMPARE(third.m_cmbVideoBitRate->currentText(), QString("1000 kbps"));
    QCOMPARE(third.getChangeQuality(), VideoQuality_Customized);
}

// Saved values are applied one by one. Size, video bit rate and audio bit rate match no entry here
// and leave the profile's defaults, while frame rate and sample rate are still restored, and the
// call returns true.
void TestQSettingDlg::savedValueMatchingNoItemKeepsDefault()
{
    QualitySet set;
    set.VEncoder = "H264";
    set.VResolution = "999*999";
    set.VFrameRate = "25 fps";
    set.VBitRate = "7 kbps";
    set.AEncoder = "AAC";
    set.AChannel = "2";
    set.ASampleRate = "44100 HZ";
    set.ABitRate = "nothing";
    QVideoSettingXml::SetDefaultFormat("1136", &set);

    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    // The profile's defaults for the saved choices: an unknown size gives
    // the first entry the profile has.
    FormatAllInfo info = *sd::normal()->GetFormatInfoForPlist("Devices", "1136", "H264", "999*999", "AAC", "2");
    QVERIFY(dlg.SetDefaultValue("1136"));
    QCOMPARE(dlg.m_cmbResolution->currentText(), QString::fromStdString(info.VResolution));
    // Keeps the size comparison above from passing on two empty texts.
    QVERIFY(!info.VResolution.empty());
    QCOMPARE(dlg.m_cmbVideoBitRate->currentText(), QString::fromStdString(info.VBitRateHigh));
    QCOMPARE(dlg.m_cmbAudioBitRate->currentText(), QString::fromStdString(info.ABitRateHigh));
    QCOMPARE(dlg.m_cmbFrameRate->currentText(), QString("25 fps"));
    QCOMPARE(dlg.m_cmbSampleRate->currentText(), QString("44100 HZ"));
}

// The result is true only for the id that was saved and only in encoding mode: 1136 works after
// OK, 1101 has no set, and high-speed mode refuses even 1136.
void TestQSettingDlg::noSavedSetOrHighSpeedGivesFalse()
{
    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    QVERIFY(!dlg.SetDefaultValue("1136"));
    dlg.OnOkSet();
    QVERIFY(dlg.SetDefaultValue("1136"));
    QVERIFY(!dlg.SetDefaultValue("1101"));
    QSettingDlg::setFormatMode(true);
    QVERIFY(!dlg.SetDefaultValue("1136"));
}

// A custom file cut off in the middle of a tag counts as having no saved set: the call returns
// false, a file ending in ".bad" appears beside it, and the combos keep the profile's defaults.
void TestQSettingDlg::unparsableCustomFileReadsAsNoSet()
{
    const QString path = QVideoSettingXml::customFormatFilePath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<ROOTITEM><Format Format_ID=\"1136\"><Format_Custom");
    file.close();
    // init() does not delete this file, so one from an earlier run could satisfy the exists check
    // below.
    QFile::remove(path + ".bad");

    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    QVERIFY(!dlg.SetDefaultValue("1136"));
    QVERIFY(QFile::exists(path + ".bad"));
    QCOMPARE(dlg.m_cmbResolution->currentText(), QString("1280*720"));
}

// Each combo index takes four bits of one 32-bit number. These checks place the video encoder at
// bit 28, the resolution at 24, the audio encoder at 12, the channel at 8 and the audio bit rate
// at 0.
void TestQSettingDlg::packedIndices()
{
    QSettingDlg dlg;
    sd::show(dlg, "General Video", "1404");
    // All combos start from index 0, which adds no bits, so only the indices set afterwards show
    // up in the result.
    for (QCustomComboBox* combo : sd::combosByName(dlg))
        combo->setCurrentIndex(0);
    dlg.m_cmbVideoEncoder->setCurrentIndex(1);
    dlg.m_cmbAudioBitRate->setCurrentIndex(2);
    int packed = 0;
    dlg.SaveCurrValue(packed);
    // Video encoder 1 gives 0x10000000 and audio bit rate 2 gives 0x2. The cast is there because
    // the value is packed into a signed int, while the literal is unsigned and QCOMPARE wants
    // equal types.
    QCOMPARE(quint32(packed), 0x10000002u);
    // ORed into what is there.
    packed = 0x4;
    dlg.SaveCurrValue(packed);
    // The old 0x4 and the new 0x2 share the lowest digit and give 0x6. The caller must therefore
    // clear the variable when it wants this panel's indices alone.
    QCOMPARE(quint32(packed), 0x10000006u);

    dlg.m_cmbResolution->setCurrentIndex(3);
    dlg.m_cmbChannel->setCurrentIndex(1);
    packed = 0;
    dlg.SaveCurrValue(packed);
    // Resolution 3 adds 0x03000000 and channel 1 adds 0x100 to the 0x10000002 from before.
    QCOMPARE(quint32(packed), 0x13000102u);

    dlg.ResetValue();
    packed = 0;
    dlg.SaveCurrValue(packed);
    QCOMPARE(packed, 0);

    // An audio-only profile leaves the video combos empty: they add nothing.
    sd::show(dlg, "General Audio", "1501");
    dlg.ResetValue();
    dlg.m_cmbAudioEncoder->setCurrentIndex(1);
    packed = 0;
    dlg.SaveCurrValue(packed);
    // An index of -1 has all its bits set, so packing it for the empty combos would spoil the
    // whole number. Only audio encoder 1, at 0x1000, may remain.
    QCOMPARE(quint32(packed), 0x1000u);
}

// The video combos are empty for this profile and must not count as a difference, or going back to
// "Auto" could never report High Quality again.
void TestQSettingDlg::audioOnlyEditsAreTracked()
{
    QSettingDlg dlg;
    sd::show(dlg, "General Audio", "1501");
    dlg.setVideoQuality(VideoQuality_HighQuality);
    QSignalSpy changes(&dlg, &QSettingDlg::emitChangeText);
    QVERIFY(sd::choose(dlg.m_cmbSampleRate, "22050 HZ"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<VideoQuality>(), VideoQuality_Customized);
    QVERIFY(sd::choose(dlg.m_cmbSampleRate, "Auto"));
    QCOMPARE(dlg.getChangeQuality(), VideoQuality_HighQuality);
}

void TestQSettingDlg::tabs()
{
    QSettingDlg dlg;
    QVERIFY(dlg.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dlg.m_labResolution->text(), QString("Reslution:"));
    QCOMPARE(dlg.m_labSampleRate->text(), QString("SampleRete:"));
    QCOMPARE(dlg.m_labVideoEncoder->font().family(), QString("Tahoma"));
    QCOMPARE(dlg.m_btnVideo->getBtnText(), QString("Video"));
    QCOMPARE(dlg.m_btnAudio->getBtnText(), QString("Audio"));

    dlg.m_btnAudio->click();
    QVERIFY(dlg.m_btnAudio->getCheckState());
    QVERIFY(!dlg.m_btnVideo->getCheckState());
    // Labels and combos are different types, so the list names QWidget* as its element type to
    // hold both.
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.m_labVideoEncoder, dlg.m_cmbVideoEncoder, dlg.m_cmbResolution,
                                                      dlg.m_cmbFrameRate, dlg.m_cmbVideoBitRate})
        QVERIFY(w->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.m_labAudioEncoder, dlg.m_cmbAudioEncoder, dlg.m_cmbChannel,
                                                      dlg.m_cmbSampleRate, dlg.m_cmbAudioBitRate})
        QVERIFY(!w->isHidden());
    dlg.m_btnVideo->click();
    QVERIFY(dlg.m_btnVideo->getCheckState());
    QVERIFY(!dlg.m_cmbVideoBitRate->isHidden());
    QVERIFY(dlg.m_cmbAudioBitRate->isHidden());

    // The Video tab is current at this point, so the call must both hide its button and move the
    // panel over to Audio.
    dlg.setAudioDlgCtrl(true);
    QVERIFY(dlg.m_btnVideo->isHidden());
    QVERIFY(dlg.m_btnAudio->getCheckState());
}

namespace {
// A Qt message handler is a plain function pointer and cannot carry state, so the lines it
// receives are gathered in this variable.
QStringList g_lines;
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_lines << message;
}
} // namespace

// PrintValueText() is static and prints the shared record, which the panel has to fill beforehand.
void TestQSettingDlg::debugDump()
{
    QSettingDlg dlg;
    sd::show(dlg, "Devices", "1136");
    dlg.setAttributeSetting();
    g_lines.clear();
    QtMessageHandler old = qInstallMessageHandler(collect);
    QSettingDlg::PrintValueText();
    // The old handler returns before the first check. A failing check leaves the function at once
    // and would otherwise keep collect() installed for the rest of the run.
    qInstallMessageHandler(old);

    const QStringList labels = {"bOnlyAudio-----:", "bLossless-----:",    "nQuality-----:",       "fileFormat----",
                                "fileExtend---:",   "VEncoder---:",       "VCodecsId---:",        "VWidth---:",
                                "VHeight---:",      "VFrameRate_fps---:", "VFrameRate_scale---:", "VBitRate---:",
                                "AEncoder---:",     "ACodecsId---:",      "AChannel---:",         "ASampleRate---:",
                                "ABitRate---:"};
    // One banner line and one line for each of the 17 labels make 18, and label i stands on line i
    // + 1. Checking the count first keeps the lookups below in range.
    QCOMPARE(g_lines.size(), labels.size() + 1);
    QCOMPARE(g_lines.first(), QString("-***************************************-"));
    for (int i = 0; i < labels.size(); ++i)
        QVERIFY2(g_lines.at(i + 1).startsWith(labels.at(i)), qPrintable(g_lines.at(i + 1)));
    QCOMPARE(g_lines.at(1), QString("bOnlyAudio-----:false"));
    QCOMPARE(g_lines.at(3), QString("nQuality-----:90"));
    // Texts are printed in quotes, numbers and booleans without them.
    QCOMPARE(g_lines.at(4), QString("fileFormat----\"mp4\""));
    QCOMPARE(g_lines.at(6), QString("VEncoder---:\"H264\""));
    QCOMPARE(g_lines.at(7), QString("VCodecsId---:28"));
    QCOMPARE(g_lines.at(8), QString("VWidth---:1280"));
}

// Supplies main() for this class. The moc file is included after it because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(TestQSettingDlg)
#include "test_QSettingDlg.moc"
