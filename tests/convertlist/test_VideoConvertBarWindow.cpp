/*
 * Shows rows in a real window and judges them by widget state and by pixels grabbed from the
 * screen. The tests place rows 71 pixels high without gaps, so row i starts at y = i * 71, and the
 * pixel checks rest on that. Pointer moves and clicks go through the event loop, so their effects
 * are awaited before they are checked. Items live in a list shared by the tests, which each one
 * empties at its end, and the encoding mode set in initTestCase() carries from test to test.
 */
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "tests/convertlist/VideoConvertBarSupport.h"
#include "convertlist/VideoConvertBar.h"
#include "platform/jxcodec/libJXCodec.h"
#include "toolkit_b/controls/QBQScrollBar.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQComboBoxItem.h"

// Rows in their skin on a real X screen: the three looks, the layout of the
// info line, and the hover buttons. Screenshots stay in <build>/screenshots.
class TestVideoConvertBarWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name;
    }

    static QImage shoot(QWidget& window, const QString& name)
    {
        // Pending paint events run first, otherwise the grab could show the state before the last
        // change. The fixed RGB32 format lets pixels of different shots be compared directly.
        QCoreApplication::processEvents();
        const QImage image =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        image.save(shotPath(name));
        return image;
    }

    // True when some pixel of the area differs from its top-left pixel.
    static bool drawnIn(const QImage& image, QRect area)
    {
        const QRgb first = image.pixel(area.topLeft());
        // QRect's bottom() and right() are the last row and column inside the area, hence <=: a
        // height of 15 from y 43 ends at 57.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) != first)
                    return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        QVERIFY(rows::encodingMode());
    }

    void threeLooksAndHover()
    {
        QWidget window;
        window.setWindowTitle("List rows");
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QList<VideoConvertBar*> bars;
        const QStringList sources{TestMedia::fixture("multi.mkv"), TestMedia::fixture("multi.mkv"),
                                  TestMedia::fixture("multi.mkv")};
        for (int i = 0; i < 3; ++i) {
            BqVideoConvertItem* item = rows::add(sources[i]);
            QVERIFY(item);
            auto* bar = new VideoConvertBar(&window);
            bar->setVideoItemInfo(item);
            layout->addWidget(bar);
            bars << bar;
        }
        // Row 0 keeps the state it was built with and serves as the normal look that the disabled
        // row is compared with at the end.
        bars[1]->setMouseState(QConvertMouseState_Pressed);
        bars[2]->setMouseState(QConvertMouseState_Selected);
        window.resize(900, 3 * 71);
        window.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(890, 300)); // outside: no hover yet
        QTest::qWait(200);

        for (VideoConvertBar* bar : bars) {
            QCOMPARE(bar->m_videoIconWidget->pos(), QPoint(8, 8));
            QCOMPARE(bar->m_labVideoName->y(), 10);
            // right() is the icon's last column, so with the icon at x 8 and w pixels wide,
            // right() is 7 + w and the name starts at 17 + w.
            QCOMPARE(bar->m_labVideoName->x(), bar->m_videoIconWidget->geometry().right() + 10);
        }
        const QImage shot = shoot(window, "convertlist_rows.png");
        const int r = bars[0]->m_videoIconWidget->geometry().right();
        QList<QColor> looks;
        for (int i = 0; i < 3; ++i) {
            const int top = i * 71;
            // Info icons at R + 8, R + 115, R + 222 in the band 43..57.
            for (int x : {r + 8, r + 115, r + 222})
                QVERIFY2(drawnIn(shot, QRect(x, top + 43, 12, 15)), qPrintable(QString("row %1 x %2").arg(i).arg(x)));
            // The area spans r + 25 to r + 104, between the first icon, which ends at r + 19, and
            // the second at r + 115, so neither icon can make this check pass.
            QVERIFY(drawnIn(shot, QRect(r + 25, top + 43, 80, 15))); // duration text
            // Samples lie at the same place in each row, at y 20, 91 and 162, so a difference
            // comes from the row's look and not from the position.
            looks << QColor(shot.pixel(600, top + 20));
            QVERIFY(looks.last() != QColor(255, 0, 0));
        }
        // All three pairs are needed: rows 0 and 2 could match even when both differ from row 1.
        QVERIFY(looks[0] != looks[1] && looks[1] != looks[2] && looks[0] != looks[2]);

        // Hover shows close, play, rename and edit; leaving hides them.
        VideoConvertBar* first = bars[0];
        const QList<QWidget*> hoverButtons{first->m_btnClose, first->m_btnPlayer, first->m_btnEditName,
                                           first->m_btnEdit};
        QTest::mouseMove(first, QPoint(450, 20));
        QTRY_VERIFY(first->m_btnClose->isVisible());
        // Only the close button is waited for; the others are checked at once, so all four must
        // appear together.
        for (QWidget* w : hoverButtons)
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(int(first->getMouseState()), 1);
        shoot(window, "convertlist_row_hover.png");
        QTest::mouseMove(&window, QPoint(450, 400));
        // The position is relative to the first row, which is 71 high, so y 100 lands 29 pixels
        // down in the second row and the pointer has left the first.
        QTest::mouseMove(first, QPoint(450, 100));
        QTRY_VERIFY(!first->m_btnClose->isVisible());
        for (QWidget* w : hoverButtons)
            QVERIFY(!w->isVisible());

        // Hovering a selected row keeps its look; its buttons use the upper strips.
        QTest::mouseMove(bars[2], QPoint(450, 20));
        QTRY_VERIFY(bars[2]->m_btnEdit->isVisible());
        QCOMPARE(int(bars[2]->getMouseState()), 2);
        shoot(window, "convertlist_row_selected_hover.png");
        QTest::mouseMove(&window, QPoint(450, 400));
        QTest::mouseMove(bars[0], QPoint(450, 100));
        QTRY_VERIFY(!bars[2]->m_btnEdit->isVisible());
        QCOMPARE(int(bars[2]->getMouseState()), 2);

        // A disabled row paints the normal look whatever its state.
        bars[2]->setEnabled(false);
        const QImage disabled = shoot(window, "convertlist_rows_disabled.png");
        // This row is still in the selected state, yet its pixel at y 162 must equal the normal
        // sample from row 0 at y 20.
        QCOMPARE(QColor(disabled.pixel(600, 2 * 71 + 20)), looks[0]);
        rows::list()->ClearItems();
    }

    void highSpeedPopup()
    {
        QVERIFY(rows::chooseFormat("General Video", "3002", true));
        QWidget window;
        window.setWindowTitle("High-speed row");
        window.resize(900, 71);
        window.move(20, 20);
        BqVideoConvertItem* item = rows::add(TestMedia::fixture("multi.mkv"));
        QVERIFY(item);
        auto* bar = new VideoConvertBar(&window);
        bar->resize(900, 71);
        bar->setVideoItemInfo(item);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->m_cmbAudio->showPopup();
        QTRY_VERIFY(bar->m_cmbAudio->popupList()->isVisible());
        QTest::qWait(200);
        // The popup is a window of its own, so the whole screen is grabbed and then cropped to the
        // row near (20, 20) and the space below it.
        const QImage screen = window.screen()->grabWindow(0).toImage();
        screen.copy(0, 0, 960, 260).save(shotPath("convertlist_row_audio_popup.png"));
        QVERIFY(bar->m_cmbAudio->checkMode());
        bar->m_cmbAudio->hidePopup();
        rows::list()->ClearItems();
        // The mode outlives this test, so it is put back here for the test that follows.
        QVERIFY(rows::encodingMode());
    }

    // A row's track lists take their style sheet, and make their popup list
    // and its rows, when first opened: until then they carry none, yet the
    // closed row and the open list look as those of a row whose lists had
    // them from the start. A track clicked in the list is chosen.
    void trackListStyledOnFirstOpening()
    {
        QWidget window;
        window.setWindowTitle("Rows styled on opening");
        window.resize(900, 2 * 71);
        window.move(20, 20);
        VideoConvertBar* rowsShown[2] = {};
        for (int i = 0; i < 2; ++i) {
            BqVideoConvertItem* item = rows::add(TestMedia::fixture("multi.mkv"));
            QVERIFY(item);
            rowsShown[i] = new VideoConvertBar(&window);
            rowsShown[i]->setGeometry(0, i * 71, 900, 71);
            rowsShown[i]->setVideoItemInfo(item);
        }
        VideoConvertBar* waiting = rowsShown[0];
        VideoConvertBar* styled = rowsShown[1];
        // Switching both delays off makes this row the reference: its lists must have their style
        // sheet before anything is opened, which is checked below.
        for (QCheckboxCombobox* combo : {styled->m_cmbAudio, styled->m_cmbSubtitle}) {
            combo->setStyleOnFirstOpen(false);
            combo->setListOnFirstOpen(false);
        }
        // Away from both rows: neither shows its hover look.
        QCursor::setPos(1200, 780);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!styled->m_btnEdit->isVisible() && !waiting->m_btnEdit->isVisible());
        for (QCheckboxCombobox* combo : {waiting->m_cmbAudio, waiting->m_cmbSubtitle}) {
            QCOMPARE(combo->styleSheet(), QString());
            // Nor any popup, list or rows: its entries wait too.
            QVERIFY(combo->findChildren<QListWidget*>().isEmpty());
            // findChildren() also returns children that are top-level windows, so a popup made too
            // early would be caught here.
            for (QWidget* child : combo->findChildren<QWidget*>())
                QVERIFY2(!child->isWindow(), child->metaObject()->className());
            QVERIFY(combo->count() >= 2);
        }
        // Without this check the next comparison would also pass with two empty strings.
        QVERIFY(!styled->m_cmbAudio->styleSheetRules().isEmpty());
        QCOMPARE(styled->m_cmbAudio->styleSheet(), styled->m_cmbAudio->styleSheetRules());
        const QImage closed = shoot(window, "convertlist_rows_styled_on_opening.png");
        // Both rows show the same fixture, so their halves of the shot, starting at y 0 and y 71,
        // must match pixel for pixel.
        QCOMPARE(closed.copy(0, 0, 900, 71), closed.copy(0, 71, 900, 71));

        // Opened by a click on the arrow, as the user opens it.
        auto open = [&](QCheckboxCombobox* combo, const QString& name) {
            QTest::mouseClick(combo->dropDownButton(), Qt::LeftButton);
            // QVERIFY returns no value and so cannot be used in a lambda that returns an image; a
            // null image reports the failure and the caller checks for it.
            if (!QTest::qWaitFor([&] { return combo->popupList()->isVisible(); }, 5000))
                return QImage();
            QWidget* popup = combo->popupList()->window();
            if (!QTest::qWaitForWindowExposed(popup))
                return QImage();
            QTest::qWait(100);
            const QImage image = popup->screen()->grabWindow(popup->winId()).toImage();
            image.save(shotPath(name));
            return image;
        };
        const QImage styledList = open(styled->m_cmbAudio, "convertlist_row_tracks_styled.png");
        QVERIFY(!styledList.isNull());
        styled->m_cmbAudio->hidePopup();
        QTRY_VERIFY(!styled->m_cmbAudio->popupList()->isVisible());
        QCheckboxCombobox* audio = waiting->m_cmbAudio;
        // The lists' dark scroll bars wait for the opening too.
        for (QCheckboxCombobox* combo : {audio, waiting->m_cmbSubtitle})
            QVERIFY(!qobject_cast<QBQScrollBar*>(combo->popupList()->verticalScrollBar()));
        const QImage waitedList = open(audio, "convertlist_row_tracks_styled_on_opening.png");
        QVERIFY(!waitedList.isNull());
        QCOMPARE(audio->styleSheet(), audio->styleSheetRules());
        QVERIFY(qobject_cast<QBQScrollBar*>(audio->popupList()->verticalScrollBar()));
        // Opening the audio list must leave the subtitle list of the same row waiting: each list
        // is styled by its own opening.
        QVERIFY(!qobject_cast<QBQScrollBar*>(waiting->m_cmbSubtitle->popupList()->verticalScrollBar()));
        // Sizes are compared first, so a list of another height fails with its numbers before the
        // images are compared.
        QCOMPARE(waitedList.size(), styledList.size());
        QCOMPARE(waitedList, styledList);

        const int last = audio->count() - 1;
        QVERIFY(last >= 2);
        // If the last entry were already the current one, the click could do nothing and the
        // checks below would still pass.
        QVERIFY(last != audio->currentIndex());
        QTest::mouseClick(audio->itemRow(last), Qt::LeftButton);
        // No hidePopup() here: the click on the entry itself has to close the list.
        QTRY_VERIFY(!audio->popupList()->isVisible());
        // The index, the text drawn in the closed box and the tick in the list must all agree on
        // the clicked track.
        QCOMPARE(audio->currentIndex(), last);
        QCOMPARE(audio->drawText(), audio->itemText(last));
        QVERIFY(audio->itemCheckState(last));
        rows::list()->ClearItems();
    }
};

QTEST_MAIN(TestVideoConvertBarWindow)
#include "test_VideoConvertBarWindow.moc"
