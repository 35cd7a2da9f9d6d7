#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Painting helpers shared by the skin tables, in the application's dark palette.
class SkinPaint
{
public:
    // The palette of the dark skin.
    static QColor frameBorder() { return QColor(24, 23, 30); }
    static QColor titleBar() { return QColor(36, 35, 44); }
    static QColor body() { return QColor(50, 49, 61); }
    static QColor buttonBar() { return QColor(42, 41, 52); }
    static QColor separator() { return QColor(62, 61, 76); }
    static QColor text() { return QColor(214, 214, 214); }
    static QColor disabledText() { return QColor(105, 104, 119); }
    static QColor accent() { return QColor(86, 85, 115); }

    struct ButtonColours
    {
        QColor top, bottom, border;
    };
    // Colours of a push-button frame for a state index 0..3.
    static ButtonColours buttonColours(int state);

    // A rounded push-button face filling the frame.
    static void buttonFace(QPainter& painter, const QRectF& frame, int state, qreal radius = 4.0);

    // A window panel: soft shadow in the transparent margin, a rounded
    // frame, a title strip and an optional button bar at the bottom.
    static void panel(QPainter& painter, const QRectF& frame, int margin, int titleHeight, int bottomHeight,
                      qreal radius = 6.0);

    // Glyphs, drawn inside the given rectangle.
    static void cross(QPainter& painter, const QRectF& box, const QColor& colour, qreal width);
    static void tick(QPainter& painter, const QRectF& box, const QColor& colour, qreal width);
    static void roundBadge(QPainter& painter, const QRectF& box, const QColor& fill);
    static void warningTriangle(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& mark);
};
