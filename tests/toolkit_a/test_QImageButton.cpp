/*
 * Checks the image buttons by painting them and comparing single pixels with the known colour of
 * each frame. Most tests share one generated strip of four frames, in the order normal, hover,
 * pressed and disabled, and drive the button through setters or synthetic mouse events.
 * QTextImageButton adds text, icon and stretched drawing, and QImageButtonEx a counting badge.
 * Buttons are grabbed without being shown, so what a test sees is the result of a fresh paint.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QImageButton.h"
#include "toolkit_a/QImageButtonEx.h"

#include <QFontMetrics>
#include "toolkit_a/QTextImageButton.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// Image buttons: one frame per state out of a four-frame strip.
class TestQImageButton : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_strip;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qRegisterMetaType<QMouseEvent*>();
        m_strip = tk::makeStrip(m_dir.path(), "strip.png", QSize(400, 60));
    }

    // The strip is 400x60, so one frame is 100x60 pixels and the button takes half of that, 50x30.
    // Until a text position is set, the text may use the whole button.
    void sizeIsOneLogicalFrame()
    {
        QImageButton image;
        QVERIFY(image.setBtnImage(m_strip));
        QCOMPARE(image.size(), QSize(50, 30));
        QTextImageButton text;
        QVERIFY(text.setBtnImage(m_strip));
        QCOMPARE(text.size(), QSize(50, 30));
        QCOMPARE(text.textRect(), QRect(0, 0, 50, 30));
    }

    // The state picks the frame of the same number. With the over state set, a disabled button
    // draws frame 2 instead of 3, and a number beyond the strip, such as 7, falls back to frame 0.
    void imageButtonFrames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("overState");
        QTest::addColumn<int>("frame");
        QTest::newRow("normal") << 0 << false << false << 0;
        QTest::newRow("hover") << 1 << false << false << 1;
        QTest::newRow("pressed") << 2 << false << false << 2;
        QTest::newRow("disabled") << 3 << true << false << 3;
        QTest::newRow("disabled over state") << 3 << true << true << 2;
        QTest::newRow("state out of range") << 7 << false << false << 0;
    }

    void imageButtonFrames()
    {
        QFETCH(int, state);
        QFETCH(bool, disabled);
        QFETCH(bool, overState);
        QFETCH(int, frame);
        QImageButton button;
        button.setBtnImage(m_strip);
        button.setEnabled(!disabled);
        button.setOverState(overState);
        // The state is set last, so that nothing set up before it can replace the state under
        // test.
        button.setBtnState(state);
        QVERIFY(tk::near(tk::pixel(&button, 25, 15), tk::frameColour(frame)));
    }

    // Frame and text colour are listed apart because they can differ: disabled with the over state
    // draws the pressed frame but keeps the disabled colour. A checked button uses the pressed
    // look for both, whatever its state.
    void textButtonFrames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("overState");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QColor>("textColour");
        const QColor normal(1, 1, 1), hover(2, 2, 2), pressed(3, 3, 3), disabled(4, 4, 4);
        QTest::newRow("normal") << 0 << false << false << 0 << normal;
        QTest::newRow("hover") << 1 << false << false << 1 << hover;
        QTest::newRow("pressed") << 2 << false << false << 2 << pressed;
        QTest::newRow("disabled") << 3 << false << false << 3 << disabled;
        QTest::newRow("disabled over state") << 3 << false << true << 2 << disabled;
        QTest::newRow("checked wins over hover") << 1 << true << false << 2 << pressed;
        QTest::newRow("checked wins over disabled") << 3 << true << false << 2 << pressed;
    }

    void textButtonFrames()
    {
        QFETCH(int, state);
        QFETCH(bool, checked);
        QFETCH(bool, overState);
        QFETCH(int, frame);
        QFETCH(QColor, textColour);
        QTextImageButton button;
        button.setBtnImage(m_strip);
        button.setTextColor(QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3), QColor(4, 4, 4));
        button.setOverState(overState);
        button.setCheckState(checked);
        // Here the states are reached by disabling the button or sending it events, which also
        // tests those handlers.
        if (state == 3)
            button.setEnabled(false);
        else if (state == 1)
            tk::enter(&button);
        else if (state == 2)
            tk::mouse(&button, QEvent::MouseButtonPress, QPoint(5, 5));
        // Being checked changes the look but not the state: a checked button under the pointer
        // still reports 1 while frame 2 is drawn.
        QCOMPARE(button.btnState(), state);
        QVERIFY(tk::near(tk::pixel(&button, 25, 15), tk::frameColour(frame)));
        QCOMPARE(button.currentTextColor(), textColour);
    }

    void singleColourForAllStates()
    {
        QTextImageButton button;
        button.setBtnImageAndText(m_strip, "Go", 12);
        button.setTextColor(QColor(9, 8, 7));
        for (int state : {0, 1}) {
            if (state == 1)
                tk::enter(&button);
            // The button paints itself before the colour is read, so the check covers the colour
            // used for that state.
            button.grab();
            QCOMPARE(button.currentTextColor(), QColor(9, 8, 7));
        }
    }

    // Releasing over the button shows the normal frame, not the hover frame.
    void releaseReturnsToNormal()
    {
        QTextImageButton text;
        text.setBtnImage(m_strip);
        QImageButton image;
        image.setBtnImage(m_strip);
        // Both classes must behave alike, so they go through one loop as plain widgets. QWidget
        // has no clicked member to point to, hence the signal is looked up by its text.
        for (QWidget* button : {static_cast<QWidget*>(&text), static_cast<QWidget*>(&image)}) {
            QSignalSpy clicked(button, SIGNAL(clicked()));
            tk::enter(button);
            tk::mouse(button, QEvent::MouseButtonPress, QPoint(10, 10));
            QVERIFY(tk::near(tk::pixel(button, 25, 15), tk::frameColour(2)));
            tk::mouse(button, QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
            QVERIFY(tk::near(tk::pixel(button, 25, 15), tk::frameColour(0)));
            QCOMPARE(clicked.count(), 1);
            // The hover frame comes back only after the pointer has left and entered again.
            tk::leave(button);
            tk::enter(button);
            QVERIFY(tk::near(tk::pixel(button, 25, 15), tk::frameColour(1)));
        }
    }

    // A change of the enabled flag moves the state by itself, with no call to a state setter: 3
    // when disabled, back to 0 when enabled.
    void enabledChangeSetsState()
    {
        QTextImageButton button;
        button.setBtnImage(m_strip);
        button.setEnabled(false);
        QCOMPARE(button.btnState(), 3);
        button.setEnabled(true);
        QCOMPARE(button.btnState(), 0);
    }

    // A strip 3 pixels wide cannot be cut into four frames, as 3 / 4 is 0 in whole numbers, so the
    // button gets width 0. Given a size by hand, it must draw the whole picture in each state
    // rather than nothing.
    void narrowStripDrawnWhole()
    {
        const QString narrow = tk::makeSolid(m_dir.path(), "narrow.png", QSize(3, 20), QColor(10, 120, 240));
        QImageButton button;
        button.setBtnImage(narrow);
        QCOMPARE(button.size(), QSize(0, 10));
        button.setFixedSize(4, 10);
        for (int state = 0; state < 4; ++state) {
            button.setBtnState(state);
            QVERIFY(tk::near(tk::pixel(&button, 0, 5), QColor(10, 120, 240)));
        }
    }

    // A move is reported only after a press. Its second argument is the x of the press, 12, and
    // not the 20 of the move; placing the button at 100 would expose a parent coordinate, which
    // would be 112.
    void pressEmitsMoveWithOffset()
    {
        QImageButton button;
        button.setBtnImage(m_strip);
        button.move(100, 100);
        QSignalSpy moved(&button, &QImageButton::mouseMove);
        tk::mouse(&button, QEvent::MouseMove, QPoint(12, 5));
        QCOMPARE(moved.count(), 0);
        tk::mouse(&button, QEvent::MouseButtonPress, QPoint(12, 5));
        tk::mouse(&button, QEvent::MouseMove, QPoint(20, 5));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(1).toInt(), 12);
    }

    void animationLabel()
    {
        QImageButton button;
        button.setBtnImage(m_strip);
        button.setBtnanimation(3, 4, m_dir.filePath("busy.gif"));
        auto* label = button.findChild<QLabel*>();
        QVERIFY(label);
        // The expected size is that of one strip frame in pixels, 400 / 4 by 60, not the button's
        // halved 50x30.
        QCOMPARE(label->geometry(), QRect(3, 4, 100, 60));
        button.setAnimationStart(true);
        QVERIFY(button.getAnimationState());
        // isHidden() is asked because isVisible() stays false for a child while its parent is not
        // on screen.
        QVERIFY(!label->isHidden());
        button.setAnimationStart(false);
        QVERIFY(!button.getAnimationState());
        QVERIFY(label->isHidden());
    }

    // Moving the text start to 30 narrows the rectangle instead of shifting it. The right edge
    // stays at 49, since QRect::right() is left + width - 1.
    void textAlignment()
    {
        QTextImageButton button;
        button.setBtnImageAndText(m_strip, "Convert", 12);
        QCOMPARE(button.textRect().left(), 0);
        button.setTextPOS(30, 0);
        QCOMPARE(button.textRect().left(), 30);
        QCOMPARE(button.textRect().right(), 49);
    }

    // A rectangle without a size takes over the icon's own size. The 14x10 icon counts in full,
    // unlike the strip, whose frames are halved.
    void iconRectTakesIconSize()
    {
        const QString icon = tk::makeSolid(m_dir.path(), "icon.png", QSize(14, 10), Qt::white);
        QTextImageButton button;
        button.setBtnImage(m_strip);
        button.setBtnIcon(icon);
        button.setIconRect(QRect(2, 3, 0, 0));
        button.grab();
        QCOMPARE(button.iconRect(), QRect(2, 3, 14, 10));
    }

    // A 30-wide target of a 60-wide logical frame: corners 10, edges from the middle.
    void nineGridNarrowTarget()
    {
        QTemporaryDir dir;
        QImage strip(480, 60, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; black also makes the three other frames differ from
        // the colours checked below.
        strip.fill(Qt::black);
        QPainter painter(&strip);
        // Frame 0: red left third, green middle, blue right third (in frame pixels).
        painter.fillRect(0, 0, 40, 60, QColor(200, 0, 0));
        painter.fillRect(40, 0, 40, 60, QColor(0, 200, 0));
        painter.fillRect(80, 0, 40, 60, QColor(0, 0, 200));
        // Drawing is finished before the image is saved.
        painter.end();
        const QString path = dir.filePath("grid.png");
        strip.save(path);
        QTextImageButton button;
        button.setBtnImage(path);
        button.setImgBtnRect(QRect(0, 0, 30, 30));
        const QImage shot = button.grab().toImage();
        // The target has three columns of 10, covering x 0 to 9, 10 to 19 and 20 to 29, and one
        // sample is taken in each.
        QVERIFY(tk::near(shot.pixelColor(4, 15), QColor(200, 0, 0)));
        QVERIFY(tk::near(shot.pixelColor(15, 15), QColor(0, 200, 0)));
        QVERIFY(tk::near(shot.pixelColor(25, 15), QColor(0, 0, 200)));
    }

    void wholeFrameWithoutGrid()
    {
        QTextImageButton button;
        button.setBtnImage(m_strip);
        button.setGridView(false);
        button.setImgBtnRect(QRect(0, 0, 80, 20));
        // The sample is the last pixel of the 80x20 target and lies beyond the original width of
        // 50, so it has the frame's colour only if the frame is stretched over the whole target.
        QVERIFY(tk::near(tk::pixel(&button, 79, 19), tk::frameColour(0)));
    }

    void missingImageDoesNotCrash()
    {
        QTextImageButton text;
        // The call returns true even though the file does not exist, so its result does not tell
        // whether an image was loaded; the size of 0x0 does.
        QVERIFY(text.setBtnImage(m_dir.filePath("none.png")));
        QCOMPARE(text.size(), QSize(0, 0));
        // Grabbing an empty widget paints nothing, so the button needs an area before its paint
        // code can be tried without an image.
        text.resize(20, 20);
        text.grab();
        QImageButton image;
        QVERIFY(image.setBtnImage(m_dir.filePath("none.png")));
        image.grab();
        QImageButton noStrip;
        noStrip.setBtnanimation(0, 0, m_dir.filePath("none.gif"));
        // With no strip set, starting the animation must leave the state false, whereas
        // animationLabel() sets a strip first and gets true.
        noStrip.setAnimationStart(true);
        QVERIFY(!noStrip.getAnimationState());
    }

    // The text stops at "99+" while the count itself goes on: at 100 itemCount() still returns
    // 100.
    void badge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("seven") << 7 << "7";
        QTest::newRow("ninety-nine") << 99 << "99";
        QTest::newRow("hundred") << 100 << "99+";
    }

    void badge()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QImageButtonEx button;
        button.setBtnImage(m_strip);
        for (int i = 0; i < count; ++i)
            button.addItemCount();
        QCOMPARE(button.itemCount(), count);
        QCOMPARE(QImageButtonEx::badgeText(count), text);
        button.grab();
        button.resetCount();
        QCOMPARE(button.itemCount(), 0);
    }

    // The label grows from one character to three, so a count for each length is tried. 4321
    // shares the text "99+" with 100.
    void badgeLabelInsideItsCircle_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("seven") << 7;
        QTest::newRow("ninety-nine") << 99;
        QTest::newRow("hundred") << 100;
        QTest::newRow("thousands") << 4321;
    }

    // The label's drawn box lies inside the circle, and no label pixel
    // (white) is drawn outside it.
    void badgeLabelInsideItsCircle()
    {
        QFETCH(int, count);
        QImageButtonEx button;
        // The 480x80 strip gives a 60x40 button, and plain black keeps any white pixel
        // attributable to the label.
        button.setBtnImage(tk::makeSolid(m_dir.path(), "plain.png", QSize(480, 80), QColor(0, 0, 0)));
        for (int i = 0; i < count; ++i)
            button.addItemCount();
        const QRect circle = button.badgeRect();
        QCOMPARE(circle.size(), QSize(20, 20));
        QVERIFY(QRect(QPoint(0, 0), button.size()).contains(circle));
        const QString text = QImageButtonEx::badgeText(count);
        QRect label = QFontMetrics(QImageButtonEx::badgeFont(count)).boundingRect(circle, Qt::AlignCenter, text);
        // The label's box must sit within the circle's inscribed square.
        const QRect inner = circle.adjusted(2, 2, -2, -2);
        // Taking 2 off each side leaves the label 16 of the circle's 20 units.
        QVERIFY2(label.width() <= inner.width(), qPrintable(QString::number(label.width())));
        QVERIFY2(circle.contains(label.center()), qPrintable(QString::number(label.x())));
        const QImage shot = button.grab().toImage();
        // An enlarged picture of each badge is kept for viewing, below JX_BUILD_DIR if that is set
        // and the temporary directory otherwise. Whether it could be saved does not affect the
        // test.
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        // The margins make the cut 6 + 20 + 2 = 28 wide and 5 + 20 + 6 = 31 high, the size that is
        // then enlarged eight times without distortion.
        shot.copy(circle.adjusted(-6, -5, 2, 6))
            .scaled(QSize(28, 31) * 8)
            .save(dir + QString("/badge_%1.png").arg(count));
        // QRect::center() rounds to a whole pixel, so the exact middle is taken from a QRectF.
        const QPointF centre = QRectF(circle).center();
        for (int y = 0; y < qMin(shot.height(), circle.bottom() + 6); ++y)
            for (int x = circle.left() - 8; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                const bool white = c.red() > 200 && c.green() > 200 && c.blue() > 200;
                // Adding 0.5 measures from the middle of the pixel. The limit of 10.5 allows half
                // a pixel beyond the radius of 10: offsets 6.5 and 7.5 give 98.5, within 110.25,
                // while 7.5 and 7.5 give 112.5 and fail if white.
                const double dx = x + 0.5 - centre.x(), dy = y + 0.5 - centre.y();
                QVERIFY2(!white || dx * dx + dy * dy <= 10.5 * 10.5,
                         qPrintable(QString("white at %1,%2").arg(x).arg(y)));
            }
    }

    // The badge is drawn only while counting, over the top-right corner.
    void badgeDrawnOnlyWithCount()
    {
        QImageButtonEx button;
        button.setBtnImage(tk::makeSolid(m_dir.path(), "plain.png", QSize(480, 80), QColor(0, 0, 0)));
        // On the 60-wide button this is x 48, a point inside the badge but black without it.
        const int x = button.width() - 12;
        const QColor before = tk::pixel(&button, x, 15);
        button.addItemCount();
        const QColor after = tk::pixel(&button, x, 15);
        QVERIFY(tk::near(before, QColor(0, 0, 0)));
        QVERIFY(!tk::near(after, QColor(0, 0, 0), 2));
    }
};

QTEST_MAIN(TestQImageButton)
#include "test_QImageButton.moc"
