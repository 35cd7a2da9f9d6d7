/*
 * Drives the audio page through its track box, fields, sliders, music dialog and effect list, and
 * checks the edit configuration that results. A Page gives a model its configuration, hands the
 * model to the form and shows it; the tests then act on the widgets and read the model back
 * through config(). Two tests at the end pass that configuration to a real converter and judge the
 * output with ffmpeg and ffprobe, so both tools and the fixtures must be present. Global_Init runs
 * once before them all. The folder where the music dialog opens is shared by all pages of the
 * process.
 */
#include "editor/pages/QAudioOperationForm.h"

#include "tests/TestMedia.h"
#include "tests/core/ReportLog.h"
#include "core/BqVideoConvertItem.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"
#include "editor/QAudioEffectManager.h"
#include "editor/QFrameChunk.h"
#include "editor/QHorizontalListItem.h"
#include "editor/QVideoEditingSettings.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/controls/QComboboxCheckbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// "A" a track, "A*" a track kept.
QList<EVAudioTrack> tracksOf(const QStringList& spec)
{
    // {"A", "B*"} gives two tracks, A with index 0 and B with index 1, and only B selected. The
    // star never reaches the display text.
    QList<EVAudioTrack> tracks;
    for (QString s : spec) {
        EVAudioTrack t;
        t.bSelected = s.endsWith(QLatin1Char('*'));
        s.remove(QLatin1Char('*'));
        // The size before appending is the track's own position.
        t.track.trackIndex = tracks.size();
        t.track.displayText = s.toStdString();
        tracks << t;
    }
    return tracks;
}

// One digit per track, in list order, so a failed comparison prints the whole selection: "01"
// means only the second track is kept.
QString flagsOf(const QList<EVAudioTrack>& tracks)
{
    QString flags;
    for (const EVAudioTrack& t : tracks)
        flags += t.bSelected ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

} // namespace

// The audio page as a widget over a model without a player, and its
// choices through the real engine.
class TestQAudioOperationForm : public QObject
{
    Q_OBJECT

    struct Page
    {
        // The model stands before the page and so is destroyed after it; the page never holds a
        // pointer to a dead model.
        QVideoEditingSettings model;
        QAudioOperationForm page;

        explicit Page(VEEditConfig config)
        {
            // The configuration must be in the model before the page gets it, since the tests
            // expect the track box to be filled from it right after construction.
            model.setEditConfig(config);
            page.setEditSettings(&model);
            // panelsAndPlaces counts on this size, the height of 128 above all.
            page.resize(814, 128);
            page.show();
        }
        QCheckboxCombobox* box() { return page.m_cbbAudioList; }
        // A reference to the model's own record, not a copy. Tests also write through it to set up
        // a state that the page did not produce.
        VEEditConfig& config() { return model.getEditConfig(); }
        QStringList texts()
        {
            QStringList t;
            for (int i = 0; i < box()->count(); ++i)
                t << box()->itemText(i);
            return t;
        }
        // The digits follow the entries, not the tracks. "No Audio" is first; in high-speed mode
        // "All Audio" is second, so track i stands at i + 2, while in encoding mode it stands at i
        // + 1.
        QString checks()
        {
            QString c;
            for (int i = 0; i < box()->count(); ++i)
                c += box()->itemCheckState(i) ? QLatin1Char('1') : QLatin1Char('0');
            return c;
        }
        // Clicks the entry's own check box, so the page's handlers run as they do for a user.
        void click(int entry) { box()->checkbox(entry)->click(); }
    };

    // Flags, type and index are stored just as given, without being matched. Rows can therefore
    // hold records that disagree, such as index 4 with a single track.
    static VEEditConfig configOf(bool lossless, const QStringList& tracks, int type, int index)
    {
        VEEditConfig c;
        c.m_bLossless = lossless ? 1 : 0;
        c.audioTracks = tracksOf(tracks);
        c.programInfo.audioType = type;
        c.programInfo.audioIndex = index;
        return c;
    }

    static void type(QBQLineEdit* edit, const QString& text)
    {
        // Selecting everything makes the first key replace the old text; the page then gets one
        // edit signal per key.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Converts the fixture in high-speed mode with the page's settings and
    // returns the output's stream kinds.
    static QStringList convertLossless(const QString& source, const VEEditConfig& config, const QString& target)
    {
        CAVEncodeParam param;
        param.setFormat("matroska");
        param.bLossless = 1;
        param.editConfig = config;
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        // The parameters and the log are locals whose addresses go to the converter, so it is
        // destroyed on every path before they leave scope.
        if (!c->StartConvert(source.toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, false)) {
            DestroyAVConverter(c);
            return {};
        }
        const bool ended = log.waitForEnd(60);
        DestroyAVConverter(c);
        // The order matters: when the wait has failed there may be no report at all, and last()
        // must not be called on an empty list.
        if (!ended || log.reports().last().second != convertState_Finished)
            return {};
        // The options make ffprobe print bare values, one line per stream, so a file with picture
        // and sound gives "video" and "audio" in stream order.
        return TestMedia::ffprobeText(
                   target, {"-show_entries", "stream=codec_type", "-of", "default=noprint_wrappers=1:nokey=1"})
            .split(QLatin1Char('\n'));
    }

    // The mean level of the band around `hz` in the file's sound, in dB.
    static double bandLevel(const QString& path, int hz)
    {
        // volumedetect reports at ffmpeg's info level, on the error stream.
        QProcess ff;
        // The filter keeps a band 100 Hz wide around the wanted tone before measuring. The null
        // output means that nothing is written, and -nostdin keeps ffmpeg from waiting for keys.
        ff.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-hide_banner", "-i", path, "-af",
                  QStringLiteral("bandpass=f=%1:width_type=h:w=100,volumedetect").arg(hz), "-f", "null", "-"});
        ff.waitForFinished(60000);
        const QString text = QString::fromUtf8(ff.readAllStandardError());
        const int at = text.indexOf(QStringLiteral("mean_volume:"));
        if (at < 0)
            return 0.0;
        // "mean_volume:" is 12 characters long. What follows looks like " -23.4 dB": the part
        // before the leading space is empty, so part 1 is the number.
        return text.mid(at + 12).section(QLatin1Char(' '), 1, 1).toDouble();
    }

    static bool encode(const QString& source, const VEEditConfig& config, const QString& target)
    {
        CAVEncodeParam param;
        param.setFormat("mp4");
        param.nVideoCodecId = 28;
        param.nAudioCodecId = 0x15002;
        param.nVideoQuality = 50;
        param.nAudioQuality = 50;
        param.editConfig = config;
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        // A failed start skips the wait, but the converter is still destroyed. Only a run whose
        // last report is convertState_Finished counts as success.
        const bool started =
            c->StartConvert(source.toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, false);
        const bool ended = started && log.waitForEnd(60);
        DestroyAVConverter(c);
        return ended && log.reports().last().second == convertState_Finished;
    }

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() { Global_Init(1, 0); }

    void trackBoxByMode_data()
    {
        QTest::addColumn<bool>("lossless");
        QTest::addColumn<QStringList>("tracks");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<int>("current");
        // Without tracks "All Audio" is left out as well, and "No Audio" is the only entry and is
        // ticked.
        QTest::newRow("high-speed, no tracks")
            << true << QStringList() << 0 << 0 << QStringList{"No Audio"} << "1" << 0;
        // With every track kept "All Audio" is ticked too. The current entry comes from the audio
        // index: 1 + 2 is 3.
        QTest::newRow("high-speed, second current") << true << QStringList{"A*", "B*"} << 0 << 1
                                                    << QStringList{"No Audio", "All Audio", "A", "B"} << "0111" << 3;
        QTest::newRow("high-speed, one of two") << true << QStringList{"A", "B*"} << 0 << 1
                                                << QStringList{"No Audio", "All Audio", "A", "B"} << "0001" << 3;
        // Type -1 stands for no audio. It ticks "No Audio" but leaves the track flags alone, so A
        // still shows its own tick.
        QTest::newRow("high-speed, no audio") << true << QStringList{"A*", "B"} << -1 << 0
                                              << QStringList{"No Audio", "All Audio", "A", "B"} << "1010" << 0;
        // Here the list has no "All Audio" entry, so index 1 is entry 2.
        QTest::newRow("encoding, second track")
            << false << QStringList{"A", "B*"} << 0 << 1 << QStringList{"No Audio", "A", "B"} << "001" << 2;
        QTest::newRow("encoding, no audio")
            << false << QStringList{"A*"} << -1 << 0 << QStringList{"No Audio", "A"} << "10" << 0;
        // An index with no track behind it shows "No Audio", yet the stored type 0 and index 4
        // must stay as they are.
        QTest::newRow("encoding, index past the list")
            << false << QStringList{"A*"} << 0 << 4 << QStringList{"No Audio", "A"} << "10" << 0;
    }
    void trackBoxByMode()
    {
        QFETCH(bool, lossless);
        QFETCH(QStringList, tracks);
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(QStringList, texts);
        QFETCH(QString, checks);
        QFETCH(int, current);
        const VEEditConfig config = configOf(lossless, tracks, type, index);
        Page p(config);
        QCOMPARE(p.texts(), texts);
        QCOMPARE(p.checks(), checks);
        QCOMPARE(p.box()->currentIndex(), current);
        // Loading only reads: a second load must leave flags, type and index as they were given,
        // even where the box shows something else.
        p.page.loadingSetting();
        QCOMPARE(flagsOf(p.config().audioTracks), flagsOf(config.audioTracks));
        QCOMPARE(p.config().programInfo.audioType, type);
        QCOMPARE(p.config().programInfo.audioIndex, index);
    }

    void encodingChoiceSelectsOneTrack()
    {
        Page p(configOf(false, {"A*", "B"}, 0, 0));
        // Entry 2 is the second track, because "No Audio" takes entry 0. The choice moves the flag
        // from A to B.
        p.box()->setCurrentIndex(2);
        QCOMPARE(flagsOf(p.config().audioTracks), QStringLiteral("01"));
        QCOMPARE(p.config().programInfo.audioType, 0);
        QCOMPARE(p.config().programInfo.audioIndex, 1);
        p.page.loadingSetting();
        QCOMPARE(p.box()->currentIndex(), 2);
        p.box()->setCurrentIndex(0);
        QCOMPARE(p.config().programInfo.audioType, -1);
        // Choosing "No Audio" changes only the type; the index keeps the last track.
        QCOMPARE(p.config().programInfo.audioIndex, 1);

        // Flags left from high-speed mode do not outvote the single choice.
        for (EVAudioTrack& t : p.config().audioTracks)
            t.bSelected = true;
        p.box()->setCurrentIndex(2);
        QCOMPARE(flagsOf(p.config().audioTracks), QStringLiteral("01"));
        QCOMPARE(p.config().programInfo.audioIndex, 1);
    }

    void highSpeedTicks()
    {
        Page p(configOf(true, {"A*", "B*"}, 0, 0));
        // Entry 2 is track A. Unticking it also unticks "All Audio", and the audio index moves
        // from the dropped track 0 to the kept track 1.
        p.click(2);
        QCOMPARE(flagsOf(p.config().audioTracks), QStringLiteral("01"));
        QCOMPARE(p.checks(), QStringLiteral("0001"));
        QCOMPARE(p.config().programInfo.audioType, 0);
        QCOMPARE(p.config().programInfo.audioIndex, 1);
        // With the last track unticked nothing is left to output, so "No Audio" ticks itself and
        // the type becomes -1.
        p.click(3);
        QCOMPARE(p.checks(), QStringLiteral("1000"));
        QCOMPARE(p.config().programInfo.audioType, -1);
        // "All Audio" ticks every track, clears "No Audio" and sets the index back to the first
        // track.
        p.click(1);
        QCOMPARE(p.checks(), QStringLiteral("0111"));
        QCOMPARE(flagsOf(p.config().audioTracks), QStringLiteral("11"));
        QCOMPARE(p.config().programInfo.audioType, 0);
        QCOMPARE(p.config().programInfo.audioIndex, 0);
        p.click(0);
        QCOMPARE(p.checks(), QStringLiteral("1000"));
        QCOMPARE(flagsOf(p.config().audioTracks), QStringLiteral("00"));
        QCOMPARE(p.config().programInfo.audioType, -1);
        // Choosing "All Audio" by its text keeps every ticked track.
        p.click(1);
        // This goes through the box's current entry and not through a tick, a separate path that
        // must end in the same type and index.
        p.box()->setCurrentIndex(1);
        QCOMPARE(p.config().programInfo.audioType, 0);
        QCOMPARE(p.config().programInfo.audioIndex, 0);
    }

    void volumeAndWeight()
    {
        Page p(configOf(false, {"A*"}, 0, 0));
        // Typed as "2", "25", "250"; the last step exceeds 200 and is cut there. One volume is
        // written to both the source's audio and the background music.
        type(p.page.m_leVolumeValue, QStringLiteral("250"));
        QCOMPARE(p.page.m_leVolumeValue->text(), QStringLiteral("200"));
        QCOMPARE(p.config().audio.volume, 200);
        QCOMPARE(p.config().audioBackground.volume, 200);
        QCOMPARE(int(p.page.m_sliderVolume->value()), 200);

        // The slider reports a fraction of its range: 0.25 of 200 is 50. The music weight below
        // has a range of 100, so 0.5 gives 50 there.
        emit p.page.m_sliderVolume->sendProgressValue(0.25);
        QCOMPARE(p.page.m_leVolumeValue->text(), QStringLiteral("50"));
        QCOMPARE(p.config().audio.volume, 50);
        QCOMPARE(p.config().audioBackground.volume, 50);
        emit p.page.m_sliderVolume->sendProgressValue(1.0);
        QCOMPARE(p.config().audio.volume, 200);

        emit p.page.m_sliderBgVoice->sendProgressValue(0.5);
        QCOMPARE(p.page.m_leBgVoiceValue->text(), QStringLiteral("50"));
        QCOMPARE(p.config().audioBackground.weight, 50);
        type(p.page.m_leBgVoiceValue, QStringLiteral("150"));
        QCOMPARE(p.page.m_leBgVoiceValue->text(), QStringLiteral("100"));
        QCOMPARE(p.config().audioBackground.weight, 100);
        QCOMPARE(int(p.page.m_sliderBgVoice->value()), 100);

        // Repeat starts ticked, so the first click stores 0 and the second brings back 1.
        p.page.m_cbxRepeat->click();
        QCOMPARE(p.config().audioBackground.loop, 0);
        p.page.m_cbxRepeat->click();
        QCOMPARE(p.config().audioBackground.loop, 1);

        // What was stored reads back.
        p.page.loadingSetting();
        QCOMPARE(p.page.m_leVolumeValue->text(), QStringLiteral("200"));
        QCOMPARE(p.page.m_leBgVoiceValue->text(), QStringLiteral("100"));
        QVERIFY(p.page.m_cbxRepeat->isChecked());
    }

    // The typed volume stops at 200 exactly: up to it stays as typed,
    // beyond it the field and the output go to 200.
    void typedVolumeBound_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("kept");
        // The rows lie one below, at and one above the limit, so a bound that is off by one fails
        // in at least one of them.
        QTest::newRow("199") << "199" << 199;
        QTest::newRow("200") << "200" << 200;
        QTest::newRow("201") << "201" << 200;
    }

    void typedVolumeBound()
    {
        QFETCH(QString, typed);
        QFETCH(int, kept);
        Page p(configOf(false, {"A*"}, 0, 0));
        type(p.page.m_leVolumeValue, typed);
        QCOMPARE(p.page.m_leVolumeValue->text(), QString::number(kept));
        QCOMPARE(p.config().audio.volume, kept);
        QCOMPARE(int(p.page.m_sliderVolume->value()), kept);
    }

    void musicFileStartsAtTheTrimStartWhenAsked_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<quint64>("start");
        QTest::addColumn<quint64>("end");
        // When asked, the start becomes the trim start and the end becomes 0. Otherwise the odd
        // values 111 and 222, set beforehand, must survive untouched.
        QTest::newRow("asked") << true << quint64(2500000) << quint64(0);
        QTest::newRow("not asked") << false << quint64(111) << quint64(222);
    }
    void musicFileStartsAtTheTrimStartWhenAsked()
    {
        QFETCH(bool, asked);
        QFETCH(quint64, start);
        QFETCH(quint64, end);
        VEEditConfig c = configOf(false, {"A*"}, 0, 0);
        c.trimStart = 2500000;
        c.trimEnd = 4000000;
        c.audioBackground.showStart = 111;
        c.audioBackground.showEnd = 222;
        Page p(c);
        // The flag is read when the music is set, so it has to be given before setBackgroundMusic.
        p.model.setIsWatermarkAudioStartTime(asked);
        const QString tone = TestMedia::fixture(QStringLiteral("tone.wav"));
        p.page.setBackgroundMusic(tone);
        QCOMPARE(QString::fromStdString(p.config().audioBackground.file), tone);
        QCOMPARE(p.config().audioBackground.showStart, start);
        QCOMPARE(p.config().audioBackground.showEnd, end);
        QCOMPARE(p.page.m_leBgVoicePath->text(), tone);
        // The same file again, or none: nothing changes.
        p.config().audioBackground.showStart = 7;
        p.page.setBackgroundMusic(tone);
        p.page.setBackgroundMusic(QString());
        QCOMPARE(p.config().audioBackground.showStart, quint64(7));
    }

    void musicDialogListsAudioFiles()
    {
        Page p(configOf(false, {"A*"}, 0, 0));
        // The folder named by this variable must hold tone.wav, song.mp3 and clip.mkv.
        const QString folder = qEnvironmentVariable("JX_FIXTURES");
        QStringList filters;
        QStringList listed;
        QString startFolder;
        // The click further down opens a modal dialog and does not return until it is closed. This
        // timer fires inside the dialog's own event loop and works it from there. The captured
        // references stay valid because the click returns before these locals end.
        QTimer::singleShot(50, [&]() {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            startFolder = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            dialog->setDirectory(folder);
            // "listView" and "fileNameEdit" are object names inside Qt's own file dialog. A native
            // dialog has no such children, so the test needs Qt's version.
            auto* view = dialog->findChild<QListView*>("listView");
            QVERIFY(view);
            QElapsedTimer clock;
            clock.start();
            // Qt's file model reads folders in the background, so the rows may come late. The list
            // is rebuilt on each pass, and the wait ends after 3 seconds at most.
            while (clock.elapsed() < 3000 && !listed.contains(QStringLiteral("tone.wav"))) {
                listed.clear();
                for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                    listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
                QTest::qWait(20);
            }
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText(QStringLiteral("tone.wav"));
            // Return accepts the dialog, which lets the blocked click go on.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        p.page.m_btnSetBgVoice->click();
        // The test before this one sets its music directly with setBackgroundMusic; only a file
        // chosen in the dialog may move the starting folder away from home.
        QCOMPARE(startFolder, QDir::homePath());
        QCOMPARE(filters.size(), 3);
        QVERIFY(listed.contains(QStringLiteral("tone.wav")));
        QVERIFY(listed.contains(QStringLiteral("song.mp3")));
        // The video lies in the same folder, so its absence shows that the name filter is at work.
        QVERIFY(!listed.contains(QStringLiteral("clip.mkv")));
        QCOMPARE(QString::fromStdString(p.config().audioBackground.file), folder + QStringLiteral("/tone.wav"));

        // The next dialog, from another page too, opens where that file was.
        Page other(configOf(false, {"A*"}, 0, 0));
        startFolder.clear();
        QTimer::singleShot(50, [&]() {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            startFolder = dialog->directory().absolutePath();
            // Rejecting closes the dialog; without it the click below would never return.
            dialog->reject();
        });
        other.page.m_btnSetBgVoice->click();
        QCOMPARE(startFolder, QDir(folder).absolutePath());
    }

    void soundEffectReplacesTheAudioRecord()
    {
        VEEditConfig c = configOf(false, {"A*"}, 0, 0);
        // Neither this 80 nor the volume of 150 typed later is a default. Both must read 100 after
        // the choice, which shows that the record is replaced and not merged.
        c.audio.speed = 80;
        Page p(c);
        const QList<QFrameChunk*> catalogue = p.page.effectManager()->getFrameChunklist();
        QVERIFY(catalogue.size() >= 2);
        QCOMPARE(p.page.m_effectsList->count(), catalogue.size());
        // The last entry with bands, so that its index is not the default 0.
        int chosen = -1;
        // At least two bands are required, so that the check for rising frequencies below compares
        // at least one pair.
        for (int i = 0; i < catalogue.size(); ++i)
            if (catalogue.at(i)->m_eqMap.size() >= 2)
                chosen = i;
        // Rules out both -1, when no entry has enough bands, and 0, which the record would hold
        // without any choice.
        QVERIFY(chosen > 0);
        const QFrameChunk* entry = catalogue.at(chosen);

        type(p.page.m_leVolumeValue, QStringLiteral("150"));
        QCOMPARE(p.config().audio.volume, 150);
        QHorizontalListItem* item = p.page.m_effectsList->item(chosen);
        // The press alone must select the entry; no release is sent. The position is in the item's
        // own coordinates.
        QTest::mousePress(item, Qt::LeftButton, {}, item->rect().center());
        const VEAudioSettings& audio = p.config().audio;
        QCOMPARE(audio.effectIndex, chosen);
        QCOMPARE(audio.volume, 100);
        QCOMPARE(audio.speed, 100);
        QCOMPARE(audio.rate, entry->m_nRate);
        QCOMPARE(audio.equalizer.count, entry->m_eqMap.size());
        int band = 0;
        // Walks the entry's map and the stored arrays side by side. The order check starts at band
        // 1, since the first band has none before it.
        for (auto it = entry->m_eqMap.cbegin(); it != entry->m_eqMap.cend(); ++it, ++band) {
            QCOMPARE(audio.equalizer.frequencies[band], it.key());
            QCOMPARE(audio.equalizer.gains[band], it.value());
            if (band > 0)
                QVERIFY(audio.equalizer.frequencies[band] > audio.equalizer.frequencies[band - 1]);
        }
        // The page shows the volume the output will have.
        QCOMPARE(p.page.m_leVolumeValue->text(), QStringLiteral("100"));
        QCOMPARE(int(p.page.m_sliderVolume->value()), 100);

        // An index without an entry changes nothing; a reload marks the chosen entry.
        p.page.effectsCurrentIndexChanged(catalogue.size());
        p.page.effectsCurrentIndexChanged(-1);
        QCOMPARE(p.config().audio.effectIndex, chosen);
        // Clearing the mark first makes sure that the index read afterwards was set by the load.
        p.page.m_effectsList->clearSelectState();
        p.page.loadingSetting();
        QCOMPARE(p.page.m_effectsList->getCurrentIndex(), chosen);
    }

    void resetByMode_data()
    {
        QTest::addColumn<bool>("lossless");
        QTest::addColumn<QStringList>("tracks");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("audioType");
        QTest::addColumn<int>("audioIndex");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<int>("current");
        // In encoding mode Reset goes to the first track, although B was the selected one.
        QTest::newRow("encoding") << false << QStringList{"A", "B*"} << "10" << 0 << 0 << "010" << 1;
        // In high-speed mode Reset keeps every track, and the index ends at the last of them: 1
        // for two tracks, which is entry 3.
        QTest::newRow("high-speed, two tracks") << true << QStringList{"A", "B"} << "11" << 0 << 1 << "0111" << 3;
        // One track is kept, not left out behind "No Audio".
        QTest::newRow("high-speed, one track") << true << QStringList{"A"} << "1" << 0 << 0 << "011" << 2;
        // With nothing to keep, type and index both become -1.
        QTest::newRow("high-speed, no track") << true << QStringList() << "" << -1 << -1 << "1" << 0;
    }
    void resetByMode()
    {
        QFETCH(bool, lossless);
        QFETCH(QStringList, tracks);
        QFETCH(QString, flags);
        QFETCH(int, audioType);
        QFETCH(int, audioIndex);
        QFETCH(QString, checks);
        QFETCH(int, current);
        // The type starts as -1, so the rows with tracks show that Reset brings the sound back.
        // The values set next all differ from what Reset must leave.
        VEEditConfig c = configOf(lossless, tracks, -1, 0);
        c.audioBackground.file = "/music/x.wav";
        c.audioBackground.weight = 80;
        c.audioBackground.loop = 0;
        c.audio.volume = 150;
        c.audio.effectIndex = 2;
        const double f[] = {60, 1000};
        // The same array serves as frequencies and gains; the test looks only at the band count
        // going from 2 to 0.
        c.audio.equalizer.setBands(f, f, 2);
        Page p(c);
        emit p.page.m_buttonFrom->emitReset();
        QCOMPARE(flagsOf(p.config().audioTracks), flags);
        QCOMPARE(p.config().programInfo.audioType, audioType);
        QCOMPARE(p.config().programInfo.audioIndex, audioIndex);
        QCOMPARE(p.checks(), checks);
        QCOMPARE(p.box()->currentIndex(), current);
        const VEAudioBackgroundSettings& music = p.config().audioBackground;
        QVERIFY(music.file.empty());
        QCOMPARE(music.weight, 50);
        QCOMPARE(music.loop, 1);
        QCOMPARE(p.config().audio.volume, 100);
        QCOMPARE(p.config().audio.equalizer.count, 0);
        QCOMPARE(p.config().audio.effectIndex, 0);
        QCOMPARE(p.page.m_leBgVoicePath->text(), QString());
        QCOMPARE(p.page.m_leVolumeValue->text(), QStringLiteral("100"));
        // The list shows no entry as chosen, although the stored effect index is 0.
        QCOMPARE(p.page.m_effectsList->getCurrentIndex(), -1);
    }

    void withoutAModelNothingHappens()
    {
        // The form gets no model, and every slot has to return by itself.
        QAudioOperationForm page;
        page.show();
        page.loadingSetting();
        page.reset();
        page.AudioSelChange(0);
        page.AudioCheckClick(1);
        page.AudioCheckChange(0, Qt::Checked);
        page.audioSelectedChanged(1);
        page.effectsCurrentIndexChanged(0);
        page.setBackgroundMusic(QStringLiteral("/tmp/x.wav"));
        // Must return without opening the dialog: nothing here would close it, and the test would
        // hang.
        page.onSetBgVoice();
        // The track entries come from the model, so even "No Audio" is missing here.
        QCOMPARE(page.m_cbbAudioList->count(), 0);
        QCOMPARE(page.m_leBgVoicePath->text(), QString());
    }

    void panelsAndPlaces()
    {
        Page p(configOf(false, {"A*"}, 0, 0));
        const QImage shot = p.page.grab().toImage();
        const int w = p.page.width();
        const QColor panel(67, 66, 80);
        const QColor gap(51, 50, 62);
        const struct
        {
            // Points are taken on both sides of each panel edge. The left gap covers x 190 and
            // 191. The others are counted from the right edge, because those panels keep their
            // distance from it when the width changes.
            int x;
            QColor colour;
        } probes[] = {{189, panel},     {190, gap},       {191, gap},       {192, panel},
                      {w - 380, panel}, {w - 379, gap},   {w - 377, panel}, {w - 137, panel},
                      {w - 136, gap},   {w - 134, panel}, {w - 1, panel}};
        for (const auto& probe : probes)
            QCOMPARE(shot.pixelColor(probe.x, 126), probe.colour);
        QCOMPARE(p.page.m_effectsList->geometry().topLeft(),
                 QPoint(w - 371, p.page.m_lblSoundEffects->geometry().bottom() + 8));
        QCOMPARE(p.page.m_effectsList->width(), 231);
        QCOMPARE(p.page.m_cbxRepeat->x(), p.page.m_btnSetBgVoice->geometry().right() + 6);
        QCOMPARE(p.page.m_cbxRepeat->text(), QStringLiteral("Repeat"));
        // The button panel fills the right end: at a width of 814 it starts at x 680.
        QCOMPARE(p.page.m_buttonFrom->geometry(), QRect(w - 134, 0, 134, 128));
        QVERIFY(p.page.m_leVolumeValue->geometry().bottom() < 128);
        QVERIFY(p.page.m_leBgVoiceValue->geometry().bottom() < 128);
    }

    // Music chosen on the page is mixed into an encoded output.
    void chosenMusicReachesTheOutput()
    {
        QTemporaryDir dir;
        const QString music = dir.filePath(QStringLiteral("music.wav"));
        // The music is a 1500 Hz tone, far from the 440 Hz measured for the source. The two 100 Hz
        // bands cannot overlap, so each level tells about one sound only.
        QVERIFY(TestMedia::ffmpeg(
            {"-f", "lavfi", "-i", "sine=frequency=1500:sample_rate=44100:duration=3", "-ac", "2", music}));
        BqVideoConvertItem item;
        QString source = TestMedia::fixture(QStringLiteral("small.mp4"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        // Page is built from the item's configuration, so the path and the track data have to be
        // set before it.
        item.resetTrackData();
        Page p(item.m_editConfig);
        const QString plain = dir.filePath(QStringLiteral("plain.mp4"));
        // Encoded before any music is chosen. This output is the reference for both later
        // comparisons, so they need no absolute level for the 1500 Hz band.
        QVERIFY(encode(source, p.config(), plain));
        p.page.setBackgroundMusic(music);
        const QString mixed = dir.filePath(QStringLiteral("mixed.mp4"));
        QVERIFY(encode(source, p.config(), mixed));
        const double without = bandLevel(plain, 1500);
        const double with = bandLevel(mixed, 1500);
        QVERIFY2(with > without + 15, qPrintable(QStringLiteral("%1 dB with, %2 dB without").arg(with).arg(without)));
        // The source's own tone is still there.
        QVERIFY(bandLevel(mixed, 440) > -40);

        // Music that cannot be read is left out; the conversion still ends well.
        const QString unreadable = dir.filePath(QStringLiteral("folder.wav"));
        // A folder with a .wav name: the path exists but cannot be read as a sound file.
        QVERIFY(QDir().mkpath(unreadable));
        p.page.setBackgroundMusic(unreadable);
        const QString left = dir.filePath(QStringLiteral("left-out.mp4"));
        QVERIFY(encode(source, p.config(), left));
        // Within 5 dB of the reference means that the earlier music is gone too, since the first
        // mix had to lie more than 15 dB above it.
        QVERIFY(bandLevel(left, 1500) < without + 5);
        QVERIFY(bandLevel(left, 440) > -40);
    }

    // High-speed output through the real engine: Reset with one track keeps it.
    void highSpeedResetKeepsTheOneTrack()
    {
        BqVideoConvertItem item;
        QString source = TestMedia::fixture(QStringLiteral("clip.mkv"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        // Set before resetTrackData and before the page is built, so both already work in
        // high-speed mode.
        item.m_editConfig.m_bLossless = 1;
        item.m_editConfig.m_fileFormat = QStringLiteral("matroska");
        item.resetTrackData();
        Page p(item.m_editConfig);
        emit p.page.m_buttonFrom->emitReset();
        // "No Audio" off, "All Audio" and the one track on. The three digits also show that the
        // fixture has a single audio track.
        QCOMPARE(p.checks(), QStringLiteral("011"));
        QTemporaryDir dir;
        // The ticks alone would not prove it: the output itself must hold an audio stream next to
        // the picture.
        QCOMPARE(convertLossless(source, p.config(), dir.filePath(QStringLiteral("reset.mkv"))),
                 (QStringList{"video", "audio"}));
    }
};

QTEST_MAIN(TestQAudioOperationForm)
#include "test_QAudioOperationForm.moc"
