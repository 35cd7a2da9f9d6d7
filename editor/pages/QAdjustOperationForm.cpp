/*
 * Edits the crop record held by the settings model: handlers fetch a copy, change some fields and
 * set it back, and do nothing while no model is set. Turns, flips and the aspect box act at once.
 * Typed crop sizes wait in a timer that restarts with each edit and ends in wideTimer(), which
 * Enter and saveEditingSettings() can reach earlier. The player answers through
 * emitCropAreaChange, and cropAreaChange() turns the reported fractions into the pixel numbers
 * shown. Text set by code does not start the timer, so the loop ends there.
 */
#include "editor/pages/QAdjustOperationForm.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>

#include "common/QIAnyUtil.h"
#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVideoEditingSettings.h"
#include "player/BQPlayerManager.h"

namespace {

// Long enough to finish a number: without the wait, the 1 of a typed 1280 would already be applied
// as a size.
const int kTypingDelayMs = 1500;

// QRect::right() is x + width - 1, so a widget moved exactly there covers the last pixel column of
// this one.
int right(const QWidget* w)
{
    return w->geometry().right();
}
int bottom(const QWidget* w)
{
    return w->geometry().bottom();
}

// A typed size: an empty text counts as 0; below the player's minimum it
// becomes the minimum.
int typedSide(const QBQLineEdit* edit, int minimum)
{
    // toInt() also gives 0 for a number too long for an int, so 99999999999 ends at the minimum
    // too.
    const int v = edit->text().toInt();
    return v <= minimum ? minimum : v;
}

} // namespace

QAdjustOperationForm::QAdjustOperationForm(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    initControls();
}

QAdjustOperationForm::QAdjustOperationForm(QVideoEditingSettings* settings, QWidget* parent)
    : QAdjustOperationForm(parent)
{
    setEditSettings(settings);
}

void QAdjustOperationForm::initControls()
{
    const QString skins = QIAnyUtil::getResourcePath() + QStringLiteral("/VEditSource/adjust/");
    m_btnRotate_L_90->setButtonImage(skins + "rotate_L_90.png", true);
    m_btnRotate_R_90->setButtonImage(skins + "rotate_R_90.png", true);
    m_btnFlipH->setButtonImage(skins + "flip_H.png", true);
    m_btnFlipV->setButtonImage(skins + "flip_V.png", true);
    m_btnRotate_L_90->setToolTip(tr("Rotate Anticlockwise"));
    m_btnRotate_R_90->setToolTip(tr("Rotate Clockwise"));
    m_btnFlipH->setToolTip(tr("Flip Horizontal"));
    m_btnFlipV->setToolTip(tr("Flip Vertical"));
    connect(m_btnRotate_L_90, SIGNAL(clicked()), this, SLOT(onRotate_L_90()));
    connect(m_btnRotate_R_90, SIGNAL(clicked()), this, SLOT(onRotate_R_90()));
    connect(m_btnFlipH, SIGNAL(clicked()), this, SLOT(onFlipH()));
    connect(m_btnFlipV, SIGNAL(clicked()), this, SLOT(onFlipV()));

    QVEInitCtrlStyle::SetQBQComboBox(m_cbbAspectRatio);
    m_cbbAspectRatio->setBtnMargins(184, 8, 0, 0);
    // The order matters: aspectRatioChanged() switches on the index, stores 0 to 4 as aspectMode
    // and takes 5 as pan scan.
    m_cbbAspectRatio->addItems(
        {tr("Original Display"), tr("Original Resolution"), tr("Full Screen"), tr("16:9"), tr("4:3"), tr("Pan Scan")});
    connect(m_cbbAspectRatio, SIGNAL(currentIndexChanged(int)), this, SLOT(aspectRatioChanged(int)));
    // Nothing is chosen until loadingSetting() selects the entry of the record; the slot ignores
    // -1.
    m_cbbAspectRatio->setCurrentIndex(-1);

    for (QBQLineEdit* edit : {m_leCropArea_H, m_leCropArea_W}) {
        QVEInitCtrlStyle::SetQBQLineEdit(edit);
        edit->resize(50, 22);
        edit->onlyInputNumber();
        edit->setText(QStringLiteral("0"));
    }
    m_lblX->setFixedSize(22, 22);
    // textEdited reports typing only, not setText(), so sizes written back by the page do not
    // count as user input.
    connect(m_leCropArea_W, SIGNAL(textEdited(QString)), this, SLOT(cropAreaChangedW(QString)));
    connect(m_leCropArea_H, SIGNAL(textEdited(QString)), this, SLOT(cropAreaChangedH(QString)));
    m_leCropArea_W->installEventFilter(this);
    m_leCropArea_H->installEventFilter(this);

    QVEInitCtrlStyle::SetLabel(m_lblAspectRatio, tr("Aspect Ratio:"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblCropAreaSize, tr("Crop Area Size:"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblOriginalSize, tr("Original Resolution:"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblRotion, tr("Rotation:"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblX, QStringLiteral("x"), 12);
    m_lblX->setFixedSize(22, 22);
    for (QLabel* label : {m_lblAspectRatio, m_lblCropAreaSize, m_lblOriginalSize})
        label->resize(label->width(), 16);
    m_lblRotion->resize(m_lblRotion->width(), 12);
    QVEInitCtrlStyle::SetFont(m_lblOriginalSizeValue, 12);
    QVEInitCtrlStyle::SetPalette(m_lblOriginalSizeValue, QPalette::WindowText, QVEInitCtrlStyle::textColour());
    m_lblOriginalSizeValue->clear();

    connect(m_buttonFrom, SIGNAL(emitReset()), this, SLOT(reset()));
    connect(m_buttonFrom, SIGNAL(emitApplyToAll()), this, SIGNAL(emitApplyToAll()));

    // A QTimer repeats by default; wideTimer() stops it first, so each start fires once.
    m_pCropTimer = new QTimer(this);
    connect(m_pCropTimer, SIGNAL(timeout()), this, SLOT(wideTimer()));
}

void QAdjustOperationForm::setEditSettings(QVideoEditingSettings* settings)
{
    // The page does not own the model. The player manager should exist by now, because this is
    // where the size fields are tied to it.
    m_pEditSettings = settings;
    if (settings && settings->getPlayerManager())
        connect(settings->getPlayerManager(), SIGNAL(emitCropAreaChange(VECropSettings)), this,
                SLOT(cropAreaChange(VECropSettings)));
}

bool QAdjustOperationForm::isCropTimerActive() const
{
    return m_pCropTimer->isActive();
}

bool QAdjustOperationForm::isPaddedPanScan(const VECropSettings& s)
{
    // aspectMode 2, stored by the Full Screen entry, rules the pan-scan rectangle out even with
    // padding on and cropMode 1.
    return s.padEnabled != 0 && s.cropMode == 1 && s.aspectMode != 2;
}

int QAdjustOperationForm::cropSide(double fraction, int side)
{
    const double f = qBound(0.0, fraction, 1.0);
    // The fraction becomes a whole number of 65536ths, so the rest is integer arithmetic: 0.5
    // gives 32768.
    const uint64_t q = static_cast<uint64_t>(f * 65536.0 + 0.5);
    const uint64_t s = static_cast<uint64_t>(qMax(side, 0));
    int value;
    if (q == 65536) {
        value = int(s);
    } else {
        // Adding 65536 raises the whole part by one before the lowest bit is cleared, so an even
        // whole part stays and an odd one moves up: 0.5 of 1080 gives 541, then 540; 0.25 of 1078
        // is 269.5, gives 270 and stays 270. Once t reaches the source side, that side is returned
        // as it is, even if odd.
        const uint64_t t = (q * s + 65536) >> 16;
        value = t < s ? int(t & ~uint64_t(1)) : int(s);
    }
    // Also covers a zero or negative side, which was treated as 0 above.
    return qMax(value, 2);
}

// Both angles are passed because a mirrored picture has to be turned the opposite way in the
// record. The angles are positive, so the remainder stays within 0 to 359: 270 + 270 is 540 and
// becomes 180.
void QAdjustOperationForm::rotate(int plain, int mirrored)
{
    if (!m_pEditSettings)
        return;
    VECropSettings s;
    m_pEditSettings->getCropSettings(s);
    s.rotation = (s.rotation + (s.mirror == 0 ? plain : mirrored)) % 360;
    // Pan scan is stored without an aspect size, as in aspectRatioChanged(); with cropMode 0 the
    // chosen ratio survives the turn.
    if (s.cropMode == 1) {
        s.aspectWidth = 0;
        s.aspectHeight = 0;
    }
    m_pEditSettings->setCropSettings(s);
}

void QAdjustOperationForm::onRotate_R_90()
{
    rotate(90, 270);
}

void QAdjustOperationForm::onRotate_L_90()
{
    rotate(270, 90);
}

void QAdjustOperationForm::onFlipH()
{
    if (!m_pEditSettings)
        return;
    VECropSettings s;
    m_pEditSettings->getCropSettings(s);
    // Toggles between 0 and 1, and relies on the field holding nothing else.
    s.mirror = 1 - s.mirror;
    m_pEditSettings->setCropSettings(s);
}

void QAdjustOperationForm::onFlipV()
{
    if (!m_pEditSettings)
        return;
    VECropSettings s;
    m_pEditSettings->getCropSettings(s);
    // A vertical flip equals a half turn plus a horizontal flip, so one mirror flag is enough.
    // Rotation 90 unmirrored becomes 270 mirrored, and a second flip gives 450 % 360 = 90
    // unmirrored again.
    s.rotation = (s.rotation + 180) % 360;
    s.mirror = 1 - s.mirror;
    m_pEditSettings->setCropSettings(s);
}

void QAdjustOperationForm::setAspectRatio(int index)
{
    m_cbbAspectRatio->setCurrentIndex(index);
}

void QAdjustOperationForm::aspectRatioChanged(int index)
{
    if (!m_pEditSettings || index < 0 || index > 5)
        return;
    VECropSettings s;
    m_pEditSettings->getCropSettings(s);
    // Pan scan is told apart by cropMode, not by aspectMode, which goes back to 0;
    // loadingSetting() maps it back to entry 5 the same way.
    if (index == 5) {
        s.aspectMode = 0;
        s.cropMode = 1;
        s.aspectWidth = 0;
        s.aspectHeight = 0;
        m_pEditSettings->setCropSettings(s);
        return;
    }
    const QSize source = m_pEditSettings->getVideoSize();
    s.aspectMode = index;
    s.cropMode = 0;
    switch (index) {
    case 0:
        s.aspectWidth = 0;
        s.aspectHeight = 0;
        break;
    case 1:
        // The ratio is the cropped part in source pixels: half the width of a 1920 source gives
        // 960.
        s.aspectWidth = cropSide(s.cropRect.width, source.width());
        s.aspectHeight = cropSide(s.cropRect.height, source.height());
        break;
    case 2: {
        const QSize frame = m_pEditSettings->getResolutionSize();
        s.aspectWidth = frame.width();
        s.aspectHeight = frame.height();
        break;
    }
    case 3:
        s.aspectWidth = 16;
        s.aspectHeight = 9;
        break;
    default:
        s.aspectWidth = 4;
        s.aspectHeight = 3;
        break;
    }
    m_pEditSettings->setCropSettings(s);
}

void QAdjustOperationForm::typed(int widthEdited)
{
    if (!m_pEditSettings)
        return;
    m_pCropTimer->stop();
    // Only the field edited last is remembered. wideTimer() passes that one on, and the receiving
    // method reads the other field itself.
    m_bWidthEdited = widthEdited;
    m_pCropTimer->start(kTypingDelayMs);
}

void QAdjustOperationForm::cropAreaChangedW(QString)
{
    typed(1);
}

void QAdjustOperationForm::cropAreaChangedH(QString)
{
    typed(0);
}

// Enter applies at once the size typed last. It goes no further: the editor
// would take it for its default button.
bool QAdjustOperationForm::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_leCropArea_W || watched == m_leCropArea_H) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // With nothing pending, Enter is still swallowed but the record is not written.
            if (m_pCropTimer->isActive())
                wideTimer();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QAdjustOperationForm::saveEditingSettings()
{
    // A page never shown and not typed into holds no size of the user's:
    // its fields may be blank, and would shrink the crop to the minimum.
    if (!m_bLoaded && !m_pCropTimer->isActive())
        return;
    // For a page already shown this runs even without a pending edit and writes the sizes in the
    // fields back.
    wideTimer();
}

void QAdjustOperationForm::wideTimer()
{
    // Stopping comes before the model check, so the timer does not go on firing when there is no
    // model.
    m_pCropTimer->stop();
    if (!m_pEditSettings)
        return;
    const QSize minimum = m_pEditSettings->getCropMinSize();
    if (m_bWidthEdited)
        widthChanged(typedSide(m_leCropArea_W, minimum.width()));
    else
        heightChanged(typedSide(m_leCropArea_H, minimum.height()));
}

// Both sides of the crop size are set from the two fields. Without a known
// source size a fraction cannot be formed, so the record stays as it is.
void QAdjustOperationForm::widthChanged(int width)
{
    VECropSettings s;
    m_pEditSettings->getCropSettings(s);
    const QSize source = m_pEditSettings->getVideoSize();
    if (source.width() <= 0 || source.height() <= 0)
        return;
    const int height = typedSide(m_leCropArea_H, m_pEditSettings->getCropMinSize().height());
    s.cropRect.height = double(height) / source.height();
    // Shows the width as applied, for example the minimum in place of a smaller typed number.
    m_leCropArea_W->setText(QString::number(width));
    s.cropRect.width = double(width) / source.width();
    // Set before the record, so the typed side is already the one to keep when setCropSettings()
    // runs.
    if (isPaddedPanScan(s))
        m_pEditSettings->setPanScanMode(PanScanKeepWidth);
    m_pEditSettings->setCropSettings(s);
}

// Counterpart of widthChanged(): the height comes from the caller and is shown again, the width is
// read from its field, and a padded pan scan keeps the height.
void QAdjustOperationForm::heightChanged(int height)
{
    VECropSettings s;
    m_pEditSettings->getCropSettings(s);
    const QSize source = m_pEditSettings->getVideoSize();
    if (source.width() <= 0 || source.height() <= 0)
        return;
    const int width = typedSide(m_leCropArea_W, m_pEditSettings->getCropMinSize().width());
    s.cropRect.width = double(width) / source.width();
    m_leCropArea_H->setText(QString::number(height));
    s.cropRect.height = double(height) / source.height();
    if (isPaddedPanScan(s))
        m_pEditSettings->setPanScanMode(PanScanKeepHeight);
    m_pEditSettings->setCropSettings(s);
}

void QAdjustOperationForm::cropAreaChange(VECropSettings settings)
{
    // The fields must describe the rectangle on screen, which is not cropRect while a padded pan
    // scan is active.
    const VENormRect& shown = isPaddedPanScan(settings) ? settings.panScanRect : settings.cropRect;
    setCropAreaSize(QSizeF(shown.width, shown.height));
}

void QAdjustOperationForm::setCropAreaSize(QSizeF size)
{
    if (!m_pEditSettings)
        return;
    const QSize source = m_pEditSettings->getVideoSize();
    // The size comes in as fractions of the source. Adding 0.5 rounds to the nearest pixel, so a
    // size survives its trip through a fraction: 0.3333 of 1920 is 639.94 and shows 640, where
    // truncation would show 639.
    m_leCropArea_H->setText(QString::number(int(source.height() * size.height() + 0.5)));
    m_leCropArea_W->setText(QString::number(int(source.width() * size.width() + 0.5)));
}

void QAdjustOperationForm::cropAreaChanged(QString text)
{
    if (!m_pEditSettings)
        return;
    int v = text.toInt();
    if (v < 20)
        return;
    VECropSettings s;
    m_pEditSettings->getCropSettings(s);
    const QSize source = m_pEditSettings->getVideoSize();
    VENormRect& rect = isPaddedPanScan(s) ? s.panScanRect : s.cropRect;
    QObject* from = sender();
    if (from == m_leCropArea_W && source.width() > 0) {
        const double origin = source.width() * rect.x;
        // Keeps the rectangle inside the source: with its left edge at 480 of 1920, a width of
        // 1600 is cut to 1440.
        if (v + origin > source.width())
            v = int(source.width() - origin);
        m_leCropArea_W->setText(QString::number(v));
        rect.width = double(v) / source.width();
    } else if (from == m_leCropArea_H && source.height() > 0) {
        const double origin = source.height() * rect.y;
        if (v + origin > source.height())
            v = int(source.height() - origin);
        m_leCropArea_H->setText(QString::number(v));
        rect.height = double(v) / source.height();
    }
    m_pEditSettings->setCropSettings(s);
}

void QAdjustOperationForm::loadingSetting()
{
    if (!m_pEditSettings)
        return;
    VECropSettings s;
    m_pEditSettings->getCropSettings(s);
    const QSize source = m_pEditSettings->getVideoSize();
    m_lblOriginalSizeValue->setText(QString("%1 x %2").arg(source.width()).arg(source.height()));
    cropAreaChange(s);
    // Any cropMode other than 0 shows as Pan Scan, whatever aspectMode holds. A changed index runs
    // aspectRatioChanged(), which writes the record again.
    m_cbbAspectRatio->setCurrentIndex(s.cropMode != 0 ? 5 : s.aspectMode);
}

void QAdjustOperationForm::reset()
{
    if (!m_pEditSettings)
        return;
    // The box goes first: its change makes aspectRatioChanged() write a record that still has the
    // old crop and rotation, and the default record written afterwards replaces it.
    m_cbbAspectRatio->setCurrentIndex(0);
    VECropSettings s;
    m_pEditSettings->setCropSettings(s);
}

void QAdjustOperationForm::showEvent(QShowEvent*)
{
    // Loads on the first show only; later the player's reports keep the size fields current. The
    // flag also lets saveEditingSettings() use the fields.
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    loadingSetting();
}

void QAdjustOperationForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int W = width();
    const int H = height();
    // 318 is the space of the outer panels, 178 and 134, plus three gaps of 2; the middle panels
    // share the rest. At a width of 918 each gets 300 and they start at 180 and 482.
    const int v = (W - 318) / 2;
    const QColor panel(67, 66, 80);
    p.fillRect(rect(), QColor(51, 50, 62));
    p.fillRect(QRect(0, 0, 178, H), panel);
    p.fillRect(QRect(180, 0, v, H), panel);
    p.fillRect(QRect(182 + v, 0, v, H), panel);
    p.fillRect(QRect(W - 134, 0, 134, H), panel);
}

void QAdjustOperationForm::resizeEvent(QResizeEvent*)
{
    const int W = width();
    const int H = height();
    // Centres the two buttons with a gap of 6 in the 178-pixel panel: buttons 60 wide start at 26.
    // The moves below build on widgets placed before them, so their order matters.
    const int left = (172 - 2 * m_btnRotate_L_90->width()) / 2;
    m_lblRotion->move(left, 12);
    m_btnRotate_R_90->move(left, bottom(m_lblRotion) + 15);
    m_btnRotate_L_90->move(right(m_btnRotate_R_90) + 6, m_btnRotate_R_90->y());
    m_btnFlipH->move(left, bottom(m_btnRotate_L_90) + 5);
    m_btnFlipV->move(right(m_btnFlipH) + 6, m_btnFlipH->y());
    m_buttonFrom->resize(134, H);
    m_buttonFrom->move(W - 134, 0);
    m_lblCropAreaSize->move(200, 12);
    m_leCropArea_W->move(200, bottom(m_lblCropAreaSize) + 20);
    m_lblX->move(right(m_leCropArea_W), m_leCropArea_W->y());
    m_leCropArea_H->move(right(m_lblX), m_leCropArea_W->y());
    m_lblOriginalSize->move(200, bottom(m_leCropArea_W) + 15);
    m_lblOriginalSizeValue->move(right(m_lblOriginalSize) + 10, m_lblOriginalSize->y());
    // 20 pixels inside the third panel, which paintEvent() starts at 182 plus the same half.
    const int a = (W - 318) / 2 + 202;
    m_lblAspectRatio->move(a, 12);
    m_cbbAspectRatio->move(a, bottom(m_lblAspectRatio) + 30);
}
