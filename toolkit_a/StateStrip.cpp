/*
 * Holds a strip image and the state that selects one of its four frames. The host forwards its
 * events; each handler checks whether the host is enabled, then changes the state and repaints
 * only if it differs. A disabled host merely has its state recorded.
 */
#include "toolkit_a/StateStrip.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

StateStrip::StateStrip(QWidget* host)
    : m_host(host)
{
}

void StateStrip::load(const QString& path)
{
    m_image = SkinImageCache::image(path, 2);
    // Skins are drawn at twice their logical size whatever the screen's ratio.
    m_image.setDevicePixelRatio(2);
    // Tells that load was called, not that the image has pixels.
    m_loaded = true;
}

QSize StateStrip::frameSize() const
{
    // Four frames side by side at ratio 2, hence 8 and 2: 320 by 60 pixels give 40 by 30.
    return QSize(m_image.width() / 8, m_image.height() / 2);
}

QImage StateStrip::frame(int index) const
{
    // Integer division ignores up to three leftover columns at the right.
    const int frameWidth = m_image.width() / 4;
    QImage cut = m_image.copy(index * frameWidth, 0, frameWidth, m_image.height());
    cut.setDevicePixelRatio(2);
    return cut;
}

void StateStrip::drawFrom(QPainter& painter, int index) const
{
    const int w = m_image.width();
    const int frameWidth = w / 4;
    if (frameWidth == 0 || index <= 0 || index > 3) {
        painter.drawImage(QPoint(0, 0), m_image);
        return;
    }
    // In a strip 320 wide, index 2 starts at 160 and draws 80 logical pixels; a host 40 wide shows
    // just the first half, frame 2.
    const QRect source(index * frameWidth, 0, w - index * frameWidth, m_image.height());
    painter.drawImage(QRectF(0, 0, source.width() / 2.0, source.height() / 2.0), m_image, source);
}

void StateStrip::repaintAs(int state)
{
    m_state = state;
    m_host->repaint();
}

void StateStrip::press(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_host->isEnabled())
        m_state = Disabled;
    else if (m_state != Pressed)
        repaintAs(Pressed);
}

void StateStrip::release(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Back to normal even with the pointer still over the control.
    if (!m_host->isEnabled())
        m_state = Disabled;
    else if (m_state == Pressed)
        repaintAs(Normal);
}

void StateStrip::enter()
{
    if (!m_host->isEnabled())
        m_state = Disabled;
    else if (m_state != Hover)
        repaintAs(Hover);
}

void StateStrip::leave()
{
    // Only hover ends here; a pressed control keeps its frame when the pointer leaves, until
    // release.
    if (!m_host->isEnabled())
        m_state = Disabled;
    else if (m_state == Hover)
        repaintAs(Normal);
}

void StateStrip::enabledChange(const QEvent* event)
{
    // No repaint is made here; the host's base changeEvent requests one.
    if (event->type() == QEvent::EnabledChange)
        m_state = m_host->isEnabled() ? Normal : Disabled;
}
