#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Skin pictures decoded once per process and shared, through Qt's implicit
// sharing, by every control that shows them: a list of a thousand rows holds
// one copy of each picture, not a thousand. A file that changed on disk since
// it was read is read again. Controls must not paint into what they get (a
// write would detach their copy, which is safe but costs the memory again).
class SkinImageCache
{
public:
    // The picture in the file at the given pixel ratio; null when the file
    // is missing or unreadable. Any thread.
    static QImage image(const QString& path, qreal devicePixelRatio = 1.0);
    // The same picture as a pixmap. GUI thread only.
    static QPixmap pixmap(const QString& path, qreal devicePixelRatio = 1.0);

    // Files decoded since start-up (for tests and benchmarks).
    static int decodeCount();
    // Drops every picture; controls keep the copies they hold.
    static void clear();
};
