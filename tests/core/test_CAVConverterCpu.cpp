#include <QtTest>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>

#include "tests/core/ReportLog.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"

// The thread that watches a running conversion must stay nearly idle: the
// work runs on the library's threads.

namespace {

// utime + stime of the calling thread, in clock ticks.
long threadCpuTicks()
{
    const long tid = syscall(SYS_gettid);
    QFile stat(QString("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line: 12 and 13 after the name.
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLong() + fields.at(12).toLong();
}

struct Sample
{
    std::mutex lock;
    bool started = false;
    long startTicks = 0;
    long endTicks = 0;
    QElapsedTimer wall;
    qint64 wallMs = 0;
};

Sample g_sample;

void measure(unsigned, void*, convertState state)
{
    std::lock_guard<std::mutex> lock(g_sample.lock);
    if (!g_sample.started) {
        g_sample.started = true;
        g_sample.startTicks = threadCpuTicks();
        g_sample.wall.start();
    }
    if (ReportLog::isEnd(state)) {
        g_sample.endTicks = threadCpuTicks();
        g_sample.wallMs = g_sample.wall.elapsed();
    }
}

ReportLog g_log;

void callback(unsigned percent, void* user, convertState state)
{
    measure(percent, user, state);
    g_log.add(percent, state);
}

} // namespace

class TestCAVConverterCpu : public QObject
{
    Q_OBJECT

private slots:
    void pollingThreadStaysIdle();
};

void TestCAVConverterCpu::pollingThreadStaysIdle()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CAVEncodeParam param;
    param.setFormat("mp4");
    param.nVideoCodecId = 28;
    param.nAudioCodecId = 0x15002;
    param.nVideoQuality = 90;
    param.nAudioQuality = 90;
    const QByteArray source = (qEnvironmentVariable("JX_FIXTURES") + "/clip.mp4").toUtf8();
    IAVConverter* c = CreateAVConverter();
    // Opened here, so the worker does nothing but watch.
    QVERIFY(c->StartConvert(source, dir.filePath("cpu.mp4").toUtf8(), &param, nullptr, callback, false));
    QVERIFY(g_log.waitForEnd(120));
    DestroyAVConverter(c);
    QCOMPARE(g_log.reports().last().second, convertState_Finished);

    std::lock_guard<std::mutex> lock(g_sample.lock);
    QVERIFY(g_sample.startTicks >= 0 && g_sample.endTicks >= 0);
    const long hz = sysconf(_SC_CLK_TCK);
    const double cpuMs = double(g_sample.endTicks - g_sample.startTicks) * 1000.0 / double(hz);
    qInfo("polling thread: %.0f ms of CPU over %lld ms", cpuMs, g_sample.wallMs);
    // Under 2 % of a core; one clock tick of slack for the counter's grain,
    // which also covers a job too short for the share to mean much.
    QVERIFY2(cpuMs <= 0.02 * double(g_sample.wallMs) + 1000.0 / double(hz),
             qPrintable(QString("%1 ms of %2 ms").arg(cpuMs).arg(g_sample.wallMs)));
}

QTEST_GUILESS_MAIN(TestCAVConverterCpu)
#include "test_CAVConverterCpu.moc"
