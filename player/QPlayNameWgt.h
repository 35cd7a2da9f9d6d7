#pragma once

#include "toolkit_b/frame/QBQDialog.h"

// The translucent strip that carries the file name above the picture.
class QPlayNameWgt : public QBQDialog
{
    Q_OBJECT
public:
    explicit QPlayNameWgt(QWidget* parent = nullptr);

    void setDialogWindow(bool);

protected:
    void resizeEvent(QResizeEvent* e) override;
};
