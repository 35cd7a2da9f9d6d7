/*
 * Turns the positions of a dual slider into trim times and reports them, with the button clicks,
 * as signals. The slider's getters are read as fractions of the range now trimmed, while its
 * setters take percent, and times are in microseconds. loadingSetting brings the model's range and
 * chapters into the controls; onTrim, onReset and chapterSelectedChanged send a new range out, and
 * saveTrimTime writes one straight into the model. Entry 0 of the chapter list stands for the
 * current range, so setCurrentEntry has to update it before the chapter box is switched to it.
 */
#include "editor/pages/QTrimOperationForm.h"

#include "common/QIAnyUtil.h"
#include "core/VEChapterItem.h"
#include "editor/QVEDualSlider.h"
#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVideoEditingSettings.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {
// Fills with zeros on the left up to the width and never cuts: 7 at width 2 gives "07", while 100
// stays "100".
QString pad(qint64 v, int width)
{
    return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}
} // namespace

QTrimOperationForm::QTrimOperationForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QTrimOperationForm"));
    setWindowTitle(QStringLiteral("Form"));
    resize(903, 193);

    m_btnSnapshot = makeButton("m_btnSnapshot", "btn_snapshot.png", tr("Snapshot"));
    m_btnSnapshotMenu = makeButton("m_btnSnapshotMenu", "btn_snapshot_menu.png", tr("Snapshot Menu"));
    m_btnPrevious = makeButton("m_btnPrevious", "btn_trimstartset.png", tr("Previous Frame"));
    m_btnNext = makeButton("m_btnNext", "btn_trimendset.png", tr("Next Frame"));
    m_btnTrimPlay = makeButton("m_btnTrimPlay", "btn_trimplay.png", tr("Play Section"));
    m_btnTrimPause = makeButton("m_btnTrimPause", "btn_Pause.png", tr("Pause Section"));
    m_btnTrimStop = makeButton("m_btnTrimStop", "btn_stop.png", tr("Stop"));
    m_btnTrim = makeButton("m_btnTrim", "btn_trim.png", tr("Trim"));
    m_btnReset = makeButton("m_btnReset", "btn_reset.png", tr("Reset"));
    m_btnPlay = makeButton("m_btnPlay", "btn_play.png", tr("Play"));
    m_btnPause = makeButton("m_btnPause", "btn_Pause.png", tr("Pause"));
    // The two pairs start out differently: the section pair offers Play, the main pair offers
    // Pause, as if the item were already playing.
    m_btnTrimPause->hide();
    m_btnPlay->hide();

    // The snapshot clicks go from signal to signal, since this form has nothing to work out for
    // them; the other buttons pass through a slot first.
    connect(m_btnSnapshot, &QAbstractButton::clicked, this, &QTrimOperationForm::emitSnapshot);
    connect(m_btnSnapshotMenu, &QAbstractButton::clicked, this, &QTrimOperationForm::emitSnapshotMenu);
    connect(m_btnPrevious, &QAbstractButton::clicked, this, &QTrimOperationForm::onPrevious);
    connect(m_btnNext, &QAbstractButton::clicked, this, &QTrimOperationForm::onNext);
    connect(m_btnTrimPlay, &QAbstractButton::clicked, this, &QTrimOperationForm::onTrimPlay);
    connect(m_btnTrimPause, &QAbstractButton::clicked, this, &QTrimOperationForm::onTrimPause);
    connect(m_btnTrimStop, &QAbstractButton::clicked, this, &QTrimOperationForm::onBtnStop);
    connect(m_btnTrim, &QAbstractButton::clicked, this, [this] { onTrim(); });
    connect(m_btnReset, &QAbstractButton::clicked, this, &QTrimOperationForm::onReset);
    connect(m_btnPlay, &QAbstractButton::clicked, this, &QTrimOperationForm::onBtnPlay);
    connect(m_btnPause, &QAbstractButton::clicked, this, &QTrimOperationForm::onBtnPause);

    const QString res = QIAnyUtil::getResourcePath();
    m_TrimDSlider = new QVEDualSlider(this);
    m_TrimDSlider->setObjectName(QStringLiteral("m_TrimDSlider"));
    m_TrimDSlider->resize(800, 40);
    m_TrimDSlider->setBottomImage(res + QStringLiteral("/VEditSource/slider_bottom.png"));
    m_TrimDSlider->setTopImage(res + QStringLiteral("/VEditSource/slider_top.png"));
    m_TrimDSlider->setStartBtnImage(res + QStringLiteral("/VEditSource/btn_silder_start.png"), 2);
    m_TrimDSlider->setEndBtnImage(res + QStringLiteral("/VEditSource/btn_silder_end.png"));
    m_TrimDSlider->setProgressBtnImage(res + QStringLiteral("/VEditSource/btn_silder_proess.png"), 7);
    m_TrimDSlider->setCircle(true);
    m_TrimDSlider->setCircleLenght(1);
    m_TrimDSlider->setPlayValue(0, false);
    // The setters take percent, so 0 and 100 span the whole slider. The getters are compared with
    // 0.0f and 1.0f elsewhere in this class; mixing the two scales would put times off by a factor
    // of 100.
    m_TrimDSlider->setStartValue(0);
    m_TrimDSlider->setEndValue(100);
    connect(m_TrimDSlider, &QVEDualSlider::sendPlayProValue, this, &QTrimOperationForm::emitSliderSendPlayProToPlay);
    connect(m_TrimDSlider, &QVEDualSlider::sendProgressValue, this, &QTrimOperationForm::startProgressValue);
    connect(m_TrimDSlider, &QVEDualSlider::sendEndProgressValue, this, &QTrimOperationForm::endProgressValue);
    connect(m_TrimDSlider, &QVEDualSlider::emitMousePress, this, &QTrimOperationForm::emitSliderMousePress);
    connect(m_TrimDSlider, &QVEDualSlider::emitmouseRelease, this, &QTrimOperationForm::emitSliderMouseRelease);

    m_lblTime = new QLabel(this);
    m_lblTime->setObjectName(QStringLiteral("m_lblTime"));
    m_lblStartTime = new QLabel(this);
    m_lblStartTime->setObjectName(QStringLiteral("m_lblStartTime"));
    m_lblEndTime = new QLabel(this);
    m_lblEndTime->setObjectName(QStringLiteral("m_lblEndTime"));
    QVEInitCtrlStyle::SetLabel(m_lblTime, QStringLiteral("00:00:00.000 / 00:00:00.000"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblStartTime, QStringLiteral("00:00:00.000"), 12);
    QVEInitCtrlStyle::SetLabel(m_lblEndTime, QStringLiteral("00:00:00.000"), 12);
    m_lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {m_lblTime, m_lblStartTime, m_lblEndTime})
        l->setFixedHeight(16);

    m_cbbChater = new QCheckboxCombobox(this);
    m_cbbChater->setObjectName(QStringLiteral("m_cbbChater"));
    QVEInitCtrlStyle::InitBQCheckCombox(m_cbbChater);
    m_cbbChater->setCheckMode(false);
    m_cbbChater->resize(164, 22);
    m_cbbChater->setBtnMargins(148, 8, 0, 0);
    // Created without a parent because setVerticalScrollBar makes the view its owner. Without a
    // view the form adopts the bar instead.
    m_scrollBar = new QBQScrollBar(nullptr);
    m_scrollBar->setOrientation(Qt::Vertical);
    QVEInitCtrlStyle::SetQBQScrollBar(m_scrollBar);
    if (m_cbbChater->view())
        m_cbbChater->view()->setVerticalScrollBar(m_scrollBar);
    else
        m_scrollBar->setParent(this);
    // Stays hidden until loadingSetting finds chapters; updateLocation tests this state to decide
    // how wide the button row is.
    m_cbbChater->hide();
}

QTrimOperationForm::~QTrimOperationForm()
{
    // The popup's view took the bar as its child; delete it once, only if it is still ours.
    if (!m_scrollBar->parent())
        delete m_scrollBar;
}

// The form is the parent of each button, so Qt deletes them with it. The image name is looked up
// in the VEditSource folder below the resource path.
QBQBaseButton* QTrimOperationForm::makeButton(const char* name, const char* image, const QString& tip)
{
    auto* b = new QBQBaseButton(this);
    b->setObjectName(QLatin1String(name));
    b->setButtonImage(QIAnyUtil::getResourcePath() + QStringLiteral("/VEditSource/") + QLatin1String(image), true);
    b->setToolTip(tip);
    return b;
}

// Cuts microseconds down to whole milliseconds and splits those up: 3723004000 us is 3723004 ms
// and gives "01:02:03.004". Hours are not wrapped at 24.
QString QTrimOperationForm::timeToString(uint64_t us)
{
    const qint64 ms = static_cast<qint64>(static_cast<double>(us) / 1000.0);
    return QStringLiteral("%1:%2:%3.%4")
        .arg(pad(ms / 3600000, 2), pad((ms / 60000) % 60, 2), pad((ms / 1000) % 60, 2), pad(ms % 1000, 3));
}

// The same split without the milliseconds, which are cut off and not rounded: 59999000 us gives
// "00:00:59".
QString QTrimOperationForm::timeToString2(uint64_t us)
{
    const qint64 ms = static_cast<qint64>(static_cast<double>(us) / 1000.0);
    return QStringLiteral("%1:%2:%3").arg(pad(ms / 3600000, 2), pad((ms / 60000) % 60, 2), pad((ms / 1000) % 60, 2));
}

// Passing all three strings to a single arg call replaces the markers in one pass, so a title that
// itself contains "%2" is left as it is.
QString QTrimOperationForm::chapterLabel(const VEChapterItem& item)
{
    return QStringLiteral("%1, %2-%3")
        .arg(QString::fromStdString(item.title), timeToString2(item.start), timeToString2(item.end));
}

void QTrimOperationForm::setDisableSnapshot(bool disable)
{
    m_btnSnapshot->setDisabled(disable);
    m_btnSnapshotMenu->setDisabled(disable);
}

void QTrimOperationForm::trimDSliderEnable(bool on)
{
    m_TrimDSlider->setEnabled(on);
    m_TrimDSlider->showPlayBtn(on);
}

// Both buttons are set from one flag, so exactly one of the pair is left unhidden. They share a
// place in the layout.
void QTrimOperationForm::showPlayOrPause(bool playing)
{
    m_btnPlay->setHidden(playing);
    m_btnPause->setHidden(!playing);
}

void QTrimOperationForm::showTrimPlayOrPause(bool playing)
{
    m_btnTrimPlay->setHidden(playing);
    m_btnTrimPause->setHidden(!playing);
}

// The label keeps its width here, and updateLocation places it by that width, so a change of text
// moves nothing.
void QTrimOperationForm::setTime(QString text)
{
    m_lblTime->setText(text);
}

// Takes a fraction and hands the slider percent: 0.42 becomes 42.
void QTrimOperationForm::setPlayProcess(double p)
{
    m_TrimDSlider->setPlayValue(float(p * 100.0), false);
}

// Puts the play head back to the start and both button pairs back to Play, whichever of them
// started the playback.
void QTrimOperationForm::playFinish()
{
    m_TrimDSlider->setPlayValue(0, false);
    m_btnPlay->show();
    m_btnTrimPlay->show();
    m_btnPause->hide();
    m_btnTrimPause->hide();
}

// The value is in percent and goes to the handle that has the focus, by the same test that
// onPrevious and onNext use to pick theirs.
void QTrimOperationForm::setStartEndProgressValue(float pct)
{
    if (m_TrimDSlider->GetFocusInStartBtn())
        m_TrimDSlider->setStartValue(pct);
    else
        m_TrimDSlider->setEndValue(pct);
}

// Shows a range in the labels and handle tooltips only; neither the model nor the start handle is
// changed.
void QTrimOperationForm::trimTimeChange(uint64_t start, uint64_t end)
{
    QString endText = timeToString(end);
    // An end of 0 stands for the source's end, so the duration is shown in its place. Without
    // settings the text stays at zero.
    if (end == 0 && m_pEditSettings)
        endText = timeToString(m_pEditSettings->getDuration());
    m_lblEndTime->setText(endText);
    // adjustSize fits the width to the new text but changes the height too, so the fixed 16 pixels
    // are set again after it.
    m_lblEndTime->adjustSize();
    m_lblEndTime->setFixedHeight(16);
    m_TrimDSlider->setEndBtnToolTip(endText);
    const QString startText = timeToString(start);
    m_lblStartTime->setText(startText);
    m_lblStartTime->adjustSize();
    m_lblStartTime->setFixedHeight(16);
    m_TrimDSlider->setStartBtnToolTip(startText);
    // The end label is aligned by its right edge, so its new width calls for a new layout.
    updateLocation();
}

// Updates the tooltip while the handle moves, counting from the start of the current trim: with a
// start of 10 s, a play length of 40 s and f at 0.25 it shows 20 s.
void QTrimOperationForm::startProgressValue(double f)
{
    if (!m_pEditSettings)
        return;
    const double t = double(m_pEditSettings->getTrimStartTime()) + f * double(m_pEditSettings->getPlaylength());
    m_TrimDSlider->setStartBtnToolTip(timeToString(uint64_t(t)));
}

void QTrimOperationForm::endProgressValue(double f)
{
    if (!m_pEditSettings)
        return;
    const double t = double(m_pEditSettings->getTrimStartTime()) + f * double(m_pEditSettings->getPlaylength());
    m_TrimDSlider->setEndBtnToolTip(timeToString(uint64_t(t)));
}

// Reports the focused handle's position for a step back. The flag tells the receiver whether the
// play head stands somewhere else and has to be brought to the handle first.
void QTrimOperationForm::onPrevious()
{
    const float start = float(m_TrimDSlider->getStartValue());
    const float end = float(m_TrimDSlider->getEndValue());
    const float play = float(m_TrimDSlider->getPlayValue());
    float value;
    bool seek;
    if (m_TrimDSlider->GetFocusInStartBtn()) {
        value = start;
        seek = std::fabs(double(play - start)) > 0.00001;
    } else {
        // The end handle already lies on the start handle, so a step back would carry it past the
        // start.
        if (std::fabs(double(start - end)) < 0.00001)
            return;
        value = end;
        seek = std::fabs(double(play - end)) > 0.000001;
    }
    emit emitPreviousStep(seek, value);
}

// Mirror image of onPrevious: here the start handle is the one that can run into the other, so the
// meeting of the two is tested in its branch.
void QTrimOperationForm::onNext()
{
    const float start = float(m_TrimDSlider->getStartValue());
    const float end = float(m_TrimDSlider->getEndValue());
    const float play = float(m_TrimDSlider->getPlayValue());
    float value;
    if (m_TrimDSlider->GetFocusInStartBtn()) {
        if (std::fabs(double(start - end)) < 0.00001)
            return;
        value = start;
    } else {
        value = end;
    }
    // The positions are floats, so they count as equal within a small tolerance and not only when
    // every bit matches.
    emit emitNextStep(std::fabs(double(play - value)) > 0.000001, value);
}

// Playing a section also counts as playing for the main pair, so both pairs switch to Pause before
// the range goes out as two fractions.
void QTrimOperationForm::onTrimPlay()
{
    m_btnPlay->hide();
    m_btnTrimPlay->hide();
    m_btnPause->show();
    m_btnTrimPause->show();
    emit emitTrimPlay(float(m_TrimDSlider->getStartValue()), float(m_TrimDSlider->getEndValue()));
}

void QTrimOperationForm::onTrimPause()
{
    m_btnPlay->show();
    m_btnPause->hide();
    emit emitTrimPause();
}

// Leaves the section pair alone: plain playback is not the playback of a section.
void QTrimOperationForm::onBtnPlay()
{
    m_btnPlay->hide();
    m_btnPause->show();
    emit emitPlay();
}

// Pausing from the main button ends the playing state of both pairs, as onTrimPlay may have
// switched both.
void QTrimOperationForm::onBtnPause()
{
    m_btnPlay->show();
    m_btnTrimPlay->show();
    m_btnPause->hide();
    m_btnTrimPause->hide();
    emit emitPause();
}

void QTrimOperationForm::onBtnStop()
{
    m_btnPlay->show();
    m_btnPause->hide();
    emit emitStop();
}

// Spreads the handles over the whole slider, as a new range is shown from edge to edge. Callers
// that need the old positions have to read them first. The focus goes to the start handle, so the
// next frame step applies to that one.
void QTrimOperationForm::handlesHome()
{
    m_TrimDSlider->setStartValue(0);
    m_TrimDSlider->setEndValue(100);
    m_TrimDSlider->SetFocusInStartBtn(true);
}

// Uses m_pEditSettings without a test, so callers have to check it first. An empty chapter list is
// left empty. With start 5 s, end 0 and a duration of 60 s the entry becomes 5 s to 60 s, 55 s
// long.
void QTrimOperationForm::setCurrentEntry(uint64_t start, uint64_t end)
{
    QList<VEChapterItem>& list = m_pEditSettings->getEditConfig().chapters;
    if (list.isEmpty())
        return;
    VEChapterItem& current = list.first();
    // A trim end of 0 is the source's end: the entry shows and measures that.
    const uint64_t last = end ? end : m_pEditSettings->getDuration();
    current.start = start;
    current.end = last;
    // The times are unsigned: without the comparison an end before the start would wrap round to a
    // huge duration.
    current.duration = last > start ? last - start : 0;
    // Built last, because chapterLabel reads the start and end just stored above.
    current.label = chapterLabel(current).toStdString();
    // Changing the text of item 0 does not change the current index, so chapterSelectedChanged is
    // not called by it.
    if (m_cbbChater->count() > 0)
        m_cbbChater->setItemText(0, QString::fromStdString(current.label));
}

// Cuts the range again within the one already trimmed. With a trim start of 10 s and a play length
// of 40 s, handles at 0.25 and 0.5 give 20 s to 30 s.
void QTrimOperationForm::onTrim()
{
    // Read before handlesHome below, which overwrites both positions.
    const float fs = float(m_TrimDSlider->getStartValue());
    const float fe = float(m_TrimDSlider->getEndValue());
    uint64_t start = 0;
    uint64_t end = 0;
    bool chapters = false;
    if (m_pEditSettings) {
        const uint64_t trimStart = m_pEditSettings->getTrimStartTime();
        const float length = float(m_pEditSettings->getPlaylength());
        // A handle left at its end keeps the stored time exactly: single
        // precision would move a start 10 h in by milliseconds.
        end = fe == 1.0f ? m_pEditSettings->getTrimEndTime() : uint64_t(float(trimStart) + fe * length);
        start = fs == 0.0f ? trimStart : uint64_t(float(trimStart) + fs * length);
        chapters = !m_pEditSettings->getEditConfig().chapters.isEmpty();
    }
    handlesHome();
    // Two handles on one point would give an empty range, so the end is moved one microsecond on.
    if (start != 0 && start == end)
        end = start + 1;
    if (!chapters) {
        emit emitTrim(start, end);
        return;
    }
    // Has to come before the index change: chapterSelectedChanged reads its range from entry 0 of
    // the list.
    setCurrentEntry(start, end);
    // Going to item 0 from another one makes the box call chapterSelectedChanged, which emits
    // emitTrimChapter. If item 0 is already current, or the box is not connected, no such call
    // comes and the signal is sent here. Either way it goes out once.
    if (m_cbbChater->currentIndex() != 0 && m_boxConnected)
        m_cbbChater->setCurrentIndex(0);
    else
        emit emitTrimChapter(start, end);
}

// Goes back to the whole source. Without chapters the receiver gets emitReset alone; with them the
// reset is sent as a chapter range from 0 to the duration.
void QTrimOperationForm::onReset()
{
    if (!m_pEditSettings)
        return;
    handlesHome();
    if (m_pEditSettings->getEditConfig().chapters.isEmpty()) {
        emit emitReset();
        return;
    }
    const uint64_t duration = m_pEditSettings->getDuration();
    setCurrentEntry(0, duration);
    // The same choice as in onTrim, so that a reset is reported once and not twice.
    if (m_cbbChater->currentIndex() != 0 && m_boxConnected)
        m_cbbChater->setCurrentIndex(0);
    else
        emit emitTrimChapter(0, duration);
}

// Makes the picked chapter the current range. The box reports index -1 when it has no current
// item, and that is ignored here.
void QTrimOperationForm::chapterSelectedChanged(int index)
{
    if (!m_pEditSettings || index < 0)
        return;
    QList<VEChapterItem>& list = m_pEditSettings->getEditConfig().chapters;
    if (list.isEmpty() || index >= list.size())
        return;
    // A copy, because setCurrentEntry writes to entry 0 of this very list. With a reference,
    // picking index 0 could emit the rewritten end instead of the chosen one.
    const VEChapterItem chosen = list.at(index);
    handlesHome();
    setCurrentEntry(chosen.start, chosen.end);
    emit emitTrimChapter(chosen.start, chosen.end);
}

// Calculates the range as onTrim does, but stores it in the model without emitting a signal, and
// leaves the handles where they are.
void QTrimOperationForm::saveTrimTime()
{
    if (!m_pEditSettings)
        return;
    const float fs = float(m_TrimDSlider->getStartValue());
    const float fe = float(m_TrimDSlider->getEndValue());
    const uint64_t trimStart = m_pEditSettings->getTrimStartTime();
    const float length = float(m_pEditSettings->getPlaylength());
    uint64_t end = fe == 1.0f ? m_pEditSettings->getTrimEndTime() : uint64_t(float(trimStart) + fe * length);
    const uint64_t start = fs == 0.0f ? trimStart : uint64_t(float(trimStart) + fs * length);
    // An end handle at the far right keeps the stored end time unchanged, so only a calculated end
    // is moved on by a microsecond.
    if (start == end && fe != 1.0f)
        end = start + 1;
    m_pEditSettings->setTrimTimeNoSeekPlayer(start, end);
    setCurrentEntry(start, end);
}

// Refills the page from the model. It can be called again at any time: the box is emptied and its
// connection renewed on each run.
void QTrimOperationForm::loadingSetting()
{
    if (!m_pEditSettings)
        return;
    VEEditConfig config;
    m_pEditSettings->getEditConfig(config);
    trimTimeChange(config.trimStart, config.trimEnd);
    // Filling a combo box changes its current index, and each change would reach
    // chapterSelectedChanged and send out a trim nobody asked for. The flag also keeps a second
    // run from connecting twice, which would double each signal.
    if (m_boxConnected) {
        disconnect(m_cbbChater, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &QTrimOperationForm::chapterSelectedChanged);
        m_boxConnected = false;
    }
    // The box's own clear also lets go of the check boxes on its rows.
    m_cbbChater->deleteAllItem();
    if (config.chapters.isEmpty()) {
        m_cbbChater->hide();
        updateLocation();
        return;
    }
    m_cbbChater->show();
    for (const VEChapterItem& item : config.chapters)
        m_cbbChater->addItem(QString::fromStdString(item.label));
    // Entry 0, the current range, is the fallback. The search starts at 1 to find a real chapter
    // with the same range; if several match, the last one wins.
    int chosen = 0;
    for (int i = 1; i < config.chapters.size(); ++i) {
        const VEChapterItem& c = config.chapters.at(i);
        // Times less than a millisecond apart count as equal: 5000400 matches 5000000, but 5001000
        // does not. The smaller is taken from the larger because the values are unsigned.
        const auto near = [](uint64_t a, uint64_t b) { return (a > b ? a - b : b - a) < 1000; };
        if (near(c.start, config.trimStart) && near(c.end, config.trimEnd))
            chosen = i;
    }
    m_cbbChater->setCheckState(chosen, true);
    // Selected before the connection is made, so that showing the stored choice does not apply it
    // again.
    m_cbbChater->setCurrentIndex(chosen);
    connect(m_cbbChater, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QTrimOperationForm::chapterSelectedChanged);
    m_boxConnected = true;
    updateLocation();
}

// Places the children by hand, as the form has no layout object. Many positions build on a control
// moved just before, so the order of the calls matters. At a height of 193 the button row starts
// at y 63.
void QTrimOperationForm::updateLocation()
{
    const int W = width();
    const int H = height();
    // Gives the last pixel inside the control, so adding 20 leaves a gap of 19 pixels.
    const auto right = [](QWidget* c) { return c->x() + c->width() - 1; };
    const int top = (H - 66) / 2;
    int T = 0;
    // m_btnTrimPlay is left out of the sum because it shares its place with m_btnTrimPause.
    for (QWidget* c : std::initializer_list<QWidget*>{m_btnSnapshot, m_btnSnapshotMenu, m_btnPrevious, m_btnNext,
                                                      m_btnTrimPause, m_btnTrimStop, m_btnTrim, m_btnReset})
        T += c->width();
    // The six gaps of 20 in the row make 120, and the chapter box adds a seventh. isHidden is
    // asked rather than isVisible, which would be false for the box as long as the form itself is
    // not shown.
    T += m_cbbChater->isHidden() ? 120 : m_cbbChater->width() + 140;
    const auto rowY = [top](QWidget* c) { return top + (26 - c->height()) / 2; };
    m_btnSnapshot->move((W - T) / 2, rowY(m_btnSnapshot));
    // No gap here: the menu button starts on the last pixel of the snapshot button, so the two
    // look like one control.
    m_btnSnapshotMenu->move(right(m_btnSnapshot), rowY(m_btnSnapshotMenu));
    m_btnPrevious->move(right(m_btnSnapshotMenu) + 20, rowY(m_btnPrevious));
    m_btnNext->move(right(m_btnPrevious) + 20, rowY(m_btnNext));
    m_btnTrimPause->move(right(m_btnNext) + 20, rowY(m_btnTrimPause));
    m_btnTrimPlay->move(right(m_btnNext) + 20, rowY(m_btnTrimPlay));
    m_btnTrimStop->move(right(m_btnTrimPlay) + 20, rowY(m_btnTrimStop));
    m_btnTrim->move(right(m_btnTrimStop) + 20, rowY(m_btnTrim));
    m_btnReset->move(right(m_btnTrim) + 20, rowY(m_btnReset));
    if (!m_cbbChater->isHidden())
        m_cbbChater->move(right(m_btnReset) + 20, rowY(m_cbbChater));
    m_lblTime->move(W - 22 - m_lblTime->width(), top + (26 - m_lblTime->height()) / 2);
    // With the chapter box the centred row reaches the time text: move the
    // row left so that both stay legible.
    QWidget* last = m_cbbChater->isHidden() ? static_cast<QWidget*>(m_btnReset) : m_cbbChater;
    // The row should end 12 pixels before the time text but must not leave the form on the left. A
    // row ending at 700 with the text at 680 asks for 32; if the first button is at x 20, it moves
    // by 20 only.
    const int overlap = qMin(right(last) + 12 - m_lblTime->x(), m_btnSnapshot->x());
    if (overlap > 0)
        for (QWidget* c :
             std::initializer_list<QWidget*>{m_btnSnapshot, m_btnSnapshotMenu, m_btnPrevious, m_btnNext, m_btnTrimPause,
                                             m_btnTrimPlay, m_btnTrimStop, m_btnTrim, m_btnReset, m_cbbChater})
            c->move(c->x() - overlap, c->y());
    m_btnPlay->move(22, top + 20 + (40 - m_btnPlay->height()) / 2);
    m_btnPause->move(22, top + 20 + (40 - m_btnPause->height()) / 2);
    // The slider takes what the play button leaves of the width; placed 12 past that button's last
    // pixel, it ends 15 pixels before the form's right edge.
    m_TrimDSlider->resize(W - 48 - m_btnPlay->width(), m_TrimDSlider->height());
    m_TrimDSlider->setEndValue(100);
    m_TrimDSlider->move(right(m_btnPlay) + 12, top + 20 + (40 - m_TrimDSlider->height()) / 2);
    const int sliderBottom = m_TrimDSlider->y() + m_TrimDSlider->height() - 1;
    m_lblStartTime->move(m_TrimDSlider->x(), sliderBottom - 4);
    m_lblEndTime->move(right(m_TrimDSlider) - m_lblEndTime->width(), sliderBottom - 4);
}

void QTrimOperationForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateLocation();
}

void QTrimOperationForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(67, 66, 80));
}
