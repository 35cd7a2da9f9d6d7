#include "toolkit_b/controls/QBQDoubleSpinBox.h"

#include "toolkit_b/controls/QBQStepButtons.h"

#include <QLineEdit>
#include <QTimerEvent>

QBQDoubleSpinBox::QBQDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
    , QBQBaseRectImageDraw(this)
    , d(new QBQStepButtons)
{
    setAcceptDrops(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

QBQDoubleSpinBox::~QBQDoubleSpinBox()
{
    delete d;
}

bool QBQDoubleSpinBox::setBackgroundImage(QString path)
{
    if (!QBQBaseRectImageDraw::setBackgroundImage(path))
        return false;
    setStyleSheet(QStringLiteral("QDoubleSpinBox {background-color:transparent;border:none}"));
    return true;
}

void QBQDoubleSpinBox::setUpAndDownBtnImage(QString upPath, QString downPath, bool keepSize)
{
    d->create(this, upPath, downPath, keepSize);
    update();
}

void QBQDoubleSpinBox::setBtnMargins(int left, int top, int right, int bottom)
{
    d->setMargins(left, top, right, bottom);
    repaint();
    updateGeometry();
}

void QBQDoubleSpinBox::setBtnMargins(QMargins m)
{
    setBtnMargins(m.left(), m.top(), m.right(), m.bottom());
}

void QBQDoubleSpinBox::pressBtn()
{
    d->press(this, sender());
}
void QBQDoubleSpinBox::releseBtn()
{
    d->release(this);
}

void QBQDoubleSpinBox::timerEvent(QTimerEvent* event)
{
    QDoubleSpinBox::timerEvent(event);
    d->step(this, event->timerId());
}

void QBQDoubleSpinBox::paintEvent(QPaintEvent* event)
{
    QBQBaseRectImageDraw::paintEvent(event);
    if (!d->up)
        QDoubleSpinBox::paintEvent(event);
}

void QBQDoubleSpinBox::resizeEvent(QResizeEvent* event)
{
    QDoubleSpinBox::resizeEvent(event);
    d->place(this);
}

void QBQDoubleSpinBox::showEvent(QShowEvent* event)
{
    QDoubleSpinBox::showEvent(event);
    d->place(this);
}
