#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// One skin image: painted in logical pixels, stored at twice that size
// unless plainPixels is set (images read as plain pixels, cut at fixed
// pixel offsets, are stored at their own size).
// A state strip is four frames side by side (normal, hover, pressed,
// disabled); the painter is called once per frame with its state index.
struct SkinImage
{
    enum Kind
    {
        StateStrip,
        NineGrid,
        Icon
    };

    QString path; // under the resource folder, starting with "/"
    Kind kind;
    QSize frameSize; // logical size of one frame (the whole image unless a strip)
    std::function<void(QPainter&, const QRectF& frame, int state)> paint;
    bool plainPixels = false;

    int frameCount() const { return kind == StateStrip ? 4 : 1; }
    int pixelScale() const { return plainPixels ? 1 : 2; }
    QSize pixelSize() const
    {
        return QSize(frameSize.width() * pixelScale() * frameCount(), frameSize.height() * pixelScale());
    }
};

// The table of all images, gathered from the per-area files in tables/.
class SkinTable
{
public:
    using AreaFunction = std::vector<SkinImage> (*)();

    struct Registrar
    {
        Registrar(const char* area, AreaFunction images) { SkinTable::addArea(area, images); }
    };

    static void addArea(const char* area, AreaFunction images);
    // Every image of every area, sorted by path; duplicates are reported in error.
    static std::vector<SkinImage> allImages(QString* error);
};

// Registers one area's images: SKIN_AREA(toolkit_b) { return { ... }; }
#define SKIN_AREA(name)                                                                                                \
    static std::vector<SkinImage> skinArea_##name();                                                                   \
    static const SkinTable::Registrar skinAreaRegistrar_##name(#name, &skinArea_##name);                               \
    static std::vector<SkinImage> skinArea_##name()
