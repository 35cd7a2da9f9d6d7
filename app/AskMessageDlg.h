#pragma once

#include "app/Ui_AskMessageDlg.h"
#include "toolkit_b/frame/QBQDialog.h"

// The question asked before history rows go: delete the files too (2),
// only take them off the list (1), or nothing (0), as exec()'s result.
class AskMessageDlg : public QBQDialog, public Ui::AskMessageDlg
{
    Q_OBJECT
public:
    enum Answer
    {
        Nothing = 0,
        MoveFiles = 1,
        DeleteFiles = 2
    };

    explicit AskMessageDlg(QWidget* parent = nullptr);

    void setMsgText(QString text);
    QString msgText() const { return m_msgText; }

public slots:
    void OnBtnDeleted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Init();
    void InitCtrl();
    // Where painting puts the controls; also run before the first show.
    void placeControls();

    QString m_msgText;
};
