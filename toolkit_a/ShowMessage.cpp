/*
 * Both overloads open one modal box without a parent; the char version reads UTF-8 and treats null
 * as empty text.
 */
#include "toolkit_a/ShowMessage.h"

#include <QMessageBox>

int ShowMessage(QString text, QString title, unsigned int)
{
    return QMessageBox::information(nullptr, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

int ShowMessage(char const* text, char const* title, unsigned int style)
{
    return ShowMessage(QString::fromUtf8(text ? text : ""), QString::fromUtf8(title ? title : ""), style);
}
