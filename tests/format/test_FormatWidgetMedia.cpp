// From a tile confirmed in the format dialog to a converted file: OK fills
// the process-wide record, a list item turns it into its encode parameters
// and the codec library writes what ffprobe then reads.
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/format/FormatTestSupport.h"
#include "tests/TestMedia.h"
#include "core/BqVideoConvertItem.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"
#include "tests/core/ReportLog.h"
#include "format/FormatItem.h"
#include "format/FormatWidget.h"
#include "platform/jxcodec/libJXCodec.h"

// Takes a tile from the press in the dialog to a finished file and checks that file with ffprobe,
// once for encoding and once for high-speed copying. OK fills the static encode record,
// BqVideoConvertItem turns the record into a CAVEncodeParam, and the converter runs with it while
// ReportLog collects its reports. Both rows read one source clip, made once in a temporary
// directory.
class TestFormatWidgetMedia : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_source;

    // Returns the codec names in stream order. Picture size and packet count are written only when
    // a video stream is found, so without one the caller's strings stay as they were. The packet
    // count exists only because of -count_packets, and ffprobe gives it as a string.
    static QStringList streamsOf(const QString& path, QString* picture, QString* frames)
    {
        const QJsonObject probe = TestMedia::ffprobeJson(path, {"-show_format", "-show_streams", "-count_packets"});
        QStringList codecs;
        for (const QJsonValue& value : probe.value("streams").toArray()) {
            const QJsonObject stream = value.toObject();
            codecs << stream.value("codec_name").toString();
            if (stream.value("codec_type").toString() == "video") {
                *picture = QString("%1x%2").arg(stream.value("width").toInt()).arg(stream.value("height").toInt());
                *frames = stream.value("nb_read_packets").toString();
            }
        }
        return codecs;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        m_source = m_dir.filePath("source.mp4");
        // One second of 320x240 video at 25 frames a second with stereo sound. The codecs matter:
        // H.264 and AAC are what the high-speed row expects to find again in its output.
        QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                                   "sine=frequency=440:sample_rate=44100:duration=1", "-c:v", "libx264", "-preset",
                                   "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2", m_source}));
    }

    void confirmedTileToFile_data()
    {
        QTest::addColumn<bool>("highSpeed");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("codecs");
        QTest::newRow("1302 WebM VP9") << false << 2 << "1302"
                                       << "webm"
                                       << "webm" << QStringList{"vp9", "vorbis"};
        QTest::newRow("3000 high-speed Original") << true << 3 << "3000"
                                                  << "mp4"
                                                  << "mp4" << QStringList{"h264", "aac"};
    }

    void confirmedTileToFile()
    {
        QFETCH(bool, highSpeed);
        QFETCH(int, tab);
        QFETCH(QString, id);
        QFETCH(QString, suffix);
        QFETCH(QString, container);
        QFETCH(QStringList, codecs);
        // Clears the settings for each data row, as initTestCase runs only once and the first
        // row's OK leaves its choice stored.
        ft::clearSettings();

        FormatWidget dlg;
        ft::MessageCloser closer;
        if (highSpeed) {
            dlg.OnClickLossless();
            dlg.OnClickLosslessShow();
        } else {
            dlg.OnClickCustomizeFormat();
        }
        QList<QTextImageButton*> tabs = highSpeed ? dlg.typeLosslessButtons() : dlg.typeButtons();
        tabs.at(tab)->click();
        FormatItemWidget* grid = highSpeed ? dlg.m_formatItemLosslessDlg : dlg.m_formatItemDlg;
        for (FormatItem* item : grid->items()) {
            if (item->getItemID() == id)
                ft::press(item);
        }
        dlg.show();
        dlg.m_btnOk->click();
        // Read after OK, which is what brings the record in line with the dialog's choice.
        AttributeSetting* s = QSettingDlg::m_attributeSetting;
        QCOMPARE(bool(s->bLossless), highSpeed);

        BqVideoConvertItem item;
        QString source = m_source;
        QVERIFY(item.setVideoPath(&source, 0, false));
        // A folder for each id keeps the output apart from the source: the high-speed row also
        // writes a file named "source.mp4".
        const QString folder = m_dir.filePath(id) + "/";
        QVERIFY(QDir().mkpath(folder));
        item.m_strOutputDir = folder;
        item.setEditConfigBLossless(s);
        item.setEditConfigFormat(s);
        // The path is asked for only after the record and the track data are applied, since its
        // suffix depends on the chosen format.
        item.resetTrackData();
        const QString target = item.getConverPath();
        QCOMPARE(QFileInfo(target).fileName(), "source." + suffix);

        CAVEncodeParam param;
        item.getEncodeParam(&param);
        // The converter reports into this object through the callback, so it has to live until the
        // conversion has ended.
        ReportLog log;
        IAVConverter* converter = CreateAVConverter();
        QVERIFY(converter->StartConvert(m_source.toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, false));
        QVERIFY(log.waitForEnd(240));
        DestroyAVConverter(converter);
        // An end alone is not success, so the last report must also carry the finished state.
        QCOMPARE(log.reports().last().second, convertState_Finished);

        const QJsonObject probe = TestMedia::ffprobeJson(target, {"-show_format"});
        const QString formatName = probe.value("format").toObject().value("format_name").toString();
        // ffprobe names a family of containers in one comma-separated string, such as
        // "matroska,webm", so the expected name is looked for among its parts.
        QVERIFY2(formatName.split(',').contains(container), qPrintable(formatName));
        QString picture, frames, sourcePicture, sourceFrames;
        QCOMPARE(streamsOf(target, &picture, &frames), codecs);
        if (highSpeed) {
            // Copied: the source's streams, picture and packets unchanged.
            QCOMPARE(streamsOf(m_source, &sourcePicture, &sourceFrames), codecs);
            // Only a copy can promise equal pictures and packet counts; the encoding row is
            // checked by container and codecs alone.
            QCOMPARE(picture, sourcePicture);
            QCOMPARE(frames, sourceFrames);
        }
    }
};

QTEST_MAIN(TestFormatWidgetMedia)
#include "test_FormatWidgetMedia.moc"
