/*
 * Gives a combo box a check box per entry, in a multi-choice mode that shows the ticked texts or a
 * single-choice mode where the tick follows the current entry. Entries can exist before their row
 * widgets do: while rowsWaiting() is true the tick lives in the item data under WidgetStateRole,
 * and afterwards in the check boxes listed in d->boxes. AddItemWidget() carries the tick from one
 * to the other. A changed tick is reported through emitStateChange() on both paths.
 */
#include "toolkit_b/controls/QCheckboxCombobox.h"

#include "toolkit_b/controls/QBQComboBoxItem.h"
#include "toolkit_b/controls/QComboboxCheckbox.h"
#include "toolkit_b/controls/SkinImageCache.h"

#include <QFile>
#include <QListWidget>

namespace {
// A waiting entry's tick (see QBQComboBox::setListOnFirstOpen); an entry
// whose box was taken away keeps kNoBox.
constexpr int kUnticked = 0;
constexpr int kTicked = 1;
constexpr int kNoBox = -1;
} // namespace

class QCheckboxComboboxPrivate
{
public:
    bool shown = true;
    QList<QComboboxCheckbox*> boxes;
    // Check boxes keep pointers to these; images replaced later stay alive
    // with the box so that older check boxes never point at freed pictures.
    QList<QImage*> images;
    QImage* checked = nullptr;
    QImage* unchecked = nullptr;
    bool multi = true;
    QString group;
};

QCheckboxCombobox::QCheckboxCombobox(QWidget* parent)
    : QBQComboBox(parent)
    , d(new QCheckboxComboboxPrivate)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QCheckboxCombobox::selectChange);
}

QCheckboxCombobox::~QCheckboxCombobox()
{
    qDeleteAll(d->images);
    delete d;
}

void QCheckboxCombobox::setCheckImage(QString checkedPath, QString uncheckedPath)
{
    // Without the checked file the earlier pictures stay in use. New pictures reach only the check
    // boxes made afterwards.
    if (!QFile::exists(checkedPath))
        return;
    // Shared with every other control showing these files, at the pixel
    // ratio the check boxes draw them with (a change would copy them).
    d->checked = new QImage(SkinImageCache::image(checkedPath, 2.0));
    d->unchecked = new QImage(SkinImageCache::image(uncheckedPath, 2.0));
    d->images << d->checked << d->unchecked;
}

void QCheckboxCombobox::setItemCheckboxable(bool on)
{
    // Remembered for check boxes that AddItemWidget() makes later.
    d->shown = on;
    for (QComboboxCheckbox* box : d->boxes)
        box->setVisible(on);
}

void QCheckboxCombobox::setCheckMode(bool multi)
{
    // Set before the rest, as setShowText() and the state handling read it.
    d->multi = multi;
    for (QComboboxCheckbox* box : d->boxes)
        box->setIgnoreClick(!multi);
    if (!multi)
        mirrorCurrent(currentIndex());
    setShowText(currentText());
}

void QCheckboxCombobox::mirrorCurrent(int index)
{
    if (rowsWaiting()) {
        for (int i = 0; i < count(); ++i)
            tickWaiting(i, false);
        tickWaiting(index, true);
        return;
    }
    for (QComboboxCheckbox* box : d->boxes)
        box->setChecked(false);
    // boxAt() gives null for -1, so with no current entry the boxes all stay unticked.
    if (QComboboxCheckbox* box = boxAt(index))
        box->setChecked(true);
}

QComboboxCheckbox* QCheckboxCombobox::boxAt(int index) const
{
    return index >= 0 && index < d->boxes.size() ? d->boxes.at(index) : nullptr;
}

void QCheckboxCombobox::tickWaiting(int index, bool on)
{
    if (!IsValid(index))
        return;
    // An entry without a stored state reads as 0, which is kUnticked. Without a box or a real
    // change nothing is stored or emitted.
    const int was = itemData(index, WidgetStateRole).toInt();
    if (was == kNoBox || (was == kTicked) == on)
        return;
    setItemData(index, on ? kTicked : kUnticked, WidgetStateRole);
    // What the entry's check box reports when it changes.
    if (d->multi)
        setShowText(QString());
    emit emitStateChange(index, on ? Qt::Checked : Qt::Unchecked);
}

bool QCheckboxCombobox::checkMode() const
{
    return d->multi;
}
void QCheckboxCombobox::setCheckboxPos(QPoint pos)
{
    setItemWidgtPos(pos);
}

QComboboxCheckbox* QCheckboxCombobox::checkbox(int index) const
{
    // Waiting entries have no check box yet, so their rows are made before the lookup.
    makeWaitingRows();
    return boxAt(index);
}

bool QCheckboxCombobox::itemCheckState(int index) const
{
    if (rowsWaiting())
        return IsValid(index) && itemData(index, WidgetStateRole).toInt() == kTicked;
    QComboboxCheckbox* box = boxAt(index);
    return box && box->isChecked();
}

void QCheckboxCombobox::setCheckState(int index, bool on)
{
    if (rowsWaiting())
        tickWaiting(index, on);
    else if (QComboboxCheckbox* box = boxAt(index))
        box->setChecked(on);
}

void QCheckboxCombobox::setCheckAll(bool on)
{
    if (rowsWaiting()) {
        for (int i = 0; i < count(); ++i)
            tickWaiting(i, on);
        return;
    }
    for (QComboboxCheckbox* box : d->boxes)
        box->setChecked(on);
}

void QCheckboxCombobox::clearItemWidgt()
{
    if (rowsWaiting()) {
        // The mark makes AddItemWidget() leave out the check box when the row is made.
        for (int i = 0; i < count(); ++i)
            setItemData(i, kNoBox, WidgetStateRole);
        return;
    }
    // The list is emptied and the rows let go of their widgets before the check boxes are deleted,
    // so neither is left with a dangling pointer.
    const QList<QComboboxCheckbox*> boxes = d->boxes;
    d->boxes.clear();
    for (int i = 0; i < count(); ++i)
        if (QBQComboBoxItem* row = itemRow(i))
            row->setWidgt(nullptr);
    qDeleteAll(boxes);
}

void QCheckboxCombobox::deleteAllItem()
{
    clearItemWidgt();
    clear();
}

QString QCheckboxCombobox::getSelectItemText() const
{
    QStringList texts;
    bool group = false;
    const int n = rowsWaiting() ? count() : d->boxes.size();
    for (int i = 0; i < n; ++i) {
        if (!itemCheckState(i))
            continue;
        // The group entry stays out of the list unless it is the only one ticked: with the group
        // text All, ticking All, A and B gives A;B, and ticking All alone gives All.
        if (!d->group.isEmpty() && itemText(i) == d->group)
            group = true;
        else
            texts << itemText(i);
    }
    if (texts.isEmpty() && group)
        return d->group;
    return texts.join(QLatin1Char(';'));
}

void QCheckboxCombobox::setGroupItemText(const QString& text)
{
    d->group = text;
    if (d->multi)
        setShowText(QString());
}

void QCheckboxCombobox::setShowText(QString text)
{
    // Multi-choice mode ignores the given text, which is why callers can pass an empty string just
    // to refresh it.
    QBQComboBox::setShowText(d->multi ? getSelectItemText() : text);
}

void QCheckboxCombobox::AddItemWidget(QBQComboBoxItem* row, int index)
{
    // A waiting entry (no row yet), or a made one whose box was taken away.
    const int state = itemData(index, WidgetStateRole).toInt();
    if (!row || state == kNoBox) {
        if (d->multi)
            setShowText(QString());
        return;
    }
    QComboboxCheckbox* box = new QComboboxCheckbox(row);
    box->setCheckImage(d->checked, d->unchecked, nullptr, false, false);
    // Ticked while it waited: set before anyone listens, as nothing changed.
    box->setChecked(state == kTicked);
    connect(box, &QAbstractButton::clicked, this, &QCheckboxCombobox::clickCheckbox);
    connect(box, &QComboboxCheckbox::emitClick, this, &QCheckboxCombobox::clickRadio);
    connect(box, &QCheckBox::stateChanged, this, &QCheckboxCombobox::slotStateChanged);
    // The position is clamped to the list: index 5 with 3 boxes inserts at 3, the end. This comes
    // before setShowText(), which reads the list.
    d->boxes.insert(qBound(0, index, d->boxes.size()), box);
    row->setWidgt(box);
    box->setVisible(d->shown);
    box->setIgnoreClick(!d->multi);
    if (d->multi)
        setShowText(QString());
}

void QCheckboxCombobox::removeItemWidgt(QBQComboBoxItem* row)
{
    QComboboxCheckbox* box = row ? qobject_cast<QComboboxCheckbox*>(row->getWidgt()) : nullptr;
    if (box) {
        // The box leaves the list and the row before it is deleted; the text is then rebuilt
        // without it.
        d->boxes.removeOne(box);
        row->setWidgt(nullptr);
        delete box;
    }
    if (d->multi)
        setShowText(QString());
}

int QCheckboxCombobox::rowOf(QObject* checkbox) const
{
    // Relies on the row being the check box's parent, as AddItemWidget() sets it up; the answer is
    // -1 when there is none.
    QBQComboBoxItem* row = checkbox ? qobject_cast<QBQComboBoxItem*>(checkbox->parent()) : nullptr;
    return row ? row->index() : -1;
}

void QCheckboxCombobox::clickCheckbox()
{
    emit emitClickCheckbox(rowOf(sender()));
}

void QCheckboxCombobox::clickRadio()
{
    const int row = rowOf(sender());
    // In single-choice mode a changed index leads through selectChange() to mirrorCurrent(), which
    // moves the tick.
    if (row >= 0)
        setCurrentIndex(row);
    hidePopup();
}

void QCheckboxCombobox::slotStateChanged(int state)
{
    // The text is refreshed before the signal, so that listeners already find the new one.
    if (d->multi)
        setShowText(QString());
    emit emitStateChange(rowOf(sender()), state);
}

void QCheckboxCombobox::selectChange(int index)
{
    // In multi-choice mode the current entry has no bearing on the ticks.
    if (d->multi)
        return;
    mirrorCurrent(index);
}

void QCheckboxCombobox::hidePopup()
{
    QBQComboBox::hidePopup();
}
