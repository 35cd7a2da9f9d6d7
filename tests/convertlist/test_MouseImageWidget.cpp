/*
 * Checks the thumbnail widget in two ways: by the pure crop calculation, and by grabbing the
 * painted widget and reading single pixels. Test frames and background pictures are drawn in code,
 * the backgrounds saved as PNG files in a temporary folder because the widget takes them by path.
 * The remaining tests send mouse, enter and leave events straight to the widget and look at its
 * signals, its parent and its cursor. Each test builds its own widget, so the tests share nothing
 * but that folder.
 */
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "convertlist/MouseImageWidget.h"

// The row thumbnail: the centred crop, what shows without a frame, its size
// from the background picture, and presses passed on to the row.
class TestMouseImageWidget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A frame whose outer columns (or rows) are red where the crop cuts them
    // away and green inside, so a wrong crop shows red at the widget's edge.
    static QImage bandedFrame(QSize size, QRect keep)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QPainter p(&image);
        p.fillRect(keep, Qt::green);
        return image;
    }

    QString background(QSize pixels, QColor colour)
    {
        // The name holds the size but not the colour, so a second call with the same size replaces
        // the earlier file.
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(QString("bg_%1x%2.png").arg(pixels.width()).arg(pixels.height()));
        image.save(path);
        return path;
    }

    static QImage render(MouseImageWidget& widget)
    {
        // Grabbing paints the widget without showing it. The conversion to RGB32 gives pixel() the
        // same layout whatever format the platform's pixmap has.
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void crop_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QRect>("source");
        // The full height is kept and the width follows the widget's aspect: 1080 * 104 / 76 =
        // 1477.9, cut to 1477. The rest is halved for the left edge: (1920 - 1477) / 2 = 221.
        QTest::newRow("wide 1920x1080") << QSize(1920, 1080) << QSize(104, 76) << QRect(221, 0, 1477, 1080);
        // Here the width is kept: 480 * 76 / 104 = 350.8, cut to 350, and the top edge is (640 -
        // 350) / 2 = 145.
        QTest::newRow("tall 480x640") << QSize(480, 640) << QSize(104, 76) << QRect(0, 145, 480, 350);
        QTest::newRow("same aspect") << QSize(208, 152) << QSize(104, 76) << QRect(0, 0, 208, 152);
        // With no pixels on one side there is no aspect to keep, and the answer is an empty
        // rectangle.
        QTest::newRow("empty frame") << QSize(0, 0) << QSize(104, 76) << QRect();
        QTest::newRow("empty widget") << QSize(640, 360) << QSize(0, 0) << QRect();
        // Products that overflow 32 bits still crop right.
        QTest::newRow("huge frame") << QSize(60000, 40000) << QSize(60000, 30000) << QRect(0, 5000, 60000, 30000);
    }

    void crop()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, widget);
        QFETCH(QRect, source);
        QCOMPARE(MouseImageWidget::cropRect(image, widget), source);
    }

    void paintsTheCropOnly_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("keep");
        QTest::newRow("wide") << QSize(1920, 1080) << QRect(221, 0, 1477, 1080);
        QTest::newRow("tall") << QSize(480, 640) << QRect(0, 145, 480, 350);
    }

    void paintsTheCropOnly()
    {
        QFETCH(QSize, image);
        QFETCH(QRect, keep);
        // The widget is given the frame's address, so the frame is declared first and outlives it.
        QImage frame = bandedFrame(image, keep);
        MouseImageWidget widget;
        widget.resize(104, 76);
        widget.setAllImage(QString(), &frame, QString());
        const QImage shot = render(widget);
        // The four corners and the centre of a 104x76 widget. A crop that is too wide or shifted
        // brings a red band to at least one corner, which the centre alone would not show.
        for (QPoint p : {QPoint(0, 0), QPoint(103, 0), QPoint(0, 75), QPoint(103, 75), QPoint(52, 38)})
            QCOMPARE(QColor(shot.pixel(p)), QColor(Qt::green));
    }

    void withoutFrame()
    {
        MouseImageWidget widget;
        widget.setAllImage(background(QSize(208, 152), QColor(0, 0, 255)), nullptr, QString());
        // The widget takes half the background's pixel size: 208x152 gives 104x76.
        QCOMPARE(widget.size(), QSize(104, 76));
        QImage shot = render(widget);
        QCOMPARE(QColor(shot.pixel(52, 38)), QColor(0, 0, 255));

        // An empty frame covers the background in black; no division by its size.
        QImage empty;
        // An empty background path leaves the size as the earlier picture set it.
        widget.setAllImage(QString(), &empty, QString());
        QCOMPARE(widget.size(), QSize(104, 76));
        shot = render(widget);
        QCOMPARE(QColor(shot.pixel(52, 38)), QColor(Qt::black));
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(Qt::black));
    }

    void presseAndReleasesReachTheParent()
    {
        // Only virtual handlers are overridden, so this local type needs no Q_OBJECT, which moc
        // does not accept in a local class.
        struct Parent : QWidget
        {
            QList<QPair<QEvent::Type, Qt::MouseButton>> seen;
            void mousePressEvent(QMouseEvent* e) override { seen << qMakePair(e->type(), e->button()); }
            void mouseReleaseEvent(QMouseEvent* e) override { seen << qMakePair(e->type(), e->button()); }
        } parent;
        parent.resize(200, 100);
        auto* widget = new MouseImageWidget(&parent);
        widget->setGeometry(10, 10, 76, 55);
        QSignalSpy released(widget, &MouseImageWidget::emitMouseRelease);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        // Order of arrival: left press, left release, right press, right release, so index 0 and
        // index 3 are the two ends.
        QCOMPARE(parent.seen.size(), 4);
        QCOMPARE(parent.seen[0], qMakePair(QEvent::MouseButtonPress, Qt::LeftButton));
        QCOMPARE(parent.seen[3], qMakePair(QEvent::MouseButtonRelease, Qt::RightButton));
        QCOMPARE(released.count(), 1); // the left release only
    }

    void enterAndLeave()
    {
        MouseImageWidget widget;
        QSignalSpy entered(&widget, &MouseImageWidget::emitEnterEvent);
        QSignalSpy left(&widget, &MouseImageWidget::emitleaveEvent);
        widget.setCursor(Qt::PointingHandCursor);
        // sendEvent runs the handlers before it returns, so the counts can be read at once and no
        // real pointer has to move.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&widget, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
        QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
    }

    void uncalledSetters()
    {
        MouseImageWidget widget;
        widget.setAllImage(background(QSize(208, 152), Qt::blue), nullptr, QString());
        widget.setMAX(false);
        // The small size is 52x36: the width is half of 104, but the height is not half of 76, so
        // neither size can be worked out from the other.
        QCOMPARE(widget.size(), QSize(52, 36));
        widget.setMAX(true);
        QCOMPARE(widget.size(), QSize(104, 76));

        widget.setAnimationDelay(5);
        widget.startRotate();
        QVERIFY(widget.isRotating());
        // The angle moves only while the event loop runs, which this macro does between its tries.
        QTRY_VERIFY(widget.rotateAngle() != 0);
        widget.setAnimationDelay(7);
        QVERIFY(widget.isRotating());
        widget.stopRotate();
        QVERIFY(!widget.isRotating());
        widget.startRotate();
        // A new start begins again at angle 0. No event loop runs between the start and this
        // check, so no step can have turned it yet.
        QCOMPARE(widget.rotateAngle(), 0);
        widget.stopRotate();

        // The pixels are left unset because the frame is never painted here; only its address is
        // compared.
        QImage frame(4, 4, QImage::Format_RGB32);
        widget.setAllImage(QString(), &frame, QString());
        QCOMPARE(widget.videoImage(), &frame);
        widget.ResetVideoImage();
        QCOMPARE(widget.videoImage(), nullptr);
    }
};

// The test class is defined in a .cpp, so its moc output has to be included below, or the Q_OBJECT
// members are missing when the test is linked.
QTEST_MAIN(TestMouseImageWidget)
#include "test_MouseImageWidget.moc"
