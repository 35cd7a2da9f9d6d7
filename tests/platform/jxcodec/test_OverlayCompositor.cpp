// The overlay compositor on B,G,R,A frames: drawn pixels stay inside the
// box it reports, scale and alpha act as set, slots do not disturb each other.
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "OverlayCompositor.h"

namespace {
struct Frame {
    AVFrame* f = nullptr;
    Frame(int w, int h, uint32_t bgra = 0xFF000000)
    {
        f = av_frame_alloc();
        f->format = AV_PIX_FMT_BGRA;
        f->width = w;
        f->height = h;
        av_frame_get_buffer(f, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(f->data[0] + y * f->linesize[0])[x] = bgra;
    }
    ~Frame() { av_frame_free(&f); }
    uint32_t at(int x, int y) const { return reinterpret_cast<const uint32_t*>(f->data[0] + y * f->linesize[0])[x]; }
};

jx::OverlaySlot textSlot(const char* text, double x, double y)
{
    jx::OverlaySlot s;
    s.text = text;
    s.textX = x;
    s.textY = y;
    s.textFont = "@DejaVu Sans";
    return s;
}

// Pixels that differ from the background, as a rectangle of the frame.
QRect changed(const Frame& fr, uint32_t background)
{
    QRect r;
    for (int y = 0; y < fr.f->height; ++y)
        for (int x = 0; x < fr.f->width; ++x)
            if (fr.at(x, y) != background)
                r |= QRect(x, y, 1, 1);
    return r;
}

QRectF inPixels(const jx::RenderedBox& b, int w, int h)
{
    return QRectF(b.x * w, b.y * h, b.width * w, b.height * h);
}
}  // namespace

class TestOverlayCompositor : public QObject {
    Q_OBJECT
private slots:
    void textStaysInsideItsBox();
    void scaleDoublesTheBox();
    void imageAtHalfAlphaBlendsHalf();
    void slotsAreIndependent();
    void showTimes();
};

void TestOverlayCompositor::textStaysInsideItsBox()
{
    Frame fr(320, 240);
    jx::OverlayCompositor c;
    c.setSlots({textSlot("Watermark", 0.2, 0.3)});
    c.draw(fr.f, 0);
    const jx::RenderedBox b = c.textBox(0);
    QVERIFY(b.width > 0 && b.height > 0);
    QCOMPARE(b.x, 0.2);
    QCOMPARE(b.y, 0.3);
    const QRect drawn = changed(fr, 0xFF000000);
    QVERIFY(!drawn.isEmpty());
    const QRectF box = inPixels(b, 320, 240).adjusted(-1, -1, 1, 1);
    QVERIFY2(box.contains(QRectF(drawn)), qPrintable(QString("drawn %1,%2 %3x%4").arg(drawn.x()).arg(drawn.y())
                                                          .arg(drawn.width()).arg(drawn.height())));
    // The box is tight: the text fills most of it.
    QVERIFY(drawn.width() > box.width() * 0.8);
    QCOMPARE(c.imageBox(0).width, 0.0);
}

void TestOverlayCompositor::scaleDoublesTheBox()
{
    Frame a(640, 480), b(640, 480);
    jx::OverlayCompositor c1, c2;
    jx::OverlaySlot s = textSlot("Scale", 0.1, 0.1);
    c1.setSlots({s});
    c1.draw(a.f, 0);
    s.textScaleX = s.textScaleY = 200;
    c2.setSlots({s});
    c2.draw(b.f, 0);
    QCOMPARE(c2.textBox(0).width / c1.textBox(0).width, 2.0);
    QCOMPARE(c2.textBox(0).height / c1.textBox(0).height, 2.0);
}

void TestOverlayCompositor::imageAtHalfAlphaBlendsHalf()
{
    QTemporaryDir dir;
    const QString png = dir.filePath("white.png");
    QImage white(16, 16, QImage::Format_ARGB32);
    white.fill(Qt::white);
    QVERIFY(white.save(png));
    Frame fr(100, 100);
    jx::OverlaySlot s;
    s.imageFile = png.toStdString();
    s.imageX = 0.5;
    s.imageY = 0.5;
    s.imageWidth = 0.5;
    s.imageHeight = 0.5;
    s.imageAlpha = 128;
    jx::OverlayCompositor c;
    c.setSlots({s});
    c.draw(fr.f, 0);
    const jx::RenderedBox b = c.imageBox(0);
    QCOMPARE(b.x, 0.5);
    QCOMPARE(b.width, 0.5);
    const QColor inside = QColor::fromRgba(fr.at(75, 75));
    QVERIFY2(std::abs(inside.red() - 128) <= 3, qPrintable(QString::number(inside.red())));
    QCOMPARE(fr.at(25, 25), 0xFF000000u);
}

void TestOverlayCompositor::slotsAreIndependent()
{
    Frame one(320, 240), both(320, 240);
    jx::OverlayCompositor a, b;
    a.setSlots({textSlot("First", 0.05, 0.05), jx::OverlaySlot(), jx::OverlaySlot()});
    a.draw(one.f, 0);
    b.setSlots({textSlot("First", 0.05, 0.05), jx::OverlaySlot(), textSlot("Third", 0.5, 0.7)});
    b.draw(both.f, 0);
    QCOMPARE(b.textBox(0).x, a.textBox(0).x);
    QCOMPARE(b.textBox(0).width, a.textBox(0).width);
    QCOMPARE(b.textBox(1).width, 0.0);
    QVERIFY(b.textBox(2).width > 0);
    // Outside the third slot's box, the frame is what the first slot alone drew.
    const QRectF third = inPixels(b.textBox(2), 320, 240).adjusted(-1, -1, 1, 1);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (!third.contains(x, y) && one.at(x, y) != both.at(x, y))
                QFAIL(qPrintable(QString("pixel %1,%2 changed").arg(x).arg(y)));
}

void TestOverlayCompositor::showTimes()
{
    jx::OverlaySlot s = textSlot("Later", 0.1, 0.1);
    s.textShowStart = 1000000;
    s.textShowEnd = 2000000;
    jx::OverlayCompositor c;
    c.setSlots({s});
    Frame early(160, 120), during(160, 120);
    c.draw(early.f, 500000);
    QVERIFY(changed(early, 0xFF000000).isEmpty());
    QCOMPARE(c.textBox(0).width, 0.0);
    c.draw(during.f, 1500000);
    QVERIFY(!changed(during, 0xFF000000).isEmpty());
}

QTEST_MAIN(TestOverlayCompositor)
#include "test_OverlayCompositor.moc"
