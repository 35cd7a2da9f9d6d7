/*
 * Checks a conversion item: how it names its outputs, divides a source into segments, fills the
 * encoder's parameters and describes the finished file. The items read the global
 * AttributeSetting, the global output folder and a list of names already handed out, so init
 * resets all three before each test. Output naming follows a fixed order: getValidOutputName
 * settles the base name, getConverOutputDir settles the folder, and getConverPath then hands out
 * one path per call. The clips are plain objects with made-up paths, since these tests need no
 * real media.
 */
#include <QtTest>

#include "common/AttributeSetting.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "core/BqVideoConvertItem.h"
#include "core/CAVEncodeParam.h"

namespace {

// The item's times are in microseconds, and these units keep the tables readable.
const quint64 kSec = 1000000ULL;
const quint64 kMin = 60ULL * kSec;
const quint64 kHour = 60ULL * kMin;

using Ranges = QList<QPair<quint64, quint64>>;

// Copies the segments into value pairs so that a whole list can be compared at once. An end of 0
// means that the segment runs to the end of the source.
Ranges segmentsOf(const BqVideoConvertItem& item)
{
    Ranges ranges;
    for (const SplitSegment* s : item.m_splitList)
        ranges.append(qMakePair(quint64(s->nStart), quint64(s->nEnd)));
    return ranges;
}

// Assigning a fresh AttributeSetting first wipes whatever an earlier test changed in the shared
// object; the fields set afterwards are the baseline that tests then adjust.
void setMp4Format()
{
    AttributeSetting* s = getAttributeSetting();
    *s = AttributeSetting();
    s->fileFormat = QStringLiteral("mp4");
    s->fileExtend = QStringLiteral("mp4");
    s->VCodecsId = 28;
    s->ACodecsId = 0x15002;
    s->nQuality = 50;
}

// Makes a small real file to occupy a name. A failed QVERIFY here records the failure but returns
// from this helper only, so the calling test goes on.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

// QtTest stores table cells in QVariant, so the list type has to be declared before it can be a
// column.
Q_DECLARE_METATYPE(Ranges)

class TestBqVideoConvertItem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructedState();
    void coverSize_data();
    void coverSize();
    void unsplitNamesNeverRepeat();
    void existingFilesPushTheNumber();
    void splitItemUsesSubfolder();
    void splitFolderClashesWithFile();
    void foreignNamesStayInsideTheFolder_data();
    void foreignNamesStayInsideTheFolder();
    void folderWithoutTrailingSlash();
    void emptyOutputName();
    void originalFormatKeepsSource_data();
    void originalFormatKeepsSource();
    void segments_data();
    void segments();
    void chapterModeNeedsChapters();
    void encodeParams_data();
    void encodeParams();
    void encodeParamsPerSegment();
    void portraitSourceTurnsTheProfileSize_data();
    void portraitSourceTurnsTheProfileSize();
    void encodeParamsTrimRange_data();
    void encodeParamsTrimRange();
    void converterTimer_data();
    void converterTimer();
    void historyRecord();
    void convertedDurationGuards_data();
    void convertedDurationGuards();
    void resetTrackData();
    void removeOutPutDirKeepsContents();

private:
    // Lives as long as the test object, and the whole tree is removed when it is destroyed.
    QTemporaryDir m_dir;
    // Ends with a slash, so expected paths are made by appending a name.
    QString m_out;
    BqVideoConvertItem* makeClip(const QString& name = QStringLiteral("clip.mov"));
    // Owns the items from makeClip; cleanup deletes them, so a test must not delete one itself.
    QList<BqVideoConvertItem*> m_items;

private slots:
    void cleanup();
};

// Runs before every test function and every data row. A folder of its own per round keeps files
// left by one row from shifting the numbers expected in the next.
void TestBqVideoConvertItem::init()
{
    static int round = 0;
    m_out = m_dir.path() + QStringLiteral("/out%1/").arg(++round);
    QDir().mkpath(m_out);
    QConverterOperate::setConverterPath(m_out);
    // Names handed out stay reserved even without a file on disk, so the list must be emptied for
    // numbering to start afresh.
    BqVideoConvertItem::clearOutputFileList();
    setMp4Format();
}

// Runs even when a test stopped at a failed check, so the items are freed on that path too. The
// list is cleared to avoid deleting them again after the next test.
void TestBqVideoConvertItem::cleanup()
{
    qDeleteAll(m_items);
    m_items.clear();
}

// Builds a 640x360 clip of 10 s with sound and picture flags left at their defaults. The path does
// not have to exist; tests change just the fields they are about.
BqVideoConvertItem* TestBqVideoConvertItem::makeClip(const QString& name)
{
    BqVideoConvertItem* item = new BqVideoConvertItem;
    item->m_strFilePath = QStringLiteral("/media/") + name;
    item->m_strFileName = name;
    item->m_strExtension = QStringLiteral("mov");
    item->m_strFormatName = QStringLiteral("mov");
    item->m_nVideoWidth = 640;
    item->m_nVideoHeight = 360;
    item->m_nDuration = 10 * kSec;
    m_items.append(item);
    return item;
}

// A new item has no row, is idle, assumes both video and audio, and has no subtitle chosen, shown
// by -1.
void TestBqVideoConvertItem::constructedState()
{
    BqVideoConvertItem item;
    QCOMPARE(item.Index(), -1);
    QCOMPARE(item.getConvertState(), QConvertState_Idle);
    QVERIFY(item.m_bHasVideo && item.m_bHasAudio);
    QVERIFY(!item.m_pCoverImage);
    QCOMPARE(item.m_editConfig.programInfo.subtlType, -1);
    QCOMPARE(item.m_splitInfo.nSplitMode, 0);
    QCOMPARE(item.splitCount(), 0);
}

// The cover must fill a box of 76x55 times the pixel ratio, keeping its shape. It is never
// enlarged, and its long side is capped at 304 times the ratio.
void TestBqVideoConvertItem::coverSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<double>("ratio"); // the screens' pixel ratio
    QTest::addColumn<QSize>("kept");
    // At ratio 2 the box is 152x110. Height decides: 110 * 16 / 9 = 195.6, rounded to 196; fitting
    // the width instead would leave the height short.
    QTest::newRow("4K 16:9") << QSize(3840, 2160) << 2.0 << QSize(196, 110);
    QTest::newRow("4K 16:9, plain screen") << QSize(3840, 2160) << 1.0 << QSize(98, 55);
    QTest::newRow("1080p, plain screen") << QSize(1920, 1080) << 1.0 << QSize(98, 55);
    // The box is 114 wide and 82.5 high. Here the width decides, giving 114 * 3 / 4 = 85.5,
    // rounded to 86.
    QTest::newRow("4:3, screen at 1.5") << QSize(640, 480) << 1.5 << QSize(114, 86);
    QTest::newRow("square art") << QSize(3000, 3000) << 2.0 << QSize(152, 152);
    QTest::newRow("portrait") << QSize(1080, 1920) << 2.0 << QSize(152, 270);
    QTest::newRow("the box itself") << QSize(152, 110) << 2.0 << QSize(152, 110);
    QTest::newRow("the box, plain screen") << QSize(76, 55) << 1.0 << QSize(76, 55);
    QTest::newRow("smaller: never enlarged") << QSize(100, 80) << 2.0 << QSize(100, 80);
    // The width of 120 is below the box and is not enlarged, but the height exceeds the cap of
    // 608, so the width shrinks to 120 * 608 / 2000 = 36.5, kept as 36.
    QTest::newRow("thin on one side only") << QSize(120, 2000) << 2.0 << QSize(36, 608);
    // Filling the box would take 4400x110. The cap wins, and 1000 * 608 / 40000 = 15.2 gives a
    // height of 15.
    QTest::newRow("panorama: long side capped") << QSize(40000, 1000) << 2.0 << QSize(608, 15);
    QTest::newRow("panorama, plain screen") << QSize(40000, 1000) << 1.0 << QSize(304, 8);
    QTest::newRow("strip: long side capped") << QSize(500, 20000) << 2.0 << QSize(15, 608);
    // A source with a zero side gives an invalid QSize, not one of 0x0, and no division by the
    // missing side takes place.
    QTest::newRow("empty") << QSize(0, 0) << 2.0 << QSize();
    QTest::newRow("no height") << QSize(640, 0) << 1.0 << QSize();
}

void TestBqVideoConvertItem::coverSize()
{
    QFETCH(QSize, source);
    QFETCH(double, ratio);
    QFETCH(QSize, kept);
    QCOMPARE(BqVideoConvertItem::coverSize(source, ratio), kept);
    // The ratio the list sets is the one the import uses, within bounds.
    const double was = BqVideoConvertItem::coverPixelRatio();
    BqVideoConvertItem::setCoverPixelRatio(ratio);
    QCOMPARE(BqVideoConvertItem::coverSize(source), kept);
    // Ratios below 1 are raised to 1, so a cover is never made smaller than a plain screen needs.
    BqVideoConvertItem::setCoverPixelRatio(0.5);
    QCOMPARE(BqVideoConvertItem::coverPixelRatio(), 1.0);
    // The ratio is shared by all items, so the earlier value is put back for the tests that
    // follow.
    BqVideoConvertItem::setCoverPixelRatio(was);
}

// Covers names within one run. getConverPath reserves a new name at each call, whereas
// getOutputPath repeats the last one without reserving anything.
void TestBqVideoConvertItem::unsplitNamesNeverRepeat()
{
    BqVideoConvertItem* item = makeClip();
    QCOMPARE(item->getValidOutputName(), QStringLiteral("clip.mov"));
    QCOMPARE(item->getConverOutputDir(), m_out);
    const QString first = item->getConverPath();
    QCOMPARE(first, m_out + "clip.mp4");
    QCOMPARE(item->getOutputPath(), first);

    // The first output was written and deleted again: its name stays taken.
    touch(first);
    QFile::remove(first);
    item->getValidOutputName();
    item->getConverOutputDir();
    QCOMPARE(item->getConverPath(), m_out + "clip(1).mp4");

    // Another item of the same name in the same run continues the count.
    BqVideoConvertItem* other = makeClip();
    // The reserved list is shared between items: clip and clip(1) are taken although neither file
    // exists, so this one gets clip(2).
    other->getValidOutputName();
    other->getConverOutputDir();
    QCOMPARE(other->getConverPath(), m_out + "clip(2).mp4");
}

// Files from before the run count as taken too. Both the plain name and number 1 are on disk, so
// the search goes on to 2.
void TestBqVideoConvertItem::existingFilesPushTheNumber()
{
    touch(m_out + "clip.mp4");
    touch(m_out + "clip(1).mp4");
    BqVideoConvertItem* item = makeClip();
    item->getValidOutputName();
    item->getConverOutputDir();
    QCOMPARE(item->getConverPath(), m_out + "clip(2).mp4");
}

void TestBqVideoConvertItem::splitItemUsesSubfolder()
{
    BqVideoConvertItem* item = makeClip();
    Split_Info split;
    // Mode 2 divides the source into nPartCount equal parts.
    split.nSplitMode = 2;
    split.nPartCount = 3;
    item->setSplitInfo(split);
    QCOMPARE(item->splitCount(), 3);

    item->getValidOutputName();
    QCOMPARE(item->getConverOutputDir(), m_out + "clip/");
    QStringList paths;
    // Each call hands out the next segment's path, so there must be one call per segment, in
    // order.
    for (int i = 0; i < item->splitCount(); ++i)
        paths << item->getConverPath();
    QCOMPARE(paths, (QStringList{m_out + "clip/clip_1.mp4", m_out + "clip/clip_2.mp4", m_out + "clip/clip_3.mp4"}));
    QVERIFY(QFileInfo(m_out + "clip").isDir());

    // The folder now exists, so the next run of the same source gets its own.
    item->getValidOutputName();
    QCOMPARE(item->getConverOutputDir(), m_out + "clip(1)/");
    QCOMPARE(item->getConverPath(), m_out + "clip(1)/clip_1.mp4");
}

// A folder cannot share its name with an existing regular file, so the subfolder is numbered just
// as it would be after another folder.
void TestBqVideoConvertItem::splitFolderClashesWithFile()
{
    touch(m_out + "clip");
    BqVideoConvertItem* item = makeClip();
    Split_Info split;
    split.nSplitMode = 1;
    item->setSplitInfo(split);
    item->getValidOutputName();
    QCOMPARE(item->getConverOutputDir(), m_out + "clip(1)/");
    // Numbered from 1 even with no clash.
    QCOMPARE(item->getConverPath(), m_out + "clip(1)/clip_1.mp4");
}

// Source names can come from stream titles and may hold characters that act as path syntax. The
// rows give the file name each must be reduced to, both for a single output and for the first
// segment of a split one.
void TestBqVideoConvertItem::foreignNamesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<int>("splitMode");
    QTest::addColumn<QString>("expectedName");

    // The leading dots go, each slash becomes an underscore and the inner dots stay, being
    // harmless once no slash is left: "../../x" turns into "_.._x".
    QTest::newRow("parent escape") << "../../x" << 0 << "_.._x.mp4";
    QTest::newRow("parent escape, split") << "../../x" << 2 << "_.._x_1.mp4";
    QTest::newRow("slash") << "a/b" << 0 << "a_b.mp4";
    QTest::newRow("slash, split") << "a/b" << 2 << "a_b_1.mp4";
    QTest::newRow("backslash") << "a\\b.ts" << 0 << "a_b.mp4";
    // Each control character is replaced by its own underscore, hence two in a row.
    QTest::newRow("control characters") << QString("Movie\x01\ttitle") << 0 << "Movie__title.mp4";
    // Nothing is left once the dots are removed, so an underscore stands in as the name.
    QTest::newRow("only dots") << ".." << 0 << "_.mp4";
    QTest::newRow("hidden") << ".hidden.mkv" << 0 << "hidden.mp4";
    QTest::newRow("dots before slash") << "../Alpha" << 0 << "_Alpha.mp4";
    // Text after the last dot is taken for an extension even in a stream title, so ".7" is lost
    // here.
    QTest::newRow("dotted stream name") << "News 24.7" << 0 << "News 24.mp4";
    // The long names are cut to 100 characters before the extension. The accented letter takes two
    // bytes in UTF-8, so the two results are 200 and 199 bytes, and the cut must not fall inside a
    // letter.
    QTest::newRow("long name capped") << QString(300, QChar(0x00E9)) + ".mkv" << 0
                                      << QString(100, QChar(0x00E9)) + ".mp4";
    QTest::newRow("long name, odd cap") << "a" + QString(300, QChar(0x00E9)) << 0
                                        << "a" + QString(99, QChar(0x00E9)) + ".mp4";
}

void TestBqVideoConvertItem::foreignNamesStayInsideTheFolder()
{
    QFETCH(QString, sourceName);
    QFETCH(int, splitMode);
    QFETCH(QString, expectedName);

    BqVideoConvertItem* item = makeClip(sourceName);
    Split_Info split;
    split.nSplitMode = splitMode;
    split.nPartCount = 3;
    item->setSplitInfo(split);
    item->getValidOutputName();
    item->getConverOutputDir();
    const QString path = item->getConverPath();

    // A split item's subfolder is one level below the output folder.
    QDir parent = QFileInfo(path).absoluteDir();
    // A split output sits one folder deeper. That folder must not be hidden or named with dots,
    // and going up one level has to lead back to the output folder.
    if (splitMode != 0) {
        QVERIFY(!parent.dirName().startsWith('.'));
        QVERIFY(parent.cdUp());
    }
    // Canonical paths resolve any ".." and links, so a name that climbed out of the folder would
    // show here even if the text of the path looked right.
    QCOMPARE(parent.canonicalPath(), QDir(m_out).canonicalPath());
    QCOMPARE(QFileInfo(path).fileName(), expectedName);
}

// The separator has to be added when the configured folder lacks it; otherwise the output would
// land beside the folder, with the folder's name run into the file's.
void TestBqVideoConvertItem::folderWithoutTrailingSlash()
{
    QString folder = m_out;
    folder.chop(1);
    QConverterOperate::setConverterPath(folder);
    BqVideoConvertItem* item = makeClip();
    item->getValidOutputName();
    item->getConverOutputDir();
    QCOMPARE(item->getConverPath(), m_out + "clip.mp4");
}

void TestBqVideoConvertItem::emptyOutputName()
{
    // getValidOutputName is left out on purpose, so the folder call has no name to work with and
    // returns an empty string.
    BqVideoConvertItem* item = makeClip();
    QCOMPARE(item->getConverOutputDir(), QString());
    // The output name falls back to the source name, and the folder to the
    // output folder rather than the process's working folder.
    QCOMPARE(item->getConverPath(), m_out + "clip.mp4");

    // A program without a name still gets a file inside the folder.
    BqVideoConvertItem* unnamed = makeClip(QString());
    unnamed->getValidOutputName();
    QCOMPARE(unnamed->getConverOutputDir(), QString());
    QCOMPARE(unnamed->getConverPath(), m_out + "_.mp4");
}

// The source's own format and extension are used when the copy is lossless and the format is
// spelled exactly "Original". With either condition missing, the configured values apply.
void TestBqVideoConvertItem::originalFormatKeepsSource_data()
{
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<QString>("fileFormat");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");

    QTest::newRow("lossless original") << true << "Original"
                                       << "mov"
                                       << "mov";
    // When encoding, the word is an ordinary format name, and the extension comes from the
    // settings.
    QTest::newRow("encoding named Original") << false << "Original"
                                             << "Original"
                                             << "mp4";
    QTest::newRow("lossless mp4") << true << "mp4"
                                  << "mp4"
                                  << "mp4";
    QTest::newRow("case matters") << true << "original"
                                  << "original"
                                  << "mp4";
}

void TestBqVideoConvertItem::originalFormatKeepsSource()
{
    QFETCH(bool, lossless);
    QFETCH(QString, fileFormat);
    QFETCH(QString, format);
    QFETCH(QString, extension);

    AttributeSetting* s = getAttributeSetting();
    s->bLossless = lossless;
    s->fileFormat = fileFormat;
    BqVideoConvertItem* item = makeClip();
    QCOMPARE(item->getOutFormat(s), format);
    QCOMPARE(item->getOutExtentName(s), extension);
    item->setEditConfigFormat(s);
    // The edit settings hold the format in lower case, whatever case the profile uses.
    QCOMPARE(item->m_editConfig.m_fileFormat, format.toLower());
    item->setEditConfigBLossless(s);
    QCOMPARE(bool(item->m_editConfig.m_bLossless), lossless);
    item->getValidOutputName();
    item->getConverOutputDir();
    QCOMPARE(QFileInfo(item->getConverPath()).suffix(), extension);
}

// Mode 1 cuts by length, counted in minutes or in hours, and mode 2 by number of parts. The
// columns of the mode not in use still hold values, which must have no effect.
void TestBqVideoConvertItem::segments_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lengthCount");
    QTest::addColumn<bool>("minutes");
    QTest::addColumn<int>("parts");
    QTest::addColumn<quint64>("duration");
    QTest::addColumn<Ranges>("expected");

    // One-hour pieces start at 0, 1 h and 2 h. The last holds the remaining 30 min and is left
    // open with an end of 0.
    QTest::newRow("1 h of 150 min") << 1 << 1 << false << 1 << 150 * kMin
                                    << Ranges{{0, kHour}, {kHour, 2 * kHour}, {2 * kHour, 0}};
    // Two hours divide evenly, so the second piece is the open one and no empty third piece
    // follows.
    QTest::newRow("exact multiple") << 1 << 1 << false << 1 << 2 * kHour << Ranges{{0, kHour}, {kHour, 0}};
    QTest::newRow("2 min of 5 min") << 1 << 2 << true << 1 << 5 * kMin
                                    << Ranges{{0, 2 * kMin}, {2 * kMin, 4 * kMin}, {4 * kMin, 0}};
    // A piece longer than the source still gives one segment covering all of it.
    QTest::newRow("longer than the source") << 1 << 1 << false << 1 << 10 * kSec << Ranges{{0, 0}};
    // A length of 0 would never advance through the source, so no segments are made.
    QTest::newRow("length 0") << 1 << 0 << true << 1 << 10 * kSec << Ranges{};
    QTest::newRow("length, zero duration") << 1 << 1 << true << 1 << quint64(0) << Ranges{};
    // 10,000,000 / 3 is cut to 3,333,333 us. The microsecond left over falls to the last part,
    // because that one is open to the end.
    QTest::newRow("3 parts of 10 s") << 2 << 1 << false << 3 << 10 * kSec
                                     << Ranges{{0, 3333333}, {3333333, 6666666}, {6666666, 0}};
    // Fewer than two parts is no split at all, so the list stays empty instead of holding one full
    // segment.
    QTest::newRow("1 part") << 2 << 1 << false << 1 << 10 * kSec << Ranges{};
    QTest::newRow("0 parts") << 2 << 1 << false << 0 << 10 * kSec << Ranges{};
    QTest::newRow("parts, zero duration") << 2 << 1 << false << 3 << quint64(0) << Ranges{};
    QTest::newRow("no split") << 0 << 1 << false << 3 << 10 * kSec << Ranges{};
    QTest::newRow("unknown mode") << 7 << 1 << false << 3 << 10 * kSec << Ranges{};
}

void TestBqVideoConvertItem::segments()
{
    QFETCH(int, mode);
    QFETCH(int, lengthCount);
    QFETCH(bool, minutes);
    QFETCH(int, parts);
    QFETCH(quint64, duration);
    QFETCH(Ranges, expected);

    BqVideoConvertItem* item = makeClip();
    item->m_nDuration = duration;
    Split_Info split;
    split.nSplitMode = mode;
    split.nLengthCount = lengthCount;
    split.bMinuteUnit = minutes;
    split.nPartCount = parts;
    split.nChapterCount = 9; // the item's own count stays
    item->setSplitInfo(split);
    QCOMPARE(segmentsOf(*item), expected);
    // The chapter count describes the source, so the 9 passed in by the caller must not overwrite
    // the item's 0.
    QCOMPARE(item->m_splitInfo.nChapterCount, 0);
}

// Asking for chapters on a source that has none keeps the earlier mode but still takes the other
// values: the mode stays 2 while the part count goes from 2 to 4.
void TestBqVideoConvertItem::chapterModeNeedsChapters()
{
    BqVideoConvertItem* item = makeClip();
    Split_Info split;
    split.nSplitMode = 2;
    split.nPartCount = 2;
    item->setSplitInfo(split);
    QCOMPARE(item->splitCount(), 2);

    split.nSplitMode = 3;
    split.nPartCount = 4;
    item->setSplitInfo(split);
    QCOMPARE(item->m_splitInfo.nSplitMode, 2);
    QCOMPARE(item->splitCount(), 4);
}

// Each row pairs profile settings with the parameters expected from them. A width of 0 means that
// the source's 640x360 is kept.
void TestBqVideoConvertItem::encodeParams_data()
{
    QTest::addColumn<bool>("onlyAudio");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("aEncoder");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("aBitRate");
    QTest::addColumn<uint>("videoId");
    QTest::addColumn<int>("outWidth");
    QTest::addColumn<int>("outHeight");
    QTest::addColumn<int>("outABitRate");
    QTest::addColumn<uint>("special");
    QTest::addColumn<QString>("resolution");

    QTest::newRow("source size") << false << "MP4" << 0 << "AAC" << 44100 << 192 << 28u << 640 << 360 << 192 << 0u
                                 << "640*360";
    QTest::newRow("format size") << false << "mp4" << 1280 << "AAC" << 44100 << 128 << 28u << 1280 << 720 << 128 << 0u
                                 << "1280*720";
    // An audio-only output has no video codec and a size of 0x0, even though the profile asks for
    // a width of 1280.
    QTest::newRow("audio only") << true << "mp3" << 1280 << "MP3" << 44100 << 128 << 0xFFFFFFFFu << 0 << 0 << 128 << 0u
                                << "";
    // With the OGG encoder, a sample rate below 32000 lowers any bit rate above 160 to 160.
    QTest::newRow("ogg low rate capped") << true << "ogg" << 0 << "OGG" << 22050 << 192 << 0xFFFFFFFFu << 0 << 0 << 160
                                         << 0u << "";
    // The nearest values on the capped side, 31999 and 161; the next rows show that exactly 160 or
    // exactly 32000 leaves the bit rate alone.
    QTest::newRow("ogg at 161") << true << "ogg" << 0 << "OGG" << 31999 << 161 << 0xFFFFFFFFu << 0 << 0 << 160 << 0u
                                << "";
    QTest::newRow("ogg at 160 kept") << true << "ogg" << 0 << "OGG" << 22050 << 160 << 0xFFFFFFFFu << 0 << 0 << 160
                                     << 0u << "";
    QTest::newRow("ogg at 32000 kept") << true << "ogg" << 0 << "OGG" << 32000 << 192 << 0xFFFFFFFFu << 0 << 0 << 192
                                       << 0u << "";
    QTest::newRow("ogg at 44100 kept") << true << "ogg" << 0 << "OGG" << 44100 << 192 << 0xFFFFFFFFu << 0 << 0 << 192
                                       << 0u << "";
    // The encoder is spelled "Ogg" here and the format is mp3, so the low sample rate does not
    // lower the bit rate.
    QTest::newRow("other encoder not capped")
        << true << "mp3" << 0 << "Ogg" << 22050 << 192 << 0xFFFFFFFFu << 0 << 0 << 192 << 0u << "";
    // This container and mpeg1video below raise the special format flag; the others leave it at 0.
    QTest::newRow("avi") << false << "avi" << 0 << "MP3" << 44100 << 128 << 28u << 640 << 360 << 128 << 1u << "640*360";
    QTest::newRow("mpeg1video") << false << "mpeg1video" << 0 << "MP2A" << 44100 << 128 << 28u << 640 << 360 << 128
                                << 1u << "640*360";
}

void TestBqVideoConvertItem::encodeParams()
{
    QFETCH(bool, onlyAudio);
    QFETCH(QString, format);
    QFETCH(int, width);
    QFETCH(QString, aEncoder);
    QFETCH(int, sampleRate);
    QFETCH(int, aBitRate);
    QFETCH(uint, videoId);
    QFETCH(int, outWidth);
    QFETCH(int, outHeight);
    QFETCH(int, outABitRate);
    QFETCH(uint, special);
    QFETCH(QString, resolution);

    AttributeSetting* s = getAttributeSetting();
    s->bOnlyAudio = onlyAudio;
    s->fileFormat = format;
    s->VWidth = quint32(width);
    // The height follows the width column, so a profile gives either both sides or neither.
    s->VHeight = width ? 720 : 0;
    s->AEncoder = aEncoder;
    s->ASampleRate = quint32(sampleRate);
    s->ABitRate = quint32(aBitRate);
    s->AChannel = 2;
    s->VBitRate = 2000;
    s->VFrameRate_fps = 30000;
    s->VFrameRate_scale = 1001;
    s->nQuality = 90;

    BqVideoConvertItem* item = makeClip();
    item->m_bDisc = true;
    item->m_editConfig.crop.rotation = 90;
    CAVEncodeParam param;
    // Stale values show that getEncodeParam starts from a clean structure: both must be gone
    // afterwards, so a caller cannot preset fields before the call.
    param.nVideoBitRate = 12345; // cleared by the filler
    param.strOption = "stale";
    item->getEncodeParam(&param);

    QCOMPARE(QString::fromUtf8(param.szFormat), format.toLower());
    QCOMPARE(param.nVideoCodecId, videoId);
    QCOMPARE(param.nAudioCodecId, 0x15002u);
    QCOMPARE(int(param.nWidth), outWidth);
    QCOMPARE(int(param.nHeight), outHeight);
    QCOMPARE(int(param.nAudioBitRate), outABitRate);
    QCOMPARE(param.bSpecialFormat, special);
    QCOMPARE(param.nVideoBitRate, 2000u);
    // The frame rate travels as a fraction, 30000 / 1001 or about 29.97, and the field for
    // hundredths stays 0.
    QCOMPARE(param.nFrameRate100, 0u);
    QCOMPARE(param.nFrameRate, 30000u);
    QCOMPARE(param.nFrameRateScale, 1001u);
    // One quality setting feeds both the video and the audio quality.
    QCOMPARE(param.nVideoQuality, 90u);
    QCOMPARE(param.nAudioQuality, 90u);
    QCOMPARE(param.nChannels, 2u);
    QCOMPARE(int(param.nSampleRate), sampleRate);
    QCOMPARE(param.bDisc, uint8_t(1));
    QCOMPARE(param.nProgramIndex, 0u);
    QCOMPARE(param.strOption, std::string());
    QCOMPARE(param.editConfig.crop.rotation, 90);

    convertedInfo info;
    item->getConvertedInfo(info);
    QCOMPARE(info.strResolution, resolution);
}

// A profile's size is given for landscape. When the source is taller than wide, the two sides
// change places: 1280x720 becomes 720x1280.
void TestBqVideoConvertItem::portraitSourceTurnsTheProfileSize_data()
{
    QTest::addColumn<QSize>("source"); // upright, as the library reports it
    QTest::addColumn<QSize>("profile");
    QTest::addColumn<QString>("resolution");
    QTest::newRow("portrait at 1280x720") << QSize(360, 640) << QSize(1280, 720) << "720*1280";
    QTest::newRow("portrait at 854x480") << QSize(720, 1280) << QSize(854, 480) << "480*854";
    // With no profile size the source's own is used, which is upright already and must not be
    // turned again.
    QTest::newRow("portrait at Original") << QSize(240, 320) << QSize(0, 0) << "240*320";
    QTest::newRow("landscape at 1280x720") << QSize(640, 360) << QSize(1280, 720) << "1280*720";
    // A square source does not count as portrait, so the profile keeps its orientation.
    QTest::newRow("square at 1280x720") << QSize(480, 480) << QSize(1280, 720) << "1280*720";
}

// The row, the history record and the encode settings give the size the
// output will have: a profile's size turned for a portrait source.
void TestBqVideoConvertItem::portraitSourceTurnsTheProfileSize()
{
    QFETCH(QSize, source);
    QFETCH(QSize, profile);
    QFETCH(QString, resolution);
    AttributeSetting* s = getAttributeSetting();
    s->bOnlyAudio = false;
    s->VWidth = quint32(profile.width());
    s->VHeight = quint32(profile.height());
    BqVideoConvertItem* item = makeClip();
    item->m_nVideoWidth = source.width();
    item->m_nVideoHeight = source.height();
    CAVEncodeParam param;
    item->getEncodeParam(&param);
    // The same size is reached by three routes, the encoder's parameters, the item's getters and
    // the history record, and all must agree.
    QCOMPARE(QString("%1*%2").arg(param.nWidth).arg(param.nHeight), resolution);
    QCOMPARE(QString("%1*%2").arg(item->getVideoWidth(*s)).arg(item->getVideoHeight(*s)), resolution);
    convertedInfo info;
    item->getConvertedInfo(info);
    QCOMPARE(info.strResolution, resolution);
}

void TestBqVideoConvertItem::encodeParamsPerSegment()
{
    BqVideoConvertItem* item = makeClip();
    item->m_nTrimStart = 1 * kSec;
    item->m_nTrimEnd = 9 * kSec;
    Split_Info split;
    split.nSplitMode = 2;
    split.nPartCount = 3;
    item->setSplitInfo(split);

    // The segments divide the trimmed 1-9 s, and each record gives its own length.
    Ranges ranges;
    QList<quint64> durations;
    QStringList times;
    for (int i = 0; i < item->splitCount(); ++i) {
        // This index selects the segment that getEncodeParam and getConvertedTime describe, so it
        // must be set before both calls.
        item->m_nCurSplitIndex = i;
        CAVEncodeParam param;
        item->getEncodeParam(&param);
        ranges.append(qMakePair(quint64(param.nStartTime), quint64(param.nEndTime)));
        durations.append(param.nDuration);
        times.append(item->getConvertedTime());
    }
    // The trimmed 8 s give parts of 2,666,666 us, the first starting at 1,000,000. The last takes
    // the 2 us left over and ends at the trim end, not at 0, which would run on to the source's
    // end.
    QCOMPARE(ranges, (Ranges{{1000000, 3666666}, {3666666, 6333332}, {6333332, 9000000}}));
    QCOMPARE(durations, (QList<quint64>{2666666, 2666666, 2666668}));
    QCOMPARE(times, (QStringList{"00:00:02", "00:00:02", "00:00:02"}));

    // Untrimmed, the last segment still runs to the source's end.
    item->m_nTrimStart = item->m_nTrimEnd = 0;
    // Set again after the trim range changed, so that the segments now divide the full 10 s.
    item->setSplitInfo(split);
    item->m_nCurSplitIndex = 2;
    CAVEncodeParam last;
    item->getEncodeParam(&last);
    QCOMPARE(quint64(last.nStartTime), quint64(6666666));
    QCOMPARE(quint64(last.nEndTime), quint64(0));
    // An open end is measured against the source's duration: 10,000,000 - 6,666,666 is just over
    // 3.3 s, shown as 3.
    QCOMPARE(item->getConvertedTime(), QStringLiteral("00:00:03"));
}

// Start and end reach the encoder unchanged in each row, but the duration is filled in only when
// the end lies after the start; otherwise it is 0.
void TestBqVideoConvertItem::encodeParamsTrimRange_data()
{
    QTest::addColumn<quint64>("trimStart");
    QTest::addColumn<quint64>("trimEnd");
    QTest::addColumn<quint64>("duration");

    QTest::newRow("whole source") << quint64(0) << quint64(0) << quint64(0);
    QTest::newRow("range") << 2 * kSec << 8 * kSec << 6 * kSec;
    QTest::newRow("start only") << 2 * kSec << quint64(0) << quint64(0);
    QTest::newRow("end before start") << 8 * kSec << 2 * kSec << quint64(0);
}

void TestBqVideoConvertItem::encodeParamsTrimRange()
{
    QFETCH(quint64, trimStart);
    QFETCH(quint64, trimEnd);
    QFETCH(quint64, duration);

    BqVideoConvertItem* item = makeClip();
    item->m_nTrimStart = trimStart;
    item->m_nTrimEnd = trimEnd;
    item->m_nCurSplitIndex = 2; // no segments: the trim range holds
    CAVEncodeParam param;
    item->getEncodeParam(&param);
    QCOMPARE(quint64(param.nStartTime), trimStart);
    QCOMPARE(quint64(param.nEndTime), trimEnd);
    QCOMPARE(quint64(param.nDuration), duration);
}

// Fractions of a second are dropped, not rounded. 5025 s is 3600 + 23 * 60 + 45, hence 01:23:45.
void TestBqVideoConvertItem::converterTimer_data()
{
    QTest::addColumn<quint64>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << quint64(0) << "00:00:00";
    QTest::newRow("59 s") << 59 * kSec << "00:00:59";
    QTest::newRow("fraction dropped") << 59 * kSec + 999999 << "00:00:59";
    QTest::newRow("5025 s") << 5025 * kSec << "01:23:45";
    QTest::newRow("last second of a day") << (24 * 3600 - 1) * kSec << "23:59:59";
    // From a full day on, the text is empty instead of wrapping to 00:00:00, so callers cannot
    // count on getting a time.
    QTest::newRow("24 h") << 24 * kHour << "";
}

void TestBqVideoConvertItem::converterTimer()
{
    QFETCH(quint64, time);
    QFETCH(QString, text);
    QCOMPARE(BqVideoConvertItem::converterTimer(time), text);
}

// Builds the record shown for a finished conversion from the item, the settings and the output
// file itself.
void TestBqVideoConvertItem::historyRecord()
{
    AttributeSetting* s = getAttributeSetting();
    s->fileFormat = QStringLiteral("mp4");
    BqVideoConvertItem* item = makeClip();
    item->m_strThumbPath = QStringLiteral("/thumbs/a.jpg");
    item->m_strArtist = "Fixture Artist";
    item->m_nTrimStart = 1 * kSec;
    item->m_nTrimEnd = 7 * kSec;
    // The rate is a percentage, so the 6 s between the trim points play in 3 s at 200, the time
    // expected below.
    item->m_editConfig.audio.rate = 200;
    item->getValidOutputName();
    item->getConverOutputDir();
    const QString path = item->getConverPath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    // Closed first so that all 2048 bytes are on disk when the record reads the file's size.
    file.close();

    convertedInfo info;
    // Set before the call to show that getConvertedInfo fills its own fields and leaves the title
    // to the caller.
    info.strTitle = QStringLiteral("kept");
    item->getConvertedInfo(info);
    QCOMPARE(info.strConvertedPath, path);
    QCOMPARE(info.strImgPath, QStringLiteral("/thumbs/a.jpg"));
    QCOMPARE(info.strResolution, QStringLiteral("640*360"));
    QCOMPARE(info.strTime, QStringLiteral("00:00:03"));
    QCOMPARE(info.strSize, QIAnyUtil::size2String(2048));
    QCOMPARE(info.strExtend, QStringLiteral("mp4"));
    QCOMPARE(info.strArtist, QStringLiteral("Fixture Artist"));
    QCOMPARE(info.strFormat, QStringLiteral("MP4"));
    QCOMPARE(info.strTitle, QStringLiteral("kept"));

    // A lossless copy names the extension, not the muxer; an audio-only
    // output has no picture size.
    s->bLossless = true;
    s->fileFormat = QStringLiteral("Original");
    // The container name and extension differ here, so the test can tell which of them the record
    // shows.
    item->m_strFormatName = QStringLiteral("matroska");
    item->m_strExtension = QStringLiteral("mkv");
    item->getConvertedInfo(info);
    QCOMPARE(info.strFormat, QStringLiteral("MKV"));
    QCOMPARE(info.strResolution, QStringLiteral("640*360"));
    s->bLossless = false;
    s->fileFormat = QStringLiteral("mp3");
    s->fileExtend = QStringLiteral("mp3");
    s->bOnlyAudio = true;
    item->getConvertedInfo(info);
    QCOMPARE(info.strResolution, QString());
    QCOMPARE(info.strFormat, QStringLiteral("MP3"));
    s->bOnlyAudio = false;
    s->fileFormat = s->fileExtend = QStringLiteral("mp4");
}

// The shown length must stay sensible for odd input: a range that cannot be used falls back to the
// whole 10 s, unlike the encoder's duration, which becomes 0.
void TestBqVideoConvertItem::convertedDurationGuards_data()
{
    QTest::addColumn<quint64>("trimStart");
    QTest::addColumn<quint64>("trimEnd");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole source") << quint64(0) << quint64(0) << 100 << "00:00:10";
    // An end of 0 stands for the source's end, so 10 s less the first 4 leaves 6.
    QTest::newRow("start only") << 4 * kSec << quint64(0) << 100 << "00:00:06";
    QTest::newRow("rate 50 doubles") << quint64(0) << 5 * kSec << 50 << "00:00:10";
    // A rate of 0 cannot be divided by, so it counts as normal speed and the 5 s stay.
    QTest::newRow("rate 0") << quint64(0) << 5 * kSec << 0 << "00:00:05";
    QTest::newRow("end before start") << 8 * kSec << 2 * kSec << 100 << "00:00:10";
    QTest::newRow("start past the end") << 20 * kSec << quint64(0) << 100 << "00:00:10";
}

void TestBqVideoConvertItem::convertedDurationGuards()
{
    QFETCH(quint64, trimStart);
    QFETCH(quint64, trimEnd);
    QFETCH(int, rate);
    QFETCH(QString, text);

    BqVideoConvertItem* item = makeClip();
    item->m_nTrimStart = trimStart;
    item->m_nTrimEnd = trimEnd;
    item->m_editConfig.audio.rate = rate;
    QCOMPARE(item->getConvertedTime(), text);
}

// Goes through the three outcomes in turn on one item: lossless with subtitles, lossless without
// any, and encoding.
void TestBqVideoConvertItem::resetTrackData()
{
    BqVideoConvertItem* item = makeClip();
    for (int i = 0; i < 2; ++i) {
        item->m_editConfig.audioTracks.append(EVAudioTrack());
        item->m_editConfig.subtitleTracks.append(EVSubtitleTrack());
    }
    // A reference into the item, so the changes made through it are what resetTrackData sees and
    // what it writes back.
    VEProgramValueInfo& program = item->m_editConfig.programInfo;

    item->m_editConfig.m_bLossless = 1;
    program.subtitleCount = 2;
    program.audioType = 1;
    program.subtlIndex = 5;
    // A lossless copy carries all tracks along: each one is selected, the stale indexes return to
    // 0 and the subtitle type becomes 0.
    item->resetTrackData();
    QCOMPARE(program.subtlType, 0);
    QCOMPARE(program.audioType, 0);
    QCOMPARE(program.subtlIndex, 0);
    for (const EVAudioTrack& t : item->m_editConfig.audioTracks)
        QVERIFY(t.bSelected);
    for (const EVSubtitleTrack& t : item->m_editConfig.subtitleTracks)
        QVERIFY(t.bSelected);

    program.subtitleCount = 0;
    // The subtitle count decides the type: with none, even a lossless copy gets -1.
    item->resetTrackData();
    QCOMPARE(program.subtlType, -1);

    item->m_editConfig.m_bLossless = 0;
    program.subtitleCount = 2;
    program.audioIndex = 3;
    // Encoding starts with the first audio track alone and no subtitles, although two subtitle
    // tracks exist. The selections made by the lossless pass must be undone.
    item->resetTrackData();
    QCOMPARE(program.subtlType, -1);
    QCOMPARE(program.audioIndex, 0);
    QVERIFY(item->m_editConfig.audioTracks[0].bSelected);
    QVERIFY(!item->m_editConfig.audioTracks[1].bSelected);
    for (const EVSubtitleTrack& t : item->m_editConfig.subtitleTracks)
        QVERIFY(!t.bSelected);
}

void TestBqVideoConvertItem::removeOutPutDirKeepsContents()
{
    BqVideoConvertItem* item = makeClip();
    Split_Info split;
    split.nSplitMode = 2;
    split.nPartCount = 2;
    item->setSplitInfo(split);
    item->getValidOutputName();
    item->getConverOutputDir();
    const QString first = item->getConverPath();
    touch(first);
    // The segment's file is still in the subfolder, so the folder must stay and nothing in it may
    // be deleted.
    item->removeOutPutDir();
    QVERIFY(QFile::exists(first));
    QFile::remove(first);
    // Now that it is empty, the subfolder can go.
    item->removeOutPutDir();
    QVERIFY(!QFileInfo::exists(m_out + "clip"));

    // The output folder itself is never removed.
    item->m_splitInfo.nSplitMode = 0;
    // Called again so that the item's folder is the output folder itself. That folder is empty by
    // now, so its contents are not what saves it from removal.
    item->getConverOutputDir();
    item->removeOutPutDir();
    QVERIFY(QFileInfo(m_out).isDir());
}

QTEST_GUILESS_MAIN(TestBqVideoConvertItem)
#include "test_BqVideoConvertItem.moc"
