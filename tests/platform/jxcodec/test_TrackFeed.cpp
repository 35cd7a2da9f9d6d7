/*
 * Feeds packets read by libavformat through the library's track interface and checks that they
 * reach a Matroska file unchanged. Source demuxes the fixture, micro converts its times, and each
 * packet goes to the video or audio track of one converter. The order matters: describe the
 * tracks, open, start, feed, then send each track an empty packet to end it. A second test covers
 * the calls that have to be turned down.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "tests/MediaProbe.h"
#include "platform/jxcodec/libJXCodec.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {
constexpr unsigned kH264 = 28, kAac = 0x15002;

// Packets of the fixture, as a caller with its own demuxer would feed them.
struct Source
{
    AVFormatContext* ctx = nullptr;
    int video = -1, audio = -1;
    // avformat_close_input accepts a pointer to a null context, so this also holds when open()
    // failed or never ran.
    ~Source() { avformat_close_input(&ctx); }
    // Succeeds only when the file has both a video and an audio stream, so the test can index
    // streams[] with both numbers.
    bool open(const QString& path)
    {
        if (avformat_open_input(&ctx, path.toUtf8().constData(), nullptr, nullptr) < 0 ||
            avformat_find_stream_info(ctx, nullptr) < 0)
            return false;
        video = av_find_best_stream(ctx, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        audio = av_find_best_stream(ctx, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        return video >= 0 && audio >= 0;
    }
};

// Rescales to microseconds: 512 in a 1/12800 time base gives 40000. A missing timestamp becomes 0.
int64_t micro(int64_t v, AVRational tb)
{
    return v == AV_NOPTS_VALUE ? 0 : av_rescale_q(v, tb, AVRational{1, 1000000});
}
} // namespace

class TestTrackFeed : public QObject
{
    Q_OBJECT
private slots:
    void fedPacketsAreWrittenAsTheyAre();
    void refusals();
};

void TestTrackFeed::fedPacketsAreWrittenAsTheyAre()
{
    QTemporaryDir dir;
    Source src;
    QVERIFY(src.open(MediaProbe::fixture("clip.mp4")));
    const AVCodecParameters* vp = src.ctx->streams[src.video]->codecpar;
    const AVCodecParameters* ap = src.ctx->streams[src.audio]->codecpar;

    void* video = Track_Create(1);
    Track_SetCodec(video, kH264);
    Track_SetValueA(video, unsigned(vp->width), unsigned(vp->height));
    Track_SetValueB(video, 25, 1);
    Track_SetValueC(video, unsigned(vp->width), unsigned(vp->height));
    // The codec's setup bytes come from the demuxer, since the packets are passed on without being
    // decoded.
    Track_SetValueF(video, vp->extradata, unsigned(vp->extradata_size));
    void* audio = Track_Create(2);
    Track_SetCodec(audio, kAac);
    Track_SetValueD(audio, unsigned(ap->sample_rate));
    Track_SetValueE(audio, unsigned(ap->ch_layout.nb_channels));
    Track_SetValueF(audio, ap->extradata, unsigned(ap->extradata_size));

    void* conv = Converter_Create(0xFFFFFFFF);
    void* cfg = Config_Create();
    Config_EnableVideo(cfg, 1);
    Config_EnableAudio(cfg, 1);
    Config_SetSubtlIndex(cfg, 0);
    const QString dst = dir.filePath("fed.mkv");
    QCOMPARE(Converter_OpenTracks(conv, video, audio, nullptr, dst.toUtf8().constData(), "matroska", cfg), 1);
    Config_Release(cfg);
    // A packet before the start is not taken.
    void* early = Packet_Create();
    Packet_SetData(early, "x", 1);
    QCOMPARE(Track_WritePacket(video, early), 0);
    Packet_Release(early);
    QCOMPARE(Converter_Start(conv), 1);

    AVPacket* pkt = av_packet_alloc();
    while (av_read_frame(src.ctx, pkt) >= 0) {
        const AVStream* st = src.ctx->streams[pkt->stream_index];
        // Packets of other streams get no track and are dropped.
        void* track = pkt->stream_index == src.video ? video : (pkt->stream_index == src.audio ? audio : nullptr);
        if (track) {
            void* p = Packet_Create();
            Packet_SetValueA(p, micro(pkt->pts, st->time_base));
            Packet_SetValueB(p, micro(pkt->dts, st->time_base));
            Packet_SetValueC(p, micro(pkt->duration, st->time_base));
            Packet_SetValueD(p, (pkt->flags & AV_PKT_FLAG_KEY) ? 1 : 0);
            Packet_SetData(p, pkt->data, unsigned(pkt->size));
            QCOMPARE(Track_WritePacket(track, p), 1);
            Packet_Release(p);
        }
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    QCOMPARE(Converter_GetValueA(conv), 0);
    // Shows that the feed got beyond 4.9 seconds, in the microseconds passed above.
    QVERIFY(Track_GetValueC(video) > 4900000);
    // A packet with no data ends one track. Both tracks need it: the value checked is 0 before
    // this loop and 1 after it.
    for (void* track : {video, audio}) {
        void* end = Packet_Create();
        Packet_SetData(end, nullptr, 0);
        QCOMPARE(Track_WritePacket(track, end), 1);
        Packet_Release(end);
    }
    QCOMPARE(Converter_GetValueA(conv), 1);
    QCOMPARE(Converter_IsStopped(conv), 0);
    QCOMPARE(Converter_GetError(conv), 0);
    // The converter is closed and released before the tracks it was opened with.
    QCOMPARE(Converter_Close(conv), 1);
    QCOMPARE(Converter_Release(conv), 1);
    QCOMPARE(Track_Release(video), 1);
    QCOMPARE(Track_Release(audio), 1);

    QCOMPARE(MediaProbe::streamsOf(dst, "video").at(0).toObject().value("width").toInt(), vp->width);
    // Equal packet hashes prove that nothing was encoded again on the way.
    QCOMPARE(MediaProbe::packetHashes(dst), MediaProbe::packetHashes(MediaProbe::fixture("clip.mp4")));
}

void TestTrackFeed::refusals()
{
    QTemporaryDir dir;
    QVERIFY(Track_Create(3) == nullptr);
    void* unknown = Track_Create(1);
    Track_SetCodec(unknown, 12345);
    void* conv = Converter_Create(0xFFFFFFFF);
    const QString dst = dir.filePath("bad.mkv");
    // An unknown codec and a call with no tracks must both fail, and neither may leave a file
    // behind.
    QCOMPARE(Converter_OpenTracks(conv, unknown, nullptr, nullptr, dst.toUtf8().constData(), "matroska", nullptr), 0);
    QCOMPARE(Converter_OpenTracks(conv, nullptr, nullptr, nullptr, dst.toUtf8().constData(), "matroska", nullptr), 0);
    QVERIFY(!QFile::exists(dst));
    QCOMPARE(Track_WritePacket(unknown, nullptr), 0);
    QCOMPARE(Track_GetValueC(nullptr), uint64_t(0));
    QCOMPARE(Packet_SetData(nullptr, nullptr, 0), 0);
    Converter_Release(conv);
    Track_Release(unknown);
}

QTEST_GUILESS_MAIN(TestTrackFeed)
#include "test_TrackFeed.moc"
