#include "toolkit_a/QImageButton.h"
#include "toolkit_b/controls/FocusFrame.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

QImageButton::QImageButton(QWidget* parent)
    : QPushButton(parent)
{
}

QImageButton::~QImageButton()
{
    delete m_pMovie;
}

bool QImageButton::setBtnImage(QString path)
{
    m_strip.load(path);
    setFixedSize(m_strip.frameSize());
    return true;
}

void QImageButton::setBtnanimation(int x, int y, QString moviePath)
{
    // Without a strip the label would get no size; the animation is skipped.
    if (!m_strip.isLoaded())
        return;
    delete m_lblAnimation;
    delete m_pMovie;
    m_pMovie = new QMovie(moviePath);
    m_lblAnimation = new QLabel(this);
    m_lblAnimation->setGeometry(x, y, m_strip.image().width() / 4, m_strip.image().height());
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
    m_strip.press(event);
    if (event->button() == Qt::LeftButton)
        m_nPressOffset = event->globalX() - mapToGlobal(QPoint(0, 0)).x();
    QPushButton::mousePressEvent(event);
}

void QImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_strip.release(event);
    QPushButton::mouseReleaseEvent(event);
}

void QImageButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_strip.state() == StateStrip::Pressed)
        emit mouseMove(event, m_nPressOffset);
}

void QImageButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    m_strip.enter();
    QPushButton::enterEvent(event);
}

void QImageButton::leaveEvent(QEvent* event)
{
    m_strip.leave();
    QPushButton::leaveEvent(event);
}

void QImageButton::changeEvent(QEvent* event)
{
    m_strip.enabledChange(event);
    QPushButton::changeEvent(event);
}

void QImageButton::paintEvent(QPaintEvent*)
{
    if (!m_strip.isLoaded())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int state = m_strip.state();
    m_strip.drawFrom(painter, state == StateStrip::Disabled && m_bOverState ? StateStrip::Pressed : state);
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
    FocusFrame::draw(painter, this);
}
