// The frameless windows' shadow border on the runner's X screen: bare Xvfb
// composes nothing, so the border is drawn opaque (it would show black);
// with a compositing manager (a stand-in owning its X selection) it stays
// translucent. The main window and the format dialog stand for the two
// skinned frames. Screenshots stay in <build>/screenshots.
#include "app/MainWindow.h"
#include "toolkit_b/frame/CompositingCheck.h"
#include "common/QVideoSettingXml.h"
#include "format/FormatWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QtTest>

#include "tests/app/StandInSelectionOwner.h"

#include <X11/Xlib.h>

namespace {

QString shotPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// A compositing manager, as far as a client can tell.
class StandInCompositor : public StandInSelectionOwner
{
public:
    StandInCompositor()
        : StandInSelectionOwner("_NET_WM_CM_S")
    {
    }
};

// The alpha of the window's own picture at its top-left corner, in the
// shadow border outside the skin's rounded frame.
int cornerAlpha(QWidget* w)
{
    const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return qAlpha(shot.pixel(1, 1));
}

} // namespace

class TestFramelessBorder : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(QVideoSettingXml::settingFilePath()); }

    void opaqueWithoutCompositor()
    {
        QVERIFY(!isCompositingManagerRunning());
        MainWindow window;
        window.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(cornerAlpha(&window), 255);
        QTest::qWait(100);
        window.screen()->grabWindow(0).save(shotPath("frameless_no_compositor.png"));
        // Inside the frame the skin is as before: the dark title strip.
        const QImage shot = window.grab().toImage();
        QVERIFY(shot.pixelColor(250, 20).lightness() < 80);

        FormatWidget* format = FormatWidget::getFormatWidget(&window);
        format->move(80, 80);
        format->show();
        QVERIFY(QTest::qWaitForWindowExposed(format));
        QVERIFY(format->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(cornerAlpha(format), 255);
        format->hide();
    }

    void translucentWithCompositor()
    {
        StandInCompositor compositor;
        if (!compositor.isUp())
            QSKIP("no X display to own the compositing selection on");
        QTRY_VERIFY_WITH_TIMEOUT(isCompositingManagerRunning(), 5000);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(cornerAlpha(&window) < 255);
        FormatWidget* format = FormatWidget::getFormatWidget(&window);
        format->show();
        QVERIFY(QTest::qWaitForWindowExposed(format));
        QVERIFY(cornerAlpha(format) < 255);
        format->hide();
    }
};

QTEST_MAIN(TestFramelessBorder)
#include "test_FramelessBorder.moc"
