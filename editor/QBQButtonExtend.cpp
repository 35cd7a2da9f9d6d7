/*
 * Adds a colour swatch and a picture on top of the base button's own painting. The picture
 * overloads for bytes and paths decode to a QImage and end in the image overload, which alone sets
 * the shown flag; setters then request a repaint.
 */
#include "editor/QBQButtonExtend.h"

#include <QPainter>

QBQButtonExtend::QBQButtonExtend(QWidget* parent)
    : QBQBaseButton(parent)
{
}

bool QBQButtonExtend::setTagImg(QRect rect, std::string bytes)
{
    QImage image;
    // Data that cannot be decoded leaves the image null, which removes the current picture, just
    // as empty data does.
    if (!bytes.empty())
        image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()));
    return setTagImg(rect, image);
}

bool QBQButtonExtend::setTagImg(QRect rect, QImage image)
{
    m_bShowTag = !image.isNull();
    if (m_bShowTag) {
        m_tagRect = rect;
        m_tagPixmap = QPixmap::fromImage(image);
    } else {
        m_tagPixmap = QPixmap();
    }
    update();
    return m_bShowTag;
}

bool QBQButtonExtend::setTagImg(QRect rect, QString path)
{
    QImage image;
    if (!path.isEmpty())
        image.load(path);
    return setTagImg(rect, image);
}

void QBQButtonExtend::setBackgroundColor(QColor colour)
{
    m_bgColor = colour;
    update();
}

void QBQButtonExtend::setIconColor(QColor colour)
{
    m_iconColor = colour;
    update();
}

void QBQButtonExtend::setIconColorRect(QRect rect)
{
    m_iconColorRect = rect;
    update();
}

QRect QBQButtonExtend::tagDrawRect() const
{
    if (!m_bShowTag || m_tagPixmap.isNull() || m_tagRect.isEmpty())
        return QRect();
    QSize size = m_tagPixmap.size();
    // Scales up as well as down: a 200 x 100 picture in a 60 x 60 rectangle at 0,0 becomes 60 x 30
    // with its top at y 15.
    size.scale(m_tagRect.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(m_tagRect.center());
    return target;
}

void QBQButtonExtend::paintEvent(QPaintEvent* event)
{
    QBQBaseButton::paintEvent(event);
    QPainter painter(this);
    // The default rectangle is invalid, so no swatch appears until one is set.
    if (m_iconColorRect.isValid()) {
        painter.fillRect(m_iconColorRect, m_iconColor);
        painter.setPen(QPen(QColor(128, 128, 128), 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle at the right and bottom, hence
        // the adjustment.
        painter.drawRect(m_iconColorRect.adjusted(0, 0, -1, -1));
    }
    if (m_bShowTag) {
        // Fills the whole button, so a shown picture hides both the face and the swatch.
        painter.fillRect(rect(), m_bgColor);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(tagDrawRect(), m_tagPixmap);
    }
}
