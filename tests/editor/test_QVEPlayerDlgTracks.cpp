// Next and previous in the edited-file player, over files with different
// audio tracks: each file's own choice of track plays, checked against that
// file and not against the first one opened.
#include "editor/QVEPlayBtnWidget.h"
#include "editor/QVEPlayerDlg.h"
#include "editor/QVEPlayerWidget.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/BQPlayerManager.h"
#include "toolkit_b/controls/QBQBaseButton.h"

#include "tests/TestMedia.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

class TestQVEPlayerDlgTracks : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_files;
    // The sample rate of each file's last track: what its choice plays.
    QList<int> m_rates;

private slots:
    void initTestCase()
    {
        Global_Init(1, 0);
        QVERIFY(m_dir.isValid());
        // One, two and three tracks; each track has a rate of its own.
        const QList<QList<int>> tracks{{22050}, {16000, 32000}, {11025, 24000, 48000}};
        for (int f = 0; f < tracks.size(); ++f) {
            QStringList args;
            for (int rate : tracks.at(f))
                args << "-f"
                     << "lavfi"
                     << "-i" << QStringLiteral("sine=frequency=440:sample_rate=%1:duration=8").arg(rate);
            for (int t = 0; t < tracks.at(f).size(); ++t)
                args << "-map" << QString::number(t);
            const QString path = m_dir.filePath(QStringLiteral("tracks%1.mka").arg(tracks.at(f).size()));
            args << "-c:a"
                 << "flac" << path;
            QByteArray err;
            QVERIFY2(TestMedia::ffmpeg(args, nullptr, &err), err.constData());
            m_files << path;
            m_rates << tracks.at(f).last();
        }
    }

    void nextAndPreviousPlayEachFilesOwnTrack()
    {
        QVEPlayerDlg dlg;
        int current = 0;
        const auto configFor = [](int tracks) {
            VEEditConfig config;
            config.programInfo.audioIndex = tracks - 1;
            config.programInfo.audioType = 0;
            config.subtitleInfo.audioIndex = tracks - 1;
            return config;
        };
        const auto open = [&](int index) {
            current = index;
            dlg.setVideoFile(m_files.at(index), configFor(index + 1), 0, 0);
        };
        connect(&dlg, &QVEPlayerDlg::emitNextFile, this, [&] { open(qMin(current + 1, m_files.size() - 1)); });
        connect(&dlg, &QVEPlayerDlg::emitPreFile, this, [&] { open(qMax(current - 1, 0)); });
        // The wave records carry half the rate of the track playing.
        std::atomic<int> heard{0};
        connect(
            dlg.playerWidget()->manager(), &BQPlayerManager::emitAudioData, this,
            [&heard](unsigned char* data, int sps) {
                if (data)
                    heard = sps * 2;
            },
            Qt::DirectConnection);
        open(0);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));

        QVEPlayBtnWidget* bar = dlg.playerWidget()->getPlayBtnWidget();
        const QList<int> order{0, 1, 2, 1, 0};
        for (int step = 0; step < order.size(); ++step) {
            if (step > 0) {
                heard = 0;
                QTest::mouseClick(order.at(step) > order.at(step - 1) ? bar->m_btnNextVideo : bar->m_btnPreVideo,
                                  Qt::LeftButton);
            }
            QCOMPARE(current, order.at(step));
            QTRY_COMPARE_WITH_TIMEOUT(heard.load(), m_rates.at(order.at(step)), 15000);
        }
        dlg.OnBtnClose();
    }
};

QTEST_MAIN(TestQVEPlayerDlgTracks)
#include "test_QVEPlayerDlgTracks.moc"
