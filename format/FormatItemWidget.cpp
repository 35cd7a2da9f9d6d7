/*
 * Fills a scroll area with the tiles of one category and keeps track of the selected one.
 * RefreshItem throws the old tiles away, makes one per catalogue entry and lets AdjustItemPos
 * spread them over the columns. A press on a tile reaches ItemPress, which passes it on and resets
 * the other tiles. The selection does not survive RefreshItem, so callers follow it with
 * setDefaultItem.
 */
#include "format/FormatItemWidget.h"

#include "appstyle/QInitCtrlStyle.h"
#include "common/QPlistRead.h"
#include "format/FormatItem.h"
#include "toolkit_b/controls/QBQScrollBar.h"

#include <QMouseEvent>
#include <QPalette>

FormatItemWidget::FormatItemWidget(QWidget* parent)
    : QScrollArea(parent)
{
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground, true);
    m_scrollAreaWidget->setLayout(m_Layout);
    m_Layout->setContentsMargins(0, 0, 3, 3);
    m_Layout->setHorizontalSpacing(6);
    m_Layout->setVerticalSpacing(8);
    // m_Layout was created without a parent and now belongs to the content widget, so deleting
    // this placeholder leaves the grid alone.
    delete gridLayoutWidget;
    gridLayoutWidget = nullptr;
    setFrameStyle(0);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(0x33, 0x32, 0x3E));
    setPalette(palette);
    m_vScrollBar = new QBQScrollBar(Qt::Vertical, nullptr);
    QInitCtrlStyle::InitBqScrollBar(m_vScrollBar);
    setVerticalScrollBar(m_vScrollBar);
}

FormatItemWidget::~FormatItemWidget()
{
    // The area owns the bar it was given; it goes with the area.
    m_vScrollBar = nullptr;
    clearItems();
}

// m_selItem points to a tile of the list and must be cleared with it. Deleting a tile also takes
// it out of its column layout, so nothing else has to be undone.
void FormatItemWidget::clearItems()
{
    qDeleteAll(m_itemList);
    m_itemList.clear();
    m_selItem = nullptr;
}

// A null reader or a category with no entries leaves the grid empty.
void FormatItemWidget::RefreshItem(QString category, QPlistRead* plist, bool hideSet)
{
    clearItems();
    if (!plist)
        return;
    const std::vector<FormatBaseInfo*>* list = plist->getCategoriesInfoList(category.toUtf8().toStdString());
    if (!list || list->empty())
        return;
    for (const FormatBaseInfo* info : *list) {
        // The scroll area is only the first parent: adding the tile to a column moves it to the
        // content widget that carries the layout.
        FormatItem* item = new FormatItem(this);
        item->setId(QString::fromStdString(info->formatId));
        item->setIcon(QString::fromStdString(info->icon));
        item->setItemName(QString::fromStdString(info->title));
        item->setCategories(QString::fromStdString(info->category));
        item->setHiddenSet(hideSet);
        item->setExtName(QString::fromStdString(info->fileExtend));
        connect(item, &FormatItem::emitOnSet, this, &FormatItemWidget::emitClickBtnSet);
        connect(item, &FormatItem::emitItemDoubleClick, this, &FormatItemWidget::emitDoubleClick);
        AdjustItemPos(item);
    }
}

void FormatItemWidget::AdjustItemPos(FormatItem* item)
{
    if (!item)
        return;
    const int n = m_itemList.size() + 1;
    m_itemList.append(item);
    connect(item, &FormatItem::emitItemPress, this, &FormatItemWidget::ItemPress);
    // Tile 1 goes to m_LayoutL1 at the far left, 2 to m_LayoutL2, 3 to m_LayoutM, 4 to m_LayoutR2,
    // and 5, with remainder 0, to m_LayoutR1 at the far right; tile 6 starts the second row.
    QVBoxLayout* const columns[5] = {m_LayoutR1, m_LayoutL1, m_LayoutL2, m_LayoutM, m_LayoutR2};
    columns[n % 5]->addWidget(item, 0);
}

// The pressed tile is recognised by sender(), so this has to be reached through a tile's signal.
// The outgoing signal is emitted before m_selItem changes, so a directly connected slot that asks
// for selectedItem still gets the earlier one.
void FormatItemWidget::ItemPress(QString categories, QString itemID, bool all)
{
    if (!all)
        emit emitItemPress(categories, itemID);
    m_selItem = nullptr;
    for (FormatItem* item : m_itemList) {
        if (item == sender())
            m_selItem = item;
        else
            item->setItemState(QFormatItemState_Normal);
    }
}

// No signal goes out here, so restoring a selection does not set off the handling of a press. An
// id that has no tile puts every tile to Normal.
void FormatItemWidget::setDefaultItem(QString id)
{
    for (FormatItem* item : m_itemList) {
        if (item->getItemID() == id) {
            item->setItemState(QFormatItemState_Selected);
            m_selItem = item;
        } else {
            item->setItemState(QFormatItemState_Normal);
        }
    }
}

QString FormatItemWidget::getSelItemIcon() const
{
    return m_selItem ? m_selItem->getIcon() : QString();
}

// Presses on tiles stay with the tiles; what arrives here fell on free space.
void FormatItemWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit emitClickFormatWgt();
}

void FormatItemWidget::paintEvent(QPaintEvent*)
{
}
