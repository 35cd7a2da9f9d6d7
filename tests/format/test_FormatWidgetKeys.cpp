// The format dialog by keyboard, as a real window on the runner's X screen:
// Tab through its controls in reading order, the focus frame in the skin's
// accent, Space on a mode, a tab and a tile, Enter for Ok. Keys go where
// the keyboard focus is. Screenshots stay in <build>/screenshots.
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "tests/ShotChecks.h"
#include "tests/format/FormatTestSupport.h"
#include "format/FormatItem.h"
#include "format/FormatWidget.h"
#include "toolkit_a/QImageButton.h"
#include "toolkit_b/controls/FocusFrame.h"

class TestFormatWidgetKeys : public QObject
{
    Q_OBJECT

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name;
    }

    static void press(QWidget* window, Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, key);
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    static bool tabTo(QWidget* window, QWidget* target)
    {
        for (int i = 0; i < 120 && focused() != target; ++i)
            press(window, Qt::Key_Tab);
        return focused() == target;
    }

    static void open(FormatWidget& dlg, bool highSpeed)
    {
        if (highSpeed)
            dlg.OnClickLossless();
        else
            dlg.OnClickCustomizeFormat();
        dlg.move(60, 60);
        dlg.show();
        // No window manager: the window is given the keyboard by hand.
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
    }

    // The tiles a user sees, in the grid's order.
    static QList<QWidget*> shownTiles(FormatWidget& dlg)
    {
        QList<QWidget*> tiles;
        for (FormatItem* tile : dlg.m_formatItemDlg->items())
            if (tile->isVisibleTo(&dlg))
                tiles << tile;
        return tiles;
    }

    // The accent frame's top and left lines lie on w's edge in a grab of the dialog.
    static bool framed(FormatWidget& dlg, QWidget* w)
    {
        const QImage shot = dlg.grab().toImage();
        const QRect r = ShotChecks::rectIn(w, &dlg);
        const QColor accent = FocusFrame::colour();
        return ShotChecks::pixelsNear(shot, QRect(r.left(), r.top(), r.width(), 1), accent, 10) >= r.width() - 2 &&
            ShotChecks::pixelsNear(shot, QRect(r.left(), r.top(), 1, r.height()), accent, 10) >= r.height() - 2;
    }

private slots:
    void init() { ft::clearSettings(); }

    // High-Speed mode, folded: the title bar, each mode on its line with
    // what stands beside it, then Cancel and Ok. The quality preset is
    // disabled here and passed.
    void tabOrderFolded()
    {
        FormatWidget dlg;
        open(dlg, true);
        QCOMPARE(focused(), static_cast<QWidget*>(dlg.m_radLosslessMode));
        const QList<QWidget*> order{dlg.m_radLosslessMode, dlg.m_btnLosslessShow, dlg.m_radCustomize,
                                    dlg.m_btnCancel,       dlg.m_btnOk,           dlg.closeButton()};
        QList<QWidget*> seen;
        for (int i = 0; i < order.size(); ++i) {
            press(&dlg, Qt::Key_Tab);
            seen << focused();
        }
        QList<QWidget*> expected = order.mid(1);
        // The title bar's buttons come first in reading order: round to the start.
        QStringList names;
        for (QWidget* w : seen)
            names << (w ? w->objectName() + "/" + w->metaObject()->className() : QString("none"));
        QVERIFY2(seen.mid(0, 4) == expected.mid(0, 4), qPrintable(names.join(" ")));
        QVERIFY2(qobject_cast<QImageButton*>(seen.at(4)), qPrintable(names.join(" ")));
    }

    // Encoding mode, unfolded: the modes, the quality preset beside the
    // second, the category tabs left to right, the tiles row by row (the
    // chosen one with its gear), then Cancel and Ok.
    void tabOrderUnfolded()
    {
        FormatWidget dlg;
        open(dlg, false);
        QCOMPARE(focused(), static_cast<QWidget*>(dlg.m_radCustomize));
        QList<QWidget*> expected{dlg.m_cmbQuality};
        for (QTextImageButton* tab : dlg.typeButtons())
            expected << tab;
        const QList<QWidget*> tiles = shownTiles(dlg);
        QVERIFY(tiles.size() >= 2);
        // The chosen tile's gear follows it.
        for (QWidget* tile : tiles) {
            expected << tile;
            if (static_cast<FormatItem*>(tile)->m_btnSet->isVisibleTo(&dlg))
                expected << static_cast<FormatItem*>(tile)->m_btnSet;
        }
        expected << dlg.m_btnCancel << dlg.m_btnOk;
        QList<QWidget*> seen;
        for (int i = 0; i < expected.size(); ++i) {
            press(&dlg, Qt::Key_Tab);
            seen << focused();
        }
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(
                seen[i] == expected[i],
                qPrintable(QString("step %1: %2").arg(i).arg(seen[i] ? seen[i]->metaObject()->className() : "none")));
        // The tiles in reading order on the screen too: each right of the one
        // before, or on a lower row.
        for (int i = 1; i < tiles.size(); ++i) {
            const QRect a = ShotChecks::rectIn(tiles[i - 1], &dlg), b = ShotChecks::rectIn(tiles[i], &dlg);
            QVERIFY2((b.top() == a.top() && b.left() > a.right()) || b.top() > a.bottom(),
                     qPrintable(QString::number(i)));
        }
    }

    // With the settings panel open the grid shows less than its tiles: Tab
    // from the tab row into the grid brings its first tile into sight.
    void tabScrollsTheTileIntoSight()
    {
        FormatWidget dlg;
        open(dlg, false);
        FormatItem* chosen = nullptr;
        for (FormatItem* tile : dlg.m_formatItemDlg->items())
            if (tile->m_btnSet->isVisibleTo(&dlg))
                chosen = tile;
        QVERIFY(chosen);
        QTest::mouseClick(chosen->m_btnSet, Qt::LeftButton);
        QScrollArea* grid = dlg.m_formatItemDlg;
        QTRY_VERIFY(dlg.m_settingDlg->isVisible());
        QTRY_VERIFY(grid->verticalScrollBar()->maximum() > 100);
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QWidget* first = shownTiles(dlg).first();
        auto inSight = [&](QWidget* w) {
            return grid->viewport()->rect().contains(QRect(w->mapTo(grid->viewport(), QPoint(0, 0)), w->size()));
        };
        QVERIFY(!inSight(first));
        dlg.typeButtons().last()->setFocus(Qt::OtherFocusReason);
        press(&dlg, Qt::Key_Tab);
        QCOMPARE(focused(), first);
        QVERIFY(inSight(first));

        // On into the panel, once it has slid into place: its first control
        // shows the frame too.
        QTRY_COMPARE(dlg.m_settingDlg->geometry(), QRect(40, 275, 556, 130));
        QWidget* inPanel = nullptr;
        for (int i = 0; i < 40 && !inPanel; ++i) {
            press(&dlg, Qt::Key_Tab);
            if (dlg.m_settingDlg->isAncestorOf(focused()))
                inPanel = focused();
        }
        QVERIFY(inPanel);
        QVERIFY(dlg.grab().save(shotPath("FormatWidget_focus_panel.png")));
        QVERIFY2(framed(dlg, inPanel), inPanel->metaObject()->className());
    }

    // A click leaves no frame; after Tab each kind of control shows one in
    // the accent, and loses it when the focus moves on.
    void focusFrame()
    {
        FormatWidget dlg;
        open(dlg, false);
        const QList<QWidget*> tiles = shownTiles(dlg);
        QVERIFY(!tiles.isEmpty());
        QTest::mouseClick(dlg.m_btnCancel, Qt::LeftButton, Qt::NoModifier, QPoint(-1, -1));
        open(dlg, false);
        QVERIFY(!framed(dlg, dlg.m_radCustomize));
        for (QWidget* w : std::initializer_list<QWidget*>{dlg.m_cmbQuality, dlg.typeButtons().first(), tiles.first(),
                                                          dlg.m_btnOk, dlg.m_radCustomize}) {
            QVERIFY2(tabTo(&dlg, w), w->metaObject()->className());
            QVERIFY2(framed(dlg, w), w->metaObject()->className());
            if (w == tiles.first())
                QVERIFY(dlg.grab().save(shotPath("FormatWidget_focus_tile.png")));
            if (w == dlg.m_radCustomize)
                QVERIFY(dlg.grab().save(shotPath("FormatWidget_focus_mode.png")));
            press(&dlg, Qt::Key_Tab);
            QVERIFY2(!framed(dlg, w), w->metaObject()->className());
        }
    }

    // Space chooses the focused mode, tab and tile; Enter, wherever the
    // focus is but on another button, is Ok and keeps the chosen tile.
    void spaceChoosesAndEnterIsOk()
    {
        FormatWidget dlg;
        open(dlg, true);
        QVERIFY(tabTo(&dlg, dlg.m_radCustomize));
        press(&dlg, Qt::Key_Space);
        QVERIFY(dlg.m_radCustomize->isChecked());
        QVERIFY(!dlg.m_radLosslessMode->isChecked());
        QTRY_COMPARE(dlg.size(), QSize(636, 496));

        QTextImageButton* second = dlg.typeButtons().at(1);
        QVERIFY(tabTo(&dlg, second));
        press(&dlg, Qt::Key_Space);
        QTRY_COMPARE(dlg.curTypeButton(), second);

        FormatItem* tile = nullptr;
        QTRY_VERIFY([&] {
            for (QWidget* w : shownTiles(dlg))
                if (static_cast<FormatItem*>(w)->getItemID() != dlg.curItemID())
                    tile = static_cast<FormatItem*>(w);
            return tile != nullptr;
        }());
        QVERIFY(tabTo(&dlg, tile));
        press(&dlg, Qt::Key_Space);
        QCOMPARE(dlg.curItemID(), tile->getItemID());

        press(&dlg, Qt::Key_Return);
        QTRY_VERIFY(!dlg.isVisible());
        QCOMPARE(ft::setting("FormatSet", "Format_ID"), tile->getItemID());
    }
};

QTEST_MAIN(TestFormatWidgetKeys)
#include "test_FormatWidgetKeys.moc"
