#include "toolkit_a/QEditTimeEx.h"

#include <QDebug>
#include <QLineEdit>

#include "toolkit_a/QCustomTimeEdit.h"

QEditTimeEx::QEditTimeEx(QWidget* parent)
    : QBQTimeEdit(parent)
{
    connect(this, &QBQTimeEdit::emitTimeEdited, this, &QEditTimeEx::onTextEdited);
    if (lineEdit())
        lineEdit()->setTextMargins(3, 0, 0, 0);
}

void QEditTimeEx::setCurrentTime(quint64 microseconds)
{
    m_nCurrentTime = microseconds;
    setTime(QCustomTimeEdit::IntConvertToTime(microseconds));
}

qint64 QEditTimeEx::timeConvertToInt(QTime time)
{
    return QCustomTimeEdit::TimeConvertToInt(time);
}

void QEditTimeEx::onTextEdited(QString text)
{
    qDebug() << time() << "change---------timeTextEdited" << text;
    const QTime typed = QCustomTimeEdit::parseTypedTime(text);
    // A text that names no time of day would turn into a wrapped count.
    if (typed.isValid())
        emit emitTextEdited(uint64_t(timeConvertToInt(typed)));
}
