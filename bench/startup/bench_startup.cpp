// Launches the program several times, each on a copy of a used settings
// folder (1,000 history records, a saved profile), and times from the
// launch to the first painted frame of its window: the first moment its
// pixels on the X server are no longer blank (the map and the expose are
// printed beside it). A run without a painted frame is a failure. Prints
// each run, the median and the worst; target: at most 400 ms for both.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "common/QVideoSettingXml.h"
#include "common/QualitySet.h"
#include "common/convertedInfo.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr int kTimeoutMs = 20000;
constexpr int kHistory = 1000;
constexpr qint64 kTargetMs = 400;

// Milliseconds since the launch; -1 stays where the event was not seen, and main takes a negative
// paintedMs as a missed run.
struct Times
{
    qint64 mapMs = -1;
    qint64 exposeMs = -1;
    qint64 paintedMs = -1;
};

// Makes the folders as well as the variables. The filler and each run use the same layout under
// their own root, so what the filler saved is found again after the copy. The rest of the
// environment, such as DISPLAY, is passed on.
QProcessEnvironment sandboxEnv(const QString& root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* dir : {"home/Documents", "config", "data", "cache", "tmp"})
        QDir().mkpath(root + "/" + dir);
    env.insert("HOME", root + "/home");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_DATA_HOME", root + "/data");
    env.insert("XDG_CACHE_HOME", root + "/cache");
    env.insert("TMPDIR", root + "/tmp");
    return env;
}

// Run in a child whose folders are the sandbox's: the records and the
// profile are written by the program's own settings code.
int fill()
{
    for (int i = 0; i < kHistory; ++i) {
        convertedInfo info;
        info.strConvertedPath = QString("%1/Videos/converted %2.mp4").arg(qEnvironmentVariable("HOME")).arg(i);
        info.strImgPath = QString("/nonexistent/thumb%1.JPG").arg(i);
        info.strResolution = "1920x1080";
        info.strTime = "00:01:40";
        info.strSize = "120.5 MB";
        info.strExtend = "mp4";
        info.strTitle = QString("Clip %1").arg(i);
        info.strFormat = "MP4";
        info.bVideoFile = true;
        info.strCreateTime = "2026-12-31 12:00:00";
        QVideoSettingXml::SaveConvertedInfo(&info);
    }
    QualitySet set;
    set.VEncoder = "H264";
    set.VResolution = "1280x720";
    set.VFrameRate = "30";
    set.VBitRate = "2000";
    set.AEncoder = "AAC";
    set.AChannel = "2";
    set.ASampleRate = "48000";
    set.ABitRate = "128";
    set.nQuality = 1;
    QVideoSettingXml::SetDefaultFormat("1136", &set);
    return 0;
}

// True when the window shows anything but black: its first frame is there.
bool painted(xcb_connection_t* x, xcb_window_t window, uint16_t w, uint16_t h)
{
    xcb_get_image_cookie_t cookie = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, w, h, ~0u);
    // Null after an X error, for example when the window is gone or not viewable. That counts as
    // not painted, and oneRun asks again on its next pass.
    xcb_get_image_reply_t* reply = xcb_get_image_reply(x, cookie, nullptr);
    if (!reply)
        return false;
    const uint8_t* data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    bool any = false;
    // Reads four bytes a pixel and leaves out the fourth, which can hold alpha or padding:
    // 0,0,0,255 is still blank, 0,0,1,255 is painted. The scan stops at the first coloured pixel.
    for (int i = 0; i + 3 < length && !any; i += 4)
        any = (data[i] | data[i + 1] | data[i + 2]) != 0;
    free(reply);
    return any;
}

Times oneRun(xcb_connection_t* x, const QString& program, const QString& used)
{
    QTemporaryDir sandbox;
    // A copy of the used folder: each run starts where the last user left.
    QProcess::execute("cp", {"-a", used + "/.", sandbox.path()});
    QProcessEnvironment env = sandboxEnv(sandbox.path());
    QDir().mkpath(sandbox.filePath("runtime"));
    QFile::setPermissions(sandbox.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", sandbox.filePath("runtime"));
    // The window has to appear on the X server this connection watches, also when the bench is
    // started from a Wayland session.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DBUS_SESSION_BUS_ADDRESS");

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    // Started only now, so that the copy and the set-up are left out while the creation of the
    // process is counted.
    clock.start();
    app.start(program, QStringList());
    Times t;
    if (!app.waitForStarted(5000))
        return t;
    const int fd = xcb_get_file_descriptor(x);
    struct Window
    {
        xcb_window_t id;
        uint16_t w, h;
        bool mapped;
    };
    std::vector<Window> windows;
    while (t.paintedMs < 0 && clock.elapsed() < kTimeoutMs) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(x))) {
            // The top bit marks an event sent by another client; masking it off gives the plain
            // type, so 0x93 becomes 0x13, a map event.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watch each new top-level window for its first expose.
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                // Structure events are asked for on the window itself too, because a window
                // manager may move it under a frame of its own, where the root no longer reports
                // it. A map can then arrive twice, which does no harm: only the first time is
                // kept.
                const uint32_t mask = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &mask);
                // xcb holds requests back in a buffer; unless this one is sent now, the first
                // expose could pass before the mask is in place.
                xcb_flush(x);
                windows.push_back({created->window, created->width, created->height, false});
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                auto* moved = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                for (Window& w : windows)
                    if (w.id == moved->window) {
                        // The size must follow the window: painted() asks for the full rectangle,
                        // and one reaching outside the window is an X error.
                        w.w = moved->width;
                        w.h = moved->height;
                    }
            } else if (type == XCB_MAP_NOTIFY) {
                auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                for (Window& w : windows)
                    if (w.id == mapped->window)
                        w.mapped = true;
                if (t.mapMs < 0)
                    t.mapMs = clock.elapsed();
            } else if (type == XCB_EXPOSE && t.exposeMs < 0) {
                t.exposeMs = clock.elapsed();
            }
            free(event);
        }
        // Only large windows count: the main window, not a tool tip.
        for (const Window& w : windows)
            if (w.mapped && w.w >= 300 && w.h >= 200 && painted(x, w.id, w.w, w.h)) {
                t.paintedMs = clock.elapsed();
                break;
            }
        // Drawing into a window sends no event here, so the wait is cut off after 2 ms and the
        // pixels are read again. Without the limit, a frame painted after the last event could go
        // unseen.
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 2);
    }
    // The program should be gone before the return, when sandbox deletes its folder: a polite
    // request first, a kill after 5 seconds.
    app.terminate();
    if (!app.waitForFinished(5000))
        app.kill();
    app.waitForFinished(2000);
    return t;
}

// An even count gives the upper of the two middle values: 300, 310, 320, 400 gives v[2] = 320.
// When no run painted there is nothing to sort and the result is -1.
qint64 median(std::vector<qint64> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

qint64 worst(const std::vector<qint64>& v)
{
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv)
{
    // The bench starts itself with this option to fill the settings folder; it is checked before
    // the X connection, which the filler does not need.
    if (argc > 1 && QByteArray(argv[1]) == "--fill") {
        QCoreApplication core(argc, argv);
        return fill();
    }
    QCoreApplication core(argc, argv);
    const QString program =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/VeltranoVideoConverter";
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "bench_startup: no X server (run it under xvfb-run)\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Reports windows made, mapped or resized directly under the root, whichever program owns
    // them, so the display must have no other program opening large windows during a run.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    // The used settings folder, made once by the program's own settings code.
    QTemporaryDir used;
    {
        QProcess filler;
        filler.setProcessEnvironment(sandboxEnv(used.path()));
        filler.start(QCoreApplication::applicationFilePath(), {"--fill"});
        if (!filler.waitForFinished(600000) || filler.exitCode() != 0) {
            std::fprintf(stderr, "bench_startup: could not fill the settings folder\n");
            return 1;
        }
    }

    std::vector<qint64> painted;
    int missed = 0;
    for (int run = 1; run <= kRuns; ++run) {
        const Times t = oneRun(x, program, used.path());
        std::printf("run %d: map %lld ms, first expose %lld ms, first painted frame %lld ms%s\n", run,
                    static_cast<long long>(t.mapMs), static_cast<long long>(t.exposeMs),
                    static_cast<long long>(t.paintedMs), t.paintedMs < 0 ? " (MISSED: nothing painted)" : "");
        if (t.paintedMs >= 0)
            painted.push_back(t.paintedMs);
        else
            ++missed;
    }
    const qint64 m = median(painted), w = worst(painted);
    // One missed run fails the bench even when the others are quick, for it has no time in painted
    // that could show up in the worst.
    const bool ok = missed == 0 && m >= 0 && m <= kTargetMs && w <= kTargetMs;
    std::printf("start to painted window with %d history records and a saved profile: median %lld ms, worst %lld ms "
                "(target at most %lld ms), %d missed runs: %s\n",
                kHistory, static_cast<long long>(m), static_cast<long long>(w), static_cast<long long>(kTargetMs),
                missed, ok ? "ok" : "MISSED");
    xcb_disconnect(x);
    return ok ? 0 : 1;
}
