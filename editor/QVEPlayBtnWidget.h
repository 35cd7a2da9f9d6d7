#pragma once

#include "player/PlayBtnWidget.h"

// The edited-file player's bar: the stand-alone bar with the editor's
// images, no menu, fewer buttons shown and no frame steps in the row.
class QVEPlayBtnWidget : public PlayBtnWidget
{
    Q_OBJECT
public:
    explicit QVEPlayBtnWidget(QWidget* parent = nullptr);

protected slots:
    void OnBtnSnapSetting() override;
};
