#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>

// Drawing of skin images stored at twice their logical size: source
// rectangles are logical and doubled before reading the picture.
class QBaseImageDraw
{
public:
    QBaseImageDraw() { }

    static void drawImage(QPainter& painter, QRect target, QRect source, QImage& image);
    static void drawPixmap(QPainter& painter, QRect target, QRect source, QPixmap& pixmap);
    // Stretches the image into the target; with grid on by the nine-grid
    // rule, corners a third of the smaller of picture and target.
    static void drawBtnImageBg(QPainter& painter, QRect target, QImage& image, bool grid);
    static QPainterPath GetRoundedRectanglePath(QRectF rect, double radius);
    // A skin image file at pixel ratio 2; null when missing or unreadable.
    static QImage loadImage(const QString& path);
    // Frame `index` of a strip of four equal frames side by side (normal,
    // hover, pressed, disabled), at pixel ratio 2.
    static QImage stateFrame(const QImage& strip, int index);
};
