/*
 * Plays a media file through the handle in m_player and reports position, state, cover and wave
 * data as Qt signals. Decoded frames reach frameCallback, which hands them to the window in
 * m_window. Three timers do the rest: one follows the position during playback, one redraws the
 * picture while it stands still, and one fetches wave data for files without video. A file has to
 * be opened with SetPlayFile before StartPlay can play it. m_bReachedEnd keeps a finished file
 * marked as ended after UpdateTime has stopped the player. Cover and track lists are read through
 * separate handles that live for one call.
 */
#include "player/BQQPlayObject.h"

#include "common/QConverterOperate.h"
#include "core/BQLanguageTable.h"
#include "player/VideoImageWindow.h"

#include "platform/jxcodec/libJXCodec.h"

#include <QFileInfo>
#include <QTimer>

namespace {

// frameCallback compares these two values with the format of each frame; a frame of another format
// is not drawn.
const unsigned kFormatYuv420 = 0;
const unsigned kFormatBgra = 30;

// Reads the lowest byte first on whatever machine it runs: 78 56 34 12 gives 0x12345678. p needs
// no alignment but must have four readable bytes.
quint32 readU32(const unsigned char* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Null becomes an empty string, so callers need only test isEmpty().
QString utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QString nameOrCode(const QString& code)
{
    const QString name = languageNameForCode(code.toUtf8().constData());
    return name.isEmpty() ? code : name;
}

// 3725000000 microseconds are 3725000 ms and print as 01:02:05; the part below a second is
// dropped. Two digits are the minimum width, so 100 hours print as 100.
QString timeText(uint64_t microseconds)
{
    // 64-bit milliseconds: hours are not wrapped, however long the file.
    const qint64 ms = qint64(double(microseconds) / 1000.0);
    return QStringLiteral("%1:%2:%3")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'));
}

struct SideSubtitleKind
{
    const char* ext;
    const char* label;
};

// The order here is the order in which side files appear in the subtitle list.
const SideSubtitleKind kSideSubtitles[] = {
    {"ass", "ASS"}, {"ssa", "SSA"},   {"srt", "SRT"}, {"idx", "VOBSUB"}, {"sub", "SUB"},
    {"smi", "SMI"}, {"sami", "SAMI"}, {"sup", "SUP"}, {"vtt", "WEBVTT"}, {"lrc", "LRC"},
};

// The side files' base: the path up to and including the file name's last
// "." (a dot in a folder name does not count), or the path plus ".".
QString sideFileBase(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot > slash)
        return path.left(dot + 1);
    return path + QLatin1Char('.');
}

} // namespace

QString languageNameForCode(const char* code)
{
    return code ? BQLanguageTable::nameOfCode(QString::fromUtf8(code)) : QString();
}

BQQPlayObject::BQQPlayObject(QObject* parent)
    : QObject(parent)
{
    // Registering the type by name lets emitPlayTime carry a uint64_t through a queued connection.
    qRegisterMetaType<uint64_t>("uint64_t");
    // The handle can be null, which is why later methods test m_player. The timers are only
    // created here; opening, playing and pausing start them.
    m_player = Player_Create(0xFFFFFFFF);
    m_timeTimer = new QTimer(this);
    m_screenTimer = new QTimer(this);
    m_audioDataTimer = new QTimer(this);
    connect(m_timeTimer, &QTimer::timeout, this, &BQQPlayObject::UpdateTime);
    connect(m_screenTimer, &QTimer::timeout, this, &BQQPlayObject::UpdataScreen);
    connect(m_audioDataTimer, &QTimer::timeout, this, &BQQPlayObject::OnAudioDataTime);
    const QString device = QConverterOperate::getAudioDeviceName();
    if (m_player && !device.isEmpty())
        Player_SetAudioDevice(m_player, device.toUtf8().constData());
}

BQQPlayObject::~BQQPlayObject()
{
    // The link to the window goes first, so a window destroyed later does not call into this
    // object. The callback holds this object as its user pointer and has to be unregistered before
    // the player and the object go.
    disconnect(m_windowGoing);
    if (m_player) {
        Player_SetVideoFrameHandle(m_player, nullptr, nullptr);
        Player_Close(m_player);
        Player_Release(m_player);
        m_player = nullptr;
    }
    for (QTimer* timer : {m_screenTimer, m_timeTimer, m_audioDataTimer}) {
        timer->stop();
        // Deleting a timer takes it out of its parent's list of children, so QObject does not
        // delete it a second time.
        delete timer;
    }
}

bool BQQPlayObject::isPlayTimerActive() const
{
    return m_timeTimer->isActive();
}
bool BQQPlayObject::isScreenTimerActive() const
{
    return m_screenTimer->isActive();
}
bool BQQPlayObject::isAudioDataTimerActive() const
{
    return m_audioDataTimer->isActive();
}

bool BQQPlayObject::hasMedia() const
{
    return m_player && (Player_HasVideo(m_player) || Player_HasAudio(m_player));
}

// The flag keeps the answer true after UpdateTime has stopped a finished player, whatever the
// player itself then reports. Callers make sure first that there is a player.
bool BQQPlayObject::reachedEnd() const
{
    return m_bReachedEnd || Player_IsCompleted(m_player);
}

// Static, because the library takes a plain function; the object comes back through user. It
// returns 1 for a frame passed to the window and 0 when there is no window, no frame or no
// matching format.
unsigned BQQPlayObject::frameCallback(void* frame, void* user)
{
    BQQPlayObject* self = static_cast<BQQPlayObject*>(user);
    VideoImageWindow* window = self ? self->m_window : nullptr;
    if (!window || !frame)
        return 0;
    const int width = int(Frame_GetVideoWidth(frame));
    const int height = int(Frame_GetVideoHeight(frame));
    switch (Frame_GetVideoFormat(frame)) {
    case kFormatYuv420: {
        unsigned char* planes[3];
        int strides[3];
        // YUV 4:2:0 keeps brightness and the two colour parts in separate planes, each with its
        // own stride; the BGRA frame below needs only plane 0.
        for (unsigned i = 0; i < 3; ++i) {
            planes[i] = Frame_GetVideoData(frame, i);
            strides[i] = int(Frame_GetVideoStride(frame, i));
        }
        window->showYUVImage(planes, width, height, strides);
        return 1;
    }
    case kFormatBgra:
        window->showImage(Frame_GetVideoData(frame, 0), unsigned(width), unsigned(height),
                          Frame_GetVideoStride(frame, 0));
        return 1;
    default:
        return 0;
    }
}

void BQQPlayObject::registerFrameCallback()
{
    if (m_player)
        Player_SetVideoFrameHandle(m_player, &BQQPlayObject::frameCallback, this);
}

void BQQPlayObject::SetPlayWindows(VideoImageWindow* window)
{
    // The callback reads the window on the video thread. Unregistering waits
    // for a running callback, so the swap needs no lock, and none is held
    // across the player calls a callback might be waiting behind.
    if (m_player)
        Player_SetVideoFrameHandle(m_player, nullptr, nullptr);
    // If the old window stayed connected, destroying it later would detach the new one.
    disconnect(m_windowGoing);
    m_window = window;
    // A direct connection runs the handler inside the window's own signal, before that window is
    // gone. A queued one could arrive after, with frames still going to a dead window in the
    // meantime. A null window is allowed: the callback then returns 0.
    if (window)
        m_windowGoing = connect(
            window, &VideoImageWindow::emitWindowDestroying, this, [this] { SetPlayWindows(nullptr); },
            Qt::DirectConnection);
    registerFrameCallback();
}

// Opens a file without starting it. On success the screen timer shows the still picture until
// OnPlayVideo takes over; on failure all timers stop, position and progress go back to zero, the
// window is hidden and the result is false.
bool BQQPlayObject::SetPlayFile(QString path, unsigned int width, unsigned int height)
{
    if (!m_player)
        return false;
    // A file that ran to its end was already stopped by UpdateTime, so only an unfinished one is
    // stopped here.
    if (!reachedEnd())
        Player_Stop(m_player);
    m_bReachedEnd = false;
    emit emitRefreshPlayView();
    if (Player_OpenEx(m_player, path.toUtf8().constData(), width, height, 0, 0)) {
        Player_SetTimeInterval(m_player, 50000);
        // The scale choice and the volume are kept in this object and applied again to each file
        // opened.
        ResizeVideoWindow(m_bKeepScale);
        Player_SetAudioVolume(m_player, int(m_volume));
        ShowTime(0);
        m_screenTimer->start(50);
        registerFrameCallback();
        if (m_window)
            m_window->resetOpenGl();
        IsNoVideoSet();
        // Our library records wave data only when asked; the visualiser
        // needs it for audio-only files.
        Player_EnableAudioWaveData(m_player, !Player_HasVideo(m_player) && Player_HasAudio(m_player));
        // The cover is read through its own handle, so the file is opened a second time. Without a
        // picture the signal carries a null image.
        emit emitCoverImage(getCoverImage(path));
        return true;
    }
    Player_Stop(m_player);
    m_screenTimer->stop();
    m_timeTimer->stop();
    m_audioDataTimer->stop();
    ShowTime(0);
    emit emitPlayPro(0.0);
    emit emitPlayFinish();
    if (m_window)
        m_window->hide();
    return false;
}

// With neither video nor audio nothing is emitted, and m_bAudioOnly keeps its previous value.
void BQQPlayObject::IsNoVideoSet()
{
    if (!m_player)
        return;
    if (Player_HasVideo(m_player)) {
        emit emitIsHaveVideo(true);
        m_bAudioOnly = false;
    } else if (Player_HasAudio(m_player)) {
        emit emitIsHaveVideo(false);
        m_bAudioOnly = true;
    }
}

void BQQPlayObject::StartPlay()
{
    emit emitPlayState(true);
    OnPlayVideo();
}

void BQQPlayObject::OnPlayVideo()
{
    if (!m_player)
        return;
    // With nothing to play the views get the signals of a finished file, so they go back to their
    // starting state.
    if (!hasMedia()) {
        ShowTime(0);
        emit emitPlayPro(0.0);
        emit emitPlayFinish();
        return;
    }
    if (reachedEnd())
        Player_Stop(m_player);
    if (!Player_Play(m_player))
        return;
    // Cleared only after Player_Play succeeds; a failed start leaves a finished file marked as
    // finished.
    m_bReachedEnd = false;
    if (Player_HasVideo(m_player)) {
        if (m_window)
            m_window->show();
    } else {
        m_audioDataTimer->start(50);
    }
    // While playing, frames come through the callback, so the redraw timer rests and the position
    // timer runs. OnPauseVideo swaps the two back.
    m_screenTimer->stop();
    m_timeTimer->start(100);
}

void BQQPlayObject::pausePlay()
{
    emit emitPlayState(false);
    OnPauseVideo();
}

void BQQPlayObject::OnPauseVideo()
{
    // If the player refuses to pause, the timers stay as they are and go on following the
    // playback.
    if (!m_player || !Player_Pause(m_player))
        return;
    m_screenTimer->start(50);
    m_timeTimer->stop();
    m_audioDataTimer->stop();
    // Null with length 0 tells receivers that no wave data follows, so they must accept a null
    // pointer.
    emit emitAudioData(nullptr, 0);
}

// Runs every 100 ms while playing, and once from frameStep when its timer is stopped. It notices
// the end of the file: it stops the player, marks the end, resets the views and goes back to
// redrawing the still picture.
void BQQPlayObject::UpdateTime()
{
    if (!m_player)
        return;
    if (Player_IsCompleted(m_player)) {
        Player_Stop(m_player);
        m_bReachedEnd = true;
        m_audioDataTimer->stop();
        emit emitAudioData(nullptr, 0);
        m_timeTimer->stop();
        ShowTime(0);
        emit emitPlayPro(0.0);
        emit emitPlayFinish();
        m_screenTimer->start(50);
        emit emitPlayPro(0.0);
        return;
    }
    const uint64_t duration = Player_GetDuration(m_player);
    const uint64_t playTime = Player_GetPlayTime(m_player);
    // At position 0 nothing is emitted, so the views keep what they last showed.
    if (playTime == 0)
        return;
    // 50 seconds of a 200 second file give 0.25. An unknown duration of 0 gives 0.0 instead of a
    // division by zero.
    emit emitPlayPro(duration ? double(playTime) / double(duration) : 0.0);
    ShowTime(playTime);
    if (m_window)
        m_window->update();
}

// Sends the time twice, as text for display and as raw microseconds. Without a player the total
// shows as 00:00:00.
void BQQPlayObject::ShowTime(uint64_t time)
{
    const uint64_t duration = m_player ? Player_GetDuration(m_player) : 0;
    emit emitPlayTime(QStringLiteral("%1 / %2").arg(timeText(time), timeText(duration)));
    emit emitPlayTime(time);
}

// fraction is the share of the duration, from 0 to 1: 0.25 of 200000000 microseconds seeks to
// 50000000. Clearing the flag makes a finished file count as unfinished again.
void BQQPlayObject::ProgressValueChange(double fraction)
{
    const uint64_t duration = m_player ? Player_GetDuration(m_player) : 0;
    m_bReachedEnd = false;
    Player_Seek(m_player, uint64_t(double(duration) * fraction));
    ShowTime(uint64_t(double(duration) * fraction));
}

void BQQPlayObject::beginAsyncSeek()
{
    Player_BeginAsyncSeek(m_player, 2000000);
}

void BQQPlayObject::endAsyncSeek()
{
    Player_EndAsyncSeek(m_player);
}

void BQQPlayObject::frameStep(int direction)
{
    if (!m_player)
        return;
    // Playback is paused before the step, or it would run on past the chosen frame. Since the
    // pause stops the position timer, UpdateTime is called by hand to show the new position.
    emit emitPlayState(false);
    OnPauseVideo();
    m_bReachedEnd = false;
    Player_FrameStep(m_player, direction);
    UpdateTime();
}

void BQQPlayObject::videoFrameStepUp()
{
    frameStep(1);
}

void BQQPlayObject::videoFrameStepDown()
{
    frameStep(-1);
}

void BQQPlayObject::OnBtnStop()
{
    // Without media, after the end or when the player refuses, nothing is emitted. A file that
    // ended has already sent its signals from UpdateTime.
    if (!hasMedia() || reachedEnd() || !Player_Stop(m_player))
        return;
    ShowTime(0);
    emit emitPlayPro(0.0);
    emit emitPlayFinish();
    m_screenTimer->stop();
    m_timeTimer->stop();
    m_audioDataTimer->stop();
    emit emitAudioData(nullptr, 0);
    if (m_window)
        m_window->hide();
}

void BQQPlayObject::VideoFinished()
{
    ShowTime(0);
    emit emitPlayPro(0.0);
    emit emitPlayFinish();
}

// OnBtnStop may return early and leave timers running, so they are stopped here in any case. After
// a normal stop emitPlayFinish goes out twice, so receivers must cope with a repeat.
void BQQPlayObject::closePlay()
{
    if (m_player) {
        OnBtnStop();
        Player_Close(m_player);
    }
    // A closed player has nothing left to refresh.
    m_screenTimer->stop();
    m_timeTimer->stop();
    m_audioDataTimer->stop();
    ShowTime(0);
    emit emitPlayPro(0.0);
    emit emitPlayFinish();
    emit emitClosePlay();
    emit emitAudioData(nullptr, 0);
}

// True for anything that is not playing: no media, ended, stopped or paused.
bool BQQPlayObject::IsPause()
{
    if (!hasMedia())
        return true;
    return reachedEnd() || Player_IsStop(m_player) || Player_IsPause(m_player);
}

void BQQPlayObject::UpdataScreen()
{
    if (m_player && Player_HasVideo(m_player))
        Player_ShowVideoFrame(m_player);
}

void BQQPlayObject::OnAudioDataTime()
{
    unsigned char* record = Player_GetAudioWaveData(m_player, 1);
    // The length is the number stored at byte 24 of the record, halved: 4096 gives 2048. The
    // record is freed right after the signal, so receivers must use or copy it within a direct
    // slot.
    if (record)
        emit emitAudioData(record, int(readU32(record + 24) / 2));
    Player_FreeAudioWaveData(m_player, record);
}

void BQQPlayObject::ResizeVideoWindow(bool keepScale)
{
    // Stored before the check, so a choice made without a window or player still applies when the
    // next file opens.
    m_bKeepScale = keepScale;
    if (!m_player || !m_window)
        return;
    const int width = int(Player_GetVideoWidth(m_player));
    const int height = int(Player_GetVideoHeight(m_player));
    if (keepScale) {
        const int ax = int(Player_GetVideoAspectX(m_player));
        const int ay = int(Player_GetVideoAspectY(m_player));
        // A file that states no aspect has 0 here; its pixel size then serves as the ratio, for
        // example 1920 to 1080.
        if (ax && ay)
            m_window->setVideoScale(ax, ay);
        else
            m_window->setVideoScale(width, height);
    } else {
        m_window->setVideoSize(width, height);
    }
}

void BQQPlayObject::setSoundVolume(int value)
{
    // Kept even without a player, so SetPlayFile can apply it later.
    m_volume = float(value < 0 ? 0 : value);
    if (m_player)
        Player_SetAudioVolume(m_player, value);
}

void BQQPlayObject::Screenshots(QString outPath)
{
    unsigned char* buffer = Player_CaptureVideoImage(m_player, 0, 0, 0);
    if (!buffer)
        return;
    QImage image;
    // The length is read from byte 2, where a BMP header keeps the file size. QImage decodes into
    // its own memory, so the buffer can be freed whether or not the picture was saved.
    if (image.loadFromData(buffer, int(readU32(buffer + 2))))
        image.save(outPath, "PNG");
    Player_FreeVideoImage(m_player, buffer);
}

// An embedded cover comes first; only without one is a picture taken from the video. An unreadable
// file, or one with neither, gives a null image. The QImage owns its pixels and outlives the
// handle.
QImage BQQPlayObject::getCoverImage(QString filePath)
{
    QImage image;
    void* info = Info_Create(0xFFFFFFFF);
    if (Info_Open(info, filePath.toUtf8().constData())) {
        if (const void* cover = Info_GetMetaData(info, "cover_image")) {
            image.loadFromData(MetaValue_GetData(cover), int(MetaValue_GetSize(cover)));
        } else if (Info_HasVideo(info)) {
            if (unsigned char* picture = Info_GetVideoImage(info, 0, 1, 0, 0, 0)) {
                image.loadFromData(picture, int(Image_GetSize(picture)));
                Info_FreeVideoImage(info, picture);
            }
        }
    }
    Info_Close(info);
    Info_Release(info);
    return image;
}

void BQQPlayObject::InitPlayViewParameter()
{
    registerFrameCallback();
    if (m_window)
        m_window->resetOpenGl();
}

void BQQPlayObject::setSubtitle(SubtitleValue_Info info)
{
    if (!m_player)
        return;
    Player_SetAudioIndex(m_player, info.audioIndex);
    // The selection counts as getSubltListOrAudioList builds its list: 0 is "No Subtitle", then
    // the file's own streams, then side files. With a count of 2, selection 0 gives index -1,
    // selection 2 gives stream 1, and 3 means a side file, taken from info.file.
    if (info.subtitleSelection <= info.subtitleCount) {
        // A side file chosen before would stay on the picture: it outranks
        // the file's own streams.
        Player_SetSubtlFile(m_player, nullptr);
        Player_SetSubtlIndex(m_player, info.subtitleSelection - 1);
    } else {
        Player_SetSubtlFile(m_player, info.file.c_str());
    }
}

// Appends to both lists without clearing them. The subtitle items are made with new and no pointer
// is kept here, so whoever owns the list has to delete them. If the file cannot be opened, the
// lists and info stay untouched.
void BQQPlayObject::getSubltListOrAudioList(QList<subltItemInfo*>& subtitles, QStringList& audios,
                                            SubtitleValue_Info& info, QString filePath)
{
    void* handle = Info_Create(0xFFFFFFFF);
    if (!Info_Open(handle, filePath.toUtf8().constData())) {
        Info_Release(handle);
        return;
    }
    const int audioCount = int(Info_GetAudioCount(handle));
    for (int i = 0; i < audioCount; ++i) {
        // The getters below take no track number, so the track has to be selected first.
        Info_SetAudioIndex(handle, i);
        QString text;
        const QString code = utf8(Info_GetAudioLanguage(handle));
        if (!code.isEmpty())
            text = nameOrCode(code);
        QString title = utf8(Info_GetAudioTitle(handle));
        if (title.isEmpty())
            title = utf8(Info_GetAudioCodecName(handle));
        // A code "xyz" without a known name and a title "Main" give "xyz(Main)"; the codec name
        // stands in for a missing title.
        text += QStringLiteral("(%1)").arg(title);
        audios.append(text);
    }

    const int subtitleCount = int(Info_GetSubtlCount(handle));
    info.subtitleCount = subtitleCount;
    if (subtitleCount == 0) {
        Info_Close(handle);
        Info_Release(handle);
        return;
    }
    // This entry must stay first and the file's own streams must follow in order, because
    // setSubtitle subtracts 1 to get the stream index.
    subtitles.append(new subltItemInfo{tr("No Subtitle").toUtf8().toStdString(), std::string()});
    for (int i = 0; i < subtitleCount; ++i) {
        Info_SetSubtlIndex(handle, i);
        QString text;
        const QString code = utf8(Info_GetSubtlLanguage(handle));
        if (!code.isEmpty())
            text = QStringLiteral("%1 ").arg(nameOrCode(code));
        const QString title = utf8(Info_GetSubtlTitle(handle));
        if (!title.isEmpty())
            text += QLatin1Char('(') + title + QLatin1Char(')');
        const QString codec = utf8(Info_GetSubtlCodecName(handle));
        if (!codec.isEmpty())
            text += QLatin1Char('(') + codec + QLatin1Char(')');
        subtitles.append(new subltItemInfo{text.toUtf8().toStdString(), std::string()});
    }

    const QString base = sideFileBase(filePath);
    for (const SideSubtitleKind& kind : kSideSubtitles) {
        const QString file = base + QLatin1String(kind.ext);
        const QFileInfo fileInfo(file);
        if (!fileInfo.isFile())
            continue;
        // "movie.srt" appears as "(movie)[SRT]". baseName() ends at the first dot, so
        // "show.one.srt" appears as "(show)[SRT]". Only side files carry a path in their item; the
        // entries before them have an empty one.
        const QString text =
            QLatin1Char('(') + fileInfo.baseName() + QLatin1String(")[") + QLatin1String(kind.label) + QLatin1Char(']');
        subtitles.append(new subltItemInfo{text.toUtf8().toStdString(), file.toUtf8().toStdString()});
    }
    Info_Close(handle);
    Info_Release(handle);
}
