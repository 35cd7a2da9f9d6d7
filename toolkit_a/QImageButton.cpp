#include "toolkit_a/QImageButton.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

QImageButton::QImageButton(QWidget* parent) : QPushButton(parent) {}

QImageButton::~QImageButton()
{
    delete m_pImage;
    delete m_pMovie;
}

bool QImageButton::setBtnImage(QString path)
{
    delete m_pImage;
    m_pImage = new QImage(path);
    m_pImage->setDevicePixelRatio(2);
    setFixedSize(m_pImage->width() / 8, m_pImage->height() / 2);
    return true;
}

void QImageButton::setBtnanimation(int x, int y, QString moviePath)
{
    // Without a strip the label would get no size; the animation is skipped.
    if (!m_pImage)
        return;
    delete m_lblAnimation;
    delete m_pMovie;
    m_pMovie = new QMovie(moviePath);
    m_lblAnimation = new QLabel(this);
    m_lblAnimation->setGeometry(x, y, m_pImage->width() / 4, m_pImage->height());
    m_lblAnimation->setMovie(m_pMovie);
}

void QImageButton::setAnimationStart(bool start)
{
    if (!m_pMovie)
        return;
    m_bAnimationRunning = start;
    if (start) {
        m_pMovie->start();
        m_lblAnimation->show();
    } else {
        m_pMovie->stop();
        m_lblAnimation->hide();
    }
}

void QImageButton::setBtnText(QRect rect, QString text, bool show)
{
    m_rcText = rect;
    m_strText = text;
    m_bShowText = show;
}

void QImageButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (!isEnabled()) {
            m_nState = 3;
        } else if (m_nState != 2) {
            m_nState = 2;
            repaint();
        }
        m_nPressOffset = qRound(event->screenPos().x()) - mapToGlobal(QPoint(0, 0)).x();
    }
    QPushButton::mousePressEvent(event);
}

void QImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (!isEnabled()) {
            m_nState = 3;
        } else if (m_nState == 2) {
            m_nState = 0;
            repaint();
        }
    }
    QPushButton::mouseReleaseEvent(event);
}

void QImageButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nState == 2)
        emit mouseMove(event, m_nPressOffset);
}

void QImageButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    if (!isEnabled()) {
        m_nState = 3;
    } else if (m_nState != 1) {
        m_nState = 1;
        repaint();
    }
    QPushButton::enterEvent(event);
}

void QImageButton::leaveEvent(QEvent* event)
{
    if (!isEnabled()) {
        m_nState = 3;
    } else if (m_nState == 1) {
        m_nState = 0;
        repaint();
    }
    QPushButton::leaveEvent(event);
}

void QImageButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        m_nState = isEnabled() ? 0 : 3;
    QPushButton::changeEvent(event);
}

void QImageButton::paintEvent(QPaintEvent*)
{
    if (!m_pImage)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int w = m_pImage->width();
    const int frameWidth = w / 4;
    if (frameWidth == 0 || m_nState <= 0 || m_nState > 3) {
        painter.drawImage(QPoint(0, 0), *m_pImage);
    } else {
        int frame = m_nState;
        if (m_nState == 3)
            frame = m_bOverState ? 2 : 3;
        const QRect source(frame * frameWidth, 0, w - frame * frameWidth, m_pImage->height());
        painter.drawImage(QRectF(0, 0, source.width() / 2.0, source.height() / 2.0), *m_pImage,
                          source);
    }
    if (m_bShowText) {
        const QPen oldPen = painter.pen();
        painter.setPen(QColor(255, 255, 255, 255));
        QFont font("Tahoma");
        font.setPixelSize(m_nFontPixelSize);
        painter.setFont(font);
        const QFontMetrics metrics(QApplication::font());
        const QString shown = metrics.elidedText(m_strText, Qt::ElideMiddle, m_rcText.width() + 15);
        painter.drawText(m_rcText, Qt::AlignCenter, shown);
        painter.setPen(oldPen);
    }
}
