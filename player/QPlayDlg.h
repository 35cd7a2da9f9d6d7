#pragma once

#include "player/QPlayerDlgBase.h"

class QPlayerWidget;

// The stand-alone player dialog the history previews an output in. It
// toggles full screen and passes the bar's previous and next file buttons
// on as its own signals; the owner chooses the file.
class QPlayDlg : public QPlayerDlgBase
{
    Q_OBJECT
public:
    explicit QPlayDlg(QWidget* parent = nullptr);
    ~QPlayDlg() override;

    void setPlayFile(QString path);
    void setPlayFileName(QString name);
    void showCtrl(bool hideClose);

    QPlayerWidget* playerWidget() const { return m_player; }

private:
    void Init();
    void InitDlg();

    QPlayerWidget* m_player = nullptr;
};
