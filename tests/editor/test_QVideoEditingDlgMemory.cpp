// The editor's objects that outlive one another: the preview panel deleted
// while its player plays, the player deleted under the open pages, and the
// chapter box refilled for item after item. The sanitizer build checks that
// nothing freed is reached.
#include "core/BqVideoConvertItem.h"
#include "core/VEChapterItem.h"
#include "editor/QMediaForm.h"
#include "editor/QVideoEditTag.h"
#include "editor/QVideoEditingDlg.h"
#include "editor/QVideoEditingSettings.h"
#include "editor/pages/QAdjustOperationForm.h"
#include "editor/pages/QTrimOperationForm.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/BQPlayerManager.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"
#include "toolkit_b/controls/QComboboxCheckbox.h"

#include "tests/TestMedia.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

VEChapterItem chapter(const char* title, uint64_t start, uint64_t end)
{
    VEChapterItem c;
    c.title = title;
    c.start = start;
    c.end = end;
    c.duration = end - start;
    c.label = std::string(title) + " " + std::to_string(start / 1000000);
    return c;
}

} // namespace

class TestQVideoEditingDlgMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Global_Init(1, 0); }

    // The main list deletes the preview early once the user pressed OK; the
    // pages and the model still run afterwards.
    void playerDeletedUnderTheOpenPages()
    {
        BqVideoConvertItem item;
        QString source = TestMedia::fixture(QStringLiteral("count.mp4"));
        QVERIFY(item.setVideoPath(&source, 0, false));
        QVideoEditingDlg dlg;
        dlg.setVideoFile(item.getFilePath(), 0, 0);
        dlg.setEditConfig(item.m_editConfig);
        dlg.show();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.playerManager()->isPlayTimerActive(), 10000);

        dlg.hideMediaForm();
        QVERIFY(!dlg.playerManager());
        QVERIFY(!dlg.mediaForm());
        QVERIFY(!dlg.editSettings()->getPlayerManager());
        for (int tag = 0; tag <= 6; ++tag) {
            dlg.selectedTag(tag);
            QCoreApplication::processEvents();
        }
        // Edits that reach the player when there is one.
        VECropSettings crop;
        dlg.editSettings()->getCropSettings(crop);
        crop.rotation = 90;
        dlg.editSettings()->setCropSettings(crop);
        dlg.editSettings()->setTrimTime(1000000, 2000000);
        QCOMPARE(dlg.editSettings()->getCropMinSize(), QSize(0, 0));
        dlg.onOK();
        VEEditConfig back;
        dlg.getEditConfig(back);
        QCOMPARE(back.crop.rotation, 90);
        dlg.close();
    }

    // The panel goes while its player keeps playing: no frame may reach
    // its surfaces afterwards.
    void panelDestroyedWhilePlaying()
    {
        BQPlayerManager player;
        QPointer<QMediaForm> form = new QMediaForm(&player, nullptr);
        form->resize(700, 300);
        form->setOperationType(1);
        form->show();
        VEEditConfig config;
        QVERIFY(player.setPlayFile(TestMedia::fixture(QStringLiteral("count.mp4")), config, 3));
        player.onPlay();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlayTimerActive(), 10000);
        QVERIFY(player.mediaOriginalWindow());
        QVERIFY(player.mediaPreviewWindow());
        QTest::qWait(300);

        delete form;
        QVERIFY(!player.mediaOriginalWindow());
        QVERIFY(!player.mediaPreviewWindow());
        // Frames, screen refreshes and resizes go on without the panel.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 800) {
            player.resizeVideoWindow();
            QTest::qWait(20);
        }
        QVERIFY(player.isPlayTimerActive());
        player.onStop();
    }

    // One trim page over one model, loaded for item after item, as next and
    // previous do: the box's check boxes follow its rows.
    void chapterBoxRefilledItemAfterItem()
    {
        QVideoEditingSettings model;
        QTrimOperationForm page;
        page.setEditSettings(&model);
        page.resize(814, 86);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCheckboxCombobox* box = page.m_cbbChater;

        const QList<QList<VEChapterItem>> items{
            {chapter("Current", 0, 10000000), chapter("One", 0, 4000000), chapter("Two", 4000000, 10000000)},
            {},
            {chapter("Current", 0, 8000000), chapter("A", 0, 2000000), chapter("B", 2000000, 5000000),
             chapter("C", 5000000, 8000000)},
            {chapter("Current", 0, 6000000), chapter("Only", 0, 6000000)},
        };
        for (const QList<VEChapterItem>& chapters : items) {
            VEEditConfig config;
            config.chapters = chapters;
            model.setEditConfig(config);
            page.loadingSetting();
            QCOMPARE(box->count(), chapters.size());
            QCOMPARE(box->isHidden(), chapters.isEmpty());
            if (chapters.isEmpty())
                continue;
            QCOMPARE(box->itemText(chapters.size() - 1), QString::fromStdString(chapters.last().label));
            // Choosing a row ticks its box and clears the others.
            QSignalSpy chosen(&page, &QTrimOperationForm::emitTrimChapter);
            box->setCurrentIndex(chapters.size() - 1);
            QCOMPARE(chosen.count(), 1);
            for (int i = 0; i < box->count(); ++i) {
                QVERIFY(box->checkbox(i));
                QCOMPARE(box->itemCheckState(i), i == chapters.size() - 1);
            }
            box->setCurrentIndex(0);
        }
    }
};

QTEST_MAIN(TestQVideoEditingDlgMemory)
#include "test_QVideoEditingDlgMemory.moc"
