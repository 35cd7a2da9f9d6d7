/*
 * Draws a date and time field over a background picture, with step buttons handled by a
 * QBQStepButtons helper. The widget passes presses, releases, timer ticks and layout changes on to
 * the helper. Typing and stepping both end in emitTimeEdited, by separate routes.
 */
#include "toolkit_b/controls/QBQDateTimeEdit.h"

#include "toolkit_b/controls/QBQStepButtons.h"

#include <QLineEdit>
#include <QTimerEvent>

QBQDateTimeEdit::QBQDateTimeEdit(QWidget* parent)
    : QDateTimeEdit(parent)
    , QBQBaseRectImageDraw(this)
    , d(new QBQStepButtons)
{
    init();
}

QBQDateTimeEdit::QBQDateTimeEdit(QVariant value, QVariant::Type type, QWidget* parent)
    : QDateTimeEdit(value, type, parent)
    , QBQBaseRectImageDraw(this)
    , d(new QBQStepButtons)
{
    init();
}

void QBQDateTimeEdit::init()
{
    setAcceptDrops(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // textEdited fires for the user's typing but not for text set by code, which is why stepBy
    // emits the signal itself.
    if (lineEdit())
        connect(lineEdit(), &QLineEdit::textEdited, this, &QBQDateTimeEdit::emitTimeEdited);
}

QBQDateTimeEdit::~QBQDateTimeEdit()
{
    delete d;
}

bool QBQDateTimeEdit::setBackgroundImage(QString path)
{
    // The style sheet is replaced only once the picture is accepted; on failure the old look
    // stays.
    if (!QBQBaseRectImageDraw::setBackgroundImage(path))
        return false;
    setStyleSheet(QStringLiteral("QDateTimeEdit {background-color:transparent;border:none}"));
    return true;
}

void QBQDateTimeEdit::setUpAndDownBtnImage(QString upPath, QString downPath, bool keepSize)
{
    d->create(this, upPath, downPath, keepSize);
    update();
}

void QBQDateTimeEdit::setBtnMargins(int left, int top, int right, int bottom)
{
    d->setMargins(left, top, right, bottom);
    repaint();
    updateGeometry();
}

void QBQDateTimeEdit::setBtnMargins(QMargins m)
{
    setBtnMargins(m.left(), m.top(), m.right(), m.bottom());
}

void QBQDateTimeEdit::setTextMargins(int left, int top, int right, int bottom)
{
    if (lineEdit())
        lineEdit()->setTextMargins(left, top, right, bottom);
}

void QBQDateTimeEdit::setTextMargins(QMargins m)
{
    setTextMargins(m.left(), m.top(), m.right(), m.bottom());
}

void QBQDateTimeEdit::stepBy(int steps)
{
    QDateTimeEdit::stepBy(steps);
    emit emitTimeEdited(text());
}

void QBQDateTimeEdit::stepUp()
{
    // The base calls the virtual stepBy(1), so emitTimeEdited is still sent, once, from the
    // override above.
    QDateTimeEdit::stepUp();
}
void QBQDateTimeEdit::stepDown()
{
    QDateTimeEdit::stepDown();
}
void QBQDateTimeEdit::pressBtn()
{
    // sender() is null unless a signal invoked this slot, so a direct call does not tell the
    // helper which button was pressed.
    d->press(this, sender());
}
void QBQDateTimeEdit::releseBtn()
{
    d->release(this);
}

void QBQDateTimeEdit::timerEvent(QTimerEvent* event)
{
    QDateTimeEdit::timerEvent(event);
    // The helper sees the id of each timer event here, including those of the spin box's own
    // timers.
    d->step(this, event->timerId());
}

void QBQDateTimeEdit::paintEvent(QPaintEvent* event)
{
    QBQBaseRectImageDraw::paintEvent(event);
    // Once the up button exists, the standard painting is skipped, and with it the native frame
    // and arrows. The text still shows because the line edit is a child widget that paints itself.
    if (!d->up)
        QDateTimeEdit::paintEvent(event);
}

void QBQDateTimeEdit::resizeEvent(QResizeEvent* event)
{
    QDateTimeEdit::resizeEvent(event);
    d->place(this);
}

void QBQDateTimeEdit::showEvent(QShowEvent* event)
{
    QDateTimeEdit::showEvent(event);
    d->place(this);
}
