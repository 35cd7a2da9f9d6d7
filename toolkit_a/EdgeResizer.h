#pragma once

#include <QtGlobal>

class QPoint;
class QWidget;

// Resizing of toolkit A's frameless skinned windows by their edges: which
// edge or corner a hover is over (zones 1 to 8 clockwise from the left edge,
// 0 for none) and where the grabbed edges go as the pointer drags them.
class EdgeResizer
{
public:
    // How far inside the window the bands reach: the side edges; the top and
    // bottom edges and the corners; and the gap the side edges leave above
    // the bottom corners.
    struct Bands
    {
        int side;
        int corner;
        int sideBottom;
    };

    EdgeResizer(QWidget* window, Bands bands);

    int zone() const { return m_nZone; }
    // No zone, arrow cursor.
    void clear();
    // From a hover: the zone, the window's cursor and the grab distances.
    void hitTest(const QPoint& global, bool horizontal);
    // From a drag in a zone: moves the grabbed edges so that the grab
    // distances stay, within the minimum size and the screen.
    void resizeTo(const QPoint& global);

    // The resize limits and the maximised size.
    static int desktopWidth();
    static int availableHeight();

private:
    QWidget* m_window;
    Bands m_bands;
    // Only every second drag move is applied, the count is never reset.
    quint64 m_nResizeMoves = 1;
    int m_nEdgeX = 0;
    int m_nEdgeY = 0;
    int m_nZone = 0;
};
