#pragma once

#include <QObject>

class QWidget;

// Close animations of skinned windows; each starts and returns at once,
// and the window closes when the animation ends.
class QDialogColseAnimation : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 400;
    static constexpr int kFoldMs = 150;

    // Folds the window to a line at its middle over 150 ms.
    static void startCloseGeometryAnimation(QWidget& widget);
    // Fades the window out over 400 ms.
    static void ColseTransparentAnimation(QWidget& widget);
};
