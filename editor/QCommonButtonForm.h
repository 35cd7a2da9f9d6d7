#pragma once

#include <QWidget>

class QBQBaseButton;

namespace Ui {
struct QCommonButtonForm
{
    QBQBaseButton* m_btnApplyToAll = nullptr;
    QBQBaseButton* m_btnReset = nullptr;

    void setupUi(QWidget* form);
};
} // namespace Ui

// The "Reset" and "Apply to all" pair of the editor pages, stacked and
// centred in whatever room the page gives.
class QCommonButtonForm : public QWidget
{
    Q_OBJECT
public:
    explicit QCommonButtonForm(QWidget* parent = nullptr);

    QBQBaseButton* resetButton() const { return ui.m_btnReset; }
    QBQBaseButton* applyToAllButton() const { return ui.m_btnApplyToAll; }

signals:
    void emitReset();
    void emitApplyToAll();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButtons();

    Ui::QCommonButtonForm ui;
};
