#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QSliderCtrlBtn.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"
#include "toolkit_a/qSliderCtrl.h"

// The image slider: values at the ends and in the middle, dragging and the rounded bar.
class TestqSliderCtrl : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_groove, m_fill, m_handle;

    static const QColor grooveColour() { return QColor(60, 60, 60); }

private slots:
    void initTestCase()
    {
        m_groove = tk::makeSolid(m_dir.path(), "groove.png", QSize(400, 12), grooveColour());
        // Fill: 7-column caps in red and blue around a green middle (logical columns).
        QImage fill(400, 12, QImage::Format_ARGB32);
        QPainter painter(&fill);
        painter.fillRect(0, 0, 14, 12, QColor(200, 0, 0));
        painter.fillRect(14, 0, 372, 12, QColor(0, 200, 0));
        painter.fillRect(386, 0, 14, 12, QColor(0, 0, 200));
        painter.end();
        m_fill = m_dir.filePath("fill.png");
        fill.save(m_fill);
        m_handle = tk::makeStrip(m_dir.path(), "handle.png", QSize(160, 40));
    }

    void values_data()
    {
        QTest::addColumn<float>("set");
        QTest::addColumn<float>("position");
        QTest::addColumn<float>("value");
        QTest::newRow("middle") << 50.0f << 100.0f << 50.0f;
        QTest::newRow("above the top") << 150.0f << 200.0f << 100.0f;
        QTest::newRow("below the bottom") << -3.0f << 0.0f << 0.0f;
        QTest::newRow("minimum") << 0.0f << 0.0f << 0.0f;
        QTest::newRow("maximum") << 100.0f << 200.0f << 100.0f;
        QTest::newRow("quarter") << 25.0f << 50.0f << 25.0f;
    }

    void values()
    {
        QFETCH(float, set);
        QFETCH(float, position);
        QFETCH(float, value);
        qSliderCtrl slider;
        slider.resize(200, 20);
        slider.setValue(set);
        QCOMPARE(slider.position(), position);
        QCOMPARE(slider.value(), value);
        QCOMPARE(slider.getValue(), value);
    }

    void valueText()
    {
        qSliderCtrl slider;
        slider.resize(200, 20);
        slider.setValueRange(0, 1000);
        slider.setValue(500);
        QCOMPARE(slider.valueText(), QString("50%"));
        slider.setValue(1000.0f / 3);
        QCOMPARE(slider.valueText(), QString("33.3333%"));
    }

    void emptyWidthReportsZero()
    {
        qSliderCtrl slider;
        slider.resize(0, 20);
        slider.setValue(50);
        QCOMPARE(slider.getValue(), 0.0f);
        slider.setValueRange(-10, 0);
        slider.setValue(-5);
        QCOMPARE(slider.value(), 0.0f);
    }

    void pressMovesHandle_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<int>("left");
        QTest::addColumn<double>("fraction");
        QTest::newRow("near the left end") << 5 << false << 0 << 0.0;
        QTest::newRow("left") << 60 << true << 50 << 0.25;
        QTest::newRow("middle") << 110 << true << 100 << 0.5;
        QTest::newRow("right end") << 210 << true << 200 << 1.0;
        QTest::newRow("near the right end") << 215 << false << 0 << 0.0;
    }

    void pressMovesHandle()
    {
        QFETCH(int, x);
        QFETCH(bool, moves);
        QFETCH(int, left);
        QFETCH(double, fraction);
        qSliderCtrl slider;
        slider.setBottomImage(m_groove);
        slider.setTopImage(m_fill);
        slider.setBtnImage(m_handle);
        QCOMPARE(slider.width(), 220);
        QCOMPARE(slider.handle()->width(), 20);
        QSignalSpy progress(&slider, &qSliderCtrl::sendProgressValue);
        tk::mouse(&slider, QEvent::MouseButtonPress, QPoint(x, 10));
        QCOMPARE(progress.count(), moves ? 1 : 0);
        if (moves) {
            QCOMPARE(slider.handle()->x(), left);
            QCOMPARE(progress.at(0).at(0).toDouble(), fraction);
            QCOMPARE(slider.handle()->btnState(), 2);
            tk::mouse(&slider, QEvent::MouseButtonRelease, QPoint(x, 10), Qt::LeftButton, Qt::NoButton);
            QCOMPARE(slider.handle()->btnState(), 0);
        }
    }

    // The handle shows the frame of its state; a disabled one never borrows the pressed frame.
    void handleFrames_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << 0 << 0 << 0;
        QTest::newRow("hover") << 1 << 1 << 1;
        QTest::newRow("pressed") << 2 << 2 << 2;
        QTest::newRow("released over it") << 3 << 0 << 0;
        QTest::newRow("disabled") << 4 << 3 << 3;
    }

    void handleFrames()
    {
        QFETCH(int, step);
        QFETCH(int, frame);
        QFETCH(int, state);
        QSliderCtrlBtn handle;
        handle.setBtnImage(m_handle);
        QCOMPARE(handle.size(), QSize(20, 20));
        if (step == 1 || step == 3)
            tk::enter(&handle);
        if (step == 2 || step == 3)
            tk::mouse(&handle, QEvent::MouseButtonPress, QPoint(5, 5));
        if (step == 3)
            tk::mouse(&handle, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        if (step == 4)
            handle.setEnabled(false);
        QCOMPARE(handle.btnState(), state);
        QVERIFY(tk::near(tk::pixel(&handle, 10, 10), tk::frameColour(frame)));
    }

    void dragHandle_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<float>("position");
        QTest::newRow("below half snaps to 0") << 7 << 0.0f;
        QTest::newRow("inside") << 80 << 80.0f;
        QTest::newRow("past the end") << 230 << 200.0f;
    }

    void dragHandle()
    {
        QFETCH(int, edge);
        QFETCH(float, position);
        qSliderCtrl slider;
        slider.setBottomImage(m_groove);
        slider.setTopImage(m_fill);
        slider.setBtnImage(m_handle);
        slider.show();
        QSignalSpy progress(&slider, &qSliderCtrl::sendProgressValue);
        tk::mouse(slider.handle(), QEvent::MouseButtonPress, QPoint(4, 5));
        tk::mouseAtGlobal(slider.handle(), QEvent::MouseMove, slider.mapToGlobal(QPoint(edge + 4, 5)));
        QCOMPARE(slider.position(), position);
        QCOMPARE(slider.handle()->x(), int(position));
        QCOMPARE(progress.count(), 1);
    }

    void dragDisabled()
    {
        qSliderCtrl slider;
        slider.setBottomImage(m_groove);
        slider.setTopImage(m_fill);
        slider.setBtnImage(m_handle);
        slider.setEnabledPull(false);
        slider.setBtnHide();
        QSignalSpy progress(&slider, &qSliderCtrl::sendProgressValue);
        tk::mouse(&slider, QEvent::MouseButtonPress, QPoint(60, 10));
        tk::mouse(&slider, QEvent::MouseMove, QPoint(90, 10));
        tk::enter(&slider);
        QCOMPARE(progress.count(), 0);
        QVERIFY(slider.handle()->isHidden());
        slider.setEnabledPull(true);
        tk::enter(&slider);
        QVERIFY(!slider.handle()->isHidden());
        slider.setEnabledPull(false);
        tk::leave(&slider);
        QVERIFY(slider.handle()->isHidden());
    }

    // Rounded bar with cap 7: the fill's caps and middle at three positions.
    void roundedFill_data()
    {
        QTest::addColumn<float>("position");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<QColor>>("colours");
        const QColor red(200, 0, 0), green(0, 200, 0), blue(0, 0, 200), groove = grooveColour();
        QTest::newRow("inside the cap") << 5.0f << QList<int>{0, 4, 6} << QList<QColor>{red, red, groove};
        QTest::newRow("cap and the last columns")
            << 10.0f << QList<int>{0, 6, 7, 9, 11} << QList<QColor>{red, red, blue, blue, groove};
        QTest::newRow("cap, middle and end cap") << 100.0f << QList<int>{3, 8, 50, 91, 94, 99, 102}
                                                 << QList<QColor>{red, green, green, green, blue, blue, groove};
    }

    void roundedFill()
    {
        QFETCH(float, position);
        QFETCH(QList<int>, columns);
        QFETCH(QList<QColor>, colours);
        qSliderCtrl slider;
        slider.setBottomImage(m_groove);
        slider.setTopImage(m_fill);
        slider.setCircle(true);
        slider.setCircleLenght(7);
        QCOMPARE(slider.size(), QSize(200, 20));
        slider.setValue(position / 2);
        QCOMPARE(slider.position(), position);
        const QImage shot = slider.grab().toImage();
        for (int i = 0; i < columns.size(); ++i)
            QVERIFY2(tk::near(shot.pixelColor(columns.at(i), 10), colours.at(i)),
                     qPrintable(QString("column %1").arg(columns.at(i))));
    }

    void verticalBars()
    {
        qSliderCtrl slider;
        slider.resize(20, 100);
        slider.SetVerticalMode(true);
        slider.setValue(25);
        const QImage shot = slider.grab().toImage();
        QVERIFY(shot.pixelColor(10, 90) != shot.pixelColor(10, 10));
        QCOMPARE(slider.valueText(), QString("25%"));
    }

    void nothingWithoutImages()
    {
        qSliderCtrl slider;
        slider.resize(100, 20);
        slider.setShowValue(true);
        slider.setValue(40);
        QVERIFY(!slider.grab().isNull());
    }
};

QTEST_MAIN(TestqSliderCtrl)
#include "test_qSliderCtrl.moc"
