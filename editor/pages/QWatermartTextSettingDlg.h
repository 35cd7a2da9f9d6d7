#pragma once

#include "editor/pages/QTextStyleSettingDlg.h"

class QCloseEvent;

// "Font" for the watermark's text: edits the text half of the user's
// watermark layer, the preview measuring the text anew on each change.
class QWatermartTextSettingDlg : public QTextStyleSettingDlg
{
    Q_OBJECT
public:
    explicit QWatermartTextSettingDlg(QWidget* parent = nullptr);

signals:
    void emitDlgClose();

protected:
    bool readLook(VETextLook& look) const override;
    void writeLook(const VETextLook& look) override;
    void closeEvent(QCloseEvent* event) override;
};
