/*
 * Builds the player's control bar, lays it out and keeps its button states. The constructor first
 * makes the children through setupUi, then build gives them images, tips, starting visibility and
 * connections, and resetControlLocation replaces the first geometries with positions computed from
 * the bar's width. Play or pause, volume or mute, and full or normal screen are not held in
 * separate flags: which button of the pair is hidden is the state, and the query slots read it
 * back. Clicks leave as signals, some straight from the button and some after a slot has swapped
 * the pair, while the setters change what shows without emitting the bar's own signals.
 */
#include "player/PlayBtnWidget.h"

#include "appstyle/QInitCtrlStyle.h"
#include "common/QIAnyUtil.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseSlider.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPalette>

namespace {

const char* const kZeroTime = "00:00:00 / 00:00:00";

// The form becomes the parent and so owns the button. The name is taken as Latin-1 and becomes the
// object name.
QBQBaseButton* makeButton(QWidget* form, const char* name, QRect geometry)
{
    auto* b = new QBQBaseButton(form);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    b->setText(QString());
    return b;
}

QBQBaseSlider* makeSlider(QWidget* form, const char* name, QRect geometry)
{
    auto* s = new QBQBaseSlider(form);
    s->setObjectName(QLatin1String(name));
    s->setGeometry(geometry);
    return s;
}

// Centred vertically in the 40-pixel row.
void rowTop(QWidget* w, int x)
{
    // Only the position changes, so the widget must already have its final size. A button 23 high
    // lands at (40 - 23) / 2 = 8, while one taller than 40 would start above the bar.
    w->move(x, (40 - w->height()) / 2);
}

} // namespace

void Ui::PlayBtnWidget::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("PlayBtnWidget"));
    form->resize(879, 145);
    form->setWindowTitle(QStringLiteral("Form"));

    m_timeLabel = new QLabel(form);
    m_timeLabel->setObjectName(QStringLiteral("m_timeLabel"));
    m_timeLabel->setGeometry(10, 30, 111, 21);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(10);
    m_timeLabel->setFont(font);
    QPalette pal = m_timeLabel->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, QColor(208, 246, 255));
    pal.setColor(QPalette::Inactive, QPalette::WindowText, QColor(208, 246, 255));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    m_timeLabel->setPalette(pal);

    m_btnPause = makeButton(form, "m_btnPause", QRect(410, 30, 41, 23));
    m_btnPlay = makeButton(form, "m_btnPlay", QRect(330, 30, 75, 23));
    m_btnBack = makeButton(form, "m_btnBack", QRect(282, 30, 41, 23));
    m_btnFast = makeButton(form, "m_btnFast", QRect(470, 30, 61, 23));
    m_btnPreVideo = makeButton(form, "m_btnPreVideo", QRect(214, 30, 41, 23));
    m_btnNextVideo = makeButton(form, "m_btnNextVideo", QRect(550, 30, 41, 23));
    m_btnSnapshoot = makeButton(form, "m_btnSnapshoot", QRect(180, 30, 31, 23));
    m_btnMute = makeButton(form, "m_btnMute", QRect(610, 0, 75, 23));
    m_btnVolume = makeButton(form, "m_btnVolume", QRect(610, 30, 75, 23));
    m_btnNormalScreen = makeButton(form, "m_btnNormalScreen", QRect(760, 0, 41, 23));
    m_btnFullScreen = makeButton(form, "m_btnFullScreen", QRect(760, 30, 41, 23));
    m_videoProSlider = makeSlider(form, "m_videoProSlider", QRect(180, 70, 561, 21));
    m_volumeSlider = makeSlider(form, "m_volumeSlider", QRect(810, 30, 36, 21));
    m_btnScale = makeButton(form, "m_btnScale", QRect(820, 70, 41, 23));
    m_btnWHSize = makeButton(form, "m_btnWHSize", QRect(770, 70, 41, 23));
    m_btnTrack = makeButton(form, "m_btnTrack", QRect(800, 0, 71, 23));
}

// The stand-alone bar is the variant with a menu and with frame-step buttons in the layout. A
// derived bar passes its own values through the protected constructor.
PlayBtnWidget::PlayBtnWidget(QWidget* parent)
    : PlayBtnWidget(parent, Variant{QStringLiteral("/image/PlayerImage/"), true, true})
{
}

PlayBtnWidget::PlayBtnWidget(QWidget* parent, const Variant& variant)
    : QBQDialog(parent)
    , m_variant(variant)
{
    // This must come before build, which uses the child pointers that setupUi fills in.
    setupUi(this);
    build();
}

PlayBtnWidget::~PlayBtnWidget()
{
    // The menu is created without a parent, so no other object deletes it. Its two actions belong
    // to it and go with it. The pointer is null in a variant without a menu, which delete accepts.
    delete m_menu;
}

void PlayBtnWidget::build()
{
    const QString dir = QIAnyUtil::getResourcePath() + m_variant.imageFolder;
    setBackgrounColor(QColor(255, 0, 0, 255));
    setBackgroundImage(dir + QStringLiteral("bg_play.png"), false);
    setMoveTopHeight(0);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setStretchPolicy(stretchNone);

    m_timeLabel->setText(QLatin1String(kZeroTime));
    m_timeLabel->adjustSize();
    // The size is fixed here because setTimeLabel later changes only the text, so a longer or
    // shorter time doesn't resize the label.
    m_timeLabel->resize(110, 12);
    QInitCtrlStyle::InitFont(m_timeLabel, 11);
    QInitCtrlStyle::InitPalette(m_timeLabel, QPalette::WindowText, QColor(214, 214, 214));

    struct Item
    {
        QBQBaseButton* button;
        const char* image;
        const char* tip;
        bool visible;
    };
    // One row for each button: image, optional tip and starting visibility. The pairs must start
    // with exactly one button shown, here play, volume and full screen, since the hidden one is
    // read as the state. The two scale buttons stay hidden until setScaleShow, and a null tip
    // leaves the button without a tooltip.
    const Item items[] = {
        {m_btnPause, "btn_Pause.png", "Pause", false},
        {m_btnPlay, "btn_play.png", "Play", true},
        {m_btnBack, "btn_back.png", "Previous frame", true},
        {m_btnFast, "btn_fast.png", "Next frame", true},
        {m_btnPreVideo, "btn_previous.png", "Previous file", true},
        {m_btnNextVideo, "btn_next.png", "Next file", true},
        {m_btnSnapshoot, "btn_snapshoot.png", "Snapshot", true},
        {m_btnMute, "btn_volume_off.png", "Volume off", false},
        {m_btnVolume, "btn_volume_on.png", "Volume on", true},
        {m_btnNormalScreen, "btn_back_Screen.png", "Restore", false},
        {m_btnFullScreen, "btn_Full_Screen.png", "Full screen", true},
        {m_btnScale, "btn_size_scale.png", nullptr, false},
        {m_btnWHSize, "btn_size_wh.png", nullptr, false},
        {m_btnTrack, "btn_track.png", nullptr, true},
    };
    for (const Item& item : items) {
        item.button->setButtonImage(dir + QLatin1String(item.image), true);
        if (item.tip)
            item.button->setToolTip(tr(item.tip));
        item.button->setVisible(item.visible);
    }
    // Both must be checkable, or the setChecked calls in setKeepVideoScale would have no effect.
    m_btnScale->setCheckable(true);
    m_btnWHSize->setCheckable(true);

    m_videoProSlider->setBottomImage(dir + QStringLiteral("slider_play_bottom.png"));
    m_videoProSlider->setTopImage(dir + QStringLiteral("slider_play_top.png"));
    m_videoProSlider->setValue(0.0);
    m_videoProSlider->setFormat(QString());
    m_videoProSlider->setCircle(true);
    m_videoProSlider->setCircleLenght(1);
    m_volumeSlider->setBottomImage(dir + QStringLiteral("volume_bottom.png"));
    m_volumeSlider->setTopImage(dir + QStringLiteral("volume_top.png"));
    m_volumeSlider->setValue(0.0);
    m_volumeSlider->setFormat(QString());
    m_volumeSlider->resize(70, 10);

    // Without a menu m_menu stays null, and OnBtnSnapSetting tests for that before it opens
    // anything.
    if (m_variant.withMenu) {
        m_menu = new QMenu();
        m_actOpenFolder = m_menu->addAction(tr("Open Floder"));
        m_actSetting = m_menu->addAction(tr("Settings"));
        connect(m_actOpenFolder, &QAction::triggered, this, &PlayBtnWidget::OnActOpenFolder);
        connect(m_actSetting, &QAction::triggered, this, &PlayBtnWidget::OnActSetting);
    }

    // These clicks are forwarded signal to signal and change nothing in the bar. The full-screen
    // pair therefore swaps only when the owner answers through setFullScreen, so the button can't
    // get ahead of the real window state.
    connect(m_btnBack, &QAbstractButton::clicked, this, &PlayBtnWidget::emitBtnBack);
    connect(m_btnFast, &QAbstractButton::clicked, this, &PlayBtnWidget::emitBtnFast);
    connect(m_btnFullScreen, &QAbstractButton::clicked, this, &PlayBtnWidget::emitBtnFullScreen);
    connect(m_btnNormalScreen, &QAbstractButton::clicked, this, &PlayBtnWidget::emitExitFullScreen);
    connect(m_btnPreVideo, &QAbstractButton::clicked, this, &PlayBtnWidget::emitBtnPreVideo);
    connect(m_btnNextVideo, &QAbstractButton::clicked, this, &PlayBtnWidget::emitBtnNextVideo);
    connect(m_btnSnapshoot, &QAbstractButton::clicked, this, &PlayBtnWidget::emitBtnSnapshoot);
    connect(m_btnTrack, &QAbstractButton::clicked, this, &PlayBtnWidget::emitBtnTrack);
    // Both halves of a pair share one slot, which works out the direction from the button that is
    // hidden. Here, unlike the forwarded clicks, the bar swaps the pair itself before it emits.
    connect(m_btnPlay, &QAbstractButton::clicked, this, &PlayBtnWidget::OnBtnPalyOrPause);
    connect(m_btnPause, &QAbstractButton::clicked, this, &PlayBtnWidget::OnBtnPalyOrPause);
    connect(m_btnVolume, &QAbstractButton::clicked, this, &PlayBtnWidget::OnBtnMute);
    connect(m_btnMute, &QAbstractButton::clicked, this, &PlayBtnWidget::OnBtnMute);
    connect(m_btnScale, &QAbstractButton::clicked, this, &PlayBtnWidget::OnBtnChangeScale);
    connect(m_btnWHSize, &QAbstractButton::clicked, this, &PlayBtnWidget::OnBtnChangeScale);
    connect(m_videoProSlider, &QBQBaseSlider::sendProgressValue, this, &PlayBtnWidget::sendProgressValue);
    connect(m_volumeSlider, &QBQBaseSlider::sendProgressValue, this, &PlayBtnWidget::sendVolumeValue);
}

void PlayBtnWidget::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QBaseDrawWidget::paintEvent(e);
}

// Works outwards from the centred play button, so the order matters: each step reads the position
// or width of a widget placed before it. With W = 800 and a play button 40 wide, play sits at 380,
// the next button on the right at 380 + 40 + 19 = 439, and one 30 wide on the left at 380 - 20 -
// 30 = 330. Hidden buttons are moved too, so swapping a pair needs no new layout.
void PlayBtnWidget::resetControlLocation()
{
    const int W = width();
    rowTop(m_timeLabel, 10);
    rowTop(m_btnPlay, (W - m_btnPlay->width()) / 2);
    rowTop(m_btnPause, (W - m_btnPause->width()) / 2);

    // leftOf and rightOf mark where the previous-file and next-file buttons attach. They start at
    // the play button and move out past the frame-step buttons when the variant places those, so
    // without them the file buttons close up to play.
    int leftOf = m_btnPlay->x();
    int rightOf = m_btnPlay->x() + m_btnPlay->width() + 19;
    if (m_variant.placeFrameSteps) {
        rowTop(m_btnBack, m_btnPlay->x() - 20 - m_btnBack->width());
        rowTop(m_btnFast, rightOf);
        leftOf = m_btnBack->x();
        rightOf = m_btnFast->x() + m_btnFast->width() + 19;
    }
    rowTop(m_btnPreVideo, leftOf - 20 - m_btnPreVideo->width());
    rowTop(m_btnNextVideo, rightOf);
    rowTop(m_btnSnapshoot, m_btnPreVideo->x() - 20 - m_btnSnapshoot->width());
    const int volumeX = m_btnNextVideo->x() + m_btnNextVideo->width() + 19;
    rowTop(m_btnVolume, volumeX);
    rowTop(m_btnMute, volumeX);
    rowTop(m_volumeSlider, m_btnVolume->x() + m_btnVolume->width() + 4);

    rowTop(m_btnFullScreen, W - 10 - m_btnFullScreen->width());
    // The row is taken from the full-screen button and the right edge is kept 10 pixels from the
    // bar's end, so the two swap in place even if their widths differ.
    m_btnNormalScreen->move(W - 10 - m_btnNormalScreen->width(), m_btnFullScreen->y());
    rowTop(m_btnScale, m_btnFullScreen->x() - 10 - m_btnScale->width());
    rowTop(m_btnWHSize, m_btnScale->x() - m_btnScale->width());

    // The progress slider hangs 4 pixels below the play button, so that button must be placed
    // first. With a button 23 high its top is at 8 + 23 + 4 = 35.
    m_videoProSlider->setGeometry(10, m_btnPlay->y() + m_btnPlay->height() + 4, W - 20, 12);

    // The track button goes left of the leftmost button shown in the right-hand group. isHidden is
    // used because it reports explicit hiding and so gives the right answer even while the bar
    // itself is not on screen.
    const QWidget* r = m_btnWHSize->isHidden() ? static_cast<QWidget*>(m_btnFullScreen) : m_btnWHSize;
    rowTop(m_btnTrack, r->x() - 10 - m_btnTrack->width());
}

void PlayBtnWidget::setVolume(double value)
{
    m_volumeSlider->setValue(value);
}

// Takes a fraction of the whole and hands the slider a percentage: 0.25 becomes 25.
void PlayBtnWidget::setProcessValue(double fraction)
{
    m_videoProSlider->setValue(fraction * 100.0);
}

void PlayBtnWidget::setTimeLabel(QString time)
{
    m_timeLabel->setText(time);
}

// True takes away the timeline, time text and frame steps and offers play; false brings them back
// and shows pause, so it also puts the bar in its playing state. Either way the slider and time
// text return to zero, and a caller that has a position must set it afterwards.
void PlayBtnWidget::setHiddenAbout(bool hidden)
{
    m_videoProSlider->setVisible(!hidden);
    m_timeLabel->setVisible(!hidden);
    m_btnFast->setVisible(!hidden);
    m_btnBack->setVisible(!hidden);
    m_btnPlay->setVisible(hidden);
    m_btnPause->setVisible(!hidden);
    m_videoProSlider->setValue(0.0);
    m_timeLabel->setText(QLatin1String(kZeroTime));
}

// Swaps the pair without emitting, so the player can report its end without getting a pause
// request back.
void PlayBtnWidget::VideoFinished()
{
    m_btnPause->hide();
    m_btnPlay->show();
}

void PlayBtnWidget::VideoBeginPlay(bool flag)
{
    m_btnPause->setVisible(flag);
    m_btnPlay->setVisible(!flag);
}

// The volume button is hidden exactly when the bar stands at mute, as setMute and OnBtnMute leave
// it.
bool PlayBtnWidget::IsMute()
{
    return m_btnVolume->isHidden();
}

bool PlayBtnWidget::getBtnPalyHide()
{
    return m_btnPlay->isHidden();
}

void PlayBtnWidget::setProcessEnabledChange(bool on)
{
    m_videoProSlider->setEnabledPull(on);
}

// The argument is ignored: both values ask for the same flags that build set. Qt hides a window
// when its flags really change, so a caller must then show it again.
void PlayBtnWidget::setDialogWindow(bool)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void PlayBtnWidget::setBtnScreenEnable(bool on)
{
    m_btnFullScreen->setEnabled(on);
    m_btnNormalScreen->setEnabled(on);
}

// Sets both buttons outright instead of flipping them, so repeated calls with one value are
// harmless.
void PlayBtnWidget::setMute(bool bMute)
{
    m_btnVolume->setVisible(!bMute);
    m_btnMute->setVisible(bMute);
}

void PlayBtnWidget::setFullScreen(bool full)
{
    m_btnFullScreen->setVisible(!full);
    m_btnNormalScreen->setVisible(full);
}

void PlayBtnWidget::setScaleShow(bool show)
{
    m_btnScale->setVisible(show);
    m_btnWHSize->setVisible(show);
    // The layout runs after the visibility changes because the track button's place depends on
    // whether m_btnWHSize is hidden.
    resetControlLocation();
}

// The button of the current mode is checked and disabled, so a second click can't uncheck it and
// leave no mode chosen. setChecked doesn't raise clicked, so calling this from the player doesn't
// run OnBtnChangeScale.
void PlayBtnWidget::setKeepVideoScale(bool bScale)
{
    m_btnScale->setChecked(bScale);
    m_btnScale->setEnabled(!bScale);
    m_btnWHSize->setChecked(!bScale);
    m_btnWHSize->setEnabled(bScale);
}

void PlayBtnWidget::setBtnEnable(bool bPreviousBtn, bool bNextBtn)
{
    m_btnPreVideo->setEnabled(bPreviousBtn);
    m_btnNextVideo->setEnabled(bNextBtn);
}

// The pair is swapped before the signal goes out, so a directly connected receiver that asks
// getBtnPalyHide sees the new state, and one that can't follow the request may put the buttons
// back through VideoBeginPlay.
void PlayBtnWidget::OnBtnPalyOrPause()
{
    if (m_btnPause->isHidden()) {
        m_btnPause->show();
        m_btnPlay->hide();
        emit emitBtnPlay();
    } else {
        m_btnPause->hide();
        m_btnPlay->show();
        emit emitBtnPause();
    }
}

// Each button is flipped on its own, which relies on exactly one being shown beforehand. From the
// unmuted state the volume button becomes hidden, so the signal carries true; the next click
// carries false.
void PlayBtnWidget::OnBtnMute()
{
    m_btnMute->setVisible(m_btnMute->isHidden());
    m_btnVolume->setVisible(m_btnVolume->isHidden());
    emit emitBtnVolume(m_btnVolume->isHidden());
}

void PlayBtnWidget::OnListSet()
{
}

void PlayBtnWidget::OnBtnSnapSetting()
{
    // popup returns at once and the choice arrives later through the actions' triggered signals.
    if (m_menu)
        m_menu->popup(QCursor::pos());
}

void PlayBtnWidget::OnActOpenFolder()
{
}

void PlayBtnWidget::OnActSetting()
{
}

void PlayBtnWidget::OnBtnFullScreen()
{
    if (!m_btnFullScreen->isEnabled())
        return;
    m_btnFullScreen->setVisible(m_btnFullScreen->isHidden());
    m_btnNormalScreen->setVisible(m_btnNormalScreen->isHidden());
}

void PlayBtnWidget::OnBtnChangeScale()
{
    // The sender tells which of the two buttons was clicked; anything but m_btnScale, including a
    // direct call with no sender, means not keeping the scale. setKeepVideoScale then settles the
    // check marks of both buttons, as the click itself toggled only one.
    const bool keep = sender() == m_btnScale;
    setKeepVideoScale(keep);
    emit emitKeepVideoScale(keep);
}
