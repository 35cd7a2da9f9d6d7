/*
 * Builds a widget with two buttons, forwards their clicks as the widget's own signals and
 * recentres them on each resize. The constructor creates, labels and styles the buttons before the
 * first placement, because the positions are computed from the button sizes.
 */
#include "editor/QCommonButtonForm.h"

#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include <QResizeEvent>

void Ui::QCommonButtonForm::setupUi(QWidget* form)
{
    form->setObjectName("QCommonButtonForm");
    form->resize(400, 300);
    form->setWindowTitle("Form");
    m_btnApplyToAll = new QBQBaseButton(form);
    m_btnApplyToAll->setObjectName("m_btnApplyToAll");
    m_btnApplyToAll->setGeometry(130, 140, 91, 23);
    m_btnApplyToAll->setText("Apply to all");
    m_btnReset = new QBQBaseButton(form);
    m_btnReset->setObjectName("m_btnReset");
    m_btnReset->setGeometry(130, 100, 91, 23);
    m_btnReset->setText("Reset");
}

QCommonButtonForm::QCommonButtonForm(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.m_btnReset->setText(tr("Reset"));
    ui.m_btnReset->setToolTip(tr("Reset"));
    ui.m_btnApplyToAll->setText(tr("Apply to all"));
    ui.m_btnApplyToAll->setToolTip(tr("Apply to all"));
    QVEInitCtrlStyle::SetBQButton(ui.m_btnReset, 110, 22);
    QVEInitCtrlStyle::SetBQButton(ui.m_btnApplyToAll, 110, 22);
    // Signal connected to signal: a click is passed on as emitReset with no slot in between.
    connect(ui.m_btnReset, &QBQBaseButton::clicked, this, &QCommonButtonForm::emitReset);
    connect(ui.m_btnApplyToAll, &QBQBaseButton::clicked, this, &QCommonButtonForm::emitApplyToAll);
    placeButtons();
}

void QCommonButtonForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

// The two buttons centred as one block, 9 pixels apart.
void QCommonButtonForm::placeButtons()
{
    const int w = width();
    const int h = height();
    QBQBaseButton* reset = ui.m_btnReset;
    QBQBaseButton* apply = ui.m_btnApplyToAll;
    // With h = 300 and both buttons 22 high, reset goes to y = (300 - 22 - 22 - 10) / 2 = 123. Its
    // bottom() is 144, the last row inside it, so apply starts at 154 and rows 145 to 153 stay
    // free.
    reset->move((w - reset->width()) / 2, (h - reset->height() - apply->height() - 10) / 2);
    apply->move((w - apply->width()) / 2, reset->geometry().bottom() + 10);
}
