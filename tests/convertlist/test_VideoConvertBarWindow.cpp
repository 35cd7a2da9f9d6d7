#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "tests/convertlist/VideoConvertBarSupport.h"
#include "convertlist/VideoConvertBar.h"
#include "platform/jxcodec/libJXCodec.h"

// Rows in their skin on a real X screen: the three looks, the layout of the
// info line, and the hover buttons. Screenshots stay in <build>/screenshots.
class TestVideoConvertBarWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name;
    }

    static QImage shoot(QWidget& window, const QString& name)
    {
        QCoreApplication::processEvents();
        const QImage image =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        image.save(shotPath(name));
        return image;
    }

    // True when some pixel of the area differs from its top-left pixel.
    static bool drawnIn(const QImage& image, QRect area)
    {
        const QRgb first = image.pixel(area.topLeft());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) != first)
                    return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        QVERIFY(rows::encodingMode());
    }

    void threeLooksAndHover()
    {
        QWidget window;
        window.setWindowTitle("List rows");
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        QList<VideoConvertBar*> bars;
        const QStringList sources{TestMedia::fixture("multi.mkv"), TestMedia::fixture("multi.mkv"),
                                  TestMedia::fixture("multi.mkv")};
        for (int i = 0; i < 3; ++i) {
            BqVideoConvertItem* item = rows::add(sources[i]);
            QVERIFY(item);
            auto* bar = new VideoConvertBar(&window);
            bar->setVideoItemInfo(item);
            layout->addWidget(bar);
            bars << bar;
        }
        bars[1]->setMouseState(QConvertMouseState_Pressed);
        bars[2]->setMouseState(QConvertMouseState_Selected);
        window.resize(900, 3 * 71);
        window.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(890, 300)); // outside: no hover yet
        QTest::qWait(200);

        for (VideoConvertBar* bar : bars) {
            QCOMPARE(bar->m_videoIconWidget->pos(), QPoint(8, 8));
            QCOMPARE(bar->m_labVideoName->y(), 10);
            QCOMPARE(bar->m_labVideoName->x(), bar->m_videoIconWidget->geometry().right() + 10);
        }
        const QImage shot = shoot(window, "convertlist_rows.png");
        const int r = bars[0]->m_videoIconWidget->geometry().right();
        QList<QColor> looks;
        for (int i = 0; i < 3; ++i) {
            const int top = i * 71;
            // Info icons at R + 8, R + 115, R + 222 in the band 43..57.
            for (int x : {r + 8, r + 115, r + 222})
                QVERIFY2(drawnIn(shot, QRect(x, top + 43, 12, 15)), qPrintable(QString("row %1 x %2").arg(i).arg(x)));
            QVERIFY(drawnIn(shot, QRect(r + 25, top + 43, 80, 15))); // duration text
            looks << QColor(shot.pixel(600, top + 20));
            QVERIFY(looks.last() != QColor(255, 0, 0));
        }
        QVERIFY(looks[0] != looks[1] && looks[1] != looks[2] && looks[0] != looks[2]);

        // Hover shows close, play, rename and edit; leaving hides them.
        VideoConvertBar* first = bars[0];
        const QList<QWidget*> hoverButtons{first->m_btnClose, first->m_btnPlayer, first->m_btnEditName,
                                           first->m_btnEdit};
        QTest::mouseMove(first, QPoint(450, 20));
        QTRY_VERIFY(first->m_btnClose->isVisible());
        for (QWidget* w : hoverButtons)
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(int(first->getMouseState()), 1);
        shoot(window, "convertlist_row_hover.png");
        QTest::mouseMove(&window, QPoint(450, 400));
        QTest::mouseMove(first, QPoint(450, 100));
        QTRY_VERIFY(!first->m_btnClose->isVisible());
        for (QWidget* w : hoverButtons)
            QVERIFY(!w->isVisible());

        // Hovering a selected row keeps its look; its buttons use the upper strips.
        QTest::mouseMove(bars[2], QPoint(450, 20));
        QTRY_VERIFY(bars[2]->m_btnEdit->isVisible());
        QCOMPARE(int(bars[2]->getMouseState()), 2);
        shoot(window, "convertlist_row_selected_hover.png");
        QTest::mouseMove(&window, QPoint(450, 400));
        QTest::mouseMove(bars[0], QPoint(450, 100));
        QTRY_VERIFY(!bars[2]->m_btnEdit->isVisible());
        QCOMPARE(int(bars[2]->getMouseState()), 2);

        // A disabled row paints the normal look whatever its state.
        bars[2]->setEnabled(false);
        const QImage disabled = shoot(window, "convertlist_rows_disabled.png");
        QCOMPARE(QColor(disabled.pixel(600, 2 * 71 + 20)), looks[0]);
        rows::list()->ClearItems();
    }

    void highSpeedPopup()
    {
        QVERIFY(rows::chooseFormat("General Video", "3002", true));
        QWidget window;
        window.setWindowTitle("High-speed row");
        window.resize(900, 71);
        window.move(20, 20);
        BqVideoConvertItem* item = rows::add(TestMedia::fixture("multi.mkv"));
        QVERIFY(item);
        auto* bar = new VideoConvertBar(&window);
        bar->resize(900, 71);
        bar->setVideoItemInfo(item);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bar->m_cmbAudio->showPopup();
        QTRY_VERIFY(bar->m_cmbAudio->popupList()->isVisible());
        QTest::qWait(200);
        const QImage screen = window.screen()->grabWindow(0).toImage();
        screen.copy(0, 0, 960, 260).save(shotPath("convertlist_row_audio_popup.png"));
        QVERIFY(bar->m_cmbAudio->checkMode());
        bar->m_cmbAudio->hidePopup();
        rows::list()->ClearItems();
        QVERIFY(rows::encodingMode());
    }
};

QTEST_MAIN(TestVideoConvertBarWindow)
#include "test_VideoConvertBarWindow.moc"
