#include <QtTest>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>

#include "tests/platform/jxcodec/PlayerFixture.h"
#include "platform/jxcodec/libJXCodec.h"

// The player on a real sound sink: a PulseAudio server of the test's own
// with a null sink (in the private runtime folder of the test run).
class TestPlayerAudioSink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsIntoTheSink_data();
    void playsIntoTheSink();

private:
    static QString sinkInputs()
    {
        QProcess p;
        p.start("pactl", {"list", "sink-inputs", "short"});
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    bool started_ = false;
    QTemporaryDir dir_;
};

void TestPlayerAudioSink::initTestCase()
{
    Global_Init(1, 0);
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty())
        QSKIP("no PulseAudio here");
    // The server lives in the run's private runtime folder, never a user's.
    QVERIFY(!qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty());
    // Before any audio call: Qt connects to the server once per process.
    started_ = QProcess::execute("pulseaudio",
                                 {"-n", "--daemonize=yes", "--exit-idle-time=-1",
                                  "--load=module-null-sink sink_name=null", "--load=module-native-protocol-unix"}) == 0;
    QVERIFY(started_);
    QTRY_VERIFY_WITH_TIMEOUT(([] {
                                 QProcess p;
                                 p.start("pactl", {"info"});
                                 return p.waitForFinished(5000) && p.exitCode() == 0;
                             }()),
                             5000);
    QVERIFY(dir_.isValid());
    QVERIFY(PlayerFixture::ffmpeg(
        {"-f", "lavfi", "-i", "sine=f=440:r=48000:d=3", "-ac", "2", "-c:a", "pcm_s16le", dir_.path() + "/tone.wav"}));
}

void TestPlayerAudioSink::cleanupTestCase()
{
    if (started_)
        QProcess::execute("pulseaudio", {"--kill"});
}

void TestPlayerAudioSink::playsIntoTheSink_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("default") << QString();
    QTest::newRow("unknown name falls back") << QString("no such device");
}

void TestPlayerAudioSink::playsIntoTheSink()
{
    QFETCH(QString, device);
    void* p = Player_Create(0xFFFFFFFF);
    if (!device.isEmpty())
        QCOMPARE(Player_SetAudioDevice(p, device.toUtf8().constData()), 1);
    QVERIFY(Player_OpenEx(p, (dir_.path() + "/tone.wav").toUtf8().constData(), 0, 0, 0, 0));
    Player_EnableAudioWaveData(p, 1);
    QCOMPARE(Player_Play(p), 1);
    // A failed check below still closes the player.
    struct Closer
    {
        void* p;
        ~Closer()
        {
            Player_Stop(p);
            Player_Close(p);
            Player_Release(p);
        }
    } closer{p};
    QTRY_VERIFY_WITH_TIMEOUT(!sinkInputs().isEmpty(), 3000);
    unsigned char* r = nullptr;
    QElapsedTimer waited;
    waited.start();
    while (!(r = Player_GetAudioWaveData(p, 1)) && waited.elapsed() < 3000)
        PlayerFixture::wait(10);
    QVERIFY(r);
    uint32_t rate;
    std::memcpy(&rate, r + 24, 4);
    QCOMPARE(rate, 48000u);
    Player_FreeAudioWaveData(p, r);
    // The clock still runs at real time with a device.
    const uint64_t t0 = Player_GetPlayTime(p);
    PlayerFixture::wait(500);
    const double run = double(Player_GetPlayTime(p) - t0);
    QVERIFY2(run > 400000 && run < 650000, qPrintable(QString::number(run)));
    Player_Close(p);
    QTRY_VERIFY_WITH_TIMEOUT(sinkInputs().isEmpty(), 3000);
}

QTEST_GUILESS_MAIN(TestPlayerAudioSink)
#include "test_PlayerAudioSink.moc"
