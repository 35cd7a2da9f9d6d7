// The preview panel on count.mp4 in a real window: the crop frame over the
// original picture, a drag of its edge seen in the edited picture, and the
// watermark box over the preview. Screenshots go to <build>/screenshots.
#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "tests/TestMedia.h"
#include "editor/QMediaBorderFrame.h"
#include "editor/QMediaDashedFrame.h"
#include "editor/QMediaForm.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

namespace {

void save(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(w.winId()).save(dir + "/" + name + ".png");
}

QImage picture(QMediaElementWindow* w)
{
    return w->m_videoElement->grabFramebuffer();
}

QRgb at(const QImage& image, double fx, double fy)
{
    return image.pixel(int(image.width() * fx), int(image.height() * fy));
}

// As in the editor, the player goes before the panel it draws into: its
// thread may be handing a frame to the panel's views until then.
struct Panel
{
    std::unique_ptr<BQPlayerManager> player = std::make_unique<BQPlayerManager>();
    BQPlayerManager& manager = *player;
    QMediaForm form{player.get(), nullptr};
    ~Panel() { player.reset(); }
    bool open(int type)
    {
        VEEditConfig config;
        config.crop.padEnabled = 0;
        if (!manager.setPlayFile(TestMedia::fixture("count.mp4"), config, 3))
            return false;
        form.resize(801, 300);
        form.setOperationType(type);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
        manager.setTrimTime(1000000, 0);
        manager.resizeVideoWindow();
        return true;
    }
};

} // namespace

class TestQMediaFormScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<VECropSettings>();
        qRegisterMetaType<VEWatermarkSettings>();
    }

    void cropDragNarrowsThePreview()
    {
        Panel p;
        QVERIFY(p.open(1));
        VECropSettings crop;
        crop.padEnabled = 0;
        p.manager.setCropSettings(crop);
        QMediaBorderFrame* overlay = p.form.cropBorderFrame();
        QVERIFY(overlay->isVisible());
        QMediaElementWindow* preview = p.form.previewWindow();
        // The top-right quadrant is blue.
        QTRY_VERIFY_WITH_TIMEOUT(qBlue(at(picture(preview), 0.85, 0.4)) > 200, 3000);
        const QRect el = p.form.originalWindow()->getVideoElementRect();
        QVERIFY(el.width() > 100);
        QTRY_COMPARE_WITH_TIMEOUT(overlay->videoDashedFrame()->geometry(), el, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(overlay->videoDashedFrame()->paintCount(), 2, 2000);
        QTest::qWait(200);
        save(p.form, "QMediaForm_crop");

        // The right edge to the middle: the left half, stretched, on the right.
        const QPoint edge(el.left() + el.width(), el.center().y());
        const QPoint middle(el.left() + el.width() / 2, el.center().y());
        QTest::mousePress(overlay, Qt::LeftButton, {}, edge);
        QCOMPARE(p.manager.cropHandle(), 6);
        // QTest's move on a widget of a real window may carry no event to it.
        QMouseEvent move(QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(overlay, &move);
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, middle);
        VECropSettings now;
        p.manager.getCropSettings(now);
        QVERIFY2(qAbs(now.cropRect.width - 0.5) < 0.01, qPrintable(QString::number(now.cropRect.width)));
        QTRY_VERIFY_WITH_TIMEOUT(qRed(at(picture(preview), 0.85, 0.4)) > 200, 3000);
        QVERIFY(qBlue(at(picture(preview), 0.85, 0.4)) < 60);
        QCOMPARE(overlay->videoDashedFrame()->geometry().width(), el.width() / 2);
        QTest::qWait(200);
        save(p.form, "QMediaForm_crop_dragged");
    }

    void watermarkBoxOnThePreview()
    {
        Panel p;
        QVERIFY(p.open(3));
        QSignalSpy rect(&p.manager, &BQPlayerManager::emitWatermarkRectChange);
        VEWatermarkSettings w;
        w.text.text = "Hello";
        w.text.posX = 0.2;
        w.text.posY = 0.3;
        w.text.size = 40;
        QMediaDashedFrame* box = p.form.watermarkBorderFrame()->dashFrameItem(0);
        // The library renders a still picture on its own thread: ask until the box has a size.
        for (int i = 0; i < 40 && box->width() < 5; ++i) {
            p.manager.setCurrentWatermarkSettings(w, 0, true);
            QTest::qWait(50);
        }
        QVERIFY2(box->width() >= 5 && box->height() >= 5, qPrintable(QString::number(box->width())));
        QVERIFY(box->isVisible());
        QVERIFY(p.form.watermarkBorderFrame()->dashFrameItem(1)->isHidden());
        QVERIFY(!p.form.cropBorderFrame()->isVisible());
        const QRect el = p.form.previewWindow()->getVideoElementRect();
        QCOMPARE(box->x(), int(0.2 * el.width() + el.left()));
        QTRY_COMPARE_WITH_TIMEOUT(box->paintCount(), 2, 2000);
        QTest::qWait(200);
        save(p.form, "QMediaForm_watermark");
    }

    void audioOnlyView()
    {
        QMediaForm form;
        form.resize(801, 300);
        QVERIFY(QMetaObject::invokeMethod(&form, "isHaveVideo", Q_ARG(bool, false)));
        form.setOperationType(0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(100);
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(form.winId()).toImage();
        // Black inside the 6-pixel margin; the logo in the middle is not.
        QCOMPARE(shot.pixel(10, 10), qRgb(0, 0, 0));
        QVERIFY(shot.pixel(400, 150) != qRgb(0, 0, 0));
        save(form, "QMediaForm_audio");
    }
};

QTEST_MAIN(TestQMediaFormScreens)
#include "test_QMediaFormScreens.moc"
