// Every shipped output profile, in both modes, through the library: a short
// clip converted with the profile's defaults must come out in the profile's
// container and codecs, as ffprobe reads them.
#include <QtTest>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include "tests/MediaProbe.h"
#include "platform/jxcodec/libJXCodec.h"

namespace {

// Profile names as the engine turns them into codec ids, container names
// and what ffprobe calls the result (test data: the names the plists use).
struct Codec
{
    // Handed unchanged to Config_SetVideoCodec or Config_SetAudioCodec, so it has to be the
    // library's own number for the codec.
    unsigned id;
    // Compared for equality with ffprobe's codec_name. Two entries may share it: MP4V and Xvid
    // have different ids, yet both must probe as mpeg4.
    const char* probeName;
};
// Keys are matched exactly, including case ("flac" but "AAC"). The test checks contains() before
// value(), so an unlisted encoder fails the row instead of running with an empty Codec.
const QMap<QString, Codec>& codecs()
{
    static const QMap<QString, Codec> map = {
        {"H264", {28, "h264"}},          {"H265", {0x48323635, "hevc"}},
        {"MP4V", {13, "mpeg4"}},         {"Xvid", {0x44495658, "mpeg4"}},
        {"VP8", {141, "vp8"}},           {"VP9", {169, "vp9"}},
        {"WMV2", {19, "wmv2"}},          {"mpg1", {1, "mpeg1video"}},
        {"mp2v", {2, "mpeg2video"}},     {"flv1", {22, "flv1"}},
        {"MJPG", {8, "mjpeg"}},          {"OGV", {31, "theora"}},
        {"AAC", {0x15002, "aac"}},       {"MP3", {0x15001, "mp3"}},
        {"AC3", {0x15003, "ac3"}},       {"OGG", {0x15005, "vorbis"}},
        {"flac", {0x1500C, "flac"}},     {"wma2", {0x15008, "wmav2"}},
        {"PCM", {0x10000, "pcm_s16le"}}, {"pcmb", {0x10001, "pcm_s16be"}},
        {"MP2A", {0x15000, "mp2"}},
    };
    return map;
}

// Turns a profile's file extension into the container name given to Converter_Open, for example
// "m4a" to "mp4" and "ts" to "mpegts".
QString containerOf(const QString& ext)
{
    static const QMap<QString, QString> map = {
        {"m4v", "mp4"}, {"wmv", "asf"}, {"mkv", "matroska"}, {"mpg", "mpeg"}, {"ts", "mpegts"}, {"m4a", "mp4"},
        {"ogv", "ogg"}, {"wma", "asf"}, {"mka", "matroska"}, {"aac", "adts"}, {"webm", "webm"}};
    // An extension that is not listed is its own container name: "mp4" stays "mp4".
    return map.value(ext, ext);
}

// What ffprobe's format name holds for the container.
QString probedContainer(const QString& container)
{
    // ffprobe may report a comma-separated list such as "mov,mp4,m4a,3gp,3g2,mj2", so the caller
    // looks for this text inside the name. Only adts changes here, because ffprobe calls it aac.
    static const QMap<QString, QString> map = {{"mp4", "mp4"},           {"mov", "mov"},   {"3gp", "3gp"},
                                               {"matroska", "matroska"}, {"webm", "webm"}, {"mpegts", "mpegts"},
                                               {"adts", "aac"}};
    return map.value(container, container);
}

// Recursively turns a plist element into a map, a list or plain text. Numbers stay text too, so
// callers convert them: an integer element holding 25 arrives as "25".
QVariant plistValue(const QDomElement& e)
{
    if (e.tagName() == "dict") {
        QVariantMap m;
        // A plist dict is a flat run of key, value, key, value. The loop steps from key to key and
        // takes the element right after each as its value; a repeated key keeps the last value.
        for (QDomElement k = e.firstChildElement("key"); !k.isNull(); k = k.nextSiblingElement("key"))
            m.insert(k.text(), plistValue(k.nextSiblingElement()));
        return m;
    }
    if (e.tagName() == "array") {
        QVariantList l;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            l << plistValue(c);
        return l;
    }
    return e.text();
}

// Returns an empty map when the file can't be opened or parsed, or when the root holds something
// other than a dict; the caller treats empty as failure.
QVariantMap readPlist(const QString& path)
{
    QFile f(path);
    QDomDocument doc;
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return {};
    return plistValue(doc.documentElement().firstChildElement()).toMap();
}

// Reads profile[key]["default"]. A missing level gives an invalid variant and finally an empty
// string, which is how a profile without a video encoder is recognised.
QString def(const QVariantMap& profile, const char* key)
{
    return profile.value(key).toMap().value("default").toString().trimmed();
}

// The default entry of a params list for the chosen encoder.
QVariantMap paramsFor(const QVariantMap& profile, const char* key, const QString& fourcc)
{
    // The first entry whose fourcc equals the encoder name wins. Without a match the map is empty,
    // and the numbers read from it become 0.
    for (const QVariant& v : profile.value(key).toList())
        if (v.toMap().value("fourcc").toString().trimmed() == fourcc)
            return v.toMap();
    return {};
}

} // namespace

// Qt runs initTestCase once, then the _data slot to build the rows, then everyProfileConverts for
// each row.
class TestProfiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyProfileConverts_data();
    void everyProfileConverts();

private:
    // Holds the cut sources and each row's output; the directory is removed with the test object.
    QTemporaryDir dir_;
    // The avi cut serves the MP4V, Xvid and MP3 profiles, the mp4 cut the others.
    QString clip_, aviClip_;
};

void TestProfiles::initTestCase()
{
    QVERIFY(dir_.isValid());
    Global_Init(1, 0);
    // One second of the fixtures, cut by ffmpeg.
    clip_ = dir_.filePath("one.mp4");
    aviClip_ = dir_.filePath("one.avi");
    // Streams are copied, not encoded again, so the cuts keep the fixtures' codecs. A missing
    // ffmpeg gives a nonzero result and stops the run here.
    for (const auto& cut : {qMakePair(QString("clip.mp4"), clip_), qMakePair(QString("clip.avi"), aviClip_)})
        QCOMPARE(QProcess::execute(
                     "ffmpeg",
                     {"-v", "error", "-y", "-i", MediaProbe::fixture(cut.first), "-t", "1", "-c", "copy", cut.second}),
                 0);
}

void TestProfiles::everyProfileConverts_data()
{
    // The column names and types must agree with the QFETCH lines, and their order with the values
    // streamed into newRow.
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<QVariantMap>("profile");
    // JX_PROFILE_PART: one category of the encoding profiles, or "Lossless"
    // for the whole high-speed list; unset, everything.
    const QString part = qEnvironmentVariable("JX_PROFILE_PART");
    int count = 0;
    for (const char* file : {"profiles_mac.plist", "profiles_mac_Lossless.plist"}) {
        const bool lossless = QString(file).contains("Lossless");
        // Skips the list that wasn't asked for: with "Lossless" the first file gives true != false
        // and is passed over; with a category name the second file is.
        if (!part.isEmpty() && (part == "Lossless") != lossless)
            continue;
        const QVariantMap plist = readPlist(qEnvironmentVariable("JX_RESOURCES") + "/profile/" + file);
        QVERIFY2(!plist.isEmpty(), file);
        // Categories lists names, and each name is in turn a top-level key holding that category's
        // profiles.
        for (const QVariant& category : plist.value("Categories").toList()) {
            if (!part.isEmpty() && !lossless && category.toString() != part)
                continue;
            for (const QVariant& p : plist.value(category.toString()).toList()) {
                const QVariantMap profile = p.toMap();
                const QString title = profile.value("baseinfo").toMap().value("title").toString();
                // The prefix keeps a title found in both lists apart. The tag also becomes part of
                // the output file name.
                QTest::newRow(qPrintable((lossless ? "lossless " : "") + title)) << lossless << profile;
                ++count;
            }
        }
    }
    // Guards against a run that tests nothing: a full run needs at least 51 rows, a filtered one
    // at least 4, so a misspelt category fails.
    QVERIFY(count > (part.isEmpty() ? 50 : 3));
}

void TestProfiles::everyProfileConverts()
{
    QFETCH(bool, lossless);
    QFETCH(QVariantMap, profile);
    const QString ext = profile.value("baseinfo").toMap().value("ext").toString();
    const QString vName = def(profile, "videoencoders");
    const QString aName = def(profile, "audioencoders");
    const bool audioOnly = vName.isEmpty();
    QVERIFY(audioOnly || codecs().contains(vName));
    QVERIFY(codecs().contains(aName));
    const Codec v = audioOnly ? Codec{0xFFFFFFFF, ""} : codecs().value(vName);
    const Codec a = codecs().value(aName);

    // "Original" keeps the source's container and extension.
    const QString source = vName == "MP4V" || vName == "Xvid" || aName == "MP3" ? aviClip_ : clip_;
    // Without an extension the output takes the source's, mp4 or avi.
    const QString outExt = ext.isEmpty() ? QFileInfo(source).suffix() : ext;
    const QString container = ext.isEmpty() ? QString("Original") : containerOf(ext);
    const QString target = dir_.filePath(QString("out%1.%2").arg(QTest::currentDataTag()).remove(' ').arg(outExt));

    void* s = Config_Create();
    Config_SetVideoCodec(s, v.id);
    Config_SetAudioCodec(s, a.id);
    // High-speed rows set only the two codec ids and use Converter_CreateEx below; the sizes,
    // rates and bitrates apply to the encoding rows.
    if (!lossless) {
        Config_EnableVideo(s, 1);
        Config_EnableAudio(s, 1);
        if (v.id == 28) {
            Config_SetVideoCodecMode(s, 2);
            Config_SetVideoProfile(s, 66);
        } else if (v.id == 0x48323635) {
            Config_SetVideoCodecMode(s, 2);
            Config_SetVideoProfile(s, 1);
        }
        // "1280*720" splits into two parts and sets a size; a value without '*' gives one part and
        // leaves the size unset.
        const QStringList size = def(profile, "resolution").split('*');
        if (size.size() == 2)
            Config_SetVideoSize(s, size[0].toUInt(), size[1].toUInt());
        const QVariantMap vp = paramsFor(profile, "videoparams", vName);
        const double fps = vp.value("framerate").toMap().value("default").toString().toDouble();
        // Missing or non-numeric text converts to 0 and sets no rate. 23.976 becomes 24000/1001
        // and 25 becomes 25/1; the added 0.01 keeps a value just below a whole number from being
        // cut down.
        if (fps > 0) {
            // 29.97 and its kin as the engine pairs them.
            if (fps > 29.5 && fps < 29.99)
                Config_SetFrameRate(s, 30000, 1001);
            else if (fps > 23.5 && fps < 23.99)
                Config_SetFrameRate(s, 24000, 1001);
            else
                Config_SetFrameRate(s, unsigned(fps + 0.01), 1);
        }
        // The plist value is scaled by 1000: "2500" is passed as 2500000, and missing text as 0.
        Config_SetVideoBitrate(s, vp.value("videobitrate").toMap().value("default").toString().toUInt() * 1000);
        const QVariantMap ap = paramsFor(profile, "audioparams", aName);
        // Unlike the other settings, channel is read directly, without a "default" level; 0 or a
        // missing value means 2.
        Config_SetAudioChannels(s,
                                ap.value("channel").toString().toUInt() ? ap.value("channel").toString().toUInt() : 2);
        const unsigned rate = ap.value("samplerate").toMap().value("default").toString().toUInt();
        Config_SetAudioSampleRate(s, rate ? rate : 44100);
        Config_SetAudioBitrate(s, ap.value("audiobitrate").toMap().value("default").toString().toUInt() * 1000);
        Config_SetVideoValue10(s, 50);
        Config_SetAudioValue19(s, 50);
    }
    void* conv = lossless ? Converter_CreateEx(0xFFFFFFFF) : Converter_Create(0xFFFFFFFF);
    // Kept in a variable so that the pointer from constData() stays valid through the open call.
    const QByteArray fmt = container.toUtf8();
    int opened = Converter_Open(conv, source.toUtf8().constData(), target.toUtf8().constData(), fmt.constData(), s);
    Config_Release(s);
    QVERIFY2(opened, qPrintable(container));
    QVERIFY(Converter_SetTimeRange(conv, 0, 0));
    QVERIFY(Converter_Start(conv));
    // The output may be probed only after the converter has finished, been closed and been
    // released.
    QVERIFY(MediaProbe::waitConverter(conv, 120000));
    QCOMPARE(Converter_GetValueA(conv), 1);
    QCOMPARE(Converter_GetError(conv), 0);
    Converter_Close(conv);
    Converter_Release(conv);

    const QString probed = MediaProbe::formatName(target);
    // With no extension of its own, the result is expected in mp4, the container of clip_.
    const QString expected = ext.isEmpty() ? QString("mp4") : probedContainer(container);
    QVERIFY2(probed.contains(expected), qPrintable(probed + " / " + expected));
    const QJsonArray video = MediaProbe::streamsOf(target, "video");
    if (audioOnly) {
        QCOMPARE(video.size(), 0);
    } else {
        QCOMPARE(video.size(), 1);
        QCOMPARE(video.at(0).toObject().value("codec_name").toString(), QString(v.probeName));
    }
    const QJsonArray audio = MediaProbe::streamsOf(target, "audio");
    QCOMPARE(audio.size(), 1);
    QCOMPARE(audio.at(0).toObject().value("codec_name").toString(), QString(a.probeName));
    // The source lasts about a second; half of that leaves room for cut and codec padding while
    // still catching a nearly empty file.
    QVERIFY(MediaProbe::duration(target) > 0.5);
}

QTEST_GUILESS_MAIN(TestProfiles)
#include "test_Profiles.moc"
