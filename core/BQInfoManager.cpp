/*
 * Reads thumbnails, chapters and audio tags of a media source through a BQInfoClass, and writes
 * tags through a separate AudioTagFile. createrPlayer has to run first, then setMediaFile or
 * setPlayer, before the reading methods have a source to ask; without a handle they return an
 * empty image, list or tag set. Writing needs no info handle, only a path, which the shorter
 * setAudioTag takes from the last setMediaFile call.
 */
#include "core/BQInfoManager.h"

#include "core/BQInfoClass.h"
#include "core/native/BqCommonInterface.h"
#include "platform/jxcodec/libJXCodec.h"
#include "tags/AudioTagFile.h"

#include <QFile>

#include <cwchar>

namespace {

// A cover value of the codec library: data pointer and byte length.
bool coverBytes(const void* value, const unsigned char** data, unsigned* size)
{
    if (!value)
        return false;
    *data = MetaValue_GetData(value);
    *size = MetaValue_GetSize(value);
    return *data && *size > 0;
}

} // namespace

BQInfoManager::BQInfoManager(QObject* parent)
    : QObject(parent)
{
}

void BQInfoManager::createrPlayer()
{
    if (m_info && m_info->IsCreateInfo())
        return;
    // The wrapper is a child of this object, so Qt deletes it. A wrapper whose handle was released
    // is reused and only gets a new handle.
    if (!m_info)
        m_info = new BQInfoClass(this);
    m_info->Create_Info();
}

bool BQInfoManager::setMediaFile(QString path, unsigned programIndex, bool disc)
{
    // Stored before the checks, so setAudioTag without a path aims at this file even when the
    // method returns false.
    m_mediaPath = path;
    if (!QFile::exists(path) || !m_info || !m_info->IsCreateInfo())
        return false;
    const QByteArray utf8 = path.toUtf8();
    if (disc)
        m_info->OpenDVD_Info(utf8.constData());
    else
        m_info->Open_Info(utf8.constData());
    return m_info->SetProgrIndex_Info(programIndex);
}

bool BQInfoManager::setPlayer(void* playerHandle)
{
    return m_info && m_info->IsCreateInfo() && m_info->OpenWithPlayer_Info(playerHandle);
}

QImage BQInfoManager::getThumbnail(int size)
{
    QImage result;
    if (!m_info || !m_info->IsCreateInfo())
        return result;
    const unsigned char* data = nullptr;
    unsigned length = 0;
    // An embedded cover wins. If it is missing or cannot be decoded, result stays null and the
    // picture at time 0 is tried.
    if (coverBytes(m_info->GetMetaData_Info("cover_image"), &data, &length))
        result = scaleImageFromChar(reinterpret_cast<const char*>(data), length, size);
    if (result.isNull() && m_info->HasVideo_Info()) {
        unsigned char* bmp = m_info->GetVideoImage_Info(0, 0, 0, 0, 0);
        if (bmp) {
            // A BMP file in memory: its length is the little-endian u32 at byte 2.
            const unsigned total =
                unsigned(bmp[2]) | unsigned(bmp[3]) << 8 | unsigned(bmp[4]) << 16 | unsigned(bmp[5]) << 24;
            result = scaleImageFromUChar(bmp, total, size);
            // The decoded QImage has its own pixels, so the library's buffer can go back now.
            m_info->FreeVideoImage_Info(bmp);
        }
    }
    return result;
}

// Shrinks until the shorter side is s and keeps the proportions. It never enlarges, and an s of 0
// or less returns the image as it is. With 1920x1080 and s = 100 the target is int(100 * 1920 /
// 1080) = 177 by 100.
QImage BQInfoManager::scaleImage(const QImage& image, int s)
{
    if (image.isNull() || s <= 0)
        return image.isNull() ? QImage() : image;
    const int w = image.width(), h = image.height();
    const int shortSide = h >= w ? w : h;
    if (shortSide <= s)
        return image;
    QSize target;
    if (h > w)
        target = QSize(s, int(double(s) * h / w));
    else
        target = QSize(int(double(s) * w / h), s);
    // Large reductions go in two steps, a cheap one to four times the target and then a smooth
    // one. For 1920x1080 and s = 100, 1080 > 400 holds, so 708x400 comes first and the smooth
    // filter has far fewer pixels to read.
    if (shortSide > 4 * s) {
        const QImage rough = image.scaled(target * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        return rough.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage BQInfoManager::scaleImageFromChar(const char* data, unsigned length, int size)
{
    return scaleImageFromUChar(reinterpret_cast<const unsigned char*>(data), length, size);
}

QImage BQInfoManager::scaleImageFromUChar(const unsigned char* data, unsigned length, int size)
{
    QImage image;
    // loadFromData gets a signed int here, so a length above INT32_MAX is refused before the cast
    // could make it negative.
    if (!data || length == 0 || length > unsigned(INT32_MAX) || !image.loadFromData(data, int(length)))
        return QImage();
    return scaleImage(image, size);
}

QList<VEChapterItem> BQInfoManager::getChapterInfo()
{
    QList<VEChapterItem> list;
    if (!m_info || !m_info->IsCreateInfo())
        return list;
    const unsigned count = m_info->GetChapterCount_Info();
    if (count == 0)
        return list;

    // Entry 0 stands for the whole source, so chapter i of the library has index i + 1. A source
    // without chapters gets an empty list, without this entry.
    VEChapterItem whole;
    whole.index = 0;
    whole.start = 0;
    whole.duration = m_info->GetDuration_Info();
    whole.end = whole.duration;
    const QString current = tr("Current");
    whole.title = current.toStdString();
    whole.label = QString("%1, %2-%3").arg(current, timeToString(0), timeToString(whole.end)).toStdString();
    list.append(whole);

    for (unsigned i = 0; i < count; ++i) {
        VEChapterItem item;
        item.index = int(i + 1);
        item.start = m_info->GetChapterStartTime_Info(i);
        item.duration = m_info->GetChapterDuration_Info(i);
        item.end = item.start + item.duration;
        item.title = m_info->GetChapterTitle_Info(i);
        const QString number = item.index >= 10 ? QString("%1").arg(item.index) : QString("  %1").arg(item.index);
        // The multi-argument arg() fills the places in one pass, so a title containing "%1" stays
        // as it is. A first chapter from 0 to one minute titled Intro gives "  1,
        // 00:00:00-00:01:00 (Intro)".
        item.label =
            QString("%1, %2-%3 (%4)")
                .arg(number, timeToString(item.start), timeToString(item.end), QString::fromStdString(item.title))
                .toStdString();
        list.append(item);
    }
    return list;
}

// Takes microseconds and drops the fraction of a second: 3723500000 becomes 3723500 ms, then 1 h,
// 2 min and 3 s, giving "01:02:03".
QString BQInfoManager::timeToString(uint64_t time)
{
    const int ms = int(time / 1000.0);
    return QString("%1:%2:%3")
        .arg(ms / 3600000, 2, 10, QChar('0'))
        .arg(ms / 60000 % 60, 2, 10, QChar('0'))
        .arg(ms / 1000 % 60, 2, 10, QChar('0'));
}

VEAudioTagInfo BQInfoManager::getAudioTagInfo()
{
    VEAudioTagInfo tags;
    if (!m_info || !m_info->IsCreateInfo())
        return tags;
    const struct
    {
        const char* key;
        std::string VEAudioTagInfo::*field;
    } texts[] = {
        {"title", &VEAudioTagInfo::title},
        {"artist", &VEAudioTagInfo::artist},
        {"album_artist", &VEAudioTagInfo::albumArtist},
        {"composer", &VEAudioTagInfo::composer},
        {"album", &VEAudioTagInfo::album},
        {"genre", &VEAudioTagInfo::genre},
        {"disc", &VEAudioTagInfo::disc},
        {"track", &VEAudioTagInfo::track},
        {"year", &VEAudioTagInfo::year},
        {"date", &VEAudioTagInfo::date},
        {"grouping", &VEAudioTagInfo::grouping},
        {"comment", &VEAudioTagInfo::comment},
        {"copyright", &VEAudioTagInfo::copyright},
    };
    for (const auto& t : texts) {
        const char* value = static_cast<const char*>(m_info->GetMetaData_Info(t.key));
        // A missing key leaves the field as it was; assigning a null pointer to a std::string
        // would be undefined behaviour.
        if (value)
            tags.*t.field = value;
    }
    const unsigned char* data = nullptr;
    unsigned length = 0;
    if (coverBytes(m_info->GetMetaData_Info("cover_image"), &data, &length))
        tags.cover.assign(reinterpret_cast<const char*>(data), length);
    // Year and date fill in for each other, so afterwards either both are empty or both are set.
    if (tags.year.empty())
        tags.year = tags.date;
    if (tags.date.empty())
        tags.date = tags.year;
    return tags;
}

int BQInfoManager::setAudioTag(const VEAudioTagInfo& tags)
{
    return setAudioTag(tags, m_mediaPath);
}

int BQInfoManager::setAudioTag(const VEAudioTagInfo& tags, QString path)
{
    const QByteArray utf8 = path.toUtf8();
    const char32_t* widePath = BqCommonInterface::ConvertCharToUtft32(utf8.constData());
    if (!widePath)
        return -1;
    // The cast below hands UTF-32 text over as wchar_t, which works only where wchar_t has four
    // bytes; with two bytes the build stops here.
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide paths are UTF-32 here");
    AudioTagFile* file = createAudioTagFile();
    if (!file)
        return -1;
    if (file->open(reinterpret_cast<const wchar_t*>(widePath)) != 0) {
        destroyAudioTagFile(file);
        return -1;
    }
    file->clear();

    // The position in this array is the field id given to the tag writer. Entries 8 and 9 are null
    // because the loop deals with those ids before it reads the array.
    const std::string* fields[14] = {&tags.title,       &tags.artist,   &tags.album,     &tags.genre, &tags.year,
                                     &tags.track,       &tags.comment,  &tags.copyright, nullptr,     nullptr,
                                     &tags.albumArtist, &tags.composer, &tags.grouping,  &tags.disc};
    // The converted texts must live until write().
    std::vector<std::u32string> texts;
    // Items hold pointers into these strings. A growing vector would move them, and a short string
    // may keep its characters inside itself, so its c_str() would change. The 14 places cover the
    // at most 12 texts.
    texts.reserve(14);
    for (int id = 0; id < 14; ++id) {
        TagItem item;
        item.tagKind = -1;
        item.fieldId = id;
        if (id == 8)
            continue;
        if (id == 9) {
            if (tags.cover.empty())
                continue;
            item.valueType = 1;
            item.size = int32_t(tags.cover.size());
            item.data = tags.cover.data();
            file->addItem(item);
            continue;
        }
        if (fields[id]->empty())
            continue;
        const char32_t* wide = BqCommonInterface::ConvertCharToUtft32(fields[id]->c_str());
        if (!wide)
            continue;
        texts.emplace_back(wide);
        item.valueType = 0;
        // Bytes, not characters, and without the terminator: "Abc" gives 12.
        item.size = int32_t(texts.back().size() * 4);
        item.data = texts.back().c_str();
        file->addItem(item);
    }
    const int written = file->write();
    file->close();
    destroyAudioTagFile(file);
    return written == 0 ? 0 : -1;
}
