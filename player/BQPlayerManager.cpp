/*
 * Drives the player library for the user interface: it opens media, pushes edit settings and turns
 * the play position into signals for progress, times and wave data. setPlayFile and setPlayer end
 * in finishOpen, which seeks to the trim start and hooks the frame callbacks to the two windows.
 * During play m_playTimer polls updateTime; after a pause or stop m_screenTimer takes over and
 * asks for pictures. Times are in microseconds, and those shown to the user count from
 * m_trimStart.
 */
#include "player/BQPlayerManager.h"

#include <QImage>
#include <QtEndian>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <numeric>

#include "core/BQFrameClass.h"
#include "core/BQInfoClass.h"
#include "core/BQPlayerClass.h"
#include "player/QMediaElementWindow.h"

namespace {

constexpr unsigned kFormatYuv420 = 0;
constexpr unsigned kFormatBgra = 30;

// Angles of 90 and 270 count as turned, 0 and 180 do not. Callers use this to swap width and
// height.
bool rotated(const VECropSettings& s)
{
    return s.rotation % 180 != 0;
}

// A leading "@" marks a vertical font face on the desktop the settings came from.
QByteArray fontName(const std::string& font)
{
    QByteArray name = QByteArray::fromStdString(font);
    if (name.startsWith('@'))
        name.remove(0, 1);
    return name;
}

// An empty text reaches the library as null. The pointer belongs to text, so it is valid only
// while that string lives unchanged.
const char* orNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

double clampUnit(double v)
{
    // The test is negated because a NaN compares false with everything: v <= 0.0 would let it
    // through.
    if (!(v > 0.0)) // NaN too
        return 0.0;
    return v > 1.0 ? 1.0 : v;
}

// Keeps the rectangle inside the unit square by cutting its size, not by moving it: x 0.75 with
// width 0.5 ends as width 0.25. The corner is clamped first, so the remaining room cannot be
// negative.
void clampRect(VENormRect& r)
{
    r.x = clampUnit(r.x);
    r.y = clampUnit(r.y);
    r.width = std::min(clampUnit(r.width), 1.0 - r.x);
    r.height = std::min(clampUnit(r.height), 1.0 - r.y);
}

// Microseconds as hours, minutes and seconds: 3661500000 gives 01:01:01, or 01:01:01.500 with
// withMs. Fractions are cut, not rounded, and hours do not wrap at 24.
QString parts(uint64_t position, bool withMs)
{
    const uint64_t ms = position / 1000;
    const QChar zero(QLatin1Char('0'));
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(ms / 3600000, 2, 10, zero)
                       .arg((ms / 60000) % 60, 2, 10, zero)
                       .arg((ms / 1000) % 60, 2, 10, zero);
    if (withMs)
        text += QStringLiteral(".%1").arg(ms % 1000, 3, 10, zero);
    return text;
}

// Fractions of the play length are taken in single precision; a negative
// or NaN fraction would not convert to an unsigned time.
uint64_t scaled(uint64_t length, float fraction)
{
    // At one hour (3600000000) neighbouring float values lie 256 microseconds apart, so results
    // are only that fine.
    const float product = float(length) * fraction;
    return product > 0.0f ? uint64_t(product) : 0;
}

} // namespace

BQPlayerManager::BQPlayerManager(QObject* parent)
    : QObject(parent)
{
    // Queued signal connections copy their arguments through the meta-type system, which must know
    // these types by name.
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<VECropSettings>("VECropSettings");
    qRegisterMetaType<VEWatermarkSettings>("VEWatermarkSettings");
    m_playTimer = new QTimer(this);
    m_screenTimer = new QTimer(this);
    m_audioTimer = new QTimer(this);
    connect(m_playTimer, &QTimer::timeout, this, &BQPlayerManager::updateTime);
    connect(m_screenTimer, &QTimer::timeout, this, &BQPlayerManager::updataScreen);
    connect(m_audioTimer, &QTimer::timeout, this, &BQPlayerManager::audioDataChanged);
}

BQPlayerManager::~BQPlayerManager()
{
    // No callback may run into a window or into this object once we go.
    if (hasHandle()) {
        // The callbacks carry this object as their user pointer, so they are unhooked before the
        // player and the timers are destroyed.
        m_player->SetVideoFrameHandle_Player(nullptr, nullptr);
        m_player->SetOriginalVideoFrameHandle_Player(nullptr, nullptr);
    }
    delete m_player;
    m_player = nullptr;
    delete m_info;
    m_info = nullptr;
    // The timers are also children of this object. Deleting a child removes it from its parent, so
    // QObject's destructor does not delete it a second time.
    for (QTimer* timer : {m_screenTimer, m_playTimer, m_audioTimer}) {
        timer->stop();
        delete timer;
    }
}

// The wrapper object can exist without a library player behind it, for example after a failed
// creation, so both are tested.
bool BQPlayerManager::hasHandle() const
{
    return m_player && m_player->IsCreatePlayer();
}

bool BQPlayerManager::isPlayTimerActive() const
{
    return m_playTimer->isActive();
}
bool BQPlayerManager::isScreenTimerActive() const
{
    return m_screenTimer->isActive();
}
bool BQPlayerManager::isAudioTimerActive() const
{
    return m_audioTimer->isActive();
}

// Keeps an existing player, and reuses the wrapper when an earlier creation failed. Success is
// read back through hasHandle, not from Create_Player itself.
bool BQPlayerManager::createrPlayer(bool all)
{
    if (!hasHandle()) {
        if (!m_player)
            m_player = new BQPlayerClass;
        m_player->Create_Player(all);
    }
    return hasHandle();
}

void BQPlayerManager::setIsM4VPlayer(bool shared)
{
    m_bSharedPlayer = shared;
}

// Shared by both frame callbacks. Returns 1 when the picture went to the window, and 0 for a
// missing window, a missing frame or a format other than the two constants above.
unsigned BQPlayerManager::drawFrame(void* frame, QMediaElementWindow* window)
{
    if (!window || !frame)
        return 0;
    BQFrameClass wrapper;
    wrapper.Reference_Frame(frame);
    const unsigned format = wrapper.GetVideoFormat_Frame();
    const int width = int(wrapper.GetVideoWidth_Frame());
    const int height = int(wrapper.GetVideoHeight_Frame());
    if (format == kFormatYuv420) {
        // Planar 4:2:0 video has separate luma and chroma planes, each with its own stride, so all
        // three pairs are gathered before the window is called.
        unsigned char* planes[3];
        int strides[3];
        for (unsigned i = 0; i < 3; ++i) {
            planes[i] = wrapper.GetVideoData_Frame(i);
            strides[i] = int(wrapper.GetVideoStride_Frame(i));
        }
        window->showYUVImage(planes, width, height, strides);
        return 1;
    }
    if (format == kFormatBgra) {
        // The view copies stride x height bytes: a stride of 0 would hand it an empty picture.
        window->showImage(wrapper.GetVideoData_Frame(0), unsigned(width), unsigned(height),
                          wrapper.GetVideoStride_Frame(0));
        return 1;
    }
    return 0;
}

// The library takes a plain function pointer, so the manager travels as user. The window is looked
// up anew for each frame, and drawFrame returns 0 when there is none.
unsigned BQPlayerManager::previewFrameCallback(void* frame, void* user)
{
    BQPlayerManager* self = static_cast<BQPlayerManager*>(user);
    return self ? drawFrame(frame, self->m_previewWindow) : 0;
}

unsigned BQPlayerManager::originalFrameCallback(void* frame, void* user)
{
    BQPlayerManager* self = static_cast<BQPlayerManager*>(user);
    return self ? drawFrame(frame, self->m_originalWindow) : 0;
}

// The last step shared by the open calls; media must already be open in m_player. Listeners of
// emitPlayerChange are told last, when the position, the callbacks and m_audioOnly are settled.
void BQPlayerManager::finishOpen(unsigned int watermarkCount)
{
    m_player->SetVideoWatermarkMaxCount_Player(watermarkCount);
    m_player->SetTimeInterval_Player(50000);
    m_player->Seek_Player(m_trimStart);
    // Until onPlay stops this timer, updataScreen asks for a picture every 50 ms, so the preview
    // can show one before playback starts.
    m_screenTimer->start(50);
    // Without a window both the function and the user pointer are null, so the library has nothing
    // to call. The original picture below follows the same rule.
    m_player->SetVideoFrameHandle_Player(m_previewWindow ? &BQPlayerManager::previewFrameCallback : nullptr,
                                         m_previewWindow ? this : nullptr);
    m_player->SetOriginalVideoFrameHandle_Player(m_originalWindow ? &BQPlayerManager::originalFrameCallback : nullptr,
                                                 m_originalWindow ? this : nullptr);
    videoCheck();
    emit emitPlayerChange();
}

// Brings the interface to its stopped state after a failed open. It may run without a player:
// showTimes reaches the library only through getPlaylength, which gives 0 when there is no handle.
void BQPlayerManager::failOpen()
{
    m_screenTimer->stop();
    m_playTimer->stop();
    m_audioTimer->stop();
    showTimes(0);
    emit emitPlayProgress(0);
    emit emitPlayFinish();
    for (QMediaElementWindow* window : {m_originalWindow, m_previewWindow})
        if (window)
            window->setHidden(false);
}

// Track choices are checked against the file now playing: each open gets
// its own information handle, scoped to the program (a disc's title) played.
void BQPlayerManager::openInfo(const QByteArray& path, bool disc, unsigned program)
{
    delete m_info;
    m_info = new BQInfoClass;
    m_info->Create_Info();
    const bool opened = disc ? m_info->OpenDVD_Info(path.constData()) : m_info->Open_Info(path.constData());
    // Program 0 is not passed on; the handle then stays as it was opened.
    if (opened && program > 0)
        m_info->SetProgrIndex_Info(program);
}

bool BQPlayerManager::setPlayFile(QString path, VEEditConfig config, unsigned int watermarkCount)
{
    m_outputWidth = config.outputWidth;
    m_outputHeight = config.outputHeight;
    if (!hasHandle())
        createrPlayer(true);
    if (!hasHandle()) {
        failOpen();
        return false;
    }
    // Whatever the player is still busy with is stopped before it opens something else.
    if (!m_player->IsCompleted_Player())
        m_player->Stop_Player();
    const QByteArray utf8 = path.toUtf8();
    const bool disc = config.discSource != 0;
    // Negative sizes become 0 first, since a plain cast would turn -1 into 4294967295.
    const unsigned w = unsigned(std::max(0, m_outputWidth));
    const unsigned h = unsigned(std::max(0, m_outputHeight));
    const bool opened = disc ? m_player->OpenDVD_ExPlayer(utf8.constData(), w, h, 0, 0)
                             : m_player->OpenEx_Player(utf8.constData(), w, h, 0, 0);
    m_player->SetProgrIndex_Player(unsigned(std::max(0, config.programInfo.ProgramIndex)));
    if (!opened) {
        failOpen();
        return false;
    }
    openInfo(utf8, disc, unsigned(std::max(0, config.programInfo.ProgramIndex)));
    finishOpen(watermarkCount);
    return true;
}

// Opens a plain file without an edit configuration: it is not treated as a disc, and no program is
// chosen for the information handle.
bool BQPlayerManager::setPlayFile(QString path, unsigned int width, unsigned int height, unsigned int watermarkCount)
{
    m_outputWidth = int32_t(width);
    m_outputHeight = int32_t(height);
    if (!hasHandle())
        createrPlayer(true);
    if (!hasHandle()) {
        failOpen();
        return false;
    }
    if (!m_player->IsCompleted_Player())
        m_player->Stop_Player();
    const QByteArray utf8 = path.toUtf8();
    if (!m_player->OpenEx_Player(utf8.constData(), width, height, 0, 0)) {
        failOpen();
        return false;
    }
    openInfo(utf8, false, 0);
    finishOpen(watermarkCount);
    return true;
}

// Attaches to a player handle made elsewhere instead of creating one. There is no path to open
// here, so the information handle is opened from the player itself.
bool BQPlayerManager::setPlayer(void* playerHandle, unsigned int width, unsigned int height,
                                unsigned int watermarkCount)
{
    m_outputWidth = int32_t(width);
    m_outputHeight = int32_t(height);
    if (!m_player)
        m_player = new BQPlayerClass;
    if (!m_player->Reference_Player(playerHandle)) {
        failOpen();
        return false;
    }
    delete m_info;
    m_info = new BQInfoClass;
    m_info->Create_Info();
    m_info->OpenWithPlayer_Info(m_player->handle());
    finishOpen(watermarkCount);
    return true;
}

// The callback is unhooked before the pointer changes and hooked again only for a real window, so
// none is registered while the windows are swapped. The new window then gets its picture shape.
void BQPlayerManager::setMediaOriginalWindow(QMediaElementWindow* window)
{
    if (hasHandle())
        m_player->SetOriginalVideoFrameHandle_Player(nullptr, nullptr);
    m_originalWindow = window;
    if (hasHandle()) {
        if (window)
            m_player->SetOriginalVideoFrameHandle_Player(&BQPlayerManager::originalFrameCallback, this);
        resizeVideoWindow();
    }
}

// Keeps the same order as setMediaOriginalWindow: unhook, swap, hook, then give the window its
// shape.
void BQPlayerManager::setMediaPreviewWindow(QMediaElementWindow* window)
{
    if (hasHandle())
        m_player->SetVideoFrameHandle_Player(nullptr, nullptr);
    m_previewWindow = window;
    if (hasHandle()) {
        if (window)
            m_player->SetVideoFrameHandle_Player(&BQPlayerManager::previewFrameCallback, this);
        resizeVideoWindow();
    }
}

// The library packs the width in the low 32 bits and the height in the high 32: 0x0000043800000780
// is 1920 x 1080. Without a player the size is 0 x 0.
QSize BQPlayerManager::videoSize()
{
    const uint64_t packed = hasHandle() ? m_player->GetVideoSize_Player() : 0;
    return QSize(int(packed & 0xFFFFFFFFu), int(packed >> 32));
}

// Gives each window the proportions it should draw in. The original window takes the source's
// aspect ratio, or its pixel size when either part of the ratio is 0. The preview tries the
// output's aspect ratio, then the requested output size, then the source's shape.
void BQPlayerManager::resizeVideoWindow()
{
    if (!hasHandle())
        return;
    const uint64_t aspect = m_player->GetVideoAspectRatio_Player();
    const int ax = int(aspect & 0xFFFFFFFFu);
    const int ay = int(aspect >> 32);
    const QSize source = (ax >= 1 && ay >= 1) ? QSize(ax, ay) : videoSize();
    if (m_originalWindow)
        m_originalWindow->setVideoElementSize(source.width(), source.height());
    if (m_previewWindow) {
        // The output's shape as it will be displayed: its size alone does
        // not give it (a 4:3 source at 1280x720 keeps 4:3 in wider pixels),
        // and the aspect edits change it. The library renders both.
        const uint64_t shown = m_player->GetOutputAspectRatio_Player();
        const int sx = int(shown & 0xFFFFFFFFu);
        const int sy = int(shown >> 32);
        if (sx >= 1 && sy >= 1)
            m_previewWindow->setVideoElementSize(sx, sy);
        else if (m_outputWidth > 0 && m_outputHeight > 0)
            m_previewWindow->setVideoElementSize(m_outputWidth, m_outputHeight);
        else
            m_previewWindow->setVideoElementSize(source.width(), source.height());
    }
}

// An end not beyond the start means "to the end of the media".
bool BQPlayerManager::trimEndSet() const
{
    return m_trimEnd > m_trimStart;
}

uint64_t BQPlayerManager::getDuration()
{
    return hasHandle() ? m_player->GetDuration_Player() : 0;
}

// The length of the trimmed part. A trim of 2000000 to 5000000 gives 3000000; with the end at 0
// and a duration of 10000000 it is 8000000. A start at or past the duration gives 0, where the
// unsigned subtraction would wrap.
uint64_t BQPlayerManager::getPlaylength()
{
    if (!hasHandle())
        return 0;
    if (trimEndSet())
        return m_trimEnd - m_trimStart;
    const uint64_t duration = m_player->GetDuration_Player();
    return duration > m_trimStart ? duration - m_trimStart : 0;
}

uint64_t BQPlayerManager::getVideoSize()
{
    return hasHandle() ? m_player->GetVideoSize_Player() : 0;
}

QSize BQPlayerManager::getResolutionSize() const
{
    return QSize(m_outputWidth, m_outputHeight);
}

// The range for trim play starts out as the whole trim; onTrimPlay later narrows it.
void BQPlayerManager::applyTrim(uint64_t start, uint64_t end)
{
    m_trimStart = start;
    m_trimEnd = end;
    m_subStart = start;
    m_subEnd = end;
}

// Unlike onTrim, this neither stops playback nor emits anything. The trim is stored even without a
// player, and finishOpen then seeks to it.
void BQPlayerManager::setTrimTime(uint64_t start, uint64_t end)
{
    applyTrim(start, end);
    if (hasHandle())
        m_player->Seek_Player(start);
}

bool BQPlayerManager::captureImage(QString path, QString format)
{
    if (!hasHandle())
        return false;
    unsigned char* bmp = m_player->CaptureVideoImage_Player(0, 0, 0);
    if (!bmp)
        return false;
    uint32_t length = 0;
    std::memcpy(&length, bmp + 2, sizeof length); // little-endian BMP file size
    length = qFromLittleEndian(length);
    QImage image;
    // A BMP file header alone takes 14 bytes, so a shorter or equal length cannot hold a picture.
    const bool loaded = length > 14 && image.loadFromData(bmp, int(length), "BMP");
    const QByteArray fmt = format.toLower().toLatin1();
    // With a null format QImage chooses by the path's suffix, and -1 asks for its default quality.
    const bool saved = loaded && image.save(path, fmt.isEmpty() ? nullptr : fmt.constData(), -1);
    // Freed whether or not loading and saving worked. The QImage holds its own decoded pixels by
    // now.
    m_player->FreeVideoImage_Player(bmp);
    return saved;
}

QString BQPlayerManager::timeText(uint64_t position, uint64_t length)
{
    return QStringLiteral("%1 / %2").arg(parts(position, false), parts(length, false));
}

QString BQPlayerManager::timeTextWithMs(uint64_t position, uint64_t length)
{
    return QStringLiteral("%1 / %2").arg(parts(position, true), parts(length, true));
}

// Expects a time already counted from the trim start, and sends it in both forms, each beside the
// trimmed length.
void BQPlayerManager::showTimes(uint64_t relative)
{
    const uint64_t length = getPlaylength();
    emit emitPlayTime(timeText(relative, length));
    emit emitPlayTime2(timeTextWithMs(relative, length));
}

// Halfway through the trimmed part gives 0.5. A length of 0 gives 0.0 instead of a division by
// zero.
double BQPlayerManager::fractionOf(uint64_t relative)
{
    const uint64_t length = getPlaylength();
    return length ? double(relative) / double(length) : 0.0;
}

// A time before the trim start gives 0, since the unsigned difference would wrap to a huge value.
uint64_t BQPlayerManager::relativeToTrim(uint64_t time) const
{
    return time > m_trimStart ? time - m_trimStart : 0;
}

// Decides whether wave data is needed: only for media with sound and no picture. m_audioOnly then
// makes onPlay start the audio timer. Video wins when both exist, and media with neither leaves
// the flag as it was and sends no signal.
void BQPlayerManager::videoCheck()
{
    if (!hasHandle())
        return;
    if (m_player->HasVideo_Player()) {
        m_player->EnableAudioWaveData_Player(0);
        emit emitIsHaveVideo(true);
        m_audioOnly = 0;
    } else if (m_player->HasAudio_Player()) {
        m_player->EnableAudioWaveData_Player(1);
        emit emitIsHaveVideo(false);
        m_audioOnly = 1;
    }
}

// Polled every 100 ms during play. The order of the checks matters: the end of a trim play pauses
// at its end, while the end of the trim or of the media stops and rewinds through onStop.
void BQPlayerManager::updateTime()
{
    if (!hasHandle())
        return;
    const uint64_t t = m_player->GetPlayTime_Player();
    if (m_bTrimPlaying && t > m_subEnd) {
        // Polling can notice the end up to one interval late, so the position is set back to
        // m_subEnd and that time is reported.
        m_player->Seek_Player(m_subEnd);
        const uint64_t relative = relativeToTrim(m_subEnd);
        emit emitPlayProgress(fractionOf(relative));
        showTimes(relative);
        // Cleared here so that a following onPlay is not cut off at m_subEnd again and the next
        // onTrimPlay seeks to its start.
        m_bTrimPlaying = false;
        pause();
        emit emitPlayState(false);
        emit emitTrimPlayState(false);
        return;
    }
    if (trimEndSet() && t > m_trimEnd) {
        onStop();
        return;
    }
    if (!m_player->IsCompleted_Player()) {
        // A time of 0 is not reported, so the display keeps its last position until the player
        // gives a later one.
        if (t != 0) {
            const uint64_t relative = relativeToTrim(t);
            emit emitPlayProgress(fractionOf(relative));
            showTimes(relative);
        }
        return;
    }
    onStop();
}

void BQPlayerManager::updataScreen()
{
    if (hasHandle() && m_player->HasVideo_Player() && !m_player->IsCompleted_Player())
        m_player->ShowVideoFrame_Player();
}

void BQPlayerManager::audioDataChanged()
{
    if (!hasHandle())
        return;
    unsigned char* record = m_player->GetAudioWaveData_Player(1);
    if (record) {
        uint32_t bytes = 0;
        std::memcpy(&bytes, record + 24, sizeof bytes);
        emit emitAudioData(record, int(qFromLittleEndian(bytes) >> 1));
    }
    // The record is released as soon as the signal returns, so a receiver must copy what it wants
    // to keep and must be connected directly, not queued.
    m_player->FreeAudioWaveData_Player(record);
}

// Swaps the timers only when the library accepts the pause. The null wave record tells listeners
// that no sound is playing. Play state signals are left to the callers, which differ in what they
// announce.
void BQPlayerManager::pause()
{
    if (hasHandle() && m_player->Pause_Player()) {
        m_screenTimer->start(50);
        m_playTimer->stop();
        m_audioTimer->stop();
        emit emitAudioData(nullptr, 0);
    }
}

// value is a fraction of the trimmed length: 0.25 of 8000000 with the trim starting at 2000000
// seeks to 4000000. A negative or NaN product fails the comparison and goes to the trim start, as
// its conversion to unsigned would be undefined.
void BQPlayerManager::progressValueChange(double value)
{
    if (!hasHandle())
        return;
    const double offset = double(getPlaylength()) * value;
    const uint64_t relative = offset > 0.0 ? uint64_t(offset) : 0;
    m_player->Seek_Player(m_trimStart + relative);
    showTimes(relative);
}

void BQPlayerManager::beginAsyncSeek()
{
    if (hasHandle())
        m_player->BeginAsyncSeek_Player(2000000);
}

void BQPlayerManager::endAsyncSeek()
{
    if (hasHandle())
        m_player->EndAsyncSeek_Player();
}

// Stops, rewinds to the trim start and reports position 0. The trim play flag is cleared in any
// case, but signals and timers change only when there is media and Stop_Player succeeds.
void BQPlayerManager::onStop()
{
    m_bTrimPlaying = false;
    if (!hasHandle() || !m_player->HasVideoAndAudio_Player())
        return;
    if (m_player->Stop_Player()) {
        m_player->Seek_Player(m_trimStart);
        showTimes(0);
        emit emitPlayProgress(0);
        emit emitPlayFinish();
        m_screenTimer->start(50);
        m_playTimer->stop();
        m_audioTimer->stop();
        emit emitAudioData(nullptr, 0);
    }
}

// Media without any track is reported as finished at once. The timers change only after
// Play_Player succeeds, so a refused start leaves them running as before.
void BQPlayerManager::onPlay()
{
    if (!hasHandle())
        return;
    if (!m_player->HasVideoAndAudio_Player()) {
        showTimes(0);
        emit emitPlayProgress(0);
        emit emitPlayFinish();
        return;
    }
    if (m_player->IsCompleted_Player())
        m_player->Stop_Player();
    if (!m_player->Play_Player()) {
        emit emitPlayState(false);
        return;
    }
    emit emitPlayState(true);
    // videoCheck enabled wave data only for sound without a picture, so there is nothing to poll
    // otherwise.
    if (m_audioOnly)
        m_audioTimer->start(50);
    m_screenTimer->stop();
    m_playTimer->start(100);
}

// Ends a trim play for good: the next onTrimPlay seeks to its start. onTrimPause keeps the flag,
// and with it the position.
void BQPlayerManager::onPause()
{
    m_bTrimPlaying = false;
    pause();
    emit emitPlayState(false);
}

void BQPlayerManager::closePlay()
{
    if (!hasHandle())
        return;
    // Must come before Close_Player, because it asks the player for its tracks and seeks. onStop
    // sends nothing when the stop is refused, so the zero state is signalled again below.
    onStop();
    m_player->Close_Player();
    showTimes(0);
    emit emitPlayProgress(0);
    emit emitPlayFinish();
    emit emitClosePlay();
    emit emitAudioData(nullptr, 0);
}

void BQPlayerManager::startPlay()
{
    onPlay();
    emit emitPlayState(true);
}

// Unlike onPause, this leaves m_bTrimPlaying alone, so a trim play that is resumed still ends at
// m_subEnd.
void BQPlayerManager::pausePlay()
{
    pause();
    emit emitPlayState(false);
}

// Both positions are fractions of the trimmed length. With the trim starting at 1000000, a length
// of 8000000 and positions 0.25 and 0.5, the range is 3000000 to 5000000.
void BQPlayerManager::onTrimPlay(float startPos, float endPos)
{
    const uint64_t length = getPlaylength();
    m_subStart = m_trimStart + scaled(length, startPos);
    m_subEnd = m_trimStart + scaled(length, endPos);
    // Only a newly begun trim play seeks. After onTrimPause the flag is still set, so play goes on
    // from the paused position with the bounds just computed.
    if (!m_bTrimPlaying) {
        m_bTrimPlaying = true;
        if (hasHandle())
            m_player->Seek_Player(m_subStart);
    }
    onPlay();
    emit emitPlayState(true);
    emit emitTrimPlayState(true);
}

void BQPlayerManager::onTrimPause()
{
    pause();
    emit emitPlayState(false);
    emit emitTrimPlayState(false);
}

// Moves one picture back or forward, first to pos when isSeek is set. pos is a fraction of the
// trimmed length and also serves the range test, so it must describe the current position even
// without a seek.
void BQPlayerManager::frameStep(bool previous, bool isSeek, float pos)
{
    if (!hasHandle())
        return;
    // Stepping starts from a paused picture, so running playback and any trim play end first.
    if (!m_player->IsPause_Player()) {
        m_bTrimPlaying = false;
        pause();
        emit emitPlayState(false);
        emit emitTrimPlayState(false);
    }
    const uint64_t length = getPlaylength();
    const uint64_t target = m_trimStart + scaled(length, pos);
    if (isSeek)
        m_player->Seek_Player(target);
    // No step back at the trim start, and none forward at a set trim end. Without an end, stepping
    // forward is not limited here. When the step is left out, a seek still updates the picture at
    // its target.
    const bool inRange = previous ? target > m_trimStart : (!trimEndSet() || target < m_trimEnd);
    if (inRange)
        m_player->FrameStep_Player(previous ? -1 : 1);
    else if (isSeek)
        m_player->UpdateVideoFrame_Player();
    // The shown picture's own time is reported, not the target, since the step moved away from it
    // by one picture.
    const uint64_t t = m_player->GetVideoTime_Player();
    uint64_t relative = 0;
    float percent = 0.0f;
    if (t != 0) {
        relative = relativeToTrim(t);
        percent = length ? float(double(relative) * 100.0 / double(length)) : 0.0f;
    }
    // The two signals differ in scale: 2000000 of 8000000 goes out as 0.25 here and as 25 in the
    // next one.
    emit emitPlayProgress(percent / 100.0);
    emit emitStartEndProgressValue(percent);
    emit emitPlayTime2(timeTextWithMs(relative, length));
}

void BQPlayerManager::onPreviousStep(bool isSeek, float pos)
{
    frameStep(true, isSeek, pos);
}

void BQPlayerManager::onNextStep(bool isSeek, float pos)
{
    frameStep(false, isSeek, pos);
}

// The new bounds are stored before onStop, which seeks to m_trimStart and shows the new length.
// The seek after it is needed because onStop returns without one when the stop is refused or there
// are no tracks.
void BQPlayerManager::onTrim(uint64_t startTime, uint64_t endTime)
{
    if (!hasHandle())
        return;
    m_trimStart = startTime;
    m_trimEnd = endTime;
    onStop();
    m_player->Seek_Player(startTime);
    showTimes(0);
    emit emitTrimTimeChange(startTime, endTime);
}

void BQPlayerManager::onTrimChapter(uint64_t startTime, uint64_t endTime)
{
    onTrim(startTime, endTime);
}

// With both ends at 0 trimEndSet is false, so the whole media is played.
void BQPlayerManager::onReset()
{
    onTrim(0, 0);
}

void BQPlayerManager::setSoundVolume(int volume)
{
    // A negative volume becomes 0; the cast alone would make it an enormous unsigned value.
    if (hasHandle())
        m_player->SetAudioVolume_Player(uint64_t(std::max(0, volume)));
}

void BQPlayerManager::setEditConfig(VEEditConfig config)
{
    if (!hasHandle())
        return;
    setTrimTime(config.trimStart, config.trimEnd);
    setCropSettings(config.crop);
    setEqualizeSettings(config.audio.equalizer);
    m_player->SetAudioVolume_Player(uint64_t(std::max(0, config.audio.volume)));
    m_player->ChangeSpeed_Player(config.audio.speed);
    m_player->SetAudioRate_Player(uint64_t(std::max(0, config.audio.rate)));
    setVideoEffectSettings(config.videoEffect);
    setAudioBackgroundSettingsSource(config.audioBackground, 0);
    setWatermarkSettingsSource(config.frameOverlay, 2);
    setWatermarkSettingsSource(config.effectOverlay, 1);
    // The frame overlay uses slot 2, the effect overlay slot 1 and the user's watermark slot 0.
    // The watermark goes last, so the picture makeCurrent refreshes already has the other two set,
    // and m_lastWatermarkSlot ends at 0.
    setCurrentWatermarkSettings(config.watermark, 0, true);
    setProgramValueInfo(config.programInfo);
    setSubtitleSettings(config.subtitleStyle);
}

// True when the picture is to be cut to the output's shape instead of padded. Aspect mode 2 is
// full screen, which does without the pan rectangle.
bool BQPlayerManager::panScanActive(const VECropSettings& s) const
{
    return s.padEnabled && s.cropMode == 1 && s.aspectMode != 2;
}

void BQPlayerManager::setCropSettings(VECropSettings settings)
{
    if (!hasHandle())
        return;
    clampRect(settings.cropRect);
    clampRect(settings.panScanRect);
    // An empty crop would leave the library nothing to scale.
    if (settings.cropRect.width <= 0.0 || settings.cropRect.height <= 0.0)
        return;
    // In crop mode 1 this rewrites settings.panScanRect, so the settings are stored and signalled
    // only afterwards, and the window shape is asked for once the library knows the new crop.
    applyCrop(settings);
    m_cropSettings = settings;
    resizeVideoWindow();
    emit emitCropAreaChange(m_cropSettings);
}

// Applies a crop without clamping, storing or signalling it, so getCropSettings still gives the
// earlier one. The caller's panScanRect may be changed in place.
void BQPlayerManager::cropSettings(VECropSettings& settings)
{
    if (!hasHandle())
        return;
    applyCrop(settings);
    resizeVideoWindow();
}

// Works in two passes: the first sends padding, crop and ratio from the padding and aspect modes,
// and the second replaces them for crop modes 0 and 1. With another crop mode the first pass
// stands. Later calls override earlier ones, so the order decides the final picture.
void BQPlayerManager::applyCrop(VECropSettings& s)
{
    BQPlayerClass* p = m_player;
    const bool turn = rotated(s);
    const VENormRect& crop = s.cropRect;
    p->SetVideoRotate_Player(s.rotation);
    p->SetVideoMirror_Player(s.mirror);
    if (panScanActive(s)) {
        p->SetVideoPadAndColor_Player(0, s.padColour);
        p->SetVideoCrop_Player(s.panScanRect.x, s.panScanRect.y, s.panScanRect.width, s.panScanRect.height);
    } else {
        p->SetVideoPadAndColor_Player(s.aspectMode == 2 ? 0 : s.padEnabled, s.padColour);
        p->SetVideoCrop_Player(crop.x, crop.y, crop.width, crop.height);
    }
    // Full screen swaps the ratio for a quarter turn: 16:9 is sent as 9:16.
    const bool fullSwap = s.aspectMode == 2 && turn;
    if (!s.padEnabled || s.cropMode != 1) {
        p->SetVideoAspectRatio_Player(fullSwap ? s.aspectHeight : s.aspectWidth,
                                      fullSwap ? s.aspectWidth : s.aspectHeight);
    } else {
        // With padding on and crop mode 1, the source's own size serves as the ratio, with its
        // sides swapped for a quarter turn.
        const QSize v = videoSize();
        p->SetVideoAspectRatio_Player(turn ? v.height() : v.width(), turn ? v.width() : v.height());
    }
    if (s.cropMode == 0) {
        p->SetVideoCrop_Player(crop.x, crop.y, crop.width, crop.height);
        // Full screen never pads: going through a padded state would show
        // bars on the picture rendered in between.
        if (s.aspectMode == 2) {
            p->SetVideoPadAndColor_Player(0, s.padColour);
            p->SetVideoAspectRatio_Player(turn ? s.aspectHeight : s.aspectWidth, turn ? s.aspectWidth : s.aspectHeight);
            return;
        }
        // Padding value 1 is sent whatever padEnabled holds; a non-zero padEnabled then replaces
        // it with its own value and sends the ratio again.
        p->SetVideoPadAndColor_Player(1, s.padColour);
        p->SetVideoAspectRatio_Player(s.aspectWidth, s.aspectHeight);
        if (s.padEnabled) {
            p->SetVideoPadAndColor_Player(s.padEnabled, s.padColour);
            p->SetVideoAspectRatio_Player(s.aspectWidth, s.aspectHeight);
        }
    } else if (s.cropMode == 1) {
        // Must run before the rectangle is sent, as it fits panScanRect to the current output
        // size. It also uses up the mode given to setPanScanMode.
        CalcCropPanScan(s);
        p->SetVideoCrop_Player(s.panScanRect.x, s.panScanRect.y, s.panScanRect.width, s.panScanRect.height);
        p->SetVideoPadAndColor_Player(0, s.padColour);
        // The cut picture already has the output's shape, so the output size is the ratio and no
        // bars are needed. For a quarter turn 1280 x 720 goes out as 720 x 1280.
        p->SetVideoAspectRatio_Player(turn ? m_outputHeight : m_outputWidth, turn ? m_outputWidth : m_outputHeight);
    }
}

void BQPlayerManager::getCropSettings(VECropSettings& settings) const
{
    settings = m_cropSettings;
}

// Holds for one calculation only: CalcCropPanScan(s) reads it and goes back to PanScanCentre.
void BQPlayerManager::setPanScanMode(PanScanMode mode)
{
    m_panScanMode = mode;
}

// Gives the proportions of the crop as displayed; callers use only the ratio of cw to ch. A set
// aspect counts as it stands, except in mode 1, where the cropped pixel size is used. With no
// aspect set, the pixels are weighted by the source's display ratio, or taken as square when that
// is unknown.
void BQPlayerManager::cropDisplaySize(const VECropSettings& s, double& cw, double& ch)
{
    const QSize v = videoSize();
    const double W = v.width();
    const double H = v.height();
    const VENormRect& crop = s.cropRect;
    if (s.aspectWidth != 0 && s.aspectHeight != 0) {
        if (s.aspectMode == 1) {
            cw = W * crop.width;
            ch = H * crop.height;
        } else {
            cw = s.aspectWidth;
            ch = s.aspectHeight;
        }
        return;
    }
    const uint64_t aspect = m_player->GetVideoAspectRatio_Player();
    const uint64_t ax = aspect & 0xFFFFFFFFu;
    const uint64_t ay = aspect >> 32;
    if (ax && ay && v.width() > 0 && v.height() > 0) {
        // p to q is the shape of one pixel. A 720 x 576 source shown at 4:3 gives 2304 and 2160,
        // reduced by 144 to 16 and 15; uncropped, cw is 11520 and ch 8640, which is 4:3 again. The
        // test above keeps both above 0, so the divisor is never 0.
        uint64_t p = ax * uint64_t(v.height());
        uint64_t q = ay * uint64_t(v.width());
        const uint64_t g = std::gcd(p, q);
        p /= g;
        q /= g;
        cw = W * double(p) * crop.width;
        ch = H * double(q) * crop.height;
    } else {
        cw = W * crop.width;
        ch = H * crop.height;
    }
}

// Finds the part of the crop that has the output's shape, in fractions of the source, and writes
// it to s.panScanRect. When a size is missing or zero the rectangle stays as it was.
void BQPlayerManager::CalcCropPanScan(VECropSettings& s)
{
    if (!hasHandle() || !m_player->HasVideo_Player())
        return;
    // The mode is taken and reset before the size checks, so it is used up even when one of them
    // returns early.
    const PanScanMode mode = m_panScanMode;
    m_panScanMode = PanScanCentre;
    double cw = 0, ch = 0;
    cropDisplaySize(s, cw, ch);
    if (m_outputWidth <= 0 || m_outputHeight <= 0)
        return; // no output geometry to fit: the pan rectangle stays
    const bool turn = rotated(s);
    // The rectangle is measured on the unturned source, so for a quarter turn the output's sides
    // are swapped instead.
    const double OW = turn ? m_outputHeight : m_outputWidth;
    const double OH = turn ? m_outputWidth : m_outputHeight;
    const VENormRect crop = s.cropRect;
    VENormRect pan = s.panScanRect;
    if (mode == PanScanKeepHeight) {
        // Keeps the crop's height and derives the width: an uncropped 16:9 source for a 4:3 output
        // gives 9 * 4 / (16 * 3) = 0.75. With pan.x at 0.5 that would pass the right edge, so the
        // width is cut to 0.5 and the height shrinks to 0.5 / 0.75 = 0.667, which keeps the shape.
        const double den = cw * OH;
        if (!(den > 0.0))
            return;
        const double width = ch * OW * crop.width / den;
        pan.width = width;
        pan.height = crop.height;
        if (pan.x + pan.width > 1.0 && width > 0.0) {
            pan.width = 1.0 - pan.x;
            pan.height = crop.height * pan.width / width;
        }
    } else if (mode == PanScanKeepWidth) {
        // Keeps the crop's width and derives the height: an uncropped 4:3 source for a 16:9 output
        // gives 4 * 9 / (3 * 16) = 0.75. If that passes the bottom edge, both sides shrink in
        // proportion.
        const double den = ch * OW;
        if (!(den > 0.0))
            return;
        const double height = cw * OH * crop.height / den;
        pan.height = height;
        pan.width = crop.width;
        if (pan.y + pan.height > 1.0 && height > 0.0) {
            pan.height = 1.0 - pan.y;
            pan.width = crop.width * pan.height / height;
        }
    } else if (mode == PanScanCentre) {
        const double a = ch * OW;
        const double b = cw * OH;
        if (!(a > 0.0) || !(b > 0.0))
            return;
        // Here the crop is at least as wide in shape as the output, so the sides are cut equally.
        // For an uncropped 16:9 source and a 4:3 output, a is 36 and b is 48: width 0.75 at x
        // 0.125.
        if (a <= b) {
            pan.width = a * crop.width / b;
            pan.x = crop.x + (crop.width - pan.width) * 0.5;
            pan.y = crop.y;
            pan.height = crop.height;
        } else {
            // The crop is taller in shape than the output, so top and bottom are cut equally: 4:3
            // to 16:9 gives height 0.75 at y 0.125.
            pan.height = b * crop.height / a;
            pan.y = crop.y + (crop.height - pan.height) * 0.5;
            pan.x = crop.x;
            pan.width = crop.width;
        }
    } else {
        return;
    }
    s.panScanRect = pan;
}

// Recomputes the centred rectangle inside the stored m_cropSettings. It neither reads nor resets
// m_panScanMode, and sends nothing to the library.
void BQPlayerManager::CalcCropPanScan()
{
    if (!hasHandle() || !m_player->HasVideo_Player())
        return;
    VECropSettings& s = m_cropSettings;
    double cw = 0, ch = 0;
    cropDisplaySize(s, cw, ch);
    if (m_outputWidth <= 0 || m_outputHeight <= 0)
        return;
    const bool turn = rotated(s);
    const double a = turn ? ch * m_outputHeight : ch * m_outputWidth;
    const double b = turn ? cw * m_outputWidth : cw * m_outputHeight;
    if (!(a > 0.0) || !(b > 0.0))
        return;
    const VENormRect crop = s.cropRect;
    VENormRect& pan = s.panScanRect;
    // When a equals b both branches give the crop itself, so the different comparison for turned
    // pictures does not change the result.
    if (turn ? b >= a : b > a) {
        pan.width = a * crop.width / b;
        pan.x = crop.x + (crop.width - pan.width) * 0.5;
        pan.y = crop.y;
        pan.height = crop.height;
    } else {
        pan.height = b * crop.height / a;
        pan.y = crop.y + (crop.height - pan.height) * 0.5;
        pan.x = crop.x;
        pan.width = crop.width;
    }
}

// The smallest crop, in source pixels, that still covers 20 window pixels each way: a 1920 wide
// source shown 640 wide gives 1920 * 20 / 640 = 60. Adding 0.5 rounds to the nearest pixel.
// Without a player, a window or a valid size the answer is 0 x 0.
QSize BQPlayerManager::getCropMinSize()
{
    if (!hasHandle() || !m_originalWindow)
        return QSize(0, 0);
    const QSize v = videoSize();
    const QSize e = m_originalWindow->getVideoElementRect().size();
    if (v.width() <= 0 || v.height() <= 0 || e.width() <= 0 || e.height() <= 0)
        return QSize(0, 0);
    int minW = int(double(v.width()) * 20.0 / e.width() + 0.5);
    int minH = int(20.0 * v.height() / e.height() + 0.5);
    // With pan-scan active the minimum keeps the source's ratio, so one side follows from the
    // other: for 1920 x 1080 a minH of 60 gives a minW of 106. A quarter turn derives the height
    // instead.
    if (panScanActive(m_cropSettings)) {
        if (!rotated(m_cropSettings))
            minW = int(double(v.width()) * minH / v.height());
        else
            minH = int(double(v.height()) * minW / v.width());
    }
    return QSize(minW, minH);
}

// The matching limit in window pixels: 20 x 20, or with pan-scan active 20 on one side and the
// shown ratio on the other. An element of 640 x 360 gives 35 x 20. Unlike getCropMinSize, missing
// sizes fall back to 20 x 20.
QSize BQPlayerManager::getCropVCMinSize()
{
    if (!panScanActive(m_cropSettings) || !m_originalWindow)
        return QSize(20, 20);
    const QSize e = m_originalWindow->getVideoElementRect().size();
    if (e.width() <= 0 || e.height() <= 0)
        return QSize(20, 20);
    if (!rotated(m_cropSettings))
        return QSize(int(double(e.width()) * 20.0 / e.height()), 20);
    return QSize(20, int(double(e.height()) * 20.0 / e.width()));
}

void BQPlayerManager::setVideoEffectSettings(VEVideoEffectSettings settings)
{
    if (!hasHandle())
        return;
    m_player->SetVideoYOffset_Player(settings.brightness);
    m_player->SetVideoSaturation_Player(settings.saturation);
    m_player->SetVideoHue_Player(settings.hue);
    m_player->SetVideoContrast_Player(settings.contrast);
}

void BQPlayerManager::setAudioEffectSettings(int volume, int speed, int rate)
{
    if (!hasHandle())
        return;
    m_player->SetAudioVolume_Player(uint64_t(std::max(0, volume)));
    m_player->ChangeSpeed_Player(speed);
    m_player->SetAudioRate_Player(uint64_t(std::max(0, rate)));
}

void BQPlayerManager::setEqualizeSettings(VEEqualizeSettings settings)
{
    if (!hasHandle())
        return;
    // The count goes out only together with both arrays; if one part is missing, the library gets
    // nulls and 0 bands.
    const bool bands = settings.count > 0 && settings.frequencies && settings.gains;
    m_player->SetAudioEqualize_Player(bands ? settings.frequencies : nullptr, bands ? settings.gains : nullptr,
                                      bands ? unsigned(settings.count) : 0u);
}

// The index comes first, because the setters after it address the slot it selects. With source
// false the file is left out and only the way it is played changes.
void BQPlayerManager::pushBackground(const VEAudioBackgroundSettings& s, int index, bool source)
{
    BQPlayerClass* p = m_player;
    p->BeginSettings_Player();
    p->SetAudioBackgroundIndex_Player(index);
    if (source)
        p->SetAudioBackgroundFile_Player(orNull(s.file));
    p->SetAudioBackgroundLoop_Player(s.loop);
    p->SetAudioBackgroundMixMode_Player(s.mixMode);
    p->SetAudioBackgroundWeight_Player(s.weight);
    p->SetAudioBackgroundVolume_Player(s.volume);
    p->SetAudioBackgroundShowTime_Player(s.showStart, s.showEnd);
    p->SetAudioBackgroundSplitTime_Player(s.splitStart, s.splitEnd);
    p->EndSettings_Player();
}

void BQPlayerManager::setAudioBackgroundSettingsSource(VEAudioBackgroundSettings settings, int index)
{
    if (hasHandle())
        pushBackground(settings, index, true);
}

void BQPlayerManager::setAudioBackgroundSettingsNotSource(VEAudioBackgroundSettings settings, int index)
{
    if (hasHandle())
        pushBackground(settings, index, false);
}

// Writes one watermark into the slot the caller has just selected, inside the caller's Begin and
// End pair. source tells whether the image file, mask and text are sent too, or only their look.
// An empty image or text has its look values skipped.
void BQPlayerManager::pushWatermark(const VEWatermarkSettings& w, bool source)
{
    BQPlayerClass* p = m_player;
    const VEWatermarkImageSettings& im = w.image;
    if (!im.image.empty()) {
        if (source) {
            p->SetWatermarkImageFile_Player(im.image.c_str());
            p->SetWatermarkImageMaskFile_Player(orNull(im.mask));
        }
        p->SetWatermarkImageMirror_Player(im.mirror);
        p->SetWatermarkImagePosition_Player(im.posX, im.posY);
        p->SetWatermarkImageScale_Player(im.scaleX, im.scaleY);
        p->SetWatermarkImageAngle_Player(im.angle);
        p->SetWatermarkImageAlpha_Player(im.alpha);
        p->SetWatermarkImageMixMode_Player(im.mixMode);
        p->EnableWatermarkImageBorder_Player(im.border);
        p->SetWatermarkImageSize_Player(im.sizeW, im.sizeH);
        p->SetWatermarkImageLoop_Player(im.loop);
        p->SetWatermarkImageCrop_Player(im.imageCrop.x, im.imageCrop.y, im.imageCrop.width, im.imageCrop.height);
        p->SetWatermarkImageShowTime_Player(im.showStart, im.showEnd);
        p->SetWatermarkImageSplitTime_Player(im.splitStart, im.splitEnd);
    } else if (source) {
        // An empty name with source set clears the picture an earlier watermark left in this slot.
        // The empty text below is handled alike.
        p->SetWatermarkImageFile_Player(nullptr);
        p->SetWatermarkImageMaskFile_Player(nullptr);
    }
    const VEWatermarkTextSettings& tx = w.text;
    if (!tx.text.empty()) {
        if (source)
            p->SetWatermarkText_Player(tx.text.c_str());
        p->SetWatermarkTextAlpha_Player(tx.alpha);
        p->SetWatermarkTextPosition_Player(tx.posX, tx.posY);
        p->SetWatermarkTextAngle_Player(tx.angle);
        p->SetWatermarkTextBold_Player(tx.bold);
        p->SetWatermarkTextSize_Player(tx.size);
        // Kept in a local because constData points into it and must stay valid during the call.
        const QByteArray font = fontName(tx.font);
        p->SetWatermarkTextFont_Player(font.constData());
        p->SetWatermarkTextColor_Player(tx.colour);
        p->SetWatermarkTextOutlineColor_Player(tx.outlineColour);
        p->SetWatermarkTextOutlineSize_Player(tx.outlineSize);
        p->SetWatermarkTextShadowColor_Player(tx.shadowColour);
        p->SetWatermarkTextShadowOffset_Player(tx.shadowOffset);
        p->SetWatermarkTextItalic_Player(tx.italic);
        p->SetWatermarkTextUnderline_Player(tx.underline);
        p->SetWatermarkTextStrikeout_Player(tx.strikeout);
        p->SetWatermarkTextScale_Player(tx.scaleX, tx.scaleY);
        p->EnableWatermarkTextBorder_Player(tx.border);
        p->SetWatermarkTextLayerTopmost_Player(tx.topmost);
        p->SetWatermarkTextSpacingH_Player(tx.spacingH);
        p->SetWatermarkTextSpacingV_Player(tx.spacingV);
        p->SetWatermarkTextShowTime_Player(tx.showStart, tx.showEnd);
    } else if (source) {
        p->SetWatermarkText_Player(nullptr);
    }
    if (source)
        p->SetWatermarkBorderAlpha_Player(0);
}

void BQPlayerManager::setWatermarkSettingsSource(VEWatermarkSettings settings, int slot)
{
    if (!hasHandle())
        return;
    m_lastWatermarkSlot = slot;
    m_player->BeginSettings_Player();
    // The slot must be selected before pushWatermark, which does not name one itself.
    m_player->SetWatermarkIndex_Player(slot);
    pushWatermark(settings, true);
    m_player->EndSettings_Player();
}

void BQPlayerManager::setWatermarkSettingsNotSource(VEWatermarkSettings settings, int slot)
{
    if (!hasHandle())
        return;
    m_lastWatermarkSlot = slot;
    m_player->BeginSettings_Player();
    m_player->SetWatermarkIndex_Player(slot);
    pushWatermark(settings, false);
    m_player->EndSettings_Player();
}

// Stores the settings, pushes them to the slot and, with refresh, reads back the measured boxes.
// The stored object itself is turned away when passed in again, as are negative indexes. The
// signal goes out without a refresh too, then with the box sizes the caller gave.
void BQPlayerManager::makeCurrent(const VEWatermarkSettings& settings, int index, bool refresh, bool source)
{
    if (index < 0 || &settings == &m_currentWatermark || !hasHandle())
        return;
    m_currentWatermark = settings;
    m_currentWatermarkIndex = index;
    if (source)
        setWatermarkSettingsSource(m_currentWatermark, index);
    else
        setWatermarkSettingsNotSource(m_currentWatermark, index);
    if (refresh) {
        BQPlayerClass* p = m_player;
        // Boxes are measured on a rendered picture, so the refresh comes before they are read, and
        // the slot pushed just above is still the selected one.
        p->RefreshVideoFrame_Player();
        VEWatermarkTextSettings& tx = m_currentWatermark.text;
        VEWatermarkImageSettings& im = m_currentWatermark.image;
        if (!tx.text.empty()) {
            tx.boxWidth = p->GetWatermarkTextWidth_Player();
            tx.boxHeight = p->GetWatermarkTextHeight_Player();
            // A text the last picture did not draw (outside its show time, or
            // not rendered yet) has no measured place: keep the user's.
            if (source && tx.boxWidth > 0 && tx.boxHeight > 0) {
                tx.posX = p->GetWatermarkTextPosX_Player();
                tx.posY = p->GetWatermarkTextPosY_Player();
            }
        } else {
            // With no text there is no box, and a size carried in from the caller must not remain.
            tx.boxWidth = 0;
            tx.boxHeight = 0;
        }
        if (!im.image.empty()) {
            im.boxWidth = p->GetWatermarkImageWidth_Player();
            im.boxHeight = p->GetWatermarkImageHeight_Player();
            // As for the text, the measured place is taken over only with source and a real box;
            // otherwise the position in the settings stands.
            if (source && im.boxWidth > 0 && im.boxHeight > 0) {
                im.posX = p->GetWatermarkImagePosX_Player();
                im.posY = p->GetWatermarkImagePosY_Player();
            }
        } else {
            im.boxWidth = 0;
            im.boxHeight = 0;
        }
    }
    emit emitWatermarkRectChange(m_currentWatermark, index);
}

void BQPlayerManager::setCurrentWatermarkSettings(const VEWatermarkSettings& settings, int index, bool refresh)
{
    makeCurrent(settings, index, refresh, true);
}

void BQPlayerManager::setCurrentWatermarkSettingsNotSource(const VEWatermarkSettings& settings, int index, bool refresh)
{
    makeCurrent(settings, index, refresh, false);
}

void BQPlayerManager::getCurrentWatermarkSettings(VEWatermarkSettings& settings, int& index) const
{
    settings = m_currentWatermark;
    index = m_currentWatermarkIndex;
}

// Fills slots from 0 on, under one Begin and End pair: three entries take slots 0 to 2 and leave
// m_lastWatermarkSlot at 2. The maximum is set first so that these slots exist. An empty list
// changes nothing, so it does not clear earlier watermarks.
void BQPlayerManager::setWatermarkSettingsList(QList<VEWatermarkSettings> list)
{
    if (!hasHandle() || list.isEmpty())
        return;
    m_player->SetVideoWatermarkMaxCount_Player(unsigned(list.size()));
    m_player->BeginSettings_Player();
    for (int i = 0; i < list.size(); ++i) {
        m_player->SetWatermarkIndex_Player(i);
        pushWatermark(list.at(i), true);
    }
    m_lastWatermarkSlot = list.size() - 1;
    m_player->EndSettings_Player();
    m_player->ShowVideoFrame_Player();
}

// Chooses the audio and subtitle tracks. Choices are first tried on m_info, opened on the same
// media, and passed to the player when accepted; the subtitle index at the end goes out without
// that test.
void BQPlayerManager::setProgramValueInfo(VEProgramValueInfo info)
{
    if (!hasHandle() || !m_info)
        return;
    BQPlayerClass* p = m_player;
    // Type -1 asks for index -1; if the information handle refuses that, audioIndex is tried like
    // any other track.
    if (info.audioType == -1 && m_info->SetAudioIndex_Info(unsigned(-1)))
        p->SetAudioIndex_Player(-1);
    else if (m_info->SetAudioIndex_Info(unsigned(info.audioIndex)))
        p->SetAudioIndex_Player(info.audioIndex);
    // Each choice leaves nothing of the one before: the library keeps
    // drawing a side file or captions after the subtitle index changes.
    if (info.subtlType != -3)
        p->SetSubtlFile_Player(nullptr);
    if (info.subtlType != -2)
        p->EnableClosedCaption_Player(0);
    // Type -1 deselects the track, -2 uses closed captions and -3 a side file. Each returns once
    // it is accepted, while a refused one falls through to the plain subtlIndex at the end.
    if (info.subtlType == -1) {
        if (m_info->SetSubtlIndex_Info(unsigned(-1))) {
            p->SetSubtlIndex_Player(-1);
            return;
        }
    } else if (info.subtlType == -2) {
        if (m_info->EnableClosedCaption_Info(1) && p->EnableClosedCaption_Player(1))
            return;
    } else if (info.subtlType == -3) {
        if (m_info->SetSubtlIndex_Info(unsigned(-1)) && p->SetSubtlFile_Player(orNull(info.subtitleFile)))
            return;
    }
    p->SetSubtlIndex_Player(info.subtlIndex);
}

// subtitleChoice counts through one list: with n = 3 tracks, 1 to 3 select tracks 0 to 2, 4 the
// closed captions and 5 or more the side file, while 0 becomes index -1. A refused audio index
// ends the call with the subtitles untouched.
void BQPlayerManager::setSubtitleValueInfo(VESubtitleValue_Info info)
{
    if (!hasHandle() || !m_info)
        return;
    BQPlayerClass* p = m_player;
    if (!m_info->SetAudioIndex_Info(unsigned(info.audioIndex)))
        return;
    p->SetAudioIndex_Player(info.audioIndex);
    const int64_t s = info.subtitleChoice;
    const int64_t n = m_info->GetSubtlCount_Info();
    // Captions and a side file left from an earlier choice are switched off, unless the new choice
    // is that very kind.
    if (s != n + 1)
        p->EnableClosedCaption_Player(0);
    if (s <= n + 1)
        p->SetSubtlFile_Player(nullptr);
    if (s <= n) {
        if (m_info->SetSubtlIndex_Info(unsigned(s - 1)))
            p->SetSubtlIndex_Player(int(s - 1));
    } else if (s == n + 1) {
        if (m_info->EnableClosedCaption_Info(1))
            p->EnableClosedCaption_Player(1);
    } else {
        m_info->SetSubtlIndex_Info(unsigned(-1));
        p->SetSubtlFile_Player(orNull(info.file));
    }
}

// Sends the whole subtitle look each time, so values the caller left at their defaults replace
// earlier ones as well.
void BQPlayerManager::setSubtitleSettings(VESubtitleSettings s)
{
    if (!hasHandle())
        return;
    BQPlayerClass* p = m_player;
    p->SetSubtlAlpha_Player(s.alpha);
    p->SetSubtlDelay_Player(s.delay);
    p->SetSubtlTextBold_Player(s.bold);
    // The local keeps the name's bytes alive for the call, without the leading @ of a vertical
    // face.
    const QByteArray font = fontName(s.font);
    p->SetSubtlTextFont_Player(font.constData());
    p->SetSubtlTextSize_Player(s.size);
    p->SetSubtlTextItalic_Player(s.italic);
    p->SetSubtlTextOutlineColor_Player(s.outlineColour);
    p->SetSubtlTextOutlineSize_Player(s.outlineSize);
    p->SetSubtlScale_Player(s.scaleX, s.scaleY);
    p->SetSubtlTextShadowColor_Player(s.shadowColour);
    p->SetSubtlTextShadowOffset_Player(s.shadowOffset);
    p->SetSubtlTextColor_Player(s.colour);
    p->SetSubtlTextStrikeout_Player(s.strikeout);
    p->SetSubtlTextUnderline_Player(s.underline);
    p->SetSubtlTextMarginH_Player(s.marginH);
    p->SetSubtlTextMarginV_Player(s.marginV);
    p->SetSubtlTextAlign_Player(s.align);
    p->SetSubtlTextSpacingH_Player(s.spacingH);
    p->SetSubtlTextSpacingV_Player(s.spacingV);
}
