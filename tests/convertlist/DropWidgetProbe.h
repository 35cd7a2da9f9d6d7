// Test side: the import worker with its search timer reachable, and a gate
// that holds a run before its expansion (a long folder search at will).
#pragma once

#include "convertlist/QDropWidget.h"

#include <QSemaphore>
#include <QTimer>

class DropWidgetProbe : public QDropWidget
{
public:
    using QDropWidget::QDropWidget;
    ~DropWidgetProbe() override
    {
        m_bStopTraversal = true;
        if (gate)
            gate->release(1000);
        Stop();
    }

    // Called directly: QApplication sends drops only to the target of a
    // real drag in progress.
    using QDropWidget::dragEnterEvent;
    using QDropWidget::dropEvent;

    int searchCount() const { return m_searchCount; }
    bool timerActive() const { return m_traversalTimer->isActive(); }
    void startSearchTimer(int ms) { m_traversalTimer->start(ms); }

    // When set, each run waits for one release before it starts its work.
    QSemaphore* gate = nullptr;

protected:
    void OnExecute() override
    {
        if (gate)
            gate->acquire();
        QDropWidget::OnExecute();
    }
};
