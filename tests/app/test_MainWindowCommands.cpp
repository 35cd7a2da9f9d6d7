// The main window's commands as a real window on the runner's X screen:
// the load menu and its drives (volumes come from a fake source), DVD
// folders and ISO images through the file dialogs, the output folder, the
// history button and the menu button's entries. Dialogs are answered from a
// timer; web pages and folders are caught by URL handlers. Screenshots of
// both menus stay in <build>/screenshots.
#include "tests/UrlCatcher.h"
#include "tests/TestMedia.h"
#include "app/AppWebAddress.h"
#include "app/MainWindow.h"
#include "app/QAboutDlg.h"
#include "app/QConvertedDlg.h"
#include "app/QDriverClass.h"
#include "app/QPreferencesDlg.h"
#include "app/QShowCloseDlg.h"
#include "app/QSignalsObject.h"
#include "app/QBaseEvent.h"
#include "common/QConverterOperate.h"
#include "common/QVideoSettingXml.h"
#include "convertlist/QConvertBarManager.h"
#include "convertlist/QDropWidget.h"
#include "convertlist/QMainDlg.h"
#include "convertlist/VideoConvertBar.h"
#include "core/BqVideoConvertManager.h"
#include "core/native/BqCommonInterface.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/frame/QBQMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QAbstractItemView>
#include <QCompleter>
#include <QCursor>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// Runs `answer` on the first modal window of type T that comes up within a
// few seconds; `seen` tells whether one came.
template <typename T>
void whenModal(std::function<void(T*)> answer, bool* seen = nullptr)
{
    // Cleared when the watcher is armed, so a flag used for an earlier dialog does not carry over.
    if (seen)
        *seen = false;
    // The timer has no parent and deletes itself when a dialog came or the tries ran out. It can
    // outlive the calling function, so what `answer` captures by reference must still exist when
    // it fires.
    auto* timer = new QTimer;
    // The lambda is const and holds copies, so the count sits behind a shared pointer to last from
    // tick to tick.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        // A modal window of another type casts to null and counts as one more try, so watchers for
        // different types can wait side by side.
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        // Generous: a file dialog comes up slowly on a busy machine, and one
        // left unanswered would hang the test.
        if (!w && ++*tries < 400)
            return;
        // Stopped before `answer` runs, because an answer may wait in an event loop of its own,
        // where a live timer would fire again on the same dialog. deleteLater() is used because
        // this is the timer's own signal.
        timer->stop();
        timer->deleteLater();
        if (!w)
            return;
        // Set before the answer, so it holds even when a failed check leaves the answer early.
        if (seen)
            *seen = true;
        answer(w);
    });
    // One look every 50 ms. The 400th without success stops the timer, so it gives up after about
    // 20 seconds.
    timer->start(50);
}

// Reads and closes the next message box.
void answerMessage(QString* text, bool* seen = nullptr)
{
    whenModal<QBQMessageBox>(
        [=](QBQMessageBox* box) {
            *text = box->getMessage();
            // The text is copied before done(), which ends the box's event loop and lets the
            // command that opened it go on.
            box->done(QBQMessageBox::kResultOk);
        },
        seen);
}

// Answers the next file dialog with `path`, or cancels it when empty.
void answerFileDialog(const QString& path, QFileDialog** opened = nullptr, QString* filter = nullptr)
{
    whenModal<QFileDialog>([=](QFileDialog* d) {
        // Good for a null check afterwards; the dialog may be gone by the time the command
        // returns.
        if (opened)
            *opened = d;
        // Joined with the separator Qt uses between name filters, so it can be compared with one
        // filter string.
        if (filter)
            *filter = d->nameFilters().join(";;");
        if (path.isEmpty()) {
            d->reject();
            return;
        }
        // A folder is chosen by standing in it with nothing typed.
        const QFileInfo info(path);
        if (info.isDir()) {
            d->setDirectory(path);
        } else {
            d->setDirectory(info.absolutePath());
            // The folder is set first and the bare name selected in it.
            d->selectFile(info.fileName());
        }
        // accept() is protected in QFileDialog but public in QDialog, and it is virtual, so the
        // cast still reaches the file dialog's own version.
        static_cast<QDialog*>(d)->accept();
        // A file dialog can refuse a choice and stay open. Rejecting it lets the blocked command
        // return, and the test then fails on its own checks.
        if (d->isVisible()) {
            qWarning("the file dialog kept %s", qPrintable(d->selectedFiles().join(',')));
            d->reject();
        }
    });
}

// The names of the rows the list page announces.
struct ImportRecorder
{
    // The page is the context object of both connections, so they end with it. The lambdas hold
    // `this`, so a recorder must stay at its address while the page can still emit.
    explicit ImportRecorder(QMainDlg* dlg)
    {
        QObject::connect(dlg, &QMainDlg::sendConvertItem, dlg,
                         [this](VideoConvertBar* bar) { names.append(bar->getVideoName()); });
        QObject::connect(dlg, &QDropWidget::emitExecuteFinished, dlg, [this] { ++finished; });
    }
    QStringList names;
    // Counts finished imports, not files or titles: a disc with two titles, or two files added in
    // one call, adds one.
    int finished = 0;
};

// Separators become "--", so a comparison covers the grouping as well as the texts.
QStringList entries(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts.append(a->isSeparator() ? QStringLiteral("--") : a->text());
    return texts;
}

// The root is taken as given, with or without a closing slash; twoDrives() uses both forms.
DriverInfo disc(const QString& root, const QString& name)
{
    DriverInfo info;
    info.fileSystemType = QStringLiteral("udf");
    info.displayName = name;
    info.rootPath = root;
    return info;
}

} // namespace

class TestMainWindowCommands : public QObject
{
    Q_OBJECT

    UrlCatcher m_catcher;
    // What the fake source returns at the next scan. An open window does not notice a change until
    // emitVolumeChanged() makes it scan again.
    QList<DriverInfo> m_volumes;

    void grabMenu(QMenu* menu, const QString& name)
    {
        QTRY_VERIFY(menu->isVisible());
        // Visible does not yet mean painted, so the menu gets a moment before it is grabbed.
        QTest::qWait(150);
        QVERIFY(menu->grab().save(shotPath(name)));
    }

    // The window shown, a 720p clip imported into it and Convert clicked.
    static bool showAndConvert(MainWindow& window, const QString& outFolder)
    {
        window.show();
        // Reports failure as false because a failing QVERIFY would leave just this helper and let
        // the calling test carry on.
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.SetOutPath(outFolder + "/");
        // Connected before the import starts, so that its finish cannot be missed.
        ImportRecorder recorder(window.mainDlg());
        window.mainDlg()->addImportFile(QStringList{TestMedia::fixture("hd720.mp4")});
        // Two waits, as Convert is enabled by a signal of its own that may come after the import
        // has finished.
        if (!QTest::qWaitFor([&] { return recorder.finished == 1; }, 20000) ||
            !QTest::qWaitFor([&] { return window.m_btnConvert->isEnabled(); }, 5000))
            return false;
        // Returns with the conversion under way; the caller decides whether to stop it or to close
        // the window.
        QTest::mouseClick(window.m_btnConvert, Qt::LeftButton);
        return true;
    }

private slots:
    void initTestCase()
    {
        // QDesktopServices::openUrl() looks for a handler by scheme and calls the named slot, so
        // no browser or file manager starts.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
        // The function is called again for each scan, so it hands out whatever m_volumes holds at
        // that time.
        QDriverClass::setVolumeSource([this] { return m_volumes; });
    }

    void cleanupTestCase()
    {
        // The function and both handlers refer to members of this object, so they are taken back
        // before it is destroyed.
        QDriverClass::setVolumeSource(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void init()
    {
        QFile::remove(QVideoSettingXml::settingFilePath());
        m_catcher.urls.clear();
        m_volumes.clear();
        // The bases are static and would otherwise carry over from a configured row of webPages()
        // to the next test.
        AppWebAddress::setBases(QString(), QString(), QString());
        // Items outlive the window that listed them; each test starts empty.
        BqVideoConvertManager::getConvertManagerObject()->ClearItems();
    }

    void driveText_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("text");
        // One closing slash is cut before the name is added, so both spellings of the root give
        // the same text.
        QTest::newRow("trailing slash") << "/media/cdrom/"
                                        << "/media/cdrom DVD_VIDEO";
        // Once the last character was cut whatever it was.
        QTest::newRow("no trailing slash") << "/media/cdrom"
                                           << "/media/cdrom DVD_VIDEO";
        // Cutting here would leave nothing, so a root that is just "/" stays as it is.
        QTest::newRow("filesystem root") << "/"
                                         << "/ DVD_VIDEO";
    }

    void driveText()
    {
        QFETCH(QString, root);
        QFETCH(QString, text);
        QCOMPARE(MainWindow::driveActionText(disc(root, "DVD_VIDEO")), text);
    }

    void noDrive()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.dvdActions().isEmpty());
        // Opens the menu without blocking: the lines below look at it while it is up.
        window.OnLoadMenu();
        QCOMPARE(entries(window.loadMenu()), QStringList({"Load DVD Folder", "Load ISO Files"}));
        grabMenu(window.loadMenu(), "app_load_menu_empty.png");
        // The menu hangs from the load button: its top left corner meets the button's bottom left,
        // in screen coordinates.
        QCOMPARE(window.loadMenu()->pos(), window.m_btnLoadDvd->mapToGlobal(QPoint(0, window.m_btnLoadDvd->height())));
        window.loadMenu()->close();

        // Without a drive the button asks for a folder; cancelling imports nothing.
        ImportRecorder recorder(window.mainDlg());
        QFileDialog* opened = nullptr;
        // An empty path makes the helper cancel the dialog.
        answerFileDialog(QString(), &opened);
        window.onLoadDVD();
        QVERIFY(opened);
        // Gives an import that should not have started time to announce itself.
        QTest::qWait(200);
        QVERIFY(recorder.names.isEmpty());
    }

    // Two discs mounted: both in the menu in the source's order, the button
    // takes the first, each entry its own, and a volume change rebuilds.
    void twoDrives()
    {
        QTemporaryDir dir;
        const QString a = dir.path() + "/DISC_A", b = dir.path() + "/DISC_B";
        // Two links give the one DVD fixture two names, so the titles tell which drive was loaded.
        QVERIFY(QFile::link(TestMedia::fixture("dvd"), a));
        QVERIFY(QFile::link(TestMedia::fixture("dvd"), b));
        // A mounted volume without a readable disc is left out.
        const QString blank = dir.path() + "/BLANK";
        QVERIFY(QDir().mkpath(blank));
        // The first root has a closing slash and the last has none. Its entry keeps the slash in
        // its data but loses it in its text.
        m_volumes = {disc(a + "/", "DISC_A"), disc(blank, "BLANK"), disc(b, "DISC_B")};

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The scan runs in the background after the window has started, so the entries are waited
        // for.
        QTRY_COMPARE_WITH_TIMEOUT(window.dvdActions().size(), 2, 15000);
        QCOMPARE(window.dvdActions().at(0)->data().toString(), a + "/");
        window.OnLoadMenu();
        QCOMPARE(entries(window.loadMenu()),
                 QStringList({a + " DISC_A", b + " DISC_B", "--", "Load DVD Folder", "Load ISO Files"}));
        grabMenu(window.loadMenu(), "app_load_menu_drives.png");
        window.loadMenu()->close();

        ImportRecorder recorder(window.mainDlg());
        // With a disc present the button loads at once; no dialog is armed here, so one would hang
        // the test.
        window.onLoadDVD();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.finished, 1, 20000);
        QCOMPARE(recorder.names, QStringList({"DISC_A_title_001", "DISC_A_title_002"}));

        recorder.names.clear();
        window.dvdActions().at(1)->trigger();
        // The counter runs on from the first import, so the second one is 2; just the names were
        // cleared.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.finished, 2, 20000);
        QCOMPARE(recorder.names, QStringList({"DISC_B_title_001", "DISC_B_title_002"}));

        // Changed before the event, since the event starts the scan that reads the list.
        m_volumes = {disc(b, "DISC_B")};
        emit QBaseEvent::getInstance()->emitVolumeChanged();
        QTRY_COMPARE_WITH_TIMEOUT(window.dvdActions().size(), 1, 15000);
        window.OnLoadMenu();
        QCOMPARE(entries(window.loadMenu()), QStringList({b + " DISC_B", "--", "Load DVD Folder", "Load ISO Files"}));
        window.loadMenu()->close();
    }

    // The drive scan at start-up and after volume events: off the GUI
    // thread, so a slow one leaves the window working; events that come
    // while it runs give one more scan, not one each.
    void slowDriveScan()
    {
        QTemporaryDir dir;
        const QString a = dir.path() + "/DISC_A";
        QVERIFY(QFile::link(TestMedia::fixture("dvd"), a));
        const QList<DriverInfo> volumes{disc(a, "DISC_A")};
        QAtomicInt scans = 0;
        QAtomicPointer<QThread> scannedOn = nullptr;
        // Stands for a slow drive: it notes its thread, counts the call and sleeps 1.5 seconds. It
        // runs on the scan's thread while the test reads the counters, hence the atomics. It
        // refers to locals of this test, so it may not stay installed after it.
        QDriverClass::setVolumeSource([&, volumes] {
            scannedOn.storeRelease(QThread::currentThread());
            scans.ref();
            QThread::msleep(1500);
            return volumes;
        });

        int ticks = 0;
        QTimer ticker;
        // This timer ticks on the GUI thread, so it stands still whenever that thread is blocked.
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // One scan takes at least 1500 ms, so a window exposed sooner cannot have waited for
            // it.
            QVERIFY2(clock.elapsed() < 1500, "the window waited for the drive scan");
            QTRY_COMPARE_WITH_TIMEOUT(window.dvdActions().size(), 1, 15000);
            QVERIFY(scannedOn.loadAcquire());
            QVERIFY(scannedOn.loadAcquire() != QCoreApplication::instance()->thread());
            // A free GUI thread gets about 1500 / 20 = 75 ticks during the scan. A third of that
            // is asked for, which leaves room for a busy machine.
            QVERIFY2(ticks >= 25, qPrintable(QString::number(ticks)));
            QCOMPARE(scans.loadAcquire(), 1);

            // Five events: the first starts a scan, the four that come while
            // it runs give one more after it.
            for (int i = 0; i < 5; ++i)
                emit QBaseEvent::getInstance()->emitVolumeChanged();
            // One scan at the start, one for the first event and one for the other four together:
            // 1 + 1 + 1 = 3.
            QTRY_COMPARE_WITH_TIMEOUT(scans.loadAcquire(), 3, 15000);
            // Long enough for a surplus scan to begin, and the count goes up before the sleep, so
            // it would show.
            QTest::qWait(2000);
            QCOMPARE(scans.loadAcquire(), 3);
            QCOMPARE(window.dvdActions().size(), 1);
            QCOMPARE(window.dvdActions().first()->data().toString(), a);
        }
        // Done after the inner block has destroyed the window and before the locals that the slow
        // source refers to are gone.
        QDriverClass::setVolumeSource([this] { return m_volumes; });
    }

    void dvdFolder_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("disc folder") << "dvd" << QStringList{"dvd_title_001", "dvd_title_002"} << QString();
        // "@plain" is a marker that the test replaces with its temporary folder, whose path is not
        // known until it runs.
        QTest::newRow("plain folder") << "@plain" << QStringList() << "Invalid DVD folder.";
        QTest::newRow("cancelled") << QString() << QStringList() << QString();
    }

    void dvdFolder()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Three cases: the temporary folder, an empty path that cancels the dialog, or the fixture
        // of that name.
        QString path = choice == "@plain" ? dir.path() : choice.isEmpty() ? QString() : TestMedia::fixture(choice);

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ImportRecorder recorder(window.mainDlg());
        QFileDialog* opened = nullptr;
        answerFileDialog(path, &opened);
        QString shown;
        bool boxSeen = false;
        // Armed together with the file dialog's answer. Each watcher waits for its own type, so
        // this one keeps looking until the message box follows the file dialog.
        if (!message.isEmpty())
            answerMessage(&shown, &boxSeen);
        // Returns after the file dialog and, for the plain folder, the message box are closed, so
        // `shown` is already filled in.
        window.m_btnLoadDvd->click();
        QVERIFY(opened);
        QCOMPARE(shown, message);
        QCOMPARE(boxSeen, !message.isEmpty());
        if (!names.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(recorder.finished, 1, 20000);
        else
            QTest::qWait(300);
        QCOMPARE(recorder.names, names);
    }

    void isoImages()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ImportRecorder recorder(window.mainDlg());

        QString filter;
        // The first round cancels and just reads the filter the dialog was given.
        answerFileDialog(QString(), nullptr, &filter);
        window.isoFiles();
        QCOMPARE(filter, QStringLiteral("ISO(*.iso);;All files(*.*)"));
        QTest::qWait(200);
        QVERIFY(recorder.names.isEmpty());

        // Picked in Qt's own dialog: the path put into its file-name field,
        // then Enter. (Typed key by key, a busy machine's dialog dropped keys
        // while its completer ran.)
        bool seen = false;
        QString startedIn;
        whenModal<QFileDialog>(
            [&](QFileDialog* d) {
                // Read before anything is typed, so it is the folder in which the window opened
                // the dialog.
                startedIn = d->directory().absolutePath();
                // The name of the line edit in Qt's widget-based dialog; a native dialog has no
                // such child and would fail the next check.
                auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit);
                edit->setFocus();
                // The full path is entered, so the dialog does not have to change folders first.
                edit->setText(TestMedia::fixture("dvd.iso"));
                // The completer's list would take the Return.
                if (edit->completer() && edit->completer()->popup())
                    edit->completer()->popup()->hide();
                QTest::keyClick(edit, Qt::Key_Return);
                // Still open means that the path was not accepted; rejecting it frees the blocked
                // trigger() below.
                if (d->isVisible()) {
                    qWarning("the dialog kept %s", qPrintable(edit->text()));
                    d->reject();
                }
            },
            &seen);
        window.OnLoadMenu();
        // The ISO entry is the last one with or without drives in the menu.
        QAction* loadIso = window.loadMenu()->actions().last();
        QCOMPARE(loadIso->text(), QStringLiteral("Load ISO Files"));
        window.loadMenu()->close();
        // The menu is closed first, as it is when a user picks an entry. trigger() then blocks
        // until the file dialog is answered.
        loadIso->trigger();
        QVERIFY(seen);
        QCOMPARE(startedIn, QDir::homePath());
        QTRY_COMPARE_WITH_TIMEOUT(recorder.finished, 1, 20000);
        // The titles begin with TESTDVD and not with the file name, unlike those of a DVD folder,
        // which begin with the folder's name.
        QCOMPARE(recorder.names, QStringList({"TESTDVD_title_001", "TESTDVD_title_002"}));
    }

    // Convert, Merge and Stop reach the list page, and its answer comes back
    // to the bottom bar.
    void convertRelay()
    {
        QTemporaryDir out;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetOutPath(out.path() + "/");

        // Nothing to convert: the page says no at once and the bar stays idle.
        window.OnConvert();
        QVERIFY(window.m_btnConvert->isVisible());
        QVERIFY(window.m_btnCancel->isHidden());
        QVERIFY(!window.mainDlg()->isConverting());

        ImportRecorder recorder(window.mainDlg());
        window.mainDlg()->addImportFile(QStringList{TestMedia::fixture("clip.mp4")});
        QTRY_COMPARE_WITH_TIMEOUT(recorder.finished, 1, 20000);
        QTRY_VERIFY(window.m_btnConvert->isEnabled());
        QTest::mouseClick(window.m_btnConvert, Qt::LeftButton);
        // The run has to be marked as started by the time the click returns; this is not polled.
        QVERIFY(window.mainDlg()->isConverting());
        QVERIFY(window.m_btnCancel->isVisible());
        QVERIFY(!window.m_btnAddFile->isEnabled());
        // Convert coming back is the sign that the run has ended, whether well or not; the file
        // and list checks below tell which.
        QTRY_VERIFY_WITH_TIMEOUT(window.m_btnConvert->isVisible(), 60000);
        QVERIFY(!window.mainDlg()->isConverting());
        QVERIFY(window.m_btnAddFile->isEnabled());
        // An exact list, so a temporary or second file left in the folder would fail too.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"clip.mp4"});
        // A converted item leaves the list, whereas stopRelay() expects a stopped one to stay.
        QVERIFY(window.mainDlg()->barManager()->bars().isEmpty());
    }

    // Closing while converting: the dialog has its title, says the run will
    // be stopped, and shows its note box's caption whole.
    void closeWhileConverting()
    {
        QTemporaryDir out;
        MainWindow window;
        QVERIFY(showAndConvert(window, out.path()));
        QVERIFY(window.mainDlg()->isConverting());

        // Filled in while the dialog is open and compared after it has closed, so a mismatch
        // cannot cut the answer short and leave the dialog up.
        QString title, running;
        bool whole = false, inside = false, clear = false;
        bool seen = false;
        whenModal<QShowCloseDlg>(
            [&](QShowCloseDlg* dialog) {
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                QTest::qWait(100);
                // Taken from the screen and not with grab(), so the picture shows the dialog as it
                // really appears.
                dialog->screen()->grabWindow(dialog->winId()).save(shotPath("app_close_converting.png"));
                title = dialog->windowTitle();
                // A missing or hidden label leaves the text empty, which fails the comparison
                // below.
                if (auto* label = dialog->findChild<QLabel*>("m_labRunning"))
                    running = label->isVisible() ? label->text() : QString();
                QCheckButton* note = dialog->m_chkNote;
                const QFontMetrics metrics(note->font());
                // The area for the caption must be at least as wide as the caption in the box's
                // own font, or it would be cut off.
                whole = note->textRect().width() >= metrics.horizontalAdvance(note->text());
                inside =
                    dialog->rect().contains(note->geometry()) && dialog->rect().contains(dialog->m_btnOk->geometry());
                clear = !note->geometry().intersects(dialog->m_btnOk->geometry());
                // Rejecting keeps the window open and the run going, which the second half of the
                // test needs.
                dialog->reject();
            },
            &seen);
        QTest::mouseClick(window.m_btnClose, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(seen, 5000);
        QCOMPARE(title, QStringLiteral("Veltrano Video Converter"));
        QCOMPARE(running, QStringLiteral("A conversion is running. Exit will stop it."));
        QVERIFY(whole);
        QVERIFY(inside);
        QVERIFY(clear);
        QVERIFY(window.mainDlg()->isConverting());

        // Exit chosen: the run stops first and leaves no partial output.
        whenModal<QShowCloseDlg>([](QShowCloseDlg* dialog) { dialog->m_btnOk->click(); }, &seen);
        QTest::mouseClick(window.m_btnClose, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(seen, 5000);
        // Checked before the wait for the window to go: the run is over and the folder empty by
        // then, so the stop does not depend on the window closing.
        QVERIFY(!window.mainDlg()->isConverting());
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
    }

    void stopRelay()
    {
        QTemporaryDir out;
        MainWindow window;
        QVERIFY(showAndConvert(window, out.path()));
        // Stopped once the output has begun.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(out.path()).entryList(QDir::Files).isEmpty(), 30000);
        // Guards the test itself: had the clip already finished, the checks after the stop would
        // prove nothing about stopping.
        QVERIFY(window.mainDlg()->isConverting());
        QTest::mouseClick(window.m_btnCancel, Qt::LeftButton);
        QVERIFY(window.m_btnConvert->isVisible());
        QVERIFY(window.m_btnCancel->isHidden());
        QVERIFY(!window.mainDlg()->isConverting());
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
        // The stopped item stays in the list and can be converted again.
        QCOMPARE(window.mainDlg()->barManager()->bars().size(), 1);
    }

    void mergeRelay()
    {
        QTemporaryDir out;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.SetOutPath(out.path() + "/");
        // Three clicks take the box on, off and on again, so both directions reach the page and
        // merging is on for the rest of the test.
        QTest::mouseClick(window.m_btnMerge, Qt::LeftButton);
        QVERIFY(window.m_btnMerge->isChecked());
        QVERIFY(window.mainDlg()->isMeger());
        QTest::mouseClick(window.m_btnMerge, Qt::LeftButton);
        QVERIFY(!window.mainDlg()->isMeger());
        QTest::mouseClick(window.m_btnMerge, Qt::LeftButton);
        QVERIFY(window.mainDlg()->isMeger());

        ImportRecorder recorder(window.mainDlg());
        window.mainDlg()->addImportFile(QStringList{TestMedia::fixture("clip.mp4"), TestMedia::fixture("clip.mov")});
        // Both files were added in one call, so they count as one finished import.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.finished, 1, 20000);
        QTRY_VERIFY(window.m_btnConvert->isEnabled());
        QTest::mouseClick(window.m_btnConvert, Qt::LeftButton);
        QVERIFY(window.mainDlg()->saveFileDlg());
        QVERIFY(window.m_btnCancel->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(window.m_btnConvert->isVisible(), 60000);
        const QStringList files = QDir(out.path()).entryList(QDir::Files);
        // Two inputs give one file, named after the first of them.
        QCOMPARE(files, QStringList{"clip.mp4"});
        // ffprobe prints the bare duration. Text that is not a number converts to 0.0, which is
        // far outside 10 seconds give or take 0.2.
        const double seconds =
            TestMedia::ffprobeText(out.path() + "/clip.mp4", {"-show_entries", "format=duration", "-of", "csv=p=0"})
                .toDouble();
        QVERIFY2(qAbs(seconds - 10.0) < 0.2, qPrintable(QString::number(seconds)));
    }

    void outputFolder()
    {
        MainWindow window;
        // The folder does not exist, yet it is stored and shown; the check for existence comes
        // when it is opened.
        window.SetOutPath("/x//Movies/");
        QCOMPARE(QVideoSettingXml::GetItemValue("OutPut_path", "path_value", "unset"), QStringLiteral("/x/Movies/"));
        QCOMPARE(QConverterOperate::getConverterPath(), QStringLiteral("/x/Movies/"));
        QCOMPARE(window.m_btnOutPath->text(), QStringLiteral("Movies"));
        QCOMPARE(window.m_btnOutPath->toolTip(), QStringLiteral("/x/Movies/"));

        // Missing: told so, nothing opened.
        QString shown;
        // Armed before the click, which does not return until the message box is closed.
        answerMessage(&shown);
        window.m_btnOpen->click();
        QCOMPARE(shown, QStringLiteral("Invalid path"));
        QVERIFY(m_catcher.urls.isEmpty());

        // Characters that mean something in a URL stay part of the name.
        QTemporaryDir dir;
        // In a URL put together as plain text, "#" would begin a fragment and "%" an escape. The
        // path must come back from toLocalFile() unchanged.
        const QString odd = dir.path() + "/a #1 100%/";
        QVERIFY(QDir().mkpath(odd));
        window.SetOutPath(odd);
        window.m_btnOpen->click();
        // Exactly one URL, so the earlier click on the missing folder did not open anything late.
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first().toLocalFile(), odd);

        // "Save to" starts at the current folder; a chosen one gets its "/".
        const QString chosen = dir.path() + "/chosen";
        QVERIFY(QDir().mkpath(chosen));
        QFileDialog* opened = nullptr;
        whenModal<QFileDialog>([&](QFileDialog* d) {
            opened = d;
            QCOMPARE(d->windowTitle(), QStringLiteral("Save to"));
            // Both sides go through absolutePath(), so a closing slash on one of them makes no
            // difference.
            QCOMPARE(QDir(d->directory()).absolutePath() + "/", QDir(odd).absolutePath() + "/");
            d->setDirectory(chosen);
            static_cast<QDialog*>(d)->accept();
        });
        window.OnSelFolder();
        QVERIFY(opened);
        QCOMPARE(QConverterOperate::getConverterPath(), chosen + "/");
        QCOMPARE(window.m_btnOutPath->text(), QStringLiteral("chosen"));

        // Cancelling must leave the folder chosen before in force.
        answerFileDialog(QString());
        window.OnSelFolder();
        QCOMPARE(QConverterOperate::getConverterPath(), chosen + "/");
    }

    void historyButton()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        emit window.mainDlg()->sendConvertedCount();
        emit window.mainDlg()->sendConvertedCount();
        QCOMPARE(window.m_btnConverted->itmeCount(), 2);

        // -1 is neither expected state nor a possible count, so values that were not filled in
        // fail the comparisons.
        int stateWhileOpen = -1, countWhileOpen = -1;
        QPoint centreOffset;
        bool seen = false;
        whenModal<QConvertedDlg>(
            [&](QConvertedDlg* d) {
                // Read while the history is open: the button's state is 2 then and 0 afterwards,
                // and the count is cleared on opening, not on closing.
                stateWhileOpen = window.m_btnConverted->getBtnState();
                countWhileOpen = window.m_btnConverted->itmeCount();
                QVERIFY(d->parentWidget() == &window);
                centreOffset = d->frameGeometry().center() - window.frameGeometry().center();
                d->reject();
            },
            &seen);
        window.m_btnConverted->click();
        QVERIFY(seen);
        QCOMPARE(stateWhileOpen, 2);
        QCOMPARE(countWhileOpen, 0);
        // Two pixels of slack, since the centres of odd and even sizes round differently.
        QVERIFY2(qAbs(centreOffset.x()) <= 2 && qAbs(centreOffset.y()) <= 2,
                 qPrintable(QString("%1,%2").arg(centreOffset.x()).arg(centreOffset.y())));
        QCOMPARE(window.m_btnConverted->getBtnState(), 0);

        // Clicked with the pointer, as a user does: the screen shows the
        // button as it is now, not pressed as it was drawn while the history
        // was open.
        QCursor::setPos(window.m_btnConverted->mapToGlobal(window.m_btnConverted->rect().center()));
        // The pointer's move comes back through the X server as an event, so it needs a moment to
        // reach the button.
        QTest::qWait(100);
        emit window.mainDlg()->sendConvertedCount();
        whenModal<QConvertedDlg>(
            [&](QConvertedDlg* d) {
                // Moves the pointer off the button while the dialog is open, as it would be when a
                // user closes the dialog.
                QCursor::setPos(d->mapToGlobal(d->rect().center()));
                QTest::qWait(100);
                d->reject();
            },
            &seen);
        QTest::mouseClick(window.m_btnConverted, Qt::LeftButton);
        QVERIFY(seen);
        QTest::qWait(100);
        const QPoint at = window.m_btnConverted->mapTo(&window, QPoint(0, 0));
        const QSize size = window.m_btnConverted->size();
        auto onScreen = [&] {
            // Copies what is on the screen. grab() on the button would paint it anew and hide an
            // outdated picture.
            return window.screen()->grabWindow(window.winId(), at.x(), at.y(), size.width(), size.height()).toImage();
        };
        const QImage shown = onScreen();
        window.m_btnConverted->repaint();
        QTest::qWait(50);
        // A forced repaint must change nothing: if the button had still been drawn in its old
        // state, the two pictures would differ.
        QVERIFY(shown == onScreen());
    }

    void settingMenu()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.windowMenuBar());
        QBQMenu* menu = window.settingMenu();
        // The order matters beyond this test: dialogs() takes entries 0 and 1, and
        // checkForUpdates() takes the last one.
        QCOMPARE(entries(menu), QStringList({"Preferences", "About", "--", "Help", "Home", "Check for Updates"}));
        // The actions belong to the window and not to the menu, so they live as long as the window
        // does.
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                QCOMPARE(a->parent(), &window);
        QTest::mouseClick(window.m_btnMenu, Qt::LeftButton);
        grabMenu(menu, "app_setting_menu.png");
        menu->close();
    }

    void webPages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<QString>("url");
        // Help is built on the second base, with a path and query added; Home is the first base as
        // it stands.
        QTest::newRow("help") << "Help" << true << "https://go.example/api/product/redirect?pid=10001&page_type=help";
        QTest::newRow("home") << "Home" << true << "https://home.example/";
        QTest::newRow("help, no address") << "Help" << false << QString();
        QTest::newRow("home, no address") << "Home" << false << QString();
    }

    void webPages()
    {
        QFETCH(QString, entry);
        QFETCH(bool, configured);
        QFETCH(QString, url);
        // init() has just cleared the bases, so the rows without an address need no step of their
        // own.
        if (configured)
            AppWebAddress::setBases("https://home.example/", "https://go.example", "https://get.example");
        MainWindow window;
        QAction* action = nullptr;
        for (QAction* a : window.settingMenu()->actions())
            if (a->text() == entry)
                action = a;
        // An entry that was renamed or removed leaves the pointer null and fails here.
        QVERIFY(action);
        QString shown;
        if (!configured)
            answerMessage(&shown);
        // Without an address this blocks until the message box is closed, so the watcher is armed
        // just above.
        action->trigger();
        if (configured) {
            QCOMPARE(m_catcher.urls.size(), 1);
            QCOMPARE(m_catcher.urls.first().toString(), url);
        } else {
            QCOMPARE(shown, QStringLiteral("No web address is configured for this build."));
            QVERIFY(m_catcher.urls.isEmpty());
        }
    }

    void checkForUpdates()
    {
        MainWindow window;
        QString expected;
        // Asks the same interface for the text, so the test does not depend on its wording. The
        // check that it is not empty keeps the comparison below from passing with no message at
        // all.
        BqCommonInterface::checkForUpdate(&expected);
        QVERIFY(!expected.isEmpty());
        QString shown;
        answerMessage(&shown);
        window.settingMenu()->actions().last()->trigger();
        QCOMPARE(shown, expected);
    }

    // Preferences and About open modally, centred; a folder chosen in
    // Preferences reaches the bottom bar afterwards.
    void dialogs()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTemporaryDir dir;
        const QString folder = dir.path() + "/Picked/";
        bool seen = false;
        whenModal<QPreferencesDlg>(
            [&](QPreferencesDlg* d) {
                QVERIFY(d->parentWidget() == &window);
                // Changes the folder without telling the window, as the preferences page would;
                // the bottom bar has to pick it up once the dialog has returned.
                QConverterOperate::setConverterPath(folder);
                d->reject();
            },
            &seen);
        // Blocks while the dialog is open, so the new folder name can be checked without a wait.
        window.settingMenu()->actions().at(0)->trigger();
        QVERIFY(seen);
        QCOMPARE(window.m_btnOutPath->text(), QStringLiteral("Picked"));
        QCOMPARE(QVideoSettingXml::GetItemValue("OutPut_path", "path_value", "unset"), folder);

        whenModal<QAboutDlg>(
            [&](QAboutDlg* d) {
                QVERIFY(d->parentWidget() == &window);
                d->reject();
            },
            &seen);
        window.settingMenu()->actions().at(1)->trigger();
        QVERIFY(seen);
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "test_MainWindowCommands.moc"
