/*
 * Sets up a frameless, translucent dialog and swallows Escape before QDialog sees it, since
 * QDialog would reject and close on that key.
 */
#include "editor/QWaitForDlg.h"

#include <QKeyEvent>

QWaitForDlg::QWaitForDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("QWaitForDlg");
    resize(266, 241);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle("Loading");
}

void QWaitForDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
