// Edits of a settings handle rendered into encodes, read back with ffmpeg.
#include <QColor>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/MediaProbe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <functional>

namespace {
constexpr unsigned kH264 = 28, kAac = 0x15002;

// Directory for all files of the run. initTestCase sets it from dir_, and tmp() gives usable paths
// only after that.
QString gTmp;
// What the last conversion reported as its total, before it started.
uint64_t gTotalUs = 0;

QString tmp(const QString& name)
{
    return gTmp + "/" + name;
}

// Waits up to 60 s for the program. A failed start, a timeout and a nonzero exit code all give
// false and log the last 800 bytes of its error output. out and err are written only on success,
// so a caller that ignores the result finds its buffers as they were, usually empty.
bool run(const QString& program, const QStringList& args, QByteArray* out = nullptr, QByteArray* err = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << program << args << p.readAllStandardError().right(800);
        return false;
    }
    if (out)
        *out = p.readAllStandardOutput();
    if (err)
        *err = p.readAllStandardError();
    return true;
}

// Red, green / blue, white quadrants, 320x240, 2 s, with a 440 Hz tone.
bool makeQuadrants(const QString& path)
{
    // xstack places the four 160x120 inputs by the size of the first one, which gives 320x240. The
    // colour is lime because ffmpeg's green is only half bright, while lime equals Qt::green. With
    // -qp 0 x264 encodes without quantisation loss, so the source adds little error of its own to
    // the colour checks.
    return run("ffmpeg",
               {"-v",
                "error",
                "-y",
                "-f",
                "lavfi",
                "-i",
                "color=red:s=160x120:r=25:d=2",
                "-f",
                "lavfi",
                "-i",
                "color=lime:s=160x120:r=25:d=2",
                "-f",
                "lavfi",
                "-i",
                "color=blue:s=160x120:r=25:d=2",
                "-f",
                "lavfi",
                "-i",
                "color=white:s=160x120:r=25:d=2",
                "-f",
                "lavfi",
                "-i",
                "sine=f=440:r=44100:d=2",
                "-filter_complex",
                "[0][1][2][3]xstack=inputs=4:layout=0_0|w0_0|0_h0|w0_h0[v]",
                "-map",
                "[v]",
                "-map",
                "4",
                "-c:v",
                "libx264",
                "-qp",
                "0",
                "-pix_fmt",
                "yuv420p",
                "-c:a",
                "aac",
                "-ac",
                "2",
                path});
}

// Expects a 7-bit value and sets bit 7 when the number of ones is even, so that the whole byte has
// an odd number. 0x14 has two ones and becomes 0x94, 'E' (0x45) has three and stays 0x45, and 0x00
// becomes 0x80, the padding byte used below.
uint8_t oddParity(uint8_t c)
{
    int ones = 0;
    for (int i = 0; i < 7; ++i)
        ones += (c >> i) & 1;
    return ones % 2 ? c : uint8_t(c | 0x80);
}

// 2 s of black 320x240 H.264 whose pictures carry EIA-608 captions: roll-up
// text "HELLO" from 0.2 s, erased at 1.2 s.
bool makeCaptioned(const QString& path)
{
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    AVFormatContext* oc = nullptr;
    if (!codec || avformat_alloc_output_context2(&oc, nullptr, "mp4", path.toUtf8().constData()) < 0)
        return false;
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = 320;
    enc->height = 240;
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->time_base = AVRational{1, 25};
    enc->framerate = AVRational{25, 1};
    enc->gop_size = 25;
    // Without B-frames the pictures are coded in display order, so the caption pairs also follow
    // one another in the stream in the order they were sent.
    enc->max_b_frames = 0;
    // MP4 keeps the H.264 parameter sets in the file header and not in the packets. The flag has
    // to be set before avcodec_open2, and the stream parameters are copied after it, when the
    // encoder's extradata exists.
    enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    bool ok = avcodec_open2(enc, codec, nullptr) >= 0;
    AVStream* st = avformat_new_stream(oc, nullptr);
    ok = ok && st && avcodec_parameters_from_context(st->codecpar, enc) >= 0;
    if (ok)
        st->time_base = enc->time_base;
    ok = ok && avio_open(&oc->pb, path.toUtf8().constData(), AVIO_FLAG_WRITE) >= 0 &&
        avformat_write_header(oc, nullptr) >= 0;
    // One command or two characters per picture.
    const uint8_t script[][2] = {{0x14, 0x25}, {0x14, 0x2D}, {'H', 'E'}, {'L', 'L'}, {'O', 0x00}};
    AVFrame* f = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    // Writes out every packet the encoder has ready and stops when it wants more input or is at
    // its end. The timestamps are rescaled because avformat_write_header may have replaced the
    // stream's time base with one of the muxer's choice. The write call takes over the packet's
    // data, so pkt can be reused at once.
    auto drain = [&] {
        while (avcodec_receive_packet(enc, pkt) == 0) {
            av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
            pkt->stream_index = 0;
            av_interleaved_write_frame(oc, pkt);
        }
    };
    for (int n = 0; ok && n < 50; ++n) {
        // The av_frame_unref at the end of each turn resets the frame's fields, so format and size
        // must be set again before a new buffer is requested.
        f->format = AV_PIX_FMT_YUV420P;
        f->width = 320;
        f->height = 240;
        ok = av_frame_get_buffer(f, 0) >= 0;
        if (!ok)
            break;
        // Video-range black is 16 for luma and 128 for both chroma planes, which have half the
        // rows: 120 of 240. The fill covers the full linesize, including alignment bytes beyond
        // the visible width.
        for (int p = 0; p < 3; ++p)
            memset(f->data[p], p ? 128 : 16, size_t(f->linesize[p]) * (p ? 120 : 240));
        uint8_t b1 = 0x80, b2 = 0x80; // padding: parity-correct zeros
        // Pictures 5 to 9 (0.2 to 0.36 s at 25 fps) carry the five pairs of script: two commands,
        // then HE, LL and O. Picture 30, at 1.2 s, carries the erase command. The other pictures
        // carry padding.
        const int step = n - 5;
        if (step >= 0 && step < 5) {
            b1 = oddParity(script[step][0]);
            b2 = oddParity(script[step][1]);
        } else if (n == 30) {
            b1 = oddParity(0x14);
            b2 = oddParity(0x2C); // erase the displayed text
        }
        // Each picture gets one caption entry of three bytes, a head byte and the two data bytes.
        // It has to be attached before the frame is sent, as the encoder takes the captions from
        // the frame's side data.
        AVFrameSideData* sd = av_frame_new_side_data(f, AV_FRAME_DATA_A53_CC, 3);
        sd->data[0] = 0xFC;
        sd->data[1] = b1;
        sd->data[2] = b2;
        f->pts = n;
        ok = avcodec_send_frame(enc, f) >= 0;
        av_frame_unref(f);
        drain();
    }
    // A null frame tells the encoder that no more input comes, and it then releases the packets it
    // still holds. They must be written before the trailer, or the last pictures would be absent
    // from the file.
    avcodec_send_frame(enc, nullptr);
    drain();
    ok = ok && av_write_trailer(oc) >= 0;
    av_frame_free(&f);
    av_packet_free(&pkt);
    avcodec_free_context(&enc);
    avio_closep(&oc->pb);
    avformat_free_context(oc);
    return ok;
}

// A Matroska file holding one DVD bitmap subtitle: a white 100x40 box at
// (110, 180) of a 320x240 canvas, shown from 0.5 to 1.0 s.
bool makeBitmapSubtitle(const QString& path)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_DVD_SUBTITLE);
    AVFormatContext* oc = nullptr;
    if (!codec || avformat_alloc_output_context2(&oc, nullptr, "matroska", path.toUtf8().constData()) < 0)
        return false;
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = 320;
    enc->height = 240;
    enc->time_base = AVRational{1, 1000};
    bool ok = avcodec_open2(enc, codec, nullptr) >= 0;
    AVStream* st = avformat_new_stream(oc, nullptr);
    ok = ok && st && avcodec_parameters_from_context(st->codecpar, enc) >= 0;
    if (ok)
        st->time_base = AVRational{1, 1000};
    ok = ok && avio_open(&oc->pb, path.toUtf8().constData(), AVIO_FLAG_WRITE) >= 0 &&
        avformat_write_header(oc, nullptr) >= 0;
    // One byte per pixel, each an index into palette. All are 1, so the whole box is opaque white;
    // entry 0 is fully transparent.
    std::vector<uint8_t> indices(100 * 40, 1);
    uint32_t palette[4] = {0x00000000, 0xFFFFFFFF, 0, 0};
    AVSubtitleRect rect{};
    rect.x = 110;
    rect.y = 180;
    rect.w = 100;
    rect.h = 40;
    rect.nb_colors = 2;
    rect.type = SUBTITLE_BITMAP;
    rect.data[0] = indices.data();
    rect.linesize[0] = 100;
    rect.data[1] = reinterpret_cast<uint8_t*>(palette);
    AVSubtitleRect* rects[] = {&rect};
    AVSubtitle sub{};
    // sub only points at rect, indices and palette, which live on this function's stack. They must
    // outlive the encode call, and avsubtitle_free must not be used on them.
    sub.num_rects = 1;
    sub.rects = rects;
    sub.start_display_time = 0;
    sub.end_display_time = 500;
    // The subtitle's pts is in microseconds, its display times are milliseconds counted from
    // there, and the packet uses the stream's base of 1/1000 s. So 500000 here and 500 in the
    // packet both mean 0.5 s, and a duration of 500 ends the box at 1.0 s.
    sub.pts = 500000;
    std::vector<uint8_t> buf(65536);
    // The encoder returns a byte count or a negative error. Using -1 after a failed setup lets the
    // single test n > 0 below cover both cases.
    const int n = ok ? avcodec_encode_subtitle(enc, buf.data(), int(buf.size()), &sub) : -1;
    AVPacket* pkt = av_packet_alloc();
    // The encoder fills a plain buffer, so the packet is allocated, filled and timed by hand.
    ok = n > 0 && av_new_packet(pkt, n) >= 0;
    if (ok) {
        memcpy(pkt->data, buf.data(), size_t(n));
        pkt->pts = pkt->dts = 500;
        pkt->duration = 500;
        pkt->stream_index = 0;
        ok = av_interleaved_write_frame(oc, pkt) >= 0 && av_write_trailer(oc) >= 0;
    }
    av_packet_free(&pkt);
    avcodec_free_context(&enc);
    avio_closep(&oc->pb);
    avformat_free_context(oc);
    return ok;
}

using Setup = std::function<void(void*)>;

// Encodes src to H.264/AAC MP4 with the edits of setup; empty on failure.
QString convert(const QString& src, const QString& name, const Setup& setup, uint64_t durationUs = 0)
{
    // The common settings come first and setup runs after them, so a test can override any of
    // them. An empty setup, as passed with nullptr, gives the plain conversion that the edited
    // ones are compared with.
    void* c = Config_Create();
    Config_EnableVideo(c, 1);
    Config_EnableAudio(c, 1);
    Config_SetVideoCodec(c, kH264);
    Config_SetAudioCodec(c, kAac);
    Config_SetAudioChannels(c, 2);
    Config_SetAudioSampleRate(c, 44100);
    Config_SetVideoValue10(c, 90);
    Config_SetAudioValue19(c, 50);
    if (setup)
        setup(c);
    const QString dst = tmp(name);
    // The settings handle is released as soon as Open returns and before Start, so the edits must
    // have been made by then. The handle cannot be used to change a conversion that is under way.
    void* conv = Converter_Create(0xFFFFFFFF);
    bool ok = Converter_Open(conv, src.toUtf8().constData(), dst.toUtf8().constData(), "mp4", c) == 1;
    Config_Release(c);
    ok = ok && Converter_SetTimeRange(conv, 0, durationUs);
    // Read after the time range is set and before the start. Every call overwrites the value, so a
    // test that checks it must do so before it converts again.
    gTotalUs = Converter_GetValueF(conv);
    // Success needs all three: the start was accepted, the wait ended well and the converter then
    // reports 1. The calls below run in any case, so a failed conversion gives up its handle too.
    ok = ok && Converter_Start(conv) && MediaProbe::waitConverter(conv) && Converter_GetValueA(conv) == 1;
    Converter_Stop(conv);
    Converter_Close(conv);
    Converter_Release(conv);
    return ok ? dst : QString();
}

// One decoded frame as packed RGB, three bytes per pixel and no padding between rows. Positions
// are given as fractions of the size, so the same check works on outputs of different dimensions.
struct Picture
{
    int width = 0, height = 0;
    QByteArray rgb;
    QColor at(double fx, double fy) const
    {
        // A fraction of 1.0 would land one past the edge and is held at the last pixel. In a
        // 320x240 frame, at(0.25, 0.25) reads pixel 80, 60 at byte offset (60 * 320 + 80) * 3 =
        // 57840. The frame must have been decoded, as nothing here checks the size of rgb.
        const int x = std::min(width - 1, int(fx * width)), y = std::min(height - 1, int(fy * height));
        const char* p = rgb.constData() + (y * width + x) * 3;
        return QColor(uchar(p[0]), uchar(p[1]), uchar(p[2]));
    }
    double meanLuma() const
    {
        // Weights the channels as BT.601 does and divides by the number of pixels. Pure red counts
        // as 76, pure green as 150 and white as 255. A frame without data gives 0.
        double sum = 0;
        for (int i = 0; i + 2 < rgb.size(); i += 3)
            sum += 0.299 * uchar(rgb[i]) + 0.587 * uchar(rgb[i + 1]) + 0.114 * uchar(rgb[i + 2]);
        return rgb.isEmpty() ? 0 : sum / (rgb.size() / 3);
    }
};

// Takes the size from the stream's description and the pixels from ffmpeg's raw output. Without a
// video stream the picture stays 0 x 0. If only the decoding fails, width and height are set while
// rgb is empty.
Picture frameAt(const QString& path, double seconds)
{
    Picture pic;
    const QJsonArray v = MediaProbe::streamsOf(path, "video");
    if (v.isEmpty())
        return pic;
    pic.width = v[0].toObject().value("width").toInt();
    pic.height = v[0].toObject().value("height").toInt();
    run("ffmpeg",
        {"-v", "error", "-ss", QString::number(seconds), "-i", path, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
         "rgb24", "-"},
        &pic.rgb);
    return pic;
}

// Compares each channel by itself, so one channel that is too far off is enough to fail. The
// default of 40 absorbs what chroma subsampling and lossy encoding do to a flat colour, while the
// quadrant colours differ by 255 in at least one channel.
bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
        std::abs(a.blue() - b.blue()) <= tolerance;
}

// ffmpeg's volumedetect over a window: mean volume in dB (-91 for silence).
double meanVolume(const QString& path, double from = 0, double length = 0)
{
    // volumedetect reports through the log at info level, so a quieter -v would hide the result.
    // The seek and the length stand before -i and limit what is read from the input. A length of 0
    // means up to the end.
    QStringList args{"-v", "info", "-nostats", "-ss", QString::number(from)};
    if (length > 0)
        args << "-t" << QString::number(length);
    args << "-i" << path << "-vn"
         << "-af"
         << "volumedetect"
         << "-f"
         << "null"
         << "-";
    QByteArray err;
    // A failure gives NAN. Every ordered comparison with NAN is false, so a check such as b > a +
    // 9 fails and the missing measurement cannot pass for a quiet one.
    if (!run("ffmpeg", args, nullptr, &err))
        return NAN;
    const QRegularExpression re("mean_volume: (-?[0-9.]+|-inf) dB");
    const auto m = re.match(QString::fromUtf8(err));
    if (!m.hasMatch())
        return NAN;
    return m.captured(1) == "-inf" ? -91.0 : m.captured(1).toDouble();
}

// The duration comes as a string in the JSON and is converted from there. A file without a stream
// of this type gives 0.
double streamDuration(const QString& path, const QString& type)
{
    const QJsonArray s = MediaProbe::streamsOf(path, type);
    return s.isEmpty() ? 0 : s[0].toObject().value("duration").toString().toDouble();
}

// One hash per decoded picture, in output order. framemd5 prints the stream index, two timestamps,
// duration, size and hash, separated by commas. Taking field 5 onwards keeps the hash alone, so
// differences in timing do not show here. Lines starting with # are its header.
QStringList frameHashes(const QString& path)
{
    QByteArray out;
    run("ffmpeg", {"-v", "error", "-i", path, "-map", "0:v", "-f", "framemd5", "-"}, &out);
    QStringList hashes;
    for (const QString& line : QString::fromUtf8(out).split('\n'))
        if (!line.startsWith('#') && !line.trimmed().isEmpty())
            hashes << line.section(',', 5).trimmed();
    return hashes;
}
} // namespace

// Qt Test calls initTestCase first and then each test, once per row where a matching _data slot
// exists. The tests share the source quad_ and the directory dir_, which is removed with all its
// files when the object is destroyed. Output names therefore have to differ between tests and
// rows. If JX_KEEP_FRAMES names a directory, some tests leave a copy of their pictures or video
// there.
class TestEditConversion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void picture_data();
    void picture();
    void aspectAlikeInPreviewAndOutput_data();
    void aspectAlikeInPreviewAndOutput();
    void brightnessRaisesLuma();
    void colourAsFfmpegAdjustsIt_data();
    void colourAsFfmpegAdjustsIt();
    void resetRecordRendersNothing();
    void mergeTasksRenderTheirOwnEdits();
    void sideSubtitleOnlyDuringItsCue();
    void embeddedSubtitleBurnedIn();
    void bitmapSubtitleDrawnInPlace();
    void closedCaptionsBurnedIn();
    void overlaysDrawnIntoTheOutput();
    void volumeDoubledIsSixDecibels();
    void rateHalvesTheLength();
    void equaliserBandRaisesItsTone();
    void backgroundMusicWithinShowTime_data();
    void backgroundMusicWithinShowTime();

private:
    QTemporaryDir dir_;
    QString quad_;
};

void TestEditConversion::initTestCase()
{
    // gTmp has to be set before the first tmp() call. If a check in this function fails, Qt Test
    // skips the tests, so they can rely on quad_ being there.
    QVERIFY(dir_.isValid());
    gTmp = dir_.path();
    quad_ = tmp("quad.mp4");
    QVERIFY(makeQuadrants(quad_));
}

void TestEditConversion::picture_data()
{
    // edit selects the setter calls in picture() and also names the output file, so each row needs
    // its own. The two points are fractions of the output frame, each with the colour expected
    // there.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<QColor>("colour2");

    // Quadrants: red top left, green top right, blue bottom left, white bottom right.
    QTest::newRow("crop to the top right")
        << "crop" << 160 << 120 << 0.5 << 0.5 << QColor(Qt::green) << 0.1 << 0.9 << QColor(Qt::green);
    // Width and height swap. A clockwise quarter turn brings the bottom left quadrant (blue) to
    // the top left and the top left one (red) to the top right.
    QTest::newRow("rotate 90 clockwise") << "rotate90" << 240 << 320 << 0.25 << 0.25 << QColor(Qt::blue) << 0.75 << 0.25
                                         << QColor(Qt::red);
    // Three quarter turns clockwise equal one anticlockwise: green moves from the top right to the
    // top left, and blue from the bottom left to the bottom right.
    QTest::newRow("rotate 270") << "rotate270" << 240 << 320 << 0.25 << 0.25 << QColor(Qt::green) << 0.75 << 0.75
                                << QColor(Qt::blue);
    QTest::newRow("rotate 180") << "rotate180" << 320 << 240 << 0.25 << 0.25 << QColor(Qt::white) << 0.75 << 0.75
                                << QColor(Qt::red);
    QTest::newRow("mirror") << "mirror" << 320 << 240 << 0.25 << 0.25 << QColor(Qt::green) << 0.75 << 0.75
                            << QColor(Qt::blue);
    QTest::newRow("1:1 with green padding")
        << "square" << 320 << 240 << 0.05 << 0.5 << QColor(Qt::green) << 0.95 << 0.5 << QColor(Qt::green);
    // Into a fixed 320x240 output the turned picture keeps its shape: 180x240, padded.
    QTest::newRow("rotate 90 into a fixed size")
        << "rotate90sized" << 320 << 240 << 0.05 << 0.5 << QColor(Qt::black) << 0.4 << 0.25 << QColor(Qt::blue);
    // With no saturation only luma is left: 0.299 * 255 is 76 for red, and 0.587 * 255 is 150 for
    // green.
    QTest::newRow("saturation 0 is grey")
        << "grey" << 320 << 240 << 0.25 << 0.25 << QColor(76, 76, 76) << 0.75 << 0.25 << QColor(150, 150, 150);
}

void TestEditConversion::picture()
{
    QFETCH(QString, edit);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QColor, colour);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(QColor, colour2);
    // The crop takes left, top, width and height as fractions of the source. So 0.5, 0, 0.5, 0.5
    // keeps the top right 160x120, which is green all over.
    const QString out = convert(quad_, edit + ".mp4", [&](void* c) {
        if (edit == "crop")
            Config_SetVideoCrop(c, 0.5, 0.0, 0.5, 0.5);
        else if (edit == "rotate90sized") {
            // This case has to be tested before the general rotate case. There mid(6) would give
            // "90sized", which toInt() turns into 0. The turned picture of 240x320 is scaled by
            // 0.75 to 180x240 and leaves bars 70 pixels wide. Point 0.05 is pixel 16 in the left
            // bar, and 0.4 is pixel 128 in the blue quadrant.
            Config_SetVideoRotate(c, 90);
            Config_SetVideoSize(c, 320, 240);
        } else if (edit.startsWith("rotate"))
            Config_SetVideoRotate(c, edit.mid(6).toInt());
        else if (edit == "mirror")
            Config_SetVideoMirror(c, 1);
        else if (edit == "square") {
            // A square in a 320x240 frame is 240 pixels wide, with a green bar of 40 pixels on
            // each side. The points 0.05 and 0.95 are pixels 16 and 304, both inside the bars.
            Config_SetVideoAspectRatio(c, 1, 1);
            Config_SetVideoPadAndColor(c, 1, 0xFF00FF00);
        } else if (edit == "grey")
            Config_SetVideoSaturation(c, 0);
    });
    QVERIFY(!out.isEmpty());
    const Picture pic = frameAt(out, 1.0);
    // The size is checked before any pixel is read, since at() computes its offsets from width and
    // height.
    QCOMPARE(pic.width, width);
    QCOMPARE(pic.height, height);
    QVERIFY2(near(pic.at(x, y), colour), qPrintable(pic.at(x, y).name()));
    QVERIFY2(near(pic.at(x2, y2), colour2), qPrintable(pic.at(x2, y2).name()));
    if (edit == "square") {
        // The picture itself sits in the middle, squeezed to a square.
        QVERIFY2(near(pic.at(0.3, 0.25), QColor(Qt::red)), qPrintable(pic.at(0.3, 0.25).name()));
        QVERIFY2(near(pic.at(0.7, 0.75), QColor(Qt::white)), qPrintable(pic.at(0.7, 0.75).name()));
    }
}

void TestEditConversion::aspectAlikeInPreviewAndOutput_data()
{
    QTest::addColumn<QSize>("size"); // the output's; 0 x 0 the source's
    QTest::addColumn<QSize>("aspect");
    QTest::addColumn<int>("pad");
    QTest::addColumn<int>("rotate");
    QTest::addColumn<double>("shown"); // the output's display aspect
    // An empty QSize() is -1 x -1, and the test passes both numbers on to the aspect setters.
    // These rows expect that to act as no aspect set.
    const QSize hd(1280, 720), own(0, 0);
    QTest::newRow("4:3 at 1280x720") << hd << QSize() << 1 << 0 << 4.0 / 3;
    QTest::newRow("16:9 at 1280x720") << hd << QSize(16, 9) << 1 << 0 << 16.0 / 9;
    // With padding the bars belong to the picture, so the output keeps the 16:9 of its 1280x720
    // frame although the content inside is 4:3.
    QTest::newRow("4:3 set at 1280x720, padded") << hd << QSize(4, 3) << 1 << 0 << 16.0 / 9;
    QTest::newRow("full frame at 1280x720") << hd << QSize(1280, 720) << 0 << 0 << 16.0 / 9;
    QTest::newRow("turned at 1280x720, padded") << hd << QSize() << 1 << 90 << 16.0 / 9;
    QTest::newRow("16:9 at its own size, padded") << own << QSize(16, 9) << 1 << 0 << 4.0 / 3;
    // Without padding the picture is stretched to the requested aspect. Written as 320x240 it
    // would need a sample aspect of 4:3, since 320 * 4/3 / 240 = 16/9.
    QTest::newRow("16:9 at its own size, stretched") << own << QSize(16, 9) << 0 << 0 << 16.0 / 9;
    QTest::newRow("turned at its own size") << own << QSize() << 1 << 270 << 3.0 / 4;
}

// The preview player reports the display aspect its processed pictures
// have, and a conversion with the same settings displays that aspect.
void TestEditConversion::aspectAlikeInPreviewAndOutput()
{
    QFETCH(QSize, size);
    QFETCH(QSize, aspect);
    QFETCH(int, pad);
    QFETCH(int, rotate);
    QFETCH(double, shown);
    const QString out =
        convert(quad_, QString("aspect-%1.mp4").arg(QTest::currentDataTag()).replace(' ', '-'), [&](void* c) {
            // A width of 0 stands for the source's own size, and the setter is then not called at
            // all.
            if (size.width())
                Config_SetVideoSize(c, unsigned(size.width()), unsigned(size.height()));
            Config_SetVideoAspectRatio(c, aspect.width(), aspect.height());
            Config_SetVideoPadAndColor(c, pad, 0xFF000000);
            Config_SetVideoRotate(c, rotate);
        });
    QVERIFY(!out.isEmpty());
    const QJsonObject v = MediaProbe::streamsOf(out, "video").at(0).toObject();
    const QStringList sar = v.value("sample_aspect_ratio").toString().split(':');
    // The display aspect is width times sample aspect over height. A sample aspect that is absent,
    // or has a zero in it as in 0:1, means unknown and is taken as square pixels.
    const double sampleAspect =
        sar.size() == 2 && sar[0].toInt() > 0 && sar[1].toInt() > 0 ? sar[0].toDouble() / sar[1].toDouble() : 1.0;
    const double written = v.value("width").toDouble() * sampleAspect / v.value("height").toDouble();
    QVERIFY2(std::abs(written / shown - 1) <= 0.01,
             qPrintable(QString("output %1x%2 SAR %3")
                            .arg(v.value("width").toInt())
                            .arg(v.value("height").toInt())
                            .arg(v.value("sample_aspect_ratio").toString())));

    void* p = Player_Create(0xFFFFFFFF);
    QVERIFY(Player_OpenEx(p, quad_.toUtf8().constData(), unsigned(size.width()), unsigned(size.height()), 0, 0));
    // The same edits as in the conversion, made between BeginSettings and EndSettings. The output
    // aspect is read only after EndSettings.
    Player_BeginSettings(p);
    Player_SetVideoAspectRatio(p, aspect.width(), aspect.height());
    Player_SetVideoPadAndColor(p, pad, 0xFF000000);
    Player_SetVideoRotate(p, rotate);
    Player_EndSettings(p);
    const unsigned x = Player_GetOutputAspectX(p), y = Player_GetOutputAspectY(p);
    Player_Close(p);
    Player_Release(p);
    // Compared with the aspect measured in the file, not with the table's value, so preview and
    // output are held to each other. Testing y first avoids a division by zero.
    QVERIFY2(y > 0 && std::abs(double(x) / y / written - 1) <= 0.01,
             qPrintable(QString("preview %1:%2, output %3").arg(x).arg(y).arg(written)));
}

void TestEditConversion::brightnessRaisesLuma()
{
    const QString plain = convert(quad_, "plain.mp4", nullptr);
    const QString bright = convert(quad_, "bright.mp4", [](void* c) { Config_SetVideoYOffset(c, 50); });
    QVERIFY(!plain.isEmpty() && !bright.isEmpty());
    // The mean rises by less than the offset of 50, because channels already at 255 cannot go
    // higher and the white quadrant gains nothing. The check therefore asks only for more than 10.
    const double a = frameAt(plain, 1.0).meanLuma(), b = frameAt(bright, 1.0).meanLuma();
    QVERIFY2(b > a + 10, qPrintable(QString("%1 -> %2").arg(a).arg(b)));
}

void TestEditConversion::colourAsFfmpegAdjustsIt_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("hue");
    QTest::addColumn<QString>("filter");
    // The value ranges: brightness -254..254, contrast 0..300, saturation 0..200, hue -180..180.
    QTest::newRow("hue 90") << 0 << 100 << 100 << 90 << "hue=h=90";
    QTest::newRow("hue -180") << 0 << 100 << 100 << -180 << "hue=h=-180";
    // Contrast and saturation are percentages with 100 as neutral, so 300 corresponds to a factor
    // of 3 in ffmpeg's eq filter.
    QTest::newRow("contrast 300") << 0 << 300 << 100 << 0 << "eq=contrast=3";
    QTest::newRow("contrast 50") << 0 << 50 << 100 << 0 << "eq=contrast=0.5";
    QTest::newRow("saturation 200") << 0 << 100 << 200 << 0 << "eq=saturation=2";
    QTest::newRow("darkest") << -254 << 100 << 100 << 0 << "eq=brightness=-0.996";
    // Brightness is in steps of 1/255: 40 / 255 = 0.157, and likewise -254 / 255 = -0.996 in the
    // row above. The filter string also fixes the order, with hue applied after the other three.
    QTest::newRow("all four") << 40 << 150 << 60 << 45 << "eq=brightness=0.157:contrast=1.5:saturation=0.6,hue=h=45";
}

void TestEditConversion::colourAsFfmpegAdjustsIt()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, saturation);
    QFETCH(int, hue);
    QFETCH(QString, filter);
    const QString out = convert(quad_, QString("colour-%1.mp4").arg(QTest::currentDataTag()), [&](void* c) {
        Config_SetVideoYOffset(c, brightness);
        Config_SetVideoContrast(c, contrast);
        Config_SetVideoSaturation(c, saturation);
        Config_SetVideoHue(c, hue);
    });
    QVERIFY(!out.isEmpty());
    const Picture ours = frameAt(out, 1.0);
    Picture ref;
    // The raw output carries no dimensions, so they are set by hand. The filters used keep the
    // source's 320x240.
    ref.width = 320;
    ref.height = 240;
    QVERIFY(run("ffmpeg",
                {"-v", "error", "-ss", "1", "-i", quad_, "-vf", filter, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
                 "rgb24", "-"},
                &ref.rgb));
    // One point at the centre of each quadrant, away from the edges where chroma of neighbours
    // mixes. The tolerance of 12 is much tighter than the default 40, as both pictures come from
    // the same source.
    for (double y : {0.25, 0.75})
        for (double x : {0.25, 0.75}) {
            const QColor a = ours.at(x, y), b = ref.at(x, y);
            QVERIFY2(near(a, b, 12), qPrintable(QString("%1,%2: %3 vs %4").arg(x).arg(y).arg(a.name(), b.name())));
        }
}

void TestEditConversion::resetRecordRendersNothing()
{
    const QString plain = convert(quad_, "unedited.mp4", nullptr);
    // Every edit setter called with its reset value, as the settings manager does.
    const QString reset = convert(quad_, "reset.mp4", [](void* c) {
        Config_SetVideoYOffset(c, 0);
        Config_SetVideoSaturation(c, 100);
        Config_SetVideoContrast(c, 100);
        Config_SetVideoHue(c, 0);
        Config_SetSubtlIndex(c, -1);
        // The number of slots is set before the slots are selected. Selecting a slot without
        // giving it text or an image must draw nothing.
        Config_SetVideoWatermarkMaxCount(c, 3);
        for (int slot = 0; slot < 3; ++slot)
            Config_SetWatermarkIndex(c, slot);
        Config_SetAudioBackgroundIndex(c, 0);
        Config_SetVideoAspectRatio(c, 0, 0);
        Config_SetVideoRotate(c, 0);
        Config_SetVideoMirror(c, 0);
        Config_SetVideoPadAndColor(c, 1, 0xFF000000);
        Config_SetVideoCrop(c, 0, 0, 1, 1);
        Config_SetAudioVolume(c, 100);
        Config_SetAudioRate(c, 100);
        Config_ChangeSpeed(c, 100);
        Config_SetAudioEqualize(c, nullptr, nullptr, 0);
    });
    QVERIFY(!plain.isEmpty() && !reset.isEmpty());
    const QStringList a = frameHashes(plain), b = frameHashes(reset);
    // Two failed decodes would give two empty lists that compare as equal. Asking for at least 40
    // of the 50 pictures in 2 s at 25 fps rules that out.
    QVERIFY(a.size() >= 40);
    QCOMPARE(b, a);
    // Goes further than the pictures: the encoded packets have to match as well.
    QCOMPARE(MediaProbe::packetHashes(reset), MediaProbe::packetHashes(plain));
}

void TestEditConversion::mergeTasksRenderTheirOwnEdits()
{
    const QString dst = tmp("merged.mp4");
    void* base = Config_Create();
    // The base settings describe the merged file, while each task below brings only its own edit.
    Config_SetVideoCodec(base, kH264);
    Config_SetAudioCodec(base, kAac);
    Config_SetAudioChannels(base, 2);
    Config_SetAudioSampleRate(base, 44100);
    void* m = Merger_Create(0xFFFFFFFF);
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", base), 1);
    Config_Release(base);
    QCOMPARE(Merger_Start(m), 1);
    // The tasks are added one after the other, each waited for before the next. An error read
    // after the wait thus belongs to the task just added. The task's settings handle is released
    // before the wait, so its edits have to be complete when it is added.
    for (int mirror : {0, 1}) {
        void* task = Config_Create();
        Config_SetVideoMirror(task, mirror);
        QCOMPARE(Merger_AddTask(m, quad_.toUtf8().constData(), 0, 0, task), 1);
        Config_Release(task);
        QVERIFY(MediaProbe::waitMerger(m));
        QCOMPARE(Merger_GetError(m), 0);
    }
    QCOMPARE(Merger_Stop(m), 1);
    Merger_Close(m);
    Merger_Release(m);
    // Each task contributes the 2 s clip, so 1.0 s falls in the first and 3.0 s in the second.
    // Mirroring swaps red for green in the top left.
    QVERIFY2(near(frameAt(dst, 1.0).at(0.25, 0.25), QColor(Qt::red)), "the first task as it is");
    QVERIFY2(near(frameAt(dst, 3.0).at(0.25, 0.25), QColor(Qt::green)), "the second task mirrored");
}

void TestEditConversion::sideSubtitleOnlyDuringItsCue()
{
    // A black clip, so any bright pixel is the drawn cue.
    const QString black = tmp("black.mp4");
    QVERIFY(
        run("ffmpeg", {"-v", "error",    "-y",      "-f",       "lavfi", "-i",      "color=black:s=320x240:r=25:d=2",
                       "-f", "lavfi",    "-i",      "sine=d=2", "-c:v",  "libx264", "-qp",
                       "0",  "-pix_fmt", "yuv420p", "-c:a",     "aac",   black}));
    const QString srt = tmp("cue.srt");
    QFile f(srt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("1\n00:00:00,500 --> 00:00:01,000\nHELLO WORLD\n\n");
    f.close();
    const QString withCue =
        convert(black, "subtitled.mp4", [&](void* c) { Config_SetSubtlFile(c, srt.toUtf8().constData()); });
    QVERIFY(!withCue.isEmpty());
    const QString none = convert(black, "nosub.mp4", [](void* c) { Config_SetSubtlIndex(c, -1); });
    QVERIFY(!none.isEmpty());
    // Gives the first and last row holding a bright pixel, or the height and -1 if there is none,
    // so a second value of -1 means nothing was drawn. Looking at red alone is enough, since the
    // clip itself is black.
    auto brightRows = [](const Picture& p) {
        int top = p.height, bottom = -1;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (uchar(p.rgb[(y * p.width + x) * 3]) > 200) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return qMakePair(top, bottom);
    };
    const Picture shown = frameAt(withCue, 0.75);
    // The QImage uses the bytes of shown without copying them, so shown has to live until save
    // returns. The row length is passed because QImage would otherwise expect rows aligned to 4
    // bytes.
    if (qEnvironmentVariableIsSet("JX_KEEP_FRAMES"))
        QImage(reinterpret_cast<const uchar*>(shown.rgb.constData()), shown.width, shown.height, shown.width * 3,
               QImage::Format_RGB888)
            .save(qEnvironmentVariable("JX_KEEP_FRAMES") + "/subtitle.png");
    const auto during = brightRows(shown);
    QVERIFY2(during.second >= 0, "the cue is drawn during its time");
    QVERIFY2(during.first > 240 / 2, "at the bottom by default");
    QCOMPARE(brightRows(frameAt(withCue, 0.2)).second, -1);
    QCOMPARE(brightRows(frameAt(withCue, 1.5)).second, -1);
    QCOMPARE(brightRows(frameAt(none, 0.75)).second, -1);

    // Alignment 16 moves it to the top.
    const QString top = convert(black, "subtop.mp4", [&](void* c) {
        Config_SetSubtlFile(c, srt.toUtf8().constData());
        Config_SetSubtlTextAlign(c, 16);
    });
    QVERIFY(!top.isEmpty());
    const auto atTop = brightRows(frameAt(top, 0.75));
    QVERIFY(atTop.second >= 0 && atTop.second < 240 / 2);

    // A delay of one second shows the cue one second later.
    const QString late = convert(black, "sublate.mp4", [&](void* c) {
        Config_SetSubtlFile(c, srt.toUtf8().constData());
        // The delay is in microseconds. The cue moves from 0.5-1.0 s to 1.5-2.0 s, so 0.75 s must
        // now be dark and 1.75 s lit, still within the 2 s clip.
        Config_SetSubtlDelay(c, 1000000);
    });
    QVERIFY(!late.isEmpty());
    QCOMPARE(brightRows(frameAt(late, 0.75)).second, -1);
    QVERIFY(brightRows(frameAt(late, 1.75)).second >= 0);
}

void TestEditConversion::embeddedSubtitleBurnedIn()
{
    const QString src = MediaProbe::fixture("multi.mkv");
    // Both conversions cover the first 3 s of the same source and differ only in the subtitle
    // index, 0 for the first track and -1 for none. Differences between them thus come from the
    // subtitle, apart from encoding noise.
    const QString with = convert(
        src, "embedded.mp4", [](void* c) { Config_SetSubtlIndex(c, 0); }, 3000000);
    const QString without = convert(
        src, "noembedded.mp4", [](void* c) { Config_SetSubtlIndex(c, -1); }, 3000000);
    QVERIFY(!with.isEmpty() && !without.isEmpty());
    // Where the two differ: only in the lower part, and only during the cue (0.5 to 2.5 s).
    auto differing = [&](double t) {
        const Picture a = frameAt(with, t), b = frameAt(without, t);
        int top = 0, bottom = 0;
        for (int i = 0; i + 2 < a.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
            const int d =
                std::abs(uchar(a.rgb[i]) - uchar(b.rgb[i])) + std::abs(uchar(a.rgb[i + 1]) - uchar(b.rgb[i + 1]));
            // A pixel counts when its red and green together differ by more than 120, which leaves
            // out small encoding differences. i / 3 is the pixel number and dividing it by the
            // width gives its row. Rows in the upper two thirds go to top, the others to bottom.
            if (d > 120)
                ++((i / 3) / a.width < a.height * 2 / 3 ? top : bottom);
        }
        return qMakePair(top, bottom);
    };
    const auto during = differing(1.5);
    QVERIFY2(during.second > 100, qPrintable(QString::number(during.second)));
    QVERIFY2(during.first < 20, qPrintable(QString::number(during.first)));
    QVERIFY(differing(0.2).second < 20);
}

void TestEditConversion::bitmapSubtitleDrawnInPlace()
{
    const QString black = tmp("black240.mp4");
    QVERIFY(
        run("ffmpeg", {"-v", "error",    "-y",      "-f",       "lavfi", "-i",      "color=black:s=320x240:r=25:d=2",
                       "-f", "lavfi",    "-i",      "sine=d=2", "-c:v",  "libx264", "-qp",
                       "0",  "-pix_fmt", "yuv420p", "-c:a",     "aac",   black}));
    const QString subs = tmp("bitmap.mks");
    QVERIFY(makeBitmapSubtitle(subs));
    const QString out =
        convert(black, "bitmap.mp4", [&](void* c) { Config_SetSubtlFile(c, subs.toUtf8().constData()); });
    QVERIFY(!out.isEmpty());
    const Picture during = frameAt(out, 0.75);
    // The box covers columns 110 to 209 and rows 180 to 219. The clip has the same size as the
    // subtitle's canvas, so these numbers apply unscaled: 160, 200 is inside, 100, 200 lies to the
    // left and 160, 170 above.
    QVERIFY2(during.at(160.0 / 320, 200.0 / 240).red() > 200, "inside the box");
    QVERIFY2(during.at(100.0 / 320, 200.0 / 240).red() < 40, "left of the box");
    QVERIFY2(during.at(160.0 / 320, 170.0 / 240).red() < 40, "above the box");
    // The box is shown from 0.5 to 1.0 s, so one sample lies before it and one after.
    QVERIFY(frameAt(out, 0.25).at(0.5, 200.0 / 240).red() < 40);
    QVERIFY(frameAt(out, 1.5).at(0.5, 200.0 / 240).red() < 40);
}

void TestEditConversion::closedCaptionsBurnedIn()
{
    const QString src = tmp("captioned.mp4");
    QVERIFY(makeCaptioned(src));
    if (qEnvironmentVariableIsSet("JX_KEEP_FRAMES"))
        QFile::copy(src, qEnvironmentVariable("JX_KEEP_FRAMES") + "/captioned.mp4");
    const QString with = convert(src, "cc.mp4", [](void* c) { Config_EnableClosedCaption(c, 1); });
    const QString without = convert(src, "nocc.mp4", nullptr);
    QVERIFY(!with.isEmpty() && !without.isEmpty());
    auto bright = [](const Picture& p) {
        int n = 0;
        for (int i = 0; i < p.rgb.size(); i += 3)
            n += uchar(p.rgb[i]) > 150;
        return n;
    };
    // The times follow makeCaptioned: 0.1 s is before the first caption pair, 0.8 s lies between
    // the last letter at 0.36 s and the erase command at 1.2 s, and 1.6 s is after it. Without the
    // setting the captions must not appear at all.
    QCOMPARE(bright(frameAt(with, 0.1)), 0);
    QVERIFY2(bright(frameAt(with, 0.8)) > 20, "the caption is drawn while on screen");
    QCOMPARE(bright(frameAt(with, 1.6)), 0);
    QCOMPARE(bright(frameAt(without, 0.8)), 0);
}

void TestEditConversion::overlaysDrawnIntoTheOutput()
{
    const QString png = tmp("mark.png");
    QImage mark(32, 32, QImage::Format_ARGB32);
    mark.fill(Qt::yellow);
    QVERIFY(mark.save(png));
    const QString out = convert(quad_, "overlays.mp4", [&](void* c) {
        Config_SetVideoWatermarkMaxCount(c, 3);
        // Selects the slot that the watermark setters after it act on, so the order of these calls
        // matters. Slot 0 gets the text and slot 2 the image, while slot 1 stays empty and must
        // not get in the way.
        Config_SetWatermarkIndex(c, 0);
        Config_SetWatermarkText(c, "Sample");
        Config_SetWatermarkTextPosition(c, 0.05, 0.05);
        Config_SetWatermarkTextSize(c, 40);
        Config_SetWatermarkTextColor(c, 0xFFFFFF00);
        Config_SetWatermarkIndex(c, 2);
        Config_SetWatermarkImageFile(c, png.toUtf8().constData());
        // Position and size are fractions of the frame: the image covers 0.75 to 0.95 each way,
        // pixels 240 to 304 across and 180 to 228 down. So 0.85 is its centre and 0.7 is just
        // outside.
        Config_SetWatermarkImagePosition(c, 0.75, 0.75);
        Config_SetWatermarkImageSize(c, 0.2, 0.2);
    });
    QVERIFY(!out.isEmpty());
    const Picture pic = frameAt(out, 1.0);
    QImage(reinterpret_cast<const uchar*>(pic.rgb.constData()), pic.width, pic.height, pic.width * 3,
           QImage::Format_RGB888)
        .save(tmp("overlays.png"));
    if (qEnvironmentVariableIsSet("JX_KEEP_FRAMES"))
        QFile::copy(tmp("overlays.png"), qEnvironmentVariable("JX_KEEP_FRAMES") + "/overlays.png");
    QVERIFY2(near(pic.at(0.85, 0.85), QColor(Qt::yellow)), qPrintable(pic.at(0.85, 0.85).name()));
    QVERIFY2(near(pic.at(0.7, 0.7), QColor(Qt::white)), "the picture outside the image is kept");
    // Yellow text on the red quadrant: some pixels near its top-left turn yellow.
    int yellow = 0;
    // The scan starts at pixel 16, 12, which is the text position of 0.05 in 320x240, and stays
    // within the red quadrant. Red differs from yellow by 255 in green, far over the tolerance of
    // 60, so bare background is not counted.
    for (int y = 12; y < 60; ++y)
        for (int x = 16; x < 150; ++x)
            yellow += near(pic.at(double(x) / pic.width, double(y) / pic.height), QColor(Qt::yellow), 60);
    QVERIFY2(yellow > 100, qPrintable(QString::number(yellow)));
}

void TestEditConversion::volumeDoubledIsSixDecibels()
{
    const QString plain = convert(quad_, "vol100.mp4", nullptr);
    const QString loud = convert(quad_, "vol200.mp4", [](void* c) { Config_SetAudioVolume(c, 200); });
    QVERIFY(!plain.isEmpty() && !loud.isEmpty());
    // Twice the amplitude is 20 * log10(2) = 6.02 dB. ffmpeg's sine source has an amplitude of
    // 1/8, so there is room to double it without clipping, which would make the gain smaller.
    const double a = meanVolume(plain), b = meanVolume(loud);
    QVERIFY2(std::abs(b - a - 6.0) < 1.0, qPrintable(QString("%1 -> %2 dB").arg(a).arg(b)));
    // Music that cannot be read is left out; the volume still applies.
    const QString noMusic = convert(quad_, "vol200nomusic.mp4", [](void* c) {
        Config_SetAudioVolume(c, 200);
        Config_SetAudioBackgroundFile(c, tmp("absent.mp3").toUtf8().constData());
    });
    QVERIFY(!noMusic.isEmpty());
    // Compared with the loud output, not the plain one, so it shows that the doubling survives the
    // absent music. The next check shows that the length does too.
    QVERIFY(std::abs(meanVolume(noMusic) - b) < 0.5);
    QVERIFY(std::abs(streamDuration(noMusic, "audio") - streamDuration(loud, "audio")) < 0.05);
}

void TestEditConversion::rateHalvesTheLength()
{
    // At a rate of 200 percent the 2 s source lasts 1 s. This conversion is the only one in the
    // test, so gTotalUs holds its total.
    const QString fast = convert(quad_, "rate200.mp4", [](void* c) { Config_SetAudioRate(c, 200); });
    QVERIFY(!fast.isEmpty());
    // The total the engine shows is the output's length as well.
    QVERIFY2(gTotalUs > 950000 && gTotalUs < 1050000, qPrintable(QString::number(gTotalUs)));
    QVERIFY2(std::abs(streamDuration(fast, "video") - 1.0) < 0.15,
             qPrintable(QString::number(streamDuration(fast, "video"))));
    QVERIFY2(std::abs(streamDuration(fast, "audio") - 1.0) < 0.15,
             qPrintable(QString::number(streamDuration(fast, "audio"))));
}

void TestEditConversion::equaliserBandRaisesItsTone()
{
    const QString plain = convert(quad_, "eq0.mp4", nullptr);
    // Two parallel arrays, frequencies in Hz and gains in dB, passed with their length of 1. The
    // band sits on the 440 Hz tone of quad_. Both arrays are used only while convert runs setup,
    // so local ones are enough.
    const double f[] = {440.0}, g[] = {12.0};
    const QString boosted = convert(quad_, "eq440.mp4", [&](void* c) { Config_SetAudioEqualize(c, f, g, 1); });
    QVERIFY(!plain.isEmpty() && !boosted.isEmpty());
    const double a = meanVolume(plain), b = meanVolume(boosted);
    // A gain of 12 dB multiplies the amplitude by about 4, from 1/8 to 1/2, still below clipping.
    // Asking for 9 dB leaves some room for the shape of the band.
    QVERIFY2(b > a + 9, qPrintable(QString("%1 -> %2 dB").arg(a).arg(b)));
}

void TestEditConversion::backgroundMusicWithinShowTime_data()
{
    QTest::addColumn<int>("loop");
    QTest::addColumn<bool>("heardLate");
    QTest::newRow("loop on") << 1 << true;
    QTest::newRow("loop off") << 0 << false;
}

void TestEditConversion::backgroundMusicWithinShowTime()
{
    QFETCH(int, loop);
    QFETCH(bool, heardLate);
    // A silent source, 4 s, and 0.5 s of music.
    const QString silent = tmp("silent.mp4");
    // The source and the music are made by the first row and reused by the second, as both rows
    // run in the same directory.
    if (!QFile::exists(silent))
        QVERIFY(run("ffmpeg",
                    {"-v", "error", "-y", "-f", "lavfi", "-i", "color=black:s=160x120:r=25:d=4", "-f", "lavfi", "-i",
                     "anullsrc=r=44100:cl=stereo", "-t", "4", "-c:v", "libx264", "-c:a", "aac", silent}));
    const QString music = tmp("music.wav");
    if (!QFile::exists(music))
        QVERIFY(run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=f=1000:r=44100:d=0.5", music}));
    const QString out = convert(silent, QString("music%1.mp4").arg(loop), [&](void* c) {
        Config_SetAudioBackgroundIndex(c, 0);
        Config_SetAudioBackgroundFile(c, music.toUtf8().constData());
        Config_SetAudioBackgroundLoop(c, loop);
        Config_SetAudioBackgroundVolume(c, 100);
        Config_SetAudioBackgroundWeight(c, 50);
        // The show time is given as start and end in microseconds, here 1 to 3 s. The music lasts
        // 0.5 s, so without a loop it is over at 1.5 s, and with the loop it repeats until 3 s.
        Config_SetAudioBackgroundShowTime(c, 1000000, 3000000);
    });
    QVERIFY(!out.isEmpty());
    // Each window keeps clear of the switching points: 0.1-0.8 s before the start, 1.1-1.4 s
    // within the first pass, 2.1-2.8 s where only the loop can be heard, and 3.2-3.8 s after the
    // end.
    QVERIFY2(meanVolume(out, 0.1, 0.7) < -60, "silent before the show time");
    QVERIFY2(meanVolume(out, 1.1, 0.3) > -30, "heard at the show start");
    QCOMPARE(meanVolume(out, 2.1, 0.7) > -30, heardLate);
    QVERIFY2(meanVolume(out, 3.2, 0.6) < -60, "silent after the show end");
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header. It has to come after the class definition.
QTEST_MAIN(TestEditConversion)
#include "test_EditConversion.moc"
