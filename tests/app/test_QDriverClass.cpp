/*
 * Feeds QDriverClass hand-made volume lists through setVolumeSource and compares what its listing,
 * its disc filter and its path lookups return; where the real system is read, QStorageInfo is the
 * reference. The replaced source is static state that outlives the test setting it, so cleanup()
 * clears it after each test function, and the tests on real volumes depend on that.
 */
#include "app/QDriverClass.h"
#include "app/QHelperClass.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Leaves flag at the type's own default, so a true flag in a result can only come from the code
// under test.
DriverInfo volume(const QString& type, const QString& name, const QString& root)
{
    DriverInfo info;
    info.fileSystemType = type;
    info.displayName = name;
    info.rootPath = root;
    return info;
}

} // namespace

class TestQDriverClass : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this even after a failed test, so a fake list cannot leak into
    // defaultSourceIsTheMountedVolumes().
    void cleanup() { QDriverClass::setVolumeSource(nullptr); }

    void newRecord()
    {
        // Without braces, flag is false only if the type initialises it itself; DriverInfo{} could
        // zero it anyway and prove nothing.
        const DriverInfo info;
        QVERIFY(info.fileSystemType.isEmpty() && info.displayName.isEmpty() && info.rootPath.isEmpty());
        QVERIFY(!info.flag);
    }

    void isDVD_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("optical");
        QTest::newRow("UDF") << "UDF" << true;
        QTest::newRow("udf") << "udf" << true;
        QTest::newRow("Cdfs") << "Cdfs" << true;
        QTest::newRow("iso9660") << "iso9660" << true;
        QTest::newRow("ISO9660") << "ISO9660" << true;
        QTest::newRow("ext4") << "ext4" << false;
        // Begins with a known type, so this row fails if the match is by prefix instead of the
        // whole name.
        QTest::newRow("longer name") << "udf2" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("null") << QString() << false;
    }
    void isDVD()
    {
        QFETCH(QString, type);
        QFETCH(bool, optical);
        QCOMPARE(QDriverClass::isDVD(volume(type, "Disc", "/media/disc")), optical);
    }

    void opticalVolumesKeepTheirOrder()
    {
        // Optical and other types alternate, with a null and an empty type among them. Of indexes
        // 0 to 5, the filter must keep 1, 3 and 5, in that order.
        const QList<DriverInfo> volumes = {volume("ext4", "System", "/"),    volume("udf", "MOVIE", "/media/a"),
                                           volume(QString(), "Odd", "/odd"), volume("iso9660", "TESTDVD", "/media/b"),
                                           volume("", "Empty", "/empty"),    volume("CDFS", "OLD", "/media/c")};
        QDriverClass::setVolumeSource([volumes] { return volumes; });

        const QList<DriverInfo> all = QDriverClass::getDriverInfos();
        QCOMPARE(all.size(), volumes.size());
        QCOMPARE(QDriverClass::getDriverInfosA().size(), volumes.size());

        const QList<DriverInfo> discs = QDriverClass::getDVDDriverInfos();
        QStringList roots;
        for (const DriverInfo& d : discs) {
            roots << d.rootPath;
            QVERIFY(!d.flag);
        }
        QCOMPARE(roots, QStringList({"/media/a", "/media/b", "/media/c"}));
        // Index 1 exists here: the comparison of roots above has already ended the test if fewer
        // than three discs came back.
        QCOMPARE(discs[1].displayName, QStringLiteral("TESTDVD"));
        QCOMPARE(discs[1].fileSystemType, QStringLiteral("iso9660"));
    }

    void noOpticalDiscGivesNothing()
    {
        QDriverClass::setVolumeSource([] { return QList<DriverInfo>{volume("ext4", "System", "/")}; });
        QVERIFY(QDriverClass::getDVDDriverInfos().isEmpty());
        QDriverClass::setVolumeSource([] { return QList<DriverInfo>(); });
        QVERIFY(QDriverClass::getDriverInfos().isEmpty());
    }

    // Without a replacement the list is the platform's, in its order.
    void defaultSourceIsTheMountedVolumes()
    {
        const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
        const QList<DriverInfo> listed = QDriverClass::getDriverInfos();
        // Sizes are compared first because the loop uses one index for both lists.
        QCOMPARE(listed.size(), mounted.size());
        for (int i = 0; i < listed.size(); ++i) {
            QCOMPARE(listed[i].rootPath, mounted[i].rootPath());
            QCOMPARE(listed[i].displayName, mounted[i].displayName());
            QCOMPARE(listed[i].fileSystemType.toUtf8(), mounted[i].fileSystemType());
            QVERIFY(!listed[i].flag);
        }
    }

    void volumeOfAPath()
    {
        // The folder has to exist, or QStorageInfo finds no volume for it. Its name mixes a Latin
        // and a Chinese letter, so no single-byte encoding can carry it and the narrow call must
        // read its bytes as UTF-8.
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/Filme \u00e4\u6f22");
        QVERIFY(QDir().mkpath(folder));
        const QStorageInfo storage(folder);

        // The temporary byte array lives until the end of this statement, which is long enough for
        // the pointer passed in.
        const DriverInfo narrow = QDriverClass::getDriverInfoA(folder.toUtf8().constData());
        QCOMPARE(narrow.rootPath, storage.rootPath());
        QCOMPARE(narrow.fileSystemType.toUtf8(), storage.fileSystemType());

        const std::wstring wide = folder.toStdWString();
        const DriverInfo fromWide = QDriverClass::getDriverInfo(wide.c_str());
        QCOMPARE(fromWide.rootPath, storage.rootPath());
        QCOMPARE(fromWide.displayName, storage.displayName());
        QVERIFY(!fromWide.flag);
    }

    void nullPathsDoNotCrash()
    {
        // A null pointer has to give the same record as an empty path, whatever the platform
        // reports for that.
        const DriverInfo expected = QDriverClass::fromStorageInfo(QStorageInfo(QString()));
        const DriverInfo narrow = QDriverClass::getDriverInfoA(nullptr);
        QCOMPARE(narrow.rootPath, expected.rootPath);
        QCOMPARE(narrow.fileSystemType, expected.fileSystemType);
        const DriverInfo wide = QDriverClass::getDriverInfo(nullptr);
        QCOMPARE(wide.rootPath, expected.rootPath);
    }

    void helperConversionsAreEmpty()
    {
        // All four conversions return an empty string even for valid, non-empty text.
        QVERIFY(QHelperClass::ANSIToUnicode("abc").empty());
        QVERIFY(QHelperClass::UTF8ToUnicode("\xc3\xa4").empty());
        QVERIFY(QHelperClass::UnicodeToANSI(L"abc").empty());
        QVERIFY(QHelperClass::UnicodeToUTF8(L"\u00e4").empty());
    }
};

QTEST_GUILESS_MAIN(TestQDriverClass)
#include "test_QDriverClass.moc"
