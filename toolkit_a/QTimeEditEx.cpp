/*
 * Forwards the built-in line edit's signals as the widget's own, and emits a step signal after the
 * base class has stepped, so receivers read the resulting time.
 */
#include "toolkit_a/QTimeEditEx.h"

#include <QLineEdit>

QTimeEditEx::QTimeEditEx(QWidget* parent)
    : QTimeEdit(parent)
{
    connect(lineEdit(), &QLineEdit::textEdited, this, &QTimeEditEx::emitTextEdited);
    connect(lineEdit(), &QLineEdit::textChanged, this, &QTimeEditEx::emitTextChanged);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &QTimeEditEx::emitTextFinish);
}

void QTimeEditEx::stepUp()
{
    QTimeEdit::stepUp();
    emit emitStepUp();
}

void QTimeEditEx::stepDown()
{
    QTimeEdit::stepDown();
    emit emitStepDown();
}
