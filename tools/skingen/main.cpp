// Paints every skin image of the table into a resource folder.
//   skingen <resource folder>   write the images (unchanged files are left alone)
//   skingen --list              print "path width height frames" per image
#include "tools/skingen/SkinTable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

// Frames are painted side by side into one image. A strip of 56 by 44 at scale 2 becomes 56 * 2 *
// 4 = 448 by 88 pixels.
QByteArray renderPng(const SkinImage& skin)
{
    QImage image(skin.pixelSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.scale(skin.pixelScale(), skin.pixelScale());
        const QRectF frame(0, 0, skin.frameSize.width(), skin.frameSize.height());
        for (int state = 0; state < skin.frameCount(); ++state) {
            painter.save();
            painter.translate(state * skin.frameSize.width(), 0);
            // Set after the translation, so the clip is in frame coordinates and keeps a painter
            // from spilling into the neighbouring frame. The restore undoes clip, offset, pen and
            // brush before the next state.
            painter.setClipRect(frame);
            skin.paint(painter, frame, state);
            painter.restore();
        }
    }
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Fixed metadata, so two runs give the same bytes.
    out.setDotsPerMeterX(5669);
    out.setDotsPerMeterY(5669);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    out.save(&buffer, "PNG");
    return bytes;
}

bool writeIfChanged(const QString& file, const QByteArray& bytes)
{
    QFile existing(file);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    // Closed before the commit below replaces the file, since some platforms refuse to replace an
    // open one.
    existing.close();
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and renames it on commit, so a failure leaves the old
    // image whole. Commit also fails if an earlier write failed, which is why the result of write
    // is not looked at.
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly))
        return false;
    save.write(bytes);
    return save.commit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen <resource folder> | --list\n");
        return 2;
    }
    QString error;
    const std::vector<SkinImage> images = SkinTable::allImages(&error);
    // An empty table and a refused one both arrive as an empty list; the error text tells them
    // apart.
    if (images.empty()) {
        std::fprintf(stderr, "skingen: %s\n", qPrintable(error.isEmpty() ? QStringLiteral("no images") : error));
        return 1;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    if (target == QLatin1String("--list")) {
        for (const SkinImage& skin : images)
            std::printf("%s %d %d %d\n", qPrintable(skin.path), skin.pixelSize().width(), skin.pixelSize().height(),
                        skin.frameCount());
        return 0;
    }
    for (const SkinImage& skin : images) {
        // Plain joining works because allImages refuses paths that do not start with a slash.
        const QString file = target + skin.path;
        const QByteArray png = renderPng(skin);
        // The first failure ends the run; images written before it stay in place.
        if (png.isEmpty() || !writeIfChanged(file, png)) {
            std::fprintf(stderr, "skingen: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
