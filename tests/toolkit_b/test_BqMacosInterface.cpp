#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QtTest>

#include "toolkit_b/native/BqMacosInterface.h"

// Native window origins (bottom-left, counted up from the primary screen's
// bottom) and the pointer position the frame's drag reads.
class TestBqMacosInterface : public QObject
{
    Q_OBJECT

    static int screenHeight() { return QGuiApplication::primaryScreen()->geometry().height(); }

private slots:
    void noWindowGivesTheOrigin()
    {
        QCOMPARE(BqMacosInterface::getWindowPos(nullptr), QPoint());
        QWidget hidden;
        hidden.setGeometry(40, 50, 200, 100);
        QCOMPARE(BqMacosInterface::getWindowPos(&hidden), QPoint());
        // Asking must not make a native window of it.
        QVERIFY(!hidden.windowHandle());
    }

    void originIsTheBottomLeftCorner_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("near the top") << QRect(120, 80, 300, 200);
        QTest::newRow("at the origin") << QRect(0, 0, 64, 48);
        QTest::newRow("partly off the left") << QRect(-30, 300, 400, 250);
    }

    void originIsTheBottomLeftCorner()
    {
        QFETCH(QRect, geometry);
        QWidget window;
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(geometry);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint origin = BqMacosInterface::getWindowPos(&window);
        QCOMPARE(origin, QPoint(geometry.x(), screenHeight() - geometry.y() - geometry.height()));
        // The frame turns it back into the top edge it drags by.
        QCOMPARE(screenHeight() - origin.y() - window.height(), window.y());

        // A child answers for the window it sits in.
        QWidget child(&window);
        child.setGeometry(10, 20, 30, 40);
        QCOMPARE(BqMacosInterface::getWindowPos(&child), origin);
    }

    void pointerPosition()
    {
        QCursor::setPos(QPoint(123, 77));
        QCOMPARE(BqMacosInterface::getGlobalPos(), QCursor::pos());
        QCOMPARE(BqMacosInterface::getGlobalPos(), QPoint(123, 77));
    }
};

QTEST_MAIN(TestBqMacosInterface)
#include "test_BqMacosInterface.moc"
