/*
 * Checks how the snapshot settings are read from and written to their XML file, and how UTF-8 text
 * becomes QString or UTF-32. The static calls of QVedioEditSettingXml share one file on disk, so a
 * test writes raw bytes there, calls a getter or setter, then reads the file back independently
 * through QDomDocument. Getters may write too: they store a default where a value is missing, so
 * they have to run before the disk is inspected. init() clears the file, its ".bad" copy and the
 * default folder before each test, which keeps the tests independent of their order.
 */
#include "editor/QVedioEditSettingXml.h"
#include "editor/VEHelper.h"

#include "common/QIAnyUtil.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <string>

namespace {

// Returns an empty array for a file that cannot be opened as well as for an empty one, so a test
// that has to tell them apart checks existence separately.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The file closes when the function ends, so the bytes are on disk before the code under test
// reads them. A failed check returns from this helper only; the calling test records the failure
// but carries on.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// Attribute values of every Screenshots element in the file on disk.
QStringList screenshotsAttribute(const QString& attribute)
{
    QDomDocument doc;
    // The parse result is not looked at: a file that does not parse leaves a null root, and the
    // returned list is then empty.
    doc.setContent(readAll(QVedioEditSettingXml::settingFilePath()));
    QStringList values;
    const QDomElement root = doc.documentElement();
    // Only direct children of the root count. An element without the attribute adds an empty
    // string, so the length of the list is the number of elements.
    for (QDomElement e = root.firstChildElement("Screenshots"); !e.isNull(); e = e.nextSiblingElement("Screenshots"))
        values << e.attribute(attribute);
    return values;
}

QString defaultFolder()
{
    // The trailing slash is part of the expected value, because the tests compare the stored and
    // returned folder exactly.
    return QIAnyUtil::getDocumentPath() + "/Converted/Screenshots/";
}

} // namespace

class TestQVedioEditSettingXml : public QObject
{
    Q_OBJECT

    QString m_path;

private slots:
    // QtTest runs this before each test function and before each data row.
    void init()
    {
        m_path = QVedioEditSettingXml::settingFilePath();
        QVERIFY(m_path.endsWith("/VedioEditDefaultSetting.xml"));
        QVERIFY(m_path.startsWith(QIAnyUtil::getAppDataPath() + "/"));
        // A test may leave a directory where the settings file belongs, and QFile::remove does not
        // delete directories. Both removals are therefore needed to clear the path, whichever kind
        // of entry is there.
        QDir(m_path).removeRecursively();
        QFile::remove(m_path);
        QFile::remove(m_path + ".bad");
        // The same holds here: one test leaves a plain file called Converted, others leave a
        // folder tree.
        const QString converted = QIAnyUtil::getDocumentPath() + "/Converted";
        QDir(converted).removeRecursively();
        QFile::remove(converted);
    }

    void freshFile()
    {
        // No setter has run, so the getter alone must create the file with its default.
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), QString("JPG"));
        const QString text = QString::fromUtf8(readAll(m_path));
        // Looking for a substring leaves open what stands before the root element, while the
        // four-space indent and the line breaks are fixed.
        QVERIFY2(text.contains("<ROOTITEM>\n    <Screenshots IMG_SUFFIX=\"JPG\"/>\n</ROOTITEM>"), qPrintable(text));
    }

    void suffixFromFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("answer");
        // The suffix of each Screenshots element on disk after the getter has run, in document
        // order.
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("stored PNG") << QByteArray("<ROOTITEM><Screenshots IMG_SUFFIX=\"PNG\"/></ROOTITEM>") << "PNG"
                                    << QStringList({"PNG"});
        QTest::newRow("empty suffix") << QByteArray("<ROOTITEM><Screenshots IMG_SUFFIX=\"\"/></ROOTITEM>") << "JPG"
                                      << QStringList({"JPG"});
        // The element is there without the attribute, so the default is added to it. A second
        // element would show up as a second entry in the stored list.
        QTest::newRow("no suffix") << QByteArray("<ROOTITEM><Screenshots IMG_Folder=\"/x/\"/></ROOTITEM>") << "JPG"
                                   << QStringList({"JPG"});
        // The last element decides the answer, and neither value on disk is changed.
        QTest::newRow("last of two")
            << QByteArray("<ROOTITEM><Screenshots IMG_SUFFIX=\"PNG\"/><Screenshots IMG_SUFFIX=\"BMP\"/></ROOTITEM>")
            << "BMP" << QStringList({"PNG", "BMP"});
        // The lower-case element is not recognised, so a proper one is created; the stored list
        // shows just that one, as the helper matches case too.
        QTest::newRow("name is case-sensitive")
            << QByteArray("<ROOTITEM><screenshots IMG_SUFFIX=\"PNG\"/></ROOTITEM>") << "JPG" << QStringList({"JPG"});
        QTest::newRow("only the root") << QByteArray("<ROOTITEM/>") << "JPG" << QStringList({"JPG"});
        QTest::newRow("empty file") << QByteArray() << "JPG" << QStringList({"JPG"});
        QTest::newRow("not XML") << QByteArray("IMG_SUFFIX=PNG <<<") << "JPG" << QStringList({"JPG"});
    }
    void suffixFromFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, answer);
        QFETCH(QStringList, stored);
        writeAll(m_path, content);
        // This call also repairs the file, so it must come before the checks of what is stored.
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), answer);
        QCOMPARE(screenshotsAttribute("IMG_SUFFIX"), stored);
        // Anything that was there and did not parse is kept aside, never lost.
        QDomDocument probe;
        // Qt's own parser decides whether a ".bad" copy is due. The row without any bytes is
        // excluded, as it has nothing worth keeping.
        const bool parses = probe.setContent(content);
        QCOMPARE(QFileInfo::exists(m_path + ".bad"), !parses && !content.isEmpty());
        if (!parses && !content.isEmpty())
            QCOMPARE(readAll(m_path + ".bad"), content);
    }

    void otherAttributesSurvive()
    {
        // The empty suffix forces the file to be rewritten; without a rewrite the survival of the
        // other data would prove nothing.
        writeAll(m_path, "<ROOTITEM><Other A=\"1\"/><Screenshots IMG_Folder=\"/x/\" IMG_SUFFIX=\"\"/></ROOTITEM>");
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), QString("JPG"));
        QCOMPARE(screenshotsAttribute("IMG_Folder"), QStringList({"/x/"}));
        QVERIFY(readAll(m_path).contains("<Other A=\"1\"/>"));
    }

    // A choice made before the file exists is kept, not dropped.
    void settersCreateWhatIsMissing()
    {
        QVedioEditSettingXml::setCaptureImgSuffix("PNG");
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), QString("PNG"));
        // Removing the file makes the folder setter start from nothing too, as the suffix setter
        // did.
        QFile::remove(m_path);
        QVedioEditSettingXml::setCaptrueImaPath("/srv/shots/");
        QCOMPARE(QVedioEditSettingXml::getCaptrueImaSavePath(), QString("/srv/shots/"));

        // This file parses but has no Screenshots element. The first setter has to add one and the
        // second has to reuse it, leaving the suffix as it was.
        writeAll(m_path, "<ROOTITEM><Other/></ROOTITEM>");
        QVedioEditSettingXml::setCaptureImgSuffix("PNG");
        QCOMPARE(screenshotsAttribute("IMG_SUFFIX"), QStringList({"PNG"}));
        QVedioEditSettingXml::setCaptrueImaPath("/srv/shots/");
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), QString("PNG"));
        QCOMPARE(QVedioEditSettingXml::getCaptrueImaSavePath(), QString("/srv/shots/"));
    }

    void settersReachEveryElement()
    {
        writeAll(m_path, "<ROOTITEM><Screenshots IMG_SUFFIX=\"PNG\"/><Screenshots IMG_SUFFIX=\"BMP\"/></ROOTITEM>");
        QVedioEditSettingXml::setCaptureImgSuffix("JPG");
        QCOMPARE(screenshotsAttribute("IMG_SUFFIX"), QStringList({"JPG", "JPG"}));
    }

    void defaultFolderIsCreated()
    {
        // Guards the test itself: if the folder were already there, its creation could not be
        // shown.
        QVERIFY(!QFileInfo::exists(defaultFolder()));
        QCOMPARE(QVedioEditSettingXml::getCaptrueImaSavePath(), defaultFolder());
        QVERIFY(QFileInfo(defaultFolder()).isDir());
        QCOMPARE(screenshotsAttribute("IMG_Folder"), QStringList({defaultFolder()}));
    }

    // Asking for the path creates the default folder even when another folder is stored and
    // returned.
    void storedFolderStillMakesTheDefault()
    {
        writeAll(m_path, "<ROOTITEM><Screenshots IMG_Folder=\"/srv/shots/\"/></ROOTITEM>");
        QCOMPARE(QVedioEditSettingXml::getCaptrueImaSavePath(), QString("/srv/shots/"));
        QVERIFY(QFileInfo(defaultFolder()).isDir());
    }

    void uncreatableFolderFallsBackToDocuments()
    {
        // A file where the folder should go: mkpath fails, also for root.
        writeAll(QIAnyUtil::getDocumentPath() + "/Converted", "in the way");
        // The fallback is the documents path itself, without the trailing slash that the default
        // folder has.
        QCOMPARE(QVedioEditSettingXml::getCaptrueImaSavePath(), QIAnyUtil::getDocumentPath());
    }

    // With a directory at the settings path nothing can be stored. Getters answer with defaults,
    // the setter changes nothing, and the directory keeps its content with no ".bad" copy beside
    // it.
    void directoryInPlaceOfTheFile()
    {
        QVERIFY(QDir().mkpath(m_path));
        writeAll(m_path + "/inside.txt", "keep");
        QCOMPARE(QVedioEditSettingXml::getCaptureImgSuffix(), QString("JPG"));
        QVedioEditSettingXml::setCaptureImgSuffix("PNG");
        QCOMPARE(QVedioEditSettingXml::GetItemValue("Player", "Volume", "50"), QString("50"));
        QVERIFY(QFileInfo(m_path).isDir());
        QCOMPARE(readAll(m_path + "/inside.txt"), QByteArray("keep"));
        QVERIFY(!QFileInfo::exists(m_path + ".bad"));
        // Listing the entries also shows that no temporary file was left inside the directory.
        QCOMPARE(QDir(m_path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"inside.txt"}));
    }

    void anyItem()
    {
        QCOMPARE(QVedioEditSettingXml::GetItemValue("Player", "Volume", "50"), QString("50"));
        QVedioEditSettingXml::SetItemValue("Player", "Volume", "80");
        QCOMPARE(QVedioEditSettingXml::GetItemValue("Player", "Volume", "50"), QString("80"));
        // A second attribute on the same element must not displace the first.
        QVedioEditSettingXml::SetItemValue("Player", "Muted", "Y");
        QCOMPARE(QVedioEditSettingXml::GetItemValue("Player", "Volume", "50"), QString("80"));
        QCOMPARE(QVedioEditSettingXml::GetItemValue("Player", "Muted", "N"), QString("Y"));
        // Each call reads the file afresh.
        writeAll(m_path, "<ROOTITEM><Player Volume=\"10\"/></ROOTITEM>");
        QCOMPARE(QVedioEditSettingXml::GetItemValue("Player", "Volume", "50"), QString("10"));
    }

    void failedWriteKeepsTheOldFile()
    {
        writeAll(m_path, "<ROOTITEM><Screenshots IMG_SUFFIX=\"PNG\"/></ROOTITEM>");
        // A regular file cannot act as a parent directory, so saving to this path fails whatever
        // rights the process has.
        const QString beneathFile = m_path + "/child.xml";
        QDomDocument doc;
        doc.appendChild(doc.createElement("ROOTITEM"));
        QVERIFY(!QVedioEditSettingXml::SaveXml(beneathFile, doc));
        QCOMPARE(readAll(m_path), QByteArray("<ROOTITEM><Screenshots IMG_SUFFIX=\"PNG\"/></ROOTITEM>"));
        QVERIFY(!QVedioEditSettingXml::isValidFile(beneathFile, doc));
    }

    void charToQString_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ascii") << QByteArray("Title") << QString("Title");
        // The literal is split because a hex escape takes in every hex digit that follows, so
        // "\x9fe" would be read as one escape.
        QTest::newRow("accents") << QByteArray("Gr\xc3\xb6\xc3\x9f"
                                               "e")
                                 << QString::fromUtf8("Größe");
        // The character lies above U+FFFF: four bytes in UTF-8 and two UTF-16 units in a QString.
        QTest::newRow("astral") << QByteArray("\xf0\x9f\x8e\xac") << QString::fromUtf8("🎬");
    }
    void charToQString()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, text);
        // Built from pointer and length, so the size comes from the array and not from a search
        // for the terminator.
        std::string s(utf8.constData(), size_t(utf8.size()));
        const QString result = VEHelper::charToQString(s);
        QCOMPARE(result, text);
        QCOMPARE(result.isEmpty(), utf8.isEmpty());
    }

    void utf32()
    {
        // Seven bytes for three characters: 41 is A, C3 A9 is U+00E9 and F0 9F 8E AC is U+1F3AC.
        char good[] = "A\xc3\xa9\xf0\x9f\x8e\xac";
        const char32_t* converted = VEHelper::ConvertCharToUtft32(good);
        QVERIFY(converted);
        // Building the string from the bare pointer also requires the result to end in a zero.
        QCOMPARE(std::u32string(converted), std::u32string(U"A\u00e9\U0001F3AC"));
        // The byte FF does not occur in valid UTF-8. Malformed input and a null pointer both give
        // null.
        char bad[] = "\xff\xfe";
        QVERIFY(!VEHelper::ConvertCharToUtft32(bad));
        QVERIFY(!VEHelper::ConvertCharToUtft32(nullptr));
        char empty[] = "";
        // Empty text is valid input, so it gives a pointer to a lone terminator and can be told
        // from a failure.
        const char32_t* none = VEHelper::ConvertCharToUtft32(empty);
        QVERIFY(none && none[0] == 0);
    }
};

QTEST_MAIN(TestQVedioEditSettingXml)
#include "test_QVedioEditSettingXml.moc"
