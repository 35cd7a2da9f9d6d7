#include "toolkit_a/QImageWidget.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit_a/NineGridPainter.h"

QString QImageWidget::s_strAppPath;

QImageWidget::QImageWidget(QWidget* parent)
    : QWidget(parent)
{
    if (s_strAppPath.isEmpty())
        s_strAppPath = QCoreApplication::applicationDirPath() + "/";
}

QImageWidget::~QImageWidget()
{
    delete m_pBackground;
    delete m_pColor;
}

void QImageWidget::loadImage(const QString& path)
{
    delete m_pBackground;
    m_pBackground = new QImage(SkinImageCache::image(path, 2));
    m_pBackground->setDevicePixelRatio(2);
}

bool QImageWidget::SetImageBackgroud(QString path, bool fixed)
{
    loadImage(path);
    if (fixed)
        setFixedSize(m_pBackground->width() / 2, m_pBackground->height() / 2);
    return true;
}

void QImageWidget::setBackgroundImage(QString path, bool resizable)
{
    loadImage(path);
    const QSize logical(m_pBackground->width() / 2, m_pBackground->height() / 2);
    if (resizable)
        resize(logical);
    else
        setFixedSize(logical);
    const rectSize corner{m_pBackground->width() / 6, m_pBackground->height() / 6};
    for (rectSize& c : m_corners)
        c = corner;
    repaint();
}

void QImageWidget::setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight)
{
    m_corners[0] = topLeft;
    m_corners[1] = topRight;
    m_corners[2] = bottomLeft;
    m_corners[3] = bottomRight;
    repaint();
}

void QImageWidget::setBackgroundColor(int red, int green, int blue)
{
    delete m_pColor;
    m_pColor = new QColor(red, green, blue, 255);
}

void QImageWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_bGrabEnable)
        m_bPressed = true;
    QWidget::mousePressEvent(event);
}

void QImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bGrabEnable && m_bPressed) {
        const QPoint global = event->globalPos();
        move(global);
        qDebug("%d %d %d", int(event->button()), global.x(), global.y());
    }
    QWidget::mouseMoveEvent(event);
}

void QImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void QImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pBackground)
        NineGridPainter::drawThirds(painter, size(), *m_pBackground);
    else if (m_pColor)
        painter.fillRect(rect(), *m_pColor);
}
