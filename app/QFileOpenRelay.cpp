#include "app/QFileOpenRelay.h"

#include "app/MainWindow.h"
#include "convertlist/QMainDlg.h"

#include <QThread>

QFileOpenRelay::QFileOpenRelay(MainWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    // Queued: the list page's own handling of the end runs first.
    connect(window->mainDlg(), &QDropWidget::emitExecuteFinished, this, &QFileOpenRelay::importEnded,
            Qt::QueuedConnection);
}

void QFileOpenRelay::openRequest(QStringList paths)
{
    if (!m_window)
        return;
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    importPaths(paths);
}

void QFileOpenRelay::importPaths(QStringList paths)
{
    if (paths.isEmpty())
        return;
    if (!m_waiting.isEmpty() || !tryImport(paths))
        m_waiting << paths;
}

void QFileOpenRelay::importEnded()
{
    if (m_waiting.isEmpty())
        return;
    if (tryImport(m_waiting))
        m_waiting.clear();
}

// The import announces a run it starts at once, on this thread; one it
// refuses because another runs says nothing.
bool QFileOpenRelay::tryImport(const QStringList& paths)
{
    if (!m_window)
        return false;
    QMainDlg* page = m_window->mainDlg();
    m_started = false;
    const QMetaObject::Connection watch = connect(
        page, &QDropWidget::emitExecuteState, this,
        [this] {
            if (QThread::currentThread() == thread())
                m_started = true;
        },
        Qt::DirectConnection);
    page->addImportFile(paths);
    disconnect(watch);
    return m_started;
}
