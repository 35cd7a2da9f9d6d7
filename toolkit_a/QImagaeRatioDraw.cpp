#include "toolkit_a/QImagaeRatioDraw.h"

#include <QPainter>

QImagaeRatioDraw::QImagaeRatioDraw(QObject* parent)
    : QObject(parent)
{
}

static QRectF doubled(const QRect& source)
{
    return QRectF(source.x() * 2, source.y() * 2, source.width() * 2, source.height() * 2);
}

void QImagaeRatioDraw::drawImage(QPainter& painter, QRect target, QRect source, const QImage& image)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(target.x(), target.y(), target.width(), target.height()), image, doubled(source));
}

void QImagaeRatioDraw::drawPixmap(QPainter& painter, QRect target, QRect source, const QPixmap& pixmap)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRectF(target.x(), target.y(), target.width(), target.height()), pixmap, doubled(source));
}
