#include "toolkit_a/QImageDialog.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

QString QImageDialog::s_strAppPath;

QImageDialog::QImageDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    // Filled the same way as the image widget's, so the getter never hands out an empty prefix.
    if (s_strAppPath.isEmpty())
        s_strAppPath = QCoreApplication::applicationDirPath() + "/";
}

QImageDialog::~QImageDialog()
{
    delete m_pBackground;
}

bool QImageDialog::SetImageBackgroud(QString path)
{
    delete m_pBackground;
    m_pBackground = new QImage(SkinImageCache::image(path, 2));
    m_pBackground->setDevicePixelRatio(2);
    setFixedSize(m_pBackground->width() / 2, m_pBackground->height() / 2);
    return true;
}

void QImageDialog::mousePressEvent(QMouseEvent* event)
{
    m_ptPressOffset = event->globalPos() - pos();
    if (event->button() == Qt::LeftButton)
        m_bPressed = true;
    QDialog::mousePressEvent(event);
}

void QImageDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed && m_ptPressOffset.y() > 0 && m_ptPressOffset.y() < 50)
        move(event->globalPos() - m_ptPressOffset);
    QDialog::mouseMoveEvent(event);
}

void QImageDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QDialog::mouseReleaseEvent(event);
}

void QImageDialog::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), *m_pBackground);
}
