/*
 * Runs the list page through imports, drops, menus, selection, reordering and removal, and checks
 * that the rows on the page and the items in the shared list still agree. An import ends
 * asynchronously, so its tests spin the event loop until emitExecuteFinished arrives. The item
 * list is shared by the tests and emptied by cleanup() after each one. The clips made in
 * initTestCase() are shared too, so a test that deletes files makes its own.
 */
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "tests/convertlist/MainDlgSupport.h"
#include "convertlist/QLoadingDlg.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/SkinImageCache.h"

// The list's layout, counting how often it lays its rows out.
class CountingLayout : public QVBoxLayout
{
public:
    // Reset to 0 by the test just before the step it measures.
    int laidOut = 0;
    // The base call has to stay: without it the passes would be counted but no row would be
    // placed.
    void setGeometry(const QRect& rect) override
    {
        ++laidOut;
        QVBoxLayout::setGeometry(rect);
    }
};

// QApplication sends drops only to the target of a real drag in progress.
class DropPage : public QMainDlg
{
public:
    using QMainDlg::dropEvent;
};

// The list page offscreen: the file dialog, the import with its progress
// dialog, drops, the menus, Ctrl+A, the selection, reorder and removals.
class TestQMainDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Paths of the clips c00 to c19 in m_dir, written once in initTestCase(). Tests index into
    // them and expect the files to exist.
    QStringList m_clips;

    static BqVideoConvertManager* items() { return rows::list(); }

    // A page of the main window's middle size, shown, with n rows.
    static void fill(QMainDlg& dlg, const QStringList& clips, int n)
    {
        // A failed QVERIFY or QCOMPARE in here returns from fill() only; the calling test runs on,
        // already marked as failed.
        dlg.resize(884, 560);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(page::addRows(dlg, clips.mid(0, n)));
        // Lets the pending layout run, so that the rows have their final positions before a test
        // clicks on them.
        QCoreApplication::processEvents();
        QCOMPARE(page::bars(dlg).size(), n);
    }

    static QStringList menuTexts(QMenu* menu)
    {
        QStringList texts;
        // Separators become "-" and disabled actions get " (off)", so one list comparison covers
        // order, text and enabled state.
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QString("-") : action->text() + (action->isEnabled() ? "" : " (off)"));
        return texts;
    }

    // Each row's item, by the index it shows; the item positions must match.
    static QStringList rowNames(QMainDlg& dlg)
    {
        QStringList names;
        const QList<VideoConvertBar*> list = page::bars(dlg);
        for (int i = 0; i < list.size(); ++i) {
            // The message is returned as the only entry, so the caller's comparison fails and
            // prints which row was wrong.
            if (list[i]->getVideoItemInfo() != items()->GetItem(i) || list[i]->getIndex() != i)
                return {QString("row %1 out of place").arg(i)};
            names << QFileInfo(list[i]->getVideoPath()).baseName();
        }
        return names;
    }

    // Answers the next modal file dialog: records the folder it opened in,
    // then picks the given file (or cancels for an empty name), again until
    // the dialog has gone (its model loads the folder after it shows).
    // seen: the follow-up of an accepted dialog, which acts on that same
    // dialog only (an import done within the delay may already have opened
    // the next one).
    static void answerFileDialog(QString* folder, const QString& pick, QPointer<QFileDialog> seen = nullptr)
    {
        // Worked out now, not in the timer: a QPointer turns null when its dialog is deleted, and
        // a follow-up would then look like a first call and wait for a dialog that nobody opens.
        const bool followUp = !seen.isNull();
        // The timer fires inside the modal dialog's own event loop. It must therefore be started
        // before the call that opens the dialog, because that call does not return until the
        // dialog is answered.
        QTimer::singleShot(50, [folder, pick, seen, followUp] {
            QFileDialog* dialog = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && qobject_cast<QFileDialog*>(top))
                    dialog = static_cast<QFileDialog*>(top);
            // Ends the chain: the accepted dialog is deleted or hidden, or another one is showing
            // now.
            if (followUp && (seen.isNull() || dialog != seen.data()))
                return;
            if (!dialog) {
                // No dialog is up yet, so look again in another 50 ms.
                answerFileDialog(folder, pick);
                return;
            }
            // Recorded on the first visit only, so the result is the folder the dialog opened in
            // and not one it moved to afterwards.
            if (!followUp)
                *folder = dialog->directory().absolutePath();
            if (pick.isEmpty()) {
                dialog->reject();
                return;
            }
            // The object name Qt gives the file name field of its own, non-native dialog.
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                edit->setText(pick);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // it still runs QFileDialog's version.
            static_cast<QDialog*>(dialog)->accept();
            // accept() can leave the dialog open, so the follow-up tries again if this same dialog
            // is still visible.
            answerFileDialog(folder, pick, dialog);
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        QVERIFY(rows::encodingMode());
        m_clips = page::makeClips(m_dir.path(), 20);
        QCOMPARE(m_clips.size(), 20);
    }

    // QtTest calls this after each test function and after each data row. Items left over would
    // shift the positions that rowNames() compares against.
    void cleanup() { items()->ClearItems(); }

    void constructionWiresTheForm()
    {
        QMainDlg dlg;
        QCOMPARE(dlg.objectName(), QString("QMainDlg"));
        QVERIFY(dlg.layout() == dlg.m_verticalLayout);
        QVERIFY(dlg.m_scrollAreaWidget->layout() == dlg.m_ConvertLayout);
        QCOMPARE(dlg.m_listLayout->spacing(), 0);
        // The scroll area stays hidden while there are no rows; importOfTwentyClips() sees it
        // appear and removals() sees it go again.
        QVERIFY(dlg.scrollArea->isHidden());
        // Only the two addresses are compared; nothing is read through the cast pointer.
        QVERIFY(dlg.scrollArea->verticalScrollBar() == reinterpret_cast<QScrollBar*>(dlg.scrollBar()));
        QCOMPARE(dlg.m_scrollAreaWidget->palette().color(QPalette::Inactive, QPalette::Window), QColor(51, 50, 62));
        QCOMPARE(dlg.m_labDrag->text(), QString("Drag media files here to start"));
        QCOMPARE(dlg.m_labDrag->font().pixelSize(), 15);
        QVERIFY(dlg.m_labDrag->font().bold());
        QCOMPARE(dlg.m_labDrag->palette().color(QPalette::WindowText), QColor(0xB4, 0xB3, 0xC2));
        // QMetaType::type() looks a type up by name and gives UnknownType if it was not
        // registered. Queued connections need their argument types registered.
        QVERIFY(QMetaType::type("QPoint") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("BqVideoConvertItem*") != QMetaType::UnknownType);
    }

    // The empty list's picture was read from disk on every paint.
    void paintingReadsNoFile()
    {
        QMainDlg dlg;
        dlg.resize(800, 500);
        QImage canvas(800, 500, QImage::Format_ARGB32);
        dlg.render(&canvas);
        // Taken after the first render, which may decode pictures into the cache. The twenty
        // renders that follow must add nothing to it.
        const int decodes = SkinImageCache::decodeCount();
        for (int i = 0; i < 20; ++i)
            dlg.render(&canvas);
        QCOMPARE(SkinImageCache::decodeCount(), decodes);
    }

    void filterIsTheWholeText()
    {
        const QString expected =
            "All Supported Formats(*.m4v *.avi *.mts *.ts *.m2ts *.m2t *.tp *.trp *.mp4 *.mpg *.mpeg *.3gp *.3g2 "
            "*.wmv *.asf *.rm *.rmvb *.dat *.mov *.flv *.f4v *.mkv *.dv *.dvr-ms *.h.264 *.nsv *.vob *.webm "
            "*.ogv *.wav *.mp3 *.aac *.m4a *.wma *.ogg *.ape *.flac *.mka *.mk3d *.opus *.oga *.aif *.aiff *.aifc "
            "*.mxf *.m2v *.m1v *.m2p *.ac3 *.eac3 *.dts *.mp2 *.wv *.amr *.au *.caf *.ogm);;Apple Video "
            "files(*.m4v);;AVI Video files(*.avi);;High-definition files(*.mts *.ts *.m2ts *.m2t "
            "*.tp *.trp);; MPEG4 files(*.mp4 *.m4v);;MPEG files(*.mpg *.mpeg);;3GP files(*.3gp *.3g2);;Windows Media "
            "Video(*.wmv *.asf);; Real Media files(*.rm *.rmvb);;audio files(*.wav *.mp3 *.aac *.m4a *.wma *.ogg "
            "*.ape *.flac);;Video CD files(*.dat);; Quick Time files(*.mov);; Flash Video files(*.flv *.f4v);;MKV "
            "files(*.mkv);; Digital Video files(*.dv);;Microsoft Digital Video Recorder(*.dvr-ms);; Raw h.264 Video "
            "files(*.h.264);; Nullsoft Stream Video(*.nsv);;Unprotected VOB Files(*.vob);;WEBM Files(*.webm);;OGV "
            "Files(*.ogv);;All files(*.*)";
        // Compared character by character, so the order of the groups and the blanks after some of
        // the ";;" count as well.
        QCOMPARE(QMainDlg::importFilter(), expected);
        // Pins the length of the pattern text used for drops, so that a pattern added or lost
        // there is noticed too.
        QCOMPARE(QString(QDropWidget::kImportVideoPatterns).size(), 178);
    }

    // A cancel imports nothing and keeps the folder; a choice remembers the
    // folder of the file, where the next dialog opens.
    void fileDialogRemembersTheFolder()
    {
        QMainDlg dlg;
        dlg.show();
        QSignalSpy rows(&dlg, &QDropWidget::emitConvertItem);
        bool finished = false;
        connect(&dlg, &QDropWidget::emitExecuteFinished, this, [&] { finished = true; });
        QString folder;

        // An empty pick makes the helper cancel. It is armed first because addImportFile() blocks
        // in the dialog.
        answerFileDialog(&folder, QString());
        dlg.addImportFile();
        QCOMPARE(folder, QDir(".").absolutePath());
        // The first read stored the starting folder; the cancel changed nothing.
        QCOMPARE(QVideoSettingXml::GetItemValue("Open_path", "Open_path_value", "unset"), QString("."));
        // Gives an import started by mistake the time to add a row before the count is checked.
        QTest::qWait(100);
        QCOMPARE(rows.count(), 0);

        answerFileDialog(&folder, m_clips[3]);
        dlg.addImportFile();
        QCOMPARE(QVideoSettingXml::GetItemValue("Open_path", "Open_path_value", "unset"), m_dir.path());
        // addImportFile() returns before the import is done, so both the row and the end of the
        // run are waited for.
        QVERIFY(QTest::qWaitFor([&] { return rows.count() == 1; }, 20000));
        QVERIFY(QTest::qWaitFor([&] { return finished; }, 20000));
        QVERIFY(!dlg.loadingDlg());

        answerFileDialog(&folder, QString());
        dlg.addImportFile();
        // The third dialog opens in the folder of the clip picked in the second.
        QCOMPARE(folder, m_dir.path());
    }

    // One dialog for the run, updated and shown at every report, gone at
    // the end; rows in the order of the paths.
    void importOfTwentyClips()
    {
        QMainDlg dlg;
        dlg.resize(884, 560);
        dlg.show();
        QSignalSpy hasRows(&dlg, &QMainDlg::sendMainListIsEmpty);
        QList<QLoadingDlg*> seen;
        int shownAtReport = 0;
        int reports = 0;
        // Checks the page's state from inside each report. This works only if the page's own
        // handler has run first, because the progress dialog must already show this report's count
        // and value.
        connect(&dlg, &QDropWidget::emitExecuteState, this, [&](const LoadingData& data) {
            ++reports;
            QLoadingDlg* loading = dlg.loadingDlg();
            if (!loading)
                return;
            if (!seen.contains(loading))
                seen << loading;
            // qFuzzyCompare() compares relative to the size of the values and is useless near
            // zero, so 1 is added to both sides. The reported progress is clamped to 0 to 100, as
            // the bar does it.
            if (loading->isVisible() && loading->isModal() && loading->m_labAdded_2->text() == data.count &&
                qFuzzyCompare(loading->m_progressBar->value() + 1, float(qBound(0.0, data.progress, 100.0)) + 1))
                ++shownAtReport;
        });
        bool finished = false;
        connect(&dlg, &QDropWidget::emitExecuteFinished, this, [&] { finished = true; });
        dlg.addImportFile(m_clips);
        QVERIFY(QTest::qWaitFor([&] { return finished; }, 60000));
        QCoreApplication::processEvents();

        // A dialog created anew for a later report would show up here as a second entry.
        QCOMPARE(seen.size(), 1);
        // At least one report for each of the twenty clips and one more.
        QVERIFY(reports >= 21);
        QCOMPARE(shownAtReport, reports);
        QVERIFY(!dlg.loadingDlg());
        QCOMPARE(page::bars(dlg).size(), 20);
        QStringList expected;
        // The number is padded to two digits: 7 gives "c07".
        for (int i = 0; i < 20; ++i)
            expected << QString("c%1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(rowNames(dlg), expected);
        QVERIFY(!hasRows.isEmpty());
        // True means that the list has rows, whatever the signal's name suggests; removals() gets
        // false once the list is empty.
        QCOMPARE(hasRows.last().at(0).toBool(), true);
        QVERIFY(dlg.scrollArea->isVisible());
    }

    // Sources of mixed sizes in an order of the user's own (not by name):
    // the rows keep it, the slow 1080p first one too, and each row shows the
    // cover and thumbnail file its item came with from the import's worker.
    void rowsKeepTheOrderGiven()
    {
        QTemporaryDir dir;
        // Neither sorted by name nor in reverse, so a page that sorted its rows would be caught.
        const QStringList names{"m", "z", "a", "q", "b"};
        QStringList sources;
        for (int i = 0; i < names.size(); ++i) {
            sources << dir.filePath(names[i] + ".mp4");
            // Even positions (m, a, b) get the 1080p clip and odd ones (z, q) the tiny one. A tiny
            // clip that is ready sooner must not overtake the large one before it.
            QVERIFY(QFile::copy(TestMedia::fixture(i % 2 ? "tiny.mp4" : "hd1080.mp4"), sources.last()));
        }
        QMainDlg dlg;
        dlg.resize(884, 560);
        dlg.show();
        bool finished = false;
        connect(&dlg, &QDropWidget::emitExecuteFinished, this, [&] { finished = true; });
        dlg.addImportFile(sources);
        QVERIFY(QTest::qWaitFor([&] { return finished; }, 60000));
        QCOMPARE(rowNames(dlg), names);
        for (VideoConvertBar* row : page::bars(dlg)) {
            const BqVideoConvertItem* item = row->getVideoItemInfo();
            QCOMPARE(row->thumbPath(), VideoConvertBar::getThumbnailPath(item->m_strFilePath, "JPG"));
            QCOMPARE(item->m_strThumbPath, row->thumbPath());
            // Naming the format makes Qt read the file as JPEG, so the content is checked and not
            // just the file name.
            QVERIFY(!QImage(row->thumbPath(), "JPG").isNull());
            QCOMPARE(row->m_videoIconWidget->videoImage(), item->m_pCoverImage);
            // Kept at the pixels the screen shows the thumbnail at, not more.
            const QSize kept = BqVideoConvertItem::coverSize(QSize(item->m_nVideoWidth, item->m_nVideoHeight),
                                                             row->devicePixelRatioF());
            QCOMPARE(item->m_pCoverImage->size(), kept);
            // The widget's size is in logical pixels. At a device pixel ratio of 2, a widget 100
            // wide needs a cover at least 200 wide to stay sharp.
            QVERIFY(kept.width() >= row->m_videoIconWidget->width() * row->devicePixelRatioF());
            QVERIFY(kept.height() >= row->m_videoIconWidget->height() * row->devicePixelRatioF());
        }
    }

    // Escape hides the dialog without stopping; the next report shows it
    // again. Its Cancel stops the run and deletes it.
    void escapeHidesCancelStops()
    {
        QMainDlg dlg;
        dlg.show();
        // The handler is called directly with path, count and progress, so no import runs behind
        // this dialog.
        dlg.loadingExecuteState({"Searching...", "", 5});
        // A QPointer, because Cancel gets the dialog deleted while the test still looks at it.
        QPointer<QLoadingDlg> loading = dlg.loadingDlg();
        QVERIFY(loading && loading->isVisible());
        QSignalSpy stop(loading.data(), &QLoadingDlg::seedStopAddFile);
        QTest::keyClick(loading.data(), Qt::Key_Escape);
        QVERIFY(!loading->isVisible());
        QCOMPARE(stop.count(), 0);
        dlg.loadingExecuteState({m_clips[0], "1/2", 50});
        // The hidden dialog is used again; a second one would leave the first lying around unseen.
        QVERIFY(dlg.loadingDlg() == loading);
        QVERIFY(loading->isVisible());

        loading->m_btnCancel->click();
        QCOMPARE(stop.count(), 1);
        // The page lets go of the dialog at once, but the object itself is deleted later from the
        // event loop, hence the QTRY_VERIFY below.
        QVERIFY(!dlg.loadingDlg());
        QTRY_VERIFY(!loading);
    }

    void dropImports_data()
    {
        QTest::addColumn<bool>("local");
        QTest::newRow("local files") << true;
        QTest::newRow("links to no local file") << false;
    }
    void dropImports()
    {
        QFETCH(bool, local);
        DropPage dlg;
        dlg.show();
        QStringList paths;
        // Keeps the path of each report, which is what shows how far a run without usable files
        // gets.
        connect(&dlg, &QDropWidget::emitExecuteState, this, [&](const LoadingData& data) { paths << data.path; });
        bool finished = false;
        connect(&dlg, &QDropWidget::emitExecuteFinished, this, [&] { finished = true; });
        QMimeData mime;
        if (local)
            mime.setUrls({QUrl::fromLocalFile(m_clips[0]), QUrl::fromLocalFile(m_clips[1])});
        else
            mime.setUrls({QUrl("https://example.invalid/a.mp4")});
        // The event only points to the mime data, so mime has to outlive the call.
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        dlg.dropEvent(&drop);
        QVERIFY(QTest::qWaitFor([&] { return finished; }, 20000));
        QCoreApplication::processEvents();
        if (local) {
            QCOMPARE(rowNames(dlg), QStringList({"c00", "c01"}));
        } else {
            // With nothing to import the run still reports and finishes: both reports carry the
            // search text, none a file, and no row is added.
            QCOMPARE(paths, QStringList({"Searching...", "Searching..."}));
            QVERIFY(page::bars(dlg).isEmpty());
        }
    }

    void menus()
    {
        QMainDlg dlg;
        fill(dlg, m_clips, 2);
        const QStringList tail{"-", "Open File", "&Delete", "Delete ALL", "-", "Import", "Clear invalid files"};
        // The bottom left corner lies below the two rows, so this opens the page's menu. No row
        // has been clicked, which leaves the actions that need one disabled.
        page::click(&dlg, QPoint(5, dlg.height() - 5), Qt::NoModifier, Qt::RightButton);
        QVERIFY(dlg.menu()->isVisible());
        QCOMPARE(menuTexts(dlg.menu()),
                 QStringList({"Convert", "Rename (off)", "-", "Open File (off)", "&Delete (off)", "Delete ALL", "-",
                              "Import", "Clear invalid files"}));
        dlg.menu()->hide();

        // A row's own menu has no Convert entry, and the actions that work on one row are enabled.
        page::bars(dlg)[1]->emitshowTreeMenu();
        QVERIFY(dlg.menu()->isVisible());
        QCOMPARE(menuTexts(dlg.menu()), QStringList({"Rename"}) + tail);
        dlg.menu()->hide();

        page::click(&dlg, QPoint(5, dlg.height() - 5), Qt::NoModifier, Qt::LeftButton);
        QVERIFY(!dlg.menu()->isVisible());

        // The slot is found by name through the meta-object; invokeMethod() returns false if there
        // is none that matches.
        QVERIFY(QMetaObject::invokeMethod(&dlg, "StartConverter"));
        QVERIFY(dlg.isConverting());
        // While converting, neither the page's menu nor a row's may open, since both offer to
        // remove rows that are in use.
        page::click(&dlg, QPoint(5, dlg.height() - 5), Qt::NoModifier, Qt::RightButton);
        QVERIFY(!dlg.menu()->isVisible());
        page::bars(dlg)[1]->emitshowTreeMenu();
        QVERIFY(!dlg.menu()->isVisible());
        QVERIFY(QMetaObject::invokeMethod(&dlg, "StopConverter"));
        QVERIFY(!dlg.isConverting());
        // Stopping must bring the menu back; a flag left set would keep it shut.
        page::bars(dlg)[1]->emitshowTreeMenu();
        QVERIFY(dlg.menu()->isVisible());
        dlg.menu()->hide();
    }

    void ctrlASelectsAll_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("count");
        QTest::newRow("Ctrl+A") << int(Qt::ControlModifier) << 3;
        // The modifiers must be exactly Ctrl: with Shift added the shortcut does nothing.
        QTest::newRow("Ctrl+Shift+A") << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
        QTest::newRow("A") << int(Qt::NoModifier) << 0;
    }
    void ctrlASelectsAll()
    {
        QFETCH(int, modifiers);
        QFETCH(int, count);
        QMainDlg dlg;
        fill(dlg, m_clips, 3);
        QTest::keyClick(&dlg, Qt::Key_A, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(page::selected(dlg).size(), count);
    }

    // Presses as a list of (row, modifier) steps; -1 presses the empty list
    // below the rows.
    void selection_data()
    {
        // A flat list read in pairs: {3, 0, 1, S} is a plain press on row 3, then a Shift press on
        // row 1.
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("expected");
        const int S = Qt::ShiftModifier;
        const int C = Qt::ControlModifier;
        QTest::newRow("press 3") << QList<int>{3, 0} << QList<int>{3};
        QTest::newRow("then shift 1") << QList<int>{3, 0, 1, S} << QList<int>{1, 2, 3};
        // Shift ranges start from the last press without Shift. Row 3 remains that start after the
        // Shift press on row 1, so Shift on row 4 gives 3 to 4 and drops 1 and 2.
        QTest::newRow("then shift 4") << QList<int>{3, 0, 1, S, 4, S} << QList<int>{3, 4};
        // With no earlier press the range starts at row 0.
        QTest::newRow("shift first") << QList<int>{2, S} << QList<int>{0, 1, 2};
        // A Ctrl press moves the start of the range as well: it is now row 2, so Shift on row 4
        // selects 2 to 4 and drops row 0.
        QTest::newRow("ctrl 2, shift 4") << QList<int>{0, 0, 2, C, 4, S} << QList<int>{2, 3, 4};
        QTest::newRow("ctrl toggles") << QList<int>{1, 0, 3, C} << QList<int>{1, 3};
        QTest::newRow("below the rows clears") << QList<int>{1, 0, -1, 0} << QList<int>{};
    }
    void selection()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, expected);
        QMainDlg dlg;
        fill(dlg, m_clips, 5);
        for (int i = 0; i + 1 < steps.size(); i += 2) {
            // Ten pixels above the bottom of the viewport, which must be below the fifth row for
            // this to hit the empty part.
            if (steps[i] < 0)
                page::click(dlg.scrollArea->viewport(), QPoint(50, dlg.scrollArea->viewport()->height() - 10));
            else
                page::clickRow(dlg, steps[i], Qt::KeyboardModifiers(steps[i + 1]));
        }
        const QSet<int> want(expected.begin(), expected.end());
        QCOMPARE(page::selected(dlg), want);
    }

    // The band from a press, moved over the list while the button is held.
    void band()
    {
        QMainDlg dlg;
        fill(dlg, m_clips, 5);
        const QList<VideoConvertBar*> list = page::bars(dlg);
        QWidget* viewport = dlg.scrollArea->viewport();
        const int edge = list[2]->y();
        // The top pixel line of row 2 also counts as the edge of row 1, so a press there selects
        // both.
        page::click(list[2], QPoint(40, 0));
        QCOMPARE(page::selected(dlg), QSet<int>({1, 2}));

        const QPoint inRow1(40, list[1]->y() + 10);
        // QTest::mousePress() sends an event without moving the cursor. It is moved by hand so
        // that QCursor::pos() agrees with the event.
        QCursor::setPos(viewport->mapToGlobal(inRow1));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, inRow1);
        QCOMPARE(page::selected(dlg), QSet<int>({1}));
        // Built by hand because a drag needs the left button in the held buttons, while the button
        // that caused the event is none.
        auto move = [&](int y) {
            QMouseEvent event(QEvent::MouseMove, QPointF(40, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &event);
        };
        move(list[3]->y() + 10);
        QCOMPARE(page::selected(dlg), QSet<int>({1, 2, 3}));
        // Going back shrinks the band: rows 2 and 3 lose their selection again, so the selection
        // follows the band and does not pile up.
        move(list[1]->y() + 20);
        QCOMPARE(page::selected(dlg), QSet<int>({1}));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, inRow1);
        QVERIFY(!dlg.scrollArea->isBanding());
        Q_UNUSED(edge);
    }

    void reorder_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto");
        // The half of the target row the drop hits: 1 is the upper half (insert before it), 2 the
        // lower (insert after it), 0 neither.
        QTest::addColumn<int>("half");
        // The index the row ends up at. -1 stands for a drop that moves nothing, and an index past
        // the last row for one that is refused.
        QTest::addColumn<int>("moved");
        // Inserted before row 3, but taking row 0 out moves the rows behind it up by one, so it
        // lands at 2.
        QTest::newRow("0 upper 3") << 0 << 3 << 1 << 2;
        QTest::newRow("0 lower 3") << 0 << 3 << 2 << 3;
        QTest::newRow("4 upper 1") << 4 << 1 << 1 << 1;
        // Moving up needs no such correction: after row 1 is index 2.
        QTest::newRow("4 lower 1") << 4 << 1 << 2 << 2;
        // Before row 3 is where row 2 already stands.
        QTest::newRow("2 upper 3: stays") << 2 << 3 << 1 << -1;
        QTest::newRow("0 lower last") << 0 << 4 << 2 << 4;
        QTest::newRow("out of range refused") << 0 << 7 << 0 << 7;
    }
    void reorder()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(int, half);
        QFETCH(int, moved);
        QMainDlg dlg;
        fill(dlg, m_clips, 5);
        // Selects row 0 first, to show that the selection goes to the moved row: in "4 upper 1" it
        // changes from row 0 to row 1.
        page::clickRow(dlg, 0);
        QStringList expected{"c00", "c01", "c02", "c03", "c04"};
        const QList<VideoConvertBar*> list = page::bars(dlg);
        list[from]->emitFromInsertTo(from, onto, QDragMouseState(half));
        if (moved < 0) {
            QCOMPARE(rowNames(dlg), expected);
            QCOMPARE(page::selected(dlg), QSet<int>({0}));
            return;
        }
        if (moved < expected.size())
            expected.move(from, moved);
        QCOMPARE(rowNames(dlg), expected);
        // A refused move still clears the selection, unlike a drop that stays in place, which
        // keeps row 0 selected.
        QCOMPARE(page::selected(dlg), moved < expected.size() ? QSet<int>({moved}) : QSet<int>());
        // The bar widgets keep their places although rowNames() has changed: a move passes the
        // items on between the bars. A pointer to a bar therefore does not follow its clip.
        QVERIFY(page::bars(dlg) == list);
    }

    void removals()
    {
        QMainDlg dlg;
        QTemporaryDir dir;
        // Clips of its own, as this test deletes two of the files.
        const QStringList clips = page::makeClips(dir.path(), 5);
        fill(dlg, clips, 5);
        QSignalSpy hasRows(dlg.barManager(), &QConvertBarManager::seedContainerIsEmpty);
        QSignalSpy listEmpty(&dlg, &QMainDlg::sendMainListIsEmpty);

        // Nothing is selected, so no row goes, yet the manager still reports once that the list
        // has rows.
        dlg.barManager()->deleteSelectedBar();
        QCOMPARE(page::bars(dlg).size(), 5);
        QCOMPARE(hasRows.count(), 1);
        QCOMPARE(hasRows.last().at(0).toBool(), true);

        QVERIFY(QFile::remove(clips[0]));
        QVERIFY(QFile::remove(clips[2]));
        // Removes exactly the rows whose files are gone, c00 and c02, from the page and from the
        // item list.
        dlg.barManager()->OnClearInvalidFile();
        QCOMPARE(rowNames(dlg), QStringList({"c01", "c03", "c04"}));
        QCOMPARE(items()->GetItemCount(), 3);

        // The current row removed: Open File and Rename have no target.
        page::clickRow(dlg, 1);
        // Row 1 is c03 by now. The click makes it both selected and current, so deleting the
        // selection takes the current row away too.
        QVERIFY(dlg.barManager()->currentBar() == page::bars(dlg)[1]);
        dlg.barManager()->deleteSelectedBar();
        QCOMPARE(rowNames(dlg), QStringList({"c01", "c04"}));
        QVERIFY(!dlg.barManager()->currentBar());
        // With no current row both calls must return without doing anything; a pointer kept to the
        // deleted row would be used here.
        dlg.barManager()->OnOpenFile();
        dlg.barManager()->OnRename();
        QVERIFY(QFile::exists(clips[3]));

        // A row's own delete request removes that row, although nothing is selected.
        page::bars(dlg)[0]->emitDelete();
        QCOMPARE(rowNames(dlg), QStringList({"c04"}));
        dlg.barManager()->deleteAllBar();
        QVERIFY(page::bars(dlg).isEmpty());
        QVERIFY(items()->IsEmpty());
        QCOMPARE(listEmpty.last().at(0).toBool(), false);
        QVERIFY(dlg.scrollArea->isHidden());
        // The clips the test did not delete itself must all survive: removing a row leaves its
        // file on disk.
        for (const QString& clip : {clips[1], clips[3], clips[4]})
            QVERIFY2(QFile::exists(clip), qPrintable(clip));
    }

    // Rows added or shown again in one turn of the event loop are laid out
    // together, in order: each shown row laid the whole list out again.
    void rowsOfOneTurnLaidOutTogether()
    {
        // As on the page: the rows' layout inside the list's own, above a stretch.
        QWidget list;
        auto* outer = new QVBoxLayout(&list);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* layout = new CountingLayout;
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        outer->addLayout(layout);
        // Takes up the spare height of the 2000 pixel list, so the rows keep their own height and
        // stay at the top.
        outer->addStretch();
        list.resize(884, 2000);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QConvertBarManager manager(layout);
        // True once each bar is visible and they are stacked without gaps: with equal heights, row
        // i starts at i times the height. This relies on the zero spacing and margins set above.
        auto inOrder = [&] {
            const QList<VideoConvertBar*> shown = manager.bars();
            for (int i = 0; i < shown.size(); ++i)
                if (!shown[i]->isVisible() || shown[i]->y() != i * shown[0]->height())
                    return false;
            return true;
        };

        // Showing the list has already laid it out, so the count starts afresh here.
        layout->laidOut = 0;
        for (const QString& clip : m_clips) {
            auto* bar = new VideoConvertBar(&list);
            bar->setVideoItemInfo(rows::add(clip));
            manager.addConvertItem(bar);
        }
        QCOMPARE(manager.bars().size(), m_clips.size());
        // The layout runs from the event loop, which QTRY_VERIFY spins until the rows are in
        // place.
        QTRY_VERIFY(inOrder());
        // Two passes are allowed for all twenty rows; one pass per added row would give twenty.
        QVERIFY2(layout->laidOut <= 2, qPrintable(QString::number(layout->laidOut)));

        // Matches c10 to c19, ten of the twenty clips.
        manager.SearchTextChanged(QStringLiteral("c1"));
        QTRY_COMPARE(manager.shownBars().size(), 10);
        layout->laidOut = 0;
        manager.SearchTextChanged(QString());
        // Checked without waiting: clearing the search shows the rows again within the call, and
        // only their layout is put off.
        QCOMPARE(manager.shownBars().size(), m_clips.size());
        QTRY_VERIFY(inOrder());
        QVERIFY2(layout->laidOut <= 2, qPrintable(QString::number(layout->laidOut)));
    }

    void progressAndStateReachTheRow()
    {
        QMainDlg dlg;
        fill(dlg, m_clips, 2);
        QConvertBarManager* manager = dlg.barManager();
        BqVideoConvertItem* second = items()->GetItem(1);
        QVERIFY(manager->getBarFromVideoConvertItem(second) == page::bars(dlg)[1]);
        // A null item has no bar, and asking for one gives null.
        QVERIFY(!manager->getBarFromVideoConvertItem(nullptr));
        const QList<VideoConvertBar*> rows = page::bars(dlg);
        // The converter's news for one item shows on that item's row only.
        second->setConvertState(QConvertState_Converting);
        // The call passes only the item, so the new state has to be set on it beforehand for the
        // row to pick up.
        manager->ConvertStateChanged(second);
        QVERIFY(!rows[1]->m_progressBar->isHidden());
        QVERIFY(!rows[1]->m_btnEdit->isEnabled());
        QVERIFY(rows[0]->m_progressBar->isHidden());
        QVERIFY(rows[0]->m_btnEdit->isEnabled());
        manager->updateBarProgress(second, 40);
        QCOMPARE(rows[1]->m_progressBar->value(), 40.0);
        QCOMPARE(rows[0]->m_progressBar->value(), 0.0);
        // News without an item is ignored: row 1 stays at 40 and does not take the 70.
        manager->updateBarProgress(nullptr, 70);
        manager->ConvertStateChanged(nullptr);
        QCOMPARE(rows[1]->m_progressBar->value(), 40.0);
        second->setConvertState(QConvertState_Converted);
        // The end of a conversion undoes what its start did: the bar is hidden and editing is
        // possible again.
        manager->ConvertStateChanged(second);
        QVERIFY(rows[1]->m_progressBar->isHidden());
        QVERIFY(rows[1]->m_btnEdit->isEnabled());
        // Null removes nothing; the item passed next takes its row along, leaving c00.
        manager->deleteConvertBar(nullptr);
        QCOMPARE(page::bars(dlg).size(), 2);
        manager->deleteConvertBar(second);
        QCOMPARE(rowNames(dlg), QStringList({"c00"}));
    }
};

QTEST_MAIN(TestQMainDlg)
#include "test_QMainDlg.moc"
