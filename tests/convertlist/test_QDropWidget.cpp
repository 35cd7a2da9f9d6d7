/*
 * Drives the import worker from a drop, a file or a folder to the finished list, and checks the
 * exact sequence of reports, items and end signal. Most tests follow one path: build a probe
 * widget and a recorder, start a run, spin the event loop until the end arrives, then compare the
 * recorded trace with one built by the small text helpers. Others call the widget's path
 * expansion, name tests and message text directly, without a run. Timing cases hold the worker on
 * a semaphore, so that a stop or a timer tick falls at a known point. Items collect in the
 * process-wide list, which is emptied after every test.
 */
#include "tests/convertlist/DropWidgetProbe.h"
#include "tests/convertlist/ImportRecorder.h"

#include "tests/fixtures/AudioCdFixture.h"
#include "tests/fixtures/BlurayFixture.h"
#include "tests/TestMedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QSemaphore>
#include <QTemporaryDir>

#include "common/FreedMemory.h"
#include "common/QIAnyUtil.h"
#include <QUrl>
#include <QtTest>

#include <unistd.h>

namespace {

const QString kSearching = QStringLiteral("Searching...");

// A search report has the fixed text in place of a path and an empty count, so three ticks in it
// reads "S:Searching...||3".
QString searching(double progress)
{
    return QStringLiteral("S:%1||%2").arg(kSearching).arg(progress);
}

// The counterpart for a source being imported, for example "S:/a/clip.mp4|1/2|50". The number goes
// through the same arg() as in the recorder's trace, so fractions are rounded alike on both sides.
QString report(const QString& path, const QString& count, double progress)
{
    return QStringLiteral("S:%1|%2|%3").arg(path, count).arg(progress);
}

// An empty array makes a file of zero bytes and still succeeds, as 0 bytes written equals its
// size. By default the file holds one byte, enough where only the name matters.
bool touch(const QString& path, const QByteArray& data = "x")
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A hard link where the file system allows it, else a copy.
bool place(const QString& from, const QString& to)
{
    // A link cannot cross file systems, hence the copy. When the target already exists both calls
    // refuse, so the result is false and nothing is overwritten.
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 || QFile::copy(from, to);
}

BqVideoConvertManager* manager()
{
    return BqVideoConvertManager::getConvertManagerObject();
}

} // namespace

// QtTest runs the private slots in the order they are declared and calls a matching _data function
// first to get the rows. Each test makes its own widget; only the fixtures below and the
// process-wide list are shared.
class TestQDropWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both disc fixtures are written once in initTestCase and only read after that. A test that
    // changed them would affect those after it.
    QString m_bluray;
    QString m_cue;

    // The worker's signals are queued to this thread, so the wait has to run the event loop; a
    // plain sleep would never see the end. It returns at once when the recorder has already seen
    // an end, so each further run needs a new recorder.
    static bool waitFinished(const ImportRecorder& recorder, int timeoutMs = 60000)
    {
        return QTest::qWaitFor([&] { return recorder.finished > 0; }, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QString error;
        BlurayFixtureClip first;
        BlurayFixtureClip second;
        second.seconds = 2;
        m_bluray = m_dir.path() + "/Movie";
        // A failed check here makes QtTest skip all the tests, so the fixtures' own error text is
        // passed on.
        QVERIFY2(writeBlurayFixture(m_bluray, {first, second}, &error), qPrintable(error));
        m_cue = writeAudioCdFixture(m_dir.path(), {1.0, 1.0}, &error);
        QVERIFY2(!m_cue.isEmpty(), qPrintable(error));
    }

    // Called after every test and every data row. Items left over would upset the tests that
    // compare GetItemCount() or the items' indexes.
    void cleanup() { manager()->ClearItems(); }

    void metaTypesAreRegistered()
    {
        DropWidgetProbe widget;
        // A queued signal copies its arguments by their registered type. Without these names Qt
        // would drop the call with a warning, and nothing from the worker would reach the page.
        // The widget is built first, so a registration done in its constructor counts.
        QVERIFY(QMetaType::type("LoadingData") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("BqVideoConvertItem*") != QMetaType::UnknownType);
        QVERIFY(widget.acceptDrops());
        // The list page relies on this order of the signals.
        const QMetaObject* meta = widget.metaObject();
        // moc numbers signals in the order they are declared, so adding or moving a signal between
        // these three in the widget's header breaks this check.
        const int first = meta->indexOfSignal("emitConvertItem(BqVideoConvertItem*)");
        QVERIFY(first >= 0);
        QCOMPARE(meta->indexOfSignal("emitExecuteFinished()"), first + 1);
        QCOMPARE(meta->indexOfSignal("emitExecuteState(LoadingData)"), first + 2);
    }

    void emptyListDoesNothing()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        widget.StartTraversalThread({});
        // The absence of a signal can only be shown by waiting: a worker started by mistake gets
        // time to report before the list is checked.
        QTest::qWait(100);
        QVERIFY(recorder.events.isEmpty());
        QVERIFY(!widget.IsRunning());
        QVERIFY(!widget.timerActive());
    }

    void dragAcceptsOnlyUriLists_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("uri list") << "text/uri-list" << true;
        QTest::newRow("row reorder") << "application/x-dnditemdata" << false;
        QTest::newRow("plain text") << "text/plain" << false;
    }
    void dragAcceptsOnlyUriLists()
    {
        QFETCH(QString, format);
        QFETCH(bool, accepted);
        DropWidgetProbe widget;
        QMimeData data;
        data.setData(format, "file:///tmp/x.mp4\r\n");
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The event starts with the opposite answer, so a handler that leaves it untouched fails
        // in the accepted rows and in the refused ones.
        event.setAccepted(!accepted);
        widget.dragEnterEvent(&event);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void dropOfLinksToNoLocalFile()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        QMimeData data;
        // Neither link has a local path, yet the drop has URLs, so a run does start: one search
        // report from the start, one from the worker, then the end.
        data.setUrls({QUrl("https://example.invalid/a.mp4"), QUrl("ftp://example.invalid/b.mkv")});
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        widget.dropEvent(&event);
        QVERIFY(waitFinished(recorder));
        QCOMPARE(recorder.trace(), QStringList({searching(0), searching(0), "F"}));
    }

    // Local links become paths in their order; the others give empty paths
    // that the expansion drops.
    void dropOfLocalFiles()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(TestMedia::fixture("small.mp4")), QUrl("https://example.invalid/a.mp4"),
                      QUrl::fromLocalFile(TestMedia::fixture("tiny.mp4"))});
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        widget.dropEvent(&event);
        QVERIFY(waitFinished(recorder));
        QCOMPARE(recorder.itemNames(), QStringList({"small.mp4", "tiny.mp4"}));
    }

    void dropWithoutUrlsDoesNothing()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        QMimeData data;
        // Plain text gives the mime data no URLs at all. Unlike links that are not local, this
        // starts no run, so not even an end signal comes.
        data.setText("not a list of links");
        QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        widget.dropEvent(&event);
        QTest::qWait(100);
        QVERIFY(recorder.events.isEmpty());
    }

    // The whole sequence of two plain files, one program each.
    void twoClipsInOrder()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        const QString a = TestMedia::fixture("clip.mp4");
        const QString b = TestMedia::fixture("clip.mkv");
        widget.StartTraversalThread({a, b});
        QVERIFY(waitFinished(recorder));
        const QStringList trace = recorder.trace();
        // Stops the test here when the reports are missing, before at(1) below would read past the
        // end.
        QVERIFY(trace.size() >= 2);
        // c: the count of search ticks the worker took, normally 0 here.
        const double c = recorder.events.at(1).state.progress;
        // The sources share equally what the search left of the bar. With c = 0 the first clip
        // ends at 50; with c = 4 it ends at 4 + 96 / 2 = 52. Each source is reported before its
        // item with the old value and after it with the new one.
        const double half = c + (100 - c) / 2;
        QCOMPARE(trace,
                 QStringList({searching(0), searching(c), report(a, "1/2", c), "I:clip.mp4", report(a, "1/2", half),
                              report(b, "2/2", half), "I:clip.mkv", report(b, "2/2", 100), "F"}));
        QCOMPARE(manager()->GetItemCount(), 2);
        QVERIFY(!widget.timerActive());
    }

    // Sources are probed together; the slow first one still comes first
    // and every item keeps the user's place (a file that is not media, in
    // the middle, gives nothing, as before).
    void orderKeptWhileProbedTogether()
    {
        QTemporaryDir dir;
        QStringList sources{TestMedia::fixture("hd1080.mp4")};
        QStringList expected{"hd1080.mp4"};
        for (int i = 0; i < 12; ++i) {
            const QString name = QString("tiny%1.mp4").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(QFile::copy(TestMedia::fixture("tiny.mp4"), dir.filePath(name)));
            sources << dir.filePath(name);
            expected << name;
        }
        QFile text(dir.filePath("notes.mp4"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a video");
        text.close();
        // Place 5 lies between tiny03.mp4 and tiny04.mp4, so a source that gives nothing has good
        // ones on both sides.
        sources.insert(5, text.fileName());
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        // The counter belongs to the whole process and earlier runs have raised it, so only the
        // difference over this run is compared.
        const int givenBack = FreedMemory::requests();
        widget.StartTraversalThread(sources);
        QVERIFY(waitFinished(recorder));
        QCOMPARE(recorder.itemNames(), expected);
        // The probes' freed buffers go back to the system once, at the end.
        QCOMPARE(FreedMemory::requests() - givenBack, 1);
        const QList<BqVideoConvertItem*> listed = manager()->GetItemList();
        QCOMPARE(listed.size(), expected.size());
        for (int i = 0; i < listed.size(); ++i) {
            QCOMPARE(listed[i]->m_strFileName, expected[i]);
            // The indexes run without a gap: the text file that gave no item uses up no number.
            QCOMPARE(listed[i]->m_nIndex, i);
        }
    }

    // Each thumbnail file is written by the import's worker beside its
    // probe: it is in place, under its name, when the item reaches the GUI
    // thread (where this widget makes no row). The item keeps no picture
    // beyond the drawn cover, and no handle keeps a source open.
    void thumbnailsComeFromTheWorker_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QSize>("cover"); // invalid: none
        QTest::newRow("1080p video") << "hd1080.mp4" << QSize(196, 110);
        QTest::newRow("embedded art") << "song.mp3" << QSize(152, 152);
        QTest::newRow("sound only") << "tone.wav" << QSize();
    }
    void thumbnailsComeFromTheWorker()
    {
        QFETCH(QString, fixture);
        QFETCH(QSize, cover);
        const auto cachePath = [](const QString& source) {
            // Repeats the cache's naming rule: the MD5 of the source's path in hex, with ".JPG"
            // added. The path is hashed and not the content, so four copies of one fixture have
            // four separate thumbnails. A change to the rule has to be made here too.
            return QIAnyUtil::getAppDataPath() + "/Temp/" +
                QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Md5).toHex() + ".JPG";
        };
        QTemporaryDir dir;
        QStringList sources;
        for (int i = 0; i < 4; ++i) {
            sources << dir.filePath(QString("copy%1.%2").arg(i).arg(QFileInfo(fixture).suffix()));
            QVERIFY(place(TestMedia::fixture(fixture), sources.last()));
            // A file left under that name would pass for one the worker had just written.
            QFile::remove(cachePath(sources.last()));
        }
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        QStringList namedOnArrival;
        QList<bool> writtenOnArrival;
        // Name and file are looked up the moment each item arrives; after the run it could no
        // longer be told whether the picture was there in time. The slot runs on the GUI thread in
        // the order of arrival, so entry i belongs to source i.
        connect(&widget, &QDropWidget::emitConvertItem, this, [&](BqVideoConvertItem* item) {
            namedOnArrival << (item ? item->m_strThumbPath : QString("(null)"));
            writtenOnArrival << (item && QFileInfo(cachePath(item->m_strFilePath)).isFile());
        });
        widget.StartTraversalThread(sources);
        QVERIFY(waitFinished(recorder));
        QCOMPARE(manager()->GetItemCount(), sources.size());

        for (int i = 0; i < sources.size(); ++i) {
            const BqVideoConvertItem* item = manager()->GetItem(i);
            QCOMPARE(item->m_strFilePath, sources[i]);
            const QString path = cachePath(sources[i]);
            if (!cover.isValid()) {
                // A sound without art may have no cover object or an empty one. Either way it is
                // given no thumbnail name and no file is written.
                QVERIFY(!item->m_pCoverImage || item->m_pCoverImage->isNull());
                QCOMPARE(namedOnArrival[i], QString());
                QVERIFY(!QFileInfo::exists(path));
                continue;
            }
            QVERIFY(item->m_pCoverImage);
            // For 196x110 the limit below is 588 bytes a row, already a multiple of four, times
            // 110 rows: 64680 bytes. The same picture at four bytes a pixel needs 86240 and fails.
            QCOMPARE(item->m_pCoverImage->size(), cover);
            // Three bytes a pixel of the drawn size (an opaque picture).
            QVERIFY2(item->m_pCoverImage->sizeInBytes() <= qint64((cover.width() * 3 + 3) / 4 * 4) * cover.height(),
                     qPrintable(QString::number(item->m_pCoverImage->sizeInBytes())));
            QCOMPARE(namedOnArrival[i], path);
            QVERIFY(writtenOnArrival[i]);
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            const QImage written = reader.read().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(written.size(), cover);
            const QImage kept = item->m_pCoverImage->convertToFormat(QImage::Format_RGB32);
            // JPEG loses detail, so the written file and the cover in memory cannot be compared
            // bit by bit. The differences of all three channels are added up instead.
            qint64 off = 0;
            for (int y = 0; y < cover.height(); ++y)
                for (int x = 0; x < cover.width(); ++x) {
                    const QRgb a = written.pixel(x, y), b = kept.pixel(x, y);
                    off += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                }
            // The mean difference per channel value, on a scale of 0 to 255. At 152x152 there are
            // 69312 values, so the sum has to stay below 554496.
            const double mean = double(off) / (3.0 * cover.width() * cover.height());
            QVERIFY2(mean < 8, qPrintable(QString::number(mean)));
        }
        // Every information handle and decoder of the probes is closed.
        const QFileInfoList fds =
            QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
        // Each entry in this folder is a link from an open descriptor to its file, so a source
        // found among the targets is still held open.
        for (const QFileInfo& fd : fds)
            QVERIFY2(!sources.contains(fd.symLinkTarget()), qPrintable(fd.symLinkTarget()));
    }

    void sourcesBecomeItems_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("programs");
        QTest::addColumn<bool>("disc");
        // One source with several programs gives one item for each. They share the path and are
        // told apart by their program index.
        QTest::newRow("two programs") << "programs.ts" << QStringList{"Alpha", "Beta"} << QList<int>{0, 1} << false;
        QTest::newRow("DVD folder") << "dvd" << QStringList{"dvd_title_001", "dvd_title_002"} << QList<int>{0, 1}
                                    << true;
        QTest::newRow("DVD image") << "dvd.iso" << QStringList{"TESTDVD_title_001", "TESTDVD_title_002"}
                                   << QList<int>{0, 1} << true;
        // The "@" names stand for the fixtures made in initTestCase and are turned into paths in
        // the test. An empty list of names means that only the start of each title's name is
        // checked.
        QTest::newRow("Blu-ray") << "@bluray" << QStringList() << QList<int>{0, 1} << true;
        QTest::newRow("audio CD") << "@cue" << QStringList{"Fixture Album_title_001"} << QList<int>{0} << true;
    }
    void sourcesBecomeItems()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, programs);
        QFETCH(bool, disc);
        const QString path = source == "@bluray" ? m_bluray : source == "@cue" ? m_cue : TestMedia::fixture(source);
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        widget.StartTraversalThread({path});
        QVERIFY(waitFinished(recorder));

        const QVector<ImportEvent> items = recorder.items();
        QCOMPARE(items.size(), programs.size());
        for (int i = 0; i < items.size(); ++i) {
            QVERIFY(!items[i].null);
            QCOMPARE(items[i].path, path);
            QCOMPARE(items[i].program, programs[i]);
            QCOMPARE(items[i].disc, disc);
            if (!names.isEmpty())
                QCOMPARE(items[i].name, names[i]);
            else
                QVERIFY2(items[i].name.startsWith("Movie_title_"), qPrintable(items[i].name));
        }
        // Every report of the one source carries "1/1"; the last one reaches 100.
        const ImportEvent& last = recorder.events.at(recorder.events.size() - 2);
        QCOMPARE(last.kind, ImportEvent::State);
        QCOMPARE(last.state.count, QStringLiteral("1/1"));
        QCOMPARE(last.state.progress, 100.0);
        QCOMPARE(recorder.events.last().kind, ImportEvent::Finished);
        QCOMPARE(manager()->GetItemCount(), programs.size());
    }

    // A DVD of two titles: the bar moves by half the source's share per title.
    void discTitlesShareTheSourceStep()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        const QString dvd = TestMedia::fixture("dvd");
        const QString clip = TestMedia::fixture("clip.mp4");
        widget.StartTraversalThread({dvd, clip});
        QVERIFY(waitFinished(recorder));
        const double c = recorder.events.at(1).state.progress;
        // With c = 0 each source has 50 of the bar, and the two titles take 25 each: the reports
        // go 0, 25, 50 for the DVD and 50, 100 for the clip. The count stays "1/2" for both titles
        // because it counts sources, not items.
        const double step = (100 - c) / 2;
        QCOMPARE(recorder.trace(),
                 QStringList({searching(0), searching(c), report(dvd, "1/2", c), "I:dvd_title_001",
                              report(dvd, "1/2", c + step / 2), "I:dvd_title_002", report(dvd, "1/2", c + step),
                              report(clip, "2/2", c + step), "I:clip.mp4", report(clip, "2/2", 100), "F"}));
    }

    // Broken and unusable sources are skipped without a word; the rest goes
    // on and the run still ends.
    void badSourcesAreSkipped()
    {
        QTemporaryDir dir;
        const QString empty = dir.path() + "/empty.mp4";
        QVERIFY(touch(empty, QByteArray()));
        const QString dangling = dir.path() + "/dangling.mp4";
        // A symbolic link whose target was never made: its name looks like a clip, but there is
        // nothing to open.
        QVERIFY(QFile::link(dir.path() + "/gone.mp4", dangling));
        const QString emptyFolder = dir.path() + "/nothing";
        QVERIFY(QDir().mkpath(emptyFolder));
        const QString badDvd = dir.path() + "/baddvd";
        QVERIFY(QDir().mkpath(badDvd + "/VIDEO_TS"));
        // The folder has the layout of a DVD, but its IFO holds only one repeated byte.
        QVERIFY(touch(badDvd + "/VIDEO_TS/VIDEO_TS.IFO", QByteArray(4096, '\x55')));
        const QStringList bad = {dir.path() + "/missing.mp4",
                                 empty,
                                 dangling,
                                 emptyFolder,
                                 dir.path() + "/nofolder",
                                 badDvd,
                                 TestMedia::fixture("truncated.mp4"),
                                 TestMedia::fixture("truncated.ts"),
                                 TestMedia::fixture("notmedia.mp4"),
                                 dir.path() + "/README"};

        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        // The good clip stands last, so it arrives only if the run gets past each of the bad
        // sources.
        widget.StartTraversalThread(bad + QStringList{TestMedia::fixture("small.mp4")});
        QVERIFY(waitFinished(recorder));
        QCOMPARE(recorder.finished, 1);
        QCOMPARE(recorder.events.last().kind, ImportEvent::Finished);
        // truncated.ts may still hold a readable head; nothing else does.
        QStringList names = recorder.itemNames();
        names.removeAll("truncated.ts");
        QCOMPARE(names, QStringList{"small.mp4"});
        for (const ImportEvent& e : recorder.items())
            QVERIFY(!e.null);
    }

    void folderImportsMediaOnly()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/drop";
        QVERIFY(QDir().mkpath(root + "/.hidden"));
        QVERIFY(QDir().mkpath(root + "/deeper/still"));
        QVERIFY(QDir().mkpath(dir.path() + "/elsewhere"));
        QVERIFY(place(TestMedia::fixture("tiny.mp4"), root + "/deeper/still/clip.MP4"));
        QVERIFY(place(TestMedia::fixture("dvd.iso"), root + "/dvd.iso"));
        QVERIFY(touch(root + "/notes.txt"));
        QVERIFY(place(TestMedia::fixture("cover.png"), root + "/cover.jpg"));
        QVERIFY(place(TestMedia::fixture("multi.srt"), root + "/clip.srt"));
        // This and the next lines offer playable clips by four routes the walk does not take: a
        // hidden file, a hidden folder, a linked folder and a linked file. The content is good
        // each time, so only the name or the link can keep them out.
        QVERIFY(place(TestMedia::fixture("tiny.mp4"), root + "/.hidden.mp4"));
        QVERIFY(place(TestMedia::fixture("tiny.mp4"), root + "/.hidden/clip.mp4"));
        QVERIFY(place(TestMedia::fixture("tiny.mp4"), dir.path() + "/elsewhere/linked.mp4"));
        QVERIFY(QFile::link(dir.path() + "/elsewhere", root + "/link"));
        QVERIFY(QFile::link(dir.path() + "/elsewhere/linked.mp4", root + "/filelink.mp4"));

        DropWidgetProbe widget;
        QStringList found = widget.loadingFolder(root);
        // Order is not the subject here, so both results are sorted before they are compared.
        found.sort();
        QCOMPARE(found, QStringList({root + "/deeper/still/clip.MP4", root + "/dvd.iso"}));

        ImportRecorder recorder(&widget);
        widget.StartTraversalThread({root});
        QVERIFY(waitFinished(recorder));
        QStringList names = recorder.itemNames();
        names.sort();
        // Two files give three items, since the image holds two titles. The sort goes by character
        // code, which puts capitals before small letters. The counts below still end in "/2", as
        // they number the files the walk found and not the folder or the items.
        QCOMPARE(names, QStringList({"TESTDVD_title_001", "TESTDVD_title_002", "clip.MP4"}));
        for (const ImportEvent& e : recorder.events) {
            // Reports from the search have an empty count and are left out.
            if (e.kind == ImportEvent::State && !e.state.count.isEmpty())
                QVERIFY2(e.state.count == "1/2" || e.state.count == "2/2", qPrintable(e.state.count));
        }
    }

    // Files in natural name order, the folder's own before its subfolders',
    // whatever order they were made in; the import keeps that order.
    void folderWalkIsInNaturalOrder()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/parts";
        QVERIFY(QDir().mkpath(root + "/extra 10"));
        QVERIFY(QDir().mkpath(root + "/Extra 2"));
        const QStringList made = {"part10.mp4",     "Part3.mp4",       "part1.mp4",     "part2.mp4",
                                  "extra 10/b.mp4", "Extra 2/a11.mp4", "Extra 2/a9.mp4"};
        for (const QString& name : made)
            QVERIFY(place(TestMedia::fixture("tiny.mp4"), root + "/" + name));
        // Numbers compare by value and letters without regard to case: part2, Part3, part10, and
        // "Extra 2" before "extra 10". A plain text sort would put Part3 first and part10 before
        // part2.
        const QStringList order = {"part1.mp4",      "part2.mp4",       "Part3.mp4",     "part10.mp4",
                                   "Extra 2/a9.mp4", "Extra 2/a11.mp4", "extra 10/b.mp4"};
        QStringList expected;
        for (const QString& name : order)
            expected << root + "/" + name;

        DropWidgetProbe widget;
        // The walk is first called directly on this thread, so a wrong order can be told apart
        // from one that the import itself mixes up.
        QCOMPARE(widget.loadingFolder(root), expected);
        ImportRecorder recorder(&widget);
        widget.StartTraversalThread({root});
        QVERIFY(waitFinished(recorder));
        QStringList paths;
        for (const ImportEvent& e : recorder.items())
            paths << e.path;
        QCOMPARE(paths, expected);
    }

    // A folder takes what a single import takes: containers the filter's
    // own entries do not name still import from a folder.
    void folderTakesWhatASingleFileTakes()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/more";
        QVERIFY(QDir().mkpath(root));
        const QString tone = "sine=frequency=440:duration=0.5";
        const QString picture = "testsrc=size=64x48:rate=25:duration=0.5";
        const QList<QStringList> makes = {
            {"-f", "lavfi", "-i", tone, "-c:a", "flac", root + "/a.mka"},
            {"-f", "lavfi", "-i", tone, "-c:a", "libopus", root + "/b.opus"},
            {"-f", "lavfi", "-i", tone, root + "/c.aif"},
            {"-f", "lavfi", "-i", picture, "-c:v", "mpeg2video", root + "/d.mxf"},
            {"-f", "lavfi", "-i", picture, "-c:v", "mpeg2video", "-f", "mpeg2video", root + "/e.m2v"},
        };
        for (const QStringList& args : makes) {
            QByteArray err;
            QVERIFY2(TestMedia::ffmpeg(args, nullptr, &err), err.constData());
        }
        DropWidgetProbe widget;
        const QStringList names = {"a.mka", "b.opus", "c.aif", "d.mxf", "e.m2v"};
        for (const QString& name : names) {
            // Made anew for each run: its count of ends starts at 0 and its connections go when
            // the loop turns. The wait below matters as well, since the widget refuses a start
            // while a run is going on.
            ImportRecorder single(&widget);
            widget.StartTraversalThread({root + "/" + name});
            QVERIFY(waitFinished(single));
            QCOMPARE(single.itemNames(), QStringList{name});
        }
        ImportRecorder recorder(&widget);
        widget.StartTraversalThread({root});
        QVERIFY(waitFinished(recorder));
        // The names run from a to e, which is the order of the walk too, so no sort is needed.
        QCOMPARE(recorder.itemNames(), names);
        QVERIFY(widget.skippedSources().isEmpty());
    }

    // Every source that gives no item is named with why, and so is a folder
    // that gives none; files a folder walk does not take (pictures, notes)
    // are not sources.
    void skippedSourcesAreNamed()
    {
        QTemporaryDir dir;
        const QString empty = dir.path() + "/empty.mp4";
        QVERIFY(touch(empty, QByteArray()));
        const QString readme = dir.path() + "/README";
        QVERIFY(touch(readme));
        const QString folder = dir.path() + "/folder";
        QVERIFY(QDir().mkpath(folder));
        // A media name with text inside: the walk takes it, the probe finds nothing in it, so it
        // has to be reported. The picture beside it is not taken and must not appear.
        QVERIFY(touch(folder + "/story.mp4", "Once upon a time, in a text file.\n"));
        QVERIFY(place(TestMedia::fixture("cover.png"), folder + "/cover.jpg"));
        QVERIFY(place(TestMedia::fixture("tiny.mp4"), folder + "/good.mp4"));
        const QString notmedia = TestMedia::fixture("notmedia.mp4");
        const QString truncated = TestMedia::fixture("truncated.mp4");
        const QString missing = dir.path() + "/missing.mp4";
        // Folders that give nothing: empty, pictures only, and links only
        // (a walk follows none); the slash a file manager may add is not kept.
        const QString bare = dir.path() + "/bare";
        QVERIFY(QDir().mkpath(bare));
        const QString pictures = dir.path() + "/pictures";
        QVERIFY(QDir().mkpath(pictures));
        QVERIFY(place(TestMedia::fixture("cover.png"), pictures + "/cover.png"));
        const QString links = dir.path() + "/links";
        QVERIFY(QDir().mkpath(links));
        QVERIFY(QFile::link(TestMedia::fixture("tiny.mp4"), links + "/clip.mp4"));

        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        // The slash added to bare is what tests its removal: QFileInfo gives an empty fileName()
        // for a path that ends in a slash, so a path kept as it came would lose its name in the
        // text below.
        widget.StartTraversalThread({notmedia, truncated, empty, missing, readme, folder, bare + "/", pictures, links});
        QVERIFY(waitFinished(recorder));
        QCOMPARE(recorder.itemNames(), QStringList{"good.mp4"});
        QStringList skipped;
        for (const SkippedSource& s : widget.skippedSources())
            skipped << QFileInfo(s.path).fileName() + ": " + s.reason;
        // The sources' order is not part of this check; only the names and their reasons are.
        skipped.sort();
        QCOMPARE(skipped,
                 QStringList({"README: not a media file", "bare: no media files in it", "empty.mp4: damaged",
                              "links: no media files in it; links are not followed", "missing.mp4: not found",
                              "notmedia.mp4: not a media file", "pictures: no media files in it",
                              "story.mp4: not a media file", "truncated.mp4: damaged"}));

        // The next run starts with nothing skipped; a cancelled one tells of none.
        ImportRecorder again(&widget);
        // The widget is the same one, so what it kept from the first run has to be gone. The new
        // recorder is needed because the first has already seen its end.
        widget.StartTraversalThread({TestMedia::fixture("tiny.mp4")});
        QVERIFY(waitFinished(again));
        QVERIFY(widget.skippedSources().isEmpty());
    }

    void skippedTextIsShort_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("last");
        QTest::newRow("one") << 1 << 2 << "f0.mp4: damaged";
        QTest::newRow("ten") << 10 << 11 << "f9.mp4: damaged";
        // One heading, ten names and the closing line make 12 lines. Ten sources still fit without
        // a closing line: 1 + 10 = 11.
        QTest::newRow("twelve") << 12 << 12 << "and 2 more";
    }
    void skippedTextIsShort()
    {
        QFETCH(int, count);
        QFETCH(int, lines);
        QFETCH(QString, last);
        QList<SkippedSource> skipped;
        for (int i = 0; i < count; ++i)
            skipped << SkippedSource{QStringLiteral("/some/folder/f%1.mp4").arg(i), "damaged"};
        const QStringList text = QDropWidget::skippedText(skipped).split('\n');
        QCOMPARE(text.size(), lines);
        // The heading has a singular and a plural form, chosen by the number of sources and not by
        // the lines shown.
        QCOMPARE(text.first(),
                 count == 1 ? QString("This file was not added:") : QString("These files were not added:"));
        QCOMPARE(text.last(), last);
    }

    // The dialog's filters are split by Qt as they are written: spaces.
    void filterPatternsAreSpaceSeparated()
    {
        const QString filter = QString::fromLatin1(QDropWidget::kImportFilter).arg(QDropWidget::importPatterns());
        QVERIFY(!filter.contains(";*."));
        const QStringList entries = filter.split(";;");
        QVERIFY(entries.contains("audio files(*.wav *.mp3 *.aac *.m4a *.wma *.ogg *.ape *.flac)"));
        const QString all = entries.first();
        QVERIFY(all.startsWith("All Supported Formats("));
        // "All Supported Formats(" has 22 characters, and the closing bracket is one more, hence
        // size - 23. What remains is the bare list of patterns.
        const QStringList patterns = all.mid(22, all.size() - 23).split(' ');
        // The first entry is the combined one and the last takes every file, so only those between
        // are compared. Each of their patterns has to be in the combined entry, or that choice
        // would hide files another choice shows.
        for (const QString& entry : entries.mid(1, entries.size() - 2)) {
            const QString inner = entry.mid(entry.indexOf('(') + 1).chopped(1);
            for (const QString& pattern : inner.split(' '))
                QVERIFY2(patterns.contains(pattern), qPrintable(pattern));
        }
        QCOMPARE(entries.last(), QString("All files(*.*)"));
    }

    // Starting and stopping a worker writes no lines of its own: the
    // output of the program is not flooded at every run.
    void runsAreQuiet()
    {
        // A message handler is a plain function pointer, so the lambda cannot capture anything;
        // the list has to be static for it to be reached.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
        {
            // The widget is destroyed inside this block, so what its stop writes is still caught
            // by the handler.
            DropWidgetProbe widget;
            for (int run = 0; run < 2; ++run) {
                ImportRecorder recorder(&widget);
                widget.StartTraversalThread({TestMedia::fixture("tiny.mp4")});
                QVERIFY(waitFinished(recorder));
            }
        }
        // Put back before the check, so that a failure is printed in the usual way and not
        // swallowed into the list.
        qInstallMessageHandler(previous);
        QVERIFY2(messages.filter("stop-----").isEmpty(), qPrintable(messages.join('\n')));
    }

    void loadingFolderOfNothing()
    {
        DropWidgetProbe widget;
        // A folder that does not exist and an empty path both give an empty list.
        QVERIFY(widget.loadingFolder(m_dir.path() + "/no-such-folder").isEmpty());
        QVERIFY(widget.loadingFolder(QString()).isEmpty());
    }

    void folderNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("media");
        QTest::newRow("upper case") << "clip.MP4" << true;
        // Read together with the last row: "clip.h.264" is taken and "clip.264" is not. The name
        // has to end with the whole pattern ".h.264", so comparing only the part after the last
        // dot would get one of the two wrong.
        QTest::newRow("two-dot pattern") << "clip.h.264" << true;
        QTest::newRow("dash pattern") << "x.dvr-ms" << true;
        QTest::newRow("audio") << "song.FLAC" << true;
        QTest::newRow("Matroska audio") << "song.mka" << true;
        QTest::newRow("Opus") << "song.opus" << true;
        QTest::newRow("AIFF") << "song.aif" << true;
        QTest::newRow("MXF") << "camera.MXF" << true;
        QTest::newRow("MPEG-2 elementary") << "clip.m2v" << true;
        QTest::newRow("video CD") << "AVSEQ01.DAT" << true;
        QTest::newRow("image") << "disc.iso" << true;
        QTest::newRow("CUE sheet") << "album.Cue" << true;
        QTest::newRow("text") << "notes.txt" << false;
        QTest::newRow("picture") << "cover.jpg" << false;
        QTest::newRow("subtitles") << "clip.srt" << false;
        QTest::newRow("no dot") << "README" << false;
        // The pattern counts only at the end of the name, so a partly downloaded clip is left
        // alone.
        QTest::newRow("media word inside") << "clip.mp4.part" << false;
        QTest::newRow("264 alone") << "clip.264" << false;
    }
    void folderNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, media);
        QCOMPARE(QDropWidget::isFolderMediaName(name), media);
    }

    void folderSuffixesComeFromTheFilter()
    {
        QStringList suffixes = QDropWidget::folderSuffixes();
        for (const char* s : {".m4v", ".avi", ".trp", ".3g2", ".rmvb", ".wav", ".ape", ".flac", ".nsv", ".ogv", ".webm",
                              ".mka", ".opus", ".aif", ".mxf", ".m2v", ".iso", ".cue"})
            QVERIFY2(suffixes.contains(s), s);
        // The filter's last entry is "*.*". If its ending got in, it would no longer be a list of
        // media names.
        QVERIFY(!suffixes.contains(".*"));
        // removeDuplicates() returns how many entries it took out, so 0 means that no suffix was
        // listed twice.
        QCOMPARE(suffixes.removeDuplicates(), 0);
    }

    void extensionTest_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("supported");
        QTest::newRow("default, upper case") << ""
                                             << "/a/movie.MP4" << true;
        QTest::newRow("default, no dot") << ""
                                         << "/a/README" << false;
        // The test takes the text from the last dot of the whole path, here ".c/README", and does
        // not look for the file name first. The folder's dot is therefore enough.
        QTest::newRow("default, dot in folder") << ""
                                                << "/a/b.c/README" << true;
        QTest::newRow("refused, any case") << ".mp4 .avi"
                                           << "/a/movie.MP4" << false;
        QTest::newRow("not refused") << ".mp4 .avi"
                                     << "/a/movie.mkv" << true;
        // The same rule seen from the other side: the refused entry ".c/readme" matches what
        // follows the last dot, whatever its case.
        QTest::newRow("folder's dot counts") << ".c/readme"
                                             << "/a/b.c/README" << false;
    }
    void extensionTest()
    {
        QFETCH(QString, refused);
        QFETCH(QString, path);
        QFETCH(bool, supported);
        DropWidgetProbe widget;
        // Takes the refused endings as one text with spaces between them. An empty text refuses
        // none, which leaves only the need for a dot.
        widget.setNoSupportType(refused);
        QCOMPARE(widget.IsSupportFile(path), supported);
    }

    void suffixTest()
    {
        DropWidgetProbe widget;
        QVERIFY(widget.IsSupportSuffix(".MKV"));
        widget.setNoSupportType(".mkv");
        // The suffix is given in capitals and the refusal in small letters, so the comparison has
        // to ignore case. Other suffixes stay supported.
        QVERIFY(!widget.IsSupportSuffix(".MKV"));
        QVERIFY(widget.IsSupportSuffix(".mp4"));
    }

    // A path named directly needs only a dot; a folder needs media names.
    void directPathsKeepTheDotTest()
    {
        QTemporaryDir dir;
        // None of the three files put in the folder has a media name, so the walked folder adds
        // nothing to the result, although two of the same names are treated differently when given
        // directly.
        QVERIFY(QDir().mkpath(dir.path() + "/b.c"));
        QVERIFY(touch(dir.path() + "/b.c/README"));
        QVERIFY(touch(dir.path() + "/notes.txt"));
        QVERIFY(touch(dir.path() + "/README"));
        DropWidgetProbe widget;
        // Named paths are tested on their text (the sandbox's own path holds
        // a dot, so they stand outside it); the folder is walked.
        const QStringList sources =
            widget.loadingEffectivePath({"/jx-none/b.c/README", "/jx-none/notes.txt", "/jx-none/README", dir.path()});
        // The named paths do not exist and two of them are still returned: the expansion judges
        // their text only. A missing file shows up later, when it is probed.
        QCOMPARE(sources, QStringList({"/jx-none/b.c/README", "/jx-none/notes.txt"}));
        // Disc sources pass unchanged, also the VIDEO_TS folder itself.
        QCOMPARE(widget.loadingEffectivePath({TestMedia::fixture("dvd/VIDEO_TS"), m_bluray}),
                 QStringList({TestMedia::fixture("dvd/VIDEO_TS"), m_bluray}));
    }

    void searchTimerStandsAt21()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        // Only the timer runs here, without a worker, so there is no first report at 0 and the
        // trace begins with tick 1.
        widget.startSearchTimer(2);
        QVERIFY(QTest::qWaitFor([&] { return !widget.timerActive(); }, 5000));
        // A tick too many would arrive after the timer went inactive, so it gets time to show up.
        QTest::qWait(50);
        QStringList expected;
        for (int i = 1; i <= 21; ++i)
            expected << searching(i);
        QCOMPARE(recorder.trace(), expected);
        QCOMPARE(widget.searchCount(), 21);
    }

    // Ticks during a long search move the bar; once the worker has taken the
    // count no tick changes it, and the worker's report repeats the last tick.
    void searchCountIsFrozenForTheRun_data()
    {
        QTest::addColumn<int>("ticksBeforeRelease");
        QTest::newRow("while ticking") << 3;
        // All the ticks there can be have come before the worker is let go, so it takes its count
        // from a timer that has already stopped.
        QTest::newRow("timer stood at 21") << 21;
    }
    void searchCountIsFrozenForTheRun()
    {
        QFETCH(int, ticksBeforeRelease);
        QSemaphore gate;
        DropWidgetProbe widget;
        widget.gate = &gate;
        // Set before the start, so that ticks come fast enough for the wait below.
        widget.setSearchInterval(1);
        ImportRecorder recorder(&widget);
        const QString a = TestMedia::fixture("clip.mp4");
        const QString b = TestMedia::fixture("clip.mkv");
        widget.StartTraversalThread({a, b});
        // The ticks are delivered on this thread, so the wait must run the event loop. The worker
        // stands at the gate meanwhile and cannot take the count early.
        QVERIFY(QTest::qWaitFor([&] { return widget.searchCount() >= ticksBeforeRelease; }, 10000));
        gate.release();
        QVERIFY(waitFinished(recorder));
        QTest::qWait(30);

        const QVector<ImportEvent>& events = recorder.events;
        // Start's report and the ticks 1..k, then the worker's k.
        int k = 0;
        // Counts the ticks that really came, which may be more than were waited for. After three
        // ticks the progress values are 0, 1, 2, 3 and then the worker's 3; the last is not 4, so
        // the loop ends with k = 3.
        while (k + 1 < events.size() && events[k + 1].state.count.isEmpty() && events[k + 1].state.progress == k + 1)
            ++k;
        QVERIFY(k >= ticksBeforeRelease);
        QVERIFY(k <= 21);
        QCOMPARE(widget.searchCount(), k);
        const double c = k;
        const double half = c + (100 - c) / 2;
        // Drops the start's report and the k ticks; what is left begins with the worker's own
        // report.
        QCOMPARE(recorder.trace().mid(k + 1),
                 QStringList({searching(c), report(a, "1/2", c), "I:clip.mp4", report(a, "1/2", half),
                              report(b, "2/2", half), "I:clip.mkv", report(b, "2/2", 100), "F"}));
        QVERIFY(!widget.timerActive());
    }

    // A stop while the paths are still being expanded: no item, the
    // worker's one "Searching..." report, the end. The worker is held at
    // the start of its run until the stop is in: on a busy machine it
    // could otherwise walk all 300 files first.
    void cancelDuringTheWalk()
    {
        QTemporaryDir dir;
        // One byte each, since the run is stopped before any of them could be probed.
        for (int f = 0; f < 300; ++f)
            QVERIFY(touch(dir.path() + QStringLiteral("/clip%1.mp4").arg(f)));
        QSemaphore gate;
        DropWidgetProbe widget;
        widget.gate = &gate;
        ImportRecorder recorder(&widget);
        widget.StartTraversalThread({dir.path(), TestMedia::fixture("clip.mp4")});
        // The stop has to come before the release. The other way round the worker could finish the
        // walk and send items first.
        widget.StopTraversalThread();
        gate.release();
        QVERIFY(!widget.timerActive());
        QVERIFY(waitFinished(recorder));
        QCOMPARE(recorder.countOf(ImportEvent::Item), 0);
        // The first report comes from the start and the second from the worker. No event loop runs
        // between the start and the stop, so no tick can come between them.
        QCOMPARE(recorder.trace(), QStringList({searching(0), searching(0), "F"}));
    }

    // A stop while a disc's first title is built: that item and its report
    // still come, then the end; nothing of the next title or source.
    void cancelDuringADisc()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        QSemaphore stopped;
        // Queued to the GUI thread (connected first, so posted before the
        // worker blocks below): the user's Cancel.
        QObject stopper;
        // The context object lives on the GUI thread, so this slot is queued there. The recorder
        // connected earlier still, so the item is recorded before the stop is made.
        connect(&widget, &QDropWidget::emitConvertItem, &stopper, [&] {
            widget.StopTraversalThread();
            stopped.release();
        });
        // On the worker: it waits there until the GUI thread has stopped it.
        bool first = true;
        connect(
            &widget, &QDropWidget::emitConvertItem, &widget,
            [&] {
                // Only the first item holds the worker. The semaphore keeps a release made before
                // the worker arrives here, so either side may be first.
                if (first) {
                    first = false;
                    stopped.acquire();
                }
            },
            Qt::DirectConnection);
        const QString dvd = TestMedia::fixture("dvd");
        widget.StartTraversalThread({dvd, TestMedia::fixture("clip.mp4")});
        QVERIFY(waitFinished(recorder));
        // With c = 0 the stopped run ends at 25: one of two titles in one of two sources is a
        // quarter of the bar. It never reaches 100, but the end signal still comes.
        const double c = recorder.events.at(1).state.progress;
        QCOMPARE(recorder.trace(),
                 QStringList({searching(0), searching(c), report(dvd, "1/2", c), "I:dvd_title_001",
                              report(dvd, "1/2", c + (100 - c) / 4), "F"}));
        // The item built before the stop stays in the list.
        QCOMPARE(manager()->GetItemCount(), 1);
    }

    // One run at a time: a start during a run is refused; once the end has
    // arrived the next run may start at once.
    void oneRunAtATime()
    {
        DropWidgetProbe widget;
        ImportRecorder recorder(&widget);
        const QString clip = TestMedia::fixture("clip.mp4");
        const QString small = TestMedia::fixture("small.mp4");
        // Without this flag the end of the second run would start a third, and so on without end.
        bool restarted = false;
        connect(&widget, &QDropWidget::emitExecuteFinished, &widget, [&] {
            if (!restarted) {
                restarted = true;
                // Started from inside the slot for the end signal, the earliest moment the page
                // could do so; the worker has to count as free by then.
                widget.StartTraversalThread({small});
            }
        });
        widget.StartTraversalThread({clip});
        // Comes while the first run is going on and is refused, not kept for later: clip.mkv
        // appears in no list below.
        widget.StartTraversalThread({TestMedia::fixture("clip.mkv")});
        QVERIFY(QTest::qWaitFor([&] { return recorder.finished == 2; }, 60000));
        // Leaves time for a third end, so that the exact count below means something.
        QTest::qWait(50);
        QCOMPARE(recorder.finished, 2);
        QCOMPARE(recorder.itemNames(), QStringList({"clip.mp4", "small.mp4"}));
        QCOMPARE(recorder.events.last().kind, ImportEvent::Finished);
    }
};

QTEST_MAIN(TestQDropWidget)
#include "test_QDropWidget.moc"
