/*
 * Declares the scrolling grid and builds its skeleton: a content widget and a grid layout with
 * five columns side by side. Every column is an outer vertical layout that holds an inner one for
 * the tiles, followed by spacers that push the tiles up. The tiles arrive later and are kept in
 * m_itemList in the order they were added.
 */
#pragma once

#include <QCoreApplication>
#include <QGridLayout>
#include <QList>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "toolkit_a/QImageWidget.h"

class FormatItem;
class QBQScrollBar;
class QPlistRead;

class Ui_FormatItemWidget
{
public:
    QImageWidget* m_scrollAreaWidget = nullptr;
    // Only a placeholder during setup: the constructor deletes it and sets the pointer back to
    // null.
    QWidget* gridLayoutWidget = nullptr;
    QGridLayout* m_Layout = nullptr;
    // The outer layout of the first column, with m_LayoutL1 inside it. The other odd names pair up
    // the same way with the inner layout declared after them.
    QVBoxLayout* fdfsd = nullptr;
    QVBoxLayout* m_LayoutL1 = nullptr;
    QVBoxLayout* fdfdf = nullptr;
    QVBoxLayout* m_LayoutL2 = nullptr;
    QVBoxLayout* ewds = nullptr;
    QVBoxLayout* m_LayoutM = nullptr;
    QVBoxLayout* ewds_2 = nullptr;
    QVBoxLayout* m_LayoutR2 = nullptr;
    QVBoxLayout* ewds_3 = nullptr;
    QVBoxLayout* m_LayoutR1 = nullptr;

    void setupUi(QScrollArea* area)
    {
        if (area->objectName().isEmpty())
            area->setObjectName(QString::fromUtf8("FormatItemWidget"));
        area->resize(690, 470);
        area->setMinimumSize(690, 470);
        area->setLineWidth(0);
        area->setWidgetResizable(true);
        m_scrollAreaWidget = new QImageWidget();
        m_scrollAreaWidget->setObjectName(QString::fromUtf8("m_scrollAreaWidget"));
        m_scrollAreaWidget->setGeometry(QRect(0, 0, 688, 468));
        m_scrollAreaWidget->setMinimumSize(0, 0);
        gridLayoutWidget = new QWidget(m_scrollAreaWidget);
        gridLayoutWidget->setObjectName(QString::fromUtf8("gridLayoutWidget"));
        gridLayoutWidget->setGeometry(QRect(50, 50, 401, 361));
        // The owner installs the grid on the content widget itself.
        m_Layout = new QGridLayout();
        m_Layout->setSpacing(0);
        // The last argument is the column's place from the left, so the tile columns stand in the
        // order L1, L2, M, R2, R1. AdjustItemPos depends on it to fill the rows from left to
        // right.
        column(&fdfsd, &m_LayoutL1, 0);
        column(&fdfdf, &m_LayoutL2, 1);
        column(&ewds, &m_LayoutM, 2);
        column(&ewds_2, &m_LayoutR2, 3);
        column(&ewds_3, &m_LayoutR1, 4);
        fdfsd->setContentsMargins(0, 0, 0, 0);
        m_LayoutR1->setContentsMargins(0, 0, 0, 0);
        area->setWidget(m_scrollAreaWidget);
        area->setWindowTitle(QCoreApplication::translate("FormatItemWidget", "ScrollArea"));
    }

private:
    // m_Layout must exist before this runs. Tiles go into the inner layout, so they stay above the
    // spacers however many are added; put into the outer one, they would land below them.
    void column(QVBoxLayout** outer, QVBoxLayout** inner, int index)
    {
        *outer = new QVBoxLayout();
        (*outer)->setSpacing(3);
        *inner = new QVBoxLayout();
        (*inner)->setSpacing(8);
        (*outer)->addLayout(*inner);
        (*outer)->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        (*outer)->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        m_Layout->addLayout(*outer, 0, index, 1, 1);
    }
};

namespace Ui {
class FormatItemWidget : public Ui_FormatItemWidget
{
};
} // namespace Ui

// The scrollable grid of one category's profile tiles, five to a row. It
// owns its tiles, keeps one selected and relays their signals.
class FormatItemWidget : public QScrollArea, public Ui::FormatItemWidget
{
    Q_OBJECT
public:
    explicit FormatItemWidget(QWidget* parent = nullptr);
    ~FormatItemWidget() override;

    // Deletes all present tiles, so pointers taken from items() or selectedItem() before the call
    // are no longer valid.
    void RefreshItem(QString category, QPlistRead* plist, bool hideSet);
    void setDefaultItem(QString id);
    QString getSelItemIcon() const;
    void AdjustItemPos(FormatItem* item);

    const QList<FormatItem*>& items() const { return m_itemList; }
    FormatItem* selectedItem() const { return m_selItem; }

signals:
    // The second argument carries the tile's id: ItemPress passes its itemID there.
    void emitItemPress(QString categories, QString itemName);
    void emitClickBtnSet(QString itemID);
    void emitClickFormatWgt();
    void emitDoubleClick();

public slots:
    void ItemPress(QString categories, QString itemID, bool all);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void clearItems();

    QList<FormatItem*> m_itemList;
    FormatItem* m_selItem = nullptr;
    QBQScrollBar* m_vScrollBar = nullptr;
};
