#pragma once

#include "convertlist/Ui_QNotices.h"
#include "toolkit_b/frame/QBQDialog.h"

// The warning that the listed files cannot be merged in the high-speed
// mode. Ok gives 1, the close button or Ctrl+W 0; Escape does nothing.
class QShowIsLosslassDlg : public QBQDialog, public Ui::QShowIsLosslassDlg
{
    Q_OBJECT
public:
    explicit QShowIsLosslassDlg(QWidget* parent = nullptr);
    ~QShowIsLosslassDlg() override;

    bool isNoShowThisDlg() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void init();
    void initControls();
    void placeControls();
};
