#pragma once

#include <QList>

class QBQBaseButton;
class QWidget;
class QBaseDrawWidget;
class QBQDialog;

// The frame both small editor dialogs share: the "bg_3" panel and the
// close, minimise and maximise buttons at the top left.
namespace EditorDialogFrame {

constexpr int kTitleHeight = 36;

struct TitleButtons
{
    QBQBaseButton* close = nullptr;
    QBQBaseButton* min = nullptr;
    QBQBaseButton* max = nullptr;
};

// The opening both dialogs share: frameless, the editor's font and text
// colour, the panel at width x height, the title strip to drag by, and the
// title buttons (minimise and maximise greyed: a dialog does neither).
TitleButtons setUp(QBQDialog* dialog, int width, int height);

void applyBackground(QBaseDrawWidget* frame, QWidget* host, int width, int height);
// Close, minimise, maximise, in this order.
QList<QBQBaseButton*> makeTitleButtons(QWidget* host);
// From x 13 at y 13, 9 pixels between neighbours.
void placeTitleButtons(const QList<QBQBaseButton*>& buttons);

} // namespace EditorDialogFrame
