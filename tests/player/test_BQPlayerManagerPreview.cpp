// The editor's two surfaces fed by BQPlayerManager in a real window: an
// edit on a paused picture reaches the preview quickly, the original keeps
// the source. Screenshots go to <build>/screenshots.
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QOpenGLContext>
#include <QtTest>

#include "tests/TestMedia.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

namespace {

QImage frameOf(QMediaElementWindow& window)
{
    return window.m_videoElement->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

// The colour at a fraction of the picture.
QColor at(const QImage& image, double fx, double fy)
{
    return QColor(image.pixel(qBound(0, int(fx * image.width()), image.width() - 1),
                              qBound(0, int(fy * image.height()), image.height() - 1)));
}

bool isBlue(const QColor& c)
{
    return c.blue() > 180 && c.red() < 70 && c.green() < 70;
}
bool isRed(const QColor& c)
{
    return c.red() > 180 && c.blue() < 70 && c.green() < 70;
}
bool isGreen(const QColor& c)
{
    return c.green() > 90 && c.red() < 70 && c.blue() < 70;
}

void save(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    QVERIFY(widget.grab().save(dir + QLatin1Char('/') + name));
}

// Waits until the preview's picture satisfies test; the time it took, or -1.
template <typename Test>
qint64 untilPreview(QMediaElementWindow& preview, Test test, int timeoutMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (test(frameOf(preview)))
            return clock.elapsed();
        QTest::qWait(5);
    }
    return -1;
}

} // namespace

class TestBQPlayerManagerPreview : public QObject
{
    Q_OBJECT
private slots:
    void editsShowOnThePausedPicture();
};

void TestBQPlayerManagerPreview::editsShowOnThePausedPicture()
{
    QWidget host;
    host.resize(1000, 300);
    auto* layout = new QHBoxLayout(&host);
    auto* original = new QMediaElementWindow(&host);
    auto* preview = new QMediaElementWindow(&host);
    layout->addWidget(original);
    layout->addWidget(preview);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    if (!preview->m_videoElement->context() || !preview->m_videoElement->context()->isValid())
        QSKIP("no OpenGL context");

    BQPlayerManager manager;
    manager.setMediaOriginalWindow(original);
    manager.setMediaPreviewWindow(preview);
    VEEditConfig config;
    config.outputWidth = 640;
    config.outputHeight = 360;
    QVERIFY(manager.setPlayFile(TestMedia::fixture("count.mp4"), config, 3));
    manager.resizeVideoWindow();
    QTRY_VERIFY(preview->m_videoElement->drawnCount() > 0 && original->m_videoElement->drawnCount() > 0);
    QTRY_VERIFY(isRed(at(frameOf(*preview), 0.25, 0.25)));
    QVERIFY(isGreen(at(frameOf(*preview), 0.25, 0.75)));
    save(host, QStringLiteral("BQPlayerManager-opened.png"));

    // The top-right quadrant fills the preview: blue where green was. Each
    // edit is timed three times (on, off, on) and judged by its median.
    VECropSettings crop;
    crop.padEnabled = 0;
    const VECropSettings whole = crop;
    crop.cropRect = VENormRect{0.5, 0.0, 0.5, 0.5};
    auto median = [](QList<qint64> t) {
        std::sort(t.begin(), t.end());
        return t.at(t.size() / 2);
    };
    QList<qint64> cropTimes;
    for (int i = 0; i < 3; ++i) {
        manager.setCropSettings(crop);
        cropTimes << untilPreview(*preview, [](const QImage& f) { return isBlue(at(f, 0.25, 0.75)); });
        QVERIFY2(cropTimes.last() >= 0, "the crop never showed");
        if (i == 0) {
            QTest::qWait(100);
            save(host, QStringLiteral("BQPlayerManager-cropped.png"));
        }
        if (i < 2) {
            manager.setCropSettings(whole);
            QVERIFY(untilPreview(*preview, [](const QImage& f) { return isGreen(at(f, 0.25, 0.75)); }) >= 0);
        }
    }

    // Turned a quarter: the strip stands upright between black bars.
    QList<qint64> turnTimes;
    for (int i = 0; i < 3; ++i) {
        crop.rotation = 90;
        manager.setCropSettings(crop);
        turnTimes << untilPreview(*preview, [](const QImage& f) { return !isBlue(at(f, 0.1, 0.5)); });
        QVERIFY2(turnTimes.last() >= 0, "the rotation never showed");
        if (i < 2) {
            crop.rotation = 0;
            manager.setCropSettings(crop);
            QVERIFY(untilPreview(*preview, [](const QImage& f) { return isBlue(at(f, 0.1, 0.5)); }) >= 0);
        }
    }
    qInfo() << "crop shown after" << cropTimes << "ms, rotation after" << turnTimes << "ms";
    // The 100 ms target is a figure read from the line above on a quiet
    // machine; the bound here only catches a paused preview that waits for
    // the next played picture, and holds on a loaded test machine too.
    QVERIFY2(median(cropTimes) <= 1000, qPrintable(QStringLiteral("crop median %1 ms").arg(median(cropTimes))));
    QVERIFY2(median(turnTimes) <= 1000, qPrintable(QStringLiteral("rotation median %1 ms").arg(median(turnTimes))));
    QTest::qWait(100);
    save(host, QStringLiteral("BQPlayerManager-turned.png"));

    VEWatermarkSettings text;
    text.text.text = "Hello";
    text.text.posX = 0.1;
    text.text.posY = 0.1;
    text.text.size = 40;
    manager.setCurrentWatermarkSettings(text, 0, true);
    // With an overlay the library hands packed pictures: still the turned strip, and the text on the bar.
    QTRY_VERIFY(isBlue(at(frameOf(*preview), 0.5, 0.5)));
    auto whiteInCorner = [](const QImage& f) {
        int white = 0;
        for (int y = 0; y < f.height() / 3; ++y)
            for (int x = 0; x < f.width() / 3; ++x)
                white += qGray(f.pixel(x, y)) > 200;
        return white;
    };
    const qint64 textTime = untilPreview(
        *preview, [&](const QImage& f) { return whiteInCorner(f) > 50; }, 3000);
    const int white = whiteInCorner(frameOf(*preview));
    save(host, QStringLiteral("BQPlayerManager-edited.png"));
    QVERIFY2(textTime >= 0, "the text never showed");
    QVERIFY2(white > 50, qPrintable(QString::number(white)));
    save(host, QStringLiteral("BQPlayerManager-edited.png"));

    // The original still shows the source as decoded.
    const QImage source = frameOf(*original);
    QVERIFY(isRed(at(source, 0.25, 0.25)));
    QVERIFY(isBlue(at(source, 0.75, 0.75 - 0.5)));
    QVERIFY(isGreen(at(source, 0.25, 0.75)));
    manager.setMediaPreviewWindow(nullptr);
    manager.setMediaOriginalWindow(nullptr);
}

QTEST_MAIN(TestBQPlayerManagerPreview)
#include "test_BQPlayerManagerPreview.moc"
