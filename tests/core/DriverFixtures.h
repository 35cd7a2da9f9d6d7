#pragma once

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include "common/AttributeSetting.h"
#include "common/QConverterOperate.h"
#include "core/BqVideoConvertItem.h"
#include "tests/TestMedia.h"

// What the driver tests share: fixture paths, probed items and an H.264/AAC
// MP4 output format at the source's size.
namespace DriverFixtures {

using TestMedia::fixture;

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

// A probed item of a fixture (or of any path); null when it does not open.
inline BqVideoConvertItem* probedItem(const QString& path)
{
    auto* item = new BqVideoConvertItem;
    QString source = path;
    if (!item->setVideoPath(&source, 0, false)) {
        delete item;
        return nullptr;
    }
    return item;
}

// An item that was never probed, for sources that cannot be opened.
inline BqVideoConvertItem* unprobedItem(const QString& path)
{
    auto* item = new BqVideoConvertItem;
    item->m_strFilePath = path;
    item->m_strFileName = QFileInfo(path).fileName();
    item->m_strExtension = QFileInfo(path).suffix();
    return item;
}

// Media files below a folder, recursively.
inline QStringList mediaFiles(const QString& folder)
{
    QStringList result;
    QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (info.isDir())
            result += mediaFiles(info.filePath());
        else
            result << info.filePath();
    }
    return result;
}

// What every driver test does around its test functions. The test class
// calls these from its own initTestCase, init and cleanup slots.
class DriverTest : public QObject
{
protected:
    // A temporary folder for the whole run.
    void setUpTestCase()
    {
        QVERIFY(m_dir.isValid());
        qRegisterMetaType<BqVideoConvertItem*>("BqVideoConvertItem*");
    }

    // A fresh output folder as the converter folder, no output name handed
    // out yet, H.264/AAC MP4 out.
    void setUpTest()
    {
        static int round = 0;
        m_out = m_dir.path() + QStringLiteral("/out%1/").arg(++round);
        QVERIFY(QDir().mkpath(m_out));
        QConverterOperate::setConverterPath(m_out);
        BqVideoConvertItem::clearOutputFileList();
        useMp4Format();
    }

    // The items kept by item() and keep() are deleted.
    void tearDownTest()
    {
        qDeleteAll(m_items);
        m_items.clear();
    }

    // A probed item of a fixture, deleted after the test; null when it does not open.
    BqVideoConvertItem* item(const char* name) { return keep(probedItem(fixture(QLatin1String(name)))); }

    BqVideoConvertItem* keep(BqVideoConvertItem* item)
    {
        if (item)
            m_items.append(item);
        return item;
    }

    QTemporaryDir m_dir;
    QString m_out;
    QList<BqVideoConvertItem*> m_items;
};

} // namespace DriverFixtures
