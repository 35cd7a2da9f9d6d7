#include "convertlist/QConvertBarManager.h"

#include <QFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "common/FreedMemory.h"
#include "convertlist/VideoConvertBar.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "core/native/BqCommonInterface.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/system/QUiCommonInterface.h"

namespace {

BqVideoConvertManager* items()
{
    return BqVideoConvertManager::getConvertManagerObject();
}

} // namespace

QConvertBarManager::QConvertBarManager(QVBoxLayout* layout, QObject* parent)
    : QObject(parent)
    , m_barLayout(layout)
{
}

// The rows go; their items stay in the process-wide list.
QConvertBarManager::~QConvertBarManager()
{
    qDeleteAll(m_barList);
    m_barList.clear();
    m_showBarList.clear();
    m_currentBar = m_anchorBar = m_deleteBar = nullptr;
}

void QConvertBarManager::addConvertItem(VideoConvertBar* bar)
{
    if (!bar)
        return;
    connect(bar, &VideoConvertBar::emitMousePress, this, &QConvertBarManager::respondMouseStateEmit);
    connect(bar, &VideoConvertBar::emitMouseRelease, this, &QConvertBarManager::emitReleaseItem);
    connect(bar, &VideoConvertBar::emitMouseEnter, this, &QConvertBarManager::EnterMousetEmit);
    connect(bar, &VideoConvertBar::emitMouseDoublePress, this, &QConvertBarManager::respondMouseDoubleEmit);
    connect(bar, &VideoConvertBar::emitMouseShiftPress, this, &QConvertBarManager::shiftMouseStateEmit);
    connect(bar, &VideoConvertBar::emitMouseCtrlPress, this, &QConvertBarManager::ctrlMouseStateEmit);
    connect(bar, &VideoConvertBar::emitDelete, this, &QConvertBarManager::respondDeleteEmit);
    connect(bar, &VideoConvertBar::emitFromInsertTo, this, &QConvertBarManager::respondFromInsertTo);
    m_barList.append(bar);
    if (m_barLayout) {
        deferLayout();
        m_barLayout->addWidget(bar);
    }
    // Only the new row is filtered: walking every row for each added one
    // made an import of a thousand files quadratic.
    showIfMatching(bar, m_searchText);
    emit seedContainerIsEmpty(true);
}

// A row shown in a visible list lays the whole list out at once, so an
// import of a thousand rows laid it out a thousand times. Rows added in one
// turn of the event loop are laid out together at its end.
void QConvertBarManager::deferLayout()
{
    if (m_layoutDeferred)
        return;
    m_layoutDeferred = true;
    // Only the widget's own layout lays out on activation; the rows' layout
    // may be nested in it.
    m_deferredLayout = m_barLayout->parentWidget() && m_barLayout->parentWidget()->layout()
        ? m_barLayout->parentWidget()->layout()
        : m_barLayout.data();
    m_deferredLayout->setEnabled(false);
    QTimer::singleShot(0, this, &QConvertBarManager::flushLayout);
}

void QConvertBarManager::flushLayout()
{
    if (!m_layoutDeferred)
        return;
    m_layoutDeferred = false;
    if (!m_deferredLayout)
        return;
    m_deferredLayout->setEnabled(true);
    m_deferredLayout->activate();
}

void QConvertBarManager::SearchTextChanged(QString text)
{
    m_showBarList.clear();
    if (m_barLayout)
        deferLayout();
    for (VideoConvertBar* bar : qAsConst(m_barList))
        showIfMatching(bar, text);
}

void QConvertBarManager::showIfMatching(VideoConvertBar* bar, const QString& text)
{
    ++m_filterChecks;
    const bool match = bar->getVideoName().indexOf(text, 0, Qt::CaseInsensitive) >= 0;
    bar->setHidden(!match);
    if (match)
        m_showBarList.append(bar);
}

void QConvertBarManager::ContainerIsEmpty()
{
    emit seedContainerIsEmpty(!m_barList.isEmpty());
}

void QConvertBarManager::selectPtChange(QPoint p1, QPoint p2)
{
    const int lo = qMin(p1.y(), p2.y());
    const int hi = qMax(p1.y(), p2.y());
    for (VideoConvertBar* bar : qAsConst(m_barList)) {
        const int top = bar->geometry().top();
        const int bottom = top + bar->height();
        const bool hit = (lo < top && top < hi) || (lo < bottom && bottom < hi) || (top <= p1.y() && p1.y() <= bottom);
        bar->setMouseState(hit ? QConvertMouseState_Selected : QConvertMouseState_Normal);
    }
}

void QConvertBarManager::SelectAllItem()
{
    for (VideoConvertBar* bar : qAsConst(m_barList))
        bar->setMouseState(QConvertMouseState_Selected);
}

void QConvertBarManager::retranslateUi()
{
    for (VideoConvertBar* bar : qAsConst(m_barList))
        bar->retranslateUi();
}

// The common step of every removal: the row and its item go together. An
// item a driver holds (waiting or converting) stays, and so does its row.
void QConvertBarManager::removeBar(VideoConvertBar* bar)
{
    if (BqVideoConvertItem* held = bar->getVideoItemInfo()) {
        const QConvertState state = held->getConvertState();
        if (state == QConvertState_Waiting || state == QConvertState_Converting)
            return;
        m_progress.remove(held);
    }
    if (m_barLayout)
        m_barLayout->removeWidget(bar);
    m_barList.removeAll(bar);
    m_showBarList.removeAll(bar);
    if (m_currentBar == bar)
        m_currentBar = nullptr;
    if (m_anchorBar == bar)
        m_anchorBar = nullptr;
    BqVideoConvertItem* item = bar->getVideoItemInfo();
    delete bar;
    if (item)
        items()->RemoveOne(item);
    ++m_removedRows;
}

// Rows and their items freed by the hundred stay with the allocator unless
// handed back; a few at a time are not worth it.
void QConvertBarManager::giveBackAfterRemoval()
{
    constexpr int kManyRows = 20;
    if (m_removedRows < kManyRows)
        return;
    m_removedRows = 0;
    FreedMemory::giveBack();
}

void QConvertBarManager::deleteSelectedBar()
{
    QList<VideoConvertBar*> selected;
    for (VideoConvertBar* bar : qAsConst(m_showBarList))
        if (bar->getMouseState() == QConvertMouseState_Selected)
            selected.append(bar);
    for (VideoConvertBar* bar : qAsConst(selected))
        removeBar(bar);
    SearchTextChanged(m_searchText);
    ContainerIsEmpty();
    giveBackAfterRemoval();
}

void QConvertBarManager::deleteAllBar()
{
    m_currentBar = nullptr;
    const QList<VideoConvertBar*> shown = m_showBarList;
    for (VideoConvertBar* bar : shown)
        removeBar(bar);
    m_deleteBar = m_currentBar = m_anchorBar = nullptr;
    SearchTextChanged(m_searchText);
    ContainerIsEmpty();
    giveBackAfterRemoval();
}

// A refusal by the desktop is shown with its reason once it comes; a gone
// source or a missing bus ends there too, never in a crash.
void QConvertBarManager::OnOpenFile()
{
    if (!m_currentBar)
        return;
    QUiCommonInterface::revealInFileManager(
        qobject_cast<QWidget*>(parent()),
        BqCommonInterface::revealPath(m_currentBar->getVideoPath().toUtf8().toStdString()));
}

void QConvertBarManager::OnRename()
{
    if (m_currentBar)
        m_currentBar->OnBtnEditName();
}

// Backwards, so removals leave the positions still to visit alone.
void QConvertBarManager::OnClearInvalidFile()
{
    for (int i = m_barList.size() - 1; i >= 0; --i) {
        VideoConvertBar* bar = m_barList.at(i);
        if (!QFile::exists(bar->getVideoPath()))
            removeBar(bar);
    }
    if (m_showBarList.isEmpty())
        SearchTextChanged(m_searchText);
    ContainerIsEmpty();
    giveBackAfterRemoval();
}

void QConvertBarManager::deleteConvertBar(BqVideoConvertItem* item)
{
    m_deleteBar = getBarFromVideoConvertItem(item);
    OnBarbtnDelete();
}

VideoConvertBar* QConvertBarManager::getBarFromVideoConvertItem(BqVideoConvertItem* item) const
{
    for (VideoConvertBar* bar : m_barList)
        if (bar->getVideoItemInfo() == item)
            return bar;
    return nullptr;
}

void QConvertBarManager::OnBarbtnDelete()
{
    if (!m_deleteBar)
        return;
    if (m_showBarList.contains(m_deleteBar))
        removeBar(m_deleteBar);
    m_deleteBar = nullptr;
    if (m_showBarList.isEmpty())
        SearchTextChanged(m_searchText);
    ContainerIsEmpty();
    giveBackAfterRemoval();
}

void QConvertBarManager::updateBarProgress(BqVideoConvertItem* item, int progress)
{
    m_progress.insert(item, progress);
    if (VideoConvertBar* bar = getBarFromVideoConvertItem(item))
        bar->setProgress(double(progress));
}

void QConvertBarManager::ConvertStateChanged(BqVideoConvertItem* item)
{
    if (VideoConvertBar* bar = getBarFromVideoConvertItem(item))
        bar->ConvertStateUpdateUI();
}

// The band the scroll area starts on emitPressItem selects the row under
// the cursor, so the sender's own state is left as it set it.
void QConvertBarManager::pressed(VideoConvertBar* sender)
{
    if (!sender)
        return;
    for (VideoConvertBar* bar : qAsConst(m_barList))
        if (bar != sender)
            bar->setMouseState(QConvertMouseState_Normal);
    m_currentBar = m_anchorBar = sender;
    emit emitPressItem();
}

void QConvertBarManager::respondMouseStateEmit()
{
    pressed(qobject_cast<VideoConvertBar*>(sender()));
}

void QConvertBarManager::EnterMousetEmit()
{
}

void QConvertBarManager::respondMouseDoubleEmit()
{
    pressed(qobject_cast<VideoConvertBar*>(sender()));
}

void QConvertBarManager::shiftMouseStateEmit()
{
    auto* bar = qobject_cast<VideoConvertBar*>(sender());
    if (!bar)
        return;
    m_currentBar = bar;
    const int a = m_anchorBar ? m_barList.indexOf(m_anchorBar) : 0;
    const int c = m_barList.indexOf(bar);
    const int lo = qMin(a, c);
    const int hi = qMax(a, c);
    for (int i = 0; i < m_barList.size(); ++i)
        m_barList.at(i)->setMouseState(i >= lo && i <= hi ? QConvertMouseState_Selected : QConvertMouseState_Normal);
}

void QConvertBarManager::ctrlMouseStateEmit()
{
    if (auto* bar = qobject_cast<VideoConvertBar*>(sender()))
        m_anchorBar = m_currentBar = bar;
}

void QConvertBarManager::respondDeleteEmit()
{
    m_deleteBar = qobject_cast<VideoConvertBar*>(sender());
    OnBarbtnDelete();
}

// Rows stay where they are in the layout; the items move and every row is
// rebound to the item now at its position.
void QConvertBarManager::respondFromInsertTo(int orginalPos, int insertPos, QDragMouseState mouseState)
{
    int t = insertPos;
    if (mouseState == QDragMouseState_Above) {
        if (orginalPos < insertPos)
            --t;
    } else if (mouseState == QDragMouseState_Below) {
        if (orginalPos > insertPos)
            ++t;
    }
    if (t == orginalPos)
        return;
    items()->OrginalItemInsert(orginalPos, t);
    for (int i = 0; i < m_barList.size(); ++i) {
        VideoConvertBar* bar = m_barList.at(i);
        if (BqVideoConvertItem* item = items()->GetItem(i)) {
            bar->updateItemInfo(item);
            if (item->getConvertState() == QConvertState_Converting)
                bar->setProgress(m_progress.value(item));
        }
        bar->setMouseState(i == t ? QConvertMouseState_Selected : QConvertMouseState_Normal);
    }
}
