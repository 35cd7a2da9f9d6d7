// The preview panel wired to a preview controller over a recording player:
// which surface the controller draws the original picture into per page,
// and the controller's crop reports reaching the dashed frame.
#include <QtTest>

#include "tests/player/RecordingPlayer.h"
#include "editor/QMediaBorderFrame.h"
#include "editor/QMediaDashedFrame.h"
#include "editor/QMediaForm.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"

namespace {

// "cb" while the original picture is drawn, "null" while it is not.
QString originalHandle()
{
    // Only the last recorded call counts. The text after the first "(" and up to the first comma
    // is its first argument, so a line "Name(cb, 0)" gives "cb". No call at all is told apart from
    // a call with "null".
    const QStringList calls = RecordingPlayer::lines("Player_SetOriginalVideoFrameHandle");
    return calls.isEmpty() ? QStringLiteral("unchanged") : calls.last().section('(', 1).section(',', 0, 0);
}

} // namespace

// Drives a real BQPlayerManager whose player calls are recorded, so the tests can look both at
// what the form asks of the player and at what comes back to the form.
class TestQMediaFormWiring : public QObject
{
    Q_OBJECT
private slots:
    void originalSurfacePerPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("expected");
        // With video, the listed pages that show the original surface give "cb". Without video, it
        // is the pages with the audio view, 0 and 5, that do. Page 1 without video gives "null",
        // although its original surface stays visible.
        QTest::newRow("0 video") << 0 << true << "null";
        QTest::newRow("0 audio") << 0 << false << "cb";
        QTest::newRow("1 video") << 1 << true << "cb";
        QTest::newRow("1 audio") << 1 << false << "null";
        QTest::newRow("2 video") << 2 << true << "cb";
        QTest::newRow("4 audio") << 4 << false << "null";
        QTest::newRow("3 video") << 3 << true << "cb";
        QTest::newRow("3 audio") << 3 << false << "null";
        QTest::newRow("5 audio") << 5 << false << "cb";
        // Pages 6 and 9 must make no call at all, which is stricter than expecting "null".
        QTest::newRow("6 video") << 6 << true << "unchanged";
        QTest::newRow("9 video") << 9 << true << "unchanged";
    }
    void originalSurfacePerPage()
    {
        QFETCH(int, type);
        QFETCH(bool, video);
        QFETCH(QString, expected);
        RecordingPlayer::reset();
        // The answers are in place before the controller exists, so whatever it asks while opening
        // the file already finds a 640x360 picture of ten seconds.
        RecordingPlayer::setAnswer("Player_GetVideoWidth", 640);
        RecordingPlayer::setAnswer("Player_GetVideoHeight", 360);
        RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
        RecordingPlayer::setAnswer("Player_IsPause", 1);
        BQPlayerManager manager;
        manager.setPlayFile(QStringLiteral("/media/in.mp4"), VEEditConfig(), 3);
        QMediaForm form(&manager, nullptr);
        QVERIFY(QMetaObject::invokeMethod(&form, "isHaveVideo", Q_ARG(bool, video)));
        // Drops the calls made by opening the file, building the form and setting the flag.
        // Without this, an "unchanged" row would pick up one of those.
        RecordingPlayer::clear();
        form.setOperationType(type);
        QCOMPARE(originalHandle(), expected);
    }

    void cropReportPlacesTheFrame()
    {
        RecordingPlayer::reset();
        RecordingPlayer::setAnswer("Player_GetVideoWidth", 640);
        RecordingPlayer::setAnswer("Player_GetVideoHeight", 360);
        RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
        BQPlayerManager manager;
        manager.setPlayFile(QStringLiteral("/media/in.mp4"), VEEditConfig(), 3);
        QMediaForm form(&manager, nullptr);
        form.setOperationType(1);
        form.resize(801, 300);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Read only once the window is exposed, because the picture's rectangle depends on the
        // laid-out size of the surface.
        const QRect el = form.originalWindow()->getVideoElementRect();
        QVERIFY(el.width() > 0);
        VECropSettings crop;
        crop.cropRect = VENormRect{0.5, 0.0, 0.5, 0.5};
        // Nothing waits between this call and the comparison: the report has to reach the frame
        // before setCropSettings() returns.
        manager.setCropSettings(crop);
        QMediaDashedFrame* frame = form.cropBorderFrame()->videoDashedFrame();
        QVERIFY(frame);
        // The top-right quarter. Position and size both get 0.5 added before they are cut to
        // integers: for a 391-pixel element at left 0, x is 196 and the width is 196.
        QCOMPARE(frame->geometry(),
                 QRect(int(0.5 * el.width() + el.left() + 0.5), el.top(), int(el.width() * 0.5 + 0.5),
                       int(el.height() * 0.5 + 0.5)));
    }
};

QTEST_MAIN(TestQMediaFormWiring)
#include "test_QMediaFormWiring.moc"
