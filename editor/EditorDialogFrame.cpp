/*
 * Builds the common look of the editor's dialogs: background panel, font, colours and title
 * buttons. setUp runs the whole opening and returns the buttons by role, but leaves them unplaced;
 * the dialog positions them later with placeTitleButtons, once their images have given them a
 * width.
 */
#include "editor/EditorDialogFrame.h"

#include "editor/QVEInitCtrlStyle.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/frame/QBQDialog.h"
#include "toolkit_b/frame/QBaseDrawWidget.h"

#include <QWidget>

EditorDialogFrame::TitleButtons EditorDialogFrame::setUp(QBQDialog* dialog, int width, int height)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QVEInitCtrlStyle::SetFont(dialog, 12);
    QVEInitCtrlStyle::SetPalette(dialog, QPalette::WindowText, QVEInitCtrlStyle::textColour());
    applyBackground(dialog, dialog, width, height);
    dialog->setMoveTopHeight(kTitleHeight);

    const QList<QBQBaseButton*> buttons = makeTitleButtons(dialog);
    TitleButtons title;
    // The indexes follow the order of the image names in makeTitleButtons, so the two must change
    // together.
    title.close = buttons.at(0);
    title.min = buttons.at(1);
    title.max = buttons.at(2);
    title.min->setEnabled(false);
    title.max->setEnabled(false);
    return title;
}

void EditorDialogFrame::applyBackground(QBaseDrawWidget* frame, QWidget* host, int width, int height)
{
    frame->setBackgroundImage(QVEInitCtrlStyle::skinPath("bg_3.png"), true);
    // The title strip and the rounded corners stay whole; the rest stretches.
    frame->setGridViewInfo(rectSize{20, kTitleHeight + 4}, rectSize{20, kTitleHeight + 4}, rectSize{20, 20},
                           rectSize{20, 20});
    // A minimum size set earlier would hold resize() above the requested size, so it is cleared
    // first.
    host->setMinimumSize(0, 0);
    host->resize(width, height);
}

QList<QBQBaseButton*> EditorDialogFrame::makeTitleButtons(QWidget* host)
{
    QList<QBQBaseButton*> buttons;
    for (const char* name : {"btn_close_c.png", "btn_min.png", "btn_max.png"}) {
        // The host is the Qt parent and deletes the button; the returned list does not own it.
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
    // The list order is the order from left to right; with buttons 16 wide they land at x 13, 38
    // and 63.
    for (QBQBaseButton* button : buttons) {
        button->move(x, 13);
        x += button->width() + 9;
    }
}
