/*
 * Drives a three-handle slider and its image-based handle button through setters and synthetic
 * mouse, key and hover events, then checks handle pixels, reported fractions and signals. The
 * images are generated once into a temporary directory, and the tests share their paths. Tests
 * build their own slider on the stack or under a local window, so no slider state carries over.
 * Positions follow one model: a fraction f of the usable width puts the start handle at f · 200,
 * the end handle at f · 200 + 10 and the play handle at f · 200 + 10 − 6.
 */
#include "editor/QVEDualSlider.h"
#include "editor/QVESliderCtrlBtn.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The index is the button state whose frame carries the colour, so a grabbed pixel tells which
// frame was drawn.
const QColor kFrames[4] = {Qt::red, Qt::green, Qt::blue, Qt::gray};

// A four-frame strip of solid colours at pixel ratio 2 (logical frame size given).
QString strip(const QTemporaryDir& dir, const QString& name, QSize frame)
{
    // Four frames side by side, each twice the logical size: a 10 × 26 frame gives an 80 × 52
    // image, with frame i starting at x = 20 · i.
    QImage image(frame.width() * 8, frame.height() * 2, QImage::Format_ARGB32);
    QPainter p(&image);
    // The four rectangles tile the whole image. A new QImage has uninitialised pixels, so a gap
    // would leave undefined colours in the file.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(i * frame.width() * 2, 0, frame.width() * 2, frame.height() * 2), kFrames[i]);
    p.end();
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

QString plain(const QTemporaryDir& dir, const QString& name, QSize logical, QColor colour)
{
    // Twice the logical size, as for the strips: a 200 × 6 track is stored as 400 × 12.
    QImage image(logical * 2, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

// Delivers the event straight to the target, without hit testing, so a point outside the widget
// still reaches it as it would during a real drag. `held` is the set of buttons still down after
// the event, which is why releases pass Qt::NoButton.
void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons held = Qt::LeftButton)
{
    // Qt gives a move no causing button; only `held` says that a button is down.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(target->window()->mapFromGlobal(target->mapToGlobal(local))),
                      QPointF(target->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Presses a handle 5 pixels into it and moves it so that its left edge
// would land at `left` in the slider.
void dragHandle(QVEDualSlider& slider, QVESliderCtrlBtn* handle, int left)
{
    const QPoint grip(5, 10);
    sendMouse(handle, QEvent::MouseButtonPress, grip);
    // The target is fixed in global coordinates because the handle moves under the pointer. For
    // left = 60 it is slider x 65, which is local x 65 for a handle at 0 but local x 5 once the
    // handle has reached 60.
    const QPoint target = slider.mapToGlobal(QPoint(left + grip.x(), 10));
    sendMouse(handle, QEvent::MouseMove, handle->mapFromGlobal(target));
    // Mapped again, since the move may have shifted the handle and the earlier local point would
    // now mean another place on screen.
    sendMouse(handle, QEvent::MouseButtonRelease, handle->mapFromGlobal(target), Qt::NoButton);
}

// An absolute tolerance, because values that pass through float are not exact as double: 0.3f is
// about 0.30000001, which the tight double comparison of QCOMPARE would reject.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-4;
}

using Steps = QList<QPair<QString, float>>;

} // namespace

// Lets QVariant hold the list, which addColumn and QFETCH need. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Steps)

class TestQVEDualSlider : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Paths of the generated images, filled in by initTestCase. The files vanish with m_dir, so
    // they last as long as the test object.
    QString m_track, m_top, m_start, m_end, m_play;

    // The slider the trim page builds: a 200-pixel track, 10-pixel start
    // and end handles, a 12-pixel play handle; usable width 200.
    void build(QVEDualSlider& s)
    {
        s.setBottomImage(m_track);
        s.setTopImage(m_top);
        s.setStartBtnImage(m_start, 0);
        s.setEndBtnImage(m_end);
        // The 6 is half the handle's 12 pixels, so the middle of the handle marks the play
        // position.
        s.setProgressBtnImage(m_play, 6);
    }

private slots:
    // Qt Test runs this once before the other tests and skips them if it fails, so they can rely
    // on the image files.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_track = plain(m_dir, "track.png", QSize(200, 6), QColor(30, 29, 37));
        m_top = plain(m_dir, "top.png", QSize(200, 6), QColor(146, 52, 255));
        m_start = strip(m_dir, "start.png", QSize(10, 26));
        m_end = strip(m_dir, "end.png", QSize(10, 26));
        m_play = strip(m_dir, "play.png", QSize(12, 30));
    }

    void handleStrip()
    {
        QVESliderCtrlBtn button;
        QVERIFY(button.setBtnImage(m_start));
        QCOMPARE(button.size(), QSize(10, 26));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // Grabbing renders the button afresh, so each call shows the frame for the state at that
        // moment.
        auto colourNow = [&] { return button.grab().toImage().pixelColor(2, 2); };
        QCOMPARE(colourNow(), kFrames[0]);
        button.setStatePress();
        QCOMPARE(button.state(), 2);
        QCOMPARE(colourNow(), kFrames[2]);
        // Leaves the pressed state first, so the hover check starts from the normal one.
        button.setStateNormal();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(button.state(), 1);
        QCOMPARE(colourNow(), kFrames[1]);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(button.state(), 0);
        button.setEnabled(false);
        QCOMPARE(button.state(), 3);
        QCOMPARE(colourNow(), kFrames[3]);
        button.setEnabled(true);
        QCOMPARE(button.state(), 0);
    }

    // The signals carry the press point as their second argument, which lets a receiver keep the
    // handle at the same offset under the pointer.
    void handleReportsPressPoint()
    {
        QVESliderCtrlBtn button;
        button.setBtnImage(m_play);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy down(&button, &QVESliderCtrlBtn::mouseDown);
        QSignalSpy downY(&button, &QVESliderCtrlBtn::mouseDownY);
        QSignalSpy move(&button, &QVESliderCtrlBtn::mouseMove);
        QSignalSpy up(&button, &QVESliderCtrlBtn::mouseUp);
        sendMouse(&button, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
        QCOMPARE(move.count(), 0); // only while pressed
        sendMouse(&button, QEvent::MouseButtonPress, QPoint(4, 7));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(1).toInt(), 4);
        QCOMPARE(downY.at(0).at(1).toInt(), 7);
        QCOMPARE(button.state(), 2);
        sendMouse(&button, QEvent::MouseMove, QPoint(40, 9));
        QCOMPARE(move.count(), 1);
        // Still the x of the press, 4, and not the pointer's current x, 40.
        QCOMPARE(move.at(0).at(1).toInt(), 4);
        sendMouse(&button, QEvent::MouseButtonRelease, QPoint(40, 9), Qt::NoButton);
        QCOMPARE(up.count(), 1);
        QCOMPARE(button.state(), 0);
    }

    void geometry()
    {
        QVEDualSlider s;
        build(s);
        // The track's 200 pixels plus 10 for each side handle. The usable width leaves both
        // handles out again: 220 − 2 · 10 = 200.
        QCOMPARE(s.size(), QSize(220, 40));
        QCOMPARE(s.usableWidth(), 200);
        QCOMPARE(s.startButton()->pos(), QPoint(0, 12));
        QCOMPARE(s.endButton()->pos(), QPoint(210, 12));
        QCOMPARE(s.getStartValue(), 0.0);
        QCOMPARE(s.getEndValue(), 1.0);
        QCOMPARE(s.getPlayValue(), 0.0);
        QCOMPARE(s.playButton()->pos(), QPoint(10 - 6, 6));

        // With no side handles there is nothing to add to the track's width, and startButton() is
        // null.
        QVEDualSlider trackOnly;
        trackOnly.setBottomImage(m_track);
        trackOnly.setStartBtnImage(QString(), 0);
        QCOMPARE(trackOnly.size(), QSize(200, 40));
        QVERIFY(!trackOnly.startButton());
    }

    // Steps run in list order, and the order matters because each value is limited by the one set
    // before it. The setters keep the two values at least 1% apart, which is 2 pixels here.
    void startAndEnd_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // The end goes to 160 first, so 150 is cut to 79%: 158.
        QTest::newRow("start 150, end at 80%") << Steps{{"end", 80}, {"start", 150}} << 158 << 160;
        // The mirror case: with the start at 30%, an end of 0 is raised to 31%, or 62.
        QTest::newRow("end 0, start at 30%") << Steps{{"start", 30}, {"end", 0}} << 60 << 62;
        QTest::newRow("start inside") << Steps{{"start", 25}} << 50 << 200;
        // Moves the start away from 0 first, so that the final 0 comes from the limit and not from
        // the initial value.
        QTest::newRow("start below min") << Steps{{"start", 40}, {"start", -5}} << 0 << 200;
        QTest::newRow("start at end") << Steps{{"end", 50}, {"start", 50}} << 98 << 100;
        QTest::newRow("end above max") << Steps{{"end", 40}, {"end", 120}} << 0 << 200;
        QTest::newRow("end onto start") << Steps{{"start", 50}, {"end", 50}} << 100 << 102;
        QTest::newRow("end inside") << Steps{{"end", 75}} << 0 << 150;
    }
    void startAndEnd()
    {
        QFETCH(Steps, steps);
        QFETCH(int, start);
        QFETCH(int, end);
        QVEDualSlider s;
        build(s);
        for (const auto& step : steps) {
            if (step.first == "start")
                s.setStartValue(step.second);
            else
                s.setEndValue(step.second);
        }
        QVERIFY2(near(s.getStartValue() * 200, start), qPrintable(QString::number(s.getStartValue() * 200)));
        QVERIFY2(near(s.getEndValue() * 200, end), qPrintable(QString::number(s.getEndValue() * 200)));
        QCOMPARE(s.startButton()->x(), start);
        // The end handle sits to the right of its value's point by the start handle's width.
        QCOMPARE(s.endButton()->x(), end + 10);
    }

    void playValue_data()
    {
        QTest::addColumn<float>("percent");
        QTest::addColumn<int>("position");
        QTest::newRow("middle") << 50.0f << 100;
        QTest::newRow("quarter") << 25.0f << 50;
        QTest::newRow("above max") << 130.0f << 200;
        QTest::newRow("below min") << -1.0f << 0;
    }
    // The flag decides whether the signal is sent. The second call repeats the same value and
    // still has to emit, so the signal does not depend on a change.
    void playValue()
    {
        QFETCH(float, percent);
        QFETCH(int, position);
        QVEDualSlider s;
        build(s);
        QSignalSpy spy(&s, &QVEDualSlider::sendPlayProValue);
        s.setPlayValue(percent, false);
        QCOMPARE(spy.count(), 0);
        QVERIFY(near(s.getPlayValue() * 200, position));
        QCOMPARE(s.playButton()->x(), position + 10 - 6);
        s.setPlayValue(percent, true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(near(spy.at(0).at(0).toDouble(), position / 200.0));
    }

    void valueAndItsText()
    {
        QVEDualSlider s;
        build(s);
        s.setValue(50);
        QVERIFY(near(s.getValue(), 25.0));  // 50 · 100 / (220 − 2 · 10)
        QCOMPARE(s.startButton()->x(), 95); // (220 − 10) · 0.5 − 10
        // The handle goes to (220 − 10) · 1 − 10 = 200, the full usable width. getStartValue() is
        // then 1.0 while getValue() is 50, so the two are on different scales.
        s.setValue(100);
        QVERIFY(near(s.getValue(), 50.0));
        QVERIFY(near(s.getStartValue(), 1.0));
        // The position formula gives a negative x for low values, −10 at 0, so the handle has to
        // be held at 0.
        s.setValue(-3);
        QCOMPARE(s.getValue(), 0.0);
        QCOMPARE(s.startButton()->x(), 0);
    }

    // Before layout, or over an empty range, nothing divides by zero.
    void zeroWidthAndEmptyRange()
    {
        // Handles but no track image, which leaves a usable width of 0.
        QVEDualSlider s;
        s.setStartBtnImage(m_start, 0);
        s.setEndBtnImage(m_end);
        s.setProgressBtnImage(m_play, 6);
        QCOMPARE(s.usableWidth(), 0);
        QSignalSpy play(&s, &QVEDualSlider::sendPlayProValue);
        s.setStartValue(50);
        s.setEndValue(80);
        s.setPlayValue(50, true);
        s.setValue(40);
        for (double v : {s.getStartValue(), s.getEndValue(), s.getPlayValue(), s.getValue()}) {
            QVERIFY(!qIsNaN(v));
            QCOMPARE(v, 0.0);
        }
        // The signal is still sent once, carrying 0, even though there is no width to place the
        // handle in.
        QCOMPARE(play.count(), 1);
        QCOMPARE(play.at(0).at(0).toDouble(), 0.0);

        // A range whose ends are equal, where (5 − 5) / (5 − 5) would be NaN.
        QVEDualSlider flat;
        build(flat);
        flat.setValueRange(5, 5);
        flat.setValue(5);
        flat.setStartValue(5);
        QVERIFY(!qIsNaN(flat.getValue()));
        QVERIFY(!qIsNaN(flat.getStartValue()));
    }

    void fractionsSurviveResize()
    {
        QVEDualSlider s;
        build(s);
        s.setStartValue(30);
        s.setEndValue(80);
        s.setPlayValue(50, false);
        // The fractions are kept and the pixels recomputed: 0.3 · 400 = 120 for the start, 0.8 ·
        // 400 + 10 = 330 for the end.
        s.setWidth(420);
        QCOMPARE(s.usableWidth(), 400);
        QVERIFY(near(s.getStartValue(), 0.3));
        QVERIFY(near(s.getEndValue(), 0.8));
        QCOMPARE(s.startButton()->x(), 120);
        QCOMPARE(s.endButton()->x(), 330);
    }

    void dragStart_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<double>("fraction");
        QTest::newRow("follows") << 60 << 0.3;
        // Half of the 10-pixel handle is 5, so 4 snaps to 0 while 5 in the next row stays, as 5 /
        // 200 = 0.025.
        QTest::newRow("snaps to 0 under half a handle") << 4 << 0.0;
        QTest::newRow("half a handle stays") << 5 << 0.025;
        // A drag may bring the start level with the end, without the 1% gap that the setters keep.
        // The handles then touch at x = 170.
        QTest::newRow("stops at the end handle") << 250 << 160.0 / 200;
        QTest::newRow("left of the track") << -30 << 0.0;
    }
    void dragStart()
    {
        QFETCH(int, left);
        QFETCH(double, fraction);
        QVEDualSlider s;
        build(s);
        s.setEndValue(80);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy start(&s, &QVEDualSlider::sendProgressValue);
        QSignalSpy play(&s, &QVEDualSlider::sendPlayProValue);
        QSignalSpy press(&s, &QVEDualSlider::emitMousePress);
        QSignalSpy release(&s, &QVEDualSlider::emitmouseRelease);
        dragHandle(s, s.startButton(), left);
        QVERIFY2(near(s.getStartValue(), fraction), qPrintable(QString::number(s.getStartValue())));
        // One signal for the whole drag: the press and the release add none.
        QCOMPARE(start.count(), 1);
        QVERIFY(near(start.at(0).at(0).toDouble(), fraction));
        // The play handle follows the start.
        QCOMPARE(play.count(), 1);
        QVERIFY(near(play.at(0).at(0).toDouble(), fraction));
        QVERIFY(near(s.getPlayValue(), fraction));
        QCOMPARE(press.count(), 1);
        QCOMPARE(release.count(), 1);
        QVERIFY(s.GetFocusInStartBtn());
    }

    void dragEnd_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<double>("fraction");
        // One pixel less than the left edge minus the start handle's width: 150 − 10 − 1 = 139.
        QTest::newRow("follows") << 150 << 139.0 / 200;
        QTest::newRow("right end") << 300 << 1.0;
        // The start is at 30%, so the end stops at 60 / 200, where its left edge at 70 meets the
        // start handle's right side.
        QTest::newRow("stops at the start") << 20 << 60.0 / 200;
    }
    void dragEnd()
    {
        QFETCH(int, left);
        QFETCH(double, fraction);
        QVEDualSlider s;
        build(s);
        s.setStartValue(30);
        // Set beforehand so that the check below proves that dragging the end handle clears it.
        s.SetFocusInStartBtn(true);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // One list for both signals, because separate spies would give counts but not the order
        // between them.
        QList<QString> order;
        connect(&s, &QVEDualSlider::sendEndProgressValue, this, [&](double) { order << "end"; });
        connect(&s, &QVEDualSlider::sendPlayProValue, this, [&](double) { order << "play"; });
        dragHandle(s, s.endButton(), left);
        QVERIFY2(near(s.getEndValue(), fraction), qPrintable(QString::number(s.getEndValue())));
        QVERIFY(near(s.getPlayValue(), fraction));
        QCOMPARE(order, QList<QString>({"end", "play"}));
        QVERIFY(!s.GetFocusInStartBtn());
        // QRect::right() is x + width − 1, so adding 1 gives the first pixel past the start
        // handle; touching is allowed, overlapping is not.
        QVERIFY(s.endButton()->x() >= s.startButton()->geometry().right() + 1);
        QVERIFY(s.endButton()->geometry().right() < s.width());
    }

    void dragPlayStaysInRange()
    {
        QVEDualSlider s;
        build(s);
        s.setStartValue(30);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy play(&s, &QVEDualSlider::sendPlayProValue);
        QVESliderCtrlBtn* handle = s.playButton();
        // Gripped at its middle, so the pointer's slider x minus 10 is the play position: 110
        // gives 100 / 200 = 0.5.
        sendMouse(handle, QEvent::MouseButtonPress, QPoint(6, 10));
        sendMouse(handle, QEvent::MouseMove, handle->mapFromGlobal(s.mapToGlobal(QPoint(110, 10))));
        QVERIFY(near(s.getPlayValue(), 0.5));
        // The pointer asks for 10 / 200 = 0.05, and the start at 0.3 holds the handle back.
        sendMouse(handle, QEvent::MouseMove, handle->mapFromGlobal(s.mapToGlobal(QPoint(20, 10))));
        QVERIFY(near(s.getPlayValue(), 0.3));
        sendMouse(handle, QEvent::MouseMove, handle->mapFromGlobal(s.mapToGlobal(QPoint(500, 10))));
        QVERIFY(near(s.getPlayValue(), 1.0));
        QCOMPARE(play.count(), 3);
    }

    void clickOnTrack()
    {
        QVEDualSlider s;
        build(s);
        s.setStartValue(30);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy play(&s, &QVEDualSlider::sendPlayProValue);
        QSignalSpy press(&s, &QVEDualSlider::emitMousePress);
        QSignalSpy release(&s, &QVEDualSlider::emitmouseRelease);
        // A press on the track moves the play handle at once, and the following move drags it on:
        // (150 − 10) / 200 = 0.7.
        sendMouse(&s, QEvent::MouseButtonPress, QPoint(110, 5));
        QCOMPARE(press.count(), 1);
        QCOMPARE(play.count(), 1);
        QVERIFY(near(play.at(0).at(0).toDouble(), 0.5));
        sendMouse(&s, QEvent::MouseMove, QPoint(150, 5));
        QVERIFY(near(s.getPlayValue(), 0.7));
        sendMouse(&s, QEvent::MouseButtonRelease, QPoint(150, 5), Qt::NoButton);
        QCOMPARE(release.count(), 1);
        // Left of the start handle the play handle stays at the start.
        sendMouse(&s, QEvent::MouseButtonPress, QPoint(12, 5));
        QVERIFY(near(s.getPlayValue(), 0.3));
    }

    void pullOffMovesNothing()
    {
        QVEDualSlider s;
        build(s);
        s.setStartValue(20);
        s.setEndValue(70);
        s.setPlayValue(40, false);
        // Turns off dragging but not the press signal, which still comes from the handles and the
        // track.
        s.setEnabledPull(false);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy start(&s, &QVEDualSlider::sendProgressValue);
        QSignalSpy end(&s, &QVEDualSlider::sendEndProgressValue);
        QSignalSpy play(&s, &QVEDualSlider::sendPlayProValue);
        QSignalSpy press(&s, &QVEDualSlider::emitMousePress);
        dragHandle(s, s.startButton(), 100);
        dragHandle(s, s.endButton(), 190);
        dragHandle(s, s.playButton(), 10);
        sendMouse(&s, QEvent::MouseButtonPress, QPoint(180, 5));
        sendMouse(&s, QEvent::MouseButtonRelease, QPoint(180, 5), Qt::NoButton);
        QVERIFY(near(s.getStartValue(), 0.2));
        QVERIFY(near(s.getEndValue(), 0.7));
        QVERIFY(near(s.getPlayValue(), 0.4));
        QCOMPARE(start.count() + end.count() + play.count(), 0);
        QCOMPARE(press.count(), 4); // three handles and the track
    }

    void frameKeysNeedFocus()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        auto* s = new QVEDualSlider(&window);
        build(*s);
        layout->addWidget(other);
        layout->addWidget(s);
        window.show();
        // Keyboard focus works only in the active window, so activation has to come before
        // setFocus() and the key clicks.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QSignalSpy previous(s, &QVEDualSlider::emitPreviousFrame);
        QSignalSpy next(s, &QVEDualSlider::emitNextFrame);
        // Keys go to the window, which passes them to the focused widget. Sent to the slider
        // directly, they would arrive whatever had the focus.
        QTest::keyClick(window.windowHandle(), Qt::Key_Left);
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
        QCOMPARE(previous.count() + next.count(), 0);

        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(100, 5));
        QVERIFY(s->hasFocus());
        QTest::keyClick(window.windowHandle(), Qt::Key_Left);
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
        // A key other than Left and Right, which must change neither count.
        QTest::keyClick(window.windowHandle(), Qt::Key_Up);
        QCOMPARE(previous.count(), 1);
        QCOMPARE(next.count(), 2);
    }

    void hiddenStartHandleShowsOnHover()
    {
        QVEDualSlider s;
        build(s);
        // Hides the start handle until the pointer enters the slider; leaving hides it again.
        s.setBtnHide();
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(!s.startButton()->isVisible());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&s, &enter);
        QVERIFY(s.startButton()->isVisible());
        QCOMPARE(s.cursor().shape(), Qt::PointingHandCursor);
        s.setStartBtnToolTip("00:00:01");
        QCOMPARE(s.startButton()->toolTip(), QString("00:00:01"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&s, &leave);
        QVERIFY(!s.startButton()->isVisible());
        s.setEndBtnToolTip("00:00:09");
        QCOMPARE(s.endButton()->toolTip(), QString("00:00:09"));
        s.showPlayBtn(false);
        QVERIFY(!s.playButton()->isVisible());
    }
};

// Supplies a main() that creates the QApplication and runs the private slots. The .moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestQVEDualSlider)
#include "test_QVEDualSlider.moc"
