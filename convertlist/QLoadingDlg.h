#pragma once

#include "convertlist/Ui_QLoadingDlg.h"
#include "toolkit_a/QNinePointsImageDialog.h"

// The import-progress dialog: the path being added, the count and a bar,
// with Cancel. It holds no import state; the list page feeds it reports.
class QLoadingDlg : public QNinePointsImageDialog, public Ui::QLoadingDlg
{
    Q_OBJECT
public:
    explicit QLoadingDlg(QWidget* parent = nullptr);

    void setAddFilePath(QString path);
    void setAddCount(QString count);
    void setProgressVale(float value);

signals:
    void seedStopAddFile();

public slots:
    void OnCloseStop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeControls();
    QString m_strPath;
};
