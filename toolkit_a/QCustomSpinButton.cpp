/*
 * Arrow button that leaves all its painting to QTextImageButton.
 */
#include "toolkit_a/QCustomSpinButton.h"

QCustomSpinButton::QCustomSpinButton(QWidget* parent)
    : QTextImageButton(parent)
{
}

void QCustomSpinButton::paintEvent(QPaintEvent* event)
{
    QTextImageButton::paintEvent(event);
}
