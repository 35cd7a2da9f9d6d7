#include "toolkit_b/table/QBQTableView.h"

#include "toolkit_b/table/QBQBaseSortModel.h"
#include "toolkit_b/table/QBQBaseStyleDelegate.h"
#include "toolkit_b/table/QBaseDetailsModel.h"

#include <QCursor>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

class QBQTableViewPrivate
{
public:
    int hoverRow = -1;
    int hoverColumn = -1;
    QBaseDetailsModel* sourceModel = nullptr;
    QBQBaseSortModel* sortModel = nullptr;
    QBQBaseStyleDelegate* delegate = nullptr;
    bool toolTips = false;
    int toolTipDelay = 1000;
    QTimer* toolTipTimer = nullptr;
    QDateTime lastCellChange;
    bool toolTipShown = false;
};

QBQTableView::QBQTableView(QWidget* parent)
    : QTableView(parent)
    , d(new QBQTableViewPrivate)
{
    InitView();
    d->toolTipTimer = new QTimer(this);
    connect(d->toolTipTimer, &QTimer::timeout, this, &QBQTableView::OnToolTipTimer);
}

QBQTableView::~QBQTableView()
{
    delete d;
}

void QBQTableView::InitView()
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_MouseTracking, true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    verticalHeader()->setVisible(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setShowGrid(false);
    setSortingEnabled(true);
    setFrameStyle(QFrame::NoFrame);
    verticalHeader()->setDefaultSectionSize(27);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void QBQTableView::setSourceModel(QBaseDetailsModel* model)
{
    d->sourceModel = model;
}
void QBQTableView::setSortModel(QBQBaseSortModel* model)
{
    d->sortModel = model;
}
void QBQTableView::setStyleDelegate(QBQBaseStyleDelegate* delegate)
{
    d->delegate = delegate;
}

void QBQTableView::SetToolTip(bool enable)
{
    d->toolTips = enable;
    d->toolTipTimer->start(100);
}

void QBQTableView::SetToolTipShowTime(int milliseconds)
{
    d->toolTipDelay = milliseconds;
}
bool QBQTableView::mouseIsInCtrlRect() const
{
    return d->delegate && d->delegate->mouseInCtrlRect();
}
int QBQTableView::hoverRow() const
{
    return d->hoverRow;
}
int QBQTableView::hoverColumn() const
{
    return d->hoverColumn;
}

bool QBQTableView::isReShowToolTipText(int row, int column)
{
    return row != d->hoverRow || column != d->hoverColumn;
}

QString QBQTableView::showToolTipText(const QModelIndex& index)
{
    if (!index.isValid())
        return QString();
    if (d->sortModel) {
        const QAbstractItemModel* source = d->sortModel->sourceModel();
        return source ? source->data(d->sortModel->mapToSource(index), Qt::DisplayRole).toString() : QString();
    }
    if (d->sourceModel)
        return d->sourceModel->data(index, Qt::DisplayRole).toString();
    return QString();
}

void QBQTableView::showToolTip(int row, int column)
{
    if (!d->toolTips || !model())
        return;
    const QModelIndex cell = model()->index(row, column);
    if (!cell.isValid())
        return;
    const QString text = showToolTipText(cell);
    if (!text.isEmpty())
        QToolTip::showText(QCursor::pos(), text, this);
}

void QBQTableView::OnToolTipTimer()
{
    const qint64 elapsed = d->lastCellChange.isNull() ? 0 : d->lastCellChange.msecsTo(QDateTime::currentDateTime());
    if (elapsed <= d->toolTipDelay || d->toolTipShown)
        return;
    d->toolTipShown = true;
    showToolTip(d->hoverRow, d->hoverColumn);
}

void QBQTableView::repaintRow(int row)
{
    if (!model() || row < 0)
        return;
    for (int c = model()->columnCount() - 1; c >= 0; --c) {
        const QModelIndex cell = model()->index(row, c);
        if (cell.isValid())
            update(cell);
    }
}

void QBQTableView::updateRow(int row)
{
    if (row == d->hoverRow)
        return;
    if (d->sortModel)
        d->sortModel->setHoverRow(row);
    if (d->sourceModel)
        d->sourceModel->setHoverRow(row);
    if (d->sortModel || d->sourceModel) {
        repaintRow(d->hoverRow);
        repaintRow(row);
        d->hoverRow = row;
    }
    if (d->delegate)
        d->delegate->setHoverRow(row);
}

void QBQTableView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex cell = indexAt(event->pos());
    const int row = cell.isValid() ? cell.row() : -1;
    const int column = cell.isValid() ? cell.column() : -1;
    if (isReShowToolTipText(row, column)) {
        d->toolTipShown = false;
        d->lastCellChange = QDateTime::currentDateTime();
        QToolTip::showText(QCursor::pos(), QString());
    }
    updateRow(row);
    d->hoverColumn = column;
}

void QBQTableView::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void QBQTableView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (d->sortModel)
        d->sortModel->setHoverRow(-1);
    if (d->delegate)
        d->delegate->setHoverRow(-1);
    if (d->sourceModel)
        d->sourceModel->setHoverRow(-1);
    repaintRow(d->hoverRow);
    d->hoverRow = -1;
    d->hoverColumn = -1;
}

void QBQTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (d->delegate && d->delegate->mouseInCtrlRect())
        return;
    QTableView::mouseDoubleClickEvent(event);
}

void QBQTableView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        if (selectionModel() && !selectionModel()->selectedRows(1).isEmpty())
            emit emitEnterSelect();
        return;
    case Qt::Key_Tab:
        QWidget::keyPressEvent(event);
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

void QBQTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        emit emitCurrentChanged(current);
}

bool QBQTableView::event(QEvent* event)
{
    const bool result = QTableView::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        int width = this->width();
        if (verticalScrollBar() && verticalScrollBar()->isVisible())
            width -= verticalScrollBar()->width();
        viewport()->setMaximumWidth(width);
    }
    return result;
}
