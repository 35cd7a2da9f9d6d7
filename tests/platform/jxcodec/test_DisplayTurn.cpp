// Sources with a display matrix (quad320.mp4 turned 0, 90, 180 and 270
// degrees): what the library reports, shows and writes is upright, the
// way ffmpeg's own decode shows it.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/MediaProbe.h"
#include "tests/platform/jxcodec/PlayerFixture.h"

#include <cmath>
#include <cstring>
#include <mutex>

namespace {
constexpr unsigned kH264 = 28, kAac = 0x15002;

// Turn 0 is the untagged quad320.mp4 itself. Another value names its rot file, so 90 gives
// rot90.mp4.
QString source(int turn)
{
    return MediaProbe::fixture(turn ? QString("rot%1.mp4").arg(turn) : QString("quad320.mp4"));
}

// The first picture of a file as ffmpeg decodes it (display matrix applied),
// after the extra filter when given.
QImage ffmpegPicture(const QString& path, const QString& filter = {}, double at = 0)
{
    // With -ss ahead of -i the seek applies to the input, so the one frame taken is the picture at
    // that many seconds.
    QStringList args{"-ss", QString::number(at), "-i", path};
    if (!filter.isEmpty())
        args << "-vf" << filter;
    args << "-frames:v"
         << "1"
         << "-f"
         << "image2pipe"
         << "-c:v"
         << "png"
         << "-";
    QByteArray png;
    // A failed run yields a null image of size 0 x 0, which then shows up as a size mismatch in
    // differs() or as 0 dB in psnr().
    if (!TestMedia::ffmpeg(args, &png))
        return {};
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB888);
}

// The colour at the centre of each quadrant.
QVector<QColor> quadrants(const QImage& image)
{
    // The order is top left, top right, bottom left, bottom right. In a 320x240 picture the points
    // are (80,60), (240,60), (80,180) and (240,180), far from the quadrant borders where
    // compression and chroma subsampling blend colours.
    QVector<QColor> out;
    for (double fy : {0.25, 0.75})
        for (double fx : {0.25, 0.75})
            out << QColor(image.pixel(int(fx * image.width()), int(fy * image.height())));
    return out;
}

bool near(const QColor& a, const QColor& b)
{
    // Each channel may be off by up to 40 of 255, which leaves room for lossy coding and for
    // different YUV to RGB conversions.
    return std::abs(a.red() - b.red()) <= 40 && std::abs(a.green() - b.green()) <= 40 &&
        std::abs(a.blue() - b.blue()) <= 40;
}

// Same size and the same colour in every quadrant; the difference in words.
QString differs(const QImage& got, const QImage& want)
{
    // Sizes are compared first, so a picture that missed a quarter turn is reported as 320x240
    // against 240x320. An empty string means that the pictures match.
    if (got.size() != want.size())
        return QString("size %1x%2, want %3x%4")
            .arg(got.width())
            .arg(got.height())
            .arg(want.width())
            .arg(want.height());
    const QVector<QColor> g = quadrants(got), w = quadrants(want);
    for (int i = 0; i < 4; ++i)
        if (!near(g[i], w[i]))
            return QString("quadrant %1 is %2, want %3").arg(i).arg(g[i].name(), w[i].name());
    return {};
}

// PSNR of two pictures of one size over their RGB samples.
double psnr(const QImage& a, const QImage& b)
{
    // Zero is below any useful threshold, so a missing picture or a wrong size fails the caller's
    // check instead of being read out of bounds.
    if (a.size() != b.size() || a.isNull())
        return 0;
    // Both images must be Format_RGB888, as ffmpegPicture() returns them: the loop reads three
    // bytes per pixel and stops before any padding at the end of a scan line.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            sum += double(p[x] - q[x]) * (p[x] - q[x]);
    }
    const double mse = sum / (double(a.width()) * a.height() * 3);
    // Identical pictures have no error to divide by, so they get 99 instead of infinity.
    return mse <= 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// A player frame (YUV 4:2:0 in studio range, or B, G, R, A) as an image.
QImage frameImage(void* frame)
{
    const int w = int(Frame_GetVideoWidth(frame)), h = int(Frame_GetVideoHeight(frame));
    QImage out(w, h, QImage::Format_RGB888);
    // Format 30 is read as one plane of four-byte pixels with blue first, and any other format as
    // three planes. Rows are reached through the stride, which may be larger than the visible
    // width.
    if (Frame_GetVideoFormat(frame) == 30) {
        const uchar* d = Frame_GetVideoData(frame, 0);
        const int stride = int(Frame_GetVideoStride(frame, 0));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uchar* p = d + y * stride + x * 4;
                out.setPixel(x, y, qRgb(p[2], p[1], p[0]));
            }
        return out;
    }
    const uchar *Y = Frame_GetVideoData(frame, 0), *U = Frame_GetVideoData(frame, 1), *V = Frame_GetVideoData(frame, 2);
    const int sy = int(Frame_GetVideoStride(frame, 0)), su = int(Frame_GetVideoStride(frame, 1)),
              sv = int(Frame_GetVideoStride(frame, 2));
    // qRgb() keeps only the low eight bits of each channel, so a result such as 260 would wrap to
    // 4 without this limit.
    auto clamp = [](double v) { return int(std::max(0.0, std::min(255.0, v))); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Luma 16 to 235 is stretched to the full range: Y = 235 with neutral chroma gives
            // 1.164 * 219, about 254.9, stored as 254. One chroma sample serves a 2x2 block, hence
            // the halved coordinates.
            const double l = 1.164 * (Y[y * sy + x] - 16), u = U[(y / 2) * su + x / 2] - 128.0,
                         v = V[(y / 2) * sv + x / 2] - 128.0;
            out.setPixel(x, y, qRgb(clamp(l + 1.596 * v), clamp(l - 0.392 * u - 0.813 * v), clamp(l + 2.017 * u)));
        }
    return out;
}

// Keeps the last frame a callback was handed, as an image.
struct LastFrame
{
    // Guards image and count, so the test can poll them while a callback is storing a frame from
    // another thread.
    std::mutex mutex;
    QImage image;
    int count = 0;
    static unsigned callback(void* frame, void* user)
    {
        auto* self = static_cast<LastFrame*>(user);
        // The pixels are copied out of the frame during the callback and before the lock is taken.
        // Nothing kept here refers to the frame afterwards, and a waiting reader is held up only
        // for the assignment.
        const QImage image = frameImage(frame);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->image = image;
        ++self->count;
        return 1;
    }
    // Hands out a copy and leaves the stored image in place. A later callback replaces the member
    // without changing what the caller already holds.
    QImage take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return image;
    }
    int seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return count;
    }
};

// The caller owns the returned handle and must see it released once: convert() does that itself,
// while the merge test calls Config_Release().
void* encodeSettings()
{
    void* c = Config_Create();
    Config_EnableVideo(c, 1);
    Config_EnableAudio(c, 1);
    Config_SetVideoCodec(c, kH264);
    Config_SetAudioCodec(c, kAac);
    Config_SetAudioChannels(c, 2);
    Config_SetAudioSampleRate(c, 44100);
    Config_SetVideoValue10(c, 90);
    Config_SetAudioValue19(c, 50);
    return c;
}

// Converts src to dst with settings (released here); true when it ended normally.
bool convert(bool lossless, const QString& src, const QString& dst, const char* format, void* settings)
{
    void* conv = lossless ? Converter_CreateEx(0xFFFFFFFF) : Converter_Create(0xFFFFFFFF);
    bool ok = Converter_Open(conv, src.toUtf8().constData(), dst.toUtf8().constData(), format, settings) == 1;
    // The settings are released whether or not the open succeeded, so a caller must not touch the
    // handle after convert() and needs a new one for the next conversion.
    Config_Release(settings);
    // The chain stops at the first failure, but the stop, close and release below still run.
    // Waiting for the end is not enough: Converter_GetValueA() must also report 1.
    ok = ok && Converter_SetTimeRange(conv, 0, 0) && Converter_Start(conv) && MediaProbe::waitConverter(conv) &&
        Converter_GetValueA(conv) == 1;
    Converter_Stop(conv);
    Converter_Close(conv);
    Converter_Release(conv);
    return ok;
}

// The first track header's matrix with its first column negated: the
// turn followed by a flip, which FFmpeg 5.1's writer cannot set.
bool flipMatrix(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    const int at = bytes.indexOf("tkhd");
    // Only a version 0 header is accepted, because version 1 stores times and duration in 64 bits
    // and its matrix lies further on.
    if (at < 0 || bytes.at(at + 4) != 0)
        return false;
    // version/flags, times, id, reserved, duration, reserved, layer, group, volume, reserved
    const int matrix = at + 4 + 40;
    // The matrix is stored row by row with three values each, so 0 and 3 head the first two rows.
    // They are big-endian 16.16 numbers: 1.0 is 0x00010000 and becomes 0xFFFF0000.
    for (int i : {0, 3}) {
        const int o = matrix + 4 * i;
        qint32 v = qint32((quint32(uchar(bytes[o])) << 24) | (quint32(uchar(bytes[o + 1])) << 16) |
                          (quint32(uchar(bytes[o + 2])) << 8) | quint32(uchar(bytes[o + 3])));
        const quint32 n = quint32(-v);
        for (int k = 0; k < 4; ++k)
            bytes[o + k] = char(n >> (24 - 8 * k));
    }
    // The file is overwritten in place at the same length, so the box sizes and sample offsets in
    // it stay valid.
    return f.seek(0) && f.write(bytes) == bytes.size();
}

// Display aspect of a stream as ffprobe reads it: width x SAR / height.
double displayAspect(const QJsonObject& v)
{
    const QStringList sar = v.value("sample_aspect_ratio").toString().split(':');
    // A missing or zero ratio counts as square pixels. As an example, 480x854 with a ratio of
    // 427:320 is displayed at 480 * 1.334375 / 854 = 0.75.
    double ratio = 1;
    if (sar.size() == 2 && sar[0].toInt() > 0 && sar[1].toInt() > 0)
        ratio = sar[0].toDouble() / sar[1].toDouble();
    return v.value("width").toDouble() * ratio / v.value("height").toDouble();
}

// A file without a video stream also gives an empty array, so a test that expects no matrix has to
// check the size or the picture as well.
QJsonArray sideData(const QString& path)
{
    return MediaProbe::streamsOf(path, "video").at(0).toObject().value("side_data_list").toArray();
}
} // namespace

class TestDisplayTurn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls the slot with the _data suffix first and then runs the test once per row, so
    // these four tests share the same turns.
    void information_data() { turns(); }
    void information();
    void thumbnails_data() { turns(); }
    void thumbnails();
    void player_data() { turns(); }
    void player();
    void conversion_data() { turns(); }
    void conversion();
    void unturnedConversionIsUnchanged();
    void editsWorkOnTheUprightPicture();
    void losslessRemuxKeepsTheMatrix();
    void mergesOfDifferentTurns();
    void profileSizesKeepTheShownShape_data();
    void profileSizesKeepTheShownShape();

private:
    static void turns();
    QString out(const QString& name) const { return dir_.path() + "/" + name; }
    // The directory lives as long as the test object, which lets rows reuse a source that an
    // earlier row built. It is removed with its contents at the end.
    QTemporaryDir dir_;
};

void TestDisplayTurn::turns()
{
    QTest::addColumn<int>("turn");
    for (int t : {0, 90, 180, 270})
        QTest::addRow("%d", t) << t;
}

void TestDisplayTurn::initTestCase()
{
    Global_Init(1, 0);
    QVERIFY(dir_.isValid());
    // Every source and its reference picture is checked up front. A missing fixture or a failing
    // ffmpeg stops the run here instead of looking like a wrong turn later.
    for (int t : {0, 90, 180, 270}) {
        QVERIFY2(QFile::exists(source(t)), qPrintable(source(t)));
        QVERIFY(!ffmpegPicture(source(t)).isNull());
    }
}

void TestDisplayTurn::information()
{
    QFETCH(int, turn);
    // Nonzero for 90 and 270, the turns that swap width and height.
    const bool side = turn % 180;
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, source(turn).toUtf8().constData()), 1);
    QCOMPARE(Info_GetVideoWidth(info), side ? 240u : 320u);
    QCOMPARE(Info_GetVideoHeight(info), side ? 320u : 240u);
    // The ratio is expected in lowest terms and upright: 240x320 is 3:4.
    QCOMPARE(Info_GetVideoAspectRatioX(info), side ? 3u : 4u);
    QCOMPARE(Info_GetVideoAspectRatioY(info), side ? 4u : 3u);
    Info_Close(info);
    Info_Release(info);
}

void TestDisplayTurn::thumbnails()
{
    QFETCH(int, turn);
    const QImage want = ffmpegPicture(source(turn));
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, source(turn).toUtf8().constData()), 1);
    for (unsigned encoded : {0u, 1u}) {
        unsigned char* image = Info_GetVideoImage(info, 0, encoded, 0, 0, 0);
        QVERIFY(image);
        uint32_t length = Image_GetSize(image);
        // The unencoded form is a BMP file, which carries its own length in the four bytes at
        // offset 2. That offset is not aligned for a 32-bit read, hence the memcpy.
        if (!encoded)
            std::memcpy(&length, image + 2, 4);
        const QImage got = QImage::fromData(image, int(length)).convertToFormat(QImage::Format_RGB888);
        // The decoded image has its own pixels, so the library's buffer can go back before the
        // check, which leaves the function when it fails.
        Info_FreeVideoImage(info, image);
        const QString d = differs(got, want);
        QVERIFY2(d.isEmpty(), qPrintable(QString("form %1: %2").arg(encoded).arg(d)));
    }
    Info_Close(info);
    Info_Release(info);
}

void TestDisplayTurn::player()
{
    QFETCH(int, turn);
    const bool side = turn % 180;
    const QImage want = ffmpegPicture(source(turn));
    void* p = Player_Create(0xFFFFFFFF);
    QCOMPARE(Player_OpenEx(p, source(turn).toUtf8().constData(), 0, 0, 0, 0), 1);
    PlayerGuard guard(p);
    QCOMPARE(Player_GetVideoWidth(p), side ? 240u : 320u);
    QCOMPARE(Player_GetVideoHeight(p), side ? 320u : 240u);
    // Two receivers keep the paths apart, so a turn that is missing or applied twice in just one
    // of them is reported by name.
    LastFrame processed, original;
    Player_SetVideoFrameHandle(p, &LastFrame::callback, &processed);
    Player_SetOriginalVideoFrameHandle(p, &LastFrame::callback, &original);
    // An edit that changes nothing visible still takes the processed path.
    Player_SetVideoYOffset(p, 1);
    Player_ShowVideoFrame(p);
    // Frames arrive asynchronously, so both receivers are polled for up to three seconds before
    // their images are compared.
    QTRY_VERIFY_WITH_TIMEOUT(processed.seen() >= 1 && original.seen() >= 1, 3000);
    QString d = differs(original.take(), want);
    QVERIFY2(d.isEmpty(), qPrintable("original: " + d));
    d = differs(processed.take(), want);
    QVERIFY2(d.isEmpty(), qPrintable("processed: " + d));
    unsigned char* image = Player_CaptureVideoImage(p, 0, 0, 0);
    QVERIFY(image);
    uint32_t length;
    std::memcpy(&length, image + 2, 4);
    d = differs(QImage::fromData(image, int(length), "BMP").convertToFormat(QImage::Format_RGB888), want);
    Player_FreeVideoImage(p, image);
    QVERIFY2(d.isEmpty(), qPrintable("capture: " + d));
    // The player holds the addresses of the two local receivers, so it is told to drop them before
    // they go out of scope.
    Player_SetVideoFrameHandle(p, nullptr, nullptr);
    Player_SetOriginalVideoFrameHandle(p, nullptr, nullptr);
}

void TestDisplayTurn::conversion()
{
    QFETCH(int, turn);
    const bool side = turn % 180;
    const QString dst = out(QString("conv%1.mp4").arg(turn));
    QVERIFY(convert(false, source(turn), dst, "mp4", encodeSettings()));
    const QJsonObject v = MediaProbe::streamsOf(dst, "video").at(0).toObject();
    QCOMPARE(v.value("width").toInt(), side ? 240 : 320);
    QCOMPARE(v.value("height").toInt(), side ? 320 : 240);
    // A matrix left on pictures that are already upright would make a player turn them a second
    // time.
    QVERIFY2(sideData(dst).isEmpty(), "a re-encode keeps no display matrix");
    // This covers every pixel, where differs() samples only four. 35 dB allows a mean squared
    // error of about 20.6, or roughly 4.5 levels per sample.
    const double db = psnr(ffmpegPicture(dst), ffmpegPicture(source(turn)));
    QVERIFY2(db >= 35, qPrintable(QString::number(db)));
}

// A source without a matrix converts to the very pictures it gave before
// turns were applied: the checksums were recorded with that library.
void TestDisplayTurn::unturnedConversionIsUnchanged()
{
    // Header lines starting with # and blank lines are dropped and runs of spaces collapsed, so
    // only the frame records are compared.
    const auto frames = [](const QByteArray& text) {
        QStringList lines;
        for (const QByteArray& line : text.split('\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith('#'))
                lines << QString::fromLatin1(line.simplified());
        return lines;
    };
    QFile recorded(qEnvironmentVariable("JX_SOURCE_DIR") + "/tests/platform/jxcodec/quad320-conversion.framemd5");
    QVERIFY2(recorded.open(QIODevice::ReadOnly), qPrintable(recorded.fileName()));
    const QStringList want = frames(recorded.readAll());
    // The fixed count catches a truncated or empty recording, which could otherwise match an
    // equally empty result.
    QCOMPARE(want.size(), 50);
    const QString dst = out("conv-unturned.mp4");
    QVERIFY(convert(false, source(0), dst, "mp4", encodeSettings()));
    QByteArray sums;
    // The checksums are taken over decoded frames, so container bytes may differ but a single
    // changed sample shows. Audio is left out by the map.
    QVERIFY(TestMedia::ffmpeg({"-i", dst, "-map", "0:v", "-f", "framemd5", "-"}, &sums));
    QCOMPARE(frames(sums), want);
}

void TestDisplayTurn::editsWorkOnTheUprightPicture()
{
    const QString src = source(90);
    // A rotate edit turns what the user sees, once.
    void* s = encodeSettings();
    Config_SetVideoRotate(s, 90);
    const QString turned = out("edit-rotate.mp4");
    QVERIFY(convert(false, src, turned, "mp4", s));
    // ffmpeg applies the matrix before the filter, so this is the upright 240x320 picture turned
    // clockwise once more, giving 320x240. An edit working on the stored picture would come out as
    // 240x320.
    const QImage want = ffmpegPicture(src, "transpose=1");
    QCOMPARE(want.size(), QSize(320, 240));
    QString d = differs(ffmpegPicture(turned), want);
    QVERIFY2(d.isEmpty(), qPrintable("rotate: " + d));
    QVERIFY(sideData(turned).isEmpty());
    // A crop keeps the left half of the upright picture.
    s = encodeSettings();
    // The crop is given as fractions, so 240x320 becomes 120x320.
    Config_SetVideoCrop(s, 0, 0, 0.5, 1);
    const QString cropped = out("edit-crop.mp4");
    QVERIFY(convert(false, src, cropped, "mp4", s));
    const QImage upright = ffmpegPicture(src);
    d = differs(ffmpegPicture(cropped), upright.copy(0, 0, upright.width() / 2, upright.height()));
    QVERIFY2(d.isEmpty(), qPrintable("crop: " + d));
}

void TestDisplayTurn::losslessRemuxKeepsTheMatrix()
{
    const QString src = source(90);
    // MOV: FFmpeg 5.1's Matroska writer stores no display matrix at all.
    const QString dst = out("remux.mov");
    QVERIFY(convert(true, src, dst, "mov", Config_Create()));
    const QJsonArray sd = sideData(dst);
    QVERIFY(!sd.isEmpty());
    // The sign depends on the direction in which the angle is counted, so only the size of the
    // turn is checked here.
    QCOMPARE(qAbs(sd.at(0).toObject().value("rotation").toInt()), 90);
    // Equal packet hashes show that the stream data was copied and not encoded again. The check
    // for an empty list keeps two failed reads from passing as equal.
    const QStringList a = MediaProbe::packetHashes(src), b = MediaProbe::packetHashes(dst);
    QVERIFY(!a.isEmpty());
    QCOMPARE(b, a);
}

void TestDisplayTurn::mergesOfDifferentTurns()
{
    const QByteArray first = source(0).toUtf8(), second = source(90).toUtf8();
    // Lossless: one matrix would play both, so the second is refused.
    {
        const QString dst = out("merge-copy.mp4");
        void* m = Merger_CreateEx(0xFFFFFFFF);
        void* s = Config_Create();
        QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", s), 1);
        QCOMPARE(Merger_Start(m), 1);
        QCOMPARE(Merger_AddTask(m, first.constData(), 0, 0, s), 1);
        // The first part has to be finished before the next is added, so the refusal below is
        // about the second file and not about a merger still at work.
        QVERIFY(MediaProbe::waitMerger(m));
        QCOMPARE(Merger_AddTask(m, second.constData(), 0, 0, s), 0);
        Config_Release(s);
        Merger_Stop(m);
        Merger_Close(m);
        Merger_Release(m);
    }
    // Encoding: both parts upright (the second fitted into the first's size).
    const QString dst = out("merge-encode.mp4");
    void* m = Merger_Create(0xFFFFFFFF);
    void* s = encodeSettings();
    QCOMPARE(Merger_Open(m, dst.toUtf8().constData(), "mp4", s), 1);
    Config_Release(s);
    QCOMPARE(Merger_Start(m), 1);
    for (const QByteArray& part : {first, second}) {
        void* t = Config_Create();
        QCOMPARE(Merger_AddTask(m, part.constData(), 0, 0, t), 1);
        Config_Release(t);
        QVERIFY(MediaProbe::waitMerger(m));
    }
    Merger_Stop(m);
    Merger_Close(m);
    Merger_Release(m);
    QVERIFY(sideData(dst).isEmpty());
    // 0.5 s has to fall inside the first part and 3.0 s inside the second. A fixture of another
    // length needs other times.
    const QImage one = ffmpegPicture(dst, {}, 0.5), two = ffmpegPicture(dst, {}, 3.0);
    QString d = differs(one, ffmpegPicture(source(0)));
    QVERIFY2(d.isEmpty(), qPrintable("first part: " + d));
    // scaled() stretches to 320x240, yet the check also holds for a picture fitted between side
    // bars: it would span columns 70 to 250, and the sampled columns 80 and 240 stay in the same
    // quadrants.
    d = differs(two, ffmpegPicture(source(90)).scaled(one.size()));
    QVERIFY2(d.isEmpty(), qPrintable("second part: " + d));
}

// A profile's fixed size is for the picture as displayed: a portrait
// source gets it turned and is never stretched; "Original" keeps its
// upright size in square pixels.
void TestDisplayTurn::profileSizesKeepTheShownShape_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size"); // the profile's; 0 x 0 "Original"
    QTest::addColumn<QSize>("want"); // the output's
    QTest::addColumn<double>("aspect");
    // Each pair is the profile's size and the expected output for a portrait source. At 720x1280 a
    // 3:4 picture needs pixels of 4:3, since 720 * 4 / 3 / 1280 = 0.75.
    const QList<QPair<QSize, QSize>> sizes{
        {{1280, 720}, {720, 1280}}, {{854, 480}, {480, 854}}, {{640, 360}, {360, 640}}, {{0, 0}, {240, 320}}};
    for (const QString& turn : {"90", "270", "90 flip", "270 flip"})
        for (const auto& size : sizes)
            QTest::addRow("%s at %dx%d", qPrintable(turn), size.first.width(), size.first.height())
                << turn << size.first << size.second << 3.0 / 4;
    // The turned 16:9 source nearly fills the profile with square pixels: 480 / 854 is 0.5621
    // against 0.5625.
    QTest::newRow("720p 90 at 854x480") << "hd 90" << QSize(854, 480) << QSize(480, 854) << 9.0 / 16;
    QTest::newRow("720p 90 at Original") << "hd 90" << QSize(0, 0) << QSize(720, 1280) << 9.0 / 16;
}

void TestDisplayTurn::profileSizesKeepTheShownShape()
{
    QFETCH(QString, source);
    QFETCH(QSize, size);
    QFETCH(QSize, want);
    QFETCH(double, aspect);
    QString src;
    if (source.startsWith("hd")) {
        src = out("hd90.mp4");
        // The first row that needs this source builds it in the temporary directory, and the next
        // one reuses it.
        if (!QFile::exists(src)) {
            // The matrix goes on in a copy: an encode does not write it.
            QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=1", "-c:v",
                                       "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", out("hd.mp4")}));
            QVERIFY(TestMedia::ffmpeg({"-i", out("hd.mp4"), "-c", "copy", "-metadata:s:v:0", "rotate=90", src}));
        }
    } else {
        const int turn = source.section(' ', 0, 0).toInt();
        // Flipped sources are copies in the temporary directory, so the matrix is never changed in
        // the fixture itself.
        src = source.endsWith("flip") ? out(QString("flip%1.mp4").arg(turn))
                                      : MediaProbe::fixture(QString("rot%1.mp4").arg(turn));
        // A plain turn names a fixture that initTestCase() has already found, so this block runs
        // only for the first use of each flipped copy.
        if (!QFile::exists(src)) {
            QVERIFY(QFile::copy(MediaProbe::fixture(QString("rot%1.mp4").arg(turn)), src));
            QVERIFY(flipMatrix(src));
        }
    }
    const QJsonObject in = MediaProbe::streamsOf(src, "video").at(0).toObject();
    QVERIFY(!in.isEmpty());
    const QString dst =
        out(QString("shape-%1-%2x%3.mp4").arg(QString(source).replace(' ', '-')).arg(size.width()).arg(size.height()));
    void* s = encodeSettings();
    Config_SetVideoValue10(s, 50);
    // For the 0 x 0 rows no size is set at all, which is how "Original" is expressed here.
    if (size.width())
        Config_SetVideoSize(s, unsigned(size.width()), unsigned(size.height()));
    QVERIFY(convert(false, src, dst, "mp4", s));
    const QJsonObject v = MediaProbe::streamsOf(dst, "video").at(0).toObject();
    QCOMPARE(QSize(v.value("width").toInt(), v.value("height").toInt()), want);
    const double got = displayAspect(v);
    // One percent absorbs the rounding of sizes like 854. A 3:4 picture stretched to 9:16 with
    // square pixels would be 25 percent off.
    QVERIFY2(std::abs(got / aspect - 1) <= 0.01,
             qPrintable(QString("display aspect %1 (SAR %2), want %3")
                            .arg(got)
                            .arg(v.value("sample_aspect_ratio").toString())
                            .arg(aspect)));
}

QTEST_GUILESS_MAIN(TestDisplayTurn)
#include "test_DisplayTurn.moc"
