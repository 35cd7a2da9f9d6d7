// The format dialog's behaviour: the two modes and the fold, the advanced
// warning, category tabs, the panel's slide, the choice and its presets,
// what OK and Cancel store, the stored summary and the language sizes.
#include <QSignalSpy>
#include <QtTest>

#include "tests/format/FormatTestSupport.h"
#include "common/QPlistRead.h"
#include "format/FormatItem.h"
#include "format/FormatWidget.h"

// Drives a real FormatWidget through its slots, signals and child controls, and compares what the
// dialog shows with what lands in the settings. Most tests build a dialog of their own on the
// stack and bring it to its start-up state with openOn. A pressed tile changes only the dialog's
// current choice; OK writes that choice to the settings, from which getFormatSetting builds the
// summary. The encode record QSettingDlg::m_attributeSetting is static and outlives each dialog,
// so a test that checks it first puts the dialog into a known mode.
class TestFormatWidget : public QObject
{
    Q_OBJECT

    static QPlistRead* normal()
    {
        // The lookups run on the profile list under the resource path, so the ids in the test rows
        // have to exist there in the category named.
        return QPlistRead::getPlistRead((QIAnyUtil::getResourcePath() + "/profile/profiles_mac.plist").toStdString());
    }

    // Gives one tile a stored set of its own, which is what makes the dialog offer and select
    // "Customized" for it. Call it before the tile is pressed, since the preset is worked out at
    // the press.
    static void saveCustomSet(const QString& id)
    {
        QualitySet set;
        set.VEncoder = "H264";
        set.VResolution = "1280*720";
        set.AEncoder = "AAC";
        QVideoSettingXml::SetDefaultFormat(id, &set);
        // A failed QVERIFY returns from this helper only. The calling test is marked as failed but
        // still runs its next lines.
        QVERIFY(QVideoSettingXml::GetDefaultFormat(id));
    }

    // Searches only the tiles the grid holds at the moment and returns null for any other id. A
    // tile of another category needs its tab clicked first, as cancelRestoresStoredChoice does
    // before it asks for 1203.
    static FormatItem* tile(FormatItemWidget* grid, const QString& id)
    {
        for (FormatItem* item : grid->items()) {
            if (item->getItemID() == id)
                return item;
        }
        return nullptr;
    }

    static QStringList comboTexts(QCustomComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // The dialog as the main window leaves it after start-up.
    static void openOn(FormatWidget& dlg, bool lossless)
    {
        // In both branches the id is set first, then the default set, and the mode's slot runs
        // last. High-speed mode takes its category and id from the settings, while encoding mode
        // uses Devices and 1136, the pair emptySettingsSummary expects from empty settings.
        if (lossless) {
            dlg.setFormatIdLossLess(ft::setting("FormatSet", "Format_cate_lossless"),
                                    ft::setting("FormatSet", "Format_ID_lossless"), true);
            dlg.setDefaultSet();
            dlg.OnClickLossless();
        } else {
            dlg.setFormatId("Devices", "1136", true);
            dlg.setDefaultSet();
            dlg.OnClickCustomizeFormat();
        }
    }

private slots:
    // Qt Test runs this before each test function and again before each data row. The row "no
    // saved set" depends on it, because the row before it has just stored a set for the same id.
    void init() { ft::clearSettings(); }

    void hasProfile_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::newRow("listed") << "Devices"
                                << "1136" << true;
        // The id is looked up within its category: 1136 exists, but under Devices, so asking for
        // it under HD Video finds nothing.
        QTest::newRow("other category") << "HD Video"
                                        << "1136" << false;
        QTest::newRow("unknown id") << "Devices"
                                    << "9999" << false;
        QTest::newRow("empty id") << "Devices"
                                  << "" << false;
        QTest::newRow("empty category") << ""
                                        << "1136" << false;
        QTest::newRow("unknown category") << "Nowhere"
                                          << "1136" << false;
    }

    void hasProfile()
    {
        QFETCH(QString, category);
        QFETCH(QString, id);
        QFETCH(bool, found);
        QCOMPARE(normal()->hasProfile(category.toStdString(), id.toStdString()), found);
    }

    // While a dialog exists, a second call returns that one and leaves its parent alone, even when
    // called with null. Deleting the dialog has to clear the stored pointer, or the next call
    // would hand out a dangling one.
    void singletonForgetsItsDeletedDialog()
    {
        QWidget parent;
        FormatWidget* dlg = FormatWidget::getFormatWidget(&parent);
        QCOMPARE(FormatWidget::getFormatWidget(nullptr), dlg);
        QCOMPARE(dlg->parentWidget(), &parent);
        // Deleting a child widget also takes it off its parent's list, so the parent's destructor
        // does not delete it again.
        delete dlg;
        FormatWidget* again = FormatWidget::getFormatWidget(nullptr);
        QVERIFY(again);
        // The new dialog may land at the old address, so comparing pointers would prove nothing.
        // The missing parent shows that a new one was built from this call's argument.
        QVERIFY(!again->parentWidget());
        delete again;
    }

    void constructionLook()
    {
        FormatWidget dlg;
        QCOMPARE(dlg.windowTitle(), QString("Format"));
        QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dlg.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(dlg.width(), 636);
        QVERIFY(dlg.m_LabPreset->isHidden());
        // A fresh dialog lists all three presets. "Customized" goes away only once a tile without
        // a stored set is pressed, which pressedTileSetsPreset checks.
        QCOMPARE(comboTexts(dlg.m_cmbQuality), QStringList({"High Quality", "Small Size", "Customized"}));
        // The grid and the tab row share one column: 40 + 556 leaves 40 of the 636 pixels free on
        // the right. The tabs end at 118 + 25 = 143, 12 pixels above the grid.
        QCOMPARE(dlg.m_formatItemDlg->geometry(), QRect(40, 155, 556, 248));
        QCOMPARE(dlg.m_btnCategoriesWgt->geometry(), QRect(40, 118, 556, 25));
        QVERIFY(dlg.closeButton());
        QCOMPARE(dlg.closeButton()->pos(), QPoint(16, 13));
        // The panel ends hidden after its first slide.
        QTRY_VERIFY(dlg.m_settingDlg->isHidden());
    }

    void emptySettingsSummary()
    {
        // Reading the summary also writes: the settings were cleared before this call, yet they
        // hold the mode and the category after it.
        const FormatSetting s = FormatWidget::getFormatSetting();
        QCOMPARE(s.categories, QString("Devices"));
        QCOMPARE(s.itemID, QString("1136"));
        QCOMPARE(s.title, QString("Universal Phone"));
        QCOMPARE(s.icon, QString("1136"));
        QVERIFY(!s.bLossless);
        QVERIFY(ft::settingsHold("LOSSLESS_ITEM", "Lossless_convert"));
        // The reader stores a default only when it creates the group.
        QVERIFY(ft::settingsHold("FormatSet", "Format_cate"));
        QVERIFY(!ft::settingsHold("FormatSet", "Format_ID_lossless"));
    }

    void summaryOfMissingProfiles_data()
    {
        QTest::addColumn<bool>("lossless");
        QTest::addColumn<QString>("title");
        QTest::newRow("encoding") << false << "";
        // The suffix is added even when no profile gives a title, so it stands alone here with its
        // leading space. With a known profile the same suffix gives "Phone MP4 (Lossless)", as in
        // highSpeedOk.
        QTest::newRow("high speed") << true << " (Lossless)";
    }

    void summaryOfMissingProfiles()
    {
        QFETCH(bool, lossless);
        QFETCH(QString, title);
        ft::setting("LOSSLESS_ITEM", "Lossless_convert");
        ft::setting("FormatSet", lossless ? "Format_ID_lossless" : "Format_ID");
        QVideoSettingXml::SetItemValue("LOSSLESS_ITEM", "Lossless_convert", lossless ? "Y" : "N");
        // Each mode keeps its id under a key of its own, so the unknown id must go under the key
        // that belongs to the mode set on the line before.
        QVideoSettingXml::SetItemValue("FormatSet", lossless ? "Format_ID_lossless" : "Format_ID", "9999");
        const FormatSetting s = FormatWidget::getFormatSetting();
        QCOMPARE(s.bLossless, lossless);
        QCOMPARE(s.title, title);
        QCOMPARE(s.icon, QString());
    }

    // Walks the high-speed mode through folded, advanced, folded, encoding and folded again. The
    // height tells the states apart: 183 folded, 496 unfolded. The steps build on each other,
    // because the warning shows only at the first unfolding and each later check relies on the
    // "Lossless_H" value left by the step before.
    void highSpeedFoldsUntilAdvanced()
    {
        FormatWidget dlg;
        openOn(dlg, true);
        QVERIFY(dlg.m_radLosslessMode->isChecked());
        QVERIFY(!dlg.m_radCustomize->isChecked());
        QVERIFY(dlg.isCollapsed());
        QCOMPARE(dlg.size(), QSize(636, 183));
        QVERIFY(dlg.m_formatItemLosslessDlg->isHidden());
        QVERIFY(!dlg.m_cmbQuality->isEnabled());
        // The encode record follows the mode as soon as it is switched, without an OK. This is why
        // Cancel has to put it back, which escapeIsCancel checks.
        QVERIFY(QSettingDlg::m_attributeSetting->bLossless);

        // The closer must exist before the slot that opens the warning. The count is already 1
        // when the call returns, so the box is opened and dismissed within it.
        ft::MessageCloser closer;
        dlg.OnClickLosslessShow();
        QCOMPARE(closer.count, 1);
        QCOMPARE(closer.lastText, FormatWidget::losslessWarning());
        // The program's own skinned box, with a title of its own, not the
        // binary's name (its look is checked with the main window's skin).
        QVERIFY(closer.lastSkinned);
        QCOMPARE(closer.lastTitle, QString("Attention"));
        QVERIFY(closer.lastWindowTitle != QCoreApplication::applicationName());
        QCOMPARE(ft::setting("Lossless_H", "Lossless_H_value"), QString("Y"));
        QCOMPARE(dlg.size(), QSize(636, 496));
        QVERIFY(!dlg.m_formatItemLosslessDlg->isHidden());
        QVERIFY(dlg.m_btnLosslessShow->isHidden());
        QVERIFY(!dlg.m_btnLosslessHidden->isHidden());

        dlg.OnClickLosslessHidden();
        QCOMPARE(ft::setting("Lossless_H", "Lossless_H_value"), QString("N"));
        QCOMPARE(dlg.size(), QSize(636, 183));
        QVERIFY(dlg.m_formatItemLosslessDlg->isHidden());
        // Once per run.
        dlg.OnClickLosslessShow();
        QCOMPARE(closer.count, 1);

        // Encoding mode unfolds whatever "Lossless_H" says; back folds again.
        dlg.OnClickLosslessHidden();
        // The stored value is "N" here, from the hide just above, so the full height can only come
        // from the mode.
        dlg.OnClickCustomizeFormat();
        QCOMPARE(dlg.size(), QSize(636, 496));
        QVERIFY(!dlg.m_formatItemDlg->isHidden());
        QVERIFY(!dlg.m_btnLosslessShow->isEnabled());
        QVERIFY(dlg.m_cmbQuality->isEnabled());
        QVERIFY(!QSettingDlg::m_attributeSetting->bLossless);
        dlg.OnClickLossless();
        QCOMPARE(dlg.size(), QSize(636, 183));
    }

    void noWarningWhenAdvancedWasShown()
    {
        ft::setting("Lossless_H", "Lossless_H_value");
        // Must be stored before the dialog is built, because isWarned is already true right after
        // construction.
        QVideoSettingXml::SetItemValue("Lossless_H", "Lossless_H_value", "Y");
        FormatWidget dlg;
        QVERIFY(dlg.isWarned());
        openOn(dlg, true);
        QVERIFY(!dlg.isCollapsed());
        // The dialog opened unfolded, so it is folded first to make the next call a real
        // unfolding, the step that would otherwise warn.
        dlg.OnClickLosslessHidden();
        ft::MessageCloser closer;
        dlg.OnClickLosslessShow();
        QCOMPARE(closer.count, 0);
    }

    void checkedTabRefreshesNothing()
    {
        FormatWidget dlg;
        openOn(dlg, false);
        QTextImageButton* devices = dlg.typeButtons().at(0);
        QCOMPARE(dlg.curTypeButton(), devices);
        QVERIFY(devices->getCheckState());
        // The lists hold pointers, so the comparison below checks that the very same tile objects
        // are still there, and not merely tiles with equal ids.
        const QList<FormatItem*> before = dlg.m_formatItemDlg->items();
        devices->click();
        QCOMPARE(dlg.m_formatItemDlg->items(), before);

        QTextImageButton* audio = dlg.typeButtons().at(4);
        audio->click();
        QCOMPARE(dlg.curTypeButton(), audio);
        QVERIFY(!devices->getCheckState());
        QCOMPARE(dlg.m_formatItemDlg->items().first()->getItemID(), QString("1501"));
    }

    // The button of the mode already shown re-applies its stored choice.
    void sameModeDropsUnconfirmedTile()
    {
        FormatWidget dlg;
        openOn(dlg, false);
        ft::press(tile(dlg.m_formatItemDlg, "1120"));
        QCOMPARE(dlg.curItemID(), QString("1120"));
        // Tile 1120 was pressed but never confirmed, so the stored id is still 1136, and pressing
        // the checked mode's button brings it back.
        ft::press(dlg.m_radCustomize);
        QVERIFY(dlg.m_radCustomize->isChecked());
        QCOMPARE(dlg.curItemID(), QString("1136"));
        QCOMPARE(dlg.m_formatItemDlg->selectedItem()->getItemID(), QString("1136"));
    }

    // The panel slides over the lower part of the grid with its bottom edge fixed: shown it spans
    // 275 + 130 = 405, and hidden it has no height at y 405. The slide takes time, so the end
    // states are awaited with QTRY macros, not compared at once.
    void panelSlides()
    {
        FormatWidget dlg;
        openOn(dlg, false);
        dlg.show();
        dlg.OnShowSettingDlg(true);
        QVERIFY(!dlg.m_settingDlg->isHidden());
        QTRY_COMPARE(dlg.m_settingDlg->geometry(), QRect(40, 275, 556, 130));
        // A settings button while it shows slides it out; a press on free grid space too.
        emit dlg.m_formatItemDlg->emitClickBtnSet("1136");
        QTRY_VERIFY(dlg.m_settingDlg->isHidden());
        QCOMPARE(dlg.m_settingDlg->geometry(), QRect(40, 405, 556, 0));
        emit dlg.m_formatItemDlg->emitClickBtnSet("1136");
        QTRY_COMPARE(dlg.m_settingDlg->geometry(), QRect(40, 275, 556, 130));
        emit dlg.m_formatItemDlg->emitClickFormatWgt();
        QTRY_VERIFY(dlg.m_settingDlg->isHidden());
        // A slide-in right after a slide-out is not hidden by the older slide.
        dlg.OnShowSettingDlg(false);
        dlg.OnShowSettingDlg(true);
        // The wait gives the older slide-out time to finish. A QTRY check would pass at once, as
        // the panel is visible at the start, and would miss a late hide.
        QTest::qWait(250);
        QVERIFY(!dlg.m_settingDlg->isHidden());
    }

    void onlyDeactivationIsSwallowed()
    {
        FormatWidget dlg;
        QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate), show(QEvent::Show);
        // QObject declares eventFilter public, so the call compiles through this pointer whatever
        // access the dialog gives its override.
        QObject* filter = &dlg;
        QVERIFY(filter->eventFilter(&dlg, &deactivate));
        QVERIFY(!filter->eventFilter(&dlg, &activate));
        QVERIFY(!filter->eventFilter(&dlg, &show));
        // The filter looks at the watched object as well as the event type: the same deactivation
        // passes through when it is meant for a child.
        QVERIFY(!filter->eventFilter(dlg.m_btnOk, &deactivate));
    }

    void pressedTileSetsPreset_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("quality");
        // With a stored set the press selects the last of three entries, index 2. Without one
        // "Customized" is removed, which leaves two entries and selects index 0, High Quality.
        QTest::newRow("saved set") << true << 2 << 3 << int(VideoQuality_Customized);
        QTest::newRow("no saved set") << false << 0 << 2 << int(VideoQuality_HighQuality);
    }

    void pressedTileSetsPreset()
    {
        QFETCH(bool, saved);
        QFETCH(int, index);
        QFETCH(int, items);
        QFETCH(int, quality);
        if (saved)
            saveCustomSet("1102");
        FormatWidget dlg;
        openOn(dlg, false);
        ft::press(tile(dlg.m_formatItemDlg, "1102"));
        QCOMPARE(dlg.curItemID(), QString("1102"));
        QCOMPARE(dlg.m_cmbQuality->currentIndex(), index);
        QCOMPARE(dlg.m_cmbQuality->count(), items);
        QCOMPARE(int(dlg.quality()), quality);
        // Nothing is stored by a press.
        QCOMPARE(ft::setting("FormatSet", "Format_ID"), QString("1136"));
    }

    // List position and stored value run opposite ways: Small Size is entry 1 but stored as "0",
    // High Quality is entry 0 but stored as "1".
    void okStoresPreset_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Small Size") << 1 << "0";
        QTest::newRow("High Quality") << 0 << "1";
    }

    void okStoresPreset()
    {
        QFETCH(int, index);
        QFETCH(QString, stored);
        FormatWidget dlg;
        openOn(dlg, false);
        ft::press(tile(dlg.m_formatItemDlg, "1110"));
        dlg.m_cmbQuality->setCurrentIndex(index);
        // Setting the index in code does not emit activated, which Qt sends for a user's choice,
        // so the test emits it by hand.
        emit dlg.m_cmbQuality->activated(index);
        // The spy records only signals sent after it is built, so it has to come before the click
        // on OK.
        QSignalSpy confirmed(&dlg, &FormatWidget::settingChangeForFormat);
        dlg.show();
        dlg.m_btnOk->click();
        QVERIFY(dlg.isHidden());
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(ft::setting("VIDEO_QUALITY_ITEM", "quality_value"), stored);
        QCOMPARE(ft::setting("LOSSLESS_ITEM", "Lossless_convert"), QString("N"));
        QCOMPARE(ft::setting("FormatSet", "Format_ID"), QString("1110"));
        // The panel's confirmation leaves the dialog itself on Customized.
        QCOMPARE(dlg.quality(), VideoQuality_Customized);
        // OK stores a set for the tile even when a ready preset was chosen; none existed for 1110
        // before, as the settings started empty.
        QVERIFY(QVideoSettingXml::GetDefaultFormat("1110"));
        QCOMPARE(FormatWidget::getFormatSetting().title, QString("Tablet"));
    }

    // The choice is moved away twice, to another tab and then to a tile there, with neither
    // confirmed. Cancel must leave the settings as they were and also take the dialog's id, the
    // checked tab and the selected tile back to 1136.
    void cancelRestoresStoredChoice()
    {
        FormatWidget dlg;
        openOn(dlg, false);
        dlg.setFormatId("Devices", "1136", true);
        dlg.setDefaultSet();
        dlg.typeButtons().at(1)->click();
        ft::press(tile(dlg.m_formatItemDlg, "1203"));
        QCOMPARE(dlg.curItemID(), QString("1203"));
        dlg.show();
        dlg.m_btnCancel->click();
        QVERIFY(dlg.isHidden());
        QCOMPARE(ft::setting("FormatSet", "Format_cate"), QString("Devices"));
        QCOMPARE(ft::setting("FormatSet", "Format_ID"), QString("1136"));
        QCOMPARE(dlg.curItemID(), QString("1136"));
        QCOMPARE(dlg.curTypeButton(), dlg.typeButtons().at(0));
        QCOMPARE(dlg.m_formatItemDlg->selectedItem()->getItemID(), QString("1136"));
    }

    // Escape closes as Cancel does: the mode switched in this run is undone,
    // also in the encode record the conversions read.
    void escapeIsCancel()
    {
        FormatWidget dlg;
        openOn(dlg, false);
        dlg.show();
        dlg.m_radLosslessMode->setChecked(true);
        // setChecked reports a toggle but no click, so clicked is emitted by hand to run what a
        // user's click would.
        emit dlg.m_radLosslessMode->clicked();
        QVERIFY(QSettingDlg::m_attributeSetting->bLossless);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isHidden());
        QVERIFY(!QSettingDlg::m_attributeSetting->bLossless);
        QVERIFY(dlg.m_radCustomize->isChecked());
        QCOMPARE(ft::setting("LOSSLESS_ITEM", "Lossless_convert"), QString("N"));
    }

    void highSpeedOk()
    {
        FormatWidget dlg;
        openOn(dlg, true);
        ft::MessageCloser closer;
        // Unfolds the high-speed grid. With cleared settings this raises the warning, which the
        // closer above dismisses.
        dlg.OnClickLosslessShow();
        dlg.typeLosslessButtons().at(0)->click();
        ft::press(tile(dlg.m_formatItemLosslessDlg, "3101"));
        QCOMPARE(dlg.curLosslessItemID(), QString("3101"));
        dlg.show();
        dlg.m_btnOk->click();
        QCOMPARE(ft::setting("LOSSLESS_ITEM", "Lossless_convert"), QString("Y"));
        // The high-speed choice goes to the keys ending in "_lossless", apart from those the
        // encoding mode uses.
        QCOMPARE(ft::setting("FormatSet", "Format_cate_lossless"), QString("Devices"));
        QCOMPARE(ft::setting("FormatSet", "Format_ID_lossless"), QString("3101"));
        QVERIFY(dlg.m_settingDlg->isHidden());
        const FormatSetting s = FormatWidget::getFormatSetting();
        QVERIFY(s.bLossless);
        QCOMPARE(s.title, QString("Phone MP4 (Lossless)"));
        QCOMPARE(s.icon, QString("3101"));
    }

    void doubleClickIsOk()
    {
        FormatWidget dlg;
        openOn(dlg, false);
        dlg.show();
        FormatItem* t = tile(dlg.m_formatItemDlg, "1104");
        // The press makes the choice and the double click confirms it, the order in which a user's
        // double click arrives.
        ft::press(t);
        ft::doubleClick(t);
        QVERIFY(dlg.isHidden());
        QCOMPARE(ft::setting("FormatSet", "Format_ID"), QString("1104"));
    }

    // An id or category without a profile must not empty what the dialog already shows. The panel
    // is filled from 1104 first, then asked for 9999 through setFormatId and through ItemPress,
    // and its encoder list has to survive both.
    void missingProfileLeavesPanel()
    {
        FormatWidget dlg;
        openOn(dlg, false);
        dlg.setFormatId("Devices", "1104", true);
        const QString encoder = dlg.m_settingDlg->m_cmbVideoEncoder->currentText();
        const int encoders = dlg.m_settingDlg->m_cmbVideoEncoder->count();
        // Without entries to begin with, the equal counts below would prove nothing.
        QVERIFY(encoders > 0);
        saveCustomSet("1104");
        dlg.setCustomizedItem(true);
        dlg.setFormatId("Devices", "9999", true);
        QCOMPARE(dlg.m_settingDlg->m_cmbVideoEncoder->count(), encoders);
        QCOMPARE(dlg.m_settingDlg->m_cmbVideoEncoder->currentText(), encoder);
        QCOMPARE(dlg.m_cmbQuality->count(), 3);
        QCOMPARE(dlg.quality(), VideoQuality_Customized);
        QCOMPARE(dlg.devFormat(), QString());
        dlg.ItemPress("Devices", "9999");
        QCOMPARE(dlg.m_settingDlg->m_cmbVideoEncoder->count(), encoders);
        QCOMPARE(dlg.m_cmbQuality->currentIndex(), 2);
        // An unknown category clicks no tab; the grid keeps its tiles.
        const int tiles = dlg.m_formatItemDlg->items().size();
        dlg.setFormatId("Nowhere", "1104", false);
        dlg.setDefaultSet();
        QCOMPARE(dlg.m_formatItemDlg->items().size(), tiles);
    }

    // The language number decides the sizes. Only 0 gives the wide font of 12 pixels and the 100
    // pixel button; 7 stands for a number without a case of its own and expects the same values as
    // Chinese.
    void retranslate_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("advanced");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<int>("losslessWidth"); // 0: left as InitBtn set it
        QTest::addColumn<int>("customizeWidth");
        QTest::newRow("English") << 0 << QSize(100, 21) << 12 << 321 << 371;
        QTest::newRow("Chinese") << 1 << QSize(120, 21) << 10 << 0 << 0;
        QTest::newRow("German") << 2 << QSize(120, 21) << 10 << 374 << 412;
        QTest::newRow("French") << 3 << QSize(144, 21) << 10 << 333 << 458;
        QTest::newRow("Japanese") << 4 << QSize(120, 21) << 10 << 212 << 452;
        QTest::newRow("other") << 7 << QSize(120, 21) << 10 << 0 << 0;
    }

    void retranslate()
    {
        QFETCH(int, language);
        QFETCH(QSize, advanced);
        QFETCH(int, fontPixels);
        QFETCH(int, losslessWidth);
        QFETCH(int, customizeWidth);
        FormatWidget dlg;
        // Taken before retranslateUi, as rows with width 0 expect exactly these widths afterwards.
        const QRect losslessBefore = dlg.m_radLosslessMode->textRect();
        const QRect customizeBefore = dlg.m_radCustomize->textRect();
        dlg.retranslateUi(language);
        QCOMPARE(dlg.m_btnLosslessShow->size(), advanced);
        QCOMPARE(dlg.m_btnLosslessHidden->size(), advanced);
        QCOMPARE(dlg.m_btnLosslessShow->font().pixelSize(), fontPixels);
        QVERIFY(dlg.m_LabPreset->isHidden());
        // The texts are expected in English in each row; the number passed in changes sizes and
        // fonts, not words.
        QCOMPARE(dlg.m_btnLosslessShow->text(), QString("Show Advanced"));
        QCOMPARE(dlg.m_btnOk->getBtnText(), QString("Ok"));
        if (losslessWidth == 0) {
            QCOMPARE(dlg.m_radLosslessMode->textRect().width(), losslessBefore.width());
            QCOMPARE(dlg.m_radCustomize->textRect().width(), customizeBefore.width());
        } else {
            // At least the width the language asks for; wider only to keep the text whole.
            const QRect lossless = dlg.m_radLosslessMode->textRect();
            QCOMPARE(lossless.x(), 15);
            QCOMPARE(lossless.height(), 16);
            QVERIFY(lossless.width() >= losslessWidth);
            QVERIFY(dlg.m_radCustomize->textRect().width() >= customizeWidth);
        }
        // Placements follow the texts' widths.
        QCOMPARE(dlg.m_btnLosslessShow->pos(),
                 QPoint(dlg.m_radLosslessMode->x() + dlg.m_radLosslessMode->width() - 1 + 10, 48));
        // x + width - 1 is the radio button's last pixel column, and the box starts 10 after it.
        // With x 40 and width 300 the last column is 339 and the box stands at 349.
        QCOMPARE(dlg.m_cmbQuality->pos(), QPoint(dlg.m_radCustomize->x() + dlg.m_radCustomize->width() - 1 + 10, 80));
    }
};

// The class above uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it
// or the link fails.
QTEST_MAIN(TestFormatWidget)
#include "test_FormatWidget.moc"
