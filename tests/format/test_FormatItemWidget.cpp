// The tile grid and the category row: five tiles to a row in catalogue
// order, one selection, the relayed signals, presses on free space.
#include <QSignalSpy>
#include <QtTest>

#include "tests/format/FormatTestSupport.h"
#include "common/QPlistRead.h"
#include "format/CategoriesBtnWgt.h"
#include "format/FormatItem.h"
#include "format/FormatItemWidget.h"
#include "toolkit_a/QTextImageButton.h"

// Fills grids from the shipped catalogue and from a small written one, then checks where tiles
// land, which of them is selected and what the grid passes on. RefreshItem builds the tiles,
// setDefaultItem or a press selects among them, and signal spies watch the grid rather than the
// tile. The category row is tested at the end with plain buttons. The small catalogue's reader is
// shared by the tests and lives from initTestCase to cleanupTestCase.
class TestFormatItemWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Owned by the test and deleted by hand; the readers from shipped() are not deleted here.
    QPlistRead* m_test = nullptr;

    static QPlistRead* shipped()
    {
        return QPlistRead::getPlistRead((QIAnyUtil::getResourcePath() + "/profile/profiles_mac.plist").toStdString());
    }

    // Two profiles share an id in "Twins"; "Empty" lists none.
    static QByteArray testCatalogue()
    {
        // The id is also used as the icon name, and no such picture is expected, which gives the
        // twins their missing icon.
        auto profile = [](const char* id, const char* title) {
            return QByteArray("<dict><key>baseinfo</key><dict><key>id</key><string>") + id +
                "</string><key>title</key><string>" + title + "</string><key>icon</key><string>" + id +
                "</string><key>ext</key><string>mp4</string></dict></dict>";
        };
        // "Second" repeats id 7 with "Other" in between, so the matches are at positions 0 and 2
        // and a search that stops early or selects a range is noticed.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>Categories</key><array><string>Twins</string><string>Empty</string></array>"
               "<key>Twins</key><array>" +
            profile("7", "First") + profile("8", "Other") + profile("7", "Second") +
            "</array><key>Empty</key><array/></dict></plist>";
    }

    // Positions are taken relative to the scrolled content, not the grid, so the scroll offset
    // does not enter into them.
    static QPoint tilePos(FormatItemWidget& grid, int index)
    {
        return grid.items().at(index)->mapTo(grid.m_scrollAreaWidget, QPoint(0, 0));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile file(m_dir.filePath("test.plist"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(testCatalogue());
        // Closing flushes the text to disk; the reader opens the file by name and would otherwise
        // find it incomplete.
        file.close();
        m_test = new QPlistRead(file.fileName().toStdString());
        QVERIFY(m_test->isLoaded());
    }

    // The pointer is still null if initTestCase failed before creating the reader, and deleting
    // null does nothing.
    void cleanupTestCase() { delete m_test; }

    void rowsOfFive()
    {
        FormatItemWidget grid;
        grid.resize(556, 600);
        grid.RefreshItem("General Video", shipped(), false);
        QCOMPARE(grid.items().size(), 12);
        grid.show();
        // Showing the grid and handling the events lets the layout run; before that the tiles have
        // no final positions.
        QCoreApplication::processEvents();
        QList<int> columns, rows;
        for (int i = 0; i < 12; ++i) {
            columns << tilePos(grid, i).x();
            rows << tilePos(grid, i).y();
        }
        // Rows of 5, 5 and 2: tiles 11 and 12 under tiles 1 and 2.
        for (int i = 0; i < 12; ++i) {
            // Tile 11, counted from zero, must share its column with tile 1 (11 % 5) and its row
            // with tile 10 (11 / 5 * 5).
            QCOMPARE(columns[i], columns[i % 5]);
            QCOMPARE(rows[i], rows[(i / 5) * 5]);
        }
        QVERIFY(rows[5] > rows[0] && rows[10] > rows[5]);
        // The step between rows is a tile's height of 76 plus a gap of 8.
        QCOMPARE(rows[5] - rows[0], 76 + 8);
        // Columns may be any distance apart as long as no 98-pixel tile overlaps the one before
        // it.
        for (int i = 1; i < 5; ++i)
            QVERIFY(columns[i] >= columns[i - 1] + 98);
        QCOMPARE(columns[0], 0);
        QCOMPARE(rows[0], 0);
        // In catalogue order, with the tile fields filled.
        FormatItem* first = grid.items().at(0);
        QCOMPARE(first->getItemID(), QString("1401"));
        QCOMPARE(first->getItemName(), QString("MP4 Video"));
        QCOMPARE(first->getCategories(), QString("General Video"));
        QCOMPARE(first->getExtName(), QString("mp4"));
        QCOMPARE(first->getIcon(), QIAnyUtil::getResourcePath() + "/image/Format/icon_1401.png");
        QCOMPARE(grid.items().at(11)->getItemID(), QString("1412"));
    }

    void selection()
    {
        FormatItemWidget grid;
        grid.RefreshItem("General Video", shipped(), false);
        // With nothing selected the icon path is empty, which is also how the later checks
        // recognise a cleared selection.
        QCOMPARE(grid.getSelItemIcon(), QString());
        grid.setDefaultItem("1403");
        // The ids count up from 1401 in catalogue order, so 1403 is the third tile, at index 2.
        QCOMPARE(grid.selectedItem(), grid.items().at(2));
        QCOMPARE(grid.getSelItemIcon(), QIAnyUtil::getResourcePath() + "/image/Format/icon_1403.png");
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(grid.items().at(i)->getItemState(), i == 2 ? QFormatItemState_Selected : QFormatItemState_Normal);
            // The settings button must be visible on the selected tile and hidden on the other
            // eleven.
            QCOMPARE(grid.items().at(i)->m_btnSet->isHidden(), i != 2);
        }
        // An unknown id: every tile normal, no settings button.
        grid.setDefaultItem("9999");
        for (FormatItem* item : grid.items()) {
            QCOMPARE(item->getItemState(), QFormatItemState_Normal);
            QVERIFY(item->m_btnSet->isHidden());
        }
        // Refreshing the same category rebuilds it with nothing selected.
        grid.setDefaultItem("1403");
        grid.RefreshItem("General Video", shipped(), false);
        QCOMPARE(grid.getSelItemIcon(), QString());
        QVERIFY(!grid.selectedItem());
    }

    void pressSelectsOnlyThePressed()
    {
        FormatItemWidget grid;
        grid.RefreshItem("General Video", shipped(), false);
        // A tile is selected beforehand, so the press has an old selection to clear. Index 0 must
        // fall back to normal when index 6, id 1407, is pressed.
        grid.setDefaultItem("1401");
        QSignalSpy pressed(&grid, &FormatItemWidget::emitItemPress);
        QSignalSpy free(&grid, &FormatItemWidget::emitClickFormatWgt);
        ft::press(grid.items().at(6));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).toString(), QString("General Video"));
        QCOMPARE(pressed.at(0).at(1).toString(), QString("1407"));
        QCOMPARE(grid.selectedItem(), grid.items().at(6));
        for (int i = 0; i < 12; ++i)
            QCOMPARE(grid.items().at(i)->getItemState(), i == 6 ? QFormatItemState_Selected : QFormatItemState_Normal);
        // The press stayed with the tile; the selected tile pressed again: nothing.
        QCOMPARE(free.count(), 0);
        ft::press(grid.items().at(6));
        QCOMPARE(pressed.count(), 1);
    }

    void freeSpacePresses()
    {
        FormatItemWidget grid;
        // Twelve tiles fill three rows, 3 x 76 + 2 x 8 = 244 pixels, so a height of 400 leaves
        // free space under them.
        grid.resize(556, 400);
        grid.RefreshItem("General Video", shipped(), false);
        grid.show();
        QCoreApplication::processEvents();
        QSignalSpy free(&grid, &FormatItemWidget::emitClickFormatWgt);
        QSignalSpy pressed(&grid, &FormatItemWidget::emitItemPress);
        // Below the last row, on the content widget.
        const QPoint below(300, grid.m_scrollAreaWidget->height() - 5);
        // The right button goes first, while the count is still zero, so the single signal counted
        // later can be put down to the left press.
        ft::press(grid.m_scrollAreaWidget, Qt::RightButton, below);
        QCOMPARE(free.count(), 0);
        ft::press(grid.m_scrollAreaWidget, Qt::LeftButton, below);
        QCOMPARE(free.count(), 1);
        QCOMPARE(pressed.count(), 0);
    }

    void relayedSignals()
    {
        FormatItemWidget grid;
        grid.RefreshItem("General Video", shipped(), false);
        QSignalSpy pressed(&grid, &FormatItemWidget::emitItemPress);
        QSignalSpy doubled(&grid, &FormatItemWidget::emitDoubleClick);
        QSignalSpy set(&grid, &FormatItemWidget::emitClickBtnSet);
        // A double click: its first press selects, then the double click.
        FormatItem* tile = grid.items().at(3);
        ft::press(tile);
        ft::doubleClick(tile);
        // The second press of a double click arrives as a double-click event, so the pair yields
        // one press signal and one double-click signal, not two presses.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(doubled.count(), 1);
        tile->m_btnSet->click();
        QCOMPARE(set.count(), 1);
        // The grid passes on the id of the tile whose button was clicked: index 3 is 1404.
        QCOMPARE(set.at(0).at(0).toString(), QString("1404"));
    }

    void hideSetGrid()
    {
        FormatItemWidget grid;
        grid.RefreshItem("General Video",
                         QPlistRead::getPlistLosslessRead(
                             (QIAnyUtil::getResourcePath() + "/profile/profiles_mac_Lossless.plist").toStdString()),
                         true);
        QCOMPARE(grid.items().size(), 6);
        // One tile is selected by id and another by a press, so both paths are shown to respect
        // the hide flag passed to RefreshItem.
        grid.setDefaultItem("3000");
        ft::press(grid.items().at(2));
        for (FormatItem* item : grid.items())
            QVERIFY(item->m_btnSet->isHidden());
    }

    // "Nowhere" is missing from the catalogue, while "Empty" is listed with an empty array; both
    // must give an empty grid. "Twins" shows that a repeated id still gets its own tile.
    void oddCategories_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("tiles");
        QTest::newRow("empty name") << "" << 0;
        QTest::newRow("not listed") << "Nowhere" << 0;
        QTest::newRow("no profiles") << "Empty" << 0;
        QTest::newRow("twins") << "Twins" << 3;
    }

    void oddCategories()
    {
        QFETCH(QString, category);
        QFETCH(int, tiles);
        FormatItemWidget grid;
        // The grid starts out filled and with a selection, so tiles or a selected pointer left
        // over from the earlier category would show after the second refresh.
        grid.RefreshItem("General Video", shipped(), false);
        grid.setDefaultItem("1401");
        grid.RefreshItem(category, m_test, false);
        QCOMPARE(grid.items().size(), tiles);
        QVERIFY(!grid.selectedItem());
        QCOMPARE(grid.getSelItemIcon(), QString());
    }

    void duplicateIdsAllSelected()
    {
        FormatItemWidget grid;
        grid.RefreshItem("Twins", m_test, false);
        // Selecting by id marks every tile that carries it. The single selectedItem() then names
        // the last match, index 2, not the first.
        grid.setDefaultItem("7");
        QCOMPARE(grid.items().at(0)->getItemState(), QFormatItemState_Selected);
        QCOMPARE(grid.items().at(1)->getItemState(), QFormatItemState_Normal);
        QCOMPARE(grid.items().at(2)->getItemState(), QFormatItemState_Selected);
        QCOMPARE(grid.selectedItem(), grid.items().at(2));
        // A missing icon file leaves the tile drawable.
        QVERIFY(grid.items().at(0)->iconPixmap()->isNull());
        grid.items().at(0)->grab();
    }

    void categoryRowTouching()
    {
        QWidget host;
        CategoriesBtnWgt row(&host);
        row.setGeometry(40, 118, 556, 25);
        // The row must have installed its layout on itself, otherwise added buttons would not be
        // placed.
        QVERIFY(row.layout() == row.m_Layout);
        const char* names[] = {"Devices", "HD Video", "Web Video"};
        for (const char* name : names) {
            auto* btn = new QTextImageButton(&host);
            btn->setBtnImageAndText(QIAnyUtil::getResourcePath() + "/image/Format_Dlg/tab_btn_bg_image.png", name, 12);
            // The button takes 90 x 25, half of a 180 x 50 frame of the tab strip.
            btn->setImgBtnRect(QRect(0, 0, 90, 25));
            row.AddBtnItem(btn);
            // The buttons are created under the host, so this shows that AddBtnItem moves them,
            // and with them their ownership, to the row.
            QCOMPARE(btn->parentWidget(), &row);
        }
        host.resize(700, 300);
        host.show();
        QCoreApplication::processEvents();
        const QList<QTextImageButton*> buttons = row.findChildren<QTextImageButton*>();
        QCOMPARE(buttons.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(buttons[i]->getBtnText(), QString(names[i]));
            // The buttons touch, without margin or gap: their left edges are at 0, 90 and 180.
            QCOMPARE(buttons[i]->geometry(), QRect(i * 90, 0, 90, 25));
        }
    }

    void emptyRowShowsNothing()
    {
        CategoriesBtnWgt row;
        row.resize(200, 25);
        QImage shot(row.size(), QImage::Format_ARGB32);
        // A new QImage has undefined content, so it is cleared first; otherwise leftover bytes
        // could look like painting.
        shot.fill(Qt::transparent);
        // DrawChildren without the window-background flag keeps Qt from filling in the background,
        // so a visible pixel would come from the row or its children.
        row.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                QCOMPARE(qAlpha(shot.pixel(x, y)), 0);
    }
};

QTEST_MAIN(TestFormatItemWidget)
#include "test_FormatItemWidget.moc"
