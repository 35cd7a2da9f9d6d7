#pragma once

#include <QDialog>

class QKeyEvent;

// An invisible modal window that blocks input while the editor loads; the
// editor's own busy indicator shows the wait.
class QWaitForDlg : public QDialog
{
    Q_OBJECT
public:
    explicit QWaitForDlg(QWidget* parent = nullptr);

protected:
    // Escape would end the wait before loading does and let input through.
    void keyPressEvent(QKeyEvent* event) override;
};
