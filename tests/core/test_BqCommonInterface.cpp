/*
 * Checks the platform helpers: path clean-up, power actions, the Info.plist rewrite, the write
 * probe for folders, version words, UTF-32 conversion and clocks. The file tests work in temporary
 * folders and compare bytes before and after, because leaving existing data alone matters as much
 * as writing new data. The plist tests go through one cycle: isNeedInitInfoFile tells whether a
 * list lacks its version, and InitInfoToFile fills it in, after which the first must answer no.
 */
#include "core/native/BqCommonInterface.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <plist/plist.h>

namespace {
// An unopenable file reads as empty, just like an empty one, so the test for a missing list asks
// QFile::exists instead.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if the whole array was accepted. The file is closed when f goes out of scope, so
// the code under test sees finished contents.
bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A valid list with an executable name but no version keys, which is what makes a rewrite
// necessary.
const QByteArray kBarePlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<plist "
    "version=\"1.0\"><dict><key>CFBundleExecutable</key><string>VeltranoVideoConverter</string></dict></plist>\n";
} // namespace

class TestBqCommonInterface : public QObject
{
    Q_OBJECT
private slots:
    // Doubled slashes collapse and backslashes become slashes, while UTF-8 names must pass through
    // the std::string argument unharmed.
    void revealPathNormalises_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("doubled and back slash") << "/home//u\\Videos/x.mp4"
                                                << "/home/u/Videos/x.mp4";
        QTest::newRow("plain") << "/a/b.mkv"
                               << "/a/b.mkv";
        QTest::newRow("non-ascii") << QString::fromUtf8("/tmp/Vid\xc3\xa9os//\xe6\x96\x87.mp4")
                                   << QString::fromUtf8("/tmp/Vid\xc3\xa9os/\xe6\x96\x87.mp4");
    }
    void revealPathNormalises()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(BqCommonInterface::revealPath(in.toStdString()), out);
    }

    void powerActionsWithoutBusFailClearly()
    {
        // The test runner gives no bus unless asked: a refusal, never a crash.
        QString error;
        QVERIFY(!BqCommonInterface::sleepComputer(&error));
        QVERIFY(error.contains("bus", Qt::CaseInsensitive));
        // Cleared so that the second check cannot pass on the message left by the first call.
        error.clear();
        QVERIFY(!BqCommonInterface::shutdownComputer(&error));
        QVERIFY(!error.isEmpty());
    }

    void infoFileRewrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Info.plist");

        // A list without the short version gets every key.
        QVERIFY(writeAll(path, kBarePlist));
        QVERIFY(BqCommonInterface::isNeedInitInfoFile(path));
        BqCommonInterface::InitInfoToFile(path.toStdString());
        QVERIFY(!BqCommonInterface::isNeedInitInfoFile(path));
        const QByteArray written = readAll(path);
        QVERIFY(written.contains("<string>3.0.0</string>"));
        QVERIFY(written.contains("<string>3.0.0.13</string>"));
        QVERIFY(written.contains("com.Veltrano.VeltranoVideoConverter"));
        // The ampersand appears in its XML-escaped form because these are the raw bytes of the
        // file, not the parsed value.
        QVERIFY(written.contains("/api/product/version?pid=10001&amp;ver=3.0.0.13"));
        QVERIFY(written.contains("<string>VeltranoVideoConverter</string>"));

        // A list that has one is left byte for byte.
        BqCommonInterface::InitInfoToFile(path.toStdString());
        QCOMPARE(readAll(path), written);

        // An unreadable list is not written.
        QVERIFY(writeAll(path, "not a property list"));
        BqCommonInterface::InitInfoToFile(path.toStdString());
        QCOMPARE(readAll(path), QByteArray("not a property list"));

        // A missing one is not created.
        const QString missing = dir.filePath("none/Info.plist");
        BqCommonInterface::InitInfoToFile(missing.toStdString());
        QVERIFY(!QFile::exists(missing));
    }

    // The rewrite must keep the format it found. The XML text is parsed and saved as a binary list
    // first, and after the rewrite the file must still begin with the binary plist signature.
    void binaryInfoFileStaysBinary()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Info.plist");
        plist_t root = nullptr;
        plist_from_xml(kBarePlist.constData(), uint32_t(kBarePlist.size()), &root);
        QVERIFY(root);
        char* bin = nullptr;
        uint32_t length = 0;
        plist_to_bin(root, &bin, &length);
        plist_free(root);
        QVERIFY(writeAll(path, QByteArray(bin, int(length))));
        // The buffer was allocated by libplist and goes back through its own free function, once
        // the QByteArray has copied it.
        plist_to_bin_free(bin);

        BqCommonInterface::InitInfoToFile(path.toStdString());
        const QByteArray written = readAll(path);
        QVERIFY(written.startsWith("bplist00"));
        QVERIFY(!BqCommonInterface::isNeedInitInfoFile(path));
    }

    void shippedInfoFileNeedsNoRewrite()
    {
        // The build folder comes from the environment, so the test depends on the runner setting
        // it; QVERIFY2 prints the path when the file is not there.
        const QString shipped = qEnvironmentVariable("JX_BUILD_DIR") + "/Info.plist";
        QVERIFY2(QFile::exists(shipped), qPrintable(shipped));
        QVERIFY(!BqCommonInterface::isNeedInitInfoFile(shipped));
    }

    // The probe must leave no trace: a file already in the folder keeps its contents, and the
    // listing afterwards shows that file and nothing else.
    void writableDirProbe()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString taken = folder + "Veltrano Video Converter.txt";
        QVERIFY(writeAll(taken, "keep me"));
        QVERIFY(BqCommonInterface::isWritableDir(folder));
        QCOMPARE(readAll(taken), QByteArray("keep me"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Veltrano Video Converter.txt"});

        // A path below a regular file cannot be written, even by root.
        QVERIFY(!BqCommonInterface::isWritableDir(taken + "/"));
    }

    void versionWords_data()
    {
        QTest::addColumn<unsigned>("word");
        QTest::addColumn<bool>("decoded");
        QTest::addColumn<QString>("version");
        // The version is read from the hex digits: 0x1039 splits into 10, 3 and 9.
        QTest::newRow("0x1039") << 0x1039u << true << "10.3.9";
        QTest::newRow("0x1028") << 0x1028u << true << "10.2.8";
        // A word that is not decoded returns false, and the version column is then ignored.
        QTest::newRow("0x1040") << 0x1040u << false << "";
    }
    void versionWords()
    {
        QFETCH(unsigned, word);
        QFETCH(bool, decoded);
        QFETCH(QString, version);
        unsigned a = 0, b = 0, c = 0;
        QCOMPARE(BqCommonInterface::decodeVersionWord(word, a, b, c), decoded);
        if (decoded)
            QCOMPARE(QString("%1.%2.%3").arg(a).arg(b).arg(c), version);
        QVERIFY(!BqCommonInterface::SystemVersionInfo().isEmpty());
    }

    void utf32()
    {
        // Seven UTF-8 bytes of one, two and four bytes per character become three code points.
        const char32_t* text = BqCommonInterface::ConvertCharToUtft32("a\xc3\xa9\xf0\x9f\x8e\xb5");
        QVERIFY(text);
        QCOMPARE(std::u32string(text), std::u32string(U"a\u00e9\U0001F3B5"));
        const char32_t* second = BqCommonInterface::ConvertCharToUtft32("b");
        // The first result survives the next call.
        QCOMPARE(std::u32string(text), std::u32string(U"a\u00e9\U0001F3B5"));
        QCOMPARE(std::u32string(second), std::u32string(U"b"));
        // Invalid UTF-8 gives null, not text with replacement characters, so callers must check
        // the result before using it.
        QVERIFY(!BqCommonInterface::ConvertCharToUtft32("bad \xff\xfe"));
        QVERIFY(!BqCommonInterface::ConvertCharToUtft32(nullptr));
    }

    void clocks()
    {
        const auto a = BqCommonInterface::getSystemTime();
        BqCommonInterface::Sleep(20000);
        const auto b = BqCommonInterface::getSystemTime();
        QVERIFY(b - a >= 20000);
        // The bound is in microseconds; a clock that returned seconds or milliseconds would fall
        // far below it.
        QVERIFY(BqCommonInterface::getDateTime() > 1600000000ULL * 1000000ULL);
    }
};

QTEST_GUILESS_MAIN(TestBqCommonInterface)
#include "test_BqCommonInterface.moc"
