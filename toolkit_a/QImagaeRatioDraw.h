#pragma once

#include <QObject>
#include <QImage>
#include <QPixmap>
#include <QRect>

class QPainter;

// Copies part of a pixel-ratio-2 picture, addressed in logical pixels, into a
// target rectangle with smooth scaling.
class QImagaeRatioDraw : public QObject
{
    Q_OBJECT
public:
    explicit QImagaeRatioDraw(QObject* parent = nullptr);

    static void drawImage(QPainter& painter, QRect target, QRect source, const QImage& image);
    static void drawPixmap(QPainter& painter, QRect target, QRect source, const QPixmap& pixmap);
};
