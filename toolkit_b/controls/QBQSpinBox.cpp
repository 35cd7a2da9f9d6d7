/*
 * Puts a skin image behind a spin box and replaces its arrows with two buttons kept in a
 * QBQStepButtons. Button presses reach pressBtn() and releseBtn(), which start and stop a timer on
 * this widget; timerEvent() hands the ticks to the helper, which steps the value. Resize and show
 * events place the buttons.
 */
#include "toolkit_b/controls/QBQSpinBox.h"

#include "toolkit_b/controls/QBQStepButtons.h"

#include <QLineEdit>
#include <QTimerEvent>

QBQSpinBox::QBQSpinBox(QWidget* parent)
    : QSpinBox(parent)
    , QBQBaseRectImageDraw(this)
    , d(new QBQStepButtons)
{
    setAcceptDrops(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

QBQSpinBox::~QBQSpinBox()
{
    delete d;
}

bool QBQSpinBox::setBackgroundImage(QString path)
{
    if (!QBQBaseRectImageDraw::setBackgroundImage(path))
        return false;
    setStyleSheet(QStringLiteral("QBQSpinBox {background-color:transparent;border:none}"));
    return true;
}

void QBQSpinBox::setUpAndDownBtnImage(QString upPath, QString downPath, bool keepSize)
{
    d->create(this, upPath, downPath, keepSize);
    update();
}

void QBQSpinBox::setBtnMargins(int left, int top, int right, int bottom)
{
    d->setMargins(left, top, right, bottom);
    repaint();
    updateGeometry();
}

void QBQSpinBox::setBtnMargins(QMargins m)
{
    setBtnMargins(m.left(), m.top(), m.right(), m.bottom());
}

void QBQSpinBox::pressBtn()
{
    // sender() tells which button is held, so this has to run as a slot of that button's signal.
    d->press(this, sender());
}
void QBQSpinBox::releseBtn()
{
    d->release(this);
}

void QBQSpinBox::timerEvent(QTimerEvent* event)
{
    // The base runs first for its own timers; step() ignores ids other than the repeat timer's.
    QSpinBox::timerEvent(event);
    d->step(this, event->timerId());
}

void QBQSpinBox::paintEvent(QPaintEvent* event)
{
    QBQBaseRectImageDraw::paintEvent(event);
    // With custom buttons the native painting is skipped, or the stock frame and arrows would show
    // as well.
    if (!d->up)
        QSpinBox::paintEvent(event);
}

void QBQSpinBox::resizeEvent(QResizeEvent* event)
{
    QSpinBox::resizeEvent(event);
    d->place(this);
}

void QBQSpinBox::showEvent(QShowEvent* event)
{
    QSpinBox::showEvent(event);
    d->place(this);
}

void QBQSpinBox::setTextMargins(int left, int top, int right, int bottom)
{
    if (lineEdit())
        lineEdit()->setTextMargins(left, top, right, bottom);
}
