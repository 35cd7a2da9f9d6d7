#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QBQBaseProgress.h"
#include "toolkit_b/controls/QBQBaseSlider.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// The progress widget's range, value, text and fill, and the slider built on it.
class TestQBQBaseProgress : public QObject
{
    Q_OBJECT

    static QImage render(QWidget& w)
    {
        QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static QPoint global(QWidget& w, QPoint p) { return w.mapToGlobal(p); }

    static void click(QWidget& w, QPoint p)
    {
        QMouseEvent press(QEvent::MouseButtonPress, p, global(w, p), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, global(w, p), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(&w, &release);
    }

private slots:
    void rangeAndValue()
    {
        QBQBaseProgress bar;
        QSignalSpy changed(&bar, &QBQBaseProgress::valueChanged);
        bar.setRange(100, 0);
        QCOMPARE(bar.minimum(), 0.0);
        QCOMPARE(bar.maximum(), 100.0);
        bar.setValue(150.0);
        QCOMPARE(bar.value(), 100.0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDouble(), 100.0);
        // Compared with the request before the limit: 150 again emits again.
        bar.setValue(150.0);
        QCOMPARE(changed.count(), 2);
        bar.setValue(40);
        bar.setValue(40);
        QCOMPARE(changed.count(), 3);
        // A range moved past the value pulls it in without a signal.
        bar.setRange(50, 80);
        QCOMPARE(bar.value(), 50.0);
        QCOMPARE(changed.count(), 3);
        bar.setMinimum(90);
        QCOMPARE(bar.minimum(), 80.0);
        QCOMPARE(bar.maximum(), 90.0);
    }

    void text_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("default") << QString("%p%") << 1 << 0.0 << 100.0 << 35.0 << QString("35.0%");
        QTest::newRow("no decimals") << QString("%p%") << 0 << 0.0 << 100.0 << 35.0 << QString("35%");
        QTest::newRow("value and count") << QString("%v of %m") << 1 << 0.0 << 100.0 << 35.0
                                         << QString("35.0 of 101.0");
        QTest::newRow("percent of other range") << QString("%p%") << 0 << 0.0 << 200.0 << 50.0 << QString("25%");
        QTest::newRow("empty range gives 0") << QString("%p%") << 0 << 0.0 << 0.0 << 0.0 << QString("0%");
        QTest::newRow("empty format") << QString() << 1 << 0.0 << 100.0 << 35.0 << QString();
    }
    void text()
    {
        QFETCH(QString, format);
        QFETCH(int, decimals);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(QString, text);
        QBQBaseProgress bar;
        bar.setFormat(format);
        bar.setDecimals(decimals);
        bar.setRange(minimum, maximum);
        bar.setValue(value);
        QCOMPARE(bar.getFormatValue(), text);
    }

    // A generated fill over a 200-pixel track: the filled columns follow the
    // value; an empty range draws no fill and no NaN geometry.
    void generatedFill_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("filled");
        QTest::newRow("half") << 100.0 << 50.0 << 100;
        QTest::newRow("quarter") << 100.0 << 25.0 << 50;
        QTest::newRow("full") << 100.0 << 100.0 << 200;
        QTest::newRow("empty range") << 0.0 << 0.0 << 0;
    }
    void generatedFill()
    {
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(int, filled);
        QBQBaseProgress bar;
        bar.resize(200, 10);
        bar.setCircle(false);
        bar.setFormat(QString());
        QPalette p = bar.palette();
        p.setColor(QPalette::Window, Qt::blue);
        p.setColor(QPalette::Highlight, Qt::red);
        bar.setPalette(p);
        bar.setRange(0, maximum);
        bar.setValue(value);
        const QImage image = render(bar);
        int red = 0;
        for (int x = 0; x < 200; ++x)
            if (image.pixelColor(x, 5).red() > 200)
                ++red;
        QVERIFY2(qAbs(red - filled) <= 1, qPrintable(QString::number(red)));
    }

    void offsetsAndCaps()
    {
        QBQBaseProgress bar;
        bar.resize(200, 10);
        bar.setOffset(120, 100);
        QCOMPARE(bar.getTLOffset(), 0);
        QCOMPARE(bar.getRBOffset(), 0);
        bar.setOffset(10, 20);
        QCOMPARE(bar.getBgRect(), QRect(10, 0, 170, 10));
        QCOMPARE(bar.getDefaultCircle(), 5);
        bar.setCircleLenght(3);
        QCOMPARE(bar.getDefaultCircle(), 3);
        bar.setCircleLenght(9);
        QCOMPARE(bar.getDefaultCircle(), 5);
        bar.setCircle(false);
        QCOMPARE(bar.getDefaultCircle(), 0);
    }

    // Values arriving faster than the interval: one paint at once, the next
    // only once twice the interval has passed since it.
    void updateInterval()
    {
        class Counted : public QBQBaseProgress
        {
        public:
            QList<qint64> paints;
            QElapsedTimer clock;
            void paintEvent(QPaintEvent* e) override
            {
                paints << clock.elapsed();
                QBQBaseProgress::paintEvent(e);
            }
        };
        Counted bar;
        bar.resize(100, 10);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTest::qWait(150);
        bar.setUpdateInterval(100);
        QTest::qWait(150);
        bar.clock.start();
        bar.paints.clear();
        for (int i = 1; i <= 10; ++i)
            bar.setValue(double(i));
        QCoreApplication::processEvents();
        QCOMPARE(bar.paints.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(bar.paints.size(), 2, 2000);
        QVERIFY2(bar.paints.at(1) - bar.paints.at(0) >= 190, qPrintable(QString::number(bar.paints.at(1))));
        QTest::qWait(250);
        QCOMPARE(bar.paints.size(), 2);
    }

    void roundDisplayAtMinimumDrawsOnlyBase()
    {
        QBQBaseProgress round;
        round.resize(40, 40);
        round.setProgressPolicy(QBQBaseProgress::Round);
        round.setFormat(QString());
        QPalette p = round.palette();
        p.setColor(QPalette::Highlight, Qt::red);
        round.setPalette(p);
        auto hasRed = [&] {
            const QImage image = render(round);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).alpha() > 200)
                        return true;
            return false;
        };
        QVERIFY(!hasRed());
        round.setValue(50.0);
        QVERIFY(hasRed());
    }

    // Clicks and drags on a 300-wide slider with offsets 10 and 10.
    void sliderClicks_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("drag");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("fraction");
        QTest::newRow("middle") << false << QPoint(150, 5) << false << 50.0 << 0.5;
        QTest::newRow("outside the track") << false << QPoint(5, 5) << false << 0.0 << -1.0;
        QTest::newRow("drag past the end") << false << QPoint(400, 5) << true << 100.0 << 1.0;
        QTest::newRow("vertical from the bottom") << true << QPoint(5, 50) << false << 75.0 << 0.75;
    }
    void sliderClicks()
    {
        QFETCH(bool, vertical);
        QFETCH(QPoint, point);
        QFETCH(bool, drag);
        QFETCH(double, value);
        QFETCH(double, fraction);
        QBQBaseSlider slider;
        if (vertical) {
            slider.setProgressPolicy(QBQBaseProgress::Vertical);
            slider.resize(10, 200);
        } else {
            slider.resize(300, 10);
            slider.setOffset(10, 10);
        }
        QSignalSpy reported(&slider, &QBQBaseSlider::sendProgressValue);
        QSignalSpy pressed(&slider, &QBQBaseSlider::sendPressEvent);
        if (drag) {
            click(slider, QPoint(150, 5));
            QMouseEvent move(QEvent::MouseMove, point, global(slider, point), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(&slider, &move);
        } else {
            click(slider, point);
        }
        QCOMPARE(slider.value(), value);
        if (fraction < 0) {
            QCOMPARE(reported.count(), 0);
            QCOMPARE(pressed.count(), 0);
        } else {
            QCOMPARE(reported.last().at(0).toDouble(), fraction);
        }
        // The same place again reports nothing new.
        const int before = reported.count();
        click(slider, drag ? QPoint(290, 5) : point);
        QCOMPARE(reported.count(), before);
    }

    void sliderWithoutPull()
    {
        QBQBaseSlider slider;
        slider.resize(300, 10);
        slider.setEnabledPull(false);
        QSignalSpy pressed(&slider, &QBQBaseSlider::sendPressEvent);
        QSignalSpy released(&slider, &QBQBaseSlider::sendReleseEvent);
        QSignalSpy reported(&slider, &QBQBaseSlider::sendProgressValue);
        click(slider, QPoint(150, 5));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(reported.count(), 0);
        QCOMPARE(slider.value(), 0.0);
    }

    void sliderKeys()
    {
        QBQBaseSlider slider;
        slider.setRange(0, 200);
        QSignalSpy changed(&slider, &QBQBaseProgress::valueChanged);
        QSignalSpy reported(&slider, &QBQBaseSlider::sendProgressValue);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(slider.value(), 8.0);
        slider.setValue(0.0);
        changed.clear();
        QTest::keyClick(&slider, Qt::Key_Left);
        QCOMPARE(slider.value(), 0.0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reported.count(), 0);
    }

    void sliderHandle()
    {
        QTemporaryDir dir;
        QImage strip(128, 32, QImage::Format_ARGB32);
        strip.fill(Qt::white);
        const QString path = dir.filePath(QStringLiteral("handle.png"));
        strip.save(path);
        QBQBaseSlider slider;
        slider.resize(300, 20);
        QVERIFY(slider.setBtnImage(path));
        QCOMPARE(slider.getButton()->size(), QSize(16, 16));
        slider.setOffset(2, 2);
        QCOMPARE(slider.getTLOffset(), 8);
        QCOMPARE(slider.getRBOffset(), 8);
        // The handle follows the value after a paint.
        slider.setValue(50.0);
        slider.grab();
        QCOMPARE(slider.getButton()->pos(), QPoint(int(8 + 284 * 0.5 - 1) - 8, 2));

        QBQBaseSlider missing;
        missing.resize(300, 20);
        QVERIFY(missing.setBtnImage(dir.filePath(QStringLiteral("none.png"))));
        QCOMPARE(missing.getButton()->size(), QSize(10, 20));
    }
};

QTEST_MAIN(TestQBQBaseProgress)
#include "test_QBQBaseProgress.moc"
