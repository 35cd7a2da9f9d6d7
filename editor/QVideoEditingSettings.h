/*
 * Declares the model that the editor's pages and the preview player share. Pages call a setter to
 * change a section and a getter to receive a copy of it, and the four public slots take in what
 * the player reports. The player is borrowed through a QPointer, so the code tests it before use
 * and the model stays usable without one.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <cstdint>

#include "core/VEEditConfig.h"
#include "player/BQPlayerManager.h"

// The model behind the video editor: the edited item's configuration, with
// each section that shows in the preview forwarded to the player manager as
// soon as a page sets it, and the preview's own edits taken back.
class QVideoEditingSettings : public QObject
{
    Q_OBJECT
public:
    explicit QVideoEditingSettings(QObject* parent = nullptr);
    ~QVideoEditingSettings() override;

    void setPlayerManager(BQPlayerManager* manager);
    // Null before a manager is attached and again after the attached one is deleted.
    BQPlayerManager* getPlayerManager() const { return playerManager; }

    void setConfigSettings(VEEditConfig& config);
    // Replaces the config and brings the player into line with it; setConfigSettings() does the
    // first half alone.
    void setEditConfig(VEEditConfig& config);
    void getConfigSettings(VEEditConfig& config) const;
    void getEditConfig(VEEditConfig& config) const;
    // Gives direct access to the stored config, unlike the overload above, which copies it out.
    // Changes made through the reference reach the player after a call to
    // setPlayerManagerSettings(). The reference is valid as long as this object lives.
    VEEditConfig& getEditConfig() { return config; }
    void setPlayerManagerSettings();

    void setTrimTime(unsigned long long start, unsigned long long end);
    // For recording a range without disturbing playback.
    void setTrimTimeNoSeekPlayer(unsigned long long start, unsigned long long end);
    uint64_t getTrimStartTime() const { return config.trimStart; }
    uint64_t getTrimEndTime() const { return config.trimEnd; }

    void setEffectSettings(VEVideoEffectSettings& settings);
    void getEffectSettings(VEVideoEffectSettings& settings) const;
    void setDefaultEffectSettings();

    void setVideoEffectWkSettings(VEWatermarkSettings& settings);
    void getVideoEffectWkSettings(VEWatermarkSettings& settings) const;
    // Without an argument this overload restores the default overlay in the config and does not
    // inform the player. setFrameWkSettings() is overloaded the same way.
    void setVideoEffectWkSettings();

    void setFrameWkSettings(VEWatermarkSettings& settings);
    void getFrameWkSettings(VEWatermarkSettings& settings) const;
    void setFrameWkSettings();

    void setCropSettings(VECropSettings& settings);
    void getCropSettings(VECropSettings& settings) const;
    void setDefaultCropSettings();

    // Unlike most setters here, it forwards to the player even if given the stored watermark
    // itself.
    void setWatermarkSettings(VEWatermarkSettings& settings, bool flag, bool source);
    void getWatermarkSettings(VEWatermarkSettings& settings) const;
    void setDefaultWatermarkSettings();

    void setSubtitleSettings(VESubtitleSettings& settings);
    void getSubtitleSettings(VESubtitleSettings& settings) const;
    void setDefaultSubtitleSettings();

    void setSubtitleInfo(VESubtitleValue_Info& info);
    void getSubtitleInfo(VESubtitleValue_Info& info) const;
    void setDefaultSubtitleInfo();

    void setSubltItemInfoList(QList<VESubltItemInfo>& list);
    void getSubltItemInfoList(QList<VESubltItemInfo>& list) const;

    void setProgramValueInfo(VEProgramValueInfo& info);
    void getProgramValueInfo(VEProgramValueInfo& info) const;

    void setSubtitleTrackList(QList<EVSubtitleTrack>& list);
    void getSubtitleTrackList(QList<EVSubtitleTrack>& list) const;

    void setAudioBackgroundSettings(VEAudioBackgroundSettings& settings, bool source);
    void getAudioBackgroundSettings(VEAudioBackgroundSettings& settings) const;
    void setDefaultAudioBackgroundSettings();

    void setAudioSettings(VEAudioSettings& settings);
    void getAudioSettings(VEAudioSettings& settings) const;
    void setDefaultAudioSettings();

    void setAudiolist(QStringList list);
    void getAudiolist(QStringList& list) const;

    void setAudioTagInfo(VEAudioTagInfo& info);
    void getAudioTagInfo(VEAudioTagInfo& info) const;

    // Output size in the config, not the size of the source, which getVideoSize() asks of the
    // player.
    void setResolutionSize(int width, int height);
    QSize getResolutionSize() const;

    void setIsWatermarkAudioStartTime(bool on);
    bool getIsWatermarkAudioStartTime() const { return isWatermarkAudioStartTime; }

    QSize getCropMinSize();
    void setPanScanMode(PanScanMode mode);
    QSize getVideoSize();
    // Where the edited picture lies in the preview frame, as fractions of
    // the frame: bars beside a turned or reshaped picture are outside it.
    QRectF pictureInFrame();
    // Gives 0 when no player is attached, so callers should not divide by it unchecked.
    uint64_t getDuration();
    uint64_t getPlaylength();
    // Works from the trim range where that has a usable end, and needs the player's duration
    // otherwise.
    uint64_t getTrimTimeLength();

public slots:
    void playerChange();
    // Connected to the player's signal by setPlayerManager(); it also shifts the overlay start
    // times when isWatermarkAudioStartTime is set.
    void trimTimeChange(uint64_t start, uint64_t end);
    void cropAreaChange(VECropSettings settings);
    // The index does not select a layer: the settings replace the user watermark whatever its
    // value.
    void watermarkRectChange(VEWatermarkSettings settings, int index);

private:
    // Cleared when the editor deletes its player early.
    QPointer<BQPlayerManager> playerManager;
    // The single stored copy of the edit. Setters compare addresses against its sections to
    // recognise a caller passing one of them back.
    VEEditConfig config;
    bool isWatermarkAudioStartTime = false;
};
