/*
 * Checks the two mappings between the library's own codec numbers and FFmpeg's codec ids,
 * jx::avCodecId and jx::ourCodecId. Two tables pin chosen pairs, one for each direction. A walk
 * over FFmpeg's whole codec list then tests that the two functions agree with each other, and the
 * last test covers values that have no counterpart. The tests share no state and can run in any
 * order.
 */
#include <QtTest>

#include "platform/jxcodec/src/convert/CodecIds.h"

class TestCodecIds : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its table by name: the slot ending in _data runs first, then the
    // test runs once for each row. Renaming one without the other breaks the pair.
    void toFfmpeg_data();
    void toFfmpeg();
    void fromFfmpeg_data();
    void fromFfmpeg();
    void everyIdRoundTrips();
    void unknownIds();
};

void TestCodecIds::toFfmpeg_data()
{
    // The values in a row must have exactly the column's type, hence the u suffix on the numbers:
    // a plain 28 is an int and Qt Test would reject it.
    QTest::addColumn<uint>("ours");
    QTest::addColumn<QString>("codec");
    // The ids our callers pass, with the codec each must select.
    QTest::newRow("H264") << 28u << "h264";
    QTest::newRow("H265") << 0x48323635u << "hevc";
    // Several numbers may select one codec: this one, the next and 13 all give mpeg4.
    QTest::newRow("Xvid") << 0x44495658u << "mpeg4";
    QTest::newRow("DIVX") << 0x30355844u << "mpeg4";
    QTest::newRow("MP4V") << 13u << "mpeg4";
    QTest::newRow("mpg1") << 1u << "mpeg1video";
    QTest::newRow("mp2v") << 2u << "mpeg2video";
    QTest::newRow("H263") << 5u << "h263";
    QTest::newRow("MJPG") << 8u << "mjpeg";
    QTest::newRow("mp43") << 17u << "msmpeg4v3";
    QTest::newRow("WMV1") << 18u << "wmv1";
    QTest::newRow("WMV2") << 19u << "wmv2";
    QTest::newRow("flv1") << 22u << "flv1";
    QTest::newRow("DV50") << 25u << "dvvideo";
    QTest::newRow("OGV") << 31u << "theora";
    QTest::newRow("vc-1") << 71u << "vc1";
    QTest::newRow("WMV3") << 72u << "wmv3";
    QTest::newRow("VP8") << 141u << "vp8";
    QTest::newRow("VP9") << 169u << "vp9";
    QTest::newRow("PCM") << 0x10000u << "pcm_s16le";
    QTest::newRow("pcmb") << 0x10001u << "pcm_s16be";
    QTest::newRow("in24") << 0x1000Du << "pcm_s24be";
    QTest::newRow("caf") << 0x11000u << "adpcm_ima_qt";
    QTest::newRow("fmp3") << 0x1100Du << "adpcm_swf";
    QTest::newRow("AMRN") << 0x12000u << "amr_nb";
    QTest::newRow("MP2A") << 0x15000u << "mp2";
    QTest::newRow("MP3") << 0x15001u << "mp3";
    QTest::newRow("AAC") << 0x15002u << "aac";
    QTest::newRow("AC3") << 0x15003u << "ac3";
    QTest::newRow("VBIS") << 0x15005u << "vorbis";
    QTest::newRow("wma1") << 0x15007u << "wmav1";
    QTest::newRow("wma2") << 0x15008u << "wmav2";
    QTest::newRow("flac") << 0x1500Cu << "flac";
    QTest::newRow("alac") << 0x15010u << "alac";
    QTest::newRow("wma3") << 0x15026u << "wmapro";
    QTest::newRow("mov_text") << 0x17005u << "mov_text";
    QTest::newRow("text") << 0x17002u << "text";
}

void TestCodecIds::toFfmpeg()
{
    QFETCH(uint, ours);
    QFETCH(QString, codec);
    // Comparing names makes a failure readable: a number without a mapping shows up as "none".
    // These are names of codecs, not of encoders, so h264 and not libx264.
    QCOMPARE(QString::fromLatin1(avcodec_get_name(jx::avCodecId(ours))), codec);
}

void TestCodecIds::fromFfmpeg_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<uint>("ours");
    QTest::newRow("h264") << "h264" << 28u;
    QTest::newRow("hevc") << "hevc" << 0x48323635u;
    // The way back has to pick one of the numbers that select mpeg4, and it is 13.
    QTest::newRow("mpeg4 is MP4V") << "mpeg4" << 13u;
    QTest::newRow("dvvideo") << "dvvideo" << 25u;
    QTest::newRow("prores") << "prores" << 149u;
    QTest::newRow("aac") << "aac" << 0x15002u;
    QTest::newRow("eac3") << "eac3" << 0x15029u;
    QTest::newRow("subrip") << "subrip" << 0x17008u;
    QTest::newRow("ass") << "ass" << 0x17004u;
}

void TestCodecIds::fromFfmpeg()
{
    QFETCH(QString, codec);
    QFETCH(uint, ours);
    const AVCodecDescriptor* d = avcodec_descriptor_get_by_name(codec.toLatin1().constData());
    // The lookup gives null for a name FFmpeg does not know; stopping here keeps the next line
    // from reading through it.
    QVERIFY(d);
    QCOMPARE(jx::ourCodecId(d->id), ours);
}

void TestCodecIds::everyIdRoundTrips()
{
    // Every codec we give an id to must come back as itself.
    const AVCodecDescriptor* d = nullptr;
    int mapped = 0;
    // Passing null yields the first descriptor and passing the last one yields null, so d must
    // keep its value between rounds.
    while ((d = avcodec_descriptor_next(d))) {
        const unsigned ours = jx::ourCodecId(d->id);
        if (!ours)
            continue;
        ++mapped;
        const AVCodecID back = jx::avCodecId(ours);
        // FFmpeg has two ids each for SSA/ASS and SRT/SubRip subtitles. Both of a pair may share
        // one number, which can lead back to only one of them, so SSA may return as ASS and SRT as
        // SUBRIP.
        const bool same = back == d->id || (d->id == AV_CODEC_ID_SSA && back == AV_CODEC_ID_ASS) ||
            (d->id == AV_CODEC_ID_SRT && back == AV_CODEC_ID_SUBRIP);
        QVERIFY2(same, d->name);
    }
    // Without this floor the test would pass even if ourCodecId returned 0 for everything, since
    // the loop skips those codecs.
    QVERIFY(mapped > 90);
}

void TestCodecIds::unknownIds()
{
    QCOMPARE(jx::avCodecId(0), AV_CODEC_ID_NONE);
    QCOMPARE(jx::avCodecId(27), AV_CODEC_ID_NONE); // FFmpeg's own H.264 number is not ours
    QCOMPARE(jx::avCodecId(0xFFFFFFFFu), AV_CODEC_ID_NONE);
    QCOMPARE(jx::ourCodecId(AV_CODEC_ID_NONE), 0u);
    // Snow is a real FFmpeg codec without a number here, so 0 does not only answer
    // AV_CODEC_ID_NONE.
    QCOMPARE(jx::ourCodecId(AV_CODEC_ID_SNOW), 0u);
}

QTEST_APPLESS_MAIN(TestCodecIds)
#include "test_CodecIds.moc"
