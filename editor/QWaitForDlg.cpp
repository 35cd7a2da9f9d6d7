#include "editor/QWaitForDlg.h"

QWaitForDlg::QWaitForDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("QWaitForDlg");
    resize(266, 241);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle("Loading");
}
