/*
 * Paints table header sections from loaded pictures and lays a real check box widget over one of
 * them. The picture setters fill slots in the private record, and paintSection chooses among them
 * by pressed section and sort indicator; without a background picture the base class paints. The
 * mouse handlers note the pressed section and switch clicking off over unsortable columns. A click
 * on the box goes out as checkChange, while OnStateChanged brings a state back in without emitting
 * that signal.
 */
#include "toolkit_b/table/QCheckHeaderView.h"

#include "toolkit_b/controls/QBQCheckBox.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

class QCheckHeaderViewPrivate
{
public:
    // The pictures belong to this header and are deleted in its destructor. A null slot means that
    // the picture is not drawn.
    QPixmap* background = nullptr;
    QPixmap* separator = nullptr;
    QPixmap* pressedBackground = nullptr;
    QPixmap* ascending = nullptr;
    QPixmap* descending = nullptr;
    QColor textColour = QColor(0, 0, 0);
    QBQCheckBox* checkBox = nullptr;
    int checkX = 5;
    int checkY = -1;
    int checkColumn = 0;
    int pressedSection = -1;
    // Logical indexes of columns that must not react to a sorting click; a column that is not
    // listed is sortable.
    QList<int> unsortable;
    int orderRightWidth = 3;
};

QCheckHeaderView::QCheckHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , d(new QCheckHeaderViewPrivate)
{
    setStretchLastSection(true);
    InitControls();
}

QCheckHeaderView::~QCheckHeaderView()
{
    // The check box is not deleted here because it is a child widget, which Qt destroys with its
    // parent.
    delete d->background;
    delete d->separator;
    delete d->pressedBackground;
    delete d->ascending;
    delete d->descending;
    delete d;
}

void QCheckHeaderView::InitControls()
{
    d->checkBox = new QBQCheckBox(this);
    d->checkBox->show();
    // Connected to clicked, which Qt emits for user clicks but not for setCheckState, so setting
    // the state from code does not come back as checkChange.
    connect(d->checkBox, &QCheckBox::clicked, this, &QCheckHeaderView::OnClickCheckBox);
}

// Replaces the picture in the slot. The old one is deleted first, so a missing file leaves the
// slot null and does not keep the previous picture. A width of 0 means that the file exists but
// could not be decoded.
bool QCheckHeaderView::loadPixmap(QPixmap*& slot, const QString& path)
{
    delete slot;
    slot = nullptr;
    if (!QFile::exists(path))
        return false;
    slot = new QPixmap(path);
    return slot->width() != 0;
}

bool QCheckHeaderView::setBackgroundImage(QString path)
{
    const bool ok = loadPixmap(d->background, path);
    // The header takes the picture's height, so the background is not stretched vertically.
    if (ok)
        setFixedHeight(d->background->height());
    return ok;
}

bool QCheckHeaderView::setSlipImage(QString path)
{
    return loadPixmap(d->separator, path);
}
bool QCheckHeaderView::setSelBackgroundImage(QString path)
{
    return loadPixmap(d->pressedBackground, path);
}

bool QCheckHeaderView::setOrderFlagsImage(QString path)
{
    delete d->ascending;
    delete d->descending;
    d->ascending = d->descending = nullptr;
    if (!QFile::exists(path))
        return false;
    d->ascending = new QPixmap(path);
    if (d->ascending->width() == 0)
        return false;
    // One file serves both directions: the descending arrow is the ascending one flipped top to
    // bottom.
    d->descending = new QPixmap(QPixmap::fromImage(d->ascending->toImage().mirrored(false, true)));
    // The arrow files hold two pixels per logical pixel, which is why paintSection halves width
    // and height when it places them.
    d->ascending->setDevicePixelRatio(2.0);
    d->descending->setDevicePixelRatio(2.0);
    return d->descending->width() != 0;
}

void QCheckHeaderView::setTextColor(QColor colour)
{
    d->textColour = colour;
}
QColor QCheckHeaderView::getTextColor() const
{
    return d->textColour;
}
void QCheckHeaderView::setOrderRightWidth(int width)
{
    d->orderRightWidth = width;
}

void QCheckHeaderView::setCheckPos(int x, int y)
{
    // Both values are read at the next paint; a y of -1 centres the box vertically.
    d->checkX = x;
    d->checkY = y;
}

void QCheckHeaderView::setCheckInColumn(int column)
{
    d->checkColumn = column;
    updateSection(column);
}

int QCheckHeaderView::checkInColumn() const
{
    return d->checkColumn;
}
void QCheckHeaderView::setCheckState(Qt::CheckState state)
{
    d->checkBox->setCheckState(state);
}
Qt::CheckState QCheckHeaderView::getCheckState() const
{
    return d->checkBox->checkState();
}
void QCheckHeaderView::setCheckVisable(bool visible)
{
    d->checkBox->setVisible(visible);
}
bool QCheckHeaderView::getCheckVisable() const
{
    // Asks for the explicit hidden flag, since isVisible would also be false while the header
    // itself is not on screen.
    return !d->checkBox->isHidden();
}
void QCheckHeaderView::setCheckboxEnable(bool enable)
{
    d->checkBox->setEnabled(enable);
}
bool QCheckHeaderView::checkboxEnable() const
{
    return d->checkBox->isEnabled();
}
void QCheckHeaderView::setTristate(bool on)
{
    d->checkBox->setTristate(on);
}
bool QCheckHeaderView::isTristate() const
{
    return d->checkBox && d->checkBox->isTristate();
}

void QCheckHeaderView::setCheckImage(QString checked, QString unchecked, QString partial)
{
    d->checkBox->setCheckImage(checked, unchecked, partial, false);
    // Shown, the box took the platform indicator's size; pictures of another
    // size would be clipped or leave a gap before the column's title.
    d->checkBox->adjustSize();
    viewport()->update();
}

QBQCheckBox* QCheckHeaderView::checkBox() const
{
    return d->checkBox;
}
int QCheckHeaderView::pressedSection() const
{
    return d->pressedSection;
}

void QCheckHeaderView::setSortEnable(int column, bool enable)
{
    if (!enable) {
        // Keeps one entry per column, so that the single removeOne below is enough to make the
        // column sortable again.
        if (!d->unsortable.contains(column))
            d->unsortable.append(column);
    } else {
        d->unsortable.removeOne(column);
    }
}

bool QCheckHeaderView::sortEnable(int column) const
{
    return !d->unsortable.contains(column);
}

// A tri-state box steps from unchecked to partial on a click. That step is pushed on to checked,
// so a user click ends in select all or select none, and partial is left to OnStateChanged.
void QCheckHeaderView::OnClickCheckBox()
{
    if (d->checkBox->checkState() == Qt::PartiallyChecked) {
        d->checkBox->setCheckState(Qt::Checked);
        d->checkBox->repaint();
    }
    emit checkChange(d->checkBox->isChecked());
}

// Takes the numbers of Qt::CheckState: 0 unchecked, 1 partial, other values checked. Partial falls
// back to unchecked when the box has two states, because setCheckState with partial would switch
// tri-state on.
void QCheckHeaderView::OnStateChanged(int state)
{
    if (state == 0)
        d->checkBox->setCheckState(Qt::Unchecked);
    else if (state == 1)
        d->checkBox->setCheckState(d->checkBox->isTristate() ? Qt::PartiallyChecked : Qt::Unchecked);
    else
        d->checkBox->setCheckState(Qt::Checked);
    d->checkBox->repaint();
}

void QCheckHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (d->pressedBackground) {
        // The index is -1 where no section lies under the cursor. It is stored before the base
        // class handles the press, so a repaint already finds the new pressed section.
        d->pressedSection = logicalIndexAt(event->pos());
        if (d->pressedSection >= 0)
            updateSection(d->pressedSection);
    }
    QHeaderView::mousePressEvent(event);
}

void QCheckHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (d->pressedBackground) {
        const int was = d->pressedSection;
        // Cleared before the update, so the section is repainted with its normal background.
        d->pressedSection = -1;
        if (was >= 0)
            updateSection(was);
    }
    QHeaderView::mouseReleaseEvent(event);
}

void QCheckHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y());
    // Clickability is one flag for the whole header, so it is set again on each move for the
    // section now under the cursor.
    setSectionsClickable(!d->unsortable.contains(section));
    QHeaderView::mouseMoveEvent(event);
}

void QCheckHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!d->background) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        return;
    }
    const QPixmap* background =
        (d->pressedBackground && logicalIndex == d->pressedSection) ? d->pressedBackground : d->background;
    painter->drawPixmap(rect, *background);
    if (d->separator) {
        const int w = d->separator->width(), h = d->separator->height();
        // Sets the separator flush with the right edge: with rect.right() 99 and a width of 2 it
        // starts at 98 and covers 98 and 99.
        painter->drawPixmap(QRect(rect.right() + 1 - w, rect.top() + (rect.height() - h) / 2, w, h), *d->separator);
    }
    const QString text =
        model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    int left = rect.left() + 10;
    // The title starts after the box in the check column: with checkX 5 and a box 16 wide it
    // begins 31 pixels in, otherwise 10.
    if (logicalIndex == d->checkColumn && !d->checkBox->isHidden())
        left = rect.left() + d->checkX + d->checkBox->width() + 10;
    painter->setPen(d->textColour);
    painter->setFont(font());
    painter->drawText(QRect(QPoint(left, rect.top()), QPoint(rect.right() - 10, rect.bottom())),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    if (isSortIndicatorShown() && logicalIndex == sortIndicatorSection()) {
        const QPixmap* arrow = sortIndicatorOrder() == Qt::AscendingOrder ? d->ascending : d->descending;
        if (arrow && arrow->width() != 0) {
            const int w = arrow->width(), h = arrow->height();
            const int r = rect.right() - d->orderRightWidth;
            // Half the pixel size, with the right edge on r. For a 20 by 12 arrow, rect.right() 99
            // and orderRightWidth 3, r is 96 and the arrow runs from 86 to 96, 6 high.
            painter->drawPixmap(QRect(r - w / 2, rect.top() + (rect.height() - h / 2) / 2, w / 2 + 1, h / 2), *arrow);
        }
    }
    // The box is a widget and does not scroll with the sections, so painting its column moves it
    // along. A section 30 high and a box 16 high give y 7.
    if (logicalIndex == d->checkColumn) {
        const int y = d->checkY == -1 ? (rect.height() - d->checkBox->height()) / 2 : d->checkY;
        d->checkBox->move(rect.left() + d->checkX, y);
    }
    painter->restore();
}
