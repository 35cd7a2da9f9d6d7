#pragma once

#include <QTableView>

class QBaseDetailsModel;
class QBQBaseSortModel;
class QBQBaseStyleDelegate;
class QBQTableViewPrivate;

// The toolkit's table view: whole-row selection, no grid, 27-pixel rows,
// a hover row kept in the models and the delegate, delayed cell tool tips.
class QBQTableView : public QTableView
{
    Q_OBJECT
public:
    explicit QBQTableView(QWidget* parent = nullptr);
    ~QBQTableView() override;

    void setSourceModel(QBaseDetailsModel* model);
    void setSortModel(QBQBaseSortModel* model);
    void setStyleDelegate(QBQBaseStyleDelegate* delegate);
    void SetToolTip(bool enable);
    void SetToolTipShowTime(int milliseconds);
    bool mouseIsInCtrlRect() const;
    void updateRow(int row);
    int hoverRow() const;
    int hoverColumn() const;

signals:
    void emitCurrentChanged(const QModelIndex& current);
    void emitEnterSelect();

public slots:
    virtual bool isReShowToolTipText(int row, int column);
    virtual QString showToolTipText(const QModelIndex& index);
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void showToolTip(int row, int column);
    void OnToolTipTimer();

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InitView();
    void repaintRow(int row);

    QBQTableViewPrivate* d;
};
