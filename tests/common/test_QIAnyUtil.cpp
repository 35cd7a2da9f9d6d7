/*
 * Checks the two byte-count formatters, the lookup of per-user and resource folders, and the
 * process-wide attribute record. Qt Test runs the private slots in the order they are declared,
 * and each slot ending in _data supplies the rows for the slot of the same name. The folder slots
 * work on the real locations QStandardPaths reports and on the process's working directory, so
 * state on disk and in the process carries over from one slot to the next. Slots that need a clean
 * start remove what is in their way first.
 */
#include "common/AttributeSetting.h"
#include "common/QIAnyUtil.h"
#include "common/QUiAnyUtiliy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestQIAnyUtil : public QObject
{
    Q_OBJECT

private slots:
    void size2String_data();
    void size2String();
    void converSize_data();
    void converSize();
    void folders();
    void tempFolderFallsBackWhenBlocked();
    void resourceFolderBesideExecutable();
    void installedAndBuildLayouts_data();
    void installedAndBuildLayouts();
    void processAttributeSetting();
};

void TestQIAnyUtil::size2String_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    // The unit changes only above a boundary: exactly 1024 stays in bytes, while 1025 / 1024 =
    // 1.0009 prints as 1.00 KB. The same holds at 1 MiB and 1 GiB. GB is the last unit here, so 4
    // TiB prints as 4096.00 GB.
    QTest::newRow("zero") << quint64(0) << "0 B";
    QTest::newRow("1024") << quint64(1024) << "1024 B";
    QTest::newRow("1025") << quint64(1025) << "1.00 KB";
    QTest::newRow("1 MiB") << quint64(1048576) << "1024.00 KB";
    QTest::newRow("1 MiB + 1") << quint64(1048577) << "1.00 MB";
    QTest::newRow("1 GiB") << quint64(1073741824) << "1024.00 MB";
    QTest::newRow("1 GiB + 1") << quint64(1073741825) << "1.00 GB";
    QTest::newRow("1.5 GiB") << quint64(1610612736) << "1.50 GB";
    QTest::newRow("4 TiB") << (quint64(4) << 40) << "4096.00 GB";
}

void TestQIAnyUtil::size2String()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(QIAnyUtil::size2String(bytes), text);
}

void TestQIAnyUtil::converSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    // Unlike size2String, this formatter changes unit on the boundary itself, so 1024 is already
    // 1.00 KB. One byte below a boundary still uses the smaller unit and rounds up: 1048575 / 1024
    // = 1023.999 prints as 1024.00 KB.
    QTest::newRow("zero") << quint64(0) << "0 B";
    QTest::newRow("1023") << quint64(1023) << "1023 B";
    QTest::newRow("1024") << quint64(1024) << "1.00 KB";
    QTest::newRow("1 MiB - 1") << quint64(1048575) << "1024.00 KB";
    QTest::newRow("1 MiB") << quint64(1048576) << "1.00 MB";
    QTest::newRow("1 GiB") << quint64(1073741824) << "1.00 GB";
    QTest::newRow("1 TiB - 1") << (quint64(1) << 40) - 1 << "1024.00 GB";
    QTest::newRow("1 TiB") << (quint64(1) << 40) << "1.00 T";
    // 5 * 2^39 is 2.5 * 2^40, which reaches the extra T unit that size2String does not use.
    QTest::newRow("2.5 TiB") << (quint64(5) << 39) << "2.50 T";
}

void TestQIAnyUtil::converSize()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(QUiAnyUtiliy::converSize(bytes), text);
    QCOMPARE(QUiAnyUtiliy::getDpiScale(), 1.0f);
}

void TestQIAnyUtil::folders()
{
    const QString product = "Veltrano Video Converter";
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Removing the folder first makes the isDir check below prove that getDocumentPath creates it,
    // not merely that it names it.
    QDir(documents + "/" + product).removeRecursively();
    const QString docFolder = QIAnyUtil::getDocumentPath();
    QCOMPARE(docFolder, documents + "/" + product);
    QVERIFY(QFileInfo(docFolder).isDir());
    // The second call finds the folder already there and must give the same path.
    QCOMPARE(QIAnyUtil::getDocumentPath(), docFolder);

    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Cuts the last path component, so /x/share/app becomes /x/share. The product folder is
    // expected beside the application's own folder, not inside it.
    data = data.left(data.lastIndexOf('/'));
    const QString dataFolder = QIAnyUtil::getAppDataPath();
    QCOMPARE(dataFolder, data + "/" + product);
    QVERIFY(QFileInfo(dataFolder).isDir());
    QVERIFY(!dataFolder.endsWith('/'));

    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    QCOMPARE(QIAnyUtil::getTempSavePath(), temp + "/" + product);
    QVERIFY(QIAnyUtil::dndTmpPath().isEmpty());
}

void TestQIAnyUtil::tempFolderFallsBackWhenBlocked()
{
    // A plain file where the product folder belongs: it cannot be created,
    // so the temporary location itself is used.
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString product = temp + "/Veltrano Video Converter";
    // A folder left by an earlier call would make opening a plain file of the same name fail.
    QDir(product).removeRecursively();
    QFile blocker(product);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(QIAnyUtil::getTempSavePath(), temp);
    QVERIFY(QFile::remove(product));
    // With the blocker gone the product folder is used again in the same process, so the fallback
    // must not be remembered.
    QCOMPARE(QIAnyUtil::getTempSavePath(), product);
}

void TestQIAnyUtil::resourceFolderBesideExecutable()
{
    QString exeDir = QCoreApplication::applicationDirPath();
    // The + 1 keeps the slash: /a/bin gives /a/, to which the folder name is appended directly.
    const QString above = exeDir.left(exeDir.lastIndexOf('/') + 1);
    QCOMPARE(QIAnyUtil::getApplicationDirPath(), above);
    QCOMPARE(QIAnyUtil::getResourcePath(), above + "Resources");
    QCOMPARE(QUiAnyUtiliy::getResourcePath(), above + "Resources");

    // The caches keep the first answer whatever the working folder does later.
    QTemporaryDir elsewhere;
    // The working directory stays changed for the slots that run later, which build their paths
    // from an absolute temporary root.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    QCOMPARE(QIAnyUtil::getResourcePath(), above + "Resources");
}

void TestQIAnyUtil::installedAndBuildLayouts_data()
{
    // Folders made below a temporary root; the executable sits in bin/.
    QTest::addColumn<QStringList>("folders");
    // Both expected values are relative to the root; an empty appDir means the root itself.
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QString>("resources");
    QTest::newRow("build tree") << QStringList{"bin", "Resources"} << ""
                                << "Resources";
    QTest::newRow("installed prefix") << QStringList{"bin", "share/veltrano-video-converter"}
                                      << "share/veltrano-video-converter/"
                                      << "share/veltrano-video-converter";
    // A build folder that also holds an installed share/ stays a build tree.
    QTest::newRow("both") << QStringList{"bin", "Resources", "share/veltrano-video-converter"} << ""
                          << "Resources";
    // With neither folder present the build layout is the default, so the answer may name a
    // Resources folder that does not exist.
    QTest::newRow("neither") << QStringList{"bin"} << ""
                             << "Resources";
    // A share folder alone does not count as installed; the product's own subfolder must be in it.
    QTest::newRow("another program's share") << QStringList{"bin", "share/other"} << ""
                                             << "Resources";
}

void TestQIAnyUtil::installedAndBuildLayouts()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, appDir);
    QFETCH(QString, resources);
    QTemporaryDir root;
    for (const QString& folder : folders)
        QVERIFY(QDir().mkpath(root.filePath(folder)));
    const QString above = root.path() + "/";
    // The application folder ends in a slash, the resource path does not. Callers that append
    // names depend on this difference.
    QCOMPARE(QIAnyUtil::applicationDirFor(root.filePath("bin")), above + appDir);
    QCOMPARE(QIAnyUtil::resourcePathFor(root.filePath("bin")), above + resources);
}

void TestQIAnyUtil::processAttributeSetting()
{
    AttributeSetting* setting = getAttributeSetting();
    QVERIFY(setting);
    // Compares pointers: both calls must hand out the same object, so a change made through one is
    // seen through the other.
    QCOMPARE(setting, getAttributeSetting());
    // The scale starts at 1 while the other numbers checked here start at 0. The u suffix matches
    // the unsigned fields, because QCOMPARE wants equal types.
    QCOMPARE(setting->VFrameRate_scale, 1u);
    QCOMPARE(setting->VWidth, 0u);
    QCOMPARE(setting->ABitRate, 0u);
    QVERIFY(!setting->bLossless);
    QVERIFY(setting->fileFormat.isEmpty());
}

// Creates a QCoreApplication, which applicationDirPath needs. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestQIAnyUtil)
#include "test_QIAnyUtil.moc"
