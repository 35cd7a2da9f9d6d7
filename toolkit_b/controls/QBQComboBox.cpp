/*
 * Implements a skinned combo box whose popup is a QListWidget with one QBQComboBoxItem widget per
 * entry. A box is plain, skinned with its list made, or skinned with the list waiting; while it
 * waits, entries live in the combo's own model and makeWaitingRows later moves them into real
 * rows. Item settings are stored first and then passed to the rows that exist, so rows made later
 * pick them up in insertRow. Style rules gather in one string that applyStyleSheet may hold back
 * for a batch or until the first opening. The closed box is painted by QBQBaseRectImageDraw, with
 * the line edit hidden unless setEditable shows it.
 */
#include "toolkit_b/controls/QBQComboBox.h"

#include "toolkit_b/controls/FocusFrame.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBoxItem.h"
#include "toolkit_b/controls/QComboBoxItemAttribute.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVector>

namespace {
// What a waiting entry keeps for its row, besides its text and value.
constexpr int kImageRole = Qt::UserRole + 0x4A2;
constexpr int kSeparatorRole = Qt::UserRole + 0x4A3;
} // namespace

class QBQComboBoxPrivate
{
public:
    QBQBaseButton* button = nullptr;
    // Left, top, right and bottom. A negative left or top asks resetBtnLocation to work it out
    // from the box and button sizes.
    qint16 btnMargins[4] = {-1, -1, 0, 0};
    bool keepSize = true;
    QString styleSheet;
    int itemHeight = 19;
    int itemWidth = 0;
    int borderWidth = 0;
    QComboBoxItemAttribute attribute;
    QListWidget* list = nullptr;
    QRect itemIconRect = QRect(0, 0, 0, 0);
    // True until a caller sets an item width. While it holds, each opening fits the rows to the
    // widest entry.
    bool autoWidth = true;
    qint16 itemMargins[4] = {1, 1, 1, 1};
    // Once set, the box's own font is no longer passed on to the rows; itemColoursSet does the
    // same for colours.
    bool itemFontSet = false;
    QFont itemFont;
    bool itemColoursSet = false;
    QColor itemColours[4] = {QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0)};
    QPoint popupOffset;
    int styleBatches = 0;
    bool stylePending = false;
    bool editStylePending = false;
    bool styleOnFirstOpen = false;
    bool opened = false;
    bool listOnFirstOpen = false;
    // Skinned; the list is made when first wanted.
    bool listWaits = false;
    // The list is to be made without mouse tracking (the popup's width or
    // border was set while it waited).
    bool trackingOff = false;
    // A font change waits with the list (see changeEvent).
    bool fontWaits = false;
    // Until the first opening the sheet only waits, when asked to.
    bool styleWaits() const { return styleOnFirstOpen && !opened; }
};

// Holds back style changes while it lives. Batches may nest, as they are counted, and the
// outermost one applies what is pending when it ends. The combo has to outlive it.
QBQComboBox::StyleBatch::StyleBatch(QBQComboBox* combo)
    : m_combo(combo)
{
    if (m_combo)
        ++m_combo->d->styleBatches;
}

QBQComboBox::StyleBatch::~StyleBatch()
{
    // The count drops inside this condition, so it must be evaluated even when nothing is pending.
    if (!m_combo || --m_combo->d->styleBatches > 0)
        return;
    // The combo's sheet first: the edit's own sheet then only repolishes
    // the edit, where the other order would polish it twice.
    if (m_combo->d->stylePending) {
        m_combo->d->stylePending = false;
        m_combo->applyStyleSheet();
    }
    if (m_combo->d->editStylePending) {
        m_combo->d->editStylePending = false;
        m_combo->styleLineEdit(m_combo->lineEdit());
    }
}

void QBQComboBox::applyStyleSheet()
{
    // The batch is checked before the first-opening wait. At the end of the batch this method runs
    // again and may still decide to wait.
    if (d->styleBatches > 0) {
        d->stylePending = true;
        return;
    }
    if (d->styleWaits())
        return;
    // Setting a sheet repolishes the combo and all its children even when
    // the text is the same.
    if (styleSheet() != d->styleSheet)
        setStyleSheet(d->styleSheet);
}

QBQComboBox::QBQComboBox(QWidget* parent)
    : QComboBox(parent)
    , QBQBaseRectImageDraw(this)
    , d(new QBQComboBoxPrivate)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // No line edit exists yet, so this sets the colours of the box and, as a starting value, of
    // the items.
    setTextColor(QApplication::palette().color(QPalette::Text));
    d->itemFont = font();
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { drawTextChange(itemText(index)); });
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QBQComboBox::currentIndexChangeSlot);
    // Taken over before rules are added, so that a later setStyleSheet() keeps what the widget
    // already had.
    d->styleSheet = styleSheet();
    makeEditable();
    // With the edit hidden, paintEvent draws the text itself and a mouse release opens the popup;
    // both test for this.
    if (lineEdit())
        lineEdit()->hide();
    connect(this, &QBQComboBox::emitShowPopup, this, &QBQComboBox::showPopup);
}

QBQComboBox::~QBQComboBox()
{
    // Deleting a child takes it off its parent's list, so QWidget does not delete the button a
    // second time.
    delete d->button;
    delete d;
}

void QBQComboBox::InitMacStyle()
{
    makeEditable();
    if (lineEdit())
        lineEdit()->hide();
}

void QBQComboBox::makeEditable()
{
    // What QComboBox::setEditable(true) does, but for making the popup's
    // frame and a list view there and then: the popup is made when first
    // wanted, as it is for a box that was never editable, and most boxes of
    // a long list of rows never open.
    if (isEditable())
        return;
    setAttribute(Qt::WA_InputMethodEnabled);
    QLineEdit* edit = new QLineEdit(this);
    edit->setPalette(palette());
    setLineEdit(edit);
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
}

// Turns a plain box into a skinned one. With listOnFirstOpen it merely notes that a list is
// wanted, and entries stay in the combo's model until makeWaitingRows.
void QBQComboBox::ensureList()
{
    if (d->list)
        return;
    if (d->listOnFirstOpen) {
        d->listWaits = true;
        return;
    }
    d->list = new QListWidget;
    // The model goes first: a QListWidget works only with its own model, and setView would
    // otherwise try to give it the combo's. From here on the combo and the list share their
    // entries.
    setModel(d->list->model());
    setView(d->list);
}

bool QBQComboBox::skinned() const
{
    return d->list || d->listWaits;
}

bool QBQComboBox::rowsWaiting() const
{
    return d->listWaits && !d->list;
}

// Switching this off makes any waiting rows at once; switching it on leaves a list that already
// exists as it is.
void QBQComboBox::setListOnFirstOpen(bool on)
{
    d->listOnFirstOpen = on;
    if (!on)
        makeWaitingRows();
}

// Const because getters such as popupList() and itemRow() trigger it: the entries stay the same
// and only their form changes. Does nothing once the list exists or while the box is plain.
void QBQComboBox::makeWaitingRows() const
{
    if (!rowsWaiting())
        return;
    auto* self = const_cast<QBQComboBox*>(this);
    struct Entry
    {
        QString text;
        QVariant data;
        QImage image;
        QVariant state;
        int separator;
    };
    // Everything is copied out first, because setModel below swaps in the list's empty model and
    // the old entries can no longer be read through the combo.
    QVector<Entry> entries;
    entries.reserve(count());
    for (int i = 0; i < count(); ++i)
        entries.append({itemText(i), itemData(i, Qt::UserRole), itemData(i, kImageRole).value<QImage>(),
                        itemData(i, WidgetStateRole), itemData(i, kSeparatorRole).toInt()});
    const int current = currentIndex();
    d->listWaits = false;
    {
        // The entries only move: nobody is told of a change.
        const QSignalBlocker blocker(self);
        d->list = new QListWidget;
        self->setModel(d->list->model());
        self->setView(d->list);
        if (d->fontWaits) {
            d->fontWaits = false;
            // Passes on the font change that changeEvent kept from QComboBox while there was no
            // list.
            QEvent change(QEvent::FontChange);
            self->QComboBox::changeEvent(&change);
        }
        if (d->trackingOff)
            d->list->setAttribute(Qt::WA_MouseTracking, false);
        for (int i = 0; i < entries.size(); ++i) {
            const Entry& e = entries.at(i);
            self->insertRow(i, e.image.isNull() ? nullptr : &e.image, e.text, e.data, e.state, e.separator);
        }
        // Filling an empty combo makes it select its first entry, so the earlier index, which may
        // be -1, has to be put back.
        self->setCurrentIndex(current);
    }
    // The blocker also silenced the index signal that normally updates the drawn text, so the text
    // is set by hand.
    self->setShowText(itemText(current));
}

bool QBQComboBox::setBackgroundImage(QString path)
{
    // On failure the base class has already dropped the old picture, so the box paints as a plain
    // one, while no rules are added and no list is made.
    if (!QBQBaseRectImageDraw::setBackgroundImage(path))
        return false;
    d->styleSheet += QStringLiteral("QComboBox {background-color:transparent;border:none}");
    d->styleSheet += QStringLiteral("QComboBox QAbstractItemView{background-color:transparent;}");
    applyStyleSheet();
    ensureList();
    return true;
}

// A path that does not exist removes the current button and leaves the box without one.
void QBQComboBox::setButtonImage(QString path, bool keepSize)
{
    delete d->button;
    d->button = nullptr;
    if (!QFile::exists(path))
        return;
    d->button = new QBQBaseButton(this);
    d->button->setButtonImage(path, true);
    // Part of the combo box, which takes the focus (and Space) itself.
    d->button->setFocusPolicy(Qt::NoFocus);
    d->button->show();
    // Connected before emitClicked, so on a click the popup opens first and listeners hear of it
    // afterwards.
    connect(d->button, &QPushButton::clicked, this, &QBQComboBox::showPopup);
    connect(d->button, &QPushButton::clicked, this, &QBQComboBox::emitClicked);
    d->keepSize = keepSize;
}

void QBQComboBox::setButtonKeepSize(bool on)
{
    d->keepSize = on;
    resetBtnLocation();
}

bool QBQComboBox::buttonKeepSize() const
{
    return d->keepSize;
}
QBQBaseButton* QBQComboBox::dropDownButton() const
{
    return d->button;
}

void QBQComboBox::setBtnMargins(int left, int top, int right, int bottom)
{
    d->btnMargins[0] = qint16(left);
    d->btnMargins[1] = qint16(top);
    d->btnMargins[2] = qint16(right);
    d->btnMargins[3] = qint16(bottom);
    repaint();
    updateGeometry();
}

void QBQComboBox::setBtnMargins(QMargins m)
{
    setBtnMargins(m.left(), m.top(), m.right(), m.bottom());
}

QMargins QBQComboBox::btnMargins() const
{
    return QMargins(d->btnMargins[0], d->btnMargins[1], d->btnMargins[2], d->btnMargins[3]);
}

void QBQComboBox::setPopupOffestPoint(QPoint offset)
{
    d->popupOffset = offset;
}
// Makes the waiting rows first, so the caller sees a complete list. A plain box returns null.
QListWidget* QBQComboBox::popupList() const
{
    makeWaitingRows();
    return d->list;
}
QString QBQComboBox::styleSheetRules() const
{
    return d->styleSheet;
}

void QBQComboBox::addItem(QString text, QVariant data)
{
    if (skinned())
        addItem(nullptr, text, data);
    else
        QComboBox::addItem(QIcon(), text, data);
}

// Unlike the overload without an image, this one makes a plain box skinned, even when the image is
// null.
void QBQComboBox::addItem(const QImage* image, QString text, QVariant data)
{
    ensureList();
    insertItem(count(), image, text, data);
}

void QBQComboBox::insertItem(int index, QString text, QVariant data)
{
    if (skinned())
        insertItem(index, nullptr, text, data);
    else
        QComboBox::insertItem(index, QIcon(), text, data);
}

void QBQComboBox::insertItem(int index, const QImage* image, QString text, QVariant data)
{
    // Rows live in the popup list; a box without one gets it here.
    ensureList();
    // Until a width is set or worked out, rows take the width the box has at the first insertion.
    if (d->itemWidth == 0)
        d->itemWidth = width();
    if (rowsWaiting()) {
        // Clamped here so that the image and the hook below refer to the place where the entry
        // really went. With 3 entries, index 9 becomes 3 and index -1 becomes 0.
        index = qBound(0, index, count());
        QComboBox::insertItem(index, QIcon(), text, data);
        if (image)
            setItemData(index, *image, kImageRole);
        // As a made row's widget would.
        AddItemWidget(nullptr, index);
        // The first entry becomes the shown one, so its text is drawn straight away.
        if (count() == 1)
            drawTextChange(text);
        return;
    }
    insertRow(index, image, text, data, QVariant(), 0);
    if (d->list->count() == 1)
        drawTextChange(text);
}

// Builds one row from the stored item settings and puts it into the list, which must exist.
// insertItem uses it for new entries and makeWaitingRows for moved ones, the latter passing on the
// saved state and separator.
void QBQComboBox::insertRow(int index, const QImage* image, const QString& text, const QVariant& data,
                            const QVariant& state, int separator)
{
    QListWidgetItem* item = new QListWidgetItem;
    QBQComboBoxItem* row = new QBQComboBoxItem(nullptr, item);
    row->setItemAttribute(d->attribute);
    row->setDrawTextMargins(d->itemMargins[0], d->itemMargins[1], d->itemMargins[2], d->itemMargins[3]);
    row->setFont(d->itemFont);
    row->setTextColor(d->itemColours[0], d->itemColours[1], d->itemColours[2], d->itemColours[3]);
    item->setSizeHint(QSize(d->itemWidth, d->itemHeight));
    if (image)
        row->setRectIcon(*image);
    row->setIconRect(d->itemIconRect);
    // Filled in before the item joins the list, so that the model announces one finished insertion
    // and no separate changes.
    item->setData(Qt::DisplayRole, text);
    item->setData(Qt::UserRole, data);
    if (state.isValid())
        item->setData(WidgetStateRole, state);
    if (separator > 0)
        row->setSeparatorHeight(separator);
    index = qBound(0, index, d->list->count());
    d->list->insertItem(index, item);
    // The item must already be in the list, since the widget is attached to its place in the
    // model. The list owns the row widget from here on.
    d->list->setItemWidget(item, row);
    AddItemWidget(row, index);
}

void QBQComboBox::addItems(QStringList texts)
{
    if (!skinned()) {
        QComboBox::insertItems(count(), texts);
        return;
    }
    for (const QString& text : texts)
        addItem(text, QVariant());
}

void QBQComboBox::insertItems(int index, QStringList texts)
{
    if (!skinned()) {
        QComboBox::insertItems(index, texts);
        return;
    }
    for (int i = 0; i < texts.size(); ++i)
        insertItem(index + i, nullptr, texts.at(i), QVariant());
}

// Returns null for a plain box or an index out of range, so callers test the result. A call also
// makes the waiting rows, which is why loops over rows check d->list first and do not trigger that
// early.
QBQComboBoxItem* QBQComboBox::itemRow(int index) const
{
    makeWaitingRows();
    if (!IsValid(index))
        return nullptr;
    return qobject_cast<QBQComboBoxItem*>(d->list->itemWidget(d->list->item(index)));
}

void QBQComboBox::removeItem(int index)
{
    if (rowsWaiting()) {
        if (!IsValid(index))
            return;
        // While rows wait there is no widget to destroy, so the combo's own entry goes and the
        // hook gets null.
        QComboBox::removeItem(index);
        removeItemWidgt(nullptr);
        return;
    }
    if (!d->list) {
        QComboBox::removeItem(index);
        return;
    }
    if (!IsValid(index))
        return;
    QListWidgetItem* item = d->list->item(index);
    QBQComboBoxItem* row = itemRow(index);
    // The hook runs while the row and its item still exist. takeItem then hands the item over to
    // the caller, who has to delete it.
    removeItemWidgt(row);
    d->list->removeItemWidget(item);
    delete row;
    delete d->list->takeItem(index);
}

void QBQComboBox::setItemText(int index, QString text)
{
    QComboBox::setItemText(index, text);
    // False for a plain box, where QComboBox has already done the whole job.
    if (IsValid(index)) {
        if (d->list)
            d->list->item(index)->setData(Qt::DisplayRole, text);
        if (index == currentIndex())
            drawTextChange(text);
    }
}

QWidget* QBQComboBox::getItemWidgt(int index) const
{
    QBQComboBoxItem* row = itemRow(index);
    return row ? row->getWidgt() : nullptr;
}

// Also false for every index of a plain box, since it has no rows of its own kind.
bool QBQComboBox::IsValid(int index) const
{
    return skinned() && index >= 0 && index < count();
}

void QBQComboBox::addSeparator()
{
    if (rowsWaiting()) {
        // A separator belongs to the entry it follows, so while rows wait its height is kept on
        // the last entry and read back by makeWaitingRows. An empty box gets none.
        if (count() > 0)
            setItemData(count() - 1, 1, kSeparatorRole);
        return;
    }
    if (!d->list || d->list->count() == 0)
        return;
    if (QBQComboBoxItem* row = itemRow(d->list->count() - 1))
        row->setSeparatorHeight(1);
}

void QBQComboBox::setItemSeparator(int index, bool on)
{
    if (rowsWaiting()) {
        if (IsValid(index))
            setItemData(index, on ? 1 : 0, kSeparatorRole);
        return;
    }
    if (QBQComboBoxItem* row = itemRow(index))
        row->setSeparatorHeight(on ? 1 : 0);
}

void QBQComboBox::styleLineEdit(QWidget* edit)
{
    if (!edit)
        return;
    // Only the box's own edit can be put off, because the end of the batch styles lineEdit() and
    // no other widget.
    if (d->styleBatches > 0 && edit == lineEdit()) {
        d->editStylePending = true;
        return;
    }
    // A hidden edit shows nothing its sheet could change; showing it
    // (setEditable) styles it.
    if (d->styleWaits() && edit->isHidden())
        return;
    // The edit takes the normal colour of the items, not that of the box's drawn text.
    const QString sheet =
        QStringLiteral("QLineEdit {background-color:transparent;border:none;color:%1}").arg(d->itemColours[0].name());
    // An unchanged sheet would still repolish the edit (this runs in paints).
    if (edit->styleSheet() != sheet)
        edit->setStyleSheet(sheet);
}

void QBQComboBox::setTextColor(QColor colour)
{
    // Goes straight to the base class, so the item colours stay as they are; the overload with
    // four colours may change them too.
    QBQBaseRectImageDraw::setTextColor(colour, colour, colour, colour);
    styleLineEdit(lineEdit());
}

void QBQComboBox::setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled)
{
    QBQBaseRectImageDraw::setTextColor(normal, hover, pressed, disabled);
    // Rows follow the box's colours until setItemTextColor gives them their own.
    if (!d->itemColoursSet) {
        d->itemColours[0] = normal;
        d->itemColours[1] = hover;
        d->itemColours[2] = pressed;
        d->itemColours[3] = disabled;
        // Without a list the loop does nothing: waiting entries get the stored colours when
        // insertRow builds their rows.
        for (int i = 0; d->list && i < d->list->count(); ++i)
            if (QBQComboBoxItem* row = itemRow(i))
                row->setTextColor(normal, hover, pressed, disabled);
    }
    styleLineEdit(lineEdit());
}

void QBQComboBox::setFont(const QFont& font)
{
    QComboBox::setFont(font);
    // Rows share the box's font until setItemFont is called.
    if (!d->itemFontSet) {
        d->itemFont = font;
        for (int i = 0; d->list && i < d->list->count(); ++i)
            if (QBQComboBoxItem* row = itemRow(i))
                row->setFont(font);
    }
}

void QBQComboBox::setItemFont(QFont font)
{
    d->itemFontSet = true;
    d->itemFont = font;
    for (int i = 0; d->list && i < d->list->count(); ++i)
        if (QBQComboBoxItem* row = itemRow(i))
            row->setFont(font);
}

void QBQComboBox::setItemTextColor(QColor colour)
{
    setItemTextColor(colour, colour, colour, colour);
}

void QBQComboBox::setItemTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled)
{
    d->itemColoursSet = true;
    d->itemColours[0] = normal;
    d->itemColours[1] = hover;
    d->itemColours[2] = pressed;
    d->itemColours[3] = disabled;
    for (int i = 0; d->list && i < d->list->count(); ++i)
        if (QBQComboBoxItem* row = itemRow(i))
            row->setTextColor(normal, hover, pressed, disabled);
}

void QBQComboBox::setItemTextMargins(int left, int top, int right, int bottom)
{
    d->itemMargins[0] = qint16(left);
    d->itemMargins[1] = qint16(top);
    d->itemMargins[2] = qint16(right);
    d->itemMargins[3] = qint16(bottom);
    for (int i = 0; d->list && i < d->list->count(); ++i)
        if (QBQComboBoxItem* row = itemRow(i))
            row->setDrawTextMargins(left, top, right, bottom);
}

void QBQComboBox::setItemIconRect(QRect rect)
{
    d->itemIconRect = rect;
    for (int i = 0; d->list && i < d->list->count(); ++i)
        if (QBQComboBoxItem* row = itemRow(i))
            row->setIconRect(rect);
}

// The height itself reaches the rows when resetItemSize sets their size hints, at the latest on
// the next opening.
void QBQComboBox::setItemHeight(int height)
{
    d->itemHeight = height;
    applyAttributeToRows();
}

int QBQComboBox::itemHeight() const
{
    return d->itemHeight;
}

// Cuts the earlier rule with this beginning and appends the new one, so repeated calls do not make
// the sheet grow. After a width of 120, setting 150 removes the text from the start up to and
// including "px}" and adds the rule with 150. The start text must match the rule's beginning
// letter for letter, or the old rule is not found.
void QBQComboBox::replaceRule(const QString& start, const QString& end, const QString& rule)
{
    const int from = d->styleSheet.indexOf(start);
    if (from >= 0) {
        const int stop = d->styleSheet.indexOf(end, from + start.size());
        if (stop >= 0)
            d->styleSheet.remove(from, stop + end.size() - from);
        else
            d->styleSheet.remove(from, start.size());
    }
    d->styleSheet += rule;
    applyStyleSheet();
}

void QBQComboBox::setItemWidth(int width)
{
    // An explicit width ends the automatic fitting. resetItemSize comes through here as well and
    // turns it on again afterwards.
    d->autoWidth = false;
    d->itemWidth = width;
    replaceRule(QStringLiteral("QComboBox QAbstractItemView { min-height: 10px; min-width: "), QStringLiteral("px}"),
                QStringLiteral("QComboBox QAbstractItemView { min-height: 10px; min-width: %1px}").arg(width));
    if (d->list && isCustomDraw())
        d->list->setAttribute(Qt::WA_MouseTracking, false);
    else if (rowsWaiting() && isCustomDraw())
        d->trackingOff = true;
}

int QBQComboBox::itemWidth() const
{
    return d->itemWidth;
}

void QBQComboBox::applyAttributeToRows()
{
    for (int i = 0; d->list && i < d->list->count(); ++i)
        if (QBQComboBoxItem* row = itemRow(i))
            row->setItemAttribute(d->attribute);
}

void QBQComboBox::setItemBgColor(QColor colour)
{
    if (colour != d->attribute.backgroundColor) {
        d->attribute.backgroundColor = colour;
        applyAttributeToRows();
    }
    // Written even when the colour equals the stored one, since a default colour may not have a
    // rule in the sheet yet.
    replaceRule(QStringLiteral("QListView::item {background: "), QStringLiteral(";}"),
                QStringLiteral("QListView::item {background: %1;}").arg(colour.name()));
}

void QBQComboBox::setItemHoverColor(QColor colour)
{
    if (colour != d->attribute.hoverColor) {
        d->attribute.hoverColor = colour;
        d->attribute.hoverColorSet = true;
        applyAttributeToRows();
    }
    replaceRule(QStringLiteral("QListView::item:hover {background: "), QStringLiteral(";}"),
                QStringLiteral("QListView::item:hover {background: %1;}").arg(colour.name()));
}

QColor QBQComboBox::itemHoverColor() const
{
    return d->attribute.hoverColor;
}

void QBQComboBox::setItemSelectedColor(QColor colour)
{
    if (colour != d->attribute.selectedColor) {
        d->attribute.selectedColor = colour;
        applyAttributeToRows();
    }
    replaceRule(QStringLiteral("QListView::item:selected{background-color: "), QStringLiteral(";}"),
                QStringLiteral("QListView::item:selected{background-color: %1;}").arg(colour.name()));
}

void QBQComboBox::setItemBorder(int width, QColor colour)
{
    // Kept apart from the rule because calcItemMaxWidth subtracts it on both sides.
    d->borderWidth = width;
    replaceRule(QStringLiteral("QComboBox QAbstractItemView{background-color:gray; border: "), QStringLiteral("}"),
                QStringLiteral("QComboBox QAbstractItemView{background-color:gray; border: %1px solid %2}")
                    .arg(width)
                    .arg(colour.name()));
    if (d->list && isCustomDraw())
        d->list->setAttribute(Qt::WA_MouseTracking, false);
    else if (rowsWaiting() && isCustomDraw())
        d->trackingOff = true;
}

void QBQComboBox::setItemSpacing(int spacing, QColor colour)
{
    if (spacing == d->attribute.spacing && colour == d->attribute.spacingColor)
        return;
    d->attribute.spacing = spacing;
    d->attribute.spacingColor = colour;
    applyAttributeToRows();
}

void QBQComboBox::setItemAlignment(Qt::Alignment alignment)
{
    if (alignment == d->attribute.alignment)
        return;
    d->attribute.alignment = alignment;
    applyAttributeToRows();
}

void QBQComboBox::setSeparatorColor(QColor colour)
{
    if (colour == d->attribute.separatorColor)
        return;
    d->attribute.separatorColor = colour;
    applyAttributeToRows();
}

void QBQComboBox::setItemWidgtPos(QPoint pos)
{
    if (pos == d->attribute.widgetPos)
        return;
    d->attribute.widgetPos = pos;
    for (int i = 0; d->list && i < d->list->count(); ++i)
        if (QBQComboBoxItem* row = itemRow(i))
            row->setWidgtPos(pos);
}

QPoint QBQComboBox::itemWidgtPos() const
{
    return d->attribute.widgetPos;
}
const QComboBoxItemAttribute& QBQComboBox::itemAttribute() const
{
    return d->attribute;
}

void QBQComboBox::setEditable(bool on)
{
    QComboBox::setEditable(on);
    // QComboBox drops its edit when editing is switched off; lineEdit() is then null and
    // paintEvent draws the text.
    if (QLineEdit* edit = lineEdit()) {
        edit->show();
        styleLineEdit(edit);
        // The unique connection keeps repeated calls from running the slot several times for one
        // change.
        connect(edit, &QLineEdit::textChanged, this, &QBQComboBox::changeEditColor, Qt::UniqueConnection);
    }
}

void QBQComboBox::setShowText(QString text)
{
    // The drawn text is shortened when it does not fit, so the tool tip carries it in full.
    setToolTip(text);
    setDrawText(text);
}

void QBQComboBox::drawTextChange(QString text)
{
    setShowText(text);
}

void QBQComboBox::changeEditColor(QString)
{
    // sender() is set only while a signal is being delivered; called directly, this passes null
    // and nothing happens.
    styleLineEdit(qobject_cast<QWidget*>(sender()));
}

void QBQComboBox::currentIndexChangeSlot(int)
{
}

// Called after each insertion. An entry that was added while rows were waiting is announced twice:
// first with a null row, then with the real one from makeWaitingRows. An override must cope with
// both.
void QBQComboBox::AddItemWidget(QBQComboBoxItem*, int)
{
}
void QBQComboBox::removeItemWidgt(QBQComboBoxItem*)
{
}

// The result is at least the box's inner width: a box 200 wide with a border of 1 starts from 198,
// and an entry that needs 240 raises it to 240.
int QBQComboBox::calcItemMaxWidth() const
{
    makeWaitingRows();
    int widest = width() - 2 * d->borderWidth;
    for (int i = 0; d->list && i < d->list->count(); ++i)
        if (QBQComboBoxItem* row = itemRow(i))
            widest = qMax(widest, row->calcItemWidth(d->list->item(i)->text(), d->itemFont));
    return widest;
}

void QBQComboBox::resetItemSize()
{
    makeWaitingRows();
    if (!d->list)
        return;
    if (d->itemWidth == 0)
        d->itemWidth = width();
    if (d->autoWidth) {
        setItemWidth(calcItemMaxWidth());
        // setItemWidth has just cleared the flag; without this the width would be fitted once and
        // then stay fixed.
        d->autoWidth = true;
    }
    const int n = d->list->count();
    const int s = d->attribute.spacing;
    for (int r = 0; r < n; ++r) {
        // The spacing is split over neighbouring rows, and the outer edges get none. A spacing of
        // 3 puts 2 below one row and 1 above the next; with three rows of height 19 and no
        // separators the heights are 21, 22 and 20. A spacing of 1 goes wholly below the upper
        // row.
        const int topBand = r > 0 && s > 1 ? s / 2 : 0;
        const int bottomBand = r < n - 1 ? (s + 1) / 2 : 0;
        QBQComboBoxItem* row = itemRow(r);
        const int separator = row ? row->separatorHeight() : 0;
        d->list->item(r)->setSizeHint(QSize(d->itemWidth, d->itemHeight + topBand + bottomBand + separator));
        if (row)
            row->setFixedWidth(d->itemWidth);
    }
}

// Switching it off applies the rules gathered so far, unless a batch is holding them back.
void QBQComboBox::setStyleOnFirstOpen(bool on)
{
    d->styleOnFirstOpen = on;
    if (!on)
        applyStyleSheet();
}

void QBQComboBox::showPopup()
{
    makeWaitingRows();
    if (d->styleWaits()) {
        // Has to be set before the sheet is applied, because styleWaits() would otherwise still
        // hold it back.
        d->opened = true;
        applyStyleSheet();
    }
    resetBtnState();
    // Rows get their sizes before QComboBox opens the popup, which is laid out from their size
    // hints.
    resetItemSize();
    emit popupAboutToShow();
    QComboBox::showPopup();
    // A hidden edit was skipped while styles waited for the first opening, so it is brought up to
    // date here.
    if (lineEdit())
        styleLineEdit(lineEdit());
    if (!d->popupOffset.isNull()) {
        // Moved after the opening, since QComboBox has placed the frame by then. The x offset is
        // added to that place, and the top is set to the box's lower edge.
        if (QFrame* container = findChild<QFrame*>()) {
            container->move(container->x() + d->popupOffset.x(), mapToGlobal(QPoint(0, 0)).y() + height());
        }
    }
    if (d->list)
        d->list->scrollToTop();
}

void QBQComboBox::hidePopup()
{
    if (d->list)
        d->list->scrollToTop();
    QComboBox::hidePopup();
}

void QBQComboBox::resetBtnLocation()
{
    if (!d->button)
        return;
    const int W = width(), H = height();
    const int w = d->button->width(), h = d->button->height();
    // With a box 200 wide, a button 20 wide and a right margin of 0, the left becomes 180. The
    // result replaces the negative value, so later calls use it as it stands until setBtnMargins
    // sets a new one.
    if (d->btnMargins[0] < 0)
        d->btnMargins[0] = qint16(W - w - d->btnMargins[2]);
    if (d->btnMargins[1] < 0)
        d->btnMargins[1] = qint16((H - h - d->btnMargins[3]) / 2);
    const int left = d->btnMargins[0], top = d->btnMargins[1];
    if (d->keepSize)
        d->button->move(left, top);
    else
        d->button->setGeometry(QRect(QPoint(left, top), QPoint(W - 1 - d->btnMargins[2], H - 1 - d->btnMargins[3])));
}

void QBQComboBox::paintEvent(QPaintEvent* event)
{
    if (!isCustomDraw()) {
        QComboBox::paintEvent(event);
        return;
    }
    QLineEdit* edit = lineEdit();
    // A visible edit shows the text itself, so drawing it here as well would show it twice.
    setTextDrawable(edit ? edit->isHidden() : !isEditable());
    const int W = width();
    if (d->button && d->button->x() > W / 2) {
        QMargins m = drawTextMargins();
        // The right margin grows until the text ends where the button begins: in a box 200 wide
        // with a button at 180, a margin of 1 becomes 20. It is set only when it grows, because
        // setDrawTextMargins requests a repaint and would otherwise keep the box painting without
        // end.
        if (W - d->button->x() > m.right()) {
            m.setRight(W - d->button->x());
            setDrawTextMargins(m);
        }
    }
    // The edit is laid out when its left edge differs from the margin, and later paints then skip
    // this. It comes after the right margin was widened, so the edit stays clear of the button as
    // well.
    if (isEditable() && edit && edit->x() != drawTextMargins().left()) {
        const QMargins m = drawTextMargins();
        edit->setGeometry(QRect(QPoint(m.left(), m.top()), QPoint(W - 1 - m.right(), height() - 1 - m.bottom())));
        styleLineEdit(edit);
    }
    // The base class opens and closes its own painter on this widget, so the second one must not
    // exist before it returns. The focus frame thereby ends up on top.
    QBQBaseRectImageDraw::paintEvent(event);
    QPainter painter(this);
    FocusFrame::draw(painter, this);
}

void QBQComboBox::mousePressEvent(QMouseEvent* event)
{
    // isEditable() is also true for the hidden edit made in the constructor. Such a box with a
    // button just reports the press here and opens its popup on release.
    if (d->button && isEditable()) {
        emit emitClicked();
        return;
    }
    mousePressEventDraw(event);
    QComboBox::mousePressEvent(event);
    emit emitClicked();
}

void QBQComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    mouseReleaseEventDraw(event);
    QComboBox::mouseReleaseEvent(event);
    // The signal is connected to showPopup in the constructor, so emitting it opens the popup. A
    // box with a visible edit does not open this way.
    if (lineEdit() && lineEdit()->isHidden())
        emit emitShowPopup();
}

void QBQComboBox::enterEvent(QEvent* event)
{
    enterEventDraw(event);
    QComboBox::enterEvent(event);
}

void QBQComboBox::leaveEvent(QEvent* event)
{
    leaveEventDraw(event);
    QComboBox::leaveEvent(event);
}

void QBQComboBox::changeEvent(QEvent* event)
{
    // Runs before the base handlers, so the state index already fits the new enabled state when
    // they act on the event.
    changeEventDraw(event);
    // Qt gives a new font to the popup's frame and lays its view out again,
    // making both first if need be: for a waiting list, that is done when
    // the list is made. Until then the cached size hint keeps the old font,
    // which a box at a fixed place never asks for.
    if (event->type() == QEvent::FontChange && rowsWaiting()) {
        d->fontWaits = true;
        // Calls QWidget's handler and leaves out QComboBox's, which would create the popup's frame
        // and view now.
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void QBQComboBox::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    // The button is placed again on show as well as on resize, since its own size may have changed
    // while the box was hidden.
    resetBtnLocation();
}

void QBQComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    resetBtnLocation();
}
