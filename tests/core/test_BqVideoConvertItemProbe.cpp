/*
 * Opens sample media through BqVideoConvertItem, either directly or by way of
 * BqVideoConvertManager, and compares the fields that opening fills in with fixed values or with
 * what ffprobe and ffmpeg report for the same file. Tests that open a file call setVideoPath or a
 * manager create call first, since the names, tracks, subtitle lists, duration and cover they read
 * are results of that call. Global start-up and the registration of Split_Info come before all
 * tests. Some tests build their own input in one shared temporary folder, so the names they use
 * there must not clash.
 */
#include <QtTest>

#include <thread>

#include "common/AttributeSetting.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "core/CAVEncodeParam.h"
#include "platform/jxcodec/libJXCodec.h"
#include "tests/TestMedia.h"

namespace {

using TestMedia::fixture;

// What ffprobe says about one entry of a file, as "key=value" lines.
QString ffprobe(const QString& path, const QStringList& args)
{
    return TestMedia::ffprobeText(path, args, 20000);
}

// Gives the container's duration in microseconds, the unit m_nDuration is compared in: "10.5"
// becomes 10500000. Text that is not a number turns into 0, so a failed probe shows up as a
// duration mismatch in the caller.
quint64 ffprobeDuration(const QString& path)
{
    const QString text =
        ffprobe(path, {"-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1"});
    return quint64(text.toDouble() * 1e6);
}

// Flattens the entries to their labels, in list order, so that one QCOMPARE checks number, order
// and wording together. Entries must not be null; the list keeps its pointers.
QStringList texts(const QList<subltItemInfo*>& list)
{
    QStringList result;
    for (const subltItemInfo* entry : list)
        result << QString::fromStdString(entry->text);
    return result;
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data is not a test itself: it
// supplies the rows for the slot of the same name without the suffix, which then runs once per
// row.
class TestBqVideoConvertItemProbe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chaptersTwoAudioAndSubtitles();
    void sideSubtitleFiles();
    void containerAndExtension_data();
    void containerAndExtension();
    void streamsAgreeWithFfprobe_data();
    void streamsAgreeWithFfprobe();
    void embeddedCover();
    void coverKeptAtDrawnSize_data();
    void coverKeptAtDrawnSize();
    void turnedSourceIsUpright();
    void programsGiveOneItemEach();
    void refusedSources_data();
    void refusedSources();
    void chapterSegments();
    void discTitles_data();
    void discTitles();
    void itemMadeOnWorkerTakesQueuedCalls();

private:
    // Shared by sideSubtitleFiles and containerAndExtension, and deleted with the test object.
    // Files left by one test are still there for the next, which matters because an item also
    // picks up subtitle files lying beside its video.
    QTemporaryDir m_dir;
};

// A failure here stops QtTest from running the other tests, so an absent set of samples is
// reported once and not as a failure in each of them.
void TestBqVideoConvertItemProbe::initTestCase()
{
    QVERIFY(QFile::exists(fixture("multi.mkv")));
    Global_Init(1, 0);
    // A queued call has to copy its arguments and finds the type by name.
    // itemMadeOnWorkerTakesQueuedCalls relies on this when it queues setSplitInfo with a
    // Split_Info.
    qRegisterMetaType<Split_Info>("Split_Info");
}

void TestBqVideoConvertItemProbe::chaptersTwoAudioAndSubtitles()
{
    const QString path = fixture("multi.mkv");
    BqVideoConvertItem item;
    // The item gets the address of a copy, so path stays untouched for the comparisons that
    // follow.
    QString source = path;
    QVERIFY(item.setVideoPath(&source, 0, false));

    QCOMPARE(item.m_strFileName, QStringLiteral("multi.mkv"));
    QCOMPARE(item.m_strExtension, QStringLiteral("mkv"));
    QCOMPARE(item.m_strFormatName, QStringLiteral("matroska"));
    QCOMPARE(item.m_strFilePath, path);
    QVERIFY(item.m_bHasVideo && item.m_bHasAudio);
    QCOMPARE(item.m_nVideoWidth, 640);
    QCOMPARE(item.m_nVideoHeight, 360);
    // Both sides are made signed before subtracting; unsigned values would wrap round to a huge
    // number if the item came out shorter. The margin is 50 ms.
    QVERIFY(qAbs(qint64(item.m_nDuration) - qint64(ffprobeDuration(path))) < 50000);
    // Finding chapters does not split the item by itself: with two chapters but mode 0,
    // splitCount() stays 0. chapterSegments covers the mode that uses them.
    QCOMPARE(item.m_splitInfo.nChapterCount, 2);
    QCOMPARE(item.m_splitInfo.nSplitMode, 0);
    QCOMPARE(item.splitCount(), 0);

    // A label is the language name followed by the track's own text in parentheses. The same
    // labels must also be in the edit config.
    QCOMPARE(item.m_audioList, (QStringList{"English(English Stereo)", "French(Commentaire)"}));
    QCOMPARE(item.m_editConfig.audioList, item.m_audioList);
    QCOMPARE(item.m_audioTracks.size(), 2);
    // The trailing space is part of the expected value; the label in m_audioList has none.
    QCOMPARE(QString::fromStdString(item.m_audioTracks[0]->displayText), QStringLiteral("English Stereo "));
    QCOMPARE(QString::fromStdString(item.m_audioTracks[1]->languageName), QStringLiteral("French"));
    QCOMPARE(item.m_audioTracks[0]->trackValueB, 48000);
    QCOMPARE(item.m_audioTracks[1]->trackValueB, 44100);
    QCOMPARE(item.m_videoTracks.size(), 1);
    QCOMPARE(item.m_videoTracks[0]->width, 640);

    // The codec name is asked of ffprobe and not written out, so the expected label follows the
    // name the installed tools use for this stream.
    const QString codec = ffprobe(
        path,
        {"-select_streams", "s:0", "-show_entries", "stream=codec_name", "-of", "default=noprint_wrappers=1:nokey=1"});
    // The order is fixed: the "No Subtitle" choice, embedded streams, the internal CC entry, then
    // files beside the video. The index 3 used below depends on it.
    QCOMPARE(texts(item.m_subltList),
             (QStringList{"No Subtitle", "English (" + codec + ")", "Video Internal CC", "(multi)[SRT]"}));
    QCOMPARE(QString::fromStdString(item.m_subltList[3]->path), fixture("multi.srt"));
    QCOMPARE(item.m_editConfig.subtitleItems.size(), 4);
    QCOMPARE(QString::fromStdString(item.m_editConfig.subtitleItems[3].value), fixture("multi.srt"));
    // Both counts are 1, in line with the single embedded stream, although the choice list has
    // four entries and the config's track list has two.
    QCOMPARE(item.m_editConfig.subtitleInfo.subtitleCount, 1);
    QCOMPARE(item.m_editConfig.programInfo.subtitleCount, 1);

    // The embedded stream is track 0; the side file follows it as track 1.
    QCOMPARE(item.m_subtitleTracks.size(), 1);
    // The item's own list holds just the embedded stream, while the config's list also takes in
    // the side file.
    QCOMPARE(item.m_editConfig.subtitleTracks.size(), 2);
    const SubtitleTrackInfo& embedded = item.m_editConfig.subtitleTracks[0].track;
    const SubtitleTrackInfo& side = item.m_editConfig.subtitleTracks[1].track;
    QCOMPARE(embedded.sourceKind, 0);
    QCOMPARE(embedded.trackNumber, 0);
    QCOMPARE(QString::fromStdString(embedded.languageName), QStringLiteral("English"));
    QCOMPARE(side.sourceKind, 1);
    QCOMPARE(side.trackNumber, 1);
    QCOMPARE(QString::fromStdString(side.displayText), QStringLiteral("multi(SRT)"));
    QCOMPARE(QString::fromStdString(side.filePath), fixture("multi.srt"));
    // A file found beside the video is offered but not switched on.
    QVERIFY(!item.m_editConfig.subtitleTracks[1].bSelected);
    QCOMPARE(item.m_editConfig.audioTracks.size(), 2);

    // No embedded art: the cover is the frame at a third of the duration,
    // at the size the list row draws it.
    QVERIFY(item.m_pCoverImage);
    // 640 x 360 scaled to a height of 110 is 195.6 wide, rounded to 196. Scaled to a width of 152
    // it would be only 85.5 high and would not fill the row's box.
    QCOMPARE(item.m_pCoverImage->size(), QSize(196, 110));
}

// The copies differ from their names on purpose: a.mkv holds MP4 data and a.idx holds SRT text.
// The label "(a)[VOBSUB]" therefore shows that a side file is classed by its extension, not by its
// content.
void TestBqVideoConvertItemProbe::sideSubtitleFiles()
{
    // a.mkv with a.srt and a.idx beside it: SRT is listed before VOBSUB.
    const QString base = m_dir.path() + "/a.";
    // QFile::copy never overwrites and returns false if the target exists, so these names must be
    // new in m_dir.
    QVERIFY(QFile::copy(fixture("small.mp4"), base + "mkv"));
    QVERIFY(QFile::copy(fixture("multi.srt"), base + "srt"));
    QVERIFY(QFile::copy(fixture("multi.srt"), base + "idx"));
    QDir().mkpath(base + "vtt"); // a folder is no subtitle file

    BqVideoConvertItem item;
    QString source = base + "mkv";
    QVERIFY(item.setVideoPath(&source, 0, false));
    QCOMPARE(texts(item.m_subltList), (QStringList{"No Subtitle", "Video Internal CC", "(a)[SRT]", "(a)[VOBSUB]"}));
    // With no embedded stream, the side files are numbered from 0. In multi.mkv the embedded
    // stream takes 0 and the side file gets 1.
    QCOMPARE(item.m_subtitleTracks.size(), 0);
    QCOMPARE(item.m_editConfig.subtitleTracks.size(), 2);
    QCOMPARE(item.m_editConfig.subtitleTracks[0].track.trackNumber, 0);
    QCOMPARE(item.m_editConfig.subtitleTracks[1].track.trackNumber, 1);
    QCOMPARE(QString::fromStdString(item.m_editConfig.subtitleTracks[1].track.displayText),
             QStringLiteral("a(VOBSUB)"));
}

void TestBqVideoConvertItemProbe::containerAndExtension_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("audio");

    QTest::newRow("mp4") << "clip.mp4"
                         << "mp4"
                         << "mp4" << QStringList{"Undefined(aac)"};
    QTest::newRow("mov") << "clip.mov"
                         << "mov"
                         << "mov" << QStringList{"(aac)"};
    QTest::newRow("ts") << "clip.ts"
                        << "mpegts"
                        << "ts" << QStringList{"(aac)"};
    // The name offers no extension, so the expected "mp4" can only come from what the probe finds
    // inside the file.
    QTest::newRow("no dot") << "noext"
                            << "mp4"
                            << "mp4" << QStringList{"Undefined(aac)"};
    QTest::newRow("mkv") << "clip.mkv"
                         << "matroska"
                         << "mkv" << QStringList{"(aac)"};
    QTest::newRow("webm") << "made.webm"
                          << "webm"
                          << "webm" << QStringList{"(opus)"};
}

void TestBqVideoConvertItemProbe::containerAndExtension()
{
    QFETCH(QString, file);
    QFETCH(QString, container);
    QFETCH(QString, extension);
    QFETCH(QStringList, audio);

    QString source = fixture(file);
    // Two rows name files that are made here in m_dir, and source is then pointed at them in place
    // of the sample path.
    if (file == "noext") {
        source = m_dir.path() + "/noext";
        // Clears any earlier copy, since the copy below fails on an existing target. The result is
        // ignored because normally there is nothing to remove.
        QFile::remove(source);
        QVERIFY(QFile::copy(fixture("clip.mp4"), source));
    } else if (file == "made.webm") {
        source = m_dir.path() + "/made.webm";
        // execute returns ffmpeg's exit code, or a negative value if it could not start or
        // crashed, so 0 is the sole success. Both generated inputs are endless; "-t 1" after them
        // ends the output at one second.
        QVERIFY(QProcess::execute(
                    "ffmpeg",
                    {"-v",         "error",     "-y",       "-f",   "lavfi",   "-i",  "testsrc2=size=160x120:rate=10",
                     "-f",         "lavfi",     "-i",       "sine", "-t",      "1",   "-c:v",
                     "libvpx-vp9", "-deadline", "realtime", "-c:a", "libopus", source}) == 0);
    }
    BqVideoConvertItem item;
    QVERIFY(item.setVideoPath(&source, 0, false));
    QCOMPARE(item.m_strFormatName, container);
    QCOMPARE(item.m_strExtension, extension);
    QCOMPARE(item.m_audioList, audio);
    QCOMPARE(texts(item.m_subltList), (QStringList{"No Subtitle", "Video Internal CC"}));

    // High-speed "Original" keeps the source's container and extension.
    AttributeSetting setting;
    setting.bLossless = true;
    setting.fileFormat = QStringLiteral("Original");
    QCOMPARE(item.getOutFormat(&setting), container);
    QCOMPARE(item.getOutExtentName(&setting), extension);
}

void TestBqVideoConvertItemProbe::streamsAgreeWithFfprobe_data()
{
    QTest::addColumn<QString>("file");
    // truncated.ts belongs here because it must still open, whereas truncated.mp4 is listed under
    // refusedSources.
    for (const char* name : {"clip.mp4", "clip.mkv", "clip.mov", "clip.ts", "clip.avi", "small.mp4", "hd720.mp4",
                             "tone.wav", "tone.flac", "tone.ogg", "tone.m4a", "truncated.ts"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestBqVideoConvertItemProbe::streamsAgreeWithFfprobe()
{
    QFETCH(QString, file);
    const QString path = fixture(file);
    // Lines "index,kind,attached"; a transport stream lists its streams
    // once more under its program, there without the third field.
    QStringList kinds =
        ffprobe(path, {"-show_entries", "stream=index,codec_type:stream_disposition=attached_pic", "-of", "csv=p=0"})
            .split('\n', Qt::SkipEmptyParts);
    // A line such as "0,video,0" counts, but "1,video,1" is an attached picture and must not make
    // an audio file look like video. The repeated program lines, such as "0,video", match neither
    // pattern, so no stream is counted twice.
    const int video = kinds.filter(QRegularExpression("^\\d+,video,0")).size();
    const int audio = kinds.filter(QRegularExpression("^\\d+,audio,\\d$")).size();

    BqVideoConvertItem item;
    QString source = path;
    QVERIFY(item.setVideoPath(&source, 0, false));
    QCOMPARE(item.m_bHasVideo, video > 0);
    QCOMPARE(item.m_bHasAudio, audio > 0);
    QCOMPARE(item.m_videoTracks.size(), video);
    QCOMPARE(item.m_audioTracks.size(), audio);
    QCOMPARE(item.m_audioList.size(), audio);
    QVERIFY(qAbs(qint64(item.m_nDuration) - qint64(ffprobeDuration(path))) < 100000);
    // Audio-only files have no frame size, and a cover only if art is embedded, so neither is
    // asked for here.
    if (video) {
        QVERIFY(item.m_nVideoWidth > 0);
        QVERIFY(item.m_pCoverImage && !item.m_pCoverImage->isNull());
    }
}

void TestBqVideoConvertItemProbe::turnedSourceIsUpright()
{
    // A phone video tagged as turned a quarter: portrait, as ffmpeg shows it.
    const QString path = fixture("rot90.mp4");
    BqVideoConvertItem item;
    QString source = path;
    QVERIFY(item.setVideoPath(&source, 0, false));
    QCOMPARE(item.m_nVideoWidth, 240);
    QCOMPARE(item.m_nVideoHeight, 320);
    QVERIFY(item.m_pCoverImage && !item.m_pCoverImage->isNull());
    const QImage thumb = *item.m_pCoverImage;
    QVERIFY2(thumb.height() > thumb.width(), qPrintable(QString("%1x%2").arg(thumb.width()).arg(thumb.height())));
    QByteArray png;
    // "-ss" before "-i" seeks in the input, and the final "-" sends the PNG to standard output,
    // from where it lands in png. ffmpeg applies the rotation tag by itself, which makes its frame
    // the upright reference.
    QVERIFY(
        TestMedia::ffmpeg({"-ss", "0.6", "-i", path, "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-"}, &png));
    const QImage reference = QImage::fromData(png, "PNG");
    QCOMPARE(reference.size(), QSize(240, 320));
    // The points are fractions of each image, so the small cover and the full frame are read at
    // matching places: on a 152 x 203 cover the first point is (38, 50), in the reference (60,
    // 80). Each lies in the middle of a quadrant, so a picture turned the wrong way shows the
    // wrong colours.
    for (double fy : {0.25, 0.75})
        for (double fx : {0.25, 0.75}) {
            const QColor got(thumb.pixel(int(fx * thumb.width()), int(fy * thumb.height())));
            const QColor want(reference.pixel(int(fx * 240), int(fy * 320)));
            QVERIFY2(qAbs(got.red() - want.red()) <= 40 && qAbs(got.green() - want.green()) <= 40 &&
                         qAbs(got.blue() - want.blue()) <= 40,
                     qPrintable(QString("%1,%2: %3, want %4").arg(fx).arg(fy).arg(got.name(), want.name())));
        }
}

void TestBqVideoConvertItemProbe::embeddedCover()
{
    BqVideoConvertItem item;
    QString source = fixture("song.mp3");
    QVERIFY(item.setVideoPath(&source, 0, false));
    QVERIFY(item.m_bHasAudio);
    QVERIFY(item.m_pCoverImage);
    // Kept at the row's size: 300 x 300 art fills the 152 x 110 box at 152.
    QCOMPARE(item.m_pCoverImage->size(), QSize(152, 152));
    // The art is scaled here with Qt's smooth filter to the size the item keeps. The margin of 24
    // per channel leaves room for a different scaler or for lossy storage.
    const QImage expected =
        QImage(fixture("cover.png")).scaled(152, 152, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QPoint at : {QPoint(76, 76), QPoint(30, 40), QPoint(120, 110)}) {
        const QColor got(item.m_pCoverImage->pixel(at)), want(expected.pixel(at));
        QVERIFY2(qAbs(got.red() - want.red()) <= 24 && qAbs(got.green() - want.green()) <= 24 &&
                     qAbs(got.blue() - want.blue()) <= 24,
                 qPrintable(QString("%1,%2: %3, want %4").arg(at.x()).arg(at.y()).arg(got.name(), want.name())));
    }

    // An audio file without art has no cover.
    BqVideoConvertItem tone;
    QString wav = fixture("tone.wav");
    QVERIFY(tone.setVideoPath(&wav, 0, false));
    QVERIFY(!tone.m_bHasVideo);
    // No cover may mean either a null pointer or an empty image, so code that draws it has to
    // expect both.
    QVERIFY(!tone.m_pCoverImage || tone.m_pCoverImage->isNull());
    QCOMPARE(tone.m_audioList.size(), 1);
}

void TestBqVideoConvertItemProbe::coverKeptAtDrawnSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("cover");
    // 152 x 110 filled, aspect kept: 16:9 by its height, portrait and 4:3 by
    // the width.
    QTest::newRow("1080p") << "hd1080.mp4" << QSize(196, 110);
    QTest::newRow("720p") << "hd720.mp4" << QSize(196, 110);
    // 240 x 320 at a width of 152 is 202.7 high, rounded to 203. Fitting the height of 110 instead
    // would leave it only 82.5 wide.
    QTest::newRow("portrait") << "rot90.mp4" << QSize(152, 203);
    QTest::newRow("4:3") << "small.mp4" << QSize(152, 114);
}

// A full-size frame per item (8 MB at 1080p) made a list of a thousand
// items need gigabytes; the cover is kept only as the row draws it.
void TestBqVideoConvertItemProbe::coverKeptAtDrawnSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, cover);
    BqVideoConvertItem item;
    QString source = fixture(file);
    QVERIFY(item.setVideoPath(&source, 0, false));
    QVERIFY(item.m_pCoverImage);
    // The byte limit and the sample points below are worked out from this size. For 196 x 110 a
    // row takes 588 bytes, already a multiple of 4, so the limit is 64680 bytes; four bytes a
    // pixel would need 86240.
    QCOMPARE(item.m_pCoverImage->size(), cover);
    // Three bytes a pixel: an opaque frame keeps no alpha byte.
    QVERIFY2(item.m_pCoverImage->sizeInBytes() <= qint64((cover.width() * 3 + 3) / 4 * 4) * cover.height(),
             qPrintable(QString::number(item.m_pCoverImage->sizeInBytes())));
    // The picture is the frame's, scaled: testsrc2's colour bars are where
    // ffmpeg's own scaled frame has them.
    QByteArray png;
    // Takes the reference at the moment the cover comes from, a third of the way in. m_nDuration
    // is in microseconds, so 6000000 gives "2.000" seconds for ffmpeg.
    QVERIFY(TestMedia::ffmpeg({"-ss", QString::number(item.m_nDuration / 3 / 1e6, 'f', 3), "-i", source, "-frames:v",
                               "1", "-vf", QString("scale=%1:%2").arg(cover.width()).arg(cover.height()), "-f",
                               "image2pipe", "-c:v", "png", "-"},
                              &png));
    const QImage reference = QImage::fromData(png, "PNG");
    QCOMPARE(reference.size(), cover);
    // Counts the points that agree; each comparison below is a bool and adds 0 or 1. Up to three
    // of the 16 may differ.
    int close = 0;
    // Points off the middle lines, where the turned clip's quadrants meet.
    for (double fy : {0.2, 0.35, 0.65, 0.8})
        for (double fx : {0.1, 0.3, 0.7, 0.9}) {
            const QPoint at(int(fx * cover.width()), int(fy * cover.height()));
            const QColor got(item.m_pCoverImage->pixel(at)), want(reference.pixel(at));
            close += qAbs(got.red() - want.red()) <= 40 && qAbs(got.green() - want.green()) <= 40 &&
                qAbs(got.blue() - want.blue()) <= 40;
        }
    // The moving parts of the pattern may differ by a frame.
    QVERIFY2(close >= 13, qPrintable(QString("%1 of 16 points agree").arg(close)));
}

// One opened info handle serves both programs, the index choosing which one an item is made from.
void TestBqVideoConvertItemProbe::programsGiveOneItemEach()
{
    BqVideoConvertManager manager;
    QString source = fixture("programs.ts");
    void* info = Info_Create(0xFFFFFFFF);
    // The temporary byte array lives until the end of this statement, which covers the call. The
    // path is passed as UTF-8.
    QVERIFY(Info_Open(info, source.toUtf8().constData()));
    const unsigned count = Info_GetProgrCount(info);
    QCOMPARE(count, 2u);
    for (unsigned i = 0; i < count; ++i)
        QVERIFY(manager.CreateConvertItemInfoEx(&source, info, int(i), false));
    // The handle is closed and released before the items are looked at, so the values compared
    // below must be held by the items themselves.
    Info_Close(info);
    Info_Release(info);

    QCOMPARE(manager.GetItemCount(), 2);
    BqVideoConvertItem* alpha = manager.GetItem(0);
    BqVideoConvertItem* beta = manager.GetItem(1);
    // Items of a multi-program file are named after the program and not after the file, which
    // would give both the same name.
    QCOMPARE(alpha->m_strFileName, QStringLiteral("Alpha"));
    QCOMPARE(beta->m_strFileName, QStringLiteral("Beta"));
    QCOMPARE(alpha->Index(), 0);
    QCOMPARE(beta->Index(), 1);
    QCOMPARE(QSize(alpha->m_nVideoWidth, alpha->m_nVideoHeight), QSize(640, 360));
    QCOMPARE(QSize(beta->m_nVideoWidth, beta->m_nVideoHeight), QSize(320, 240));
    QCOMPARE(beta->m_nProgramIndex, 1);
    QCOMPARE(beta->m_editConfig.programInfo.ProgramIndex, 1);
    // A program name has no "." and so no extension of its own.
    QCOMPARE(beta->m_strExtension, QStringLiteral("mp4"));
    manager.ClearItems();
}

void TestBqVideoConvertItemProbe::refusedSources_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "missing.mp4";
    QTest::newRow("text named mp4") << "notmedia.mp4";
    QTest::newRow("truncated mp4") << "truncated.mp4";
    // The same folder opens in discTitles, where the last argument is true. Here it is false, and
    // a folder is then refused.
    QTest::newRow("folder") << "dvd";
}

void TestBqVideoConvertItemProbe::refusedSources()
{
    QFETCH(QString, file);
    BqVideoConvertManager manager;
    QString source = fixture(file);
    // A refused source must leave nothing behind in the manager, hence the IsEmpty() check after
    // each group of failures.
    QVERIFY(!manager.CreateConvertItemInfo(&source, 0, false));
    QVERIFY(manager.IsEmpty());

    // A program that does not exist is refused too.
    QString clip = fixture("clip.mp4");
    // containerAndExtension opens this clip with index 0, so it is the index that causes the
    // refusal here: one past the end, one below zero.
    QVERIFY(!manager.CreateConvertItemInfo(&clip, 5, false));
    QVERIFY(!manager.CreateConvertItemInfo(&clip, -1, false));
    QVERIFY(manager.IsEmpty());
}

void TestBqVideoConvertItemProbe::chapterSegments()
{
    BqVideoConvertItem item;
    QString source = fixture("multi.mkv");
    QVERIFY(item.setVideoPath(&source, 0, false));
    Split_Info split;
    // Mode 3 makes one segment per chapter, so the two chapters of multi.mkv give splitCount() 2.
    split.nSplitMode = 3;
    item.setSplitInfo(split);
    QCOMPARE(item.m_splitInfo.nSplitMode, 3);
    QCOMPARE(item.splitCount(), 2);

    QList<QPair<quint64, quint64>> ranges;
    for (int i = 0; i < item.splitCount(); ++i) {
        // getEncodeParam picks the segment by this field, so it has to be set before each call.
        // Segment 0 runs from 0 to about 4000000 and segment 1 from there to about 10000000, with
        // durations of 4 and 6 seconds.
        item.m_nCurSplitIndex = i;
        CAVEncodeParam param;
        item.getEncodeParam(&param);
        ranges.append(qMakePair(quint64(param.nStartTime), quint64(param.nEndTime)));
        QCOMPARE(quint64(param.nDuration), quint64(param.nEndTime - param.nStartTime));
    }
    QCOMPARE(ranges[0].first, quint64(0));
    // The chapter mark is held to 1 ms. The end of the last segment gets 50 ms, the margin also
    // used for the file's duration.
    QVERIFY(qAbs(qint64(ranges[0].second) - 4000000) < 1000);
    // Compared exactly: the second part must start where the first ends, with no gap and no
    // overlap.
    QCOMPARE(ranges[1].first, ranges[0].second);
    QVERIFY(qAbs(qint64(ranges[1].second) - 10000000) < 50000);
}

void TestBqVideoConvertItemProbe::itemMadeOnWorkerTakesQueuedCalls()
{
    BqVideoConvertManager manager;
    QString source = fixture("multi.mkv");
    BqVideoConvertItem* item = nullptr;
    // The lambda works on this function's locals by reference, so join() must come before item is
    // read and before any of them goes away.
    std::thread worker([&] { item = manager.CreateConvertItemInfo(&source, 0, false); });
    worker.join();
    QVERIFY(item);
    // A QObject belongs to the thread that creates it unless it is moved. Left with the finished
    // worker, the item would have no event loop and the queued calls below would never run.
    QCOMPARE(item->thread(), QThread::currentThread());

    // Set to a value other than -1 so that the reset can be seen to have happened.
    item->m_editConfig.programInfo.subtlType = 0;
    // True only means that the method was found by name and the call was posted. Nothing has run
    // until processEvents() below, which delivers the two calls in the order they were queued.
    QVERIFY(QMetaObject::invokeMethod(item, "resetTrackData", Qt::QueuedConnection));
    Split_Info split;
    split.nSplitMode = 2;
    split.nPartCount = 2;
    QVERIFY(QMetaObject::invokeMethod(item, "setSplitInfo", Qt::QueuedConnection, Q_ARG(Split_Info, split)));
    QCoreApplication::processEvents();
    QCOMPARE(item->m_editConfig.programInfo.subtlType, -1);
    // Mode 2 with nPartCount 2 cuts the item into two parts, without regard to its chapters.
    QCOMPARE(item->splitCount(), 2);
    manager.ClearItems();
}

void TestBqVideoConvertItemProbe::discTitles_data()
{
    QTest::addColumn<QString>("disc");
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("seconds");
    // The program index counts from 0 while the title in the name counts from 1, with three
    // digits: index 1 becomes "_title_002". The folder's titles are prefixed with the folder's
    // name, the image's with a name other than that of its file.
    QTest::newRow("image, title 1") << "dvd.iso" << 0 << "TESTDVD_title_001" << 12.0;
    QTest::newRow("image, title 2") << "dvd.iso" << 1 << "TESTDVD_title_002" << 5.0;
    QTest::newRow("folder") << "dvd" << 1 << "dvd_title_002" << 5.0;
}

void TestBqVideoConvertItemProbe::discTitles()
{
    QFETCH(QString, disc);
    QFETCH(int, program);
    QFETCH(QString, name);
    QFETCH(double, seconds);
    QString source = fixture(disc);
    BqVideoConvertItem item;
    QVERIFY(item.setVideoPath(&source, program, true));
    QCOMPARE(item.m_strFileName, name);
    // The extension is "vob" for every row, whether the source is an .iso image or a folder.
    QCOMPARE(item.m_strExtension, QString("vob"));
    QVERIFY(item.m_bDisc);
    QVERIFY(qAbs(double(item.m_nDuration) / 1e6 - seconds) < 0.1);
    QCOMPARE(item.getVideoWidth(), 720);
}

// The guiless main creates a QCoreApplication, so the tests need no display. QImage and QColor
// work under it, but QPixmap or widgets would need a GUI application.
QTEST_GUILESS_MAIN(TestBqVideoConvertItemProbe)
#include "test_BqVideoConvertItemProbe.moc"
