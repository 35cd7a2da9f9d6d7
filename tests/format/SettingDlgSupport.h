// Shared by the advanced settings panel's tests: profile look-ups, choosing
// combo items as a user does, and reading record fields by name.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "common/AttributeSetting.h"
#include "common/QIAnyUtil.h"
#include "common/QPlistRead.h"
#include "format/QSettingDlg.h"
#include "toolkit_a/QCustomComboBox.h"
#include "toolkit_a/QTextImageButton.h"

#include <QLabel>

namespace sd {

// Looks the reader up by path through getPlistRead. The high-speed catalogue goes through
// getPlistLosslessRead instead, so a test picks the catalogue by picking the function.
inline QPlistRead* normal()
{
    return QPlistRead::getPlistRead((QIAnyUtil::getResourcePath() + "/profile/profiles_mac.plist").toStdString());
}

inline QPlistRead* lossless()
{
    return QPlistRead::getPlistLosslessRead(
        (QIAnyUtil::getResourcePath() + "/profile/profiles_mac_Lossless.plist").toStdString());
}

// A copy of a profile with the default choices (the reader's own record is
// rebuilt by its next query).
inline FormatAllInfo profile(QPlistRead* reader, const QString& category, const QString& id)
{
    // The four empty strings leave the encoder and similar choices open, which gives the defaults.
    // A null result for an unknown profile becomes a default-constructed record, so a mistyped id
    // shows up as wrong values and not as a crash.
    FormatAllInfo* info = reader->GetFormatInfoForPlist(category.toStdString(), id.toStdString(), "", "", "", "");
    return info ? *info : FormatAllInfo();
}

// Fills the panel from a fresh profile copy. The highSpeed flag switches both the catalogue and
// the panel's entry point, so the two cannot be mixed. The panel receives a pointer to a local
// record, which is valid for the length of the call.
inline void show(QSettingDlg& dlg, const QString& category, const QString& id, bool highSpeed = false)
{
    FormatAllInfo info = profile(highSpeed ? lossless() : normal(), category, id);
    if (highSpeed)
        dlg.setFormatInfoToCtrlLossLess(&info);
    else
        dlg.setFormatInfoToCtrl(&info);
}

// Lists the items in combo order, so a position in the list is also the combo's index.
inline QStringList texts(const QCustomComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Gives the first exact, case-sensitive match, or -1 when the combo has no such text.
inline int indexOf(const QCustomComboBox* combo, const QString& text)
{
    return texts(combo).indexOf(text);
}

// Chooses the item as the popup does: the index changes, then activated.
inline bool choose(QCustomComboBox* combo, const QString& text)
{
    const int index = indexOf(combo, text);
    // A missing text leaves the combo untouched and emits nothing; the caller must test the
    // result, or a later check would run on the old choice.
    if (index < 0)
        return false;
    // The index is set before the signal, so a slot that reads the current item sees the new one.
    // The signal goes out even if the item was already current, as when a user picks the same
    // entry again.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

// Does the same by position, for items whose text is repeated or not known beforehand. Indexes
// below 0 or from count() upwards are refused without a change.
inline bool chooseIndex(QCustomComboBox* combo, int index)
{
    if (index < 0 || index >= combo->count())
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

// Keys the panel's combos by plain names, so that data-driven tests can name a combo in a table
// row.
inline QMap<QString, QCustomComboBox*> combosByName(QSettingDlg& dlg)
{
    return {{"VideoEncoder", dlg.m_cmbVideoEncoder}, {"Resolution", dlg.m_cmbResolution},
            {"FrameRate", dlg.m_cmbFrameRate},       {"VideoBitRate", dlg.m_cmbVideoBitRate},
            {"AudioEncoder", dlg.m_cmbAudioEncoder}, {"Channel", dlg.m_cmbChannel},
            {"SampleRate", dlg.m_cmbSampleRate},     {"AudioBitRate", dlg.m_cmbAudioBitRate}};
}

// Turns a record field into text, so one string column in a test table can hold the expected value
// of a number, a flag or a name. Flags read "true" or "false".
inline QString field(const AttributeSetting& s, const QString& name)
{
    const QMap<QString, QString> all = {
        {"bOnlyAudio", s.bOnlyAudio ? "true" : "false"},
        {"bLossless", s.bLossless ? "true" : "false"},
        {"nQuality", QString::number(s.nQuality)},
        {"fileFormat", s.fileFormat},
        {"fileExtend", s.fileExtend},
        {"VEncoder", s.VEncoder},
        {"VCodecsId", QString::number(s.VCodecsId)},
        {"VWidth", QString::number(s.VWidth)},
        {"VHeight", QString::number(s.VHeight)},
        {"VFrameRate_fps", QString::number(s.VFrameRate_fps)},
        {"VFrameRate_scale", QString::number(s.VFrameRate_scale)},
        {"VBitRate", QString::number(s.VBitRate)},
        {"AEncoder", s.AEncoder},
        {"ACodecsId", QString::number(s.ACodecsId)},
        {"AChannel", QString::number(s.AChannel)},
        {"ASampleRate", QString::number(s.ASampleRate)},
        {"ABitRate", QString::number(s.ABitRate)},
    };
    // A mistyped name gives a text no field is expected to hold, so the comparison fails visibly
    // and does not match an empty string.
    return all.value(name, "<no such field>");
}

// A record whose every field is set, so that a field the build misses shows.
inline void dirty(AttributeSetting& s)
{
    // The flag is flipped, not set, so it differs from its former value whichever that was.
    s.bOnlyAudio = !s.bOnlyAudio;
    s.nQuality = 7;
    s.fileFormat = s.fileExtend = s.VEncoder = s.AEncoder = "stale";
    s.VCodecsId = s.VWidth = s.VHeight = s.VFrameRate_fps = s.VBitRate = 77;
    s.VFrameRate_scale = 1001;
    s.ACodecsId = s.AChannel = s.ASampleRate = s.ABitRate = 77;
}

} // namespace sd
