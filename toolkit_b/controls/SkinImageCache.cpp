#include "toolkit_b/controls/SkinImageCache.h"

#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

#include <sys/stat.h>

namespace {

// Far above what the skin needs (a few megabytes); a picture that is not a
// skin file (a chosen watermark, say) may pass too, so the cache is bounded.
constexpr int kMaxBytes = 64 * 1024 * 1024;

struct Entry
{
    QImage image;
    QPixmap pixmap;
    qint64 fileSize = -1;
    qint64 modified = 0; // nanoseconds
};

// What a cached picture is checked against: one stat, no clock conversion.
// Through QFileInfo::lastModified each look-up converted the time to local
// time, and each conversion read the time zone file again: a list row's
// twenty look-ups stat'ed it fifty times.
struct Stamp
{
    bool isFile = false;
    qint64 size = -1;
    qint64 modified = 0;
};

Stamp stampOf(const QString& path)
{
    Stamp stamp;
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.isFile = true;
    stamp.size = qint64(st.st_size);
    stamp.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

QMutex g_lock;
std::atomic<int> g_decodes{0};

QCache<QString, Entry>& entries()
{
    static QCache<QString, Entry> cache(kMaxBytes);
    return cache;
}

QString keyOf(const QString& path, qreal ratio)
{
    return QString::number(ratio) + QLatin1Char('|') + path;
}

int costOf(const QImage& image)
{
    return int(qMin<qint64>(image.sizeInBytes(), kMaxBytes)) + 1;
}

// The cached entry for path when it still describes the file; the lock is held.
Entry* validEntry(const QString& key, const Stamp& file)
{
    Entry* entry = entries().object(key);
    if (entry && entry->fileSize == file.size && entry->modified == file.modified)
        return entry;
    return nullptr;
}

QImage decode(const QString& path)
{
    ++g_decodes;
    QImageReader reader(path);
    return reader.read();
}

} // namespace

QImage SkinImageCache::image(const QString& path, qreal devicePixelRatio)
{
    const Stamp file = stampOf(path);
    if (!file.isFile)
        return QImage();
    const QString key = keyOf(path, devicePixelRatio);
    {
        QMutexLocker lock(&g_lock);
        if (Entry* entry = validEntry(key, file))
            return entry->image;
    }
    // Decoded outside the lock: another thread's first read of another file
    // does not wait for this one.
    QImage picture = decode(path);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(devicePixelRatio);
    auto* entry = new Entry;
    entry->image = picture;
    entry->fileSize = file.size;
    entry->modified = file.modified;
    QMutexLocker lock(&g_lock);
    entries().insert(key, entry, costOf(picture));
    return picture;
}

QPixmap SkinImageCache::pixmap(const QString& path, qreal devicePixelRatio)
{
    const Stamp file = stampOf(path);
    if (!file.isFile)
        return QPixmap();
    const QString key = keyOf(path, devicePixelRatio);
    QImage picture;
    {
        QMutexLocker lock(&g_lock);
        if (Entry* entry = validEntry(key, file)) {
            if (!entry->pixmap.isNull())
                return entry->pixmap;
            picture = entry->image;
        }
    }
    if (picture.isNull())
        picture = image(path, devicePixelRatio);
    if (picture.isNull())
        return QPixmap();
    QPixmap converted = QPixmap::fromImage(picture);
    converted.setDevicePixelRatio(devicePixelRatio);
    QMutexLocker lock(&g_lock);
    Entry* entry = validEntry(key, file);
    if (entry && entry->pixmap.isNull()) {
        entry->pixmap = converted;
        // The pixmap counts too: remove and re-insert with both sizes.
        auto* both = new Entry(*entry);
        entries().insert(key, both, costOf(both->image) * 2);
    }
    return converted;
}

int SkinImageCache::decodeCount()
{
    return g_decodes.load();
}

void SkinImageCache::clear()
{
    QMutexLocker lock(&g_lock);
    entries().clear();
}
