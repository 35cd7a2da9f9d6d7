// The conversion control as the user sees it, on a real X display: rows
// while converting, the merge dialog over the page and both notices. The
// pictures stay in <build>/screenshots.
#include <QScreen>
#include <QSignalSpy>

#include "tests/ShotChecks.h"
#include "tests/convertlist/ConvertRunSupport.h"
#include "convertlist/QEditTipDlg.h"
#include "convertlist/QSaveFileDlg.h"
#include "convertlist/QShowIsLosslassDlg.h"
#include "platform/jxcodec/libJXCodec.h"

// Each test shows a real window, waits until it is exposed, grabs it from the screen and runs
// ShotChecks over the widgets' places and the colour of their text. A check returns a text that
// says what is wrong, and an empty text means that all is well.
class TestQMainDlgConvertWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The skin's text colour.
    static QColor skinText() { return QColor(214, 214, 214); }

    // The window as X shows it, saved.
    static QImage shoot(QWidget& window, const QString& name)
    {
        // Lets pending layout and paint events run first, or the picture could show the window as
        // it was before the last change.
        QCoreApplication::processEvents();
        // Grabs from the screen and not from the widget, so the picture holds what was really
        // displayed. The fixed format gives the colour checks the same pixel layout on every
        // display.
        const QImage image =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        // Falls back to the temporary folder when the variable is not set, so the test also runs
        // outside the build.
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        image.save(dir + "/" + name);
        return image;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        run::useMp4Format();
        QConverterOperate::setConverterPath(m_dir.path() + "/out");
    }

    void cleanup() { rows::list()->ClearItems(); }

    void convertingRows()
    {
        QMainDlg dlg;
        dlg.resize(884, 560);
        dlg.show();
        // A window that is not yet exposed has nothing on the screen, and the grab would be of no
        // use.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(page::addRows(
            dlg, {TestMedia::fixture("hd720.mp4"), TestMedia::fixture("clip.mp4"), TestMedia::fixture("clip.avi")}));
        dlg.OnConvert(false);
        QVERIFY(QTest::qWaitFor(
            [] {
                BqVideoConvertItem* item = rows::list()->GetItem(0);
                return item->getConvertState() == QConvertState_Converting;
            },
            30000));
        // The first row shows its progress over the thumbnail.
        const QList<VideoConvertBar*> rows = page::bars(dlg);
        QCOMPARE(rows.size(), 3);
        // Converting alone is not enough for the picture: the bar must be visible and past zero,
        // which happens some time after the state changes.
        QTRY_VERIFY_WITH_TIMEOUT(rows[0]->m_progressBar->isVisible() && rows[0]->m_progressBar->value() > 0, 30000);
        const QImage shot = shoot(dlg, "convert_rows_converting.png");
        // Three rows, each whole inside the window, one under the other, and
        // each name written in white.
        QList<QWidget*> placed;
        for (VideoConvertBar* row : rows)
            placed << row;
        QString wrong = ShotChecks::placedApart(&dlg, placed);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Both rectangles are taken in the dialog's coordinates. The top of a row may touch the
        // bottom of the one above, but not lie higher.
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(ShotChecks::rectIn(rows[i], &dlg).top() >= ShotChecks::rectIn(rows[i - 1], &dlg).bottom());
        for (VideoConvertBar* row : rows) {
            wrong = ShotChecks::textInColour(shot, row->m_labVideoName, &dlg, Qt::white);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        // Ends the jobs before the page goes out of scope, as the picture is all this test needs.
        dlg.OnStopConvert();
    }

    void mergeDialog()
    {
        QMainDlg dlg;
        dlg.resize(884, 560);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.setIsMeger(true);
        // The same file twice, so the source shown on the reading line is the same path whichever
        // of the two is being read.
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("hd720.mp4"), TestMedia::fixture("hd720.mp4")}));
        dlg.OnConvert();
        QSaveFileDlg* save = dlg.saveFileDlg();
        QVERIFY(save);
        dlg.CenterDlg(&dlg, save);
        QVERIFY(QTest::qWaitForWindowExposed(save));
        // "Save file:" names the merged output, never a source; the source
        // being read is on the line below.
        const QString output = save->m_lblSavefile2->toolTip();
        // The tooltip is compared, as it carries the full path while the label may show a
        // shortened one.
        QVERIFY2(!output.isEmpty() && output != TestMedia::fixture("hd720.mp4"), qPrintable(output));
        QCOMPARE(QFileInfo(output).absolutePath(), QDir(QConverterOperate::getConverterPath()).absolutePath());
        // Found by its object name and not through a member, so renaming the label in the dialog
        // makes this lookup return null.
        auto* reading = save->findChild<QLabel*>("m_lblReading");
        QVERIFY(reading);
        QTRY_COMPARE_WITH_TIMEOUT(reading->toolTip(), TestMedia::fixture("hd720.mp4"), 30000);
        QVERIFY(reading->text().startsWith("Reading: "));
        // Fixes the order from top to bottom: output name, reading line, progress bar, with no
        // overlap between them.
        QVERIFY(reading->y() > save->m_lblSavefile2->geometry().bottom());
        QVERIFY(reading->geometry().bottom() < save->m_progressBar->y());
        const QImage shot = shoot(*save, "convert_merge_dialog.png");
        const QString wrong = ShotChecks::placedApart(
            save, {save->m_lblSavefile1, save->m_lblSavefile2, reading, save->m_progressBar, save->m_btnCancel});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (QLabel* label : {save->m_lblSavefile1, save->m_lblSavefile2}) {
            const QString text = ShotChecks::textInColour(shot, label, save, skinText());
            QVERIFY2(text.isEmpty(), qPrintable(text));
        }
        dlg.OnStopConvert();
    }

    void notices()
    {
        QShowIsLosslassDlg warning;
        // Opened with show(), which returns at once. A modal exec() would hold the test here until
        // somebody closed the notice.
        warning.show();
        QVERIFY(QTest::qWaitForWindowExposed(&warning));
        QImage shot = shoot(warning, "convert_lossless_notice.png");
        QString wrong = ShotChecks::placedApart(
            &warning, {warning.m_lblMsg, warning.m_chkNote, warning.m_btnOk, warning.m_btnClose});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // The three widgets have different types, so the list names QWidget* itself; a bare brace
        // list would give the compiler no common type.
        for (QWidget* text : std::initializer_list<QWidget*>{warning.m_lblMsg, warning.m_chkNote, warning.m_btnOk}) {
            wrong = ShotChecks::textInColour(shot, text, &warning, skinText());
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }

        QEditTipDlg tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        // Reuses shot, so the checks below look at the second notice and no longer at the first.
        shot = shoot(tip, "convert_edit_tip.png");
        wrong = ShotChecks::placedApart(&tip, {tip.m_lblText, tip.m_chkNote, tip.m_btnOk});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        for (QWidget* text : std::initializer_list<QWidget*>{tip.m_lblText, tip.m_chkNote, tip.m_btnOk}) {
            wrong = ShotChecks::textInColour(shot, text, &tip, skinText());
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }
};

QTEST_MAIN(TestQMainDlgConvertWindow)
#include "test_QMainDlgConvertWindow.moc"
