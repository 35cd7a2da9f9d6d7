/*
 * Creates the control bar without showing it and checks its starting state, its layout and what
 * clicks do. Buttons are clicked in code, signals are counted with spies, and the effect is read
 * from the bar's child widgets. No player is attached, so the state changes come from the bar
 * itself. Because the bar stays hidden, visibility is judged with isHidden(), which reports a
 * widget's own flag, and not with isVisible(), which also needs visible parents. Tests and data
 * rows each start with a new bar, so none depends on another.
 */
#include "player/PlayBtnWidget.h"

#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

// The stand-alone player's control bar: its first states, the layout rules
// and the buttons that flip each other and raise the signals.
class TestPlayBtnWidget : public QObject
{
    Q_OBJECT

    static QBQBaseButton* button(PlayBtnWidget& bar, const char* name)
    {
        return bar.findChild<QBQBaseButton*>(QLatin1String(name));
    }

private slots:
    void startsWithTheFormsStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("tip");
        // Buttons that replace each other start with one of the two hidden: pause, mute and
        // restore are hidden, while play, volume and full screen are not.
        QTest::newRow("pause") << "m_btnPause" << true << "Pause";
        QTest::newRow("play") << "m_btnPlay" << false << "Play";
        QTest::newRow("back") << "m_btnBack" << false << "Previous frame";
        QTest::newRow("fast") << "m_btnFast" << false << "Next frame";
        QTest::newRow("previous file") << "m_btnPreVideo" << false << "Previous file";
        QTest::newRow("next file") << "m_btnNextVideo" << false << "Next file";
        QTest::newRow("snapshot") << "m_btnSnapshoot" << false << "Snapshot";
        QTest::newRow("mute") << "m_btnMute" << true << "Volume off";
        QTest::newRow("volume") << "m_btnVolume" << false << "Volume on";
        QTest::newRow("restore") << "m_btnNormalScreen" << true << "Restore";
        QTest::newRow("full screen") << "m_btnFullScreen" << false << "Full screen";
        QTest::newRow("scale") << "m_btnScale" << true << "";
        QTest::newRow("width-height") << "m_btnWHSize" << true << "";
        QTest::newRow("track") << "m_btnTrack" << false << "";
    }
    void startsWithTheFormsStates()
    {
        QFETCH(QString, name);
        QFETCH(bool, hidden);
        QFETCH(QString, tip);
        PlayBtnWidget bar;
        // The lookup goes by object name, so the name set on the child has to equal the member
        // name in the row.
        auto* b = bar.findChild<QBQBaseButton*>(name);
        QVERIFY(b);
        QCOMPARE(b->isHidden(), hidden);
        QCOMPARE(b->toolTip(), tip);
        QVERIFY(b->text().isEmpty());
        // The skin strip gives the size: a missing image would leave the form's.
        QVERIFY2(b->size() != QSize(41, 23) && b->size() != QSize(75, 23), qPrintable(name));
    }

    void setsUpItsWindowAndLabel()
    {
        PlayBtnWidget bar;
        QCOMPARE(bar.m_timeLabel->text(), QStringLiteral("00:00:00 / 00:00:00"));
        QCOMPARE(bar.m_timeLabel->size(), QSize(110, 12));
        QCOMPARE(bar.m_timeLabel->font().pixelSize(), 11);
        QCOMPARE(bar.m_volumeSlider->size(), QSize(70, 10));
        QVERIFY(bar.m_btnScale->isCheckable() && bar.m_btnWHSize->isCheckable());
        const Qt::WindowFlags f = bar.windowFlags();
        QVERIFY(f.testFlag(Qt::FramelessWindowHint) && f.testFlag(Qt::WindowStaysOnTopHint));
        // Checked first because the loop below dereferences the menu.
        QVERIFY(bar.snapMenu());
        QStringList entries;
        for (QAction* a : bar.snapMenu()->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{"Open Floder", "Settings"}));
        // The flags come back whatever the argument.
        bar.setDialogWindow(false);
        QVERIFY(bar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(bar.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    void layoutFollowsTheButtons()
    {
        PlayBtnWidget bar;
        // Qt holds back the resize event of a hidden widget until it is shown, so the setScaleShow
        // call has to lay out the row for the new width.
        bar.resize(700, 50);
        bar.setScaleShow(false);
        const int W = 700;
        // Buttons are centred in a row 40 pixels high, not in the full 50 of the bar. The label,
        // 12 high, lands at y = (40 - 12) / 2 = 14.
        auto row = [](QWidget* w) { return (40 - w->height()) / 2; };
        QCOMPARE(bar.m_timeLabel->pos(), QPoint(10, row(bar.m_timeLabel)));
        // The play button sits in the middle, and the others are placed outwards from it, so a
        // change in its width moves the whole chain.
        QCOMPARE(bar.m_btnPlay->x(), (W - bar.m_btnPlay->width()) / 2);
        QCOMPARE(bar.m_btnPlay->y(), row(bar.m_btnPlay));
        QCOMPARE(bar.m_btnBack->x(), bar.m_btnPlay->x() - 20 - bar.m_btnBack->width());
        // Gaps are 20 pixels to the left of play but 19 to the right. That equals right() + 20 in
        // Qt's terms, since right() is x + width - 1.
        QCOMPARE(bar.m_btnFast->x(), bar.m_btnPlay->x() + bar.m_btnPlay->width() + 19);
        QCOMPARE(bar.m_btnPreVideo->x(), bar.m_btnBack->x() - 20 - bar.m_btnPreVideo->width());
        QCOMPARE(bar.m_btnNextVideo->x(), bar.m_btnFast->x() + bar.m_btnFast->width() + 19);
        QCOMPARE(bar.m_btnSnapshoot->x(), bar.m_btnPreVideo->x() - 20 - bar.m_btnSnapshoot->width());
        QCOMPARE(bar.m_btnVolume->x(), bar.m_btnNextVideo->x() + bar.m_btnNextVideo->width() + 19);
        // Mute and volume share one place because only one of them shows at a time.
        QCOMPARE(bar.m_btnMute->pos(), bar.m_btnVolume->pos());
        QCOMPARE(bar.m_volumeSlider->x(), bar.m_btnVolume->x() + bar.m_btnVolume->width() + 4);
        QCOMPARE(bar.m_btnFullScreen->x(), W - 10 - bar.m_btnFullScreen->width());
        // The progress slider starts 4 pixels below the play button and keeps 10 pixels free on
        // either side: 700 - 20 = 680 wide.
        QCOMPARE(bar.m_videoProSlider->geometry(),
                 QRect(10, bar.m_btnPlay->y() + bar.m_btnPlay->height() + 4, W - 20, 12));
        // Track sits left of full screen while the scale pair is hidden...
        QCOMPARE(bar.m_btnTrack->x(), bar.m_btnFullScreen->x() - 10 - bar.m_btnTrack->width());
        // ...and left of width-height once it shows.
        bar.setScaleShow(true);
        QCOMPARE(bar.m_btnScale->x(), bar.m_btnFullScreen->x() - 10 - bar.m_btnScale->width());
        // No gap within the pair: width-height touches the scale button, and the offset is the
        // scale button's width, not its own.
        QCOMPARE(bar.m_btnWHSize->x(), bar.m_btnScale->x() - bar.m_btnScale->width());
        QCOMPARE(bar.m_btnTrack->x(), bar.m_btnWHSize->x() - 10 - bar.m_btnTrack->width());
        // Nothing leaves the bar or overlaps its neighbour in the row.
        QVERIFY(bar.m_btnSnapshoot->x() > bar.m_timeLabel->x() + bar.m_timeLabel->width());
        // Checked while the scale pair shows, when the track button is pushed furthest left and
        // the room beside the volume slider is smallest.
        QVERIFY(bar.m_volumeSlider->x() + bar.m_volumeSlider->width() < bar.m_btnTrack->x());
    }

    void progressIsAFractionOfHundred_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("value");
        QTest::newRow("half") << 0.5 << 50.0;
        // The slider's range ends the value: 1.2 would be 120 but stays at 100, and -0.1 in the
        // next row stays at 0.
        QTest::newRow("past the end") << 1.2 << 100.0;
        QTest::newRow("before the start") << -0.1 << 0.0;
    }
    void progressIsAFractionOfHundred()
    {
        QFETCH(double, fraction);
        QFETCH(double, value);
        PlayBtnWidget bar;
        bar.setProcessValue(fraction);
        QCOMPARE(bar.m_videoProSlider->value(), value);
    }

    void playShowsPauseAtOnce()
    {
        PlayBtnWidget bar;
        QSignalSpy play(&bar, &PlayBtnWidget::emitBtnPlay);
        QSignalSpy pause(&bar, &PlayBtnWidget::emitBtnPause);
        // click() runs the connected slots before it returns, so the result can be checked without
        // an event loop.
        bar.m_btnPlay->click();
        QCOMPARE(play.count(), 1);
        // The bar swaps the two buttons by itself on the click and does not wait for a player to
        // confirm.
        QVERIFY(bar.m_btnPlay->isHidden() && !bar.m_btnPause->isHidden());
        QVERIFY(bar.getBtnPalyHide());
        // The player's report sets the buttons without a signal.
        bar.VideoFinished();
        QVERIFY(!bar.m_btnPlay->isHidden() && bar.m_btnPause->isHidden());
        // The sum is still the one signal from the first click, so VideoFinished raised neither.
        // If it did, a report from the player would come back to it as a command.
        QCOMPARE(play.count() + pause.count(), 1);
        // Play again first, so that the pause click starts from the playing state and has
        // something to switch back.
        bar.m_btnPlay->click();
        bar.m_btnPause->click();
        QCOMPARE(pause.count(), 1);
        QVERIFY(!bar.m_btnPlay->isHidden());
    }

    void muteFlipsTheVolumePair()
    {
        PlayBtnWidget bar;
        QSignalSpy spy(&bar, &PlayBtnWidget::emitBtnVolume);
        bar.m_btnVolume->click();
        QVERIFY(bar.IsMute() && !bar.m_btnMute->isHidden());
        bar.m_btnMute->click();
        QVERIFY(!bar.IsMute());
        QCOMPARE(spy.count(), 2);
        // The argument is the new mute state: true after the click on volume, false after the
        // click on mute.
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }

    void scalePairSwitchesOnce()
    {
        PlayBtnWidget bar;
        bar.setScaleShow(true);
        // Set before the spy exists, so that the spy counts clicks alone and nothing the setter
        // may raise.
        bar.setKeepVideoScale(true);
        QVERIFY(bar.m_btnScale->isChecked() && !bar.m_btnScale->isEnabled());
        // The checked button is disabled and the other enabled, so the only click that has an
        // effect is the one that changes the choice.
        QVERIFY(!bar.m_btnWHSize->isChecked() && bar.m_btnWHSize->isEnabled());
        QSignalSpy spy(&bar, &PlayBtnWidget::emitKeepVideoScale);
        // The checked one is disabled: a click does nothing.
        bar.m_btnScale->click();
        QCOMPARE(spy.count(), 0);
        bar.m_btnWHSize->click();
        QCOMPARE(spy.count(), 1);
        // false stands for the width-height choice, the opposite of the setKeepVideoScale(true)
        // above.
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(bar.m_btnWHSize->isChecked() && !bar.m_btnWHSize->isEnabled());
        QVERIFY(!bar.m_btnScale->isChecked() && bar.m_btnScale->isEnabled());
    }

    void hiddenAboutResetsTheProgress_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("idle") << true;
        QTest::newRow("playing") << false;
    }
    void hiddenAboutResetsTheProgress()
    {
        QFETCH(bool, hidden);
        PlayBtnWidget bar;
        // Progress and label get values other than their defaults first; otherwise the reset
        // checked at the end would prove nothing.
        bar.setProcessValue(0.4);
        bar.setTimeLabel(QStringLiteral("00:00:04 / 00:00:10"));
        bar.setHiddenAbout(hidden);
        QCOMPARE(bar.m_videoProSlider->isHidden(), hidden);
        QCOMPARE(bar.m_timeLabel->isHidden(), hidden);
        QCOMPARE(bar.m_btnFast->isHidden(), hidden);
        QCOMPARE(bar.m_btnBack->isHidden(), hidden);
        // Play and pause go opposite ways: idle leaves play as the one to press, while playing
        // shows pause along with the progress parts.
        QCOMPARE(bar.m_btnPlay->isHidden(), !hidden);
        QCOMPARE(bar.m_btnPause->isHidden(), hidden);
        // The reset happens in both rows, so showing the controls again also starts from 0 and
        // does not bring back the 40 set before.
        QCOMPARE(bar.m_videoProSlider->value(), 0.0);
        QCOMPARE(bar.m_timeLabel->text(), QStringLiteral("00:00:00 / 00:00:00"));
    }

    void buttonsRelayTheirSignals()
    {
        PlayBtnWidget bar;
        // The setter only swaps the two screen buttons. It is turned back below so that the relay
        // checks begin from the normal state.
        bar.setFullScreen(true);
        QVERIFY(bar.m_btnFullScreen->isHidden() && !bar.m_btnNormalScreen->isHidden());
        bar.setFullScreen(false);
        const struct
        {
            QBQBaseButton* button;
            // The signals in the table take no arguments, so one member pointer type fits them all
            // and the loop can hand it to the spy.
            void (PlayBtnWidget::*signal)();
        } relays[] = {
            {bar.m_btnBack, &PlayBtnWidget::emitBtnBack},
            {bar.m_btnFast, &PlayBtnWidget::emitBtnFast},
            {bar.m_btnFullScreen, &PlayBtnWidget::emitBtnFullScreen},
            {bar.m_btnNormalScreen, &PlayBtnWidget::emitExitFullScreen},
            {bar.m_btnPreVideo, &PlayBtnWidget::emitBtnPreVideo},
            {bar.m_btnNextVideo, &PlayBtnWidget::emitBtnNextVideo},
            {bar.m_btnSnapshoot, &PlayBtnWidget::emitBtnSnapshoot},
            {bar.m_btnTrack, &PlayBtnWidget::emitBtnTrack},
        };
        for (const auto& r : relays) {
            // A new spy for each entry starts at 0, so a count of 1 belongs to this button's
            // click. On failure the object name tells which button it was.
            QSignalSpy spy(&bar, r.signal);
            r.button->click();
            QVERIFY2(spy.count() == 1, qPrintable(r.button->objectName()));
        }
        // Comes after the relay loop because click() does nothing on a disabled button.
        bar.setBtnScreenEnable(false);
        QVERIFY(!bar.m_btnFullScreen->isEnabled() && !bar.m_btnNormalScreen->isEnabled());
        // The first argument is for the previous file, the second for the next. They differ here
        // so that a mix-up of the two would show.
        bar.setBtnEnable(false, true);
        QVERIFY(!bar.m_btnPreVideo->isEnabled() && bar.m_btnNextVideo->isEnabled());
    }
};

// The test class is declared in this .cpp, so its .moc has to be included here for the meta-object
// code to be built.
QTEST_MAIN(TestPlayBtnWidget)
#include "test_PlayBtnWidget.moc"
