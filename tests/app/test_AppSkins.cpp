// The shell's skin images: each is in the skin tool's table with the frame
// size the windows are laid out for, and painted into the resource folder.
#include "common/QIAnyUtil.h"

#include <QImage>
#include <QtTest>

#include "tests/TestSkins.h"

// Runs the skin tool once, keeps the table it reports in m_listed, and then holds one row per
// image against both that table and the painted picture. A row gives the resource path, the size
// of one frame in layout pixels and the number of frames; the pixel size is worked out from these.
// QtTest runs no rows when initTestCase() fails, so a tool that did not finish shows up as one
// failure and not as one per image.
class TestAppSkins : public QObject
{
    Q_OBJECT

    QHash<QString, QPair<QSize, int>> m_listed;

private slots:
    void initTestCase()
    {
        const TestSkins::Listing listing = TestSkins::list(QStringLiteral(SKINGEN_PATH));
        QVERIFY(listing.finished);
        QCOMPARE(listing.exitCode, 0);
        m_listed = listing.images;
        QVERIFY(!m_listed.isEmpty());
    }

    void listedAndPainted_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("frames");
        // The path is also the row's name, so a failure names its image and a single image can be
        // run from the command line.
        auto row = [](const char* path, QSize frame, int frames) {
            QTest::newRow(path) << QString(path) << frame << frames;
        };
        row("/image/background.png", QSize(918, 648), 1);
        row("/image/btn_add_files.png", QSize(56, 44), 4);
        row("/image/btn_dvd.png", QSize(56, 44), 4);
        row("/image/btn_loadmenu.png", QSize(16, 44), 4);
        row("/image/btn_converted.png", QSize(40, 40), 4);
        row("/image/btn_convert.png", QSize(120, 36), 4);
        row("/image/btn_stop.png", QSize(120, 36), 4);
        row("/image/btn_open.png", QSize(25, 25), 4);
        // Title buttons sit 20 pixels apart.
        for (const char* p : {"/image/btn_close.png", "/image/btn_min.png", "/image/btn_max.png",
                              "/image/btn_restore.png", "/image/btn_meun.png"})
            row(p, QSize(16, 16), 4);
        row("/image/main_logo.png", QSize(64, 64), 1);
        // Wider than their two 80-pixel corners, no larger than the smallest dialog.
        for (const char* p : {"/image/Common_bg/bg_1.png", "/image/Common_bg/bg_2.png", "/image/Common_bg/bg_3.png"})
            row(p, QSize(164, 164), 1);
        row("/image/PlayerImage/play_dlg.png", QSize(120, 120), 1);
        row("/image/Common_bg/btn_common.png", QSize(80, 26), 4);
        row("/image/Common_bg/btn_common1.png", QSize(80, 26), 4);
        row("/image/Common_bg/btn_common2.png", QSize(150, 25), 4);
        row("/image/Common_bg/btn_prefer.png", QSize(100, 30), 4);
        for (const char* p : {"/image/Common_bg/btn_check_on.png", "/image/Common_bg/btn_check_off.png",
                              "/image/Common_bg/btn_check_on1.png", "/image/Common_bg/btn_check_off1.png",
                              "/image/Common_bg/Edit_selections_yes.png", "/image/Common_bg/Edit_selections_no.png"})
            row(p, QSize(14, 14), 1);
        row("/image/Common_bg/spin_rect.png", QSize(60, 24), 1);
        row("/image/Common_bg/btn_up.png", QSize(14, 11), 4);
        row("/image/Common_bg/btn_down.png", QSize(14, 11), 4);
        row("/image/Common_bg/cmb_common2.png", QSize(36, 24), 4);
        row("/image/Common_bg/slider_bottom.png", QSize(200, 6), 1);
        row("/image/Common_bg/slider_top.png", QSize(200, 6), 1);
        row("/image/Common_bg/slider_arrow.png", QSize(14, 14), 4);
        row("/image/Common_bg/ico_folder.png", QSize(16, 14), 1);
        row("/image/Common_bg/main_logo.png", QSize(64, 64), 1);
        // Painted by the toolkit's table, used by the styling routines.
        row("/image/Common_bg/cmb_common.png", QSize(36, 24), 4);
        row("/image/Common_bg/btn_arrow.png", QSize(12, 12), 4);
        row("/image/Common_bg/edit.png", QSize(36, 24), 1);
        row("/image/Common_bg/search_ico.png", QSize(14, 14), 1);
    }

    void listedAndPainted()
    {
        QFETCH(QString, path);
        QFETCH(QSize, frame);
        QFETCH(int, frames);
        // Asked first because value() hands back a default pair for a path that is absent; the
        // failure would then read as a wrong size instead of a missing entry.
        QVERIFY2(m_listed.contains(path), qPrintable(path));
        // Frames lie side by side and the picture has twice the layout size both ways. A 56 by 44
        // button with 4 frames is 56 * 2 * 4 = 448 pixels wide and 44 * 2 = 88 high; the 918 by
        // 648 background with its single frame is 1836 by 1296.
        const QSize pixels(frame.width() * 2 * frames, frame.height() * 2);
        QCOMPARE(m_listed.value(path).first, pixels);
        QCOMPARE(m_listed.value(path).second, frames);
        const QImage image(QIAnyUtil::getResourcePath() + path);
        // A picture that is absent or cannot be read loads as a null image of size 0 by 0, so it
        // fails here, before any pixel is looked at.
        QCOMPARE(image.size(), pixels);
        // Something is painted: not a blank, fully transparent picture.
        bool opaque = false;
        // Samples one pixel of each 2 by 2 block, and both loops end at the first hit. Any alpha
        // above 0 counts, so a faint shadow is enough despite the flag's name.
        for (int y = 0; y < image.height() && !opaque; y += 2)
            for (int x = 0; x < image.width() && !opaque; x += 2)
                opaque = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(opaque);
    }
};

QTEST_GUILESS_MAIN(TestAppSkins)
#include "test_AppSkins.moc"
