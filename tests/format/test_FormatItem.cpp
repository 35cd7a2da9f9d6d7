// The profile tile: its states and what each draws, the press and its one
// signal, the settings button and the hide flag, the icon path.
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include "tests/format/FormatTestSupport.h"
#include "format/FormatItem.h"

// Drives single tiles without a grid or dialog around them. Mouse and hover events are sent
// straight to the tile, signal spies record what it emits, and the state, the settings button and
// the grabbed pixels are then compared. Each test builds its own tile, so no state passes from one
// to the next.
class TestFormatItem : public QObject
{
    Q_OBJECT

    // A strip whose four frames are plain colours, so a grab tells which
    // frame a state draws.
    static QString writeColourStrip()
    {
        static const QString path = QDir::tempPath() + "/format_item_test_strip.png";
        // Four frames of 196 pixels side by side make 784. A frame is twice the tile's 98 x 76
        // size in both directions.
        QImage strip(784, 152, QImage::Format_ARGB32);
        const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        QPainter p(&strip);
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRect(i * 196, 0, 196, 152), colours[i]);
        // The painter must be finished before the image it draws on is saved.
        p.end();
        strip.save(path);
        return path;
    }

private slots:
    void formAndSize()
    {
        FormatItem item;
        QCOMPARE(item.size(), QSize(98, 76));
        QCOMPARE(item.minimumSize(), QSize(98, 76));
        QCOMPARE(item.maximumSize(), QSize(98, 76));
        QCOMPARE(item.getItemState(), QFormatItemState_Normal);
        QVERIFY(item.m_btnSet->isHidden());
        QCOMPARE(item.m_labName->font().pixelSize(), 11);
        QCOMPARE(item.m_labName->font().family(), QString("Tahoma"));
        // The state enum has to be registered under this name, as Qt needs that to carry it by
        // type name, for instance in queued signals.
        QVERIFY(QMetaType::type("QFormatItemState") != QMetaType::UnknownType);
        // The settings button takes one state of its strip.
        QCOMPARE(item.m_btnSet->size(), QSize(16, 16));
    }

    // The strip has a fourth, yellow frame that no row expects, so a state drawing past the third
    // frame is caught. The source x is the state's number times 196: selected is 2, hence 392.
    void stateFrames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("sourceX");
        QTest::addColumn<QColor>("drawn");
        QTest::newRow("normal") << 0 << 0 << QColor(Qt::red);
        QTest::newRow("hovered") << 1 << 196 << QColor(Qt::green);
        QTest::newRow("selected") << 2 << 392 << QColor(Qt::blue);
    }

    void stateFrames()
    {
        QFETCH(int, state);
        QFETCH(int, sourceX);
        QFETCH(QColor, drawn);
        FormatItem item;
        // The shipped strip: 784 pixels wide, frames of 196.
        item.setItemState(QFormatItemState(state));
        // Checks the frame arithmetic on its own, before the coloured strip shows that the same
        // frame is really drawn.
        QCOMPARE(item.backgroundSource(), QRect(sourceX, 0, 196, 152));

        const QString strip = writeColourStrip();
        // The tile takes its background relative to the resource folder, so the temporary file is
        // given as a path leading from there to it.
        item.setBgImage("/" + QDir(QIAnyUtil::getResourcePath()).relativeFilePath(strip));
        item.setItemState(QFormatItemState(state));
        const QImage shot = item.grab().toImage();
        // Corners are away from the icon, the title and the button.
        QCOMPARE(shot.pixelColor(1, 1), drawn);
        QCOMPARE(shot.pixelColor(96, 40), drawn);
    }

    void iconAndLayout()
    {
        FormatItem item;
        item.setIcon("1136");
        QCOMPARE(item.getfilePath(), QString("icon_1136.png"));
        QCOMPARE(item.getIcon(), QIAnyUtil::getResourcePath() + "/image/Format/icon_1136.png");
        QVERIFY(item.iconPixmap() && !item.iconPixmap()->isNull());
        // The picture is marked as double density, so it is drawn at half its pixel size: a
        // 74-pixel icon covers 37 units.
        QCOMPARE(item.iconPixmap()->devicePixelRatio(), 2.0);
        item.setIcon("mp4");
        QCOMPARE(item.getIcon(), QIAnyUtil::getResourcePath() + "/image/Format/icon_mp4.png");
        // A missing picture draws no icon and breaks nothing.
        QVERIFY(item.iconPixmap()->isNull());
        item.grab();
    }

    void titleAndButtonPlaces()
    {
        FormatItem item;
        item.setItemName("Universal Phone");
        QCOMPARE(item.m_labName->text(), QString("Universal Phone"));
        item.setItemState(QFormatItemState_Selected);
        // The first paint starts from the form's 21-pixel height.
        item.grab();
        // The label's bottom stays at 74 in both paints. With the starting height of 21 its top is
        // 74 - 21 = 53; that paint leaves it 20 high, so the next one gives 74 - 20 = 54. Both
        // grabs are needed to see the settled place.
        QCOMPARE(item.m_labName->geometry(), QRect(0, 53, 98, 20));
        item.grab();
        QCOMPARE(item.m_labName->geometry(), QRect(0, 54, 98, 20));
        // The button keeps 5 pixels from the right and top edges: 98 - 5 - 16 = 77.
        QCOMPARE(item.m_btnSet->pos(), QPoint(98 - 5 - 16, 5));
        QCOMPARE(item.m_labName->palette().color(QPalette::Active, QPalette::WindowText), QColor(0xE4, 0xE4, 0xE4));
    }

    void leftPressSelectsOnce()
    {
        FormatItem item;
        item.setCategories("General Video");
        item.setId("1401");
        QSignalSpy pressed(&item, &FormatItem::emitItemPress);
        ft::press(&item);
        QCOMPARE(item.getItemState(), QFormatItemState_Selected);
        // The settings button appears together with the selected state, without a further call.
        QVERIFY(!item.m_btnSet->isHidden());
        QCOMPARE(pressed.count(), 1);
        // The signal carries the category, then the id, so a receiver can find the profile without
        // asking the tile.
        QCOMPARE(pressed.at(0).at(0).toString(), QString("General Video"));
        QCOMPARE(pressed.at(0).at(1).toString(), QString("1401"));
        QCOMPARE(pressed.at(0).at(2).toBool(), false);
        // Pressed again while selected: nothing.
        ft::press(&item);
        QCOMPARE(pressed.count(), 1);
    }

    void otherButtonsDoNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void otherButtonsDoNothing()
    {
        QFETCH(int, button);
        FormatItem item;
        QSignalSpy pressed(&item, &FormatItem::emitItemPress);
        ft::press(&item, Qt::MouseButton(button));
        QCOMPARE(item.getItemState(), QFormatItemState_Normal);
        QVERIFY(item.m_btnSet->isHidden());
        QCOMPARE(pressed.count(), 0);
    }

    // Hover may replace the normal state but never the selected one. The second enter and leave
    // pair matters most: a leave that reset the state blindly would drop the user's selection.
    void hoverLeavesSelectionAlone()
    {
        FormatItem item;
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(&item, &enter);
        QCOMPARE(item.getItemState(), QFormatItemState_Hover);
        QApplication::sendEvent(&item, &leave);
        QCOMPARE(item.getItemState(), QFormatItemState_Normal);
        item.setItemState(QFormatItemState_Selected);
        QApplication::sendEvent(&item, &enter);
        QApplication::sendEvent(&item, &leave);
        QCOMPARE(item.getItemState(), QFormatItemState_Selected);
    }

    void settingsButtonEmitsOnlyOnSet()
    {
        FormatItem item;
        item.setId("1302");
        // Selecting by call shows the button. The spies are created afterwards, so they count just
        // what the click causes.
        item.setItemState(QFormatItemState_Selected);
        QSignalSpy onSet(&item, &FormatItem::emitOnSet);
        QSignalSpy pressed(&item, &FormatItem::emitItemPress);
        QSignalSpy doubled(&item, &FormatItem::emitItemDoubleClick);
        item.m_btnSet->click();
        QCOMPARE(onSet.count(), 1);
        QCOMPARE(onSet.at(0).at(0).toString(), QString("1302"));
        // A click on the button must not also count as a press or double click on the tile beneath
        // it.
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(doubled.count(), 0);
    }

    void hiddenSetNeverShows()
    {
        FormatItem item;
        item.setHiddenSet(true);
        // Both ways into the selected state are tried, the user's press and the direct call, since
        // the hide flag has to win over either.
        ft::press(&item);
        QVERIFY(item.m_btnSet->isHidden());
        item.setItemState(QFormatItemState_Selected);
        QVERIFY(item.m_btnSet->isHidden());
        // Cleared: shown at once, whatever the state, until the next state change.
        item.setItemState(QFormatItemState_Normal);
        item.setHiddenSet(false);
        QVERIFY(!item.m_btnSet->isHidden());
        item.setItemState(QFormatItemState_Normal);
        QVERIFY(item.m_btnSet->isHidden());
    }

    void doubleClickAndFavourites()
    {
        FormatItem item;
        QSignalSpy doubled(&item, &FormatItem::emitItemDoubleClick);
        ft::doubleClick(&item);
        QCOMPARE(doubled.count(), 1);
        // Marking a favourite this way sets the flag without reporting a change. BtnPress below
        // flips the flag and does report one, so the two getters tell a loaded favourite from one
        // the user altered.
        item.setBtnState();
        QVERIFY(item.getFavorite());
        QVERIFY(!item.getFavoriteChange());
        // The slot is called by name through the meta-object. Sender and receiver share a thread,
        // so it has run when the call returns.
        QMetaObject::invokeMethod(&item, "BtnPress");
        QVERIFY(!item.getFavorite());
        QVERIFY(item.getFavoriteChange());
    }
};

QTEST_MAIN(TestFormatItem)
#include "test_FormatItem.moc"
