// Launches the program several times, each on a fresh HOME, and times from
// the launch to the first expose of its window (and to its map, which the
// X server always reports). Prints each run and the median.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr int kTimeoutMs = 20000;

struct Times
{
    qint64 mapMs = -1;
    qint64 exposeMs = -1;
};

Times oneRun(xcb_connection_t* x, const QString& program)
{
    QTemporaryDir sandbox;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* dir : {"home/Documents", "config", "data", "cache", "tmp"})
        QDir().mkpath(sandbox.filePath(dir));
    env.insert("HOME", sandbox.filePath("home"));
    env.insert("XDG_CONFIG_HOME", sandbox.filePath("config"));
    env.insert("XDG_DATA_HOME", sandbox.filePath("data"));
    env.insert("XDG_CACHE_HOME", sandbox.filePath("cache"));
    env.insert("TMPDIR", sandbox.filePath("tmp"));
    QDir().mkpath(sandbox.filePath("runtime"));
    QFile::setPermissions(sandbox.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", sandbox.filePath("runtime"));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DBUS_SESSION_BUS_ADDRESS");

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    app.start(program, QStringList());
    Times t;
    if (!app.waitForStarted(5000))
        return t;
    const int fd = xcb_get_file_descriptor(x);
    while (t.exposeMs < 0 && clock.elapsed() < kTimeoutMs) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(x))) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watch each new top-level window for its first expose.
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                const uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
                xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(x);
            } else if (type == XCB_MAP_NOTIFY && t.mapMs < 0) {
                t.mapMs = clock.elapsed();
            } else if (type == XCB_EXPOSE && t.exposeMs < 0) {
                t.exposeMs = clock.elapsed();
            }
            free(event);
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 5);
    }
    app.terminate();
    if (!app.waitForFinished(5000))
        app.kill();
    app.waitForFinished(2000);
    return t;
}

qint64 median(std::vector<qint64> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    const QString program =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + "/VeltranoVideoConverter";
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "bench_startup: no X server (run it under xvfb-run)\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    std::vector<qint64> maps, exposes;
    for (int run = 1; run <= kRuns; ++run) {
        const Times t = oneRun(x, program);
        std::printf("run %d: map %lld ms, first expose %lld ms\n", run, static_cast<long long>(t.mapMs),
                    static_cast<long long>(t.exposeMs));
        if (t.mapMs >= 0)
            maps.push_back(t.mapMs);
        if (t.exposeMs >= 0)
            exposes.push_back(t.exposeMs);
    }
    std::printf("median of %d runs: map %lld ms, first expose %lld ms (target under 1000 ms)\n", kRuns,
                static_cast<long long>(median(maps)), static_cast<long long>(median(exposes)));
    xcb_disconnect(x);
    return exposes.empty() ? 1 : 0;
}
