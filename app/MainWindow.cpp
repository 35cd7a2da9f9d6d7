/*
 * Runs the main window: sets up the codec library and the frameless window, hosts the conversion
 * list m_mainDlg, and turns buttons, menus and shortcuts into calls on it. The list answers with
 * signals about its rows, the run and its failures, which switch the controls here. The output
 * path, the format and the close choice live in the settings and are read again where needed.
 * Optical drives are found in the background by DriveScanner, and each result replaces the actions
 * in m_dvdActList. init fixes the order of the setup steps, as later ones use what earlier ones
 * made.
 */
#include "app/MainWindow.h"

#include "app/AppWebAddress.h"
#include "app/QAboutDlg.h"
#include "app/DriveScanner.h"
#include "app/QBaseEvent.h"
#include "app/QConvertedDlg.h"
#include "app/QDriverClass.h"
#include "app/QPreferencesDlg.h"
#include "app/QShowCloseDlg.h"
#include "appstyle/QInitCtrlStyle.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "convertlist/QInfoHelpClass.h"
#include "convertlist/QMainDlg.h"
#include "core/BqVideoConvertItem.h"
#include "format/FormatWidget.h"
#include "format/QSettingDlg.h"
#include "core/native/BqCommonInterface.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/ReadingOrder.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/system/QUiCommonInterface.h"
#include "toolkit_b/frame/QDialogColseAnimation.h"
#include "toolkit_b/project/QInitProject.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTranslator>
#include <QUrl>

namespace {

QString resource(const char* relative)
{
    // The two parts are joined without a separator, so the relative path has to start with a
    // slash.
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

const QColor kText(214, 214, 214);
const QColor kDisabledText(105, 104, 119);

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QBQMainWindow(parent)
{
    setupUi(this);
    init();
}

MainWindow::~MainWindow()
{
    // The list is deleted by hand so that it goes while the window's own members still exist; left
    // to QObject, children are destroyed after them. The drive actions are children of the window,
    // so clearing the list drops pointers and frees nothing.
    QInitProject::releseProject();
    delete m_mainDlg;
    m_mainDlg = nullptr;
    m_dvdActList.clear();
}

// Order matters here. initFormat writes to the format button that InitControls has styled, and
// retranslateUi needs the list, the menus and the shortcut action, then places the controls. The
// volume signal is connected before the first scan, so a disc put in while that scan runs leads to
// another one.
void MainWindow::init()
{
    setGlobalFunction();
    initWindow();
    InitControls();
    initFormat();
    InitMenu();
    InitKeys();
    InitDVDMenu();
    connect(QBaseEvent::getInstance(), &QSignalsObject::emitVolumeChanged, this, &MainWindow::VolumeChanged);
    // Returns without waiting for the drives; m_dvdActList stays empty until onDrivesFound runs.
    scanDrives();
    InitLogInfo();
    InitAppInfo();
    retranslateUi();
    QInitProject::InitProject(this);
}

void MainWindow::setGlobalFunction()
{
    static const int pair[2] = {0, 30};
    Global_Init(1, 1);
    // The UTF-8 buffer is a temporary and lives until the end of this statement.
    Global_SetPath(QIAnyUtil::getTempSavePath().toUtf8().constData());
    Global_SetIntPair(pair, 2);
}

void MainWindow::initWindow()
{
    // There is no native title bar, so the close, minimise and maximise buttons set up in
    // InitControls stand in for it.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setMouseTracking(true);
    // Mouse tracking is not passed on to child widgets. Without its own, the central widget would
    // get move events only while a button is held.
    centralwidget->setMouseTracking(true);
    setBackgroundImage(resource("/image/background.png"), true);
    // The frame's default corners leave no middle to stretch on so large an
    // image; a sixth of it each way keeps the bands whole when maximised.
    const QImage& background = backgroundImage();
    if (!background.isNull()) {
        // A twelfth goes to each corner, so the two on one side take a sixth together: a 1200
        // pixel wide image gives 100 left and 100 right.
        const rectSize corner{background.width() / 12, background.height() / 12};
        setGridViewInfo(corner, corner, corner, corner);
    }
    QFont font = this->font();
    font.setFamily(QStringLiteral("Tahoma"));
    setAlignment(Qt::AlignCenter);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    setLogoImage(QString());
    BqCommonInterface::InitInfoToFile((QIAnyUtil::getApplicationDirPath() + "Info.plist").toStdString());
    setMoveTopHeight(30);
    font.setPixelSize(12);
    setFont(font);
    setTransparentW(6, 6, 6, 6);
    setStretchWidth(2);
    setDlgTitle(QStringLiteral("Veltrano Video Converter"));
    setWindowTitle(QStringLiteral("Veltrano Video Converter"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(255, 255, 255));
    setPalette(palette);
    resize(918, 648);
    setMinimumSize(918, 648);
    QInitProject::InitProject(this);
}

void MainWindow::InitControls()
{
    m_mainDlg = new QMainDlg(this);
    connect(m_mainDlg, &QMainDlg::sendMainListIsEmpty, this, &MainWindow::mainListIsEmpty);
    connect(m_mainDlg, &QMainDlg::emitIsStartConverter, this, &MainWindow::isStartConverter);
    connect(this, &MainWindow::emitFormatChange, m_mainDlg, &QMainDlg::sendFormatChanged);
    connect(this, &MainWindow::emitLosslessChange, m_mainDlg, &QMainDlg::sendLosslessChanged);
    // The count goes straight to the badge on the Converted button; onConverted sets it back.
    connect(m_mainDlg, &QMainDlg::sendConvertedCount, m_btnConverted, &QBQBaseButton::addItemCount);
    connect(m_mainDlg, &QMainDlg::sendRunFailures, this, &MainWindow::showRunFailures);

    // Stays hidden until showRunFailures has something to report. It is placed by
    // resetControlLocation and hidden again by bConvertState when the next run starts.
    m_labFailed = new QLabel(centralwidget);
    m_labFailed->setObjectName(QStringLiteral("m_labFailed"));
    QInitCtrlStyle::InitFont(m_labFailed, 13);
    QFont failedFont = m_labFailed->font();
    failedFont.setBold(true);
    m_labFailed->setFont(failedFont);
    QInitCtrlStyle::InitPalette(m_labFailed, QPalette::WindowText, QColor(255, 110, 110));
    m_labFailed->hide();

    // Hidden but in use: its text is the full output path, which OnSelFolder and
    // OnOpenConverterPath read back. The visible button carries just the folder's name.
    m_editOutPaht->hide();
    const QString documents = QIAnyUtil::getDocumentPath();
    // The default folder is made even when the settings name another one; mkpath also creates
    // missing parents.
    if (!QDir(documents + "/Converted/").exists())
        QDir().mkpath(documents + "/Converted/");
    QString defaultOut = documents + "/Converted/";
    defaultOut.replace('\\', '/');
    // SetOutPath writes the path back to the settings, so after a first start the default is
    // stored there too.
    SetOutPath(QVideoSettingXml::GetItemValue("OutPut_path", "path_value", defaultOut));

    connect(m_btnAddFile, &QPushButton::clicked, this, &MainWindow::onAddFile);
    connect(m_btnLoadDvd, &QPushButton::clicked, this, &MainWindow::onLoadDVD);
    connect(m_btnLoadMenu, &QPushButton::clicked, this, &MainWindow::OnLoadMenu);
    connect(m_btnConverted, &QPushButton::clicked, this, &MainWindow::onConverted);

    m_btnMax->setButtonImage(resource("/image/btn_max.png"), true);
    m_btnRestore->setButtonImage(resource("/image/btn_restore.png"), true);
    m_btnMin->setButtonImage(resource("/image/btn_min.png"), true);
    m_btnClose->setButtonImage(resource("/image/btn_close.png"), true);
    m_btnMenu->setButtonImage(resource("/image/btn_meun.png"), true);
    // Restore and Maximise sit on the same spot, and the window starts at its normal size.
    m_btnRestore->hide();
    // Without a menu bar the menu button is the way to Preferences and About.
    m_btnMenu->show();
    for (QBQBaseButton* b : {m_btnMax, m_btnRestore, m_btnMin, m_btnClose, m_btnMenu})
        b->setCursor(Qt::PointingHandCursor);
    connect(m_btnMax, &QPushButton::clicked, this, &MainWindow::OnMaxSize);
    connect(m_btnRestore, &QPushButton::clicked, this, &MainWindow::OnRestoreSize);
    connect(m_btnMin, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(m_btnClose, &QPushButton::clicked, this, &MainWindow::OnClose);
    connect(m_btnMenu, &QPushButton::clicked, this, &MainWindow::OnMenu);

    m_btnAddFile->setButtonImage(resource("/image/btn_add_files.png"), true);
    m_btnLoadDvd->setButtonImage(resource("/image/btn_dvd.png"), true);
    m_btnLoadMenu->setButtonImage(resource("/image/btn_loadmenu.png"), true);
    m_btnConverted->setButtonImage(resource("/image/btn_converted.png"), true);
    m_btnConverted->setTagRect(QRect(18, 2, 14, 14));
    m_btnConverted->setTagBgAlternateColor(QColor(255, 0, 0), QColor(255, 0, 0));
    m_btnConverted->setTagPixelSize(10);
    m_btnOpen->setButtonImage(resource("/image/btn_open.png"), true);

    m_btnFromt->setButtonImage(resource("/image/Common_bg/btn_common2.png"), true);
    m_btnFromt->resize(150, 25);
    m_btnFromt->setIconRect(QRect(3, 3, 0, 0));
    m_btnFromt->setTextRect(QRect(25, 0, 0, 0));
    m_btnFromt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_btnOutPath->setButtonImage(resource("/image/Common_bg/btn_common2.png"), true);
    m_btnOutPath->setBtnIcon(resource("/image/Common_bg/ico_folder.png"));
    m_btnOutPath->setIconRect(QRect(5, 6, 0, 0));
    m_btnOutPath->setTextRect(QRect(30, 0, 0, 0));
    m_btnOutPath->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnOutPath->resize(180, 25);

    m_btnConvert->setButtonImage(resource("/image/btn_convert.png"), true);
    m_btnCancel->setButtonImage(resource("/image/btn_stop.png"), true);
    m_btnMerge->setCheckImage(resource("/image/Common_bg/btn_check_on1.png"),
                              resource("/image/Common_bg/btn_check_off1.png"), QString(), false);
    for (QBQBaseButton* b : {m_btnFromt, m_btnOutPath, m_btnConvert, m_btnCancel})
        b->setTextColor(kText, kText, kText, kDisabledText);
    // The list type is spelled out because buttons and labels have different pointer types, from
    // which a bare braced list could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnFromt, m_labFormat, m_btnOutPath, m_labOutput})
        QInitCtrlStyle::InitPalette(w, QPalette::WindowText, kText);
    QInitCtrlStyle::InitPalette(m_btnMerge, QPalette::WindowText, kText);

    QInitCtrlStyle::InitFont(m_btnFromt, 13);
    QInitCtrlStyle::InitFont(m_btnMerge, 13);
    QInitCtrlStyle::InitFont(m_btnOutPath, 13);
    QInitCtrlStyle::InitFont(m_labFormat, 13);
    QInitCtrlStyle::InitFont(m_labOutput, 13);
    QInitCtrlStyle::InitFont(m_btnConvert, 16);
    QInitCtrlStyle::InitFont(m_btnCancel, 16);

    // Convert waits for mainListIsEmpty to report rows. Cancel takes the same place in the bottom
    // bar and shows during a run.
    m_btnConvert->setEnabled(false);
    m_btnCancel->hide();

    connect(m_btnConvert, &QPushButton::clicked, this, &MainWindow::OnConvert);
    connect(m_btnCancel, &QPushButton::clicked, this, &MainWindow::OnStopConvert);
    connect(m_btnOutPath, &QPushButton::clicked, this, &MainWindow::OnSelFolder);
    connect(m_btnOpen, &QPushButton::clicked, this, &MainWindow::OnOpenConverterPath);
    connect(m_btnFromt, &QPushButton::clicked, this, &MainWindow::OnFormat);
    connect(m_btnMerge, &QAbstractButton::clicked, this, &MainWindow::OnMerge);
}

// Applies the saved choice to the format dialog (steps shared with OnFormat).
static void applySavedFormat(FormatWidget* dialog)
{
    // The lossless flag decides which pair of keys is read. Lossless uses Format_cate_lossless and
    // Format_ID_lossless, falling back to General Video and 3000; otherwise Format_cate and
    // Format_ID are used, with Devices and 1136.
    const bool lossless =
        QVideoSettingXml::GetItemValue("LOSSLESS_ITEM", "Lossless_convert", "N") == QLatin1String("Y");
    if (lossless)
        dialog->setFormatIdLossLess(
            QVideoSettingXml::GetItemValue("FormatSet", "Format_cate_lossless", "General Video"),
            QVideoSettingXml::GetItemValue("FormatSet", "Format_ID_lossless", "3000"), true);
    else
        dialog->setFormatId(QVideoSettingXml::GetItemValue("FormatSet", "Format_cate", "Devices"),
                            QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "1136"), true);
    dialog->setDefaultSet();
}

static void applySavedMode(FormatWidget* dialog)
{
    // Both callers run this after applySavedFormat. The mode is set through the dialog's own click
    // handlers, so it takes the same path as a click by the user.
    if (QVideoSettingXml::GetItemValue("LOSSLESS_ITEM", "Lossless_convert", "N") == QLatin1String("Y"))
        dialog->OnClickLossless();
    else
        dialog->OnClickCustomizeFormat();
    // Not a number reads as 0.
    const int quality = QVideoSettingXml::GetItemValue("VIDEO_QUALITY_ITEM", "quality_value", "0").toInt();
    dialog->setDefaultQuality(QualityItem(quality));
}

void MainWindow::initFormat()
{
    m_formatWidget = FormatWidget::getFormatWidget(this);
    applySavedFormat(m_formatWidget);
    applySavedMode(m_formatWidget);
    m_formatWidget->saveDefaultQuality();
    changeFormatSetting();
    // The baseline for OnFormat, which reports a lossless change when the flag differs from this.
    // It is read after the saved mode has been applied, so the saved state itself does not count
    // as a change.
    m_bLossless = QSettingDlg::m_attributeSetting->bLossless;
}

void MainWindow::OnFormat()
{
    m_formatWidget = FormatWidget::getFormatWidget(this);
    applySavedFormat(m_formatWidget);
    m_formatWidget->OnShowSettingDlg(false);
    applySavedMode(m_formatWidget);

    // The first time it is centred on the window; later it comes back where
    // the user left it, whole on the screen.
    QPoint at = m_formatWidget->pos();
    // A 918 wide window at x 100 with a 700 wide dialog gives 100 + 109 = 209. A dialog larger
    // than the window can end up at or beyond the left or top edge, and then starts at 50 instead.
    // From the second time on, pos() is used as it is.
    if (!m_bFormatPlaced) {
        const QPoint g = mapToGlobal(QPoint(0, 0));
        at = QPoint(g.x() + (width() - m_formatWidget->width()) / 2, g.y() + (height() - m_formatWidget->height()) / 2);
        if (at.x() <= 0)
            at.setX(50);
        if (at.y() <= 0)
            at.setY(50);
        m_bFormatPlaced = true;
    }
    m_formatWidget->placeOnScreen(at);
    m_formatWidget->exec();

    // The result of exec() is not looked at: the button and the list are refreshed however the
    // dialog was closed. emitLosslessChange, in contrast, goes out only when the flag has flipped,
    // and the new value becomes the next baseline.
    changeFormatSetting();
    emit emitFormatChange();
    const bool lossless = QSettingDlg::m_attributeSetting->bLossless;
    if (lossless != m_bLossless) {
        m_bLossless = lossless;
        emit emitLosslessChange();
    }
}

void MainWindow::changeFormatSetting()
{
    const FormatSetting setting = FormatWidget::getFormatSetting();
    m_btnFromt->setText(setting.title);
    const QImage icon(QIAnyUtil::getResourcePath() + "/image/Format/" + QString("icon_%1.png").arg(setting.icon));
    // A missing picture leaves the button without an icon.
    m_btnFromt->setBtnIcon(icon.isNull() ? QImage()
                                         : icon.scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MainWindow::InitMenu()
{
    m_actHome = new QAction(tr("Home"), this);
    m_actHelp = new QAction(tr("Help"), this);
    m_actAbout = new QAction(tr("About"), this);
    m_actPreferences = new QAction(tr("Preferences"), this);
    m_actUpdates = new QAction(tr("Check for Updates"), this);

    // No menu bar: inside the frameless window it would cover the bottom
    // bar, so the menu button's menu carries every entry.
    m_menuSetting = new QBQMenu(this);
    QInitCtrlStyle::InitBqMenu(m_menuSetting);
    QFont font = m_menuSetting->font();
    font.setFamily(QStringLiteral("Tahoma"));
    // 12 points on the Mac screen are 12 pixels; the rest of the window sizes its text in pixels too.
    font.setPixelSize(12);
    m_menuSetting->setFont(font);
    m_menuSetting->addAction(m_actPreferences);
    m_menuSetting->addAction(m_actAbout);
    m_menuSetting->addSeparator();
    m_menuSetting->addAction(m_actHelp);
    m_menuSetting->addAction(m_actHome);
    m_menuSetting->addAction(m_actUpdates);
    m_menuSetting->setAutoFillBackground(true);

    connect(m_actHome, &QAction::triggered, this, &MainWindow::ActOnHome);
    connect(m_actHelp, &QAction::triggered, this, &MainWindow::ActOnHelp);
    connect(m_actAbout, &QAction::triggered, this, &MainWindow::ActOnAbout);
    connect(m_actPreferences, &QAction::triggered, this, &MainWindow::ActOnPreferDlg);
    connect(m_actUpdates, &QAction::triggered, this, &MainWindow::ActOnUpdates);
}

// Tab goes in reading order: rows come and go and move, so the order is
// found again at each press.
bool MainWindow::focusNextPrevChild(bool next)
{
    const bool moved = ReadingOrder::focusNext(this, next);
    // A row's control reached from outside the list (Shift+Tab from the
    // bottom bar) is scrolled into sight.
    if (moved)
        ReadingOrder::reveal(QApplication::focusWidget());
    return moved;
}

void MainWindow::InitKeys()
{
    m_actAddFilesKey = new QAction(this);
    m_actAddFilesKey->setShortcut(QKeySequence::Open);
    m_actAddFilesKey->setShortcutContext(Qt::WindowShortcut);
    // The action is in no menu, so adding it to the window is what makes its shortcut work.
    addAction(m_actAddFilesKey);
    // Goes through the button's click(), which does nothing while the button is disabled. The
    // shortcut is therefore off during a conversion, as bConvertState disables the button.
    connect(m_actAddFilesKey, &QAction::triggered, m_btnAddFile, &QAbstractButton::click);
}

// "Add Files (Ctrl+O)": the text is the binding's own, as this desktop writes it.
static QString withShortcut(const QString& name, const QAction* action)
{
    const QString keys = action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
    // An action that is null or has no binding leaves the plain name, without empty brackets.
    return keys.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, keys);
}

void MainWindow::InitDVDMenu()
{
    m_menuLoad = new QBQMenu(this);
    QInitCtrlStyle::InitBqMenu(m_menuLoad);
    // The parent is the window and not the menu: OnLoadMenu clears the menu at each opening, and
    // QMenu::clear deletes actions that the menu owns.
    m_actLoadDvdFolder = new QAction(tr("Load DVD Folder"), this);
    m_actLoadIsoFiles = new QAction(tr("Load ISO Files"), this);
    connect(m_actLoadDvdFolder, &QAction::triggered, this, &MainWindow::dvdFloder);
    connect(m_actLoadIsoFiles, &QAction::triggered, this, &MainWindow::isoFiles);
}

QString MainWindow::driveActionText(const DriverInfo& info)
{
    // Only a trailing "/" goes: a mount point without one keeps its last letter.
    QString root = info.rootPath;
    // The length check keeps the root itself: "/media/DISC/" becomes "/media/DISC", while "/"
    // stays "/".
    if (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root + QLatin1Char(' ') + info.displayName;
}

void MainWindow::scanDrives()
{
    // One scanner serves the whole life of the window. It is connected once, so a result arrives
    // once, and a request made during a scan is folded into one further scan by DriveScanner.
    if (!m_driveScanner) {
        m_driveScanner = new DriveScanner(this);
        connect(m_driveScanner, &DriveScanner::drivesFound, this, &MainWindow::onDrivesFound);
    }
    m_driveScanner->rescan();
}

void MainWindow::onDrivesFound(const QList<DriverInfo>& drives)
{
    // The old actions must go first, as getDvdActList appends. Both steps run on the window's
    // thread, so no click can come between them.
    deleteActList();
    getDvdActList(m_dvdActList, drives);
}

void MainWindow::getDvdActList(QList<QAction*>& list, const QList<DriverInfo>& drives)
{
    for (const DriverInfo& info : drives) {
        auto* action = new QAction(driveActionText(info), this);
        connect(action, &QAction::triggered, this, &MainWindow::dvdAction);
        // The untouched mount path travels with the action. dvdAction and onLoadDVD read it from
        // here, because the visible text has lost its trailing slash and gained the display name.
        action->setData(info.rootPath);
        list.append(action);
    }
}

void MainWindow::InitLogInfo()
{
    QConverterOperate::setLogFilePath(QIAnyUtil::getAppDataPath() + "/" + "log.txt");
}

void MainWindow::InitAppInfo()
{
    BqCommonInterface::InitInfoToFile((QIAnyUtil::getApplicationDirPath() + "Info.plist").toStdString());
}

void MainWindow::retranslateUi()
{
    // The menu pointer stands for its actions as well, since InitMenu makes them together.
    if (m_menuSetting) {
        m_actHome->setText(tr("Home"));
        m_actHelp->setText(tr("Help"));
        m_actUpdates->setText(tr("Check for Updates"));
        m_actPreferences->setText(tr("Preferences"));
        m_actAbout->setText(tr("About"));
    }
    if (m_menuLoad) {
        m_actLoadDvdFolder->setText(tr("Load DVD Folder"));
        m_actLoadIsoFiles->setText(tr("Load ISO Files"));
    }
    if (m_menuHelp) {
        m_menuHelp->setTitle(tr("Help"));
        if (m_actHome)
            m_actHome->setText(tr("Home"));
        if (m_actHelp)
            m_actHelp->setText(tr("Help"));
        if (m_actUpdates)
            m_actUpdates->setText(tr("Check for Updates"));
    }
    m_btnClose->setToolTip(tr("Close"));
    m_btnMax->setToolTip(tr("Maximization"));
    m_btnRestore->setToolTip(tr("Restore"));
    m_btnMenu->setToolTip(tr("Menu"));
    m_btnMin->setToolTip(tr("Minimize"));
    m_btnAddFile->setToolTip(withShortcut(tr("Add Files"), m_actAddFilesKey));
    m_btnConverted->setToolTip(tr("Converted"));
    m_btnLoadDvd->setToolTip(tr("Load DVD"));
    m_btnConvert->setText(tr("Convert"));
    m_btnCancel->setText(tr("Cancel"));
    m_labFormat->setText(tr("Format:"));
    // The label's width follows the language, and the controls to its right are placed from its
    // edge. Sizes are therefore settled before resetControlLocation runs at the end.
    m_labFormat->adjustSize();
    m_btnOpen->setToolTip(tr("Open"));
    m_labOutput->setText(tr("Output:"));
    m_labOutput->adjustSize();
    // The box keeps its whole text whatever the font's width.
    m_btnMerge->adjustSize();
    m_mainDlg->retranslateUi();
    resetControlLocation();
}

void MainWindow::resetControlLocation()
{
    if (!m_btnClose || !m_mainDlg)
        return;
    // All positions are worked out from the current size and the widths of the controls, so this
    // has to run again whenever a text changes a control's width.
    const int W = width(), H = height();
    m_btnClose->move(16, 13);
    m_btnMin->move(36, 13);
    m_btnMax->move(56, 13);
    m_btnRestore->move(56, 13);
    m_btnMenu->move(91, 13);

    const int c = W / 2;
    // Centres a control in the 50 pixel strip that starts at y 30: one 40 pixels high lands at 35.
    auto topY = [](QWidget* w) { return (50 - w->height()) / 2 + 30; };
    const int wLoad = m_btnLoadDvd->width();
    const int xLoad = c - wLoad / 2;
    m_btnLoadDvd->move(xLoad, topY(m_btnLoadDvd));
    // The menu button overlaps the last column of the Load DVD button by one pixel, so the two
    // join without a gap.
    m_btnLoadMenu->move(xLoad + wLoad - 1, topY(m_btnLoadMenu));
    m_btnAddFile->move(xLoad - 60 - m_btnAddFile->width(), topY(m_btnAddFile));
    m_btnConverted->move(c + wLoad / 2 + 60, (50 - m_btnConverted->height()) / 2 + 26);

    // Centres a control in a 60 pixel band that starts 68 above the bottom: with H 648 and a
    // height of 25 that is 17 + 580 = 597.
    auto bottomY = [H](QWidget* w) { return (60 - w->height()) / 2 + H - 68; };
    auto rightEdge = [](QWidget* w) { return w->x() + w->width() - 1; };
    // The row is built from left to right, each x taken from the control before it, so the order
    // of these moves matters. rightEdge is the last column inside a control: a 50 wide label at 28
    // ends at 77, and the button starts at 83.
    m_labFormat->move(28, bottomY(m_labFormat));
    m_btnFromt->move(rightEdge(m_labFormat) + 6, bottomY(m_btnFromt));
    m_labOutput->move(rightEdge(m_btnFromt) + 30, bottomY(m_labOutput));
    m_editOutPaht->move(rightEdge(m_labOutput) + 6, bottomY(m_editOutPaht));
    m_btnOutPath->move(rightEdge(m_labOutput) + 6, bottomY(m_btnOutPath));
    m_btnOpen->move(rightEdge(m_btnOutPath) + 6, bottomY(m_btnOpen));
    // The right-hand part is built the other way, from the window's edge inwards: Convert first,
    // then Cancel on the same x, then the merge box to its left.
    m_btnConvert->move(W - 28 - m_btnConvert->width(), bottomY(m_btnConvert));
    m_btnCancel->move(m_btnConvert->x(), bottomY(m_btnCancel));
    m_btnMerge->move(m_btnConvert->x() - 3 - m_btnMerge->width(), bottomY(m_btnMerge));
    // Above the merge box: the bar's row has no room left at the smallest width.
    if (m_labFailed)
        m_labFailed->move(rightEdge(m_btnMerge) - m_labFailed->width() + 1,
                          m_btnMerge->y() - m_labFailed->height() - 2);

    // The list fills the space between the two strips: from 80 down to H - 68, where the bottom
    // band begins. With H 648 it is 500 high.
    m_mainDlg->setGeometry(8, 80, W - 16, H - 148);
}

void MainWindow::mainListIsEmpty(bool hasRows)
{
    // The flag means that there are rows, the reverse of what the method's name suggests.
    m_btnConvert->setEnabled(hasRows);
}

void MainWindow::isStartConverter(bool converting)
{
    bConvertState(converting);
}

void MainWindow::bConvertState(bool converting)
{
    // A new run takes away the failure note of the last one; the end of a run leaves the label
    // alone.
    if (converting && m_labFailed)
        m_labFailed->hide();
    // Convert and Cancel swap places. The controls that add files or change the format, folder or
    // merge choice are off during a run, and so is the menu button, which leads to Preferences.
    m_btnConvert->setVisible(!converting);
    m_btnCancel->setVisible(converting);
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnAddFile, m_btnLoadDvd, m_btnLoadMenu, m_btnFromt,
                                                      m_editOutPaht, m_btnOutPath, m_btnMerge, m_btnMenu})
        w->setEnabled(!converting);
}

void MainWindow::OnMaxSize()
{
    // The base class changes the size first; the buttons then follow the state that isMaxSize()
    // reports.
    OnBtnMax();
    m_btnMax->setVisible(!isMaxSize());
    m_btnRestore->setVisible(isMaxSize());
}

void MainWindow::OnRestoreSize()
{
    // Relies on OnBtnMax switching in both directions; OnMaxSize then shows the button that fits.
    OnMaxSize();
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->localPos().toPoint();
    // Both corners belong to the rectangle, so it covers rows 0 to 21. A double click at y 22 or
    // below is dropped and does not reach the base classes.
    if (!QRect(QPoint(0, 0), QPoint(width() - 1, 21)).contains(at))
        return;
    QWidget::mouseDoubleClickEvent(event);
    QBaseDrawWidget::mouseDoubleClickEvent(event);
}

void MainWindow::OnMenu()
{
    // popup returns at once; the chosen entry arrives later through its action's triggered signal.
    if (m_menuSetting)
        m_menuSetting->popup(QCursor::pos() - QPoint(50, 0));
}

void MainWindow::OnClose()
{
    // With the reminder on, the dialog's answer is carried out and also stored as the close
    // choice. With it off, the stored choice is followed without asking. That choice is the same
    // setting the General page of the preferences edits.
    if (QVideoSettingXml::GetItemValue("REMIND_ITEM", "isShowRemind", "Y") == QLatin1String("Y")) {
        QShowCloseDlg dialog(this);
        dialog.setConverting(m_mainDlg->isConverting());
        CenterDlg(dialog);
        // A dismissed dialog leaves the window open and the settings as they were, even if the box
        // for not asking again was ticked.
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (dialog.isNoShowThisDlg())
            QVideoSettingXml::SetItemValue("REMIND_ITEM", "isShowRemind", "N");
        if (dialog.isCloseDlg()) {
            QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y");
            // As the dialog said: the run stops, and its partial outputs go.
            if (m_mainDlg->isConverting())
                OnStopConvert();
            QDialogColseAnimation::ColseTransparentAnimation(*this);
        } else {
            QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", "N");
            minimizeToTray();
        }
        return;
    }
    if (QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y") == QLatin1String("Y"))
        QDialogColseAnimation::ColseTransparentAnimation(*this);
    else
        minimizeToTray();
}

void MainWindow::minimizeToTray()
{
    // Hidden with no tray icon to bring it back, the window would be lost.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        // The tray icon is made the first time it is needed and reused afterwards, so its menu and
        // connections are set up once.
        if (!m_trayIcon)
            InitSystemTray();
        m_trayIcon->show();
        hide();
        return;
    }
    showMinimized();
}

// The one place that changes the output path. It keeps the hidden edit, the converter, the
// settings and the button in step, so a change made elsewhere would leave them apart.
void MainWindow::SetOutPath(QString path)
{
    // Callers add a slash to the chosen folder, which gives "//" when the root is picked; this
    // turns it back into "/".
    path.replace(QLatin1String("//"), QLatin1String("/"));
    m_editOutPaht->setText(path);
    QConverterOperate::setConverterPath(path);
    QVideoSettingXml::SetItemValue("OutPut_path", "path_value", path);
    // The trailing slash does not hide the name: "/home/a/Converted/" gives "Converted". The root
    // has no name, so the start of the path is shown instead.
    QString name = QDir(path).dirName();
    if (name.isEmpty())
        name = path.left(2);
    m_btnOutPath->setToolTip(path);
    m_btnOutPath->setText(name);
}

void MainWindow::OnConvert()
{
    // The controls switch before the list starts. If the list reports an end during the call, that
    // report comes later and has the last word.
    bConvertState(true);
    m_mainDlg->OnConvert();
}

void MainWindow::OnMerge()
{
    m_mainDlg->setIsMeger(m_btnMerge->isChecked());
}

void MainWindow::OnStopConvert()
{
    // The buttons are left alone here; they switch back when the list reports through
    // emitIsStartConverter that the run is over.
    m_mainDlg->OnStopConvert();
}

void MainWindow::onAddFile()
{
    m_mainDlg->addImportFile();
}

// A folder we cannot write to is refused here, not found out by every
// item of the next run.
void MainWindow::OnSelFolder()
{
    // The dialog opens at the current output folder, and a cancelled one returns an empty string.
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Save to"), m_editOutPaht->text(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    if (!BqVideoConvertItem::canWriteFolder(folder)) {
        QBQMessageBox::ShowMessage(this,
                                   tr("The folder \"%1\" cannot be written to. Please choose another folder.")
                                       .arg(QDir::toNativeSeparators(folder)),
                                   QString(), QBQMessageBox::WarningIcon, QBQMessageBox::OkButton);
        return;
    }
    SetOutPath(folder + "/");
}

void MainWindow::showRunFailures(int count)
{
    // A count of zero or less clears the note. One failure has a text of its own, so translations
    // can word singular and plural separately.
    if (count <= 0) {
        m_labFailed->hide();
        return;
    }
    m_labFailed->setText(count == 1 ? tr("1 item failed") : tr("%1 items failed").arg(count));
    m_labFailed->setToolTip(tr("Point at a failed row for the reason."));
    // The label is aligned by its right edge, so it needs its new width before it is placed.
    // Showing it last avoids a jump from the old position.
    m_labFailed->adjustSize();
    resetControlLocation();
    m_labFailed->show();
}

void MainWindow::OnOpenConverterPath()
{
    const QString path = m_editOutPaht->text();
    // Looked up at the moment of the click, as the folder may have been removed or unmounted since
    // it was chosen.
    if (QDir(path).exists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString(path).replace('\\', '/')));
    else
        QBQMessageBox::ShowMessage(this, tr("Invalid path"), QString(), QBQMessageBox::NoIcon, QBQMessageBox::OkButton);
}

void MainWindow::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Trigger is a plain click. Other reasons, such as the click that opens the context menu, do
    // not bring the window back.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) {
        showNormal();
        activateWindow();
    }
}

void MainWindow::ActOnPreferDlg()
{
    QPreferencesDlg dialog(this);
    // exec() blocks until the dialog closes, so the signals it sends meanwhile need their
    // connections first. They end with the dialog, which lives on the stack.
    connect(&dialog, &QPreferencesDlg::emitAutoUpdate, this, &MainWindow::setAutoUpdate);
    connect(&dialog, &QPreferencesDlg::emitLangugeChangeSet, this, &MainWindow::LangugeChangeSet);
    CenterDlg(dialog);
    dialog.exec();
    // A folder chosen on the Convert page reaches the bottom bar and the settings.
    SetOutPath(QConverterOperate::getConverterPath());
}

void MainWindow::setAutoUpdate(bool on)
{
    BqCommonInterface::setAutoCheckUpdate(on);
}

void MainWindow::LangugeChangeSet(bool)
{
    if (m_translator)
        QCoreApplication::installTranslator(m_translator);
}

void MainWindow::ActOnHome()
{
    // No check for an empty address is needed, as AppWebAddress::open shows a message for it.
    AppWebAddress::open(this, AppWebAddress::homeUrl());
}

void MainWindow::ActOnHelp()
{
    AppWebAddress::open(this, AppWebAddress::helpUrl());
}

void MainWindow::ActOnUpdates()
{
    QString answer;
    BqCommonInterface::checkForUpdate(&answer);
    // An empty answer shows nothing.
    if (!answer.isEmpty())
        QBQMessageBox::ShowMessage(this, answer, QString(), QBQMessageBox::NoIcon, QBQMessageBox::OkButton);
}

void MainWindow::ActShowLog()
{
    QUiCommonInterface::revealInFileManager(this, QConverterOperate::getLogFilePath());
}

void MainWindow::ActOnAbout()
{
    QAboutDlg dialog(this);
    CenterDlg(dialog);
    dialog.exec();
}

void MainWindow::onLoadDVD()
{
    // Takes the first drive in the scanner's order; the others are reached through OnLoadMenu.
    // With no readable disc, or while the first scan is still running, the folder dialog opens
    // instead.
    if (!m_dvdActList.isEmpty())
        m_mainDlg->addImportFile(QStringList{m_dvdActList.first()->data().toString()});
    else
        dvdFloder();
}

void MainWindow::OnLoadMenu()
{
    // Scans replace the drive actions, so the menu is filled anew at each opening. The separator
    // is added just when there are drives above it.
    m_menuLoad->clear();
    if (!m_dvdActList.isEmpty()) {
        m_menuLoad->addActions(m_dvdActList);
        m_menuLoad->addSeparator();
    }
    m_menuLoad->addAction(m_actLoadDvdFolder);
    m_menuLoad->addAction(m_actLoadIsoFiles);
    // The menu opens below the Load DVD button, though the click came from the smaller button
    // beside it, so it lines up with the left edge of the pair.
    m_menuLoad->popup(m_btnLoadDvd->mapToGlobal(QPoint(0, m_btnLoadDvd->height())));
}

void MainWindow::onConverted()
{
    m_btnConverted->resetCount();
    // State 2 draws the button pressed for as long as the dialog is open.
    m_btnConverted->setBtnState(2);
    {
        QConvertedDlg dialog(this);
        CenterDlg(dialog);
        dialog.exec();
    }
    // The state alone repaints nothing: the button would stay drawn pressed.
    m_btnConverted->setBtnState(0);
    m_btnConverted->update();
}

void MainWindow::dvdFloder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, QString(), QDir::homePath(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // The check needs somewhere to put its findings, but only its yes or no is used here.
    DVDCheckedInfo info;
    if (QInfoHelpClass::IsDVDCheckedFile(folder, &info))
        m_mainDlg->addImportFile(QStringList{folder});
    else
        QBQMessageBox::ShowMessage(this, tr("Invalid DVD folder."), QString(), QBQMessageBox::WarningIcon,
                                   QBQMessageBox::OkButton);
}

void MainWindow::isoFiles()
{
    // A cancelled dialog hands an empty list, which the import ignores.
    const QStringList files =
        QFileDialog::getOpenFileNames(this, QString(), QDir::homePath(), tr("ISO(*.iso);;All files(*.*)"));
    m_mainDlg->addImportFile(files);
}

void MainWindow::dvdAction()
{
    // sender() is the drive action that was triggered. Called in any other way it gives null, and
    // nothing is imported.
    auto* action = qobject_cast<QAction*>(sender());
    if (action)
        m_mainDlg->addImportFile(QStringList{action->data().toString()});
}

void MainWindow::VolumeChanged()
{
    // The old actions stay until the new list is in.
    scanDrives();
}

void MainWindow::InitSystemTray()
{
    m_trayIcon = new QSystemTrayIcon(QIcon(resource("/image/Common_bg/main_logo.png")), this);
    m_actTrayHide = new QAction(tr("Hidden (&H)"), this);
    m_actTrayShow = new QAction(tr("Show Window (&S)"), this);
    m_actTrayQuit = new QAction(tr("Quit (&Q)"), this);
    m_menuTray = new QBQMenu(this);
    QInitCtrlStyle::InitBqMenu(m_menuTray);
    m_menuTray->addAction(m_actTrayHide);
    m_menuTray->addAction(m_actTrayShow);
    m_menuTray->addSeparator();
    m_menuTray->addAction(m_actTrayQuit);
    // The tray icon does not take ownership of its menu; the window, as parent, frees both.
    m_trayIcon->setContextMenu(m_menuTray);
    connect(m_actTrayHide, &QAction::triggered, this, &QWidget::hide);
    connect(m_actTrayShow, &QAction::triggered, this, &QWidget::show);
    // Ends the event loop directly, without going through OnClose and its reminder.
    connect(m_actTrayQuit, &QAction::triggered, qApp, &QCoreApplication::quit);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::iconActivated);
}

// The updater's identity; nothing takes it on this platform.
void MainWindow::InitUpdater()
{
    const QStringList identity{QStringLiteral("Veltrano"), QStringLiteral("Veltrano Video Converter"),
                               QStringLiteral("3.0.0")};
    Q_UNUSED(identity);
}

void MainWindow::InitDirverData()
{
    // init makes the same connection. The unique flag keeps a second one from being added, which
    // would ask for two scans at each volume change.
    connect(QBaseEvent::getInstance(), &QSignalsObject::emitVolumeChanged, this, &MainWindow::VolumeChanged,
            Qt::UniqueConnection);
    scanDrives();
}

void MainWindow::resizeShow()
{
    // Takes the button pair from the actual state, which suits size changes that did not go
    // through OnMaxSize.
    m_btnMax->setVisible(!isMaxSize());
    m_btnRestore->setVisible(isMaxSize());
}

void MainWindow::deleteActList()
{
    // A deleted QAction removes itself from the menus that show it, so m_menuLoad keeps no dead
    // entries. The list has to be cleared as well, because qDeleteAll leaves the old pointers in
    // it.
    qDeleteAll(m_dvdActList);
    m_dvdActList.clear();
}

void MainWindow::InitLanguge()
{
}

bool MainWindow::setLanguge(QString)
{
    return true;
}
