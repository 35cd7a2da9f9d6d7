/*
 * Runs the video editing window: a preview player, a row of tabs and a page of controls for the
 * chosen tab, all working on one settings model. The first show starts a short timer, after which
 * a worker thread reads the media while a wait dialog is up. The worker has the GUI thread open
 * the player, then threadComplete loads the model and shows the first tab. Results are taken out
 * with getEditConfig, or with getApplyConfig for the groups of settings the user chose to apply to
 * all.
 */
#include "editor/QVideoEditingDlg.h"

#include "common/QIAnyUtil.h"
#include "core/BQInfoClass.h"
#include "core/BQInfoManager.h"
#include "editor/QCaptureSettingDlg.h"
#include "editor/QMediaForm.h"
#include "editor/QMessageOpacityForm.h"
#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVedioEditSettingXml.h"
#include "editor/QVideoEditTag.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/QWaitForDlg.h"
#include "editor/VECommonClass.h"
#include "editor/pages/QAdjustOperationForm.h"
#include "editor/pages/QAudioOperationForm.h"
#include "editor/pages/QAudioTagForm.h"
#include "editor/pages/QEffectOperationForm.h"
#include "editor/pages/QWatermarkOperationForm.h"
#include "editor/pages/QWatermartTextSettingDlg.h"
#include "editor/pages/QPlayerOperationForm.h"
#include "editor/pages/QSubtitleOperationForm.h"
#include "editor/pages/QSubtitleSettingDlg.h"
#include "editor/pages/QTrimOperationForm.h"
#include "player/BQPlayerManager.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/QProgressIndicator.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopWidget>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

// The positions are starting values only, since layoutControls moves all of these buttons, and the
// constructor later gives the window its fixed size.
void Ui::QVideoEditingDlg::setupUi(QDialog* dlg)
{
    dlg->setObjectName(QStringLiteral("QVideoEditingDlg"));
    dlg->resize(803, 586);
    dlg->setWindowTitle(QStringLiteral("Dialog"));
    const auto make = [dlg](QBQBaseButton*& b, const char* name, QRect g) {
        b = new QBQBaseButton(dlg);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(g);
    };
    make(m_btnMin, "m_btnMin", QRect(690, 30, 31, 23));
    make(m_btnClose, "m_btnClose", QRect(726, 30, 31, 23));
    make(m_btnCancel, "m_btnCancel", QRect(680, 490, 75, 23));
    make(m_btnOK, "m_btnOK", QRect(590, 490, 75, 23));
    make(m_btnMax, "m_btnMax", QRect(660, 30, 31, 23));
    make(m_btnNextFile, "m_btnNextFile", QRect(140, 510, 75, 23));
    make(m_btnPreviousFile, "m_btnPreviousFile", QRect(40, 510, 75, 23));
}

QVideoEditingDlg::QVideoEditingDlg(QWidget* parent)
    : QBQDialog(parent)
{
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setBackgroundImage(QIAnyUtil::getResourcePath() + QStringLiteral("/VEditSource/background.png"), true);
    m_applyConfig.reset();
    m_editConfig.reset();
    // The order matters: initControls creates the player, the model and the pages that are wired
    // to each other, and layoutControls at the end uses the indicator, the trim page and the
    // player bar without null checks.
    initData();
    initControls();
    initMenu();
    ininScreenshotsInfo();
    initEditTag();

    setStretchPolicy(stretchNone);
    setFixedSize(826, 546);
    // The Tag tab stays hidden until setOutputExtension is given a format that carries tags.
    m_editTag->setHiddenTag(6);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(214, 214, 214));
    setPalette(pal);
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    setFont(f);
    const rectSize corner{70, 70};
    setGridViewInfo(corner, corner, corner, corner);
    setWindowTitle(tr("Video Edit"));
    // Queued connections copy their arguments by registered type, so the types must be known
    // before such a signal is emitted.
    qRegisterMetaType<VECropSettings>("VECropSettings");
    qRegisterMetaType<VEWatermarkSettings>("VEWatermarkSettings");
    // Qt holds back the resize event of a hidden window until it is shown, so the controls are
    // placed once here.
    layoutControls();
}

QVideoEditingDlg::~QVideoEditingDlg()
{
    // The worker may be waiting in its blocking hand-over to this thread:
    // serve that call (startPlayerCon sees the window closing), then join.
    m_bClosing = true;
    // The done flag ends the loop once the worker is past its blocking call, even if the thread
    // itself has not quite ended.
    while (IsRunning() && !m_bWorkerDone) {
        // Limited to queued calls for this object, so no input, paint or timer handler runs while
        // the window is being taken down.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        QThread::msleep(10);
    }
    Stop();
    // The player goes before the panel it draws into.
    delete m_editTag;
    // The worker reads the media through m_info, so it is deleted only after the thread has been
    // stopped.
    delete m_info;
    delete m_player;
    m_player = nullptr;
    // m_mediaForm is null after hideMediaForm, and m_tagForm is null when its tab was not opened;
    // delete accepts both.
    delete m_mediaForm;
    delete m_trimForm;
    delete m_playerForm;
    delete m_tagForm;
    delete m_editSettings;
}

void QVideoEditingDlg::initData()
{
    m_loadTimer = new QTimer(this);
    m_loadTimer->setSingleShot(true);
    connect(m_loadTimer, &QTimer::timeout, this, &QVideoEditingDlg::loadingTimer);
    // The signal is emitted on the worker thread, so the automatic connection queues
    // threadComplete to the GUI thread, where it may touch widgets.
    connect(this, &QVideoEditingDlg::emitThreadComplete, this, &QVideoEditingDlg::threadComplete, Qt::AutoConnection);
    // The worker sleeps in its emit until startPlayerCon has returned on the GUI thread, so what
    // follows in OnExecute finds the player opened or its error recorded. Emitting this signal
    // from the GUI thread would deadlock, because that thread would be waiting for itself.
    connect(this, &QVideoEditingDlg::emitPlayer, this, &QVideoEditingDlg::startPlayerCon, Qt::BlockingQueuedConnection);
}

void QVideoEditingDlg::initControls()
{
    // Neither object gets a parent, so the dialog has to delete both itself.
    m_player = new BQPlayerManager(nullptr);
    m_info = new BQInfoManager(nullptr);
    m_info->createrPlayer();
    m_editSettings = new QVideoEditingSettings(this);
    // Must be done before threadComplete fills the model, because the settings reach the player
    // through it.
    m_editSettings->setPlayerManager(m_player);

    const QString res = QIAnyUtil::getResourcePath();
    m_btnClose->setButtonImage(res + QStringLiteral("/VEditSource/btn_close.png"), true);
    m_btnMin->setButtonImage(res + QStringLiteral("/VEditSource/btn_min.png"), true);
    m_btnMax->setButtonImage(res + QStringLiteral("/VEditSource/btn_max.png"), true);
    m_btnMin->setEnabled(false);
    m_btnMax->setEnabled(false);
    connect(m_btnClose, &QAbstractButton::clicked, this, &QWidget::close);
    connect(m_btnMin, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    QVEInitCtrlStyle::SetBQButton(m_btnOK, 70, 28);
    QVEInitCtrlStyle::SetBQButton(m_btnCancel, 70, 28);
    m_btnOK->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
    connect(m_btnOK, &QAbstractButton::clicked, this, &QVideoEditingDlg::onOK);
    connect(m_btnCancel, &QAbstractButton::clicked, this, &QWidget::close);
    m_btnPreviousFile->setButtonImage(res + QStringLiteral("/VEditSource/btn_previous.png"), true);
    m_btnNextFile->setButtonImage(res + QStringLiteral("/VEditSource/btn_next.png"), true);
    m_btnPreviousFile->hide();
    m_btnNextFile->hide();
    // The clicks are passed on as signals; changing to another file is left to whoever owns the
    // window.
    connect(m_btnPreviousFile, &QAbstractButton::clicked, this, &QVideoEditingDlg::emitPreviousFile);
    connect(m_btnNextFile, &QAbstractButton::clicked, this, &QVideoEditingDlg::emitNextFile);

    // The player bar.
    m_playerForm = new QPlayerOperationForm(this);
    // The bar and the trim page are both wired to the player for good, so the hidden one keeps up
    // with the position and play state and is right when its tab is chosen.
    connect(m_player, &BQPlayerManager::emitPlayFinish, m_playerForm, &QPlayerOperationForm::playFinish);
    connect(m_player, &BQPlayerManager::emitPlayProgress, m_playerForm, &QPlayerOperationForm::setPlayProcess);
    connect(m_player, &BQPlayerManager::emitPlayTime, m_playerForm, &QPlayerOperationForm::setTime);
    connect(m_player, &BQPlayerManager::emitPlayState, m_playerForm, &QPlayerOperationForm::showPlayOrPause);
    connect(m_player, &BQPlayerManager::emitIsHaveVideo, this, &QVideoEditingDlg::isHaveVideo);
    connect(m_playerForm, &QPlayerOperationForm::emitPlay, m_player, &BQPlayerManager::onPlay);
    connect(m_playerForm, &QPlayerOperationForm::emitPause, m_player, &BQPlayerManager::onPause);
    connect(m_playerForm, &QPlayerOperationForm::emitStop, m_player, &BQPlayerManager::onStop);
    connect(m_playerForm, &QPlayerOperationForm::emitProgressValue, m_player, &BQPlayerManager::progressValueChange);
    // Press and release bracket the value changes of a drag, so the player is told when a run of
    // seeks begins and ends.
    connect(m_playerForm, &QPlayerOperationForm::emitSliderPress, m_player, &BQPlayerManager::beginAsyncSeek);
    connect(m_playerForm, &QPlayerOperationForm::emitSliderRelease, m_player, &BQPlayerManager::endAsyncSeek);
    connect(m_playerForm, &QPlayerOperationForm::emitSnapshot, this, &QVideoEditingDlg::onSnapshot);
    connect(m_playerForm, &QPlayerOperationForm::emitSnapshotMenu, this, &QVideoEditingDlg::onSnapshotMenu);

    m_mediaForm = new QMediaForm(m_player, this);

    // The trim page.
    m_trimForm = new QTrimOperationForm(this);
    QTrimOperationForm* t = m_trimForm;
    connect(m_player, &BQPlayerManager::emitPlayFinish, t, &QTrimOperationForm::playFinish);
    connect(m_player, &BQPlayerManager::emitPlayProgress, t, &QTrimOperationForm::setPlayProcess);
    // The trim page takes its time from emitPlayTime2, while the player bar listens to
    // emitPlayTime.
    connect(m_player, &BQPlayerManager::emitPlayTime2, t, &QTrimOperationForm::setTime);
    connect(m_player, &BQPlayerManager::emitPlayState, t, &QTrimOperationForm::showPlayOrPause);
    connect(m_player, &BQPlayerManager::emitTrimPlayState, t, &QTrimOperationForm::showTrimPlayOrPause);
    connect(m_player, &BQPlayerManager::emitStartEndProgressValue, t, &QTrimOperationForm::setStartEndProgressValue);
    connect(m_player, &BQPlayerManager::emitTrimTimeChange, t, &QTrimOperationForm::trimTimeChange);
    // Plain and trim playback have separate play and pause signals; stop is common to both.
    connect(t, &QTrimOperationForm::emitTrimPlay, m_player, &BQPlayerManager::onTrimPlay);
    connect(t, &QTrimOperationForm::emitPause, m_player, &BQPlayerManager::onPause);
    connect(t, &QTrimOperationForm::emitTrimPause, m_player, &BQPlayerManager::onTrimPause);
    connect(t, &QTrimOperationForm::emitStop, m_player, &BQPlayerManager::onStop);
    connect(t, &QTrimOperationForm::emitPlay, m_player, &BQPlayerManager::onPlay);
    connect(t, &QTrimOperationForm::emitSliderSendPlayProToPlay, m_player, &BQPlayerManager::progressValueChange);
    connect(t, &QTrimOperationForm::emitSliderMousePress, m_player, &BQPlayerManager::beginAsyncSeek);
    connect(t, &QTrimOperationForm::emitSliderMouseRelease, m_player, &BQPlayerManager::endAsyncSeek);
    connect(t, &QTrimOperationForm::emitPreviousStep, m_player, &BQPlayerManager::onPreviousStep);
    connect(t, &QTrimOperationForm::emitNextStep, m_player, &BQPlayerManager::onNextStep);
    connect(t, &QTrimOperationForm::emitTrim, m_player, &BQPlayerManager::onTrim);
    connect(t, &QTrimOperationForm::emitTrimChapter, m_player, &BQPlayerManager::onTrimChapter);
    connect(t, &QTrimOperationForm::emitReset, m_player, &BQPlayerManager::onReset);
    connect(t, &QTrimOperationForm::emitSnapshot, this, &QVideoEditingDlg::onSnapshot);
    connect(t, &QTrimOperationForm::emitSnapshotMenu, this, &QVideoEditingDlg::onSnapshotMenu);

    m_indicator = new QProgressIndicator(this);
    m_indicator->setIndicatorPolicy(QProgressIndicator::IndicatorDots);
    m_indicator->resize(80, 80);
    m_indicator->setColor(QColor(157, 157, 204));
    m_indicator->hide();
    m_indicator->stopAnimation();

    // Both stay hidden until selectedTag shows one of them: the trim page on tab 0, the bar on
    // tabs 1 to 5.
    m_trimForm->hide();
    m_playerForm->hide();
    m_trimForm->setEditSettings(m_editSettings);
}

// The other pages are built when their tab is first chosen: most opens use
// one or two of them, and building all of them was much of the wait for the
// window. Each reads the model at its first show, so it still shows the
// item's values; a page never built has nothing of the user's to save.
namespace {

// Builds a page once, on its first use: wired first, then given the model.
// Gives the page just built, or null when it was there already.
template <typename Page, typename Slot, typename Wire>
QWidget* buildOnce(Slot*& slot, QWidget* parent, QVideoEditingSettings* settings, Wire wire)
{
    // Null tells hostPage that there is nothing to place, so an existing page keeps its state and
    // position.
    if (slot)
        return nullptr;
    auto* page = new Page(parent);
    wire(page);
    page->setEditSettings(settings);
    // Set last, so code that tests the member for null skips the page until it is wired and has
    // its model.
    slot = page;
    return page;
}

} // namespace

// Tab 0 falls to the default and gives null, because the trim page is built in initControls. The
// case numbers must follow the order of the names in initEditTag.
QWidget* QVideoEditingDlg::page(int index)
{
    QWidget* built = nullptr;
    switch (index) {
    case 1:
        built = buildOnce<QAdjustOperationForm>(m_adjustForm, this, m_editSettings, [this](QAdjustOperationForm* p) {
            connect(p, &QAdjustOperationForm::emitApplyToAll, this, &QVideoEditingDlg::onApplyToAll);
        });
        return hostPage(built, m_adjustForm);
    case 2:
        built = buildOnce<QEffectOperationForm>(m_effectForm, this, m_editSettings, [this](QEffectOperationForm* p) {
            connect(p, &QEffectOperationForm::emitApplyToAll, this, &QVideoEditingDlg::onApplyToAll);
        });
        return hostPage(built, m_effectForm);
    case 3:
        built = buildOnce<QWatermarkOperationForm>(
            m_watermarkForm, this, m_editSettings, [this](QWatermarkOperationForm* p) {
                connect(p, &QWatermarkOperationForm::emitApplyToAll, this, &QVideoEditingDlg::onApplyToAll);
                connect(p, &QWatermarkOperationForm::emitWatermartTextSetting, this,
                        &QVideoEditingDlg::onWatermartTextSetting);
            });
        return hostPage(built, m_watermarkForm);
    case 4:
        built =
            buildOnce<QSubtitleOperationForm>(m_subtitleForm, this, m_editSettings, [this](QSubtitleOperationForm* p) {
                // Relayed signal to signal, so the window's owner can listen without knowing a
                // page that may not be built yet.
                connect(p, &QSubtitleOperationForm::emitAddSubtitleToCmb, this,
                        &QVideoEditingDlg::emitAddSubtitleToCmb);
                connect(p, &QSubtitleOperationForm::emitApplyToAll, this, &QVideoEditingDlg::onApplyToAll);
                connect(p, &QSubtitleOperationForm::emitSubtitleSetting, this, &QVideoEditingDlg::onSubtitleSetting);
            });
        return hostPage(built, m_subtitleForm);
    case 5:
        built = buildOnce<QAudioOperationForm>(m_audioForm, this, m_editSettings, [this](QAudioOperationForm* p) {
            connect(p, &QAudioOperationForm::emitApplyToAll, this, &QVideoEditingDlg::onApplyToAll);
        });
        return hostPage(built, m_audioForm);
    case 6:
        built = buildOnce<QAudioTagForm>(m_tagForm, this, m_editSettings, [](QAudioTagForm*) {});
        return hostPage(built, m_tagForm);
    default:
        return nullptr;
    }
}

// A page just built goes hidden to its place.
QWidget* QVideoEditingDlg::hostPage(QWidget* built, QWidget* page)
{
    if (!built)
        return page;
    // A child made before its window is shown would appear together with it unless hidden
    // explicitly. selectedTag makes the page visible when its tab is chosen.
    built->hide();
    // Reaches the new page through its member pointer, which buildOnce has set by now.
    layoutControls();
    // A source that failed to open leaves every edit control disabled.
    if (m_bThreadFinished && !m_openError.isEmpty())
        built->setEnabled(false);
    return built;
}

QAdjustOperationForm* QVideoEditingDlg::adjustPage()
{
    // The cast holds because case 1 of page() builds this very type, so renumbering the tabs means
    // changing both places. The call builds the page when it is not there yet.
    return static_cast<QAdjustOperationForm*>(page(1));
}

QEffectOperationForm* QVideoEditingDlg::effectPage()
{
    return static_cast<QEffectOperationForm*>(page(2));
}

QSubtitleOperationForm* QVideoEditingDlg::subtitlePage()
{
    return static_cast<QSubtitleOperationForm*>(page(4));
}

QAudioOperationForm* QVideoEditingDlg::audioPage()
{
    return static_cast<QAudioOperationForm*>(page(5));
}

QAudioTagForm* QVideoEditingDlg::tagPage()
{
    return static_cast<QAudioTagForm*>(page(6));
}

void QVideoEditingDlg::initMenu()
{
    m_actOpenFolder = new QAction(tr("Open Folder"), this);
    m_actSettings = new QAction(tr("Settings"), this);
    // Queued, so the folder is opened after the menu has finished handling the click.
    connect(m_actOpenFolder, &QAction::triggered, this, &QVideoEditingDlg::openImgPath, Qt::QueuedConnection);
    connect(m_actSettings, &QAction::triggered, this, &QVideoEditingDlg::showPathSettingDlg);
    m_menu = new QBQMenu(this);
    m_menu->setFrameWidth(1);
    m_menu->setFrameColor(QColor(36, 35, 44));
    m_menu->setAreaColor(QColor(73, 72, 87));
    m_menu->setItemColor(QColor(73, 72, 87));
    m_menu->setItemTextColor(QColor(214, 214, 214));
    m_menu->setItemSelectColor(QColor(86, 85, 115));
    m_menu->setItemTextEabledColor(QColor(105, 104, 119));
    m_menu->setItemEabledColor(QColor(73, 72, 87));
    m_menu->setSeparatorColor(QColor(36, 35, 44));
    QFont f = m_menu->font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    m_menu->setFont(f);
    m_menu->addAction(m_actOpenFolder);
    m_menu->addAction(m_actSettings);
}

// Runs at start and again when the settings dialog is accepted, so the folder and suffix used by
// onSnapshot follow the stored values.
void QVideoEditingDlg::ininScreenshotsInfo()
{
    m_imgSuffix = QVedioEditSettingXml::getCaptureImgSuffix();
    m_imgFolder = QVedioEditSettingXml::getCaptrueImaSavePath();
    // onSnapshot joins folder and file name with "/", so a stored C:\Shots becomes C:/Shots here.
    m_imgFolder.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void QVideoEditingDlg::initEditTag()
{
    m_editTag = new QVideoEditTag(this);
    m_editTag->setGeometry(0, 22, width(), 25);
    // The order of these names fixes the tab numbers used in the rest of the code: 0 is Trim, 5 is
    // Audio and 6 is Tag.
    m_editTag->createTag(
        {tr("Trim"), tr("Adjust"), tr("Effect"), tr("Watermark"), tr("Subtitle"), tr("Audio"), tr("Tag")});
    m_editTag->setBackgroundColor(QColor(67, 66, 80));
    m_editTag->show();
    // Selected before the signal is connected, so only the button changes. The matching page is
    // shown by threadComplete once the media is known.
    m_editTag->setSelectedTag(0);
    connect(m_editTag, &QVideoEditTag::emitSelectedTag, this, &QVideoEditingDlg::selectedTag);
}

void QVideoEditingDlg::setVideoFile(QString path, uint width, uint height)
{
    // Only stored here; the worker reads these values, so they must be set before the window is
    // loaded. A width or height of 0 means that the size is taken from the media.
    m_path = path;
    m_width = width;
    m_height = height;
}

void QVideoEditingDlg::setEditConfig(VEEditConfig& config)
{
    // Kept as a copy, which the worker completes with size, tags and chapters and threadComplete
    // puts into the model. A call made after that no longer reaches the model.
    m_editConfig = config;
}

void QVideoEditingDlg::setIsWatermarkAudioStartTime(bool on)
{
    if (m_editSettings)
        m_editSettings->setIsWatermarkAudioStartTime(on);
}

void QVideoEditingDlg::getEditConfig(VEEditConfig& config)
{
    // Taken from the model, which has the user's changes; m_editConfig holds the values as they
    // were loaded.
    m_editSettings->getEditConfig(config);
}

void QVideoEditingDlg::hideMediaForm()
{
    // The panel lets go of the player's surfaces first; the model holds the
    // player guarded and drops it with it.
    if (m_mediaForm) {
        delete m_mediaForm;
        // Both pointers are cleared because the window stays usable: selectedTag,
        // updateMediaFormGeometry and onSnapshot test them before use.
        m_mediaForm = nullptr;
    }
    if (m_player) {
        delete m_player;
        m_player = nullptr;
    }
}

void QVideoEditingDlg::setHiddenTag(int index)
{
    m_editTag->setHiddenTag(index);
}

bool QVideoEditingDlg::carriesTags(const QString& extension)
{
    static const QStringList kinds = {"mp3", "m4a", "flac", "ogg", "wma", "wav", "ape"};
    // The comparison is in lower case, so MP3 matches too, but the extension must come without its
    // dot.
    return kinds.contains(extension.toLower());
}

void QVideoEditingDlg::setOutputExtension(const QString& extension)
{
    if (carriesTags(extension)) {
        m_editTag->setShownTag(6);
        return;
    }
    m_editTag->setHiddenTag(6);
    // A hidden tab must not stay current. Selecting Trim clicks its button, which also swaps the
    // page through selectedTag.
    if (m_currentTag == 6)
        m_editTag->setSelectedTag(0);
}

QString QVideoEditingDlg::getTrimTimeLength()
{
    // The model's length: an end of 0 means to the end, never a wrapped difference.
    const uint64_t ms = uint64_t(double(m_editSettings->getTrimTimeLength()) / 1000.0);
    const auto pad = [](uint64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    // The model's length is divided by 1000 to get milliseconds. A length of 3725000000 gives
    // 3725000 ms, which is 1 hour, 2 minutes and 5 seconds, shown as 01:02:05. Parts of a second
    // are dropped, and two digits are a minimum, so 100 hours take three.
    return QStringLiteral("%1:%2:%3").arg(pad(ms / 3600000), pad(ms % 3600000 / 60000), pad(ms % 60000 / 1000));
}

void QVideoEditingDlg::setPlayer(void* handle, QString path, uint width, uint height)
{
    m_playerHandle = handle;
    m_path = path;
    m_width = width;
    m_height = height;
    // Makes loadingTimer skip creating a player and startPlayerCon hand over this handle instead
    // of opening the path. The path is still needed, because the worker reads the media
    // information from it.
    m_bFedPlayer = true;
}

void QVideoEditingDlg::showEvent(QShowEvent* event)
{
    QBQDialog::showEvent(event);
    // Show events come again after the window was hidden, and the flag keeps the media from being
    // loaded a second time.
    if (!m_bShown) {
        m_bShown = true;
        // The delay returns control to the event loop first, so the window can be painted before
        // loading begins.
        m_loadTimer->start(100);
    }
}

void QVideoEditingDlg::loadingTimer()
{
    m_loadTimer->stop();
    if (m_player && !m_bFedPlayer)
        m_player->createrPlayer(m_bNoPlayerAudio);
    m_waitDlg = new QWaitForDlg(this);
    // Ends any earlier run before the done flag is cleared, so an old worker cannot set it again
    // for the new one.
    Stop();
    m_bWorkerDone = false;
    Start();
    m_indicator->show();
    m_indicator->raise();
    m_indicator->startAnimation();
    // The window may be destroyed while the wait dialog runs.
    const QPointer<QVideoEditingDlg> self(this);
    // exec() runs an event loop of its own, in which startPlayerCon and threadComplete are
    // delivered; the latter closes the dialog and so ends this call. Once threadComplete has run,
    // nothing would be left to close it.
    if (!m_bThreadFinished)
        m_waitDlg->exec();
    // When the window is gone its members are gone too, so nothing below may run.
    if (!self)
        return;
    delete m_waitDlg;
    m_waitDlg = nullptr;
    m_indicator->hide();
    m_indicator->stopAnimation();
}

// Runs on the worker thread and touches no widget. It fills m_editConfig, which startPlayerCon
// reads on the GUI thread while this thread is blocked, and which threadComplete reads after the
// thread has been stopped.
void QVideoEditingDlg::OnExecute()
{
    if (!m_player || m_bClosing) {
        // On both ways out the flag is set before the signal, so the destructor's loop can end.
        // The signal is sent even without a player, or the wait dialog would stay open.
        m_bWorkerDone = true;
        emit emitThreadComplete();
        return;
    }
    // A negative index would turn into a huge number when cast, -1 into 4294967295 with a 32-bit
    // uint, so it is raised to 0 first.
    m_info->setMediaFile(m_path, uint(qMax(0, m_editConfig.programInfo.ProgramIndex)), m_editConfig.discSource != 0);
    m_openError = openFailure(m_path, m_editConfig.discSource != 0, m_info);
    BQInfoClass* info = m_info->getInfoClass();
    // A height given by the caller wins. With m_height 0 and media 1080 lines high the result is
    // 1080, and without media information it is 0.
    m_editConfig.outputHeight = int32_t(m_height ? m_height : (info ? info->GetVideoHeight_Info() : 0));
    m_editConfig.outputWidth = int32_t(m_width ? m_width : (info ? info->GetVideoWidth_Info() : 0));
    emit emitMediaCoverImage(m_info->getThumbnail(120));
    emit emitPlayer();
    m_editConfig.audioTags = m_info->getAudioTagInfo();
    // Chapters that came with the config are kept, while the audio tags are replaced by those of
    // the media.
    if (m_editConfig.chapters.isEmpty())
        m_editConfig.chapters = m_info->getChapterInfo();
    m_bWorkerDone = true;
    emit emitThreadComplete();
}

void QVideoEditingDlg::startPlayerCon()
{
    // The window may have begun to close while the worker was waiting for this call; returning at
    // once lets the worker go on and finish.
    if (m_bClosing || !m_player)
        return;
    bool opened = false;
    if (m_bFedPlayer) {
        m_player->setIsM4VPlayer(true);
        opened =
            m_player->setPlayer(m_playerHandle, uint(m_editConfig.outputWidth), uint(m_editConfig.outputHeight), 3);
    } else {
        opened = m_player->setPlayFile(m_path, m_editConfig, 3);
    }
    // A reason already found by openFailure is more precise, so this general one only fills an
    // empty text.
    if (!opened && m_openError.isEmpty())
        m_openError = tr("The preview player could not open it.");
}

// Why the source cannot be edited, in words for the user; empty when it opened.
QString QVideoEditingDlg::openFailure(const QString& path, bool disc, BQInfoManager* info)
{
    const QFileInfo file(path);
    // The checks go from the file to its content, and the first one that fails gives the reason.
    // The media must already have been set on info, because the last check relies on what was read
    // from it.
    if (!file.exists())
        return tr("The file does not exist.");
    // A folder is accepted only as a disc source.
    if (!file.isReadable() || (file.isDir() && !disc))
        return tr("The file cannot be read.");
    BQInfoClass* media = info ? info->getInfoClass() : nullptr;
    // One kind of stream is enough, so a file with sound alone opens as well. Missing information
    // counts as unreadable.
    if (!media || (!media->HasVideo_Info() && !media->HasAudio_Info()))
        return tr("No video or audio could be read from it: the file is damaged or in a format this program does not "
                  "read.");
    return QString();
}

// The window stays open with every edit control disabled, so the user sees
// which file failed; only Cancel and close remain.
void QVideoEditingDlg::showOpenError()
{
    // Built on the first failure and reused afterwards; only the text, place and stacking are set
    // again.
    if (!m_lblOpenError) {
        m_lblOpenError = new QLabel(this);
        m_lblOpenError->setObjectName(QStringLiteral("m_lblOpenError"));
        m_lblOpenError->setAlignment(Qt::AlignCenter);
        m_lblOpenError->setWordWrap(true);
        QVEInitCtrlStyle::SetLabel(m_lblOpenError, QString(), 13);
        QPalette pal = m_lblOpenError->palette();
        pal.setColor(QPalette::WindowText, QColor(214, 214, 214));
        m_lblOpenError->setPalette(pal);
    }
    m_lblOpenError->setText(QStringLiteral("%1\n%2\n\n%3")
                                .arg(tr("The file cannot be opened:"), QDir::toNativeSeparators(m_path), m_openError));
    // 47 is the lower edge of the tab row, which starts at 22 and is 25 high. The label begins 40
    // below that and, in a window 826 wide, is 746 wide.
    m_lblOpenError->setGeometry(40, 47 + 40, width() - 80, 200);
    m_lblOpenError->show();
    m_lblOpenError->raise();
    // Pages that are not built yet are null and skipped; hostPage disables those that are built
    // later.
    for (QWidget* w : std::initializer_list<QWidget*>{m_editTag, m_trimForm, m_playerForm, m_adjustForm, m_effectForm,
                                                      m_watermarkForm, m_subtitleForm, m_audioForm, m_tagForm, m_btnOK})
        if (w)
            w->setEnabled(false);
}

void QVideoEditingDlg::threadComplete()
{
    if (m_bClosing)
        return;
    // The worker only reads; the model (and through it the player) is set here.
    Stop();
    // The model is filled before the trim page loads from it and before a tab is shown, since the
    // pages take their values from it.
    if (m_editSettings)
        m_editSettings->setEditConfig(m_editConfig);
    m_trimForm->loadingSetting();
    if (m_waitDlg)
        m_waitDlg->close();
    // The player has had its chance to open by now, because the worker emits this signal after its
    // blocking call has returned.
    if (m_player && m_openError.isEmpty())
        m_player->onPlay();
    m_editTag->setSelectedTag(0);
    // The constructor has already selected tab 0, and its disabled button ignores the click made
    // above. The direct call makes sure that the page and the preview are shown.
    selectedTag(0);
    // Comes after the tab is shown, so the label is raised above the preview and the page.
    if (!m_openError.isEmpty())
        showOpenError();
    // From here on Escape is no longer swallowed by keyPressEvent, and hostPage takes over
    // disabling new pages.
    m_bThreadFinished = true;
}

void QVideoEditingDlg::onOK()
{
    // accept() ends the dialog, so both pages are asked to store what they hold before it.
    m_trimForm->onTrim();
    if (m_adjustForm)
        m_adjustForm->saveEditingSettings();
    accept();
}

void QVideoEditingDlg::dlgClose()
{
    m_bChildDlg = false;
}

void QVideoEditingDlg::selectedTag(int index)
{
    // Set first, because building a page lays out the window, and updateMediaFormGeometry reads
    // this number.
    m_currentTag = index;
    if (m_mediaForm) {
        m_mediaForm->show();
        m_mediaForm->setOperationType(index);
    }
    // After the preview knows its operation: placing a new page lays it out.
    page(index);
    QWidget* pages[] = {m_trimForm, m_adjustForm, m_effectForm, m_watermarkForm, m_subtitleForm, m_audioForm};
    // The array position equals the tab number for 0 to 5. With index 6 the loop hides all of
    // them, and the tag page is handled after it.
    for (int i = 0; i < 6; ++i)
        if (pages[i])
            pages[i]->setVisible(i == index);
    if (m_tagForm)
        m_tagForm->setVisible(index == 6);
    // The tag page covers the area of the preview, so preview and player bar both go. On tab 0 the
    // bar is hidden as well, because the trim page has its own playback controls.
    if (index == 6) {
        if (m_mediaForm)
            m_mediaForm->hide();
        m_playerForm->hide();
    } else {
        m_playerForm->setVisible(index != 0);
    }
    // Needed even when no page was built, because moving between Trim and another tab changes the
    // lower edge of the preview.
    updateMediaFormGeometry();
}

void QVideoEditingDlg::isHaveVideo(bool have)
{
    // Without a picture, Adjust, Effect, Watermark and Subtitle have nothing to work on, so tabs 1
    // to 4 are hidden while Trim and Audio remain.
    for (int i = 1; i <= 4; ++i)
        if (!have)
            m_editTag->setHiddenTag(i);
    m_trimForm->setDisableSnapshot(!have);
    m_playerForm->m_btnSnapshot->setDisabled(!have);
    m_playerForm->m_btnSnapshotMenu->setDisabled(!have);
}

void QVideoEditingDlg::updateMediaFormGeometry()
{
    if (!m_mediaForm)
        return;
    // The preview fills the space between the tab row and the controls below it. In a window 546
    // high the trim page starts at 404, which leaves 357; on the other tabs the bar starts at 330,
    // which leaves 283.
    const int bottom = m_currentTag == 0 ? m_trimForm->y() : m_playerForm->y();
    m_mediaForm->setGeometry(0, 47, width(), bottom - 47);
}

void QVideoEditingDlg::layoutControls()
{
    const int W = width();
    const int H = height();
    m_indicator->move((W - m_indicator->width()) / 2, (H - m_indicator->height()) / 2);
    m_btnClose->move(5, 5);
    // Each button is placed from the one before it, so the order of these lines follows the row
    // from left to right.
    m_btnMin->move(m_btnClose->x() + m_btnClose->width() + 8, 5);
    m_btnMax->move(m_btnMin->x() + m_btnMin->width() + 8, 5);
    // Centres a control in the 50 pixel strip at the bottom. With a window height of 546, a button
    // 28 high gets 496 + 11 = 507.
    const auto stripY = [H](QWidget* c) { return H - 50 + (50 - c->height()) / 2; };
    m_btnOK->move(W - 15 - m_btnOK->width(), stripY(m_btnOK));
    // Measured from the OK button, which must therefore be placed first.
    m_btnCancel->move(m_btnOK->x() - 15 - m_btnCancel->width(), stripY(m_btnCancel));
    m_btnPreviousFile->move(15, stripY(m_btnPreviousFile));
    // The minus one lets the two buttons overlap by a pixel, so no gap shows between them.
    m_btnNextFile->move(m_btnPreviousFile->x() + m_btnPreviousFile->width() - 1, stripY(m_btnNextFile));
    if (m_editTag)
        m_editTag->setGeometry(0, 22, W, 25);
    // The 97 is the 47 above the page plus the 50 of the bottom strip.
    if (m_tagForm)
        m_tagForm->setGeometry(0, 47, W, H - 97);
    // This page and the taller ones below end at H - 56, six pixels above the bottom strip.
    m_trimForm->setGeometry(6, H - 56 - 86, W - 12, 86);
    const int pageY = H - 56 - 128;
    QWidget* const pages[] = {m_adjustForm, m_effectForm, m_watermarkForm, m_subtitleForm, m_audioForm};
    for (QWidget* page : pages)
        if (page)
            page->setGeometry(6, pageY, W - 12, 128);
    // The bar is 26 high and sits six pixels above the 128 pixel pages.
    m_playerForm->setGeometry(6, pageY - 6 - 26, W - 12, 26);
    // Last, because it reads the new positions of the trim page and the player bar.
    updateMediaFormGeometry();
}

void QVideoEditingDlg::resizeEvent(QResizeEvent* event)
{
    QBQDialog::resizeEvent(event);
    // A resize can arrive before the controls exist, and layoutControls would then use null
    // pointers.
    if (m_playerForm)
        layoutControls();
}

void QVideoEditingDlg::keyPressEvent(QKeyEvent* event)
{
    // QDialog closes on Escape, so the key is swallowed until loading has finished.
    if (event->key() == Qt::Key_Escape && !m_bThreadFinished) {
        event->accept();
        return;
    }
    QBQDialog::keyPressEvent(event);
}

void QVideoEditingDlg::mouseMoveEvent(QMouseEvent* event)
{
    QBQDialog::mouseMoveEvent(event);
    if (m_mediaForm)
        m_mediaForm->resetBorderFrameLocation();
}

// Left empty so that a double click does not reach the base class.
void QVideoEditingDlg::mouseDoubleClickEvent(QMouseEvent*)
{
}

void QVideoEditingDlg::paintEvent(QPaintEvent* event)
{
    QBQDialog::paintEvent(event);
}

void QVideoEditingDlg::onApplyToAll()
{
    VEEditConfig c;
    m_editSettings->getEditConfig(c);
    // The sender tells which page asked, so this slot has to be reached through a signal; called
    // directly it stores nothing.
    QObject* page = sender();
    // The test for a null sender matters: pages not built yet are null too, and two nulls would
    // compare equal. Only the asking page's part is copied, so groups stored by earlier requests
    // stay.
    if (page && page == m_adjustForm) {
        m_bApplyCrop = true;
        m_applyConfig.crop = c.crop;
    } else if (page && page == m_effectForm) {
        m_bApplyVideoEffect = m_bApplyEffectOverlay = m_bApplyFrameOverlay = true;
        m_applyConfig.videoEffect = c.videoEffect;
        m_applyConfig.effectOverlay = c.effectOverlay;
        m_applyConfig.frameOverlay = c.frameOverlay;
    } else if (page && page == m_watermarkForm) {
        m_bApplyWatermark = true;
        m_applyConfig.watermark = c.watermark;
    } else if (page && page == m_subtitleForm) {
        // The choice of a subtitle and the look of its text carry separate flags, although one
        // request sets both.
        m_bApplySubtitleChoice = m_bApplySubtitleStyle = true;
        m_applyConfig.subtitleInfo.subtitleChoice = c.subtitleInfo.subtitleChoice;
        m_applyConfig.subtitleInfo.file = c.subtitleInfo.file;
        m_applyConfig.programInfo.subtlIndex = c.programInfo.subtlIndex;
        m_applyConfig.programInfo.subtlType = c.programInfo.subtlType;
        m_applyConfig.programInfo.subtitleFile = c.programInfo.subtitleFile;
        m_applyConfig.subtitleTracks = c.subtitleTracks;
        m_applyConfig.subtitleStyle = c.subtitleStyle;
    } else if (page && page == m_audioForm) {
        m_bApplyAudioChoice = m_bApplyBackground = m_bApplyAudio = true;
        m_applyConfig.subtitleInfo.audioIndex = c.subtitleInfo.audioIndex;
        m_applyConfig.programInfo.audioIndex = c.programInfo.audioIndex;
        m_applyConfig.programInfo.audioType = c.programInfo.audioType;
        m_applyConfig.audioTracks = c.audioTracks;
        m_applyConfig.audioBackground = c.audioBackground;
        m_applyConfig.audio = c.audio;
    }
}

void QVideoEditingDlg::getApplyConfig(VEEditConfig& target)
{
    // The stored start times belong to the file they were set on. With a target.trimStart of
    // 5000000 both watermark starts become 5000000, whatever was stored.
    const auto watermarkStarts = [&target] {
        target.watermark.text.showStart = target.trimStart;
        target.watermark.image.showStart = target.trimStart;
    };
    // Groups that were not applied keep the values target came with.
    if (m_bApplyCrop)
        target.crop = m_applyConfig.crop;
    if (m_bApplyVideoEffect)
        target.videoEffect = m_applyConfig.videoEffect;
    if (m_bApplyWatermark) {
        // The copy comes first, because it brings the stored start times along, which the next
        // call then replaces.
        target.watermark = m_applyConfig.watermark;
        watermarkStarts();
    }
    if (m_bApplyEffectOverlay) {
        target.effectOverlay = m_applyConfig.effectOverlay;
        watermarkStarts();
    }
    if (m_bApplyFrameOverlay) {
        target.frameOverlay = m_applyConfig.frameOverlay;
        watermarkStarts();
    }
    if (m_bApplySubtitleStyle)
        target.subtitleStyle = m_applyConfig.subtitleStyle;
    if (m_bApplyBackground) {
        target.audioBackground = m_applyConfig.audioBackground;
        // Set after the copy for the same reason as the watermark starts.
        target.audioBackground.showStart = target.trimStart;
    }
    if (m_bApplyAudio)
        target.audio = m_applyConfig.audio;
}

void QVideoEditingDlg::onSnapshot()
{
    // The time runs down to milliseconds, so two snapshots within one second get different names.
    const QString name =
        QStringLiteral("ScreenCapture_%1.%2")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")), m_imgSuffix);
    const QString path = QStringLiteral("%1/%2").arg(m_imgFolder, name);
    // QDir takes an empty path as the current directory, which exists, so the empty folder needs
    // its own test. The folder is not created here and may have gone since it was read.
    if (!QDir(m_imgFolder).exists() || m_imgFolder.isEmpty()) {
        showOpacityMsgDlg(QStringLiteral("\"%1\"%2").arg(m_imgFolder, tr("is not exists")));
        return;
    }
    // A missing player, as after hideMediaForm, is reported as a failed snapshot.
    const bool ok = m_player && m_player->captureImage(path, m_imgSuffix);
    showOpacityMsgDlg(ok ? tr("Snapshot successfully!") : tr("Snapshot failed!"));
}

void QVideoEditingDlg::onSnapshotMenu()
{
    // popup() returns at once. The shift of two pixels puts the pointer just inside the left edge
    // of the menu.
    m_menu->popup(QCursor::pos() - QPoint(2, 0));
}

void QVideoEditingDlg::openImgPath()
{
    VECommonClass::setOpenFinder(this, m_imgFolder);
}

void QVideoEditingDlg::showPathSettingDlg()
{
    m_bChildDlg = true;
    QCaptureSettingDlg dlg(nullptr);
    // The dialog has no parent, so it is given this window's flags to appear frameless as well.
    dlg.setWindowFlags(windowFlags());
    connect(&dlg, &QCaptureSettingDlg::emitDlgClose, this, &QVideoEditingDlg::dlgClose);
    // After a cancel the folder and suffix in use stay as they were.
    if (dlg.exec() == QDialog::Accepted)
        ininScreenshotsInfo();
    m_bChildDlg = false;
}

// The dialog writes into the model as the user goes; nothing to reload after.
void QVideoEditingDlg::onWatermartTextSetting()
{
    m_bChildDlg = true;
    QWatermartTextSettingDlg dlg(this);
    dlg.setEditSettings(m_editSettings);
    connect(&dlg, &QWatermartTextSettingDlg::emitDlgClose, this, &QVideoEditingDlg::dlgClose);
    dlg.exec();
}

void QVideoEditingDlg::onSubtitleSetting()
{
    QSubtitleSettingDlg dlg(this);
    // The dialog gets the model itself, so nothing is copied back after exec().
    dlg.setEditSettings(m_editSettings);
    dlg.exec();
}

void QVideoEditingDlg::showOpacityMsgDlg(QString text)
{
    // One form is kept and reused, so a new message replaces the text of the last one instead of
    // opening beside it.
    if (!m_msgForm)
        m_msgForm = new QMessageOpacityForm(this);
    m_msgForm->setBackgroundImage(QIAnyUtil::getResourcePath() + QStringLiteral("/VEditSource/bg_3.png"), true);
    m_msgForm->setMessageText(text);
    m_msgForm->startOpacity();
    m_msgForm->setShowlink(0, 0, false);
    m_msgForm->setCheckShow(false);
    // At the top right of the screen the editor is on, which need not be the
    // primary one nor start at x 0.
    QScreen* own = screen() ? screen() : QApplication::primaryScreen();
    // With no screen known, a plain rectangle still gives the form a usable position.
    const QRect desk = own ? own->geometry() : QRect(0, 0, 1024, 768);
    // On a screen 1920 wide that starts at x 1920, a form 300 wide lands at 1920 + 1920 - 30 - 300
    // = 3510.
    m_msgForm->move(desk.x() + desk.width() - 30 - m_msgForm->width(), desk.y() + 10);
    m_msgForm->show();
}
