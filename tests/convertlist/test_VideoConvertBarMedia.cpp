/*
 * Unticks one audio track in a row's list, runs a real conversion from that row's item and reads
 * the output back with ffprobe. The click changes the item's m_editConfig, getEncodeParam() turns
 * the item into the converter's parameters, and the sample rate in the output tells which track
 * came through. The item stays in the shared list until ClearItems().
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/convertlist/VideoConvertBarSupport.h"
#include "convertlist/VideoConvertBar.h"
#include "toolkit_b/controls/QComboboxCheckbox.h"
#include "core/CAVConverter.h"
#include "core/CAVEncodeParam.h"
#include "tests/core/ReportLog.h"
#include "platform/jxcodec/libJXCodec.h"

// What a row's track list ticks reaches the converted file.
class TestVideoConvertBarMedia : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
    }

    void onlyTheTickedAudioTrackIsKept()
    {
        QVERIFY(rows::chooseFormat("General Video", "3002", true));
        BqVideoConvertItem* item = rows::add(TestMedia::fixture("multi.mkv"));
        QVERIFY(item);
        VideoConvertBar row;
        row.setVideoItemInfo(item);
        // Two entries stand ahead of the two tracks, so entry n belongs to audioTracks[n - 2]: the
        // click on checkbox 2 below must clear audioTracks[0] and leave audioTracks[1] ticked.
        QCOMPARE(row.m_cmbAudio->count(), 4);
        // Entry 2 is the English track (48 kHz), entry 3 the French (44.1 kHz).
        QCOMPARE(item->m_editConfig.audioTracks[0].track.trackValueB, 48000);
        QCOMPARE(item->m_editConfig.audioTracks[1].track.trackValueB, 44100);
        row.m_cmbAudio->checkbox(2)->click();
        QVERIFY(!item->m_editConfig.audioTracks[0].bSelected);
        QVERIFY(item->m_editConfig.audioTracks[1].bSelected);

        item->m_strOutputDir = m_dir.path() + "/";
        const QString target = item->getConverPath();
        CAVEncodeParam param;
        item->getEncodeParam(&param);
        ReportLog log;
        IAVConverter* converter = CreateAVConverter();
        QVERIFY(converter->StartConvert(item->m_strFilePath.toUtf8(), target.toUtf8(), &param, &log,
                                        ReportLog::callback, false));
        // The converter reports to log while it works, so the end is awaited before the converter
        // is destroyed and the last report is read.
        QVERIFY(log.waitForEnd(240));
        DestroyAVConverter(converter);
        QCOMPARE(log.reports().last().second, convertState_Finished);

        const QJsonObject probe = TestMedia::ffprobeJson(target, {"-show_streams"});
        QStringList rates;
        for (const QJsonValue& value : probe.value("streams").toArray()) {
            const QJsonObject stream = value.toObject();
            if (stream.value("codec_type").toString() == "audio")
                rates << stream.value("sample_rate").toString();
        }
        // Comparing the whole list also proves there is exactly one audio stream; a kept English
        // track would add "48000".
        QCOMPARE(rates, QStringList{"44100"});
        rows::list()->ClearItems();
    }
};

QTEST_MAIN(TestVideoConvertBarMedia)
#include "test_VideoConvertBarMedia.moc"
