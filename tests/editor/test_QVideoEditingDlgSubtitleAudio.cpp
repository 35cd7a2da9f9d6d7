/*
 * Runs the editor on multi.mkv and checks three things against each other: what the pages list,
 * what the shared settings hold and what the preview draws. loadItem must come before openOn,
 * because it fixes the mode and track data in the config that openOn gives to the dialog. The
 * drawing checks compare captured pictures with plain ones taken at the same times before a
 * subtitle was chosen, which works only while the player is paused. Captures go through one file
 * in the class's temporary directory.
 */
#include "tests/ShotChecks.h"
#include "editor/QVideoEditingDlg.h"

#include "tests/TestMedia.h"
#include "core/BQPlayerClass.h"
#include "core/BqVideoConvertItem.h"
#include "editor/QBQButtonExtend.h"
#include "editor/QVideoEditTag.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/QAudioOperationForm.h"
#include "editor/pages/QPlayerOperationForm.h"
#include "editor/pages/QSubtitleOperationForm.h"
#include "editor/pages/QSubtitleSettingDlg.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/BQPlayerManager.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// The subtitle and audio pages in the editor window on a real clip under X:
// hosted in both modes, and a side subtitle chosen on the page drawn by the
// preview during its cue only.
class TestQVideoEditingDlgSubtitleAudio : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns a bool, so the test itself can stop on failure. The mode and format are set before
    // resetTrackData(), so that the tracks are rebuilt with both in place.
    static bool loadItem(BqVideoConvertItem& item, const QString& name, bool lossless)
    {
        QString source = TestMedia::fixture(name);
        if (!item.setVideoPath(&source, 0, false))
            return false;
        item.m_editConfig.m_bLossless = lossless ? 1 : 0;
        item.m_editConfig.m_fileFormat = QStringLiteral("matroska");
        item.resetTrackData();
        return true;
    }

    static void openOn(QVideoEditingDlg& dlg, BqVideoConvertItem& item)
    {
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.move(40, 30);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
    }

    // Takes any widget, as the font dialog is photographed as well as the editor.
    static void saveShot(QWidget& window, const QString& name)
    {
        QTest::qWait(600);
        QVERIFY(ShotChecks::saveFromScreen(&window, name));
    }

    // The edited picture at a time, as the preview player draws it.
    QImage pictureAt(QVideoEditingDlg& dlg, uint64_t us)
    {
        // Seeks, gives the frame time to arrive, then has the player write it to disk. The old
        // file is removed first, so a failed capture cannot hand back the previous picture; it
        // gives a null image instead. The fixed format makes pixel values comparable between
        // calls.
        BQPlayerManager* player = dlg.playerManager();
        player->getPlayerClass()->Seek_Player(us);
        QTest::qWait(150);
        const QString path = m_dir.filePath(QStringLiteral("picture.png"));
        QFile::remove(path);
        if (!player->captureImage(path, QStringLiteral("PNG")))
            return QImage();
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    // Counts clear changes in brightness within the area both pictures share: grey 100 to 150
    // counts, 100 to 130 does not. A null picture has no area and gives 0.
    static int changedPixels(const QImage& a, const QImage& b)
    {
        int n = 0;
        for (int y = 0; y < a.height() && y < b.height(); ++y)
            for (int x = 0; x < a.width() && x < b.width(); ++x)
                if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40)
                    ++n;
        return n;
    }

    // Pixels that differ from the plain picture and are clearly red.
    static int redText(const QImage& drawn, const QImage& plain)
    {
        // Red that was already in the clip does not count, as the pixel must also have changed.
        // White text fails on its green and blue.
        int n = 0;
        for (int y = 0; y < drawn.height() && y < plain.height(); ++y)
            for (int x = 0; x < drawn.width() && x < plain.width(); ++x) {
                const QRgb d = drawn.pixel(x, y);
                if (d != plain.pixel(x, y) && qRed(d) > 180 && qGreen(d) < 90 && qBlue(d) < 90)
                    ++n;
            }
        return n;
    }

    // Gives the first row with exactly this text, or -1.
    static int entryOf(QCheckboxCombobox* box, const QString& text)
    {
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i) == text)
                return i;
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
    }

    void pagesAreHostedInBothModes_data()
    {
        QTest::addColumn<bool>("lossless");
        QTest::newRow("encoding") << false;
        QTest::newRow("high-speed") << true;
    }
    void pagesAreHostedInBothModes()
    {
        QFETCH(bool, lossless);
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("multi.mkv"), lossless));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        const QString mode = lossless ? QStringLiteral("highspeed") : QStringLiteral("encoding");
        // The page sits above a 56 pixel strip at the bottom, with 6 pixels free on either side. A
        // window of 826 x 546 gives 6, 362 and 814 x 128.
        const QRect pageRect(6, dlg.height() - 56 - 128, dlg.width() - 12, 128);

        dlg.editTag()->setSelectedTag(4);
        QSubtitleOperationForm* subtitles = dlg.subtitlePage();
        QVERIFY(subtitles->isVisible());
        QVERIFY(dlg.audioPage()->isHidden());
        QVERIFY(dlg.playerBar()->isVisible());
        QCOMPARE(subtitles->geometry(), pageRect);
        QCheckboxCombobox* box = subtitles->m_cbbSubtitleList;
        if (lossless) {
            // The two modes fill the box differently: three rows with the last one chosen here,
            // four rows with the first one chosen when encoding. The family button is off in this
            // mode.
            QCOMPARE(box->count(), 3);
            QCOMPARE(box->currentIndex(), 2);
            QVERIFY(!subtitles->m_btnSetFamily->isEnabled());
        } else {
            QCOMPARE(box->count(), 4);
            // The side file found beside the source comes after the captions entry.
            QCOMPARE(box->itemText(2), QStringLiteral("Video Internal CC"));
            // The row carries the side file's full path as user data, apart from the text it
            // shows.
            QCOMPARE(box->itemData(3, Qt::UserRole).toString(), TestMedia::fixture(QStringLiteral("multi.srt")));
            QCOMPARE(box->currentIndex(), 0);
        }
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_subtitle_%1.png").arg(mode));

        dlg.editTag()->setSelectedTag(5);
        QAudioOperationForm* audio = dlg.audioPage();
        QVERIFY(audio->isVisible());
        QVERIFY(subtitles->isHidden());
        QCOMPARE(audio->geometry(), pageRect);
        // The high-speed list has one row more than the encoding list, and its chosen row is one
        // further down.
        QCOMPARE(audio->m_cbbAudioList->count(), lossless ? 4 : 3);
        QCOMPARE(audio->m_cbbAudioList->currentIndex(), lossless ? 2 : 1);
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_audio_%1.png").arg(mode));

        // "Apply to all" on each page hands its sections to the other items.
        dlg.editSettings()->getEditConfig().subtitleStyle.alpha = 77;
        // getEditConfig() gives access to the live settings, so the values are written past the
        // pages' controls. 77 and 140 then have to turn up in the other config.
        dlg.editSettings()->getEditConfig().audio.volume = 140;
        emit subtitles->m_buttonFrom->emitApplyToAll();
        emit audio->m_buttonFrom->emitApplyToAll();
        VEEditConfig other;
        dlg.getApplyConfig(other);
        QCOMPARE(other.subtitleStyle.alpha, 77);
        QCOMPARE(other.audio.volume, 140);
    }

    void sideSubtitleIsDrawnDuringItsCueOnly()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("multi.mkv"), false));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        // Stopped before the first capture, so that a picture taken after a seek stays at the time
        // asked for.
        dlg.playerManager()->onPause();
        dlg.editTag()->setSelectedTag(4);
        QSubtitleOperationForm* page = dlg.subtitlePage();
        QCheckboxCombobox* box = page->m_cbbSubtitleList;

        // Both plain pictures are taken before a subtitle is chosen. Two seconds lies inside the
        // side file's cue and four seconds outside it.
        const QImage plainAt2 = pictureAt(dlg, 2000000);
        const QImage plainAt4 = pictureAt(dlg, 4000000);
        QVERIFY(!plainAt2.isNull());

        // The side file is the last of the subtitle tracks, and its display text leads to its row
        // in the box.
        const int side = entryOf(
            box, QString::fromStdString(dlg.editSettings()->getEditConfig().subtitleTracks.last().track.displayText));
        QVERIFY(side > 0);
        box->setCurrentIndex(side);
        VEProgramValueInfo p;
        dlg.editSettings()->getProgramValueInfo(p);
        // A type of -3 goes with a side file, whose path is then in subtitleFile. Row 0, chosen
        // further down, gives -1.
        QCOMPARE(p.subtlType, -3);
        QCOMPARE(QString::fromStdString(p.subtitleFile), TestMedia::fixture(QStringLiteral("multi.srt")));
        QVERIFY(changedPixels(pictureAt(dlg, 2000000), plainAt2) > 50);
        QCOMPARE(changedPixels(pictureAt(dlg, 4000000), plainAt4), 0);

        // A text colour chosen in the page's "Font" dialog reaches the drawn text.
        QCOMPARE(redText(pictureAt(dlg, 2000000), plainAt2), 0);
        bool colourChosen = false;
        // Both dialogs are modal, so each click below blocks until its dialog closes, and the
        // timer that operates a dialog must be queued before the click that opens it. Capturing by
        // reference works because everything here has run by the time the outer click returns.
        QTimer::singleShot(100, [&]() {
            auto* font = qobject_cast<QSubtitleSettingDlg*>(QApplication::activeModalWidget());
            QVERIFY(font);
            // Fires inside the colour dialog opened by the text colour button; accepting it lets
            // that click return, and the font dialog is then photographed and confirmed.
            QTimer::singleShot(100, [&]() {
                auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
                QVERIFY(colours);
                colours->setCurrentColor(QColor(255, 0, 0));
                colours->accept();
                colourChosen = true;
            });
            font->m_btnTextColor->click();
            saveShot(*font, QStringLiteral("QSubtitleSettingDlg_in_editor.png"));
            font->m_btnOK->click();
        });
        page->m_btnSetSubtitleFont->click();
        // The flag is set at the very end of the inner step, so it shows that both dialogs really
        // came up.
        QVERIFY(colourChosen);
        VESubtitleSettings look;
        dlg.editSettings()->getSubtitleSettings(look);
        // The colour is stored as alpha, red, green, blue: FF for opaque, FF for red, then 00 and
        // 00.
        QCOMPARE(look.colour, 0xFFFF0000u);
        QVERIFY(redText(pictureAt(dlg, 2000000), plainAt2) > 20);
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_subtitle_cue.png"));

        box->setCurrentIndex(0);
        dlg.editSettings()->getProgramValueInfo(p);
        QCOMPARE(p.subtlType, -1);
        // Going back to the first row must leave no trace of the text on the picture.
        QCOMPARE(changedPixels(pictureAt(dlg, 2000000), plainAt2), 0);

        // A side file the player cannot read draws nothing.
        const QString unreadable = m_dir.filePath(QStringLiteral("folder.srt"));
        // A directory with a subtitle's name gives a path that exists but cannot be read as a
        // file.
        QVERIFY(QDir().mkpath(unreadable));
        page->addSubtitleFile(unreadable);
        dlg.editSettings()->getProgramValueInfo(p);
        // The choice is still recorded as a side file; only the drawing stays empty.
        QCOMPARE(p.subtlType, -3);
        QCOMPARE(changedPixels(pictureAt(dlg, 2000000), plainAt2), 0);
    }
};

QTEST_MAIN(TestQVideoEditingDlgSubtitleAudio)
#include "test_QVideoEditingDlgSubtitleAudio.moc"
