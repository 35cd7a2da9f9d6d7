// The main window by keyboard, as a real window on the runner's X screen:
// Delete, Ctrl+A and Ctrl+O, Tab through the controls in reading order with
// the focus frame in the skin's accent, Space and Enter on the focused
// control. Keys go where the keyboard focus is. The focused window's
// screenshot stays in <build>/screenshots.
#include "tests/UrlCatcher.h"
#include "tests/ShotChecks.h"
#include "tests/convertlist/ConvertRunSupport.h"
#include "tests/convertlist/MainDlgSupport.h"
#include "app/MainWindow.h"
#include "convertlist/QConvertBarManager.h"
#include "convertlist/QMainDlg.h"
#include "convertlist/VideoConvertBar.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/controls/FocusFrame.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

QWidget* keyTarget(QWidget* window)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyTarget(window), key, modifiers);
}

// A control's name as the test lists it: a row's controls carry the row.
QString nameOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (auto* bar = qobject_cast<VideoConvertBar*>(p)) {
            auto* page = qobject_cast<QMainDlg*>(bar->window()->findChild<QMainDlg*>());
            const int row = page ? page->barManager()->bars().indexOf(bar) : -1;
            return QStringLiteral("row%1.%2").arg(row).arg(w->objectName());
        }
    return w->objectName();
}

// Tab until `target` has the focus; false when a whole round never reaches it.
bool tabTo(QWidget* window, QWidget* target)
{
    for (int i = 0; i < 80 && QApplication::focusWidget() != target; ++i)
        press(window, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

} // namespace

class TestMainWindowKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_clips;
    UrlCatcher m_catcher;

    static QStringList rowNames(QMainDlg* dlg)
    {
        QStringList names;
        for (VideoConvertBar* bar : page::bars(*dlg))
            names << bar->getVideoName();
        return names;
    }

    void showWindow(MainWindow& window)
    {
        QVERIFY(QDir().mkpath(m_dir.path() + "/out"));
        window.SetOutPath(m_dir.path() + "/out/");
        window.show();
        // No window manager: the window is given the keyboard by hand.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        m_clips = page::makeClips(m_dir.path(), 3);
        QCOMPARE(m_clips.size(), 3);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init()
    {
        QFile::remove(QVideoSettingXml::settingFilePath());
        rows::list()->ClearItems();
        m_catcher.urls.clear();
    }

    void toolTipNamesItsShortcut()
    {
        MainWindow window;
        QCOMPARE(
            window.m_btnAddFile->toolTip(),
            QStringLiteral("Add Files (%1)").arg(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
        QCOMPARE(window.m_btnAddFile->toolTip(), QStringLiteral("Add Files (Ctrl+O)"));
    }

    // Which rows are selected before Delete, and which stay after it. The
    // keys reach the window wherever the focus is (the row clicked, a bar
    // button).
    void deleteRemovesSelectedRows_data()
    {
        QTest::addColumn<QString>("select");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("click on the middle row") << "row 1" << QStringList{"c00.mp4", "c02.mp4"};
        QTest::newRow("Ctrl+A") << "Ctrl+A" << QStringList();
        QTest::newRow("nothing selected") << "none" << QStringList{"c00.mp4", "c01.mp4", "c02.mp4"};
    }
    void deleteRemovesSelectedRows()
    {
        QFETCH(QString, select);
        QFETCH(QStringList, left);
        MainWindow window;
        showWindow(window);
        QMainDlg* dlg = window.mainDlg();
        QVERIFY(page::addRows(*dlg, m_clips));
        QTRY_COMPARE(page::bars(*dlg).size(), 3);
        window.m_btnConverted->setFocus(Qt::OtherFocusReason);
        if (select == "row 1") {
            page::clickRow(*dlg, 1);
            QCOMPARE(page::selected(*dlg), QSet<int>{1});
        } else if (select == "Ctrl+A") {
            press(&window, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(page::selected(*dlg), QSet<int>({0, 1, 2}));
        }
        press(&window, Qt::Key_Delete);
        QCOMPARE(rowNames(dlg), left);
        QCOMPARE(rows::list()->GetItemList().size(), left.size());
    }

    // Delete and Ctrl+A while a name is being edited belong to the name:
    // the row stays, and so does the selection.
    void keysInTheRenameFieldStayThere()
    {
        MainWindow window;
        showWindow(window);
        QMainDlg* dlg = window.mainDlg();
        QVERIFY(page::addRows(*dlg, m_clips.mid(0, 2)));
        QTRY_COMPARE(page::bars(*dlg).size(), 2);
        VideoConvertBar* bar = page::bars(*dlg).at(0);
        page::clickRow(*dlg, 0);
        QCursor::setPos(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2)));
        QTRY_VERIFY(bar->m_btnEditName->isVisible());
        QTest::mouseClick(bar->m_btnEditName, Qt::LeftButton);
        QLineEdit* editor = bar->m_labVideoName->editor();
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        const QString before = editor->text();
        press(&window, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(page::selected(*dlg), QSet<int>{0});
        press(&window, Qt::Key_Delete);
        QCOMPARE(rowNames(dlg), QStringList({"c00.mp4", "c01.mp4"}));
        // The field's own Delete took the selected text.
        QVERIFY(editor->text().isEmpty() || editor->text() != before);
    }

    // While the list converts Delete removes nothing, not even a row that
    // was added meanwhile and is not converted in this run.
    void deleteDoesNothingWhileConverting()
    {
        run::useMp4Format();
        const QString source = m_dir.path() + "/long.mp4";
        QVERIFY(QFile::exists(source) || QFile::copy(TestMedia::fixture("hd720.mp4"), source));
        MainWindow window;
        showWindow(window);
        run::useMp4Format();
        QMainDlg* dlg = window.mainDlg();
        QVERIFY(page::addRows(*dlg, {source}));
        QSignalSpy converting(dlg, &QMainDlg::emitIsStartConverter);
        QTest::mouseClick(window.m_btnConvert, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [] {
                const QList<BqVideoConvertItem*> list = rows::list()->GetItemList();
                return !list.isEmpty() && list[0]->getConvertState() == QConvertState_Converting;
            },
            60000));
        QVERIFY(page::addRows(*dlg, {m_clips[0]}));
        QTRY_COMPARE(page::bars(*dlg).size(), 2);
        QVERIFY(dlg->isConverting());

        page::clickRow(*dlg, 1);
        press(&window, Qt::Key_A, Qt::ControlModifier);
        press(&window, Qt::Key_Delete);
        QCOMPARE(rowNames(dlg), QStringList({"long.mp4", "c00.mp4"}));

        QVERIFY(QTest::qWaitFor([&] { return !converting.isEmpty() && converting.last().at(0).toBool() == false; },
                                240000));
        // Idle again: the same key now takes the row that is left.
        page::clickRow(*dlg, 0);
        press(&window, Qt::Key_Delete);
        QCOMPARE(rowNames(dlg), QStringList());
    }

    void ctrlOOpensAddFiles()
    {
        MainWindow window;
        showWindow(window);
        window.m_btnConverted->setFocus(Qt::OtherFocusReason);
        QStringList filters;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            if (!QTest::qWaitFor(
                    [&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }, 20000))
                return;
            seen = true;
            filters = dialog->nameFilters();
            dialog->reject();
        });
        press(&window, Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(seen, 25000);
        // Add Files' own dialog: its filter list as the page gives it.
        const QStringList expected = QMainDlg::importFilter().split(";;");
        QCOMPARE(filters.size(), expected.size());
        QCOMPARE(filters.first(), expected.first());
    }

    // Tab goes round the controls in reading order: the title bar, the top
    // bar, each row left to right, the bottom bar. Disabled and hidden ones
    // are passed: Convert with an empty list, Restore, and the buttons a
    // row shows only under the pointer.
    void tabOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pointerOnRow");
        QTest::addColumn<QStringList>("order");
        const QStringList top{"m_btnClose",   "m_btnMin",     "m_btnMax",      "m_btnMenu",
                              "m_btnAddFile", "m_btnLoadDvd", "m_btnLoadMenu", "m_btnConverted"};
        const QStringList bottom{"m_btnFromt", "m_btnOutPath", "m_btnOpen", "m_btnMerge"};
        const QStringList combos{"row%1.m_cmbAudio", "row%1.m_cmbSubtitle"};
        const QStringList hovered{"row%1.m_btnPlayer",   "row%1.m_btnEditName", "row%1.m_cmbAudio",
                                  "row%1.m_cmbSubtitle", "row%1.m_btnEdit",     "row%1.m_btnClose"};
        auto rowsOf = [](const QStringList& controls, int row) {
            QStringList names;
            for (const QString& c : controls)
                names << c.arg(row);
            return names;
        };
        QTest::newRow("empty list") << 0 << -1 << (top + bottom);
        QTest::newRow("two rows") << 2 << -1
                                  << (top + rowsOf(combos, 0) + rowsOf(combos, 1) + bottom +
                                      QStringList{"m_btnConvert"});
        QTest::newRow("two rows, the pointer on the second")
            << 2 << 1 << (top + rowsOf(combos, 0) + rowsOf(hovered, 1) + bottom + QStringList{"m_btnConvert"});
    }
    void tabOrder()
    {
        QFETCH(int, rows);
        QFETCH(int, pointerOnRow);
        QFETCH(QStringList, order);
        MainWindow window;
        showWindow(window);
        QCursor::setPos(window.mapToGlobal(QPoint(window.width() / 2, window.height() - 100)));
        if (rows > 0) {
            QVERIFY(page::addRows(*window.mainDlg(), m_clips.mid(0, rows)));
            QTRY_COMPARE(page::bars(*window.mainDlg()).size(), rows);
        }
        if (pointerOnRow >= 0) {
            VideoConvertBar* bar = page::bars(*window.mainDlg()).at(pointerOnRow);
            QCursor::setPos(bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2)));
            QTRY_VERIFY(bar->m_btnEdit->isVisible());
        }
        window.m_btnClose->setFocus(Qt::OtherFocusReason);
        QStringList seen{nameOf(QApplication::focusWidget())};
        for (int i = 0; i < order.size(); ++i) {
            press(&window, Qt::Key_Tab);
            seen << nameOf(QApplication::focusWidget());
        }
        // Round once, back to the start.
        QVERIFY2(seen == order + QStringList{order.first()}, qPrintable(seen.join(" ")));
        // And back again with Shift+Tab.
        press(&window, Qt::Key_Backtab);
        QCOMPARE(nameOf(QApplication::focusWidget()), order.last());
    }

    // Into a long list from either side, the focused control is scrolled
    // into sight.
    void tabScrollsTheFocusIntoSight()
    {
        QStringList many;
        for (int i = 0; i < 24; ++i)
            many << m_clips[i % m_clips.size()];
        MainWindow window;
        showWindow(window);
        // On the bottom bar, below every row: no row shows its pointer-only buttons.
        QCursor::setPos(window.mapToGlobal(QPoint(window.width() / 2, window.height() - 15)));
        QMainDlg* dlg = window.mainDlg();
        QVERIFY(page::addRows(*dlg, many));
        QTRY_COMPARE(page::bars(*dlg).size(), 24);
        QScrollArea* list = dlg->scrollArea;
        auto inSight = [&](QWidget* w) {
            const QRect r(w->mapTo(list->viewport(), QPoint(0, 0)), w->size());
            return list->viewport()->rect().contains(r);
        };
        VideoConvertBar* last = page::bars(*dlg).last();
        // Laid out: the list scrolls, its last row below the sight.
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        QVERIFY(!inSight(last->m_cmbSubtitle));

        window.m_btnFromt->setFocus(Qt::OtherFocusReason);
        press(&window, Qt::Key_Backtab);
        QVERIFY2(QApplication::focusWidget() == last->m_cmbSubtitle, qPrintable(nameOf(QApplication::focusWidget())));
        QVERIFY(inSight(last->m_cmbSubtitle));

        window.m_btnConverted->setFocus(Qt::OtherFocusReason);
        press(&window, Qt::Key_Tab);
        VideoConvertBar* first = page::bars(*dlg).first();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first->m_cmbAudio));
        QVERIFY(inSight(first->m_cmbAudio));
    }

    // A click leaves no frame, as in Qt's own styles; Tab draws one in the
    // accent around the control that has the focus, and only that one.
    void focusFrameFollowsTheKeyboard()
    {
        MainWindow window;
        showWindow(window);
        QVERIFY(page::addRows(*window.mainDlg(), m_clips.mid(0, 1)));
        QTRY_COMPARE(page::bars(*window.mainDlg()).size(), 1);
        QTest::qWait(50);
        const QColor accent = FocusFrame::colour();
        auto framed = [&](QWidget* w) {
            const QImage shot = window.grab().toImage();
            const QRect r = ShotChecks::rectIn(w, &window);
            // The frame's top and left lines, a pixel inside the control.
            const int top = ShotChecks::pixelsNear(shot, QRect(r.left(), r.top(), r.width(), 1), accent, 10);
            const int left = ShotChecks::pixelsNear(shot, QRect(r.left(), r.top(), 1, r.height()), accent, 10);
            return top >= r.width() - 2 && left >= r.height() - 2;
        };
        auto anyAccent = [&](QWidget* w) {
            return ShotChecks::pixelsNear(window.grab().toImage(), ShotChecks::rectIn(w, &window), accent, 10) > 0;
        };
        QVERIFY(!anyAccent(window.m_btnAddFile));

        QTest::mouseClick(window.m_btnMerge, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.m_btnMerge));
        QVERIFY(!anyAccent(window.m_btnMerge));

        // Each kind of skinned control: a bar button, a row's combo box, the
        // merge check box, the big Convert button.
        VideoConvertBar* bar = page::bars(*window.mainDlg()).first();
        for (QWidget* w : std::initializer_list<QWidget*>{window.m_btnAddFile, bar->m_cmbAudio, window.m_btnMerge,
                                                          window.m_btnConvert}) {
            QVERIFY2(tabTo(&window, w), qPrintable(nameOf(w)));
            QVERIFY2(framed(w), qPrintable(nameOf(w)));
            if (w == window.m_btnAddFile)
                QVERIFY(window.grab().save(shotPath("main_focus_add_files.png")));
            if (w == bar->m_cmbAudio)
                QVERIFY(window.grab().save(shotPath("main_focus_row_audio.png")));
            press(&window, Qt::Key_Tab);
            QVERIFY2(!anyAccent(w), qPrintable(nameOf(w)));
        }
    }

    // Space sets the focused check box; Space and Enter press the focused
    // button.
    void spaceAndEnterActivateTheFocusedControl()
    {
        MainWindow window;
        showWindow(window);
        QVERIFY(tabTo(&window, window.m_btnMerge));
        const bool before = window.m_btnMerge->isChecked();
        press(&window, Qt::Key_Space);
        QCOMPARE(window.m_btnMerge->isChecked(), !before);
        press(&window, Qt::Key_Space);
        QCOMPARE(window.m_btnMerge->isChecked(), before);

        QVERIFY(tabTo(&window, window.m_btnOpen));
        const QUrl folder = QUrl::fromLocalFile(m_dir.path() + "/out/");
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            m_catcher.urls.clear();
            press(&window, key);
            QTRY_COMPARE(m_catcher.urls.size(), 1);
            QCOMPARE(m_catcher.urls.first().adjusted(QUrl::StripTrailingSlash),
                     folder.adjusted(QUrl::StripTrailingSlash));
        }
    }
};

QTEST_MAIN(TestMainWindowKeys)
#include "test_MainWindowKeys.moc"
