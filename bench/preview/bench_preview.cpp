// Makes a 20 s 1080p30 H.264 clip (a key frame every 2 s) whose frame number
// is written as 10 blocks, shows it in the editor's two surfaces through
// BQPlayerManager with a crop and a text watermark, plays 15 s and counts
// the frames the views skipped or refused, then times 20 exact seeks while
// paused until the original surface shows the asked frame.
#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QOpenGLContext>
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

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    const QString clip = work.filePath(QStringLiteral("preview-1080p30.mp4"));
    std::printf("making the clip...\n");
    if (!BenchClip::make(clip)) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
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

    BQPlayerManager manager;
    manager.setMediaOriginalWindow(original);
    manager.setMediaPreviewWindow(preview);
    VEEditConfig config;
    config.outputWidth = 1280;
    config.outputHeight = 720;
    if (!manager.setPlayFile(clip, config, 3)) {
        std::fprintf(stderr, "the player could not open the clip\n");
        return 1;
    }
    manager.resizeVideoWindow();
    VECropSettings crop;
    crop.cropRect = VENormRect{0.1, 0.1, 0.8, 0.8};
    manager.setCropSettings(crop);
    VEWatermarkSettings text;
    text.text.text = "Preview";
    text.text.posX = 0.05;
    text.text.posY = 0.05;
    manager.setCurrentWatermarkSettings(text, 0, true);
    QTest::qWait(500);

    // 15 s of play.
    BQPlayerClass* player = manager.getPlayerClass();
    QBQVideoShowWidget* views[2] = {original->m_videoElement, preview->m_videoElement};
    int drawn0[2], dropped0[2];
    for (int i = 0; i < 2; ++i) {
        drawn0[i] = views[i]->drawnCount();
        dropped0[i] = views[i]->droppedCount();
    }
    const uint64_t start = player->GetVideoTime_Player();
    manager.onPlay();
    QTest::qWait(qEnvironmentVariableIntValue("BENCH_PLAY_MS") ? qEnvironmentVariableIntValue("BENCH_PLAY_MS") : 15000);
    const uint64_t end = player->GetVideoTime_Player();
    manager.onPause();
    QTest::qWait(200);
    const int played = int((end - start) * kFps / 1e6 + 0.5);
    std::printf("played %d frames (%.2f s of video)\n", played, (end - start) / 1e6);
    bool ok = true;
    const char* names[2] = {"original", "preview"};
    for (int i = 0; i < 2; ++i) {
        const int drawn = views[i]->drawnCount() - drawn0[i];
        const int refused = views[i]->droppedCount() - dropped0[i];
        // The screen timer is off while playing, so every frame drawn is one played.
        const int skipped = std::max(0, played - drawn);
        const double share = played ? 100.0 * (skipped + refused) / played : 100.0;
        std::printf("%-8s drawn %d, refused %d, skipped %d: %.2f %% lost (bar 1 %%)\n", names[i], drawn, refused,
                    skipped, share);
        ok = ok && share <= 1.0;
    }

    // 20 exact seeks while paused, spread over the clip, off the key frames.
    std::vector<qint64> times, seekCalls, draws, grabs;
    int wrong = 0;
    const uint64_t length = manager.getPlaylength();
    for (int i = 0; i < 20; ++i) {
        const int frame = 17 + i * 29; // 17 ... 568
        // The frame's own time, rounded up to the microsecond: the library
        // shows the first frame at or after the asked time.
        const double t = std::ceil(frame * 1e6 / kFps);
        QElapsedTimer clock;
        const int drawnBefore = original->m_videoElement->drawnCount();
        clock.start();
        manager.progressValueChange(t / double(length));
        // Where the time goes: the seek call (it returns once the picture
        // at the target is decoded), the first picture drawn after it, and
        // reading the view back to check it.
        seekCalls.push_back(clock.elapsed());
        qint64 shown = -1, firstDraw = -1;
        while (clock.elapsed() < 3000) {
            QApplication::processEvents();
            if (firstDraw < 0 && original->m_videoElement->drawnCount() > drawnBefore)
                firstDraw = clock.elapsed();
            QElapsedTimer grab;
            grab.start();
            const int seen = frameNumber(original->m_videoElement->grabFramebuffer());
            grabs.push_back(grab.elapsed());
            if (seen == frame) {
                shown = clock.elapsed();
                break;
            }
            QTest::qWait(2);
        }
        if (firstDraw >= 0)
            draws.push_back(firstDraw);
        if (shown < 0) {
            ++wrong;
            const QImage seen = original->m_videoElement->grabFramebuffer();
            std::printf("seek to frame %d: the view shows frame %d\n", frame, frameNumber(seen));
            if (i == 0)
                seen.save(work.filePath("seen.png"));
        } else
            times.push_back(shown);
    }
    const qint64 worst = times.empty() ? -1 : *std::max_element(times.begin(), times.end());
    std::printf("seeks: %zu of 20 shown their frame, median %lld ms, worst %lld ms (bar 150 ms)\n", times.size(),
                static_cast<long long>(median(times)), static_cast<long long>(worst));
    std::printf("  seek call median %lld ms, first picture drawn after %lld ms, a read-back of the view %lld ms\n",
                static_cast<long long>(median(seekCalls)), static_cast<long long>(median(draws)),
                static_cast<long long>(median(grabs)));
    ok = ok && wrong == 0 && median(times) <= 150 && worst <= 150;
    manager.setMediaPreviewWindow(nullptr);
    manager.setMediaOriginalWindow(nullptr);
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 2;
}
