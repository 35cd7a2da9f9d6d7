/*
 * Draws table cells and turns mouse events on them into check changes and button clicks. paint()
 * lets Qt draw the cell, then adds checkbox, bottom line and buttons; editorEvent() tries the
 * checkbox first and hands other events to editorControlEvent(). Painting and events share
 * checkBoxRect() and buttonRect(), so a click lands on what is drawn. One set of buttons serves
 * all rows of a column, and the last mouse position tells painting which row's buttons are live.
 * The record comes from the index under Qt::UserRole + 3.
 */
#include "toolkit_b/table/QBQBaseStyleDelegate.h"

#include "toolkit_b/controls/QBaseImageDraw.h"
#include "toolkit_b/table/IBaseChunk.h"
#include "toolkit_b/table/QBQStyleButton.h"
#include "toolkit_b/table/QBQStyleProgress.h"
#include "toolkit_b/table/QDelegateControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

// State of one delegate. Events write the mouse fields, painting reads the position, and the three
// images are owned through plain pointers that the delegate deletes.
class QBQBaseStyleDelegatePrivate
{
public:
    QColor selectedBackground = QColor(0xFECA71);
    QColor selectedText = QColor(0x262626);
    QColor bottomLine = QColor(0x1C1C1C);
    // The row whose hover-only buttons are drawn; -1 matches no row, so those buttons stay hidden.
    int hoverRow = -1;
    bool drawBottomLine = true;
    QPoint mousePoint;
    bool mouseInCtrlRect = false;
    // 0 is idle, 1 hovering, 2 pressed, the same numbers as the buttons' own state.
    int mouseState = 0;
    bool checkboxEnabled = true;
    // No index has column -1, so there are no checkboxes until setCheckInColumn() is called.
    int checkColumn = -1;
    QImage* unchecked = nullptr;
    QImage* partial = nullptr;
    QImage* checked = nullptr;
    int boxWidth = 0;
    int boxHeight = 0;
    // Extra pixels around the box that still count as a click on it; they do not change the
    // drawing.
    int hitLeft = 0, hitTop = 0, hitRight = 0, hitBottom = 0;
    // A coordinate of -1 asks for the default place: 5 pixels from the left, or centred
    // vertically.
    QPoint boxPos = QPoint(5, -1);
    int textSpacing = 5;
};

QBQBaseStyleDelegate::QBQBaseStyleDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , d(new QBQBaseStyleDelegatePrivate)
{
}

// Frees the images and the private state; the button groups are not deleted here.
QBQBaseStyleDelegate::~QBQBaseStyleDelegate()
{
    delete d->unchecked;
    delete d->partial;
    delete d->checked;
    delete d;
}

void QBQBaseStyleDelegate::setSelectedBackgroundColor(QColor colour)
{
    d->selectedBackground = colour;
}
QColor QBQBaseStyleDelegate::getSelectedBackgroundColor() const
{
    return d->selectedBackground;
}
void QBQBaseStyleDelegate::setSelectedTextColor(QColor colour)
{
    d->selectedText = colour;
}
QColor QBQBaseStyleDelegate::getSelectedTextColor() const
{
    return d->selectedText;
}
void QBQBaseStyleDelegate::setBottomLineColor(QColor colour)
{
    d->bottomLine = colour;
}
void QBQBaseStyleDelegate::setDrawBottomLine(bool on)
{
    d->drawBottomLine = on;
}
void QBQBaseStyleDelegate::setMouseInCtrlRect(bool in)
{
    d->mouseInCtrlRect = in;
}
bool QBQBaseStyleDelegate::mouseInCtrlRect() const
{
    return d->mouseInCtrlRect;
}

// Called from outside, since the delegate's own events do not update the hover row. Repainting is
// left to the caller.
void QBQBaseStyleDelegate::setHoverRow(int row)
{
    // The delegate pushes no override cursor, so leaving the table pops none:
    // popping here would take away a cursor some other code had set.
    d->hoverRow = row;
}

int QBQBaseStyleDelegate::hoverRow() const
{
    return d->hoverRow;
}
void QBQBaseStyleDelegate::setMouseState(int state)
{
    d->mouseState = state;
}
int QBQBaseStyleDelegate::getMouseState() const
{
    return d->mouseState;
}
void QBQBaseStyleDelegate::setMousePoint(QPoint point)
{
    d->mousePoint = point;
}
QPoint QBQBaseStyleDelegate::getMousePoint() const
{
    return d->mousePoint;
}
void QBQBaseStyleDelegate::setCheckInColumn(int column)
{
    d->checkColumn = column;
}
int QBQBaseStyleDelegate::checkInColumn() const
{
    return d->checkColumn;
}
void QBQBaseStyleDelegate::setCheckboxEnable(bool on)
{
    d->checkboxEnabled = on;
}
bool QBQBaseStyleDelegate::checkboxEnable() const
{
    return d->checkboxEnabled;
}

// Replaces the three state images and takes the box size from the checked one.
void QBQBaseStyleDelegate::setCheckboxImage(QString unchecked, QString partially, QString checked)
{
    delete d->unchecked;
    delete d->partial;
    delete d->checked;
    // Cleared before loading, so no deleted image stays reachable.
    d->unchecked = d->partial = d->checked = nullptr;
    auto load = [](const QString& path) {
        // An empty path means no image for that state, and DrawCheckbox() then paints no box for
        // it.
        return path.isEmpty() ? nullptr : new QImage(QBaseImageDraw::loadImage(path));
    };
    d->unchecked = load(unchecked);
    d->partial = load(partially);
    d->checked = load(checked);
    if (d->checked) {
        // The box is half the image's pixel size: an image of 32 by 32 gives a box of 16 by 16.
        d->boxWidth = d->checked->width() / 2;
        d->boxHeight = d->checked->height() / 2;
    }
}

QImage* QBQBaseStyleDelegate::unCheckedImage() const
{
    return d->unchecked;
}
QImage* QBQBaseStyleDelegate::partiallyImage() const
{
    return d->partial;
}
QImage* QBQBaseStyleDelegate::checkedImage() const
{
    return d->checked;
}
void QBQBaseStyleDelegate::setCheckboxOffest(int all)
{
    setCheckboxOffest(all, all, all, all);
}

void QBQBaseStyleDelegate::setCheckboxOffest(int left, int top, int right, int bottom)
{
    d->hitLeft = left;
    d->hitTop = top;
    d->hitRight = right;
    d->hitBottom = bottom;
}

void QBQBaseStyleDelegate::getCheckboxOffest(int& left, int& top, int& right, int& bottom) const
{
    left = d->hitLeft;
    top = d->hitTop;
    right = d->hitRight;
    bottom = d->hitBottom;
}

void QBQBaseStyleDelegate::setCheckboxPos(QPoint pos)
{
    d->boxPos = pos;
}
QPoint QBQBaseStyleDelegate::checkboxPos() const
{
    return d->boxPos;
}
int QBQBaseStyleDelegate::checkboxWidth() const
{
    return d->boxWidth;
}
int QBQBaseStyleDelegate::checkboxHeight() const
{
    return d->boxHeight;
}
void QBQBaseStyleDelegate::setCheckTextSpacing(int spacing)
{
    d->textSpacing = spacing;
}

// Files the group under its column and keeps just the pointer, so the group must outlive its use
// here. A second group for the same column takes the place of the first in drawing and events.
bool QBQBaseStyleDelegate::addButtonWidget(QDelegateControl* group)
{
    if (!group)
        return false;
    m_groups.insert(group->column(), group);
    return true;
}

// Places button i of a group inside a cell, in the coordinates of the cell's rectangle. With three
// buttons 20 wide, a total button width of 60 and spacing 10, total is 80; centred in a cell 200
// wide, button 1 starts at (200 - 80) / 2 + 20 + 10 = 90.
QRect QBQBaseStyleDelegate::buttonRect(const QDelegateControl* group, int i, const QRect& cell)
{
    QBQStyleButton* button = group->widgetFromIndex(i);
    if (!button)
        return QRect();
    const int n = group->count();
    const int s = group->drawSpacing();
    const int total = group->allWidgetWidth() + (n - 1) * s;
    int before = 0;
    // Earlier buttons count whether shown or not, so hiding one leaves the others where they are.
    for (int k = 0; k < i; ++k)
        before += group->widgetFromIndex(k)->width();
    const Qt::Alignment a = group->drawAlignment();
    int left;
    if (a & (Qt::AlignHCenter | Qt::AlignVCenter))
        left = (cell.width() - total) / 2 + before + i * s;
    else if (a & Qt::AlignRight)
        left = cell.width() - total + before + i * s;
    else
        left = before + i * s;
    // Vertically a button is centred whatever the alignment says.
    const int top = (cell.height() - button->height()) / 2;
    return QRect(cell.x() + left, cell.y() + top, button->width(), button->height());
}

// Guards the casts to IBaseChunk* elsewhere in this class: they are valid only after this has
// returned true. A row without a record gets no checkbox.
bool QBQBaseStyleDelegate::holdsRecord(const QModelIndex& index)
{
    const QVariant v = index.data(Qt::UserRole + 3);
    return v.isValid() && v.canConvert<void*>() && v.value<void*>() != nullptr;
}

// For a cell 40 high with a box 16 high, a y of -1 puts the box 12 below the cell's top.
QRect QBQBaseStyleDelegate::checkBoxRect(const QRect& cell) const
{
    const int x = cell.left() + (d->boxPos.x() == -1 ? 5 : d->boxPos.x());
    const int y = cell.top() + (d->boxPos.y() == -1 ? (cell.height() - d->boxHeight) / 2 : d->boxPos.y());
    return QRect(x, y, d->boxWidth, d->boxHeight);
}

// The order matters: DrawCheckbox() fills its whole cell, so the bottom line and the buttons must
// come after it or they would be painted over.
void QBQBaseStyleDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem copy(option);
    // Keeps the style from drawing a focus frame around the current cell.
    copy.state &= ~QStyle::State_HasFocus;
    copy.palette.setColor(QPalette::All, QPalette::Highlight, d->selectedBackground);
    copy.palette.setColor(QPalette::All, QPalette::HighlightedText, d->selectedText);
    // Rows flagged under this role keep their own text colour even while selected.
    if (index.isValid() && index.data(Qt::UserRole + 4).toBool())
        copy.palette.setColor(QPalette::All, QPalette::HighlightedText,
                              index.data(Qt::ForegroundRole).value<QBrush>().color());
    QStyledItemDelegate::paint(painter, copy, index);
    DrawCheckbox(painter, copy, index);
    drawBottomLine(painter, copy, index);
    drawControl(painter, copy, index);
}

void QBQBaseStyleDelegate::drawBottomLine(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const
{
    if (!d->drawBottomLine)
        return;
    // The painter is shared with the steps that follow, so its pen is put back.
    const QPen saved = painter->pen();
    painter->setPen(d->bottomLine);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(saved);
}

void QBQBaseStyleDelegate::drawControl(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QDelegateControl* group = m_groups.value(index.column(), nullptr);
    // Nothing is drawn for a column without buttons, a group that draws itself, or a hover-only
    // group on another row.
    if (!group || group->customDraw() || (group->hoverShow() && index.row() != d->hoverRow) || group->count() == 0)
        return;
    // The edit role serves as the row's enabled flag; when it is false, the buttons are drawn
    // disabled.
    const bool enabled = index.data(Qt::EditRole).toBool();
    for (int i = 0; i < group->count(); ++i) {
        QBQStyleButton* button = group->widgetFromIndex(i);
        if (!button->isShow())
            continue;
        const QRect rect = buttonRect(group, i, option.rect);
        // A progress bar is drawn from the row's value under its own role and skips the button
        // states below.
        if (auto* progress = qobject_cast<QBQStyleProgress*>(button)) {
            progress->drawProgress(painter, rect, index.data(progress->valueRole()).toDouble());
            continue;
        }
        button->SetBgSelected(option.state & QStyle::State_Selected);
        QStyleOptionButton opt;
        opt.rect = rect;
        opt.state = QStyle::State_Enabled;
        opt.iconSize = QSize(19, 17);
        opt.text = button->text();
        if (enabled) {
            // The button object is the same for every row, so its state alone would light it up in
            // the whole column. The mouse position limits that to the row under the pointer.
            if (rect.contains(d->mousePoint)) {
                if (button->getBtnState() == 1)
                    opt.state |= QStyle::State_MouseOver;
                else if (button->getBtnState() == 2)
                    opt.state |= QStyle::State_Sunken;
            }
        } else {
            opt.state &= ~QStyle::State_Enabled;
        }
        // Drawn through the button's own style, so its look applies although the widget itself is
        // not placed in the cell.
        button->style()->drawControl(QStyle::CE_PushButton, &opt, painter, button);
    }
}

// Repaints the check column completely: background, text beside the box, then the box. The base
// class has already drawn the text at its usual place, which the fill covers.
void QBQBaseStyleDelegate::DrawCheckbox(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (!index.isValid() || index.column() != d->checkColumn || !holdsRecord(index))
        return;
    auto* record = static_cast<IBaseChunk*>(index.data(Qt::UserRole + 3).value<void*>());
    const bool selected = option.state & QStyle::State_Selected;
    // Font, pen and render hint change below and must not leak into the next drawing step.
    painter->save();
    painter->fillRect(option.rect,
                      selected ? d->selectedBackground : index.data(Qt::BackgroundRole).value<QBrush>().color());
    const QRect box = checkBoxRect(option.rect);

    // With the box at 5, a width of 16 and a spacing of 5, the text starts 26 pixels into the
    // cell.
    const int textLeft = box.left() + d->boxWidth + d->textSpacing;
    const QRect textRect(QPoint(textLeft, option.rect.top()), QPoint(option.rect.right() - 5, option.rect.bottom()));
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const int flags = alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
    QColor colour = index.data(Qt::ForegroundRole).value<QBrush>().color();
    // A deleted row keeps its own colour when selected, so it can still be told apart.
    if (selected && !record->isDeleted())
        colour = d->selectedText;
    const QVariant fontValue = index.data(Qt::FontRole);
    const QFont font = fontValue.isValid() ? fontValue.value<QFont>() : option.font;
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(font);
    painter->setPen(colour);
    // Shortened with dots at the right to the width left beside the box.
    const QString text =
        QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, flags, text);

    const int state = record->GetCheck();
    // Any state other than 0 and 1 shows the checked image.
    QImage* image = state == 0 ? d->unchecked : (state == 1 ? d->partial : d->checked);
    if (image && !image->isNull())
        QBaseImageDraw::drawImage(*painter, box, QRect(0, 0, image->width() / 2, image->height() / 2), *image);
    painter->restore();
}

// Returning true tells the view that the event has been used up. The checkbox is asked first, so a
// press on it does not reach buttons in the same column.
bool QBQBaseStyleDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    if (index.isValid() && index.column() == d->checkColumn && d->checkboxEnabled && holdsRecord(index)) {
        const QRect box = checkBoxRect(option.rect);
        // A box spanning x 5 to 20 with 3 extra pixels on both sides accepts clicks from 2 to 23.
        const QRect hit(QPoint(box.left() - d->hitLeft, box.top() - d->hitTop),
                        QPoint(box.right() + d->hitRight, box.bottom() + d->hitBottom));
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (hit.contains(mouse->pos())) {
                auto* record = static_cast<IBaseChunk*>(index.data(Qt::UserRole + 3).value<void*>());
                // The record is not changed here; the receiver has to apply the new state, for
                // which QBQBaseSortModel::itemCheckStateChanged() takes the same arguments.
                // Unchecked and partial both go to 2, checked goes to 0.
                emit emitCheckStateChange(index, record->GetCheck() == 2 ? 0 : 2);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Releases in a record's check cell end here, wherever in the cell they happen.
            return true;
        }
    }
    return editorControlEvent(event, model, option, index);
}

// Updates the column's buttons for one event and returns whether a live button was under the
// pointer. The view repaints nothing on account of this method; it only changes state that
// drawControl() reads later.
bool QBQBaseStyleDelegate::editorControlEvent(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QDelegateControl* group = m_groups.value(index.column(), nullptr);
    if (!group) {
        // Cleared on each early exit too, so mouseInCtrlRect() does not report a button from an
        // earlier cell.
        d->mouseInCtrlRect = false;
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    const bool isMouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonDblClick;
    // Events that are not from the mouse have no position, so they are tested against the last one
    // stored.
    if (isMouse)
        d->mousePoint = static_cast<QMouseEvent*>(event)->pos();
    if (group->count() == 0) {
        d->mouseInCtrlRect = false;
        return false;
    }
    bool consumed = false;
    for (int i = 0; i < group->count(); ++i) {
        QBQStyleButton* button = group->widgetFromIndex(i);
        const QRect rect = buttonRect(group, i, option.rect);
        if (!rect.contains(d->mousePoint)) {
            d->mouseState = 0;
            // A button the pointer is not over goes back to idle, which ends its hover or pressed
            // look.
            button->setBtnState(0);
            continue;
        }
        // A progress cell is only drawn: the pointer over it is over the row.
        if (!button->isShow() || qobject_cast<QBQStyleProgress*>(button))
            continue;
        // Reset first, so an event not handled below, such as a double click, leaves the button
        // idle though it is still consumed.
        d->mouseState = 0;
        button->setBtnState(0);
        consumed = true;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            d->mouseState = 2;
            button->setBtnState(2);
            break;
        case QEvent::MouseButtonRelease:
            // Back to hovering, not idle, because the pointer is still over the button.
            d->mouseState = 1;
            button->setBtnState(1);
            // A disabled row does not trigger the button, yet the delegate's own signal below is
            // sent either way; its receivers must check the row themselves.
            if (index.data(Qt::EditRole).toBool())
                button->clickWidgt(index);
            emit clickWidgt(index);
            break;
        case QEvent::MouseMove:
            d->mouseState = 1;
            button->setBtnState(1);
            if (!button->toolTip().isEmpty())
                QToolTip::showText(static_cast<QMouseEvent*>(event)->globalPos(), button->toolTip());
            break;
        default:
            break;
        }
    }
    // Remembered for mouseInCtrlRect(), so other code can tell a pointer over a button from one
    // over the bare row.
    d->mouseInCtrlRect = consumed;
    return consumed;
}
