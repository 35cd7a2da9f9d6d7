/*
 * Writes small config.xml files into temporary folders and checks what is read from them, then
 * checks the catalogues that ship with the program. QReadFrameXML turns one file into one
 * QFrameChunk, and the three managers search a folder for such files and keep the chunks as a
 * list. The tests go in that order: attributes, frame pictures, equaliser and rate, then whole
 * folders. The hand-written files of the single-file tests share one temporary folder, with a
 * sub-folder for each name.
 */
#include "editor/QAudioEffectManager.h"
#include "editor/QFrameChunk.h"
#include "editor/QFrameChunkManager.h"
#include "editor/QReadFrameXML.h"
#include "editor/QVideoEffectManager.h"

#include "common/QIAnyUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Creates the parent folders first, which also succeeds if they exist. A short write counts as a
// failure, since the number of bytes written must equal the size of the data.
bool writeFile(const QString& path, const QByteArray& data)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A file that can't be opened gives the same empty array as an empty file, so compare the result
// only with contents that aren't empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A shipped catalogue entry's pictures all exist and decode.
bool imageReadable(const QString& path)
{
    // An unknown format fails canRead(), and a picture whose size can't be told fails the second
    // check.
    QImageReader reader(path);
    return reader.canRead() && reader.size().isValid();
}

} // namespace

class TestQReadFrameXML : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty string if the file could not be written. The file is always called
    // config.xml, so the name of its folder is what keeps two tests from overwriting each other.
    QString writeConfig(const QString& name, const QByteArray& xml)
    {
        const QString path = m_dir.path() + "/" + name + "/config.xml";
        return writeFile(path, xml) ? path : QString();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void rootAttributes_data()
    {
        QTest::addColumn<QByteArray>("root");
        QTest::addColumn<int>("minVersion");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("thumbnail");

        QTest::newRow("all") << QByteArray(R"(<E APPMinVersion="3" Version="12" Name="Glow" Thumbnail="t.png"/>)") << 3
                             << 12 << "Glow"
                             << "t.png";
        QTest::newRow("none") << QByteArray("<E/>") << 0 << 0 << ""
                              << "";
        // Text that is not a whole number counts as 0 and is not cut short: "2.5" gives 0, not 2.
        // A missing attribute gives 0 too, so the two cases can't be told apart afterwards.
        QTest::newRow("bad integers") << QByteArray(R"(<E APPMinVersion="x1" Version="2.5"/>)") << 0 << 0 << ""
                                      << "";
        // Names are compared case-sensitively.
        QTest::newRow("wrong case") << QByteArray(R"(<E appminversion="3" version="4" name="n" thumbnail="t"/>)") << 0
                                    << 0 << ""
                                    << "";
    }

    void rootAttributes()
    {
        QFETCH(QByteArray, root);
        const QString path = writeConfig(QTest::currentDataTag(), root);
        QVERIFY(!path.isEmpty());
        // The caller owns the chunk that readFrameChunk() returns; the smart pointer frees it even
        // if a check below ends the test early.
        std::unique_ptr<QFrameChunk> chunk(QReadFrameXML::readFrameChunk(path));
        QVERIFY(chunk);
        QTEST(chunk->m_APPMinVersion, "minVersion");
        QTEST(chunk->m_Version, "version");
        QTEST(chunk->m_strName, "name");
        QTEST(chunk->m_strThumbnail, "thumbnail");
        // The two static getters take the path, not the chunk, and have to agree with the full
        // read, also in falling back to 0.
        QTEST(QReadFrameXML::getAPPMinVersion(path), "minVersion");
        QTEST(QReadFrameXML::getVersionId(path), "version");
        QVERIFY(chunk->m_frameInfoList.isEmpty());
        QVERIFY(chunk->m_eqMap.isEmpty());
        // A file without a Rate element has the rate 100, not 0.
        QCOMPARE(chunk->m_nRate, 100);
    }

    void frameInfo()
    {
        // Each FrameInfo replaces the name and pictures of the one before. The element name must
        // match exactly, so "Other" and "frameinfo" are passed over. Inside a FrameInfo the tag
        // does not matter, and "AnyTag" counts as a picture just as "Image" does.
        const QString path = writeConfig("frames", R"(<Effect Name="e">
            <FrameInfo Name="first"><Image FileName="a.png" Width="1" Height="1" Type="2"/></FrameInfo>
            <!-- a comment is no element -->
            <Other><Image FileName="ignored.png"/></Other>
            <frameinfo Name="wrong case"/>
            <FrameInfo Name="second">
                <Image FileName="wide.png" Width="1920" Height="1080" Type="3"/>
                text between
                <AnyTag FileName="small.png" Width="640" Height="bad" Type=""/>
            </FrameInfo>
        </Effect>)");
        std::unique_ptr<QFrameChunk> chunk(QReadFrameXML::readFrameChunk(path));
        QVERIFY(chunk);
        QCOMPARE(chunk->m_strFrameName, QString("second"));
        // Two, not three: "a.png" from the first FrameInfo is gone.
        QCOMPARE(chunk->m_frameInfoList.size(), 2);
        const FrameInfoItem& wide = chunk->m_frameInfoList.at(0);
        QCOMPARE(wide.m_strFileName, QString("wide.png"));
        QCOMPARE(wide.m_nWidth, 1920);
        QCOMPARE(wide.m_nHeight, 1080);
        QCOMPARE(wide.m_nType, 3);
        const FrameInfoItem& small = chunk->m_frameInfoList.at(1);
        QCOMPARE(small.m_strFileName, QString("small.png"));
        QCOMPARE(small.m_nWidth, 640);
        // A bad number spoils only its own field. The item stays in the list with the width 640 it
        // could read.
        QCOMPARE(small.m_nHeight, 0);
        QCOMPARE(small.m_nType, 0);
    }

    void equaliserAndRate_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<double>>("frequencies");
        QTest::addColumn<QList<double>>("gains");
        QTest::addColumn<int>("rate");

        // The map is sorted by frequency, so 60 comes first although the file lists it second. The
        // repeated 1000 overwrites its gain of 3 with 6.
        QTest::newRow("ascending, repeat keeps last")
            << QByteArray(R"(<EQ><P hz="1000" db="3"/><P hz="60" db="-2.5"/><P hz="1000" db="6"/></EQ>)")
            << QList<double>{60, 1000} << QList<double>{-2.5, 6} << 100;
        QTest::newRow("rate") << QByteArray(R"(<Rate Value="125"/>)") << QList<double>{} << QList<double>{} << 125;
        // An empty or missing value leaves the rate at 100, but text that is no number, as in the
        // last row, sets it to 0.
        QTest::newRow("empty rate") << QByteArray(R"(<Rate Value=""/>)") << QList<double>{} << QList<double>{} << 100;
        QTest::newRow("rate without value") << QByteArray("<Rate/>") << QList<double>{} << QList<double>{} << 100;
        QTest::newRow("bad rate") << QByteArray(R"(<Rate Value="fast"/>)") << QList<double>{} << QList<double>{} << 0;
    }

    void equaliserAndRate()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<double>, frequencies);
        QFETCH(QList<double>, gains);
        // The prefix gives these rows folders of their own. The root is "A" here and "E" or
        // "Effect" elsewhere, as its name is not checked.
        const QString path = writeConfig(QString("eq-") + QTest::currentDataTag(), "<A>" + body + "</A>");
        std::unique_ptr<QFrameChunk> chunk(QReadFrameXML::readFrameChunk(path));
        QVERIFY(chunk);
        QCOMPARE(chunk->m_eqMap.keys(), frequencies);
        QCOMPARE(chunk->m_eqMap.values(), gains);
        QTEST(chunk->m_nRate, "rate");
    }

    void missingFileGivesNothing()
    {
        QVERIFY(!QReadFrameXML::readFrameChunk(m_dir.path() + "/nowhere/config.xml"));
        // The same 0 as for a file without a version, so the result does not tell whether the file
        // exists.
        QCOMPARE(QReadFrameXML::getVersionId(m_dir.path() + "/nowhere/config.xml"), 0);
        // A folder where the file is expected.
        QVERIFY(QDir().mkpath(m_dir.path() + "/folder/config.xml"));
        // The path exists but can't be opened as a file, which has to end in a null pointer as
        // well.
        QVERIFY(!QReadFrameXML::readFrameChunk(m_dir.path() + "/folder/config.xml"));
    }

    // A catalogue folder: entries in name order, folders set, a broken file
    // skipped and left as it was, a sub-folder without "config.xml" ignored.
    void catalogueFolder()
    {
        // A separate folder, because a manager searches everything below its root and must not
        // meet the files of the other tests.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path() + "/VideoEffects";
        QVERIFY(writeFile(root + "/b_second/config.xml", R"(<E Name="B" Thumbnail="b.png"/>)"));
        // Written after "b_second", so the expected order can't come from the order of creation.
        QVERIFY(writeFile(root + "/a_first/config.xml", R"(<E Name="A" Thumbnail="a.png"/>)"));
        QVERIFY(writeFile(root + "/c_deeper/inner/config.xml", R"(<E Name="C" Thumbnail="c.png"/>)"));
        // FrameInfo is never closed, so the parser meets the error only after it has read a valid
        // name. The whole entry has to be dropped all the same.
        const QByteArray broken = "<E Name=\"broken\"><FrameInfo></E>";
        QVERIFY(writeFile(root + "/ab_broken/config.xml", broken));
        QVERIFY(writeFile(root + "/d_empty/readme.txt", "no catalogue file here"));

        QVideoEffectManager effects(root, nullptr);
        const QList<QFrameChunk*> list = effects.getVideoEffectlist();
        // Five folders give three entries: "ab_broken" and "d_empty" drop out without leaving gaps
        // in the numbering.
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)->m_strName, QString("A"));
        QCOMPARE(list.at(1)->m_strName, QString("B"));
        QCOMPARE(list.at(2)->m_strName, QString("C"));
        QCOMPARE(list.at(0)->m_strPath, root + "/a_first");
        // The search goes deeper than one level, and the path is that of the folder which holds
        // the file, not of the folder right below the root.
        QCOMPARE(list.at(2)->m_strPath, root + "/c_deeper/inner");
        QCOMPARE(list.at(1)->getThumbnailImage(), root + "/b_second/b.png");
        // The index is the position in the list, and the very same object comes back, not a copy.
        // Outside 0 to 2 the result is null.
        QCOMPARE(effects.getFrameChunk(0), list.at(0));
        QCOMPARE(effects.getFrameChunk(2), list.at(2));
        QVERIFY(!effects.getFrameChunk(3));
        QVERIFY(!effects.getFrameChunk(-1));
        QCOMPARE(readAll(root + "/ab_broken/config.xml"), broken);

        // The other two managers read the same way.
        QFrameChunkManager frames(root, nullptr);
        QCOMPARE(frames.getFrameChunklist().size(), 3);
        QAudioEffectManager audio(root, nullptr);
        QCOMPARE(audio.getFrameChunklist().size(), 3);
        QCOMPARE(audio.getFrameChunk(1)->m_strName, QString("B"));
    }

    void missingCatalogueFolder()
    {
        QAudioEffectManager audio(m_dir.path() + "/NoSuchFolder/", nullptr);
        QVERIFY(audio.getFrameChunklist().isEmpty());
        // Index 0 has to be checked as well; on an empty list it is already out of range.
        QVERIFY(!audio.getFrameChunk(0));
    }

    // The catalogue the program ships, read from the resource folder.
    void shippedAudioEffects()
    {
        QAudioEffectManager audio;
        const QList<QFrameChunk*> list = audio.getFrameChunklist();
        // A lower bound only, so new effects can be added without touching the test.
        QVERIFY(list.size() >= 4);
        for (const QFrameChunk* entry : list) {
            QVERIFY2(entry->m_strPath.startsWith(QIAnyUtil::getResourcePath() + "/AudioEffects/"),
                     qPrintable(entry->m_strPath));
            QVERIFY(!entry->m_strName.isEmpty());
            QVERIFY2(imageReadable(entry->getThumbnailImage()), qPrintable(entry->getThumbnailImage()));
            QVERIFY2(!entry->m_eqMap.isEmpty(), qPrintable(entry->m_strName));
            // The shipped audio effects work through the equaliser alone; none changes the rate.
            QCOMPARE(entry->m_nRate, 100);
        }
    }

    // Entry 0 of the picture catalogues lays nothing over the picture (it is
    // the one marked after a reset); every other entry has a 16:9 and a 4:3
    // picture that exist at their listed size, and effects a known mix mode.
    void shippedPictureCatalogues_data()
    {
        QTest::addColumn<bool>("effects");
        QTest::newRow("video effects") << true;
        QTest::newRow("frames") << false;
    }

    void shippedPictureCatalogues()
    {
        QFETCH(bool, effects);
        // Both managers are built for either row, and the flag merely picks the list. They live
        // until the end of the test, as long as the list is used.
        QVideoEffectManager effectManager;
        QFrameChunkManager frameManager;
        const QList<QFrameChunk*> list =
            effects ? effectManager.getVideoEffectlist() : frameManager.getFrameChunklist();
        // Checked before at(0), which must not be called on an empty list.
        QVERIFY(list.size() >= 5);
        QVERIFY(list.at(0)->m_frameInfoList.isEmpty());
        for (int i = 0; i < list.size(); ++i) {
            const QFrameChunk* entry = list.at(i);
            QVERIFY2(imageReadable(entry->getThumbnailImage()), qPrintable(entry->getThumbnailImage()));
            QVERIFY(!entry->m_strName.isEmpty());
            // Placed after the thumbnail and name checks, so entry 0 has to pass those too and is
            // excused only from having pictures.
            if (i == 0)
                continue;
            bool wide = false;
            bool narrow = false;
            for (const FrameInfoItem& item : entry->m_frameInfoList) {
                const QString file = entry->m_strPath + "/" + item.m_strFileName;
                QImageReader reader(file);
                // The listed size must be that of the file. The ratio checks below use the listed
                // numbers, so they hold for the real picture only because of this line.
                QCOMPARE(reader.size(), QSize(item.m_nWidth, item.m_nHeight));
                QVERIFY2(item.m_nType >= 0 && item.m_nType <= 5, qPrintable(file));
                // Cross-multiplied, so no division can round: 1920 x 9 = 1080 x 16 = 17280 is
                // 16:9, and below, 640 x 3 = 480 x 4 = 1920 is 4:3. One matching picture is
                // enough, and further sizes are allowed.
                wide = wide || item.m_nWidth * 9 == item.m_nHeight * 16;
                narrow = narrow || item.m_nWidth * 3 == item.m_nHeight * 4;
                if (!effects) {
                    // A frame leaves the middle of the picture visible.
                    const QImage image = reader.read();
                    // Alpha must be exactly 0 in the middle, while any alpha above 0 will do in
                    // the corner. An entirely transparent picture would therefore fail as a frame.
                    QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0);
                    QVERIFY(qAlpha(image.pixel(0, 0)) > 0);
                }
            }
            QVERIFY2(wide && narrow, qPrintable(entry->m_strName));
        }
    }
};

// Runs with a QCoreApplication only, so no display is needed. QImage and QImageReader work without
// one; a widget or QPixmap added here would not.
QTEST_GUILESS_MAIN(TestQReadFrameXML)
#include "test_QReadFrameXML.moc"
