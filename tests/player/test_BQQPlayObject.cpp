/*
 * Drives the stand-alone player through opening, playing, stepping, stopping, seeking, failing and
 * closing, and checks what it emits, which timers run and whether its window shows. Spies are
 * attached just before the call under test, because many signals go out during the call itself.
 * The timers tell the state: after an open, a pause or a natural end the screen timer runs, during
 * play the play timer does, and after a stop, a close or a failed open neither runs. Positions are
 * in microseconds, and progress is a share from 0 to 1.
 */
#include "player/BQQPlayObject.h"
#include "player/QAudioDataWidget.h"
#include "player/VideoImageWindow.h"
#include "tests/TestMedia.h"

#include "platform/jxcodec/libJXCodec.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// The stand-alone player's controller on the real codec library.
class TestBQQPlayObject : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once in initTestCase, which Qt Test runs before the other slots, and removed together
    // with m_dir.
    QString m_longFile;

    // The wave records are only valid during the emission: seen directly.
    struct AudioRecorder
    {
        int records = 0;
        int clears = 0;
        bool lastWasClear = false;
        QMetaObject::Connection connection;
        explicit AudioRecorder(BQQPlayObject& player)
        {
            // The lambda keeps this, so a recorder must stay where it was built. It is declared
            // after its player and dies first; the disconnect in the destructor keeps later
            // emissions from reaching a dead object.
            connection = QObject::connect(
                &player, &BQQPlayObject::emitAudioData, &player,
                [this](unsigned char* data, int rate) {
                    // Stricter than the count below: null data with a rate other than 0 adds to
                    // clears but leaves lastWasClear false.
                    lastWasClear = !data && rate == 0;
                    ++(data ? records : clears);
                },
                Qt::DirectConnection);
        }
        ~AudioRecorder() { QObject::disconnect(connection); }
        int count() const { return records + clears; }
    };

    static QString fixture(const char* name) { return TestMedia::fixture(QString::fromLatin1(name)); }

    // Without an emission this gives an empty string, so the comparison fails readably instead of
    // last() reading an empty list.
    static QString lastText(const QSignalSpy& spy) { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }

    static void showTime(BQQPlayObject& player, uint64_t t)
    {
        // Called by name through the meta-object, so a renamed method or changed argument type
        // fails here at run time, not at compile time. QVERIFY leaves only this helper; the
        // calling test goes on.
        QVERIFY(QMetaObject::invokeMethod(&player, "ShowTime", Qt::DirectConnection, Q_ARG(uint64_t, t)));
    }

private slots:
    void initTestCase()
    {
        // A failure in this slot makes Qt Test skip the test functions, so none runs without the
        // long file.
        QVERIFY(m_dir.isValid());
        // An hour and a half of one picture a second, a few kilobytes.
        m_longFile = m_dir.filePath(QStringLiteral("long.mkv"));
        // 5400 seconds give the 01:30:00 that each row of timeText expects as the total.
        QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "color=black:size=32x32:rate=1:duration=5400", "-c:v",
                                   "libx264", "-preset", "ultrafast", m_longFile}));
    }

    void timeText_data()
    {
        QTest::addColumn<uint64_t>("position");
        QTest::addColumn<QString>("expected");
        // 65000000 / 1000000 = 65 seconds, shown as one minute and five seconds.
        QTest::newRow("65 s") << uint64_t(65000000) << QStringLiteral("00:01:05 / 01:30:00");
        QTest::newRow("zero") << uint64_t(0) << QStringLiteral("00:00:00 / 01:30:00");
        // 360000 seconds are 100 hours: too large for 32 bits in microseconds, and past the end of
        // the file, so the text must neither overflow nor clamp to the duration.
        QTest::newRow("hours are not wrapped") << uint64_t(360000000000ULL) << QStringLiteral("100:00:00 / 01:30:00");
        // One microsecond short of a second: the fraction is dropped, where rounding would show
        // 00:00:01.
        QTest::newRow("below a second") << uint64_t(999999) << QStringLiteral("00:00:00 / 01:30:00");
    }
    void timeText()
    {
        QFETCH(uint64_t, position);
        QFETCH(QString, expected);
        BQQPlayObject player;
        QVERIFY(player.SetPlayFile(m_longFile, 0, 0));
        // Attached after the open, which sends a time text of its own. qOverload picks between the
        // two signals that share this name.
        QSignalSpy texts(&player, qOverload<QString>(&BQQPlayObject::emitPlayTime));
        QSignalSpy times(&player, qOverload<uint64_t>(&BQQPlayObject::emitPlayTime));
        showTime(player, position);
        QCOMPARE(lastText(texts), expected);
        QCOMPARE(times.count(), 1);
        // The numeric signal carries the position unchanged, with the fraction the text loses.
        QCOMPARE(times.last().at(0).value<uint64_t>(), position);
    }

    void openDoesNotPlay()
    {
        BQQPlayObject player;
        VideoImageWindow window;
        player.SetPlayWindows(&window);
        QSignalSpy refresh(&player, &BQQPlayObject::emitRefreshPlayView);
        QSignalSpy hasVideo(&player, &BQQPlayObject::emitIsHaveVideo);
        QSignalSpy cover(&player, &BQQPlayObject::emitCoverImage);
        QSignalSpy texts(&player, qOverload<QString>(&BQQPlayObject::emitPlayTime));
        QVERIFY(player.SetPlayFile(fixture("clip.mp4"), 0, 0));
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(hasVideo.count(), 1);
        QCOMPARE(hasVideo.at(0).at(0).toBool(), true);
        QCOMPARE(cover.count(), 1);
        QCOMPARE(cover.at(0).at(0).value<QImage>().size(), QSize(640, 360));
        QCOMPARE(lastText(texts), QStringLiteral("00:00:00 / 00:00:05"));
        // 16:9 fitted into the window's form size.
        QCOMPARE(window.getVideoRect(), QRect(0, 44, 692, 389));
        QVERIFY(player.isScreenTimerActive());
        QVERIFY(!player.isPlayTimerActive());
        // Runs the event loop for a while, so a playback clock started by mistake would have moved
        // off zero by the checks below.
        QTest::qWait(300);
        QVERIFY(player.IsPause());
        QCOMPARE(Player_GetPlayTime(player.playerHandle()), uint64_t(0));
        QVERIFY(!window.isVisible());
    }

    void playShowsWindowAndTicks()
    {
        BQQPlayObject player;
        VideoImageWindow window;
        player.SetPlayWindows(&window);
        QVERIFY(player.SetPlayFile(fixture("clip.mp4"), 0, 0));
        QSignalSpy states(&player, &BQQPlayObject::emitPlayState);
        QSignalSpy progress(&player, &BQQPlayObject::emitPlayPro);
        player.StartPlay();
        // No event loop has run since StartPlay, so the state signal, the window and the timers
        // must all have changed inside the call.
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).toBool(), true);
        QVERIFY(window.isVisible());
        QVERIFY(player.isPlayTimerActive());
        QVERIFY(!player.isScreenTimerActive());
        QVERIFY(!player.isAudioDataTimerActive());
        QVERIFY(!player.IsPause());
        QTRY_VERIFY(progress.count() >= 3);
        const double p = progress.last().at(0).toDouble();
        // Both bounds are strict: 0 would mean playback never advanced, 1 that the clip had
        // already ended.
        QVERIFY2(p > 0.0 && p < 1.0, qPrintable(QString::number(p)));

        // A step while playing pauses and says so.
        player.videoFrameStepUp();
        // Stepping reports the pause through the same signal that StartPlay used with true.
        QCOMPARE(states.last().at(0).toBool(), false);
        QVERIFY(player.IsPause());
        QVERIFY(!player.isPlayTimerActive());
        QVERIFY(player.isScreenTimerActive());
        player.closePlay();
    }

    void endThenStopThenPlay()
    {
        BQQPlayObject player;
        VideoImageWindow window;
        player.SetPlayWindows(&window);
        QVERIFY(player.SetPlayFile(fixture("tiny.mp4"), 0, 0));
        QSignalSpy finished(&player, &BQQPlayObject::emitPlayFinish);
        QSignalSpy progress(&player, &BQQPlayObject::emitPlayPro);
        player.StartPlay();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 8000);
        // Reaching the end puts progress back to 0 instead of leaving it at 1.
        QCOMPARE(progress.last().at(0).toDouble(), 0.0);
        QVERIFY(player.isScreenTimerActive());
        QVERIFY(!player.isPlayTimerActive());
        QVERIFY(player.IsPause());

        // Stop after the end does nothing.
        AudioRecorder audio(player);
        // Shown by hand so that an unwanted hide in the stop below would be noticed.
        window.show();
        player.OnBtnStop();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(audio.count(), 0);
        QVERIFY(window.isVisible());

        // Play after the end starts again at the beginning.
        player.StartPlay();
        QVERIFY(player.isPlayTimerActive());
        QTest::qWait(300);
        const uint64_t t = Player_GetPlayTime(player.playerHandle());
        // After about 300 ms of play the position must be above 0 yet under 1.5 seconds, which
        // leaves room for a slow machine.
        QVERIFY2(t > 0 && t < 1500000, qPrintable(QString::number(t)));

        // A stop while playing resets and hides.
        player.OnBtnStop();
        // The natural end counted one, this stop the second; the stop in between added none.
        QCOMPARE(finished.count(), 2);
        QVERIFY(!window.isVisible());
        QVERIFY(!player.isPlayTimerActive() && !player.isScreenTimerActive());
        // The recorder has listened since the first end, so the replay and this stop together made
        // a single emission.
        QCOMPARE(audio.count(), 1);
    }

    // A seek while paused lands on the asked share of the clip, and the
    // time text follows it.
    void seekToFractionOne()
    {
        BQQPlayObject player;
        QVERIFY(player.SetPlayFile(fixture("clip.mp4"), 0, 0));
        const uint64_t duration = Player_GetDuration(player.playerHandle());
        // With a zero duration both seeks below would compare 0 with 0 and prove nothing.
        QVERIFY(duration > 4000000);
        QSignalSpy times(&player, qOverload<uint64_t>(&BQQPlayObject::emitPlayTime));
        QSignalSpy texts(&player, qOverload<QString>(&BQQPlayObject::emitPlayTime));
        player.ProgressValueChange(1.0);
        QCOMPARE(times.last().at(0).value<uint64_t>(), duration);
        QCOMPARE(lastText(texts), QStringLiteral("00:00:05 / 00:00:05"));
        player.ProgressValueChange(0.5);
        // Integer division, so the player has to truncate an odd duration the same way.
        QCOMPARE(times.last().at(0).value<uint64_t>(), duration / 2);
        const uint64_t at = Player_GetPlayTime(player.playerHandle());
        // The tolerance of 0.1 s is added on both sides instead of subtracted, since the values
        // are unsigned and a subtraction could wrap. For a duration of 5000000 it accepts 2400000
        // to 2600000.
        QVERIFY2(at + 100000 >= duration / 2 && at <= duration / 2 + 100000, qPrintable(QString::number(at)));
    }

    void audioOnlyFeedsTheVisualiser()
    {
        BQQPlayObject player;
        VideoImageWindow window;
        player.SetPlayWindows(&window);
        QSignalSpy hasVideo(&player, &BQQPlayObject::emitIsHaveVideo);
        QVERIFY(player.SetPlayFile(fixture("tone.m4a"), 0, 0));
        QCOMPARE(hasVideo.count(), 1);
        QCOMPARE(hasVideo.at(0).at(0).toBool(), false);
        QVERIFY(player.isAudioOnly());

        // Declared before the meter, which is given its address, so it outlives the meter.
        AudioDataAttribute look;
        look.barWidth = 11;
        look.blockHeight = 3;
        look.barSpace = 2;
        look.blockSpace = 2;
        QAudioDataWidget meter(nullptr, &look);
        meter.resize(390, 230);
        // The lambda captures these by reference. Its context object is the meter, which is
        // destroyed before the player, so nothing emitted during the player's destruction can
        // touch them.
        int records = 0, clears = 0, lastRate = -1;
        quint32 lastBytes = 0;
        unsigned maxLevel = 0;
        // Direct: the record goes back to the player when the emission returns.
        connect(
            &player, &BQQPlayObject::emitAudioData, &meter,
            [&](unsigned char* data, int rate) {
                if (!data) {
                    ++clears;
                    return;
                }
                ++records;
                lastRate = rate;
                // The byte count is copied out with memcpy because a plain byte pointer promises
                // no alignment for a 32-bit read.
                std::memcpy(&lastBytes, data + 40, 4);
                meter.setAudioData(data, rate);
                // The peak over all records is kept, since the levels of a single record may be
                // zero.
                for (unsigned level : meter.levels())
                    maxLevel = qMax(maxLevel, level);
            },
            Qt::DirectConnection);

        // Started before play, so the measured time covers the first tick too.
        QElapsedTimer clock;
        clock.start();
        player.StartPlay();
        QVERIFY(player.isAudioDataTimerActive());
        QVERIFY(player.isPlayTimerActive());
        // A record a 50 ms tick: ten of them take about half a second (more
        // on a loaded machine, never less).
        QTRY_VERIFY_WITH_TIMEOUT(records >= 10, 8000);
        // Ten ticks of 50 ms make 500 ms; the 100 ms of slack allow for timers that fire early.
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!window.isVisible());
        QCOMPARE(lastRate, 22050);
        QVERIFY(lastBytes > 0);
        QVERIFY(maxLevel > 0);

        player.pausePlay();
        // Exactly one clear in total: none came while playing, and the pause sent its own before
        // returning.
        QCOMPARE(clears, 1);
        QVERIFY(!player.isAudioDataTimerActive());
        QVERIFY(player.isScreenTimerActive());
    }

    void screenshotIsAPngOfThePicture()
    {
        BQQPlayObject player;
        QVERIFY(player.SetPlayFile(fixture("clip.mp4"), 0, 0));
        const QString path = m_dir.filePath(QStringLiteral("shot.png"));
        player.Screenshots(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The raw signature is compared because QImage may recognise a file by its content and
        // would then load another format under a .png name. The length is explicit, as the bytes
        // are not text.
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        QCOMPARE(QImage(path).size(), QSize(640, 360));

        // A player that never opened a file must not leave even an empty file behind.
        BQQPlayObject idle;
        const QString none = m_dir.filePath(QStringLiteral("none.png"));
        idle.Screenshots(none);
        QVERIFY(!QFile::exists(none));
    }

    void coverImage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("attached picture") << "song.mp3" << QSize(300, 300);
        QTest::newRow("first frame") << "clip.mp4" << QSize(640, 360);
        // A default QSize is empty, which the test reads as "expect a null image".
        QTest::newRow("audio without picture") << "tone.wav" << QSize();
        QTest::newRow("not media") << "notmedia.mp4" << QSize();
    }
    void coverImage()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        BQQPlayObject player;
        // Nothing has been opened on this player: the cover is read from the path alone.
        const QImage cover = player.getCoverImage(TestMedia::fixture(file));
        QCOMPARE(cover.isNull(), size.isEmpty());
        if (!size.isEmpty())
            QCOMPARE(cover.size(), size);
    }

    void volumeBelowZeroIsStoredAsZero()
    {
        BQQPlayObject player;
        QCOMPARE(player.volume(), 100.0f);
        player.setSoundVolume(-5);
        QCOMPARE(player.volume(), 0.0f);
        // A normal value after the negative one shows that the zero does not stick.
        player.setSoundVolume(70);
        QCOMPARE(player.volume(), 70.0f);
    }

    void fileThatDoesNotOpen_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("not media") << TestMedia::fixture("notmedia.mp4");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/clip.mp4");
    }
    void fileThatDoesNotOpen()
    {
        QFETCH(QString, path);
        BQQPlayObject player;
        VideoImageWindow window;
        player.SetPlayWindows(&window);
        // Visible beforehand, so the hidden window checked below is the work of the failed open.
        window.show();
        QSignalSpy finished(&player, &BQQPlayObject::emitPlayFinish);
        QSignalSpy progress(&player, &BQQPlayObject::emitPlayPro);
        QSignalSpy texts(&player, qOverload<QString>(&BQQPlayObject::emitPlayTime));
        QSignalSpy cover(&player, &BQQPlayObject::emitCoverImage);
        QVERIFY(!player.SetPlayFile(path, 0, 0));
        // A failed open reports itself like a finished play, with progress 0 and a zeroed text,
        // but sends no cover.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0).at(0).toDouble(), 0.0);
        QCOMPARE(lastText(texts), QStringLiteral("00:00:00 / 00:00:00"));
        QCOMPARE(cover.count(), 0);
        QVERIFY(!window.isVisible());
        QVERIFY(!player.isScreenTimerActive() && !player.isPlayTimerActive());

        // Whatever comes next stays harmless.
        player.StartPlay();
        QVERIFY(!window.isVisible());
        QVERIFY(!player.isPlayTimerActive());
        player.videoFrameStepUp();
        player.videoFrameStepDown();
        player.ProgressValueChange(0.5);
        player.pausePlay();
        player.OnBtnStop();
        player.ResizeVideoWindow(false);
        player.InitPlayViewParameter();
        player.Screenshots(m_dir.filePath(QStringLiteral("bad.png")));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("bad.png"))));
        QVERIFY(player.IsPause());
        player.closePlay();
        // The last report is still 0, so the seek to 0.5 on the unopened file left no progress
        // behind.
        QCOMPARE(progress.last().at(0).toDouble(), 0.0);
    }

    void closeReportsAndClears()
    {
        BQQPlayObject player;
        VideoImageWindow window;
        player.SetPlayWindows(&window);
        QVERIFY(player.SetPlayFile(fixture("clip.mp4"), 0, 0));
        player.StartPlay();
        QTest::qWait(200);
        QSignalSpy closed(&player, &BQQPlayObject::emitClosePlay);
        // Attached after the playing time, so it hears only what closePlay emits.
        AudioRecorder audio(player);
        QSignalSpy texts(&player, qOverload<QString>(&BQQPlayObject::emitPlayTime));
        player.closePlay();
        QCOMPARE(closed.count(), 1);
        // More than one emission is accepted, as long as the last one is a clear.
        QVERIFY(audio.count() >= 1);
        QVERIFY(audio.lastWasClear);
        // The total goes back to zero as well as the position.
        QCOMPARE(lastText(texts), QStringLiteral("00:00:00 / 00:00:00"));
        QVERIFY(!window.isVisible());
        QVERIFY(player.IsPause());
        QVERIFY(!player.isScreenTimerActive() && !player.isPlayTimerActive());
        // A new open after a close plays again.
        QVERIFY(player.SetPlayFile(fixture("clip.mp4"), 0, 0));
        player.StartPlay();
        // Polls, since the position moves only some time after StartPlay returns.
        QTRY_VERIFY(Player_GetPlayTime(player.playerHandle()) > 0);
    }
};

QTEST_MAIN(TestBQQPlayObject)
#include "test_BQQPlayObject.moc"
