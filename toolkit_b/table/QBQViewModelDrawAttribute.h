#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

// Row colours, hover row and font shared by the table models.
class QBQViewModelDrawAttribute
{
public:
    QBQViewModelDrawAttribute();

    void setHoverRow(int row) { m_hoverRow = row; }
    int hoverRow() const { return m_hoverRow; }
    void setTextFont(QFont font) { m_textFont = font; }
    QFont textFont() const { return m_textFont; }
    void setHoverBgColor(QColor background, QColor text)
    {
        m_hoverBackground = background;
        m_hoverText = text;
    }
    void setItemBgColor(QColor even, QColor odd)
    {
        m_evenBackground = even;
        m_oddBackground = odd;
    }
    // Odd first, unlike setItemBgColor.
    void setItemTextColor(QColor odd, QColor even)
    {
        m_oddText = odd;
        m_evenText = even;
    }
    void setItemDeleteTextColor(QColor colour) { m_deletedText = colour; }
    void setItemSize(QSize size) { m_itemSize = size; }
    QSize itemSize() const { return m_itemSize; }

protected:
    QColor backgroundFor(int row) const;
    QColor textFor(int row, bool deleted) const;

private:
    int m_hoverRow = -1;
    QColor m_hoverBackground = QColor(0x333333);
    QColor m_hoverText = QColor(0xFFFFFF);
    QColor m_evenBackground = QColor(0x232323);
    QColor m_oddBackground = QColor(0x232323);
    QColor m_oddText = QColor(0xCDC4B4);
    QColor m_evenText = QColor(0xCDC4B4);
    QColor m_deletedText = QColor(0xFF8C47);
    QFont m_textFont;
    QSize m_itemSize = QSize(50, 50);
};
