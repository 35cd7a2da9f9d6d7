/*
 * Checks how output paths are built from the destination folder, the source name and the format
 * settings, and how taken names are avoided. The converter's values are static and the settings
 * object is shared, so both outlive a test; init() gives every row an emptied folder and fresh
 * settings. A test then sets a source name, which settles the output folder, and asks for a file
 * path, which settles the number and extension. Files and folders are created in between to force
 * the next free name. The destination must be set before the source name, because the search for a
 * free folder looks inside it.
 */
#include "common/AttributeSetting.h"
#include "common/QConverterOperate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestQConverterOperate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void languageType_data();
    void languageType();
    void plainValues();
    void outputFolderPerSource();
    void numberedOutputs();
    void extension_data();
    void extension();
    void stems_data();
    void stems();
    void doubledSlash();
    void emptySourceName();

private:
    QTemporaryDir m_dir;
    // Ends with a slash, because the expected paths are formed by plain joining.
    QString m_folder;
};

void TestQConverterOperate::init()
{
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.path() + "/";
    // Removes the folder itself along with its contents, so it is made again at the same path. A
    // "clip" folder left by an earlier row would otherwise turn the expected name into "clip(1)".
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.path()));
    // Set again for every row, since doubledSlash() points it elsewhere.
    QConverterOperate::setConverterPath(m_folder);
    *getAttributeSetting() = AttributeSetting();
    // Format and extension agree here, so tests that do not care about the format can expect
    // ".mp4".
    getAttributeSetting()->fileFormat = "mp4";
    getAttributeSetting()->fileExtend = "mp4";
}

void TestQConverterOperate::languageType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("English") << "English" << 0;
    QTest::newRow("Chinese") << "Chinese" << 1;
    QTest::newRow("German") << "German" << 2;
    QTest::newRow("French") << "French" << 3;
    QTest::newRow("Japanese") << "Japanese" << 4;
    // Names match by exact case, and whatever does not match falls back to 0, the same value as
    // English.
    QTest::newRow("lower case") << "german" << 0;
    QTest::newRow("unknown") << "Spanish" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestQConverterOperate::languageType()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    // Starts from 4, so a row expecting 0 shows that an unknown name resets the type and does not
    // just leave the old one.
    QConverterOperate::setLanguageType("Japanese");
    QConverterOperate::setLanguageType(name);
    QCOMPARE(QConverterOperate::getLanguageType(), type);
}

void TestQConverterOperate::plainValues()
{
    QCOMPARE(QConverterOperate::getAudioDeviceName(), QString());
    QConverterOperate::setLogFilePath("/data/log.txt");
    QConverterOperate::setAudioDeviceName("null sink");
    QCOMPARE(QConverterOperate::getLogFilePath(), QString("/data/log.txt"));
    QCOMPARE(QConverterOperate::getAudioDeviceName(), QString("null sink"));
    QCOMPARE(QConverterOperate::getConverterPath(), m_folder);
    // Puts the empty name back, as the value is static and would stay set after this test.
    QConverterOperate::setAudioDeviceName(QString());
}

void TestQConverterOperate::outputFolderPerSource()
{
    QConverterOperate::setAdjustFileName("clip.mov", "mov");
    QCOMPARE(QConverterOperate::getAdjustFileName(), QString("clip.mov"));
    QCOMPARE(QConverterOperate::getOutputDir(), m_folder + "clip/");
    // Choosing the folder name does not create the folder. getConvertPath() does that.
    QVERIFY(!QFileInfo::exists(m_folder + "clip"));

    // A folder, and also a plain file, of that name pushes the next source on.
    QVERIFY(QDir().mkpath(m_folder + "clip"));
    // Searches again for the same source. "clip" is now taken, so the number in brackets starts at
    // 1.
    QConverterOperate::updateAdjustFileName();
    QCOMPARE(QConverterOperate::getOutputDir(), m_folder + "clip(1)/");
    QFile file(m_folder + "clip(1)");
    // Opening for writing creates an empty file, which is enough to occupy the name.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QConverterOperate::updateAdjustFileName();
    QCOMPARE(QConverterOperate::getOutputDir(), m_folder + "clip(2)/");
}

void TestQConverterOperate::numberedOutputs()
{
    QConverterOperate::setAdjustFileName("clip.mov", "mov");
    const QString first = m_folder + "clip/clip_1.mp4";
    // Asking does not use up a number: until a file of that name exists, each call returns clip_1
    // again.
    QCOMPARE(QConverterOperate::getConvertPath(), first);
    QCOMPARE(QConverterOperate::getConvertPath(), first);
    QCOMPARE(QConverterOperate::getConvertPath(), first);
    QCOMPARE(QConverterOperate::m_sOutputName, first);
    QVERIFY(QFileInfo(m_folder + "clip").isDir());

    QFile output(first);
    QVERIFY(output.open(QIODevice::WriteOnly));
    output.close();
    QCOMPARE(QConverterOperate::getConvertPath(), m_folder + "clip/clip_2.mp4");
    // A folder blocks a number just as a file does, so with clip_1 and clip_2 taken the answer is
    // clip_3.
    QVERIFY(QDir().mkpath(m_folder + "clip/clip_2.mp4"));
    QCOMPARE(QConverterOperate::getConvertPath(), m_folder + "clip/clip_3.mp4");
}

void TestQConverterOperate::extension_data()
{
    QTest::addColumn<bool>("lossless");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::newRow("encoding") << false << "matroska"
                              << "mkv";
    QTest::newRow("lossless Original keeps the source's") << true << "Original"
                                                          << "mov";
    QTest::newRow("lossless container") << true << "matroska"
                                        << "mkv";
    // "Original" counts only together with lossless. In the other three combinations the extension
    // comes from fileExtend.
    QTest::newRow("Original outside lossless") << false << "Original"
                                               << "mkv";
}

void TestQConverterOperate::extension()
{
    QFETCH(bool, lossless);
    QFETCH(QString, format);
    QFETCH(QString, extension);
    getAttributeSetting()->bLossless = lossless;
    getAttributeSetting()->fileFormat = format;
    // Differs from the source's "mov", so the result shows which of the two was used.
    getAttributeSetting()->fileExtend = "mkv";
    QConverterOperate::setAdjustFileName("clip.mov", "mov");
    QCOMPARE(QConverterOperate::getConvertPath(), m_folder + "clip/clip_1." + extension);
}

void TestQConverterOperate::stems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem");
    // Only the part after the last dot is dropped, so "a.b.mkv" gives the folder "a.b" and the
    // file "a.b_1.mp4".
    QTest::newRow("several dots") << "a.b.mkv"
                                  << "a.b";
    QTest::newRow("no dot") << "clip"
                            << "clip";
}

void TestQConverterOperate::stems()
{
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QConverterOperate::setAdjustFileName(name, "mkv");
    QCOMPARE(QConverterOperate::getOutputDir(), m_folder + stem + "/");
    QCOMPARE(QConverterOperate::getConvertPath(), m_folder + stem + "/" + stem + "_1.mp4");
}

void TestQConverterOperate::doubledSlash()
{
    // "clip" is taken from the start, so the first search has to go on to "clip(1)".
    QVERIFY(QDir().mkpath(m_folder + "out/clip"));
    QConverterOperate::setConverterPath(m_dir.path() + "//out/");
    QConverterOperate::setAdjustFileName("clip.mp4", "mp4");
    // The numbered name comes back with the doubled slash reduced to one.
    QCOMPARE(QConverterOperate::getOutputDir(), m_dir.path() + "/out/clip(1)/");
    QVERIFY(QDir().mkpath(m_folder + "out/clip(1)"));
    QDir(m_folder + "out/clip").removeRecursively();
    // "clip" is free again while "clip(1)" is taken. The search starts over from the plain name
    // and does not count on from the last number.
    QConverterOperate::updateAdjustFileName();
    // A plain name that is free at once keeps the doubled slash as it was given. The file path
    // below has a single one.
    QCOMPARE(QConverterOperate::getOutputDir(), m_dir.path() + "//out/clip/");
    QCOMPARE(QConverterOperate::getConvertPath(), m_dir.path() + "/out/clip/clip_1.mp4");
}

void TestQConverterOperate::emptySourceName()
{
    // An empty name clears both values, so the folder chosen for an earlier source is not used
    // again.
    QConverterOperate::setAdjustFileName("", "mp4");
    QVERIFY(QConverterOperate::getOutputDir().isEmpty());
    QVERIFY(QConverterOperate::getAdjustFileName().isEmpty());
}

QTEST_GUILESS_MAIN(TestQConverterOperate)
#include "test_QConverterOperate.moc"
