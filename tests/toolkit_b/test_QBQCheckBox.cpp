/*
 * Sets box pictures on QBQCheckBox and QBQRadioButton and checks the resulting rectangles, pixels,
 * sizes and click behaviour. The tests write their pictures into m_dir, pass the paths to
 * setCheckImage, and then read boxRect and textRect, sample a painted pixel, or send mouse events.
 * Because the halves of a picture have different colours, one sampled pixel tells both which
 * picture was chosen and which half of it was drawn. A slot with a _data twin runs once for each
 * row that twin adds.
 */
#include "toolkit_b/controls/QBQCheckBox.h"
#include "toolkit_b/controls/QBQRadioButton.h"

#include <QButtonGroup>
#include <QTemporaryDir>
#include <QtTest>

// Check boxes and radio buttons drawn from box pictures, against crafted
// pictures whose halves have known colours.
class TestQBQCheckBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A picture w by h pixels: the left half red (enabled), the right half blue (disabled).
    QString picture(const QString& name, int w, int h, QColor left = Qt::red, QColor right = Qt::blue)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                image.setPixelColor(x, y, x < w / 2 ? left : right);
        // A name used twice overwrites the earlier file in the temporary directory, so tests can
        // share names such as on.png without seeing each other's pixels.
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

    static QImage shot(QWidget& w)
    {
        // grab() works in device pixels, so on a screen with ratio 2 a 120 by 30 widget gives a
        // 240 by 60 image. Resetting the ratio and scaling back lets the tests sample at widget
        // coordinates.
        QImage image = w.grab().toImage();
        image.setDevicePixelRatio(1);
        return image.scaled(w.size());
    }

private slots:
    void boxGeometry_data()
    {
        QTest::addColumn<bool>("twoFrames");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("textLeft");
        // The 36 by 36 picture is shown at half size. Split into two frames, each is 18 by 36 and
        // gives a 9 by 18 box; as one frame it gives 18 by 18. The text starts 5 pixels after the
        // box: 9 + 5 = 14 and 18 + 5 = 23.
        QTest::newRow("two frames") << true << QSize(9, 18) << 14;
        QTest::newRow("one frame") << false << QSize(18, 18) << 23;
    }
    void boxGeometry()
    {
        QFETCH(bool, twoFrames);
        QFETCH(QSize, box);
        QFETCH(int, textLeft);
        QBQCheckBox check(QStringLiteral("Text"));
        check.resize(120, 30);
        const QString on = picture(QStringLiteral("on.png"), 36, 36);
        check.setCheckImage(on, picture(QStringLiteral("off.png"), 36, 36, Qt::green, Qt::yellow), QString(),
                            twoFrames);
        QVERIFY(check.isCustomDraw());
        QCOMPARE(check.boxRect().size(), box);
        QCOMPARE(check.boxRect().left(), 0);
        QCOMPARE(check.textRect().left(), textLeft);
        // The box is drawn at the left edge, vertically centred.
        check.setChecked(true);
        const QImage image = shot(check);
        // With a box 18 high in a widget 30 high, top is 6, so the samples are at y 15 inside the
        // box and y 4 above it. A quarter of the box width stays in the red half even when the
        // whole picture is one frame.
        const int top = (30 - box.height()) / 2;
        QCOMPARE(image.pixelColor(box.width() / 4, top + box.height() / 2), QColor(Qt::red));
        QVERIFY(image.pixelColor(box.width() / 4, top - 2) != QColor(Qt::red));
    }

    void stateChoosesPicture_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("withPartial");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("checked") << int(Qt::Checked) << true << true << QColor(Qt::red);
        QTest::newRow("unchecked") << int(Qt::Unchecked) << true << true << QColor(Qt::green);
        QTest::newRow("partial") << int(Qt::PartiallyChecked) << true << true << QColor(Qt::magenta);
        QTest::newRow("disabled checked shows right half") << int(Qt::Checked) << false << true << QColor(Qt::blue);
        QTest::newRow("partial without picture draws no box")
            << int(Qt::PartiallyChecked) << true << false << QColor(0, 0, 0, 0);
    }
    void stateChoosesPicture()
    {
        QFETCH(int, state);
        QFETCH(bool, enabled);
        QFETCH(bool, withPartial);
        QFETCH(QColor, colour);
        QBQCheckBox check;
        // Together with a render that leaves out the window background, this keeps unpainted
        // pixels transparent, which is how the row without a partial picture can tell that no box
        // was drawn.
        check.setAttribute(Qt::WA_TranslucentBackground);
        check.resize(40, 20);
        check.setTristate(true);
        check.setCheckImage(
            picture(QStringLiteral("on.png"), 40, 20),
            picture(QStringLiteral("off.png"), 40, 20, Qt::green, Qt::yellow),
            withPartial ? picture(QStringLiteral("part.png"), 40, 20, Qt::magenta, Qt::cyan) : QString(), true);
        check.setCheckState(Qt::CheckState(state));
        check.setEnabled(enabled);
        QImage image(check.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        check.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // A 40 by 20 picture in two frames gives a 10 by 10 box, centred at y 5 to 14 in the
        // 20-pixel height, so this point lies inside it.
        QCOMPARE(image.pixelColor(5, 10), colour);
    }

    void clickAnywhereToggles()
    {
        QBQCheckBox check(QStringLiteral("A long text to click on"));
        check.setCheckImage(picture(QStringLiteral("on.png"), 36, 36), picture(QStringLiteral("off.png"), 36, 36),
                            QString(), true);
        check.resize(200, 20);
        QSignalSpy toggled(&check, &QAbstractButton::toggled);
        // x 180 is far to the right of the 9-pixel box and near the end of the widget, yet it must
        // toggle just as the second click on the box does.
        QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(180, 10));
        QVERIFY(check.isChecked());
        QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!check.isChecked());
        QCOMPARE(toggled.count(), 2);
    }

    void missingCheckedPictureChangesNothing()
    {
        QBQCheckBox check;
        // A valid unchecked picture is not enough: without the checked one the box stays undrawn
        // by pictures. The later call shows the other side, where a failed load leaves an earlier
        // skin in place.
        check.setCheckImage(m_dir.filePath(QStringLiteral("none.png")), picture(QStringLiteral("off.png"), 36, 36),
                            QString(), true);
        QVERIFY(!check.isCustomDraw());
        check.setCheckImage(picture(QStringLiteral("on.png"), 36, 36), picture(QStringLiteral("off.png"), 36, 36),
                            QString(), true);
        check.setCheckImage(m_dir.filePath(QStringLiteral("none.png")), QString(), QString(), true);
        QVERIFY(check.isCustomDraw());
    }

    void adjustSizeFitsBoxAndText()
    {
        QBQCheckBox check(QStringLiteral("Merge into one file"));
        QFont f;
        f.setPixelSize(12);
        check.setFont(f);
        check.setCheckImage(picture(QStringLiteral("on.png"), 36, 36), picture(QStringLiteral("off.png"), 36, 36),
                            QString(), false);
        check.adjustSize();
        const qreal text = QFontMetricsF(f).horizontalAdvance(check.text());
        // The width is box, gap and text, with the text rounded up: a text 100.4 wide would give
        // 18 + 5 + 101 = 124. Rounding down would leave the text rectangle a fraction too narrow.
        // The height is the larger of box and font line.
        QCOMPARE(check.width(), 18 + 5 + qCeil(text));
        QCOMPARE(check.height(), qMax(18, QFontMetrics(f).height()));
        // The whole text fits the rectangle it is given at the next paint.
        check.grab();
        QVERIFY(check.textRect().width() >= text);
    }

    void radioButtonMode()
    {
        QWidget host;
        QBQRadioButton first(QStringLiteral("One"), &host), second(QStringLiteral("Two"), &host);
        // The third argument selects button mode, where one strip holds four frames: 160 by 40
        // gives frames of 40 by 40, shown at half size as 20 by 20. Both buttons have host as
        // parent, which makes them exclude each other without a button group.
        for (QBQRadioButton* r : {&first, &second})
            r->setCheckImage(picture(QStringLiteral("strip.png"), 160, 40), QString(), true, true);
        QVERIFY(first.isButtonMode());
        QCOMPARE(first.size(), QSize(20, 20));
        second.move(30, 0);
        first.setChecked(true);
        QSignalSpy toggled(&second, &QAbstractButton::toggled);
        // The press alone makes the choice.
        QTest::mousePress(&second, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(second.isChecked());
        QVERIFY(!first.isChecked());
        QCOMPARE(toggled.count(), 1);
        // The release must not toggle a second time, so the signal count stays at 1.
        QTest::mouseRelease(&second, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(second.isChecked());
        QCOMPARE(toggled.count(), 1);
        // A checked button of the group stays checked when pressed again.
        QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(second.isChecked());
    }

    void radioBoxMode()
    {
        QBQRadioButton radio(QStringLiteral("Choice"));
        radio.setCheckImage(picture(QStringLiteral("on.png"), 28, 14), picture(QStringLiteral("off.png"), 28, 14),
                            false, true);
        QVERIFY(!radio.isButtonMode());
        QVERIFY(radio.QBQBaseBoxDraw::isCustomDraw());
        // The 28 by 14 picture holds two frames of 14 by 14, halved to 7 by 7. A width above 7
        // after adjustSize shows that the text was counted as well.
        QCOMPARE(radio.boxRect().size(), QSize(7, 7));
        radio.adjustSize();
        QVERIFY(radio.width() > 7);
    }
};

// Supplies main() with an application object, which widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestQBQCheckBox)
#include "test_QBQCheckBox.moc"
