/*
 * Opens fixtures with CMediaInfo and compares the records it fills with a probe of the same file
 * or with fixed values. The test owns the records and each Get call writes into the one it is
 * given; when nothing could be opened they keep their former contents. The choice of thumbnail
 * time is a static function, tested from a table without any file.
 */
#include <QtTest>

#include "tests/core/DriverFixtures.h"
#include "tests/MediaProbe.h"
#include "core/CMediaInfo.h"

using namespace DriverFixtures;

// The media summary reader against what ffprobe says of the fixtures.

class TestCMediaInfo : public QObject
{
    Q_OBJECT

private slots:
    void clipSummary();
    void containerTags();
    void nothingOpenFillsNothing_data();
    void nothingOpenFillsNothing();
    void thumbnailTime_data();
    void thumbnailTime();
};

namespace {
// Returns the first stream of the type, or an empty object, whose lookups then give empty strings
// and zeros and so fail the comparisons.
QJsonObject streamOf(const QJsonObject& probe, const char* type)
{
    for (const QJsonValue& s : probe.value("streams").toArray())
        if (s.toObject().value("codec_type").toString() == QLatin1String(type))
            return s.toObject();
    return {};
}
} // namespace

void TestCMediaInfo::clipSummary()
{
    const QString path = fixture(QStringLiteral("clip.mp4"));
    const QJsonObject probe = MediaProbe::probe(path);
    const QJsonObject video = streamOf(probe, "video");
    const QJsonObject audio = streamOf(probe, "audio");

    CMediaInfo info(path.toUtf8().constData());
    QVERIFY(info.isOpen());
    CMediaVideoInfo v;
    info.GetVideoInfo(&v);
    QCOMPARE(QString::fromUtf8(v.szCodecName), video.value("codec_name").toString());
    QCOMPARE(v.nCodecId, 28u);
    QCOMPARE(int(v.nWidth), video.value("width").toInt());
    QCOMPARE(int(v.nHeight), video.value("height").toInt());
    QCOMPARE(v.nAspectX, 16u);
    QCOMPARE(v.nAspectY, 9u);
    // The rate is held in hundredths, so 2500 is 25 frames per second.
    QCOMPARE(v.nFrameRate100, 2500u);
    QVERIFY(v.nBitRate > 0);

    CMediaAudioInfo a;
    info.GetAudioInfo(&a);
    QCOMPARE(QString::fromUtf8(a.szCodecName), audio.value("codec_name").toString());
    QCOMPARE(a.nCodecId, 0x15002u);
    // The probe writes the sample rate as a JSON string but the channel count as a number, hence
    // the two ways of reading them.
    QCOMPARE(int(a.nSampleRate), audio.value("sample_rate").toString().toInt());
    QCOMPARE(int(a.nChannels), audio.value("channels").toInt());
    QVERIFY(a.nChannelLayout != 0);
    QVERIFY(a.nBitRate > 0);

    CMediaFormatInfo f;
    info.GetFormatInfo(&f);
    // nDuration is in microseconds, so 5 s is held as 5000000.
    QVERIFY(qAbs(double(f.nDuration) / 1e6 - MediaProbe::duration(probe)) < 0.1);
    QVERIFY(f.szFormatName);
    // A 5 s clip is asked at 10 s and answers with its last picture.
    QVERIFY(f.pThumbnail);
    // FF D8 is the marker that opens a JPEG image.
    QCOMPARE(f.pThumbnail[0], (unsigned char)0xFF);
    QCOMPARE(f.pThumbnail[1], (unsigned char)0xD8);
    // Asking again replaces the picture the reader holds.
    info.GetFormatInfo(&f);
    QVERIFY(f.pThumbnail);
}

void TestCMediaInfo::containerTags()
{
    CMediaInfo info(fixture(QStringLiteral("multi.mkv")).toUtf8().constData());
    CMediaFormatInfo f;
    info.GetFormatInfo(&f);
    QCOMPARE(QString::fromUtf8(f.szTitle), QStringLiteral("Multi Fixture"));
    // A tag the container lacks stays a null pointer, not an empty string, so callers must test it
    // before use.
    QVERIFY(!f.szArtist);
    QVERIFY(qAbs(double(f.nDuration) / 1e6 - 10.0) < 0.2);
    QVERIFY(f.pThumbnail);
}

void TestCMediaInfo::nothingOpenFillsNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("no path") << QString();
    QTest::newRow("missing") << fixture(QStringLiteral("absent.mp4"));
    QTest::newRow("not media") << fixture(QStringLiteral("notmedia.mp4"));
}

void TestCMediaInfo::nothingOpenFillsNothing()
{
    QFETCH(QString, path);
    // Kept in a named variable so that the pointer from constData() stays valid during the
    // constructor call.
    const QByteArray utf8 = path.toUtf8();
    // The null QString of the first row becomes a null pointer, which the constructor must accept.
    CMediaInfo info(path.isNull() ? nullptr : utf8.constData());
    QVERIFY(!info.isOpen());
    CMediaVideoInfo v;
    // 7 is a marker: it would be lost if the call cleared the record or wrote to it.
    v.nWidth = 7;
    info.GetVideoInfo(&v);
    QCOMPARE(v.nWidth, 7u);
    CMediaAudioInfo a;
    a.nSampleRate = 7;
    info.GetAudioInfo(&a);
    QCOMPARE(a.nSampleRate, 7u);
    CMediaFormatInfo f;
    info.GetFormatInfo(&f);
    QCOMPARE(f.nDuration, uint64_t(0));
    QVERIFY(!f.pThumbnail);
    // A null record must be tolerated too, at least while nothing is open.
    info.GetVideoInfo(nullptr);
}

void TestCMediaInfo::thumbnailTime_data()
{
    // Both columns are in microseconds. Durations up to 10 s, including 0 for unknown, expect 10 s
    // even where that lies past the end; 60 s expects its middle, 30 s.
    QTest::addColumn<quint64>("duration");
    QTest::addColumn<quint64>("time");
    QTest::newRow("8 s") << quint64(8000000) << quint64(10000000);
    QTest::newRow("exactly 10 s") << quint64(10000000) << quint64(10000000);
    QTest::newRow("60 s") << quint64(60000000) << quint64(30000000);
    QTest::newRow("unknown") << quint64(0) << quint64(10000000);
}

void TestCMediaInfo::thumbnailTime()
{
    QFETCH(quint64, duration);
    QFETCH(quint64, time);
    QCOMPARE(quint64(CMediaInfo::thumbnailTime(duration)), time);
}

QTEST_GUILESS_MAIN(TestCMediaInfo)
#include "test_CMediaInfo.moc"
