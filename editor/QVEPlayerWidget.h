/*
 * Declares the player widget, which owns the manager, bar, visualiser, surface and notice and also
 * serves as a PlayerSurface. The accessors lend these objects out; they stay the widget's to
 * delete.
 */
#pragma once

#include "core/VEEditConfig.h"

#include <QString>
#include <QWidget>

#include "player/PlayerSurface.h"

class BQPlayerManager;
class QAudioDataWidget;
class QMediaElementWindow;
class QMessageOpacityForm;
class QTimer;
class QVEPlayBtnWidget;

// The inside of the edited-file player: the item played with its edits,
// the bar floating over its bottom edge, snapshots with a fading notice.
class QVEPlayerWidget : public QWidget, public PlayerSurface
{
    Q_OBJECT
public:
    explicit QVEPlayerWidget(QWidget* parent = nullptr);
    ~QVEPlayerWidget() override;

    void setVideoFile(QString path, VEEditConfig config, unsigned int width, unsigned int height);
    void OnClose() override;
    QVEPlayBtnWidget* getPlayBtnWidget() const { return m_playBtn; }
    BQPlayerManager* manager() const { return m_manager; }
    // Do not hold on to this pointer: InitPlayView() deletes the surface and puts another in its
    // place.
    QMediaElementWindow* videoWindow() const { return m_videoPlayWidget; }
    QAudioDataWidget* audioData() const { return m_audioData; }
    // Null until the first notice has been shown.
    QMessageOpacityForm* messageForm() const { return m_message; }
    float volume() const { return m_volume; }
    int countdown() const { return m_countdown; }
    void ResizeVideoWindow() override;
    void reseizeBtnLocation() override;
    void refreshWgtLocat();
    void showAudioDataDlg(bool show);
    void showOpacityMsgDlg(QString text);

signals:
    // A request to switch, sent alike for entering and leaving; the mode changes only when
    // setFullScreen() is called.
    void emitFullScreen();
    void emitPlay();

public slots:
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

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void enterEvent(QEvent* e) override;

private:
    void connectVideoWindow(QMediaElementWindow* window);
    void showBarPlaced();

    QMediaElementWindow* m_videoPlayWidget = nullptr;
    // Own copy, with the output size replaced by the one given to setVideoFile().
    VEEditConfig m_config;
    QString m_path;
    unsigned m_width = 0;
    unsigned m_height = 0;
    BQPlayerManager* m_manager = nullptr;
    QVEPlayBtnWidget* m_playBtn = nullptr;
    QAudioDataWidget* m_audioData = nullptr;
    // Global origin of the widget when the bar was last placed; -1 before that.
    int m_lastX = -1;
    int m_lastY = -1;
    float m_volume = 100.0f;
    bool m_bFullScreen = false;
    bool m_bShowBar = true;
    // The user's choice, handed to the bar on entering full screen.
    bool m_bKeepScale = false;
    // True while the visualiser stands in for the picture.
    bool m_bAudioOnly = false;
    QTimer* m_mouseTimer = nullptr;
    int m_countdown = 0;
    // Kept in the case the settings give; only file names use it in lower case.
    QString m_suffix;
    QString m_folder;
    QMessageOpacityForm* m_message = nullptr;
};
