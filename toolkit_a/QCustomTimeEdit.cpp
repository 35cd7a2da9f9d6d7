/*
 * Puts a QTimeEditEx over the skinned field and reports user changes as microseconds through
 * emitTimeChange. Typed text goes through parseTypedTime, and steps go through OnBtnUp and
 * OnBtnDown, which work out the carry that crosses a section's end. Carries start from
 * m_timeStored, which changes in setCurrentTime and on valid typed input but not on a step. A
 * listener therefore has to answer a reported step with setCurrentTime, or the next carry starts
 * from an old time.
 */
#include "toolkit_a/QCustomTimeEdit.h"

#include <QDebug>
#include <QEvent>
#include <QLineEdit>

#include <climits>

#include "toolkit_a/QTextImageButton.h"
#include "toolkit_a/QTimeEditEx.h"

namespace {

// 86400000; a time of day has to stay below this.
const int kMsecsPerDay = 24 * 3600 * 1000;

void setTextBrush(QWidget* widget, const QColor& colour)
{
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(colour, Qt::DiagCrossPattern));
    widget->setPalette(palette);
}

} // namespace

QCustomTimeEdit::QCustomTimeEdit(QWidget* parent)
    : QCustomImageWidget(parent)
{
    // Created first because the arrows made in setUpAndDownBtnImage connect to it.
    m_pTimeEdit = new QTimeEditEx(this);
    // The built-in arrows are shrunk to nothing, as separate picture buttons take their place.
    m_pTimeEdit->setStyleSheet(
        "QTimeEdit{background:transparent;border:none;padding:1 -15 1 1;}"
        "QTimeEdit::up-button {background:transparent;border:0px solid red;margin-bottom:0px sloid blue;height:0px;}"
        "QTimeEdit::down-button {background:transparent;border:0px solid red;width: 0px;height:0px;}");
    m_pTimeEdit->setDisplayFormat("hh:mm:ss.zzz");
    m_pTimeEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    QFont font = m_pTimeEdit->font();
    font.setFamily("Tahoma");
    font.setPixelSize(12);
    m_pTimeEdit->setFont(font);
    QPalette palette;
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(159, 147, 147));
    palette.setColor(QPalette::All, QPalette::Text, QColor(228, 228, 228));
    m_pTimeEdit->setPalette(palette);
    connect(m_pTimeEdit, &QTimeEditEx::timeChanged, this, &QCustomTimeEdit::onTimeChanged);
    connect(m_pTimeEdit, &QTimeEditEx::emitStepUp, this, &QCustomTimeEdit::OnBtnUp);
    connect(m_pTimeEdit, &QTimeEditEx::emitStepDown, this, &QCustomTimeEdit::OnBtnDown);
    // The inner line edit's textEdited covers typing alone, so a time set by setCurrentTime does
    // not come back as user input.
    connect(m_pTimeEdit->getLindEdit(), &QLineEdit::textEdited, this, &QCustomTimeEdit::timeTextEdited);
    connect(m_pTimeEdit->getLindEdit(), &QLineEdit::editingFinished, this, &QCustomTimeEdit::timeEditingFinished);
    m_pTimeEdit->show();
}

void QCustomTimeEdit::setUpAndDownBtnImage(QString upPath, QString downPath)
{
    // The buttons are created on the first call and reused later, so changing the pictures does
    // not connect a click twice.
    if (!m_btnUp) {
        m_btnUp = new QTextImageButton(this);
        connect(m_btnUp, &QTextImageButton::clicked, m_pTimeEdit, &QTimeEditEx::stepUp);
    }
    if (!m_btnDown) {
        m_btnDown = new QTextImageButton(this);
        connect(m_btnDown, &QTextImageButton::clicked, m_pTimeEdit, &QTimeEditEx::stepDown);
    }
    m_btnUp->setBtnImageForRect(upPath, QRect());
    m_btnUp->show();
    m_btnDown->setBtnImageForRect(downPath, QRect());
    m_btnDown->show();
}

void QCustomTimeEdit::setEditColor(QColor enabled, QColor disabled)
{
    m_colorEnabled = enabled;
    m_colorDisabled = disabled;
    // Starts from the current palette so that the other colour roles survive.
    QPalette palette = m_pTimeEdit->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, enabled);
    palette.setColor(QPalette::All, QPalette::Text, enabled);
    m_pTimeEdit->setPalette(palette);
    m_pTimeEdit->getLindEdit()->setPalette(palette);
}

void QCustomTimeEdit::setTimeRange(quint64 minimum, quint64 maximum)
{
    // A bound of 24 hours or more converts to an invalid QTime.
    m_pTimeEdit->setTimeRange(IntConvertToTime(minimum), IntConvertToTime(maximum));
}

void QCustomTimeEdit::clearRange()
{
    m_pTimeEdit->clearMaximumTime();
    m_pTimeEdit->clearMinimumTime();
}

// m_nCurrentTime keeps the exact count, while the edit and m_timeStored hold whole milliseconds:
// 1500 is kept as given but shown as 1 ms.
void QCustomTimeEdit::setCurrentTime(quint64 microseconds)
{
    m_nCurrentTime = microseconds;
    m_timeStored = IntConvertToTime(microseconds);
    m_pTimeEdit->setTime(m_timeStored);
}

void QCustomTimeEdit::setTimeEidtTextColor(QColor)
{
}

// Splits whole milliseconds into fields: 3723004000 gives 3723004 ms and so 01:02:03.004. From 24
// hours up the result is an invalid QTime.
QTime QCustomTimeEdit::IntConvertToTime(quint64 microseconds)
{
    // Beyond a day no time of day exists; the clamp only keeps the cast defined.
    const int ms = int(qMin(microseconds / 1000.0, double(INT_MAX)));
    return QTime(ms / (3600 * 1000), (ms / (60 * 1000)) % 60, (ms / 1000) % 60, ms % 1000);
}

// Inverse of IntConvertToTime for whole milliseconds. The sum is 64-bit because a day of
// microseconds does not fit an int. An invalid QTime has -1 in its fields and yields -3661001000,
// so check validity before calling.
qint64 QCustomTimeEdit::TimeConvertToInt(QTime time)
{
    return ((qint64(time.hour()) * 3600 + time.minute() * 60 + time.second()) * 1000 + time.msec()) * 1000;
}

// Takes hours and minutes off the front at each colon and reads the remainder as seconds and
// milliseconds. "1:2:3.4" gives 01:02:03.004: digits after the dot are a millisecond count, not a
// fraction. Fields out of range, such as hour 25, give an invalid QTime.
QTime QCustomTimeEdit::parseTypedTime(const QString& text)
{
    QString rest = text;
    auto takeField = [&rest]() {
        const int colon = rest.indexOf(':');
        // Without a colon the text is left whole, so a plain "7" ends up as seconds.
        if (colon < 0)
            return 0;
        const int value = rest.left(colon).toInt();
        rest = rest.mid(colon + 1);
        return value;
    };
    const int hours = takeField();
    const int minutes = takeField();
    int seconds = 0;
    int msecs = 0;
    const int dot = rest.indexOf('.');
    if (dot >= 0) {
        seconds = rest.left(dot).toInt();
        msecs = rest.mid(dot + 1).toInt();
    } else {
        // Seconds typed without milliseconds are kept.
        seconds = rest.toInt();
    }
    return QTime(hours, minutes, seconds, msecs);
}

// Shared exit for typing and steps. The time must be valid, or the negative count would wrap in
// the unsigned cast.
void QCustomTimeEdit::report(QTime time)
{
    emit emitTimeChange(uint64_t(TimeConvertToInt(time)));
}

void QCustomTimeEdit::timeTextEdited(QString text)
{
    const QTime typed = parseTypedTime(text);
    // A text that names no time of day would turn into a wrapped count.
    if (!typed.isValid())
        return;
    // Stored before reporting, so that a listener calling setCurrentTime from the signal has the
    // last word.
    m_timeStored = typed;
    report(typed);
}

// Normally reports the edit's own time. If the stored time stands at the end of the current
// section, one unit is added to the whole time instead: 00:00:59.500 in the seconds section
// becomes 00:01:00.500. The hour section has no carry.
void QCustomTimeEdit::OnBtnUp()
{
    const QTime t = m_pTimeEdit->time();
    const QTime S = m_timeStored;
    const QDateTimeEdit::Section section = m_pTimeEdit->currentSection();
    qDebug() << S << t << "OnBtnUp---------" << section << "+++++++++++" << m_pTimeEdit->minimumTime()
             << m_pTimeEdit->maximumTime();
    int unit = 0;
    if (S.isValid()) {
        if (section == QDateTimeEdit::MSecSection && S.msec() == 999)
            unit = 1;
        else if (section == QDateTimeEdit::SecondSection && S.second() == 59)
            unit = 1000;
        else if (section == QDateTimeEdit::MinuteSection && S.minute() == 59)
            unit = 60 * 1000;
    }
    QTime reported = t;
    if (unit != 0) {
        const int carried = S.msecsSinceStartOfDay() + unit;
        // A carry past midnight, as from 23:59:59.000, is dropped and the edit's time is reported.
        if (carried < kMsecsPerDay) {
            const QTime candidate = QTime::fromMSecsSinceStartOfDay(carried);
            if (candidate <= m_pTimeEdit->maximumTime())
                reported = candidate;
        }
    }
    report(reported);
}

// Mirror of OnBtnUp: a section at 0 borrows from the next higher one, so 00:01:00.000 in the
// seconds section becomes 00:00:59.000. A borrow that falls outside the edit's range is dropped
// and the edit's time is reported.
void QCustomTimeEdit::OnBtnDown()
{
    const QTime t = m_pTimeEdit->time();
    const QTime S = m_timeStored;
    const QDateTimeEdit::Section section = m_pTimeEdit->currentSection();
    qDebug() << S << t << "OnBtnDown---------" << section << "+++++++++++" << m_pTimeEdit->minimumTime()
             << m_pTimeEdit->maximumTime();
    int unit = 0;
    if (S.isValid()) {
        if (section == QDateTimeEdit::MSecSection && S.msec() == 0)
            unit = 1;
        else if (section == QDateTimeEdit::SecondSection && S.second() == 0)
            unit = 1000;
        else if (section == QDateTimeEdit::MinuteSection && S.minute() == 0)
            unit = 60 * 1000;
    }
    QTime reported = t;
    if (unit != 0) {
        // No borrow below 00:00:00.000: that would jump to a later time.
        const int borrowed = S.msecsSinceStartOfDay() - unit;
        if (borrowed >= 0) {
            const QTime candidate = QTime::fromMSecsSinceStartOfDay(borrowed);
            if (candidate >= m_pTimeEdit->minimumTime() && candidate < m_pTimeEdit->maximumTime())
                reported = candidate;
        }
    }
    report(reported);
}

void QCustomTimeEdit::onTimeChanged(QTime)
{
}

void QCustomTimeEdit::timeEditingFinished()
{
}

void QCustomTimeEdit::timeTextChanged(QString)
{
}

void QCustomTimeEdit::paintEvent(QPaintEvent* event)
{
    QCustomImageWidget::paintEvent(event);
    const int W = width();
    const int H = height();
    // With a 16 pixel button in a field 100 wide, the edit runs from 5 to 84, where the button
    // begins. Without buttons it keeps 5 pixels free on both sides.
    const int bw = m_btnUp ? m_btnUp->width() + 5 : 10;
    m_pTimeEdit->setGeometry(5, 2, W - bw, H - 4);
    if (m_btnUp)
        m_btnUp->move(W - m_btnUp->width(), 0);
    if (m_btnDown)
        m_btnDown->move(W - m_btnDown->width(), 12);
}

void QCustomTimeEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setTextBrush(m_pTimeEdit, isEnabled() ? m_colorEnabled : m_colorDisabled);
    QCustomImageWidget::changeEvent(event);
}
