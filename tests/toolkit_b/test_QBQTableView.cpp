/*
 * Exercises the table view together with its sort model, style delegate, cell buttons, progress
 * bar and check header. Most tests build a Table, which wires these parts to one another, then
 * send mouse events straight to the viewport and read the result from states, signal spies or
 * rendered pixels. The view tracks the hover row and shares it with both models and the delegate;
 * the delegate places the controls of a group in a cell and reports clicks and check changes.
 * Positions are offsets from the left edge of a cell, so the expected numbers follow from column
 * widths, control widths and spacing.
 */
#include "tests/toolkit_b/TableFixture.h"

#include "toolkit_b/controls/QBQCheckBox.h"
#include "toolkit_b/table/QBQBaseSortModel.h"
#include "toolkit_b/table/QBQBaseStyleDelegate.h"
#include "toolkit_b/table/QBQStyleButton.h"
#include "toolkit_b/table/QBQStyleProgress.h"
#include "toolkit_b/table/QBQTableView.h"
#include "toolkit_b/table/QCheckHeaderView.h"
#include "toolkit_b/table/QDelegateControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <cmath>

// The table view, its check header and the style delegate with cell buttons.
class TestQBQTableView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A four-frame strip of solid colours, written as a PNG.
    QString strip(const QString& name, QSize logical, QColor base)
    {
        // Eight times the logical width is four frames at double resolution. A logical size of
        // 20x20 gives a 160x40 picture with frames 40 pixels wide.
        QImage image(logical.width() * 8, logical.height() * 2, QImage::Format_ARGB32);
        QPainter p(&image);
        // Frame 0 keeps the base colour, since a factor of 100 changes nothing, and frames 1 to 3
        // get lighter by factors of 130, 160 and 190. Pixel tests that expect the base colour thus
        // also prove that the first frame was drawn.
        for (int i = 0; i < 4; ++i)
            p.fillRect(i * image.width() / 4, 0, image.width() / 4, image.height(), base.lighter(100 + 30 * i));
        p.end();
        const QString path = m_dir.path() + "/" + name + ".png";
        image.save(path);
        return path;
    }

    // Used where a picture is a single frame, such as check boxes, header backgrounds and progress
    // tracks. Names must differ within a test, because a second picture of the same name would
    // replace the first.
    QString solid(const QString& name, QSize pixels, QColor colour)
    {
        QImage image(pixels, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_dir.path() + "/" + name + ".png";
        image.save(path);
        return path;
    }

    // A table of rows "r0".."rN" with two columns, sorted model, delegate and
    // a group of two cell buttons in column 1.
    struct Table
    {
        // The order of the members matters. They are destroyed in reverse, so the view goes first,
        // then the group and its buttons, then the delegate, the sorter, the model and the rows.
        // The parts are joined by plain pointers, and moving the view up would leave it alive
        // after the objects it was given.
        Rows rows;
        TitleModel model;
        QBQBaseSortModel sorter;
        QBQBaseStyleDelegate delegate;
        QBQStyleButton open;
        QBQStyleButton remove;
        QDelegateControl group{1};
        QBQTableView view;

        Table(TestQBQTableView& t, int count)
        {
            for (int i = 0; i < count; ++i)
                rows.add("r" + std::to_string(i));
            model.setHeaderList({"Name", "Actions"});
            model.setDatas(&rows.list);
            sorter.setSourceModel(&model);
            // The pictures set the button widths, 20 for open and 30 for remove. With the spacing
            // of 4 the group is 54 wide, the figure behind the cell offsets used in the tests.
            open.setButtonImage(t.strip("open", {20, 20}, QColor(40, 90, 160)),
                                t.strip("open_sel", {20, 20}, QColor(200, 60, 60)), false);
            remove.setButtonImage(t.strip("remove", {30, 20}, QColor(40, 140, 60)), QString(), false);
            group.addButton(&open);
            group.addButton(&remove);
            group.setDrawSpacing(4);
            group.refreshAllWidgetWidth();
            delegate.addButtonWidget(&group);
            // The sorter and the delegate are handed over twice: once through the standard Qt
            // setters, which make the view draw with them, and once through the view's own
            // setters. The source model is passed as well, as the view displays the sorter and not
            // the model itself.
            view.setModel(&sorter);
            view.setItemDelegate(&delegate);
            view.setSourceModel(&model);
            view.setSortModel(&sorter);
            view.setStyleDelegate(&delegate);
            view.resize(300, 200);
            view.setColumnWidth(0, 150);
            view.setColumnWidth(1, 100);
            // The columns take 250 of the 300 pixels. Stretching the last one would widen column 1
            // beyond 100 and move the centred buttons.
            view.horizontalHeader()->setStretchLastSection(false);
            view.show();
        }

        // Gives a viewport position dx pixels from the left edge of a cell and at half its height.
        // The row counts in the order of the sorter, not of the source model.
        QPoint cellPoint(int row, int column, int dx) const
        {
            const QRect r = view.visualRect(sorter.index(row, column));
            return QPoint(r.left() + dx, r.center().y());
        }
    };

    // Builds the event by hand and delivers it at once, without moving the real pointer. Qt's
    // conventions are kept: a move names no button as its cause, a press lists the left button as
    // held, and a release does not, because by then it is up.
    static void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held = Qt::NoButton)
    {
        const Qt::MouseButton button = (type == QEvent::MouseMove) ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

private slots:
    // Nothing is configured before the checks, so these values come from the constructor alone.
    void fixedLook()
    {
        QBQTableView view;
        QVERIFY(!view.verticalHeader()->isVisible());
        QCOMPARE(view.verticalHeader()->defaultSectionSize(), 27);
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(!view.showGrid());
        QVERIFY(view.isSortingEnabled());
        QCOMPARE(view.frameStyle(), int(QFrame::NoFrame));
        QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
    }

    // One move has to reach four objects, and leaving has to reset all of them to -1, the value
    // for no row. The move goes to the viewport but the leave event to the view itself.
    void hoverRowFollowsThePointer()
    {
        Table t(*this, 4);
        mouse(t.view.viewport(), QEvent::MouseMove, t.cellPoint(2, 0, 10));
        QCOMPARE(t.view.hoverRow(), 2);
        QCOMPARE(t.model.hoverRow(), 2);
        QCOMPARE(t.sorter.hoverRow(), 2);
        QCOMPARE(t.delegate.hoverRow(), 2);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&t.view, &leave);
        QCOMPARE(t.view.hoverRow(), -1);
        QCOMPARE(t.model.hoverRow(), -1);
        QCOMPARE(t.sorter.hoverRow(), -1);
        QCOMPARE(t.delegate.hoverRow(), -1);
    }

    void leavingNeverPopsAForeignCursor()
    {
        Table t(*this, 2);
        // Override cursors form a stack shared by the whole application. If leaving the view
        // popped an entry it had not pushed, this wait cursor would vanish.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        mouse(t.view.viewport(), QEvent::MouseMove, t.cellPoint(1, 0, 10));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&t.view, &leave);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Takes the test's own cursor off the stack again, so that later tests start without one.
        QGuiApplication::restoreOverrideCursor();
    }

    void delayedToolTip_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }

    void delayedToolTip()
    {
        QFETCH(bool, enabled);
        Table t(*this, 3);
        t.view.SetToolTipShowTime(150);
        t.view.SetToolTip(enabled);
        mouse(t.view.viewport(), QEvent::MouseMove, t.cellPoint(1, 0, 10));
        // Asked directly, the view returns the text of the cell in both data rows; the switch
        // decides only whether a tip pops up.
        QCOMPARE(t.view.showToolTipText(t.sorter.index(1, 0)), QStringLiteral("r1"));
        if (enabled) {
            QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
            QCOMPARE(QToolTip::text(), QStringLiteral("r1"));
            // The next cell hides it and starts the delay again.
            mouse(t.view.viewport(), QEvent::MouseMove, t.cellPoint(2, 0, 10));
            // Visibility alone would not do, as the tip for r1 might still be on screen; the text
            // must have changed too. The 3000 ms are an upper limit, and polling ends as soon as
            // the condition holds.
            QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text() == QStringLiteral("r2"), 3000);
            // The tip belongs to the application and not to the view, so it is hidden before the
            // row that expects none.
            QToolTip::hideText();
        } else {
            // The wait is more than three times the delay of 150 ms, and it keeps the event loop
            // running, so a wrongly started timer would have fired by then.
            QTest::qWait(500);
            QVERIFY(!QToolTip::isVisible());
        }
    }

    void returnKeyAndCurrentCell()
    {
        Table t(*this, 3);
        QSignalSpy enter(&t.view, &QBQTableView::emitEnterSelect);
        QSignalSpy current(&t.view, &QBQTableView::emitCurrentChanged);
        // With no row selected yet, the key must not produce the signal.
        QTest::keyClick(&t.view, Qt::Key_Return);
        QCOMPARE(enter.count(), 0);
        t.view.selectRow(1);
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.first().first().value<QModelIndex>().row(), 1);
        QTest::keyClick(&t.view, Qt::Key_Return);
        QCOMPARE(enter.count(), 1);
    }

    void buttonLayout_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Widths of 20 and 30 plus a spacing of 4 make 54. Centred in 100 this leaves 23 on the
        // left, flush right it leaves 46, and flush left 0. The second button always follows 24
        // after the first, 20 for the button and 4 for the gap.
        QTest::newRow("centre") << int(Qt::AlignCenter) << 23 << 47;
        QTest::newRow("right") << int(Qt::AlignRight) << 46 << 70;
        QTest::newRow("left") << int(Qt::AlignLeft) << 0 << 24;
    }

    void buttonLayout()
    {
        QFETCH(int, alignment);
        QFETCH(int, first);
        QFETCH(int, second);
        QBQStyleButton a, b;
        a.resize(20, 20);
        b.resize(30, 20);
        QDelegateControl group(0);
        group.addButton(&a);
        group.addButton(&b);
        group.setDrawSpacing(4);
        group.setDrawAlignment(Qt::Alignment(alignment));
        const QRect cell(10, 50, 100, 27);
        // buttonRect is static and works from the group and the cell alone, so no view is needed.
        // The vertical place is the middle of the cell whatever the horizontal alignment: (27 -
        // 20) / 2 gives 3, hence 53.
        QCOMPARE(QBQBaseStyleDelegate::buttonRect(&group, 0, cell), QRect(10 + first, 53, 20, 20));
        QCOMPARE(QBQBaseStyleDelegate::buttonRect(&group, 1, cell), QRect(10 + second, 53, 30, 20));
        // An index past the last button is answered with a null rectangle, and by widgetFromIndex
        // with a null pointer.
        QVERIFY(QBQBaseStyleDelegate::buttonRect(&group, 2, cell).isNull());
        QVERIFY(!group.widgetFromIndex(5));
    }

    // Follows one button through its states: 0 at rest, 1 under the pointer, 2 pressed. A full
    // press and release raises one signal from the button itself, carrying the index of the cell,
    // and one from the delegate.
    void cellButtonsFollowHoverPressAndClick()
    {
        Table t(*this, 3);
        QSignalSpy clicked(&t.open, &QBQStyleButton::emitClickIndex);
        QSignalSpy anyClick(&t.delegate, &QBQBaseStyleDelegate::clickWidgt);
        QSignalSpy doubled(&t.view, &QAbstractItemView::doubleClicked);
        // Centred in the 100-wide cell: open at 23..42, remove at 47..76.
        const QPoint onOpen = t.cellPoint(1, 1, 30);
        mouse(t.view.viewport(), QEvent::MouseMove, onOpen);
        QCOMPARE(t.open.getBtnState(), 1);
        QVERIFY(t.view.mouseIsInCtrlRect());
        mouse(t.view.viewport(), QEvent::MouseButtonPress, onOpen, Qt::LeftButton);
        QCOMPARE(t.open.getBtnState(), 2);
        QCOMPARE(t.remove.getBtnState(), 0);
        mouse(t.view.viewport(), QEvent::MouseButtonRelease, onOpen);
        QCOMPARE(t.open.getBtnState(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().value<QModelIndex>().row(), 1);
        QCOMPARE(anyClick.count(), 1);
        // A double click over a button is kept from the view.
        mouse(t.view.viewport(), QEvent::MouseButtonDblClick, onOpen, Qt::LeftButton);
        QCOMPARE(doubled.count(), 0);
        // Between the buttons: nothing consumed.
        const QPoint gap = t.cellPoint(1, 1, 45);
        mouse(t.view.viewport(), QEvent::MouseMove, gap);
        QVERIFY(!t.view.mouseIsInCtrlRect());
        QCOMPARE(t.open.getBtnState(), 0);
    }

    void hiddenAndDisabledButtons()
    {
        Table t(*this, 2);
        QSignalSpy openClicks(&t.open, &QBQStyleButton::emitClickIndex);
        QSignalSpy removeClicks(&t.remove, &QBQStyleButton::emitClickIndex);
        QSignalSpy anyClick(&t.delegate, &QBQBaseStyleDelegate::clickWidgt);
        // A hidden button takes no clicks: pressing where it would stand raises neither its own
        // signal nor that of the delegate.
        t.open.setShow(false);
        const QPoint onOpen = t.cellPoint(0, 1, 30);
        mouse(t.view.viewport(), QEvent::MouseButtonPress, onOpen, Qt::LeftButton);
        mouse(t.view.viewport(), QEvent::MouseButtonRelease, onOpen);
        QCOMPARE(openClicks.count(), 0);
        QCOMPARE(anyClick.count(), 0);
        // A record that disables the column: the delegate's click only.
        t.rows.list[1]->setColumnEnable(1, false);
        const QPoint onRemove = t.cellPoint(1, 1, 60);
        mouse(t.view.viewport(), QEvent::MouseButtonPress, onRemove, Qt::LeftButton);
        mouse(t.view.viewport(), QEvent::MouseButtonRelease, onRemove);
        // Contrast with the hidden button: here the press still lands on a control, so the
        // delegate reports it while the button stays silent.
        QCOMPARE(removeClicks.count(), 0);
        QCOMPARE(anyClick.count(), 1);
    }

    void selectedRowsUseTheSelectedStrip()
    {
        Table t(*this, 3);
        // Groups are by default drawn on the hover row only. Without this call neither row would
        // show a button, as no pointer is over the table.
        t.group.setHoverShow(false);
        t.view.selectRow(1);
        QImage shot(t.view.viewport()->size(), QImage::Format_ARGB32);
        shot.fill(Qt::black);
        t.view.viewport()->render(&shot);
        // Offset 32 lies inside the open button, which covers 23 to 42.
        const QPoint selected = t.cellPoint(1, 1, 32);
        const QPoint plain = t.cellPoint(0, 1, 32);
        QCOMPARE(QColor(shot.pixel(selected)), QColor(200, 60, 60));
        QCOMPARE(QColor(shot.pixel(plain)), QColor(40, 90, 160));
        // The selection colour of the delegate fills the rest of a selected row.
        QCOMPARE(QColor(shot.pixel(t.cellPoint(1, 0, 140))), t.delegate.getSelectedBackgroundColor());
    }

    void progressFillWidth_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::newRow("start") << 0.0 << 100.0 << 0.0 << 0;
        // The width is the share of the range times the 80 pixels, held between 0 and 80. For the
        // offset range this is (15 - 10) / (20 - 10) * 80 = 40.
        QTest::newRow("half") << 0.0 << 100.0 << 50.0 << 40;
        QTest::newRow("end") << 0.0 << 100.0 << 100.0 << 80;
        QTest::newRow("above the range") << 0.0 << 100.0 << 250.0 << 80;
        QTest::newRow("below the range") << 0.0 << 100.0 << -5.0 << 0;
        QTest::newRow("offset range") << 10.0 << 20.0 << 15.0 << 40;
        // Ranges without a positive length have no meaningful share; they give 0 instead of a
        // division by zero or a negative width. A value that is not a number ends at 0 too.
        QTest::newRow("empty range") << 5.0 << 5.0 << 5.0 << 0;
        QTest::newRow("reversed range") << 100.0 << 0.0 << 50.0 << 0;
        QTest::newRow("not a number") << 0.0 << 100.0 << std::nan("") << 0;
    }

    void progressFillWidth()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(int, width);
        QBQStyleProgress progress;
        progress.setRange(minimum, maximum);
        QCOMPARE(progress.fillWidth(80, value), width);
        QCOMPARE(progress.fillWidth(0, value), 0);
    }

    void progressCellShowsEachRowsValue()
    {
        // Column 1 gives each row's progress: 0, 50, 100 and none.
        struct ProgressModel : TitleModel
        {
            using TitleModel::TitleModel;
            QVariant data(const QModelIndex& index, int role) const override
            {
                // Row 3 falls through to the base class and so has no progress value; the test
                // expects it to show a bare track.
                if (role == QBQStyleProgress::ProgressRole && index.column() == 1 && index.row() < 3)
                    return index.row() * 50;
                return TitleModel::data(index, role);
            }
        };
        Rows rows;
        for (int i = 0; i < 4; ++i)
            rows.add("r" + std::to_string(i));
        ProgressModel model;
        model.setHeaderList({"Name", "Progress"});
        model.setDatas(&rows.list);
        QBQBaseStyleDelegate delegate;
        QBQStyleButton stop;
        stop.setButtonImage(strip("stop", {20, 20}, QColor(40, 90, 160)), QString(), false);
        QBQStyleProgress progress;
        // The bar covers offsets 0 to 79 and the button 80 to 99, as the group is aligned left and
        // adds no spacing by default. The total of 100 checked below confirms that.
        progress.resize(80, 10);
        QPalette palette = progress.palette();
        // Until pictures are set, Base colours the track and Highlight the fill.
        palette.setColor(QPalette::Base, QColor(30, 30, 30));
        palette.setColor(QPalette::Highlight, QColor(0, 200, 0));
        progress.setPalette(palette);
        QDelegateControl group(1);
        QVERIFY(group.addProgress(&progress));
        QVERIFY(group.addButton(&stop));
        // A null pointer is refused and not counted, so the group still holds two controls.
        QVERIFY(!group.addProgress(nullptr));
        QCOMPARE(group.count(), 2);
        QCOMPARE(group.allWidgetWidth(), 100);
        group.setDrawAlignment(Qt::AlignLeft);
        group.setHoverShow(false);
        delegate.addButtonWidget(&group);
        QBQTableView view;
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.setSourceModel(&model);
        view.setStyleDelegate(&delegate);
        view.resize(300, 200);
        view.setColumnWidth(0, 100);
        view.setColumnWidth(1, 150);
        view.show();

        auto at = [&](int row, int dx) {
            const QRect r = view.visualRect(model.index(row, 1));
            return QPoint(r.left() + dx, r.center().y());
        };
        auto render = [&] {
            QImage shot(view.viewport()->size(), QImage::Format_ARGB32);
            shot.fill(Qt::black);
            view.viewport()->render(&shot);
            return shot;
        };
        const QColor track(30, 30, 30), fill(0, 200, 0);
        QImage shot = render();
        QCOMPARE(QColor(shot.pixel(at(0, 5))), track);
        // At 50 percent the fill ends after offset 39, so 35 and 45 sit on either side of the
        // edge.
        QCOMPARE(QColor(shot.pixel(at(1, 35))), fill);
        QCOMPARE(QColor(shot.pixel(at(1, 45))), track);
        QCOMPARE(QColor(shot.pixel(at(2, 75))), fill);
        QCOMPARE(QColor(shot.pixel(at(3, 5))), track);
        // The button after it keeps its place and its look.
        QCOMPARE(QColor(shot.pixel(at(1, 90))), QColor(40, 90, 160));

        // Pictures: the fill is cut at the row's share, not squeezed into it.
        const QString trackPicture = solid("track", {160, 20}, QColor(60, 60, 200));
        QImage gradient(160, 20, QImage::Format_ARGB32);
        // Two halves in different colours reveal scaling. In the row at 50 percent a cut fill
        // shows red up to offset 39; a fill squeezed to 40 pixels would turn yellow at offset 20,
        // the very pixel tested below.
        for (int x = 0; x < 160; ++x)
            for (int y = 0; y < 20; ++y)
                gradient.setPixelColor(x, y, x < 80 ? QColor(200, 0, 0) : QColor(200, 200, 0));
        const QString fillPicture = m_dir.path() + "/fill.png";
        QVERIFY(gradient.save(fillPicture));
        // A missing track picture makes the call fail and leaves the size alone. The good pictures
        // are 160x20 pixels, so at half size they give 80x10 again.
        QVERIFY(!progress.setProgressImage(m_dir.path() + "/missing.png", fillPicture));
        QCOMPARE(progress.size(), QSize(80, 10));
        QVERIFY(progress.setProgressImage(trackPicture, fillPicture));
        QCOMPARE(progress.size(), QSize(80, 10));
        shot = render();
        const QString shots = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        // The screenshot is only for looking at. When the folder cannot be created, it is skipped
        // and the test goes on.
        if (QDir().mkpath(shots))
            shot.save(shots + "/table_progress_cells.png");
        QCOMPARE(QColor(shot.pixel(at(0, 5))), QColor(60, 60, 200));
        QCOMPARE(QColor(shot.pixel(at(1, 20))), QColor(200, 0, 0));
        QCOMPARE(QColor(shot.pixel(at(1, 60))), QColor(60, 60, 200));
        QCOMPARE(QColor(shot.pixel(at(2, 60))), QColor(200, 200, 0));

        // It takes no clicks: the pointer over it is over the row.
        QSignalSpy anyClick(&delegate, &QBQBaseStyleDelegate::clickWidgt);
        // Moving, pressing and releasing over the bar must all pass by the delegate, while offset
        // 90, on the button of the same cell, still counts as a control.
        mouse(view.viewport(), QEvent::MouseMove, at(1, 20));
        QVERIFY(!view.mouseIsInCtrlRect());
        mouse(view.viewport(), QEvent::MouseButtonPress, at(1, 20), Qt::LeftButton);
        mouse(view.viewport(), QEvent::MouseButtonRelease, at(1, 20));
        QCOMPARE(anyClick.count(), 0);
        mouse(view.viewport(), QEvent::MouseMove, at(1, 90));
        QVERIFY(view.mouseIsInCtrlRect());
    }

    void hoverOnlyGroupsShowOnTheHoverRow()
    {
        Table t(*this, 3);
        auto render = [&] {
            QImage shot(t.view.viewport()->size(), QImage::Format_ARGB32);
            shot.fill(Qt::black);
            t.view.viewport()->render(&shot);
            return shot;
        };
        // The pointer is over column 0 and the buttons are in column 1: the whole row counts as
        // hovered, not just the cell.
        mouse(t.view.viewport(), QEvent::MouseMove, t.cellPoint(2, 0, 10));
        QImage shot = render();
        QCOMPARE(QColor(shot.pixel(t.cellPoint(2, 1, 32))), QColor(40, 90, 160));
        QVERIFY(QColor(shot.pixel(t.cellPoint(0, 1, 32))) != QColor(40, 90, 160));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&t.view, &leave);
        shot = render();
        QVERIFY(QColor(shot.pixel(t.cellPoint(2, 1, 32))) != QColor(40, 90, 160));
    }

    void checkColumnThroughTheDelegate()
    {
        Table t(*this, 3);
        t.rows.list[2]->SetCheck(2);
        t.delegate.setCheckInColumn(0);
        // The order here is unchecked, partial, checked, while the header's setCheckImage takes
        // checked first. Pictures of 28 pixels are shown at half size, hence the width of 14.
        t.delegate.setCheckboxImage(solid("unchecked", {28, 28}, Qt::gray), solid("partial", {28, 28}, Qt::yellow),
                                    solid("checked", {28, 28}, Qt::green));
        QCOMPARE(t.delegate.checkboxWidth(), 14);
        t.delegate.setCheckboxOffest(3);
        // Connected before the first press, so that the sorter hears of every change the delegate
        // reports.
        connect(&t.delegate, &QBQBaseStyleDelegate::emitCheckStateChange, &t.sorter,
                &QBQBaseSortModel::itemCheckStateChanged);
        QSignalSpy changes(&t.delegate, &QBQBaseStyleDelegate::emitCheckStateChange);
        // Box at x 5..18 of the cell; 2 pixels left of it is inside the hit offsets.
        mouse(t.view.viewport(), QEvent::MouseButtonPress, t.cellPoint(0, 0, 3), Qt::LeftButton);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(1).toInt(), 2);
        QCOMPARE(t.rows.list[0]->GetCheck(), 2);
        // The toggle belongs to the press; a second change on release would undo it.
        mouse(t.view.viewport(), QEvent::MouseButtonRelease, t.cellPoint(0, 0, 3));
        QCOMPARE(changes.count(), 1);
        // This record started as checked (2), so the press takes it to 0, the opposite way from
        // row 0.
        mouse(t.view.viewport(), QEvent::MouseButtonPress, t.cellPoint(2, 0, 10), Qt::LeftButton);
        QCOMPARE(changes.last().at(1).toInt(), 0);
        QCOMPARE(t.rows.list[2]->GetCheck(), 0);
        // Far from the box: no toggle.
        mouse(t.view.viewport(), QEvent::MouseButtonPress, t.cellPoint(1, 0, 100), Qt::LeftButton);
        QCOMPARE(changes.count(), 2);
        QImage shot(t.view.viewport()->size(), QImage::Format_ARGB32);
        t.view.viewport()->render(&shot);
        QCOMPARE(QColor(shot.pixel(t.cellPoint(0, 0, 10))), QColor(Qt::green));
        QCOMPARE(QColor(shot.pixel(t.cellPoint(1, 0, 10))), QColor(Qt::gray));
    }

    void headerCheckBoxSelectsAllOrNone()
    {
        Table t(*this, 3);
        QCheckHeaderView header(Qt::Horizontal);
        t.view.setHorizontalHeader(&header);
        header.setTristate(true);
        // The two connections form a circle: the header sets all rows, and the sorter reports the
        // combined state back to the header. It does not run on endlessly because OnStateChanged
        // updates the box without emitting checkChange, which the unchanged count further down
        // confirms.
        connect(&header, &QCheckHeaderView::checkChange, &t.sorter,
                qOverload<bool>(&QBQBaseSortModel::setAllItemCheck));
        connect(&t.sorter, &QBQBaseSortModel::itemCheckChange, &header, &QCheckHeaderView::OnStateChanged);
        QSignalSpy all(&header, &QCheckHeaderView::checkChange);

        header.checkBox()->click();
        QCOMPARE(all.count(), 1);
        QCOMPARE(all.last().first().toBool(), true);
        QCOMPARE(header.getCheckState(), Qt::Checked);
        for (IBaseChunk* r : t.rows.list)
            QCOMPARE(r->GetCheck(), 2);
        // One row unchecked: the header shows partial, without a click signal.
        t.sorter.itemCheckStateChanged(t.sorter.index(0, 0), 0);
        QCOMPARE(header.getCheckState(), Qt::PartiallyChecked);
        QCOMPARE(all.count(), 1);
        // From partial, a click goes to checked and selects all rows; only a click on a checked
        // box clears them.
        header.checkBox()->click();
        QCOMPARE(all.last().first().toBool(), true);
        QCOMPARE(header.getCheckState(), Qt::Checked);
        header.checkBox()->click();
        QCOMPARE(all.last().first().toBool(), false);
        for (IBaseChunk* r : t.rows.list)
            QCOMPARE(r->GetCheck(), 0);
        // Without the third state a report of 1, partial, is not shown and the box stays
        // unchecked.
        header.setTristate(false);
        header.OnStateChanged(1);
        QCOMPARE(header.getCheckState(), Qt::Unchecked);
    }

    void headerCheckBoxTakesTheSkin()
    {
        Table t(*this, 2);
        // Allocated with new because the view takes ownership of its header and deletes it.
        auto* owned = new QCheckHeaderView(Qt::Horizontal);
        t.view.setHorizontalHeader(owned);
        QCheckHeaderView& header = *owned;
        QVERIFY(header.setBackgroundImage(solid("header", {8, 30}, QColor(50, 50, 60))));
        header.setTristate(true);
        // The header passes its pictures as single frames.
        header.setCheckImage(solid("hc_on", {14, 14}, Qt::green), solid("hc_off", {14, 14}, Qt::gray),
                             solid("hc_part", {14, 14}, Qt::yellow));
        QVERIFY(header.checkBox()->isCustomDraw());
        // Pictures of 14 pixels are drawn at half size, as in the delegate.
        QCOMPARE(header.checkBox()->boxRect().size(), QSize(7, 7));
        // Sized to the pictures, not to the platform box it had.
        QCOMPARE(header.checkBox()->width(), 7);
        // Column 3 is the middle of the 7-pixel box, away from its edges.
        auto boxColour = [&] {
            const QImage shot = header.checkBox()->grab().toImage();
            return QColor(shot.pixel(3, shot.height() / 2));
        };
        header.setCheckState(Qt::PartiallyChecked);
        QCOMPARE(boxColour(), QColor(Qt::yellow));
        header.setCheckState(Qt::Checked);
        QCOMPARE(boxColour(), QColor(Qt::green));
        header.setCheckState(Qt::Unchecked);
        QCOMPARE(boxColour(), QColor(Qt::gray));
        // A missing checked picture leaves the pictures as they were.
        header.setCheckImage(QStringLiteral("/nonexistent/on.png"), QString(), QString());
        QVERIFY(header.checkBox()->isCustomDraw());
    }

    void headerImagesAndSortLock()
    {
        Table t(*this, 2);
        auto* owned = new QCheckHeaderView(Qt::Horizontal);
        t.view.setHorizontalHeader(owned); // the view owns its header
        QCheckHeaderView& header = *owned;
        QVERIFY(!header.setBackgroundImage(QStringLiteral("/nonexistent/bg.png")));
        QVERIFY(header.setBackgroundImage(solid("header", {8, 30}, QColor(50, 50, 60))));
        // The header takes the full 30 pixels of the picture as its height; backgrounds are not
        // halved like the check pictures.
        QCOMPARE(header.height(), 30);
        QVERIFY(header.setOrderFlagsImage(solid("arrow", {14, 8}, Qt::white)));
        QVERIFY(header.setSelBackgroundImage(solid("header_sel", {8, 30}, QColor(80, 80, 90))));
        header.setSortEnable(1, false);
        QVERIFY(!header.sortEnable(1));
        // The position is asked from the header itself, because the widths set in Table were given
        // to the header that was replaced.
        const QPoint overActions(header.sectionViewportPosition(1) + 20, 10);
        mouse(header.viewport(), QEvent::MouseMove, overActions);
        // Qt has one clickable flag for the whole header, so a lock on a single section works by
        // switching that flag as the pointer moves from section to section. A move must therefore
        // come before the press.
        QVERIFY(!header.sectionsClickable());
        mouse(header.viewport(), QEvent::MouseMove, QPoint(20, 10));
        QVERIFY(header.sectionsClickable());
        mouse(header.viewport(), QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
        QCOMPARE(header.pressedSection(), 0);
        mouse(header.viewport(), QEvent::MouseButtonRelease, QPoint(20, 10));
        // The value -1 means that no section is pressed.
        QCOMPARE(header.pressedSection(), -1);
        header.setSortEnable(1, true);
        QVERIFY(header.sortEnable(1));
    }
};

// Supplies main with an application object, which the widgets need, and runs the private slots in
// the order they are declared.
QTEST_MAIN(TestQBQTableView)
#include "test_QBQTableView.moc"
