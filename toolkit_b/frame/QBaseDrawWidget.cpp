/*
 * Paints and drives the frame of a skinned window through a host widget that forwards its events
 * here. Painting lays down the background, a flat colour or an image cut into nine parts, then the
 * logo, then the title. For the mouse, a hover picks an edge state and records the cursor's
 * distance from that edge, a press freezes both, and moves while pressed resize by that edge or,
 * with no edge chosen, drag the window. Images count as two pixels per logical pixel, so their
 * sizes are halved for layout.
 */
#include "toolkit_b/frame/QBaseDrawWidget.h"

#include "toolkit_b/frame/CompositingCheck.h"

#include "toolkit_b/controls/QBaseImageDraw.h"
#include "toolkit_b/controls/SkinImageCache.h"
#include "toolkit_b/native/BqMacosInterface.h"

#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

class QBaseDrawWidgetPrivate
{
public:
    QImage background;
    bool backgroundSet = false; // a set image that failed to load paints nothing
    QImage logo;
    QColor backgroundColour = QColor(100, 100, 100, 100);
    int moveTopHeight = 40;
    bool pressed = false;
    // Cursor position relative to the window's top-left at the press; it places the window during
    // a drag and tells whether the press fell in the drag strip.
    QPoint pressOffset;
    // Written on maximising and read on restoring, so it means something only while maximised is
    // true.
    QRect restoreGeometry;
    QBaseDrawWidget::CursorAndState cursorState = QBaseDrawWidget::cursorNormal;
    QBaseDrawWidget::enumStretchPolicy policy = QBaseDrawWidget::stretchBoth;
    QBaseDrawWidget::dlgType type = QBaseDrawWidget::dlgDialog;
    int stretchWidth = 4;
    bool maximised = false;
    // Gap between the cursor and the edge it hovers over, kept so that the edge does not jump to
    // the cursor when a resize starts.
    int distanceX = 0;
    int distanceY = 0;
    QWidget* host = nullptr;
    int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    // Order is top-left, top-right, bottom-left, bottom-right, and paintEvent and gridCorner rely
    // on it.
    rectSize corners[4];
    // A width or height of 0 asks for the image's own size, and a left or top of -1 asks for
    // centring; DrawLogo resolves both.
    QRect logoRect;
    QString title;
    // A field of 0 means "use the default", which DrawWgtText works out at each paint.
    QRect titleRect;
    Qt::Alignment titleAlignment = Qt::AlignLeft;
};

namespace {

QRect primaryScreenGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect primaryAvailableGeometry()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

// Mouse tracking makes Qt send move events with no button held; without it the resize cursors
// would not appear on hover. A child panel starts with no stretching.
QBaseDrawWidget::QBaseDrawWidget(QWidget* host, dlgType type)
    : d(new QBaseDrawWidgetPrivate)
{
    d->host = host;
    d->type = type;
    if (type == dlgChildWidget)
        d->policy = stretchNone;
    if (host)
        host->setAttribute(Qt::WA_MouseTracking, true);
}

QBaseDrawWidget::~QBaseDrawWidget()
{
    delete d;
}

// repaint() paints a visible host at once instead of queueing it, so setters that end here must
// not be called from within a paint.
void QBaseDrawWidget::repaintHost()
{
    if (d->host)
        d->host->repaint();
}

// Maximising pushes the transparent margins outside the screen so that the visible body fills it.
// With margins of 10, a screen 1440 wide and 875 available in height, the window goes to (-10,
// -10) with size 1460 by 895.
void QBaseDrawWidget::OnBtnMax()
{
    if (!d->host)
        return;
    if (!d->maximised) {
        d->restoreGeometry = d->host->geometry();
        const QRect screen = primaryScreenGeometry();
        const QRect available = primaryAvailableGeometry();
        d->host->setGeometry(-d->marginLeft, -d->marginTop, screen.width() + d->marginLeft + d->marginRight,
                             available.height() + d->marginTop + d->marginBottom);
    } else {
        d->host->setGeometry(d->restoreGeometry);
    }
    d->maximised = !d->maximised;
    // An edge state left over from hovering would let a press and move resize the maximised
    // window, since mouseMoveEvent skips the hover test in that state.
    setCursorType(cursorNormal);
}

void QBaseDrawWidget::setCursorType(CursorAndState state)
{
    // Indexed by CursorAndState, so a change in the enum's order must be repeated here; values
    // outside 0 to 9 fall back to the arrow.
    static const Qt::CursorShape shapes[10] = {
        Qt::ArrowCursor,  Qt::SplitHCursor,    Qt::SizeFDiagCursor, Qt::SplitVCursor,    Qt::SizeBDiagCursor,
        Qt::SplitHCursor, Qt::SizeFDiagCursor, Qt::SplitVCursor,    Qt::SizeBDiagCursor, Qt::ArrowCursor};
    d->cursorState = state;
    if (!d->host)
        return;
    const int index = int(state);
    d->host->setCursor(index >= 0 && index <= 9 ? shapes[index] : Qt::ArrowCursor);
}

// Finds the edge or corner under the cursor, in global coordinates. The bands start inside the
// transparent margins, where the visible border is: with the window's left at 100, a margin of 10
// and a band of 4, x from 110 to 114 counts as the left edge.
void QBaseDrawWidget::setCursorAndState(QMouseEvent* event)
{
    if (!d->host)
        return;
    const QRect g = d->host->geometry();
    const int gl = g.left(), gt = g.top(), gr = g.right(), gb = g.bottom();
    const int cx = event->globalPos().x(), cy = event->globalPos().y();
    const int b = d->stretchWidth;
    // The policy is a bit mask: stretchBoth is 3, which holds both the horizontal bit 1 and the
    // vertical bit 2.
    const bool horizontal = d->policy & stretchHorizontal;
    const bool vertical = d->policy & stretchVertical;
    const bool inTop = cy >= gt + d->marginTop && cy <= gt + d->marginTop + b;
    const bool nearBottom = cy >= gb - b - d->marginBottom;

    CursorAndState state = cursorNormal;
    if (horizontal && cx >= gl + d->marginLeft && cx <= gl + d->marginLeft + b) {
        // Measured from the window's own edge, margin included, because setFrameGeomtry moves that
        // edge. A cursor at 112 over a window starting at 100 stores 12.
        d->distanceX = cx - gl;
        if (vertical && inTop) {
            state = cursorTopLeft;
            d->distanceY = cy - gt;
        } else if (vertical && nearBottom) {
            state = cursorBottomLeft;
            d->distanceY = gb - cy;
        } else {
            state = cursorLeft;
        }
    } else if (horizontal && cx >= gr - d->marginRight - b && cx <= gr - d->marginRight) {
        d->distanceX = gr - cx;
        if (vertical && inTop) {
            state = cursorTopRight;
            d->distanceY = cy - gt;
        } else if (vertical && nearBottom) {
            state = cursorBottomRight;
            d->distanceY = gb - cy;
        } else {
            state = cursorRight;
        }
    } else if (vertical && inTop) {
        state = cursorTop;
        d->distanceY = cy - gt;
    } else if (vertical && cy >= gb - d->marginBottom - b && cy <= gb - d->marginBottom) {
        state = cursorBottom;
        d->distanceY = gb - cy;
    }
    setCursorType(state);
}

// Moves the edges named by cursorState to follow the cursor while the opposite ones stay put. A
// step that breaks a limit is dropped, not clamped, so the edge rests at its last accepted place.
void QBaseDrawWidget::setFrameGeomtry(QMouseEvent* event)
{
    if (!d->host)
        return;
    const QRect g = d->host->geometry();
    int left = g.left(), top = g.top(), right = g.right(), bottom = g.bottom();
    const int cx = event->globalPos().x(), cy = event->globalPos().y();
    const int sw = primaryScreenGeometry().width();
    const int ah = primaryAvailableGeometry().height();
    const int minW = d->host->minimumSize().width();
    const int minH = d->host->minimumSize().height();

    switch (d->cursorState) {
    case cursorLeft:
    case cursorTopLeft: {
        // With a stored distance of 12, a cursor at 92 puts the left edge at 80, so the grabbed
        // point stays under the cursor.
        const int newLeft = cx - d->distanceX;
        if (right - newLeft > minW && right - newLeft < sw - 4)
            left = newLeft;
        break;
    }
    case cursorBottomLeft: {
        const int newLeft = cx - d->distanceX;
        if (right - newLeft > minW)
            left = newLeft;
        break;
    }
    case cursorRight:
    case cursorTopRight:
    case cursorBottomRight: {
        const int newRight = cx + d->distanceX;
        if (newRight - left > minW && newRight - left < sw - 4)
            right = newRight;
        break;
    }
    default:
        break;
    }
    // Height is settled separately from width, so a corner state matches in both switches and one
    // axis can move while the other is held by its limit.
    switch (d->cursorState) {
    case cursorTop:
    case cursorTopLeft:
    case cursorTopRight: {
        const int newTop = cy - d->distanceY;
        if (bottom - newTop > minH && bottom - newTop < ah)
            top = newTop;
        break;
    }
    case cursorBottom:
    case cursorBottomLeft:
    case cursorBottomRight: {
        const int newBottom = cy + d->distanceY;
        if (newBottom - top > minH && newBottom - top < ah)
            bottom = newBottom;
        break;
    }
    default:
        break;
    }
    // The two-point constructor takes inclusive corners, just as right() and bottom() returned
    // them, so edges that did not move keep their exact place.
    d->host->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
    d->host->update();
}

void QBaseDrawWidget::DrawLogo(QPainter& painter)
{
    if (d->logo.isNull() || !d->host)
        return;
    const int lw = d->logo.width() / 2, lh = d->logo.height() / 2;
    // A reference, so the resolved size and position are stored and logoRect() reports where the
    // logo was drawn.
    QRect& r = d->logoRect;
    if (r.width() == 0)
        r.setRight(r.left() + lw - 1);
    if (r.height() == 0)
        r.setBottom(r.top() + lh - 1);
    if (r.left() == -1)
        r.moveLeft((d->host->width() - r.width()) / 2);
    if (r.top() == -1)
        r.moveTop((d->host->height() - r.height()) / 2);
    QBaseImageDraw::drawImage(painter, r, QRect(0, 0, lw, lh), d->logo);
}

// Works on copies of the stored rectangle, so defaults follow the host's current size. With a host
// 400 wide, margins of 10 and an unset rectangle, the title starts at x 10, is 380 wide and 20
// high, and is cut with an ellipsis if longer.
void QBaseDrawWidget::DrawWgtText(QPainter& painter)
{
    if (!d->host || d->title.isEmpty())
        return;
    const QFont saved = painter.font();
    painter.setFont(d->host->font());
    painter.setPen(d->host->palette().brush(QPalette::Current, QPalette::WindowText).color());
    const QRect stored = d->titleRect;
    int left = stored.left(), top = stored.top(), width = stored.width(), height = stored.height();
    if (left == 0)
        left = d->marginLeft;
    if (top == 0)
        top = d->marginTop;
    if (width == 0)
        width = d->host->width() - left - d->marginRight;
    if (height == 0)
        height = 20;
    const QString text = QFontMetrics(d->host->font()).elidedText(d->title, Qt::ElideRight, width);
    painter.drawText(QRect(left, top, width, height), int(d->titleAlignment), text);
    painter.setFont(saved);
}

void QBaseDrawWidget::paintEvent(QPaintEvent*)
{
    if (!d->host)
        return;
    QPainter painter(d->host);
    const int W = d->host->width(), H = d->host->height();
    // With nothing to compose it, the shadow border would show black.
    const QColor body = d->background.isNull()
        ? d->backgroundColour
        : d->background.pixelColor(d->background.width() / 2, d->background.height() / 2);
    fillOpaqueWithoutCompositing(painter, d->host, body);
    // An opaque window shows its light system background where the skin is
    // transparent, at the rounded corners: cover it with the skin's body.
    if (d->backgroundSet && !d->background.isNull() && d->host->isWindow() &&
        !d->host->testAttribute(Qt::WA_TranslucentBackground))
        painter.fillRect(QRect(0, 0, W, H), QColor(body.red(), body.green(), body.blue()));
    if (!d->backgroundSet) {
        painter.fillRect(QRect(0, 0, W, H), d->backgroundColour);
    } else if (!d->background.isNull()) {
        const int IW = d->background.width() / 2, IH = d->background.height() / 2;
        // Corners keep their size and the parts between them stretch. With a 60 by 45 logical
        // image, corners of 20 by 15 and a 400 by 300 window, the centre is taken from (20, 15),
        // 20 by 15, and drawn at (20, 15), 360 by 270.
        const rectSize TL = d->corners[0], TR = d->corners[1], BL = d->corners[2], BR = d->corners[3];
        QImage& img = d->background;
        QBaseImageDraw::drawImage(painter, QRect(0, 0, TL.width, TL.height), QRect(0, 0, TL.width, TL.height), img);
        QBaseImageDraw::drawImage(painter, QRect(W - TR.width, 0, TR.width, TR.height),
                                  QRect(IW - TR.width, 0, TR.width, TR.height), img);
        if (W - TL.width - TR.width > 0)
            QBaseImageDraw::drawImage(painter, QRect(TL.width, 0, W - TL.width - TR.width, TR.height),
                                      QRect(TL.width, 0, IW - TL.width - TR.width, TR.height), img);
        QBaseImageDraw::drawImage(painter, QRect(0, H - BL.height, BL.width, BL.height),
                                  QRect(0, IH - BL.height, BL.width, BL.height), img);
        QBaseImageDraw::drawImage(painter, QRect(W - BR.width, H - BR.height, BR.width, BR.height),
                                  QRect(IW - BR.width, IH - BR.height, BR.width, BR.height), img);
        if (W - BL.width - BR.width > 0)
            QBaseImageDraw::drawImage(painter, QRect(BL.width, H - BL.height, W - BL.width - BR.width, BR.height),
                                      QRect(BL.width, IH - BR.height, IW - BL.width - BR.width, BR.height), img);
        if (H - TL.height - BL.height > 0)
            QBaseImageDraw::drawImage(painter, QRect(0, TL.height, TL.width, H - TL.height - BL.height),
                                      QRect(0, TL.height, TL.width, IH - TL.height - BL.height), img);
        if (H - TR.height - BR.height != 0)
            QBaseImageDraw::drawImage(painter, QRect(W - TR.width, TR.height, TR.width, H - TR.height - BR.height),
                                      QRect(IW - TR.width, TR.height, TR.width, IH - TR.height - BR.height), img);
        if (H - TL.height - BL.height != 0 && IH - TL.height - BL.height != 0)
            QBaseImageDraw::drawImage(
                painter, QRect(TL.width, TL.height, W - TL.width - TR.width, H - TL.height - BL.height),
                QRect(TL.width, TL.height, IW - TL.width - TR.width, IH - TL.height - BL.height), img);
    }
    // Drawn after the background, which would cover them, and with the title last so that it lies
    // over the logo.
    DrawLogo(painter);
    DrawWgtText(painter);
}

void QBaseDrawWidget::mousePressEvent(QMouseEvent* event)
{
    if (!d->host)
        return;
    const QPoint pos = d->host->pos();
    // The native origin is the window's bottom-left corner, counted up from
    // the bottom of the primary screen. A window not on screen yet has no
    // native frame to ask: its own position stands in, as for a child.
    int top = pos.y();
    // On a screen 900 high, a window 300 high with native y 200 has its top at 900 - 200 - 300 =
    // 400; a press at global y 410 then gives an offset of 10.
    if (d->type != dlgChildWidget && d->host->window()->windowHandle())
        top = primaryScreenGeometry().height() - BqMacosInterface::getWindowPos(d->host).y() - d->host->height();
    d->pressOffset = QPoint(event->globalPos().x() - pos.x(), event->globalPos().y() - top);
    // The offset is stored for any button, but only the left one starts a drag or resize.
    if (event->button() == Qt::LeftButton)
        d->pressed = true;
}

void QBaseDrawWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!d->host || d->type == dlgChildWidget)
        return;
    // Hover is tested only with no button held, so the edge chosen before the press stays in force
    // until release, even if the cursor leaves its band.
    if (!d->pressed && !d->maximised && d->policy != stretchNone) {
        setCursorAndState(event);
    } else if (d->cursorState != cursorNormal) {
        // Resize only while the button is held: a bare hover after the
        // policy or the window state changed must not move an edge.
        if (d->pressed)
            setFrameGeomtry(event);
    } else if (d->pressed && d->pressOffset.y() < d->moveTopHeight && !d->maximised) {
        d->host->move(event->globalPos() - d->pressOffset);
    }
}

void QBaseDrawWidget::mouseReleaseEvent(QMouseEvent*)
{
    d->pressed = false;
}

// Toggles maximise only for windows that stretch both ways. A child accepts the event, which stops
// Qt from passing it on to the parent widget.
void QBaseDrawWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!d->host)
        return;
    if (d->type == dlgChildWidget) {
        event->accept();
        return;
    }
    if (d->policy == stretchBoth)
        OnBtnMax();
}

// The release may go to another window once focus is gone, so the press is ended here to keep a
// later hover from dragging or resizing.
void QBaseDrawWidget::focusOutEvent(QFocusEvent*)
{
    if (d->host)
        d->pressed = false;
}

// A missing file leaves the current background, size and policy as they were.
void QBaseDrawWidget::setBackgroundImage(QString path, bool flag)
{
    if (!QFile::exists(path))
        return;
    setBackgroundImage(SkinImageCache::image(path, 2.0), flag);
}

// Sizes the host to the image: 800 by 600 pixels gives a 400 by 300 window. With flag set, that
// size is also the minimum and both directions may stretch; without it, stretching is off and an
// earlier minimum stays.
void QBaseDrawWidget::setBackgroundImage(QImage image, bool flag)
{
    if (!d->host)
        return;
    d->background = image;
    d->background.setDevicePixelRatio(2.0);
    d->backgroundSet = true;
    const QSize logical(image.width() / 2, image.height() / 2);
    d->host->resize(logical);
    if (flag)
        d->host->setMinimumSize(logical);
    d->policy = flag ? stretchBoth : stretchNone;
    // Overwrites the corners, so setGridViewInfo has to come after this call for its values to
    // last.
    for (rectSize& corner : d->corners)
        corner = rectSize{image.width() / 3, image.height() / 3};
    repaintHost();
}

// Swaps the picture alone: host size, policy and corners stay, and no repaint is requested, so the
// new image shows at the next paint.
void QBaseDrawWidget::changeBackgroundImage(QImage image)
{
    d->background = image;
    d->background.setDevicePixelRatio(2.0);
    d->backgroundSet = true;
}

void QBaseDrawWidget::setGridViewInfo(rectSize topLeft, rectSize topRight, rectSize bottomLeft, rectSize bottomRight)
{
    d->corners[0] = topLeft;
    d->corners[1] = topRight;
    d->corners[2] = bottomLeft;
    d->corners[3] = bottomRight;
    repaintHost();
}

void QBaseDrawWidget::setBackgrounColor(QColor colour)
{
    d->backgroundColour = colour;
    repaintHost();
}

void QBaseDrawWidget::setLogoImage(QString path)
{
    // Cleared before the check, so a missing file leaves no logo, whereas setBackgroundImage keeps
    // the old picture.
    d->logo = QImage();
    if (QFile::exists(path)) {
        d->logo = SkinImageCache::image(path);
        // Resets the size to the image's own but keeps left and top, so a -1 still asks for
        // centring. A custom size must therefore be set through setLogoRect after the image.
        d->logoRect.setRight(d->logoRect.left() + d->logo.width() / 2 - 1);
        d->logoRect.setBottom(d->logoRect.top() + d->logo.height() / 2 - 1);
        repaintHost();
    }
}

void QBaseDrawWidget::setLogoImage(QImage image)
{
    d->logo = image;
    d->logo.setDevicePixelRatio(2.0);
    d->logoRect.setRight(d->logoRect.left() + d->logo.width() / 2 - 1);
    d->logoRect.setBottom(d->logoRect.top() + d->logo.height() / 2 - 1);
    repaintHost();
}

// Stores the rectangle without repainting, as setTitleRect does; the change shows at the next
// paint.
void QBaseDrawWidget::setLogoRect(QRect rect)
{
    d->logoRect = rect;
}
void QBaseDrawWidget::setTitleRect(QRect rect)
{
    d->titleRect = rect;
}

void QBaseDrawWidget::setDlgTitle(QString title)
{
    d->title = title;
    repaintHost();
}

QString QBaseDrawWidget::getDlgTitle() const
{
    return d->title;
}

void QBaseDrawWidget::setAlignment(Qt::Alignment alignment)
{
    d->titleAlignment = alignment;
    repaintHost();
}

Qt::Alignment QBaseDrawWidget::alignment() const
{
    return d->titleAlignment;
}
// Counted from the window's top edge, transparent margin included: a height of 40 with a top
// margin of 10 leaves 30 visible pixels to drag by.
void QBaseDrawWidget::setMoveTopHeight(int height)
{
    d->moveTopHeight = height;
}
void QBaseDrawWidget::setStretchWidth(int width)
{
    d->stretchWidth = width;
}
int QBaseDrawWidget::stretchWidth() const
{
    return d->stretchWidth;
}
void QBaseDrawWidget::setStretchPolicy(enumStretchPolicy policy)
{
    d->policy = policy;
}

void QBaseDrawWidget::setTransparentW(int w)
{
    d->marginLeft = d->marginRight = d->marginTop = d->marginBottom = w;
}

void QBaseDrawWidget::setTransparentW(int left, int top, int right, int bottom)
{
    d->marginLeft = left;
    d->marginTop = top;
    d->marginRight = right;
    d->marginBottom = bottom;
}

bool QBaseDrawWidget::isMaxSize() const
{
    return d->maximised;
}

// Works in global coordinates, so `over` may be a nested widget. Over a 400 by 300 widget at (100,
// 100), a 200 by 100 window lands at (200, 200).
QPoint QBaseDrawWidget::centredOver(const QWidget& over, QSize size)
{
    const QPoint p = over.mapToGlobal(QPoint(0, 0));
    const int x = p.x() + (over.width() - size.width()) / 2;
    const int y = p.y() + (over.height() - size.height()) / 2;
    return QPoint(x <= 0 ? 50 : x, y <= 0 ? 50 : y);
}

void QBaseDrawWidget::CenterDlg(QDialog& dialog)
{
    if (d->host)
        dialog.move(centredOver(*d->host, dialog.size()));
}

// Replaces the pointer only. The constructor enabled mouse tracking on the host it was given, so a
// host set here needs it enabled separately for hover cursors.
void QBaseDrawWidget::setDrawWidget(QWidget* host)
{
    d->host = host;
}
QWidget* QBaseDrawWidget::DrawWiget() const
{
    return d->host;
}
QBaseDrawWidget::CursorAndState QBaseDrawWidget::cursorState() const
{
    return d->cursorState;
}
QBaseDrawWidget::enumStretchPolicy QBaseDrawWidget::stretchPolicy() const
{
    return d->policy;
}
// An index outside 0 to 3 gives a 0 by 0 corner instead of reading past the array.
rectSize QBaseDrawWidget::gridCorner(int index) const
{
    return index >= 0 && index < 4 ? d->corners[index] : rectSize();
}
QRect QBaseDrawWidget::logoRect() const
{
    return d->logoRect;
}
// The reference points into this object's private data, so it must not outlive the frame, and a
// later background change shows through it.
const QImage& QBaseDrawWidget::backgroundImage() const
{
    return d->background;
}
