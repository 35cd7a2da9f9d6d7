/*
 * Declares the player widget that brings a video window, a control bar, a name strip, an audio
 * data view and a playback object together under one QWidget. Calls reach it by three routes: the
 * PlayerSurface overrides, the public slots and Qt's own event handlers. Other code gets at the
 * parts through inline getters, which hand out the stored pointers themselves. Full-screen state,
 * volume and the track choice are kept here as members, so those routes share them.
 */
#pragma once

#include "player/SubtitleValue_Info.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include "player/PlayerSurface.h"

// Forward declarations are enough here because these types appear just as pointers.
// SubtitleValue_Info is held by value in m_choice, so its full definition has to be included.
class BQQPlayObject;
class PlayBtnWidget;
class QAction;
class QActionGroup;
class QAudioDataWidget;
class QBQMenu;
class QPlayNameWgt;
class QTimer;
class VideoImageWindow;
struct subltItemInfo;

// The inside of the stand-alone player: the picture (or the visualiser for
// audio), the control bar and the name strip as stay-on-top windows placed
// over it, the track menu, volume and snapshots.
class QPlayerWidget : public QWidget, public PlayerSurface
{
    Q_OBJECT
public:
    explicit QPlayerWidget(QWidget* parent = nullptr);
    ~QPlayerWidget() override;

    void OnClose() override;
    // The pointer getters return the member as it stands, and it starts out null, so a caller must
    // allow for null.
    BQQPlayObject* getPlay() const { return m_play; }
    PlayBtnWidget* playBtn() const { return m_playBtn; }
    QPlayNameWgt* nameWgt() const { return m_nameWgt; }
    QAudioDataWidget* audioData() const { return m_audioData; }
    VideoImageWindow* videoWindow() const { return m_videoPlayWidget; }
    QBQMenu* trackMenu() const { return m_menu; }
    // A reference to the live list, not a copy: a caller that must outlast a change of the list
    // has to copy it first.
    const QList<QAction*>& audioActions() const { return m_audioActions; }
    const QList<QAction*>& subtitleActions() const { return m_subtitleActions; }
    const SubtitleValue_Info& trackChoice() const { return m_choice; }
    float volume() const { return m_volume; }
    bool isFullScreen() const { return m_bFullScreen; }
    bool isAudioOnly() const { return m_bAudioOnly; }

    void ResizeVideoWindow() override;
    void reseizeBtnLocation() override;
    void refreshWgtLocat();
    void showAudioDataDlg(bool show);
    QString getScreenshotOutpath();
    void initMenu();
    void clearMenu();

signals:
    void emitFullScreen();
    void emitPlay();

public slots:
    void setPlayFileName(QString name);
    void PlayVideoFile(QString filePath);
    void PlayVideo();
    void IsHaveVideo(bool bHave);
    void SoundValueChange(double value);
    void OnBtnVolume(bool mute);
    void OnBtnFullScreen();
    void OnBtnExitFullScreen();
    void repondFullScreen();
    void ShowPlayBtn(bool flag);
    void setFullScreen(bool bFull) override;
    void OnScreenshots();
    void DestroyAnimtion();
    void KeepVideoScale(bool bScale);
    void InitPlayView();
    void MouseMoveTimer();
    void startShowPlayWgt() override;
    bool isShowPlayWgt();
    void OnTrack();
    void audioTriggered();
    void subtitleTriggered();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void enterEvent(QEvent* e) override;

private:
    void connectVideoWindow(VideoImageWindow* window);
    void hideBarAndName();
    void showBarPlaced();

    VideoImageWindow* m_videoPlayWidget = nullptr;
    PlayBtnWidget* m_playBtn = nullptr;
    QPlayNameWgt* m_nameWgt = nullptr;
    QAudioDataWidget* m_audioData = nullptr;
    BQQPlayObject* m_play = nullptr;
    float m_volume = 100.0f;
    bool m_bFullScreen = false;
    bool m_bLeftFullScreen = true;
    bool m_bKeepScale = false;
    bool m_bAudioOnly = false;
    // Positions inside a widget count from 0, so -1 matches none of them before a first position
    // is stored.
    int m_lastX = -1;
    int m_lastY = -1;
    QTimer* m_mouseTimer = nullptr;
    QStringList m_audioList;
    // The list holds bare pointers, so clearing it frees no item; the items need a delete of their
    // own.
    QList<subltItemInfo*> m_subtitleList;
    SubtitleValue_Info m_choice;
    QBQMenu* m_menu = nullptr;
    QList<QAction*> m_audioActions;
    QAction* m_lastAudio = nullptr;
    QActionGroup* m_audioGroup = nullptr;
    QList<QAction*> m_subtitleActions;
    QAction* m_lastSubtitle = nullptr;
    QActionGroup* m_subtitleGroup = nullptr;
    QList<QAction*> m_headerActions;
};
