/*
 * Paints a skinned field onto a host widget and tracks the look that goes with the host's mouse
 * and enabled state. The host forwards its events: the mouse and change handlers turn them into a
 * state index, and paintEvent draws background, icon and text from that index. One index selects
 * both the picture frame and the text colour, so the two stay in step. Most pointer handlers
 * repaint at once through repaintHost, while the setters for pictures, text and margins ask for a
 * later repaint through updateHost. Without a background picture paintEvent draws nothing, which
 * is why hosts test isCustomDraw first.
 */
#include "toolkit_b/controls/QBQBaseRectImageDraw.h"

#include "toolkit_b/controls/QBaseImageDraw.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

class QBQBaseRectImageDrawPrivate
{
public:
    QWidget* host = nullptr;
    QImage* background = nullptr;
    QImage* icon = nullptr;
    bool buttonMode = false;
    // A top of -1 asks drawIcon to centre the icon vertically, and a zero width or height asks it
    // to take the size from the picture.
    QRect iconRect = QRect(0, -1, 0, 0);
    bool iconStrip = false;
    QString text;
    bool textDrawable = true;
    qint16 margins[4] = {1, 1, 1, 1};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor currentColour = Qt::black;
    QColor colours[4] = {Qt::black, Qt::black, Qt::black, Qt::black};
    bool checked = false;
    // 0 is normal, 1 hover, 2 pressed and 3 disabled, the same order as the colours and the frames
    // of a strip.
    int state = 0;

    // Checked wins over the mouse and enabled state, so a checked field keeps showing frame 2 even
    // when its host is disabled.
    int frameIndex() const
    {
        if (checked)
            return 2;
        return state;
    }
};

QBQBaseRectImageDraw::QBQBaseRectImageDraw(QWidget* host)
    : d(new QBQBaseRectImageDrawPrivate)
{
    d->host = host;
}

QBQBaseRectImageDraw::~QBQBaseRectImageDraw()
{
    delete d->background;
    delete d->icon;
    delete d;
}

void QBQBaseRectImageDraw::updateHost()
{
    if (d->host)
        d->host->update();
}

void QBQBaseRectImageDraw::repaintHost()
{
    if (d->host)
        d->host->repaint();
}

// The old background goes before the new one is loaded. After a failed load the field therefore
// has none, isCustomDraw() turns false and hosts fall back to their plain painting.
bool QBQBaseRectImageDraw::setBackgroundImage(QString path)
{
    delete d->background;
    d->background = nullptr;
    const QImage image = QBaseImageDraw::loadImage(path);
    if (image.isNull())
        return false;
    return setBackgroundImage(image);
}

bool QBQBaseRectImageDraw::setBackgroundImage(QImage image)
{
    delete d->background;
    d->background = new QImage(image);
    // At a ratio of 2, two picture pixels cover one widget unit: a picture 40 pixels wide takes up
    // 20 units.
    d->background->setDevicePixelRatio(2);
    updateHost();
    return true;
}

bool QBQBaseRectImageDraw::setRectIcon(QString path)
{
    return setRectIcon(QBaseImageDraw::loadImage(path));
}

// A null image removes the current icon and returns false, which is also how a path that fails to
// load ends up.
bool QBQBaseRectImageDraw::setRectIcon(QImage image)
{
    delete d->icon;
    d->icon = nullptr;
    if (image.isNull())
        return false;
    d->icon = new QImage(image);
    d->icon->setDevicePixelRatio(2);
    updateHost();
    return true;
}

void QBQBaseRectImageDraw::setIconRect(QRect rect)
{
    d->iconRect = rect;
}
QRect QBQBaseRectImageDraw::iconRect() const
{
    return d->iconRect;
}

void QBQBaseRectImageDraw::setDrawText(QString text)
{
    if (text == d->text)
        return;
    d->text = text;
    updateHost();
}

QString QBQBaseRectImageDraw::drawText() const
{
    return d->text;
}

void QBQBaseRectImageDraw::setAlignment(Qt::Alignment alignment)
{
    d->alignment = alignment;
    updateHost();
}

Qt::Alignment QBQBaseRectImageDraw::alignment() const
{
    return d->alignment;
}
// Asks for no repaint on purpose of order: QBQComboBox calls this inside its paintEvent, where an
// update would schedule one paint after another.
void QBQBaseRectImageDraw::setTextDrawable(bool on)
{
    d->textDrawable = on;
}
bool QBQBaseRectImageDraw::isTextDrawable() const
{
    return d->textDrawable;
}

// Each margin is narrowed to 16 bits. The call always requests a repaint, so code that runs during
// painting must call it only when a margin really changes.
void QBQBaseRectImageDraw::setDrawTextMargins(int left, int top, int right, int bottom)
{
    d->margins[0] = qint16(left);
    d->margins[1] = qint16(top);
    d->margins[2] = qint16(right);
    d->margins[3] = qint16(bottom);
    updateHost();
}

void QBQBaseRectImageDraw::setDrawTextMargins(QMargins m)
{
    setDrawTextMargins(m.left(), m.top(), m.right(), m.bottom());
}

QMargins QBQBaseRectImageDraw::drawTextMargins() const
{
    return QMargins(d->margins[0], d->margins[1], d->margins[2], d->margins[3]);
}

void QBQBaseRectImageDraw::setTextColor(QColor colour)
{
    for (QColor& c : d->colours)
        c = colour;
    d->currentColour = colour;
}

void QBQBaseRectImageDraw::setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled)
{
    d->colours[0] = normal;
    d->colours[1] = hover;
    d->colours[2] = pressed;
    d->colours[3] = disabled;
    d->currentColour = normal;
}

void QBQBaseRectImageDraw::setCheckState(bool on)
{
    d->checked = on;
}
bool QBQBaseRectImageDraw::checkState() const
{
    return d->checked;
}
void QBQBaseRectImageDraw::setIconBtnMode(bool on)
{
    d->iconStrip = on;
}
bool QBQBaseRectImageDraw::IsIconBtnMode() const
{
    return d->iconStrip;
}
void QBQBaseRectImageDraw::setBtnMode(bool on)
{
    d->buttonMode = on;
}
bool QBQBaseRectImageDraw::isBtnMode() const
{
    return d->buttonMode;
}
bool QBQBaseRectImageDraw::isCustomDraw() const
{
    return d->background != nullptr;
}
int QBQBaseRectImageDraw::stateIndex() const
{
    return d->state;
}

void QBQBaseRectImageDraw::paintEvent(QPaintEvent*)
{
    if (!d->host || !d->background)
        return;
    // The order is the stacking order: the background would cover an icon or text drawn before it.
    QPainter painter(d->host);
    drawBackgroundImage(painter);
    drawIcon(painter);
    drawRectText(painter);
}

void QBQBaseRectImageDraw::drawBackgroundImage(QPainter& painter)
{
    if (!d->host || !d->background)
        return;
    const QRect target(0, 0, d->host->width(), d->host->height());
    // Outside button mode the picture is a single background and is stretched whole. In button
    // mode it is a strip, from which the frame of the current state is cut first.
    if (!d->buttonMode) {
        QBaseImageDraw::drawBtnImageBg(painter, target, *d->background, true);
        return;
    }
    const int index = d->frameIndex();
    if (index < 0 || index > 3) {
        painter.drawImage(0, 0, *d->background);
        return;
    }
    QImage frame = QBaseImageDraw::stateFrame(*d->background, index);
    QBaseImageDraw::drawBtnImageBg(painter, target, frame, true);
}

void QBQBaseRectImageDraw::drawIcon(QPainter& painter)
{
    if (!d->icon || !d->host)
        return;
    QImage picture = *d->icon;
    if (d->iconStrip) {
        int index = d->frameIndex();
        if (index < 0 || index > 3)
            index = 0;
        picture = QBaseImageDraw::stateFrame(*d->icon, index);
    }
    // A reference, so the sizes and the top worked out below are stored and reused by later paints
    // until setIconRect gives a new rectangle. A 48 by 32 pixel picture gives 24 by 16 units; in a
    // host 40 high, the top becomes (40 - 16) / 2 = 12. The height has to be settled before the
    // top, which is derived from it.
    QRect& r = d->iconRect;
    if (r.width() == 0)
        r.setWidth(picture.width() / 2);
    if (r.height() == 0)
        r.setHeight(picture.height() / 2);
    if (r.top() == -1)
        r.moveTop((d->host->height() - r.height()) / 2);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Scaled to twice the size in units to match the ratio of 2 set next: 24 by 16 units need 48
    // by 32 pixels. The aspect ratio is kept, so the result can be smaller than the rectangle and
    // then sits at its top left.
    QImage scaled = picture.scaled(r.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(2);
    painter.drawImage(r.topLeft(), scaled);
}

void QBQBaseRectImageDraw::drawRectText(QPainter& painter)
{
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (d->text.isEmpty() || !d->textDrawable || !d->host)
        return;
    const QFont old = painter.font();
    // The font must be set before the text is shortened, since the painter's font metrics follow
    // its current font.
    painter.setFont(d->host->font());
    painter.setPen(drawTextColor());
    // A QRect built from two points includes both, hence the - 1. For a host 100 wide with margins
    // of 1 it runs from 1 to 98, which is 98 units.
    const QRect rect(QPoint(d->margins[0], d->margins[1]),
                     QPoint(d->host->width() - 1 - d->margins[2], d->host->height() - 1 - d->margins[3]));
    const QString shown = painter.fontMetrics().elidedText(d->text, Qt::ElideRight, rect.width());
    painter.drawText(rect, int(d->alignment), shown);
    painter.setFont(old);
}

// Outside button mode the normal colour is used whatever the state. In button mode a checked field
// takes the pressed colour, just as frameIndex() picks frame 2.
QColor QBQBaseRectImageDraw::drawTextColor()
{
    if (!d->buttonMode)
        return d->colours[0];
    QColor c;
    if (d->checked)
        c = d->colours[2];
    else if (d->state >= 1 && d->state <= 3)
        c = d->colours[d->state];
    else
        c = d->colours[0];
    d->currentColour = c;
    return c;
}

// Returns true only when this press switched the field to the pressed look. Other buttons, a
// disabled host and a field already pressed give false.
bool QBQBaseRectImageDraw::mousePressEventDraw(QMouseEvent* event)
{
    if (!d->host || !event || event->button() != Qt::LeftButton)
        return false;
    if (!d->host->isEnabled()) {
        d->state = 3;
        return false;
    }
    if (d->state == 2)
        return false;
    d->state = 2;
    repaintHost();
    return true;
}

void QBQBaseRectImageDraw::mouseReleaseEventDraw(QMouseEvent* event)
{
    if (!d->host || !event || event->button() != Qt::LeftButton)
        return;
    if (!d->host->isEnabled()) {
        d->state = 3;
        return;
    }
    if (d->state == 2) {
        // The field goes back to normal, not to hover, even with the pointer still over it; the
        // next enter event brings hover back.
        d->state = 0;
        repaintHost();
    }
}

void QBQBaseRectImageDraw::enterEventDraw(QEvent*)
{
    if (!d->host)
        return;
    if (!d->host->isEnabled()) {
        d->state = 3;
        return;
    }
    if (d->state != 1) {
        d->state = 1;
        repaintHost();
    }
}

void QBQBaseRectImageDraw::leaveEventDraw(QEvent*)
{
    if (!d->host)
        return;
    if (!d->host->isEnabled()) {
        d->state = 3;
        return;
    }
    // Only hover is cleared. A field held down stays pressed when the pointer leaves, until the
    // release arrives.
    if (d->state == 1) {
        d->state = 0;
        repaintHost();
    }
}

// Enabling returns to normal whatever the state was before, so an earlier hover or press does not
// survive a disabled spell.
void QBQBaseRectImageDraw::changeEventDraw(QEvent* event)
{
    if (!d->host || !event || event->type() != QEvent::EnabledChange)
        return;
    d->state = d->host->isEnabled() ? 0 : 3;
}

// Lets a host drop the pressed or hover look without a mouse event. QBQComboBox does so before its
// popup opens.
void QBQBaseRectImageDraw::resetBtnState()
{
    d->state = 0;
    repaintHost();
}
