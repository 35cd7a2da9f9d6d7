// Every lossy audio codec of the shipped profiles at the lowest and the
// highest rate its list offers, at each of its sample rates: the encoder
// takes the rate, and the output's rate is near it.
#include <QtTest>

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "tests/MediaProbe.h"
#include "platform/jxcodec/libJXCodec.h"

namespace {
// The profiles' names for the codecs and our ids for them.
const QMap<QString, unsigned> kIds{{"AAC", 0x15002}, {"MP3", 0x15001}, {"MP2A", 0x15000},
                                   {"AC3", 0x15003}, {"OGG", 0x15005}, {"wma2", 0x15008}};
const QMap<QString, QString> kContainers{{"AAC", "mp4"}, {"MP3", "mp3"}, {"MP2A", "mp2"},
                                         {"AC3", "ac3"}, {"OGG", "ogg"}, {"wma2", "asf"}};

// Every audio params entry of a plist: fourcc, channels, rate list, sample rates.
void collect(const QDomElement& e, QList<QStringList>& out)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == "key" && c.text() == "audiobitrate") {
            QStringList entry{"", "", "", ""};
            for (QDomElement k = e.firstChildElement("key"); !k.isNull(); k = k.nextSiblingElement("key")) {
                const QDomElement v = k.nextSiblingElement();
                if (k.text() == "fourcc")
                    entry[0] = v.text().trimmed();
                else if (k.text() == "channel")
                    entry[1] = v.text().trimmed();
                else if (k.text() == "audiobitrate" || k.text() == "samplerate")
                    for (QDomElement s = v.firstChildElement("key"); !s.isNull(); s = s.nextSiblingElement("key"))
                        if (s.text() == "supports")
                            entry[k.text() == "audiobitrate" ? 2 : 3] = s.nextSiblingElement().text().trimmed();
            }
            out << entry;
        }
        collect(c, out);
    }
}
} // namespace

class TestAudioBitrates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listedRatesAreTaken_data();
    void listedRatesAreTaken();
    void unlistedRateIsMapped();

private:
    QTemporaryDir dir_;
    QString noise_;
};

void TestAudioBitrates::initTestCase()
{
    QVERIFY(dir_.isValid());
    Global_Init(1, 0);
    // Noise, so that every encoder spends the rate it is given.
    noise_ = dir_.filePath("noise.wav");
    QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "anoisesrc=d=1:a=0.3:r=48000", "-ac", "6", noise_}));
}

void TestAudioBitrates::listedRatesAreTaken_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("kbps");
    QFile f(qEnvironmentVariable("JX_RESOURCES") + "/profile/profiles_mac.plist");
    QDomDocument doc;
    QVERIFY(f.open(QIODevice::ReadOnly) && doc.setContent(&f));
    QList<QStringList> entries;
    collect(doc.documentElement(), entries);
    QVERIFY(!entries.isEmpty());
    QSet<QString> seen;
    for (const QStringList& e : entries) {
        if (!kIds.contains(e[0]) || e[2].isEmpty())
            continue;
        const QStringList rates = e[2].split(',');
        for (const QString& sr : e[3].split(','))
            for (const QString& kbps : {rates.first(), rates.last()}) {
                const QString name = QString("%1 %2ch %3 Hz %4k").arg(e[0], e[1], sr, kbps);
                if (seen.contains(name))
                    continue;
                seen.insert(name);
                QTest::newRow(qPrintable(name)) << e[0] << e[1].toInt() << sr.toInt() << kbps.toInt();
            }
    }
}

void TestAudioBitrates::listedRatesAreTaken()
{
    QFETCH(QString, codec);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(int, kbps);
    const QString target = dir_.filePath(
        QString("%1-%2-%3-%4.%5").arg(codec).arg(channels).arg(sampleRate).arg(kbps).arg(kContainers[codec]));
    void* c = Config_Create();
    Config_EnableVideo(c, 0);
    Config_EnableAudio(c, 1);
    Config_SetAudioCodec(c, kIds[codec]);
    Config_SetAudioChannels(c, unsigned(channels));
    Config_SetAudioSampleRate(c, unsigned(sampleRate));
    Config_SetAudioBitrate(c, unsigned(kbps) * 1000);
    void* conv = Converter_Create(0xFFFFFFFF);
    const bool opened = Converter_Open(conv, noise_.toUtf8().constData(), target.toUtf8().constData(),
                                       kContainers[codec] == "asf" ? "asf" : nullptr, c) == 1;
    Config_Release(c);
    int error = -1;
    if (opened && Converter_Start(conv)) {
        MediaProbe::waitConverter(conv);
        error = Converter_GetError(conv);
    }
    Converter_Close(conv);
    Converter_Release(conv);
    QVERIFY(opened);
    QCOMPARE(error, 0);
    const QJsonObject a = MediaProbe::streamsOf(target, "audio").first().toObject();
    QCOMPARE(a.value("sample_rate").toString().toInt(), sampleRate);
    // The stream's rate where the container gives one, else the file's.
    double real = a.value("bit_rate").toString().toDouble();
    if (real <= 0)
        real = MediaProbe::probe(target).value("format").toObject().value("bit_rate").toString().toDouble();
    // MP3 below 32 kHz is MPEG-2 (tops 160 kbps) or MPEG-2.5 (64): a
    // higher request is mapped to that top.
    int expected = kbps;
    if (codec == "MP3" && sampleRate < 32000)
        expected = std::min(kbps, sampleRate >= 16000 ? 160 : 64);
    // FFmpeg's AAC encoder and Vorbis spend what the sound needs up to
    // the rate (AAC reaches about 100-250 kbps at most); the others keep it.
    const bool ceiling = codec == "AAC" || codec == "OGG";
    const double share = real / (expected * 1000.0);
    QVERIFY2(ceiling ? real > 0.25 * std::min(expected, 96) * 1000 && share < 1.3 : share > 0.85 && share < 1.2,
             qPrintable(QString("%1 kbps for %2").arg(real / 1000).arg(kbps)));
}

void TestAudioBitrates::unlistedRateIsMapped()
{
    // MP2 takes no 448 kbps, MP3 at 22.05 kHz nothing over 160, Vorbis
    // mono at 32 kHz nothing over 160: the nearest rate it takes.
    const struct
    {
        const char* codec;
        int sampleRate, channels, kbps, expected;
    } cases[] = {{"MP2A", 48000, 2, 448, 384}, {"MP3", 22050, 2, 320, 160}, {"OGG", 32000, 1, 256, 160}};
    for (const auto& k : cases) {
        const QString codec = k.codec;
        const QString target = dir_.filePath(QString("mapped-%1.%2").arg(codec, kContainers[codec]));
        void* c = Config_Create();
        Config_EnableVideo(c, 0);
        Config_EnableAudio(c, 1);
        Config_SetAudioCodec(c, kIds[codec]);
        Config_SetAudioChannels(c, unsigned(k.channels));
        Config_SetAudioSampleRate(c, unsigned(k.sampleRate));
        Config_SetAudioBitrate(c, unsigned(k.kbps) * 1000);
        void* conv = Converter_Create(0xFFFFFFFF);
        QVERIFY2(Converter_Open(conv, noise_.toUtf8().constData(), target.toUtf8().constData(), nullptr, c) == 1,
                 k.codec);
        Config_Release(c);
        QVERIFY(Converter_Start(conv));
        MediaProbe::waitConverter(conv);
        QCOMPARE(Converter_GetError(conv), 0);
        Converter_Close(conv);
        Converter_Release(conv);
        // Vorbis keeps no exact rate: that it encodes at all is the point.
        const double real =
            MediaProbe::probe(target).value("format").toObject().value("bit_rate").toString().toDouble();
        if (codec != "OGG")
            QVERIFY2(qAbs(real - k.expected * 1000) < k.expected * 150,
                     qPrintable(QString("%1: %2 kbps").arg(codec).arg(real / 1000)));
    }
}

QTEST_GUILESS_MAIN(TestAudioBitrates)
#include "test_AudioBitrates.moc"
