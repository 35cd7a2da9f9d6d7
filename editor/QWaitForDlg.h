#pragma once

#include <QDialog>

// An invisible modal window that blocks input while the editor loads; the
// editor's own busy indicator shows the wait.
class QWaitForDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QWaitForDlg(QWidget* parent = nullptr);
};
