/*
 * Feeds made-up wave records to the audio bars widget and checks the levels, the falling peaks and
 * the painted pixels. Samples go through setAudioData, which shares them out among the bars that
 * fit the widget's width and scales them to the block levels that fit its height; TransData is
 * also tested alone for that step. Peaks carry over from one block to the next, so the order of
 * calls matters in those tests. Painting uses up the data: a second grab without a new block shows
 * just the logo.
 */
#include "player/QAudioDataWidget.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

// QTest keeps data columns in QVariant, so addColumn and QFETCH need these vector types to be
// known to the meta-type system.
Q_DECLARE_METATYPE(std::vector<unsigned short>)
Q_DECLARE_METATYPE(std::vector<unsigned>)

namespace {

// The look every player passes.
AudioDataAttribute playersLook()
{
    AudioDataAttribute a;
    // Width plus space gives the step between bars, 11 + 2 = 13, and height plus space the step
    // between levels, 3 + 2 = 5. The numbers expected in the tests follow from these.
    a.barWidth = 11;
    a.blockHeight = 3;
    a.barSpace = 2;
    a.blockSpace = 2;
    a.showPeak = true;
    a.peakAccelerate = 1;
    a.radius = 1.3;
    a.barColor = QColor(146, 52, 255, 255);
    a.peakColor = QColor(146, 52, 255, 255);
    a.drawMode = 0;
    return a;
}

void putU32(std::vector<unsigned char>& b, size_t at, quint32 v)
{
    // Writes the lowest byte first whatever the machine's byte order: 44100, or 0xAC44, becomes 44
    // AC 00 00.
    for (int i = 0; i < 4; ++i)
        b[at + i] = uchar(v >> (8 * i));
}

// A wave-data record as the player hands it out: 44-byte header, samples.
std::vector<unsigned char> waveRecord(const std::vector<unsigned short>& samples, quint32 rate = 44100)
{
    // Header fields that are not written below stay 0. Each sample takes two bytes, so 800 samples
    // make a record of 1644 bytes.
    std::vector<unsigned char> record(44 + samples.size() * 2, 0);
    std::memcpy(record.data(), "RIFF", 4);
    std::memcpy(record.data() + 8, "WAVEfmt ", 8);
    putU32(record, 24, rate);
    std::memcpy(record.data() + 36, "data", 4);
    // The length counts bytes, not samples: 1600 for 800 samples, and 0 for an empty record.
    putU32(record, 40, quint32(samples.size() * 2));
    std::memcpy(record.data() + 44, samples.data(), samples.size() * 2);
    return record;
}

QString screenshotDir()
{
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

} // namespace

class TestQAudioDataWidget : public QObject
{
    Q_OBJECT

    static QColor pixel(const QImage& image, int x, int y)
    {
        // Tests give logical coordinates, but a grab has device pixels: at a ratio of 2, (5, 227)
        // is read at (10, 454).
        const qreal r = image.devicePixelRatio();
        return image.pixelColor(int(x * r), int(y * r));
    }

private slots:
    void layout_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("levels");
        // 390 / 13 = 30 bars and 230 / 5 = 46 levels. In the next row, without spaces, it is 390 /
        // 11 = 35 and 230 / 3 = 76, both rounded down.
        QTest::newRow("players' look") << 0 << QSize(390, 230) << 30 << 46;
        // Mode 1 takes both spaces as 0.
        QTest::newRow("line mode") << 1 << QSize(390, 230) << 35 << 76;
        // 10 is less than one step of 13 and 2 less than one of 5, so both counts are 0 and the
        // list of levels is empty.
        QTest::newRow("narrower than a bar") << 0 << QSize(10, 2) << 0 << 0;
    }
    void layout()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        QFETCH(int, bars);
        QFETCH(int, levels);
        AudioDataAttribute a = playersLook();
        a.drawMode = mode;
        QAudioDataWidget widget(nullptr, &a);
        widget.resize(size);
        widget.show();
        QCOMPARE(widget.barCount(), bars);
        QCOMPARE(widget.levelCount(), levels);
        QCOMPARE(widget.levels().size(), bars);
    }

    void transData_data()
    {
        QTest::addColumn<std::vector<unsigned short>>("samples");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("levelCount");
        QTest::addColumn<std::vector<unsigned>>("expected");
        // With 65536 levels the scaling changes nothing, so the plain means show: (0 + 100) / 2 =
        // 50 and (200 + 300) / 2 = 250.
        QTest::newRow("mean of each share")
            << std::vector<unsigned short>{0, 100, 200, 300} << 2 << 65536 << std::vector<unsigned>{50, 250};
        // Two samples for four bars put the starts of the shares at 0, 0, 1, 1. A share with no
        // samples in it takes the one at its start, so there is no division by zero.
        QTest::newRow("empty share takes its start sample")
            << std::vector<unsigned short>{1000, 3000} << 4 << 65536 << std::vector<unsigned>{1000, 1000, 3000, 3000};
        // A level is the mean times 46 / 65536, rounded down: 65535 gives 45, the highest level,
        // and 32768 gives 23.
        QTest::newRow("scaled to the level count")
            << std::vector<unsigned short>{65535, 32768, 0} << 3 << 46 << std::vector<unsigned>{45, 23, 0};
        QTest::newRow("no levels") << std::vector<unsigned short>{65535} << 1 << 0 << std::vector<unsigned>{0};
    }
    void transData()
    {
        QFETCH(std::vector<unsigned short>, samples);
        QFETCH(int, bars);
        QFETCH(int, levelCount);
        QFETCH(std::vector<unsigned>, expected);
        // Filled with 99, a value no row expects, so an entry that was not written would show.
        std::vector<unsigned> levels(size_t(bars), 99);
        TransData(samples.data(), int(samples.size()), levels.data(), bars, levelCount);
        QCOMPARE(levels, expected);
    }

    // Above 16 kHz only the first 16000 of each rate's samples count.
    void highRateShortensTheBlock()
    {
        AudioDataAttribute a = playersLook();
        QAudioDataWidget widget(nullptr, &a);
        widget.resize(390, 230);
        std::vector<unsigned short> samples(44100, 0);
        // The first 16000 samples are loud and the other 28100 silent, so the levels show how much
        // of the block was used.
        std::fill(samples.begin(), samples.begin() + 16000, 65535);
        std::vector<unsigned char> record = waveRecord(samples);

        widget.setAudioData(record.data(), 44100);
        for (unsigned level : widget.levels())
            QCOMPARE(level, 45u);

        // The same record with another rate: the argument decides, not the 44100 in the header.
        // Now all 44100 samples count, 1470 to a bar, so the last bar gets only silent ones.
        widget.setAudioData(record.data(), 8000);
        const QVector<unsigned> levels = widget.levels();
        QCOMPARE(levels.first(), 45u);
        QCOMPARE(levels.last(), 0u);
    }

    void peaksFall_data()
    {
        QTest::addColumn<int>("accelerate");
        QTest::addColumn<QVector<int>>("expected");
        // Full bar: 45 levels of 3 + 2 rows, less the last space.
        QTest::newRow("accelerating") << 1 << QVector<int>{223, 223, 223, 222, 220, 217, 213, 207};
        QTest::newRow("steady") << 0 << QVector<int>{223, 222, 221, 220, 219, 218, 217, 216};
    }
    void peaksFall()
    {
        QFETCH(int, accelerate);
        QFETCH(QVector<int>, expected);
        AudioDataAttribute a = playersLook();
        a.peakAccelerate = accelerate;
        QAudioDataWidget widget(nullptr, &a);
        widget.resize(390, 230);
        std::vector<unsigned char> loud = waveRecord(std::vector<unsigned short>(800, 65535));
        std::vector<unsigned char> silent = waveRecord(std::vector<unsigned short>(800, 0));
        QVector<int> seen;
        widget.setAudioData(loud.data(), 8000);
        // Any bar would do, since all samples of a block are equal.
        seen << widget.peaks().at(7);
        for (int i = 1; i < expected.size(); ++i) {
            // Silence takes the bar itself to 0, so the peak is free to fall from where the loud
            // block left it.
            widget.setAudioData(silent.data(), 8000);
            seen << widget.peaks().at(7);
        }
        QCOMPARE(seen, expected);

        // A louder block lifts the peak again; a null block clears it all.
        widget.setAudioData(loud.data(), 8000);
        QCOMPARE(widget.peaks().at(7), 223);
        QVERIFY(widget.hasData());
        widget.setAudioData(nullptr, 0);
        QVERIFY(!widget.hasData());
        for (int peak : widget.peaks())
            QCOMPARE(peak, 0);
    }

    void emptyRecordGivesNoBars()
    {
        AudioDataAttribute a = playersLook();
        QAudioDataWidget widget(nullptr, &a);
        widget.resize(390, 230);
        std::vector<unsigned char> record = waveRecord({});
        // 22050 is above the 16 kHz limit, so the shortening of the block also has to cope with no
        // samples at all.
        widget.setAudioData(record.data(), 22050);
        for (unsigned level : widget.levels())
            QCOMPARE(level, 0u);
    }

    // Bars and peak marks on black with the logo centred; the next repaint
    // without new data shows the logo alone.
    void paintsBarsThenLogoAlone()
    {
        QTemporaryDir dir;
        QImage logoImage(120, 80, QImage::Format_ARGB32);
        logoImage.fill(QColor(0, 200, 0));
        const QString logoPath = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(logoImage.save(logoPath));

        AudioDataAttribute a = playersLook();
        // Peaks get a colour of their own here, so that the pixel checks can tell a mark from a
        // block.
        a.peakColor = QColor(255, 0, 0);
        QAudioDataWidget widget(nullptr, &a);
        widget.resize(390, 230);
        widget.setAudioLogo(logoPath);
        std::vector<unsigned short> samples(3000, 0);
        // 3000 samples over 30 bars are 100 each, so the loud ones fill bar 0 exactly. The rate of
        // 8000 below keeps the block at full length.
        std::fill(samples.begin(), samples.begin() + 100, 65535); // bar 0 only
        std::vector<unsigned char> record = waveRecord(samples);
        widget.setAudioData(record.data(), 8000);
        QCOMPARE(widget.levels().at(0), 45u);
        QCOMPARE(widget.levels().at(1), 0u);

        const QImage bars = widget.grab().toImage();
        // Logo of 60 x 40 logical pixels centred at (165, 95).
        QCOMPARE(pixel(bars, 195, 115), QColor(0, 200, 0));
        // x = 164 is the column just left of the logo, which starts at 165 = (390 - 60) / 2.
        QCOMPARE(pixel(bars, 164, 115), QColor(0, 0, 0));
        // Lowest and highest block of bar 0, the peak mark one row above.
        QCOMPARE(pixel(bars, 5, 227), a.barColor);
        // The top block is 44 steps of 5 rows above the lowest: 227 - 220 = 7.
        QCOMPARE(pixel(bars, 5, 7), a.barColor);
        QCOMPARE(pixel(bars, 5, 5), a.peakColor);
        // Bar 1 starts at x = 13 and has level 0, so its lowest block must stay black.
        QCOMPARE(pixel(bars, 18, 227), QColor(0, 0, 0));
        QCOMPARE(pixel(bars, 12, 227), QColor(0, 0, 0)); // the space between bars

        // No setAudioData in between, so this grab finds the data already used by the first one.
        const QImage logoOnly = widget.grab().toImage();
        QCOMPARE(pixel(logoOnly, 5, 227), QColor(0, 0, 0));
        QCOMPARE(pixel(logoOnly, 5, 5), QColor(0, 0, 0));
        QCOMPARE(pixel(logoOnly, 195, 115), QColor(0, 200, 0));
    }

    void lineModeStrokesThroughLevels()
    {
        AudioDataAttribute a = playersLook();
        a.drawMode = 1;
        a.showPeak = false;
        QAudioDataWidget widget(nullptr, &a);
        widget.resize(390, 230);
        std::vector<unsigned char> record = waveRecord(std::vector<unsigned short>(3500, 32768));
        widget.setAudioData(record.data(), 8000);
        // 3500 samples over 35 bars are 100 each, and 32768 * 76 / 65536 = 38, half the height.
        QCOMPARE(widget.levels().at(3), 38u);
        const QImage shot = widget.grab().toImage();
        // Level 38 of 3 rows each above the bottom row 229.
        QCOMPARE(pixel(shot, 100, 229 - 38 * 3), a.barColor);
        // Row 200 lies below the line, which is at 229 - 114 = 115. Black there means the area
        // under the line is not filled.
        QCOMPARE(pixel(shot, 100, 200), QColor(0, 0, 0));
    }

    // Moving bars, looked at: a few successive blocks side by side.
    void screenshotOfMovingBars()
    {
        AudioDataAttribute a = playersLook();
        QAudioDataWidget widget(nullptr, &a);
        widget.resize(390, 230);
        widget.show();
        const int frames = 4;
        // Four shots of 390 with three gaps of 10 make 1590 pixels; the grey fill stays visible in
        // the gaps.
        QImage strip(390 * frames + 10 * (frames - 1), 230, QImage::Format_RGB32);
        strip.fill(QColor(60, 60, 60));
        QPainter painter(&strip);
        for (int f = 0; f < frames * 3; ++f) {
            std::vector<unsigned short> samples(2205);
            for (size_t i = 0; i < samples.size(); ++i) {
                const double x = double(i) / samples.size();
                const double shape = 0.5 + 0.45 * std::sin(6.2832 * (x * 1.5 + f * 0.12));
                // The third block of each group is quieter, so its bars drop below the peaks that
                // the two louder ones left. The largest value, 0.95 * 65535, still fits in 16
                // bits.
                samples[i] = (unsigned short)(shape * (f % 3 == 2 ? 40000 : 65535) * (0.4 + 0.6 * x));
            }
            std::vector<unsigned char> record = waveRecord(samples);
            widget.setAudioData(record.data(), 22050);
            const QImage shot = widget.grab().toImage();
            // Every block is grabbed but just one in three is kept: f = 2, 5, 8 and 11 go to x =
            // 0, 400, 800 and 1200.
            if (f % 3 == 2)
                painter.drawImage((f / 3) * 400, 0, shot);
        }
        // Ends the painting on the strip before it is saved.
        painter.end();
        QVERIFY(strip.save(screenshotDir() + QStringLiteral("/QAudioDataWidget.png")));
    }
};

QTEST_MAIN(TestQAudioDataWidget)
#include "test_QAudioDataWidget.moc"
