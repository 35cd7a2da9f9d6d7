// Test side: the import worker with its search timer reachable.
#pragma once

#include "convertlist/QDropWidget.h"

#include <QTimer>

class DropWidgetProbe : public QDropWidget
{
public:
    using QDropWidget::QDropWidget;
    int searchCount() const { return m_searchCount; }
    bool timerActive() const { return m_traversalTimer->isActive(); }
    void startSearchTimer(int ms) { m_traversalTimer->start(ms); }
};
