#include "editor/QVideoEditingDlg.h"

#include "../TestMedia.h"
#include "core/BqVideoConvertItem.h"
#include "editor/QMediaForm.h"
#include "editor/QMessageOpacityForm.h"
#include "editor/QVEDualSlider.h"
#include "editor/QVedioEditSettingXml.h"
#include "editor/QVideoEditTag.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/QWaitForDlg.h"
#include "editor/pages/QAudioTagForm.h"
#include "editor/pages/QPlayerOperationForm.h"
#include "editor/pages/QTrimOperationForm.h"
#include "jxcodec/libJXCodec.h"
#include "player/BQPlayerManager.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The editor window on real clips under X: it opens on a list item, loads
// it on its worker, plays, trims and hands the settings back.
class TestQVideoEditingDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir m_shots;

    static bool loadItem(BqVideoConvertItem& item, const QString& name)
    {
        QString source = TestMedia::fixture(name);
        return item.setVideoPath(&source, 0, false);
    }

    // Opens the window on the item as the main list does and waits for loading.
    static void openOn(QVideoEditingDlg& dlg, BqVideoConvertItem& item)
    {
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.move(40, 30);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
    }

    static void saveShot(QVideoEditingDlg& dlg, const QString& name)
    {
        QTest::qWait(600);
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        QImage shot = dlg.grab().toImage();
        QPainter p(&shot);
        for (QBQVideoShowWidget* view : dlg.findChildren<QBQVideoShowWidget*>())
            if (view->isVisible())
                p.drawImage(view->mapTo(&dlg, QPoint(0, 0)), view->grabFramebuffer());
        p.end();
        QVERIFY(shot.save(dir + QLatin1Char('/') + name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_shots.isValid());
        Global_Init(1, 0);
        QVedioEditSettingXml::setCaptrueImaPath(m_shots.path());
        QVedioEditSettingXml::setCaptureImgSuffix(QStringLiteral("JPG"));
    }

    void timeTexts_data()
    {
        QTest::addColumn<quint64>("us");
        QTest::addColumn<QString>("text");
        QTest::newRow("hms") << quint64(3723456789ULL) << "01:02:03.456";
        QTest::newRow("under a ms") << quint64(999) << "00:00:00.000";
        QTest::newRow("100 h") << quint64(360000000000ULL) << "100:00:00.000";
    }
    void timeTexts()
    {
        QFETCH(quint64, us);
        QFETCH(QString, text);
        QCOMPARE(QTrimOperationForm::timeToString(us), text);
        QCOMPARE(QTrimOperationForm::timeToString2(3723456789ULL), QStringLiteral("01:02:03"));
    }

    void opensLoadsAndPlaysOnAClip()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        QCOMPARE(dlg.size(), QSize(826, 546));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Video Edit"));
        QVERIFY(dlg.editTag()->buttons().at(6)->isHidden());
        QSignalSpy done(&dlg, &QVideoEditingDlg::emitThreadComplete);
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.show();
        QTest::qWait(50);
        QVERIFY(!dlg.waitDialog());
        QCOMPARE(done.count(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        QCOMPARE(done.count(), 1);
        QVERIFY(dlg.playerManager()->isPlayTimerActive());
        QCOMPARE(dlg.currentTag(), 0);
        VEEditConfig c;
        dlg.getEditConfig(c);
        QCOMPARE(QSize(c.outputWidth, c.outputHeight), QSize(640, 360));
        QCOMPARE(dlg.trimPage()->geometry(), QRect(6, 404, 814, 86));
        QCOMPARE(dlg.mediaForm()->geometry(), QRect(0, 47, 826, 357));
        QVERIFY(dlg.playerBar()->isHidden());
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_trim.png"));

        dlg.selectedTag(5);
        QCOMPARE(dlg.playerBar()->geometry(), QRect(6, 330, 814, 26));
        QCOMPARE(dlg.mediaForm()->height(), 283);
        QVERIFY(dlg.playerBar()->isVisible());
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_bar.png"));

        // Tab 6 puts the tag page in the preview's place.
        dlg.selectedTag(6);
        QVERIFY(dlg.tagPage()->isVisible());
        QVERIFY(dlg.mediaForm()->isHidden());
        QVERIFY(dlg.playerBar()->isHidden());
        QCOMPARE(dlg.tagPage()->geometry(), QRect(0, 47, 826, 449));
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_tags.png"));

        // A second show does not load again.
        dlg.hide();
        dlg.show();
        QTest::qWait(300);
        QCOMPARE(done.count(), 1);
    }

    void trimIsAppliedAndHandedBackOnOK()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QTrimOperationForm* page = dlg.trimPage();
        QSignalSpy trims(page, &QTrimOperationForm::emitTrim);
        page->m_TrimDSlider->setStartValue(20);
        page->m_TrimDSlider->setEndValue(60);
        page->onTrim();
        QCOMPARE(trims.count(), 1);
        QVERIFY(qAbs(qint64(trims.at(0).at(0).toULongLong()) - 2000000) <= 1000);
        QVERIFY(qAbs(qint64(trims.at(0).at(1).toULongLong()) - 6000000) <= 1000);
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimStartTime()) - 2000000) <= 1000);
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimEndTime()) - 6000000) <= 1000);
        // The handles stand on pixels, so the times are within a millisecond.
        QCOMPARE(page->m_lblStartTime->text(), QTrimOperationForm::timeToString(dlg.editSettings()->getTrimStartTime()));
        QCOMPARE(page->m_lblEndTime->text(), QTrimOperationForm::timeToString(dlg.editSettings()->getTrimEndTime()));
        QVERIFY(page->m_lblStartTime->text().startsWith(QStringLiteral("00:00:0")));
        QCOMPARE(page->m_TrimDSlider->getStartValue(), 0.0);
        QCOMPARE(page->m_TrimDSlider->getEndValue(), 1.0);
        QCOMPARE(dlg.getTrimTimeLength(), QStringLiteral("00:00:04"));

        // A second Trim cuts within the first: 50 % of 2-6 s is 4 s.
        page->m_TrimDSlider->setStartValue(50);
        page->onTrim();
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimStartTime()) - 4000000) <= 1000);
        QVERIFY(qAbs(qint64(dlg.editSettings()->getTrimEndTime()) - 6000000) <= 1000);

        QSignalSpy accepted(&dlg, &QDialog::accepted);
        dlg.onOK();
        QCOMPARE(accepted.count(), 1);
        VEEditConfig back;
        dlg.getEditConfig(back);
        QVERIFY(qAbs(qint64(back.trimStart) - 4000000) <= 1000);
        QVERIFY(qAbs(qint64(back.trimEnd) - 6000000) <= 1000);
    }

    void okUntouchedKeepsAStoredRangeExactly()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        item.m_editConfig.trimStart = 3123457;
        item.m_editConfig.trimEnd = 7654321;
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        dlg.onOK();
        VEEditConfig back;
        dlg.getEditConfig(back);
        QCOMPARE(back.trimStart, quint64(3123457));
        QCOMPARE(back.trimEnd, quint64(7654321));
    }

    void escapeWaitsForLoading()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QTRY_VERIFY(!dlg.isVisible());
    }

    void destroyedBeforeOrWhileLoading()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        { QVideoEditingDlg never; }
        auto* dlg = new QVideoEditingDlg;
        dlg->setVideoFile(item.getFilePath(), 0, 0);
        dlg->setEditConfig(item.m_editConfig);
        // Deleted from the wait dialog's loop while the worker is on its way
        // to the blocking hand-over: the destructor serves it and joins.
        QObject context;
        bool deleted = false;
        connect(dlg, &QVideoEditingDlg::emitMediaCoverImage, &context, [&] {
            delete dlg;
            deleted = true;
        }, Qt::QueuedConnection);
        dlg->show();
        QTRY_VERIFY_WITH_TIMEOUT(deleted, 20000);
        QTest::qWait(200);
    }

    void sourceThatDoesNotOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.mp4"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a movie");
        f.close();
        VEEditConfig config;
        config.trimStart = 1000;
        config.trimEnd = 2000;
        QVideoEditingDlg dlg;
        dlg.setVideoFile(path, 0, 0);
        dlg.setEditConfig(config);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 20000);
        dlg.onOK();
        VEEditConfig back;
        dlg.getEditConfig(back);
        QCOMPARE(back.trimStart, quint64(1000));
        QCOMPARE(back.trimEnd, quint64(2000));
    }

    void snapshots()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("count.mp4")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QTest::qWait(400);
        dlg.onSnapshot();
        QTRY_VERIFY(dlg.messageForm());
        const QStringList files = QDir(m_shots.path()).entryList({QStringLiteral("ScreenCapture_*")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^ScreenCapture_\\d{17}\\.JPG$")).match(files.first()).hasMatch(),
                 qPrintable(files.first()));
        QCOMPARE(dlg.messageForm()->messageLabel()->text(), QStringLiteral("Snapshot successfully!"));

        // A folder that is gone is named in quotes and nothing is written.
        const QString gone = m_shots.path() + QStringLiteral("/gone");
        QVedioEditSettingXml::setCaptrueImaPath(gone);
        QVideoEditingDlg other;
        openOn(other, item);
        other.onSnapshot();
        QVERIFY(other.messageForm());
        QCOMPARE(other.messageForm()->messageLabel()->text(), QStringLiteral("\"%1\"is not exists").arg(gone));
        QVERIFY(!QDir(gone).exists());
        QVedioEditSettingXml::setCaptrueImaPath(m_shots.path());
    }

    void audioOnlyHidesVideoTabs()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("tone.m4a")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QTRY_VERIFY(!dlg.trimPage()->m_btnSnapshot->isEnabled());
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(dlg.editTag()->buttons().at(i)->isHidden(), qPrintable(QString::number(i)));
        QVERIFY(!dlg.editTag()->buttons().at(5)->isHidden());
    }

    void chaptersOnLoad()
    {
        BqVideoConvertItem item;
        QVERIFY(loadItem(item, QStringLiteral("multi.mkv")));
        QVideoEditingDlg dlg;
        openOn(dlg, item);
        QTrimOperationForm* page = dlg.trimPage();
        QVERIFY(page->m_cbbChater->isVisible());
        QCOMPARE(page->m_cbbChater->count(), 3);
        QSignalSpy chapters(page, &QTrimOperationForm::emitTrimChapter);
        page->onReset();
        QCOMPARE(chapters.count(), 1);
        QCOMPARE(page->m_cbbChater->itemText(0), QStringLiteral("Current, 00:00:00-00:00:10"));
        page->m_cbbChater->setCurrentIndex(2);
        QCOMPARE(chapters.count(), 2);
        QCOMPARE(chapters.at(1).at(0).toULongLong(), quint64(4000000));
        saveShot(dlg, QStringLiteral("QVideoEditingDlg_chapters.png"));
    }
};

QTEST_MAIN(TestQVideoEditingDlg)
#include "test_QVideoEditingDlg.moc"
