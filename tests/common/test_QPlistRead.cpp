/*
 * Checks the profile reader against two kinds of input: the profile lists in the resource folder,
 * and a small embedded list whose results can be worked out by hand. The slots on the resource
 * files look for broken data, such as defaults missing from their own lists or encoders the local
 * ffmpeg does not have. The slots on the embedded list pin down the reader's rules for defaults,
 * fallbacks, filters and unreadable files. initTestCase has to run first, since it writes the
 * embedded list to disk and sets the paths the others use. Results are copied wherever a test
 * still needs them after asking the same reader again.
 */
#include "common/QIAnyUtil.h"
#include "common/QPlistRead.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <plist/plist.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using Strings = std::vector<std::string>;

// The order matters: shippedCategoriesAndIds compares this with getCategories element by element.
const char* const kCategories[] = {"Devices", "HD Video", "Web Video", "General Video", "General Audio"};

// A small profile list that exercises the reader's rules.
const char* const kTestPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>Categories</key>
  <array><string>Video</string><string>Audio</string><string>Empty</string></array>
  <key>Codecs</key>
  <dict><key>MP3 </key><string>MPEG Layer 3</string><key>H264</key><string>H.264</string></dict>
  <key>Empty</key>
  <array/>
  <key>Video</key>
  <array>
    <dict>
      <key>baseinfo</key>
      <dict><key>title</key><string>Auto Video</string><key>id</key><string>10</string>
            <key>ext</key><string>mp4</string><key>icon</key><string>ic10</string><key>auto</key><string>1</string></dict>
      <key>videoencoders</key>
      <dict><key>supports</key><string>H264, MP4V</string><key>default</key><string> H264 </string>
            <key>filter</key><string>MP4V:MP3|H264:AAC,MP3</string></dict>
      <key>resolution</key>
      <dict><key>default</key><string>1280*720</string></dict>
      <key>videoparams</key>
      <array>
        <dict><key>fourcc</key><string>H264 </string><key>resolution</key><string>640*360</string>
          <key>videobitrate</key><dict><key>supports</key><string>0,1,2</string><key>default</key><string>1</string></dict>
          <key>framerate</key><dict><key>supports</key><string>25,30</string><key>default</key><string>25</string></dict></dict>
        <dict><key>fourcc</key><string>H264</string><key>resolution</key><string>1280*720</string>
          <key>videobitrate</key><dict><key>supports</key><string>0,1,2</string><key>default</key><string>2</string>
            <key>low</key><string>1</string><key>high</key><string>2</string></dict>
          <key>framerate</key><dict><key>supports</key><string>30</string><key>default</key><string>30</string></dict></dict>
        <dict><key>fourcc</key><string>MP4V</string><key>resolution</key><string>320*240</string>
          <key>videobitrate</key><dict><key>supports</key><string>500</string><key>default</key><string>500</string></dict>
          <key>framerate</key><dict><key>supports</key><string>25</string><key>default</key><string>25</string></dict></dict>
      </array>
      <key>audioencoders</key>
      <dict><key>supports</key><string>AAC,MP3</string><key>default</key><string>MP3</string></dict>
      <key>channels</key>
      <dict><key>default</key><string>2</string></dict>
      <key>audioparams</key>
      <array>
        <dict><key>fourcc</key><string>AAC</string><key>channel</key><string>1</string>
          <key>audiobitrate</key><dict><key>supports</key><string>64,96</string><key>default</key><string>96</string></dict>
          <key>samplerate</key><dict><key>supports</key><string>44100</string><key>default</key><string>44100</string></dict></dict>
        <dict><key>fourcc</key><string>AAC</string><key>channel</key><string>2</string>
          <key>audiobitrate</key><dict><key>supports</key><string>128</string><key>default</key><string>128</string>
            <key>low</key><string>96</string></dict>
          <key>samplerate</key><dict><key>supports</key><string>0,48000</string><key>default</key><string>48000</string></dict></dict>
        <dict><key>fourcc</key><string>MP3</string><key>channel</key><string>2</string>
          <key>audiobitrate</key><dict><key>supports</key><string>192</string><key>default</key><string>192</string></dict>
          <key>samplerate</key><dict><key>supports</key><string>44100</string><key>default</key><string>44100</string></dict></dict>
      </array>
    </dict>
    <dict>
      <key>baseinfo</key>
      <dict><key>title</key><string>Plain Video</string><key>id</key><string>11</string>
            <key>ext</key><string>mkv</string><key>icon</key><string>ic11</string><key>auto</key><string>0</string></dict>
      <key>videoencoders</key>
      <dict><key>supports</key><string>H264</string><key>default</key><string>H264</string></dict>
      <key>resolution</key>
      <dict><key>default</key><string>1280*720</string></dict>
      <key>videoparams</key>
      <array>
        <dict><key>fourcc</key><string>H264</string><key>resolution</key><string>1280*720</string>
          <key>videobitrate</key><dict><key>supports</key><string>0,1,2</string><key>default</key><string>2</string></dict>
          <key>framerate</key><dict><key>supports</key><string>30</string><key>default</key><string>30</string></dict></dict>
      </array>
      <key>audioencoders</key>
      <dict><key>supports</key><string>AAC</string><key>default</key><string>AAC</string></dict>
      <key>channels</key>
      <dict><key>default</key><string>6</string></dict>
      <key>audioparams</key>
      <array/>
    </dict>
  </array>
  <key>Audio</key>
  <array>
    <dict>
      <key>baseinfo</key>
      <dict><key>title</key><string>Song</string><key>id</key><string>20</string>
            <key>ext</key><string>mp3</string><key>icon</key><string>ic20</string><key>auto</key><string>0</string></dict>
      <key>videoencoders</key><dict/>
      <key>audioencoders</key>
      <dict><key>supports</key><string>MP3</string><key>default</key><string>MP3</string></dict>
      <key>channels</key>
      <dict><key>default</key><string>2</string></dict>
      <key>audioparams</key>
      <array>
        <dict><key>fourcc</key><string>MP3</string><key>channel</key><string>2</string>
          <key>audiobitrate</key><dict><key>supports</key><string>128,192</string><key>default</key><string>192</string>
            <key>low</key><string>128</string><key>high</key><string></string></dict>
          <key>samplerate</key><dict><key>supports</key><string>44100</string><key>default</key><string>44100</string></dict></dict>
      </array>
    </dict>
  </array>
</dict>
</plist>
)";

// True only when every byte was accepted, so a short write counts as failure. Empty data succeeds
// and leaves an empty file, which the "empty" row of unusableFiles needs. An existing file is
// overwritten.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Parses the XML into a plist tree and serialises that tree again, so both forms hold the same
// content and can share their expected results.
QByteArray toBinaryPlist(const QByteArray& xml)
{
    plist_t root = nullptr;
    plist_from_xml(xml.constData(), uint32_t(xml.size()), &root);
    // Text that does not parse leaves the root null. The empty result is then caught by the
    // isEmpty check in readsXmlAndBinary.
    if (!root)
        return QByteArray();
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    // This constructor makes a deep copy, so the library's buffer can be freed on the next line.
    const QByteArray result(bin, int(length));
    free(bin);
    plist_free(root);
    return result;
}

bool contains(const Strings& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// What this machine's ffmpeg lists in one of its tables (-encoders, -muxers).
QSet<QString> ffmpegNames(const QString& table, int nameColumn)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", table});
    // Also false when ffmpeg cannot be started. The empty set makes the callers' checks fail
    // instead of passing unnoticed.
    if (!ffmpeg.waitForFinished(20000))
        return {};
    QSet<QString> names;
    // The legend above the dashes has columns too, such as "V..... = Video", and would be taken
    // for names. Only lines after the dashed separator count.
    bool pastHeader = false;
    for (const QByteArray& line : ffmpeg.readAllStandardOutput().split('\n')) {
        // Trimming is needed because the separator line can be indented, and startsWith would then
        // miss it.
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith("--")) {
            pastHeader = true;
            continue;
        }
        const QStringList columns = text.split(' ', Qt::SkipEmptyParts);
        // A row such as "V....D libx264 ..." splits into flags and name, so column 1 is the name.
        // The size check skips blank and short lines.
        if (pastHeader && columns.size() > nameColumn)
            names.insert(columns[nameColumn]);
    }
    return names;
}

// The ffmpeg encoder that stands behind each encoder key of the profiles,
// and the container behind each extension that is not its own name.
const std::map<std::string, QString> kVideoEncoders = {
    {"H264", "libx264"},    {"H265", "libx265"},   {"MP4V", "mpeg4"}, {"Xvid", "libxvid"},
    {"VP8", "libvpx"},      {"VP9", "libvpx-vp9"}, {"WMV2", "wmv2"},  {"mpg1", "mpeg1video"},
    {"mp2v", "mpeg2video"}, {"flv1", "flv"},       {"MJPG", "mjpeg"}, {"OGV", "libtheora"}};
// Keys are matched exactly, including case, as the profiles spell them. An encoder key added to a
// profile needs an entry here or in the video table, or the lookup in shippedProfilesAreHonest
// fails.
const std::map<std::string, QString> kAudioEncoders = {{"AAC", "aac"},       {"MP3", "libmp3lame"}, {"AC3", "ac3"},
                                                       {"OGG", "libvorbis"}, {"flac", "flac"},      {"wma2", "wmav2"},
                                                       {"PCM", "pcm_s16le"}, {"pcmb", "pcm_s16be"}, {"MP2A", "mp2"}};
const std::map<std::string, QString> kContainers = {
    {"m4v", "mp4"}, {"wmv", "asf"}, {"mkv", "matroska"}, {"mpg", "mpeg"},     {"ts", "mpegts"},
    {"m4a", "mp4"}, {"ogv", "ogg"}, {"wma", "asf"},      {"mka", "matroska"}, {"aac", "adts"}};

// Gives "matroska" for "mkv", while "mp4" is not in the table and is returned as it stands.
QString containerOf(const std::string& ext)
{
    const auto found = kContainers.find(ext);
    return found != kContainers.end() ? found->second : QString::fromStdString(ext);
}

} // namespace

class TestQPlistRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void singletons();
    void shippedCategoriesAndIds();
    void shippedDefaultProfile();
    void shippedDefaultsAreOffered();
    void shippedProfilesAreHonest();
    void shippedCatalogueIsHonest();

    void readsXmlAndBinary_data();
    void readsXmlAndBinary();
    void profileRules();
    void filteredAudio();
    void audioOnlyProfile();
    void encoderNames();
    void unusableFiles_data();
    void unusableFiles();
    void helpers();

private:
    // Lives as long as the test object and is removed with it, so files written by one slot stay
    // readable for the later ones.
    QTemporaryDir m_dir;
    // Written once in initTestCase and only read afterwards. Slots that need other content use
    // other file names in the same folder.
    QString m_xmlPath;
    QString m_encodingPath;
    QString m_losslessPath;
};

// Qt Test calls this before the other slots and skips them if a check here fails, so they can rely
// on the folder and the embedded list being there.
void TestQPlistRead::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_xmlPath = m_dir.filePath("test.plist");
    QVERIFY(writeFile(m_xmlPath, kTestPlist));
    m_encodingPath = QIAnyUtil::getResourcePath() + "/profile/profiles_mac.plist";
    m_losslessPath = QIAnyUtil::getResourcePath() + "/profile/profiles_mac_Lossless.plist";
}

// Covers the two process-wide readers. The other slots construct their own QPlistRead, because the
// shared encoding reader stays empty once this slot has run.
void TestQPlistRead::singletons()
{
    // The empty factory makes the encoding-mode reader with nothing loaded;
    // later paths are ignored.
    QPlistRead* empty = QPlistRead::getPlistRead1(nullptr, 0);
    QVERIFY(empty);
    QVERIFY(!empty->isLoaded());
    QCOMPARE(QPlistRead::getPlistRead(m_encodingPath.toStdString()), empty);
    // Still empty after a path was passed, which shows that the path did not trigger a late load.
    QVERIFY(empty->getCategories().empty());

    // The lossless reader is a separate object. It keeps the file it was first given, so the other
    // path passed below changes nothing.
    QPlistRead* lossless = QPlistRead::getPlistLosslessRead(m_losslessPath.toStdString());
    QVERIFY(lossless->isLoaded());
    QCOMPARE(QPlistRead::getPlistLosslessRead(m_xmlPath.toStdString()), lossless);
}

void TestQPlistRead::shippedCategoriesAndIds()
{
    for (const QString& path : {m_encodingPath, m_losslessPath}) {
        QPlistRead reader(path.toStdString());
        QVERIFY2(reader.isLoaded(), qPrintable(path));
        QCOMPARE(reader.getCategories(), Strings(std::begin(kCategories), std::end(kCategories)));
        // Starts afresh for each file: an id must be unique across the categories of one list, but
        // both lists may use the same id.
        std::set<std::string> ids;
        for (const char* category : kCategories) {
            std::vector<FormatBaseInfo*>* list = reader.getCategoriesInfoList(category);
            // The reader returns null, not an empty list, for a category without profiles, so the
            // pointer is tested before it is followed.
            QVERIFY2(list && !list->empty(), category);
            for (const FormatBaseInfo* info : *list) {
                QVERIFY(!info->title.empty());
                QCOMPARE(info->category, std::string(category));
                QCOMPARE(info->icon, info->formatId);
                // insert reports false for an id already in the set, and the failure message then
                // names the duplicate.
                QVERIFY2(ids.insert(info->formatId).second, info->formatId.c_str());
            }
        }
    }

    QPlistRead encoding(m_encodingPath.toStdString());
    QVERIFY(!encoding.getFormatInfoForKey("Devices", "1136", "title").empty());
    QVERIFY(!encoding.getFormatInfoForKey("Devices", "1101", "title").empty());
    QCOMPARE(encoding.getFormatInfoForKey("Devices", "1136", "ext"), std::string("mp4"));
    QPlistRead lossless(m_losslessPath.toStdString());
    QCOMPARE(lossless.getFormatInfoForKey("General Video", "3000", "title"), std::string("Original"));
    // Profile 3000 belongs to the lossless list only. A lookup that finds nothing gives an empty
    // string, not an error.
    QVERIFY(encoding.getFormatInfoForKey("General Video", "3000", "title").empty());
}

void TestQPlistRead::shippedDefaultProfile()
{
    QPlistRead reader(m_encodingPath.toStdString());
    // The arguments after the category and id are video encoder, resolution, audio encoder and
    // channel. Empty strings ask for the profile's own defaults.
    FormatAllInfo* info = reader.GetFormatInfoForPlist("Devices", "1136", "", "", "", "");
    QVERIFY(info);
    QVERIFY(!info->bOnlyAudio);
    QVERIFY(!info->bAuto);
    QCOMPARE(info->fileExtend, std::string("mp4"));
    QCOMPARE(info->VEncoder, std::string("H264"));
    QCOMPARE(info->VResolution, std::string("1280*720"));
    // Rates come back as display text with their unit attached, so they are compared as strings
    // and not as numbers.
    QCOMPARE(info->VFrameRate, std::string("30 fps"));
    QCOMPARE(info->AEncoder, std::string("AAC"));
    QCOMPARE(info->AChannel, std::string("2"));
    QCOMPARE(info->ASampleRate, std::string("48000 HZ"));
    QCOMPARE(info->VBitRateHigh, std::string("4000 kbps"));

    // An HD profile promises HD sizes, an audio profile no video.
    info = reader.GetFormatInfoForPlist("HD Video", "1202", "", "", "", "");
    QCOMPARE(info->VResolution, std::string("1920*1080"));
    info = reader.GetFormatInfoForPlist("HD Video", "1201", "", "", "", "");
    QCOMPARE(info->VResolution, std::string("1280*720"));
    info = reader.GetFormatInfoForPlist("General Audio", "1501", "", "", "", "");
    QVERIFY(info->bOnlyAudio);
    QVERIFY(info->bAuto);
    // An automatic profile has "Auto" put in front of the encoders it supports.
    QCOMPARE(info->AEncoderList, Strings({"Auto", "MP3"}));
}

void TestQPlistRead::shippedDefaultsAreOffered()
{
    // The format dialog selects each default in its list by exact text, and
    // resets automatic profiles to the first entry of every list.
    for (const QString& path : {m_encodingPath, m_losslessPath}) {
        QPlistRead reader(path.toStdString());
        for (const char* category : kCategories) {
            // The records are copied before the reader is asked for details, so the loop does not
            // depend on the reader leaving its list untouched between calls.
            std::vector<FormatBaseInfo> profiles;
            for (const FormatBaseInfo* base : *reader.getCategoriesInfoList(category))
                profiles.push_back(*base);
            for (const FormatBaseInfo& base : profiles) {
                const FormatAllInfo* info = reader.GetFormatInfoForPlist(category, base.formatId, "", "", "", "");
                const QByteArray where = QByteArray(category) + " " + base.formatId.c_str();
                QVERIFY2(info, where);
                QVERIFY2(contains(info->AEncoderList, info->AEncoder), where);
                QVERIFY2(contains(info->AChannelList, info->AChannel), where);
                // Automatic profiles need "Auto" in front of all four audio lists. A filter entry
                // can drop it from the encoder list, as filteredAudio shows, so a profile whose
                // default video encoder selects such an entry would fail here.
                if (info->bAuto) {
                    for (const Strings* list :
                         {&info->AEncoderList, &info->AChannelList, &info->ASampleRateList, &info->ABitRateList})
                        QVERIFY2(list->front() == "Auto", where);
                } else {
                    QVERIFY2(contains(info->ASampleRateList, info->ASampleRate), where);
                    QVERIFY2(contains(info->ABitRateList, info->ABitRateHigh), where);
                }
                // An audio-only profile has empty video lists and texts, so the checks below would
                // fail for it without reason.
                if (info->bOnlyAudio)
                    continue;
                QVERIFY2(contains(info->VEncoderList, info->VEncoder), where);
                QVERIFY2(contains(info->VResolutionList, info->VResolution), where);
                // 4:2:0 encoders need even sizes.
                for (const std::string& size : info->VResolutionList) {
                    // These two are words, not sizes, and have no sides to split.
                    if (size == "Auto" || size == "Original")
                        continue;
                    // "1280*720" gives "1280" and "720". toInt returns 0 for anything that is not
                    // a number, so the test for a positive side also rejects stray text.
                    const QStringList sides = QString::fromStdString(size).split('*');
                    QVERIFY2(sides.size() == 2, where + " " + size.c_str());
                    for (const QString& side : sides)
                        QVERIFY2(side.toInt() > 0 && side.toInt() % 2 == 0, where + " " + size.c_str());
                }
                if (!info->bAuto) {
                    QVERIFY2(contains(info->VFrameRateList, info->VFrameRate), where);
                    // A missing high or low video rate comes out as the bare unit " kbps", as
                    // profileRules shows. These two checks therefore also catch a default size
                    // entry that lacks one of them.
                    QVERIFY2(contains(info->VBitRateList, info->VBitRateHigh), where);
                    QVERIFY2(contains(info->VBitRateList, info->VBitRateLow), where);
                }
            }
        }
    }
}

// Walks each profile the way a user could: container, then each video encoder, then each audio
// encoder offered together with that video encoder. Every name on the way must map to something
// the local ffmpeg lists.
void TestQPlistRead::shippedProfilesAreHonest()
{
    const QSet<QString> encoders = ffmpegNames("-encoders", 1);
    const QSet<QString> muxers = ffmpegNames("-muxers", 1);
    // Two names that are expected anyway serve as a probe. Without it, a missing ffmpeg would be
    // reported as a fault in the first profile.
    QVERIFY2(encoders.contains("aac") && muxers.contains("mp4"), "ffmpeg lists nothing");

    for (const QString& path : {m_encodingPath, m_losslessPath}) {
        QPlistRead reader(path.toStdString());
        for (const char* category : kCategories) {
            std::vector<FormatBaseInfo> profiles;
            for (const FormatBaseInfo* base : *reader.getCategoriesInfoList(category))
                profiles.push_back(*base);
            for (const FormatBaseInfo& base : profiles) {
                const QByteArray where = QByteArray(category) + " " + base.formatId.c_str();
                // Only a profile titled "Original" may leave its extension empty. Elsewhere an
                // empty extension maps to an empty container name and fails.
                if (!base.fileExtend.empty() || base.title != "Original")
                    QVERIFY2(muxers.contains(containerOf(base.fileExtend)), where + " " + base.fileExtend.c_str());

                const Strings videoEncoders =
                    reader.GetFormatInfoForPlist(category, base.formatId, "", "", "", "")->VEncoderList;
                // An audio-only profile has no video encoders. A single empty choice keeps the
                // loop running once, so its audio encoders are still checked.
                Strings choices = videoEncoders.empty() ? Strings({""}) : videoEncoders;
                for (const std::string& video : choices) {
                    // "Auto" asks for the defaults and is not an encoder, so it has no table
                    // entry.
                    if (video == "Auto")
                        continue;
                    if (!video.empty()) {
                        const auto found = kVideoEncoders.find(video);
                        QVERIFY2(found != kVideoEncoders.end(), where + " " + video.c_str());
                        QVERIFY2(encoders.contains(found->second), where + " " + found->second.toUtf8());
                        // Without a display name the reader returns the key itself, with a space
                        // added when it has three characters: "VP9" would give "VP9 ", but "H264"
                        // would give "H264". Getting that form back means the name is missing.
                        QVERIFY2(reader.getCodecsForKey(video) != (video.size() == 3 ? video + " " : video),
                                 where + " has no display name for " + video.c_str());
                    }
                    const FormatAllInfo* info =
                        reader.GetFormatInfoForPlist(category, base.formatId, video, "", "", "");
                    QVERIFY2(!info->AEncoderList.empty(), where);
                    // Iterates over a copy, because the loop asks the same reader again and must
                    // not depend on the list behind info staying the same.
                    for (const std::string& audio : Strings(info->AEncoderList)) {
                        if (audio == "Auto")
                            continue;
                        const auto found = kAudioEncoders.find(audio);
                        QVERIFY2(found != kAudioEncoders.end(), where + " " + audio.c_str());
                        QVERIFY2(encoders.contains(found->second), where + " " + found->second.toUtf8());
                        // Asks again with the audio encoder fixed. Profile 11 of the embedded list
                        // shows what is rejected here: an encoder that is offered but has no audio
                        // parameters, which leaves the channel list empty.
                        const FormatAllInfo* withAudio =
                            reader.GetFormatInfoForPlist(category, base.formatId, video, "", audio, "");
                        QVERIFY2(!withAudio->AChannelList.empty(), where + " " + audio.c_str());
                    }
                }
            }
        }
    }
}

// Checks the XML catalogue against the same encoder tables and the same ffmpeg lists as the
// profiles, but reads it directly with QDomDocument instead of through QPlistRead.
void TestQPlistRead::shippedCatalogueIsHonest()
{
    const QSet<QString> encoders = ffmpegNames("-encoders", 1);
    const QSet<QString> muxers = ffmpegNames("-muxers", 1);
    QFile file(QIAnyUtil::getResourcePath() + "/VideoSetting.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument doc;
    QVERIFY(doc.setContent(&file));
    int entries = 0;
    // Takes each direct child of the root whatever its tag, so a new kind of entry is checked too.
    for (QDomElement entry = doc.documentElement().firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement(), ++entries) {
        const QByteArray where = entry.attribute("DevFormat").toUtf8();
        const QString container = entry.firstChildElement("VIDIO_FOMAT_INFO").attribute("V_Format");
        // The catalogue stores muxer names directly, so containerOf is not used. A missing element
        // or attribute reads as an empty string, which is not a muxer, and fails.
        QVERIFY2(muxers.contains(container), where + " " + container.toUtf8());
        // The encoder attributes are looked for on each child. One without them yields an empty
        // string, which splits into no keys and passes.
        for (QDomElement values = entry.firstChildElement(); !values.isNull(); values = values.nextSiblingElement()) {
            for (const QString& key : values.attribute("V_Encoder").split(',', Qt::SkipEmptyParts)) {
                // Keys are trimmed because a comma in the list may be followed by a space.
                const auto found = kVideoEncoders.find(key.trimmed().toStdString());
                QVERIFY2(found != kVideoEncoders.end() && encoders.contains(found->second), where + " " + key.toUtf8());
            }
            for (const QString& key : values.attribute("A_Encoder").split(',', Qt::SkipEmptyParts)) {
                const auto found = kAudioEncoders.find(key.trimmed().toStdString());
                QVERIFY2(found != kAudioEncoders.end() && encoders.contains(found->second), where + " " + key.toUtf8());
            }
        }
    }
    // A root without children would skip the loop and pass without checking anything.
    QVERIFY(entries > 0);
}

void TestQPlistRead::readsXmlAndBinary_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("xml") << QByteArray(kTestPlist);
    // The same list converted to the binary form, so one set of expectations covers both formats.
    QTest::newRow("binary") << toBinaryPlist(kTestPlist);
}

void TestQPlistRead::readsXmlAndBinary()
{
    QFETCH(QByteArray, content);
    QVERIFY(!content.isEmpty());
    // Both rows use the same file name; opening for writing replaces the earlier content.
    const QString path = m_dir.filePath("form.plist");
    QVERIFY(writeFile(path, content));
    QPlistRead reader(path.toStdString());
    QVERIFY(reader.isLoaded());
    // A category is listed even when its array is empty, as "Empty" shows. Only its profile list
    // is missing, which is checked further down.
    QCOMPARE(reader.getCategories(), Strings({"Video", "Audio", "Empty"}));
    std::vector<FormatBaseInfo*>* list = reader.getCategoriesInfoList("Video");
    QVERIFY(list);
    QCOMPARE(list->size(), size_t(2));
    QCOMPARE((*list)[0]->title, std::string("Auto Video"));
    QCOMPARE((*list)[0]->formatId, std::string("10"));
    QCOMPARE((*list)[0]->fileExtend, std::string("mp4"));
    QCOMPARE((*list)[0]->icon, std::string("ic10"));
    QCOMPARE((*list)[1]->category, std::string("Video"));
    // An empty category, an unknown one and an empty name all give null, so callers have one case
    // to test for.
    QVERIFY(!reader.getCategoriesInfoList("Empty"));
    QVERIFY(!reader.getCategoriesInfoList("Nowhere"));
    QVERIFY(!reader.getCategoriesInfoList(""));
    QCOMPARE(reader.getFormatInfoForKey("Audio", "20", "title"), std::string("Song"));
    QVERIFY(reader.getFormatInfoForKey("Audio", "20", "absent").empty());
    // Id 20 exists, but under Audio. The search does not leave the category it was given.
    QVERIFY(reader.getFormatInfoForKey("Video", "20", "title").empty());
    QVERIFY(reader.getFormatInfoForKey("", "20", "title").empty());
}

// Works through the embedded list by hand. Profile 10 has the auto flag, a filter and stray spaces
// in its values; profile 11 has none of these and no audio parameters.
void TestQPlistRead::profileRules()
{
    QPlistRead reader(m_xmlPath.toStdString());
    FormatAllInfo* info = reader.GetFormatInfoForPlist("Video", "10", "", "", "", "");
    QVERIFY(info);
    QVERIFY(info->bAuto);
    QCOMPARE(info->category, std::string("Video"));
    QCOMPARE(info->formatId, std::string("10"));
    // "H264, MP4V" is split and trimmed, with "Auto" in front because the auto flag is "1". The
    // default " H264 " is trimmed as well.
    QCOMPARE(info->VEncoderList, Strings({"Auto", "H264", "MP4V"}));
    QCOMPARE(info->VEncoder, std::string("H264"));
    // Sizes come from the parameter entries of the chosen encoder. The entry marked "H264 " with a
    // trailing space counts, while the 320*240 of MP4V stays out.
    QCOMPARE(info->VResolutionList, Strings({"Auto", "640*360", "1280*720"}));
    QCOMPARE(info->VResolution, std::string("1280*720"));
    // The profile's "Auto" comes first, then the list's own "0".
    QCOMPARE(info->VBitRateList, Strings({"Auto", "Auto", "1 kbps", "2 kbps"}));
    // Rates come from the entry that matches both encoder and size. For H264 at 1280*720 the
    // default is 2 and the low rate 1, and only 30 fps is offered although the 640*360 entry also
    // has 25.
    QCOMPARE(info->VBitRate, std::string("2 kbps"));
    QCOMPARE(info->VBitRateLow, std::string("1 kbps"));
    QCOMPARE(info->VFrameRateList, Strings({"Auto", "30 fps"}));
    QCOMPARE(info->VFrameRate, std::string("30 fps"));

    // "Auto" asks for the defaults just as an empty choice does.
    FormatAllInfo copy = *info;
    info = reader.GetFormatInfoForPlist("Video", "10", "Auto", "Auto", "Auto", "Auto");
    QCOMPARE(info->VEncoder, copy.VEncoder);
    QCOMPARE(info->VResolution, copy.VResolution);
    QCOMPARE(info->AEncoder, copy.AEncoder);
    QCOMPARE(info->AChannel, copy.AChannel);

    // A size the encoder does not offer gives its first; the low and high
    // video rates take no fallback.
    info = reader.GetFormatInfoForPlist("Video", "10", "H264", "1920*1080", "", "");
    QCOMPARE(info->VResolution, std::string("640*360"));
    QCOMPARE(info->VBitRateLow, std::string(" kbps"));
    QCOMPARE(info->VBitRateHigh, std::string(" kbps"));
    // The rate follows the size that was finally chosen: the 640*360 entry has a default of 25,
    // not the 30 of the profile's default size.
    QCOMPARE(info->VFrameRate, std::string("25 fps"));

    // Without an auto flag the list's own "0" is the only "Auto".
    info = reader.GetFormatInfoForPlist("Video", "11", "", "", "", "");
    QVERIFY(!info->bAuto);
    QCOMPARE(info->VBitRateList, Strings({"Auto", "1 kbps", "2 kbps"}));
    QCOMPARE(info->AEncoderList, Strings({"AAC"}));
    // No audio parameters: the channel is not chosen, the texts stay empty.
    QVERIFY(info->AChannelList.empty());
    // The profile names 6 as its default channel, but with an empty audioparams array there is
    // nothing to match it against, so it is not passed on.
    QVERIFY(info->AChannel.empty());
    QVERIFY(info->ABitRate.empty());

    // An id no profile carries: only the names asked for are set.
    info = reader.GetFormatInfoForPlist("Video", "99", "", "", "", "");
    QVERIFY(info);
    QCOMPARE(info->formatId, std::string("99"));
    QVERIFY(info->VEncoderList.empty());
    QVERIFY(info->fileExtend.empty());
    QVERIFY(!info->bOnlyAudio && !info->bAuto);
    // An empty category or id gives null, while an unknown id gives a nearly empty record. Callers
    // have to tell the two cases apart.
    QVERIFY(!reader.GetFormatInfoForPlist("", "10", "", "", "", ""));
    QVERIFY(!reader.GetFormatInfoForPlist("Video", "", "", "", "", ""));
}

// The filter text ties each video encoder to the audio encoders allowed with it; here MP4V goes
// with MP3, and H264 with AAC or MP3.
void TestQPlistRead::filteredAudio()
{
    QPlistRead reader(m_xmlPath.toStdString());
    // H264's filter entry names AAC then MP3: no "Auto", the first is chosen.
    FormatAllInfo* info = reader.GetFormatInfoForPlist("Video", "10", "", "", "", "");
    QCOMPARE(info->AEncoderList, Strings({"AAC", "MP3"}));
    // The profile's own default is MP3, but the filter entry takes precedence and its first name
    // wins.
    QCOMPARE(info->AEncoder, std::string("AAC"));
    QCOMPARE(info->AChannelList, Strings({"Auto", "1", "2"}));
    QCOMPARE(info->AChannel, std::string("2"));
    // The rates belong to the AAC entry for channel 2: default 128, low 96. It has no high rate,
    // and unlike the video rates the audio ones fall back to the default, giving 128.
    QCOMPARE(info->ABitRate, std::string("128 kbps"));
    QCOMPARE(info->ABitRateLow, std::string("96 kbps"));
    QCOMPARE(info->ABitRateHigh, std::string("128 kbps"));
    QCOMPARE(info->ABitRateList, Strings({"Auto", "128 kbps"}));
    // The first "Auto" comes from the profile's flag, the second from the "0" in the entry's own
    // list.
    QCOMPARE(info->ASampleRateList, Strings({"Auto", "Auto", "48000 HZ"}));
    QCOMPARE(info->ASampleRate, std::string("48000 HZ"));

    info = reader.GetFormatInfoForPlist("Video", "10", "H264", "", "AAC", "6");
    // Channel 6 is not offered, so the first real channel is taken and not the "Auto" in front of
    // it. That entry has neither a low nor a high rate, so both take its default of 96.
    QCOMPARE(info->AChannel, std::string("1"));
    QCOMPARE(info->ABitRateLow, std::string("96 kbps"));
    QCOMPARE(info->ABitRateHigh, std::string("96 kbps"));

    info = reader.GetFormatInfoForPlist("Video", "10", "MP4V", "", "", "");
    // The profile's default size 1280*720 does not exist for MP4V, so the encoder's first size
    // replaces it.
    QCOMPARE(info->VResolution, std::string("320*240"));
    QCOMPARE(info->AEncoderList, Strings({"MP3"}));
    QCOMPARE(info->AEncoder, std::string("MP3"));
    QCOMPARE(info->ABitRate, std::string("192 kbps"));

    // An encoder the filter does not name keeps the profile's own list.
    info = reader.GetFormatInfoForPlist("Video", "10", "VP9", "", "", "");
    QCOMPARE(info->AEncoderList, Strings({"Auto", "AAC", "MP3"}));
    QCOMPARE(info->AEncoder, std::string("MP3"));
    // No parameter entry names VP9, so only the "Auto" from the profile's flag is left.
    QVERIFY(info->VResolutionList == Strings({"Auto"}));
}

// The profile has an empty videoencoders dictionary. The video encoder and size passed in must
// then leave no trace in the result.
void TestQPlistRead::audioOnlyProfile()
{
    QPlistRead reader(m_xmlPath.toStdString());
    FormatAllInfo* info = reader.GetFormatInfoForPlist("Audio", "20", "H264", "640*360", "", "");
    QVERIFY(info->bOnlyAudio);
    QVERIFY(info->VEncoderList.empty() && info->VResolutionList.empty() && info->VBitRateList.empty());
    QVERIFY(info->VEncoder.empty() && info->VResolution.empty() && info->VFrameRate.empty());
    QCOMPARE(info->AEncoder, std::string("MP3"));
    // The auto flag is "0" here, so neither the channels nor the sample rates get an "Auto" in
    // front.
    QCOMPARE(info->AChannelList, Strings({"2"}));
    QCOMPARE(info->ABitRateLow, std::string("128 kbps"));
    // An empty "high" takes the default.
    QCOMPARE(info->ABitRateHigh, std::string("192 kbps"));
    QCOMPARE(info->ASampleRateList, Strings({"44100 HZ"}));
}

// The list stores the key as "MP3 ", padded to four characters. A three-character key is padded
// before the lookup, so "MP3" finds its name.
void TestQPlistRead::encoderNames()
{
    QPlistRead reader(m_xmlPath.toStdString());
    QCOMPARE(reader.getCodecsForKey("MP3"), std::string("MPEG Layer 3"));
    QCOMPARE(reader.getCodecsForKey("H264"), std::string("H.264"));
    // Keys are case-sensitive, so "mp3" is not found and comes back in its padded form. Keys of
    // two or four characters come back unchanged.
    QCOMPARE(reader.getCodecsForKey("mp3"), std::string("mp3 "));
    QCOMPARE(reader.getCodecsForKey("Auto"), std::string("Auto"));
    QCOMPARE(reader.getCodecsForKey(""), std::string());
    QCOMPARE(reader.getCodecsForKey("XY"), std::string("XY"));
}

void TestQPlistRead::unusableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    // Separates a file that does not exist from one that exists but is empty; the content column
    // alone could not express that.
    QTest::addColumn<bool>("create");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("text") << QByteArray("not a property list at all") << true;
    QTest::newRow("cut short") << QByteArray(kTestPlist).left(900) << true;
    // The binary format keeps its trailer at the end, so the first 200 bytes still have a valid
    // start but no way to find the objects.
    QTest::newRow("binary cut short") << toBinaryPlist(kTestPlist).left(200) << true;
    // Well-formed, but the root is an array. The reader must accept a dictionary only.
    QTest::newRow("array root")
        << QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array></plist>")
        << true;
}

// A reader that could not load its file must still answer each query with an empty result instead
// of failing, and must leave the file as it was.
void TestQPlistRead::unusableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    const QString path = m_dir.filePath("unusable.plist");
    // Rows share one file name, so what the previous row wrote must go before the "missing" case
    // can hold.
    QFile::remove(path);
    if (create)
        QVERIFY(writeFile(path, content));
    QPlistRead reader(path.toStdString());
    QVERIFY(!reader.isLoaded());
    QVERIFY(reader.getCategories().empty());
    QVERIFY(!reader.getCategoriesInfoList("Video"));
    QVERIFY(reader.getFormatInfoForKey("Video", "10", "title").empty());
    // The padding of three-character keys does not depend on a loaded list.
    QCOMPARE(reader.getCodecsForKey("MP3"), std::string("MP3 "));
    FormatAllInfo* info = reader.GetFormatInfoForPlist("Video", "10", "", "", "", "");
    // The same answer as for an unknown id: a record that carries just the category and id asked
    // for, not null.
    QVERIFY(info);
    QCOMPARE(info->category, std::string("Video"));
    QCOMPARE(info->formatId, std::string("10"));
    QVERIFY(info->VEncoderList.empty() && info->AEncoderList.empty());
    QVERIFY(!info->bOnlyAudio);
    // Reads the file back to prove that an unreadable list is not rewritten or emptied. The
    // "missing" row has nothing to compare.
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void TestQPlistRead::helpers()
{
    // trim strips spaces from both ends and keeps those inside. Text made only of spaces becomes
    // empty, and a tab is not treated as a space.
    std::string text = "  a b  ";
    QCOMPARE(trim(text), std::string("a b"));
    text = "   ";
    QCOMPARE(trim(text), std::string());
    text = "\tx ";
    QCOMPARE(trim(text), std::string("\tx"));

    Strings out = {"kept"};
    // Items are appended after what the list already holds. Each is trimmed and given the unit,
    // except that "0" becomes a plain "Auto", and the empty items at the end are dropped.
    QPlistRead::analysisTextInfo(" 0, 128 ,192,,", " kbps", out);
    QCOMPARE(out, Strings({"kept", "Auto", "128 kbps", "192 kbps"}));

    // The first occurrence of the key wins, even inside another entry.
    out.clear();
    // H264 is found inside H264X, so the MP4V entry supplies AAC and the real H264 entry with its
    // MP3 is not reached. Keys that contain one another therefore depend on their order in the
    // filter.
    QPlistRead::analysisFilter("MP4V:H264X,AAC|H264:MP3", "H264", out);
    QCOMPARE(out, Strings({"AAC"}));
    out.clear();
    // An absent key, an empty filter and a key without a list add nothing. The three calls share
    // one output, so a single check covers them.
    QPlistRead::analysisFilter("H264:AAC", "VP9", out);
    QPlistRead::analysisFilter("", "H264", out);
    QPlistRead::analysisFilter("H264", "H264", out);
    QVERIFY(out.empty());
}

// A QCoreApplication is enough: getResourcePath starts from the executable's folder, and QProcess
// needs no window system.
QTEST_GUILESS_MAIN(TestQPlistRead)
#include "test_QPlistRead.moc"
