/*
 * Drives QMainDlg through whole conversions and judges each one by the page's signals, the rows
 * still shown, the files under m_out and the stored records. A spy on emitIsStartConverter tells
 * when a run begins and ends, and one on sendConvertedCount how many outputs were finished. Spies
 * and connections are made before OnConvert, because the first report comes within that call. The
 * item list, the records and the output folder outlast a page, so init() and cleanup() reset them
 * around each test.
 */
#include <QSignalSpy>

#include "common/FreedMemory.h"
#include "tests/convertlist/ConvertRunSupport.h"
#include "convertlist/QSaveFileDlg.h"
#include "convertlist/QShowIsLosslassDlg.h"
#include "core/QMultiConvertController.h"
#include "core/QNewConvertObject.h"
#include "platform/jxcodec/libJXCodec.h"

// The page's conversion control through the real drivers and library:
// plain runs, disc titles, split items, failures, Stop, merges and the
// records they leave.
class TestQMainDlgConvert : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_out;

    static BqVideoConvertManager* items() { return rows::list(); }

    // Runs until the page reports idle (or the time is up).
    static bool waitIdle(QSignalSpy& converting, int ms = 120000)
    {
        // Looks at the last report, so a true that follows an older false counts as busy again.
        // That lets one spy serve two runs in a row: OnConvert reports true before it returns,
        // which hides the false left by the run before. An empty spy counts as not idle, so a run
        // that reports nothing ends in a timeout.
        return QTest::qWaitFor([&] { return !converting.isEmpty() && converting.last().at(0).toBool() == false; }, ms);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        run::useMp4Format();
        m_out = m_dir.path() + "/out";
        QConverterOperate::setConverterPath(m_out);
    }

    void init()
    {
        // invalidOutputFolder() points the converter at a path that cannot be made, so the path is
        // set again before each test.
        QConverterOperate::setConverterPath(m_out);
        QDir(m_out).removeRecursively();
        run::clearRecords();
        run::useMp4Format();
    }

    void cleanup()
    {
        run::stopAnswering();
        items()->ClearItems();
    }

    void durationText_data()
    {
        QTest::addColumn<quint64>("us");
        QTest::addColumn<QString>("text");
        // One microsecond short of an hour: the part of a second is cut off, not rounded, so the
        // text stays at 00:59:59 and does not become 01:00:00.
        QTest::newRow("59 min 59 s") << quint64(3599) * 1000000 + 999999 << "00:59:59";
        QTest::newRow("90 s") << quint64(90) * 1000000 << "00:01:30";
        QTest::newRow("zero") << quint64(0) << "00:00:00";
        // 90061 s is 25 * 3600 + 61, which gives 25:01:01. The hours run on past 24 and do not
        // wrap into days.
        QTest::newRow("over a day") << quint64(90061) * 1000000 << "25:01:01";
    }

    void durationText()
    {
        QFETCH(quint64, us);
        QFETCH(QString, text);
        QCOMPARE(QMainDlg::durationText(us), text);
    }

    // An output the library cannot open keeps the item's duration text;
    // the record is written all the same, with the file's real size.
    void recordOfAnUnreadableOutput()
    {
        QMainDlg dlg;
        const QString path = m_dir.path() + "/broken.mp4";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 2048 bytes of 'x' are no media file, so no duration can be read from it, yet the file
        // has a size that can be checked.
        file.write(QByteArray(2048, 'x'));
        file.close();
        convertedInfo info;
        info.strConvertedPath = path;
        info.strTime = "00:00:07";
        // Called directly, without a run. The info carries no size here, so the 2048 bytes in the
        // record have to come from the file on disk.
        dlg.SaveConvertedInfo(&info);
        const QList<run::Record> list = run::records();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].path, path);
        QCOMPARE(list[0].time, QString("00:00:07"));
        QCOMPARE(list[0].size, QIAnyUtil::size2String(2048));
    }

    void emptyListStaysIdle()
    {
        QMainDlg dlg;
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QStringList messages;
        run::answerMessages(&messages);
        dlg.OnConvert();
        // One report and it is false: the page says idle without having said busy first.
        QCOMPARE(converting.size(), 1);
        QCOMPARE(converting[0][0].toBool(), false);
        // Leaves the event loop time to bring up a message that was queued and not shown within
        // OnConvert.
        QTest::qWait(300);
        QVERIFY(messages.isEmpty());
    }

    // A folder beneath a plain file cannot be made: the error, nothing starts.
    void invalidOutputFolder()
    {
        QMainDlg dlg;
        QVERIFY(rows::add(TestMedia::fixture("tiny.mp4")));
        QFile blocker(m_dir.path() + "/plain");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QConverterOperate::setConverterPath(blocker.fileName() + "/below");
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QStringList messages;
        run::answerMessages(&messages);
        dlg.OnConvert(false);
        // Checked with no wait in between, so the message has been shown and answered by the time
        // OnConvert returns. The single false report likewise belongs to that call.
        QCOMPARE(messages, QStringList{"The output path is invalid!"});
        QCOMPARE(converting.size(), 1);
        QCOMPARE(converting[0][0].toBool(), false);
        QCOMPARE(items()->GetItem(0)->getConvertState(), QConvertState_Idle);
        QVERIFY(!dlg.isConverting());
    }

    // Two files: both waiting, then both converting; two records with the
    // real duration and size, both rows gone, the badge counts two.
    void twoFilesConvert()
    {
        QMainDlg dlg;
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("small.mp4"), TestMedia::fixture("tiny.mp4")}));
        // The states each item went through, in order. A state equal to the last one is not added
        // again, so repeated signals for the same state do not upset the comparison below.
        QMap<BqVideoConvertItem*, QList<int>> seen;
        int most = 0;
        connect(dlg.parallelDriver(), &QMultiConvertController::emitConvertStateChanged, this,
                [&](BqVideoConvertItem* item) {
                    QList<int>& list = seen[item];
                    const int state = item->getConvertState();
                    if (list.isEmpty() || list.last() != state)
                        list << state;
                    // Recounted over the whole list on each state change, because the signal names
                    // one item and the overlap of two is what matters. The highest count is kept
                    // in most.
                    int converting = 0;
                    for (BqVideoConvertItem* i : items()->GetItemList())
                        converting += i->getConvertState() == QConvertState_Converting;
                    most = qMax(most, converting);
                });
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QSignalSpy counted(&dlg, &QMainDlg::sendConvertedCount);
        // Taken before the run, since converted rows leave the list. Afterwards the pointers serve
        // as keys into seen and are not followed.
        const QList<BqVideoConvertItem*> list = items()->GetItemList();
        // The counter runs on through the process, so the value before the run is subtracted from
        // the one after it.
        const int givenBack = FreedMemory::requests();
        dlg.OnConvert(false);
        QCOMPARE(converting.size(), 1);
        QCOMPARE(converting[0][0].toBool(), true);
        QVERIFY(waitIdle(converting));
        QCOMPARE(counted.size(), 2);
        // The run's freed memory goes back to the system once, at its end.
        QCOMPARE(FreedMemory::requests() - givenBack, 1);
        // Compares the first three states and leaves room for a later one, so an item set to
        // another state after Converted still passes.
        for (BqVideoConvertItem* item : list)
            QCOMPARE(seen[item].mid(0, 3),
                     (QList<int>{QConvertState_Waiting, QConvertState_Converting, QConvertState_Converted}));
        // Two means that both files were converting at the same moment. One after the other would
        // give 1.
        QCOMPARE(most, 2);
        QVERIFY(page::bars(dlg).isEmpty());
        const QList<run::Record> records = run::records();
        QCOMPARE(records.size(), 2);
        for (const run::Record& r : records) {
            QVERIFY2(QFile::exists(r.path), qPrintable(r.path));
            QCOMPARE(r.time, QString("00:00:02"));
            QCOMPARE(r.size, QIAnyUtil::size2String(quint64(QFileInfo(r.path).size())));
            // Measured from the output itself, so a correct duration text in the record cannot
            // hide a file that was cut short.
            QVERIFY(qAbs(run::seconds(r.path) - 2.0) < 0.2);
        }
        QVERIFY(!dlg.isConverting());
        QCOMPARE(dlg.pendingCount(), 0);
    }

    // Clips go two at a time beside the titles, which go one after another:
    // never more than three at once; five outputs of their sources' lengths.
    void filesAndDiscTitles()
    {
        QMainDlg dlg;
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("small.mp4"), TestMedia::fixture("tiny.mp4")}));
        BqVideoConvertItem* t1 = run::addDiscTitle(TestMedia::fixture("dvd"), 0);
        QVERIFY(t1);
        dlg.addConvertItem(t1);
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("clip.mp4")}));
        BqVideoConvertItem* t2 = run::addDiscTitle(TestMedia::fixture("dvd"), 1);
        QVERIFY(t2);
        dlg.addConvertItem(t2);
        // The highest numbers seen by the poll below. With two files and one title at work, most
        // reaches 3 and mostTitles 1.
        int most = 0, mostTitles = 0;
        bool secondBeforeFirstEnded = false;
        bool firstEnded = false;
        // Watches the order of the two titles by signal. The poll takes samples and could miss a
        // short overlap, while a state change of t2 before t1 has ended is caught here.
        connect(dlg.sequentialDriver(), &QNewConvertObject::emitConvertStateChanged, this,
                [&](BqVideoConvertItem* item) {
                    if (item == t1 && item->getConvertState() == QConvertState_Converted)
                        firstEnded = true;
                    if (item == t2 && item->getConvertState() == QConvertState_Converting && !firstEnded)
                        secondBeforeFirstEnded = true;
                });
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            int converting = 0, titles = 0;
            for (BqVideoConvertItem* item : items()->GetItemList()) {
                const bool on = item->getConvertState() == QConvertState_Converting;
                converting += on;
                // Adds 1 for a converting title and 0 for anything else, so titles is a part of
                // converting.
                titles += on && item->m_bDisc;
            }
            most = qMax(most, converting);
            mostTitles = qMax(mostTitles, titles);
        });
        poll.start(5);
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QSignalSpy counted(&dlg, &QMainDlg::sendConvertedCount);
        // Idle only once every item has reported its end.
        int countedAtFirstIdle = -1;
        // Keeps the count at the first idle report and ignores later ones; -1 means no such report
        // yet. Two drivers share this run, and an idle sent when the first of them ends would show
        // here as a number below 5.
        connect(&dlg, &QMainDlg::emitIsStartConverter, this, [&](bool on) {
            if (!on && countedAtFirstIdle < 0)
                countedAtFirstIdle = counted.size();
        });
        dlg.OnConvert(false);
        QVERIFY(waitIdle(converting, 240000));
        // Stopped before the checks, so that the two maxima no longer change while they are
        // compared.
        poll.stop();
        QCOMPARE(countedAtFirstIdle, 5);
        QCOMPARE(counted.size(), 5);
        // An upper bound, because the timing decides how many jobs overlap. The titles are held to
        // exactly 1, which also shows that the poll did see one converting.
        QVERIFY(most <= 3);
        QCOMPARE(mostTitles, 1);
        QVERIFY(firstEnded);
        QVERIFY(!secondBeforeFirstEnded);
        const QList<run::Record> records = run::records();
        QCOMPARE(records.size(), 5);
        QList<double> lengths;
        for (const run::Record& r : records)
            lengths << run::seconds(r.path);
        // The two drivers finish in no fixed order, so the records are compared by sorted length:
        // the shortest output against 2 s, the longest against 12 s, each within half a second.
        std::sort(lengths.begin(), lengths.end());
        const QList<double> expected{2, 2, 5, 5, 12};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(qAbs(lengths[i] - expected[i]) < 0.5, qPrintable(QString::number(lengths[i])));
        QVERIFY(page::bars(dlg).isEmpty());
    }

    // A source gone since import: its row fails and stays, usable; the other
    // converts, the run ends, no partial output is left.
    void goneSourceFailsItsRow()
    {
        const QString copy = m_dir.path() + "/gone.mp4";
        // QFile::copy does not overwrite, so a copy left by an earlier pass would make the next
        // line fail.
        QFile::remove(copy);
        QVERIFY(QFile::copy(TestMedia::fixture("small.mp4"), copy));
        QMainDlg dlg;
        QVERIFY(page::addRows(dlg, {copy, TestMedia::fixture("tiny.mp4")}));
        BqVideoConvertItem* gone = items()->GetItem(0);
        // Removed after the import and before the start: the row was added from a readable file,
        // and the loss first shows up in the run.
        QVERIFY(QFile::remove(copy));
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QSignalSpy counted(&dlg, &QMainDlg::sendConvertedCount);
        dlg.OnConvert(false);
        QVERIFY(waitIdle(converting));
        // The failed item takes no step on the badge. One count, one record and one file all
        // belong to the other source.
        QCOMPARE(counted.size(), 1);
        QCOMPARE(int(gone->getConvertState()), int(QConvertState_Failed));
        QCOMPARE(page::bars(dlg).size(), 1);
        QVERIFY(page::bars(dlg).at(0)->getVideoItemInfo() == gone);
        // The failed row has to be usable again after the run, so that the user can act on it.
        QVERIFY(page::bars(dlg).at(0)->isEnabled());
        QCOMPARE(run::records().size(), 1);
        QCOMPARE(run::filesBelow(m_out).size(), 1);
        QVERIFY(!dlg.isConverting());
    }

    // Stop mid-run: idle at once, rows idle, no output, no record, no late
    // end; a later start converts.
    void stopMidRun()
    {
        QMainDlg dlg;
        QVERIFY(page::addRows(
            dlg, {TestMedia::fixture("clip.mp4"), TestMedia::fixture("clip.avi"), TestMedia::fixture("small.mp4")}));
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QSignalSpy counted(&dlg, &QMainDlg::sendConvertedCount);
        dlg.OnConvert(false);
        QVERIFY(
            QTest::qWaitFor([&] { return items()->GetItem(0)->getConvertState() == QConvertState_Converting; }, 30000));
        // Lets the jobs get some way into their work, so that Stop has something to break off and
        // to remove.
        QTest::qWait(200);
        dlg.OnStopConvert();
        // Read with no event loop in between: OnStopConvert itself reports idle and clears the
        // pending work before it returns.
        QCOMPARE(converting.last().at(0).toBool(), false);
        QVERIFY(!dlg.isConverting());
        QCOMPARE(dlg.pendingCount(), 0);
        // The number of reports right after Stop. Events then run for a second, and a late end
        // from a stopped job would add to it.
        const int ends = converting.size();
        QTest::qWait(1000);
        QCOMPARE(converting.size(), ends);
        for (BqVideoConvertItem* item : items()->GetItemList())
            QCOMPARE(int(item->getConvertState()), int(QConvertState_Idle));
        QCOMPARE(counted.size(), 0);
        QCOMPARE(run::records().size(), 0);
        QCOMPARE(run::filesBelow(m_out), QStringList());
        QCOMPARE(page::bars(dlg).size(), 3);

        dlg.OnConvert(false);
        // The same spy still holds the false from Stop. This wait works because OnConvert has put
        // a true behind it.
        QVERIFY(waitIdle(converting, 180000));
        // The count was 0 after Stop, so these three all come from the second run: the stopped
        // rows were converted again from the list as it stood.
        QCOMPARE(counted.size(), 3);
    }

    // Three clips into one: the dialog's counts, one output of the summed
    // length named after the first item, one record; a second merge takes
    // "(1)" and makes a new dialog.
    void mergeThreeClips()
    {
        QMainDlg dlg;
        dlg.setIsMeger(true);
        QVERIFY(page::addRows(
            dlg, {TestMedia::fixture("small.mp4"), TestMedia::fixture("tiny.mp4"), TestMedia::fixture("small.mp4")}));
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QSignalSpy counted(&dlg, &QMainDlg::sendConvertedCount);
        // Read after the page's own slot has run on each report.
        QStringList counts;
        // A QPointer turns null when its object is destroyed, so it shows later that the dialog
        // was really deleted and not just hidden.
        QPointer<QSaveFileDlg> first;
        // Fetches the dialog anew on each call and skips the reading when there is none, so a
        // report that comes without a dialog adds no text.
        auto readCount = [&] {
            if (QSaveFileDlg* save = dlg.saveFileDlg()) {
                if (!first)
                    first = save;
                counts << save->m_lblSaveCount2->text();
            }
        };
        // Qt calls the slots of a signal in the order they were connected. The lambda has to come
        // after the page's own connection, or it would read the text of the step before.
        connect(dlg.sequentialDriver(), &QNewConvertObject::emitStartConverter, this, readCount);
        connect(dlg.sequentialDriver(), &QNewConvertObject::emitMergerFinished, this, readCount);
        dlg.OnConvert();
        QVERIFY(dlg.saveFileDlg());
        QSaveFileDlg* save = dlg.saveFileDlg();
        QVERIFY(save->isModal() && save->isVisible());
        // A QDialog closes on Escape by default. This one must stay open, as the merge goes on
        // behind it.
        QTest::keyClick(save, Qt::Key_Escape);
        QVERIFY(save->isVisible());
        // A merge takes one step on the badge, however many clips go into it.
        QVERIFY(QTest::qWaitFor([&] { return counted.size() == 1; }, 120000));
        QVERIFY(!dlg.saveFileDlg());
        QVERIFY(first.isNull());
        // Done clips out of three: 0/3 while the first is being read, 3/3 when the merge has
        // finished.
        QCOMPARE(counts, (QStringList{"0/3", "1/3", "2/3", "3/3"}));
        const QList<run::Record> records = run::records();
        QCOMPARE(records.size(), 1);
        // Named after the first item; earlier runs of this process may have
        // claimed the plain name already.
        const QRegularExpression named("^small(\\(\\d+\\))?\\.mp4$");
        QVERIFY2(named.match(QFileInfo(records[0].path).fileName()).hasMatch(), qPrintable(records[0].path));
        // Three clips of 2 s each give 6 s. A merge that lost one clip would come to about 4 s and
        // fail.
        QVERIFY(qAbs(run::seconds(records[0].path) - 6.0) < 0.5);
        QCOMPARE(records[0].time, QString("00:00:06"));
        // Unlike converted files, merged rows stay on the page, which is why the second merge
        // below can start without adding them again.
        QCOMPARE(page::bars(dlg).size(), 3);
        // The idle report may come after the count and the end of the dialog, so it gets a short
        // wait of its own.
        QVERIFY(QTest::qWaitFor([&] { return !converting.last().at(0).toBool(); }, 5000));

        dlg.OnConvert();
        QVERIFY(dlg.saveFileDlg());
        QVERIFY(QTest::qWaitFor([&] { return counted.size() == 2; }, 120000));
        const QString second = run::records().last().path;
        QVERIFY(named.match(QFileInfo(second).fileName()).hasMatch());
        // The first output still exists, so the second merge has to pick a new name and not write
        // over it.
        QVERIFY(second != records[0].path);
        QVERIFY(QFile::exists(records[0].path) && QFile::exists(second));
    }

    // Cancel: the dialog goes, no message, no output, idle.
    void mergeCancelled()
    {
        QMainDlg dlg;
        dlg.setIsMeger(true);
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("clip.mp4"), TestMedia::fixture("clip.mp4")}));
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QStringList messages;
        run::answerMessages(&messages);
        dlg.OnConvert();
        QSaveFileDlg* save = dlg.saveFileDlg();
        QVERIFY(save);
        QPointer<QSaveFileDlg> guard(save);
        // The click must hit a merge that is under way. Cancelled earlier, there might be no
        // output to remove and the checks below would prove little.
        QVERIFY(
            QTest::qWaitFor([&] { return items()->GetItem(0)->getConvertState() == QConvertState_Converting; }, 30000));
        QTest::mouseClick(save->m_btnCancel, Qt::LeftButton);
        // The page lets go of the dialog within the click. The object itself may be destroyed
        // later, once events run, so guard is given up to two seconds.
        QVERIFY(!dlg.saveFileDlg());
        QVERIFY(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
        QCOMPARE(converting.last().at(0).toBool(), false);
        // Time for a late failure message: a cancelled merge must not be reported to the user as a
        // failed one.
        QTest::qWait(500);
        QVERIFY(messages.isEmpty());
        QCOMPARE(run::filesBelow(m_out), QStringList());
        QCOMPARE(run::records().size(), 0);
        QVERIFY(!dlg.isConverting());
    }

    // A merge whose second source is gone: the failure message, no output.
    void mergeWithAGoneSource()
    {
        const QString copy = m_dir.path() + "/second.mp4";
        QFile::remove(copy);
        QVERIFY(QFile::copy(TestMedia::fixture("tiny.mp4"), copy));
        QMainDlg dlg;
        dlg.setIsMeger(true);
        // The first source is whole and the second is missing, so the merge can have begun its
        // output by the time it fails. The check for an empty folder covers that partial file.
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("small.mp4"), copy}));
        QVERIFY(QFile::remove(copy));
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QStringList messages;
        run::answerMessages(&messages);
        dlg.OnConvert();
        QVERIFY(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 60000));
        QCOMPARE(messages.first(),
                 QString("File conversion failed, please check whether the output format "
                         "parameters \nand output file directory are set correctly."));
        QVERIFY(!dlg.saveFileDlg());
        // The message can appear before the page reports idle, so the report is waited for and not
        // read at once.
        QVERIFY(QTest::qWaitFor([&] { return !converting.last().at(0).toBool(); }, 5000));
        QCOMPARE(run::filesBelow(m_out), QStringList());
        QCOMPARE(run::records().size(), 0);
    }

    // High-speed merge of files of two formats, reminder "Y": the warning
    // shows and the merge starts anyway; ticked + Ok stores "N"; "y" and the
    // encoding mode show nothing.
    void losslessReminder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("lossless");
        // Searched for the words "tick" and "ctrlw". Without "ctrlw" the notice is closed with its
        // Ok button, so "tick ok" ticks the box and then clicks.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("after");
        QTest::newRow("Y, Ok") << "Y" << true << "ok" << true << "Y";
        QTest::newRow("Y, ticked, Ok") << "Y" << true << "tick ok" << true << "N";
        // Closing the notice by Ctrl+W drops the tick: the stored value stays "Y", and the warning
        // will show again next time.
        QTest::newRow("Y, ticked, Ctrl+W") << "Y" << true << "tick ctrlw" << true << "Y";
        // The comparison is case sensitive. A stored "y" counts as no reminder and is left as it
        // is.
        QTest::newRow("y") << "y" << true << "ok" << false << "y";
        QTest::newRow("encoding mode") << "Y" << false << "ok" << false << "Y";
    }

    void losslessReminder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, lossless);
        QFETCH(QString, answer);
        QFETCH(bool, shown);
        QFETCH(QString, after);
        // Only an item that exists is written: read it first.
        QVideoSettingXml::GetItemValue("IsLossless_Remind_Item", "IsLossless_Remind_show", "Y");
        QVideoSettingXml::SetItemValue("IsLossless_Remind_Item", "IsLossless_Remind_show", stored);
        QMainDlg dlg;
        dlg.setIsMeger(true);
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("clip.mp4"), TestMedia::fixture("clip.avi")}));
        getAttributeSetting()->bLossless = lossless;
        // The case rests on this: clip.mp4 and clip.avi must not be fit for a lossless merge, or
        // there would be nothing to warn about.
        QVERIFY(!items()->IsLosslessMerger());
        bool seen = false;
        // Set up before OnConvert, because a modal notice holds that call until it is closed, and
        // the timer fires in the notice's own event loop.
        QTimer::singleShot(200, [&] {
            auto* notice = qobject_cast<QShowIsLosslassDlg*>(QApplication::activeModalWidget());
            // In the rows without a notice the timer can fire after this test has returned. The
            // return comes before the captured locals are touched, so keep it first.
            if (!notice)
                return;
            seen = true;
            if (answer.contains("tick"))
                notice->m_chkNote->setChecked(true);
            if (answer.contains("ctrlw"))
                QTest::keyClick(notice, Qt::Key_W, Qt::ControlModifier);
            else
                QTest::mouseClick(notice->m_btnOk, Qt::LeftButton);
        });
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        dlg.OnConvert();
        // OnConvert has returned, so a notice that was due has been shown and answered by now.
        QCOMPARE(seen, shown);
        QCOMPARE(converting.first().at(0).toBool(), true);
        QVERIFY(dlg.saveFileDlg());
        QCOMPARE(QVideoSettingXml::GetItemValue("IsLossless_Remind_Item", "IsLossless_Remind_show", "Y"), after);
        // The merge was started just to see that it starts; it is stopped here and its output does
        // not matter.
        dlg.OnStopConvert();
    }

    // Three parts of one item: three records and badge steps, each part in
    // the item's folder; the row goes with the third.
    void splitItemInThreeParts()
    {
        QMainDlg dlg;
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("small.mp4")}));
        BqVideoConvertItem* item = items()->GetItem(0);
        Split_Info split;
        split.nSplitMode = 2;
        split.nPartCount = 3;
        item->setSplitInfo(split);
        // Confirms that the split was accepted. Otherwise the item would run as one whole and the
        // counts below would fail for a reason harder to find.
        QCOMPARE(item->splitCount(), 3);
        QSignalSpy converting(&dlg, &QMainDlg::emitIsStartConverter);
        QSignalSpy counted(&dlg, &QMainDlg::sendConvertedCount);
        QList<int> rowsAtCount;
        // Reads the number of rows at the moment of each count. The expected 1, 1, 0 means that
        // the row outlives the first two parts and is already gone when the third is reported.
        connect(&dlg, &QMainDlg::sendConvertedCount, this, [&] { rowsAtCount << page::bars(dlg).size(); });
        dlg.OnConvert(false);
        QVERIFY(waitIdle(converting));
        QCOMPARE(counted.size(), 3);
        QCOMPARE(rowsAtCount, (QList<int>{1, 1, 0}));
        QStringList names;
        for (const run::Record& r : run::records())
            names << QDir(m_out).relativeFilePath(r.path);
        // The order is part of the check: the parts are recorded one after another, each in the
        // folder named after the source.
        QCOMPARE(names, (QStringList{"small/small_1.mp4", "small/small_2.mp4", "small/small_3.mp4"}));
    }

    // In merge mode Stop stops only the sequential driver; a later merge works.
    void stopInMergeMode()
    {
        QMainDlg dlg;
        dlg.setIsMeger(true);
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("clip.mp4"), TestMedia::fixture("small.mp4")}));
        // One spy on each driver's stop signal, since the outcome on disk would not tell which of
        // the two was asked to stop.
        QSignalSpy parallelStops(dlg.parallelDriver(), &QMultiConvertController::emitStopConverter);
        QSignalSpy sequentialStops(dlg.sequentialDriver(), &QNewConvertObject::emitStopConverter);
        QSignalSpy counted(&dlg, &QMainDlg::sendConvertedCount);
        QStringList messages;
        run::answerMessages(&messages);
        dlg.OnConvert();
        QVERIFY(
            QTest::qWaitFor([&] { return items()->GetItem(0)->getConvertState() == QConvertState_Converting; }, 30000));
        dlg.OnStopConvert();
        QCOMPARE(parallelStops.size(), 0);
        QCOMPARE(sequentialStops.size(), 1);
        QVERIFY(!dlg.saveFileDlg());
        // Gives a late failure message or a late end time to arrive. Stop, like Cancel, must stay
        // silent.
        QTest::qWait(500);
        QVERIFY(messages.isEmpty());
        QCOMPARE(run::filesBelow(m_out), QStringList());
        QCOMPARE(counted.size(), 0);
        dlg.OnConvert();
        QVERIFY(QTest::qWaitFor([&] { return counted.size() == 1; }, 120000));
        // The stopped merge left no record, so the single one here belongs to the merge that ran
        // to its end.
        QCOMPARE(run::records().size(), 1);
    }

    // Closing the page mid-run stops the drivers and leaves no partial file.
    // On a slow machine a job can end before the page closes: its output is
    // whole and stays, so what is left must be whole outputs only.
    void destroyedMidRun()
    {
        {
            QMainDlg dlg;
            QVERIFY(page::addRows(dlg, {TestMedia::fixture("count.mp4"), TestMedia::fixture("clip.avi")}));
            dlg.OnConvert(false);
            QVERIFY(QTest::qWaitFor([&] { return items()->GetItem(0)->getConvertState() == QConvertState_Converting; },
                                    30000));
            QTest::qWait(300);
        }
        // Delivers events still queued when the page went, so that something left over from it
        // would act before the folder is read.
        QCoreApplication::processEvents();
        const QStringList left = run::filesBelow(m_out);
        for (const QString& path : left) {
            const double length = run::seconds(path);
            // A whole output is about 10 s for count.mp4 or 5.04 s for clip.avi. One broken off at
            // 7 s fits neither range and fails, with its path and length in the message.
            QVERIFY2(qAbs(length - 10.0) < 0.3 || qAbs(length - 5.04) < 0.3,
                     qPrintable(QString("%1 is %2 s long").arg(path).arg(length)));
        }
    }
};

QTEST_MAIN(TestQMainDlgConvert)
#include "test_QMainDlgConvert.moc"
