/*
 * Checks the functions that recognize audio formats by their first bytes. The header parsers get
 * single frames and must report exact values; the probes get whole streams and must return the
 * offset where the audio starts, or -1. The streams are built by hand, with junk, tags or damage
 * placed around valid frames to show where a probe still accepts and where it gives up.
 */
#include "tests/tags/TagTestSupport.h"

#include "tags/AudioStreamProbe.h"

#include <QtTest>

namespace {

// ADTS frames: AAC LC, 44.1 kHz, stereo, no CRC, 200 bytes each.
QByteArray adtsFrames(int count)
{
    const int length = 200;
    QByteArray f(length, 0);
    f[0] = char(0xFF);
    f[1] = char(0xF1);
    f[2] = char(0x50);
    f[3] = char(0x80 | ((length >> 11) & 3));
    f[4] = char((length >> 3) & 0xFF);
    f[5] = char(((length & 7) << 5) | 0x1F);
    f[6] = char(0xFC);
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += f;
    return out;
}

QByteArray le16(int v)
{
    return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF);
}

} // namespace

class TestAudioStreamProbe : public QObject
{
    Q_OBJECT
private slots:
    void mpegHeader()
    {
        int v, rate, ch, bits, samples, length;
        const QByteArray f = mpegFrames(1);
        const uint8_t* h = reinterpret_cast<const uint8_t*>(f.constData());
        QCOMPARE(parseMpegAudioFrameHeader(h, &v, &rate, &ch, &bits, &samples, &length), 0);
        // The version is the raw two-bit field of the header, where 3 stands for MPEG-1.
        QCOMPARE(v, 3);
        QCOMPARE(rate, 44100);
        QCOMPARE(ch, 2);
        QCOMPARE(bits, 128000);
        QCOMPARE(samples, 1152);
        // 144 * 128000 / 44100 is 417.96, and the fraction is dropped.
        QCOMPARE(length, 417);
        QCOMPARE(parseMp3FrameHeader(h, &v, &rate, &ch, &bits, &samples, &length), 0);
        // A bitrate index of 0 means free format, which gives no frame length, so the parser has
        // to refuse it.
        const uint8_t freeFormat[4] = {0xFF, 0xFB, 0x00, 0x00};
        QCOMPARE(parseMpegAudioFrameHeader(freeFormat, &v, &rate, &ch, &bits, &samples, &length), -1);
        const uint8_t layer2[4] = {0xFF, 0xFD, 0x90, 0x00};
        QCOMPARE(parseMpegAudioFrameHeader(layer2, &v, &rate, &ch, &bits, &samples, &length), 0);
        // Layer II at 160 kbit/s: 144 * 160000 / 44100 gives 522. The general parser accepts it,
        // the MP3 one does not.
        QCOMPARE(length, 522);
        QCOMPARE(parseMp3FrameHeader(layer2, &v, &rate, &ch, &bits, &samples, &length), -1);
    }

    void mpegProbe_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("three frames") << mpegFrames(3) << qint64(0);
        // Two frames are enough when the stream ends right after them; the same goes for an ID3v1
        // trailer in that place.
        QTest::newRow("two frames only") << mpegFrames(2) << qint64(0);
        QTest::newRow("junk first") << QByteArray(100, 'j') + mpegFrames(3) << qint64(100);
        QTest::newRow("after id3v2") << QByteArray("ID3\x03\x00\x00", 6) + synchsafe(4096) + QByteArray(4096, 0) +
                mpegFrames(3) << qint64(4106);
        QTest::newRow("trailer after two") << mpegFrames(2) + "TAG" + QByteArray(125, 0) << qint64(0);
        QByteArray mixed = mpegFrames(1);
        QByteArray other = mpegFrames(1);
        // A valid header on its own, but a sample rate that changes between neighbouring frames
        // means that they do not belong together.
        other[2] = char(0x94); // 48 kHz
        QTest::newRow("rates differ") << mixed + other + QByteArray(5000, 'z') << qint64(-1);
        // The frames are good, but the search for the first one ends before offset 1450.
        QTest::newRow("beyond window") << QByteArray(1450, 'j') + mpegFrames(3) << qint64(-1);
        QTest::newRow("riff") << QByteArray("RIFF") + QByteArray(3000, 0) << qint64(-1);
    }

    void mpegProbe()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, expected);
        GrowingStream s(bytes);
        QCOMPARE(qint64(probeMpegAudio(&s)), expected);
    }

    void adtsProbe()
    {
        GrowingStream s(adtsFrames(3));
        QCOMPARE(probeAac(&s), int64_t(0));
        // Two frames followed by an APE tag are accepted like frames up to the end of the stream.
        GrowingStream ape(adtsFrames(2) + "APETAGEX" + QByteArray(24, 0));
        QCOMPARE(probeAac(&ape), int64_t(0));
        int v, rate, ch, bits, samples, length;
        const QByteArray f = adtsFrames(1);
        QCOMPARE(
            parseAdtsHeader(reinterpret_cast<const uint8_t*>(f.constData()), &v, &rate, &ch, &bits, &samples, &length),
            0);
        QCOMPARE(rate, 44100);
        QCOMPARE(ch, 2);
        QCOMPARE(length, 200);
        // MPEG frames begin with similar sync bits, so this checks that they are not taken for
        // ADTS.
        GrowingStream mp3(mpegFrames(4));
        QCOMPARE(probeAac(&mp3), int64_t(-1));
    }

    void monkeysAudio_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("expected");
        QByteArray newer = QByteArray("MAC ") + le16(3990) + le16(0) + le32(52) + QByteArray(52 + 16 - 12, 0);
        // Newer files have a 52-byte descriptor before the header, and the bits per sample lie 16
        // bytes into that header, at 68. The array is exactly 68 bytes long here, so the values
        // land at its end.
        newer.replace(68, 0, le16(16) + le16(2) + le32(44100));
        QTest::newRow("descriptor") << newer + QByteArray(64, 0) << qint64(0);
        QByteArray older =
            QByteArray("MAC ") + le16(3970) + QByteArray(4, 0) + le16(2) + le32(44100) + QByteArray(32, 0);
        QTest::newRow("old header") << older << qint64(0);
        QByteArray badBits = newer;
        // Overwrites the low byte of the bits per sample, turning 16 into 12.
        badBits[68] = 12;
        QTest::newRow("12 bits") << badBits + QByteArray(64, 0) << qint64(-1);
    }

    void monkeysAudio()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, expected);
        GrowingStream s(bytes);
        QCOMPARE(qint64(probeMonkeysAudio(&s)), expected);
    }

    void leadingTags()
    {
        GrowingStream v23(QByteArray("ID3\x03\x00\x10", 6) + synchsafe(20) + QByteArray(40, 0));
        // Flag 0x10 announces a footer in version 2.4 alone. Version 2.3 ends at 10 + 20 = 30,
        // while 2.4 adds 10 more bytes and ends at 40.
        QCOMPARE(skipId3v2Header(&v23), int64_t(30));
        GrowingStream v24(QByteArray("ID3\x04\x00\x10", 6) + synchsafe(20) + QByteArray(40, 0));
        QCOMPARE(skipId3v2Header(&v24), int64_t(40));
        GrowingStream none(QByteArray(20, 'x'));
        QCOMPARE(skipId3v2Header(&none), int64_t(-1));
        // The leading "ea3" tag is laid out like ID3v2 and takes 10 + 10 bytes, so the audio
        // header starts at 20. Its size field 0x0060 is 96, the 6 bytes spelled out plus 90 zeros.
        GrowingStream oma(QByteArray("ea3\x03\x00\x00", 6) + synchsafe(10) + QByteArray(10, 0) + "EA3\x01" +
                          QByteArray("\x00\x60", 2) + QByteArray(90, 0));
        QCOMPARE(probeOma(&oma), int64_t(20));
    }
};

QTEST_GUILESS_MAIN(TestAudioStreamProbe)
#include "test_AudioStreamProbe.moc"
