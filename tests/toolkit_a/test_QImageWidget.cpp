/*
 * Checks how QImageDialog and QImageWidget size themselves, paint their background and move with
 * the mouse. Generated images have twice the size the widgets should take. Painting is judged by
 * pixels of a grabbed picture, and moving by sending events at global positions and reading the
 * widget's position afterwards.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "toolkit_a/QImageDialog.h"
#include "toolkit_a/QImageWidget.h"
#include "tests/toolkit_a/ToolkitATestSupport.h"

// The image dialog's drag strip and the image widget's background choices.
class TestQImageWidget : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The returned widget has no parent, so the caller must delete it; children placed on it are
    // deleted along with it.
    static QWidget* backdrop(QColor colour)
    {
        auto* parent = new QWidget;
        parent->resize(100, 80);
        parent->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, colour);
        parent->setPalette(palette);
        return parent;
    }

private slots:
    // Only presses in rows 1 to 49 start a drag, so the rows on both sides of each limit are
    // tried.
    void dialogDragStrip_data()
    {
        QTest::addColumn<int>("offsetY");
        QTest::addColumn<bool>("moves");
        QTest::newRow("first row") << 0 << false;
        QTest::newRow("row 1") << 1 << true;
        QTest::newRow("row 49") << 49 << true;
        QTest::newRow("row 50") << 50 << false;
    }

    void dialogDragStrip()
    {
        QFETCH(int, offsetY);
        QFETCH(bool, moves);
        // Without a window frame the dialog's position is also the origin of its content, so
        // global y 100 + offsetY hits exactly row offsetY.
        QImageDialog dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        QVERIFY(dialog.SetImageBackgroud(tk::makeSolid(m_dir.path(), "bg.png", QSize(400, 240), Qt::darkGray)));
        QCOMPARE(dialog.size(), QSize(200, 120));
        dialog.move(100, 100);
        dialog.show();
        tk::mouseAtGlobal(&dialog, QEvent::MouseButtonPress, QPoint(150, 100 + offsetY));
        tk::mouseAtGlobal(&dialog, QEvent::MouseMove, QPoint(170, 130 + offsetY));
        // The pointer travels 20 right and 30 down, and the dialog by the same amount, keeping the
        // grip.
        QCOMPARE(dialog.pos(), moves ? QPoint(120, 130) : QPoint(100, 100));
        QVERIFY(!QImageDialog::GetApplicationPath().isEmpty());
    }

    void widgetBackground_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QColor>("shown");
        QTest::newRow("neither shows the parent") << false << false << QColor(10, 20, 30);
        QTest::newRow("colour") << false << true << QColor(90, 0, 90);
        QTest::newRow("image wins over colour") << true << true << QColor(0, 150, 0);
    }

    void widgetBackground()
    {
        QFETCH(bool, image);
        QFETCH(bool, colour);
        QFETCH(QColor, shown);
        // The backdrop is grabbed in place of the widget, so its colour shows wherever the widget
        // paints nothing.
        QScopedPointer<QWidget> parent(backdrop(QColor(10, 20, 30)));
        auto* widget = new QImageWidget(parent.data());
        widget->setGeometry(0, 0, 100, 80);
        if (image)
            widget->SetImageBackgroud(tk::makeSolid(m_dir.path(), "green.png", QSize(60, 60), QColor(0, 150, 0)),
                                      false);
        if (colour)
            widget->setBackgroundColor(90, 0, 90);
        const QImage shot = parent->grab().toImage();
        QVERIFY(tk::near(shot.pixelColor(50, 40), shown));
        // The far corner proves that the 60x60 image covers the whole 100x80 widget and not just a
        // part of it.
        QVERIFY(tk::near(shot.pixelColor(99, 79), shown));
    }

    // Passing true makes the widget take half the image's pixel size, 120x90 becoming 60x45. After
    // the resize the picture must be stretched: repeated 60x45 tiles would put row 199 - 180 = 19
    // in the last corner, which is in a tile's upper half.
    void widgetSizes()
    {
        const QString path = tk::makeQuadrants(m_dir.path(), "quad.png", QSize(120, 90));
        QImageWidget fixed;
        fixed.SetImageBackgroud(path, true);
        QCOMPARE(fixed.size(), QSize(60, 45));
        QImageWidget resizable;
        resizable.setBackgroundImage(path, true);
        QCOMPARE(resizable.size(), QSize(60, 45));
        resizable.resize(300, 200);
        const QImage shot = resizable.grab().toImage();
        QVERIFY(tk::near(shot.pixelColor(0, 0), tk::frameColour(0)));
        QVERIFY(tk::near(shot.pixelColor(299, 199), tk::frameColour(3)));
    }

    // The path is shared by all instances, so creating a second widget must not extend or change
    // it.
    void applicationPathSetOnce()
    {
        QImageWidget first;
        const QString path = QImageWidget::GetApplicationPath();
        QCOMPARE(path, QCoreApplication::applicationDirPath() + "/");
        QImageWidget second;
        QCOMPARE(QImageWidget::GetApplicationPath(), path);
    }

    // Grabbing is off at first, so the same gesture is tried before and after enabling it. The
    // release in between ends the first press.
    void grabbingFollowsPointer()
    {
        QImageWidget widget;
        widget.setWindowFlags(Qt::FramelessWindowHint);
        widget.setGeometry(50, 50, 40, 40);
        widget.show();
        tk::mouseAtGlobal(&widget, QEvent::MouseButtonPress, QPoint(60, 60));
        tk::mouseAtGlobal(&widget, QEvent::MouseMove, QPoint(80, 90));
        QCOMPARE(widget.pos(), QPoint(50, 50));
        tk::mouseAtGlobal(&widget, QEvent::MouseButtonRelease, QPoint(80, 90), Qt::LeftButton, Qt::NoButton);
        widget.SetGrabEnable(true);
        QVERIFY(widget.GetGrabEnable());
        tk::mouseAtGlobal(&widget, QEvent::MouseButtonPress, QPoint(60, 60));
        tk::mouseAtGlobal(&widget, QEvent::MouseMove, QPoint(80, 90));
        // The widget's corner goes to the pointer itself, (80, 90). Keeping the grip of (10, 10),
        // as the dialog does, would give (70, 80).
        QCOMPARE(widget.pos(), QPoint(80, 90));
    }
};

QTEST_MAIN(TestQImageWidget)
#include "test_QImageWidget.moc"
