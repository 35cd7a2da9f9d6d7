/*
 * Offers a combo box interface on top of the skinned image widget. Entries are addressed by index;
 * for an invalid one the item getters return an empty string or null, and the item setters do
 * nothing. currentIndexChanged() follows every successful setCurrentIndex(), while activated()
 * reports only a menu choice that differs from the current entry.
 */
#pragma once

#include <QList>
#include <QStringList>

#include "toolkit_a/QCustomImageWidget.h"

class QAction;
class QMenu;

// A skinned field that shows the current entry and pops up a menu of all
// entries below itself.
class QCustomComboBox : public QCustomImageWidget
{
    Q_OBJECT
public:
    explicit QCustomComboBox(QWidget* parent = nullptr);
    ~QCustomComboBox() override;

    void InitCombox();
    void addItem(QString text);
    void addItems(QStringList texts);
    void addItemIcon(int index, QString path);
    void setCurrentIndex(int index);
    int currentIndex() const { return m_nCurrentIndex; }
    QString currentText() const;
    bool IsValid(int index) const;
    int size() const { return m_entries.size(); }
    int count() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void setIndexText(int index, QString text);
    void setEditText(QString text);
    void clear();
    void DeleteItem(int index);
    void setItemDataString(int index, QString data);
    QString itemDataString(int index) const;
    void setItemData(int index, void* data);
    void* itemData(int index) const;
    QString itemText(int index) const;
    void setItemStyleSheet(QString sheet);
    void setShowItemRect(QRect rect);
    // Horizontal shift of the popup from the field's left edge.
    void setPopupX(int x) { m_nPopupX = x; }
    // A starting width for fitting; longer texts added later still widen it.
    void setItemDefaultW(int width) { m_nItemWidth = width; }
    void setItemFontPointSize(int size) { m_nItemFontPointSize = size; }
    void resetItemWidth(QString text);

    QMenu* popup() const { return m_pMenu; }
    // Hides QWidget::actions() and returns the entries' actions in index order.
    QList<QAction*> actions() const { return m_actions; }
    int itemWidth() const { return m_nItemWidth; }
    // Where the popup opens, in global coordinates.
    QPoint popupPosition() const;

signals:
    void activated(int index);
    void currentIndexChanged(int index);
    void emitShowItemMenu();

public slots:
    void OnAction();
    void ShowItemMenu();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Entry
    {
        QString text;
        QString dataString;
        // Belongs to the caller and is not deleted with the entry.
        void* data = nullptr;
    };
    void applyItemFont();

    QMenu* m_pMenu = nullptr;
    // Runs parallel to m_entries: add and remove in both, or the indices stop matching.
    QList<QAction*> m_actions;
    QList<Entry*> m_entries;
    // Turned off by setShowItemRect(), which fixes the item size.
    bool m_bFitItemWidth = true;
    int m_nItemWidth = 0;
    int m_nCurrentIndex = -1;
    int m_nPopupX = 0;
    QString m_strItemStyleSheet;
    int m_nItemFontPointSize = 8;
};
