#pragma once

#include <QObject>

// The wiring both player dialogs make to their player: a template, since the
// two dialogs hold different player and bar classes with the same signals.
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

} // namespace PlayerDlgFrame
