// The History window offscreen, on a history file the test writes for real
// files: opening, the empty and bad history, search and sort, the player
// steps against a test double, the menu, and removal with the delete
// question answered from a timer.
#include "app/AskMessageDlg.h"
#include "app/QConvertedDlg.h"
#include "app/QMusicChunk.h"
#include "app/QPlayDlgFactory.h"
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/table/QBQBaseSortModel.h"
#include "toolkit_b/table/QBQStyleButton.h"
#include "toolkit_b/table/QCheckHeaderView.h"
#include "toolkit_b/table/QDelegateControl.h"
#include "common/QIAnyUtil.h"

#include "tests/app/HistoryFixture.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QtTest>

// Stands in for the stand-alone player: records what it is asked to play.
class FakePlayer : public QDialog
{
    Q_OBJECT
public:
    // Points to the open player, or null when there is none. PlayFile() creates the dialog out of
    // the test's reach, so this is how a test gets hold of it.
    static FakePlayer* current;
    static QStringList log;

    explicit FakePlayer(QWidget* parent)
        : QDialog(parent)
    {
        current = this;
    }
    ~FakePlayer() override { current = nullptr; }
    // The "title " and "file " prefixes let one log keep the order of both calls and still be
    // split afterwards. Only the bare file name is logged, as the folder is a temporary one.
    void setPlayFileName(QString name) { log << "title " + name; }
    void setPlayFile(QString path) { log << "file " + QFileInfo(path).fileName(); }

signals:
    void emitPreFile();
    void emitNextFile();
};

FakePlayer* FakePlayer::current = nullptr;
QStringList FakePlayer::log;

// Each test writes a history through the fixture, opens a QConvertedDlg on it and calls its slots
// or clicks its controls. Results are checked in three places: the rows of the sort model, the
// records left in the history file, and the files on disk. Calls that open a modal dialog block,
// so whatever answers the dialog is always armed before the call.
class TestQConvertedDlg : public QObject
{
    Q_OBJECT

    HistoryFixture m_fx;

    // Five shown rows and one whose file is gone, in this file order.
    QList<HistoryRecord> standard()
    {
        QList<HistoryRecord> r;
        HistoryRecord a;
        // Has "Mp4" in the middle of the name and a format of MOV, so a search for "mp4" can only
        // find it by name. The name shown loses just the last suffix: "Holiday.Mp4trip".
        a.path = QStringLiteral("Holiday.Mp4trip.mp4");
        a.format = QStringLiteral("MOV");
        a.size = QStringLiteral("1.5 MB");
        HistoryRecord gone;
        gone.path = QStringLiteral("gone.mp4");
        // The fixture makes no file for this one, so the record stays in the history but gets no
        // row.
        gone.exists = false;
        HistoryRecord split;
        // Lies in a subfolder of its own, which deletion is expected to clear away once empty.
        split.path = QStringLiteral("small/small_1.mp4");
        split.size = QStringLiteral("980 KB");
        HistoryRecord accented;
        accented.path = QString::fromUtf8("caf\xc3\xa9 (1).mkv");
        accented.format = QStringLiteral("MKV");
        accented.size = QStringLiteral("2.0 MB");
        HistoryRecord titled;
        titled.path = QStringLiteral("trailer.avi");
        // With a title set, the row shows "Trailer" instead of the file name. The size is left at
        // the fixture's default, which the sort test sees as "120 KB".
        titled.title = QStringLiteral("Trailer");
        titled.format = QStringLiteral("AVI");
        HistoryRecord bare;
        bare.path = QStringLiteral("README");
        bare.format = QStringLiteral("AVI");
        bare.size = QStringLiteral("300 KB");
        r << a << gone << split << accented << titled << bare;
        return r;
    }

    // Reads the sort model, so the list has the rows as displayed: sorted, and without those
    // filtered out.
    static QStringList names(const QConvertedDlg& dlg)
    {
        QStringList out;
        const QAbstractItemModel* m = dlg.sortModel();
        for (int row = 0; row < m->rowCount(); ++row)
            out << m->index(row, 0).data().toString();
        return out;
    }

    // Finds a row by its displayed name, whatever its position after sorting or filtering. Gives
    // an invalid index when the name is not shown. Column 5 is the cell with the buttons.
    static QModelIndex rowNamed(const QConvertedDlg& dlg, const QString& name, int column = 0)
    {
        const QAbstractItemModel* m = dlg.sortModel();
        for (int row = 0; row < m->rowCount(); ++row)
            if (m->index(row, 0).data().toString() == name)
                return m->index(row, column);
        return QModelIndex();
    }

    // Answers the delete question: 2 "Delete files", 1 "Move files", 0 Escape.
    static void answerQuestion(QWidget* window, int answer, QString* asked = nullptr)
    {
        // Captures by value because this function returns long before the question appears. Only
        // the string behind asked is shared, so it has to outlive the blocking call that follows.
        whenShown<AskMessageDlg>(window, [=](AskMessageDlg* d) {
            if (asked)
                *asked = d->msgText();
            if (answer == 2)
                QTest::mouseClick(d->m_btnDelete, Qt::LeftButton);
            else if (answer == 1)
                QTest::mouseClick(d->m_btnMove, Qt::LeftButton);
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
    }

private slots:
    // Runs before each test and before each data row. The log and the player creator are static,
    // so without this a FakePlayer registered by one test would still be there in
    // withoutPlayerNothingOpens().
    void init()
    {
        m_fx.reset();
        FakePlayer::log.clear();
        QPlayDlgFactory::setCreator({});
    }

    void opening()
    {
        QVERIFY(m_fx.write(standard()));
        QConvertedDlg dlg;
        QCOMPARE(
            names(dlg),
            (QStringList{"Holiday.Mp4trip", "small_1", QString::fromUtf8("caf\xc3\xa9 (1)"), "Trailer", "README"}));
        // The gone record is only hidden.
        QCOMPARE(HistoryFixture::recorded().size(), 6);
        QVERIFY(!dlg.m_tableView->isHidden());
        // The columns are 0 to 5, so 6 points past the last one: no column is marked as sorted and
        // the rows keep the file order.
        QCOMPARE(dlg.headerView()->sortIndicatorSection(), 6);
        QCOMPARE(dlg.m_tableView->currentIndex().row(), 0);
        QVERIFY(dlg.m_tableView->selectionModel()->isRowSelected(0, QModelIndex()));
        // Exactly one row is selected at opening. Tests that build their own selection have to
        // clear it first.
        QCOMPARE(dlg.m_tableView->selectionModel()->selectedRows().size(), 1);

        QCOMPARE(dlg.windowTitle(), QStringLiteral("History"));
        QCOMPARE(dlg.getDlgTitle(), QStringLiteral("History"));
        QCOMPARE(dlg.size(), QSize(726, 472));
        QCOMPARE(dlg.minimumHeight(), 418);
        QCOMPARE(dlg.m_tableView->geometry(), QRect(8, 30, 710, 384));
        QCOMPARE(dlg.m_btnDelete->geometry(), QRect(618, 427, 80, 24));
        QCOMPARE(dlg.m_editSearch->geometry(), QRect(28, 426, 175, 25));
        QVERIFY(dlg.m_btnCancel->isHidden());
        QCOMPARE(dlg.m_editSearch->placeholderText(), QStringLiteral("Search"));
        QCOMPARE(dlg.m_btnDelete->text(), QStringLiteral("Delete All"));
        QCOMPARE(dlg.m_btnDelete->font().pixelSize(), 12);
        QVERIFY(!dlg.m_btnMin->isEnabled() && !dlg.m_btnMax->isEnabled());

        QCOMPARE(dlg.headerView()->height(), 25);
        QVERIFY(!dlg.headerView()->getCheckVisable());
        QCOMPARE(dlg.m_tableView->verticalHeader()->defaultSectionSize(), 27);
        // These add up to 590 of the table's 710 pixels. The last column takes what is left, hence
        // only a lower bound for it below.
        const int widths[] = {270, 80, 80, 80, 80};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(dlg.m_tableView->columnWidth(c), widths[c]);
        QVERIFY(dlg.m_tableView->columnWidth(5) >= 80);
        QCOMPARE(dlg.getHeaderData(), (QStringList{"Name", "Time", "Reslution", "Format", "File Size", ""}));
        QCOMPARE(dlg.sortModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Reslution"));
        QCOMPARE(rowNamed(dlg, "small_1", 4).data().toString(), QStringLiteral("980 KB"));
        QVERIFY(rowNamed(dlg, "small_1", 5).data().toString().isEmpty());

        // The cell buttons, in order, with their texts.
        QDelegateControl* cells = dlg.delegateControl();
        QCOMPARE(cells->column(), 5);
        QCOMPARE(cells->count(), 3);
        QCOMPARE(dlg.cellButton(0)->text(), QStringLiteral("play"));
        QCOMPARE(dlg.cellButton(1)->text(), QStringLiteral("sreach"));
        QCOMPARE(dlg.cellButton(2)->text(), QStringLiteral("delete"));
        // 80 is the least width column 5 may have, so three buttons and the two gaps between them
        // must fit into it.
        QVERIFY(cells->allWidgetWidth() + 2 * cells->drawSpacing() <= 80);
    }

    void frenchDeleteAllFont()
    {
        // The font is chosen while the dialog is built. The language is global, so it goes back to
        // English at once, before a failing check could leave it French for later tests.
        QConverterOperate::setLanguageType(QStringLiteral("French"));
        QConvertedDlg dlg;
        QConverterOperate::setLanguageType(QStringLiteral("English"));
        QCOMPARE(dlg.m_btnDelete->font().pixelSize(), 10);
    }

    void emptyOrBadHistory_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keptAsBad");
        // Empty content stands for a history file that does not exist at all; the test then writes
        // nothing.
        QTest::newRow("no file") << QByteArray() << false;
        // Cut off inside a tag, so the XML parser must give up. Only this case leaves a copy with
        // the ".bad" suffix.
        QTest::newRow("does not parse") << QByteArray("<ROOTITEM><Path_item") << true;
        QTest::newRow("only gone records")
            << QByteArray(
                   "<ROOTITEM><Path_item Converted_path_=\"/nowhere/x.mp4\"><CONVERTED_INFO_/></Path_item></ROOTITEM>")
            << false;
    }

    void emptyOrBadHistory()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, keptAsBad);
        if (!content.isEmpty()) {
            // The file object lives in this block only, so the content is flushed and closed
            // before the dialog reads it.
            QFile file(QVideoSettingXml::convertedFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QConvertedDlg dlg;
        QVERIFY(dlg.m_tableView->isHidden());
        QCOMPARE(dlg.m_labNothing->text(), QStringLiteral("Nothing here yet!"));
        QCOMPARE(QFileInfo::exists(QVideoSettingXml::convertedFilePath() + ".bad"), keptAsBad);

        // Nothing to act on: no question, no filter.
        bool asked = false;
        // No question is expected. Should one appear, it is closed with 0, so the test fails on
        // the flag instead of hanging in a modal loop.
        whenShown<AskMessageDlg>(
            &dlg,
            [&](AskMessageDlg* d) {
                asked = true;
                d->done(0);
            },
            200);
        dlg.OnBtnAllDelete();
        dlg.ActDeleteAll();
        QTest::keyClicks(dlg.m_editSearch, "mp4");
        // Keeps the event loop running for longer than the 200 passed to whenShown() above, so a
        // late question would still be noticed.
        QTest::qWait(250);
        QVERIFY(!asked);
        // Typing reached the search field, but with no rows the text is not turned into a filter.
        QVERIFY(dlg.sortModel()->filterRegExp().isEmpty());
        // The record of the missing file is hidden from the table, not dropped from the history.
        if (content.contains("nowhere"))
            QCOMPARE(HistoryFixture::recorded().size(), 1);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        const QString cafe = QString::fromUtf8("caf\xc3\xa9 (1)");
        // "Holiday.Mp4trip" matches by name and "small_1" by another column, since its shown name
        // has no "mp4" in it.
        QTest::newRow("mp4 in any case and column") << "mp4" << QStringList{"Holiday.Mp4trip", "small_1"};
        QTest::newRow("upper case text") << "AVI" << QStringList{"Trailer", "README"};
        // Taken as a regular expression this would be invalid; it has to be escaped to find the
        // name.
        QTest::newRow("an open parenthesis") << "(" << QStringList{cafe};
        QTest::newRow("a bracket matches nothing here") << "[" << QStringList{};
        // Holiday.Mp4trip has a dot in its name, and the accented row has one only in its size,
        // "2.0 MB". An unescaped dot would match all five rows.
        QTest::newRow("a dot is a dot") << "." << QStringList{"Holiday.Mp4trip", cafe};
        QTest::newRow("accented") << QString::fromUtf8("CAF\xc3\x89") << QStringList{cafe};
        // As a pattern this would find "small_1"; as plain text it occurs nowhere.
        QTest::newRow("a pattern is text") << "s.*1" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QVERIFY(m_fx.write(standard()));
        QConvertedDlg dlg;
        // The filter takes effect within this call, as the names are compared without any wait.
        dlg.m_editSearch->setText(text);
        QCOMPARE(names(dlg), shown);
        // Holds even for "[", which leaves no rows: the table gives way to the notice when the
        // history is empty, not when a search finds nothing.
        QVERIFY(!dlg.m_tableView->isHidden());
        dlg.m_editSearch->clear();
        QCOMPARE(names(dlg).size(), 5);
    }

    // Sizes compare as text, not as numbers.
    void sortBySizeAsText()
    {
        QVERIFY(m_fx.write(standard()));
        QConvertedDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QHeaderView* header = dlg.m_tableView->horizontalHeader();
        // 20 pixels into the File Size section, clear of its left edge, where a press would start
        // a resize instead of a sort. The window must be shown first so that the header has its
        // final layout.
        const QPoint section(header->sectionViewportPosition(4) + 20, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section);
        QCOMPARE(header->sortIndicatorSection(), 4);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QStringList sizes;
        for (int row = 0; row < dlg.sortModel()->rowCount(); ++row)
            sizes << dlg.sortModel()->index(row, 4).data().toString();
        // Compared by character, "1.5 MB" comes before "120 KB" because "." sorts before "2", and
        // "980 KB" comes last. By real size "120 KB" would lead and "2.0 MB" would end the list.
        QCOMPARE(sizes, (QStringList{"1.5 MB", "120 KB", "2.0 MB", "300 KB", "980 KB"}));
    }

    void withoutPlayerNothingOpens()
    {
        QVERIFY(m_fx.write(standard()));
        QConvertedDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // One message for each of the three ways to play tried below. QtTest fails the test if an
        // expected message does not arrive, so this also proves that each way reached the factory.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtDebugMsg, "QPlayDlgFactory: no player is built in; nothing is played");
        // The play button, a double click on a row and "Play" return at once.
        dlg.PlayFile(rowNamed(dlg, "small_1", 5));
        const QPoint onRow = dlg.m_tableView->visualRect(rowNamed(dlg, "README")).center();
        // As the system sends it: press, release, double click, release.
        QTest::mouseClick(dlg.m_tableView->viewport(), Qt::LeftButton, {}, onRow);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(onRow), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.m_tableView->viewport(), &twice);
        QTest::mouseRelease(dlg.m_tableView->viewport(), Qt::LeftButton, {}, onRow);
        dlg.playAction()->trigger();
        QCOMPARE(dlg.playingChunk(), nullptr);
        // The only modal window allowed here is the History window itself; a player left open
        // would show up as another.
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &dlg);
    }

    void playerSteps_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("played");
        // n next, p previous; each entry is the file asked for, in order.
        QTest::newRow("next walks and wraps") << ""
                                              << "Trailer"
                                              << "nn" << QStringList{"trailer.avi", "README", "Holiday.Mp4trip.mp4"};
        // Row 0 steps back to row 4, README, and from there to row 3, the trailer. The first entry
        // is the file PlayFile() opened with.
        QTest::newRow("previous from the first goes to the last")
            << ""
            << "Holiday.Mp4trip"
            << "pp" << QStringList{"Holiday.Mp4trip.mp4", "README", "trailer.avi"};
        // The filter leaves two rows. From row 0, next goes to 1, next wraps to 0, and previous
        // wraps back to 1.
        QTest::newRow("filtered rows only")
            << "mp4"
            << "Holiday.Mp4trip"
            << "nnp" << QStringList{"Holiday.Mp4trip.mp4", "small_1.mp4", "Holiday.Mp4trip.mp4", "small_1.mp4"};
        // With a single row each step leads back to the same file, which is not loaded again:
        // three steps, one entry.
        QTest::newRow("one row: next changes nothing") << "(" << QString::fromUtf8("caf\xc3\xa9 (1)") << "nnp"
                                                       << QStringList{QString::fromUtf8("caf\xc3\xa9 (1).mkv")};
    }

    void playerSteps()
    {
        QFETCH(QString, filter);
        QFETCH(QString, start);
        QFETCH(QString, steps);
        QFETCH(QStringList, played);
        QVERIFY(m_fx.write(standard()));
        // Registers the double with the factory, so PlayFile() creates a FakePlayer; init()
        // removes it again.
        QPlayDlgFactory::use<FakePlayer>();
        QConvertedDlg dlg;
        dlg.m_editSearch->setText(filter);
        bool ran = false;
        // PlayFile() does not return until the player closes, so the steps are queued beforehand
        // and run inside its event loop. A failed QVERIFY in the lambda leaves only the lambda;
        // ran then stays false and the check after the call fails the test.
        QTimer::singleShot(0, &dlg, [&] {
            QVERIFY(FakePlayer::current && FakePlayer::current->isVisible());
            for (QChar step : steps)
                step == 'n' ? emit FakePlayer::current->emitNextFile() : emit FakePlayer::current->emitPreFile();
            ran = true;
            // Closes the player, which lets PlayFile() return.
            FakePlayer::current->accept();
        });
        dlg.PlayFile(rowNamed(dlg, start, 5));
        QVERIFY(ran);
        QStringList files;
        for (const QString& line : FakePlayer::log)
            if (line.startsWith("file "))
                files << line.mid(5);
        QCOMPARE(files, played);
        // The title is passed before the file, and it is the name shown in the row, not the file
        // name.
        QCOMPARE(FakePlayer::log.first(), "title " + start);
        // Closed: the player is gone and nothing is playing.
        QVERIFY(!FakePlayer::current);
        QCOMPARE(dlg.playingChunk(), nullptr);
    }

    void menuPlayOpensSelectedRow()
    {
        QVERIFY(m_fx.write(standard()));
        QPlayDlgFactory::use<FakePlayer>();
        QConvertedDlg dlg;
        // The third row in file order, the accented one.
        dlg.m_tableView->selectRow(2);
        QTimer::singleShot(0, &dlg, [] {
            if (FakePlayer::current)
                FakePlayer::current->accept();
        });
        dlg.ActPlayFile();
        // Entry 0 is the title, entry 1 the file. value() gives an empty string if the log is
        // shorter, so a player that never opened fails the comparison instead of crashing.
        QCOMPARE(FakePlayer::log.value(1), QString::fromUtf8("file caf\xc3\xa9 (1).mkv"));
        // The row number is kept after the player has closed, unlike playingChunk().
        QCOMPARE(dlg.playRow(), 2);
    }

    void menuOnRowOrEmptyArea()
    {
        QVERIFY(m_fx.write(standard()));
        QConvertedDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QWidget* viewport = dlg.m_tableView->viewport();
        const QPoint onRow = dlg.m_tableView->visualRect(rowNamed(dlg, "small_1")).center();
        // The cursor, the right press and the point passed to showTableMenu() all name the same
        // spot, so the outcome does not hang on which of them the menu goes by.
        QCursor::setPos(viewport->mapToGlobal(onRow));
        QTest::mousePress(viewport, Qt::RightButton, {}, onRow);
        dlg.showTableMenu(onRow);
        QVERIFY(dlg.playAction()->isEnabled());
        QVERIFY(dlg.deleteAction()->isEnabled());
        QVERIFY(dlg.deleteAllAction()->isEnabled());
        QTest::mouseRelease(viewport, Qt::RightButton, {}, onRow);
        dlg.tableMenu()->hide();

        // Five rows of 27 pixels end at 135, far above the bottom of the viewport, so this point
        // lies on no row.
        const QPoint below(onRow.x(), viewport->height() - 5);
        QCursor::setPos(viewport->mapToGlobal(below));
        QTest::mousePress(viewport, Qt::RightButton, {}, below);
        dlg.showTableMenu(below);
        // Play and Delete need a row under the pointer; Delete ALL only needs a history that is
        // not empty.
        QVERIFY(!dlg.playAction()->isEnabled());
        QVERIFY(!dlg.deleteAction()->isEnabled());
        QVERIFY(dlg.deleteAllAction()->isEnabled());
        dlg.tableMenu()->hide();
        const QStringList texts{dlg.tableMenu()->actions().at(0)->text(), dlg.tableMenu()->actions().at(1)->text(),
                                dlg.tableMenu()->actions().at(2)->text()};
        QCOMPARE(texts, (QStringList{"Play", "&Delete", "Delete ALL"}));
    }

    // Each row names the file to remove, the answer as answerQuestion() takes it, an extra setup
    // step, and the folders expected to go or stay. Those paths are relative to the output folder:
    // "" is that folder itself and "../" leads to its neighbours.
    void removeOneRow_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("fileStays");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("move keeps the file")
            << "small/small_1.mp4" << 1 << "" << true << QStringList{} << QStringList{"small"};
        // small_1.mp4 was the only file in "small", so the folder goes with it.
        QTest::newRow("delete takes the empty split folder")
            << "small/small_1.mp4" << 2 << "" << false << QStringList{"small"} << QStringList{""};
        // Deleting c.mp4 empties "a/b", and removing that empties "a". The walk ends at the output
        // folder.
        QTest::newRow("nested folders go up to the output folder")
            << "a/b/c.mp4" << 2 << "" << false << QStringList{"a/b", "a"} << QStringList{""};
        // The record's preference is the folder "a", so only "a/b" below it is removed, although
        // "a" is empty afterwards.
        QTest::newRow("the record's preference folder stops the walk")
            << "a/b/c.mp4" << 2 << "preference" << false << QStringList{"a/b"} << QStringList{"a"};
        QTest::newRow("the output folder stays when emptied")
            << "only.mp4" << 2 << "" << false << QStringList{} << QStringList{""};
        QTest::newRow("a folder with another file stays") << "small/small_1.mp4" << 2 << "sibling" << false
                                                          << QStringList{} << QStringList{"small", "small/small_2.mp4"};
        // The link keeps "small" from being empty. Neither the link nor keep.txt behind it may be
        // touched.
        QTest::newRow("a link inside is not followed") << "small/small_1.mp4" << 2 << "link" << false << QStringList{}
                                                       << QStringList{"small", "small/link", "../elsewhere/keep.txt"};
        // The clip is reached through a link to a folder and is deleted, but the link and the
        // folder it leads to both stay.
        QTest::newRow("a linked folder is not removed")
            << "linked/clip.mp4" << 2 << "linked" << false << QStringList{} << QStringList{"linked", "../elsewhere"};
        // "x" is left empty, yet folders are cleared only below the output folder.
        QTest::newRow("outside the output folder no folder goes")
            << "../outside/x/clip.mp4" << 2 << "" << false << QStringList{} << QStringList{"../outside/x"};
        QTest::newRow("cancel changes nothing")
            << "small/small_1.mp4" << 0 << "" << true << QStringList{} << QStringList{"small"};
    }

    void removeOneRow()
    {
        QFETCH(QString, file);
        QFETCH(int, answer);
        QFETCH(QString, setup);
        QFETCH(bool, fileStays);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, kept);
        const QString elsewhere = m_fx.dir.path() + "/elsewhere";
        QDir().mkpath(elsewhere);
        // Made before write(), so that the clip is created through the link and lands in the real
        // folder.
        if (setup == "linked")
            QVERIFY(QFile::link(elsewhere, m_fx.out() + "linked"));
        HistoryRecord target;
        target.path = file;
        if (setup == "preference")
            target.preference = m_fx.out() + "a";
        HistoryRecord other;
        other.path = "other.mp4";
        QVERIFY(m_fx.write({other, target}));
        if (setup == "sibling")
            QVERIFY(HistoryFixture::copyMedia(m_fx.out() + "small/small_2.mp4"));
        // Made after write(), because the link goes into "small", which exists only once the
        // target file has been written.
        if (setup == "link") {
            QFile keep(elsewhere + "/keep.txt");
            QVERIFY(keep.open(QIODevice::WriteOnly));
            keep.close();
            QVERIFY(QFile::link(elsewhere, m_fx.out() + "small/link"));
        }
        const QString path = QDir::cleanPath(m_fx.at(file));

        QConvertedDlg dlg;
        QCOMPARE(dlg.chunks().size(), size_t(2));
        QString asked;
        answerQuestion(&dlg, answer, &asked);
        // The target was written second, so it is in row 1; column 5 is the button cell a click
        // would come from.
        dlg.DeleteItemFile(dlg.sortModel()->index(1, 5));
        QCOMPARE(asked,
                 QStringLiteral("Do you want to delete the seleted files or just move the \nfiles from the list?"));

        QCOMPARE(QFileInfo::exists(path), fileStays);
        for (const QString& g : gone)
            QVERIFY2(!QFileInfo::exists(m_fx.out() + g), qPrintable(g));
        // exists() follows links and is false for one whose target is missing, so a link also
        // counts as kept by itself.
        for (const QString& k : kept)
            QVERIFY2(QFileInfo::exists(m_fx.out() + k) || QFileInfo(m_fx.out() + k).isSymLink(), qPrintable(k));
        const QStringList recorded = HistoryFixture::recorded();
        QCOMPARE(recorded.size(), answer == 0 ? 2 : 1);
        QCOMPARE(dlg.chunks().size(), size_t(answer == 0 ? 2 : 1));
        // The other record and its file are untouched.
        QVERIFY(recorded.contains(m_fx.out() + "other.mp4"));
        QVERIFY(QFileInfo::exists(m_fx.out() + "other.mp4"));

        // Moved off the list: it does not come back at the next opening.
        QConvertedDlg again;
        QCOMPARE(again.chunks().size(), size_t(answer == 0 ? 2 : 1));
    }

    void failedDeleteKeepsRecord()
    {
        HistoryRecord stuck;
        stuck.path = "stuck.mp4";
        // The fixture writes no file here, which leaves the name free for the folder made below.
        // That folder must exist before the dialog opens, or the record would count as gone and
        // get no row.
        stuck.exists = false;
        HistoryRecord other;
        other.path = "other.mp4";
        QVERIFY(m_fx.write({stuck, other}));
        // A non-empty folder where the file was: removing it fails, for root too.
        QVERIFY(QDir().mkpath(m_fx.out() + "stuck.mp4/inner"));
        QConvertedDlg dlg;
        QCOMPARE(dlg.chunks().size(), size_t(2));
        QString warning;
        answerQuestion(&dlg, 2);
        // Two dialogs come one after the other, first the question and then the warning. Both
        // answers are armed now, since DeleteItemFile() returns only after the second.
        whenShown<QBQMessageBox>(&dlg, [&](QBQMessageBox* box) {
            warning = box->getMessage();
            box->done(QBQMessageBox::kResultOk);
        });
        dlg.DeleteItemFile(rowNamed(dlg, "stuck", 5));
        QCOMPARE(warning, "The file could not be deleted:\n" + m_fx.out() + "stuck.mp4");
        QCOMPARE(HistoryFixture::recorded().size(), 2);
        QVERIFY(QFileInfo(m_fx.out() + "stuck.mp4/inner").isDir());
        // The row is back, as the history still holds it.
        QVERIFY(rowNamed(dlg, "stuck").isValid());
    }

    void deleteAllMoveKeepsEveryFile()
    {
        QVERIFY(m_fx.write(standard()));
        QConvertedDlg dlg;
        // Narrows the table to two rows, to show that Delete All does not go by the filter.
        dlg.m_editSearch->setText("mp4");
        QString asked;
        answerQuestion(&dlg, 1, &asked);
        dlg.m_btnDelete->click();
        QCOMPARE(asked, QStringLiteral("Do you want to delete all files or just move the \nfiles from the list?"));
        // Every record goes, the gone one too, whatever the search showed.
        QVERIFY(HistoryFixture::recorded().isEmpty());
        // Compares with each record's own flag, so the file that was missing from the start must
        // still be missing.
        for (const HistoryRecord& r : standard())
            QCOMPARE(QFileInfo::exists(m_fx.at(r.path)), r.exists);
        QVERIFY(dlg.m_tableView->isHidden());
        QVERIFY(dlg.chunks().empty());
    }

    void deleteAllDeleteFromMenu()
    {
        QVERIFY(m_fx.write(standard()));
        QConvertedDlg dlg;
        answerQuestion(&dlg, 2);
        dlg.deleteAllAction()->trigger();
        QVERIFY(HistoryFixture::recorded().isEmpty());
        for (const HistoryRecord& r : standard())
            QVERIFY(!QFileInfo::exists(m_fx.at(r.path)));
        // The emptied subfolder goes, while the output folder stays although nothing is left in
        // it.
        QVERIFY(!QFileInfo::exists(m_fx.out() + "small"));
        QVERIFY(QFileInfo(m_fx.out()).isDir());
        QVERIFY(dlg.m_tableView->isHidden());
    }

    void menuDeleteSelectedRows()
    {
        QVERIFY(m_fx.write(standard()));
        QConvertedDlg dlg;
        auto* selection = dlg.m_tableView->selectionModel();
        // Clears the row selected at opening; otherwise the Holiday row would be removed along
        // with the two picked here.
        selection->clearSelection();
        for (const char* name : {"Trailer", "README"})
            selection->select(rowNamed(dlg, name), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        answerQuestion(&dlg, 1);
        dlg.deleteAction()->trigger();
        QCOMPARE(names(dlg), (QStringList{"Holiday.Mp4trip", "small_1", QString::fromUtf8("caf\xc3\xa9 (1)")}));
        // Six records less two. The hidden record still counts, so this is one more than the rows
        // shown.
        QCOMPARE(HistoryFixture::recorded().size(), 4);
        QVERIFY(QFileInfo::exists(m_fx.out() + "README"));
    }

    void lastRowDeletedHidesTable()
    {
        HistoryRecord only;
        only.path = "only.mp4";
        QVERIFY(m_fx.write({only}));
        QConvertedDlg dlg;
        QVERIFY(!dlg.m_tableView->isHidden());
        answerQuestion(&dlg, 1);
        dlg.DeleteItemFile(dlg.sortModel()->index(0, 5));
        // Removing the last row brings the window to the same state as opening it on an empty
        // history.
        QVERIFY(dlg.m_tableView->isHidden());
        QVERIFY(dlg.chunks().empty());
    }

    void skinImages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<int>("frames");
        for (const char* b : {"btn_play", "btn_sreach", "btn_delete"}) {
            QTest::newRow(b) << QString("/image/Converted_Dlg/%1.png").arg(b) << QSize(20, 20) << 4;
            QTest::newRow(qPrintable(QString(b) + "_selected"))
                << QString("/image/Converted_Dlg/%1_selected.png").arg(b) << QSize(20, 20) << 4;
        }
        QTest::newRow("header_bg") << "/image/Converted_Dlg/header_bg.png" << QSize(8, 25) << 1;
        QTest::newRow("header_select_bg") << "/image/Converted_Dlg/header_select_bg.png" << QSize(8, 25) << 1;
        QTest::newRow("header_slip") << "/image/Converted_Dlg/header_slip.png" << QSize(1, 7) << 1;
        QTest::newRow("order_flag_up") << "/image/Converted_Dlg/order_flag_up.png" << QSize(8, 5) << 1;
        QTest::newRow("convert_logo") << "/image/Converted_Dlg/convert_logo.png" << QSize(120, 110) << 1;
    }

    void skinImages()
    {
        QFETCH(QString, path);
        QFETCH(QSize, logical);
        QFETCH(int, frames);
        const QImage image(QIAnyUtil::getResourcePath() + path);
        // Images are drawn at twice the logical size with their frames side by side: a 20 by 20
        // button with 4 frames is 160 by 40 pixels. An image that did not load is 0 by 0 and fails
        // here.
        QCOMPARE(image.size(), QSize(logical.width() * 2 * frames, logical.height() * 2));
        bool painted = false;
        // Stops at the first pixel that is not fully transparent; a blank image of the right size
        // would otherwise pass.
        for (int y = 0; y < image.height() && !painted; ++y)
            for (int x = 0; x < image.width() && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(painted);
    }
};

QTEST_MAIN(TestQConvertedDlg)
#include "test_QConvertedDlg.moc"
