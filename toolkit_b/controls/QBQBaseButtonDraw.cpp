/*
 * Tracks and paints the look of a host button from a strip of four state frames, with an optional
 * icon, flicker and count badge. The event handlers move the state between 0 normal, 1 hover, 2
 * pressed and 3 disabled, and that number picks both the frame and the text colour. paintEvent
 * then draws the layers from back to front. The host has to forward its events, timer events
 * included, because the timers are started on it.
 */
#include "toolkit_b/controls/QBQBaseButtonDraw.h"

#include "toolkit_b/controls/FocusFrame.h"
#include "toolkit_b/controls/QBaseImageDraw.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

// The host is borrowed and the icon owned; stripOwned tells whether the strip is deleted here.
class QBQBaseButtonDrawPrivate
{
public:
    QImage* strip = nullptr;
    QImage* icon = nullptr;
    QRect iconRect = QRect(0, 0, 0, 0);
    bool iconStrip = false;
    int state = 0;
    bool staticState = false;
    // Until setTextRect is called the text uses the host's current rectangle, and so follows a
    // resize.
    bool textRectSet = false;
    QRect textRect;
    QColor currentColour = Qt::black;
    int pressX = 0;
    bool grid = true;
    int tag = 0;
    // Indexed by frame, like the strip: normal, hover, pressed, disabled.
    QColor colours[4] = {Qt::black, Qt::black, Qt::black, Qt::black};
    Qt::Alignment alignment = Qt::AlignCenter;
    QAbstractButton* host = nullptr;
    int badgePixelSize = 11;
    int badgeCount = 0;
    bool stripOwned = false;
    // A left of -1 puts the badge at the host's right edge and a top of -1 at its upper edge.
    // These corners make it 20 x 20.
    QRect badgeRect = QRect(QPoint(-1, -1), QPoint(18, 18));
    QString badgeImages[2];
    QColor badgeColours[2] = {QColor(0xFF7800), QColor(0xFF7800)};
    QColor badgeTextColours[2] = {QColor(0xFFFFFF), QColor(0xFFFFFF)};
    // An id of 0 means that no timer is running; the flicker timer follows the same rule.
    int alternationTimer = 0;
    bool alternationOn = false;
    int alternationInterval = 0;
    int alternationPhase = 0;
    bool flickerOn = false;
    int flickerTimer = 0;
    int flickerInterval = 0;
    int flickerPhase = 0;
    bool arrowOnEnter = true;
    int doneSign = 0;
    bool focused = false;

    // A checked host shows its pressed frame unless the state is held static.
    int frameIndex() const { return (!staticState && host->isChecked()) ? 2 : state; }
};

QBQBaseButtonDraw::QBQBaseButtonDraw(QAbstractButton* host)
    : d(new QBQBaseButtonDrawPrivate)
{
    d->host = host;
    if (host)
        d->textRect = host->rect();
}

QBQBaseButtonDraw::~QBQBaseButtonDraw()
{
    delete d->icon;
    if (d->stripOwned)
        delete d->strip;
    delete d;
}

void QBQBaseButtonDraw::repaintHost()
{
    if (d->host)
        d->host->repaint();
}

void QBQBaseButtonDraw::focusInEvent(QFocusEvent*)
{
    d->focused = true;
}
void QBQBaseButtonDraw::focusOutEvent(QFocusEvent*)
{
    d->focused = false;
}

bool QBQBaseButtonDraw::setButtonImage(QString path, bool grid)
{
    // Without the file the present strip is kept.
    if (!QFile::exists(path))
        return false;
    QImage image = SkinImageCache::image(path, 2.0);
    // The image is a local, so the strip has to be an owned copy.
    setButtonImage(&image, grid, true);
    return true;
}

void QBQBaseButtonDraw::setButtonImage(QImage* image, bool grid, bool owned)
{
    // An owned strip is released even when the new image is null.
    if (d->stripOwned) {
        delete d->strip;
        d->strip = nullptr;
        d->stripOwned = false;
    }
    if (!image)
        return;
    if (owned) {
        d->strip = new QImage(*image);
        d->stripOwned = true;
    } else {
        d->strip = image;
    }
    d->strip->setDevicePixelRatio(2.0);
    if (d->host) {
        // Four frames at two pixels per logical pixel make the divisor 8: a strip of 320 x 48
        // gives a button of 40 x 24.
        d->host->resize(d->strip->width() / 8, d->strip->height() / 2);
        // Overwrites the rectangle from setTextRect, so set that one after the strip.
        d->textRect = d->host->rect();
    }
    d->grid = grid;
}

bool QBQBaseButtonDraw::setButtonImage(QImage& image, bool grid)
{
    setButtonImage(&image, grid, true);
    return true;
}

// While static, enter, leave, release and enabled changes leave the state alone, and a checked
// host no longer forces the pressed frame. A left press still changes it.
void QBQBaseButtonDraw::setStaticState(bool on)
{
    d->staticState = on;
}
// Nothing is repainted here. A value outside 0 to 3 makes DrawBackground paint the whole strip.
void QBQBaseButtonDraw::setBtnState(int state)
{
    d->state = state;
}
int QBQBaseButtonDraw::getBtnState() const
{
    return d->state;
}
void QBQBaseButtonDraw::setAlignment(Qt::Alignment alignment)
{
    d->alignment = alignment;
}
Qt::Alignment QBQBaseButtonDraw::alignment() const
{
    return d->alignment;
}

void QBQBaseButtonDraw::setTextColor(QColor colour)
{
    for (QColor& c : d->colours)
        c = colour;
    d->currentColour = colour;
}

void QBQBaseButtonDraw::setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled)
{
    d->colours[0] = normal;
    d->colours[1] = hover;
    d->colours[2] = pressed;
    d->colours[3] = disabled;
    // Stands until the next paint, when DrawBackground picks the colour for the frame shown.
    d->currentColour = normal;
}

void QBQBaseButtonDraw::setTextRect(QRect rect)
{
    d->textRect = rect;
    d->textRectSet = true;
    if (d->host)
        d->host->update();
}

QRect QBQBaseButtonDraw::textRect() const
{
    return d->textRect;
}

bool QBQBaseButtonDraw::setBtnIcon(QString path)
{
    delete d->icon;
    // A null picture is stored too; DrawIcon then draws nothing.
    d->icon = new QImage(QBaseImageDraw::loadImage(path));
    if (d->host)
        d->host->update();
    return true;
}

bool QBQBaseButtonDraw::setBtnIcon(QImage image)
{
    delete d->icon;
    d->icon = new QImage(image);
    d->icon->setDevicePixelRatio(2.0);
    if (d->host)
        d->host->update();
    return true;
}

// In this mode the icon is itself a strip of four frames, and its frame follows the button's.
void QBQBaseButtonDraw::setIconBtnMode(bool on)
{
    d->iconStrip = on;
}
bool QBQBaseButtonDraw::isIconbtnMode() const
{
    return d->iconStrip;
}

// A width or height below 1 is taken from the picture, and a left or top of -1 centres the icon.
// DrawIcon writes the results back, so they stay fixed until the rectangle is set again.
void QBQBaseButtonDraw::setIconRect(QRect rect)
{
    d->iconRect = rect;
    if (d->host)
        d->host->update();
}

QRect QBQBaseButtonDraw::iconRect() const
{
    return d->iconRect;
}

void QBQBaseButtonDraw::setGridView(bool on)
{
    d->grid = on;
    if (d->host)
        d->host->update();
}

void QBQBaseButtonDraw::setTag(int tag)
{
    d->tag = tag;
}
int QBQBaseButtonDraw::getTag() const
{
    return d->tag;
}
void QBQBaseButtonDraw::setDoneSign(int sign)
{
    d->doneSign = sign;
}
int QBQBaseButtonDraw::getDoneSign() const
{
    return d->doneSign;
}

// The first count also starts the alternation timer, if setAlternateEffect has switched it on
// before; later counts find it running.
void QBQBaseButtonDraw::addItemCount()
{
    ++d->badgeCount;
    if (d->alternationOn && d->alternationTimer == 0 && d->host)
        d->alternationTimer = d->host->startTimer(d->alternationInterval);
    repaintHost();
}

void QBQBaseButtonDraw::resetCount()
{
    d->badgeCount = 0;
    // With no badge to show, the timer would only cause useless repaints.
    if (d->alternationTimer != 0 && d->host)
        d->host->killTimer(d->alternationTimer);
    d->alternationTimer = 0;
    repaintHost();
}

int QBQBaseButtonDraw::itmeCount() const
{
    return d->badgeCount;
}
void QBQBaseButtonDraw::setTagPixelSize(int size)
{
    d->badgePixelSize = size;
}
void QBQBaseButtonDraw::setTagRect(QRect rect)
{
    d->badgeRect = rect;
}

void QBQBaseButtonDraw::setTagBgImage(QString phase0, QString phase1)
{
    d->badgeImages[0] = phase0;
    d->badgeImages[1] = phase1;
}

void QBQBaseButtonDraw::setTagBgAlternateColor(QColor phase0, QColor phase1)
{
    d->badgeColours[0] = phase0;
    d->badgeColours[1] = phase1;
}

void QBQBaseButtonDraw::setTagTextAlternateColor(QColor phase0, QColor phase1)
{
    d->badgeTextColours[0] = phase0;
    d->badgeTextColours[1] = phase1;
}

// Stores the settings without starting a timer; addItemCount() does that, using the interval
// stored by then. When off, the badge is drawn in its phase 0 look.
void QBQBaseButtonDraw::setAlternateEffect(bool on, int intervalMs)
{
    d->alternationOn = on;
    d->alternationInterval = intervalMs;
}

void QBQBaseButtonDraw::startFlicker(int intervalMs)
{
    d->flickerInterval = intervalMs;
    d->flickerOn = true;
    if (!d->host)
        return;
    // A second call replaces the running timer, so the host does not end up with two.
    if (d->flickerTimer != 0)
        d->host->killTimer(d->flickerTimer);
    d->flickerTimer = d->host->startTimer(intervalMs);
}

void QBQBaseButtonDraw::stopFlicker()
{
    d->flickerOn = false;
    if (d->flickerTimer != 0 && d->host)
        d->host->killTimer(d->flickerTimer);
    d->flickerTimer = 0;
}

bool QBQBaseButtonDraw::isFlickering() const
{
    return d->flickerOn;
}
void QBQBaseButtonDraw::setEnterIsChangeMouse(bool on)
{
    d->arrowOnEnter = on;
}
bool QBQBaseButtonDraw::getEnterIsChangeMouse() const
{
    return d->arrowOnEnter;
}
int QBQBaseButtonDraw::getMouseMapValue() const
{
    return d->pressX;
}
bool QBQBaseButtonDraw::isCustomDraw() const
{
    return d->strip != nullptr;
}
QColor QBQBaseButtonDraw::currentDrawColor() const
{
    return d->currentColour;
}

// Returns true when the press counts, which is when the button emits mouseDown. Other mouse
// buttons and a disabled host give false.
bool QBQBaseButtonDraw::mousePressEvent(QMouseEvent* event)
{
    if (!d->host || event->button() != Qt::LeftButton)
        return false;
    // The x within the host, kept for later move and release signals through getMouseMapValue().
    d->pressX = event->globalPos().x() - d->host->mapToGlobal(QPoint(0, 0)).x();
    if (!d->host->isEnabled()) {
        d->state = 3;
        return false;
    }
    if (d->state != 2) {
        d->state = 2;
        repaintHost();
    }
    return true;
}

bool QBQBaseButtonDraw::mouseReleaseEvent(QMouseEvent* event)
{
    if (!d->host || event->button() != Qt::LeftButton || d->staticState)
        return false;
    if (!d->host->isEnabled()) {
        d->state = 3;
        return false;
    }
    if (d->state == 2) {
        // A checked host shows frame 2 whatever the state, so the 1 is seen when this very click
        // unchecks it: the button then looks hovered, as the pointer is still there.
        d->state = d->host->isChecked() ? 1 : 0;
        repaintHost();
    }
    return true;
}

bool QBQBaseButtonDraw::mouseMoveEvent(QMouseEvent*)
{
    // Moves count only during a press, so plain hovering sends no signal.
    return d->state == 2;
}

void QBQBaseButtonDraw::enterEvent(QEvent*)
{
    if (!d->host || d->staticState)
        return;
    if (!d->host->isEnabled()) {
        d->state = 3;
        return;
    }
    // Repaints only on a change, since repaint() draws at once.
    if (d->state != 1) {
        d->state = 1;
        repaintHost();
    }
}

void QBQBaseButtonDraw::leaveEvent(QEvent*)
{
    if (!d->host || d->staticState)
        return;
    if (!d->host->isEnabled()) {
        d->state = 3;
        return;
    }
    // Only hover is undone; a pressed button keeps its pressed frame when the pointer is dragged
    // off it.
    if (d->state == 1) {
        d->state = 0;
        repaintHost();
    }
}

void QBQBaseButtonDraw::changeEvent(QEvent* event)
{
    if (!d->host || d->staticState || event->type() != QEvent::EnabledChange)
        return;
    // Replaces hover or pressed as well, so a button enabled again starts from normal.
    d->state = d->host->isEnabled() ? 0 : 3;
}

void QBQBaseButtonDraw::paintEvent(QPaintEvent*)
{
    if (!d->host || !d->strip)
        return;
    QPainter painter(d->host);
    // First, because it also sets the colour that DrawButtonText uses.
    DrawBackground(painter);
    DrawFlicker(painter);
    DrawButtonText(painter);
    DrawIcon(painter);
    DrawDigitalTag(painter);
    // Last, so that no icon or badge covers it.
    DrawFocus(painter);
}

void QBQBaseButtonDraw::DrawBackground(QPainter& painter)
{
    if (!d->strip || !d->host)
        return;
    const int index = d->frameIndex();
    if (index < 0 || index > 3) {
        painter.drawImage(QPointF(0, 0), *d->strip);
        return;
    }
    QImage frame = QBaseImageDraw::stateFrame(*d->strip, index);
    QBaseImageDraw::drawBtnImageBg(painter, d->host->rect(), frame, d->grid);
    d->currentColour = d->colours[index];
}

// Covers the background with the hover frame in phase 1 and the pressed frame in phase 0. The text
// keeps the colour of the real state.
void QBQBaseButtonDraw::DrawFlicker(QPainter& painter)
{
    if (!d->flickerOn || !d->strip || !d->host)
        return;
    QImage frame = QBaseImageDraw::stateFrame(*d->strip, d->flickerPhase == 1 ? 1 : 2);
    QBaseImageDraw::drawBtnImageBg(painter, d->host->rect(), frame, d->grid);
}

void QBQBaseButtonDraw::DrawButtonText(QPainter& painter)
{
    if (!d->host || d->host->text().isEmpty())
        return;
    QRect rect = d->host->rect();
    if (d->textRectSet) {
        // A width of 0 takes what is left beside the icon: in a host 100 wide with the icon's
        // right() at 23, that is 76. The result is stored and used from then on.
        if (d->textRect.width() == 0)
            d->textRect.setWidth(d->host->width() - (d->iconRect.right() + 1));
        if (d->textRect.height() == 0)
            d->textRect.setBottom(d->host->height() - 1);
        rect = d->textRect;
    }
    const QFont saved = painter.font();
    painter.setFont(d->host->font());
    painter.setPen(d->currentColour);
    const QString text = QFontMetrics(d->host->font()).elidedText(d->host->text(), Qt::ElideRight, rect.width());
    painter.drawText(rect, int(d->alignment), text);
    painter.setFont(saved);
}

void QBQBaseButtonDraw::DrawFocus(QPainter& painter)
{
    FocusFrame::draw(painter, d->host);
}

void QBQBaseButtonDraw::DrawIcon(QPainter& painter)
{
    if (!d->icon || !d->host)
        return;
    QImage picture = *d->icon;
    if (d->iconStrip) {
        int index = d->frameIndex();
        // A state outside the strip falls back to the normal frame here, where DrawBackground
        // would show the whole strip.
        if (index < 0 || index > 3)
            index = 0;
        picture = QBaseImageDraw::stateFrame(*d->icon, index);
    }
    if (picture.isNull())
        return;
    QRect& r = d->iconRect;
    if (r.width() < 1)
        r.setWidth(picture.width() / 2);
    if (r.height() < 1)
        r.setHeight(picture.height() / 2);
    // Needs the size settled above: an icon 24 wide in a host of 100 goes to 38.
    if (r.left() == -1)
        r.moveLeft((d->host->width() - r.width()) / 2);
    if (r.top() == -1)
        r.moveTop((d->host->height() - r.height()) / 2);
    // Scaled to twice the logical size and marked with ratio 2, so a 16 x 16 rectangle gets 32 x
    // 32 pixels. A picture of another shape keeps its proportions and sits at the top left.
    QImage scaled = picture.scaled(r.size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(2.0);
    painter.drawImage(r.topLeft(), scaled);
}

void QBQBaseButtonDraw::DrawDigitalTag(QPainter& painter)
{
    if (d->badgeCount <= 0 || !d->host)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect& b = d->badgeRect;
    // With the default rectangle right() is 18, so the badge starts 20 pixels from the right edge:
    // at 80 in a host of 100.
    const int left = b.left() == -1 ? d->host->width() - (b.right() + 2) : b.left();
    const int top = b.top() == -1 ? 0 : b.top();
    const QRect place(left, top, b.width(), b.height());
    const int phase = (d->alternationOn && d->alternationPhase == 1) ? 1 : 0;
    // A single picture is enough to leave the drawn disc; a phase without a picture then shows the
    // number alone.
    if (d->badgeImages[0].isEmpty() && d->badgeImages[1].isEmpty()) {
        painter.setPen(QPen(d->badgeColours[phase], 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(d->badgeColours[phase]);
        painter.drawEllipse(place);
    } else {
        QImage picture(d->badgeImages[phase]);
        if (!picture.isNull()) {
            picture.setDevicePixelRatio(2.0);
            QBaseImageDraw::drawImage(painter, place, QRect(0, 0, picture.width() / 2, picture.height() / 2), picture);
        }
    }
    QFont font = painter.font();
    font.setFamily(QStringLiteral("Tahoma"));
    QString text = QString::number(d->badgeCount);
    int pixelSize = d->badgePixelSize;
    // From 100 on the text is 99+, set two pixels smaller so that three characters fit: 11 becomes
    // 9.
    if (d->badgeCount >= 100) {
        text = QStringLiteral("99+");
        pixelSize -= 2;
    }
    // Qt does not accept a pixel size of 0 or less.
    font.setPixelSize(qMax(1, pixelSize));
    painter.setFont(font);
    painter.setPen(d->badgeTextColours[phase]);
    painter.drawText(place, Qt::AlignCenter, text);
    painter.restore();
}

void QBQBaseButtonDraw::timerEvent(QTimerEvent* event)
{
    if (!d->host)
        return;
    // The host may run timers of its own, so the id decides. Flipping the lowest bit switches the
    // phase between 0 and 1, and the next paint shows it.
    if (event->timerId() == d->alternationTimer && d->alternationTimer != 0) {
        d->alternationPhase ^= 1;
        d->host->update();
    } else if (event->timerId() == d->flickerTimer && d->flickerTimer != 0) {
        d->flickerPhase ^= 1;
        d->host->update();
    }
}
