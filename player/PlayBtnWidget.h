#pragma once

#include "toolkit_b/frame/QBQDialog.h"

#include <QString>

class QAction;
class QLabel;
class QMenu;
class QBQBaseButton;
class QBQBaseSlider;

namespace Ui {
// The bar's children, made by setupUi at their first geometries.
struct PlayBtnWidget
{
    QLabel* m_timeLabel = nullptr;
    QBQBaseButton* m_btnPause = nullptr;
    QBQBaseButton* m_btnPlay = nullptr;
    QBQBaseButton* m_btnBack = nullptr;
    QBQBaseButton* m_btnFast = nullptr;
    QBQBaseButton* m_btnPreVideo = nullptr;
    QBQBaseButton* m_btnNextVideo = nullptr;
    QBQBaseButton* m_btnSnapshoot = nullptr;
    QBQBaseButton* m_btnMute = nullptr;
    QBQBaseButton* m_btnVolume = nullptr;
    QBQBaseButton* m_btnNormalScreen = nullptr;
    QBQBaseButton* m_btnFullScreen = nullptr;
    QBQBaseSlider* m_videoProSlider = nullptr;
    QBQBaseSlider* m_volumeSlider = nullptr;
    QBQBaseButton* m_btnScale = nullptr;
    QBQBaseButton* m_btnWHSize = nullptr;
    QBQBaseButton* m_btnTrack = nullptr;

    void setupUi(QWidget* form);
};
} // namespace Ui

// The stand-alone player's control bar: a stay-on-top strip of buttons
// under the picture. It keeps only which buttons show; every action leaves
// as a signal and the player drives it back through the slots.
class PlayBtnWidget : public QBQDialog, public Ui::PlayBtnWidget
{
    Q_OBJECT
public:
    explicit PlayBtnWidget(QWidget* parent = nullptr);
    ~PlayBtnWidget() override;

    QMenu* snapMenu() const { return m_menu; }

signals:
    void emitBtnBack();
    void emitBtnFast();
    void emitBtnFullScreen();
    void emitExitFullScreen();
    void emitBtnListset();
    void emitBtnNextVideo();
    void emitBtnOpenFloder();
    void emitBtnPause();
    void emitBtnPlay();
    void emitBtnSnapSetting();
    void emitBtnSnapshoot();
    void emitBtnStop();
    void emitBtnVolume(bool muted);
    void emitBtnPreVideo();
    void sendVolumeValue(double fraction);
    void sendProgressValue(double fraction);
    void emitKeepVideoScale(bool keep);
    void emitBtnTrack();

public slots:
    void setVolume(double value);
    void setProcessValue(double fraction);
    void setTimeLabel(QString time);
    void setHiddenAbout(bool hidden);
    void VideoFinished();
    void VideoBeginPlay(bool flag);
    bool IsMute();
    bool getBtnPalyHide();
    void setProcessEnabledChange(bool on);
    void setDialogWindow(bool);
    void setBtnScreenEnable(bool on);
    void setMute(bool bMute);
    void setFullScreen(bool full);
    void setScaleShow(bool show);
    void setKeepVideoScale(bool bScale);
    void setBtnEnable(bool bPreviousBtn, bool bNextBtn);

protected:
    // What a derived bar changes: the image folder, the menu and whether
    // the frame-step buttons take part in the layout.
    struct Variant
    {
        QString imageFolder;
        bool withMenu = true;
        bool placeFrameSteps = true;
    };
    PlayBtnWidget(QWidget* parent, const Variant& variant);

    void paintEvent(QPaintEvent* e) override;
    void resetControlLocation() override;

protected slots:
    virtual void OnBtnSnapSetting();

private slots:
    void OnBtnPalyOrPause();
    void OnBtnMute();
    void OnListSet();
    void OnActOpenFolder();
    void OnActSetting();
    void OnBtnFullScreen();
    void OnBtnChangeScale();

private:
    void build();

    Variant m_variant;
    QMenu* m_menu = nullptr;
    QAction* m_actOpenFolder = nullptr;
    QAction* m_actSetting = nullptr;
};
