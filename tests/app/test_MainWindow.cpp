// The main window as a real window on the runner's X screen: its start
// state on a fresh HOME, the layout at two sizes, the converting look, the
// title-strip double click and the close choice. Screenshots stay in
// <build>/screenshots.
#include "app/MainWindow.h"
#include "app/QShowCloseDlg.h"
#include "common/QIAnyUtil.h"
#include "common/QVideoSettingXml.h"
#include "convertlist/QMainDlg.h"
#include "toolkit_a/QImageButton.h"
#include "toolkit_b/frame/QDialogColseAnimation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPropertyAnimation>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

namespace {

// Shows a real MainWindow, resizes, clicks and closes it, and checks what is on screen and what
// ends up in the settings file. The small helpers read and seed that file, name screenshots, send
// double clicks and answer the close dialog. A click on the close button does not return while its
// dialog is open, so answerCloseDialog() has to be armed before the click; its timer then fires
// inside the dialog's event loop. init() deletes the settings file first, so stored choices are
// written at the start of a test.
QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    // QImage::save() does not create folders, so the folder is made here; mkpath() also succeeds
    // when it already exists.
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// The last pixel column inside the widget, as QRect::right() gives it: x 20 and width 150 make
// 169. A neighbour placed at rightEdge + 6 therefore starts at 175 and leaves five free columns.
int rightEdge(const QWidget* w)
{
    return w->x() + w->width() - 1;
}

// The event goes straight to the window without a hit test, so the window's own handler gets it
// even where a child covers the point. `at` is in window coordinates. sendEvent() is synchronous,
// so the effect can be checked as soon as this returns.
void doubleClick(QWidget* window, QPoint at, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(at), QPointF(window->mapToGlobal(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// "unset" stands out from the stored values the tests expect, so a missing item shows up as such
// in a failed comparison.
QString setting(const char* group, const char* key)
{
    return QVideoSettingXml::GetItemValue(group, key, "unset");
}

void store(const char* group, const char* key, const char* value)
{
    // The wanted value doubles as the fallback here, and the write after it sets the same value
    // again.
    QVideoSettingXml::GetItemValue(group, key, value);
    QVideoSettingXml::SetItemValue(group, key, value);
}

// Runs `answer` on the close dialog once it is up; false when none came.
void answerCloseDialog(MainWindow* window, std::function<void(QShowCloseDlg*)> answer, bool* seen)
{
    *seen = false;
    // The window is the timer's context object, so the callback is dropped if the window is
    // destroyed first. `seen` points to a local of the test, which must still exist after the 50
    // ms. A test that expects no dialog has to let that time pass before its false `seen` says
    // anything.
    QTimer::singleShot(50, window, [=] {
        // findChild() also returns a dialog that exists but is hidden, hence the separate
        // visibility check for `seen`.
        auto* dialog = window->findChild<QShowCloseDlg*>();
        *seen = dialog && dialog->isVisible();
        if (dialog)
            answer(dialog);
    });
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(QVideoSettingXml::settingFilePath()); }

    void freshStart()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Veltrano Video Converter"));
        QCOMPARE(window.getDlgTitle(), QStringLiteral("Veltrano Video Converter"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.size(), QSize(918, 648));
        QCOMPARE(window.minimumSize(), QSize(918, 648));
        // A request below the minimum is clamped: 600x400 leaves the window at 918x648.
        window.resize(600, 400);
        QCOMPARE(window.size(), QSize(918, 648));

        QVERIFY(window.m_btnConvert->isVisible());
        QVERIFY(!window.m_btnConvert->isEnabled());
        // isHidden() is true for a widget hidden on its own account, so this holds apart from the
        // state of its parents.
        QVERIFY(window.m_btnCancel->isHidden());
        QVERIFY(window.m_btnRestore->isHidden());
        QVERIFY(window.m_btnMax->isVisible());
        QVERIFY(window.m_btnMenu->isVisible());
        QVERIFY(window.m_editOutPaht->isHidden());
        QVERIFY(!window.windowMenuBar());

        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString converted = documents + "/Veltrano Video Converter/Converted/";
        // The folder must exist on disk by now, not just be named in the settings: starting the
        // window creates it.
        QVERIFY(QFileInfo(converted).isDir());
        QCOMPARE(setting("OutPut_path", "path_value"), converted);
        // The button shows the last folder name alone; the full path, with its closing slash, is
        // in the tooltip.
        QCOMPARE(window.m_btnOutPath->text(), QStringLiteral("Converted"));
        QCOMPARE(window.m_btnOutPath->toolTip(), converted);

        QCOMPARE(window.m_btnConvert->text(), QStringLiteral("Convert"));
        QCOMPARE(window.m_btnCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(window.m_labFormat->text(), QStringLiteral("Format:"));
        QCOMPARE(window.m_labOutput->text(), QStringLiteral("Output:"));
        QCOMPARE(window.m_btnMerge->text(), QStringLiteral("Merge all into one file"));
        QCOMPARE(window.m_btnMax->toolTip(), QStringLiteral("Maximization"));
        QCOMPARE(window.m_btnConverted->toolTip(), QStringLiteral("Converted"));

        // Leaves time for outstanding paint events before the picture is taken.
        QTest::qWait(100);
        const QImage shot = window.grab().toImage();
        QVERIFY(shot.save(shotPath("app_main_window.png")));
        // The whole screen too: the window as X composes it, margin and all.
        QProcess::execute("import", {"-window", "root", shotPath("app_main_window_screen.png")});
        // Dark skin everywhere a control is not: title strip, list well, bottom bar.
        for (QPoint at : {QPoint(300, 20), QPoint(450, 300), QPoint(450, 620)}) {
            // Lightness runs from 0 to 255, so below 80 is clearly dark, and alpha 255 rules out a
            // hole in the skin. The point (450, 620) lies in the bottom bar, which spans y 580 to
            // 639 at this height.
            const QColor c = shot.pixelColor(at);
            QVERIFY2(c.alpha() == 255 && c.lightness() < 80,
                     qPrintable(QString("%1 at %2,%3").arg(c.name()).arg(at.x()).arg(at.y())));
        }
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(918, 648);
        QTest::newRow("larger") << QSize(1200, 800);
    }

    void layout()
    {
        QFETCH(QSize, size);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(size);
        // The X server settles the size of a shown window later, so the size is polled before the
        // positions are read.
        QTRY_COMPARE(window.size(), size);
        const int W = size.width(), H = size.height();

        // The list page keeps 8 at both sides and ends 68 above the window's bottom edge. At
        // 918x648 it is 902x500 and ends at 80 + 500 = 580 = 648 - 68.
        QCOMPARE(window.mainDlg()->geometry(), QRect(8, 80, W - 16, H - 148));
        QCOMPARE(window.m_btnClose->pos(), QPoint(16, 13));
        QCOMPARE(window.m_btnMin->pos(), QPoint(36, 13));
        QCOMPARE(window.m_btnMax->pos(), QPoint(56, 13));
        // Maximise and restore share one place because one of them is hidden while the other
        // shows.
        QCOMPARE(window.m_btnRestore->pos(), QPoint(56, 13));
        QCOMPARE(window.m_btnMenu->pos(), QPoint(91, 13));

        const QWidget* load = window.m_btnLoadDvd;
        // Centred with integer halves: at W 918 the button starts at 459 minus half its width.
        QCOMPARE(load->x(), W / 2 - load->width() / 2);
        // The toolbar row is 50 high and starts at y 30, so a button 40 high would sit at (50 -
        // 40) / 2 + 30 = 35.
        QCOMPARE(load->y(), (50 - load->height()) / 2 + 30);
        // The menu button begins on the last column of the load button, so the two overlap by one
        // pixel and look joined.
        QCOMPARE(window.m_btnLoadMenu->x(), rightEdge(load));
        // rightEdge + 1 is the first column after the button, so here the 60 are free pixels.
        QCOMPARE(rightEdge(window.m_btnAddFile) + 1 + 60, load->x());
        QCOMPARE(window.m_btnAddFile->y(), (50 - window.m_btnAddFile->height()) / 2 + 30);
        // Measured from the window's centre, not from the load button's edge. With an odd button
        // width the halves round down and the gap is 59 instead of 60.
        QCOMPARE(window.m_btnConverted->x(), W / 2 + load->width() / 2 + 60);
        // The offset is 26 here, not 30, so this button is centred four pixels higher than its
        // neighbours.
        QCOMPARE(window.m_btnConverted->y(), (50 - window.m_btnConverted->height()) / 2 + 26);

        // Centres a control in the bottom bar, which is 60 high, starts at H - 68 and leaves 8
        // below it. A control 25 high at H 648 gets (60 - 25) / 2 + 580 = 17 + 580 = 597.
        auto bottomY = [H](const QWidget* w) { return (60 - w->height()) / 2 + H - 68; };
        QCOMPARE(window.m_labFormat->pos(), QPoint(28, bottomY(window.m_labFormat)));
        QCOMPARE(window.m_btnFromt->pos(), QPoint(rightEdge(window.m_labFormat) + 6, bottomY(window.m_btnFromt)));
        QCOMPARE(window.m_labOutput->x(), rightEdge(window.m_btnFromt) + 30);
        QCOMPARE(window.m_btnOutPath->pos(), QPoint(rightEdge(window.m_labOutput) + 6, bottomY(window.m_btnOutPath)));
        // The edit field starts at the same x as the folder button and is hidden on a fresh start.
        QCOMPARE(window.m_editOutPaht->x(), window.m_btnOutPath->x());
        QCOMPARE(window.m_btnOpen->x(), rightEdge(window.m_btnOutPath) + 6);
        QCOMPARE(window.m_btnConvert->pos(),
                 QPoint(W - 28 - window.m_btnConvert->width(), bottomY(window.m_btnConvert)));
        // Cancel takes the place of Convert, so the bar does not shift when the two are swapped.
        QCOMPARE(window.m_btnCancel->x(), window.m_btnConvert->x());
        QCOMPARE(rightEdge(window.m_btnMerge) + 4, window.m_btnConvert->x());
        QCOMPARE(window.m_btnMerge->y(), bottomY(window.m_btnMerge));
        QCOMPARE(window.m_btnFromt->size(), QSize(150, 25));
        QCOMPARE(window.m_btnOutPath->size(), QSize(180, 25));
        // Nothing of the bottom bar overlaps: the merge box starts right of the open button.
        QVERIFY(window.m_btnMerge->x() > rightEdge(window.m_btnOpen));

        // The smallest size is already pictured by freshStart().
        if (size != QSize(918, 648)) {
            QTest::qWait(100);
            QVERIFY(window.grab().toImage().save(shotPath("app_main_window_1200x800.png")));
        }
    }

    void convertFollowsTheList()
    {
        MainWindow window;
        // The signal is emitted by hand, which tests the window's connection without filling a
        // list. Its argument works as "there are items": true enables Convert and false disables
        // it, in spite of the signal's name.
        emit window.mainDlg()->sendMainListIsEmpty(true);
        QVERIFY(window.m_btnConvert->isEnabled());
        emit window.mainDlg()->sendMainListIsEmpty(false);
        QVERIFY(!window.m_btnConvert->isEnabled());
    }

    void convertingLook()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        emit window.mainDlg()->sendMainListIsEmpty(true);
        // Checked twice, disabled during the run and enabled after it. m_editOutPaht can be
        // included although it is hidden, as isEnabled() does not depend on visibility.
        const QList<QWidget*> locked{window.m_btnAddFile, window.m_btnLoadDvd, window.m_btnLoadMenu,
                                     window.m_btnFromt,   window.m_btnOutPath, window.m_btnMerge,
                                     window.m_btnMenu,    window.m_editOutPaht};
        // Nothing is converted here; the signal alone has to change the bar. The checks follow
        // without a wait, so the window must react before emit returns.
        emit window.mainDlg()->emitIsStartConverter(true);
        QVERIFY(window.m_btnCancel->isVisible());
        QVERIFY(!window.m_btnConvert->isVisible());
        for (QWidget* w : locked)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // The history and the output folder stay reachable during a run.
        QVERIFY(window.m_btnConverted->isEnabled());
        QVERIFY(window.m_btnOpen->isEnabled());
        QTest::qWait(50);
        QVERIFY(window.grab().toImage().save(shotPath("app_main_window_converting.png")));

        emit window.mainDlg()->emitIsStartConverter(false);
        QVERIFY(window.m_btnConvert->isVisible());
        QVERIFY(window.m_btnCancel->isHidden());
        for (QWidget* w : locked)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }

    void titleStripDoubleClick_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("last row of the strip") << QPoint(400, 21) << int(Qt::LeftButton) << true;
        QTest::newRow("top left corner") << QPoint(0, 0) << int(Qt::LeftButton) << true;
        // The strip covers y 0 to 21, so 21 toggles and 22 does not.
        QTest::newRow("first row below") << QPoint(400, 22) << int(Qt::LeftButton) << false;
        QTest::newRow("list area") << QPoint(400, 300) << int(Qt::LeftButton) << false;
        QTest::newRow("right button") << QPoint(400, 10) << int(Qt::RightButton) << false;
    }

    void titleStripDoubleClick()
    {
        QFETCH(QPoint, at);
        QFETCH(int, button);
        QFETCH(bool, toggles);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken after the window is exposed, so that it is the settled geometry a restore has to
        // come back to.
        const QRect normal = window.geometry();
        doubleClick(&window, at, Qt::MouseButton(button));
        QCOMPARE(window.isMaxSize(), toggles);
        // This path leaves the maximise and restore buttons as they were.
        QVERIFY(window.m_btnMax->isVisible());
        QVERIFY(window.m_btnRestore->isHidden());
        if (toggles) {
            QVERIFY(window.width() > 918);
            // This point lies in the strip at whatever width the window now has.
            doubleClick(&window, QPoint(10, 10), Qt::LeftButton);
            QVERIFY(!window.isMaxSize());
            // The flag flips at once, but the geometry is settled by the X server and has to be
            // polled.
            QTRY_COMPARE(window.geometry(), normal);
        } else {
            QCOMPARE(window.geometry(), normal);
        }
    }

    void maximiseAndRestoreButtons()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_btnMax->click();
        QVERIFY(window.isMaxSize());
        QVERIFY(window.m_btnMax->isHidden());
        QVERIFY(window.m_btnRestore->isVisible());
        // The same margins as in layout(), taken from the size the window really got, since that
        // depends on the screen.
        QTRY_COMPARE(window.mainDlg()->geometry(), QRect(8, 80, window.width() - 16, window.height() - 148));
        QTest::qWait(100);
        QVERIFY(window.grab().toImage().save(shotPath("app_main_window_maximised.png")));
        window.m_btnRestore->click();
        QVERIFY(!window.isMaxSize());
        QVERIFY(window.m_btnMax->isVisible());
        QVERIFY(window.m_btnRestore->isHidden());
    }

    // First close on a fresh HOME: the dialog asks; "Minimize to Tray", the
    // tick and Ok store both answers and later closes minimise unasked.
    void closeAsksThenRemembersMinimise()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool seen = false;
        answerCloseDialog(
            &window,
            [](QShowCloseDlg* dialog) {
                QVERIFY(dialog->grab().toImage().save(shotPath("app_close_dialog.png")));
                // Clicks near the left edge of the button; without a position mouseClick() would
                // hit the centre.
                QTest::mouseClick(dialog->m_radioMin, Qt::LeftButton, {}, QPoint(5, 10));
                QTest::mouseClick(dialog->m_chkNote, Qt::LeftButton, {}, QPoint(5, 10));
                // Ok ends the dialog's event loop, which lets the click on the close button
                // return.
                dialog->m_btnOk->click();
            },
            &seen);
        // Returns once the dialog has been answered, so `seen` and the settings can be checked
        // straight away.
        window.m_btnClose->click();
        QVERIFY(seen);
        // N here means that the dialog no longer asks; N in CLOSE_ITEM means minimise instead of
        // exit.
        QCOMPARE(setting("REMIND_ITEM", "isShowRemind"), QStringLiteral("N"));
        QCOMPARE(setting("CLOSE_ITEM", "bIsCloseDlg"), QStringLiteral("N"));
        QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);

        // Without this the check after the second close would pass on the minimised state left by
        // the first.
        window.showNormal();
        // If a dialog did come up it is rejected, so the test fails on `seen` and does not hang.
        answerCloseDialog(
            &window, [](QShowCloseDlg* dialog) { dialog->reject(); }, &seen);
        window.m_btnClose->click();
        // Longer than the 50 ms of the timer, so a false `seen` means that the callback had its
        // chance and found no visible dialog.
        QTest::qWait(100);
        QVERIFY(!seen);
        QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);
    }

    void storedChoiceWithoutAsking_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("fades");
        QTest::newRow("lower-case y minimises") << "y" << false;
        QTest::newRow("N minimises") << "N" << false;
        QTest::newRow("Y exits") << "Y" << true;
    }

    void storedChoiceWithoutAsking()
    {
        QFETCH(QString, choice);
        QFETCH(bool, fades);
        // With the reminder off the stored choice decides by itself; on fresh settings the dialog
        // would ask first.
        store("REMIND_ITEM", "isShowRemind", "N");
        // The temporary behind qPrintable() lives to the end of this call, which is as long as
        // store() needs the pointer.
        store("CLOSE_ITEM", "bIsCloseDlg", qPrintable(choice));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool seen = false;
        answerCloseDialog(
            &window, [](QShowCloseDlg* dialog) { dialog->reject(); }, &seen);
        window.m_btnClose->click();
        if (!fades) {
            QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);
            // Qt still counts a minimised window as visible, so this tells minimising from
            // closing.
            QVERIFY(window.isVisible());
            // Full opacity shows that no fade was begun.
            QCOMPARE(window.windowOpacity(), 1.0);
        } else {
            // A fade of the window's opacity to nothing over the fade's time,
            // then the close. Read from the animation: Qt's animation clock
            // can move a just-started one on by a whole late tick, so the
            // time it takes on a busy machine says little.
            QPropertyAnimation* fade = nullptr;
            // Picked by property and target, so another animation owned by the window or its
            // children is not taken for the fade.
            for (QPropertyAnimation* a : window.findChildren<QPropertyAnimation*>())
                if (a->propertyName() == "windowOpacity" && a->targetObject() == &window)
                    fade = a;
            QVERIFY(fade);
            // The click returns while the fade is still running; the window goes away later, which
            // is why it is still visible a few lines down.
            QCOMPARE(fade->state(), QAbstractAnimation::Running);
            QCOMPARE(fade->duration(), QDialogColseAnimation::kFadeMs);
            QCOMPARE(fade->startValue().toDouble(), 1.0);
            QCOMPARE(fade->endValue().toDouble(), 0.0);
            QVERIFY(window.isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 15000);
        }
        QVERIFY(!seen);
    }

    // Ok is clicked without touching the dialog: on fresh settings exit is preselected, and the
    // unticked box leaves the reminder on, so both items read Y.
    void exitChosenInTheDialogFades()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool seen = false;
        answerCloseDialog(
            &window, [](QShowCloseDlg* dialog) { dialog->m_btnOk->click(); }, &seen);
        window.m_btnClose->click();
        QVERIFY(seen);
        QCOMPARE(setting("CLOSE_ITEM", "bIsCloseDlg"), QStringLiteral("Y"));
        QCOMPARE(setting("REMIND_ITEM", "isShowRemind"), QStringLiteral("Y"));
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 15000);
    }

    void dialogClosedChangesNothing()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Opened after the dialog is gone, so that it reads the final contents.
        QFile file(QVideoSettingXml::settingFilePath());
        bool seen = false;
        QByteArray before;
        answerCloseDialog(
            &window,
            [&before](QShowCloseDlg* dialog) {
                // The snapshot is taken with the dialog already open, so items written by the
                // start of the window or by opening the dialog are in it and do not count as a
                // change.
                QFile settings(QVideoSettingXml::settingFilePath());
                QVERIFY(settings.open(QIODevice::ReadOnly));
                before = settings.readAll();
                QTest::mouseClick(dialog->m_radioMin, Qt::LeftButton, {}, QPoint(5, 10));
                QTest::mouseClick(dialog->m_chkNote, Qt::LeftButton, {}, QPoint(5, 10));
                // Both controls were changed just before, so equal files show that this way out
                // discards the answers.
                dialog->closeButton()->click();
            },
            &seen);
        window.m_btnClose->click();
        QVERIFY(seen);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(setting("REMIND_ITEM", "isShowRemind"), QStringLiteral("Y"));
        // Gives a minimise or a fade that should not happen time to show itself.
        QTest::qWait(500);
        QVERIFY(window.isVisible());
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QCOMPARE(window.windowOpacity(), 1.0);
    }

    // A settings file that does not parse is kept aside; the window starts on defaults.
    void unreadableSettingsAreKept()
    {
        const QString path = QVideoSettingXml::settingFilePath();
        // init() removes the settings file but not its .bad copy, and one left by an earlier run
        // could be mistaken for the new one.
        QFile::remove(path + ".bad");
        {
            // The inner block closes the file, which flushes it to disk before the window reads
            // it.
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // The text ends inside an attribute value, so it is not well-formed XML.
            broken.write("<ROOTITEM><OutPut_path path_value=\"/nowhere");
        }
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QFile kept(path + ".bad");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("<ROOTITEM><OutPut_path path_value=\"/nowhere"));
        // The path in the broken file must not be used, not even in part; the default folder is
        // stored instead.
        QVERIFY(setting("OutPut_path", "path_value").endsWith("/Veltrano Video Converter/Converted/"));
        QCOMPARE(window.m_btnOutPath->text(), QStringLiteral("Converted"));
    }

    void outputFolderText()
    {
        MainWindow window;
        // The doubled slash is folded before the path is stored, and the same cleaned path reaches
        // the settings, the tooltip and the edit field.
        window.SetOutPath("/tmp//films/");
        QCOMPARE(setting("OutPut_path", "path_value"), QStringLiteral("/tmp/films/"));
        QCOMPARE(window.m_btnOutPath->text(), QStringLiteral("films"));
        QCOMPARE(window.m_btnOutPath->toolTip(), QStringLiteral("/tmp/films/"));
        QCOMPARE(window.m_editOutPaht->text(), QStringLiteral("/tmp/films/"));
    }
};

// The tests build widgets, so they need the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestMainWindow)
#include "test_MainWindow.moc"
