/*
 * Fills eight combo boxes with the encode options of a format profile and turns the picks into the
 * shared AttributeSetting record. A profile comes in from the caller, or is looked up for a
 * quality preset or a saved set, and fillCombos rebuilds the lists from it. A pick runs
 * CmbItemChange, which reports whether the choices still match the preset and may query the
 * catalogue again, putting the earlier picks back afterwards. OnOkSet writes the record and then
 * saves the choices as the format's custom set. The category and format id kept by the last fill
 * go into the later queries, so a fill has to come first.
 */
#include "format/QSettingDlg.h"

#include <QDebug>
#include <algorithm>
#include <QLabel>
#include <QPainter>

#include "common/QIAnyUtil.h"
#include "common/QPlistRead.h"
#include "common/QVideoSettingXml.h"
#include "core/BQAVCodecAnalysis.h"
#include "toolkit_a/QCustomComboBox.h"
#include "toolkit_a/QImagaeRatioDraw.h"
#include "toolkit_a/QTextImageButton.h"

// One pointer for the whole class, set during static initialisation. This is why setFormatMode and
// PrintValueText work without a panel, and why a change made through one panel shows in another.
AttributeSetting* QSettingDlg::m_attributeSetting = getAttributeSetting();

namespace {

const QColor kText(214, 214, 214);
const QColor kPressedText(36, 35, 44);
const QColor kDisabledText(105, 104, 119);

// Form geometry: the panel is shown 556 by 130 inside the format dialog.
const int kComboWidth = 170;
const int kRowHeight = 24;
// Each row is 24 high, so the rows cover 54 to 78 and 92 to 116, inside the stretched middle of
// the background, which runs from 42 to 120.
const int kRow1 = 54;
const int kRow2 = 92;
// Across the panel, the left label covers 18 to 98 and its combo 100 to 270; the right label
// covers 292 to 372 and its combo 374 to 544, out of a width of 556.
const int kLeftLabel = 18;
const int kLeftCombo = 100;
const int kRightLabel = 292;
const int kRightCombo = 374;
const int kLabelWidth = 80;

// The nine-part margins of the background, in logical pixels: the tab strip
// lies inside the top band.
const int kEdgeLeft = 10;
const int kEdgeRight = 10;
const int kEdgeTop = 42;
const int kEdgeBottom = 10;

QString res(const char* relative)
{
    // The two parts are joined as they are, so relative must begin with a slash.
    return QIAnyUtil::getResourcePath() + QLatin1String(relative);
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString qs(const std::string& text)
{
    return QString::fromUtf8(text.c_str(), int(text.size()));
}

// A choice that asks for the profile's default.
bool isAutomatic(const QString& text)
{
    // Compared with the raw catalogue words, not with translated text, so these three must stay
    // out of tr().
    return text == QLatin1String("Original") || text == QLatin1String("Auto") || text == QLatin1String("Smart Fit");
}

// The decimal number before the first marker ("2000 kbps", "44100 HZ"); 0
// when there is no marker or no number.
quint32 numberBefore(const QString& text, QChar marker)
{
    const int at = text.indexOf(marker);
    if (at < 0)
        return 0;
    // A failed conversion also gives 0, so callers cannot tell a bad number from a real zero. A
    // fraction such as "1.5 k" fails, because toUInt takes whole numbers only.
    bool ok = false;
    const quint32 value = text.left(at).trimmed().toUInt(&ok);
    return ok ? value : 0;
}

quint32 unsignedOf(const QString& text)
{
    // The whole text has to be a number: " 720 " gives 720, while "Auto" or an empty text gives 0.
    bool ok = false;
    const quint32 value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

QString dataOf(const QCustomComboBox* combo)
{
    // The item data holds the catalogue key, which can differ from the text on screen. Queries and
    // saved sets need the key for the encoders and the channel.
    return combo->itemDataString(combo->currentIndex());
}

QLabel* makeLabel(QWidget* parent, int x, int y)
{
    QLabel* label = new QLabel(parent);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kText);
    label->setPalette(palette);
    label->setGeometry(x, y, kLabelWidth, kRowHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void fillList(QCustomComboBox* combo, const std::vector<std::string>& entries, const std::string& selected)
{
    // Rebuilds the list and then selects the first entry equal to selected; a later duplicate is
    // not picked. With no match, the selection stays whatever adding the items left. Text and data
    // are the same here, so either can be used for a lookup.
    combo->clear();
    int pick = -1;
    for (const std::string& entry : entries) {
        combo->addItem(qs(entry));
        combo->setItemDataString(combo->count() - 1, qs(entry));
        if (pick < 0 && entry == selected)
            pick = combo->count() - 1;
    }
    if (pick >= 0)
        combo->setCurrentIndex(pick);
}

void fillEncoders(QCustomComboBox* combo, const std::vector<std::string>& keys, const std::string& selected,
                  QPlistRead* names)
{
    combo->clear();
    int pick = -1;
    for (const std::string& key : keys) {
        // The name is only for display and the key goes into the item data. Without a reader, or
        // when the reader has no name for the key, the key itself is shown, so no entry appears
        // blank.
        std::string name = names ? names->getCodecsForKey(key) : std::string();
        if (name.empty())
            name = key;
        combo->addItem(qs(name));
        combo->setItemDataString(combo->count() - 1, qs(key));
        if (pick < 0 && key == selected)
            pick = combo->count() - 1;
    }
    if (pick >= 0)
        combo->setCurrentIndex(pick);
}

// The first item that shows value, or (byData) whose key is value; -1 if none.
int findItem(const QCustomComboBox* combo, const QString& value, bool byData)
{
    // Texts are searched through the whole list before any key is looked at, so a text match far
    // down wins over a key match near the top.
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == value)
            return i;
    }
    if (byData) {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemDataString(i) == value)
                return i;
        }
    }
    return -1;
}

void selectIn(QCustomComboBox* combo, const QString& value, bool byData = false)
{
    const int index = findItem(combo, value, byData);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

QSettingDlg::QSettingDlg(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The widgets must exist before retranslateUi and ShowVideoSet below, since both use the
    // label, button and combo pointers without checking them.
    setupUi();
    m_bgImage.load(res("/image/Format_Dlg/bg_setting.png"));
    m_strHighQuality = tr("High Quality");
    m_currentSet = QualitySet();
    // Registering the enum by name lets it travel as a signal argument through queued connections.
    qRegisterMetaType<VideoQuality>("VideoQuality");
    retranslateUi();
    ShowVideoSet(true);
}

QSettingDlg::~QSettingDlg() = default;

void QSettingDlg::setupUi()
{
    resize(556, 130);

    m_btnVideo = new QTextImageButton(this);
    m_btnAudio = new QTextImageButton(this);
    m_btnDefault = new QTextImageButton(this);
    m_btnVideo->setBtnImageAndText(res("/image/Format_Dlg/btn_video.png"), QString(), 11);
    m_btnAudio->setBtnImageAndText(res("/image/Format_Dlg/btn_audio.png"), QString(), 11);
    m_btnDefault->setBtnImageAndText(res("/image/Format_Dlg/btn_Default.png"), QString(), 11);
    for (QTextImageButton* button : {m_btnVideo, m_btnAudio, m_btnDefault})
        button->setTextColor(kText, kText, kPressedText, kDisabledText);
    // The tabs sit on the bottom line of the tab strip.
    m_btnVideo->move(14, 42 - m_btnVideo->height());
    // The 42 here is the height of the tab strip and equals kEdgeTop, so the two have to change
    // together. The audio tab starts 4 pixels after the video tab ends.
    m_btnAudio->move(14 + m_btnVideo->width() + 4, 42 - m_btnAudio->height());
    m_btnDefault->move(556 - 14 - m_btnDefault->width(), (42 - m_btnDefault->height()) / 2);

    // The video and audio fields are placed on the same two rows and overlap exactly. ShowVideoSet
    // keeps one group hidden at a time.
    m_labVideoEncoder = makeLabel(this, kLeftLabel, kRow1);
    m_cmbVideoEncoder = new QCustomComboBox(this);
    m_labResolution = makeLabel(this, kRightLabel, kRow1);
    m_cmbResolution = new QCustomComboBox(this);
    m_labFrameRate = makeLabel(this, kLeftLabel, kRow2);
    m_cmbFrameRate = new QCustomComboBox(this);
    m_labVideoBitRate = makeLabel(this, kRightLabel, kRow2);
    m_cmbVideoBitRate = new QCustomComboBox(this);
    m_labAudioEncoder = makeLabel(this, kLeftLabel, kRow1);
    m_cmbAudioEncoder = new QCustomComboBox(this);
    m_labChannel = makeLabel(this, kRightLabel, kRow1);
    m_cmbChannel = new QCustomComboBox(this);
    m_labSampleRate = makeLabel(this, kLeftLabel, kRow2);
    m_cmbSampleRate = new QCustomComboBox(this);
    m_labAudioBitRate = makeLabel(this, kRightLabel, kRow2);
    m_cmbAudioBitRate = new QCustomComboBox(this);

    // The position follows from the index in combos(): even goes left, and the first two of each
    // group of four go on the upper row. Index 6, the sample rate, is even and 6 % 4 is 2, so it
    // lands at 100, 92 beside its label.
    const QList<QCustomComboBox*> all = combos();
    for (int i = 0; i < all.size(); ++i) {
        initCombo(all[i]);
        const bool left = i % 2 == 0;
        const bool firstRow = (i % 4) < 2;
        all[i]->move(left ? kLeftCombo : kRightCombo, firstRow ? kRow1 : kRow2);
        connect(all[i], &QCustomComboBox::activated, this, &QSettingDlg::CmbItemChange);
    }

    connect(m_btnVideo, &QTextImageButton::clicked, this, &QSettingDlg::OnClickVideo);
    connect(m_btnAudio, &QTextImageButton::clicked, this, &QSettingDlg::OnClickAudio);
    connect(m_btnDefault, &QTextImageButton::clicked, this, &QSettingDlg::OnClickDefault);
}

void QSettingDlg::initCombo(QCustomComboBox* combo)
{
    combo->setImageForRect(res("/image/Common_bg/bg_combobox1.png"), QRect(0, 0, kComboWidth, kRowHeight));
    combo->setTextColor(kText, kText, kText, kDisabledText);
    // Leaves 8 pixels before the text and 24 after it, so the text gets 170 - 8 - 24 = 138 pixels.
    combo->setTextRect(QRect(8, 0, kComboWidth - 8 - 24, kRowHeight));
    combo->setItemDefaultW(kComboWidth - 2);
    combo->setItemFontPointSize(9);
    combo->setItemStyleSheet(
        QStringLiteral("QMenu{background-color:rgb(36,35,44);border:1px solid rgb(73,72,87);padding:1px;}"
                       "QMenu::item{background-color:rgb(73,72,87);color:rgb(214,214,214);padding:2px 8px;}"
                       "QMenu::item:selected{background-color:rgb(105,104,119);color:rgb(255,255,255);}"));
}

QList<QCustomComboBox*> QSettingDlg::combos() const
{
    // The order is a contract: setupUi derives positions from it, SaveCurrValue pairs it with its
    // shifts, and currentIndices is compared entry by entry. Four video combos come first, then
    // the four audio ones in matching places.
    return {m_cmbVideoEncoder, m_cmbResolution, m_cmbFrameRate,  m_cmbVideoBitRate,
            m_cmbAudioEncoder, m_cmbChannel,    m_cmbSampleRate, m_cmbAudioBitRate};
}

QPlistRead* QSettingDlg::normalReader()
{
    return QPlistRead::getPlistRead(utf8(res("/profile/profiles_mac.plist")));
}

QPlistRead* QSettingDlg::losslessReader()
{
    return QPlistRead::getPlistLosslessRead(utf8(res("/profile/profiles_mac_Lossless.plist")));
}

void QSettingDlg::retranslateUi()
{
    // Sets the fixed captions only; channel names are translated when fillCombos adds them. The
    // English texts are the lookup keys of the translations, so changing one here also needs a
    // change in the translation files.
    m_labVideoEncoder->setText(tr("Codec:"));
    m_labResolution->setText(tr("Reslution:"));
    m_labFrameRate->setText(tr("Frame Rate:"));
    m_labVideoBitRate->setText(tr("Bit Rate:"));
    m_labAudioEncoder->setText(tr("Codec:"));
    m_labChannel->setText(tr("Channel:"));
    m_labSampleRate->setText(tr("SampleRete:"));
    m_labAudioBitRate->setText(tr("Bit Rate:"));
    m_btnVideo->setBtnText(tr("Video"));
    m_btnAudio->setBtnText(tr("Audio"));
    m_btnDefault->setBtnText(tr("Default"));
}

QString QSettingDlg::getChannelName(QString value)
{
    // Both "Auto" and "0" show as automatic. A count with no name of its own, such as "4", is
    // shown unchanged. Only the display text is translated; the combo keeps the raw value as item
    // data.
    if (value == QLatin1String("Auto") || value == QLatin1String("0"))
        return tr("Auto");
    if (value == QLatin1String("1"))
        return tr("Mono");
    if (value == QLatin1String("2"))
        return tr("Stereo");
    if (value == QLatin1String("6"))
        return tr("5.1 Surround");
    return value;
}

void QSettingDlg::fillCombos(FormatAllInfo* info, QPlistRead* names)
{
    // A null profile leaves the combos, the category and the format id as they were.
    if (!info)
        return;
    m_formatInfo = info;
    m_bOnlyAudio = info->bOnlyAudio;
    // An audio-only profile hides the video tab button and switches to the audio fields. A later
    // profile with video brings the button back but does not change which fields are showing.
    m_btnVideo->setVisible(!m_bOnlyAudio);
    if (m_bOnlyAudio)
        ShowVideoSet(false);
    m_strCategory = qs(info->category);
    m_strFormatId = qs(info->formatId);

    fillEncoders(m_cmbVideoEncoder, info->VEncoderList, info->VEncoder, names);
    // The text is remembered right after filling, here and for the resolution, audio encoder and
    // channel, so that CmbItemChange can tell a new choice from picking the same entry again.
    m_lastVideoEncoder = m_cmbVideoEncoder->currentText();
    fillList(m_cmbResolution, info->VResolutionList, info->VResolution);
    m_lastResolution = m_cmbResolution->currentText();
    fillList(m_cmbFrameRate, info->VFrameRateList, info->VFrameRate);
    // The high bit rate is preselected; setVideoQuality moves the selection afterwards when the
    // small size preset is wanted.
    fillList(m_cmbVideoBitRate, info->VBitRateList, info->VBitRateHigh);
    fillEncoders(m_cmbAudioEncoder, info->AEncoderList, info->AEncoder, names);
    m_lastAudioEncoder = m_cmbAudioEncoder->currentText();

    // Filled by hand because text and data differ: the value "6" is shown as "5.1 Surround" but
    // stored as "6". The match with the profile is made on the raw value, so it does not depend on
    // the language.
    m_cmbChannel->clear();
    int pick = -1;
    for (const std::string& entry : info->AChannelList) {
        const QString value = qs(entry);
        m_cmbChannel->addItem(getChannelName(value));
        m_cmbChannel->setItemDataString(m_cmbChannel->count() - 1, value);
        if (pick < 0 && entry == info->AChannel)
            pick = m_cmbChannel->count() - 1;
    }
    if (pick >= 0)
        m_cmbChannel->setCurrentIndex(pick);
    m_lastChannel = m_cmbChannel->currentText();

    fillList(m_cmbSampleRate, info->ASampleRateList, info->ASampleRate);
    fillList(m_cmbAudioBitRate, info->ABitRateList, info->ABitRateHigh);
}

void QSettingDlg::setFormatInfoToCtrl(FormatAllInfo* info)
{
    if (!info)
        return;
    // Must agree with the reader passed below, because requery uses this flag to choose the
    // catalogue for the next lookup.
    m_bLosslessProfile = false;
    fillCombos(info, normalReader());
}

void QSettingDlg::setFormatInfoToCtrlLossLess(FormatAllInfo* info)
{
    if (!info)
        return;
    m_bLosslessProfile = true;
    fillCombos(info, losslessReader());
}

void QSettingDlg::SaveCurrValue(int& value) const
{
    // One four-bit slot per combo, in the order of combos(). With video encoder 1, resolution 2
    // and the rest 0, the result is 0x12000000.
    const int shifts[] = {28, 24, 20, 16, 12, 8, 4, 0};
    const QList<QCustomComboBox*> all = combos();
    // Unsigned, because the first slot reaches the top bit: an index of 8 shifted by 28 does not
    // fit in a signed int.
    quint32 packed = quint32(value);
    // An empty combo has no index: its -1 would set every higher bit.
    for (int i = 0; i < all.size(); ++i)
        packed |= quint32(qMax(0, all[i]->currentIndex())) << shifts[i];
    value = int(packed);
}

QVector<int> QSettingDlg::currentIndices() const
{
    // An empty combo is kept as -1 here, whereas the packed form turns it into 0.
    QVector<int> indices;
    for (const QCustomComboBox* combo : combos())
        indices.append(combo->currentIndex());
    return indices;
}

void QSettingDlg::recordPreset()
{
    // Cleared first because SaveCurrValue only adds bits. The index list taken after it is what
    // CmbItemChange compares with.
    m_presetIndices = 0;
    SaveCurrValue(m_presetIndices);
    m_presetIndexList = currentIndices();
}

void QSettingDlg::ResetValue()
{
    for (QCustomComboBox* combo : combos()) {
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
    }
}

void QSettingDlg::setVideoQuality(VideoQuality quality)
{
    // m_quality is the preset in force and decides the values in setAttributeSetting.
    // m_changeQuality is what gets reported to the outside, and CmbItemChange can move it away
    // from the preset.
    m_quality = quality;
    m_changeQuality = quality;
    // When a saved set was applied, nothing more is needed. Without one, Customized goes on below
    // and is treated like the high quality preset.
    if (quality == VideoQuality_Customized && SetDefaultValue(m_strFormatId))
        return;
    // In lossless mode the presets leave the combos alone; only the two quality fields have
    // changed by now.
    if (m_attributeSetting->bLossless)
        return;

    FormatAllInfo* info = normalReader()->GetFormatInfoForPlist(
        utf8(m_strCategory), utf8(m_strFormatId), utf8(dataOf(m_cmbVideoEncoder)), utf8(m_cmbResolution->currentText()),
        utf8(dataOf(m_cmbAudioEncoder)), utf8(dataOf(m_cmbChannel)));
    if (!info)
        return;
    setFormatInfoToCtrl(info);
    // An automatic profile takes the first entry of each list. Otherwise the fill has already
    // selected the profile's values and only the video bit rate is chosen again: the low one for
    // small size, the high one for the other qualities.
    if (info->bAuto) {
        ResetValue();
    } else {
        const std::string& wanted = quality == VideoQuality_SmallSize ? info->VBitRateLow : info->VBitRateHigh;
        selectIn(m_cmbVideoBitRate, qs(wanted));
    }
    // Comes last, so that the recorded indices are the final selection. Recorded any earlier, an
    // untouched preset would look customized at the next pick.
    recordPreset();
}

bool QSettingDlg::SetDefaultValue(QString formatId)
{
    // Saved sets apply to the normal catalogue only. The false result makes setVideoQuality carry
    // on to its own lossless check.
    if (m_attributeSetting->bLossless)
        return false;
    QualitySet* saved = QVideoSettingXml::GetDefaultFormat(formatId);
    if (!saved)
        return false;
    // Works on its own copy, so the set stays fixed while the profile is looked up and the combos
    // are refilled.
    const QualitySet set = *saved;
    FormatAllInfo* info =
        normalReader()->GetFormatInfoForPlist(utf8(m_strCategory), utf8(formatId), utf8(set.VEncoder),
                                              utf8(set.VResolution), utf8(set.AEncoder), utf8(set.AChannel));
    // Filling comes before selecting, because a saved value can only be found in a list that holds
    // it. If the lookup gave null, the lists stay as they are and the set is applied to them; the
    // result is still true.
    setFormatInfoToCtrl(info);
    selectValues(set);
    return true;
}

void QSettingDlg::selectValues(const QualitySet& set)
{
    // m_bOnlyAudio describes the profile in the combos, not the set, so the video values of the
    // set are ignored for an audio-only profile.
    if (!m_bOnlyAudio) {
        selectIn(m_cmbVideoEncoder, set.VEncoder, true);
        selectIn(m_cmbResolution, set.VResolution);
        selectIn(m_cmbFrameRate, set.VFrameRate);
        selectIn(m_cmbVideoBitRate, set.VBitRate);
    }
    // The set stores keys for the encoders and the channel, so these are matched by data as well
    // as by text.
    selectIn(m_cmbAudioEncoder, set.AEncoder, true);
    selectIn(m_cmbChannel, set.AChannel, true);
    selectIn(m_cmbSampleRate, set.ASampleRate);
    selectIn(m_cmbAudioBitRate, set.ABitRate);
}

void QSettingDlg::OnOkSet()
{
    // Writes the encode record first; the rest stores the same choices for the next time this
    // format is opened. Encoders and channel are saved as keys, the other values as shown.
    setAttributeSetting();
    QualitySet set;
    set.bOnlyAudio = m_bOnlyAudio;
    set.VEncoder = dataOf(m_cmbVideoEncoder);
    set.VResolution = m_cmbResolution->currentText();
    set.VFrameRate = m_cmbFrameRate->currentText();
    set.VBitRate = m_cmbVideoBitRate->currentText();
    set.AEncoder = dataOf(m_cmbAudioEncoder);
    set.AChannel = dataOf(m_cmbChannel);
    set.ASampleRate = m_cmbSampleRate->currentText();
    set.ABitRate = m_cmbAudioBitRate->currentText();
    QVideoSettingXml::SetDefaultFormat(m_strFormatId, &set);
    emit emitIsCustomized(true);
}

void QSettingDlg::setFormatMode(bool lossless)
{
    // Changes the shared mode only and does not refill the combos. m_bLosslessProfile is separate:
    // it tells which catalogue the present lists came from.
    m_attributeSetting->bLossless = lossless;
}

void QSettingDlg::setAttributeSetting()
{
    AttributeSetting* s = m_attributeSetting;

    // An unknown profile comes back null or with its id only: either way
    // its defaults are empty.
    const FormatAllInfo* found = normalReader()->GetFormatInfoForPlist(
        utf8(m_strCategory), utf8(m_strFormatId), utf8(dataOf(m_cmbVideoEncoder)), utf8(m_cmbResolution->currentText()),
        utf8(dataOf(m_cmbAudioEncoder)), utf8(dataOf(m_cmbChannel)));
    // Copied by value because the normal reader is queried again below, and a profile pointer
    // holds only until its reader's next query. The same rule is why m_formatInfo is dropped when
    // it came from that reader.
    const FormatAllInfo profile = found ? *found : FormatAllInfo();
    if (!m_bLosslessProfile)
        m_formatInfo = nullptr;

    // Both are cleared first because the Original case below sets only the format, and an
    // extension from an earlier run must not survive.
    s->fileFormat.clear();
    s->fileExtend.clear();
    if (!s->bLossless) {
        const std::string ext = normalReader()->getFormatInfoForKey(utf8(m_strCategory), utf8(m_strFormatId), "ext");
        s->fileExtend = qs(ext);
        s->fileFormat = qs(BQAVCodecAnalysis::formatOfFourCC(ext));
    } else {
        // In lossless mode the category and id are read from the stored settings, not from the
        // fields of this panel.
        QPlistRead* lossless = losslessReader();
        const std::string category =
            utf8(QVideoSettingXml::GetItemValue("FormatSet", "Format_cate_lossless", "General Video"));
        const std::string id = utf8(QVideoSettingXml::GetItemValue("FormatSet", "Format_ID_lossless", "3000"));
        if (lossless->getFormatInfoForKey(category, id, "title") == "Original") {
            s->fileFormat = QStringLiteral("Original");
        } else {
            const std::string ext = lossless->getFormatInfoForKey(category, id, "ext");
            s->fileExtend = qs(ext);
            s->fileFormat = qs(BQAVCodecAnalysis::formatOfFourCC(ext));
        }
    }
    const bool original = s->fileFormat == QLatin1String("Original");

    s->bOnlyAudio = m_bOnlyAudio;
    // Only the high quality preset gives 90; small size and customized both give 50.
    s->nQuality = m_quality == VideoQuality_HighQuality ? 90 : 50;

    // Resolves an automatic bit rate by preset: low for small size, high for high quality, the
    // profile's default for customized. A bit rate picked as a number does not come through here.
    auto byPreset = [this](const std::string& low, const std::string& high, const std::string& byDefault) {
        if (m_quality == VideoQuality_SmallSize)
            return qs(low);
        if (m_quality == VideoQuality_HighQuality)
            return qs(high);
        return qs(byDefault);
    };

    if (!m_bOnlyAudio) {
        // Two marks are kept apart: codec id 0 goes with the Original format, while 0xFFFFFFFF
        // means that no encoder is set.
        if (original) {
            s->VEncoder.clear();
            s->VCodecsId = 0;
        } else {
            QString encoder = dataOf(m_cmbVideoEncoder);
            // An automatic or empty choice takes the profile's encoder. If the profile is unknown,
            // that is empty too and the id becomes 0xFFFFFFFF.
            if (isAutomatic(encoder) || encoder.isEmpty())
                encoder = qs(profile.VEncoder);
            s->VEncoder = encoder;
            s->VCodecsId = encoder.isEmpty() ? 0xFFFFFFFFu : BQAVCodecAnalysis::codecIDOfFourcc(utf8(encoder));
        }

        const QString resolution = m_cmbResolution->currentText();
        // "1280*720" has its star at 4, so the left part gives 1280 and the part from 5 on gives
        // 720. A text without a star, such as "Original", gives 0 by 0.
        const int star = resolution.indexOf(QLatin1Char('*'));
        s->VWidth = star >= 0 ? unsignedOf(resolution.left(star)) : 0;
        s->VHeight = star >= 0 ? unsignedOf(resolution.mid(star + 1)) : 0;

        QString frameRate = m_cmbFrameRate->currentText();
        if (isAutomatic(frameRate))
            frameRate = qs(profile.VFrameRate);
        // Reads up to the first f: "23.976 fps" gives 23.976. Without an f the rate passed on is
        // 0.0. GetVideoFrameRate returns its answer in rate and scale.
        const int f = frameRate.indexOf(QLatin1Char('f'));
        const double fps = f >= 0 ? frameRate.left(f).trimmed().toDouble() : 0.0;
        unsigned rate = 0, scale = 1;
        BQAVCodecAnalysis::GetVideoFrameRate(fps, rate, scale);
        s->VFrameRate_fps = rate;
        s->VFrameRate_scale = scale;

        QString bitRate = m_cmbVideoBitRate->currentText();
        if (isAutomatic(bitRate))
            bitRate = byPreset(profile.VBitRateLow, profile.VBitRateHigh, profile.VBitRate);
        // "2000 kbps" gives 2000. If the value is still a word such as "Auto" after byPreset,
        // there is no k in it and the result is 0.
        s->VBitRate = numberBefore(bitRate, QLatin1Char('k'));
    } else {
        s->VEncoder.clear();
        s->VCodecsId = 0xFFFFFFFFu;
        s->VWidth = s->VHeight = 0;
        s->VFrameRate_fps = 0;
        s->VBitRate = 0;
    }

    if (original) {
        s->AEncoder.clear();
        s->ACodecsId = 0;
    } else {
        // Runs for audio-only profiles too. Unlike the video encoder, an empty key is not replaced
        // by the profile's and ends as 0xFFFFFFFF.
        QString encoder = dataOf(m_cmbAudioEncoder);
        if (isAutomatic(encoder))
            encoder = qs(profile.AEncoder);
        s->AEncoder = encoder;
        s->ACodecsId = encoder.isEmpty() ? 0xFFFFFFFFu : BQAVCodecAnalysis::codecIDOfFourcc(utf8(encoder));
    }

    // The key is already a channel count, so "6" gives 6. A value that is not a number after the
    // profile's default is taken gives 0.
    QString channel = dataOf(m_cmbChannel);
    if (isAutomatic(channel))
        channel = qs(profile.AChannel);
    s->AChannel = unsignedOf(channel);

    QString sampleRate = m_cmbSampleRate->currentText();
    if (isAutomatic(sampleRate))
        sampleRate = qs(profile.ASampleRate);
    // The marker is a capital H and the search is case-sensitive, so "44100 HZ" gives 44100.
    s->ASampleRate = numberBefore(sampleRate, QLatin1Char('H'));

    QString audioBitRate = m_cmbAudioBitRate->currentText();
    if (isAutomatic(audioBitRate))
        audioBitRate = byPreset(profile.ABitRateLow, profile.ABitRateHigh, profile.ABitRate);
    s->ABitRate = numberBefore(audioBitRate, QLatin1Char('k'));
}

void QSettingDlg::getDefaultChagen()
{
    // Takes a snapshot in the form selectValues expects, with keys for the encoders and the
    // channel. It must run before fillCombos, which clears the combos it reads from.
    m_currentSet.bOnlyAudio = m_bOnlyAudio;
    m_currentSet.VEncoder = dataOf(m_cmbVideoEncoder);
    m_currentSet.VResolution = m_cmbResolution->currentText();
    m_currentSet.VFrameRate = m_cmbFrameRate->currentText();
    m_currentSet.VBitRate = m_cmbVideoBitRate->currentText();
    m_currentSet.AEncoder = dataOf(m_cmbAudioEncoder);
    m_currentSet.AChannel = dataOf(m_cmbChannel);
    m_currentSet.ASampleRate = m_cmbSampleRate->currentText();
    m_currentSet.ABitRate = m_cmbAudioBitRate->currentText();
}

void QSettingDlg::setCheckValue()
{
    selectValues(m_currentSet);
}

void QSettingDlg::requery(const QString& videoEncoder, const QString& resolution, const QString& audioEncoder,
                          const QString& channel)
{
    // The combos are rebuilt from the catalogue they came from: the
    // high-speed profiles are unknown to the encoding one.
    QPlistRead* reader = m_bLosslessProfile ? losslessReader() : normalReader();
    FormatAllInfo* info = reader->GetFormatInfoForPlist(utf8(m_strCategory), utf8(m_strFormatId), utf8(videoEncoder),
                                                        utf8(resolution), utf8(audioEncoder), utf8(channel));
    // With no answer the combos and the user's picks stay untouched.
    if (!info)
        return;
    // A video encoder can narrow the audio encoders; one it does not allow
    // gives way to the profile's choice, with its channels.
    const std::string audio = utf8(audioEncoder);
    // An empty or "Auto" encoder needs no place in the list, so it skips this check.
    if (!audio.empty() && audio != "Auto" &&
        std::find(info->AEncoderList.begin(), info->AEncoderList.end(), audio) == info->AEncoderList.end()) {
        info = reader->GetFormatInfoForPlist(utf8(m_strCategory), utf8(m_strFormatId), utf8(videoEncoder),
                                             utf8(resolution), std::string(), std::string());
        if (!info)
            return;
    }
    // The order matters: save the picks, rebuild the lists, put the picks back. A pick that the
    // new lists do not offer is not found, and that combo keeps the value the new profile
    // selected.
    getDefaultChagen();
    fillCombos(info, reader);
    setCheckValue();
}

void QSettingDlg::CmbItemChange(int)
{
    if (m_quality != VideoQuality_Customized) {
        int packed = 0;
        SaveCurrValue(packed);
        // m_quality stays unchanged, so returning every combo to its recorded index reports the
        // preset again instead of Customized. The comparison comes before requery, which may
        // rebuild the lists and shift the indices.
        m_changeQuality = currentIndices() == m_presetIndexList ? m_quality : VideoQuality_Customized;
        emit emitChangeText(m_changeQuality);
    }

    // The re-query names every current choice: with the changed one alone,
    // every other list came back for the profile's defaults and a pick such
    // as 5.1 Surround on AC-3 fell back to Stereo.
    QObject* from = sender();
    // Only the two encoders, the resolution and the channel lead to a new query; the frame rate,
    // sample rate and bit rates do not. When the slot is called directly rather than by a signal,
    // sender() is null and nothing is queried.
    bool changed = false;
    if (from == m_cmbVideoEncoder)
        changed = m_cmbVideoEncoder->currentText() != m_lastVideoEncoder;
    else if (from == m_cmbResolution)
        changed = m_cmbResolution->currentText() != m_lastResolution;
    else if (from == m_cmbAudioEncoder)
        changed = m_cmbAudioEncoder->currentText() != m_lastAudioEncoder;
    else if (from == m_cmbChannel)
        changed = m_cmbChannel->currentText() != m_lastChannel;
    if (changed)
        requery(dataOf(m_cmbVideoEncoder), m_cmbResolution->currentText(), dataOf(m_cmbAudioEncoder),
                dataOf(m_cmbChannel));
}

void QSettingDlg::ShowVideoSet(bool video)
{
    // Tab state and field visibility change together, so the checked tab matches the fields on
    // show.
    m_btnVideo->setCheckState(video);
    m_btnAudio->setCheckState(!video);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_labVideoEncoder, m_cmbVideoEncoder, m_labResolution, m_cmbResolution,
                                         m_labFrameRate, m_cmbFrameRate, m_labVideoBitRate, m_cmbVideoBitRate})
        w->setVisible(video);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_labAudioEncoder, m_cmbAudioEncoder, m_labChannel, m_cmbChannel,
                                         m_labSampleRate, m_cmbSampleRate, m_labAudioBitRate, m_cmbAudioBitRate})
        w->setVisible(!video);
}

void QSettingDlg::OnClickVideo()
{
    ShowVideoSet(true);
}

void QSettingDlg::OnClickAudio()
{
    ShowVideoSet(false);
}

void QSettingDlg::OnClickDefault()
{
    // Same as choosing the high quality preset: in lossless mode the combos are not changed.
    setVideoQuality(VideoQuality_HighQuality);
}

void QSettingDlg::setBgImage(QString path)
{
    // A failed load leaves a null image, and paintEvent then draws nothing.
    m_bgImage.load(path);
    update();
}

void QSettingDlg::setAudioDlgCtrl(bool audioOnly)
{
    // Switches the mode without refilling the lists. setAttributeSetting then writes empty video
    // values, and the next fillCombos replaces the flag with the profile's own.
    m_bOnlyAudio = audioOnly;
    m_btnVideo->setVisible(!audioOnly);
    if (audioOnly)
        ShowVideoSet(false);
}

void QSettingDlg::SetCustomValue(QualitySet* set)
{
    // Selects within the present lists only; a value that they lack is ignored. Null is accepted
    // and does nothing.
    if (set)
        selectValues(*set);
}

void QSettingDlg::PrintValueText()
{
    // Prints the shared record, not the combos, so picks show up here only after
    // setAttributeSetting has run.
    const AttributeSetting* s = m_attributeSetting;
    auto flag = [](bool b) { return b ? "true" : "false"; };
    qDebug("-***************************************-");
    qDebug("bOnlyAudio-----:%s", flag(s->bOnlyAudio));
    qDebug("bLossless-----:%s", flag(s->bLossless));
    qDebug("nQuality-----:%u", s->nQuality);
    qDebug("fileFormat----\"%s\"", qUtf8Printable(s->fileFormat));
    qDebug("fileExtend---:\"%s\"", qUtf8Printable(s->fileExtend));
    qDebug("VEncoder---:\"%s\"", qUtf8Printable(s->VEncoder));
    qDebug("VCodecsId---:%u", s->VCodecsId);
    qDebug("VWidth---:%u", s->VWidth);
    qDebug("VHeight---:%u", s->VHeight);
    qDebug("VFrameRate_fps---:%u", s->VFrameRate_fps);
    qDebug("VFrameRate_scale---:%u", s->VFrameRate_scale);
    qDebug("VBitRate---:%u", s->VBitRate);
    qDebug("AEncoder---:\"%s\"", qUtf8Printable(s->AEncoder));
    qDebug("ACodecsId---:%u", s->ACodecsId);
    qDebug("AChannel---:%u", s->AChannel);
    qDebug("ASampleRate---:%u", s->ASampleRate);
    qDebug("ABitRate---:%u", s->ABitRate);
}

void QSettingDlg::paintEvent(QPaintEvent*)
{
    if (m_bgImage.isNull())
        return;
    QPainter painter(this);
    // Nine parts: corners one to one, edges and centre stretched.
    const int iw = m_bgImage.width() / 2, ih = m_bgImage.height() / 2;
    // The cut lines for target and source. At 556 by 130 the target is cut at 0, 10, 546, 556
    // across and 0, 42, 120, 130 down, so the centre is 536 by 78. The image size is halved above
    // to bring it to the units of the margins.
    const int w = width(), h = height();
    const int xs[] = {0, kEdgeLeft, w - kEdgeRight, w};
    const int ys[] = {0, kEdgeTop, h - kEdgeBottom, h};
    const int sx[] = {0, kEdgeLeft, iw - kEdgeRight, iw};
    const int sy[] = {0, kEdgeTop, ih - kEdgeBottom, ih};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect target(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            const QRect source(sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            // Skips pieces with no area. A width of 15 would put the right cut at 5, left of the
            // one at 10, and give the middle column a width of -5.
            if (target.width() > 0 && target.height() > 0 && source.width() > 0 && source.height() > 0)
                QImagaeRatioDraw::drawImage(painter, target, source, m_bgImage);
        }
    }
}
