/*
 * Plays an item with its edits on a video surface, or shows a visualiser when the item has no
 * picture. The manager does the playing: its signals drive the bar, and the bar's buttons go back
 * to it, directly or through slots here when volume, snapshots or full screen are involved. The
 * bar shows up while the pointer is in the bottom band. Full screen is only requested by signal;
 * whoever receives it answers with setFullScreen(). Geometry is worked out anew on each resize,
 * show and mode change.
 */
#include "editor/QVEPlayerWidget.h"

#include "common/QIAnyUtil.h"
#include "editor/QMessageOpacityForm.h"
#include "editor/QVEPlayBtnWidget.h"
#include "editor/QVedioEditSettingXml.h"
#include "player/AudioDataAttribute.h"
#include "player/BQPlayerManager.h"
#include "player/PlayerBand.h"
#include "player/QAudioDataWidget.h"
#include "player/QMediaElementWindow.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

QVEPlayerWidget::QVEPlayerWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QVEPlayerWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(862, 515);
    m_videoPlayWidget = new QMediaElementWindow(this);
    m_videoPlayWidget->setObjectName(QStringLiteral("m_videoPlayWidget"));
    // The mouse passes through the surface, so moves and double clicks over the picture arrive at
    // this widget's own handlers.
    m_videoPlayWidget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Without tracking, moves would arrive only while a button is held, and hovering could not
    // bring up the bar.
    setMouseTracking(true);

    m_suffix = QVedioEditSettingXml::getCaptureImgSuffix();
    // Forward slashes throughout, because OnScreenshots() joins folder and file name with one.
    m_folder = QVedioEditSettingXml::getCaptrueImaSavePath().replace(QLatin1Char('\\'), QLatin1Char('/'));

    m_manager = new BQPlayerManager(this);
    m_playBtn = new QVEPlayBtnWidget(this);
    m_playBtn->setVolume(50.0);
    m_playBtn->hide();
    m_volume = PlayerBand::kDefaultVolume;
    m_manager->setSoundVolume(int(m_volume));

    AudioDataAttribute look = PlayerBand::visualiserLook();
    m_audioData = new QAudioDataWidget(this, &look);
    m_audioData->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_audioData->setAudioLogo(QIAnyUtil::getResourcePath() + QStringLiteral("/VEditSource/PlayerImage/bg_audio.png"));
    m_audioData->resize(390, 230);
    m_audioData->hide();

    // The manager gets its surface here, before setVideoFile() can start playback.
    m_manager->setMediaPreviewWindow(m_videoPlayWidget);

    connect(m_manager, &BQPlayerManager::emitPlayFinish, m_playBtn, &PlayBtnWidget::VideoFinished);
    connect(m_manager, &BQPlayerManager::emitPlayProgress, m_playBtn, &PlayBtnWidget::setProcessValue);
    connect(m_manager, &BQPlayerManager::emitPlayTime, m_playBtn, &PlayBtnWidget::setTimeLabel);
    connect(m_manager, &BQPlayerManager::emitPlayState, m_playBtn, &PlayBtnWidget::VideoBeginPlay);
    connect(m_manager, &BQPlayerManager::emitIsHaveVideo, this, &QVEPlayerWidget::IsHaveVideo);
    connect(m_manager, &BQPlayerManager::emitAudioData, m_audioData, &QAudioDataWidget::setAudioData);
    connect(m_manager, &BQPlayerManager::emitPlayerChange, this, &QVEPlayerWidget::InitPlayView);
    connect(m_playBtn, &PlayBtnWidget::emitBtnPlay, m_manager, &BQPlayerManager::onPlay);
    connect(m_playBtn, &PlayBtnWidget::emitBtnPause, m_manager, &BQPlayerManager::onPause);
    connect(m_playBtn, &PlayBtnWidget::emitBtnStop, m_manager, &BQPlayerManager::onStop);
    connect(m_playBtn, &PlayBtnWidget::sendProgressValue, m_manager, &BQPlayerManager::progressValueChange);
    // Volume, full screen and snapshots pass through this widget because it holds the state they
    // need, while play, pause, stop and seeking go straight to the manager.
    connect(m_playBtn, &PlayBtnWidget::sendVolumeValue, this, &QVEPlayerWidget::SoundValueChange);
    connect(m_playBtn, &PlayBtnWidget::emitBtnVolume, this, &QVEPlayerWidget::OnBtnVolume);
    connect(m_playBtn, &PlayBtnWidget::emitBtnFullScreen, this, &QVEPlayerWidget::OnBtnFullScreen);
    connect(m_playBtn, &PlayBtnWidget::emitExitFullScreen, this, &QVEPlayerWidget::OnBtnExitFullScreen);
    connect(m_playBtn, &PlayBtnWidget::emitBtnSnapshoot, this, &QVEPlayerWidget::OnScreenshots);
    connect(m_playBtn, &PlayBtnWidget::emitKeepVideoScale, this, &QVEPlayerWidget::KeepVideoScale);
    connect(m_playBtn, &PlayBtnWidget::emitBtnTrack, this, &QVEPlayerWidget::OnTrack);
    connectVideoWindow(m_videoPlayWidget);

    m_mouseTimer = new QTimer(this);
    connect(m_mouseTimer, &QTimer::timeout, this, &QVEPlayerWidget::MouseMoveTimer);
    m_mouseTimer->start(100);
}

QVEPlayerWidget::~QVEPlayerWidget()
{
    // The bar and visualiser leave the child list when deleted, so the base destructor does not
    // meet them again. The notice was made without a parent and would leak if it were not deleted
    // here.
    delete m_playBtn;
    delete m_audioData;
    // Closes the player before the preview window goes.
    delete m_manager;
    m_manager = nullptr;
    delete m_message;
}

// Kept apart from the constructor because InitPlayView() replaces the surface, and each new one
// needs these connections again. Those of the old one end with its deletion.
void QVEPlayerWidget::connectVideoWindow(QMediaElementWindow* window)
{
    connect(window, &QMediaElementWindow::emitFullScreen, this, &QVEPlayerWidget::repondFullScreen);
    connect(window, &QMediaElementWindow::emitShowBtn, this, &QVEPlayerWidget::ShowPlayBtn);
}

void QVEPlayerWidget::setVideoFile(QString path, VEEditConfig config, unsigned int width, unsigned int height)
{
    m_path = path;
    m_width = width;
    m_height = height;
    m_config = config;
    // The given size overrides the output size in this widget's own copy; the caller's config
    // stays as it was. With 1280 and 720 the manager gets an output of 1280 by 720, whatever
    // config held.
    m_config.outputWidth = int32_t(width);
    m_config.outputHeight = int32_t(height);
    if (!m_manager)
        return;
    m_manager->setPlayFile(path, m_config, 3);
    m_manager->startPlay();
    m_manager->setEditConfig(m_config);
}

void QVEPlayerWidget::OnClose()
{
    if (m_manager)
        m_manager->closePlay();
}

void QVEPlayerWidget::PlayVideo()
{
    if (m_manager)
        m_manager->startPlay();
}

void QVEPlayerWidget::IsHaveVideo(bool bHave)
{
    // Remembered for InitPlayView(), which must not show a new surface while an audio item plays.
    m_bAudioOnly = !bHave;
    m_audioData->setVisible(!bHave);
    m_videoPlayWidget->setVisible(bHave);
    refreshWgtLocat();
    // paintEvent() depends on whether the visualiser is hidden, so the background has to be drawn
    // again.
    update();
}

// Makes the same swap as IsHaveVideo() with the flag reversed: true here means no picture.
void QVEPlayerWidget::showAudioDataDlg(bool show)
{
    m_bAudioOnly = show;
    m_audioData->setVisible(show);
    m_videoPlayWidget->setVisible(!show);
    refreshWgtLocat();
}

void QVEPlayerWidget::paintEvent(QPaintEvent*)
{
    // isHidden() tells whether the visualiser itself was hidden, and does not turn true merely
    // because a parent is not on screen.
    PlayerBand::paintSurface(this, m_audioData->isHidden(), m_videoPlayWidget);
}

void QVEPlayerWidget::SoundValueChange(double value)
{
    // Keeps what the helper returns, not the raw slider value. OnBtnVolume() later hands this
    // level to the mute switch.
    m_volume = PlayerBand::changeVolume(value, m_playBtn, m_manager);
}

void QVEPlayerWidget::OnBtnVolume(bool mute)
{
    m_volume = PlayerBand::switchMute(mute, m_volume, m_playBtn, m_manager);
}

void QVEPlayerWidget::OnScreenshots()
{
    if (!m_manager)
        return;
    // The empty test is needed as well: QDir takes an empty path as the current directory, which
    // exists, and the snapshot would otherwise get a path starting at the root.
    if (!QDir(m_folder).exists() || m_folder.isEmpty()) {
        showOpacityMsgDlg(QStringLiteral("\"%1\"%2").arg(m_folder, tr("is not exists")));
        return;
    }
    // The time down to the millisecond keeps quick snapshots apart. Only the extension is lowered,
    // so a suffix of "PNG" gives a name ending in ".png" while the manager still receives "PNG".
    const QString name = QStringLiteral("ScreenCapture_%1.%2")
                             .arg(PlayerBand::now().toString(QStringLiteral("yyyyMMddhhmmsszzz")), m_suffix.toLower());
    const QString path = QStringLiteral("%1/%2").arg(m_folder, name);
    if (m_manager->captureImage(path, m_suffix))
        showOpacityMsgDlg(tr("Snapshot successfully!"));
    else
        showOpacityMsgDlg(tr("Snapshot failed!"));
}

void QVEPlayerWidget::showOpacityMsgDlg(QString text)
{
    // Made at the first notice and used again for later ones, so a new text replaces the one still
    // showing.
    if (!m_message) {
        m_message = new QMessageOpacityForm(nullptr);
        m_message->setBackgroundImage(QIAnyUtil::getResourcePath() + QStringLiteral("/VEditSource/bg_3.png"), true);
    }
    m_message->setMessageText(text);
    m_message->startOpacity();
    m_message->setShowlink(0, 0, false);
    m_message->setCheckShow(false);
    const QRect desk = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    // Top right corner, 30 pixels from the edge. On a screen 1920 wide starting at x 0, a notice
    // 300 wide lands at 1920 - 30 - 300 = 1590, y 10.
    m_message->move(desk.x() + desk.width() - 30 - m_message->width(), desk.y() + 10);
    m_message->show();
}

void QVEPlayerWidget::DestroyAnimtion()
{
}

void QVEPlayerWidget::OnTrack()
{
}

void QVEPlayerWidget::KeepVideoScale(bool bScale)
{
    m_bKeepScale = bScale;
}

void QVEPlayerWidget::showBarPlaced()
{
    m_playBtn->show();
    // Placed on each showing, since the window may have moved while the bar was hidden.
    reseizeBtnLocation();
}

void QVEPlayerWidget::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    // Asks for the cursor position instead of using the event's, so this test and the one in
    // MouseMoveTimer() judge the same point.
    if (PlayerBand::inBottomBand(mapFromGlobal(QCursor::pos()), size()))
        showBarPlaced();
    else
        m_playBtn->hide();
}

// Catches the pointer leaving for a place from which no move events arrive here. It only hides;
// showing is left to mouse moves and ShowPlayBtn().
void QVEPlayerWidget::MouseMoveTimer()
{
    if (!PlayerBand::inBottomBand(mapFromGlobal(QCursor::pos()), size()))
        m_playBtn->hide();
}

void QVEPlayerWidget::ShowPlayBtn(bool flag)
{
    if (flag)
        showBarPlaced();
    else
        m_playBtn->hide();
}

void QVEPlayerWidget::startShowPlayWgt()
{
    m_playBtn->hide();
    m_countdown = 15;
}

bool QVEPlayerWidget::isShowPlayWgt()
{
    // True from show() onwards, even if the window around the bar is not on screen yet.
    return !m_playBtn->isHidden();
}

void QVEPlayerWidget::reseizeBtnLocation()
{
    // The bar's place is worked out from the global origin, so it goes out of date when the window
    // moves, not only when it is resized.
    const QPoint g = mapToGlobal(QPoint(0, 0));
    m_lastX = g.x();
    m_lastY = g.y();
    m_playBtn->setGeometry(PlayerBand::barRect(g, size(), m_bFullScreen));
}

void QVEPlayerWidget::refreshWgtLocat()
{
    m_audioData->move(PlayerBand::visualiserPos(size(), m_audioData->size()));
}

void QVEPlayerWidget::ResizeVideoWindow()
{
    if (!m_videoPlayWidget)
        return;
    if (m_bFullScreen)
        m_videoPlayWidget->setGeometry(0, 0, width(), height());
    else
        m_videoPlayWidget->setGeometry(2, 2, width() - 4, height() - 4);
    // Comes after the new geometry is set, so that the manager works with the final size.
    if (m_manager)
        m_manager->resizeVideoWindow();
}

// Swaps in a fresh surface when the manager reports a player change. The new window takes over the
// old one's rectangle, so the picture stays in place in either mode.
void QVEPlayerWidget::InitPlayView()
{
    QRect r;
    QMediaElementWindow* old = m_videoPlayWidget;
    if (old) {
        if (!m_bFullScreen)
            old->setGeometry(2, 2, width() - 4, height() - 4);
        r = old->geometry();
    }
    auto* window = PlayerBand::newSurface<QMediaElementWindow>(this, r);
    connectVideoWindow(window);
    // The manager draws into the new window before the old one goes.
    m_videoPlayWidget = window;
    if (m_manager)
        m_manager->setMediaPreviewWindow(window);
    delete old;
    // A child created under a visible parent stays hidden until shown. For an audio item it is
    // left that way, because the visualiser has the space.
    if (!m_bAudioOnly)
        window->show();
    if (m_manager)
        m_manager->resizeVideoWindow();
}

void QVEPlayerWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    QWidget::mouseDoubleClickEvent(e);
    emit emitFullScreen();
}

void QVEPlayerWidget::OnBtnFullScreen()
{
    emit emitFullScreen();
}

void QVEPlayerWidget::OnBtnExitFullScreen()
{
    emit emitFullScreen();
}

void QVEPlayerWidget::repondFullScreen()
{
    // A request from the surface counts only while it is visible, so it is ignored during audio
    // items.
    if (m_videoPlayWidget && m_videoPlayWidget->isVisible())
        emit emitFullScreen();
}

void QVEPlayerWidget::setFullScreen(bool bFull)
{
    // Set first, because ResizeVideoWindow() and reseizeBtnLocation() below read it to choose the
    // layout. No other method changes it.
    m_bFullScreen = bFull;
    m_playBtn->setFullScreen(bFull);
    if (bFull) {
        m_playBtn->setKeepVideoScale(m_bKeepScale);
        m_playBtn->setDialogWindow(true);
        m_playBtn->hide();
    } else {
        m_playBtn->setKeepVideoScale(false);
        m_bShowBar = true;
        m_playBtn->setDialogWindow(false);
        m_playBtn->show();
    }
    refreshWgtLocat();
    ResizeVideoWindow();
    reseizeBtnLocation();
}

void QVEPlayerWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    refreshWgtLocat();
    ResizeVideoWindow();
    reseizeBtnLocation();
}

void QVEPlayerWidget::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    refreshWgtLocat();
    ResizeVideoWindow();
    reseizeBtnLocation();
    // Resumes the polling that hideEvent() stopped. On a timer already running, start() merely
    // begins the interval again.
    m_mouseTimer->start(100);
}

void QVEPlayerWidget::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_mouseTimer->stop();
}

void QVEPlayerWidget::enterEvent(QEvent* e)
{
    QWidget::enterEvent(e);
    // A widget without a cursor of its own takes its parent's, so a shape set on the dialog would
    // otherwise carry over into the player.
    setCursor(Qt::ArrowCursor);
}
