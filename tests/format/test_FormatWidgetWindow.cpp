// The format dialog on a real X screen: its places at both heights, the
// tab row, the frame, and screenshots of both modes in <build>/screenshots.
#include <QScreen>
#include <QtTest>

#include "tests/ShotChecks.h"
#include "tests/format/FormatTestSupport.h"
#include "format/FormatItem.h"
#include "format/FormatWidget.h"

class TestFormatWidgetWindow : public QObject
{
    Q_OBJECT

    static QString shotPath(const QString& name)
    {
        const QString dir = qEnvironmentVariable("JX_BUILD_DIR") + "/screenshots";
        QDir().mkpath(dir);
        return dir + "/" + name;
    }

    static QImage shoot(QWidget* w, const QString& name)
    {
        QCoreApplication::processEvents();
        QTest::qWait(250);
        const QImage shot = w->screen()->grabWindow(0).toImage().copy(w->frameGeometry());
        shot.save(shotPath(name));
        return shot;
    }

    static bool near(QColor a, QColor b, int tolerance = 6)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
            qAbs(a.blue() - b.blue()) <= tolerance;
    }

    // A category tab is 90 pixels wide, or its name and ten pixels either side.
    static int tabWidth(const QString& name)
    {
        QFont font("Tahoma");
        font.setPixelSize(12);
        return qMax(90, QFontMetrics(font).horizontalAdvance(name) + 20);
    }

    static void verifyTabsApart(FormatWidget& dlg, const QList<QTextImageButton*>& row)
    {
        QFont font("Tahoma");
        font.setPixelSize(12);
        const QFontMetrics fm(font);
        QVERIFY(row.size() >= 2);
        QRect previous, previousTab;
        for (QTextImageButton* tab : row) {
            const QRect r(tab->mapTo(&dlg, QPoint(0, 0)), tab->size());
            const int text = fm.horizontalAdvance(tab->getBtnText());
            QVERIFY2(text + 12 <= r.width(), qPrintable(tab->getBtnText()));
            QVERIFY2(QRect(QPoint(0, 0), dlg.size()).contains(r), qPrintable(tab->getBtnText()));
            // The name's drawn extent, centred in its tab.
            const int left = r.center().x() - text / 2;
            if (!previous.isNull()) {
                QVERIFY2(r.left() > previousTab.right(), qPrintable(tab->getBtnText()));
                QCOMPARE(r.top(), previousTab.top());
                QVERIFY2(left - previous.right() >= 12, qPrintable(tab->getBtnText()));
            }
            previous = QRect(left, r.top(), text, r.height());
            previousTab = r;
        }
    }

    // Every visible mode text fits its rectangle unshortened.
    static void verifyModeTexts(FormatWidget& dlg)
    {
        for (QCheckButton* mode : {dlg.m_radLosslessMode, dlg.m_radCustomize}) {
            QFont font("Tahoma");
            font.setPixelSize(12);
            QVERIFY2(QFontMetrics(font, mode).horizontalAdvance(mode->text()) <= mode->textRect().width(),
                     qPrintable(mode->text()));
            QVERIFY(mode->x() + mode->width() <= dlg.width());
        }
        QFont comboFont("Tahoma");
        comboFont.setPointSize(9);
        // Every preset name ends before the field's arrow strip.
        for (int i = 0; i < dlg.m_cmbQuality->count(); ++i)
            QVERIFY2(
                dlg.m_cmbQuality->textRect().x() +
                        QFontMetrics(comboFont, dlg.m_cmbQuality).horizontalAdvance(dlg.m_cmbQuality->itemText(i)) <=
                    dlg.m_cmbQuality->width() - 22,
                qPrintable(dlg.m_cmbQuality->itemText(i)));
        QVERIFY(dlg.m_cmbQuality->x() + dlg.m_cmbQuality->width() <= dlg.width() - 28);
        QVERIFY(dlg.m_btnLosslessShow->x() + dlg.m_btnLosslessShow->width() <= dlg.width() - 28);
    }

private slots:
    void init() { ft::clearSettings(); }

    // In both tab rows each name has room inside its tab, and neighbouring
    // tabs (and so their names) stand apart, all inside the dialog.
    // The settings panel, opened from a tile's gear, leaves every tile
    // that shows above it whole: the grid ends above the panel and
    // scrolls, with the chosen tile in sight; closed, the grid is whole again.
    void panelLeavesTheTilesUncovered()
    {
        FormatWidget dlg;
        dlg.setFormatId("General Video", "1401", true);
        dlg.OnClickCustomizeFormat();
        dlg.setDefaultSet();
        dlg.move(40, 40);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        FormatItem* chosen = dlg.m_formatItemDlg->selectedItem();
        QVERIFY(chosen);
        const int fullHeight = dlg.m_formatItemDlg->height();
        QTRY_VERIFY(chosen->m_btnSet->isVisible());
        QTest::mouseClick(chosen->m_btnSet, Qt::LeftButton);
        QTRY_COMPARE(dlg.m_settingDlg->geometry(), QRect(40, 275, 556, 130));
        shoot(&dlg, "FormatWidget_encoding_panel_tiles.png");
        const QRect panel = dlg.m_settingDlg->geometry();
        const QRect grid = dlg.m_formatItemDlg->geometry();
        QVERIFY2(grid.bottom() < panel.top(), qPrintable(QString::number(grid.bottom())));
        const QRect view(dlg.m_formatItemDlg->viewport()->mapTo(&dlg, QPoint(0, 0)),
                         dlg.m_formatItemDlg->viewport()->size());
        for (FormatItem* tile : dlg.m_formatItemDlg->items()) {
            const QRect r(tile->mapTo(&dlg, QPoint(0, 0)), tile->size());
            // What shows of a tile is inside the view, and none of it under the panel.
            QVERIFY2(!r.intersected(view).intersects(panel), qPrintable(tile->getItemID()));
        }
        const QRect chosenRect(chosen->mapTo(&dlg, QPoint(0, 0)), chosen->size());
        QVERIFY(view.contains(chosenRect));

        QTest::mouseClick(chosen->m_btnSet, Qt::LeftButton);
        QTRY_VERIFY(dlg.m_settingDlg->isHidden());
        QCOMPARE(dlg.m_formatItemDlg->height(), fullHeight);
    }

    void categoryTabsStandApart()
    {
        FormatWidget dlg;
        dlg.setFormatId("General Video", "1401", true);
        dlg.OnClickCustomizeFormat();
        dlg.setDefaultSet();
        dlg.move(40, 40);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.m_radCustomize->isChecked());
        QTRY_VERIFY(dlg.typeButtons().first()->isVisible());
        shoot(&dlg, "FormatWidget_encoding_tabs.png");
        verifyTabsApart(dlg, dlg.typeButtons());

        dlg.m_radLosslessMode->setChecked(true);
        emit dlg.m_radLosslessMode->clicked();
        ft::MessageCloser closer;
        dlg.m_btnLosslessShow->click();
        QTRY_VERIFY(dlg.typeLosslessButtons().first()->isVisible());
        shoot(&dlg, "FormatWidget_highspeed_tabs.png");
        verifyTabsApart(dlg, dlg.typeLosslessButtons());
    }

    void encodingMode()
    {
        FormatWidget dlg;
        dlg.setFormatId("General Video", "1401", true);
        dlg.OnClickCustomizeFormat();
        // The stored default of the mode switch is "1101"; choose 1401 again.
        dlg.setFormatId("General Video", "1401", true);
        dlg.setDefaultSet();
        dlg.move(60, 60);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.size(), QSize(636, 496));
        QCOMPARE(dlg.m_btnOk->geometry(), QRect(544, 444, 64, 28));
        QCOMPARE(dlg.m_btnCancel->geometry(), QRect(544 - 10 - 64, 444, 64, 28));

        // Tabs in catalogue order, touching, 90 x 25 unless a name needs
        // more room.
        const QStringList order{"Devices", "HD Video", "Web Video", "General Video", "General Audio"};
        QCOMPARE(dlg.typeButtons().size(), order.size());
        int x = 40;
        for (int i = 0; i < order.size(); ++i) {
            QTextImageButton* tab = dlg.typeButtons().at(i);
            QCOMPARE(tab->getBtnText(), order[i]);
            QCOMPARE(tab->size(), QSize(tabWidth(order[i]), 25));
            QCOMPARE(tab->mapTo(&dlg, QPoint(0, 0)), QPoint(x, 118));
            x += tab->width();
        }
        QCOMPARE(dlg.curTypeButton(), dlg.typeButtons().at(3));
        verifyModeTexts(dlg);

        const QImage shot = shoot(&dlg, "FormatWidget_encoding.png");
        // Skinned: the frame line and the grid's dark fill are there.
        QVERIFY(near(shot.pixelColor(28, 200), QColor(34, 34, 34)));
        QVERIFY(near(shot.pixelColor(300, 390), QColor(0x33, 0x32, 0x3E), 12));

        // With the advanced panel slid in.
        dlg.OnShowSettingDlg(true);
        QTRY_COMPARE(dlg.m_settingDlg->geometry(), QRect(40, 275, 556, 130));
        shoot(&dlg, "FormatWidget_encoding_panel.png");
        dlg.OnShowSettingDlg(false);
        QTRY_VERIFY(dlg.m_settingDlg->isHidden());
    }

    // Every shipped title shows on one line of its tile: a wrapped second
    // line would fall outside the 20-pixel strip.
    void titlesFitTheirTiles()
    {
        FormatWidget dlg;
        dlg.OnClickCustomizeFormat();
        for (bool highSpeed : {false, true}) {
            const QList<QTextImageButton*> tabs = highSpeed ? dlg.typeLosslessButtons() : dlg.typeButtons();
            FormatItemWidget* grid = highSpeed ? dlg.m_formatItemLosslessDlg : dlg.m_formatItemDlg;
            for (QTextImageButton* tab : tabs) {
                tab->click();
                QVERIFY(!grid->items().isEmpty());
                for (FormatItem* item : grid->items()) {
                    const QFontMetrics metrics(item->m_labName->font(), item->m_labName);
                    QVERIFY2(metrics.horizontalAdvance(item->getItemName()) <= item->width(),
                             qPrintable(item->getItemName()));
                }
            }
        }
        dlg.typeButtons().at(1)->click();
        dlg.move(60, 60);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        shoot(&dlg, "FormatWidget_encoding_hd.png");
    }

    void highSpeedMode()
    {
        FormatWidget dlg;
        dlg.OnClickLossless();
        dlg.move(60, 60);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.size(), QSize(636, 183));
        QCOMPARE(dlg.m_btnOk->pos(), QPoint(544, 131));
        QCOMPARE(dlg.m_btnCancel->pos(), QPoint(470, 131));
        QVERIFY(dlg.m_btnLosslessShow->isVisible());
        verifyModeTexts(dlg);
        const QImage folded = shoot(&dlg, "FormatWidget_highspeed_folded.png");
        // Folded: no frame line where the unfolded dialog draws one.
        QVERIFY(!near(folded.pixelColor(28, 130), QColor(34, 34, 34), 2));

        ft::MessageCloser closer;
        dlg.m_btnLosslessShow->click();
        QCOMPARE(closer.count, 1);
        QCOMPARE(dlg.size(), QSize(636, 496));
        QVERIFY(dlg.m_formatItemLosslessDlg->isVisible());
        // Five tabs: the strip widens to hold them, centred over the grid.
        QCOMPARE(dlg.typeLosslessButtons().size(), 5);
        int total = 0;
        for (QTextImageButton* tab : dlg.typeLosslessButtons())
            total += tabWidth(tab->getBtnText());
        const int left = 40 + (556 - total) / 2;
        QCOMPARE(dlg.m_btnCategoriesLosslessWgt->geometry(), QRect(left, 118, total, 25));
        for (int i = 0, x = left; i < 5; ++i) {
            QCOMPARE(dlg.typeLosslessButtons().at(i)->mapTo(&dlg, QPoint(0, 0)), QPoint(x, 118));
            x += dlg.typeLosslessButtons().at(i)->width();
        }
        QCOMPARE(dlg.typeLosslessButtons().at(3)->getBtnText(), QString("General Video"));
        shoot(&dlg, "FormatWidget_highspeed_advanced.png");
    }

    // High-Speed mode folds to its two modes by design, on opening and when
    // Hide Advanced follows Show Advanced (both pressed as a user does):
    // both modes, Show Advanced, Cancel and Ok lie inside the folded
    // dialog, apart, with their texts whole.
    void highSpeedFoldHoldsItsControls_data()
    {
        QTest::addColumn<bool>("showThenHide");
        QTest::newRow("opened") << false;
        QTest::newRow("Show Advanced, then Hide Advanced") << true;
    }
    void highSpeedFoldHoldsItsControls()
    {
        QFETCH(bool, showThenHide);
        FormatWidget dlg;
        dlg.OnClickLossless();
        dlg.move(60, 60);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (showThenHide) {
            ft::MessageCloser closer;
            QTest::mouseClick(dlg.m_btnLosslessShow, Qt::LeftButton);
            QTRY_COMPARE(dlg.size(), QSize(636, 496));
            QTest::mouseClick(dlg.m_btnLosslessHidden, Qt::LeftButton);
        }
        QTRY_COMPARE(dlg.size(), QSize(636, 183));
        QVERIFY(dlg.isCollapsed());
        const QImage shot = shoot(
            &dlg, showThenHide ? "FormatWidget_highspeed_refolded.png" : "FormatWidget_highspeed_folded_controls.png");
        QCOMPARE(shot.size(), dlg.size());
        const QList<QWidget*> controls{dlg.m_radLosslessMode, dlg.m_radCustomize, dlg.m_btnLosslessShow,
                                       dlg.m_btnCancel, dlg.m_btnOk};
        const QString wrong = ShotChecks::placedApart(&dlg, controls);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(dlg.m_btnLosslessHidden->isHidden());
        verifyModeTexts(dlg);
        // Each button's caption fits its face.
        QFont font("Tahoma");
        font.setPixelSize(12);
        for (QTextImageButton* b : {dlg.m_btnCancel, dlg.m_btnOk})
            QVERIFY2(QFontMetrics(font).horizontalAdvance(b->getBtnText()) + 8 <= b->width(),
                     qPrintable(b->getBtnText()));
        // The smaller one is drawn shortened with "..." when it does not fit.
        QVERIFY(QFontMetrics(dlg.m_btnLosslessShow->font()).horizontalAdvance(dlg.m_btnLosslessShow->text()) <=
                dlg.m_btnLosslessShow->width());
    }
};

QTEST_MAIN(TestFormatWidgetWindow)
#include "test_FormatWidgetWindow.moc"
