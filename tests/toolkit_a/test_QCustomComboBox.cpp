/*
 * Exercises a combo box whose entries are mirrored as actions in a popup menu. Entries go in
 * through addItem or addItems, and the tests then compare three views that can differ: the stored
 * text, the caption on the button and the action in the popup. Signal spies separate changes made
 * by code from choices made in the popup. The remaining cases cover the width and height rule in
 * the popup's style sheet, indexes outside the list, and the delayed opening of the popup.
 */
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QCustomComboBox.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The menu combo box: entries, current index, popup items and signals.
class TestQCustomComboBox : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The sheet can begin with a caller's own style, so the search runs from the end to find the
    // item rule that the combo box itself writes.
    static QString itemRule(const QCustomComboBox& combo)
    {
        const QString sheet = combo.popup()->styleSheet();
        return sheet.mid(sheet.lastIndexOf("QMenu:item"));
    }

private slots:
    void firstEntryBecomesCurrent()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        QSignalSpy changed(&combo, &QCustomComboBox::currentIndexChanged);
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.currentText(), QString());
        combo.addItem("High");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        QCOMPARE(combo.getBtnText(), QString("High"));
        QCOMPARE(combo.toolTip(), QString("High"));
        combo.addItem("Low");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(combo.count(), 2);
        // Setting the index it already has still emits the signal. Index 5, with two entries, is
        // ignored and emits nothing.
        combo.setCurrentIndex(0);
        QCOMPARE(changed.count(), 2);
        combo.setCurrentIndex(5);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(combo.currentIndex(), 0);
    }

    void itemWidthFitting()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        QCOMPARE(combo.itemWidth(), 92);
        QFont font = combo.popup()->font();
        font.setFamily("Tahoma");
        font.setPointSize(8);
        const QFontMetrics metrics(font);
        // Grown until it just passes the default 92 pixels, so the entry must widen the popup
        // whatever font is installed.
        QString longText = "A";
        while (metrics.horizontalAdvance(longText) <= 92)
            longText += "W";
        combo.addItem(longText);
        const int fitted = metrics.horizontalAdvance(longText) + 5;
        QCOMPARE(combo.itemWidth(), fitted);
        // A shorter entry must not shrink the width again.
        combo.addItem("x");
        QCOMPARE(combo.itemWidth(), fitted);
        // The whole rule is compared as text: the height carries px and the width does not. A font
        // height of 14 and a fitted width of 105 give QMenu:item{height:19px;width:105;}.
        QCOMPARE(itemRule(combo), QString("QMenu:item{height:%1px;width:%2;}").arg(metrics.height() + 5).arg(fitted));
    }

    void fixedItemRect()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        combo.setItemStyleSheet("QMenu{background:#494857;}");
        // A fixed rectangle switches off fitting: the long entry leaves the rule at 120 by 24. The
        // caller's sheet must stay in front of it.
        combo.setShowItemRect(QRect(0, 0, 120, 24));
        combo.addItem("A much longer entry than one hundred and twenty pixels");
        QCOMPARE(itemRule(combo), QString("QMenu:item{height:24px;width:120;}"));
        QVERIFY(combo.popup()->styleSheet().startsWith("QMenu{background:#494857;}"));
    }

    void deleteItem_data()
    {
        QTest::addColumn<QList<int>>("deletes");
        QTest::addColumn<QStringList>("left");
        // With three entries index 3 is one past the end, and the last entry goes. The next row
        // then deletes -1 from the remaining two, which again takes the last.
        QTest::newRow("past the end is the last") << QList<int>{3} << QStringList{"first", "second"};
        QTest::newRow("negative is the last") << QList<int>{3, -1} << QStringList{"first"};
        QTest::newRow("middle") << QList<int>{1} << QStringList{"first", "third"};
        // The fourth delete meets an empty list and must change nothing.
        QTest::newRow("all and one more") << QList<int>{0, 0, 0, 0} << QStringList{};
    }

    void deleteItem()
    {
        QFETCH(QList<int>, deletes);
        QFETCH(QStringList, left);
        QWidget parent;
        QCustomComboBox combo(&parent);
        combo.addItems({"first", "second", "third"});
        int data = 7;
        // Attached to the third entry before the deletes. In the middle row that entry moves from
        // index 2 to 1, and its string and pointer must move with it.
        combo.setItemDataString(2, "third-data");
        combo.setItemData(2, &data);
        for (int index : deletes)
            combo.DeleteItem(index);
        QCOMPARE(combo.count(), left.size());
        QCOMPARE(combo.popup()->actions().size(), left.size());
        for (int i = 0; i < left.size(); ++i) {
            QCOMPARE(combo.itemText(i), left.at(i));
            QCOMPARE(combo.popup()->actions().at(i)->text(), left.at(i));
            if (left.at(i) == "third") {
                QCOMPARE(combo.itemDataString(i), QString("third-data"));
                QCOMPARE(combo.itemData(i), static_cast<void*>(&data));
            }
        }
        // The current index stays where it was.
        QCOMPARE(combo.currentIndex(), 0);
    }

    void currentPastTheEndAfterDelete()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        combo.addItems({"a", "b"});
        combo.setCurrentIndex(1);
        combo.DeleteItem(1);
        // Deleting does not correct the current index, so it can point past the last entry. The
        // text is then empty, and code using the index has to check it with IsValid first.
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(combo.currentText(), QString());
    }

    void choosingFromPopup()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        combo.addItems({"a", "b", "c"});
        // Created after addItems, so the signal for the first entry becoming current is not
        // counted.
        QSignalSpy changed(&combo, &QCustomComboBox::currentIndexChanged);
        QSignalSpy activated(&combo, &QCustomComboBox::activated);
        // Picking the entry that is already current emits neither signal, unlike setCurrentIndex
        // with the same index.
        combo.actions().at(0)->trigger();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(activated.count(), 0);
        combo.actions().at(2)->trigger();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toInt(), 2);
        QCOMPARE(combo.currentText(), QString("c"));
    }

    void renameEntry()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        combo.addItems({"High", "Customized"});
        combo.setIndexText(0, "High (default)");
        QCOMPARE(combo.getBtnText(), QString("High (default)"));
        QCOMPARE(combo.toolTip(), QString("High (default)"));
        QCOMPARE(combo.actions().at(0)->text(), QString("High (default)"));
        // Renaming changes the button, the tooltip and the popup action, while the stored text
        // stays High. Code that looks entries up by currentText still sees the old name.
        QCOMPARE(combo.currentText(), QString("High"));
        // Edit text replaces the button's caption and leaves the selection as it was.
        combo.setEditText("typed");
        QCOMPARE(combo.getBtnText(), QString("typed"));
        QCOMPARE(combo.currentIndex(), 0);
    }

    void invalidIndexes()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        combo.addItems({"a", "b", "c"});
        // isNull() is stricter than a comparison, because QString treats a null and an empty
        // string as equal.
        QVERIFY(combo.itemDataString(5).isNull());
        QCOMPARE(combo.itemText(5), QString(""));
        QVERIFY(combo.itemData(5) == nullptr);
        QVERIFY(!combo.IsValid(-1) && !combo.IsValid(3) && combo.IsValid(2));
        // Writes to a missing index have nothing to compare afterwards; they must simply return.
        combo.addItemIcon(9, "nothing.png");
        combo.setItemData(9, nullptr);
    }

    void icons()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        combo.addItems({"a", "b"});
        combo.addItemIcon(1, tk::makeSolid(m_dir.path(), "icon.png", QSize(16, 16), Qt::red));
        QVERIFY(combo.actions().at(0)->icon().isNull());
        QVERIFY(!combo.actions().at(1)->icon().isNull());
        combo.addItemIcon(0, m_dir.filePath("missing.png"));
        QVERIFY(combo.actions().at(0)->icon().isNull());
    }

    void clearEmptiesEverything()
    {
        QWidget parent;
        QCustomComboBox combo(&parent);
        combo.addItems({"a", "b"});
        QSignalSpy changed(&combo, &QCustomComboBox::currentIndexChanged);
        combo.clear();
        QVERIFY(combo.isEmpty());
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(combo.getBtnText(), QString());
        // Clearing resets the index to -1 without a signal. The next entry therefore counts as a
        // first one and does emit.
        QCOMPARE(changed.count(), 0);
        combo.addItem("again");
        QCOMPARE(changed.count(), 1);
    }

    void popupOpensBelow()
    {
        QWidget window;
        window.resize(300, 200);
        auto* combo = new QCustomComboBox(&window);
        combo->setBtnImage(tk::makeStrip(m_dir.path(), "field.png", QSize(800, 48)));
        combo->move(20, 30);
        combo->setPopupX(10);
        window.show();
        // The field is 48 / 2 = 24 high, so its lower edge is at 30 + 24 = 54. The popup's x is
        // the field's 20 plus the offset of 10.
        QCOMPARE(combo->popupPosition(), window.mapToGlobal(QPoint(30, 54)));
        // Without entries a press shows the pressed frame and opens nothing.
        tk::mouse(combo, QEvent::MouseButtonPress, QPoint(5, 5));
        QCOMPARE(combo->visualState(), 2);
        // Gives a delayed popup its chance to appear; without this the next check would pass too
        // early to mean anything.
        QCoreApplication::processEvents();
        QVERIFY(!combo->popup()->isVisible());
        tk::mouse(combo, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        combo->addItem("a");
        tk::mouse(combo, QEvent::MouseButtonPress, QPoint(5, 5));
        // The popup opens from the event loop, not inside the press handler, so it is still hidden
        // here. QTRY_VERIFY keeps processing events until it shows.
        QVERIFY(!combo->popup()->isVisible());
        QTRY_VERIFY(combo->popup()->isVisible());
        combo->popup()->close();
    }
};

QTEST_MAIN(TestQCustomComboBox)
#include "test_QCustomComboBox.moc"
