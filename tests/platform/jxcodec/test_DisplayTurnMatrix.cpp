// Which display matrices are applied, and as what turn.
#include <QtTest>

#include "platform/jxcodec/src/input/AvHeaders.h"
#include "platform/jxcodec/src/edit/DisplayTurn.h"

extern "C" {
#include <libavutil/display.h>
}

#include <cstring>

using jx::DisplayTurn;

class TestDisplayTurnMatrix : public QObject
{
    Q_OBJECT
private slots:
    void matrices_data();
    void matrices();
    void onlyVideoStreams();
};

void TestDisplayTurnMatrix::matrices_data()
{
    QTest::addColumn<int>("kind");   // 0 none, 1 rotation, 2 rotation then flip, 3 scaled, 4 short
    QTest::addColumn<double>("ccw"); // av_display_rotation_set's angle
    QTest::addColumn<int>("degrees");
    QTest::addColumn<bool>("mirror");
    // Tells a matrix that is present but ignored apart from no matrix at all, since both report 0
    // degrees and no mirror.
    QTest::addColumn<bool>("unapplied");
    // Rows name av_display_rotation_set's angle; which way a tagged file
    // turns is checked against ffmpeg's own decode in test_DisplayTurn.
    QTest::newRow("none") << 0 << 0.0 << 0 << false << false;
    QTest::newRow("identity") << 1 << 0.0 << 0 << false << false;
    QTest::newRow("set 90") << 1 << 90.0 << 90 << false << false;
    QTest::newRow("set 180") << 1 << 180.0 << 180 << false << false;
    // Degrees are reported from 0 up to 359, so -90 becomes 270.
    QTest::newRow("set -90") << 1 << -90.0 << 270 << false << false;
    QTest::newRow("flip") << 2 << 0.0 << 0 << true << false;
    // Turn then flip is the mirror then the opposite turn.
    QTest::newRow("set -90 then flip") << 2 << -90.0 << 90 << true << false;
    QTest::newRow("set 90 then flip") << 2 << 90.0 << 270 << true << false;
    QTest::newRow("free angle") << 1 << 30.0 << 0 << false << true;
    // The quarter turn in a scaled matrix is not picked out: the result is 0 degrees, not 270.
    QTest::newRow("scaled") << 3 << -90.0 << 0 << false << true;
    QTest::newRow("too short") << 4 << 0.0 << 0 << false << true;
}

void TestDisplayTurnMatrix::matrices()
{
    QFETCH(int, kind);
    QFETCH(double, ccw);
    QFETCH(int, degrees);
    QFETCH(bool, mirror);
    QFETCH(bool, unapplied);
    // The context owns the stream and its side data, so the single free at the end releases all of
    // it.
    AVFormatContext* ctx = avformat_alloc_context();
    AVStream* st = avformat_new_stream(ctx, nullptr);
    QVERIFY(st);
    st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    if (kind) {
        // A full matrix is nine 32-bit values, 36 bytes. Kind 4 attaches only 16, and those are
        // zeroed because the new side data is not initialised.
        const size_t size = kind == 4 ? 16 : 9 * sizeof(int32_t);
        auto* m = reinterpret_cast<int32_t*>(av_stream_new_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, size));
        QVERIFY(m);
        if (kind == 4) {
            std::memset(m, 0, size);
        } else {
            av_display_rotation_set(m, ccw);
            // The flip is horizontal only and has to follow the rotation, which fills the whole
            // matrix and would wipe out an earlier flip.
            if (kind == 2)
                av_display_matrix_flip(m, 1, 0);
            if (kind == 3)
                for (int i : {0, 1, 3, 4})
                    m[i] *= 2;
        }
    }
    const DisplayTurn t = DisplayTurn::of(st);
    QCOMPARE(t.degrees, degrees);
    QCOMPARE(t.mirror, mirror);
    QCOMPARE(DisplayTurn::unapplied(st), unapplied);
    avformat_free_context(ctx);
}

void TestDisplayTurnMatrix::onlyVideoStreams()
{
    AVFormatContext* ctx = avformat_alloc_context();
    AVStream* st = avformat_new_stream(ctx, nullptr);
    st->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    auto* m = reinterpret_cast<int32_t*>(av_stream_new_side_data(st, AV_PKT_DATA_DISPLAYMATRIX, 36));
    // The same angle gives 270 degrees on a video stream in matrices(), so only the stream type
    // can be the reason for no turn here.
    av_display_rotation_set(m, -90);
    QVERIFY(!DisplayTurn::of(st).active());
    QVERIFY(!DisplayTurn::unapplied(st));
    // A null stream is valid input and means no turn.
    QVERIFY(!DisplayTurn::of(nullptr).active());
    avformat_free_context(ctx);
}

QTEST_GUILESS_MAIN(TestDisplayTurnMatrix)
#include "test_DisplayTurnMatrix.moc"
