// Shared by the conversion-control tests: a page with rows for fixtures,
// the output folder, the history file read back and message boxes answered.
#pragma once

#include <QApplication>
#include <QDomDocument>
#include <QTimer>

#include "tests/convertlist/MainDlgSupport.h"
#include "common/QConverterOperate.h"
#include "common/QVideoSettingXml.h"
#include "core/BqVideoConvertManager.h"
#include "toolkit_b/frame/QBQMessageBox.h"

namespace run {

// The H.264/AAC MP4 output the driver tests use: fast enough for 2 s clips.
inline void useMp4Format()
{
    AttributeSetting* s = getAttributeSetting();
    *s = AttributeSetting();
    s->fileFormat = QStringLiteral("mp4");
    s->fileExtend = QStringLiteral("mp4");
    s->VEncoder = QStringLiteral("H264");
    s->VCodecsId = 28;
    s->AEncoder = QStringLiteral("AAC");
    s->ACodecsId = 0x15002;
    s->nQuality = 50;
}

inline BqVideoConvertItem* addDiscTitle(const QString& disc, int program)
{
    QString source = disc;
    return rows::list()->CreateConvertItemInfo(&source, program, true);
}

// The history records, each as (path, time, size).
struct Record
{
    QString path, time, size;
};

inline QList<Record> records()
{
    QList<Record> list;
    QList<convertedInfo*> infos;
    QVideoSettingXml::analysisConvertedInfo(&infos);
    for (convertedInfo* info : infos) {
        list << Record{info->strConvertedPath, info->strTime, info->strSize};
        delete info;
    }
    return list;
}

inline void clearRecords()
{
    QFile::remove(QVideoSettingXml::convertedFilePath());
}

// The next message boxes are read and closed; their texts land in *texts.
inline void answerMessages(QStringList* texts, int ms = 100)
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [texts] {
        if (auto* box = qobject_cast<QBQMessageBox*>(QApplication::activeModalWidget())) {
            *texts << box->getMessage();
            box->done(QBQMessageBox::kResultOk);
        }
    });
    timer->setObjectName("answerMessages");
    timer->start(ms);
}

inline void stopAnswering()
{
    for (QTimer* t : qApp->findChildren<QTimer*>("answerMessages"))
        delete t;
}

// Files below a folder, recursively.
inline QStringList filesBelow(const QString& folder)
{
    QStringList result;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            result += filesBelow(info.filePath());
        else
            result << info.filePath();
    }
    result.sort();
    return result;
}

inline double seconds(const QString& path)
{
    return TestMedia::ffprobeText(path, {"-show_entries", "format=duration", "-of", "csv=p=0"}).toDouble();
}

} // namespace run
