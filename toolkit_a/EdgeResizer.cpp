/*
 * Turns pointer positions into edge resizing for a frameless window. A hover goes through
 * hitTest(), which stores the zone and the pointer's distance from the edges it would grab; drags
 * then go through resizeTo(), which relies on those stored values. The zone therefore has to be
 * set before a drag starts, and with zone 0 a drag leaves the geometry as it is. All positions are
 * global and are compared with the window's geometry().
 */
#include "toolkit_a/EdgeResizer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Indexed by zone, so the order has to follow the zone numbers; opposite zones share a cursor.
const Qt::CursorShape kZoneCursors[9] = {Qt::ArrowCursor,     Qt::SizeHorCursor,   Qt::SizeFDiagCursor,
                                         Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                         Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor};

} // namespace

EdgeResizer::EdgeResizer(QWidget* window, Bands bands)
    : m_window(window)
    , m_bands(bands)
{
}

int EdgeResizer::desktopWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the limit is 0, and resizeTo() then accepts no new width, since none is
    // both above the minimum and below -4.
    return screen ? screen->virtualSize().width() : 0;
}

int EdgeResizer::availableHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 0;
}

void EdgeResizer::clear()
{
    m_window->setCursor(Qt::ArrowCursor);
    m_nZone = 0;
}

void EdgeResizer::hitTest(const QPoint& global, bool horizontal)
{
    const QRect g = m_window->geometry();
    const int L = g.left(), T = g.top(), R = g.right(), B = g.bottom();
    const int x = global.x(), y = global.y();
    const int s = m_bands.side, k = m_bands.corner;
    const bool H = horizontal;
    const bool sideLeft = L <= x && x <= L + s;
    const bool sideRight = R - s <= x && x <= R;
    const bool sideY = T + k < y && y < B - m_bands.sideBottom;
    const bool nearLeft = L <= x && x <= L + k;
    const bool nearRight = R - k <= x && x <= R;
    const bool nearTop = T <= y && y <= T + k;
    const bool nearBottom = B - k <= y && y <= B;
    const bool midX = L + k < x && x < R - k;

    // The first match wins. If sideBottom is smaller than corner, the side band reaches into the
    // bottom corner and takes precedence there. Without horizontal only zones 3 and 7 can match,
    // and the corners give 0.
    int zone = 0;
    if (sideLeft && sideY && H) {
        zone = 1;
        // Only the distances the zone needs are updated; an older value on the other axis does no
        // harm, as resizeTo() doesn't read it for this zone.
        m_nEdgeX = x - L;
    } else if (nearLeft && nearTop && H) {
        zone = 2;
        m_nEdgeX = x - L;
        m_nEdgeY = y - T;
    } else if (midX && nearTop) {
        zone = 3;
        m_nEdgeY = y - T;
    } else if (nearRight && nearTop && H) {
        zone = 4;
        m_nEdgeX = R - x;
        m_nEdgeY = y - T;
    } else if (sideRight && sideY && H) {
        zone = 5;
        m_nEdgeX = R - x;
    } else if (nearRight && nearBottom && H) {
        zone = 6;
        m_nEdgeX = R - x;
        m_nEdgeY = B - y;
    } else if (midX && nearBottom) {
        zone = 7;
        m_nEdgeY = B - y;
    } else if (nearLeft && nearBottom && H) {
        zone = 8;
        m_nEdgeX = x - L;
        m_nEdgeY = B - y;
    }
    m_nZone = zone;
    m_window->setCursor(kZoneCursors[zone]);
}

void EdgeResizer::resizeTo(const QPoint& global)
{
    // The count starts at 1, so the first move is dropped and the second applied.
    const quint64 before = m_nResizeMoves++;
    if (before % 2 == 1)
        return;
    QRect g = m_window->geometry();
    const int x = global.x(), y = global.y();
    const int SW = desktopWidth();
    const int AH = availableHeight();
    const int minW = m_window->minimumWidth();
    const int minH = m_window->minimumHeight();
    const int zone = m_nZone;
    // Each edge is held to its own limit, so a corner may stop on one axis only.
    if (zone == 1 || zone == 2 || zone == 8) {
        // A left edge at 100 grabbed at 103 gives a distance of 3; with the pointer at 90 the edge
        // goes to 87. A position outside the limits is ignored, not clamped, so the edge stays
        // where it was.
        const int left = x - m_nEdgeX;
        if (g.right() - left > minW && g.right() - left < SW - 4)
            g.setLeft(left);
    }
    if (zone == 4 || zone == 5 || zone == 6) {
        const int right = x + m_nEdgeX;
        if (right - g.left() > minW && right - g.left() < SW - 4)
            g.setRight(right);
    }
    if (zone == 2 || zone == 3 || zone == 4) {
        const int top = y - m_nEdgeY;
        if (g.bottom() - top > minH && g.bottom() - top < AH)
            g.setTop(top);
    }
    if (zone == 6 || zone == 7 || zone == 8) {
        const int bottom = y + m_nEdgeY;
        if (bottom - g.top() > minH && bottom - g.top() < AH)
            g.setBottom(bottom);
    }
    m_window->setGeometry(g);
    m_window->update();
}
