/*
 * Checks the menu style, the menu and the scroll bar by drawing into off-screen images and
 * comparing single pixels or computed rectangles with fixed numbers. Slots whose names end in
 * _data supply table rows, and QtTest runs the slot of the same name once for each row. Menu item
 * tests build a style option, change the few fields that matter and paint it through the style
 * alone, with no widget involved. Scroll bar tests do the same, except where a real bar is
 * rendered. Expected positions depend on the 200 by 24 item size shared by both helpers, so
 * changing that size means recalculating the sampled points.
 */
#include "toolkit_b/controls/QBQMenu.h"
#include "toolkit_b/controls/QBQMenuStyle.h"
#include "toolkit_b/controls/QBQMenuStyleAttribute.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/QBQScrollBarStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSlider>
#include <QtTest>

// The menu style's sizes and drawing, and the scroll-bar style.
class TestQBQMenu : public QObject
{
    Q_OBJECT

    // One menu item drawn by the style onto a 200 by 24 image.
    static QImage drawItem(QBQMenuStyle& style, const QStyleOptionMenuItem& option)
    {
        QImage image(200, 24, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents. Clearing it first means that a pixel the style
        // never touches reads as transparent instead of as a random colour.
        image.fill(Qt::transparent);
        // The painter is declared after the image, so it is destroyed first and never outlives the
        // device it paints on.
        QPainter painter(&image);
        style.drawControl(QStyle::CE_MenuItem, &option, &painter, nullptr);
        return image;
    }

    static QStyleOptionMenuItem item(QStyleOptionMenuItem::MenuItemType type, const QString& text)
    {
        QStyleOptionMenuItem option;
        // The rectangle has to match the image in drawItem. The pixel positions checked by the
        // tests are counted from this origin and size.
        option.rect = QRect(0, 0, 200, 24);
        option.menuItemType = type;
        option.text = text;
        // Items start enabled and not selected. Tests add State_Selected for the highlight, or
        // replace the whole state with State_None to get a disabled item.
        option.state = QStyle::State_Enabled;
        // Keeps the metrics in step with option.font. separatorLine measures its caption with them
        // to work out where the line must begin, so metrics of another font would shift the
        // expected start.
        option.fontMetrics = QFontMetrics(option.font);
        return option;
    }

private slots:
    void mergedColours()
    {
        // At 50 percent each channel is the mean of the two inputs with the half dropped: red (225
        // + 144) / 2 = 184.5 gives 184 (0xB8), green 212.5 gives 212 (0xD4) and blue 235.5 gives
        // 235 (0xEB). Rounding up instead would fail here.
        QCOMPARE(QBQMenuStyle::mergedColors(QColor(0xE1, 0xE1, 0xE1), QColor(0x90, 0xC8, 0xF6), 50),
                 QColor(0xB8, 0xD4, 0xEB));
    }

    void metrics()
    {
        QBQMenuStyle style;
        QCOMPARE(style.pixelMetric(QStyle::PM_MenuPanelWidth), 3);
        QCOMPARE(style.pixelMetric(QStyle::PM_MenuHMargin), 0);
        QCOMPARE(style.pixelMetric(QStyle::PM_MenuVMargin), 0);
        QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 15);
        // attribute() gives access to the style's live settings, so the next pixelMetric call must
        // already report 1 instead of the default 3, without any further call to apply it.
        style.attribute()->frameWidth = 1;
        QCOMPARE(style.pixelMetric(QStyle::PM_MenuPanelWidth), 1);
    }

    void itemSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("separator");
        QTest::addColumn<QSize>("expected");
        // An item width or height of -1 means not set, and the size then comes from the content. A
        // negative expected width tells itemSizes to work out that content width itself.
        QTest::newRow("height only") << -1 << 30 << false << QSize(-1, 30);
        // A separator ignores the content width of 40 that the test passes in: its width is 10 +
        // 52 = 62, where a normal item gets 40 + 52 = 92. The configured height of 30 applies to
        // both kinds.
        QTest::newRow("separator takes the height too") << -1 << 30 << true << QSize(10 + 52, 30);
        QTest::newRow("both") << 180 << 24 << false << QSize(180, 24);
    }
    void itemSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, separator);
        QFETCH(QSize, expected);
        QBQMenuStyle style;
        style.attribute()->itemWidth = width;
        style.attribute()->itemHeight = height;
        QStyleOptionMenuItem option =
            item(separator ? QStyleOptionMenuItem::Separator : QStyleOptionMenuItem::Normal, QStringLiteral("Open"));
        option.menuHasCheckableItems = false;
        // The content size of 40 by 16 stands in for the measured text. The height of 16 must
        // never come back, because each row configures its own height, while the 40 shows up only
        // in the row without a fixed width.
        const QSize size = style.sizeFromContents(QStyle::CT_MenuItem, &option, QSize(40, 16), nullptr);
        QCOMPARE(size.height(), expected.height());
        if (expected.width() > 0)
            QCOMPARE(size.width(), expected.width());
        else
            QCOMPARE(size.width(), 40 + 52);
    }

    void menuItemsFollowHeight()
    {
        QBQMenu menu;
        menu.setItemHeight(30);
        QAction* a = menu.addAction(QStringLiteral("Preferences"));
        QAction* s = menu.addSeparator();
        menu.addAction(QStringLiteral("About"));
        // Lays the menu out without showing it, so that the item rectangles read below reflect the
        // height set above.
        menu.adjustSize();
        QCOMPARE(menu.actionGeometry(a).height(), 30);
        QCOMPARE(menu.actionGeometry(s).height(), 30);
        QBQMenu* sub = menu.addMenu(QStringLiteral("Disc"));
        // The submenu must be owned by the menu that created it, so it is destroyed together with
        // it. The action that opens it is appended last, which is why the next check looks at the
        // end of the list.
        QCOMPARE(sub->parent(), &menu);
        QCOMPARE(menu.actions().last()->menu(), sub);
    }

    // The menu skips the platform menu's event() but still answers clicks and keys.
    void clickTriggersAction()
    {
        QBQMenu menu;
        menu.setItemHeight(24);
        QAction* first = menu.addAction(QStringLiteral("Preferences"));
        QAction* second = menu.addAction(QStringLiteral("About"));
        QSignalSpy triggered(&menu, &QMenu::triggered);
        menu.popup(QPoint(50, 50));
        // popup() returns at once, unlike exec(), so the test waits until the window is really on
        // screen before it sends mouse or key events.
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // The pointer moves onto the item before the click, as it would with a real mouse. Both
        // positions are in the menu's own coordinates, which is what actionGeometry returns.
        QTest::mouseMove(&menu, menu.actionGeometry(second).center());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(second).center());
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.at(0).at(0).value<QAction*>(), second);
        // Triggering an item must also close the menu, which is why it is opened again for the
        // keyboard part.
        QVERIFY(!menu.isVisible());
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Return triggers whichever item is active, so the first one is selected explicitly. The
        // spy keeps counting from the mouse part, hence a total of 2 and the new entry at index 1.
        menu.setActiveAction(first);
        QTest::keyClick(&menu, Qt::Key_Return);
        QCOMPARE(triggered.count(), 2);
        QCOMPARE(triggered.at(1).at(0).value<QAction*>(), first);
    }

    // A checked radio item without an image: a 6 by 6 dot in the mark box,
    // white when highlighted and black otherwise.
    void radioDot_data()
    {
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("normal") << false << QColor(Qt::black);
        QTest::newRow("highlighted") << true << QColor(Qt::white);
    }
    void radioDot()
    {
        QFETCH(bool, highlighted);
        QFETCH(QColor, colour);
        QBQMenuStyle style;
        // The text is empty so that no glyph can cover the pixels sampled around the mark.
        QStyleOptionMenuItem option = item(QStyleOptionMenuItem::Normal, QString());
        option.checkType = QStyleOptionMenuItem::Exclusive;
        option.checked = true;
        if (highlighted)
            option.state |= QStyle::State_Selected;
        const QImage image = drawItem(style, option);
        // Box (7, 5)..(20, 18); the dot (11, 9)..(16, 14).
        QCOMPARE(image.pixelColor(13, 11), colour);
        const QColor background = highlighted ? QColor(0x90, 0xC8, 0xF6) : QColor(0xE1, 0xE1, 0xE1);
        // Samples on both sides of the dot, in the same row and still inside the box: 9 lies left
        // of the dot's first column 11, and 18 lies right of its last column 16. A dot that is too
        // wide or off centre would colour one of them.
        QCOMPARE(image.pixelColor(9, 11), background);
        QCOMPARE(image.pixelColor(18, 11), background);
    }

    void disabledItemCoversMark()
    {
        QBQMenuStyle style;
        style.attribute()->itemDisabledColor = QColor(1, 2, 3);
        QStyleOptionMenuItem option = item(QStyleOptionMenuItem::Normal, QString());
        option.checkType = QStyleOptionMenuItem::Exclusive;
        option.checked = true;
        option.state = QStyle::State_None;
        // The point (13, 11) is where radioDot finds the dot of an enabled item. With no state
        // flags it must show the disabled colour instead, even though the item is still checked.
        QCOMPARE(drawItem(style, option).pixelColor(13, 11), QColor(1, 2, 3));
    }

    void separatorLine_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << QString();
        QTest::newRow("caption") << QStringLiteral("Recent");
    }
    void separatorLine()
    {
        QFETCH(QString, caption);
        QBQMenuStyle style;
        style.attribute()->separatorColor = Qt::red;
        QStyleOptionMenuItem option = item(QStyleOptionMenuItem::Separator, caption);
        const QImage image = drawItem(style, option);
        // The last row of a 24-pixel item is 23, and integer division puts the line in row 11.
        const int y = 23 / 2;
        // Without a caption the line starts 5 pixels in. With one it starts 10 pixels past the
        // caption's advance width, so a caption 40 pixels wide would put the start at 50.
        const int start = caption.isEmpty() ? 5 : option.fontMetrics.horizontalAdvance(caption) + 10;
        QCOMPARE(image.pixelColor(start, y), QColor(Qt::red));
        QVERIFY(image.pixelColor(start - 1, y) != QColor(Qt::red));
        // The right end has one pixel of tolerance: 194 must belong to the line and 196 must not,
        // while 195 is left unchecked.
        QCOMPARE(image.pixelColor(194, y), QColor(Qt::red));
        QVERIFY(image.pixelColor(196, y) != QColor(Qt::red));
    }

    void frame()
    {
        QBQMenuStyle style;
        QStyleOption option;
        option.rect = QRect(0, 0, 40, 40);
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read and later refilled.
            QPainter p(&image);
            style.drawPrimitive(QStyle::PE_FrameMenu, &option, &p, nullptr);
        }
        QCOMPARE(image.pixelColor(20, 20), QColor(0xE1, 0xE1, 0xE1));
        // The skin is only 20 by 20 while the frame is 40 by 40. Finding blue at the centre and in
        // the corner shows that the background image reaches beyond its own size and replaces the
        // plain fill.
        QImage skin(20, 20, QImage::Format_ARGB32);
        skin.fill(Qt::blue);
        style.attribute()->backgroundImage = skin;
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            style.drawPrimitive(QStyle::PE_FrameMenu, &option, &p, nullptr);
        }
        QCOMPARE(image.pixelColor(20, 20), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
    }

    // Scroll bars: the handle's inset and rounding, the empty range.
    void scrollBarHandle_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("handleWidth");
        QTest::newRow("default") << 0 << 100 << 10;
        QTest::newRow("margin 1") << 1 << 100 << 8;
        // A margin of 6 on both sides would need 12 of the 10 available pixels, so the margin is
        // dropped and the handle keeps its full width. A margin of 1 leaves 10 - 2 = 8.
        QTest::newRow("margin too large") << 6 << 100 << 10;
        QTest::newRow("empty range") << 0 << 0 << 0;
    }
    void scrollBarHandle()
    {
        QFETCH(int, margin);
        QFETCH(int, maximum);
        QFETCH(int, handleWidth);
        QBQScrollBar bar(Qt::Vertical);
        QCOMPARE(bar.minimumWidth(), 10);
        QCOMPARE(bar.maximumWidth(), 10);
        // This is a copy of the settings, so the changes reach the bar only through
        // setStyleAttribute below.
        QBQScrollBarStyleAttribute a = bar.styleAttribute();
        a.handleMargin = margin;
        a.grooveColor = Qt::white;
        a.lineAreaColor = Qt::white;
        a.handleColor = Qt::black;
        bar.setStyleAttribute(a);
        bar.resize(10, 200);
        bar.setRange(0, maximum);
        bar.setPageStep(100);
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar.render(&image);
        // The option repeats the bar's range, page step and rectangle by hand, so the style
        // computes the same handle that render() has just painted. Change the two sets of values
        // together.
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        option.minimum = 0;
        option.maximum = maximum;
        option.pageStep = 100;
        option.rect = bar.rect();
        const QRect handle =
            bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
        const int y = handle.center().y();
        // Counts the dark pixels across the middle row of the handle. Only the handle is black, so
        // the count is its visible width, and with an empty range nothing dark may appear.
        int dark = 0;
        for (int x = 0; x < 10; ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
        QCOMPARE(dark, handleWidth);
        // Fully round ends: the corner pixel of the handle stays light.
        if (handleWidth)
            QVERIFY(qGray(image.pixel(0, handle.top())) > 128);
    }

    // The full look (mouse over, or always): a track over the groove and a
    // handle coloured by its hover and pressed states.
    void scrollBarFullLook_data()
    {
        QTest::addColumn<bool>("always");
        // 0 leaves the handle alone, 1 puts the mouse over it and 2 presses it.
        QTest::addColumn<int>("handleState");
        QTest::addColumn<QColor>("handle");
        QTest::addColumn<QColor>("groove");
        QTest::newRow("plain") << false << 0 << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("full, idle") << true << 0 << QColor(Qt::black) << QColor(Qt::gray);
        QTest::newRow("full, hovered handle") << true << 1 << QColor(Qt::green) << QColor(Qt::gray);
        QTest::newRow("full, pressed handle") << true << 2 << QColor(Qt::red) << QColor(Qt::gray);
        QTest::newRow("plain ignores pressing") << false << 2 << QColor(Qt::black) << QColor(Qt::white);
    }
    void scrollBarFullLook()
    {
        QFETCH(bool, always);
        QFETCH(int, handleState);
        QFETCH(QColor, handle);
        QFETCH(QColor, groove);
        QBQScrollBarStyle style;
        QBQScrollBarStyleAttribute* a = style.attribute();
        a->alwaysFullLook = always;
        a->grooveColor = Qt::white;
        a->lineAreaColor = Qt::white;
        a->hoverGrooveColor = Qt::gray;
        a->handleColor = Qt::black;
        a->handleHoverColor = Qt::green;
        a->handlePressedColor = Qt::red;
        // Square corners keep rounding and its blended edge pixels out of the colour checks.
        a->radius = 0;
        QStyleOptionSlider option;
        option.rect = QRect(0, 0, 10, 200);
        option.orientation = Qt::Vertical;
        option.minimum = 0;
        option.maximum = 100;
        option.pageStep = 50;
        // Position 0 puts the handle at the top, which leaves the lower end of the groove free for
        // the second colour check.
        option.sliderPosition = option.sliderValue = 0;
        option.subControls = QStyle::SC_All;
        option.state = QStyle::State_Enabled;
        if (handleState) {
            // The hover or pressed flag applies to the whole control. Naming the slider as the
            // active part is what ties it to the handle.
            option.activeSubControls = QStyle::SC_ScrollBarSlider;
            option.state |= handleState == 1 ? QStyle::State_MouseOver : QStyle::State_Sunken;
        }
        QImage image(10, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            style.drawComplexControl(QStyle::CC_ScrollBar, &option, &p, nullptr);
        }
        const QRect h = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, nullptr);
        const QRect g = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, nullptr);
        QCOMPARE(image.pixelColor(h.center()), handle);
        QCOMPARE(image.pixelColor(5, g.bottom() - 2), groove);
    }

    void scrollBarExtentAndThickness()
    {
        QBQScrollBar bar(Qt::Horizontal);
        QCOMPARE(bar.minimumHeight(), 10);
        QCOMPARE(bar.maximumHeight(), 10);
        // The extent reported by the style is 11, one more than the fixed thickness of 10, so the
        // two values must not be derived from each other.
        QCOMPARE(bar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar), 11);
        // Turning the bar must move the fixed thickness from its height to its width.
        bar.setOrientation(Qt::Vertical);
        QCOMPARE(bar.maximumWidth(), 10);
    }

    void arrowImage()
    {
        QBQScrollBarStyle style;
        const QImage image = style.createImage(QSize(12, 8), QBQScrollBarStyle::arrowDown, Qt::red, false);
        QCOMPARE(image.size(), QSize(12, 8));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The down arrow fills the middle of the image but leaves its corner, its last row and its
        // lower left side transparent. An arrow pointing the wrong way would be wide near the
        // bottom and colour (1, 6).
        QCOMPARE(image.pixelColor(6, 4), QColor(Qt::red));
        QCOMPARE(image.pixelColor(6, 7).alpha(), 0);
        QCOMPARE(image.pixelColor(1, 6).alpha(), 0);
        const QImage framed = style.createImage(QSize(12, 8), QBQScrollBarStyle::arrowUp, Qt::red, true);
        // With the last argument true something is painted in the corner too, where the unframed
        // image is fully transparent.
        QVERIFY(framed.pixelColor(0, 0).alpha() > 0);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestQBQMenu)
#include "test_QBQMenu.moc"
