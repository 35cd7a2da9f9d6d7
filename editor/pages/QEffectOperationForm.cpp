/*
 * Turns slider and number positions from 0 to 200 into the model's colour values, and list choices
 * into its two picture layers, video effect and frame. A slider and its edit update each other,
 * and both end in applyPosition, which stores the value. A list choice reads its layer, picks the
 * entry's picture closest in shape to the output size, and stores the layer again. loadingSetting
 * takes the opposite way, from model to controls, at the first show and after a reset. The slots
 * that write do nothing until a model is set.
 */
#include "editor/pages/QEffectOperationForm.h"

#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include <cmath>

#include "core/VEVideoEffectSettings.h"
#include "editor/QFrameChunkManager.h"
#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/QVideoEffectManager.h"
#include "toolkit_b/controls/QBQScrollBar.h"

namespace {

const QColor kPanel(67, 66, 80);
const QColor kPage(51, 50, 62);

// Slider position (0..200) to stored value and back; both truncate.
int brightnessFor(int s)
{
    // The middle, 100, stores 0. Position 150 gives 50 * 2.55 = 127.5, stored as 127.
    return int((s - 100) * 2.55);
}
int contrastFor(int s)
{
    // Unchanged up to 100 and twice as steep above it, so 150 stores 200 and 200 stores 300. Both
    // branches would give 100 at 100, so there is no jump.
    return s <= 100 ? s : 2 * s - 100;
}
int hueFor(int s)
{
    // The middle stores 0 and position 150 stores 90; the ends store -180 and 180.
    return int((s - 100) * 1.8);
}
int brightnessPosition(int v)
{
    // A stored 127 gives 382 / 2.55 = 149.8, shown as 149. Because both directions truncate, a
    // position can come back one lower than it was set.
    return int((255 + v) / 2.55);
}
int contrastPosition(int v)
{
    // Undoes contrastFor: 200 gives 100 / 2 + 100 = 150. An odd value above 100 rounds down, so
    // 201 gives 150 too.
    return v < 101 ? v : (v - 100) / 2 + 100;
}
int huePosition(int v)
{
    return int((180 + v) / 1.8);
}

// Real sizes give a positive ratio, so -1 marks a picture without a size and keeps zero out of the
// division. Against a 16:9 target its distance is about 2.78, far behind pictures of ordinary
// shape.
double ratioOf(const FrameInfoItem& picture)
{
    if (picture.m_nWidth == 0 || picture.m_nHeight == 0)
        return -1.0;
    return double(picture.m_nWidth) / double(picture.m_nHeight);
}

} // namespace

int getTextValue(double fraction)
{
    if (fraction <= 0.49 || fraction >= 0.51)
        return int(fraction * 200.0);
    return 100;
}

QEffectOperationForm::QEffectOperationForm(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    initControls();
}

QEffectOperationForm::~QEffectOperationForm()
{
    // Installed bars belong to their list's scroll area, which deletes them.
    if (m_frameScrollBar && !m_frameScrollBar->parent())
        delete m_frameScrollBar;
    m_frameScrollBar = nullptr;
    if (m_effectsScrollBar && !m_effectsScrollBar->parent())
        delete m_effectsScrollBar;
    m_effectsScrollBar = nullptr;
    // Created with a null parent in initControls, so it is not left to Qt's parent and child
    // clean-up.
    delete m_frameChunkManager;
    m_frameChunkManager = nullptr;
    delete m_videoEffectManager;
    m_videoEffectManager = nullptr;
}

void QEffectOperationForm::initControls()
{
    for (QBQBaseSlider* slider : {m_sliderBrightness, m_sliderContrast, m_sliderHue, m_sliderSaturation}) {
        QVEInitCtrlStyle::SetQBQSlider(slider);
        slider->setRange(0.0, 200.0);
        // Set before the connect, so this starting value does not reach progressValue. 100 is the
        // neutral position.
        slider->setValue(100);
        connect(slider, SIGNAL(sendProgressValue(double)), this, SLOT(progressValue(double)));
    }
    for (QBQLineEdit* edit : {m_leBrightnessValue, m_leConstrastValue, m_leHueValue, m_leSaturationValue}) {
        QVEInitCtrlStyle::SetQBQLineEdit(edit);
        edit->resize(45, 22);
        // In QLineEdit, textEdited reports typing but not setText. progressValue and
        // loadingSetting can therefore write the number without setting off this slot.
        connect(edit, SIGNAL(textEdited(QString)), this, SLOT(textEdited(QString)));
    }
    m_lblSaturation->setText(tr("Saturation:"));
    m_lblHue->setText(tr("Hue:"));
    m_lblContrast->setText(tr("Contrast:"));
    m_lblBrightness->setText(tr("Brightness:"));
    for (QLabel* label : {m_lblSaturation, m_lblHue, m_lblContrast, m_lblBrightness}) {
        QVEInitCtrlStyle::SetPalette(label, QPalette::WindowText, QVEInitCtrlStyle::textColour());
        QVEInitCtrlStyle::SetFont(label, 12);
    }

    m_effectTag->createTag({tr("Video effects"), tr("Frame")});
    m_effectTag->setBackgroundColor(kPanel);
    connect(m_effectTag, SIGNAL(emitSelectedTag(int)), this, SLOT(selectedTag(int)));
    m_effectTag->setFixedHeight(25);

    m_effectsList->setBackgroundColor(kPanel);
    m_frameList->setBackgroundColor(kPanel);
    // Connected before the lists are filled. No model is set during construction, so an index
    // change caused by the filling ends at the slots' first test.
    connect(m_effectsList, SIGNAL(currentIndexChanged(int)), this, SLOT(effectsListIndexChanged(int)));
    connect(m_frameList, SIGNAL(currentIndexChanged(int)), this, SLOT(frameListIndexChanged(int)));

    m_effectsScrollBar = new QBQScrollBar(Qt::Horizontal);
    m_frameScrollBar = new QBQScrollBar(Qt::Horizontal);
    QVEInitCtrlStyle::SetQBQScrollBar(m_effectsScrollBar);
    QVEInitCtrlStyle::SetQBQScrollBar(m_frameScrollBar);
    m_effectsList->setHorizontalScrollBar(m_effectsScrollBar);
    m_frameList->setHorizontalScrollBar(m_frameScrollBar);

    connect(m_buttonFrom, SIGNAL(emitApplyToAll()), this, SIGNAL(emitApplyToAll()));
    connect(m_buttonFrom, SIGNAL(emitReset()), this, SLOT(reset()));

    m_frameChunkManager = new QFrameChunkManager(nullptr);
    m_frameList->clear();
    // Items go in by the manager's order, because the slot passes the list index straight to
    // getFrameChunk and the model keeps it as entryIndex. Sorting or filtering here would make
    // stored choices point to other entries.
    for (QFrameChunk* entry : m_frameChunkManager->getFrameChunklist())
        m_frameList->addListItem(entry->getThumbnailImage(), entry->m_strName);

    m_videoEffectManager = new QVideoEffectManager(this);
    m_effectsList->clear();
    for (QFrameChunk* entry : m_videoEffectManager->getVideoEffectlist())
        m_effectsList->addListItem(entry->getThumbnailImage(), entry->m_strName);

    // Both stay hidden until loadingSetting has a model to select from.
    m_effectsList->hide();
    m_frameList->hide();
}

void QEffectOperationForm::initSlider(QBQBaseSlider* slider)
{
    QVEInitCtrlStyle::SetQBQSlider(slider);
    slider->setRange(0.0, 200.0);
    slider->setValue(100);
    connect(slider, SIGNAL(sendProgressValue(double)), this, SLOT(progressValue(double)));
}

void QEffectOperationForm::initLineEdit(QBQLineEdit* edit)
{
    QVEInitCtrlStyle::SetQBQLineEdit(edit);
    edit->resize(45, 22);
    connect(edit, SIGNAL(textEdited(QString)), this, SLOT(textEdited(QString)));
}

void QEffectOperationForm::iniLabel(QLabel* label)
{
    QVEInitCtrlStyle::SetPalette(label, QPalette::WindowText, QVEInitCtrlStyle::textColour());
    QVEInitCtrlStyle::SetFont(label, 12);
}

// Also called by reset, so it must be able to run again on controls already in use.
void QEffectOperationForm::loadingSetting()
{
    if (!m_pEditSettings)
        return;
    VEVideoEffectSettings colour;
    m_pEditSettings->getEffectSettings(colour);
    // Each row ties a slider and its edit to one position. Saturation is stored on the slider's
    // own scale and needs no conversion; a stored brightness of 127 appears as 149 in both
    // controls.
    const struct
    {
        QBQBaseSlider* slider;
        QBQLineEdit* edit;
        int position;
    } rows[] = {
        {m_sliderHue, m_leHueValue, huePosition(colour.hue)},
        {m_sliderContrast, m_leConstrastValue, contrastPosition(colour.contrast)},
        {m_sliderSaturation, m_leSaturationValue, colour.saturation},
        {m_sliderBrightness, m_leBrightnessValue, brightnessPosition(colour.brightness)},
    };
    for (const auto& row : rows) {
        row.slider->setValue(row.position);
        row.edit->setText(QString::number(row.position));
    }

    VEWatermarkSettings layer;
    m_pEditSettings->getVideoEffectWkSettings(layer);
    m_effectsList->setCurrentIndex(layer.entryIndex);
    m_pEditSettings->getFrameWkSettings(layer);
    m_frameList->setCurrentIndex(layer.entryIndex);

    m_effectsList->show();
    m_frameList->show();
    m_effectTag->setSelectedTag(0);
    // The strip emits nothing when tab 0 is current already; the frame list
    // must still go behind the effect list.
    selectedTag(0);
}

// Colour goes back to what a default-constructed settings object holds. The two layers are read
// first and lose only their picture and entry, so their other fields survive. loadingSetting comes
// last, to show what the model then holds.
void QEffectOperationForm::reset()
{
    if (!m_pEditSettings)
        return;
    VEVideoEffectSettings colour;
    m_pEditSettings->setEffectSettings(colour);
    VEWatermarkSettings layer;
    m_pEditSettings->getFrameWkSettings(layer);
    layer.image.image.clear();
    layer.entryIndex = 0;
    m_pEditSettings->setFrameWkSettings(layer);
    m_pEditSettings->getVideoEffectWkSettings(layer);
    layer.image.image.clear();
    layer.entryIndex = 0;
    m_pEditSettings->setVideoEffectWkSettings(layer);
    m_effectsList->clearSelectState();
    m_frameList->clearSelectState();
    loadingSetting();
}

// The two lists occupy the same place, so one is hidden as the other is shown. Tab 0 is the
// effects, tab 1 the frames; other indexes leave the lists as they are.
void QEffectOperationForm::selectedTag(int index)
{
    if (index != 0 && index != 1)
        return;
    m_effectsList->setVisible(index == 0);
    m_frameList->setVisible(index == 1);
}

// Takes either the slider or its edit as control, with s on the 0 to 200 scale. It uses the model
// without testing it, so callers must have done so. A control that matches none stores the
// settings unchanged.
void QEffectOperationForm::applyPosition(QObject* control, int s)
{
    VEVideoEffectSettings colour;
    m_pEditSettings->getEffectSettings(colour);
    if (control == m_sliderBrightness || control == m_leBrightnessValue)
        colour.brightness = brightnessFor(s);
    else if (control == m_sliderSaturation || control == m_leSaturationValue)
        colour.saturation = s;
    else if (control == m_sliderHue || control == m_leHueValue)
        colour.hue = hueFor(s);
    else if (control == m_sliderContrast || control == m_leConstrastValue)
        colour.contrast = contrastFor(s);
    m_pEditSettings->setEffectSettings(colour);
}

// Depends on sender() to find the slider, so it has to be reached through the signal. The edit
// shows the position, not the converted value that is stored.
void QEffectOperationForm::progressValue(double fraction)
{
    if (!m_pEditSettings)
        return;
    const int t = getTextValue(fraction);
    QObject* from = sender();
    QBQLineEdit* edit = nullptr;
    if (from == m_sliderBrightness)
        edit = m_leBrightnessValue;
    else if (from == m_sliderSaturation)
        edit = m_leSaturationValue;
    else if (from == m_sliderHue)
        edit = m_leHueValue;
    else if (from == m_sliderContrast)
        edit = m_leConstrastValue;
    if (edit)
        edit->setText(QString::number(t));
    applyPosition(from, t);
}

void QEffectOperationForm::textEdited(QString text)
{
    if (!m_pEditSettings)
        return;
    QObject* from = sender();
    QBQLineEdit* edit = qobject_cast<QBQLineEdit*>(from);
    // Drops a leading zero as the user types, so "05" becomes "5". The length test lets a single
    // "0" stand.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('0'))) {
        text.remove(0, 1);
        if (edit)
            edit->setText(text);
    }
    int v = 0;
    // An emptied edit is shown as "0" and stored as position 0. The next digit typed after it
    // gives "05", which the step above turns into "5".
    if (text.isEmpty()) {
        if (edit)
            edit->setText(QStringLiteral("0"));
    } else {
        v = text.toInt();
    }
    // Holds slider and model to the top of the scale: 250 is applied as 200.
    v = qMin(v, 200);
    QBQBaseSlider* slider = nullptr;
    if (from == m_leBrightnessValue)
        slider = m_sliderBrightness;
    else if (from == m_leConstrastValue)
        slider = m_sliderContrast;
    else if (from == m_leHueValue)
        slider = m_sliderHue;
    else if (from == m_leSaturationValue)
        slider = m_sliderSaturation;
    if (slider)
        slider->setValue(v);
    // Called with the edit as the control, so storing does not depend on whether setValue makes
    // the slider emit its signal.
    applyPosition(from, v);
}

// Returns the index of the picture whose width-to-height ratio is nearest the target, or -1 for an
// empty list. For 1280 by 720 (1.778), a 1.6 picture beats a 1.333 one. With a height of 0 the
// floating-point target is infinite or not a number, no comparison succeeds, and the first picture
// is returned.
int QEffectOperationForm::choosePicture(const QList<FrameInfoItem>& pictures, QSize size)
{
    if (pictures.isEmpty())
        return -1;
    const double target = double(size.width()) / double(size.height());
    int best = 0;
    double bestDistance = std::fabs(ratioOf(pictures.at(0)) - target);
    for (int i = 1; i < pictures.size(); ++i) {
        const double d = std::fabs(ratioOf(pictures.at(i)) - target);
        // A ratio this close counts as exact and ends the search. Otherwise the strict comparison
        // below keeps the earlier of two equally distant pictures.
        if (d < 1e-7)
            return i;
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Finds the centred part of the picture that fills the frame without distortion, as if the picture
// were first scaled until it covers the frame. The result is in fractions of the picture, so it
// holds for the unscaled file too.
VENormRect QEffectOperationForm::coverCrop(const FrameInfoItem& picture, QSize size)
{
    VENormRect crop;
    const int W = size.width();
    const int H = size.height();
    const int w = picture.m_nWidth;
    const int h = picture.m_nHeight;
    // Nothing to scale against: the whole picture covers the frame.
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return crop;
    const double target = double(W) / double(H);
    int sw, sh, ox = 0, oy = 0;
    // A picture wider than the frame is fitted by height and loses its sides. For 1920 by 1080 in
    // 640 by 480, sw is 853 and ox is 106, giving x = 0.124 and width = 0.75.
    if (ratioOf(picture) > target) {
        sw = int(double(w * H) / h);
        sh = H;
        ox = (sw - W) / 2;
    } else {
        // Otherwise it is fitted by width and loses top and bottom. For 1024 by 768 in 1920 by
        // 1080, sh is 1440 and oy is 180, giving y = 0.125 and height = 0.75. Equal ratios also
        // come here and lose nothing.
        sh = int(double(h * W) / w);
        sw = W;
        oy = (sh - H) / 2;
    }
    if (sw <= 0 || sh <= 0)
        return crop;
    crop.x = double(ox) / sw;
    crop.y = double(oy) / sh;
    crop.width = double(W) / sw;
    crop.height = double(H) / sh;
    return crop;
}

// Fills the layer's picture, crop and mix mode from the chosen entry. Without an entry or a
// picture only the image path is cleared; crop and mix mode keep their old values.
void QEffectOperationForm::getVideoEffectPath(int index, QSize size, VEWatermarkSettings& layer)
{
    QFrameChunk* entry = m_videoEffectManager ? m_videoEffectManager->getFrameChunk(index) : nullptr;
    const int chosen = entry ? choosePicture(entry->m_frameInfoList, size) : -1;
    if (chosen < 0) {
        layer.image.image.clear();
        return;
    }
    const FrameInfoItem& picture = entry->m_frameInfoList.at(chosen);
    layer.image.imageCrop = coverCrop(picture, size);
    layer.image.image = QString("%1/%2").arg(entry->m_strPath, picture.m_strFileName).toUtf8().toStdString();
    layer.image.mixMode = picture.m_nType;
}

// Gives only the path, for the frame layer, whose crop and mix mode the caller leaves alone. An
// empty string means there is no picture.
QString QEffectOperationForm::getVideoEffectPath(QFrameChunk* entry, QSize size)
{
    const int chosen = entry ? choosePicture(entry->m_frameInfoList, size) : -1;
    if (chosen < 0)
        return QString();
    return QString("%1/%2").arg(entry->m_strPath, entry->m_frameInfoList.at(chosen).m_strFileName);
}

// The picture is matched to the output size at the moment of the choice. The index is stored even
// when no picture was found, so loadingSetting can select the same entry again.
void QEffectOperationForm::effectsListIndexChanged(int index)
{
    if (!m_pEditSettings)
        return;
    VEWatermarkSettings layer;
    m_pEditSettings->getVideoEffectWkSettings(layer);
    getVideoEffectPath(index, m_pEditSettings->getResolutionSize(), layer);
    layer.entryIndex = index;
    m_pEditSettings->setVideoEffectWkSettings(layer);
}

void QEffectOperationForm::frameListIndexChanged(int index)
{
    if (!m_pEditSettings)
        return;
    VEWatermarkSettings layer;
    m_pEditSettings->getFrameWkSettings(layer);
    QFrameChunk* entry = m_frameChunkManager ? m_frameChunkManager->getFrameChunk(index) : nullptr;
    // An empty path becomes an empty string here, which clears the layer's picture just as reset
    // does.
    layer.image.image = getVideoEffectPath(entry, m_pEditSettings->getResolutionSize()).toUtf8().toStdString();
    layer.entryIndex = index;
    m_pEditSettings->setFrameWkSettings(layer);
}

// Loads once only, and the flag is set even when there is no model yet, so the model has to be set
// before the page is first shown.
void QEffectOperationForm::showEvent(QShowEvent*)
{
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    loadingSetting();
}

// Paints three panels over the page colour, which shows through as gaps of 2 pixels. For W = 1000
// they cover 0 to 381, 384 to 863 and 866 to 999. The line at y = 30 marks the bottom of the tab
// strip, inset 10 pixels at both ends.
void QEffectOperationForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int W = width();
    const int H = height();
    p.fillRect(rect(), kPage);
    p.fillRect(QRect(0, 0, 382, H), kPanel);
    p.fillRect(QRect(W - 134, 0, 134, H), kPanel);
    p.fillRect(QRect(384, 0, W - 137 - 384 + 1, H), kPanel);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(kPage);
    p.drawLine(QPointF(394.0, 30.0), QPointF(W - 146, 30.0));
}

// Uses the same panel edges as paintEvent (384 on the left, 134 from the right), so the numbers in
// both must change together.
void QEffectOperationForm::resizeEvent(QResizeEvent*)
{
    const int W = width();
    const int H = height();
    const auto below = [](const QWidget* w) { return w->geometry().bottom() + 10; };
    // Centres four rows with about 10 pixels between them: H = 200 and a label height of 20 start
    // at 45. The slider and edit columns do the same with their own heights.
    m_lblBrightness->move(8, (H - 30 - 4 * m_lblBrightness->height()) / 2);
    m_lblContrast->move(8, below(m_lblBrightness));
    m_lblSaturation->move(8, below(m_lblContrast));
    m_lblHue->move(8, below(m_lblSaturation));
    const int sliderX = m_lblBrightness->geometry().right() + 6;
    m_sliderBrightness->move(sliderX, (H - 30 - 4 * m_sliderBrightness->height()) / 2 + 2);
    m_sliderContrast->move(sliderX, below(m_sliderBrightness));
    m_sliderSaturation->move(sliderX, below(m_sliderContrast));
    m_sliderHue->move(sliderX, below(m_sliderSaturation));
    const int editX = m_sliderBrightness->geometry().right() + 6;
    m_leBrightnessValue->move(editX, (H - 30 - 4 * m_leBrightnessValue->height()) / 2 + 2);
    m_leConstrastValue->move(editX, below(m_leBrightnessValue));
    m_leSaturationValue->move(editX, below(m_leConstrastValue));
    m_leHueValue->move(editX, below(m_leSaturationValue));
    // The middle panel is W - 520 wide, so this leaves 5 pixels on each side, and 384 + 5 is the
    // 389 used for the lists below.
    m_effectTag->resize(W - 530, m_effectTag->height());
    m_effectTag->move(384 + (W - 520 - m_effectTag->width()) / 2, 6);
    m_effectsList->resize(W - 530, m_effectsList->height());
    m_effectsList->move(389, m_effectTag->geometry().bottom() + 6);
    // Takes the effect list's height so that both lists fill the same rectangle and switching tabs
    // moves nothing.
    m_frameList->resize(W - 530, m_effectsList->height());
    m_frameList->move(389, m_effectTag->geometry().bottom() + 6);
    m_buttonFrom->resize(134, H);
    m_buttonFrom->move(W - 134, 0);
}
