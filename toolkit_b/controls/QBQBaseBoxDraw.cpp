/*
 * Paints a host button's box picture, icon, text and focus frame, in that order, from paintEvent.
 * setCheckImage stores the pictures, as copies or as the caller's own, and derives the box and
 * text rectangles from them. The draw steps then choose a picture by check state and fill in sizes
 * left at 0. Pictures hold two pixels per logical pixel, so their sizes are halved for layout.
 */
#include "toolkit_b/controls/QBQBaseBoxDraw.h"

#include "toolkit_b/controls/FocusFrame.h"
#include "toolkit_b/controls/QBaseImageDraw.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QtMath>
#include <QPainter>

// The host is borrowed and the icon is owned; the owned flag says which of the two holds for the
// box pictures.
class QBQBaseBoxDrawPrivate
{
public:
    QImage* checked = nullptr;
    QImage* unchecked = nullptr;
    QImage* partial = nullptr;
    QImage* icon = nullptr;
    QRect iconRect = QRect(0, 0, 0, 0);
    QRect boxRect;
    // A width or height of 0 means up to the host's edge and is filled in by DrawCheckText.
    QRect textRect;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QAbstractButton* host = nullptr;
    enumBoxType type = enumCheckBox;
    bool twoFrames = true;
    bool owned = false;
    QVariant data;
    bool fill = false;
};

QBQBaseBoxDraw::QBQBaseBoxDraw(QAbstractButton* host, enumBoxType type)
    : d(new QBQBaseBoxDrawPrivate)
{
    d->host = host;
    d->type = type;
}

QBQBaseBoxDraw::~QBQBaseBoxDraw()
{
    // Borrowed box pictures are left for the caller to delete.
    if (d->owned)
        releaseImages();
    delete d->icon;
    delete d;
}

void QBQBaseBoxDraw::releaseImages()
{
    delete d->checked;
    delete d->unchecked;
    delete d->partial;
    d->checked = d->unchecked = d->partial = nullptr;
}

void QBQBaseBoxDraw::setCheckImage(QString checked, QString unchecked, QString partial, bool unused, bool twoFrames)
{
    // With no file for the checked state, the present pictures stay in place.
    if (!QFile::exists(checked))
        return;
    QImage c = SkinImageCache::image(checked, 2.0), u = SkinImageCache::image(unchecked, 2.0), p;
    if (!partial.isEmpty())
        p = SkinImageCache::image(partial, 2.0);
    // The images are locals, so they are passed as owned to have them copied. A partial picture
    // that did not load becomes null, and the partially checked state then draws no box.
    setCheckImage(&c, &u, partial.isEmpty() || p.isNull() ? nullptr : &p, unused, twoFrames, true);
}

void QBQBaseBoxDraw::setCheckImage(QImage* checked, QImage* unchecked, QImage* partial, bool, bool twoFrames,
                                   bool owned)
{
    if (!d->host)
        return;
    // The old pictures go before the new ones are tested, so a null or empty checked or unchecked
    // picture leaves none and isCustomDraw() turns false.
    if (d->owned)
        releaseImages();
    d->checked = d->unchecked = d->partial = nullptr;
    d->owned = false;
    if (!checked || !unchecked || checked->isNull() || unchecked->isNull())
        return;
    if (owned) {
        d->checked = new QImage(*checked);
        d->unchecked = new QImage(*unchecked);
        d->partial = partial ? new QImage(*partial) : nullptr;
    } else {
        d->checked = checked;
        d->unchecked = unchecked;
        d->partial = partial;
    }
    d->owned = owned;
    // For borrowed pictures this sets the ratio on the caller's own images.
    for (QImage* image : {d->checked, d->unchecked, d->partial})
        if (image)
            image->setDevicePixelRatio(2);
    d->twoFrames = twoFrames;
    // A picture of 64 x 32 with two frames gives a box of 16 x 16; with one frame the box is 32 x
    // 16.
    d->boxRect = QRect(0, 0, (d->checked->width() / (twoFrames ? 2 : 1)) / 2, d->checked->height() / 2);
    if (d->host->height() < d->boxRect.height())
        d->host->resize(d->host->width(), d->boxRect.height());
    // The text starts 5 pixels after the box and is left open to the right. This overwrites the
    // left edge and width from setTextRect, so call that one afterwards.
    d->textRect.setLeft(d->boxRect.width() + 5);
    d->textRect.setWidth(0);
    d->host->update();
}

void QBQBaseBoxDraw::setBtnIcon(QString path)
{
    if (!QFile::exists(path))
        return;
    delete d->icon;
    d->icon = new QImage(QBaseImageDraw::loadImage(path));
}

void QBQBaseBoxDraw::setIconRect(QRect rect)
{
    d->iconRect = rect;
}
void QBQBaseBoxDraw::setTextRect(QRect rect)
{
    d->textRect = rect;
}
QRect QBQBaseBoxDraw::textRect() const
{
    return d->textRect;
}
QRect QBQBaseBoxDraw::boxRect() const
{
    return d->boxRect;
}
void QBQBaseBoxDraw::setAlignment(Qt::Alignment alignment)
{
    d->alignment = alignment;
}
Qt::Alignment QBQBaseBoxDraw::alignment() const
{
    return d->alignment;
}
void QBQBaseBoxDraw::setData(QVariant data)
{
    d->data = data;
}
QVariant QBQBaseBoxDraw::getData() const
{
    return d->data;
}
void QBQBaseBoxDraw::setBgFillMode(bool on)
{
    d->fill = on;
}
bool QBQBaseBoxDraw::isCustomDraw() const
{
    return d->checked != nullptr;
}

// Fits the host to box, gap and text: a box of 16 and a text of 40.3 give 16 + 41 + 5 = 62. The
// gap is the 5 that setCheckImage puts before the text.
void QBQBaseBoxDraw::adjustSize()
{
    if (!d->host)
        return;
    const QFontMetricsF fm(d->host->font());
    const QString text = d->host->text();
    // Rounded up: a width rounded down makes the text elide by a fraction.
    int w = d->boxRect.width() + qCeil(fm.horizontalAdvance(text));
    if (!text.isEmpty())
        w += 5;
    d->host->resize(w, qMax(d->boxRect.height(), QFontMetrics(d->host->font()).height()));
    // Opens the width again, so that the next paint takes it from the new host size.
    d->textRect.setWidth(0);
}

void QBQBaseBoxDraw::paintEvent(QPaintEvent*)
{
    if (!d->host)
        return;
    QPainter painter(d->host);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    DrawCheckImage(painter);
    DrawIconImage(painter);
    DrawCheckText(painter);
    FocusFrame::draw(painter, d->host);
}

void QBQBaseBoxDraw::DrawCheckImage(QPainter& painter)
{
    if (!d->host)
        return;
    // Centred on each paint, since the host's height may have changed.
    d->boxRect.moveTop((d->host->height() - d->boxRect.height()) / 2);
    QImage* picture = d->checked;
    // Only a QCheckBox knows the partial state; another host is read as checked or unchecked.
    const Qt::CheckState state = d->type == enumCheckBox && qobject_cast<QCheckBox*>(d->host)
        ? qobject_cast<QCheckBox*>(d->host)->checkState()
        : (d->host->isChecked() ? Qt::Checked : Qt::Unchecked);
    if (d->type == enumCheckBox)
        picture = state == Qt::Unchecked ? d->unchecked : state == Qt::PartiallyChecked ? d->partial : d->checked;
    else if (d->type == enumRadioButton)
        picture = state == Qt::Checked ? d->checked : d->unchecked;
    if (!picture)
        return;
    QImage frame = *picture;
    if (d->twoFrames) {
        const int half = picture->width() / 2;
        // The left half is the enabled frame and the right half the disabled one: in a picture 64
        // wide, a disabled host takes pixels 32 to 63.
        frame = picture->copy(d->host->isEnabled() ? 0 : half, 0, half, picture->height());
        frame.setDevicePixelRatio(2);
    }
    // In fill mode the frame covers the whole host instead of the box rectangle.
    if (d->fill) {
        QBaseImageDraw::drawBtnImageBg(painter, d->host->rect(), frame, true);
        return;
    }
    painter.drawImage(QRectF(d->boxRect), frame, QRectF(0, 0, frame.width(), frame.height()));
}

void QBQBaseBoxDraw::DrawIconImage(QPainter& painter)
{
    if (!d->icon)
        return;
    // A size of 0 is taken from the icon, at half its pixels, and then kept.
    if (d->iconRect.width() == 0)
        d->iconRect.setWidth(d->icon->width() / 2);
    if (d->iconRect.height() == 0)
        d->iconRect.setHeight(d->icon->height() / 2);
    // Clearing the lowest bit makes the source exactly twice the halved size: an icon 33 wide is
    // read as 32 for a rectangle of 16.
    const QRectF source(0, 0, d->icon->width() & ~1, d->icon->height() & ~1);
    painter.drawImage(QRectF(d->iconRect), *d->icon, source);
}

void QBQBaseBoxDraw::DrawCheckText(QPainter& painter)
{
    if (!d->host || d->host->text().isEmpty())
        return;
    const QFont old = painter.font();
    painter.setFont(d->host->font());
    const QPalette::ColorGroup group =
        d->host->isEnabled() ? (d->host->isActiveWindow() ? QPalette::Active : QPalette::Inactive) : QPalette::Disabled;
    painter.setPen(d->host->palette().color(group, QPalette::WindowText));
    // An open size is fixed at this paint and kept; setCheckImage and adjustSize open the width
    // again.
    if (d->textRect.width() == 0)
        d->textRect.setRight(d->host->width() - 1);
    if (d->textRect.height() == 0)
        d->textRect.setBottom(d->host->height() - 1);
    const QString shown = painter.fontMetrics().elidedText(d->host->text(), Qt::ElideRight, d->textRect.width());
    painter.drawText(d->textRect, int(d->alignment), shown);
    painter.setFont(old);
}
