/*
 * Arranges two video surfaces, an audio display and two frame overlays, and connects them to a
 * player. The operation type and the have-video flag together decide what is visible and whether
 * the player gets the original surface. The player's signals and the surfaces' size changes lead
 * to the same rectangle methods, which turn fractions of the picture into pixels for the overlays.
 * Mouse input goes the other way, from the overlays to the player.
 */
#include "editor/QMediaForm.h"

#include <QPainter>

#include "common/QIAnyUtil.h"
#include "editor/QMediaBorderFrame.h"
#include "player/AudioDataAttribute.h"
#include "player/BQPlayerManager.h"
#include "player/QAudioDataWidget.h"
#include "player/QMediaElementWindow.h"

QMediaForm::QMediaForm(QWidget* parent)
    : QWidget(parent)
{
    build();
}

QMediaForm::QMediaForm(BQPlayerManager* player, QWidget* parent)
    : QWidget(parent)
{
    build();
    setPlayerManager(player);
    // Must follow setPlayerManager(), which hands over both surfaces; the visibility rules for
    // type 0 then decide whether the original one stays with the player.
    setOperationType(0);
}

QMediaForm::~QMediaForm()
{
    // A player that outlives the panel must stop drawing into its surfaces.
    if (m_pPlayerManager) {
        // Detached only if the player still uses this panel's surface, so one it has since been
        // given from elsewhere is left alone. This has to happen before the surfaces are deleted.
        if (m_pPlayerManager->mediaOriginalWindow() == m_pOriginalWindow)
            m_pPlayerManager->setMediaOriginalWindow(nullptr);
        if (m_pPlayerManager->mediaPreviewWindow() == m_pPreviewWindow)
            m_pPlayerManager->setMediaPreviewWindow(nullptr);
    }
    delete m_pOriginalWindow;
    m_pOriginalWindow = nullptr;
    delete m_pPreviewWindow;
    m_pPreviewWindow = nullptr;
    delete m_pCropBorderFrame;
    m_pCropBorderFrame = nullptr;
    delete m_pWatermarkBorderFrame;
    m_pWatermarkBorderFrame = nullptr;
    delete m_pAudioWidget;
    m_pAudioWidget = nullptr;
}

void QMediaForm::build()
{
    setObjectName("QMediaForm");
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent() finds
    // the children created below.
    resize(703, 272);
    setWindowTitle("Form");

    AudioDataAttribute a;
    a.barWidth = 11;
    a.blockHeight = 3;
    a.barSpace = 2;
    a.blockSpace = 2;
    a.showPeak = true;
    a.peakAccelerate = 1;
    a.radius = 1.3;
    a.barColor = QColor(146, 52, 255, 255);
    a.peakColor = QColor(146, 52, 255, 255);
    a.drawMode = 0;
    m_pAudioWidget = new QAudioDataWidget(this, &a);
    m_pAudioWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pAudioWidget->setGeometry(6, 6, 390, 230);
    m_pAudioWidget->setAudioLogo(QIAnyUtil::getResourcePath() + "/image/PlayDlg/bg_audio.png");
    m_pAudioWidget->hide();

    // Loops over the addresses of the members, so the same setup fills both pointers.
    for (QMediaElementWindow** w : {&m_pOriginalWindow, &m_pPreviewWindow}) {
        *w = new QMediaElementWindow(this);
        (*w)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*w)->setWindowFlags((*w)->windowFlags() | Qt::FramelessWindowHint);
        (*w)->hide();
    }
    connect(m_pOriginalWindow, &QMediaElementWindow::emitVideoElementSizeChange, this,
            &QMediaForm::originalVideoElementSizeChange);
    connect(m_pPreviewWindow, &QMediaElementWindow::emitVideoElementSizeChange, this,
            &QMediaForm::previewVideoElementSizeChange);

    // Created after the surfaces, so the overlays stack above them and receive the mouse.
    m_pCropBorderFrame = new QMediaBorderFrame(this);
    m_pWatermarkBorderFrame = new QMediaBorderFrame(this);
    // Item 0 frames the watermark text and item 1 the watermark image; setBoiderFrameRect() and
    // playerChange() rely on this order.
    m_pWatermarkBorderFrame->addDashFrameItem(QRect(0, 0, 0, 0));
    m_pWatermarkBorderFrame->addDashFrameItem(QRect(0, 0, 0, 0));
}

// Call it once per player: connections add up, so a second call with the same player would deliver
// each signal twice. Null just clears the pointer.
void QMediaForm::setPlayerManager(BQPlayerManager* player)
{
    m_pPlayerManager = player;
    if (!player)
        return;
    // Direct slots run before the emit returns, in the emitting thread. The mouse signals need
    // this, as they carry a pointer to an event that lives only during its handler.
    const auto direct = Qt::DirectConnection;
    connect(player, &BQPlayerManager::emitIsHaveVideo, this, &QMediaForm::isHaveVideo, direct);
    connect(player, &BQPlayerManager::emitAudioData, this, &QMediaForm::audioData, direct);
    connect(player, &BQPlayerManager::emitPlayerChange, this, &QMediaForm::playerChange, direct);
    connect(player, &BQPlayerManager::emitCropAreaChange, this, &QMediaForm::CropAreaChange, direct);
    connect(player, &BQPlayerManager::emitWatermarkRectChange, this, &QMediaForm::watermarkRectChange, direct);
    connect(m_pCropBorderFrame, &QMediaBorderFrame::emitMouseMoveEvent, player, &BQPlayerManager::mouseMoveEvent,
            direct);
    connect(m_pCropBorderFrame, &QMediaBorderFrame::emitMousePressEvent, player, &BQPlayerManager::mousePressEvent,
            direct);
    connect(m_pCropBorderFrame, &QMediaBorderFrame::emitMouseReleaseEvent, player, &BQPlayerManager::mouseReleaseEvent,
            direct);
    connect(m_pWatermarkBorderFrame, &QMediaBorderFrame::emitMouseMoveEvent, player,
            &BQPlayerManager::mouseWatermarkMoveEvent, direct);
    connect(m_pWatermarkBorderFrame, &QMediaBorderFrame::emitMousePressEvent, player,
            &BQPlayerManager::mouseWatermarkPressEvent, direct);
    connect(m_pWatermarkBorderFrame, &QMediaBorderFrame::emitMouseReleaseEvent, player,
            &BQPlayerManager::mouseWatermarkReleaseEvent, direct);
    player->setMediaOriginalWindow(m_pOriginalWindow);
    player->setMediaPreviewWindow(m_pPreviewWindow);
}

// A type outside 0 to 6 is stored but changes no visibility, while resizeEvent() lays out any type
// other than 0 side by side.
void QMediaForm::setOperationType(int type)
{
    m_nOperationType = type;
    applyVisibility();
}

void QMediaForm::applyVisibility()
{
    const int t = m_nOperationType;
    if (t < 0 || t > 6)
        return;
    const bool v = m_bHaveVideo;
    bool o = false, p = false, c = false, w = false, a = false;
    // 0 none, 1 the original surface, 2 unchanged.
    int original = 0;
    switch (t) {
    // With video, only the preview shows and the player loses the original surface; without it,
    // the audio display shows and the player gets that surface although it is hidden.
    case 0:
        p = v;
        a = !v;
        original = v ? 0 : 1;
        break;
    // Both surfaces stay visible without video, but the crop overlay needs a picture to lie on.
    case 1:
        o = p = true;
        c = v;
        original = v ? 1 : 0;
        break;
    case 2:
    case 4:
        o = p = v;
        original = v ? 1 : 0;
        break;
    case 3:
        o = p = true;
        w = v;
        original = v ? 1 : 0;
        break;
    // The original surface stays with the player even without video, when the audio display takes
    // the place of both surfaces.
    case 5:
        o = p = v;
        a = !v;
        original = 1;
        break;
    // Type 6 hides all five widgets and leaves the player's surface as it was.
    default:
        original = 2;
        break;
    }
    m_pOriginalWindow->setVisible(o);
    m_pPreviewWindow->setVisible(p);
    m_pCropBorderFrame->setVisible(c);
    m_pWatermarkBorderFrame->setVisible(w);
    m_pAudioWidget->setVisible(a);
    if (m_pPlayerManager && original != 2)
        m_pPlayerManager->setMediaOriginalWindow(original ? m_pOriginalWindow : nullptr);
}

void QMediaForm::resetBorderFrameLocation()
{
    m_pCropBorderFrame->move(6, 6);
    // The same x as the preview surface in resizeEvent(): at width 703 it is 685 / 2 + 12 = 342 +
    // 12 = 354.
    m_pWatermarkBorderFrame->move((width() - 18) / 2 + 12, 6);
}

// Holds only until applyVisibility() runs again, which may show an overlay anew.
void QMediaForm::hiddenBorderFrame()
{
    if (m_pCropBorderFrame)
        m_pCropBorderFrame->hide();
    if (m_pWatermarkBorderFrame)
        m_pWatermarkBorderFrame->hide();
}

void QMediaForm::setBoiderFrameSize(VECropSettings crop)
{
    setBoiderFrameRect(m_pOriginalWindow->getVideoElementRect(), crop);
}

void QMediaForm::setBoiderFrameRect(QRect picture, VECropSettings crop)
{
    if (!m_pCropBorderFrame)
        return;
    // The pan rectangle counts only when all three conditions hold; otherwise the crop rectangle
    // is framed.
    const bool pan = crop.padEnabled != 0 && crop.cropMode == 1 && crop.aspectMode != 2;
    const VENormRect& r = pan ? crop.panScanRect : crop.cropRect;
    const double Rw = picture.width();
    const double Rh = picture.height();
    // Scales fractions to pixels, adding 0.5 to round to the nearest. For a picture 342 wide at
    // left 0, x = 0.25 gives 85.5 + 0.5 = 86 and a width of 0.5 gives 171.
    const QRect rect(int(r.x * Rw + picture.left() + 0.5), int(r.y * Rh + picture.top() + 0.5), int(Rw * r.width + 0.5),
                     int(Rh * r.height + 0.5));
    // The rectangle already includes the picture's offset. This class sets no picture rectangle on
    // the crop overlay, so its base stays at (0, 0) and the offset isn't added twice.
    m_pCropBorderFrame->setDashedFrame(rect, false);
}

void QMediaForm::setBoiderFrameRect(QRect picture, VEWatermarkSettings layer)
{
    if (!m_pWatermarkBorderFrame)
        return;
    const double Rw = picture.width();
    const double Rh = picture.height();
    // Positions are cut to whole pixels while sizes are rounded: with a picture 342 wide at left
    // 0, x = 0.1 gives 34 and w = 0.3 gives 102.6, so 103.
    auto place = [&](int item, bool present, double x, double y, double w, double h) {
        const int left = int(x * Rw + picture.left());
        const int top = int(y * Rh + picture.top());
        if (present) {
            m_pWatermarkBorderFrame->setDashFrameItemShow(item, true);
            m_pWatermarkBorderFrame->setDashFrameItemForList(QRect(left, top, int(Rw * w + 0.5), int(Rh * h + 0.5)),
                                                             item);
        } else {
            // An absent part is hidden and also shrunk to nothing, so no old box remains if the
            // item is shown later.
            m_pWatermarkBorderFrame->setDashFrameItemShow(item, false);
            m_pWatermarkBorderFrame->setDashFrameItemForList(QRect(left, top, 0, 0), item);
        }
    };
    const VEWatermarkTextSettings& t = layer.text;
    const VEWatermarkImageSettings& i = layer.image;
    place(0, !t.text.empty(), t.posX, t.posY, t.boxWidth, t.boxHeight);
    place(1, !i.image.empty(), i.posX, i.posY, i.boxWidth, i.boxHeight);
}

void QMediaForm::isHaveVideo(bool flag)
{
    m_bHaveVideo = flag;
    applyVisibility();
    // paintEvent() depends on the flag, so the background has to be redrawn.
    update();
}

void QMediaForm::audioData(unsigned char* data, int sps)
{
    if (m_pAudioWidget)
        m_pAudioWidget->setAudioData(data, sps);
}

void QMediaForm::playerChange()
{
    if (m_pPlayerManager)
        m_pPlayerManager->resizeVideoWindow();
    // Emptied after the resize, so boxes placed by a size change during that call don't stay.
    // Visibility is untouched.
    m_pWatermarkBorderFrame->setDashFrameItemForList(QRect(0, 0, 0, 0), 0);
    m_pWatermarkBorderFrame->setDashFrameItemForList(QRect(0, 0, 0, 0), 1);
}

void QMediaForm::CropAreaChange(VECropSettings cropSettings)
{
    setBoiderFrameRect(m_pOriginalWindow->getVideoElementRect(), cropSettings);
}

void QMediaForm::originalVideoElementSizeChange(QRect rect)
{
    if (!m_pPlayerManager)
        return;
    // The size signal carries only the new picture rectangle, so the current crop is fetched from
    // the player.
    VECropSettings crop;
    m_pPlayerManager->getCropSettings(crop);
    setBoiderFrameRect(rect, crop);
}

void QMediaForm::previewVideoElementSizeChange(QRect rect)
{
    // Stored even without a player; the boxes themselves need its settings.
    m_pWatermarkBorderFrame->setVideoDashedFrame(rect);
    if (!m_pPlayerManager)
        return;
    VEWatermarkSettings layer;
    int index = 0;
    m_pPlayerManager->getCurrentWatermarkSettings(layer, index);
    setBoiderFrameRect(rect, layer);
}

void QMediaForm::watermarkRectChange(VEWatermarkSettings watermarkSettings, int)
{
    if (m_pPreviewWindow)
        setBoiderFrameRect(m_pPreviewWindow->getVideoElementRect(), watermarkSettings);
}

void QMediaForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int Wd = width();
    const int Ht = height();
    if (m_nOperationType != 0) {
        // Two equal panes with 6 pixels around and between them: at width 703 each is 342 wide, at
        // x = 6 and x = 354, and the odd pixel left over widens the right margin.
        const int S = (Wd - 18) / 2;
        m_pOriginalWindow->setGeometry(6, 6, S, Ht - 12);
        m_pPreviewWindow->setGeometry(S + 12, 6, S, Ht - 12);
        // Each overlay matches its surface in size and place, so rectangles taken from the
        // surface's picture are used on it without conversion.
        m_pCropBorderFrame->resize(S, Ht - 12);
        m_pWatermarkBorderFrame->resize(S, Ht - 12);
        resetBorderFrameLocation();
    } else {
        m_pPreviewWindow->setGeometry(6, 6, Wd - 12, Ht - 12);
    }
    // Keeps its own size and is only centred: 390 x 230 in 703 x 272 lands at (156, 21).
    m_pAudioWidget->move((Wd - m_pAudioWidget->width()) / 2, (Ht - m_pAudioWidget->height()) / 2);
    // Comes last, so the player works with the new surface sizes.
    if (m_pPlayerManager)
        m_pPlayerManager->resizeVideoWindow();
}

void QMediaForm::paintEvent(QPaintEvent*)
{
    // Without video the area inside the 6-pixel margin is filled black as a backdrop for the audio
    // display or empty surfaces.
    if (m_bHaveVideo)
        return;
    QPainter painter(this);
    painter.fillRect(rect().adjusted(6, 6, -6, -6), QColor(0, 0, 0, 255));
}
