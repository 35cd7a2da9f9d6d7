// The overlay compositor on B,G,R,A frames: drawn pixels stay inside the
// box it reports, scale and alpha act as set, slots do not disturb each other.
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/jxcodec/src/edit/OverlayCompositor.h"

namespace {
// Owns one AVFrame and frees it in the destructor. Don't copy a Frame: both copies would hold the
// same pointer and free it twice, which is why maskMirrorAndCrop hands its frames around in a
// unique_ptr.
struct Frame
{
    AVFrame* f = nullptr;
    // The default fill is opaque black. On a little-endian machine the value 0xAARRGGBB lies in
    // memory as B, G, R, A, so pixels read back through at() can go straight to QColor::fromRgb.
    Frame(int w, int h, uint32_t bgra = 0xFF000000)
    {
        f = av_frame_alloc();
        f->format = AV_PIX_FMT_BGRA;
        f->width = w;
        f->height = h;
        // Format and size must be set before this call, which allocates from them. FFmpeg may pad
        // the rows, so pixels are addressed through linesize and not through w * 4.
        av_frame_get_buffer(f, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(f->data[0] + y * f->linesize[0])[x] = bgra;
    }
    ~Frame() { av_frame_free(&f); }
    uint32_t at(int x, int y) const { return reinterpret_cast<const uint32_t*>(f->data[0] + y * f->linesize[0])[x]; }
};

// The position is a fraction of the frame, not a pixel: x = 0.2 on a 320 wide frame starts the
// text at pixel 64.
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
    // Starts as a null rectangle, which a union ignores, so the result stays empty when no pixel
    // differs and otherwise bounds the changed ones.
    QRect r;
    for (int y = 0; y < fr.f->height; ++y)
        for (int x = 0; x < fr.f->width; ++x)
            if (fr.at(x, y) != background)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Boxes are reported as fractions of the frame, so the caller passes the size of the frame it drew
// on: 0.5 of 100 gives 50.
QRectF inPixels(const jx::RenderedBox& b, int w, int h)
{
    return QRectF(b.x * w, b.y * h, b.width * w, b.height * h);
}
} // namespace

class TestOverlayCompositor : public QObject
{
    Q_OBJECT
private slots:
    void textStaysInsideItsBox();
    void scaleDoublesTheBox();
    void imageAtHalfAlphaBlendsHalf();
    void imageWithoutSize_data();
    void imageWithoutSize();
    void slotsAreIndependent();
    void showTimes();
    void animatedImageLoops_data();
    void animatedImageLoops();
    void maskMirrorAndCrop();
};

void TestOverlayCompositor::textStaysInsideItsBox()
{
    Frame fr(320, 240);
    jx::OverlayCompositor c;
    c.setSlots({textSlot("Watermark", 0.2, 0.3)});
    // The boxes describe the latest draw, so textBox and imageBox are read only after it.
    c.draw(fr.f, 0);
    const jx::RenderedBox b = c.textBox(0);
    QVERIFY(b.width > 0 && b.height > 0);
    QCOMPARE(b.x, 0.2);
    QCOMPARE(b.y, 0.3);
    const QRect drawn = changed(fr, 0xFF000000);
    QVERIFY(!drawn.isEmpty());
    // One pixel of slack on every side allows for soft glyph edges and for a box that doesn't end
    // on a whole pixel.
    const QRectF box = inPixels(b, 320, 240).adjusted(-1, -1, 1, 1);
    QVERIFY2(
        box.contains(QRectF(drawn)),
        qPrintable(QString("drawn %1,%2 %3x%4").arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
    // The box is tight: the text fills most of it.
    QVERIFY(drawn.width() > box.width() * 0.8);
    // A slot without an image reports an image box of zero width.
    QCOMPARE(c.imageBox(0).width, 0.0);
}

void TestOverlayCompositor::scaleDoublesTheBox()
{
    Frame a(640, 480), b(640, 480);
    jx::OverlayCompositor c1, c2;
    jx::OverlaySlot s = textSlot("Scale", 0.1, 0.1);
    c1.setSlots({s});
    c1.draw(a.f, 0);
    // Scale is in percent. The first compositor keeps the slot's default, so a ratio of 2.0 also
    // shows that the default acts as 100.
    s.textScaleX = s.textScaleY = 200;
    c2.setSlots({s});
    c2.draw(b.f, 0);
    // QCOMPARE leaves room only for floating-point noise, so a box rounded to whole pixels after
    // scaling could miss the ratio.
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
    // Position and size of one half put the image over pixels 50 to 99 in both directions of the
    // 100x100 frame.
    s.imageX = 0.5;
    s.imageY = 0.5;
    s.imageWidth = 0.5;
    s.imageHeight = 0.5;
    // White at alpha 128 over black gives 255 * 128 / 255 = 128 in each colour; the check below
    // allows 3 for rounding.
    s.imageAlpha = 128;
    jx::OverlayCompositor c;
    c.setSlots({s});
    c.draw(fr.f, 0);
    const jx::RenderedBox b = c.imageBox(0);
    QCOMPARE(b.x, 0.5);
    QCOMPARE(b.width, 0.5);
    const QColor inside = QColor::fromRgba(fr.at(75, 75));
    QVERIFY2(std::abs(inside.red() - 128) <= 3, qPrintable(QString::number(inside.red())));
    // A point outside the image keeps the background exactly.
    QCOMPARE(fr.at(25, 25), 0xFF000000u);
}

void TestOverlayCompositor::imageWithoutSize_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("frame");
    // The rectangle before clipping. All rows draw from a quarter of the frame: 640 * 0.25 = 160
    // and 360 * 0.25 = 90. An image larger than the frame is first shrunk to fit with its shape
    // kept, so 400x100 on 200x200 becomes 200x50.
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("own pixels") << QSize(64, 32) << QSize(640, 360) << QRect(160, 90, 64, 32);
    QTest::newRow("wider than the frame") << QSize(400, 100) << QSize(200, 200) << QRect(50, 50, 200, 50);
    QTest::newRow("taller than the frame") << QSize(50, 400) << QSize(200, 200) << QRect(50, 50, 25, 200);
}

void TestOverlayCompositor::imageWithoutSize()
{
    QFETCH(QSize, image);
    QFETCH(QSize, frame);
    QFETCH(QRect, drawn);
    QTemporaryDir dir;
    const QString png = dir.filePath("logo.png");
    QImage logo(image, QImage::Format_ARGB32);
    logo.fill(Qt::white);
    QVERIFY(logo.save(png));
    Frame fr(frame.width(), frame.height());
    jx::OverlaySlot s;
    s.imageFile = png.toStdString();
    s.imageX = 0.25;
    s.imageY = 0.25;
    // Zero for both sizes asks for the image's own pixel size.
    s.imageWidth = s.imageHeight = 0;
    jx::OverlayCompositor c;
    c.setSlots({s});
    c.draw(fr.f, 0);
    // Drawn from the position; whatever leaves the frame is cut off.
    QCOMPARE(changed(fr, 0xFF000000), drawn.intersected(QRect(QPoint(0, 0), frame)));
    // The reported box is clipped like the pixels: 200x50 drawn from 50,50 on a 200x200 frame
    // leaves a box of 150x50.
    const QRectF box = inPixels(c.imageBox(0), frame.width(), frame.height());
    QCOMPARE(box.toRect(), drawn.intersected(QRect(QPoint(0, 0), frame)));
}

void TestOverlayCompositor::slotsAreIndependent()
{
    Frame one(320, 240), both(320, 240);
    jx::OverlayCompositor a, b;
    // The position in the list is the slot number, so empty slots hold the places of the second
    // and third.
    a.setSlots({textSlot("First", 0.05, 0.05), jx::OverlaySlot(), jx::OverlaySlot()});
    a.draw(one.f, 0);
    b.setSlots({textSlot("First", 0.05, 0.05), jx::OverlaySlot(), textSlot("Third", 0.5, 0.7)});
    b.draw(both.f, 0);
    QCOMPARE(b.textBox(0).x, a.textBox(0).x);
    QCOMPARE(b.textBox(0).width, a.textBox(0).width);
    QCOMPARE(b.textBox(1).width, 0.0);
    // Without a drawn third slot the pixel comparison below would prove nothing.
    QVERIFY(b.textBox(2).width > 0);
    // Outside the third slot's box, the frame is what the first slot alone drew.
    const QRectF third = inPixels(b.textBox(2), 320, 240).adjusted(-1, -1, 1, 1);
    // Compares the two frames pixel by pixel; only the area of the third slot, widened by a pixel
    // for its edges, may differ.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            if (!third.contains(x, y) && one.at(x, y) != both.at(x, y))
                QFAIL(qPrintable(QString("pixel %1,%2 changed").arg(x).arg(y)));
}

void TestOverlayCompositor::showTimes()
{
    jx::OverlaySlot s = textSlot("Later", 0.1, 0.1);
    // Times are in microseconds: the text shows from 1 s to 2 s, and the draws below fall at 0.5 s
    // and 1.5 s.
    s.textShowStart = 1000000;
    s.textShowEnd = 2000000;
    jx::OverlayCompositor c;
    c.setSlots({s});
    Frame early(160, 120), during(160, 120);
    c.draw(early.f, 500000);
    QVERIFY(changed(early, 0xFF000000).isEmpty());
    // A slot outside its time reports an empty box as well as drawing nothing.
    QCOMPARE(c.textBox(0).width, 0.0);
    c.draw(during.f, 1500000);
    QVERIFY(!changed(during, 0xFF000000).isEmpty());
}

void TestOverlayCompositor::animatedImageLoops_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("loop");
    // The colour expected at 2.5 s of a 2 s animation. Looped, that is 0.5 s into the second
    // round, so red; played once, the last picture stays, so blue.
    QTest::addColumn<QColor>("late");
    QTest::newRow("apng looped") << "apng" << 1 << QColor(Qt::red);
    QTest::newRow("apng once") << "apng" << 0 << QColor(Qt::blue);
    QTest::newRow("gif looped") << "gif" << 1 << QColor(Qt::red);
    QTest::newRow("gif once") << "gif" << 0 << QColor(Qt::blue);
}

void TestOverlayCompositor::animatedImageLoops()
{
    QFETCH(QString, format);
    QFETCH(int, loop);
    QFETCH(QColor, late);
    QTemporaryDir dir;
    const QString file = dir.filePath(format == "apng" ? "anim.png" : "anim.gif");
    // Red for a second, then blue for a second.
    QProcess p;
    // Needs ffmpeg on the search path. Two frames a second for one second of each colour make four
    // frames in all.
    p.start("ffmpeg",
            {"-v", "error", "-y", "-f", "lavfi", "-i",
             "color=red:s=16x16:r=2:d=1[r];color=blue:s=16x16:r=2:d=1[b];[r][b]concat=n=2:v=1:a=0", "-r", "2", "-f",
             format, file});
    QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
    jx::OverlaySlot s;
    s.imageFile = file.toStdString();
    s.imageLoop = loop;
    jx::OverlayCompositor c;
    c.setSlots({s});
    // Draws on a new frame for each time, so no earlier picture shows through, while the
    // compositor is kept from call to call. The slot sets no size, and the image still has to
    // cover the centre pixel that is read.
    auto colourAt = [&](int64_t us) {
        Frame fr(32, 32);
        c.draw(fr.f, us);
        return QColor::fromRgb(fr.at(16, 16));
    };
    auto near = [](const QColor& a, const QColor& b) {
        // GIF keeps a coarse palette.
        return std::abs(a.red() - b.red()) < 64 && std::abs(a.green() - b.green()) < 64 &&
            std::abs(a.blue() - b.blue()) < 64;
    };
    QVERIFY2(near(colourAt(500000), Qt::red), qPrintable(colourAt(500000).name()));
    QVERIFY2(near(colourAt(1500000), Qt::blue), qPrintable(colourAt(1500000).name()));
    QVERIFY2(near(colourAt(2500000), late), qPrintable(colourAt(2500000).name()));
}

void TestOverlayCompositor::maskMirrorAndCrop()
{
    QTemporaryDir dir;
    // Left half red, right half green; the mask hides the lower half.
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            img.setPixel(x, y, qRgb(0, 255, 0));
    QImage mask(20, 20, QImage::Format_Grayscale8);
    // In the mask 255 keeps a pixel of the image and 0 hides it.
    mask.fill(255);
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            mask.setPixel(x, y, qRgb(0, 0, 0));
    const QString file = dir.filePath("img.png"), maskFile = dir.filePath("mask.png");
    QVERIFY(img.save(file) && mask.save(maskFile));
    jx::OverlaySlot s;
    s.imageFile = file.toStdString();
    // A new compositor for each variant, so only the slot's settings make the difference.
    auto draw = [&](const jx::OverlaySlot& slot) {
        auto fr = std::make_unique<Frame>(100, 100);
        jx::OverlayCompositor c;
        c.setSlots({slot});
        c.draw(fr->f, 0);
        return fr;
    };
    // The 20x20 image fills the 100x100 frame, five pixels for one. Frame column 20 therefore
    // shows image column 4, which is red.
    const auto plain = draw(s);
    QCOMPARE(QColor::fromRgb(plain->at(20, 50)).red(), 255);
    s.imageMirror = 1;
    // Mirroring swaps left and right: frame column 20 now shows the green half and column 80 the
    // red one.
    const auto mirrored = draw(s);
    QCOMPARE(QColor::fromRgb(mirrored->at(20, 50)).green(), 255);
    QCOMPARE(QColor::fromRgb(mirrored->at(80, 50)).red(), 255);
    s.imageMirror = 0;
    s.imageMaskFile = maskFile.toStdString();
    const auto masked = draw(s);
    QCOMPARE(QColor::fromRgb(masked->at(20, 20)).red(), 255);
    // Row 80 falls on image row 16, in the hidden half, so the background must come through
    // untouched.
    QCOMPARE(masked->at(20, 80), 0xFF000000u);
    s.imageMaskFile.clear();
    // The right half of the image, stretched over the frame.
    s.imageCropX = 0.5;
    // Crop values are fractions of the image: from 0.5 with width 0.5 takes columns 10 to 19, so
    // even column 10 of the frame is green.
    s.imageCropW = 0.5;
    const auto cropped = draw(s);
    QCOMPARE(QColor::fromRgb(cropped->at(10, 50)).green(), 255);
}

// Starts the tests with an application object; the moc file included after it holds the
// meta-object code for the class declared in this source file.
QTEST_MAIN(TestOverlayCompositor)
#include "test_OverlayCompositor.moc"
