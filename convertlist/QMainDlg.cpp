/*
 * Runs the page that lists media items, edits and previews them, and converts them one by one or
 * merged into one output. Imported items wait in m_queuedItems until a timer makes their rows, and
 * the import's end is held back until that queue is empty. OnConvert gives a merge, or the disc
 * items of a plain run, to m_newConvertObj and the other items to m_multiController. m_convertList
 * holds what a plain run still has to end, so the run is over once both drivers have emptied it.
 * m_bStopping tells reports caused by a Stop from real failures.
 */
#include "convertlist/QMainDlg.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "appstyle/QInitCtrlStyle.h"
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "common/AttributeSetting.h"
#include "common/FreedMemory.h"
#include "common/QConverterOperate.h"
#include "convertlist/QConvertBarManager.h"
#include "convertlist/QLoadingDlg.h"
#include "convertlist/QSaveFileDlg.h"
#include "convertlist/QShowIsLosslassDlg.h"
#include "convertlist/ScopedInfoHandle.h"
#include "convertlist/VideoConvertBar.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "core/native/BqCommonInterface.h"
#include "core/QMultiConvertController.h"
#include "core/QNewConvertObject.h"
#include "convertlist/QEditTipDlg.h"
#include "editor/QVEPlayerDlg.h"
#include "editor/QVideoEditingDlg.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/SkinImageCache.h"
#include "toolkit_b/frame/QBQMessageBox.h"

#include <QKeySequence>

QMainDlg::QMainDlg(QWidget* parent)
    : QDropWidget(parent)
{
    // Covers are kept at the pixels the rows draw: a thousand items' covers
    // at twice the size a plain screen shows cost 40 KB an item for nothing.
    BqVideoConvertItem::setCoverPixelRatio(qApp->devicePixelRatio());
    // The application's ratio is the highest among its screens, so a newly plugged-in screen can
    // raise it. With the page as context, the connection ends together with the page.
    connect(qApp, &QGuiApplication::screenAdded, this,
            [] { BqVideoConvertItem::setCoverPixelRatio(qApp->devicePixelRatio()); });
    // The order matters: setupUi creates the widgets and layouts the steps below use, and InitMenu
    // must come before InitBarManager, which connects the menu's actions.
    setupUi(this);
    Init();
    InitLayout();
    InitMenu();
    InitConnect();
    InitBarManager();
    InitKeys();
    InitConvertObj();
    InitConvertController();
    // A signal delivered through the event loop has its arguments stored by registered type, so
    // the item pointer has to be known to the meta-type system before such a signal is sent.
    qRegisterMetaType<BqVideoConvertItem*>("BqVideoConvertItem*");
    qRegisterMetaType<QPoint>("QPoint");
}

// The rows' shared images go first; the scroll bar belongs to the scroll
// area, which took it over, and goes with it.
QMainDlg::~QMainDlg()
{
    VideoConvertBar::ReleaseResources();
    m_scrollBar = nullptr;
    // The page is this object's parent, but deleting it here first is fine: a deleted child leaves
    // its parent's list. Both drivers go before the bar manager, which slots such as
    // ConvertStateChanged use without a null check.
    delete m_newConvertObj;
    m_newConvertObj = nullptr;
    delete m_loadingDlg;
    m_loadingDlg = nullptr;
    delete m_saveFileDlg;
    m_saveFileDlg = nullptr;
    // Created without a parent, so nothing else frees it.
    delete m_multiController;
    m_multiController = nullptr;
    delete m_barManager;
    m_barManager = nullptr;
    m_convertList.clear();
}

QString QMainDlg::importFilter()
{
    // Translated first and filled in afterwards, so the translation is looked up by the constant
    // text and does not depend on the patterns.
    return tr(kImportFilter).arg(importPatterns());
}

void QMainDlg::Init()
{
    QInitCtrlStyle::InitFont(m_labDrag, 15);
    QFont font = m_labDrag->font();
    font.setWeight(75);
    m_labDrag->setFont(font);
    // Light enough to read on the empty page (at least 4.5:1), still quieter
    // than the rows' text.
    QInitCtrlStyle::InitPalette(m_labDrag, QPalette::WindowText, QColor(0xB4, 0xB3, 0xC2));
    m_labDrag->setText(tr("Drag media files here to start"));
    // placeDragLabel centres the label by its own size, so the size has to be brought up to date
    // after each change of text or font.
    m_labDrag->adjustSize();
    // Behind the list: rows cover the label as they cover the picture.
    m_labDrag->lower();
    // A plain widget takes no focus by default, and without focus keyPressEvent would not be
    // reached.
    setFocusPolicy(Qt::ClickFocus);
}

void QMainDlg::InitLayout()
{
    verticalLayoutWidget->hide();
    verticalLayoutWidget_2->hide();
    // setLayout also takes a layout away from another widget that held it, so from here on the
    // layout follows the size of the page itself.
    setLayout(m_verticalLayout);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    setMouseTracking(true);
    scrollArea->setFrameStyle(0);
    // Tab goes to the rows' controls, not to the area around them.
    scrollArea->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = m_scrollAreaWidget->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(51, 50, 62));
    m_scrollAreaWidget->setPalette(palette);
    // No parent is needed: setVerticalScrollBar below takes ownership and deletes the bar it
    // replaces.
    m_scrollBar = new QBQScrollBar(Qt::Vertical);
    QInitCtrlStyle::InitBqScrollBar(m_scrollBar);
    scrollArea->setVerticalScrollBar(m_scrollBar);
    m_scrollAreaWidget->setLayout(m_ConvertLayout);
    scrollArea->setMouseTracking(true);
    m_listLayout->setSpacing(0);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    // Hidden while there are no rows, so that the picture painted by the page and the drag label
    // can be seen. containerIsEmpty shows it again.
    scrollArea->hide();
    connect(scrollArea, &QScrollAreaFrameSelection::emitScrollBarShow, this, &QMainDlg::ScrollBarShow);
}

void QMainDlg::InitMenu()
{
    // The actions are made once and belong to the page, so clearing the menu before each popup
    // takes them out without deleting them. Both context menus share them, along with their
    // enabled state.
    m_actConvert = new QAction(tr("Convert"), this);
    m_actRename = new QAction(tr("Rename"), this);
    m_actOpenFile = new QAction(tr("Open File"), this);
    m_actDelete = new QAction(tr("&Delete"), this);
    m_actDeleteAll = new QAction(tr("Delete ALL"), this);
    m_actImport = new QAction(tr("Import"), this);
    m_actClearInvalid = new QAction(tr("Clear invalid files"), this);
    m_menu = new QBQMenu(this);
    QInitCtrlStyle::InitBqMenu(m_menu);
}

void QMainDlg::InitConnect()
{
    connect(this, &QDropWidget::emitExecuteState, this, &QMainDlg::loadingExecuteState);
    connect(this, &QDropWidget::emitExecuteFinished, this, &QMainDlg::executeFinished);
    connect(this, &QDropWidget::emitConvertItem, this, &QMainDlg::queueImportedItem);
    m_rowTimer = new QTimer(this);
    // An interval of 0 fires once per turn of the event loop, after the events already waiting, so
    // input and painting get their turn between two batches of rows.
    m_rowTimer->setInterval(0);
    connect(m_rowTimer, &QTimer::timeout, this, &QMainDlg::makeQueuedRows);
}

// Takes an item from the import and leaves its row to makeQueuedRows. The timer is started by the
// first item of a batch and runs until the queue is empty, so it costs nothing between imports.
void QMainDlg::queueImportedItem(BqVideoConvertItem* item)
{
    if (!item)
        return;
    m_queuedItems << item;
    if (!m_rowTimer->isActive())
        m_rowTimer->start();
}

// Rows for about 10 ms of each turn of the event loop, at least one, in
// the order the items came. An item taken out of the list meanwhile gets none.
void QMainDlg::makeQueuedRows()
{
    QElapsedTimer clock;
    clock.start();
    // Read once per batch. The check below compares pointers and does not look into the item, so a
    // queued pointer whose item has since gone is passed over without being touched.
    const QList<BqVideoConvertItem*> listed = BqVideoConvertManager::getConvertManagerObject()->GetItemList();
    while (!m_queuedItems.isEmpty()) {
        BqVideoConvertItem* item = m_queuedItems.takeFirst();
        if (listed.contains(item))
            addConvertItem(item);
        // Checked after the row is made, so one slow row still gets through. With rows of 4 ms the
        // clock reads 4, 8 and 12, and the batch ends after the third.
        if (clock.elapsed() >= 10)
            break;
    }
    if (!m_queuedItems.isEmpty())
        return;
    m_rowTimer->stop();
    if (m_bEndQueued) {
        // Lowered before the end is reported, so that a receiver which starts another import from
        // there does not meet the old flag.
        m_bEndQueued = false;
        QDropWidget::executeEnded();
    }
}

// Called at the end of an import. While items still wait for rows the report is put off, and
// makeQueuedRows sends it after the last one; with an empty queue it goes out at once. Receivers
// of the end can therefore count on the rows being there.
void QMainDlg::executeEnded()
{
    if (m_queuedItems.isEmpty())
        QDropWidget::executeEnded();
    else
        m_bEndQueued = true;
}

void QMainDlg::InitBarManager()
{
    m_barManager = new QConvertBarManager(m_listLayout, this);
    connect(scrollArea, &QScrollAreaFrameSelection::emitSelectPtChange, m_barManager,
            &QConvertBarManager::selectPtChange);
    // Select-all has two sources, the window-wide key and keyPressEvent, and both go through this
    // one signal.
    connect(this, &QMainDlg::sendSelectAllItem, m_barManager, &QConvertBarManager::SelectAllItem);
    connect(this, &QMainDlg::sendConvertItem, m_barManager, &QConvertBarManager::addConvertItem);
    connect(m_barManager, &QConvertBarManager::seedContainerIsEmpty, this, &QMainDlg::containerIsEmpty);
    connect(m_barManager, &QConvertBarManager::emitPressItem, scrollArea, &QScrollAreaFrameSelection::itemPressStart);
    connect(m_barManager, &QConvertBarManager::emitReleaseItem, scrollArea, &QScrollAreaFrameSelection::itemRelease);
    // Actions on rows go straight to the bar manager. Convert and Import come to the page instead,
    // since they need the drivers and the file dialog.
    connect(m_actOpenFile, &QAction::triggered, m_barManager, &QConvertBarManager::OnOpenFile);
    connect(m_actConvert, &QAction::triggered, this, &QMainDlg::OnACtionConvert);
    connect(m_actRename, &QAction::triggered, m_barManager, &QConvertBarManager::OnRename);
    connect(m_actDelete, &QAction::triggered, m_barManager, &QConvertBarManager::deleteSelectedBar);
    connect(m_actDeleteAll, &QAction::triggered, m_barManager, &QConvertBarManager::deleteAllBar);
    connect(m_actImport, &QAction::triggered, this, &QMainDlg::OnACtionImport);
    connect(m_actClearInvalid, &QAction::triggered, m_barManager, &QConvertBarManager::OnClearInvalidFile);
}

// Window-wide, so they work whichever control has the focus; a line edit
// (a row's rename) keeps its own Delete and Ctrl+A.
void QMainDlg::InitKeys()
{
    m_keyDelete = new QAction(this);
    m_keyDelete->setShortcut(QKeySequence::Delete);
    m_keyDelete->setShortcutContext(Qt::WindowShortcut);
    // An action's shortcut works only once the action has been added to a widget; having the page
    // as parent is not enough.
    addAction(m_keyDelete);
    // The bar manager keeps the rows of held items in any case; during a run
    // the key leaves every row, as the menus do.
    connect(m_keyDelete, &QAction::triggered, this, [this] {
        if (!m_bConverting)
            m_barManager->deleteSelectedBar();
    });
    m_keySelectAll = new QAction(this);
    m_keySelectAll->setShortcut(QKeySequence::SelectAll);
    m_keySelectAll->setShortcutContext(Qt::WindowShortcut);
    addAction(m_keySelectAll);
    connect(m_keySelectAll, &QAction::triggered, this, &QMainDlg::sendSelectAllItem);
}

void QMainDlg::InitConvertObj()
{
    // This driver handles merges and the disc items of a plain run, one item at a time. Its
    // progress and end signals carry no item, so the slots ask it for the current one.
    m_newConvertObj = new QNewConvertObject(this);
    connect(m_newConvertObj, &QNewConvertObject::emitStartConverter, this, &QMainDlg::StartConverter);
    connect(m_newConvertObj, &QNewConvertObject::emitStopConverter, this, &QMainDlg::StopConverter);
    connect(m_newConvertObj, &QNewConvertObject::emitConvertStateChanged, this, &QMainDlg::ConvertStateChanged);
    connect(m_newConvertObj, &QNewConvertObject::emitConvertTotalPro, this, &QMainDlg::ConverterPro);
    connect(m_newConvertObj, &QNewConvertObject::emitMergerFinished, this, &QMainDlg::MergerFinished);
    connect(m_newConvertObj, &QNewConvertObject::emitMergerTotalFinished, this, &QMainDlg::MergerTotalFinished);
    connect(m_newConvertObj, &QNewConvertObject::emitConvertOnePro, this, &QMainDlg::ConvertOnePro);
    connect(m_newConvertObj, &QNewConvertObject::emitConvertedFinished, this, &QMainDlg::ConvertedFinished);
    connect(m_newConvertObj, &QNewConvertObject::emitConvertTotalFinished, this, &QMainDlg::ConvertTotalFinished);
}

void QMainDlg::InitConvertController()
{
    // This driver names the item in its progress and end signals, as several may be under way.
    // Start, stop and state changes go to the same slots as the other driver's, so those slots
    // must cope with either sender.
    m_multiController = new QMultiConvertController();
    connect(m_multiController, &QMultiConvertController::emitConverterFinishedOne, this,
            &QMainDlg::ConverterFinishedOne);
    connect(m_multiController, &QMultiConvertController::emitConverterFinishedOneItemTrim, this,
            &QMainDlg::ConverterFinishedOneItemTrim);
    connect(m_multiController, &QMultiConvertController::emitConverterFinishedAll, this,
            &QMainDlg::ConverterFinishedAll);
    connect(m_multiController, &QMultiConvertController::emitOneProgress, this, &QMainDlg::ConverterOneProgress);
    connect(m_multiController, &QMultiConvertController::emitConvertStateChanged, this, &QMainDlg::ConvertStateChanged);
    connect(m_multiController, &QMultiConvertController::emitStartConverter, this, &QMainDlg::StartConverter);
    connect(m_multiController, &QMultiConvertController::emitStopConverter, this, &QMainDlg::StopConverter);
}

// A cancelled dialog hands on an empty list, which imports nothing and
// leaves the remembered folder alone.
void QMainDlg::addImportFile()
{
    // With no folder remembered yet, the dialog opens in the current directory.
    const QString start = QVideoSettingXml::GetItemValue("Open_path", "Open_path_value", ".");
    const QStringList files = QFileDialog::getOpenFileNames(this, QString(), start, importFilter());
    if (!files.isEmpty())
        QVideoSettingXml::SetItemValue("Open_path", "Open_path_value", QFileInfo(files.first()).path());
    StartTraversalThread(files);
}

void QMainDlg::addImportFile(QStringList fileNames)
{
    StartTraversalThread(fileNames);
}

// Chooses the mode for OnConvert without an argument, and tells OnStopConvert whether the parallel
// driver has to be stopped as well.
void QMainDlg::setIsMeger(bool bMeger)
{
    m_bMeger = bMeger;
}

// Makes the row for one item and wires it to the page, then hands it to the bar manager through
// sendConvertItem. A null item gets no row.
void QMainDlg::addConvertItem(BqVideoConvertItem* item)
{
    if (!item)
        return;
    auto* bar = new VideoConvertBar(m_scrollAreaWidget);
    connect(bar, &VideoConvertBar::emitEdit, this, &QMainDlg::respondEditEmit);
    connect(bar, &VideoConvertBar::emitPlayer, this, &QMainDlg::respondPlayerEmit);
    connect(bar, &VideoConvertBar::emitshowTreeMenu, this, &QMainDlg::respondShowTreeMenu);
    connect(this, &QMainDlg::sendFormatChanged, bar, &VideoConvertBar::updateBar);
    connect(this, &QMainDlg::sendLosslessChanged, bar, &VideoConvertBar::UpdateDataCombox);
    // The row has its item before the signal goes out, so the manager receives a row that can
    // already be asked for it.
    bar->setVideoItemInfo(item);
    emit sendConvertItem(bar);
    // The name is text to read and select, not a control: a click selects
    // in it, Tab passes it. The two spare buttons stand outside the row,
    // where no one sees them.
    bar->m_labVideoName->setFocusPolicy(Qt::ClickFocus);
    bar->m_btnEffect->setFocusPolicy(Qt::NoFocus);
    bar->m_btnOpen->setFocusPolicy(Qt::NoFocus);
}

void QMainDlg::loadingExecuteState(LoadingData data)
{
    // Reports the worker queued before it saw a Cancel bring no dialog back.
    if (m_bStopTraversal)
        return;
    // Made at the first report and reused for later ones, so an import that sends no report shows
    // no dialog.
    if (!m_loadingDlg) {
        m_loadingDlg = new QLoadingDlg(this);
        connect(m_loadingDlg, &QLoadingDlg::seedStopAddFile, this, &QMainDlg::stopAddFile);
        // Modal but opened with show(), not exec(): input to the windows behind is blocked, while
        // this slot returns at once and further reports keep coming in.
        m_loadingDlg->setModal(true);
    }
    m_loadingDlg->setAddFilePath(data.path);
    m_loadingDlg->setAddCount(data.count);
    m_loadingDlg->setProgressVale(float(data.progress));
    m_loadingDlg->show();
}

void QMainDlg::executeFinished()
{
    delete m_loadingDlg;
    m_loadingDlg = nullptr;
    // Kept as a copy and captured by value below, so the message lists what this import skipped
    // even if another one has begun by the time it opens.
    const QList<SkippedSource> skipped = skippedSources();
    if (skipped.isEmpty())
        return;
    // After the end has reached every receiver: the box runs its own loop.
    QMetaObject::invokeMethod(
        this,
        [this, skipped] {
            QBQMessageBox::ShowMessage(this, skippedText(skipped), QString(), QBQMessageBox::WarningIcon,
                                       QBQMessageBox::OkButton);
        },
        Qt::QueuedConnection);
}

// Items already sent stay in the list.
void QMainDlg::stopAddFile()
{
    StopTraversalThread();
    // Deleted later: the dialog's own button click is still on the stack.
    if (m_loadingDlg)
        m_loadingDlg->deleteLater();
    // Cleared at once, without waiting for the deferred deletion, so executeFinished finds no
    // dialog to delete while its click is still being handled.
    m_loadingDlg = nullptr;
}

// True stands for a list with rows: the scroll area is shown and covers the picture. False hides
// it and uncovers the empty page. The signal passes the same value on.
void QMainDlg::containerIsEmpty(bool bEmpty)
{
    scrollArea->setVisible(bEmpty);
    emit sendMainListIsEmpty(bEmpty);
}

// Caps the rows' area at the width left beside the scroll bar, so the rows do not run under it. On
// a page 800 wide with a bar of 10 the cap is 790, and 800 while the bar is hidden. It has to be
// set again whenever the page's width or the bar's visibility changes.
void QMainDlg::limitContentWidth(bool scrollBarShown)
{
    const int bar = scrollBarShown ? scrollArea->verticalScrollBar()->width() : 0;
    m_scrollAreaWidget->setMaximumWidth(width() - bar);
}

void QMainDlg::ScrollBarShow(bool flag)
{
    limitContentWidth(flag);
}

// The label is moved by hand, so whatever changes the size of the page or of the text has to call
// this. It sits 70 below the middle, under the picture, which is drawn 50 above it. On a page 600
// high a label of 20 lands at 290 + 70 = 360.
void QMainDlg::placeDragLabel()
{
    m_labDrag->move((width() - m_labDrag->width()) / 2, (height() - m_labDrag->height()) / 2 + 70);
}

// The menu for a click on a row. It stays shut during a run, so rows cannot be renamed or deleted
// from here while their items are being converted.
void QMainDlg::respondShowTreeMenu()
{
    if (m_bConverting)
        return;
    // mousePressEvent disables these three for a click beside the rows, and the actions are
    // shared, so they have to be enabled again here.
    m_actOpenFile->setEnabled(true);
    m_actDelete->setEnabled(true);
    m_actRename->setEnabled(true);
    m_menu->clear();
    m_menu->addAction(m_actRename);
    m_menu->addSeparator();
    m_menu->addAction(m_actOpenFile);
    m_menu->addAction(m_actDelete);
    m_menu->addAction(m_actDeleteAll);
    m_menu->addSeparator();
    m_menu->addAction(m_actImport);
    m_menu->addAction(m_actClearInvalid);
    // popup() returns at once, unlike exec(); the chosen action reaches its slot later through its
    // own signal.
    m_menu->popup(QCursor::pos());
}

// The menu for a right click that reaches the page itself. No row was clicked, so the actions that
// need one are shown disabled, while Convert, which works on the whole list, is offered in
// addition.
void QMainDlg::mousePressEvent(QMouseEvent* event)
{
    QDropWidget::mousePressEvent(event);
    if (event->button() != Qt::RightButton || m_bConverting)
        return;
    m_menu->clear();
    m_actOpenFile->setEnabled(false);
    m_actDelete->setEnabled(false);
    m_actRename->setEnabled(false);
    m_menu->addAction(m_actConvert);
    m_menu->addAction(m_actRename);
    m_menu->addSeparator();
    m_menu->addAction(m_actOpenFile);
    m_menu->addAction(m_actDelete);
    m_menu->addAction(m_actDeleteAll);
    m_menu->addSeparator();
    m_menu->addAction(m_actImport);
    m_menu->addAction(m_actClearInvalid);
    m_menu->popup(QCursor::pos());
}

// The window-wide shortcut from InitKeys normally takes Ctrl+A before it becomes a key press. A
// press that still arrives here does the same thing.
void QMainDlg::keyPressEvent(QKeyEvent* event)
{
    QDropWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier)
        emit sendSelectAllItem();
}

void QMainDlg::paintEvent(QPaintEvent* event)
{
    QDropWidget::paintEvent(event);
    // Decoded once, not on every paint.
    const QPixmap picture = SkinImageCache::pixmap(QIAnyUtil::getResourcePath() + "/image/bg_noFile.png", 2.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The picture takes up half its pixel size on the page. At 400 by 300 pixels on a page of 800
    // by 600 it starts at x = (800 - 200) / 2 = 300 and y = (600 - 150) / 2 - 50 = 175.
    const int x = (width() - picture.width() / 2) / 2;
    const int y = (height() - picture.height() / 2) / 2 - 50;
    painter.drawPixmap(x, y, picture);
    setCursor(Qt::ArrowCursor);
}

void QMainDlg::resizeEvent(QResizeEvent* event)
{
    QDropWidget::resizeEvent(event);
    placeDragLabel();
    limitContentWidth(scrollArea->verticalScrollBar()->isVisible());
}

void QMainDlg::showEvent(QShowEvent* event)
{
    QDropWidget::showEvent(event);
    placeDragLabel();
}

void QMainDlg::retranslateUi()
{
    m_labDrag->setText(tr("Drag media files here to start"));
    // The new text can be wider or narrower, so the label is resized first and centred after that.
    m_labDrag->adjustSize();
    placeDragLabel();
    m_barManager->retranslateUi();
}

// The menu's Convert is the button's run; the main window follows the page's
// emitIsStartConverter.
void QMainDlg::OnACtionConvert()
{
    OnConvert();
}

void QMainDlg::OnACtionImport()
{
    addImportFile();
}

// An item holds its trim range twice, in its own fields and in its edit settings. The fields are
// the ones that count before a dialog opens, so they are copied over first; respondEditEmit copies
// them back after OK.
static void trimIntoConfig(BqVideoConvertItem* item)
{
    item->m_editConfig.trimStart = item->m_nTrimStart;
    item->m_editConfig.trimEnd = item->m_nTrimEnd;
}

// The editor works on its own copy; on OK the item takes the whole edit and
// every other item the sections applied to all, on Cancel every item takes
// only those sections.
void QMainDlg::respondEditEmit()
{
    // The sender is read before any dialog runs. The guarded pointer turns null if the row is
    // deleted while the editor or the tip is open.
    QPointer<VideoConvertBar> bar = qobject_cast<VideoConvertBar*>(sender());
    BqVideoConvertItem* item = bar ? bar->getVideoItemInfo() : nullptr;
    if (!item)
        return;
    // Has no parent, so the delete at the end is what frees it. A return added in between would
    // have to delete it too.
    auto* editor = new QVideoEditingDlg(nullptr);
    trimIntoConfig(item);
    editor->setVideoFile(item->m_strFilePath, uint(item->getVideoWidth()), uint(item->getVideoHeight()));
    editor->setEditConfig(item->m_editConfig);
    editor->isHaveVideo(item->m_bHasVideo);
    editor->setOutputExtension(item->getOutExtentName(getAttributeSetting()));
    editor->setIsWatermarkAudioStartTime(true);
    const int result = editor->exec();
    if (result != 0) {
        editor->hideMediaForm();
        if (getAttributeSetting()->bLossless) {
            const QString group = QStringLiteral("EDIT_REMIND_ITEM");
            const QString key = QStringLiteral("isEditRemind");
            // A missing setting counts as "Y", so the tip is shown until the user confirms it with
            // the box ticked. Closing it in another way keeps it coming.
            if (QVideoSettingXml::GetItemValue(group, key, QStringLiteral("Y")) == QLatin1String("Y")) {
                QEditTipDlg tip(this);
                if (tip.exec() == 1 && tip.isNoShowThisDlg())
                    QVideoSettingXml::SetItemValue(group, key, QStringLiteral("N"));
            }
        }
    }
    // A conversion may have taken the item out of the list while a dialog
    // was open: only items still listed are touched.
    const QList<BqVideoConvertItem*> items = BqVideoConvertManager::getConvertManagerObject()->GetItemList();
    if (result != 0) {
        for (BqVideoConvertItem* other : items)
            if (other != item)
                editor->getApplyConfig(other->m_editConfig);
        // The pointer is looked up before it is used, since the item may be gone by now. The row
        // is checked separately below, for it can go on its own.
        if (items.contains(item)) {
            editor->getEditConfig(item->m_editConfig);
            item->m_nTrimStart = item->m_editConfig.trimStart;
            item->m_nTrimEnd = item->m_editConfig.trimEnd;
            if (bar)
                bar->UpdateCombox();
        }
    } else {
        for (BqVideoConvertItem* each : items)
            editor->getApplyConfig(each->m_editConfig);
    }
    delete editor;
}

void QMainDlg::respondPlayerEmit()
{
    auto* bar = qobject_cast<VideoConvertBar*>(sender());
    BqVideoConvertItem* item = bar ? bar->getVideoItemInfo() : nullptr;
    if (!item)
        return;
    QVEPlayerDlg player(this);
    connect(&player, &QVEPlayerDlg::emitNextFile, this, &QMainDlg::playerNextFile);
    connect(&player, &QVEPlayerDlg::emitPreFile, this, &QMainDlg::playerPreFile);
    // The position is stored along with the item, so that the next and previous slots still have a
    // starting point if the item leaves the list while the player is open.
    showInPlayer(&player, item, BqVideoConvertManager::getConvertManagerObject()->GetItemList().indexOf(item));
    player.exec();
}

// Loads an item into the player and remembers it as the shown one. The next and previous slots
// pass their sender() as the player, so they have an effect only when called through the player's
// signals; otherwise the cast gives null and nothing changes.
void QMainDlg::showInPlayer(QObject* sender, BqVideoConvertItem* item, int index)
{
    auto* player = qobject_cast<QVEPlayerDlg*>(sender);
    if (!player || !item)
        return;
    // The next and previous slots look this pointer up in the list without reading through it, so
    // it does no harm there if the item has gone.
    m_playItem = item;
    m_playIndex = index;
    trimIntoConfig(item);
    player->setVideoFile(item->m_strFilePath, item->m_editConfig, uint(item->getVideoWidth()),
                         uint(item->getVideoHeight()));
    player->setPlayFileName(item->m_strFileName);
}

// A shown item that has left the list counts from where it stood: the
// item after it has moved up into its place.
void QMainDlg::playerNextFile()
{
    const QList<BqVideoConvertItem*> items = BqVideoConvertManager::getConvertManagerObject()->GetItemList();
    if (items.isEmpty())
        return;
    const int at = items.indexOf(m_playItem);
    // With five items and number 2 shown, next is 3. If number 2 has left the list, its follower
    // now stands at 2, so 2 is taken as it is. Running past the end goes back to 0.
    int next = at >= 0 ? at + 1 : qMax(0, m_playIndex);
    if (next >= items.size())
        next = 0;
    showInPlayer(sender(), items.at(next), next);
}

void QMainDlg::playerPreFile()
{
    const QList<BqVideoConvertItem*> items = BqVideoConvertManager::getConvertManagerObject()->GetItemList();
    if (items.isEmpty())
        return;
    const int at = items.indexOf(m_playItem);
    // Items before the shown one do not move when it leaves, so one less than its old place is
    // right in both cases: from 2 to 1. Below 0 it wraps to the last item. If the list has shrunk
    // from five items to two, old place 4 gives 3, which is out of range and becomes 1.
    int previous = (at >= 0 ? at : m_playIndex) - 1;
    if (previous < 0 || previous >= items.size())
        previous = items.size() - 1;
    showInPlayer(sender(), items.at(previous), previous);
}

void QMainDlg::OnConvert()
{
    OnConvert(m_bMeger);
}

// Starts a run in the given mode. With an empty list or no usable output folder it reports false,
// so that a listener that already shows a run as started can go back. The list is checked first,
// so no folder is created for nothing.
void QMainDlg::OnConvert(bool bMerger)
{
    BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();
    if (manager->IsEmpty() || !createSaveDir()) {
        emit emitIsStartConverter(false);
        return;
    }
    if (!bMerger) {
        startConvert();
        return;
    }
    // A reminder and not a question: the merge goes ahead however the dialog is closed.
    showIsLosslassDlg(this, getAttributeSetting()->bLossless, manager->IsLosslessMerger());
    startMeger();
}

// A Stop ends the run here and now: waiting items never report their end, so
// the list is emptied and no after-all action follows.
void QMainDlg::OnStopConvert()
{
    const bool merge = m_bMeger;
    m_bStopping = true;
    // Emptied before the drivers are told, because they report within the call: StopConverter
    // refuses to end the run while items are listed, and these will not report an end any more.
    m_convertList.clear();
    m_newConvertObj->OnStopConvert();
    if (!merge)
        m_multiController->stopConvert();
    m_bStopping = false;
    // A stopped merge reports no failure, so its dialog goes here.
    if (m_saveFileDlg) {
        m_saveFileDlg->deleteLater();
        m_saveFileDlg = nullptr;
    }
    // Set and announced here without relying on a driver's report, which may already have done the
    // same. Receivers have to accept false twice in a row.
    m_bConverting = false;
    emit emitIsStartConverter(false);
}

// The merge dialog's Cancel: the driver reports the stop as a failed merge,
// which must not show the failure message.
void QMainDlg::OnStopSave()
{
    m_bStopping = true;
    m_newConvertObj->OnStopConvert();
    m_bStopping = false;
    // Deleted later because this slot runs from the dialog's own emitCancel, so the dialog is
    // still in use further up the stack.
    if (m_saveFileDlg) {
        m_saveFileDlg->deleteLater();
        m_saveFileDlg = nullptr;
    }
    m_bConverting = false;
    emit emitIsStartConverter(false);
}

// Makes sure the output folder exists, with any missing parents. On failure the user has already
// been told here, so callers just give up the run.
bool QMainDlg::createSaveDir()
{
    const QString folder = QConverterOperate::getConverterPath();
    if (QDir(folder).exists() || QDir().mkpath(folder))
        return true;
    QBQMessageBox::ShowMessage(this, tr("The output path is invalid!"), QString(), QBQMessageBox::ErrorIcon,
                               QBQMessageBox::OkButton);
    return false;
}

// Reminds the user, if lossless is set, that the list cannot be merged that way. It stays silent
// when lossless is off, when the items fit together, or once the user has confirmed it with the
// box ticked, which stores "N".
void QMainDlg::showIsLosslassDlg(QWidget* parent, bool lossless, bool mergeable)
{
    if (!lossless || mergeable)
        return;
    const QString group = QStringLiteral("IsLossless_Remind_Item");
    const QString key = QStringLiteral("IsLossless_Remind_show");
    if (QVideoSettingXml::GetItemValue(group, key, QStringLiteral("Y")) != QLatin1String("Y"))
        return;
    QShowIsLosslassDlg dlg(parent);
    CenterDlg(parent, &dlg);
    if (dlg.exec() == 1 && dlg.isNoShowThisDlg())
        QVideoSettingXml::SetItemValue(group, key, QStringLiteral("N"));
}

// Centres a dialog over its parent in screen coordinates. With the parent at x = 100 and 800 wide,
// a dialog of 400 goes to 300. A result of 0 or less, as when the dialog is larger than a parent
// near the edge, becomes 50, which keeps the title bar within reach.
void QMainDlg::CenterDlg(QWidget* parent, QWidget* dialog)
{
    if (!parent || !dialog)
        return;
    const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
    int x = origin.x() + (parent->width() - dialog->width()) / 2;
    int y = origin.y() + (parent->height() - dialog->height()) / 2;
    if (x <= 0)
        x = 50;
    if (y <= 0)
        y = 50;
    dialog->move(x, y);
}

// Starts a merge of the whole list and returns while it runs. The list must not be empty, since
// the first item supplies the output path; OnConvert has checked that. m_convertList is not
// filled, so StopConverter does not wait for single items here.
void QMainDlg::startMeger()
{
    BqVideoConvertItem::clearOutputFileList();
    emit emitIsStartConverter(true);
    if (!m_saveFileDlg) {
        m_saveFileDlg = new QSaveFileDlg(this);
        m_saveFileDlg->setModal(true);
        m_saveFileDlg->show();
        connect(m_saveFileDlg, &QSaveFileDlg::emitCancel, this, &QMainDlg::OnStopSave);
    }
    BqVideoConvertManager* manager = BqVideoConvertManager::getConvertManagerObject();
    BqVideoConvertItem* first = manager->GetItem(0);
    first->getValidOutputName();
    first->getConverOutputDir();
    // Reset so that nothing from an earlier merge is left in it. It is kept as a member because
    // MergerTotalFinished saves it once the file exists.
    m_mergeInfo = convertedInfo();
    first->getConvertedInfo(m_mergeInfo);
    m_mergeInfo.strConvertedPath = first->getConverPath();
    m_newConvertObj->setMergerOptputPath(m_mergeInfo.strConvertedPath);
    m_saveFileDlg->setSaveFilename(m_mergeInfo.strConvertedPath);
    m_newConvertObj->AddConvertItem(manager->GetItemList());
    m_newConvertObj->OnStartToMerger();
}

// Starts a plain run, splitting the list between the two drivers, which then work side by side.
// Either may have nothing to do and is then not started.
void QMainDlg::startConvert()
{
    m_nRunFailures = 0;
    // Names come from what exists now: a stopped or failed run's outputs
    // were removed, and their names are free again.
    BqVideoConvertItem::clearOutputFileList();
    emit emitIsStartConverter(true);
    // Filled with all items before a driver starts, so that an end reported early finds its item
    // listed and cannot be taken for the end of the whole run.
    m_convertList = BqVideoConvertManager::getConvertManagerObject()->GetItemList();
    QList<BqVideoConvertItem*> discs;
    QList<BqVideoConvertItem*> files;
    for (BqVideoConvertItem* item : qAsConst(m_convertList))
        (item->m_bDisc ? discs : files) << item;
    if (!files.isEmpty())
        m_multiController->startConvertList(files);
    if (!discs.isEmpty()) {
        m_newConvertObj->AddConvertItem(discs);
        m_newConvertObj->OnStartToConvert();
    }
}

// While a driver runs the context menus stay shut.
void QMainDlg::StartConverter()
{
    m_bConverting = true;
    // The dialog exists only for a merge, and the totals belong to the sequential driver, so a
    // start reported by the other one leaves it alone. A merge of five files begins at "0/5".
    if (m_saveFileDlg && sender() == m_newConvertObj) {
        const int total = m_newConvertObj->getTotalConut();
        m_saveFileDlg->setSumCount(total);
        m_saveFileDlg->setSaveCount(QString("%1/%2").arg(0).arg(total));
    }
}

// One driver can stop while the other still has items, so the page stays in the converting state
// until m_convertList is empty. In a run that ends by itself this is the place where m_bConverting
// is cleared.
void QMainDlg::StopConverter()
{
    if (!m_convertList.isEmpty())
        return;
    m_bConverting = false;
    emit emitIsStartConverter(false);
}

void QMainDlg::ConvertStateChanged(BqVideoConvertItem* item)
{
    m_barManager->ConvertStateChanged(item);
}

void QMainDlg::ConverterOneProgress(BqVideoConvertItem* item, int oneProgress)
{
    m_barManager->updateBarProgress(item, oneProgress);
}

// The percentage is cut to a whole number, so 57.9 shows as 57. Between items there may be no
// current one, and the value is dropped.
void QMainDlg::ConvertOnePro(float progress)
{
    if (BqVideoConvertItem* item = m_newConvertObj->GetCurrentItem())
        m_barManager->updateBarProgress(item, int(progress));
}

// The common end of an item from either driver. A success is recorded and its row removed; a
// failure keeps its row, so the user can see it and try again, and is counted unless a Stop caused
// it.
void QMainDlg::itemEnded(BqVideoConvertItem* item, bool success)
{
    if (!item)
        return;
    // Done for failures too: an item left in the list would keep the run from ever ending.
    m_convertList.removeOne(item);
    if (!success) {
        if (!m_bStopping)
            ++m_nRunFailures;
        return;
    }
    convertedInfo info;
    // Read and saved before the row is removed, while the item is sure to be there.
    item->getConvertedInfo(info);
    SaveConvertedInfo(&info);
    m_barManager->deleteConvertBar(item);
    emit sendConvertedCount();
}

void QMainDlg::ConverterFinishedOne(BqVideoConvertItem* item, bool success)
{
    itemEnded(item, success);
}

// Records one finished output while its item stays in the run: the row and m_convertList are left
// alone, and failures are counted in itemEnded.
void QMainDlg::ConverterFinishedOneItemTrim(BqVideoConvertItem* item, bool success)
{
    if (!item || !success)
        return;
    convertedInfo info;
    item->getConvertedInfo(info);
    SaveConvertedInfo(&info);
    emit sendConvertedCount();
}

void QMainDlg::ConvertedFinished(bool success)
{
    itemEnded(m_newConvertObj->GetCurrentItem(), success);
}

void QMainDlg::ConverterFinishedAll()
{
    ConvertTotalFinished();
}

// Both drivers end here, and the one that finishes last gets through. With three files and one
// disc, the files' end finds the disc still listed and returns; the disc's end then finds the list
// empty and closes the run. During a Stop nothing is reported from here.
void QMainDlg::ConvertTotalFinished()
{
    if (!m_convertList.isEmpty() || m_bStopping)
        return;
    emit emitIsStartConverter(false);
    m_barManager->ContainerIsEmpty();
    // The run's decoders and encoders freed hundreds of megabytes.
    FreedMemory::giveBack();
    emit sendRunFailures(m_nRunFailures);
    // Comes last, as it may shut the computer down or wait in a message box.
    runAfterAllAction();
}

void QMainDlg::runAfterAllAction()
{
    bool ok = false;
    // The setting is text: "1" asks for sleep and "2" for shutdown. A missing entry reads as "0",
    // and that, like other numbers or text that is no number, does nothing.
    const int action = QVideoSettingXml::GetItemValue(QStringLiteral("SHOWDOWN_ITEM"),
                                                      QStringLiteral("Finished_All_Job"), QStringLiteral("0"))
                           .toInt(&ok, 10);
    if (!ok || (action != 1 && action != 2))
        return;
    QString reason;
    const bool accepted =
        action == 2 ? BqCommonInterface::shutdownComputer(&reason) : BqCommonInterface::sleepComputer(&reason);
    if (accepted)
        return;
    QString text =
        action == 2 ? tr("The computer could not be shut down.") : tr("The computer could not be put to sleep.");
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    QBQMessageBox::ShowMessage(this, text, QString(), QBQMessageBox::WarningIcon, QBQMessageBox::OkButton);
}

// Total progress is shown in the merge dialog, so in a plain run, which has none, the signal is
// ignored.
void QMainDlg::ConverterPro(float progress)
{
    if (!sender() || !m_saveFileDlg)
        return;
    m_saveFileDlg->setProgressValue(progress);
    if (BqVideoConvertItem* item = m_newConvertObj->GetCurrentItem())
        m_saveFileDlg->setReadingFilename(item->getFilePath());
}

// A success is one more file read into the merge and moves the count on, for example to "3/5"; the
// end of the whole merge arrives in MergerTotalFinished. A failure closes the merge dialog and
// tells the user, unless our own Stop caused it.
void QMainDlg::MergerFinished(bool success)
{
    if (success) {
        if (sender() && m_saveFileDlg)
            m_saveFileDlg->setSaveCount(
                QString("%1/%2").arg(m_newConvertObj->getConvertConut()).arg(m_newConvertObj->getTotalConut()));
        return;
    }
    if (m_bStopping)
        return;
    // The modal dialog goes before the error box opens. It can be deleted directly, as the report
    // comes from the driver and not from the dialog.
    delete m_saveFileDlg;
    m_saveFileDlg = nullptr;
    QBQMessageBox::ShowMessage(this,
                               tr("File conversion failed, please check whether the output format parameters "
                                  "\nand output file directory are set correctly."),
                               QString(), QBQMessageBox::ErrorIcon, QBQMessageBox::OkButton);
}

void QMainDlg::MergerTotalFinished()
{
    delete m_saveFileDlg;
    m_saveFileDlg = nullptr;
    emit sendConvertedCount();
    // startMeger filled in the path and the item's details; size and duration can be added only
    // now that the merged file is complete.
    SaveConvertedInfo(&m_mergeInfo);
    FreedMemory::giveBack();
    runAfterAllAction();
}

void QMainDlg::ConverterSumProgress(int)
{
}

// Fractions of a second are dropped: 3725900000 microseconds give 3725 seconds, hence 1 hour, 62 %
// 60 = 2 minutes and 5 seconds, "01:02:05". Two digits are the minimum width, so 100 hours come
// out as "100:00:00".
QString QMainDlg::durationText(quint64 microseconds)
{
    const quint64 s = microseconds / 1000000;
    return QString("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Completes the caller's record from the finished file and stores it, so it must run after the
// file has been written. A file that does not exist counts as size 0, and if it cannot be opened
// for its duration, strTime stays as the caller left it.
void QMainDlg::SaveConvertedInfo(convertedInfo* info)
{
    if (!info)
        return;
    info->strSize = QIAnyUtil::size2String(quint64(QFileInfo(info->strConvertedPath).size()));
    {
        ScopedInfoHandle handle;
        if (Info_Open(handle.get(), info->strConvertedPath.toUtf8().constData()) == 1)
            info->strTime = durationText(Info_GetDuration(handle.get()));
    }
    QVideoSettingXml::SaveConvertedInfo(info);
}
