#include "convertlist/QMainDlg.h"

QMainDlg::QMainDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QMainDlg"));
}

void QMainDlg::retranslateUi() {}

void QMainDlg::addImportFile() {}

void QMainDlg::addImportFile(QStringList) {}

// With no rows there is nothing to convert: the window goes back to idle.
void QMainDlg::OnConvert()
{
    emit emitIsStartConverter(false);
}

void QMainDlg::OnStopConvert()
{
    emit emitIsStartConverter(false);
}

void QMainDlg::setIsMeger(bool merge)
{
    m_bMerge = merge;
}
