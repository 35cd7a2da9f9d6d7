// The conversion control as the user sees it, on a real X display: rows
// while converting, the merge dialog over the page and both notices. The
// pictures stay in <build>/screenshots.
#include <QScreen>
#include <QSignalSpy>

#include "tests/convertlist/ConvertRunSupport.h"
#include "convertlist/QEditTipDlg.h"
#include "convertlist/QSaveFileDlg.h"
#include "convertlist/QShowIsLosslassDlg.h"
#include "platform/jxcodec/libJXCodec.h"

class TestQMainDlgConvertWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The window as X shows it, saved; false when it is one flat colour.
    static bool shoot(QWidget& window, const QString& name)
    {
        QCoreApplication::processEvents();
        const QImage image =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        image.save(dir + "/" + name);
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (image.pixel(x, y) != first)
                    return true;
        return false;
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
        QTest::qWait(1500);
        QVERIFY(shoot(dlg, "convert_rows_converting.png"));
        dlg.OnStopConvert();
    }

    void mergeDialog()
    {
        QMainDlg dlg;
        dlg.resize(884, 560);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.setIsMeger(true);
        QVERIFY(page::addRows(dlg, {TestMedia::fixture("hd720.mp4"), TestMedia::fixture("hd720.mp4")}));
        dlg.OnConvert();
        QSaveFileDlg* save = dlg.saveFileDlg();
        QVERIFY(save);
        dlg.CenterDlg(&dlg, save);
        QVERIFY(QTest::qWaitForWindowExposed(save));
        // "Save file:" names the merged output, never a source; the source
        // being read is on the line below.
        const QString output = save->m_lblSavefile2->toolTip();
        QVERIFY2(!output.isEmpty() && output != TestMedia::fixture("hd720.mp4"), qPrintable(output));
        QCOMPARE(QFileInfo(output).absolutePath(), QDir(QConverterOperate::getConverterPath()).absolutePath());
        auto* reading = save->findChild<QLabel*>("m_lblReading");
        QVERIFY(reading);
        QTRY_COMPARE_WITH_TIMEOUT(reading->toolTip(), TestMedia::fixture("hd720.mp4"), 30000);
        QVERIFY(reading->text().startsWith("Reading: "));
        QVERIFY(reading->y() > save->m_lblSavefile2->geometry().bottom());
        QVERIFY(reading->geometry().bottom() < save->m_progressBar->y());
        QVERIFY(shoot(*save, "convert_merge_dialog.png"));
        dlg.OnStopConvert();
    }

    void notices()
    {
        QShowIsLosslassDlg warning;
        warning.show();
        QVERIFY(QTest::qWaitForWindowExposed(&warning));
        QVERIFY(shoot(warning, "convert_lossless_notice.png"));
        QEditTipDlg tip;
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QVERIFY(shoot(tip, "convert_edit_tip.png"));
        // The check box's caption is drawn in the skin's light text colour,
        // not in black on the dark body.
        const QImage shot = tip.screen()->grabWindow(tip.winId()).toImage();
        const QRect caption = tip.m_chkNote->textRect().translated(tip.m_chkNote->pos()) & shot.rect();
        int brightest = 0;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                brightest = qMax(brightest, qGray(shot.pixel(x, y)));
        QVERIFY2(brightest >= 0xC0, qPrintable(QString::number(brightest)));
    }
};

QTEST_MAIN(TestQMainDlgConvertWindow)
#include "test_QMainDlgConvertWindow.moc"
