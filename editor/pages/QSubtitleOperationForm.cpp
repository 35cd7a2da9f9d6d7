/*
 * Shows the subtitle choice and style of the current edit settings and writes the user's changes
 * back at once. The style handlers copy the style record out of m_pEditSettings, change a field
 * and store the record again, while the track list and its bSelected flags are changed in place
 * through a reference. The track box is a list of tick boxes when m_bLossless is set and a single
 * choice otherwise; its entries find their track through TrackRole. Settings must be given before
 * the first show, which loads them, and the box is disconnected while loadingSetting fills it.
 */
#include "editor/pages/QSubtitleOperationForm.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>

#include <climits>
#include <cmath>

#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/PageHelpers.h"
#include "toolkit_b/controls/QBQScrollBar.h"

using PageHelpers::bottomOf;
using PageHelpers::rightOf;
using PageHelpers::typedNumber;

QSubtitleOperationForm::QSubtitleOperationForm(QWidget* parent)
    : QWidget(parent)
{
    // setupUi creates the controls that initControls styles and connects, so it has to come first.
    setupUi(this);
    initControls();
}

QSubtitleOperationForm::~QSubtitleOperationForm()
{
    // The popup's view takes the bar as its child; delete it only while it is still ours.
    if (m_scrollBar && !m_scrollBar->parent())
        delete m_scrollBar;
}

void QSubtitleOperationForm::initControls()
{
    const auto label = PageHelpers::setCaption;
    label(m_lblTrack, tr("Track:"));
    label(m_lblFile, tr("File:"));
    label(m_lblPosition, tr("Position:"));
    label(m_lblMargin, tr("Margin:"));
    label(m_lblTransparency, tr("Transparency:"));
    label(m_lblScale, tr("Scale:"));

    for (QBQLineEdit* edit : {m_leFamilyPath, m_lePositionValue, m_leAlphaValue, m_leScaleValue})
        QVEInitCtrlStyle::SetQBQLineEdit(edit);
    m_leFamilyPath->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_leFamilyPath->setReadOnly(true);
    m_leFamilyPath->resize(122, 22);
    for (QBQLineEdit* edit : {m_lePositionValue, m_leAlphaValue, m_leScaleValue})
        edit->resize(46, 22);

    m_btnSetFamily->setText(QString());
    m_btnSetFamily->setToolTip(tr("Open File"));
    m_btnSetFamily->setButtonImage(QVEInitCtrlStyle::skinPath("btn_family.png"), true);
    m_btnSetSubtitleFont->setText(QString());
    m_btnSetSubtitleFont->setToolTip(tr("Set Font"));
    m_btnSetSubtitleFont->setButtonImage(QVEInitCtrlStyle::skinPath("btn_text_font.png"), true);

    // The texts are set before the loop below because sizeHint is computed from them.
    m_rbtnTop->setText(tr("Top"));
    m_rbtnMiddle->setText(tr("Middle"));
    m_rbtnBottom->setText(tr("Bottom"));
    // Each button at least as wide as its text: fonts without Tahoma run wider.
    for (QBQRadioButton* radio : {m_rbtnTop, m_rbtnMiddle, m_rbtnBottom}) {
        QVEInitCtrlStyle::SetRadioButton(radio);
        radio->resize(qMax(radio->width(), radio->sizeHint().width()), radio->height());
    }
    for (QBQBaseSlider* slider : {m_sliderPosition, m_sliderAlpha, m_sliderScale})
        QVEInitCtrlStyle::SetQBQSlider(slider);

    QVEInitCtrlStyle::InitBQCheckCombox(m_cbbSubtitleList);
    m_cbbSubtitleList->resize(170, 22);
    m_cbbSubtitleList->setBtnMargins(154, 8, 0, 0);
    m_scrollBar = new QBQScrollBar(nullptr);
    m_scrollBar->setOrientation(Qt::Vertical);
    QVEInitCtrlStyle::SetQBQScrollBar(m_scrollBar);
    // Either branch gives the bar an owner: the view takes over a scroll bar set on it, and
    // without a view the form becomes the parent.
    if (m_cbbSubtitleList->view())
        m_cbbSubtitleList->view()->setVerticalScrollBar(m_scrollBar);
    else
        m_scrollBar->setParent(this);

    // The sliders share one slot, as do the edits and the radio buttons, and the slots tell them
    // apart by sender(). A direct call has no sender and changes nothing. These connections are
    // matched by name at run time, so a renamed slot still compiles but is no longer called.
    for (QBQBaseSlider* slider : {m_sliderPosition, m_sliderAlpha, m_sliderScale})
        connect(slider, SIGNAL(sendProgressValue(double)), this, SLOT(progressValue(double)));
    for (QBQLineEdit* edit : {m_leAlphaValue, m_lePositionValue, m_leScaleValue})
        connect(edit, SIGNAL(textEdited(QString)), this, SLOT(valueTextEdited(QString)));
    for (QBQRadioButton* radio : {m_rbtnTop, m_rbtnMiddle, m_rbtnBottom})
        connect(radio, SIGNAL(toggled(bool)), this, SLOT(onRadioButton()));
    connect(m_btnSetSubtitleFont, SIGNAL(clicked()), this, SIGNAL(emitSubtitleSetting()));
    connect(m_btnSetFamily, SIGNAL(clicked()), this, SLOT(onSetFamily()));
    connect(m_buttonFrom, SIGNAL(emitReset()), this, SLOT(reset()));
    connect(m_buttonFrom, SIGNAL(emitApplyToAll()), this, SIGNAL(emitApplyToAll()));
    // A scale below 25 % is taken at once but shown only when the typing
    // ends, so that "150" can be typed through "1" and "15".
    connect(m_leScaleValue, SIGNAL(editingFinished()), this, SLOT(scaleEditingFinished()));
    m_leScaleValue->installEventFilter(this);
}

bool QSubtitleOperationForm::eventFilter(QObject* watched, QEvent* event)
{
    // A field left empty or at 0 never emits editingFinished: its validator
    // calls that text unfinished.
    if (watched == m_leScaleValue && event->type() == QEvent::FocusOut)
        scaleEditingFinished();
    // The event is passed on, so the field still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

// Clearing m_bLoaded makes the next showEvent load the new settings; a page that is already
// visible keeps its old contents until then. The pointer is not owned here.
void QSubtitleOperationForm::setEditSettings(QVideoEditingSettings* settings)
{
    m_pEditSettings = settings;
    m_bLoaded = false;
}

QString QSubtitleOperationForm::subtitleFilter()
{
    // File dialogs match case-sensitively here, and WebVTT files end in ".vtt".
    return tr("Subtitles (*.ASS *.SSA *.SRT *.SUB *.SMI *.SAMI *.SUP *.LRC *.WEBVTT *.VTT "
              "*.ass *.ssa *.srt *.sub *.smi *.sami *.sup *.lrc *.webvtt *.vtt)");
}

QString QSubtitleOperationForm::subtitleDisplayName(const QString& path)
{
    const QFileInfo info(path);
    // The "(SRT)" part is the upper-case suffix, and the base name keeps its inner dots:
    // "film.en.srt" gives "film.en (SRT)". Both values go into one arg call, so a percent sign in
    // the file name is not taken for a place marker.
    return QStringLiteral("%2 (%1)").arg(info.suffix().toUpper(), info.completeBaseName());
}

// The slider is logarithmic, with 1000 steps for each doubling: 25 % is 0, 50 % is 1000, 100 % is
// 2000, 200 % is 3000 and 400 % is 4000. Zero and below have no logarithm and go to the left end.
int QSubtitleOperationForm::scaleToSlider(int percent)
{
    if (percent <= 0)
        return 0;
    return int(1000.0 * std::log2(double(percent) / 100.0) + 2000.0);
}

// Reverses scaleToSlider for a fraction of the travel, where 0.5 is 100 %. For f = 0.75 d is 1000,
// one doubling, which gives 200. Positions between 0.49 and 0.51 leave d at 0 and catch exactly
// 100; the nearest values outside are 97 and 102, so 98, 99 and 101 can be typed but not dragged
// to.
int QSubtitleOperationForm::sliderToScale(double f)
{
    double d = 0.0;
    if (f <= 0.49)
        d = (0.5 - f) * -4000.0;
    else if (f >= 0.51)
        d = (f - 0.5) * 4000.0;
    const double s = std::pow(2.0, d / 1000.0) * 100.0;
    // Keeps the result in the range the scale field accepts, also for a fraction outside 0 to 1.
    return qBound(25, int(s), 400);
}

void QSubtitleOperationForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Loads once for each setEditSettings call. Showing the page again keeps the controls as they
    // are, so a change made to the model elsewhere needs a call to loadingSetting.
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    loadingSetting();
}

void QSubtitleOperationForm::connectBox(bool on)
{
    // Makes repeated calls harmless: a second connect would run each slot twice for one signal.
    // The signal and slot names below must stay the same in both branches, or a connection would
    // survive the disconnect.
    if (on == m_boxConnected)
        return;
    m_boxConnected = on;
    QCheckboxCombobox* box = m_cbbSubtitleList;
    if (on) {
        connect(box, SIGNAL(emitClickCheckbox(int)), this, SLOT(SubtlCheckClick(int)));
        connect(box, SIGNAL(emitStateChange(int, int)), this, SLOT(SubtlCheckChange(int, int)));
        connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(SubtlSelChange(int)));
    } else {
        disconnect(box, SIGNAL(emitClickCheckbox(int)), this, SLOT(SubtlCheckClick(int)));
        disconnect(box, SIGNAL(emitStateChange(int, int)), this, SLOT(SubtlCheckChange(int, int)));
        disconnect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(SubtlSelChange(int)));
    }
}

void QSubtitleOperationForm::loadingSetting()
{
    if (!m_pEditSettings)
        return;
    VEEditConfig config;
    // This overload fills a local copy; nothing done to config here reaches the model.
    m_pEditSettings->getEditConfig(config);
    const VESubtitleSettings& s = config.subtitleStyle;

    m_sliderAlpha->setValue(s.alpha);
    // Rounded, so that a typed percentage reads back as typed.
    m_leAlphaValue->setText(QString::number(qRound(s.alpha * 100 / 255.0)));
    // The margin is a fraction and the slider counts thousandths: 0.29 goes to 290, the same place
    // valueTextEdited gives for a typed 29.
    m_sliderPosition->setValue(s.marginV * 1000.0);
    // A margin the page stored as n / 100 reads back as n, not n - 1.
    m_lePositionValue->setText(QString::number(int(s.marginV * 100.0 + 1e-9)));
    m_sliderScale->setValue(scaleToSlider(s.scaleX));
    m_leScaleValue->setText(QString::number(s.scaleX));

    // Loading writes nothing: the buttons' toggles are not the user's.
    {
        const QSignalBlocker top(m_rbtnTop);
        const QSignalBlocker middle(m_rbtnMiddle);
        const QSignalBlocker bottom(m_rbtnBottom);
        // An exclusive group does not let its checked button be switched off, so exclusivity is
        // lifted while the three are cleared. An align value other than 0, 16 or 32 then leaves
        // them all off.
        for (QBQRadioButton* radio : {m_rbtnTop, m_rbtnMiddle, m_rbtnBottom}) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
        }
        if (s.align == 0)
            m_rbtnBottom->setChecked(true);
        else if (s.align == 16)
            m_rbtnTop->setChecked(true);
        else if (s.align == 32)
            m_rbtnMiddle->setChecked(true);
        for (QBQRadioButton* radio : {m_rbtnTop, m_rbtnMiddle, m_rbtnBottom})
            radio->setAutoExclusive(true);
    }

    // Emptying and filling the box moves its current index. With the slots still connected,
    // SubtlSelChange would store those passing states as the user's choice.
    connectBox(false);
    // Goes from the end so that the indices still to come stay valid.
    for (int i = m_cbbSubtitleList->count() - 1; i >= 0; --i)
        m_cbbSubtitleList->removeItem(i);
    resetSubtlComboxData(config);
    // Side files cannot be used in this mode, and addSubtitleFile refuses them as well.
    if (config.m_bLossless) {
        m_leFamilyPath->setEnabled(false);
        m_btnSetFamily->setEnabled(false);
    }
    showFamilyPath(QString::fromStdString(config.programInfo.subtitleFile));
    connectBox(true);
}

void QSubtitleOperationForm::InitComboxList(VEEditConfig config)
{
    resetSubtlComboxData(config);
}

void QSubtitleOperationForm::resetSubtlComboxData(const VEEditConfig& config)
{
    if (config.m_bLossless)
        resetSubtlComboxDataLossless(config);
    else
        resetSubtlComboxDataNoLossless(config);
}

// Builds the tick list: entry 0 is "No Subtitle", entry 1 "All Subtitle", and the tracks follow
// from entry 2. The index arithmetic here and in comboboxSelectState counts no entry for the
// separator.
void QSubtitleOperationForm::resetSubtlComboxDataLossless(const VEEditConfig& config)
{
    QCheckboxCombobox* box = m_cbbSubtitleList;
    box->deleteAllItem();
    box->setCheckMode(true);
    box->addItem(tr("No Subtitle"), 0);
    const QList<EVSubtitleTrack>& tracks = config.subtitleTracks;
    if (!tracks.isEmpty()) {
        box->addItem(tr("All Subtitle"), 0);
        box->addSeparator();
    }
    bool allSelected = true;
    for (int i = 0; i < tracks.size(); ++i) {
        const EVSubtitleTrack& t = tracks.at(i);
        // Side files cannot be remuxed: the list stops at the first one.
        if (t.track.sourceKind == 1)
            break;
        box->addItem(QString::fromStdString(t.track.displayText), QString::fromStdString(t.track.filePath));
        const int entry = box->count() - 1;
        box->setItemData(entry, i, TrackRole);
        box->setCheckState(entry, t.bSelected);
        allSelected = allSelected && t.bSelected;
    }
    const VEProgramValueInfo& p = config.programInfo;
    if (p.subtlType == -1) {
        box->setCurrentIndex(0);
        box->setCheckState(0, true);
        return;
    }
    // Track i stands at entry i + 2, because the loop stops at the first side file and skips
    // nothing before it: subtlIndex 1 selects entry 3. An index that points past the listed tracks
    // falls back to "No Subtitle".
    int current = tracks.isEmpty() ? 0 : p.subtlIndex + 2;
    if (current < 0 || current >= box->count())
        current = 0;
    box->setCurrentIndex(current);
    if (box->count() >= 2)
        box->setCheckState(1, allSelected);
}

// Builds the single-choice list: "No Subtitle", the embedded tracks, "Video Internal CC", then the
// side files. The caption entry goes in before the first side file, or at the end when there is
// none. This relies on embedded tracks standing before side files in subtitleTracks.
void QSubtitleOperationForm::resetSubtlComboxDataNoLossless(const VEEditConfig& config)
{
    QCheckboxCombobox* box = m_cbbSubtitleList;
    box->deleteAllItem();
    box->setCheckMode(false);
    box->addItem(tr("No Subtitle"), 0);
    bool captions = false;
    const QList<EVSubtitleTrack>& tracks = config.subtitleTracks;
    for (int i = 0; i < tracks.size(); ++i) {
        const EVSubtitleTrack& t = tracks.at(i);
        if (t.track.sourceKind == 1 && !captions) {
            box->addItem(tr("Video Internal CC"), 0);
            captions = true;
        }
        box->addItem(QString::fromStdString(t.track.displayText), QString::fromStdString(t.track.filePath));
        box->setItemData(box->count() - 1, i, TrackRole);
    }
    if (!captions)
        box->addItem(tr("Video Internal CC"), 0);

    const VEProgramValueInfo& p = config.programInfo;
    // Turns the stored choice into an entry. With two embedded tracks and one side file, track 1
    // is entry 2 (1 + 1), the captions are entry 3 (subtitleCount 2 + 1), and the side file, track
    // 2, is entry 4 (2 + 2) because the caption entry stands before it.
    int current;
    if (p.subtlType == -1)
        current = 0;
    else if (p.subtlType == 0)
        current = p.subtlIndex + 1;
    else if (p.subtlType == -2)
        current = p.subtitleCount + 1;
    else
        current = p.subtlIndex + 2;
    if (current < 0 || current >= box->count())
        current = 0;
    box->setCurrentIndex(current);
    box->setCheckState(current, true);
}

// Gives the index into subtitleTracks, or -1 for an entry without a track, such as "No Subtitle",
// and for an entry out of range.
int QSubtitleOperationForm::trackOf(int entry) const
{
    if (entry < 0 || entry >= m_cbbSubtitleList->count())
        return -1;
    const QVariant data = m_cbbSubtitleList->itemData(entry, TrackRole);
    return data.isValid() ? data.toInt() : -1;
}

// Returns 0 when no track is ticked, 1 when all are and 2 when some are. The first two entries are
// not tracks and are left out: of three tracks, two ticked give 2. Zero is tested first, so a list
// without tracks counts as none, not as all.
int QSubtitleOperationForm::comboboxSelectState() const
{
    const int total = m_cbbSubtitleList->count() - 2;
    int checked = 0;
    for (int i = 2; i < m_cbbSubtitleList->count(); ++i)
        if (m_cbbSubtitleList->itemCheckState(i))
            ++checked;
    if (checked == 0)
        return 0;
    return checked == total ? 1 : 2;
}

// Stores the style record back unchanged, so any effect comes from the setter call itself and not
// from a new value.
void QSubtitleOperationForm::sendSubtitleSettings()
{
    VESubtitleSettings s;
    m_pEditSettings->getSubtitleSettings(s);
    m_pEditSettings->setSubtitleSettings(s);
}

// The field is narrow, so the tool tip carries the full path and the cursor is put at the start to
// show its beginning. addSubtitleFile compares new paths with this text.
void QSubtitleOperationForm::showFamilyPath(const QString& path)
{
    m_leFamilyPath->setText(path);
    m_leFamilyPath->setToolTip(path);
    m_leFamilyPath->setCursorPosition(0);
}

// Stores the entry chosen in the box as subtlType and subtlIndex: -1 is no subtitle, 0 an embedded
// track, -2 the internal captions and -3 a side file. resetSubtlComboxDataNoLossless reads the
// same codes back, so the two must change together.
void QSubtitleOperationForm::SubtlSelChange(int index)
{
    if (!m_pEditSettings || index < 0 || index >= m_cbbSubtitleList->count())
        return;
    VEEditConfig config;
    m_pEditSettings->getEditConfig(config);
    VEProgramValueInfo p = config.programInfo;
    const int track = trackOf(index);
    const QString text = m_cbbSubtitleList->itemText(index);
    // The caption entries are known by their text, but only when they carry no track: a track that
    // happens to be named "No Subtitle" is still handled as a track below. The texts must match
    // the ones the box was filled with.
    if (track < 0 && text == tr("No Subtitle")) {
        p.subtlType = -1;
        m_pEditSettings->setProgramValueInfo(p);
        return;
    }
    if (track < 0 && text == tr("Video Internal CC")) {
        p.subtlType = -2;
        m_pEditSettings->setProgramValueInfo(p);
        return;
    }
    if (track < 0 && text == tr("All Subtitle")) {
        p.subtlType = 0;
        p.subtlIndex = 0;
        m_pEditSettings->setProgramValueInfo(p);
        sendSubtitleSettings();
        return;
    }
    // Stays -1 unless a track is found below that can be used in the current mode. A track number
    // beyond the list also sets the index to -1.
    p.subtlType = -1;
    if (track >= 0) {
        if (track < config.subtitleTracks.size()) {
            const EVSubtitleTrack& t = config.subtitleTracks.at(track);
            if (!config.m_bLossless) {
                if (t.track.sourceKind == 1) {
                    p.subtlType = -3;
                    p.subtitleFile = t.track.filePath;
                    showFamilyPath(QString::fromStdString(p.subtitleFile));
                } else {
                    p.subtlType = 0;
                }
            } else if (t.track.sourceKind == 0) {
                p.subtlType = 0;
            }
            p.subtlIndex = track;
        } else {
            p.subtlIndex = -1;
        }
    }
    m_pEditSettings->setProgramValueInfo(p);
    sendSubtitleSettings();
}

void QSubtitleOperationForm::SubtlCheckChange(int index, int state)
{
    if (!m_pEditSettings)
        return;
    const int track = trackOf(index);
    // A reference into the model, not a copy: the flags written below take effect without a setter
    // call.
    QList<EVSubtitleTrack>& tracks = m_pEditSettings->getEditConfig().subtitleTracks;
    // A single choice keeps one flag, also over flags left from high-speed mode.
    if (!m_cbbSubtitleList->checkMode() && state == Qt::Checked)
        for (int i = 0; i < tracks.size(); ++i)
            tracks[i].bSelected = false;
    // Entries without a track end here, after the clearing above, so choosing "No Subtitle" in the
    // single-choice list still removes the old flag.
    if (track < 0 || track >= tracks.size())
        return;
    tracks[track].bSelected = state == Qt::Checked;
}

// Keeps the two leading entries in step with the track boxes after a click. Entries 0 and 1 are
// told by their place, which fits the list built by resetSubtlComboxDataLossless.
void QSubtitleOperationForm::SubtlCheckClick(int index)
{
    if (!m_pEditSettings || index < 0)
        return;
    QCheckboxCombobox* box = m_cbbSubtitleList;
    VEProgramValueInfo p;
    m_pEditSettings->getProgramValueInfo(p);
    if (index == 1) {
        box->setCheckAll(true);
        // Set after setCheckAll so that its own state holds, whatever that call did to entry 0.
        box->setCheckState(0, false);
        // A track that is already chosen stays the current one; only "none" is replaced, by the
        // first track.
        if (p.subtlType == -1) {
            p.subtlType = 0;
            p.subtlIndex = 0;
            m_pEditSettings->setProgramValueInfo(p);
        }
        return;
    }
    if (index == 0) {
        box->setCheckAll(false);
        box->setCheckState(0, true);
        p.subtlType = -1;
        m_pEditSettings->setProgramValueInfo(p);
        return;
    }
    // The leading entries follow from the tracks: nothing ticked lights "No Subtitle", everything
    // ticked lights "All Subtitle", and a part of them lights neither.
    const int state = comboboxSelectState();
    box->setCheckState(0, state == 0);
    box->setCheckState(1, state == 1);
    // What the box shows is what the output keeps: a ticked stream after
    // "No Subtitle" chooses it, unticking the last one chooses none.
    if (state == 0) {
        if (p.subtlType != -1) {
            p.subtlType = -1;
            m_pEditSettings->setProgramValueInfo(p);
        }
    } else if (p.subtlType == -1) {
        const QList<EVSubtitleTrack>& tracks = m_pEditSettings->getEditConfig().subtitleTracks;
        // Takes the first embedded track whose flag is set, and track 0 when no flag is found. The
        // flags are those SubtlCheckChange writes.
        int first = 0;
        for (int i = 0; i < tracks.size(); ++i) {
            if (tracks.at(i).bSelected && tracks.at(i).track.sourceKind == 0) {
                first = i;
                break;
            }
        }
        p.subtlType = 0;
        p.subtlIndex = first;
        m_pEditSettings->setProgramValueInfo(p);
    }
}

void QSubtitleOperationForm::subtitleSelectedChanged(int index)
{
    if (!m_pEditSettings)
        return;
    VESubtitleValue_Info info;
    m_pEditSettings->getSubtitleInfo(info);
    // Choosing the same entry again keeps the file already recorded.
    if (info.subtitleChoice != index) {
        info.subtitleChoice = index;
        info.file = m_cbbSubtitleList->itemData(index, Qt::UserRole).toString().toUtf8().toStdString();
    }
    m_pEditSettings->setSubtitleInfo(info);
    showFamilyPath(QString::fromStdString(info.file));
    sendSubtitleSettings();
}

void QSubtitleOperationForm::onSetFamily()
{
    if (!m_pEditSettings)
        return;
    // A cancelled dialog returns an empty path, which addSubtitleFile ignores.
    addSubtitleFile(QFileDialog::getOpenFileName(this, tr("Open Subtitle File"), QString(), subtitleFilter()));
}

// Appends a side file as a new track and makes it the current choice. An empty path, the path
// already shown in the field and lossless mode are ignored.
void QSubtitleOperationForm::addSubtitleFile(const QString& path)
{
    if (path.isEmpty() || path == m_leFamilyPath->text() || !m_pEditSettings)
        return;
    if (m_pEditSettings->getEditConfig().m_bLossless)
        return;
    const QString name = subtitleDisplayName(path);
    QList<EVSubtitleTrack>& tracks = m_pEditSettings->getEditConfig().subtitleTracks;
    const int before = tracks.size();
    EVSubtitleTrack record;
    record.bSelected = false;
    record.track.sourceKind = 1;
    record.track.trackNumber = before;
    record.track.displayText = name.toUtf8().toStdString();
    record.track.filePath = path.toUtf8().toStdString();
    // The track is in the list before the box hears of it, because SubtlSelChange and
    // SubtlCheckChange check the track number against the size of this list.
    tracks.append(record);

    m_cbbSubtitleList->addItem(name, path);
    const int entry = m_cbbSubtitleList->count() - 1;
    // Must come before setCurrentIndex: without the role trackOf gives -1, and SubtlSelChange
    // would store no subtitle.
    m_cbbSubtitleList->setItemData(entry, before, TrackRole);
    m_cbbSubtitleList->setCurrentIndex(entry);
    // The record was appended unselected; with the box connected, this tick sets its flag through
    // SubtlCheckChange and clears the others.
    m_cbbSubtitleList->setCheckState(entry, true);

    // Written here as well, so that the choice is stored even while the box is not connected, as
    // before the first load.
    VEProgramValueInfo p;
    m_pEditSettings->getProgramValueInfo(p);
    p.subtlType = -3;
    p.subtlIndex = before;
    p.subtitleFile = record.track.filePath;
    m_pEditSettings->setProgramValueInfo(p);
    showFamilyPath(QString::fromStdString(p.subtitleFile));
    sendSubtitleSettings();
}

void QSubtitleOperationForm::progressValue(double f)
{
    if (!m_pEditSettings)
        return;
    QObject* from = sender();
    VESubtitleSettings s;
    m_pEditSettings->getSubtitleSettings(s);
    if (from == m_sliderAlpha) {
        // A position that falls on the stored value writes nothing. At f = 0.5 alpha is 127 and
        // the field shows 50.
        const int alpha = int(f * 255.0);
        if (alpha == s.alpha)
            return;
        s.alpha = alpha;
        m_leAlphaValue->setText(QString::number(int(f * 100.0)));
    } else if (from == m_sliderPosition) {
        if (f == s.marginV)
            return;
        // The fraction is kept in full while the field drops its decimals: 0.296 is stored and
        // shown as 29.
        s.marginV = f;
        m_lePositionValue->setText(QString::number(int(f * 100.0)));
    } else if (from == m_sliderScale) {
        const int scale = sliderToScale(f);
        // Many positions share one percentage, so small moves often end here. Both axes are
        // compared, so a record with unequal scales is made equal.
        if (scale == s.scaleX && scale == s.scaleY)
            return;
        s.scaleX = scale;
        s.scaleY = scale;
        m_leScaleValue->setText(QString::number(scale));
    } else {
        return;
    }
    m_pEditSettings->setSubtitleSettings(s);
}

void QSubtitleOperationForm::valueTextEdited(QString text)
{
    if (!m_pEditSettings)
        return;
    QObject* from = sender();
    const int n = typedNumber(text);
    VESubtitleSettings s;
    m_pEditSettings->getSubtitleSettings(s);
    // Replaces the text only when it differs, because setText moves the cursor to the end. It does
    // not call this slot again: a line edit emits textEdited for typing, not for setText.
    const auto writeBack = [](QBQLineEdit* edit, int v) {
        const QString shown = QString::number(v);
        if (edit->text() != shown)
            edit->setText(shown);
    };
    if (from == m_leAlphaValue) {
        // Above 100 the field is corrected at once. A typed 50 stores 127 of 255, and
        // loadingSetting rounds the resulting 49.8 back to 50.
        const int v = qMin(n, 100);
        writeBack(m_leAlphaValue, v);
        m_sliderAlpha->setValue(v * 255 / 100);
        if (s.alpha == v * 255 / 100)
            return;
        s.alpha = v * 255 / 100;
    } else if (from == m_lePositionValue) {
        const int v = qMin(n, 100);
        writeBack(m_lePositionValue, v);
        m_sliderPosition->setValue(v * 10);
        if (s.marginV == v / 100.0)
            return;
        s.marginV = v / 100.0;
    } else if (from == m_leScaleValue) {
        // The model gets a valid scale at each keystroke: for "1", "15" and "150" it holds 25, 25
        // and 150, while the field keeps what was typed. A number above 400 is replaced in the
        // field immediately, since more digits cannot make it valid.
        const int v = qBound(25, n, 400);
        if (n > 400)
            writeBack(m_leScaleValue, v);
        m_sliderScale->setValue(scaleToSlider(v));
        if (s.scaleX == v && s.scaleY == v)
            return;
        s.scaleX = v;
        s.scaleY = v;
    } else {
        return;
    }
    m_pEditSettings->setSubtitleSettings(s);
}

// Puts the stored scale in the field, so a typed "1" turns into 25. It may run twice when focus
// leaves, from the event filter and from editingFinished; the second call finds the text already
// right.
void QSubtitleOperationForm::scaleEditingFinished()
{
    if (!m_pEditSettings)
        return;
    VESubtitleSettings s;
    m_pEditSettings->getSubtitleSettings(s);
    const QString shown = QString::number(s.scaleX);
    if (m_leScaleValue->text() != shown)
        m_leScaleValue->setText(shown);
}

void QSubtitleOperationForm::onRadioButton()
{
    if (!m_pEditSettings)
        return;
    QObject* from = sender();
    // The codes must agree with the ones loadingSetting tests when it checks a button.
    int position;
    if (from == m_rbtnBottom)
        position = 0;
    else if (from == m_rbtnTop)
        position = 16;
    else if (from == m_rbtnMiddle)
        position = 32;
    else
        return;
    // The button going off reports first; only the one going on counts.
    if (!static_cast<QAbstractButton*>(from)->isChecked())
        return;
    VESubtitleSettings s;
    m_pEditSettings->getSubtitleSettings(s);
    s.align = position;
    m_pEditSettings->setSubtitleSettings(s);
}

// Puts the style back to its defaults and chooses the tracks anew: none in the single-choice mode,
// all embedded ones in lossless mode when there are at least two, otherwise none.
void QSubtitleOperationForm::reset()
{
    if (!m_pEditSettings)
        return;
    VESubtitleSettings defaults;
    m_pEditSettings->setSubtitleSettings(defaults);

    VEProgramValueInfo p;
    // This copy is taken before the boxes change and stored after them, so it overrides whatever
    // the box's slots store in between.
    m_pEditSettings->getProgramValueInfo(p);
    p.subtitleFile.clear();
    QCheckboxCombobox* box = m_cbbSubtitleList;
    QList<EVSubtitleTrack>& tracks = m_pEditSettings->getEditConfig().subtitleTracks;
    // The flags are written as the boxes show them, also where a box did not
    // mirror its flag before.
    if (!m_pEditSettings->getEditConfig().m_bLossless) {
        box->setCheckAll(false);
        box->setCheckState(0, true);
        for (EVSubtitleTrack& t : tracks)
            t.bSelected = false;
        p.subtlType = -1;
        p.subtlIndex = -1;
    } else if (p.subtitleCount >= 2) {
        box->setCheckAll(true);
        box->setCheckState(0, false);
        for (EVSubtitleTrack& t : tracks)
            if (t.track.sourceKind == 0)
                t.bSelected = true;
        p.subtlType = 0;
        // loadingSetting turns index 1 into entry 3, the second track.
        p.subtlIndex = 1;
    } else {
        box->setCheckState(0, true);
        p.subtlType = -1;
        p.subtlIndex = -1;
    }
    m_pEditSettings->setProgramValueInfo(p);
    // Reads everything back from the model, so it has to follow the two setters.
    loadingSetting();
}

void QSubtitleOperationForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    // The fixed parts take 346 pixels: 206 on the left, 134 on the right and three gaps of 2. The
    // two middle panels share the rest equally: at w = 946 k is 300, and they cover 208 to 507 and
    // 510 to 809, with the last panel from 812. An odd width makes the last gap one pixel wider.
    const int k = (w - 346) / 2;
    const QColor panel(67, 66, 80);
    p.fillRect(rect(), QColor(51, 50, 62));
    p.fillRect(QRect(QPoint(0, 0), QPoint(205, h - 1)), panel);
    p.fillRect(QRect(QPoint(208, 0), QPoint(207 + k, h - 1)), panel);
    p.fillRect(QRect(QPoint(210 + k, 0), QPoint(209 + 2 * k, h - 1)), panel);
    p.fillRect(QRect(QPoint(w - 134, 0), QPoint(w - 1, h - 1)), panel);
}

void QSubtitleOperationForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    // The same k as in paintEvent; the two must change together, or the controls leave their
    // panels. Captions start 18 pixels inside their panel, and the middle sliders 6 pixels further
    // left.
    const int k = (w - 346) / 2;
    m_lblTrack->move(18, 12);
    // The order matters from here on: each control is placed from the edge of one already moved,
    // using the sizes set in initControls.
    m_cbbSubtitleList->move(18, bottomOf(m_lblTrack) + 10);
    m_lblFile->move(18, bottomOf(m_cbbSubtitleList) + 10);
    m_leFamilyPath->move(18, bottomOf(m_lblFile) + 10);
    m_btnSetFamily->move(rightOf(m_leFamilyPath), m_leFamilyPath->y());
    m_btnSetSubtitleFont->move(rightOf(m_btnSetFamily) + 6, m_leFamilyPath->y());
    m_lblPosition->move(226, 12);
    m_rbtnTop->move(226, bottomOf(m_lblPosition) + 10);
    m_rbtnMiddle->move(rightOf(m_rbtnTop), m_rbtnTop->y());
    m_rbtnBottom->move(rightOf(m_rbtnMiddle) + 12, m_rbtnTop->y());
    m_lblMargin->move(226, bottomOf(m_rbtnTop) + 10);
    m_sliderPosition->move(220, bottomOf(m_lblMargin) + 10);
    m_lePositionValue->move(rightOf(m_sliderPosition) + 6, m_sliderPosition->y());
    m_lblTransparency->move(k + 228, 12);
    m_sliderAlpha->move(k + 222, bottomOf(m_lblTransparency) + 10);
    m_leAlphaValue->move(rightOf(m_sliderAlpha) + 6, m_sliderAlpha->y());
    m_lblScale->move(k + 228, bottomOf(m_leAlphaValue) + 10);
    m_sliderScale->move(k + 222, bottomOf(m_lblScale) + 10);
    m_leScaleValue->move(rightOf(m_sliderScale) + 6, m_sliderScale->y());
    m_buttonFrom->setGeometry(w - 134, 0, 134, height());
}
