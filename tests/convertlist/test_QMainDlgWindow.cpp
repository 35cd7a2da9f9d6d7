// The list page inside the main window on a real X screen: the empty page
// with its picture and label, five rows, and the import dialog. Screenshots
// stay in <build>/screenshots.
#include <QScreen>

#include "tests/ShotChecks.h"
#include "tests/convertlist/MainDlgSupport.h"
#include "app/MainWindow.h"
#include "convertlist/QLoadingDlg.h"
#include "platform/jxcodec/libJXCodec.h"

class TestQMainDlgWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QImage shoot(QWidget& window, const QString& name)
    {
        QCoreApplication::processEvents();
        QTest::qWait(100);
        const QImage image =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        image.save(dir + "/" + name);
        return image;
    }

    static int differing(const QImage& image, QRect area, QRgb background)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixel(x, y) != background;
        return n;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        QVERIFY(rows::encodingMode());
    }

    void emptyPageThenFiveRows()
    {
        MainWindow window;
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMainDlg* dlg = window.mainDlg();
        QVERIFY(!window.m_btnConvert->isEnabled());
        QVERIFY(dlg->scrollArea->isHidden());

        const QImage empty = shoot(window, "listpage_empty.png");
        const QPoint origin = dlg->mapTo(&window, QPoint(0, 0));
        const QPoint centre = origin + QPoint(dlg->width() / 2, dlg->height() / 2);
        // The picture, 200 x 130, centred 50 pixels above the page's centre.
        const QRect picture(centre.x() - 100, centre.y() - 50 - 65, 200, 130);
        const QRgb background = empty.pixel(origin + QPoint(5, 5));
        QVERIFY(differing(empty, picture, background) > 2000);
        QCOMPARE(differing(empty, picture.translated(-260, 0), background), 0);
        const QRect label = dlg->m_labDrag->geometry();
        QCOMPARE(label.y(), (dlg->height() - label.height()) / 2 + 70);
        QVERIFY(qAbs(label.center().x() - dlg->width() / 2) <= 1);
        QVERIFY(dlg->m_labDrag->isVisible());
        QVERIFY(label.width() >= dlg->m_labDrag->sizeHint().width());
        // Its text drawn, in the page's dark caption colour.
        const QString caption = ShotChecks::textInColour(empty, dlg->m_labDrag, &window, QColor(36, 35, 44));
        QVERIFY2(caption.isEmpty(), qPrintable(caption));

        const QStringList clips = page::makeClips(m_dir.path(), 5);
        QCOMPARE(clips.size(), 5);
        QVERIFY(page::addRows(*dlg, clips));
        QCoreApplication::processEvents();
        QVERIFY(window.m_btnConvert->isEnabled());
        QVERIFY(dlg->scrollArea->isVisible());
        page::clickRow(*dlg, 1);
        page::clickRow(*dlg, 3, Qt::ControlModifier);
        QTest::mouseMove(&window, QPoint(window.width() - 3, window.height() - 3));
        const QImage full = shoot(window, "listpage_five_rows.png");
        const QList<VideoConvertBar*> list = page::bars(*dlg);
        QCOMPARE(list.size(), 5);
        // Five rows shown one under another, inside the window.
        QList<QWidget*> rowsShown;
        for (VideoConvertBar* bar : list)
            rowsShown << bar;
        const QString apart = ShotChecks::placedApart(&window, rowsShown);
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        for (VideoConvertBar* bar : list) {
            QVERIFY(bar->isVisible());
            const QRect r(bar->mapTo(&window, QPoint(0, 0)), bar->size());
            QVERIFY(dlg->rect().contains(QRect(bar->mapTo(dlg, QPoint(0, 0)), bar->size())));
            QVERIFY(differing(full, r.adjusted(0, 0, -1, -1), full.pixel(r.topLeft())) > 500);
        }
        QCOMPARE(page::selected(*dlg), QSet<int>({1, 3}));
        // The label stays behind the list.
        QVERIFY(dlg->children().indexOf(dlg->m_labDrag) < dlg->children().indexOf(dlg->scrollArea));
        // Rows fill the width of the page without a scroll bar.
        QCOMPARE(list[0]->width(), dlg->width());

        dlg->barManager()->deleteAllBar();
        QCoreApplication::processEvents();
        QVERIFY(!window.m_btnConvert->isEnabled());
        QVERIFY(dlg->scrollArea->isHidden());
    }

    void importDialog()
    {
        QWidget parent;
        parent.resize(600, 400);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QLoadingDlg dialog(&parent);
        dialog.setAddFilePath("/home/user/Videos/holiday/2026/a very long folder name for the trip/beach day one.mp4");
        dialog.setAddCount("3/20");
        dialog.setProgressVale(21.5f);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = shoot(dialog, "loading_dialog.png");
        QCOMPARE(shot.size(), QSize(440, 190));
        // Nothing is drawn in the title strip beside the window buttons.
        const QRgb strip = shot.pixel(150, 12);
        for (int x = 100; x < 340; ++x)
            QCOMPARE(shot.pixel(x, 12), strip);
        QVERIFY(dialog.m_labAddingPath_2->text().contains(QChar(0x2026)));
        QVERIFY(dialog.m_btnCancel->geometry().right() < 440 - 29);
        QVERIFY(dialog.m_labAddingPath_2->geometry().right() <= 440 - 25);
    }
};

QTEST_MAIN(TestQMainDlgWindow)
#include "test_QMainDlgWindow.moc"
