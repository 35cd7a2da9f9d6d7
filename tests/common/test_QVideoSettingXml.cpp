/*
 * Exercises the static readers and writers of QVideoSettingXml against real files: settings,
 * conversion history, custom formats, the catalogue and the language lists. Cases call the class,
 * then read the file behind it with helpers that do not go through the class, so returned values
 * and stored bytes are checked apart. Between cases the shared state is the application data
 * folder, which init empties before each test and data row. Several cases put damaged, empty or
 * very deep XML in place first and check what is kept aside as ".bad". The catalogue rules run in
 * a copy of this program started as a child process.
 */
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Returns the raw bytes, or an empty array when the file cannot be opened. A missing file and an
// empty one look alike here, so tests that care about the difference also ask QFileInfo::exists.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Replaces the whole content. The checks are QtTest macros, which return from the function they
// stand in: a failure here marks the test as failed, but the caller still goes on with its next
// line.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// A save that puts a new file in the place of the old one changes the inode number, so an equal
// number before and after a call shows that no such save took place, even if it would have written
// the same bytes. A failed stat gives 0.
ino_t inodeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// The root of a file as it is on disk. Elements need their document alive,
// so the last one parsed is kept.
QDomElement rootOf(const QString& path)
{
    static QDomDocument doc;
    // The previous tree is dropped before the next parse, so elements from an earlier call belong
    // to old content. Tests call rootOf again after each write instead of going on with an element
    // they already hold.
    doc = QDomDocument();
    // The result of the parse is not looked at: text that does not parse shows up in the caller as
    // an element without the expected tag or attributes.
    doc.setContent(readAll(path));
    return doc.documentElement();
}

// A document whose root holds depth nested elements, the innermost carrying
// a settings value.
QByteArray nestedDocument(const char* root, int depth)
{
    QByteArray text = QByteArray("<") + root + ">";
    // This element is the first of the depth levels, which is why both loops start at 1. With
    // depth 200 there are 199 "n" elements inside it, and 201 levels with the root.
    text += QByteArray("<CLOSE_ITEM bIsCloseDlg=\"N\">");
    for (int i = 1; i < depth; ++i)
        text += "<n>";
    for (int i = 1; i < depth; ++i)
        text += "</n>";
    text += QByteArray("</CLOSE_ITEM></") + root + ">\n";
    return text;
}

} // namespace

// QtTest runs the private slots in the order of their declaration, except init, which it calls
// before each test, and the "_data" slots, which fill the table for the test of the same name. One
// table row means one init and one run of the test.
class TestQVideoSettingXml : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void freshSettingsFileText();
    void settingsItems_data();
    void settingsItems();
    void groupAndAttributeRules();
    void storedTextIsNotInterpreted_data();
    void storedTextIsNotInterpreted();
    void corruptFileKeptAsBad();
    void emptyFileIsStartedAgain();
    void unreadableFileIsLeftAlone();
    void deeplyNestedFileIsKeptAsBad_data();
    void deeplyNestedFileIsKeptAsBad();
    void nestingWithinBoundStillReads();
    void deepNestingAfterAFaultIsKeptAsBad_data();
    void deepNestingAfterAFaultIsKeptAsBad();
    void failedWriteKeepsOldFile();
    void unwritableFileWarns();
    void snapshotItems();
    void trim_data();
    void trim();

    void historyPaths();
    void historyDelete();
    void historyPreferencePath();
    void historyRecords();
    void historySeparators();
    void historyKeepsParsingWithControlCharacters();
    void historyNewFileFlag();
    void historyWithoutFileOrCorrupt();

    void customFormatRoundTrip();
    void customFormatReadRules();
    void qualityType();

    void catalogueOnShippedFile();
    void catalogueReadRules_data();
    void catalogueReadRules();
    void catalogueSplit_data();
    void catalogueSplit();
    void addUnit_data();
    void addUnit();

    void languageShipped();
    void languageList();
    void languageResourceNeverRewritten();
    void deeplyNestedResourceIsSkipped();

private:
    // Set by init, so it holds a value inside tests but cannot be counted on in the "_data"
    // functions, which run before the init of their rows.
    QString m_dataDir;
};

// Gives each test and each row an empty data folder. Without it the files of one case would be the
// starting point of the next, and checks such as "no file yet" would depend on the order of the
// tests. Files outside this folder, such as those in the documents folder, are not touched.
void TestQVideoSettingXml::init()
{
    m_dataDir = QIAnyUtil::getAppDataPath();
    // Stands before the deletion on purpose: a failed check returns from init, so nothing is
    // removed from a folder with another name.
    QVERIFY(m_dataDir.endsWith("/Veltrano Video Converter"));
    QDir dir(m_dataDir);
    // The entries go one by one and the folder itself stays. Sub-folders have to be handled too,
    // because one test makes a folder where the settings file belongs.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

void TestQVideoSettingXml::freshSettingsFileText()
{
    const QString path = QVideoSettingXml::settingFilePath();
    QCOMPARE(path, m_dataDir + "/VideoDefaultSetting.xml");
    QVERIFY(!QFileInfo::exists(path));

    // The first read of a missing group makes the file and the group with
    // its default.
    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_cate", "Devices"), QString("Devices"));
    // The exact text matters: four blanks of indent, no XML declaration, and a line end after the
    // root. Other tests compare against the same layout.
    const QByteArray expected = "<ROOTITEM>\n    <FormatSet Format_cate=\"Devices\"/>\n</ROOTITEM>\n";
    QCOMPARE(readAll(path), expected);
    // Setting the same value again changes no byte.
    QVideoSettingXml::SetItemValue("FormatSet", "Format_cate", "Devices");
    QCOMPARE(readAll(path), expected);

    // A key missing from an existing group reads as its default and is not
    // written; setting it then adds it.
    const ino_t inode = inodeOf(path);
    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "1136"), QString("1136"));
    QCOMPARE(readAll(path), expected);
    QCOMPARE(inodeOf(path), inode);
    QVideoSettingXml::SetItemValue("FormatSet", "Format_ID", "1101");
    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "1136"), QString("1101"));
    // The stored value wins over the default of the call: "HD Video" is passed, but "Devices" was
    // stored by the first read.
    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_cate", "HD Video"), QString("Devices"));

    const QDomElement root = rootOf(path);
    QCOMPARE(root.tagName(), QString("ROOTITEM"));
    // Both keys must have landed in one FormatSet element. A count of 2 would mean that the set
    // had appended a second group.
    QCOMPARE(root.childNodes().count(), 1);
    QCOMPARE(root.firstChildElement().attribute("Format_ID"), QString("1101"));
}

// Each row is one setting with the default its reader passes and another value to store. Several
// rows share a group, but as init runs between rows they never meet in one file.
void TestQVideoSettingXml::settingsItems_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("newValue");

    // The default output folder depends on the documents folder of the machine, so it is put
    // together here instead of being written as fixed text.
    const QString output = QIAnyUtil::getDocumentPath() + "/Converted/";
    QTest::newRow("output folder") << "OutPut_path"
                                   << "path_value" << output << "/media/out/";
    QTest::newRow("open folder") << "Open_path"
                                 << "Open_path_value"
                                 << "."
                                 << "/home/u/Videos";
    QTest::newRow("after all jobs") << "SHOWDOWN_ITEM"
                                    << "Finished_All_Job"
                                    << "0"
                                    << "2";
    QTest::newRow("older driver shut-down") << "SHOWDOWN_ITEM"
                                            << "bIsShowDownComputer"
                                            << "N"
                                            << "Y";
    QTest::newRow("auto update") << "UPDATES_ITEM"
                                 << "bIsAutoUpdate"
                                 << "N"
                                 << "Y";
    QTest::newRow("close quits") << "CLOSE_ITEM"
                                 << "bIsCloseDlg"
                                 << "Y"
                                 << "N";
    QTest::newRow("close reminder") << "REMIND_ITEM"
                                    << "isShowRemind"
                                    << "Y"
                                    << "N";
    QTest::newRow("language") << "Language_item"
                              << "Language_Name"
                              << "English"
                              << "German";
    QTest::newRow("lossless merge reminder") << "IsLossless_Remind_Item"
                                             << "IsLossless_Remind_show"
                                             << "Y"
                                             << "N";
    QTest::newRow("edit reminder") << "EDIT_REMIND_ITEM"
                                   << "isEditRemind"
                                   << "Y"
                                   << "N";
    QTest::newRow("lossless mode") << "LOSSLESS_ITEM"
                                   << "Lossless_convert"
                                   << "N"
                                   << "Y";
    QTest::newRow("advanced area") << "Lossless_H"
                                   << "Lossless_H_value"
                                   << "N"
                                   << "Y";
    QTest::newRow("category") << "FormatSet"
                              << "Format_cate"
                              << "Devices"
                              << "Web Video";
    QTest::newRow("profile id") << "FormatSet"
                                << "Format_ID"
                                << "1136"
                                << "1101";
    QTest::newRow("lossless category") << "FormatSet"
                                       << "Format_cate_lossless"
                                       << "General Video"
                                       << "HD Video";
    QTest::newRow("lossless id") << "FormatSet"
                                 << "Format_ID_lossless"
                                 << "3000"
                                 << "3001";
    QTest::newRow("quality") << "VIDEO_QUALITY_ITEM"
                             << "quality_value"
                             << "0"
                             << "2";
}

void TestQVideoSettingXml::settingsItems()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(QString, newValue);

    // No settings file exists yet, so this read also creates the group. The set below therefore
    // changes an existing element and does not append one.
    QCOMPARE(QVideoSettingXml::GetItemValue(group, key, defaultValue), defaultValue);
    QVideoSettingXml::SetItemValue(group, key, newValue);
    QCOMPARE(QVideoSettingXml::GetItemValue(group, key, defaultValue), newValue);
    // Looks at the file itself: the read above would also pass if the value were merely remembered
    // in memory.
    const QDomElement element = rootOf(QVideoSettingXml::settingFilePath()).firstChildElement(group);
    QCOMPARE(element.attribute(key), newValue);
}

void TestQVideoSettingXml::groupAndAttributeRules()
{
    const QString path = QVideoSettingXml::settingFilePath();

    // No file: a set makes it rather than dropping the value.
    QVideoSettingXml::SetItemValue("FormatSet", "Format_ID", "1101");
    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "1136"), QString("1101"));

    // A lower-case tag is not the group, a second element of the group is
    // never looked at, and a stored empty value reads as the default.
    writeAll(path,
             "<ROOTITEM>\n"
             "    <formatset Format_ID=\"9\"/>\n"
             "    <FormatSet Format_ID=\"\" Format_cate=\"HD Video\"/>\n"
             "    <FormatSet Format_ID=\"7\"/>\n"
             "</ROOTITEM>\n");
    // Reads of a group that exists never write.
    const ino_t written = inodeOf(path);
    // The first FormatSet holds an empty Format_ID, so the default 1136 comes back. The 7 in the
    // second FormatSet must not be taken as a substitute.
    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "1136"), QString("1136"));
    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_cate", "Devices"), QString("HD Video"));
    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_depth", "x"), QString("x"));
    QCOMPARE(inodeOf(path), written);
    QDomElement first = rootOf(path).firstChildElement("FormatSet");
    // The attribute must still be there and still be empty: handing out a default does not store
    // it.
    QVERIFY(first.hasAttribute("Format_ID"));
    QCOMPARE(first.attribute("Format_ID"), QString());
    QCOMPARE(first.nextSiblingElement("FormatSet").attribute("Format_ID"), QString("7"));

    QVideoSettingXml::SetItemValue("FormatSet", "Format_ID", "1101");
    // Fetched again because the set has rewritten the file. Only the first FormatSet may change,
    // from empty to 1101, while the 7 and the 9 beside it stay.
    first = rootOf(path).firstChildElement("FormatSet");
    QCOMPARE(first.attribute("Format_ID"), QString("1101"));
    QCOMPARE(first.nextSiblingElement("FormatSet").attribute("Format_ID"), QString("7"));
    QCOMPARE(rootOf(path).firstChildElement("formatset").attribute("Format_ID"), QString("9"));

    // A set on a group that has no element appends the group with it.
    QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", "N");
    QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y"), QString("N"));

    // New groups are appended in the order of their first read or write.
    QVideoSettingXml::GetItemValue("LOSSLESS_ITEM", "Lossless_convert", "N");
    QVideoSettingXml::SetItemValue("REMIND_ITEM", "isShowRemind", "Y");
    QStringList tags;
    const QDomElement root = rootOf(path);
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName();
    // The first three tags come from the text written above, in their old order. The other three
    // follow as they were first used: CLOSE_ITEM by a set, LOSSLESS_ITEM by a read, REMIND_ITEM by
    // a set.
    QCOMPARE(tags, QStringList({"formatset", "FormatSet", "FormatSet", "CLOSE_ITEM", "LOSSLESS_ITEM", "REMIND_ITEM"}));
}

// Only the exact text "Y" counts as true. The other rows are near misses in case, length or a
// trailing blank, which have to come back unchanged so that the comparison with "Y" fails for
// them.
void TestQVideoSettingXml::storedTextIsNotInterpreted_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("isTrue");
    QTest::newRow("Y") << "Y" << true;
    QTest::newRow("y") << "y" << false;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("Yes") << "Yes" << false;
    QTest::newRow("N") << "N" << false;
    QTest::newRow("Y with blank") << "Y " << false;
}

void TestQVideoSettingXml::storedTextIsNotInterpreted()
{
    QFETCH(QString, stored);
    QFETCH(bool, isTrue);
    // Makes the group with "N" first, so the set then has to replace a stored value.
    QVideoSettingXml::GetItemValue("UPDATES_ITEM", "bIsAutoUpdate", "N");
    QVideoSettingXml::SetItemValue("UPDATES_ITEM", "bIsAutoUpdate", stored);
    const QString value = QVideoSettingXml::GetItemValue("UPDATES_ITEM", "bIsAutoUpdate", "N");
    QCOMPARE(value, stored);
    QCOMPARE(value == "Y", isTrue);
}

void TestQVideoSettingXml::corruptFileKeptAsBad()
{
    const QString path = QVideoSettingXml::settingFilePath();
    // The text stops inside a tag, so it does not parse, yet it holds a complete CLOSE_ITEM with
    // "N" before the break. That part serves to show that nothing is taken over from a damaged
    // file.
    const QByteArray damaged = "<ROOTITEM>\n    <CLOSE_ITEM bIsCloseDlg=\"N\"/>\n    <FormatSet Format_ID=\"1101\"";
    // An older copy is already in the way: the newest damage has to replace it, or the move would
    // be blocked from the second fault on.
    writeAll(path + ".bad", "an older damaged copy");
    writeAll(path, damaged);

    QCOMPARE(QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "1136"), QString("1136"));
    QCOMPARE(readAll(path + ".bad"), damaged);
    QCOMPARE(readAll(path), QByteArray("<ROOTITEM>\n    <FormatSet Format_ID=\"1136\"/>\n</ROOTITEM>\n"));
    // Reads the default "Y", although the damaged text had "N" for this key. The fresh file starts
    // from defaults.
    QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y"), QString("Y"));

    // A set on a damaged file keeps the damage aside and starts afresh with
    // the value.
    writeAll(path, damaged);
    QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y");
    QCOMPARE(readAll(path + ".bad"), damaged);
    QCOMPARE(readAll(path), QByteArray("<ROOTITEM>\n    <CLOSE_ITEM bIsCloseDlg=\"Y\"/>\n</ROOTITEM>\n"));
}

void TestQVideoSettingXml::emptyFileIsStartedAgain()
{
    // An empty file holds nothing to keep: it must not replace a kept copy.
    const QString path = QVideoSettingXml::settingFilePath();
    writeAll(path + ".bad", "kept");
    // Zero bytes do not parse as XML either, so the empty file has to be told apart from a damaged
    // one before anything is moved to ".bad".
    writeAll(path, QByteArray());
    QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y"), QString("Y"));
    QCOMPARE(readAll(path + ".bad"), QByteArray("kept"));
    QCOMPARE(readAll(path), QByteArray("<ROOTITEM>\n    <CLOSE_ITEM bIsCloseDlg=\"Y\"/>\n</ROOTITEM>\n"));
    QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", "N");
    QCOMPARE(readAll(path + ".bad"), QByteArray("kept"));
    QCOMPARE(readAll(path), QByteArray("<ROOTITEM>\n    <CLOSE_ITEM bIsCloseDlg=\"N\"/>\n</ROOTITEM>\n"));
}

void TestQVideoSettingXml::unreadableFileIsLeftAlone()
{
    // Root reads every file, so a folder stands in for an unreadable one.
    const QString path = QVideoSettingXml::settingFilePath();
    QVERIFY(QDir().mkpath(path));
    // A file that cannot be opened is handled like a missing value for the caller: the default
    // comes back.
    QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y"), QString("Y"));
    // The value is dropped here. Neither the set nor the read may move, replace or delete what
    // stands at the path, as its content is unknown.
    QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", "N");
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(!QFileInfo::exists(path + ".bad"));
    QVERIFY(QDir(path).removeRecursively());
}

// The number is an index into the paths array of the test and also selects the reader to call, so
// both have to be kept in step when a row is added.
void TestQVideoSettingXml::deeplyNestedFileIsKeptAsBad_data()
{
    QTest::addColumn<int>("file");
    QTest::newRow("settings") << 0;
    QTest::newRow("history") << 1;
    QTest::newRow("custom formats") << 2;
}

void TestQVideoSettingXml::deeplyNestedFileIsKeptAsBad()
{
    // Nesting this deep once overflowed the stack of the DOM parser at every
    // start; such a file is refused before it is parsed.
    QFETCH(int, file);
    const QString paths[] = {QVideoSettingXml::settingFilePath(), QVideoSettingXml::convertedFilePath(),
                             QVideoSettingXml::customFormatFilePath()};
    const QString path = paths[file];
    // The element below the root carries bIsCloseDlg "N". The reader has to answer "Y", its
    // default, which shows that the value was not taken from this text.
    const QByteArray deep = nestedDocument("ROOTITEM", 100000);
    writeAll(path, deep);

    QList<convertedInfo*> list;
    switch (file) {
    case 0:
        QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y"), QString("Y"));
        break;
    case 1:
        QVideoSettingXml::analysisConvertedInfo(&list);
        QVERIFY(list.isEmpty());
        break;
    default:
        // A null pointer is the answer for "no custom set", here because the file was refused.
        QVERIFY(!QVideoSettingXml::GetDefaultFormat("1101"));
        break;
    }
    QCOMPARE(readAll(path + ".bad"), deep);
    // The settings read starts the fresh file with the group it asked for.
    if (file == 0)
        QCOMPARE(readAll(path), QByteArray("<ROOTITEM>\n    <CLOSE_ITEM bIsCloseDlg=\"Y\"/>\n</ROOTITEM>\n"));
    else
        QCOMPARE(QFileInfo(path).size(), qint64(0));

    // The fresh file is used as any other.
    if (file == 0) {
        // Checks that the refusal leaves no lasting effect: the next set is stored and read back
        // as usual.
        QVideoSettingXml::SetItemValue("CLOSE_ITEM", "bIsCloseDlg", "N");
        QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y"), QString("N"));
    }
}

// The other side of the depth limit. Together with the 100000 levels above, this only pins the
// limit to somewhere between the two; the exact number is not tested.
void TestQVideoSettingXml::nestingWithinBoundStillReads()
{
    const QString path = QVideoSettingXml::settingFilePath();
    const QByteArray nested = nestedDocument("ROOTITEM", 200);
    writeAll(path, nested);
    // "N" comes from the file and differs from the default "Y", so the document was really parsed
    // and not just replaced.
    QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y"), QString("N"));
    QVERIFY(!QFileInfo::exists(path + ".bad"));
}

// Each head opens the root and adds one fault in front of the deep part. A depth check that
// stopped at the first fault would report little nesting and let the text through to the DOM
// parser, which goes on reading.
void TestQVideoSettingXml::deepNestingAfterAFaultIsKeptAsBad_data()
{
    // Faults the DOM parser reads past, into the nesting below them.
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("undeclared entity") << QByteArray("<ROOTITEM>&bogus;");
    QTest::newRow("attribute given twice") << QByteArray("<ROOTITEM a=\"1\" a=\"2\">");
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"bogus\"?><ROOTITEM>");
    QTest::newRow("undeclared prefix") << QByteArray("<ROOTITEM><x:y>");
}

void TestQVideoSettingXml::deepNestingAfterAFaultIsKeptAsBad()
{
    QFETCH(QByteArray, head);
    const QString path = QVideoSettingXml::settingFilePath();
    // Built by hand and not with nestedDocument, because the fault has to stand between the start
    // of the root and the nested elements.
    QByteArray deep = head;
    for (int i = 0; i < 100000; ++i)
        deep += "<n>";
    for (int i = 0; i < 100000; ++i)
        deep += "</n>";
    deep += "</ROOTITEM>\n";
    writeAll(path, deep);
    QCOMPARE(QVideoSettingXml::GetItemValue("CLOSE_ITEM", "bIsCloseDlg", "Y"), QString("Y"));
    QCOMPARE(readAll(path + ".bad"), deep);
    QCOMPARE(readAll(path), QByteArray("<ROOTITEM>\n    <CLOSE_ITEM bIsCloseDlg=\"Y\"/>\n</ROOTITEM>\n"));
}

// Shows that a save which breaks off leaves the old content whole. The order matters: store a
// small file, lower the limit, try the large save, restore the limit, and only then compare.
void TestQVideoSettingXml::failedWriteKeepsOldFile()
{
    const QString path = QVideoSettingXml::settingFilePath();
    QVideoSettingXml::SetItemValue("Open_path", "Open_path_value", ".");
    const QByteArray before = readAll(path);

    // A file-size limit makes the write fail half-way, as a full disk does.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write call fails with an error instead, and that is the path to be tested.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process can raise the
    // soft one again afterwards without special rights.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Names the message of the commit step, so the file must have been opened and the failure must
    // come later. QtTest fails the test if the announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "error::ParserXML->writeOperateXml->file.commit\n");
    // 20000 characters do not fit into 4096 bytes, whatever the markup around them adds.
    QVideoSettingXml::SetItemValue("Open_path", "Open_path_value", QString(20000, 'x'));
    // Restored before the first comparison below: a failed QCOMPARE returns at once, and the limit
    // would then stay in force for the remaining tests and for the log.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(readAll(path), before);
    // The listing has to show the settings file alone, so no half-written temporary file and no
    // ".bad" copy may be left over.
    QCOMPARE(QDir(m_dataDir).entryList(QDir::Files), QStringList({"VideoDefaultSetting.xml"}));
    QCOMPARE(QVideoSettingXml::GetItemValue("Open_path", "Open_path_value", "."), QString("."));
}

void TestQVideoSettingXml::unwritableFileWarns()
{
    QTemporaryDir dir;
    // A plain file used as if it were a folder makes the open fail for root as well, which changed
    // permissions would not do.
    const QString blocker = dir.filePath("plain");
    writeAll(blocker, "x");
    QDomDocument doc;
    doc.appendChild(doc.createElement("ROOTITEM"));
    QTest::ignoreMessage(QtWarningMsg, "error::ParserXML->writeOperateXml->file.open\n");
    // SaveXml reports the failure by its return value besides the warning, so callers can act on
    // it.
    QVERIFY(!QVideoSettingXml::SaveXml(blocker + "/VideoDefaultSetting.xml", doc));
    QCOMPARE(readAll(blocker), QByteArray("x"));
}

void TestQVideoSettingXml::snapshotItems()
{
    const QString documents = QIAnyUtil::getDocumentPath();
    // init clears only the data folder. The default snapshot folder lies in the documents folder,
    // so it is removed here to show below that the read creates it.
    QDir(documents + "/Screenshots").removeRecursively();

    QCOMPARE(QVideoSettingXml::getCaptureImgSuffix(), QString("JPEG"));
    QCOMPARE(QVideoSettingXml::getCaptrueImaSavePath(), documents + "/Screenshots/");
    // Asking for the default path has a side effect: the folder is made if it does not exist.
    QVERIFY(QFileInfo(documents + "/Screenshots").isDir());
    QVideoSettingXml::setCaptureImgSuffix("PNG");
    // A path that the user set is stored and returned as given. It does not exist, and that makes
    // no difference, unlike for the default folder.
    QVideoSettingXml::setCaptrueImaPath("/not/checked/");
    QCOMPARE(QVideoSettingXml::getCaptureImgSuffix(), QString("PNG"));
    QCOMPARE(QVideoSettingXml::getCaptrueImaSavePath(), QString("/not/checked/"));

    // An empty snapshot value reads as the default; the read writes nothing.
    QVideoSettingXml::setCaptureImgSuffix("");
    const QByteArray before = readAll(QVideoSettingXml::settingFilePath());
    QCOMPARE(QVideoSettingXml::getCaptureImgSuffix(), QString("JPEG"));
    QCOMPARE(QVideoSettingXml::getCaptrueImaSavePath(), QString("/not/checked/"));
    QCOMPARE(readAll(QVideoSettingXml::settingFilePath()), before);

    // A default folder that cannot be made falls back to the documents folder.
    init();
    QVERIFY(QDir(documents + "/Screenshots").removeRecursively());
    // A plain file of the same name keeps the folder from being created. The folder from the first
    // part has to be gone before this can be written.
    writeAll(documents + "/Screenshots", "a file in the way");
    // The fallback is the documents path as it stands, without the closing slash that the default
    // "/Screenshots/" has.
    QCOMPARE(QVideoSettingXml::getCaptrueImaSavePath(), documents);
    // Nothing else would remove this file: init does not reach it, and removeRecursively at the
    // start of the test handles folders. A later run would then get the fallback in its first
    // check.
    QVERIFY(QFile::remove(documents + "/Screenshots"));
}

// Only blanks at both ends go. Blanks between words stay, and a tab is not a blank: "\tx " loses
// its last character but keeps the tab.
void TestQVideoSettingXml::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("two words") << "  two words  "
                               << "two words";
    QTest::newRow("blanks only") << "   "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("leading tab stays") << "\tx "
                                       << "\tx";
    QTest::newRow("nothing to do") << "a"
                                   << "a";
}

void TestQVideoSettingXml::trim()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    std::string bytes = text.toStdString();
    std::string& result = QVideoSettingXml::trim(bytes);
    // Compares addresses, not text: trim works on the string it is given and returns a reference
    // to that same string, so callers lose the untrimmed text.
    QCOMPARE(&result, &bytes);
    QCOMPARE(QString::fromStdString(bytes), trimmed);
}

void TestQVideoSettingXml::historyPaths()
{
    QTemporaryDir outputs;
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        files << outputs.filePath(QString("out%1.mp4").arg(i));
        // The outputs have to exist on disk, because GetConvertedPath lists only paths that it can
        // find.
        writeAll(files.last(), "x");
    }
    for (const QString& file : files)
        QVideoSettingXml::SetConvertedPath(file);
    // A path that is already recorded gets no second item, so six calls leave the count at 5.
    QVideoSettingXml::SetConvertedPath(files[0]);
    const QString history = QVideoSettingXml::convertedFilePath();
    QCOMPARE(rootOf(history).childNodes().count(), 5);
    QCOMPARE(rootOf(history).firstChildElement().tagName(), QString("Path_item"));

    // Nothing missing: listed as they are, and the file is not written.
    ino_t inode = inodeOf(history);
    QCOMPARE(QVideoSettingXml::GetConvertedPath(), files);
    QCOMPARE(inodeOf(history), inode);

    // Outputs out of reach (an unplugged disk) are not listed, two
    // neighbours and the last one included, but their records stay: only
    // the user deletes a record.
    const QByteArray before = readAll(history);
    QFile::remove(files[1]);
    QFile::remove(files[2]);
    QFile::remove(files[4]);
    // With 1, 2 and 4 gone, 0 and 3 are listed. Two missing neighbours and a missing last entry
    // are the places where a loop that removes or skips items easily misses one.
    QCOMPARE(QVideoSettingXml::GetConvertedPath(), QStringList({files[0], files[3]}));
    QCOMPARE(inodeOf(history), inode);
    QCOMPARE(readAll(history), before);

    // Back in reach, they are listed again in their place.
    writeAll(files[2], "x");
    QCOMPARE(QVideoSettingXml::GetConvertedPath(), QStringList({files[0], files[2], files[3]}));
    // Five records, although three files are listed: the list is filtered on reading and the
    // history itself is not shortened.
    QCOMPARE(rootOf(history).childNodes().count(), 5);
}

void TestQVideoSettingXml::historyDelete()
{
    const QString history = QVideoSettingXml::convertedFilePath();
    // /a.mp4 stands here twice with different sizes, so the test can tell which of the two items a
    // delete has removed.
    writeAll(history,
             "<ROOTITEM>\n"
             "    <Path_item Converted_path_=\"/a.mp4\"><CONVERTED_INFO_ Size_=\"1\"/></Path_item>\n"
             "    <Path_item Converted_path_=\"/b.mp4\"/>\n"
             "    <Path_item Converted_path_=\"/a.mp4\"><CONVERTED_INFO_ Size_=\"2\"/></Path_item>\n"
             "    <Path_item Converted_path_=\"/c.mp4\"/>\n"
             "</ROOTITEM>\n");
    const ino_t inode = inodeOf(history);
    // An empty list must not lead to a save; the inode would change even though the content stayed
    // the same.
    QVideoSettingXml::DeleteConvertedPath(QStringList());
    QCOMPARE(inodeOf(history), inode);

    // Each entry of the list removes one item, the first that matches. /a.mp4 therefore loses the
    // item of size 1 and keeps the one of size 2 behind /b.mp4.
    QVideoSettingXml::DeleteConvertedPath({"/a.mp4", "/c.mp4"});
    QList<convertedInfo*> list;
    QVideoSettingXml::analysisConvertedInfo(&list);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0]->strConvertedPath, QString("/b.mp4"));
    QCOMPARE(list[1]->strConvertedPath, QString("/a.mp4"));
    QCOMPARE(list[1]->strSize, QString("2"));
    // The entries that analysisConvertedInfo appends belong to the caller, who has to delete them.
    qDeleteAll(list);

    // Given twice, a path removes both of its items.
    QVideoSettingXml::SetConvertedPath("/b.mp4");
    QVideoSettingXml::DeleteConvertedPath({"/a.mp4", "/a.mp4", "/missing.mp4"});
    QCOMPARE(rootOf(history).childNodes().count(), 1);
}

void TestQVideoSettingXml::historyPreferencePath()
{
    // No history file yet: the answer is empty text.
    QVERIFY(QVideoSettingXml::getPreferencePath("/x/a.mp4").isEmpty());
    const QString history = QVideoSettingXml::convertedFilePath();
    writeAll(history,
             "<ROOTITEM>\n"
             "    <Path_item Converted_path_=\"C:/x/a.mp4\">"
             "<CONVERTED_INFO_ preferencePath_=\"C:/x\"/></Path_item>\n"
             "    <Path_item Converted_path_=\"/x/b.mp4\"/>\n"
             "</ROOTITEM>\n");
    const QByteArray before = readAll(history);
    // The backslashes of the argument are turned into slashes before the comparison, so
    // "C:\\x\\a.mp4" finds the item stored as "C:/x/a.mp4".
    QCOMPARE(QVideoSettingXml::getPreferencePath("C:\\x\\a.mp4"), QString("C:/x"));
    // This item has no CONVERTED_INFO_ below it. That gives the same empty answer as a path that
    // is not recorded at all.
    QCOMPARE(QVideoSettingXml::getPreferencePath("/x/b.mp4"), QString());
    QCOMPARE(QVideoSettingXml::getPreferencePath("/x/none.mp4"), QString());
    QCOMPARE(readAll(history), before);
}

void TestQVideoSettingXml::historyRecords()
{
    // Fills the fields that a save writes, and also strTitle and bNewFile, which it does not
    // write. The checks further down look for the absence of those two.
    convertedInfo first;
    first.strConvertedPath = "/out/a.mp4";
    first.strImgPath = "/thumb/a.png";
    first.strResolution = "640*360";
    first.strTime = "00:00:05";
    first.strSize = "1.00 MB";
    first.strExtend = "mp4";
    first.strArtist = " Artist ";
    first.strFormat = "mp4";
    first.strTitle = "never written";
    first.bNewFile = true;
    convertedInfo second = first;
    second.strConvertedPath = "/out/b.mkv";
    second.strExtend = "mkv";
    // A null record is ignored before the file is touched, so no empty history comes into being.
    QVideoSettingXml::SaveConvertedInfo(nullptr);
    QVERIFY(!QFileInfo::exists(QVideoSettingXml::convertedFilePath()));
    QVideoSettingXml::SaveConvertedInfo(&first);
    QVideoSettingXml::SaveConvertedInfo(&second);

    const QString history = QVideoSettingXml::convertedFilePath();
    QDomElement item = rootOf(history).firstChildElement();
    QCOMPARE(item.tagName(), QString("Path_item"));
    QCOMPARE(item.attribute("Converted_path_"), QString("/out/a.mp4"));
    QDomElement record = item.firstChildElement();
    QCOMPARE(record.tagName(), QString("CONVERTED_INFO_"));
    // The seven are image, resolution, time, size, extension, artist and format. The path is not
    // among them, as it sits on the Path_item above.
    QCOMPARE(record.attributes().count(), 7);
    // The attribute name is spelled this way in the stored files. Another spelling in the class
    // would no longer find the values in histories that users already have.
    QCOMPARE(record.attribute("Resolutin_"), QString("640*360"));
    // Blanks around a value are kept in the history, in contrast to custom formats, which are
    // trimmed when read.
    QCOMPARE(record.attribute("Artist_"), QString(" Artist "));
    QVERIFY(!record.hasAttribute("Title_"));
    QCOMPARE(item.nextSiblingElement().attribute("Converted_path_"), QString("/out/b.mkv"));

    // Saving the same output again updates in place and keeps what the save
    // does not write.
    writeAll(history, readAll(history).replace("<CONVERTED_INFO_ ", "<CONVERTED_INFO_ Title_=\"kept\" "));
    first.strSize = "2.00 MB";
    QVideoSettingXml::SaveConvertedInfo(&first);
    QList<convertedInfo*> list;
    QVideoSettingXml::analysisConvertedInfo(&list);
    // Still two records: the path was found, and its attributes were overwritten in the existing
    // item. The title survives, so the save does not build the record anew.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0]->strSize, QString("2.00 MB"));
    QCOMPARE(list[0]->strTitle, QString("kept"));
    QCOMPARE(list[0]->strImgPath, QString("/thumb/a.png"));
    QCOMPARE(list[0]->strTime, QString("00:00:05"));
    QCOMPARE(list[0]->strArtist, QString(" Artist "));
    // first.bNewFile was true when saved, but the flag is not stored, so the record reads as not
    // new.
    QVERIFY(!list[0]->bNewFile);
    QCOMPARE(list[1]->strExtend, QString("mkv"));
    qDeleteAll(list);

    // The lookup gives the fields the save writes and nothing else.
    convertedInfo* found = QVideoSettingXml::GetConvertedInfo("/out/a.mp4");
    QVERIFY(found);
    QCOMPARE(found->strSize, QString("2.00 MB"));
    QCOMPARE(found->strFormat, QString("mp4"));
    // The file has "kept" as the title and analysisConvertedInfo returned it, but this lookup
    // leaves the field empty. Callers that need the title have to go through the list.
    QVERIFY(found->strTitle.isEmpty());
    QVERIFY(!QVideoSettingXml::GetConvertedInfo("/out/none.mp4"));

    // Records are not checked against the disk.
    QVERIFY(!QFileInfo::exists("/out/a.mp4"));
}

void TestQVideoSettingXml::historySeparators()
{
    const QString history = QVideoSettingXml::convertedFilePath();
    writeAll(history,
             "<ROOTITEM>\n"
             "    <Path_item Converted_path_=\"C:\\out\\a.mp4\"><CONVERTED_INFO_ Size_=\"1 B\"/></Path_item>\n"
             "    <Path_item Converted_path_=\"/out/bare.mp4\"/>\n"
             "</ROOTITEM>\n");
    QList<convertedInfo*> list;
    QVideoSettingXml::analysisConvertedInfo(&list);
    QCOMPARE(list.size(), 2);
    // Backslashes stored in the history are turned into slashes in the returned path.
    QCOMPARE(list[0]->strConvertedPath, QString("C:/out/a.mp4"));
    // An item without a record is listed as well, with its path and otherwise empty fields.
    QCOMPARE(list[1]->strConvertedPath, QString("/out/bare.mp4"));
    QVERIFY(list[1]->strSize.isEmpty());
    qDeleteAll(list);

    // The lookup matches in the slash form, so it finds the item although the file holds
    // backslashes.
    convertedInfo* found = QVideoSettingXml::GetConvertedInfo("C:/out/a.mp4");
    QVERIFY(found);
    QCOMPARE(found->strConvertedPath, QString("C:/out/a.mp4"));
    QCOMPARE(found->strSize, QString("1 B"));

    // A save compares the stored text as it is.
    convertedInfo info;
    info.strConvertedPath = "C:/out/a.mp4";
    // Here "C:/out/a.mp4" and the stored "C:\\out\\a.mp4" are different texts, so the save appends
    // a new item where the lookup above would have found the old one.
    QVideoSettingXml::SaveConvertedInfo(&info);
    info.strConvertedPath = "/out/bare.mp4";
    info.strSize = "3 B";
    QVideoSettingXml::SaveConvertedInfo(&info);
    const QDomElement root = rootOf(history);
    // Two items from the text above and one appended. The bare item was matched and did not add to
    // the count; it only received its missing record.
    QCOMPARE(root.childNodes().count(), 3);
    const QDomElement bare = root.firstChildElement().nextSiblingElement();
    QCOMPARE(bare.firstChildElement().tagName(), QString("CONVERTED_INFO_"));
    QCOMPARE(bare.firstChildElement().attribute("Size_"), QString("3 B"));
}

void TestQVideoSettingXml::historyKeepsParsingWithControlCharacters()
{
    // Tag text can hold bytes XML cannot carry; the history must stay readable.
    convertedInfo first;
    first.strConvertedPath = "/out/a.mp3";
    QVideoSettingXml::SaveConvertedInfo(&first);
    convertedInfo tagged;
    tagged.strConvertedPath = "/out/b.mp3";
    // U+0001, U+FFFF and the lone surrogate U+D800 are not allowed in XML. The musical note lies
    // outside the basic plane and is stored as a valid surrogate pair, so a filter that drops
    // every surrogate would destroy it.
    tagged.strArtist = QString("Art") + QChar(0x01) + "ist" + QChar(0xFFFF) + QChar(0xD800) +
        QString::fromUtf8(" \xF0\x9F\x8E\xB5\tx");
    QVideoSettingXml::SaveConvertedInfo(&tagged);

    QList<convertedInfo*> list;
    QVideoSettingXml::analysisConvertedInfo(&list);
    QCOMPARE(list.size(), 2);
    // The forbidden characters are left out without a replacement, while the note and the tab come
    // back as they were.
    QCOMPARE(list[1]->strArtist, QString::fromUtf8("Artist \xF0\x9F\x8E\xB5\tx"));
    // A ".bad" copy would mean that the save had produced text its own reader rejects, and the
    // user would have lost the whole history.
    QVERIFY(!QFileInfo::exists(QVideoSettingXml::convertedFilePath() + ".bad"));
    qDeleteAll(list);
}

void TestQVideoSettingXml::historyNewFileFlag()
{
    const QString history = QVideoSettingXml::convertedFilePath();
    // The first record uses the exact "Y" for both flags and fills the fields that
    // SaveConvertedInfo does not write. The second has "y" and "yes", which do not count as set.
    writeAll(history,
             "<ROOTITEM>\n"
             "    <Path_item Converted_path_=\"/a\"><CONVERTED_INFO_ New_file=\"Y\" Video_file=\"Y\" "
             "Title_=\"T\" Album_=\"Al\" Genre_=\"G\" Season_=\"S\" Year=\"2021\" Create_time_=\"C\" "
             "preferencePath_=\"/p\"/></Path_item>\n"
             "    <Path_item Converted_path_=\"/b\"><CONVERTED_INFO_ New_file=\"y\" Video_file=\"yes\"/>"
             "</Path_item>\n"
             "</ROOTITEM>\n");
    QList<convertedInfo*> list;
    QVideoSettingXml::analysisConvertedInfo(&list);
    QCOMPARE(list.size(), 2);
    QVERIFY(list[0]->bNewFile);
    QVERIFY(list[0]->bVideoFile);
    QCOMPARE(list[0]->strTitle, QString("T"));
    QCOMPARE(list[0]->strAlbum, QString("Al"));
    QCOMPARE(list[0]->strGenre, QString("G"));
    QCOMPARE(list[0]->strSeason, QString("S"));
    QCOMPARE(list[0]->strYear, QString("2021"));
    QCOMPARE(list[0]->strCreateTime, QString("C"));
    QCOMPARE(list[0]->strPreferencePath, QString("/p"));
    QVERIFY(!list[1]->bNewFile);
    QVERIFY(!list[1]->bVideoFile);
    // Reading the list has changed the file: the flag of a record reported as new is set to "N" at
    // once. Of the two flags, only New_file is checked for this.
    QCOMPARE(rootOf(history).firstChildElement().firstChildElement().attribute("New_file"), QString("N"));

    // Appended after what the list held; reported new only once.
    QList<convertedInfo*> again;
    // Stands for entries the caller already has. The two records go behind it, so index 1 is /a,
    // which was new in the first call and no longer is.
    again.append(new convertedInfo);
    QVideoSettingXml::analysisConvertedInfo(&again);
    QCOMPARE(again.size(), 3);
    QVERIFY(!again[1]->bNewFile);
    qDeleteAll(list);
    qDeleteAll(again);
}

void TestQVideoSettingXml::historyWithoutFileOrCorrupt()
{
    const QString history = QVideoSettingXml::convertedFilePath();
    QList<convertedInfo*> list;
    QVideoSettingXml::analysisConvertedInfo(&list);
    QVERIFY(list.isEmpty());
    QVERIFY(QVideoSettingXml::GetConvertedPath().isEmpty());
    QVideoSettingXml::DeleteConvertedPath({"/a"});
    QVERIFY(!QVideoSettingXml::GetConvertedInfo("/a"));
    // None of the calls above, including the delete, may create the history. This differs from a
    // settings read, which makes its file.
    QVERIFY(!QFileInfo::exists(history));

    const QByteArray damaged = "<ROOTITEM><Path_item Converted_path_=\"/a\">";
    writeAll(history, damaged);
    // The list is still empty from before, so it can be used again; the call appends and does not
    // clear.
    QVideoSettingXml::analysisConvertedInfo(&list);
    QVERIFY(list.isEmpty());
    QCOMPARE(readAll(history + ".bad"), damaged);
    // The damaged text has moved to ".bad", and nothing is put in its place until the next save.
    QCOMPARE(QFileInfo(history).size(), qint64(0));

    convertedInfo info;
    info.strConvertedPath = "/new.mp4";
    // Has to cope with the state left by the damage, a history without a root element, and start a
    // new document.
    QVideoSettingXml::SaveConvertedInfo(&info);
    QVideoSettingXml::analysisConvertedInfo(&list);
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0]->strConvertedPath, QString("/new.mp4"));
    qDeleteAll(list);
}

void TestQVideoSettingXml::customFormatRoundTrip()
{
    // Without a file there is no custom set. The null pointer is the normal answer, and asking
    // does not create the file.
    QVERIFY(!QVideoSettingXml::GetDefaultFormat("1101"));
    QVERIFY(!QFileInfo::exists(QVideoSettingXml::customFormatFilePath()));

    QualitySet set;
    set.VEncoder = "H264";
    set.VResolution = "1280*720";
    set.VFrameRate = "30 fps";
    set.VBitRate = "3000 kbps";
    set.AEncoder = "AAC";
    set.AChannel = "2";
    set.ASampleRate = "48000 HZ";
    set.ABitRate = "128 kbps";
    set.nQuality = 90;
    QVideoSettingXml::SetDefaultFormat("1101", &set);
    set.VBitRate = "4000 kbps";
    // A second store for the same id replaces the first, so 4000 kbps must come back, and below
    // there is one FORMAT_ with one child instead of two.
    QVideoSettingXml::SetDefaultFormat("1101", &set);

    QualitySet* read = QVideoSettingXml::GetDefaultFormat("1101");
    QVERIFY(read);
    QVERIFY(!read->bOnlyAudio);
    QCOMPARE(read->VEncoder, QString("H264"));
    QCOMPARE(read->VResolution, QString("1280*720"));
    QCOMPARE(read->VFrameRate, QString("30 fps"));
    QCOMPARE(read->VBitRate, QString("4000 kbps"));
    QCOMPARE(read->AEncoder, QString("AAC"));
    QCOMPARE(read->AChannel, QString("2"));
    QCOMPARE(read->ASampleRate, QString("48000 HZ"));
    QCOMPARE(read->ABitRate, QString("128 kbps"));
    QCOMPARE(read->nQuality, 90u);

    const QDomElement root = rootOf(QVideoSettingXml::customFormatFilePath());
    QCOMPARE(root.tagName(), QString("ROOTITEM"));
    QCOMPARE(root.childNodes().count(), 1);
    const QDomElement format = root.firstChildElement();
    QCOMPARE(format.tagName(), QString("FORMAT_"));
    QCOMPARE(format.attribute("Format_ID"), QString("1101"));
    QCOMPARE(format.childNodes().count(), 1);
    QCOMPARE(format.firstChildElement().tagName(), QString("Format_Custom"));
    QCOMPARE(format.firstChildElement().attribute("OnlyAudio"), QString("N"));

    // Ids are exact: a leading blank is another format.
    QVERIFY(!QVideoSettingXml::GetDefaultFormat(" 1101"));
    QVERIFY(QVideoSettingXml::GetDefaultFormat("1101"));
}

void TestQVideoSettingXml::customFormatReadRules()
{
    QualitySet set;
    // Video fields are filled although the set is audio-only, to see on which side they are
    // dropped: the store keeps them and the read leaves them out.
    set.bOnlyAudio = true;
    set.VEncoder = "H264";
    set.VFrameRate = "25 fps";
    set.AEncoder = "  MP3 ";
    set.ABitRate = " 192 kbps";
    QVideoSettingXml::SetDefaultFormat("1501", &set);

    // Stored as given, read back trimmed and without video for audio-only.
    const QDomElement custom = rootOf(QVideoSettingXml::customFormatFilePath()).firstChildElement().firstChildElement();
    QCOMPARE(custom.attribute("OnlyAudio"), QString("Y"));
    QCOMPARE(custom.attribute("V_Encoder"), QString("H264"));
    QCOMPARE(custom.attribute("A_Encoder"), QString("  MP3 "));
    QualitySet* read = QVideoSettingXml::GetDefaultFormat("1501");
    QVERIFY(read);
    QVERIFY(read->bOnlyAudio);
    QVERIFY(read->VEncoder.isEmpty());
    QVERIFY(read->VFrameRate.isEmpty());
    QCOMPARE(read->AEncoder, QString("MP3"));
    QCOMPARE(read->ABitRate, QString("192 kbps"));

    const QString path = QVideoSettingXml::customFormatFilePath();
    // The child is called "Anything" here: the reader takes the child element whatever its tag is.
    // "y" is not "Y", so the set counts as video, and "high" is no number, so the quality becomes
    // 0.
    writeAll(path,
             "<ROOTITEM>\n"
             "    <FORMAT_ Format_ID=\"a\"><Anything OnlyAudio=\"y\" V_Encoder=\"X\" V_A_Quality=\"high\"/>"
             "</FORMAT_>\n"
             "    <FORMAT_ Format_ID=\"b\"/>\n"
             "</ROOTITEM>\n");
    read = QVideoSettingXml::GetDefaultFormat("a");
    QVERIFY(read);
    QVERIFY(!read->bOnlyAudio);
    QCOMPARE(read->VEncoder, QString("X"));
    QCOMPARE(read->nQuality, 0u);
    // The format is there but has no child, which gives null and not an empty set.
    QVERIFY(!QVideoSettingXml::GetDefaultFormat("b"));

    // A damaged file is kept aside; a store then starts a new one.
    writeAll(path, "<ROOTITEM><FORMAT_");
    // This read is the one that moves the damaged file aside. The store below then finds no
    // formats and begins with "c" alone.
    QVERIFY(!QVideoSettingXml::GetDefaultFormat("a"));
    QCOMPARE(readAll(path + ".bad"), QByteArray("<ROOTITEM><FORMAT_"));
    QVideoSettingXml::SetDefaultFormat("c", &set);
    QCOMPARE(rootOf(path).childNodes().count(), 1);
    QVERIFY(QVideoSettingXml::GetDefaultFormat("c"));
}

void TestQVideoSettingXml::qualityType()
{
    const QString path = QVideoSettingXml::customFormatFilePath();
    // Without a file the default is returned and nothing is stored.
    QCOMPARE(QVideoSettingXml::GetQualityType("1101", 2), 2);
    QVERIFY(!QFileInfo::exists(path));

    QVideoSettingXml::SetQualityType("1101", 1);
    QCOMPARE(QVideoSettingXml::GetQualityType("1101", 2), 1);
    // Now the file exists, and the default of a read for an unknown id is stored with it.
    QCOMPARE(QVideoSettingXml::GetQualityType("1102", 2), 2);
    // The proof for the line above: the default passed now is 0, but the answer is the 2 that the
    // earlier read stored.
    QCOMPARE(QVideoSettingXml::GetQualityType("1102", 0), 2);
    // An element that holds only a quality type is not a custom set.
    QVERIFY(!QVideoSettingXml::GetDefaultFormat("1102"));

    // The custom set goes under the same element, which keeps its type.
    QualitySet set;
    set.AEncoder = "AAC";
    QVideoSettingXml::SetDefaultFormat("1102", &set);
    QCOMPARE(QVideoSettingXml::GetQualityType("1102", 0), 2);
    QVERIFY(QVideoSettingXml::GetDefaultFormat("1102"));
    // One element each for 1101 and 1102. The custom set went under the element that the type read
    // had made.
    QCOMPARE(rootOf(path).childNodes().count(), 2);
    // Negative numbers are stored and read like others. Changing the type must leave the custom
    // set below the element in place, as the AEncoder check shows.
    QVideoSettingXml::SetQualityType("1102", -1);
    QCOMPARE(QVideoSettingXml::GetQualityType("1102", 0), -1);
    QCOMPARE(QVideoSettingXml::GetDefaultFormat("1102")->AEncoder, QString("AAC"));

    writeAll(path,
             "<ROOTITEM>\n"
             "    <FORMAT_ Format_ID=\"x\" Format_QualityType=\"high\"/>\n"
             "    <FORMAT_ Format_ID=\"y\" Format_QualityType=\"\"/>\n"
             "</ROOTITEM>\n");
    // Text that is no number gives 0, while an empty value gives the default 5. The default stands
    // in for a missing or empty value, not for an unusable one.
    QCOMPARE(QVideoSettingXml::GetQualityType("x", 5), 0);
    QCOMPARE(QVideoSettingXml::GetQualityType("y", 5), 5);
}

// Checks the catalogue that comes with the program, so changes to the ids used here or to their
// values have to be followed in this test.
void TestQVideoSettingXml::catalogueOnShippedFile()
{
    const QString catalogue = QVideoSettingXml::catalogueFilePath();
    QCOMPARE(catalogue, QIAnyUtil::getResourcePath() + "/VideoSetting.xml");
    const QByteArray before = readAll(catalogue);
    // Makes sure the file was really read. If both reads failed, the comparison at the end would
    // hold between two empty arrays.
    QVERIFY(!before.isEmpty());

    FormatAllInfo* info = QVideoSettingXml::GetFormatAllInfo("1401");
    QVERIFY(info);
    QVERIFY(!info->bOnlyAudio);
    // Encoder names carry no unit, whereas the rates below get " fps", " kbps" or " HZ" added to
    // the bare numbers of the catalogue.
    QCOMPARE(info->VEncoderList, std::vector<std::string>({"H264", "H265", "MP4V"}));
    QCOMPARE(info->VResolutionList.front(), std::string("Original"));
    QCOMPARE(info->VFrameRateList.front(), std::string("Auto"));
    QCOMPARE(info->VFrameRateList[1], std::string("23.976 fps"));
    QCOMPARE(info->VBitRateList.front(), std::string("Auto"));
    QCOMPARE(info->VBitRateList[1], std::string("300 kbps"));
    QCOMPARE(info->ASampleRateList.front(), std::string("Auto"));
    QVERIFY(std::find(info->ASampleRateList.begin(), info->ASampleRateList.end(), "44100 HZ") !=
            info->ASampleRateList.end());
    QVERIFY(std::find(info->ABitRateList.begin(), info->ABitRateList.end(), "128 kbps") != info->ABitRateList.end());
    // The struct also has fields for a single encoder and the file extension, but this lookup
    // fills only the lists. The extension comes from GetFormatInfo.
    QVERIFY(info->VEncoder.empty());
    QVERIFY(info->fileExtend.empty());

    info = QVideoSettingXml::GetFormatAllInfo("1501");
    QVERIFY(info);
    // For an audio-only format the video lists are empty, not filled with "Auto".
    QVERIFY(info->bOnlyAudio);
    QVERIFY(info->VEncoderList.empty());
    QVERIFY(info->VFrameRateList.empty());
    QCOMPARE(info->AEncoderList, std::vector<std::string>({"MP3"}));

    QualitySet* high = QVideoSettingXml::GetQuality("High_Quality", "1136");
    QVERIFY(high);
    QCOMPARE(high->VEncoder, QString("H264"));
    QCOMPARE(high->VResolution, QString("1280*720"));
    QCOMPARE(high->VFrameRate, QString("30 fps"));
    QCOMPARE(high->VBitRate, QString("4000 kbps"));
    QCOMPARE(high->ASampleRate, QString("48000 HZ"));
    QCOMPARE(high->ABitRate, QString("192 kbps"));
    QCOMPARE(high->nQuality, 0u);
    QualitySet* audio = QVideoSettingXml::GetQuality("Small_Size", "1503");
    QVERIFY(audio);
    QVERIFY(audio->bOnlyAudio);
    QVERIFY(audio->VFrameRate.isEmpty());
    QCOMPARE(audio->ABitRate, QString("Auto"));
    // The quality level is the tag name of a child element, so an unknown level finds nothing,
    // even for an id that exists.
    QVERIFY(!QVideoSettingXml::GetQuality("No_Such_Level", "1136"));

    FileFormatInfo* format = QVideoSettingXml::GetFormatInfo("1203");
    QVERIFY(format);
    QCOMPARE(format->fileFormat, QString("matroska"));
    QCOMPARE(format->fileExtend, QString("mkv"));

    // An empty id is turned away by these two lookups. GetQuality differs in this, as the crafted
    // catalogue shows.
    QVERIFY(!QVideoSettingXml::GetFormatAllInfo(""));
    QVERIFY(!QVideoSettingXml::GetFormatInfo(""));
    QVERIFY(!QVideoSettingXml::GetFormatAllInfo("9999"));
    QVERIFY(!QVideoSettingXml::GetFormatInfo("9999"));
    QCOMPARE(readAll(catalogue), before);
}

namespace {

// Small catalogue with one oddity per entry: "a" has blanks, zeros and a second entry with the
// same id, "b" is audio-only but holds video values, "c" has a lower-case "y" and neither format
// nor quality, "d" has no value lists, and the last entry has no id. Changing an entry means
// changing the checks in checkCraftedCatalogue.
const char* const kCraftedCatalogue =
    "<CATALOGUE>\n"
    "    <F DevFormat=\"a\" OnlyAudio=\"N\">\n"
    "        <ATTRIBUTE_VALUE V_Encoder=\" , ,0\" V_Resolution=\"640*360\" V_FrameRate=\"0, 23.976,25 ,30,\""
    " V_BitRate=\"0,500\" A_Encoder=\"AAC\" A_Channel=\"2\" A_SampleRate=\"44100\" A_BitRate=\"128\"/>\n"
    "        <VIDIO_FOMAT_INFO V_Format=\" mp4 \" V_Extend=\"mp4\"/>\n"
    "        <Best V_Encoder=\" H264 \" V_Resolution=\"640*360\" V_FrameRate=\"0\" V_BitRate=\"Original\""
    " A_Encoder=\"AAC\" A_Channel=\" 2 \" A_SampleRate=\" 44100 \" A_BitRate=\"128\"/>\n"
    "    </F>\n"
    "    <F DevFormat=\"a\"><ATTRIBUTE_VALUE V_Encoder=\"second\"/></F>\n"
    "    <F DevFormat=\"b\" OnlyAudio=\"Y\"><ATTRIBUTE_VALUE V_Encoder=\"H264\" A_Encoder=\"MP3\"/>"
    "<Best V_Encoder=\"H264\" A_Encoder=\"MP3\"/></F>\n"
    "    <F DevFormat=\"c\" OnlyAudio=\"y\"><ATTRIBUTE_VALUE V_Encoder=\"H264\"/></F>\n"
    "    <F DevFormat=\"d\" OnlyAudio=\"Yes\"><VIDIO_FOMAT_INFO V_Format=\"avi\" V_Extend=\"avi\"/></F>\n"
    "    <F OnlyAudio=\"N\"><Best A_Encoder=\"no id\"/></F>\n"
    "</CATALOGUE>\n";

// Breaks off inside a tag, so the document cannot be parsed at all.
const char* const kDamagedCatalogue = "<CATALOGUE><F DevFormat=\"a\"><ATTRIBUTE_VALUE";

// Runs in the child process only, where the catalogue file holds kCraftedCatalogue.
void checkCraftedCatalogue()
{
    FormatAllInfo* info = QVideoSettingXml::GetFormatAllInfo("a");
    QVERIFY(info);
    // " , ,0" falls into two blank pieces, which are dropped, and a 0, which becomes "Auto". The
    // value "second" from the later entry with the same id must not appear.
    QCOMPARE(info->VEncoderList, std::vector<std::string>({"Auto"}));
    // The text is "0, 23.976,25 ,30,": 0 becomes "Auto" without a unit, the numbers are trimmed
    // and get " fps", and the empty piece after the last comma is dropped.
    QCOMPARE(info->VFrameRateList, std::vector<std::string>({"Auto", "23.976 fps", "25 fps", "30 fps"}));
    QCOMPARE(info->VBitRateList, std::vector<std::string>({"Auto", "500 kbps"}));
    QCOMPARE(info->ASampleRateList, std::vector<std::string>({"44100 HZ"}));
    // The container name is returned with its blanks, whereas the values of a quality level are
    // trimmed.
    QCOMPARE(QVideoSettingXml::GetFormatInfo("a")->fileFormat, QString(" mp4 "));

    QualitySet* best = QVideoSettingXml::GetQuality("Best", "a");
    QVERIFY(best);
    QCOMPARE(best->VEncoder, QString("H264"));
    QCOMPARE(best->VFrameRate, QString("Auto"));
    // "Original" is a word and not a number, so it gets no " kbps". The "0" of the frame rate
    // turns into "Auto", as in the lists.
    QCOMPARE(best->VBitRate, QString("Original"));
    QCOMPARE(best->AChannel, QString("2"));
    QCOMPARE(best->ASampleRate, QString("44100 HZ"));
    QCOMPARE(best->ABitRate, QString("128 kbps"));

    // Audio-only entries give no video, whatever they hold.
    info = QVideoSettingXml::GetFormatAllInfo("b");
    QVERIFY(info && info->bOnlyAudio);
    QVERIFY(info->VEncoderList.empty());
    QCOMPARE(info->AEncoderList, std::vector<std::string>({"MP3"}));
    best = QVideoSettingXml::GetQuality("Best", "b");
    QVERIFY(best && best->bOnlyAudio);
    QVERIFY(best->VEncoder.isEmpty());

    // Only an exact "Y" means audio-only.
    info = QVideoSettingXml::GetFormatAllInfo("c");
    QVERIFY(info && !info->bOnlyAudio);
    QCOMPARE(info->VEncoderList, std::vector<std::string>({"H264"}));

    // Each lookup needs only its own child element: "d" has no value lists but does have a format,
    // and "c" is the other way round.
    QVERIFY(!QVideoSettingXml::GetFormatAllInfo("d"));
    QCOMPARE(QVideoSettingXml::GetFormatInfo("d")->fileExtend, QString("avi"));
    QVERIFY(!QVideoSettingXml::GetFormatInfo("c"));
    QVERIFY(!QVideoSettingXml::GetQuality("Best", "c"));
    // GetQuality accepts an empty id and matches the entry without the DevFormat attribute, since
    // a missing attribute reads as empty text.
    QCOMPARE(QVideoSettingXml::GetQuality("Best", "")->AEncoder, QString("no id"));
}

void checkDamagedCatalogue()
{
    // One message is announced per lookup, and each has to appear, so every lookup must try the
    // file again and report it. The announcement has to come before the call that logs.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("does not parse"));
    QVERIFY(!QVideoSettingXml::GetFormatAllInfo("a"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("does not parse"));
    QVERIFY(!QVideoSettingXml::GetFormatInfo("a"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("does not parse"));
    QVERIFY(!QVideoSettingXml::GetQuality("Best", "a"));
}

} // namespace

void TestQVideoSettingXml::catalogueReadRules_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("crafted") << QByteArray(kCraftedCatalogue);
    QTest::newRow("damaged") << QByteArray(kDamagedCatalogue);
}

void TestQVideoSettingXml::catalogueReadRules()
{
    QFETCH(QByteArray, content);
    // The catalogue lives beside the executable, so a copy of this program
    // in a folder of its own reads a catalogue made here.
    const QByteArray child = qgetenv("JX_CATALOGUE_CHILD");
    // The variable is set only by the parent part below. It also keeps the child from starting a
    // child of its own.
    if (!child.isEmpty()) {
        // The child is started for the whole function and so goes through both rows. Only the row
        // whose catalogue was put in place can be checked, and the other one is skipped.
        if (QTest::currentDataTag() != child)
            QSKIP("another layout");
        if (child == "crafted")
            checkCraftedCatalogue();
        else
            checkDamagedCatalogue();
        QCOMPARE(readAll(QVideoSettingXml::catalogueFilePath()), content);
        // A damaged catalogue gets no ".bad" copy next to it, unlike the files in the data folder.
        QCOMPARE(QDir(QIAnyUtil::getResourcePath()).entryList(QDir::Files), QStringList({"VideoSetting.xml"}));
        return;
    }

    QTemporaryDir layout;
    // The executable goes into "bin" and the catalogue into "Resources" next to it, the layout in
    // which the copied program looks for its resources.
    QVERIFY(QDir().mkpath(layout.filePath("bin")) && QDir().mkpath(layout.filePath("Resources")));
    const QString program = layout.filePath("bin/catalogue_reader");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    writeAll(layout.filePath("Resources/VideoSetting.xml"), content);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The row name doubles as the message to the child: it selects the checks and is compared with
    // the row the child is in.
    env.insert("JX_CATALOGUE_CHILD", QTest::currentDataTag());
    process.setProcessEnvironment(env);
    // Error output is merged in, so the failure messages below show everything the child printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The argument limits the child to this one test function.
    process.start(program, {"catalogueReadRules"});
    QVERIFY(process.waitForFinished(60000));
    const QByteArray output = process.readAll();
    // Both conditions are needed: after a crash the exit code says nothing, and failed checks show
    // up as an exit code other than 0.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
    // A skipped row also ends with exit code 0, so the log has to contain a PASS line for this
    // very row.
    QVERIFY2(
        output.contains("PASS   : TestQVideoSettingXml::catalogueReadRules(" + QByteArray(QTest::currentDataTag())),
        output.constData());
}

// Pieces are separated by commas. Blanks around a piece go, empty pieces are dropped, a plain 0
// becomes "Auto" at any position, and the unit is added to the rest. A tab is not a blank here
// either.
void TestQVideoSettingXml::catalogueSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("frame rates") << "0, 23.976,25 ,30,"
                                 << " fps" << QStringList({"Auto", "23.976 fps", "25 fps", "30 fps"});
    QTest::newRow("only blanks and zero") << " , ,0"
                                          << "" << QStringList({"Auto"});
    QTest::newRow("empty") << ""
                           << " kbps" << QStringList();
    QTest::newRow("sample rates") << "0,44100"
                                  << " HZ" << QStringList({"Auto", "44100 HZ"});
    QTest::newRow("bit rates") << "128,0"
                               << " kbps" << QStringList({"128 kbps", "Auto"});
    QTest::newRow("tab is kept") << "\t1"
                                 << "" << QStringList({"\t1"});
}

void TestQVideoSettingXml::catalogueSplit()
{
    QFETCH(QString, text);
    QFETCH(QString, unit);
    QFETCH(QStringList, pieces);
    // Starts with an old entry, which must be gone afterwards, even in the "empty" row where
    // nothing is put in its place.
    std::vector<std::string> out = {"left over"};
    // An empty unit in the table selects the overload without a unit, so both overloads are
    // covered by the same rows.
    if (unit.isEmpty())
        QVideoSettingXml::analysisTextInfo(text.toStdString(), out);
    else
        QVideoSettingXml::analysisTextInfo(text.toStdString(), unit.toStdString(), out);
    QStringList got;
    for (const std::string& piece : out)
        got << QString::fromStdString(piece);
    QCOMPARE(got, pieces);
}

// The key decides on the unit: a sample rate gets " HZ", a frame rate " fps", a bit rate " kbps",
// and a channel count none. "Original" and "Auto" pass unchanged. Empty text still gets the unit,
// in contrast to the list split, which drops empty pieces.
void TestQVideoSettingXml::addUnit_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("original") << "Original"
                              << "A_SampleRate"
                              << "Original";
    QTest::newRow("auto") << "Auto"
                          << "V_BitRate"
                          << "Auto";
    QTest::newRow("zero") << " 0 "
                          << "V_FrameRate"
                          << "Auto";
    QTest::newRow("sample rate") << " 44100 "
                                 << "A_SampleRate"
                                 << "44100 HZ";
    QTest::newRow("frame rate") << "25"
                                << "V_FrameRate"
                                << "25 fps";
    QTest::newRow("video bit rate") << "3000"
                                    << "V_BitRate"
                                    << "3000 kbps";
    QTest::newRow("audio bit rate") << "128"
                                    << "A_BitRate"
                                    << "128 kbps";
    QTest::newRow("channel has no unit") << "128"
                                         << "A_Channel"
                                         << "128";
    QTest::newRow("empty gets the unit") << ""
                                         << "V_FrameRate"
                                         << " fps";
}

void TestQVideoSettingXml::addUnit()
{
    QFETCH(QString, value);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QCOMPARE(QVideoSettingXml::addUnit(value, key), shown);
}

void TestQVideoSettingXml::languageShipped()
{
    const QString list = QIAnyUtil::getResourcePath() + "/Language/Language.xml";
    QCOMPARE(QVideoSettingXml::GetLanguage(list), QStringList({"English"}));
    const QPair<QString, QString> english = QVideoSettingXml::GetLanguageFile(list, "English");
    // The pair holds the file name first and the language type second. Only the type is checked
    // for the list that comes with the program.
    QCOMPARE(english.second, QString("English"));
}

void TestQVideoSettingXml::languageList()
{
    QTemporaryDir dir;
    const QString list = dir.filePath("Language.xml");
    writeAll(list,
             "<LANGUAGELIST>\n"
             "    <L Language_Name=\"English\" Language_File=\"en.qm\" Language_Type=\"English\"/>\n"
             "    <!-- a comment counts as an entry -->\n"
             "    <L Language_Name=\"Deutsch\" Language_File=\"old.qm\" Language_Type=\"German\"/>\n"
             "    <L Language_Name=\"Deutsch\" Language_File=\"de.qm\" Language_Type=\"German\"/>\n"
             "    <L Language_Name=\"Untyped\" Language_File=\"u.qm\"/>\n"
             "</LANGUAGELIST>\n");
    // The comment node takes a place in the list as empty text, and a name given twice is listed
    // twice, so positions follow the child nodes of the file.
    QCOMPARE(QVideoSettingXml::GetLanguage(list), QStringList({"English", "", "Deutsch", "Deutsch", "Untyped"}));
    // With two entries of the same name the later one wins: "de.qm" and not "old.qm".
    QCOMPARE(QVideoSettingXml::GetLanguageFile(list, "Deutsch"), qMakePair(QString("de.qm"), QString("German")));
    // Names are compared with their case, and an unknown name gives two empty texts.
    QCOMPARE(QVideoSettingXml::GetLanguageFile(list, "english"), qMakePair(QString(), QString()));
    QCOMPARE(QVideoSettingXml::GetLanguageFile(list, "Untyped"), qMakePair(QString("u.qm"), QString()));
    QVERIFY(QVideoSettingXml::GetLanguage(dir.filePath("missing.xml")).isEmpty());
    QCOMPARE(QVideoSettingXml::GetLanguageFile(dir.filePath("missing.xml"), "English"),
             qMakePair(QString(), QString()));
    // A missing list is reported as empty and is not created by the reads.
    QVERIFY(!QFileInfo::exists(dir.filePath("missing.xml")));
}

void TestQVideoSettingXml::languageResourceNeverRewritten()
{
    // Files of the installation are only ever read, even when damaged.
    QTemporaryDir dir;
    const QString list = dir.filePath("Language.xml");
    const QByteArray damaged = "<LANGUAGELIST><L Language_Name=\"English\"";
    writeAll(list, damaged);
    QVERIFY(QVideoSettingXml::GetLanguage(list).isEmpty());
    QCOMPARE(QVideoSettingXml::GetLanguageFile(list, "English"), qMakePair(QString(), QString()));
    QCOMPARE(readAll(list), damaged);
    // No ".bad" copy may appear in the folder. Keeping damage aside applies to the files of the
    // user, not to those of the installation.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"Language.xml"}));
}

void TestQVideoSettingXml::deeplyNestedResourceIsSkipped()
{
    QTemporaryDir dir;
    const QString list = dir.filePath("Language.xml");
    const QByteArray deep = nestedDocument("LANGUAGELIST", 100000);
    writeAll(list, deep);
    // The depth limit holds for installed files too, but here the refusal only leaves a debug
    // message and an empty answer, and the file stays where it is.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("nested"));
    QVERIFY(QVideoSettingXml::GetLanguage(list).isEmpty());
    QCOMPARE(readAll(list), deep);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"Language.xml"}));
}

// Provides main with a QCoreApplication and no GUI. The application object is needed for
// applicationFilePath in catalogueReadRules. The moc file is included below because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestQVideoSettingXml)
#include "test_QVideoSettingXml.moc"
