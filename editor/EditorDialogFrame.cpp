#include "editor/EditorDialogFrame.h"

#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/frame/QBaseDrawWidget.h"

#include <QWidget>

void EditorDialogFrame::applyBackground(QBaseDrawWidget* frame, QWidget* host, int width, int height)
{
    frame->setBackgroundImage(QVEInitCtrlStyle::skinPath("bg_3.png"), true);
    // The title strip and the rounded corners stay whole; the rest stretches.
    frame->setGridViewInfo(rectSize{20, kTitleHeight + 4}, rectSize{20, kTitleHeight + 4}, rectSize{20, 20},
                           rectSize{20, 20});
    host->setMinimumSize(0, 0);
    host->resize(width, height);
}

QList<QBQBaseButton*> EditorDialogFrame::makeTitleButtons(QWidget* host)
{
    QList<QBQBaseButton*> buttons;
    for (const char* name : {"btn_close_c.png", "btn_min.png", "btn_max.png"}) {
        auto* button = new QBQBaseButton(host);
        button->setButtonImage(QVEInitCtrlStyle::skinPath(name), false);
        button->setFocusPolicy(Qt::NoFocus);
        buttons.append(button);
    }
    return buttons;
}

void EditorDialogFrame::placeTitleButtons(const QList<QBQBaseButton*>& buttons)
{
    int x = 13;
    for (QBQBaseButton* button : buttons) {
        button->move(x, 13);
        x += button->width() + 9;
    }
}
