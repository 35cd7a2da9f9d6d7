/*
 * Holds a row of entries inside a scroll area and tracks the current one both as a pointer and as
 * an index, which change together.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QHorizontalListItem;
class QScrollArea;
class QScrollBar;

// A horizontal, scrollable row of thumbnails; pressing one makes it the
// current item.
class QHorizontalListFrom : public QWidget
{
    Q_OBJECT
public:
    explicit QHorizontalListFrom(QWidget* parent = nullptr);
    ~QHorizontalListFrom() override;

    QHorizontalListItem* addListItem(QString image, QString title);
    void clear();
    void setBackgroundColor(QColor colour);
    QColor backgroundColor() const { return m_bgColor; }
    void setHorizontalScrollBar(QScrollBar* bar);
    void setVerticalScrollBar(QScrollBar* bar);
    QScrollArea* getScrollArea() const { return m_pScrollArea; }

    // Selects from code without emitting currentIndexChanged; an index outside the row leaves the
    // selection as it is.
    void setCurrentIndex(int index);
    int getCurrentIndex() const { return m_nCurrentIndex; }
    void clearSelectState();
    int count() const { return m_items.size(); }
    QHorizontalListItem* item(int index) const;

signals:
    // Emitted when a press makes a different entry current.
    void currentIndexChanged(int index);

private slots:
    void itemMousePress();
    void itemMouseShiftPress() { }
    void itemMouseCtrlPress() { }
    void itemShowTreeMenu() { }

private:
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContents = nullptr;
    QHBoxLayout* m_pRow = nullptr;
    QColor m_bgColor = QColor(74, 74, 74);
    // In row order from left to right, so a position here is the index callers use.
    QList<QHorizontalListItem*> m_items;
    QHorizontalListItem* m_pCurrentItem = nullptr;
    // -1 while no entry is current.
    int m_nCurrentIndex = -1;
};
