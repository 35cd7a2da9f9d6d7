/*
 * Drives the editor window from outside as a user or the main list would, and checks what it shows
 * and what settings it hands back. A test loads a clip into a list item, gives the dialog the path
 * and the settings, shows it and waits until isLoaded(); only then are the pages, player and
 * slider worth reading. Results are read from the dialog's settings with getEditConfig(), from
 * signals, and from framebuffers or saved files. Times are in microseconds and tabs are numbered
 * from 0 for trim to 6 for tags. The snapshot folder and picture format are stored outside the
 * dialog and shared by the tests, so one that changes them puts them back.
 */
#include "tests/ShotChecks.h"
#include "tests/UrlCatcher.h"
#include "editor/QVideoEditingDlg.h"
#include "editor/pages/QAdjustOperationForm.h"
#include "editor/pages/QEffectOperationForm.h"

#include "tests/TestMedia.h"
#include "core/BqVideoConvertItem.h"
#include "core/VEChapterItem.h"
#include "editor/QCaptureSettingDlg.h"
#include "editor/QMediaBorderFrame.h"
#include "editor/QMediaDashedFrame.h"
#include "editor/QMediaForm.h"
#include "editor/QMessageOpacityForm.h"
#include "editor/QVEDualSlider.h"
#include "editor/QVedioEditSettingXml.h"
#include "editor/QVideoEditTag.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/QWaitForDlg.h"
#include "editor/pages/QAudioOperationForm.h"
#include "editor/pages/QAudioTagForm.h"
#include "editor/pages/QPlayerOperationForm.h"
#include "editor/pages/QSubtitleOperationForm.h"
#include "editor/pages/QTrimOperationForm.h"
#include "editor/pages/QWatermarkOperationForm.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>

// The editor window on real clips under X: it opens on a list item, loads
// it on its worker, plays, trims and hands the settings back.

class TestQVideoEditingDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_shots;

    static bool loadItem(BqVideoConvertItem& item, const QString& name)
    {
        // A named variable is needed because setVideoPath() takes the path by pointer.
        QString source = TestMedia::fixture(name);
        return item.setVideoPath(&source, 0, false);
    }

    // Opens the window on the item as the main list does and waits for loading.
    static void openOn(QVideoEditingDlg& dlg, BqVideoConvertItem& item)
    {
        // Path and settings go in before show(), because showing the window is what starts the
        // loading. Sizes of 0 leave the picture size unstated.
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.move(40, 30);
        dlg.show();
        // Loading ends on another thread's work, so the event loop has to run while waiting. If
        // the time runs out, only this helper returns and the test goes on with a window that is
        // not loaded.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
    }

    // Presses "Apply to all" on the window's page of the tab.
    static void pressApplyToAll(QVideoEditingDlg& dlg, int tag)
    {
        // Asking for a page builds it if its tab was never opened, so this also works on a window
        // that has not been shown.
        QWidget* page = dlg.page(tag);
        QVERIFY2(page, "no such page");
        // The signal is raised by name through the meta-object, so one helper serves all page
        // types. A page without a method of that name fails the check.
        QVERIFY(QMetaObject::invokeMethod(page, "emitApplyToAll"));
    }

    // One distinctive line per section of a record, start times left out
    // (their own rules are checked beside).
    static QMap<QString, QString> sections(const VEEditConfig& c)
    {
        // Start times are absent here because a watermark's start depends on the target's trim
        // range. The two overlays append theirs below, as they are copied along with the overlay.
        const auto layer = [](const VEWatermarkSettings& w) {
            // Passing both strings to one arg() call fills %1 and %2 together, so a percent sign
            // within the first text is not taken for a place marker.
            return QStringLiteral("%1 %2 %3 %4 %5")
                .arg(QString::fromStdString(w.text.text), QString::fromStdString(w.image.image))
                .arg(w.text.alpha)
                .arg(w.entryIndex)
                .arg(w.editorValue);
        };
        QString eq;
        // The bands are written out by value, so two records with separate band storage but equal
        // bands compare as equal.
        for (int i = 0; i < c.audio.equalizer.count; ++i)
            eq += QStringLiteral(" %1:%2").arg(c.audio.equalizer.frequencies[i]).arg(c.audio.equalizer.gains[i]);
        QMap<QString, QString> m;
        m[QStringLiteral("crop")] = QStringLiteral("%1 %2 %3 %4")
                                        .arg(c.crop.rotation)
                                        .arg(c.crop.mirror)
                                        .arg(c.crop.aspectMode)
                                        .arg(c.crop.padColour);
        m[QStringLiteral("videoEffect")] = QStringLiteral("%1 %2 %3 %4")
                                               .arg(c.videoEffect.brightness)
                                               .arg(c.videoEffect.saturation)
                                               .arg(c.videoEffect.contrast)
                                               .arg(c.videoEffect.hue);
        m[QStringLiteral("watermark")] = layer(c.watermark);
        m[QStringLiteral("effectOverlay")] = layer(c.effectOverlay) +
            QStringLiteral(" @%1/%2").arg(c.effectOverlay.text.showStart).arg(c.effectOverlay.image.showStart);
        m[QStringLiteral("frameOverlay")] = layer(c.frameOverlay) +
            QStringLiteral(" @%1/%2").arg(c.frameOverlay.text.showStart).arg(c.frameOverlay.image.showStart);
        m[QStringLiteral("subtitleStyle")] = QStringLiteral("%1 %2 %3")
                                                 .arg(QString::fromStdString(c.subtitleStyle.font))
                                                 .arg(c.subtitleStyle.size)
                                                 .arg(c.subtitleStyle.colour);
        // The end time is included and travels with the music; the start is left out, since it is
        // set from the target's own range.
        m[QStringLiteral("audioBackground")] = QStringLiteral("%1 %2 %3 %4")
                                                   .arg(QString::fromStdString(c.audioBackground.file))
                                                   .arg(c.audioBackground.volume)
                                                   .arg(c.audioBackground.loop)
                                                   .arg(c.audioBackground.showEnd);
        m[QStringLiteral("audio")] =
            QStringLiteral("%1 %2 %3 %4").arg(c.audio.volume).arg(c.audio.speed).arg(c.audio.rate).arg(eq);
        // Stream and track choices belong to one source and never travel.
        m[QStringLiteral("streams")] =
            QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                .arg(c.subtitleInfo.subtitleChoice)
                .arg(QString::fromStdString(c.subtitleInfo.file))
                .arg(c.subtitleInfo.audioIndex)
                .arg(c.programInfo.subtlIndex)
                .arg(c.programInfo.subtlType)
                .arg(QString::fromStdString(c.programInfo.subtitleFile))
                .arg(c.programInfo.audioIndex)
                .arg(c.programInfo.audioType)
                .arg(QStringLiteral("%1/%2").arg(c.subtitleTracks.size()).arg(c.audioTracks.size()));
        m[QStringLiteral("rest")] = QStringLiteral("%1 %2 %3").arg(c.trimStart).arg(c.trimEnd).arg(c.outputWidth);
        return m;
    }

    // The edited item: every section differs from a default record.
    static VEEditConfig editedItem()
    {
        VEEditConfig c;
        // Trim from 1 s to 9 s, a range that differs from the other record at both ends.
        c.trimStart = 1000000;
        c.trimEnd = 9000000;
        c.outputWidth = 640;
        c.crop.rotation = 90;
        c.crop.mirror = 1;
        c.crop.aspectMode = 3;
        c.videoEffect.brightness = 30;
        c.videoEffect.hue = 12;
        c.watermark.text.text = "mine";
        c.watermark.text.showStart = 1000000;
        c.watermark.image.image = "/pictures/logo.png";
        c.watermark.image.showStart = 1000000;
        c.effectOverlay.image.image = "/effects/snow.png";
        c.effectOverlay.entryIndex = 3;
        // The overlay starts, 1.5 s here and 1.25 s below, differ from the trim start of 1 s. A
        // copied start can thus be told from one that was set to a trim start.
        c.effectOverlay.image.showStart = 1500000;
        c.frameOverlay.image.image = "/frames/film.png";
        c.frameOverlay.entryIndex = 4;
        c.frameOverlay.image.showStart = 1250000;
        c.subtitleInfo.subtitleChoice = 2;
        c.subtitleInfo.file = "/subs/mine.srt";
        c.subtitleInfo.audioIndex = 1;
        c.programInfo.subtlIndex = 2;
        c.programInfo.subtlType = -3;
        c.programInfo.subtitleFile = "/subs/mine.srt";
        c.programInfo.audioIndex = 1;
        c.programInfo.audioType = 1;
        // Three subtitle and two audio tracks, against one of each in the other record.
        c.subtitleTracks = {EVSubtitleTrack(), EVSubtitleTrack(), EVSubtitleTrack()};
        c.audioTracks = {EVAudioTrack(), EVAudioTrack()};
        c.subtitleStyle.font = "DejaVu Serif";
        c.subtitleStyle.size = 30;
        c.audioBackground.file = "/music/song.mp3";
        c.audioBackground.volume = 80;
        c.audioBackground.loop = 0;
        c.audioBackground.showEnd = 8000000;
        c.audio.volume = 150;
        c.audio.speed = 120;
        const double freqs[] = {60, 1000, 8000};
        const double gains[] = {3, -2, 5};
        // The bands are set through a call with an explicit count of three.
        c.audio.equalizer.setBands(freqs, gains, 3);
        return c;
    }

    // Another item of the list, with its own range and streams.
    static VEEditConfig otherItem()
    {
        VEEditConfig c;
        c.trimStart = 5000000;
        c.trimEnd = 7000000;
        c.outputWidth = 1920;
        // 42, 43 and 44 differ from each other and from the trim start of 5000000, so a start that
        // was left alone can be told from one that was reset.
        c.watermark.text.showStart = 42;
        c.watermark.image.showStart = 43;
        c.audioBackground.showStart = 44;
        c.programInfo.subtlIndex = 0;
        c.programInfo.subtlType = 0;
        c.subtitleTracks = {EVSubtitleTrack()};
        c.audioTracks = {EVAudioTrack()};
        return c;
    }

    // The operation pages the window holds now, by tab number.
    static QList<int> builtPages(QVideoEditingDlg& dlg)
    {
        // The order of these counts must follow the tab numbers 1 to 6, since the position in the
        // array becomes the tab number below. The trim page is not counted, as the window has it
        // from the start.
        const int counts[] = {
            dlg.findChildren<QAdjustOperationForm*>().size(),    dlg.findChildren<QEffectOperationForm*>().size(),
            dlg.findChildren<QWatermarkOperationForm*>().size(), dlg.findChildren<QSubtitleOperationForm*>().size(),
            dlg.findChildren<QAudioOperationForm*>().size(),     dlg.findChildren<QAudioTagForm*>().size(),
        };
        QList<int> tabs;
        for (int i = 0; i < 6; ++i)
            for (int n = 0; n < counts[i]; ++n)
                tabs << i + 1;
        return tabs;
    }

    // What the X server shows of the window, GL surfaces included.
    static void saveScreenShot(QVideoEditingDlg& dlg, const QString& name)
    {
        // Gives the window time to finish painting, because the picture is taken from the screen
        // and not drawn afresh by the widgets.
        QTest::qWait(600);
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        QVERIFY(dlg.screen()->grabWindow(dlg.winId()).save(dir + QLatin1Char('/') + name));
    }

    static void saveShot(QVideoEditingDlg& dlg, const QString& name)
    {
        QTest::qWait(600);
        QVERIFY(ShotChecks::saveFromScreen(&dlg, name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_shots.isValid());
        // Runs once, before the first dialog is made.
        Global_Init(1, 0);
        // Snapshots go to a temporary folder owned by the test object, so it outlives the single
        // tests and is deleted at the end. The tests below count on this folder and on the JPG
        // format.
        QVedioEditSettingXml::setCaptrueImaPath(m_shots.path());
        QVedioEditSettingXml::setCaptureImgSuffix(QStringLiteral("JPG"));
    }

    void timeTexts_data()
    {
        QTest::addColumn<quint64>("us");
        QTest::addColumn<QString>("text");
        // 3723456789 us is 3723 s and 456789 us. 3723 s is 1 h, 2 min and 3 s, and the last 789 us
        // are dropped.
        QTest::newRow("hms") << quint64(3723456789ULL) << "01:02:03.456";
        // The time is cut and not rounded: 999 us would otherwise show as one millisecond.
        QTest::newRow("under a ms") << quint64(999) << "00:00:00.000";
        // 360000000000 us is 360000 s, or 100 hours; the hours field grows to three digits and
        // does not wrap.
        QTest::newRow("100 h") << quint64(360000000000ULL) << "100:00:00.000";
    }
    void timeTexts()
    {
        QFETCH(quint64, us);
        QFETCH(QString, text);
        QCOMPARE(QTrimOperationForm::timeToString(us), text);
        QCOMPARE(QTrimOperationForm::timeToString2(3723456789ULL), QStringLiteral("01:02:03"));
    }

    // Each row names the tabs whose button is pressed and the keys of sections() that are expected
    // to travel.
    void applyToAll_data()
    {
        QTest::addColumn<QList<int>>("pressed");
        QTest::addColumn<QStringList>("carried");
        QTest::newRow("adjust") << QList<int>{1} << QStringList{"crop"};
        // The effect page carries both overlays along with the picture values, but not the user's
        // own watermark text or image.
        QTest::newRow("effect") << QList<int>{2} << QStringList{"videoEffect", "effectOverlay", "frameOverlay"};
        QTest::newRow("watermark") << QList<int>{3} << QStringList{"watermark"};
        QTest::newRow("subtitle") << QList<int>{4} << QStringList{"subtitleStyle"};
        QTest::newRow("audio") << QList<int>{5} << QStringList{"audioBackground", "audio"};
        QTest::newRow("subtitle and audio")
            << QList<int>{4, 5} << QStringList{"subtitleStyle", "audioBackground", "audio"};
        QTest::newRow("adjust and watermark") << QList<int>{1, 3} << QStringList{"crop", "watermark"};
        QTest::newRow("nothing pressed") << QList<int>{} << QStringList{};
    }
    // The sections of the pressed pages reach another item; nothing else
    // does, and the item's own range sets the start times that follow it.
    void applyToAll()
    {
        QFETCH(QList<int>, pressed);
        QFETCH(QStringList, carried);
        // No clip is opened: the settings object is filled directly and the dialog is never shown.
        QVideoEditingDlg dlg;
        VEEditConfig edited = editedItem();
        dlg.editSettings()->setEditConfig(edited);
        VEEditConfig held;
        // The edited values are read back from the dialog, so the comparison uses what it really
        // holds and not what was put in.
        dlg.editSettings()->getEditConfig(held);
        for (int tag : pressed)
            pressApplyToAll(dlg, tag);

        const VEEditConfig before = otherItem();
        VEEditConfig target = otherItem();
        // Writes the pressed sections into the given record and leaves the rest, which is why an
        // untouched copy of the other item is kept for comparison.
        dlg.getApplyConfig(target);
        const QMap<QString, QString> got = sections(target);
        const QMap<QString, QString> fromEdited = sections(held);
        const QMap<QString, QString> kept = sections(before);
        for (auto it = got.cbegin(); it != got.cend(); ++it) {
            const bool fromSource = carried.contains(it.key());
            // Checks the test data first: if both records agreed on a section, copying it and not
            // copying it would look the same.
            QVERIFY2(fromEdited.value(it.key()) != kept.value(it.key()), qPrintable(it.key()));
            // A section in the row must equal the edited item's, and one outside the row must
            // equal the target's old value, so an unwanted copy fails just like a missing one.
            QVERIFY2(it.value() == (fromSource ? fromEdited : kept).value(it.key()),
                     qPrintable(QStringLiteral("%1: %2").arg(it.key(), it.value())));
        }

        // Any written overlay layer restarts the user's watermark at the target's trim start.
        const bool layer = pressed.contains(2) || pressed.contains(3);
        // With tab 2 or 3 pressed both starts become 5000000, the target's trim start; otherwise
        // they stay at 42 and 43. After tab 2 alone the watermark itself is still the target's,
        // and just its start moves.
        QCOMPARE(target.watermark.text.showStart, layer ? before.trimStart : before.watermark.text.showStart);
        QCOMPARE(target.watermark.image.showStart, layer ? before.trimStart : before.watermark.image.showStart);
        // Music starts where the target's own range starts.
        QCOMPARE(target.audioBackground.showStart,
                 pressed.contains(5) ? before.trimStart : before.audioBackground.showStart);
        if (pressed.contains(5)) {
            QCOMPARE(target.audio.equalizer.count, 3);
            // The band values were found equal above, so this compares addresses: the target must
            // have band storage of its own, not share the dialog's.
            QVERIFY(target.audio.equalizer.gains != held.audio.equalizer.gains);
        }
    }

    // A second press takes the page's sections as they are then.
    void applyToAllPressedAgainTakesTheNewValues()
    {
        QVideoEditingDlg dlg;
        VEEditConfig edited = editedItem();
        dlg.editSettings()->setEditConfig(edited);
        pressApplyToAll(dlg, 1);
        // The rotation changes after the press, without a new one. The target must still get 90,
        // because the sections are taken at the moment of pressing.
        edited.crop.rotation = 270;
        dlg.editSettings()->setEditConfig(edited);
        VEEditConfig target = otherItem();
        dlg.getApplyConfig(target);
        QCOMPARE(target.crop.rotation, 90);
        pressApplyToAll(dlg, 1);
        dlg.getApplyConfig(target);
        QCOMPARE(target.crop.rotation, 270);
    }

    void opensLoadsAndPlaysOnAClip()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        QCOMPARE(dlg.size(), QSize(826, 546));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Video Edit"));
        // The tag tab is hidden by default; the test of the pages below makes it available by
        // naming an audio output.
        QVERIFY(dlg.editTag()->buttons().at(6)->isHidden());
        QSignalSpy done(&dlg, &QVideoEditingDlg::emitThreadComplete);
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.show();
        // A short run of the event loop. Loading must still be under way after it, and no wait
        // dialog may have come up yet.
        QTest::qWait(50);
        QVERIFY(!dlg.waitDialog());
        QCOMPARE(done.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        // Loading announces its end once; the count is checked again after the second show.
        QCOMPARE(done.count(), 1);
        QVERIFY(dlg.playerManager()->isPlayTimerActive());
        QCOMPARE(dlg.currentTag(), 0);
        VEEditConfig c;
        dlg.getEditConfig(c);
        QCOMPARE(QSize(c.outputWidth, c.outputHeight), QSize(640, 360));
        // The layout is fixed: the preview starts at 47 and is 357 high, so it ends at 404, where
        // the trim page begins. With 6 pixels on each side, 814 fills the width of 826.
        QCOMPARE(dlg.trimPage()->geometry(), QRect(6, 404, 814, 86));
        QCOMPARE(dlg.mediaForm()->geometry(), QRect(0, 47, 826, 357));
        QVERIFY(dlg.playerBar()->isHidden());
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_trim.png"));

        QTest::mouseClick(dlg.editTag()->buttons().at(5), Qt::LeftButton);
        QTRY_COMPARE(dlg.currentTag(), 5);
        // The taller audio page leaves less room: the preview ends at 47 + 283 = 330, where the
        // player bar begins. The bar ends at 356, which is 6 pixels above the page at 362.
        QCOMPARE(dlg.playerBar()->geometry(), QRect(6, 330, 814, 26));
        QCOMPARE(dlg.mediaForm()->height(), 283);
        QVERIFY(dlg.playerBar()->isVisible());
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_bar.png"));

        // Tab 6 puts the tag page in the preview's place (its tab shows only
        // for audio outputs, so it is chosen here without a click).
        dlg.selectedTag(6);
        QVERIFY(dlg.tagPage()->isVisible());
        QVERIFY(dlg.mediaForm()->isHidden());
        QVERIFY(dlg.playerBar()->isHidden());
        QCOMPARE(dlg.tagPage()->geometry(), QRect(0, 47, 826, 449));
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_tags.png"));

        // A second show does not load again.
        dlg.hide();
        dlg.show();
        // Time enough for a second loading to be noticed, had one been started by show().
        QTest::qWait(300);
        QCOMPARE(done.count(), 1);
    }

    // The window opens with the trim page alone; each other page is built
    // once, when its tab is first chosen, in its place, and shows the
    // item's values.
    void pagesAreBuiltWhenTheirTabIsFirstChosen()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        // Values other than the defaults, so a page shows them only if it was filled from the item
        // when it was built.
        item.m_editConfig.videoEffect.saturation = 130;
        item.m_editConfig.watermark.text.text = "mark";
        item.m_editConfig.subtitleStyle.scaleX = 140;
        item.m_editConfig.audioBackground.weight = 35;
        QVideoEditingDlg dlg;
        // An audio output makes the tag tab available, and the loop below has to be able to click
        // it.
        dlg.setOutputExtension(QStringLiteral("mp3"));
        openOn(dlg, item);
        QCOMPARE(builtPages(dlg), QList<int>{});
        QVERIFY(dlg.trimPage()->isVisible());

        // The place shared by pages 1 to 5. In a window of 826 by 546 it is x 6, y 546 - 56 - 128
        // = 362, width 814 and height 128.
        const QRect pageRect(6, dlg.height() - 56 - 128, dlg.width() - 12, 128);
        const struct
        {
            int tab;
            // Kept as a function and called after the tab was clicked. Read any earlier, the page
            // would not exist yet, or asking for it would build it too soon.
            std::function<QString()> shown;
            QString expected;
            QRect place;
        } tabs[] = {
            {1, [&] { return dlg.adjustPage()->m_lblOriginalSizeValue->text(); }, "640 x 360", pageRect},
            {2, [&] { return dlg.effectPage()->m_leSaturationValue->text(); }, "130", pageRect},
            {3,
             [&] {
                 // page() returns a plain QWidget, so the type has to be stated by the caller. The
                 // cast is right for tab 3 only.
                 return static_cast<QWatermarkOperationForm*>(dlg.page(3))->m_leAddWKText->textEdit()->toPlainText();
             },
             "mark", pageRect},
            {4, [&] { return dlg.subtitlePage()->m_leScaleValue->text(); }, "140", pageRect},
            {5, [&] { return dlg.audioPage()->m_leBgVoiceValue->text(); }, "35", pageRect},
            {6, [&] { return QString::number(dlg.tagPage()->isVisible()); }, "1", QRect(0, 47, 826, 449)},
        };
        // Grows by one tab per turn. Comparing the whole list shows that the clicked page was
        // built, that earlier ones were kept and that no later one was built ahead of its turn.
        QList<int> built;
        for (const auto& t : tabs) {
            QTest::mouseClick(dlg.editTag()->buttons().at(t.tab), Qt::LeftButton);
            QTRY_COMPARE(dlg.currentTag(), t.tab);
            built << t.tab;
            QCOMPARE(builtPages(dlg), built);
            QWidget* page = dlg.page(t.tab);
            QVERIFY(page->isVisible());
            QCOMPARE(page->geometry(), t.place);
            QCOMPARE(t.shown(), t.expected);
            // The preview is laid out for the page's operation: the two
            // surfaces side by side, or none beside the tag page.
            QMediaForm* preview = dlg.mediaForm();
            QCOMPARE(preview->isVisible(), t.tab != 6);
            if (t.tab != 6) {
                QVERIFY(preview->originalWindow()->isVisible());
                // The edited picture has the same size as the original and stands to its right
                // with a gap of 6 pixels.
                QCOMPARE(preview->previewWindow()->geometry(),
                         preview->originalWindow()->geometry().translated(preview->originalWindow()->width() + 6, 0));
            }
            saveScreenShot(dlg, QStringLiteral("QVideoEditingDlg_tab%1.png").arg(t.tab));
        }
        // Back and forth builds nothing again.
        for (int tab : {0, 3, 1})
            QTest::mouseClick(dlg.editTag()->buttons().at(tab), Qt::LeftButton);
        // Tab 1 was the last one clicked, so its page has to be the one in view, still the same
        // object as before.
        QCOMPARE(builtPages(dlg), built);
        QVERIFY(dlg.adjustPage()->isVisible());
    }

    // OK from a window whose pages were never opened hands back the item's
    // settings as they were loaded: no page writes values it never showed.
    void okWithoutVisitingPagesKeepsTheSettings()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        VEEditConfig& c = item.m_editConfig;
        // A third is a width that does not fall on whole pixels. Taken through the 640 pixels of
        // the clip it would become 213 / 640 = 0.3328, so a detour through a page's pixel values
        // would show.
        c.crop.cropRect = {0.1, 0.15, 1.0 / 3.0, 0.45};
        c.videoEffect.saturation = 130;
        c.watermark.text.text = "mark";
        c.audio.volume = 150;
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        // The baseline is read after loading, so values that loading itself fills in do not count
        // as changes made by OK.
        VEEditConfig loaded;
        dlg.getEditConfig(loaded);
        QTest::mouseClick(dlg.m_btnOK, Qt::LeftButton);
        // The settings are read after the window has closed; the dialog object still holds them.
        QTRY_VERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        VEEditConfig handed;
        dlg.getEditConfig(handed);
        QCOMPARE(sections(handed), sections(loaded));
        const VENormRect& a = handed.crop.cropRect;
        const VENormRect& b = loaded.crop.cropRect;
        // sections() leaves out the crop rectangle, so it is compared here, first with the loaded
        // one and then with the numbers that were set.
        QCOMPARE(QRectF(a.x, a.y, a.width, a.height), QRectF(b.x, b.y, b.width, b.height));
        QCOMPARE(QRectF(a.x, a.y, a.width, a.height), QRectF(0.1, 0.15, 1.0 / 3.0, 0.45));
    }

    void trimIsAppliedAndHandedBackOnOK()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QTrimOperationForm* page = dlg.trimPage();
        QSignalSpy trims(page, &QTrimOperationForm::emitTrim);
        // The setters take percent of the range shown. The clip lasts 10 s, so 20 and 60 stand for
        // 2 s and 6 s.
        page->m_TrimDSlider->setStartValue(20);
        page->m_TrimDSlider->setEndValue(60);
        page->onTrim();
        QCOMPARE(trims.count(), 1);
        // The times are unsigned, so they are turned into signed numbers before subtracting. A
        // value just below 2000000 would otherwise wrap to a huge difference.
        QVERIFY(qAbs(qint64(trims.at(0).at(0).toULongLong()) - 2000000) <= 1000);
        QVERIFY(qAbs(qint64(trims.at(0).at(1).toULongLong()) - 6000000) <= 1000);
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimStartTime()) - 2000000) <= 1000);
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimEndTime()) - 6000000) <= 1000);
        // The handles stand on pixels, so the times are within a millisecond.
        QCOMPARE(page->m_lblStartTime->text(),
                 QTrimOperationForm::timeToString(dlg.editSettings()->getTrimStartTime()));
        QCOMPARE(page->m_lblEndTime->text(), QTrimOperationForm::timeToString(dlg.editSettings()->getTrimEndTime()));
        QVERIFY(page->m_lblStartTime->text().startsWith(QStringLiteral("00:00:0")));
        // After a trim the slider stands for the new range, with both handles back at its ends.
        // The getters return a fraction from 0 to 1, whereas the setters take percent.
        QCOMPARE(page->m_TrimDSlider->getStartValue(), 0.0);
        QCOMPARE(page->m_TrimDSlider->getEndValue(), 1.0);
        // 6 s less 2 s leaves 4 s.
        QCOMPARE(dlg.getTrimTimeLength(), QStringLiteral("00:00:04"));

        // A second Trim cuts within the first: 50 % of 2-6 s is 4 s.
        page->m_TrimDSlider->setStartValue(50);
        // The end handle was not moved, so the end stays at 6 s while the start moves on.
        page->onTrim();
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimStartTime()) - 4000000) <= 1000);
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimEndTime()) - 6000000) <= 1000);

        QSignalSpy accepted(&dlg, &QDialog::accepted);
        // OK after a trim must not cut again: with the handles at the ends of the range, the 4 s
        // and 6 s are handed back as they are.
        dlg.onOK();
        QCOMPARE(accepted.count(), 1);
        VEEditConfig back;
        dlg.getEditConfig(back);
        QVERIFY(qAbs(qint64(back.trimStart) - 4000000) <= 1000);
        QVERIFY(qAbs(qint64(back.trimEnd) - 6000000) <= 1000);
    }

    // Handles moved and OK pressed without Trim: the item gets that range.
    void okAppliesTheHandlesWithoutTrim()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QTrimOperationForm* page = dlg.trimPage();
        // 30 and 70 percent of the 10 s clip are 3 s and 7 s. No trim is made, so the settings
        // still hold the old range until OK reads the handles.
        page->m_TrimDSlider->setStartValue(30);
        page->m_TrimDSlider->setEndValue(70);
        QSignalSpy accepted(&dlg, &QDialog::accepted);
        QTest::mouseClick(dlg.m_btnOK, Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        VEEditConfig back;
        dlg.getEditConfig(back);
        // Up to 20 ms of difference is accepted here.
        QVERIFY2(qAbs(qint64(back.trimStart) - 3000000) <= 20000, qPrintable(QString::number(back.trimStart)));
        QVERIFY2(qAbs(qint64(back.trimEnd) - 7000000) <= 20000, qPrintable(QString::number(back.trimEnd)));
    }

    // On a file without chapters, Reset after a Trim gives back the whole
    // file: the times shown, the length and what OK hands back.
    void resetUndoesTheTrim()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        // A clip with chapters takes another path through the trim page, so the test makes sure
        // that this one has none.
        QVERIFY(item.m_editConfig.chapters.isEmpty());
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QTrimOperationForm* page = dlg.trimPage();
        QVERIFY(page->isVisible() && page->m_btnTrim->isVisible() && page->m_btnReset->isVisible());
        page->m_TrimDSlider->setStartValue(20);
        page->m_TrimDSlider->setEndValue(60);
        QTest::mouseClick(page->m_btnTrim, Qt::LeftButton);
        // The length goes from 10 s to 4 s, which shows that there is something for Reset to undo.
        QTRY_COMPARE(dlg.getTrimTimeLength(), QStringLiteral("00:00:04"));
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimStartTime()) - 2000000) <= 20000);
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimEndTime()) - 6000000) <= 20000);
        QCOMPARE(page->m_lblStartTime->text(),
                 QTrimOperationForm::timeToString(dlg.editSettings()->getTrimStartTime()));
        QCOMPARE(page->m_lblEndTime->text(), QTrimOperationForm::timeToString(dlg.editSettings()->getTrimEndTime()));

        QTest::mouseClick(page->m_btnReset, Qt::LeftButton);
        QTRY_COMPARE(dlg.getTrimTimeLength(), QStringLiteral("00:00:10"));
        // Label, slider and settings are separate copies of the range, so each is checked after
        // the reset.
        QCOMPARE(page->m_lblStartTime->text(), QTrimOperationForm::timeToString(0));
        QVERIFY(page->m_lblEndTime->text().startsWith(QStringLiteral("00:00:10")));
        QCOMPARE(page->m_TrimDSlider->getStartValue(), 0.0);
        QCOMPARE(page->m_TrimDSlider->getEndValue(), 1.0);
        QTest::mouseClick(dlg.m_btnOK, Qt::LeftButton);
        VEEditConfig back;
        dlg.getEditConfig(back);
        QCOMPARE(back.trimStart, quint64(0));
        // An end of 0 stands for the end of the source, so both that and a time within 10 ms of
        // the full 10 s mean an uncut clip.
        QVERIFY2(back.trimEnd == 0 || back.trimEnd >= 9990000, qPrintable(QString::number(back.trimEnd)));
    }

    void okUntouchedKeepsAStoredRangeExactly()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        // Times with odd microseconds, which would not survive a trip through the slider. Both
        // must come back to the microsecond when no handle was touched.
        item.m_editConfig.trimStart = 3123457;
        item.m_editConfig.trimEnd = 7654321;
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        dlg.onOK();
        VEEditConfig back;
        dlg.getEditConfig(back);
        QCOMPARE(back.trimStart, quint64(3123457));
        QCOMPARE(back.trimEnd, quint64(7654321));
    }

    void escapeWaitsForLoading()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.show();
        // Sent right after show(), while loading is still going on. The key must be ignored then
        // and close the window once loading is done.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QTRY_VERIFY(!dlg.isVisible());
    }

    void sourceThatDoesNotOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.mp4"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a movie");
        // The text has to be on disk before the dialog opens the file.
        f.close();
        VEEditConfig config;
        // A recognisable range, used at the end to see that the failed window hands back what it
        // was given.
        config.trimStart = 1000;
        config.trimEnd = 2000;
        QVideoEditingDlg dlg;
        dlg.setVideoFile(path, 0, 0);
        dlg.setEditConfig(config);
        dlg.move(40, 30);
        dlg.show();
        // isLoaded() says that loading has ended, not that it succeeded; openError() tells the two
        // apart.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        // It says which file failed and why, and nothing can be edited.
        QVERIFY(!dlg.openError().isEmpty());
        QLabel* said = dlg.openErrorLabel();
        QVERIFY(said && said->isVisible());
        QVERIFY(said->text().contains(QStringLiteral("cannot be opened")));
        QVERIFY(said->text().contains(path));
        QVERIFY(said->text().contains(dlg.openError()));
        QVERIFY(!dlg.editTag()->isEnabled());
        QVERIFY(!dlg.trimPage()->isEnabled());
        // Pages built after the failure are as disabled as the rest.
        for (int tab = 1; tab <= 6; ++tab)
            QVERIFY2(!dlg.page(tab)->isEnabled(), qPrintable(QString::number(tab)));
        QVERIFY(!dlg.m_btnOK->isEnabled());
        // Cancel has to stay usable, as OK is disabled and the user still needs a way to close the
        // window.
        QVERIFY(dlg.m_btnCancel->isEnabled());
        QVERIFY(!dlg.playerManager()->isPlayTimerActive());
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_open_failed.png"));
        // Calling the handler directly gets round the disabled button. Even then the item's range
        // must come back unchanged.
        dlg.onOK();
        VEEditConfig back;
        dlg.getEditConfig(back);
        QCOMPARE(back.trimStart, quint64(1000));
        QCOMPARE(back.trimEnd, quint64(2000));
    }

    // A file that opens says nothing of the kind.
    void sourceThatOpensShowsNoError()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QVERIFY(dlg.openError().isEmpty());
        // The label is created on failure only, so after a good load there is none at all.
        QVERIFY(!dlg.openErrorLabel());
        QVERIFY(dlg.editTag()->isEnabled() && dlg.m_btnOK->isEnabled());
    }

    void snapshots()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        // Lets the event loop run for a moment after loading, with the player going, before a
        // picture is asked for.
        QTest::qWait(400);
        dlg.onSnapshot();
        QTRY_VERIFY(dlg.messageForm());
        const QStringList files = QDir(m_shots.path()).entryList({QStringLiteral("ScreenCapture_*")}, QDir::Files);
        // Counts on this being the first test that saves a snapshot into the shared folder, as
        // QtTest runs the tests in the order they are declared. The later ones count from what
        // they find or look for PNG files.
        QCOMPARE(files.size(), 1);
        // The name is the prefix, exactly 17 digits and the stored format as its extension, in the
        // same upper case.
        QVERIFY2(QRegularExpression(QStringLiteral("^ScreenCapture_\\d{17}\\.JPG$")).match(files.first()).hasMatch(),
                 qPrintable(files.first()));
        QCOMPARE(dlg.messageForm()->messageLabel()->text(), QStringLiteral("Snapshot successfully!"));

        // A folder that is gone is named in quotes and nothing is written.
        const QString gone = m_shots.path() + QStringLiteral("/gone");
        // Stored before the second window is created, and the folder is never made.
        QVedioEditSettingXml::setCaptrueImaPath(gone);
        QVideoEditingDlg other;
        openOn(other, item);
        other.onSnapshot();
        // Checked without waiting, so the notice about the folder has to be there when
        // onSnapshot() returns.
        QVERIFY(other.messageForm());
        QCOMPARE(other.messageForm()->messageLabel()->text(), QStringLiteral("\"%1\"is not exists").arg(gone));
        QVERIFY(!QDir(gone).exists());
        // Puts the shared folder back, as the tests after this one save into it.
        QVedioEditSettingXml::setCaptrueImaPath(m_shots.path());
    }

    // "Open Folder" of the snapshot menu: no file manager here, so the
    // snapshot folder itself is opened; when that fails too the editor
    // says so, naming the folder. Neither waits for the desktop.
    void openFolderFallsBackThenTells()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        UrlCatcher catcher;
        // While this handler is set, Qt passes file URLs to the catcher's slot "open" and not to
        // the desktop. That makes the request visible and keeps it from opening anything.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        dlg.m_actOpenFolder->trigger();
        QTRY_COMPARE(catcher.urls.size(), 1);
        // With the handler gone, the second attempt below goes to the desktop itself.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls.first(), QUrl::fromLocalFile(m_shots.path()));
        // Where xdg-open exists the second attempt could succeed and open a window, so the failure
        // message can be tested only without it.
        if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            QSKIP("this desktop can open folders itself");

        QString message;
        QTimer poll;
        // The message box appears at some point after the menu entry is triggered, so a timer
        // looks for it, reads it and closes it.
        connect(&poll, &QTimer::timeout, [&] {
            for (QBQMessageBox* box : dlg.findChildren<QBQMessageBox*>()) {
                // The wait below runs the event loop, so the timer fires again inside this
                // handler. The message is set before the wait, and these nested calls see it and
                // leave the box alone.
                if (!box->isVisible() || !message.isEmpty())
                    continue;
                message = box->getMessage();
                QTest::qWait(300);
                const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
                QDir().mkpath(dir);
                QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/QVideoEditingDlg_open_folder_failed.png");
                box->done(QBQMessageBox::kResultOk);
            }
        });
        poll.start(20);
        dlg.m_actOpenFolder->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 10000);
        QVERIFY2(message.startsWith(QStringLiteral("The folder could not be shown in the file manager.\n")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(m_shots.path())), qPrintable(message));
        // Still the one URL from the first attempt, which shows that the second did not go through
        // the catcher.
        QVERIFY(catcher.urls.size() == 1);
    }

    // The snapshot button on the trim page saves the picture and says so in
    // a notice at the top right of the editor's own screen. Also run on a
    // desktop whose monitor starts at x 1280 (JX_SCREEN_X), where a notice
    // placed by the screen's size alone lands left of it, on no screen.
    void snapshotButtonGivesANoticeOnTheEditorsScreen()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        // Picks the screen that starts furthest to the right; with a single screen that is the
        // primary one.
        QScreen* right = QGuiApplication::primaryScreen();
        for (QScreen* s : QGuiApplication::screens())
            if (s->geometry().x() > right->geometry().x())
                right = s;
        // When the variable names a position, the run must really have a screen there, or the test
        // would not cover the shifted case.
        if (qEnvironmentVariableIsSet("JX_SCREEN_X"))
            QCOMPARE(right->geometry().x(), qEnvironmentVariableIntValue("JX_SCREEN_X"));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        dlg.move(right->geometry().topLeft() + QPoint(40, 30));
        // The window changes its screen only once the move has been processed, and the notice is
        // placed by the window's screen.
        QTRY_COMPARE(dlg.screen(), right);
        // Earlier tests may have left snapshots in the folder, so the new one is counted as a
        // difference.
        const int before = QDir(m_shots.path()).entryList({QStringLiteral("ScreenCapture_*")}, QDir::Files).size();
        QTRY_VERIFY(dlg.trimPage()->m_btnSnapshot->isEnabled());
        QTest::mouseClick(dlg.trimPage()->m_btnSnapshot, Qt::LeftButton);
        QTRY_VERIFY(dlg.messageForm() && dlg.messageForm()->isVisible());
        QCOMPARE(QDir(m_shots.path()).entryList({QStringLiteral("ScreenCapture_*")}, QDir::Files).size(), before + 1);
        QCOMPARE(dlg.messageForm()->messageLabel()->text(), QStringLiteral("Snapshot successfully!"));
        const QRect screen = dlg.screen()->geometry();
        const QRect notice = dlg.messageForm()->frameGeometry();
        QVERIFY2(screen.contains(notice), qPrintable(QStringLiteral("%1,%2").arg(notice.x()).arg(notice.y())));
        // QRect::right() is the last pixel that belongs to the rectangle. On a screen that starts
        // at x 1280 and is 1280 wide it is 2559, so the notice has to end at 2529, with its top 10
        // pixels below the screen's.
        QCOMPARE(notice.topRight(), QPoint(screen.right() - 30, screen.top() + 10));
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(
            dlg.messageForm()->grab().toImage().save(dir + QStringLiteral("/QVideoEditingDlg_snapshot_notice.png")));
        // The editor's whole screen, the notice drawn at its top right.
        if (qEnvironmentVariableIsSet("JX_SCREEN_X")) {
            QImage shot;
            // The notice has desktop coordinates, while the grabbed picture starts at the screen's
            // own corner, so that corner is subtracted.
            const QPoint mid = notice.center() - screen.topLeft();
            // Grabs again until the middle of the notice is no longer nearly black, as the window
            // may be visible before it is painted.
            QTRY_VERIFY((shot = right->grabWindow(0).toImage()).pixelColor(mid).lightness() > 20);
            QVERIFY(shot.save(dir + QStringLiteral("/QVideoEditingDlg_snapshot_notice_screen_on_the_right.png")));
        }
    }

    // "Settings" in the snapshot menu runs the settings dialog; what it
    // accepts is what the next snapshot uses.
    void snapshotFormatFromTheSettingsDialog()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        // The format set in initTestCase(), so the later PNG must come from the dialog.
        QCOMPARE(dlg.snapshotSuffix(), QStringLiteral("JPG"));
        QAction* settings = nullptr;
        // The entry is found by its text, which does not depend on its place in the menu.
        for (QAction* a : dlg.snapshotMenu()->actions())
            if (a->text() == QStringLiteral("Settings"))
                settings = a;
        QVERIFY(settings);
        bool chosen = false;
        QTimer poll;
        // trigger() does not return while the modal dialog is open, so the timer has to be running
        // first and work the dialog from within its event loop.
        connect(&poll, &QTimer::timeout, [&] {
            auto* setting = qobject_cast<QCaptureSettingDlg*>(QApplication::activeModalWidget());
            if (!setting || chosen)
                return;
            // Set before the click, so a later tick that still finds the dialog open does not
            // operate it twice.
            chosen = true;
            setting->suffixCombo()->setCurrentIndex(setting->suffixCombo()->findText(QStringLiteral("PNG")));
            QTest::mouseClick(setting->okButton(), Qt::LeftButton);
        });
        poll.start(20);
        settings->trigger();
        poll.stop();
        QVERIFY(chosen);
        QCOMPARE(dlg.snapshotSuffix(), QStringLiteral("PNG"));
        QTest::qWait(300);
        dlg.onSnapshot();
        QTRY_VERIFY(dlg.messageForm());
        QCOMPARE(dlg.messageForm()->messageLabel()->text(), QStringLiteral("Snapshot successfully!"));
        const QStringList files = QDir(m_shots.path()).entryList({QStringLiteral("ScreenCapture_*.PNG")}, QDir::Files);
        // The pattern counts PNG files only, so JPG snapshots of earlier tests do not matter.
        QCOMPARE(files.size(), 1);
        // Loading it shows that the file holds a real picture and does not just carry the
        // extension.
        QImage shot(m_shots.filePath(files.first()));
        QVERIFY(!shot.isNull());
        QVERIFY(QFile::remove(m_shots.filePath(files.first())));
        // Restores the format that the rest of the tests start from.
        QVedioEditSettingXml::setCaptureImgSuffix(QStringLiteral("JPG"));
    }

    void audioOnlyHidesVideoTabs()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("tone.m4a")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        // The button is switched off some time after loading, hence the wait.
        QTRY_VERIFY(!dlg.trimPage()->m_btnSnapshot->isEnabled());
        // Tabs 1 to 4 work on the picture and go away; audio, tab 5, stays.
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(dlg.editTag()->buttons().at(i)->isHidden(), qPrintable(QString::number(i)));
        QVERIFY(!dlg.editTag()->buttons().at(5)->isHidden());
    }

    // A phone clip turned a quarter: the editor's surfaces show it upright and
    // a crop works on what the user sees.
    void turnedSourceIsUprightInTheViews()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("rot90.mp4")));
        // The item already reports the size after turning, taller than wide.
        QCOMPARE(QSize(item.getVideoWidth(), item.getVideoHeight()), QSize(240, 320));
        QByteArray png;
        // The reference picture comes from ffmpeg, independent of the player. It turns the frame
        // by the clip's rotation by default, which the size check below confirms.
        QVERIFY(TestMedia::ffmpeg({"-i", item.getFilePath(), "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-"},
                                  &png));
        const QImage upright = QImage::fromData(png, "PNG");
        QCOMPARE(upright.size(), QSize(240, 320));
        // Up to 40 of 255 per channel may differ, which leaves room for scaling and colour
        // conversion on the way to the screen.
        const auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) <= 40 && qAbs(qGreen(a) - qGreen(b)) <= 40 &&
                qAbs(qBlue(a) - qBlue(b)) <= 40;
        };
        // Positions are fractions of the size, so pictures of different sizes can be compared at
        // the same spot. The fractions must stay below 1, as 1.0 would address the pixel after the
        // last.
        const auto at = [](const QImage& image, double fx, double fy) {
            return image.pixel(int(image.width() * fx), int(image.height() * fy));
        };

        item.m_editConfig.crop.padEnabled = 0;
        QVideoEditingDlg dlg;
        // Unlike the other tests this one passes the upright size, 240 by 320.
        dlg.setVideoFile(item.getFilePath(), uint(item.getVideoWidth()), uint(item.getVideoHeight()));
        dlg.setEditConfig(item.m_editConfig);
        dlg.move(40, 30);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        // Stops playback so that the picture holds still while it is sampled.
        dlg.playerManager()->onPause();
        dlg.selectedTag(1);
        QMediaForm* form = dlg.mediaForm();
        QMediaElementWindow* original = form->originalWindow();
        QMediaElementWindow* preview = form->previewWindow();
        // Wait for the layout of tab 1; a picture shown unturned would be wider than tall and
        // never get past this point.
        QTRY_VERIFY_WITH_TIMEOUT(original->getVideoElementRect().height() > original->getVideoElementRect().width(),
                                 3000);
        QVERIFY(preview->getVideoElementRect().height() > preview->getVideoElementRect().width());
        // One sample per quadrant in both views. A turned or mirrored picture would put another
        // quadrant's colour at these points.
        for (QMediaElementWindow* view : {original, preview})
            for (double fy : {0.25, 0.75})
                for (double fx : {0.25, 0.75})
                    QTRY_VERIFY2_WITH_TIMEOUT(
                        near(at(view->m_videoElement->grabFramebuffer(), fx, fy), at(upright, fx, fy)),
                        qPrintable(QStringLiteral("%1 %2").arg(fx).arg(fy)), 3000);
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_rot90.png"));

        // The crop frame's right edge to the middle keeps the upright
        // picture's left half, stretched over the preview.
        QMediaBorderFrame* overlay = form->cropBorderFrame();
        QVERIFY(overlay->isVisible());
        const QRect el = original->getVideoElementRect();
        // The crop frame starts out around the whole picture. The drag below relies on that, as
        // its right edge is taken from the picture's rectangle.
        QTRY_COMPARE_WITH_TIMEOUT(overlay->videoDashedFrame()->geometry(), el, 2000);
        const QPoint edge(el.left() + el.width(), el.center().y());
        const QPoint middle(el.left() + el.width() / 2, el.center().y());
        QTest::mousePress(overlay, Qt::LeftButton, {}, edge);
        // Pressing there has to take hold of the right edge, which is handle 6.
        QCOMPARE(dlg.playerManager()->cropHandle(), 6);
        // Built by hand to carry the left button as held down, as in a real drag; the event itself
        // reports no button, since a move neither presses nor releases one.
        QMouseEvent move(QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(overlay, &move);
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, middle);
        VECropSettings crop;
        dlg.playerManager()->getCropSettings(crop);
        // The edge went from the full width to the middle, so the kept width is 0.5, give or take
        // what whole pixels cost.
        QVERIFY2(qAbs(crop.cropRect.width - 0.5) < 0.02, qPrintable(QString::number(crop.cropRect.width)));
        for (double fy : {0.25, 0.75})
            QTRY_VERIFY2_WITH_TIMEOUT(
                near(at(preview->m_videoElement->grabFramebuffer(), 0.75, fy), at(upright, 0.25, fy)),
                qPrintable(QString::number(fy)), 3000);
        // The original keeps the whole picture.
        QVERIFY(near(at(original->m_videoElement->grabFramebuffer(), 0.75, 0.25), at(upright, 0.75, 0.25)));
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_rot90_cropped.png"));
    }

    // An untouched item's trim end is 0: the first Trim with the end handle
    // at 100 % keeps it, and the current-range entry reads the source's end.
    void firstTrimOfAChapteredSource_data()
    {
        QTest::addColumn<double>("startPercent");
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint64>("duration");
        QTest::newRow("start untouched") << 0.0 << "Current, 00:00:00-00:00:10" << quint64(10000000);
        // 40 percent of 10 s is 4 s, so 6 s remain up to the end.
        QTest::newRow("start moved first") << 40.0 << "Current, 00:00:04-00:00:10" << quint64(6000000);
    }
    void firstTrimOfAChapteredSource()
    {
        QFETCH(double, startPercent);
        QFETCH(QString, label);
        QFETCH(quint64, duration);
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("multi.mkv")));
        QCOMPARE(item.m_editConfig.trimEnd, quint64(0));
        VEEditConfig back;
        {
            // The first window lives in its own block, so it is destroyed before the second opens
            // and only the settings in "back" carry over.
            QVideoEditingDlg dlg;
            openOn(dlg, item);
            QTrimOperationForm* page = dlg.trimPage();
            QSignalSpy trims(page, &QTrimOperationForm::emitTrimChapter);
            page->m_TrimDSlider->setStartValue(startPercent);
            QTest::mouseClick(page->m_btnTrim, Qt::LeftButton);
            // On a source with chapters the trim is reported through emitTrimChapter.
            QCOMPARE(trims.count(), 1);
            QCOMPARE(trims.at(0).at(1).toULongLong(), quint64(0));
            const VEChapterItem& current = dlg.editSettings()->getEditConfig().chapters.first();
            // The stored end is 0, so end minus start cannot give the duration. It has to be
            // worked out from the source's length: 10 s - 4 s = 6 s in the second row.
            QVERIFY2(qAbs(qint64(current.duration) - qint64(duration)) <= 50000,
                     QByteArray::number(qulonglong(current.duration)));
            // Entry 0 of the box is the current range, shown in whole seconds.
            QCOMPARE(page->m_cbbChater->itemText(0), label);
            QVERIFY2(page->m_lblEndTime->text().startsWith(QStringLiteral("00:00:10.")),
                     qPrintable(page->m_lblEndTime->text()));
            saveShot(dlg, QStringLiteral("QVideoEditingDlg_trim_chaptered_%1.png").arg(int(startPercent)));
            dlg.onOK();
            dlg.getEditConfig(back);
        }
        QCOMPARE(back.trimEnd, quint64(0));
        // The label and the 0 are both part of what is handed back, so the range stays open-ended
        // in the item while its text names the real end.
        QCOMPARE(QString::fromStdString(back.chapters.first().label), label);
        // Reopened on what OK handed back, the box shows the same entry.
        item.m_editConfig = back;
        QVideoEditingDlg again;
        openOn(again, item);
        QCOMPARE(again.trimPage()->m_cbbChater->itemText(0), label);
        QVERIFY(qAbs(qint64(again.editSettings()->getEditConfig().chapters.first().duration) - qint64(duration)) <=
                50000);
    }

    // A start past 100 hours fits its label.
    void longStartLabelFits()
    {
        QTrimOperationForm page;
        page.resize(814, 86);
        page.show();
        // 100 * 3600 * 1000000 us is exactly 100 hours, the first time that needs a third digit
        // for the hours.
        page.trimTimeChange(360000000000ULL, 0);
        QCOMPARE(page.m_lblStartTime->text(), QStringLiteral("100:00:00.000"));
        // A label narrower than its size hint would cut the text off.
        QVERIFY(page.m_lblStartTime->width() >= page.m_lblStartTime->sizeHint().width());
    }

    void chaptersOnLoad()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("multi.mkv")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QTrimOperationForm* page = dlg.trimPage();
        QVERIFY(page->m_cbbChater->isVisible());
        // The current range comes first, followed by the two chapters of the clip.
        QCOMPARE(page->m_cbbChater->count(), 3);
        QSignalSpy chapters(page, &QTrimOperationForm::emitTrimChapter);
        // On a source with chapters Reset reports the range through the chapter signal too, once.
        page->onReset();
        QCOMPARE(chapters.count(), 1);
        QCOMPARE(page->m_cbbChater->itemText(0), QStringLiteral("Current, 00:00:00-00:00:10"));
        // Choosing an entry is enough to apply it, with no press on Trim. Entry 2 is the second
        // chapter, which starts at 4 s.
        page->m_cbbChater->setCurrentIndex(2);
        QCOMPARE(chapters.count(), 2);
        QCOMPARE(chapters.at(1).at(0).toULongLong(), quint64(4000000));
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_chapters.png"));
    }
};

// The macro supplies main(). The generated moc code is included below it because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_MAIN(TestQVideoEditingDlg)
#include "test_QVideoEditingDlg.moc"
