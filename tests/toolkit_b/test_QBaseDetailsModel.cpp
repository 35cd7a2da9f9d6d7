/*
 * Checks a table model that reads its rows from a list owned by the caller, and a sorting and
 * filtering proxy on top of it. Each test fills a Rows fixture, hands its list to TitleModel
 * through setDatas() and then looks at data roles, return values and signals. The list is shared,
 * not copied: tests change records or the list directly and then call a refresh method so the
 * model announces it. Check states are summed up as 0 for none, 1 for some and 2 for all.
 */
#include "tests/toolkit_b/TableFixture.h"

#include "toolkit_b/table/QBQBaseSortModel.h"

#include <QSignalSpy>
#include <QtTest>

// The base model and the sort proxy over it.
class TestQBaseDetailsModel : public QObject
{
    Q_OBJECT

    static QStringList shown(const QAbstractItemModel& model)
    {
        // Collects the first column's display text in the order the given model presents it, so
        // the same helper reads the plain model and the sorted or filtered proxy.
        QStringList texts;
        for (int r = 0; r < model.rowCount(); ++r)
            texts << model.index(r, 0).data().toString();
        return texts;
    }

private slots:
    void withoutRecords()
    {
        TitleModel model;
        QSignalSpy checks(&model, &QBaseDetailsModel::itemCheckChange);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.index(0, 0).isValid());
        // With no list set at all the summary signal stays silent. Further down, an empty list
        // does produce one signal.
        model.refreshCheckState();
        QCOMPARE(checks.count(), 0);
        // None of these calls has a list to work on; they must simply return, even though row 3
        // does not exist.
        model.insertRefeshLastRow();
        model.refeshRow(3);
        model.refreshData(0, 0);
        std::vector<IBaseChunk*> empty;
        model.setDatas(&empty);
        model.insertRefeshLastRow();
        model.refreshCheckState();
        // Exactly one signal, from the last call: neither setDatas() nor insertRefeshLastRow()
        // reports a check state here. An empty list counts as all checked, hence 2.
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks.first().first().toInt(), 2);
    }

    void insertRemoveRefresh()
    {
        Rows rows;
        TitleModel model;
        model.setHeaderList({"Name", "Size"});
        model.setDatas(&rows.list);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The record goes into the list first and the model is told afterwards, since
        // insertRefeshLastRow() announces the row that is now last.
        rows.add("one");
        model.insertRefeshLastRow();
        rows.add("two");
        model.insertRefeshLastRow();
        QCOMPARE(inserted.count(), 2);
        // Argument 1 of rowsInserted is the first new row, so the second insertion reports row 1.
        QCOMPARE(inserted.last().at(1).toInt(), 1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("two"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
        QVERIFY(!model.headerData(2, Qt::Horizontal).isValid());
        rows.list[0]->SetTitle("uno");
        model.refeshRow(0);
        QCOMPARE(changed.count(), 1);
        // Argument 1 of dataChanged is the bottom-right index. Column 1 is the last of two, so the
        // refresh reaches to the end of the row.
        QCOMPARE(changed.first().at(1).value<QModelIndex>().column(), 1);
        model.refeshRow(5); // out of range: nothing
        model.refeshRow(-1);
        QCOMPARE(changed.count(), 1);
        // The list is changed behind the model's back, so refresh() has to announce a full reset;
        // the model then sees one row.
        rows.list.erase(rows.list.begin());
        model.refresh();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("two"));
        QVERIFY(!model.index(1, 0).isValid());
        QVERIFY(!model.index(-1, 0).isValid());
        // The table is flat: an index asked for below another index is invalid.
        QVERIFY(!model.index(0, 0, model.index(0, 0)).isValid());
    }

    void roles()
    {
        Rows rows;
        rows.add("a", 0);
        IBaseChunk* partial = rows.add("b", 1);
        IBaseChunk* gone = rows.add("c", 0, true);
        // Column 1 of this record is disabled, which the EditRole checks below read back as false,
        // while column 0 stays true.
        gone->setColumnEnable(1, false);
        TitleModel model;
        model.setHeaderList({"A", "B", "C"});
        model.setDatas(&rows.list);
        model.setItemBgColor(QColor(1, 1, 1), QColor(2, 2, 2));
        model.setItemTextColor(QColor(3, 3, 3), QColor(4, 4, 4)); // odd first
        model.setHoverBgColor(QColor(5, 5, 5), QColor(6, 6, 6));
        // Row 2 is both hovered and deleted, which lets the test see which of the two decides each
        // colour.
        model.setHoverRow(2);
        // The record holds 1, yet the role yields 2, the value of Qt::Checked. Only column 0
        // carries a check state.
        QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), 2);
        QVERIFY(!model.index(1, 1).data(Qt::CheckStateRole).isValid());
        QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(1, 1, 1));
        QCOMPARE(model.index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(2, 2, 2));
        QCOMPARE(model.index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(5, 5, 5));
        QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(4, 4, 4));
        QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(3, 3, 3));
        // Deleted wins over hover.
        QCOMPARE(model.index(2, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xFF8C47));
        QCOMPARE(model.index(2, 1).data(Qt::EditRole).toBool(), false);
        QCOMPARE(model.index(2, 0).data(Qt::EditRole).toBool(), true);
        // UserRole + 3 hands out the record itself, the same pointer that the index keeps as its
        // internal pointer.
        QCOMPARE(model.index(1, 0).data(Qt::UserRole + 3).value<void*>(), static_cast<void*>(partial));
        QCOMPARE(model.index(1, 0).data(Qt::UserRole + 3).value<void*>(), model.index(1, 0).internalPointer());
        QVERIFY(model.index(2, 0).data(Qt::UserRole + 4).toBool());
        QCOMPARE(model.index(0, 0).data(Qt::FontRole).value<QFont>().pixelSize(), 12);
        QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable));
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    }

    void checkStates()
    {
        Rows rows;
        rows.add("a", 0);
        rows.add("b", 1);
        rows.add("c", 0);
        TitleModel model;
        model.setHeaderList({"A", "B", "C"});
        model.setDatas(&rows.list);
        QSignalSpy checks(&model, &QBaseDetailsModel::itemCheckChange);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.refreshCheckState();
        // The values 0, 1, 0 are a mixture, so the summary is 1. takeFirst() also empties the spy,
        // which the later counts rely on.
        QCOMPARE(checks.takeFirst().first().toInt(), 1);
        QVERIFY(!model.setData(model.index(0, 2), 2, Qt::CheckStateRole));
        QCOMPARE(rows.list[0]->GetCheck(), 0);
        // Writing through UserRole changes the record and emits dataChanged, but no check summary.
        // Writing through CheckStateRole does update the summary, as the end of this test shows.
        QVERIFY(model.setData(model.index(0, 0), 2, Qt::UserRole));
        QCOMPARE(rows.list[0]->GetCheck(), 2);
        QCOMPARE(checks.count(), 0);
        QCOMPARE(changed.count(), 1);
        model.OnStateChanged(true); // all
        QCOMPARE(checks.last().first().toInt(), 2);
        model.OnStateChanged(false); // none
        QCOMPARE(checks.last().first().toInt(), 0);
        // Two calls over three rows give six signals, so the summary is emitted along the way and
        // not just once per call.
        QCOMPARE(checks.count(), 6);
        QVERIFY(model.setData(model.index(1, 0), 2, Qt::CheckStateRole));
        QCOMPARE(checks.last().first().toInt(), 1);
    }

    void sortsByTextCodeUnits_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("ascending");
        // Upper case sorts first because B is 0x42 and a is 0x61.
        QTest::newRow("case") << QStringList{"b", "B", "a"} << QStringList{"B", "a", "b"};
        // Compared as text, not as amounts: 10 MB precedes 100 KB because a space (0x20) is
        // smaller than the digit 0 (0x30), and 9 comes after 1.
        QTest::newRow("no numbers") << QStringList{"9 MB", "10 MB", "100 KB"} << QStringList{"10 MB", "100 KB", "9 MB"};
        QTest::newRow("no locale") << QStringList{"\u00e9", "f", "e"} << QStringList{"e", "f", "\u00e9"};
    }

    void sortsByTextCodeUnits()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, ascending);
        Rows rows;
        for (const QString& t : texts)
            rows.add(t.toStdString());
        TitleModel model;
        model.setHeaderList({"A"});
        model.setDatas(&rows.list);
        QBQBaseSortModel sorter;
        sorter.setSourceModel(&model);
        QSignalSpy sorted(&sorter, &QBQBaseSortModel::emitSort);
        sorter.sort(0, Qt::AscendingOrder);
        QCOMPARE(shown(sorter), ascending);
        QCOMPARE(sorted.count(), 1);
        sorter.sort(0, Qt::DescendingOrder);
        // Reversing gives the exact descending order because no two texts in a data row are equal.
        std::reverse(ascending.begin(), ascending.end());
        QCOMPARE(shown(sorter), ascending);
    }

    void sortedRowsAlternateInDisplayOrder()
    {
        Rows rows;
        rows.add("c");
        rows.add("a");
        rows.add("b", 0, true);
        TitleModel model;
        model.setHeaderList({"A"});
        model.setDatas(&rows.list);
        QBQBaseSortModel sorter;
        sorter.setSourceModel(&model);
        sorter.setItemBgColor(QColor(1, 1, 1), QColor(2, 2, 2));
        // The source order c, a, b becomes a, b, c. Row a is source row 1, so taking the stripe
        // from the source row would give it the second colour; the proxy must count its own rows.
        sorter.sort(0);
        QCOMPARE(sorter.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(1, 1, 1));
        QCOMPARE(sorter.index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(2, 2, 2));
        QCOMPARE(sorter.index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0xFF8C47));
        QCOMPARE(sorter.index(2, 0).data(Qt::UserRole + 3).value<void*>(), static_cast<void*>(rows.list[0]));
    }

    void deletedFilter_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("all") << 0 << QStringList{"gone", "here"};
        QTest::newRow("deleted only") << 1 << QStringList{"gone"};
        QTest::newRow("hide deleted") << 2 << QStringList{"here"};
    }

    void deletedFilter()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, visible);
        Rows rows;
        rows.add("gone", 0, true);
        rows.add("here");
        TitleModel model;
        model.setHeaderList({"A"});
        model.setDatas(&rows.list);
        QBQBaseSortModel sorter;
        sorter.setSourceModel(&model);
        // The data column holds plain ints, so the mode is cast back to the enum: 0 shows
        // everything, 1 only deleted rows, 2 only the others.
        sorter.setDeleteFilter(QBQBaseSortModel::FilterDeleteMode(mode));
        QCOMPARE(shown(sorter), visible);
    }

    void filterIds()
    {
        Rows rows;
        rows.add("r-a1", 0, false, "a1");
        rows.add("r-b2", 0, false, "b2");
        rows.add("r-1", 0, false, "1");
        rows.add("r-c3", 0, false, "c3");
        rows.add("r-none");
        TitleModel model;
        model.setHeaderList({"A"});
        model.setDatas(&rows.list);
        QBQBaseSortModel sorter;
        sorter.setSourceModel(&model);
        QSignalSpy reset(&sorter, &QAbstractItemModel::modelReset);
        sorter.setFilterIdSet(QStringLiteral("a1;b2"));
        sorter.setFilterIdSet(QStringLiteral("a1;b2"));
        // Setting the same text a second time must not reset the proxy again, so one reset is
        // counted for two calls.
        QCOMPARE(reset.count(), 1);
        // The ids given are hidden, not shown. The row r-1 disappears too: its id 1 is no entry of
        // its own, but it occurs inside the text a1;b2.
        QCOMPARE(shown(sorter), (QStringList{"r-c3", "r-none"}));
        // The text filter still applies on top.
        sorter.setFilterRegExp(QRegExp(QStringLiteral("none")));
        QCOMPARE(shown(sorter), QStringList{"r-none"});
    }

    void checksThroughTheProxy()
    {
        Rows rows;
        rows.add("a");
        rows.add("b");
        rows.add("c", 0, true);
        TitleModel model;
        model.setHeaderList({"A", "B"});
        model.setDatas(&rows.list);
        QBQBaseSortModel sorter;
        sorter.setSourceModel(&model);
        QSignalSpy checks(&sorter, &QBQBaseSortModel::itemCheckChange);
        sorter.setAllItemCheck(true);
        // Checking all rows through the proxy changes the records silently; callers read the
        // summary with getItemChangeState() or have it emitted by OnItemStateChange().
        QCOMPARE(checks.count(), 0);
        QCOMPARE(sorter.getItemChangeState(), 2);
        // Nothing has been sorted yet, so proxy row 0 is still source row 0. Unchecking it leaves
        // two of three checked, which gives 1.
        sorter.itemCheckStateChanged(sorter.index(0, 0), 0);
        QCOMPARE(checks.takeLast().first().toInt(), 1);
        QCOMPARE(rows.list[0]->GetCheck(), 0);
        sorter.setAllItemCheck(false);
        sorter.OnItemStateChange();
        QCOMPARE(checks.takeLast().first().toInt(), 0);
        QVERIFY(!sorter.setData(sorter.index(0, 1), 2, Qt::CheckStateRole));
        // The summary counts visible rows only.
        rows.list[0]->SetCheck(2);
        // The deleted third row stays unchecked. Once it is hidden, the two visible rows are all
        // checked and the summary is 2.
        rows.list[1]->SetCheck(2);
        sorter.setDeleteFilter(QBQBaseSortModel::HideDeletedItems);
        QCOMPARE(sorter.getItemChangeState(), 2);
        // A filter hiding every row: nothing emitted, state 0.
        checks.clear();
        sorter.setFilterRegExp(QRegExp(QStringLiteral("nothing matches")));
        QCOMPARE(checks.count(), 0);
        QCOMPARE(sorter.getItemChangeState(), 0);
    }
};

QTEST_MAIN(TestQBaseDetailsModel)
#include "test_QBaseDetailsModel.moc"
