/*
 * Sends a press either out as emitClick, bypassing the base check box, or on to it.
 */
#include "toolkit_b/controls/QComboboxCheckbox.h"

QComboboxCheckbox::QComboboxCheckbox(QWidget* parent)
    : QBQCheckBox(parent)
{
}

void QComboboxCheckbox::mousePressEvent(QMouseEvent* event)
{
    if (m_ignoreClick)
        emit emitClick();
    else
        QBQCheckBox::mousePressEvent(event);
}
