/*
 * Shows a message box, a resizable dialog and a table with their skins, saves a PNG of each and
 * measures brightness in chosen regions to prove that text stands out. The message box and dialog
 * take their skins from the resource path prepared in initTestCase(), while the table's are
 * painted here into a temporary directory. Each test sets up its window, waits until it is
 * exposed, grabs it and then samples the shot through range(). The checks compare brightness
 * rather than exact glyphs, so they tolerate differences in font rendering.
 */
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/frame/QBQDialog.h"
#include "toolkit_b/frame/QBQMessageBox.h"
#include "toolkit_b/frame/QVeAnyUtiliy.h"
#include "toolkit_b/project/QInitProject.h"
#include "toolkit_b/table/QBQBaseSortModel.h"
#include "toolkit_b/table/QBQBaseStyleDelegate.h"
#include "toolkit_b/table/QBQStyleButton.h"
#include "toolkit_b/table/QBQTableView.h"
#include "toolkit_b/table/QCheckHeaderView.h"
#include "toolkit_b/table/QDelegateControl.h"

#include "tests/toolkit_b/TableFixture.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPainterPath>
#include <QTemporaryDir>

#include <functional>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QtTest>

// Real windows under Xvfb with the generated skins: grabbed, kept as PNGs
// under <build>/screenshots for a look, and checked for legible text.
class TestSkinScreenshots : public QObject
{
    Q_OBJECT

    static QString shotDir()
    {
        // The directory is created on demand, so each caller can save into it straight away.
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        return dir;
    }

    // The window over a plain desktop colour, as a user would see it.
    static QImage onDesktop(QWidget& w)
    {
        // Pixels the window leaves transparent stay transparent in the grab; the desktop colour
        // painted below fills them, so they don't reach the brightness checks as black.
        QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage desk(shot.size(), QImage::Format_ARGB32_Premultiplied);
        // Both images need the same ratio. With a shot at ratio 2 and a desk at ratio 1, the shot
        // would be drawn at half its pixel size and cover only a quarter of the desk.
        desk.setDevicePixelRatio(shot.devicePixelRatio());
        desk.fill(QColor(120, 130, 150));
        QPainter p(&desk);
        p.drawImage(0, 0, shot);
        return desk;
    }

    static int luminance(QRgb c) { return qGray(c); }

    // Brightest and darkest pixel of a region.
    static QPair<int, int> range(const QImage& image, const QRect& region)
    {
        // The limits start reversed so that the first pixel sets both. An empty region returns {0,
        // 255}, which fails every contrast check in this class instead of passing unnoticed.
        // pixel() counts device pixels, while the callers pass widget coordinates, so the two
        // agree at a device pixel ratio of 1.
        int hi = 0, lo = 255;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) {
                const int l = luminance(image.pixel(x, y));
                hi = qMax(hi, l);
                lo = qMin(lo, l);
            }
        return {hi, lo};
    }

    QTemporaryDir m_dir;

    // Table skins for the sample, painted here: glyph buttons, header, check boxes.
    QString paint(const QString& name, QSize pixels, std::function<void(QPainter&, int frame, QRectF)> draw, int frames)
    {
        // Draws the frames side by side in one transparent image, calling draw once per frame with
        // that frame's rectangle, and returns the path of the saved PNG. A 160 by 40 strip with 4
        // frames gives rectangles 40 wide, starting at x 0, 40, 80 and 120. The painter is shared
        // by all frames, so pen and brush carry over from one call to the next and each callback
        // has to set what it needs.
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal fw = qreal(pixels.width()) / frames;
        for (int i = 0; i < frames; ++i)
            draw(p, i, QRectF(i * fw, 0, fw, pixels.height()));
        // Painting has to be finished before the image is written out.
        p.end();
        const QString path = m_dir.path() + "/" + name + ".png";
        image.save(path);
        return path;
    }

    QString glyphStrip(const QString& name, int kind, QColor ink)
    {
        // Four frames of one glyph: a filled triangle for kind 0, a circle with a handle for kind
        // 1, a cross for anything else.
        return paint(
            name, {160, 40},
            [=](QPainter& p, int frame, QRectF r) {
                // Frame 0 has the plain ink, 1 a lighter and 2 a darker shade, and 3 a fixed grey
                // whatever the ink. With white ink, frame 1 stays white because it cannot get
                // lighter, and frame 2 falls to a grey of about 196.
                QColor c = frame == 1 ? ink.lighter(140)
                    : frame == 2      ? ink.darker(130)
                    : frame == 3      ? QColor(90, 90, 100)
                                      : ink;
                // Leaves a 20 by 20 square in each 40-pixel frame, so the 3-pixel pen cannot spill
                // into the neighbouring frame.
                const QRectF g = r.adjusted(10, 10, -10, -10);
                p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                if (kind == 0) {
                    QPainterPath tri;
                    tri.moveTo(g.left() + 3, g.top());
                    tri.lineTo(g.right(), g.center().y());
                    tri.lineTo(g.left() + 3, g.bottom());
                    tri.closeSubpath();
                    p.setBrush(c);
                    p.drawPath(tri);
                } else if (kind == 1) {
                    p.drawEllipse(QRectF(g.left(), g.top(), g.width() * 0.7, g.height() * 0.7));
                    // The circle is 14 wide in the 20-pixel square, so its lower right rim lies
                    // near 12 on both axes. The handle starts at 12.4, just outside it, and runs
                    // to the corner.
                    p.drawLine(QPointF(g.left() + g.width() * 0.62, g.top() + g.height() * 0.62), g.bottomRight());
                } else {
                    p.drawLine(g.topLeft(), g.bottomRight());
                    p.drawLine(g.topRight(), g.bottomLeft());
                }
            },
            4);
    }

    QString checkImage(const QString& name, int state)
    {
        // State 0 is an empty dark box; 1 and 2 share a lighter fill and add a dash or a tick.
        return paint(
            name, {28, 28},
            [=](QPainter& p, int, QRectF r) {
                const QRectF box = r.adjusted(2, 2, -2, -2);
                p.setPen(QPen(QColor(150, 148, 170), 2));
                p.setBrush(state ? QColor(86, 85, 115) : QColor(40, 39, 49));
                p.drawRoundedRect(box, 4, 4);
                p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                if (state == 2) {
                    QPainterPath tick;
                    // With the box spanning 2 to 26, the tick runs from (7, 14) down to (13, 20)
                    // and up to (21, 8).
                    tick.moveTo(box.left() + 5, box.center().y());
                    tick.lineTo(box.center().x() - 1, box.bottom() - 6);
                    tick.lineTo(box.right() - 5, box.top() + 6);
                    // drawPath() fills open paths too, as if they were closed, so the box's brush
                    // has to be dropped or the tick would become a filled triangle.
                    p.setBrush(Qt::NoBrush);
                    p.drawPath(tick);
                } else if (state == 1) {
                    p.drawLine(QPointF(box.left() + 6, box.center().y()), QPointF(box.right() - 6, box.center().y()));
                }
            },
            1);
    }

private slots:
    void initTestCase()
    {
        // Has to come before the tests that ask for the resource path. When the check below fails,
        // Qt Test skips the remaining test functions, so absent skins show up here once and not as
        // a series of odd brightness failures.
        QInitProject::InitProject(nullptr);
        QVERIFY(QFile::exists(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/bg_msg.png")));
    }

    void messageBoxes_data()
    {
        // Icon and style are held as plain numbers and cast to the message box's enums in the
        // test. The question and error texts contain line breaks, so multi-line layout is covered
        // as well.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("style");
        QTest::newRow("warning") << "msg_warning"
                                 << "Invalid DVD folder." << 1 << 1;
        QTest::newRow("question") << "msg_question"
                                  << "The file already exists.\nDo you want to replace it?" << 3 << 4;
        QTest::newRow("error")
            << "msg_error"
            << "File conversion failed, please check whether the output format parameters \nand output file "
               "directory are set correctly."
            << 4 << 2;
    }

    void messageBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(int, style);
        QBQMessageBox box(nullptr);
        box.setButtonStyle(QBQMessageBox::ButtonStyle(style));
        box.setMessageIcon(QBQMessageBox::Icon(icon));
        box.setMessage(text);
        box.show();
        // show() only requests the window; grabbing waits until the window system has exposed it.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shot = onDesktop(box);
        QVERIFY(shot.save(shotDir() + QStringLiteral("/%1.png").arg(name)));

        // Title: white on the dark title bar.
        const auto title = range(shot, QRect(40, 10, box.width() - 80, 18));
        // Both bounds are needed: a bar without text fails the first, and a bar whose dark
        // background is absent fails the second.
        QVERIFY2(title.first > 200 && title.second < 60,
                 qPrintable(QStringLiteral("%1 %2").arg(title.first).arg(title.second)));
        // Message: light grey on the dark body.
        const QRect text0 = box.getTextRect().adjusted(box.textIndent(), 20, 0, -20);
        // The region starts after the text indent and loses 20 pixels at the top and bottom, which
        // keeps it on the body around the message.
        const auto message = range(shot, text0);
        QVERIFY2(message.first > 170 && message.second < 70,
                 qPrintable(QStringLiteral("%1 %2").arg(message.first).arg(message.second)));
        // Button caption legible on its face.
        QBQBaseButton* button = box.answerButtons().first();
        // The inset keeps the button's rim out of the sample, so the contrast has to come from
        // caption and face. geometry() is relative to the button's parent and matches the shot as
        // long as that parent is the box itself.
        const auto caption = range(shot, button->geometry().adjusted(10, 6, -10, -6));
        // Only the difference is tested, so a light caption on a dark face and the reverse both
        // pass.
        QVERIFY(caption.first - caption.second > 100);
    }

    void resizableDialog()
    {
        QBQDialog dialog(nullptr);
        // Set before the window is shown, together with the frameless flag, so that the skin's
        // transparent corners stay see-through and onDesktop() can put its colour behind them.
        dialog.setAttribute(Qt::WA_TranslucentBackground);
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.setBackgroundImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/bg_msg.png"), true);
        // All four corners are 58 by 58, so the sample points of the flatness check, at x 100 and
        // 280 and y 170 in a 560 by 340 window, lie well outside them.
        dialog.setGridViewInfo({58, 58}, {58, 58}, {58, 58}, {58, 58});
        dialog.setTransparentW(8);
        dialog.setMoveTopHeight(30);
        dialog.setAlignment(Qt::AlignCenter);
        QPalette palette = dialog.palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        dialog.setPalette(palette);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(12);
        dialog.setFont(font);
        dialog.setTitleRect(QRect(0, 9, 0, 20));
        dialog.setDlgTitle(QStringLiteral("Converted files"));
        // Both buttons are children of the dialog, which deletes them when it goes out of scope.
        auto* ok = new QBQBaseButton(&dialog);
        ok->setButtonImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/btn_common.png"), true);
        ok->setTextColor(QColor(214, 214, 214), QColor(214, 214, 214), QColor(53, 52, 64), QColor(105, 104, 119));
        ok->setFont(font);
        ok->setText(QStringLiteral("Close"));
        ok->resize(100, 26);
        auto* off = new QBQBaseButton(&dialog);
        off->setButtonImage(QVeAnyUtiliy::getResourcePath() + QStringLiteral("/pic/btn_common.png"), true);
        off->setTextColor(QColor(214, 214, 214), QColor(214, 214, 214), QColor(53, 52, 64), QColor(105, 104, 119));
        off->setFont(font);
        off->setText(QStringLiteral("Disabled"));
        off->resize(100, 26);
        // One button stays enabled and one is disabled, so the picture shows the skin in both
        // states.
        off->setEnabled(false);
        dialog.resize(560, 340);
        // From the right edge: 8 margin, 20 gap and the button's 100 give x 432. Vertically, the
        // 50-pixel bottom bar starts at 282, and 12 more puts the 26-pixel button at 294, with 12
        // left below it. The second button sits 15 further left, at x 317.
        ok->move(560 - 8 - 20 - 100, 340 - 8 - 50 + 12);
        off->move(560 - 8 - 20 - 100 - 15 - 100, 340 - 8 - 50 + 12);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = onDesktop(dialog);
        QVERIFY(shot.save(shotDir() + QStringLiteral("/dialog.png")));
        // Stretched by the nine-grid: the body between the corners is flat.
        QCOMPARE(QColor(shot.pixel(280, 170)), QColor(shot.pixel(100, 170)));
        // The region covers x 200 to 359, around the dialog's middle at 280, where the centred
        // title is expected.
        const auto title = range(shot, QRect(200, 10, 160, 18));
        QVERIFY(title.first > 200 && title.second < 60);
    }

    void table()
    {
        // The rows come first because the model is given a pointer to their list; locals are
        // destroyed in reverse order, so the list outlives the model.
        Rows rows;
        const char* names[] = {"Holiday 2021.mp4", "interview_final.mkv", "Song of the sea.mp3", "trailer.mov",
                               "clip (1).avi"};
        for (int i = 0; i < 5; ++i)
            rows.add(names[i], 2, i == 3);
        TitleModel model;
        model.setHeaderList({"Name", "Actions"});
        model.setDatas(&rows.list);
        QBQBaseSortModel sorter;
        sorter.setSourceModel(&model);
        sorter.setItemBgColor(QColor(46, 45, 56), QColor(52, 51, 63));
        sorter.setItemTextColor(QColor(214, 214, 214), QColor(214, 214, 214));
        sorter.setHoverBgColor(QColor(73, 72, 87), QColor(255, 255, 255));

        QBQBaseStyleDelegate delegate;
        delegate.setSelectedBackgroundColor(QColor(86, 85, 115));
        delegate.setSelectedTextColor(QColor(255, 255, 255));
        delegate.setBottomLineColor(QColor(36, 35, 44));
        delegate.setCheckInColumn(0);
        // The images go in as unchecked, partial, checked, matching states 0, 1 and 2 of
        // checkImage().
        delegate.setCheckboxImage(checkImage("unchecked", 0), checkImage("partial", 1), checkImage("checked", 2));
        QBQStyleButton play, search, remove;
        // Each button gets two strips of the same glyph, the second in white ink.
        play.setButtonImage(glyphStrip("play", 0, QColor(200, 200, 214)), glyphStrip("play_sel", 0, Qt::white), false);
        search.setButtonImage(glyphStrip("search", 1, QColor(200, 200, 214)), glyphStrip("search_sel", 1, Qt::white),
                              false);
        remove.setButtonImage(glyphStrip("delete", 2, QColor(220, 110, 110)), glyphStrip("delete_sel", 2, Qt::white),
                              false);
        QDelegateControl group(1);
        group.addButton(&play);
        group.addButton(&search);
        group.addButton(&remove);
        group.setDrawSpacing(8);
        group.setHoverShow(false);
        // Called once all three buttons and the spacing are set, so that the widths are worked out
        // from the final contents.
        group.refreshAllWidgetWidth();
        delegate.addButtonWidget(&group);

        // Declared after the models, delegate and buttons, so it is destroyed before them and
        // never holds a pointer to a dead object. The header is the exception: it is created on
        // the heap and the view takes ownership of it.
        QBQTableView view;
        auto* header = new QCheckHeaderView(Qt::Horizontal);
        view.setHorizontalHeader(header);
        header->setBackgroundImage(paint(
            "header", {8, 30},
            [](QPainter& p, int, QRectF r) {
                p.fillRect(r, QColor(36, 35, 44));
                // bottom() of a QRectF is top plus height, here 30, so this line fills the last
                // pixel row, 29. A QRect would already report 29.
                p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), QColor(62, 61, 76));
            },
            1));
        header->setSlipImage(paint(
            "slip", {1, 16}, [](QPainter& p, int, QRectF r) { p.fillRect(r, QColor(70, 69, 86)); }, 1));
        header->setTextColor(QColor(214, 214, 214));
        header->setTristate(true);
        header->setCheckState(Qt::Checked);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(12);
        header->setFont(font);
        view.setModel(&sorter);
        view.setItemDelegate(&delegate);
        // The sorter and the delegate are handed over a second time through the view's own
        // setters, and the source model separately, since setModel() was given only the sorter.
        view.setSourceModel(&model);
        view.setSortModel(&sorter);
        view.setStyleDelegate(&delegate);
        QPalette palette = view.palette();
        palette.setColor(QPalette::Base, QColor(46, 45, 56));
        view.setPalette(palette);
        // 30 for the header skin, five times 27 for the rows and 4 spare make 169.
        view.resize(460, 30 + 5 * 27 + 4);
        // Column width and row selection need the model in place, because without it the view has
        // no columns or rows.
        view.setColumnWidth(0, 320);
        view.selectRow(1);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setSortingEnabled(true);
        // Enabling sorting already sorts by whatever the header's indicator says; this call fixes
        // the order to the first column, ascending.
        view.sortByColumn(0, Qt::AscendingOrder);
        // Pointer over the second row: hover colour there.
        const QRect hovered = view.visualRect(sorter.index(1, 0));
        // A made-up move, so the result does not depend on where the real pointer is. It carries
        // the same point in viewport and in global coordinates.
        QMouseEvent move(QEvent::MouseMove, QPointF(hovered.center()),
                         QPointF(view.viewport()->mapToGlobal(hovered.center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent() delivers at once, but repaints requested by the handler are only queued, so
        // the event loop runs before the grab.
        QApplication::sendEvent(view.viewport(), &move);
        QApplication::processEvents();
        const QImage shot = view.grab().toImage();
        QVERIFY(shot.save(shotDir() + QStringLiteral("/table.png")));
        // The state was set before the model was attached, so this shows that attaching, sorting
        // and painting left it alone.
        QCOMPARE(header->getCheckState(), Qt::Checked);
        // Row text legible: light glyphs over the dark rows.
        const QRect firstRow = view.visualRect(sorter.index(0, 0)).translated(0, header->height());
        // visualRect() is relative to the viewport and the shot covers the whole view, hence the
        // shift by the header's height above. The trimming leaves 140 of the column's 320 pixels,
        // from x 30 on.
        const auto text = range(shot, firstRow.adjusted(30, 6, -150, -6));
        QVERIFY2(text.first - text.second > 120, qPrintable(QStringLiteral("%1 %2").arg(text.first).arg(text.second)));
    }
};

QTEST_MAIN(TestSkinScreenshots)
#include "test_SkinScreenshots.moc"
