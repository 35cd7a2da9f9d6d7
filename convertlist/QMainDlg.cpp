#include "convertlist/QMainDlg.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include "app/style/QInitCtrlStyle.h"
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "convertlist/QConvertBarManager.h"
#include "convertlist/QLoadingDlg.h"
#include "convertlist/VideoConvertBar.h"
#include "core/BqVideoConvertItem.h"
#include "core/QMultiConvertController.h"
#include "core/QNewConvertObject.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/QBQScrollBar.h"

QMainDlg::QMainDlg(QWidget* parent)
    : QDropWidget(parent)
{
    setupUi(this);
    Init();
    InitLayout();
    InitMenu();
    InitConnect();
    InitBarManager();
    InitConvertObj();
    InitConvertController();
    qRegisterMetaType<BqVideoConvertItem*>("BqVideoConvertItem*");
    qRegisterMetaType<QPoint>("QPoint");
}

// The rows' shared images go first; the scroll bar belongs to the scroll
// area, which took it over, and goes with it.
QMainDlg::~QMainDlg()
{
    VideoConvertBar::ReleaseResources();
    m_scrollBar = nullptr;
    delete m_newConvertObj;
    m_newConvertObj = nullptr;
    delete m_loadingDlg;
    m_loadingDlg = nullptr;
    m_saveFileDlg = nullptr;
    delete m_multiController;
    m_multiController = nullptr;
    delete m_barManager;
    m_barManager = nullptr;
    m_convertList.clear();
}

QString QMainDlg::importFilter()
{
    return tr(kImportFilter).arg(QString::fromLatin1(kImportVideoPatterns));
}

void QMainDlg::Init()
{
    QInitCtrlStyle::InitFont(m_labDrag, 15);
    QFont font = m_labDrag->font();
    font.setWeight(75);
    m_labDrag->setFont(font);
    QInitCtrlStyle::InitPalette(m_labDrag, QPalette::WindowText, QColor(36, 35, 44));
    m_labDrag->setText(tr("Drag media files here to start"));
    m_labDrag->adjustSize();
    // Behind the list: rows cover the label as they cover the picture.
    m_labDrag->lower();
    setFocusPolicy(Qt::ClickFocus);
}

void QMainDlg::InitLayout()
{
    verticalLayoutWidget->hide();
    verticalLayoutWidget_2->hide();
    setLayout(m_verticalLayout);
    m_verticalLayout->setContentsMargins(0, 0, 0, 0);
    setMouseTracking(true);
    scrollArea->setFrameStyle(0);
    QPalette palette = m_scrollAreaWidget->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(51, 50, 62));
    m_scrollAreaWidget->setPalette(palette);
    m_scrollBar = new QBQScrollBar(Qt::Vertical);
    QInitCtrlStyle::InitBqScrollBar(m_scrollBar);
    scrollArea->setVerticalScrollBar(m_scrollBar);
    m_scrollAreaWidget->setLayout(m_ConvertLayout);
    scrollArea->setMouseTracking(true);
    m_listLayout->setSpacing(0);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea->hide();
    connect(scrollArea, &QScrollAreaFrameSelection::emitScrollBarShow, this, &QMainDlg::ScrollBarShow);
}

void QMainDlg::InitMenu()
{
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
    connect(this, &QDropWidget::emitConvertItem, this,
            static_cast<void (QMainDlg::*)(BqVideoConvertItem*)>(&QMainDlg::addConvertItem));
}

void QMainDlg::InitBarManager()
{
    m_barManager = new QConvertBarManager(m_listLayout, this);
    connect(scrollArea, &QScrollAreaFrameSelection::emitSelectPtChange, m_barManager,
            &QConvertBarManager::selectPtChange);
    connect(this, &QMainDlg::sendSelectAllItem, m_barManager, &QConvertBarManager::SelectAllItem);
    connect(this, &QMainDlg::sendConvertItem, m_barManager, &QConvertBarManager::addConvertItem);
    connect(m_barManager, &QConvertBarManager::seedContainerIsEmpty, this, &QMainDlg::containerIsEmpty);
    connect(m_barManager, &QConvertBarManager::emitPressItem, scrollArea, &QScrollAreaFrameSelection::itemPressStart);
    connect(m_barManager, &QConvertBarManager::emitReleaseItem, scrollArea, &QScrollAreaFrameSelection::itemRelease);
    connect(m_actOpenFile, &QAction::triggered, m_barManager, &QConvertBarManager::OnOpenFile);
    connect(m_actConvert, &QAction::triggered, this, &QMainDlg::OnACtionConvert);
    connect(m_actRename, &QAction::triggered, m_barManager, &QConvertBarManager::OnRename);
    connect(m_actDelete, &QAction::triggered, m_barManager, &QConvertBarManager::deleteSelectedBar);
    connect(m_actDeleteAll, &QAction::triggered, m_barManager, &QConvertBarManager::deleteAllBar);
    connect(m_actImport, &QAction::triggered, this, &QMainDlg::OnACtionImport);
    connect(m_actClearInvalid, &QAction::triggered, m_barManager, &QConvertBarManager::OnClearInvalidFile);
}

void QMainDlg::InitConvertObj()
{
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
    m_multiController = new QMultiConvertController();
    connect(m_multiController, &QMultiConvertController::emitConverterFinishedOne, this,
            &QMainDlg::ConverterFinishedOne);
    connect(m_multiController, &QMultiConvertController::emitConverterFinishedOneItemTrim, this,
            &QMainDlg::ConverterFinishedOneItemTrim);
    connect(m_multiController, &QMultiConvertController::emitConverterFinishedAll, this,
            &QMainDlg::ConverterFinishedAll);
    connect(m_multiController, &QMultiConvertController::emitOneProgress, this, &QMainDlg::ConverterOneProgress);
    connect(m_multiController, &QMultiConvertController::emitConvertStateChanged, this,
            &QMainDlg::ConvertStateChanged);
    connect(m_multiController, &QMultiConvertController::emitStartConverter, this, &QMainDlg::StartConverter);
    connect(m_multiController, &QMultiConvertController::emitStopConverter, this, &QMainDlg::StopConverter);
}

// A cancelled dialog hands on an empty list, which imports nothing and
// leaves the remembered folder alone.
void QMainDlg::addImportFile()
{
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

void QMainDlg::setIsMeger(bool bMeger)
{
    m_bMeger = bMeger;
}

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
    bar->setVideoItemInfo(item);
    emit sendConvertItem(bar);
}

void QMainDlg::loadingExecuteState(LoadingData data)
{
    if (!m_loadingDlg) {
        m_loadingDlg = new QLoadingDlg(this);
        connect(m_loadingDlg, &QLoadingDlg::seedStopAddFile, this, &QMainDlg::stopAddFile);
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
}

// Items already sent stay in the list.
void QMainDlg::stopAddFile()
{
    StopTraversalThread();
    // Deleted later: the dialog's own button click is still on the stack.
    if (m_loadingDlg)
        m_loadingDlg->deleteLater();
    m_loadingDlg = nullptr;
}

void QMainDlg::containerIsEmpty(bool bEmpty)
{
    scrollArea->setVisible(bEmpty);
    emit sendMainListIsEmpty(bEmpty);
}

void QMainDlg::limitContentWidth(bool scrollBarShown)
{
    const int bar = scrollBarShown ? scrollArea->verticalScrollBar()->width() : 0;
    m_scrollAreaWidget->setMaximumWidth(width() - bar);
}

void QMainDlg::ScrollBarShow(bool flag)
{
    limitContentWidth(flag);
}

void QMainDlg::placeDragLabel()
{
    m_labDrag->move((width() - m_labDrag->width()) / 2, (height() - m_labDrag->height()) / 2 + 70);
}

void QMainDlg::respondShowTreeMenu()
{
    if (m_bConverting)
        return;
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
    m_menu->popup(QCursor::pos());
}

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

void QMainDlg::keyPressEvent(QKeyEvent* event)
{
    QDropWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier)
        emit sendSelectAllItem();
}

void QMainDlg::paintEvent(QPaintEvent* event)
{
    QDropWidget::paintEvent(event);
    QPixmap picture(QIAnyUtil::getResourcePath() + "/image/bg_noFile.png");
    picture.setDevicePixelRatio(2.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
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
    m_labDrag->adjustSize();
    placeDragLabel();
    m_barManager->retranslateUi();
}

void QMainDlg::OnACtionConvert() {}

void QMainDlg::OnACtionImport()
{
    addImportFile();
}

void QMainDlg::respondEditEmit() {}

void QMainDlg::respondPlayerEmit() {}

// Conversion control: until it is wired to the drivers, a start with
// nothing to run sends the window straight back to idle.
void QMainDlg::OnConvert()
{
    OnConvert(m_bMeger);
}

void QMainDlg::OnConvert(bool)
{
    emit emitIsStartConverter(false);
}

void QMainDlg::OnStopConvert()
{
    emit emitIsStartConverter(false);
}

bool QMainDlg::createSaveDir() { return false; }
void QMainDlg::showIsLosslassDlg(QWidget*, bool, bool) {}
void QMainDlg::startMeger() {}
void QMainDlg::startConvert() {}
void QMainDlg::CenterDlg(QWidget*, QWidget*) {}
void QMainDlg::SaveConvertedInfo(convertedInfo*) {}
// While a driver runs the context menus stay shut.
void QMainDlg::StartConverter()
{
    m_bConverting = true;
}

void QMainDlg::StopConverter()
{
    if (!m_convertList.isEmpty())
        return;
    m_bConverting = false;
    emit emitIsStartConverter(false);
}

void QMainDlg::ConvertStateChanged(BqVideoConvertItem* item) { m_barManager->ConvertStateChanged(item); }
void QMainDlg::ConverterOneProgress(BqVideoConvertItem*, int) {}
void QMainDlg::ConverterFinishedOne(BqVideoConvertItem*, bool) {}
void QMainDlg::ConverterFinishedOneItemTrim(BqVideoConvertItem*, bool) {}
void QMainDlg::ConverterFinishedAll() {}
void QMainDlg::ConverterPro(float) {}
void QMainDlg::ConvertOnePro(float) {}
void QMainDlg::ConvertedFinished(bool) {}
void QMainDlg::ConvertTotalFinished() {}
void QMainDlg::MergerFinished(bool) {}
void QMainDlg::MergerTotalFinished() {}
void QMainDlg::OnStopSave() {}
