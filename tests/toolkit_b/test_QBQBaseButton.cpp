#include "toolkit_b/controls/QBQBaseButton.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

// The skinned push button: state frames, text colours, signals, badge.
class TestQBQBaseButton : public QObject
{
    Q_OBJECT

    static const QColor kFrame[4];

    // A strip of four solid frames, 100 by 60 image pixels each.
    static QImage strip()
    {
        QImage image(400, 60, QImage::Format_ARGB32);
        QPainter p(&image);
        for (int i = 0; i < 4; ++i)
            p.fillRect(i * 100, 0, 100, 60, kFrame[i]);
        return image;
    }

    static QColor shownFrame(QBQBaseButton& button)
    {
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return QColor(image.pixel(2, 2));
    }

    static void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint local(10, 10);
        QMouseEvent event(type, QPointF(local), QPointF(w->mapToGlobal(local)), button,
                          type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(button),
                          Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }

    static void crossing(QWidget* w, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(w, &event);
    }

    static void setUp(QBQBaseButton& button)
    {
        QImage image = strip();
        QVERIFY(button.setButtonImage(image, false));
        button.setTextColor(QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3), QColor(4, 4, 4));
        button.setText(QStringLiteral("Go"));
        button.show();
    }

private slots:
    void stripSizesTheButtonToOneFrame()
    {
        QBQBaseButton button;
        QVERIFY(!button.isCustomDraw());
        QImage image = strip();
        QVERIFY(button.setButtonImage(image, true));
        QVERIFY(button.isCustomDraw());
        QCOMPARE(button.size(), QSize(50, 30));
        QVERIFY(!button.setButtonImage(QStringLiteral("/nonexistent/strip.png"), true));
        QVERIFY(button.isCustomDraw());
        QCOMPARE(shownFrame(button), kFrame[0]);
    }

    void framesAreCutAtAQuarterByIntegerDivision()
    {
        // 402 pixels wide: each frame is 100 wide (402 / 4), the last two columns unused.
        QImage image(402, 60, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        for (int i = 0; i < 4; ++i)
            p.fillRect(i * 100, 0, 100, 60, kFrame[i]);
        p.end();
        QBQBaseButton button;
        button.setButtonImage(image, false);
        button.resize(50, 30);
        button.setBtnState(3);
        button.setStaticState(true);
        QImage shot(button.size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        button.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(QColor(shot.pixel(49, 29)), kFrame[3]);
    }

    void stateFollowsTheMouse()
    {
        QBQBaseButton button;
        setUp(button);
        QSignalSpy down(&button, &QBQBaseButton::mouseDown);
        QSignalSpy released(&button, &QBQBaseButton::mouseRelease);
        QSignalSpy clicked(&button, &QPushButton::clicked);

        crossing(&button, QEvent::Enter);
        QCOMPARE(button.getBtnState(), 1);
        QCOMPARE(shownFrame(button), kFrame[1]);
        QCOMPARE(button.currentDrawColor(), QColor(2, 2, 2));

        mouse(&button, QEvent::MouseButtonPress);
        QCOMPARE(button.getBtnState(), 2);
        QCOMPARE(shownFrame(button), kFrame[2]);
        QCOMPARE(button.currentDrawColor(), QColor(3, 3, 3));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.first().at(1).toInt(), 10);

        // Released inside a non-checkable button: normal until re-entered.
        mouse(&button, QEvent::MouseButtonRelease);
        QCOMPARE(button.getBtnState(), 0);
        QCOMPARE(shownFrame(button), kFrame[0]);
        QCOMPARE(button.currentDrawColor(), QColor(1, 1, 1));
        QCOMPARE(released.count(), 1);
        QCOMPARE(clicked.count(), 1);

        // Leaving with the button held keeps the pressed frame.
        mouse(&button, QEvent::MouseButtonPress);
        crossing(&button, QEvent::Leave);
        QCOMPARE(button.getBtnState(), 2);
        QCOMPARE(shownFrame(button), kFrame[2]);
    }

    void rightButtonIsIgnored()
    {
        QBQBaseButton button;
        setUp(button);
        QSignalSpy down(&button, &QBQBaseButton::mouseDown);
        mouse(&button, QEvent::MouseButtonPress, Qt::RightButton);
        QCOMPARE(button.getBtnState(), 0);
        QCOMPARE(down.count(), 0);
    }

    void disabledShowsItsFrameAndEmitsNothing()
    {
        QBQBaseButton button;
        setUp(button);
        QSignalSpy down(&button, &QBQBaseButton::mouseDown);
        button.setEnabled(false);
        QCOMPARE(button.getBtnState(), 3);
        QCOMPARE(shownFrame(button), kFrame[3]);
        QCOMPARE(button.currentDrawColor(), QColor(4, 4, 4));
        mouse(&button, QEvent::MouseButtonPress);
        QCOMPARE(down.count(), 0);
        QCOMPARE(button.getBtnState(), 3);
        button.setEnabled(true);
        QCOMPARE(button.getBtnState(), 0);
    }

    void checkedShowsThePressedFrame()
    {
        QBQBaseButton button;
        setUp(button);
        button.setCheckable(true);
        button.setChecked(true);
        QCOMPARE(shownFrame(button), kFrame[2]);
        QCOMPARE(button.currentDrawColor(), QColor(3, 3, 3));
        crossing(&button, QEvent::Enter);
        QCOMPARE(shownFrame(button), kFrame[2]);
        // Released while checked: hover (then the release unchecks it).
        mouse(&button, QEvent::MouseButtonPress);
        mouse(&button, QEvent::MouseButtonRelease);
        QCOMPARE(button.getBtnState(), 1);
        QVERIFY(!button.isChecked());
        QCOMPARE(shownFrame(button), kFrame[1]);
        // Static state: the owner's index decides, even when checked.
        button.setChecked(true);
        button.setStaticState(true);
        button.setBtnState(0);
        QCOMPARE(shownFrame(button), kFrame[0]);
    }

    void nineGridStretchesAFrameToAnySize()
    {
        QBQBaseButton button;
        QImage image = strip();
        button.setButtonImage(image, true);
        button.resize(173, 41);
        QImage shot(button.size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        button.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        for (QPoint p : {QPoint(0, 0), QPoint(172, 40), QPoint(86, 20), QPoint(86, 0), QPoint(0, 20)})
            QCOMPARE(QColor(shot.pixel(p)), kFrame[0]);
    }

    void badge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("100") << 100 << true;
    }

    void badge()
    {
        QFETCH(int, count);
        QFETCH(bool, shown);
        QBQBaseButton button;
        QImage image = strip();
        button.setButtonImage(image, false);
        button.resize(60, 40);
        for (int i = 0; i < count; ++i)
            button.addItemCount();
        QCOMPARE(button.itmeCount(), count);
        QImage shot(button.size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        button.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        // The default badge is a 20 by 20 circle flush with the top-right corner.
        QCOMPARE(QColor(shot.pixel(50, 2)) == QColor(0xFF7800), shown);
        QCOMPARE(QColor(shot.pixel(43, 16)) == QColor(0xFF7800), shown);
        QCOMPARE(QColor(shot.pixel(60 - 22, 10)), kFrame[0]);
        button.resetCount();
        QCOMPARE(button.itmeCount(), 0);
    }

    void flickerAlternatesHoverAndPressed()
    {
        QBQBaseButton button;
        QImage image = strip();
        button.setButtonImage(image, false);
        button.show();
        button.startFlicker(20);
        QVERIFY(button.isFlickering());
        QSet<QRgb> seen;
        QTRY_VERIFY_WITH_TIMEOUT((seen.insert(shownFrame(button).rgba()), seen.size() == 2), 2000);
        QVERIFY(seen.contains(kFrame[1].rgba()) && seen.contains(kFrame[2].rgba()));
        button.stopFlicker();
        QCOMPARE(shownFrame(button), kFrame[0]);
    }

    void iconIsCentredAtItsLogicalSize()
    {
        QBQBaseButton button;
        QImage image = strip();
        button.setButtonImage(image, false);
        button.resize(60, 40);
        QImage icon(20, 10, QImage::Format_ARGB32);
        icon.fill(Qt::magenta);
        button.setBtnIcon(icon);
        button.setIconRect(QRect(-1, -1, 0, 0));
        QImage shot(button.size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        button.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(button.iconRect(), QRect(25, 17, 10, 5));
        QCOMPARE(QColor(shot.pixel(30, 19)), QColor(Qt::magenta));
        QCOMPARE(QColor(shot.pixel(23, 19)), kFrame[0]);
    }
};

const QColor TestQBQBaseButton::kFrame[4] = {QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90),
                                             QColor(100, 110, 120)};

QTEST_MAIN(TestQBQBaseButton)
#include "test_QBQBaseButton.moc"
