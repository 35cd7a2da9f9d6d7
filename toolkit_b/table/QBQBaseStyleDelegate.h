#pragma once

#include <QImage>
#include <QMap>
#include <QStyledItemDelegate>

class QDelegateControl;
class QBQStyleButton;
class QBQBaseStyleDelegatePrivate;

// Paints table rows (selection colours, bottom line, image check column,
// groups of cell buttons) and turns mouse events over them into signals.
class QBQBaseStyleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit QBQBaseStyleDelegate(QObject* parent = nullptr);
    ~QBQBaseStyleDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    virtual bool editorControlEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index);
    virtual void drawBottomLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    virtual void drawControl(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    virtual void DrawCheckbox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void setSelectedBackgroundColor(QColor colour);
    QColor getSelectedBackgroundColor() const;
    void setSelectedTextColor(QColor colour);
    QColor getSelectedTextColor() const;
    void setBottomLineColor(QColor colour);
    void setDrawBottomLine(bool on);
    void setMouseInCtrlRect(bool in);
    bool mouseInCtrlRect() const;
    void setHoverRow(int row);
    int hoverRow() const;
    void setMouseState(int state);
    int getMouseState() const;
    void setMousePoint(QPoint point);
    QPoint getMousePoint() const;
    void setCheckInColumn(int column);
    int checkInColumn() const;
    void setCheckboxEnable(bool on);
    bool checkboxEnable() const;
    void setCheckboxImage(QString unchecked, QString partially, QString checked);
    QImage* unCheckedImage() const;
    QImage* partiallyImage() const;
    QImage* checkedImage() const;
    void setCheckboxOffest(int all);
    void setCheckboxOffest(int left, int top, int right, int bottom);
    void getCheckboxOffest(int& left, int& top, int& right, int& bottom) const;
    void setCheckboxPos(QPoint pos);
    QPoint checkboxPos() const;
    int checkboxWidth() const;
    int checkboxHeight() const;
    void setCheckTextSpacing(int spacing);
    bool addButtonWidget(QDelegateControl* group);

    // Where button i of a group lies in a cell (painting and hit-testing alike).
    static QRect buttonRect(const QDelegateControl* group, int i, const QRect& cell);

signals:
    void clickWidgt(const QModelIndex& index);
    void emitCheckStateChange(const QModelIndex& index, int state);

private:
    QRect checkBoxRect(const QRect& cell) const;
    static bool holdsRecord(const QModelIndex& index);

    QMap<int, QDelegateControl*> m_groups;
    QBQBaseStyleDelegatePrivate* d;
};
