#include "player/QPlayerWidget.h"

#include "appstyle/QInitCtrlStyle.h"
#include "common/QConverterOperate.h"
#include "common/QIAnyUtil.h"
#include "core/native/BqCommonInterface.h"
#include "toolkit_b/system/QUiCommonInterface.h"
#include "core/subltItemInfo.h"
#include "player/AudioDataAttribute.h"
#include "player/BQQPlayObject.h"
#include "player/PlayBtnWidget.h"
#include "player/PlayerBand.h"
#include "player/QAudioDataWidget.h"
#include "player/QPlayNameWgt.h"
#include "player/VideoImageWindow.h"
#include "toolkit_b/controls/QBQMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>

QPlayerWidget::QPlayerWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QPlayerWidget"));
    resize(501, 291);
    m_videoPlayWidget = new VideoImageWindow(this);
    m_videoPlayWidget->setObjectName(QStringLiteral("m_videoPlayWidget"));
    m_videoPlayWidget->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);

    AudioDataAttribute look = PlayerBand::visualiserLook();
    m_audioData = new QAudioDataWidget(this, &look);
    m_audioData->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_audioData->setAudioLogo(QIAnyUtil::getResourcePath() + QStringLiteral("/image/PlayerImage/bg_audio.png"));
    m_audioData->setGeometry(2, 2, 390, 230);
    m_audioData->hide();

    m_play = new BQQPlayObject(this);
    m_play->SetPlayWindows(m_videoPlayWidget);

    m_nameWgt = new QPlayNameWgt(this);
    m_nameWgt->hide();

    m_playBtn = new PlayBtnWidget(this);
    m_volume = PlayerBand::kDefaultVolume;
    m_playBtn->setVolume(50.0);
    m_playBtn->hide();
    m_playBtn->setFocusProxy(this);
    m_play->setSoundVolume(int(m_volume));

    connect(m_videoPlayWidget, &VideoImageWindow::emitFullScreen, this, &QPlayerWidget::repondFullScreen);
    connect(m_videoPlayWidget, &VideoImageWindow::emitShowBtn, this, &QPlayerWidget::ShowPlayBtn);
    connect(m_playBtn, &PlayBtnWidget::emitBtnPlay, m_play, &BQQPlayObject::OnPlayVideo);
    connect(m_playBtn, &PlayBtnWidget::emitBtnPause, m_play, &BQQPlayObject::OnPauseVideo);
    connect(m_playBtn, &PlayBtnWidget::sendVolumeValue, this, &QPlayerWidget::SoundValueChange);
    connect(m_playBtn, &PlayBtnWidget::emitBtnVolume, this, &QPlayerWidget::OnBtnVolume);
    connect(m_playBtn, &PlayBtnWidget::sendProgressValue, m_play, &BQQPlayObject::ProgressValueChange);
    connect(m_playBtn, &PlayBtnWidget::emitBtnFullScreen, this, &QPlayerWidget::OnBtnFullScreen);
    connect(m_playBtn, &PlayBtnWidget::emitExitFullScreen, this, &QPlayerWidget::OnBtnExitFullScreen);
    connect(m_playBtn, &PlayBtnWidget::emitBtnFast, m_play, &BQQPlayObject::videoFrameStepUp);
    connect(m_playBtn, &PlayBtnWidget::emitBtnBack, m_play, &BQQPlayObject::videoFrameStepDown);
    connect(m_playBtn, &PlayBtnWidget::emitBtnSnapshoot, this, &QPlayerWidget::OnScreenshots);
    connect(m_playBtn, &PlayBtnWidget::emitKeepVideoScale, this, &QPlayerWidget::KeepVideoScale);
    connect(m_playBtn, &PlayBtnWidget::emitBtnTrack, this, &QPlayerWidget::OnTrack);
    connect(m_play, &BQQPlayObject::emitIsHaveVideo, this, &QPlayerWidget::IsHaveVideo);
    connect(m_play, &BQQPlayObject::emitAudioData, m_audioData, &QAudioDataWidget::setAudioData);
    connect(m_play, &BQQPlayObject::emitPlayState, m_playBtn, &PlayBtnWidget::VideoBeginPlay);
    connect(m_play, QOverload<QString>::of(&BQQPlayObject::emitPlayTime), m_playBtn, &PlayBtnWidget::setTimeLabel);
    connect(m_play, &BQQPlayObject::emitPlayPro, m_playBtn, &PlayBtnWidget::setProcessValue);
    connect(m_play, &BQQPlayObject::emitPlayFinish, m_playBtn, &PlayBtnWidget::VideoFinished);
    connect(m_play, &BQQPlayObject::emitRefreshPlayView, this, &QPlayerWidget::InitPlayView);

    m_mouseTimer = new QTimer(this);
    connect(m_mouseTimer, &QTimer::timeout, this, &QPlayerWidget::MouseMoveTimer);
    m_mouseTimer->start(100);
}

QPlayerWidget::~QPlayerWidget()
{
    delete m_nameWgt;
    delete m_playBtn;
    delete m_audioData;
    // Its destructor closes and releases the player before the window goes.
    delete m_play;
    m_play = nullptr;
    clearMenu();
    delete m_menu;
    qDeleteAll(m_subtitleList);
}

void QPlayerWidget::OnClose()
{
    if (m_play)
        m_play->closePlay();
}

void QPlayerWidget::setPlayFileName(QString name)
{
    m_nameWgt->setDlgTitle(name);
}

void QPlayerWidget::PlayVideoFile(QString filePath)
{
    if (!m_play)
        return;
    m_play->SetPlayFile(filePath, 0, 0);
    qDeleteAll(m_subtitleList);
    m_subtitleList.clear();
    m_audioList.clear();
    m_choice = SubtitleValue_Info();
    BQQPlayObject::getSubltListOrAudioList(m_subtitleList, m_audioList, m_choice, filePath);
    clearMenu();
    initMenu();
}

void QPlayerWidget::PlayVideo()
{
    if (m_play)
        m_play->StartPlay();
}

void QPlayerWidget::initMenu()
{
    if (!m_menu) {
        m_menu = new QBQMenu(this);
        QInitCtrlStyle::InitBqMenu(m_menu);
        m_menu->setRadioImage(QIAnyUtil::getResourcePath() + QStringLiteral("/image/common/btn_check_on.png"));
    }
    m_menu->clear();

    auto* audioTitle = new QAction(tr("Audio Track"), this);
    audioTitle->setEnabled(false);
    m_headerActions.append(audioTitle);
    m_menu->addAction(audioTitle);
    if (!m_audioList.isEmpty()) {
        m_audioGroup = new QActionGroup(this);
        m_audioGroup->setExclusive(true);
        for (const QString& text : qAsConst(m_audioList)) {
            auto* a = new QAction(text, m_audioGroup);
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, &QPlayerWidget::audioTriggered);
            m_audioActions.append(a);
        }
        m_audioActions.first()->setChecked(true);
        m_menu->addActions(m_audioActions);
    }
    m_menu->addSeparator();
    auto* subtitleTitle = new QAction(tr("Subtitle Track"), this);
    subtitleTitle->setEnabled(false);
    m_headerActions.append(subtitleTitle);
    m_menu->addAction(subtitleTitle);
    if (!m_subtitleList.isEmpty()) {
        m_subtitleGroup = new QActionGroup(this);
        m_subtitleGroup->setExclusive(true);
        for (const subltItemInfo* item : qAsConst(m_subtitleList)) {
            auto* a = new QAction(QString::fromStdString(item->text), m_subtitleGroup);
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, &QPlayerWidget::subtitleTriggered);
            m_subtitleActions.append(a);
        }
        m_subtitleActions.first()->setChecked(true);
        m_menu->addActions(m_subtitleActions);
    }
}

void QPlayerWidget::clearMenu()
{
    if (m_menu)
        m_menu->clear();
    qDeleteAll(m_audioActions);
    qDeleteAll(m_subtitleActions);
    qDeleteAll(m_headerActions);
    m_audioActions.clear();
    m_subtitleActions.clear();
    m_headerActions.clear();
    delete m_audioGroup;
    delete m_subtitleGroup;
    m_audioGroup = nullptr;
    m_subtitleGroup = nullptr;
    m_lastAudio = nullptr;
    m_lastSubtitle = nullptr;
}

void QPlayerWidget::OnTrack()
{
    if (!m_menu)
        initMenu();
    m_menu->popup(QCursor::pos());
    setFocus();
}

void QPlayerWidget::audioTriggered()
{
    auto* a = qobject_cast<QAction*>(sender());
    if (!a || a == m_lastAudio)
        return;
    m_lastAudio = a;
    m_choice.audioIndex = m_audioActions.indexOf(a);
    if (m_play)
        m_play->setSubtitle(m_choice);
}

void QPlayerWidget::subtitleTriggered()
{
    auto* a = qobject_cast<QAction*>(sender());
    if (!a || a == m_lastSubtitle)
        return;
    m_lastSubtitle = a;
    const int index = m_subtitleActions.indexOf(a);
    m_choice.subtitleSelection = index;
    if (index >= 0 && index < m_subtitleList.size())
        m_choice.file = m_subtitleList.at(index)->path;
    if (m_play)
        m_play->setSubtitle(m_choice);
}

void QPlayerWidget::IsHaveVideo(bool bHave)
{
    showAudioDataDlg(!bHave);
    update();
}

void QPlayerWidget::showAudioDataDlg(bool show)
{
    m_bAudioOnly = show;
    m_audioData->setVisible(show);
    if (show)
        refreshWgtLocat();
}

void QPlayerWidget::paintEvent(QPaintEvent*)
{
    PlayerBand::paintSurface(this, m_audioData->isHidden(), m_videoPlayWidget);
}

void QPlayerWidget::hideBarAndName()
{
    m_nameWgt->hide();
    m_playBtn->hide();
}

void QPlayerWidget::showBarPlaced()
{
    m_nameWgt->hide();
    m_playBtn->show();
    reseizeBtnLocation();
}

void QPlayerWidget::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    if (PlayerBand::inBottomBand(mapFromGlobal(QCursor::pos()), size()))
        showBarPlaced();
    else
        hideBarAndName();
}

void QPlayerWidget::MouseMoveTimer()
{
    if (!PlayerBand::inBottomBand(mapFromGlobal(QCursor::pos()), size()))
        hideBarAndName();
}

void QPlayerWidget::ShowPlayBtn(bool flag)
{
    if (flag)
        showBarPlaced();
    else
        m_playBtn->hide();
}

void QPlayerWidget::startShowPlayWgt()
{
    hideBarAndName();
}

bool QPlayerWidget::isShowPlayWgt()
{
    return m_playBtn->isVisible();
}

void QPlayerWidget::reseizeBtnLocation()
{
    const QPoint g = mapToGlobal(QPoint(0, 0));
    m_lastX = g.x();
    m_lastY = g.y();
    m_nameWgt->setGeometry(PlayerBand::nameRect(g, size()));
    m_playBtn->setGeometry(PlayerBand::barRect(g, size(), m_bFullScreen));
}

void QPlayerWidget::refreshWgtLocat()
{
    m_audioData->move(PlayerBand::visualiserPos(size(), m_audioData->size()));
}

void QPlayerWidget::ResizeVideoWindow()
{
    if (!m_videoPlayWidget)
        return;
    if (m_bFullScreen) {
        m_videoPlayWidget->setGeometry(0, 0, width(), height());
        if (m_play)
            m_play->ResizeVideoWindow(m_bKeepScale);
    } else {
        m_videoPlayWidget->setGeometry(2, 2, width() - 4, height() - 4);
        if (m_play)
            m_play->ResizeVideoWindow(true);
    }
}

void QPlayerWidget::KeepVideoScale(bool bScale)
{
    m_bKeepScale = bScale;
    if (m_play)
        m_play->ResizeVideoWindow(bScale);
}

void QPlayerWidget::connectVideoWindow(VideoImageWindow* window)
{
    connect(window, &VideoImageWindow::emitFullScreen, this, &QPlayerWidget::repondFullScreen);
    connect(window, &VideoImageWindow::emitShowBtn, this, &QPlayerWidget::ShowPlayBtn);
}

void QPlayerWidget::InitPlayView()
{
    QRect r = rect();
    VideoImageWindow* old = m_videoPlayWidget;
    if (!m_bFullScreen) {
        if (old) {
            old->setGeometry(2, 2, width() - 4, height() - 4);
            r = old->geometry();
        } else {
            r = QRect(2, 2, width() - 4, height() - 4);
        }
    }
    auto* window = PlayerBand::newSurface<VideoImageWindow>(this, r);
    connectVideoWindow(window);
    // The controller takes the new window before the old one goes, so no
    // frame is ever handed to a deleted window.
    m_videoPlayWidget = window;
    if (m_play)
        m_play->SetPlayWindows(window);
    delete old;
    if (!m_bAudioOnly)
        window->show();
    if (m_play)
        m_play->ResizeVideoWindow(true);
}

void QPlayerWidget::mouseDoubleClickEvent(QMouseEvent* e)
{
    QWidget::mouseDoubleClickEvent(e);
    emit emitFullScreen();
}

void QPlayerWidget::OnBtnFullScreen()
{
    emit emitFullScreen();
}

void QPlayerWidget::OnBtnExitFullScreen()
{
    emit emitFullScreen();
}

void QPlayerWidget::repondFullScreen()
{
    if (m_videoPlayWidget && m_videoPlayWidget->isVisible())
        emit emitFullScreen();
}

void QPlayerWidget::setFullScreen(bool bFull)
{
    m_bFullScreen = bFull;
    m_playBtn->setFullScreen(bFull);
    m_playBtn->setScaleShow(bFull);
    m_playBtn->setKeepVideoScale(bFull ? m_bKeepScale : false);
    m_playBtn->setDialogWindow(bFull);
    m_nameWgt->setDialogWindow(bFull);
    m_nameWgt->hide();
    if (bFull) {
        m_playBtn->hide();
    } else {
        m_bLeftFullScreen = true;
        m_playBtn->show();
    }
    refreshWgtLocat();
    ResizeVideoWindow();
    reseizeBtnLocation();
}

void QPlayerWidget::SoundValueChange(double value)
{
    m_volume = PlayerBand::changeVolume(value, m_playBtn, m_play);
}

void QPlayerWidget::OnBtnVolume(bool mute)
{
    m_volume = PlayerBand::switchMute(mute, m_volume, m_playBtn, m_play);
}

QString QPlayerWidget::getScreenshotOutpath()
{
    const QString folder = QConverterOperate::getConverterPath() + QStringLiteral("/Screenshots/");
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    const QString name =
        QStringLiteral("ScreenCapture_") + PlayerBand::now().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    return PlayerBand::uniqueSnapshotPath(folder, name, QStringLiteral("png"));
}

void QPlayerWidget::OnScreenshots()
{
    if (m_bAudioOnly || !m_play)
        return;
    const QString path = getScreenshotOutpath();
    m_play->Screenshots(path);
    // Reveal the picture; when none was written, its folder.
    const QString shown = QFileInfo::exists(path) ? path : QFileInfo(path).absolutePath();
    QUiCommonInterface::revealInFileManager(this, BqCommonInterface::revealPath(shown.toStdString()));
}

void QPlayerWidget::DestroyAnimtion()
{
    if (QObject* s = sender())
        s->deleteLater();
}

void QPlayerWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    refreshWgtLocat();
    ResizeVideoWindow();
    reseizeBtnLocation();
}

void QPlayerWidget::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    refreshWgtLocat();
    reseizeBtnLocation();
    m_mouseTimer->start(100);
}

void QPlayerWidget::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    m_mouseTimer->stop();
}

void QPlayerWidget::enterEvent(QEvent* e)
{
    QWidget::enterEvent(e);
    setCursor(Qt::ArrowCursor);
}
