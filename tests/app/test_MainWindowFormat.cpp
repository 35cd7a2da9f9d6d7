// The main window's format button on a real X screen: the saved choice at
// first start, the dialog's place when opened, what OK in either mode
// brings back to the button and the signals to the list page.
#include "app/MainWindow.h"
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "format/FormatItem.h"
#include "format/FormatWidget.h"
#include "format/QSettingDlg.h"
#include "toolkit_b/frame/QBQMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Falls back to the system temp folder when JX_BUILD_DIR is not set. The folder is made on each
// call; mkpath also succeeds when it already exists, so callers can save straight to the returned
// path.
QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

QString setting(const char* group, const char* key)
{
    return QVideoSettingXml::GetItemValue(group, key, "unset");
}

// Opens the format dialog from the button and runs `inside` on it once it is
// up; `inside` ends the run (OK or Cancel).
void runFormatDialog(MainWindow& window, std::function<void(FormatWidget*)> inside, bool* seen)
{
    *seen = false;
    // Armed before the click, because the click is expected to return only once the dialog has
    // closed; a timer set after it would fire too late. `seen` is the caller's flag and must
    // outlive the run. Having `window` as context drops the call if the window is destroyed first.
    QTimer::singleShot(100, &window, [&window, inside, seen] {
        FormatWidget* dlg = window.formatWidget();
        *seen = dlg && dlg->isVisible();
        // With no dialog, `inside` is skipped and `seen` stays false, so the caller's check fails
        // instead of a null pointer being used.
        if (dlg)
            inside(dlg);
    });
    window.m_btnFromt->click();
}

// The last skinned box closed: its title and whether its wrapped lines fit
// its text box.
struct SeenBox
{
    bool seen = false;
    QString title;
    bool fits = false;
    QRect textRect, buttonRect;
    QSize size;
};
// Global because closeMessageBoxes is a plain function run by a timer and has no other way to hand
// its findings back to the test.
SeenBox g_box;

// Closes the advanced warning as soon as it shows.
void closeMessageBoxes()
{
    // topLevelWidgets also lists hidden widgets, hence the visibility test on the skinned box. A
    // plain QMessageBox is accepted without being recorded, so a warning shown that way leaves
    // g_box.seen false.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            box->accept();
        else if (auto* skinned = qobject_cast<QBQMessageBox*>(w); skinned && skinned->isVisible()) {
            // The picture and measurements are taken before accept(), while the box is still on
            // screen.
            skinned->grab().save(shotPath("MainWindow_format_advanced_warning.png"));
            g_box.seen = true;
            g_box.title = skinned->getTitle();
            g_box.textRect = skinned->getTextRect();
            g_box.buttonRect = skinned->getBtnRect();
            g_box.size = skinned->size();
            const QFontMetrics fm(skinned->messageFont());
            g_box.fits = true;
            const QStringList lines = skinned->wrappedMessage().split('\n');
            // One line that is too wide turns the result false for good.
            for (const QString& line : lines)
                g_box.fits = g_box.fits && fm.horizontalAdvance(line) <= g_box.textRect.width();
            // The last line needs no leading below it, so that much is allowed for, plus 2 pixels
            // of slack. With a line spacing of 15 and a leading of 1, three lines take 45 and pass
            // from a text height of 42 upwards.
            g_box.fits = g_box.fits && fm.lineSpacing() * lines.size() <= g_box.textRect.height() + fm.leading() + 2;
            skinned->accept();
        }
    }
}

} // namespace

class TestMainWindowFormat : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function, so every test begins without saved settings. It
    // must come before the test builds its MainWindow. Removing a file that does not exist just
    // returns false.
    void init()
    {
        QFile::remove(QVideoSettingXml::settingFilePath());
        QFile::remove(QVideoSettingXml::customFormatFilePath());
    }

    void firstStartShowsDefault()
    {
        MainWindow window;
        window.move(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.m_btnFromt->text(), QString("Universal Phone"));
        // Checked before the comparison below, which two null pointers would also pass.
        QVERIFY(window.formatWidget());
        QCOMPARE(window.formatWidget(), FormatWidget::getFormatWidget(nullptr));
        QVERIFY(!QSettingDlg::m_attributeSetting->bLossless);
        QCOMPARE(QSettingDlg::m_attributeSetting->fileExtend, QString("mp4"));

        // The picture is read from the screen and not rendered by the widget, so painting needs
        // time to reach the screen first.
        QCoreApplication::processEvents();
        QTest::qWait(200);
        const QImage shot = window.screen()->grabWindow(0).toImage().copy(window.frameGeometry());
        shot.save(shotPath("MainWindow_format_button.png"));
        const QRect button(window.m_btnFromt->mapTo(&window, QPoint(0, 0)), window.m_btnFromt->size());
        // The 4-pixel margin adds 8 to each dimension, and three times that is the 24 added to the
        // scaled size. A 100x30 button is cropped to 108x38 and enlarged to 324x114.
        shot.copy(button.adjusted(-4, -4, 4, 4))
            .scaled(button.size() * 3 + QSize(24, 24))
            .save(shotPath("MainWindow_format_button_zoom.png"));
        // The icon: the device badge's blue inside the icon's 18-pixel square.
        bool blue = false;
        for (int y = button.y() + 4; y < button.y() + 20; ++y)
            for (int x = button.x() + 4; x < button.x() + 20; ++x) {
                // One matching pixel is enough. The red limit rules out white and light grey:
                // (255, 255, 255) fails on red, while (30, 120, 220) passes.
                const QColor c = shot.pixelColor(x, y);
                blue = blue || (c.blue() > 150 && c.red() < 120);
            }
        QVERIFY(blue);
    }

    // Moved by the user, the dialog reopens where it was left; left hanging
    // off the screen's edge, it reopens whole on the screen.
    void reopensWhereLeftOnScreen()
    {
        MainWindow window;
        window.move(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.screen()->availableGeometry();
        bool seen = false;
        runFormatDialog(
            window,
            [](FormatWidget* dlg) {
                dlg->move(200, 90);
                dlg->m_btnOk->click();
            },
            &seen);
        QVERIFY(seen);
        QPoint at;
        QRect shown;
        runFormatDialog(
            window,
            [&](FormatWidget* dlg) {
                at = dlg->pos();
                // Leaves only a strip of the dialog on screen. On an available area of 1920x1080
                // at the origin this is (1819, 1019); a 636x496 dialog must then come back at
                // (1284, 584) to touch both edges.
                dlg->move(area.right() - 100, area.bottom() - 60);
                dlg->m_btnOk->click();
            },
            &seen);
        QVERIFY(seen);
        QCOMPARE(at, QPoint(200, 90));
        runFormatDialog(
            window,
            [&](FormatWidget* dlg) {
                shown = dlg->frameGeometry();
                window.screen()->grabWindow(0).save(shotPath("MainWindow_format_dialog_kept_on_screen.png"));
                dlg->m_btnOk->click();
            },
            &seen);
        QVERIFY(seen);
        QVERIFY2(
            area.contains(shown),
            qPrintable(QString("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // As near to where it was left as the screen allows.
        QCOMPARE(shown.right(), area.right());
        QCOMPARE(shown.bottom(), area.bottom());
    }

    void dialogPlacedAndHighSpeedOk()
    {
        MainWindow window;
        window.move(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy formatChanged(&window, &MainWindow::emitFormatChange);
        QSignalSpy losslessChanged(&window, &MainWindow::emitLosslessChange);

        bool seen = false;
        QPoint at;
        runFormatDialog(
            window,
            [&](FormatWidget* dlg) {
                at = dlg->pos();
                dlg->grab().save(shotPath("MainWindow_format_dialog.png"));
                // setChecked does not emit clicked(), so the signal is emitted by hand afterwards,
                // when the button already reads as checked.
                dlg->m_radLosslessMode->setChecked(true);
                emit dlg->m_radLosslessMode->clicked();
                dlg->m_btnOk->click();
            },
            &seen);
        QVERIFY(seen);
        const QPoint g = window.mapToGlobal(QPoint(0, 0));
        // Centred over the window. For a 1000x700 window at (40, 40) this gives (40 + 182, 40 +
        // 102), that is (222, 142).
        QCOMPARE(at, QPoint(g.x() + (window.width() - 636) / 2, g.y() + (window.height() - 496) / 2));
        QCOMPARE(formatChanged.count(), 1);
        QCOMPARE(losslessChanged.count(), 1);
        QCOMPARE(setting("LOSSLESS_ITEM", "Lossless_convert"), QString("Y"));
        QCOMPARE(window.m_btnFromt->text(), QString("Original (Lossless)"));
        QVERIFY(QSettingDlg::m_attributeSetting->bLossless);

        // High-speed MP4 chosen through the advanced tiles.
        QTimer closer;
        // The timer keeps firing inside a modal box's own event loop, so the warning is closed
        // while the step that raised it is still waiting.
        QObject::connect(&closer, &QTimer::timeout, closeMessageBoxes);
        closer.start(20);
        runFormatDialog(
            window,
            [&](FormatWidget* dlg) {
                dlg->m_btnLosslessShow->click();
                for (FormatItem* item : dlg->m_formatItemLosslessDlg->items()) {
                    if (item->getItemID() == "3001") {
                        // Only a press is sent, so the tile has to take the choice on press,
                        // without a release. sendEvent delivers at once and does not take
                        // ownership, which allows an event on the stack.
                        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), item->mapToGlobal(QPoint(5, 5)),
                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                        QApplication::sendEvent(item, &press);
                    }
                }
                dlg->m_btnOk->click();
            },
            &seen);
        QVERIFY(seen);
        QCOMPARE(window.m_btnFromt->text(), QString("MP4 (Lossless)"));
        // The spies count from the start of the test. Lossless mode was already on, so only the
        // format signal goes up.
        QCOMPARE(losslessChanged.count(), 1);
        QCOMPARE(formatChanged.count(), 2);
        // The advanced warning came as the skinned box, its text whole and
        // clear of its button.
        QVERIFY(g_box.seen);
        QCOMPARE(g_box.title, QString("Attention"));
        QVERIFY(g_box.fits);
        QVERIFY(QRect(QPoint(0, 0), g_box.size).contains(g_box.textRect));
        QVERIFY(!g_box.textRect.intersects(g_box.buttonRect));

        // Cancel changes nothing and the mode stays.
        runFormatDialog(
            window, [](FormatWidget* dlg) { dlg->m_btnCancel->click(); }, &seen);
        QVERIFY(seen);
        QCOMPARE(window.m_btnFromt->text(), QString("MP4 (Lossless)"));
        QCOMPARE(losslessChanged.count(), 1);
    }

    // A stored profile the catalogue no longer holds: no title, no icon, and
    // the window still starts.
    void storedProfileMissing()
    {
        QVideoSettingXml::GetItemValue("FormatSet", "Format_cate", "Devices");
        QVideoSettingXml::GetItemValue("FormatSet", "Format_ID", "9999");
        // Stored before the window is built, since the saved choice is read at start.
        QVideoSettingXml::SetItemValue("FormatSet", "Format_ID", "9999");
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.m_btnFromt->text(), QString());
        // The image is dropped; grabbing makes the button paint itself without an icon.
        window.m_btnFromt->grab();
    }

    void dialogStaysOnScreenPastTheLeftEdge()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(-600, 40);
        // A window manager may apply the move later, so the position is polled. The loose limit of
        // -300 tolerates a placement that is not exactly -600.
        QTRY_VERIFY(window.mapToGlobal(QPoint(0, 0)).x() < -300);
        bool seen = false;
        QPoint at;
        runFormatDialog(
            window,
            [&](FormatWidget* dlg) {
                at = dlg->pos();
                dlg->m_btnCancel->click();
            },
            &seen);
        QVERIFY(seen);
        // Centring would put the dialog off screen: for a window 1000 wide at -600, x would be
        // -418. The expected place is 50 instead.
        QCOMPARE(at.x(), 50);
    }
};

// Creates the application object and runs the test slots in the order they are declared. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMainWindowFormat)
#include "test_MainWindowFormat.moc"
