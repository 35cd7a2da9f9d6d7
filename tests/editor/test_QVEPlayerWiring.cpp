// The edited-file player's bar over a recording player: where a press on
// the progress slider seeks a trimmed item to, and what the volume slider
// and the mute button hand the player.
#include <QSignalSpy>
#include <QtTest>

#include "tests/player/RecordingPlayer.h"
#include "editor/QVEPlayBtnWidget.h"
#include "editor/QVEPlayerDlg.h"
#include "editor/QVEPlayerWidget.h"
#include "player/PlayBtnWidget.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"

namespace {

// The argument of each recorded call of that name, in order.
QStringList argsOf(const QString& name)
{
    QStringList args;
    // Arguments are joined with commas, so a call with one argument gives a bare number that can
    // be parsed. An empty list means the call was not made since the records were last cleared.
    for (const RecordingPlayer::Call& call : RecordingPlayer::calls())
        if (call.name == name)
            args << call.args.join(QLatin1Char(','));
    return args;
}

// The release at the same point ends the press, so the slider is not left in the middle of a drag.
void pressAt(QWidget* w, QPoint p)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

} // namespace

// Both tests press the real sliders and compare two records: the share the bar's signal carried,
// and the number that reached the player.
class TestQVEPlayerWiring : public QObject
{
    Q_OBJECT

    static void open(QVEPlayerDlg& dlg, uint64_t trimStart, uint64_t trimEnd)
    {
        RecordingPlayer::reset();
        RecordingPlayer::setAnswer("Player_GetVideoWidth", 640);
        RecordingPlayer::setAnswer("Player_GetVideoHeight", 360);
        // The length in the same unit as the trim points; the seek test uses it as the end when
        // there is no trim end.
        RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
        RecordingPlayer::setAnswer("Player_IsPause", 1);
        VEEditConfig config;
        config.trimStart = trimStart;
        config.trimEnd = trimEnd;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.setVideoFile(QStringLiteral("/media/in.mp4"), config, 320, 180);
        // Drops the calls made while opening, so what a test reads afterwards comes from its own
        // presses.
        RecordingPlayer::clear();
    }

private slots:
    // Lets Qt carry the type by this name in signal arguments, as queued connections and signal
    // spies need.
    void initTestCase() { qRegisterMetaType<uint64_t>("uint64_t"); }

    // A press on the slider seeks to that share of the kept part: from the
    // trim start, never from the file's start.
    void seekLandsFromTheTrimStart_data()
    {
        QTest::addColumn<qulonglong>("trimStart");
        QTest::addColumn<qulonglong>("trimEnd");
        QTest::addColumn<double>("at");
        // The kept part is 4000000 long, so the middle is 2000000 + 2000000 = 4000000. Counted
        // over the whole file it would be 5000000.
        QTest::newRow("trimmed, middle") << 2000000ull << 6000000ull << 0.5;
        QTest::newRow("trimmed, near the end") << 2000000ull << 6000000ull << 0.9;
        // An end of 0 means no end trim: 4000000 + half of the remaining 6000000 = 7000000.
        QTest::newRow("start only") << 4000000ull << 0ull << 0.5;
        QTest::newRow("untrimmed") << 0ull << 0ull << 0.25;
    }

    void seekLandsFromTheTrimStart()
    {
        QFETCH(qulonglong, trimStart);
        QFETCH(qulonglong, trimEnd);
        QFETCH(double, at);
        QVEPlayerDlg dlg;
        open(dlg, trimStart, trimEnd);
        PlayBtnWidget* bar = dlg.playerWidget()->getPlayBtnWidget();
        QBQBaseSlider* slider = bar->m_videoProSlider;
        // A known width makes the press point exact: 0.9 lands on x 360.
        slider->resize(400, slider->height());
        QSignalSpy sent(bar, &PlayBtnWidget::sendProgressValue);
        pressAt(slider, QPoint(int(slider->width() * at), slider->height() / 2));
        QVERIFY(!sent.isEmpty());
        const double f = sent.last().at(0).toDouble();
        // The slider's share may differ a little from the pressed pixel, so this check is loose.
        // The seek below is worked out from the share actually sent and can be strict.
        QVERIFY2(qAbs(f - at) < 0.1, qPrintable(QString::number(f)));
        const qulonglong end = trimEnd ? trimEnd : 10000000ull;
        const QStringList seeks = argsOf(QStringLiteral("Player_Seek"));
        QVERIFY(!seeks.isEmpty());
        const qulonglong landed = seeks.last().toULongLong();
        const qulonglong expected = trimStart + qulonglong(double(end - trimStart) * f);
        // Allows a rounding difference of 1 either way. The 1 is added to landed because the
        // values are unsigned and expected - 1 would wrap around at 0.
        QVERIFY2(landed + 1 >= expected && landed <= expected + 1,
                 qPrintable(QStringLiteral("%1, not %2").arg(landed).arg(expected)));
    }

    // The volume slider's share of 200 reaches the player; mute hands it 0
    // and the unmute brings back what was set.
    void volumeAndMuteReachThePlayer()
    {
        QVEPlayerDlg dlg;
        open(dlg, 0, 0);
        PlayBtnWidget* bar = dlg.playerWidget()->getPlayBtnWidget();
        QBQBaseSlider* slider = bar->m_volumeSlider;
        QSignalSpy sent(bar, &PlayBtnWidget::sendVolumeValue);
        // A vertical slider grows upwards, so three quarters down means the same quarter share as
        // one quarter across.
        const bool vertical = slider->height() > slider->width();
        pressAt(slider,
                vertical ? QPoint(slider->width() / 2, slider->height() * 3 / 4)
                         : QPoint(slider->width() / 4, slider->height() / 2));
        QVERIFY(!sent.isEmpty());
        const double f = sent.last().at(0).toDouble();
        // Well above zero, so the mute below has a volume to take away and bring back.
        QVERIFY2(f > 0.1 && f < 0.4, qPrintable(QString::number(f)));
        // A share of 0.25 becomes 50; the checks allow 1 either way for rounding.
        const int set = int(f * 200);
        QStringList volumes = argsOf(QStringLiteral("Player_SetAudioVolume"));
        QVERIFY(!volumes.isEmpty());
        QVERIFY2(qAbs(volumes.last().toInt() - set) <= 1, qPrintable(volumes.join(' ')));

        // Two buttons take turns: the volume button mutes and the mute button brings the sound
        // back.
        bar->m_btnVolume->click();
        QVERIFY(bar->IsMute());
        QCOMPARE(argsOf(QStringLiteral("Player_SetAudioVolume")).last(), QStringLiteral("0"));
        bar->m_btnMute->click();
        QVERIFY(!bar->IsMute());
        volumes = argsOf(QStringLiteral("Player_SetAudioVolume"));
        QVERIFY2(qAbs(volumes.last().toInt() - set) <= 1, qPrintable(volumes.join(' ')));
    }
};

QTEST_MAIN(TestQVEPlayerWiring)
#include "test_QVEPlayerWiring.moc"
