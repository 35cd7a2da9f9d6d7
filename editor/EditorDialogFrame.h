#pragma once

#include <QList>

class QBQBaseButton;
class QWidget;
class QBaseDrawWidget;

// The frame both small editor dialogs share: the "bg_3" panel and the
// close, minimise and maximise buttons at the top left.
namespace EditorDialogFrame {

constexpr int kTitleHeight = 36;

void applyBackground(QBaseDrawWidget* frame, QWidget* host, int width, int height);
// Close, minimise, maximise, in this order.
QList<QBQBaseButton*> makeTitleButtons(QWidget* host);
// From x 13 at y 13, 9 pixels between neighbours.
void placeTitleButtons(const QList<QBQBaseButton*>& buttons);

} // namespace EditorDialogFrame
