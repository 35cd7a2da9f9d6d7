#pragma once

#include <QDialog>
#include <QPainter>
#include <QRect>
#include <QWidget>

// What both player dialogs do around their player: the title buttons, the
// full-screen switch, where the player sits and when its overlays (the bar
// and the name strip, windows of their own) follow it. Templates, since the
// two dialogs hold different player classes with the same calls.
namespace PlayerDlgFrame {

// The previous and next buttons of the bar become the dialog's own signals;
// the player's full-screen request toggles the dialog.
template <class Dlg, class Player, class Bar>
void connectPlayer(Dlg* dlg, Player* player, Bar* bar)
{
    QObject::connect(player, &Player::emitFullScreen, dlg, &Dlg::OnFullScreen);
    QObject::connect(bar, &Bar::emitBtnPreVideo, dlg, &Dlg::emitPreFile);
    QObject::connect(bar, &Bar::emitBtnNextVideo, dlg, &Dlg::emitNextFile);
}

// Close at the left of the title, then minimise and maximise.
inline void placeTitleButtons(QWidget* close, QWidget* min, QWidget* max)
{
    close->move(10, 5);
    min->move(close->x() + close->width() + 8, 5);
    max->move(min->x() + min->width() + 8, 5);
}

template <class Player>
void replaceOverlays(Player* player)
{
    player->reseizeBtnLocation();
    player->ResizeVideoWindow();
}

// The player fills the screen in full-screen mode, else the frame's inside.
template <class Player>
void placePlayer(QWidget* dlg, Player* player, bool fullScreen, const QRect& inside)
{
    if (fullScreen)
        player->setGeometry(dlg->rect());
    else
        player->setGeometry(inside);
    replaceOverlays(player);
}

// Switches the dialog in or out of full screen; the close button shows only
// in a normal window.
template <class Player>
void toggleFullScreen(QDialog* dlg, Player* player, bool& fullScreen, QWidget* closeBtn)
{
    fullScreen = !fullScreen;
    if (fullScreen) {
        dlg->showFullScreen();
        player->setFullScreen(true);
        closeBtn->hide();
        player->startShowPlayWgt();
    } else {
        dlg->showNormal();
        player->setFullScreen(false);
        closeBtn->show();
        player->startShowPlayWgt();
        player->ResizeVideoWindow();
    }
}

// The frame image is drawn over black, so no desktop shows through its edges.
inline void fillBlack(QWidget* dlg)
{
    QPainter p(dlg);
    p.fillRect(dlg->rect(), Qt::black);
}

} // namespace PlayerDlgFrame
