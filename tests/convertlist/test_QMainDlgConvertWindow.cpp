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
        QTest::qWait(1500);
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
    }
};

QTEST_MAIN(TestQMainDlgConvertWindow)
#include "test_QMainDlgConvertWindow.moc"
