/*
 * Draws and times the spinner. A widget timer, whose id is -1 while stopped, advances the angle
 * and asks for a repaint; paintEvent then draws the twelve spokes at that angle or leaves the
 * widget empty. The private object holds all the state, and the setters that change the look while
 * idle end in update() so the change shows without a tick.
 */
#include "toolkit_b/controls/QProgressIndicator.h"

#include <QPainter>
#include <QTimerEvent>

class QProgressIndicatorPrivate
{
public:
    int angle = 0;
    int timerId = -1;
    int delay = 40;
    bool displayedWhenStopped = false;
    QColor colour = Qt::black;
    QProgressIndicator::IndicatorPolicy policy = QProgressIndicator::IndicatorBars;
};

QProgressIndicator::QProgressIndicator(QWidget* parent)
    : QWidget(parent)
    , d(new QProgressIndicatorPrivate)
{
    setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    setFocusPolicy(Qt::NoFocus);
}

QProgressIndicator::~QProgressIndicator()
{
    delete d;
}

QProgressIndicator::Geometry QProgressIndicator::geometryFor(int side)
{
    // Casts truncate, so small sides lose detail. Side 41 gives outer 20, inner 10, length 10,
    // width 2, radius 1, dot 6 and left -1.
    Geometry g;
    g.outer = int((side - 1) * 0.5);
    g.inner = int((side - 1) * 0.25);
    g.length = g.outer - g.inner;
    g.width = int(g.length * (side <= 32 ? 0.35 : 0.23));
    g.radius = g.width / 2;
    g.dot = int(g.length * 0.6);
    g.left = int(-g.width * 0.5);
    return g;
}

int QProgressIndicator::animationDelay() const
{
    return d->delay;
}
bool QProgressIndicator::isAnimated() const
{
    return d->timerId != -1;
}
bool QProgressIndicator::isDisplayedWhenStopped() const
{
    return d->displayedWhenStopped;
}
QColor QProgressIndicator::color() const
{
    return d->colour;
}
int QProgressIndicator::angle() const
{
    return d->angle;
}
void QProgressIndicator::setIndicatorPolicy(IndicatorPolicy policy)
{
    d->policy = policy;
}
QProgressIndicator::IndicatorPolicy QProgressIndicator::indicatorPolicy() const
{
    return d->policy;
}
QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}
int QProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicator::startAnimation()
{
    // A second start while running only rewinds the angle; the timer in use is kept, so two never
    // run together.
    d->angle = 0;
    if (d->timerId == -1)
        d->timerId = startTimer(d->delay, Qt::CoarseTimer);
}

void QProgressIndicator::stopAnimation()
{
    if (d->timerId != -1)
        killTimer(d->timerId);
    d->timerId = -1;
    // With the timer id already -1, this repaint erases the spinner unless it is displayed when
    // stopped.
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    d->delay = delay;
    if (d->timerId != -1) {
        // A running Qt timer keeps the interval it was started with, so a new one must replace it;
        // the angle carries on.
        killTimer(d->timerId);
        d->timerId = startTimer(delay, Qt::CoarseTimer);
    }
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    d->displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor& color)
{
    d->colour = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != d->timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // Twelve ticks make a full turn, 480 ms at the default delay of 40; the remainder brings 330
    // back to 0.
    d->angle = (d->angle + 30) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent*)
{
    if (!isAnimated() && !d->displayedWhenStopped)
        return;
    QPainter painter(this);
    DrawAnimation(painter);
}

void QProgressIndicator::DrawAnimation(QPainter& painter)
{
    const int side = qMin(width(), height());
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Geometry g = geometryFor(side);
    for (int i = 0; i < 12; ++i) {
        QColor colour = d->colour;
        // Spoke 0 leads at full strength and each later one trails 30 degrees behind, fainter:
        // spoke 6 has alpha 0.5. This replaces any alpha in the set colour.
        colour.setAlphaF(1.0f - float(i) / 12.0f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // Saved and restored per spoke, or the shifts and turns would add up.
        painter.save();
        painter.translate((width() - 1) / 2, (height() - 1) / 2);
        painter.rotate(d->angle - 30 * i);
        if (d->policy == IndicatorBars) {
            painter.drawRoundedRect(QRectF(g.left, -g.outer, g.width, g.length), g.radius, g.radius);
        } else {
            const int dot = int(g.dot * (1.0f - float(i) / 12.0f));
            painter.drawEllipse(QRect(g.left, -g.outer, dot, dot));
        }
        painter.restore();
    }
}
