#include "toolkit_b/controls/QBQRadioButton.h"

#include <QButtonGroup>
#include <QMouseEvent>

class QBQRadioButtonPrivate
{
public:
    bool buttonMode = false;
};

QBQRadioButton::QBQRadioButton(QWidget* parent)
    : QRadioButton(parent)
    , QBQBaseBoxDraw(this, enumRadioButton)
    , QBQBaseButtonDraw(this)
    , d(new QBQRadioButtonPrivate)
{
}

QBQRadioButton::QBQRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
    , QBQBaseBoxDraw(this, enumRadioButton)
    , QBQBaseButtonDraw(this)
    , d(new QBQRadioButtonPrivate)
{
}

QBQRadioButton::~QBQRadioButton()
{
    delete d;
}

bool QBQRadioButton::isButtonMode() const
{
    return d->buttonMode;
}

void QBQRadioButton::setCheckImage(QString first, QString second, bool buttonMode, bool twoFrames)
{
    d->buttonMode = buttonMode;
    if (buttonMode)
        QBQBaseButtonDraw::setButtonImage(first, true);
    else
        QBQBaseBoxDraw::setCheckImage(first, second, QString(), false, twoFrames);
    repaint();
}

void QBQRadioButton::adjustSize()
{
    if (d->buttonMode)
        return;
    if (QBQBaseBoxDraw::isCustomDraw())
        QBQBaseBoxDraw::adjustSize();
    else
        QRadioButton::adjustSize();
}

void QBQRadioButton::setBtnIcon(QString path)
{
    if (d->buttonMode)
        QBQBaseButtonDraw::setBtnIcon(path);
    else
        QBQBaseBoxDraw::setBtnIcon(path);
}

void QBQRadioButton::setIconRect(QRect rect)
{
    if (d->buttonMode)
        QBQBaseButtonDraw::setIconRect(rect);
    else
        QBQBaseBoxDraw::setIconRect(rect);
}

void QBQRadioButton::setAlignment(Qt::Alignment alignment)
{
    if (d->buttonMode)
        QBQBaseButtonDraw::setAlignment(alignment);
    else
        QBQBaseBoxDraw::setAlignment(alignment);
}

Qt::Alignment QBQRadioButton::alignment() const
{
    return d->buttonMode ? QBQBaseButtonDraw::alignment() : QBQBaseBoxDraw::alignment();
}

void QBQRadioButton::setTextRect(QRect rect)
{
    if (d->buttonMode)
        QBQBaseButtonDraw::setTextRect(rect);
    else
        QBQBaseBoxDraw::setTextRect(rect);
}

void QBQRadioButton::mousePressEvent(QMouseEvent* event)
{
    if (d->buttonMode) {
        QBQBaseButtonDraw::mousePressEvent(event);
        // The choice is taken at the press; a checked button of an
        // exclusive group stays checked.
        if (isEnabled() && event->button() == Qt::LeftButton) {
            const bool exclusive = autoExclusive() || (group() && group()->exclusive());
            if (!(isChecked() && exclusive))
                setChecked(!isChecked());
        }
    }
    QRadioButton::mousePressEvent(event);
}

void QBQRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (d->buttonMode)
        QBQBaseButtonDraw::mouseReleaseEvent(event);
    QRadioButton::mouseReleaseEvent(event);
}

void QBQRadioButton::mouseMoveEvent(QMouseEvent* event)
{
    QRadioButton::mouseMoveEvent(event);
}

void QBQRadioButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    QBQBaseButtonDraw::focusInEvent(event);
}

void QBQRadioButton::focusOutEvent(QFocusEvent* event)
{
    QRadioButton::focusOutEvent(event);
    QBQBaseButtonDraw::focusOutEvent(event);
}

void QBQRadioButton::enterEvent(QEvent* event)
{
    if (d->buttonMode)
        QBQBaseButtonDraw::enterEvent(event);
    QRadioButton::enterEvent(event);
}

void QBQRadioButton::leaveEvent(QEvent* event)
{
    if (d->buttonMode)
        QBQBaseButtonDraw::leaveEvent(event);
    QRadioButton::leaveEvent(event);
}

void QBQRadioButton::paintEvent(QPaintEvent* event)
{
    if (d->buttonMode && QBQBaseButtonDraw::isCustomDraw())
        QBQBaseButtonDraw::paintEvent(event);
    else if (!d->buttonMode && QBQBaseBoxDraw::isCustomDraw())
        QBQBaseBoxDraw::paintEvent(event);
    else
        QRadioButton::paintEvent(event);
}

void QBQRadioButton::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    if (d->buttonMode)
        QBQBaseButtonDraw::changeEvent(event);
    update();
}
