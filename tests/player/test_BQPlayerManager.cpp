// BQPlayerManager on the real codec library with generated media.
// count.mp4 writes its frame number in 8 blocks (see make-fixtures.sh).
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/TestMedia.h"
#include "core/BQPlayerClass.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"

namespace {

// The frame number written into a picture of count.mp4 scaled to size.
int frameNumber(const QImage& picture)
{
    // With the picture scaled to a fixed 640x360, the pixel positions below hold for a capture of
    // another size too.
    const QImage image = picture.scaled(640, 360).convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int k = 0; k < 8; ++k) {
        // Block 0 is the leftmost and carries bit 7. Bit 0 is sampled at x 620 and bit 7 at x 340,
        // 16 pixels into blocks 40 apart. Frame 137 (128 + 8 + 1) therefore has blocks 0, 4 and 7
        // bright.
        const QRgb c = image.pixel(324 + 40 * (7 - k) + 16, 45);
        if (qGray(c) > 128)
            n |= 1 << k;
    }
    return n;
}

// Goes through a real PNG file. The image is loaded before the temporary directory is removed with
// the file in it, so the result does not depend on the path. A failed capture gives a null image.
QImage capture(BQPlayerManager& manager)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shot.png");
    if (!manager.captureImage(path, QStringLiteral("PNG")))
        return QImage();
    return QImage(path);
}

VEEditConfig sized(int w, int h)
{
    VEEditConfig c;
    c.outputWidth = w;
    c.outputHeight = h;
    return c;
}

} // namespace

// Every test opens its own manager, so none depends on what another left behind. Times are in
// microseconds and the fixture runs at 25 frames a second, which ties a position to a frame
// number: 4 s is frame 100.
class TestBQPlayerManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void openAndTimers();
    void audioOnlyTimer();
    void unopenable();
    void trimStopsAndRewinds();
    void subRangePlaysAndPauses();
    void captureIsTheProcessedPicture();
    void watermarkReadBack();
};

void TestBQPlayerManager::initTestCase()
{
    // When initTestCase fails, Qt Test runs none of the other slots, so a missing fixture shows up
    // once and not as a row of odd failures.
    QVERIFY(QFile::exists(TestMedia::fixture("count.mp4")));
}

void TestBQPlayerManager::openAndTimers()
{
    BQPlayerManager manager;
    // The spies have to be attached before setPlayFile, because the signals counted below come
    // while the file is being opened.
    QSignalSpy change(&manager, &BQPlayerManager::emitPlayerChange);
    QSignalSpy video(&manager, &BQPlayerManager::emitIsHaveVideo);
    QSignalSpy state(&manager, &BQPlayerManager::emitPlayState);
    QVERIFY(manager.setPlayFile(TestMedia::fixture("count.mp4"), sized(640, 360), 3));
    QCOMPARE(change.count(), 1);
    QCOMPARE(video.count(), 1);
    QVERIFY(video.at(0).at(0).toBool());
    // Ten seconds, give or take 0.1 s. The cast to a signed type lets a slightly short duration
    // give a small negative difference instead of wrapping round.
    QVERIFY(qAbs(qint64(manager.getDuration()) - 10000000) < 100000);
    // The size is packed into one number, height in the upper 32 bits and width in the lower.
    QCOMPARE(manager.getVideoSize(), (quint64(360) << 32) | 640);
    // A file that is open but not playing has the screen timer running and the play timer stopped.
    // Playing swaps the two, and pausing swaps them back.
    QVERIFY(manager.isScreenTimerActive());
    QVERIFY(!manager.isPlayTimerActive());

    manager.onPlay();
    QCOMPARE(state.last().at(0).toBool(), true);
    QVERIFY(manager.isPlayTimerActive());
    QVERIFY(!manager.isScreenTimerActive());
    QVERIFY(!manager.isAudioTimerActive()); // the file has video
    QSignalSpy progress(&manager, &BQPlayerManager::emitPlayProgress);
    // The wait runs the event loop; without it no timer would fire and no progress would arrive.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 2, 3000);
    QVERIFY(progress.last().at(0).toDouble() > 0.0);

    manager.onPause();
    QCOMPARE(state.last().at(0).toBool(), false);
    QVERIFY(!manager.isPlayTimerActive());
    QVERIFY(manager.isScreenTimerActive());
}

void TestBQPlayerManager::audioOnlyTimer()
{
    BQPlayerManager manager;
    QSignalSpy video(&manager, &BQPlayerManager::emitIsHaveVideo);
    int records = 0;
    int lastSps = -1;
    // Called directly, the lambda reads the bytes while the emit is still running and does not
    // rely on the buffer afterwards.
    connect(
        &manager, &BQPlayerManager::emitAudioData, this,
        [&](unsigned char* data, int sps) {
            // Null data is passed over and does not count as a record.
            if (data) {
                ++records;
                lastSps = sps;
                // Each record starts with its own RIFF header. A mismatch here leaves only the
                // lambda, but the test is still marked as failed.
                QCOMPARE(QByteArray(reinterpret_cast<char*>(data), 4), QByteArray("RIFF"));
            }
        },
        Qt::DirectConnection);
    QVERIFY(manager.setPlayFile(TestMedia::fixture("tone.m4a"), VEEditConfig(), 3));
    QCOMPARE(video.count(), 1);
    QVERIFY(!video.at(0).at(0).toBool());
    manager.onPlay();
    QVERIFY(manager.isAudioTimerActive());
    QVERIFY(manager.isPlayTimerActive());
    QTRY_VERIFY_WITH_TIMEOUT(records > 0, 3000);
    QVERIFY(lastSps > 0);
    manager.onPause();
    QVERIFY(!manager.isAudioTimerActive());
}

void TestBQPlayerManager::unopenable()
{
    BQPlayerManager manager;
    QMediaElementWindow original, preview;
    // Hidden beforehand, so that the checks below prove the failed open brings both windows back.
    original.setHidden(true);
    preview.setHidden(true);
    manager.setMediaOriginalWindow(&original);
    manager.setMediaPreviewWindow(&preview);
    QSignalSpy progress(&manager, &BQPlayerManager::emitPlayProgress);
    QSignalSpy finish(&manager, &BQPlayerManager::emitPlayFinish);
    QSignalSpy change(&manager, &BQPlayerManager::emitPlayerChange);
    // A failed open still reports progress 0 and one finish, but no player change, and it leaves
    // the screen timer off.
    QVERIFY(!manager.setPlayFile(TestMedia::fixture("notmedia.mp4"), VEEditConfig(), 3));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toDouble(), 0.0);
    QCOMPARE(finish.count(), 1);
    QCOMPARE(change.count(), 0);
    QVERIFY(!original.isHidden());
    QVERIFY(!preview.isHidden());
    QVERIFY(!manager.isScreenTimerActive());
    QVERIFY(!manager.captureImage(QDir::temp().filePath("never.png"), "png"));
}

void TestBQPlayerManager::trimStopsAndRewinds()
{
    BQPlayerManager manager;
    QVERIFY(manager.setPlayFile(TestMedia::fixture("count.mp4"), sized(640, 360), 3));
    QSignalSpy trim(&manager, &BQPlayerManager::emitTrimTimeChange);
    manager.onTrim(2000000, 6000000);
    QCOMPARE(trim.count(), 1);
    QCOMPARE(manager.getPlaylength(), quint64(4000000));
    manager.setTrimTime(5500000, 6000000); // start near the end to keep the test short
    manager.onTrim(5500000, 6000000);
    QSignalSpy finish(&manager, &BQPlayerManager::emitPlayFinish);
    manager.onPlay();
    QTRY_VERIFY_WITH_TIMEOUT(finish.count() >= 1, 4000);
    // The end of the trim leaves the same timer state as a pause.
    QVERIFY(!manager.isPlayTimerActive());
    QVERIFY(manager.isScreenTimerActive());
    // Rewound to the trim start: frame 137 or 138 shows.
    QTest::qWait(300);
    const int n = frameNumber(capture(manager));
    // 5.5 s at 25 frames a second is 137.5. Had the picture stayed at the trim end, it would show
    // about 150.
    QVERIFY2(qAbs(n - 137) <= 2, qPrintable(QString::number(n)));
}

void TestBQPlayerManager::subRangePlaysAndPauses()
{
    BQPlayerManager manager;
    QVERIFY(manager.setPlayFile(TestMedia::fixture("count.mp4"), sized(640, 360), 3));
    manager.onTrim(2000000, 6000000);
    QSignalSpy trimState(&manager, &BQPlayerManager::emitTrimPlayState);
    QElapsedTimer clock;
    clock.start();
    // The fractions count within the trim, not the file: 2 s + 0.25 * 4 s is 3 s, and 2 s + 0.5 *
    // 4 s is 4 s.
    manager.onTrimPlay(0.25f, 0.5f); // 3 s to 4 s
    QVERIFY(manager.isTrimPlaying());
    QCOMPARE(trimState.count(), 1);
    QVERIFY(trimState.at(0).at(0).toBool());
    QTest::qWait(500);
    // Asked again while it plays: no seek back to 3 s.
    manager.onTrimPlay(0.25f, 0.5f);
    QTRY_VERIFY_WITH_TIMEOUT(!trimState.last().at(0).toBool(), 3000);
    QVERIFY2(clock.elapsed() >= 800, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(clock.elapsed() < 1700, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!manager.isTrimPlaying());
    QVERIFY(!manager.isPlayTimerActive());
    QTest::qWait(300);
    const int n = frameNumber(capture(manager));
    // A finished sub-range stays at its end, 4 s or frame 100, and is not rewound like the whole
    // trim.
    QVERIFY2(qAbs(n - 100) <= 2, qPrintable(QString::number(n)));
}

void TestBQPlayerManager::captureIsTheProcessedPicture()
{
    BQPlayerManager manager;
    QVERIFY(manager.setPlayFile(TestMedia::fixture("count.mp4"), sized(320, 180), 3));
    manager.setTrimTime(1000000, 0);
    QTest::qWait(200);
    // Unedited, the library hands back the source size (see the cropped
    // capture below for the output size).
    QImage whole = capture(manager);
    QVERIFY2(qAbs(frameNumber(whole) - 25) <= 1, qPrintable(QString::number(frameNumber(whole))));

    // The top-right quadrant, stretched: blue with the blocks.
    VECropSettings crop;
    crop.cropRect = VENormRect{0.5, 0.0, 0.5, 0.5};
    crop.padEnabled = 0;
    manager.setCropSettings(crop);
    // The crop reaches the picture with a delay, so each try takes a new capture. Pixel (10, 170)
    // of the output is (330, 85) in the source, below the row where the blocks are sampled.
    QTRY_VERIFY_WITH_TIMEOUT(qBlue(capture(manager).pixel(10, 170)) > 200, 2000);
    const QImage cropped = capture(manager);
    QCOMPARE(cropped.size(), QSize(320, 180));
    // Blue above 200 would fit white as well; the low red rules that out.
    QVERIFY(qRed(cropped.pixel(10, 170)) < 60);
}

void TestBQPlayerManager::watermarkReadBack()
{
    BQPlayerManager manager;
    QVERIFY(manager.setPlayFile(TestMedia::fixture("count.mp4"), sized(640, 360), 3));
    QSignalSpy rect(&manager, &BQPlayerManager::emitWatermarkRectChange);
    VEWatermarkSettings w;
    w.text.text = "Hello";
    w.text.posX = 0.1;
    w.text.posY = 0.1;
    // The library re-renders a still picture on its own thread, so a read-back
    // right after a change may still describe the picture before it: ask
    // again until the rendered box shows.
    auto readBack = [&](const VEWatermarkSettings& layer) {
        VEWatermarkSettings back;
        for (int i = 0; i < 40; ++i) {
            // The rectangle signal must have come by the time this call returns, since the next
            // line takes the last entry of the spy.
            manager.setCurrentWatermarkSettings(layer, 0, true);
            back = rect.last().at(0).value<VEWatermarkSettings>();
            // An empty text never gets a box, so it must not wait for one. Otherwise there are up
            // to 40 tries 50 ms apart, about 2 s.
            if (layer.text.text.empty() || back.text.boxWidth > 0.0)
                break;
            QTest::qWait(50);
        }
        return back;
    };
    const VEWatermarkSettings first = readBack(w);
    QVERIFY(qAbs(first.text.posX - 0.1) < 1e-6);
    QVERIFY(qAbs(first.text.posY - 0.1) < 1e-6);
    QVERIFY(first.text.boxWidth > 0.0);
    QVERIFY(first.text.boxHeight > 0.0);
    w.text.scaleX = 200;
    w.text.scaleY = 200;
    VEWatermarkSettings doubled;
    // readBack is content with any box wider than 0, which may still be the one at scale 100. The
    // outer wait repeats it until the larger box shows.
    QTRY_VERIFY_WITH_TIMEOUT((doubled = readBack(w)).text.boxWidth > 1.5 * first.text.boxWidth, 2000);
    QVERIFY2(qAbs(doubled.text.boxWidth - 2 * first.text.boxWidth) < 0.02,
             qPrintable(QStringLiteral("%1 %2").arg(first.text.boxWidth).arg(doubled.text.boxWidth)));

    // An empty text reads back 0.
    w.text.text.clear();
    QCOMPARE(readBack(w).text.boxWidth, 0.0);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestBQPlayerManager)
#include "test_BQPlayerManager.moc"
