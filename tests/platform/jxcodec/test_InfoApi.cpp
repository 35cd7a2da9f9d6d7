/*
 * Opens media through the Info_ functions and compares the answers with what ffprobe and ffmpeg
 * say about the same file. A test creates a handle, opens a source on it, selects a program or a
 * stream, reads values of that selection and releases the handle. Shared fixtures come from the
 * folder in JX_FIXTURES; special cases are generated with ffmpeg or written into temporary
 * folders. Settings made through the Global_ functions hold for the whole process, so a test that
 * changes them has to put them back for those that follow.
 */
#include <QtTest>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/jxcodec/libJXCodec.h"

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Media information through the C interface, checked against ffprobe and
// ffmpeg on the shared fixtures.
class TestInfoApi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void durationsMatchFfprobe_data();
    void durationsMatchFfprobe();
    void streamsMatchFfprobe_data();
    void streamsMatchFfprobe();
    void multiTrackFile();
    void programsOfTransportStream();
    void songTagsAndCover();
    void coverOpensAsStream();
    void metadataValuesStayApart();
    void brandOfContainer_data();
    void brandOfContainer();
    void stringsOutliveClose();
    void mergeValuesTellCopyCompatibility();

    void bmpThumbnail_data();
    void bmpThumbnail();
    void anamorphicPicture();
    void thumbnailIsTheFrameAsked_data();
    void thumbnailIsTheFrameAsked();

    void badSources_data();
    void badSources();
    void truncatedTransportStream();
    void pathsAreLocalFiles_data();
    void pathsAreLocalFiles();
    void nestedOpensStayLocal();
    void fifoOpenOutlivesTheBreak();
    void fifoOpenEndsOnTimeout();

    void sideSubtitleFile();
    void closedCaptionsAbsent();
    void closedCaptionsListed();
    void filesAreNoDiscs();

private:
    // Absolute names pass through unchanged, so a data row can name a shared fixture or a file in
    // m_made in the same column.
    static QString fixture(const QString& name)
    {
        return name.startsWith('/') ? name : qEnvironmentVariable("JX_FIXTURES") + "/" + name;
    }
    // A member, so the folder lasts as long as the test object; a folder local to initTestCase
    // would be gone before the tests read from it.
    QTemporaryDir m_made; // media the tests make themselves
    static QJsonObject ffprobe(const QString& path);
    static QImage ffmpegFrame(const QString& path, double seconds, QTemporaryDir& dir);
    static QImage bmpOf(const unsigned char* image);
    static QImage thumbnail(void* info, quint64 time);
    static QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }
    static double meanDifference(const QImage& a, const QImage& b);
};

void TestInfoApi::initTestCase()
{
    // The second number is a time limit in seconds for opening: fifoOpenEndsOnTimeout sets it to 1
    // and sees an open end after about a second.
    static const int pair[2] = {0, 30};
    QCOMPARE(Global_Init(1, 1), 1);
    QTemporaryDir tmp;
    QCOMPARE(Global_SetPath(tmp.path().toUtf8().constData()), 1);
    QCOMPARE(Global_SetPath("/no/such/folder"), 0);
    QCOMPARE(Global_SetIntPair(pair, 2), 1);

    // A raw H.264 stream: no container, no timestamps, no index.
    QProcess ff;
    // Two seconds at 25 pictures a second are 50 pictures. With a key frame interval of 250 no
    // regular key frame falls among them, so a later picture has to be reached by decoding from
    // far before it.
    ff.start("ffmpeg",
             {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=2", "-c:v", "libx264",
              "-g", "250", "-f", "h264", m_made.filePath("raw.h264")});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
}

// Results are kept by path for the whole run, since the duration and the stream tests ask about
// the same files. A failed run gives an empty object and is not kept; callers check isEmpty()
// before they compare.
QJsonObject TestInfoApi::ffprobe(const QString& path)
{
    static QHash<QString, QJsonObject> known;
    if (known.contains(path))
        return known[path];
    QProcess p;
    p.start("ffprobe",
            {"-v", "error", "-show_format", "-show_streams", "-show_programs", "-show_chapters", "-of", "json", path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return known[path] = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QImage TestInfoApi::ffmpegFrame(const QString& path, double seconds, QTemporaryDir& dir)
{
    // Decoded from the start (seeking in a file without index finds no key
    // frame): the first frame at the time, or with a negative time the
    // first frame of the stream reversed, the last one.
    const QString out = dir.filePath("ffmpeg-frame.bmp");
    // With the old file removed, a picture read at the end can only come from this run.
    QFile::remove(out);
    const QStringList pick = seconds >= 0 ? QStringList{"-ss", QString::number(seconds), "-frames:v", "1"}
                                          : QStringList{"-vf", "reverse", "-frames:v", "1"};
    QProcess p;
    // The time stands after -i and so acts on the output: ffmpeg decodes from the start and drops
    // pictures up to that time instead of seeking in the input.
    p.start("ffmpeg", QStringList{"-v", "error", "-y", "-i", path} + pick + QStringList{"-pix_fmt", "bgr24", out});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << "ffmpeg failed:" << p.readAllStandardError();
        return {};
    }
    // Null when ffmpeg ended well but wrote no picture, as happens with a time past the end; the
    // caller has to check.
    return QImage(out);
}

// Takes no length because a BMP carries its own in bytes 2 to 5, lowest byte first. For 640x360
// the bytes 36 8C 0A 00 (hex) give 691254. It must not be used on a JPEG, which has no such field.
QImage TestInfoApi::bmpOf(const unsigned char* image)
{
    if (!image)
        return {};
    // Widened before shifting: an unsigned char would be promoted to int, where a shift by 24 can
    // reach the sign bit.
    const quint32 length =
        quint32(image[2]) | quint32(image[3]) << 8 | quint32(image[4]) << 16 | quint32(image[5]) << 24;
    QImage result;
    result.loadFromData(image, int(length), "BMP");
    return result;
}

// Asks for a BMP with no size given, so the picture comes as it is shown. The pixels are decoded
// into the QImage first, which is why the library's buffer can be freed before returning.
QImage TestInfoApi::thumbnail(void* info, quint64 time)
{
    unsigned char* bmp = Info_GetVideoImage(info, time, 0, 0, 0, 0);
    const QImage image = bmpOf(bmp);
    Info_FreeVideoImage(info, bmp);
    return image;
}

// Mean absolute difference of a colour channel, from 0 for equal pictures to 255. If every pixel
// differed by 3 in red alone, the result would be 3 / 3 = 1.
double TestInfoApi::meanDifference(const QImage& a, const QImage& b)
{
    // Pictures that cannot be compared get the largest possible value, so a check against a small
    // limit fails instead of passing by accident.
    if (a.size() != b.size() || a.isNull())
        return 255;
    // Both are brought to 32 bits a pixel, which is what lets the loop read a scan line as an
    // array of QRgb.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            total += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col])) +
                qAbs(qBlue(p[col]) - qBlue(q[col]));
    }
    return total / (3.0 * x.width() * x.height());
}

// Used by both ffprobe comparisons: a name added here is checked for its duration and for its
// streams.
static const char* const kProbeFixtures[] = {"clip.mp4",  "clip.mkv", "clip.mov",  "clip.ts",   "clip.avi",
                                             "small.mp4", "tiny.mp4", "hd720.mp4", "multi.mkv", "programs.ts",
                                             "song.mp3",  "tone.wav", "tone.flac", "tone.ogg",  "tone.m4a"};

void TestInfoApi::durationsMatchFfprobe_data()
{
    QTest::addColumn<QString>("file");
    for (const char* f : kProbeFixtures)
        QTest::newRow(f) << QString(f);
    QTest::newRow("truncated.ts") << QString("truncated.ts");
}

void TestInfoApi::durationsMatchFfprobe()
{
    QFETCH(QString, file);
    const QJsonObject probe = ffprobe(fixture(file));
    QVERIFY(!probe.isEmpty());
    const double expected = probe["format"].toObject()["duration"].toString().toDouble();
    QVERIFY(expected > 0);

    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture(file).toUtf8().constData()), 1);
    // The interface counts in microseconds: 2000000 becomes 2.0 s.
    const double ours = double(Info_GetDuration(info)) / 1e6;
    // Demuxers may round or estimate the end differently, so 50 ms are allowed: 10.04 s against
    // 10.00 s passes, 10.06 s does not.
    QVERIFY2(qAbs(ours - expected) <= 0.050, qPrintable(QString("ours %1 s, ffprobe %2 s").arg(ours).arg(expected)));
    Info_Release(info);
}

void TestInfoApi::streamsMatchFfprobe_data()
{
    durationsMatchFfprobe_data();
}

// Walks ffprobe's programs and compares stream by stream. It relies on both sides listing
// programs, and the streams of a kind within them, in the same order, since they are matched by
// position.
void TestInfoApi::streamsMatchFfprobe()
{
    QFETCH(QString, file);
    const QJsonObject probe = ffprobe(fixture(file));
    QVERIFY(!probe.isEmpty());
    QJsonArray programs = probe["programs"].toArray();
    // A file without programs is one program of every stream.
    if (programs.isEmpty())
        programs.append(QJsonObject{{"streams", probe["streams"].toArray()}});

    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture(file).toUtf8().constData()), 1);
    QCOMPARE(int(Info_GetProgrCount(info)), programs.size());
    for (int p = 0; p < programs.size(); ++p) {
        // Comes first because the counts and indexes below belong to the selected program and
        // start again at 0 in each.
        QCOMPARE(Info_SetProgrIndex(info, unsigned(p)), 1);
        QList<QJsonObject> video, audio, subtitle;
        for (const QJsonValue& v : programs[p].toObject()["streams"].toArray()) {
            const QJsonObject s = v.toObject();
            const QString type = s["codec_type"].toString();
            // ffprobe lists a cover picture as a video stream. The interface does not, so it is
            // left out here and matches none of the other kinds either.
            if (type == "video" && s["disposition"].toObject()["attached_pic"].toInt() == 0)
                video << s;
            else if (type == "audio")
                audio << s;
            else if (type == "subtitle")
                subtitle << s;
        }
        QCOMPARE(int(Info_GetVideoCount(info)), video.size());
        QCOMPARE(int(Info_GetAudioCount(info)), audio.size());
        QCOMPARE(int(Info_GetSubtlCount(info)), subtitle.size());
        QCOMPARE(Info_HasVideo(info), video.isEmpty() ? 0 : 1);
        QCOMPARE(Info_HasAudio(info), audio.isEmpty() ? 0 : 1);
        for (int i = 0; i < video.size(); ++i) {
            // The getters take no index; they answer for the stream selected last.
            QCOMPARE(Info_SetVideoIndex(info, i), 1);
            QCOMPARE(text(Info_GetStreamValueD(info)), video[i]["codec_name"].toString());
            QCOMPARE(int(Info_GetVideoWidth(info)), video[i]["width"].toInt());
            QCOMPARE(int(Info_GetVideoHeight(info)), video[i]["height"].toInt());
            // The rate is a fraction in text, such as "25/1". The quotients are compared because
            // 50/2 and 25/1 are the same rate.
            const QStringList rate = video[i]["avg_frame_rate"].toString().split('/');
            QCOMPARE(double(Info_GetStreamValueB(info)) / Info_GetStreamValueC(info),
                     rate[0].toDouble() / rate[1].toDouble());
        }
        for (int i = 0; i < audio.size(); ++i) {
            QCOMPARE(Info_SetAudioIndex(info, i), 1);
            const QJsonObject tags = audio[i]["tags"].toObject();
            QCOMPARE(text(Info_GetAudioCodecName(info)), audio[i]["codec_name"].toString());
            // A missing tag is null here and an absent JSON value there; both become an empty
            // QString, so they compare equal.
            QCOMPARE(text(Info_GetAudioLanguage(info)), tags["language"].toString());
            QCOMPARE(text(Info_GetAudioTitle(info)), tags["title"].toString());
            // The sample rate is a string in ffprobe's JSON and the channel count below is a
            // number, hence the different conversions.
            QCOMPARE(int(Info_GetTrackValueB(info)), audio[i]["sample_rate"].toString().toInt());
            QCOMPARE(int(Info_GetTrackValueD(info)), audio[i]["channels"].toInt());
        }
        for (int i = 0; i < subtitle.size(); ++i) {
            QCOMPARE(Info_SetSubtlIndex(info, i), 1);
            const QJsonObject tags = subtitle[i]["tags"].toObject();
            QCOMPARE(text(Info_GetSubtlCodecName(info)), subtitle[i]["codec_name"].toString());
            QCOMPARE(text(Info_GetSubtlLanguage(info)), tags["language"].toString());
        }
        // Past the last stream of a kind nothing is selected.
        QCOMPARE(Info_SetAudioIndex(info, audio.size()), 0);
        QCOMPARE(Info_SetVideoIndex(info, -1), 0);
    }
    Info_Release(info);
}

// Fixed expectations for a file with two audio tracks, one subtitle and two chapters, where the
// ffprobe comparison does not reach: titles, chapters, aspect ratio and what happens when nothing
// is selected.
void TestInfoApi::multiTrackFile()
{
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("multi.mkv").toUtf8().constData()), 1);
    QCOMPARE(text(Info_GetFormatName(info)), QString("matroska,webm"));
    QCOMPARE(text(static_cast<const char*>(Info_GetMetaData(info, "title"))), QString("Multi Fixture"));
    QCOMPARE(text(static_cast<const char*>(Info_GetMetaData(info, "ffmpeg_format"))), QString("matroska,webm"));
    QVERIFY(!Info_GetMetaData(info, "cover_image"));

    QCOMPARE(Info_GetAudioCount(info), 2u);
    QCOMPARE(Info_SetAudioIndex(info, 0), 1);
    QCOMPARE(text(Info_GetAudioLanguage(info)), QString("eng"));
    QCOMPARE(text(Info_GetAudioTitle(info)), QString("English Stereo"));
    QCOMPARE(Info_GetTrackValueB(info), 48000u);
    QCOMPARE(Info_GetTrackValueA(info), 0x15002u);
    QCOMPARE(Info_SetAudioIndex(info, 1), 1);
    QCOMPARE(text(Info_GetAudioLanguage(info)), QString("fre"));
    QCOMPARE(text(Info_GetAudioTitle(info)), QString("Commentaire"));
    QCOMPARE(Info_GetTrackValueB(info), 44100u);

    QCOMPARE(Info_GetSubtlCount(info), 1u);
    QCOMPARE(Info_SetSubtlIndex(info, 0), 1);
    QCOMPARE(text(Info_GetSubtlLanguage(info)), QString("eng"));
    QCOMPARE(text(Info_GetSubtlCodecName(info)), QString("subrip"));
    QCOMPARE(Info_GetMediaValueC(info), 0x17008u);
    // For subtitles -1 is a valid choice that means none: it returns 1 and the getters give null
    // after it. For video the same index is refused, as streamsMatchFfprobe checks.
    QCOMPARE(Info_SetSubtlIndex(info, -1), 1);
    QVERIFY(!Info_GetSubtlCodecName(info));

    QCOMPARE(Info_SetVideoIndex(info, 0), 1);
    QCOMPARE(Info_GetStreamValueE(info), 28u); // H.264 in the interface's numbering
    QCOMPARE(Info_GetVideoAspectRatioX(info), 16u);
    QCOMPARE(Info_GetVideoAspectRatioY(info), 9u);

    QCOMPARE(Info_GetChapterCount(info), 2u);
    QCOMPARE(Info_GetChapterStartTime(info, 0), quint64(0));
    // Microseconds again: the first chapter lasts 4 s, the second begins where it ends and lasts 6
    // s.
    QCOMPARE(Info_GetChapterDuration(info, 0), quint64(4000000));
    QCOMPARE(text(Info_GetChapterTitle(info, 0)), QString("Intro"));
    QCOMPARE(Info_GetChapterStartTime(info, 1), quint64(4000000));
    QCOMPARE(Info_GetChapterDuration(info, 1), quint64(6000000));
    // A chapter without a title gives null and not an empty string.
    QVERIFY(!Info_GetChapterTitle(info, 1));
    // Past the last chapter the start is 0, the same as for the first one, so a caller has to go
    // by the count.
    QCOMPARE(Info_GetChapterStartTime(info, 2), quint64(0));
    QVERIFY(!Info_GetChapterTitle(info, 2));
    QCOMPARE(Info_SetChapterMode(info, 0), 1);
    QCOMPARE(Info_SetChapterMode(info, 1), 0);
    Info_Close(info);
    // Closing empties the handle but does not free it: it still answers, and Info_Release is still
    // due.
    QCOMPARE(Info_GetChapterCount(info), 0u);
    Info_Release(info);
}

void TestInfoApi::programsOfTransportStream()
{
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("programs.ts").toUtf8().constData()), 1);
    QCOMPARE(Info_GetProgrCount(info), 2u);
    const struct
    {
        const char* name;
        unsigned width, height;
    } expected[] = {{"Alpha", 640, 360}, {"Beta", 320, 240}};
    for (unsigned p = 0; p < 2; ++p) {
        QCOMPARE(Info_SetProgrIndex(info, p), 1);
        QCOMPARE(text(Info_GetProgrName(info)), QString(expected[p].name));
        QCOMPARE(Info_GetVideoCount(info), 1u);
        QCOMPARE(Info_GetAudioCount(info), 1u);
        QCOMPARE(Info_GetVideoWidth(info), expected[p].width);
        QCOMPARE(Info_GetVideoHeight(info), expected[p].height);
        // The thumbnail follows the selected program: 640x360 for the first and 320x240 for the
        // second, from one open file.
        const QImage thumb = thumbnail(info, 1000000);
        QCOMPARE(thumb.size(), QSize(int(expected[p].width), int(expected[p].height)));
    }
    // Two programs have the indexes 0 and 1. A refused index must not disturb the selection made
    // before.
    QCOMPARE(Info_SetProgrIndex(info, 2), 0);
    QCOMPARE(text(Info_GetProgrName(info)), QString("Beta")); // the selection stays
    Info_Release(info);

    // A file without a program table is one program named after the file.
    info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("clip.mp4").toUtf8().constData()), 1);
    QCOMPARE(Info_GetProgrCount(info), 1u);
    QCOMPARE(text(Info_GetProgrName(info)), QString("clip.mp4"));
    Info_Release(info);
}

void TestInfoApi::songTagsAndCover()
{
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("song.mp3").toUtf8().constData()), 1);
    QCOMPARE(Info_HasVideo(info), 0); // the cover is no video stream
    QCOMPARE(Info_HasAudio(info), 1);
    // The cover is no substitute for a thumbnail: a song gives null here and its picture through
    // "cover_image" below.
    QVERIFY(!Info_GetVideoImage(info, 0, 0, 0, 0, 0));
    const struct
    {
        const char* key;
        const char* value;
    } tags[] = {{"title", "Fixture Song"},
                {"artist", "Fixture Artist"},
                {"album", "Fixture Album"},
                {"genre", "Rock"},
                {"track", "3"},
                {"year", "2021"},
                {"ffmpeg_format", "mp3"}};
    for (const auto& t : tags)
        QCOMPARE(text(static_cast<const char*>(Info_GetMetaData(info, t.key))), QString(t.value));
    QVERIFY(!Info_GetMetaData(info, "composer"));
    // A null key is answered like an unknown one.
    QVERIFY(!Info_GetMetaData(info, nullptr));

    // This key gives a record with a pointer and a size, unlike the text keys above, whose result
    // is a C string.
    const void* cover = Info_GetMetaData(info, "cover_image");
    QVERIFY(cover);
    const JXMetaValue* record = static_cast<const JXMetaValue*>(cover);
    // The same address and not just equal bytes: the accessor hands out the record's own data
    // without copying it.
    QCOMPARE(MetaValue_GetData(cover), record->data);
    QCOMPARE(MetaValue_GetSize(cover), unsigned(record->size));
    QImage image;
    QVERIFY(image.loadFromData(MetaValue_GetData(cover), int(MetaValue_GetSize(cover))));
    QCOMPARE(image.size(), QSize(300, 300));
    Info_Release(info);
}

// A picture in memory goes the way a file does: the bytes are wrapped as a stream object, the
// handle opens it, and the picture comes back as the thumbnail of a video stream.
void TestInfoApi::coverOpensAsStream()
{
    QFile png(fixture("cover.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray bytes = png.readAll();

    void* stream = Info_GetCoverImage(bytes.constData(), unsigned(bytes.size()), 0);
    QVERIFY(stream);
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_OpenStream(info, stream), 1);
    // The handle reads its own copy: the caller may free the stream now.
    QCOMPARE(Info_FreeCoverImage(stream), 1);
    QCOMPARE(Info_HasVideo(info), 1);
    unsigned char* jpeg = Info_GetVideoImage(info, 0, 1, 0, 0, 0);
    QVERIFY(jpeg);
    QImage image;
    // The length has to be asked for with Image_GetSize, since a JPEG does not state its own as a
    // BMP does.
    QVERIFY(image.loadFromData(jpeg, int(Image_GetSize(jpeg)), "JPG"));
    QCOMPARE(image.size(), QSize(300, 300));
    QCOMPARE(Info_FreeVideoImage(info, jpeg), 1);
    Info_Release(info);

    // Without data, or with a length of 0, no stream object is made, so there is nothing to free.
    QVERIFY(!Info_GetCoverImage(nullptr, 10, 0));
    QVERIFY(!Info_GetCoverImage(bytes.constData(), 0, 0));
    info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_OpenStream(info, nullptr), 0);
    // A valid pointer of the wrong kind: the call has to tell a stream object from something else
    // before using it.
    QCOMPARE(Info_OpenStream(info, info), 0); // not a stream object
    Info_Release(info);
}

void TestInfoApi::metadataValuesStayApart()
{
    // Callers hold several values at once (format name and brand).
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("clip.mp4").toUtf8().constData()), 1);
    const char* format = static_cast<const char*>(Info_GetMetaData(info, "ffmpeg_format"));
    const char* brand = static_cast<const char*>(Info_GetMetaData(info, "major_brand"));
    // Compared after both were fetched. With one result buffer shared by the calls, the first text
    // would by now have turned into the second.
    QCOMPARE(text(format), QString("mov,mp4,m4a,3gp,3g2,mj2"));
    QCOMPARE(text(brand), QString("isom"));
    QCOMPARE(text(Info_GetFormatName(info)), QString("mov,mp4,m4a,3gp,3g2,mj2"));
    Info_Release(info);
}

void TestInfoApi::brandOfContainer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("brand");
    QTest::newRow("mp4") << fixture("clip.mp4") << "isom";
    // A brand has four characters; the two spaces belong to it and must not be trimmed.
    QTest::newRow("mov") << fixture("clip.mov") << "qt  ";
    QTest::newRow("mkv") << fixture("multi.mkv") << "matroska";
    // No fixture but a marker: the test sees this name and encodes a short WebM file in its place.
    QTest::newRow("webm") << "WEBM"
                          << "webm";
    // An AVI gives null for the brand, which text() turns into the null QString expected here.
    QTest::newRow("avi has none") << fixture("clip.avi") << QString();
}

void TestInfoApi::brandOfContainer()
{
    // What tells mov from mp4 and webm from mkv when the source's container is kept.
    QFETCH(QString, file);
    QFETCH(QString, brand);
    QTemporaryDir dir;
    if (file == "WEBM") {
        file = dir.filePath("clip.webm");
        QProcess ff;
        ff.start("ffmpeg",
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=0.5", "-c:v",
                  "libvpx", "-deadline", "realtime", file});
        QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
    }
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, file.toUtf8().constData()), 1);
    QCOMPARE(text(static_cast<const char*>(Info_GetMetaData(info, "major_brand"))), brand);
    Info_Release(info);
}

void TestInfoApi::stringsOutliveClose()
{
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("multi.mkv").toUtf8().constData()), 1);
    // Both pointers are kept raw across Info_Close; copying them into a QString here would prove
    // nothing.
    const char* title = Info_GetChapterTitle(info, 0);
    QCOMPARE(Info_SetAudioIndex(info, 1), 1);
    const char* language = Info_GetAudioLanguage(info);
    Info_Close(info);
    // A reader racing a close still holds valid text.
    QCOMPARE(text(title), QString("Intro"));
    QCOMPARE(text(language), QString("fre"));
    // The old text stays readable, but asking anew after the close gives null.
    QVERIFY(!Info_GetChapterTitle(info, 0));
    Info_Release(info);
}

// Gathers the values that have to agree before two videos can be joined without encoding them
// again, and checks that they agree across containers and differ across encodes.
void TestInfoApi::mergeValuesTellCopyCompatibility()
{
    struct Video
    {
        unsigned codec = 0, f = 0, m = 0;
        QByteArray extra;
        bool operator==(const Video& o) const { return codec == o.codec && f == o.f && m == o.m && extra == o.extra; }
    };
    auto videoOf = [](const QString& file) {
        Video v;
        void* info = Info_Create(0xFFFFFFFF);
        // If a step fails, the values stay at zero and the extra bytes stay empty; the handle is
        // released either way.
        if (Info_Open(info, file.toUtf8().constData()) == 1 && Info_SetVideoIndex(info, 0) == 1) {
            v.codec = Info_GetStreamValueE(info);
            v.f = Info_GetMediaValueF(info);
            v.m = Info_GetMediaValueM(info);
            // QByteArray copies the bytes, so the result outlives the release below.
            v.extra =
                QByteArray(reinterpret_cast<const char*>(Info_GetMediaValueO(info)), int(Info_GetMediaValueH(info)));
        }
        Info_Release(info);
        return v;
    };
    // One encode in three containers can be joined; another size or codec not.
    const Video mp4 = videoOf(fixture("clip.mp4"));
    // Guards the comparisons that follow: two files that both failed to open would have equal,
    // empty values. 28 is H.264, as in multiTrackFile.
    QVERIFY(mp4.codec == 28 && !mp4.extra.isEmpty());
    QVERIFY(mp4 == videoOf(fixture("clip.mkv")));
    QVERIFY(mp4 == videoOf(fixture("clip.mov")));
    QVERIFY(!(mp4 == videoOf(fixture("small.mp4"))));
    QVERIFY(!(mp4 == videoOf(fixture("clip.avi"))));

    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("multi.mkv").toUtf8().constData()), 1);
    Info_SetAudioIndex(info, 0);
    const unsigned rate0 = Info_GetTrackValueB(info);
    const quint64 layout0 = Info_GetTrackValueC(info);
    Info_SetAudioIndex(info, 1);
    // The two tracks differ in rate but share layout and channel count, which shows that the
    // values are separate and not one sum of everything.
    QVERIFY(rate0 != Info_GetTrackValueB(info));
    QCOMPARE(Info_GetTrackValueC(info), layout0);
    QCOMPARE(Info_GetTrackValueD(info), 2u);
    QCOMPARE(Info_GetTrackValueC(info), quint64(3)); // front left | front right
    Info_Release(info);
}

void TestInfoApi::bmpThumbnail_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("mp4") << "clip.mp4" << QSize(640, 360);
    QTest::newRow("720p") << "hd720.mp4" << QSize(1280, 720);
    QTest::newRow("tiny") << "tiny.mp4" << QSize(160, 120);
    QTest::newRow("avi mpeg4") << "clip.avi" << QSize(640, 360);
    QTest::newRow("ts") << "clip.ts" << QSize(640, 360);
}

// Checks the bytes of a BMP itself and not just that it loads, then a JPEG of a later moment and a
// scaled picture from the same open handle.
void TestInfoApi::bmpThumbnail()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture(file).toUtf8().constData()), 1);

    unsigned char* bmp = Info_GetVideoImage(info, 0, 0, 0, 0, 0);
    QVERIFY(bmp);
    QCOMPARE(bmp[0], 'B');
    QCOMPARE(bmp[1], 'M');
    const quint32 length = quint32(bmp[2]) | quint32(bmp[3]) << 8 | quint32(bmp[4]) << 16 | quint32(bmp[5]) << 24;
    QCOMPARE(length, quint32(Image_GetSize(bmp)));
    // 54 bytes of headers, then rows of 3 bytes a pixel, each filled up to a multiple of 4. For
    // 640x360 that is 54 + 1920 * 360 = 691254. A width of 5 would need 15 bytes and get (15 + 3)
    // & ~3 = 16.
    QCOMPARE(length, quint32(54 + ((size.width() * 3 + 3) & ~3) * size.height()));
    QCOMPARE(bmpOf(bmp).size(), size);
    QCOMPARE(Info_FreeVideoImage(info, bmp), 1);

    // The third argument chooses the format: 0 gave the BMP above, 1 gives a JPEG.
    unsigned char* jpeg = Info_GetVideoImage(info, 1000000, 1, 0, 0, 0);
    QVERIFY(jpeg);
    QImage image;
    QVERIFY(image.loadFromData(jpeg, int(Image_GetSize(jpeg)), "JPG"));
    QCOMPARE(image.size(), size);
    QCOMPARE(Info_FreeVideoImage(info, jpeg), 1);

    // An asked size scales the picture.
    unsigned char* small = Info_GetVideoImage(info, 0, 0, 96, 54, 0);
    const QSize scaled = bmpOf(small).size();
    Info_FreeVideoImage(info, small);
    QCOMPARE(scaled, QSize(96, 54));
    Info_Release(info);
}

// The size reported is the stored one, while the thumbnail has the shape the viewer sees: 480 * 4
// / 3 = 640 columns at 360 rows.
void TestInfoApi::anamorphicPicture()
{
    // 480x360 stored, pixels 4:3 wide: shown 640x360, 16:9.
    QTemporaryDir dir;
    const QString file = dir.filePath("wide.mkv");
    QProcess ff;
    ff.start("ffmpeg",
             {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=480x360:rate=25:duration=0.4", "-vf",
              "setsar=4/3", "-c:v", "libx264", "-preset", "ultrafast", file});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, file.toUtf8().constData()), 1);
    QCOMPARE(Info_GetVideoWidth(info), 480u);
    QCOMPARE(Info_GetVideoHeight(info), 360u);
    QCOMPARE(Info_GetVideoAspectRatioX(info), 16u);
    QCOMPARE(Info_GetVideoAspectRatioY(info), 9u);
    QCOMPARE(thumbnail(info, 0).size(), QSize(640, 360));
    // A height of 0 is worked out from the shown shape: 320 * 9 / 16 = 180. From the stored 4:3 it
    // would come out as 240.
    unsigned char* narrow = Info_GetVideoImage(info, 0, 0, 320, 0, 0);
    const QSize keptAspect = bmpOf(narrow).size();
    Info_FreeVideoImage(info, narrow);
    QCOMPARE(keptAspect, QSize(320, 180));
    Info_Release(info);
}

void TestInfoApi::thumbnailIsTheFrameAsked_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<quint64>("time");
    QTest::addColumn<double>("ffmpegTime"); // negative: the last frame
    QTest::newRow("mp4 start") << "clip.mp4" << quint64(0) << 0.0;
    QTest::newRow("mp4 2 s") << "clip.mp4" << quint64(2000000) << 2.0;
    QTest::newRow("mkv 3.5 s") << "clip.mkv" << quint64(3500000) << 3.5;
    QTest::newRow("ts 2 s (no index)") << "clip.ts" << quint64(2000000) << 2.0;
    QTest::newRow("raw h264 1.2 s") << m_made.filePath("raw.h264") << quint64(1200000) << 1.2;
    // A time beyond the end is no error: it gives the last picture, which ffmpegFrame finds by
    // reversing the stream.
    QTest::newRow("mp4 past the end") << "clip.mp4" << quint64(60000000) << -1.0;
    QTest::newRow("ts past the end") << "clip.ts" << quint64(60000000) << -1.0;
}

// Compares pixels with ffmpeg's picture of the same moment, so a thumbnail that is just the
// nearest key frame does not pass.
void TestInfoApi::thumbnailIsTheFrameAsked()
{
    QFETCH(QString, file);
    QFETCH(quint64, time);
    QFETCH(double, ffmpegTime);
    QTemporaryDir dir;
    const QImage expected = ffmpegFrame(fixture(file), ffmpegTime, dir);
    QVERIFY(!expected.isNull());

    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture(file).toUtf8().constData()), 1);
    unsigned char* bmp = Info_GetVideoImage(info, time, 0, 0, 0, 0);
    const QImage ours = bmpOf(bmp);
    Info_FreeVideoImage(info, bmp);
    Info_Release(info);
    // The same decoded picture (the next frame differs by about 6).
    const double diff = meanDifference(ours, expected);
    // A missing picture or a wrong size counts as 255 and fails here too.
    QVERIFY2(diff < 1.0, qPrintable(QString("mean difference %1").arg(diff)));
}

// Paths that must not open. They fail at different depths: some in the file system, others when
// the content turns out not to be readable media.
void TestInfoApi::badSources_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << fixture("no-such-file.mp4");
    // A folder is refused here even though Info_OpenDVD accepts this same one in filesAreNoDiscs.
    QTest::newRow("directory") << fixture("dvd");
    QTest::newRow("empty path") << QString();
    QTest::newRow("below a file") << fixture("clip.mp4/inner.mp4");
    QTest::newRow("no moov") << fixture("truncated.mp4");
    QTest::newRow("text named mp4") << fixture("notmedia.mp4");
    QTest::newRow("zero bytes") << QString("ZERO");
}

void TestInfoApi::badSources()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    if (path == "ZERO") {
        path = dir.filePath("empty.mp4");
        QFile f(path);
        // Opening for writing creates the file. Nothing is written, and it is closed at the end of
        // this block, before the library looks at it.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, path.toUtf8().constData()), 0);
    // After a failed open the queries answer as on an empty handle: 0 for numbers, null for
    // pointers, and no program to select.
    QCOMPARE(Info_GetDuration(info), quint64(0));
    QCOMPARE(Info_GetProgrCount(info), 0u);
    QCOMPARE(Info_HasVideo(info), 0);
    QVERIFY(!Info_GetFormatName(info));
    QVERIFY(!Info_GetMetaData(info, "title"));
    QVERIFY(!Info_GetVideoImage(info, 0, 0, 0, 0, 0));
    QCOMPARE(Info_SetProgrIndex(info, 0), 0);
    // The handle is still good for a real file.
    QCOMPARE(Info_Open(info, fixture("tiny.mp4").toUtf8().constData()), 1);
    QCOMPARE(Info_Open(nullptr, nullptr), 0);
    QCOMPARE(Info_Open(info, nullptr), 0);
    Info_Release(info);
}

void TestInfoApi::truncatedTransportStream()
{
    // Half a file gives what the half holds.
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("truncated.ts").toUtf8().constData()), 1);
    // The bounds are wide because the cut falls at no exact time; they show a duration that is
    // neither missing nor that of the whole file.
    QVERIFY(Info_GetDuration(info) > 1000000 && Info_GetDuration(info) < 5000000);
    // Asks far past the cut: the last picture that can be decoded must come, despite the broken
    // end.
    QVERIFY(!thumbnail(info, 60000000).isNull());
    Info_Release(info);
}

void TestInfoApi::pathsAreLocalFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("non-ASCII") << QString::fromUtf8("vidéo ünï 日本.mp4");
    // The folder holds a file of exactly this name and no tiny.mp4, so taking the prefix as a
    // protocol would look for parts that do not exist and fail.
    QTest::newRow("protocol-like") << QString("concat:tiny.mp4|tiny.mp4");
    QTest::newRow("url-like") << QString("http:tiny.mp4");
}

void TestInfoApi::pathsAreLocalFiles()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixture("tiny.mp4"), dir.filePath(name)));
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process, so it is changed for as short a time as
    // possible.
    QVERIFY(QDir::setCurrent(dir.path()));
    void* info = Info_Create(0xFFFFFFFF);
    // Relative, so that a protocol prefix would be taken as one.
    const int opened = Info_Open(info, name.toUtf8().constData());
    const quint64 duration = Info_GetDuration(info);
    Info_Release(info);
    // Put back before the checks: a failing QCOMPARE leaves the function at once, and later tests
    // would run in a folder that has been deleted.
    QDir::setCurrent(previous);
    QCOMPARE(opened, 1);
    // tiny.mp4 lasts 2 s; a tenth of a second of difference is allowed.
    QVERIFY(qAbs(qint64(duration) - 2000000) < 100000);
}

void TestInfoApi::nestedOpensStayLocal()
{
    // A playlist file naming a network address must not make the library
    // connect anywhere: a listening socket sees whether it tried.
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(server >= 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The port was left at 0, so the system picks a free one, and getsockname below tells which. A
    // fixed number could be taken on the machine.
    QVERIFY(bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
    // A listening socket completes connections up to its backlog without accept(), so even a short
    // attempt leaves a trace for poll to find.
    QVERIFY(listen(server, 4) == 0);
    QVERIFY(getsockname(server, reinterpret_cast<sockaddr*>(&addr), &len) == 0);
    const int port = ntohs(addr.sin_port);

    QTemporaryDir dir;
    QFile playlist(dir.filePath("remote.m3u8"));
    QVERIFY(playlist.open(QIODevice::WriteOnly));
    playlist.write(
        QString("#EXTM3U\n#EXT-X-TARGETDURATION:5\n#EXTINF:5.0,\nhttp://127.0.0.1:%1/segment.ts\n#EXT-X-ENDLIST\n")
            .arg(port)
            .toUtf8());
    playlist.close();
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, playlist.fileName().toUtf8().constData()), 0);
    // The same bytes in memory: no file protocol to inherit a whitelist from.
    QVERIFY(playlist.open(QIODevice::ReadOnly));
    const QByteArray bytes = playlist.readAll();
    void* stream = Info_GetCoverImage(bytes.constData(), unsigned(bytes.size()), 0);
    QCOMPARE(Info_OpenStream(info, stream), 0);
    Info_FreeCoverImage(stream);
    Info_Release(info);
    pollfd pending{server, POLLIN, 0};
    // Waits up to 100 ms for a pending connection; 0 means that none came. The socket is closed
    // before the result is checked, since a failing check returns early.
    const int connections = poll(&pending, 1, 100);
    close(server);
    QCOMPARE(connections, 0);
}

// The break is the conversions': a probe beside a stopped analysis goes
// on, and only its own close ends it.
void TestInfoApi::fifoOpenOutlivesTheBreak()
{
    QTemporaryDir dir;
    const QByteArray fifo = dir.filePath("stream.fifo").toUtf8();
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    void* info = Info_Create(0xFFFFFFFF);
    // Info_Open returns 0 or 1, so -1 can stand for a call that has not come back yet.
    std::atomic<int> result{-1};
    QElapsedTimer clock;
    clock.start();
    std::thread opener([&] { result = Info_Open(info, fifo.constData()); });
    QTest::qWait(300);
    QCOMPARE(result.load(), -1); // still waiting for data
    Global_SetBreak(1);
    QTest::qWait(300);
    // The break is global, so it is taken back before the check, which would leave the function if
    // it failed.
    Global_SetBreak(0);
    QCOMPARE(result.load(), -1);
    Info_Close(info);
    // Joined before result is read and before the locals go away, because the thread holds
    // references to them.
    opener.join();
    QCOMPARE(result.load(), 0);
    // Two waits of 300 ms are included. The limit is far below the 30 s set in initTestCase, so it
    // was the close and not the timeout that ended the open.
    QVERIFY(clock.elapsed() < 5000);
    // After the close, opens work again.
    QCOMPARE(Info_Open(info, fixture("tiny.mp4").toUtf8().constData()), 1);
    Info_Release(info);
}

void TestInfoApi::fifoOpenEndsOnTimeout()
{
    QTemporaryDir dir;
    const QByteArray fifo = dir.filePath("stalled.fifo").toUtf8();
    QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
    // One second in place of the 30 from initTestCase, so that a stalled open can be waited out.
    const int oneSecond[2] = {0, 1};
    QCOMPARE(Global_SetIntPair(oneSecond, 2), 1);
    void* info = Info_Create(0xFFFFFFFF);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(Info_Open(info, fifo.constData()), 0);
    // Taken before the release, so that the time covers the open and nothing after it.
    const qint64 took = clock.elapsed();
    Info_Release(info);
    const int defaults[2] = {0, 30};
    // Restored before the check below; otherwise a failure would leave the short limit to the
    // tests that follow.
    Global_SetIntPair(defaults, 2);
    // The lower bound shows that the open really waited and did not fail at once; 900 ms leaves
    // room for coarse timers.
    QVERIFY2(took >= 900 && took < 5000, qPrintable(QString::number(took)));
}

void TestInfoApi::sideSubtitleFile()
{
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("clip.mp4").toUtf8().constData()), 1);
    QCOMPARE(Info_GetSubtlCount(info), 0u);
    // The stream of the side file counts as a subtitle of the open video, so the count goes from 0
    // to 1 and it is selected like a built-in one.
    QCOMPARE(Info_SetSubtlFile(info, fixture("multi.srt").toUtf8().constData()), 1);
    QCOMPARE(Info_GetSubtlCount(info), 1u);
    QCOMPARE(Info_SetSubtlIndex(info, 0), 1);
    QCOMPARE(text(Info_GetSubtlCodecName(info)), QString("subrip"));
    // A null path takes the side file away again and counts as success.
    QCOMPARE(Info_SetSubtlFile(info, nullptr), 1);
    QCOMPARE(Info_GetSubtlCount(info), 0u);
    QCOMPARE(Info_SetSubtlFile(info, fixture("no-such.srt").toUtf8().constData()), 0);
    // Stream index 1 asks for a second stream. The call is refused, and the count below shows that
    // nothing was added.
    QCOMPARE(Info_SetSubtlFileEx(info, fixture("multi.srt").toUtf8().constData(), 1, 0), 0); // it has one stream
    QCOMPARE(Info_GetSubtlCount(info), 0u);

    QFile srt(fixture("multi.srt"));
    QVERIFY(srt.open(QIODevice::ReadOnly));
    const QByteArray bytes = srt.readAll();
    void* stream = Info_GetCoverImage(bytes.constData(), unsigned(bytes.size()), 0);
    QCOMPARE(Info_SetSubtlStream(info, stream), 1);
    Info_FreeCoverImage(stream);
    // The subtitle is still there after the caller has freed its stream.
    QCOMPARE(Info_GetSubtlCount(info), 1u);
    Info_Release(info);
}

void TestInfoApi::closedCaptionsAbsent()
{
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_Open(info, fixture("clip.mp4").toUtf8().constData()), 1);
    // Switching on fails when the file holds no captions, and no empty subtitle entry is left
    // behind.
    QCOMPARE(Info_EnableClosedCaption(info, 1), 0);
    QCOMPARE(Info_GetSubtlCount(info), 0u);
    // Switching off succeeds even though nothing was on.
    QCOMPARE(Info_EnableClosedCaption(info, 0), 1);
    // The probe for captions read the file: the thumbnail still comes.
    QVERIFY(!thumbnail(info, 0).isNull());
    Info_Release(info);
}

// Builds its own sample: encodes a plain stream, copies it with a caption message before each
// slice, and wraps the result as MP4 too. Both files then have to list one caption track, and only
// while captions are enabled.
void TestInfoApi::closedCaptionsListed()
{
    // H.264 whose pictures carry ATSC A/53 captions: an SEI (user data
    // registered, "GA94") put in front of every slice of a generated stream.
    QTemporaryDir dir;
    const QString raw = dir.filePath("plain.h264"), withCaptions = dir.filePath("captions.h264");
    const QString mp4 = dir.filePath("captions.mp4");
    QProcess ff;
    ff.start("ffmpeg",
             {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=1", "-c:v", "libx264",
              "-f", "h264", raw});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);
    QFile in(raw);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray stream = in.readAll();
    static const unsigned char sei[] = {0,   0,    0,    1,    6,    4,    17,   0xB5, 0x00, 0x31, 'G',  'A', '9',
                                        '4', 0x03, 0x42, 0xFF, 0xFC, 0x94, 0x2C, 0xFC, 0x80, 0x80, 0xFF, 0x80};
    QByteArray out;
    int copied = 0;
    // Units in such a stream begin with the bytes 0 0 1; the search goes on 3 bytes later, just
    // behind the mark it found.
    for (int at = stream.indexOf(QByteArray("\0\0\1", 3)); at >= 0;
         at = stream.indexOf(QByteArray("\0\0\1", 3), at + 3)) {
        // The low five bits of the byte after the mark are the unit's type: 0x65 & 0x1f = 5, 0x41
        // & 0x1f = 1. Types 1 and 5 are slices, of an ordinary and of a key picture.
        const int nal = stream[at + 3] & 0x1f;
        // A mark may have a further zero in front. It belongs to the slice's mark, so the message
        // goes before it and does not split the two.
        const int begin = at > 0 && stream[at - 1] == 0 ? at - 1 : at;
        if (nal == 1 || nal == 5) {
            out += stream.mid(copied, begin - copied);
            out += QByteArray(reinterpret_cast<const char*>(sei), sizeof sei);
            // Everything before this position is already in out. The slice itself is copied with
            // the next piece, or by the line after the loop.
            copied = begin;
        }
    }
    out += stream.mid(copied);
    QFile file(withCaptions);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(out);
    file.close();
    // A raw stream carries no times, so the rate is given before -i. Copying instead of encoding
    // keeps the inserted messages as they are.
    ff.start("ffmpeg", {"-v", "error", "-y", "-r", "25", "-i", withCaptions, "-c", "copy", mp4});
    QVERIFY(ff.waitForFinished(30000) && ff.exitCode() == 0);

    // The raw file marks its units with start codes while the MP4 stores their lengths, so the
    // caption search has to read both forms.
    for (const QString& path : {withCaptions, mp4}) {
        void* info = Info_Create(0xFFFFFFFF);
        QCOMPARE(Info_Open(info, path.toUtf8().constData()), 1);
        // Captions inside the pictures are not listed until they are asked for.
        QCOMPARE(Info_GetSubtlCount(info), 0u);
        QCOMPARE(Info_EnableClosedCaption(info, 1), 1);
        QCOMPARE(Info_GetSubtlCount(info), 1u);
        QCOMPARE(Info_SetSubtlIndex(info, 0), 1);
        const unsigned code = Info_GetMediaValueC(info);
        // Compares the four bytes as they lie in memory, so the number itself depends on the byte
        // order of the machine.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&code), 4), QByteArray("  CC"));
        QCOMPARE(text(Info_GetSubtlCodecName(info)), QString("eia_608"));
        // Captions bring no language tag, which gives null and not an empty text.
        QVERIFY(!Info_GetSubtlLanguage(info));
        QCOMPARE(Info_EnableClosedCaption(info, 0), 1);
        QCOMPARE(Info_GetSubtlCount(info), 0u);
        Info_Release(info);
    }
}

void TestInfoApi::filesAreNoDiscs()
{
    // Discs themselves are covered with the disc sources.
    void* info = Info_Create(0xFFFFFFFF);
    QCOMPARE(Info_CheckDisc(info, fixture("clip.mp4").toUtf8().constData()), 0);
    // A plain file is refused as a disc, and the count below shows that it was not opened as an
    // ordinary file instead.
    QCOMPARE(Info_OpenDVD(info, fixture("clip.mp4").toUtf8().constData()), 0);
    QCOMPARE(Info_GetProgrCount(info), 0u);
    QCOMPARE(Info_OpenDVD(info, fixture("dvd").toUtf8().constData()), 1);
    // A disc is closed like a file and leaves the same empty handle.
    Info_Close(info);
    QCOMPARE(Info_GetProgrCount(info), 0u);
    QVERIFY(!Info_GetFormatName(info));
    Info_Release(info);
}

QTEST_GUILESS_MAIN(TestInfoApi)
#include "test_InfoApi.moc"
