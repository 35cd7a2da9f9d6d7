/*
 * Converts audio fixtures with edited tags through the parallel and the sequential driver, then
 * reads the outputs back to compare tags, cover and decoded sound. The settings object and the
 * output folder are global, so init gives every test a new folder and the converting tests choose
 * their format before they build items. The program also plays a second role: started with
 * JX_TAG_CHILD set, main runs one conversion under a file-size limit instead of the tests and
 * prints the result for the parent to read.
 */
#include <QtTest>

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QProcess>
#include <cstdio>

#include "tests/core/DriverFixtures.h"
#include "core/BqVideoConvertItem.h"
#include "core/QMultiConvertController.h"
#include "core/QNewConvertObject.h"
#include "core/QOutputTagWriter.h"

using namespace DriverFixtures;

// Edited tags written into converted outputs by both drivers, on real
// conversions of the song fixture; outputs checked with ffprobe and ffmpeg.
namespace {

QJsonObject probe(const QString& path)
{
    return TestMedia::ffprobeJson(path, {"-show_format", "-show_streams"});
}

// Looks through the container's tags first and the stream tags after that, ignoring case because
// formats spell the keys differently. A missing tag and an empty one both give an empty string.
QString tag(const QJsonObject& probed, const QString& key)
{
    const QJsonObject tags = probed.value("format").toObject().value("tags").toObject();
    for (auto it = tags.begin(); it != tags.end(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    // Ogg and FLAC comments are stream tags in ffprobe's eyes.
    for (const QJsonValue& s : probed.value("streams").toArray()) {
        const QJsonObject st = s.toObject().value("tags").toObject();
        for (auto it = st.begin(); it != st.end(); ++it)
            if (it.key().compare(key, Qt::CaseInsensitive) == 0)
                return it.value().toString();
    }
    return QString();
}

// ffprobe lists a cover as a stream of its own, marked by the attached_pic disposition.
bool hasAttachedPicture(const QJsonObject& probed)
{
    for (const QJsonValue& s : probed.value("streams").toArray())
        if (s.toObject().value("disposition").toObject().value("attached_pic").toInt() == 1)
            return true;
    return false;
}

// Hashes the decoded samples and not the file, so two files with different tags but the same sound
// give the same value. Mapping only the audio streams leaves a cover out. The result is empty if
// ffmpeg prints nothing, so callers must rule that out before trusting that two hashes match.
QByteArray pcmMd5(const QString& path)
{
    QByteArray md5;
    TestMedia::ffmpeg({"-i", path, "-map", "0:a", "-f", "s16le", "-f", "md5", "-"}, &md5);
    return md5.trimmed();
}

std::string coverPng()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(200, 80, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // PNG data contains zero bytes; this conversion goes by length and keeps them.
    return bytes.toStdString();
}

VEAudioTagInfo editedTags()
{
    VEAudioTagInfo t;
    t.title = "Hi";
    t.artist = "Ann Artist";
    t.album = "Blue Album";
    t.track = "3/12";
    // Year and date disagree on purpose: the outputs must show 2011, so a writer that took the
    // date field would be noticed.
    t.year = "2011";
    t.date = "1999-01-01";
    t.cover = coverPng();
    return t;
}

// Starts from a fresh AttributeSetting, so nothing from an earlier test carries over. The
// container defaults to the extension and is given separately where the two differ, as with m4a in
// mp4 or wma in asf.
void useAudioFormat(const QString& ext, quint32 codec, const QString& container = QString())
{
    AttributeSetting* s = getAttributeSetting();
    *s = AttributeSetting();
    s->bOnlyAudio = true;
    s->fileFormat = container.isEmpty() ? ext : container;
    s->fileExtend = ext;
    s->ACodecsId = codec;
    s->nQuality = 50;
}

// A cover of noise, which compresses badly: the tagged file must grow.
std::string noisyCover()
{
    // About 320 * 320 * 3 = 307200 bytes of colour data that hardly shrink, far more than the few
    // kilobytes the child is allowed beyond the plain output.
    QImage image(320, 320, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The fixed seed makes the same picture on every run. Unsigned arithmetic wraps at 32
            // bits, which is well defined, and the shift below drops the low bits, the least
            // random ones in this kind of generator.
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The child of failedWriteKeepsTheOutput: converts the song to mp3 in the
// given folder with tags too big for its file-size limit, and prints the
// item's end state and output path.
int convertAsChild(const QString& folder)
{
    useAudioFormat("mp3", 0x15001);
    QConverterOperate::setConverterPath(folder);
    BqVideoConvertItem* item = probedItem(fixture("song.mp3"));
    // The exit code only tells whether the item could be set up. A failed conversion still returns
    // 0 and shows in the printed state.
    if (!item)
        return 2;
    VEAudioTagInfo tags = editedTags();
    tags.cover = noisyCover();
    item->m_editConfig.audioTags = tags;
    item->m_strOutputName = "limited";
    QMultiConvertController controller;
    QEventLoop loop;
    QObject::connect(&controller, &QMultiConvertController::emitConverterFinishedAll, &loop, &QEventLoop::quit);
    controller.startConvertList({item});
    // An upper limit, in case the finished signal never comes: the state is then printed as it
    // stands, well before the parent's own wait of 120 seconds runs out.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    // The leading line break puts the answer on a line of its own, even if the engine left its
    // last line open. The parent takes that last line and splits it at the space.
    printf("\n%d %s\n", int(item->getConvertState()), qPrintable(item->getOutputPath()));
    fflush(stdout);
    delete item;
    return 0;
}

} // namespace

class TestQOutputTagWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owns the items made by song(); they live until cleanup, after the drivers local to the test
    // are gone.
    QList<BqVideoConvertItem*> m_items;

    // Gives null when the source cannot be probed, which callers check before use. The tags travel
    // with the item, so one run can mix tagged and untagged outputs.
    BqVideoConvertItem* song(const VEAudioTagInfo& tags, const QString& name,
                             const QString& source = QStringLiteral("song.mp3"))
    {
        BqVideoConvertItem* item = probedItem(fixture(source));
        if (!item)
            return nullptr;
        item->m_editConfig.audioTags = tags;
        item->m_strOutputName = name;
        m_items << item;
        return item;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Makes the pointer type known to the meta-object system by name, as needed for passing it
        // through queued signals.
        qRegisterMetaType<BqVideoConvertItem*>("BqVideoConvertItem*");
    }

    void init()
    {
        // Counts up over all tests and data rows, giving out1, out2 and so on, so outputs with the
        // same name never meet in one folder.
        static int round = 0;
        const QString out = m_dir.path() + QStringLiteral("/out%1/").arg(++round);
        QVERIFY(QDir().mkpath(out));
        QConverterOperate::setConverterPath(out);
        BqVideoConvertItem::clearOutputFileList();
    }

    void cleanup()
    {
        qDeleteAll(m_items);
        // qDeleteAll deletes the items but leaves the pointers in the list; without this the next
        // cleanup would delete them again.
        m_items.clear();
    }

    void whatGetsWritten_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("taggable");
        // None of these files is created, so the answer rests on the path alone. "a.WMA" shows
        // that case does not matter, and "a.mp3.txt" below that only the last suffix counts.
        for (const char* p : {"a.wav", "a.WMA", "a.mp3", "a.aac", "a.m4a", "a.mp4", "a.ogg", "a.ape", "a.flac"})
            QTest::newRow(p) << p << true;
        for (const char* p : {"a.mkv", "a.avi", "a.mov", "a.webm", "noext", "a.mp3.txt"})
            QTest::newRow(p) << p << false;
    }
    void whatGetsWritten()
    {
        QFETCH(QString, path);
        QFETCH(bool, taggable);
        QCOMPARE(QOutputTagWriter::isTaggable(path), taggable);
    }

    void emptyRecordWritesNothing()
    {
        VEAudioTagInfo t;
        QVERIFY(!QOutputTagWriter::hasTags(t));
        // The date alone is never written, so it does not count.
        t.date = "2011-05-03";
        QVERIFY(!QOutputTagWriter::hasTags(t));
        t.disc = "1";
        QVERIFY(QOutputTagWriter::hasTags(t));
        QOutputTagWriter writer;
        // start() gives false when there is nothing to do, either because the record is empty or,
        // in the next line, because the tags have no existing file to go into. Neither attempt may
        // leave the writer busy.
        QVERIFY(!writer.start(VEAudioTagInfo(), {fixture("song.mp3")}));
        QVERIFY(!writer.start(t, {m_dir.filePath("missing.mp3")}));
        QVERIFY(!writer.isBusy());
    }

    void parallelDriverTagsOutputs_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("container");
        QTest::addColumn<quint32>("codec");
        QTest::addColumn<bool>("cover");
        QTest::newRow("mp3") << "mp3"
                             << "mp3" << 0x15001u << true;
        QTest::newRow("m4a") << "m4a"
                             << "mp4" << 0x15002u << true;
        QTest::newRow("flac") << "flac"
                              << "flac" << 0x1500Cu << true;
        QTest::newRow("ogg") << "ogg"
                             << "ogg" << 0x15005u << true;
        // The one row that expects no attached picture, although its item carries the same cover
        // as the others.
        QTest::newRow("wav") << "wav"
                             << "wav" << 0x10000u << false;
        QTest::newRow("wma") << "wma"
                             << "asf" << 0x15008u << true;
    }
    void parallelDriverTagsOutputs()
    {
        QFETCH(QString, ext);
        QFETCH(QString, container);
        QFETCH(quint32, codec);
        QFETCH(bool, cover);
        useAudioFormat(ext, codec, container);
        BqVideoConvertItem* tagged = song(editedTags(), "tagged");
        BqVideoConvertItem* plain = song(VEAudioTagInfo(), "plain");
        QVERIFY(tagged && plain);

        QMultiConvertController controller;
        QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
        // What a history record would read at the finished report.
        QString titleAtReport;
        // No file has this size, so a report that never came cannot pass the comparison at the
        // end.
        qint64 sizeAtReport = -1;
        // The file is probed inside the signal handler, which shows that the tags are already on
        // disk when the finished report goes out, and not only once the whole list is done.
        connect(&controller, &QMultiConvertController::emitConverterFinishedOne, this,
                [&](BqVideoConvertItem* item, bool ok) {
                    if (item != tagged || !ok)
                        return;
                    titleAtReport = tag(probe(item->getOutputPath()), "title");
                    sizeAtReport = QFileInfo(item->getOutputPath()).size();
                });
        controller.startConvertList({tagged, plain});
        QVERIFY(all.wait(120000));
        QCOMPARE(tagged->getConvertState(), QConvertState_Converted);
        QCOMPARE(plain->getConvertState(), QConvertState_Converted);

        const QString out = tagged->getOutputPath();
        QVERIFY(out.endsWith("." + ext));
        const QJsonObject probed = probe(out);
        QCOMPARE(tag(probed, "title"), QString("Hi"));
        QCOMPARE(tag(probed, "artist"), QString("Ann Artist"));
        QCOMPARE(tag(probed, "album"), QString("Blue Album"));
        // Only the start is compared, so both "3" and "3/12" pass, depending on how the format
        // stores the total.
        QVERIFY2(tag(probed, "track").startsWith("3"), qPrintable(tag(probed, "track")));
        QVERIFY2(tag(probed, "date").startsWith("2011") || tag(probed, "year").startsWith("2011") ||
                     tag(probed, "WM/Year") == QString("2011"),
                 qPrintable(QJsonDocument(probed).toJson()));
        QCOMPARE(hasAttachedPicture(probed), cover);
        QCOMPARE(titleAtReport, QString("Hi"));
        // The size seen at the report equals the final one, so nothing was written to the file
        // afterwards.
        QCOMPARE(sizeAtReport, QFileInfo(out).size());

        // The untagged twin keeps the conversion's own tags and the same sound.
        QVERIFY(tag(probe(plain->getOutputPath()), "title") != QString("Hi"));
        QCOMPARE(pcmMd5(out), pcmMd5(plain->getOutputPath()));
        // Two failed decodes would both give an empty hash and count as equal above; this rules
        // that out.
        QVERIFY(!pcmMd5(out).isEmpty());
    }

    // A year typed for a source without one goes into a Vorbis comment as
    // DATE, the name players read (a source's own entry keeps its name).
    void vorbisYearIsNamedDate_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<quint32>("codec");
        QTest::newRow("ogg") << "ogg" << 0x15005u;
        QTest::newRow("flac") << "flac" << 0x1500Cu;
    }
    void vorbisYearIsNamedDate()
    {
        QFETCH(QString, ext);
        QFETCH(quint32, codec);
        useAudioFormat(ext, codec, ext);
        VEAudioTagInfo tags;
        tags.title = "Hi";
        tags.year = "2011";
        BqVideoConvertItem* item = song(tags, "year", QStringLiteral("tone.wav"));
        QVERIFY(item);
        QMultiConvertController controller;
        QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
        controller.startConvertList({item});
        QVERIFY(all.wait(120000));
        QCOMPARE(item->getConvertState(), QConvertState_Converted);
        const QJsonObject probed = probe(item->getOutputPath());
        QCOMPARE(tag(probed, "title"), QString("Hi"));
        // The year must appear under DATE only; a second entry named YEAR would fail the test too.
        QVERIFY2(tag(probed, "date") == QString("2011") && tag(probed, "year").isEmpty(),
                 qPrintable(QJsonDocument(probed).toJson()));
    }

    void sequentialDriverTagsBeforeItsReport()
    {
        useAudioFormat("mp3", 0x15001);
        BqVideoConvertItem* a = song(editedTags(), "first");
        BqVideoConvertItem* b = song(VEAudioTagInfo(), "second");
        QVERIFY(a && b);
        QNewConvertObject driver;
        QSignalSpy total(&driver, &QNewConvertObject::emitConvertTotalFinished);
        QStringList titles;
        connect(&driver, &QNewConvertObject::emitConvertedFinished, this, [&](bool ok) {
            // The report carries no item, so the driver must still point to the title that has
            // just ended. Reading its file here shows that the tags were written before the
            // report.
            BqVideoConvertItem* item = driver.GetCurrentItem();
            titles << (ok && item ? tag(probe(item->getOutputPath()), "title") : QString("failed"));
        });
        driver.AddConvertItem(QList<BqVideoConvertItem*>{a, b});
        driver.OnStartToConvert();
        QVERIFY(total.wait(120000));
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles.at(0), QString("Hi"));
        QVERIFY(titles.at(1) != QString("Hi"));
        QCOMPARE(driver.getConvertConut(), 2);
        QVERIFY(hasAttachedPicture(probe(a->getOutputPath())));
    }

    void failedWriteKeepsTheOutput()
    {
        // The same conversion without tags, for the bytes to compare with.
        useAudioFormat("mp3", 0x15001);
        BqVideoConvertItem* plain = song(VEAudioTagInfo(), "limited");
        QVERIFY(plain);
        QMultiConvertController controller;
        QSignalSpy all(&controller, &QMultiConvertController::emitConverterFinishedAll);
        controller.startConvertList({plain});
        QVERIFY(all.wait(120000));
        QFile plainFile(plain->getOutputPath());
        QVERIFY(plainFile.open(QIODevice::ReadOnly));
        const QByteArray expected = plainFile.readAll();
        // Makes sure the bytes used for comparison are a real conversion and not an empty or
        // broken file.
        QVERIFY(expected.size() > 10000);

        // A child whose writes stop at the output's size plus a little (the
        // limit counts 1024-byte blocks); writes past it fail with EFBIG.
        const QString folder = m_dir.filePath("limited/");
        QVERIFY(QDir().mkpath(folder));
        // With 33000 bytes the division gives 32, plus 8 makes 40 blocks or 40960 bytes. The room
        // left over is always between 7169 and 8192 bytes: enough for the plain output, too little
        // for the noise cover.
        const int blocks = expected.size() / 1024 + 8;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("JX_TAG_CHILD", folder);
        child.setProcessEnvironment(env);
        // Ignoring XFSZ is inherited through exec, so a write past the limit returns an error
        // instead of killing the process. The argument after the script becomes $0, which is this
        // test program itself.
        child.start("bash",
                    {"-c", QString("trap '' XFSZ; ulimit -f %1; exec \"$0\"").arg(blocks),
                     QCoreApplication::applicationFilePath()});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);
        // The engine prints its own lines first; the answer is the last.
        const QStringList answer =
            QString::fromUtf8(child.readAllStandardOutput()).trimmed().split('\n').last().split(' ');
        QCOMPARE(answer.size(), 2);
        // Failing to write tags does not turn a good conversion into a failed one.
        QCOMPARE(answer.at(0).toInt(), int(QConvertState_Converted));
        QFile out(answer.at(1));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // Byte for byte the untagged result, so the broken-off write left no trace in the output.
        QVERIFY(out.readAll() == expected);
        const QString log = QString::fromUtf8(child.readAllStandardError());
        QCOMPARE(log.count("tags not written"), 1);
        QVERIFY(log.contains(answer.at(1)));
        // Nothing was left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    }

    void stopWaitsForTheWrite()
    {
        useAudioFormat("flac", 0x1500C);
        BqVideoConvertItem* item = song(editedTags(), "stopped");
        QVERIFY(item);
        QNewConvertObject driver;
        QSignalSpy finished(&driver, &QNewConvertObject::emitConvertedFinished);
        // Stop as soon as the media is whole: the tag write is then under way.
        connect(&driver, &QNewConvertObject::emitConvertStateChanged, this, [&](BqVideoConvertItem* i) {
            // The converted state is announced before the finished report, and the stop is aimed
            // at that gap. The zero timer runs it on the next turn of the event loop instead of
            // inside the driver's own signal, and the isEmpty check keeps it from being set up
            // once the report is out.
            if (i == item && i->getConvertState() == QConvertState_Converted && finished.isEmpty())
                QTimer::singleShot(0, &driver, &QNewConvertObject::OnStopConvert);
        });
        driver.AddConvertItem(QList<BqVideoConvertItem*>{item});
        driver.OnStartToConvert();
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 120000);
        QTest::qWait(100);
        // Exactly one report, and a successful one: the stop neither turns the finished title into
        // a failure nor causes a second report during the short wait.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(item->getConvertState(), QConvertState_Converted);
        QCOMPARE(tag(probe(item->getOutputPath()), "title"), QString("Hi"));
    }
};

// Written by hand because the program has two roles. The application object comes first, since the
// child's conversion needs an event loop as well; with the variable set, the function returns
// before any test is run.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString childFolder = qEnvironmentVariable("JX_TAG_CHILD");
    if (!childFolder.isEmpty())
        return convertAsChild(childFolder);
    TestQOutputTagWriter test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_QOutputTagWriter.moc"
