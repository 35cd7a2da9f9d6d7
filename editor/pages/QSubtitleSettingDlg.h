#pragma once

#include "editor/pages/QTextStyleSettingDlg.h"

// "Font" for the subtitles: edits the subtitle appearance record.
class QSubtitleSettingDlg : public QTextStyleSettingDlg
{
    Q_OBJECT
public:
    explicit QSubtitleSettingDlg(QWidget* parent = nullptr);

protected:
    bool readLook(VETextLook& look) const override;
    void writeLook(const VETextLook& look) override;
};
