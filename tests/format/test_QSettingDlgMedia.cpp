/*
 * Runs a settings profile through to a finished file, once for each row of the data table. Each
 * row fills the panel, copies the resulting record into a convert item, converts a generated
 * one-second clip with the codec library and compares ffprobe's answer with the row. The clip is
 * made once in initTestCase and shared by the rows, while each row writes into a folder named
 * after its profile id. Within a row the order counts: the record is filled before the item takes
 * it, and the item is complete before the target path and encode parameters are read from it.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/format/SettingDlgSupport.h"
#include "tests/TestMedia.h"
#include "common/QVideoSettingXml.h"
#include "core/BqVideoConvertItem.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"
#include "tests/core/ReportLog.h"
#include "platform/jxcodec/libJXCodec.h"

// From a profile shown in the panel to a converted file: the panel fills
// the record, a list item turns it into its encode parameters and the codec
// library writes the file that ffprobe then reads.
class TestQSettingDlgMedia : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set once by initTestCase and then only read. It lies inside m_dir, so the clip is removed
    // together with the temporary directory.
    QString m_source;

private slots:
    // A failed check here makes Qt Test skip the rows, so no conversion starts without the source
    // clip or the loaded catalogue.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        m_source = m_dir.filePath("source.mp4");
        // Picture and sound both last one second, which is the length profileToFile expects of
        // each result. The 4:3 picture of 320x240 differs from the sizes that some profiles set,
        // so a resize shows up in the probe.
        QVERIFY(TestMedia::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1", "-f", "lavfi", "-i",
                                   "sine=frequency=440:sample_rate=44100:duration=1", "-c:v", "libx264", "-preset",
                                   "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2", m_source}));
        QVERIFY(sd::normal()->isLoaded());
    }

    // The codecs are listed in stream order because the comparison is ordered, and the container
    // is one name out of the list ffprobe gives.
    void profileToFile_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("highSpeed");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("codecs");
        // The picture size ffprobe reads; the source is 320x240.
        QTest::addColumn<QString>("size");

        QTest::newRow("1136 phone mp4") << "Devices"
                                        << "1136" << false << "mp4"
                                        << "mp4" << QStringList{"h264", "aac"} << "1280x720";
        QTest::newRow("1203 HD mkv") << "HD Video"
                                     << "1203" << false << "mkv"
                                     << "matroska" << QStringList{"h264", "aac"} << "1920x1080";
        QTest::newRow("1302 webm vp9") << "Web Video"
                                       << "1302" << false << "webm"
                                       << "webm" << QStringList{"vp9", "vorbis"} << "1280x720";
        QTest::newRow("1404 avi xvid") << "General Video"
                                       << "1404" << false << "avi"
                                       << "avi" << QStringList{"mpeg4", "mp3"} << "320x240";
        // With no video stream the picture string is never assigned, so the expected size is
        // empty.
        QTest::newRow("1501 mp3 audio") << "General Audio"
                                        << "1501" << false << "mp3"
                                        << "mp3" << QStringList{"mp3"} << "";
        QTest::newRow("3000 high-speed Original") << "General Video"
                                                  << "3000" << true << "mp4"
                                                  << "mp4" << QStringList{"h264", "aac"} << "320x240";
        QTest::newRow("3002 high-speed mkv") << "General Video"
                                             << "3002" << true << "mkv"
                                             << "matroska" << QStringList{"h264", "aac"} << "320x240";
    }

    void profileToFile()
    {
        QFETCH(QString, category);
        QFETCH(QString, id);
        QFETCH(bool, highSpeed);
        QFETCH(QString, suffix);
        QFETCH(QString, container);
        QFETCH(QStringList, codecs);
        QFETCH(QString, size);

        QVideoSettingXml::GetItemValue("FormatSet", "Format_cate_lossless", "General Video");
        QVideoSettingXml::GetItemValue("FormatSet", "Format_ID_lossless", "3000");
        if (highSpeed) {
            // Only a high-speed row stores its profile; a normal row leaves the stored pair as it
            // is.
            QVideoSettingXml::SetItemValue("FormatSet", "Format_cate_lossless", category);
            QVideoSettingXml::SetItemValue("FormatSet", "Format_ID_lossless", id);
        }
        // The mode belongs to the class, not to one dialog, so each row sets it, false included,
        // instead of relying on the row before.
        QSettingDlg::setFormatMode(highSpeed);
        QSettingDlg dlg;
        sd::show(dlg, category, id, highSpeed);
        dlg.setVideoQuality(VideoQuality_HighQuality);
        dlg.setAttributeSetting();
        // The record is static and shared by all dialogs; it holds this row's choices only after
        // setAttributeSetting has run.
        AttributeSetting* s = QSettingDlg::m_attributeSetting;

        BqVideoConvertItem item;
        QString source = m_source;
        QVERIFY(item.setVideoPath(&source, 0, false));
        // One folder per id keeps results apart: 1136 and 3000 both turn the same source into an
        // mp4, as 1203 and 3002 do into an mkv.
        const QString folder = m_dir.filePath(id) + "/";
        QVERIFY(QDir().mkpath(folder));
        item.m_strOutputDir = folder;
        // What the list page does before it converts an item.
        item.setEditConfigBLossless(s);
        item.setEditConfigFormat(s);
        item.resetTrackData();
        const QString target = item.getConverPath();
        QCOMPARE(QFileInfo(target).suffix(), suffix);

        CAVEncodeParam param;
        item.getEncodeParam(&param);
        QCOMPARE(bool(param.bLossless), highSpeed);
        // The callback gets the log as its context, so log and param stay in scope for the whole
        // run, and the end is awaited before the converter is destroyed.
        ReportLog log;
        IAVConverter* converter = CreateAVConverter();
        QVERIFY(converter->StartConvert(m_source.toUtf8(), target.toUtf8(), &param, &log, ReportLog::callback, false));
        QVERIFY(log.waitForEnd(240));
        DestroyAVConverter(converter);
        // Reaching an end is not enough: the last report has to carry the finished state.
        QCOMPARE(log.reports().last().second, convertState_Finished);

        const QJsonObject probe = TestMedia::ffprobeJson(target, {"-show_format", "-show_streams"});
        const QString formatName = probe.value("format").toObject().value("format_name").toString();
        // ffprobe names a demuxer's whole family, for example "matroska,webm" for both mkv and
        // webm, so the expected name is searched for in the list. The suffix check above is what
        // tells those two apart.
        QVERIFY2(formatName.split(',').contains(container), qPrintable(formatName));
        QStringList found;
        QString picture;
        for (const QJsonValue& value : probe.value("streams").toArray()) {
            const QJsonObject stream = value.toObject();
            found << stream.value("codec_name").toString();
            if (stream.value("codec_type").toString() == "video")
                picture = QString("%1x%2").arg(stream.value("width").toInt()).arg(stream.value("height").toInt());
        }
        // Comparing whole lists also catches a missing, extra or reordered stream.
        QCOMPARE(found, codecs);
        QCOMPARE(picture, size);
        // ffprobe writes the duration as a JSON string, hence the detour through toString. A
        // missing value becomes 0, which is 1.0 away from the target and fails; 1.05 passes, which
        // leaves room for encoder padding.
        const double duration = probe.value("format").toObject().value("duration").toString().toDouble();
        QVERIFY2(qAbs(duration - 1.0) < 0.3, qPrintable(QString::number(duration)));
    }
};

QTEST_MAIN(TestQSettingDlgMedia)
#include "test_QSettingDlgMedia.moc"
