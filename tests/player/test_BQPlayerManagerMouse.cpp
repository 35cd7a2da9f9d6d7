// Dragging the crop frame and the watermarks on the preview: the mouse slots
// of BQPlayerManager over a recording player (RecordingPlayer.cpp) and two
// surfaces whose picture fills them exactly (640x360 in 640x360).
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "tests/player/RecordingPlayer.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"

// QFETCH and addColumn carry their values in QVariant, which needs the rectangle declared as a
// metatype.
Q_DECLARE_METATYPE(VENormRect)

namespace {

// Stands in for the overlay: the manager sets cursors on the sender.
class Overlay : public QWidget
{
    Q_OBJECT
public:
    // The event goes out as a signal of the overlay, so the slot finds this widget as its sender
    // and the cursor it sets can be read back here.
    void press(QPointF p) { send(QEvent::MouseButtonPress, p, &Overlay::pressed); }
    void move(QPointF p, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        send(QEvent::MouseMove, p, &Overlay::moved, keys);
    }
    void release(QPointF p) { send(QEvent::MouseButtonRelease, p, &Overlay::released); }
    void drag(QPointF from, QPointF to)
    {
        // The whole distance is covered in a single move, so the limits are tried in one jump and
        // not step by step.
        press(from);
        move(to);
        release(to);
    }
signals:
    void pressed(QMouseEvent* e);
    void moved(QMouseEvent* e);
    void released(QMouseEvent* e);

private:
    // Takes the signal as a member pointer, so that one function serves all three event types.
    void send(QEvent::Type type, QPointF p, void (Overlay::*signal)(QMouseEvent*),
              Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // The event lives on the stack and is valid only during the emit, which suits the direct
        // calls within one thread. The left button is set for plain moves too, so a hover differs
        // from a drag only by the handle the manager holds.
        QMouseEvent e(type, p, Qt::LeftButton, Qt::LeftButton, keys);
        emit(this->*signal)(&e);
    }
};

// A manager with an opened recording player, two windows and two overlays: crop drives the crop
// slots and mark the watermark slots. Members are destroyed in reverse order, so the manager goes
// last, after the widgets connected to it.
struct Rig
{
    BQPlayerManager manager;
    QMediaElementWindow original;
    QMediaElementWindow preview;
    Overlay crop;
    Overlay mark;

    Rig()
    {
        // The recorder is shared by all tests, so calls and answers of the previous one are
        // dropped first. The new answers have to be set after this and before setPlayFile opens
        // the player.
        RecordingPlayer::reset();
        RecordingPlayer::setAnswer("Player_GetVideoWidth", 640);
        RecordingPlayer::setAnswer("Player_GetVideoHeight", 360);
        RecordingPlayer::setAnswer("Player_GetDuration", 10e6);
        RecordingPlayer::setAnswer("Player_IsPause", 1);
        manager.setPlayFile(QStringLiteral("/media/in.mp4"), VEEditConfig(), 3);
        // With windows the size of the video there are no borders, and a widget pixel is a video
        // pixel: x 64 is 0.1 of the width, y 36 is 0.1 of the height.
        original.resize(640, 360);
        preview.resize(640, 360);
        manager.setMediaOriginalWindow(&original);
        manager.setMediaPreviewWindow(&preview);
        QObject::connect(&crop, &Overlay::pressed, &manager, &BQPlayerManager::mousePressEvent);
        QObject::connect(&crop, &Overlay::moved, &manager, &BQPlayerManager::mouseMoveEvent);
        QObject::connect(&crop, &Overlay::released, &manager, &BQPlayerManager::mouseReleaseEvent);
        QObject::connect(&mark, &Overlay::pressed, &manager, &BQPlayerManager::mouseWatermarkPressEvent);
        QObject::connect(&mark, &Overlay::moved, &manager, &BQPlayerManager::mouseWatermarkMoveEvent);
        QObject::connect(&mark, &Overlay::released, &manager, &BQPlayerManager::mouseWatermarkReleaseEvent);
    }
    // Both rectangles get the same value, so a test can switch cropMode without caring which of
    // the two that mode uses.
    void setCrop(VENormRect r, int aspectMode = 0, int cropMode = 0, int pad = 1)
    {
        VECropSettings s;
        s.cropRect = r;
        s.panScanRect = r;
        s.aspectMode = aspectMode;
        s.cropMode = cropMode;
        s.padEnabled = pad;
        manager.setCropSettings(s);
    }
    // Gives the rectangle the manager holds, which a test should start from when it cannot count
    // on getting back exactly what it passed in.
    VECropSettings cropNow() const
    {
        VECropSettings s;
        manager.getCropSettings(s);
        return s;
    }
};

// A text box and an image box over the same place, both selected.
VEWatermarkSettings layer(bool textOnTop)
{
    VEWatermarkSettings w;
    w.text.text = "Hi";
    // The border fields keep their defaults, which count as selected;
    // unselectedWatermarkIsNotDragged sets them to 0 for the opposite case.
    w.text.topmost = textOnTop ? 1 : 0;
    w.image.image = "/media/logo.png";
    return w;
}

// Text and image get the same box, sized in fractions of the picture and always placed at (0.1,
// 0.1). Call it before setCurrentWatermarkSettings, which reads the box from the player. A box of
// 0.2 by 0.1 covers x 64..192 and y 36..72.
void answerBoxes(double w, double h)
{
    RecordingPlayer::setAnswer("Player_GetWatermarkTextWidth", w);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextHeight", h);
    RecordingPlayer::setAnswer("Player_GetWatermarkImageWidth", w);
    RecordingPlayer::setAnswer("Player_GetWatermarkImageHeight", h);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextPosX", 0.1);
    RecordingPlayer::setAnswer("Player_GetWatermarkTextPosY", 0.1);
    RecordingPlayer::setAnswer("Player_GetWatermarkImagePosX", 0.1);
    RecordingPlayer::setAnswer("Player_GetWatermarkImagePosY", 0.1);
}

// Needs at least one recorded signal, as last() on an empty spy is not allowed.
VEWatermarkSettings lastLayer(const QSignalSpy& spy)
{
    return spy.last().at(0).value<VEWatermarkSettings>();
}

} // namespace

// The data-driven slots build a new Rig for each row, so no drag carries over into the next.
// hitZone is the exception: it is static and needs no manager.
class TestBQPlayerManagerMouse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A signal spy can only store arguments whose types the meta-object system knows, so this
        // has to run before the first spy is made.
        qRegisterMetaType<VECropSettings>();
        qRegisterMetaType<VEWatermarkSettings>();
    }

    // Element (10, 20) 400x200, rectangle (0.25, 0.25, 0.5, 0.5): lines at
    // x 110 and 310, y 70 and 170.
    void hitZone_data()
    {
        QTest::addColumn<QRect>("element");
        QTest::addColumn<double>("w");
        QTest::addColumn<QPointF>("mouse");
        QTest::addColumn<int>("zone");
        const QRect el(10, 20, 400, 200);
        // The zones count down the left side (1 corner, 2 corner, 3 edge), then the right side
        // likewise (4, 5, 6), then top 7, bottom 8 and inside 9. 0 means no hit.
        QTest::newRow("top-left") << el << 0.5 << QPointF(110, 70) << 1;
        QTest::newRow("bottom-left") << el << 0.5 << QPointF(110, 170) << 2;
        QTest::newRow("left") << el << 0.5 << QPointF(110, 120) << 3;
        QTest::newRow("top-right") << el << 0.5 << QPointF(310, 70) << 4;
        QTest::newRow("bottom-right") << el << 0.5 << QPointF(310, 170) << 5;
        QTest::newRow("right") << el << 0.5 << QPointF(310, 120) << 6;
        QTest::newRow("top") << el << 0.5 << QPointF(200, 70) << 7;
        QTest::newRow("bottom") << el << 0.5 << QPointF(200, 170) << 8;
        QTest::newRow("inside") << el << 0.5 << QPointF(200, 120) << 9;
        // Both lines still reach 4 pixels outwards, so the corner is hit from outside the
        // rectangle.
        QTest::newRow("4 px out, corner") << el << 0.5 << QPointF(106, 66) << 1;
        QTest::newRow("5 px out") << el << 0.5 << QPointF(105, 120) << 0;
        QTest::newRow("4.4 rounds to 4") << el << 0.5 << QPointF(114.4, 70) << 1;
        // 114.5 is 4.5 from the left line, which rounds to 5 and misses it. The point is still on
        // the top line, hence 7 and not 0.
        QTest::newRow("4.5 rounds to 5") << el << 0.5 << QPointF(114.5, 70) << 7;
        // The x matches the left line exactly, but y 60 is 10 pixels above the top at 70. A line
        // only counts along the rectangle's own side.
        QTest::newRow("left line, beyond the top") << el << 0.5 << QPointF(110, 60) << 0;
        QTest::newRow("outside") << el << 0.5 << QPointF(330, 120) << 0;
        // Half away from zero below 0 too: -4.5 is 5 pixels from a line at 0.
        QTest::newRow("-4.4 at line 0") << QRect(0, 0, 400, 200) << 0.5 << QPointF(-4.4, 100) << 3;
        // The rectangle starts at x 0 here, and y 100 is halfway between its top at 50 and its
        // bottom at 150, so only the left line can be hit.
        QTest::newRow("-4.5 at line 0") << QRect(0, 0, 400, 200) << 0.5 << QPointF(-4.5, 100) << 0;
        // 0.0001 of 400 pixels is 0.04 pixels. Such a rectangle counts as empty and gives 0, even
        // with the mouse right on its corner.
        QTest::newRow("0.0001 wide") << el << 0.0001 << QPointF(110, 70) << 0;
        QTest::newRow("element without size") << QRect(10, 20, 0, 0) << 0.5 << QPointF(10, 20) << 0;
    }
    void hitZone()
    {
        QFETCH(QRect, element);
        QFETCH(double, w);
        QFETCH(QPointF, mouse);
        QFETCH(int, zone);
        // On the element at the origin the rectangle starts at 0.
        const double x = element.left() ? 0.25 : 0.0;
        QCOMPARE(BQPlayerManager::hitZone(x, 0.25, w, 0.5, element, mouse), zone);
    }

    void hoverCursors_data()
    {
        QTest::addColumn<QPointF>("mouse");
        QTest::addColumn<int>("shape");
        // Crop (0.25, 0.25, 0.5, 0.5) of 640x360: x 160..480, y 90..270.
        QTest::newRow("1") << QPointF(160, 90) << int(Qt::SizeFDiagCursor);
        // Opposite corners share a diagonal: 1 and 5 use one cursor, 2 and 4 the other.
        QTest::newRow("2") << QPointF(160, 270) << int(Qt::SizeBDiagCursor);
        QTest::newRow("3") << QPointF(160, 180) << int(Qt::SizeHorCursor);
        QTest::newRow("4") << QPointF(480, 90) << int(Qt::SizeBDiagCursor);
        QTest::newRow("5") << QPointF(480, 270) << int(Qt::SizeFDiagCursor);
        QTest::newRow("6") << QPointF(480, 180) << int(Qt::SizeHorCursor);
        QTest::newRow("7") << QPointF(300, 90) << int(Qt::SizeVerCursor);
        QTest::newRow("8") << QPointF(300, 270) << int(Qt::SizeVerCursor);
        QTest::newRow("9") << QPointF(300, 180) << int(Qt::SizeAllCursor);
        QTest::newRow("none") << QPointF(50, 50) << int(Qt::ArrowCursor);
    }
    void hoverCursors()
    {
        QFETCH(QPointF, mouse);
        QFETCH(int, shape);
        Rig rig;
        // All the mouse positions in these tests rest on this: the picture fills the window, with
        // no offset.
        QCOMPARE(rig.original.getVideoElementRect(), QRect(0, 0, 640, 360));
        rig.setCrop({0.25, 0.25, 0.5, 0.5});
        // Starts from a cursor that no row expects, so that even the arrow of the last row must
        // have been set by the move.
        rig.crop.setCursor(Qt::WaitCursor);
        rig.crop.move(mouse);
        QCOMPARE(int(rig.crop.cursor().shape()), shape);
        // Moving over a handle only changes the cursor; it takes a press to grab it.
        QCOMPARE(rig.manager.cropHandle(), 0);
    }

    // Press at one place, move to another, on a 640x360 element.
    void cropDrag_data()
    {
        QTest::addColumn<int>("aspectMode");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<VENormRect>("expected");
        // Crop (0.25, 0.25, 0.5, 0.5): x 160..480, y 90..270.
        QTest::newRow("top-left past the frame")
            << 0 << QPointF(160, 90) << QPointF(-100, -100) << VENormRect{0, 0, 0.75, 0.75};
        // The mouse ends at x 150, left of the fixed edge at 160. The frame does not turn inside
        // out but stops 20 pixels wide.
        QTest::newRow("right edge to the left edge")
            << 0 << QPointF(480, 180) << QPointF(150, 180) << VENormRect{0.25, 0.25, 20.0 / 640, 0.5};
        // The same limit from the other side: the right edge stays at 0.75, so the left one stops
        // 20 pixels before it.
        QTest::newRow("left edge to the right edge")
            << 0 << QPointF(160, 180) << QPointF(500, 180) << VENormRect{0.75 - 20.0 / 640, 0.25, 20.0 / 640, 0.5};
        // The top stays at 0.25 and the bottom stops at 1, which leaves a height of 0.75.
        QTest::newRow("bottom edge past the frame")
            << 0 << QPointF(300, 270) << QPointF(300, 999) << VENormRect{0.25, 0.25, 0.5, 0.75};
        // A move keeps the size of 0.5 by 0.5, so the corner can go no further than 1 - 0.5 = 0.5
        // on either axis.
        QTest::newRow("move past the bottom right")
            << 0 << QPointF(300, 180) << QPointF(2000, 2000) << VENormRect{0.5, 0.5, 0.5, 0.5};
        QTest::newRow("move past the top left")
            << 0 << QPointF(300, 180) << QPointF(-2000, -2000) << VENormRect{0, 0, 0.5, 0.5};
    }
    void cropDrag()
    {
        QFETCH(int, aspectMode);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(VENormRect, expected);
        Rig rig;
        rig.setCrop({0.25, 0.25, 0.5, 0.5}, aspectMode);
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitCropAreaChange);
        rig.crop.drag(from, to);
        // Press, move and release together report the crop once.
        QCOMPARE(spy.count(), 1);
        const VECropSettings s = spy.last().at(0).value<VECropSettings>();
        QVERIFY2(qAbs(s.cropRect.x - expected.x) < 1e-9, qPrintable(QString::number(s.cropRect.x)));
        QVERIFY2(qAbs(s.cropRect.y - expected.y) < 1e-9, qPrintable(QString::number(s.cropRect.y)));
        QVERIFY2(qAbs(s.cropRect.width - expected.width) < 1e-9, qPrintable(QString::number(s.cropRect.width)));
        QVERIFY2(qAbs(s.cropRect.height - expected.height) < 1e-9, qPrintable(QString::number(s.cropRect.height)));
        // The release lets go of the handle, so the next move is a hover again.
        QCOMPARE(rig.manager.cropHandle(), 0);
        // The lines are matched by the start of the name and include calls made before the drag,
        // so this is a lower bound and not an exact count.
        QVERIFY(RecordingPlayer::lines("Player_SetVideoCrop").size() >= 2);
    }

    void cropDragWithoutPressIsHover()
    {
        Rig rig;
        rig.setCrop({0.25, 0.25, 0.5, 0.5});
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitCropAreaChange);
        rig.crop.press(QPointF(20, 20)); // misses the frame
        // This point is inside the frame and the left button is set, yet nothing moves, because
        // the press took no handle.
        rig.crop.move(QPointF(300, 180));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(rig.manager.cropHandle(), 0);
    }

    // "Original Resolution": the aspect values follow the crop in source
    // pixels, 16.16 fixed point and made even.
    void originalResolutionAspect()
    {
        Rig rig;
        // In pixels the crop covers x 64..384 and y 36..216, so (384, 126) below is the middle of
        // its right edge.
        rig.setCrop({0.1, 0.1, 0.5, 0.5}, 1);
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitCropAreaChange);
        // Right edge 99 px in: width 0.5 - 99/640, 221.99 px, so 220; height
        // 0.5 of 360 is 181 after the rounding term, so 180.
        rig.crop.drag(QPointF(384, 126), QPointF(285, 126));
        QCOMPARE(spy.count(), 1);
        const VECropSettings s = spy.last().at(0).value<VECropSettings>();
        QCOMPARE(s.aspectWidth, 220);
        QCOMPARE(s.aspectHeight, 180);
        QCOMPARE(s.cropMode, 0);
    }

    void originalResolutionWholeFrame()
    {
        Rig rig;
        // The left half at full height, with the right edge at x 320. Dragged to 900 it stops at
        // the frame, so the crop becomes the whole picture.
        rig.setCrop({0.0, 0.0, 0.5, 1.0}, 1);
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitCropAreaChange);
        rig.crop.drag(QPointF(320, 180), QPointF(900, 180));
        const VECropSettings s = spy.last().at(0).value<VECropSettings>();
        // The full size is even already and has to come through the fixed point unchanged.
        QCOMPARE(s.aspectWidth, 640);
        QCOMPARE(s.aspectHeight, 360);
    }

    // Pan-scan: a corner keeps the shape of the press rectangle.
    void panScanCornerKeepsRatio_data()
    {
        QTest::addColumn<QPointF>("delta");
        // As fractions this is 0.125 of the width but only 0.028 of the height, so the two sides
        // ask for different scales. The next row turns that round, and the last one asks for more
        // than the frame holds on both axes.
        QTest::newRow("wider") << QPointF(-80, -10);
        QTest::newRow("taller") << QPointF(-10, -60);
        QTest::newRow("past the frame") << QPointF(-900, -900);
    }
    void panScanCornerKeepsRatio()
    {
        QFETCH(QPointF, delta);
        Rig rig;
        rig.setCrop({0.25, 0.25, 0.5, 0.5}, 0, 1, 1);
        // The shape to keep is read back from the manager and not assumed to be the 0.5 by 0.5
        // passed in.
        const VENormRect p = rig.cropNow().panScanRect;
        // Makes sure there is a real rectangle to grab, and that the ratios below do not divide by
        // something close to 0.
        QVERIFY(p.width > 0.05 && p.height > 0.05);
        // Cutting off the fraction puts the press less than a pixel from the corner, well within
        // the 4 pixels at which a handle is still hit.
        const QPointF corner(int(p.x * 640), int(p.y * 360));
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitCropAreaChange);
        rig.crop.drag(corner, corner + delta);
        QCOMPARE(spy.count(), 1);
        const VENormRect r = spy.last().at(0).value<VECropSettings>().cropRect;
        QVERIFY2(qAbs(r.width / r.height - p.width / p.height) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 vs %3 %4").arg(r.width).arg(r.height).arg(p.width).arg(p.height)));
        // The opposite corner stays, and nothing leaves the frame.
        QVERIFY(qAbs(r.x + r.width - (p.x + p.width)) < 1e-9);
        // The bottom right corner must not move on this axis either. If only the ratio were
        // checked, a rectangle that drifted would pass.
        QVERIFY(qAbs(r.y + r.height - (p.y + p.height)) < 1e-9);
        // Leaves room for rounding error only, not for a rectangle that really crosses the frame.
        QVERIFY(r.x >= -1e-12 && r.y >= -1e-12);
    }

    void noWindowNoPlayerDoNothing()
    {
        // No file has been opened and no window set, so the slots have neither a picture to
        // measure against nor a player to call.
        BQPlayerManager bare;
        Overlay o;
        QObject::connect(&o, &Overlay::pressed, &bare, &BQPlayerManager::mousePressEvent);
        QObject::connect(&o, &Overlay::moved, &bare, &BQPlayerManager::mouseMoveEvent);
        QObject::connect(&o, &Overlay::pressed, &bare, &BQPlayerManager::mouseWatermarkPressEvent);
        QObject::connect(&o, &Overlay::moved, &bare, &BQPlayerManager::mouseWatermarkMoveEvent);
        QObject::connect(&o, &Overlay::released, &bare, &BQPlayerManager::mouseWatermarkReleaseEvent);
        QSignalSpy crop(&bare, &BQPlayerManager::emitCropAreaChange);
        QSignalSpy mark(&bare, &BQPlayerManager::emitWatermarkRectChange);
        // The one overlay is connected to the crop and the watermark slots alike, so a single drag
        // runs through both.
        o.drag(QPointF(0, 0), QPointF(100, 100));
        QCOMPARE(crop.count(), 0);
        QCOMPARE(mark.count(), 0);
        QMouseEvent e(QEvent::MouseMove, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Called directly, the helpers answer false, which means they did not take the event.
        QVERIFY(!bare.WatermarkTextDown(&e));
        QVERIFY(!bare.WatermarkImageMove(&e));
    }

    // Text at (0.1, 0.1), 0.2 x 0.1 of 640x360: x 64..192, y 36..72.
    void textRightEdgeDoublesScale()
    {
        Rig rig;
        answerBoxes(0.2, 0.1);
        VEWatermarkSettings w = layer(true);
        // Without an image path only the text box is left to hit, so the stacking order plays no
        // part.
        w.image.image.clear();
        rig.manager.setCurrentWatermarkSettings(w, 0, true);
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitWatermarkRectChange);
        // The middle of the right edge: 0.3 * 640 is 192, and halfway between 36 and 72 is 54.
        rig.mark.press(QPointF(192, 54));
        QCOMPARE(int(rig.mark.cursor().shape()), int(Qt::SizeHorCursor));
        // With Shift the width alone follows.
        rig.mark.move(QPointF(320, 54), Qt::ShiftModifier);
        QCOMPARE(spy.count(), 1);
        VEWatermarkSettings moved = lastLayer(spy);
        // The edge goes from x 192 to 320 while the left one stays at 64. The box grows from 128
        // to 256 pixels wide, so the scale goes from 100 to 200.
        QCOMPARE(moved.text.scaleX, 200);
        QCOMPARE(moved.text.scaleY, 100);
        QVERIFY(qAbs(moved.text.boxWidth - 0.4) < 1e-9);
        QCOMPARE(moved.text.posX, 0.1);
        QVERIFY(
            RecordingPlayer::lines("Player_SetWatermarkTextScale").contains("Player_SetWatermarkTextScale(200,100)"));
        // Without, the text keeps its shape: the height doubles too, downwards.
        rig.mark.move(QPointF(320, 54));
        QCOMPARE(spy.count(), 2);
        moved = lastLayer(spy);
        QCOMPARE(moved.text.scaleX, 200);
        QCOMPARE(moved.text.scaleY, 200);
        QVERIFY(qAbs(moved.text.boxWidth - 0.4) < 1e-9);
        QVERIFY(qAbs(moved.text.boxHeight - 0.2) < 1e-9);
        QCOMPARE(moved.text.posX, 0.1);
        QCOMPARE(moved.text.posY, 0.1);
        rig.mark.move(QPointF(320, 54), Qt::ShiftModifier);
        QCOMPARE(spy.count(), 3);
        QVERIFY(
            RecordingPlayer::lines("Player_SetWatermarkTextScale").contains("Player_SetWatermarkTextScale(200,100)"));

        // The release reads the rendered size back and reports it.
        answerBoxes(0.41, 0.1);
        rig.mark.release(QPointF(320, 54));
        QCOMPARE(spy.count(), 4);
        // The drag had worked out 0.4. Getting 0.41 shows that the release takes the width from
        // the player, while the scale set by the drag stays as it was.
        QCOMPARE(lastLayer(spy).text.boxWidth, 0.41);
        QCOMPARE(lastLayer(spy).text.scaleX, 200);
        // The handle is gone: a later move is a hover.
        rig.mark.move(QPointF(400, 54));
        QCOMPARE(spy.count(), 4);
    }

    void watermarkLeftEdgeStopsAtFrame()
    {
        Rig rig;
        answerBoxes(0.2, 0.1);
        VEWatermarkSettings w = layer(true);
        w.image.image.clear();
        rig.manager.setCurrentWatermarkSettings(w, 0, true);
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitWatermarkRectChange);
        // The middle of the left edge. The right edge, at 0.3, is the one that stays put in this
        // test.
        rig.mark.press(QPointF(64, 54));
        rig.mark.move(QPointF(-300, 54), Qt::ShiftModifier);
        VEWatermarkSettings moved = lastLayer(spy);
        QCOMPARE(moved.text.posX, 0.0);
        // The left edge stops at 0, so the width is all of 0.3, which is 1.5 times the original
        // 0.2 and makes the scale 150.
        QVERIFY(qAbs(moved.text.boxWidth - 0.3) < 1e-9);
        QCOMPARE(moved.text.scaleX, 150);
        // Past the right end: at least 0.02 wide.
        rig.mark.move(QPointF(600, 54), Qt::ShiftModifier);
        QVERIFY(qAbs(lastLayer(spy).text.boxWidth - 0.02) < 1e-9);
        // Keeping its shape, the smaller side stops at 0.02.
        rig.mark.move(QPointF(-300, 54));
        moved = lastLayer(spy);
        // The move before had shrunk the box to 0.02, yet this one gives 0.3 again. Each move is
        // worked out from the box at the press, so reaching a limit loses nothing.
        QCOMPARE(moved.text.posX, 0.0);
        QVERIFY(qAbs(moved.text.boxWidth - 0.3) < 1e-9);
        // The height follows by the same factor: 0.1 * 1.5 is 0.15.
        QVERIFY(qAbs(moved.text.boxHeight - 0.15) < 1e-9);
        QCOMPARE(moved.text.scaleY, 150);
        rig.mark.move(QPointF(600, 54));
        // The box is twice as wide as high in fractions, so the height reaches the limit of 0.02
        // first, with the width at 0.04.
        QVERIFY(qAbs(lastLayer(spy).text.boxHeight - 0.02) < 1e-9);
        QVERIFY(qAbs(lastLayer(spy).text.boxWidth - 0.04) < 1e-9);
    }

    // Text at x 64..191, y 36..71: handles are its eight 6-pixel squares;
    // anywhere else inside, however near an edge, the press moves the box.
    void watermarkHandlesOnlyOnTheirSquares_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("moves");
        // Only 2 pixels from the left line, where the crop frame would already give its edge zone.
        // A watermark wants the mouse on a handle, and y 44 lies between the corner square and the
        // middle one.
        QTest::newRow("near the left edge, off its handle") << QPointF(66, 44) << int(Qt::SizeAllCursor) << true;
        QTest::newRow("near the top edge, off its handle") << QPointF(100, 38) << int(Qt::SizeAllCursor) << true;
        // The bottom right square covers the last 6 rows, 66..71, so y 64 is just above it.
        QTest::newRow("near the right edge, low") << QPointF(189, 64) << int(Qt::SizeAllCursor) << true;
        QTest::newRow("left middle handle") << QPointF(66, 54) << int(Qt::SizeHorCursor) << false;
        QTest::newRow("bottom right handle") << QPointF(189, 69) << int(Qt::SizeFDiagCursor) << false;
        QTest::newRow("top middle handle") << QPointF(127, 38) << int(Qt::SizeVerCursor) << false;
    }
    void watermarkHandlesOnlyOnTheirSquares()
    {
        QFETCH(QPointF, at);
        QFETCH(int, cursor);
        QFETCH(bool, moves);
        Rig rig;
        answerBoxes(0.2, 0.1);
        VEWatermarkSettings w = layer(true);
        w.image.image.clear();
        rig.manager.setCurrentWatermarkSettings(w, 0, true);
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitWatermarkRectChange);
        // The hover comes first, so the cursor is checked before a press: it has to announce what
        // the press will do.
        rig.mark.move(at);
        QCOMPARE(int(rig.mark.cursor().shape()), cursor);
        rig.mark.press(at);
        // 32 of 640 and 18 of 360 are both 0.05, so a moved box ends at 0.15 on either axis.
        rig.mark.move(at + QPointF(32, 18));
        QCOMPARE(spy.count(), 1);
        const VEWatermarkSettings after = lastLayer(spy);
        if (moves) {
            QVERIFY(qAbs(after.text.posX - 0.15) < 1e-9);
            QVERIFY(qAbs(after.text.posY - 0.15) < 1e-9);
            // Moving the box must leave its scale alone; this is what tells a move from a resize
            // here.
            QCOMPARE(after.text.scaleX, 100);
            QCOMPARE(after.text.scaleY, 100);
        } else {
            QVERIFY(after.text.scaleX != 100 || after.text.scaleY != 100);
        }
    }

    // Text and image over each other: the press goes by the text-above flag.
    void pressOrder_data()
    {
        QTest::addColumn<bool>("textOnTop");
        QTest::newRow("text above") << true;
        QTest::newRow("image above") << false;
    }
    void pressOrder()
    {
        QFETCH(bool, textOnTop);
        Rig rig;
        answerBoxes(0.2, 0.1);
        rig.manager.setCurrentWatermarkSettings(layer(textOnTop), 0, true);
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitWatermarkRectChange);
        // The middle of both boxes, which cover the same pixels, so only the flag decides which
        // one is taken.
        rig.mark.press(QPointF(128, 54));
        QCOMPARE(int(rig.mark.cursor().shape()), int(Qt::SizeAllCursor));
        // 64 pixels to the right are 0.1 of the width, so the layer that was taken goes from 0.1
        // to 0.2 and the other stays.
        rig.mark.move(QPointF(192, 54));
        QCOMPARE(spy.count(), 1);
        const VEWatermarkSettings moved = lastLayer(spy);
        QCOMPARE(moved.text.posX, textOnTop ? 0.2 : 0.1);
        QCOMPARE(moved.image.posX, textOnTop ? 0.1 : 0.2);
        // Dragging a layer does not bring it to the front; the flag comes back as it was set.
        QCOMPARE(moved.text.topmost, textOnTop ? 1 : 0);
    }

    void unselectedWatermarkIsNotDragged()
    {
        Rig rig;
        answerBoxes(0.2, 0.1);
        VEWatermarkSettings w = layer(true);
        // The boxes are still rendered, but with a border of 0 the layers count as not selected
        // and cannot be grabbed.
        w.text.border = 0;
        w.image.border = 0;
        rig.manager.setCurrentWatermarkSettings(w, 0, true);
        QSignalSpy spy(&rig.manager, &BQPlayerManager::emitWatermarkRectChange);
        rig.mark.setCursor(Qt::ArrowCursor);
        rig.mark.move(QPointF(192, 54));
        QCOMPARE(int(rig.mark.cursor().shape()), int(Qt::ArrowCursor));
        // The same point is the right handle in textRightEdgeDoublesScale, so only the missing
        // selection can make this press miss.
        rig.mark.press(QPointF(192, 54));
        rig.mark.move(QPointF(320, 54));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(int(rig.mark.cursor().shape()), int(Qt::ArrowCursor));
    }

    void emptyRenderedBoxIsNotTaken()
    {
        Rig rig;
        // 0.0001 of 640 pixels is 0.064 pixels wide. The height is an ordinary one, so it is the
        // width alone that makes the box count as empty.
        answerBoxes(0.0001, 0.1);
        rig.manager.setCurrentWatermarkSettings(layer(true), 0, true);
        // Right on the box's top left corner, so the press is not refused for being too far away.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(64, 36), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Both functions are asked directly, so each layer has to refuse by itself, whichever of
        // them is on top.
        QVERIFY(!rig.manager.WatermarkTextDown(&e));
        QVERIFY(!rig.manager.WatermarkImageDown(&e));
    }
};

// The overlays and windows are widgets and need a QApplication, which this macro creates when Qt
// Widgets is in use. The moc include below covers Overlay as well as the test class.
QTEST_MAIN(TestBQPlayerManagerMouse)
#include "test_BQPlayerManagerMouse.moc"
