#include "toolkit_a/QImageButtonEx.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include "toolkit_a/SkinResource.h"

QImageButtonEx::QImageButtonEx(QWidget* parent)
    : QTextImageButton(parent)
{
}

void QImageButtonEx::resetCount()
{
    m_nCount = 0;
    repaint();
}

void QImageButtonEx::addItemCount()
{
    ++m_nCount;
    repaint();
}

QString QImageButtonEx::badgeText(int count)
{
    return count >= 100 ? QStringLiteral("99+") : QString::number(count);
}

QRect QImageButtonEx::badgeRect() const
{
    return QRect(width() - 22, 5, 20, 20);
}

QFont QImageButtonEx::badgeFont(int count)
{
    QFont font;
    font.setFamily("Tahoma");
    font.setPixelSize(count >= 100 ? 9 : 11);
    // Where Tahoma is missing the stand-in is wider: the label must stay
    // inside the circle, a pixel clear of its edge on either side.
    const QString text = badgeText(count);
    while (font.pixelSize() > 6 &&
           QFontMetrics(font).boundingRect(QRect(0, 0, 100, 100), Qt::AlignCenter, text).width() > 16)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void QImageButtonEx::paintEvent(QPaintEvent* event)
{
    QTextImageButton::paintEvent(event);
    if (m_nCount <= 0)
        return;
    QPainter painter(this);
    QPixmap badge(SkinResource::path("/image/Common_bg/btn_count.png"));
    if (!badge.isNull()) {
        badge = badge.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        badge.setDevicePixelRatio(2);
        painter.drawPixmap(badgeRect().topLeft(), badge);
    }
    painter.setFont(badgeFont(m_nCount));
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(badgeRect(), Qt::AlignCenter, badgeText(m_nCount));
}
