/*
 * Starts a conversion on a QMainDlg and destroys the page while work is pending, then checks what
 * is left behind: no output file, no message and no record. Each data row picks merge or separate
 * files, and whether to close right after OnConvert returns or once items are converting. The item
 * list and the output folder outlive the page, so cleanup() empties both after each row.
 */
#include <QSignalSpy>

#include "tests/convertlist/ConvertRunSupport.h"
#include "platform/jxcodec/libJXCodec.h"

// Closing the list page while its drivers convert: the page's destructor
// stops both drivers, which join their workers and remove partial outputs.
// Run again under the address and thread sanitizers.
class TestQMainDlgClose : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_out;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        run::useMp4Format();
        m_out = m_dir.path() + "/out";
        QConverterOperate::setConverterPath(m_out);
    }

    // Qt Test calls this after a failed check too, so a row that returns early from closedMidRun()
    // still leaves an empty list and no output folder for the next one.
    void cleanup()
    {
        run::stopAnswering();
        rows::list()->ClearItems();
        QDir(m_out).removeRecursively();
    }

    void closedMidRun_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<bool>("waitForConverting");
        QTest::addColumn<bool>("discTitle");
        QTest::newRow("files, at once") << false << false << false;
        QTest::newRow("files, converting") << false << true << false;
        QTest::newRow("files and a disc title, converting") << false << true << true;
        QTest::newRow("merge, at once") << true << false << false;
        QTest::newRow("merge, converting") << true << true << false;
    }

    void closedMidRun()
    {
        QFETCH(bool, merge);
        QFETCH(bool, waitForConverting);
        QFETCH(bool, discTitle);
        run::clearRecords();
        QStringList messages;
        run::answerMessages(&messages);
        {
            // The page lives in an inner block, so its destructor runs at the closing brace while
            // messages still exists to collect late text.
            QMainDlg dlg;
            dlg.setIsMeger(merge);
            QVERIFY(page::addRows(
                dlg,
                {TestMedia::fixture("clip.mp4"), TestMedia::fixture("clip.avi"), TestMedia::fixture("small.mp4")}));
            // Both drivers at once: files to the parallel one, the title to the sequential one.
            if (discTitle) {
                BqVideoConvertItem* title = run::addDiscTitle(TestMedia::fixture("dvd"), 0);
                QVERIFY(title);
                dlg.addConvertItem(title);
            }
            QSignalSpy counted(&dlg, &QMainDlg::sendConvertedCount);
            dlg.OnConvert();
            if (waitForConverting) {
                // The title was added last, so the first and last rows converting together show
                // that both drivers are at work before the page closes.
                QVERIFY(QTest::qWaitFor(
                    [&] {
                        const int last = rows::list()->GetItemList().size() - 1;
                        return rows::list()->GetItem(0)->getConvertState() == QConvertState_Converting &&
                            (!discTitle || rows::list()->GetItem(last)->getConvertState() == QConvertState_Converting);
                    },
                    60000));
                QTest::qWait(300);
            }
            // An item that had already ended would leave a whole output, and the check for an
            // empty folder below would then fail for the wrong reason.
            QCOMPARE(counted.size(), 0);
        }
        // Nothing arrives late from a driver that is gone.
        QTest::qWait(300);
        QCOMPARE(run::filesBelow(m_out), QStringList());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('|')));
        QCOMPARE(run::records().size(), 0);
    }
};

QTEST_MAIN(TestQMainDlgClose)
#include "test_QMainDlgClose.moc"
