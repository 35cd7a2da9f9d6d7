/*
 * Turns pointer and key input into values for QBQBaseProgress and keeps a handle button at the
 * matching spot. Presses and drags on the track, and moves reported by the handle's signals, meet
 * in pointToValue, which clamps the position, stores the value and emits its fraction. The way
 * back goes through painting: a change requests an update, and paintEvent draws the bar and then
 * places the handle with calcBtnPostion. Both directions measure along validLength, the widget's
 * length less the offsets at its ends. Arrow keys bypass pointToValue and step the value directly.
 */
#include "toolkit_b/controls/QBQBaseSlider.h"

#include "toolkit_b/controls/QBQBaseButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

class QBQBaseSliderPrivate
{
public:
    bool pull = true;
    QBQBaseButton* handle = nullptr;
    // Shifts the handle across the track: down for a horizontal slider, to the right for a
    // vertical one.
    int handleOffset = 0;
};

QBQBaseSlider::QBQBaseSlider(QWidget* parent)
    : QBQBaseProgress(parent)
    , d(new QBQBaseSliderPrivate)
{
}

QBQBaseSlider::~QBQBaseSlider()
{
    delete d;
}

// Replaces any earlier handle. If the picture cannot be set, the handle still exists as a strip 10
// units long that spans the track's full thickness, and the result is true either way.
bool QBQBaseSlider::setBtnImage(QString path)
{
    delete d->handle;
    d->handle = new QBQBaseButton(this);
    connect(d->handle, &QBQBaseButton::mouseMove, this, &QBQBaseSlider::btnMouseMove);
    connect(d->handle, &QBQBaseButton::mouseDown, this, &QBQBaseSlider::btnMouseDown);
    connect(d->handle, &QBQBaseButton::mouseRelease, this, &QBQBaseSlider::btnMouseRelease);
    if (!d->handle->setButtonImage(path, false)) {
        if (progressPolicy() == Vertical)
            d->handle->resize(width(), 10);
        else
            d->handle->resize(10, height());
    }
    d->handle->move(0, 0);
    d->handle->show();
    // Run again with the current offsets, because the room needed at the ends depends on the
    // handle that was just made.
    setOffset(getTLOffset(), getRBOffset());
    return true;
}

void QBQBaseSlider::setOffset(int start, int end)
{
    if (d->handle) {
        const int half = d->handle->height() / 2;
        if (start < half)
            start = d->handle->width() / 2;
        if (end < half)
            end = d->handle->width() / 2;
    }
    QBQBaseProgress::setOffset(start, end);
    update();
}

void QBQBaseSlider::setBtnOffset(int offset)
{
    d->handleOffset = offset;
}
QBQBaseButton* QBQBaseSlider::getButton() const
{
    return d->handle;
}
// Stops pointer input from changing the value. The arrow keys do not look at this flag and keep
// working.
void QBQBaseSlider::setEnabledPull(bool on)
{
    d->pull = on;
}
bool QBQBaseSlider::enablePull() const
{
    return d->pull;
}

void QBQBaseSlider::setValue(double value)
{
    if (value == this->value())
        return;
    QBQBaseProgress::setValue(value);
    update();
}

void QBQBaseSlider::setValue(int value)
{
    setValue(double(value));
}

// A slider 200 wide with offsets of 10 at both ends has 180 units of travel. Round has no straight
// track and gives 0, which callers must check before dividing.
int QBQBaseSlider::validLength() const
{
    if (progressPolicy() == Horizontal)
        return width() - getTLOffset() - getRBOffset();
    if (progressPolicy() == Vertical)
        return height() - getTLOffset() - getRBOffset();
    return 0;
}

bool QBQBaseSlider::inValidRange(const QPoint& p) const
{
    if (progressPolicy() == Horizontal)
        return p.x() >= getTLOffset() && p.x() <= width() - getRBOffset();
    if (progressPolicy() == Vertical)
        return p.y() >= getTLOffset() && p.y() <= height() - getRBOffset();
    return false;
}

void QBQBaseSlider::pointToValue(const QPoint& p)
{
    const int L = validLength();
    if (!d->pull || L == 0)
        return;
    int position;
    if (progressPolicy() == Horizontal)
        position = p.x() - getTLOffset();
    else if (progressPolicy() == Vertical)
        position = L - (p.y() - getTLOffset());
    else
        return;
    // Clamping lets a drag run past either end and hold the end value. With a length of 180, an
    // offset of 10 and a range from 0 to 100, x = 100 gives position 90 and value 50.
    position = qBound(0, position, L);
    const double range = maximum() - minimum();
    const double v = range * position / L;
    // An unchanged value ends here, so small moves that map to the same value emit nothing.
    if (v == value())
        return;
    QBQBaseProgress::setValue(v);
    update();
    emit sendProgressValue(range == 0.0 ? 0.0 : v / range);
}

void QBQBaseSlider::calcBtnPostion()
{
    if (!d->handle)
        return;
    const int L = validLength();
    const double range = maximum() - minimum();
    const double f = range == 0.0 ? 0.0 : value() / range;
    int x = 0, y = 0;
    if (L != 0) {
        // For a length of 180, an offset of 10 and half the range, x is 10 + 90 - 1 = 99. A handle
        // 20 wide then moves to 89, which centres it on that point.
        if (progressPolicy() == Horizontal)
            x = int(getTLOffset() + L * f - 1);
        else if (progressPolicy() == Vertical)
            y = int(getTLOffset() + (L - L * f));
    }
    if (progressPolicy() == Horizontal) {
        x -= d->handle->width() / 2;
        y = (height() - d->handle->height()) / 2 + d->handleOffset;
    } else if (progressPolicy() == Vertical) {
        x = (width() - d->handle->width()) / 2 + d->handleOffset;
        y -= d->handle->height() / 2;
    }
    d->handle->move(x, y);
}

void QBQBaseSlider::mousePressEvent(QMouseEvent* event)
{
    // Worked out from the global position because the handle's events take the same route in
    // btnMouseMove, and their local position is relative to the handle.
    const QPoint p = event->globalPos() - mapToGlobal(QPoint(0, 0));
    if (!inValidRange(p))
        return;
    emit sendPressEvent(event);
    pointToValue(p);
}

void QBQBaseSlider::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without a button can arrive when mouse tracking is on and must not drag the value.
    // There is no range check here, as pointToValue clamps a drag that leaves the track.
    if (event->buttons() == Qt::NoButton)
        return;
    pointToValue(event->globalPos() - mapToGlobal(QPoint(0, 0)));
}

void QBQBaseSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (inValidRange(event->globalPos() - mapToGlobal(QPoint(0, 0))))
        emit sendReleseEvent(event);
}

void QBQBaseSlider::btnMouseDown(QMouseEvent* event, int)
{
    // Pressing the handle leaves the value alone; it changes once the handle is dragged.
    emit sendPressEvent(event);
}

void QBQBaseSlider::btnMouseMove(QMouseEvent* event, int)
{
    pointToValue(event->globalPos() - mapToGlobal(QPoint(0, 0)));
    update();
}

void QBQBaseSlider::btnMouseRelease(QMouseEvent* event, int)
{
    emit sendReleseEvent(event);
}

void QBQBaseSlider::keyPressEvent(QKeyEvent* event)
{
    QBQBaseProgress::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        OnKeyLeftDown();
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        OnKeyRightUp();
        break;
    default:
        break;
    }
}

// One key press moves by a hundredth of the range, so 0.5 for a range from 0 to 50.
// sendProgressValue is not emitted for it, since pointToValue is its only source.
void QBQBaseSlider::OnKeyLeftDown()
{
    QBQBaseProgress::setValue(value() - (maximum() - minimum()) / 100);
    update();
}

void QBQBaseSlider::OnKeyRightUp()
{
    QBQBaseProgress::setValue(value() + (maximum() - minimum()) / 100);
    update();
}

void QBQBaseSlider::paintEvent(QPaintEvent* event)
{
    QBQBaseProgress::paintEvent(event);
    // Placing the handle after each paint means that a value, size or offset change needs no more
    // than an update() to bring it along.
    calcBtnPostion();
}
