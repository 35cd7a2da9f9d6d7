/*
 * Builds a scrollable row of entries and keeps at most one of them current. Entries live both in
 * the row layout and in m_items, in the same order, so a list position is also the place in the
 * row. A press arrives as a signal from the entry, resets the others and is announced through
 * currentIndexChanged, while selection from code stays silent. The background colour is kept so
 * that entries added later get it too.
 */
#include "editor/QHorizontalListFrom.h"

#include "editor/QHorizontalListItem.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

QHorizontalListFrom::QHorizontalListFrom(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("QHorizontalListFrom");
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setObjectName("m_scrollArea");
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    // The contents widget grows with the viewport and the stretch takes the spare room. Five
    // entries of 80 pixels plus the margins need 5 * 80 + 4 = 404 pixels; in a narrower viewport
    // the row scrolls.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pContents = new QWidget();
    m_pContents->setObjectName("m_scrollContents");
    m_pRow = new QHBoxLayout(m_pContents);
    m_pRow->setSpacing(0);
    m_pRow->setContentsMargins(2, 1, 2, 1);
    m_pRow->addStretch(1);
    m_pScrollArea->setWidget(m_pContents);
    outer->addWidget(m_pScrollArea);
    // Comes last because it colours the scroll area, its viewport and the contents widget, which
    // must exist by now.
    setBackgroundColor(m_bgColor);
}

QHorizontalListFrom::~QHorizontalListFrom()
{
    // Runs before the base class deletes its child widgets, so each entry is deleted once and
    // m_items never holds dead pointers.
    clear();
}

QHorizontalListItem* QHorizontalListFrom::addListItem(QString image, QString title)
{
    auto* entry = new QHorizontalListItem(m_pContents);
    connect(entry, &QBaseItem::emitMousePress, this, &QHorizontalListFrom::itemMousePress);
    connect(entry, &QBaseItem::emitMouseShiftPress, this, &QHorizontalListFrom::itemMouseShiftPress);
    connect(entry, &QBaseItem::emitMouseCtrlPress, this, &QHorizontalListFrom::itemMouseCtrlPress);
    connect(entry, &QBaseItem::emitShowTreeMenu, this, &QHorizontalListFrom::itemShowTreeMenu);
    entry->setBackgroundColor(m_bgColor);
    entry->setItem(image, title);
    // Before the closing stretch, so the row stays packed to the left.
    m_pRow->insertWidget(m_pRow->count() - 1, entry);
    m_items.append(entry);
    return entry;
}

// Deletes the entries at once, which also takes them out of the layout; pointers got from
// addListItem or item() end here. No signal tells that the current entry is gone.
void QHorizontalListFrom::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
    m_pCurrentItem = nullptr;
    m_nCurrentIndex = -1;
}

void QHorizontalListFrom::setBackgroundColor(QColor colour)
{
    m_bgColor = colour;
    for (QWidget* w : {static_cast<QWidget*>(m_pScrollArea), m_pScrollArea->viewport(), m_pContents}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, colour);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
    for (QHorizontalListItem* entry : m_items)
        entry->setBackgroundColor(colour);
}

// The scroll area takes ownership of the new bar and deletes the one it had.
void QHorizontalListFrom::setHorizontalScrollBar(QScrollBar* bar)
{
    if (bar)
        m_pScrollArea->setHorizontalScrollBar(bar);
}

void QHorizontalListFrom::setVerticalScrollBar(QScrollBar* bar)
{
    if (bar)
        m_pScrollArea->setVerticalScrollBar(bar);
}

QHorizontalListItem* QHorizontalListFrom::item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

void QHorizontalListFrom::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setMouseState(i == index ? QBaseItem::MouseSelected : QBaseItem::MouseNormal);
    m_pCurrentItem = m_items.at(index);
    m_nCurrentIndex = index;
}

void QHorizontalListFrom::clearSelectState()
{
    for (QHorizontalListItem* entry : m_items) {
        // Entries already normal are skipped, which saves them a needless restyle.
        if (entry->getMouseState() != QBaseItem::MouseNormal)
            entry->setMouseState(QBaseItem::MouseNormal);
    }
    m_pCurrentItem = nullptr;
    m_nCurrentIndex = -1;
}

void QHorizontalListFrom::itemMousePress()
{
    auto* pressed = qobject_cast<QHorizontalListItem*>(sender());
    // A sender that is no entry of this row casts to null or is not found, and the press is
    // ignored.
    const int index = m_items.indexOf(pressed);
    if (index < 0)
        return;
    for (QHorizontalListItem* entry : m_items) {
        if (entry != pressed)
            entry->setMouseState(QBaseItem::MouseNormal);
    }
    // Pressing the current entry again still resets the others but emits nothing.
    if (pressed == m_pCurrentItem)
        return;
    m_pCurrentItem = pressed;
    m_nCurrentIndex = index;
    emit currentIndexChanged(index);
}
