/*
 * Checks QDualSlider's geometry, setters, drags, keys and painting against positions worked out by
 * hand. The images are generated once into a temporary directory, and each test builds its own
 * slider from them. Positions run from 0 to 200: the start handle's left edge lies at x = start,
 * the end handle's at 20 + end, and the play handle is centred on 20 + play. The percent setters
 * take 0 to 100, while the value getters and signals speak in fractions from 0 to 1.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QDualSlider.h"
#include "toolkit_a/QSliderCtrlBtn.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

using Steps = QList<QPair<char, float>>;

// The trim slider: start, end and play positions, their drags and signals.
class TestQDualSlider : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_groove, m_fill, m_handle;

    // hw = ew = pw = 20 on a 240-wide slider: U = 200.
    void build(QDualSlider& slider, bool withFill = true)
    {
        slider.setBottomImage(m_groove);
        if (withFill)
            slider.setTopImage(m_fill);
        slider.setStartBtnImage(m_handle, 0);
        slider.setEndBtnImage(m_handle);
        slider.setProgressBtnImage(m_handle, 0);
    }

private slots:
    void initTestCase()
    {
        // A signal spy can store an argument only if its type is known to the meta-type system.
        qRegisterMetaType<QMouseEvent*>();
        m_groove = tk::makeSolid(m_dir.path(), "groove.png", QSize(400, 12), QColor(60, 60, 60));
        m_fill = tk::makeSolid(m_dir.path(), "fill.png", QSize(400, 12), QColor(0, 200, 0));
        // Four frames side by side, 160 / 4 = 40 pixels each and shown at half size, give the
        // handle width of 20 that build() counts on.
        m_handle = tk::makeStrip(m_dir.path(), "handle.png", QSize(160, 48));
    }

    // The track is 240 - 20 - 20 = 200 wide, so the end handle of a fresh slider sits at 20 + 200
    // = 220. The play handle, centred on 20 + 0, begins at 10.
    void layout()
    {
        QDualSlider slider;
        build(slider);
        QCOMPARE(slider.size(), QSize(240, 40));
        QCOMPARE(slider.endPosition(), 200.0f);
        QCOMPARE(slider.startHandle()->pos(), QPoint(0, 13));
        QCOMPARE(slider.endHandle()->pos(), QPoint(220, 13));
        QCOMPARE(slider.playHandle()->pos(), QPoint(10, 0));
        QCOMPARE(slider.getEndValue(), 1.0f);
    }

    // The steps run in order because each setter is limited by the other handle's current
    // position. Start 25 gives 50; end 20 would give 40 but stops at 52, two units above the
    // start. Likewise start 90 after end 50 stops at 100 - 2 = 98.
    void percentSetters_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::newRow("start then end below it") << Steps{{'s', 25}, {'e', 20}} << 50.0f << 52.0f;
        QTest::newRow("start beyond the end") << Steps{{'e', 50}, {'s', 90}} << 98.0f << 100.0f;
        QTest::newRow("start at minimum") << Steps{{'s', 40}, {'s', 0}} << 0.0f << 200.0f;
        QTest::newRow("end at maximum") << Steps{{'e', 30}, {'e', 100}} << 0.0f << 200.0f;
        QTest::newRow("both in the middle") << Steps{{'s', 10}, {'e', 60}} << 20.0f << 120.0f;
    }

    void percentSetters()
    {
        QFETCH(Steps, steps);
        QFETCH(float, start);
        QFETCH(float, end);
        QDualSlider slider;
        build(slider);
        for (const auto& step : steps) {
            if (step.first == 's')
                slider.setStartValue(step.second);
            else
                slider.setEndValue(step.second);
        }
        QCOMPARE(slider.startPosition(), start);
        QCOMPARE(slider.endPosition(), end);
        QCOMPARE(slider.startHandle()->x(), int(start));
        QCOMPARE(slider.endHandle()->x(), 20 + int(end));
        QCOMPARE(slider.getStartValue(), start / 200);
    }

    // 50 percent of 200 is 100, which puts the handle's left edge at 20 + 100 - 10 = 110. The
    // second argument decides whether the signal is sent, and 120 percent is limited to 200.
    void playValue()
    {
        QDualSlider slider;
        build(slider);
        QSignalSpy play(&slider, &QDualSlider::sendPlayProValue);
        slider.setPlayValue(50, true);
        QCOMPARE(slider.playPosition(), 100.0f);
        QCOMPARE(slider.playHandle()->x(), 110);
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.at(0).at(0).toDouble(), 0.5);
        slider.setPlayValue(120, false);
        QCOMPARE(slider.playPosition(), 200.0f);
        QCOMPARE(play.count(), 1);
    }

    // Dragging lets the handles touch, whereas the setters keep two units between them. A pointer
    // at 155 holding the handle 5 in asks for a left edge of 150, but the start handle stops at
    // 120 - 20 = 100. The play position, 0 until then, is carried along to the new start.
    void dragStartAgainstEnd()
    {
        QDualSlider slider;
        build(slider);
        slider.setEndValue(50);
        slider.show();
        QSignalSpy progress(&slider, &QDualSlider::sendProgressValue);
        QSignalSpy play(&slider, &QDualSlider::sendPlayProValue);
        tk::mouse(slider.startHandle(), QEvent::MouseButtonPress, QPoint(5, 5));
        tk::mouseAtGlobal(slider.startHandle(), QEvent::MouseMove, slider.mapToGlobal(QPoint(155, 18)));
        // The end handle's left edge is at 120: the start handle stops touching it.
        QCOMPARE(slider.startHandle()->x(), 100);
        QCOMPARE(slider.startPosition(), 100.0f);
        QCOMPARE(progress.last().at(0).toDouble(), 0.5);
        QCOMPARE(slider.playPosition(), 100.0f);
        QCOMPARE(play.last().at(0).toDouble(), 0.5);
        // Held 5 in, a pointer at 12 would put the left edge at 7, yet position 0 is expected:
        // close to the left end the handle snaps to it.
        tk::mouseAtGlobal(slider.startHandle(), QEvent::MouseMove, slider.mapToGlobal(QPoint(12, 18)));
        QCOMPARE(slider.startPosition(), 0.0f);
        QVERIFY(slider.GetFocusInStartBtn());
    }

    // Start 20 percent makes the start handle cover 40 to 60, so an end handle dragged to 30 stops
    // at 60, which is position 60 - 20 = 40. On the other side 235 is limited to 220, position
    // 200.
    void dragEnd_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("handleX");
        QTest::addColumn<float>("end");
        QTest::newRow("onto the start handle") << 30 << 60 << 40.0f;
        QTest::newRow("inside") << 150 << 150 << 130.0f;
        QTest::newRow("past the right end") << 235 << 220 << 200.0f;
    }

    void dragEnd()
    {
        QFETCH(int, edge);
        QFETCH(int, handleX);
        QFETCH(float, end);
        QDualSlider slider;
        build(slider);
        slider.setStartValue(20);
        slider.show();
        QSignalSpy endProgress(&slider, &QDualSlider::sendEndProgressValue);
        tk::mouse(slider.endHandle(), QEvent::MouseButtonPress, QPoint(5, 5));
        QVERIFY(!slider.GetFocusInStartBtn());
        tk::mouseAtGlobal(slider.endHandle(), QEvent::MouseMove, slider.mapToGlobal(QPoint(edge + 5, 18)));
        QCOMPARE(slider.endHandle()->x(), handleX);
        QCOMPARE(slider.endPosition(), end);
        QCOMPARE(endProgress.last().at(0).toDouble(), double(end) / 200);
    }

    // A press centres the play handle on the pointer: x 120 gives (120 - 20) / 200 = 0.5 and a
    // left edge of 110. A press beside the track is limited to its nearer end. At the right end
    // the handle is expected at 209 although the fraction is a full 1.0.
    void pressOnGroove_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("handleX");
        QTest::addColumn<double>("fraction");
        QTest::newRow("middle") << 120 << 110 << 0.5;
        QTest::newRow("left of the track") << 15 << 10 << 0.0;
        QTest::newRow("right end") << 235 << 209 << 1.0;
    }

    void pressOnGroove()
    {
        QFETCH(int, x);
        QFETCH(int, handleX);
        QFETCH(double, fraction);
        QDualSlider slider;
        build(slider);
        QSignalSpy play(&slider, &QDualSlider::sendPlayProValue);
        QSignalSpy pressed(&slider, &QDualSlider::emitMousePress);
        tk::mouse(&slider, QEvent::MouseButtonPress, QPoint(x, 20));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(slider.playHandle()->x(), handleX);
        QCOMPARE(play.last().at(0).toDouble(), fraction);
        QSignalSpy released(&slider, &QDualSlider::emitmouseRelease);
        tk::mouse(&slider, QEvent::MouseButtonRelease, QPoint(x, 20), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(released.count(), 1);
    }

    void dragDisabledStillReportsPress()
    {
        QDualSlider slider;
        build(slider);
        slider.setEnabledPull(false);
        QSignalSpy play(&slider, &QDualSlider::sendPlayProValue);
        QSignalSpy pressed(&slider, &QDualSlider::emitMousePress);
        tk::mouse(&slider, QEvent::MouseButtonPress, QPoint(120, 20));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(play.count(), 0);
    }

    // One key press to the right and two to the left give different counts, so swapped signals
    // would be noticed. Up must add to neither.
    void frameKeys()
    {
        QDualSlider slider;
        build(slider);
        QSignalSpy next(&slider, &QDualSlider::emitNextFrame);
        QSignalSpy previous(&slider, &QDualSlider::emitPreviousFrame);
        QSignalSpy play(&slider, &QDualSlider::sendPlayProValue);
        QTest::keyClick(&slider, Qt::Key_Right);
        QTest::keyClick(&slider, Qt::Key_Left);
        QTest::keyClick(&slider, Qt::Key_Left);
        QTest::keyClick(&slider, Qt::Key_Up);
        QCOMPARE(next.count(), 1);
        QCOMPARE(previous.count(), 2);
        QCOMPARE(play.count(), 0);
    }

    // The handles are hidden so that the sampled pixel shows either the slider's own painting or
    // the parent's colour behind it. A groove image alone must leave the parent visible.
    void nothingPaintedWithoutFill()
    {
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(10, 20, 30));
        parent.setPalette(palette);
        auto* slider = new QDualSlider(&parent);
        build(*slider, false);
        parent.resize(slider->size());
        slider->startHandle()->hide();
        slider->endHandle()->hide();
        slider->playHandle()->hide();
        QVERIFY(tk::near(parent.grab().toImage().pixelColor(120, 20), QColor(10, 20, 30)));
        slider->setTopImage(m_fill);
        // 80 percent is position 160, while x 120 stands for position 120 - 20 = 100, so the fill
        // is expected to the left of the start handle too.
        slider->setStartValue(80);
        QVERIFY(tk::near(parent.grab().toImage().pixelColor(120, 20), QColor(0, 200, 0)));
    }

    // The two 20-wide handles use up the whole width of 40 and leave a track of 0, where a
    // fraction would divide by zero. The resize has to follow build(), since setting the images
    // also sets the size.
    void emptyTrackReportsZero()
    {
        QDualSlider slider;
        build(slider);
        slider.resize(40, 40);
        slider.setStartValue(50);
        slider.setEndValue(50);
        QCOMPARE(slider.getStartValue(), 0.0f);
        QCOMPARE(slider.getEndValue(), 0.0f);
        QCOMPARE(slider.getPlayValue(), 0.0f);
    }
};

QTEST_MAIN(TestQDualSlider)
#include "test_QDualSlider.moc"
