// Makes 20 s 1080p30 H.264 clips whose frame number is written as 10
// blocks, one with a key frame every 2 s and one every 10 s, and shows each
// in the editor's two surfaces through BQPlayerManager with a crop and a
// text watermark. Five runs each of 10 s of play with a seek every 2.5 s
// while playing: the pictures each surface drew are counted against the
// wall time (what the user sees), not the player's clock: a picture counts
// when a surface presents it and it is not the one it presented before, so a
// picture handed over again is counted once. Then 20 exact
// seeks while paused, timed until the original surface shows the asked
// frame. Reports the median and the worst; exits non-zero on a miss.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/BenchClip.h"
#include "core/BQPlayerClass.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

namespace {

using BenchClip::frameNumber;
using BenchClip::kFps;

qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

constexpr int kRuns = 5;
constexpr int kPlayMs = 10000;
constexpr int kSeekEveryMs = 2500;
constexpr double kLostTarget = 1.0; // per cent
constexpr qint64 kSeekTargetMs = 150;

// The crop the preview shows: 16:9 like the output, with the frame number inside.
const VENormRect kCrop{0.15, 0.0, 0.85, 0.85};

// The frame number in what a surface last presented, read from its frame
// buffer at the blocks' row; crop: the part of the clip it shows.
int presentedNumber(QBQVideoShowWidget* view, const VENormRect& crop)
{
    if (!view->context())
        return -1;
    const qreal ratio = view->devicePixelRatioF();
    const int w = int(view->width() * ratio), h = int(view->height() * ratio);
    if (w <= 0 || h <= 0)
        return -1;
    auto toX = [&](double sx) { return int((sx / 1920.0 - crop.x) / crop.width * w); };
    const int y = int((BenchClip::block(0).center().y() / 1080.0 - crop.y) / crop.height * h);
    if (y < 0 || y >= h)
        return -1;
    std::vector<unsigned char> row(size_t(w) * 4);
    view->makeCurrent();
    view->context()->functions()->glReadPixels(0, h - 1 - y, w, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    view->doneCurrent();
    int n = 0;
    for (int k = 0; k < BenchClip::kBits; ++k) {
        const int x = toX(BenchClip::block(k).center().x());
        if (x < 0 || x >= w)
            return -1;
        const unsigned char* px = &row[size_t(x) * 4];
        if (qGray(px[0], px[1], px[2]) > 128)
            n |= 1 << k;
    }
    return n;
}

// Counts the pictures a surface presents while on.
struct Presented
{
    bool on = false;
    int last = -1;
    int count = 0;
};

// One clip: the runs of play with seeks, then the paused seeks.
bool benchClip(const QString& clip, const char* label, QWidget& host, QMediaElementWindow* original,
               QMediaElementWindow* preview)
{
    std::printf("== %s\n", label);
    BQPlayerManager manager;
    manager.setMediaOriginalWindow(original);
    manager.setMediaPreviewWindow(preview);
    VEEditConfig config;
    config.outputWidth = 1280;
    config.outputHeight = 720;
    if (!manager.setPlayFile(clip, config, 3)) {
        std::fprintf(stderr, "the player could not open the clip\n");
        return false;
    }
    manager.resizeVideoWindow();
    VECropSettings crop;
    crop.cropRect = kCrop;
    manager.setCropSettings(crop);
    VEWatermarkSettings text;
    text.text.text = "Preview";
    text.text.posX = 0.05;
    text.text.posY = 0.05;
    manager.setCurrentWatermarkSettings(text, 0, true);
    QTest::qWait(500);
    Q_UNUSED(host);

    QBQVideoShowWidget* views[2] = {original->m_videoElement, preview->m_videoElement};
    const char* names[2] = {"original", "preview"};
    const VENormRect shows[2] = {VENormRect{}, kCrop};
    Presented presented[2];
    QMetaObject::Connection counting[2];
    for (int i = 0; i < 2; ++i)
        counting[i] =
            QObject::connect(views[i], &QOpenGLWidget::frameSwapped, views[i], [&presented, &views, &shows, i] {
                Presented& p = presented[i];
                if (!p.on)
                    return;
                const int n = presentedNumber(views[i], shows[i]);
                if (n != p.last)
                    ++p.count;
                p.last = n;
            });
    // Both surfaces must read the frame number a picture has, or the counts mean nothing.
    {
        const int frame = 341; // every other block white
        manager.progressValueChange(std::ceil(frame * 1e6 / kFps) / double(manager.getPlaylength()));
        QElapsedTimer clock;
        clock.start();
        int a = -1, b = -1;
        while (clock.elapsed() < 3000 && (a != frame || b != frame)) {
            QTest::qWait(20);
            a = presentedNumber(views[0], shows[0]);
            b = presentedNumber(views[1], shows[1]);
        }
        if (a != frame || b != frame) {
            std::fprintf(stderr, "frame %d reads as %d on the original and %d on the preview\n", frame, a, b);
            for (const QMetaObject::Connection& c : counting)
                QObject::disconnect(c);
            return false;
        }
    }
    std::vector<double> lost[2];
    bool ok = true;
    for (int run = 1; run <= kRuns; ++run) {
        manager.progressValueChange(0.0);
        QTest::qWait(300);
        int drawn0[2], dropped0[2];
        for (int i = 0; i < 2; ++i) {
            drawn0[i] = views[i]->drawnCount();
            dropped0[i] = views[i]->droppedCount();
            presented[i] = Presented{true, presentedNumber(views[i], shows[i]), 0};
        }
        QElapsedTimer wall;
        wall.start();
        manager.onPlay();
        // Seeks while playing, forward and back, off the key frames.
        const double marks[] = {0.55, 0.2, 0.7, 0.35};
        int next = 0;
        // How long each seek held the window (it returns when its picture is shown).
        QString held;
        while (wall.elapsed() < kPlayMs) {
            QTest::qWait(10);
            if (next < 4 && wall.elapsed() >= (next + 1) * kSeekEveryMs) {
                const qint64 from = wall.elapsed();
                manager.progressValueChange(marks[next++]);
                held += QStringLiteral(" %1").arg(wall.elapsed() - from);
            }
        }
        const qint64 playedMs = wall.elapsed();
        for (Presented& p : presented)
            p.on = false;
        manager.onPause();
        QTest::qWait(200);
        const int expected = int(playedMs * kFps / 1000.0);
        std::printf("run %d: %lld ms of play with %d seeks, %d pictures due", run, static_cast<long long>(playedMs),
                    next, expected);
        for (int i = 0; i < 2; ++i) {
            // A refused picture is never presented: the count already misses it.
            const int drawn = views[i]->drawnCount() - drawn0[i];
            const int refused = views[i]->droppedCount() - dropped0[i];
            const int missing = std::max(0, expected - presented[i].count);
            const double share = expected ? 100.0 * missing / expected : 100.0;
            lost[i].push_back(share);
            std::printf("; %s presented %d (%d handed over, %d refused): %.2f %% lost", names[i], presented[i].count,
                        drawn, refused, share);
        }
        std::printf("; the seeks took%s ms\n", qPrintable(held));
    }
    for (int i = 0; i < 2; ++i) {
        std::vector<double> v = lost[i];
        std::sort(v.begin(), v.end());
        const double m = v[v.size() / 2], w = v.back();
        const bool met = m <= kLostTarget && w <= kLostTarget;
        std::printf("%s pictures lost: median %.2f %%, worst %.2f %% (target at most %.1f %%): %s\n", names[i], m, w,
                    kLostTarget, met ? "ok" : "MISSED");
        ok = ok && met;
    }

    // 20 exact seeks while paused, spread over the clip, off the key frames.
    std::vector<qint64> times;
    int wrong = 0;
    const uint64_t length = manager.getPlaylength();
    for (int i = 0; i < 20; ++i) {
        const int frame = 17 + i * 29; // 17 ... 568
        // The frame's own time, rounded up to the microsecond: the library
        // shows the first frame at or after the asked time.
        const double t = std::ceil(frame * 1e6 / kFps);
        QElapsedTimer clock;
        clock.start();
        manager.progressValueChange(t / double(length));
        qint64 shown = -1;
        while (clock.elapsed() < 3000) {
            QApplication::processEvents();
            if (frameNumber(original->m_videoElement->grabFramebuffer()) == frame) {
                shown = clock.elapsed();
                break;
            }
            QTest::qWait(2);
        }
        if (shown < 0) {
            ++wrong;
            std::printf("seek to frame %d: the view shows frame %d\n", frame,
                        frameNumber(original->m_videoElement->grabFramebuffer()));
        } else
            times.push_back(shown);
    }
    const qint64 worst = times.empty() ? -1 : *std::max_element(times.begin(), times.end());
    const bool met = wrong == 0 && median(times) <= kSeekTargetMs && worst <= kSeekTargetMs;
    std::printf("paused seeks: %zu of 20 shown their frame, median %lld ms, worst %lld ms (target at most %lld ms): "
                "%s\n",
                times.size(), static_cast<long long>(median(times)), static_cast<long long>(worst),
                static_cast<long long>(kSeekTargetMs), met ? "ok" : "MISSED");
    for (const QMetaObject::Connection& c : counting)
        QObject::disconnect(c);
    manager.setMediaPreviewWindow(nullptr);
    manager.setMediaOriginalWindow(nullptr);
    return ok && met;
}

// The machine's load, printed beside the figures: other work skews them.
void printLoad(const char* when)
{
    QFile file(QStringLiteral("/proc/loadavg"));
    const QByteArray load = file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("unknown");
    std::printf("load average %s: %s\n", when, load.constData());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    const QString gop2 = work.filePath(QStringLiteral("preview-gop2s.mp4"));
    const QString gop10 = work.filePath(QStringLiteral("preview-gop10s.mp4"));
    printLoad("at the start");
    std::printf("making the clips...\n");
    if (!BenchClip::make(gop2, 60) || !BenchClip::make(gop10, 300)) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        return 1;
    }

    // The editor's layout: two surfaces side by side.
    QWidget host;
    host.resize(1280, 400);
    auto* layout = new QHBoxLayout(&host);
    auto* original = new QMediaElementWindow(&host);
    auto* preview = new QMediaElementWindow(&host);
    layout->addWidget(original);
    layout->addWidget(preview);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host) || !preview->m_videoElement->context()) {
        std::fprintf(stderr, "no window or no OpenGL context\n");
        return 1;
    }
    bool ok = benchClip(gop2, "key frame every 2 s", host, original, preview);
    ok = benchClip(gop10, "key frame every 10 s", host, original, preview) && ok;
    printLoad("at the end");
    std::printf("%s\n", ok ? "all targets met" : "TARGETS MISSED");
    return ok ? 0 : 2;
}
