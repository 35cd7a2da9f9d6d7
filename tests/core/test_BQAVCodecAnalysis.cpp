/*
 * Checks the lookups of BQAVCodecAnalysis: codec name to id, extension to container, frame rate to
 * fraction, codec id to format and extension, and probed name plus brand to format. The tests are
 * table-driven: Qt Test runs a slot's _data partner first to fill a table, then calls the slot
 * once per row. The slots share no state, so rows can be added or reordered freely. A new row
 * needs a value for each column, in the order in which the columns were added.
 */
#include <QtTest>

#include "core/BQAVCodecAnalysis.h"

// Qt Test finds the tests through the private slots and pairs them by name, so codecIds_data feeds
// codecIds. Renaming one without the other leaves the test without its rows.
class TestBQAVCodecAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void codecIds_data();
    void codecIds();
    void containers_data();
    void containers();
    void frameRates_data();
    void frameRates();
    void audioOnlyFormats_data();
    void audioOnlyFormats();
    void probedFormats_data();
    void probedFormats();
};

// Several names may share one id, as DV60 and DV50 do with 25, so the table can't be read
// backwards from id to name. An unknown name gives 0.
void TestBQAVCodecAnalysis::codecIds_data()
{
    QTest::addColumn<QString>("name");
    // The column type must be the very type that QFETCH names in codecIds(), or Qt Test aborts the
    // run. That is why the struct below also holds a uint.
    QTest::addColumn<uint>("id");
    const struct
    {
        const char* name;
        uint id;
    } rows[] = {
        {"AC3", 0x15003},
        {"MJPG", 8},
        {"H263", 5},
        {"caf", 0x11000},
        {"in24", 0x1000D},
        {"MP4V", 13},
        {"H264", 28},
        {"DV60", 25},
        {"mp43", 17},
        {"OGG", 0x15005},
        {"H265", 0x48323635},
        {"flac", 0x1500C},
        {"wma3", 0x15026},
        {"WMV1", 18},
        {"Xvid", 0x44495658},
        {"AMRN", 0x12000},
        {"wma2", 0x15008},
        {"WMV2", 19},
        {"DIVX", 0x30355844},
        {"flv1", 22},
        {"wma1", 0x15007},
        {"VBIS", 0x15005},
        {"MP2A", 0x15000},
        {"fmp3", 0x1100D},
        {"MP3", 0x15001},
        {"mpg1", 1},
        {"PCM", 0x10000},
        {"DV50", 25},
        {"VP8", 141},
        {"HMP2", 2},
        {"APE", 0x10000},
        {"WMV3", 72},
        {"VP9", 169},
        {"mp2v", 2},
        {"pcmb", 0x10001},
        {"vc-1", 71},
        {"AAC", 0x15002},
        {"mp1v", 1},
        {"alac", 0x15010},
        {"OGV", 31},
        // Case-sensitive, exact: anything else is unknown.
        {"aac", 0},
        {"h264", 0},
        {"XVID", 0},
        {"", 0},
        {"AAC ", 0},
        {"MP3X", 0},
    };
    for (const auto& r : rows)
        QTest::addRow("%s", *r.name ? r.name : "(empty)") << QString(r.name) << r.id;
}

void TestBQAVCodecAnalysis::codecIds()
{
    // QFETCH finds the column by the variable's name, so the locals must be called exactly what
    // addColumn was given.
    QFETCH(QString, name);
    QFETCH(uint, id);
    QCOMPARE(BQAVCodecAnalysis::codecIDOfFourcc(name.toStdString()), id);
}

// Covers both ways to a result: a listed extension is translated, another one comes back
// unchanged. Case decides between them: "mkv" gives "matroska", but "MKV" isn't found and stays
// "MKV".
void TestBQAVCodecAnalysis::containers_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("format");
    const char* rows[][2] = {
        {"m4v", "mp4"},
        {"wmv", "asf"},
        {"mkv", "matroska"},
        {"mpg", "mpeg"},
        {"ts", "mpegts"},
        {"m4a", "mp4"},
        {"DivX", "avi"},
        {"ogv", "ogg"},
        {"WebM", "webm"},
        {"trp", "mpegts"},
        {"wma", "asf"},
        {"mka", "matroska"},
        {"aac", "adts"},
        {"m4b", "mp4"},
        {"m4r", "mp4"},
        {"alac", "mov"},
        // Not listed: the extension is its own container name.
        {"mp4", "mp4"},
        {"avi", "avi"},
        {"flv", "flv"},
        {"mov", "mov"},
        {"MKV", "MKV"},
        {"webm", "webm"},
    };
    for (const auto& r : rows)
        QTest::addRow("%s", r[0]) << QString(r[0]) << QString(r[1]);
}

void TestBQAVCodecAnalysis::containers()
{
    QFETCH(QString, ext);
    QFETCH(QString, format);
    // Compared as QString, so that a mismatch prints both texts.
    QCOMPARE(QString::fromStdString(BQAVCodecAnalysis::formatOfFourCC(ext.toStdString())), format);
}

// Rates close to 23.976, 29.97 and 59.94 become fractions over 1001, for example 24000/1001 =
// 23.976. Other rates become a whole number over 1, with an exact half going down: 14.99 gives 15,
// but 12.5 gives 12 and 23.5 gives 23. Zero and negative rates give 0/1, so the scale is never 0
// in these rows.
void TestBQAVCodecAnalysis::frameRates_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<uint>("rate");
    QTest::addColumn<uint>("scale");
    QTest::newRow("23.976") << 23.976 << 24000u << 1001u;
    QTest::newRow("29.97") << 29.97 << 30000u << 1001u;
    QTest::newRow("59.94") << 59.94 << 60000u << 1001u;
    QTest::newRow("23.99 outside band") << 23.99 << 24u << 1u;
    QTest::newRow("29.99 outside band") << 29.99 << 30u << 1u;
    QTest::newRow("59.99 outside band") << 59.99 << 60u << 1u;
    QTest::newRow("23.5 edge") << 23.5 << 23u << 1u;
    QTest::newRow("29.5 edge") << 29.5 << 29u << 1u;
    QTest::newRow("14.99") << 14.99 << 15u << 1u;
    QTest::newRow("12.5") << 12.5 << 12u << 1u;
    QTest::newRow("25") << 25.0 << 25u << 1u;
    QTest::newRow("0") << 0.0 << 0u << 1u;
    QTest::newRow("negative") << -5.0 << 0u << 1u;
}

void TestBQAVCodecAnalysis::frameRates()
{
    QFETCH(double, fps);
    QFETCH(uint, rate);
    QFETCH(uint, scale);
    // Both outputs start at 7, which no row expects, so an output the call leaves unwritten fails
    // the comparison.
    unsigned r = 7, s = 7;
    BQAVCodecAnalysis::GetVideoFrameRate(fps, r, s);
    QCOMPARE(r, rate);
    QCOMPARE(s, scale);
}

// Format and extension are separate results and can differ: the aac row expects "mp4" with "m4a".
// Ids without an entry of their own, 0 included, fall back to mp3 for both.
void TestBQAVCodecAnalysis::audioOnlyFormats_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("ext");
    QTest::newRow("mp3") << 0x15001u << "mp3"
                         << "mp3";
    QTest::newRow("aac") << 0x15002u << "mp4"
                         << "m4a";
    QTest::newRow("wma") << 0x1502Au << "asf"
                         << "asf";
    QTest::newRow("flac falls back") << 0x1500Cu << "mp3"
                                     << "mp3";
    QTest::newRow("0 falls back") << 0u << "mp3"
                                  << "mp3";
}

void TestBQAVCodecAnalysis::audioOnlyFormats()
{
    QFETCH(uint, id);
    QFETCH(QString, format);
    QFETCH(QString, ext);
    // A text no row expects, so the second comparison fails if the call doesn't set the extension.
    std::string gotExt = "unchanged";
    // The call inside this comparison also fills gotExt, so it has to come before the check of the
    // extension.
    QCOMPARE(QString::fromStdString(BQAVCodecAnalysis::formatOfCodecID(id, gotExt)), format);
    QCOMPARE(QString::fromStdString(gotExt), ext);
}

// The probed name alone can stand for a whole family of containers, and then the brand picks the
// member. For other names the brand has no say: "mpegts" with brand "isom" stays "mpegts".
void TestBQAVCodecAnalysis::probedFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("format");
    const QString mp4 = "mov,mp4,m4a,3gp,3g2,mj2";
    const QString mkv = "matroska,webm";
    QTest::newRow("qt") << mp4 << "qt  "
                        << "mov";
    QTest::newRow("f4v") << mp4 << "f4v "
                         << "f4v";
    QTest::newRow("3gp4") << mp4 << "3gp4"
                          << "3gp";
    QTest::newRow("3g2a") << mp4 << "3g2a"
                          << "3g2";
    QTest::newRow("isom") << mp4 << "isom"
                          << "mp4";
    QTest::newRow("no brand") << mp4 << ""
                              << "mp4";
    // Brands are compared with their padding: "qt" without its two blanks isn't the four-character
    // "qt  " and gets the family's default, "mp4".
    QTest::newRow("qt without blanks") << mp4 << "qt"
                                       << "mp4";
    QTest::newRow("matroska") << mkv << "matroska"
                              << "matroska";
    QTest::newRow("webm") << mkv << "webm"
                          << "webm";
    // Without a brand the Matroska family ends at the same "mp4" default as the MP4 family, not at
    // "matroska".
    QTest::newRow("mkv no brand") << mkv << ""
                                  << "mp4";
    QTest::newRow("DVD") << "DVD"
                         << ""
                         << "vob";
    QTest::newRow("Bluray") << "Bluray"
                            << ""
                            << "mpegts";
    QTest::newRow("ACD") << "ACD"
                         << ""
                         << "wav";
    QTest::newRow("avi") << "avi"
                         << ""
                         << "avi";
    QTest::newRow("mpegts") << "mpegts"
                            << "isom"
                            << "mpegts";
    // Disc names match only in the spelling used above: "DVD" becomes "vob", while "dvd" is passed
    // through as it is.
    QTest::newRow("dvd lower case") << "dvd"
                                    << ""
                                    << "dvd";
}

void TestBQAVCodecAnalysis::probedFormats()
{
    QFETCH(QString, name);
    QFETCH(QString, brand);
    QFETCH(QString, format);
    QCOMPARE(QString::fromStdString(BQAVCodecAnalysis::formatForFormatName(name.toStdString(), brand.toStdString())),
             format);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBQAVCodecAnalysis)
#include "test_BQAVCodecAnalysis.moc"
