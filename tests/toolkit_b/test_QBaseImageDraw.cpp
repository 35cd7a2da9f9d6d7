/*
 * Paints known pictures through QBaseImageDraw into small transparent canvases and reads single
 * pixels back to see which part of the source landed where. Source rectangles are in logical
 * units, two image pixels to the unit, while the canvases have ratio 1, so target coordinates are
 * plain pixels. Painters on the canvases are ended before the pixels are read. The last slots
 * check a frame cut from a strip and the points of a path directly, without a canvas.
 */
#include "toolkit_b/controls/QBaseImageDraw.h"

#include <QtTest>

// Drawing at pixel ratio 2 and the nine-grid stretch.
class TestQBaseImageDraw : public QObject
{
    Q_OBJECT

    // A picture whose four quadrants have their own colours.
    static QImage quadrants(int w, int h)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        QPainter p(&image);
        p.fillRect(0, 0, w / 2, h / 2, Qt::red);
        // The right and bottom parts take the odd pixel: 41 by 21 splits into 20 and 21 columns
        // and into 10 and 11 rows.
        p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
        p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
        p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
        return image;
    }

    static QImage canvas(int w, int h)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so this fill is what makes an unpainted spot
        // recognisable.
        image.fill(Qt::transparent);
        return image;
    }

private slots:
    void sourceIsReadAtTwiceItsCoordinates()
    {
        QImage picture = quadrants(40, 20);
        QImage out = canvas(10, 5);
        QPainter p(&out);
        // (0, 0, 10, 5) logical = image (0, 0, 20, 10): the red quadrant only.
        QBaseImageDraw::drawImage(p, QRect(0, 0, 10, 5), QRect(0, 0, 10, 5), picture);
        p.end();
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(QColor(out.pixel(x, y)), QColor(Qt::red));
        QPixmap pixmap = QPixmap::fromImage(picture);
        QImage out2 = canvas(10, 5);
        QPainter p2(&out2);
        // Logical (10, 5, 10, 5) doubles to image (20, 10, 20, 10), which is the yellow quadrant.
        QBaseImageDraw::drawPixmap(p2, QRect(0, 0, 10, 5), QRect(10, 5, 10, 5), pixmap);
        p2.end();
        QCOMPARE(QColor(out2.pixel(5, 2)), QColor(Qt::yellow));
    }

    void nineGridKeepsCornersAndStretchesEdges()
    {
        // A 60 by 30 picture (logical 30 by 15) into 200 by 40: corners 10 by 5.
        QImage picture(60, 30, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QPainter pp(&picture);
        pp.fillRect(0, 0, 20, 10, Qt::red);     // top-left corner in image pixels
        pp.fillRect(40, 20, 20, 10, Qt::green); // bottom-right
        pp.end();
        QImage out = canvas(200, 40);
        QPainter p(&out);
        QBaseImageDraw::drawBtnImageBg(p, QRect(0, 0, 200, 40), picture, true);
        p.end();
        QCOMPARE(QColor(out.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(out.pixel(8, 3)), QColor(Qt::red));
        // The corner ends at x = 10 and y = 5, so (12, 3) already lies in the top edge and (8, 7)
        // in the left one.
        QCOMPARE(QColor(out.pixel(12, 3)), QColor(Qt::blue));
        QCOMPARE(QColor(out.pixel(8, 7)), QColor(Qt::blue));
        QCOMPARE(QColor(out.pixel(199, 39)), QColor(Qt::green));
        QCOMPARE(QColor(out.pixel(191, 36)), QColor(Qt::green));
        // The bottom-right corner starts at 200 - 10 = 190 and 40 - 5 = 35, so x = 191 is inside
        // it and x = 188 is stretched edge.
        QCOMPARE(QColor(out.pixel(188, 36)), QColor(Qt::blue));
        QCOMPARE(QColor(out.pixel(100, 20)), QColor(Qt::blue));
    }

    void nineGridShrinksCornersForSmallTargets()
    {
        // 12 by 9 target for a logical 30 by 15 picture: corners 4 by 3.
        QImage picture(60, 30, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QPainter pp(&picture);
        // The source corner shrinks with the target: 4 by 3 logical is 8 by 6 image pixels.
        // Squeezing the full 20 by 10 corner into 4 by 3 would leave (3, 2) blue.
        pp.fillRect(0, 0, 8, 6, Qt::red);
        pp.end();
        QImage out = canvas(12, 9);
        QPainter p(&out);
        QBaseImageDraw::drawBtnImageBg(p, QRect(0, 0, 12, 9), picture, true);
        p.end();
        QCOMPARE(QColor(out.pixel(3, 2)), QColor(Qt::red));
        QCOMPARE(QColor(out.pixel(4, 2)), QColor(Qt::blue));
        QCOMPARE(QColor(out.pixel(3, 3)), QColor(Qt::blue));
    }

    void nineGridAtAnySize_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::newRow("tiny") << QSize(3, 3);
        // This is the picture's own logical size, 160 / 2 by 52 / 2, so nothing needs stretching.
        QTest::newRow("one frame") << QSize(80, 26);
        QTest::newRow("wide") << QSize(500, 26);
        QTest::newRow("tall") << QSize(80, 300);
        QTest::newRow("zero height") << QSize(80, 0);
    }

    void nineGridAtAnySize()
    {
        // Every target pixel is covered, none left transparent.
        QFETCH(QSize, target);
        QImage picture(160, 52, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        // An image with a zero side is null and cannot be painted on, so the zero height case gets
        // one row. That case only checks that the call returns.
        QImage out = canvas(qMax(1, target.width()), qMax(1, target.height()));
        QPainter p(&out);
        QBaseImageDraw::drawBtnImageBg(p, QRect(QPoint(0, 0), target), picture, true);
        p.end();
        if (target.height() == 0)
            return;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                QVERIFY2(QColor(out.pixel(x, y)) == QColor(Qt::darkCyan),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    void withoutGridTheWholeImageStretches()
    {
        QImage picture = quadrants(41, 21); // odd sizes: the last row and column are not read
        QImage out = canvas(20, 10);
        QPainter p(&out);
        QBaseImageDraw::drawBtnImageBg(p, QRect(0, 0, 20, 10), picture, false);
        p.end();
        // Canvas (2, 2) reads around image (4, 4) and (18, 8) around (36, 16), either side of the
        // split at (20, 10).
        QCOMPARE(QColor(out.pixel(2, 2)), QColor(Qt::red));
        QCOMPARE(QColor(out.pixel(18, 8)), QColor(Qt::yellow));
    }

    void stateFrameCutsOneQuarter()
    {
        // 42 pixels wide: frames of 10, the last two pixels belong to none.
        QImage strip(42, 12, QImage::Format_ARGB32);
        const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        // Columns 40 and 41 stay black, so a frame that reached into them would show it.
        strip.fill(Qt::black);
        QPainter p(&strip);
        for (int i = 0; i < 4; ++i)
            p.fillRect(i * 10, 0, 10, 12, colours[i]);
        p.end();
        for (int i = 0; i < 4; ++i) {
            const QImage frame = QBaseImageDraw::stateFrame(strip, i);
            QCOMPARE(frame.size(), QSize(10, 12));
            QCOMPARE(frame.devicePixelRatio(), 2.0);
            // The first and last pixels are tested because a cut shifted by one column would bring
            // in a neighbour's colour at one of them. Coordinates here are image pixels, whatever
            // the ratio.
            QCOMPARE(QColor(frame.pixel(0, 0)), colours[i]);
            QCOMPARE(QColor(frame.pixel(9, 11)), colours[i]);
        }
    }

    void roundedPath_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("corner");
        QTest::newRow("radius fits") << QRectF(0, 0, 100, 40) << 5.0 << 5.0;
        // The corner is limited to half the short side: 40 / 2 = 20 replaces the 50 asked for.
        QTest::newRow("capsule") << QRectF(0, 0, 100, 40) << 50.0 << 20.0;
        // Half of 25.8 is 12.9, but the expected corner is the whole number 12.
        QTest::newRow("truncated short side") << QRectF(0, 0, 25.8, 40) << 30.0 << 12.0;
        QTest::newRow("square corners") << QRectF(10, 10, 50, 30) << 0.0 << 0.0;
    }

    void roundedPath()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, radius);
        QFETCH(double, corner);
        const QPainterPath path = QBaseImageDraw::GetRoundedRectanglePath(rect, radius);
        // The path starts at the right end of the top edge and runs left. With a radius of 5 on a
        // width of 100 that is from x = 95 to x = 5.
        QCOMPARE(path.elementAt(0).x, rect.x() + rect.width() - corner);
        QCOMPARE(path.elementAt(0).y, rect.y());
        QCOMPARE(path.elementAt(1).x, rect.x() + corner);
        const QPointF end = path.currentPosition();
        QCOMPARE(end, QPointF(path.elementAt(0).x, path.elementAt(0).y));
        QCOMPARE(path.boundingRect(), rect);
    }
};

QTEST_MAIN(TestQBaseImageDraw)
#include "test_QBaseImageDraw.moc"
