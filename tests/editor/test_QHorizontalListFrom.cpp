/*
 * Drives the item widgets and the horizontal list that holds them with synthetic Qt events, then
 * compares colours, labels, mouse states and signal counts. The item tests settle how a single
 * widget reacts to hover, modifiers and buttons; the list tests build on those states, since a
 * press on an item moves the current index and the item states have to follow it. Every test
 * creates its own widgets, so only the temporary directory for cover images is shared. Tests that
 * press the mouse first show the widget and wait until its window is exposed.
 */
#include "editor/QBaseItem.h"
#include "editor/QHorizontalListFrom.h"
#include "editor/QHorizontalListItem.h"
#include "editor/QVEInitCtrlStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sends a complete click, because a press without its release would leave the button down for the
// next call. The fixed point (10, 10) has to lie inside the widget, so callers need one larger
// than 10 pixels each way.
void press(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mousePress(w, button, modifiers, QPoint(10, 10));
    QTest::mouseRelease(w, button, modifiers, QPoint(10, 10));
}

} // namespace

class TestQHorizontalListFrom : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes a solid image of the given size and returns its path. The file lives in m_dir, which
    // is removed together with the test object; reusing a name overwrites the earlier image.
    QString cover(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

private slots:
    // Qt Test pairs this slot with itemColours() by the _data suffix and runs that test once per
    // row. State 7 matches none of the named states and has to fall back to the normal colour.
    void itemColours_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("normal") << 0 << QColor(53, 53, 68);
        QTest::newRow("hover") << 1 << QColor(60, 60, 77);
        QTest::newRow("selected") << 2 << QColor(60, 60, 77);
        QTest::newRow("other") << 7 << QColor(53, 53, 68);
    }
    void itemColours()
    {
        QFETCH(int, state);
        QFETCH(QColor, colour);
        QBaseItem item;
        item.resize(20, 20);
        item.setMouseState(state);
        QCOMPARE(item.stateColor(), colour);
        // Checks the painted result as well as the getter: (10, 10) is the middle of the 20 by 20
        // item.
        QCOMPARE(item.grab().toImage().pixelColor(10, 10), colour);
        item.setBackgroundColor(Qt::black, Qt::red, Qt::green, Qt::blue);
        const QColor chosen[4] = {Qt::black, Qt::red, Qt::green, Qt::blue};
        // The four colours are used by state number, and a state outside 0 to 3 takes the last
        // one. State 2 gives green; state 7 is clamped to 3, differs from itself, and so gives
        // blue.
        QCOMPARE(item.stateColor(), chosen[qBound(0, state, 3) == state ? state : 3]);
    }

    void itemMouse()
    {
        QBaseItem item;
        item.resize(40, 40);
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        // The four spies together show which signal a press ends in, so a modifier press that also
        // emitted the plain signal would be noticed in the later counts.
        QSignalSpy plain(&item, &QBaseItem::emitMousePress);
        QSignalSpy shift(&item, &QBaseItem::emitMouseShiftPress);
        QSignalSpy ctrl(&item, &QBaseItem::emitMouseCtrlPress);
        QSignalSpy menu(&item, &QBaseItem::emitShowTreeMenu);

        // Enter and leave are sent by hand, so the hover checks do not depend on where the real
        // cursor is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&item, &enter);
        QCOMPARE(item.getMouseState(), int(QBaseItem::MouseHover));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&item, &leave);
        QCOMPARE(item.getMouseState(), int(QBaseItem::MouseNormal));

        // Shift only reports the press and leaves the state alone; Ctrl toggles the state, so two
        // Ctrl presses end at normal again.
        press(&item, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(shift.count(), 1);
        QCOMPARE(item.getMouseState(), int(QBaseItem::MouseNormal));
        press(&item, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(ctrl.count(), 1);
        QCOMPARE(item.getMouseState(), int(QBaseItem::MouseSelected));
        press(&item, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(item.getMouseState(), int(QBaseItem::MouseNormal));
        press(&item, Qt::LeftButton);
        // A count of 1 here also proves that the Shift and Ctrl presses before it did not emit the
        // plain signal.
        QCOMPARE(plain.count(), 1);
        QCOMPARE(item.getMouseState(), int(QBaseItem::MouseSelected));
        // Hover never hides the selection.
        QApplication::sendEvent(&item, &enter);
        QCOMPARE(item.getMouseState(), int(QBaseItem::MouseSelected));
        // A right press on a selected item only asks for the menu.
        press(&item, Qt::RightButton);
        QCOMPARE(plain.count(), 1);
        QCOMPARE(menu.count(), 1);
        // On an unselected item a right press does both: it emits the plain press and asks for the
        // menu, so both counts rise to 2.
        item.setMouseState(QBaseItem::MouseNormal);
        press(&item, Qt::RightButton);
        QCOMPARE(plain.count(), 2);
        QCOMPARE(menu.count(), 2);
        QTest::mouseDClick(&item, Qt::LeftButton);
    }

    void listItem()
    {
        QHorizontalListItem item;
        QVERIFY(!item.coverLabel()->pixmap(Qt::ReturnByValue).isNull()); // "normal.png"
        QCOMPARE(item.titleLabel()->text(), QString("Title"));
        item.setItem(cover("wide.png", QSize(320, 90)), "Old film");
        const QPixmap shown = item.coverLabel()->pixmap(Qt::ReturnByValue);
        QVERIFY(!shown.isNull());
        QVERIFY(shown.width() <= item.coverLabel()->width());
        QVERIFY(shown.height() <= item.coverLabel()->height());
        // Compares the ratios by cross-multiplying, which avoids division. Rounding the height by
        // one pixel changes the difference by 320, hence the tolerance. At width 100 the exact
        // height is 28.125; with 28 the difference is 9000 - 8960 = 40.
        QVERIFY(qAbs(shown.width() * 90 - shown.height() * 320) <= 320); // aspect kept
        QCOMPARE(item.titleLabel()->text(), QString("Old film"));
        QCOMPARE(item.text(), QString("Old film"));

        // An empty path keeps what is shown, a broken one shows nothing.
        item.setItem(QString(), "Sepia");
        QVERIFY(!item.coverLabel()->pixmap(Qt::ReturnByValue).isNull());
        item.setCoverImage(m_dir.filePath("missing.png"));
        QVERIFY(item.coverLabel()->pixmap(Qt::ReturnByValue).isNull());
    }

    void longTitleIsElided()
    {
        QHorizontalListItem item;
        const QString title = "A very long name of a frame overlay that cannot fit";
        item.setItem(QString(), title);
        const QLabel* label = item.titleLabel();
        QVERIFY(label->text() != title);
        // U+2026 is the single ellipsis character, not three dots. The shortened text is for
        // display only; the tooltips of both label and item keep the full title.
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        QCOMPARE(label->toolTip(), title);
        QCOMPARE(item.toolTip(), title);

        // A short title after a long one must appear whole, so nothing of the earlier shortening
        // may stick.
        item.setItem(QString(), "Rain");
        QCOMPARE(item.titleLabel()->text(), QString("Rain"));
    }

    void addAndClear()
    {
        QHorizontalListFrom list;
        QCOMPARE(list.backgroundColor(), QColor(74, 74, 74));
        QCOMPARE(list.getCurrentIndex(), -1);
        for (int i = 0; i < 3; ++i)
            list.addListItem(QString(), QString("Effect %1").arg(i));
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.item(1)->text(), QString("Effect 1"));
        // Items take the list's background on being added, not the (53, 53, 68) a bare QBaseItem
        // starts with. A later setBackgroundColor() also has to reach the items already present.
        QCOMPARE(list.item(1)->stateColor(), QColor(74, 74, 74));
        QVERIFY(!list.item(3));
        list.setBackgroundColor(QColor(51, 50, 62));
        QCOMPARE(list.item(2)->stateColor(), QColor(51, 50, 62));
        QCOMPARE(list.getScrollArea()->palette().color(QPalette::Window), QColor(51, 50, 62));
        // QPointer turns null once its object is destroyed. No event loop runs between clear() and
        // the check, so clear() has to delete the items at once; deleteLater() would fail here.
        QPointer<QHorizontalListItem> gone = list.item(0);
        list.setCurrentIndex(1);
        list.clear();
        QCOMPARE(list.count(), 0);
        QVERIFY(!gone);
        QCOMPARE(list.getCurrentIndex(), -1);

        // The bar is created without a parent and not deleted here, because a Qt scroll area takes
        // ownership of the scroll bar it is given.
        auto* bar = new QScrollBar(Qt::Horizontal);
        list.setHorizontalScrollBar(bar);
        QCOMPARE(list.getScrollArea()->horizontalScrollBar(), bar);
    }

    // With four items the valid indexes are 0 to 3. Index 4 is the first one past the end and,
    // like -1, must leave no item current or selected.
    void currentIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("current");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 3 << 3;
        QTest::newRow("past the end") << 4 << -1;
        QTest::newRow("negative") << -1 << -1;
    }
    void currentIndex()
    {
        QFETCH(int, index);
        QFETCH(int, current);
        QHorizontalListFrom list;
        for (int i = 0; i < 4; ++i)
            list.addListItem(QString(), QString::number(i));
        QSignalSpy spy(&list, &QHorizontalListFrom::currentIndexChanged);
        list.setCurrentIndex(index);
        // Setting the index from code is silent; currentIndexChanged is kept for presses by the
        // user.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(list.getCurrentIndex(), current);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(list.item(i)->getMouseState(),
                     i == current ? int(QBaseItem::MouseSelected) : int(QBaseItem::MouseNormal));
    }

    void pressingItems()
    {
        QHorizontalListFrom list;
        list.resize(500, 100);
        for (int i = 0; i < 4; ++i)
            list.addListItem(QString(), QString::number(i));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setCurrentIndex(1);
        QSignalSpy spy(&list, &QHorizontalListFrom::currentIndexChanged);

        // Item 1 is already current, so pressing it is no change and emits nothing. The same rule
        // applies to the second press on item 3 below.
        press(list.item(1), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
        press(list.item(3), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
        QCOMPARE(list.getCurrentIndex(), 3);
        QCOMPARE(list.item(1)->getMouseState(), int(QBaseItem::MouseNormal));
        QCOMPARE(list.item(3)->getMouseState(), int(QBaseItem::MouseSelected));
        press(list.item(3), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // A right press on another item makes it current too.
        press(list.item(0), Qt::RightButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 0);

        list.clearSelectState();
        QCOMPARE(list.getCurrentIndex(), -1);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(list.item(i)->getMouseState(), int(QBaseItem::MouseNormal));
        // With no current item the same item counts as a change again.
        press(list.item(0), Qt::LeftButton);
        // The count goes from 2 to exactly 3, so clearSelectState() resets the index without
        // emitting anything itself.
        QCOMPARE(spy.count(), 3);
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestQHorizontalListFrom)
#include "test_QHorizontalListFrom.moc"
