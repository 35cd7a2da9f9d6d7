/*
 * Converts DVD, Blu-ray and audio CD fixtures through the C-style calls of libJXCodec.h and judges
 * the result by probing the written file. A config handle carries codecs, size and title index; a
 * converter or merger opens with it, runs to its end, and is released before the target is probed.
 * The probe's JSON is reduced to a codec list and a length, which are compared with what the
 * fixture holds. Handles are raw pointers released by hand, and the tests share no state: each
 * writes into its own temporary directory.
 */
#include "platform/jxcodec/libJXCodec.h"

#include "tests/fixtures/AudioCdFixture.h"
#include "tests/fixtures/BlurayFixture.h"
#include "tests/MediaProbe.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray fixture(const char* name)
{
    return TestMedia::fixture(name).toUtf8();
}

// Gives one "type:name" entry per stream in file order, such as "video:h264", so a comparison with
// a literal list checks the number and order of streams as well as their codecs. A probe without a
// "streams" array gives an empty list.
QStringList codecs(const QJsonObject& probe)
{
    QStringList list;
    for (const QJsonValue& s : probe["streams"].toArray())
        list << s.toObject()["codec_type"].toString() + ":" + s.toObject()["codec_name"].toString();
    return list;
}

double seconds(const QJsonObject& probe)
{
    return probe["format"].toObject()["duration"].toString().toDouble();
}

// Runs an opened converter to its end; false when it failed or hung.
bool runToEnd(void* converter)
{
    if (!Converter_Start(converter) || !MediaProbe::waitConverter(converter, 120000))
        return false;
    // Both results are read while the converter is still open; Converter_Close comes after them.
    const bool ok = Converter_GetValueA(converter) && Converter_GetError(converter) == 0;
    Converter_Close(converter);
    return ok;
}

// The title index counts from zero. The caller owns the returned config and must release it, and
// may change the title index between uses, as titlesMerge does.
void* h264Settings(unsigned title)
{
    void* config = Config_Create();
    Config_SetVideoCodec(config, 28);
    Config_SetAudioCodec(config, 0x15002);
    Config_SetVideoSize(config, 320, 180);
    Config_SetProgrIndex(config, title);
    return config;
}
} // namespace

class TestDiscConvert : public QObject
{
    Q_OBJECT
private slots:
    void dvdTitleToMp4_data()
    {
        QTest::addColumn<QByteArray>("disc");
        QTest::addColumn<unsigned>("title");
        QTest::addColumn<double>("length");
        // Title indexes are zero-based, so "title 1" is index 0 and "title 2" is index 1. The
        // lengths, 12 and 5 seconds, differ enough that converting the wrong title fails the
        // length check.
        QTest::newRow("image, title 1") << fixture("dvd.iso") << 0u << 12.0;
        QTest::newRow("folder, title 2") << fixture("dvd") << 1u << 5.0;
    }
    void dvdTitleToMp4()
    {
        QFETCH(QByteArray, disc);
        QFETCH(unsigned, title);
        QFETCH(double, length);
        QTemporaryDir dir;
        const QString target = dir.filePath("title.mp4");
        void* converter = Converter_Create(0xFFFFFFFF);
        void* config = h264Settings(title);
        QCOMPARE(Converter_OpenEx(converter, disc.constData(), target.toUtf8().constData(), "mp4", config), 1);
        // The config is released before the run starts, so the test relies on the converter not
        // needing the handle once it has been opened.
        Config_Release(config);
        QVERIFY(runToEnd(converter));
        Converter_Release(converter);
        const QJsonObject probe = MediaProbe::probe(target);
        QCOMPARE(codecs(probe), (QStringList{"video:h264", "audio:aac"}));
        QVERIFY2(qAbs(seconds(probe) - length) < 0.2, qPrintable(QString::number(seconds(probe))));
    }

    // Sets no codecs or frame size, just the title index, so the streams are expected to keep the
    // disc's own formats.
    void dvdTitleRemuxesLosslessly()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("title.vob");
        void* converter = Converter_CreateEx(0xFFFFFFFF);
        void* config = Config_Create();
        Config_SetProgrIndex(config, 1);
        QCOMPARE(Converter_OpenEx(converter, fixture("dvd").constData(), target.toUtf8().constData(), "vob", config),
                 1);
        Config_Release(config);
        QVERIFY(runToEnd(converter));
        Converter_Release(converter);
        const QJsonObject probe = MediaProbe::probe(target);
        // The title's own MPEG-2 video and AC-3 sound, copied.
        QCOMPARE(codecs(probe), (QStringList{"video:mpeg2video", "audio:ac3"}));
        QVERIFY(qAbs(seconds(probe) - 5.0) < 0.3);
    }

    // Appends both DVD titles to one output: 12 + 5 = 17 seconds is the expected length, while a
    // merge that kept just one title would give 12 or 5.
    void titlesMerge()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("both.mp4");
        void* merger = Merger_Create(0xFFFFFFFF);
        void* config = h264Settings(0);
        QCOMPARE(Merger_Open(merger, target.toUtf8().constData(), "mp4", config), 1);
        QCOMPARE(Merger_Start(merger), 1);
        // One task at a time: the next title once the first has ended.
        for (unsigned title : {0u, 1u}) {
            // The same config serves both tasks with a new title index, which is why it is
            // released after the loop and not right after opening.
            Config_SetProgrIndex(config, title);
            QCOMPARE(Merger_AddTaskEx(merger, fixture("dvd").constData(), 0, 0, config), 1);
            MediaProbe::waitMerger(merger, 120000);
            QCOMPARE(Merger_GetError(merger), 0);
        }
        Config_Release(config);
        Merger_Stop(merger);
        Merger_Close(merger);
        Merger_Release(merger);
        const QJsonObject probe = MediaProbe::probe(target);
        QVERIFY2(qAbs(seconds(probe) - 17.0) < 0.4, qPrintable(QString::number(seconds(probe))));
    }

    // A single three-second clip makes title 0 the sole choice, so its length can be checked
    // directly.
    void blurayTitleConverts()
    {
        QTemporaryDir dir;
        QString error;
        BlurayFixtureClip clip;
        clip.seconds = 3;
        QVERIFY2(writeBlurayFixture(dir.path() + "/Movie", {clip}, &error), qPrintable(error));
        const QString target = dir.filePath("movie.mkv");
        void* converter = Converter_Create(0xFFFFFFFF);
        void* config = h264Settings(0);
        QCOMPARE(Converter_OpenEx(converter, (dir.path() + "/Movie").toUtf8().constData(), target.toUtf8().constData(),
                                  "matroska", config),
                 1);
        Config_Release(config);
        QVERIFY(runToEnd(converter));
        Converter_Release(converter);
        const QJsonObject probe = MediaProbe::probe(target);
        QCOMPARE(codecs(probe), (QStringList{"video:h264", "audio:aac"}));
        QVERIFY(qAbs(seconds(probe) - 3.0) < 0.2);
    }

    // The two tracks, 1 and 2 seconds, belong to one title and end up in one file of 3 seconds.
    // The codec list has a single entry, so a stray video stream would fail the comparison.
    void audioCdToMp3()
    {
        QTemporaryDir dir;
        QString error;
        const QString cue = writeAudioCdFixture(dir.path(), {1.0, 2.0}, &error);
        QVERIFY2(!cue.isEmpty(), qPrintable(error));
        const QString target = dir.filePath("disc.mp3");
        void* converter = Converter_Create(0xFFFFFFFF);
        void* config = Config_Create();
        Config_SetVideoCodec(config, 0xFFFFFFFF);
        Config_EnableVideo(config, 0);
        Config_SetAudioCodec(config, 0x15001);
        QCOMPARE(Converter_OpenEx(converter, cue.toUtf8().constData(), target.toUtf8().constData(), "mp3", config), 1);
        Config_Release(config);
        QVERIFY(runToEnd(converter));
        Converter_Release(converter);
        const QJsonObject probe = MediaProbe::probe(target);
        QCOMPARE(codecs(probe), QStringList{"audio:mp3"});
        QVERIFY(qAbs(seconds(probe) - 3.0) < 0.1);
    }

    void badTitlesFail()
    {
        QTemporaryDir dir;
        const QByteArray target = dir.filePath("x.mp4").toUtf8();
        void* converter = Converter_Create(0xFFFFFFFF);
        // The DVD fixture has two titles, indexes 0 and 1, so 7 is out of range and opening must
        // return 0.
        void* config = h264Settings(7);
        QCOMPARE(Converter_OpenEx(converter, fixture("dvd").constData(), target.constData(), "mp4", config), 0);
        // Back to a valid index, so the second failure is caused by the empty VIDEO_TS folder and
        // not by the title. The same converter is opened again after its first failed attempt.
        Config_SetProgrIndex(config, 0);
        QTemporaryDir empty;
        QDir(empty.path()).mkpath("VIDEO_TS");
        QCOMPARE(Converter_OpenEx(converter, empty.path().toUtf8().constData(), target.constData(), "mp4", config), 0);
        Config_Release(config);
        Converter_Release(converter);
        // Neither failed opening may leave a target file behind.
        QVERIFY(!QFile::exists(QString::fromUtf8(target)));
    }
};

// Runs the private slots without a GUI application. A slot ending in _data fills the rows for the
// test of the same name, which then runs once per row.
QTEST_GUILESS_MAIN(TestDiscConvert)
#include "test_DiscConvert.moc"
