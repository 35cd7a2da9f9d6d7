/*
 * Turns a media file or disc title into an item of the conversion list and supplies what its
 * conversion needs. Probing opens the source with an info handle, selects the program, and fills
 * the names, cover, stream lists and edit configuration from it. Later steps work from those
 * fields: split settings produce segments, the naming methods choose the output folder and path,
 * and getEncodeParam gathers the encoder's input. After the run, getConvertedInfo or failureReason
 * describes the result. The list of output paths already handed out is shared by the items, so
 * that two of them don't get the same file.
 */
#include "core/BqVideoConvertItem.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>

#include <atomic>
#include <climits>
#include <cmath>

#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "core/BQAVCodecAnalysis.h"
#include "core/BQLanguageTable.h"
#include "core/CAVEncodeParam.h"
#include "core/OutputNaming.h"
#include "core/SplitPlan.h"
#include "platform/jxcodec/libJXCodec.h"

// Static, so it is one list for the whole program. It holds paths that getConverPath has handed
// out, including those whose files don't exist yet.
QStringList BqVideoConvertItem::m_sOutputFileList;

namespace {

struct SideSubtitleKind
{
    // Joined directly to a base that already ends in ".", so it is written without a dot. The
    // spelling is used as it stands when looking for the file.
    const char* ext;
    const char* label;
};

// The order of this table is the order in which side files appear, both in the subtitle list and
// among the subtitle tracks.
const SideSubtitleKind kSideSubtitles[] = {
    {"ass", "ASS"}, {"ssa", "SSA"},   {"srt", "SRT"}, {"idx", "VOBSUB"}, {"sub", "SUB"},
    {"smi", "SMI"}, {"sami", "SAMI"}, {"sup", "SUP"}, {"vtt", "WEBVTT"}, {"lrc", "LRC"},
};

// A null text becomes an empty string, so callers need just one isEmpty test for "missing" and
// "blank".
QString utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Metadata values other than the cover are UTF-8 texts.
const char* metaText(void* info, const char* key)
{
    // The cast holds for text values alone; the cover is read through MetaValue_GetData and
    // MetaValue_GetSize instead.
    return static_cast<const char*>(Info_GetMetaData(info, key));
}

// The counterpart of utf8(): the std::string fields hold UTF-8, so reading them in the local
// encoding would garble names with accents.
std::string toStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Language name from the table, or the code itself when the table has none.
QString languageOrCode(const QString& code)
{
    const QString name = BQLanguageTable::nameOfCode(code);
    return name.isEmpty() ? code : name;
}

std::vector<uint8_t> copyBytes(const void* data, int size)
{
    // The size is a signed int from the library. A negative one would otherwise give an end
    // pointer before the start, so it yields an empty vector, as null does.
    if (!data || size <= 0)
        return std::vector<uint8_t>();
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

// Base of the side files: the source path up to and including the file
// name's last ".", or the path plus "." when the name has none.
QString sideFileBase(const QString& sourcePath)
{
    // The slash position separates a dot in the file name from one in a folder: "/v/clip.mp4"
    // gives "/v/clip.", while "/v.1/clip" gives "/v.1/clip.". Only "/" is looked for, so the path
    // must already have its backslashes replaced, as takeSource does.
    const int slash = sourcePath.lastIndexOf(QLatin1Char('/'));
    const int dot = sourcePath.lastIndexOf(QLatin1Char('.'));
    if (dot > slash)
        return sourcePath.left(dot + 1);
    return sourcePath + QLatin1Char('.');
}

// Subtitle stream text: "language " then "(title)" and "(codec)" when known.
QString subtitleStreamText(void* info)
{
    // Reads the subtitle stream currently selected on the handle, so Info_SetSubtlIndex has to
    // come first. English with title "Full" and codec "ass" gives "English (Full)(ass)"; with
    // nothing known the text is empty.
    QString text;
    const QString lang = utf8(Info_GetSubtlLanguage(info));
    if (!lang.isEmpty())
        text += languageOrCode(lang) + QLatin1Char(' ');
    const QString title = utf8(Info_GetSubtlTitle(info));
    if (!title.isEmpty())
        text += QLatin1Char('(') + title + QLatin1Char(')');
    const QString codec = utf8(Info_GetSubtlCodecName(info));
    if (!codec.isEmpty())
        text += QLatin1Char('(') + codec + QLatin1Char(')');
    return text;
}

} // namespace

BqVideoConvertItem::BqVideoConvertItem(QObject* parent)
    : QObject(parent)
{
    m_editConfig.reset();
}

// The cover, segments, list entries and tracks are plain heap objects without a QObject parent, so
// they are deleted here by hand.
BqVideoConvertItem::~BqVideoConvertItem()
{
    delete m_pCoverImage;
    clearSegments();
    qDeleteAll(m_subltList);
    clearTracks();
}

// Clears the lists after deleting their objects, so a repeated call finds nothing to delete twice.
void BqVideoConvertItem::clearTracks()
{
    qDeleteAll(m_subtitleTracks);
    m_subtitleTracks.clear();
    qDeleteAll(m_audioTracks);
    m_audioTracks.clear();
    qDeleteAll(m_videoTracks);
    m_videoTracks.clear();
}

void BqVideoConvertItem::setDefaultEditConfig()
{
    m_editConfig.reset();
}

// ---- Probing ----

bool BqVideoConvertItem::setVideoPath(QString* path, int programIndex, bool disc)
{
    if (!path)
        return false;
    // This handle lives just for the probe. What the item needs later is copied into its fields
    // before the handle is released, and ChaptersSplit opens one of its own.
    void* info = Info_Create(0xFFFFFFFF);
    if (!info)
        return false;
    const QByteArray source = path->toUtf8();
    const int opened = disc ? Info_OpenDVD(info, source.constData()) : Info_Open(info, source.constData());
    if (!opened) {
        Info_Release(info);
        return false;
    }
    const bool ok = setVideoPathAndInfo(path, info, programIndex, disc);
    if (ok)
        Info_Close(info);
    Info_Release(info);
    return ok;
}

// Needs a handle whose source is already open, and leaves closing and releasing it to the caller.
// The program is selected first because the stream, chapter and picture getters below answer for
// the current program. After a false from one of the later tests, the path and stream flags
// already describe the new source.
bool BqVideoConvertItem::setVideoPathAndInfo(QString* path, void* info, int programIndex, bool disc)
{
    if (!path || !info || programIndex < 0 || !Info_SetProgrIndex(info, unsigned(programIndex)))
        return false;
    takeSource(*path, programIndex, disc);
    m_bHasVideo = Info_HasVideo(info) != 0;
    m_bHasAudio = Info_HasAudio(info) != 0;
    if (!m_bHasVideo && !m_bHasAudio)
        return false;
    // QByteArray accepts a null text and becomes empty, which brandOf then takes as "no brand".
    const QByteArray majorBrand = QByteArray(metaText(info, "major_brand"));
    const QString brand = brandOf(info, majorBrand);
    // Audiobook containers carry DRM that nothing here can convert.
    if (brand == QLatin1String("aa") || brand == QLatin1String("aax "))
        return false;
    // The order matters: readFormatName uses the extension that readNames sets, and fillEditConfig
    // copies the lists that readStreamLists builds.
    readNames(info, brand);
    readFormatName(info, majorBrand);
    readPicture(info);
    resetSplitInfo(info);
    readStreamLists(info);
    fillEditConfig(info);
    return true;
}

void BqVideoConvertItem::takeSource(const QString& path, int programIndex, bool disc)
{
    m_bDisc = disc;
    m_strFilePath = path;
    // The code that follows searches for "/" to find the file name and the side files, so Windows
    // separators are unified once, here.
    m_strFilePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_nProgramIndex = programIndex;
}

QString BqVideoConvertItem::brandOf(void* info, const QByteArray& majorBrand)
{
    // The container's brand wins and the format name is the fallback. Lower case lets the caller
    // compare with fixed spellings; a brand has four characters, so a shorter one ends in a space,
    // as in "aax ".
    QString brand = QString::fromUtf8(majorBrand);
    if (brand.isEmpty())
        brand = utf8(Info_GetFormatName(info));
    return brand.toLower();
}

void BqVideoConvertItem::readNames(void* info, const QString& brand)
{
    // A disc or a source with two or more programs is named after the program, because the path
    // would give the same name to each of its items.
    if (m_bDisc)
        m_strFileName = GetProgramNameEx_Info(info, unsigned(m_nProgramIndex));
    else if (Info_GetProgrCount(info) >= 2)
        m_strFileName = utf8(Info_GetProgrName(info));
    else
        m_strFileName = m_strFilePath.mid(m_strFilePath.lastIndexOf(QLatin1Char('/')) + 1);

    if (m_bDisc) {
        // The brand arrives in lower case from brandOf, so these mixed-case names match only when
        // case is ignored.
        if (brand.compare(QLatin1String("Bluray"), Qt::CaseInsensitive) == 0)
            m_strExtension = QStringLiteral("m2ts");
        else if (brand.compare(QLatin1String("DVD"), Qt::CaseInsensitive) == 0)
            m_strExtension = QStringLiteral("vob");
        else if (brand.compare(QLatin1String("ACD"), Qt::CaseInsensitive) == 0)
            m_strExtension = QStringLiteral("wav");
    } else {
        // "show.ts" gives "ts". A name without a dot, which a program name may well be, counts as
        // "mp4".
        const int dot = m_strFileName.lastIndexOf(QLatin1Char('.'));
        m_strExtension = dot >= 0 ? m_strFileName.mid(dot + 1) : QStringLiteral("mp4");
    }
}

void BqVideoConvertItem::readFormatName(void* info, const QByteArray& majorBrand)
{
    // FFmpeg uses the one name "matroska,webm" for both containers, so the file's extension has to
    // tell them apart.
    const char* ffmpegFormat = metaText(info, "ffmpeg_format");
    std::string containerBrand = majorBrand.toStdString();
    // Matroska files carry no brand; without one they would be named "mp4"
    // and a high-speed "Original" output would write MP4 into a .mkv file.
    if (containerBrand.empty() && ffmpegFormat && std::string(ffmpegFormat) == "matroska,webm")
        containerBrand = m_strExtension.compare(QLatin1String("webm"), Qt::CaseInsensitive) == 0 ? "webm" : "matroska";
    m_strFormatName = QString::fromStdString(
        BQAVCodecAnalysis::formatForFormatName(ffmpegFormat ? ffmpegFormat : "", containerBrand));
}

void BqVideoConvertItem::readPicture(void* info)
{
    // Times from the library are in microseconds, as converterTimer's division by 1000000 shows.
    m_nDuration = Info_GetDuration(info);
    m_nVideoWidth = Info_GetVideoWidth(info);
    m_nVideoHeight = Info_GetVideoHeight(info);

    const void* cover = Info_GetMetaData(info, "cover_image");
    delete m_pCoverImage;
    m_pCoverImage = nullptr;
    // For video, the embedded cover is tried first and a frame is taken when that leaves no usable
    // picture. A source with sound alone has no frame to fall back on, so it may end up without a
    // cover.
    if (m_nVideoWidth && m_nVideoHeight && m_bHasVideo) {
        updateCoverInfo(cover);
        if (!m_pCoverImage || m_pCoverImage->isNull())
            setCoverInfo(info);
    } else if (!m_bHasVideo && m_bHasAudio) {
        updateCoverInfo(cover);
    }
}

void BqVideoConvertItem::resetSplitInfo(void* info)
{
    // A newly probed source starts unsplit. The chapter count is the one value taken from the
    // source; setSplitInfo uses it to decide whether splitting by chapters is possible.
    m_splitInfo.nSplitMode = 0;
    m_splitInfo.nLengthCount = 1;
    m_splitInfo.bMinuteUnit = false;
    m_splitInfo.nPartCount = 1;
    m_splitInfo.nChapterCount = int(Info_GetChapterCount(info));
}

void BqVideoConvertItem::readStreamLists(void* info)
{
    m_audioList.clear();
    // getAudioList and getSubltList append, so both lists are emptied first; otherwise probing an
    // item again would double its entries.
    getAudioList(info, m_audioList);
    qDeleteAll(m_subltList);
    m_subltList.clear();
    getSubltList(info, m_subltList, m_strFilePath);
}

// Copies what was probed into the edit configuration that goes to the encoder. It needs
// m_audioList and m_subltList filled, and it rebuilds the track lists before copying them. Tracks
// go in unselected; resetTrackData chooses among them later.
void BqVideoConvertItem::fillEditConfig(void* info)
{
    const int subtitleCount = int(Info_GetSubtlCount(info));
    m_editConfig.discSource = m_bDisc ? 1 : 0;
    if (m_editConfig.audioList != m_audioList)
        m_editConfig.audioList = m_audioList;
    m_editConfig.subtitleInfo.valueA = 0;
    m_editConfig.subtitleInfo.valueB = 0;
    m_editConfig.subtitleInfo.subtitleCount = subtitleCount;
    m_editConfig.subtitleItems.clear();
    for (const subltItemInfo* entry : qAsConst(m_subltList)) {
        VESubltItemInfo item;
        item.name = entry->text;
        item.value = entry->path;
        m_editConfig.subtitleItems.append(item);
    }
    m_editConfig.programInfo.ProgramIndex = m_nProgramIndex;
    m_editConfig.programInfo.subtitleCount = subtitleCount;

    // Segments cut from an earlier source would have the wrong times for this one.
    clearSegments();
    getMediaTrackInfo(info);

    m_editConfig.subtitleTracks.clear();
    m_editConfig.audioTracks.clear();
    for (const SubtitleTrackInfo* track : qAsConst(m_subtitleTracks))
        m_editConfig.subtitleTracks.append(fromSubtitleTrackInfo(*track));
    for (const AudioTrackInfo* track : qAsConst(m_audioTracks))
        m_editConfig.audioTracks.append(fromAudioTrackInfo(*track));

    // Side files are numbered on from the embedded streams: with two embedded subtitles, the first
    // side file gets number 2 and the next one 3.
    const QList<SubtitleTrackInfo*> sideFiles = getOutSubtitleInfo(m_strFilePath);
    for (int j = 0; j < sideFiles.size(); ++j) {
        sideFiles[j]->trackNumber = m_subtitleTracks.size() + j;
        m_editConfig.subtitleTracks.append(fromSubtitleTrackInfo(*sideFiles[j]));
    }
    // getOutSubtitleInfo hands over ownership, and the configuration has its own copies by now.
    qDeleteAll(sideFiles);
}

// Builds a disc title's name and, as a side effect, leaves programIndex selected on the handle.
// The getters that follow in the caller therefore read that title.
QString BqVideoConvertItem::GetProgramNameEx_Info(void* info, unsigned programIndex)
{
    if (!info)
        return QString();
    const QString format = utf8(Info_GetFormatName(info));
    Info_SetProgrIndex(info, programIndex);
    QString name = utf8(Info_GetProgrName(info));
    if (format == QLatin1String("Bluray")) {
        // The clip text has to be two whole numbers with a comma between them. "0,4" adds
        // "_title_001_005", since both count from 0; other forms leave the name without a suffix.
        const QString clip = utf8(metaText(info, "dvd_clip"));
        const QStringList parts = clip.split(QLatin1Char(','));
        bool okA = false;
        bool okB = false;
        const int a = parts.size() == 2 ? parts[0].trimmed().toInt(&okA) : 0;
        const int b = parts.size() == 2 ? parts[1].trimmed().toInt(&okB) : 0;
        if (okA && okB)
            name +=
                QStringLiteral("_title_%1_%2").arg(a + 1, 3, 10, QLatin1Char('0')).arg(b + 1, 3, 10, QLatin1Char('0'));
    } else if (format == QLatin1String("DVD") || format == QLatin1String("ACD")) {
        // The index counts from 0 and the shown number from 1, so index 2 becomes "_title_003".
        name += QStringLiteral("_title_%1").arg(programIndex + 1, 3, 10, QLatin1Char('0'));
    }
    return name;
}

namespace {
// Hundredths, so that the import's threads read it without a lock.
std::atomic<int> g_coverRatio{200};
} // namespace

void BqVideoConvertItem::setCoverPixelRatio(double ratio)
{
    // Kept as whole hundredths between 100 and 400: 1.25 is stored as 125, while 0.5 becomes 100
    // and 5.0 becomes 400. Covers decoded before a change keep their size.
    g_coverRatio = qBound(100, qRound(ratio * 100), 400);
}

double BqVideoConvertItem::coverPixelRatio()
{
    return g_coverRatio / 100.0;
}

// Gives the size at which a cover is kept. Take a box of 200 by 100 at ratio 1: 1600x1200 has the
// ratios 0.125 and 0.083, the larger one wins, and 200x150 is kept. An empty or unknown source
// size gives an invalid QSize, which callers test with isValid.
QSize BqVideoConvertItem::coverSize(QSize source, double pixelRatio)
{
    if (source.width() <= 0 || source.height() <= 0)
        return QSize();
    const int boxWidth = int(std::ceil(kCoverBoxWidth * pixelRatio));
    const int boxHeight = int(std::ceil(kCoverBoxHeight * pixelRatio));
    // With the 200 by 100 box the cap is 800: a 10000x500 panorama first shrinks to 2000x100 and
    // then to 800x40, so it no longer fills the height.
    const int longest = 4 * boxWidth;
    // The smallest size that still fills the box; a smaller picture stays.
    const double scale = qMax(double(boxWidth) / source.width(), double(boxHeight) / source.height());
    QSize kept = scale >= 1.0
        ? source
        : QSize(qMax(1, qRound(source.width() * scale)), qMax(1, qRound(source.height() * scale)));
    // A panorama or a thin strip would keep a long side the row never
    // shows: cap it, and the short side follows.
    if (kept.width() > longest)
        kept = QSize(longest, qMax(1, qRound(double(kept.height()) * longest / kept.width())));
    if (kept.height() > longest)
        kept = QSize(qMax(1, qRound(double(kept.width()) * longest / kept.height())), longest);
    return kept;
}

namespace {

// A picture file decoded straight to the kept cover size (JPEG decodes at a
// reduced scale; other formats are scaled after decoding).
QImage readCover(const unsigned char* data, int size)
{
    // Wraps the caller's memory without copying it. That is enough because decoding finishes
    // before the function returns, and the picture has pixels of its own.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    // Read from the header before decoding, so that a large JPEG need not be unpacked at full
    // size. A format that can't tell gives an invalid size, and the scaling after decoding takes
    // over.
    const QSize full = reader.size();
    const QSize kept = BqVideoConvertItem::coverSize(full);
    if (kept.isValid() && kept != full)
        reader.setScaledSize(kept);
    QImage picture = reader.read();
    // Formats that report no size up front.
    const QSize wanted = BqVideoConvertItem::coverSize(picture.size());
    // A picture already decoded to the kept size passes through unchanged, because coverSize
    // returns such a size as it is. The null test comes first since a failed read has no size to
    // scale from.
    if (!picture.isNull() && wanted != picture.size())
        picture = picture.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace

// Replaces the cover only after the bytes have decoded; on failure the previous picture, or none,
// stays in place. The false tells updateCoverInfo to try the library's decoder.
bool BqVideoConvertItem::takeCover(const unsigned char* data, int size)
{
    if (!data || size <= 0)
        return false;
    QImage picture = readCover(data, size);
    if (picture.isNull())
        return false;
    // A thousand items' covers: an opaque one needs no fourth byte a pixel
    // (its JPEG and its drawing are the same).
    if (picture.format() == QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB888);
    // The QImage object is reused once it exists, so a pointer to it stays valid while its content
    // changes.
    if (!m_pCoverImage)
        m_pCoverImage = new QImage();
    *m_pCoverImage = picture;
    return true;
}

// Writes the cover to the thumbnail cache and remembers the path for the history record. True
// means that a file exists under this path, whether this call wrote it or an earlier one did.
bool BqVideoConvertItem::storeThumbnail(const QString& path)
{
    if (!m_pCoverImage)
        return false;
    m_strThumbPath = path;
    // The path is taken as the identity of the picture: an existing file is used as it is and not
    // compared with the cover in memory.
    if (QFileInfo::exists(path))
        return true;
    if (m_pCoverImage->isNull())
        return false;
    // A temporary file renamed into place; a failure is tried again by the
    // next import of the source. No sync to disk: it is a cache.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    // The format is named outright because the temporary name ends in random letters. The file
    // lies next to its target, so the rename stays within one folder.
    if (!file.open() || !m_pCoverImage->save(&file, "JPG"))
        return false;
    // Closing first gets the buffered bytes into the file before it appears under its final name.
    file.close();
    // QFile::rename doesn't overwrite. If another import of the same source was quicker, its file
    // is there and counts as success; the temporary one is then removed by its destructor.
    if (!QFile::rename(file.fileName(), path))
        return QFileInfo::exists(path);
    // Nothing is left under the temporary name after the rename, so there is nothing to remove
    // automatically.
    file.setAutoRemove(false);
    return true;
}

// Takes the embedded cover in two attempts, Qt's readers first and then the codec library. If both
// fail, m_pCoverImage may exist but hold a null image, so users of the cover must test isNull as
// well as the pointer.
void BqVideoConvertItem::updateCoverInfo(const void* coverValue)
{
    if (!coverValue)
        return;
    const unsigned char* data = MetaValue_GetData(coverValue);
    const unsigned size = MetaValue_GetSize(coverValue);
    if (!m_pCoverImage)
        m_pCoverImage = new QImage();
    // takeCover counts in int, so a larger size is kept from reaching it as a negative number.
    if (size <= unsigned(INT_MAX) && takeCover(data, int(size)))
        return;
    // Not a picture Qt reads: let the library decode it as a media stream.
    void* handle = Info_Create(0xFFFFFFFF);
    void* image = Info_GetCoverImage(data, size, 0);
    if (image && Info_OpenStream(handle, image))
        setCoverInfo(handle);
    Info_Release(handle);
    Info_FreeCoverImage(image);
}

// The item keeps the cover only as a picture at the size the list draws it
// (coverSize): a full-size frame and its encoded bytes cost about 9 MB for
// each 1080p item of the list.
void BqVideoConvertItem::setCoverInfo(void* info)
{
    // Works with the displayed size, not the stored one: 720x576 at an aspect of 16:9 becomes 576
    // * 16 / 9 = 1024 wide. The product is formed in 64 bits before dividing.
    QSize display(int(Info_GetVideoWidth(info)), int(Info_GetVideoHeight(info)));
    const unsigned ax = Info_GetVideoAspectRatioX(info);
    const unsigned ay = Info_GetVideoAspectRatioY(info);
    if (ax && ay && display.height() > 0)
        display.setWidth(qMax(1, int(qint64(display.height()) * ax / ay)));
    // One side is asked for and the library keeps the display aspect; the
    // side is the one that decides how the box is filled.
    unsigned width = 0, height = 0;
    const QSize kept = coverSize(display);
    if (kept.isValid() && kept != display) {
        // Compares the picture's shape with the box by cross-multiplying, which avoids fractions.
        // For a 200 by 100 box, 1600x1200 gives 160000 against 240000, so it is the narrower shape
        // and its width is fixed; a wider one has its height fixed. This mirrors the larger ratio
        // in coverSize.
        if (qint64(display.width()) * kCoverBoxHeight >= qint64(display.height()) * kCoverBoxWidth)
            height = unsigned(kept.height());
        else
            width = unsigned(kept.width());
    }
    // Takes the picture a third of the way in, because openings are often black or a logo: for a
    // 90 minute film that is minute 30. Both sides stay 0 when the picture is already small enough
    // to keep.
    unsigned char* image = Info_GetVideoImage(info, Info_GetDuration(info) / 3, 1, width, height, 0);
    if (image) {
        const unsigned size = Image_GetSize(image);
        if (size > 0 && size <= unsigned(INT_MAX))
            takeCover(image, int(size));
    }
    Info_FreeVideoImage(info, image);
}

void BqVideoConvertItem::getAudioList(void* info, QStringList& list)
{
    if (!info)
        return;
    const int count = int(Info_GetAudioCount(info));
    for (int i = 0; i < count; ++i) {
        // The getters below answer for the selected stream, so this must come before them. After
        // the loop the last stream remains selected.
        Info_SetAudioIndex(info, i);
        QString text;
        const QString lang = utf8(Info_GetAudioLanguage(info));
        if (!lang.isEmpty())
            text = languageOrCode(lang);
        const QString title = utf8(Info_GetAudioTitle(info));
        // A stream gets its title in brackets or, without one, its codec: "English(Commentary)" or
        // "English(aac)". With no language the text begins at the bracket.
        if (!title.isEmpty())
            text += QStringLiteral("(%1)").arg(title);
        else
            text += QStringLiteral("(%1)").arg(utf8(Info_GetAudioCodecName(info)));
        list.append(text);
    }
}

// Appends entries in a fixed layout. With two embedded streams, position 0 is no subtitle, 1 and 2
// are the streams, 3 is the closed captions, and side files follow from 4. The entries belong to
// the list's owner, who must delete them.
void BqVideoConvertItem::getSubltList(void* info, QList<subltItemInfo*>& list, const QString& sourcePath)
{
    if (!info)
        return;
    list.append(new subltItemInfo{toStd(QCoreApplication::translate("BqVideoConvertItem", "No Subtitle")), ""});
    const int count = int(Info_GetSubtlCount(info));
    for (int i = 0; i < count; ++i) {
        Info_SetSubtlIndex(info, i);
        // The empty path sets embedded streams apart from side files, whose second field is the
        // full path.
        list.append(new subltItemInfo{toStd(subtitleStreamText(info)), ""});
    }
    list.append(new subltItemInfo{"Video Internal CC", ""});

    const QString base = sideFileBase(sourcePath);
    for (const SideSubtitleKind& kind : kSideSubtitles) {
        const QString file = base + QLatin1String(kind.ext);
        if (!QFileInfo(file).isFile())
            continue;
        // For a source "my.film.mp4", the file "my.film.srt" shows as "(my.film)[SRT]", since
        // completeBaseName cuts at the last dot alone.
        const QString text = QLatin1Char('(') + QFileInfo(file).completeBaseName() + QLatin1Char(')') +
            QLatin1Char('[') + QLatin1String(kind.label) + QLatin1Char(']');
        list.append(new subltItemInfo{toStd(text), toStd(file)});
    }
}

// Rebuilds the three track lists from the open handle, video first, then audio, then subtitles.
// Within each loop the stream is selected before its values are read, so the select call must stay
// at the top.
void BqVideoConvertItem::getMediaTrackInfo(void* info)
{
    if (!info || (!Info_HasVideo(info) && !Info_HasAudio(info)))
        return;

    qDeleteAll(m_videoTracks);
    m_videoTracks.clear();
    const int videoCount = int(Info_GetVideoCount(info));
    for (int i = 0; i < videoCount; ++i) {
        Info_SetVideoIndex(info, i);
        VideoTrackInfo* track = new VideoTrackInfo;
        track->streamIndex = i;
        track->title = toStd(utf8(Info_GetMediaValueE(info)));
        track->codecName = toStd(utf8(Info_GetStreamValueD(info)));
        track->streamValueE = Info_GetStreamValueE(info);
        track->width = Info_GetVideoWidth(info);
        track->height = Info_GetVideoHeight(info);
        track->mediaValueM = Info_GetMediaValueM(info);
        track->mediaValueF = Info_GetMediaValueF(info);
        track->mediaValueJ = Info_GetMediaValueJ(info);
        track->aspectX = Info_GetVideoAspectRatioX(info);
        track->aspectY = Info_GetVideoAspectRatioY(info);
        track->streamValueA = Info_GetStreamValueA(info);
        track->streamValueB = Info_GetStreamValueB(info);
        track->streamValueC = Info_GetStreamValueC(info);
        const int extraSize = Info_GetMediaValueH(info);
        const void* extra = Info_GetMediaValueO(info);
        // Copied because the pointer comes from the library, and the track outlives the handle
        // that setVideoPath releases.
        if (extraSize > 0 && extra)
            track->extraData = copyBytes(extra, extraSize);
        // The shown text starts with the title or, without one, the codec, and ends with the
        // language: "h264 (English)". Without a language the separating space stays at the end.
        QString text = track->title.empty() ? utf8(track->codecName.c_str()) : utf8(track->title.c_str());
        text += QLatin1Char(' ');
        const QString lang = utf8(Info_GetMediaValueA(info));
        if (!lang.isEmpty()) {
            const QString name = languageOrCode(lang);
            text += QStringLiteral("(%1)").arg(name);
            track->languageName = toStd(name);
        }
        track->displayText = toStd(text);
        m_videoTracks.append(track);
    }

    qDeleteAll(m_audioTracks);
    m_audioTracks.clear();
    const int audioCount = int(Info_GetAudioCount(info));
    for (int i = 0; i < audioCount; ++i) {
        Info_SetAudioIndex(info, i);
        AudioTrackInfo* track = new AudioTrackInfo;
        track->trackIndex = i;
        const QString title = utf8(Info_GetAudioTitle(info));
        const QString codec = utf8(Info_GetAudioCodecName(info));
        track->title = toStd(title);
        track->codecName = toStd(codec);
        track->trackValueB = Info_GetTrackValueB(info);
        track->trackValueD = Info_GetTrackValueD(info);
        track->trackValueC = int32_t(Info_GetTrackValueC(info));
        track->trackValueA = Info_GetTrackValueA(info);
        track->mediaValueK = Info_GetMediaValueK(info);
        track->mediaValueB = Info_GetMediaValueB(info);
        // Looked up in the table directly, so an unknown code leaves this name empty, whereas
        // video and subtitle tracks show the code itself.
        const QString langName = BQLanguageTable::nameOfCode(utf8(Info_GetAudioLanguage(info)));
        track->languageName = toStd(langName);
        const int extraSize = Info_GetMediaValueG(info);
        const void* extra = Info_GetMediaValueD(info);
        if (extraSize > 0 && extra)
            track->extraData = copyBytes(extra, extraSize);
        QString text = (title.isEmpty() ? codec : title) + QLatin1Char(' ');
        // An untitled track with a known language leads with that language: codec "aac" in English
        // gives "English (aac)" instead of "aac ". Spaces are removed from the codec for this form
        // alone.
        if (title.isEmpty() && !langName.isEmpty())
            text = langName + QStringLiteral(" (%1)").arg(QString(codec).remove(QLatin1Char(' ')));
        track->displayText = toStd(text);
        m_audioTracks.append(track);
    }

    qDeleteAll(m_subtitleTracks);
    m_subtitleTracks.clear();
    const int subtitleCount = int(Info_GetSubtlCount(info));
    for (int i = 0; i < subtitleCount; ++i) {
        Info_SetSubtlIndex(info, i);
        SubtitleTrackInfo* track = new SubtitleTrackInfo;
        // Kind 0 marks a stream inside the source, and kind 1, set in getOutSubtitleInfo, a file
        // beside it.
        track->sourceKind = 0;
        track->trackNumber = i;
        track->displayText = toStd(subtitleStreamText(info));
        track->title = toStd(utf8(Info_GetSubtlTitle(info)));
        track->codecName = toStd(utf8(Info_GetSubtlCodecName(info)));
        track->codecCode = Info_GetMediaValueC(info);
        const QString lang = utf8(Info_GetSubtlLanguage(info));
        if (!lang.isEmpty())
            track->languageName = toStd(languageOrCode(lang));
        track->value = Info_GetMediaValueL(info);
        const int extraSize = Info_GetMediaValueI(info);
        const void* extra = Info_GetMediaValueN(info);
        if (extraSize > 0 && extra)
            track->extraData = copyBytes(extra, extraSize);
        m_subtitleTracks.append(track);
    }
}

// Finds subtitle files that share the source's name and returns new objects, which the caller must
// delete. No handle is needed, since just the file system is asked.
QList<SubtitleTrackInfo*> BqVideoConvertItem::getOutSubtitleInfo(const QString& sourcePath)
{
    QList<SubtitleTrackInfo*> tracks;
    const QString base = sideFileBase(sourcePath);
    for (const SideSubtitleKind& kind : kSideSubtitles) {
        const QString file = base + QLatin1String(kind.ext);
        if (!QFileInfo(file).isFile())
            continue;
        const QString name = QFileInfo(file).completeBaseName();
        const QString label = QLatin1String(kind.label);
        SubtitleTrackInfo* track = new SubtitleTrackInfo;
        track->sourceKind = 1;
        // A placeholder: the number depends on how many embedded subtitles there are, which
        // fillEditConfig knows and fills in.
        track->trackNumber = 0;
        // The base name is empty for a file called just ".srt"; the label then stands alone,
        // without brackets.
        track->displayText = toStd(name.isEmpty() ? label : name + QLatin1Char('(') + label + QLatin1Char(')'));
        track->filePath = toStd(file);
        tracks.append(track);
    }
    return tracks;
}

EVSubtitleTrack BqVideoConvertItem::fromSubtitleTrackInfo(const SubtitleTrackInfo& track)
{
    EVSubtitleTrack entry;
    entry.bSelected = false;
    entry.track = track;
    return entry;
}

EVAudioTrack BqVideoConvertItem::fromAudioTrackInfo(const AudioTrackInfo& track)
{
    EVAudioTrack entry;
    entry.bSelected = false;
    entry.track = track;
    return entry;
}

// Takes over the source's description from another item without probing again. The cover, track
// and segment pointers stay out of it, because each item deletes its own. The copy starts unsplit
// but keeps the chapter count, so splitting by chapters can still be chosen.
bool BqVideoConvertItem::setVideoConvertItem(const BqVideoConvertItem* other, int index)
{
    Q_UNUSED(index);
    if (!other)
        return false;
    m_strFileName = other->m_strFileName;
    m_strExtension = other->m_strExtension;
    m_strFormatName = other->m_strFormatName;
    m_strFilePath = other->m_strFilePath;
    m_nProgramIndex = other->m_nProgramIndex;
    m_bHasVideo = other->m_bHasVideo;
    m_bHasAudio = other->m_bHasAudio;
    m_nDuration = other->m_nDuration;
    m_nVideoWidth = other->m_nVideoWidth;
    m_nVideoHeight = other->m_nVideoHeight;
    m_audioList = other->m_audioList;
    m_bCopied = true;
    m_splitInfo.nSplitMode = 0;
    m_splitInfo.nLengthCount = 1;
    m_splitInfo.bMinuteUnit = false;
    m_splitInfo.nPartCount = 1;
    m_splitInfo.nChapterCount = other->m_splitInfo.nChapterCount;
    return true;
}

// ---- Segments ----

void BqVideoConvertItem::SetDefaultSplitInfo()
{
    m_splitInfo = Split_Info();
}

void BqVideoConvertItem::setSplitInfo(Split_Info info)
{
    // Mode 3 is refused for a source without chapters, and the former mode then stays. With a
    // count of 0, asking for 3 while in mode 1 keeps mode 1, though the other values below are
    // still taken.
    if (info.nSplitMode != 3 || m_splitInfo.nChapterCount > 0)
        m_splitInfo.nSplitMode = info.nSplitMode;
    m_splitInfo.bMinuteUnit = info.bMinuteUnit;
    m_splitInfo.nLengthCount = info.nLengthCount;
    m_splitInfo.nPartCount = info.nPartCount;
    // The segments are derived from the settings, so they are rebuilt as soon as those change.
    RefreshSplitSet();
}

void BqVideoConvertItem::clearSegments()
{
    qDeleteAll(m_splitList);
    m_splitList.clear();
}

// The list owns the new segment until clearSegments deletes it, so a pointer taken from the list
// must not be kept across a RefreshSplitSet.
void BqVideoConvertItem::appendSegment(uint64_t start, uint64_t end)
{
    SplitSegment* segment = new SplitSegment;
    segment->nStart = start;
    segment->nEnd = end;
    m_splitList.append(segment);
}

// Starts from an empty list in each case. Mode 1 cuts by length, 2 by number of parts and 3 at
// chapters; a different mode leaves the list empty, which getEncodeParam treats as an unsplit
// item.
void BqVideoConvertItem::RefreshSplitSet()
{
    clearSegments();
    switch (m_splitInfo.nSplitMode) {
    case 1:
        EverySplit();
        break;
    case 2:
        IntoSplit();
        break;
    case 3:
        ChaptersSplit();
        break;
    default:
        break;
    }
}

void BqVideoConvertItem::trimmedRange(uint64_t& from, uint64_t& to, uint64_t& lastEnd) const
{
    const SplitPlan::Range r = SplitPlan::trimmed(m_nDuration, m_nTrimStart, m_nTrimEnd);
    from = r.from;
    to = r.to;
    lastEnd = r.lastEnd;
}

void BqVideoConvertItem::appendSegments(const QVector<SplitSegment>& segments)
{
    for (const SplitSegment& s : segments)
        appendSegment(s.nStart, s.nEnd);
}

void BqVideoConvertItem::EverySplit()
{
    appendSegments(
        SplitPlan::byLength(m_nDuration, m_nTrimStart, m_nTrimEnd, m_splitInfo.nLengthCount, m_splitInfo.bMinuteUnit));
}

void BqVideoConvertItem::IntoSplit()
{
    appendSegments(SplitPlan::byCount(m_nDuration, m_nTrimStart, m_nTrimEnd, m_splitInfo.nPartCount));
}

// Opens the source again, because the probe's handle is gone by the time the user chooses this
// mode. If that fails, the list stays empty. The trim is not passed on here, unlike in the other
// two modes, so the segments follow the chapters alone.
void BqVideoConvertItem::ChaptersSplit()
{
    void* info = Info_Create(0xFFFFFFFF);
    if (!info)
        return;
    Info_SetChapterMode(info, 0);
    const QByteArray source = m_strFilePath.toUtf8();
    bool opened = false;
    // A disc needs its title selected as well, since the chapters are listed for the current
    // program.
    if (m_bDisc)
        opened = Info_OpenDVD(info, source.constData()) && Info_SetProgrIndex(info, unsigned(m_nProgramIndex));
    else
        opened = Info_Open(info, source.constData()) != 0;
    if (opened) {
        QVector<SplitPlan::Chapter> chapters;
        const unsigned count = Info_GetChapterCount(info);
        for (unsigned i = 0; i < count; ++i)
            chapters.append({Info_GetChapterStartTime(info, i), Info_GetChapterDuration(info, i)});
        appendSegments(SplitPlan::byChapters(chapters));
        Info_Close(info);
    }
    Info_Release(info);
}

// ---- Output naming ----

QString BqVideoConvertItem::sanitizedStem(const QString& text)
{
    return OutputNaming::sanitizedStem(text);
}

QString BqVideoConvertItem::converterFolder()
{
    QString folder = QConverterOperate::getConverterPath();
    // Without a trailing separator the stem would be glued onto the folder's
    // name and the output would land beside the folder instead of inside it.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Starts the output naming from the source's name. getConverOutputDir returns nothing until an
// output name is set, so this comes before it.
QString BqVideoConvertItem::getValidOutputName()
{
    m_strOutputName = m_strFileName;
    return m_strOutputName;
}

QString BqVideoConvertItem::getConverOutputDir()
{
    if (m_strOutputName.isEmpty())
        return QString();
    const QString folder = converterFolder();
    m_strOutputDir = folder;
    // An unsplit item writes straight into the output folder; a split one gets a folder for its
    // parts, named after the output.
    if (m_splitInfo.nSplitMode == 0)
        return m_strOutputDir;

    const QString stem = sanitizedStem(OutputNaming::stem(m_strOutputName));
    const auto exists = [](const QString& path) { return QFileInfo::exists(path); };
    m_strOutputDir = OutputNaming::splitFolder(folder, stem, exists) + QLatin1Char('/');
    return m_strOutputDir;
}

// Chooses the final path, reserves it and creates its folder. A further call therefore gives a
// further name, because the first is now taken; a split item relies on this for its segments.
QString BqVideoConvertItem::getConverPath()
{
    QString extension = getOutExtentName(getAttributeSetting());
    extension = extension.isEmpty() ? extension : sanitizedStem(extension);
    if (m_strOutputName.isEmpty())
        m_strOutputName = m_strFileName;
    const QString stem = sanitizedStem(OutputNaming::stem(m_strOutputName));
    // Without a folder the path would be relative to wherever the process
    // runs: fall back to the output folder itself.
    if (m_strOutputDir.isEmpty())
        m_strOutputDir = converterFolder();

    // Looking at the disk alone is not enough. If a/clip.mov and b/clip.avi both become MP4, the
    // second must see the first one's path before that file has been written.
    auto taken = [](const QString& path) { return QFile::exists(path) || m_sOutputFileList.contains(path); };
    const QString candidate = m_splitInfo.nSplitMode == 0
        ? OutputNaming::singleOutput(m_strOutputDir, stem, extension, taken)
        : OutputNaming::segmentOutput(m_strOutputDir, stem, extension, taken);
    m_sOutputFileList.append(candidate);
    m_strOutputPath = candidate;
    if (!m_strOutputDir.isEmpty() && !QDir(m_strOutputDir).exists())
        QDir().mkpath(m_strOutputDir);
    return candidate;
}

// Removes the item's output folder if nothing was written to it. Both paths are brought to the
// same form first, because they are compared as text.
void BqVideoConvertItem::removeOutPutDir()
{
    QString folder = m_strOutputDir + QLatin1Char('\\');
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    folder = OutputNaming::collapsed(folder);
    QString converter = QConverterOperate::getConverterPath();
    converter.replace(QLatin1Char('\\'), QLatin1Char('/'));
    converter = OutputNaming::collapsed(converter);
    if (folder == converter || folder.isEmpty())
        return;
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Hidden and system entries count too, so a folder with just such a file in it is kept.
    if (dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        QDir().rmdir(folder);
}

// Releases the reserved names for all items at once. From then on, an output not yet on disk no
// longer blocks its name, so this suits a moment when no conversion is pending.
void BqVideoConvertItem::clearOutputFileList()
{
    m_sOutputFileList.clear();
}

QString BqVideoConvertItem::getOutFormat(AttributeSetting* setting) const
{
    // "Original" stands for the source's own container and has a meaning only for lossless output,
    // so both conditions are needed. getOutExtentName makes the same test, which keeps format and
    // extension in step.
    if (setting->bLossless && setting->fileFormat == QLatin1String("Original"))
        return m_strFormatName;
    return setting->fileFormat;
}

QString BqVideoConvertItem::getOutExtentName(AttributeSetting* setting) const
{
    if (setting->bLossless && setting->fileFormat == QLatin1String("Original"))
        return m_strExtension;
    return setting->fileExtend;
}

int BqVideoConvertItem::getVideoWidth() const
{
    return getVideoWidth(*getAttributeSetting());
}

int BqVideoConvertItem::getVideoHeight() const
{
    return getVideoHeight(*getAttributeSetting());
}

// A profile's size is for the picture as displayed: a portrait source gets
// it turned, as the codec library encodes it.
static bool turnsProfileSize(const AttributeSetting& setting, int width, int height)
{
    // A 1280x720 profile on a 1080x1920 source turns and gives 720x1280. A profile with one side
    // at 0, a square or portrait profile, and a landscape source are left alone. Width and height
    // both rely on this one test, so they turn together.
    return setting.VWidth && setting.VHeight && setting.VWidth > setting.VHeight && height > width && width > 0;
}

int BqVideoConvertItem::getVideoWidth(AttributeSetting setting) const
{
    if (setting.bOnlyAudio)
        return 0;
    if (turnsProfileSize(setting, m_nVideoWidth, m_nVideoHeight))
        return int(setting.VHeight);
    // A profile side of 0 means "as in the source".
    return setting.VWidth ? int(setting.VWidth) : m_nVideoWidth;
}

int BqVideoConvertItem::getVideoHeight(AttributeSetting setting) const
{
    if (setting.bOnlyAudio)
        return 0;
    if (turnsProfileSize(setting, m_nVideoWidth, m_nVideoHeight))
        return int(setting.VWidth);
    return setting.VHeight ? int(setting.VHeight) : m_nVideoHeight;
}

void BqVideoConvertItem::setEditConfigBLossless(AttributeSetting* setting)
{
    // Must run before resetTrackData, which reads this flag to decide which tracks to select.
    m_editConfig.m_bLossless = setting->bLossless ? 1 : 0;
}

void BqVideoConvertItem::setEditConfigFormat(AttributeSetting* setting)
{
    m_editConfig.m_fileFormat = getOutFormat(setting).toLower();
}

// Sets the default track choice. Lossless output keeps every listed track; an encoded one takes
// the first audio track and no subtitles. It works on the lists that fillEditConfig built, so it
// has to follow the probe.
void BqVideoConvertItem::resetTrackData()
{
    VEProgramValueInfo& program = m_editConfig.programInfo;
    if (m_editConfig.m_bLossless) {
        program.subtlType = program.subtitleCount > 0 ? 0 : -1;
        program.audioType = 0;
        program.subtlIndex = 0;
        for (EVAudioTrack& track : m_editConfig.audioTracks)
            track.bSelected = true;
        for (EVSubtitleTrack& track : m_editConfig.subtitleTracks)
            track.bSelected = true;
    } else {
        program.subtlType = -1;
        program.audioType = 0;
        program.audioIndex = 0;
        program.subtlIndex = 0;
        for (int i = 0; i < m_editConfig.audioTracks.size(); ++i)
            m_editConfig.audioTracks[i].bSelected = (i == 0);
        for (EVSubtitleTrack& track : m_editConfig.subtitleTracks)
            track.bSelected = false;
    }
}

// ---- Encode parameters and the history record ----

void BqVideoConvertItem::getEncodeParam(CAVEncodeParam* param)
{
    if (!param)
        return;
    const AttributeSetting* s = getAttributeSetting();
    // The object may have served another item, so old numbers are cleared before the new ones are
    // written.
    param->clearNumbers();
    param->strOption = "";
    param->bLossless = s->bLossless ? 1 : 0;
    const QString format = getOutFormat(const_cast<AttributeSetting*>(s));
    qDebug("------format:%s", qPrintable(format));
    param->setFormat(format.toLower().toUtf8().constData());

    // An audio-only profile replaces the video codec id, and the width and height below come out
    // as 0 in the same case.
    param->nVideoCodecId = s->bOnlyAudio ? 0xFFFFFFFFu : s->VCodecsId;
    param->nAudioCodecId = s->ACodecsId;
    const QString upper = format.toUpper();
    param->bSpecialFormat = (upper == QLatin1String("AVI") || upper == QLatin1String("MPEG1VIDEO")) ? 1 : 0;
    param->nHeight = uint32_t(getVideoHeight(*s));
    param->nWidth = uint32_t(getVideoWidth(*s));
    param->nVideoBitRate = s->VBitRate;
    param->nFrameRate100 = 0;
    param->nFrameRate = s->VFrameRate_fps;
    param->nFrameRateScale = s->VFrameRate_scale;
    param->nVideoQuality = s->nQuality;
    param->nChannels = s->AChannel;
    param->nSampleRate = s->ASampleRate;
    // Caps OGG at low sample rates: 22050 Hz with 192 is set to 160, while 44100 Hz with 192 stays
    // at 192, and so does 128 at either rate.
    if (s->AEncoder == QLatin1String("OGG") && s->ASampleRate < 32000 && s->ABitRate >= 161)
        param->nAudioBitRate = 160;
    else
        param->nAudioBitRate = s->ABitRate;
    param->nAudioQuality = s->nQuality;
    param->bDisc = m_bDisc ? 1 : 0;
    // The engine reads a disc source's chapters from this title; left at 0,
    // every title would get the first title's chapters (and its length).
    param->nProgramIndex = m_bDisc ? unsigned(m_nProgramIndex) : 0;

    // A split item converts each segment with that segment's own range.
    uint64_t start = m_nTrimStart;
    uint64_t end = m_nTrimEnd;
    // The range test also covers an unsplit item, whose list is empty, and an index of -1; both
    // use the item's trim.
    if (m_nCurSplitIndex >= 0 && m_nCurSplitIndex < m_splitList.size()) {
        start = m_splitList[m_nCurSplitIndex]->nStart;
        end = m_splitList[m_nCurSplitIndex]->nEnd;
    }
    param->nStartTime = start;
    param->nEndTime = end;
    // An end at or before the start would wrap: convert to the end instead.
    param->nDuration = end > start ? end - start : 0;
    param->editConfig = m_editConfig;
}

// Computes the length of the output from the trim, the current segment and the speed. An end of 0
// stands for the source's end, and a trim that leaves nothing falls back to the full length.
uint64_t BqVideoConvertItem::getConvertedDuration() const
{
    const uint64_t end = m_nTrimEnd ? m_nTrimEnd : m_nDuration;
    uint64_t length = end > m_nTrimStart ? end - m_nTrimStart : 0;
    if (length == 0)
        length = m_nDuration;
    // A segment's record gives that segment's own length.
    if (m_nCurSplitIndex >= 0 && m_nCurSplitIndex < m_splitList.size()) {
        const SplitSegment* segment = m_splitList[m_nCurSplitIndex];
        const uint64_t segmentEnd = segment->nEnd ? segment->nEnd : m_nDuration;
        if (segmentEnd > segment->nStart)
            length = segmentEnd - segment->nStart;
    }
    const int rate = m_editConfig.audio.rate;
    if (rate <= 0)
        return length;
    // The rate is a percentage: 30 s at 200 gives 15 s, and at 50 gives 60 s. Multiplying before
    // dividing keeps the precision of whole numbers.
    return length * 100 / uint64_t(rate);
}

QString BqVideoConvertItem::getConvertedTime() const
{
    return converterTimer(getConvertedDuration());
}

QString BqVideoConvertItem::converterTimer(unsigned long long time)
{
    // 3725000000 microseconds are 3725 s and give "01:02:05". From 24 hours on, the text is empty.
    const unsigned long long s = time / 1000000ULL;
    if (s >= 24ULL * 3600ULL)
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Fills the history record from the finished conversion. The size is read from the file on disk,
// so calling it earlier would record 0 or a partial size; the path comes from getConverPath and
// the picture from storeThumbnail.
void BqVideoConvertItem::getConvertedInfo(convertedInfo& info)
{
    m_strOutputPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    AttributeSetting* s = getAttributeSetting();
    info.strConvertedPath = m_strOutputPath;
    info.strImgPath = m_strThumbPath;
    info.strResolution =
        hasOutputPicture(*s) ? QStringLiteral("%1*%2").arg(getVideoWidth()).arg(getVideoHeight()) : QString();
    info.strSize = QIAnyUtil::size2String(quint64(QFileInfo(m_strOutputPath).size()));
    info.strExtend = getOutExtentName(s);
    info.strArtist = QString::fromUtf8(m_strArtist.c_str());
    info.strTime = getConvertedTime();
    // As the user knows it from the file's name, not the muxer's ("matroska").
    info.strFormat = getOutExtentName(s).toUpper();
}

bool BqVideoConvertItem::hasOutputPicture(const AttributeSetting& setting) const
{
    // Lossless output is judged by the source's picture, so the profile's size and audio-only flag
    // play no part.
    if (setting.bLossless)
        return m_nVideoWidth > 0 && m_nVideoHeight > 0;
    return !setting.bOnlyAudio && getVideoWidth(setting) > 0 && getVideoHeight(setting) > 0;
}

void BqVideoConvertItem::setFailure(int error, uint64_t position)
{
    // The position counts from the start of the converted range, in microseconds; failureReason
    // adds the trim start to it.
    m_nFailure = error;
    m_nFailurePosition = position;
}

// What the user can act on comes first: a source that went away, or a
// folder that cannot take the output, whatever the library said.
QString BqVideoConvertItem::failureReason() const
{
    const auto text = [](const char* sentence) { return QCoreApplication::translate("BqVideoConvertItem", sentence); };
    if (!m_bDisc && !QFileInfo::exists(m_strFilePath))
        return text("the source file is gone");
    QString folder = m_strOutputDir;
    // Without a stored folder, the one in the output path is tested instead; with neither known,
    // the write test is left out.
    if (folder.isEmpty() && !m_strOutputPath.isEmpty())
        folder = QFileInfo(m_strOutputPath).path();
    if (m_nFailure == 3 || (!folder.isEmpty() && !canWriteFolder(folder)))
        return text("cannot write to the output folder");
    switch (m_nFailure) {
    case 1: {
        // With a trim start of 60 s and a failure 65 s into the run, the source position is 125 s,
        // shown as "2:05"; 3725 s would show as "1:02:05".
        const uint64_t s = (m_nTrimStart + m_nFailurePosition) / 1000000;
        // Nothing was read from an untrimmed source, so a time would say nothing. A failure after
        // 0.4 s still passes this test and is shown as "0:00".
        if (s == 0 && m_nFailurePosition == 0)
            return text("the source could not be read");
        const QString at = s >= 3600 ? QStringLiteral("%1:%2:%3")
                                           .arg(s / 3600)
                                           .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
                                           .arg(s % 60, 2, 10, QLatin1Char('0'))
                                     : QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
        return text("the source could not be read past %1").arg(at);
    }
    case 2:
        return text("the output could not be encoded");
    default:
        return text("the source could not be opened for conversion");
    }
}

// Tries a real write instead of reading permission flags, which may not reflect a read-only
// volume. The probe file is deleted when the function returns.
bool BqVideoConvertItem::canWriteFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}
