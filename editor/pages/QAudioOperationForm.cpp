/*
 * Edits the sound part of the settings model: source track, volume, background music and effect.
 * Audio settings, music settings and program info are fetched as copies and set back, while the
 * tracks' bSelected flags are changed directly in the model's live configuration. The track box
 * works in two modes, one choice for encoding and several for lossless, and its handlers derive
 * the program info from those flags. Loading runs the other way, from model to controls, with the
 * box's slots detached so that filling it writes nothing. Without a model the handlers return at
 * once.
 */
#include "editor/pages/QAudioOperationForm.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QFileDialog>
#include <QFontMetrics>
#include <QPainter>

#include <QVector>

#include <climits>

#include "editor/QAudioEffectManager.h"
#include "editor/QFrameChunk.h"
#include "editor/QVEInitCtrlStyle.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/PageHelpers.h"
#include "toolkit_b/controls/QBQScrollBar.h"

using PageHelpers::bottomOf;
using PageHelpers::rightOf;
using PageHelpers::typedNumber;

QAudioOperationForm::QAudioOperationForm(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    initControls();
}

QAudioOperationForm::~QAudioOperationForm()
{
    // The popup's view takes the bar as its child; delete it only while it is still ours.
    if (m_listScrollBar && !m_listScrollBar->parent())
        delete m_listScrollBar;
}

void QAudioOperationForm::initControls()
{
    const auto label = PageHelpers::setCaption;
    label(m_lblTrack, tr("Track:"));
    label(m_lblVolume, tr("Volume:"));
    label(m_lblFile, tr("File:"));
    label(m_lblWeight, tr("Weight:"));
    label(m_lblSoundEffects, tr("Sound effects:"));

    m_cbxRepeat->setText(tr("Repeat"));
    QVEInitCtrlStyle::SetCheckBox(m_cbxRepeat);
    for (QBQLineEdit* edit : {m_leBgVoicePath, m_leVolumeValue, m_leBgVoiceValue})
        QVEInitCtrlStyle::SetQBQLineEdit(edit);
    m_leBgVoicePath->setReadOnly(true);
    m_leBgVoicePath->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_leBgVoicePath->resize(110, 22);

    m_btnSetBgVoice->setText(QString());
    m_btnSetBgVoice->setToolTip(tr("Open File"));
    m_btnSetBgVoice->setButtonImage(QVEInitCtrlStyle::skinPath("btn_family.png"), true);

    QVEInitCtrlStyle::SetQBQSlider(m_sliderVolume);
    QVEInitCtrlStyle::SetQBQSlider(m_sliderBgVoice);

    QVEInitCtrlStyle::InitBQCheckCombox(m_cbbAudioList);
    m_cbbAudioList->resize(164, 22);
    m_cbbAudioList->setBtnMargins(148, 8, 0, 0);
    // Created without a parent: the popup's view adopts the bar in setVerticalScrollBar(), and
    // when there is no view the page does.
    m_listScrollBar = new QBQScrollBar(nullptr);
    m_listScrollBar->setOrientation(Qt::Vertical);
    QVEInitCtrlStyle::SetQBQScrollBar(m_listScrollBar);
    if (m_cbbAudioList->view())
        m_cbbAudioList->view()->setVerticalScrollBar(m_listScrollBar);
    else
        m_listScrollBar->setParent(this);
    m_effectScrollBar = new QBQScrollBar(Qt::Horizontal, nullptr);
    QVEInitCtrlStyle::SetQBQScrollBar(m_effectScrollBar);
    m_effectsList->setHorizontalScrollBar(m_effectScrollBar);
    m_effectsList->setBackgroundColor(QColor(67, 66, 80));

    // clicked, unlike toggled, does not fire on setChecked(), so loadingSetting() can set the box
    // without writing the model.
    connect(m_cbxRepeat, SIGNAL(clicked(bool)), this, SLOT(onRepeat()));
    connect(m_btnSetBgVoice, SIGNAL(clicked()), this, SLOT(onSetBgVoice()));
    // textEdited stays silent on setText(), so numbers the page writes into the fields do not come
    // back as input.
    connect(m_leBgVoiceValue, SIGNAL(textEdited(QString)), this, SLOT(valuetextEdited(QString)));
    connect(m_leVolumeValue, SIGNAL(textEdited(QString)), this, SLOT(valuetextEdited(QString)));
    connect(m_sliderBgVoice, SIGNAL(sendProgressValue(double)), this, SLOT(progressValue(double)));
    connect(m_sliderVolume, SIGNAL(sendProgressValue(double)), this, SLOT(progressValue(double)));
    connect(m_effectsList, SIGNAL(currentIndexChanged(int)), this, SLOT(effectsCurrentIndexChanged(int)));
    connect(m_buttonFrom, SIGNAL(emitReset()), this, SLOT(reset()));
    connect(m_buttonFrom, SIGNAL(emitApplyToAll()), this, SIGNAL(emitApplyToAll()));

    m_effectManager = new QAudioEffectManager(this);
    m_effectsList->clear();
    // Items are added in the manager's order, because the list index is later used to fetch the
    // effect and is stored as effectIndex.
    for (const QFrameChunk* chunk : m_effectManager->getFrameChunklist())
        m_effectsList->addListItem(chunk->getThumbnailImage(), chunk->m_strName);
}

void QAudioOperationForm::setEditSettings(QVideoEditingSettings* settings)
{
    m_pEditSettings = settings;
    // Makes the next show load the new model. A page already visible keeps its old contents until
    // then or until loadingSetting() is called.
    m_bLoaded = false;
}

QString QAudioOperationForm::musicFilter()
{
    // Qt separates the patterns of one filter by blanks.
    return tr("audio files(*.wav *.mp3 *.aac *.m4a *.wma *.ogg *.ape *.flac);;"
              "video files(*.avi *.mp4 *.mov *.3gp *.flv *.mkv *.rmvb *.wmv *.mpg *.mpeg *.ts *.trp);;"
              "all files(*.*)");
}

void QAudioOperationForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bLoaded)
        return;
    m_bLoaded = true;
    loadingSetting();
}

void QAudioOperationForm::connectBox(bool on)
{
    // Qt runs a slot once per connection, so connecting twice would handle every click twice; the
    // flag keeps it to one.
    if (on == m_boxConnected)
        return;
    m_boxConnected = on;
    QCheckboxCombobox* box = m_cbbAudioList;
    if (on) {
        connect(box, SIGNAL(emitStateChange(int, int)), this, SLOT(AudioCheckChange(int, int)));
        connect(box, SIGNAL(emitClickCheckbox(int)), this, SLOT(AudioCheckClick(int)));
        connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(AudioSelChange(int)));
    } else {
        disconnect(box, SIGNAL(emitStateChange(int, int)), this, SLOT(AudioCheckChange(int, int)));
        disconnect(box, SIGNAL(emitClickCheckbox(int)), this, SLOT(AudioCheckClick(int)));
        disconnect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(AudioSelChange(int)));
    }
}

void QAudioOperationForm::showVolume(int volume)
{
    m_sliderVolume->setValue(volume);
    m_leVolumeValue->setText(QString::number(volume));
}

void QAudioOperationForm::loadingSetting()
{
    if (!m_pEditSettings)
        return;
    VEEditConfig config;
    m_pEditSettings->getEditConfig(config);
    const VEAudioBackgroundSettings& music = config.audioBackground;
    m_sliderBgVoice->setValue(music.weight);
    m_leBgVoiceValue->setText(QString::number(music.weight));
    m_cbxRepeat->setChecked(music.loop != 0);
    m_leBgVoicePath->setText(QString::fromStdString(music.file));
    // The field is only 110 pixels wide, so the tooltip carries the whole path, and the cursor at
    // 0 shows its beginning.
    m_leBgVoicePath->setToolTip(QString::fromStdString(music.file));
    m_leBgVoicePath->setCursorPosition(0);
    showVolume(config.audio.volume);
    m_effectsList->setCurrentIndex(config.audio.effectIndex);

    // Filling the box changes its index and check marks; with the slots attached, that would
    // overwrite the flags and the program info being loaded.
    connectBox(false);
    // Counts down so that removing an entry does not shift those still to be removed.
    for (int i = m_cbbAudioList->count() - 1; i >= 0; --i)
        m_cbbAudioList->removeItem(i);
    resetAudioComboxData(config);
    connectBox(true);
}

void QAudioOperationForm::InitComboxList(VEEditConfig config)
{
    resetAudioComboxData(config);
}

void QAudioOperationForm::resetAudioComboxData(const VEEditConfig& config)
{
    QCheckboxCombobox* box = m_cbbAudioList;
    const QList<EVAudioTrack>& tracks = config.audioTracks;
    const VEProgramValueInfo& p = config.programInfo;
    box->deleteAllItem();
    // Lossless mode lets several tracks be ticked; otherwise the box holds a single choice.
    box->setCheckMode(config.m_bLossless != 0);
    box->addItem(tr("No Audio"), 0);
    // The offset from a track index to its entry: 1 behind "No Audio" alone, 2 when "All Audio" is
    // listed as well. While encoding, audioIndex 1 therefore selects entry 2.
    const int first = config.m_bLossless && !tracks.isEmpty() ? 2 : 1;
    if (first == 2) {
        box->addItem(tr("All Audio"), 0);
        box->addSeparator();
    }
    bool allSelected = true;
    for (int i = 0; i < tracks.size(); ++i) {
        box->addItem(QString::fromStdString(tracks.at(i).track.displayText), 0);
        const int entry = box->count() - 1;
        // Stores the track's index with the entry just added. The fixed entries get no such value,
        // which is how trackOf() tells them apart.
        box->setItemData(entry, i, TrackRole);
        if (config.m_bLossless)
            box->setCheckState(entry, tracks.at(i).bSelected);
        // Stays true for an empty track list, but then current is 0 and the branch that uses it is
        // not reached.
        allSelected = allSelected && tracks.at(i).bSelected;
    }
    int current = 0;
    if (p.audioType != -1 && !tracks.isEmpty())
        current = p.audioIndex + first;
    // A stored index that no longer fits the list falls back to "No Audio".
    if (current < 0 || current >= box->count())
        current = 0;
    box->setCurrentIndex(current);
    // While encoding, the current entry gets the one tick. In lossless mode the tracks are ticked
    // already, so only the fixed entry is settled: "No Audio" when nothing is chosen, else "All
    // Audio" according to the flags.
    if (!config.m_bLossless) {
        box->setCheckState(current, true);
    } else if (current == 0) {
        box->setCheckState(0, true);
    } else if (box->count() >= 2) {
        box->setCheckState(1, allSelected);
    }
}

// Returns -1 both for an entry out of range and for one that stands for no track.
int QAudioOperationForm::trackOf(int entry) const
{
    if (entry < 0 || entry >= m_cbbAudioList->count())
        return -1;
    const QVariant data = m_cbbAudioList->itemData(entry, TrackRole);
    return data.isValid() ? data.toInt() : -1;
}

// Returns 0 for nothing checked, 1 for everything checked and 2 for a mixture. Entries 0 and 1 are
// left out, because their ticks are set from this result.
int QAudioOperationForm::comboboxSelectState() const
{
    const int total = m_cbbAudioList->count() - 2;
    int checked = 0;
    for (int i = 2; i < m_cbbAudioList->count(); ++i)
        if (m_cbbAudioList->itemCheckState(i))
            ++checked;
    // Tested first, so a box without further entries counts as nothing checked rather than as
    // everything.
    if (checked == 0)
        return 0;
    return checked == total ? 1 : 2;
}

void QAudioOperationForm::AudioCheckChange(int index, int state)
{
    if (!m_pEditSettings)
        return;
    const int track = trackOf(index);
    // A reference into the model, so the flags change without a setter call; AudioSelChange() and
    // AudioCheckClick() read them to find the track.
    QList<EVAudioTrack>& tracks = m_pEditSettings->getEditConfig().audioTracks;
    // A single choice keeps one flag, also over flags left from high-speed mode.
    if (!m_cbbAudioList->checkMode() && state == Qt::Checked)
        for (int i = 0; i < tracks.size(); ++i)
            tracks[i].bSelected = false;
    // Comes after the clearing above: choosing "No Audio" in single mode has no flag to set but
    // must still drop the previous track's flag.
    if (track < 0 || track >= tracks.size())
        return;
    tracks[track].bSelected = state == Qt::Checked;
}

void QAudioOperationForm::AudioSelChange(int index)
{
    if (!m_pEditSettings || index < 0 || index >= m_cbbAudioList->count())
        return;
    VEEditConfig config;
    m_pEditSettings->getEditConfig(config);
    VEProgramValueInfo p = config.programInfo;
    // Entries are recognised by track index first and text second, so a track whose display text
    // is "No Audio" is still handled as a track.
    const int track = trackOf(index);
    const QString text = m_cbbAudioList->itemText(index);
    if (track < 0 && text == tr("No Audio")) {
        p.audioType = -1;
    } else if (track < 0 && text == tr("All Audio")) {
        p.audioType = 0;
        p.audioIndex = 0;
    } else {
        // In encoding mode the box has already moved the selected flag to
        // the chosen track, so the first selected record is that track.
        p.audioType = -1;
        for (int i = 0; i < config.audioTracks.size(); ++i) {
            if (config.audioTracks.at(i).bSelected) {
                p.audioType = 0;
                p.audioIndex = i;
                break;
            }
        }
    }
    m_pEditSettings->setProgramValueInfo(p);
}

void QAudioOperationForm::AudioCheckClick(int index)
{
    if (!m_pEditSettings || index < 0)
        return;
    QCheckboxCombobox* box = m_cbbAudioList;
    VEProgramValueInfo p;
    m_pEditSettings->getProgramValueInfo(p);
    // Entries are read in the lossless layout: 0 is "No Audio", 1 is "All Audio", and the rest are
    // tracks.
    if (index == 1) {
        box->setCheckAll(true);
        // Must follow setCheckAll(), which could otherwise leave "No Audio" ticked beside the
        // tracks; the branch below keeps the same order.
        box->setCheckState(0, false);
        p.audioType = 0;
        p.audioIndex = 0;
    } else if (index == 0) {
        box->setCheckAll(false);
        box->setCheckState(0, true);
        p.audioType = -1;
    } else {
        qDebug("audio track box %d clicked: %s", index, box->itemCheckState(index) ? "true" : "false");
        // The fixed entries follow the tracks: none ticked turns "No Audio" on, all ticked turns
        // "All Audio" on, and two out of three turn both off.
        const int state = comboboxSelectState();
        box->setCheckState(0, state == 0);
        box->setCheckState(1, state == 1);
        // Stays -1 unless a flagged track is found. The first one supplies the index: flags false,
        // true, true give audioIndex 1.
        p.audioType = -1;
        if (box->itemText(index) != tr("No Audio")) {
            const QList<EVAudioTrack>& tracks = m_pEditSettings->getEditConfig().audioTracks;
            for (int i = 0; i < tracks.size(); ++i) {
                if (tracks.at(i).bSelected) {
                    p.audioType = 0;
                    p.audioIndex = i;
                    break;
                }
            }
        }
    }
    m_pEditSettings->setProgramValueInfo(p);
}

void QAudioOperationForm::audioSelectedChanged(int index)
{
    if (!m_pEditSettings)
        return;
    VESubtitleValue_Info info;
    m_pEditSettings->getSubtitleInfo(info);
    // An unchanged index is not written, which spares the model a needless update.
    if (info.audioIndex == index)
        return;
    info.audioIndex = index;
    m_pEditSettings->setSubtitleInfo(info);
}

void QAudioOperationForm::onSetBgVoice()
{
    if (!m_pEditSettings)
        return;
    // Static, so every instance of the page shares the folder for the rest of the run. A cancelled
    // dialog returns an empty path, which both calls below ignore.
    static PageHelpers::LastFolder folder;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open Audio File"), folder.start(), musicFilter());
    folder.chosen(path);
    setBackgroundMusic(path);
}

void QAudioOperationForm::setBackgroundMusic(const QString& path)
{
    // The field holds the path in use, so picking the same file again does not set it a second
    // time.
    if (path.isEmpty() || path == m_leBgVoicePath->text() || !m_pEditSettings)
        return;
    VEAudioBackgroundSettings music;
    // Starts from the current record so that loop, volume and weight survive a change of file.
    m_pEditSettings->getAudioBackgroundSettings(music);
    // Stored as UTF-8, the encoding QString::fromStdString() expects when loadingSetting() reads
    // it back.
    music.file = path.toUtf8().toStdString();
    if (m_pEditSettings->getIsWatermarkAudioStartTime()) {
        music.showStart = m_pEditSettings->getTrimStartTime();
        music.showEnd = 0;
    }
    m_leBgVoicePath->setText(path);
    m_leBgVoicePath->setToolTip(path);
    m_leBgVoicePath->setCursorPosition(0);
    // The second argument is true here and in reset(), where the file is replaced, and false where
    // only loop, volume or weight change.
    m_pEditSettings->setAudioBackgroundSettings(music, true);
}

void QAudioOperationForm::onRepeat()
{
    if (!m_pEditSettings)
        return;
    VEAudioBackgroundSettings music;
    m_pEditSettings->getAudioBackgroundSettings(music);
    music.loop = m_cbxRepeat->isChecked() ? 1 : 0;
    m_pEditSettings->setAudioBackgroundSettings(music, false);
}

void QAudioOperationForm::progressValue(double f)
{
    if (!m_pEditSettings)
        return;
    // The slider is identified by sender(), so this has to be called through its signal; a direct
    // call matches neither branch.
    QObject* from = sender();
    VEAudioBackgroundSettings music;
    m_pEditSettings->getAudioBackgroundSettings(music);
    if (from == m_sliderVolume) {
        // The slider reports a fraction. Volume runs to 200 and weight to 100, so 0.5 means volume
        // 100 or weight 50.
        const int v = int(f * 200.0);
        m_leVolumeValue->setText(QString::number(v));
        // Volume is held in both the music and the audio record. Each is compared on its own, so
        // both reach v even if they differed before.
        if (music.volume != v) {
            music.volume = v;
            m_pEditSettings->setAudioBackgroundSettings(music, false);
        }
        VEAudioSettings audio;
        m_pEditSettings->getAudioSettings(audio);
        if (audio.volume != v) {
            audio.volume = v;
            m_pEditSettings->setAudioSettings(audio);
        }
    } else if (from == m_sliderBgVoice) {
        const int v = int(f * 100.0);
        m_leBgVoiceValue->setText(QString::number(v));
        if (music.weight != v) {
            music.weight = v;
            m_pEditSettings->setAudioBackgroundSettings(music, false);
        }
    }
}

void QAudioOperationForm::valuetextEdited(QString text)
{
    if (!m_pEditSettings)
        return;
    QObject* from = sender();
    // A number too long for an int arrives as INT_MAX rather than 0 and so meets the upper limit
    // below: 99999999999 ends as 200 in the volume field, just as 250 does.
    int n = typedNumber(text);
    VEAudioBackgroundSettings music;
    m_pEditSettings->getAudioBackgroundSettings(music);
    if (from == m_leBgVoiceValue) {
        if (n > 100) {
            // Replaces the typed text with the limit; setText() emits no textEdited, so the slot
            // does not run again.
            m_leBgVoiceValue->setText(QStringLiteral("100"));
            n = 100;
        }
        m_sliderBgVoice->setValue(n);
        music.weight = n;
        m_pEditSettings->setAudioBackgroundSettings(music, false);
    } else if (from == m_leVolumeValue) {
        if (n > 200) {
            m_leVolumeValue->setText(QStringLiteral("200"));
            n = 200;
        }
        m_sliderVolume->setValue(n);
        VEAudioSettings audio;
        m_pEditSettings->getAudioSettings(audio);
        if (audio.volume != n) {
            audio.volume = n;
            m_pEditSettings->setAudioSettings(audio);
        }
        if (music.volume != n) {
            music.volume = n;
            m_pEditSettings->setAudioBackgroundSettings(music, false);
        }
    }
}

void QAudioOperationForm::effectsCurrentIndexChanged(int index)
{
    if (!m_pEditSettings)
        return;
    // An index without an effect, such as a cleared selection, leaves the audio settings alone.
    const QFrameChunk* chunk = m_effectManager->getFrameChunk(index);
    if (!chunk)
        return;
    // A new record: the effect replaces volume, speed, rate and equaliser.
    VEAudioSettings audio;
    audio.volume = 100;
    audio.speed = 100;
    audio.rate = chunk->m_nRate;
    QVector<double> frequencies;
    QVector<double> gains;
    // Both lists are filled in the same pass, so position i in each belongs to the same band and
    // one count serves both.
    for (auto band = chunk->m_eqMap.cbegin(); band != chunk->m_eqMap.cend(); ++band) {
        frequencies << band.key();
        gains << band.value();
    }
    audio.equalizer.setBands(frequencies.constData(), gains.constData(), frequencies.size());
    // Kept in the record so that loadingSetting() can select the effect again.
    audio.effectIndex = index;
    m_pEditSettings->setAudioSettings(audio);
    // The page shows the volume the output will have.
    showVolume(audio.volume);
}

void QAudioOperationForm::reset()
{
    if (!m_pEditSettings)
        return;
    // setBackgroundMusic() compares with this field, so an old path left here would stop the same
    // file from being chosen again.
    m_leBgVoicePath->clear();
    VEAudioBackgroundSettings music;
    m_pEditSettings->setAudioBackgroundSettings(music, true);
    VEAudioSettings audio;
    m_pEditSettings->setAudioSettings(audio);

    VEProgramValueInfo p;
    m_pEditSettings->getProgramValueInfo(p);
    // A live reference: the flag changes below land in the model directly, and loadingSetting()
    // then rebuilds the box from them.
    VEEditConfig& config = m_pEditSettings->getEditConfig();
    const int tracks = config.audioTracks.size();
    QCheckboxCombobox* box = m_cbbAudioList;
    // The flags are written as the boxes show them, also where a box did not
    // mirror its flag before.
    if (!config.m_bLossless) {
        box->setCheckAll(false);
        box->setCheckState(1, true);
        // Leaves exactly the first track flagged, since encoding takes a single one.
        for (int i = 0; i < tracks; ++i)
            config.audioTracks[i].bSelected = i == 0;
        p.audioType = 0;
        p.audioIndex = 0;
    } else if (tracks >= 1) {
        // A single track is kept too: "No Audio" here would show no sound
        // while the output keeps the track.
        box->setCheckAll(true);
        box->setCheckState(0, false);
        for (EVAudioTrack& t : config.audioTracks)
            t.bSelected = true;
        p.audioType = 0;
        p.audioIndex = tracks >= 2 ? 1 : 0;
    } else {
        box->setCheckState(0, true);
        p.audioType = -1;
        p.audioIndex = -1;
    }
    // Must come before loadingSetting(), which reads the program info back from the model to
    // choose the current entry.
    m_pEditSettings->setProgramValueInfo(p);
    loadingSetting();
    // Comes last, because loadingSetting() has just set a current effect from the default record.
    m_effectsList->clearSelectState();
}

void QAudioOperationForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const QColor panel(67, 66, 80);
    p.fillRect(rect(), QColor(51, 50, 62));
    // A QRect built from two points includes both, hence the -1. The panels leave gaps of 2
    // pixels, and only the second grows with the window: at a width of 918 they cover 0 to 189,
    // 192 to 538, 541 to 781 and 784 to 917.
    p.fillRect(QRect(QPoint(0, 0), QPoint(189, h - 1)), panel);
    p.fillRect(QRect(QPoint(192, 0), QPoint(w - 380, h - 1)), panel);
    p.fillRect(QRect(QPoint(w - 377, 0), QPoint(w - 137, h - 1)), panel);
    p.fillRect(QRect(QPoint(w - 134, 0), QPoint(w - 1, h - 1)), panel);
}

void QAudioOperationForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int W = width();
    // Each column is laid out from top to bottom, with every position taken from the widget placed
    // before it, so the moves cannot be reordered freely.
    m_lblTrack->move(13, 12);
    m_cbbAudioList->move(13, bottomOf(m_lblTrack) + 10);
    m_lblVolume->move(13, bottomOf(m_cbbAudioList) + 10);
    m_sliderVolume->move(7, bottomOf(m_lblVolume) + 10);
    m_leVolumeValue->move(rightOf(m_sliderVolume) + 6, m_sliderVolume->y());
    m_lblFile->move(205, 12);
    m_leBgVoicePath->move(205, bottomOf(m_lblFile) + 10);
    m_btnSetBgVoice->move(rightOf(m_leBgVoicePath), m_leBgVoicePath->y());
    m_cbxRepeat->move(rightOf(m_btnSetBgVoice) + 6, m_leBgVoicePath->y());
    m_lblWeight->move(205, bottomOf(m_leBgVoicePath) + 10);
    m_sliderBgVoice->move(199, bottomOf(m_lblWeight) + 10);
    m_leBgVoiceValue->move(rightOf(m_sliderBgVoice) + 6, m_sliderBgVoice->y());
    // The effect column is anchored to the right edge, 11 pixels inside the panel painted from W -
    // 377, and so moves with the window's width.
    m_lblSoundEffects->move(W - 366, 12);
    m_effectsList->resize(231, m_effectsList->height());
    m_effectsList->move(W - 371, bottomOf(m_lblSoundEffects) + 8);
    m_buttonFrom->setGeometry(W - 134, 0, 134, height());
}
