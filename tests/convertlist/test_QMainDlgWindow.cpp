// The list page inside the main window on a real X screen: the empty page
// with its picture and label, five rows, and the import dialog. Screenshots
// stay in <build>/screenshots.
#include <atomic>
#include <cmath>

#include <QFileDialog>
#include <QSemaphore>
#include <QSignalSpy>
#include <functional>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QScreen>
#include <QToolTip>

#include "tests/convertlist/ConvertRunSupport.h"
#include "tests/ShotChecks.h"
#include "tests/convertlist/MainDlgSupport.h"
#include "app/MainWindow.h"
#include "convertlist/QLoadingDlg.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/frame/QBQMessageBox.h"

// Each test builds its own MainWindow, but the row list is reached through rows::list(), not
// through a window. failedRowShowsWhy and outputNameAfterCancel take item 0 of that list as the
// file they have just added, so the tests ahead of them that add rows empty the list before they
// end; a leftover row would shift the index.
class TestQMainDlgWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Reads the pixels back from the screen instead of rendering the widget, so the window has to
    // be shown and exposed first. RGB32 gives every pixel the same opaque alpha, which lets the
    // tests compare pixel() values with plain equality.
    static QImage shoot(QWidget& window, const QString& name)
    {
        QCoreApplication::processEvents();
        // processEvents handles what is already queued on this side; the pause gives the X server
        // time to put the result on the screen.
        QTest::qWait(100);
        const QImage image =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        image.save(dir + "/" + name);
        return image;
    }

    // Counts the pixels in the area that are not exactly the background colour, without tolerance.
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops: a 200 x 130 area visits 26000 pixels. The area must lie inside the image.
    static int differing(const QImage& image, QRect area, QRgb background)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixel(x, y) != background;
        return n;
    }

    static QStringList rowNames(QMainDlg& dlg)
    {
        QStringList names;
        for (VideoConvertBar* bar : page::bars(dlg))
            names << bar->getVideoItemInfo()->m_strFileName;
        return names;
    }

    // The names the open-file dialog lists in its folder now.
    static QStringList listed(QFileDialog* dialog)
    {
        // Looks the view up by the object name it has in Qt's own file dialog. A platform's native
        // dialog has no such child, and the result is then an empty list.
        auto* view = dialog->findChild<QListView*>("listView");
        QStringList names;
        if (!view || !view->model())
            return names;
        // The model is a tree of the file system, so rows are counted below the view's root, which
        // is the folder on display. Names hidden by the current filter are not among them.
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            names << view->model()->index(r, 0, root).data().toString();
        return names;
    }

    // Plays a drag from a file manager: the enter event first, then the drop with the same data.
    // sendEvent returns after the target has handled the event, so the mime data can live on the
    // stack.
    static void drop(QWidget* target, const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

private slots:
    void initTestCase()
    {
        // QtTest runs this slot once, before the others, and a failure here skips all of them.
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        QVERIFY(rows::encodingMode());
    }

    // Walks the page from empty to five rows and back to empty, checking at each stage that the
    // Convert button and the scroll area follow.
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
        // The page's plain colour, sampled 5 pixels in from its top left corner and then used as
        // the reference for both counts below.
        const QRgb background = empty.pixel(origin + QPoint(5, 5));
        // At least about 8% of the picture's 26000 pixels must differ from the page, so an image
        // that failed to load is caught.
        QVERIFY(differing(empty, picture, background) > 2000);
        // The same rectangle moved 260 pixels left ends 60 pixels short of the picture. It must be
        // bare page, which shows that the count above comes from the picture and not from a
        // patterned background.
        QCOMPARE(differing(empty, picture.translated(-260, 0), background), 0);
        const QRect label = dlg->m_labDrag->geometry();
        // The label's middle sits 70 pixels below the page's middle. The picture ends 15 below it
        // (65 - 50), so the two stay apart as long as the label is less than 110 pixels high.
        QCOMPARE(label.y(), (dlg->height() - label.height()) / 2 + 70);
        // QRect::center() rounds down: a label 100 wide at x = 350 on a page 800 wide has its
        // centre at 399 against 400, hence the tolerance of 1.
        QVERIFY(qAbs(label.center().x() - dlg->width() / 2) <= 1);
        QVERIFY(dlg->m_labDrag->isVisible());
        QVERIFY(label.width() >= dlg->m_labDrag->sizeHint().width());
        // The label reads against the page: at least 4.5:1.
        const double ratio = ShotChecks::textContrast(empty, QRect(dlg->mapTo(&window, label.topLeft()), label.size()));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        // Its text drawn, in the page's caption colour.
        const QString caption = ShotChecks::textInColour(empty, dlg->m_labDrag, &window, QColor(0xB4, 0xB3, 0xC2));
        QVERIFY2(caption.isEmpty(), qPrintable(caption));

        const QStringList clips = page::makeClips(m_dir.path(), 5);
        QCOMPARE(clips.size(), 5);
        QVERIFY(page::addRows(*dlg, clips));
        QCoreApplication::processEvents();
        QVERIFY(window.m_btnConvert->isEnabled());
        QVERIFY(dlg->scrollArea->isVisible());
        // The plain click selects row 1 and the Ctrl click adds row 3 to it, giving the {1, 3}
        // checked further down.
        page::clickRow(*dlg, 1);
        page::clickRow(*dlg, 3, Qt::ControlModifier);
        // Parks the pointer in the window's corner, so that no row is drawn with the pointer over
        // it in the shot.
        QTest::mouseMove(&window, QPoint(window.width() - 3, window.height() - 3));
        const QImage full = shoot(window, "listpage_five_rows.png");
        const QList<VideoConvertBar*> list = page::bars(*dlg);
        QCOMPARE(list.size(), 5);
        // Five rows shown one under another, inside the window.
        QList<QWidget*> rowsShown;
        for (VideoConvertBar* bar : list)
            rowsShown << bar;
        // placedApart answers with an empty string when the rows pass, otherwise with the text to
        // print.
        const QString apart = ShotChecks::placedApart(&window, rowsShown);
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
        for (VideoConvertBar* bar : list) {
            QVERIFY(bar->isVisible());
            const QRect r(bar->mapTo(&window, QPoint(0, 0)), bar->size());
            // Two coordinate systems are in use: r is relative to the window, as the screenshot
            // needs, while this check maps the row into the page.
            QVERIFY(dlg->rect().contains(QRect(bar->mapTo(dlg, QPoint(0, 0)), bar->size())));
            // Each row is measured against its own corner pixel, since the selected rows may have
            // another background than the rest. More than 500 differing pixels means that the row
            // has content drawn on it.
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

    // Shows the dialog by itself, with no import running: the three setters supply what an import
    // would report.
    void importDialog()
    {
        QWidget parent;
        parent.resize(600, 400);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QLoadingDlg dialog(&parent);
        // Too long for the label on purpose; the ellipsis character U+2026 is looked for in the
        // shown text below.
        dialog.setAddFilePath("/home/user/Videos/holiday/2026/a very long folder name for the trip/beach day one.mp4");
        dialog.setAddCount("3/20");
        dialog.setProgressVale(21.5f);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = shoot(dialog, "loading_dialog.png");
        // The shot is measured in device pixels, so this comparison expects a screen scale of 1;
        // at 2 the image would be 880 x 380.
        QCOMPARE(shot.size(), QSize(440, 190));
        // Nothing is drawn in the title strip beside the window buttons.
        const QRgb strip = shot.pixel(150, 12);
        for (int x = 100; x < 340; ++x)
            QCOMPARE(shot.pixel(x, 12), strip);
        QVERIFY(dialog.m_labAddingPath_2->text().contains(QChar(0x2026)));
        // right() is the last column inside the widget, so the button may reach column 410 at most
        // and the path label column 415.
        QVERIFY(dialog.m_btnCancel->geometry().right() < 440 - 29);
        QVERIFY(dialog.m_labAddingPath_2->geometry().right() <= 440 - 25);
    }
    // Add Files lists an audio file under "All Supported Formats" and under
    // its own entry, and the chosen file becomes a row.
    void addFilesOffersAudio()
    {
        QTemporaryDir dir;
        const QString song = dir.path() + "/song.mp3";
        QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:duration=1", "-c:a", "libmp3lame", song}));
        QVERIFY(QFile::copy(TestMedia::fixture("tiny.mp4"), dir.path() + "/clip.mp4"));
        // An empty text file that no filter may list: it must be missing from both lists compared
        // at the end.
        QFile notes(dir.path() + "/notes.txt");
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        // Has to be set before the click, because the names expected from the dialog are those of
        // this folder.
        QVideoSettingXml::SetItemValue("Open_path", "Open_path_value", dir.path());

        MainWindow window;
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList allFormats;
        QStringList audioOnly;
        bool seen = false;
        // The click on Add Files returns only when the dialog has closed, so everything done to
        // the dialog is queued beforehand and runs inside the dialog's own event loop. If no
        // dialog comes up within 10 seconds, seen stays false and the test fails on that.
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            if (!QTest::qWaitFor(
                    [&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }, 10000))
                return;
            // The folder is read in the background, so the list fills over time. The extra 200 ms
            // after the two expected names leaves room for an unwanted third one to appear and be
            // caught.
            QTest::qWaitFor([&] { return listed(dialog).size() >= 2; }, 10000);
            QTest::qWait(200);
            allFormats = listed(dialog);
            allFormats.sort();
            shoot(*dialog, "add_files_audio.png");
            const QStringList filters = dialog->nameFilters();
            // Matched by its beginning, so the list of patterns behind the name can change without
            // touching the test.
            for (const QString& filter : filters)
                if (filter.startsWith("audio files"))
                    dialog->selectNameFilter(filter);
            // The result is not checked here; if the list never narrows to the song, the
            // comparison of audioOnly shows what it held instead.
            QTest::qWaitFor([&] { return listed(dialog) == QStringList{"song.mp3"}; }, 10000);
            audioOnly = listed(dialog);
            seen = true;
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setText("song.mp3");
            // Return accepts the dialog, which ends its loop and lets the mouse click below
            // return.
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QTest::mouseClick(window.m_btnAddFile, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(allFormats, QStringList({"clip.mp4", "song.mp3"}));
        QCOMPARE(audioOnly, QStringList{"song.mp3"});
        // The file becomes a row some time after the dialog closes, so the list is polled.
        QTRY_COMPARE_WITH_TIMEOUT(rowNames(*window.mainDlg()), QStringList{"song.mp3"}, 30000);
        window.mainDlg()->barManager()->deleteAllBar();
    }

    // A dropped folder: rows in natural name order, and one message naming
    // the files that could not be added and why.
    void droppedFolderInOrderAndTellsWhatItSkipped()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/Holiday";
        QVERIFY(QDir().mkpath(root + "/more"));
        // Names chosen to tell natural order from plain text order, which would put part10 before
        // part2. part3 lies in a subfolder, to show where nested files go.
        for (const QString& name : {"part10.mp4", "part2.mp4", "part1.mp4", "more/part3.mp4"})
            QVERIFY(QFile::copy(TestMedia::fixture("tiny.mp4"), root + "/" + name));
        QVERIFY(QFile::copy(TestMedia::fixture("notmedia.mp4"), root + "/readme.mp4"));
        QVERIFY(QFile::copy(TestMedia::fixture("truncated.mp4"), root + "/broken.mp4"));
        // A picture is expected neither as a row nor in the message: it is passed over silently.
        QVERIFY(QFile::copy(TestMedia::fixture("cover.png"), root + "/cover.png"));

        MainWindow window;
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMainDlg* dlg = window.mainDlg();
        // The box runs its own loop: it is read and answered from a timer.
        QStringList rowsAtMessage;
        QString message;
        bool loadingGone = false;
        QTimer answer;
        // Fires every 100 ms and does nothing until a visible message box is the active modal
        // widget.
        connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QBQMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Only one box gets an answer, which holds the import to a single message for all
            // skipped files.
            answer.stop();
            rowsAtMessage = rowNames(*dlg);
            message = box->getMessage();
            // The import dialog must already be gone while the message is up, not merely after it
            // is answered.
            loadingGone = !dlg->loadingDlg();
            shoot(*box, "import_skipped_message.png");
            shoot(window, "folder_natural_order.png");
            box->done(QBQMessageBox::kResultOk);
        });
        answer.start(100);
        drop(dlg, {root});
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 60000);
        // 2 comes before 10 by number, and part3 comes last because the files of the dropped
        // folder itself go ahead of those in its subfolder.
        QCOMPARE(rowsAtMessage, QStringList({"part1.mp4", "part2.mp4", "part10.mp4", "part3.mp4"}));
        QCOMPARE(message,
                 QString("These files were not added:\nbroken.mp4: damaged\n"
                         "readme.mp4: not a media file"));
        QVERIFY(loadingGone);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        dlg->barManager()->deleteAllBar();
    }
    // A failed row says so in its state place, in the error colour, with
    // the reason in its tooltip; the bottom bar counts the run's failures.
    void failedRowShowsWhy_data()
    {
        // Both cases convert two files. A deleted source fails its own row while tiny.mp4 still
        // converts, so 1 is counted; an unwritable folder fails both, so 2. An empty output stands
        // for a folder inside the test's temporary directory.
        QTest::addColumn<bool>("goneSource");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("count");
        QTest::newRow("source deleted after adding") << true << ""
                                                     << "the source file is gone"
                                                     << "1 item failed";
        // Files cannot be created in /proc even by root, so this case does not depend on the user
        // running the test.
        QTest::newRow("output folder not writable") << false << "/proc/"
                                                    << "cannot write to the output folder"
                                                    << "2 items failed";
    }
    void failedRowShowsWhy()
    {
        QFETCH(bool, goneSource);
        QFETCH(QString, output);
        QFETCH(QString, reason);
        QFETCH(QString, count);
        QTemporaryDir dir;
        const QString source = dir.path() + "/holiday.mp4";
        QVERIFY(QFile::copy(TestMedia::fixture("small.mp4"), source));
        MainWindow window;
        window.SetOutPath(output.isEmpty() ? dir.path() + "/out/" : output);
        run::useMp4Format();
        window.move(0, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMainDlg* dlg = window.mainDlg();
        QVERIFY(page::addRows(*dlg, {source, TestMedia::fixture("tiny.mp4")}));
        BqVideoConvertItem* failing = rows::list()->GetItem(0);
        // Removed only now, since addRows must still find the file to make a row of it.
        if (goneSource)
            QVERIFY(QFile::remove(source));
        // The signal carries whether a run is on, so the run is over once the latest value is
        // false. The spy is made before the click to miss nothing, and the test for empty keeps
        // last() from being called on an empty list.
        QSignalSpy converting(dlg, &QMainDlg::emitIsStartConverter);
        QTest::mouseClick(window.m_btnConvert, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !converting.isEmpty() && !converting.last().at(0).toBool(); }, 120000));

        VideoConvertBar* bar = dlg->barManager()->getBarFromVideoConvertItem(failing);
        QVERIFY(bar);
        QCOMPARE(int(failing->getConvertState()), int(QConvertState_Failed));
        QLabel* state = bar->m_converterState;
        QVERIFY(state->isVisible());
        QCOMPARE(state->text(), QString("Failed"));
        QCOMPARE(state->palette().color(QPalette::WindowText), QColor(255, 110, 110));
        // The label takes exactly the place of the thumbnail widget, while the tooltip is set on
        // the thumbnail widget itself.
        QCOMPARE(state->geometry(), bar->m_videoIconWidget->geometry());
        QCOMPARE(bar->m_videoIconWidget->toolTip(), reason);
        QVERIFY(bar->m_btnClose->isEnabled());
        QVERIFY(window.failedLabel()->isVisible());
        QCOMPARE(window.failedLabel()->text(), count);
        // Inside the window, clear of the merge box and the Convert button.
        const QRect label = window.failedLabel()->geometry();
        // geometry() is relative to the parent, so these comparisons are in window coordinates as
        // long as the label and the buttons are direct children of the window.
        QVERIFY(window.rect().contains(label));
        QVERIFY(!label.intersects(window.m_btnMerge->geometry()));
        QVERIFY(!label.intersects(window.m_btnConvert->geometry()));
        QVERIFY(!label.intersects(window.m_btnOpen->geometry()));

        // The tooltip the pointer brings up over the row's thumbnail.
        const QPoint over = bar->m_videoIconWidget->rect().center();
        QCursor::setPos(bar->m_videoIconWidget->mapToGlobal(over));
        // The help event is sent by hand, so the check does not hang on the hover delay. The real
        // pointer is moved to the same spot first, to match the position in the event.
        QHelpEvent help(QEvent::ToolTip, over, bar->m_videoIconWidget->mapToGlobal(over));
        QApplication::sendEvent(bar->m_videoIconWidget, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), reason);
        QTest::qWait(200);
        // Each data row saves under its own name, so the second does not overwrite the first.
        QVERIFY(!shoot(window, goneSource ? "failed_row_gone.png" : "failed_row_folder.png").isNull());
        QToolTip::hideText();

        // The next run starts without the old count.
        window.bConvertState(true);
        QVERIFY(!window.failedLabel()->isVisible());
        window.bConvertState(false);
        rows::list()->ClearItems();
    }

    // Save to: a folder that cannot be written is refused at once.
    void saveToRefusesAnUnwritableFolder()
    {
        QTemporaryDir dir;
        MainWindow window;
        // The folder that must still be in force after the refusal.
        window.SetOutPath(dir.path() + "/");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The dialogs as they come up: the folder dialog, then the answer.
        QString message;
        QTimer answer;
        // One timer serves both dialogs and is not stopped in between: each tick acts on whichever
        // is modal at that moment.
        connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
                // Works in two ticks. The first finds another text, enters /proc and leaves; the
                // next, 200 ms later, finds /proc and presses Return, so the dialog has had time
                // to take in the text.
                if (edit->text() != "/proc") {
                    edit->setText("/proc");
                    return;
                }
                QTest::keyClick(edit, Qt::Key_Return);
                // Return does not have to close the dialog, so it is accepted directly if it is
                // still up. accept() is protected in QFileDialog but public in QDialog, hence the
                // cast; being virtual, it still runs the file dialog's version.
                if (dialog->isVisible())
                    static_cast<QDialog*>(dialog)->accept();
            } else if (auto* box = qobject_cast<QBQMessageBox*>(modal)) {
                message = box->getMessage();
                shoot(*box, "save_to_unwritable.png");
                box->done(QBQMessageBox::kResultOk);
            }
        });
        answer.start(200);
        QTest::mouseClick(window.m_btnOutPath, Qt::LeftButton);
        // No waiting is needed: the click returns after the dialogs it opened have been closed by
        // the timer.
        QCOMPARE(message, QString("The folder \"/proc\" cannot be written to. Please choose another folder."));
        QCOMPARE(QConverterOperate::getConverterPath(), dir.path() + "/");
    }
    // Cancel closes the import dialog for good: reports the worker queued
    // before it saw the Cancel bring no dialog back.
    void cancelledImportStaysClosed()
    {
        // More files than the first report: the worker is held after it
        // until the Cancel is clicked, so that on a fast pool the rest are
        // not all sent before the window reads the first.
        QTemporaryDir dir;
        // Also the bound for the row count at the end: fewer rows than files shows that the import
        // really was cut short.
        const int files = 40;
        for (int i = 0; i < files; ++i)
            QVERIFY(QFile::copy(TestMedia::fixture("tiny.mp4"), dir.path() + QString("/c%1.mp4").arg(i)));
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMainDlg* dlg = window.mainDlg();
        int shownAfterCancel = 0;
        bool cancelled = false;
        // Installed on the application, it sees the Show event of every QLoadingDlg, including one
        // created after the Cancel. Returning false lets the event go on to its target.
        struct ShowWatch : QObject
        {
            std::function<void(QObject*)> seen;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Show && qobject_cast<QLoadingDlg*>(o))
                    seen(o);
                return false;
            }
        } watch;
        // Set before the filter is installed, because calling an empty std::function throws. Shows
        // before the Cancel add 0, later ones 1.
        watch.seen = [&](QObject*) { shownAfterCancel += cancelled ? 1 : 0; };
        qApp->installEventFilter(&watch);
        // Queued behind the first item, ahead of the report that follows it.
        QSemaphore clicked;
        QObject clicker;
        // Runs on this thread, because clicker lives here. It comes once for each item, so it
        // returns when the Cancel has been clicked already or when there is no dialog to click
        // yet.
        connect(
            dlg, &QDropWidget::emitConvertItem, &clicker,
            [&] {
                if (cancelled || !dlg->loadingDlg())
                    return;
                cancelled = true;
                QTest::mouseClick(dlg->loadingDlg()->m_btnCancel, Qt::LeftButton);
                clicked.release();
            },
            Qt::QueuedConnection);
        // On the worker's thread, once: it sends nothing more until then.
        std::atomic<bool> held{false};
        // Must be connected after the queued slot above. Slots are called in the order of
        // connection, so the click is already posted when the worker blocks here; the other way
        // round the worker would wait out its 30 seconds for a click not yet queued.
        connect(
            dlg, &QDropWidget::emitConvertItem, &clicker,
            [&] {
                // exchange returns the old value, so the first call alone waits. The time limit
                // frees the worker if the click never comes, and the check of cancelled then
                // fails.
                if (!held.exchange(true))
                    clicked.tryAcquire(1, 30000);
            },
            Qt::DirectConnection);
        QSignalSpy finished(dlg, &QDropWidget::emitExecuteFinished);
        drop(dlg, {dir.path()});
        // wait() counts only signals that arrive during the call, so one that came earlier is
        // looked for in the spy.
        QVERIFY(finished.wait(60000) || !finished.isEmpty());
        // Delivers reports still in the queue while the filter is installed, so that a dialog they
        // bring back is counted.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&watch);
        QVERIFY(cancelled);
        QCOMPARE(shownAfterCancel, 0);
        QVERIFY(!dlg->loadingDlg());
        QVERIFY(page::bars(*dlg).size() < files);
        dlg->barManager()->deleteAllBar();
    }

    // A Cancel removes the partial output; the next run of the same file
    // takes its plain name again, not "name(1)".
    void outputNameAfterCancel()
    {
        QTemporaryDir dir;
        const QString source = dir.path() + "/trip.mp4";
        // The conversion must last long enough for the Cancel to reach it while it is still
        // running.
        QVERIFY(QFile::copy(TestMedia::fixture("hd720.mp4"), source));
        const QString out = dir.path() + "/out/";
        MainWindow window;
        window.SetOutPath(out);
        run::useMp4Format();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMainDlg* dlg = window.mainDlg();
        QVERIFY(page::addRows(*dlg, {source}));
        BqVideoConvertItem* item = rows::list()->GetItem(0);
        QTest::mouseClick(window.m_btnConvert, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return item->getConvertState() == QConvertState_Converting; }, 60000));
        QVERIFY(window.m_btnCancel->isVisible());
        QTest::mouseClick(window.m_btnCancel, Qt::LeftButton);
        // The Convert button coming back marks the end of the cancelled run; the output folder is
        // looked at only then.
        QTRY_VERIFY_WITH_TIMEOUT(window.m_btnConvert->isVisible(), 30000);
        QCOMPARE(run::filesBelow(out), QStringList());

        // Created after the first run on purpose: the false that ended that run would otherwise
        // satisfy the wait below at once.
        QSignalSpy converting(dlg, &QMainDlg::emitIsStartConverter);
        QTest::mouseClick(window.m_btnConvert, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !converting.isEmpty() && !converting.last().at(0).toBool(); }, 120000));
        // out ends in a slash, so this is the full path. Being the only file, it also shows that
        // the cancelled run left nothing beside it.
        QCOMPARE(run::filesBelow(out), QStringList{out + "trip.mp4"});
    }
};

// The class is declared in a .cpp file, so its moc output is included here, after the declaration.
QTEST_MAIN(TestQMainDlgWindow)
#include "test_QMainDlgWindow.moc"
