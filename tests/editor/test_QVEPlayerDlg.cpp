/*
 * Opens count.mp4 in a new dialog and reads the outcome from the player widget, its button bar and
 * its manager. Playback and window changes arrive through the event loop, so their results are
 * polled with the QTRY macros, while direct effects of a click are checked at once. The snapshot
 * folder and the clock are shared by the whole process, so a slot that changes one has to put it
 * back. Slots that open a clip also close the dialog before it goes out of scope.
 */
#include "tests/ShotChecks.h"
#include "editor/QVEPlayBtnWidget.h"
#include "editor/QVEPlayerDlg.h"
#include "editor/QVEPlayerWidget.h"

#include "tests/TestMedia.h"
#include "editor/QMessageOpacityForm.h"
#include "editor/QVedioEditSettingXml.h"
#include "player/BQPlayerManager.h"
#include "player/PlayerBand.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The edited-file player on a real clip under X: its bar's differences,
// the edits shown in the picture, volume, snapshots and full screen.
class TestQVEPlayerDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_shots;

    // Moves the real cursor and also sends the event directly. The handler has run by the time
    // this returns, and code that asks QCursor::pos() agrees with the position in the event.
    static void moveTo(QWidget* surface, QPoint local)
    {
        QCursor::setPos(surface->mapToGlobal(local));
        QMouseEvent move(QEvent::MouseMove, local, surface->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }

    // Waits with the event loop running so the window can settle, then takes the picture from the
    // screen. A failed check in this helper marks the test as failed but returns to the slot,
    // which goes on.
    static void saveShot(QVEPlayerDlg& dlg, const QString& name)
    {
        QTest::qWait(500);
        QVERIFY(ShotChecks::saveFromScreen(&dlg, name));
    }

    // Shows the window and waits until it is exposed before giving it the clip, so the first
    // frames have a window on screen to go to.
    static void openAt(QVEPlayerDlg& dlg, const VEEditConfig& config)
    {
        dlg.move(60, 40);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.setPlayFileName(QStringLiteral("count.mp4"));
        dlg.setVideoFile(TestMedia::fixture(QStringLiteral("count.mp4")), config, 320, 180);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_shots.isValid());
        QVedioEditSettingXml::setCaptrueImaPath(m_shots.path());
        // Given in capitals here, while snapshots() expects a file ending in lower-case .png; the
        // two differ on a case-sensitive file system.
        QVedioEditSettingXml::setCaptureImgSuffix(QStringLiteral("PNG"));
    }

    void barShowsFewerButtons()
    {
        QVEPlayBtnWidget bar;
        // isHidden() tells whether the button itself was hidden. The bar is never shown here, so
        // isVisible() would be false for all of them.
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{bar.m_btnPause, bar.m_btnBack, bar.m_btnFast, bar.m_btnTrack,
                                             bar.m_btnMute, bar.m_btnNormalScreen, bar.m_btnScale, bar.m_btnWHSize})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        for (QWidget* shown : std::initializer_list<QWidget*>{bar.m_btnPlay, bar.m_btnPreVideo, bar.m_btnNextVideo,
                                                              bar.m_btnSnapshoot, bar.m_btnVolume, bar.m_btnFullScreen})
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        QVERIFY(!bar.snapMenu());
        QCOMPARE(bar.m_timeLabel->font().pixelSize(), 11);
        QCOMPARE(bar.m_btnPlay->toolTip(), QStringLiteral("Play"));
        // Its own images: the strip's size, not the form's.
        QVERIFY(bar.m_btnPlay->size() != QSize(75, 23));

        bar.resize(700, 50);
        bar.setScaleShow(false); // lays the row out without showing the window
        // From left to right the row is snapshot, previous, play, next, volume, with gaps of 20
        // pixels left of play and 19 right of it. With play at x 300 and both buttons 30 wide,
        // previous sits at 250 and next at 349.
        QCOMPARE(bar.m_btnPreVideo->x(), bar.m_btnPlay->x() - 20 - bar.m_btnPreVideo->width());
        QCOMPARE(bar.m_btnNextVideo->x(), bar.m_btnPlay->x() + bar.m_btnPlay->width() + 19);
        QCOMPARE(bar.m_btnSnapshoot->x(), bar.m_btnPreVideo->x() - 20 - bar.m_btnSnapshoot->width());
        QCOMPARE(bar.m_btnVolume->x(), bar.m_btnNextVideo->x() + bar.m_btnNextVideo->width() + 19);
    }

    void volumeStartsAtHalfTheSlider()
    {
        QVEPlayerDlg dlg;
        QVEPlayerWidget* s = dlg.playerWidget();
        PlayBtnWidget* bar = s->getPlayBtnWidget();
        // The player's volume runs to 200 and the slider to 100, so 100 is the middle of both.
        QCOMPARE(s->volume(), 100.0f);
        QCOMPARE(bar->m_volumeSlider->value(), 50.0);
        // Stands in for dragging the slider to its lower end; the signal carries a share from 0 to
        // 1.
        emit bar->sendVolumeValue(0.0);
        QVERIFY(bar->IsMute());
        bar->m_btnMute->click();
        // After the slider itself went to zero, unmuting gives full volume, not the 100 the player
        // started with.
        QCOMPARE(s->volume(), 200.0f);
        QCOMPARE(bar->m_volumeSlider->value(), 100.0);
    }

    void dialogSetUp()
    {
        QVEPlayerDlg dlg;
        QCOMPARE(dlg.size(), QSize(600, 422));
        QVERIFY(!dlg.m_btnMin->isEnabled() && !dlg.m_btnMax->isEnabled());
        // The spies are attached before the clicks. One click must come out of the dialog as
        // exactly one signal, even with no file open.
        QSignalSpy pre(&dlg, &QVEPlayerDlg::emitPreFile);
        QSignalSpy next(&dlg, &QVEPlayerDlg::emitNextFile);
        dlg.playerWidget()->getPlayBtnWidget()->m_btnPreVideo->click();
        dlg.playerWidget()->getPlayBtnWidget()->m_btnNextVideo->click();
        QCOMPARE(pre.count(), 1);
        QCOMPARE(next.count(), 1);
    }

    void playsTheCropAndTheBand()
    {
        VEEditConfig config;
        config.crop.padEnabled = 0;
        // Shares of the picture as x, y, width and height: starting halfway across at the top,
        // half as wide and half as high.
        config.crop.cropRect = VENormRect{0.5, 0.0, 0.5, 0.5};
        QVEPlayerDlg dlg;
        openAt(dlg, config);
        QVEPlayerWidget* s = dlg.playerWidget();
        // For a dialog of 600 by 422 this is 594 by 397: a 3 pixel border left, right and below,
        // and 22 pixels above for the title.
        QCOMPARE(s->geometry(), QRect(3, 22, dlg.width() - 6, dlg.height() - 25));
        QMediaElementWindow* view = s->videoWindow();
        // The top-right quadrant of count.mp4 is blue: the whole picture turns blue.
        QTRY_VERIFY_WITH_TIMEOUT(
            [view] {
                // The sample lies in the lower half, where the uncropped picture would show
                // another part of the clip. The limits leave room for colour conversion.
                const QImage f = view->m_videoElement->grabFramebuffer();
                const QColor c(f.pixel(f.width() / 2, f.height() * 3 / 4));
                return c.blue() > 180 && c.red() < 70 && c.green() < 70;
            }(),
            5000);
        QVERIFY(!s->isShowPlayWgt());
        const QPoint g = s->mapToGlobal(QPoint(0, 0));
        // 99 pixels above the lower edge is already enough to bring the bar up, although the bar
        // itself starts 60 pixels above it.
        moveTo(s, QPoint(s->width() / 2, s->height() - 99));
        QVERIFY(s->isShowPlayWgt());
        // The bar is placed in screen coordinates, hence the surface's global origin. It is inset
        // by 13 pixels at the sides and leaves 10 free below.
        QCOMPARE(s->getPlayBtnWidget()->geometry(), QRect(g.x() + 13, g.y() + s->height() - 60, s->width() - 26, 50));
        saveShot(dlg, QStringLiteral("QVEPlayerDlg_windowed.png"));
        // x 2 is still over the surface but left of the bar, which starts at 13. No event is sent
        // by hand this time; the bar has to notice and go within 300 ms.
        QCursor::setPos(s->mapToGlobal(QPoint(2, s->height() - 30)));
        QTRY_VERIFY_WITH_TIMEOUT(!s->isShowPlayWgt(), 300);

        // Full screen and back: the bar always comes back, keep-aspect unchecked.
        s->getPlayBtnWidget()->m_btnFullScreen->click();
        QVERIFY(dlg.isFullScreenMode() && dlg.m_btnClose->isHidden());
        // The test sets the size itself, so the layout check does not depend on a window manager
        // granting it.
        dlg.setGeometry(dlg.screen()->geometry());
        QTRY_COMPARE(s->geometry(), dlg.rect());
        moveTo(s, QPoint(s->width() / 2, s->height() - 30));
        const QPoint full = s->mapToGlobal(QPoint(0, 0));
        QCOMPARE(s->getPlayBtnWidget()->geometry(),
                 QRect(full.x() + 2, full.y() + s->height() - 52, s->width() - 4, 50));
        saveShot(dlg, QStringLiteral("QVEPlayerDlg_fullscreen.png"));
        // Turned on first so that the unchecked button at the end proves that leaving full screen
        // resets it.
        s->KeepVideoScale(true);
        s->getPlayBtnWidget()->m_btnNormalScreen->click();
        QVERIFY(!dlg.isFullScreenMode() && !dlg.m_btnClose->isHidden());
        dlg.setGeometry(60, 40, 600, 422);
        s->setFullScreen(false);
        QVERIFY(!s->getPlayBtnWidget()->isHidden());
        QVERIFY(!s->getPlayBtnWidget()->m_btnScale->isChecked());
        dlg.OnBtnClose();
    }

    // Escape in full screen only leaves it; the second one closes the player.
    void escapeLeavesFullScreenThenCloses()
    {
        QVEPlayerDlg dlg;
        openAt(dlg, VEEditConfig());
        QVEPlayerWidget* s = dlg.playerWidget();
        // Playback must be running first, or the last check, that closing stops the timer, would
        // prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(s->manager()->isPlayTimerActive(), 10000);
        // Taken while still a window, to compare with after Escape.
        const QRect normal = dlg.geometry();
        s->getPlayBtnWidget()->m_btnFullScreen->click();
        QVERIFY(dlg.isFullScreenMode());
        dlg.setGeometry(dlg.screen()->geometry());
        QTRY_COMPARE(s->geometry(), dlg.rect());

        QTest::keyClick(s, Qt::Key_Escape);
        QVERIFY(!dlg.isFullScreenMode());
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.m_btnClose->isHidden());
        // Back at its place and size as a window.
        QTRY_COMPARE(dlg.geometry(), normal);
        QTRY_COMPARE(s->geometry(), QRect(3, 22, dlg.width() - 6, dlg.height() - 25));
        // Leaving full screen must not interrupt playback.
        QVERIFY(s->manager()->isPlayTimerActive());
        saveShot(dlg, QStringLiteral("QVEPlayerDlg_after_escape.png"));

        QTest::keyClick(s, Qt::Key_Escape);
        QTRY_VERIFY(!dlg.isVisible());
        QVERIFY(!s->manager()->isPlayTimerActive());
    }

    void snapshots()
    {
        const QDateTime fixed(QDate(2026, 1, 2), QTime(3, 4, 5, 6));
        // A fixed clock makes the file name predictable: 2026-01-02 03:04:05.006 becomes
        // 20260102030405006, milliseconds as three digits.
        PlayerBand::setClock([fixed] { return fixed; });
        QVEPlayerDlg dlg;
        openAt(dlg, VEEditConfig());
        QVEPlayerWidget* s = dlg.playerWidget();
        QTRY_VERIFY(s->getPlayBtnWidget()->getBtnPalyHide());
        QTest::qWait(300);
        s->OnScreenshots();
        const QString shot = m_shots.path() + QStringLiteral("/ScreenCapture_20260102030405006.png");
        QVERIFY(QFileInfo::exists(shot));
        QVERIFY(s->messageForm());
        QCOMPARE(s->messageForm()->messageLabel()->text(), QStringLiteral("Snapshot successfully!"));
        dlg.OnBtnClose();
        // An empty function takes the fixed clock away again for later slots.
        PlayerBand::setClock({});
    }

    void missingSnapshotFolder()
    {
        const QString missing = m_shots.path() + QStringLiteral("/gone");
        QVedioEditSettingXml::setCaptrueImaPath(missing);
        QVEPlayerDlg dlg;
        openAt(dlg, VEEditConfig());
        QVEPlayerWidget* s = dlg.playerWidget();
        s->OnScreenshots();
        QVERIFY(s->messageForm());
        QCOMPARE(s->messageForm()->messageLabel()->text(), QStringLiteral("\"%1\"is not exists").arg(missing));
        // The player reports the missing folder and must not create it.
        QVERIFY(!QDir(missing).exists());
        dlg.OnBtnClose();
        // Later slots would otherwise inherit the missing folder.
        QVedioEditSettingXml::setCaptrueImaPath(m_shots.path());
    }

    // Every open makes a new preview window while frames keep coming.
    void manyOpensWhilePlaying()
    {
        QVEPlayerDlg dlg;
        openAt(dlg, VEEditConfig());
        for (int i = 0; i < 20; ++i) {
            dlg.setVideoFile(TestMedia::fixture(QStringLiteral("count.mp4")), VEEditConfig(), 320, 180);
            // Runs the event loop briefly, so frames from one open are still under way when the
            // next one comes.
            QTest::qWait(20);
        }
        QTRY_VERIFY(dlg.playerWidget()->getPlayBtnWidget()->getBtnPalyHide());
        // With openAt there were 21 opens; one preview window may remain, so the replaced ones
        // must really be deleted.
        QCOMPARE(dlg.playerWidget()->findChildren<QMediaElementWindow*>().size(), 1);
        dlg.OnBtnClose();
    }
};

QTEST_MAIN(TestQVEPlayerDlg)
#include "test_QVEPlayerDlg.moc"
