// The dashed frame: its two-tick delay, the handle sheet and the dotted lines.
#include <QtTest>

#include "common/QIAnyUtil.h"
#include "editor/QMediaDashedFrame.h"

namespace {

QString sheet()
{
    return QIAnyUtil::getResourcePath() + "/VEditSource/bg_border_line.png";
}

// Renders the widget immediately, without waiting for a repaint. Conversion to ARGB32 gives the
// unpremultiplied pixels that the qAlpha() and qRgba() checks expect.
QImage shot(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts every pixel that is not fully transparent, however faint, so 0 means nothing was drawn.
int opaquePixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

} // namespace

class TestQMediaDashedFrame : public QObject
{
    Q_OBJECT
private slots:
    // The sheet is cut at pixel offsets: it is stored at its own size.
    void sheetIsStoredAtItsPixelSize()
    {
        const QImage image(sheet());
        // An image that failed to load has size 0 by 0 and stops the test here, before pixels are
        // read.
        QCOMPARE(image.size(), QSize(28, 28));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
        QCOMPARE(qAlpha(image.pixel(8, 2)), 0);
    }

    void drawsAfterTwoTicksAndAgainAfterHiding()
    {
        QWidget host;
        host.resize(200, 120);
        QMediaDashedFrame frame(&host);
        frame.setImage(sheet());
        frame.setGeometry(10, 10, 100, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Fewer than two ticks have passed, so the frame must still be blank although its sheet is
        // set.
        QCOMPARE(opaquePixels(shot(frame)), 0);
        QVERIFY(frame.isDelayTimerActive());
        // Keeps the event loop running so the delay timer can fire, for at most a second.
        QTRY_COMPARE_WITH_TIMEOUT(frame.paintCount(), 2, 1000);
        const QImage drawn = shot(frame);
        QCOMPARE(drawn.pixel(0, 0), qRgba(255, 255, 255, 255));           // top-left handle
        QCOMPARE(drawn.pixel(99 - 5, 59 - 5), qRgba(255, 255, 255, 255)); // bottom-right handle
        // Centre cross at ((99 - 15) / 2, (59 - 15) / 2) + (7, 7).
        QCOMPARE(drawn.pixel(49, 29), qRgba(255, 255, 255, 255));
        // Samples 40 pixels of the top edge, x = 6 to 45, clear of the corner. A solid line would
        // give 40 and a missing one 0; 6 to 39 passes.
        int dots = 0;
        for (int x = 6; x < 46; ++x)
            dots += qAlpha(drawn.pixel(x, 0)) > 0;
        QVERIFY2(dots > 5 && dots < 40, qPrintable(QString::number(dots))); // dotted, not solid

        // Hiding resets the count, so the frame is blank again when shown until two new ticks have
        // passed.
        frame.setVisible(false);
        QCOMPARE(frame.paintCount(), 0);
        frame.setVisible(true);
        QCOMPARE(opaquePixels(shot(frame)), 0);
    }

    void centrePieceCanBeOff()
    {
        QMediaDashedFrame frame;
        frame.setImage(sheet());
        frame.resize(100, 60);
        frame.showCenterImage(false);
        frame.show();
        QTRY_COMPARE_WITH_TIMEOUT(frame.paintCount(), 2, 1000);
        // At the same 100 by 60 size, this is the pixel where the centre cross would be.
        QCOMPARE(qAlpha(shot(frame).pixel(49, 29)), 0);
    }

    void withoutSheetNothingAtAll_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("never set") << QString();
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/sheet.png");
    }
    void withoutSheetNothingAtAll()
    {
        QFETCH(QString, path);
        QMediaDashedFrame frame;
        if (!path.isEmpty())
            frame.setImage(path);
        QVERIFY(!frame.hasImage());
        frame.resize(100, 60);
        frame.show();
        // The count has to reach 2 even without a sheet. Only then does a blank result show that
        // the missing image, not the delay, kept the handles and dotted lines away.
        QTRY_COMPARE_WITH_TIMEOUT(frame.paintCount(), 2, 1000);
        QCOMPARE(opaquePixels(shot(frame)), 0);
    }
};

QTEST_MAIN(TestQMediaDashedFrame)
#include "test_QMediaDashedFrame.moc"
