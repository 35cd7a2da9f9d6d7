#pragma once

#include "app/Ui_QAboutDlg.h"
#include "toolkit_a/QNinePointsImageDialog.h"

// The About box: logo, product name, version, home-page link, copyright.
class QAboutDlg : public QNinePointsImageDialog, public Ui::QAboutDlg
{
    Q_OBJECT
public:
    explicit QAboutDlg(QWidget* parent = nullptr);

public slots:
    void OnClickHome(QString link);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitCtrl();
};
