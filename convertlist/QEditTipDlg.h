#pragma once

#include "convertlist/Ui_QNotices.h"
#include "toolkit_a/QNinePointsImageDialog.h"

// The note that edits do not reach a high-speed (lossless) output. Ok gives
// 1, closing or Escape 0; the caller decides from the box whether it comes back.
class QEditTipDlg : public QNinePointsImageDialog, public Ui::QEditTipDlg
{
    Q_OBJECT
public:
    explicit QEditTipDlg(QWidget* parent = nullptr);
    ~QEditTipDlg() override;

    bool isNoShowThisDlg() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitCtrl();
};
