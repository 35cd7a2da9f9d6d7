#pragma once

#include <QColor>

class QPainter;
class QWidget;

// Whether the desktop composes translucent windows. On X11 a compositing
// manager owns the _NET_WM_CM_S<screen> selection; without one, translucent
// pixels of a window show black. Other platforms always compose.
bool isCompositingManagerRunning();

// For a frameless translucent window painted where nothing composes:
// fills it with colour first, so its shadow border blends to an opaque edge
// instead of showing black. Does nothing for other widgets.
void fillOpaqueWithoutCompositing(QPainter& painter, const QWidget* window, QColor colour);
