#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

#include "core/VECropSettings.h"
#include "core/VEEditConfig.h"
#include "core/VEWatermarkSettings.h"

class BQInfoClass;
class BQPlayerClass;
class QMediaElementWindow;
class QMouseEvent;
class QTimer;

// How a pan-scan crop keeps its geometry on the next application: 0 centres
// the pan rectangle, 1 keeps the crop width, 2 keeps the crop height.
enum PanScanMode
{
    PanScanCentre = 0,
    PanScanKeepWidth = 1,
    PanScanKeepHeight = 2
};

// The editor's preview: drives one codec-library player, draws the source
// into the original window and the edited picture into the preview window,
// and pushes the item's edit settings into the player.
class BQPlayerManager : public QObject
{
    Q_OBJECT
public:
    explicit BQPlayerManager(QObject* parent = nullptr);
    ~BQPlayerManager() override;

    bool createrPlayer(bool all);
    void setIsM4VPlayer(bool shared);
    bool setPlayFile(QString path, VEEditConfig config, unsigned int watermarkCount);
    bool setPlayer(void* playerHandle, unsigned int width, unsigned int height, unsigned int watermarkCount);
    bool setPlayFile(QString path, unsigned int width, unsigned int height, unsigned int watermarkCount);
    // The callback is unregistered before the swap and registered again
    // after it, so no frame reaches a window once it has been replaced.
    void setMediaOriginalWindow(QMediaElementWindow* window);
    void setMediaPreviewWindow(QMediaElementWindow* window);
    QMediaElementWindow* mediaOriginalWindow() const { return m_originalWindow; }
    QMediaElementWindow* mediaPreviewWindow() const { return m_previewWindow; }
    void resizeVideoWindow();
    uint64_t getDuration();
    uint64_t getPlaylength();
    uint64_t getVideoSize();
    QSize getResolutionSize() const;
    BQPlayerClass* getPlayerClass() const { return m_player; }
    void setTrimTime(uint64_t start, uint64_t end);
    bool captureImage(QString path, QString format);

    void setEditConfig(VEEditConfig config);
    void setCropSettings(VECropSettings settings);
    void cropSettings(VECropSettings& settings);
    void getCropSettings(VECropSettings& settings) const;
    void setPanScanMode(PanScanMode mode);
    void CalcCropPanScan();
    void CalcCropPanScan(VECropSettings& settings);
    QSize getCropMinSize();
    QSize getCropVCMinSize();
    void setVideoEffectSettings(VEVideoEffectSettings settings);
    void setAudioEffectSettings(int volume, int speed, int rate);
    void setEqualizeSettings(VEEqualizeSettings settings);
    void setAudioBackgroundSettingsSource(VEAudioBackgroundSettings settings, int index);
    void setAudioBackgroundSettingsNotSource(VEAudioBackgroundSettings settings, int index);
    void setWatermarkSettingsSource(VEWatermarkSettings settings, int slot);
    void setWatermarkSettingsNotSource(VEWatermarkSettings settings, int slot);
    // Nothing for a negative index or for the current layer itself.
    void setCurrentWatermarkSettings(const VEWatermarkSettings& settings, int index, bool refresh);
    void setCurrentWatermarkSettingsNotSource(const VEWatermarkSettings& settings, int index, bool refresh);
    void getCurrentWatermarkSettings(VEWatermarkSettings& settings, int& index) const;
    void setWatermarkSettingsList(QList<VEWatermarkSettings> list);
    void setProgramValueInfo(VEProgramValueInfo info);
    void setSubtitleValueInfo(VESubtitleValue_Info info);
    void setSubtitleSettings(VESubtitleSettings settings);

    // For the owners and tests.
    bool isPlayTimerActive() const;
    bool isScreenTimerActive() const;
    bool isAudioTimerActive() const;
    bool isTrimPlaying() const { return m_bTrimPlaying; }
    uint64_t trimStart() const { return m_trimStart; }
    uint64_t trimEnd() const { return m_trimEnd; }
    static QString timeText(uint64_t position, uint64_t length);
    static QString timeTextWithMs(uint64_t position, uint64_t length);

    // Dragging on the preview (BQPlayerManagerMouse.cpp). Zones: 1 top-left,
    // 2 bottom-left, 3 left, 4 top-right, 5 bottom-right, 6 right, 7 top,
    // 8 bottom, 9 inside; 0 nothing. Each returns true when it took the event.
    static int hitZone(double x, double y, double w, double h, const QRect& element, const QPointF& mouse);
    // The same zones for a watermark box: a handle only on the small square
    // the box draws for it, anywhere else inside it a move (9).
    static int watermarkHitZone(double x, double y, double w, double h, const QRect& element, const QPointF& mouse);
    bool WatermarkTextDown(QMouseEvent* event);
    bool WatermarkImageDown(QMouseEvent* event);
    bool WatermarkTextMove(QMouseEvent* event);
    bool WatermarkImageMove(QMouseEvent* event);
    void WatermarkTextUp();
    void WatermarkImageUp();
    void MoveCropPanScan();
    int cropHandle() const { return m_cropHandle; }

public slots:
    void progressValueChange(double value);
    void beginAsyncSeek();
    void endAsyncSeek();
    void onStop();
    void onPlay();
    void onPause();
    void closePlay();
    void startPlay();
    void pausePlay();
    void onTrimPlay(float startPos, float endPos);
    void onTrimPause();
    void onPreviousStep(bool isSeek, float pos);
    void onNextStep(bool isSeek, float pos);
    void onTrim(uint64_t startTime, uint64_t endTime);
    void onTrimChapter(uint64_t startTime, uint64_t endTime);
    void onReset();
    void setSoundVolume(int volume);
    void updateTime();
    void updataScreen();
    void audioDataChanged();

    void mouseMoveEvent(QMouseEvent* event);
    void mousePressEvent(QMouseEvent* event);
    void mouseReleaseEvent(QMouseEvent* event);
    void mouseWatermarkMoveEvent(QMouseEvent* event);
    void mouseWatermarkPressEvent(QMouseEvent* event);
    void mouseWatermarkReleaseEvent(QMouseEvent* event);

signals:
    void emitPlayProgress(double value);
    void emitStartEndProgressValue(float percent);
    void emitPlayFinish();
    void emitPlayTime(QString text);
    void emitPlayTime2(QString text);
    // The record is handed back to the player as soon as the emission
    // returns: receivers connect with Qt::DirectConnection.
    void emitAudioData(unsigned char* data, int sps);
    void emitClosePlay();
    void emitPlayState(bool bPlay);
    void emitIsHaveVideo(bool bHave);
    void emitPlayerChange();
    void emitTrimPlayState(bool playing);
    void emitTrimTimeChange(uint64_t trimStartTime, uint64_t trimEndTime);
    void emitCropAreaChange(VECropSettings settings);
    void emitWatermarkRectChange(VEWatermarkSettings watermarkSettings, int currentWatermarkIndex);

private:
    static unsigned previewFrameCallback(void* frame, void* user);
    static unsigned originalFrameCallback(void* frame, void* user);
    static unsigned drawFrame(void* frame, QMediaElementWindow* window);
    bool hasHandle() const;
    bool trimEndSet() const;
    void openInfo(const QByteArray& path, bool disc, unsigned program);
    void finishOpen(unsigned int watermarkCount);
    void failOpen();
    void videoCheck();
    void showTimes(uint64_t relative);
    double fractionOf(uint64_t relative);
    uint64_t relativeToTrim(uint64_t time) const;
    void pause();
    void frameStep(bool previous, bool isSeek, float pos);
    void applyCrop(VECropSettings& settings);
    bool panScanActive(const VECropSettings& settings) const;
    void cropDisplaySize(const VECropSettings& settings, double& cw, double& ch);
    void pushWatermark(const VEWatermarkSettings& settings, bool source);
    void pushBackground(const VEAudioBackgroundSettings& settings, int index, bool source);
    void makeCurrent(const VEWatermarkSettings& settings, int index, bool refresh, bool source);
    void applyTrim(uint64_t start, uint64_t end);
    QSize videoSize();
    void setSenderCursor(int shape);
    bool watermarkMove(QMouseEvent* event, bool text);
    bool watermarkDown(QMouseEvent* event, bool text);

    bool m_bSharedPlayer = false;
    BQPlayerClass* m_player = nullptr;
    BQInfoClass* m_info = nullptr;
    QTimer* m_playTimer = nullptr;
    QTimer* m_screenTimer = nullptr;
    QTimer* m_audioTimer = nullptr;
    QMediaElementWindow* m_originalWindow = nullptr;
    QMediaElementWindow* m_previewWindow = nullptr;
    int m_audioOnly = 1;
    int32_t m_outputWidth = 0;
    int32_t m_outputHeight = 0;
    uint64_t m_trimStart = 0;
    uint64_t m_trimEnd = 0;
    uint64_t m_subStart = 0;
    uint64_t m_subEnd = 0;
    bool m_bTrimPlaying = false;
    QRect m_pressGeometry;
    QPoint m_pressPoint;
    int m_cropHandle = 0;
    VECropSettings m_cropSettings;
    PanScanMode m_panScanMode = PanScanCentre;
    VEWatermarkSettings m_currentWatermark;
    int m_currentWatermarkIndex = -1;
    int m_lastWatermarkSlot = 0;
    int m_textDragHandle = 0;
    int m_imageDragHandle = 0;
    // The rectangle and the watermark scale at the last press.
    struct PressGeometry
    {
        double x = 0, y = 0, w = 0, h = 0, scaleX = 100, scaleY = 100;
    };
    PressGeometry m_press;
};
