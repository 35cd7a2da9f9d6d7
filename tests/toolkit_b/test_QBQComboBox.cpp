/*
 * Exercises QBQComboBox, its row widgets QBQComboBoxItem, and QCheckboxCombobox, which adds a
 * check box to the rows. Setting a background picture switches a box from the platform's model to
 * its own list of row widgets; that list can be made at once or wait, with the entries kept in the
 * box's model until it is wanted. Style rules are gathered in a similar way and may be applied at
 * once, at the end of a StyleBatch, or at the first opening. The tests therefore set the waiting
 * modes before the skin and the entries, then compare texts, ticks, sizes, signals and pixels.
 */
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBox.h"
#include "toolkit_b/controls/QBQComboBoxItem.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"
#include "toolkit_b/controls/QComboBoxItemAttribute.h"
#include "toolkit_b/controls/QComboboxCheckbox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

// The skinned combo box, its popup rows and the check-box combo box.
class TestQBQComboBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString picture(const QString& name, QSize size, QColor colour = Qt::darkGray)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

    // Passing this picture to setBackgroundImage is what turns on the box's own list and rows; the
    // tests of row behaviour start with it.
    QString skin() { return picture(QStringLiteral("bg.png"), QSize(72, 48)); }

    static QImage render(QWidget& w)
    {
        // Rendering into an image of the widget's own size keeps one pixel per widget coordinate
        // on every screen. Leaving the window background out keeps whatever the widget does not
        // paint transparent.
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // The same cases with the popup list made at once, and made only when
    // first wanted (the entries waiting in the box's own model meanwhile).
    static void listModes()
    {
        QTest::addColumn<bool>("waits");
        QTest::newRow("list at once") << false;
        QTest::newRow("list on first open") << true;
    }

private slots:
    void withoutSkinPlatformModel()
    {
        QBQComboBox box;
        box.addItems({QStringLiteral("a"), QStringLiteral("b")});
        box.addItem(QStringLiteral("c"), 3);
        // With no skin there is no list of row widgets, so the row calls answer false or null,
        // while count, text and data still work through the ordinary combo box.
        QVERIFY(!box.popupList());
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemData(2).toInt(), 3);
        QVERIFY(!box.IsValid(0));
        QCOMPARE(box.getItemWidgt(0), nullptr);
        box.removeItem(0);
        QCOMPARE(box.itemText(0), QStringLiteral("b"));
    }

    void skinnedRowsAndShownText_data() { listModes(); }
    void skinnedRowsAndShownText()
    {
        QFETCH(bool, waits);
        QBQComboBox box;
        // The mode is chosen before the skin is set, so in the waiting case the three entries
        // below go into the box's model and not into a list.
        box.setListOnFirstOpen(waits);
        box.resize(120, 24);
        QVERIFY(box.setBackgroundImage(skin()));
        box.addItems({QStringLiteral("MP4"), QStringLiteral("MKV")});
        // Inserting at 1 gives MP4, MOV, MKV, and the value 7 must travel with MOV.
        box.insertItem(1, QStringLiteral("MOV"), 7);
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemText(1), QStringLiteral("MOV"));
        QCOMPARE(box.itemData(1).toInt(), 7);
        // Nobody has chosen an entry here: the first one added to an empty combo box becomes
        // current by itself.
        QCOMPARE(box.drawText(), QStringLiteral("MP4"));
        QVERIFY(box.IsValid(2));
        // Asking for the list is enough to have it made, without opening the popup. The shown text
        // is compared again below because turning waiting entries into rows must not change it.
        QVERIFY(box.popupList());
        QVERIFY(box.itemRow(1));
        QCOMPARE(box.itemRow(1)->index(), 1);
        QCOMPARE(box.drawText(), QStringLiteral("MP4"));
        QCOMPARE(box.toolTip(), QStringLiteral("MP4"));
        box.setCurrentIndex(2);
        QCOMPARE(box.drawText(), QStringLiteral("MKV"));
        // Renaming the current entry has to refresh both the drawn text and the tool tip, which
        // are compared separately.
        box.setItemText(2, QStringLiteral("Matroska"));
        QCOMPARE(box.drawText(), QStringLiteral("Matroska"));
        QCOMPARE(box.toolTip(), QStringLiteral("Matroska"));
        // Removing entry 0 moves the others down by one, so MOV is now at 0.
        box.removeItem(0);
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(0), QStringLiteral("MOV"));
        // Indexes outside the list change nothing.
        box.removeItem(9);
        box.setItemSeparator(9, true);
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.getItemWidgt(-1), nullptr);
    }

    void styleRulesReplaced()
    {
        QBQComboBox box;
        box.setItemBgColor(QColor(1, 2, 3));
        // Setting a colour again must replace its rule and not append a second one, hence the
        // count of 1 below. The colour 73, 72, 87 is 49, 48, 57 in hexadecimal, which gives
        // #494857.
        box.setItemBgColor(QColor(73, 72, 87));
        const QString sheet = box.styleSheetRules();
        QCOMPARE(sheet.count(QStringLiteral("QListView::item {background: ")), 1);
        QVERIFY(sheet.contains(QStringLiteral("QListView::item {background: #494857;}")));
        // The border is replaced in the same way, width and colour together: 36, 35, 44 becomes
        // #24232c, and only the 2-pixel rule remains.
        box.setItemBorder(1, QColor(36, 35, 44));
        box.setItemBorder(2, QColor(36, 35, 44));
        QCOMPARE(box.styleSheetRules().count(QStringLiteral("border: ")), 1);
        QVERIFY(box.styleSheetRules().contains(QStringLiteral("border: 2px solid #24232c}")));
        QCOMPARE(box.styleSheet(), box.styleSheetRules());
    }

    // Asked to, the combo takes its sheet at the first opening and its
    // hidden edit none; the rules gathered meanwhile all arrive then.
    void styleSheetWaitsForTheFirstOpening()
    {
        QBQComboBox box;
        box.setStyleOnFirstOpen(true);
        {
            // The batch ends with this block, but in the waiting mode its end must not set the
            // sheet either; the checks after show() confirm that.
            const QBQComboBox::StyleBatch batch(&box);
            QVERIFY(box.setBackgroundImage(skin()));
            box.setTextColor(QColor(4, 5, 6), Qt::red, Qt::red, Qt::gray);
        }
        box.setItemBgColor(QColor(73, 72, 87));
        box.addItems({QStringLiteral("English"), QStringLiteral("French")});
        box.resize(120, 24);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Being shown does not count as being opened: the box is on screen and both sheets are
        // still empty, although the rules can already be read from styleSheetRules().
        QCOMPARE(box.styleSheet(), QString());
        QCOMPARE(box.lineEdit()->styleSheet(), QString());
        QVERIFY(box.styleSheetRules().contains(QStringLiteral("QListView::item {background: #494857;}")));

        box.showPopup();
        QTRY_VERIFY(box.popupList()->isVisible());
        // Opening sets everything gathered so far, including the item colour that was given after
        // the batch had ended.
        QCOMPARE(box.styleSheet(), box.styleSheetRules());
        box.hidePopup();
        // Opened once, later rules apply at once.
        box.setItemBgColor(QColor(1, 2, 3));
        QCOMPARE(box.styleSheet(), box.styleSheetRules());
        QVERIFY(box.styleSheet().contains(QStringLiteral("#010203")));

        // Turned off, the waiting sheet is set there and then; an edit
        // shown gets its own.
        QBQComboBox other;
        other.setStyleOnFirstOpen(true);
        QVERIFY(other.setBackgroundImage(skin()));
        QCOMPARE(other.styleSheet(), QString());
        other.setStyleOnFirstOpen(false);
        QCOMPARE(other.styleSheet(), other.styleSheetRules());
        QBQComboBox editable;
        editable.setStyleOnFirstOpen(true);
        editable.setTextColor(QColor(4, 5, 6), Qt::red, Qt::red, Qt::gray);
        // A combo box that is not editable keeps its edit hidden, so the text colour needs no
        // sheet there yet. setEditable(true) shows the edit and must hand it the colour kept so
        // far: 4, 5, 6 is #040506.
        QCOMPARE(editable.lineEdit()->styleSheet(), QString());
        editable.setEditable(true);
        QVERIFY(editable.lineEdit()->styleSheet().contains(QStringLiteral("color:#040506")));
    }

    // Every sheet set repolishes the widget and its children, the same text
    // as well: a row's two combos paid for many of them each.
    void styleSheetsSetOnce()
    {
        // Counts the StyleChange events that setting a sheet causes. The filter returns false so
        // that the widget still handles each event. Both counters are declared before the box and
        // so outlive it.
        struct Counter : QObject
        {
            int changes = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::StyleChange)
                    ++changes;
                return false;
            }
        } edit, combo;
        QBQComboBox box;
        // A plain QComboBox has no line edit until it is made editable; this box has one from the
        // start, and its sheet carries the text colour.
        QLineEdit* line = box.lineEdit();
        QVERIFY(line);
        line->installEventFilter(&edit);
        box.installEventFilter(&combo);
        {
            // While the batch lives, four calls, one of them a colour that is replaced at once,
            // must cause no style change at all. Its destructor at the end of the block applies
            // the result.
            const QBQComboBox::StyleBatch batch(&box);
            box.setTextColor(QColor(1, 2, 3));
            box.setTextColor(QColor(4, 5, 6), Qt::red, Qt::red, Qt::gray);
            QVERIFY(box.setBackgroundImage(skin()));
            box.setItemBgColor(QColor(73, 72, 87));
            QCOMPARE(edit.changes, 0);
            QCOMPARE(combo.changes, 0);
        }
        QVERIFY(line->styleSheet().contains(QStringLiteral("color:#040506")));
        QCOMPARE(box.styleSheet(), box.styleSheetRules());
        const int editAfterBatch = edit.changes, comboAfterBatch = combo.changes;
        // At least one, and not exactly one, because setting a sheet on the combo box also
        // restyles its children. The counts taken here are the baseline that must not move
        // afterwards.
        QVERIFY(editAfterBatch >= 1);
        QVERIFY(comboAfterBatch >= 1);
        // The same colour and rules again, and paints: nothing repolished.
        box.setTextColor(QColor(4, 5, 6), Qt::red, Qt::red, Qt::gray);
        box.setItemBgColor(QColor(73, 72, 87));
        box.resize(120, 24);
        render(box);
        QCOMPARE(edit.changes, editAfterBatch);
        QCOMPARE(combo.changes, comboAfterBatch);
        // A colour that really differs must still get through, so the check for equal sheets
        // cannot simply block later calls. 7, 8, 9 is #070809.
        box.setTextColor(QColor(7, 8, 9), Qt::red, Qt::red, Qt::gray);
        QVERIFY(line->styleSheet().contains(QStringLiteral("color:#070809")));
    }

    void hoverColourMark()
    {
        QBQComboBox box;
        // This particular colour writes its hover rule but leaves hoverColorSet false; the
        // different colour below sets the mark. Code that reads the mark therefore sees this value
        // as if no hover colour had been chosen.
        box.setItemHoverColor(QColor(0xE5, 0xF3, 0xFF));
        QVERIFY(!box.itemAttribute().hoverColorSet);
        QVERIFY(box.styleSheetRules().contains(QStringLiteral("QListView::item:hover {background: #e5f3ff;}")));
        box.setItemHoverColor(QColor(86, 85, 115));
        QVERIFY(box.itemAttribute().hoverColorSet);
    }

    void popupWidth_data()
    {
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("longText");
        QTest::newRow("widest text") << 120 << 0 << true;
        // The box is wider than its texts here, so the row takes the box width less the border on
        // both sides: 300 - 2 * 2 = 296.
        QTest::newRow("box wider than texts") << 300 << 2 << false;
    }
    void popupWidth()
    {
        QFETCH(int, boxWidth);
        QFETCH(int, border);
        QFETCH(bool, longText);
        QBQComboBox box;
        box.resize(boxWidth, 24);
        box.setBackgroundImage(skin());
        box.setItemBorder(border, Qt::black);
        QFont font;
        font.setPixelSize(12);
        box.setItemFont(font);
        const QString text = longText ? QStringLiteral("A rather long output format name") : QStringLiteral("MP4");
        box.addItems({QStringLiteral("x"), text});
        // Row sizes are worked out in this call from the box width, border, font and texts, so it
        // has to come after all of them are set.
        box.resetItemSize();
        const int textWidth = QFontMetrics(font).horizontalAdvance(text) + 3;
        // For the long text the row is as wide as the text plus 3 pixels, but not narrower than
        // the box: a text of 190 gives 193, one of 100 would give 120.
        const int expected = longText ? qMax(textWidth, boxWidth) : boxWidth - 2 * border;
        QCOMPARE(box.itemWidth(), expected);
        QCOMPARE(box.popupList()->item(1)->sizeHint().width(), expected);
    }

    void rowHeightsWithSpacing_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QList<int>>("heights");
        // The spacing is divided between neighbouring rows of height 19: the smaller half goes
        // above a row and the larger below. For 5 that is 2 and 3, so the first row is 19 + 3 =
        // 22, the middle 19 + 2 + 3 = 24 and the last 19 + 2 = 21.
        QTest::newRow("spacing 5") << 5 << QList<int>{22, 24, 21};
        // A spacing of 1 divides into 0 above and 1 below, so only the last row, which has nothing
        // below it, stays at 19.
        QTest::newRow("spacing 1") << 1 << QList<int>{20, 20, 19};
        QTest::newRow("no spacing") << 0 << QList<int>{19, 19, 19};
    }
    void rowHeightsWithSpacing()
    {
        QFETCH(int, spacing);
        QFETCH(QList<int>, heights);
        QBQComboBox box;
        box.setBackgroundImage(skin());
        box.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        box.setItemSpacing(spacing, Qt::black);
        // A list made at its first opening: separators set while the entries
        // waited arrive with them.
        QBQComboBox waiting;
        waiting.setListOnFirstOpen(true);
        waiting.setBackgroundImage(skin());
        waiting.addItems({QStringLiteral("a"), QStringLiteral("b")});
        // The separator belongs to the last entry at the time of the call, here b at index 1, and
        // adds no entry of its own. The call for index 1 below takes it away again.
        waiting.addSeparator();
        waiting.addItem(QStringLiteral("c"));
        waiting.setItemSeparator(2, true);
        waiting.setItemSeparator(1, false);
        waiting.setItemSeparator(0, true);
        waiting.setItemSpacing(spacing, Qt::black);
        waiting.resetItemSize();
        // Separators now stand at rows 0 and 2, each adding one pixel: spacing 5 gives 23, 24 and
        // 22.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(waiting.popupList()->item(i)->sizeHint().height(), heights.at(i) + (i == 1 ? 0 : 1));
        box.resetItemSize();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(box.popupList()->item(i)->sizeHint().height(), heights.at(i));
        // Heights and separators follow at the next opening only.
        box.setItemHeight(30);
        box.addSeparator();
        QCOMPARE(box.popupList()->item(0)->sizeHint().height(), heights.at(0));
        box.resetItemSize();
        // The last row had 21 for spacing 5. Replacing its base height of 19 by 30 and adding the
        // separator pixel gives 33.
        QCOMPARE(box.popupList()->item(2)->sizeHint().height(), heights.at(2) - 19 + 30 + 1);
    }

    // A click on the box opens the popup at the release; choosing a row
    // there makes it current and shows its text.
    void clickOpensPopup()
    {
        QBQComboBox box;
        box.resize(120, 24);
        box.setBackgroundImage(skin());
        box.addItems({QStringLiteral("MP4"), QStringLiteral("MKV")});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy clicked(&box, &QBQComboBox::emitClicked);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 12));
        QCOMPARE(clicked.count(), 1);
        // The popup may appear only after events have been processed, so the visibility is polled
        // and not read once. The same holds for its closing below.
        QTRY_VERIFY(box.view()->isVisible());
        QVERIFY(box.itemRow(1)->isVisible());
        // This only moves the highlight in the list. The combo box takes the row as its current
        // entry when Return is pressed, which also closes the popup.
        box.view()->setCurrentIndex(box.model()->index(1, 0));
        QTest::keyClick(box.view(), Qt::Key_Return);
        QTRY_VERIFY(!box.view()->isVisible());
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(box.drawText(), QStringLiteral("MKV"));
    }

    void separatorOnEmptyBox()
    {
        QBQComboBox box;
        box.setBackgroundImage(skin());
        // There is no last entry to carry the separator, so the call changes nothing. The count
        // stays 0 because a separator is a property of an entry here, unlike the extra row that
        // QComboBox::insertSeparator makes.
        box.addSeparator();
        QCOMPARE(box.count(), 0);
    }

    void dropDownButtonPlacedOnce()
    {
        QBQComboBox box;
        box.setBackgroundImage(skin());
        // The 128 by 32 strip holds four frames of 32 by 32, shown at half size, which makes the
        // button 16 by 16.
        box.setButtonImage(picture(QStringLiteral("arrow.png"), QSize(128, 32)), true);
        QVERIFY(box.dropDownButton());
        QCOMPARE(box.dropDownButton()->size(), QSize(16, 16));
        // With -1 for left and top, the button is placed from the right margin and centred in
        // height: x is 100 - 16 - 4 = 80 and y is (24 - 16) / 2 = 4.
        box.setBtnMargins(-1, -1, 4, 0);
        box.resize(100, 24);
        box.show();
        QCOMPARE(box.dropDownButton()->x(), 80);
        QCOMPARE(box.dropDownButton()->y(), 4);
        // The place is worked out once. After widening the box to 200 the button stays at 80,
        // where a new calculation would give 180.
        box.resize(200, 24);
        QCOMPARE(box.dropDownButton()->x(), 80);
        QSignalSpy clicked(&box, &QBQComboBox::emitClicked);
        // Clicking the arrow reports the same emitClicked as clicking the box itself.
        box.dropDownButton()->click();
        QCOMPARE(clicked.count(), 1);
        box.hidePopup();
        // A picture that cannot be loaded takes the existing button away, so callers must not keep
        // the pointer from dropDownButton() across this call.
        box.setButtonImage(m_dir.filePath(QStringLiteral("none.png")), true);
        QCOMPARE(box.dropDownButton(), nullptr);
    }

    // Row backgrounds by state, before and after a hover colour is set.
    void rowColours()
    {
        QBQComboBox box;
        box.setBackgroundImage(skin());
        box.addItems({QStringLiteral("a"), QStringLiteral("b")});
        box.setItemTextColor(Qt::white, Qt::white, Qt::black, Qt::gray);
        box.popupList()->setCurrentRow(0);
        QBQComboBoxItem* current = box.itemRow(0);
        QBQComboBoxItem* other = box.itemRow(1);
        // The popup is not open, so the rows are given a size by hand that contains the sampled
        // points.
        current->resize(100, 20);
        other->resize(100, 20);
        QCOMPARE(render(*current).pixelColor(50, 10), QColor(0xFF, 0xFF, 0xFF));
        QEvent enter(QEvent::Enter);
        // The event is sent straight to the row, so the hover state does not depend on where the
        // real mouse pointer is.
        QApplication::sendEvent(other, &enter);
        QVERIFY(other->isHovered());
        // Until a hover colour is set, a hovered row paints this built-in light blue; afterwards
        // the colour that was set replaces it, as the next samples show.
        QCOMPARE(render(*other).pixelColor(50, 2), QColor(0xCD, 0xE8, 0xFF));
        box.setItemHoverColor(QColor(10, 20, 30));
        box.setItemSelectedColor(QColor(40, 50, 60));
        QCOMPARE(render(*other).pixelColor(50, 2), QColor(10, 20, 30));
        QCOMPARE(render(*current).pixelColor(50, 2), QColor(40, 50, 60));
        QVERIFY(current->checkState());
        // The third of the four text colours is the one for the selected row, so it is black and
        // not the white of the first two.
        QCOMPARE(current->drawTextColor(), QColor(Qt::black));
    }

    void rowBandsAndSeparator()
    {
        QBQComboBox box;
        box.setBackgroundImage(skin());
        box.addItems({QStringLiteral(""), QStringLiteral(""), QStringLiteral("")});
        box.setItemBgColor(Qt::white);
        box.setItemSpacing(5, Qt::red);
        box.setSeparatorColor(Qt::blue);
        box.setItemSeparator(1, true);
        // The list lays its row widgets out at the rows' height.
        QBQComboBoxItem* middle = box.itemRow(1);
        render(*middle);
        const int W = middle->width(), H = middle->height();
        // No resetItemSize has run, so the row keeps 19 pixels and spacing and separator are
        // painted inside them: the top band covers y 0 and 1, the bottom band 15 to 17 and the
        // separator 18.
        QCOMPARE(H, 19);
        const QImage image = render(*middle);
        QCOMPARE(image.pixelColor(50, 1), QColor(Qt::red)); // 2-pixel top band
        QCOMPARE(image.pixelColor(50, 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, H - 4), QColor(Qt::red)); // 3-pixel band above the separator
        QCOMPARE(image.pixelColor(50, H - 5), QColor(Qt::white));
        QCOMPARE(image.pixelColor(1, H - 1), QColor(Qt::blue)); // separator from x 1 to W - 2
        QCOMPARE(image.pixelColor(W - 2, H - 1), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(0, H - 1), QColor(Qt::white));
        QCOMPARE(image.pixelColor(W - 1, H - 1), QColor(Qt::white));
    }

    void rowIndexWithoutList()
    {
        QListWidgetItem loose(QStringLiteral("x"));
        // An item that is in no list has no row number, and neither has a row widget without an
        // item; both answer -1. The grab at the end makes the row without an item go through a
        // paint.
        QBQComboBoxItem row(nullptr, &loose);
        QCOMPARE(row.index(), -1);
        QBQComboBoxItem none(nullptr, nullptr);
        QCOMPARE(none.index(), -1);
        none.grab();
    }

    // Waiting entries become rows at the first opening as they stood: text,
    // value, icon, tick, current entry and shown text, and nobody is told of
    // a change. Until then the box has no list and no rows.
    void waitingEntriesBecomeRows()
    {
        QCheckboxCombobox box;
        box.setListOnFirstOpen(true);
        // As for a list row's boxes: a sheet set makes Qt make the popup.
        box.setStyleOnFirstOpen(true);
        box.resize(150, 24);
        QVERIFY(box.setBackgroundImage(skin()));
        box.setItemBorder(1, Qt::black);
        box.setItemIconRect(QRect(100, 4, 8, 8));
        QFont font = box.font();
        font.setPixelSize(17);
        box.setFont(font);
        // The entry with this text stands for the group: it can be ticked, but its text is left
        // out of the shown text, which below reads English;French although All is ticked too.
        box.setGroupItemText(QStringLiteral("All"));
        box.addItem(QStringLiteral("None"));
        box.addItem(QStringLiteral("All"));
        box.addSeparator();
        QImage flag(8, 8, QImage::Format_ARGB32);
        flag.fill(Qt::blue);
        // The icon belongs to this entry alone. The separator added just before went to All at
        // index 1, so English is entry 2 and French entry 3.
        box.addItem(&flag, QStringLiteral("English"), 10);
        box.addItem(QStringLiteral("French"), 11);
        box.setCheckState(2, true);
        box.setCheckState(3, true);
        box.setCheckState(1, true);
        box.setCurrentIndex(2);
        QCOMPARE(box.drawText(), QStringLiteral("English;French"));
        // The children are searched directly because popupList() or itemRow() would have the list
        // made, and the check would then defeat itself.
        QVERIFY(box.findChildren<QListWidget*>().isEmpty());
        QVERIFY(box.findChildren<QBQComboBoxItem*>().isEmpty());
        // Not even the popup's frame, which a new font used to make.
        for (QWidget* child : box.findChildren<QWidget*>())
            QVERIFY2(!child->isWindow(), child->metaObject()->className());

        // The spies start after the ticks and the current entry were set, so a signal counted up
        // to the opening could only come from turning the entries into rows.
        QSignalSpy states(&box, &QCheckboxCombobox::emitStateChange);
        QSignalSpy current(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.showPopup();
        QTRY_VERIFY(box.popupList()->isVisible());
        QCOMPARE(states.count(), 0);
        QCOMPARE(current.count(), 0);
        // There are four entries: None, All, English and French. The separator is not one of them.
        QCOMPARE(box.popupList()->count(), 4);
        // The popup has the font the box was given meanwhile.
        QCOMPARE(box.popupList()->window()->font().pixelSize(), 17);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.itemData(2).toInt(), 10);
        QCOMPARE(box.itemText(3), QStringLiteral("French"));
        QCOMPARE(box.drawText(), QStringLiteral("English;French"));
        QCOMPARE(box.itemRow(1)->separatorHeight(), 1);
        QCOMPARE(box.itemRow(2)->separatorHeight(), 0);
        // The icon rectangle starts at 100, 4 and is 8 by 8, so this point is its centre. The
        // French row has no icon and must not be blue there.
        QCOMPARE(render(*box.itemRow(2)).pixelColor(104, 8), QColor(Qt::blue));
        QVERIFY(render(*box.itemRow(3)).pixelColor(104, 8) != QColor(Qt::blue));
        QVERIFY(!box.popupList()->testAttribute(Qt::WA_MouseTracking));
        const QList<bool> ticks{false, true, true, true};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(box.checkbox(i));
            QCOMPARE(box.checkbox(i)->isChecked(), ticks.at(i));
        }
        // The made rows report their ticks as ever.
        box.checkbox(3)->click();
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).toInt(), 3);
        QCOMPARE(box.drawText(), QStringLiteral("English"));
        box.hidePopup();

        // Turned off, a waiting list is made there and then.
        QCheckboxCombobox other;
        other.setListOnFirstOpen(true);
        QVERIFY(other.setBackgroundImage(skin()));
        other.addItems({QStringLiteral("a"), QStringLiteral("b")});
        other.setCheckState(1, true);
        QVERIFY(other.findChildren<QListWidget*>().isEmpty());
        other.setListOnFirstOpen(false);
        // The list exists without any opening, and there is exactly one. The tick set while the
        // entries waited must have come along with it.
        QCOMPARE(other.findChildren<QListWidget*>().size(), 1);
        QVERIFY(other.itemCheckState(1));
        QVERIFY(other.findChild<QComboboxCheckbox*>());
    }

    void checkModeShowsTickedTexts_data() { listModes(); }
    void checkModeShowsTickedTexts()
    {
        QFETCH(bool, waits);
        QCheckboxCombobox box;
        box.setListOnFirstOpen(waits);
        box.resize(150, 24);
        box.setBackgroundImage(skin());
        box.setCheckImage(picture(QStringLiteral("on.png"), QSize(28, 28), Qt::green),
                          picture(QStringLiteral("off.png"), QSize(28, 28), Qt::red));
        box.addItems({QStringLiteral("English"), QStringLiteral("French"), QStringLiteral("German")});
        // The first entry is already current, but in check mode the shown text comes from the
        // ticks alone, and there are none yet.
        QCOMPARE(box.drawText(), QString());
        QSignalSpy states(&box, &QCheckboxCombobox::emitStateChange);
        box.setCheckState(0, true);
        box.setCheckState(2, true);
        QCOMPARE(box.drawText(), QStringLiteral("English;German"));
        QCOMPARE(box.toolTip(), QStringLiteral("English;German"));
        QCOMPARE(states.count(), 2);
        // The signal carries the entry's index and its new check state. For the second tick that
        // is index 2 and state 2, which is Qt::Checked; the untick further down reports state 0,
        // Qt::Unchecked.
        QCOMPARE(states.at(1).at(0).toInt(), 2);
        QCOMPARE(states.at(1).at(1).toInt(), 2);
        box.setCheckState(0, false);
        QCOMPARE(states.last().at(0).toInt(), 0);
        QCOMPARE(states.last().at(1).toInt(), 0);
        QCOMPARE(box.drawText(), QStringLiteral("German"));
        // A click on a row's check box ticks it and names its row.
        QSignalSpy clicks(&box, &QCheckboxCombobox::emitClickCheckbox);
        QComboboxCheckbox* french = box.checkbox(1);
        QVERIFY(french);
        french->click();
        QVERIFY(box.itemCheckState(1));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        // The texts are joined in the order of the entries, not of ticking: German was ticked
        // before French and still comes last.
        QCOMPARE(box.getSelectItemText(), QStringLiteral("French;German"));
        // An index past the end reads as not ticked, and setting it is ignored.
        QVERIFY(!box.itemCheckState(7));
        box.setCheckState(7, true);
        // Removing a ticked entry must also take its text out of the shown text.
        box.removeItem(2);
        QCOMPARE(box.drawText(), QStringLiteral("French"));
    }

    void singleSelectMode_data() { listModes(); }
    void singleSelectMode()
    {
        QFETCH(bool, waits);
        QCheckboxCombobox box;
        box.setListOnFirstOpen(waits);
        box.resize(150, 24);
        box.setBackgroundImage(skin());
        box.addItems({QStringLiteral("English"), QStringLiteral("French"), QStringLiteral("German")});
        box.setCheckAll(true);
        box.setCurrentIndex(1);
        // Leaving check mode reduces the ticks to the current entry: all three were ticked, and
        // only French at index 1 keeps its tick.
        box.setCheckMode(false);
        QVERIFY(!box.itemCheckState(0));
        QVERIFY(box.itemCheckState(1));
        QVERIFY(!box.itemCheckState(2));
        QCOMPARE(box.drawText(), QStringLiteral("French"));
        // The current entry's tick follows the current entry.
        box.setCurrentIndex(0);
        QVERIFY(box.itemCheckState(0));
        QVERIFY(!box.itemCheckState(1));
        box.setCurrentIndex(1);
        // A press on another row's box makes it current without toggling by itself.
        QComboboxCheckbox* german = box.checkbox(2);
        QTest::mousePress(german, Qt::LeftButton);
        QCOMPARE(box.currentIndex(), 2);
        QVERIFY(box.itemCheckState(2));
        QVERIFY(!box.itemCheckState(1));
        // The press has already moved both the current entry and the tick to German. The release
        // would normally toggle a check box, so this confirms that it does not take the tick off
        // again.
        QTest::mouseRelease(german, Qt::LeftButton);
        QVERIFY(box.itemCheckState(2));
        QCOMPARE(box.drawText(), QStringLiteral("German"));
    }

    void checkBoxesCleared_data() { listModes(); }
    void checkBoxesCleared()
    {
        QFETCH(bool, waits);
        QCheckboxCombobox box;
        box.setListOnFirstOpen(waits);
        box.setBackgroundImage(skin());
        box.addItems({QStringLiteral("a"), QStringLiteral("b")});
        // This removes the check boxes but keeps the entries. A tick set afterwards on such an
        // entry has no box to go to, so it is not kept and still reads as false after the row's
        // widget has been asked for.
        box.clearItemWidgt();
        QCOMPARE(box.count(), 2);
        box.setCheckState(0, true);
        QVERIFY(!box.itemCheckState(0));
        QCOMPARE(box.getItemWidgt(0), nullptr);
        QVERIFY(!box.itemCheckState(0));
        // An entry added after still gets its box.
        box.addItem(QStringLiteral("c"));
        QVERIFY(box.getItemWidgt(2));
        // Unlike clearItemWidgt above, this removes the entries themselves.
        box.deleteAllItem();
        QCOMPARE(box.count(), 0);
    }
};

QTEST_MAIN(TestQBQComboBox)
#include "test_QBQComboBox.moc"
