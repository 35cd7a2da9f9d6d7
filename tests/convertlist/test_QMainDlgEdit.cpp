// Editing and previewing list items on a real X display: the row's Edit and
// Play buttons open the real editor and edit-preview player; the edits come
// back into the items, the edit tip follows the high-speed mode, and next
// and previous walk the list.
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <functional>

#include "tests/convertlist/ConvertRunSupport.h"
#include "convertlist/QEditTipDlg.h"
#include "editor/QVEPlayBtnWidget.h"
#include "editor/QVEPlayerDlg.h"
#include "editor/QVEPlayerWidget.h"
#include "editor/QVideoEditingDlg.h"
#include "editor/QVideoEditingSettings.h"
#include "platform/jxcodec/libJXCodec.h"
#include "player/QMediaElementWindow.h"
#include "toolkit_b/controls/QBQBaseButton.h"
#include "editor/QMediaForm.h"
#include "editor/QVideoEditTag.h"
#include "editor/pages/QAdjustOperationForm.h"
#include "editor/pages/QAudioTagForm.h"
#include "toolkit_a/QCheckButton.h"
#include "toolkit_a/QTextImageButton.h"
#include "player/PlayBtnWidget.h"
#include "toolkit_b/controls/QCheckboxCombobox.h"
#include "toolkit_b/video/QBQVideoShowWidget.h"

namespace {

// Runs action once on the first visible top-level T that is ready, polling
// as a user waits for a window; the timer goes with the returned guard.
template <typename T>
std::unique_ptr<QTimer> whenShown(std::function<void(T*)> action, std::function<bool(T*)> ready = nullptr)
{
    // The lambda captures the raw pointer while the caller owns the timer. The guard must
    // therefore live until the click that opens the window has returned; a discarded result would
    // delete the timer before its first tick.
    auto timer = std::make_unique<QTimer>();
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, action, ready] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            T* window = qobject_cast<T*>(w);
            // A window that is hidden or not yet ready is passed over, and the next tick looks
            // again.
            if (!window || !window->isVisible() || (ready && !ready(window)))
                continue;
            // Stopped before the action runs: actions wait in nested event loops, where another
            // tick would start the same action a second time.
            t->stop();
            action(window);
            return;
        }
    });
    t->start(50);
    return timer;
}

// Passed to whenShown as its ready test, so that settings are changed only in an editor that
// reports itself loaded, not merely visible.
bool loaded(QVideoEditingDlg* editor)
{
    return editor->isLoaded();
}

void applyCropToAll(QVideoEditingDlg* editor, VECropSettings crop)
{
    // The crop is set first so that it is already in the editor's settings when the signal goes
    // out.
    editor->editSettings()->setCropSettings(crop);
    // The adjust page's "Apply to all" sends this signal.
    QVERIFY(QMetaObject::invokeMethod(static_cast<QObject*>(editor->adjustPage()), "emitApplyToAll"));
}

// The upper-left quarter in fractions of the frame: for a 640x360 picture it is 320x180 pixels at
// (0, 0).
VECropSettings halfCrop()
{
    VECropSettings crop;
    crop.padEnabled = 0;
    crop.cropRect = VENormRect{0.0, 0.0, 0.5, 0.5};
    return crop;
}

// Exact comparison is enough here because 0.0 and 0.5 have exact binary forms; a fraction such as
// 0.1 could differ after a change of floating-point type.
bool sameCrop(const VECropSettings& a, const VECropSettings& b)
{
    return a.padEnabled == b.padEnabled && a.cropRect.x == b.cropRect.x && a.cropRect.y == b.cropRect.y &&
        a.cropRect.width == b.cropRect.width && a.cropRect.height == b.cropRect.height;
}

// Changes of the edited item alone: a trim and a brightness, never applied to all.
void ownChanges(QVideoEditingDlg* editor)
{
    // The tests do not expect these exact numbers back: they check for a start above 0 or compare
    // with what the editor's getEditConfig returns.
    editor->editSettings()->setTrimTime(1000000, 3000000);
    // Starts from default effect settings, so brightness is the one value that differs; 40 is what
    // the tests look for in the item.
    VEVideoEffectSettings effect;
    effect.brightness = 40;
    editor->editSettings()->setEffectSettings(effect);
}

QImage frameOf(QVEPlayerDlg* player)
{
    return player->playerWidget()->videoWindow()->m_videoElement->grabFramebuffer();
}

// count.mp4's lower left is green (0, 128, 0); clip.mp4 has its red bar there.
bool showsCount(const QImage& f)
{
    // In a 640x360 frame this is the pixel (64, 270). The wide limits leave room for colour
    // conversion and scaling.
    const QColor c(f.pixel(f.width() / 10, f.height() * 3 / 4));
    return c.green() > 100 && c.red() < 60 && c.blue() < 60;
}
// The output format the format dialog leaves in the settings for an audio choice.
void useOutputFormat(const QString& ext, quint32 codec)
{
    // These settings are shared by the whole process. They are reset to defaults first so that
    // nothing from an earlier format stays behind; cleanup() goes back to MP4.
    AttributeSetting* s = getAttributeSetting();
    *s = AttributeSetting();
    // Every extension except mp4 and mkv counts as audio only, so "aac" does too, although it gets
    // no Tag tab.
    s->bOnlyAudio = ext != QLatin1String("mp4") && ext != QLatin1String("mkv");
    s->fileFormat = ext;
    s->fileExtend = ext;
    s->ACodecsId = codec;
    s->nQuality = 50;
}

void saveShot(QWidget* w, const QString& name)
{
    // Pictures go below JX_BUILD_DIR when it is set, otherwise below the temp folder. They are for
    // looking at; no test reads them back.
    const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(dir);
    w->grab().save(dir + "/" + name);
}

bool showsClip(const QImage& f)
{
    // The same point as in showsCount, with limits that exclude each other: green must be below 80
    // here and above 100 there, so no frame can pass as both clips.
    const QColor c(f.pixel(f.width() / 10, f.height() * 3 / 4));
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

} // namespace

// Each test opens its own page with openPage() and cleanup() takes it down. The item list, the
// output format and the tip setting are global and outlive a page, so a test that changes one of
// them depends on it being put back.
class TestQMainDlgEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Held by pointer so that cleanup() can destroy the page at a chosen moment, before the items
    // are cleared.
    std::unique_ptr<QMainDlg> m_page;

    // Looks in the global list each time, so an index means the current order: after a row is
    // deleted, the same index gives another item.
    BqVideoConvertItem* item(int i) { return rows::list()->GetItem(i); }
    VideoConvertBar* bar(int i) { return page::bars(*m_page).at(i); }

    void openPage(const QStringList& clips)
    {
        // Rows are added only once the window is exposed, and in the order of the names: the first
        // clip becomes row 0.
        m_page = std::make_unique<QMainDlg>();
        m_page->resize(884, 560);
        m_page->move(20, 20);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        QStringList paths;
        for (const QString& clip : clips)
            paths << TestMedia::fixture(clip);
        QVERIFY(page::addRows(*m_page, paths));
    }

    // Edit on row 0 with the editor driven by inEditor; true when the tip showed.
    bool editRow0(std::function<void(QVideoEditingDlg*)> inEditor, bool tickTip = false)
    {
        bool tipShown = false;
        // Both watchers start before the click because it returns only when the editor has closed;
        // their timers tick in the event loops of the dialogs. The lambdas may refer to locals
        // since the timers end with this function.
        auto editor = whenShown<QVideoEditingDlg>(inEditor, loaded);
        auto tip = whenShown<QEditTipDlg>([&](QEditTipDlg* dlg) {
            tipShown = true;
            // Set explicitly to either value, so the result does not depend on the state in which
            // the box first appears.
            dlg->m_chkNote->setChecked(tickTip);
            dlg->m_btnOk->click();
        });
        bar(0)->m_btnEdit->click();
        return tipShown;
    }

    static QString remind() { return QVideoSettingXml::GetItemValue("EDIT_REMIND_ITEM", "isEditRemind", "Y"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Global_Init(1, 0);
        // Conversions write below the temporary folder, where the tests then look for exactly one
        // output file.
        QConverterOperate::setConverterPath(m_dir.path() + "/out");
    }

    void cleanup()
    {
        // The page goes first because its rows still refer to the items that ClearItems() removes
        // next.
        m_page.reset();
        rows::list()->ClearItems();
        run::useMp4Format();
    }

    void editTip_data()
    {
        QTest::addColumn<bool>("highSpeed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("tipShown");
        QTest::addColumn<QString>("storedAfter");
        // Ticking the box stores "N", which turns the tip off for later edits.
        QTest::newRow("high speed, ticked") << true << "Y" << true << true << "N";
        QTest::newRow("high speed, not ticked") << true << "Y" << false << true << "Y";
        // The comparison is case-sensitive: "y" does not bring up the tip, so the box is never
        // ticked and the value stays "y".
        QTest::newRow("high speed, lower-case y") << true << "y" << true << false << "y";
        QTest::newRow("high speed, N") << true << "N" << false << false << "N";
        // Outside high-speed mode the tip stays away even with "Y", so the requested tick has no
        // effect.
        QTest::newRow("encoding") << false << "Y" << true << false << "Y";
    }

    // The edits are kept whether or not the tip shows.
    void editTip()
    {
        QFETCH(bool, highSpeed);
        QFETCH(QString, stored);
        QFETCH(bool, tick);
        QFETCH(bool, tipShown);
        QFETCH(QString, storedAfter);
        QVERIFY(highSpeed ? rows::highSpeedMode() : rows::encodingMode());
        QVideoSettingXml::SetItemValue("EDIT_REMIND_ITEM", "isEditRemind", stored);
        openPage({"count.mp4", "clip.mp4"});
        const auto brighten = [](QVideoEditingDlg* editor) {
            ownChanges(editor);
            editor->m_btnOK->click();
        };
        QCOMPARE(editRow0(brighten, tick), tipShown);
        QCOMPARE(remind(), storedAfter);
        QCOMPARE(item(0)->m_editConfig.videoEffect.brightness, 40);
        // The trim start is taken over into the item itself, not only into its edit configuration.
        QVERIFY(item(0)->m_nTrimStart > 0);

        // A later edit shows the tip only while the setting still says "Y".
        item(0)->m_editConfig.videoEffect.brightness = 0;
        // True for one row only, "high speed, not ticked". The ticked row now holds "N", and the
        // encoding row holds "Y" but lacks the mode. Brightness was set back to 0 so that the 40
        // below can only come from this second edit.
        QCOMPARE(editRow0(brighten, false), highSpeed && storedAfter == "Y");
        QCOMPARE(item(0)->m_editConfig.videoEffect.brightness, 40);
        // The setting outlives the page and cleanup() does not touch it, so the value that allows
        // the tip is restored here.
        QVideoSettingXml::SetItemValue("EDIT_REMIND_ITEM", "isEditRemind", "Y");
    }

    // OK: the other item takes only what was applied to all, the edited one
    // everything; its trim range follows the returned trim section.
    void okAppliesEditAndSectionsToAll()
    {
        QVERIFY(rows::encodingMode());
        openPage({"count.mp4", "clip.mp4"});
        // A copy, not a reference: the edit changes this configuration in place, and the old
        // values are needed for the comparison.
        const VEEditConfig otherBefore = item(1)->m_editConfig;
        const int audioRows = bar(0)->m_cmbAudio->count();
        const QString audioText = bar(0)->m_cmbAudio->currentText();
        VEEditConfig returned;
        editRow0([&](QVideoEditingDlg* editor) {
            applyCropToAll(editor, halfCrop());
            ownChanges(editor);
            editor->m_btnOK->click();
            // Read after the click on OK but still inside the handler, while the editor object
            // exists.
            editor->getEditConfig(returned);
        });
        const VEEditConfig& edited = item(0)->m_editConfig;
        QVERIFY(sameCrop(edited.crop, halfCrop()));
        QCOMPARE(edited.videoEffect.brightness, 40);
        QVERIFY(returned.trimStart > 0);
        QCOMPARE(edited.trimStart, returned.trimStart);
        QCOMPARE(edited.trimEnd, returned.trimEnd);
        // The trim is kept twice, in the item and in its edit configuration, and both have to
        // agree with what the editor returned.
        QCOMPARE(item(0)->m_nTrimStart, returned.trimStart);
        QCOMPARE(item(0)->m_nTrimEnd, returned.trimEnd);

        const VEEditConfig& other = item(1)->m_editConfig;
        QVERIFY(sameCrop(other.crop, halfCrop()));
        // Brightness and trim were set after the crop was sent to all, and must not travel with it
        // to the second item.
        QCOMPARE(other.videoEffect.brightness, otherBefore.videoEffect.brightness);
        QCOMPARE(other.trimStart, otherBefore.trimStart);
        QCOMPARE(other.trimEnd, otherBefore.trimEnd);
        QCOMPARE(item(1)->m_nTrimStart, quint64(0));

        // The row rebuilt its track list from the edit, keeping the choice.
        QCOMPARE(bar(0)->m_cmbAudio->count(), audioRows);
        QCOMPARE(bar(0)->m_cmbAudio->currentText(), audioText);
    }

    // Cancel: what was applied to all reaches every item, the edited one too;
    // its other changes and its trim range stay as they were.
    void cancelKeepsOnlySectionsAppliedToAll()
    {
        QVERIFY(rows::encodingMode());
        openPage({"count.mp4", "clip.mp4"});
        // Chosen to differ from the 1000000 and 3000000 that ownChanges() sets, so a cancelled
        // trim that slipped through would show up.
        item(0)->m_nTrimStart = 500000;
        item(0)->m_nTrimEnd = 4000000;
        editRow0([](QVideoEditingDlg* editor) {
            applyCropToAll(editor, halfCrop());
            ownChanges(editor);
            editor->m_btnCancel->click();
        });
        // Row 0 is checked along with row 1: Cancel does not take back a section that was already
        // applied to all.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(sameCrop(item(i)->m_editConfig.crop, halfCrop()), qPrintable(QString::number(i)));
        QCOMPARE(item(0)->m_editConfig.videoEffect.brightness, 0);
        QCOMPARE(item(0)->m_nTrimStart, quint64(500000));
        QCOMPARE(item(0)->m_nTrimEnd, quint64(4000000));
        // The configuration holds the item's own start of 500000, not the 1000000 set in the
        // cancelled editor.
        QCOMPARE(item(0)->m_editConfig.trimStart, quint64(500000));
    }

    void playerNextPrevious_data()
    {
        QTest::addColumn<QStringList>("clips");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("shown");
        const QStringList two{"count.mp4", "clip.mp4"};
        // The walk wraps round at both ends: with two rows, next on row 1 leads to row 0 and
        // previous on row 0 leads to row 1. With a single row both lead back to it.
        QTest::newRow("next on the first") << two << 0 << true << 1;
        QTest::newRow("next on the last") << two << 1 << true << 0;
        QTest::newRow("previous on the first") << two << 0 << false << 1;
        QTest::newRow("previous on the last") << two << 1 << false << 0;
        QTest::newRow("one item, next") << QStringList{"clip.mp4"} << 0 << true << 0;
        QTest::newRow("one item, previous") << QStringList{"clip.mp4"} << 0 << false << 0;
    }

    void playerNextPrevious()
    {
        QFETCH(QStringList, clips);
        QFETCH(int, row);
        QFETCH(bool, next);
        QFETCH(int, shown);
        openPage(clips);
        QString titleFirst, titleAfter;
        BqVideoConvertItem* after = nullptr;
        // Everything is read inside the handler, while the player is open. The title is read
        // straight after the click with no wait, so the switch has to be complete when click()
        // returns.
        auto player = whenShown<QVEPlayerDlg>([&](QVEPlayerDlg* dlg) {
            titleFirst = dlg->getDlgTitle();
            auto* buttons = dlg->playerWidget()->getPlayBtnWidget();
            (next ? buttons->m_btnNextVideo : buttons->m_btnPreVideo)->click();
            titleAfter = dlg->getDlgTitle();
            after = m_page->playItem();
            dlg->OnBtnClose();
        });
        bar(row)->m_btnPlayer->click();
        QCOMPARE(titleFirst, item(row)->m_strFileName);
        QCOMPARE(after, item(shown));
        QCOMPARE(titleAfter, item(shown)->m_strFileName);
    }

    // Next switches the picture; once conversions have emptied the list,
    // next and previous do nothing.
    void playerPictureAndEmptyList()
    {
        openPage({"count.mp4", "clip.mp4"});
        BqVideoConvertItem* first = item(0);
        BqVideoConvertItem* second = item(1);
        // A start other than 0 makes visible whether the trim reaches the edit configuration and
        // whether the player alters it.
        first->m_nTrimStart = 2000000;
        bool countShown = false, clipShown = false;
        quint64 firstTrim = 0, firstConfigTrim = 0;
        QString titleEmpty;
        BqVideoConvertItem* playingEmpty = nullptr;
        auto player = whenShown<QVEPlayerDlg>([&](QVEPlayerDlg* dlg) {
            // The picture arrives some time after the window, so the frame is grabbed again and
            // again for up to 8 seconds.
            countShown = QTest::qWaitFor([&] { return showsCount(frameOf(dlg)); }, 8000);
            dlg->playerWidget()->getPlayBtnWidget()->m_btnNextVideo->click();
            clipShown = QTest::qWaitFor([&] { return showsClip(frameOf(dlg)); }, 8000);
            // Copied before the list is emptied below; from then on the item pointers are compared
            // but not dereferenced.
            firstTrim = first->m_nTrimStart;
            firstConfigTrim = first->m_editConfig.trimStart;
            // Empties the list while the player is still open on the second clip, so the two
            // clicks that follow have no item to go to.
            m_page->barManager()->deleteAllBar();
            auto* buttons = dlg->playerWidget()->getPlayBtnWidget();
            buttons->m_btnNextVideo->click();
            buttons->m_btnPreVideo->click();
            titleEmpty = dlg->getDlgTitle();
            playingEmpty = m_page->playItem();
            dlg->OnBtnClose();
        });
        bar(0)->m_btnPlayer->click();
        QVERIFY(countShown);
        QVERIFY(clipShown);
        // The item's trim went into its settings for the player; nothing came back.
        QCOMPARE(firstTrim, quint64(2000000));
        QCOMPARE(firstConfigTrim, quint64(2000000));
        QVERIFY(rows::list()->IsEmpty());
        // Title and item are still those of the second clip, where the one successful next had
        // led.
        QCOMPARE(titleEmpty, QStringLiteral("clip.mp4"));
        QCOMPARE(playingEmpty, second);
    }

    // A shown item that leaves the list: next and previous go on from the
    // place it had.
    void playerItemLeavesTheList()
    {
        openPage({"count.mp4", "clip.mp4", "count.mp4"});
        BqVideoConvertItem* second = item(1);
        BqVideoConvertItem* third = item(2);
        BqVideoConvertItem *afterNext = nullptr, *afterPrevious = nullptr;
        auto player = whenShown<QVEPlayerDlg>([&](QVEPlayerDlg* dlg) {
            auto* buttons = dlg->playerWidget()->getPlayBtnWidget();
            // The shown item at index 1 goes, and the third item moves up to that index. Next must
            // stop there and not skip past it.
            m_page->barManager()->deleteConvertBar(second);
            buttons->m_btnNextVideo->click();
            afterNext = m_page->playItem();
            dlg->OnBtnClose();
        });
        bar(1)->m_btnPlayer->click();
        QCOMPARE(afterNext, third);

        // Assigning the new guard deletes the first timer, which has already done its work.
        player = whenShown<QVEPlayerDlg>([&](QVEPlayerDlg* dlg) {
            auto* buttons = dlg->playerWidget()->getPlayBtnWidget();
            m_page->barManager()->deleteConvertBar(third);
            buttons->m_btnPreVideo->click();
            afterPrevious = m_page->playItem();
            dlg->OnBtnClose();
        });
        BqVideoConvertItem* first = item(0);
        // Two rows are left, so index 1 is now the former third item. Once it is deleted in the
        // handler, previous has only the first item to go to.
        bar(1)->m_btnPlayer->click();
        QCOMPARE(afterPrevious, first);
    }

    void tagTabFollowsTheOutput_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("shown");
        for (const char* ext : {"mp3", "m4a", "flac", "ogg", "wma", "wav", "ape"})
            QTest::addRow("song to %s", ext) << "song.mp3" << ext << true;
        // The kind of output decides, not the source: a video turned into mp3 gets the tab, while
        // a song turned into mp4 does not.
        QTest::newRow("video to mp3") << "count.mp4"
                                      << "mp3" << true;
        QTest::newRow("song to mp4") << "song.mp3"
                                     << "mp4" << false;
        QTest::newRow("video to mkv") << "count.mp4"
                                      << "mkv" << false;
        QTest::newRow("song to aac") << "song.mp3"
                                     << "aac" << false;
    }

    // The row's Edit offers the "Tag" tab only when the output carries tags;
    // a click on it shows the tag page in place of the preview.
    void tagTabFollowsTheOutput()
    {
        QFETCH(QString, source);
        QFETCH(QString, ext);
        QFETCH(bool, shown);
        useOutputFormat(ext, 0x15001);
        openPage({source});
        // Starts as the opposite of the expected value, so the test fails if the editor never
        // opens and the handler never runs.
        bool tabVisible = !shown;
        bool pageShown = false, previewHidden = false;
        editRow0([&](QVideoEditingDlg* editor) {
            // The Tag tab is reached by its position, index 6 counted from 0; a change in the
            // order of the tabs has to be followed here and in tagTabTitleReachesTheOutput().
            QBQBaseButton* tab = editor->editTag()->buttons().at(6);
            tabVisible = tab->isVisible();
            if (tabVisible) {
                QTest::mouseClick(tab, Qt::LeftButton);
                pageShown = QTest::qWaitFor([&] { return editor->tagPage()->isVisible(); }, 5000);
                previewHidden = !editor->mediaForm()->isVisible();
                saveShot(editor, QStringLiteral("edit_tag_tab_%1.png").arg(ext));
            }
            // Outside the condition because the editor must close in every case; otherwise the
            // click on Edit would not return.
            editor->m_btnCancel->click();
        });
        QCOMPARE(tabVisible, shown);
        QCOMPARE(pageShown, shown);
        QCOMPARE(previewHidden, shown);
    }

    // A title typed on the Tag page is in the converted MP3.
    void tagTabTitleReachesTheOutput()
    {
        useOutputFormat("mp3", 0x15001);
        openPage({"song.mp3"});
        editRow0([&](QVideoEditingDlg* editor) {
            QTest::mouseClick(editor->editTag()->buttons().at(6), Qt::LeftButton);
            QBQLineEdit* title = editor->tagPage()->m_editTitle;
            // If the field does not appear, typing is skipped but OK is still clicked, so the
            // missing title shows up later as a failed comparison instead of a hang.
            if (QTest::qWaitFor([&] { return title->isVisible(); }, 5000)) {
                title->setFocus();
                // Ctrl+A selects the title already there, so the typed text replaces it and is not
                // added to it.
                QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(title, "Road Song");
            }
            editor->m_btnOK->click();
        });
        // The spy is attached before the conversion starts so that the signal cannot be missed.
        QSignalSpy converted(m_page.get(), &QMainDlg::sendConvertedCount);
        m_page->OnConvert(false);
        QVERIFY(converted.wait(60000));
        const QStringList outputs = run::filesBelow(m_dir.path() + "/out");
        QCOMPARE(outputs.size(), 1);
        QVERIFY(outputs.first().endsWith(".mp3"));
        const QString tag = TestMedia::ffprobeText(
            outputs.first(), {"-show_entries", "format_tags=title", "-of", "default=noprint_wrappers=1:nokey=1"});
        QCOMPARE(tag.trimmed(), QStringLiteral("Road Song"));
        // The conversion tests share one output folder and each expects a single file, so each
        // removes its own.
        QFile::remove(outputs.first());
    }

    // Edit opens "Video Edit" over the list; a crop confirmed with OK reaches
    // the next conversion: count.mp4's red quarter fills the output, which
    // keeps the item's size (the item hands the engine its own size).
    void cropReachesTheConversion()
    {
        run::useMp4Format();
        openPage({"count.mp4"});
        QString title;
        bool overList = false;
        auto editor = whenShown<QVideoEditingDlg>(
            [&](QVideoEditingDlg* dlg) {
                title = dlg->windowTitle();
                overList = dlg->frameGeometry().intersects(m_page->frameGeometry());
                // Gives both windows time to paint before the screen is captured.
                QTest::qWait(1500);
                const QRect area = m_page->frameGeometry().united(dlg->frameGeometry());
                // Captures the screen itself, in a rectangle around both windows, so the picture
                // shows how they really overlap.
                QImage shot = dlg->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
                const QString dir = qEnvironmentVariable("JX_BUILD_DIR", QDir::tempPath()) + "/screenshots";
                QDir().mkpath(dir);
                shot.save(dir + "/edit_editor_over_list.png");
                VECropSettings crop = halfCrop();
                dlg->editSettings()->setCropSettings(crop);
                dlg->m_btnOK->click();
            },
            loaded);
        bar(0)->m_btnEdit->click();
        QCOMPARE(title, QStringLiteral("Video Edit"));
        QVERIFY(overList);
        QVERIFY(sameCrop(item(0)->m_editConfig.crop, halfCrop()));

        QSignalSpy converted(m_page.get(), &QMainDlg::sendConvertedCount);
        m_page->OnConvert(false);
        QVERIFY(converted.wait(60000));
        const QStringList outputs = run::filesBelow(m_dir.path() + "/out");
        QCOMPARE(outputs.size(), 1);
        const QString size = TestMedia::ffprobeText(
            outputs.first(), {"-select_streams", "v:0", "-show_entries", "stream=width,height", "-of", "csv=p=0"});
        // The crop covers 320x180 of the source, yet the output must still measure 640x360: the
        // cropped part is scaled up.
        QCOMPARE(size.trimmed(), QStringLiteral("640,360"));
        // Without the crop the lower right is yellow.
        QByteArray rgb;
        // Output point (480, 270) comes from (240, 135) in the source once the quarter is scaled
        // by two, which lies inside the crop. Two by two pixels in rgb24 give 12 bytes, of which
        // the first three are checked.
        QVERIFY(TestMedia::ffmpeg({"-i", outputs.first(), "-vf", "crop=2:2:480:270", "-frames:v", "1", "-f", "rawvideo",
                                   "-pix_fmt", "rgb24", "-"},
                                  &rgb));
        QVERIFY(rgb.size() >= 3);
        QVERIFY2(uchar(rgb[0]) > 180 && uchar(rgb[1]) < 70 && uchar(rgb[2]) < 70,
                 qPrintable(QString("%1 %2 %3").arg(uchar(rgb[0])).arg(uchar(rgb[1])).arg(uchar(rgb[2]))));
        QFile::remove(outputs.first());
    }
};

QTEST_MAIN(TestQMainDlgEdit)
#include "test_QMainDlgEdit.moc"
