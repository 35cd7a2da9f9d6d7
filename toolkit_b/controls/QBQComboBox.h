#pragma once

#include "toolkit_b/controls/QBQBaseRectImageDraw.h"

#include <QComboBox>
#include <QVariant>

class QBQBaseButton;
class QBQComboBoxItem;
class QComboBoxItemAttribute;
class QListWidget;
class QBQComboBoxPrivate;

// The skinned combo box. Once it has a skin, the drawer paints the box and
// its current text, and the popup becomes a list whose rows are toolkit
// widgets painted by the toolkit.
class QBQComboBox : public QComboBox, public QBQBaseRectImageDraw
{
    Q_OBJECT
public:
    explicit QBQComboBox(QWidget* parent = nullptr);
    ~QBQComboBox() override;

    // While one is open, style-sheet changes collect and are applied once
    // when the last closes: each application repolishes the box and its popup.
    class StyleBatch
    {
    public:
        explicit StyleBatch(QBQComboBox* combo);
        ~StyleBatch();
        StyleBatch(const StyleBatch&) = delete;
        StyleBatch& operator=(const StyleBatch&) = delete;

    private:
        QBQComboBox* m_combo;
    };

    void InitMacStyle();
    bool setBackgroundImage(QString path);
    void setButtonImage(QString path, bool keepSize);
    void setButtonKeepSize(bool on);
    bool buttonKeepSize() const;
    QBQBaseButton* dropDownButton() const;
    void setBtnMargins(int left, int top, int right, int bottom);
    void setBtnMargins(QMargins margins);
    QMargins btnMargins() const;
    void setPopupOffestPoint(QPoint offset);
    QListWidget* popupList() const;
    QString styleSheetRules() const;
    // The sheet is set on the combo only when the user first opens it.
    // Setting a sheet repolishes the combo, its popup and every entry; in a
    // long list of rows each with its own combos that was most of a row's
    // cost. Only for a combo that draws itself (its sheet styles the popup)
    // and sits at a fixed place (the sheet changes its size hint).
    void setStyleOnFirstOpen(bool on);
    void applyStyleSheet();
    // Once skinned, the popup (its frame, list and rows) is made when the
    // list is first opened or asked for; until then the entries wait in the
    // box's own model. A list with check boxes made two widgets per entry,
    // a list widget and a popup frame, for every row of a long list of
    // files, and most are never opened. Only for a box at a fixed place:
    // while the list waits, a new font leaves the size hint as it was. A
    // sheet set makes the popup's frame: the two go with setStyleOnFirstOpen.
    void setListOnFirstOpen(bool on);

    void addItem(QString text, QVariant data = QVariant());
    void addItem(const QImage* image, QString text, QVariant data = QVariant());
    void insertItem(int index, QString text, QVariant data = QVariant());
    void insertItem(int index, const QImage* image, QString text, QVariant data = QVariant());
    void addItems(QStringList texts);
    void insertItems(int index, QStringList texts);
    void removeItem(int index);
    void setItemText(int index, QString text);
    QWidget* getItemWidgt(int index) const;
    QBQComboBoxItem* itemRow(int index) const;
    bool IsValid(int index) const;
    void addSeparator();
    void setItemSeparator(int index, bool on);

    void setTextColor(QColor colour);
    void setTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled);
    void setFont(const QFont& font);
    void setItemFont(QFont font);
    void setItemTextColor(QColor colour);
    void setItemTextColor(QColor normal, QColor hover, QColor pressed, QColor disabled);
    void setItemTextMargins(int left, int top, int right, int bottom);
    void setItemIconRect(QRect rect);
    void setItemHeight(int height);
    int itemHeight() const;
    void setItemWidth(int width);
    int itemWidth() const;
    void setItemBgColor(QColor colour);
    void setItemHoverColor(QColor colour);
    QColor itemHoverColor() const;
    void setItemSelectedColor(QColor colour);
    void setItemBorder(int width, QColor colour);
    void setItemSpacing(int spacing, QColor colour);
    void setItemAlignment(Qt::Alignment alignment);
    void setSeparatorColor(QColor colour);
    void setItemWidgtPos(QPoint pos);
    QPoint itemWidgtPos() const;
    const QComboBoxItemAttribute& itemAttribute() const;
    void setEditable(bool on);
    void resetItemSize();
    int calcItemMaxWidth() const;

signals:
    void emitShowPopup();
    void emitClicked();
    // Just before the popup opens, whatever opened it.
    void popupAboutToShow();

public slots:
    void showPopup() override;
    void hidePopup() override;
    void changeEditColor(QString text);
    void drawTextChange(QString text);
    void currentIndexChangeSlot(int index);

protected:
    // Kept with a waiting entry for the widget it will carry (a subclass's
    // own meaning), and put on its list item when the rows are made.
    static constexpr int WidgetStateRole = Qt::UserRole + 0x4A1;
    // Skinned, with the entries still in the box's own model.
    bool rowsWaiting() const;
    // Makes the waiting popup list and its rows; nothing if there are none.
    void makeWaitingRows() const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void AddItemWidget(QBQComboBoxItem* row, int index);
    virtual void removeItemWidgt(QBQComboBoxItem* row);
    virtual void setShowText(QString text);

private:
    void ensureList();
    void makeEditable();
    bool skinned() const;
    void insertRow(int index, const QImage* image, const QString& text, const QVariant& data, const QVariant& state,
                   int separator);
    void replaceRule(const QString& start, const QString& end, const QString& rule);
    void applyAttributeToRows();
    void styleLineEdit(QWidget* edit);
    void resetBtnLocation();

    QBQComboBoxPrivate* d;
};
