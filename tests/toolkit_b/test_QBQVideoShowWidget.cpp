/*
 * Pushes frames of known colours into the video widget, lets the event loop draw them, then reads
 * the framebuffer back and compares pixels. Static helpers build the test pictures, and the same
 * quadrant formula both paints a frame and predicts the colour at a sampled point. A drawing test
 * first needs showView() to succeed, then queues frames with showImage() or showYUVImage(), waits
 * until pendingCount() drops to 0, and only then looks at pixels or sizes. Some tests push from a
 * second thread, which keeps the frames queued until this thread runs its event loop.
 */
#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QOpenGLContext>
#include <QtTest>

#include <thread>
#include <vector>

// Frames drawn through OpenGL and read back from the framebuffer.
class TestQBQVideoShowWidget : public QObject
{
    Q_OBJECT

    struct Yuv
    {
        // Held as ints for easy initialising; the values stay within 0 to 255, so the uchar casts
        // that fill the planes lose nothing.
        int y, u, v;
    };

    // Colours of the four quadrants: top-left, top-right, bottom-left, bottom-right.
    static QColor quadrantColour(int q)
    {
        static const QColor colours[4] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                          QColor(255, 255, 255)};
        return colours[q];
    }
    // The same colours in limited-range BT.601.
    static Yuv quadrantYuv(int q)
    {
        // White shows the limited range: luma tops out at 235 rather than 255, and neutral chroma
        // is 128 in both planes.
        static const Yuv values[4] = {{81, 90, 240}, {145, 54, 34}, {41, 240, 110}, {235, 128, 128}};
        return values[q];
    }
    // Index into the colour tables: 2 for the lower half plus 1 for the right half. With odd sizes
    // the division truncates, so at 321 by 181 column 160 already counts as right and row 90 as
    // bottom.
    static int quadrant(int x, int y, int w, int h) { return (y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0); }

    // lineBytes must be at least w * 4. Anything beyond that is padding at the end of a row and
    // keeps its initial zero, so a reader that ignores the stride shears the picture and fails the
    // quadrant check.
    static std::vector<unsigned char> bgraFrame(int w, int h, int lineBytes)
    {
        std::vector<unsigned char> data(size_t(lineBytes) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QColor c = quadrantColour(quadrant(x, y, w, h));
                unsigned char* p = &data[size_t(y) * lineBytes + x * 4];
                // Byte order in memory is blue, green, red, alpha.
                p[0] = uchar(c.blue());
                p[1] = uchar(c.green());
                p[2] = uchar(c.red());
                p[3] = 255;
            }
        return data;
    }

    // Compares channel by channel and ignores alpha. The tolerance absorbs rounding in the drawing
    // and in the YUV conversion.
    static bool near(QColor a, QColor b, int tolerance)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
            qAbs(a.blue() - b.blue()) <= tolerance;
    }

    // The grabbed picture's colour at the centre of each quadrant of the view,
    // plus its corners, must match the frame's.
    static void checkQuadrants(QBQVideoShowWidget& view, int tolerance)
    {
        const QImage shot = view.grabFramebuffer();
        // A failing QVERIFY returns from this helper only. The test is marked as failed, but the
        // calling slot carries on with its next line.
        QVERIFY(!shot.isNull());
        // Sample points and expected colours both come from the size of the grabbed picture, not
        // of the frame, so the check also holds when the framebuffer is scaled against the
        // widget's logical size.
        const int w = shot.width(), h = shot.height();
        // The quarter points sit well away from the colour borders. The other four lie one pixel
        // inside each corner, where a wrong texture scale would let the unused part of the texture
        // show.
        const QPoint points[] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {w / 4, 3 * h / 4}, {3 * w / 4, 3 * h / 4},
                                 {1, 1},         {w - 2, 1},         {1, h - 2},         {w - 2, h - 2}};
        for (const QPoint& pt : points) {
            const QColor got = shot.pixelColor(pt);
            const QColor want = quadrantColour(quadrant(pt.x(), pt.y(), w, h));
            QVERIFY2(
                near(got, want, tolerance),
                qPrintable(
                    QStringLiteral("at (%1,%2): got %3 want %4").arg(pt.x()).arg(pt.y()).arg(got.name(), want.name())));
        }
    }

    // Returns false when the window is never exposed or has no valid OpenGL context; callers then
    // skip instead of failing, so the suite still runs on machines without OpenGL.
    bool showView(QBQVideoShowWidget& view, QSize size)
    {
        view.resize(size);
        view.show();
        // The context is queried only after exposure, because an OpenGL widget has none before it
        // is first shown.
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        return view.context() && view.context()->isValid();
    }

private slots:
    void packedFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lineBytes");
        QTest::newRow("tight") << 64 << 32 << 256;
        // 321 pixels take 1284 bytes, so 28 bytes of padding end each row. Both dimensions are odd
        // as well.
        QTest::newRow("padded line") << 321 << 181 << 1312;
    }
    void packedFrame()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, lineBytes);
        QBQVideoShowWidget view;
        if (!showView(view, QSize(width, height)))
            QSKIP("no OpenGL context");
        std::vector<unsigned char> data = bgraFrame(width, height, lineBytes);
        view.showImage(data.data(), uint(width), uint(height), uint(lineBytes));
        // QTRY_COMPARE keeps running the event loop while it waits, and that is what lets the
        // queued frame be drawn.
        QTRY_COMPARE(view.pendingCount(), 0);
        QCOMPARE(view.frameSize(), QSize(width, height));
        checkQuadrants(view, 8);
    }

    void yuvFrameOfOddSize_data()
    {
        QTest::addColumn<int>("yLine");
        QTest::addColumn<int>("cLine");
        // 161 is half of 321 rounded up, the narrowest chroma row that still covers the last luma
        // column.
        QTest::newRow("tight strides") << 321 << 161;
        QTest::newRow("padded strides") << 352 << 176;
    }
    void yuvFrameOfOddSize()
    {
        QFETCH(int, yLine);
        QFETCH(int, cLine);
        // Chroma planes are halved with rounding up: 321 by 181 luma needs 161 by 91 chroma
        // samples. Plain division would lose the last column and row.
        const int w = 321, h = 181, cw = (w + 1) / 2, ch = (h + 1) / 2;
        QBQVideoShowWidget view;
        if (!showView(view, QSize(w, h)))
            QSKIP("no OpenGL context");
        // Padding bytes hold a loud value: they must never show.
        std::vector<unsigned char> y(size_t(yLine) * h, 255), u(size_t(cLine) * ch, 0), v(size_t(cLine) * ch, 0);
        // Writes only the first w bytes of each row, so with a stride of 352 the last 31 bytes
        // keep the value 255.
        for (int row = 0; row < h; ++row)
            for (int x = 0; x < w; ++x)
                y[size_t(row) * yLine + x] = uchar(quadrantYuv(quadrant(x, row, w, h)).y);
        for (int row = 0; row < ch; ++row)
            for (int x = 0; x < cw; ++x) {
                // One chroma sample serves a 2 by 2 block of pixels and takes the colour of the
                // block's top-left pixel. Sample 80 maps to column 160, exactly where the right
                // half begins, so luma and chroma change colour at the same place.
                const Yuv c = quadrantYuv(quadrant(2 * x, 2 * row, w, h));
                u[size_t(row) * cLine + x] = uchar(c.u);
                v[size_t(row) * cLine + x] = uchar(c.v);
            }
        unsigned char* planes[3] = {y.data(), u.data(), v.data()};
        int lines[3] = {yLine, cLine, cLine};
        view.showYUVImage(planes, w, h, lines);
        QTRY_COMPARE(view.pendingCount(), 0);
        // Each dimension is rounded up to a power of two: 321 becomes 512 and 181 becomes 256.
        QCOMPARE(view.textureSize(), QSize(512, 256));
        checkQuadrants(view, 12);
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        // Kept for looking at by eye. The result of the save is not checked, so a failed write
        // does not fail the test.
        view.grabFramebuffer().save(dir + QStringLiteral("/toolkit_b_video_yuv.png"));
    }

    // The preview switches between planar frames and packed ones (with an
    // overlay) at the same size: each frame shows in the kind it came in.
    void kindSwitchesAtTheSameSize_data()
    {
        QTest::addColumn<bool>("packedFirst");
        QTest::newRow("planar, then packed") << false;
        QTest::newRow("packed, then planar") << true;
    }
    void kindSwitchesAtTheSameSize()
    {
        QFETCH(bool, packedFirst);
        const int w = 64, h = 32;
        QBQVideoShowWidget view;
        if (!showView(view, QSize(w, h)))
            QSKIP("no OpenGL context");
        // One flat colour per kind, so that a stale picture cannot pass.
        std::vector<unsigned char> packed(size_t(w) * h * 4);
        for (size_t i = 0; i < packed.size(); i += 4) {
            packed[i] = 0;       // B
            packed[i + 1] = 200; // G
            packed[i + 2] = 200; // R
            packed[i + 3] = 255;
        }
        const Yuv blue = quadrantYuv(2);
        // Each chroma plane has 32 by 16 samples, a quarter of the luma plane's 64 by 32.
        std::vector<unsigned char> y(size_t(w) * h, uchar(blue.y)), u(size_t(w / 2) * h / 2, uchar(blue.u)),
            v(size_t(w / 2) * h / 2, uchar(blue.v));
        unsigned char* planes[3] = {y.data(), u.data(), v.data()};
        int lines[3] = {w, w / 2, w / 2};
        auto showPacked = [&] { view.showImage(packed.data(), uint(w), uint(h), uint(w * 4)); };
        auto showPlanar = [&] { view.showYUVImage(planes, w, h, lines); };
        const QColor yellowish(200, 200, 0);
        const QColor blueColour = quadrantColour(2);
        for (int round = 0; round < 2; ++round) {
            // True when this round shows the packed frame. With packedFirst false, round 0 gives
            // true == false, so planar, and round 1 gives false == false, so packed.
            const bool packedNow = (round == 0) == packedFirst;
            packedNow ? showPacked() : showPlanar();
            QTRY_COMPARE(view.pendingCount(), 0);
            // One pixel is enough because each frame is a single flat colour, and the two colours
            // differ by far more than the tolerance of 12.
            const QColor got = view.grabFramebuffer().pixelColor(w / 2, h / 2);
            const QColor want = packedNow ? yellowish : blueColour;
            QVERIFY2(near(got, want, 12),
                     qPrintable(QStringLiteral("round %1: got %2 want %3").arg(round).arg(got.name(), want.name())));
        }
    }

    void textureSizes_data()
    {
        QTest::addColumn<bool>("yuv");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("line");
        QTest::addColumn<QSize>("texture");
        QTest::addColumn<QSizeF>("scale");
        // The scale is the share of the texture that the frame fills: 1920 / 2048 = 0.9375 and
        // 1080 / 2048 = 0.52734375.
        QTest::newRow("full hd packed") << false << QSize(1920, 1080) << 7680 << QSize(2048, 2048)
                                        << QSizeF(0.9375, 0.52734375);
        // Packed frames are expected in a square texture, so the 50 rows get 128 and not 64.
        // Planar frames round each side separately, as the 2048 by 1024 in the next row shows.
        QTest::newRow("small packed") << false << QSize(100, 50) << 400 << QSize(128, 128)
                                      << QSizeF(100.0 / 128, 50.0 / 128);
        QTest::newRow("720p yuv") << true << QSize(1280, 720) << 1280 << QSize(2048, 1024)
                                  << QSizeF(0.625, 720.0 / 1024);
    }
    void textureSizes()
    {
        QFETCH(bool, yuv);
        QFETCH(QSize, frame);
        QFETCH(int, line);
        QFETCH(QSize, texture);
        QFETCH(QSizeF, scale);
        QBQVideoShowWidget view;
        // The view is deliberately of another size than the frames; texture size and scale must
        // follow the frame alone.
        if (!showView(view, QSize(160, 90)))
            QSKIP("no OpenGL context");
        // The second round sends a frame of the same size again, when the texture already exists,
        // and must report the same size and scale.
        for (int round = 0; round < 2; ++round) {
            // Half of the luma size is more than a chroma plane needs, which is a quarter. The
            // fill values do not matter, since only sizes are compared.
            std::vector<unsigned char> a(size_t(line) * frame.height(), 100), b(a.size() / 2, 128),
                c(a.size() / 2, 128);
            if (yuv) {
                unsigned char* planes[3] = {a.data(), b.data(), c.data()};
                int lines[3] = {line, line / 2, line / 2};
                view.showYUVImage(planes, frame.width(), frame.height(), lines);
            } else {
                view.showImage(a.data(), uint(frame.width()), uint(frame.height()), uint(line));
            }
            QTRY_COMPARE(view.pendingCount(), 0);
            QCOMPARE(view.textureSize(), texture);
            QCOMPARE(view.textureScale(), scale);
        }
    }

    // Frames come from a playback thread; they are drawn later on this one.
    void framesFromAnotherThread()
    {
        QBQVideoShowWidget view;
        if (!showView(view, QSize(64, 32)))
            QSKIP("no OpenGL context");
        std::vector<unsigned char> data = bgraFrame(64, 32, 256);
        std::thread producer([&] {
            for (int i = 0; i < 5; ++i)
                view.showImage(data.data(), 64, 32, 256);
        });
        // Joining first means that all five calls have returned, while this thread has not yet run
        // its event loop. That makes the next check for waiting frames reliable.
        producer.join();
        QVERIFY(view.pendingCount() > 0);
        QTRY_COMPARE(view.pendingCount(), 0);
        checkQuadrants(view, 8);
    }

    // Nine frames waiting: the tenth with pixels is dropped, a clearing one
    // still goes in, and the view ends on the background.
    void tenthFrameDropped()
    {
        QBQVideoShowWidget view;
        if (!showView(view, QSize(64, 32)))
            QSKIP("no OpenGL context");
        view.setBackgroundColor(QColor(10, 20, 30));
        std::vector<unsigned char> data = bgraFrame(64, 32, 256);
        // Pushed from a playback thread, so the drawing waits for this one.
        int afterNine = -1, afterTenth = -1, afterClear = -1;
        // The counts are stored and compared after the join, because a failing QCOMPARE in here
        // would merely return from the lambda. The initial -1 marks a value that was never
        // written.
        std::thread producer([&] {
            for (int i = 0; i < 9; ++i)
                view.showImage(data.data(), 64, 32, 256);
            afterNine = view.pendingCount();
            view.showImage(data.data(), 64, 32, 256);
            afterTenth = view.pendingCount();
            view.showImage(nullptr, 0, 0, 0);
            afterClear = view.pendingCount();
        });
        producer.join();
        QCOMPARE(afterNine, 9);
        QCOMPARE(afterTenth, 9);
        // Nine waiting frames plus the clearing one: the limit holds back frames with pixels, not
        // the request to empty the view.
        QCOMPARE(afterClear, 10);
        QTRY_COMPARE(view.pendingCount(), 0);
        QCOMPARE(view.frameSize(), QSize(0, 0));
        QTRY_VERIFY(near(view.grabFramebuffer().pixelColor(32, 16), QColor(10, 20, 30), 1));
    }

    void resetReleasesQueuedFrames()
    {
        QBQVideoShowWidget view;
        if (!showView(view, QSize(64, 32)))
            QSKIP("no OpenGL context");
        std::vector<unsigned char> data = bgraFrame(64, 32, 256);
        view.showImage(data.data(), 64, 32, 256);
        // The first frame is drawn completely, so reset() has a live texture to release besides
        // the queue.
        QTRY_COMPARE(view.pendingCount(), 0);
        std::thread producer([&] {
            view.showImage(data.data(), 64, 32, 256);
            view.showImage(data.data(), 64, 32, 256);
        });
        producer.join();
        QCOMPARE(view.pendingCount(), 2);
        view.reset();
        QCOMPARE(view.pendingCount(), 0);
        QCOMPARE(view.textureSize(), QSize(0, 0));
        // Runs whatever events the two queued frames left behind. They must find nothing to draw
        // and must not bring the old frame size back.
        QCoreApplication::processEvents();
        QCOMPARE(view.pendingCount(), 0);
        QCOMPARE(view.frameSize(), QSize(0, 0));
        // After a reset the view takes a YUV source.
        std::vector<unsigned char> y(64 * 32, 235), u(32 * 16, 128), v(32 * 16, 128);
        unsigned char* planes[3] = {y.data(), u.data(), v.data()};
        int lines[3] = {64, 32, 32};
        view.showYUVImage(planes, 64, 32, lines);
        QTRY_COMPARE(view.pendingCount(), 0);
        QVERIFY(near(view.grabFramebuffer().pixelColor(32, 16), Qt::white, 8));
    }

    void setUpdatesEnabledChangesNothing()
    {
        QBQVideoShowWidget view;
        // The view is never shown, so this test needs no OpenGL context and has no skip.
        view.setUpdatesEnabled(false);
        QVERIFY(view.updatesEnabled());
    }
};

QTEST_MAIN(TestQBQVideoShowWidget)
#include "test_QBQVideoShowWidget.moc"
