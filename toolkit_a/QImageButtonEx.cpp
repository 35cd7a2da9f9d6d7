#include "toolkit_a/QImageButtonEx.h"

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

void QImageButtonEx::paintEvent(QPaintEvent* event)
{
    QTextImageButton::paintEvent(event);
    if (m_nCount <= 0)
        return;
    QPainter painter(this);
    const int X = width() - 1;
    QPixmap badge(SkinResource::path("/image/Common_bg/btn_count.png"));
    if (!badge.isNull()) {
        badge = badge.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        badge.setDevicePixelRatio(2);
        painter.drawPixmap(QPoint(X - 21, 5), badge);
    }
    QFont font = painter.font();
    font.setFamily("Tahoma");
    font.setPixelSize(m_nCount >= 100 ? 9 : 11);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.drawText(QRect(QPoint(X - 21, 5), QPoint(X - 2, 24)), Qt::AlignCenter, badgeText(m_nCount));
}
