/*
 * Drives the player dialog with real clips and checks it through its widgets, its signals and the
 * playback clock. Most tests build a fresh QPlayDlg, start a clip with openAt() and reach the
 * surface, the control bar and the play object through playerWidget(). Playback runs on while the
 * test does, so results that take time are polled with the QTRY macros, which keep the event loop
 * turning. The tests share one temporary folder for snapshots, and those that write there empty it
 * again, because others count its files or expect no folder.
 */
#include "player/QPlayDlg.h"

#include "tests/TestMedia.h"
#include "common/QConverterOperate.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/BQQPlayObject.h"
#include "player/PlayBtnWidget.h"
#include "player/PlayerBand.h"
#include "player/QAudioDataWidget.h"
#include "player/QPlayNameWgt.h"
#include "player/QPlayerWidget.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/VideoImageWindow.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/controls/QBQMenu.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The stand-alone player dialog on real clips under X: the bar's bottom
// band and its place on screen, full screen, volume, tracks and snapshots.
class TestQPlayDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // The dialog with its stay-on-top bar drawn where it stands on screen.
    static void saveShot(QWidget& w, QWidget* bar, const QString& name)
    {
        // Gives pending paints and layout changes time to finish before the grab.
        QTest::qWait(500);
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        QImage shot = w.grab().toImage();
        QPainter p(&shot);
        // A parent's grab leaves GL children out: draw them in.
        for (QWidget* view : w.findChildren<VideoImageWindow*>())
            if (view->isVisible())
                p.drawImage(view->mapTo(&w, QPoint(0, 0)), view->grab().toImage());
        // The bar has screen coordinates of its own, so the dialog's corner is subtracted. In the
        // windowed shot this puts it at x = 2 + 13 = 15 and y = 22 + 398 - 60 = 360 inside the
        // dialog.
        if (bar && bar->isVisible()) {
            p.drawImage(bar->geometry().topLeft() - w.geometry().topLeft(), bar->grab().toImage());
        }
        QVERIFY(shot.save(dir + QLatin1Char('/') + name));
    }

    // Cursor to a point of the surface, and the move event that goes with it.
    static void moveTo(QPlayerWidget* surface, QPoint local)
    {
        // Both steps are needed: the bar's timer goes by the real cursor, while the surface's
        // mouse handler needs an event. Without the cursor move the timer could hide the bar again
        // at once.
        QCursor::setPos(surface->mapToGlobal(local));
        QMouseEvent move(QEvent::MouseMove, local, surface->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }

    // Shows the dialog at a fixed place and starts the file. The window must be exposed first,
    // since later checks use screen positions. A failed QVERIFY in a helper returns from the
    // helper only; the calling test goes on.
    static void openAt(QPlayDlg& dlg, const QString& file)
    {
        dlg.move(100, 80);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.setPlayFileName(QFileInfo(file).fileName());
        dlg.setPlayFile(file);
    }

    // Rows of the picture's lower third that differ between two captures.
    static int differingRows(const QImage& a, const QImage& b)
    {
        // The value -1 marks captures that can't be compared. It fails both a check for many
        // differing rows and a check for zero, so a missing picture can't pass for an unchanged
        // one.
        if (a.isNull() || a.size() != b.size())
            return -1;
        int rows = 0;
        for (int y = a.height() * 2 / 3; y < a.height(); ++y) {
            // Reads pixels as 32-bit values, so both images must be in a 32-bit format; the caller
            // converts them to RGB32.
            const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            // One pixel whose grey value differs by more than 40 marks the row, and the rest of it
            // is skipped. Smaller differences are ignored.
            for (int x = 0; x < a.width(); ++x)
                if (qAbs(qGray(pa[x]) - qGray(pb[x])) > 40) {
                    ++rows;
                    break;
                }
        }
        return rows;
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot before the tests. The converter path is set to a temporary folder
        // here, so snapshots land in its Screenshots subfolder, which is removed along with the
        // test object.
        QVERIFY(m_home.isValid());
        QConverterOperate::setConverterPath(m_home.path());
    }

    void dialogSetUp()
    {
        QPlayDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Veltrano Video Converter"));
        QCOMPARE(dlg.getDlgTitle(), QStringLiteral("Play"));
        QCOMPARE(dlg.size(), QSize(600, 422));
        QCOMPARE(dlg.minimumSize(), QSize(600, 422));
        QVERIFY(!dlg.m_btnMin->isEnabled() && !dlg.m_btnMax->isEnabled());
        dlg.setPlayFileName(QStringLiteral("clip.mp4"));
        QCOMPARE(dlg.getDlgTitle(), QStringLiteral("clip.mp4"));
        dlg.showCtrl(true);
        // The dialog is never shown in this test, so isVisible() would be false either way.
        // isHidden() tells whether the button itself was hidden.
        QVERIFY(dlg.m_btnClose->isHidden());
        dlg.showCtrl(false);
        QVERIFY(!dlg.m_btnClose->isHidden());
    }

    void barShowsOnlyInTheBottomBand()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("count.mp4")));
        QPlayerWidget* s = dlg.playerWidget();
        // The surface leaves 2 pixels at the left, right and bottom and 22 at the top: a 600 by
        // 422 dialog gives 596 by 398.
        QCOMPARE(s->geometry(), QRect(2, 22, dlg.width() - 4, dlg.height() - 24));
        // Playing at once, the bar hidden until the mouse comes down.
        QTRY_VERIFY(s->playBtn()->getBtnPalyHide());
        moveTo(s, QPoint(s->width() / 2, 10));
        QTRY_VERIFY(!s->isShowPlayWgt());

        const int w = s->width(), h = s->height();
        const QPoint g = s->mapToGlobal(QPoint(0, 0));
        // The last row that counts as outside is h - 100. With h = 398, y = 299 shows the bar and
        // y = 298, tried below, hides it.
        moveTo(s, QPoint(w / 2, h - 99));
        QVERIFY(s->isShowPlayWgt());
        // The bar is placed in screen coordinates: 13 pixels in from both sides, 50 high, ending
        // 10 above the surface's lower edge.
        QCOMPARE(s->playBtn()->geometry(), QRect(g.x() + 13, g.y() + h - 60, w - 26, 50));
        QVERIFY(s->nameWgt()->isHidden());
        saveShot(dlg, dlg.playerWidget()->playBtn(), QStringLiteral("QPlayDlg_windowed.png"));

        // Out of the band by the cursor alone: the timer hides it.
        QCursor::setPos(s->mapToGlobal(QPoint(w / 2, h - 100)));
        QTRY_VERIFY_WITH_TIMEOUT(!s->isShowPlayWgt(), 300);
        moveTo(s, QPoint(w / 2, h - 30));
        QVERIFY(s->isShowPlayWgt());
        // The height is within the band but x = 2 is too near the left edge, so the band is
        // bounded at the side as well.
        QCursor::setPos(s->mapToGlobal(QPoint(2, h - 30)));
        QTRY_VERIFY_WITH_TIMEOUT(!s->isShowPlayWgt(), 300);
        dlg.OnBtnClose();
    }

    // The picture is drawn inside the player, not in a window of its own
    // that the window system places anywhere.
    void videoSurfaceLiesInsideThePlayer()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("count.mp4")));
        QPlayerWidget* s = dlg.playerWidget();
        QTRY_VERIFY(s->playBtn()->getBtnPalyHide());
        const QList<VideoImageWindow*> views = s->findChildren<VideoImageWindow*>();
        QCOMPARE(views.size(), 1);
        QVERIFY(!views.first()->isWindow());
        QTRY_VERIFY(views.first()->isVisible());
        // Comparing screen positions shows where the view really stands, 2 pixels inside the
        // surface both ways.
        QCOMPARE(views.first()->mapToGlobal(QPoint(0, 0)), s->mapToGlobal(QPoint(2, 2)));
        dlg.OnBtnClose();
    }

    // Escape in full screen only leaves it; the second one closes the player.
    void escapeLeavesFullScreenThenCloses()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("count.mp4")));
        QPlayerWidget* s = dlg.playerWidget();
        QTRY_VERIFY_WITH_TIMEOUT(s->getPlay()->isPlayTimerActive(), 10000);
        // Taken before full screen, as the place and size that Escape has to bring back.
        const QRect normal = dlg.geometry();
        s->playBtn()->m_btnFullScreen->click();
        QVERIFY(dlg.isFullScreenMode());
        dlg.setGeometry(dlg.screen()->geometry());
        QTRY_COMPARE(s->geometry(), dlg.rect());
        saveShot(dlg, nullptr, QStringLiteral("QPlayDlg_fullscreen_before_escape.png"));

        QTest::keyClick(s, Qt::Key_Escape);
        QVERIFY(!dlg.isFullScreenMode());
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.m_btnClose->isHidden());
        // Back at its place and size as a window.
        QTRY_COMPARE(dlg.geometry(), normal);
        QTRY_COMPARE(s->geometry(), QRect(2, 22, dlg.width() - 4, dlg.height() - 24));
        // Leaving full screen must not stop playback; only the second Escape below does that.
        QVERIFY(s->getPlay()->isPlayTimerActive());
        saveShot(dlg, nullptr, QStringLiteral("QPlayDlg_after_escape.png"));

        QTest::keyClick(s, Qt::Key_Escape);
        QTRY_VERIFY(!dlg.isVisible());
        // OnBtnClose() is not called here, so this shows that closing by key also ends the play
        // timer.
        QVERIFY(!s->getPlay()->isPlayTimerActive());
    }

    void fullScreenAndBack()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("count.mp4")));
        QPlayerWidget* s = dlg.playerWidget();
        s->playBtn()->setScaleShow(false);
        // The spy stands ahead of the click, so one click must give exactly one signal.
        QSignalSpy toggled(s, &QPlayerWidget::emitFullScreen);
        s->playBtn()->m_btnFullScreen->click();
        QCOMPARE(toggled.count(), 1);
        QVERIFY(dlg.isFullScreenMode());
        // No window manager here to grow the window: do what it would.
        dlg.setGeometry(dlg.screen()->geometry());
        QVERIFY(dlg.m_btnClose->isHidden());
        QTRY_COMPARE(s->geometry(), dlg.rect());
        // In full screen the video view loses its 2-pixel border and fills the surface; the border
        // is back after leaving.
        QCOMPARE(s->videoWindow()->geometry(), s->rect());
        PlayBtnWidget* bar = s->playBtn();
        QVERIFY(bar->m_btnFullScreen->isHidden() && !bar->m_btnNormalScreen->isHidden());
        QVERIFY(!bar->m_btnScale->isHidden() && !bar->m_btnWHSize->isHidden());

        const QPoint g = s->mapToGlobal(QPoint(0, 0));
        moveTo(s, QPoint(s->width() / 2, s->height() - 40));
        // Full screen has its own bar margins: 2 pixels at the sides and 2 below, against 13 and
        // 10 in the window.
        QCOMPARE(bar->geometry(), QRect(g.x() + 2, g.y() + s->height() - 52, s->width() - 4, 50));
        bar->m_btnWHSize->click();
        QTest::qWait(300);
        saveShot(dlg, dlg.playerWidget()->playBtn(), QStringLiteral("QPlayDlg_fullscreen.png"));

        bar->m_btnNormalScreen->click();
        QVERIFY(!dlg.isFullScreenMode());
        QVERIFY(!dlg.m_btnClose->isHidden());
        // Takes the window manager's part again on the way back, with the position and size the
        // dialog had before.
        dlg.setGeometry(100, 80, 600, 422);
        QTRY_COMPARE(s->geometry(), QRect(2, 22, dlg.width() - 4, dlg.height() - 24));
        QCOMPARE(s->videoWindow()->geometry(), QRect(2, 2, s->width() - 4, s->height() - 4));
        // Leaving unchecks keep-aspect and hides the scale pair again.
        QVERIFY(!bar->m_btnScale->isChecked() && bar->m_btnScale->isHidden());
        QVERIFY(!dlg.m_btnMin->isEnabled() && !dlg.m_btnMax->isEnabled());
        dlg.OnBtnClose();
    }

    void volumeSliderAndMute()
    {
        QPlayDlg dlg;
        QPlayerWidget* s = dlg.playerWidget();
        PlayBtnWidget* bar = s->playBtn();
        // Volume runs from 0 to 200 and the slider from 0 to 100, so a volume of 100 stands at 50.
        // No file is open: the play object takes a volume without one.
        QCOMPARE(s->volume(), 100.0f);
        QCOMPARE(bar->m_volumeSlider->value(), 50.0);
        QCOMPARE(s->getPlay()->volume(), 100.0f);

        // The signal carries a fraction of the full range: 0.25 * 200 = 50.
        emit bar->sendVolumeValue(0.25);
        QCOMPARE(s->volume(), 50.0f);
        QCOMPARE(s->getPlay()->volume(), 50.0f);
        emit bar->sendVolumeValue(0.0);
        QVERIFY(bar->IsMute());
        QCOMPARE(s->getPlay()->volume(), 0.0f);
        // Unmuting from 0 comes back at the full 200.
        bar->m_btnMute->click();
        QVERIFY(!bar->IsMute());
        QCOMPARE(s->volume(), 200.0f);
        QCOMPARE(bar->m_volumeSlider->value(), 100.0);
        QCOMPARE(s->getPlay()->volume(), 200.0f);
        bar->m_btnVolume->click();
        QCOMPARE(bar->m_volumeSlider->value(), 0.0);
        QCOMPARE(s->getPlay()->volume(), 0.0f);
        // Muting silences the play object and drops the slider to 0, but the surface keeps 200 as
        // the volume to return to.
        QCOMPARE(s->volume(), 200.0f);
    }

    void stepsReachTheOwnerOnlyAsSignals()
    {
        QPlayDlg dlg;
        QSignalSpy pre(&dlg, &QPlayDlg::emitPreFile);
        QSignalSpy next(&dlg, &QPlayDlg::emitNextFile);
        // No file is open and no owner is connected: the dialog just passes the bar's clicks on,
        // one signal for each.
        dlg.playerWidget()->playBtn()->m_btnPreVideo->click();
        dlg.playerWidget()->playBtn()->m_btnNextVideo->click();
        dlg.playerWidget()->playBtn()->m_btnNextVideo->click();
        QCOMPARE(pre.count(), 1);
        QCOMPARE(next.count(), 2);
    }

    void trackMenuAfterAnOpen()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("multi.mkv")));
        QPlayerWidget* s = dlg.playerWidget();
        // Checked without waiting, so the menu must be filled by the time setPlayFile() returns.
        QVERIFY(s->trackMenu());
        QVERIFY(s->audioActions().size() >= 2);
        QVERIFY(s->audioActions().first()->isChecked());
        QVERIFY(!s->subtitleActions().isEmpty());
        QCOMPARE(s->subtitleActions().first()->text(), QStringLiteral("No Subtitle"));
        QVERIFY(s->subtitleActions().first()->isChecked());
        // Section titles are menu entries that are disabled but are not separators, which tells
        // them apart from the tracks. The comparison also fixes their order.
        QStringList titles;
        for (QAction* a : s->trackMenu()->actions())
            if (!a->isSeparator() && !a->isEnabled())
                titles << a->text();
        QCOMPARE(titles, (QStringList{"Audio Track", "Subtitle Track"}));

        s->audioActions().at(1)->trigger();
        // The action's place in the list is the audio index, and choosing one entry clears the
        // other.
        QCOMPARE(s->trackChoice().audioIndex, 1);
        QVERIFY(s->audioActions().at(1)->isChecked() && !s->audioActions().first()->isChecked());

        // A second open refills and checks the first entries again.
        dlg.setPlayFile(TestMedia::fixture(QStringLiteral("multi.mkv")));
        QVERIFY(s->audioActions().first()->isChecked());
        QCOMPARE(s->trackChoice().audioIndex, 0);
        dlg.OnBtnClose();
    }

    // The wave records follow the chosen track: a record's sample rate
    // stands at byte 24.
    void audioTrackChoiceSwitchesTheWaveRate()
    {
        QTemporaryDir dir;
        const QString tracks = dir.filePath(QStringLiteral("tracks.mkv"));
        // Three times over, so that the switch comes well before the end.
        QVERIFY(TestMedia::ffmpeg({"-stream_loop", "2", "-i", TestMedia::fixture(QStringLiteral("multi.mkv")), "-map",
                                   "0:a", "-c", "copy", tracks}));
        QPlayDlg dlg;
        openAt(dlg, tracks);
        QPlayerWidget* s = dlg.playerWidget();
        QTRY_VERIFY(s->isAudioOnly());
        QList<quint32> rates;
        // Locals are destroyed in reverse order, so this object goes before the list and the
        // dialog. Its end breaks the connection, so a late record from the player can't reach a
        // list that is gone.
        QObject context;
        // A direct connection runs the lambda inside the emit, so the bytes are read while the
        // sender is still in its signal. The rate is stored low byte first: 128 + 187 * 256 =
        // 48000. Null data is passed over.
        connect(
            s->getPlay(), &BQQPlayObject::emitAudioData, &context,
            [&rates](unsigned char* d, int) {
                if (d)
                    rates << (quint32(d[24]) | quint32(d[25]) << 8 | quint32(d[26]) << 16 | quint32(d[27]) << 24);
            },
            Qt::DirectConnection);
        // Waits at most 5 seconds in steps of 50 ms and goes on as soon as a record has come. The
        // check after it reports an empty list with its own message.
        for (int waited = 0; rates.isEmpty() && waited < 5000; waited += 50)
            QTest::qWait(50);
        // The cover and track look-ups open media handles of their own
        // between the player's open and its play: the records still come.
        QVERIFY2(!rates.isEmpty(), "no wave records from the player");
        QCOMPARE(rates.last(), quint32(48000));

        QAction* french = nullptr;
        for (QAction* a : s->audioActions())
            if (a->text() == QStringLiteral("French(Commentaire)"))
                french = a;
        QVERIFY(french);
        french->trigger();
        QCOMPARE(s->trackChoice().audioIndex, 1);
        // Records of the first track may still arrive after the choice, so wait until the newest
        // one has the new rate.
        QTRY_COMPARE_WITH_TIMEOUT(rates.last(), quint32(44100), 5000);
        // Start afresh after the switch: three or more new records must come, and none of them may
        // have the old 48000.
        rates.clear();
        QTRY_VERIFY_WITH_TIMEOUT(rates.size() >= 3, 5000);
        QVERIFY2(!rates.contains(48000), "the first track's records still come");
        dlg.OnBtnClose();
    }

    // A side subtitle file chosen in the track menu is drawn, and "No
    // Subtitle" chosen after it takes it off the picture again.
    void sideSubtitleFileSwitchedOff()
    {
        QTemporaryDir dir;
        const QString movie = dir.filePath(QStringLiteral("multi.mkv"));
        // The movie and the subtitle file are copied into one folder under the same base name, so
        // that the side file is offered as an entry of the track menu.
        QVERIFY(QFile::copy(TestMedia::fixture(QStringLiteral("multi.mkv")), movie));
        QVERIFY(
            QFile::copy(TestMedia::fixture(QStringLiteral("multi.srt")), dir.filePath(QStringLiteral("multi.srt"))));
        QPlayDlg dlg;
        openAt(dlg, movie);
        QPlayerWidget* s = dlg.playerWidget();
        BQQPlayObject* player = s->getPlay();
        const double duration = double(Player_GetDuration(player->playerHandle()));
        // Times are in microseconds, so the clip must last more than 9 seconds. That keeps the
        // 2-second mark well inside it.
        QVERIFY(duration > 9e6);
        QAction* side = nullptr;
        for (QAction* a : s->subtitleActions())
            if (a->text() == QStringLiteral("(multi)[SRT]"))
                side = a;
        QVERIFY(side);
        // Within the file's cue (1 to 3 s).
        int shots = 0;
        const auto captureAtCue = [&]() {
            // The seek takes a fraction of the length: in a clip of 10 seconds, 2.0e6 / 1.0e7 =
            // 0.2. Every capture uses the same moment, so the subtitle should be the only
            // difference.
            player->ProgressValueChange(2.0e6 / duration);
            // Each capture gets a new file name. A failed one then loads as a null image instead
            // of an older shot.
            const QString path = dir.filePath(QStringLiteral("shot%1.png").arg(++shots));
            player->Screenshots(path);
            return QImage(path).convertToFormat(QImage::Format_RGB32);
        };
        // Taken before the side file is chosen, as the reference for both comparisons.
        const QImage plain = captureAtCue();
        side->trigger();
        const QImage cue = captureAtCue();
        // The drawn text must change at least 8 rows of the lower third. The message gives the
        // count, or -1 for captures that can't be compared.
        QVERIFY2(differingRows(plain, cue) >= 8, qPrintable(QString::number(differingRows(plain, cue))));
        s->subtitleActions().first()->trigger();
        QVERIFY(s->subtitleActions().first()->isChecked());
        const QImage off = captureAtCue();
        // Zero rows means the text is wholly gone, not just replaced by other text.
        QCOMPARE(differingRows(plain, off), 0);
        dlg.OnBtnClose();
    }

    void aFileThatDoesNotOpen()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("notmedia.mp4")));
        QPlayerWidget* s = dlg.playerWidget();
        // Playing would need a moment to begin, so wait before checking that it has not.
        QTest::qWait(300);
        QVERIFY(!s->playBtn()->getBtnPalyHide());
        QVERIFY(s->audioActions().isEmpty());
        QVERIFY(s->subtitleActions().isEmpty());
        int titles = 0;
        for (QAction* a : s->trackMenu()->actions())
            titles += a->isSeparator() ? 0 : 1;
        // Only the two section titles are left, with no track and no "No Subtitle" entry.
        QCOMPARE(titles, 2);
    }

    void snapshotNamesNeverOverwrite()
    {
        const QDateTime fixed(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
        // The clock is set through a static function and holds beyond this dialog, so it is put
        // back at the end. With the time standing still, the names can differ only by their
        // suffix.
        PlayerBand::setClock([fixed] { return fixed; });
        QPlayDlg dlg;
        QPlayerWidget* s = dlg.playerWidget();
        const QString folder = m_home.path() + QStringLiteral("/Screenshots/");
        const QString first = s->getScreenshotOutpath();
        // The name is year to milliseconds without separators, the latter padded to three digits:
        // 89 becomes 089.
        QCOMPARE(first, folder + QStringLiteral("ScreenCapture_20260304050607089.png"));
        QVERIFY(QDir(folder).exists());
        // An empty file is enough to take the name, since the next call goes by what is on the
        // disk. Asking for a path creates the folder but not the file.
        QFile(first).open(QIODevice::WriteOnly);
        QCOMPARE(s->getScreenshotOutpath(), folder + QStringLiteral("ScreenCapture_20260304050607089(1).png"));
        QFile(folder + QStringLiteral("ScreenCapture_20260304050607089(1).png")).open(QIODevice::WriteOnly);
        QCOMPARE(s->getScreenshotOutpath(), folder + QStringLiteral("ScreenCapture_20260304050607089(2).png"));
        PlayerBand::setClock({});
        // Other tests count the files here or expect no folder at all.
        QDir(folder).removeRecursively();
    }

    void snapshotOfAPlayingClip()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("count.mp4")));
        QPlayerWidget* s = dlg.playerWidget();
        QTRY_VERIFY(s->playBtn()->getBtnPalyHide());
        QTest::qWait(300);
        s->playBtn()->m_btnSnapshoot->click();
        // Read right after the click without waiting, so the click handler must have written the
        // file before it returns.
        const QStringList shots = QDir(m_home.path() + QStringLiteral("/Screenshots")).entryList(QDir::Files);
        QCOMPARE(shots.size(), 1);
        QVERIFY(shots.first().startsWith(QStringLiteral("ScreenCapture_")));
        QVERIFY(!QImage(m_home.path() + QStringLiteral("/Screenshots/") + shots.first()).isNull());
        dlg.OnBtnClose();
        QDir(m_home.path() + QStringLiteral("/Screenshots")).removeRecursively();
    }

    void audioOnlyShowsTheVisualiser()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("tone.m4a")));
        QPlayerWidget* s = dlg.playerWidget();
        QTRY_VERIFY(s->isAudioOnly());
        QTRY_VERIFY(!s->audioData()->isHidden());
        QTRY_VERIFY(s->videoWindow()->isHidden());
        const QPoint at = s->audioData()->pos();
        // Centred in the space above the 50-pixel bar: (596 - 390) / 2 = 103 and (398 - 50 - 230)
        // / 2 = 59.
        QCOMPARE(at, QPoint((s->width() - 390) / 2, (s->height() - 50 - 230) / 2));
        s->playBtn()->m_btnSnapshoot->click();
        // Without a picture the snapshot button writes nothing and does not even create the
        // folder. This relies on the earlier tests having removed theirs.
        QVERIFY(!QDir(m_home.path() + QStringLiteral("/Screenshots")).exists());
        moveTo(s, QPoint(s->width() / 2, s->height() - 30));
        QTest::qWait(400);
        saveShot(dlg, dlg.playerWidget()->playBtn(), QStringLiteral("QPlayDlg_audio.png"));
        dlg.OnBtnClose();
    }

    // A press on the slider while the clip plays moves the playback there,
    // and it goes on playing from that point.
    void seekWhilePlayingThroughTheSlider()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("clip.mp4")));
        BQQPlayObject* play = dlg.playerWidget()->getPlay();
        const auto now = [play] { return Player_GetPlayTime(play->playerHandle()); };
        // Playback must have passed 0.2 seconds, so that the press meets a running clip.
        QTRY_VERIFY_WITH_TIMEOUT(now() > 200000, 20000);
        QVERIFY(!play->IsPause());
        const uint64_t duration = Player_GetDuration(play->playerHandle());
        // More than 4 seconds puts the 70 percent mark beyond 2.8 seconds, which leaves room for a
        // jump that plain playing can't be mistaken for.
        QVERIFY(duration > 4000000);
        PlayBtnWidget* bar = dlg.playerWidget()->playBtn();
        QBQBaseSlider* slider = bar->m_videoProSlider;
        QSignalSpy sent(bar, &PlayBtnWidget::sendProgressValue);
        const uint64_t before = now();
        const QPoint at(slider->width() * 7 / 10, slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!sent.isEmpty());
        // The target comes from the fraction the slider really sent, not from 0.7, since the
        // slider's own mapping of the press may differ a little.
        const uint64_t target = uint64_t(double(duration) * sent.last().at(0).toDouble());
        QVERIFY(target > before + 2000000);
        // Once the playback has jumped, it is there, give or take a frame or
        // two, and plays on from there.
        QTRY_VERIFY_WITH_TIMEOUT(now() > before + 1000000, 20000);
        const uint64_t landed = now();
        // Accepts from 0.2 seconds before the target to 1.5 seconds after it, as the clip plays on
        // between polls.
        QVERIFY2(landed + 200000 >= target && landed < target + 1500000,
                 qPrintable(QStringLiteral("%1 for %2").arg(landed).arg(target)));
        QTRY_VERIFY_WITH_TIMEOUT(now() > landed + 100000, 20000);
        QVERIFY(!play->IsPause());
        dlg.OnBtnClose();
    }

    // Every open makes a new video window while frames keep coming.
    void manyOpensWhilePlaying()
    {
        QPlayDlg dlg;
        openAt(dlg, TestMedia::fixture(QStringLiteral("count.mp4")));
        for (int i = 0; i < 20; ++i) {
            dlg.setPlayFile(TestMedia::fixture(QStringLiteral("count.mp4")));
            // Runs the event loop briefly, so that frames and deferred work of one open mix with
            // the next.
            QTest::qWait(20);
        }
        QTRY_VERIFY(dlg.playerWidget()->playBtn()->getBtnPalyHide());
        // After 21 opens a single view is left: the earlier ones must be destroyed, since a merely
        // hidden child would still be found.
        QCOMPARE(dlg.playerWidget()->findChildren<VideoImageWindow*>().size(), 1);
        dlg.OnBtnClose();
    }
};

QTEST_MAIN(TestQPlayDlg)
#include "test_QPlayDlg.moc"
