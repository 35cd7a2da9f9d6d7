#pragma once

#include "toolkit_b/controls/QBQCheckBox.h"

// The check box of a check-box combo row; in single-select mode a press
// only asks for the row to become current.
class QComboboxCheckbox : public QBQCheckBox
{
    Q_OBJECT
public:
    explicit QComboboxCheckbox(QWidget* parent = nullptr);

    void setIgnoreClick(bool on) { m_ignoreClick = on; }
    bool ignoreClick() const { return m_ignoreClick; }

signals:
    void emitClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_ignoreClick = false;
};
