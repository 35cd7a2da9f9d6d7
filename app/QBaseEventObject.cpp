#include "app/QBaseEventObject.h"

#include "app/QSignalsObject.h"

#include <QWidget>

QBaseEventObject::QBaseEventObject(QWidget* widget)
    : m_widget(widget)
{
    if (!widget)
        return;
    m_signals = new QSignalsObject(widget);
    widget->setAcceptDrops(true);
}

// The signals object goes with its widget.
QBaseEventObject::~QBaseEventObject() = default;
