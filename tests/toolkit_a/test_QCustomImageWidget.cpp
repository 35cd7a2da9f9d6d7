/*
 * Checks how the base image field picks one of four frames from a strip and places caption and
 * icon over it. The tests put the field into a state with mouse events or setters, paint it, and
 * compare single pixels with the colour known for that frame. Frame and text colour are checked
 * separately because some states take them from different places. The other cases cover a strip
 * used as one stretched picture and the limits of the caption's rectangle.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QCustomImageWidget.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The image field base: frames per state, nine-grid picture mode, caption rules.
class TestQCustomImageWidget : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_strip;

private slots:
    void initTestCase() { m_strip = tk::makeStrip(m_dir.path(), "strip.png", QSize(400, 60)); }

    void frames_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("normal") << "" << 0 << QColor(1, 1, 1);
        QTest::newRow("hover") << "enter" << 1 << QColor(2, 2, 2);
        QTest::newRow("pressed") << "press" << 2 << QColor(3, 3, 3);
        // After a release the normal frame returns, although the pointer has not left the field.
        QTest::newRow("released over it") << "enter press release" << 0 << QColor(1, 1, 1);
        QTest::newRow("disabled") << "disable" << 3 << QColor(4, 4, 4);
        // The order matters: with the over state set first, a disabled field shows the pressed
        // frame but takes the disabled text colour.
        QTest::newRow("disabled over state") << "over disable" << 2 << QColor(4, 4, 4);
        // Checked shows the pressed frame and keeps the colour drawn before.
        QTest::newRow("checked after hover") << "enter check" << 2 << QColor(2, 2, 2);
    }

    void frames()
    {
        QFETCH(QString, how);
        QFETCH(int, frame);
        QFETCH(QColor, colour);
        QCustomImageWidget field;
        field.setBtnImageAndText(m_strip, "Text", 9);
        // The strip holds four frames at twice the shown size: 400 / 4 / 2 = 50 and 60 / 2 = 30.
        QCOMPARE(field.size(), QSize(50, 30));
        field.setTextColor(QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3), QColor(4, 4, 4));
        for (const QString& step : how.split(' ', Qt::SkipEmptyParts)) {
            if (step == "enter")
                tk::enter(&field);
            else if (step == "press")
                tk::mouse(&field, QEvent::MouseButtonPress, QPoint(3, 3));
            else if (step == "release")
                tk::mouse(&field, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
            else if (step == "disable")
                field.setEnabled(false);
            else if (step == "over")
                field.setOverState(true);
            else if (step == "check")
                field.setCheckState(true);
            // Paints after each step, because the checked row expects the text colour left by the
            // previous drawing.
            field.grab();
        }
        QVERIFY(tk::near(tk::pixel(&field, 2, 28), tk::frameColour(frame)));
        QCOMPARE(field.currentTextColor(), colour);
    }

    // Button mode off: the whole strip is one nine-grid picture.
    void pictureMode()
    {
        QCustomImageWidget field;
        field.setBtnImage(m_strip);
        field.setBtnMode(false);
        field.setImgBtnRect(QRect(0, 0, 200, 30));
        // Hover must not select a frame here. The left end still shows frame 0 and the right end
        // frame 3, so the full strip is visible.
        tk::enter(&field);
        const QImage shot = field.grab().toImage();
        QVERIFY(tk::near(shot.pixelColor(2, 15), tk::frameColour(0)));
        QVERIFY(tk::near(shot.pixelColor(197, 15), tk::frameColour(3)));
    }

    void imageRectSizeOnly()
    {
        QCustomImageWidget field;
        // The origin (20, 5) is not used: the field takes the size alone, and frame 0 reaches both
        // opposite corners. An empty rectangle falls back to the frame's own 50 by 30.
        field.setImageForRect(m_strip, QRect(20, 5, 100, 30));
        QCOMPARE(field.size(), QSize(100, 30));
        QVERIFY(tk::near(tk::pixel(&field, 0, 0), tk::frameColour(0)));
        QVERIFY(tk::near(tk::pixel(&field, 99, 29), tk::frameColour(0)));
        QCustomImageWidget zero;
        zero.setImageForRect(m_strip, QRect(0, 0, 0, 0));
        QCOMPARE(zero.size(), QSize(50, 30));
    }

    void textRectangle()
    {
        QCustomImageWidget field;
        field.setBtnImageAndText(m_strip, "Caption", 9);
        QCOMPARE(field.textRect(), QRect(0, 0, 50, 30));
        // Moves the left edge and keeps the right one. Both points are inclusive, so the last
        // column of a 50 pixel field is 49.
        field.setTextPOS(10, 0);
        QCOMPARE(field.textRect(), QRect(QPoint(10, 0), QPoint(49, 29)));
        // An x of 6 with no width acts as a margin on both sides: the text runs from 6 to 49 - 6 =
        // 43, read after a paint.
        field.setTextRect(QRect(6, 0, 0, 0));
        field.grab();
        QCOMPARE(field.textRect(), QRect(QPoint(6, 0), QPoint(43, 29)));
    }

    void nothingWithoutImage()
    {
        // The parent's plain background shows through if the field draws nothing. White caption
        // pixels along row 20 would break the match.
        QWidget parent;
        parent.resize(60, 40);
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(10, 20, 30));
        parent.setPalette(palette);
        auto* field = new QCustomImageWidget(&parent);
        field->setGeometry(0, 0, 60, 40);
        field->setBtnText("Caption");
        field->setTextColor(Qt::white);
        const QImage shot = parent.grab().toImage();
        for (int x = 0; x < 60; x += 3)
            QVERIFY(tk::near(shot.pixelColor(x, 20), QColor(10, 20, 30)));
    }

    void stripIcon()
    {
        const QString icon = tk::makeStrip(m_dir.path(), "icon.png", QSize(64, 16));
        QCustomImageWidget field;
        field.setBtnImage(m_strip);
        field.setBtnIcon(icon, true);
        field.setIconRect(QRect(30, 0, 8, 8));
        tk::enter(&field);
        // The sampled point lies inside the icon's rectangle, which covers columns 30 to 37 and
        // rows 0 to 7.
        QVERIFY(tk::near(tk::pixel(&field, 33, 3), tk::frameColour(1)));
    }
};

QTEST_MAIN(TestQCustomImageWidget)
#include "test_QCustomImageWidget.moc"
