#include "toolkit_b/table/QBQViewModelDrawAttribute.h"

QBQViewModelDrawAttribute::QBQViewModelDrawAttribute()
{
    m_textFont.setFamily(QStringLiteral("Tahoma"));
    m_textFont.setPixelSize(12);
    m_textFont.setWeight(QFont::Normal);
}

QColor QBQViewModelDrawAttribute::backgroundFor(int row) const
{
    if (row == m_hoverRow)
        return m_hoverBackground;
    return (row % 2) ? m_oddBackground : m_evenBackground;
}

QColor QBQViewModelDrawAttribute::textFor(int row, bool deleted) const
{
    if (deleted)
        return m_deletedText;
    if (row == m_hoverRow)
        return m_hoverText;
    return (row % 2) ? m_oddText : m_evenText;
}
