#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "core/subltItemInfo.h"
#include "player/SubtitleValue_Info.h"

class QTimer;
class VideoImageWindow;

// English name of an ISO 639 language code, or an empty text.
QString languageNameForCode(const char* code);

// Playback controller of the stand-alone player: drives a codec-library
// player itself, keeps the time text and progress up to date, hands frames
// to a VideoImageWindow and wave data to the visualiser.
class BQQPlayObject : public QObject
{
    Q_OBJECT
public:
    explicit BQQPlayObject(QObject* parent = nullptr);
    ~BQQPlayObject() override;

    bool SetPlayFile(QString path, unsigned int width, unsigned int height);
    // The window may be swapped while playing: no frame reaches the old one
    // once this returns. A window deleted while still set is let go first.
    void SetPlayWindows(VideoImageWindow* window);
    void InitPlayViewParameter();
    void IsNoVideoSet();
    bool IsPause();
    void setSubtitle(SubtitleValue_Info info);
    // Texts of the file's audio tracks and its subtitle choices (streams,
    // then side files with the same base name); the caller empties the lists.
    static void getSubltListOrAudioList(QList<subltItemInfo*>& subtitles, QStringList& audios, SubtitleValue_Info& info,
                                        QString filePath);

    // For the surface and tests.
    void* playerHandle() const { return m_player; }
    float volume() const { return m_volume; }
    bool isAudioOnly() const { return m_bAudioOnly; }
    bool isPlayTimerActive() const;
    bool isScreenTimerActive() const;
    bool isAudioDataTimerActive() const;

signals:
    void emitPlayTime(QString time);
    void emitPlayTime(uint64_t time);
    // Delivered directly: the record is handed back to the player as soon as
    // the emission returns, so receivers connect with Qt::DirectConnection.
    void emitAudioData(unsigned char* data, int sps);
    void emitPlayFinish();
    void emitIsHaveVideo(bool bHave);
    void emitPlayState(bool bPlay);
    void emitPlayPro(double pro);
    void emitClosePlay();
    void emitRefreshPlayView();
    void emitCoverImage(QImage image);

public slots:
    void setSoundVolume(int value);
    void ProgressValueChange(double fraction);
    void OnBtnStop();
    void closePlay();
    void OnPlayVideo();
    void OnPauseVideo();
    void StartPlay();
    void pausePlay();
    void ResizeVideoWindow(bool keepScale = true);
    void videoFrameStepUp();
    void videoFrameStepDown();
    void Screenshots(QString outPath);
    QImage getCoverImage(QString filePath);
    void beginAsyncSeek();
    void endAsyncSeek();

private slots:
    void UpdateTime();
    void UpdataScreen();
    void OnAudioDataTime();
    void VideoFinished();
    void ShowTime(uint64_t time);

private:
    static unsigned frameCallback(void* frame, void* user);
    bool hasMedia() const;
    bool reachedEnd() const;
    void registerFrameCallback();
    void frameStep(int direction);

    void* m_player = nullptr;
    QTimer* m_timeTimer = nullptr;
    QTimer* m_screenTimer = nullptr;
    QTimer* m_audioDataTimer = nullptr;
    float m_volume = 100.0f;
    VideoImageWindow* m_window = nullptr;
    QMetaObject::Connection m_windowGoing;
    bool m_bAudioOnly = false;
    bool m_bKeepScale = true;
    // Our library forgets the end once the end-of-play tick has stopped it;
    // the controller remembers it until the next play, open or seek.
    bool m_bReachedEnd = false;
};
