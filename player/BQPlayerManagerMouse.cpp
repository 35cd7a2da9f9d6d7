// Crop frame and watermark dragging: the mouse slots of BQPlayerManager.
#include "player/BQPlayerManager.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "core/BQPlayerClass.h"
#include "player/QMediaElementWindow.h"

namespace {

// Smallest side of a watermark box as a fraction of the element: 0.02 of 1000 pixels is 20.
// resizeAxis and keepShape both hold to it, so a box cannot be dragged down to nothing.
constexpr double kMinWatermark = 0.02;

// Both hit tests, the drags and the cursors share these zone numbers: 1 top left, 2 bottom left, 3
// left side, 4 top right, 5 bottom right, 6 right side, 7 top, 8 bottom, 9 the inside (move), 0
// nothing.
Qt::CursorShape zoneCursor(int zone)
{
    switch (zone) {
    case 1:
    case 5:
        return Qt::SizeFDiagCursor;
    case 2:
    case 4:
        return Qt::SizeBDiagCursor;
    case 3:
    case 6:
        return Qt::SizeHorCursor;
    case 7:
    case 8:
        return Qt::SizeVerCursor;
    case 9:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// This test and the next three turn a zone into the edges it moves. A corner passes two of them (1
// is left and top), a side passes one, and 9 passes none.
bool leftZone(int z)
{
    return z == 1 || z == 2 || z == 3;
}
bool rightZone(int z)
{
    return z == 4 || z == 5 || z == 6;
}
bool topZone(int z)
{
    return z == 1 || z == 4 || z == 7;
}
bool bottomZone(int z)
{
    return z == 2 || z == 5 || z == 8;
}

// Halves go away from zero: 2.5 becomes 3, -2.5 becomes -3. Press points, drag points and hit
// tests all pass through here, so drag offsets are whole pixels.
QPoint rounded(const QPointF& p)
{
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

bool hasSize(const QRect& element)
{
    return element.width() > 0 && element.height() > 0;
}

// One axis of a watermark resize: the position and size after a drag of d
// (a fraction of the element) and the scale that follows the size.
void resizeAxis(bool nearEdge, bool farEdge, double p0, double s0, int scale0, double d, double& pos, double& size,
                int32_t& scale)
{
    // Near edge (left or top): the far edge p0 + s0 stays fixed. With p0 0.2, s0 0.4, d 0.1 and
    // scale 100, n is 0.3, the size 0.3 and the scale 75. s0 must not be 0; watermarkDown refuses
    // such a box. With neither flag set, the outputs keep their values.
    if (nearEdge) {
        const double n = std::clamp(p0 + d, 0.0, std::max(0.0, p0 + s0 - kMinWatermark));
        pos = n;
        size = p0 + s0 - n;
        scale = int32_t((1.0 - (n - p0) / s0) * scale0 + 0.5);
    } else if (farEdge) {
        // Far edge: the position stays and the size stops at the frame. With p0 0.7, s0 0.2 and d
        // 0.2, the size is cut from 0.4 to 0.3, and a scale of 100 becomes 150.
        const double s = std::max(kMinWatermark, std::min(s0 + d, 1.0 - p0));
        size = s;
        scale = int32_t(((s - s0) / s0 + 1.0) * scale0 + 0.5);
    }
}

} // namespace

// The box is given in fractions of the element and tested in whole pixels. An edge catches the
// mouse up to 4 pixels away: on an element 640 wide at 0, x 0.25 puts the left edge at 160, hit
// from 156 to 164.
int BQPlayerManager::hitZone(double x, double y, double w, double h, const QRect& element, const QPointF& mouse)
{
    if (w <= 0.0001 || h <= 0.0001 || !hasSize(element))
        return 0;
    const int ew = element.width();
    const int eh = element.height();
    const int left = int(x * ew + element.left());
    const int top = int(y * eh + element.top());
    const int right = int(w * ew + left);
    const int bottom = int(h * eh + top);
    const QPoint m = rounded(mouse);
    auto near = [](int a, int b) { return std::abs(a - b) < 5; };
    auto vertical = [&](int corner1, int corner2, int edge) {
        if (near(m.y(), top))
            return corner1;
        if (near(m.y(), bottom))
            return corner2;
        if (m.y() > top && m.y() < bottom)
            return edge;
        return 0;
    };
    // Left is asked before right, and top before bottom, so on a box smaller than the reach of its
    // edges the left or top one wins.
    if (near(m.x(), left))
        return vertical(1, 2, 3);
    if (near(m.x(), right))
        return vertical(4, 5, 6);
    if (m.x() > left && m.x() < right)
        return vertical(7, 8, 9);
    return 0;
}

int BQPlayerManager::watermarkHitZone(double x, double y, double w, double h, const QRect& element,
                                      const QPointF& mouse)
{
    if (w <= 0.0001 || h <= 0.0001 || !hasSize(element))
        return 0;
    // The box as the preview panel places it, and its 6-pixel handle squares.
    const int left = int(x * element.width() + element.left());
    const int top = int(y * element.height() + element.top());
    const int W = int(element.width() * w + 0.5) - 1;
    const int H = int(element.height() * h + 0.5) - 1;
    const QPoint m = rounded(mouse);
    if (m.x() < left - 1 || m.x() > left + W + 1 || m.y() < top - 1 || m.y() > top + H + 1)
        return 0;
    // On an element 400 wide at 0, x 0.25 and w 0.25 give left 100 and W 99, so the handle columns
    // start at 100, 147 and 194.
    const int xs[3] = {left, left + (W - 5) / 2, left + W - 5};
    const int ys[3] = {top, top + (H - 5) / 2, top + H - 5};
    // Zones by column (left, middle, right) and row (top, middle, bottom).
    static const int zones[3][3] = {{1, 3, 2}, {7, 0, 8}, {4, 6, 5}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            // The centre has no handle; a mouse there falls through to 9, the move zone.
            if (!zones[c][r])
                continue;
            // The tested square reaches one pixel beyond the handle on every side. Where squares
            // overlap on a small box, the left column wins.
            const QRect square(xs[c] - 1, ys[r] - 1, 8, 8);
            if (square.contains(m))
                return zones[c][r];
        }
    return 9;
}

// A text keeps its shape: one factor for both sides, taken from the side
// dragged (a corner: the larger change), bounded by the frame and the
// smallest box; the sides away from the handle stay where they were.
static void keepShape(int handle, double px, double py, double pw, double ph, double scaleX0, double scaleY0,
                      double& posX, double& posY, double& boxW, double& boxH, int32_t& scaleX, int32_t& scaleY)
{
    const bool horizontal = leftZone(handle) || rightZone(handle);
    const bool vertical = topZone(handle) || bottomZone(handle);
    const double fx = boxW / pw;
    const double fy = boxH / ph;
    // A press size of 0.4 by 0.2 dragged to 0.6 by 0.25 gives fx 1.5 and fy 1.25; a corner takes
    // 1.5 and ends at 0.6 by 0.3. For a side only its own axis counts, since resizeAxis left the
    // other alone.
    double f = horizontal && vertical ? std::max(fx, fy) : horizontal ? fx : fy;
    const double right = px + pw;
    const double bottom = py + ph;
    // Each axis can grow only from its fixed edge to the frame, and the tighter limit rules both
    // sides. The minimum comes after it and has the last word.
    f = std::min({f, (leftZone(handle) ? right : 1.0 - px) / pw, (topZone(handle) ? bottom : 1.0 - py) / ph});
    f = std::max({f, kMinWatermark / pw, kMinWatermark / ph});
    boxW = pw * f;
    boxH = ph * f;
    // The position is taken from the fixed edge once f is final; set earlier, that edge would
    // drift whenever a limit cuts the factor.
    posX = leftZone(handle) ? right - boxW : px;
    posY = topZone(handle) ? bottom - boxH : py;
    scaleX = int32_t(scaleX0 * f + 0.5);
    scaleY = int32_t(scaleY0 * f + 0.5);
}

// sender() is the object whose signal runs the current slot, so the cursor goes to the widget the
// mouse event came from. Without such a sender, or if it is no widget, nothing changes.
void BQPlayerManager::setSenderCursor(int shape)
{
    if (QWidget* w = qobject_cast<QWidget*>(sender()))
        w->setCursor(Qt::CursorShape(shape));
}

// A press that hits no zone changes nothing. A hit stores the handle, the point and the rectangle
// as it was, and mouseMoveEvent works out each new frame from those.
void BQPlayerManager::mousePressEvent(QMouseEvent* event)
{
    if (!m_originalWindow || !event)
        return;
    const QRect el = m_originalWindow->getVideoElementRect();
    const VENormRect& r = panScanActive(m_cropSettings) ? m_cropSettings.panScanRect : m_cropSettings.cropRect;
    const int zone = hitZone(r.x, r.y, r.width, r.height, el, event->localPos());
    if (!zone)
        return;
    m_cropHandle = zone;
    setSenderCursor(zoneCursor(zone));
    m_pressPoint = rounded(event->localPos());
    m_press.x = r.x;
    m_press.y = r.y;
    m_press.w = r.width;
    m_press.h = r.height;
}

void BQPlayerManager::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_originalWindow || !event)
        return;
    // The arrow is the fallback for the returns below; a hit or a running drag replaces it.
    setSenderCursor(Qt::ArrowCursor);
    const QRect el = m_originalWindow->getVideoElementRect();
    // Before its first fit the element has no size: nothing to divide by.
    if (!hasSize(el))
        return;
    VECropSettings& s = m_cropSettings;
    const bool pan = panScanActive(s);
    if (!m_cropHandle) {
        const VENormRect& r = pan ? s.panScanRect : s.cropRect;
        const int zone = hitZone(r.x, r.y, r.width, r.height, el, event->localPos());
        if (zone)
            setSenderCursor(zoneCursor(zone));
        return;
    }
    if (!hasHandle())
        return;
    const double ew = el.width();
    const double eh = el.height();
    const double x0 = m_press.x, y0 = m_press.y, w0 = m_press.w, h0 = m_press.h;
    VENormRect& c = s.cropRect;
    // Starting again from the press rectangle on each move keeps clamping and rounding from piling
    // up: a drag past the frame and back ends where it began. c is a reference, so the settings
    // change with it.
    c = VENormRect{x0, y0, w0, h0};
    const QPoint m = rounded(event->localPos());
    // nx and ny are where the top left corner would be had the whole box moved. A move of 64
    // pixels on an element 640 wide adds 0.1.
    double nx = x0 + (m.x() - m_pressPoint.x()) / ew;
    double ny = y0 + (m.y() - m_pressPoint.y()) / eh;

    double minW = 20;
    double minH = 20;
    // For pan and scan one minimum follows the shape of the element. On 640 by 360, rotation 0
    // gives minW 35 and minH 20, rotation 90 gives minW 20 and minH 11.
    if (pan) {
        if (s.rotation % 180 == 0)
            minW = int(ew * 20 / eh);
        else
            minH = int(eh * 20 / ew);
    }
    const int z = m_cropHandle;
    if (leftZone(z)) {
        // The left edge stops at 0 and at 0.02 short of the right edge. On a small element the
        // pixel minimum rules: 0.02 of 500 is 10 pixels, so the width goes up to 20 and x is set
        // back from the fixed right edge.
        nx = std::clamp(nx, 0.0, std::max(0.0, x0 + w0 - 0.02));
        c.width = x0 + w0 - nx;
        c.x = nx;
        if (c.width * ew <= minW) {
            c.width = minW / ew;
            c.x = x0 + w0 - c.width;
        }
    }
    if (topZone(z)) {
        ny = std::clamp(ny, 0.0, std::max(0.0, y0 + h0 - 0.02));
        c.height = y0 + h0 - ny;
        c.y = ny;
        if (c.height * eh <= minH) {
            c.height = minH / eh;
            c.y = y0 + h0 - c.height;
        }
    }
    if (rightZone(z)) {
        // nx + w0 is the dragged right edge. With x0 0.2, w0 0.5 and a drag of 0.4 it would be
        // 1.1, so nx becomes 0.5 and the width 0.8, ending at the frame. The lower bound leaves a
        // width of 0.02.
        nx = nx + w0 <= 1.0 ? std::max(nx, x0 - w0 + 0.02) : 1.0 - w0;
        c.width = nx + w0 - x0;
        if (c.width * ew <= minW)
            c.width = minW / ew;
    }
    if (bottomZone(z)) {
        ny = ny + h0 <= 1.0 ? std::max(ny, y0 - h0 + 0.02) : 1.0 - h0;
        c.height = ny + h0 - y0;
        if (c.height * eh <= minH)
            c.height = minH / eh;
    }
    if (z == 9) {
        // std::max keeps the upper limit from falling below 0, since std::clamp needs its limits
        // in order.
        c.x = std::clamp(nx, 0.0, std::max(0.0, 1.0 - w0));
        c.y = std::clamp(ny, 0.0, std::max(0.0, 1.0 - h0));
    }
    setSenderCursor(zoneCursor(z));

    // This reshapes cropRect in place, and c refers to it, so it has to run before c is copied to
    // panScanRect.
    if (s.padEnabled && s.cropMode == 1 && (s.aspectMode == 0 || s.aspectMode == 1))
        MoveCropPanScan();
    s.panScanRect = c;

    if (s.aspectMode == 1 || (s.aspectMode == 0 && !s.padEnabled)) {
        const QSize v = videoSize();
        auto pixels = [](double fraction, int whole) {
            // The fraction becomes fixed point with 16 fractional bits. Adding 65536 adds one
            // pixel, and clearing the low bit then takes an odd size up to the next even one: half
            // of 1366 is 683, giving 684, while half of 1280 stays 640. A full fraction returns
            // the whole size, odd or not.
            const int64_t f = int64_t(std::clamp(fraction, 0.0, 1.0) * 65536 + 0.5);
            if (f == 65536)
                return whole;
            const int size = int(((f * whole + 65536) >> 16) & ~int64_t(1));
            return size < whole ? size : whole;
        };
        const int pw = pixels(c.width, v.width());
        const int ph = pixels(c.height, v.height());
        s.cropMode = 0;
        switch (s.aspectMode) {
        case 1:
            s.aspectWidth = std::max(2, pw);
            s.aspectHeight = std::max(2, ph);
            break;
        case 2:
            s.aspectWidth = m_outputWidth;
            s.aspectHeight = m_outputHeight;
            break;
        case 3:
            s.aspectWidth = 16;
            s.aspectHeight = 9;
            break;
        case 4:
            s.aspectWidth = 4;
            s.aspectHeight = 3;
            break;
        default:
            s.aspectWidth = 0;
            s.aspectHeight = 0;
            break;
        }
    }
    emit emitCropAreaChange(s);
    cropSettings(s);
}

void BQPlayerManager::mouseReleaseEvent(QMouseEvent*)
{
    // The last move already stored the rectangle, so dropping the handle is enough to end the
    // drag.
    m_cropHandle = 0;
}

// Gives the dragged crop the ratio it had at the press, anchored at the edges that did not move. A
// move (9) keeps its size and needs none of this; a press size of 0 has no ratio to keep.
void BQPlayerManager::MoveCropPanScan()
{
    const int z = m_cropHandle;
    const double w0 = m_press.w, h0 = m_press.h;
    if (z == 0 || z == 9 || w0 <= 0 || h0 <= 0)
        return;
    VENormRect& c = m_cropSettings.cropRect;
    double x = c.x, y = c.y, w = c.width, h = c.height;
    const bool fixRight = leftZone(z);
    const bool fixBottom = z == 1 || z == 4 || z == 7;
    const double R = x + w;
    const double B = y + h;
    if (z == 1 || z == 2 || z == 4 || z == 5) {
        // A corner lengthens the side that is too short. Press 0.4 by 0.2, dragged to 0.6 by 0.25:
        // 0.6 * 0.2 is more than 0.25 * 0.4, so h becomes 0.3.
        if (w * h0 > h * w0)
            h = w * h0 / w0;
        else
            w = h * w0 / h0;
    } else if (z == 3 || z == 6) {
        h = w * h0 / w0;
    } else {
        w = h * w0 / h0;
    }
    auto place = [&] {
        if (fixRight)
            x = R - w;
        if (fixBottom)
            y = B - h;
    };
    place();
    // Cut at the frame the side that crosses it; the other follows the ratio.
    for (int pass = 0; pass < 2; ++pass) {
        // With the right edge fixed at 0.6 and w 0.8, x would be -0.2; w is cut to 0.6, x returns
        // to 0 and h shrinks in step.
        if (fixRight ? x < 0 : x + w > 1) {
            w = fixRight ? R : 1 - x;
            h = w * h0 / w0;
            place();
        }
        if (fixBottom ? y < 0 : y + h > 1) {
            h = fixBottom ? B : 1 - y;
            w = h * w0 / h0;
            place();
        }
    }
    c = VENormRect{x, y, w, h};
}

// Tries to grab one layer, text or image. False means the layer is not hit or cannot be dragged,
// and the press handler then offers the event to the other one.
bool BQPlayerManager::watermarkDown(QMouseEvent* event, bool text)
{
    if (!event || !m_previewWindow || !hasHandle() || m_currentWatermarkIndex < 0)
        return false;
    VEWatermarkTextSettings& tx = m_currentWatermark.text;
    VEWatermarkImageSettings& im = m_currentWatermark.image;
    if (!(text ? tx.border : im.border))
        return false;
    const double w = text ? m_player->GetWatermarkTextWidth_Player() : m_player->GetWatermarkImageWidth_Player();
    const double h = text ? m_player->GetWatermarkTextHeight_Player() : m_player->GetWatermarkImageHeight_Player();
    if (w <= 0.0001 || h <= 0.0001)
        return false;
    const double px = text ? tx.posX : im.posX;
    const double py = text ? tx.posY : im.posY;
    const int zone = watermarkHitZone(px, py, w, h, m_previewWindow->getVideoElementRect(), event->localPos());
    if (!zone)
        return false;
    (text ? m_textDragHandle : m_imageDragHandle) = zone;
    setSenderCursor(zoneCursor(zone));
    // The layer grabbed last is asked first from now on. That also keeps a drag with its layer,
    // whose move returns true before the other is tried.
    tx.topmost = text ? 1 : 0;
    m_pressPoint = rounded(event->localPos());
    m_press = PressGeometry{px, py, w, h, double(text ? tx.scaleX : im.scaleX), double(text ? tx.scaleY : im.scaleY)};
    return true;
}

bool BQPlayerManager::WatermarkTextDown(QMouseEvent* event)
{
    return watermarkDown(event, true);
}

bool BQPlayerManager::WatermarkImageDown(QMouseEvent* event)
{
    return watermarkDown(event, false);
}

bool BQPlayerManager::watermarkMove(QMouseEvent* event, bool text)
{
    if (!event || !m_previewWindow || !hasHandle() || m_currentWatermarkIndex < 0)
        return false;
    VEWatermarkTextSettings& tx = m_currentWatermark.text;
    VEWatermarkImageSettings& im = m_currentWatermark.image;
    if (!(text ? tx.border : im.border))
        return false;
    const QRect el = m_previewWindow->getVideoElementRect();
    if (!hasSize(el))
        return false;
    const int handle = text ? m_textDragHandle : m_imageDragHandle;
    if (!handle) {
        // A missed layer leaves the arrow, and the second layer tried can still set its own
        // cursor. After a hit the other layer is not asked, so it cannot reset the cursor.
        setSenderCursor(Qt::ArrowCursor);
        const double w = text ? m_player->GetWatermarkTextWidth_Player() : m_player->GetWatermarkImageWidth_Player();
        const double h = text ? m_player->GetWatermarkTextHeight_Player() : m_player->GetWatermarkImageHeight_Player();
        if (w <= 0.0001 || h <= 0.0001)
            return false;
        const int zone =
            watermarkHitZone(text ? tx.posX : im.posX, text ? tx.posY : im.posY, w, h, el, event->localPos());
        if (zone)
            setSenderCursor(zoneCursor(zone));
        return zone != 0;
    }
    const QPoint m = rounded(event->localPos());
    const double dx = (m.x() - m_pressPoint.x()) / double(el.width());
    const double dy = (m.y() - m_pressPoint.y()) / double(el.height());
    const PressGeometry& p = m_press;
    // These references point into m_currentWatermark, so the current layer changes as soon as they
    // are written.
    double& posX = text ? tx.posX : im.posX;
    double& posY = text ? tx.posY : im.posY;
    double& boxW = text ? tx.boxWidth : im.boxWidth;
    double& boxH = text ? tx.boxHeight : im.boxHeight;
    int32_t& scaleX = text ? tx.scaleX : im.scaleX;
    int32_t& scaleY = text ? tx.scaleY : im.scaleY;
    if (handle == 9) {
        // A box 0.3 wide stops at position 0.7; one as wide as the frame stays at 0.
        posX = std::clamp(p.x + dx, 0.0, std::max(0.0, 1.0 - p.w));
        posY = std::clamp(p.y + dy, 0.0, std::max(0.0, 1.0 - p.h));
    } else {
        // A side handle changes one axis, a corner both. keepShape has to follow, since it reads
        // the sizes set here.
        resizeAxis(leftZone(handle), rightZone(handle), p.x, p.w, int(p.scaleX), dx, posX, boxW, scaleX);
        resizeAxis(topZone(handle), bottomZone(handle), p.y, p.h, int(p.scaleY), dy, posY, boxH, scaleY);
        // Shift frees the sides of a text from each other.
        if (text && !(event->modifiers() & Qt::ShiftModifier))
            keepShape(handle, p.x, p.y, p.w, p.h, p.scaleX, p.scaleY, posX, posY, boxW, boxH, scaleX, scaleY);
    }
    setSenderCursor(zoneCursor(handle));
    setWatermarkSettingsNotSource(m_currentWatermark, m_currentWatermarkIndex);
    emit emitWatermarkRectChange(m_currentWatermark, m_currentWatermarkIndex);
    return true;
}

bool BQPlayerManager::WatermarkTextMove(QMouseEvent* event)
{
    return watermarkMove(event, true);
}

bool BQPlayerManager::WatermarkImageMove(QMouseEvent* event)
{
    return watermarkMove(event, false);
}

void BQPlayerManager::WatermarkTextUp()
{
    m_textDragHandle = 0;
}

void BQPlayerManager::WatermarkImageUp()
{
    m_imageDragHandle = 0;
}

void BQPlayerManager::mouseWatermarkPressEvent(QMouseEvent* event)
{
    if (m_currentWatermark.text.topmost) {
        if (!WatermarkTextDown(event))
            WatermarkImageDown(event);
    } else if (!WatermarkImageDown(event)) {
        WatermarkTextDown(event);
    }
}

void BQPlayerManager::mouseWatermarkMoveEvent(QMouseEvent* event)
{
    // The size getters take no slot number, so the player is told the slot before watermarkMove
    // calls them. m_lastWatermarkSlot spares the call while the slot stays the same.
    if (hasHandle() && m_currentWatermarkIndex >= 0 && m_currentWatermarkIndex != m_lastWatermarkSlot) {
        m_player->SetWatermarkIndex_Player(m_currentWatermarkIndex);
        m_lastWatermarkSlot = m_currentWatermarkIndex;
    }
    if (m_currentWatermark.text.topmost) {
        if (!WatermarkTextMove(event))
            WatermarkImageMove(event);
    } else if (!WatermarkImageMove(event)) {
        WatermarkTextMove(event);
    }
}

void BQPlayerManager::mouseWatermarkReleaseEvent(QMouseEvent*)
{
    // A copy: the current layer itself is refused as its own replacement.
    const VEWatermarkSettings layer = m_currentWatermark;
    setCurrentWatermarkSettingsNotSource(layer, m_currentWatermarkIndex, true);
    m_textDragHandle = 0;
    m_imageDragHandle = 0;
}
