#pragma once

#include "core/VEEditConfig.h"
#include "player/QPlayerDlgBase.h"

class QVEPlayerWidget;

// The edited-file player window: a list item played as it will come out.
// Previous and next go to the owner as signals; it chooses the file.
class QVEPlayerDlg : public QPlayerDlgBase
{
    Q_OBJECT
public:
    explicit QVEPlayerDlg(QWidget* parent = nullptr);
    ~QVEPlayerDlg() override;

    void setVideoFile(QString path, VEEditConfig config, unsigned int width, unsigned int height);
    void setPlayFileName(QString name);
    void showCtrl(bool hideClose);

    QVEPlayerWidget* playerWidget() const { return m_player; }

private:
    QVEPlayerWidget* m_player = nullptr;
};
