/*
 * Declares a popup row that finds its text, index and current state through a list item it does
 * not own, while colours, spacing and widget position come from an attribute object it does own.
 * The item may be null: the row then reports index -1 and paints just its background and
 * separator.
 */
#pragma once

#include "toolkit_b/controls/QBQBaseRectImageDraw.h"
#include "toolkit_b/controls/QComboBoxItemAttribute.h"

#include <QWidget>

class QListWidgetItem;

// One row of the skinned combo popup: background by state, spacing bands,
// icon, elided text, separator and an optional embedded widget.
class QBQComboBoxItem : public QWidget, public QBQBaseRectImageDraw
{
    Q_OBJECT
public:
    QBQComboBoxItem(QWidget* parent, QListWidgetItem* item);
    ~QBQComboBoxItem() override;

    void setItemAttribute(const QComboBoxItemAttribute& attribute);
    const QComboBoxItemAttribute& itemAttribute() const { return *m_attribute; }
    void setWidgt(QWidget* widget);
    QWidget* getWidgt() const;
    void setWidgtPos(QPoint pos);
    int index() const;
    QListWidgetItem* listItem() const { return m_item; }
    void setSeparatorHeight(int height);
    int separatorHeight() const;
    bool isHovered() const { return m_hovered; }
    int calcItemWidth(QString text, QFont font) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QListWidgetItem* m_item;
    QComboBoxItemAttribute* m_attribute;
    bool m_hovered = false;
    // Null until setWidgt; showEvent then has nothing to place. The destructor does not delete it
    // explicitly.
    QWidget* m_widget = nullptr;
    // In pixels, taken from the row's bottom edge; 0 draws no separator.
    int m_separatorHeight = 0;
};
