/*
 * Drives the subtitle page as a user would, by ticking entries, choosing in the box, typing values
 * and answering the file dialog, and checks what lands in the edit model. Page ties a fresh model
 * to a fresh form for each case, so the tests share no page state. configOf turns short track
 * specs into a config, and flagsOf and Page::checks turn the result back into digit strings that
 * can be compared at a glance. Control goes from widget to model at once, and loadingSetting is
 * called again to prove that the stored values give the same display. The final test hands the
 * page's config to the real converter and probes the written file.
 */
#include "editor/pages/QSubtitleOperationForm.h"

#include "tests/TestMedia.h"
#include "tests/core/ReportLog.h"
#include "core/BqVideoConvertItem.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"
#include "editor/QVideoEditingSettings.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/controls/QComboboxCheckbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// "A" a stream, "A*" a stream kept, "~F" a side file (path "/subs/F.srt").
QList<EVSubtitleTrack> tracksOf(const QStringList& spec)
{
    // {"S", "~F*"} gives track 0 "S", not selected, and track 1 "F", selected, with sourceKind 1
    // and path /subs/F.srt.
    QList<EVSubtitleTrack> tracks;
    // Taken by value, because the markers are cut out of the string. The star has to go before the
    // rest is used as display text and file name.
    for (QString s : spec) {
        EVSubtitleTrack t;
        t.bSelected = s.endsWith(QLatin1Char('*'));
        s.remove(QLatin1Char('*'));
        if (s.startsWith(QLatin1Char('~'))) {
            s.remove(0, 1);
            t.track.sourceKind = 1;
            t.track.filePath = ("/subs/" + s + ".srt").toStdString();
        }
        // The size before the append is the track's own place in the list, so numbers run from 0
        // without gaps, side files included.
        t.track.trackNumber = tracks.size();
        t.track.displayText = s.toStdString();
        tracks << t;
    }
    return tracks;
}

// One digit per track in model order. Page::checks is longer for the same state, since it also has
// a digit for each fixed entry of the box.
QString flagsOf(const QList<EVSubtitleTrack>& tracks)
{
    QString flags;
    for (const EVSubtitleTrack& t : tracks)
        flags += t.bSelected ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

} // namespace

// The subtitle page as a widget over a model without a player, and its
// choices through the real engine.
class TestQSubtitleOperationForm : public QObject
{
    Q_OBJECT

    struct Page
    {
        // Declared before the page, so it is built first and destroyed last; the page is given its
        // address and must not outlive it.
        QVideoEditingSettings model;
        QSubtitleOperationForm page;

        explicit Page(VEEditConfig config)
        {
            // The model gets its config before the page gets the model, so the first loading
            // already finds the tracks of the case.
            model.setEditConfig(config);
            page.setEditSettings(&model);
            // At width 814 the two middle panels come out 234 pixels wide each; panelsAndPlaces
            // works out its probe points from the same width.
            page.resize(814, 128);
            page.show();
        }
        QCheckboxCombobox* box() { return page.m_cbbSubtitleList; }
        // A reference into the model, not a copy: tests read the state after each action through
        // it, and encodingChoiceMovesTheFlagAndTheType also plants flags with it.
        VEEditConfig& config() { return model.getEditConfig(); }
        QStringList texts()
        {
            QStringList t;
            for (int i = 0; i < box()->count(); ++i)
                t << box()->itemText(i);
            return t;
        }
        // One digit per box entry, fixed ones first. With streams A and B both kept in high-speed
        // mode this is "0111": No Subtitle off, All Subtitle, A and B on.
        QString checks()
        {
            QString c;
            for (int i = 0; i < box()->count(); ++i)
                c += box()->itemCheckState(i) ? QLatin1Char('1') : QLatin1Char('0');
            return c;
        }
        // Clicks the entry's own checkbox, so the page's handlers run as for a user. The number
        // counts box entries, not tracks: in high-speed mode track 0 is entry 2.
        void click(int entry) { box()->checkbox(entry)->click(); }
        // Reads the stored style afresh on each call; the result is a copy and does not follow
        // later changes.
        VESubtitleSettings style()
        {
            VESubtitleSettings s;
            model.getSubtitleSettings(s);
            return s;
        }
    };

    // type is -1 for no subtitle, 0 for a stream, -2 for the captions entry and -3 for a side
    // file, as the rows below use it. index is a place in the track list, not in the box.
    static VEEditConfig configOf(bool lossless, const QStringList& tracks, int type, int index, int streams = -1)
    {
        VEEditConfig c;
        c.m_bLossless = lossless ? 1 : 0;
        c.subtitleTracks = tracksOf(tracks);
        c.programInfo.subtlType = type;
        c.programInfo.subtlIndex = index;
        int count = 0;
        // Side files do not count as streams of the video: {"S", "~F*"} has two tracks but a
        // subtitleCount of 1.
        for (const EVSubtitleTrack& t : c.subtitleTracks)
            count += t.track.sourceKind == 0 ? 1 : 0;
        c.programInfo.subtitleCount = streams < 0 ? count : streams;
        return c;
    }

    // Answers the next file dialog: notes the files it lists, then picks
    // `pick` (typed as a user would) or cancels for an empty one.
    static void answerDialog(const QString& folder, const QString& pick, QStringList* listed)
    {
        // Has to be armed before the call that opens the dialog, because that call blocks until
        // the dialog closes; the timer then fires inside the dialog's own event loop. The strings
        // are captured by value, while listed is a bare pointer that must still be alive when the
        // answer comes.
        QTimer::singleShot(50, [=]() {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // No file dialog is up yet, so the timer is set again for another 50 ms.
            if (!dialog)
                return answerDialog(folder, pick, listed);
            dialog->setDirectory(folder);
            // "listView" and "fileNameEdit" are object names inside Qt's own file dialog. A native
            // dialog has no such children, and the listing would stay empty.
            if (auto* view = dialog->findChild<QListView*>("listView")) {
                QElapsedTimer clock;
                clock.start();
                while (clock.elapsed() < 3000) {
                    // Built anew on each pass, since the file model fills in the background and
                    // rows may still be arriving. The last pass is what the caller sees.
                    QStringList names;
                    for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                        names << view->model()->index(r, 0, view->rootIndex()).data().toString();
                    *listed = names;
                    // Two is the number of subtitle files the one test using this lays out. With
                    // fewer, the loop gives up after 3 seconds and the caller's comparison shows
                    // what was listed.
                    if (names.size() >= 2)
                        break;
                    // Runs the event loop while waiting; a plain sleep would keep the file model
                    // from delivering its rows.
                    QTest::qWait(20);
                }
            }
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            // An empty pick means cancel. A missing name field ends the same way, so that the
            // blocked caller gets control back.
            if (pick.isEmpty() || !edit) {
                dialog->reject();
                return;
            }
            edit->setText(pick);
            QTest::keyClick(edit, Qt::Key_Return);
            // The dialog stays open when it does not take the typed name. Closing it here lets the
            // test go on to a failed comparison instead of hanging.
            if (dialog->isVisible())
                dialog->reject();
        });
    }

private slots:
    void initTestCase() { Global_Init(1, 0); }

    // checks has one digit per entry of texts, and current is a box entry. The rows cover the
    // order of entries: fixed ones first, then streams, then in encoding mode the captions entry
    // and the side files.
    void trackBoxByMode_data()
    {
        QTest::addColumn<bool>("lossless");
        QTest::addColumn<QStringList>("tracks");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<int>("current");
        QTest::newRow("high-speed, no streams")
            << true << QStringList() << -1 << 0 << QStringList{"No Subtitle"} << "1" << 0;
        // Encoding offers the captions entry even without a stream, whereas high-speed mode leaves
        // only "No Subtitle".
        QTest::newRow("encoding, no streams")
            << false << QStringList() << -1 << 0 << QStringList{"No Subtitle", "Video Internal CC"} << "10" << 0;
        // "All Subtitle" is ticked because every stream is. The current entry is the two fixed
        // ones plus index 1, which makes 3.
        QTest::newRow("high-speed, both kept") << true << QStringList{"A*", "B*"} << 0 << 1
                                               << QStringList{"No Subtitle", "All Subtitle", "A", "B"} << "0111" << 3;
        QTest::newRow("high-speed, one of two") << true << QStringList{"A*", "B"} << 0 << 0
                                                << QStringList{"No Subtitle", "All Subtitle", "A", "B"} << "0010" << 2;
        // The stream flags and the type are separate. With type -1 "No Subtitle" is ticked
        // although A still carries its flag and its tick, hence "1010".
        QTest::newRow("high-speed, none chosen") << true << QStringList{"A*", "B"} << -1 << 0
                                                 << QStringList{"No Subtitle", "All Subtitle", "A", "B"} << "1010" << 0;
        // Leaving the side file out also keeps it from counting for "All Subtitle": A is the only
        // stream listed and it is kept, so the entry is ticked.
        QTest::newRow("high-speed lists no side file") << true << QStringList{"A*", "~F"} << 0 << 0
                                                       << QStringList{"No Subtitle", "All Subtitle", "A"} << "011" << 2;
        // The side file is track 1 but entry 3, because the captions entry stands between the
        // streams and the side files. An entry number can therefore not be turned into a track by
        // a fixed offset.
        QTest::newRow("encoding, side file chosen")
            << false << QStringList{"S", "~F*"} << -3 << 1 << QStringList{"No Subtitle", "S", "Video Internal CC", "F"}
            << "0001" << 3;
        // For type -2 the index plays no part in the choice: it is 0 here, and still the captions
        // entry is current, not S.
        QTest::newRow("encoding, captions") << false << QStringList{"S"} << -2 << 0
                                            << QStringList{"No Subtitle", "S", "Video Internal CC"} << "001" << 2;
        QTest::newRow("encoding, second stream")
            << false << QStringList{"S", "T*"} << 0 << 1 << QStringList{"No Subtitle", "S", "T", "Video Internal CC"}
            << "0010" << 2;
        // Index 7 with a single track falls back to "No Subtitle" in the box, while the model
        // keeps its 7, as the checks after the reload confirm.
        QTest::newRow("index past the list") << false << QStringList{"S"} << 0 << 7
                                             << QStringList{"No Subtitle", "S", "Video Internal CC"} << "100" << 0;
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
        // Kept as the untouched original, against which the model is compared after the reloads.
        const VEEditConfig config = configOf(lossless, tracks, type, index);
        Page p(config);
        QCOMPARE(p.texts(), texts);
        QCOMPARE(p.checks(), checks);
        QCOMPARE(p.box()->currentIndex(), current);
        // Only high-speed mode lets several entries be ticked at once; encoding is a single
        // choice.
        QCOMPARE(p.box()->checkMode(), lossless);
        // Fixed entries carry 0, tracks their place in the model's list.
        QCOMPARE(p.box()->itemData(0, Qt::UserRole).toInt(), 0);
        // A fixed entry has no TrackRole value at all. That is what tells it from track 0, whose
        // value is 0 as well.
        QVERIFY(!p.box()->itemData(0, QSubtitleOperationForm::TrackRole).isValid());
        // The high-speed rows have no S, so indexOf gives -1 and the check is left out. In the
        // rows that have it, S is the first track, hence the expected 0.
        const int s = p.texts().indexOf(QStringLiteral("S"));
        if (s > 0)
            QCOMPARE(p.box()->itemData(s, QSubtitleOperationForm::TrackRole).toInt(), 0);
        // High-speed mode lists no side files, so the controls for adding one are disabled with
        // it.
        QCOMPARE(p.page.m_btnSetFamily->isEnabled(), !lossless);
        QCOMPARE(p.page.m_leFamilyPath->isEnabled(), !lossless);

        // Building and rebuilding write nothing into the model.
        p.page.loadingSetting();
        // The second call shows that the box is emptied before it is filled; otherwise the texts
        // compared below would appear twice.
        p.page.loadingSetting();
        QCOMPARE(flagsOf(p.config().subtitleTracks), flagsOf(config.subtitleTracks));
        QCOMPARE(p.config().programInfo.subtlType, type);
        QCOMPARE(p.config().programInfo.subtlIndex, index);
        QCOMPARE(p.texts(), texts);
    }

    void highSpeedTicksAreStoredAndKeepTheBoxTrue()
    {
        // The entries are 0 No Subtitle, 1 All Subtitle, 2 A and 3 B, and the box starts at
        // "0111".
        Page p(configOf(true, {"A*", "B*"}, 0, 0));
        p.click(2); // A off
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("01"));
        // Taking A away also clears "All Subtitle", which may be ticked only while every stream
        // is.
        QCOMPARE(p.checks(), QStringLiteral("0001"));
        QCOMPARE(p.config().programInfo.subtlType, 0);

        p.click(3); // B off: the last one
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("00"));
        // With no stream left the box ticks "No Subtitle" by itself and the type follows to -1, so
        // the box is never without a tick.
        QCOMPARE(p.checks(), QStringLiteral("1000"));
        QCOMPARE(p.config().programInfo.subtlType, -1);

        // Ticking a stream after "No Subtitle" chooses it: the output keeps what is ticked.
        p.click(3);
        QCOMPARE(p.checks(), QStringLiteral("0001"));
        QCOMPARE(p.config().programInfo.subtlType, 0);
        // The index is B's place in the track list, 1, not its box entry 3.
        QCOMPARE(p.config().programInfo.subtlIndex, 1);
        p.click(2);
        // Ticking the last missing stream brings "All Subtitle" back without a click on it.
        QCOMPARE(p.checks(), QStringLiteral("0111"));
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("11"));

        // "No Subtitle" drops the flags too, not just the type.
        p.click(0);
        QCOMPARE(p.checks(), QStringLiteral("1000"));
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("00"));
        QCOMPARE(p.config().programInfo.subtlType, -1);

        p.click(1);
        QCOMPARE(p.checks(), QStringLiteral("0111"));
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("11"));
        QCOMPARE(p.config().programInfo.subtlType, 0);
        // After "All Subtitle" the index points at the first stream.
        QCOMPARE(p.config().programInfo.subtlIndex, 0);
    }

    void encodingChoiceMovesTheFlagAndTheType()
    {
        // The entries are 0 No Subtitle, 1 S, 2 captions and 3 F.
        Page p(configOf(false, {"S", "~F"}, -1, 0));
        p.box()->setCurrentIndex(1);
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("10"));
        QCOMPARE(p.config().programInfo.subtlType, 0);
        QCOMPARE(p.config().programInfo.subtlIndex, 0);

        // Entry 3 is track 1. Choosing a side file also fills subtitleFile and shows the path in
        // the field and its tooltip, while S loses its flag.
        p.box()->setCurrentIndex(3);
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("01"));
        QCOMPARE(p.config().programInfo.subtlType, -3);
        QCOMPARE(p.config().programInfo.subtlIndex, 1);
        QCOMPARE(QString::fromStdString(p.config().programInfo.subtitleFile), QStringLiteral("/subs/F.srt"));
        QCOMPARE(p.page.m_leFamilyPath->text(), QStringLiteral("/subs/F.srt"));
        QCOMPARE(p.page.m_leFamilyPath->toolTip(), QStringLiteral("/subs/F.srt"));

        // The captions belong to no track, so no flag is set and the type alone carries the
        // choice.
        p.box()->setCurrentIndex(2);
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("00"));
        QCOMPARE(p.config().programInfo.subtlType, -2);

        // Going back to entry 0 also prepares the last step: a combo box reports an index only
        // when it changes, so the later choice of 3 has to come from another entry.
        p.box()->setCurrentIndex(0);
        QCOMPARE(p.config().programInfo.subtlType, -1);
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("00"));

        // Flags left from high-speed mode do not outvote the single choice.
        for (EVSubtitleTrack& t : p.config().subtitleTracks)
            t.bSelected = true;
        p.box()->setCurrentIndex(3);
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("01"));
    }

    void addingASideFileThroughTheDialog()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // All three files have the same content, so the dialog can sort out notes.txt only by its
        // name.
        for (const char* name : {"Movie.final.srt", "talk.vtt", "notes.txt"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1\n00:00:01,000 --> 00:00:02,000\nx\n\n");
        }
        Page p(configOf(false, {"S*", "T"}, 0, 0));
        const QString chosen = dir.filePath(QStringLiteral("Movie.final.srt"));
        QStringList listed;
        // Armed before the click, because the click returns only after the dialog has been
        // answered.
        answerDialog(dir.path(), chosen, &listed);
        p.page.m_btnSetFamily->click();
        // The order of rows in the dialog is not what is tested.
        listed.sort();
        QCOMPARE(listed, (QStringList{"Movie.final.srt", "talk.vtt"}));

        // The four entries of encoding mode with S and T, plus the new file at the end.
        QCOMPARE(p.box()->count(), 5);
        QCOMPARE(p.box()->itemText(4), QStringLiteral("Movie.final (SRT)"));
        QCOMPARE(p.box()->currentIndex(), 4);
        QCOMPARE(p.checks(), QStringLiteral("00001"));
        // A reference into the track list: it is used only up to the next few checks, before
        // anything could add a track and move the elements.
        const EVSubtitleTrack& added = p.config().subtitleTracks.at(2);
        QCOMPARE(added.track.sourceKind, 1);
        QCOMPARE(added.track.trackNumber, 2);
        QCOMPARE(QString::fromStdString(added.track.filePath), chosen);
        // The new file becomes the single choice, so S loses the flag it started with.
        QCOMPARE(flagsOf(p.config().subtitleTracks), QStringLiteral("001"));
        QCOMPARE(p.config().programInfo.subtlType, -3);
        QCOMPARE(p.config().programInfo.subtlIndex, 2);
        QCOMPARE(QString::fromStdString(p.config().programInfo.subtitleFile), chosen);
        QCOMPARE(p.page.m_leFamilyPath->text(), chosen);
        QCOMPARE(p.page.m_leFamilyPath->toolTip(), chosen);

        // A cancel, or the file already shown, changes nothing.
        answerDialog(dir.path(), QString(), &listed);
        p.page.m_btnSetFamily->click();
        // Goes past the dialog straight to the adding step, with a path that is already listed.
        p.page.addSubtitleFile(chosen);
        QCOMPARE(p.config().subtitleTracks.size(), 3);
        QCOMPARE(p.box()->count(), 5);

        // A reload lists the file after the captions entry and keeps it chosen.
        p.page.loadingSetting();
        // The list is rebuilt from the model here. The file is track 2, yet it comes after the
        // captions entry and not right behind T.
        QCOMPARE(p.texts(), (QStringList{"No Subtitle", "S", "T", "Video Internal CC", "Movie.final (SRT)"}));
        QCOMPARE(p.box()->currentIndex(), 4);
    }

    // Only the last dot splits the name, so "Film.en.srt" keeps "Film.en". The suffix is shown in
    // capitals, and without one the brackets stay empty.
    void displayNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("dots in the name") << "/tmp/Film.en.srt"
                                          << "Film.en (SRT)";
        QTest::newRow("lower-case suffix") << "/x/talk.vtt"
                                           << "talk (VTT)";
        QTest::newRow("no suffix") << "/x/README"
                                   << "README ()";
    }
    void displayNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(QSubtitleOperationForm::subtitleDisplayName(path), name);
    }

    // shown is the field after Return and stored the value in the model. Transparency is typed as
    // a percentage but stored from 0 to 255, margin is stored as a fraction, and scale is the same
    // number in both.
    void typedValuesAreClamped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("transparency over 100") << "alpha"
                                               << "150"
                                               << "100" << 255;
        // 50 % of 255 is 127.5 and is stored as 127. Read back that is 49.8 %, which has to be
        // rounded to show 50 again.
        QTest::newRow("transparency 50") << "alpha"
                                         << "50"
                                         << "50" << 127;
        QTest::newRow("scale under 25") << "scale"
                                        << "10"
                                        << "25" << 25;
        QTest::newRow("scale over 400") << "scale"
                                        << "1000"
                                        << "400" << 400;
        // On the way to 150 the field holds 1 and 15, both under the minimum of 25. Clamping at
        // each key would change the text under the user's hands, so it has to wait.
        QTest::newRow("scale typed through 1 and 15") << "scale"
                                                      << "150"
                                                      << "150" << 150;
        QTest::newRow("margin 30") << "margin"
                                   << "30"
                                   << "30" << 30;
        QTest::newRow("margin over 100") << "margin"
                                         << "150"
                                         << "100" << 100;
        // The number does not fit a 32-bit int. It must count as too large and end at 100 %, not
        // fail to parse and end at something else.
        QTest::newRow("too long for an int") << "alpha"
                                             << "99999999999"
                                             << "100" << 255;
    }
    void typedValuesAreClamped()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        Page p(configOf(false, {}, -1, 0));
        QBQLineEdit* edit = field == "alpha" ? p.page.m_leAlphaValue
            : field == "scale"               ? p.page.m_leScaleValue
                                             : p.page.m_lePositionValue;
        edit->setFocus();
        // The typed text has to replace the loaded value, not be added to it.
        edit->selectAll();
        // Sends one key event per character, so the field goes through every intermediate text;
        // setText would skip them.
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), shown);
        const VESubtitleSettings s = p.style();
        if (field == "alpha") {
            QCOMPARE(s.alpha, stored);
            QCOMPARE(int(p.page.m_sliderAlpha->value()), stored);
        } else if (field == "scale") {
            QCOMPARE(s.scaleX, stored);
            QCOMPARE(s.scaleY, stored);
            // The scale slider is not linear, so its expected position comes from the page's own
            // conversion.
            QCOMPARE(int(p.page.m_sliderScale->value()), QSubtitleOperationForm::scaleToSlider(stored));
        } else {
            QCOMPARE(qRound(s.marginV * 100), stored);
            // The position slider has ten steps per percent: a margin of 30 stands at 300.
            QCOMPARE(int(p.page.m_sliderPosition->value()), stored * 10);
        }
        // What was stored reads back the same.
        p.page.loadingSetting();
        QCOMPARE(edit->text(), shown);
    }

    // f is the slider's position from 0 to 1. The scale rows lie on the curve 25 * 16^f: 25 at the
    // start, 100 in the middle, 200 at three quarters and 400 at the end.
    void slidersGiveTheirValues_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<double>("f");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("scale middle") << "scale" << 0.5 << "100" << 100;
        // On the curve 0.495 would give about 98.6 and 0.505 about 101.4. Positions this close to
        // the middle snap to 100, so that the original size can be hit by hand.
        QTest::newRow("scale dead band low") << "scale" << 0.495 << "100" << 100;
        QTest::newRow("scale dead band high") << "scale" << 0.505 << "100" << 100;
        QTest::newRow("scale end") << "scale" << 1.0 << "400" << 400;
        QTest::newRow("scale start") << "scale" << 0.0 << "25" << 25;
        QTest::newRow("scale three quarters") << "scale" << 0.75 << "200" << 200;
        QTest::newRow("transparency half") << "alpha" << 0.5 << "50" << 127;
        QTest::newRow("margin quarter") << "margin" << 0.25 << "25" << 25;
    }
    void slidersGiveTheirValues()
    {
        QFETCH(QString, slider);
        QFETCH(double, f);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        VEEditConfig c = configOf(false, {}, -1, 0);
        c.subtitleStyle.scaleX = c.subtitleStyle.scaleY = 150; // so that 100 % is a change
        Page p(c);
        if (slider == "scale") {
            // Sends the slider's signal without moving the slider, so only the page's handling of
            // the fraction is tested.
            emit p.page.m_sliderScale->sendProgressValue(f);
            QCOMPARE(p.page.m_leScaleValue->text(), shown);
            QCOMPARE(p.style().scaleX, stored);
            QCOMPARE(p.style().scaleY, stored);
        } else if (slider == "alpha") {
            emit p.page.m_sliderAlpha->sendProgressValue(f);
            QCOMPARE(p.page.m_leAlphaValue->text(), shown);
            QCOMPARE(p.style().alpha, stored);
        } else {
            emit p.page.m_sliderPosition->sendProgressValue(f);
            QCOMPARE(p.page.m_lePositionValue->text(), shown);
            QCOMPARE(qRound(p.style().marginV * 100), stored);
        }
    }

    // The stored numbers are 0 for bottom, 16 for top and 32 for middle. 7 matches none, so no
    // button is checked and the number stays in the model.
    void positionButtons_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("checked");
        QTest::newRow("bottom") << 0 << "m_rbtnBottom";
        QTest::newRow("top") << 16 << "m_rbtnTop";
        QTest::newRow("middle") << 32 << "m_rbtnMiddle";
        QTest::newRow("other value") << 7 << "";
    }
    void positionButtons()
    {
        QFETCH(int, align);
        QFETCH(QString, checked);
        VEEditConfig c = configOf(false, {}, -1, 0);
        c.subtitleStyle.align = align;
        Page p(c);
        for (QBQRadioButton* r : {p.page.m_rbtnTop, p.page.m_rbtnMiddle, p.page.m_rbtnBottom})
            QCOMPARE(r->isChecked(), r->objectName() == checked);
        // Loading kept the stored value, whatever it was.
        QCOMPARE(p.style().align, align);

        // Runs after each row, so the clicks start from every stored alignment, including the one
        // where no button is checked.
        const struct
        {
            QBQRadioButton* button;
            int align;
        } clicks[] = {{p.page.m_rbtnMiddle, 32}, {p.page.m_rbtnTop, 16}, {p.page.m_rbtnBottom, 0}};
        for (const auto& c : clicks) {
            // Aims near the left edge, since a radio button need not react to a click beyond its
            // indicator and text.
            QTest::mouseClick(c.button, Qt::LeftButton, {}, QPoint(5, c.button->height() / 2));
            QVERIFY(c.button->isChecked());
            QCOMPARE(p.style().align, c.align);
        }
    }

    // High-speed mode with several streams resets to all of them kept; with one stream, and in
    // encoding mode, Reset means no subtitle with type and index both -1.
    void resetByMode_data()
    {
        QTest::addColumn<bool>("lossless");
        QTest::addColumn<QStringList>("tracks");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("newType");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<int>("current");
        // One stream: "No Subtitle", the stream's flag left as it was.
        QTest::newRow("high-speed, one stream") << true << QStringList{"A*"} << 0 << "1" << -1 << -1 << 0;
        // Both flags go on, and the index ends at the last stream: entry 3 is two fixed entries
        // plus index 1.
        QTest::newRow("high-speed, two streams") << true << QStringList{"A", "B"} << -1 << "11" << 0 << 1 << 3;
        // Encoding mode clears the flag of the side file as well, but the track itself stays in
        // the list.
        QTest::newRow("encoding, side file") << false << QStringList{"S", "~F*"} << -3 << "00" << -1 << -1 << 0;
    }
    void resetByMode()
    {
        QFETCH(bool, lossless);
        QFETCH(QStringList, tracks);
        QFETCH(int, type);
        QFETCH(QString, flags);
        QFETCH(int, newType);
        QFETCH(int, newIndex);
        QFETCH(int, current);
        VEEditConfig c = configOf(lossless, tracks, type, 1);
        // configOf fills no path, so it is set by hand to show that Reset empties it.
        c.programInfo.subtitleFile = "/subs/F.srt";
        // These values differ from the ones expected at the end, which are 100 %, bottom and a
        // margin of 5 %, so a field that Reset forgets is noticed.
        c.subtitleStyle.alpha = 90;
        c.subtitleStyle.align = 16;
        c.subtitleStyle.marginV = 0.3;
        c.subtitleStyle.colour = 0xFFFF0000u;
        Page p(c);
        emit p.page.m_buttonFrom->emitReset();
        QCOMPARE(flagsOf(p.config().subtitleTracks), flags);
        QCOMPARE(p.config().programInfo.subtlType, newType);
        QCOMPARE(p.config().programInfo.subtlIndex, newIndex);
        QVERIFY(p.config().programInfo.subtitleFile.empty());
        QCOMPARE(p.box()->currentIndex(), current);
        QCOMPARE(p.page.m_leFamilyPath->text(), QString());
        const VESubtitleSettings s = p.style();
        // The expected values come from a default-constructed struct, so the test follows when a
        // default changes.
        const VESubtitleSettings defaults;
        QCOMPARE(s.alpha, defaults.alpha);
        QCOMPARE(s.align, defaults.align);
        QCOMPARE(s.marginV, defaults.marginV);
        QCOMPARE(s.colour, defaults.colour);
        QVERIFY(p.page.m_rbtnBottom->isChecked());
        // The fields must be refreshed along with the model, not just at the next loading.
        QCOMPARE(p.page.m_leAlphaValue->text(), QStringLiteral("100"));
        QCOMPARE(p.page.m_lePositionValue->text(), QStringLiteral("5"));
    }

    void buttonsRelayTheirSignals()
    {
        Page p(configOf(false, {}, -1, 0));
        // Both spies are connected before the clicks, as a spy counts only what is sent after it
        // was made.
        QSignalSpy apply(&p.page, &QSubtitleOperationForm::emitApplyToAll);
        QSignalSpy font(&p.page, &QSubtitleOperationForm::emitSubtitleSetting);
        p.page.m_buttonFrom->applyToAllButton()->click();
        p.page.m_btnSetSubtitleFont->click();
        QCOMPARE(apply.count(), 1);
        QCOMPARE(font.count(), 1);
    }

    void withoutAModelNothingHappens()
    {
        // The page is never given a model, and each handler is called directly in that state.
        QSubtitleOperationForm page;
        page.show();
        page.loadingSetting();
        page.reset();
        page.SubtlSelChange(0);
        page.SubtlCheckClick(1);
        page.SubtlCheckChange(0, Qt::Checked);
        page.subtitleSelectedChanged(0);
        page.addSubtitleFile(QStringLiteral("/tmp/x.srt"));
        // Must return without opening its dialog: nothing is armed to answer one here, and the
        // test would block.
        page.onSetFamily();
        QCOMPARE(page.m_cbbSubtitleList->count(), 0);
    }

    void panelsAndPlaces()
    {
        Page p(configOf(false, {"S"}, -1, 0));
        const QImage shot = p.page.grab().toImage();
        const int w = p.page.width();
        // 346 is the first panel (206), three gaps of 2 and the button panel (134). At width 814
        // this leaves 468, so each middle panel gets 234.
        const int k = (w - 346) / 2;
        const QColor panel(67, 66, 80);
        const QColor gap(51, 50, 62);
        const struct
        {
            // The probes sit on both sides of each panel edge. With k = 234 the gaps start at x =
            // 206, 442 and 678, and the button panel begins at 680.
            int x;
            QColor colour;
        } probes[] = {{205, panel},       {206, gap},     {207, gap},       {208, panel},
                      {207 + k, panel},   {208 + k, gap}, {210 + k, panel}, {209 + 2 * k, panel},
                      {210 + 2 * k, gap}, {w - 135, gap}, {w - 134, panel}};
        for (const auto& probe : probes)
            QCOMPARE(shot.pixelColor(probe.x, 126), probe.colour);
        QCOMPARE(p.page.m_cbbSubtitleList->pos(), QPoint(18, p.page.m_lblTrack->geometry().bottom() + 10));
        // QRect::right() is x + width - 1, so the button starts on the field's last pixel column
        // and the two borders share it.
        QCOMPARE(p.page.m_btnSetFamily->x(), p.page.m_leFamilyPath->geometry().right());
        // The third panel starts at k + 210, so the label is 18 pixels in, as far as the track box
        // is in the first panel.
        QCOMPARE(p.page.m_lblTransparency->x(), k + 228);
        QCOMPARE(p.page.m_buttonFrom->geometry(), QRect(w - 134, 0, 134, 128));
        // The buttons show their images and fit the page.
        QCOMPARE(p.page.m_btnSetSubtitleFont->size(), QSize(31, 23));
        QCOMPARE(p.page.m_btnSetFamily->size(), QSize(24, 24));
        QVERIFY(p.page.m_btnSetSubtitleFont->geometry().bottom() < 128);
        QVERIFY(p.page.m_leScaleValue->geometry().bottom() < 128);
        // The position buttons show their whole texts inside their panel.
        for (QBQRadioButton* r : {p.page.m_rbtnTop, p.page.m_rbtnMiddle, p.page.m_rbtnBottom})
            QVERIFY(r->width() >= r->sizeHint().width());
        // 207 + k is the last pixel column of the second panel.
        QVERIFY(p.page.m_rbtnBottom->geometry().right() <= 207 + k);
    }

    // High-speed output through the real engine: Reset with one stream
    // ("No Subtitle") keeps no subtitle.
    void highSpeedResetKeepsNoSubtitle()
    {
        BqVideoConvertItem item;
        QString source = TestMedia::fixture(QStringLiteral("multi.mkv"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        // Mode and container are set before resetTrackData, so the track choice is made with both
        // known.
        item.m_editConfig.m_bLossless = 1;
        item.m_editConfig.m_fileFormat = QStringLiteral("matroska");
        item.resetTrackData();
        // Page takes the config by value. From here on the choice lives in p.config(), and the
        // item keeps its old one.
        Page p(item.m_editConfig);
        QCOMPARE(p.box()->currentIndex(), 2);
        emit p.page.m_buttonFrom->emitReset();
        // The stream is still ticked beside "No Subtitle". The converter thus gets a set flag
        // together with type -1, and has to go by the type.
        QCOMPARE(p.checks(), QStringLiteral("101"));

        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("reset.mkv"));
        CAVEncodeParam param;
        param.setFormat("matroska");
        param.bLossless = 1;
        param.editConfig = p.config();
        ReportLog log;
        IAVConverter* c = CreateAVConverter();
        QVERIFY(c->StartConvert(source.toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, false));
        // StartConvert only starts the work. The end report has to arrive before the converter is
        // destroyed and the target is read.
        QVERIFY(log.waitForEnd(60));
        DestroyAVConverter(c);
        QCOMPARE(log.reports().last().second, convertState_Finished);
        // ffprobe prints one codec_type line per stream, so a subtitle stream that was kept would
        // show up as an extra line.
        const QString kinds = TestMedia::ffprobeText(
            target, {"-show_entries", "stream=codec_type", "-of", "default=noprint_wrappers=1:nokey=1"});
        QCOMPARE(kinds.split(QLatin1Char('\n')), (QStringList{"video", "audio", "audio"}));
    }
};

// The moc output is included by hand below, because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestQSubtitleOperationForm)
#include "test_QSubtitleOperationForm.moc"
