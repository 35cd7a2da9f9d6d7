/*
 * Checks two scroll bars, one that paints its own handle and one that is styled through a style
 * sheet. For the first, range, page step and value go in, and the handle rectangle, painted
 * colours and stepped value are read back. For the second, the style sheet text is compared
 * exactly as images are added, so a change in rule order or spacing fails the test.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QImageButton.h"
#include "toolkit_a/ScrollBar.h"
#include "toolkit_a/StyleScrollBar.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The two scroll bars: handle geometry, arrow steps and style-sheet rules.
class TestScrollBar : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void handle_data()
    {
        // On a 300-pixel bar the handle is 300 * pageStep / (maximum + pageStep) long: 300 * 50 /
        // 150 = 100. The value places it within the remaining 200, so 50 of 100 starts at 100.
        // With maximum 0 the handle fills the bar, and with page step 0 as well the divisor would
        // be 0, so the rectangle is empty.
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("handle");
        QTest::newRow("middle") << 100 << 50 << 50 << QRect(0, 100, 10, 100);
        QTest::newRow("top") << 100 << 50 << 0 << QRect(0, 0, 10, 100);
        QTest::newRow("bottom") << 100 << 50 << 100 << QRect(0, 200, 10, 100);
        QTest::newRow("nothing to scroll") << 0 << 10 << 0 << QRect(0, 0, 10, 300);
        QTest::newRow("empty range") << 0 << 0 << 0 << QRect();
    }

    void handle()
    {
        QFETCH(int, maximum);
        QFETCH(int, pageStep);
        QFETCH(int, value);
        QFETCH(QRect, handle);
        ScrollBar bar;
        bar.resize(10, 300);
        bar.setRange(0, maximum);
        bar.setPageStep(pageStep);
        bar.setValue(value);
        QCOMPARE(bar.handleRect(), handle);
        const QImage shot = bar.grab().toImage();
        if (handle.height() > 0)
            QVERIFY(tk::near(shot.pixelColor(5, handle.center().y()), QColor(174, 176, 164), 2));
        // The groove colour can be sampled near the top only when the handle does not start there.
        if (handle.top() > 0)
            QVERIFY(tk::near(shot.pixelColor(5, 1), QColor(214, 214, 214), 2));
    }

    void arrowSteps_data()
    {
        // A step is 20 and stops at the ends of 0..100: 15 - 20 is held at 0 and 95 + 20 at 100,
        // while 21 lands on 1 without being held.
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("result");
        QTest::newRow("up near the top") << 15 << true << 0;
        QTest::newRow("up at 21") << 21 << true << 1;
        QTest::newRow("up") << 60 << true << 40;
        QTest::newRow("down near the bottom") << 95 << false << 100;
        QTest::newRow("down") << 10 << false << 30;
    }

    void arrowSteps()
    {
        QFETCH(int, value);
        QFETCH(bool, up);
        QFETCH(int, result);
        ScrollBar bar;
        bar.setRange(0, 100);
        bar.setValue(value);
        if (up)
            bar.UP();
        else
            bar.DOWN();
        QCOMPARE(bar.value(), result);
    }

    void arrowButtonsClick()
    {
        ScrollBar bar;
        bar.setRange(0, 100);
        bar.setImageUpallow(tk::makeStrip(m_dir.path(), "up.png", QSize(96, 24)));
        bar.setImageDownallow(tk::makeStrip(m_dir.path(), "down.png", QSize(96, 24)));
        // The arrow is 96 / 8 = 12 wide and 24 / 2 = 12 high, the same scaling as other image
        // buttons made from a strip.
        QCOMPARE(bar.upArrow()->size(), QSize(12, 12));
        QCOMPARE(bar.upArrow()->pos(), QPoint(0, 0));
        // Each click moves the value by one step of 20: 0, 20, 40 and back to 20. This shows the
        // buttons are connected to the steps.
        bar.downArrow()->click();
        bar.downArrow()->click();
        QCOMPARE(bar.value(), 40);
        bar.upArrow()->click();
        QCOMPARE(bar.value(), 20);
        // A new arrow replaces the old one.
        QPointer<QImageButton> old = bar.upArrow();
        bar.setImageUpallow(tk::makeStrip(m_dir.path(), "up.png", QSize(96, 24)));
        QVERIFY(old.isNull());
        // Painting with an image that could not be loaded only has to come through; nothing is
        // compared afterwards.
        bar.setImageBackground(m_dir.filePath("missing.png"));
        bar.grab();
    }

    void styleRules()
    {
        StyleScrollBar bar;
        const QString base = bar.styleSheet();
        QVERIFY(base.startsWith("QScrollBar:vertical{width:8px;"));
        bar.setImageUpallow("C:\\skin\\up.png", "");
        // Backslashes in the path become forward slashes, because a backslash is an escape
        // character in a style sheet.
        QCOMPARE(bar.styleSheet(),
                 base +
                     "QScrollBar::sub-line:vertical{height:9px;width:8px;border-image:url(C:/skin/up.png);"
                     "subcontrol-position:top;}");
        const QString withUp = bar.styleSheet();
        bar.setImageDownallow("/r/down.png", "/r/down_hover.png");
        // Rules are appended to the text already there, so the up arrow keeps its rule. The hover
        // image adds a second rule that repeats the size and position.
        QCOMPARE(bar.styleSheet(),
                 withUp +
                     "QScrollBar::add-line:vertical{height:9px;width:8px;border-image:url(/r/down.png);"
                     "subcontrol-position:bottom;}"
                     "QScrollBar::add-line:vertical:hover{height:9px;width:8px;border-image:url(/r/down_hover.png);"
                     "subcontrol-position:bottom;}");
    }
};

QTEST_MAIN(TestScrollBar)
#include "test_ScrollBar.moc"
