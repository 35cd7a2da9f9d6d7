#pragma once

#include "app/Ui_QMessageCommonDlg.h"
#include "toolkit_a/QNinePointsImageDialog.h"

// A short message with a link to the download page and an Ok button.
class QMessageCommonDlg : public QNinePointsImageDialog, public Ui::QMessageCommonDlg
{
    Q_OBJECT
public:
    explicit QMessageCommonDlg(QWidget* parent = nullptr);

    void setMsgText(QString text);

public slots:
    void OnClickLink(QString link);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitCtrl();
};
