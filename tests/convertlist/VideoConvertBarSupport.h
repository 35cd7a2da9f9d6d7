// Shared by the list row's tests: media made for them, the process-wide
// list they bind rows to, and the output format chosen as the format
// dialog chooses it.
#pragma once

#include <QDir>
#include <QString>
#include <QtTest>

#include "tests/TestMedia.h"
#include "common/AttributeSetting.h"
#include "common/QIAnyUtil.h"
#include "common/QPlistRead.h"
#include "common/QVideoSettingXml.h"
#include "core/BqVideoConvertItem.h"
#include "core/BqVideoConvertManager.h"
#include "format/QSettingDlg.h"

namespace rows {

inline BqVideoConvertManager* list()
{
    return BqVideoConvertManager::getConvertManagerObject();
}

// A probed item appended to the process-wide list; null when probing fails.
inline BqVideoConvertItem* add(const QString& path)
{
    QString source = path;
    return list()->CreateConvertItemInfo(&source, 0, false);
}

// A short clip with picture and sound (or without sound when silent).
inline bool makeClip(const QString& path, bool silent = false)
{
    QStringList args{"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1"};
    if (!silent)
        args << QStringList{"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1", "-c:a", "aac"};
    else
        args << "-an";
    args << QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path};
    return TestMedia::ffmpeg(args);
}

// The output format as the format dialog leaves it in the process-wide record.
inline bool chooseFormat(const QString& category, const QString& id, bool highSpeed)
{
    const QString folder = QIAnyUtil::getResourcePath() + "/profile/";
    QPlistRead* reader = highSpeed
        ? QPlistRead::getPlistLosslessRead((folder + "profiles_mac_Lossless.plist").toStdString())
        : QPlistRead::getPlistRead((folder + "profiles_mac.plist").toStdString());
    FormatAllInfo* found = reader->GetFormatInfoForPlist(category.toStdString(), id.toStdString(), "", "", "", "");
    if (!found)
        return false;
    FormatAllInfo info = *found;
    // The panel takes the high-speed choice from the stored setting.
    if (highSpeed) {
        QVideoSettingXml::GetItemValue("FormatSet", "Format_cate_lossless", "General Video");
        QVideoSettingXml::GetItemValue("FormatSet", "Format_ID_lossless", "3000");
        QVideoSettingXml::SetItemValue("FormatSet", "Format_cate_lossless", category);
        QVideoSettingXml::SetItemValue("FormatSet", "Format_ID_lossless", id);
    }
    QSettingDlg::setFormatMode(highSpeed);
    QSettingDlg dlg;
    if (highSpeed)
        dlg.setFormatInfoToCtrlLossLess(&info);
    else
        dlg.setFormatInfoToCtrl(&info);
    dlg.setVideoQuality(VideoQuality_HighQuality);
    dlg.setAttributeSetting();
    return getAttributeSetting()->bLossless == highSpeed;
}

inline bool encodingMode()
{
    return chooseFormat("Devices", "1136", false);
}
inline bool highSpeedMode()
{
    return chooseFormat("General Video", "3001", true);
}

} // namespace rows
