#pragma once

#include "toolkit_a/QTextImageButton.h"

// The arrow button of the spin and time fields.
class QCustomSpinButton : public QTextImageButton
{
    Q_OBJECT
public:
    explicit QCustomSpinButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
