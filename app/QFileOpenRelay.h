#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class MainWindow;

// Brings paths from the command line and from later starts into the main
// window's list through the list page's own import, the one Add Files and
// drops use. The import takes one run at a time: paths that arrive while one
// runs wait for its end instead of being turned away.
class QFileOpenRelay : public QObject
{
    Q_OBJECT
public:
    explicit QFileOpenRelay(MainWindow* window, QObject* parent = nullptr);

    int waitingCount() const { return m_waiting.size(); }

public slots:
    // Raises the window; imports `paths` when there are any.
    void openRequest(QStringList paths);
    void importPaths(QStringList paths);

private slots:
    void importEnded();

private:
    bool tryImport(const QStringList& paths);

    QPointer<MainWindow> m_window;
    QStringList m_waiting;
    bool m_started = false;
};
